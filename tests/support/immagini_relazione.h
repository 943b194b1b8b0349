#pragma once
// The pictures a saved report holds, as a word processor prints them: their dots against the
// size the document gives them on paper.
#include <string>
#include <vector>

namespace dunor::testing {

struct ImmagineRelazione {
    long punti_x = 0, punti_y = 0;    // \picw, \pich: the picture's dots
    long twips_x = 0, twips_y = 0;    // \picwgoal, \pichgoal: its printed size
    // Dots per inch on paper, the coarser of the two directions.
    double punti_per_pollice() const;
};

// Every picture of an RTF document, in order.
std::vector<ImmagineRelazione> immagini_relazione(const std::string& rtf);

}  // namespace dunor::testing
