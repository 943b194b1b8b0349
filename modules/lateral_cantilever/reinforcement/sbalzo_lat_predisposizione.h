#pragma once
// The automatic bar layout of the lateral cantilever after a run.
//
// Table order after a layout, which the editors, the section and the re-check rely on: rows
// 1 … n_top the counterweight joist's top bars ("dir_sup"), the next n_bot its bottom bars
// ("dir_inf"), both on the joist picture (PicArm6); then the cantilever's two "inf_sup" bars and
// its "pie_inf" bar on the cantilever picture (PicArm5). One stirrup block ("centro"). Every row
// is one bar; each lies on a row of its own below the element, its true shape along X.
#include <functional>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"

namespace dunor {

// The capacities of the tables a run sizes.
inline constexpr int kMaxFerriSbalzoLat = 100;
inline constexpr int kMaxStaffeSbalzoLat = 10;

// The input and option values the layout reads besides the run's results [cm].
struct GeometriaArmatureSbalzoLat {
    double LuceSbalzo = 0, BaseTraveBordo = 0, FasciaPiena = 0, InterasseTravetti = 0;
    double AltezzaGradino = 0, AltezzaSbalzo = 0, AltezzaSolaio = 0, Copriferro = 0;
    double Lateriz = 0;       // Lt, the block and the joist's width
    double AncorL = 0;        // La, the bars' end legs
    double AncorDiritto = 0, AncStaf = 0;
    int TipoEstremi = 0, FiMinPrinc = 0, FiMinStaf = 0;
};

// What the window measures of the pictures' text (8.25 points), in the window's units: the
// height of "Pos.0" and the width of a text (none: 0); the width of the joist picture's scroll bar.
struct MisureTesto {
    double AltezzaPos = 0;
    std::function<double(std::string_view)> Larghezza;
    double LarghezzaVScroll = 0;
    double L(std::string_view t) const { return Larghezza ? Larghezza(t) : 0; }
};

// The two pictures as the layout sets them: window-unit places and sizes, scales (drawing units
// per window unit), origins, and how far down the joist picture's rows reach.
struct TelaioArmatureSbalzoLat {
    double Top = 23, Width = 332, Height = 603;
    double ScaleWidthContrappeso = 0, ScaleHeightContrappeso = 0;
    double ScalaFeContrappeso = 1, OrigineXFeContrappeso = 0, OrigineYFeContrappeso = 0;
    double XLimitiContrappeso0 = 0;
    double ScaleWidthSbalzo = 0, ScaleHeightSbalzo = 0;
    double ScalaFeSbalzo = 1, OrigineXFeSbalzo = 0, OrigineYFeSbalzo = 0;
    double PrimaRigaContrappeso = 0;  // R0
    // The lowest ordinate of the joist rows with their legs, and the height the joist picture's
    // vertical scroll has to cover (its scale height, or more when the rows run below it).
    double FondoContrappeso = 0, AltezzaScorrimentoContrappeso = 0;
    double XCursore = 0, YCursore = 0;  // the point the section was cut at
};

// The layout: dimensions and empties both tables, then the records from r. The frame comes back;
// `messaggio` (when given) gets "" or the message of a table that filled up (what was laid stays).
TelaioArmatureSbalzoLat PredisposizioneFerriSbalzoLat(StatoArmature& a, const RisultatiSbalzoLat& r,
                                                      const GeometriaArmatureSbalzoLat& g, const MisureTesto& m,
                                                      std::string* messaggio = nullptr);

}  // namespace dunor
