#pragma once
// Equivalent uniform moment factor αm of one axis of a steel member from the shape of its
// bending-moment diagram: the end moments M sx, M dx and the mid-span moment M mez. The diagram
// type gives the shape: 1 linear between the end moments; 2 and 3 a concentrated load in the
// span; 4 and 5 a uniform load. Whether the end moment or the span moment governs is read from
// the moments, not from the type: |Mh| > |M mez| takes the end-moment row (αs = M mez / Mh) of
// the load kind, |Mh| < |M mez| the span-moment row (αh = Mh / M mez); equal magnitudes, where
// the two rows meet, and a diagram with no moment at all take the type's own row (2, 4 the
// end-moment rows, 3, 5 the span-moment rows). Mh is the end moment of larger magnitude.
namespace dunor::acciaio {

struct FattoreAlfa {
    double AlfaM = 0;
    // The mid-span moment the factor used: for type 1 the mean of the end moments.
    double Mmez = 0;
    double Psi = 0;  // end-moment ratio, smaller over larger
    double A = 0;    // αs or αh of the row taken (0 for type 1)
    bool RigaMomentoCampata = false;  // the span-moment (αh) row was taken
};

// tipo 1 … 5 (any other value counts as 1); moments in any one unit, with their signs.
FattoreAlfa FattoreAlfaM(int tipo, double Msx, double Mdx, double Mmez);

}  // namespace dunor::acciaio
