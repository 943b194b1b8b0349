#pragma once
// The findings of a run's input check as the window tells them: a refused value ends the run,
// so the questions (whose answer would let it go on) are asked only of data with no refusal;
// otherwise they are dropped, and the refusals keep their order.
#include <algorithm>
#include <vector>

namespace dunor {

// `domanda(a)`: whether finding a is a question rather than a refusal.
template <class Avviso, class Domanda>
void DomandeSoloSenzaRifiuti(std::vector<Avviso>& avvisi, Domanda domanda) {
    if (std::all_of(avvisi.begin(), avvisi.end(), domanda)) return;
    std::erase_if(avvisi, domanda);
}

}  // namespace dunor
