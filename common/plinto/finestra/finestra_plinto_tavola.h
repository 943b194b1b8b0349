#pragma once
// A footing window with its construction sheet and command words, which the spread footing and
// the pile cap share: "Esegui" (the shared run, the result screen and the bars), the sheet on the
// window's drawing picture (drawn once into the display list from the bars of the last re-check,
// fitted, saved as a bitmap, exported as DXF, printed), its zoom, pan and scroll, the re-check
// with the report ("Aggiorna Calcoli"), and the dispatcher of the words the main window and the
// menus send (CosaFare).
#include <string>

#include "common/drawing/finestra_tavola.h"
#include "common/plinto/drawings/tavola_plinto.h"
#include "common/plinto/finestra/finestra_plinto_editor.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"

namespace dunor {

class FinestraPlintoTavola : public FinestraPlintoEditor {
public:
    // The calculation-window contract.
    void CosaFare() override;
    // The sheet's view without a current sheet: refused, the user told why.
    bool VistaRifiutata(const std::string& parola) override {
        return parola == "Disegno" && TavolaNonDisponibile(parola);
    }
    // The earlier sheet dropped, the shared run, then the result screen with the run's bars and
    // the reinforcement screen shown; a run that stopped leaves no result and no screen.
    void Esegui() override;
    void Esegui_Dis_e_Dxf() override;

    // The drawing view over the window, its scroll bars' words and its zoom window.
    void SettaggioVistaDisegno();
    void HScroll1_Change();
    void VScroll1_Change();
    void ZoomFinestra();

    // The construction sheet (finestra_plinto_disegno.cpp): prepared from the run's bars and
    // drawn once into the display list, fitted and saved as a bitmap; false (and no sheet)
    // without a completed design or when the pass failed. The DXF export and the print replay it.
    bool PredisposizioneDisegni();
    bool CreaFileDxf();
    void StampaDisegno();
    const DatiTavolaPlinto& DatiTavola() const { return tavola_; }
    const EsitoTavolaPlinto& UltimaTavola() const { return ultima_tavola_; }
    std::string UltimaStampaTavola;

    // "Aggiorna Calcoli" (button 28 of the reinforcement toolbar, plinto_aggiorna_calcoli.cpp):
    // the bars as they stand checked again, the sheet prepared from them and the report of the
    // run's method written (its title the module's); the re-check it left (Riuscito false before
    // one, and after one that could not check).
    void AggiornaCalcoli();
    const RiverificaPlinto& riverifica() const { return riverifica_; }

protected:
    FinestraPlintoTavola(platform::MdiForm& principale, const ProfiloPlinto& profilo);

private:
    void collega_comandi();
    // True (and, for "Disegno", "DXF" and "Stampa Disegno", said) while no sheet stands.
    bool TavolaNonDisponibile(const std::string& parola);
    DatiTavolaPlinto tavola_;
    std::string impronta_tavola_;  // the bars the sheet was drawn from
    EsitoTavolaPlinto ultima_tavola_;
    RiverificaPlinto riverifica_;
    // The sheet's plumbing on Picture1 (after the controls and the zoom history it holds).
    TavolaFinestra tavola_finestra_;
};

}  // namespace dunor
