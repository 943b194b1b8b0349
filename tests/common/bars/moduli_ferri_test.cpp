// What the bar routines need of the retaining wall and the slab opening, and the popup each
// selection opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/menu_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "runtime/errors.h"
#include "common/stato_metodo.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/slab_opening/foro_ferri.h"
#include "tests/common/bars/ferri_support.h"

namespace dunor {
namespace {

using ferri_test::ferro;

class ModuliFerri : public ferri_test::FerriTest {};

TEST_F(ModuliFerri, WallStemBarsOnTheConstructionDrawing) {
    auto& muro = apri_modulo(12);
    Metodo.FerriAttesa = true;
    DimensionaTabelleMuro(4, 2);
    const int esterno = ferro("dir_sin", {{0, 0}, {0, 150}, {5, 100}, {5, 300}});
    const int interno = ferro("dir_des", {{30, 0}, {30, 150}, {25, 100}, {25, 300}});
    for (int i : {esterno, interno}) {
        Armature.Ferri.MostraPos(i) = Armature.Ferri.MostraNumFe(i) = Armature.Ferri.MostraQuote(i) = 1;
        Armature.Ferri.EtichettaFe1(i) = "3\u00F816";
    }
    std::vector<std::string> tag;
    const auto sheet = sul_foglio([&] {
        DisegnaFerriSezioneMuro(1, 1, [&](int i) {
            tag.push_back(muro.Tag());
            return 10.0 * i;
        });
        EXPECT_TRUE(Vista.DisegnoEsecutivo);
    });
    EXPECT_EQ(tag, (std::vector<std::string>{"", "armatura interna"}));
    EXPECT_EQ(muro.Tag(), "");
    EXPECT_FALSE(Vista.NascondiTestiFerri);
    // The outer bar's stem as drawn; the inner one's after its lap 50 to the left; no text.
    ASSERT_GE(sheet.linee.size(), 8u);
    EXPECT_EQ(sheet.linee[0], (ferri_test::Segmento{0, 68, 0, 218, 0}));
    EXPECT_EQ(sheet.linee[1], (ferri_test::Segmento{5, 168, 5, 368, 0}));
    bool interna = false;
    for (const auto& l : sheet.linee) interna |= l == ferri_test::Segmento{25 - 50, 178, 25 - 50, 378, 0};
    EXPECT_TRUE(interna);
    EXPECT_TRUE(sheet.testi.empty());
    EXPECT_FALSE(ferri_test::scritte(PicArm.ops()).empty());

    // A bar that cannot be drawn stops the drawing but leaves the switches at rest.
    Armature.Ferri.FontFiColore(interno) = -1;
    EXPECT_THROW(sul_foglio([&] { DisegnaFerriSezioneMuro(1, 1, [](int) { return 0.0; }); }), rt::Error);
    EXPECT_EQ(muro.Tag(), "");
    EXPECT_FALSE(Vista.NascondiTestiFerri);
}

TEST_F(ModuliFerri, WallDistributionBarLabelsLiveAfterTheBars) {
    apri_modulo(12);
    DimensionaTabelleMuro(2, 1);
    EXPECT_EQ(Armature.Ferri.Capacita(), 6);
    EXPECT_EQ(Armature.Ferri.VerticiMax(), 8);
    ferro("dir_inf", {{0, 0}, {300, 0}});
    ferro("dir_sup", {{0, 40}, {300, 40}});
    ImpostaEtichetteRipartitori({{{"\u00F88/25", 0, 100}, {"\u00F88/25", 100, 100}, {"\u00F810/20", 200, 100},
                                  {"\u00F86/30", 300, 100}}});
    EXPECT_TRUE(Armature.Ferri.TestoFerro(5) == "\u00F810/20");
    EXPECT_EQ(Armature.Ferri.XEtichettaFi(6), 300);
    PicArm.set_font_name("Arial");
    PicArm.set_font_size(8);
    Mouse.XCursore = 202, Mouse.YCursore = 98;
    SelezionaRipartitori(PicArm, 3);
    EXPECT_EQ(Armature.TipoSelezione, "LabRipFond");
    EXPECT_EQ(MenuPopupPerSelezione(), "PopUp_Long");

    // No room left for them: told, nothing written.
    ferro("dir_inf", {{0, 80}, {300, 80}});
    EXPECT_THROW(ImpostaEtichetteRipartitori({}), rt::Error);
    EXPECT_TRUE(Armature.Ferri.TestoFerro(6) == "\u00F86/30");
}

TEST_F(ModuliFerri, OpeningRimBeamAndThenABar) {
    apri_modulo(5);
    const int i = ferro("dir_inf", {{0, 0}, {300, 0}});
    ImpostaEtichettaFerroForo(i, "2\u00F812 L=300", 50, 20);
    EXPECT_TRUE(Armature.Ferri.EtichettaFe2(i) == "2\u00F812 L=300");
    EXPECT_EQ(Armature.Ferri.XEtichettaFe1(i), 50);
    Mouse.XCursore = 100, Mouse.YCursore = 0;
    EXPECT_EQ(SelezionaSuForo(PicArm, 3, true), "PU_Prof");
    EXPECT_EQ(Armature.TipoSelezione, "Profilato");
    // The next click, on the bar and not on the rim beam, picks the bar.
    EXPECT_EQ(SelezionaSuForo(PicArm, 3, false), "PopUp_Long");
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(Armature.FerroSel, 1);
}

TEST(MenuPopupPerSelezione, TheMenuOfEachSelection) {
    AzzeraStatoProgramma();
    struct Caso {
        const char* tipo;
        int ferro, staffa;
        const char* menu;
    };
    const Caso casi[] = {
        {"Long", 3, 0, "PopUp_Long"},   {"Long", 0, 0, ""},           {"LabRip2", 0, 0, "PopUp_Long"},
        {"LabRipDent", 0, 0, "PopUp_Long"}, {"Ripart", 0, 0, ""},     {"Staf", 0, 2, "PopUp_Staffe"},
        {"Staf", 0, 0, ""},             {"Sez12", 0, 0, "PopUp_Sez"}, {"Profilato", 0, 0, "PU_Prof"},
        {"LabFer", 1, 0, ""},           {"", 0, 0, ""},
    };
    for (const auto& c : casi) {
        Armature.TipoSelezione = c.tipo;
        Armature.FerroSel = c.ferro;
        Armature.StaffaSel = c.staffa;
        EXPECT_EQ(MenuPopupPerSelezione(), c.menu) << c.tipo << " " << c.ferro << " " << c.staffa;
    }
}

}  // namespace
}  // namespace dunor
