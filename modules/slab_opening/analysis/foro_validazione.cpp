#include "modules/slab_opening/analysis/foro_validazione.h"

#include <limits>
#include <optional>

#include "runtime/numbers.h"

namespace dunor {

int SchedaCasellaForo(int i) {
    if ((i >= 0 && i <= 6) || (i >= kForoFcd && i <= kForoFyd)) return kSchedaForoElastici;
    // The ring beams' fixed widths and depths stand together on the opening's tab.
    if ((i >= kForoLuceForoX && i <= kForoDistanzaForoY) || (i >= kForoBaseTraveSup && i <= kForoCopriProfilatiY) ||
        i == kForoAltezzaTraveSin || i == kForoAltezzaTraveDes)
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

namespace {

// A box's bounds before a run and the name its message gives it.
struct LimiteCasellaDatiForo {
    int casella;
    const char* nome;
    double minimo, massimo;
    bool solo_fisse = false;    // only for concrete rim beams of fixed width
    bool solo_acciaio = false;  // only for steel rim beams
    int base = -1;              // an edge beam's depth: only while this width box is above 0
};

constexpr double kDimensioneMassimaForo = 10000;  // cm: 100 m
constexpr double kCaricoMassimoForo = 100000;     // kg/m²
constexpr double kSenzaMinimo = -std::numeric_limits<double>::infinity();

constexpr LimiteCasellaDatiForo kLimitiCaselleForo[] = {
    {kForoCopriferro, "Copriferro", 0, kDimensioneMassimaForo},
    {kForoLuceForoX, "Luce in direzione orditura (X)", 1, kDimensioneMassimaForo},
    {kForoLuceForoY, "Luce in direzione ortogonale (Y)", 1, kDimensioneMassimaForo},
    {kForoDistanzaForoX, "Distanza dal filo interno trave sinistra", 0, kDimensioneMassimaForo},
    {kForoDistanzaForoY, "Distanza dal filo interno trave inferiore", 0, kDimensioneMassimaForo},
    {kForoLuceSolaioX, "Luce netta in direzione X", 1, kDimensioneMassimaForo},
    {kForoLuceSolaioY, "Luce netta in direzione Y", 1, kDimensioneMassimaForo},
    {kForoAltezzaSolaio, "Altezza solaio", 1, kDimensioneMassimaForo},
    {kForoSpessoreSoletta, "Spessore soletta", 1, kDimensioneMassimaForo},
    {kForoSpessoreNervatura, "Spessore nervatura", 1, kDimensioneMassimaForo},
    {kForoInterasseTravetti, "Interasse travetti", 1, kDimensioneMassimaForo},
    {kForoFasciaPiena, "Fascia piena", 0, kDimensioneMassimaForo},
    {kForoBaseTraveBordoSin, "Base trave lato sinistro", 0, kDimensioneMassimaForo},
    {kForoAltezzaTraveBordoSin, "Altezza trave lato sinistro", 1, kDimensioneMassimaForo, false, false,
     kForoBaseTraveBordoSin},
    {kForoBaseTraveBordoDes, "Base trave lato destro", 0, kDimensioneMassimaForo},
    {kForoAltezzaTraveBordoDes, "Altezza trave lato destro", 1, kDimensioneMassimaForo, false, false,
     kForoBaseTraveBordoDes},
    {kForoBaseTraveBordoSup, "Base trave lato superiore", 0, kDimensioneMassimaForo},
    {kForoAltezzaTraveBordoSup, "Altezza trave lato superiore", 1, kDimensioneMassimaForo, false, false,
     kForoBaseTraveBordoSup},
    {kForoBaseTraveBordoInf, "Base trave lato inferiore", 0, kDimensioneMassimaForo},
    {kForoAltezzaTraveBordoInf, "Altezza trave lato inferiore", 1, kDimensioneMassimaForo, false, false,
     kForoBaseTraveBordoInf},
    {kForoDistanzaPrimaFasciaLaterizi, "Distanza prima fascia laterizi", 0, kDimensioneMassimaForo},
    {kForoCaricoPermStrutturale, "Carico permanente strutturale", 0, kCaricoMassimoForo},
    {kForoCaricoPermNonStrutturale, "Carico permanente non strutturale", 0, kCaricoMassimoForo},
    {kForoCaricoAccidentale, "Carico accidentale", 0, kCaricoMassimoForo},
    // The fixed widths have their own message below for a width not above 0.
    {kForoBaseTraveSup, "Larghezza trave superiore", kSenzaMinimo, kDimensioneMassimaForo, true},
    {kForoBaseTraveInf, "Larghezza trave inferiore", kSenzaMinimo, kDimensioneMassimaForo, true},
    {kForoBaseTraveSin, "Larghezza trave sinistra", kSenzaMinimo, kDimensioneMassimaForo, true},
    {kForoBaseTraveDes, "Larghezza trave destra", kSenzaMinimo, kDimensioneMassimaForo, true},
    {kForoAltezzaTraveSin, "Altezza trave sinistra", 1, kDimensioneMassimaForo, true},
    {kForoAltezzaTraveDes, "Altezza trave destra", 1, kDimensioneMassimaForo, true},
    {kForoCopriProfilatiX, "Copri-profilati // X", 0, kDimensioneMassimaForo, false, true},
    {kForoCopriProfilatiY, "Copri-profilati // Y", 0, kDimensioneMassimaForo, false, true},
};

bool LimiteInUsoForo(const LimiteCasellaDatiForo& l, const DatiForo& d) {
    if (l.solo_fisse && !(d.MaterialeCA == 1 && d.Personalizza == 1)) return false;
    if (l.solo_acciaio && d.MaterialeCA == 1) return false;
    // A side without an edge beam (width 0) has no depth to check.
    if (l.base >= 0 && !(d.v(l.base) > 0)) return false;
    return true;
}

std::string NonAmmessoForo(const LimiteCasellaDatiForo& l, double x, const std::string& acapo) {
    return std::string(l.nome) + "=" + rt::number_text(x) + ": Valore non ammesso." + acapo;
}

}  // namespace

std::string OltreLimitiForo(const DatiForo& d, const std::string& acapo) {
    for (const LimiteCasellaDatiForo& l : kLimitiCaselleForo)
        if (LimiteInUsoForo(l, d) && d.v(l.casella) > l.massimo)
            return NonAmmessoForo(l, d.v(l.casella), acapo) + "Valore massimo: " + rt::number_text(l.massimo);
    return "";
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

    if (v(kForoCoeffOmog) == 0)
        return avviso("Coeff. omogen.=" + testo(v(kForoCoeffOmog)) + ": Valore non ammesso." + acapo +
                          "Valore consigliato: 15",
                      kSchedaForoElastici, kForoCoeffOmog);
    // Steel rim beams take their yield strength from the class list and, with one profile for
    // all four, that profile from its list: a project whose code names no entry leaves the list
    // without a selection, and the run waits for the engineer's choice.
    if (d.MaterialeCA != 1 && d.MaterialeAcciaio == 1) {
        if (d.ClasseFe < 0)
            return avviso("Selezionare la classe dell'acciaio dei profilati dall'elenco.", kSchedaForoForo, -1);
        if (d.Profilo == 1 && d.ProfiloScelto < 0)
            return avviso("Selezionare il profilo delle travi di cerchiatura dall'elenco.", kSchedaForoForo, -1);
    }
    // The sizes the design divides by or builds on, within their bounds: a side of 0 would be
    // designed as a beam of no span, a depth or width beyond 100 m or a load beyond 100 000
    // would give bars and stirrups out of any measure.
    for (const LimiteCasellaDatiForo& l : kLimitiCaselleForo) {
        if (!LimiteInUsoForo(l, d)) continue;
        const double x = v(l.casella);
        const int scheda = SchedaCasellaForo(l.casella);
        const std::string nome = NonAmmessoForo(l, x, acapo);
        if (!(x >= l.minimo)) return avviso(nome + "Valore minimo: " + testo(l.minimo), scheda, l.casella);
        if (x > l.massimo) return avviso(nome + "Valore massimo: " + testo(l.massimo), scheda, l.casella);
    }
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
    // The questions come last, for data that can run: their OK goes on, which a refused value
    // would not let it do.
    if (v(kForoCopriferro) < 2)
        if (auto r = chiedi("Copriferro=" + testo(v(kForoCopriferro)) + ": Valore non ammesso." + acapo +
                                "Valore minimo: 2" + domanda,
                            -1, kSchedaForoSolaio, kForoCopriferro))
            return *r;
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
    return e;
}

}  // namespace dunor
