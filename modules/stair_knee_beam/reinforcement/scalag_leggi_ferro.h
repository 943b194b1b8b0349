#pragma once
// The knee-beam stair as its bar editor sees it, and the one builder of every bar and stirrup
// block record: the automatic layout, a palette drop and the stirrup dialog raise the table's
// count and call LeggiFerroSG, which fills the new last row from the kind, the pointer and the
// stair. AggiornaValoriSG brings a record's length, count and label up to date after any change.
//
// View coordinates: one unit a centimetre of the stair, x along the knee beam, y upwards (the
// picture draws (x, −y)). OrigineArm[0 … 2]: the left cantilever's tip, the left and the right
// support axes. Knee abscissas from the left support axis.
//
// Bar kinds: "app_sup", "app_inf" (2 vertices), "sup_pos", "sup_neg", "inf_pos", "inf_neg" (3),
// "pie_pos", "pie_neg", "mol_sin", "mol_des" (4), "dir_par" (2). Block kinds: "sinistra",
// "centro" (the flight, a parallelogram square to it), "destra", "unico". Zones: "C0" left
// cantilever, "A1" left support and landing, "C1" flight, "A2" right landing and support, "C2"
// right cantilever.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The editor picture of reference, in pixels (on a 1024 × 768 screen): the construction sheet
// places its labels by the texts' measures there, whatever the window's size.
inline constexpr double kLarghezzaPicArm6SG = 820, kAltezzaPicArm6SG = 438.5333;

struct TelaioArmaturaSG {
    // The stair [cm]; AngoloRampa [rad] carries the sign of DislivelloPianerottoli.
    double LucePianerottoloSx = 0, LucePianerottoloDx = 0, LuceRampa = 0;
    double LuceSbalzoSx = 0, LuceSbalzoDx = 0, LuceComplessiva = 0;
    std::array<double, 3> LuceTratti{};
    double LarghezzaPilastroSx = 0, LarghezzaPilastroDx = 0;
    double SporgenzaSx = 0, SporgenzaDx = 0;  // the larger of the cantilever and half the column
    double DislivelloPianerottoli = 0, AngoloRampa = 0;
    double BaseTrave = 0, AltezzaTrave = 0;   // the knee beam's section
    double DistanzaArmature = 0;              // D = H − 2c, between the bar layers
    // The knees on the top bar line (…1, at the cover) and on the bottom one (…2, at H − c).
    double AscissaGinocchioSx1 = 0, AscissaGinocchioSx2 = 0, AscissaGinocchioDx1 = 0, AscissaGinocchioDx2 = 0;

    // Module options.
    double Copriferro = 3, AncorL = 40, AncStaf = 10, MargineDis = 25;
    int TipoEstremi = 1;
    int FiMinPrinc = 12, FiMinPar = 10, FiMinStaf = 8;

    // The frame of the editor picture (TelaioPicArm6SG), for a picture of LarghezzaPx ×
    // AltezzaPx pixels.
    double LarghezzaPx = kLarghezzaPicArm6SG, AltezzaPx = kAltezzaPicArm6SG;
    double LarghezzaScala = 0, AltezzaScala = 0;
    double ScalaDisegnoArm = 1;  // view units per pixel, single precision
    double XOrigine = 0, YOrigine = 0;
    std::array<double, 3> OrigineArm{};
    double YOrigineArm = 0;

    // Text metrics of the picture in "Arial" 8.25, in pixels (the window passes its picture's).
    double AltezzaTestoPx = 0;
    std::function<double(std::string_view)> LarghezzaTestoPx;
    double TH() const { return AltezzaTestoPx * ScalaDisegnoArm; }
    double TW(std::string_view t) const { return LarghezzaTestoPx ? LarghezzaTestoPx(t) * ScalaDisegnoArm : 0; }

    // The bars' end limits: the beam's ends less the cover.
    double LimiteSx() const { return OrigineArm[1] - SporgenzaSx + Copriferro; }
    double LimiteDx() const { return OrigineArm[2] + SporgenzaDx - Copriferro; }
};


// The knee abscissas and D of Part of the design: c·tan(α/2) and (H − c)·tan(α/2) past each
// landing's end, D = H − 2c; α as the design takes it (atan(Δ / flight), ±π/2 for a flight of
// length 0, 1e-6 for Δ = 0).
void GinocchiSG(TelaioArmaturaSG& t);

