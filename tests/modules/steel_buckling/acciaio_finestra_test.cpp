// The buckling window driven as a user drives it, headless: the module bar's menu, the picture
// buttons, the grade, the boxes through their keys, the profile list, the project file, the
// drawing view with its zooms, the printout and the DXF.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/steel_buckling/analysis/acciaio_file.h"
#include "modules/steel_buckling/window/acciaio.h"
#include "platform/ui/bars.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "runtime/text_file.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/support/sessione_modulo.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FinestraAcciaio : public testing::SessioneModulo<Acciaio, 15> {
protected:
    void scrivi(int i, const std::string& testo) {
        if (w().SSTab1.Tab() != 0) w().SSTab1.select_tab(0);
        w().TXT_Dati[i].SetFocus();
        w().TXT_Dati[i].SetSelStart(0);
        w().TXT_Dati[i].SetSelLength(static_cast<int>(w().TXT_Dati[i].Text().size()));
        if (testo.empty())
            w().TXT_Dati[i].SetText("");
        else
            w().type(testo);
    }
    void composizione(int c) {
        w().SSTab1.select_tab(1);
        w().PictureSez[c - 1].click();
    }
    void tipo(int t) {
        w().SSTab1.select_tab(2);
        w().PictureTral[t - 1].click();
    }
    // The third tab, then the profile by its name; false when the list does not hold it.
    bool scegli(const std::string& nome) {
        if (w().SSTab1.Tab() == 2) w().SSTab1.select_tab(0);
        w().SSTab1.select_tab(2);
        auto& l = w().ListProfilati;
        for (int i = 0; i < l.ListCount(); ++i)
            if (rt::trim(l.List(i)) == nome) {
                l.choose(i);
                return true;
            }
        return false;
    }
    std::vector<std::string> risultati() {
        std::vector<std::string> r;
        for (int i = 0; i < 5; ++i) r.push_back(w().txtRis[i].Text());
        return r;
    }
    std::string msg() { return w().LB_Msg.Caption(); }
    void invia(const std::string& parola) {
        w().SetTag(parola);
        w().CosaFare();
    }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    bool riapri(const std::string& nome) {
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<Acciaio*>(Modulo.FormModulo) != nullptr;
    }
    // Composition 5, Fe 360, L0 300, N 5000, packing 1.0.
    void due_angolari() {
        composizione(5);
        w().SSTab1.select_tab(0);
        w().OptionFe360.click();
        scrivi(4, "300");
        scrivi(5, "5000");
        scrivi(0, "1.0");
    }
};

TEST_F(FinestraAcciaio, OpensFromTheMenuWithTheShippedDefaults) {
    apri_modulo();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_TRUE(w().Caption().starts_with(Modulo.TitoloModulo[15] + " (")) << w().Caption();
    EXPECT_EQ(Percorsi.EstensioneModulo, ".stl");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w().TXT_Dati[i].Text(), "") << i;
    EXPECT_TRUE(w().OptionFe360.Value());
    EXPECT_EQ(w().dati().Composizione, 1);
    EXPECT_TRUE(w().ShapeSez[0].Visible());
    EXPECT_FALSE(w().ShapeSez[1].Visible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w().TXT_Dati[i].Enabled()) << i;
        EXPECT_EQ(w().TXT_Dati[i].BackColor(), 14737632u) << i;
    }
    EXPECT_TRUE(w().TXT_Dati[4].Enabled());
    EXPECT_FALSE(w().frmTraliccio.Enabled());
    EXPECT_FALSE(w().chkProfVari.Enabled());
    EXPECT_EQ(w().CodiceCollegamento(), 17);
    EXPECT_EQ(msg(), "Sezione composta da elementi collegati con imbottiture o a contatto");
    EXPECT_EQ(w().ImageCombo1.ComboItemCount(), 3);
    EXPECT_TRUE(fs::is_directory(lavori() / "Doc"));
}

