#pragma once
// Sections for the tests of the polygonal checks, and an independent fibre sum of a strain
// state over them.
#include <optional>
#include <string>
#include <vector>

#include "common/records/stato_sezione.h"
#include "common/sections/dominio_mn.h"
#include "common/sections/sezione_poligonale.h"

namespace dunor::prova {

struct Ferro {
    double x, y;
    int fi;            // [mm]
    bool superiore;    // in FerriSup
};

struct Sezione {
    std::vector<double> x, y;  // clockwise
    std::vector<Ferro> ferri;
    bool perimetrale = false;
};

// Rck 300, B450C with Fyk 4500, the steel law given (0 elastic–perfectly plastic, 1 hardening),
// every coefficient at its default.
void materiali(int legge = 0);

// b × h with n bars of diameter fi at cover c along each of the two faces.
Sezione rettangolo(double b, double h, int n_sup, int n_inf, int fi, double c = 4);
// Radius r as a polygon of `lati` sides, with n bars of diameter fi on radius rf (perimeter).
Sezione cerchio(double r, int lati, int n, int fi, double rf);
// An L: a 10 cm web 40 high on the left, a 10 cm flange 30 long at the bottom; 2ø14 near the
// top of the web, 3ø16 along the bottom.
Sezione sezione_l();

double altezza(const Sezione& s);
double baricentro_y(const Sezione& s);  // of the concrete area
// Total width of the outline along the horizontal line at y (its crossings, paired).
double larghezza(const Sezione& s, double y);

// Puts the section into SezioneVerifica (polygon, layers, YBaricentroSez = the area centroid)
// and returns its height.
double imposta(const Sezione& s);

// The section of a SezioneVerifica record as the polygonal checks take it (vertices
// 1 … NumVerticiPoligono; error 9 when the count exceeds the arrays).
SezionePoligonale sezione_di(const StatoSezioneVerifica& sv);

// The checks driven as the tests set them up: the section of SezioneVerifica, the materials of
// Materiali (recomputed first for the bending check, as given for a domain point), the results
// into RisultatiSLU and the layers of SezioneVerifica, the earlier RisultatiSLU passed as the
// record whose values a case keeps.
EsitoSezioneGenerica CalcolaSLU_SezioneGenerica(double N, double M, double xG, double yG, double H,
                                                std::optional<double>& x, std::string& forma);
EsitoSezioneGenerica CalcolaSLU_SezioneGenerica(double N, double M, double xG, double yG, double H,
                                                std::optional<double>& x);
bool PuntoDominioMN(int lato, double x, double H, double& M, double& N, double& Nmax,
                    std::string* errore = nullptr);

struct Punto {
    double N = 0, M = 0;  // [kg], [kg·m] about the area centroid, the section's own axes
};
// The strain state of the edge `lato` compressed with the neutral axis at depth x, pivoting
// about εud at the deepest bar, εcu at the edge or εc2 at (1 − εc2/εcu)·H, summed over `fibre`
// horizontal fibres of the outline (width from the outline at mid-fibre) plus the bars, with
// elastic–perfectly plastic steel.
Punto somma_fibre(const Sezione& s, int lato, double x, int fibre = 4000);

}  // namespace dunor::prova
