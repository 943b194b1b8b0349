#pragma once
// The spread-footing window "PlintoDir" (module 7): the shared footing window of
// common/plinto/finestra/ (input side, run, result screen, bar editor, construction sheet,
// re-check, reports and command words) with the footing's names and keys.
#include <functional>
#include <memory>
#include <string>

#include "common/finestra_calcolo.h"
#include "common/plinto/finestra/finestra_plinto_tavola.h"
#include "common/plinto/analysis/plinto_risultati.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloPlinto = 7;
// The spread footing's names and keys; line 12 of its body is 1 for "Sinistra".
inline constexpr ProfiloPlinto kProfiloPlintoDiretto{kModuloPlinto,
                                                     "PlintoDir",
                                                     ".pls",
                                                     "***PLINTODIR",
                                                     "***7",
                                                     "Plinto Diretto",
                                                     LatoEccXNelFile::UnoSinistra,
                                                     false};

class Plinto final : public FinestraPlintoTavola {
public:
    explicit Plinto(platform::MdiForm& principale);
};

}  // namespace dunor
