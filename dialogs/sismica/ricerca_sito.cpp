#include "dialogs/sismica/ricerca_sito.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/format.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

const double kPi = 4.0 * std::atan(1.0);
constexpr double kRaggioTerra = 6378.388;  // km

// The cell's corners as steps from point 1: (row step, column step).
struct Passi {
    int dr, dc;
};
// The four cells around point 1 in the order of the neighbour table: east-north, east-south,
// west-north, west-south (a difference of zero counts as east or north).
constexpr std::array<Passi, 4> kCelle = {{{-1, +1}, {+1, +1}, {-1, -1}, {+1, -1}}};

}  // namespace

double DistanzaSito(double lon_p, double lat_p, double lon_s, double lat_s) {
    double dl = std::abs((lon_p - lon_s) * kPi / 180.0);
    if (dl > kPi) dl = 2.0 * kPi - dl;
    const double fp = lat_p * kPi / 180.0, fs = lat_s * kPi / 180.0;
    double c = std::cos(dl) * std::cos(fp) * std::cos(fs) + std::sin(fp) * std::sin(fs);
    // A node on the site can give a cosine a hair above 1: it is 0 km away, not NaN.
    c = std::clamp(c, -1.0, 1.0);
    return kRaggioTerra * std::atan(std::sqrt(1.0 / (c * c) - 1.0));
}

double LeggiCoordinata(std::string_view testo) {
    try {
        return rt::typed_number(testo);
    } catch (const rt::Error&) {
        return std::numeric_limits<double>::quiet_NaN();  // too large for a double
    }
}

int IsolaDelSito(const SitoSismico& sito) {
    if (sito.Ricerca == kRicercaIsole) return sito.PosizioneIsola >= 0 ? sito.PosizioneIsola + 1 : 0;
    if (sito.Ricerca == 1 || sito.Ricerca == 2) return std::max(sito.IsolaComune, 0);
    return 0;
}

bool SitoDaCercare(const SitoSismico& sito) {
    if (sito.Ricerca == kRicercaIsole) return IsolaDelSito(sito) > 0;
    return IsolaDelSito(sito) > 0 || (sito.Longitudine != 0 && sito.Latitudine != 0);
}

std::optional<NodoVicino> NodoPiuVicino(const std::vector<NodoSismico>& nodi, double lon, double lat) {
    std::optional<NodoVicino> vicino;
    double minimo = 10000.0;
    for (std::size_t k = 0; k < nodi.size(); ++k) {
        const double d = DistanzaSito(nodi[k].LON, nodi[k].LAT, lon, lat);
        if (d <= minimo) {
            minimo = d;
            vicino = NodoVicino{k, nodi[k].ID, d};
        }
    }
    return vicino;
}

bool CellaContiene(const NodoSismico& p1, const NodoSismico& p2, const NodoSismico& p3,
                   const NodoSismico& p4, double lon, double lat) {
    // The outline p1 → p2 → p4 → p3: on an edge counts as inside; otherwise the crossings of a
    // ray towards the east.
    const std::array<const NodoSismico*, 4> v = {&p1, &p2, &p4, &p3};
    bool dentro = false;
    for (int k = 0; k < 4; ++k) {
        const NodoSismico& a = *v[k];
        const NodoSismico& b = *v[(k + 1) % 4];
        const double cross = (b.LON - a.LON) * (lat - a.LAT) - (b.LAT - a.LAT) * (lon - a.LON);
        const double lunghezza = std::hypot(b.LON - a.LON, b.LAT - a.LAT);
        if (std::abs(cross) <= 1e-12 * std::max(lunghezza, 1e-12) &&
            lon >= std::min(a.LON, b.LON) - 1e-12 && lon <= std::max(a.LON, b.LON) + 1e-12 &&
            lat >= std::min(a.LAT, b.LAT) - 1e-12 && lat <= std::max(a.LAT, b.LAT) + 1e-12)
            return true;
        if ((a.LAT > lat) != (b.LAT > lat)) {
            const double x = a.LON + (lat - a.LAT) * (b.LON - a.LON) / (b.LAT - a.LAT);
            if (lon < x) dentro = !dentro;
        }
    }
    return dentro;
}

EsitoRicerca Ricerca4P(const ArchivioSismico& archivio, const SitoSismico& sito) {
    EsitoRicerca e;
    if (!SitoDaCercare(sito)) return e;
    e.Eseguita = true;
    // The islands outside the grid have one set of values each, wherever the site lies on them:
    // the coordinates (of the boxes, or of a seat far from every node) play no part.
    if (const int isola = IsolaDelSito(sito); isola > 0) {
        e.Isole = true;
        e.Isola = archivio.Isola(isola);
        e.Valida = e.Isola.has_value();
        return e;
    }
    const double lon = sito.Longitudine, lat = sito.Latitudine;
    const auto non_valide = [&e] {
        e.PuntoNonValido = 1;
        e.MessaggioErrore = kCoordinateNonValide;
        e.DatiPunti = {};
        return e;
    };
    if (!LongitudineAmmessa(lon) || !LatitudineAmmessa(lat)) {
        non_valide();
        e.MessaggioErrore = kCoordinateFuoriCampo;
        return e;
    }

    const auto vicino = NodoPiuVicino(archivio.DatiSism(), lon, lat);
    const auto p1 = vicino ? archivio.NodoPerID(vicino->ID) : std::nullopt;
    if (!p1) return non_valide();

    // The cell the signs of the differences point to comes first; the grid's rows and columns
    // are tilted, so when its outline leaves the site out, the first other cell around point 1
    // that holds the site is the one.
    const int dc = lon - p1->LON >= 0 ? +1 : -1;
    const int dr = lat - p1->LAT >= 0 ? -1 : +1;
    std::array<Passi, 4> ordine{};
    ordine[0] = {dr, dc};
    std::size_t n = 1;
    for (const Passi& p : kCelle)
        if (p.dr != dr || p.dc != dc) ordine[n++] = p;

    bool trovata = false;
    for (const Passi& p : ordine) {
        const auto p2 = archivio.NodoPerRC(p1->R, p1->C + p.dc);
        const auto p3 = archivio.NodoPerRC(p1->R + p.dr, p1->C);
        const auto p4 = archivio.NodoPerRC(p1->R + p.dr, p1->C + p.dc);
        if (p2 && p3 && p4 && CellaContiene(*p1, *p2, *p3, *p4, lon, lat)) {
            e.DatiPunti = {*p1, *p2, *p3, *p4};
            trovata = true;
            break;
        }
    }
    if (!trovata) return non_valide();
    for (int k = 0; k < 4; ++k) e.DistanzeKm[k] = DistanzaSito(e.DatiPunti[k].LON, e.DatiPunti[k].LAT, lon, lat);
    e.Valida = true;
    return e;
}

RigheGrid4punti TestiGrid4punti(const EsitoRicerca& e) {
    RigheGrid4punti t{};
    if (!e.Eseguita || !e.Valida) return t;
    for (int k = 0; k < 4; ++k) {
        if (e.Isole) {
            t[k].fill("---");
            continue;
        }
        const NodoSismico& p = e.DatiPunti[k];
        t[k] = {rt::format_number(p.ID, "0"), rt::format_number(p.LON, "0.000"),
                rt::format_number(p.LAT, "0.000"), rt::format_number(1000.0 * e.DistanzeKm[k], "0")};
    }
    return t;
}

}  // namespace dunor
