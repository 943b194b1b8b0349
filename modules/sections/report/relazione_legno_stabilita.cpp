// "VERIFICHE DI STABILITA'" of the timber report: the member data, the buckling quantities and
// the check lines of a beam, a column or a beam-column.
#include <cmath>
#include <limits>

#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"

namespace dunor::relazione_sezione {

namespace {

const char* TestoVincolo(int codice) {
    switch (codice) {
        case 0: return "app-app";
        case 1: return "inc-libero";
        case 2: return "inc-inc";
        case 3: return "inc-app";
        default: return "";
    }
}

// A check value, or nothing when a strength it divides by is not positive.
std::optional<double> Valore(double v, double r1, double r2 = 1) {
    if (!(r1 > 0) || !(r2 > 0)) return std::nullopt;
    return v;
}

void Lunghezza(Scrittore& w) {
    w.tab(w.TabBase - 25);
    w.riga("Lunghezza dell'asta (L", "", "a", "[cm] ", F(w.d.LuceAsta, "0.0"));
}

void LunghezzaEfficace(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    w.tab(w.TabBase - 25);
    w.testo("Lunghezza efficace (L");
    w.pedice("ef");
    w.testo(")");
    w.fine_riga();
    ScriviFormula(w, "     L[ef] = ~b \xC2\xB7 L[a] + 2 \xC2\xB7 h");
    w.testo("\t[cm] " + F(d.LunghEfficace, "0.0"));
    w.fine_riga();
    w.tab(w.TabBase - 63);
    ScriviFormula(w, "Calcolo tensione critica per flessione (~s[m,crit])");
    w.fine_riga();
    ScriviFormula(w, "     ~s[m,crit] = ~p / (h{2} \xC2\xB7 L[ef]) \xC2\xB7 (3 \xC2\xB7 b \xC2\xB7 h \xC2\xB7 J[t] \xC2\xB7 E[0.05] \xC2\xB7 "
              "G[0.05]){0,5}");
    w.testo("\t" + w.Ucm2() + F(d.SigmaMCrit, "0.0"));
    w.fine_riga();
    w.tab(w.TabBase + 10);
    ScriviFormula(w, "Calcolo snellezza a flessione (~l[rel,m])");
    w.fine_riga();
    ScriviFormula(w, "     ~l[rel,m] = ( f[m,k] / ~s[m,crit]){0,5}\t" + F(d.LambdaRelM, "0.00"));
    w.fine_riga();
    ScriviFormula(w, "Calcolo coefficiente di sbandamento laterale (K[crit,m])\t" + F(d.KcritM, "0.0"));
    w.fine_riga();
}

void Titolo(Scrittore& w, const char* t, bool corsivo, int acapo) {
    w.acapo(1);
    w.corsivo(corsivo);
    w.testo(t);
    w.acapo(acapo);
}

void Trave(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const double N = d.SforzoNormale;
    w.corsivo(true);
    w.testo("- Instabilit\xC3\xA0 di trave");
    w.acapo(2);
    Lunghezza(w);
    w.tab(w.TabBase - 13);
    w.riga("Inclinazione della trave (", "a", "", "[\xC2\xB0] ", F(d.InclinazioneTrave, "0.00"));
    w.tab(w.TabBase - 47);
    w.riga("Intensit\xC3\xA0 del carico permanente (q", "", "p", d.UMForza + "/m] ", F(d.CaricoG1 + d.CaricoG2, "0"));
    w.riga("Intensit\xC3\xA0 del carico variabile (q", "", "v", d.UMForza + "/m] ", F(d.CaricoQk, "0"));
    LunghezzaEfficace(w);
    // The section is wholly in tension when the axial stress is not below the bending one.
    const double limite = d.Altezza > 0 ? 6 * d.MomentoYEd / d.Altezza : std::numeric_limits<double>::infinity();
    const bool tesa = N == 0 || (N < 0 && std::fabs(N) >= limite);
    const double fm = d.FmD, ft = d.Ft0D;
    if (d.MomentoY == 0 && tesa) {
        Titolo(w, "- Verifica di stabilit\xC3\xA0 laterale", true, 1);
        w.verifica_legno("     ~s[m,y,d] / (K[h] \xC2\xB7 f[m,y,d] \xC2\xB7 K[crit,m]) = ", Valore(d.VerStabLaterale, fm));
    } else if (d.MomentoY == 0) {
        Titolo(w, "Verifica instabilit\xC3\xA0 a tenso-flessione", true, 2);
        w.verifica_legno(
            "     ~s[t,0,d] /(K[h] \xC2\xB7 f[t,0,d]) + ~s[m,y,d] /(K[h] \xC2\xB7 f[m,y,d] \xC2\xB7 K[crit,m]) = ",
            Valore(d.VerInstabTensoFlessione, fm, ft));
    } else if (tesa) {
        Titolo(w, "Verifica instabilit\xC3\xA0 a flessione deviata", false, 2);
        w.verifica_legno("     ~s[m,y,d] / (K[h] \xC2\xB7 f[m,y,d] \xC2\xB7 K[crit,m]) + K[m] \xC2\xB7 ~s[m,z,d] / (K[h] "
                         "\xC2\xB7 f[m,z,d]) = ",
                         Valore(d.VerInstabFlessDeviata, fm));
        w.verifica_legno("     K[m] \xC2\xB7 ~s[m,y,d] / (K[h] \xC2\xB7 f[m,y,d] \xC2\xB7 K[crit,m]) + ~s[m,z,d] / (K[h] "
                         "\xC2\xB7 f[m,z,d]) = ",
                         Valore(d.VerInstabFlessDeviata2, fm));
    } else {
        Titolo(w, "Verifica instabilit\xC3\xA0 a tenso-flessione deviata", false, 1);
        w.verifica_legno(" ~s[t,0,d] /(K[h]\xC2\xB7" "f[t,0,d])+~s[m,y,d] /(K[h]\xC2\xB7" "f[m,y,d]\xC2\xB7K[crit,m])+K[m]"
                         "\xC2\xB7~s[m,z,d] /(K[h]\xC2\xB7" "f[m,z,d])= ",
                         Valore(d.VerInstabTensoFlessDeviata, fm, ft));
        w.verifica_legno(" ~s[t,0,d] /(K[h]\xC2\xB7" "f[t,0,d])+K[m]\xC2\xB7~s[m,y,d] /(K[h]\xC2\xB7" "f[m,y,d]\xC2\xB7K[crit,"
                         "m])+~s[m,z,d] /(K[h]\xC2\xB7" "f[m,z,d])= ",
                         Valore(d.VerInstabTensoFlessDeviata2, fm, ft));
    }
}

void Colonna(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    w.corsivo(true);
    w.testo("- Instabilit\xC3\xA0 di colonna");
    w.acapo(2);
    Lunghezza(w);
    w.tab(w.TabBase + 10);
    w.testo(std::string("Vincoli di estremit\xC3\xA0\t") + TestoVincolo(d.VincoliXY));
    w.fine_riga();
    w.tab(w.TabBase - 25);
    w.riga("Lunghezza libera di inflessione (L", "", "o", "[cm] ", F(d.LunghLiberaY, "0.0"));
    w.tab(w.TabBase + 10);
    ScriviFormula(w, "Calcolo snellezza relativa dell'asta per compressione (~l[rel,c])");
    w.fine_riga();
    ScriviFormula(w, "     ~l[rel,c] = ~l / ~p \xC2\xB7 (f[c,0,k] / E[0.05]){0,5}\t" + F(d.LambdaRelC, "0.00"));
    w.fine_riga();
    ScriviFormula(w, "Calcolo coefficiente riduttivo per instabilit\xC3\xA0 di colonna (K[crit,c])\t" + F(d.KcritC, "0.00"));
    w.fine_riga();
    w.corsivo(true);
    w.testo("- Verifica di stabilit\xC3\xA0 laterale");
    w.fine_riga();
    w.verifica_legno("     ~s[c,0,d] / (K[crit,c] \xC2\xB7 f[c,0,d]) = ", Valore(d.VerInstabColonna, d.Fc0D));
}

void TraveColonna(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    w.corsivo(true);
    w.testo("- Instabilit\xC3\xA0 di trave e di colonna");
    w.acapo(2);
    Lunghezza(w);
    LunghezzaEfficace(w);
    w.tab(w.TabBase + 10);
    w.testo(std::string("Vincoli di estremit\xC3\xA0 nel piano XY\t") + TestoVincolo(d.VincoliXY));
    w.fine_riga();
    w.testo(std::string("Vincoli di estremit\xC3\xA0 nel piano XZ\t") + TestoVincolo(d.VincoliXZ));
    w.fine_riga();
    w.tab(w.TabBase - 25);
    w.riga("Lunghezza libera di inflessione nel piano XY(L", "", "o,y", "[cm] ", F(d.LunghLiberaY, "0.0"));
    w.riga("Lunghezza libera di inflessione nel piano XZ (L", "", "o,z", "[cm] ", F(d.LunghLiberaZ, "0.0"));
    w.tab(w.TabBase + 10);
    for (const char* p : {"y", "z"}) {
        const std::string s = p;
        ScriviFormula(w, "Calcolo snellezza relativa dell'asta compressa nel piano X" + std::string(s == "y" ? "Y" : "Z") +
                  " (~l[rel,c," + s + "])");
        w.fine_riga();
        ScriviFormula(w, "     ~l[rel,c," + s + "] = ~l[" + s + "] / ~p \xC2\xB7 (f[c,0,k] / E[0.05]){0,5}\t" +
                  F(s == "y" ? d.LambdaRelCY : d.LambdaRelCZ, "0.00"));
        w.fine_riga();
    }
    ScriviFormula(w, "Coefficiente riduttivo per instabilit\xC3\xA0 di colonna nel piano XY (K[crit,c,y])\t" +
              F(d.KcritCY, "0.00"));
    w.fine_riga();
    ScriviFormula(w, "Coefficiente riduttivo per instabilit\xC3\xA0 di colonna nel piano XZ (K[crit,c,z])\t" +
              F(d.KcritCZ, "0.00"));
    w.fine_riga();
    const double fm = d.FmD, fc = d.Fc0D;
    Titolo(w, "Verifica instabilit\xC3\xA0 a presso-flessione", true, 2);
    if (d.MomentoX != 0 && d.MomentoY == 0) {
        for (const char* p : {"y", "z"})
            w.verifica_legno("     ~s[c,0,d] /(K[crit,c," + std::string(p) +
                                 "] \xC2\xB7 f[c,0,d]) + (~s[m,y,d] /(K[crit,m] \xC2\xB7 f[m,y,d])){2} = ",
                             Valore(*p == 'y' ? d.VerInstabPressoFlessioneY : d.VerInstabPressoFlessioneZ, fm, fc));
    } else {
        // Biaxial bending, and bending about z alone (then σm,y,d = 0 in the same four lines).
        const double v[4] = {d.VerInstabPressoFlessione, d.VerInstabPressoFlessione2, d.VerInstabPressoFlessione3,
                             d.VerInstabPressoFlessione4};
        for (int i = 0; i < 4; ++i) {
            const std::string c = i < 2 ? "y" : "z";
            const std::string f =
                i % 2 == 0 ? "  ~s[c,0,d] /(K[crit,c," + c +
                                 "] \xC2\xB7 f[c,0,d]) + ~s[m,y,d] /(K[crit,m] \xC2\xB7 f[m,y,d]) + K[m] \xC2\xB7 "
                                 "~s[m,z,d] /f[m,z,d] = "
                           : "  ~s[c,0,d] /(K[crit,c," + c +
                                 "] \xC2\xB7 f[c,0,d]) + K[m] \xC2\xB7 ~s[m,y,d] /(K[crit,m] \xC2\xB7 f[m,y,d]) + "
                                 "~s[m,z,d] /f[m,z,d] = ";
            w.verifica_legno(f, Valore(v[i], fm, fc));
        }
    }
}

}  // namespace

void Capitolo_StabilitaLegno(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const double N = d.SforzoNormale, Mx = d.MomentoX, My = d.MomentoY;
    auto intestazione = [&] {
        w.grassetto(true);
        w.sottolineato(true);
        w.testo("VERIFICHE DI STABILITA'");
        w.acapo(2);
    };
    if (!(d.LuceAsta > 0)) {
        // A compressed or bent member is never signed without its buckling check.
        if (N > 0 || Mx != 0) {
            w.acapo(1);
            intestazione();
            ScriviRigaNonVerificata(w, "Verifiche di stabilit\xC3\xA0 non eseguite: luce dell'asta non assegnata.");
        }
    } else {
        w.acapo(1);
        if (N > 0 || Mx != 0) intestazione();
        if (Mx != 0 && N <= 0) Trave(w);
        else if (Mx == 0 && My == 0 && N > 0) Colonna(w);
        else if (N > 0) TraveColonna(w);
    }
    w.acapo(2);
}

}  // namespace dunor::relazione_sezione
