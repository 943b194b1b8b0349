// The pile cap's command words and construction sheet, headless as the main window sends them:
// the drawing words while no sheet stands, the pan button's word left in the tag, the sheet
// prepared from the run's bars, shown, zoomed, panned, exported as DXF under "\Doc" and printed,
// the bar words through the dispatcher, the view words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "platform/ui/bars.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class TavolaPlintoPali : public testing::SessionePlintoPali {
protected:
    void esegui(const std::string& nome) {
        apri();
        ASSERT_TRUE(salva(nome));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    }
    std::string leggi(const fs::path& p) {
        std::string s;
        for (const auto& r : righe(p)) s += r + "\n";
        return s;
    }
};

// After a run and before the sheet is prepared, "Disegno", "DXF" and "Stampa Disegno" each say
// that the sheet is not available and do nothing; the zoom words do nothing either.
TEST_F(TavolaPlintoPali, SenzaTavolaLeParoleDelDisegnoLoDicono) {
    esegui("pali.plp");
    for (const char* parola : {"Disegno", "DXF", "Stampa Disegno"}) {
        const std::size_t prima = ui.messages().size();
        w().Invia(parola);
        ASSERT_EQ(ui.messages().size(), prima + 1) << parola;
        EXPECT_EQ(ui.messages().back().text, kTavolaPlintoNonDisponibile);
        EXPECT_FALSE(w().Picture1.Visible());
        EXPECT_EQ(w().Tag(), "");
    }
    w().Invia("Zoom Piu");
    EXPECT_EQ(w().Comandi.Zoom.livello, 0);
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "pali.dxf"));
}

// The sheet from the run's bars: its bitmap under "\Img", shown; "Zoom Piu" then "Zoom Meno"
// restore the width; the release of the pan button leaves "Pan" in the tag and an activation
// does not turn pan on again; "DXF" writes "\Doc\a.b.dxf" (the base name not cut at its first
// dot) with both sections and the plan; the print goes out in landscape.
TEST_F(TavolaPlintoPali, TavolaSulloSchermoInDxfEStampata) {
    esegui("a.b.plp");
    ASSERT_TRUE(w().PredisposizioneDisegni());
    EXPECT_TRUE(fs::exists(lavori() / "Img" / "a.b.bmp"));
    w().Invia("Disegno");
    ASSERT_TRUE(w().Picture1.Visible());
    auto& p = w().Picture1;
    const double w0 = p.scale_width();
    w().Invia("Zoom Piu");
    EXPECT_NEAR(p.scale_width(), w0 / 1.5, 1e-9 * w0);
    w().Invia("Zoom Meno");
    EXPECT_NEAR(p.scale_width(), w0, 1e-9 * w0);

    auto& pan = dunor().BarraStrum.Buttons(8);
    dunor().BarraStrum.click_button(8);
    ASSERT_EQ(pan.Value(), platform::tbrPressed);
    EXPECT_TRUE(Mouse.PanAttivo);
    const int livello = w().Comandi.Zoom.livello;
    dunor().BarraStrum.click_button(8);
    EXPECT_FALSE(Mouse.PanAttivo);
    EXPECT_EQ(w().Tag(), "Pan");
    for (int i = 0; i < 3; ++i) w().Activate();
    EXPECT_FALSE(Mouse.PanAttivo);
    EXPECT_EQ(w().Comandi.Zoom.livello, livello);
    EXPECT_EQ(w().Tag(), "");

    const std::size_t m0 = ui.messages().size();
    w().Invia("DXF");
    const fs::path dxf = lavori() / "Doc" / "a.b.dxf";
    ASSERT_TRUE(fs::exists(dxf));
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "a.dxf"));
    ASSERT_EQ(ui.messages().size(), m0 + 1);
    EXPECT_EQ(ui.messages().back().text.rfind("Creazione del file completata.", 0), 0u) << ui.messages().back().text;
    const std::string testo = leggi(dxf);
    for (const char* t : {"SEZ. A-A", "SEZ. B-B", "PIANTA"}) EXPECT_NE(testo.find(t), std::string::npos) << t;
    // No text of the sheet on another (the straight bar's run figure stood on its "L="), none on a line.
    etichette_test::NessunTestoSovrapposto(dxf);
    etichette_test::NessunTestoSuLinee(dxf);
    w().Invia("Stampa Disegno");
    EXPECT_FALSE(w().UltimaStampaTavola.empty());

    // Bars edited after the sheet: it no longer shows them, and says so.
    Armature.FerroSel = 1;
    Armature.TipoSelezione = "Long";
    w().Invia("Long_DiminuisceNum");
    const std::size_t m1 = ui.messages().size();
    w().Invia("Disegno");
    ASSERT_EQ(ui.messages().size(), m1 + 1);
    EXPECT_EQ(ui.messages().back().text, kTavolaPlintoSuperata);
}

// The bar words through the dispatcher on the selected bar: the diameter stops at 30, the count
// at 1, the text follows; an unknown word clears the tag and changes nothing.
TEST_F(TavolaPlintoPali, ParoleDelFerroEParolaIgnota) {
    esegui("parole.plp");
    auto& f = Armature.Ferri;
    Armature.FerroSel = 1;
    Armature.TipoSelezione = "Long";
    f.NumFerriGruppo(1) = 2;
    for (int k = 0; k < 12; ++k) w().Invia("Long_AumentaFi");
    EXPECT_EQ(f.Diametro(1), 30);
    for (int k = 0; k < 3; ++k) w().Invia("Long_DiminuisceNum");
    EXPECT_EQ(f.NumFerriGruppo(1), 1);
    EXPECT_EQ(rt::trim(f.TestoFerro(1).str()).rfind("1" + std::string(rt::kDiameterSign) + "30", 0), 0u)
        << f.TestoFerro(1).str();
    const int n = Armature.NumFerri;
    w().Invia("parola ignota");
    EXPECT_EQ(w().Tag(), "");
    EXPECT_EQ(Armature.NumFerri, n);
}

}  // namespace
}  // namespace dunor
