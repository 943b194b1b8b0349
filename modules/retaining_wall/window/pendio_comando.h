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

class PannelloPendio {
public:
    // finestra holds the picture and frCtrlPendio, frNodiGrig1; schedaInput holds frNodiGrig2.
    PannelloPendio(platform::Container& finestra, platform::Container& schedaInput, DatiMuro& dati,
                   RisultatiPendio& risultati);

    platform::PictureBox picStab;
    platform::Frame frCtrlPendio;
    platform::CommandButton cmdVerPendio;
    platform::CheckBox chkAnalisiSism;
    platform::Label lblVistaGlob;
    platform::ComboBox cmbVistaGlob;
    platform::Frame frNodiGrig1;
    platform::Label lblNodiH1, lblNodiV1;
    platform::ComboBox cmbNodiH1, cmbNodiV1;
    platform::Frame frNodiGrig2;
    platform::CheckBox chkNodi2;
    platform::Label lblNodiH2, lblNodiV2;
    platform::ComboBox cmbNodiH2, cmbNodiV2;

    // What the window supplies.
    std::function<void()> SegnaModificati;          // Muro.DatiModificati := True
    std::function<void(bool bloccata)> Blocca;      // every input and command but "Interrompi"
    std::function<void()> DopoVerificaGravita;      // a gravity wall's menus (and report)
    std::function<ContestoViste()> Contesto;        // folder and name of the bitmaps
    bool FormCaricato = false;

    // Sets the controls from the record (a project loaded, the window opened).
    void CaricaControlli();
    // The click of cmdVerPendio.
    void ClickVerPendio();
    bool InCorso() const { return inCorso_; }
    // Asks a run to stop (as "Interrompi"); the window calls it before it closes.
    void Interrompi();
    // Places the picture and the frames (17.1 × 12 cm picture).
    void Disponi(double sinistra_twips, double alto_twips);

private:
    void Esegui();
    DatiMuro& dati_;
    RisultatiPendio& risultati_;
    bool inCorso_ = false;
    bool interrompi_ = false;
    bool caricamento_ = false;
};

}  // namespace dunor
