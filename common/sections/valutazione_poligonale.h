#pragma once
// Internal to the polygonal checks (CalcolaSLU_SezioneGenerica, PuntoDominioMN): the section
// seen with one edge compressed, and the resultant of one strain configuration over it.
//
// Depths are measured down from the compressed edge; heights y up from the neutral axis, which
// lies at depth x (negative above the edge). Strains compression positive; εud negative.
//
//     y = x ── compressed edge ─────────   depth 0
//              constant stress fcd          down to depth p
//     y = x−p ─ ─ ─ ─ ─ ─ ─ ─ ─ ─ ─ ─ ─
//              parabolic stress
//     y = 0 ── neutral axis ─ ─ ─ ─ ─ ─   depth x
#include <cstdint>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/sections/proprieta_poligono.h"
#include "common/sections/sezione_poligonale.h"

namespace dunor::poligonale {

// Strip boundaries a compressed part may have (with the one added at the plastic boundary).
inline constexpr int kMaxLivelliStrisce = 100;

enum class LeggeAcciaio {
    Opzioni,         // the law of the options: hardening to KAcciaio·fyd at εud
    ElastoPlastica,  // elastic–perfectly plastic, whatever the options say
};

struct Barra {
    bool superiore = true;  // in FerriSup (else FerriInf)
    long indice = 0;        // its position in the layer's arrays
    double area = 0;        // [cm²]
    double distanza = 0;    // OrdinataFerro − yG of the section as entered
    double z = 0;           // depth below the compressed edge
    double braccio = 0;     // ordinate − yG in the working section (turned over: −distanza)
    bool lato_vicino = false;  // in the layer on the compressed side (two-layer layout)
};

struct Sezione {
    PoligonoSezione poligono;  // the working outline: turned over when the lower edge is compressed
    bool rovesciata = false;
    bool perimetrale = false;
    bool circolare = false;    // TipoSezione "circolare": the search takes a coarser step
    double H = 0, A = 0;
    double t = 0;        // from the compressed edge down to the centroid
    double c1 = 0, d = 0;  // depths of the nearest and of the farthest bar
    double y_baricentro_area = 0;  // centroid of the concrete area in the working outline, less yG
    std::vector<Barra> barre;
    // Materials.
    double fcd = 0, fyd = 0, eyd = 0, ec2 = 0, ecu = 0, eud = 0, k = 1, coeff = 1.25;
};

// The section with the upper (lato 1) or the lower (lato −1) edge compressed, on copies of its
// outline and bars, with the material constants given; yG is the section's YBaricentroSez.
// Error 5 or 9, naming the value, for inputs it cannot use.
Sezione prepara(const SezionePoligonale& sezione, const StatoMateriali& m, int lato, double H);

struct Stato {
    double x = 0;
    bool uniforme = false;     // a uniform strain state: x stands for ±infinity
    double ec = 0;             // compressed edge strain
    double p = 0;              // depth of the constant-stress zone
    double eps_acciaio = 0;    // at the depth c′ of the nearest bar
    double eps_teso = 0;       // at the depth d of the farthest bar
    double C = 0;              // concrete force
    double Mc = 0;             // its moment about the centroid [kg·cm]
    double N = 0;              // concrete and bars, not capped
    double Nmax = 0;           // the centred-compression cap
    double M = 0;              // about the centroid, in the working section [kg·m]
    std::vector<double> eps, sigma;  // per bar
};

// The configuration at depth x.
void valuta(const Sezione& s, double x, LeggeAcciaio legge, Stato& st);

// The wholly compressed configuration of depth x ≥ H given by its tilt k = εc2/(x − p) per cm
// instead, 0 < k ≤ εc2/(H − p): ε(z) = εc2 + k·(p − z), the concrete integrated over depths below
// the compressed edge. valuta measures heights from the neutral axis, which a nearly centred force
// puts kilometres down, where they keep no digits for the lever arms; here the arms stay those of
// the section. Its x is p + εc2/k; k = 0 is the uniform compression of valuta_uniforme.
void valuta_inclinata(const Sezione& s, double k, LeggeAcciaio legge, Stato& st);

// The uniform strain state eps over the whole section (no concrete stress in tension); its x is
// reported as ±10000 cm, as the rectangular check reports its centred compression.
void valuta_uniforme(const Sezione& s, double eps, LeggeAcciaio legge, Stato& st);

// Steel stress of a strain under a law.
double tensione_acciaio(const Sezione& s, double eps, LeggeAcciaio legge);
// Parabola-rectangle stress of a signed strain: a tensile strain gives the mirrored value.
double tensione_calcestruzzo(const Sezione& s, double eps);
// The strain at depth z below the compressed edge.
double deformazione(const Sezione& s, const Stato& st, double z);

// DistanzaBordo, Deformazione and TensioneFerro of the counted bars in a state, into `barre`
// (replaced).
void scrivi_barre(const Sezione& s, const Stato& st, std::vector<BarraSLU>& barre);

}  // namespace dunor::poligonale
