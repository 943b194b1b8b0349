#pragma once
// The stirrup schedule ("Distinta Staffe"): for each span and cantilever the stirrup block that
// covers its middle, drawn to one section scale above a schematic elevation of the beam on the
// picture PicArm5 and, for the construction drawing, copied at true size through the shared
// primitives in the row of the cross-sections.
//
// Abscissas: the picture lays the beam out as the bar editor does (the same scale width), so its
// supports are the editor's XA and the blocks' vertices compare with them directly; the copy
// stands at the same abscissas, which are the construction drawing's (support 1 at X0 = XA[1]).
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/bars/sagome_staffe.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "platform/draw/surface.h"

namespace dunor {

// The blocks covering the middle XA[i] + L[i]/2 of each span (both bounds inclusive; the last in
// table order wins). bracci: the legs before the choice (the design's), 0 … n + 1, may be empty.
SceltaStaffe BlocchiMezzeria(const TraveArmature& t, const StatoArmature& a, const std::vector<int>& bracci = {});

// True when block j of the table covers the middle of span i.
bool BloccoCopreMezzeria(const TraveArmature& t, const StatoArmature& a, int j, int i);

// The picture's scale and the beam on it (step of the set-up).
struct LayoutDistinta {
    double ScaleWidth = 0, ScaleHeight = 0;
    double s = 1;             // ScalaPicArm5: picture units per pixel
    double k = 1;             // section scale: picture units per cm of a section
    double XOrigine = 0, YOrigine = 0;
    double y0 = 0;            // the beam axis (Y upwards)
    double XPrimoAppoggioVista = 0;
    std::vector<double> XAppoggiVista;  // 0 … n + 1
};
LayoutDistinta ImpostaDistinta(const TraveArmature& t, int larghezza_px, int altezza_px);

// The copy into the construction drawing: off, or on with the sheet's reference ordinate, margin
// and largest span height.
struct CopiaDistinta {
    bool DisegnoEsecutivo = false;
    double YRifDis = 0, MargineDis = 0, AltezzaMaxDisegno = 0;
};

// A label of the schedule: on the picture its top-left corner (Y upwards) and font; in the copy
// (when `copia`) its insertion point, height and angle [degrees].
struct TestoDistinta {
    std::string testo;
    double x_pic = 0, y_pic = 0;
    platform::Font font;
    platform::Color colore = 0;
    bool copia = false;
    double x = 0, y = 0, altezza = 0, angolo = 0;
};

// One span of the schedule: its block, legs, middle, copy row, cap offset, groups and labels in
// drawing order (the diameter and length labels first, then per group its two dimensions and its
// position label, each group's stirrups after its labels).
struct RigaDistinta {
    int campata = 0;
    int blocco = 0;
    int bracci = 2;
    double m = 0, Yc = 0, e = 0, yl = 0;
    std::vector<GruppoDistinta> gruppi;
    std::vector<TestoDistinta> etichette;               // diameter and length labels
    std::vector<std::vector<TestoDistinta>> testi_gruppo;  // per group: w, h, position
    StaffaGruppo staffa;
};

// The rows of the spans that are drawn: a block chosen, a length above 0, a section kind 1 or 2.
std::vector<RigaDistinta> RigheDistinta(const TraveArmature& t, const StatoArmature& a, const LayoutDistinta& l,
                                        const SceltaStaffe& sc, const CopiaDistinta& c);

// What the schedule leaves: the layout (ScalaPicArm5, XPrimoAppoggioVista, XAppoggiVista) and the
// choice of blocks (NumBracciStaffe, BloccoStaffeCampata), and the rows it drew.
struct EsitoDistinta {
    LayoutDistinta layout;
    SceltaStaffe scelta;
    std::vector<RigaDistinta> righe;
};

// VistaArm_DistintaStaf: clears and redraws the picture; while c.DisegnoEsecutivo also copies the
// stirrups and their labels through the primitives (UsaCoordAss 1, ColoreDis 4, the DXF colour
// and text colour in force), and leaves UsaCoordAss 1 and XOrigine, YOrigine of this picture.
// Errors are logged with "02-VA.DS " and the drawing goes on with the next step.
EsitoDistinta VistaArm_DistintaStaf(platform::Surface& pic, const TraveArmature& t, const StatoArmature& a,
                                    const CopiaDistinta& c, const std::vector<int>& bracci = {});

}  // namespace dunor
