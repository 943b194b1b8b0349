// The wall's reinforcement page: the panes over two window sizes and the toolbar's buttons.
#include <gtest/gtest.h>

#include <string>

#include "modules/retaining_wall/reinforcement/pagina_armatura.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"

namespace dunor {
namespace {

TEST(PaginaArmaturaMuro, RiquadriEScalaComune) {
    const IngombroMuro muro{300, 400, 50, 60, 0, 0};
    for (const auto& [W, Hw] : {std::pair{1200.0, 800.0}, std::pair{1600.0, 1000.0}}) {
        SCOPED_TRACE(W);
        const PaginaArmaturaMuro p = PredisposizioneBarraArmatureMuro(W, Hw, muro);
        const double Ha = Hw - 26, w = (W - 255) / 2 - 2;
        EXPECT_EQ(p.PicArm0.width, W);
        EXPECT_EQ(p.PicArm0.height, 26);
        EXPECT_EQ(p.PicArm1.height, 0.44 * Ha - 8);
        EXPECT_EQ(p.PicArm2.top, 26 + 0.44 * Ha - 8 + 5);
        EXPECT_EQ(p.PicArm3.left, 260);
        EXPECT_EQ(p.PicArm3.width, w);
        EXPECT_EQ(p.PicArm4.left, 255 + w + 10);
        // The foundation view starts where the section ends and is as tall; the distribution
        // view beside it a quarter.
        EXPECT_EQ(p.PicArm5.top, 26 + 0.75 * Ha);
        EXPECT_EQ(p.PicArm5.height, p.PicArm3.height);
        EXPECT_EQ(p.PicArm6.height, 0.25 * Ha);
        EXPECT_EQ(p.Pic2.left, W / 2 - 2 + 5);
        EXPECT_EQ(p.VScroll5.left + p.VScroll5.width + 3, p.PicArm5.left + p.PicArm5.width);
        // One unit as long across as down, and the whole wall with its margins inside.
        EXPECT_NEAR(p.ScaleWidth / p.PicArm3.width, p.ScaleHeight / p.PicArm3.height, 1e-12);
        EXPECT_GE(p.ScaleWidth, 300 + 80 - 1e-9);
        EXPECT_GE(p.ScaleHeight, 400 + 60 + 160 - 1e-9);
    }
    // A short, wide wall is limited by its width; a spur adds its length to the height.
    const PaginaArmaturaMuro basso = PredisposizioneBarraArmatureMuro(1200, 800, {900, 100, 50, 50, 0, 0});
    EXPECT_EQ(basso.ScaleWidth, 980);
    const PaginaArmaturaMuro dente = PredisposizioneBarraArmatureMuro(1200, 800, {300, 400, 50, 60, 300, 1});
    EXPECT_NEAR(dente.ScaleHeight, 400 + 50 + 300 + 160, 1e-9);
}

TEST(PaginaArmaturaMuro, PulsantiDellaBarra) {
    platform::HeadlessBackend ui;
    platform::Form f("Muro");
    platform::Toolbar barra{f, "BarraArmature"};
    CreaBarraArmature(barra, {"Momento Resistente", "Taglio Resistente"}, true);
    ASSERT_EQ(barra.ButtonCount(), 28);
    for (int b : {4, 7, 11, 14, 17, 20, 25, 27}) EXPECT_EQ(barra.Buttons(b).Style(), platform::tbrSeparator) << b;
    EXPECT_EQ(barra.Buttons(21).ToolTipText(), "Elimina selezione");
    EXPECT_EQ(barra.Buttons(26).ToolTipText(), "Duplica ferro selezionato");
    EXPECT_EQ(barra.Buttons(26).Style(), platform::tbrDefault);
    EXPECT_EQ(barra.Buttons(28).ToolTipText(), "Aggiorna Calcoli");
    EXPECT_EQ(barra.Buttons(5).ButtonMenuCount(), 2);

    struct Caso {
        int indice;
        const char* selezione;
        AzioneBarra azione;
        const char* parola;
    };
    const Caso casi[] = {
        {13, "LabRip1", AzioneBarra::Parola, "Rip_DiminuisceNum"},
        {13, "Long", AzioneBarra::Parola, "Long_DiminuisceNum"},
        {13, "", AzioneBarra::Nessuna, ""},
        {12, "LabRipDent", AzioneBarra::Parola, "Rip_AumentaNum"},
        {15, "LabRipFond", AzioneBarra::Parola, "Rip_AumentaFi"},
        {18, "LabRip2", AzioneBarra::Parola, "Rip_AumentaPasso"},
        {18, "Long", AzioneBarra::Nessuna, ""},
        {19, "LabRip2", AzioneBarra::Parola, "Rip_DiminuiscePasso"},
        {21, "LabRip1", AzioneBarra::Parola, "Long_Elimina"},
        {21, "", AzioneBarra::Parola, "Long_Elimina"},
        {26, "", AzioneBarra::Parola, "Long_Duplica"},
        {3, "LabRip1", AzioneBarra::Nessuna, ""},
        {3, "Long", AzioneBarra::Parola, "Long_Modifica"},
        {22, "Long", AzioneBarra::Nessuna, ""},
        {6, "Long", AzioneBarra::Nessuna, ""},
        {1, "", AzioneBarra::Carica, ""},
        {2, "", AzioneBarra::Salva, ""},
        {27, "Long", AzioneBarra::Nessuna, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.indice) + " " + c.selezione);
        const ClicBarraMuro r = ClicBarraArmatureMuro(c.indice, c.selezione, true);
        EXPECT_EQ(r.effetto.azione, c.azione);
        EXPECT_EQ(r.effetto.parola, c.parola);
        EXPECT_TRUE(r.messaggio.empty());
    }
    // The checks again only after the global-stability check.
    EXPECT_EQ(ClicBarraArmatureMuro(28, "Long", true).effetto.azione, AzioneBarra::AggiornaCalcoli);
    const ClicBarraMuro prima = ClicBarraArmatureMuro(28, "Long", false);
    EXPECT_EQ(prima.effetto.azione, AzioneBarra::Nessuna);
    EXPECT_EQ(prima.messaggio, kPendioNonVerificato);
}

}  // namespace
}  // namespace dunor
