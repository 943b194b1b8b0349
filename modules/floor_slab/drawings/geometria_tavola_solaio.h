#pragma once
// The geometry of the floor slab's construction drawing, as plain functions: each part of the
// sheet is a list of primitives in drawing order (colours, lines, dashed lines, texts, dots,
// dimensions) in drawing units (1 unit = 1 cm of slab, y upwards), with what it adds to the
// totals. The sheet's routine (disegno_solaio.h) hands them to the shared primitives; the tests
// read them.
//
// Integer division "\" rounds both operands to whole numbers (halves to even) and drops the
// fraction (rt::int_div).
#include <optional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/service/inviluppo_resistente.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

// The module options the sheet reads: text heights in drawing units, the block length along the
// joists, the solid edge band at a cantilever tip and the span from which a span gets a
// transverse distribution rib (cm).
struct OpzioniTavolaSolaio {
    double AltTitolo = 20, AltTesto = 10, AltQuote = 10;
    double Lateriz = 25, Cordolo = 0, LuceRipart = 0;
};

// ---- the primitives of a part ---------------------------------------------------------------

struct OpTavola {
    enum class Tipo { Colori, Linea, Tratteggio, Testo, Punto, Quota };
    Tipo tipo = Tipo::Linea;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // ends; a dot's centre in (x1, y1)
    double a = 0, b = 0;  // dash and gap; a dot's radius in a; a text's height in a; a dimension's offset and size
    int colore = 0;       // Colori: ColoreDis
    int dxf = 0;          // Colori: the DXF colour number
    bool assolute = false;  // Linea through the second coordinate set (UsaCoordAss 1)
    std::string testo;      // Testo: the text; Quota: the anchor code
    std::optional<std::string> valore;  // Quota: the value written (missing: the length)
};

struct ParteTavola {
    std::vector<OpTavola> op;
    double Peso = 0;  // kg of steel added to the total (one metre of slab width)

    void colori(int schermo, int dxf);
    void linea(double x1, double y1, double x2, double y2, bool assolute = false);
    void tratteggio(double x1, double y1, double x2, double y2, double tratto, double spazio);
    void testo(const std::string& t, double x, double y, double altezza);
    void punto(double x, double y, double raggio);
    void quota(double x1, double y1, double x2, double y2, double offset, double size, const std::string& ancora,
               std::optional<std::string> valore = std::nullopt);
    // A chain of lines, each from where the last ended.
    void catena(const std::vector<std::pair<double, double>>& punti, bool assolute = false);

    std::vector<const OpTavola*> di_tipo(OpTavola::Tipo t) const;
};

// ---- the slab as the sheet reads it ---------------------------------------------------------

struct GeometriaTavolaSolaio {
    int n = 0;
    std::vector<double> L;   // 0 … n + 1 (0 and n + 1 the cantilevers, 0 when missing)
    std::vector<double> B;   // supports 1 … n + 1 (element 0 unused)
    std::vector<double> A;   // total height of each support, 1 … n + 1
    std::vector<double> XA;  // the editor's abscissae 0 … n + 1 (support k at XA[k])
    double h = 0, hs = 0, hd = 0, Ss = 0, bw = 0, i = 0, c = 0, FP = 0;
    // The depth of the bottom bars below the top face per whole cm of the analysis' abscissa,
    // and the editor's origin less the analysis' one.
    std::vector<double> QuotaFerriInf;
    double DeltaAscisse = 0;
    std::string ArmRipartizione;  // "ø8/25 cm"
    OpzioniTavolaSolaio o;

    double LT() const;                      // spans 1 … n
    double hn() const { return h - 2 * c; }
    double hns() const { return hs > 0 ? hs - 2 * c : 0; }
    double hnd() const { return hd > 0 ? hd - 2 * c : 0; }
    double SL() const;                      // larger of L(0) and B(1)/2
    double SR() const;                      // larger of L(n+1) and B(n+1)/2
    // D(x): the depth at editor abscissa x, rounded to a whole cm (halves to even), read at the
    // analysis' abscissa; error 9 outside the table.
    double D(double x) const;
};

