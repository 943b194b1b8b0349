// The bar-editing popup menus: how they are made, what each item sends to the active
// calculation window for the selection, the blocks' position-label switch and NascondiPopupLong.
#include "app/popup_ferri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bars/menu_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "tests/common/bars/ferri_support.h"

namespace dunor {
namespace {

class Popup : public ferri_test::FerriTest {
protected:
    void SetUp() override {
        FerriTest::SetUp();
        Modulo.FinestraPrincipale = &principale;
        principale.Show();
        apri_modulo(2).Show();
    }
    void TearDown() override {
        if (finestra) platform::Unload(*finestra);
        platform::Unload(principale);
        FerriTest::TearDown();
    }
    platform::Menu& voce(const char* nome) { return principale.control<platform::Menu>(nome); }
    // The words the window received for one click of `nome` with `selezione`.
    std::vector<std::string> clic(const char* nome, const char* selezione) {
        finestra->comandi.clear();
        Armature.TipoSelezione = selezione;
        voce(nome).Click();
        return finestra->comandi;
    }
    PopupFerri popup{principale};
};

TEST_F(Popup, MenusAreMadeHiddenWithTheirItemsInOrder) {
    const char* nascoste[] = {"PU_Staf_Duplica", "PU_Staf_VisPos", "PU_Long_AllineaRampa", "PU_Long_Copia",
                              "PU_Long_Ridistribuisci", "PU_Long_separa6", "PU_Long_AumentaPasso",
                              "PU_Long_RiduciPasso"};
    for (const auto& m : MenuPopupFerri()) {
        auto& radice = voce(m.nome);
        EXPECT_FALSE(radice.Visible()) << m.nome;
        EXPECT_EQ(radice.Caption(), m.caption);
        ASSERT_EQ(radice.items().size(), m.voci.size()) << m.nome;
        for (std::size_t k = 0; k < m.voci.size(); ++k) {
            const auto* v = radice.items()[k];
            EXPECT_EQ(v->Name(), m.voci[k].nome);
            const bool nascosta = std::find_if(std::begin(nascoste), std::end(nascoste), [&](const char* n) {
                                      return v->Name() == n;
                                  }) != std::end(nascoste);
            EXPECT_EQ(v->Visible(), !nascosta) << v->Name();
        }
    }
    EXPECT_EQ(voce("PopUp_Long").Caption(), "PopUp Longitudinali");
    EXPECT_EQ(voce("PU_Staf_RiduciPasso").Caption(), "Riduci passo");
    EXPECT_EQ(voce("PU_Long_Copia").Caption(), "Duplica ferro");
    EXPECT_EQ(voce("PU_Prof_Annulla").Caption(), "Annulla");
    EXPECT_TRUE(voce("PU_Long_separa3").separator());
}

TEST_F(Popup, EachItemSendsItsWordForTheSelection) {
    struct Caso {
        const char* voce;
        const char* selezione;
        const char* parola;  // "" for nothing sent
    };
    const Caso casi[] = {
        {"PU_Staf_AllineaCopriFe", "Staf", "Staf_AllineaCopriFe"},
        {"PU_Staf_AumentaFi", "Staf", "Staf_AumentaFi"},
        {"PU_Staf_RiduciPasso", "Staf", "Staf_DiminuiscePasso"},
        {"PU_Staf_Duplica", "Staf", "Staf_Duplica"},
        {"PU_Staf_Modifica", "Staf", "Staf_Modifica"},
        {"PU_Staf_Annulla", "Staf", ""},
        {"PU_Long_AllineaAssiPil", "Long", "Long_AllineaAssiPil"},
        {"PU_Long_CentraAppog", "Long", "Long_CentraAppog"},
        {"PU_Long_Copia", "Long", "Long_Duplica"},
        {"PU_Long_Elimina", "Long", "Long_Elimina"},
        {"PU_Long_Ridistribuisci", "Long", "Long_Ridistribuisci"},
        {"PU_Long_AumentaNum", "Long", "Long_AumentaNum"},
        {"PU_Long_AumentaFi", "Long", "Long_AumentaFi"},
        {"PU_Long_DiminuisceFi", "Long", "Long_DiminuisceFi"},
        {"PU_Long_AumentaFi", "LabRip2", "Rip_AumentaFi"},
        {"PU_Long_DiminuisceFi", "LabRipFond", "Rip_DiminuisceFi"},
        {"PU_Long_AumentaFi", "LabFer", ""},
        {"PU_Long_DiminuisceFi", "LabFer", ""},
        {"PU_Long_AumentaPasso", "LabRip2", "Rip_AumentaPasso"},
        {"PU_Long_RiduciPasso", "LabRipDent", "Rip_DiminuiscePasso"},
        {"PU_Long_AumentaPasso", "Long", ""},
        {"PU_Long_RiduciPasso", "Ripart", ""},
        {"PU_Long_Annulla", "Long", ""},
        {"PU_ModificaSez", "Sez3", "ModificaSez"},
        {"PU_Prof_Modifica", "Profilato", "ModificaProfilato"},
        {"PU_Prof_Annulla", "Profilato", "AnnullaProfilato"},
    };
    for (const auto& c : casi) {
        const auto parole = clic(c.voce, c.selezione);
        if (*c.parola) {
            EXPECT_EQ(parole, (std::vector<std::string>{c.parola})) << c.voce << " with " << c.selezione;
        } else {
            EXPECT_TRUE(parole.empty()) << c.voce << " with " << c.selezione;
        }
    }
}

TEST_F(Popup, ChosenFromTheShownMenu) {
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    ui.choose_popup_item("PU_Long_Elimina");
    finestra->PopupMenu(popup.menu("PopUp_Long"));
    EXPECT_EQ(finestra->comandi, (std::vector<std::string>{"Long_Elimina"}));
    EXPECT_EQ(finestra->Tag(), "Long_Elimina");
    ui.verify_script_used();
}

TEST_F(Popup, PositionLabelsOfEveryBlockSwitchTogether) {
    auto& vis = voce("PU_Staf_VisPos");
    vis.SetVisible(true);
    // No blocks: only the check mark flips.
    clic("PU_Staf_VisPos", "Staf");
    EXPECT_TRUE(vis.Checked());
    EXPECT_TRUE(finestra->comandi.empty());
    clic("PU_Staf_VisPos", "Staf");
    EXPECT_FALSE(vis.Checked());

    for (int k = 0; k < 3; ++k) ferri_test::blocco("unico", 100.0 * k, 0, 100.0 * k + 50, 30, 15);
    Armature.Staffe.MostraPosStaf(2) = 1;
    clic("PU_Staf_VisPos", "Staf");
    EXPECT_TRUE(vis.Checked());
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(Armature.Staffe.MostraPosStaf(j), 1) << j;
    clic("PU_Staf_VisPos", "Staf");
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(Armature.Staffe.MostraPosStaf(j), 0) << j;
    EXPECT_TRUE(finestra->comandi.empty());
}

TEST_F(Popup, NascondiPopupLongHidesWhatTheWindowsShowAgain) {
    for (auto* v : voce("PopUp_Long").items()) v->SetVisible(true);
    NascondiPopupLong();
    for (auto* v : voce("PopUp_Long").items()) {
        const bool resta = v->Name() == "PU_Long_separa6" || v->Name() == "PU_Long_AumentaPasso" ||
                           v->Name() == "PU_Long_RiduciPasso" || v->Name() == "PU_Long_Annulla";
        EXPECT_EQ(v->Visible(), resta) << v->Name();
    }
}

TEST_F(Popup, NoActiveWindowNoWord) {
    platform::Unload(*finestra);
    finestra->comandi.clear();
    Armature.TipoSelezione = "Long";
    voce("PU_Long_Elimina").Click();
    EXPECT_TRUE(finestra->comandi.empty());
}

}  // namespace
}  // namespace dunor
