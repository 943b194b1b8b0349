#pragma once
// The five truss solvers: reactions and member forces in closed form, panel by panel, by
// sections (moments about a node) and the equilibrium of single nodes. Values the check refuses
// give a result with Riuscito false and no members; so does a solve whose lengths, forces or
// reactions are not all finite (with kSforziNonCalcolabili): a success has finite results.
#include "modules/steel_elements/analysis/traliccio_risultati.h"

namespace dunor {

// Below this the forces of the members that take it are exactly 0 [kg].
inline constexpr double kSogliaZeroTraliccio = 0.001;

inline constexpr const char* kSforziNonCalcolabili =
    "Sforzi nelle aste non calcolabili: dimensioni del traliccio fuori misura.";

RisultatiTraliccio Trave_She(const ValoriTraliccio& v);
RisultatiTraliccio Trave_Nev(const ValoriTraliccio& v);
RisultatiTraliccio Trave_Moh(const ValoriTraliccio& v);
RisultatiTraliccio Trave_Cap(const ValoriTraliccio& v);
RisultatiTraliccio Trave_Ing(const ValoriTraliccio& v);
// The solver of kind `tipo`.
RisultatiTraliccio RisolviTraliccio(int tipo, const ValoriTraliccio& v);

struct DatiElemAcc;
// The values of kind `tipo`'s boxes.
ValoriTraliccio ValoriTraliccioDi(const DatiElemAcc& d, int tipo);

}  // namespace dunor