TEST_F(FinestraAcciaio, ASessionAsTheUserHasIt) {
    apri_modulo();
    due_angolari();
    EXPECT_EQ(w().TXT_Dati[0].Text(), "1,0") << "the point typed becomes the user's separator";
    EXPECT_EQ(w().CodiceCollegamento(), 34);
    EXPECT_EQ(w().LB_Voce[0].Caption(), "Spessore imbottitura: ");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(w().txtProfil.Text(), "2 Profilati L 60x6");
    const std::vector<std::string> primo = risultati();
    EXPECT_EQ(primo[0], "50,00");
    EXPECT_EQ(primo[1], "113,85");
    EXPECT_EQ(primo[2], "165,17");
    EXPECT_EQ(primo[3], "4,14");
    EXPECT_TRUE(primo[4].starts_with("1497,1")) << primo[4];
    EXPECT_EQ(msg(), "Sezione composta da 2 elementi collegati con imbottiture");
    ASSERT_NE(w().Risultati(), nullptr);
    EXPECT_EQ(w().elementi()[1].Nome, w().elementi()[0].Nome);
    EXPECT_EQ(w().elementi()[2].Area, 0) << "elements beyond the count are empty";

    ASSERT_TRUE(salva("trave.stl"));
    EXPECT_TRUE(fs::exists(lavori() / "trave.stl"));
    ASSERT_TRUE(riapri("trave.stl"));
    EXPECT_EQ(w().dati().Composizione, 5);
    EXPECT_EQ(w().TXT_Dati[4].Text(), "300");
    EXPECT_EQ(w().TXT_Dati[0].Text(), "1,0");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(risultati(), primo);

    // An edit takes the results away until the next pick.
    scrivi(5, "6000");
    EXPECT_EQ(risultati(), std::vector<std::string>(5, ""));
    EXPECT_EQ(w().Risultati(), nullptr);

    // The run validates and turns the result commands on; the drawing view opens empty.
    dunor().cmdElabora.click();
    ASSERT_TRUE(dunor().BarraStrum.Buttons(31).Enabled());
    dunor().BarraStrum.click_button(31);
    EXPECT_TRUE(w().Picture1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_TRUE(w().HScroll1.Visible());
    for (const char* z : {"Zoom Piu", "Zoom Meno", "Pan", "Zoom Estensione"}) invia(z);
    Mouse.PanAttivo = true;
    w().Picture1.mouse_down(1, 0, 100, 100);
    w().Picture1.mouse_move(1, 0, 120, 90);
    w().Picture1.mouse_up(1, 0, 120, 90);
    Mouse.PanAttivo = false;
    // Nothing is drawn, so nothing is printed: the command is greyed and its word prints no page.
    EXPECT_FALSE(dunor().MNU_File_Stampa_Doc[2].Enabled());
    invia("Stampa Disegno");
    EXPECT_EQ(w().UltimaStampa, "");
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "Stampa.pdf"));

    // The DXF: the empty entities section under the project's name.
    invia("DXF");
    const fs::path dxf = lavori() / "Doc" / "trave.dxf";
    ASSERT_TRUE(fs::exists(dxf));
    EXPECT_EQ(drawing_test::righe(rt::read_file(dxf)),
              (std::vector<std::string>{" 0 ", "SECTION", " 2 ", "ENTITIES", " 0 ", "ENDSEC", " 0 ", "EOF"}));
    const auto lettura = drawing_test::leggi_dxf(dxf);
    EXPECT_TRUE(lettura.ok) << lettura.errors;
    EXPECT_TRUE(lettura.entities.empty());
    EXPECT_EQ(messaggi().back(), "Creazione del file completata.\r\n\r\n     " + rt::shown_path(Percorsi.PercorsoLavori + "\\Doc\\trave.dxf"));

    dunor().BarraStrum.click_button(31);
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().Picture1.Visible());
}

// The drawing's file follows the rule of every module: an unsaved project's carries the
// module's extension (it was "Senza Nome.dxf", the name another module's drawing takes), a
// saved one's is its name without the extension; the message names the file written.
TEST_F(FinestraAcciaio, ADxfNamedAsEveryModuleNamesIt) {
    apri_modulo();
    invia("DXF");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "Senza Nome_stl.dxf"));
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "Senza Nome.dxf"));
    EXPECT_EQ(messaggi().back(), "Creazione del file completata.\r\n\r\n     " +
                                     rt::shown_path(Percorsi.PercorsoLavori + "\\Doc\\Senza Nome_stl.dxf"));
    ASSERT_TRUE(salva("a.b.stl"));
    invia("DXF");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "a.b.dxf"));
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "a.dxf"));
    EXPECT_EQ(messaggi().back(), "Creazione del file completata.\r\n\r\n     " +
                                     rt::shown_path(Percorsi.PercorsoLavori + "\\Doc\\a.b.dxf"));
}

