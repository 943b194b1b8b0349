#include "modules/continuous_beam/analysis/trave_con_input.h"

#include <algorithm>
#include <cmath>

#include "common/util/numeri_input.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

double ValoreCasella(std::string_view testo) { return rt::typed_number(testo); }

void AcquisisciParametri(DatiTrave& d) {
    for (int i = 1; i < kNumCampiTrave; ++i)
        ValoreDellaCasella(kCampiCaselleTrave, d, i) = ValoreCasella(d.TestoDati[i]);
}

std::string TestoCella(double v) {
    std::string t = rt::number_text(v);
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

std::optional<double> NumeroCella(std::string_view testo) {
    std::string t = rt::trim(testo);
    std::replace(t.begin(), t.end(), ',', '.');
    return rt::try_number(t, '.');
}

double ValoreCella(std::string_view testo) {
    std::string t(testo);
    std::replace(t.begin(), t.end(), ',', '.');
    return rt::val(t);
}

std::array<double, 4> TensioniAmmissibili(double Rck) { return TensioniAmmissibiliDaRck(Rck); }

double PesoProprioSezione(double b, double B, double a, double h, double peso_specifico) {
    const double area = b * h + a * (B - b);
    const double g = peso_specifico * area / 10000;
    return rt::fix(std::round(g * 10 * 1e6) / 1e6) / 10;
}

std::optional<int> CampateDaTesto(std::string_view testo) {
    const double v = ValoreCasella(testo);
    if (!(v >= 0.5 && v < kMaxCampate + 0.5)) return std::nullopt;
    const int n = rt::cint(v);
    if (n < 1) return std::nullopt;  // 0.5 rounds to 0
    return n;
}

std::optional<LimiteCella> LimiteDiCella(int p, int c) {
    const auto lunghezza = [](const char* campo) { return LimiteCella{campo, false, kMaxLunghezzaCella}; };
    const auto carico = [](const char* campo, bool negativi) { return LimiteCella{campo, negativi, std::nullopt}; };
    switch (p) {
        case 0: {
            constexpr const char* campi[8] = {"",           "Luce",          "Peso perm. G1", "Peso perm. G2",
                                              "Base Anima", "Base Maggiore", "Altezza Ala",   "Altezza Totale"};
            if (c == 2 || c == 3) return carico(campi[c], false);
            if (c >= 1 && c <= 7) return lunghezza(campi[c]);
            return std::nullopt;
        }
        case 1:
            if (c == 2) return lunghezza("Larghezza Appoggio");
            return std::nullopt;
        case 3:
            if (c == 1) return carico("Carico Iniziale", false);
            if (c == 2) return carico("Carico Finale", false);
            // Distances and extents are held inside their span by the editor's own rule.
            if (c == 3) return carico("Distanza da Sinistra", false);
            if (c == 4) return carico("Ampiezza", false);
            return std::nullopt;
        case 4:
        case 5:
            if (c == 1) return carico(p == 4 ? "Forza" : "Coppia", true);
            if (c == 2) return carico("Distanza da Sinistra", false);
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<std::string> MotivoCellaNonAmmessa(const LimiteCella& l, double v) {
    if (l.massimo && !(v >= (l.negativi ? -*l.massimo : 0) && v <= *l.massimo))
        return "valore non ammesso (da " + (l.negativi ? "-" + rt::number_text(*l.massimo) : std::string("0")) + " a " +
               rt::number_text(*l.massimo) + (l.unita.empty() ? "" : " " + l.unita) + ").";
    if (!l.negativi && v < 0) return std::string("valore negativo non ammesso.");
    return std::nullopt;
}

std::optional<std::string> CellaNonAmmessa(const LimiteCella& l, double v) {
    const auto m = MotivoCellaNonAmmessa(l, v);
    if (!m) return std::nullopt;
    return l.campo + ": " + *m;
}

std::optional<double> LimitaDistanza(double v, double luce) {
    if (v < 0) return std::nullopt;
    return std::min(v, luce);
}

std::optional<double> LimitaAmpiezza(double v, double luce, double distanza) {
    if (v < 0) return std::nullopt;
    return std::min(v, luce - distanza);
}

int VoceAcciaio(double Fyk) {
    constexpr double fyk[] = {4500, 4300, 3750, 3150, 2150};
    for (int i = 0; i < 5; ++i)
        if (Fyk == fyk[i]) return i;
    return -1;
}

int VoceCalcestruzzo(double Rck) {
    constexpr double rck[] = {100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 670, 750, 850, 950, 1050};
    for (int i = 0; i < 16; ++i)
        if (Rck == rck[i]) return i;
    return -1;
}

bool ConteggioFuoriLimite(double v) { return !(v >= 0 && v < kMaxCarichiCampata + 0.5); }

}  // namespace dunor
