#pragma once
// What the shared bar routines need of the slab opening's reinforcement editor: the pick that
// knows the steel rim beams, and the labels of its bars (a four-vertex bar is two pieces whose
// label stands at its own corner; the construction drawing writes the opening's own text).
#include <string>

namespace platform {
class PictureBox;
}

namespace dunor {

// A mouse press on the reinforcement view: the window's Tag "Selezionato" when the click falls
// on a steel rim beam (the picker then answers "Profilato"), cleared otherwise so that a later
// click is picked as it lies; then the picker with its defaults. Returns the popup menu a right
// click shows (MenuPopupPerSelezione).
std::string SelezionaSuForo(platform::PictureBox& pic, double tol, bool su_profilato);

// Bar i's label: the text the construction drawing writes (EtichettaFe2) and, for a bar of four
// vertices, the corner of its label on the view (XEtichettaFe1, YEtichettaFe1).
void ImpostaEtichettaFerroForo(int i, const std::string& testo_disegno, double x, double y);

}  // namespace dunor
