// The slab run as a user gives it, headless: a three-span slab with both cantilevers typed in,
// run from toolbar button 27 by either method, with and without load patterns; the project saved
// after the run is the one saved before it; a failed run shows its message and keeps nothing;
// the construction drawing prepared, shown, zoomed, printed and exported.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/dunor.h"
#include "common/comandi.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "modules/floor_slab/analysis/solaio_input.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/services.h"
#include "runtime/files.h"
#include "tests/modules/floor_slab/solaio_tre_campate.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class EseguiSolaio : public testing::SolaioTreCampate {};

TEST_F(EseguiSolaio, ThreeSpansWithBothCantileversByEitherMethodWithAndWithoutPatterns) {
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    for (bool sl : {false, true})
        for (bool schemi : {false, true}) {
            (sl ? dunor().OpzSL : dunor().OpzTA).SetValue(true);
            if ((dunor().Check_CdC.Value() == platform::vbChecked) != schemi) dunor().Check_CdC.click();
            ASSERT_TRUE(dunor().MNU_File_Salva_Click());
            const std::string prima = rt::read_file(progetto());
            const DatiSolaio dati_prima = w().dati();
            const std::size_t n_messaggi = messaggi().size();
            pulsante_27();
            torna_ai_dati();
            const std::string caso = std::string(sl ? "S.L." : "T.A.") + (schemi ? ", patterns" : ", full load");
            EXPECT_TRUE(messaggi_da(n_messaggi).empty()) << caso << ": " << messaggi().back();
            const RisultatiSolaio* r = w().Risultati();
            ASSERT_NE(r, nullptr) << caso;
            EXPECT_EQ(r->n, 3);
            EXPECT_DOUBLE_EQ(r->CoeffG1, sl ? 1.3 : 1.0) << caso;
            EXPECT_EQ(r->CampataCaricata[1][3], !schemi) << caso;  // condition 1: spans 1 and 2
            EXPECT_GT(r->MomentoAppoggio[1], 0) << caso;           // both cantilevers
            EXPECT_GT(r->MomentoAppoggio[4], 0) << caso;
            EXPECT_GT(r->MomentoCampata[2], 0) << caso;
            // The input is as the user typed it: characteristic values in cm, saved unchanged.
            EXPECT_EQ(w().dati(), dati_prima) << caso;
            EXPECT_EQ(w().dati().CaricoG1[1], 296) << caso;
            EXPECT_EQ(w().dati().LuceCampata[2], 520) << caso;
            ASSERT_TRUE(dunor().MNU_File_Salva_Click());
            EXPECT_EQ(rt::read_file(progetto()), prima) << caso;
        }
}

TEST_F(EseguiSolaio, AFailedRunShowsItsMessageAndKeepsNoResult) {
    pulsante_27();
    ASSERT_NE(w().Risultati(), nullptr);
    // Rck 0 passes the window's checks; the analysis refuses it before it starts.
    w().TXT_Dati[kCampoRck].SetText("0");
    EXPECT_EQ(w().Risultati(), nullptr) << "an edit after the run: the results are no longer current";
    const std::size_t prima = messaggi().size();
    pulsante_27();
    const auto m = messaggi_da(prima);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back(),
              "Resistenza caratteristica del calcestruzzo (Rck) non valida: deve essere maggiore di zero.");
    EXPECT_EQ(ui.messages().back().title, w().Caption());
    EXPECT_EQ(w().Risultati(), nullptr);
    // Put right, the run gives results again.
    w().TXT_Dati[kCampoRck].SetText("300");
    pulsante_27();
    EXPECT_NE(w().Risultati(), nullptr);
}

