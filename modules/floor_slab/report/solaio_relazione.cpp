// The calculation report of the floor slab: the limit-state body, the allowable-stress body and
// the parts they share (method, static scheme, geometry, loads, internal forces, bill).
#include "modules/floor_slab/report/solaio_relazione.h"

#include <algorithm>
#include <cmath>

#include "common/report/legami_materiali.h"
#include "common/util/vettori.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }
std::string at_s(const std::vector<std::string>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : ""; }
std::string primi(const std::string& s, std::size_t k) { return s.substr(0, std::min(k, s.size())); }

class ScrittoreSolaio : public relazione::ScrittoreRelazione {
public:
    ScrittoreSolaio(platform::RichTextBox& box, const ContestoRelazioneSolaio& c, const char* tag)
        : ScrittoreRelazione(box, c, tag), c(c), r(*c.Risultati), v(*c.Riverifica), s(r.Solaio), tabelle(box, c) {}

    const ContestoRelazioneSolaio& c;
    const RisultatiSolaio& r;
    const RiverificaSolaio& v;
    const SolaioCalcolo& s;
    TabelleSolaio tabelle;

    // Lengths of the working copy in cm.
    double cm(double x) const { return s.InMetri ? 100 * x : x; }
    std::string nome(int j) const { return at_s(s.NomeAppoggio, j); }

    void titolo() {
        passo(7, [&] {
            tab(40);
            dimensione(11);
            grassetto(true);
            testo((c.TitoloModulo.empty() ? std::string("SOLAIO") : c.TitoloModulo) + " IN LATERO-CEMENTO ");
            acapo(3);
            sinistra();
        });
    }
    void schema(int dopo) {
        passo(9, [&] {
            grassetto(true);
            testo(" Schema statico");
            acapo(2);
            testo("Lo schema di calcolo adottato \xC3\xA8 quello di trave continua su " + std::to_string(r.n + 1) +
                  " appoggi con carichi accidentali disposti, nelle diverse condizioni di carico, in modo " +
                  "da generare le sollecitazioni massime in campata e sugli appoggi.");
            acapo(dopo);
        });
    }
    // "Campate" to "Classe del calcestruzzo", the same in both reports.
    void geometria() {
        const MaterialiCalcolo& m = c.MaterialiProgetto;
        dimensione(11);
        testo("1.  DATI GEOMETRICI ED ELASTICI");
        acapo(2);
        tab(500 - 19);
        testo("Campate\t[n.] " + F(r.n, "0") + "\r\n");
        tab(500 - 25);
        testo("Interasse Travetti\t[cm] " + D(cm(s.InterasseTravetti)) + "\r\n");
        testo("Spessore Travetti\t[cm] " + D(cm(s.LarghezzaNervatura)) + "\r\n");
        testo("Spessore Soletta\t[cm] " + D(cm(s.SpessoreSoletta)) + "\r\n");
        testo("Larghezza fascia piena\t[cm] " + D(s.FasciaPiena) + "\r\n");
        testo("Copriferro\t[cm] " + D(s.Copriferro) + "\r\n");
        tab(510);
        testo("Coeff. di omogeneizzazione\t" + D(s.CoeffOmog > 0 ? s.CoeffOmog : m.CoeffOmog));
        acapo(2);
        testo("Classe del calcestruzzo\t" + m.ClasseCls + "\r\n");
    }
    void sollecitazioni() {
        if (s.AnalisiTutteCdC) tabelle.CreaRTF_DiverseCondizioni();
        else tabelle.CreaRTF_UnicaCondizione();
        figura("_DiagMom.bmp");
        figura("_DiagTag.bmp");
        acapo(1);
        sinistra();
    }
    // The bill: the bar lists, then steel, concrete, blocks and the two ratios.
    void computo(bool ta) {
        const ComputoSolaio k = ComputoMaterialiSolaio(r, c.Totali, c.Lateriz);
        const MaterialiCalcolo& m = c.MaterialiProgetto;
        const double P = c.Totali.PesoTotaleFerri, V = k.Volume;
        acapo(2);
        dimensione(11);
        testo(ta ? "4.  COMPUTO MATERIALI (per un metro di solaio)" : "4.  COMPUTO MATERIALI");
        acapo(2);
        if (!ta) {
            testo("Materiali necessari ler la realizzazione di una fascia di solaio larga un metro.");
            acapo(2);
        }
        tabelle.CreaRTF_TabComputo();
        grassetto(false);
        box.SetSelUnderline(false);
        tab(500 - 21);
        testo("Armatura (" + c.TestoAcciaio + ")\t[kg] " + rt::number_text(ArrotondaEccesso(P)) + "\r\n");
        tab(500 - 24);
        if (ta) {
            testo("Calcestruzzo (R");
            pedice("ck");
            testo("=" + rt::number_text(m.Rck) + ")\t[m\xC2\xB3] " + F(V, "0.00") + "\r\n");
        } else {
            testo("Calcestruzzo (classe " + m.ClasseCls + ")\t[m\xC2\xB3] " + F(V, "0.00") + "\r\n");
        }
        tab(500 - 19);
        const double H = cm(s.AltezzaSolaio), t = cm(s.SpessoreSoletta);
        const auto blocchi = [&](double conta, double h) {
            if (!(conta > 0)) return;
            testo("Laterizi (H=" + rt::number_text(h - t) + ")\t[n.] " +
                  F(conta, conta == std::trunc(conta) ? "0" : "0.0") + "\r\n");
        };
        blocchi(k.LateriziCampate, H);
        blocchi(k.LateriziSbalzoSin, cm(s.AltezzaSbalzoSin));
        blocchi(k.LateriziSbalzoDes, cm(s.AltezzaSbalzoDes));
        acapo(1);
        const double gamma = m.PesoSpecCls;
        testo("Percentuale di armatura in peso\t[%] " + (V > 0 && gamma > 0 ? F(100 * P / (gamma * V), "0.00") : "-") +
              "\r\n");
        tab(500 - 45);
        testo("Incidenza peso armatura sul volume cls\t[kg/m\xC2\xB3] " + (V > 0 ? F(P / V, "0.00") : "-") + "\r\n");
    }

protected:
    FontRelazione& font() override { return tabelle.Font; }
};

