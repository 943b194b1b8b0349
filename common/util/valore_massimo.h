#pragma once
// The refusal of a box's value above the largest a run can take, worded as every module's input
// checks word it: "<name>=<value>: Valore non ammesso.<line break>Valore massimo: <bound>".
#include <string>

namespace dunor {

// The message for `valore` typed in the box called `nome` above `massimo`.
std::string MessaggioValoreMassimo(const std::string& nome, double valore, double massimo,
                                   const std::string& acapo = "\r\n");

}  // namespace dunor
