#pragma once
// The pile-cap window "PlintoPali" (module 8, projects ".plp"): the shared footing window's
// tabs, boxes, switches, lists, project body and preview with the pile cap's names and keys, the
// footings' shared run, result screen, bar editor, construction sheet and command words. Line 12 of its body is 1 for
// "Destra"; the soil beside the sloped faces counts up to the ground; a given service pressure
// switches the safety factor off. The main window does not reach it: module 8's row names no
// window.
#include <memory>

#include "common/plinto/finestra/finestra_plinto_tavola.h"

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

class PlintoPali final : public FinestraPlintoTavola {
public:
    explicit PlintoPali(platform::MdiForm& principale);
};

// The pile-cap window over the main window `principale`, not yet loaded.
std::unique_ptr<PlintoPali> CreaFinestraPlintoPali(platform::MdiForm& principale);

}  // namespace dunor
