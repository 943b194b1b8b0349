#pragma once
// The program-wide groups that reading a project file or a module's block of settings may change
// besides the window's own data: the module options, the method switches, the materials, the
// report settings, the units and the paths (the version line read). The one list: the project
// read puts them back when it fails, the options dialog when it has read a block only to show it.
#include <tuple>

#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"

namespace dunor {

inline auto GruppiStatoProgetto() { return std::tie(OpzioniModulo, Metodo, Materiali, Relazione, Unita, Percorsi); }

namespace detail {
template <class... G>
std::tuple<G...> valori_di(const std::tuple<G&...>& gruppi) {
    return gruppi;
}
}  // namespace detail

// A copy of every group of the list, taken when it is made.
class CopiaStatoProgetto {
public:
    void ripristina() const { GruppiStatoProgetto() = copia_; }

private:
    decltype(detail::valori_di(GruppiStatoProgetto())) copia_ = GruppiStatoProgetto();
};

// Puts every group of the list back when it goes, however the scope ends, unless conferma() was
// called: a reading that fails half-way leaves the program as it was.
class RipristinoStatoProgetto {
public:
    RipristinoStatoProgetto() = default;
    RipristinoStatoProgetto(const RipristinoStatoProgetto&) = delete;
    RipristinoStatoProgetto& operator=(const RipristinoStatoProgetto&) = delete;
    ~RipristinoStatoProgetto() {
        if (!confermato_) copia_.ripristina();
    }
    // What was read is kept.
    void conferma() { confermato_ = true; }

private:
    CopiaStatoProgetto copia_;
    bool confermato_ = false;
};

}  // namespace dunor
