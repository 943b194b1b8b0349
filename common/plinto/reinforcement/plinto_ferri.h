#pragma once
// The footing's bar records in the shared tables: the layout after a run (straight bottom bars,
// bent bars and hoops of each direction, one on a level of its own, and the one stirrup block),
// one record of a kind built for the X or the Y view, and the move of a new X bar into the X
// group. Records 1 … NumFerriDirX are the X bars, the rest the Y bars: every insertion keeps it.
//
// Coordinates in the drawing units of the reinforcement views (cm), Y upwards.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/analysis/plinto_piegati.h"
#include "common/plinto/analysis/plinto_risultati.h"

namespace dunor {

// Text measures of a view picture with its current font, in its drawing units.
struct MisuraTestoPlinto {
    std::function<double(std::string_view)> Altezza;
    std::function<double(std::string_view)> Larghezza;
};

// What the two reinforcement views (X on the left picture, Y on the right) give the layout.
struct VisteFerriPlinto {
    double LarghezzaScalaArmY = 0;  // scale width of the Y view picture
    double AltoArmY = 0;            // top of the Y view picture in the window
    double UnitaPixelArmX = 1, UnitaPixelArmY = 1;  // drawing units per screen unit
    MisuraTestoPlinto TestoX, TestoY;
};

// The module options the records read.
struct OpzioniFerriPlinto {
    int TipoEstremi = 3;   // end style 1 … 4; any other leaves the end codes as they were
    double AncorL = 0;     // end bend length A [cm]
    double AncStaf = 0;    // stirrup anchorage [cm]
    int FiMinPrinc = 12, FiMinStaf = 8;  // [mm]
};

// The footing as the records see it, and the references the layout leaves for the views.
struct FerriPlinto {
    double LarghezzaPlinto = 0, ProfonditaPlinto = 0;  // X and Y sides
    double AltezzaPlinto = 0, AltezzaRisega = 0;       // H and the step h
    double Copriferro = 0;
    double LarghezzaPilastro = 0, ProfonditaPilastro = 0;
    double EccentricitaX = 0, EccentricitaY = 0;       // column offsets with their sign
    // Face angles to the horizontal [rad]: X view first side "Sin", second "Des"; Y view
    // first "Basso", second "Alto".
    double InclinazioneSin = 0, InclinazioneDes = 0, InclinazioneBasso = 0, InclinazioneAlto = 0;
    // The sections along X and along Y as the sheet draws them: the shapes of the bent groups.
    GeometriaSezionePlinto SezioneX, SezioneY;
    OpzioniFerriPlinto Opzioni;
    VisteFerriPlinto Viste;

    double XPlintoArmX = 0, XPlintoArmY = 0, YPlintoArmY = 0;
    int NumFerriDirX = 0;
    double LunghezzaFerro = 0;  // build length of the record last built
};

// The bent bars of one section split into groups 1 … J, each a position of its own (a group
// lies further along the sloped face than the one before, with its own length): m > 10 four
// groups, 4 < m ≤ 10 three, 1 < m ≤ 4 two, dealt one at a time from the last group down to
// group 1 and again; one bar is one group of one, none no group; a step higher than the
// overhang (`risega_oltre_sbalzo`) puts every bar in one group.
std::vector<int> GruppiPiegatiPlinto(int m, bool risega_oltre_sbalzo);

// The record's frame from the input, its geometry and the run (the step as designed).
FerriPlinto FerriPlintoDa(const DatiPlinto& d, const GeometriaDelPlinto& g,
                          const RisultatiPlinto& r, const OpzioniFerriPlinto& o,
                          const VisteFerriPlinto& v);

// Builds record NumFerri (a bar kind: "dir_inf", "pie_inf", "pie_med", "sta_pli") or block
// NumStaffe ("centro") of view "XX" or "YY" at level yc; `fine` is the footing length of a bar
// kind or the block's end abscissa, `inizio` the block's start. A straight bar and a hoop take
// the sheet's shape (SagomaDirittoPlinto, SagomaStaffaPlinto), yc the straight bar's run and the
// footing's underside under the hoop.
void LeggiFerroPlinto(StatoArmature& a, FerriPlinto& p, std::string_view tipo, double yc,
                      double inizio, double fine, std::string_view vista);

// Record i, a bent bar ("pie_inf") of the X view (`x`) or of the Y view, in the shape of group j
// of J of its section `s` as the sheet's schedule draws it: vertex 1 the top of the left 45° leg,
// 2 and 3 the ends of the bottom run, 4 the top of the right leg (a leg of nothing at an end the
// sheet hooks flat), each leg as long as the schedule writes it, the run where the footing has it
// across the view and at the level the record's run has; its labels move along with the run.
// Each end carries a hook Lu + 2π long, turned as the end style turns a bent bar's end (a
// straight end style, or the Y view, turns it down). The segment figures the editor writes beside
// the bar then add up to the schedule's length, which this gives back.
double SagomaPiegatoPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x, const GeometriaSezionePlinto& s,
                           int j, int J);

