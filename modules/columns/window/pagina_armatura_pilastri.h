#pragma once
// The reinforcement view of the columns window after a run: the strip of the reinforcement
// toolbar across the top, the sections picture PicArm1 on the left (one cross-section a storey)
// and the elevation PicArm5 on the right with the bar groups and stirrup blocks, their scroll
// bars and the three separators; the redraw of the whole view and its two bitmaps for the
// report, "_Arm.bmp" (the elevation with its bars, without the title band) and "_Sez.bmp" (the
// sections with the caption "Sezioni dei pilastri", which the screen does not show).
#include <string>
#include <vector>

#include "common/drawing/separatore.h"
#include "common/finestra_calcolo.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/drawings/pilastri_prospetto.h"
#include "modules/columns/drawings/pilastri_sezioni.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// Where the view's pictures and scroll bars sit in a window SW × SH pixels, with scroll bars
// `barra` wide, and its three separators.
struct LayoutArmaturaPilastri {
    RiquadroPx PicArm3, PicArm1, PicArm5, VScroll6, VScroll5;
    SeparatorePx Separatori[3];
};
LayoutArmaturaPilastri LayoutVistaArmaturaPilastri(double SW, double SH, double barra);

// "Impossibile salvare l'immagine: <file>."
std::string MessaggioImmagineNonSalvata(const std::string& file);

// The window's controls the view works on.
struct ControlliArmaturaPilastri {
    platform::PictureBox& PicArm1;
    platform::PictureBox& PicArm3;
    platform::PictureBox& PicArm5;
    platform::VScrollBar& VScroll5;
    platform::VScrollBar& VScroll6;
    platform::ControlArray<platform::PictureBox>& Separatore;  // 0 … 2
    platform::Control& SSTab1;
    platform::Toolbar* BarraArmature = nullptr;
    // The snap box and its step, at the strip's right end while the view shows.
    platform::Control* chkSnap = nullptr;
    platform::Control* txt_snap = nullptr;
};

class PaginaArmaturaPilastri : private ControlliArmaturaPilastri {
public:
    PaginaArmaturaPilastri(FinestraCalcolo& finestra, const ControlliArmaturaPilastri& c);

    // The scroll bars' events.
    void Collega();
    // A new run of the stack `s` (of fixed line `filo`): the frame, the scrolls at the top, the
    // bitmaps' failure told again.
    void NuovaPilastrata(const StatoPilastrata& s, int filo);
    // No run stands: the view's state is emptied and hidden, the data tabs shown again.
    void Svuota();
    // The view's pictures, scroll bars and separators hidden; its state stays.
    void Nascondi();

    void SettaggioVistaArmature();
    void VistaSezioni();
    void VistaBarraArm();
    void RidisegnaFerri();
    void VScroll5_Change();
    void VScroll6_Change();

    const TelaioPilastri& Telaio() const { return telaio_; }
    // The frame after a storey's section changed (the scrolls stay).
    void AggiornaTelaio(const TelaioPilastri& t) { telaio_ = t; }
    // The units per pixel of the elevation's last drawing.
    double ScalaPixelFe() const { return elevazione_.ScalaPixelFe; }
    const SezioniPilastri& Sezioni() const { return sezioni_; }
    const ElevazionePilastri& Elevazione() const { return elevazione_; }
    // The number of times a bitmap could not be saved was told (once a run).
    int AvvisiImmagine = 0;

private:
    void salva(const platform::Surface& pic, const char* suffisso, const char* tag);

    FinestraCalcolo& w_;
    const StatoPilastrata* s_ = nullptr;
    TelaioPilastri telaio_;
    SezioniPilastri sezioni_;
    ElevazionePilastri elevazione_;
    double top5_ = 0, top1_ = 0;
    bool avvisato_ = false;
};

}  // namespace dunor
