// The calculation report of the inverted beam: the limit-state body, the allowable-stress body
// and what they share (title, static scheme, elastic data, internal forces, bill, quantities).
#include "modules/inverted_beam/report/trave_rov_relazione.h"

#include <cmath>
#include <exception>

#include "common/report/legami_materiali.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
template <class T>
T at(const std::vector<T>& v, int i) {
    return i >= 0 && u(i) < v.size() ? v[u(i)] : T{};
}
// The span of a position text "3,17".
int campata_di(const std::string& posizione) { return static_cast<int>(rt::val(posizione)); }

const std::string kDiam = "\xC3\xB8";

class ScrittoreRov : public relazione::ScrittoreRelazione {
public:
    ScrittoreRov(platform::RichTextBox& box, const ContestoRelazioneRov& c)
        : ScrittoreRelazione(box, c, "06-CFR "),
          c(c),
          r(*c.Risultati),
          v(*c.Verifiche),
          t(r.Trave),
          m(r.MaterialiProgetto),
          tabelle(box, c),
          Ut(UnitaTonRov(c)) {}

    const ContestoRelazioneRov& c;
    const RisultatiTraveRov& r;
    const VerificheTraveRov& v;
    const TraveRovCalcolo& t;
    const MaterialiCalcolo& m;
    TabelleTraveRov tabelle;
    const std::string Ut;  // "[t" or "[kN"

    double Fu() const { return tabelle.FattoreUniMis; }
    bool si() const { return cornice.SistemaUniMis == "SI"; }
    // Offsets of the value column by unit: t·m, t, F/cm² ("SI" ten further left).
    int Ttm() const { return si() ? -38 : -28; }
    int Tt() const { return si() ? -22 : -12; }
    int Ts() const { return si() ? -63 : -53; }
    std::string Utm() const { return Ut + "\xC2\xB7m] "; }
    std::string Utt() const { return Ut + "] "; }
    std::string Ucm2() const { return c.UMForza + "/cm\xC2\xB2] "; }
    static std::string W00(double stored, double printed) {
        return F(printed, stored == std::trunc(stored) ? "0" : "0.00");
    }
    double cm(double x) const { return t.InMetri ? 100 * x : x; }
    std::string nome3(int j) const { return rt::left(at(t.NomeAppoggio, j), 3); }

    // A value line: the tab stop, the label, a tab, the unit and the value, a break.
    void riga(int offset, const std::string& etichetta, const std::string& unita, const std::string& valore,
              int acapi = 1) {
        tab(500 + offset);
        testo(etichetta + "\t" + unita + valore);
        acapo(acapi);
    }
    // The heading of a block: bold, its own line; the lines under it in the running weight.
    void titoletto(const std::string& s, int acapi = 1) {
        grassetto(true);
        testo(s);
        acapo(acapi);
        grassetto(false);
    }
    // A label with a Greek letter and a subscript: prima, the letter, the subscript, dopo.
    void simbolica(const std::string& prima, const char* lettera, const char* pedice_, const std::string& dopo) {
        testo(prima);
        if (lettera) simbolo(lettera);
        pedice(pedice_);
        testo(dopo);
    }

