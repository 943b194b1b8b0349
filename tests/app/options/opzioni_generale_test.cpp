// The options dialog's frame and its general page: opening on each key, what OK commits and
// writes, what "Annulla" leaves alone, the limit-state boxes and the restore of their defaults.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/files.h"
#include "runtime/paths.h"
#include "tests/app/options/opzioni_prova.h"

namespace dunor::testing {
namespace {

using platform::CheckBox;
using platform::ComboBox;
using platform::CommandButton;
using platform::DirList;
using platform::OptionButton;
using platform::TabControl;
using platform::TextBox;

class OpzioniGenerali : public OpzioniProva {};

TEST_F(OpzioniGenerali, OpensOnTheTabOfItsKey) {
    struct Caso {
        const char* chiave;
        int tab;
    };
    for (Caso k : {Caso{"GenUnitaMisura", 0}, Caso{"GenCartellaLavoro", 1}, Caso{"GenStampaIntest", 2},
                   Caso{"GenStatiLimite", 3}}) {
        mostra(k.chiave, [&](Opzioni& f) {
            auto& tab = c<TabControl>(f, "TabGen");
            EXPECT_TRUE(tab.shown()) << k.chiave;
            EXPECT_EQ(tab.Tab(), k.tab) << k.chiave;
            EXPECT_EQ(f.Caption(), "Opzioni Generali");
            // The buttons under the tabs, with a margin under them and right of them.
            for (const char* name : {"cmd_OK", "cmd_Annulla", "cmd_Ripristina"}) {
                auto& b = f.control<platform::CommandButton>(name);
                EXPECT_GT(b.Top(), tab.Height()) << k.chiave << " " << name;
                EXPECT_GE(f.client_height_twips() - (b.Top() + b.Height()), 180) << k.chiave << " " << name;
                EXPECT_GE(f.client_width_twips() - (b.Left() + b.Width()), 180) << k.chiave << " " << name;
            }
            EXPECT_GE(f.client_width_twips(), tab.Width()) << k.chiave;
            EXPECT_EQ(c<CommandButton>(f, "cmd_OK").Top(), c<CommandButton>(f, "cmd_Ripristina").Top());
            EXPECT_FALSE(c<CheckBox>(f, "chkStampaCoordVer").Enabled()) << "only the section module prints vertices";
            EXPECT_FALSE(c<CheckBox>(f, "chkInsertDominio").Enabled());
            const bool sl = k.tab == 3;
            EXPECT_EQ(c<CommandButton>(f, "cmd_Ripristina").shown(), sl) << k.chiave;
            EXPECT_EQ(c<CheckBox>(f, "chkModificaValori").shown(), sl) << k.chiave;
            annulla(f);
        });
    }
    mostra("GenStatiLimite", [](Opzioni& f) {
        auto& tab = c<TabControl>(f, "TabGen");
        EXPECT_EQ(tab.TabCaption(3), "SL- Fattori");
        tab.select_tab(4);
        EXPECT_TRUE(c<CommandButton>(f, "cmd_Ripristina").shown());
        tab.select_tab(1);
        EXPECT_EQ(tab.TabCaption(1), "Cartella Lavori");
        EXPECT_FALSE(c<CommandButton>(f, "cmd_Ripristina").shown());
        EXPECT_FALSE(c<CheckBox>(f, "chkModificaValori").shown());
        annulla(f);
    });
}

TEST_F(OpzioniGenerali, OkCommitsEveryGeneralSettingAndReopensWithIt) {
    apri_modulo(19);  // the section module: its two print switches are enabled
    std::filesystem::create_directories(temp_root() / "Dunor" / "Progetti");
    mostra("GenUnitaMisura", [](Opzioni& f) {
        c<OptionButton>(f, "OpzioneSI").click();
        auto& tab = c<TabControl>(f, "TabGen");
        tab.select_tab(1);
        riscrivi(c<TextBox>(f, "Text1"), "C:\\Dunor\\Progetti\\Nuovi");
        tab.select_tab(2);
        riscrivi(c<TextBox>(f, "TXT_Intestazione"), "Ing. Bianchi");
        riscrivi(c<TextBox>(f, "TXT_Cantiere"), "Scuola «Manzoni»");
        c<CheckBox>(f, "chkStampaIntest").click();  // was checked
        EXPECT_FALSE(c<TextBox>(f, "TXT_Cantiere").Enabled());
        EXPECT_EQ(c<TextBox>(f, "TXT_Cantiere").BackColor(), platform::RGB(224, 224, 224));
        c<CheckBox>(f, "chkInsertDominio").click();
        c<CheckBox>(f, "chkStampaCoordVer").click();
        tab.select_tab(3);
        c<ComboBox>(f, "cmbAggres").choose("Molto aggressive");
        EXPECT_EQ(fattore(f, 9).Text(), "0,2");
        EXPECT_EQ(fattore(f, 10).Text(), "0,2");
        c<CheckBox>(f, "chkModificaValori").click();
        fattore(f, 0).type("1,4");
        tab.select_tab(4);
        f.control<OptionButton>("op_LegameAcc", 0).click();
        ok(f);
    });
    EXPECT_FALSE(Modulo.OpzioniAnnullate);
    EXPECT_EQ(Unita.SistemaUniMis, "SI");
    EXPECT_EQ(Percorsi.PercorsoLavori, "C:\\Dunor\\Progetti\\Nuovi");
    EXPECT_TRUE(std::filesystem::is_directory(temp_root() / "Dunor" / "Progetti" / "Nuovi" / "Doc"));
    EXPECT_EQ(Relazione.Intestazione, "Ing. Bianchi");
    EXPECT_EQ(Relazione.Committente, "Scuola «Manzoni»");
    EXPECT_EQ(Relazione.StampaIntest, 0);
    EXPECT_EQ(Relazione.InserisciDominio, 1);
    EXPECT_EQ(Relazione.StampaCoordVer, 1);
    EXPECT_EQ(Relazione.ModificaValori, 1);
    EXPECT_EQ(Materiali.OpzAmbiente, 2);
    EXPECT_EQ(Materiali.Aggressivita, "Molto aggressive");
    EXPECT_EQ(Materiali.WLim1, 0.2);
    EXPECT_EQ(Materiali.WLim2, 0.2);
    EXPECT_EQ(Materiali.OpzLegameAcciaio, 0);
    EXPECT_EQ(Materiali.GammaC, 1.4);
    EXPECT_EQ(Materiali.EpsUd, 0.01);   // the law's rule wrote 1,00 into box 8
    EXPECT_EQ(Materiali.KAcciaio, 1);
    EXPECT_NEAR(Materiali.Fcd, 0.85 * 207.5 / 1.4, 1e-9) << "the constants are computed again";
    EXPECT_EQ(finestra().rietichettature, 1);

    const std::vector<std::string> r = righe_config();
    const std::vector<std::string> attese = {
        "DUNOR 1.0.0", "Ing. Bianchi", "Scuola «Manzoni»", " 0 ", " 1 ", " 1 ", " 1 ", "SI",
        "C:\\Dunor\\Progetti\\Nuovi", " 2 ", " 0 ", " 0 ", " 0 ", "1,4", "1,15", "0,6", "0,45", "0,8", "0,002",
        "0,0035", rt::number_text(Materiali.EpsYd), "0,01", "1", "0,2", "0,2"};
    ASSERT_GE(r.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(r[i], attese[i]) << "line " << i + 1;

    mostra("GenStatiLimite", [](Opzioni& f) {
        EXPECT_TRUE(c<OptionButton>(f, "OpzioneSI").Value());
        // The user sees the folder of this system; the setting keeps the program's form.
        EXPECT_EQ(c<TextBox>(f, "Text1").Text(), rt::map_path("C:\\Dunor\\Progetti\\Nuovi").string());
        EXPECT_EQ(c<TextBox>(f, "TXT_Intestazione").Text(), "Ing. Bianchi");
        EXPECT_EQ(c<CheckBox>(f, "chkStampaIntest").Value(), platform::vbUnchecked);
        EXPECT_EQ(c<ComboBox>(f, "cmbAggres").ListIndex(), 2);
        EXPECT_TRUE(f.control<OptionButton>("op_LegameAcc", 0).Value());
        EXPECT_EQ(fattore(f, 0).Text(), "1,4");
        EXPECT_FALSE(fattore(f, 0).Locked()) << "values may be changed";
        annulla(f);
    });
}

// What "Annulla" and the close box must leave as it was.
struct Istantanea {
    std::string cfg, sistema, percorso, intestazione;
    int stampa = 0, legame = 0, zona = 0, ambiente = 0;
    double gamma_c = 0, eps_ud = 0, k = 0, w1 = 0;
    bool operator==(const Istantanea&) const = default;
};
Istantanea istantanea(const std::filesystem::path& cfg) {
    return {rt::read_file(cfg), Unita.SistemaUniMis, Percorsi.PercorsoLavori, Relazione.Intestazione,
            Relazione.StampaIntest, Materiali.OpzLegameAcciaio, Materiali.OpzZonaSismica, Materiali.OpzAmbiente,
            Materiali.GammaC, Materiali.EpsUd, Materiali.KAcciaio, Materiali.WLim1};
}

// The dialog used to leave in memory what its controls had changed, which a later OK wrote.
TEST_F(OpzioniGenerali, CancellingLeavesMemoryAndTheFileAsTheyWere) {
    apri_modulo(2);
    // Closed by "Annulla", by the close box, by Escape in a text box.
    for (int chiusura : {0, 1, 2}) {
        const Istantanea prima = istantanea(file_config());
        mostra("GenUnitaMisura", [chiusura](Opzioni& f) {
            c<OptionButton>(f, "OpzioneSI").click();
            auto& tab = c<TabControl>(f, "TabGen");
            tab.select_tab(1);
            riscrivi(c<TextBox>(f, "Text1"), "C:\\Altrove");
            tab.select_tab(2);
            riscrivi(c<TextBox>(f, "TXT_Intestazione"), "Nessuno");
            c<CheckBox>(f, "chkStampaIntest").click();
            tab.select_tab(3);
            c<ComboBox>(f, "cmbAggres").choose("Ordinarie");
            c<CommandButton>(f, "cmd_Ripristina").click();
            fattore(f, 1).type("1,3");
            tab.select_tab(4);
            f.control<OptionButton>("op_LegameAcc", 1).click();
            f.control<OptionButton>("op_StruInZona4", 1).click();
            if (chiusura == 1) {
                f.close();
            } else if (chiusura == 2) {
                tab.select_tab(1);
                c<TextBox>(f, "Text1").press_key(platform::vbKeyEscape);
                EXPECT_FALSE(f.shown()) << "Escape closes the dialog";
            } else {
                annulla(f);
            }
        });
        EXPECT_TRUE(Modulo.OpzioniAnnullate) << "close box " << chiusura;
        Modulo.OpzioniAnnullate = false;
        EXPECT_TRUE(istantanea(file_config()) == prima) << "close box " << chiusura;
        EXPECT_FALSE(std::filesystem::exists(rt::map_path("C:\\Altrove")));
        EXPECT_EQ(finestra().rietichettature, 0) << "the module keeps its labels";
    }
    // A later OK writes only what was changed in it.
    mostra("GenUnitaMisura", [](Opzioni& f) { ok(f); });
    EXPECT_EQ(Unita.SistemaUniMis, "ST");
    EXPECT_EQ(Relazione.Intestazione, "Ing. Rossi");
    EXPECT_EQ(righe_config()[7], "ST");
}

// The restore used to compute the defaults for the law in force and then switch to the elastic
// law, so that OK stored one law with the other's strains.
TEST_F(OpzioniGenerali, RestoreSelectsTheLawBeforeComputingItsDefaults) {
    struct Caso {
        int legame;
        const char* acciaio;
        const char* gamma_c;
    };
    for (Caso k : {Caso{1, "B450C", "1,5"}, Caso{1, "B450A", "1,5"}, Caso{0, "B450C", "1,5"}, Caso{1, "FeB44k", "1,6"}}) {
        std::vector<std::string> g = righe_generali();
        g[11] = std::to_string(k.legame);
        g[13] = "1,7";   // GammaC of the user
        g[21] = "0,05";  // EpsUd of the user
        scrivi_config(g);
        LeggiConfig("Gen");
        Materiali.TipoAcciaio = k.acciaio;
        CalcolaMateriali();
        const std::string caso = std::to_string(k.legame) + " " + k.acciaio;
        mostra("GenStatiLimite", [&](Opzioni& f) {
            c<CommandButton>(f, "cmd_Ripristina").click();
            EXPECT_TRUE(f.control<OptionButton>("op_LegameAcc", 0).Value()) << caso;
            EXPECT_EQ(fattore(f, 0).Text(), k.gamma_c) << caso;
            EXPECT_EQ(fattore(f, 8).Text(), "1,00") << caso;
            EXPECT_EQ(fattore(f, 11).Text(), "1,00") << caso;
            EXPECT_FALSE(fattore(f, 11).Enabled()) << caso;
            EXPECT_EQ(fattore(f, 9).Text(), "0,3") << caso << ": the class's limits";
            EXPECT_EQ(Materiali.GammaC, 1.7) << caso << ": nothing changes before OK";
            ok(f);
        });
        EXPECT_EQ(Materiali.OpzLegameAcciaio, 0) << caso;
        EXPECT_EQ(Materiali.EpsUd, 0.01) << caso;
        EXPECT_EQ(Materiali.KAcciaio, 1) << caso;
        EXPECT_EQ(Materiali.GammaC, k.gamma_c == std::string("1,5") ? 1.5 : 1.6) << caso;
        // Restored coefficients are stored as defaults (0), so the next start computes them again
        // for the class and grade of the project then open.
        const std::vector<std::string> r = righe_config();
        EXPECT_EQ(r[11], " 0 ") << caso;
        EXPECT_EQ(r[13], "0") << caso;
        EXPECT_EQ(r[21], "0") << caso;
        EXPECT_EQ(r[22], "0") << caso;
    }
}

TEST_F(OpzioniGenerali, RestoreWithTheDialogClosedKeepsTheLaw) {
    Materiali.TipoAcciaio = "B450A";
    Materiali.Aggressivita = "Molto aggressive";
    Materiali.GammaC = 1.8;
    RipristinaDati();
    EXPECT_EQ(Materiali.OpzLegameAcciaio, 1);
    EXPECT_EQ(Materiali.GammaC, 1.5);
    EXPECT_NEAR(Materiali.EpsUd, 0.0225, 1e-12);
    EXPECT_EQ(Materiali.KAcciaio, 1.15);
    EXPECT_EQ(Materiali.WLim1, 0.2);
    Materiali.TipoAcciaio.clear();
    RipristinaDati();
    EXPECT_EQ(Materiali.TipoAcciaio, "B450C");
    EXPECT_EQ(Materiali.Fyk, 4500);
}

TEST_F(OpzioniGenerali, UneditedCoefficientsKeepTheirExactValues) {
    // A high-strength class, whose strain defaults do not show exactly in two decimals.
    std::vector<std::string> g = righe_generali();
    g[18] = "0";
    g[19] = "0";
    scrivi_config(g);
    LeggiConfig("Gen");
    Materiali.Rck = 670;
    CalcolaMateriali();
    const double eps_c2 = Materiali.EpsC2, eps_cu = Materiali.EpsCu;
    ASSERT_NE(rt::round_decimal(100 * eps_c2, 2) / 100, eps_c2);
    mostra("GenStatiLimite", [](Opzioni& f) {
        EXPECT_EQ(fattore(f, 5).Text(), "0,22");
        c<CheckBox>(f, "chkModificaValori").click();
        fattore(f, 1).type("1,2");
        ok(f);
    });
    EXPECT_EQ(Materiali.EpsC2, eps_c2);
    EXPECT_EQ(Materiali.EpsCu, eps_cu);
    EXPECT_FALSE(Materiali.Impostati.EpsC2) << "still the class's default";
    EXPECT_EQ(Materiali.GammaS, 1.2);
    EXPECT_EQ(righe_config()[18], "0") << "stored as a default, computed again at the next start";
    EXPECT_EQ(righe_config()[14], "1,2") << "the user's own value";
}

TEST_F(OpzioniGenerali, AnEmptiedFactorStoresZeroAndGetsItsDefault) {
    mostra("GenStatiLimite", [](Opzioni& f) {
        c<CheckBox>(f, "chkModificaValori").click();
        fattore(f, 0).type("\b");
        f.tab();
        EXPECT_EQ(fattore(f, 0).Text(), "0");
        ok(f);
    });
    EXPECT_EQ(righe_config()[13], "0");
    EXPECT_EQ(Materiali.GammaC, 1.5);
}

// Pins, besides the clamps: a coefficient brought to its bound as its box was left said nothing.
// Now it is said there, once, as the module pages' boxes say it.
TEST_F(OpzioniGenerali, StrainAndRatioBoxesAreClampedWhileValuesAreNotFree) {
    ui.accept_ok_only_messages(true);
    struct Caso {
        int legame, casella;
        bool liberi;
        const char* digitato;
        const char* atteso;
        const char* messaggio;  // "": none
    };
    const char* k135 = "Rapporto di sovraresistenza K: valore non ammesso (1,5).\r\nIl valore deve essere compreso fra "
                       "1,15 e 1,35.\r\nViene usato il valore 1,35.";
    const char* k115 = "Rapporto di sovraresistenza K: valore non ammesso (0).\r\nIl valore deve essere compreso fra "
                       "1,15 e 1,35.\r\nViene usato il valore 1,15.";
    const char* k1 = "Rapporto di sovraresistenza K: valore non ammesso (1).\r\nIl valore deve essere compreso fra "
                     "1,15 e 1,35.\r\nViene usato il valore 1,15.";
    const char* eps9 = "\xCE\xB5ud deform. limite ultima: valore non ammesso (9).\r\nIl valore deve essere compreso fra 1 "
                       "e 6,75 [%].\r\nViene usato il valore 6,75.";
    const char* eps05 = "\xCE\xB5ud deform. limite ultima: valore non ammesso (0,5).\r\nIl valore deve essere compreso "
                        "fra 1 e 6,75 [%].\r\nViene usato il valore 1.";
    const Caso casi[] = {
        {1, 11, false, "1,5", "1,35", k135}, {1, 11, false, "", "1,15", k115}, {1, 11, false, "1", "1,15", k1},
        {1, 11, false, "1,2", "1,2", ""},    {0, 8, false, "9", "6,75", eps9}, {0, 8, false, "0,5", "1", eps05},
        {0, 8, true, "9", "9", ""},          {1, 11, true, "", "0", ""},
    };
    for (const Caso& k : casi) {
        const std::string caso = std::to_string(k.casella) + " \"" + k.digitato + "\"";
        mostra("GenStatiLimite", [&](Opzioni& f) {
            c<TabControl>(f, "TabGen").select_tab(4);
            f.control<OptionButton>("op_LegameAcc", k.legame).click();
            if (k.legame == 0) {
                EXPECT_EQ(fattore(f, 8).Text(), "1,00");
                EXPECT_EQ(fattore(f, 11).Text(), "1,00");
                EXPECT_FALSE(fattore(f, 11).Enabled());
            }
            if (k.liberi) c<CheckBox>(f, "chkModificaValori").click();
            fattore(f, k.casella).type(*k.digitato ? k.digitato : "\b");
            const std::size_t n = ui.messages().size();
            f.tab();
            EXPECT_EQ(fattore(f, k.casella).Text(), k.atteso) << caso;
            std::vector<std::string> detto;
            for (std::size_t j = n; j < ui.messages().size(); ++j) detto.push_back(ui.messages()[j].text);
            EXPECT_EQ(detto, *k.messaggio ? std::vector<std::string>{k.messaggio} : std::vector<std::string>{}) << caso;
            annulla(f);
        });
    }
}

TEST_F(OpzioniGenerali, LawAndZoneButtonsSetTheStrainAndTheRatio) {
    struct Caso {
        const char* acciaio;
        int zona;
        const char* eps_ud;
        const char* k;
    };
    // Another grade, or the zone below 4, leaves the texts the boxes had.
    for (Caso k : {Caso{"B450C", 0, "6,75", "1,15"}, Caso{"B450A", 0, "2,25", "1,05"}, Caso{"B450C", 1, "2,00", "1,15"},
                   Caso{"FeB44k", 0, "2,00", "1,10"}}) {
        Materiali.TipoAcciaio = k.acciaio;
        Materiali.EpsUd = 0.02;
        Materiali.KAcciaio = 1.1;
        Materiali.OpzLegameAcciaio = 0;
        Materiali.OpzZonaSismica = k.zona;
        const std::string caso = std::string(k.acciaio) + " zone " + std::to_string(k.zona);
        mostra("GenStatiLimite", [&](Opzioni& f) {
            c<TabControl>(f, "TabGen").select_tab(4);
            EXPECT_FALSE(f.control<OptionButton>("op_StruInZona4", 0).Enabled()) << caso;
            f.control<OptionButton>("op_LegameAcc", 1).click();
            EXPECT_TRUE(f.control<OptionButton>("op_StruInZona4", 0).Enabled()) << caso;
            EXPECT_EQ(fattore(f, 8).Text(), k.eps_ud) << caso;
            EXPECT_TRUE(fattore(f, 8).Locked()) << caso;
            EXPECT_EQ(fattore(f, 11).Text(), k.k) << caso;
            EXPECT_TRUE(fattore(f, 11).Enabled()) << caso;
            f.control<OptionButton>("op_StruInZona4", 1 - k.zona).click();
            EXPECT_EQ(fattore(f, 8).Text(), k.zona == 0 ? "1,00" : "6,75") << caso;
            annulla(f);
        });
    }
}

TEST_F(OpzioniGenerali, EnvironmentClassesGiveTheCrackWidthLimits) {
    struct Caso {
        const char* classe;
        const char* w1;
        const char* w2;
    };
    for (Caso k : {Caso{"Ordinarie", "0,4", "0,3"}, Caso{"Aggressive", "0,3", "0,2"}, Caso{"Molto aggressive", "0,2", "0,2"}}) {
        mostra("GenStatiLimite", [&](Opzioni& f) {
            c<ComboBox>(f, "cmbAggres").choose(k.classe);
            EXPECT_EQ(fattore(f, 9).Text(), k.w1) << k.classe;
            EXPECT_EQ(fattore(f, 10).Text(), k.w2) << k.classe;
            ok(f);
        });
        EXPECT_EQ(Materiali.Aggressivita, k.classe);
        EXPECT_EQ(righe_config()[23], k.w1) << k.classe;
        EXPECT_EQ(righe_config()[24], k.w2) << k.classe;
    }
    // A stored class outside the list selects none and leaves the limits.
    Materiali.OpzAmbiente = 5;
    mostra("GenStatiLimite", [](Opzioni& f) {
        EXPECT_EQ(c<ComboBox>(f, "cmbAggres").ListIndex(), -1);
        EXPECT_EQ(fattore(f, 9).Text(), "");
        ok(f);
    });
    EXPECT_EQ(Materiali.WLim1, 0.2);
}

TEST_F(OpzioniGenerali, NumericBoxesTakeDigitsAndOneSeparator) {
    struct Caso {
        const char* digitato;
        const char* atteso;
    };
    mostra("GenStatiLimite", [](Opzioni& f) {
        c<CheckBox>(f, "chkModificaValori").click();
        for (Caso k : {Caso{"1.5", "1,5"}, Caso{"1,2,3", "1,23"}, Caso{"-2a7", "27"}, Caso{"1.2.", "1,2"}}) {
            f.tab();  // leaving and entering again selects the text
            fattore(f, 0).type(k.digitato);
            EXPECT_EQ(fattore(f, 0).Text(), k.atteso) << k.digitato;
        }
        // Entering a box selects its text, so typing replaces it.
        fattore(f, 1).type("2");
        EXPECT_EQ(fattore(f, 1).Text(), "2");
        annulla(f);
    });
}

TEST_F(OpzioniGenerali, OpeningRuleForTheReadOnlyBoxes) {
    mostra("GenStatiLimite", [](Opzioni& f) {
        // The bilinear law of the file: box 8 read-only, box 11 and the zones enabled.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) EXPECT_TRUE(fattore(f, i).Locked()) << i;
        EXPECT_FALSE(fattore(f, 11).Locked());
        EXPECT_TRUE(fattore(f, 11).Enabled());
        EXPECT_EQ(fattore(f, 8).Text(), "6,75");
        EXPECT_EQ(fattore(f, 7).Text(), "0,186");
        c<CheckBox>(f, "chkModificaValori").click();
        for (int i = 0; i < 12; ++i) EXPECT_FALSE(fattore(f, i).Locked()) << i;
        c<CheckBox>(f, "chkModificaValori").click();
        for (int i = 0; i < 12; ++i) EXPECT_TRUE(fattore(f, i).Locked()) << i;
        annulla(f);
    });
}

TEST_F(OpzioniGenerali, TheFolderChooserFillsTheWorkingFolder) {
    std::filesystem::create_directories(lavori() / "Progetto A");
    mostra("GenCartellaLavoro", [](Opzioni& f) {
        auto& dir = c<DirList>(f, "Dir1");
        EXPECT_EQ(std::filesystem::path(dir.Path()), rt::map_path("C:\\Dunor\\Lavori"));
        int i = 0;
        while (i < dir.ListCount() && std::filesystem::path(dir.List(i)).filename() != "Progetto A") ++i;
        ASSERT_LT(i, dir.ListCount());
        dir.open_folder(i);
        EXPECT_EQ(c<TextBox>(f, "Text1").Text(), (lavori() / "Progetto A").string());
        ok(f);
    });
    EXPECT_EQ(Percorsi.PercorsoLavori, "C:\\Dunor\\Lavori\\Progetto A");
    EXPECT_EQ(righe_config()[8], "C:\\Dunor\\Lavori\\Progetto A");
}

TEST_F(OpzioniGenerali, AWorkingFolderThatCannotBeMadeKeepsTheDialogOpen) {
    rt::replace_file(temp_root() / "Dunor" / "file", "x");
    ui.accept_ok_only_messages(true);
    mostra("GenCartellaLavoro", [this](Opzioni& f) {
        riscrivi(c<TextBox>(f, "Text1"), "C:\\Dunor\\file\\Lavori");
        ok(f);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text,
                  "Impossibile creare la cartella di lavoro:\r\n" + (temp_root() / "Dunor" / "file" / "Lavori").string());
        EXPECT_TRUE(f.shown());
        annulla(f);
    });
    EXPECT_EQ(Percorsi.PercorsoLavori, "C:\\Dunor\\Lavori");
}

TEST_F(OpzioniGenerali, EveryOpeningIsANewDialog) {
    mostra("GenStatiLimite", [](Opzioni& f) {
        c<CheckBox>(f, "chkModificaValori").click();
        fattore(f, 0).type("9");
        annulla(f);
    });
    EXPECT_FALSE(OpzioniAperte());
    mostra("GenUnitaMisura", [](Opzioni& f) {
        EXPECT_EQ(c<TabControl>(f, "TabGen").Tab(), 0);
        EXPECT_EQ(fattore(f, 0).Text(), "1,5");
        EXPECT_EQ(c<CheckBox>(f, "chkModificaValori").Value(), platform::vbUnchecked);
        annulla(f);
    });
}

}  // namespace
}  // namespace dunor::testing
