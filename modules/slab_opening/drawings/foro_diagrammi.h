#pragma once
// The diagram curves of a slab-opening run: the moment and shear of the slab strip the opening
// interrupts, under its two schemes, and the moment, shear (and, for the side beams, torsion) of
// the four rim beams, as sampled curves and straight lines, and their segments through Linea.
//
// Every curve is read from the run's record with the model the beams were designed with: the
// band W and the shares of the upper and lower beams, the strip's exact values at the opening's
// edges and the side beams' own load, span and torsion. So a beam's curve meets the forces of its
// record at its ends (and a side beam's at midspan), whatever whole centimetre the edges fall on.
//
// Abscissas in cm from the picture's x0 (the axis of the left edge beam for the strip, the
// beam's left end for a rim beam); values in the units of the record (kg·m/m and kg/m for the
// strip, kg·m and kg for the beams). Curves are sampled at every whole centimetre of their span,
// floor(span) + 1 samples. Drawing: y upwards; a positive moment is drawn below its axis
// (−M/scale), a positive shear or torque above it (+V/scale).
#include <array>
#include <string>
#include <vector>

#include "common/drawing/contesto_viste.h"
#include "common/drawing/segmenti_diagramma.h"
#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

// A sampled curve: its value at Inizio + k cm, k = 0 … size − 1. Chiusa: a vertical segment
// closes its right end to the axis (the left end is always closed).
struct CurvaForo {
    double Inizio = 0;
    std::vector<double> Valori;
    bool Chiusa = false;
};

// A straight shear or torque line from (Inizio, ValoreInizio) to (Fine, ValoreFine), each end
// dropped to the axis.
struct RettaForo {
    double Inizio = 0, Fine = 0;
    double ValoreInizio = 0, ValoreFine = 0;
};

// The strip's eight values at the opening's left (Sin) and right (Des) edges: moments and shears
// of schemes 1 and 2, exact at the edges. The scheme-2 moments are those the beams were designed
// for (hogging only, a sagging value 0).
struct BordiStrisciaForo {
    double M1Sin = 0, M1Des = 0, M2Sin = 0, M2Des = 0;
    double T1Sin = 0, T1Des = 0, T2Sin = 0, T2Des = 0;
};
BordiStrisciaForo BordiDellaStriscia(const RisultatiForo& r);

// The curves of one picture. The strip and the upper and lower beams have no torque (Mt empty);
// only the strip has the shear line of scheme 2.
struct DiagrammiForo {
    CurvaForo M1, M2;
    RettaForo T1;
    std::vector<RettaForo> T2;   // the strip's scheme 2, when drawn
    double AsseTInizio = 0, AsseTFine = 0;
    std::vector<RettaForo> Mt;   // side beams: the torque line over the clear span
    double AsseMtInizio = 0, AsseMtFine = 0;
    bool Vuoto() const { return M1.Valori.empty() && M2.Valori.empty(); }
};

// The slab strip: scheme 1 simply supported between the edge beams' axes (from x0), scheme 2
// fixed over the clear span (from x0 + half the left edge beam), not closed at scheme 1's end.
DiagrammiForo DiagrammiStriscia(const RisultatiForo& r);
// The upper (superiore) or lower beam along X over the opening's side: c·W·M of each scheme over
// the opening, the shear line c·W·V1 between the edges.
DiagrammiForo DiagrammiTraveX(const RisultatiForo& r, bool superiore);
// The left (sinistra) or right beam along Y: scheme 1 simply supported over its span Luce,
// scheme 2 fixed over the opening's side (from x0 + half the lower beam's net width), the shear
// line ±Carico·Luce/2, the torque ±Mt over the opening's side.
DiagrammiForo DiagrammiTraveY(const RisultatiForo& r, bool sinistra);

// ---- the five views' scales, as the tests read them ----

// The pictures in the order they are drawn (the slab first: the beams read its edge values),
// with their bitmap suffixes; the slab has two bitmaps, "_CdC" (load schemes) and "_MT".
enum class VistaForo { Solaio, TraveAB, TraveDC, TraveDA, TraveCB };
inline constexpr std::array<VistaForo, 5> kOrdineVisteForo{VistaForo::Solaio, VistaForo::TraveAB, VistaForo::TraveDC,
                                                          VistaForo::TraveDA, VistaForo::TraveCB};
// The six bitmap names of a project: base & "_CdC.bmp", "_MT.bmp", "_AB.bmp", "_DC.bmp",
// "_DA.bmp", "_CB.bmp".
std::array<std::string, 6> NomiBitmapForo(const std::string& base);

// Heights of the G and Q load blocks [px]: 30/20 when G > Q, 20/30 when Q > G, 25/25 when equal.
struct AltezzeBlocchiForo {
    double G = 25, Q = 25;
};
AltezzeBlocchiForo AltezzeBlocchi(double G, double Q);

