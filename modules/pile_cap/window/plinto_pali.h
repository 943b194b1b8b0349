#pragma once
// The pile-cap window "PlintoPali" (module 8, projects ".plp"): the shared footing window's
// tabs, boxes, switches, lists, project body and preview with the pile cap's names and keys.
// Line 12 of its body is 1 for "Destra"; the soil beside the sloped faces counts up to the
// ground; a given service pressure switches the safety factor off. The main window does not reach it: module 8's row names no window.
#include <memory>

#include "common/plinto/finestra/finestra_plinto.h"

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

// What "Esegui" tells the user after a good run while the pile cap has no result screen.
inline constexpr const char* kAvvisoRisultatiPlintoPali =
    "Il calcolo è stato eseguito. La schermata dei risultati del plinto su pali non è ancora disponibile.";

class PlintoPali final : public FinestraPlinto {
public:
    explicit PlintoPali(platform::MdiForm& principale);

    // No command word has a meaning here yet: the tag is emptied and nothing else happens.
    void CosaFare() override;
    // The footings' shared run (input checks, loads, bearing capacity, pressures, design and
    // checks) on this window's boxes and its options block; the results are `risultati()`.
    void Esegui() override;
    // There is no construction sheet to draw again.
    void Esegui_Dis_e_Dxf() override {}
};

// The pile-cap window over the main window `principale`, not yet loaded.
std::unique_ptr<PlintoPali> CreaFinestraPlintoPali(platform::MdiForm& principale);

}  // namespace dunor
