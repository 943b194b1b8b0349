#include "modules/corner_cantilever/drawings/sbalzo_ang_tabella_ventaglio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/bars/cifre_lati.h"

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// A leg written in the table: a short whole number of centimetres. A longer one stops the sheet
// with what to correct, not on an overflow.
int quota(double v) {
    if (!(std::fabs(v) <= 32767))
        rt::raise(rt::kOverflow, "fan bar leg " + rt::number_text(v) + " cm",
                  "un lato di un ferro a ventaglio misura " + rt::number_text(std::round(v)) +
                      " cm, pi\xC3\xB9 di quanto il disegno esecutivo possa quotare (32767 cm): controllare le misure "
                      "dello sbalzo e l'opzione \"Piega a squadro\" nelle opzioni del modulo.");
    return rt::cint(v);
}

}  // namespace

TabellaVentaglio ImpaginaTabellaVentaglio(const DatiTabellaVentaglio& d) {
    TabellaVentaglio t;
    const std::size_t righe = std::min({d.LunghezzaSuperiore.size(), d.Ancoraggio.size(), d.Ritorno.size(), d.Diametro.size()});
    t.XInizio = d.XSpigoloPianta + d.LarghezzaPianta + 150;
    t.YInizio = d.YSpigoloPianta;
    t.LarghezzaColonna = 20 + 5 * d.AltTesto;
    // The row holds the floor and three text lines; a deeper shape (its deeper leg, the bottom
    // return's dimension under it and the gap above the top leg) makes every row deeper. The
    // return's figure hangs 4 plus its height under the leg (PosizionaTestoQuota) and keeps half a
    // height clear of the row's rule.
    double lmax = 0, profondita = 0;
    for (std::size_t k = 0; k < righe; ++k) {
        lmax = std::max(lmax, d.LunghezzaSuperiore[k]);
        profondita = std::max({profondita, d.Ancoraggio[k], d.AltezzaInternaSbalzo});
    }
    const double forma =
        kScostamentoFormaVentaglio + profondita + std::max(2 * d.AltQuote, kQuotaSottoVentaglio + 1.5 * d.AltQuote);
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
        r.QuotaInterna = quota(d.AltezzaInternaSbalzo);
        r.QuotaSuperiore = quota(d.LunghezzaSuperiore[k]);
        r.QuotaAncoraggio = quota(d.Ancoraggio[k]);
        r.QuotaRitorno = quota(d.Ritorno[k]);
        if (k < d.Lunghezza.size()) {
            // The figures the bar editor writes on the bar, in its order (top, edge, return, the
            // anchorage), rounded once to add up to the bar's one length.
            const std::vector<long> c = CifreLati(
                {d.LunghezzaSuperiore[k], d.AltezzaInternaSbalzo, d.Ritorno[k], d.Ancoraggio[k]}, std::lround(d.Lunghezza[k]));
            r.QuotaSuperiore = static_cast<int>(c[0]), r.QuotaInterna = static_cast<int>(c[1]);
            r.QuotaRitorno = static_cast<int>(c[2]), r.QuotaAncoraggio = static_cast<int>(c[3]);
        }
        // The bar's one length; the figures on its shape add up to it.
        const double totale = k < d.Lunghezza.size()
                                  ? d.Lunghezza[k]
                                  : static_cast<double>(r.QuotaInterna + r.QuotaSuperiore + r.QuotaAncoraggio + r.QuotaRitorno);
        r.Posizione = "Pos." + rt::number_text(d.PrimaPosizione + static_cast<int>(k));
        r.Ferri = std::string(k + 1 == righe ? "1" : "2") + std::string(rt::kDiameterSign) + rt::number_text(d.Diametro[k]);
        r.Lunghezza = "L=" + rt::number_text(totale);
        t.Righe.push_back(r);
    }
    return t;
}

}  // namespace dunor
