// The footing's run from toolbar button 27 as a user drives it, headless: limit states and
// allowable stresses with water and both moments, the input checks, the stops, and the project
// that a run leaves as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "tests/modules/spread_footing/plinto_prova.h"

namespace dunor {
namespace {

using testing::FinestraPlinto;

class EseguiPlinto : public FinestraPlinto {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
    // The messages from the last segna() on.
    void segna() { segno_ = ui.messages().size(); }
    std::vector<platform::MessageBoxRequest> richieste() const {
        return {ui.messages().begin() + static_cast<std::ptrdiff_t>(segno_), ui.messages().end()};
    }
    std::size_t segno_ = 0;
    // Water at 60 below the ground, the moments in both directions and the horizontal forces
    // pointing opposite ways.
    void carichi_e_falda() {
        scheda(2);
        w().CheckFalda.click();
        scrivi(kPlProfonditaFalda, "60", 2);
        scrivi(kPlMomentoXG1, "3000", 3);
        scrivi(kPlMomentoYG1, "-2000", 3);
        scrivi(kPlForzaOrizXG1, "2500", 3);
        scrivi(kPlForzaOrizYG1, "-1500", 3);
    }
};

// Limit states, then allowable stresses: the run's loads are factored in its own copy only,
// the water and both moments reach the bearing capacity and the pressures, and the project
// saved after the two runs is the one saved before them.
TEST_F(EseguiPlinto, StatiLimiteETensioniAmmissibili) {
    apri();
    carichi_e_falda();
    ASSERT_TRUE(salva("prima.pls"));
    const auto prima = righe(lavori() / "prima.pls");
    const DatiPlinto d = w().dati();
    const auto g = GeometriaPlinto(d);

    ASSERT_EQ(Metodo.MetodoCalcolo, 1);
    segna();
    esegui();
    EXPECT_TRUE(richieste().empty()) << richieste().front().text;
    const RisultatiPlinto& r = w().risultati();
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double N = 1.3 * (50000 + g.PesoPlintoEsatto) + 1.5 * g.PesoTerrenoEsatto;
    EXPECT_NEAR(r.Risultante.N, N, 1e-6);
    const double leva = d.AltezzaPlinto + d.AltezzaMagrone;
    EXPECT_NEAR(r.Risultante.eX, 1.3 * (3000 * 100 + 2500 * leva) / N, 1e-9);
    EXPECT_NEAR(r.Risultante.eY, 1.3 * (-2000 * 100 - 1500 * leva) / N, 1e-9);
    EXPECT_NEAR(r.Risultante.H, 1.3 * std::hypot(2500, 1500), 1e-9);
    // Water at 60, foundation at 100: submerged below the table, its pressure added.
    EXPECT_NEAR(r.Portanza.qD, 1e-6 * (1800 * 60 + 1000 * 40), 1e-12);
    EXPECT_NEAR(r.Portanza.u, 0.04, 1e-12);
    EXPECT_GT(r.Portanza.Dimezzamenti, 0);
    EXPECT_NEAR(r.Ed, N / (r.Risultante.BEfficace * r.Risultante.LEfficace), 1e-9);
    EXPECT_NEAR(r.Rd, r.Portanza.QLimite / 2.3, 1e-12);
    EXPECT_DOUBLE_EQ(r.Calcolo.SigmaC, Materiali.Fcd);
    // The boxes keep what was typed: no design strength in the allowable stress, no pressure in
    // box 26.
    EXPECT_EQ(box(kPlSigmaCAmm), "97,5");
    EXPECT_EQ(box(kPlCaricoLimite), "0");
    EXPECT_EQ(box(kPlForzaVertG1), "50000");

    ai_dati();
    dunor().OpzTA.click();
    segna();
    esegui();
    EXPECT_TRUE(richieste().empty()) << richieste().front().text;
    const RisultatiPlinto& t = w().risultati();
    ASSERT_TRUE(t.Riuscito) << t.Messaggio;
    EXPECT_NEAR(t.Risultante.N, 50000 + g.PesoPlintoEsatto + g.PesoTerrenoEsatto, 1e-6);
    EXPECT_DOUBLE_EQ(t.Calcolo.SigmaC, 97.5);
    EXPECT_NEAR(t.TensioneRifTerreno, t.Portanza.QLimite / 3, 1e-12);
    EXPECT_TRUE(t.Pressioni.Parzializzata || t.Pressioni.Massima > t.Pressioni.MaxX);
    EXPECT_EQ(t.VerificaTA, t.Pressioni.Massima <= t.TensioneRifTerreno);

    // Fault pinned: the unit weight of the Ngamma term kept the first run's value. A weight typed
    // after a run is the next run's.
    scheda(2);
    w().CheckFalda.click();
    scrivi(kPlPesoTerreno, "1600", 2);
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_NEAR(w().risultati().Portanza.GammaB, 1600e-6, 1e-15);
    scrivi(kPlPesoTerreno, "1800", 2);
    w().CheckFalda.click();
    scrivi(kPlProfonditaFalda, "60", 2);

    ai_dati();
    dunor().OpzSL.click();
    ASSERT_TRUE(salva("dopo.pls"));
    EXPECT_EQ(righe(lavori() / "dopo.pls"), prima);
}

// Fault pinned: a limit-state run wrote its mean pressure into box 26, which the next
// allowable-stress run then took as the service limit and the project saved. Box 26 keeps 2,0.
TEST_F(EseguiPlinto, IlCaricoLimiteDiEsercizioResta) {
    apri();
    dunor().OpzTA.click();
    scheda(2);
    w().CheckSigTer.click();
    scrivi(kPlCaricoLimite, "2,0", 2);
    ASSERT_TRUE(salva("prima.pls"));
    dunor().OpzSL.click();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_TRUE(w().risultati().Portanza.Calcolata);
    EXPECT_EQ(box(kPlCaricoLimite), "2,0");
    ai_dati();
    dunor().OpzTA.click();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_FALSE(w().risultati().Portanza.Calcolata);
    EXPECT_DOUBLE_EQ(w().risultati().TensioneRifTerreno, 2.0);
    ASSERT_TRUE(salva("dopo.pls"));
    EXPECT_EQ(righe(lavori() / "dopo.pls"), righe(lavori() / "prima.pls"));
}

// A run the base cannot bear stops with the program's message and leaves no result; the good
// run before it is not current any more.
TEST_F(EseguiPlinto, CalcoloInterrottoNonLasciaRisultati) {
    apri();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito);
    scrivi(kPlMomentoXG1, "80000", 3);
    segna();
    esegui();
    ASSERT_EQ(richieste().size(), 1u);
    EXPECT_EQ(richieste()[0].text, "Il calcolo non può essere eseguito.\r\nLa risultante è esterna alla base del plinto.");
    EXPECT_EQ(richieste()[0].title, "Dunor");
    EXPECT_EQ(richieste()[0].icon(), 0);
    EXPECT_FALSE(w().risultati().Riuscito);
    EXPECT_EQ(w().risultati().Pressioni.Massima, 0);
    EXPECT_EQ(ui.mouse_pointer(), platform::vbDefault);

