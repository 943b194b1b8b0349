#include "modules/continuous_beam/trave_con_input.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

double ValoreCasella(std::string_view testo) { return rt::typed_number(testo); }

void AcquisisciParametri(DatiTrave& d) {
    double* valori[kNumCampiTrave] = {nullptr,      &d.Copriferro, &d.Rck,  &d.SigmaCAmm, &d.TauC0,
                                      &d.TauC1,     &d.TauTorsione, &d.Fcd, &d.TauRd,     &d.Fctd,
                                      &d.Fyk,       &d.Fyd,        &d.SigmaFeAmm, &d.CoeffOmog};
    for (int i = 1; i < kNumCampiTrave; ++i) *valori[i] = ValoreCasella(d.TestoDati[i]);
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

std::array<double, 4> TensioniAmmissibili(double Rck) {
    const auto t = [](double x) { return rt::fix(std::round(x * 100 * 1e6) / 1e6) / 100; };
    const double tau1 = t(14 + (Rck - 150) / 35);
    return {t(60 + (Rck - 150) / 4), t(4 + (Rck - 150) / 75), tau1, t(1.1 * tau1)};
}

double PesoProprioSezione(double b, double B, double a, double h, double peso_specifico) {
    const double area = b * h + a * (B - b);
    const double g = peso_specifico * area / 10000;
    return rt::fix(std::round(g * 10 * 1e6) / 1e6) / 10;
}

std::optional<int> CampateDaTesto(std::string_view testo) {
    const double v = ValoreCasella(testo);
    if (!(v < kMaxCampate + 0.5)) return std::nullopt;
    if (v <= 0) return 0;
    return rt::cint(v);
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