GeometriaTavolaSolaio GeometriaTavolaDa(const SolaioArmature& s, double fascia_piena, const std::string& ripartizione,
                                        const OpzioniTavolaSolaio& o);

// The spacing of the distribution bars: the number after the "/" ("ø8/25 cm" gives 25); none
// without a "/", without a number after it or when it is not above 0.
std::optional<double> PassoRipartitori(const std::string& rip);
// One distribution bar as a bar string: "1" and the text before the "/" ("1ø8").
std::string FerroRipartitore(const std::string& rip);

// ---- the driver -----------------------------------------------------------------------------

// s: Mmax rounded (halves to even) \ 110, raised to the next multiple of 5 when it is not one,
// 1 when 0; H = |Mmax / s|.
struct ScalaMomentiTavolaSolaio {
    int s = 1;
    double H = 0;
};
ScalaMomentiTavolaSolaio ScalaMomentiSolaio(double Mmax);

// The moment axis from support 1 (x0, y0) to the last support, its cantilever extensions and
// the n + 1 support triangles.
ParteTavola CorniceMomenti(const GeometriaTavolaSolaio& g, double x0, double y0);

// The weight of bar i of the table over one metre of slab width: its count and diameter over
// the length after the first "=" of its label, × 100 / i.
double PesoFerroTavolaSolaio(const FerriLongTab& f, int i, double interasse);

// The dashed support axes through the section A-A: at each support axis a dash from ya = yrif
// − 20 down by 4, then one more every 12 for every value from ya down to yb = yrif +
// CoordMinFerri + 100 (none when yb lies above ya).
ParteTavola LineeAppoggio(const GeometriaTavolaSolaio& g, double x0, double yrif, double coord_min_ferri);

// The title block: "SOLAIO IN LATERO-CEMENTO ", "S.L. 1 u = 100 cm", "S.M. 1 u = s kgm" (the
// force unit after the "[" of UMForza), 1.5 × AltTitolo apart, at x0 + 50 and y0 + 2 ×
// MomentoMaxAppoggi / s (y0 + 100 when that is 0), and higher where a diagram reaches under it:
// its last line half a height clear of `cima`, the highest point of the diagrams beneath.
ParteTavola TitoloTavolaSolaio(double x0, double y0, double momento_max_appoggi, int s, double alt_titolo,
                               const std::string& um_forza, double cima = -1e300);
// The highest point of `segmenti` between x1 and x2 (-1e300 where none lies there).
double CimaSegmenti(const std::vector<SegmentoInviluppo>& segmenti, double x1, double x2);

// ---- section A-A ----------------------------------------------------------------------------

// yA: the underside of beam 1; yT = yA + A(1) the top face; yS = yT − h the soffit.
struct LivelliSezioneAA {
    double yA = 0, yT = 0, yS = 0;
};
LivelliSezioneAA LivelliAA(const GeometriaTavolaSolaio& g, double yA);

// The outline as three chains: the left end up to the top face, the top face, the undersides of
// beams and spans with the right end.
std::vector<std::vector<std::pair<double, double>>> ContornoSezioneAA(const GeometriaTavolaSolaio& g, double x0,
                                                                      double yA);

// A dot of the section: centre, radius, and whether it weighs (one distribution bar × 100 cm).
struct PuntoFerro {
    double x = 0, y = 0, r = 0;
    bool pesato = false;
};
// The distribution-bar dots of A-A, left cantilever, spans, right cantilever; none without a
// spacing.
std::vector<PuntoFerro> PuntiRipartitoriAA(const GeometriaTavolaSolaio& g, double x0, double yA);

// The transverse rib of a span in A-A (and its width): left face, width, corner dots.
struct NervaturaAA {
    int campata = 0;
    double xr = 0, b = 0;
};
std::vector<NervaturaAA> NervatureAA(const GeometriaTavolaSolaio& g);

