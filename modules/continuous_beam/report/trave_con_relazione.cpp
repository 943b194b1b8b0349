// The calculation report of the continuous beam: the frame both methods share and the
// limit-state body. The allowable-stress body is in trave_con_relazione_ta.cpp.
#include "modules/continuous_beam/report/trave_con_relazione.h"

#include <algorithm>
#include <cmath>

#include "common/bars/stringhe_ferri.h"
#include "common/report/legami_materiali.h"
#include "common/report/testo_relazione.h"
#include "common/stato_percorsi.h"
#include "common/util/vettori.h"
#include "dunor_version.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/report/trave_con_relazione_interno.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace relazione {

namespace {

// The item i of a list, empty (zero) outside it.
std::string voce(const std::vector<std::string>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : std::string();
}
double num(const Vettore& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

Scrittore::Carichi carichi_presenti(const TraveCalcolo& t, int n) {
    Scrittore::Carichi p;
    for (int i = 0; i <= n + 1; ++i) {
        p.distribuiti = p.distribuiti || !t.campata(i).CarDistr.empty();
        p.forze = p.forze || !t.campata(i).Forze.empty();
        p.coppie = p.coppie || !t.campata(i).Coppie.empty();
    }
    return p;
}

}  // namespace

Scrittore::Scrittore(platform::RichTextBox& box, const ContestoRelazione& c, const char* tag)
    : ScrittoreRelazione(box, c, tag), c(c), r(*c.Risultati), tabelle(box, c), presenti(carichi_presenti(r.Trave, r.n)) {}

std::string Scrittore::appoggio3(int s) const {
    const std::string nome = voce(r.Trave.NomeAppoggio, s);
    return nome.substr(0, std::min<std::size_t>(3, nome.size()));
}

std::string Scrittore::staffe_sezione(int s, bool sinistra_, std::string* parete, double* asw) const {
    const double L = r.Trave.campata(s).LuceCampata;
    const auto& X = r.XInizioCampata;
    double x = 0;
    if (sinistra_) {
        x = num(X, s) + 100 * L / 8;
        if (parete) *parete = voce(r.ArmPareteSx, s);
        if (asw) *asw = num(r.ArmNecStaffeSx, s);
    } else {
        x = num(X, s + 1) - 100 * L / 8;
        if (parete) *parete = voce(r.ArmPareteDx, s);
        if (asw) *asw = num(r.ArmNecStaffeDx, s);
    }
    // The re-check's tables stand at the bar records' abscissas.
    const long xi = std::lround(x + c.Armature->SezioniVerifica.DeltaAscisse);
    const auto& tab = c.Armature->SezioniVerifica.TestoStaffeX;
    if (tab.ubound() < tab.lbound() || xi < tab.lbound() || xi > tab.ubound()) return "";
    return tab(xi);
}

void Scrittore::quantita(const std::string& acciaio, const std::string& cls) {
    const double V = volume();
    const double P = c.Armature->PesoTotaleFerri;
    const double gamma = c.MaterialiProgetto.PesoSpecCls;
    tab(479);
    testo("Armatura (" + acciaio + ")\t[kg] " + rt::number_text(ArrotondaEccesso(P)) + "\r\n");
    tab(476);
    testo("Calcestruzzo (" + cls + ")\t[m\xC2\xB3] " + F(V, "0.00") + "\r\n\r\n");
    tab(481);
    testo("Percentuale di armatura in peso\t[%] " +
          (V > 0 && gamma > 0 ? F(100 * P / (V * gamma), "0.00") : std::string("-")) + "\r\n");
    tab(455);
    testo("Incidenza peso armatura sul volume cls\t[kg/m\xC2\xB3] " + (V > 0 ? F(P / V, "0.00") : std::string("-")) +
          "\r\n");
}

double Scrittore::volume() const {
    double V = 0;
    for (int i = 0; i <= r.n + 1; ++i) {
        const double A = static_cast<std::size_t>(i) < r.AreaSezione.size() ? r.AreaSezione[static_cast<std::size_t>(i)] : 0;
        V += r.Trave.campata(i).LuceCampata * A;
    }
    return V;
}

void Scrittore::titolo_modulo(bool ta) {
    passo(7, [&] {
        tab(40);
        if (!ta) sinistra();
        dimensione(11);
        grassetto(true);
        std::string titolo = c.TitoloModulo;
        if (titolo.empty()) titolo = "TRAVE CONTINUA";
        testo(titolo + " IN C.A. ");
        acapo(ta ? 3 : 2);
        if (ta) sinistra();
    });
}

void Scrittore::schema_statico() {
    passo(12, [&] {
        grassetto(true);
        testo("Schema statico:");
        acapo(2);
        testo("Lo schema di calcolo adottato è quello di trave continua su " + std::to_string(r.n + 1));
        // Without the load patterns every condition is the all-loaded one: the report claims
        // no arrangement of the variable loads.
        if (r.Parametri.AnalisiTutteCdC) {
            testo(" appoggi con carichi accidentali disposti, nelle diverse condizioni di carico, in modo ");
            testo("da generare le sollecitazioni massime in campata e sugli appoggi.");
        } else {
            testo(" appoggi.");
        }
        acapo(2);
    });
}

void Scrittore::diagrammi() {
    figura("_DiagMom.bmp");
    centrato();
    acapo(1);
    immagine("_DiagTag.bmp");
}

void Scrittore::tabelle_carichi(char versione, bool distribuiti) {
    if (distribuiti) tabelle.TabellaCarichi('Q', versione);
    if (presenti.forze) tabelle.TabellaCarichi('F', versione);
    if (presenti.coppie) tabelle.TabellaCarichi('M', versione);
}

}  // namespace relazione

