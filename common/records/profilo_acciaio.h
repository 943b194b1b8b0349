#pragma once
// The steel-profile record: what the profile catalogue fills when the user picks a rolled,
// welded or cold-formed section, and what the section module turns into a polygon (and the steel
// modules read). Dimensions in cm, section constants in the matching powers of cm.
//
// Fields in their fixed order; the unnamed ones of the catalogue keep a neutral name here, their
// content being the catalogue's and the section module's to agree on.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/checked.h"

namespace dunor {

struct ProfiloAcciaio {
    std::string Nome;              // family name, at most 15 characters: "IPE", "HEA", "1H53" …
    float Altezza = 0;             // overall depth h (IPE 80: 8)
    float Base = 0;                // flange width b (IPE 80: 4.6)
    float BaseAlaSup = 0;          // "HSD": width of the upper flange
    float BaseAlaInf = 0;          // "HSD": width of the lower flange
    float SpessoreAla = 0;         // flange thickness tf (IPE 80: 0.52)
    float SpessoreAlaSup = 0;      // "HSD": upper flange thickness
    float SpessoreAlaInf = 0;      // "HSD": lower flange thickness
    float SpessoreAlaBordo = 0;    // "IPN": flange thickness at its edge
    float SpessoreAnima = 0;       // web thickness tw (IPE 80: 0.38)
    float DimensioneAgg1 = 0;      // further family dimensions
    float DimensioneAgg2 = 0;
    float RaggioRaccordo = 0;      // root radius r (IPE 80: 0.5); "HSD": the weld size
    float RaggioEstremita = 0;     // toe radius r1 of angles, channels, tees (0 for I and H)
    float RaggioEstremita2 = 0;    // second edge radius r2 of tees (0 for I)
    float PendenzaAla = 0;         // slope of tapered flanges: 0.08 "UPN", 0.14 "IPN"
    double ModuloPlasticoY = 0;    // about the strong axis [cm³]
    double ModuloPlasticoZ = 0;    // about the weak axis [cm³]
    // (16 bytes not used)
    double CostanteIngobbamento = 0;  // warping constant [cm⁶]
    double CostanteTorsione = 0;      // torsion constant [cm⁴]
    double CostanteAgg1 = 0;          // further family constant
    double BaricentroY = 0;   // centroid from the outer face of the flange or horizontal leg
    double BaricentroX = 0;   // centroid from the back of the web or vertical leg
    double AreaProfilo = 0;   // [cm²]
    double CostanteAgg2 = 0;  // further family constant
    std::int16_t CodiceFamiglia = 0;  // family code (10 for "IPE"): the section module dispatches on it
    double PesoLamiera = 0;           // weight-related value of the corrugated sheets
    float Nervatura[12] = {};         // rib geometry of the corrugated sheets
    rt::Array<std::string> NomiPiatti;     // 1 … n: "flangia_sup", "anima", "flangia_inf" …
    rt::Array<std::string> ElencoFamiglia;  // the second list of the rail and sheet families
};

// The section module's names for members of this record (one table, so that both read alike):
//   RaggioRaccordoAla   = RaggioEstremita    toe radius; inner radius of round standard shapes
//   RaggioRaccordoAnima = RaggioEstremita2   stem-tip radius; bend radius of profiled sheets
//   LarghezzaAlaSup/Inf = BaseAlaSup/Inf     flange widths of "HSD" and of the welded I
//   PosBaricentroY      = BaricentroY        centroid above the lower edge
//   PosBaricentroZ      = BaricentroX        centroid right of the left edge
//   NumeroLati          = CodiceFamiglia     chords per quarter circle; sides of a polygon
//   SpessoreAnimaSin    = DimensioneAgg1     left wall of the asymmetric box
//   SpessoreAnimaDes    = DimensioneAgg2     right wall of the asymmetric box
// and the names of the section checks (torsional constants, section properties):
//   RaggioBordo         = RaggioEstremita    toe radius; inner radius of a tube or ring, inner apothem
//   RaggioBordo2        = RaggioEstremita2   web-toe radius of rounded tees
//   BaseSup/BaseInf     = BaseAlaSup/Inf     upper and lower flange widths
//   SpessoreAlaEstremo  = SpessoreAlaBordo   flange thickness at the toe of a tapered flange
//   DistBaricentroY     = BaricentroY        centroid from the lowest vertex
//   DistBaricentroX     = BaricentroX        centroid from the leftmost vertex; ring eccentricity
//   NumLati             = CodiceFamiglia     chords per quarter circle; sides of a polygon
inline float& RaggioRaccordoAla(ProfiloAcciaio& p) { return p.RaggioEstremita; }
inline float RaggioRaccordoAla(const ProfiloAcciaio& p) { return p.RaggioEstremita; }
inline float& RaggioRaccordoAnima(ProfiloAcciaio& p) { return p.RaggioEstremita2; }
inline float RaggioRaccordoAnima(const ProfiloAcciaio& p) { return p.RaggioEstremita2; }
inline float& LarghezzaAlaSup(ProfiloAcciaio& p) { return p.BaseAlaSup; }
inline float LarghezzaAlaSup(const ProfiloAcciaio& p) { return p.BaseAlaSup; }
inline float& LarghezzaAlaInf(ProfiloAcciaio& p) { return p.BaseAlaInf; }
inline float LarghezzaAlaInf(const ProfiloAcciaio& p) { return p.BaseAlaInf; }
inline double& PosBaricentroY(ProfiloAcciaio& p) { return p.BaricentroY; }
inline double PosBaricentroY(const ProfiloAcciaio& p) { return p.BaricentroY; }
inline double& PosBaricentroZ(ProfiloAcciaio& p) { return p.BaricentroX; }
inline double PosBaricentroZ(const ProfiloAcciaio& p) { return p.BaricentroX; }
inline std::int16_t& NumeroLati(ProfiloAcciaio& p) { return p.CodiceFamiglia; }
inline std::int16_t NumeroLati(const ProfiloAcciaio& p) { return p.CodiceFamiglia; }
inline float& RaggioBordo(ProfiloAcciaio& p) { return p.RaggioEstremita; }
inline float RaggioBordo(const ProfiloAcciaio& p) { return p.RaggioEstremita; }
inline float& RaggioBordo2(ProfiloAcciaio& p) { return p.RaggioEstremita2; }
inline float RaggioBordo2(const ProfiloAcciaio& p) { return p.RaggioEstremita2; }
inline float& BaseSup(ProfiloAcciaio& p) { return p.BaseAlaSup; }
inline float BaseSup(const ProfiloAcciaio& p) { return p.BaseAlaSup; }
inline float& BaseInf(ProfiloAcciaio& p) { return p.BaseAlaInf; }
inline float BaseInf(const ProfiloAcciaio& p) { return p.BaseAlaInf; }
inline float& SpessoreAlaEstremo(ProfiloAcciaio& p) { return p.SpessoreAlaBordo; }
inline float SpessoreAlaEstremo(const ProfiloAcciaio& p) { return p.SpessoreAlaBordo; }
inline double& DistBaricentroY(ProfiloAcciaio& p) { return p.BaricentroY; }
inline double DistBaricentroY(const ProfiloAcciaio& p) { return p.BaricentroY; }
inline double& DistBaricentroX(ProfiloAcciaio& p) { return p.BaricentroX; }
inline double DistBaricentroX(const ProfiloAcciaio& p) { return p.BaricentroX; }
inline std::int16_t& NumLati(ProfiloAcciaio& p) { return p.CodiceFamiglia; }
inline std::int16_t NumLati(const ProfiloAcciaio& p) { return p.CodiceFamiglia; }
inline float& SpessoreAnimaSin(ProfiloAcciaio& p) { return p.DimensioneAgg1; }
inline float SpessoreAnimaSin(const ProfiloAcciaio& p) { return p.DimensioneAgg1; }
inline float& SpessoreAnimaDes(ProfiloAcciaio& p) { return p.DimensioneAgg2; }
inline float SpessoreAnimaDes(const ProfiloAcciaio& p) { return p.DimensioneAgg2; }

// The profiled sheets' members: the weight per metre of every profile in the slot PesoLamiera,
// and the twelve rib slots as the section window names them (cm): the end-flange ("Sup") and
// middle-flange ("Inf") stiffener's opening width, flat-bottom width and depth, then the two web
// stiffeners' position along the web, inclined side and depth.
inline double& PesoMetro(ProfiloAcciaio& p) { return p.PesoLamiera; }
inline double PesoMetro(const ProfiloAcciaio& p) { return p.PesoLamiera; }
#define DUNOR_NERVATURA(nome, i)                                     \
    inline float& nome(ProfiloAcciaio& p) { return p.Nervatura[i]; } \
    inline float nome(const ProfiloAcciaio& p) { return p.Nervatura[i]; }
DUNOR_NERVATURA(LarghezzaIrrigSup, 0)
DUNOR_NERVATURA(LarghezzaFondoIrrigSup, 1)
DUNOR_NERVATURA(ProfonditaIrrigSup, 2)
DUNOR_NERVATURA(LarghezzaIrrigInf, 3)
DUNOR_NERVATURA(LarghezzaFondoIrrigInf, 4)
DUNOR_NERVATURA(ProfonditaIrrigInf, 5)
DUNOR_NERVATURA(PosIrrigAnima1, 6)
DUNOR_NERVATURA(LunghezzaIrrigAnima1, 7)
DUNOR_NERVATURA(ProfonditaIrrigAnima1, 8)
DUNOR_NERVATURA(PosIrrigAnima2, 9)
DUNOR_NERVATURA(LunghezzaIrrigAnima2, 10)
DUNOR_NERVATURA(ProfonditaIrrigAnima2, 11)
#undef DUNOR_NERVATURA

// Nome as the section module tests it: without the blanks of its fixed width.
std::string NomeProfilo(const ProfiloAcciaio& p);

// Nome is a text of 15 characters: a longer name is cut, as the fixed-length field does.
void ImpostaNomeProfilo(ProfiloAcciaio& p, std::string_view nome);

}  // namespace dunor
