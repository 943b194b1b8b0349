#pragma once
// What the beams' resisting-diagram pictures (PicArm5) share: the picture's state, the diagram
// scale against the design and resisting maxima, the title of each view, and the mouse read-out
// (snapped cursor, crosshair, design value at the pointer's height).
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "platform/draw/surface.h"

namespace dunor {

// The picture's state: its layout for the read-out and the maxima of the last resisting lines.
struct StatoPicArm5 {
    int VistaPicArm5 = 0;              // modulo 3: 0 moment, 1 shear, 2 stirrup schedule
    double MomentoResistenteMax = 0;   // kg·m, of the last resisting moment drawn
    double TaglioResistenteMax = 0;    // kg, of the last resisting shear drawn
    double ScaleWidth = 0, ScaleHeight = 0, ScalaPicArm5 = 1;
    double XOrigine = 0, YOrigine = 0, YAssePicArm5 = 0, XPrimoAppoggioVista = 0;
    std::vector<double> XAppoggiVista;  // 0 … n + 1
    double LuceSbalzoDes = 0;           // cm: the beam ends at XAppoggiVista(n + 1) + LuceSbalzoDes
    double ScalaMomentoPicArm5 = 0, ScalaTaglioPicArm5 = 0;  // force per drawing unit
};

// 2 × 1.02 × the larger of the two maxima (absolute values) over the height `utile`: the larger
// fills the picture below the title band on either side of the axis with 2 % to spare. 1 when
// both are 0 (or the height is none): the diagram then lies on its axis.
double ScalaDiagrammaPicArm5(double massimo_progetto, double massimo_resistente, double utile);

// The title band (grey, 18 pixels high, S drawing units a pixel) and the title of the moment or shear view in white bold
// Arial: "Momento Resistente [kg·m]" under allowable stresses, "Momento Resistente Ultimo (M" Rd
// ") [kg·m]" under limit states; "Taglio Resistente [kg]" or "Taglio Resistente SLU (V" Rcd
// ") [kg]".
void TitoloPicArm5(platform::Surface& p, double S, bool momento, bool stati_limite, const std::string& UMForza);

struct LetturaPicArm5 {
    std::string BarraStato;        // "x; y"
    double XCursore = 0, YCursore = 0;
    bool SullaTrave = false;       // the crosshair pointer
    std::string ToolTip;           // " [1234.5 kg·m]", "" off the beam or on the schedule
};
// Mouse move at (x, y) (picture coordinates): the snapped cursor (step from the snap box text,
// which may be set back to "0"), the dotted crosshair, the value at the cursor's height.
LetturaPicArm5 PicArm5_MouseMove(platform::Surface& PicArm5, const StatoPicArm5& s, double x, double y,
                                 std::string& testo_snap, bool chkSnap, const ContestoViste& c);

}  // namespace dunor
