// The stability paragraphs of a steel section in the limit-state checks chapter: compressed
// members, beams in bending, members in bending and compression by method A or B, and the web
// panels in shear.
#include <algorithm>
#include <cmath>

#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::relazione_sezione {

namespace {

constexpr const char* kApostrofo = "\xE2\x80\x99";
constexpr const char* kPunto = "\xC2\xB7";

inline constexpr const char* kMsgMetodoA =
    "La stabilit\xC3\xA0 delle membrature inflesse e compresse non pu\xC3\xB2\r\n"
    "essere verificata con il metodo A per sezioni di classe 4.\r\n\r\n"
    "La verifica verr\xC3\xA0 eseguita con il metodo B.\r\n";
inline constexpr const char* kMsgSimmetria =
    "Sezione non dotata di doppia simmetria.\r\n"
    "La stabilit\xC3\xA0 delle membrature inflesse e compresse non pu\xC3\xB2\r\n"
    "essere verificata con il metodo A o B delle NTC 2018.\r\n\r\n"
    "Per la verifica avvalersi di altra normativa di comprovata validit\xC3\xA0.\r\n";

void corsivo(Scrittore& w, const std::string& t) {
    w.corsivo(true);
    w.testo(t);
    w.fine_riga();
}

std::string somma(std::initializer_list<double> t, double S) {
    std::string s = " = (";
    bool primo = true;
    for (double v : t) {
        s += (primo ? "" : " + ") + F(v, "0.000");
        primo = false;
    }
    return s + ") = " + F(S, "0.000") + (S > 1 ? " > " : " < ") + "1";
}

void aste_compresse(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    if (!(d.SforzoNormale > 0)) return;
    corsivo(w, "- Aste compresse");
    const bool snellezze = a.LambdaY < 0.2 && a.LambdaZ < 0.2;
    const bool carichi = a.SforzoNormaleEd < 0.04 * a.NcrZ && a.SforzoNormaleEd < 0.04 * a.NcrY;
    if (snellezze || carichi) {
        if (snellezze) {
            w.simbolo("l");
            w.testo(" < " + rt::number_text(0.2));
        } else {
            ScriviFormula(w, "N[Ed] < " + rt::number_text(0.04) + kPunto + "N[cr] = ");
            w.testo(F(0.04 * std::min(a.NcrY, a.NcrZ), "0"));
        }
        w.fine_riga();
        w.testo("Effetti legati ai fenomeni di instabilit\xC3\xA0 trascurabili (NTC 4.2.4.1.3.1)");
        w.acapo(2);
        return;
    }
    for (const bool y : {true, false}) {
        w.tab(w.TabBase - 25);
        w.testo(std::string("Lunghezza libera d'inflessione intorno asse ") + (y ? "forte y-y" : "debole z-z") +
                "\t[cm] " + F(y ? a.Loy : a.Loz, "0"));
        w.fine_riga();
        w.tab(w.TabBase + 12);
        w.riga(y ? "Snellezza lungo y (" : "Snellezza lungo z (", "l", y ? "y" : "z", "", F(y ? a.LambdaY : a.LambdaZ, "0.00"));
        w.tab(w.TabBase - 31);
        w.riga(y ? "Carico critico lungo y (N" : "Carico critico lungo z (N", "", y ? "cr,y" : "cr,z", w.U(),
               F(y ? a.NcrY : a.NcrZ, "0"));
        w.tab(w.TabBase + 12);
        w.riga(y ? "Coefficiente di riduzione lungo y (" : "Coefficiente di riduzione lungo z (", "C", y ? "y" : "z", "",
               F(y ? a.ChiY : a.ChiZ, "0.00"));
    }
    w.tab(w.TabBase - 31);
    w.confronto(std::fabs(d.SforzoNormale), a.NbRd);
    w.riga(std::string("Resistenza all") + kApostrofo + "instabilit\xC3\xA0 nell" + kApostrofo + "asta compressa (N", "",
           "b,Rd", w.U(), F(a.NbRd, "0"));
    w.acapo(1);
}

void travi_inflesse(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    const std::string tipo = d.TipoSezione.substr(0, std::min<std::size_t>(7, d.TipoSezione.size()));
    if (tipo == "generic" || tipo == "Lamiera" || !(d.MomentoYEd > 0)) return;
    corsivo(w, "- Travi inflesse");
    w.tab(w.TabBase + 12);
    w.riga("Snellezza adimensionale (", "l", "LT", "", F(a.LambdaLT, "0.000"));
    w.riga("Fattore di riduzione per l'instabilit\xC3\xA0 flesso-torsionale (", "C", "LT", "", F(a.ChiLT, "0.00"));
    w.tab(w.TabBase - 47);
    w.riga("Momento critico elastico di instabilit\xC3\xA0 torsionale (M", "", "cr", w.Um(), F(a.Mcr / 100, "0"));
    w.confronto(d.MomentoYEd, a.MbRd);
    w.riga("Momento resistente di progetto per l'instabilit\xC3\xA0 (M", "", "b,Rd", w.Um(), F(a.MbRd / 100, "0"));
    w.acapo(1);
}

// A condition of two lines failing when its sum is above 1: counted once, both lines marked.
// Method A: the title line, then the formula with its terms; method B: the formula, then the
// terms on a line of their own.
void condizione(Scrittore& w, const std::string& titolo, const std::string& formula,
                std::initializer_list<double> termini) {
    double S = 0;
    for (double t : termini) S += t;
    const bool f = w.confronto(S, 1);
    if (!titolo.empty()) {
        w.testo(titolo);
        w.fine_riga();
        if (f) MarcaNonVerificata(w);
    }
    ScriviFormula(w, formula);
    if (titolo.empty()) {
        w.fine_riga();
        if (f) MarcaNonVerificata(w);
    }
    w.testo(somma(termini, S));
    w.acapo(2);
}

void metodo_a(Scrittore& w) {
    const RisultatiAcciaioRelazione& a = w.d.Acciaio;
    w.tab(w.TabBase - 47);
    corsivo(w, "- Membrature inflesse e compresse");
    w.riga("Momento flettente equivalente asse y (M", "", "yeq Ed", w.Um(), F(a.MyeqEd, "0"));
    w.riga("Momento flettente equivalente asse z (M", "", "zeq Ed", w.Um(), F(a.MzeqEd, "0"));
    w.tab(w.TabBase - 32);
    w.riga("Modulo resistente dir. y (W", "", "y", "[cm\xC2\xB3] ", F(a.WResY, "0"));
    w.riga("Modulo resistente dir. z (W", "", "z", "[cm\xC2\xB3] ", F(a.WResZ, "0"));
    w.tab(w.TabBase - 31);
    w.riga("Carico critico euleriano inflessione intorno asse y (N", "", "cr,y", w.U(), F(a.NcrY, "0"));
    w.riga("Carico critico euleriano inflessione intorno asse z (N", "", "cr,z", w.U(), F(a.NcrZ, "0"));
    w.tab(w.TabBase + 10);
    const std::string p = kPunto;
    const std::string inizio = "(N[Ed]" + p + "~g[M1])/(~C[min]" + p + "f[yk]" + p + "A)+(M[yeq,Ed]" + p + "~g[M1])/(";
    const std::string fine = "f[yk]" + p + "W[y]" + p + "(1-N[Ed]/N[cr,y]))+(M[zeq,Ed]" + p + "~g[M1])/(f[yk]" + p +
                             "W[z]" + p + "(1-N[Ed]/N[cr,z]))";
    const std::string titolo = "Condizione di stabilit\xC3\xA0:";
    condizione(w, titolo, inizio + fine, {a.TermineNStab, a.TermineMyStab, a.TermineMzStab});

    w.tab(w.TabBase - 47);
    corsivo(w, "- Stabilit\xC3\xA0 flesso-torsionale");
    w.tab(w.TabBase + 10);
    condizione(w, titolo, inizio + "~C[LT]" + p + fine, {a.TermineNStab, a.TermineMyLTStab, a.TermineMzStab});
}

void metodo_b(Scrittore& w) {
    const RisultatiAcciaioRelazione& a = w.d.Acciaio;
    const bool c4 = a.ClasseSezione == 4;
    const std::string p = kPunto;
    w.tab(w.TabBase - 47);
    corsivo(w, "- Stabilit\xC3\xA0 a presso-flessione e flesso-torsionale");
    w.testo("Condizioni di stabilit\xC3\xA0:");
    w.acapo(2);
    w.tab(w.TabBase + 10);
    auto formula = [&](const char* chi, const char* ky, const char* kz) {
        std::string f = std::string("(N[Ed]") + p + "~g[M1])/(~C[" + chi + "]" + p + "f[yk]" + p + "A";
        if (c4) f += "[eff,y]";
        f += std::string(") + K[") + ky + "]" + p;
        f += c4 ? "(M[y,Ed]+~DM[y,Ed])" + p : "(M[y,Ed]" + p;
        f += "~g[M1]";
        f += c4 ? "/(" : ")/(";
        f += "~C[LT]" + p + "f[yk]" + p + "W" + (c4 ? "[eff,y]" : "[y]");
        f += std::string(") + K[") + kz + "]" + p;
        f += c4 ? "(M[z,Ed]+~DM[z,Ed])" + p : "(M[z,Ed]" + p;
        f += "~g[M1]";
        f += c4 ? "/(f" : ")/(f";
        f += "[yk]" + p + "W" + (c4 ? "[eff,z]" : "[z]") + ") = ";
        return f;
    };
    condizione(w, "", formula("y", "yy", "yz"), {a.TermineNStabB1, a.TermineMyStabB1, a.TermineMzStabB1});
    condizione(w, "", formula("z", "zy", "zz"), {a.TermineNStabB2, a.TermineMyStabB2, a.TermineMzStabB2});
}

void presso_flessione(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    const bool B = d.MomentoRisultante != 0 && d.SforzoNormale > 0;
    if (a.StabilitaVerificabile && a.ClasseSezione < 4 && a.MetodoStabilita == "Metodo A") {
        if (B) metodo_a(w);
    } else if (a.StabilitaVerificabile && (a.ClasseSezione == 4 || a.MetodoStabilita == "Metodo B")) {
        if (a.ClasseSezione == 4 && a.MetodoStabilita == "Metodo A") w.messaggi.push_back(kMsgMetodoA);
        if (B) metodo_b(w);
    } else if (!a.StabilitaVerificabile && B) {
        w.messaggi.push_back(kMsgSimmetria);
    }
}

void pannelli_anima(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    if (d.Taglio == 0) return;
    corsivo(w, std::string("- Pannelli d") + kApostrofo + "anima soggetti a taglio");
    w.tab(w.TabBase - 25);
    const double tw = d.Profilato.SpessoreAnima;
    const std::string non_necessaria = std::string("Verifica all") + kApostrofo + "instabilit\xC3\xA0 non necessaria.";
    const bool montanti = a.MontantiAppoggio == 1;
    if (!montanti && d.TipoSezione == "generica") return;
    // The web's slenderness hw/tw and the limits divide by tw and η: without them nothing can
    // be said of the panel.
    if (!(tw > 0) || !(a.Eta > 0)) {
        ScriviRigaNonVerificata(w, std::string("Snellezza del pannello d") + kApostrofo + "anima (h" + "/t): " +
                                       kNonDisponibile);
        return;
    }
    const double r = a.AltezzaAnima / tw;
    if (montanti) {
        w.tab(w.TabBase - 32);
        if (a.IrrigiditoriLong == 1) {
            w.testo("Inerzia irrigidimenti longitudinali (I");
            w.pedice("sl");
            w.testo(")\t");
            w.unita_potenza("4");
            w.testo(F(a.MInerziaIrrig, "0.0"));
            w.fine_riga();
        } else {
            w.testo("Inerzia irrigiditore trasversale (I");
            w.pedice("st");
            w.testo(")\t");
            w.unita_potenza("4");
            w.testo(F(a.InerziaIrrigTrasv, "0.0"));
            w.fine_riga();
            w.tab(w.TabBase - 25);
            w.testo("Distanza tra due coppie di montanti \t[cm] " + F(a.DistMontanti, "0.0"));
            w.fine_riga();
        }
        if (r > 31 * a.Epsilon * std::sqrt(std::max(0.0, a.KTau)) / a.Eta) {
            w.tab(w.TabBase + 11);
            w.riga("Parametro di snellezza (", "l", "w", "", F(a.LambdaW, "0.00"));
            w.riga(std::string("Coefficiente per l") + kApostrofo + "instabilit\xC3\xA0 elastica (", "c", "w", "",
                   F(a.ChiW, "0.00"));
            w.tab(w.TabBase - 31);
            w.confronto(std::fabs(d.Taglio), a.VbRd);
            w.riga(std::string("Resistenza all") + kApostrofo + "instabilit\xC3\xA0 del pannello d'anima (V", "", "b,Rd",
                   w.U(), F(a.VbRd, "0"));
            w.acapo(1);
        } else {
            w.testo(non_necessaria);
            w.fine_riga();
        }
    } else if (!(r > 72 * a.Epsilon / a.Eta)) {
        // Beyond 72·ε/η the check has already asked for transverse stiffeners.
        w.testo(non_necessaria);
        w.fine_riga();
    }
}

}  // namespace

void Paragrafi_StabilitaAcciaio(Scrittore& w) {
    if (!w.d.Acciaio.Calcolati) return;  // the resistance paragraphs said they were not run
    w.grassetto(true);
    w.corsivo(true);
    w.testo("Verifiche di stabilit\xC3\xA0");
    w.acapo(2);
    if (w.d.Acciaio.LunghezzeMancanti) {
        // Not verified, and no number of a check that was not made.
        ScriviRigaNonVerificata(w, kMsgLunghezzeMancanti);
        w.acapo(1);
    } else {
        aste_compresse(w);
        travi_inflesse(w);
        presso_flessione(w);
    }
    pannelli_anima(w);
}

}  // namespace dunor::relazione_sezione
