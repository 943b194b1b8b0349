// The section window driven as a user drives it, headless: module 19 from the menu, a standard
// shape through its dialog, the bars, the materials and the actions, the view's drawing list,
// the method and material switches with the "Verifiche" items, save, close and reopen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/drawing/display_list.h"
#include "common/file_progetto.h"
#include "common/impostazioni.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/sections/window/sezioni.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/services.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/trap.h"
#include "tests/modules/sections/finestra/sezione_tipo_support.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

std::vector<std::string> righe_di(const std::filesystem::path& p) {
    std::vector<std::string> r;
    std::string s = rt::read_file(p), riga;
    for (char c : s) {
        if (c == '\n') {
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            r.push_back(riga);
            riga.clear();
        } else {
            riga += c;
        }
    }
    if (!riga.empty()) r.push_back(riga);
    return r;
}

// The lines of the block headed `intestazione`, up to the next "***" line.
std::vector<std::string> blocco(const std::vector<std::string>& righe, const std::string& intestazione) {
    auto it = std::find(righe.begin(), righe.end(), intestazione);
    std::vector<std::string> b;
    if (it == righe.end()) return b;
    for (++it; it != righe.end() && it->rfind("***", 0) != 0; ++it) b.push_back(*it);
    return b;
}

class FinestraSezioni : public testing::SessioneModulo<Sezioni, 19> {
protected:
    // "Sezioni Tipo" from the main window's menu: the shape k, its boxes typed, OK.
    void sezione_tipo(int k, std::vector<std::pair<int, std::string>> caselle, bool ok = true) {
        testing::ScegliSezioneTipo(ui, dunor(), k, std::move(caselle), ok);
    }
};

struct Segmenti {
    int contorno = 0, assi = 0, linee_ferri = 0, ferri = 0;
    std::vector<RecordDis> barre;
};

Segmenti conta_lista() {
    Segmenti s;
    for (const RecordDis& r : LeggiDisplayList()) {
        const std::string t = r.TipoEntita.substr(0, r.TipoEntita.find_last_not_of(' ') + 1);
        if (t == "Linea" && r.Colore == 1) ++s.contorno;
        if (t == "Linea" && r.Colore == 7) ++s.assi;
        if (t == "Linea" && r.Colore == 12) ++s.linee_ferri;
        if (t == "Cerchio" && r.Colore == 4) {
            ++s.ferri;
            s.barre.push_back(r);
        }
    }
    return s;
}

TEST_F(FinestraSezioni, OpensWithTheShippedDefaultsAndDrawsThem) {
    apri_modulo();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_TRUE(w().Caption().ends_with("Senza Nome)")) << w().Caption();
    // The shipped block: a 30 × 50 concrete rectangle, C25/30, B450C, 2ø16 top and bottom.
    EXPECT_EQ(w().cmbMateriale.Text(), "Calcestruzzo");
    EXPECT_EQ(w().cmbCls.Text(), "C25/30");
    EXPECT_EQ(w().cmbFerro.Text(), "B450C");
    EXPECT_EQ(w().TXT_Dati[0].Text(), "300");
    EXPECT_EQ(w().chkTensioni.Value(), platform::vbChecked);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 4);
    EXPECT_EQ(w().DatiCaricati, 1);
    const Segmenti s = conta_lista();
    EXPECT_EQ(s.contorno, 4);
    EXPECT_EQ(s.assi, 2);
    EXPECT_EQ(s.linee_ferri, 2);
    EXPECT_EQ(s.ferri, 4);
    EXPECT_TRUE(w().disegno().riempita);
    EXPECT_DOUBLE_EQ(w().disegno().Altezza, 50);
    EXPECT_TRUE(dunor().MNU_Verif_TA_PressoFlessione.Checked());
    EXPECT_TRUE(dunor().MNU_Verif_TA_PressoFlessione.Enabled());
    EXPECT_FALSE(dunor().MNU_Verif_SLU_Dominio.Enabled());
    // The view is 128 cm across, the pick tolerance 1 cm: it follows the scale.
    EXPECT_NEAR(w().Picture1.scale_width(), 128, 1e-9);
    EXPECT_NEAR(w().TolleranzaSelezione, 1, 1e-9);
}

