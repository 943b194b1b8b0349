#include "modules/retaining_wall/analysis/cedimento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

DatiCedimento DatiCedimentoMuro(const DatiMuro& d, double Nk) {
    DatiCedimento c;
    c.NormaleBaseSLE = Nk;
    c.LarghezzaFondazione = d.LarghezzaFondazione;
    c.ProfonditaPosa = d.ProfonditaPosa;
    c.AltezzaMuro = d.AltezzaMuro;
    c.AltezzaFondValle = d.AltezzaFondValle;
    const int n = std::min<int>(d.NumStrati, static_cast<int>(d.Strati.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const StratoTerreno& s = d.Strati[static_cast<std::size_t>(i)];
        c.Strati.push_back({s.AltezzaStrato, s.PesoSpecifico, s.ModuloEdometrico});
    }
    return c;
}

double IncrementoTensioneStriscia(double q, double B, double z) {
    const double alfa = 2 * std::atan(B / (2 * z));
    return q / std::numbers::pi * (alfa + std::sin(alfa));
}

RisultatiCedimento Cedimento(const DatiCedimento& d) {
    RisultatiCedimento r;
    r.StratiCedimento.resize(1);
    const int n = static_cast<int>(d.Strati.size());
    const double B = d.LarghezzaFondazione;
    if (n == 0 || !(B > 0)) return r;

    auto spessore = [&](int i) {
        return i == n - 1 ? kSpessoreUltimoStratoCedimento : d.Strati[i].AltezzaStrato;
    };
    const double quota = d.AltezzaMuro + d.AltezzaFondValle;  // base below the wall top
    // The founding layer: the first whose bottom lies below the base.
    int s = 0;
    double fondo = spessore(0);
    while (s < n - 1 && !(fondo > quota)) {
        ++s;
        fondo += spessore(s);
    }
    if (!(fondo > quota)) return r;

    const double sigma0 = d.Strati[s].PesoSpecifico * 1e-6 * d.ProfonditaPosa;
    const double q = d.NormaleBaseSLE / (B * 100) - sigma0;
    r.StratiCedimento[0].TensioneGeostatica = sigma0;

    constexpr double eps = 1e-9;
    double zprec = 0;
    for (;;) {
        const StratoCedimentoDati& strato = d.Strati[s];
        if (!(strato.ModuloEdometrico > 0)) return r;
        const double fine = fondo - quota;  // bottom of layer s below the base
        const double dz = std::min(kSpessoreSottostrato, fine - zprec);
        const double z = zprec + dz;
        StratoCedimento row;
        row.Spessore = dz;
        row.Profondita = z - dz / 2;
        row.TensioneGeostatica = strato.PesoSpecifico * 1e-6 * row.Profondita;
        row.IncrementoTensione = IncrementoTensioneStriscia(q, B, row.Profondita);
        row.Modulo = strato.ModuloEdometrico;
        row.Cedimento = row.IncrementoTensione * dz / row.Modulo;
        r.CedimentoTotale += row.Cedimento;
        r.StratiCedimento.push_back(row);
        ++r.NumSottostrati;
        if (row.IncrementoTensione <= 0.2 * row.TensioneGeostatica) break;
        if (z >= fine - eps) {
            if (s == n - 1) break;  // the bottom of the working last layer
            ++s;
            fondo += spessore(s);
        }
        zprec = z;
    }
    r.Calcolato = true;
    return r;
}

}  // namespace dunor
