#pragma once
// The counterweight joists: solid ribs one block wide made in the floor behind by leaving blocks
// out, every w, F + 3i long. Each is a lever on the edge beam: the cantilever's moment on its
// spacing w, Mw, lifts its far part, and the three floor joists crossing it at i, 2i and 3i from
// its start hold it down with equal node forces Fn, so Fn (i + 2i + 3i)/100 = Mw. Its moment is
// Mw at the edge beam, its shear 3 Fn up to the first node; the edge beam carries the
// cantilever, the joists' weight beyond the blocks' and the three node forces of each joist.
#include "modules/lateral_cantilever/analysis/sbalzo_lat_calcolo.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"

namespace dunor {

// The joists' design into r from r's strip moment, design loads, load factors and balanced-
// section k: Mc = Mj·100/i per metre, the rib width per metre v = ⌈100 Mc k² / (hs − c)²⌉,
// w = CInt(100 Lateriz / v) at most 8 blocks and down to a multiple of a block, Wc, Mw, Fn, the
// load on the edge beam, the top and bottom areas (Am ± the tie's At/2) with their bars (the
// least diameter from FiMinPrinc up giving 2 or 3 bars), the stirrups (the required area per
// metre for 3 Fn, at least 0.1 b (1 + 0.15 d/b)), their hook. False, with r.Messaggio, when
// w falls below one block or no diameter up to 30 serves.
bool ProgettaContrappesoSbalzoLat(const DatiSbalzoLat& d, const OpzioniSbalzoLat& o, RisultatiSbalzoLat& r);

// A joist's checks by r's method and materials under −Mw with the bottom layer Ainf, the top
// layer Asup (bars of FiSup, the layer in tension), and stirrups of Bracci legs of FiStaffe at
// Passo (0: none). A check that cannot use its inputs leaves its reason in r.Messaggio.
void VerificaContrappesoSbalzoLat(const DatiSbalzoLat& d, double Ainf, double Asup, int FiSup, int Bracci,
                                  int FiStaffe, double Passo, RisultatiSbalzoLat& r);

}  // namespace dunor