TEST_F(FinestraSezioni, ATSectionFromTheStandardShapesSavedAndReopenedByteForByte) {
    apri_modulo();
    sezione_tipo(sez::kT, {{1, "40"}, {2, "60"}, {3, "12"}, {4, "20"}});
    EXPECT_EQ(SezioneVerifica.TipoSezione, "a T");
    ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, 8);
    // Clockwise, the centroid of the T at the origin.
    double a = 0;
    for (int i = 1; i <= 8; ++i) {
        const int j = i % 8 + 1;
        a += SezioneVerifica.XPoligono(i) * SezioneVerifica.YPoligono(j) - SezioneVerifica.XPoligono(j) * SezioneVerifica.YPoligono(i);
    }
    EXPECT_NEAR(a / 2, -(40 * 12 + 20 * 48), 1e-6);
    const Segmenti s = conta_lista();
    EXPECT_EQ(s.contorno, 8);
    EXPECT_EQ(s.assi, 2);
    EXPECT_EQ(s.ferri, 4);
    // The upper bars at 3 cm under the top of the flange, the lower ones in the web.
    double ymax = -1e9;
    for (int i = 1; i <= 8; ++i) ymax = std::max(ymax, SezioneVerifica.YPoligono(i));
    for (int i = 1; i <= 2; ++i) EXPECT_NEAR(SezioneVerifica.FerriSup.OrdinataFerro(i), ymax - 3, 1e-6);
    for (int i = 1; i <= 2; ++i) EXPECT_LE(std::abs(SezioneVerifica.FerriInf.AscissaFerro(i)), 10);
    // Materials and actions typed as a user does.
    w().SSTab2.SetTab(1);
    w().cmbCls.choose(std::string("C32/40"));
    EXPECT_EQ(w().TXT_Dati[0].Text(), "400");
    EXPECT_EQ(w().TXT_Dati[1].Text(), "122,5");
    w().SSTab2.SetTab(0);
    w().TXT_Dati[10].SetFocus();
    w().TXT_Dati[10].type("1500.5");
    EXPECT_EQ(w().TXT_Dati[10].Text(), "1500,5");
    EXPECT_DOUBLE_EQ(w().dati().ValoriDati[10], 1500.5);
    ui.answer_file_dialog((lavori() / "sezione_t.sez").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string prima = rt::read_file(lavori() / "sezione_t.sez");
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    ui.answer_file_dialog((lavori() / "sezione_t.sez").string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "a T");
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 8);
    EXPECT_EQ(w().cmbCls.Text(), "C32/40");
    EXPECT_EQ(w().TXT_Dati[10].Text(), "1500,5");
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "sezione_t.sez"), prima);
}

TEST_F(FinestraSezioni, TheShapesDialogRefusesAMissingOrSelfCrossingDimensionAndKeepsTheSection) {
    apri_modulo();
    const std::string tipo = SezioneVerifica.TipoSezione;
    // The web wider than the flange: refused, named; then Annulla: the rectangle stays.
    ui.on_modal("frmSezTipo", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmSezTipo&>(f);
        d.cmbSez.choose(sez::kT);
        for (auto [i, t] : std::vector<std::pair<int, const char*>>{{1, "20"}, {2, "40"}, {3, "5"}, {4, "30"}}) d.txtSez[i].SetText(t);
        d.cmdOK.click();
        EXPECT_TRUE(d.shown());
        d.txtSez[2].SetText("");
        d.cmdOK.click();
        EXPECT_TRUE(d.shown());
        d.cmdAnnulla.click();
    });
    dunor().MNU_SezTipo.click();
    const auto m = messaggi();
    ASSERT_GE(m.size(), 2u);
    EXPECT_NE(m[m.size() - 2].find("anima"), std::string::npos) << m[m.size() - 2];
    EXPECT_EQ(m.back(), "Campo dati vuoto non ammesso!");
    EXPECT_EQ(SezioneVerifica.TipoSezione, tipo);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 4);
}

TEST_F(FinestraSezioni, MethodAndMaterialSwitchTheTabsAndTheChecks) {
    apri_modulo();
    w().Option2.click();
    EXPECT_EQ(w().dati().MetodoVerifica, 1);
    EXPECT_TRUE(dunor().MNU_Verif_SLU_Dominio.Enabled());
    EXPECT_FALSE(dunor().MNU_Verif_TA_PressoFlessione.Enabled());
    EXPECT_EQ(w().chkSigma.Caption(), "Diagramma delle deformazioni");
    EXPECT_EQ(w().chkParziale.Value(), platform::vbChecked);
    // The flexure-and-shear limit state of a concrete section switches it to steel.
    dunor().MNU_Verif_SLU_FlesTag.click();
    EXPECT_EQ(w().cmbMateriale.Text(), "Acciaio");
    EXPECT_FALSE(dunor().MNU_Verif_SLU_Dominio.Enabled());
    EXPECT_FALSE(w().SSTab2.TabEnabled(1));
    EXPECT_TRUE(w().SSTab2.TabEnabled(2));
    EXPECT_TRUE(w().TXT_Dati[13].Enabled());
    EXPECT_FALSE(w().TXT_Dati[19].Enabled());
    // Timber: kmod must be given before a run.
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(2);
    EXPECT_TRUE(w().SSTab2.TabEnabled(3));
    EXPECT_TRUE(w().txtKmod.Visible());
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Inserire il valore di Kmod.\n");
    EXPECT_FALSE(w().VerificaEseguita);
}

