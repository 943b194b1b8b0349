#pragma once
// The pieces of the stair's construction sheet as plain functions: each is a list of primitives
// in drawing order (colours, lines, dashed lines, texts, dots, dimensions) in drawing units (one
// unit a centimetre of the stair, y upwards) with the steel it weighs and what it counts. The
// sheet's pass (disegno_scala.h) hands them to the shared primitives; the tests read them.
//
// The pieces: the static scheme under the diagrams, the main bars of the longitudinal section,
// its title, the labels of the distribution and edge bars, its dimensions (solid slab), the
// formwork plan "CARPENTERIA" with its block fields and cutting lines, section B-B with its
// blocks and the transverse rib, and the two cross-sections at 1:20 (solid, lightened).
#include <optional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_slab/drawings/sezione_longitudinale_scala.h"

namespace dunor {

// ---- the primitives of a piece --------------------------------------------------------------

struct OpScala {
    enum class Tipo { Colori, Linea, Tratteggio, Testo, Punto, Quota };
    Tipo tipo = Tipo::Linea;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // ends; a dot's centre and a text's place in (x1, y1)
    double a = 0, b = 0;   // dash and gap; a dot's radius; a text's height and angle; a dimension's offset
    int colore = 0;        // Colori: ColoreDis (-1 leaves it); Linea: its width
    int dxf = 0;           // Colori: the DXF colour number
    bool assolute = false;  // Linea through the second coordinate set (UsaCoordAss 1)
    std::string testo;      // Testo: the text; Quota: the anchor code
    std::string ancora;     // Testo: placed by PosizionaTestoQuota with this code ("" as given)
    std::optional<std::string> valore;  // Quota: the value written (missing: the length)
};

struct ParteScala {
    std::vector<OpScala> op;
    double Peso = 0;  // kg of steel this piece adds to the sheet's total

    void colori(int schermo, int dxf);
    void linea(double x1, double y1, double x2, double y2, bool assolute = false, int larghezza = 1);
    void tratti(const std::vector<TrattoProfilo>& t);
    void tratteggio(double x1, double y1, double x2, double y2, double tratto, double spazio);
    void testo(const std::string& t, double x, double y, double altezza, double angolo = 0,
               const std::string& ancora = "");
    void punto(double x, double y, double raggio);
    void quota(double x1, double y1, double x2, double y2, double offset, const std::string& ancora,
               std::optional<std::string> valore = std::nullopt);

    std::vector<const OpScala*> di_tipo(OpScala::Tipo t) const;
    std::vector<std::string> testi() const;
};

// ---- the stair as the sheet reads it --------------------------------------------------------

// Lengths in cm; the abscissae of the knees and bar ends from the left support axis as the design
// gives them; the bar descriptions those of the last re-check (or of the design).
struct GeometriaTavolaScala {
    double X0 = 0, Y0 = 0;             // left support axis, moment axis
    double L = 0, Ls = 0, Ld = 0;      // span, cantilevers as typed (a cantilever within half its beam kept)
    double LsRun = 0, LdRun = 0;       // the cantilevers as the run took them (0 within half the beam)
    double F = 0, J = 0, K = 0;
    double bs = 0, hs = 0, bd = 0, hd = 0;
    double rs = 0, rd = 0;             // slab ends beyond the axes: the larger of the cantilever and half the beam
    double h = 0, s = 0, e = 0;        // depth, top slab, level difference
    int N = 0;
    double P = 0, Q = 0;               // tread, riser (its size)
    double B = 0, c = 0, f = 0;
    double alfa = 0, beta = 0;         // flight angle (signed as e) and its bisector
    double S = 0;                      // distribution-bar spacing
    bool Alleggerito = false;
    double Lt = 0, Lp = 0, Interasse = 0;  // joist, block width, joist spacing
    int Nt = 0;                        // joists
    double D = 25;                     // block length along the joists
    double GSx1 = 0, GSx2 = 0, GDx1 = 0, GDx2 = 0, ISx = 0, IDx = 0;
    double InizioFerSag = 0, FineFerSag = 0;
    std::string ArmFerInf, ArmFerSag, ArmFerSup, ArmFerMolS, ArmFerMolD, ArmFerAppS, ArmFerAppD, ArmFerInfAppS,
        ArmFerInfAppD, ArmRipartizione;
    int AscissaMomentoMaxPos = 0;
    double AltTitolo = 20, AltTesto = 10, AltQuote = 10;
    double PesoSpecAcciaio = 0.007845;  // [kg/cm³], the run's

