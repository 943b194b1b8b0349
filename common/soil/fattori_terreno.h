#pragma once
// Factors of the bearing-capacity formula of a shallow foundation (Vesic):
//   qlim = c Nc Sc psi_c Ic + q Nq Sq psi_q Iq + 1/2 B' gamma Ngamma Sgamma psi_gamma Igamma.
// Plain functions over a record of the effective footing and its soil, in double precision;
// the compressibility factor and the critical rigidity index are read from the tables
// "IrSqr.dat", "IrStrip.dat" and "Icrit.dat" of the program folder. Angles in degrees.
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace dunor {

// The effective footing B' x L' (any consistent length unit) on a soil of friction angle Fi
// [degrees] and cohesion c (force over that length squared).
struct FondazioneEfficace {
    double B = 0;   // effective width B'
    double L = 0;   // effective length L'
    double Fi = 0;  // friction angle [degrees]
    double c = 0;   // cohesion
};

// A soil table that is missing (error 53), shorter than the rows a look-up reads (error 62), or
// holding a value that is not a finite number (error 13). The detail names the file.
class ErroreTabellaTerreno : public rt::Error {
public:
    using rt::Error::Error;
};

struct FattoriPortanza {
    double Nq = 1, Nc = 0, Ngamma = 0;
};

// Nq = e^(pi tan phi) tan^2(45 + phi/2), Nc = (Nq - 1)/tan phi, Ngamma = 2 (Nq + 1) tan phi.
// At phi = 0 the limits Nq = 1, Nc = 2 + pi, Ngamma = 0. Error 5 for phi outside 0 to 90
// degrees.
FattoriPortanza FattoriCapacitaPortante(double Fi);

struct FattoriDiForma {
    double Sq = 1, Sc = 1, Sgamma = 1;
};

// With r = B'/L': Sq = 1 + r tan phi, Sc = 1 + r Nq/Nc, Sgamma = 1 - 0.4 r; n must hold the
// factors of f.Fi. Error 11 when L' or Nc is 0, error 5 when B' is 0 or B' or L' is negative.
FattoriDiForma FattoriForma(const FondazioneEfficace& f, const FattoriPortanza& n);

// The exponent m of the inclination factors for a horizontal load at the angle theta
// [degrees] from L': m = mL cos^2 theta + mB sin^2 theta, mB = (2 + B'/L')/(1 + B'/L'),
// mL = (2 + L'/B')/(1 + L'/B'). Error 11 when B' or L' is 0, error 5 when one is negative.
double EsponenteInclinazione(const FondazioneEfficace& f, double theta);

enum class EsitoInclinazione {
    Calcolati,               // Iq, Ic, Igamma set
    TerrenoSenzaResistenza,  // phi = 0 and c = 0: the factors stay 1
    CaricoNonAmmesso,        // the load is refused: factors 0, see messaggio
};

struct FattoriDiInclinazione {
    EsitoInclinazione esito = EsitoInclinazione::Calcolati;
    std::string messaggio;  // the Italian text for the user when the load is refused
    double Iq = 1, Ic = 1, Igamma = 1;
};

// Load-inclination factors for the horizontal load H and the vertical load V on the footing,
// H at the angle theta [degrees] from L' (only the size of H counts). A load the formula has no
// value for (V not positive, or H above V, or above V + A' c / tan phi on a cohesive soil) is
// refused: the factors are 0, so that no bearing capacity is left from them, and the result
// says why. Errors as EsponenteInclinazione, and 11 when Nc is 0 where it divides.
FattoriDiInclinazione FattoriInclinazione(const FondazioneEfficace& f, const FattoriPortanza& n,
                                          double H, double V, double theta);

// Compressibility factor of the soil at friction angle Fi (0 to 50) and rigidity index Ir
// (1 to 500), from "IrSqr.dat" (tipo "Q", square footing) or "IrStrip.dat" ("S", strip
// footing) in cartella_programma. Returns false and leaves risultato unchanged when an argument
// is outside the table; throws ErroreTabellaTerreno when the table cannot be read. Each table is
// read from the disk once and kept while its file stays as it was (LeggiIcrit likewise).
bool FattoreCompressibilita(double Fi, double Ir, double& risultato, std::string_view tipo,
                            const std::filesystem::path& cartella_programma);

// Critical rigidity index at friction angle Fi (0 to 50) from "Icrit.dat": tipo "S" strip,
// "Q" square footing. Returns false and leaves risultato unchanged when Fi or tipo is outside
// the table; throws ErroreTabellaTerreno when the table cannot be read.
bool LeggiIcrit(double Fi, std::string_view tipo, double& risultato,
                const std::filesystem::path& cartella_programma);

}  // namespace dunor