TEST_F(FinestraSezioni, ANewRckKeepsTypedStressesInManualModeAndRefreshesTheDesignValues) {
    apri_modulo();
    w().SSTab2.SetTab(1);
    w().chkTensioni.click();  // manual
    ASSERT_EQ(w().dati().ModoTensioniSez, 0);
    w().TXT_Dati[1].SetText("90");
    w().TXT_Dati[0].SetText("250");
    EXPECT_EQ(w().TXT_Dati[1].Text(), "90");
    EXPECT_EQ(w().TXT_Dati[21].Text(), "207,5");  // 0.83 × 250
    w().chkTensioni.click();  // automatic
    EXPECT_EQ(w().TXT_Dati[1].Text(), "85");
    EXPECT_EQ(w().TXT_Dati[3].Text(), "5,33");
    EXPECT_EQ(w().TXT_Dati[4].Text(), "16,85");
    EXPECT_EQ(w().TXT_Dati[5].Text(), "18,53");
    w().TXT_Dati[0].SetText("150");
    EXPECT_EQ(w().TXT_Dati[1].Text(), "60");
    EXPECT_EQ(w().TXT_Dati[21].Text(), "124,5");
}

TEST_F(FinestraSezioni, EnterGoesToTheNextEnabledBoxOfThePageAndWraps) {
    apri_modulo();
    dunor().MNU_Verif_TA_FlesTag.click();
    w().SSTab2.SetTab(0);
    w().TXT_Dati[12].SetFocus();
    w().TXT_Dati[12].press_key(13);
    EXPECT_EQ(platform::Screen::ActiveControl(), &w().TXT_Dati[13]);
    w().TXT_Dati[20].SetFocus();
    w().TXT_Dati[20].press_key(13);
    EXPECT_EQ(platform::Screen::ActiveControl(), &w().TXT_Dati[10]);
    // "-" refused in the shear box only.
    w().TXT_Dati[13].SetFocus();
    w().TXT_Dati[13].type("-5");
    EXPECT_EQ(w().TXT_Dati[13].Text(), "5");
}

TEST_F(FinestraSezioni, TheStirrupDialogKeepsTheConfirmedChoice) {
    apri_modulo();
    dunor().MNU_Verif_TA_FlesTag.click();
    ui.on_modal("frmAreaStaf", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmAreaStaf&>(f);
        d.cmbFiStaf.choose(std::string("10"));
        d.cmbNbracci.choose(std::string("4"));
        EXPECT_EQ(d.lbFeSup.Caption(), "3,14 cm²");
        d.cmdOK.click();
    });
    w().cmdAreaStaf.click();
    EXPECT_EQ(w().TXT_Dati[19].Text(), "3,14");
    ui.on_modal("frmAreaStaf", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmAreaStaf&>(f);
        EXPECT_EQ(d.cmbFiStaf.Text(), "10");
        d.cmbFiStaf.choose(std::string("5"));
        d.cmdAnnulla.click();
    });
    w().cmdAreaStaf.click();
    EXPECT_EQ(w().frmAreaStaf().scelta().Diametro(), 10);
    EXPECT_EQ(w().frmAreaStaf().scelta().Bracci(), 4);
    EXPECT_EQ(w().TXT_Dati[19].Text(), "3,14");
}

TEST_F(FinestraSezioni, SteelStabilityKcFromTheEndMoments) {
    apri_modulo();
    w().cmbMateriale.choose(1);
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(1);
    w().cmbCoeff_Kc.SetSelectedItem(2);
    w().txtMsx.SetText("200");
    w().txtMdx.SetText("-100");
    EXPECT_EQ(w().txtFattoreKc.Text(), "0,67");
    EXPECT_EQ(w().LB_psi.Caption(), "ψ = -0,50");
    w().txtMdx.SetText("150");
    w().txtMsx.SetText("100");
    EXPECT_EQ(w().txtMdx.Text(), "0");
    EXPECT_EQ(w().txtFattoreKc.Text(), "0,75");
    w().cmbCoeff_Kc.SetSelectedItem(7);
    EXPECT_EQ(w().txtFattoreKc.Text(), "0,77");
    // Either separator, and a text that is no number keeps the number.
    w().txtLoy.SetText("350.5");
    EXPECT_DOUBLE_EQ(w().Loy, 350.5);
    w().txtLoy.SetText("350,25");
    EXPECT_DOUBLE_EQ(w().Loy, 350.25);
    w().txtLoy.SetText("abc");
    EXPECT_DOUBLE_EQ(w().Loy, 350.25);
}

