#include "modules/stair_knee_beam/analysis/scalag_input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/stairs/carichi_scala.h"
#include "common/util/numeri_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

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
    return TestoCasellaLetto(riga, sep);
}

std::string TestoScrittoScalaG(std::string_view testo) {
    const std::string t(testo);
    const std::string punto = ConSeparatore(t, '.');
    if (std::count(punto.begin(), punto.end(), '.') > 1) return t;
    return rt::try_number(rt::trim(punto), '.') ? punto : t;
}

std::string NotaCasellaScalaG(int i) {
    const std::string opzioni = " Per modificare questo valore si può intervenire sulle Opzioni - Peso Proprio - Incidenza Tompagno.";
    switch (i) {
        case 34: return "Carico permanente strutturale (peso proprio) agente sulla rampa.";
        case 35: return "Carico permanente strutturale (peso proprio) agente su pianerottoli e sbalzi.";
        case 36: return "Carico accidentale previsto dalla normativa.";
        case 37:
            return "Se la Modalità Carichi è su automatico ed il riquadro Solaio adiacente è selezionato, F1 è la forza "
                   "trasmessa dalla trave di piano valutata, a vantaggio di statica, come 1/2 del carico della trave di "
                   "piano.";
        case 38: return "Distanza della forza F1 dall'appoggio sinistro.";
        case 39: return "Eventuale forza F2 agente sulla trave a ginocchio.";
        case 40: return "Distanza della forza F2 dall'appoggio sinistro.";
        case 41: return "Eventuale momento concentrato M1 agente sulla trave a ginocchio.";
        case 42: return "Distanza del momento M1 dall'appoggio sinistro.";
        case 43: return "Eventuale momento concentrato M2 agente sulla trave a ginocchio.";
        case 44: return "Distanza del momento M2 dall'appoggio sinistro.";
        case 45:
            return "Luce maggiore tra quella del solaio perpendicolare alle rampe sul lato sinistro delle stesse e quella "
                   "sul lato destro.";
        case 46: return "Carico permanente agente sul solaio perpendicolare alle rampe.";
        case 47:
            return "Valutazione del carico permanente (peso proprio + peso muratura) agente sulla trave di piano "
                   "considerata di dimensioni uguali alla trave a ginocchio." + opzioni;
        case 48:
            return "Carico permanente strutturale (peso proprio trave) agente sulla trave a ginocchio in corrispondenza "
                   "del pianerottolo di riposo." + opzioni;
        case 49:
            return "Carico accidentale agente sulla trave a ginocchio in corrispondenza del pianerottolo di riposo." +
                   opzioni;
        case 50:
            return "Carico permanente strutturale (peso proprio trave) agente sulla trave a ginocchio in corrispondenza "
                   "della rampa." + opzioni;
        case 51: return "Carico accidentale agente sulla trave a ginocchio in corrispondenza della rampa." + opzioni;
        case 52:
            return "Carico permanente strutturale (peso proprio trave + eventuale solaio adiacente) agente sulla trave a "
                   "ginocchio in corrispondenza del pianerottolo di arrivo." + opzioni;
        case 53:
            return "Carico accidentale agente sulla trave a ginocchio (e sull'eventuale solaio adiacente) in "
                   "corrispondenza del pianerottolo di arrivo." + opzioni;
        case 59: return "Carico accidentale agente sul solaio perpendicolare alle rampe.";
        case 60: return "Carico permanente non strutturale (pavimento, intonaco, ecc.) agente sulla rampa.";
        case 61: return "Carico permanente non strutturale (pavimento, intonaco, ecc.) agente su pianerottoli e sbalzi.";
        case 62:
            return "Carico permanente non strutturale (peso muratura) agente sulla trave a ginocchio in corrispondenza "
                   "del pianerottolo di riposo." + opzioni;
        case 63:
            return "Carico permanente non strutturale (peso muratura) agente sulla trave a ginocchio in corrispondenza "
                   "della rampa." + opzioni;
        case 64:
            return "Carico permanente non strutturale (peso muratura + eventuale solaio adiacente) agente sulla trave a "
                   "ginocchio in corrispondenza del pianerottolo di arrivo." + opzioni;
        default: return "";
    }
}

int ProssimaCasellaScalaG(int scheda, int i, const std::function<bool(int)>& usabile) {
    if (scheda < 0 || scheda > 2) return i;
    const auto successiva = [scheda](int j) {
        if (scheda == 0) return j == kSgFcd ? kSgTauRd : (j >= kSgCoeffOmog || (j > kSgFcd && j < kSgTauRd) ? 0 : j + 1);
        if (scheda == 1) return j >= kSgAltezzaTraveTestataSx || j < kSgLuceRampa ? kSgLuceRampa : j + 1;
        return j >= kSgCaricoG2GinocchioDx || j < kSgCaricoG1Rampa ? kSgCaricoG1Rampa : j + 1;
    };
    int j = i;
    for (int n = 0; n < kNumCampiScalaG; ++n) {
        j = successiva(j);
        if (j == i) return i;
        if (usabile(j)) return j;
    }
    return i;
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

double AltezzaGradinoScalaG(const DatiScalaG& d) {
    return d.SpessoreSolettaRampa + std::cos(AngoloRampa(d.DislivelloPianerottoli, d.LuceRampa)) * d.AlzataGradino - 3;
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