TEST_F(EseguiSolaio, ConstructionDrawingShownZoomedPrintedAndExported) {
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    pulsante_27();
    ASSERT_NE(w().Risultati(), nullptr);
    // Before the drawing is prepared the commands say so and write nothing.
    std::size_t prima = messaggi().size();
    invia("Disegno");
    invia("DXF");
    ASSERT_EQ(messaggi().size(), prima + 2);
    EXPECT_NE(messaggi().back().find("non è ancora pronto"), std::string::npos) << messaggi().back();
    const fs::path dxf = lavori() / "Doc" / "solaio3.dxf";
    EXPECT_FALSE(fs::exists(dxf));
    // Prepared (as the re-check does), with a rib in span 2 (520 ≥ 500).
    OpzioniModulo.LuceRipart = 500;
    OpzioniModulo.Lateriz = 25;
    OpzioniModulo.AltTitolo = 20;
    OpzioniModulo.AltTesto = 8;
    OpzioniModulo.AltQuote = 8;
    RisultatiSolaio r = *w().Risultati();
    ASSERT_TRUE(w().PredisposizioneDisegni(r));
    EXPECT_TRUE(r.Totali.Validi);
    EXPECT_EQ(r.Totali.NumNervRip15 + r.Totali.NumNervRip10, 1);
    EXPECT_GT(r.Totali.PesoTotaleFerri, 0);
    EXPECT_EQ(w().storia_zoom().livello, 1);
    EXPECT_TRUE(fs::exists(lavori() / "Img" / "solaio3.bmp"));
    // "&Esecutivi" shows it; a zoom and back.
    ASSERT_TRUE(dunor().MNU_Vista_Disegni.Enabled());
    dunor().MNU_Vista_Disegni.click();
    EXPECT_TRUE(w().Picture1.Visible());
    const double larghezza = w().Picture1.scale_width();
    invia("Zoom Piu");
    EXPECT_LT(w().Picture1.scale_width(), larghezza);
    invia("Zoom Precedente");
    EXPECT_FLOAT_EQ(w().Picture1.scale_width(), larghezza);  // the history is single precision
    // Printed on one page, exported twice to the same bytes.
    prima = messaggi().size();
    invia("Stampa Disegno");
    EXPECT_EQ(messaggi().size(), prima);
    EXPECT_TRUE(fs::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;
    dunor().MNU_File_Esporta.click();
    ASSERT_TRUE(fs::exists(dxf));
    const std::string testo = rt::read_file(dxf);
    EXPECT_EQ(messaggi().back().substr(0, 30), std::string("Creazione del file completata."));
    EXPECT_NE(testo.find("LINE"), std::string::npos);
    dunor().MNU_File_Esporta.click();
    EXPECT_EQ(rt::read_file(dxf), testo);
    // A change of the input: the drawing is no longer shown nor exported.
    w().TXT_Dati[kCampoRck].SetText("350");
    prima = messaggi().size();
    invia("DXF");
    EXPECT_EQ(messaggi().size(), prima + 1);
}

// The run goes on into the design of the joists: every span gets its bottom and bent-up bars,
// every internal support's top bar (where the bent-up bars do not suffice) a length past the
// support's face, every bottom bar an
// anchorage of the options' straight length or half the support less the cover.
TEST_F(EseguiSolaio, TheRunDesignsTheBarsOfTheJoistByEitherMethod) {
    const std::regex testo_ferri("[1-9][0-9]*\xC3\xB8[0-9]+(\\+[1-9][0-9]*\xC3\xB8[0-9]+)?");
    for (bool sl : {false, true}) {
        (sl ? dunor().OpzSL : dunor().OpzTA).SetValue(true);
        pulsante_27();
        const RisultatiSolaio* r = w().Risultati();
        ASSERT_NE(r, nullptr) << (sl ? "S.L." : "T.A.");
        const ProgettoSolaio& p = r->Progetto;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(std::regex_match(p.ArmInferiore[i], testo_ferri)) << i << ": " << p.ArmInferiore[i];
            EXPECT_TRUE(std::regex_match(p.ArmPiegata[i], testo_ferri)) << i << ": " << p.ArmPiegata[i];
            for (double a : {p.AncorInfSin[i], p.AncorInfDes[i]})
                EXPECT_TRUE(a == 40 || a == 30.0 / 2 - 2) << "span " << i << ": " << a;
        }
        for (int j = 2; j <= 3; ++j) {
            if (p.Cavallotti[j].empty()) continue;  // the bent-up bars suffice there
            EXPECT_TRUE(std::regex_match(p.Cavallotti[j], testo_ferri)) << j << ": " << p.Cavallotti[j];
            EXPECT_GE(p.LCavallottoSin[j], 0.15 + 0.1 - 1e-9) << j;
            EXPECT_GE(p.LCavallottoDes[j], 0.15 + 0.1 - 1e-9) << j;
        }
        // Both cantilevers carry their top bars into the end spans.
        EXPECT_GT(p.LArmSbalzoSin, 0);
        EXPECT_GT(p.LArmSbalzoDes, 0);
        EXPECT_FALSE(p.ArmRipartizione.empty());
    }
}

// A span no two bars of the largest diameter can carry: the design's message, then the run has
// failed: no results and no result command.
TEST_F(EseguiSolaio, ADesignThatFailsFailsTheRun) {
    dunor().OpzTA.SetValue(true);
    scrivi(kCampoNumCampate, "1");
    for (int b : {7, 8, 9, 10, 27, 11, 12, 13, 14, 28, 21}) scrivi(b, "");
    scrivi(kCampoAltezzaSolaio, "20");
    scrivi(kCampoCopriferro, "2");
    scrivi(kCampoInterasseTravetti, "50");
    w().SSTab1.select_tab(2);
    digita(0, 1, 1, "700");
    digita(0, 1, 2, "2000");
    digita(0, 1, 3, "0");
    digita(0, 1, 4, "0");
    w().SSTab1.select_tab(0);
    ASSERT_EQ(w().dati().SigmaFeAmm, 2600);
    const std::size_t prima = messaggi().size();
    ui.answer_message(platform::vbOK);  // depth under 1/30 of the span: go on
    pulsante_27();
    const auto m = messaggi_da(prima);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.back(), "Diametri del ferro insufficienti.\rIncrementare l'altezza del solaio.");
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(PulsanteBarraStrum(5)->Enabled());
}

}  // namespace
}  // namespace dunor
