#pragma once
// The reinforcement page of the inverted-beam window: its layout after a run, the three palette
// title bands, the beam elevation with its bars (and the report's two bitmaps), the section of a
// span and the editor's vertical scroll. The window owns the page and its controls; the views
// are drawn by drawings/viste_armatura. The bar editing (mouse, palettes, toolbar, dialogs) hangs
// on the same controls.
#include <functional>
#include <string>
#include <vector>

#include "common/finestra_calcolo.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/drawings/viste_armatura.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// The bitmaps of one run that could not be written: the run tells the user once, naming them.
struct ImmaginiRelazioneRov {
    std::vector<std::string> NonScritte;
    void Aggiungi(const std::string& file);
    // "Impossibile salvare l'immagine …" once, then emptied; nothing when all were written.
    // The text, for the window's message box; "" when there is nothing to tell.
    std::string Messaggio() const;
    void Segnala(const std::string& titolo);
};

// The window's controls the page works on. The toolbars may not be there yet (nullptr).
struct ControlliArmaturaRov {
    platform::PictureBox& PicArm1;  // section of a span
    platform::PictureBox& PicArm2;  // longitudinal bars palette
    platform::PictureBox& PicArm3;  // side bars palette
    platform::PictureBox& PicArm4;  // stirrups palette
    platform::PictureBox& PicArm5;  // resisting diagrams
    platform::PictureBox& PicArm6;  // the bar editor
    platform::ControlArray<platform::PictureBox>& Separatore;  // 0 … 4
    platform::VScrollBar& VScroll2;
    platform::Control& SSTab1;
    platform::Toolbar* Toolbar1 = nullptr;
    platform::Toolbar* Toolbar2 = nullptr;
    platform::Toolbar* Toolbar3 = nullptr;
    platform::Toolbar* BarraArmature = nullptr;
};

class PaginaArmaturaRov : private ControlliArmaturaRov {
public:
    PaginaArmaturaRov(FinestraCalcolo& finestra, const RisultatiTraveRov& risultati, ImmaginiRelazioneRov& immagini,
                      const ControlliArmaturaRov& controlli);

    // The scroll bar's events and the window's new size.
    void Collega();

    // A new run: the longitudinal section is saved again by the next elevation.
    bool SezioneLongSalvata = false;
    // What the last elevation left (the editor's frame); copied into `trave_armatura` when set.
    ElevazioneRov Elevazione;
    TraveRovArmature* trave_armatura = nullptr;
    // The delete buttons the bars leave usable, after the last RidisegnaFerri.
    PulsantiElimina Pulsanti;

    void SettaggioVistaArmature();
    void VistaArm_Sagom();
    void VistaArm_Par();
    void VistaArm_Staf();
    void VistaArm_Ferri();
    void RidisegnaFerri();
    void VistaArm_Sez(int campata, bool DoppiaPresenza);
    // After a run: no bar is cut until a section is computed at the cursor (every section slot
    // free), so the section of the run shows no dots at positions nobody set.
    void LiberaSezioni();
    // The page laid out and drawn again when the window's inner size is no longer the one it was
    // laid out for, while the page is shown (the resisting view through RidisegnaPicArm5).
    void Ridimensiona();
    std::function<void()> RidisegnaPicArm5;
    // ImprontaArmature of the bars PicArm5 was last drawn for: the bars drawn again after an
    // edit or a load draw it again too, so the resisting lines never stand for other bars.
    std::string ImprontaPicArm5;
    void VScroll2_Change();
    void VScroll2_GotFocus();
    // The page's separators shown (or hidden when none).
    void MostraSeparatori(const std::vector<SeparatorePx>& separatori);

private:
    ContestoViste contesto() const;
    void dopo_elevazione(bool salvata, const std::string& file);
    void ridisegna_ferri();
    bool fuori_misura() const;

    // The inner size the page was laid out for (pixels; 0 before the first layout), the section
    // last drawn, and a layout in progress.
    double larghezza_ = 0, altezza_ = 0;
    int campata_sez_ = 1;
    bool doppia_sez_ = false;
    bool impaginando_ = false;

    FinestraCalcolo& w_;
    const RisultatiTraveRov& r_;
    ImmaginiRelazioneRov& immagini_;
};

}  // namespace dunor
