#pragma once
// The pile-cap window "PlintoPali" (module 8, projects ".plp"): the shared footing window's
// tabs, boxes, switches, lists, project body and preview with the pile cap's names and keys, the
// footings' shared run, their result screen and their bar editor. Line 12 of its body is 1 for
// "Destra"; the soil beside the sloped faces counts up to the ground; a given service pressure
// switches the safety factor off. The main window does not reach it: module 8's row names no
// window.
#include <memory>

#include "common/plinto/finestra/finestra_plinto_editor.h"

namespace dunor {

inline constexpr int kModuloPlintoPali = 8;
inline constexpr ProfiloPlinto kProfiloPlintoPali{kModuloPlintoPali,
                                                  "PlintoPali",
                                                  ".plp",
                                                  "***PLINTOPALI",
                                                  "***8",
                                                  "Plinto Diretto",
                                                  LatoEccXNelFile::UnoDestra,
                                                  true};

class PlintoPali final : public FinestraPlintoEditor {
public:
    explicit PlintoPali(platform::MdiForm& principale);

    // The result screen's words and the selected bar's; any other word is dropped. The tag is
    // emptied first.
    void CosaFare() override;
    // The footings' shared run (input checks, loads, bearing capacity, pressures, design and
    // checks) on this window's boxes and its options block; a good run lays out the result
    // screen with the run's bars, which the editor then edits, and shows the reinforcement
    // screen. The results are `risultati()`; a run that stopped leaves none and no screen.
    void Esegui() override;
    // There is no construction sheet to draw again.
    void Esegui_Dis_e_Dxf() override {}
};

// The pile-cap window over the main window `principale`, not yet loaded.
std::unique_ptr<PlintoPali> CreaFinestraPlintoPali(platform::MdiForm& principale);

}  // namespace dunor
