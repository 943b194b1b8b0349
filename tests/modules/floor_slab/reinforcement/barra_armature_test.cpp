// The slab's reinforcement toolbar as plain rules: what each button does with the selection, the
// buttons a redraw enables, the marks of the selected bar, the deletions and the log of a step
// that fails.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "modules/floor_slab/reinforcement/barra_armature.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "runtime/errors.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

TEST(BarraArmatureSolaio, WhatEachButtonDoesWithTheSelection) {
    using A = AzioneBarra;
    struct Caso {
        int pulsante;
        const char* selezione;
        A azione;
        const char* parola;
    };
    const std::vector<Caso> casi = {
        {1, "", A::Carica, ""},           {2, "", A::Salva, ""},
        {3, "Long", A::Parola, "Long_Modifica"}, {3, "Staf", A::Nessuna, ""},
        {5, "Long", A::Nessuna, ""},      {6, "", A::AggiornaGrafici, ""},
        {8, "Long", A::Nessuna, ""},      {8, "Staf", A::Parola, "Staf_AllineaCopriFe"},
        {9, "Long", A::Parola, "Long_AllineaAssiPil"}, {9, "Staf", A::Parola, "Staf_AllineaFiloPil"},
        {10, "Long", A::Parola, "Long_CentraAppog"}, {10, "LabFer", A::Nessuna, ""},
        {12, "Long", A::Parola, "Long_AumentaNum"}, {13, "Long", A::Parola, "Long_DiminuisceNum"},
        {12, "", A::Nessuna, ""},
        {15, "Long", A::Parola, "Long_AumentaFi"}, {15, "Staf", A::Parola, "Staf_AumentaFi"},
        {16, "Long", A::Parola, "Long_DiminuisceFi"}, {16, "Staf", A::Parola, "Staf_DiminuisceFi"},
        {18, "Long", A::Nessuna, ""},     {18, "Staf", A::Parola, "Staf_AumentaPasso"},
        {19, "Staf", A::Parola, "Staf_DiminuiscePasso"},
        {21, "", A::EliminaSel, ""},      {22, "Long", A::Nessuna, ""},
        {23, "", A::EliminaLongitudinali, ""}, {24, "Long", A::Nessuna, ""},
        {26, "Long", A::Nessuna, ""},     {27, "", A::AggiornaCalcoli, ""},
        {28, "Long", A::Nessuna, ""},     {0, "Long", A::Nessuna, ""}, {29, "Long", A::Nessuna, ""},
    };
    for (const Caso& c : casi) {
        const EffettoPulsante e = EffettoPulsanteSolaio(c.pulsante, c.selezione);
        EXPECT_EQ(e.azione, c.azione) << c.pulsante << " " << c.selezione;
        EXPECT_EQ(e.parola, c.parola) << c.pulsante << " " << c.selezione;
    }
    EXPECT_EQ(VoceTaglioResistente("Momento Resistente"), false);
    EXPECT_EQ(VoceTaglioResistente("Taglio Resistente"), true);
    EXPECT_EQ(VoceTaglioResistente("Distinta Staffe"), std::nullopt);
}

TEST(BarraArmatureSolaio, TheButtonsAndWhatARedrawEnables) {
    platform::HeadlessBackend ui;
    platform::Form f("Prova");
    platform::Toolbar barra{f, "BarraArmature"};
    CreaBarraArmatureSolaio(barra);
    ASSERT_EQ(barra.ButtonCount(), 28);
    EXPECT_EQ(barra.Buttons(1).ToolTipText(), "Carica armatura ultimo salvataggio");
    EXPECT_EQ(barra.Buttons(21).ToolTipText(), "Elimina selezione");
    EXPECT_EQ(barra.Buttons(27).ToolTipText(), "Aggiorna Calcoli");
    for (int b : {4, 7, 11, 14, 17, 20, 25, 28}) EXPECT_EQ(barra.Buttons(b).Style(), platform::tbrSeparator) << b;
    EXPECT_EQ(barra.Buttons(26).Style(), platform::tbrPlaceholder);
    ASSERT_EQ(barra.Buttons(5).ButtonMenuCount(), 2);
    EXPECT_EQ(barra.Buttons(5).ButtonMenus(1).Text(), "Momento Resistente");
    EXPECT_EQ(barra.Buttons(5).ButtonMenus(2).Text(), "Taglio Resistente");

    StatoArmature a;
    for (int n : {0, 3}) {
        a.NumFerri = n;
        for (int b : {21, 22, 23, 24}) barra.Buttons(b).SetEnabled(true);
        AbilitaPulsantiElimina(barra, a);
        EXPECT_EQ(barra.Buttons(21).Enabled(), n > 0) << n;
        EXPECT_EQ(barra.Buttons(23).Enabled(), n > 0) << n;
        EXPECT_FALSE(barra.Buttons(22).Enabled()) << n;
        EXPECT_FALSE(barra.Buttons(24).Enabled()) << n;
    }
}

struct Tabella : ::testing::Test {
    SolaioArmature s = prova::Solaio({400, 500, 400});
    EditorSolaio e;
    void SetUp() override {
        Armature = {};
        PreparaTabelleSolaio(Armature, e, s.N);
        // Four bars, each with its code and a place of its first group member in the section.
        const char* tipi[] = {"dir_inf", "pie_inf", "dir_sup", "inf_sup"};
        for (int k = 0; k < 4; ++k) {
            e.CampataCorrente = 2;
            e.XCursore = s.X(2) + 250;
            e.YCursore = -100.0 - 40 * k;
            ++Armature.NumFerri;
            ASSERT_TRUE(LeggiFerro(Armature, e, s, tipi[k]));
            Armature.Ferri.YSezioneFerro(k + 1, 0) = 10.0 * (k + 1);
            e.CodicePosFerro[static_cast<std::size_t>(k + 1)] = "C" + std::to_string(k + 1);
        }
    }
    void TearDown() override { Armature = {}; }
    static std::string tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i).str()); }
};

