// The module pages of the options dialog: each page's options through "Dunor.cfg", the clamps
// and computed boxes, the enabling rules, the unit labels and tabs, and what OK and "Annulla"
// do to the stored and working values.
#include <gtest/gtest.h>

#include "app/options/pagine_modulo.h"
#include "tests/app/options/opzioni_prova.h"
#include "tests/support/casella_prova.h"

namespace dunor::testing {
namespace {

using platform::CheckBox;
using platform::ImageCombo;
using platform::Label;
using platform::OptionButton;
using platform::TabControl;
using platform::TextBox;

class OpzioniModulo_ : public OpzioniProva {
protected:
    // The module's block in "Dunor.cfg": principal diameter 16, spacing 10, 5 divisions, side-bar
    // share 0.15, text heights 3, 2,5 and 2, masonry 600, finishes of load type 1.
    void SetUp() override {
        OpzioniProva::SetUp();
        std::vector<std::string> r = righe_generali();
        for (int m : {1, 2, 12}) {
            const auto b = blocco(m, {"16", "10", "5", "0,15", "3", "2,5", "2", "600", "1"});
            r.insert(r.end(), b.begin(), b.end());
        }
        scrivi_config(r);
    }

    void mostra_modulo(int m, std::function<void(Opzioni&)> azioni, const std::string& pagina = "Modulo") {
        apri_modulo(m);
        mostra(pagina, std::move(azioni));
    }
};

// The user brings the tab that holds a control of a module page to the front.
template <class T>
T& su_pagina(Opzioni& f, const std::string& nome, int modulo) {
    T& t = f.control<T>(nome, modulo);
    InPrimoPiano(t);
    return t;
}

TEST_F(OpzioniModulo_, EveryPageKeepsItsOptionsThroughTheSettingsFile) {
    for (int m : ModuliConPagina()) {
        const std::vector<std::string> blocco_2 = blocco_config(2);
        mostra_modulo(m, [m](Opzioni& f) {
            EXPECT_EQ(f.Caption(), RigaTabellaModuli(m).caption_opz);
            auto& s = f.control<TabControl>("SSTab1", m);
            EXPECT_TRUE(s.shown()) << m;
            EXPECT_EQ(s.Tab(), 0) << m;
            // OK and "Annulla" below the page, with a margin under them and right of them.
            auto& ok_button = f.control<platform::CommandButton>("cmd_OK");
            auto& annulla = f.control<platform::CommandButton>("cmd_Annulla");
            EXPECT_GT(ok_button.Top(), s.Height()) << m;
            EXPECT_GE(f.client_height_twips() - (ok_button.Top() + ok_button.Height()), 180) << m;
            EXPECT_GE(f.client_width_twips() - (annulla.Left() + annulla.Width()), 180) << m;
            EXPECT_FALSE(c<TabControl>(f, "TabGen").Visible());
            EXPECT_FALSE(c<platform::CommandButton>(f, "cmd_Ripristina").Visible());
            riscrivi(su_pagina<TextBox>(f, "txtFontTitolo", m), "4,5");
            ok(f);
        });
        EXPECT_EQ(OpzioniModulo.AltTitolo, 4.5) << m;
        const std::vector<std::string> b = blocco_config(m);
        ASSERT_EQ(b.size(), 9u) << m;
        EXPECT_EQ(b[4], "4,5") << m;
        if (m != 2) {
            EXPECT_EQ(blocco_config(2), blocco_2) << m << ": other blocks stay";
        }
        OpzioniModulo.OpzAltTitolo = 0;
        mostra_modulo(m, [m](Opzioni& f) {
            EXPECT_EQ(f.control<TextBox>("txtFontTitolo", m).Text(), "4,5") << m;
            annulla(f);
        });
    }
}

// Pins: a value typed past its bounds became the bound as its box was left without a word (the
// wall's "Ø min. armatura principale" 40 became 30), and OK then took it. The box says so as it is
// left, once, naming the option, the value typed, the bounds and the value taken; OK takes that
// value without saying it again. A value within the bounds is left as it is, with no word.
TEST_F(OpzioniModulo_, BoxesAreClampedWhenLeftSayingSo) {
    ui.accept_ok_only_messages(true);
    struct Caso {
        int modulo;
        const char* casella;
        const char* digitato;
        const char* atteso;
        const char* messaggio;  // "": the first line and the last only are checked
    };
    const Caso casi[] = {
        {12, "txtFiMinPrinc", "40", "30",
         "\xC3\x98 min. armatura principale: valore non ammesso (40).\r\nIl valore deve essere compreso fra 5 e 30 "
         "[mm].\r\nViene usato il valore 30."},
        {2, "txtFiMinStaf", "3", "5",
         "\xC3\x98 min. armatura a staffe: valore non ammesso (3).\r\nIl valore deve essere compreso fra 5 e 26 "
         "[mm].\r\nViene usato il valore 5."},
        {6, "txtNumSez", "1", "2", ""},    {2, "txtFiMinStaf", "30", "26", ""}, {2, "txtPassoStaf", "40", "33", ""},
        {2, "txtFiMinPrinc", "31", "30", ""}, {2, "txtFiMinPar", "4", "5", ""}, {12, "txtFiLegatura", "35", "30", ""},
        {12, "txtFiMinRipart", "0", "5", ""}, {2, "txtNumSez", "0", "1", ""},   {12, "txtNumSez", "0", "1", ""},
        {2, "txtFiMinPrinc", "16", "16", ""}, {1, "txtFiMinRipart", "40", "30", ""}, {1, "txtPassoStaf", "4", "5", ""},
        {1, "txtNumSez", "0", "1", ""},     {1, "txtNumSez", "80", "50", ""}, {1, "txtLateriz", "0", "5", ""},
        {3, "txtAncorL", "1000000", "500", ""}, {5, "txtAncorL", "600", "500", ""}, {10, "txtAncorL", "-1", "0", ""},
        {11, "txtAncorDirit", "1000000", "500", ""}, {1, "txtFontTitolo", "0", "0,5", ""},
        {16, "txtAncorL", "1000000", "500", ""}, {16, "txtFiMinPrinc", "0", "5", ""}, {2, "txtTaglioParete", "-5", "0", ""},
    };
    for (const Caso& k : casi) {
        const std::string caso = std::to_string(k.modulo) + " " + k.casella + " " + k.digitato;
        const bool portato = std::string(k.digitato) != k.atteso;
        std::size_t n = 0;
        mostra_modulo(k.modulo, [&](Opzioni& f) {
            auto& t = su_pagina<TextBox>(f, k.casella, k.modulo);
            riscrivi(t, k.digitato);
            n = ui.messages().size();
            f.tab();
            EXPECT_EQ(t.Text(), k.atteso) << caso;
            ASSERT_EQ(ui.messages().size(), n + (portato ? 1 : 0)) << caso;
            if (portato) {
                const std::string& m = ui.messages().back().text;
                if (*k.messaggio) {
                    EXPECT_EQ(m, k.messaggio) << caso;
                } else {
                    EXPECT_NE(m.find(": valore non ammesso (" + std::string(k.digitato) + ").\r\n"), std::string::npos)
                        << caso << ": " << m;
                    EXPECT_TRUE(m.ends_with("\r\nViene usato il valore " + std::string(k.atteso) + ".")) << caso << ": " << m;
                }
                EXPECT_EQ(ui.messages().back().title, f.Caption()) << caso;
            }
            n = ui.messages().size();
            ok(f);
            EXPECT_FALSE(f.shown()) << caso;
        });
        // OK took the value the box was brought to, and did not say it again.
        EXPECT_EQ(ui.messages().size(), n) << caso;
    }
}

TEST_F(OpzioniModulo_, SharesAreCappedAsTheyAreTyped) {
    mostra_modulo(2, [](Opzioni& f) {
        auto& parete = su_pagina<TextBox>(f, "txtTaglioParete", 2);
        EXPECT_EQ(parete.Text(), "15");
        riscrivi(parete, "60");
        EXPECT_EQ(parete.Text(), "50");
        auto& sagomati = f.control<TextBox>("txtTaglioSagomati", 2);
        riscrivi(sagomati, "45");
        EXPECT_EQ(sagomati.Text(), "40");
        ok(f);
    });
    EXPECT_EQ(OpzioniModulo.TaglioParete, 0.5);
    EXPECT_EQ(OpzioniModulo.TaglioSagomati, 0.4);
    EXPECT_EQ(blocco_config(2)[3], "0,5");
}

TEST_F(OpzioniModulo_, ComputedBoxesFollowWhatIsTyped) {
    mostra_modulo(5, [](Opzioni& f) {
        auto& incidenza = f.control<TextBox>("txtIncidenza", 5);
        riscrivi(su_pagina<TextBox>(f, "txtPercentFe", 5), "1,5");
        EXPECT_EQ(incidenza.Text(), "118");
        EXPECT_TRUE(incidenza.Locked());
        riscrivi(f.control<TextBox>("txtPercentFe", 5), "0");
        EXPECT_EQ(incidenza.Text(), "");
        annulla(f);
    });
    OpzioniModulo.OpzMuratura = true;
    OpzioniModulo.OpzMuraturaGeom = true;
    mostra_modulo(16, [](Opzioni& f) {
        riscrivi(su_pagina<TextBox>(f, "txtAltMuratura", 16), "300");
        riscrivi(f.control<TextBox>("txtSpessMuratura", 16), "30");
        riscrivi(f.control<TextBox>("txtPSmuratura", 16), "1800");
        EXPECT_EQ(f.control<TextBox>("txtIncMuratura", 16).Text(), "1620");
        ok(f);
    });
    EXPECT_EQ(OpzioniModulo.IncMuratura, 1620) << "the computed load is stored like a typed one";
    mostra_modulo(1, [](Opzioni& f) {
        su_pagina<CheckBox>(f, "chkPavim", 1).click();
        riscrivi(f.control<TextBox>("txtSpessPavim", 1), "5");
        riscrivi(f.control<TextBox>("txtPSPavim", 1), "2000");
        EXPECT_EQ(f.control<TextBox>("txtPPPavim", 1).Text(), "100");
        ok(f);
    });
    EXPECT_TRUE(OpzioniModulo.Pavimento);
    EXPECT_EQ(OpzioniModulo.SpessPavimento, 5);
    EXPECT_EQ(OpzioniModulo.PSPavimento, 2000);
}

TEST_F(OpzioniModulo_, UncheckingAFinishGreysItsBoxesAndKeepsItsValues) {
    OpzioniModulo.OpzIntonaco = true;
    OpzioniModulo.OpzSpessIntonaco = 1.5;
    OpzioniModulo.OpzPSIntonaco = 1800;
    mostra_modulo(1, [](Opzioni& f) {
        auto& spessore = f.control<TextBox>("txtSpessInto", 1);
        EXPECT_FALSE(spessore.Locked());
        EXPECT_EQ(f.control<TextBox>("txtPPInto", 1).Text(), "27");
        su_pagina<CheckBox>(f, "chkInton", 1).click();
        for (const char* n : {"txtSpessInto", "txtPSInto"}) {
            EXPECT_TRUE(f.control<TextBox>(n, 1).Locked()) << n;
            EXPECT_EQ(f.control<TextBox>(n, 1).BackColor(), platform::RGB(224, 224, 224)) << n;
        }
        EXPECT_EQ(spessore.Text(), "1,5");
        EXPECT_EQ(f.control<TextBox>("txtPPInto", 1).Text(), "27");
        ok(f);
    });
    EXPECT_FALSE(OpzioniModulo.Intonaco);
    EXPECT_EQ(OpzioniModulo.SpessIntonaco, 1.5);
    EXPECT_EQ(OpzioniModulo.PSIntonaco, 1800);
}

TEST_F(OpzioniModulo_, MasonryByGeometryOrByValue) {
    OpzioniModulo.OpzMuratura = true;
    OpzioniModulo.OpzMuraturaGeom = true;
    mostra_modulo(2, [](Opzioni& f) {
        auto box = [&](const char* n) -> TextBox& { return f.control<TextBox>(n, 2); };
        su_pagina<CheckBox>(f, "chkMuratura", 2);
        EXPECT_EQ(f.control<Label>("lblIncMuratura", 2).Caption(), "Peso distribuito");
        EXPECT_TRUE(box("txtAltMuratura").Enabled());
        EXPECT_FALSE(box("txtIncMuratura").Enabled());
        f.control<CheckBox>("chkPeso", 2).click();
        EXPECT_EQ(f.control<CheckBox>("chkGeom", 2).Value(), platform::vbUnchecked);
        for (const char* n : {"txtAltMuratura", "txtSpessMuratura", "txtPSmuratura"}) {
            EXPECT_FALSE(box(n).Enabled()) << n;
            EXPECT_EQ(box(n).BackColor(), platform::RGB(224, 224, 224)) << n;
        }
        EXPECT_TRUE(box("txtIncMuratura").Enabled());
        riscrivi(box("txtIncMuratura"), "750");
        f.control<CheckBox>("chkMuratura", 2).click();
        EXPECT_FALSE(f.control<CheckBox>("chkGeom", 2).Enabled());
        EXPECT_FALSE(f.control<CheckBox>("chkPeso", 2).Enabled());
        for (const char* n : {"txtAltMuratura", "txtSpessMuratura", "txtPSmuratura", "txtIncMuratura"})
            EXPECT_FALSE(box(n).Enabled()) << n;
        ok(f);
    });
    EXPECT_FALSE(OpzioniModulo.Muratura);
    EXPECT_FALSE(OpzioniModulo.MuraturaGeom);
    EXPECT_TRUE(OpzioniModulo.MuraturaPeso);
    EXPECT_EQ(OpzioniModulo.IncMuratura, 750);
}

TEST_F(OpzioniModulo_, TheBarEndShapesAreFourPictures) {
    for (int stored : {0, 3}) {
        OpzioniModulo.OpzTipoEstremi = stored;
        mostra_modulo(2, [stored](Opzioni& f) {
            auto& combo = f.control<ImageCombo>("cmbEstremi", 2);
            ASSERT_EQ(combo.ComboItemCount(), 4);
            ASSERT_EQ(combo.images().size(), 4u);
            for (int i = 1; i <= 4; ++i) {
                EXPECT_EQ(combo.ComboItems(i).Image(), i);
                EXPECT_EQ(combo.ComboItems(i).Text(), "");
            }
            EXPECT_EQ(combo.SelectedItem(), stored) << "a stored shape of 0 selects none";
            combo.choose(2);
            ok(f);
        });
        EXPECT_EQ(OpzioniModulo.TipoEstremi, 2);
    }
    mostra_modulo(7, [](Opzioni& f) {
        EXPECT_EQ(f.control<Label>("lblEstremi", 7).Caption(), "Forma");
        annulla(f);
    });
}

TEST_F(OpzioniModulo_, UnitLabelsFollowTheUnitSystem) {
    struct Caso {
        int modulo;
        const char* sistema;
        const char* etichetta;
        const char* atteso;
    };
    const Caso casi[] = {
        {1, "ST", "lblUMPesoSpecifico", "[Kg/m³]"}, {1, "SI", "lblUMPesoSpecifico", "[daN/m³]"},
        {1, "SI", "lblUMPesoProprio", "[daN/m²]"},  {1, "SI", "lblUMIncTram", "[daN/m²]"},
        {5, "ST", "lblUMIncTram", "[Kg/m²]"},       {10, "SI", "lblUMIncTompagno", "[daN/m³]"},
        {2, "SI", "lblUMPSmuratura", "[daN/m³]"},   {2, "SI", "lblUMIncMuratura", "[daN/m]"},
        {2, "ST", "lblUMIncMuratura", "[Kg/m]"},    {16, "SI", "lblUMPSmuratura", "[kg/m³]"},
        {16, "SI", "lblUMIncMuratura", "[kg/m]"},
    };
    for (const Caso& k : casi) {
        Unita.SistemaUniMis = k.sistema;
        mostra_modulo(k.modulo, [&](Opzioni& f) {
            EXPECT_EQ(f.control<Label>(k.etichetta, k.modulo).Caption(), k.atteso)
                << k.modulo << " " << k.sistema << " " << k.etichetta;
            annulla(f);
        });
    }
}

TEST_F(OpzioniModulo_, TabsTheModuleDoesNotUseAreHidden) {
    struct Caso {
        int modulo;
        std::vector<bool> visibili;
    };
    const Caso casi[] = {{6, {true, true, false, true}},   {7, {true, false, false, true}},
                         {11, {true, false, false, true}}, {18, {true, false, false, true}},
                         {16, {true, false, true, true}},  {10, {true, true, true, true, true}},
                         {12, {true, true, true}}};
    for (const Caso& k : casi)
        mostra_modulo(k.modulo, [&](Opzioni& f) {
            auto& s = f.control<TabControl>("SSTab1", k.modulo);
            ASSERT_EQ(s.Tabs(), static_cast<int>(k.visibili.size())) << k.modulo;
            for (int i = 0; i < s.Tabs(); ++i)
                EXPECT_EQ(s.TabVisible(i), k.visibili[static_cast<std::size_t>(i)]) << k.modulo << " tab " << i;
            annulla(f);
        });
}

TEST_F(OpzioniModulo_, TheLoadsKeyOpensTabTwoWithItsNotice) {
    mostra_modulo(
        2,
        [](Opzioni& f) {
            auto& s = f.control<TabControl>("SSTab1", 2);
            EXPECT_EQ(s.Tab(), 2);
            EXPECT_EQ(s.TabCaption(2), "Carichi Fissi");
            auto& avviso = c<Label>(f, "Lab_Avviso");
            EXPECT_TRUE(avviso.shown());
            EXPECT_EQ(avviso.Caption(), "Selezionare gli elementi da computare.");
            s.select_tab(0);
            EXPECT_FALSE(avviso.shown());
            s.select_tab(2);
            EXPECT_TRUE(avviso.shown());
            annulla(f);
        },
        "Peso Proprio");
    mostra_modulo(1, [](Opzioni& f) {
        EXPECT_FALSE(c<Label>(f, "Lab_Avviso").shown());
        annulla(f);
    });
}

TEST_F(OpzioniModulo_, TheLoadTypeOfTheFinishes) {
    mostra_modulo(1, [](Opzioni& f) {
        EXPECT_TRUE(f.control<OptionButton>("OpzG1", 1).Value()) << "load type 1 in the file";
        su_pagina<OptionButton>(f, "OpzG2", 1).click();
        ok(f);
    });
    EXPECT_EQ(Metodo.TipoCaricoFiniture, 2);
    EXPECT_EQ(blocco_config(1).back(), " 2 ");
}

// The dialog used to leave typed options in the stored values after "Annulla".
TEST_F(OpzioniModulo_, AnnullaLeavesStoredAndWorkingValuesAndTheFile) {
    apri_modulo(2);
    // The open project's own options: 14, where the settings' block holds 16.
    OpzioniModulo.OpzFiMinPrinc = 14;
    OpzioniModulo.FiMinPrinc = 14;
    const std::string cfg = rt::read_file(file_config());
    mostra("Modulo", [](Opzioni& f) {
        auto& t = f.control<TextBox>("txtFiMinPrinc", 2);
        EXPECT_EQ(t.Text(), "14") << "the page shows the project's options";
        riscrivi(t, "20");
        annulla(f);
    });
    EXPECT_TRUE(Modulo.OpzioniAnnullate);
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 14);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 14);
    EXPECT_EQ(rt::read_file(file_config()), cfg);

