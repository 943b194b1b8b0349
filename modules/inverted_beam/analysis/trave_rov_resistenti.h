#pragma once
// The inverted beam's resisting diagrams: the resisting moment and shear of the bars and
// stirrups as placed (the bar tables Ferri and Staffe), one value per centimetre from the free
// end of the left cantilever to the free end of the right one, for the reinforcement view and
// the construction drawing. The lines are drawn with SegmentiInviluppo and DisegnaInviluppo
// (common/drawing/disegna_inviluppo.h: on the picture, or through Linea on the sheet).
//
// The shared envelopes (common/service/resistenti_trave.h) with the inverted T: web on top,
// flange at the bottom, so that the top bars (negative moments) have the flange compressed; at a
// column the moments take the span on its left. Moments in F·m, shears in F.
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/service/resistenti_trave.h"

namespace dunor {

struct RisultatiTraveRov;

// The beam of the resisting lines from a run: its sections (cm), method, cover, steel stress
// (SigmaFeAmm, which holds Fyd in limit states), side-bar share and design constants, with the
// span starts XAppoggiVista (0 … n + 1) in the units where the bars are placed (1 unit = 1 cm),
// and the bent bars' share TaglioSagomati.
TraveResistente TraveRovResistente(const RisultatiTraveRov& r, const std::vector<double>& XAppoggiVista,
                                   double TaglioSagomati);

// Resisting moment of both faces (the method of t): allowable stresses As·σ·0.9·(H − c); limit
// states one ultimate analysis per face of the covering bars' summed area, in the span's shape.
// Both lines close at 0 at the free end. Massimo is MomentoResistenteMax.
InviluppoResistente Agg_MomRes(const TraveResistente& t, const StatoArmature& a);

// Resisting shear by allowable stresses: stirrups σ·0.9·d·legs·A/s, side bars σ·2·n·A, bent legs
// σ·√2·0.9·d·n·A/AltezzaStaffa. Massimo is TaglioResistenteMax.
InviluppoResistente Agg_TagResTA(const TraveResistente& t, const StatoArmature& a);

// Resisting shear by limit states: as above with Fyd, side bars 0.204·f·Ap and bent legs by
// their inclination, each share capped by TaglioParete and TaglioSagomati.
InviluppoResistente Agg_TagResSLU(const TraveResistente& t, const StatoArmature& a);

}  // namespace dunor