    void titolo(bool ta) {
        tab(40);
        if (!ta) sinistra();
        dimensione(11);
        grassetto(true);
        std::string tit = rt::ucase(rt::trim(c.TitoloModulo.empty() ? std::string("Trave rovescia") : c.TitoloModulo));
        if (ta) tit += " (Metodo di calcolo e verifica: Tensioni Ammissibili)";
        testo(tit);
        acapo(2);
        sinistra();
        grassetto(false);
    }
    void schema() {
        titoletto("Schema statico:", 2);
        testo("Lo schema di calcolo adottato \xC3\xA8 quello di trave elastica su suolo elastico alla Winkler.");
        acapo(2);
    }
    void capitolo(const std::string& s, int acapi) {
        dimensione(11);
        titoletto(s, acapi);
    }
    void elastici(int dopo) {
        riga(Ts(), "Costante di sottofondo del terreno", c.UMForza + "/cm\xC2\xB3] ",
             D(r.Parametri.CostanteElastica));
        // The width the soil reacts on (widest flange and the lean concrete's two projections):
        // with the constant it gives the soil's stiffness, for the equilibrium by hand.
        riga(-17, "Larghezza di appoggio sul terreno", "[m] ", F(r.LarghezzaFondazione, "0.00"));
        riga(-31, "Lambda", "[1/m] ", F(r.Lambda, "0.00"));
        riga(-17, "Lunghezza caratteristica", "[m] ", F(r.LunghezzaCaratteristica, "0.00"), 1 + dopo);
    }
    void sollecitazioni() {
        capitolo("2.  SOLLECITAZIONI E DEFORMAZIONI DI TRAVE E TERRENO", 2);
        tabelle.TabellaSollecitazioni();
        for (const char* s : {"_Mom.bmp", "_Tag.bmp", "_Pres.bmp", "_Abb.bmp"}) figura(s);
    }
    // The bill of bars and the quantities of steel, concrete and lean concrete.
    void computo(const std::string& calcestruzzo) {
        capitolo("4.  COMPUTO MATERIALI ", 2);
        tabelle.ComputoMateriali();
        acapo(3);
        const double P = c.PesoTotaleFerri, V = VolumeCalcestruzzoRov(r);
        riga(-21, "Armatura (" + c.TestoAcciaio + ")", "[kg] ", F(P, "0"));
        riga(-24, calcestruzzo, "[m\xC2\xB3] ", F(V, "0.00"));
        riga(-24, "Magrone (sottofondazione)", "[m\xC2\xB3] ", F(VolumeMagroneRov(r), "0.00"), 2);
        const double gamma = m.PesoSpecCls;
        riga(-19, "Percentuale di armatura in peso", "[%] ", V > 0 && gamma > 0 ? F(100 * P / (V * gamma), "0.00") : "-");
        riga(-45, "Incidenza peso armatura sul volume cls", "[kg/m\xC2\xB3] ", V > 0 ? F(P / V, "0.00") : "-", 3);
    }

    // The largest settlement's span S and its label.
    int S() const { return campata_di(r.PosizioneCedimentoMax); }
    std::string L_sl() const {
        const int s = S();
        return s == 0 ? "(sb. sx)" : s == r.n + 1 ? "(sb. dx)" : "(cam. " + std::to_string(s) + ")";
    }
    std::string L_ta() const {
        const int s = S();
        return s == 0 ? "(sbalzo sin.)" : s == r.n + 1 ? "(sbalzo des.)" : "(campata " + std::to_string(s) + ")";
    }

protected:
    FontRelazione& font() override { return tabelle.Font; }
};

// One checked line: marked when it fails, the text after it in the running format again.
template <class Corpo>
void controllo(ScrittoreRov& w, bool fallisce, Corpo&& corpo) {
    w.verifica(fallisce);
    corpo();
    w.fine_riga();
}

// The limit-state blocks of one section: stresses of the rare and quasi-permanent combinations,
// the cracking of the quasi-permanent and of the frequent one.
struct Esercizio {
    std::string intestazione;  // "(sez. appoggio P)", "(ala)"
    double SigCRara, SigSRara, SigCQP, SigSQP;
    double MomFess, ApertQP, MomFess2, ApertFreq;
    double Ms;   // service moment [kg·m]
    int campata;  // where the ratios are taken
    int acapi_fine;
};

