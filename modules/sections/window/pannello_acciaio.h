#pragma once
// The moment-distribution factor Kc of the steel-stability inputs: the eight moment diagrams
// of the Kc combo (EN 1993-1-1, Table 6.6, in that table's order) and, for the linear diagram,
// Kc from the ratio ψ of the end moments.
#include <optional>

namespace dunor::sez {

struct MomentiEstremita {
    double Msx = 0, Mdx = 0;            // end moments [kg·m]; |Msx| ≥ |Mdx|
    double RapportoMomenti = 0;         // ψ = Mdx / Msx
    double FattoreKc = 1;
    bool msx_riempito = false;          // Msx taken from the input moments
    bool mdx_azzerato = false;          // Mdx was the larger, set to 0
};

// Kc of item 1 … 8 (item 2 from ψ); empty outside 1 … 8 (the factor is then left as it was).
std::optional<double> FattoreKcVoce(int voce, double psi = 1);

// Item 2: an empty Msx takes the resultant √(Mx² + My²) of the input moments (to a whole
// number, as the box shows it); an Mdx larger than Msx becomes 0; ψ = Mdx / Msx, and 0 when
// Msx is still 0 (no moments at all).
MomentiEstremita CalcolaKcLineare(double Msx, double Mdx, double MomentoX, double MomentoY);

}  // namespace dunor::sez
