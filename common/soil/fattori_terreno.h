#pragma once
// Factors of the bearing-capacity formula of a shallow foundation:
//   qlim = c Nc Sc psi_c Ic + q Nq Sq psi_q Iq + 1/2 B' gamma Ngamma Sgamma psi_gamma Igamma.
// The routines read and write the soil group of the program-wide state (Terreno); the
// compressibility factor and the critical rigidity index are read from the tables
// "IrSqr.dat", "IrStrip.dat" and "Icrit.dat" of the program folder. Angles in degrees.
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "common/soil/stato_terreno.h"

namespace dunor {

// A soil table that is missing (error 53), shorter than the rows a look-up reads (error 62), or
// holding a value that is not a finite number (error 13). The detail names the file.
class ErroreTabellaTerreno : public rt::Error {
public:
    using rt::Error::Error;
};

// Nq = e^(pi tan phi) tan^2(45 + phi/2), Nc = (Nq - 1)/tan phi, Ngamma = 2 (Nq + 1) tan phi,
// into Terreno.Nq, Nc, Ngamma (single precision; Nc and Ngamma from the single Nq).
// At phi = 0 the limits Nq = 1, Nc = 2 + pi, Ngamma = 0. Error 5 for phi outside 0 to 90
// degrees.
void FattoriCapacitaPortante(double Fi);

// With r = B'/L': Sq = 1 + r tan phi, Sc = 1 + r Nq/Nc, Sgamma = 1 - 0.4 r, from
// Terreno.BEfficace, LEfficace, Nq and Nc (which must hold the factors of the same phi).
// Error 11 when L' or Nc is 0, error 5 when B' is 0 or B' or L' is negative.
void FattoriForma(double Fi);

enum class EsitoInclinazione {
    Calcolati,               // Iq, Ic, Igamma set
    TerrenoSenzaResistenza,  // phi = 0 and c = 0: the three factors keep their values
    CaricoNonAmmesso,        // the load is refused: factors set to 0, see messaggio
};

struct RisultatoInclinazione {
    EsitoInclinazione esito = EsitoInclinazione::Calcolati;
    std::string messaggio;  // the Italian text for the user when the load is refused
};

// Load-inclination factors Iq, Ic, Igamma for the horizontal load H and the vertical load V on
// the footing, from Terreno.FiTerreno, CoesioneTerreno, BEfficace, LEfficace and Nc.
// direzione: "parallela B", "parallela L", or any other text with the angle theta [degrees]
// of the horizontal load (m = mL cos^2 theta + mB sin^2 theta). Only the size of H counts.
// A load the formula has no value for (V not positive, or H above V, or above V + A' c / tan phi
// on a cohesive soil) is refused: the factors become 0, so that no bearing capacity is left
// from them, and the result says why.
// Error 11 when B', L' or Nc is 0 where it divides, error 5 when B' or L' is negative.
RisultatoInclinazione FattoriInclinazione(double H, double V, std::string_view direzione,
                                          double theta = 0);

// Compressibility factor of the soil at friction angle Fi (0 to 50) and rigidity index Ir
// (1 to 500), from "IrSqr.dat" (tipo "Q", square footing) or "IrStrip.dat" ("S", strip
// footing) in cartella_programma. Returns false and leaves risultato unchanged when an argument
// is outside the table; throws ErroreTabellaTerreno when the table cannot be read.
bool FattoreCompressibilita(double Fi, double Ir, double& risultato, std::string_view tipo,
                            const std::filesystem::path& cartella_programma);

// Critical rigidity index at friction angle Fi (0 to 50) from "Icrit.dat": tipo "S" strip,
// "Q" square footing. Returns false and leaves risultato unchanged when Fi or tipo is outside
// the table; throws ErroreTabellaTerreno when the table cannot be read.
bool LeggiIcrit(double Fi, std::string_view tipo, double& risultato,
                const std::filesystem::path& cartella_programma);

}  // namespace dunor
