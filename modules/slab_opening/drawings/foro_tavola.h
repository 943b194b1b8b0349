#pragma once
// The construction sheet of a slab opening with concrete rim beams, drawn in one pass through the
// shared primitives (screen and display list, printer, DXF file): the formwork plan at 1:50 with
// the four section marks, the four rim-beam sections at 1:20 with their bars and stirrup shapes,
// the beam labels and the plan title, and one schedule of each beam's longitudinal bars below the
// plan, each bar row labelled with its own group of the beam's bar text. It totals the steel
// weight of the four beams' bars and stirrups. The beams: T1 left (A-A), T2 upper (B-B), T3
// right (C-C), T4 lower (D-D).
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/drawings/foro_sezioni_tavola.h"
#include "platform/draw/surface.h"

namespace platform {
class Control;
}

namespace dunor {

// The "+"-separated groups of a bar text ("2ø14+1ø12" gives "2ø14", "1ø12"; a text without "+"
// is one group; as many groups as the text holds).
std::vector<std::string> GruppiTestoFerri(std::string_view testo);

// The rows of a beam's schedule, rows `prima` … `ultima` of the bar table: a "dir_sup" row takes
// the next group of the top text, a "dir_inf" row the next of the bottom text, a row of another
// kind or one for which no group is left is not drawn. The label: the group and the part of the
// row's TestoFerro from three characters before its first "L" ("3ø14   L=512" with "2ø14" gives
// "2ø14   L=512").
struct RigaSchedaForo {
    int riga = 0;
    std::string etichetta;
    bool operator==(const RigaSchedaForo&) const = default;
};
std::vector<RigaSchedaForo> RigheSchedaForo(const FerriLongTab& f, int prima, int ultima, std::string_view sup,
                                            std::string_view inf);

// The cut length of a stirrup for the weight [cm, whole, halves to even]: B, H the section's width
// and depth, c the cover (cm), A the hooks' allowance; 2 legs 2B + 2H − 8c + A, else
// (2H − 4c) + (4/3)(B − 2c) + A.
int LunghezzaStaffaPeso(double B, double H, double c, int bracci, double A);
// The stirrups of a span: span / the spacing after the "/" of the text, to a whole number (halves
// to even); 0 for a blank text or one without "/".
int NumeroStaffeTavola(std::string_view testo, double luce);

struct TavolaForo {
    const DatiForo* Dati = nullptr;
    const RisultatiForo* Risultati = nullptr;
    const StatoArmature* Armature = nullptr;  // the rows of the schedules (none: no schedule bars)
    double Lateriz = 25;
    double AltTitolo = 20, AltTesto = 10, AltQuote = 10;
    double AncStaf = 0;
    double PesoSpecAcciaio = 0.00785;
    double XOrigine = 0, YOrigine = 0;
    double OrigineXFeTraVert = 0;            // the editor's X origin of the vertical beams' bars
    // The picture the bar painter draws on while the schedules measure and draw their bars: one
    // of the module's own, never shown, so that no view keeps the sheet's strokes.
    platform::Control* PicMisuraFerri = nullptr;
};

// One beam's part of the sheet as placed: section, stirrups and weights.
struct TraveTavolaForo {
    SezioneTavolaForo sezione;
    int nSup = 0, nInf = 0;
    double LunghezzaFerri = 0;  // Lb [cm]
    int LunghezzaStaffa = 0;    // Ls [cm]
    int NumeroStaffe = 0;
    double PesoFerri = 0, PesoStaffe = 0;  // kg
};
// T1 … T4 at the plan origin (Ox, Oy).
std::array<TraveTavolaForo, 4> TraviTavolaForo(const TavolaForo& t, double Ox, double Oy);

// The section marks, the sections with their stirrups, the labels and the plan title (no
// schedule), in drawing order.
DisegnoTavolaForo PartiTavolaForo(const TavolaForo& t, double Ox, double Oy);
// The frame of schedule k (0 … 3 for T1 … T4: title, outline, end axes, dimensions, the crossing
// beams' axes down to `fondo`, at least to Y0 − 200), its origin X0 and the rows of the bar table
// it draws, with their labels.
struct SchedaTavolaForo {
    DisegnoTavolaForo d;
    double X0 = 0, Y0 = 0, L = 0;
    int prima = 0, ultima = 0;  // rows of the bar table
};
SchedaTavolaForo SchedaDiTavolaForo(const TavolaForo& t, double Ox, double Oy, int k,
                                    double fondo = std::numeric_limits<double>::infinity());

// A rectangle of the sheet, drawing units, Y upwards (x1 ≤ x2, y1 ≤ y2).
struct RiquadroTavolaForo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool Contiene(const RiquadroTavolaForo& r) const {
        return r.x1 >= x1 && r.x2 <= x2 && r.y1 >= y1 && r.y2 <= y2;
    }
    bool Interseca(const RiquadroTavolaForo& r) const {
        return r.x1 < x2 && x1 < r.x2 && r.y1 < y2 && y1 < r.y2;
    }
};

// Where a schedule's bars go. Each bar is drawn with its shape and labels as the editor has them,
// but at its own level of the schedule: the bars one under another in the order of their rows,
// from just under the beam's elevation, 5 units apart, whatever level the editor shows them at.
// The box spans the schedule's length and half the 50 units to its neighbours either side, from
// under the elevation down to the lowest bar (at least to the crossing beams' axes).
struct FerroSchedaForo {
    int riga = 0;
    RiquadroTavolaForo estensione;  // everything the bar drew on the sheet
};
struct MisuraSchedaForo {
    RiquadroTavolaForo riquadro;
    std::vector<FerroSchedaForo> ferri;
};

struct EsitoTavolaForo {
    bool Riuscito = false;
    double PesoTotaleFerri = 0;  // kg
    double Ox = 0, Oy = 0;
    std::array<MisuraSchedaForo, 4> Schede;  // T1 … T4
};
// The whole sheet on Picture1 (cleared, the sheet's frame as its scale); nothing without a run.
// Surveyed first and then drawn with every text at its place (posa_etichette.h): a schedule bar's
// labels off every schedule bar's line, its own included, where there is room.
// The drawn rows' EtichettaFe2 in the bar table become their group labels. The schedules' bars
// are those of the shared table Armature (t.Armature is read for the rows it holds).
EsitoTavolaForo EseguiTavolaForo(const TavolaForo& t, platform::Surface& Picture1, StatoArmature* tabella = nullptr);

}  // namespace dunor