void esercizio(ScrittoreRov& w, const Esercizio& e) {
    const MaterialiCalcolo& m = w.m;
    w.titoletto(" Verifica SLE " + e.intestazione + " - Stato limite di limitazione delle tensioni");
    const auto tensione = [&](const std::string& prima, const char* pedice_, double valore, double limite, int acapi) {
        controllo(w, valore > limite, [&] {
            w.tab(500 + w.Ts());
            w.simbolica(prima, "s", pedice_, ")");
            w.testo("\t" + w.Ucm2() + w.F(valore, "0.0") + w.segno + rt::number_text(limite));
            w.acapo(acapi);
        });
    };
    tensione("Tensione nel cls (comb. rara) (", "c", e.SigCRara, m.SigCLimRara, 1);
    tensione("Tensione nel ferro (comb. rara) (", "s", e.SigSRara, m.SigSLim2, 1);
    tensione("Tensione nel cls (comb. quasi perm.) (", "c", e.SigCQP, m.SigCLimQP, 1);
    tensione("Tensione nel ferro (comb. quasi perm.) (", "s", e.SigSQP, m.SigSLim, 2);
    w.titoletto(" Verifica SLE " + e.intestazione + " - Fessurazione");
    const auto fessure = [&](const char* comb, double MomFess, double rapporto, double apertura, double limite) {
        const double Mq = e.Ms * rapporto;
        const bool integra = MomFess > Mq;
        w.tab(500 + w.Ttm());
        w.simbolica(std::string("Momento di fessurazione (comb. ") + comb + ") (M", nullptr, "f", ")");
        w.testo("\t" + w.Utm() + w.W00(MomFess, MomFess * w.Fu() / 1000) + (integra ? " > " : " < ") +
                w.F(e.Ms * w.Fu() / 1000 * rapporto, "0.0"));
        w.acapo(1);
        if (integra) {
            w.testo("Trave non fessurata.");
            w.acapo(1);
        } else if (apertura > 0) {
            controllo(w, apertura > limite, [&] {
                w.tab(500 - 28);
                w.simbolica(std::string("Ampiezza delle fessure (comb. ") + comb + ") (W", nullptr, "m", ")");
                w.testo("\t[mm] " + w.F(apertura, "0.00") + w.segno + w.F(limite, "0.0"));
                w.acapo(1);
            });
        }
    };
    fessure("q.perm.", e.MomFess, at(w.t.RapportoCaricoQP, e.campata), e.ApertQP, m.WLim2);
    fessure("freq.", e.MomFess2, at(w.t.RapportoCaricoFreq, e.campata), e.ApertFreq, m.WLim1);
    w.acapo(e.acapi_fine);
}

void asse_neutro(ScrittoreRov& w, double x, double d) {
    const double lim = w.m.RapportoAsseNeutroLim;
    const double xd = d != 0 ? x / d : 0;
    controllo(w, xd > lim, [&] {
        w.riga(-25, "Asse neutro (x/d = " + w.F(xd, "0.00") + w.segno + w.F(lim, "0.00") + ")", "[cm] ", w.F(x, "0.0"));
    });
}

void momento_resistente(ScrittoreRov& w, double Mu, bool fallisce) {
    controllo(w, fallisce, [&] {
        w.tab(500 + w.Ttm());
        w.simbolica("Momento resistente ultimo (M", nullptr, "Rd", ")");
        w.testo("\t" + w.Utm() + w.W00(Mu, Mu * w.Fu() / 1000));
        w.acapo(2);
    });
}

// The three shear resistances against VEd [kg]: the concrete alone fails only when the stirrups
// or the struts fail too.
// Without shear reinforcement (`armata` false) the member stands on VRd alone: VEd above VRd
// fails, and the VRsd line is written but is no check.
void resistenze_taglio(ScrittoreRov& w, double VEd, double VRd, double VRsd, double VRcd, bool armata = true) {
    const auto linea = [&](const char* nome, const char* pedice_, double V, bool fallisce, int acapi) {
        controllo(w, fallisce, [&] {
            w.tab(500 + w.Tt());
            w.simbolica(nome, nullptr, pedice_, ")");
            w.testo("\t" + w.Utt() + w.W00(V, V * w.Fu() / 1000));
            w.acapo(acapi);
        });
    };
    linea("Resistenza a taglio del cls non armato (V", "Rd", VRd,
          VEd > std::fabs(VRd) && (!armata || VEd > VRsd || VEd > VRcd), 1);
    linea("Resistenza con armatura a taglio (V", "Rsd", VRsd, armata && VEd > VRsd, 1);
    linea("Resistenza a taglio bielle di cls compresse (V", "Rcd", VRcd, VEd > VRcd, 2);
}

