#include "modules/floor_slab/analysis/solaio_validazione.h"

#include "common/util/numeri_input.h"
#include "common/util/valore_massimo.h"
#include "modules/floor_slab/analysis/solaio_input.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

std::string testo(double v) { return rt::number_text(v); }

// The tab of the span grid.
constexpr int kSchedaCampate = 2;

}  // namespace

bool VuotaAmmessaSolaio(int casella) {
    switch (casella) {
        case kCampoFasciaPiena:
        case kCampoCaricoQSbalzoSin:
        case kCampoCaricoG2SbalzoSin:
        case kCampoCaricoQSbalzoDes:
        case kCampoCaricoG2SbalzoDes: return true;
        default: return false;
    }
}

EsitoBaseSolaio VerificaBaseValoriSolaio(const DatiSolaio& d) {
    EsitoBaseSolaio e;
    // A cantilever without a length, an empty box or a 0, is absent.
    const auto assente = [&](int b) {
        return d.TestoDati[b].empty() || NumeroEntrambiSeparatori(d.TestoDati[b]) == 0;
    };
    const bool sinistro = !assente(kCampoLuceSbalzoSin), destro = !assente(kCampoLuceSbalzoDes);
    const auto in = [](int b, std::initializer_list<int> l) {
        for (int x : l)
            if (x == b) return true;
        return false;
    };
    const bool sl = d.MetodoCalcolo == 1;
    for (int b = 0; b < kNumCampiSolaio; ++b) {
        if (!d.TestoDati[b].empty()) continue;
        if (sl ? (b >= 2 && b <= 6) : (b >= 22 && b <= 26)) continue;
        if (in(b, {7, 8, 9, 10, 27}) && !sinistro) {
            e.azzerate.push_back(b);
            continue;
        }
        if (in(b, {11, 12, 13, 14, 28}) && !destro) {
            e.azzerate.push_back(b);
            continue;
        }
        // Where 0 is a value the slab may have, an empty box is that value.
        if (VuotaAmmessaSolaio(b)) continue;
        e.ok = false;
        e.casella = b;
        e.scheda = SchedaCasellaSolaio(b);
        return e;
    }
    for (int i = 1; i <= d.NumCampate; ++i) {
        const std::string k = std::to_string(i);
        // A negative length (only a file can hold one) is no length either.
        if (!(d.LuceCampata[i] > 0))
            e.messaggio = "Luce campata " + k + " non assegnata.\r\rValore non ammesso!";
        else if (d.CaricoG1[i] == 0)
            e.messaggio = "Peso proprio campata " + k + " = 0.\r\rValore non ammesso.";
        if (!e.messaggio.empty()) {
            e.ok = false;
            e.scheda = kSchedaCampate;
            return e;
        }
    }
    return e;
}

EsitoDatiSolaio VerificaDatiSolaio(const DatiSolaio& d, const std::string& acapo) {
    EsitoDatiSolaio e;
    const auto avviso = [&](std::string m, int casella) {
        e.avvisi.push_back({std::move(m), casella, SchedaCasellaSolaio(casella)});
    };
    const std::string no = ": Valore non ammesso." + acapo;
    if (d.Copriferro < 2) avviso("Copriferro=" + testo(d.Copriferro) + no + "Valore minimo: 2 cm", kCampoCopriferro);
    if (d.CoeffOmog == 0) avviso("Coeff. omogen.=" + testo(d.CoeffOmog) + no + "Valore consigliato: 15", kCampoCoeffOmog);
    const int n = d.NumCampate;
    const double b1 = d.BaseAppoggio.size() > 1 ? d.BaseAppoggio[1] : 0;
    const double bn = static_cast<int>(d.BaseAppoggio.size()) > n + 1 ? d.BaseAppoggio[n + 1] : 0;
    if (d.LuceSbalzoSin > 0 && d.LuceSbalzoSin < b1 / 2)
        avviso("Luce sbalzo sinistro=" + testo(d.LuceSbalzoSin) + no + "Valore minimo: " + testo(b1 / 2) + " cm",
               kCampoLuceSbalzoSin);
    if (d.LuceSbalzoSin > 0 && d.AltezzaSbalzoSin < 8)
        avviso("Altezza sbalzo sinistro=" + testo(d.AltezzaSbalzoSin) + no + "Valore minimo: 8 cm", kCampoAltezzaSbalzoSin);
    if (d.LuceSbalzoDes > 0 && d.LuceSbalzoDes < bn / 2)
        avviso("Luce sbalzo destro=" + testo(d.LuceSbalzoDes) + no + "Valore minimo: " + testo(bn / 2) + " cm",
               kCampoLuceSbalzoDes);
    if (d.LuceSbalzoDes > 0 && d.AltezzaSbalzoDes < 8)
        avviso("Altezza sbalzo destro=" + testo(d.AltezzaSbalzoDes) + no + "Valore minimo: 8 cm", kCampoAltezzaSbalzoDes);
    if (d.LuceSbalzoSin > kLuceMassimaSolaio)
        avviso(MessaggioValoreMassimo("Luce sbalzo sinistro", d.LuceSbalzoSin, kLuceMassimaSolaio, acapo),
               kCampoLuceSbalzoSin);
    if (d.LuceSbalzoDes > kLuceMassimaSolaio)
        avviso(MessaggioValoreMassimo("Luce sbalzo destro", d.LuceSbalzoDes, kLuceMassimaSolaio, acapo),
               kCampoLuceSbalzoDes);
    for (int i = 1; i <= n && i < static_cast<int>(d.LuceCampata.size()); ++i)
        if (d.LuceCampata[i] > kLuceMassimaSolaio)
            e.avvisi.push_back({MessaggioValoreMassimo("Luce campata " + std::to_string(i), d.LuceCampata[i],
                                                       kLuceMassimaSolaio, acapo),
                                -1, kSchedaCampate});
    if (d.AltezzaSolaio < 8)
        avviso("Altezza solaio=" + testo(d.AltezzaSolaio) + no + "Valore minimo: 8 cm", kCampoAltezzaSolaio);
    // A refused value ends the run: the question would be asked of data that cannot run.
    if (!e.avvisi.empty()) return e;
    for (int i = 1; i <= n && i < static_cast<int>(d.LuceCampata.size()); ++i)
        if (d.AltezzaSolaio < d.LuceCampata[i] / 30) {
            e.domanda = AvvisoSolaio{"Altezza del solaio < di 1/30 della luce della campata " + std::to_string(i) +
                                         "\r\n'Annulla' per rettificare il valore dell'altezza;\r\n'OK' per proseguire.",
                                     kCampoAltezzaSolaio, SchedaCasellaSolaio(kCampoAltezzaSolaio)};
            break;
        }
    return e;
}

}  // namespace dunor
