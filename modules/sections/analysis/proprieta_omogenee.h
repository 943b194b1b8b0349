#pragma once
// The homogenised reacting section: from the outline and the bars (each n times its area) the
// area, static moments, centroid, second moments about the origin and the centroidal axes, the
// product of inertia, the principal moments, directions and radii. In an allowable-stress run of
// a cracked section the non-reacting part found earlier in the same run is taken out first.
#include <string>
#include <vector>

#include "common/records/strato_ferri.h"
#include "modules/sections/analysis/integrali_poligono.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

// One bar: position [cm], diameter [mm].
struct FerroSezione {
    double x = 0, y = 0;
    int diametro = 0;
};

// The bars of the lower and then of the upper layer, 1 … NumFerri1 + NumFerri2 of each.
std::vector<FerroSezione> FerriDiStrati(const StratoFerri& FerriInf, const StratoFerri& FerriSup);

// A run of the allowable-stress check: the parts it computes carry its number, and a part is
// taken out only by the run that computed it.
unsigned NuovaCorsa();

// The non-reacting (tensioned) part of the concrete, or the part beyond a chord: area and
// moments about its own centroidal axes.
struct ProprietaParte {
    bool valida = false;
    std::string messaggio;  // kMsgEquilibrioNonIndividuato when its triangulation stalled
    unsigned corsa = 0;     // the run that computed it
    int NumVertParte = 0;
    double Area = 0;                    // [cm²], positive
    double MomentoStaticoX = 0;         // Σ A·y about the x axis [cm³]
    double MomentoStaticoBaric = 0;     // Σ A·(y − YBaricentroSez) [cm³]
    double XBaricentro = 0, YBaricentro = 0;
    double InerziaX = 0, InerziaY = 0;  // about its centroid [cm⁴]
    double MomentoCentrifugo = 0;       // ∫(x − xc)(y − yc) dA about its centroid [cm⁴]
};

struct DatiGeoMasseCA {
    Contorno contorno;                  // either winding: a clockwise copy is measured
    std::vector<FerroSezione> ferri;
    double CoeffOmog = 15;              // n
    bool EscludiFerri = false;
    bool Parziale = false;              // "Sezione parzializzata"
    unsigned corsa = 0;                 // this run
    const ProprietaParte* parte = nullptr;  // taken out when valid, of this run and Parziale
};

struct ProprietaOmogenee {
    bool valida = false;
    std::string messaggio;              // why not valid (Italian, for the message box)
    double AreaSezione = 0;             // of the outline as drawn [cm²]
    double Area = 0;                    // of the homogenised reacting section [cm²]
    double MomentoStaticoXOrig = 0, MomentoStaticoYOrig = 0;  // of the outline [cm³]
    double XBaricentroSez = 0, YBaricentroSez = 0;            // of the outline alone [cm]
    double XBaricentro = 0, YBaricentro = 0;                  // homogenised reacting [cm]
    double InerziaX = 0, InerziaY = 0;          // about the centroidal axes [cm⁴]
    double InerziaXOrig = 0, InerziaYOrig = 0;  // about the axes of the origin [cm⁴]
    double MomentoCentrifugo = 0;       // ∫x·y dA about the axes of the origin [cm⁴]
    double MomentoCentrifugoBaric = 0;  // about the centroidal axes [cm⁴]
    double InerziaXi = 0, InerziaEta = 0;  // principal; ξ the one nearer to x [cm⁴]
    double RaggioXi = 0, RaggioEta = 0;    // [cm]
    double AngoloAssePrinc = 0;         // ξ from x, counter-clockwise, [−π/4, π/4] [rad]
    double AngoloAsseEta = 0;           // + π/2
    bool ParteTolta = false;            // the non-reacting part was taken out
    Contorno orario;                    // the clockwise copy measured
    std::vector<Triangolo> triangoli;
};

inline constexpr const char* kMsgVerticiInsufficienti =
    "Il contorno della sezione deve avere almeno tre vertici.";

// Not valid, with its message, when the outline has fewer than three vertices, its triangulation
// stalls or does not tile it (self-crossing), its area is zero, or any result is not a finite
// number (a zero principal moment, a zero total area): no property of such a section is given.
ProprietaOmogenee GeoMasseCA(const DatiGeoMasseCA& d);

}  // namespace dunor::sez