TEST_F(FinestraSezioni, ZoomAndItsUndoingGiveBackTheTolerance) {
    apri_modulo();
    const double t0 = w().TolleranzaSelezione;
    for (const char* p : {"Zoom Piu", "Zoom Piu"}) {
        w().SetTag(p);
        w().CosaFare();
    }
    EXPECT_NEAR(w().TolleranzaSelezione, t0 / 2.25, 1e-9);
    for (int i = 0; i < 2; ++i) {
        w().SetTag("Zoom Precedente");
        w().CosaFare();
    }
    EXPECT_NEAR(w().TolleranzaSelezione, t0, 1e-9);
    // Reactivated, it stays what the view gives.
    w().SetTag("Zoom Precedente");
    w().CosaFare();
    EXPECT_EQ(w().Tag(), "Zoom Precedente");
}

TEST_F(FinestraSezioni, TheDefaultsBlockSavesAsShipped) {
    // The shipped block is written with the point as the decimal mark.
    ui.set_decimal_separator('.');
    rt::set_decimal_separator('.');
    apri_modulo();
    const auto spedito = blocco(righe_di(std::filesystem::path(DUNOR_DATA_DIR) / "Dunor.ini"), "***SEZIONI");
    ASSERT_FALSE(spedito.empty());
    ASSERT_TRUE(SalvaFile(Percorsi.FileIni, "Dati"));
    const auto scritto = blocco(righe_di(rt::map_path(Percorsi.PercorsoConfig + Percorsi.FileIni)), "***SEZIONI");
    EXPECT_EQ(scritto, spedito);
}

TEST_F(FinestraSezioni, ToolbarCommandsOpenTheirDialogsAndAnnullaChangesNothing) {
    apri_modulo();
    const int n = SezioneVerifica.NumVerticiPoligono;
    // Risultati before any report.
    w().Toolbar1.click_button(12);
    EXPECT_EQ(messaggi().back(), "File non trovato.");
    // "Coordinate Vertici/Armature" opens its dialog; Annulla changes nothing.
    ui.on_modal("frmCoord", [](platform::Form& f) { dynamic_cast<sez::FrmCoord&>(f).cmdAnnulla.click(); });
    w().Toolbar1.click_button(1);
    // "Dispone Armature" opens the bar layers dialog; Annulla changes nothing.
    const double x1 = SezioneVerifica.FerriSup.AscissaFerro(1);
    ui.on_modal("frmFerriSez", [](platform::Form& f) { dynamic_cast<sez::FrmFerriSez&>(f).cmdAnnulla.click(); });
    w().Toolbar1.click_button(8);
    EXPECT_EQ(SezioneVerifica.FerriSup.AscissaFerro(1), x1);
    // "Elimina Ferri" does nothing.
    const std::size_t prima = ui.messages().size();
    w().Toolbar1.click_button(10);
    EXPECT_EQ(ui.messages().size(), prima);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, n);
    // Rotation by 90°: the bars turn with the outline.
    w().Toolbar1.click_button(6);
    EXPECT_TRUE(w().picRotaz.Visible());
    w().Toolbar2.click_button(2);
    EXPECT_FALSE(w().picRotaz.Visible());
    // 30 × 50 turned a quarter: 30 high, the bars laid again 3 cm inside the new top.
    EXPECT_NEAR(w().disegno().Altezza, 30, 1e-6);
    EXPECT_NEAR(w().disegno().YMax - SezioneVerifica.FerriSup.OrdinataFerro(1), 3, 1e-6);
}