using relazione::Scrittore;

namespace {

using relazione::num;
using relazione::voce;

void ScriviNormativa(Scrittore& w) {
    w.passo(11, [&] {
        w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
                (w.c.MaterialiProgetto.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)") + "\r\n");
        w.testo("col metodo semiprobabilistico agli Stati Limite.");
        w.acapo(2);
    });
}

void ScriviLegamiMateriali(Scrittore& w) {
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    w.passo(13, [&] {
        w.grassetto(true);
        w.testo("Diagrammi costitutivi dei materiali:");
        w.acapo(2);
    });
    w.passo(14, [&] {
        relazione::LegameCalcestruzzo(w, m);
        w.acapo(1);
    });
    w.passo(15, [&] {
        relazione::LegameAcciaio(w, m);
        w.acapo(2);
    });
    w.passo(16, [&] {
        w.figura("_CdC.bmp");
        w.acapo(3);
    });
}

void ScriviDatiGeometrici(Scrittore& w) {
    const ContestoRelazione& c = w.c;
    const MaterialiCalcolo& m = c.MaterialiProgetto;
    w.passo(17, [&] {
        w.dimensione(11);
        w.testo("1.  DATI GEOMETRICI ED ELASTICI");
        w.acapo(2);
        w.tab(481);
        w.testo("Campate\t[n.] " + w.F(w.r.n, "0") + "\r\n");
        w.tab(510);
        w.testo("Coeff. di omogeneizzazione\t" + w.D(m.CoeffOmog) + "\r\n");
        w.tab(475);
        w.testo("Copriferro\t[cm] " + w.D(m.Copriferro) + "\r\n\r\n");
        w.tab(510);
        w.testo("Classe del calcestruzzo\t" + m.ClasseCls + "\r\n");
        w.tab(500 + w.TS());
        w.testo("Resistenza caratteristica cubica (R");
        w.pedice("ck");
        w.testo(")\t" + c.UMForza + "/cm\xC2\xB2]" + rt::number_text(m.Rck) + "\r\n");
        w.testo("Resistenza caratteristica cilindrica (f");
        w.pedice("ck");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fck) + "\r\n");
        w.testo("Resistenza di calcolo del cls (f");
        w.pedice("cd");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fcd) + "\r\n");
        w.testo("Resistenza tangenziale di calcolo (");
        w.simbolo("t");
        w.pedice("Rd");
        w.testo(")\t" + w.Ucm2() + w.W2(m.TauRd) + "\r\n");
        w.testo("Resistenza a trazione per flessione (f");
        w.pedice("cfk");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fcfm) + "\r\n\r\n");
        w.tab(510);
        w.testo("Tipo di acciaio\t" + m.TipoAcciaio + "\r\n");
        w.tab(500 + w.TS());
        w.testo("Tensione caratteristica di snervamento (f");
        w.pedice("yk");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fyk) + "\r\n");
        w.testo("Resistenza di calcolo dell'acciaio (f");
        w.pedice("yd");
        w.testo(")\t" + w.Ucm2() + w.W(m.Fyd) + "\r\n");
        w.acapo(3);
    });
    w.passo(18, [&] { w.tabelle.TabellaGeometria(); });
}

