#pragma once
// Which commands of the main window are available, switched as groups: file commands once a
// module is open, result commands after a calculation, zoom while a drawing is shown, printing
// while a report or a drawing is there; and the messages of the status bar. They act on the main
// window of Modulo.FinestraPrincipale (its menus by name, the toolbar BarraStrum, the status bar
// StatusBar1) and do nothing while there is none. A menu or control that the main window does not
// have is a platform::MissingControl naming the window and the name: a misspelt name must not switch
// nothing in silence.
#include <string>
#include <string_view>

namespace platform {
class Surface;
class ToolbarButton;
}

namespace dunor {

struct AmbienteMouseDisegno;
struct FinestraDisegno;

void AttivaMenuFile();
void DisattivaMenuFile();
void AttivaMenuRisultati();
void DisattivaMenuRisultati();
void AttivaZoom();
void DisattivaZoom();
// kind 0: the report and the drawing; 1 the report; 2 the drawing; any other: the button only.
void AttivaStampa(int tipo);
void DisattivaStampa(int tipo);
// "Stampa Disegno" greyed in the File menu and in the print button's menu, the button itself
// left as it is (for the report): a window with no drawing to print.
void DisattivaStampaDisegno();
// "Stampa Relazione" greyed in the File menu and in the print button's menu, the button itself
// left as it is (for the drawing): a window with no report to print.
void DisattivaStampaRelazione();
// The main window's part of hiding a module window's faces before another is shown: the tool
// tips of buttons 28 … 31 back to "Mostra …", status panels 5 and 6 cleared, the run button
// cmdElabora disabled and the left panel Picture2 hidden.
void NascondiControlliPrincipale();
// Panel i of the main window's status bar (nothing without the bar or the panel).
void ScriviPannello(int i, std::string_view testo);
// The text of panel i (empty without the bar or the panel).
std::string TestoPannello(int i);
// Panel 4 of the status bar; an empty text clears it.
void ScriviBarraStato(std::string_view testo);
// The text ScriviBarraStato shows: a text whose 11th and 12th characters are "HW" or "HU" loses
// its 11th.
std::string TestoBarraStato(std::string_view testo);

// Button `indice` of the main toolbar BarraStrum; nullptr without a main window, an error when the
// window has no such toolbar or button.
platform::ToolbarButton* PulsanteBarraStrum(int indice);
// What the mouse of a module's drawing picture (common/drawing/mouse_disegno.h) reaches of the
// main window: status panel 7 for the position, the status bar for the messages, and toolbar
// button 11 raised again when a zoom window ends. The module sets its own log tags.
AmbienteMouseDisegno AmbienteMousePrincipale(platform::Surface& Picture1, FinestraDisegno& finestra);
// Empties the main window's preview picture.
void SvuotaAnteprima();

}  // namespace dunor
