#pragma once
// What the two stairs' diagram faces draw alike (the inclined slab and the knee-beam stair): the
// layout of the moment and shear panels, each panel with its axis, supports, curve, title and
// reference bar, the chain of a diagram's segments, the load blocks of the schemes with their
// read-out, and the read-out of the mouse over a panel. Each stair gives its stretches, its
// largest value, the centring of its origin, its curve and the distance it reads over the left
// cantilever; its load schemes (supports, forces, couples, heights) stay its own.
//
// Drawing units: 1 horizontal unit = 1 cm of the stair's horizontal projection, the same
// vertically, over its length + 150. Diagrams are drawn with y upwards (shown at −y); texts,
// bands and the reference bar in the panel's own coordinates (top down).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "common/drawing/segmenti_diagramma.h"
#include "platform/draw/surface.h"

namespace dunor {

// ---- the segments of a curve ----

// Sample i of a stretch's array, 0 outside it.
double CampioneTratto(const std::vector<double>& v, int i);

// A chain of segments, each from the end of the previous one; a step to the point already
// reached adds none.
struct CatenaDiagramma {
    std::vector<SegmentoDiagramma>& out;
    double x = 0, y = 0;
    void inizia(double x0, double y0) { x = x0, y = y0; }
    void verso(double x1, double y1) {
        if (x1 != x || y1 != y) out.push_back({x, y, x1, y1, 0});
        x = x1, y = y1;
    }
};

// ---- the moment and shear panels ----

// The panels' width in drawing units: the stair's length (both cantilevers and the span) + 150.
double LarghezzaPannelliScala(double sbalzo_sx, double campata, double sbalzo_dx);

// A moment or shear panel's layout on w × h pixels.
struct ImpostazionePannelloScala {
    double ScaleWidth = 0, ScaleHeight = 0, k = 1;  // k: units per pixel
    std::array<double, 3> OrigineVista{};          // x of the left tip, of the left and right support
    std::array<double, 3> LuceTratti{};            // left cantilever, span, right cantilever
    double YAsse = 0;                               // y-up ordinate of the axis
    double Scala = 0;                               // value per unit; 0 without a value
};

// The layout: ScaleWidth from LarghezzaPannelliScala, k = ScaleWidth / w (1 without a width),
// ScaleHeight in the picture's proportion, the left support at origine(ScaleWidth) (the stair's
// own centring), the axis 9 pixels below mid-height, and the scale that fits twice `massimo` in
// the height less the header band (29 pixels under the moment, 28 under the shear); 0 when
// `massimo` or that height is not above 0.
ImpostazionePannelloScala ImpostaPannelloScala(double sbalzo_sx, double campata, double sbalzo_dx, double massimo,
                                               bool momento, double w, double h,
                                               const std::function<double(double ScaleWidth)>& origine);

// The reference bar: 2000, else 1000, 500, 200, 100, 50 while the bar is longer than half the
// depth of the axis below the top.
int ValoreBarraScala(double scala, double YAsse);

// A stair's moment or shear panel, as its drawing and its read-out take it.
struct PannelloScala {
    const char* modulo = "";  // heads the log tags: "09" gives "09-V.M ", "09-P2.MM "
    bool momento = true;      // the moment's panel, else the shear's
    bool riuscito = false;    // a failed run: the header band alone, no bitmap and no value read
    // The layout on w × h pixels.
    std::function<ImpostazionePannelloScala(double w, double h)> imposta;
    // The curve through Linea on Disegno.PicDisegno (set to the panel) from the left support
    // (x0, y0) at `scala`.
    std::function<void(double x0, double y0, double scala)> curva;
    // The read-out's distance "X=…" at the pointer's x over stretch `tratto` (0 the left cantilever).
    std::function<std::string(const ImpostazionePannelloScala& d, int tratto, double x)> distanza;
    // The support numbers moved right by this many units.
    double SpostaNumeriAppoggi = 0;
    // The reference bar on screen too, just under the header band.
    bool BarraASchermo = false;
};

struct EsitoPannelloScala {
    ImpostazionePannelloScala Imp;
    std::string ImmagineNonSalvata;  // the bitmap's path when it could not be written, else ""
};

// The panel twice after a good run: the report's bitmap ("_Mom.bmp" or "_Tag.bmp", titled
// "Diagramma inviluppo del momento flettente" or "… del taglio", with its reference bar) saved
// when the context names a folder, then the screen's picture with the header band "Momento [kg·m]"
// or "Taglio [kg]" (daN with "SI"). Each pass: the axis, the supports 1 and 2, the curve in light
// red (the moment's axis drawn again over it). A failed run draws the band alone; a scale of 0 the
// axis and no curve.
EsitoPannelloScala DisegnaPannelloScala(platform::Surface& s, const PannelloScala& p, const ContestoViste& c);

// What the mouse reads over a panel or over the load schemes.
struct LetturaPannelloScala {
    std::string BarraStato;    // "x; y"
    int TrattoCorrente = -1;   // 0 left cantilever, 1 span, 2 right cantilever
    bool SullaScala = false;   // within the stair: the cross-hair pointer
    double Valore = 0;
    std::string ToolTip;       // "X=120 [cm]  M=1234.5 [kg·m]"; "" off the stair
};

// The mouse at (x, y) over panel s: the dotted cross-hair, the vertical on the other panel, the
// stretch under the pointer, the value at the pointer's height and the distance the stair reads.
LetturaPannelloScala LeggiPannelloScala(platform::Surface& s, platform::Surface* altra, const PannelloScala& p, double x,
                                        double y, const ContestoViste& c);

// ---- the pieces of the load schemes ----

// The surface's font at `size` points, bold or not, and named `nome` when given.
void CarattereScala(platform::Surface& s, double size, bool bold, const char* nome = nullptr);
// A picture sized in pixels through the context (ContestoViste::Ridimensiona), else resized.
void RidimensionaScala(platform::Surface& s, const ContestoViste& c, int w, int h);
// The axis from x1 to x2 at y-up ordinate ya, black, 2 pixels wide.
void AsseScala(platform::Surface& s, double x1, double x2, double ya);
// A support at x on the axis at ya: a dark grey triangle, base 40 wide 20 below, its number in
// Arial 7 centred (moved right by `sposta`) 40 below the axis.
void AppoggioScala(platform::Surface& s, double x, double ya, int numero, double sposta = 0);
// The header band of a panel and its title at (15, 3) pixels, 8.25 points.
void BandaPannelloScala(platform::Surface& s, double kx, double ky, const std::string& testo);

// A load block of the schemes, in y-up units: a stretch's permanent load or the variable load.
struct BloccoCaricoScala {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool variabile = false;
    double carico = 0;  // kg/m²
};
// A block from x1 to x2, hatched with vertical lines, from `base` up by 0.1 per kg/m², recorded
// into `registro` when given; nothing when x2 is not beyond x1.
void DisegnaBloccoCarico(platform::Surface& p, std::vector<BloccoCaricoScala>* registro, double x1, double x2,
                         double base, double carico, bool variabile, platform::Color colore);
// The mouse at (x, y) over the schemes: the block under the pointer filled in light red, its load
// in the tool tip ("Qperm = 600 [kg/m²]", the variable load named `variabile`: "Qvar = 400 [kg/m²]");
// "" over none.
LetturaPannelloScala LeggiSchemiScala(platform::Surface& p, const std::vector<BloccoCaricoScala>& blocchi, bool riuscito,
                                      double x, double y, const ContestoViste& c, const char* variabile,
                                      const char* modulo);

}  // namespace dunor
