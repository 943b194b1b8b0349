#pragma once
// The commands of the main window that act on the open calculation window: the main toolbar's
// buttons beyond the file and module ones, the result views (diagrams, reinforcement, report,
// construction drawings, slope) from the toolbar and from "&Vista", the zoom items, the DXF
// export, the printing of the report and of the drawing, the options dialog's entries, the
// manual and the calculator, the report's text popup and the snap and ortho panels. Most reach
// the window as a command word in its Tag followed by CosaFare.
#include <memory>
#include <string>

#include "platform/draw/printer.h"

namespace dunor {

class Dunor;

// Wires these commands to the main window's menus, toolbar, status bar and popup, and lets the
// calculation windows' load make their stored options the working ones (Agg_Parametri).
void CollegaComandi(Dunor& principale);

// A click of the main toolbar: the button and its state after the click (1 pressed, 0
// released). The file, module, about and close buttons are the main window's own.
void TastoPremuto(int Tasto, int Valore);

// The toggles of the views from "&Vista"; MNU_Vista_Disegni_Click is also called by the
// calculation windows to switch their drawings view.
void MNU_Vista_Diagram_Click();
void MNU_Vista_Arm_Click();
void MNU_Vista_Relazione_Click();
void MNU_Vista_Disegni_Click();
void MNU_Vista_Pendio_Click();

// Every view's button released with its showing tooltip and its "&Vista" item unchecked: a
// closed module leaves no view pressed for the next one.
void RilasciaViste(Dunor& principale);

// The options dialog on the open module's page ("Opzioni Modulo", toolbar button 20, the
// windows' "Peso Proprio" buttons set PaginaOpzioni first). TastoTab is not used.
void SceltaOpzioni(int TastoTab = 0);
// The options dialog on a general page: "GenCartellaLavoro", "GenStampaIntest",
// "GenUnitaMisura" or "GenStatiLimite".
void OpzioniGenerali(const std::string& pagina);

// The report view: the window's report file loaded into its RTBox.
void PreparaRelazione();
// Before "Salva come" names the project anew, its file written: a report that does not stand for
// the data saved (RelazioneCorrente) stays with the project it was written for. Its view closes as
// its button does when released (edits of its text go, when the user wants, into its own file),
// and the project saved has no report until a run writes one.
void LasciaRelazioneNonCorrente();
// After "Salva come" (the project was `nome_prima` in `lavori_prima`): the window's report
// follows the project (FinestraCalcolo::RelazioneDopoSalvaCome) and, while the report view is
// open, the box's position line and the main window's caption follow it too.
void RelazioneDopoSalvaCome(const std::string& lavori_prima, const std::string& nome_prima);
// The report printed (the selection when there is one) on the printer chosen in the print dialog.
void StampaRelazione();
// The drawing printed by the open window ("Stampa Disegno"), on StampanteScelta.
void PreparaStampaDisegno();
// The printer the printout `documento` goes to: the one last chosen in the print dialog, through
// the back end (a real printer on the desktop). While none was chosen (no dialog yet, or a system
// without printers) it is "<documento>.pdf" in `cartella`, a folder of the program's own (the
// working folder's Doc). A file chosen in the dialog is written as chosen `dal_dialogo` (the
// printout the dialog was opened for); a later printout goes beside it as "<documento>.pdf".
// A file that exists is replaced only when the user says so (but the one just chosen in the
// dialog, which asked itself).
std::unique_ptr<platform::Printer> StampanteScelta(const std::string& cartella, const std::string& documento,
                                                   bool dal_dialogo);
// The DXF export of the open window; from the menu, module 19 gets its own word.
void EsportaDXF(bool dal_menu);

// The manual: "Dunor-Muri.pdf" with the retaining wall chosen, else "Dunor.pdf", of the
// "Manuale" folder, opened with the desktop's opener.
void ApriManuale();
// A desktop calculator, the first one installed on the PATH.
void Calcolatrice();
// The desktop calculators looked for, in this order.
inline constexpr const char* kCalcolatrici[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator",
                                                "qalculate-gtk", "xcalc"};

// The report's text popup.
void PopUpText_Copia_Click();
void PopUpText_Taglia_Click();
void PopUpText_Incolla_Click();

// A double click on panel `indice` of the status bar: snap and ortho.
void StatusBar1_PanelDblClick(int indice);

}  // namespace dunor
