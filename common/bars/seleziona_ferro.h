#pragma once
// The bar picker of the reinforcement editors: what lies under the mouse (XCursore, YCursore, in
// drawing units, Y upwards) on a reinforcement picture. In this order, the first that matches
// ending the search:
//
//   mode 999           the wall's four distribution-bar labels (rows NumFerri + 1 … + 4):
//                      "Ripart", or "LabRip1", "LabRip2", "LabRipFond", "LabRipDent"
//   window Tag "Selezionato"   "Profilato" (the slab opening's steel rim beam)
//   labels             a bar's label "LabFer" (the wall's starter bars: either count label,
//                      DescrizioneFerro(0) "1" or "2") or its position label "LabPos"
//   bars               "Long", the nearest segment within tol; every bar hit is marked
//   blocks             "Staf", near its first or third side, or inside it
//
// Later rows replace earlier hits. Frames and vertex marks go on the picture only. FerroSel and
// StaffaSel take the position numbers of what was hit (0 when nothing).
#include <optional>
#include <string_view>

namespace platform {
class PictureBox;
}

namespace dunor {

// Bars primo … ultimo (NumFerri when missing), blocks primo_blocco … ultimo_blocco (none when
// ultimo_blocco is 0). tol in drawing units. The caller passes rows in use.
void SelezionaFerro(platform::PictureBox& pic, double tol, int primo = 1, std::optional<int> ultimo = std::nullopt,
                    int primo_blocco = 1, int ultimo_blocco = 0, int modo = 0);

// Marks the vertices of bar FerroSel ("Long") or the corners of block StaffaSel ("Staf") with
// light red squares of side scala × TollSelezione, not persistent (gone at the next refresh).
void EvidenziaVertici(platform::PictureBox& pic, std::string_view cosa, double scala);

}  // namespace dunor
