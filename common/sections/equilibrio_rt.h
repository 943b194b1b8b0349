#pragma once
// Ultimate limit state of a rectangular or T section by marching the neutral axis over the
// section outline, a check of a rectangle against a simplified M-N domain, and the resultant of
// a parabolic stress block. No window calls them; they are kept as part of the shared routines.
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/sections/sezione_slu.h"
#include "common/sections/stato_risultati_slu.h"

namespace dunor {

// The limit equilibrium under the pair N [kg], M [kg·m], found by moving the neutral axis from
// 20 cm above the top down to 50 cm below the bottom and integrating the parabola-rectangle
// stresses, with the design constants m, over the outline X, Y (the vertices in order, the
// compressed face at the top). Of the section s: hf the flange depth (taken as 0 for "R"); A1 the
// bars stretched by a positive moment, A2 the other layer; c their distance from the faces; B
// and Bw are not read. A negative M is worked as |M| with the layers exchanged and the T turned
// over. MomentoUltimo has the sign of M; here EpsAcciaioTeso and SigmaAcciaioTeso are positive
// in tension. When no pair is found: MomentoUltimo, SforzoNormaleUltimo and GradoSicurezza keep
// the values of `precedente`, Valido is false and Messaggio holds "Equilibrio limite non
// individuato per la coppia assegnata." for the window to show; EpsClsAla and SigmaClsAla keep
// theirs unless the shape worked is "T". Touches no program-wide record.
[[nodiscard]] EsitoSLU CalcolaSLU_SezioneRT(const SezioneRettT& s, const std::vector<double>& X,
                                            const std::vector<double>& Y, const MaterialiCalcolo& m,
                                            double N, double M, const EsitoSLU& precedente = {});

// The same on the working records: the outline from the section polygon (SezioneVerifica.XPoligono,
// YPoligono, 1 … NumVerticiPoligono), Materiali computed, RisultatiSLU as the previous record and
// the result left there. Hf is set to 0 for "R"; for a negative M, "T" becomes "Trov" and back,
// written into `forma`.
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
