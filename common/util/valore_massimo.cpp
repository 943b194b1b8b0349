#include "common/util/valore_massimo.h"

#include "runtime/numbers.h"

namespace dunor {

std::string MessaggioValoreMassimo(const std::string& nome, double valore, double massimo,
                                   const std::string& acapo) {
    return nome + "=" + rt::number_text(valore) + ": Valore non ammesso." + acapo +
           "Valore massimo: " + rt::number_text(massimo);
}

}  // namespace dunor
