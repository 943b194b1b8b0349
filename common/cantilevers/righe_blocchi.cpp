#include "common/cantilevers/righe_blocchi.h"

#include <algorithm>
#include <cmath>

namespace dunor {

namespace {

bool positivo(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

std::vector<RigaBlocchiSbalzo> RigheBlocchiSbalzo(double W, double i, double b0, double estremo, double sfalsamento) {
    std::vector<RigaBlocchiSbalzo> righe;
    if (!positivo(W) || !positivo(i) || !positivo(i - b0) || !std::isfinite(b0) || b0 < 0) return righe;
    double inizio = 0, fine = (i - b0) / 2;
    for (int riga = 0; inizio < W && riga < kMassimoRigheBlocchi; ++riga) {
        RigaBlocchiSbalzo r;
        r.Inizio = inizio;
        r.Fine = std::min(fine, W);
        r.Chiusa = fine < W;
        r.Estremo = riga % 2 == 1 ? estremo - sfalsamento : estremo;
        righe.push_back(r);
        inizio = fine + b0;
        fine = inizio + (i - b0);
    }
    return righe;
}

std::vector<BandaContrappesoSbalzo> BandeContrappesoSbalzo(double W, double i, double A, double u) {
    std::vector<BandaContrappesoSbalzo> bande;
    if (!positivo(u) || !std::isfinite(W) || !std::isfinite(i) || !std::isfinite(A)) return bande;
    for (int j = 0; j < kMassimoRigheBlocchi; ++j) {
        const double inizio = i - A / 2 + j * u;
        if (!(inizio < W)) break;
        bande.push_back({inizio, std::min(i + A / 2 + j * u, W)});
    }
    return bande;
}

}  // namespace dunor
