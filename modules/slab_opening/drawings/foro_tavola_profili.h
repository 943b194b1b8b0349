#pragma once
// The construction sheet of a slab opening whose rim beams are encased steel profiles, drawn in
// one pass through the shared primitives (the screen with its display list, the printer, the DXF
// file): the formwork plan at 1:50 with the four section marks, letters and beam labels, the four
// sections at 1:10 (the encasing with the profile inside, its name, title, width and depth), the
// plan title, the schedule of the four profiles in elevation below the plan with their overall
// dimensions, and the profiles over the plan. It totals the profiles' weight.
#include <array>

#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/drawings/foro_sezioni_tavola.h"
#include "platform/draw/surface.h"

namespace dunor {

struct TavolaProfiliForo {
    const DatiForo* Dati = nullptr;
    const RisultatiForo* Risultati = nullptr;
    double Lateriz = 25;
    double AltTitolo = 20, AltTesto = 10;
    double PesoSpecAcciaio = 0.00785;  // kg/cm³
    double XOrigine = 0, YOrigine = 0;  // the view's centre: the plan's right inner edge at XOrigine
};

// The lengths of the four profiles as the schedule and the plan have them, left, upper, right,
// lower: the opening's span plus the crossing beams' flange and twice their encasing.
std::array<double, 4> LunghezzeProfiliForo(const DatiForo& d, const RisultatiForo& r);
// Their weight [kg] with the profiles' areas.
double PesoProfiliForo(const DatiForo& d, const RisultatiForo& r, double peso_spec_acciaio);

// A section at 1:10: corner (X0, Y0), drawn width W and depth H (5 units a cm), the profile's b,
// h, tf, tw and the encasing cover (cm), the title. The encasing (4, DXF 2), the title, the width
// (to the hundredth) and depth in cm, the profile's twelve sides (12, DXF 1) from the cover off the
// left face, centred in depth.
DisegnoTavolaForo SezioneProfiloForo(double X0, double Y0, double W, double H, double b, double h, double tf,
                                     double tw, double copri, const std::string& titolo, double alt_titolo,
                                     double alt_testo);

// Everything on the sheet but the formwork plan and the profiles over it, in drawing order (marks,
// sections, names, letters, labels, the plan title, the schedule) at the plan origin (Ox, Oy).
DisegnoTavolaForo PartiTavolaProfiliForo(const TavolaProfiliForo& t, double Ox, double Oy);

struct EsitoTavolaProfiliForo {
    bool Riuscito = false;
    double PesoTotaleFerri = 0;  // kg
    double Ox = 0, Oy = 0;
};
// The whole sheet on `Picture1` (cleared, its scale set to the sheet's frame); nothing without a
// current run.
EsitoTavolaProfiliForo EseguiTavolaProfiliForo(const TavolaProfiliForo& t, platform::Surface& Picture1);

}  // namespace dunor