    // After an OK and a later "Annulla" of the same page the working values are the OK's.
    mostra_modulo(2, [](Opzioni& f) {
        riscrivi(f.control<TextBox>("txtFiMinPrinc", 2), "18");
        ok(f);
    });
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 18);
    EXPECT_EQ(blocco_config(2)[0], "18");
    mostra_modulo(2, [](Opzioni& f) {
        riscrivi(f.control<TextBox>("txtFiMinPrinc", 2), "22");
        annulla(f);
    });
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 18);
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 18);
}

TEST_F(OpzioniModulo_, OkOnAModulePageLeavesTheGeneralSettings) {
    Materiali.GammaC = 1.3;
    Relazione.Intestazione = "Ing. Neri";
    mostra_modulo(12, [](Opzioni& f) { ok(f); });
    EXPECT_EQ(Materiali.GammaC, 1.3);
    EXPECT_EQ(Relazione.Intestazione, "Ing. Neri");
    const std::vector<std::string> r = righe_config();
    EXPECT_EQ(r[1], "Ing. Rossi");
    EXPECT_EQ(r[13], "1,5");
    EXPECT_EQ(finestra().rietichettature, 1);
}

// A count typed beyond what a whole number of the runs holds is brought within its bounds as
// the box is left for OK, saying so, as every bounded box is.
TEST_F(OpzioniModulo_, AnOptionTooLargeForAWholeNumberIsRefused) {
    ui.accept_ok_only_messages(true);
    mostra_modulo(2, [this](Opzioni& f) {
        auto& t = su_pagina<TextBox>(f, "txtNumSez", 2);
        riscrivi(t, "99999");
        ok(f);
        // Said once, as the box was left for OK.
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages().back().text,
                  "Numero di divisioni da elaborare per ciascuna campata: valore non ammesso (99999).\r\nIl valore deve "
                  "essere compreso fra 1 e 50.\r\nViene usato il valore 50.");
    });
    EXPECT_EQ(OpzioniModulo.NumSezCampata, 50);
    EXPECT_EQ(blocco_config(2)[2], "50");
}