void ScriviNormativa(ScrittoreSolaio& w) {
    w.passo(8, [&] {
        w.grassetto(true);
        w.testo(" Normativa e Metodo di calcolo");
        w.acapo(2);
        w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
                (w.c.MaterialiProgetto.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)") + " ");
        w.testo("col metodo semiprobabilistico agli Stati Limite.");
        w.acapo(3);
    });
}

void ScriviLegamiMateriali(ScrittoreSolaio& w) {
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    w.passo(10, [&] {
        w.grassetto(true);
        w.testo(" Diagrammi costitutivi dei materiali");
        w.acapo(2);
        relazione::LegameCalcestruzzo(w, m);
        w.acapo(2);
        relazione::LegameAcciaio(w, m);
        w.acapo(2);
    });
    w.passo(11, [&] {
        w.figura("_CdC.bmp");
        w.acapo(2);
    });
}

void ScriviDatiGeometrici(ScrittoreSolaio& w) {
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    w.passo(12, [&] {
        w.geometria();
        w.tab(500 + w.TS());
        w.testo("Resistenza caratteristica cubica (R");
        w.pedice("ck");
        w.testo(")\t" + w.c.UMForza + "/cm\xC2\xB2]" + rt::number_text(m.Rck) + "\r\n");
        w.testo("Resistenza caratteristica cilindrica (f");
        w.pedice("ck");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fck) + "\r\n");
        w.testo("Resistenza di calcolo del cls (f");
        w.pedice("cd");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fcd) + "\r\n");
        w.tab(510);
        w.testo("Tipo di acciaio\t" + m.TipoAcciaio + "\r\n");
        w.tab(500 + w.TS());
        w.testo("Tensione caratteristica di snervamento (f");
        w.pedice("yk");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fyk) + "\r\n");
        w.testo("Resistenza di calcolo dell'acciaio (f");
        w.pedice("yd");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fyd));
        w.acapo(3);
        w.acapo(2);
    });
    w.passo(13, [&] {
        w.tabelle.TabellaCarichi(false);
        w.acapo(2);
    });
    w.passo(14, [&] {
        w.tabelle.TabellaAppoggi(false);
        w.acapo(3);
    });
}

