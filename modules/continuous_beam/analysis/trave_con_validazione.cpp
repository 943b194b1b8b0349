#include "modules/continuous_beam/analysis/trave_con_validazione.h"

#include "common/util/valore_massimo.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "modules/continuous_beam/analysis/trave_con_input.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

EsitoVerifica fallita(std::string messaggio, int scheda, bool valore_nullo = true) {
    EsitoVerifica e;
    e.ok = false;
    e.messaggio = std::move(messaggio);
    e.scheda = scheda;
    e.valore_nullo = valore_nullo;
    return e;
}

std::string testo(double v) { return TestoValore(v); }

}  // namespace

std::string NomeLuceCampata(const DatiTrave& d, int i) {
    if (i == 0) return "Luce sbalzo sinistro";
    if (i == d.NumCampate + 1) return "Luce sbalzo destro";
    return "Luce campata " + std::to_string(i);
}

std::string LuogoCampata(const DatiTrave& d, int i) {
    if (i == 0) return "sullo sbalzo sinistro";
    if (i == d.NumCampate + 1) return "sullo sbalzo destro";
    return "sulla campata " + std::to_string(i);
}

EsitoVerifica VerificaBaseValori(const DatiTrave& d, bool distribuiti_attivi) {
    const int n = d.NumCampate;
    for (int i = 0; i < kNumCampiTrave; ++i)
        if (d.TestoDati[i].empty()) {
            EsitoVerifica e = fallita("", -1);
            e.casella = i;
            return e;
        }
    if (EsisteCampata(d, 0) && (d.AltezzaTotale[0] == 0 || d.BaseMaggiore[0] == 0))
        return fallita("Sezione sbalzo sinistro non definita.", 1);
    if (EsisteCampata(d, n + 1) && (d.AltezzaTotale[n + 1] == 0 || d.BaseMaggiore[n + 1] == 0))
        return fallita("Sezione sbalzo destro non definita.", 1);
    // As long as the span grid takes: the run lays out a value for every centimetre of the beam.
    for (int i = 0; i <= n + 1; ++i)
        if (d.LuceCampata[i] > kMaxLunghezzaCella)
            return fallita(MessaggioValoreMassimo(NomeLuceCampata(d, i), d.LuceCampata[i], kMaxLunghezzaCella), 1,
                           false);
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string(i);
        if (d.LuceCampata[i] == 0) return fallita("Luce campata " + k + " non definita.", 1);
        if (d.BaseMaggiore[i] == 0) return fallita("Base campata " + k + " non definita.", 1);
        if (d.AltezzaTotale[i] == 0) return fallita("Altezza campata " + k + " non definita.", 1);
    }
    if (distribuiti_attivi)
        for (int i = 0; i <= n + 1; ++i)
            for (int j = 1; j <= d.NumCarDistr[i]; ++j) {
                const double a = d.CarDistrAmpiezza[i][j];
                if (a == 0) return fallita("Estensione del carico distribuito non definita.", 4);
                if (a > rt::cint(d.LuceCampata[i]))
                    return fallita("Estensione del carico distribuito maggiore della luce.", 4);
            }
    // A load beyond the end of its span would be analysed as a load on the next one.
    const auto fuori = [](double da, double a, double luce) { return da < 0 || da + a > luce + 1e-9; };
    for (int i = 0; i <= n + 1; ++i) {
        const std::string luce = " (luce " + testo(d.LuceCampata[i]) + " cm).";
        for (int j = 1; j <= d.NumCarDistr[i]; ++j)
            if (fuori(d.CarDistrDistanza[i][j], d.CarDistrAmpiezza[i][j], d.LuceCampata[i]))
                return fallita("Il carico distribuito n. " + std::to_string(j) + " " + LuogoCampata(d, i) +
                                   " termina oltre la fine della campata" + luce,
                               4, false);
        for (int j = 1; j <= d.NumForzeConc[i]; ++j)
            if (fuori(d.ForzaDistanza[i][j], 0, d.LuceCampata[i]))
                return fallita("La forza concentrata n. " + std::to_string(j) + " " + LuogoCampata(d, i) +
                                   " è oltre la fine della campata" + luce,
                               5, false);
        for (int j = 1; j <= d.NumCoppie[i]; ++j)
            if (fuori(d.CoppiaDistanza[i][j], 0, d.LuceCampata[i]))
                return fallita("La coppia n. " + std::to_string(j) + " " + LuogoCampata(d, i) +
                                   " è oltre la fine della campata" + luce,
                               6, false);
    }
    return {};
}

