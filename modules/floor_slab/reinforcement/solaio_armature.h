#pragma once
// The floor slab as its bar editor sees it, and the editor's working values: plain records the
// bar builder, the layout, the label values, the quick commands, the views and the tests share.
//
// Abscissas: the editor places part i (0 the free end of the left cantilever, 1 … N the support
// at the left end of span i, N + 1 the last support) at XA[i]; the analysis places it at XI[i].
// The editor rounds support 1 down to a multiple of 10, the analysis up, so the two may differ
// by 10 cm: the per-centimetre depth of the bottom bars (QuotaFerriInf, by analysis abscissa) is
// read at x − DeltaAscisseSolaio.
//
// Indexes: parts 0 … N + 1 (0 the left cantilever, N + 1 the right one, length 0 when
// missing); supports 1 … N + 1 (element 0 unused). Lengths cm, diameters mm; the design's
// lengths are in metres as the design leaves them, its bottom-bar anchorages in cm.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dunor {

// What the design of the joists leaves for the bars, with the design's names.
struct ArmatureProgetto {
    // Spans, 0 … N + 1 (used 1 … N).
    std::vector<std::string> ArmSuperiore;        // top bars of the span
    std::vector<double> LArmSupSin, LArmSupDes;   // how far they run past the left / right support [m]
    std::vector<std::string> ArmPiegata;          // bent-up bar of the span
    std::vector<double> XInizioPiegato, XFinePiegato;  // its bottom run, from the span's left support [m]
    std::vector<double> LPiegataSin, LPiegataDes;      // its top parts past the supports [m]
    std::vector<std::string> ArmInferiore;        // straight bottom bars
    std::vector<double> AncorInfSin, AncorInfDes; // their anchorages past the support axes [cm]
    // Supports, 0 … N + 1 (used 1 … N + 1).
    std::vector<std::string> Cavallotti;                 // top bars over support j
    std::vector<double> LCavallottoSin, LCavallottoDes;  // their length left / right of it [m]
    // Cantilevers.
    std::string ArmSbalzoSin, ArmSbalzoDes;
    double LArmSbalzoSin = 0, LArmSbalzoDes = 0;  // how far they run into span 1 / span N [m]
};

// Where the automatic layout put each bar in the editor's picture and where it puts the same bar
// in the picture of reference (820 × 438.5333 pixels, the editor on a 1024 × 768 screen). The
// editor's rows follow its picture's size and its labels its text height in units; the
// construction drawing lays the bars out at the reference, so the sheet is the same whatever the
// window's size. Kept with the bars of the layout only (not saved): another layout's bars carry none.
struct FerroRiferimentoSolaio {
    std::string tipo;
    std::vector<double> x, y;      // vertices 1 … n in the editor
    std::vector<double> y_rif;     // their heights in the reference (the same abscissas)
    double dx_pos = 0, dy_pos = 0; // "Pos." label, the reference's less the editor's
    double dx_fi = 0, dy_fi = 0;   // bar label, the same
};
struct RiferimentoTavolaSolaio {
    bool valido = false;
    std::vector<std::pair<double, double>> righe;  // a row of the editor and the same row in the reference
    std::vector<FerroRiferimentoSolaio> ferri;
};

struct SolaioArmature {
    int N = 0;                               // NumCampate
    std::vector<double> L;                   // LuceCampata, 0 … N + 1
    std::vector<double> B;                   // BaseAppoggio, 0 … N + 1 (used 1 … N + 1)
    std::vector<double> HAppoggio;           // AltezzaAppoggio, from the slab's top, 0 … N + 1
    std::vector<std::string> NomeAppoggio;   // 0 … N + 1 (used 1 … N + 1)
    double AltezzaSolaio = 0, AltezzaSbalzoSin = 0, AltezzaSbalzoDes = 0;
    double SpessoreSoletta = 0, LarghezzaNervatura = 0, InterasseTravetti = 0;  // flange, rib, spacing
    double Copriferro = 0;

    // Options of the module.
    double AncorDiritto = 40, AncorL = 10;
    int TipoEstremi = 1;                     // 1 … 4; any other value counts as 1
    int FiMinPrinc = 8;
    std::vector<int> Diametri;               // the design's table, 1 … NumDiametri (0 unused here)

    // The analysis: its abscissa of each part's start (0 … N + 1) and the depth of the bottom
    // bars below the top face by whole centimetre of its abscissa.
    std::vector<double> XI;
    std::vector<double> QuotaFerriInf;