// "4ø12" as "(2+2ø12)": the count, halved, on each face; a count of two digits is halved whole.
std::string due_facce(const std::string& s) {
    std::size_t k = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    if (k == 0) return "(" + s + ")";
    const std::string h = rt::number_text(rt::val(s.substr(0, k)) / 2);
    return "(" + h + "+" + h + s.substr(k) + ")";
}

std::string senza_primo(const std::string& s) { return s.empty() ? s : s.substr(rt::left(s, 1).size()); }

void costitutivi(ScrittoreRov& w) {
    const MaterialiCalcolo& m = w.m;
    w.titoletto("Diagrammi costitutivi dei materiali:", 2);
    relazione::LegameCalcestruzzo(w, m);
    w.acapo(1);
    relazione::LegameAcciaio(w, m);
    w.acapo(2);
}

void dati_sl(ScrittoreRov& w) {
    const MaterialiCalcolo& m = w.m;
    const ParametriTraveRov& p = w.r.Parametri;
    w.capitolo("1.  DATI GEOMETRICI ED ELASTICI", 2);
    w.riga(10, "Coeff. di omogeneizzazione", "", w.D(p.CoeffOmog));
    w.riga(-25, "Copriferro", "[cm] ", w.D(p.Copriferro));
    w.elastici(1);
    w.riga(10, "Classe del calcestruzzo", "", m.ClasseCls);
    w.tab(500 + w.Ts());
    const auto resistenza = [&](const std::string& prima, const char* lettera, const char* pedice_,
                                const std::string& valore, int acapi, bool plain = false) {
        w.simbolica(prima, lettera, pedice_, ")\t" + (plain ? w.cornice.UMForza + "/cm\xC2\xB2] " : w.Ucm2()) + valore);
        w.acapo(acapi);
    };
    w.simbolica("Resistenza caratteristica cubica (R", nullptr, "ck",
                ")\t" + w.cornice.UMForza + "/cm\xC2\xB2] " + rt::number_text(m.Rck));
    w.acapo(1);
    resistenza("Resistenza caratteristica cilindrica (f", nullptr, "ck", w.W(m.Fck), 1);
    resistenza("Resistenza di calcolo del cls (f", nullptr, "cd", w.W(m.Fcd), 1);
    resistenza("Resistenza tangenziale di calcolo (", "t", "Rd", w.W2(m.TauRd), 1);
    resistenza("Resistenza a trazione per flessione (f", nullptr, "cfk", w.W(m.Fcfm), 2);
    w.riga(10, "Tipo di acciaio", "", m.TipoAcciaio);
    w.tab(500 + w.Ts());
    resistenza("Tensione caratteristica di snervamento (f", nullptr, "yk", w.W(m.Fyk), 1);
    resistenza("Resistenza di calcolo dell'acciaio (f", nullptr, "yd", w.W(m.Fyd), 2);
}

