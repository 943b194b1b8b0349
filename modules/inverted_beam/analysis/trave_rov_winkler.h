#pragma once
// The beam on Winkler soil in closed form: the free beam of finite length as an infinite beam
// loaded by every column force and moment, plus two semi-infinite beams loaded at their ends by
// the forces that free the two ends. Metres and tonnes (t, t·m, t/m³); settlement w positive
// downwards, rotation θ = dw/dx with x to the right, moment positive with the bottom fibres in
// tension, shear V = dM/dx, forces positive downwards, couples positive clockwise.
#include <vector>

namespace dunor {

// The damping functions of the beam at t = λx: A = e^-t (cos t + sin t), B = e^-t sin t,
// C = e^-t (cos t − sin t), D = e^-t cos t.
struct CoeffWinkler {
    double CoeffA = 0, CoeffB = 0, CoeffC = 0, CoeffD = 0;
};
CoeffWinkler CoeffABCD(double DistanzaCarico, double Lambda);

// Settlement (m), rotation (rad), moment (t·m) and shear (t) that one term gives at a section.
struct EffettoCarico {
    double CedimentoCarico = 0, RotazioneCarico = 0, MomentoCarico = 0, TaglioCarico = 0;
};

// The soil under the beam: λ (1/m), k (t/m³) and the width B (m) that rests on it.
struct SuoloWinkler {
    double Lambda = 0;
    double CostanteSuolo = 0;
    double LarghezzaFondazione = 0;
    double K() const { return CostanteSuolo * LarghezzaFondazione; }  // t/m² per m of beam
};

// The infinite beam under the force P and the couple M0, at the distance x ≥ 0 from them; s = +1
// for a section to the right of the load, −1 to its left.
EffettoCarico LunghezzaInfinita(double DistanzaCarico, double ForzaCarico, double CoppiaCarico,
                                int SegnoCarico, const SuoloWinkler& suolo);

// The semi-infinite beam loaded at its end by P and M0, at the distance x ≥ 0 from the end;
// s = +1 for the left end (the beam runs to the right), −1 for the right end.
EffettoCarico LunghezzaSeminfinita(double DistanzaCarico, double ForzaCarico, double CoppiaCarico,
                                   int SegnoCarico, const SuoloWinkler& suolo);

// A free beam of length L on the soil with its column loads and the uniform load q.
struct TraveWinkler {
    SuoloWinkler Suolo;
    int NumAppoggi = 0;                    // columns 1 … NumAppoggi
    std::vector<double> AscissaAppoggio;   // 0 … NumAppoggi + 1: 0, the columns, the length (m)
    std::vector<double> ForzaAppoggio;     // 1 … NumAppoggi, t
    std::vector<double> CoppiaAppoggio;    // 1 … NumAppoggi, t·m
    double CaricoUniforme = 0;             // q, t/m
    double LunghezzaTrave = 0;             // L (m)

    // The end forces (set by ForzeEstremi): the force and couple of the left end (P_A, M_A')
    // and of the right end (P_B, M_B') that make moment and shear vanish at both ends.
    double ForzaEstremoSin = 0, MomentoEstremoSin = 0;
    double ForzaEstremoDes = 0, MomentoEstremoDes = 0;
};

// The end forces of t from its column loads.
void ForzeEstremi(TraveWinkler& t);

// The superposition at the abscissa x from the left end for a section of span `campata`
// (0 the left cantilever): the uniform settlement q/K, the infinite terms of every column (a
// column j ≤ campata counts as lying on the section's left, so at a column the last section of
// the span on the left gives the values just left of it and section 0 of the next span those
// just right of it) and the two end terms.
EffettoCarico SovrapposizioneX(const TraveWinkler& t, double x, int campata);

}  // namespace dunor
