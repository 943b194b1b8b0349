#pragma once
// The site search: the node of the hazard grid nearest to the site, the three nodes that close
// the grid cell containing the site with it, and the texts of the grid of the four points.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/sismica/archivio_sismico.h"

namespace dunor {

// The ways of locating the site (opzInput): 0 coordinates, 1 municipality, 2 ISTAT code, 3 islands.
inline constexpr int kRicercaIsole = 3;

inline constexpr const char* kCoordinateNonValide = "Coordinate del punto non valide!";

// Great-circle distance in km between a node (lon_p, lat_p) and the site (lon_s, lat_s), in
// degrees, on a sphere of radius 6378.388 km. The cosine of the angle is held within [-1, 1], so
// that a node that coincides with the site is at 0 km.
double DistanzaSito(double lon_p, double lat_p, double lon_s, double lat_s);

// The message of a typed coordinate outside the box of the grid (LongitudineAmmessa …).
inline constexpr const char* kCoordinateFuoriCampo =
    "Coordinate fuori dal campo del reticolo sismico (LON da 6 a 19°, LAT da 35 a 48°)!";

// A coordinate typed into txtLON or txtLAT: the locale's number, else its leading numeric part,
// else 0; NaN for a number too large for a double ("1e999"), which no range admits.
double LeggiCoordinata(std::string_view testo);

// The site the search runs on.
struct SitoSismico {
    double Longitudine = 0;     // decimal degrees
    double Latitudine = 0;
    int Ricerca = 0;            // opzInput index: kRicercaIsole takes the island's values
    int PosizioneIsola = -1;    // cmbIsole list position (-1: none)
    int IsolaComune = 0;        // the chosen municipality's island N (ways 1 and 2), 0 on the grid
};

// The island row (N) whose values the site takes: the chosen island in island mode, the
// municipality's island when it is chosen by name or code; 0 when the grid gives the values.
int IsolaDelSito(const SitoSismico& sito);
// Whether a search can run: an island to take, or both coordinates non-zero.
bool SitoDaCercare(const SitoSismico& sito);

// The nearest node of the table: the last of several at the same distance.
struct NodoVicino {
    std::size_t Indice = 0;     // row of ArchivioSismico::DatiSism()
    int ID = 0;
    double DistanzaKm = 0;
};
std::optional<NodoVicino> NodoPiuVicino(const std::vector<NodoSismico>& nodi, double lon, double lat);

// Whether (lon, lat) lies inside or on the edge of the quadrilateral of the cell with corners
// p1, p2 (same row), p4 (diagonal), p3 (same column), in longitude and latitude.
bool CellaContiene(const NodoSismico& p1, const NodoSismico& p2, const NodoSismico& p3,
                   const NodoSismico& p4, double lon, double lat);

// What a search gives. When Eseguita is false no search ran (a coordinate is 0, or island mode
// without an island) and the caller keeps what it shows. When Valida is false the search failed:
// everything derived from a site is emptied and invalid; PuntoNonValido is 1 and
// MessaggioErrore kCoordinateNonValide when the coordinates lie outside the grid's box or no
// cell of the grid around the nearest node contains the site. A site that takes an island's
// values runs no grid search: Isole is true, the points are empty, Valida says whether the
// island row was found.
struct EsitoRicerca {
    bool Eseguita = false;
    bool Valida = false;
    int PuntoNonValido = 0;
    std::string MessaggioErrore;
    // DatiPunti: the rows of points 1 … 4 (index 0 … 3); point 1 is the nearest node, 2 its
    // row neighbour, 3 its column neighbour, 4 the diagonal one.
    std::array<NodoSismico, 4> DatiPunti{};
    std::array<double, 4> DistanzeKm{};      // from each point to the site
    bool Isole = false;                      // island mode: the values are the island's
    std::optional<ValoriPeriodi> Isola;      // the island row (list position + 1), when found
};

// Ricerca4P: the four points around the site, or the island row (IsolaDelSito).
EsitoRicerca Ricerca4P(const ArchivioSismico& archivio, const SitoSismico& sito);

// The texts of Grid4punti, rows 1 … 4 (points 1 … 4), columns 1 … 4: ID ("0"), LON and LAT
// ("0.000"), distance in metres ("0"); "---" in every cell for an island's values; empty cells
// after a failed search.
using RigheGrid4punti = std::array<std::array<std::string, 4>, 4>;
RigheGrid4punti TestiGrid4punti(const EsitoRicerca& esito);

}  // namespace dunor
