#include "modules/stair_slab/analysis/scala_input.h"

#include <algorithm>
#include <cmath>

#include "common/util/numeri_input.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

double ValoreCasellaScala(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

double MomentoInerziaScala(const DatiScala& d) {
    const double H = d.AltezzaSolaio;
    if (d.SolaioAlleggerito != 1) return 100 * H * H * H / 12;
    const double s = d.SpessoreSoletta, b = d.LarghezzaTravetto, i = d.InterasseTravetti;
    const double A = H * b + s * (i - b);
    if (A == 0) return 0;
    const double y = (s * s * (i - b) / 2 + H * H * b / 2) / A;
    return s * s * s * (i - b) / 3 + H * H * H * b / 3 - A * y * y;
}

void ConvertiDati(DatiScala& d) {
    for (int i = 0; i < kNumCampiScala; ++i) ValoreCampoScala(d, i) = ValoreCasellaScala(d.TestoDati[i]);
    d.MomentoInerzia = MomentoInerziaScala(d) / 100000000;
}

void GeoLuce(DatiScala& d) { d.LuceComplessiva = d.LuceRampa + d.LucePianerottoloSx + d.LucePianerottoloDx; }

GradinoScala GeoGradino(const DatiScala& d) {
    if (d.NumGradini == 0) return {};
    return {std::abs(d.DislivelloPianerottoli) / d.NumGradini, d.LuceRampa / d.NumGradini};
}

TravettiScala GeoTravetto(const DatiScala& d) {
    // A width beyond what the run takes is refused by the run; its count is never made.
    if (!(std::abs(d.LarghezzaRampa) <= kDimensioneMassimaScala)) return {};
    return GeometriaTravetti(d.LarghezzaRampa, d.LarghezzaPignatte);
}

std::string TestoCasellaScala(int i, double v, char sep) {
    std::string t;
    switch (i) {
        case kScFcd: case kScAlzataGradino: case kScPedataGradino: case kScLarghezzaTravetto:
        case kScInterasseTravetti: case kScTauRd: case kScFctd: case kScFyd:
            t = rt::format_number(v, "0.00");
            break;
        case kScFyk: t = rt::format_number(v, "0"); break;
        case kScCaricoG1Rampa: case kScCaricoG1Pianerottolo: case kScCaricoG2Rampa: case kScCaricoG2Pianerottolo:
            t = rt::format_number(v, "0.0");
            break;
        default: t = rt::number_text(v); break;
    }
    return ConSeparatore(t, sep);
}

std::string TestoLettoScala(std::string_view testo, char sep) {
    return TestoCasellaLetto(testo, sep);
}

bool AmmetteSegnoScala(int i) { return i == kScDislivelloPianerottoli || (i >= kScForzaF1 && i <= kScAscissaM2); }

int FiltraTastoScala(int i, int tasto, std::string_view testo, std::string_view selezione, char sep) {
    return FiltraTastoCasellaSegno(AmmetteSegnoScala(i), tasto, testo, selezione, sep);
}

int ProssimaCasellaScala(int scheda, int i, const std::function<bool(int)>& usabile) {
    constexpr CicloScheda cicli[3] = {{0, 6}, {7, 37}, {38, 46}};
    if (scheda < 0 || scheda > 2) return i;
    return ProssimaCasellaCiclo(cicli[scheda], i, usabile);
}

bool CasellaAscissa(int i) {
    return i == kScAscissaF1 || i == kScAscissaF2 || i == kScAscissaM1 || i == kScAscissaM2;
}

std::optional<double> AscissaLimitata(const DatiScala& d, double x) {
    double v = x;
    if (v < -d.LuceSbalzoSx) v = -d.LuceSbalzoSx;
    if (v > d.LuceComplessiva + d.LuceSbalzoDx) v = d.LuceComplessiva + d.LuceSbalzoDx;
    if (v == x) return std::nullopt;
    return v;
}

int VoceAcciaioScala(double Fyk) {
    return VoceDellaLista(kAcciaiScala, &AcciaioScala::Fyk, Fyk);
}

int VoceClasseScala(double Rck) {
    return VoceDellaLista(kClassiScala, &ClasseScala::Rck, Rck);
}

std::array<std::optional<double>, 4> TensioniAmmissibiliScala(double Rck) {
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(Rck);
    std::array<std::optional<double>, 4> r;
    for (int k = 0; k < 4; ++k)
        if (t[k] > 0) r[k] = t[k];
    return r;
}

}  // namespace dunor