    // No vertical load in limit states: refused, not divided by.
    scrivi(kPlMomentoXG1, "0", 3);
    scrivi(kPlForzaVertG1, "0", 3);
    segna();
    esegui();
    ASSERT_EQ(richieste().size(), 1u);
    EXPECT_EQ(richieste()[0].text, "Il calcolo non può essere eseguito.\r\nIl carico verticale sulla fondazione non è positivo.");
    EXPECT_FALSE(w().risultati().Riuscito);
}

// The main toolbar after a run, clicked as the user clicks it: a run that stops leaves the
// diagram and reinforcement buttons off; a good one turns them on with the reinforcement
// screen shown and its button down, so that 28 opens the diagrams and 29 the bars again; a
// stopped run after it turns them off. (A good run once left 28 and 29 greyed: no result view
// could be reached from the toolbar.)
TEST_F(EseguiPlinto, PulsantiDelleVisteDopoIlCalcolo) {
    apri();
    auto& barra = dunor().BarraStrum;
    auto& p = w().Pagina;
    const auto stato = [&](bool si, const char* quando) {
        for (int i : {28, 29}) EXPECT_EQ(barra.Buttons(i).Enabled(), si) << quando << " " << i;
        EXPECT_EQ(dunor().MNU_Vista_Diagram.Enabled(), si) << quando;
        EXPECT_EQ(dunor().MNU_Vista_Arm.Enabled(), si) << quando;
        for (int i : {30, 31}) EXPECT_FALSE(barra.Buttons(i).Enabled()) << quando << " " << i;
    };
    scrivi(kPlMomentoXG1, "80000", 3);
    esegui();
    ASSERT_FALSE(w().risultati().Riuscito);
    stato(false, "stopped first run");

    scrivi(kPlMomentoXG1, "0", 3);
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    stato(true, "good run");
    EXPECT_EQ(barra.Buttons(29).Value(), platform::tbrPressed);
    EXPECT_EQ(barra.Buttons(29).ToolTipText(), "Chiudi Armatura");
    EXPECT_TRUE(dunor().MNU_Vista_Arm.Checked());
    EXPECT_TRUE(p.PicArm3.Visible());

    barra.click_button(28);
    EXPECT_TRUE(p.Pic1.Visible());
    EXPECT_FALSE(p.PicArm3.Visible());
    EXPECT_EQ(barra.Buttons(28).Value(), platform::tbrPressed);
    EXPECT_EQ(barra.Buttons(29).Value(), platform::tbrUnpressed);
    barra.click_button(29);
    EXPECT_TRUE(p.PicArm3.Visible());
    EXPECT_FALSE(p.Pic1.Visible());
    EXPECT_EQ(barra.Buttons(28).Value(), platform::tbrUnpressed);

    ai_dati();
    scrivi(kPlMomentoXG1, "80000", 3);
    esegui();
    ASSERT_FALSE(w().risultati().Riuscito);
    stato(false, "stopped run after a good one");
}

// The run goes on to the footing's design: with a column load the height cannot carry, the
// recommended height is shown without icon under the program's title, and the run's result,
// design and checks included, stands.
TEST_F(EseguiPlinto, AvvisiDelProgettoNonFermanoIlCalcolo) {
    apri();
    esegui();
    ASSERT_TRUE(w().risultati().Progetto.Riuscito) << w().risultati().Progetto.Messaggio;
    EXPECT_GT(w().risultati().Progetto.NumFerriX, 1);
    EXPECT_GT(w().risultati().Verifiche.MomentoUltimoX, 0);

    scrivi(kPlForzaVertG1, "300000", 3);
    segna();
    esegui();
    const RisultatiPlinto& r = w().risultati();
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    ASSERT_TRUE(r.Progetto.Riuscito) << r.Progetto.Messaggio;
    ASSERT_GT(r.Progetto.AltezzaConsigliata, w().dati().AltezzaPlinto);
    const std::string atteso = "Altezza del plinto insufficiente: valore consigliato >= '" +
                               std::to_string(static_cast<int>(r.Progetto.AltezzaConsigliata)) + "'.";
    const auto msg = richieste();
    ASSERT_FALSE(msg.empty());
    EXPECT_EQ(msg[0].text, atteso);
    EXPECT_EQ(msg[0].title, "Dunor");
    EXPECT_EQ(msg[0].icon(), 0);
    EXPECT_EQ(msg.size(), r.Progetto.Avvisi.size());
}

// Fault pinned: "Forza perm. strutturale" 999999999999 on a 220 x 220 x 70 footing grew the
// process past 10 GB once the warnings were answered; 999999999 laid out 23363 bent bars of ø30
// in 220 cm as a result. The largest load the box takes (10000 t) still asks more bars than
// the footing holds: the warnings are shown, then the design's refusal. A load beyond it is
// refused before the run with the box's largest value. Either way the run leaves no result: no
// bars, no result screen, the good run before it not current any more.
TEST_F(EseguiPlinto, CaricoEnormeFermaIlCalcolo) {
    apri();
    scrivi(kPlLarghezzaPlinto, "220", 1);
    scrivi(kPlProfonditaPlinto, "220", 1);
    scrivi(kPlAltezzaPlinto, "70", 1);
    esegui();
    ASSERT_TRUE(w().risultati().Progetto.Riuscito) << w().risultati().Progetto.Messaggio;
    for (const char* carico : {"10000000", "999999999", "999999999999"}) {
        ai_dati();
        scrivi(kPlForzaVertG1, carico, 3);
        segna();
        esegui();
        const auto msg = richieste();
        ASSERT_FALSE(msg.empty()) << carico;
        if (std::string(carico) == "10000000") {
            EXPECT_EQ(msg.back().text, "Il calcolo delle armature del plinto non può essere eseguito: il numero di "
                                       "ferri richiesto è fuori misura.");
            EXPECT_EQ(msg.front().text.rfind("Altezza del plinto insufficiente", 0), 0u);
        } else {
            ASSERT_EQ(msg.size(), 1u) << carico;
            EXPECT_EQ(msg[0].text, "Forza verticale perm. strutturale=" + std::string(carico) +
                                       ": Valore non ammesso.\r\nValore massimo: 10000000");
        }
        EXPECT_EQ(msg.back().icon(), platform::vbExclamation) << carico;
        EXPECT_FALSE(w().risultati().Riuscito) << carico;
        EXPECT_FALSE(w().risultati().Progetto.Riuscito) << carico;
        EXPECT_FALSE(dunor().BarraStrum.Buttons(29).Enabled()) << carico;
        EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled()) << carico;
        EXPECT_EQ(ui.mouse_pointer(), platform::vbDefault) << carico;
    }
}