void verifiche_sl(ScrittoreRov& w) {
    const RisultatiTraveRov& r = w.r;
    const VerificheTraveRov& v = w.v;
    const TraveRovCalcolo& t = w.t;
    const int jP = r.AppoggioMomentoMax, N = r.CampataMomentoNegativo, S = w.S();
    const std::string P = w.nome3(jP), Ns = w.F(N, "0"), L = w.L_sl();
    const double F = w.Fu();
    w.capitolo("3.  VERIFICA SEZIONI MAGGIORMENTE SOLLECITATE", 3);
    w.titoletto(" Verifica allo S.L.U.");
    // A: the largest positive moment, at a column.
    if (r.MomentoMaxPositivo > 0) {
        w.riga(w.Ttm(), "Momento massimo positivo (appoggio " + P + ")", w.Utm(), w.F(r.MomentoMaxPositivo * F, "0.00"));
        w.riga(-32, "Armatura necessaria inferiore", "[cm\xC2\xB2] ",
               w.F(at(r.AreaInfAppoggio, jP), "0.0") + " (" + at(r.FerriInfAppoggio, jP) + ")");
        w.riga(-32, "Armatura superiore", "[cm\xC2\xB2] ",
               w.F(at(r.AreaSupAppoggio, jP), "0.0") + " (" + at(r.FerriSupAppoggio, jP) + ")");
        asse_neutro(w, v.AsseNeutroPositivo, at(r.AltezzaUtile, jP));
        momento_resistente(w, v.MuPositivo, 1000 * std::fabs(r.MomentoMaxPositivo) > std::fabs(v.MuPositivo));
    }
    // B: the largest negative moment, in a span.
    w.riga(w.Ttm(), "Momento massimo negativo (campata " + Ns + ")", w.Utm(),
           w.F(r.MomentoMaxNegativo * F, " 0.00;-0.00"));
    w.riga(-32, "Armatura necessaria superiore", "[cm\xC2\xB2] ",
           w.F(at(r.AreaSupCampata, N), "0.0") + " (" + at(r.FerriSupCampata, N) + ")");
    w.riga(-32, "Armatura inferiore", "[cm\xC2\xB2] ",
           w.F(at(r.AreaInfCampata, N), "0.0") + " (" + at(r.FerriInfCampata, N) + ")");
    asse_neutro(w, v.AsseNeutroNegativo, at(r.AltezzaUtile, N));
    momento_resistente(w, v.MuNegativo, 1000 * std::fabs(r.MomentoMaxNegativo) > std::fabs(v.MuNegativo));
    // C: shear, with the stirrups and side bars of the end of span C nearer the largest shear.
    const int C = r.CampataPassoStaffe;
    const bool sinistra = r.AppoggioTaglioMax == C;
    const double VEd = std::fabs(r.TaglioMax) * 1000;
    w.riga(w.Tt(), "Taglio massimo (appoggio " + w.nome3(r.AppoggioTaglioMax) + ")", w.Ut + "]",
           w.F(std::fabs(r.TaglioMax) * F, " 0.00;-0.00"));
    // The stirrups are those the shear check counted, so that legs, bar and spacing are of one
    // state: the design's, or the re-check's block at the column face.
    w.riga(-49, "Armatura staffe a " + std::to_string(v.BracciTaglio) + " bracci", "[cm\xC2\xB2/m] ",
           w.F(at(sinistra ? r.AreaStaffeSin : r.AreaStaffeDes, C), "0.00") + " (" + kDiam +
               std::to_string(v.FiStaffeTaglio) + "/" + w.F(v.PassoTaglio, "0") + " cm)");
    if (r.AreaPareteMax > 0)
        w.riga(-32, "Armatura ferri di parete", "[cm\xC2\xB2] ",
               w.F(r.AreaPareteMax, "0.0") + " " + due_facce(at(sinistra ? r.ArmPareteSx : r.ArmPareteDx, C)));
    resistenze_taglio(w, VEd, v.VRdTaglio, v.VRsdTaglio, v.VRcdTaglio);
    // D and E: service states at the column and in the span.
    if (r.MomentoMaxAppoggi != 0)
        esercizio(w, {"(sez. appoggio " + P + ")", v.SigCRaraPositivo, v.SigSRaraPositivo, v.SigCQPPositivo,
                      v.SigSQPPositivo, v.MomFessPositivo, v.ApertQPPositivo, v.MomFessPositivo2, v.ApertFreqPositivo,
                      std::fabs(r.MomentoMaxAppoggi), r.CampataMomentoPositivo, 1});
    esercizio(w, {"(sez. campata " + Ns + ")", v.SigCRaraNegativo, v.SigSRaraNegativo, v.SigCQPNegativo,
                  v.SigSQPNegativo, v.MomFessNegativo, v.ApertQPNegativo, v.MomFessNegativo2, v.ApertFreqNegativo,
                  1000 * std::fabs(r.MomentoMaxNegativo), N, 1});
    // F: settlements of the service combinations.
    w.titoletto(" Verifica SLE - Deformabilit\xC3\xA0");
    w.riga(-28, "Abbassamento max per comb. rara " + L, "[mm] ",
           w.F(1000 * r.CedimentoMax * at(t.RapportoCaricoRaro, S), "0.0"));
    w.riga(-28, "Abbassamento max per comb. q. perm. " + L, "[mm] ",
           w.F(1000 * r.CedimentoMax * at(t.RapportoCaricoQP, S), "0.0"), 2);
    // G and H: the footing flange.
    w.titoletto("Verifica SLU (ala) ");
    w.riga(w.Ttm(), "Momento", w.Utm(), w.F(r.MomentoAla * F / 1000, "0.00"));
    w.riga(w.Tt(), "Taglio", w.Utt(), w.F(r.TaglioAla * F / 1000, "0.00"));
    w.riga(-32, "Armatura a flessione", "[cm\xC2\xB2] ", w.F(v.AreaFerriAla, "0.0"));
    w.riga(-32, "Armatura a taglio", "[cm\xC2\xB2] ", w.F(v.AreaLongAla, "0.0"));
    asse_neutro(w, v.AsseNeutroAla, w.cm(at(t.AltezzaAla, S)) - r.Parametri.Copriferro);
    momento_resistente(w, v.MuAla, std::fabs(r.MomentoAla) > std::fabs(v.MuAla));
    resistenze_taglio(w, std::fabs(r.TaglioAla), v.VRdAla, v.VRsdAla, v.VRcdAla, false);
    esercizio(w, {"(ala)", v.SigCRaraAla, v.SigSRaraAla, v.SigCQPAla, v.SigSQPAla, v.MomFessAla, v.ApertQPAla,
                  v.MomFessAla2, v.ApertFreqAla, std::fabs(r.MomentoAla), S, 2});
    // I: the soil.
    w.titoletto("Verifica del terreno");
    controllo(w, r.PressioneMax > r.Parametri.CaricoLimite, [&] {
        w.tab(500 + w.Ts());
        w.simbolica("Tensione massima nel terreno " + L + " (", "s", "t max", ")");
        w.testo("\t" + w.Ucm2() + w.F(r.PressioneMax, "0.00") + w.segno + w.D(r.Parametri.CaricoLimite));
        w.acapo(3);
    });
}

