#include "modules/slab_opening/analysis/foro_analisi.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "modules/slab_opening/analysis/foro_validazione.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/materials/materiali.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "modules/slab_opening/analysis/foro_armature.h"
#include "modules/slab_opening/analysis/foro_profilati.h"
#include "modules/slab_opening/analysis/foro_rigidezze.h"
#include "modules/slab_opening/analysis/foro_sollecitazioni.h"

namespace dunor {

namespace {

bool finito(double v) { return std::isfinite(v); }

// a \ b on whole numbers (halves to even), cut toward zero; 0 for a divisor that rounds to 0.
double DivisioneIntera(double a, double b) {
    const double ia = std::nearbyint(a), ib = std::nearbyint(b);
    if (ib == 0) return 0;
    return std::trunc(ia / ib);
}

RisultatiForo Fallito(std::string messaggio) {
    RisultatiForo r;
    r.Messaggio = std::move(messaggio);
    return r;
}

}  // namespace

OpzioniForo OpzioniForoDa(const StatoOpzioniModulo& o, const std::array<double, 14>& psi1,
                          const std::array<double, 14>& psi2, double peso_spec_cls, int tipo_carico_finiture) {
    OpzioniForo r;
    // A 0 is a diameter never set: the run takes its own.
    if (o.FiMinPrinc != 0) r.FiMinPrinc = DiametroMinimoDelProgramma(o.FiMinPrinc);
    if (o.FiMinStaf != 0) r.FiMinStaf = DiametroMinimoDelProgramma(o.FiMinStaf);
    r.PassoMinStaf = o.PassoMinStaf;
    r.AncorUncino = o.AncorUncino;
    r.Psi1 = psi1[2];
    r.Psi2 = psi2[2];
    r.PesoSpecCls = peso_spec_cls;
    r.PercentFe = o.PercentFe;
    r.Lateriz = o.Lateriz;
    FinitureForo& f = r.Finiture;
    f.massetto = o.Massetto, f.spess_massetto = o.SpessMassetto, f.ps_massetto = o.PSMassetto;
    f.intonaco = o.Intonaco, f.spess_intonaco = o.SpessIntonaco, f.ps_intonaco = o.PSIntonaco;
    f.pavimento = o.Pavimento, f.spess_pavimento = o.SpessPavimento, f.ps_pavimento = o.PSPavimento;
    f.tramezzi = o.Tramezzi, f.inc_tramezzi = o.IncTramezzi;
    f.tipo_carico_finiture = tipo_carico_finiture;
    return r;
}

DatiMateriali ValoriMaterialiForo(const DatiForo& d, DatiMateriali base) {
    base.Rck = d.v(kForoRck);
    base.Fyk = d.v(kForoFyk);
    base.Copriferro = d.v(kForoCopriferro);
    base.CoeffOmog = d.v(kForoCoeffOmog);
    base.SigmaCAmm = d.v(kForoSigmaCAmm);
    base.SigmaFeAmm = d.v(kForoSigmaFeAmm);
    base.TauC0 = d.v(kForoTauC0);
    base.TauC1 = d.v(kForoTauC1);
    base.TauTorsione = d.v(kForoTauTorsione);
    return base;
}

MaterialiCalcolo MaterialiForo(const DatiForo& d, const DatiMateriali& base) {
    return CalcolaMateriali(ValoriMaterialiForo(d, base));
}

CoefficientiCarichiForo CoefficientiCarichiForoDi(const DatiForo& d) {
    CoefficientiCarichiForo g;
    const bool acciaio = d.MaterialeCA != 1 && d.MaterialeAcciaio == 1;
    if (d.MetodoCalcolo != 1 && !acciaio) return g;
    g.G1 = d.FavorevoleG ? 1.0 : 1.3;
    g.G2 = d.FavorevoleG ? 0.8 : 1.5;
    g.Q = d.FavorevoleQ ? 0 : 1.5;
    return g;
}

std::string PreparaAnalisiForo(DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o, RisultatiForo& r,
                               double& sigma) {
    if (d.ModoCarichi == 1) AnalisiCarichiForo(d, o.PesoSpecCls, o.Finiture);
    if (std::string e = OltreLimitiForo(d); !e.empty()) return e + "\r\nCalcolo non eseguito.";
    const bool ca = d.MaterialeCA == 1;
    const bool acciaio = !ca && d.MaterialeAcciaio == 1;
    const bool slu = d.MetodoCalcolo == 1;
    // A negative least diameter would lay bars of no area and blame the slab's depth.
    if (ca)
        for (const auto& [fi, nome] : {std::pair{o.FiMinPrinc, "\xC3\x98 minimo armatura principale."},
                                       std::pair{o.FiMinStaf, "\xC3\x98 minimo armatura a staffe."}})
            if (!(fi > 0))
                return "Diametro minimo non valido (" + rt::number_text(fi) + " mm): correggere l'opzione \"" + nome +
                       "\" nelle opzioni del modulo.\r\nCalcolo non eseguito.";

    r = RisultatiForo{};
    sigma = 0;
    // ---- loads ----
    const CoefficientiCarichiForo g = CoefficientiCarichiForoDi(d);
    r.G1Caratteristico = d.v(kForoCaricoPermStrutturale);
    r.G2Caratteristico = d.v(kForoCaricoPermNonStrutturale);
    r.QCaratteristico = d.v(kForoCaricoAccidentale);
    r.G1Progetto = g.G1 * r.G1Caratteristico;
    r.G2Progetto = g.G2 * r.G2Caratteristico;
    r.QProgetto = g.Q * r.QCaratteristico;
    r.CaricoTotaleProgetto = r.QProgetto + r.G2Progetto + r.G1Progetto;
    if (!finito(r.CaricoTotaleProgetto)) return "Carichi non validi.";
    if (r.CaricoTotaleProgetto == 0) return "Non è stato individuato alcun carico utile.";
    const double qd = r.CaricoTotaleProgetto;
    // Service loads over the design load, as the crack check multiplies the design moment.
    if (ca && slu) {
        const double gk = r.G1Caratteristico + r.G2Caratteristico, qk = r.QCaratteristico;
        r.CoeffRara = (gk + qk) / qd;
        r.CoeffFrequente = (gk + o.Psi1 * qk) / qd;
        r.CoeffQP = (gk + o.Psi2 * qk) / qd;
    }

    // ---- materials the design divides by ----
    if (ca) {
        if (std::string e = ControllaMaterialiCalcolo(ValoriMaterialiForo(d, {}), m, d.MetodoCalcolo); !e.empty())
            return e;
        if (std::string e = ControllaAcciaioSLU(m, d.MetodoCalcolo); !e.empty()) return e;
        sigma = slu ? m.Fyd : m.SigmaFeAmm;
        if (!(sigma > 0) || !finito(sigma)) return "Tensione dell'acciaio non valida.";
        if (!(m.Copriferro >= 0) || !finito(m.Copriferro)) return "Copriferro non valido.";
    } else if (acciaio) {
        if (!(d.TensioneSnervamento > 0) || !finito(d.TensioneSnervamento))
            return "Classe dell'acciaio dei profilati non valida.";
    }

    // ---- the opening in the slab ----
    const double dx = d.v(kForoDistanzaForoX), dy = d.v(kForoDistanzaForoY);
    const double lfx = d.v(kForoLuceForoX), lfy = d.v(kForoLuceForoY);
    const double lsx = d.v(kForoLuceSolaioX), lsy = d.v(kForoLuceSolaioY);
    r.XVerticiForo = {dx, dx, dx + lfx, dx + lfx};
    r.YVerticiForo = {dy, dy + lfy, dy + lfy, dy};
    const double xmin = *std::min_element(r.XVerticiForo.begin(), r.XVerticiForo.end());
    const double xmax = *std::max_element(r.XVerticiForo.begin(), r.XVerticiForo.end());
    const double ymin = *std::min_element(r.YVerticiForo.begin(), r.YVerticiForo.end());
    const double ymax = *std::max_element(r.YVerticiForo.begin(), r.YVerticiForo.end());
    r.DistanzaForoSup = lsy - ymax;
    r.YMinForo = ymin;
    r.XMinForo = xmin;
    r.DistanzaForoDes = lsx - xmax;

    // ---- strips of the block pattern ----
    const double i = d.v(kForoInterasseTravetti), b0 = d.v(kForoSpessoreNervatura);
    const double d1 = d.v(kForoDistanzaPrimaFasciaLaterizi);
    {
        const double n = DivisioneIntera(lsy - d1 + b0, i);
        r.FasciaResiduaBordoSup = (lsy - d1) - (i * n - b0);
    }
    if (r.DistanzaForoSup < 0) return "Geometria del solaio non compatibile con le dimensioni del foro!";
    if (DivisioneIntera(r.YMinForo - d1, i) > 0) {
        const double n = DivisioneIntera(r.YMinForo - d1 + b0, i);
        r.FasciaResiduaInf = (r.YMinForo - d1) - (i * n - b0);
    } else {
        r.FasciaResiduaInf = r.YMinForo;
    }
    {
        const double resto = r.DistanzaForoSup - r.FasciaResiduaBordoSup;
        if (DivisioneIntera(resto, i - b0) > 0) {
            const double n = DivisioneIntera(resto + b0, i);
            r.FasciaResiduaSup = resto - (i * n - b0);
        } else {
            r.FasciaResiduaSup = r.DistanzaForoSup;
        }
    }

    return "";
}

ParametriArmatureForo ParametriArmatureForoDi(const DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o,
                                              const RisultatiForo& r, double sigma) {
    ParametriArmatureForo p;
    p.MetodoCalcolo = d.MetodoCalcolo;
    p.SigmaFe = sigma;
    p.TauC0 = m.TauC0;
    p.FiMinPrinc = o.FiMinPrinc;
    p.FiMinStaf = o.FiMinStaf;
    p.PassoMinStaf = o.PassoMinStaf;
    p.AncorUncino = o.AncorUncino;
    p.TipoAcciaio = m.TipoAcciaio;
    p.CoeffRara = r.CoeffRara, p.CoeffFrequente = r.CoeffFrequente, p.CoeffQP = r.CoeffQP;
    p.LuceForoX = d.v(kForoLuceForoX);
    return p;
}

std::string RigidezzaAnalisiForo(const DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o,
                                 RisultatiForo& r) {
    StatoOpzioniModulo so;
    so.PercentFe = o.PercentFe;
    const RigidezzeForo k = CalcolaRigidezze(d, r, m, so);
    if (!k.Valido) return k.Errore.empty() ? "Rigidezza del solaio non calcolabile." : k.Errore;
    r.RigidezzaCalcolata = true;
    r.Rigidezze = k;
    r.VarKFleX = k.FleX.Var, r.VarKFleY = k.FleY.Var;
    r.VarKTagX = k.TagX.Var, r.VarKTagY = k.TagY.Var;
    r.VarKAssX = k.AssX.Var, r.VarKAssY = k.AssY.Var;
    return "";
}

void ConcludiRigidezzaForo(const DatiForo& d, RisultatiForo& r) {
    const VerdettoRigidezzaForo v = VerdettoRigidezzaForoDi(d, r);
    r.RigidezzaNonVerificata = v.fallito;
    r.MessaggioRigidezza = v.testo;
    r.TabellaRigidezza = TabellaRigidezzaForoDi(r);
}

void ConcludiAnalisiForo(const DatiForo& d, RisultatiForo& r) {
    // ---- the outline's sides ----
    const double lfx = d.v(kForoLuceForoX), lfy = d.v(kForoLuceForoY);
    const double bbSin = d.v(kForoBaseTraveBordoSin), bbDes = d.v(kForoBaseTraveBordoDes);
    const double bbSup = d.v(kForoBaseTraveBordoSup), bbInf = d.v(kForoBaseTraveBordoInf);
    const double vx = d.v(kForoDistXVertice), vy = d.v(kForoDistYVertice);
    switch (d.TipoForo) {
        case 1: r.LatoXForo1 = vx, r.LatoXForo2 = lfx, r.LatoYForo1 = lfy, r.LatoYForo2 = vy; break;
        case 2: r.LatoXForo1 = lfx, r.LatoXForo2 = vx, r.LatoYForo1 = lfy, r.LatoYForo2 = lfy - vy; break;
        case 3: r.LatoXForo1 = lfx, r.LatoXForo2 = lfx - vx, r.LatoYForo1 = lfy - vy, r.LatoYForo2 = lfy; break;
        case 4: r.LatoXForo1 = lfx - vx, r.LatoXForo2 = lfx, r.LatoYForo1 = vy, r.LatoYForo2 = lfy; break;
        default: r.LatoXForo1 = r.LatoXForo2 = lfx, r.LatoYForo1 = r.LatoYForo2 = lfy; break;
    }

    // ---- width warnings ----
    const struct {
        const TraveForo* t;
        double bb, gap;
        const char* testo;
    } larghezze[] = {
        {&r.Sin, bbSin, r.XMinForo, "Le dimensioni della trave di sinistra del foro sono insufficienti."},
        {&r.Des, bbDes, r.DistanzaForoDes, "Le dimensioni della trave di destra del foro sono insufficienti."},
        {&r.Sup, bbSup, r.DistanzaForoSup, "Le dimensioni della trave superiore del foro sono insufficienti."},
        {&r.Inf, bbInf, r.YMinForo, "Le dimensioni della trave inferiore del foro sono insufficienti."}};
    for (const auto& l : larghezze)
        if (l.t->Base > l.bb + l.gap) r.Avvisi.push_back(l.testo);

    CalcolaNumeroFerri(r);
    r.Riuscito = true;
}

RisultatiForo AnalisiForoDimFisse(const DatiForo& dati, const MaterialiCalcolo& m, const OpzioniForo& o) {
    DatiForo d = dati;
    RisultatiForo r;
    double sigma = 0;
    if (std::string e = PreparaAnalisiForo(d, m, o, r, sigma); !e.empty()) return Fallito(std::move(e));
    const bool ca = d.MaterialeCA == 1;
    const bool acciaio = !ca && d.MaterialeAcciaio == 1;
    const double lfy = d.v(kForoLuceForoY);
    const double lsx = d.v(kForoLuceSolaioX), lsy = d.v(kForoLuceSolaioY);
    const double xmin = r.XMinForo, ymin = r.YMinForo;
    const double xmax = *std::max_element(r.XVerticiForo.begin(), r.XVerticiForo.end());
    const double ymax = *std::max_element(r.YVerticiForo.begin(), r.YVerticiForo.end());

    // ---- rim beams: widths, merging, depths ----
    const double bbSin = d.v(kForoBaseTraveBordoSin), bbDes = d.v(kForoBaseTraveBordoDes);
    const double bbSup = d.v(kForoBaseTraveBordoSup), bbInf = d.v(kForoBaseTraveBordoInf);
    r.Sup.Base = d.v(kForoBaseTraveSup);
    r.Inf.Base = d.v(kForoBaseTraveInf);
    r.Sin.Base = d.v(kForoBaseTraveSin);
    r.Des.Base = d.v(kForoBaseTraveDes);
    const auto unisci = [](TraveForo& t, double gap, double bb) {
        if (t.Base > gap) {
            t.Base = bb + gap;
            t.DiBordo = true;
        }
    };
    unisci(r.Sin, r.XMinForo, bbSin);
    unisci(r.Des, r.DistanzaForoDes, bbDes);
    unisci(r.Inf, r.YMinForo, bbInf);
    unisci(r.Sup, r.DistanzaForoSup, bbSup);
    const double hs = d.v(kForoAltezzaSolaio);
    r.Sin.Altezza = xmin == 0 ? d.v(kForoAltezzaTraveBordoSin) : hs;
    r.Des.Altezza = xmax == lsx ? d.v(kForoAltezzaTraveBordoDes) : hs;
    r.Inf.Altezza = ymin == 0 ? d.v(kForoAltezzaTraveBordoInf) : hs;
    r.Sup.Altezza = ymax == lsy ? d.v(kForoAltezzaTraveBordoSup) : hs;
    r.Sup.LarghezzaNetta = r.Sup.DiBordo ? r.Sup.Base - bbSup : r.Sup.Base;
    r.Inf.LarghezzaNetta = r.Inf.DiBordo ? r.Inf.Base - bbInf : r.Inf.Base;
    r.Sin.LarghezzaNetta = r.Sin.DiBordo ? r.Sin.Base - bbSin : r.Sin.Base;
    r.Des.LarghezzaNetta = r.Des.DiBordo ? r.Des.Base - bbDes : r.Des.Base;

    // ---- forces ----
    DatiSollecitazioniForo ds;
    ds.q = r.CaricoTotaleProgetto;
    ds.LuceSolaioX = lsx;
    ds.BaseTraveBordoSin = bbSin, ds.BaseTraveBordoDes = bbDes;
    ds.BaseTraveBordoSup = bbSup, ds.BaseTraveBordoInf = bbInf;
    ds.xA = xmin, ds.xB = xmax;
    ds.LuceForoY = lfy;
    ds.BaseTraveSup = r.Sup.Base, ds.BaseTraveInf = r.Inf.Base;
    ds.TraveSupDiBordo = r.Sup.DiBordo, ds.TraveInfDiBordo = r.Inf.DiBordo;
    SollecitazioniForo(ds, r);

    // ---- design, in the order upper, lower, left, right ----
    const struct {
        TraveForo* t;
        TipoTraveForo tipo;
        double bb;
    } travi[] = {{&r.Sup, TipoTraveForo::Sup, bbSup},
                 {&r.Inf, TipoTraveForo::Inf, bbInf},
                 {&r.Sin, TipoTraveForo::Sin, bbSin},
                 {&r.Des, TipoTraveForo::Des, bbDes}};
    if (ca) {
        const ParametriArmatureForo p = ParametriArmatureForoDi(d, m, o, r, sigma);
        for (const auto& tr : travi) {
            const TraveForo& t = *tr.t;
            if (!(t.Base > 0) || !(t.Altezza - m.Copriferro > 0))
                return Fallito("Dimensioni della trave " + std::string(NomeTraveForo(tr.tipo)) + " non valide.");
            std::string e = ArmatureTraveForo(*tr.t, tr.tipo, tr.bb, p, m, r.Avvisi,
                                              tr.tipo == TipoTraveForo::Sup ? &r.LunghezzaUncino : nullptr);
            if (!e.empty()) return Fallito(std::move(e));
        }
    } else if (acciaio) {
        const std::string scelto = d.Profilo == 1 ? std::string(NomeProfiloForo(d.ProfiloScelto + 1)) : "";
        if (d.Profilo == 1 && scelto.empty()) return Fallito("Profilato non trovato nel catalogo.");
        for (const auto& tr : travi) {
            std::string e = ProfilatoTraveForo(*tr.t, d.TensioneSnervamento, r.GammaM0, scelto, NomeTraveForo(tr.tipo));
            if (!e.empty()) return Fallito(std::move(e));
            tr.t->IndiceProf = PosizioneProfiloForo(tr.t->Profilo.Nome) - 1;
        }
    }

    // ---- the slab's stiffness and its verdicts ----
    if (d.RigFle == 1 || d.RigTag == 1 || d.RigAss == 1) {
        if (std::string e = RigidezzaAnalisiForo(d, m, o, r); !e.empty()) return Fallito(std::move(e));
        ConcludiRigidezzaForo(d, r);
    }

    ConcludiAnalisiForo(d, r);
    return r;
}

VerdettoRigidezzaForo VerdettoRigidezzaForoDi(const DatiForo& d, const RisultatiForo& r, std::string_view acapo) {
    VerdettoRigidezzaForo v;
    if (!r.RigidezzaCalcolata || d.Scarto != 1) return v;
    const double margine = d.v(kForoMargineVariazione);
    const struct {
        int attiva;
        const char* nome;
        double x, y;
    } tipi[] = {{d.RigFle, "Flessionale", r.VarKFleX, r.VarKFleY},
                {d.RigTag, "Tagliante", r.VarKTagX, r.VarKTagY},
                {d.RigAss, "Assiale", r.VarKAssX, r.VarKAssY}};
    for (const auto& t : tipi) {
        if (t.attiva != 1) continue;
        for (const auto& [asse, valore] : {std::pair{"X", t.x}, std::pair{"Y", t.y}}) {
            // Compared as shown, to four decimals: a change that rounds to the margin passes.
            const double V = ValoreCasellaForo(rt::format_number(valore, "0.0000"));
            if (!(std::abs(V) > margine / 100)) continue;
            v.fallito = true;
            v.testo += std::string("Variazione della Rigidezza ") + t.nome + " in direzione " + asse + ".";
            v.testo += acapo;
            v.testo += " (Kfin-Kini) / Kini = " + rt::format_number(V, "0.00%") + " > " +
                       d.TestoDati[kForoMargineVariazione] + "%   NON VERIFICATO!";
            v.testo += acapo;
            v.testo += acapo;
        }
    }
    return v;
}

std::string TabellaRigidezzaForoDi(const RisultatiForo& r, std::string_view acapo) {
    const std::string a(acapo);
    const auto riga = [&](double fle, double tag, double ass) {
        return std::string(8, ' ') + rt::format_number(fle, "00.00%") + std::string(9, ' ') + "\t" +
               rt::format_number(tag, "00.00%") + std::string(9, ' ') + rt::format_number(ass, "00.00%") + a + a;
    };
    return "        K,fles           \tK,tag            \tK,ass " + a + a + "  Sisma X: " + a +
           riga(r.VarKFleX, r.VarKTagX, r.VarKAssX) + "  Sisma Y: " + a + riga(r.VarKFleY, r.VarKTagY, r.VarKAssY);
}

}  // namespace dunor
