#include "dialogs/sismica/pericolosita.h"

#include <cmath>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

ValoriSito MediaPunti(const EsitoRicerca& esito, const SitoSismico& sito) {
    ValoriSito v;
    if (!esito.Eseguita || !esito.Valida) return v;
    ValoriPeriodi media{};
    if (esito.Isole) {
        media = *esito.Isola;
    } else {
        std::array<double, 4> delta{};
        int coincide = -1;
        for (int k = 0; k < 4; ++k) {
            const NodoSismico& p = esito.DatiPunti[k];
            delta[k] = std::sqrt((sito.Latitudine - p.LAT) * (sito.Latitudine - p.LAT) +
                                 (sito.Longitudine - p.LON) * (sito.Longitudine - p.LON));
            if (delta[k] == 0) coincide = k;
        }
        if (coincide >= 0) {
            media = esito.DatiPunti[coincide].Valori;
        } else {
            double pesi = 0;
            for (int k = 0; k < 4; ++k) pesi += 1.0 / delta[k];
            for (int j = 0; j < kValoriPeriodi; ++j) {
                double somma = 0;
                for (int k = 0; k < 4; ++k) somma += esito.DatiPunti[k].Valori[j] / delta[k];
                media[j] = somma / pesi;
            }
        }
    }
    for (int i = 0; i < kNumPeriodi; ++i) {
        v.AgMedia[i] = rt::csng(media[3 * i]);
        v.F0Media[i] = rt::csng(media[3 * i + 1]);
        v.TcMedia[i] = rt::csng(media[3 * i + 2]);
    }
    v.Ag50 = v.AgMedia[1];
    v.Validi = true;
    return v;
}

RigheGridMedia TestiGridMedia(const ValoriSito& v) {
    RigheGridMedia t{};
    if (!v.Validi) return t;
    for (int i = 0; i < kNumPeriodi; ++i)
        t[i] = {rt::format_number(v.AgMedia[i], "0.000"), rt::format_number(v.F0Media[i], "0.000"),
                rt::format_number(v.TcMedia[i], "0.000")};
    return t;
}

std::optional<double> CoeffUsoClasse(std::string_view classe) {
    if (classe == "I") return 0.7;
    if (classe == "II") return 1.0;
    if (classe == "III") return 1.5;
    if (classe == "IV") return 2.0;
    return std::nullopt;
}

VitaNominaleLetta LeggiVitaNominale(std::string_view testo) {
    VitaNominaleLetta l{rt::typed_number(testo), false};
    if (l.VitaNominale > 10 && l.VitaNominale < 50) l = {50, true};
    return l;
}

double VitaRiferimento(double vita_nominale, double coeff_uso) {
    const double vr = coeff_uso * vita_nominale;
    return vr < 35 ? 35 : vr;
}

std::optional<double> ProbabilitaSuperamento(std::string_view stato_limite) {
    const std::string_view codice = stato_limite.substr(0, 3);
    if (codice == "SLO") return 0.81;
    if (codice == "SLD") return 0.63;
    if (codice == "SLV") return 0.10;
    if (codice == "SLC") return 0.05;
    return std::nullopt;
}

std::int16_t PeriodoRitornoStato(double vita_riferimento, double pvr) {
    double tr = -vita_riferimento / std::log(1.0 - pvr);
    // Held before the rounding too, so that a long reference life cannot overflow the integer.
    if (!(tr <= 2475)) tr = 2475;
    const std::int16_t t = rt::cint(tr);
    return t < 30 ? std::int16_t{30} : t;
}

int IntervalloPeriodo(int periodo_ritorno) {
    for (int i = 2; i <= kNumPeriodi - 1; ++i)
        if (periodo_ritorno < PeriodiRitorno[i - 1]) return i;
    return kNumPeriodi;
}

double InterpolaPeriodo(double p1, double p2, double tr1, double tr2, double tr) {
    if (tr == tr1) return p1;
    if (tr == tr2) return p2;
    return std::exp(std::log(p1) + std::log(p2 / p1) * std::log(tr / tr1) / std::log(tr2 / tr1));
}

int ZonaSismicaAg(double ag) {
    const double g = ag / 10.0;
    if (g <= 0.05) return 4;
    if (g <= 0.15) return 3;
    if (g <= 0.25) return 2;
    return 1;
}

ValoriStatoLimite ParametriStatoLimite(const ValoriSito& sito, const DatiStatoLimite& dati) {
    ValoriStatoLimite r;
    const auto pvr = ProbabilitaSuperamento(dati.StatoLimite);
    if (!sito.Validi || !pvr) return r;
    r.VitaRiferimento = VitaRiferimento(dati.VitaNominale, dati.CoeffUso);
    r.PeriodoRitorno = PeriodoRitornoStato(r.VitaRiferimento, *pvr);
    const int i = IntervalloPeriodo(r.PeriodoRitorno);
    const double tr1 = PeriodiRitorno[i - 2], tr2 = PeriodiRitorno[i - 1];
    const auto interpola = [&](const std::array<float, kNumPeriodi>& p, double& out) {
        const double p1 = p[i - 2], p2 = p[i - 1];
        if (!(p1 > 0) || !(p2 > 0)) return false;  // no logarithm of them
        out = InterpolaPeriodo(p1, p2, tr1, tr2, r.PeriodoRitorno);
        return true;
    };
    if (!interpola(sito.AgMedia, r.Ag) || !interpola(sito.F0Media, r.F0) || !interpola(sito.TcMedia, r.TcStar))
        return {};
    r.ZonaSismica = ZonaSismicaAg(r.Ag);
    r.Validi = true;
    return r;
}

}  // namespace dunor