// The legend of the load codes used, code 1 always, in the order of the list.
void ScriviLegendaCodici(Scrittore& w) {
    const TraveCalcolo& t = w.r.Trave;
    std::vector<bool> usato(13, false);
    usato[1] = true;
    for (int i = 0; i <= w.r.n + 1; ++i) {
        for (const auto& q : t.campata(i).CarDistr)
            if (q.Codice >= 1 && q.Codice <= 12) usato[static_cast<std::size_t>(q.Codice)] = true;
        for (const auto& q : t.campata(i).Forze)
            if (q.Codice >= 1 && q.Codice <= 12) usato[static_cast<std::size_t>(q.Codice)] = true;
        for (const auto& q : t.campata(i).Coppie)
            if (q.Codice >= 1 && q.Codice <= 12) usato[static_cast<std::size_t>(q.Codice)] = true;
    }
    w.dimensione(7);
    w.tab(20);
    std::string leg = "\r\nRif. codici carico:\r\n";
    for (int k = 1; k <= 12; ++k) {
        if (!usato[static_cast<std::size_t>(k)]) continue;
        const std::string voce = kCategorieCarico[k - 1];
        leg += voce.substr(0, k <= 9 ? 1 : 2) + "\t" + voce.substr(2) + "\r\n";
    }
    w.testo(leg);
}

void ScriviAzioni(Scrittore& w) {
    w.passo(20, [&] {
        w.acapo(2);
        w.grassetto(true);
        w.testo("   VALORI CARATTERISTICI DELLE AZIONI\r\n");
        w.grassetto(false);
        w.tabelle_carichi('k', true);
    });
    w.passo(21, [&] { ScriviLegendaCodici(w); });
    w.passo(22, [&] {
        w.acapo(3);
        w.grassetto(true);
        w.testo("   VALORI DI CALCOLO DELLE AZIONI PER SLU\r\n");
        w.grassetto(false);
        w.tabelle_carichi('d', true);
    });
    w.passo(23, [&] { w.acapo(4); });
}

void ScriviSollecitazioni(Scrittore& w) {
    w.passo(24, [&] {
        w.dimensione(11);
        w.testo("2.  CARATTERISTICHE DELLE SOLLECITAZIONI\r\n");
        w.tabelle.TabellaSollecitazioni(w.r.Parametri.AnalisiTutteCdC);
    });
    w.passo(25, [&] {
        w.acapo(1);
        w.diagrammi();
        w.sinistra();
        w.acapo(3);
    });
}

// The ultimate bending checks of the span and, when it bears a moment, of the support.
void ScriviFlessioneSLU(Scrittore& w, bool appoggio) {
    const RisultatiTrave& r = w.r;
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    const int sm = r.CampataMomentoMax;
    auto asse_neutro = [&](double x, double d) {
        const double xd = d != 0 ? x / d : 0;
        w.tab(475);
        w.verifica(xd > m.RapportoAsseNeutroLim);
        w.testo("Asse neutro (x/d = " + w.F(xd, "0.00") + w.segno + w.F(m.RapportoAsseNeutroLim, "0.00") +
                ")\t[cm] " + w.F(x, "0.0") + "\r\n");
        w.fine_riga();
    };
    auto momento_resistente = [&](double M, double Mu) {
        w.tab(500 + w.TM());
        w.verifica(std::fabs(M) > std::fabs(Mu));
        w.testo("Momento resistente ultimo(M");
        w.pedice("Rd");
        w.testo(")\t" + w.Um() + w.W(Mu) + "\r\n\r\n");
        w.fine_riga();
    };
    w.passo(27, [&] {
        w.tab(500 + w.TM());
        w.testo("Momento massimo positivo (campata " + w.F(sm, "0") + ")\t" + w.Um() + w.F(r.MomentoMaxCampate, "0.0") +
                "\r\n");
        w.tab(468);
        w.testo("Armatura necessaria inferiore\t[cm\xC2\xB2] " + w.F(r.ArmNecCampataMax, "0.0") + " (" +
                voce(r.TestoArmInfCampata, sm) + ")\r\n");
        w.testo("Armatura superiore\t[cm\xC2\xB2] " + w.F(num(r.AreaArmSupCampata, sm), "0.0") + " (" +
                voce(r.TestoArmSupCampata, sm) + ")\r\n");
        asse_neutro(r.AsseNeutroCampata, num(r.AltezzaUtile, sm));
        momento_resistente(r.MomentoMaxCampate, r.MuCampata);
    });
    const int am = r.AppoggioMomentoMax;
    if (appoggio)
        w.passo(28, [&] {
            w.tab(500 + w.TM());
            w.testo("Momento massimo negativo (appoggio " + w.appoggio3(am) + ")\t" + w.Um() +
                    w.F(-r.MomentoMaxAppoggi, "0.0") + "\r\n");
            w.tab(468);
            w.testo("Armatura necessaria superiore\t[cm\xC2\xB2] " + w.F(r.ArmNecAppoggioMax, "0.0") + " (" +
                    voce(r.TestoArmSupAppoggio, am) + ")\r\n");
            w.testo("Armatura inferiore\t[cm\xC2\xB2] " + w.F(num(r.AreaArmInfAppoggio, am), "0.0") + " (" +
                    voce(r.TestoArmInfAppoggio, am) + ")\r\n");
            asse_neutro(r.AsseNeutroAppoggio, num(r.AltezzaUtile, r.CampataVerificaAppoggio));
            momento_resistente(r.MomentoMaxAppoggi, r.MuAppoggio);
        });
}