// The characteristic loads the slab view shows and reads out, "Gk" = G1 + G2 and "Qk".
struct CarichiVistaForo {
    double G = 0, Q = 0;
};
CarichiVistaForo CarichiDellaVista(const RisultatiForo& r);

// The slab view's reference bar: "500", 20 cm long, when the strip's support shear q·L/2 is
// below 1000, otherwise "1000", 40 cm.
struct BarraStrisciaForo {
    double Lunghezza = 20;
    std::string Testo = "500";
};
BarraStrisciaForo BarraStriscia(const RisultatiForo& r);

// A rim beam's picture: its ranges [load units], k [load units per px], the scale height and the
// axes (y upwards, 0 at the picture's top). Beams along X: Mpos at the point x* where the shear
// line crosses zero (also outside the beam), Mneg the more negative scheme-2 edge moment, Tpos,
// Tneg the edge shears, R their sum (200 when 0). Beams along Y: Mpos, Mneg, RT, RMt; a band
// without load takes the text height given (the label then reads "M=0" or "T=0").
struct ScalaTraveForo {
    double Mpos = 0, Mneg = 0, Tpos = 0, Tneg = 0;  // along X
    double RM = 0, RT = 0, RMt = 0;                 // along Y
    bool M0 = false, T0 = false;                    // along Y: "M=0", "T=0"
    double k = 0, AltezzaScala = 0;
    double YM = 0, YT = 0, YMt = 0;
};
ScalaTraveForo ScalaTraveX(const RisultatiForo& r, bool superiore, double altezza_px);
ScalaTraveForo ScalaTraveY(const RisultatiForo& r, bool sinistra, double altezza_px, double altezza_testo);

// A rim beam's reference bar: 500 or 1000 load units long, above or below its reference axis (T
// for the beams along X, Mt for the side beams) at the distance d = 2000/k or 500/k.
struct BarraTraveForo {
    double Valore = 1000;
    bool Sopra = false;
    double Y1 = 0, Y2 = 0;  // its ends, Y1 on the axis's side
    std::string Testo = "1000";
};
BarraTraveForo BarraTrave(const ScalaTraveForo& s, bool lungo_x);

// The read-out of the slab picture, larghezza_px wide, under the pointer (x, y in its scale
// units, y downwards, the scale of the screen pass: width L + 100, top 0, square units): which load block it is over, tested in the
// order G and Q of scheme 1, then of scheme 2, at the places the view draws them (also a block
// not drawn, its load 0), and the tool tip "Qperm=450 [kg/m]" or "Qacc=200 [daN/m]" (SI) with
// the run's characteristic loads. Blocco −1: none (the tool tip keeps its text).
struct LetturaCarichiForo {
    int Blocco = -1;  // 0 G scheme 1, 1 Q scheme 1, 2 G scheme 2, 3 Q scheme 2
    std::string Suggerimento;
};
LetturaCarichiForo LetturaCarichi(const RisultatiForo& r, double larghezza_px, double x, double y, bool si);

// The view of a rim beam on its picture (Pic2 … Pic5, at the size it has): the bitmap pass with
// its title, saved as "_AB.bmp" … "_CB.bmp" (a failure logged, the screen drawn all the same),
// then the screen pass with the title band. The axes black, the curves light red, the labels
// "M", "T", "Mt" ("M=0", "T=0" for a side beam without load), the reference bar. Without a run
// the picture is cleared and nothing else drawn. Returns the scale of the screen pass.
ScalaTraveForo Vista_DiagrammiTrave(platform::Surface& s, const RisultatiForo& r, VistaForo v, const ContestoViste& c);

// The slab view on Pic1: pass 1, 250 px high, the two load schemes with the run's characteristic
// loads, titled and saved as "_CdC.bmp"; pass 2, 370 px high and scrolled past the schemes, the
// strip's M and T with the opening marked and the reference bar, titled and saved as "_MT.bmp";
// pass 3 at the picture's own size, everything under the title band. The picture comes back to
// its size. Without a run the picture is cleared and nothing else drawn.
void Vista_CarichiDiagrammi(platform::Surface& s, const RisultatiForo& r, const ContestoViste& c);

// The segments of a picture's curves from x0 on the axes {M, T, Mt} with the scales {M, T, Mt}
// (load units per drawing unit); a scale of 0 draws no curve or line of its kind (the axes
// stay). The strip's T2 line lies on the T axis.
std::vector<SegmentoDiagramma> SegmentiDiagrammiForo(const DiagrammiForo& d, double x0,
                                                     const std::array<double, 3>& assi,
                                                     const std::array<double, 3>& scale);

// The segments through Linea on Disegno.PicDisegno in the current ColoreDis.
void TracciaDiagrammiForo(const DiagrammiForo& d, double x0, const std::array<double, 3>& assi,
                          const std::array<double, 3>& scale);

}  // namespace dunor
