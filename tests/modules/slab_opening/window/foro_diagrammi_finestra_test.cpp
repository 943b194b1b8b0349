// The diagrams' face of the slab-opening window after a run, headless as a user: the run draws
// the five views with their six bitmaps, "Mostra Diagrammi" from the main toolbar shows them with
// their separators, the pointer over the slab picture reads the run's characteristic loads, every
// view and zoom word goes through, and a failed run leaves nothing to show.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/dunor.h"
#include "common/comandi.h"
#include "common/stato_percorsi.h"
#include "modules/slab_opening/drawings/foro_diagrammi.h"
#include "platform/ui/bars.h"
#include "runtime/format.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// A BMP's width and height from its header (0, 0 when it cannot be read).
std::pair<int, int> MisureBmp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    unsigned char h[26] = {};
    if (!f.read(reinterpret_cast<char*>(h), 26) || h[0] != 'B' || h[1] != 'M') return {0, 0};
    const auto i32 = [&](int o) {
        return static_cast<int32_t>(h[o] | (h[o + 1] << 8) | (h[o + 2] << 16) | (static_cast<uint32_t>(h[o + 3]) << 24));
    };
    const int32_t alto = i32(22);
    return {i32(18), alto < 0 ? -alto : alto};
}

class DiagrammiForo : public FinestraForo {
protected:
    fs::path img() { return lavori() / "Img"; }
    void esegui() {
        elabora();
        ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    }
};

TEST_F(DiagrammiForo, DopoIlRunLeCinqueVisteEIlLoroBitmap) {
    for (const bool acciaio : {false, true}) {
        SCOPED_TRACE(acciaio ? "acciaio" : "c.a.");
        if (acciaio) {
            torna_ai_dati();
            w().SSTab1.SetTab(kSchedaForoForo);
            w().OpzMateriale2.click();
        }
        for (const auto& n : NomiBitmapForo(Percorsi.NomeFileBase)) fs::remove(img() / n);
        esegui();
        ASSERT_TRUE(w().DiagrammiPronti());
        // The run ends on the reinforcement views: button 29 down, the diagrams a click away,
        // the report and drawings not yet made.
        EXPECT_EQ(dunor().BarraStrum.Buttons(29).Value(), platform::tbrPressed);
        EXPECT_EQ(dunor().BarraStrum.Buttons(29).ToolTipText(), "Chiudi Armatura");
        EXPECT_TRUE(dunor().MNU_Vista_Arm.Checked());
        EXPECT_TRUE(dunor().BarraStrum.Buttons(28).Enabled());
        EXPECT_FALSE(dunor().BarraStrum.Buttons(30).Enabled());
        EXPECT_FALSE(w().SSTab1.Visible());
        // The report's six bitmaps: the load schemes 250 high, M and T 370, the beams at their
        // pictures' size.
        const auto nomi = NomiBitmapForo(Percorsi.NomeFileBase);
        for (const auto& n : nomi) EXPECT_TRUE(fs::exists(img() / n)) << n;
        EXPECT_EQ(MisureBmp(img() / nomi[0]).second, 250);
        EXPECT_EQ(MisureBmp(img() / nomi[1]).second, 370);
        const platform::PictureBox* travi[4] = {&w().Pic2, &w().Pic3, &w().Pic4, &w().Pic5};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(MisureBmp(img() / nomi[2 + i]), std::make_pair(travi[i]->width_pixels(), travi[i]->height_pixels()))
                << nomi[2 + i];

        // From the main toolbar: the five pictures and the three separators, the input hidden.
        dunor().BarraStrum.click_button(28);
        EXPECT_EQ(dunor().BarraStrum.Buttons(28).ToolTipText(), "Chiudi Diagrammi");
        for (const platform::PictureBox* p : w().PicDiagrammi) EXPECT_TRUE(p->Visible()) << p->Name();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(w().SeparatoreDiagrammi[i].Visible()) << i;
        EXPECT_FALSE(w().SSTab1.Visible());

        // The pointer over the slab picture: the two blocks read the run's characteristic loads;
        // elsewhere the tool tip keeps its text.
        const CarichiVistaForo c = CarichiDellaVista(*w().Risultati());
        std::set<std::string> letti;
        platform::PictureBox& p1 = w().Pic1;
        const double larghezza = w().Risultati()->Striscia.L1 * 100 + 100;
        for (double x = 0; x <= larghezza; x += 10)
            for (double y = 0; y <= 400; y += 2) {
                p1.SetToolTipText("");
                p1.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(y));
                if (!p1.ToolTipText().empty()) letti.insert(p1.ToolTipText());
            }
        EXPECT_EQ(letti, (std::set<std::string>{"Qperm=" + rt::format_number(c.G, "0") + " [kg/m]",
                                                "Qacc=" + rt::format_number(c.Q, "0") + " [kg/m]"}));

        // Every view and zoom word in turn, then back to the diagrams.
        for (const char* parola : kParoleForo) {
            if (std::string(parola) == "Nuovo") continue;
            w().Invia(parola);
            EXPECT_EQ(w().Tag(), "") << parola;
        }
        w().Invia("Nascondi Controlli");
        for (const platform::PictureBox* p : w().PicDiagrammi) EXPECT_FALSE(p->Visible());
        EXPECT_FALSE(w().SeparatoreDiagrammi[0].Visible());
        w().Invia("Mostra Diagrammi");
        for (const platform::PictureBox* p : w().PicDiagrammi) EXPECT_TRUE(p->Visible());
    }
}

// Data changed after a run, or a failed run: "Mostra Diagrammi" draws and shows nothing.
TEST_F(DiagrammiForo, SenzaRunCorrenteNienteDaMostrare) {
    esegui();
    scrivi(kForoCaricoAccidentale, "201");
    EXPECT_FALSE(w().DiagrammiPronti());
    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Diagrammi");
    for (const platform::PictureBox* p : w().PicDiagrammi) EXPECT_FALSE(p->Visible());
    w().SSTab1.SetVisible(true);
    scrivi(kForoCaricoAccidentale, "90000");
    elabora();
    ASSERT_EQ(w().Risultati(), nullptr);
    // Pins a failed run leaving the earlier run's commands on: none of them is offered.
    for (int i : {28, 29, 30, 31}) EXPECT_FALSE(dunor().BarraStrum.Buttons(i).Enabled()) << i;
    EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled());
    EXPECT_FALSE(dunor().MNU_Vista_Diagram.Enabled());
    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Diagrammi");
    for (const platform::PictureBox* p : w().PicDiagrammi) EXPECT_FALSE(p->Visible());
}

}  // namespace
}  // namespace dunor
