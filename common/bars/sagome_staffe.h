#pragma once
// What the beams' stirrup schedules share: the block that governs each span, the count label,
// the picture's heading and beam line, and the stirrup outlines: one stirrup of a group with its closure (hooks at
// 135°, hooks at 180°, or an open stirrup closed by a cap), the text of its hook length, and the
// second stirrup of a four-legged group. The outline is a plain list of segments and arcs
// relative to the stirrup's lower-left inside corner (cm, Y upwards); the painter draws it on the
// schedule's picture at the section scale and, for the construction drawing, at true size
// through the shared primitives.
#include <string>
#include <utility>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "platform/draw/surface.h"

namespace dunor {

// The bend radius of the stirrup hooks in every drawing of the beam [cm]: the same from the
// design on, whichever view draws first.
inline constexpr double kRaggioPiegaStaffa = 1;

// The block chosen for each span 0 … n + 1 and its legs. BloccoStaffeCampata 0: none (the span
// keeps the legs it came with).
struct SceltaStaffe {
    std::vector<int> NumBracciStaffe;
    std::vector<int> BloccoStaffeCampata;
};

// True when block j (1 … NumStaffe) covers the middle XA[i] + L[i]/2 of span i, both bounds
// inclusive: XVerticeBlocco(j, 1) <= middle <= XVerticeBlocco(j, 2) (a reversed block covers none).
bool BloccoCopreMezzeria(const std::vector<double>& XA, const std::vector<double>& L, const StaffeTab& st,
                         int NumStaffe, int j, int i);
// For spans 0 … n + 1 the last block in table order covering the middle, and its legs;
// bracci: the legs before the choice (2 where missing), which a span without a block keeps.
SceltaStaffe BlocchiMezzeria(const std::vector<double>& XA, const std::vector<double>& L, int n, const StaffeTab& st,
                             int NumStaffe, const std::vector<int>& bracci = {});

// The count label of a block: with both flags "St. ø10  L=236", with MostraNumSt only "St. ø10",
// with MostraLstaf only " L=236" (the length rounded to whole centimetres), else "".
std::string EtichettaStaffe(int FiBloc, double lunghezza, int MostraNumSt, int MostraLstaf);

// The heading and the beam line of a schedule picture whose scale is set: the grey band with
// "Distinta Staffe ", the axis (width 2) at y0 (Y upwards) from X[0] to xfine, a triangle 10 s
// below it at every column X[1 … n + 1]; leaves the font at 8.25 and the width at 1.
void IntestazioneDistinta(platform::Surface& pic, double ScaleWidth, double s, const std::vector<double>& X, int n,
                          double y0, double xfine);

struct TrattoSagoma {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TrattoSagoma&) const = default;
};
// Centre (Y upwards), radius, and the angles counter-clockwise from +X [radians].
struct ArcoSagoma {
    double xc = 0, yc = 0, raggio = 0, inizio = 0, fine = 0;
    bool operator==(const ArcoSagoma&) const = default;
};

// One stirrup: its segments and arcs in drawing order. `gancio` is the segment the hook-length
// text is placed by: hook B of a 135° or 180° closure, the cap's right leg of a 90° one.
// An unknown closure gives an empty outline (`valida` false).
struct SagomaStaffa {
    bool valida = false;
    std::vector<TrattoSagoma> tratti;
    std::vector<ArcoSagoma> archi;
    TrattoSagoma gancio;
};

// The stirrup of inside width w and height h, closure 135, 180 or 90, bend radius r, hooks L.
SagomaStaffa ContornoStaffa(double w, double h, int chiusura, double r, double L);

enum class GruppoStaffe { Rettangolare, Anima, Ala };

// The shift (cm, right and up) of the second stirrup of a four-legged group: a rectangular
// section's by its flange width, cover and stirrup height, a T web's and flange's by the group's
// own w and h.
struct Spostamento {
    double dx = 0, dy = 0;
    bool operator==(const Spostamento&) const = default;
};
Spostamento SpostamentoSecondaStaffa(GruppoStaffe g, double w, double h, double base_maggiore, double copriferro,
                                     double altezza_staffa);

// The hook-length text of a group's first stirrup: on the picture its top-left corner (Y
// upwards) in picture units; in the copy its insertion point and angle [degrees], at true size.
struct TestoGancio {
    std::string testo;
    double x_pic = 0, y_pic = 0;
    double x = 0, y = 0, angolo = 0;
};
// o: the group's corner on the picture (ox, oy) and in the copy (cx, cy); k the section scale,
// s picture units per pixel, F the font size on the picture after the dimension font is set,
// altezza the copy's text height (FontQuoDimBlocco). The text is LancStaf as a plain number.
TestoGancio TestoLunghezzaGancio(const SagomaStaffa& sg, int chiusura, double L, double ox, double oy, double cx,
                                 double cy, double k, double s, double F, double altezza);

// A text of the construction drawing through Testo: TestoDis, XTesto, YTesto, AltezzaTesto and
// AngoloTesto set first; the text colour is the one in force.
void TestoSulFoglio(const std::string& testo, double x, double y, double altezza, double angolo);

// One group of the schedule: kind, first stirrup's inside size, its lower-left inside corner on
// the picture (OX, OY) and in the construction drawing (CX, CY), its label centre.
struct GruppoDistinta {
    GruppoStaffe tipo = GruppoStaffe::Rettangolare;
    double w = 0, h = 0;
    double OX = 0, OY = 0, CX = 0, CY = 0, xc = 0;
};

// What drawing a group needs besides the group: the block's closure, hook length, text flag and
// dimension font, the span's legs, and the section values of a rectangular group's shift.
struct StaffaGruppo {
    int chiusura = 135;
    double lancio = 0;            // LancStaf [cm]
    int mostra_quote = 1;         // MostraQuoteStaf
    platform::Font font_quote;    // FontQuo…Blocco (name, size, bold)
    platform::Color colore_quote = 0;
    double altezza_quote = 0;     // FontQuoDimBlocco as a length in the copy
    int bracci = 2;
    double base_maggiore = 0, copriferro = 0, altezza_staffa = 0;
};
StaffaGruppo StaffaDelBlocco(const StaffeTab& st, int j, int bracci, double base_maggiore, double copriferro,
                             double altezza_staffa);

// Draws the group's stirrups (the first with its hook-length text, the second of four legs) on
// the picture at (x, -y), colour 4, width 1, and, when `copia`, through Linea (second coordinate
// set), Arco, ArcoDXF and Testo at true size. Nothing for an unknown closure.
void DisegnaStaffeGruppo(platform::Surface& pic, const GruppoDistinta& g, const StaffaGruppo& sf, double k, double s,
                         bool copia);

}  // namespace dunor
