#pragma once
// A steel rim beam: the profile it takes (the first of the catalogue's order whose plastic
// modulus exceeds what its design moment needs and that carries its shear and its moment with
// the shear's reduction, or the one the user chose for all four beams)
// and the profile's design resistances in shear and bending. The forces are the beam's design
// actions in kg·m and kg, taken as daN·m and daN (/ 100: kN·m, kN).
#include <string>
#include <string_view>

#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

// The plastic modulus [cm³] a design moment MEd [kg·m] needs with fy [N/mm²].
double WplRichiestoForo(double MEd, double fy, double gammaM0);

// Copies the profile into the beam and sets its resistances: VRdProfilo = fy Av / (√3 γM0),
// MRdProfilo = fy Wpl / γM0 and MVRdProfilo, reduced by ρ = (2 r − 1)² when the shear ratio r
// reaches 0.5, else equal to MRdProfilo.
void ResistenzeProfiloForo(TraveForo& t, const ProfiloForo& p, double fy, double gammaM0);

// The beam's profile by its MEd and TMax: `scelto` empty, the first adequate one; else the
// catalogue's profile of that name (compared without outer blanks). `nome_trave` names the beam
// in the message ("superiore" …). Returns the message of a failure, empty on success; on
// failure the beam's profile and resistances are cleared.
std::string ProfilatoTraveForo(TraveForo& t, double fy, double gammaM0, std::string_view scelto,
                               std::string_view nome_trave);

}  // namespace dunor
