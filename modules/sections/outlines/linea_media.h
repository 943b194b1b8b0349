#pragma once
// Two polygon utilities of the section window beyond the clockwise pass: turning the section
// (outline, bars and the mid-line of profiled sheets) about its centroid, and the mid-line nodes
// of a thin-walled steel profile, on which the class and stability checks work.
#include <string>
#include <vector>

#include "common/records/profilo_acciaio.h"
#include "common/records/strato_ferri.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

// Turns the outline about (xc, yc) by theta [rad], counterclockwise positive, and every bar of
// both layers with it (a bar the user placed stays where it is in the concrete, as an outline
// drag moves it); for a profiled sheet ("Lamiera Gre…") the mid-line nodes too.
void RotazioneSezione(Contorno& c, StratoFerri& sup, StratoFerri& inf, std::vector<Punto>& linea_media,
                      const std::string& TipoSezione, double xc, double yc, double theta);

// The mid-line nodes, each coordinate rounded to five decimals; `estremi` are the indices
// (0-based) of the lowest-x, highest-x, lowest-y and highest-y vertices. Sizes NomiPiatti to six
// empty names for I and H profiles. Empty for the shapes without a rule.
struct EstremiContorno {
    int XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};
std::vector<Punto> CoordLineaMedia(const Contorno& c, const EstremiContorno& estremi, const std::string& TipoSezione,
                                   ProfiloAcciaio& p);

}  // namespace dunor::sez
