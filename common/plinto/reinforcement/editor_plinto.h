#pragma once
// The footing's mouse and keyboard editing is the shared machine (common/bars/editor_mouse.h),
// one per reinforcement view: the X view holds records 1 … NumFerriDirX, the Y view the rest.
// A view's one stretch is the footing across it, where a palette kind may be dropped.
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "common/plinto/reinforcement/plinto_ferri.h"

namespace dunor {

struct EditorVistaPlinto {
    bool X = true;  // the X view (PicArm5), else the Y view (PicArm6)
    double XCursore = 0, YCursore = 0;
    int Campata = 0;
    // The footing across the view: from its left face, the footing's side long.
    std::vector<double> XA, L;
    // A bar dropped on the X view waits, as the last record, for the end of its dialog to join
    // the X bars.
    bool NuovoX = false;
};

// The bars of the view: first and last record (last < first when none).
int PrimoFerroVista(const EditorVistaPlinto& e, const FerriPlinto& p);
int UltimoFerroVista(const EditorVistaPlinto& e, const StatoArmature& a, const FerriPlinto& p);

// The footing's extent in the view from the last layout's references.
void EstensioneVista(EditorVistaPlinto& e, const FerriPlinto& p);

// The palette's four buttons top to bottom: "pie_med" to a height of 1130 twips, "pie_inf" to 2265,
// "dir_inf" to 3405, "sta_pli" to 4545; "" below or above them.
inline constexpr double kAltezzaPalettePlinto = 4545;
std::string PulsantePalettePlinto(double y);
// The description a bar of the kind gets ("Piegato medio" …); "" for another kind.
std::string DescrizionePalettePlinto(std::string_view tipo);

// Whether a kind is one of the footing's palette: "pie_med", "pie_inf", "dir_inf", "sta_pli".
bool TipoFerroPlinto(std::string_view tipo);

// The footing's side of the machine: the pointer of e, the footing's extent, the drop of a
// palette kind (a new X bar raises NumFerriDirX and sets e.NuovoX; a bent bar or a mid-height
// bar in the sheet's shape, SagomaNuovoPiegato, SagomaMedioPlinto), the bar's values after a
// change of shape, and the deletion. The records must outlive the machine.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorVistaPlinto& e, FerriPlinto& p);

// A bent bar ("pie_inf") just dropped on the view of e, the last record: the view's last bent
// group, in that group's shape as the sheet draws it, the view's other groups moved along the
// faces to make room (SagomeGruppiPiegatiPlinto).
void SagomaNuovoPiegato(StatoArmature& a, const EditorVistaPlinto& e, const FerriPlinto& p);

// After the dialog of a bar dropped on the X view: the bar joins the X bars (AggiornaPosizioni)
// and nothing stays selected. False when no drop was waiting.
bool CompletaNuovoX(StatoArmature& a, EditorVistaPlinto& e, const FerriPlinto& p);

}  // namespace dunor