void ScriviTaglioSLU(Scrittore& w) {
    const RisultatiTrave& r = w.r;
    w.passo(29, [&] {
        const int s = r.CampataPassoMin;
        std::string parete;
        double asw = 0;
        const std::string staffe = w.staffe_sezione(s, s == r.AppoggioTaglioMax, &parete, &asw);
        w.tab(500 + w.TV());
        w.testo("Taglio massimo (appoggio " + w.appoggio3(r.AppoggioTaglioMax) + ")\t" + w.U() +
                w.F(r.TaglioMax, "0.0") + "\r\n");
        w.tab(451);
        const int bracci = s >= 0 && static_cast<std::size_t>(s) < r.NumBracciStaffe.size()
                               ? r.NumBracciStaffe[static_cast<std::size_t>(s)]
                               : 0;
        w.testo("Armatura staffe a " + std::to_string(bracci) + " bracci (campata " + w.F(s, "0") +
                ")\t[cm\xC2\xB2/m] " + w.F(asw, "0.00") + " (" + staffe + " cm)\r\n");
        if (!parete.empty()) {
            // Each group's whole count before the diameter sign, split over the two faces; after
            // an edit the text may hold more than two groups, and every one counts.
            std::string facce;
            double area = 0;
            for (std::size_t inizio = 0; inizio <= parete.size();) {
                const auto piu = std::min(parete.find('+', inizio), parete.size());
                const std::string g = parete.substr(inizio, piu - inizio);
                inizio = piu + 1;
                const auto fi = g.find(rt::kDiameterSign);
                if (fi == std::string::npos) continue;
                const int nb = static_cast<int>(rt::val(g.substr(0, fi)));
                const int a = nb / 2, b = nb - a;
                if (!facce.empty()) facce += " + ";
                facce += std::to_string(a) + "+" + std::to_string(b) + g.substr(fi);
                area += AreaFerri(g);
            }
            w.tab(468);
            w.testo("Armatura ferri di parete\t[cm\xC2\xB2] " + w.F(area, "0.0") + " (" + facce + ")\r\n");
        }
        w.tab(500 + w.TV());
        const double V = r.TaglioMax;
        auto resistenza = [&](bool fallisce, const char* nome, const char* pedice, double VR, const char* coda) {
            w.verifica(fallisce);
            w.testo(nome);
            w.pedice(pedice);
            w.testo(")\t" + w.U() + w.W(VR) + coda);
            w.fine_riga();
        };
        resistenza(V > r.VRdTaglio && (V > r.VRsdTaglio || V > r.VRcdTaglio), "Resistenza a taglio del cls non armato (V",
                   "Rd", r.VRdTaglio, "\r\n");
        resistenza(V > r.VRsdTaglio, "Resistenza con armatura a taglio (V", "Rsd", r.VRsdTaglio, "\r\n");
        resistenza(V > r.VRcdTaglio, "Resistenza a taglio bielle di cls compresse (V", "Rcd", r.VRcdTaglio,
                   "\r\n\r\n\r\n");
    });
}

