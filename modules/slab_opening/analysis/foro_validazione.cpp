#include "modules/slab_opening/analysis/foro_validazione.h"

#include <optional>

#include "runtime/numbers.h"

namespace dunor {

int SchedaCasellaForo(int i) {
    if ((i >= 0 && i <= 6) || (i >= kForoFcd && i <= kForoFyd)) return kSchedaForoElastici;
    if ((i >= kForoLuceForoX && i <= kForoDistanzaForoY) || (i >= kForoBaseTraveSup && i <= kForoCopriProfilatiY))
        return kSchedaForoForo;
    if (i >= 0 && i < kForoAltezzaTraveSin) return kSchedaForoSolaio;
    return -1;
}

EsitoVerificaForo VerificaBaseValoriForo(DatiForo& d, const std::function<bool(int)>& abilitata) {
    EsitoVerificaForo e;
    if (d.TestoDati[kForoFasciaPiena].empty()) {
        d.TestoDati[kForoFasciaPiena] = "0";
        d.Valori[kForoFasciaPiena] = 0;
    }
    for (int i = 0; i < kNumCampiForo; ++i)
        if (d.TestoDati[i].empty() && abilitata(i)) {
            e.ok = false;
            e.casella = i;
            e.scheda = SchedaCasellaForo(i);
            e.campo_vuoto = true;
            e.messaggio = kMessaggioCampoVuotoForo;
            return e;
        }
    return e;
}

EsitoVerificaForo VerificaDatiForo(const DatiForo& d, const MessaggioVerificaForo& mostra, const std::string& acapo) {
    EsitoVerificaForo e;
    const std::string domanda = acapo + acapo + "Premi:" + acapo + "\t'OK' per proseguire l'elaborazione." + acapo +
                                "\t'Annulla' per rettificare il dato";
    const auto v = [&d](int i) { return d.Valori[i]; };
    const auto testo = [](double x) { return rt::number_text(x); };
    const auto ferma = [&e](const std::string& m, int scheda, int casella) {
        e.ok = false;
        e.messaggio = m;
        e.scheda = scheda;
        e.casella = casella;
        return e;
    };
    // A message with OK alone that stops the run.
    const auto avviso = [&](const std::string& m, int scheda, int casella) {
        mostra(m, false, -1);
        return ferma(m, scheda, casella);
    };
    // A question: OK goes on, Annulla stops.
    const auto chiedi = [&](const std::string& m, int scheda_prima, int scheda, int casella) {
        e.messaggio = m;
        return !mostra(m, true, scheda_prima) ? std::optional<EsitoVerificaForo>(ferma(m, scheda, casella))
                                              : std::nullopt;
    };
    const std::string verifica = acapo + "Verificare i dati.";

    if (v(kForoCopriferro) < 2)
        if (auto r = chiedi("Copriferro=" + testo(v(kForoCopriferro)) + ": Valore non ammesso." + acapo +
                                "Valore minimo: 2" + domanda,
                            -1, kSchedaForoSolaio, kForoCopriferro))
            return *r;
    if (v(kForoCoeffOmog) == 0)
        return avviso("Coeff. omogen.=" + testo(v(kForoCoeffOmog)) + ": Valore non ammesso." + acapo +
                          "Valore consigliato: 15",
                      kSchedaForoElastici, kForoCoeffOmog);
    if (v(kForoLuceForoX) > v(kForoLuceSolaioX))
        return avviso("La luce del foro eccede quella del solaio nella direzione X." + verifica, kSchedaForoForo,
                      kForoLuceForoX);
    if (v(kForoLuceForoY) > v(kForoLuceSolaioY))
        return avviso("La luce del foro eccede quella del solaio nella direzione Y." + verifica, kSchedaForoForo,
                      kForoLuceForoY);
    if (v(kForoDistanzaPrimaFasciaLaterizi) > v(kForoLuceSolaioY))
        return avviso("La distanza della prima fascia di laterizi eccede quella del solaio nella direzione Y." +
                          verifica,
                      kSchedaForoSolaio, kForoDistanzaPrimaFasciaLaterizi);
    if (v(kForoDistanzaForoX) > v(kForoLuceSolaioX) - v(kForoLuceForoX))
        return avviso("Foro eccedente i limiti del solaio nella direzione X." + verifica, kSchedaForoForo,
                      kForoDistanzaForoX);
    if (v(kForoDistanzaForoY) > v(kForoLuceSolaioY) - v(kForoLuceForoY))
        return avviso("Foro eccedente i limiti del solaio nella direzione Y." + verifica, kSchedaForoForo,
                      kForoDistanzaForoY);
    if (v(kForoSpessoreSoletta) < 4)
        if (auto r = chiedi("Soletta=" + testo(v(kForoSpessoreSoletta)) + ": Valore non ammesso dalla normativa." +
                                acapo + "Valore minimo: 4" + domanda,
                            kSchedaForoSolaio, kSchedaForoSolaio, kForoSpessoreSoletta))
            return *r;
    // Annulla brings the depth's tab forward too, as every other stop does.
    if (v(kForoAltezzaSolaio) < v(kForoLuceSolaioX) / 30)
        if (auto r = chiedi("Altezza del solaio < di 1/30 della luce." + domanda, -1, kSchedaForoSolaio,
                            kForoAltezzaSolaio))
            return *r;
    if (d.Personalizza == 1) {
        const struct {
            int casella;
            const char* trave;
        } larghezze[] = {{kForoBaseTraveSup, "superiore"},
                         {kForoBaseTraveInf, "inferiore"},
                         {kForoBaseTraveSin, "sinistra"},
                         {kForoBaseTraveDes, "destra"}};
        for (const auto& l : larghezze)
            if (v(l.casella) <= 0)
                return avviso(std::string("Larghezza della trave ") + l.trave + " insufficiente.", kSchedaForoForo,
                              l.casella);
    }
    // The load analysis spreads the strip over the spacing and the rim beams count the joists by
    // it: a spacing not above the rib leaves no block between the ribs.
    if (!(v(kForoInterasseTravetti) > v(kForoSpessoreNervatura)))
        return avviso("L'interasse dei travetti deve superare lo spessore della nervatura.", kSchedaForoSolaio,
                      kForoInterasseTravetti);
    if (!(v(kForoAltezzaSolaio) > v(kForoSpessoreSoletta)))
        return avviso("L'altezza del solaio deve superare lo spessore della soletta.", kSchedaForoSolaio,
                      kForoAltezzaSolaio);
    // The offsets are limited only when their own box changes: a span shortened afterwards can
    // leave the vertex outside, and the outline and the stiffness zones would turn negative.
    if (d.TipoForo >= 1 && d.TipoForo <= 4) {
        const char* m = "Il vertice del foro sagomato deve cadere entro il rettangolo del foro.";
        if (!(v(kForoDistXVertice) >= 0 && v(kForoDistXVertice) <= v(kForoLuceForoX)))
            return avviso(m, kSchedaForoForo, kForoDistXVertice);
        if (!(v(kForoDistYVertice) >= 0 && v(kForoDistYVertice) <= v(kForoLuceForoY)))
            return avviso(m, kSchedaForoForo, kForoDistYVertice);
    }
    return e;
}

}  // namespace dunor