void verifiche_ta(ScrittoreRov& w) {
    const RisultatiTraveRov& r = w.r;
    const VerificheTraveRov& v = w.v;
    const ParametriTraveRov& p = r.Parametri;
    const int jP = r.AppoggioMomentoMax, N = r.CampataMomentoNegativo;
    const std::string P = w.nome3(jP), Ns = w.F(N, "0"), T = w.nome3(r.AppoggioTaglioMax), L = w.L_ta();
    const double F = w.Fu();
    w.capitolo("3.  MASSIME SOLLECITAZIONI E ARMATURE", 3);
    // K: the largest actions and bars.
    w.riga(w.Ttm(), "Momento massimo positivo (appoggio " + P + ")", w.Utm(), w.F(r.MomentoMaxPositivo * F, "0.0"));
    w.riga(w.Ttm(), "Momento massimo negativo (campata " + Ns + ")", w.Utm(),
           w.F(r.MomentoMaxNegativo * F, " 0.0;-0.0"));
    w.riga(w.Tt(), "Taglio massimo (appoggio " + T + ")", w.Utt(), w.F(std::fabs(r.TaglioMax) * F, " 0.0;-0.0"));
    w.riga(-25, "Abbassamento massimo " + L, "[cm] ", w.F(100 * r.CedimentoMax, "0.00"));
    w.riga(-32, "Armatura massima inferiore (appoggio " + P + ")", "[cm\xC2\xB2] ", w.F(r.AreaAppoggioMax, "0.0"));
    w.riga(-32, "Armatura massima superiore (campata " + Ns + ")", "[cm\xC2\xB2] ", w.F(r.AreaCampataMax, "0.0"));
    if (r.AreaPareteMax > 0)
        w.riga(-32, "Armatura massima ferri di parete (appoggio " + w.nome3(r.AppoggioPareteMax) + ")", "[cm\xC2\xB2] ",
               w.F(r.AreaPareteMax, "0.0"));
    w.riga(10, "Diametro e passo minimo staffe (campata " + w.F(r.CampataPassoStaffe, "0") + ")", "",
           kDiam + senza_primo(r.TestoFiStaffe) + "/" + w.F(r.PassoStaffe, "0") + " cm", 2);
    // L to O: stresses against their allowable values, printed alone.
    const auto tensione = [&](const std::string& etichetta, double valore, const char* formato, double amm,
                              int acapi) {
        controllo(w, valore > amm, [&] { w.riga(w.Ts(), etichetta, w.Ucm2(), w.F(valore, formato), acapi); });
    };
    w.titoletto("Verifica sezione d'appoggio");
    tensione("Tensione massima nel cls (appoggio " + P + ")", v.SigmaCPositivo, "0.0", p.SigmaCAmm, 1);
    tensione("Tensione massima nel ferro (appoggio " + P + ")", v.SigmaFPositivo, "0.0", p.SigmaFeAmm, 1);
    tensione("Tensione massima tangenziale (appoggio " + T + ")", v.TauTaglio, "0.00", p.TauC1, 2);
    const int sM = campata_di(r.PosizioneMomentoMax);
    const std::string Q = w.F(at(r.MomentoMaxCampata, sM) != 0 ? sM : N, "0");
    w.titoletto("Verifica sezione in campata");
    tensione("Tensione massima nel cls (campata " + Q + ")", v.SigmaCNegativo, "0.0", p.SigmaCAmm, 1);
    tensione("Tensione massima nel ferro (campata " + Q + ")", v.SigmaFNegativo, "0.0", p.SigmaFeAmm, 2);
    w.titoletto("Verifica dell'ala");
    tensione("Tensione massima nel cls " + L, v.SigmaCAla, "0.00", p.SigmaCAmm, 1);
    tensione("Tensione massima nel ferro " + L, v.SigmaFAla, "0.0", p.SigmaFeAmm, 1);
    tensione("Tensione massima tangenziale " + L, v.TauAla, "0.00", p.TauC1, 2);
    w.titoletto("Verifica del terreno");
    tensione("Tensione massima nel terreno " + L, r.PressioneMax, "0.00", p.CaricoLimite, 3);
    w.titoletto("   ARMATURA NECESSARIA", 2);
    for (int i = 1; i <= r.n + 1; ++i) {
        w.riga(-32, "Appoggio " + w.nome3(i) + " armatura inferiore:", "[cm\xC2\xB2] ",
               w.F(at(r.AreaRichAppoggio, i), "0.0"));
        if (i <= r.n)
            w.riga(-32, "Campata " + std::to_string(i) + " armatura superiore:", "[cm\xC2\xB2] ",
                   w.F(at(r.AreaRichSup, i), "0.0"));
    }
}

