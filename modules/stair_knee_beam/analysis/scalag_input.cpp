#include "modules/stair_knee_beam/analysis/scalag_input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// A number as the slots and boxes hold it: the named value and its slot, then the box text.
void scrivi(DatiScalaG& d, int i, double v, const std::string& testo) {
    if (double* p = ValoreCampoScalaG(d, i)) *p = v;
    d.Dati[static_cast<std::size_t>(i)] = v;
    d.TXT_Dati[static_cast<std::size_t>(i)] = testo;
}

}  // namespace

double ValoreCasellaScalaG(std::string_view testo) {
    const std::string t = rt::trim(testo);
    if (t.empty() || t == "," || t == "-") return 0;
    return NumeroEntrambiSeparatori(t);
}

void LeggiDatiMaschera(DatiScalaG& d) {
    for (int i = 0; i < kNumCampiScalaG; ++i) {
        if (i == kSgPesoTraveETompagno) continue;
        const double v = ValoreCasellaScalaG(d.TXT_Dati[static_cast<std::size_t>(i)]);
        d.Dati[static_cast<std::size_t>(i)] = v;
        *ValoreCampoScalaG(d, i) = v;
    }
    GeoLuce(d);
}

std::string TestoMostratoScalaG(int i, double v) {
    switch (i) {
        case kSgAlzataGradino:
        case kSgPedataGradino:
        case kSgAltezzaPianerottolo:
        case kSgSfalsamentoRampe:
        case kSgLarghezzaTravetto:
        case kSgInterasseTravetti:
            return rt::format_number(v, "0.00");
        default:
            return rt::number_text(v);
    }
}

std::string TestoLettoScalaG(std::string_view riga, char sep) {
    const std::string t = rt::trim(riga);
    const std::string punto = con_separatore(t, '.');
    // One separator at most: a text with two is not a number of either notation.
    if (std::count(punto.begin(), punto.end(), '.') > 1) return t;
    if (!rt::try_number(punto, '.')) return t;
    return con_separatore(t, sep);
}

std::string TestoScrittoScalaG(std::string_view testo) {
    const std::string t(testo);
    const std::string punto = con_separatore(t, '.');
    if (std::count(punto.begin(), punto.end(), '.') > 1) return t;
    return rt::try_number(rt::trim(punto), '.') ? punto : t;
}

bool AmmetteSegnoScalaG(int i) {
    return i == kSgDislivelloPianerottoli || i == kSgForzaF1 || i == kSgForzaF2 || i == kSgMomentoM1 ||
           i == kSgMomentoM2;
}

void GeoLuce(DatiScalaG& d) { d.LuceComplessiva = d.LuceRampa + d.LucePianerottoloSx + d.LucePianerottoloDx; }

void GeoGradino(DatiScalaG& d) {
    if (d.NumGradini == 0) {
        scrivi(d, kSgAlzataGradino, 0, "0");
        scrivi(d, kSgPedataGradino, 0, "0");
        return;
    }
    const double a = std::abs(d.DislivelloPianerottoli) / d.NumGradini;
    const double p = d.LuceRampa / d.NumGradini;
    scrivi(d, kSgAlzataGradino, a, rt::format_number(a, "0.00"));
    scrivi(d, kSgPedataGradino, p, rt::format_number(p, "0.00"));
}

void GeoTravetto(DatiScalaG& d) {
    const double v = d.InterasseTravetti - d.LarghezzaTravetto;
    scrivi(d, kSgLarghezzaPignatte, v, rt::number_text(v));
}

void GeoPianerottolo(DatiScalaG& d, double alfa) {
    if (d.OpzioneSfalsamento == 0) {
        const double v =
            2 * (d.AltezzaPianerottolo - d.AlzataGradino / 2 - d.SpessoreSolettaRampa / std::cos(alfa)) / std::tan(alfa);
        if (std::isfinite(v)) scrivi(d, kSgSfalsamentoRampe, v, rt::format_number(v, "0.00"));
        return;
    }
    if (std::abs(alfa) == std::numbers::pi / 2) return;
    const double v = d.SpessoreSolettaRampa / std::cos(alfa) + d.AlzataGradino / 2 + d.SfalsamentoRampe / 2 * std::tan(alfa);
    if (std::isfinite(v)) scrivi(d, kSgAltezzaPianerottolo, v, rt::format_number(v, "0.00"));
}

}  // namespace dunor