// The section window's dialogs only hide when cancelled (Escape is their "Annulla", the close
// box cancels too), so the next use finds them as left; quitting must unload them all the same,
// or a hidden dialog would keep the program running with no window.
TEST_F(FinestraSezioni, DialogsCancelledWithEscapeOrTheCloseBoxHideAndQuittingUnloadsThemAll) {
    apri_modulo();
    struct Caso {
        const char* nome;
        int tasto;  // of the section toolbar
        bool chiusura;  // the close box rather than Escape
    };
    for (const Caso& c : {Caso{"frmSezTipo", 9, false}, Caso{"frmCoord", 1, false}, Caso{"frmFerriSez", 8, false},
                          Caso{"frmSezTipo", 9, true}, Caso{"frmCoord", 1, true}}) {
        SCOPED_TRACE(c.nome);
        platform::Form* dialogo = nullptr;
        ui.on_modal(c.nome, [&](platform::Form& f) {
            dialogo = &f;
            if (c.chiusura) f.close();
            else f.press_key(platform::vbKeyEscape);
        });
        w().Toolbar1.click_button(c.tasto);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_TRUE(dialogo->loaded());
        EXPECT_FALSE(dialogo->shown());
    }
    // kmod, from the window's own code.
    ui.on_modal("frmKmod", [](platform::Form& f) { f.press_key(platform::vbKeyEscape); });
    w().MostraKmod();
    EXPECT_TRUE(w().frmKmod().loaded());
    dunor().TerminaEsecuzione();
    std::string rimaste;
    for (platform::Form* f : platform::Forms()) rimaste += " " + f->Name();
    EXPECT_EQ(rimaste, "") << "forms still loaded after quitting";
}

TEST_F(FinestraSezioni, OkBeforeAnyShapeKeepsTheOutlineAndACatalogueProfileIsDrawn) {
    apri_modulo();
    // A new freehand outline: no standard shape to reopen on, and none chosen yet.
    w().SetTag("Nuovo");
    w().CosaFare();
    EXPECT_EQ(w().Tag(), "DisSez");
    ui.on_modal("frmSezTipo", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmSezTipo&>(f);
        EXPECT_EQ(d.cmbSez.SelectedItem(), 0);
        d.cmdOK.click();
    });
    dunor().MNU_SezTipo.click();
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 1);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "generica");
    // The shipped rectangle again.
    dunor().MNU_File_ChiudiMod.click();
    apri_modulo();
    // A catalogue profile: its record and its outline are the window's, without a word.
    platform::Menu* voce = nullptr;
    for (platform::Menu* famiglia : dunor().MNU_Profili_HE.items())
        for (platform::Menu* v : famiglia->items())
            if (!voce && v->Enabled() && v->items().empty()) voce = v;
    ASSERT_NE(voce, nullptr);
    const std::size_t n = ui.messages().size();
    voce->click();
    EXPECT_EQ(w().dati().TipoSezione.rfind("Profilato ", 0), 0u) << w().dati().TipoSezione;
    EXPECT_GT(w().dati().Profilato.Altezza, 0);
    EXPECT_EQ(ui.messages().size(), n);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 4 * 10 + 12);  // an I with its four fillets
}

TEST_F(FinestraSezioni, SteelAndTimberSectionsReopenByteForByte) {
    for (int m : {1, 2}) {
        apri_modulo();
        w().Option2.click();  // the limit states: the grades and classes of that method
        w().cmbMateriale.choose(m);
        if (m == 1) {
            w().SSTab2.SetTab(2);
            w().opzProfilo[1].click();  // hollow sections
            w().cmbAccSL.choose(2);
            w().txtLoy.SetText("420");
        } else {
            w().SSTab2.SetTab(3);
            w().txtKmod.SetText("0,8");
            w().cmbLegnoSL.choose(15);
            w().TXT_Dati[32].SetText("450");
        }
        const std::string nome = m == 1 ? "acciaio.sez" : "legno.sez";
        ui.answer_file_dialog((lavori() / nome).string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
        const std::string prima = rt::read_file(lavori() / nome);
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
        EXPECT_EQ(w().dati().Materiale, m == 1 ? "Acciaio" : "Legno");
        EXPECT_TRUE(w().Option2.Value());
        if (m == 1) {
            EXPECT_EQ(w().cmbAccSL.Text(), "S 355 H              (EN 10210-1)");
            EXPECT_EQ(w().TXT_Dati[26].Text(), "3550");
            EXPECT_EQ(w().txtLoy.Text(), "420");
        } else {
            EXPECT_EQ(w().cmbLegnoSL.Text(), "Legno massiccio C16");
            EXPECT_EQ(w().TXT_Dati[28].Text(), "160");
            EXPECT_EQ(w().txtKmod.Text(), "0,8");
        }
        ASSERT_TRUE(dunor().MNU_File_Salva_Click());
        EXPECT_EQ(rt::read_file(lavori() / nome), prima) << nome;
        dunor().MNU_File_ChiudiMod.click();
    }
}

}  // namespace
}  // namespace dunor