TEST_F(Tabella, DeletingTheSelectedBarMovesTheOthersUpAndKeepsThePositionNumbers) {
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 2;
    const double y3 = Armature.Ferri.YVertice(3, 1);
    ASSERT_TRUE(EliminaSel(Armature, e));
    EXPECT_EQ(Armature.NumFerri, 3);
    EXPECT_EQ(tipo(2), "dir_sup");
    EXPECT_EQ(tipo(3), "inf_sup");
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(2, 1), y3);
    EXPECT_DOUBLE_EQ(Armature.Ferri.YSezioneFerro(2, 0), 30) << "the section places move with their bar";
    EXPECT_EQ(e.CodicePosFerro[2], "C3");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Armature.Ferri.NumPosizione(i), i);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(Armature.TipoSelezione, "");
    // A second press, the bar gone: nothing deleted.
    EXPECT_FALSE(EliminaSel(Armature, e));
    EXPECT_EQ(Armature.NumFerri, 3);
}

TEST_F(Tabella, DeletingTheLastBarOnlyLowersTheCount) {
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 4;
    ASSERT_TRUE(EliminaSel(Armature, e));
    EXPECT_EQ(Armature.NumFerri, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.CodicePosFerro[static_cast<std::size_t>(i)], "C" + std::to_string(i));
    EXPECT_EQ(tipo(3), "dir_sup");
}

TEST_F(Tabella, OnlyASelectedBarInUseIsDeleted) {
    struct Caso {
        const char* tipo;
        int sel;
    };
    for (const Caso& c : {Caso{"", 2}, Caso{"Staf", 2}, Caso{"LabFer", 2}, Caso{"Long", 0}, Caso{"Long", 5}}) {
        Armature.TipoSelezione = c.tipo;
        Armature.FerroSel = c.sel;
        EXPECT_FALSE(EliminaSel(Armature, e)) << c.tipo << " " << c.sel;
        EXPECT_EQ(Armature.NumFerri, 4);
        EXPECT_EQ(tipo(2), "pie_inf");
    }
    EliminaLongitudinali(Armature);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(Armature.TipoSelezione, "");
}

TEST_F(Tabella, TheSelectedBarsVerticesMarkedWithFilledSquares) {
    platform::HeadlessBackend ui;
    platform::Surface pic(820, 438);
    const double scala = 1.5, toll = 6;
    const auto quadrati = [&] {
        std::vector<platform::BoxOp> q;
        for (const auto& op : pic.ops())
            if (const auto* b = std::get_if<platform::BoxOp>(&op)) q.push_back(*b);
        return q;
    };
    for (const auto& [tipo_sel, sel] : std::vector<std::pair<std::string, int>>{{"", 2}, {"Staf", 2}, {"Long", 0}, {"Long", 9}}) {
        Armature.TipoSelezione = tipo_sel;
        Armature.FerroSel = sel;
        pic.set_auto_redraw(true);
        MarcaVerticiSelezione(pic, Armature, scala, toll);
        EXPECT_TRUE(quadrati().empty()) << tipo_sel << " " << sel;
        EXPECT_FALSE(pic.auto_redraw());
    }
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 2;  // the bent bar, six vertices
    MarcaVerticiSelezione(pic, Armature, scala, toll);
    const auto q = quadrati();
    ASSERT_EQ(q.size(), 6u);
    for (int k = 1; k <= 6; ++k) {
        const auto& b = q[static_cast<std::size_t>(k - 1)];
        EXPECT_TRUE(b.filled);
        EXPECT_EQ(b.color, platform::qb_color(12));
        EXPECT_NEAR(b.x2 - b.x1, scala * toll, 1e-9);
        EXPECT_NEAR(b.y2 - b.y1, scala * toll, 1e-9);
        EXPECT_NEAR((b.x1 + b.x2) / 2, Armature.Ferri.XVertice(2, k), 1e-9);
        EXPECT_NEAR((b.y1 + b.y2) / 2, -Armature.Ferri.YVertice(2, k), 1e-9) << "drawn at (x, -y)";
    }
}

TEST(BarraArmatureSolaio, AFailingStepIsLoggedWithItsCaseAndTheNextOneRuns) {
    const auto cartella = testing::temp_root() / "log_barra";
    std::filesystem::create_directories(cartella);
    Percorsi.PercorsoConfig = cartella.string();
    const auto log = cartella / "Dunor.log";
    std::filesystem::remove(log);
    int passi = 0;
    EXPECT_FALSE(PassoBarraArmature("01-BA.BC, case: ", "21", [&] { rt::raise(rt::kSubscript, "row 31"); }));
    EXPECT_TRUE(PassoBarraArmature("01-BA.BC, case: ", "21", [&] { ++passi; }));
    EXPECT_FALSE(PassoBarraArmature("01-BA.BMC, case: ", "Taglio Resistente", [&] { throw std::runtime_error("x"); }));
    EXPECT_EQ(passi, 1);
    std::ifstream in(log, std::ios::binary);
    std::stringstream t;
    t << in.rdbuf();
    EXPECT_EQ(t.str(), rt::utf8_to_cp1252("01-BA.BC, case: 21\r\nErrore 9: " + std::string(rt::error_description(rt::kSubscript)) +
                           "\r\n01-BA.BMC, case: Taglio Resistente\r\nErrore 5: " +
                           std::string(rt::error_description(rt::kInvalidCall)) + "\r\n"));
    Percorsi = {};
}

}  // namespace
}  // namespace dunor
