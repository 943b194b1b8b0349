#pragma once
// The footing windows' command words: the views shown and hidden, the drawing view's zoom, pan
// and scroll, and the quick edits of the selected bar. This header holds the dispatcher's state
// and the bar words as plain functions over the bar tables.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/comandi_modifica.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/storia_zoom.h"
#include "common/plinto/analysis/plinto_progetto.h"
#include "common/plinto/drawings/diagrammi_plinto.h"
#include "common/plinto/reinforcement/plinto_ferri.h"

namespace platform {
class Control;
class PictureBox;
}  // namespace platform

namespace dunor {

// The words "Long_CentraAppog", "Long_AumentaFi", "Long_DiminuisceFi", "Long_AumentaNum" and
// "Long_DiminuisceNum" on bar FerroSel: Modificata when it changed, Nessuna when the word had
// nothing to do (no bar selected, a diameter at its limit, a kind that does not centre, a count
// the footing cannot hold), Ignota for another word. Diameters stay within fi_min … fi_max,
// counts at 1 or more and, with their diameter, within what lies side by side across the footing
// (NumeroMassimoFerriPlinto): a "+" of the count or of the diameter past it changes nothing and
// gives its reason in `messaggio`. A centred bar of direction X (records 1 … NumFerriDirX) goes
// to the footing's centre line of the X view, one of Y to the Y view's; a bent bar with its bend
// under the column axis.
// Whether `parola` is one of those five words.
bool ParolaFerroPlinto(std::string_view parola);
EsitoModifica ModificaFerroPlinto(StatoArmature& a, const FerriPlinto& p, std::string_view parola, int fi_min,
                                  int fi_max = kFiMaxPlinto, std::string* messaggio = nullptr);

// What the words reach of the result screen, filled by the page that owns those controls
// (empty: nothing to show, hide or redraw).
struct VisteComandiPlinto {
    // Hidden by "Nascondi Controlli": PicArm0 … PicArm6, their scroll bars and separators; Pic1, Pic2.
    std::vector<platform::Control*> Armatura;
    std::vector<platform::Control*> Diagrammi;
    platform::PictureBox* PicArm6 = nullptr;
    // The two screens shown (with their separators), and both bar views drawn again.
    std::function<void()> MostraArmatura, MostraDiagrammi;
    std::function<void()> RidisegnaFerri;
    // The editor's deletion and duplication of the selection, the bar dialog of a record, and
    // the bar toolbar's buttons 21 and 26 off after them.
    std::function<void()> EliminaSel, DuplicaSel;
    std::function<void(int)> Invoca_frmFerriLong;
    std::function<void()> DisattivaTastiSelezione;
    // The checks again on the bars as they lie (toolbar button 28).
    std::function<void()> RiEseguiCalcoli;
    // The footing as the bar records see it (the centring reads its view references).
    const FerriPlinto* Ferri = nullptr;
};

struct ComandiPlinto {
    StoriaZoom Zoom;
    // True while a construction sheet stands in the display list; until then the drawing words
    // do nothing and "Disegno", "DXF" and "Stampa Disegno" say so.
    bool TavolaPronta = false;
    // The bar kind dragged from the palette until the pointer reaches a bar view. It is the
    // editor's drag state and never goes through the tag: a word left there would be run as a
    // command when the window is next activated, and the drop would be lost.
    std::string TipoTrascinato;
    VisteComandiPlinto Viste;
    // What the two pressure diagrams were drawn with, for the read-outs under the pointer.
    ImpostazionePressioniPlinto PressioniX, PressioniY;
};

// The message of the drawing words while no sheet stands (the windows' shared texts).
inline constexpr const char* kTavolaPlintoNonDisponibile = kTavolaNonDisponibile;
inline constexpr const char* kTavolaPlintoSuperata = kTavolaSuperata;

}  // namespace dunor
