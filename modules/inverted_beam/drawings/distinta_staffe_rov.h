#pragma once
// The inverted beam's stirrup schedule ("Distinta Staffe"), the third view of PicArm5: for each
// span and cantilever the stirrup block in force at its middle, sketched to one section scale
// above a schematic beam (an inverted T as its web and flange stirrups side by side, four legs
// as two overlapping stirrups), and, for the construction sheet, copied at true size through the
// shared primitives beside the cross-sections.
//
// Abscissas: the picture lays the beam out as the bar editor does (column 1 at 85 + the left
// cantilever brought down to a multiple of 10), so the blocks' vertices compare with its columns
// directly; the sheet is drawn in the same abscissas, so the copy stands on the sheet's columns.
#include <string>
#include <vector>

#include "common/bars/sagome_staffe.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"
#include "platform/draw/surface.h"

namespace dunor {

// The frame of PicArm5 for a picture of w × h pixels.
struct TelaioDistintaRov {
    double ScaleWidth = 0, ScaleHeight = 0;
    double ScalaPicArm5 = 1;   // S: picture units per pixel
    double s = 1;              // sketch scale: picture units per cm of section
    double XOrigine = 0, YOrigine = 0;
    double yA = 0, y0 = 0;     // the beam line and the sketches' lower side (Y upwards)
    double XPrimoAppoggioVista = 0;
    std::vector<double> XAppoggiVista;  // 0 … n + 1
};
TelaioDistintaRov TelaioDistintaStaffeRov(const TraveRovArmature& t, int larghezza_px, int altezza_px);

// The copy on the construction sheet: off, or on with the sheet's levels.
struct CopiaDistintaRov {
    bool DisegnoEsecutivo = false;
    double YRifDis = 0, MargineDis = 0, ScostamentoSezioniDis = 0;
};

// A text of the schedule: on the picture its top-left corner (Y upwards), font and colour
// (`sul_quadro` false: the sheet only); on the sheet (`copia`) its insertion point, height, angle.
struct TestoDistintaRov {
    std::string testo;
    bool sul_quadro = true;
    double x_pic = 0, y_pic = 0;
    platform::Font font;
    platform::Color colore = 0;
    bool copia = false;
    double x = 0, y = 0, altezza = 0, angolo = 0;
};

// One stirrup sketch of a span (the rectangle, or the web or the flange of an inverted T) with
// its labels in drawing order (width, height, position).
struct SchizzoStaffaRov {
    GruppoDistinta gruppo;
    std::vector<TestoDistintaRov> testi;
};

// One span drawn: its block, the legs sketched (4, else 2), the middle, the sheet ordinate Yb,
// the count labels, the sketches, and what their outlines need.
struct RigaDistintaRov {
    int campata = 0, blocco = 0, bracci = 2;
    double m = 0, Yb = 0;
    std::vector<TestoDistintaRov> etichette;
    std::vector<SchizzoStaffaRov> schizzi;
    StaffaGruppo staffa;
};

// The spans drawn: a governing block, a length above 0 and a section kind 1 or 2.
std::vector<RigaDistintaRov> RigheDistintaRov(const TraveRovArmature& t, const StatoArmature& a,
                                              const TelaioDistintaRov& l, const SceltaStaffe& sc,
                                              const CopiaDistintaRov& c);

struct EsitoDistintaRov {
    TelaioDistintaRov telaio;
    SceltaStaffe scelta;   // NumBracciStaffe, BloccoStaffeCampata
    std::vector<RigaDistintaRov> righe;
};

// VistaArm_DistintaStaf: clears and redraws PicArm5; with c.DisegnoEsecutivo also copies the
// outlines (Linea in absolute coordinates, Arco and ArcoDXF) and the texts but the position
// labels (Testo) onto the sheet, ColoreDis 4, and leaves UsaCoordAss 1. bracci: the legs each
// span had before (the design's), which a span without a block keeps.
EsitoDistintaRov VistaArm_DistintaStaf(platform::Surface& PicArm5, const TraveRovArmature& t, const StatoArmature& a,
                                       const CopiaDistintaRov& c, const std::vector<int>& bracci = {});

}  // namespace dunor
