#pragma once
// The spread-footing window "PlintoDir" (module 7): the shared footing window's input side
// (common/plinto/finestra/finestra_plinto.h) with the footing's run, result screen, bar editor,
// construction sheet and reports.
#include <functional>
#include <memory>
#include <string>

#include "common/bars/editor_mouse.h"

#include "common/drawing/finestra_tavola.h"
#include "common/finestra_calcolo.h"
#include "common/plinto/finestra/finestra_plinto_editor.h"
#include "common/plinto/analysis/plinto_risultati.h"
#include "common/plinto/drawings/tavola_plinto.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"
#include "common/plinto/reinforcement/editor_plinto.h"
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

class Plinto final : public FinestraPlintoEditor {
public:
    explicit Plinto(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    void Esegui_Dis_e_Dxf() override;

    // "Aggiorna Calcoli" (button 28 of the reinforcement toolbar): the bars as they stand checked
    // again and the report written; the re-check it left (Riuscito false before one, and after
    // one that could not check).
    void AggiornaCalcoli();
    const RiverificaPlinto& riverifica() const { return riverifica_; }

    // The drawing view over the window, its scroll bars' words and its zoom window.
    void SettaggioVistaDisegno();
    void HScroll1_Change();
    void VScroll1_Change();
    void ZoomFinestra();

    // The construction sheet (plinto_disegno.cpp): prepared from the run's bars and drawn once
    // into the display list, fitted and saved as a bitmap; false (and no sheet) without a
    // completed design or when the pass failed. The DXF export and the print replay it.
    bool PredisposizioneDisegni();
    bool CreaFileDxf();
    void StampaDisegno();
    const DatiTavolaPlinto& DatiTavola() const { return tavola_; }
    const EsitoTavolaPlinto& UltimaTavola() const { return ultima_tavola_; }
    std::string UltimaStampaTavola;

private:
    void collega_comandi();
    // True (and, for "Disegno", "DXF" and "Stampa Disegno", said) while no sheet stands.
    bool TavolaNonDisponibile(const std::string& parola);
    DatiTavolaPlinto tavola_;
    std::string impronta_tavola_;  // the bars the sheet was drawn from
    EsitoTavolaPlinto ultima_tavola_;
    RiverificaPlinto riverifica_;
    // The sheet's plumbing on Picture1 (after the controls and the zoom history it holds).
    TavolaFinestra tavola_finestra_{*this, Picture1, HScroll1, VScroll1, Comandi.Zoom, "07"};
};

}  // namespace dunor
