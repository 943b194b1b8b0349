#pragma once
// Area, centroid and static moments of the bare section outline (no bars, no homogenisation),
// from its triangulation: what the reports print and the shape recognition starts from.
#include <string>
#include <vector>

#include "modules/sections/analysis/integrali_poligono.h"
#include "modules/sections/analysis/triangolazione.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

inline constexpr const char* kMsgEquilibrio = kMsgEquilibrioNonIndividuato;

enum class EsitoGeometria { Calcolata, AreaNulla, Errore };

struct ProprietaGeometriche {
    EsitoGeometria esito = EsitoGeometria::Errore;
    std::string messaggio;          // kMsgEquilibrio when no ear could be cut
    int ErroreGeometria = 0;        // 0, or −1 on failure
    double Area = 0;                // [cm²], positive
    double MomentoStaticoXOrig = 0; // Σ A·y about the x axis of the origin [cm³]
    double MomentoStaticoYOrig = 0; // Σ A·x about the y axis of the origin [cm³]
    double XBaricentro = 0, YBaricentro = 0;    // five decimals [cm]
    double PosBaricentroY = 0;      // centroid above the lowest vertex, four decimals [cm]
    double PosBaricentroZ = 0;      // centroid right of the leftmost vertex, four decimals [cm]
    double MomentoStaticoY = 0;     // about the horizontal line through the lowest vertex [cm³]
    double MomentoStaticoZ = 0;     // about the vertical line through the leftmost vertex [cm³]
    Contorno orario;                // the clockwise copy that was triangulated
    std::vector<Triangolo> triangoli;  // indices into `orario`
};

// The outline may come in either order: a counterclockwise one (typed, imported, drawn) is
// triangulated as a clockwise copy, the caller's numbering untouched. On failure only esito,
// messaggio and ErroreGeometria are meaningful: the caller keeps its previous values.
ProprietaGeometriche GeoMasse(const Contorno& c);

}  // namespace dunor::sez
