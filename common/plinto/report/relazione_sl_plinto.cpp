// The limit-state report of the footing.
#include "common/plinto/report/relazione_sl_plinto.h"

#include <cmath>

#include "common/report/legami_materiali.h"
#include "common/plinto/report/relazione_ta_plinto.h"
#include "common/plinto/report/scrittore_plinto.h"

namespace dunor {

using relazione_plinto::kCm2;
using relazione_plinto::kM3;
using relazione_plinto::ScrittorePlinto;

namespace {

std::string W(double v) { return relazione::ScrittoreRelazione::W(v); }
std::string F(double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); }
// The number's shortest text.
std::string piano(double v) { return F(v, "0.####"); }
// "0" when the stored value is whole, else `altro` on the printed one.
std::string intero_o(double memorizzato, double stampato, const char* altro = "0.0") {
    return F(stampato, memorizzato == std::trunc(memorizzato) ? "0" : altro);
}

void costitutivi(ScrittorePlinto& w) {
    const MaterialiCalcolo& m = w.m;
    w.grassetto(true);
    w.testo("Diagrammi costitutivi dei materiali:");
    w.acapo(2);
    relazione::LegameCalcestruzzo(w, m);
    w.acapo(1);
    relazione::LegameAcciaio(w, m);
    w.acapo(2);
    w.grassetto(false);
}

// A value line whose label carries a subscript: prima, the subscript, dopo.
void riga_pedice(ScrittorePlinto& w, int tabpos, const std::string& prima, const std::string& ped,
                 const std::string& dopo, const std::string& unita, const std::string& valore, int acapi = 1) {
    w.tab(tabpos);
    w.testo(prima);
    w.pedice(ped);
    w.testo(dopo + "\t" + unita + valore);
    w.acapo(acapi);
    w.fine_riga();
}

void dati(ScrittorePlinto& w) {
    const DatiPlinto& d = w.d;
    const MaterialiCalcolo& m = w.m;
    w.dimensione(11);
    w.grassetto(false);
    w.testo("1.  DATI GEOMETRICI ED ELASTICI");
    w.acapo(3);
    const auto cm = [&](const char* l, double x) { w.riga(475, l, "[cm] ", w.Digitato(x)); };
    cm("Dimensione plinto in dir.X", d.LarghezzaPlinto);
    cm("Dimensione plinto in dir.Y", d.ProfonditaPlinto);
    cm("Altezza plinto", d.AltezzaPlinto);
    cm("Altezza risega", d.AltezzaRisega);
    cm("Dimensione pilastro in dir.X", d.LarghezzaPilastro);
    cm("Dimensione pilastro in dir.Y", d.ProfonditaPilastro);
    if (d.EccentricitaX > 0) cm("Eccentricit\xC3\xA0 pilastro in direzione X", d.EccentricitaX);
    if (d.EccentricitaY > 0) cm("Eccentricit\xC3\xA0 pilastro in direzione Y", d.EccentricitaY);
    if (d.CordoloReggiCassero > 0) cm("Cordolo reggicassero", d.CordoloReggiCassero);
    cm("Spessore magrone", d.AltezzaMagrone);
    cm("Sporgenza magrone", d.SporgenzaMagrone);
    w.riga(475, "Copriferro", "[cm] ", w.Digitato(d.Copriferro));
    w.riga(510, "Classe del calcestruzzo", "", m.ClasseCls);
    const std::string us = w.UF() + kCm2;
    riga_pedice(w, w.Tsig(), "Resistenza caratteristica cubica (R", "ck", ")", w.UF() + "/cm\xC2\xB2]",
                (m.Rck < 0 ? "" : " ") + piano(m.Rck));
    riga_pedice(w, w.Tsig(), "Resistenza caratteristica cilindrica (f", "ck", ")", us, W(m.Fck));
    riga_pedice(w, w.Tsig(), "Resistenza di calcolo del cls (f", "cd", ")", us, W(m.Fcd));
    w.simbolica(w.Tsig(), "Resistenza tangenziale di calcolo (", "t", "Rd", us,
                F(m.TauRd, m.TauRd == std::trunc(m.TauRd) ? "0" : "0.0#"));
    riga_pedice(w, w.Tsig(), "Resistenza a trazione per flessione (f", "cfk", ")", us, W(m.Fcfm), 2);
    w.tab(510);
    w.testo("Tipo di acciaio" + std::string(33, ' ') + m.TipoAcciaio);
    w.acapo(1);
    riga_pedice(w, w.Tsig(), "Tensione caratteristica di snervamento (f", "yk", ")", us, W(m.Fyk));
    riga_pedice(w, w.Tsig(), "Resistenza di calcolo dell'acciaio (f", "yd", ")", us, W(m.Fyd));
    w.riga(510, "Coeff. di omogeneizzazione", "", w.Digitato(d.CoeffOmog));
    w.riga(481, "Riduzione tensioni", "[%] ", w.Digitato(d.RiduzioneTensioni));
    w.acapo(1);
    if (w.c.CheckSigTer) {
        w.riga(w.Tsig(), "Carico di esercizio del terreno", us, w.Digitato(d.CaricoLimite));
    } else {
        w.riga(475, "Profondita di posa", "[cm] ", w.Digitato(d.ProfonditaPosa));
        if (w.c.CheckFalda) w.riga(475, "Profondit\xC3\xA0 della falda", "[cm] ", w.Digitato(d.ProfonditaFalda));
        const std::string up = w.UF() + kM3;
        if (w.c.PesoTerrenoAttivo)
            w.riga(w.Tpeso(), "Peso dell'unit\xC3\xA0 di volume del terreno", up, w.Digitato(d.PesoTerreno));
        if (w.c.PesoSaturoAttivo)
            w.riga(w.Tpeso(), "Peso dell'unit\xC3\xA0 di volume saturo", up, w.Digitato(d.PesoTerrenoSaturo));
        w.riga(487, "Angolo di attrito interno del terreno", "[\xC2\xB0] ", w.Digitato(d.FiTerreno));
        w.riga(w.Tsig(), "Coesione", us, w.Digitato(d.CoesioneTerreno));
        if (w.c.ModuloEoAttivo) w.riga(w.Tsig(), "Modulo non drenato", us, w.Digitato(d.ModuloEo));
    }
    w.acapo(3);
}

// One load of the two lists: its label, kind (1 G1, 2 G2, 3 Q), the typed (characteristic) value
// and the design value of the run, and whether its lines are written whatever its value.
struct CaricoSL {
    std::string etichetta;  // up to "("
    int tipo;
    double k, d;
    bool momento;
    bool sempre_k, sempre_d;
};

void azioni(ScrittorePlinto& w) {
    const DatiPlinto& d = w.d;
    const PlintoCalcolo& k = w.k;
    w.dimensione(11);
    w.testo("2.  AZIONI");
    w.acapo(2);
    w.grassetto(true);
    // The characteristic values are the typed ones and the design values the run's: a load made
    // 0 by a favourable factor keeps its characteristic line and shows 0 among the design values.
    const CaricoSL carichi[] = {
        {"Forza verticale strutturale (", 1, d.ForzaVertG1, k.FvD.G1, false, true, true},
        {"Forza verticale non strutturale (", 2, d.ForzaVertG2, k.FvD.G2, false, false, true},
        {"Forza verticale variabile (", 3, d.ForzaVertQ, k.FvD.Q, false, false, false},
        {"Peso proprio del plinto (", 1, k.PesoPlinto, k.PesoPlintoD, false, true, true},
        {"Peso del terreno sovrastante (", 2, k.PesoTerreno, k.PesoTerrenoD, false, true, true},
        {"Forza orizzontale strutturale in dir. X (", 1, d.ForzaOrizXG1, k.FxD.G1, false, false, false},
        {"Forza orizzontale non strutt. in dir. X (", 2, d.ForzaOrizXG2, k.FxD.G2, false, false, false},
        {"Forza orizzontale variabile in dir. X (", 3, d.ForzaOrizXQ, k.FxD.Q, false, false, false},
        {"Forza orizzontale strutturale in dir. Y (", 1, d.ForzaOrizYG1, k.FyD.G1, false, false, false},
        {"Forza orizzontale non strutt. in dir. Y (", 2, d.ForzaOrizYG2, k.FyD.G2, false, false, false},
        {"Forza orizzontale variabile in dir. Y (", 3, d.ForzaOrizYQ, k.FyD.Q, false, false, false},
        {"Momento fisso strutturale in dir. X (", 1, d.MomentoXG1, k.MxD.G1, true, false, false},
        {"Momento fisso non strutt. in dir. X (", 2, d.MomentoXG2, k.MxD.G2, true, false, false},
        {"Momento variabile in dir. X (", 3, d.MomentoXQ, k.MxD.Q, true, false, false},
        {"Momento fisso strutturale in dir. Y (", 1, d.MomentoYG1, k.MyD.G1, true, false, false},
        {"Momento fisso non strutt. in dir. Y (", 2, d.MomentoYG2, k.MyD.G2, true, false, false},
        {"Momento variabile in dir. Y (", 3, d.MomentoYQ, k.MyD.Q, true, false, false},
    };
    const std::string ut = w.Ut() + "] ", um = w.Ut() + "\xC2\xB7m] ";
    const char* simbolo[] = {"", "G", "G", "Q"};
    const char* ped[] = {"", "1", "2", "k1"};
    const char* gamma[] = {"", "G1", "G2", "Q1"};
    w.testo(" Valori caratteristici");
    w.acapo(2);
    for (const CaricoSL& c : carichi) {
        if (!c.sempre_k && c.k == 0) continue;
        w.tab(c.momento ? w.Tmom() : w.Tforza());
        w.testo(c.etichetta + simbolo[c.tipo]);
        w.pedice(ped[c.tipo]);
        // A typed load as typed (in the report's unit), the weights the run computed rounded.
        const bool peso = &c == &carichi[3] || &c == &carichi[4];
        w.testo(")\t" + (c.momento ? um : ut) + (peso ? W(w.T(c.k)) : w.Digitato(w.T(c.k))));
        w.acapo(1);
    }
    w.acapo(1);
    w.testo(" Valori di calcolo per SLU");
    w.acapo(2);
    for (const CaricoSL& c : carichi) {
        if (!c.sempre_d && c.k == 0 && c.d == 0) continue;
        w.tab(c.momento ? w.Tmom() : w.Tforza());
        std::string et = c.etichetta;
        if (et == "Momento fisso strutturale in dir. X (") et = "Momento fisso strutturale in dire. X (";
        if (et == "Momento variabile in dir. X (") et = "Momento variabile in direzione X (";
        if (et == "Momento variabile in dir. Y (") et = "Momento variabile in direzione Y (";
        w.testo(et);
        w.simbolo("g");
        w.pedice(gamma[c.tipo]);
        w.testo(std::string("\xC2\xB7") + simbolo[c.tipo]);
        w.pedice(ped[c.tipo]);
        w.testo(")\t" + (c.momento ? um : ut) + W(w.T(c.d)));
        w.acapo(1);
    }
    w.acapo(3);
}

void verdetto(ScrittorePlinto& w, bool fallisce, const char* a, const std::string& pa, const char* b,
              const std::string& pb) {
    w.verifica(fallisce);
    w.tab(512);
    w.testo(a);
    w.pedice(pa);
    w.testo(std::string(" <") + " " + b);
    w.pedice(pb);
    w.testo(std::string("\t") + (fallisce ? "NON VERIFICATO" : "VERIFICATO"));
    w.acapo(2);
    w.fine_riga();
}

struct DirezioneSL {
    const char* x;      // "x" or "y"
    const char* nome;   // "X" or "Y"
    std::string momento_etichetta;
    double MEd, MRd, xn, VEd, VRd1, VRd2, VRd3;
    const SommeDirezionePlinto& f;
};

void flessione_taglio(ScrittorePlinto& w, const DirezioneSL& x) {
    const std::string um = w.Ut() + "\xC2\xB7m] ";
    const std::string sx = x.x;
    const double MEd = w.T(x.MEd / 100), MRd = w.T(x.MRd);
    if (x.MEd != 0) {
        riga_pedice(w, w.Tmom(), x.momento_etichetta + "(M", "Ed," + sx, ")", um, F(MEd, "0.0"));
        w.verifica(std::abs(x.MRd) < std::abs(x.MEd) / 100);
        riga_pedice(w, w.Tmom(), "Momento resistente ultimo (M", "Rd," + sx, ")", um, intero_o(x.MRd, MRd));
        w.riga(468, std::string("Armatura a flessione in direzione ") + x.nome, "[cm\xC2\xB2] ",
               F(x.f.AreaFerri, "0.0") + " (" + x.f.ArmFlessione + ")");
        const double dd = w.d.AltezzaPlinto - w.d.Copriferro, xd = dd > 0 ? x.xn / dd : 0;
        const double lim = w.m.RapportoAsseNeutroLim;
        w.verifica(xd > lim);
        w.riga(475, "Asse neutro (x/d = " + F(xd, "0.00") + w.segno + F(lim, "0.00") + ")", "[cm] ", F(x.xn, "0.0"));
        w.fine_riga();
    }
    verdetto(w, MEd > MRd, "M", "Ed," + sx, "M", "Rd," + sx);

    const double VEd = x.VEd;
    const std::string ut = w.Ut() + "] ";
    riga_pedice(w, w.Tforza(), std::string("Taglio massimo in direzione ") + x.nome + " (V", "Ed," + sx, ")", w.Ut() + "]",
                F(w.T(VEd), " 0.0;-0.0"));
    if (x.f.AreaStaffeFornita > 0)
        w.riga(468, std::string("Armatura a taglio in direzione ") + x.nome + " (staffe)", "[cm\xC2\xB2] ",
               F(x.f.AreaStaffeFornita, "0.0") + " (" + x.f.ArmStaffe + ")");
    if (x.f.AreaPiegati > 0) {
        std::string t = x.f.TestoPiegati;
        if (!x.f.TestoPiegatiMed.empty()) t = t.empty() ? x.f.TestoPiegatiMed : SommaFerri(t, x.f.TestoPiegatiMed);
        w.riga(468, std::string("Armatura a taglio in direzione ") + x.nome + " (piegati)", "[cm\xC2\xB2] ",
               F(x.f.AreaPiegati, "0.0") + " (" + t + ")");
    }
    const bool fallisce = TaglioNonVerificato(VEd, x.VRd1, x.VRd2, x.VRd3);
    w.verifica(fallisce);
    riga_pedice(w, w.Tforza(), "Resistenza a taglio del cls non armato (V", "Rd," + sx, ")", ut, intero_o(x.VRd1, w.T(x.VRd1)));
    w.verifica(VEd > x.VRd2);
    riga_pedice(w, w.Tforza(), "Resistenza a taglio bielle di cls compresse (V", "Rsd," + sx, ")", ut,
                intero_o(x.VRd2, w.T(x.VRd2)));
    w.verifica(VEd > x.VRd3);
    riga_pedice(w, w.Tforza(), "Resistenza con armatura a taglio (V", "Rcd," + sx, ")", ut, intero_o(x.VRd3, w.T(x.VRd3)));
    // The verdict of line 4's rule: with shear reinforcement VEd must stay within VRd3 and VRd2.
    verdetto(w, fallisce, "V", "Ed," + sx, "V", "Rd," + sx);
}

void punzonamento(ScrittorePlinto& w) {
    const VerifichePlinto& v = w.v;
    const double VEd = w.p.ForzaPunzonamento;
    const std::string ut = w.Ut() + "] ";
    w.grassetto(true);
    w.testo(" Verifica a punzonamento");
    w.acapo(1);
    riga_pedice(w, w.Tforza(), "Taglio sollecitante (V", "Ed", ")", w.Ut() + "]", F(w.T(VEd), " 0.0;-0.0"));
    if (w.s.X.AreaPiegati > 0)
        w.riga(468, "Armatura a punzonamento in dir. X (piegati)", "[cm\xC2\xB2] ", F(w.s.X.AreaPiegati, "0.0"));
    if (w.s.Y.AreaPiegati > 0)
        w.riga(468, "Armatura a punzonamento in dir. Y (piegati)", "[cm\xC2\xB2] ", F(w.s.Y.AreaPiegati, "0.0"));
    const bool fallisce = TaglioNonVerificato(VEd, v.VRd1Punzonamento, v.VRd2Punzonamento, v.VRd3Punzonamento);
    w.verifica(fallisce);
    riga_pedice(w, w.Tforza(), "Resistenza a taglio del cls non armato (V", "Rd", ")", ut,
                intero_o(v.VRd1Punzonamento, w.T(v.VRd1Punzonamento)));
    w.verifica(VEd > v.VRd2Punzonamento);
    riga_pedice(w, w.Tforza(), "Resistenza a taglio bielle di cls compresse (V", "Rsd", ")", ut,
                intero_o(v.VRd2Punzonamento, w.T(v.VRd2Punzonamento)));
    w.verifica(VEd > v.VRd3Punzonamento);
    riga_pedice(w, w.Tforza(), "Resistenza con armatura a taglio (V", "Rcd", ")", ut,
                intero_o(v.VRd3Punzonamento, w.T(v.VRd3Punzonamento)));
    verdetto(w, fallisce, "V", "Ed", "V", "Rd");
}

struct ServizioSL {
    const char* nome;
    double M;  // [kgcm]
    double SigCRara, SigSRara, SigCQP, SigSQP, MomFessQP, AperturaQP, MomFessFreq, AperturaFreq;
};

void tensione(ScrittorePlinto& w, const std::string& etichetta, const char* lettera, const char* ped, double s,
              double lim) {
    const bool fallisce = s > lim;
    w.verifica(fallisce);
    w.tab(w.Tsig());
    w.testo(etichetta);
    w.simbolo(lettera);
    w.pedice(ped);
    w.testo(")\t" + w.UF() + kCm2 + F(s, "0.0") + w.segno + piano(lim) + "\t" + (fallisce ? "NON VER." : "VER."));
    w.acapo(1);
    w.fine_riga();
}

void servizio(ScrittorePlinto& w, const ServizioSL& x) {
    const MaterialiCalcolo& m = w.m;
    const CombinazioniPlinto& k = w.r.Combinazioni;
    const std::string um = w.Ut() + "\xC2\xB7m] ";
    const double M = w.T(x.M / 100);
    w.grassetto(true);
    w.testo(std::string(" Verifica SLE in dir. ") + x.nome + " - Stato limite di limitazione delle tensioni");
    w.acapo(1);
    w.riga(w.Tmom(), "Momento massimo (per comb. rara)", um, F(k.CoeffRara * M, "0.0"));
    tensione(w, "Tensione nel cls per (comb. rara) (", "s", "c", x.SigCRara, m.SigCLimRara);
    tensione(w, "Tensione nel ferro (per comb. rara) (", "s", "s", x.SigSRara, m.SigSLim2);
    w.riga(w.Tmom(), "Momento massimo (per comb. quasi perm.)", um, F(k.CoeffQP * M, "0.0"));
    tensione(w, "Tensione nel cls (comb. quasi perm.) (", "s", "c", x.SigCQP, m.SigCLimQP);
    tensione(w, "Tensione nel ferro (comb. quasi perm.) (", "s", "s", x.SigSQP, m.SigSLim);
    w.acapo(1);

    w.grassetto(true);
    w.testo(std::string(" Verifica SLE in dir. ") + x.nome + " - Fessurazione");
    w.acapo(1);
    struct Comb {
        const char* testo;
        double coeff, Mf, ap, lim;
    };
    const Comb comb[] = {{"(comb. q.perm.)", k.CoeffQP, x.MomFessQP, x.AperturaQP, m.WLim2},
                         {"(comb. freq.)", k.CoeffFrequente, x.MomFessFreq, x.AperturaFreq, m.WLim1}};
    for (const Comb& c : comb) {
        const double Mc = c.coeff * std::abs(x.M) / 100;  // [kgm]
        const bool intera = c.Mf > Mc;
        // The cracking moment against the combination's is no check: no verdict, the words under
        // it say whether the section is cracked, and only the crack width below is checked.
        riga_pedice(w, w.Tmom(), std::string("Momento di fessurazione ") + c.testo + " (M", "f", ")", um,
                    intero_o(c.Mf, w.T(c.Mf)) + (intera ? " > " : " < ") + F(c.coeff * std::abs(M), "0.0"));
        w.testo(intera ? "Sezione non fessurata." : "Sezione fessurata.");
        w.acapo(1);
        if (intera) continue;
        if (c.ap > 0) {
            w.verifica(c.ap > c.lim);
            riga_pedice(w, 472, std::string("Ampiezza delle fessure ") + c.testo + " (W", "m", ")", "[mm] ",
                        F(c.ap, "0.00") + w.segno + F(c.lim, "0.0"));
        }
    }
    w.acapo(1);
}

// The soil: the effective base B' × L', the design pressure Ed = N / (B' L') against the design
// resistance Rd = qlim / γR.
void terreno(ScrittorePlinto& w) {
    const RisultatiPlinto& r = w.r;
    const double pmax = r.Pressioni.Massima;
    const auto f = [&](double v) { return F(v, pmax == std::trunc(pmax) ? "0" : "0.00"); };
    const std::string us = w.UF() + kCm2;
    w.grassetto(true);
    w.testo("Verifica del terreno");
    w.acapo(1);
    w.riga(475, "Larghezza efficace della base (B')", "[cm] ", F(r.Risultante.BEfficace, "0.0"));
    w.riga(475, "Lunghezza efficace della base (L')", "[cm] ", F(r.Risultante.LEfficace, "0.0"));
    w.simbolica(w.Tsig(), "Tensione massima nel terreno (", "s", "t,max", us, f(pmax));
    w.simbolica(w.Tsig(), "Tensione media nel terreno (", "s", "t,med", us, f(r.Ed));
    riga_pedice(w, w.Tsig(), "Carico limite (Q", "lim", ")", us, f(r.Portanza.QLimite));
    w.simbolica(w.Tsig(), "Coefficiente parziale (", "g", "R", "", piano(r.GammaR));
    riga_pedice(w, w.Tsig(), "Resistenza di progetto (R", "d", ")", us, f(r.Rd));
    riga_pedice(w, w.Tsig(), "Azioni di progetto (E", "d", ")", us, f(r.Ed));
    verdetto(w, r.Ed > r.Rd, "E", "d", "R", "d");
}

void verifiche(ScrittorePlinto& w) {
    const VerifichePlinto& v = w.v;
    const ProgettoPlinto& p = w.p;
    w.dimensione(11);
    w.testo("3.  SOLLECITAZIONI E VERIFICHE");
    w.acapo(2);
    w.grassetto(true);
    w.testo(" Verifica allo S.L.U.");
    w.acapo(1);
    flessione_taglio(w, {"x", "X", "Momento massimo in direzione X ", p.MomentoMaxX, v.MomentoUltimoX, v.AsseNeutroX,
                         p.TaglioMaxX, v.VRd1X, v.VRd2X, v.VRd3X, w.s.X});
    flessione_taglio(w, {"y", "Y", "Momento massimo direzione Y ", p.MomentoMaxY, v.MomentoUltimoY, v.AsseNeutroY,
                         p.TaglioMaxY, v.VRd1Y, v.VRd2Y, v.VRd3Y, w.s.Y});
    punzonamento(w);
    servizio(w, {"X", p.MomentoMaxX, v.SigCRaraX, v.SigSRaraX, v.SigCQPX, v.SigSQPX, v.MomFessQPX, v.AperturaFessQPX,
                 v.MomFessFreqX, v.AperturaFessFreqX});
    servizio(w, {"Y", p.MomentoMaxY, v.SigCRaraY, v.SigSRaraY, v.SigCQPY, v.SigSQPY, v.MomFessQPY, v.AperturaFessQPY,
                 v.MomFessFreqY, v.AperturaFessFreqY});
    terreno(w);
}

}  // namespace

EsitoRelazione CreaFileRTF_SL_Plinto(platform::RichTextBox& box, const ContestoRelazionePlinto& c) {
    return relazione_plinto::Scrivi(box, c, [](ScrittorePlinto& w) {
        w.titolo();
        w.sinistra();
        w.acapo(1);
        w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
                (w.m.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)"));
        w.acapo(1);
        w.testo("col metodo semiprobabilistico agli Stati Limite.");
        w.acapo(2);
        w.schema(false);
        w.passo(9, [&] { costitutivi(w); });
        w.pianta();
        w.passo(10, [&] { dati(w); });
        w.passo(11, [&] { azioni(w); });
        w.passo(12, [&] { verifiche(w); });
        w.passo(13, [&] {
            w.acapo(2);
            w.computo("4. COMPUTO MATERIALI ");
        });
    });
}

EsitoRelazione CreaFileRTF_Plinto(platform::RichTextBox& box, const ContestoRelazionePlinto& c) {
    const bool sl = c.Riverifica && c.Riverifica->Risultati.Calcolo.MetodoCalcolo == 1;
    return sl ? CreaFileRTF_SL_Plinto(box, c) : CreaFileRTF_TA_Plinto(box, c);
}

}  // namespace dunor
