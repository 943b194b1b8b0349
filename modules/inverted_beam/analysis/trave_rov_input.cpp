#include "modules/inverted_beam/analysis/trave_rov_input.h"

#include <algorithm>
#include <cmath>

#include "common/util/numeri_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

double ValoreCasellaRov(std::string_view testo) { return rt::typed_number(testo); }

void AcquisisciParametriRov(DatiTraveRov& d) {
    const double n = ValoreCasellaRov(d.TestoDati[kRovNumCampate]);
    d.NumCampate = std::clamp<int>(rt::cint(std::clamp(n, -1.0, kMaxCampateRov + 1.0)), 0, kMaxCampateRov);
    for (int i = 1; i < kNumCampiTraveRov; ++i)
        ValoreDellaCasella(kCampiCaselleTraveRov, d, i) = ValoreCasellaRov(d.TestoDati[i]);
}

std::string TestoCasellaRov(int i, double v) {
    if (i == kRovTauRd || i == kRovFctd) return rt::format_number(v, "0.00");
    return rt::number_text(v);
}

CampateCasella CampateDaCasellaRov(std::string_view testo) {
    const double v = ValoreCasellaRov(testo);
    if (v >= kMaxCampateRov + 0.5) return {0, true};
    const int n = v < 0.5 ? 0 : rt::cint(v);
    return {std::max(n, 1), false};
}

double ValoreCellaRov(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

std::string TestoCellaRov(double v) { return rt::number_text(v); }

std::array<double, 4> TensioniAmmissibiliRov(double Rck) { return TensioniAmmissibiliDaRck(Rck); }

double PesoProprioRov(double b, double B, double Ha, double H, double peso_specifico) {
    const double area = Ha * (B - b) + H * b;
    const double p = peso_specifico * area / 10000;
    // Rounded down to one decimal, the last binary digits of p not counting (4650 cm² is 1162.5).
    return rt::int_floor(std::round(p * 10 * 1e6) / 1e6) / 10;
}

int VoceAcciaioRov(double Fyk) {
    for (int i = 0; i < static_cast<int>(kAcciaiRov.size()); ++i)
        if (kAcciaiRov[i].Fyk == Fyk) return i;
    return -1;
}

int VoceClasseRov(double Rck) {
    for (int i = 0; i < static_cast<int>(kClassiRov.size()); ++i)
        if (kClassiRov[i].Rck == Rck) return i;
    return -1;
}

std::string NotaCodiceRov(int pilastro, int voce) {
    voce = std::clamp(voce, 0, static_cast<int>(kCategorieRov.size()) - 1);
    const std::string testo = kCategorieRov[voce];
    const std::string categoria = voce == 0 ? "carico permanente" : "carico variabile" + rt::mid(testo, 10);
    return "Codice carico variabile pilastro " + std::to_string(pilastro) + ": " + rt::left(testo, 4) + "\"" +
           rt::ucase(categoria) + "\"";
}

}  // namespace dunor
