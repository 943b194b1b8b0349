#include "modules/lateral_cantilever/analysis/sbalzo_lat_validazione.h"

#include "common/util/numeri_input.h"
#include "common/util/rifiuti_prima.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_input.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

std::string numero(double v, char sep) { return ConSeparatore(rt::number_text(v), sep); }

}  // namespace

std::vector<AvvisoSbalzoLat> VerificaDatiSbalzoLat(const DatiSbalzoLat& d, double Lateriz, char sep) {
    std::vector<AvvisoSbalzoLat> r;
    const auto avviso = [&r](std::string m, int casella, bool domanda) {
        r.push_back({std::move(m), casella, SchedaCasellaSbalzoLat(casella), domanda});
    };
    if (d.FasciaPiena == 0)
        avviso("Fascia piena=" + numero(d.FasciaPiena, sep) + ": Valore non ammesso.\nProcedere comunque?",
               kSlFasciaPiena, true);
    if (d.Copriferro < 2)
        avviso("Copriferro=" + numero(d.Copriferro, sep) + ": Valore non ammesso.\nValore minimo: 2", kSlCopriferro,
               false);
    if (d.CoeffOmog == 0)
        avviso("Coeff. omogen.=" + numero(d.CoeffOmog, sep) + ": Valore non ammesso.\nValore consigliato: 15",
               kSlCoeffOmog, false);
    // The step as typed, decimals included: "2,5" is 2.5 whichever separator the user has.
    const double g = d.AltezzaGradino, massimo = d.AltezzaTraveBordo - d.AltezzaSbalzo;
    if (g > massimo || g < 0)
        avviso("Il Gradino deve essere compreso tra 0 e " + numero(massimo, sep) + " cm\n Valore digitato non ammesso.",
               kSlAltezzaGradino, false);
    const auto positivo = [&](const char* nome, double v, int casella) {
        if (v <= 0) avviso(std::string(nome) + "=" + numero(v, sep) + ": Valore non ammesso.\nDeve essere maggiore di 0", casella, false);
    };
    positivo("Luce di calcolo", d.LuceSbalzo, kSlLuceSbalzo);
    positivo("Interasse travetti", d.InterasseTravetti, kSlInterasseTravetti);
    positivo("Spessore nervatura", d.SpessoreNervatura, kSlSpessoreNervatura);
    const auto altezza = [&](const char* nome, double v, int casella) {
        if (v <= 2 * d.Copriferro)
            avviso(std::string(nome) + "=" + numero(v, sep) + ": Valore non ammesso.\nDeve superare il doppio del copriferro (" +
                       numero(2 * d.Copriferro, sep) + ")",
                   casella, false);
    };
    altezza("Altezza sbalzo", d.AltezzaSbalzo, kSlAltezzaSbalzo);
    altezza("Altezza solaio", d.AltezzaSolaio, kSlAltezzaSolaio);
    if (Lateriz <= 0)
        r.push_back({"Larghezza laterizi=" + numero(Lateriz, sep) +
                         ": Valore non ammesso.\nImpostarla nelle opzioni del modulo (maggiore di 0)",
                     -1, -1, false});
    DomandeSoloSenzaRifiuti(r, [](const AvvisoSbalzoLat& a) { return a.domanda; });
    return r;
}

bool ProcediDopoAvvisiSbalzoLat(const std::vector<AvvisoSbalzoLat>& avvisi, const std::vector<bool>& risposte) {
    std::size_t k = 0;
    for (const AvvisoSbalzoLat& a : avvisi) {
        if (!a.domanda) return false;
        if (k >= risposte.size() || !risposte[k++]) return false;
    }
    return true;
}

}  // namespace dunor