// Files that loaded half and then failed (error 6, "Errore imprevisto", "Salva come" doing
// nothing): an option or a box whose number no double holds. Refused whole, with
// the open project as it was and saved as before.
TEST_F(FinestraAcciaio, AFileTheWindowCannotHoldIsRefusedAndTheOpenProjectStays) {
    apri_modulo();
    std::vector<std::string> trappati;
    rt::set_log_sink([&](std::string_view righe) { trappati.emplace_back(righe); });
    due_angolari();
    ASSERT_TRUE(salva("buono.stl"));
    std::string aperto = "buono.stl";
    const std::vector<std::string> righe = drawing_test::righe(rt::read_file(lavori() / "buono.stl"));
    ASSERT_EQ(righe.size(), 1u + kRigheCorpoAcciaio + kRigheOpzioniAcciaio);
    for (const auto& [riga, valore] : std::vector<std::pair<std::size_t, std::string>>{
             {1 + kRigheCorpoAcciaio + 5, "1D2000"}, {1 + 4, "1D2000"}}) {
        auto r = righe;
        r[riga] = valore;
        {
            rt::TextFileWriter f(lavori() / "rotto.stl");
            for (const std::string& l : r) f.write_line(l);
            f.close();
        }
        ui.answer_file_dialog((lavori() / "rotto.stl").string());
        dunor().MNU_File_Apri.click();
        EXPECT_EQ(messaggi().back(), "Il file selezionato non è valido.") << valore;
        EXPECT_EQ(Percorsi.NomeFile, aperto) << valore;
        ASSERT_NE(dynamic_cast<Acciaio*>(Modulo.FormModulo), nullptr);
        EXPECT_EQ(w().TXT_Dati[4].Text(), "300") << valore;
        EXPECT_EQ(w().dati().Composizione, 5) << valore;
        EXPECT_TRUE(trappati.empty()) << trappati.front();
        aperto = "dopo" + std::to_string(riga) + ".stl";
        ASSERT_TRUE(salva(aperto)) << valore;
        EXPECT_TRUE(fs::exists(lavori() / aperto));
    }
}

// A single profile has no connections: the spacing box is empty and disabled, and comes back
// with a built-up member.
TEST_F(FinestraAcciaio, TheSpacingBoxOnlyForBuiltUpMembers) {
    apri_modulo();
    scrivi(4, "400");
    scrivi(5, "4000");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(w().txtRis[0].Text(), "") << "100,00 was shown at L0 400";
    EXPECT_FALSE(w().txtRis[0].Enabled());
    EXPECT_FALSE(w().LB_Ris[0].Enabled());
    EXPECT_FALSE(w().txtRis[2].Text().empty());
    due_angolari();
    EXPECT_TRUE(w().txtRis[0].Enabled());
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(w().txtRis[0].Text(), "50,00");
}

// What gave no result without a word now says why: a box at 0 or beyond its bound as soon as the
// list's tab is chosen (and at "Elabora"), a slenderness beyond the tables, a load whose stress is
// no finite number.
TEST_F(FinestraAcciaio, EveryMissingResultSaysWhy) {
    apri_modulo();
    std::vector<std::string> trappati;
    rt::set_log_sink([&](std::string_view righe) { trappati.emplace_back(righe); });
    scrivi(4, "0");
    scrivi(5, "4000");
    w().SSTab1.select_tab(2);
    EXPECT_EQ(msg(), "Lunghezza libera d'inflessione: Valore nullo non ammesso (deve essere maggiore di 0)!");
    dunor().cmdElabora.click();
    EXPECT_EQ(messaggi().back(), "Lunghezza libera d'inflessione: Valore nullo non ammesso (deve essere maggiore di 0)!");
    EXPECT_FALSE(dunor().BarraStrum.Buttons(31).Enabled());
    scrivi(4, "1000000000000");
    w().SSTab1.select_tab(2);
    EXPECT_EQ(msg(), "Lunghezza libera d'inflessione: Valore troppo grande non ammesso (max 100000 cm)!");
    EXPECT_EQ(w().ListProfilati.ListCount(), 0);

    scrivi(4, "100000");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(msg().rfind("NON VERIFICATO: snellezza ", 0), 0u) << "λ 85 000: " << msg();
    EXPECT_FALSE(w().txtRis[2].Text().empty());
    EXPECT_EQ(w().txtRis[3].Text(), "λ > 209");
    EXPECT_EQ(w().txtRis[4].Text(), "NON VERIFICATO");

    scrivi(4, "150");
    scrivi(5, "1" + std::string(308, '0'));
    ASSERT_TRUE(scegli("L 60x6")) << msg() << " " << w().TXT_Dati[5].Text();
    EXPECT_EQ(msg(), kTensioneNonFinita);
    EXPECT_EQ(w().txtRis[4].Text(), "");
    EXPECT_FALSE(w().txtRis[3].Text().empty());
    EXPECT_TRUE(trappati.empty()) << trappati.front();
}