    double Ytl(double Yb) const { return Yb + hs; }
    double tau() const;  // tan(α/2)
};

// The spacing after the "/" of a distribution-bar text ("ø8/25 cm" gives 25); none without one or
// when it is not above 0. One bar of it as a bar string: "1" and the text before the "/".
std::optional<double> PassoRipartitoriScala(const std::string& rip);
std::string FerroRipartitoreScala(const std::string& rip);

// The weight of bar i of the table on the sheet: its group and diameter over the length after the
// first "=" of its label, once per joist of a lightened slab (the table holds one joist's bars)
// and once for a solid one (the whole flight's). A label without "=" is error 5: the sheet
// cannot weigh the bar.
double PesoFerroTavolaScala(const FerriLongTab& f, int i, int volte, double peso_spec = 0.007845);

// The axis of a diagram at y from the left tip to the right one with a support triangle under
// each support axis (colour 3, DXF 2).
ParteScala SchemaStaticoScala(const GeometriaTavolaScala& g, double y);

// ---- the longitudinal section ---------------------------------------------------------------

// The levels of the section from the underside of the left beam.
struct LivelliSezioneScala {
    double Yb = 0, Ytl = 0, Ysl = 0, Ytr = 0, Ysr = 0, Ybr = 0;
};
LivelliSezioneScala LivelliSezione(const GeometriaTavolaScala& g, double Yb);

// The outline chain with the steps (colour 4, DXF 2) at the left axis x0.
ParteScala ContornoSezioneScala(const GeometriaTavolaScala& g, double x0, double Yb);

// The main bars (colour 12, DXF 1, width 2, absolute coordinates): the landings' layers, the
// flight's two bars cut at the slab end less the cover on their own line, the end hooks.
ParteScala FerriPrincipaliSezione(const GeometriaTavolaScala& g, double Yb);

// The distribution dots and edge bars at the left axis x0, as dots (colour 12, DXF 1).
RipartitoriSezioneScala PuntiSezioneScala(const GeometriaTavolaScala& g, double x0, double Yb);
ParteScala DisegnoPuntiSezione(const RipartitoriSezioneScala& r);

// The section's title, the distribution-bar label with its leader, the edge-bar labels, and the
// weights of the distribution bars (twice for a solid slab: two layers), of the edge bars.
ParteScala NoteSezioneScala(const GeometriaTavolaScala& g, double Yb, const RipartitoriSezioneScala& r);

// The dimensions at the lower end and of one riser and tread (solid slab only; colour 7, DXF 8).
ParteScala QuoteSezioneScala(const GeometriaTavolaScala& g, double Yb);

// ---- the formwork plan and section B-B (lightened slab) -------------------------------------

struct CampoLaterizi {
    int zona = 0;          // 0 left cantilever, 1 left landing, 2 flight (first group), 3 flight
                           // (second group), 4 right landing, 5 right cantilever
    double x = 0;          // start in plan
    double Lz = 0;         // length along the joists (along the slope on the flight)
    double xFine = 0;      // end in plan
};
struct CarpenteriaScala {
    double xp = 0, yc = 0;
    std::vector<CampoLaterizi> campi;
    bool Nervatura = false;                // the flight carries blocks, and the rib between its groups
    double LarghezzaTravettoRipartizione = 0;  // w: 10, 15, or 0 without a rib
    double s0 = 0, G1 = 0, G2 = 0;         // along the slope from the left top knee
    double BlocchiPerFila = 0;             // Σ Lz / D
    int Righe = 0;                         // rows of blocks: one between each pair of joists
    double NumLaterizi = 0;                // BlocchiPerFila × Righe
};
// The fields (29.102 step 4); the rows are Nt − 1, the rows the plan draws.
CarpenteriaScala CampiCarpenteria(const GeometriaTavolaScala& g);

// The plan: title, cutting lines and letters, outline, the fields of every row, dimensions.
ParteScala PiantaCarpenteria(const GeometriaTavolaScala& g, const CarpenteriaScala& c);

// Section B-B at xp: title, outline and steps, the bands of blocks, dimensions, the dots (not
// counted), the rib's bars, leaders, labels and stirrup, and the rib's steel.
ParteScala SezioneBB(const GeometriaTavolaScala& g, const CarpenteriaScala& c, double Yb);

// The rib's four dots and stirrup in section A-A (no labels, no weight).
ParteScala NervaturaSezioneAA(const GeometriaTavolaScala& g, const CarpenteriaScala& c, double Yb);

// ---- the cross-sections at 1:20 -------------------------------------------------------------

// The solid slab's transverse section at (x0, y0), its bottom-left corner: outline, the
// distribution loop, the bottom bars (ArmFerInf and ArmFerSag merged) and the top ones with
// leaders and labels and the positions found at the section of the largest positive moment
// (`posizioni_inf`, `posizioni_sup`), dimensions, the two distribution-bar shapes. A row of one
// bar stands at mid-width.
ParteScala SezioneTrasversaleScala(const GeometriaTavolaScala& g, double x0, double y0,
                                   const std::string& posizioni_inf, const std::string& posizioni_sup);
// The lightened slab's section C-C: the joists, the n − 1 hollow blocks, the joists' fixed bars,
// dimensions ("00.#" for a joist width with a fraction).
ParteScala SezioneTravettiScala(const GeometriaTavolaScala& g, double x0, double y0);

}  // namespace dunor
