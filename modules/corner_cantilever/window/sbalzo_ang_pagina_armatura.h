#pragma once
// The reinforcement page of the corner cantilever window after a run: the toolbar strip, the
// plan of the corner, the counterweight beam's section and stirrup in the left column, the two
// bar views side by side with their scroll bars, and the four separators; the pointer over the
// plan in the status bar, rounded to the snap step. The views draw from the run's data as they
// stood at the run, its results and the bar tables; none writes a file: ScriviImmagini saves
// the three pictures when the report needs them.
#include <string>
#include <string_view>

#include "common/drawing/contesto_viste.h"
#include "common/drawing/pagina_sbalzo.h"
#include "common/finestra_calcolo.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_pianta.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_viste_ferri.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace dunor {

struct ControlliArmaturaSbalzoAng {
    platform::PictureBox& PicArm1;  // plan
    platform::PictureBox& PicArm2;  // beam section
    platform::PictureBox& PicArm3;  // toolbar strip
    platform::PictureBox& PicArm4;  // stirrup
    platform::PictureBox& PicArm5;  // slab bars
    platform::PictureBox& PicArm6;  // beam bars
    platform::VScrollBar& VScroll5;
    platform::VScrollBar& VScroll6;
    platform::ControlArray<platform::PictureBox>& Separatore;  // 0 … 3
    platform::Control& SSTab1;
    platform::Toolbar* BarraArmature = nullptr;
};

class PaginaArmaturaSbalzoAng : private ControlliArmaturaSbalzoAng {
public:
    PaginaArmaturaSbalzoAng(FinestraCalcolo& finestra, const ControlliArmaturaSbalzoAng& c);
    void Collega();

    // A good run laid out: its data, options and results kept for the views, the page laid out
    // and drawn, the scroll bars at the top.
    void DopoCalcolo(const DatiSbalzoAng& d, double Lateriz, double Cordolo, const RisultatiSbalzoAng& r,
                     TelaioArmatureSbalzoAng& t);
    // The page of the run kept, laid out and drawn again where the bars stand.
    void Mostra();
    // No run stands: the page hidden and the data tabs shown again.
    void Svuota();
    void Nascondi();
    bool Visibile() const { return PicArm1.Visible(); }

    void SettaggioVistaArmature();
    // The window sized again while the page shows: laid out and drawn again for the new size.
    void Ridimensiona();
    void VistaPianta();
    void VistaSezione();
    void VistaStaffa();
    void RidisegnaFerri();
    void VScroll5_Change();
    void VScroll6_Change();
    // The pointer over the plan (picture units): panel 7, Mouse.XCursore, YCursore and PassoSnap.
    void PicArm1_MouseMove(int Button, int Shift, float X, float Y);

    // The three pictures for the report, "_Pianta.bmp" (the plan with its caption, no title
    // band), "_FerSba.bmp" and "_FerTra.bmp": "" when saved (or when there is no folder to save
    // into), else the message naming the file that could not be written.
    std::string ScriviImmagini(const ContestoViste& c);

    const PaginaSbalzo& Layout() const { return layout_; }
    const PiantaSbalzoAng& Pianta() const { return pianta_; }
    const AdattamentoPiantaSbalzoAng& AdattamentoPianta() const { return adattamento_; }
    const IngressoPiantaSbalzoAng& IngressoPianta() const { return ingresso_; }

private:
    FinestraCalcolo& w_;
    DatiSbalzoAng d_;
    RisultatiSbalzoAng r_;
    double lateriz_ = 0, cordolo_ = 0;
    TelaioArmatureSbalzoAng* t_ = nullptr;
    PaginaSbalzo layout_;
    IngressoPiantaSbalzoAng ingresso_;
    PiantaSbalzoAng pianta_;
    AdattamentoPiantaSbalzoAng adattamento_;
    double larghezza_ = 0, altezza_ = 0;  // the inside the page was laid out for, in pixels
    bool impaginando_ = false;
    bool FuoriMisura() const;
};

}  // namespace dunor
