#include "modules/steel_elements/analysis/nodo_profili.h"

#include <cmath>

#include "common/util/numeri_input.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

void LeggiDatiProf(const TabellaProfiliAcciaio& t, ProfiliNodo& p) {
    for (int i = 0; i < kNumProfili; ++i) {
        const std::optional<DimensioniProfilo> dim = CercaDatiProfilo(t, p.NomeProfilo[i]);
        // A name not found leaves nothing of an earlier look-up behind.
        p.Dimensioni[i] = dim.value_or(DimensioniProfilo{});
        p.Trovato[i] = dim.has_value();
    }
}

ProfiliNodo PreparaNodo(const DatiElemAcc& d, const TabellaProfiliAcciaio& t) {
    ProfiliNodo p;
    p.NomeProfilo = NomiProfiliNodo(d);
    p.ErroreTabella = t.Errore;
    LeggiDatiProf(t, p);
    return p;
}

std::array<bool, kNumProfili> ProfiliUsati(const DatiElemAcc& d) {
    const auto& c = d.Caselle;
    const bool lon = c[kChkTraveLong], orto = c[kChkTraveOrto];
    const auto contro_orto = [&](int e) {
        const int k = DisposizioneScelta(d, e);
        return k == kPasAltra || k == kRidosAltra || k == kProsec;
    };
    return {c[kChkPilastro] != 0,
            lon && c[kChkTraveSn],
            lon && c[kChkTraveDs],
            (orto && c[kChkTraveAnt]) || (lon && c[kChkTraveSn] && contro_orto(kEstSin)) ||
                (lon && c[kChkTraveDs] && contro_orto(kEstDes)),
            orto && c[kChkTravePost]};
}

std::optional<double> NumeroCasellaNodo(const std::string& testo) {
    const std::string t = rt::trim(testo);
    if (t.empty()) return std::nullopt;
    const std::optional<double> x = rt::try_number(ConSeparatore(t, '.'), '.');
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return x;
}

EsitoControlloNodo ControllaDatiNodo(const DatiElemAcc& d, const StatoControlliNodo& s, const ProfiliNodo& p) {
    const auto rifiuta = [](std::string m, int c) { return EsitoControlloNodo{false, std::move(m), c}; };
    if (ControlloUsabile(s, cPilTratto)) {
        const std::string& l = d.TestiNodo[kTxtPilTratto];
        if (rt::trim(l).empty()) return rifiuta(kMsgCampoVuoto, cPilTratto);
        const std::optional<double> x = NumeroCasellaNodo(l);
        if (!x || *x <= 0) return rifiuta(kMsgValoreNonAmmesso, cPilTratto);
    }
    constexpr int kDistanze[kNumEstensioni] = {kTxtDistTraSin, kTxtDistTraDes, kTxtDistTraAnt, kTxtDistTraPost};
    for (int e = 0; e < kNumEstensioni; ++e) {
        const int c = ControlloEstensione(e, pDistanza);
        if (!ControlloUsabile(s, c)) continue;
        const std::string& t = d.TestiNodo[kDistanze[e]];
        if (rt::trim(t).empty()) continue;  // an empty distance is the highest top edge, 0
        const std::optional<double> x = NumeroCasellaNodo(t);
        if (!x || *x < 0) return rifiuta(kMsgValoreNonAmmesso, c);
    }
    // The left and right extensions make a joint only on a longitudinal beam that is there: the
    // rules check the left one of a continuous beam whether the beam is checked or not.
    const bool lon = d.Caselle[kChkTraveLong] && (d.Caselle[kChkTraveSn] || d.Caselle[kChkTraveDs]);
    if (!d.Caselle[kChkPilastro] && !lon) return rifiuta(kMsgNessunNodo, -1);
    const std::array<bool, kNumProfili> usati = ProfiliUsati(d);
    for (int i = 0; i < kNumProfili; ++i)
        if (usati[i] && !p.Trovato[i])
            return rifiuta(p.ErroreTabella.empty() ? kMsgProfiloAssente + rt::trim(p.NomeProfilo[i]) : p.ErroreTabella, -1);
    return {};
}

}  // namespace dunor