TEST_F(FinestraAcciaio, ZoomWordsOnTheDrawingView) {
    apri_modulo();
    invia("Disegno");
    auto& p = w().Picture1;
    const auto vista = [&] { return std::vector<double>{p.scale_left(), p.scale_top(), p.scale_width(), p.scale_height()}; };
    const auto prima = vista();
    // Three in, three back.
    for (int i = 0; i < 3; ++i) invia("Zoom Piu");
    EXPECT_NEAR(p.scale_width(), prima[2] * 8 / 27, 1e-6 * prima[2]);
    for (int i = 0; i < 3; ++i) invia("Zoom Precedente");
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(vista()[i], prima[i], 1e-3) << i;
    // With nothing to go back to the word stays.
    invia("Zoom Precedente");
    EXPECT_EQ(w().Tag(), "Zoom Precedente");
    EXPECT_EQ(vista(), prima);
    w().SetTag("");
    // A zoom window gives the same view whichever way it is dragged; a flat one changes nothing.
    const auto finestra = [&](float xa, float ya, float xb, float yb) {
        invia("Zoom Finestra");
        p.mouse_down(1, 0, xa, ya);
        p.mouse_move(1, 0, xb, yb);
        p.mouse_up(1, 0, xb, yb);
        return vista();
    };
    const auto avanti = finestra(100, 80, 300, 200);
    invia("Zoom Precedente");
    const auto indietro = finestra(300, 200, 100, 80);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(avanti[i], indietro[i], 1e-6) << i;
    EXPECT_NE(avanti, prima);
    const auto piatta = vista();
    finestra(150, 100, 150, 180);
    EXPECT_EQ(vista(), piatta);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    // The 101st push overwrites level 100.
    for (int i = 0; i < 101; ++i) invia("Zoom Meno");
    EXPECT_EQ(w().storia_zoom().livello, 100);
}

TEST_F(FinestraAcciaio, CompositionsConnectionTypesAndTheirCodes) {
    apri_modulo();
    // Composition 9: battens; no code until a type is clicked.
    composizione(9);
    EXPECT_EQ(w().SSTab1.Tab(), 2) << "the types' tab comes to the front";
    EXPECT_TRUE(w().frmTraliccio.Enabled());
    EXPECT_EQ(w().CodiceCollegamento(), 2);
    scrivi(0, "1");
    scrivi(4, "300");
    scrivi(5, "12000");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(msg(), "Scegliere il tipo di collegamento.");
    EXPECT_EQ(risultati(), std::vector<std::string>(5, ""));
    // Any order of composition, type and box 0 gives one code and one result.
    tipo(3);
    EXPECT_EQ(w().CodiceCollegamento(), 66) << "composition 9 is battened whatever the type";
    tipo(3);
    EXPECT_EQ(w().CodiceCollegamento(), 66) << "a second click adds nothing";
    ASSERT_TRUE(scegli("L 60x6"));
    const auto una = risultati();
    EXPECT_EQ(una[2], "170,62");
    composizione(13);
    tipo(2);
    EXPECT_EQ(w().CodiceCollegamento(), 130);
    EXPECT_TRUE(w().TXT_Dati[3].Enabled()) << "the diagonal's area for lacing";
    tipo(1);
    EXPECT_EQ(w().CodiceCollegamento(), 66);
    EXPECT_FALSE(w().TXT_Dati[3].Enabled());
    tipo(3);
    composizione(9);
    scrivi(0, "1");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(msg(), "Scegliere il tipo di collegamento.");
    tipo(1);
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(risultati(), una);
    // Composition 5: packing or contact by box 0, whenever box 0 is typed.
    composizione(5);
    EXPECT_EQ(w().CodiceCollegamento(), 34) << "box 0 still holds 1";
    scrivi(0, "");
    EXPECT_EQ(w().CodiceCollegamento(), 18);
}

