// "VERIFICHE DI RESISTENZA" of the timber report: the design stresses and one paragraph per
// strength check, each with its inequality, value and verdict.
#include <cmath>
#include <initializer_list>

#include "common/report/testo_relazione.h"
#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"

namespace dunor::relazione_sezione {

namespace {
// A value of the timber check, or nothing when a strength it divides by is not positive.
std::optional<double> Valore(double v, std::initializer_list<double> resistenze) {
    for (double r : resistenze)
        if (!(r > 0)) return std::nullopt;
    return v;
}
}  // namespace

void Capitolo_ResistenzaLegno(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const double N = d.SforzoNormale, Mx = d.MomentoX, My = d.MomentoY, V = d.Taglio, T = d.MomentoTorcente;
    const std::string S = w.Ucm2();
    w.grassetto(true);
    w.sottolineato(true);
    w.testo("VERIFICHE DI RESISTENZA");
    w.acapo(2);
    w.tab(w.TabBase - 63);
    w.corsivo(true);
    w.testo("- Valori di calcolo delle tensioni");
    w.fine_riga();
    if (N < 0) w.riga("Tensione a trazione parallela alle fibre (", "s", "t,0,d", S, F(std::fabs(d.SigmaT0D), "0.0"));
    if (N > 0) w.riga("Tensione a compressione parallela alle fibre (", "s", "c,0,d", S, F(d.SigmaC0D, "0.0"));
    if (d.F90d > 0) w.riga("Tensione a compressione ortogonale alle fibre (", "s", "c,90,d", S, F(d.SigmaC90D, "0.0"));
    if (Mx != 0) w.riga("Tensione a flessione intorno all'asse Y (", "s", "m,y,d", S, F(d.SigmaMyD, "0.00"));
    if (My != 0) w.riga("Tensione a flessione intorno all'asse Z (", "s", "m,z,d", S, F(d.SigmaMzD, "0.00"));
    if (V != 0) w.riga("Tensione tangenziale da taglio (", "t", "d", S, F(d.TauD, "0.00"));
    if (T != 0) w.riga("Tensione tangenziale da torsione (", "t", "tor,d", S, F(d.TauTorD, "0.00"));
    w.tab(w.TabBase + 10);
    w.acapo(1);

    auto titolo = [&](const char* t) {
        w.corsivo(true);
        w.testo(t);
        w.fine_riga();
    };
    if (N < 0) {
        titolo("- Verifica a trazione parallela alle fibre");
        w.verifica_legno("     ~s[t,0,d] /(f[t,0,d]\xC2\xB7K[h]) = ", Rapporto(std::fabs(d.SigmaT0D), d.Ft0D * d.Kh));
    }
    if (N > 0) {
        // kh raises the bending and tension strengths only (EN 1995-1-1 3.2, 3.3).
        titolo("- Verifica a compressione parallela alle fibre");
        w.verifica_legno("     ~s[c,0,d] /f[c,0,d] = ", Rapporto(d.SigmaC0D, d.Fc0D));
    }
    if (d.F90d > 0) {
        titolo("- Verifica a compressione ortogonale alle fibre (appoggio)");
        w.tab(w.TabBase - 25);
        w.riga("Larghezza dell'appoggio (L", "", "app", "[cm] ", F(d.LarghezzaAppoggio, "0.0"));
        w.tab(w.TabBase - 54);
        w.testo("Carico unitario per combinazione fondamentale (q");
        ScriviPedice(w.font, w.box, "SLU", "", 6.0);
        w.testo(")\t" + d.UMForza + "/m\xC2\xB2] " + F(d.QFondamentale, "0"));
        w.fine_riga();
        if (d.LuceSbalzo > 0) {
            w.tab(w.TabBase - 25);
            w.riga("Luce sbalzo (L", "", "sb", "[cm] ", F(d.LuceSbalzo, "0"));
        }
        if (d.InclinazioneTrave != 0) {
            w.tab(w.TabBase - 13);
            w.riga("Inclinazione della trave (", "a", "", "[\xC2\xB0] ", F(d.InclinazioneTrave, "0.0"));
        }
        w.tab(w.TabBase - 31);
        w.riga("Reazione sull'appoggio (F", "", "90,d", w.U(), F(d.F90d, "0"));
        w.tab(w.TabBase + 10);
        w.riga("Coefficiente di compressione ortogonale (K", "", "c,90,d", "", F(d.Kc90, "0.0"));
        w.acapo(1);
        w.verifica_legno("     ~s[c,90,d] /(K[c,90,d]\xC2\xB7" "f[c,90,d]) = ",
                         Valore(d.VerCompressioneOrtogonale, {d.Kc90 * d.Fc90D}));
    }
    if (Mx != 0 || My != 0) {
        titolo("- Verifica a flessione");
        w.verifica_legno(
            "     ~s[m,y,d] /(f[m,y,d]\xC2\xB7K[h]) + K[m]\xC2\xB7~s[m,z,d] /(f[m,z,d]\xC2\xB7K[h]) = ",
            Valore(d.VerFlessione1, {d.FmD, d.Kh}));
        w.verifica_legno(
            "     K[m]\xC2\xB7~s[m,y,d] /(f[m,y,d]\xC2\xB7K[h]) + ~s[m,z,d] /(f[m,z,d]\xC2\xB7K[h]) = ",
            Valore(d.VerFlessione2, {d.FmD, d.Kh}));
        if (N < 0) {
            titolo("- Verifica a tenso-flessione");
            w.verifica_legno("     ~s[t,0,d] /f[t,0,d] + ~s[m,y,d] /f[m,y,d] + K[m]\xC2\xB7~s[m,z,d] /f[m,z,d] = ",
                             Valore(d.VerTensoFlessione1, {d.Ft0D, d.FmD}));
            w.verifica_legno("     ~s[t,0,d] /f[t,0,d] + K[m]\xC2\xB7~s[m,y,d] /f[m,y,d] + ~s[m,z,d] /f[m,z,d] = ",
                             Valore(d.VerTensoFlessione2, {d.Ft0D, d.FmD}));
        } else if (N > 0) {
            titolo("- Verifica a presso-flessione");
            w.verifica_legno(
                "     (~s[c,0,d] /f[c,0,d]){2} + ~s[m,y,d] /f[m,y,d] + K[m]\xC2\xB7~s[m,z,d] /f[m,z,d] = ",
                Valore(d.VerPressoFlessione1, {d.Fc0D, d.FmD}));
            w.verifica_legno(
                "     (~s[c,0,d] /f[c,0,d]){2} + K[m]\xC2\xB7~s[m,y,d] /f[m,y,d] + ~s[m,z,d] /f[m,z,d] = ",
                Valore(d.VerPressoFlessione2, {d.Fc0D, d.FmD}));
        }
    }
    // A shear force of either sign is checked by its magnitude.
    if (V != 0) {
        titolo("- Verifica a taglio");
        w.verifica_legno("     ~t[d] /f[v,d] = ", Rapporto(std::fabs(d.TauD), d.FvD));
    }
    if (T != 0) {
        titolo("- Verifica a torsione");
        w.verifica_legno("     ~t[tor,d] /(f[v,d]\xC2\xB7K[sh]) = ", Rapporto(d.TauTorD, d.Ksh * d.FvD));
        if (V != 0) {
            titolo("- Verifica a taglio e torsione");
            w.verifica_legno("     ~t[tor,d] /(f[v,d]\xC2\xB7K[sh]) + (~t[d] /f[v,d]){2} = ",
                             Valore(d.VerTaglioTorsione, {d.FvD, d.Ksh}));
        }
    }
}

}  // namespace dunor::relazione_sezione
