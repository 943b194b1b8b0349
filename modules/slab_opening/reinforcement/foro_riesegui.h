#pragma once
// The re-check of the four rim beams after their reinforcement was edited: the checks of the run
// repeated on the bars and stirrups as they now lie in the tables (concrete) or on the profiles
// now chosen (steel), with the forces and sizes of the run. The run's own bars and profiles give
// the run's results back: both share the checks of foro_armature.h and foro_profilati.h.
#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/reinforcement/foro_file_armatura.h"

namespace dunor {

// The checks' parameters of the run that made r: the sized run bends the lower beam with an
// axial force of 0.2, the fixed-width one with 0.3.
ParametriArmatureForo ParametriRiesecuzioneForo(const DatiForo& d, const MaterialiCalcolo& m, const OpzioniForo& o,
                                                const RisultatiForo& r);

// Concrete: r with each beam's bar texts rebuilt from its rows of Ferri (the eight layers of
// `conteggi` in the order upper top … right bottom, groups of one diameter merged), its stirrup
// text, diameter, legs and spacing from its block of Staffe (1 upper, 2 left, 3 lower, 4 right)
// and the checks of the method repeated on them. A failed outcome (Riuscito false, Messaggio)
// when the rows or blocks cannot be the four beams' (more bars counted than there are rows, a
// row not of its layer's kind, a block missing or without spacing or diameter); nothing else
// of it is to be read then.
RisultatiForo RiEseguiCalcoli(const RisultatiForo& r, const StatoArmature& a, const ConteggiFerriForo& conteggi,
                              const ParametriArmatureForo& p, const MaterialiCalcolo& m);

// Steel: r with each beam's profile the list index of `profili` (upper, left, lower, right; -1
// keeps the beam's own) and its resistances by fy [N/mm²] and r's γM0; an index outside the
// catalogue is a failed outcome.
RisultatiForo RiEseguiCalcoliProfil(const RisultatiForo& r, const ProfiliForo& profili, double fy);

}  // namespace dunor
