#pragma once
// The cantilever's joist strip, one joist spacing i wide, restrained at the edge beam's axis:
// its moment and shear by statics, its three main bars, and its section checks in hogging
// (the top bars in tension). A solid strip is the rectangle i × h; a lightened one is the rib bn
// with the blocks beside it: its topping lies on top, in tension, so the compressed concrete is
// the rib's alone.
#include "modules/lateral_cantilever/analysis/sbalzo_lat_calcolo.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"

namespace dunor {

// Mj = qd (L/100)²/2 · i/100, Vj = qd L/100 · i/100 into r (qd = r.CaricoTotaleCalcolo), the
// required area As,j = 100 Mj / (σsa 0.9 (h − c)) and the least diameter from FiMinPrinc up in
// steps of 2 whose three bars give it. False, with r.Messaggio, when no diameter up to 30 does.
bool ProgettaTravettoSbalzoLat(const DatiSbalzoLat& d, const OpzioniSbalzoLat& o, RisultatiSbalzoLat& r);

// The strip's checks by r's method and materials with the bottom layer Ainf and the top layer
// Asup [cm²] under −Mj: limit states the resisting moment, the neutral axis and the shear
// resistance without stirrups; allowable stresses the concrete and steel stresses.
void VerificaTravettoSbalzoLat(const DatiSbalzoLat& d, double Ainf, double Asup, RisultatiSbalzoLat& r);

}  // namespace dunor
