#include "modules/retaining_wall/analysis/fessure_muro.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/stato_opzioni.h"
#include "common/util/limiti_opzioni.h"
#include "modules/retaining_wall/analysis/progetto_ferri.h"
#include "modules/retaining_wall/analysis/verifiche_sezioni.h"
#include "runtime/format.h"

namespace dunor {

double LimiteAperturaFessure(std::string_view condizioni, double precedente) {
    if (condizioni == "Ordinarie") return 0.3;
    // The window's list writes "Molto aggressive"; both spellings are the same exposure.
    if (condizioni == "Aggressive" || condizioni == "Molto Aggressive" || condizioni == "Molto aggressive")
        return 0.2;
    return precedente;
}

// Beyond the last stress the code's table admits for a width no bar is admissible: 0, so any bar
// in the section fails the check (a clamp to the last value would pass bars the code forbids).
double DiametroMaxFessure(double s, double limite) {
    const bool stretto = limite < 0.25;
    double d;
    if (stretto) {
        if (s > 320) return 0;
        if (s <= 200) d = 25 - (s - 160) * 9 / 40;
        else if (s <= 240) d = 16 - (s - 200) / 10;
        else if (s <= 280) d = 12 - (s - 240) / 10;
        else d = 8 - (s - 280) / 20;
        return std::min(d, 25.0);
    }
    if (s > 360) return 0;
    if (s <= 200) d = 32 - (s - 160) * 7 / 40;
    else if (s <= 240) d = 25 - (s - 200) * 9 / 40;
    else if (s <= 280) d = 16 - (s - 240) / 10;
    else if (s <= 320) d = 12 - (s - 280) / 20;
    else d = 10 - (s - 320) / 20;
    return std::min(d, 32.0);
}

double PassoMaxFessure(double s, double limite) {
    const bool stretto = limite < 0.25;
    if (s > (stretto ? 280 : 360)) return 0;  // no spacing admitted, as for the diameter
    const double massimo = stretto ? 200 : 300;
    return std::min(massimo - (s - 160) * 5 / 4, massimo);
}

bool FessureVerificate(double sigma, double limite, int d, double passo) {
    return !(10 * passo > PassoMaxFessure(sigma / 10, limite)) && !(d > DiametroMaxFessure(sigma / 10, limite));
}

namespace {

// The stem's split of n bars, as the design splits them.
void SteloDi(RisultatiMuro& r, int d, int n) {
    const int ripresa = n == 6 ? 2 : n / 2;
    ImpostaFerriParamento(r, d, n - ripresa, ripresa);
}

std::string Numero(double v) { return rt::format_number(v, "0.0"); }

}  // namespace

bool AdeguaFerriFessure(RisultatiMuro& r, const MaterialiCalcolo& m, int fi_min_princ) {
    const DatiMuro& dm = r.Calcolo.Muro;
    if (dm.MetodoCalcolo != 1 || EMuroGravita(dm)) return true;
    const double limite = LimiteAperturaFessure(dm.CondizioniAmbientali, 0.3);
    const double c = m.Copriferro;
    const int d = r.DiametroFerriParamento;
    const double a = AreaFerro(d);
    const auto voce = [](const std::vector<double>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
    };
    const auto tensione = [&](double h, double Ateso, double Aaltro, double M, double V) {
        return TensioniSezioneMuroCalc(m, h - c, Ateso, Aaltro, M, V).TensioneFerro;
    };
    // Where the densest layout still fails: the option named when the diameter the stress admits
    // is below the least the user allows, else the section with its bars.
    const auto ferma = [&](const char* sezione, double sigma) {
        const double dlim = DiametroMaxFessure(sigma / 10, limite);
        const std::string opzione = "\"" + NomeOpzione(12, OpzioneModulo::FiMinPrinc) + "\"";
        r.Messaggio = std::string("Verifica a fessurazione non soddisfatta (") + sezione + "): ";
        // Above the largest diameter the exposure admits at any stress only a smaller least
        // diameter helps; below it a thicker section, whose bars work at a lower stress, does too.
        if (dlim < fi_min_princ)
            r.Messaggio += "il diametro massimo ammesso dalla tensione di esercizio delle barre \xC3\xA8 " + Numero(dlim) +
                           " mm, minore di " + opzione + " = " + std::to_string(fi_min_princ) + " mm. Ridurre " + opzione +
                           " in \"Opzioni Muro\"" +
                           (fi_min_princ > DiametroMaxFessure(0, limite) ? "." : " o aumentare lo spessore.");
        else
            r.Messaggio += "barre \xC3\xB8" + std::to_string(d) +
                           " anche alla minima distanza tra le barre: aumentare lo spessore.";
        r.CalcoloInterrotto = true;
        return false;
    };

    // Stem: the foot and 2/3·H carry the straight and the starter bars, 1/3·H the straight ones.
    int n1 = ContaFerriTesto(r.TestoFerriDes), n2 = ContaFerriTesto(r.TestoFerriPiedeDes);
    if (n1 <= 0) return true;
    const double sp = dm.SpessorePiede, s2 = r.SpessoriParamento[2], s3 = r.SpessoriParamento[3];
    const auto& Ms = r.MomentiParamentoSLE;
    const auto& Vs = r.TagliParamentoSLE;
    double sigma = 0;
    const char* sezione = "";
    const auto piede = [&] {
        const double A = (n1 + n2) * a, As = n1 * a, passo = 100.0 / (n1 + n2);
        sezione = "paramento, sezione al piede";
        sigma = tensione(sp, A, As, voce(Ms, 3), voce(Vs, 3));
        if (!FessureVerificate(sigma, limite, d, passo)) return false;
        sezione = "paramento, sezione a 2/3\xC2\xB7H";
        sigma = tensione(s2, A, As, voce(Ms, 2), voce(Vs, 2));
        return FessureVerificate(sigma, limite, d, passo);
    };
    while (!piede()) {
        if (!FerriEntranoNelMetro(n1 + n2 + 1, d)) return ferma(sezione, sigma);
        SteloDi(r, d, n1 + n2 + 1);
        n1 = ContaFerriTesto(r.TestoFerriDes);
        n2 = ContaFerriTesto(r.TestoFerriPiedeDes);
    }
    const auto terzo = [&] {
        sigma = tensione(s3, n1 * a, n1 * a, voce(Ms, 1), voce(Vs, 1));
        return FessureVerificate(sigma, limite, d, 100.0 / n1);
    };
    while (!terzo()) {
        // A starter bar made a straight one leaves the foot its bars; none left, one more.
        if (n2 > 0) --n2;
        else if (!FerriEntranoNelMetro(n1 + 1, d)) return ferma("paramento, sezione a 1/3\xC2\xB7H", sigma);
        ImpostaFerriParamento(r, d, ++n1, n2);
    }

    // Foundation: the same bars on both faces, the heel's top and the toe's bottom stretched;
    // the spur's in the layout are the foundation's top bars.
    int nf = ContaFerriTesto(r.TestoFerriFondInf);
    const double hv = dm.AltezzaFondValle;
    const bool sperone = dm.Sperone == 1 && dm.SpessoreSperoneIncastro > 0;
    const double Ls = dm.LunghezzaSperone;
    const auto fondazione = [&] {
        const double A = nf * a, passo = 100.0 / nf;
        sezione = "fondazione, mensola a monte";
        sigma = tensione(hv, A, A, r.MomentoSbalzoMonte[8], r.TaglioSbalzoMonte[8]);
        if (!FessureVerificate(sigma, limite, d, passo)) return false;
        sezione = "fondazione, mensola a valle";
        sigma = tensione(hv, A, A, r.MomentoSbalzoValle[8], r.TaglioSbalzoValle[8]);
        if (!FessureVerificate(sigma, limite, d, passo)) return false;
        if (!sperone) return true;
        sezione = "dente di fondazione";
        sigma = tensione(dm.SpessoreSperoneIncastro, A, A, 0.5 * r.ForzaDente * Ls / 100, r.ForzaDente);
        return FessureVerificate(sigma, limite, d, passo);
    };
    bool cambiata = false;
    while (nf > 0 && !fondazione()) {
        if (!FerriEntranoNelMetro(nf + 1, d)) return ferma(sezione, sigma);
        ++nf;
        cambiata = true;
    }
    if (cambiata) ImpostaFerriFondazione(r, d, nf);

    // Inner shelf: at least the stem's straight bars, on both faces.
    if (dm.MensolaAereaIn == 1 && dm.LunghezzaMensolaAerea > 0 && r.NumFerriMensolaAerea > 0) {
        int n = std::max(r.NumFerriMensolaAerea, n1);
        const double h = dm.SpessoreMensolaAereaIncastro;
        while (true) {
            sigma = tensione(h, n * a, n * a, r.MomentoMensolaAerea[0], r.TaglioMensolaAerea[0]);
            if (FessureVerificate(sigma, limite, d, 100.0 / n)) break;
            if (!FerriEntranoNelMetro(n + 1, d)) return ferma("mensola aerea", sigma);
            ++n;
        }
        r.NumFerriMensolaAerea = n;
        r.TestoFerriMensolaAerea = TestoFerri(n, d);
        r.AreaFerriMensolaAerea = n * a;
    }
    return true;
}

}  // namespace dunor
