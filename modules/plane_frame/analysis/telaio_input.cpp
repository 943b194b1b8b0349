#include "modules/plane_frame/analysis/telaio_input.h"

#include <cmath>

#include "common/util/numeri_input.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

void ScegliAcciaioTelaio(DatiTelaio& d, int indice) {
    if (indice < 0 || indice >= static_cast<int>(kAcciaiTelaio.size())) return;
    const AcciaioTelaio& a = kAcciaiTelaio[static_cast<std::size_t>(indice)];
    d.TipoAcciaio = a.tipo;
    d.SigmaFeAmm = a.sigma_fe;
    d.TestoDati[kTpSigmaFeAmm] = rt::number_text(a.sigma_fe);
    d.Fyk = a.Fyk;
    d.TestoDati[kTpFyk] = rt::number_text(a.Fyk);
}

void ScegliClasseTelaio(DatiTelaio& d, int indice) {
    if (indice < 0 || indice >= static_cast<int>(kClassiTelaio.size())) return;
    const ClasseTelaio& c = kClassiTelaio[static_cast<std::size_t>(indice)];
    d.ClasseCls = c.testo;
    d.Rck = c.Rck;
    d.TestoDati[kTpRck] = rt::number_text(c.Rck);
}

void CalcolaTensioniAmm(DatiTelaio& d) {
    if (rt::trim(d.TestoDati[kTpRck]).empty()) return;
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(NumeroTelaio(d.TestoDati[kTpRck]));
    const int caselle[4] = {kTpSigmaCAmm, kTpTauC0, kTpTauC1, kTpTauTorsione};
    for (int k = 0; k < 4; ++k) {
        if (!(t[static_cast<std::size_t>(k)] > 0)) continue;
        ValoreDellaCasella(kCampiCaselleTelaio, d, caselle[k]) = t[static_cast<std::size_t>(k)];
        d.TestoDati[static_cast<std::size_t>(caselle[k])] = rt::number_text(t[static_cast<std::size_t>(k)]);
    }
}

double NumeroTelaio(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

namespace {

// A count as a whole number, halves to even; beyond what a count can hold it stays as large.
long conteggio(std::string_view testo) {
    const double v = NumeroTelaio(testo);
    if (!std::isfinite(v)) return 0;
    if (std::fabs(v) > 30000) return v > 0 ? 30000 : -30000;
    return rt::cint(v);
}

}  // namespace

void LeggiDatiMaschera(DatiTelaio& d) {
    for (int i = 0; i < kNumCampiTelaio; ++i)
        if (double* v = CampoDellaCasella(kCampiCaselleTelaio, d, i)) *v = NumeroTelaio(d.TestoDati[static_cast<std::size_t>(i)]);
    d.NumPilastri = static_cast<int>(conteggio(d.TestoDati[kTpNumPilastri]));
    d.NumImpalcati = static_cast<int>(conteggio(d.TestoDati[kTpNumImpalcati]));
    d.NumCampate = d.NumPilastri - 1;
}

ConteggioLetto ConteggioCasella(int casella, std::string_view testo) {
    const bool pilastri = casella == kTpNumPilastri;
    const int minimo = pilastri ? kMinPilastriTelaio : kMinImpalcatiTelaio;
    const int massimo = pilastri ? kMaxPilastriTelaio : kMaxImpalcatiTelaio;
    const long n = conteggio(testo);
    if (n > massimo)
        return {std::nullopt, std::string(pilastri ? "Numero di pilastri=" : "Numero di impalcati=") +
                                  std::to_string(n) + ": Valore non ammesso. Il massimo è " +
                                  std::to_string(massimo) + "."};
    return {static_cast<int>(n < minimo ? minimo : n), {}, n < minimo};
}

}  // namespace dunor
