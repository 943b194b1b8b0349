#include "modules/inverted_beam/analysis/trave_rov_validazione.h"

#include <string>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr int kSchedaCampate = 1;

// A T section: a flange height that is neither 0 nor the whole height.
bool sezione_a_t(const DatiTraveRov& d, int i) { return d.AltezzaAla[i] != 0 && d.AltezzaAla[i] != d.AltezzaTotale[i]; }

bool sezione_mancante(const DatiTraveRov& d, int i) {
    return d.AltezzaTotale[i] == 0 || d.BaseMaggiore[i] == 0 || (sezione_a_t(d, i) && d.BaseAnima[i] == 0);
}

std::string valore(double v) { return rt::number_text(v); }

}  // namespace

EsitoVerificaRov VerificaBaseValoriRov(const DatiTraveRov& d) {
    EsitoVerificaRov e;
    for (int i = 0; i < kNumCampiTraveRov; ++i)
        if (d.TestoDati[i].empty()) {
            e.ok = false;
            e.casella = i;
            e.campo_vuoto = true;
            e.messaggio = "Campo dati vuoto non ammesso!";
            return e;
        }
    const int n = d.NumCampate;
    std::string soggetto;
    if (d.LuceCampata[0] != 0 && sezione_mancante(d, 0)) {
        soggetto = "Sbalzo Sinistro:";
    } else if (d.LuceCampata[n + 1] != 0 && sezione_mancante(d, n + 1)) {
        soggetto = "Sbalzo Destro:";
    } else {
        for (int i = 1; i <= n && soggetto.empty(); ++i) {
            const std::string k = std::to_string(i) + ". ";
            if (d.LuceCampata[i] == 0)
                soggetto = "Luce campata " + k;
            else if (d.BaseMaggiore[i] == 0)
                soggetto = "Base sezione campata " + k;
            else if (sezione_a_t(d, i) && d.BaseAnima[i] == 0)
                soggetto = "Base anima campata " + k;
            else if (d.AltezzaTotale[i] == 0)
                soggetto = "Altezza sezione campata " + k;
        }
    }
    if (soggetto.empty()) return e;
    e.ok = false;
    e.scheda = kSchedaCampate;
    e.messaggio = soggetto + "\r\r" + "Valore nullo non ammesso.";
    return e;
}

EsitoVerificaRov VerificaDatiRov(const DatiTraveRov& d, const MessaggioVerificaRov& mostra, const std::string& acapo) {
    EsitoVerificaRov e;
    const auto dice = [&](const std::string& testo, bool ok_annulla = false) {
        e.messaggio = testo;
        if (mostra) mostra(testo, ok_annulla);
    };
    if (d.Copriferro < 2) {
        dice("Copriferro=" + valore(d.Copriferro) + ": Valore non ammesso." + acapo + "Valore minimo: 2");
        e.ok = false;
        e.casella = kRovCopriferro;
    }
    if (d.CoeffOmog == 0) {
        dice("Coeff. omogen.=" + valore(d.CoeffOmog) + ": Valore non ammesso." + acapo + "Valore consigliato: 15");
        e.ok = false;
        e.casella = kRovCoeffOmog;
    }
    // The soil carries the beam through its constant: without one there is no beam on soil.
    if (d.CostanteElastica == 0) {
        dice("Costante elastica=" + valore(d.CostanteElastica) + ": Valore non ammesso.");
        e.ok = false;
        e.casella = kRovCostanteElastica;
    }
    const int n = d.NumCampate;
    const auto sbalzo = [&](int i, const char* nome) {
        if (!(d.LuceCampata[i] > 0) || !(d.AltezzaTotale[i] < 8)) return false;
        dice(std::string(nome) + valore(d.AltezzaTotale[i]) + ": Valore non ammesso." + acapo + "Valore minimo: 8");
        e.ok = false;
        e.scheda = kSchedaCampate;
        return true;
    };
    if (sbalzo(0, "Altezza sbalzo sinistro=") || sbalzo(n + 1, "Altezza sbalzo destro=")) return e;
    for (int i = 1; i <= n; ++i)
        if (d.AltezzaTotale[i] < d.LuceCampata[i] / 30) {
            dice("Altezza Trave campata " + std::to_string(i) + " < di 1/30 della luce.");
            e.ok = false;
        }
    for (int i = 1; i <= n + 1; ++i)
        if (d.CaricoG1Pilastro[i] + d.CaricoG2Pilastro[i] + d.CaricoQPilastro[i] == 0) {
            dice("Scarico dei pilastri nullo." + acapo, true);
            e.ok = false;
            return e;
        }
    for (int i = 1; i <= n + 1; ++i)
        if (d.LarghezzaAppoggio[i] == 0) {
            dice("Larghezza dei pilastri nulla." + acapo, true);
            e.ok = false;
            return e;
        }
    return e;
}

}  // namespace dunor
