#pragma once
// The reinforcement editor of the slab opening: where its eight pictures, four scroll bars and
// four separators sit in the window, and the bar views of the four rim beams in elevation
// (concrete, or steel profiles with the section of the profile they meet), each on the surface
// it is given, with the scale and origin the bars, the blocks and the mouse read; then the
// redraw of the four views with every bar and stirrup block and their bitmaps for the report.
//
// Rim beams in the order of the bar table: 0 upper (PicArm5), 1 left (PicArm6), 2 lower
// (PicArm7), 3 right (PicArm8). The upper and lower views run along X from the left rim beam to
// the right one, the left and right views along Y from the lower rim beam to the upper one.
// Units: centimetres; on a view a point (x, y) of the drawing (y upwards) is plotted at (x, −y).
#include <array>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/separatore.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kTraveSupForo = 0, kTraveSinForo = 1, kTraveInfForo = 2, kTraveDesForo = 3;

// The width of a view's scroll bar in pixels (255 twips at 15 twips a pixel).
inline constexpr double kLarghezzaScrollForo = 17;

// ---- layout ----

// The editor in a window whose inner size is W × H pixels: PicArm[1] … PicArm[8] (0 unused),
// VScroll[0] … VScroll[3] for VScroll5 … VScroll8, the four separators (right of the left
// column, between the two columns of bar views, under the plan, above the stirrup picture).
// Sizes are whole pixels rounded down, at least 1; the stirrup picture ends on the bottom edge
// and the right column's pictures on the right edge.
struct LayoutArmatureForoPx {
    std::array<RiquadroPx, 9> PicArm{};
    std::array<RiquadroPx, 4> VScroll{};
    std::array<SeparatorePx, 4> Separatori{};
};
LayoutArmatureForoPx LayoutArmatureForo(double W, double H, double larghezza_scroll = kLarghezzaScrollForo);

// ---- the data the views draw ----

struct TraveVistaForo {
    double Base = 0;          // the rim beam's width after the run
    double AltezzaBordo = 0;  // depth of the slab's edge beam on its side
    // Gap between the opening and the edge beam on its side (upper: DistanzaForoSup, lower:
    // YMinForo, left: XMinForo, right: DistanzaForoDes); 0: the rim beam is that edge beam.
    double Distanza = 0;
    // Its steel profile: depth, flange width, flange and web thickness.
    double H = 0, B = 0, Tf = 0, Tw = 0;
};

struct DatiVisteForo {
    int MaterialeCA = 1, MaterialeAcciaio = 0;
    int TipoForo = 0;
    double LuceForoX = 0, LuceForoY = 0, AltezzaSolaio = 0;
    double DistXVertice = 0, DistYVertice = 0;
    double CopriProfilatiX = 0, CopriProfilatiY = 0;  // encasing of the upper/lower, left/right profiles
    std::array<TraveVistaForo, 4> Travi{};             // upper, left, lower, right
};
DatiVisteForo DatiVisteForoDa(const DatiForo& d, const RisultatiForo& r);

// What a view leaves for the bars, the blocks and the mouse: drawing units per pixel and the
// origin (x of the beam's left end, y of its top face).
struct CorniceVistaForo {
    double Scala = 0, OX = 0, OY = 0;
    bool operator==(const CorniceVistaForo&) const = default;
};
// The views' frames as the editor keeps them: Oriz for the upper and lower views, Vert for
// the left and right ones (each pair has the same size, so both members write the same).
struct CorniciVisteForo {
    double ScalaFeTraOriz = 0, OrigineXFeTraOriz = 0, OrigineYFeTraOriz = 0;
    double ScalaFeTraVert = 0, OrigineXFeTraVert = 0, OrigineYFeTraVert = 0;
    CorniceVistaForo Di(int trave) const;
    void Imposta(int trave, const CorniceVistaForo& c);
    bool operator==(const CorniciVisteForo&) const = default;
};

// The table of the family: what tells one rim beam's view from another's.
struct VoceVistaForo {
    int Picture = 5;              // PicArm5 … PicArm8
    const char* TitoloCA = "";    // "Armatura foro trave superiore" …
    const char* TitoloProfil = "";  // "Cerchiatura foro trave superiore" …
    bool LungoX = true;           // along the opening's X span (upper, lower)
    int Prima = kTraveSinForo;    // the crossing rim beam at the view's left end
    int Seconda = kTraveDesForo;  // … at its right end
    bool BandaFinoAlBordo = false;  // the band's outline reaches the scale width (else one pixel short)
    // Steel: the section of the crossing profile at the view's left end (upper, left) or at its
    // right end (lower, right); the profile then runs from the section to the end, or from 0.
    bool SezioneInizio = true;
    const char* TagCA = "";
    const char* TagProfil = "";
};
const VoceVistaForo& VoceVistaArmaturaForo(int trave);

// The beam's length along its view: concrete the opening plus the two crossing beams' widths,
// steel the opening, both encasings and the two crossing profiles' flange widths.
double LunghezzaVistaForo(const DatiVisteForo& d, int trave, bool profilo);

// The view of rim beam `trave` on `pic` for the material of the data (concrete when MaterialeCA
// is 1, else steel when MaterialeAcciaio is 1): cleared, scaled from its left edge, width T + 40,
// the height in proportion, the top kept (the scroll); the title band at the visible top, the
// beam, end lines, dimensions, and the supporting beams' axes (concrete) or the profile with its
// flanges and the crossing section (steel). With neither material nothing is drawn and the
// frame comes back empty (Scala 0). Steps that fail are logged under the view's tag and the rest
// is drawn. Sets PicDisegno to the picture and the drawing origin.
CorniceVistaForo VistaFerriTraveForo(platform::Surface& pic, const DatiVisteForo& d, int trave,
                                     double larghezza_scroll = kLarghezzaScrollForo);

// ---- the redraw ----

// The rim beam (0 … 3) each bar row 1 … NumFerri is drawn on, from the eight layer counts in
// the order of the table (upper top, upper bottom, left top, …, right bottom): a row past the
// four groups goes where the row before it went (the upper view for the first row).
std::vector<int> TraviDeiFerriForo(int NumFerri, const std::array<int, 8>& strati);
// The rim beam of stirrup block 1 … NumStaffe: 1 upper, 2 left, 3 lower, 4 right, later blocks
// with the right one.
int TraveDelBloccoForo(int blocco);

// The four bitmap suffixes in the order they are written: "_FerDes.bmp", "_FerInf.bmp",
// "_FerSin.bmp", "_FerSup.bmp".
inline constexpr std::array<const char*, 4> kBitmapFerriForo{"_FerDes.bmp", "_FerInf.bmp", "_FerSin.bmp",
                                                            "_FerSup.bmp"};

// The four views (pics: PicArm5 … PicArm8, picture boxes of the window: the bar painter draws
// on a control) drawn again for the material of the data, the frames they set stored in
// `cornici` (kept as they were for a view not drawn), then every bar and block of the shared
// tables (Armature) through
// the shared painter on its beam's view with that view's scale, then the four bitmaps written
// (right, lower, left, upper), each whole or not at all. Returns the bitmaps that could not be
// written (each logged); the screen is drawn all the same.
std::vector<std::string> RidisegnaFerriForo(const std::array<platform::Surface*, 4>& pics, const DatiVisteForo& d,
                                            const std::array<int, 8>& strati,
                                            CorniciVisteForo& cornici, const ContestoViste& c,
                                            double larghezza_scroll = kLarghezzaScrollForo);

}  // namespace dunor
