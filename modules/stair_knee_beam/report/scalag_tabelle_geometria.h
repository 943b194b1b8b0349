#pragma once
// The geometry tables of the knee-beam stair's limit-state report: the parts of the stair, the
// stretches of the knee beam and the two head beams, as cells for the table writer (each cell a
// group and its lead, the blanks the writer puts before it).
#include <string>
#include <string_view>

#include "common/report/tabella_rtf.h"

namespace dunor {

struct GeometriaRelazioneSG {
    double LuceSbalzoSx = 0, LucePianerottoloSx = 0, LuceRampa = 0, LucePianerottoloDx = 0, LuceSbalzoDx = 0;
    double AltezzaPianerottolo = 0, SpessoreSolettaRampa = 0, LarghezzaRampa = 0;
    double InerziaGinocchio = 0;  // [m⁴]
    double BaseTraveGinocchio = 0, AltezzaTraveGinocchio = 0, LarghezzaTrombino = 0;
    double BaseTraveTestataSx = 0, AltezzaTraveTestataSx = 0, BaseTraveTestataDx = 0, AltezzaTraveTestataDx = 0;
};

// The inertia of a rectangle b × h [cm] in cm⁴, as the tables print it: (b/100)(h/100)³/12 m⁴
// times 10⁸.
double InerziaTabellaSG(double b, double h);

// The knee beam's table gives each stretch its own span under "Luce" (the left part with its
// cantilever, the flight, the right part with its cantilever), not the beam's width the
// heading would not name. The captions after "Tab. N": " - Geometria <nome>", " - Geometria trave a ginocchio",
// " - Geometria travi di testata".
TableCells TabellaGeometriaScalaSG(const GeometriaRelazioneSG& g);
TableCells TabellaGeometriaGinocchioSG(const GeometriaRelazioneSG& g);
TableCells TabellaGeometriaTestateSG(const GeometriaRelazioneSG& g);
inline constexpr std::string_view kLarghezzeGeometriaSG = "3162;2456;2456;2456";
inline constexpr std::string_view kLarghezzeGeometriaTestateSG = "3162;1842;1842;1842;1842";

}  // namespace dunor
