#pragma once
// The continuous-beam core shared by the beam and the floor slab: spans 1 … n on n + 1 supports,
// the outer ends of spans 1 and n hinged, an optional cantilever beyond each. Plain functions
// over vectors indexed as the modules index them: span i = 1 … n, internal support j = 1 … n − 1
// between spans j and j + 1 (element 0 unused).
#include <string>
#include <vector>

namespace dunor {

// Distribution factors of the internal supports: DL(j) the share of the unbalance taken by the
// right end of span j, DR(j) = 1 − DL(j) that of the left end of span j + 1.
struct FattoriDistribuzione {
    std::vector<double> Sin, Des;  // 1 … n − 1
};

// From the stiffnesses k(i) = EI / L of spans 1 … n (k has n + 1 elements, element 0 unused):
// for two spans k(1) / (k(1) + k(2)); otherwise the spans hinged at their far end (1 and n) count
// three quarters at the supports next to them, (3, 4) at support 1 and (4, 3) at support n − 1.
FattoriDistribuzione FattoriRipartizione(const std::vector<double>& k);

struct EsitoDistribuzione {
    bool Riuscito = false;
    std::string Messaggio;   // why it failed, in Italian
    int Cicli = 0;           // forward-and-backward sweeps used
    std::vector<double> ML;  // 1 … n − 1: end moment of span j at support j (clockwise positive)
    std::vector<double> MR;  // 1 … n − 1: end moment of span j + 1 at support j; after balancing
                             // −ML(j), the bending moment at the support (sagging positive)
};

inline constexpr int kMaxCicliDistribuzione = 1000;
inline constexpr double kTolleranzaDistribuzione = 0.0001;

// Balances the fixed-end moments ML, MR (1 … n − 1, clockwise positive) with factors f: sweeps
// forward then backward over the internal supports, carrying half of each correction to the far
// end of the span (never to the outer hinges), until every support is out of balance by at most
// kTolleranzaDistribuzione. Fails on a non-finite moment (zero or invalid stiffness) or after
// kMaxCicliDistribuzione cycles. With one span there is nothing to balance.
EsitoDistribuzione DistribuisciMomenti(std::vector<double> ML, std::vector<double> MR,
                                       const FattoriDistribuzione& f);

// The spans that carry the variable load in load condition k = 1 … n + 1. Conditions 1 … n − 1
// give the largest hogging moment at support k: spans k and k + 1, then one span in two outwards;
// condition n the odd spans, condition n + 1 the even ones. Each cantilever continues the
// alternation: it is loaded when the span next to it is not.
struct SchemaCarico {
    std::vector<bool> Campata;  // 0 … n + 1, used 1 … n
    bool SbalzoSin = false, SbalzoDes = false;
};
SchemaCarico CampateCaricate(int n, int k);

// The drawn abscissa of support 1 (cm): the smallest multiple of 10 at or above 75 cm beyond the
// start of the left cantilever of length `sbalzo` (cm).
double PrimoAppoggioDisegno(double sbalzo);

}  // namespace dunor
