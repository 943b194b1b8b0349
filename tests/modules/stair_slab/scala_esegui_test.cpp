// The stair's run as a user drives it, headless: the checks' messages and questions, a run by
// either method with and without the seismic action, the project unchanged by it, and the two
// seismic buttons.
#include <gtest/gtest.h>

#include <string>

#include "common/records/scambio_sismico.h"
#include "dialogs/sismica/dati_sismici.h"
#include "modules/stair_slab/analysis/scala_input.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/text_file.h"
#include "tests/modules/stair_slab/scala_finestra_prova.h"

namespace dunor {
namespace {

class EseguiScala : public testing::FinestraScala {
protected:
    void SetUp() override {
        FinestraScala::SetUp();
        apri();
        scrivi(kScAltezzaSolaio, "20", 1);  // 1/30 of the 540 span: no question
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
};

TEST_F(EseguiScala, ScalaConSbalziForzeECoppieConOgniMetodo) {
    const std::pair<int, const char*> caselle[] = {{10, "100"}, {11, "120"}, {30, "500"}, {31, "200"}, {32, "300"},
                                                   {33, "-50"}, {34, "400"}, {35, "150"}, {36, "-300"}, {37, "600"}};
    for (const auto& [i, t] : caselle) scrivi(i, t, i >= 30 ? 2 : 1);
    ASSERT_TRUE(salva("scala.scr"));
    struct Caso {
        bool sl, sisma;
    } casi[] = {{true, false}, {true, true}, {false, false}};
    for (const Caso& c : casi) {
        torna_ai_dati();
        (c.sl ? dunor().OpzSL : dunor().OpzTA).click();
        scheda(2);
        if ((w().chkAzioneSism.Value() == platform::vbChecked) != c.sisma) w().chkAzioneSism.click();
        if (c.sisma) scrivi(kScAccelerazioneSpettrale, "0,3", 2);
        ASSERT_TRUE(dunor().MNU_File_Salva_Click());
        const std::string prima = rt::read_file(lavori() / "scala.scr");
        const DatiScala dati_prima = w().dati();
        const std::size_t n = messaggi().size();
        esegui();
        EXPECT_EQ(messaggi().size(), n) << messaggi().back();
        const RisultatiScala* r = w().Risultati();
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->SLU.F[0], 500 * (c.sl ? 1.5 : 1.0), 1e-9);
        EXPECT_EQ(r->InviluppoSismico, c.sl && c.sisma);
        EXPECT_NEAR(r->Sismica.F[1], 300 * (c.sl && c.sisma ? 1.3 : 1.0), 1e-9);
        EXPECT_EQ(r->SaltoM[0].tratto, 'C');
        EXPECT_EQ(r->SaltoM[1].tratto, 'D');
        EXPECT_EQ(r->SaltoF[1].tratto, 'S');
        EXPECT_EQ(r->Momento[TrattoScala::Sin].size(), 101u);
        EXPECT_EQ(r->Momento[TrattoScala::Des].size(), 121u);
        EXPECT_LT(r->MomentoMaxNeg, 0);
        EXPECT_GT(r->MomentoMaxPos, 0);
        EXPECT_EQ(w().dati(), dati_prima);
        ASSERT_TRUE(dunor().MNU_File_Salva_Click());
        EXPECT_EQ(rt::read_file(lavori() / "scala.scr"), prima);
    }
    // An edit after the run: the results are no longer current.
    scrivi(kScCaricoVariabile, "300", 2);
    EXPECT_EQ(w().Risultati(), nullptr);
}

TEST_F(EseguiScala, ControlliConMessaggiDomandeESchede) {
    // An empty box.
    scrivi(kScLucePianerottoloDx, "", 1);
    scheda(0);
    esegui();
    EXPECT_EQ(messaggi().back(), "Campo dati vuoto non ammesso!");
    EXPECT_EQ(ui.messages().back().title, w().Caption());
    EXPECT_EQ(w().SSTab1.Tab(), 1);
    EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[kScLucePianerottoloDx]);
    scrivi(kScLucePianerottoloDx, "120", 1);
    // A flight of no width: refused on its box, no result.
    scrivi(kScLarghezzaRampa, "0", 1);
    scheda(0);
    esegui();
    EXPECT_EQ(messaggi().back(), "Larghezza Rampa = 0\r\nValore non ammesso.");
    EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[kScLarghezzaRampa]);
    EXPECT_EQ(w().Risultati(), nullptr);
    scrivi(kScLarghezzaRampa, "120", 1);
    // The depth-to-span question: "Annulla" goes back to box 22, OK runs.
    scrivi(kScAltezzaSolaio, "16", 1);
    ui.answer_message(platform::vbCancel);
    esegui();
    EXPECT_EQ(ui.messages().back().button_set(), platform::vbOKCancel);
    EXPECT_EQ(ui.messages().back().default_button(), 1);
    EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[kScAltezzaSolaio]);
    EXPECT_EQ(w().Risultati(), nullptr);
    ui.answer_message(platform::vbOK);
    esegui();
    EXPECT_NE(w().Risultati(), nullptr);
    // Rck 0 stops on the materials' message, and the earlier result is gone.
    scrivi(kScAltezzaSolaio, "20", 1);
    dunor().Op_Tensioni1.click();
    scrivi(kScRck, "0", 0);
    const std::size_t n = messaggi().size();
    esegui();
    ASSERT_GT(messaggi().size(), n);
    EXPECT_EQ(w().Risultati(), nullptr);
}

