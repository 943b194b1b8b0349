#pragma once
// The stair's materials and method as data: the steel and concrete lists, the rows of the
// "Dati Elastici" tab by method, the unit labels by unit system, and the automatic allowable
// stresses from Rck.
#include <array>
#include <string>
#include <vector>

namespace dunor {

struct AcciaioScalaG {
    const char* testo;     // the list's item
    const char* tipo;      // TipoAcciaio
    const char* sigma_fe;  // box 5's text
    double Fyk;
};
inline constexpr std::array<AcciaioScalaG, 5> kAcciaiScalaG = {{
    {"B450C", "B450C", "2600", 4500},
    {"Fe B44k", "FeB44k", "2600", 4300},
    {"Fe B38k", "FeB38k", "2200", 3750},
    {"Fe B32k", "FeB32k", "1600", 3150},
    {"Fe B22k", "FeB22k", "1200", 2150},
}};

struct ClasseScalaG {
    const char* testo;  // the list's item (ClasseCls)
    double Rck;
};
inline constexpr std::array<ClasseScalaG, 16> kClassiScalaG = {{
    {"C8/10", 100},  {"C12/15", 150}, {"C16/20", 200}, {"C20/25", 250}, {"C25/30", 300},  {"C28/35", 350},
    {"C32/40", 400}, {"C35/45", 450}, {"C40/50", 500}, {"C45/55", 550}, {"C50/60", 600},  {"C55/67", 670},
    {"C60/75", 750}, {"C70/85", 850}, {"C80/95", 950}, {"C90/105", 1050},
}};

// The list entry of Fyk and of Rck; -1 when none matches.
int VoceAcciaioScalaG(double Fyk);
int VoceClasseScalaG(double Rck);
// The concrete classes from this entry on call for the notice LB_avvisoCLS.
inline constexpr int kPrimaClasseConAvvisoScalaG = 10;
// The number of bar diameters of a steel entry (-1, 0 and 1: 11; the others 13).
int NumDiametriScalaG(int voce);

// The rows of the "Dati Elastici" tab by method (S.L. when limit states): the boxes of the
// concrete frame under its list, then those of the steel frame; row r at Top 300 + 490 r.
struct DisposizioneMaterialiScalaG {
    std::vector<int> calcestruzzo, acciaio, nascoste;
    double altezza_cls, top_acciaio, altezza_acciaio;
};
DisposizioneMaterialiScalaG DisposizioneMaterialiScalaG_(bool sl);

// The unit labels (LB_UniMis indices) and their caption for the unit system ("SI" or another).
struct EtichetteUnitaScalaG {
    std::vector<int> indici;
    const char* testo;
};
std::vector<EtichetteUnitaScalaG> EtichetteUnitaScalaG_(bool si);

// The automatic allowable stresses of boxes 1 to 4 from Rck, each cut to two decimals; a value
// that is not above 0 is not written (none).
std::array<double, 4> TensioniAutomaticheScalaG(double Rck);

}  // namespace dunor