    ArmatureProgetto Progetto;

    // The editor picture, as the layout (or VistaArm_Ferri) sets it.
    double ScalaPicArm6 = 1;                 // drawing units per pixel
    double XPrimoAppoggioPicArm6 = 0;
    double YSolaioPicArm6 = 0;               // top of the slab
    std::vector<double> XA;                  // XAppoggiPicArm6, 0 … N + 1
    double Righe[9] = {};                    // the bar rows R1 … R8 (index 1 … 8)
    RiferimentoTavolaSolaio RiferimentoTavola;  // the layout's bars at the reference size

    // Text metrics of the editor picture at 8.25 points, in pixels: the height of "Pos.0" and the
    // width of a text. TH and TW give them in drawing units.
    double AltezzaTestoPx = 0;
    std::function<double(std::string_view)> LarghezzaTestoPx;

    double LunghezzaTotale() const;          // spans 1 … N
    double LuceSbalzoSin() const { return L.empty() ? 0 : L.front(); }
    double LuceSbalzoDes() const { return L.empty() ? 0 : L.back(); }
    double Luce(int i) const;                // 0 outside 0 … N + 1
    double Base(int j) const;                // 0 outside the table
    double X(int i) const;                   // XA[i], 0 outside the table
    // Net depths (less twice the cover) and the effective depths (less the cover), cm.
    double AltezzaNettaFerri() const { return AltezzaSolaio - 2 * Copriferro; }
    double AltezzaNettaSbalzoSin() const { return AltezzaSbalzoSin - 2 * Copriferro; }
    double AltezzaNettaSbalzoDes() const { return AltezzaSbalzoDes - 2 * Copriferro; }
    double AltezzaUtile() const { return AltezzaSolaio - Copriferro; }
    double AltezzaUtileSbalzoSin() const { return AltezzaSbalzoSin - Copriferro; }
    double AltezzaUtileSbalzoDes() const { return AltezzaSbalzoDes - Copriferro; }
    double TH() const { return AltezzaTestoPx * ScalaPicArm6; }
    double TW(std::string_view t) const { return LarghezzaTestoPx ? LarghezzaTestoPx(t) * ScalaPicArm6 : 0; }
};

// What the builder, the layout and the commands keep between calls.
struct EditorSolaio {
    std::vector<std::string> CodicePosFerro;  // 0: the code under the pointer; k: bar k's
    int CampataCorrente = 0;                  // the part under the pointer, 0 … N + 1
    double XCursore = 0, YCursore = 0;        // the pointer on the editor, drawing units
    double XRilascioPicArm6 = 0;              // where the mouse was last released over a part
    double LunghezzaFerro = 0;                // total length of the bar last measured
};

// Sizes the position codes with the bar table: indexes 0 … the larger of 100 and the capacity.
void DimensionaCodiciSolaio(EditorSolaio& e, int capacita_ferri);

// The editor's picture is this many units wide: the spans, the cantilevers and 150.
double LarghezzaScalaPicArm6(const SolaioArmature& s);

// Support 1 of the editor and of the resisting diagrams: 75 cm and the left cantilever, less the
// remainder of its rounded value divided by 10 when that is positive (75 + 120 = 195 → 190).
double XPrimoAppoggioSolaio(double luce_sbalzo_sin);
// XA[0 … N + 1] from support 1 and the parts' lengths L[0 … N + 1].
std::vector<double> AscisseAppoggiSolaio(const std::vector<double>& L);

// A position code: the letter, the number and the side ("C3", "A2S", "A1D").
std::string CodiceSolaio(char lettera, int numero, const char* lato = "");

// The position code of abscissa x over part j: "C" and j (the middle half, the quarter points
// included), "A", the next support and "S" (the last quarter), "A", j and "D" (the first
// quarter), or "" (the outer quarter of a cantilever).
std::string CodicePosizioneSolaio(const SolaioArmature& s, int j, double x);
// The support of an "A…" code; 0 for any other code.
int AppoggioDelCodice(std::string_view codice);

// Offset of the editor's abscissas from the analysis': XA[1] − XI[1] (0 without both).
double DeltaAscisseSolaio(const SolaioArmature& s);
// The depth of the bottom bars at an editor abscissa, read at the analysis' whole centimetre;
// false outside the table.
bool QuotaFerriInfEditor(const SolaioArmature& s, double x, double& quota);

}  // namespace dunor
