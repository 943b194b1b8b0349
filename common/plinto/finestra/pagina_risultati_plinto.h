#pragma once
// The footing window's result screen after a run: the bar strip across the top, the plan over
// the palette of bar shapes on the left, the two sections over the two reinforcement views on
// the right, and, as a second screen, the two soil-pressure diagrams side by side. The page owns
// these pictures (children of the window, found there by name), lays them out once per run,
// frames the two reinforcement views and draws the bars into them, and saves the four bitmaps
// of the report.
//
// The plan, the sections and the pressure diagrams are drawn elsewhere: their painters are
// plugged in through the Vista_* hooks and use the section scale and the title band of this page,
// so that the sections draw their bars at the abscissae of the reinforcement views.
//
// Drawing coordinates: cm of the footing, Y upwards, plotted at (X, −Y).
#include <functional>
#include <string>
#include <vector>

#include "common/drawing/separatore.h"
#include "common/finestra_calcolo.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_risultati.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "platform/draw/surface.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// The screen's panes for a window of W × Hf pixels: the bar strip (its height `barra`, 26), the
// plan (its width `pianta`, 255), palette, sections, reinforcement views, the diagrams, the two
// scroll bars of the reinforcement views (`scroll` wide) and the four separators.
struct RiquadriRisultatiPlinto {
    RiquadroPx Pic1, Pic2;
    RiquadroPx PicArm[7];  // 0 … 6
    RiquadroPx VScroll5, VScroll6;
    std::vector<SeparatorePx> Separatori;
};
RiquadriRisultatiPlinto LayoutRisultatiPlinto(double W, double Hf, double barra = 26, double pianta = 255,
                                              double scroll = 17);

// The section scale the two sections, the two reinforcement views and the two diagrams share,
// for a picture of `larghezza` × `altezza` pixels: ScaleWidth from the footing's larger side, its
// blinding projections and 50, ScaleHeight in proportion; the height of footing, blinding and
// 120 governs when it is the larger.
struct ScalaSezionePlinto {
    double Larghezza = 0, Altezza = 0;  // ScaleWidth, ScaleHeight
};
ScalaSezionePlinto CalcolaScalaSezionePlinto(const DatiPlinto& d, double larghezza, double altezza);
// Applies it to a picture: ScaleLeft 0, ScaleTop 0 when `alto_zero`, else kept (a scrolled view).
void ApplicaScalaSezionePlinto(platform::Surface& pic, const DatiPlinto& d, bool alto_zero);
// The size of one screen pixel in the picture's drawing units.
double PassoPixel(const platform::Surface& pic);
// The title band of the result views at the picture's current top, in "Arial" 8.25 (bold when
// asked).
void BandaTitoloPlinto(platform::Surface& pic, const std::string& titolo, bool grassetto = false);

class PaginaRisultatiPlinto {
public:
    // `w` is the footing window; `SSTab1` its input tabs, hidden by the layout.
    PaginaRisultatiPlinto(FinestraCalcolo& w, platform::Control& SSTab1);
    // The drawing targets left on the page's pictures are let go with them.
    ~PaginaRisultatiPlinto();
    PaginaRisultatiPlinto(const PaginaRisultatiPlinto&) = delete;
    PaginaRisultatiPlinto& operator=(const PaginaRisultatiPlinto&) = delete;

    // The result pictures and the controls they hold.
    platform::PictureBox Pic1, Pic2;  // soil pressure diagrams X-X and Y-Y
    platform::PictureBox PicArm0;     // bar strip
    platform::PictureBox PicArm1;     // plan
    platform::PictureBox PicArm2;     // palette of bar shapes
    platform::PictureBox PicArm3, PicArm4;  // sections X-X and Y-Y
    platform::PictureBox PicArm5, PicArm6;  // reinforcement views X-X and Y-Y
    platform::PictureBox Pic0;              // hidden canvas of the report picture
    platform::Toolbar BarraArmature;        // on PicArm0
    platform::Toolbar Toolbar1;             // on PicArm2
    platform::VScrollBar VScroll5, VScroll6;
    platform::ControlArray<platform::PictureBox> Separatore;  // 0 … 3

    // The views drawn elsewhere, called by MostraRisultati in the run's order; unset: skipped.
    std::function<void()> Vista_Pianta, Vista_PressioniXX, Vista_PressioniYY, Vista_SezioneXX, Vista_SezioneYY;

    // The run's screen: layout, views, bar layout (when `inserisci`), sections. `d` and `r` are
    // the window's records, which outlive the page's use of them.
    void MostraRisultati(const DatiPlinto& d, const RisultatiPlinto& r, const OpzioniFerriPlinto& o,
                         bool inserisci = true);

    // Which screen shows: the reinforcement screen (PicArm0 … PicArm6 and their scroll bars) or
    // the two diagrams; the other is hidden, and so is the main window's side panel. Before a
    // layout, nothing shows.
    void MostraArmatura();
    void MostraDiagrammi();

    void SettaggioViste();
    void Vista_BarraArm();
    void Vista_Sagom();
    void Vista_ArmXX();
    void Vista_ArmYY();
    // Both frames again, the X bars into PicArm5 and the Y bars into PicArm6, then the bitmaps
    // "_SezX.bmp", "_SezY.bmp", "_ArmX.bmp", "_ArmY.bmp" of the report.
    void RidisegnaFerri();
    // The construction-drawing view's scroll bars: a change goes to the window's dispatcher as
    // "Hscroll Cambiato" or "Vscroll Cambiato"; while the view shows, they hand the keyboard
    // focus to it.
    void CollegaScorrimento(platform::HScrollBar& HScroll1, platform::VScrollBar& VScroll1,
                            platform::PictureBox& Picture1);
    // Lengths and schedule texts of bar (or block) `indice` before it is drawn.
    void AggiornaValori(const std::string& tipo, int indice);

    // The bars' frame of the last layout: the view references, NumFerriDirX, the options.
    FerriPlinto& Ferri() { return ferri_; }
    const FerriPlinto& Ferri() const { return ferri_; }
    // The bitmaps the last redraw could not write (full paths); empty when all were written.
    const std::vector<std::string>& ImmaginiNonScritte() const { return non_scritte_; }
    // Whether a run's screen has been laid out.
    bool Impaginata() const { return impaginata_; }

private:
    void prepara_ferri(const DatiPlinto& d, const RisultatiPlinto& r, const OpzioniFerriPlinto& o);

    FinestraCalcolo& w_;
    platform::Control& SSTab1_;
    const DatiPlinto* dati_ = nullptr;
    FerriPlinto ferri_;
    std::vector<std::string> non_scritte_;
    bool impaginata_ = false;
};

}  // namespace dunor
