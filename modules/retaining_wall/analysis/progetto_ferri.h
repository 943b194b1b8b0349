#pragma once
// The bars of the wall from the design forces: required areas with the lever arm 0.9·d, the
// diameter and count of the stem bars (split into straight and starter bars), the foundation,
// spur and shelf bars with the stem diameter, and the distribution bars as pairs, with their
// texts ("5ø12", "1+1ø8/30 cm"; the sign is written as "ø" here and as byte 248 at the file and
// report boundary).
//
// Every diameter search ends at DiametroMassimo: when no diameter up to it fits, the design
// stops with a message that names the member.
#include <string>

#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// Count, sign and diameter: "3ø12".
std::string TestoFerri(int n, int d);
// The count of a design text "5ø12" (0 for an empty one).
int ContaFerriTesto(const std::string& testo);
// n bars of d mm in a metre keep the design's clear spacing of at least d/10 + 2 cm.
bool FerriEntranoNelMetro(int n, int d);
// The stem's bars of d mm: the straight bars on the back face and, the same text, on the outer
// face; the starter bars at the foot (none: an empty text).
void ImpostaFerriParamento(RisultatiMuro& r, int d, int diritti, int ripresa);
// The foundation's nf bars of d mm on both faces; the spur's at least as many (the layout lays
// the foundation's top bars in the spur).
void ImpostaFerriFondazione(RisultatiMuro& r, int d, int nf);

// "1+1ø8/17 cm" for pairs of d mm bars at s cm.
std::string TestoRipartitori(int d, double s);

// Stem bars for the area A [cm²/m]: the diameter from fi_min in steps of 2 mm whose count
// (at least 2) leaves a clear spacing of at least d/10 + 2 cm. Diametro 0 when none up to
// fi_max fits.
struct FerriParamento {
    int Diametro = 0, Numero = 0, NumDiritti = 0, NumRipresa = 0;
};
FerriParamento ProgettaFerriParamento(double A, int fi_min, int fi_max);

// Distribution bars of a member of effective depth d [cm] for the shear V [kg], steel stress
// fs: the spacing from 30 cm down while 0.9·d·fs·2·A(ø)/s does not exceed V, at least 2·c; then
// the next diameter. Diametro 0 when none up to fi_max fits.
struct Ripartitori {
    int Diametro = 0;
    double Passo = 0;
};
Ripartitori ProgettaRipartitori(double d, double fs, double V, double c, int fi_min, int fi_max);

// Spur distribution bars: rows n = 2, 3, … over the spur length L at the spacing (L − c)/(n − 1).
struct RipartitoriDente {
    int Diametro = 0, Righe = 0;
    double Passo = 0;
};
RipartitoriDente ProgettaRipartitoriDente(double L, double spessore, double fs, double V, double c,
                                          int fi_min, int fi_max);

// The whole design on r (forces of the run in r, fs = r.TensioneProgettoFerro). False, with
// r.Messaggio and CalcoloInterrotto, when a member has no diameter up to DiametroMassimo.
// By limit states the upper stem's distribution bars (the foot's diameter at twice its spacing,
// at most 30 cm) are checked as the re-check checks them; where they fall short, the largest
// spacing below that which carries the shear is taken (a larger diameter when none does).
bool ProgettaFerriMuro(RisultatiMuro& r, int fi_min_princ, int fi_min_ripart);

inline constexpr const char* kMessaggioDiametri =
    "Armatura non disponibile con diametri fino a 30 mm: aumentare lo spessore.";

}  // namespace dunor