// Every way out of a run gives the default pointer back: a refused load, a run whose diameters
// cannot reinforce, and the flight and right landing of 1 cm with cover 2, whose distribution
// spacing once overflowed its conversion and left "Errore imprevisto" and the hourglass.
TEST_F(EseguiScala, OgniUscitaRestituisceIlPuntatore) {
    dunor().OpzSL.click();
    scrivi(kScCaricoVariabile, "999999999999999999999", 2);
    esegui();
    EXPECT_NE(messaggi().back().find("Valore troppo grande non ammesso (max 100000)."), std::string::npos) << messaggi().back();
    EXPECT_EQ(w().ActiveControl(), &w().TXT_Dati[kScCaricoVariabile]);
    EXPECT_EQ(platform::Screen::MousePointer(), platform::vbDefault);
    EXPECT_EQ(w().Risultati(), nullptr);
    scrivi(kScCaricoVariabile, "100000", 2);
    esegui();
    EXPECT_EQ(messaggi().back().rfind("Diametri del ferro insufficienti.", 0), 0u) << messaggi().back();
    EXPECT_EQ(platform::Screen::MousePointer(), platform::vbDefault);
    EXPECT_EQ(w().Risultati(), nullptr);
    scrivi(kScCaricoVariabile, "400", 2);
    scrivi(kScLuceRampa, "1", 1);
    scrivi(kScLucePianerottoloDx, "1", 1);
    scrivi(kScCopriferro, "2", 1);
    const std::size_t n = messaggi().size();
    esegui();
    EXPECT_EQ(messaggi().size(), n) << messaggi().back();
    EXPECT_EQ(platform::Screen::MousePointer(), platform::vbDefault);
    ASSERT_NE(w().Risultati(), nullptr);
    EXPECT_EQ(w().Risultati()->Progetto.PassoRipartizione, 20);  // 30 cm cut to the depth
}

TEST_F(EseguiScala, PeriodoESitoSismico) {
    dunor().OpzSL.click();
    scheda(2);
    w().chkAzioneSism.click();
    w().cmdTempoVibr.click();
    const double T1 = ValoreCasellaScala(box(kScPeriodoProprio));
    EXPECT_GT(T1, 0.05);
    EXPECT_EQ(box(kScPeriodoProprio).size(), 7u) << "0.00000";
    // The dialog opens on the vertical design spectrum with the stair's T1; OK brings T1 and
    // S(T1) back.
    int tipo = -1;
    double periodo = -1;
    ui.on_modal("DatiSismici", [&](platform::Form& f) {
        auto& d = dynamic_cast<DatiSismici&>(f);
        tipo = static_cast<int>(ValoriSismici(30).numero());
        periodo = ValoriSismici(29).numero();
        d.txtLON.type("13,4");
        d.txtLAT.type("42,35");
        d.cmdOK.click();
    });
    w().cmdDatiSism.click();
    EXPECT_EQ(tipo, 5);
    EXPECT_NEAR(periodo, T1, 1e-5);
    EXPECT_EQ(box(kScAccelerazioneSpettrale), rt::format_number(ValoriSismici(33).numero(), "0.00000"));
    EXPECT_TRUE(w().dati().SitoDaDatiSismici);
    EXPECT_EQ(w().dati().ValoriSismici, ValoriSismici);
    // Typing S(T1) clears it; "Annulla" changes nothing.
    scrivi(kScAccelerazioneSpettrale, "0,25", 2);
    EXPECT_FALSE(w().dati().SitoDaDatiSismici);
    const DatiScala prima = w().dati();
    ui.on_modal("DatiSismici", [](platform::Form& f) { dynamic_cast<DatiSismici&>(f).cmdAnnulla.click(); });
    w().cmdDatiSism.click();
    EXPECT_EQ(w().dati(), prima);
    // No stiffness: the message, box 45 as it was.
    const std::string t = box(kScPeriodoProprio);
    scrivi(kScAltezzaSolaio, "0", 1);
    scheda(2);
    w().cmdTempoVibr.click();
    EXPECT_EQ(messaggi().back(), "Periodo non calcolabile: rigidezza della soletta nulla.");
    EXPECT_EQ(box(kScPeriodoProprio), t);
}

}  // namespace
}  // namespace dunor
