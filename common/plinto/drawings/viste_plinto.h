#pragma once
// The footing's result views after a run: the plan (PicArm1), the sections X-X and Y-Y
// (PicArm3, PicArm4) with the column loads, the dimensions and the bars cut by or lying in each
// section, and the report picture "Pianta e sezioni del plinto" (plan and both sections side by
// side) saved as "_Pianta.bmp" for the reports. Each view draws on the surface it is given from
// the record, its geometry and the bar tables, and gives back what it drew so the tests measure
// it. The plan's outline (ContornoPiantaPlinto, PiantaPlinto) is shared with the construction
// sheet.
//
// Drawing coordinates: cm of the footing, Y upwards; a point (X, Y) is plotted at the surface's
// scale position (X, −Y). `px` is a view's pixel step (scale width over width in pixels).
// The loads are the characteristic ones of the record (plain sums of G1, G2 and Q).
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "platform/draw/surface.h"

namespace dunor {

enum class DirezionePlinto { X, Y };

struct SegmentoPlinto {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SegmentoPlinto&) const = default;
};

// One section's quantities: X-X runs along "Sinistra" → "Destra", Y-Y along "Basso" → "Alto";
// "R" is the plus side (positive offset), "L" the minus side.
struct SezionePlinto {
    DirezionePlinto Direzione = DirezionePlinto::X;
    double A = 0;                // footing width in the section
    double a = 0;                // column size in the section
    double e = 0;                // signed column offset
    double kR = 0, kL = 0;       // kerb widths
    bool VerticaleR = false, VerticaleL = false;  // the side's face angle is π/2
    double SmR = 0, SmL = 0;     // blinding projections (0 where excluded)
    double H = 0, hr = 0, hm = 0, c = 0;
    double F = 0, Fh = 0, M = 0;  // vertical force, horizontal force, moment (kg, kgm)
};
SezionePlinto QuantitaSezionePlinto(const DatiPlinto& d, const GeometriaDelPlinto& g, DirezionePlinto dir);

// Levels and abscissae of a section drawn with centre line x0 and base (blinding underside) yb.
struct LivelliSezionePlinto {
    double x0 = 0, yb = 0;
    double yf = 0;  // footing underside yb + hm
    double ys = 0;  // step top
    double yt = 0;  // footing top
    double yc = 0;  // column cut yt + 20
    double yl = 0;  // load level yc + 10
    double xF = 0, xL = 0, xR = 0;  // column axis and faces
};
LivelliSezionePlinto LivelliSezione(const SezionePlinto& s, double x0, double yb);

// The outline: the dashes of the column cut, then the eleven steps of the outline (each a
// straight segment from the first point to the second).
struct ContornoSezionePlinto {
    std::vector<SegmentoPlinto> Taglio;
    std::vector<SegmentoPlinto> Lati;
};
ContornoSezionePlinto ContornoSezione(const SezionePlinto& s, const LivelliSezionePlinto& l);

// The load symbols (colour 5): straight strokes, the moment's arc (radius 40 about (xF, yl)
// from π/4 to 3π/4) and the labels with their top-left corners (drawing coordinates).
struct EtichettaPlinto {
    double x = 0, y = 0;
    std::string testo;
};
struct CarichiSezionePlinto {
    std::vector<SegmentoPlinto> Tratti;
    bool Arco = false;
    double XArco = 0, YArco = 0;
    std::vector<EtichettaPlinto> Etichette;  // vertical, horizontal, moment, each when drawn
};
// `si`: forces held in daN (labels in kN).
CarichiSezionePlinto CarichiSezione(const SezionePlinto& s, const LivelliSezionePlinto& l, bool si);

// One dimension as DisegnaQuota draws it (measured points, offset, shift, all drawing units).
struct QuotaPlinto {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, offset = 0, spostamento = 0;
    double Lunghezza() const;
};
// Rows 1 and 2 and the column of heights of a section (only the dimensions not of zero length).
std::vector<QuotaPlinto> QuoteRiga1(const SezionePlinto& s, const LivelliSezionePlinto& l, double offset,
                                    double spostamento);
std::vector<QuotaPlinto> QuoteRiga2(const SezionePlinto& s, const LivelliSezionePlinto& l, double offset,
                                    double spostamento);
std::vector<QuotaPlinto> QuoteAltezze(const SezionePlinto& s, const LivelliSezionePlinto& l, double offset);

