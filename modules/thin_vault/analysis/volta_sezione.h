#pragma once
// The thin vault's member sections: a rectangle b × h with a lower bar layer at d = h − cv and an
// upper one at cv, by allowable stresses. The design of the two layers for a moment and an axial
// force, the stresses of a section with given layers, and the three rules that turn required
// areas into bars (layers, stirrups, side bars).
// Units: b, h, cv in cm; M in kg·cm (positive compresses the upper face); N in kg, compression
// positive; areas in cm²; stresses in kg/cm²; diameters in mm; spacings in cm.
#include <string>

namespace dunor {

struct SezioneVolta {
    double b = 0, h = 0, cv = 0;
    double M = 0, N = 0;
    double As = 0;   // lower layer, at depth h − cv
    double As1 = 0;  // upper layer, at depth cv
    double n = 0;    // homogenisation coefficient
};

// ProgettoSezione: the required areas and the state ("TESA", "PARZ", "COMP") with the neutral
// axis x [cm]. A moment that stretches the upper face designs the mirrored section: As is then
// still the lower layer.
struct ProgettoVolta {
    double As = 0, As1 = 0;
    std::string Stato;
    double x = 0;
};
ProgettoVolta ProgettoSezione(const SezioneVolta& s, double sigma_c, double sigma_s);

// The residual of the design's neutral axis: b σs x² (3d − x)/6 − n Ms (d − x).
double EquilibrioProgetto(double b, double d, double n, double sigma_s, double x, double Ms);

// TensioniSezione: σc (the compressed face) and σs, the state ("PARZ" cracked, σs of the
// tensioned layer; "COMP" wholly compressed, the larger of both layers' stresses; "TESA" the bars
// alone in tension, the more stretched layer's; "IMPO" a load the section cannot carry, stresses
// 0) and the neutral axis x from the compressed face, by the program's allowable-stress solution
// of a rectangle with two layers. With `fisse` false a cracked section's steel is shifted between
// the layers in steps of 0.01 cm² (total unchanged) while σc falls; As, As1 are the layers used.
struct TensioniVolta {
    double SigmaC = 0, SigmaS = 0;
    std::string Stato;
    double x = 0;
    double As = 0, As1 = 0;
};
TensioniVolta TensioniSezione(const SezioneVolta& s, bool fisse);

// A gap between bars: 2 cm up to 20 mm, the diameter above [cm].
double InterferroVolta(double fi_mm);

// The layer rule: the first diameter from `fi_min` upward by 2 mm, up to `fi_max`, whose count
// fits the width b. Riuscito false when none fits. At least two bars a layer, the stirrup's
// corners: a required area of 0, or one bar's worth, gives 2 bars of `fi_min`.
struct StratoVolta {
    bool Riuscito = false;
    int Numero = 0;
    int Diametro = 0;
    double Area = 0;  // provided
    std::string Testo;
};
StratoVolta RegolaStrato(double area, double b, double cv, int fi_min, int fi_max);

// The stirrup rule of the ridge and the gable: diameters from `fi_min` up to 14 mm; spacing
// round(100·legs·A(ø)/Ast) (halves to even) capped by 0.8 (hm − cv), 30, 100·legs·A(ø)/(0.1·Lz)
// when Lz > 0, and 1.2·Φ; accepted when at least `passo_min`. When no diameter reaches it the
// 14 mm stirrup keeps its capped spacing and PassoLimitato says so.
struct StaffeVolta {
    int Diametro = 0;
    double Passo = 0;
    bool PassoLimitato = false;
    std::string Testo;  // "ø8/20 cm"
};
StaffeVolta RegolaStaffe(double hm, double cv, int bracci, double Ast, int fi_long, double Lz, int fi_min,
                         double passo_min);
inline constexpr int kFiMaxStaffeVolta = 14;

// The side-bar rule: diameters from `fi_min` up to `fi_max`; 2 bars, then 4 when hr > 50, 6 when
// hr > 70; the first count whose area exceeds A. Riuscito false when none does.
StratoVolta RegolaParete(double area, double hr, int fi_min, int fi_max);

// "3ø14"; "ø8/20 cm".
std::string TestoFerriVolta(int numero, int diametro);
std::string TestoStaffeVolta(int diametro, double passo);

}  // namespace dunor