void ScriviSollecitazioniMassime(ScrittoreSolaio& w) {
    const ProgettoSolaio& p = w.r.Progetto;
    const RiverificaSolaio& v = w.v;
    const int k = p.CampataMomentoMax, j = p.AppoggioMomentoMax;
    w.passo(16, [&] {
        w.acapo(3);
        w.dimensione(11);
        w.testo("3.  SOLLECITAZIONI MASSIME E ARMATURE (per un travetto)");
        w.acapo(2);
        w.box.SetSelUnderline(false);
        w.tab(500 + w.TM());
        w.testo("Momento massimo positivo (campata " + w.F(k, "0") + ")\t" + w.Um() + w.F(p.MomentoMaxCampate, "0.0") + "\r\n");
        w.testo("Momento massimo negativo (appoggio " + w.nome(j) + ")\t" + w.Um() + w.F(-p.MomentoMaxAppoggi, "0.0") + "\r\n");
        w.tab(500 + w.TV());
        w.testo("Taglio massimo (appoggio " + w.nome(p.AppoggioTaglioMax) + ")\t" + w.U() +
                w.F(p.TaglioMax * w.cm(w.s.InterasseTravetti) / 100, "0.0") + "\r\n");
        w.tab(500 - 32);
        w.testo("Armatura massima inferiore (campata " + w.F(k, "0") + ")\t[cm\xC2\xB2] " + w.F(v.AreaArmInfMax, "0.0") + "\r\n");
        w.testo("Armatura massima superiore (appoggio " + primi(w.nome(j), 3) + ")\t[cm\xC2\xB2] " +
                w.F(v.AreaArmSupMax, "0.0") + "\r\n");
        w.tab(510);
        w.testo("Armatura di ripartizione soletta\t" + p.ArmRipartizione);
        w.acapo(2);
    });
}

void ScriviVerificheSLU(ScrittoreSolaio& w) {
    const ProgettoSolaio& p = w.r.Progetto;
    const RiverificaSolaio& v = w.v;
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    const int k = p.CampataMomentoMax, j = p.AppoggioMomentoMax;
    const double d = w.cm(w.s.AltezzaSolaio) - w.s.Copriferro;
    // The support's section is a thinner cantilever's where one governs it.
    const double d_appoggio = w.cm(AltezzaAppoggioSolaio(w.s, j)) - w.s.Copriferro;
    const auto asse_neutro = [&](double x, double d) {
        const double xd = x / d;
        w.tab(500 - 25);
        w.verifica(xd > m.RapportoAsseNeutroLim);
        w.testo("Asse neutro (x/d = " + w.F(xd, "0.00") + w.segno + w.F(m.RapportoAsseNeutroLim, "0.00") + ")\t[cm] " +
                w.F(x, "0.0") + "\r\n");
        w.fine_riga();
    };
    const auto momento_resistente = [&](double M, double Mu, int dopo) {
        w.tab(500 + w.TM());
        w.verifica(std::fabs(M) > std::fabs(Mu));
        w.testo("Momento resistente ultimo (M");
        w.pedice("Rd");
        w.testo(")\t" + w.Um() + w.W(Mu));
        w.acapo(dopo);
        w.fine_riga();
    };
    if (std::fabs(p.MomentoMaxAppoggi) > 0)
        w.passo(17, [&] {
            w.grassetto(true);
            w.testo(" Verifica S.L.U. (sez. app. " + w.nome(j) + ")\r\n");
            w.grassetto(false);
            asse_neutro(v.AsseNeutroAppoggio, d_appoggio);
            momento_resistente(p.MomentoMaxAppoggi, v.MomentoResistenteAppoggio, 1);
            const double V = p.TaglioMax * w.cm(w.s.InterasseTravetti) / 100;
            w.tab(500 + w.TV());
            w.verifica(V > v.TaglioResistente);
            w.testo("Resistenza a taglio del cls (V");
            w.pedice("Rd");
            w.testo(")\t" + w.U() + w.W(v.TaglioResistente));
            w.acapo(2);
            w.fine_riga();
        });
    w.passo(18, [&] {
        w.grassetto(true);
        w.testo(" Verifica S.L.U. (sez. campata " + w.F(k, "0") + ")\r\n");
        w.grassetto(false);
        asse_neutro(v.AsseNeutroCampata, d);
        momento_resistente(p.MomentoMaxCampate, v.MomentoResistenteCampata, 2);
    });
}

