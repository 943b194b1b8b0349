#pragma once
// The hoop, the straight bottom bar and the mid-height bent bar of one cross-section of the footing (along X or along Y),
// as the construction sheet's schedule draws them and the bar records take them: the hoop the
// section inset by the cover, its top run doubled; the straight bar between the covers less the
// bend of a hook at each end. Every leg is written to the whole centimetre (halves to even) and
// each bar adds two hooks of Lu + 2π; its L is the sum of what the schedule writes.
//
// Drawing units: cm, Y upwards.
#include <utility>
#include <vector>

#include "common/plinto/analysis/plinto_piegati.h"

namespace dunor {

// The hoop at the levels l. Its corners go round from the top run's left end: the top run's two
// ends, the right side's step corner (not on a vertical side), the bottom's two ends, the left
// side's step corner (not on a vertical side). On a vertical side the leg from the top to the
// bottom is one, written whole in the vertical's figure, the sloped figure nil.
struct StaffaSezionePlinto {
    std::vector<std::pair<double, double>> Contorno;
    bool VerticaleSin = false, VerticaleDes = false;
    // The figures the schedule writes, whole centimetres.
    double Sopra = 0;                        // the top run, counted twice
    double ObliquoDes = 0, MontanteDes = 0;  // the right side: down the sloped face, then down to the bottom
    double Fondo = 0;                        // the bottom run
    double MontanteSin = 0, ObliquoSin = 0;  // the left side: up from the bottom, then up the sloped face
    double Uncino = 0;                       // each hook, Lu + 2π to the whole centimetre
    double L = 0;                            // two top runs, the other legs and both hooks
};
StaffaSezionePlinto StaffaSezione(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l);

// The straight bottom bar: from xa to xb (the footing's edges less the cover and the bend of its
// hook), its run as written, the hooks turned up.
struct DirittoSezionePlinto {
    double xa = 0, xb = 0;
    double Fondo = 0;   // whole centimetres
    double Uncino = 0;  // each hook, Lu + 2π to the whole centimetre
    double L = 0;       // the run and both hooks
};
DirittoSezionePlinto DirittoSezione(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l);

// The mid-height bent bar: its run along the column, between the column's faces at half the
// height, and on each side a leg from the column's face. A flexible side bends it up at 45° to
// the sloped face less the cover, a hook turned outwards at its top; a stiff side carries it flat
// to where the sloped face less the cover comes down to it (a vertical one to the cover and the
// hook's bend), a hook turned down there. A side that leaves the leg no room has none; a column
// face closer to the footing's edge than the cover and the hook's bend stops the run there.
struct LatoMedioPlinto {
    bool Presente = false;      // the side has a leg (and a hook at its end)
    bool Obliquo = false;       // rising at 45°, else flat
    double x = 0, y = 0;        // the leg's far end; the column's face when there is none
    double Gamba = 0;           // whole centimetres, 0 without a leg
};
struct MedioSezionePlinto {
    double ym = 0;              // the run's level, half the height below the top
    double xa = 0, xb = 0;      // the run's ends, the column's faces inside the cover
    LatoMedioPlinto Sin, Des;
    double Centro = 0;          // the run, whole centimetres
    double Uncino = 0;          // each hook, Lu + 2π to the whole centimetre
    double L = 0;               // the run, both legs and both hooks
};
MedioSezionePlinto MedioSezione(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l);

}  // namespace dunor