void dati_ta(ScrittoreRov& w) {
    const ParametriTraveRov& p = w.r.Parametri;
    const MaterialiCalcolo& m = w.m;
    w.capitolo("1.  DATI GEOMETRICI ED ELASTICI", 2);
    w.riga(10, "Coeff. di omogeneizzazione", "", w.D(p.CoeffOmog));
    w.riga(10, "Classe del calcestruzzo", "", m.ClasseCls);
    w.riga(w.Ts(), "Resistenza caratteristica cubica", w.Ucm2(), w.D(m.Rck));
    w.riga(w.Ts(), "Tensione ammissibile del cls", w.Ucm2(), w.D(p.SigmaCAmm));
    w.riga(w.Ts(), "Tensione ammissibile dell'acciaio", w.Ucm2(), w.D(p.SigmaFeAmm));
    w.riga(w.Ts(), "Tensione limite del terreno", w.Ucm2(), w.D(p.CaricoLimite));
    w.riga(w.Ts(), "Tensione tang. minima da taglio", w.Ucm2(), w.D(p.TauC0));
    w.riga(w.Ts(), "Tensione tang. massima da taglio", w.Ucm2(), w.D(p.TauC1));
    w.riga(w.Ts(), "Tensione tang. da taglio e torsione", w.Ucm2(), w.D(p.TauTorsione));
    w.riga(-25, "Copriferro", "[cm] ", w.D(p.Copriferro));
    w.elastici(2);
    w.titoletto("   SEZIONI E PESO PROPRIO");
    w.tabelle.TabellaGeometria_TA();
    w.acapo(2);
    w.titoletto("   SCARICO PILASTRI");
    w.tabelle.TabellaScaricoPilastri(1);
    w.acapo(2);
}

