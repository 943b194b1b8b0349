#pragma once
// What the global-stability check leaves, per condition: 0 static, 1 seismic Kv(+), 2 seismic
// Kv(−). The views and the report read the critical circle and its slices from here.
#include <array>
#include <vector>

#include "modules/retaining_wall/analysis/pendio_strisce.h"

namespace dunor {

// The best circle found at one centre of a grid.
struct NodoPendio {
    bool Valido = false;  // a circle with a factor was found at this centre
    double Fs = 0;
    double Xc = 0, Yc = 0, Raggio = 0;
    int Superficie = 0;   // trial surface number at the centre, from 1
    int NumStrisce = 0;
    double Xq = 0, Yq = 0, Xv = 0, Yv = 0;
    double AngoloValle = 0, AngoloMonte = 0;
};

// A grid of centres as it was searched.
struct GrigliaPendio {
    double X0 = 0, Y0 = 0;  // lower right node
    double MagliaX = 0, MagliaY = 0;
    int NodiH = 0, NodiV = 0;
    std::vector<NodoPendio> Nodi;  // node k at index k − 1: rows upward, columns leftward
};

struct CondizionePendio {
    bool Calcolata = false;  // false: not computed (or stopped) in the last run that tried it
    double FsMin = 0;
    int NodoCritico = 0;     // node number in its grid
    int GrigliaCritica = 0;  // 1 primary, 2 secondary
    double XcCritico = 0, YcCritico = 0;
    double RaggioCritico = 0;
    int SuperficieCritica = 0;
    int NumStrisceCritico = 0;
    double XqCritico = 0, YqCritico = 0;
    double XvCritico = 0, YvCritico = 0;
    double AngoloValleCritico = 0, AngoloMonteCritico = 0;  // the arc runs counter-clockwise
    std::vector<StrisciaPendio> Strisce;  // the critical slices 0..N
    double FsMinGriglia1 = 0, FsMinGriglia2 = 0;
    int NodoMinGriglia1 = 0, NodoMinGriglia2 = 0;
    bool Secondaria = false;  // the secondary grid was searched
    GrigliaPendio Griglia1, Griglia2;
};

struct RisultatiPendio {
    std::array<CondizionePendio, 3> Condizioni;
    bool PendioVerificato = false;  // a run has been completed
};

}  // namespace dunor