void ScriviVerificheSLE(ScrittoreSolaio& w) {
    const RisultatiSolaio& r = w.r;
    const ProgettoSolaio& p = r.Progetto;
    const RiverificaSolaio& v = w.v;
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    const int k = p.CampataMomentoMax;
    w.passo(19, [&] {
        const int cf = p.CampataFreccia;
        w.grassetto(true);
        w.testo(" Verifica S.L.E. - Deformabilit\xC3\xA0 (camp. " + w.F(cf, "0") + ")\r\n");
        w.grassetto(false);
        w.tab(500 - 28);
        w.testo("Abbassamento max per comb. rara\t[mm] " + w.F(p.FrecciaRara, "0.0") + "\r\n");
        const double luce = w.cm(at(w.s.LuceCampata, cf));
        const double limite = 10 * luce / (w.c.Tramezzi == 1 ? 500 : 250);
        w.verifica(p.FrecciaQuasiPermanente > limite);
        w.testo("Abbassamento max per comb. quasi perm.\t[mm] " + w.F(p.FrecciaQuasiPermanente, "0.0") + w.segno +
                w.F(limite, "0.0"));
        w.acapo(2);
        w.fine_riga();
    });
    const double Mabs = std::fabs(p.MomentoMaxCampate);
    const double Mqp = at(r.RapportoQuasiPermanente, k) * Mabs;
    w.passo(20, [&] {
        w.tab(500 + w.TM());
        w.grassetto(true);
        w.testo("  Verifica S.L.E. - Limitazione delle tensioni (sez. campata " + w.F(k, "0") + ")\r\n");
        w.grassetto(false);
        w.testo("Momento flettente per comb. rara (M");
        w.pedice("max,rara");
        w.testo(")\t" + w.Um() + w.F(at(r.RapportoRara, k) * Mabs, "0.0") + "\r\n");
        const auto tensione = [&](const char* nome, const char* lettera, double valore, double limite, const char* coda) {
            w.verifica(valore > limite);
            w.testo(nome);
            w.simbolo("s");
            w.pedice(lettera);
            w.testo(")\t" + w.Ucm2() + w.F(valore, "0.0") + w.segno + rt::number_text(limite) + coda);
            w.fine_riga();
        };
        w.tab(500 + w.TS());
        tensione("Tensione nel cls per comb. rara (", "c", v.SigCRara, m.SigCLimRara, "\r\n");
        tensione("Tensione nel ferro per comb. rara (", "s", v.SigSRara, m.SigSLim2, "\r\n");
        w.tab(500 + w.TM());
        w.testo("Momento massimo per comb. quasi perm. (M");
        w.pedice("max,qp");
        w.testo(")\t" + w.Um() + w.F(Mqp, "0.0") + "\r\n");
        w.tab(500 + w.TS());
        tensione("Tensione nel cls per comb. quasi perm. (", "c", v.SigCQP, m.SigCLimQP, "\r\n");
        tensione("Tensione nel ferro per comb. q. perm. (", "s", v.SigSQP, m.SigSLim, "\r\n\r\n");
    });
    w.passo(21, [&] {
        w.tab(500 + w.TM());
        w.grassetto(true);
        w.testo("  Verifica S.L.E. - Fessurazione (sez. campata " + w.F(k, "0") + ")\r\n");
        w.grassetto(false);
        const bool integra = v.MomentoFessurazione > Mqp;
        w.testo("Momento di fessurazione per comb. quasi perm. (M");
        w.pedice("f,qp");
        w.testo(")\t" + w.Um() + w.W(v.MomentoFessurazione) + (integra ? " > " : " < ") + w.F(Mqp, "0.0") + "\r\n");
        if (integra) {
            w.testo("Trave non fessurata.\r\n");
        } else if (v.AperturaFessure > 0) {
            w.tab(500 - 28);
            w.verifica(v.AperturaFessure > m.WLim2);
            w.testo("Ampiezza delle fessure per comb. quasi perm. (W");
            w.pedice("m,qp");
            w.testo(")\t[mm] " + w.F(v.AperturaFessure, "0.00") + w.segno + w.F(m.WLim2, "0.0") + "\r\n");
            w.fine_riga();
        }
        w.acapo(1);
    });
}

}  // namespace

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneSolaio& c) {
    ScrittoreSolaio w(box, c, "01-CFR.S ");
    w.inizio();
    w.titolo();
    ScriviNormativa(w);
    w.schema(3);
    ScriviLegamiMateriali(w);
    ScriviDatiGeometrici(w);
    w.passo(15, [&] {
        w.dimensione(11);
        w.testo("2.  CARATTERISTICHE DELLE SOLLECITAZIONI");
        w.acapo(2);
        w.sollecitazioni();
    });
    ScriviSollecitazioniMassime(w);
    ScriviVerificheSLU(w);
    ScriviVerificheSLE(w);
    w.passo(22, [&] { w.tabelle.CreaRTF_TabArmature(); });
    w.passo(23, [&] { w.computo(false); });
    w.passo(24, [&] { w.acapo(3); });
    return w.chiusura();
}

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneSolaio& c) {
    ScrittoreSolaio w(box, c, "01-CFR.T ");
    const RisultatiSolaio& r = w.r;
    const RiverificaSolaio& v = w.v;
    const ProgettoSolaio& p = r.Progetto;
    const MaterialiCalcolo& m = c.MaterialiProgetto;
    const SolaioCalcolo& s = w.s;
    const int k = p.CampataMomentoMax, j = p.AppoggioMomentoMax;
    w.inizio();
    w.titolo();
    w.passo(8, [&] {
        w.grassetto(true);
        w.testo(" Metodo di calcolo e verifica");
        w.acapo(2);
        w.testo("Tensioni Ammissibili.");
        w.acapo(3);
    });
    w.schema(2);
    w.passo(10, [&] {
        w.figura("_CdC.bmp");
        w.acapo(2);
    });
    const double sigma_c = s.SigmaCAmm > 0 ? s.SigmaCAmm : m.SigmaCAmm;
    const double sigma_f = s.SigmaFeAmm > 0 ? s.SigmaFeAmm : m.SigmaFeAmm;
    w.passo(11, [&] {
        w.geometria();
        w.tab(500 + w.TS());
        w.testo("Resistenza caratteristica cubica\t" + w.Ucm2() + w.D(m.Rck) + "\r\n");
        w.testo("Tensione ammissibile del cls\t" + w.Ucm2() + w.D(sigma_c) + "\r\n");
        w.testo("Tensione ammissibile dell'acciaio\t" + w.Ucm2() + w.D(sigma_f) + "\r\n");
        w.testo("Tensione tang. minima da taglio\t" + w.Ucm2() + w.D(s.TauC0) + "\r\n");
        w.testo("Tensione tang. massima da taglio\t" + w.Ucm2() + w.D(s.TauC1) + "\r\n");
        w.testo("Tensione tang. da taglio e torsione\t" + w.Ucm2() + w.D(s.TauTorsione));
        w.acapo(2);
    });
    w.passo(12, [&] {
        w.tabelle.TabellaCarichi(true);
        w.acapo(2);
    });
    w.passo(13, [&] {
        w.tabelle.TabellaAppoggi(true);
        w.acapo(4);
    });
    w.passo(14, [&] {
        w.dimensione(11);
        w.testo("2.  CARATTERISTICHE DELLE SOLLECITAZIONI");
        w.acapo(1);
        w.sollecitazioni();
    });
    w.passo(15, [&] {
        w.acapo(3);
        w.dimensione(11);
        w.testo("3.  MASSIME SOLLECITAZIONI E ARMATURE (per un travetto)");
        w.acapo(2);
        box.SetSelUnderline(false);
        w.tab(500 + w.TM());
        w.testo("Momento massimo positivo (campata " + w.F(k, "0") + "; x=" + w.F(at(r.XMomentoCampata, k), "0.00") +
                ")\t" + w.Um() + w.F(p.MomentoMaxCampate, "0.0"));
        w.acapo(2);
        w.testo("Momento massimo negativo (appoggio " + primi(w.nome(j), 3) + "; x=" +
                w.F(at(r.XInizioCampata, j) / 100, "0.00") + ")\t" + w.Um() + w.F(-p.MomentoMaxAppoggi, "0.0"));
        w.acapo(2);
        w.tab(500 - 28);
        w.testo("Abbassamento massimo (campata " + w.F(p.CampataFreccia, "0") + ")\t[mm] " + w.F(p.FrecciaTA, "0.0"));
        w.acapo(2);
        w.tab(500 - 32);
        w.testo("Armatura massima inferiore (campata " + w.F(k, "0") + ")\t[cm\xC2\xB2] " + w.F(v.AreaArmInfMax, "0.0"));
        w.acapo(2);
        w.testo("Armatura massima superiore (appoggio " + primi(w.nome(j), 3) + ")\t[cm\xC2\xB2] " +
                w.F(v.AreaArmSupMax, "0.0"));
        w.acapo(2);
        w.tab(510);
        w.testo("Armatura di ripartizione soletta\t" + p.ArmRipartizione);
        w.acapo(2);
    });
    w.passo(16, [&] {
        w.tab(500 + w.TS());
        // Without top bars over the governing support its stresses are not computed: the two
        // lines fail and show 0.0, rather than the design's.
        const bool senza_ferri = !(v.AreaArmSupMax > 0);
        const auto riga = [&](const std::string& nome, double valore, double amm, bool fallisce, int dopo) {
            w.verifica(fallisce || valore > amm);
            w.testo(nome + "\t" + w.Ucm2() + w.F(valore, "0.0"));
            w.acapo(dopo);
            w.fine_riga();
        };
        const std::string app = primi(w.nome(j), 3);
        riga("Tensione massima nel cls (appoggio " + app + ")", senza_ferri ? 0 : v.SigmaCAppoggio, sigma_c, senza_ferri, 2);
        riga("Tensione massima nel ferro (appoggio " + app + ")", senza_ferri ? 0 : v.SigmaFAppoggio, sigma_f, senza_ferri, 2);
        riga("Tensione massima nel cls (campata " + w.F(k, "0") + ")", v.SigmaCCampata, sigma_c, false, 2);
        riga("Tensione massima nel ferro (campata " + w.F(k, "0") + ")", v.SigmaFCampata, sigma_f, false, 4);
    });
    w.passo(17, [&] { w.tabelle.CreaRTF_TabArmature(); });
    w.passo(18, [&] { w.computo(true); });
    w.passo(19, [&] { w.acapo(3); });
    return w.chiusura();
}

EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazioneSolaio& c) {
    return c.Risultati->Solaio.MetodoCalcolo == 1 ? CreaFileRTF_SL(box, c) : CreaFileRTF_TA(box, c);
}

}  // namespace dunor