// A value above the bound its box applies when left (one the settings file or a project
// brought: a web-bar diameter of 32 mm, past the bar tables of 6 … 30 mm that the runs index
// with it) is not taken by OK: the reason is shown, the dialog stays with the box in front and
// nothing changes; the value corrected, OK takes it.
TEST_F(OpzioniModulo_, OkRefusesAValueOutsideItsBoxBounds) {
    ui.accept_ok_only_messages(true);
    using S = StatoOpzioniModulo;
    struct Caso {
        int modulo;
        const char* casella;
        double S::*stored;
        double fuori;
        const char* messaggio;
        const char* dentro;
        double S::*working;
        double atteso;
        int scheda = 0;  // the tab that holds the box
    };
    const Caso casi[] = {
        {16, "txtFiMinPar", &S::OpzFiMinPar, 32,
         "\u00D8 minimo armatura di parete: valore non ammesso (32).\r\nIl valore deve essere compreso fra 5 e 30 [mm].",
         "30", &S::FiMinPar, 30},
        {18, "txtFiMinPar", &S::OpzFiMinPar, 40,
         "\u00D8 minimo armatura di parete: valore non ammesso (40).\r\nIl valore deve essere compreso fra 5 e 30 [mm].",
         "14", &S::FiMinPar, 14},
        {6, "txtFiMinStaf", &S::OpzFiMinStaf, 28,
         "\u00D8 min. armatura a staffe: valore non ammesso (28).\r\nIl valore deve essere compreso fra 5 e 26 [mm].",
         "26", &S::FiMinStaf, 26},
        {11, "txtFiMinPrinc", &S::OpzFiMinPrinc, 31,
         "\u00D8 minimo armatura principale: valore non ammesso (31).\r\nIl valore deve essere compreso fra 5 e 30 [mm].",
         "20", &S::FiMinPrinc, 20},
        // Below the bounds too: a block depth of 0 divides the slab's block layout by zero, a
        // principal diameter of 0 is no bar; a bend of 10 km draws bars of that length.
        {1, "txtLateriz", &S::OpzLateriz, 0,
         "Dimensione profondit\u00E0 delle pignatte: valore non ammesso (0).\r\nIl valore deve essere compreso fra 5 e "
         "200 [cm].",
         "20", &S::Lateriz, 20, 1},
        {5, "txtFiMinPrinc", &S::OpzFiMinPrinc, 0,
         "\u00D8 minimo armatura principale: valore non ammesso (0).\r\nIl valore deve essere compreso fra 5 e 30 [mm].",
         "12", &S::FiMinPrinc, 12},
        {3, "txtAncorL", &S::OpzAncorL, 1e6,
         "Piega a squadro: valore non ammesso (1000000).\r\nIl valore deve essere compreso fra 0 e 500 [cm].", "40",
         &S::AncorL, 40},
    };
    // Each module once: OK writes its block to the settings file, which the next opening reads.
    for (const Caso& k : casi) {
        const std::string caso = std::to_string(k.modulo) + " " + k.casella;
        apri_modulo(k.modulo);
        // The page's other bounded boxes within their bounds.
        for (double S::*v : {&S::OpzFiMinPrinc, &S::OpzFiMinPar, &S::OpzFiMinRipart, &S::OpzFiMinStaf})
            OpzioniModulo.*v = 12;
        OpzioniModulo.OpzPassoMinStaf = 10;
        OpzioniModulo.OpzNumSez = 10;
        OpzioniModulo.*k.stored = k.fuori;
        OpzioniModulo.*k.working = 12;
        mostra("Modulo", [&](Opzioni& f) {
            auto& s = f.control<TabControl>("SSTab1", k.modulo);
            s.select_tab(3);
            const std::size_t prima = ui.messages().size();
            ok(f);
            ASSERT_EQ(ui.messages().size(), prima + 1) << caso;
            EXPECT_EQ(ui.messages().back().text, k.messaggio) << caso;
            EXPECT_TRUE(f.shown()) << caso;
            EXPECT_EQ(s.Tab(), k.scheda) << caso;
            auto& t = f.control<TextBox>(k.casella, k.modulo);
            EXPECT_TRUE(t.focused()) << caso;
            EXPECT_EQ(OpzioniModulo.*k.working, 12) << caso;
            riscrivi(t, k.dentro);
            ok(f);
        });
        EXPECT_EQ(OpzioniModulo.*k.working, k.atteso) << caso;
    }
}