// A failure while writing: the report stays as far as it got, unsaved, and the user is told.
EsitoRelazione interrotta(ScrittoreRov& w, const std::string& motivo) {
    EsitoRelazione e;
    e.Fallimenti = w.fallimenti;
    e.ImmaginiMancanti = w.mancanti;
    e.Font = w.tabelle.Font;
    e.File = w.cornice.PercorsoLavori + "\\Doc\\" + NomeFileRelazione(w.cornice.NomeFile, w.cornice.NomeFileBase);
    e.Messaggi.push_back("La relazione di calcolo non \xC3\xA8 stata completata n\xC3\xA9 salvata:\r\n" + motivo);
    return e;
}

template <class Corpo>
EsitoRelazione scrivi(platform::RichTextBox& box, const ContestoRelazioneRov& c, Corpo&& corpo) {
    ScrittoreRov w(box, c);
    try {
        if (!c.Risultati || !c.Verifiche || !c.Armature) throw rt::Error(rt::kInvalidCall, "report without results");
        w.tabelle.NumTabella = 0;
        w.inizio();
        corpo(w);
    } catch (const rt::Error& e) {
        return interrotta(w, "Errore " + std::to_string(e.number()) + ": " + std::string(e.description()));
    } catch (const std::exception&) {
        return interrotta(w, "errore nella scrittura delle tabelle");
    }
    return w.chiusura();
}

}  // namespace

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneRov& c) {
    return scrivi(box, c, [&](ScrittoreRov& w) {
        w.titolo(false);
        w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
                (w.m.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)"));
        w.acapo(1);
        w.testo("col metodo semiprobabilistico agli Stati Limite.");
        w.acapo(2);
        w.schema();
        costitutivi(w);
        w.figura("_SezL.bmp");
        w.acapo(3);
        dati_sl(w);
        w.tabelle.TabellaGeometria_SL();
        w.acapo(2);
        w.tabelle.TabellaScaricoPilastri(1);
        w.acapo(1);
        w.tabelle.TabellaScaricoPilastri(2);
        w.acapo(2);
        w.sollecitazioni();
        w.acapo(2);
        verifiche_sl(w);
        w.tabelle.ProspettoArmature();
        w.acapo(1);
        w.computo("Calcestruzzo (classe " + w.m.ClasseCls + ")");
    });
}

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneRov& c) {
    return scrivi(box, c, [&](ScrittoreRov& w) {
        w.titolo(true);
        w.schema();
        w.figura("_SezL.bmp");
        w.acapo(3);
        dati_ta(w);
        w.sollecitazioni();
        w.acapo(3);
        verifiche_ta(w);
        w.tabelle.ProspettoArmature();
        w.acapo(4);
        w.computo("Calcestruzzo (Rck=" + rt::number_text(w.m.Rck) + ")");
    });
}

EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazioneRov& c) {
    return c.Risultati && c.Risultati->Parametri.MetodoCalcolo == 1 ? CreaFileRTF_SL(box, c) : CreaFileRTF_TA(box, c);
}

}  // namespace dunor
