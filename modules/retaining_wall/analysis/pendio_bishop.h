#pragma once
// Bishop's simplified factor of one trial circle.
#include <vector>

#include "modules/retaining_wall/analysis/pendio_strisce.h"

namespace dunor {

// The design strength of one layer.
struct ResistenzaStrato {
    double TanPhi = 0;    // tan φd = tan φ' / γφ
    double Coesione = 0;  // c'd = c' / γc'
};

struct ParametriBishop {
    std::vector<ResistenzaStrato> Strati;  // by layer, from layer 1
    double Raggio = 0;
    double GammaR = 1;
    bool Sismica = false;
    double F = 1;   // vertical loads times f: 1, 1 + kv or 1 − kv
    double Kh = 0;
};

struct EsitoBishop {
    bool Valido = false;
    double Fs = 0;
    int Passi = 0;           // fixed-point passes made
    bool Bisezione = false;  // the root was found by bisection
    double FLimite = 0;      // F_low: below it some base has m_α ≤ 0
};

// The design strengths of the layers of d.
std::vector<ResistenzaStrato> ResistenzeStrati(const DatiPendio& d);

// g(F) of the fixed-point form F = g(F); the sums over slices 1..N.
double FunzioneBishop(const std::vector<StrisciaPendio>& s, const ParametriBishop& p, double f);

// The factor of the slices 1..N of s (record 0 is the side at Q). Also stores N, T and S in
// each slice. Invalid when the driving sum is not positive or F = g(F) has no root above F_low.
EsitoBishop FattoreBishop(std::vector<StrisciaPendio>& s, const ParametriBishop& p);

}  // namespace dunor
