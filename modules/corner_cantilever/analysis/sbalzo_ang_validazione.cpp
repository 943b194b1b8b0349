#include "modules/corner_cantilever/analysis/sbalzo_ang_validazione.h"

#include <string>

namespace dunor {

namespace {

std::optional<CasellaVuotaSbalzoAng> rifiuta(int casella, const std::string& messaggio) {
    return CasellaVuotaSbalzoAng{messaggio, casella, SchedaCasellaSbalzoAng(casella)};
}

}  // namespace

std::optional<CasellaVuotaSbalzoAng> VerificaDatiSbalzoAng(const DatiSbalzoAng& d) {
    const double c = d.Copriferro;
    if (!(d.AltezzaSbalzo > 2 * c))
        return rifiuta(kSaAltezzaSbalzo, "L'altezza dello sbalzo deve superare il doppio del copriferro.");
    if (!(d.AltezzaSolaio > 2 * c))
        return rifiuta(kSaAltezzaSolaio, "L'altezza del solaio deve superare il doppio del copriferro.");
    struct Positivo {
        int casella;
        double valore;
        const char* messaggio;
    };
    for (const Positivo& p : {Positivo{kSaLuceSbalzo, d.LuceSbalzo, "La luce dello sbalzo deve essere maggiore di zero."},
                              Positivo{kSaBaseTraveBordo, d.BaseTraveBordo,
                                       "La base della trave di bordo deve essere maggiore di zero."},
                              Positivo{kSaBasePilastro, d.BasePilastro, "La base del pilastro deve essere maggiore di zero."},
                              Positivo{kSaAltezzaPilastro, d.AltezzaPilastro,
                                       "L'altezza del pilastro deve essere maggiore di zero."},
                              Positivo{kSaSpessoreNervatura, d.SpessoreNervatura,
                                       "Lo spessore della nervatura deve essere maggiore di zero."},
                              Positivo{kSaInterasseTravetti, d.InterasseTravetti,
                                       "L'interasse dei travetti deve essere maggiore di zero."}})
        if (!(p.valore > 0)) return rifiuta(p.casella, p.messaggio);
    if (!(d.SpessoreNervatura < d.InterasseTravetti))
        return rifiuta(kSaSpessoreNervatura, "Lo spessore della nervatura deve essere minore dell'interasse dei travetti.");
    if (d.BaseTraveBordo > 2 * d.LuceSbalzo)
        return rifiuta(kSaBaseTraveBordo, "La base della trave di bordo non può superare il doppio della luce dello sbalzo.");
    return std::nullopt;
}

}  // namespace dunor