// The number of divisions is whole: a half typed into it goes to the even neighbour, as in every
// whole option (10,5 used to become 11).
TEST_F(OpzioniModulo_, HalfDivisionsRoundToEven) {
    struct Caso {
        const char* scritto;
        int atteso;
    };
    for (const Caso c : {Caso{"10,5", 10}, Caso{"11,5", 12}, Caso{"10,51", 11}}) {
        mostra_modulo(2, [&](Opzioni& f) {
            riscrivi(su_pagina<TextBox>(f, "txtNumSez", 2), c.scritto);
            ok(f);
        });
        EXPECT_EQ(OpzioniModulo.OpzNumSez, c.atteso) << c.scritto;
        EXPECT_EQ(OpzioniModulo.NumSezCampata, c.atteso) << c.scritto;
    }
}

TEST_F(OpzioniModulo_, CaptionsAreWordedPerModule) {
    struct Caso {
        int modulo;
        const char* etichetta;
        const char* atteso;
    };
    const Caso casi[] = {
        {1, "lblFiMinPrinc", "Ø minimo armatura principale."},
        {2, "lblFiMinPrinc", "Ø min. armatura principale"},
        {15, "lblFiMinPrinc", "Diametro minimo armatura principale:"},
        {7, "lblFiMinRipart", "Ø min. armatura ripartiz."},
        {12, "lblAncorL", "Piega minima di estremità:"},
        {3, "lblAncorL", "Piega a squadro"},
        {4, "lblAncorL", "Piega estremità"},
        {10, "lblAncorDirit", "Ancoraggio longitudinale"},
        {10, "lblFontQuote", "Altezza del font per quotatura ferri."},
        {12, "lblNumSez", "Numero di sezioni di calcolo per la mensola verticale:"},
        {5, "lblLateriz", "Dimensione profondità dei blocchi di alleggerimento."},
        {4, "lblCordolo", "Dimensione del cordolo all'estremità dello sbalzo."},
    };
    for (const Caso& k : casi)
        mostra_modulo(k.modulo, [&](Opzioni& f) {
            EXPECT_EQ(f.control<Label>(k.etichetta, k.modulo).Caption(), k.atteso) << k.modulo << " " << k.etichetta;
            annulla(f);
        });
    mostra_modulo(10, [](Opzioni& f) {
        EXPECT_EQ(f.control<CheckBox>("chkPavim", 10).Caption(), "Rivestimento:");
        EXPECT_EQ(f.control<CheckBox>("chkVincoliMf", 10).Caption(), "Adotta criterio di fascia per i momenti flettenti");
        annulla(f);
    });
}

}  // namespace
}  // namespace dunor::testing
