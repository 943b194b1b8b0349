// The stair's calculation report as a user meets it, headless: nothing to show before a report;
// the report of a run written through the window's entry point (the one the re-check of the
// edited bars ends with) under both methods, solid and lightened, saved in "\Doc"; "Mostra
// Relazione"; an edit of the report and the save question; a bar edited after the report marks
// it " - NON AGGIORNATA"; a "\Doc" that cannot be written leaves no report to show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/report/stato_relazione.h"
#include "common/stato_percorsi.h"
#include "tests/modules/stair_slab/scala_finestra_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class RelazioneScalaFinestra : public testing::FinestraScala {
protected:
    void SetUp() override {
        FinestraScala::SetUp();
        apri();
        scrivi(kScAltezzaSolaio, "20", 1);
        scrivi(kScLuceSbalzoSx, "100", 1);
        scrivi(kScLuceSbalzoDx, "80", 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    std::vector<std::string> da(std::size_t n) const {
        const auto m = messaggi();
        return {m.begin() + static_cast<long>(std::min(n, m.size())), m.end()};
    }
};

TEST_F(RelazioneScalaFinestra, RelazioneDiEntrambiIMetodi) {
    struct Caso {
        bool sl, alleggerito;
        const char* metodo;
    } casi[] = {{true, false, "Stati Limite"}, {true, true, "Stati Limite"}, {false, false, "Tensioni Ammissibili"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.metodo) + (c.alleggerito ? " alleggerito" : " pieno"));
        // A run ends on the reinforcement page: back to the input, where the method is chosen.
        torna_ai_dati();
        (c.sl ? dunor().OpzSL : dunor().OpzTA).click();
        scheda(1);
        if ((w().chkTipoSol.Value() == platform::vbChecked) != c.alleggerito) w().chkTipoSol.click();
        esegui();
        ASSERT_NE(w().Risultati(), nullptr);
        ASSERT_TRUE(w().ScriviRelazione());
        EXPECT_EQ(Percorsi.FileRelazione, w().EsitoUltimaRelazione().FileRelazione);
        ASSERT_TRUE(fs::exists(lavori() / "Doc" / Percorsi.FileRelazione));
        const std::string t = w().RTBox.Text();
        EXPECT_NE(t.find(c.sl ? "con il metodo semiprobabilistico agli Stati Limite." : "Tensioni Ammissibili"),
                  std::string::npos);
        EXPECT_NE(t.find("4.  COMPUTO MATERIALI"), std::string::npos);
        EXPECT_EQ(t.find("Immagini non trovate"), std::string::npos);
        EXPECT_TRUE(w().EsitoUltimaRelazione().ImmaginiMancanti.empty());
        EXPECT_EQ(t.find("(per un travetto)") != std::string::npos, c.alleggerito);
        EXPECT_FALSE(w().RelazioneNonAggiornata());
    }
}

TEST_F(RelazioneScalaFinestra, MostraModificaESegnaLaRelazione) {
    // Before any report the view is refused with what to do first.
    esegui();
    ASSERT_NE(w().Risultati(), nullptr);
    std::size_t n = messaggi().size();
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(da(n).size(), 1u);
    EXPECT_EQ(da(n)[0], w().AvvisoRelazioneAssente());
    EXPECT_FALSE(w().RTBox.Visible());

    ASSERT_TRUE(w().ScriviRelazione());
    n = messaggi().size();
    dunor().BarraStrum.click_button(30);
    EXPECT_TRUE(w().RTBox.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_NE(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
    EXPECT_EQ(dunor().Caption(), "Relazione (" + Percorsi.FileRelazione + ")");
    EXPECT_TRUE(da(n).empty()) << da(n)[0];
    // The right button with no selection and no rich text to paste: no menu.
    w().RTBox.SetSelStart(0);
    w().RTBox.SetSelLength(0);
    w().RTBox.mouse_up(platform::vbRightButton, 0, 300, 200);
    EXPECT_TRUE(ui.popups().empty());
    // The right button with a selection: the main window's text menu.
    w().RTBox.SetSelStart(0);
    w().RTBox.SetSelLength(9);
    ui.choose_popup_item("PopUpText_Copia");
    w().RTBox.mouse_up(platform::vbRightButton, 0, 300, 200);
    ASSERT_EQ(ui.popups().size(), 1u);
    EXPECT_EQ(ui.popups().back(), dunor().PopUpText.display_name());
    // An edit of the report: closing the view asks to save it.
    w().RTBox.SetSelStart(0);
    w().RTBox.SetSelText("Nota. ");
    EXPECT_TRUE(Relazione.RelazioneDaRigenerare);
    n = messaggi().size();
    ui.answer_message(platform::vbNo);
    dunor().BarraStrum.click_button(30);
    ASSERT_FALSE(da(n).empty());
    EXPECT_EQ(da(n)[0], "Salvare le modifiche apportate alla relazione?");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().RTBox.Visible());

    // A bar edited after the report: the report opens readable, marked, and is not printed.
    ASSERT_GE(Armature.NumFerri, 1);
    Armature.Ferri.NumFerriGruppo(1) += 1;
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    n = messaggi().size();
    dunor().BarraStrum.click_button(30);
    EXPECT_NE(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
    EXPECT_NE(dunor().Caption().find(" - NON AGGIORNATA"), std::string::npos) << dunor().Caption();
    EXPECT_NE(w().RTBox.BackColor(), platform::vbWhite);
    ASSERT_EQ(da(n).size(), 1u);
    EXPECT_TRUE(da(n)[0].starts_with("La relazione non \xC3\xA8 aggiornata")) << da(n)[0];
    dunor().BarraStrum.click_button(30);
    // Written again for these bars: current once more.
    ASSERT_TRUE(w().ScriviRelazione());
    EXPECT_FALSE(w().RelazioneNonAggiornata());
    dunor().BarraStrum.click_button(30);
    EXPECT_EQ(dunor().Caption().find("NON AGGIORNATA"), std::string::npos) << dunor().Caption();
    dunor().BarraStrum.click_button(30);
}

// Fault pinned: a report that could not be saved left the earlier run's file to be shown as the
// report of these bars.
TEST_F(RelazioneScalaFinestra, UnaCartellaDocNonScrivibileNonLasciaRelazione) {
    esegui();
    ASSERT_TRUE(w().ScriviRelazione());
    const std::string nome = Percorsi.FileRelazione;
    fs::remove_all(lavori() / "Doc");
    std::ofstream(lavori() / "Doc") << "x";
    std::size_t n = messaggi().size();
    EXPECT_FALSE(w().ScriviRelazione());
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    ASSERT_FALSE(da(n).empty());
    EXPECT_TRUE(da(n).back().starts_with("Relazione non completata: impossibile salvare il file")) << da(n).back();
    n = messaggi().size();
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(da(n).size(), 1u);
    EXPECT_EQ(da(n)[0], w().AvvisoRelazioneAssente());
    fs::remove(lavori() / "Doc");
    fs::create_directories(lavori() / "Doc");
}

}  // namespace
}  // namespace dunor