EsitoVerifica VerificaDati(const DatiTrave& d, const DomandaVerifica& domanda, const std::string& acapo) {
    const int n = d.NumCampate;
    const std::string a = acapo.empty() ? "\r\n" : acapo;
    EsitoVerifica e;
    if (d.Copriferro < 2) {
        domanda("Copriferro=" + testo(d.Copriferro) + ": Valore non ammesso." + a + "Valore minimo: 2", false);
        e.ok = false;
        e.casella = 1;
    }
    if (d.CoeffOmog == 0) {
        domanda("Coeff. omogen.=" + testo(d.CoeffOmog) + ": Valore non ammesso." + a + "Valore consigliato: 15", false);
        e.ok = false;
        e.casella = 13;
    }
    const auto ferma = [&e](int scheda) {
        e.ok = false;
        e.scheda = scheda;
        return e;
    };
    if (EsisteCampata(d, 0) && d.AltezzaTotale[0] < 8) {
        domanda("Altezza sbalzo sinistro=" + testo(d.AltezzaTotale[0]) + ": Valore non ammesso." + a +
                    "Valore minimo: 8",
                false);
        return ferma(1);
    }
    if (EsisteCampata(d, n + 1) && d.AltezzaTotale[n + 1] < 8) {
        domanda("Altezza sbalzo destro=" + testo(d.AltezzaTotale[n + 1]) + ": Valore non ammesso." + a +
                    "Valore minimo: 8",
                false);
        return ferma(1);
    }
    for (int i = 0; i <= n + 1; ++i)
        if ((d.AltezzaAla[i] == 0 && d.AltezzaTotale[i] > 0) || (d.BaseAnima[i] == 0 && d.BaseMaggiore[i] > 0)) {
            domanda("Per sezione rettangolare assumere:" + a + "Altezza Ala = Altezza Totale," + a +
                        "Base Anima = Base Maggiore.",
                    true);
            return ferma(-1);
        }
    bool scariche = true;
    for (int i = 1; i <= n; ++i)
        if (d.CaricoG1[i] != 0 || d.CaricoG2[i] != 0 || d.NumCarDistr[i] > 0 || d.NumForzeConc[i] > 0 ||
            d.NumCoppie[i] > 0)
            scariche = false;
    if (scariche) {
        domanda("Campate tutte scariche." + a + "Inserire almeno un tipo di carico.", true);
        return ferma(-1);
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= d.NumCarDistr[i]; ++j)
            if (d.CarDistrIniziale[i][j] == 0 && d.CarDistrFinale[i][j] == 0) {
                domanda("Carico distribuito non definito." + a, true);
                return ferma(-1);
            }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= d.NumForzeConc[i]; ++j)
            if (d.ForzaConc[i][j] == 0) {
                domanda("Forza Concentrata non definita." + a, true);
                return ferma(-1);
            }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= d.NumCoppie[i]; ++j)
            if (d.CoppiaConc[i][j] == 0) {
                domanda("Momento non definito." + a, true);
                return ferma(-1);
            }
    // The depth question comes last, and only for data that can run: its OK goes on, which a
    // refused value would not let it do.
    if (!e.ok) return e;
    for (int i = 1; i <= n; ++i)
        if (d.AltezzaTotale[i] < d.LuceCampata[i] / 30) {
            const bool ok = domanda("Altezza Trave campata " + std::to_string(i) + " < di 1/30 della luce \r\n" +
                                        "'Annulla' per rettificare il valore dell'altezza;\r\n'OK' per proseguire.",
                                    true);
            if (!ok) return ferma(-1);
        }
    return e;
}

}  // namespace dunor
