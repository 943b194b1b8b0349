#pragma once
// What a section check did with its results.
#include <string>

namespace dunor {

enum class Esito {
    Calcolato,  // the results are those of this call
    Invariato,  // a case the routine documents: it returned early and left its outputs as they were
    NonValido,  // the inputs could not be used: the results are 0 and not to be read
};

struct EsitoVerifica {
    Esito Stato = Esito::Calcolato;
    std::string Errore;  // English, names the offending value; empty unless NonValido
    bool Valido() const { return Stato != Esito::NonValido; }
};

}  // namespace dunor