// The ratios of the service combinations to the ultimate one formed from all the span's loads
// (those the stresses and cracks were checked with).
double RapportoRara(const TraveCalcolo& t, int k) { return num(t.CoeffRaraCampata, k); }
double RapportoQP(const TraveCalcolo& t, int k) { return num(t.CoeffQPCampata, k); }
double RapportoFrequente(const TraveCalcolo& t, int k) { return num(t.CoeffFrequenteCampata, k); }

struct Esercizio {
    double M;
    int k;
    double sc_r, ss_r, sc_qp, ss_qp, mf_qp, w_qp, mf_fr, w_fr;
    bool campata;
};

// The stress and crack checks of one section.
void ScriviTensioniFessure(Scrittore& w, const Esercizio& e, const std::string& sezione) {
    const TraveCalcolo& t = w.r.Trave;
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    auto titolo = [&](const char* verifica) {
        w.grassetto(true);
        w.testo(verifica);
        w.corsivo(true);
        w.testo(sezione + "\r\n");
    };
    titolo(" Verifica SLE - Stato limite di limitazione delle tensioni\r\n");
    // The concrete check is made before the moment line and marks both lines.
    auto tensioni = [&](const std::string& comb, const char* prima_ferro, double Mc, double sc, double ss,
                        double ss_cfr, double lim_c, double lim_s, const char* coda) {
        w.tab(500 + w.TM());
        w.verifica(sc > lim_c);
        w.testo("Momento massimo per comb. " + comb + "\t" + w.Um() + w.F(Mc, "0.0") + "\r\n");
        w.fine_riga();
        w.tab(500 + w.TS());
        w.verifica(sc > lim_c, false);
        w.testo("Tensione nel cls per comb. " + comb + " (");
        w.simbolo("s");
        w.pedice("c");
        w.testo(")\t" + w.Ucm2() + w.F(sc, "0.0") + w.segno + rt::number_text(lim_c) + "\r\n");
        w.fine_riga();
        w.verifica(ss_cfr > lim_s);
        w.testo("Tensione nel ferro per comb. " + comb + prima_ferro + "(");
        w.simbolo("s");
        w.pedice("s");
        w.testo(")\t" + w.Ucm2() + w.F(ss, "0.0") + w.segno + rt::number_text(lim_s) + coda);
        w.fine_riga();
    };
    tensioni("rara", " ", e.M * RapportoRara(t, e.k), e.sc_r, e.ss_r, e.ss_r, m.SigCLimRara, m.SigSLim2, "\r\n");
    const double ss_qp_cfr = e.campata ? std::nearbyint(e.ss_qp) : e.ss_qp;
    tensioni("quasi perm.", "", e.M * RapportoQP(t, e.k), e.sc_qp, e.ss_qp, ss_qp_cfr, m.SigCLimQP, m.SigSLim,
             "\r\n\r\n");

    titolo(" Verifica SLE - Fessurazione\r\n");
    auto fessure = [&](const char* nome_m, const char* nome_w, double Mf, double Mc, double Wm, double lim) {
        w.tab(500 + w.TM());
        w.testo(std::string(nome_m));
        w.pedice("f");
        w.testo(")\t" + w.Um() + w.W(Mf) + (Mf > Mc ? " > " : " < ") + w.F(Mc, "0.0") + "\r\n");
        if (Mf > Mc) {
            w.testo("Trave non fessurata.\r\n");
        } else if (Wm > 0) {
            w.tab(472);
            w.verifica(Wm > lim);
            w.testo(std::string(nome_w));
            w.pedice("m");
            w.testo(")\t[mm] " + w.F(Wm, "0.00") + w.segno + w.F(lim, "0.0") + "\r\n");
            w.fine_riga();
        }
    };
    fessure("Momento di fessurazione per comb. q. perm.(M", "Ampiezza delle fessure per comb. q. perm. (W", e.mf_qp,
            std::fabs(e.M) * RapportoQP(t, e.k), e.w_qp, m.WLim2);
    fessure("Momento di fessurazione per comb. freq. (M", "Ampiezza delle fessure per comb. freq. (W", e.mf_fr,
            std::fabs(e.M) * RapportoFrequente(t, e.k), e.w_fr, m.WLim1);
    w.acapo(1);
}

