#pragma once
// The spread-footing window "PlintoDir" (module 7): the shared footing window (input side, run,
// result screen, bar editor, construction sheet and command words of common/plinto/finestra/)
// with the footing's re-check and reports.
#include <functional>
#include <memory>
#include <string>

#include "common/finestra_calcolo.h"
#include "common/plinto/finestra/finestra_plinto_tavola.h"
#include "common/plinto/analysis/plinto_risultati.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"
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

    // "Aggiorna Calcoli" (button 28 of the reinforcement toolbar): the bars as they stand checked
    // again and the report written; the re-check it left (Riuscito false before one, and after
    // one that could not check).
    void AggiornaCalcoli();
    const RiverificaPlinto& riverifica() const { return riverifica_; }

private:
    // Nor an earlier re-check stays: it belongs to the bars of that run.
    void PrimaDelCalcolo() override { riverifica_ = RiverificaPlinto{}; }
    RiverificaPlinto riverifica_;
};

}  // namespace dunor
