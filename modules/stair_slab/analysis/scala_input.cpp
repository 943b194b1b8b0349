#include "modules/stair_slab/analysis/scala_input.h"

#include <algorithm>
#include <cmath>

#include "common/util/numeri_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::string con_separatore(std::string t, char sep) {
    for (char& c : t)
        if (c == ',' || c == '.') c = sep;
    return t;
}

}  // namespace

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

TravettiScala GeoTravetto(const DatiScala& d) { return GeometriaTravetti(d.LarghezzaRampa, d.LarghezzaPignatte); }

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
    return con_separatore(t, sep);
}

std::string TestoLettoScala(std::string_view testo, char sep) {
    std::string t = rt::trim(testo);
    const std::string punto = con_separatore(t, '.');
    if (std::count(punto.begin(), punto.end(), '.') > 1) return t;
    if (!rt::try_number(punto, '.')) return t;
    return con_separatore(t, sep);
}

bool AmmetteSegnoScala(int i) { return i == kScDislivelloPianerottoli || (i >= kScForzaF1 && i <= kScAscissaM2); }

int FiltraTastoScala(int i, int tasto, std::string_view testo, std::string_view selezione, char sep) {
    if (tasto == '-') {
        if (!AmmetteSegnoScala(i)) return 0;
        std::string resto(testo);
        if (!selezione.empty()) {
            const auto p = resto.find(selezione);
            if (p != std::string::npos) resto.erase(p, selezione.size());
        }
        return resto.find('-') == std::string::npos ? tasto : 0;
    }
    return FiltraTastoCasella(tasto, testo, selezione, sep);
}

int ProssimaCasellaScala(int scheda, int i, const std::function<bool(int)>& usabile) {
    constexpr int primo[3] = {0, 7, 38}, ultimo[3] = {6, 37, 46};
    if (scheda < 0 || scheda > 2) return i;
    int n = i;
    for (int passi = 0; passi <= kNumCampiScala; ++passi) {
        ++n;
        if (n > ultimo[scheda] || n < primo[scheda]) n = primo[scheda];
        if (n == i) return i;
        if (usabile(n)) return n;
    }
    return i;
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
    for (int i = 0; i < static_cast<int>(kAcciaiScala.size()); ++i)
        if (kAcciaiScala[i].Fyk == Fyk) return i;
    return -1;
}

int VoceClasseScala(double Rck) {
    for (int i = 0; i < static_cast<int>(kClassiScala.size()); ++i)
        if (kClassiScala[i].Rck == Rck) return i;
    return -1;
}

std::array<std::optional<double>, 4> TensioniAmmissibiliScala(double Rck) {
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(Rck);
    std::array<std::optional<double>, 4> r;
    for (int k = 0; k < 4; ++k)
        if (t[k] > 0) r[k] = t[k];
    return r;
}

}  // namespace dunor
