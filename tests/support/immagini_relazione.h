#pragma once
// The pictures a saved report holds, as a word processor prints them: their dots against the
// size the document gives them on paper.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace dunor::testing {

struct ImmagineRelazione {
    long punti_x = 0, punti_y = 0;    // \picw, \pich: the picture's dots
    long twips_x = 0, twips_y = 0;    // \picwgoal, \pichgoal: its printed size
    // Dots per inch on paper, the coarser of the two directions.
    double punti_per_pollice() const;
};

// A GIF's size in dots (its logical screen); 0 x 0 for a file that is not one.
std::pair<long, long> misura_gif(const std::filesystem::path& gif);
// Every picture of an RTF document, in order.
std::vector<ImmagineRelazione> immagini_relazione(const std::string& rtf);
// The pictures of a saved report printed coarser than `punti_per_pollice`, one line each (""
// when all are finer); "nessuna immagine" for a report without any (or a file that cannot be
// read).
std::string immagini_rade(const std::filesystem::path& rtf, double punti_per_pollice);

}  // namespace dunor::testing
