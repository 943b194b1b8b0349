#include "modules/stair_slab/analysis/scala_carichi.h"

#include "modules/stair_slab/analysis/scala_input.h"

namespace dunor {

SezioneScala SezioneDaDati(const DatiScala& d, double peso_pignatte) {
    SezioneScala s;
    s.alleggerito = d.SolaioAlleggerito == 1;
    s.altezza = d.AltezzaSolaio;
    s.spessore_soletta = d.SpessoreSoletta;
    s.larghezza_travetto = d.LarghezzaTravetto;
    s.interasse = d.InterasseTravetti;
    s.larghezza = d.LarghezzaRampa;
    s.peso_laterizi = peso_pignatte;
    return s;
}

AnalisiCarichiScala AnalisiCarichi(const DatiScala& d, const std::string& tratto, const StatoOpzioniModulo& o,
                                   int tipo_carico_finiture, char sep, double peso_pignatte) {
    AnalisiCarichiScala r;
    const bool rampa = tratto == "Ramp";
    if ((!rampa && tratto != "Pian") || d.PedataGradino == 0) return r;
    const SezioneScala s = SezioneDaDati(d, peso_pignatte);
    const FinitureScala f = FinitureDaOpzioni(o, tipo_carico_finiture);
    if (rampa) {
        const GradiniScala g{d.AlzataGradino, d.PedataGradino, AngoloRampa(d.DislivelloPianerottoli, d.LuceRampa)};
        r.carichi = CarichiRampa(s, g, f);
        r.casella_g1 = kScCaricoG1Rampa;
        r.casella_g2 = kScCaricoG2Rampa;
    } else {
        r.carichi = CarichiPianerottolo(s, f);
        r.casella_g1 = kScCaricoG1Pianerottolo;
        r.casella_g2 = kScCaricoG2Pianerottolo;
    }
    r.eseguita = r.carichi.calcolato;
    r.testo_g1 = TestoCasellaScala(r.casella_g1, r.carichi.G1, sep);
    r.testo_g2 = TestoCasellaScala(r.casella_g2, r.carichi.G2, sep);
    return r;
}

}  // namespace dunor