// Title, outline, the bars of the table by their kind, dots and ribs.
ParteTavola SezioneAA(const GeometriaTavolaSolaio& g, const FerriLongTab& f, int num_ferri,
                      const std::vector<std::string>& codici, double x0, double yA);
// The bars alone, as drawn in A-A.
ParteTavola FerriSezioneAA(const GeometriaTavolaSolaio& g, const FerriLongTab& f, int num_ferri,
                           const std::vector<std::string>& codici, double yT);
// The notes after the title block: the distribution-bar leaders and text, the cantilevers' edge
// bars (2ø10 × 100 weighed per cantilever).
ParteTavola NoteSezioneAA(const GeometriaTavolaSolaio& g, double x0, double yA);

// ---- the block layout -----------------------------------------------------------------------
// A block depth Lb that rounds below 1 cm (or runs past 10^6 cm) lays no block: the layouts
// raise an rt::Error whose reason names the option to correct.

struct GruppoLaterizi {
    double xa = 0, xb = 0;
};

// A span's layout from its support face xf: end band e, blocks (T, or T1 and T2 about the rib
// of width w), the rest R and the blocks of one row T / Lb.
struct LayoutCampata {
    double Lc = 0, A = 0, T = 0, R = 0, e = 0;
    bool Nervatura = false;
    double w = 0, T1 = 0, T2 = 0;
    std::vector<GruppoLaterizi> Gruppi;  // one, or two about the rib
    double Blocchi = 0;                  // T / Lb
};
LayoutCampata LayoutLateriziCampata(double L, double B1, double B2, double FP, double Lb, double Lr, double xf);

// A cantilever's layout: blocks when S ≥ Lb + B/2 + FP + Cd; the tip band e (Cd + 5 when R ≥ 5).
// The left cantilever's blocks run from its tip xt + e, the right one's end at xt − e.
struct LayoutSbalzo {
    bool ConBlocchi = false;
    double A = 0, T = 0, R = 0, e = 0;
    GruppoLaterizi Gruppo;
    double Blocchi = 0;
};
LayoutSbalzo LayoutLateriziSbalzo(double S, double B, double FP, double Lb, double Cd, double xt, bool sinistro);

// ---- formwork plan and section B-B ----------------------------------------------------------

// The outline of a block group in the plan: every row of the 220 deep strip from Yb.
ParteTavola GruppoPianta(double xa, double xb, double Yb, double bw, double i);

// What the plan counts: blocks per metre of width, the ribs.
struct ConteggiCarpenteria {
    double NumLateriziCampate = 0, NumLateriziSbalzoSin = 0, NumLateriziSbalzoDes = 0;
    int NumNervRip10 = 0, NumNervRip15 = 0;
    std::vector<double> LarghezzaNervRip;  // 1 … n
    int NumRipartitoriSezB = 0;
};

// The plan "PIANTA CARPENTERIA" right of the moment diagram (first axis X0 = x0 + LT + L(0) +
// L(n+1) + 150, strip from y0 − 110), with its counts.
ParteTavola PiantaCarpenteria(const GeometriaTavolaSolaio& g, double x0, double y0, ConteggiCarpenteria& c);
// Section B-B at the same height as A-A (first axis x0 + LT + SL + SR + 150, underside yBase),
// with its count of distribution dots and the weight of the ribs' standard bars.
ParteTavola SezioneBB(const GeometriaTavolaSolaio& g, double x0, double yBase, ConteggiCarpenteria& c);

// ---- cross-section C-C ----------------------------------------------------------------------

// The joist width as the section writes it: "09.5" for 9.5, "10" for 10.
std::string TestoLarghezzaNervatura(double bw);
// The title's place and the section centred on xc with its underside at yb, at 2.5 times.
ParteTavola SezioneCC(const GeometriaTavolaSolaio& g, double xc, double yb);

}  // namespace dunor
