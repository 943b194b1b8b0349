#pragma once
// The records of the columns' reinforcement in the shared bar tables (Armature): one straight
// bar group "dir_sup" a storey and three stirrup blocks "sinistra" (the lower end zone),
// "centro" and "destra" (the upper end zone). LeggiFerroPilastri fills a new last record with the
// module's defaults; the layout then sets its geometry.
#include <string_view>

namespace dunor {

// The working options a record takes.
struct OpzioniFerriPilastri {
    int FiMinPrinc = 12;       // [mm]
    int FiMinStaf = 6;         // [mm]
    double AncorDiritto = 0;   // lap of a group into the storey above [cm]
    double AncorL = 0;         // end-bend length [cm]
    double AncStaf = 0;        // stirrup hook length [cm]
    int TipoEstremi = 1;       // bar-end shape 1 … 4
    bool StafZonaTrave = false;  // the upper end zone runs on through the floor band
    bool MostraPosStaffe = false;  // the main window's "Visualizza posizione staffa" is checked
};

// The font size of the elevation picture, at which the layout measures its label samples.
inline constexpr double kFontElevazionePilastri = 8.25;

// Raises NumFerri (kind "dir_sup") or NumStaffe (a block kind) of Armature by one and fills that
// record with its defaults, selecting a bar record ("Long") or clearing the block selection
// ("Staf", 0). End legs of a bar by TipoEstremi: 1 → codes 180 and 0, horizontal legs AncorL;
// 2 → 225 and 315, both extents AncorL; 3 → 270 and 270, vertical legs AncorL; 4 → 2700 and
// 270180, both extents AncorL; another option leaves them 0. Returns the record; 0, with nothing
// changed, for another kind. Error 9 when the table is full.
int LeggiFerroPilastri(std::string_view tipo, const OpzioniFerriPilastri& o);

}  // namespace dunor
