#pragma once
// The slope view of the wall window: the picture picStab, the frames frCtrlPendio ("Verifica
// Pendio" / "Interrompi", the seismic switch, the view combo), frNodiGrig1 (primary grid nodes)
// and frNodiGrig2 (secondary grid, on an input tab), and the run of the global-stability check
// with its progress, its stop and its bitmaps.
#include <functional>
#include <string>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/pendio_risultati.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace dunor {

struct ContestoViste;
class Muro;

class PannelloPendio {
public:
    // finestra holds the picture and frCtrlPendio; the node combos are the window's (in the frame
    // of the grid's position and of its mesh), chkNodi2 goes into the secondary grid's frame.
    PannelloPendio(platform::Container& finestra, platform::Container& frameNodi2, DatiMuro& dati,
                   RisultatiPendio& risultati, platform::ComboBox& nodiH1, platform::ComboBox& nodiV1,
                   platform::ComboBox& nodiH2, platform::ComboBox& nodiV2);

    platform::PictureBox picStab;
    platform::Frame frCtrlPendio;
    platform::CommandButton cmdVerPendio;
    platform::CheckBox chkAnalisiSism;
    platform::Label lblVistaGlob;
    platform::ComboBox cmbVistaGlob;
    platform::CheckBox chkNodi2;
    platform::ComboBox& cmbNodiH1;
    platform::ComboBox& cmbNodiV1;
    platform::ComboBox& cmbNodiH2;
    platform::ComboBox& cmbNodiV2;

    // What the window supplies.
    std::function<void()> SegnaModificati;          // Muro.DatiModificati := True
    std::function<void(bool bloccata)> Blocca;      // every input and command but "Interrompi"
    std::function<void(bool completata)> DopoVerificaGravita;  // a gravity wall's menus and report
    std::function<ContestoViste()> Contesto;        // folder and name of the bitmaps
    std::function<void()> ChiudiFinestra;           // a close asked during a run, done after it
    std::function<bool()> FormCaricato = [] { return true; };  // views drawn only once loaded

    // The handlers of the controls (the node combos' replace the window's own); call once the
    // window's events are set.
    void Collega();
    // Shows or hides the picture and frCtrlPendio ("Mostra Pendio", "Chiudi Pendio").
    void Mostra(bool si);
    // The window's close while a run is active: the run is asked to stop and the close waits
    // for it. True when the close must wait.
    bool RinviaChiusura();

    // Sets the controls from the record (a project loaded, the window opened).
    void CaricaControlli();
    // The click of cmdVerPendio.
    void ClickVerPendio();
    bool InCorso() const { return inCorso_; }
    // Asks a run to stop (as "Interrompi"); the window calls it before it closes.
    void Interrompi();
    // A new run of the wall: no stability result of the previous one stays, the picture shows
    // the wall without a circle.
    void Azzera();
    // Places the picture and the frames (17.1 × 12 cm picture).
    void Disponi(double sinistra_twips, double alto_twips);

private:
    void Esegui();
    DatiMuro& dati_;
    RisultatiPendio& risultati_;
    bool inCorso_ = false;
    bool interrompi_ = false;
    bool caricamento_ = false;
    bool chiudiDopo_ = false;
};

// The panel's hooks into the wall window: its lock, its close, its data flag, the gravity wall's
// menus and the bitmaps' folder.
void CollegaPendio(Muro& m);

}  // namespace dunor
