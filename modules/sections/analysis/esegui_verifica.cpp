#include "modules/sections/analysis/esegui_verifica.h"

#include <algorithm>
#include <cmath>

#include "common/materials/materiali.h"
#include "modules/sections/analysis/lamiera_acciaio.h"
#include "modules/sections/analysis/proprieta_omogenee.h"
#include "modules/sections/analysis/verifiche_comuni.h"
#include "common/steel/sezione_efficace.h"
#include "runtime/format.h"

namespace dunor::sez {

namespace {

std::string F(double v, const char* formato) { return rt::format_number(v + 0.0, formato); }

bool inizia(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The properties of the outline alone (timber and steel: no bars).
ProprietaOmogenee ProprietaSenzaFerri(const Contorno& contorno) {
    DatiGeoMasseCA g;
    g.contorno = contorno;
    g.EscludiFerri = true;
    return GeoMasseCA(g);
}

using Messaggi = std::vector<std::string>;

void prendi(Messaggi& a, const Messaggi& m) { a.insert(a.end(), m.begin(), m.end()); }

// The allowable-stress pass, with its own report (EseguiTA) or before the steel and timber limit
// states (PassoTA_SLU).
bool PassoTA(const DatiVerifica& v, const std::vector<FerroSezione>& ferri, EsitiVerificaSezione& r) {
    const std::string& tipo = v.TipoVerifica;
    DatiVerificaTA d;
    // The pass before a steel member check in bending and shear computes the shear stresses
    // too: its frame and the report show them.
    d.TipoVerifica = inizia(tipo, "TA")                                      ? tipo
                     : tipo == "SLU_FlesTag" && v.Materiale == "Acciaio" ? "TA_FlesTag"
                                                                             : "TA_PresFles";
    d.Materiale = v.Materiale;
    d.contorno = v.Poligono;
    d.ferri = ferri;
    d.CoeffOmog = v.CoeffOmog > 0 ? v.CoeffOmog : 15;
    d.EscludiFerri = v.EscludiFerri != 0;
    d.Parziale = v.Parziale && v.Materiale == "Calcestruzzo";
    d.N = v.SforzoNormale;
    d.Mx = v.MomentoX;
    d.My = v.MomentoY;
    d.Tolleranza = v.TolleranzaAsseNeutro;
    if (d.TipoVerifica != "TA_PresFles") {
        DatiTaglioTA t;
        t.Taglio = v.Taglio;
        t.MomentoTorcente = v.MomentoTorcente;
        t.Materiale = v.Materiale;
        t.TipoSezione = v.TipoSezione;
        t.CoeffOmog = d.CoeffOmog;
        t.EscludiFerri = d.EscludiFerri;
        t.AreaStaffe = v.AreaStaffe;
        t.PassoStaffe = v.PassoStaffe;
        t.CopriferroSup = v.CopriferroSup;
        t.AreaFeInf = AreaStrato(v.FerriInf);
        t.ParzialeAttivo = d.Parziale;
        t.SistemaUniMis = v.SistemaUniMis;
        t.TipoAcciaio = v.TipoAcciaio;
        t.TauC0 = v.TauC0;
        t.TauC1 = v.TauC1;
        t.TauTorsione = v.TauTorsione;
        t.SigmaFeAmm = v.SigmaFeAmm;
        t.AltezzaTesto = v.AltezzaTesto;
        d.taglio = t;
    }
    const EsitoVerificaTA e = VerificaTA(d);
    prendi(r.messaggi, e.messaggi);
    if (!e.valido) return false;
    r.ta = EsitiVerificaSezione::TA{d, e};
    r.valori[0] = F(e.tensioni.SigmaMax, "#0.#0");
    r.valori[1] = F(e.tensioni.SigmaMin, "#0.#0");
    r.valori[2] = F(std::abs(e.tensioni.SigmaFerroMax), "#0.#0");
    r.valori[3] = F(e.tensioni.ProfAsseNeutro, "#0.#0");
    if (d.TipoVerifica != "TA_TagTor" && (inizia(tipo, "TA") || v.Materiale != "Calcestruzzo")) {
        DatiDiagrammaTensioni dt;
        dt.contorno = v.Poligono;
        dt.ferri = ferri;
        dt.EscludiFerri = d.EscludiFerri;
        dt.XBaricentro = e.proprieta.XBaricentro;
        dt.YBaricentro = e.proprieta.YBaricentro;
        dt.LatoOpposto = inizia(tipo, "SL") && v.Taglio > 0;
        dt.AltezzaTesto = v.AltezzaTesto;
        dt.SistemaUniMis = v.SistemaUniMis;
        r.diagramma = DiagrammaTensioniTA(dt, e.tensioni);
    }
    if (e.taglio) {
        if (!e.taglio->valido) return false;
        for (const auto& [i, t] : e.taglio->caselle) r.valori[i] = t;
        if (!e.taglio->diagramma.punti.empty()) r.diagramma_taglio = e.taglio->diagramma;
    }
    return true;
}

bool PassoFlessione(const DatiVerifica& v, const StatoMateriali& m, EsitiVerificaSezione& r) {
    const EsitoFlessioneSLU e = FlessioneSLU(DatiFlessione(v), m);
    prendi(r.messaggi, e.messaggi);
    if (!e.valido) return false;
    r.flessione = e;
    r.SigmaAcciaioTeso = std::abs(e.SigmaAcciaioTeso);
    if (e.SoloGradoSicurezza) {
        r.valori[9] = F(e.GradoSicurezza, "#0.#0");
        return true;
    }
    if (e.MostraY) r.valori[6] = F(e.YAsseNeutro, "#0.00");
    r.valori[7] = F(e.Valore18, "#0.#000");
    r.valori[8] = F(e.Valore19, "#0.#000");
    r.valori[9] = F(e.GradoSicurezza, "#0.#0");
    DatiDiagrammaDeformazioni dd;
    dd.contorno = v.Poligono;
    dd.FerriInclusi = v.EscludiFerri == 0;
    dd.Parziale = v.Parziale;
    dd.TipoAcciaio = v.TipoAcciaio;
    dd.AltezzaTesto = v.AltezzaTesto;
    r.diagramma = DiagrammaDeformazioniSLU(dd, e);
    return true;
}

bool PassoTaglio(const DatiVerifica& v, const StatoMateriali& m, EsitiVerificaSezione& r) {
    DatiTaglioSLU d;
    d.contorno = v.Poligono;
    d.FerriInf = v.FerriInf;
    d.FerriSup = v.FerriSup;
    d.ArmaturaPerimetrale = v.ArmaturaPerimetrale;
    d.Taglio = v.Taglio;
    d.MomentoTorcente = v.MomentoTorcente;
    d.SforzoNormale = v.SforzoNormale;
    d.MomentoX = v.MomentoX;
    d.AreaStaffe = v.AreaStaffe;
    d.BracciStaffe = v.BracciStaffe;
    d.PassoStaffe = v.PassoStaffe;
    d.CopriferroSup = v.CopriferroSup;
    d.CopriferroInf = v.CopriferroInf;
    d.ProfiloAperto = v.ProfiloAperto;
    d.SistemaUniMis = v.SistemaUniMis;
    const EsitoTaglioSLU e = VerificaTaglioCA_SLU(d, m);
    prendi(r.messaggi, e.messaggi);
    if (!e.valido) return false;
    r.taglio = e;
    r.valori.insert(e.caselle.begin(), e.caselle.end());
    r.SezioneVerificata = e.SezioneVerificata && e.TaglioVerificato;
    return true;
}

bool PassoEsercizio(const DatiVerifica& v, const StatoMateriali& m, bool fessurazione, EsitiVerificaSezione& r) {
    DatiEsercizio d;
    d.contorno = v.Poligono;
    d.FerriInf = v.FerriInf;
    d.FerriSup = v.FerriSup;
    d.CopriferroSup = v.CopriferroSup;
    d.CopriferroInf = v.CopriferroInf;
    d.N = v.SforzoNormale;
    d.M = v.MomentoX;
    d.CoeffOmog = v.CoeffOmog > 0 ? v.CoeffOmog : 15;
    d.TipoSezione = v.TipoSezione;
    d.TipoAcciaio = v.TipoAcciaio;
    d.SpessoreAlaT = v.SpessoreAlaT;
    d.DiametroStaffe = v.DiametroStaffe;
    d.Combinazione = v.CombinazioneCarichi;
    d.SistemaUniMis = v.SistemaUniMis;
    const EsitoEsercizio e = fessurazione ? VerificaSLE_Fessur(d, m) : VerificaSLE_Eserc(d, m);
    prendi(r.messaggi, e.messaggi);
    if (!e.valido) return false;
    r.esercizio = e;
    r.valori.insert(e.caselle.begin(), e.caselle.end());
    r.SezioneVerificata = e.SezioneVerificata;
    return true;
}

bool PassoLegno(const DatiVerifica& v, EsitiVerificaSezione& r) {
    if (const auto m = VerificaClasseLegno(v.IndiceClasseLegno)) {
        r.messaggi.push_back(*m);
        return false;
    }
    if (!v.TorsioneValida || !(v.InerziaTorsionale > 0)) {
        // Without J the lateral buckling would come out as no reduction at all.
        r.messaggi.push_back("Costanti torsionali della sezione non calcolabili: verifica del legno non eseguita.");
        return false;
    }
    if (!v.MessaggioFattoriLegno.empty()) {
        r.messaggi.push_back(v.MessaggioFattoriLegno);
        return false;
    }
    const ProprietaOmogenee p = ProprietaSenzaFerri(v.Poligono);
    if (!p.valida) {
        r.messaggi.push_back(p.messaggio.empty() ? std::string(kMsgSezioneDegenere) : p.messaggio);
        return false;
    }
    DatiLegnoSL d;
    d.classe = v.Legno;
    d.f = v.Fattori;
    d.TipoSezione = v.TipoSezione;
    d.Base = v.Base;
    d.Altezza = v.Altezza;
    d.Area = p.Area;
    d.XBaricentro = p.XBaricentro;
    d.YBaricentro = p.YBaricentro;
    d.InerziaXi = p.InerziaXi;
    d.InerziaEta = p.InerziaEta;
    d.RaggioXi = p.RaggioXi;
    d.RaggioEta = p.RaggioEta;
    d.InerziaTorsionale = v.InerziaTorsionale;
    d.ModuloTorsionale = v.ModuloTorsionale;
    d.XMin = d.XMax = v.Poligono.front().x;
    d.YMin = d.YMax = v.Poligono.front().y;
    for (const Punto& q : v.Poligono) {
        d.XMin = std::min(d.XMin, q.x), d.XMax = std::max(d.XMax, q.x);
        d.YMin = std::min(d.YMin, q.y), d.YMax = std::max(d.YMax, q.y);
    }
    d.SforzoNormale = v.SforzoNormale;
    d.MomentoX = v.MomentoX;
    d.MomentoY = v.MomentoY;
    d.Taglio = v.Taglio;
    d.MomentoTorcente = v.MomentoTorcente;
    d.VincoliXY = v.VincoliXY;
    d.VincoliXZ = v.VincoliXZ;
    const EsitoLegnoSL e = VerificaLegnoSL(d);
    if (!e.valido) {
        r.messaggi.push_back(e.messaggio);
        return false;
    }
    r.legno = EsitiVerificaSezione::Legno{v.DatiFattori, d, e, v.ClasseDurataCarico};
    // The fire check: a burnt-through section fails it; other shapes than the rectangle are not
    // computed. Both said once; the other checks stand.
    if (v.Fattori.TempoFuocoRichiesto > 0) {
        if (v.Fattori.SezioneCarbonizzata) r.messaggi.push_back(kMsgSezioneCarbonizzata);
        else if (!e.FuocoCalcolato)
            r.messaggi.push_back("Verifica di resistenza al fuoco non eseguita: è prevista solo per le sezioni rettangolari.");
    }
    return true;
}

}  // namespace

bool VerificaMembraturaAcciaio(const DatiVerifica& v, const StatoMateriali& m, EsitiVerificaSezione& r) {
    namespace ac = dunor::acciaio;
    const ProprietaOmogenee p = ProprietaSenzaFerri(v.Poligono);
    if (!p.valida) {
        r.messaggi.push_back(p.messaggio.empty() ? std::string(kMsgSezioneDegenere) : p.messaggio);
        return false;
    }
    ac::DatiVerStabilita d = v.Membratura;
    d.Area = p.Area;
    d.InerziaXi = p.InerziaXi;
    d.InerziaEta = p.InerziaEta;
    d.InerziaXOrig = p.InerziaXOrig;
    d.InerziaYOrig = p.InerziaYOrig;
    d.XBaricentro = p.XBaricentro;
    d.YBaricentro = p.YBaricentro;
    d.XPoligono.clear();
    d.YPoligono.clear();
    for (const Punto& q : v.Poligono) d.XPoligono.push_back(q.x), d.YPoligono.push_back(q.y);
    if (m.EAcciaio > 0) d.EAcciaio = m.EAcciaio;
    if (m.GAcciaio > 0) d.GAcciaio = m.GAcciaio;
    if (m.NuAcciaio > 0) d.NuAcciaio = m.NuAcciaio;
    if (m.GammaM0 > 0) d.GammaM0 = m.GammaM0;
    if (m.GammaM1 > 0) d.GammaM1 = m.GammaM1;
    if (m.GammaM2 > 0) d.GammaM2 = m.GammaM2;
    if (!(d.Fyk > 0)) {
        r.messaggi.push_back("Inserire la tensione di snervamento dell'acciaio (fyk).");
        return false;
    }

    ac::RisultatiVerStabilita e = ac::VerStabilita(d);
    std::optional<ac::RisultatiSezioneEfficace> efficace;
    if (e.Esito == ac::EsitoVerStabilita::SezioneNonProcessata) {
        r.messaggi.push_back(e.Messaggio.empty() ? std::string("Sezione non verificabile come membratura in acciaio.")
                                                 : e.Messaggio);
        return false;
    }
    if (e.Esito == ac::EsitoVerStabilita::SezioneGenerica) {
        r.messaggi.push_back(
            "Sezione generica: le verifiche di classe, resistenza e stabilità delle membrature in acciaio sono "
            "previste solo per i profilati e le sezioni tipo.");
        return false;
    }
    const ac::RisultatiClasseSez& c = e.Classe;
    if (c.ClasseSezN == 4 || c.ClasseSezM == 4 || c.ClasseSezMN == 4) {
        // A class 4 member is checked on its effective section, never on the gross one; a
        // profiled sheet brings its flats, stiffeners and folds.
        ac::DatiSezioneEfficace s;
        if (inizia(v.TipoSezione, "Lamiera Gre")) {
            if (!DatiLamieraAcciaio(d.Profilato, s.Lamiera)) {
                r.messaggi.push_back(kMsgLamieraIncompleta);
                return false;
            }
            s.Lamiera.E = d.EAcciaio;
            s.Lamiera.fy = d.Fyk;
            s.Lamiera.gammaM0 = d.GammaM0;
        }
        s.TipoSezione = d.TipoSezione;
        s.Profilato = c.Profilato;
        s.XPoligono = d.XPoligono;
        s.YPoligono = d.YPoligono;
        s.XLineaMedia = d.XLineaMedia;
        s.YLineaMedia = d.YLineaMedia;
        s.SforzoNormale = d.SforzoNormale;
        s.MomentoX = d.MomentoX;
        s.InerziaXi = d.InerziaXi;
        s.InerziaEta = d.InerziaEta;
        s.DistFibraY = d.YBaricentro - *std::min_element(d.YPoligono.begin(), d.YPoligono.end());
        s.DistFibraZ = d.XBaricentro - *std::min_element(d.XPoligono.begin(), d.XPoligono.end());
        s.Epsilon = c.Epsilon;
        const ac::RisultatiSezioneEfficace& se = efficace.emplace(ac::SezioneEfficace(s));
        if (se.Esito != ac::EsitoSezioneEfficace::Calcolata) {
            r.messaggi.push_back(se.Messaggio.empty() ? std::string(ac::kNessunaSezioneEfficace) : se.Messaggio);
            return false;
        }
        prendi(r.messaggi, se.Avvisi);
        d.AreaEffN = se.AreaEffN;
        d.WeffY = se.WeffY;
        d.WeffZ = se.WeffZ;
        d.InerziaEffY = se.InerziaEffY;
        d.InerziaEffZ = se.InerziaEffZ;
        d.SpostamentoAsseY = se.SpostamentoAsseY;
        d.SpostamentoAsseZ = se.SpostamentoAsseZ;
        e = ac::VerStabilita(d);
        if (e.Esito != ac::EsitoVerStabilita::Eseguita) {
            r.messaggi.push_back(e.Messaggio.empty() ? std::string("Sezione non verificabile come membratura in acciaio.")
                                                     : e.Messaggio);
            return false;
        }
    }
    if (e.AvvisoSnellezza && !e.MessaggioSnellezza.empty()) r.messaggi.push_back(e.MessaggioSnellezza);
    prendi(r.messaggi, e.Avvisi);
    r.acciaio = EsitiVerificaSezione::Acciaio{d, std::move(e), v.NumFori, v.FiFori, std::move(efficace)};
    return true;
}

DatiFlessioneSLU DatiFlessione(const DatiVerifica& v) {
    DatiFlessioneSLU d;
    d.contorno = v.Poligono;
    d.FerriInf = v.FerriInf;
    d.FerriSup = v.FerriSup;
    d.EscludiFerri = v.EscludiFerri;
    d.ArmaturaPerimetrale = v.ArmaturaPerimetrale;
    d.TipoSezione = v.TipoSezione;
    d.SezioneSimmetrica = v.SezioneSimmetrica;
    d.N = v.SforzoNormale;
    d.M = v.MomentoX;
    return d;
}

namespace {

DatiDriver driver_di(const DatiVerifica& v) {
    DatiDriver dd;
    dd.TipoVerifica = v.TipoVerifica;
    dd.Materiale = v.Materiale;
    dd.MetodoVerifica = v.MetodoVerifica;
    dd.DatiCaricati = v.DatiCaricati;
    dd.InserisciDominio = v.InserisciDominio;
    dd.contorno = v.Poligono;
    dd.FerriInf = v.FerriInf;
    dd.FerriSup = v.FerriSup;
    dd.EscludiFerri = v.EscludiFerri;
    dd.Kmod = v.Kmod;
    return dd;
}

// The ultimate checks of a concrete section (the bending check and the domain) take its bars
// yielded at their ultimate strain.
std::string acciaio_non_ammesso(const DatiVerifica& v, const PianoVerifica& piano, const StatoMateriali& m) {
    if (v.Materiale != "Calcestruzzo" || !piano.ammessa) return "";
    for (const PassoVerifica p : piano.passi)
        if (p == PassoVerifica::DominioMN || p == PassoVerifica::FlessioneSLU) return ControllaAcciaioSLU(m, 1);
    return "";
}

}  // namespace

std::string AcciaioNonAmmessoVerifica(const DatiVerifica& v, const StatoMateriali& m) {
    return acciaio_non_ammesso(v, PianificaVerifica(driver_di(v)), m);
}

EsitiVerificaSezione EseguiVerifica(const DatiVerifica& v, const StatoMateriali& m) {
    EsitiVerificaSezione r;
    r.materiali = m;
    const DatiDriver dd = driver_di(v);
    r.piano = PianificaVerifica(dd);
    if (!r.piano.ammessa) return r;
    if (std::string e = acciaio_non_ammesso(v, r.piano, m); !e.empty()) {
        r.messaggi.push_back(std::move(e));
        return r;
    }

    // Reinforcing bars belong to concrete: a steel or timber section is checked without them.
    const std::vector<FerroSezione> ferri =
        v.Materiale == "Calcestruzzo" ? FerriDiStrati(v.FerriInf, v.FerriSup) : std::vector<FerroSezione>{};
    const std::string& tipo = v.TipoVerifica;
    bool valida = true;
    for (const PassoVerifica passo : r.piano.passi) {
        switch (passo) {
            case PassoVerifica::EseguiTA:
            case PassoVerifica::PassoTA_SLU:
                if (passo == PassoVerifica::EseguiTA && !inizia(tipo, "TA")) break;
                valida = PassoTA(v, ferri, r);
                break;
            case PassoVerifica::DominioMN: {
                DominioMN dm = CalcolaDominio(DatiFlessione(v), m);
                if (!dm.valido) {
                    r.messaggi.push_back(dm.messaggio);
                    valida = false;
                    break;
                }
                r.dominio = std::move(dm);
                break;
            }
            case PassoVerifica::FlessioneSLU:
                valida = PassoFlessione(v, m, r);
                break;
            case PassoVerifica::PreparaTaglio:
                break;
            case PassoVerifica::TaglioTorsioneSLU:
                valida = PassoTaglio(v, m, r);
                break;
            case PassoVerifica::Fessurazione:
            case PassoVerifica::TensioniEsercizio:
                valida = PassoEsercizio(v, m, passo == PassoVerifica::Fessurazione, r);
                break;
            case PassoVerifica::LegnoSL:
                valida = PassoLegno(v, r);
                break;
            case PassoVerifica::StabilitaAcciaio:
                valida = VerificaMembraturaAcciaio(v, m, r);
                break;
            case PassoVerifica::RelazioneSL:
            case PassoVerifica::RelazioneTA:
            case PassoVerifica::RelazioneLegno:
                break;  // the reports are written by the report writers, from these records
        }
        if (!valida) break;
    }
    r.valida = valida;
    if (!valida) {
        // A failed run shows no number: only its messages stand.
        r.valori.clear();
    }
    return r;
}

}  // namespace dunor::sez