// The bars of a section: dots of the other direction's records, lines of this direction's.
struct PuntoFerroPlinto {
    double x = 0, y = 0;
    int colore = 4;
};
struct PolilineaFerroPlinto {
    int record = 0;
    int colore = 4;
    int spessore = 1;
    std::vector<SegmentoPlinto> tratti;
};
struct FerriSezionePlinto {
    std::vector<PuntoFerroPlinto> Punti;          // bars cut, then the six fixed dots
    std::vector<PolilineaFerroPlinto> Polilinee;  // the selected record last
};
inline constexpr double kRaggioPuntoPlinto = 1.5;
// Records 1 … NumFerriDirX are the X bars, the rest up to NumFerri the Y bars.
FerriSezionePlinto FerriSezione(const SezionePlinto& s, const LivelliSezionePlinto& l, const StatoArmature& a,
                                int NumFerriDirX);

// The section scale of the result views (sections, bar views, pressure diagrams) on a picture
// of w × h pixels: ScaleWidth = max(L, B) + 2 Sm + 50, the height in proportion, unless
// H + hm + 120 is higher.
struct ScalaVistaPlinto {
    double ScaleWidth = 0, ScaleHeight = 0, px = 1;
};
ScalaVistaPlinto ScalaSezioniPlinto(const DatiPlinto& d, double w, double h);

// What a section view drew.
struct VistaSezionePlinto {
    ScalaVistaPlinto Scala;
    SezionePlinto Sezione;
    LivelliSezionePlinto Livelli;
    ContornoSezionePlinto Contorno;
    CarichiSezionePlinto Carichi;
    std::vector<QuotaPlinto> Quote;  // row 1, row 2, heights
    FerriSezionePlinto Ferri;
};
VistaSezionePlinto Vista_SezionePlinto(platform::Surface& pic, const DatiPlinto& d, const StatoArmature& a,
                                       int NumFerriDirX, DirezionePlinto dir, const ContestoViste& c);

// ---- the plan
// The plan's outline about S = XOrigine + column width / 2 and P = YOrigine (the footing's
// centre at (XOrigine, YOrigine − column depth / 2)); rectangles as (left, bottom, right, top).
struct RettangoloPlinto {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct ContornoPiantaPlinto {
    double Cx = 0, Cy = 0;  // footing centre
    RettangoloPlinto Pilastro, Cordolo, Plinto, Magrone;
    std::vector<SegmentoPlinto> Spigoli;  // footing corners to kerb corners
    SegmentoPlinto TracciaX, TracciaY;    // the section traces
};
ContornoPiantaPlinto ContornoPianta(const DatiPlinto& d, const GeometriaDelPlinto& g, double XOrigine,
                                    double YOrigine);
// Draws the outline through the primitives on Disegno.PicDisegno: colour 6, dashed column,
// kerb and hips, solid blinding and footing, the dash-dot traces and their letters (plain
// picture text placed with the plan's pixel step `unita_pixel`).
ContornoPiantaPlinto PiantaPlinto(const DatiPlinto& d, const GeometriaDelPlinto& g, double XOrigine, double YOrigine,
                                  double unita_pixel);

struct VistaPiantaPlinto {
    double ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0, UnitaPixelPianta = 1;
    ContornoPiantaPlinto Contorno;
};
// The plan view on PicArm1, whose top lies `alto` (26) below the window's top.
VistaPiantaPlinto Vista_PiantaPlinto(platform::Surface& pic, const DatiPlinto& d, double alto = 26);

// The report picture on the hidden canvas (700 × 250), saved as NomeFileBase + "_Pianta.bmp" in
// the context's image folder (a failure is logged and the picture still drawn).
struct ImmaginePiantaPlinto {
    double ScaleWidth = 0, ScaleHeight = 0, p = 1;
    double xP = 0, yb = 0;
    ContornoPiantaPlinto Contorno;
    std::vector<QuotaPlinto> QuotePianta;
    VistaSezionePlinto SezioneX, SezioneY;  // without their bars
    bool Salvata = false;
    std::string File;
};
ImmaginePiantaPlinto DisegnaImmaginePianta(platform::Surface& Pic0, const DatiPlinto& d, const ContestoViste& c);

// Draws the dimensions through DisegnaQuota ("Q_AC", ticks `tick`, text `altezza` high, lines in
// colour 7, text in colour 0) on pic, recording nothing.
void DisegnaQuotePlinto(platform::Surface& pic, const std::vector<QuotaPlinto>& q, double tick, double altezza);
// The outline and the load symbols (labels when `etichette`) on pic.
void DisegnaContornoSezione(platform::Surface& pic, const ContornoSezionePlinto& c);
void DisegnaCarichiSezione(platform::Surface& pic, const CarichiSezionePlinto& c, bool etichette);

}  // namespace dunor
