#pragma once
// The diagram face of the two stair windows: Pic1 300 pixels wide at the left (the load schemes),
// Pic2 over Pic3 beside it (the moment and the shear), the two separators between them. The face
// lays the pictures out on the window, sequences their drawing after a good run, shows them on
// "Mostra Diagrammi" only while that run stands for the input (else the message, and back on the
// input), and wires the mouse's read-outs to status panel 7, the tool tips and the pointer. The
// window keeps the pictures (found by name), says when its run stands and draws its own panels
// (common/stairs/diagrammi_scala.h and its drawings/).
#include <functional>
#include <optional>
#include <string>

#include "common/drawing/separatore.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// The face's panes on a window of W × H pixels: Pic1 the full height, Pic2 and Pic3 its halves
// beside it, a separator down Pic1's right edge and one between Pic2 and Pic3.
struct PannelliDiagrammiScala {
    RiquadroPx Pic1, Pic2, Pic3;
    SeparatorePx sep[2];
};
PannelliDiagrammiScala LayoutDiagrammiScala(double W, double H);

// What the mouse reads over a picture of the face.
struct LetturaFacciaScala {
    std::string BarraStato;  // status panel 7
    std::string ToolTip;
    bool SullaScala = false;  // over the moment or shear panel: the cross-hair pointer
};

class FacciaDiagrammiScala {
public:
    // `schede` is the input's tab control, which the face takes the place of; `modulo` heads the
    // log tags ("09" gives "09-DPD", "09-V.C ", "09-P1.MM ").
    FacciaDiagrammiScala(platform::Form& finestra, platform::Control& schede, platform::PictureBox& Pic1,
                         platform::PictureBox& Pic2, platform::PictureBox& Pic3,
                         platform::ControlArray<platform::PictureBox>& Separatore, std::string modulo);

    // The three pictures laid out on what shows of the window (its client area less what the main
    // window's bars cover), white (so that the bitmaps' titles and bars wiped in white leave
    // nothing) and cleared.
    void Disponi();
    // After a good run: laid out, then the load schemes (panel 7 shows the text they return), the
    // moment and the shear, each under its own tag so that one failing leaves the others drawn.
    void Disegna(const std::function<std::string()>& schemi, const std::function<void()>& momento,
                 const std::function<void()>& taglio);
    // "Mostra Diagrammi": while `pronti` the pictures and separators in place of the input and
    // toolbar button 28 "Chiudi Diagrammi"; otherwise nothing of a run is shown: back on the input,
    // after the message "I dati sono stati modificati dopo l'ultimo calcolo…" when a run stands for
    // other input (`superati`). False when refused.
    bool Mostra(bool pronti, bool superati);
    void Nascondi();
    // The pictures hidden, the separators out of the tab order, and the mouse over the three
    // wired to `leggi(pannello, su, altra, X, Y)` (pannello 1 the schemes, 2 the moment, 3 the
    // shear; `altra` the other diagram, none over the schemes), which gives nothing while the face
    // is not current. Each read-out is trapped under its tag.
    using Lettore = std::function<std::optional<LetturaFacciaScala>(int pannello, platform::PictureBox& su,
                                                                    platform::PictureBox* altra, float X, float Y)>;
    void Collega(Lettore leggi);
    // While the face shows, and when it is shown, a window whose visible size changed since the
    // pictures were laid out gets them laid out again and `schermo` draws the three panels on
    // them once more, for the screen alone (the report's bitmaps stay those of the run).
    void Segui(std::function<void()> schermo);

private:
    RiquadroPx area() const;
    PannelliDiagrammiScala pannelli() const;
    void adatta();
    void lettura(int pannello, platform::PictureBox& su, platform::PictureBox* altra, float X, float Y);
    platform::Form& finestra_;
    platform::Control& schede_;
    platform::PictureBox& Pic1_;
    platform::PictureBox& Pic2_;
    platform::PictureBox& Pic3_;
    platform::ControlArray<platform::PictureBox>& Separatore_;
    std::string modulo_;
    Lettore leggi_;
    std::function<void()> schermo_;
    double disposti_larghezza_ = -1, disposti_altezza_ = -1;  // the visible size laid out for
};

}  // namespace dunor
