#pragma once
// The dialog "Profilo strati": the lower boundary of one soil layer as a list of sides, each its
// horizontal length and its rise [cm], typed in the grid GridProfiloStrato through the floating
// editor txtCella1, copied and pasted through the program's copy buffer (TestoAppunti).
//
// The wall window hands in the layer and its sides (XPoligono, YPoligono), shows the dialog
// modally and, after it closes, rebuilds the layer from whatever the dialog last handed back;
// "Applica" and "OK" hand the sides back (Applica, the window's PreAnteprima) when at least one
// row is complete; "Annulla" closes without reading the grid.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace dunor {

// The copy text of the block of cells r0 … r1 × c0 … c1: each cell's text followed by a Tab,
// each row ended by a carriage return.
std::string TestoCopiaCelle(const platform::Grid& g, int r0, int r1, int c0, int c1);
// The same text as the system clipboard takes it: a line feed after every carriage return.
std::string TestoAppuntiSistema(const std::string& testo);
// A cell's number: the comma (or a point) as decimal separator, its leading number, 0 for an
// empty text, a lone "-" or ",".
double ValoreCellaProfilo(const std::string& testo);

// The sides read back from the grid's rows (horizontal length, rise), up to the first row with
// an empty cell. More than the 19 sides a layer's vertices hold: nothing, and `messaggio` says so.
struct LatiProfiloLetti {
    std::vector<double> lx, dy;
    std::string messaggio;
};
LatiProfiloLetti LeggiLatiProfilo(const platform::Grid& g);

inline constexpr const char* kMessaggioTroppiLati = "Un profilo di strato può avere al massimo 19 lati.";

class FrmProfili final : public platform::Form {
public:
    FrmProfili();

    // What the wall window hands in before the show.
    int Strato = 1;                         // the layer: the current row of GridStrati
    std::vector<double> XPoligono, YPoligono;  // its sides (index 0 is side 1)
    // PreAnteprima: the sides handed back.
    std::function<void(const std::vector<double>& lx, const std::vector<double>& dy)> Applica;

    void SettaggioGriglia();
    // Reads the sides back and hands them over when there is at least one; false when nothing
    // was handed back.
    bool ImpostaVertici();

    platform::Label Label1{*this, "Label1"};
    platform::Grid GridProfiloStrato{*this, "GridProfiloStrato"};
    platform::TextBox txtCella1{*this, "txtCella1"};
    platform::CommandButton cmdApplica{*this, "cmdApplica"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};
    platform::Menu CoordMenu{*this, "CoordMenu"};
    platform::Menu mnuCopia{CoordMenu, "mnuCopia"};
    platform::Menu mnuIncolla{CoordMenu, "mnuIncolla"};
    platform::Menu mnuElimina{CoordMenu, "mnuElimina"};

private:
    void Copia();
    void Incolla();
    void Elimina();
    void entra_cella();
    void aggiungi_riga();
    void editor_cambiato();
    void tasto_editor(int& k);
};

}  // namespace dunor
