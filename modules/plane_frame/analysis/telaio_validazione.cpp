#include "modules/plane_frame/analysis/telaio_validazione.h"

#include <cmath>
#include <string_view>

#include "runtime/numbers.h"

namespace dunor {

namespace {

bool vuoto(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

std::string testo(double v) { return rt::number_text(v); }

std::string campata(int j) { return std::to_string(j) + "-" + std::to_string(j + 1); }

// The bound a length past it is named with.
std::string massimo(double v) {
    return v > kMassimaMisuraTelaio ? " (massimo " + testo(kMassimaMisuraTelaio) + " cm)" : std::string();
}

RilievoTelaio non_ammesso(const std::string& rilievo, int scheda, const std::string& acapo) {
    return {rilievo + acapo + acapo + "Valore non ammesso.", scheda, -1, false};
}

bool fuori(double v) { return !(v >= 0 && v <= kMassimaMisuraTelaio); }

// A width or depth of a beam or a column that is negative or past any frame: the first one,
// storey by storey.
std::optional<RilievoTelaio> sezione_non_ammessa(const DatiTelaio& d, const std::string& acapo) {
    for (int i = 1; i <= d.NumImpalcati; ++i) {
        for (int j = 1; j <= d.NumCampate; ++j)
            if (fuori(V(d.BaseTrave[i][j])) || fuori(V(d.AltezzaTrave[i][j])))
                return non_ammesso("Piano " + std::to_string(i) + ",  Trave " + campata(j) + ": sezione " +
                                       testo(V(d.BaseTrave[i][j])) + " x " + testo(V(d.AltezzaTrave[i][j])) +
                                       " cm.",
                                   kSchedaTraviTelaio, acapo);
        for (int j = 1; j <= d.NumPilastri; ++j)
            if (fuori(V(d.BaseRitto[i][j])) || fuori(V(d.AltezzaRitto[i][j])))
                return non_ammesso("Piano " + std::to_string(i) + ",  Pilastro " + std::to_string(j) + ": sezione " +
                                       testo(V(d.BaseRitto[i][j])) + " x " + testo(V(d.AltezzaRitto[i][j])) +
                                       " cm.",
                                   kSchedaRittiTelaio, acapo);
    }
    return std::nullopt;
}

// A load code outside the list (a damaged project), or a load that is no finite number.
bool codice_valido(const ValoreTelaio& c) {
    const int k = CodiceEffettivo(c);
    return k >= 1 && k <= 13;
}

std::optional<RilievoTelaio> carico_non_valido(const DatiTelaio& d, const std::string& acapo) {
    const auto rilievo = [&](const std::string& dove, int scheda) {
        return non_ammesso(dove + ": carico o codice di carico non valido.", scheda, acapo);
    };
    for (int i = 1; i <= d.NumImpalcati; ++i) {
        const std::string piano = "Piano " + std::to_string(i);
        for (int j = 1; j <= d.NumCampate; ++j)
            if (!codice_valido(d.CodiceCaricoTrave[i][j]) || !std::isfinite(V(d.CaricoPermTrave[i][j])) ||
                !std::isfinite(V(d.CaricoVarTrave[i][j])))
                return rilievo(piano + ",  Trave " + campata(j), kSchedaCarichiTelaio);
        for (int j = 1; j <= d.NumPilastri; ++j)
            if (!codice_valido(d.CodiceMomentoNodo[i][j]) || !std::isfinite(V(d.MomentoNodo[i][j])))
                return rilievo(piano + ",  Nodo " + std::to_string(j), kSchedaNodiTelaio);
        if (!codice_valido(d.CodiceForzaOrizz[i]) || !std::isfinite(V(d.ForzaOrizzontale[i])))
            return rilievo(piano, kSchedaForzeTelaio);
    }
    return std::nullopt;
}

}  // namespace

std::optional<RilievoTelaio> VerificaDatiTelaio(const DatiTelaio& d, const std::string& acapo) {
    for (int i = 0; i < kNumCampiTelaio; ++i)
        if (vuoto(d.TestoDati[static_cast<std::size_t>(i)]))
            return RilievoTelaio{kMessaggioCampoVuotoTelaio, kSchedaDatiTelaio, i, true};
    for (int j = 1; j <= d.NumCampate; ++j)
        if (const double l = V(d.LuceTrave[j]); !(l > 0) || l > kMassimaMisuraTelaio)
            return non_ammesso("Luce trave " + campata(j) + " = " + testo(l) + massimo(l) + ".", kSchedaTraviTelaio,
                               acapo);
    for (int i = 1; i <= d.NumImpalcati; ++i)
        if (const double h = V(d.LuceRitto[i]); !(h > 0) || h > kMassimaMisuraTelaio)
            return non_ammesso("Luce ritto " + std::to_string(i) + " = " + testo(h) + massimo(h) + ".",
                               kSchedaRittiTelaio, acapo);
    if (auto r = sezione_non_ammessa(d, acapo)) return r;
    for (int i = 1; i <= d.NumImpalcati; ++i) {
        bool con_sezione = false;
        for (int j = 1; j <= d.NumPilastri && !con_sezione; ++j)
            con_sezione = V(d.BaseRitto[i][j]) > 0 && V(d.AltezzaRitto[i][j]) > 0;
        if (!con_sezione)
            return non_ammesso("Piano " + std::to_string(i) + ": nessun pilastro con sezione.", kSchedaRittiTelaio,
                               acapo);
    }
    if (auto r = carico_non_valido(d, acapo)) return r;
    if (d.CarichiVerticali == 1)
        for (int i = 1; i <= d.NumImpalcati; ++i)
            for (int j = 1; j <= d.NumCampate; ++j)
                if (V(d.BaseTrave[i][j]) > 0 && V(d.CaricoPermTrave[i][j]) + V(d.CaricoVarTrave[i][j]) == 0)
                    return non_ammesso("Piano " + std::to_string(i) + ",  Trave " + campata(j) + acapo +
                                           "Carico complessivo = 0.",
                                       kSchedaCarichiTelaio, acapo);
    if (d.CarichiNodali == 1) {
        bool tutti_nulli = true;
        for (int i = 1; i <= d.NumImpalcati; ++i)
            for (int j = 1; j <= d.NumPilastri; ++j) tutti_nulli = tutti_nulli && V(d.MomentoNodo[i][j]) == 0;
        if (tutti_nulli) return non_ammesso("Momenti nei nodi tutti nulli.", kSchedaNodiTelaio, acapo);
    }
    if (d.CarichiOrizzontali == 1) {
        bool tutte_nulle = true;
        for (int i = 1; i <= d.NumImpalcati; ++i) tutte_nulle = tutte_nulle && V(d.ForzaOrizzontale[i]) == 0;
        if (tutte_nulle) return non_ammesso("Forze orizzontali tutte nulle.", kSchedaForzeTelaio, acapo);
    }
    return std::nullopt;
}

std::vector<RilievoTelaio> VerificaLimitiTelaio(const DatiTelaio& d, const std::string& acapo) {
    std::vector<RilievoTelaio> r;
    if (d.Copriferro < 2)
        r.push_back({"Copriferro=" + testo(d.Copriferro) + ": Valore non ammesso." + acapo + "Valore minimo: 2",
                     kSchedaDatiTelaio, kTpCopriferro, false});
    if (d.CoeffOmog == 0)
        r.push_back({"Coeff. omogen.=" + testo(d.CoeffOmog) + ": Valore non ammesso." + acapo +
                         "Valore consigliato: 15",
                     kSchedaDatiTelaio, kTpCoeffOmog, false});
    for (int i = 1; i <= d.NumImpalcati; ++i)
        for (int j = 1; j <= d.NumCampate; ++j) {
            const double h = V(d.AltezzaTrave[i][j]);
            if (h > 0 && h < V(d.LuceTrave[j]) / 30)
                r.push_back({"Altezza Trave Campata " + std::to_string(j) + " Piano " + std::to_string(i) +
                                 " < di 1/30 della luce.",
                             kSchedaTraviTelaio, -1, false});
        }
    return r;
}

}  // namespace dunor