TEST_F(FinestraAcciaio, ABoxOutOfUseKeepsItsTextAndCountsNothing) {
    apri_modulo();
    composizione(12);
    scrivi(1, "30");
    composizione(9);
    tipo(1);
    scrivi(0, "1");
    scrivi(4, "300");
    scrivi(5, "12000");
    EXPECT_FALSE(w().TXT_Dati[1].Enabled());
    EXPECT_EQ(w().TXT_Dati[1].Text(), "30");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(w().txtRis[2].Text(), "170,62");
    EXPECT_TRUE(w().txtRis[4].Text().ends_with(">1600,00"));
    EXPECT_EQ(msg(), "La snellezza ideale non è applicabile.");
    composizione(12);
    EXPECT_EQ(w().TXT_Dati[1].Text(), "30") << "kept for the composition that uses it";
}

TEST_F(FinestraAcciaio, PackingTooThickIsSaidAndClearedByTheNextCheck) {
    apri_modulo();
    due_angolari();
    scrivi(0, "2");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(msg(), "Spessore imbottitura troppo elevato (max 18,0 mm)");
    EXPECT_FALSE(w().txtRis[4].Text().empty());
    scrivi(0, "1");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(msg(), "Sezione composta da 2 elementi collegati con imbottiture");
}

TEST_F(FinestraAcciaio, ContactReloadsAsContact) {
    apri_modulo();
    due_angolari();
    scrivi(0, "");
    ASSERT_TRUE(salva("contatto.stl"));
    ASSERT_TRUE(riapri("contatto.stl"));
    EXPECT_EQ(w().CodiceCollegamento(), 18);
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(msg(), "Sezione composta da 2 elementi collegati a contatto");
}

TEST_F(FinestraAcciaio, ListRulesAndUnits) {
    apri_modulo();
    scrivi(4, "150");
    scrivi(5, "4000");
    ASSERT_TRUE(scegli("L 60x6"));
    EXPECT_EQ(w().txtRis[4].Text(), "1612,00>1600,00");
    const int voci = w().ListProfilati.ListCount();
    EXPECT_EQ(voci, 71);
    // With a box in use at 0 the third tab leaves the list as it was.
    scrivi(5, "");
    w().SSTab1.select_tab(2);
    EXPECT_EQ(w().ListProfilati.ListCount(), voci);
    // A name of another family left in the list is no profile of the composition.
    scrivi(5, "4000");
    composizione(3);
    w().SSTab1.select_tab(2);
    w().ListProfilati.choose(0);  // refilled with channels
    EXPECT_EQ(w().ListProfilati.List(0)[0], 'U');
    // Composition 18 with varied profiles: picks are ignored.
    composizione(18);
    EXPECT_TRUE(w().chkProfVari.Enabled());
    w().chkProfVari.click();
    scegli("HEB 200");
    EXPECT_EQ(risultati(), std::vector<std::string>(5, ""));
    // Letters are refused by the boxes.
    scrivi(4, "12a3");
    EXPECT_EQ(w().TXT_Dati[4].Text(), "123");
    // The international units.
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[5].Caption(), "[daN]");
    EXPECT_EQ(w().LB_UniRis[4].Caption(), "[daN/cm²]");
}

TEST_F(FinestraAcciaio, AnEmptyBoxStopsTheRun) {
    apri_modulo();
    composizione(5);
    scrivi(5, "5000");
    dunor().cmdElabora.click();
    ASSERT_FALSE(messaggi().empty());
    EXPECT_EQ(messaggi().back(), "Campo dati vuoto non ammesso!");
    EXPECT_EQ(ui.messages().back().title, w().Caption());
    EXPECT_FALSE(dunor().BarraStrum.Buttons(31).Enabled());
}