void ScriviVerificheSLE(Scrittore& w, bool appoggio) {
    const RisultatiTrave& r = w.r;
    const int sm = r.CampataMomentoMax;
    if (appoggio)
        w.passo(30, [&] {
            ScriviTensioniFessure(w,
                                  {r.MomentoMaxAppoggi, r.CampataVerificaAppoggio, r.SigCRaraAppoggio,
                                   r.SigSRaraAppoggio, r.SigCQPAppoggio, r.SigSQPAppoggio, r.MomentoFessQPAppoggio,
                                   r.AperturaFessQPAppoggio, r.MomentoFessFreqAppoggio, r.AperturaFessFreqAppoggio,
                                   false},
                                  " Sez. appoggio " + w.appoggio3(r.AppoggioMomentoMax));
        });
    w.passo(31, [&] {
        ScriviTensioniFessure(w,
                              {r.MomentoMaxCampate, sm, r.SigCRaraCampata, r.SigSRaraCampata, r.SigCQPCampata,
                               r.SigSQPCampata, r.MomentoFessQPCampata, r.AperturaFessQPCampata,
                               r.MomentoFessFreqCampata, r.AperturaFessFreqCampata, true},
                              " Sez. campata " + w.F(sm, "0"));
    });
}

void ScriviDeformabilita(Scrittore& w) {
    const RisultatiTrave& r = w.r;
    const TraveCalcolo& t = r.Trave;
    w.passo(32, [&] {
        const int j = r.CampataFrecciaMax;
        const double L = t.campata(j).LuceCampata;
        const double limite = w.c.Muratura == 1 ? 1000 * L / 500 : 1000 * L / 250;
        w.grassetto(true);
        w.testo(" Verifica SLE - Deformabilit\xC3\xA0\r\n");
        w.tab(472);
        w.testo("Abbassamento max per comb. rara (camp." + w.F(j, "0") + ")\t[mm] " +
                w.F(r.FrecciaMax * RapportoRara(t, j), "0.00") + "\r\n");
        w.verifica(r.FrecciaMax * RapportoQP(t, j) > limite);
        w.testo("Abbassamento max per comb. quasi perm. (camp." + w.F(j, "0") + ")\t[mm] " +
                w.F(r.FrecciaMax * RapportoQP(t, j), "0.00") + w.segno + w.F(limite, "0.00") + "\r\n\r\n");
        w.fine_riga();
        w.acapo(1);
    });
}

void ScriviComputo(Scrittore& w) {
    w.passo(33, [&] {
        w.tabelle.TabellaArmature();
        w.acapo(2);
    });
    w.passo(34, [&] {
        w.dimensione(11);
        w.testo("4.  COMPUTO MATERIALI");
        w.acapo(2);
        w.tabelle.TabellaListaFerri();
        w.acapo(3);
        w.grassetto(false);
        w.box.SetSelUnderline(false);
        w.quantita(w.c.TestoAcciaio, "classe " + w.c.MaterialiProgetto.ClasseCls);
        w.acapo(3);
    });
}

}  // namespace

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazione& c) {
    Scrittore w(box, c, "02-CFR.S ");
    w.inizio();
    w.titolo_modulo(false);
    ScriviNormativa(w);
    w.schema_statico();
    ScriviLegamiMateriali(w);
    ScriviDatiGeometrici(w);
    ScriviAzioni(w);
    ScriviSollecitazioni(w);
    w.passo(26, [&] {
        w.dimensione(11);
        w.testo("3.  VERIFICA SEZIONI MAGGIORMENTE SOLLECITATE");
        w.acapo(3);
        w.grassetto(true);
        w.testo(" Verifica allo SLU\r\n");
    });
    const bool appoggio = std::fabs(c.Risultati->MomentoMaxAppoggi) > 0;
    ScriviFlessioneSLU(w, appoggio);
    ScriviTaglioSLU(w);
    ScriviVerificheSLE(w, appoggio);
    ScriviDeformabilita(w);
    ScriviComputo(w);
    return w.chiusura();
}

EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazione& c) {
    return c.Risultati->Parametri.MetodoCalcolo == 1 ? CreaFileRTF_SL(box, c) : CreaFileRTF_TA(box, c);
}

}  // namespace dunor
