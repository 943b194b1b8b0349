#pragma once
// The pin-jointed figure of a truss kind from its tab's numbers: nodes, members by their report
// numbers as node pairs, the node loads and where each member's number is printed. The solvers,
// the preview and the reports read this one description.
#include <vector>

#include "modules/steel_elements/analysis/traliccio_risultati.h"

namespace dunor {

struct PuntoTraliccio {
    double x = 0, y = 0;  // from the left support, above the bottom chord [cm]
};

struct AstaTraliccio {
    int Da = 0, A = 0;  // node indices
    PuntoTraliccio Numero;
};

struct FiguraTraliccio {
    std::vector<PuntoTraliccio> Nodi;
    std::vector<double> Carichi;      // per node, downwards [kg]
    std::vector<AstaTraliccio> Aste;  // index 1 … (index 0 unused)
    int AppoggioSin = -1, AppoggioDes = -1;
    double Luce = 0;
    bool valida() const { return Aste.size() > 1; }
    int NumAste() const { return Aste.empty() ? 0 : int(Aste.size()) - 1; }
    double Lunghezza(int asta) const;
};

// The whole number of panels when the values admit a figure (1 … 200, even for the mirrored
// kinds), else 0.
int TrattiTraliccio(int tipo, const ValoriTraliccio& v);

// The figure of kind `tipo`; empty (valida() false) for values no truss can be built from
// (panels outside 1 … 200 or odd for the Mohniè and English trusses, lengths not above 0, the
// shed's heights both 0 or one below 0, values beyond a double).
FiguraTraliccio GeometriaTraliccio(int tipo, const ValoriTraliccio& v);

}  // namespace dunor
