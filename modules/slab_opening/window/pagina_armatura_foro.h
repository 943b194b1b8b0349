#pragma once
// The reinforcement editor's page of the slab-opening window: the layout of its eight pictures
// after a run (PicArm1 the plan, PicArm2 the rim beams' cross-section at the pointer, PicArm3
// the strip of the reinforcement toolbar, PicArm4 the stirrup shape, PicArm5 … PicArm8 the bar
// views of the upper, left, lower and right rim beams, each with its scroll bar VScroll5 …
// VScroll8), the four separators, the toolbar strip, the scrolling and the redraw of the four
// bar views with their bitmaps. The views are drawn by drawings/foro_viste_armatura; the plan
// (PicArm1), the section (PicArm2) and the stirrup view (PicArm4) draw into the pictures this
// page places, through the controls below.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/finestra_calcolo.h"
#include "modules/slab_opening/drawings/foro_sezioni.h"
#include "modules/slab_opening/drawings/foro_viste_armatura.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// The window's controls the page works on. The toolbar may not be there yet (nullptr).
struct ControlliArmaturaForo {
    platform::PictureBox& PicArm1;  // plan of the opening
    platform::PictureBox& PicArm2;  // cross-section of a rim beam at the pointer
    platform::PictureBox& PicArm3;  // the reinforcement toolbar's strip
    platform::PictureBox& PicArm4;  // stirrup shape
    platform::PictureBox& PicArm5;  // upper rim beam
    platform::PictureBox& PicArm6;  // left rim beam
    platform::PictureBox& PicArm7;  // lower rim beam
    platform::PictureBox& PicArm8;  // right rim beam
    platform::VScrollBar& VScroll5;
    platform::VScrollBar& VScroll6;
    platform::VScrollBar& VScroll7;
    platform::VScrollBar& VScroll8;
    platform::ControlArray<platform::PictureBox>& Separatore;  // 0 … 3
    platform::Control& SSTab1;
    platform::Toolbar* BarraArmature = nullptr;
};

// The eight layer counts of a run's beams, in the order of NumFerriStrati below.
std::array<int, 8> StratiFerriForo(const RisultatiForo& r);

class PaginaArmaturaForo : private ControlliArmaturaForo {
public:
    // `dati_viste` gives the views' data of the run in force (DatiVisteForoDa of the window's data
    // and results, with the profiles the editor chose); the page draws nothing while `con_run`
    // says there is no run.
    PaginaArmaturaForo(FinestraCalcolo& finestra, const ControlliArmaturaForo& controlli,
                       std::function<DatiVisteForo()> dati_viste, std::function<DatiSezioniForo()> dati_sezioni,
                       std::function<bool()> con_run);

    // The scroll bars' events (range 0 … 100, steps 5 and 20, 17 pixels wide, no tab stop).
    void Collega();

    // After a run: the layer counts kept, the layout, the toolbar strip and the upper rim beam's
    // section and stirrups at abscissa 100 (the rows laid out by then).
    void DopoRun(const std::array<int, 8>& strati);
    // "Mostra Armatura": the separators shown and the four bar views drawn; "Nascondi
    // Controlli" hides the separators (MostraSeparatori(false)).
    void Mostra();
    void MostraSeparatori(bool si);

    // The layout for the window's inner size now; the pictures cleared, the four bar views
    // keeping their image. The scroll positions are kept.
    void SettaggioVistaArmature();
    // The toolbar strip cleared, at 0, 0, with equal units on both axes.
    void Vista_BarraArm();
    // The four bar views drawn again with every bar and block, and their four bitmaps.
    void RidisegnaFerri();
    // The pointer over view 5 … 8 at abscissa x (drawing units): the beam's bars placed in its
    // section at the cut, the section (PicArm2) and, for concrete rim beams, the stirrup view
    // (PicArm4) drawn for that beam. The pointer handler of the views calls it on every move.
    void SezioneAlPuntatore(int n, double x);
    // The stirrup view of view 5 … 8's beam alone (after a stirrup command).
    void Vista_Staffa(int n);
    // Scroll bar 5 … 8 moved: its view's top at value / 100 of its scale height, then the redraw.
    void VScroll_Change(int n);
    // The focus goes to the view of the same number when it is shown.
    void VScroll_GotFocus(int n);

    // The eight layer counts in the order of the bar table (upper top, upper bottom, left top,
    // left bottom, lower top, lower bottom, right top, right bottom), kept by whoever lays out,
    // loads or edits the bars: the redraw sends each row to its beam's view by them.
    std::array<int, 8> NumFerriStrati{};
    // When set, the counts kept by the window, read at every redraw instead of NumFerriStrati.
    std::function<std::array<int, 8>()> StratiCorrenti;
    // What the last drawn views left: the scales and origins the bars, the blocks and the mouse
    // handlers of the four views read.
    CorniciVisteForo Cornici;
    // The layout last computed (window pixels).
    const LayoutArmatureForoPx& Layout() const { return layout_; }
    // The bitmaps the last redraw could not write.
    const std::vector<std::string>& BitmapNonScritte() const { return non_scritte_; }

    platform::PictureBox& Vista(int n) const;         // PicArm5 … PicArm8 by number
    platform::VScrollBar& Scorrimento(int n) const;   // VScroll5 … VScroll8 by number

private:
    FinestraCalcolo& w_;
    std::function<DatiVisteForo()> dati_viste_;
    std::function<DatiSezioniForo()> dati_sezioni_;
    std::function<bool()> con_run_;
    LayoutArmatureForoPx layout_;
    std::vector<std::string> non_scritte_;
};

}  // namespace dunor
