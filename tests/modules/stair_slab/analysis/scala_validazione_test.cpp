// The stair's input checks: every message with its box, tab and buttons, in the order asked.
#include <gtest/gtest.h>

#include <functional>

#include "modules/stair_slab/analysis/scala_validazione.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

TEST(ValidazioneScala, CampiVuoti) {
    DatiScala d = testing::ScalaTipo();
    EXPECT_FALSE(VerificaCampiVuoti(d));
    d.TestoDati[26] = d.TestoDati[30] = "";  // not checked
    EXPECT_FALSE(VerificaCampiVuoti(d));
    d.TestoDati[22] = d.TestoDati[9] = "";
    EXPECT_EQ(VerificaCampiVuoti(d), 9);
}

TEST(ValidazioneScala, OgniMessaggioConCasellaSchedaEPulsanti) {
    using Q = DomandaScala;
    struct Caso {
        std::function<void(DatiScala&)> cambia;
        const char* messaggio;
        int casella;
        int scheda;
        Q domanda;
    } casi[] = {
        // The tab is the one the box lies on: the materials on 0, the geometry on 1, the loads
        // and their abscissae on 2 (the focus once went to a tab without the box).
        {[](DatiScala& d) { d.Copriferro = 1; }, "Copriferro=1: Valore non ammesso.\r\nValore minimo: 2", 21, 1, Q::Nessuna},
        {[](DatiScala& d) { d.CoeffOmog = 0; }, "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15", 42, 0, Q::Nessuna},
        {[](DatiScala& d) { d.AltezzaSolaio = 7; }, "Altezza solaio=7: Valore non ammesso.\r\nValore minimo: 8", 22, 1, Q::Nessuna},
        {[](DatiScala& d) { d.AltezzaSolaio = 8, d.LuceRampa = 60; },
         "Altezza del solaio < di 1/30 della luce \r\n'Annulla' per rettificare il valore dell'altezza;\r\n'OK' per proseguire.",
         22, 1, Q::OkAnnulla},
        {[](DatiScala& d) { d.LucePianerottoloSx = -5; }, "Luce pianerottolo sinistro = -5\r\nValore negativo non ammesso.", 8, 1,
         Q::Nessuna},
        {[](DatiScala& d) { d.AltezzaTraveAppoggioDx = -1; }, "Altezza appoggio destro = -1\r\nValore negativo non ammesso.", 16, 1,
         Q::Nessuna},
        {[](DatiScala& d) { d.DislivelloPianerottoli = 0; }, "Dislivello nullo.\r\nValore non ammesso.", 17, 1, Q::Nessuna},
        {[](DatiScala& d) { d.NumGradini = -2; }, "Numero di gradini = -2\r\nValore negativo non ammesso.", 18, 1, Q::Nessuna},
        {[](DatiScala& d) { d.LuceRampa = d.LucePianerottoloSx = d.LucePianerottoloDx = 0; },
         "Luce complessiva = 0\r\nValore non ammesso.", 7, 1, Q::Nessuna},
        {[](DatiScala& d) { d.SolaioAlleggerito = 1, d.SpessoreSoletta = 3; },
         "Spessore soletta = 3 cm. Valore non ammesso.\r\nProcedere comunque?", 23, 1, Q::SiNo},
        {[](DatiScala& d) { d.SolaioAlleggerito = 1, d.LarghezzaPignatte = 90; },
         "Interasse (210 cm) superiore a 15 volte lo spessore soletta. Valore non ammesso.\r\nProcedere comunque?", 26, 1, Q::SiNo},
        {[](DatiScala& d) { d.AscissaF2 = 541; }, "Ascissa Forza 2 esterna alle dimensioni della scala.\r\n", 33, 2, Q::Nessuna},
        {[](DatiScala& d) { d.AscissaM1 = -1; }, "Ascissa Momento 1 esterna alle dimensioni della scala.\r\n", 35, 2, Q::Nessuna},
        // Values that divided by zero or left stale loads and joists.
        {[](DatiScala& d) { d.LarghezzaRampa = 0; }, "Larghezza Rampa = 0\r\nValore non ammesso.", 12, 1, Q::Nessuna},
        {[](DatiScala& d) { d.SolaioAlleggerito = 1, d.LarghezzaPignatte = 0; }, "Larghezza pignatte = 0\r\nValore non ammesso.", 24, 1,
         Q::Nessuna},
        {[](DatiScala& d) { d.ModoCarichi = 1, d.NumGradini = 0; }, "Numero di gradini = 0\r\nValore non ammesso.", 18, 1, Q::Nessuna},
        {[](DatiScala& d) { d.Copriferro = 10; }, "Copriferro=10: Valore non ammesso.\r\nValore massimo: 10", 21, 1, Q::Nessuna},
    };
    for (const Caso& c : casi) {
        DatiScala d = testing::ScalaTipo();
        d.ModoCarichi = 0, d.AltezzaSolaio = 20;
        c.cambia(d);
        const std::vector<AvvisoScala> v = VerificaDati(d);
        ASSERT_FALSE(v.empty()) << c.messaggio;
        EXPECT_EQ(v[0].messaggio, c.messaggio);
        EXPECT_EQ(v[0].casella, c.casella) << c.messaggio;
        EXPECT_EQ(v[0].scheda, c.scheda) << c.messaggio;
        EXPECT_EQ(v[0].domanda, c.domanda) << c.messaggio;
    }
}

TEST(ValidazioneScala, CasiLimite) {
    DatiScala d = testing::ScalaTipo();
    d.ModoCarichi = 0, d.AltezzaSolaio = 20;
    EXPECT_TRUE(VerificaDati(d).empty());
    // Abscissae on the tips are on the stair; a negative height difference is a descent.
    d.LuceSbalzoSx = 50, d.LuceSbalzoDx = 40;
    d.AscissaF1 = -50, d.AscissaM2 = 580, d.DislivelloPianerottoli = -170;
    EXPECT_TRUE(VerificaDati(d).empty());
    // A solid slab skips the joist checks whatever their boxes hold.
    d.SpessoreSoletta = 0, d.LarghezzaPignatte = 0;
    EXPECT_TRUE(VerificaDati(d).empty());
    // H 8 on 300: check 3 passes, the depth-to-span question follows and then nothing else.
    DatiScala b = testing::ScalaTipo();
    b.ModoCarichi = 0, b.AltezzaSolaio = 8, b.Copriferro = 2.5, b.LucePianerottoloSx = b.LucePianerottoloDx = 0;
    const auto v = VerificaDati(b);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].domanda, DomandaScala::OkAnnulla);
    // The same question with a value refused after it (a negative landing, a thin topping's
    // question with an abscissa off the stair): the refusals alone, the run ends without asking
    // (the question came first, and its OK only led to the refusal).
    DatiScala r = b;
    r.LucePianerottoloSx = -5;
    DatiScala t = testing::ScalaTipo();
    t.ModoCarichi = 0, t.AltezzaSolaio = 20, t.SolaioAlleggerito = 1, t.SpessoreSoletta = 3, t.AscissaF2 = 541;
    for (const DatiScala* c : {&r, &t}) {
        const auto w = VerificaDati(*c);
        ASSERT_FALSE(w.empty());
        for (const AvvisoScala& a : w) EXPECT_EQ(a.domanda, DomandaScala::Nessuna) << a.messaggio;
    }
}

}  // namespace
}  // namespace dunor
