#pragma once
// The bar records of the lateral cantilever. LeggiFerroSbalzoLat fills the last row of the bar
// table (a bar kind) or of the block table (a block kind) with the defaults of its kind and
// selects it. The kinds: the counterweight joist's straight top bars "dir_sup" and bottom bars
// "dir_inf", the cantilever's two bars stepping up into the floor "inf_sup" and its longest bar
// "pie_inf", bent down at the free end; the joist's stirrup block "centro" ("unico", "sinistra",
// "destra" get the same record). Coordinates in cm, Y upward, on the joist picture's frame.
#include <optional>
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// What the builder reads besides the tables: the joist picture's frame, the pointer, the joist
// and the options.
struct ContestoFerroSbalzoLat {
    double X0 = 0, Y0 = 0;       // OrigineXFeContrappeso, OrigineYFeContrappeso
    double XCursore = 0, YCursore = 0;
    double LungContrappeso = 0;  // Lk
    double DistFerriContrappeso = 0;  // dk, between the joist's bar layers
    double PassoStaffe = 0;
    double Copriferro = 0;
    int FiMinPrinc = 0, FiMinStaf = 0;
    double AncorDiritto = 0, AncStaf = 0;
    int TipoEstremi = 0;
    double AltezzaPos = 0;       // height of "Pos.0" on the joist picture, in its units
};

// One bar kind of the module: its description, vertex count and whether it anchors straight.
struct TipoFerroSbalzoLat {
    std::string_view tipo, descrizione;
    int vertici;
    bool ancorato;
};
inline constexpr TipoFerroSbalzoLat kTipiFerroSbalzoLat[] = {
    {"dir_sup", "Diritto superiore", 2, false},
    {"dir_inf", "Diritto inferiore", 2, false},
    {"inf_sup", "Piegato", 4, true},
    {"pie_inf", "Piegato inferiore", 6, true},
};

// The end codes of a "pie_inf" bar by the end-shape option 1 … 4; none for another option.
struct EstremiPieInf {
    int sinistro, destro;
};
std::optional<EstremiPieInf> EstremiPieInfSbalzoLat(int tipo_estremi);

// Fills row a.NumFerri (a bar kind; the total length is returned) or a.NumStaffe (a block kind,
// from X0 + inizio to X0 + fine, by default the whole joist; 0 is returned) and selects it. A bar
// selects itself; a block leaves StaffaSel at the number its row held before. A word that is no
// kind gets the bar defaults only (number, fonts, flags, the selection).
double LeggiFerroSbalzoLat(StatoArmature& a, std::string_view tipo, std::optional<double> inizio,
                           std::optional<double> fine, const ContestoFerroSbalzoLat& c);

}  // namespace dunor