// Record i, a mid-height bent bar ("pie_med") of the X view (`x`) or of the Y view, in the shape
// the sheet's schedule draws for its section `s` (MedioSezione): vertex 1 the end of the left
// leg, 2 and 3 the run's ends at the column's faces, 4 the end of the right leg (a leg of nothing
// on a side the sheet draws none), the run where the column has it across the view and at the
// level the record's run has; its labels move along with the run. Each end carries a hook
// Lu + 2π long, turned as SagomaPiegatoPlinto turns a bent bar's. The segment and hook figures
// the editor writes beside the bar add up to the schedule's length, which it keeps as the bar's
// cut length and gives back.
double SagomaMedioPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x, const GeometriaSezionePlinto& s);

// The bent groups of the X view (`x`) or of the Y view, records `gruppi` in their order: the k-th
// in the shape of group k of gruppi.size() (SagomaPiegatoPlinto), that shape's length its cut
// length. A group added or removed moves the others along the faces.
void SagomeGruppiPiegatiPlinto(StatoArmature& a, const FerriPlinto& p, bool x, const std::vector<int>& gruppi);

// Record i, a straight bottom bar ("dir_inf") of the X view (`x`) or of the Y view, in the shape
// the sheet's schedule draws: its run at level y across the footing between the covers less the
// bend of each hook (DirittoSezione), a hook of Lu + 2π turned up at each end, whatever the end
// style. Record i, a hoop ("sta_pli"), in the schedule's hoop (StaffaSezione) with the footing's
// underside at level y: vertex 1 the top run's right end, 2 its left end, 3 the left step corner,
// 4 and 5 the bottom's ends, 6 the right step corner, 7 and 8 the top run again; on a vertical
// side its step vertex splits the side at a whole centimetre from the bottom. Each hook is
// Lu + 2π long, turned as the end style turns a hoop's end (a straight end style turns it down,
// as a style outside 1 … 4 does). Both at the place the footing has across the view, the labels
// moving with the bar; the segment and hook figures the editor writes beside the bar add up to
// the schedule's length, which each keeps as the bar's cut length and gives back.
double SagomaDirittoPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x, double y);
double SagomaStaffaPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x, double y);

// Record i again in the shape of its kind at the level it has (a straight bar's run, a mid-height
// bar's run, a hoop's lowest vertex less the cover); its cut length, or 0 for a kind other than
// "dir_inf", "pie_med" and "sta_pli", left as it is.
double RisagomaPlinto(StatoArmature& a, int i, const FerriPlinto& p, bool x);

// The most bars of diameter fi [mm] one record of the X view (`x`) or of the Y view may count:
// as many as lie side by side across the footing inside the covers (the X bars across its Y
// side), the bound the design lays every count within.
long NumeroMassimoFerriPlinto(const FerriPlinto& p, bool x, int fi);

// Why a record of the X or Y view cannot count n bars of diameter fi, for the user in Italian;
// empty when they fit (0 … NumeroMassimoFerriPlinto).
std::string ConteggioFuoriMisuraPlinto(const FerriPlinto& p, bool x, long n, int fi);

// Both tables emptied and dimensioned for a run: 100 bars of 8 vertices, 10 blocks, nothing
// selected.
void PreparaTabellePlinto(StatoArmature& a);

// The layout of the design texts of r.Progetto into tables cleared and dimensioned by the run:
// each direction's records stacked in their order from under its view's title band down.
// Nothing is laid out from a run whose design did not complete.
void PredisposizioneFerri(StatoArmature& a, FerriPlinto& p, const RisultatiPlinto& r);

// After the X view appended a bar as record NumFerri and raised NumFerri and NumFerriDirX: the
// new bar becomes record NumFerriDirX, the Y bars move down one place, each moved record
// renumbered. Ends with nothing selected.
void AggiornaPosizioni(StatoArmature& a, const FerriPlinto& p);

}  // namespace dunor
