#pragma once
// The reinforcement page of the knee-beam stair window: its six pictures and the editor's scroll
// bar, laid out after a run, the bars laid out from the design when the main window asks for it,
// the view redrawn with every bar and block (saved as "_Arm.bmp"), the lower panel cycling on a
// click through the resisting moment, the resisting shear and the stirrup schedule, the values
// under the mouse, and the section of the stretch under the mouse.
#include <array>
#include <functional>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/diagrammi_resistenti.h"
#include "common/finestra_calcolo.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/drawings/scalag_etichette_tavola.h"
#include "modules/stair_knee_beam/drawings/scalag_pannelli.h"
#include "modules/stair_knee_beam/drawings/scalag_viste_armatura.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"
#include "modules/stair_knee_beam/reinforcement/scalag_sezione_cursore.h"
#include "platform/ui/bars.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace dunor {

class PaginaArmaturaSG {
public:
    explicit PaginaArmaturaSG(FinestraCalcolo& finestra);

    platform::PictureBox PicArm1;  // section at the mouse
    platform::PictureBox PicArm2;  // longitudinal bars palette
    platform::PictureBox PicArm3;  // side bars palette
    platform::PictureBox PicArm4;  // stirrups palette
    platform::PictureBox PicArm5;  // resisting diagrams, stirrup schedule
    platform::PictureBox PicArm6;  // the bar editor
    platform::VScrollBar VScroll2;
    // The palettes in PicArm2 … PicArm4: the ten longitudinal kinds, the side bar, the two
    // stirrup arrangements; a press picks a kind for the next move over the editor.
    platform::Toolbar Toolbar1, Toolbar2, Toolbar3;

    // After a successful run: the editor's stair from it, the tables emptied and sized, the bars
    // laid out when `inserisci`, and the page laid out and drawn (hidden until shown). A failed
    // run empties the tables and leaves the page hidden. Returns what the layout or the view
    // had to say ("" normally).
    std::string DopoCalcolo(const RisultatiScalaG& r, const DatiScalaG& d, bool inserisci);
    // "Mostra Armatura": the pictures shown and the view redrawn. False without a run.
    bool Mostra();
    void Nascondi();
    bool Visibile() const { return PicArm6.Visible(); }

    // The lower panel: a click moves to the next view; the drop-down items pick one.
    void PicArm5_Click();
    void MenuPicArm5(const std::string& voce);
    void RidisegnaPicArm5();
    LetturaPicArm5 PicArm5_MouseMove(double x, double y);
    // The mouse over the editor: the section of the stretch under it.
    void PicArm6_MouseMove(double x, double y);
    // The section of the stretches at abscissa x drawn in PicArm1 (the pointer left as it is).
    void SezioneAl(double x);
    void RidisegnaFerri();
    // The page laid out again for the window's present size, when it is not, and drawn with its
    // bars where they are (the frame keeps its width in drawing units and its origins); true when
    // it was laid out again (the bars then wait for RidisegnaFerri).
    bool Adatta();
    // Called after every redraw of the view (the window's toolbar follows the tables).
    std::function<void()> DopoRidisegno;

    TelaioArmaturaSG Telaio;
    TelaiEtichetteSG TelaiFoglio;  // the frames of the sheet's labels, measured with the layout
    EditorSG Editor;
    StatoPicArm5 Stato5;
    ParametriResistentiSG Parametri;
    std::array<int, 3> BracciTratto{}, BloccoTratto{};
    EsitoRidisegnoSG UltimoRidisegno;
    std::string Tooltip6 = "Aggiorna finestra grafici";  // the reinforcement toolbar's button 6
    std::string AvvisoPicArm5;                           // what the panel last had to say
    int TrattoSezione = 1;
    SezioneCursoreSG Sezione;  // the last pass at the pointer

private:
    void disponi();
    FinestraCalcolo& w_;
    const RisultatiScalaG* r_ = nullptr;
};

}  // namespace dunor