// The checks before the run: an empty box, then the values, every message in order and the
// focus on the box of the last; nothing is computed.
TEST_F(EseguiPlinto, ControlliPrimaDelCalcolo) {
    apri();
    scrivi(kPlLarghezzaPlinto, "", 1);
    segna();
    esegui();
    ASSERT_EQ(richieste().size(), 1u);
    EXPECT_EQ(richieste()[0].text, "Campo dati vuoto non ammesso!");
    EXPECT_EQ(richieste()[0].icon(), platform::vbExclamation);
    EXPECT_TRUE(w().TXT_Dati[kPlLarghezzaPlinto].focused());
    EXPECT_FALSE(w().risultati().Riuscito);

    scrivi(kPlLarghezzaPlinto, "200", 1);
    scrivi(kPlCopriferro, "2", 1);
    scrivi(kPlCoeffOmog, "0", 0);
    segna();
    esegui();
    ASSERT_EQ(richieste().size(), 2u);
    EXPECT_EQ(richieste()[0].text, "Copriferro=2: Valore non ammesso.\r\nValore minimo: 3");
    EXPECT_EQ(richieste()[1].text, "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15");
    EXPECT_TRUE(w().TXT_Dati[kPlCoeffOmog].focused());
    EXPECT_FALSE(w().risultati().Riuscito);
    EXPECT_EQ(ui.mouse_pointer(), platform::vbDefault);
}

}  // namespace
}  // namespace dunor