TEST_F(FinestraAcciaio, AMissingTableIsNamedAndNothingElseFails) {
    apri_modulo();
    const fs::path vuota = testing::temp_root() / "programma";
    fs::create_directories(vuota);
    Percorsi.PercorsoProgramma = vuota.string() + "/";
    scrivi(4, "150");
    scrivi(5, "4000");
    EXPECT_FALSE(scegli("L 60x6"));
    EXPECT_NE(msg().find("Profili.acc"), std::string::npos) << msg();
    EXPECT_EQ(w().ListProfilati.ListCount(), 0);
    invia("Disegno");
    EXPECT_TRUE(w().Picture1.Visible());
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Pins: back on "Verifica" after an edit of a box the list was filled anew without its choice,
// so that the profile had to be picked again; it keeps it, and its check is of the data typed.
TEST_F(FinestraAcciaio, AnEditOfABoxKeepsTheProfileChosen) {
    apri_modulo();
    due_angolari();
    ASSERT_TRUE(scegli("L 60x6"));
    const std::vector<std::string> a300 = risultati();
    struct Caso {
        const char* nome;
        int casella;
        const char* testo;
    };
    const Caso casi[] = {{"L0", 4, "450"}, {"carico", 5, "7000"}, {"L0 di nuovo", 4, "300"}, {"carico di nuovo", 5, "5000"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        scrivi(c.casella, c.testo);
        w().SSTab1.select_tab(2);
        ASSERT_GE(w().ListProfilati.ListIndex(), 0);
        EXPECT_EQ(rt::trim(w().ListProfilati.Text()), "L 60x6");
        EXPECT_EQ(w().txtProfil.Text(), "2 Profilati L 60x6");
        ASSERT_NE(w().Risultati(), nullptr);
        // The check of the data as typed: the same as picking the profile again.
        const std::vector<std::string> tenuti = risultati();
        w().ListProfilati.choose(w().ListProfilati.ListIndex());
        EXPECT_EQ(risultati(), tenuti);
        w().SSTab1.select_tab(0);
    }
    w().SSTab1.select_tab(2);
    EXPECT_EQ(risultati(), a300) << "the first data again";
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The two printouts of the File menu, the toolbar's print button and its two items.
std::vector<bool> stampe(Dunor& d) {
    platform::ToolbarButton& b = d.BarraStrum.Buttons(7);
    return {d.MNU_File_Stampa_Doc[1].Enabled(), d.MNU_File_Stampa_Doc[2].Enabled(), b.Enabled(),
            b.ButtonMenus(1).Enabled(), b.ButtonMenus(2).Enabled()};
}

// Pins: opened after a module whose report and sheet were shown, the window kept their
// "Stampa Relazione" and "Stampa Disegno", before and after its run, with nothing to print.
TEST_F(FinestraAcciaio, NothingToPrintLeavesThePrintCommandsGreyed) {
    struct Caso {
        const char* nome;
        std::function<void()> prima;
    };
    const Caso casi[] = {
        {"appena avviato", [] {}},
        {"dopo la relazione e la tavola della volta",
         [&] {
             dunor().MNU_Struttura[18].click();
             dunor().cmdElabora.click();
             dunor().MNU_Vista_Relazione.click();
             dunor().MNU_Vista_Disegni.click();
             ASSERT_EQ(stampe(dunor()), std::vector<bool>(5, true));
             Modulo.DatiModificati = false;
         }},
    };
    const std::vector<bool> nessuna(5, false);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.prima();
        if (HasFatalFailure()) return;
        apri_modulo();
        EXPECT_EQ(stampe(dunor()), nessuna);
        due_angolari();
        ASSERT_TRUE(scegli("L 60x6"));
        dunor().cmdElabora.click();
        EXPECT_EQ(stampe(dunor()), nessuna);
        dunor().BarraStrum.click_button(31);
        ASSERT_TRUE(w().Picture1.Visible());
        EXPECT_EQ(stampe(dunor()), nessuna);
        dunor().BarraStrum.click_button(31);
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
}

}  // namespace
}  // namespace dunor
