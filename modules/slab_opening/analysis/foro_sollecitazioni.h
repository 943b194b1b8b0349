#pragma once
// The internal forces of the four rim beams from the slab strip the opening interrupts: a strip
// of unit width along the joists under the total design load, simply supported between the
// edge beams' axes (scheme 1) and fixed at both ends over the clear span (scheme 2). The upper
// and lower beams share, by their widths, the bending and shear the band crossed by the opening
// would carry at its edges; the left and right beams carry the cut joists as a uniform load and
// the slab moment at their edge as torsion. Lengths in cm where they come in, m inside.
#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

// What the forces read of the slab and of the rim beams as the merging left them.
struct DatiSollecitazioniForo {
    double q = 0;                // CaricoTotaleProgetto [kg/m²]
    double LuceSolaioX = 0;      // clear span along X [cm]
    double BaseTraveBordoSin = 0, BaseTraveBordoDes = 0;  // edge beams [cm]
    double BaseTraveBordoSup = 0, BaseTraveBordoInf = 0;
    double xA = 0, xB = 0;       // the opening's left and right edges from the left edge beam [cm]
    double LuceForoY = 0;        // the opening's side along Y [cm]
    double BaseTraveSup = 0, BaseTraveInf = 0;  // full widths of the beams along X [cm]
    bool TraveSupDiBordo = false, TraveInfDiBordo = false;
};

// Schemes 1 and 2 at the opening's two edges.
StrisciaForo StrisciaDelForo(double q, double luceSolaioX, double baseBordoSin, double baseBordoDes,
                             double xA, double xB);

// The band of the opening W [m] and the shares of the upper and lower beams. Two beams of width
// 0 (steel profiles, boxes locked) share it half and half.
struct FasciaForo {
    double W = 0, QuotaSup = 0, QuotaInf = 0;
};
FasciaForo FasciaDelForo(double baseSup, double baseInf, double luceForoY);

// The largest scheme-1 moment of the strip over the opening, a to b [kg·m/m]: the larger edge
// value, or the curve's own peak where its shear changes sign between the edges. Read from the
// edge values alone (M and V at a and b), so that it holds for any parabolic strip.
double MomentoPositivoStrisciaForo(const StrisciaForo& s);

// An upper or lower beam with its share of the band: MMaxPos (k times the strip's largest
// moment over the opening), MMaxNeg, MEd, TMax, TaglioA/B.
void SollecitazioniTraveX(const StrisciaForo& s, double W, double quota, TraveForo& t);

// The uniform load of the left (sinistra) or right beam [kg/m]: the larger of the uncut strip's
// shear at its edge and the reaction of the joists cut by the opening that bear on it, q·ℓ/2
// with ℓ the span between the edge beam's axis and the beam (a on the left, L1 − b on the
// right). The strip's shear alone is 0 at midspan, where the cut joists still bear on the beam.
double CaricoTraveLaterale(const StrisciaForo& s, double q, bool sinistra);

// A left or right beam: Carico, Luce, TMax, MMaxPos (midspan), MMaxNeg (supports), MEd, Mt.
// nettaSup + nettaInf: the net widths of the upper and lower beams [cm].
void SollecitazioniTraveY(const StrisciaForo& s, double q, bool sinistra, double luceForoY,
                          double nettaSup, double nettaInf, TraveForo& t);

// All of it: the strip, the band and the forces of the four beams into the record.
void SollecitazioniForo(const DatiSollecitazioniForo& d, RisultatiForo& r);

}  // namespace dunor
