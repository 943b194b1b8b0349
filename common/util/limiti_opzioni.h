#pragma once
// The bounds of the module options: one table for the options dialog (what OK takes), the
// project and settings readers (what a block may hold and still open) and the runs (what they
// take). A value within them neither overflows, divides by zero, indexes out of a table nor
// draws bars of kilometres; a value outside them opens, is named with its bounds, and no run
// takes it until it is corrected in the options dialog.
//
// Only the options that hold a number are bounded: a switch line (finishes, partitions, masonry,
// infill, strip criteria, stirrups in the beam zone) is set by any number but 0 and cannot break
// anything. The steel elements (module 14) take none of their block's values and have no page:
// their block is not bounded.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/stato_opzioni.h"

namespace dunor {

struct LimiteOpzione {
    OpzioneModulo voce;
    double minimo, massimo;  // both included
};

// The bounds of option `voce` as the modules that hold it have them (LimiteOpzioneModulo gives a
// module's own).
LimiteOpzione LimiteDi(OpzioneModulo voce);
// The bounded options that module `modulo`'s block holds, in its file order; empty for a module
// without a bounded block.
const std::vector<LimiteOpzione>& LimitiModulo(int modulo);
// The bounds of option `voce` in module `modulo`; none when the module's block does not hold it.
std::optional<LimiteOpzione> LimiteOpzioneModulo(int modulo, OpzioneModulo voce);

// The option's name as the module's page of the options dialog words it, without its final "."
// or ":" ("Piega a squadro", "Dimensione profondità delle pignatte").
std::string NomeOpzione(int modulo, OpzioneModulo voce);

// The value of an option: the stored one (Opz…, what the files and the dialog put there) or the
// working one (what the runs take and a save writes). The finishes' load kind is the program's.
double ValoreOpzione(const StatoOpzioniModulo& o, int tipo_carico_finiture, OpzioneModulo voce, bool memorizzato);

inline bool EntroLimiti(double v, const LimiteOpzione& l) { return v >= l.minimo && v <= l.massimo; }

// "<nome>=<valore>: Valore non ammesso.\r\nValore massimo: …" (or "Valore minimo: …" for a value
// below the bounds), and for a value above them the line `motivo` that says where the upper
// bound comes from, where it is given.
std::string MessaggioOpzioneNonAmmessa(const std::string& nome, double valore, const LimiteOpzione& l,
                                       const std::string& motivo = "");

// Bounds that a window's data put on an option, tighter than the table's, with the sentence
// that says where the upper one comes from (the columns' anchorage below their storeys).
struct LimiteDaiDati {
    LimiteOpzione limite;
    std::string motivo;
};
// The table's bounds `l` narrowed by the data's (none: `l` as it is, no reason); the reason is
// kept only where the data's upper bound is the one in force.
LimiteDaiDati LimiteRistretto(const LimiteOpzione& l, const std::optional<LimiteDaiDati>& dati);

// What the data of the open window bound, option by option (none: nothing beyond the table).
using LimitiDaiDati = std::function<std::optional<LimiteDaiDati>(OpzioneModulo)>;

// The first working option of module `modulo` that lies outside its bounds (narrowed by
// `dai_dati` where given), as MessaggioOpzioneNonAmmessa says it; "" when every one lies within,
// or when no block was read into the options (OpzioniLette: the 0 of options never set, which
// the settings' replace).
std::string OpzioneNonAmmessa(int modulo, const StatoOpzioniModulo& o, int tipo_carico_finiture,
                              const LimitiDaiDati& dai_dati = {});

}  // namespace dunor
