#pragma once
// Ultimate limit state of a rectangular or T section by marching the neutral axis over the
// section outline, a check of a rectangle against a simplified M-N domain, and the resultant of
// a parabolic stress block. No window calls them; they are kept as part of the shared routines.
#include <string>

#include "common/sections/stato_risultati_slu.h"

namespace dunor {

// The limit equilibrium under the pair N [kg], M [kg·m], found by moving the neutral axis from
// 20 cm above the top down to 50 cm below the bottom and integrating the parabola-rectangle
// stresses over the outline, which must stand in the section polygon (SezioneVerifica.XPoligono,
// YPoligono, 1 … NumVerticiPoligono) with the compressed face at the top. B and Bw: upper and
// lower widths; Hf: flange depth (set to 0 for "R"); A1: bars stretched by a positive moment,
// A2 the other layer; C: their distance from the faces. A negative M is worked as |M| with the
// layers exchanged, and the shape "T" becomes "Trov" and back, written into `forma`.
// Results in RisultatiSLU, MomentoUltimo with the sign of M; here EpsAcciaioTeso and
// SigmaAcciaioTeso are positive in tension. When no pair is found: MomentoUltimo,
// SforzoNormaleUltimo and GradoSicurezza keep their values, Valido is false and Messaggio holds
// "Equilibrio limite non individuato per la coppia assegnata." for the window to show.
void CalcolaSLU_SezioneRT(double N, double M, double B, double Bw, double& Hf, double& H, double A1,
                          double A2, double& C, std::string& forma);
void CalcolaSLU_SezioneRT(double N, double M, double B, double Bw, double& Hf, double& H, double A1,
                          double A2, double& C);

// A rectangle b × H against the domain of three straight edges A C, C D, D B (pure tension A,
// pure bending C, D = (0.4·Nb, 5/3·Mc), pure compression B). N [kg], M [kg·cm], replaced by |M|;
// A1: bars compressed by a positive moment, A2: bars stretched by it. SforzoNormaleUltimo and
// MomentoUltimo (kg·cm here) receive the point where the ray from the origin through (N, |M|)
// meets the boundary, `rapporto` its distance over that of the point (below 1 outside); nothing
// else of RisultatiSLU is written. Returns whether the point lies inside. Raises error 11 for
// N = M = 0 or a section without concrete strength.
bool VerificaDominioSemplificato(double N, double& M, double b, double H, double A1, double A2,
                                 double c, double& rapporto);

// The relative position of the resultant of a parabolic stress block between the strains a and b,
// c the strain at the vertex of the parabola: 1 − ε̄/(b − a), ε̄ the strain at the resultant. For
// a = 0 the depth of the resultant below the end at b as a fraction of the stretch (3/8 when
// b = c). Raises error 11 when the stretch is empty.
void BaricentroParabola(double a, double b, double c, double& risultato);

}  // namespace dunor
