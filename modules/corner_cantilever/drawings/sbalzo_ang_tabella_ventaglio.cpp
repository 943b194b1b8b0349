#include "modules/corner_cantilever/drawings/sbalzo_ang_tabella_ventaglio.h"

#include <algorithm>

namespace dunor {

TabellaVentaglio ImpaginaTabellaVentaglio(const DatiTabellaVentaglio& d) {
    TabellaVentaglio t;
    const std::size_t righe = std::min(d.LunghezzaSuperiore.size(), d.Ancoraggio.size());
    t.XInizio = d.XSpigoloPianta + d.LarghezzaPianta + 150;
    t.YInizio = d.YSpigoloPianta;
    t.LarghezzaColonna = 20 + 5 * d.AltTesto;
    // The row holds the floor and three text lines; a deeper shape (its deeper leg, the bottom
    // return's dimension under it and the gap above the top leg) makes every row deeper.
    double lmax = 0, profondita = 0;
    for (std::size_t k = 0; k < righe; ++k) {
        lmax = std::max(lmax, d.LunghezzaSuperiore[k]);
        profondita = std::max({profondita, d.Ancoraggio[k], d.AltezzaInternaSbalzo});
    }
    const double forma = kScostamentoFormaVentaglio + profondita + 2 * d.AltQuote;
    t.AltezzaRiga = std::max(d.AltezzaSolaio + 3 * d.AltTesto, forma);
    t.LarghezzaForma = lmax + t.AltezzaRiga;
    for (int c = 0; c <= 3; ++c) t.XColonne.push_back(t.XInizio + c * t.LarghezzaColonna);
    t.XColonne.push_back(t.XColonne.back() + t.LarghezzaForma);
    t.XFine = t.XColonne.back();
    for (std::size_t k = 0; k <= righe; ++k) t.YRighe.push_back(t.YInizio - static_cast<double>(k) * t.AltezzaRiga);
    t.YFine = t.YRighe.back();
    for (std::size_t k = 0; k < righe; ++k) {
        RigaTabellaVentaglio r;
        r.YAlto = t.YRighe[k];
        r.YBasso = t.YRighe[k + 1];
        r.XForma = t.XColonne[3] + 30;
        r.YForma = r.YAlto - kScostamentoFormaVentaglio;
        r.YTesti = r.YAlto - t.AltezzaRiga / 2 - d.AltTesto / 2;
        t.Righe.push_back(r);
    }
    return t;
}

}  // namespace dunor