// The frame: ScaleWidth = the beam with its cantilevers + 170, ScaleHeight in the picture's
// proportion (LarghezzaPx × AltezzaPx), the scale, the left support at the middle less half the beam plus the left
// cantilever, brought down to a multiple of 10, the other origins from it, YOrigineArm = −60 ×
// scale.
void TelaioPicArm6SG(TelaioArmaturaSG& t);

// What the builder and the editor keep between calls.
struct EditorSG {
    std::vector<std::string> ZonaFerro;    // 0: the zone of the last pointer; k: bar k's
    std::vector<std::string> CodiceFerro;  // k: the design code of bar k ("FerInf" …), "" for the user's
    int TrattoCorrente = 1;                // 0 left cantilever, 1 span, 2 right cantilever
    double XCursore = 0, YCursore = 0;
    double LunghezzaFerro = 0;             // developed length of the bar last measured
    // The stretches as the mouse editor reads them (ImpostaEditorMouseSG): starts and lengths 0 … 2.
    std::vector<double> XA, L;
};

// Zones and codes sized with the bar table: indexes 0 … capacity.
void DimensionaEditorSG(EditorSG& e, int capacita_ferri);

// The zone code of abscissa x, tested in the order C0, A1, A2, C2, C1 with inclusive bounds;
// empty when none holds.
std::string ZonaFerroSG(const TelaioArmaturaSG& t, double x);

bool TipoFerroSG(std::string_view tipo);   // one of the eleven bar kinds
bool TipoBloccoSG(std::string_view tipo);  // one of the four block kinds
// The vertices a kind's segments use: 2, 3 or 4; 0 for a kind of no branch.
int VerticiTipoSG(std::string_view tipo);

// The stirrups of block j as its vertices and spacing give them: Fix((x2 − x1) / PasBloc) + 1,
// of a "centro" block measured along the flight ((x2 − x1) / cos α); 0 for a spacing not above 0.
int NumeroStaffeSG(const StaffeTab& s, int j, const TelaioArmaturaSG& t);

// Fills row a.NumFerri of Ferri (a bar kind, or any kind that is not a block's) or row
// a.NumStaffe of Staffe (a block kind) — the caller has raised the count — at the pointer
// e.XCursore, e.YCursore, and selects it. A block runs from `inizio` to `fine`, cm from the
// origin of stretch e.TrattoCorrente (by default the whole stretch). Leaves the pointer's zone
// in ZonaFerro(0) and, for a bar, in ZonaFerro(row). A kind that is none of the stair's gets
// its position, fonts, show flags and the selection only.
void LeggiFerroSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, std::string_view tipo,
                  std::optional<double> inizio = std::nullopt, std::optional<double> fine = std::nullopt);

// The places of bar i's position and bar labels as the builder gives them, by its kind and
// vertices with the frame's text measures (TH, TW); a side-face bar of the flight
// (`sulla_rampa`) has its position label along it. A record of no bar kind, or of fewer vertices
// than its kind uses, is left as it is.
void EtichetteFerroSG(FerriLongTab& f, int i, const TelaioArmaturaSG& t, bool sulla_rampa);
// The places of block j's count and position labels by its kind and vertices, as the builder
// gives them, or (`lato_spostato`) as a side moved by the mouse leaves them: the flight block's
// position label then lowered along a rising flight.
void EtichetteBloccoSG(StaffeTab& s, int j, const TelaioArmaturaSG& t, bool lato_spostato);

// Row i of Ferri (a bar kind: the polyline length into LunghezzaFerro(i), the developed length
// into e.LunghezzaFerro and the label) or of Staffe (a block kind: Lbloc, the count and the
// label). Any other kind changes nothing.
void AggiornaValoriSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, std::string_view tipo, int i);

// The developed length of bar i: the polyline, the anchorages and the end legs by their codes
// ("dir_par": its signed Y extents).
double LunghezzaSviluppataSG(const FerriLongTab& f, int i);

// Why record i ("Long" a bar, "Staf" a block) cannot be painted or measured: a kind of no
// branch, fewer vertices than its kind uses (or fewer than 2, or more than the table holds), a
// coordinate that is not a finite number, a block's spacing not above 0 or so small that the
// block would hold more than 5000 stirrups. Empty when it can.
std::string DifettoRecordSG(const StatoArmature& a, const TelaioArmaturaSG& t, std::string_view tabella, int i);

}  // namespace dunor
