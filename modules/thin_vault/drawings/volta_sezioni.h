#pragma once
// The member sections of the vault's sheet: what each section draws of its bars.
#include <string>

namespace dunor {

// A bar text of the run ("10ø16") split into the texts of the section's lower and upper rows and
// of the side bars of each face, for the members whose bars the run gives as one count (the tie,
// the hangers, the columns). Four bars or fewer: two below and two above, no side bars; from five
// on, the rows and faces take the bars in turn, every two more bars one more upper bar or one more
// side bar on each face (8ø16: 3ø16 below, 3ø16 above, 1ø16 a face; 18: 6, 6 and 3 a face). A
// text without a count gives empty texts: nothing is drawn.
struct FerriSezioneVolta {
    std::string Inferiori, Superiori, Parete;  // Parete empty when no side bars
};
FerriSezioneVolta SuddividiFerri(const std::string& testo);

}  // namespace dunor
