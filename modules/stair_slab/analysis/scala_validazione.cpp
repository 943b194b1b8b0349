#include "modules/stair_slab/analysis/scala_validazione.h"

#include <cmath>

#include "common/util/rifiuti_prima.h"
#include "modules/stair_slab/analysis/scala_input.h"
#include "runtime/numbers.h"

namespace dunor {

int SchedaCasellaScala(int i) {
    // As the window lays its frames out: the materials on "Dati Elastici", the stair, beams and
    // slab on "Geometria", the loads, forces, couples and the seismic boxes on "Carichi".
    if (i <= kScFcd || (i >= kScTauRd && i <= kScCoeffOmog)) return 0;
    if (i <= kScInterasseTravetti) return 1;
    return 2;
}

std::optional<int> VerificaCampiVuoti(const DatiScala& d) {
    for (int i = 0; i <= kScLarghezzaTravetto; ++i)
        if (d.TestoDati[i].empty()) return i;
    return std::nullopt;
}

std::vector<AvvisoScala> VerificaDati(const DatiScala& dati, const std::string& acapo) {
    DatiScala d = dati;
    d.LuceComplessiva = d.LuceRampa + d.LucePianerottoloSx + d.LucePianerottoloDx;
    const TravettiScala t = GeoTravetto(d);
    if (t.calcolati) {
        d.NumTravetti = t.numero;
        d.LarghezzaTravetto = t.larghezza;
        d.InterasseTravetti = t.interasse;
    }
    std::vector<AvvisoScala> v;
    auto avviso = [&](std::string m, int casella, DomandaScala q = DomandaScala::Nessuna) {
        v.push_back({std::move(m), casella, casella >= 0 ? SchedaCasellaScala(casella) : -1, q});
    };
    auto testo = [](double x) { return rt::number_text(x); };
    const std::string no = ": Valore non ammesso." + acapo;
    const std::string neg = acapo + "Valore negativo non ammesso.";
    const std::string nullo = acapo + "Valore non ammesso.";
    if (d.Copriferro < 2) avviso("Copriferro=" + testo(d.Copriferro) + no + "Valore minimo: 2", kScCopriferro);
    if (d.CoeffOmog == 0) avviso("Coeff. omogen.=" + testo(d.CoeffOmog) + no + "Valore consigliato: 15", kScCoeffOmog);
    if (d.AltezzaSolaio < 8) avviso("Altezza solaio=" + testo(d.AltezzaSolaio) + no + "Valore minimo: 8", kScAltezzaSolaio);
    // A cover of half the depth or more leaves no lever arm.
    if (d.Copriferro >= 2 && d.AltezzaSolaio >= 8 && d.Copriferro >= d.AltezzaSolaio / 2)
        avviso("Copriferro=" + testo(d.Copriferro) + no + "Valore massimo: " + testo(d.AltezzaSolaio / 2), kScCopriferro);
    if (d.AltezzaSolaio < d.LuceComplessiva / 30)
        avviso("Altezza del solaio < di 1/30 della luce " + acapo + "'Annulla' per rettificare il valore dell'altezza;" + acapo +
                   "'OK' per proseguire.",
               kScAltezzaSolaio, DomandaScala::OkAnnulla);
    struct Negativo {
        double valore;
        const char* nome;
        int casella;
    };
    const Negativo luci[] = {{d.LuceRampa, "Luce Rampa = ", kScLuceRampa},
                             {d.LucePianerottoloSx, "Luce pianerottolo sinistro = ", kScLucePianerottoloSx},
                             {d.LucePianerottoloDx, "Luce pianerottolo destro = ", kScLucePianerottoloDx},
                             {d.LuceSbalzoSx, "Luce sbalzo sinistro = ", kScLuceSbalzoSx},
                             {d.LuceSbalzoDx, "Luce sbalzo destro = ", kScLuceSbalzoDx},
                             {d.LarghezzaRampa, "Larghezza Rampa = ", kScLarghezzaRampa}};
    for (const Negativo& n : luci)
        if (n.valore < 0) avviso(n.nome + testo(n.valore) + neg, n.casella);
    // A flight of no width has no strip to design.
    if (d.LarghezzaRampa == 0) avviso("Larghezza Rampa = 0" + nullo, kScLarghezzaRampa);
    const Negativo travi[] = {{d.BaseTraveAppoggioSx, "Base appoggio sinistro = ", kScBaseTraveAppoggioSx},
                              {d.AltezzaTraveAppoggioSx, "Altezza appoggio sinistro = ", kScAltezzaTraveAppoggioSx},
                              {d.BaseTraveAppoggioDx, "Base appoggio destro = ", kScBaseTraveAppoggioDx},
                              {d.AltezzaTraveAppoggioDx, "Altezza appoggio destro = ", kScAltezzaTraveAppoggioDx}};
    for (const Negativo& n : travi)
        if (n.valore < 0) avviso(n.nome + testo(n.valore) + neg, n.casella);
    if (d.DislivelloPianerottoli == 0) avviso("Dislivello nullo." + nullo, kScDislivelloPianerottoli);
    if (d.NumGradini < 0) avviso("Numero di gradini = " + testo(d.NumGradini) + neg, kScNumGradini);
    // Without steps the automatic loads are not computed: the run would take stale ones.
    if (d.NumGradini == 0 && d.ModoCarichi == 1) avviso("Numero di gradini = 0" + nullo, kScNumGradini);
    if (d.LuceComplessiva <= 0)
        avviso("Luce complessiva = " + testo(d.LuceComplessiva) + nullo,
               d.LuceRampa <= 0 ? kScLuceRampa : d.LucePianerottoloSx <= 0 ? kScLucePianerottoloSx : kScLucePianerottoloDx);
    if (d.SolaioAlleggerito == 1) {
        // Without blocks the joists are not laid out and their boxes keep what they held.
        if (d.LarghezzaPignatte == 0) avviso("Larghezza pignatte = 0" + nullo, kScLarghezzaPignatte);
        // A negative topping or block would give the joists a section of negative parts.
        if (d.LarghezzaPignatte < 0) avviso("Larghezza pignatte = " + testo(d.LarghezzaPignatte) + neg, kScLarghezzaPignatte);
        if (d.SpessoreSoletta < 0) avviso("Spessore soletta = " + testo(d.SpessoreSoletta) + neg, kScSpessoreSoletta);
        const std::string procedi = acapo + "Procedere comunque?";
        if (d.SpessoreSoletta < 4)
            avviso("Spessore soletta = " + testo(d.SpessoreSoletta) + " cm. Valore non ammesso." + procedi, kScSpessoreSoletta,
                   DomandaScala::SiNo);
        if (d.InterasseTravetti > 15 * d.SpessoreSoletta)
            avviso("Interasse (" + testo(d.InterasseTravetti) + " cm) superiore a 15 volte lo spessore soletta. Valore non ammesso." +
                       procedi,
                   kScInterasseTravetti, DomandaScala::SiNo);
        if (d.InterasseTravetti > 80)
            avviso("Interasse (" + testo(d.InterasseTravetti) + " cm) superiore a 80 cm. Valore non ammesso." + procedi,
                   kScInterasseTravetti, DomandaScala::SiNo);
        if (d.LarghezzaTravetto < 5)
            avviso("Larghezza travetto (" + testo(d.LarghezzaTravetto) + " cm) inferiore a 5 cm. Valore non ammesso." + procedi, -1,
                   DomandaScala::SiNo);
        if (d.LarghezzaTravetto < d.InterasseTravetti / 8)
            avviso("Larghezza travetto (" + testo(d.LarghezzaTravetto) + " cm) inferiore a 1/8 dell'interasse. Valore non ammesso." +
                       procedi,
                   -1, DomandaScala::SiNo);
    }
    const double sx = -d.LuceSbalzoSx, dx = d.LuceComplessiva + d.LuceSbalzoDx;
    const Negativo ascisse[] = {{d.AscissaF1, "Ascissa Forza 1", kScAscissaF1},
                                {d.AscissaF2, "Ascissa Forza 2", kScAscissaF2},
                                {d.AscissaM1, "Ascissa Momento 1", kScAscissaM1},
                                {d.AscissaM2, "Ascissa Momento 2", kScAscissaM2}};
    for (const Negativo& n : ascisse)
        if (n.valore > dx || n.valore < sx)
            avviso(std::string(n.nome) + " esterna alle dimensioni della scala." + acapo, n.casella);
    // The loads an engineer types stay far below these; beyond them a typed value with extra
    // digits would reach the design and count bars past any real slab.
    struct Carico {
        double valore;
        const char* nome;
        int casella;
        double massimo;
    };
    const Carico carichi[] = {
        {d.CaricoG1Rampa, "Carico fisso strutturale sulla rampa (G1) = ", kScCaricoG1Rampa, kCaricoMassimoScala},
        {d.CaricoG1Pianerottolo, "Carico fisso strutturale sul pianerottolo (G1) = ", kScCaricoG1Pianerottolo,
         kCaricoMassimoScala},
        {d.CaricoG2Rampa, "Carico fisso non strutturale sulla rampa (G2) = ", kScCaricoG2Rampa, kCaricoMassimoScala},
        {d.CaricoG2Pianerottolo, "Carico fisso non strutturale sul pianerottolo (G2) = ", kScCaricoG2Pianerottolo,
         kCaricoMassimoScala},
        {d.CaricoVariabile, "Carico accidentale (Qk1) = ", kScCaricoVariabile, kCaricoMassimoScala},
        {d.ForzaF1, "Forza conc.1 = ", kScForzaF1, kAzioneConcentrataMassimaScala},
        {d.ForzaF2, "Forza conc.2 = ", kScForzaF2, kAzioneConcentrataMassimaScala},
        {d.MomentoM1, "Mom. conc.1 = ", kScMomentoM1, kAzioneConcentrataMassimaScala},
        {d.MomentoM2, "Mom. conc.2 = ", kScMomentoM2, kAzioneConcentrataMassimaScala}};
    for (const Carico& c : carichi)
        if (!(std::abs(c.valore) <= c.massimo))
            avviso(c.nome + testo(c.valore) + acapo + "Valore troppo grande non ammesso (max " + testo(c.massimo) + ").",
                   c.casella);
    DomandeSoloSenzaRifiuti(v, [](const AvvisoScala& a) { return a.domanda != DomandaScala::Nessuna; });
    return v;
}

}  // namespace dunor
