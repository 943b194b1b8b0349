// The reinforcement toolbar of the slab window as a user meets it, headless: the bars saved to
// the project's ".arm", every bar deleted, the file loaded back; the selected bar deleted by the
// toolbar and by the popup's word; another window's file, a file with more bars than the slab
// now has room for; the resisting diagrams' menu and button; the project reopened, run and its
// bars loaded back, asking nothing at the close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/file_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/file_progetto.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "platform/ui/constants.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/solaio_editor_utente.h"
#include "tests/support/chiusura_armatura.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class BarraArmatureSolaio : public testing::EditorSolaioUtente {
protected:
    void SetUp() override {
        EditorSolaioUtente::SetUp();
        ASSERT_GE(Armature.NumFerri, 7);
    }
    platform::Toolbar& barra() { return w().BarraArmature; }
    fs::path file_arm() { return rt::map_path(w().armatura().FileArmatura()); }
    // Every bar as the table holds it: kind, label, vertices, count and diameter.
    static std::vector<std::string> ferri() {
        std::vector<std::string> v;
        const auto& f = Armature.Ferri;
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            std::string r = f.TipoFerro(i).str() + f.TestoFerro(i).str() + std::to_string(f.NumFerriGruppo(i)) + " " +
                            std::to_string(f.Diametro(i)) + " " + std::to_string(f.NumPosizione(i));
            for (int k = 1; k <= f.NumVertici(i); ++k)
                r += " " + rt::number_text(f.XVertice(i, k)) + "," + rt::number_text(f.YVertice(i, k));
            v.push_back(r);
        }
        return v;
    }
    // A file's lines without their CR LF ends.
    static std::vector<std::string> righe(const fs::path& p) {
        const std::string t = rt::read_file(p);
        std::vector<std::string> v;
        for (std::size_t a = 0, b; a < t.size() && (b = t.find("\r\n", a)) != std::string::npos; a = b + 2)
            v.push_back(t.substr(a, b - a));
        return v;
    }
    void seleziona(int i) {
        Armature.TipoSelezione = "Long";
        Armature.FerroSel = i;
    }
};

TEST_F(BarraArmatureSolaio, SaveDeleteEveryBarAndLoadThemBack) {
    ASSERT_FALSE(fs::exists(file_arm()));
    const std::vector<std::string> posati = ferri();
    Modulo.DatiModificati = true;
    barra().click_button(2);
    ASSERT_TRUE(fs::exists(file_arm()));
    EXPECT_TRUE(Modulo.DatiModificati) << "only the bars were saved: the project's data keep their state";
    EXPECT_TRUE(barra().Buttons(1).Enabled());
    const std::string salvato = rt::read_file(file_arm());
    // "DUNOR " and the version, the window's name, "*Fe*", the count, the bars and nothing after.
    std::vector<std::string> righe;
    for (std::size_t a = 0, b; a < salvato.size(); a = b + 2) {
        b = salvato.find("\r\n", a);
        ASSERT_NE(b, std::string::npos);
        righe.push_back(salvato.substr(a, b - a));
    }
    std::size_t attese = 4;
    for (int i = 1; i <= Armature.NumFerri; ++i) attese += 46 + 2 * static_cast<std::size_t>(Armature.Ferri.NumVertici(i));
    EXPECT_EQ(righe.size(), attese);
    EXPECT_TRUE(righe[0].starts_with("DUNOR "));
    EXPECT_EQ(righe[1], "Solaio");
    EXPECT_EQ(righe[2], "*Fe*");
    EXPECT_EQ(rt::trim(righe[3]), std::to_string(Armature.NumFerri));

    // "Elimina Longitudinali": No keeps them, Yes deletes every bar; the deletions go off.
    const std::size_t m0 = messaggi().size();
    ui.answer_message(platform::vbNo);
    barra().click_button(23);
    ASSERT_EQ(messaggi().size(), m0 + 1);
    EXPECT_EQ(messaggi().back(), "Eliminare tutte le armature longitudinali?");
    EXPECT_EQ(ferri(), posati);
    ui.answer_message(platform::vbYes);
    barra().click_button(23);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_FALSE(barra().Buttons(21).Enabled());
    EXPECT_FALSE(barra().Buttons(23).Enabled());
    EXPECT_FALSE(barra().Buttons(22).Enabled());
    EXPECT_FALSE(barra().Buttons(24).Enabled());

    // Loaded back, the bars are those saved, drawn again; saved once more, the same bytes.
    barra().click_button(1);
    EXPECT_EQ(messaggi().size(), m0 + 2) << "a good load says nothing";
    EXPECT_EQ(ferri(), posati);
    EXPECT_TRUE(barra().Buttons(21).Enabled());
    EXPECT_TRUE(barra().Buttons(23).Enabled());
    barra().click_button(2);
    EXPECT_EQ(rt::read_file(file_arm()), salvato);
    // The main window's save of the reinforcement goes through the same body.
    fs::remove(file_arm());
    ASSERT_TRUE(SalvaFile(Percorsi.NomeFile, "Armatura"));
    EXPECT_EQ(rt::read_file(file_arm()), salvato);
}

// The sheet draws the bars of the layout where the editor's picture of reference has them. Saved
// and loaded back, they are still this layout's: the sheet draws them as before. A file written
// before the layout is drawn as it holds them.
TEST_F(BarraArmatureSolaio, BarsSavedAndLoadedBackKeepTheSheetsPlaces) {
    dunor().resize(1600 * 15, 1200 * 15);
    w().set_client_size_twips(1600 * 15, 1200 * 15);
    barra().click_button(2);
    const std::string prima_del_layout = rt::read_file(file_arm());
    pulsante_27();
    ASSERT_TRUE(s().RiferimentoTavola.valido);
    const int n = Armature.NumFerri;
    const auto foglio = [&] {
        const FerriLongTab f = FerriTavolaSolaio(s(), Armature.Ferri, n);
        std::vector<double> v;
        for (int i = 1; i <= n; ++i) {
            v.insert(v.end(), {f.XEtichettaFi(i), f.YEtichettaFi(i), f.XEtichettaPos(i), f.YEtichettaPos(i)});
            for (int k = 1; k <= f.NumVertici(i); ++k) v.push_back(f.YVertice(i, k));
        }
        return v;
    };
    const std::vector<double> posati = foglio();
    EXPECT_NE(Armature.Ferri.YVertice(n, 1), FerriTavolaSolaio(s(), Armature.Ferri, n).YVertice(n, 1))
        << "the editor's rows are not the reference's";
    barra().click_button(2);
    ui.answer_message(platform::vbYes);
    barra().click_button(23);
    ASSERT_EQ(Armature.NumFerri, 0);
    barra().click_button(1);
    ASSERT_EQ(Armature.NumFerri, n);
    EXPECT_TRUE(s().RiferimentoTavola.valido);
    const std::vector<double> ricaricati = foglio();
    ASSERT_EQ(ricaricati.size(), posati.size());
    for (std::size_t k = 0; k < posati.size(); ++k) EXPECT_NEAR(ricaricati[k], posati[k], 1e-9) << "value " << k;

    std::ofstream(file_arm(), std::ios::binary | std::ios::trunc) << prima_del_layout;
    barra().click_button(1);
    EXPECT_FALSE(s().RiferimentoTavola.valido);
    const FerriLongTab f = FerriTavolaSolaio(s(), Armature.Ferri, Armature.NumFerri);
    for (int i = 1; i <= Armature.NumFerri; ++i) EXPECT_EQ(f.YVertice(i, 1), Armature.Ferri.YVertice(i, 1));
}

// A bar edited after the run, then the module closed: the question of every bar editor
// ("Salvare le modifiche all'armatura?", Sì/No/Annulla); Annulla keeps the window and writes
// nothing, Sì writes the ".arm" with the edited bar and closes. A run alone asks nothing.
TEST_F(BarraArmatureSolaio, ABarEditedIsAskedAboutAtTheClose) {
    EXPECT_FALSE(w().armatura().ArmatureDaSalvare());
    const fs::path arm = file_arm();
    barra().click_button(2);
    const std::vector<std::string> prima = righe(arm);
    auto& f = Armature.Ferri;
    const int fi = f.Diametro(1);
    f.Diametro(1) = fi + 2;
    w().armatura().RidisegnaFerri();
    ASSERT_TRUE(w().armatura().ArmatureDaSalvare());
    fs::remove(arm);
    Modulo.DatiModificati = false;
    ASSERT_NO_FATAL_FAILURE(testing::ChiudiConArmaturaModificata(ui, [&] { dunor().MNU_File_ChiudiMod.click(); }, arm));
    // The file of the bars as they were saved but for the edited diameter (and its label).
    const std::vector<std::string> dopo = righe(arm);
    ASSERT_EQ(dopo.size(), prima.size());
    std::vector<std::string> diversi;
    for (std::size_t k = 0; k < dopo.size(); ++k)
        if (dopo[k] != prima[k]) diversi.push_back(rt::trim(prima[k]) + ">" + rt::trim(dopo[k]));
    ASSERT_FALSE(diversi.empty());
    EXPECT_EQ(diversi.front(), std::to_string(fi) + ">" + std::to_string(fi + 2));
    EXPECT_LE(diversi.size(), 2u);
}

TEST_F(BarraArmatureSolaio, DeletingTheSelectedBarByTheToolbarAndByThePopupsWord) {
    const int n = Armature.NumFerri;
    std::vector<std::string> attesi = ferri();
    // The toolbar's button on bar 2: the others move up, the position numbers stay in order.
    seleziona(2);
    barra().click_button(21);
    attesi.erase(attesi.begin() + 1);
    ASSERT_EQ(Armature.NumFerri, n - 1);
    for (int i = 1; i <= Armature.NumFerri; ++i) EXPECT_EQ(Armature.Ferri.NumPosizione(i), i);
    EXPECT_EQ(Armature.FerroSel, 0);
    // A second press, the bar gone: nothing deleted.
    barra().click_button(21);
    EXPECT_EQ(Armature.NumFerri, n - 1);
    // The popup's "Elimina ferro" on the last bar: only the count goes down.
    const std::vector<std::string> prima = ferri();
    seleziona(Armature.NumFerri);
    invia("Long_Elimina");
    EXPECT_EQ(w().Tag(), "");
    EXPECT_EQ(Armature.NumFerri, n - 2);
    EXPECT_EQ(ferri(), std::vector<std::string>(prima.begin(), prima.end() - 1));
    // With nothing selected, the word and the buttons of a selected bar do nothing.
    Armature.TipoSelezione.clear();
    Armature.FerroSel = 0;
    const std::vector<std::string> ora = ferri();
    const std::size_t m0 = messaggi().size();
    for (int b : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21}) barra().click_button(b);
    invia("Long_Elimina");
    EXPECT_EQ(ferri(), ora);
    EXPECT_EQ(messaggi().size(), m0);
    // The selected bar's vertices marked after a click, on a picture that no longer keeps them.
    seleziona(1);
    barra().click_button(12);
    EXPECT_FALSE(w().PicArm6.auto_redraw());
    const auto& ops = w().PicArm6.ops();
    const auto nv = static_cast<std::size_t>(Armature.Ferri.NumVertici(1));
    ASSERT_GE(ops.size(), nv);
    for (std::size_t k = 0; k < nv; ++k) {
        const auto* b = std::get_if<platform::BoxOp>(&ops[ops.size() - nv + k]);
        ASSERT_NE(b, nullptr) << k;
        EXPECT_TRUE(b->filled);
        EXPECT_NEAR((b->x1 + b->x2) / 2, Armature.Ferri.XVertice(1, static_cast<int>(k) + 1), 1e-9);
    }
}

TEST_F(BarraArmatureSolaio, AnotherWindowsFileOrNoneIsRefusedAndChangesNothing) {
    const std::vector<std::string> posati = ferri();
    const std::size_t m0 = messaggi().size();
    barra().click_button(1);
    ASSERT_EQ(messaggi().size(), m0 + 1);
    EXPECT_EQ(messaggi().back(), kArmaturaNonTrovata);
    EXPECT_EQ(ui.messages().back().style & 0x70, platform::vbInformation);
    // A continuous beam's file.
    fs::create_directories(file_arm().parent_path());
    rt::replace_file(file_arm(), "DUNOR 1.0\r\nTraveCon\r\n*Fe*\r\n0\r\n0\r\n");
    barra().click_button(1);
    EXPECT_EQ(messaggi().back(), kArmaturaNonTrovata);
    // A slab's file whose count is no number.
    rt::replace_file(file_arm(), "DUNOR 1.0\r\nSolaio\r\n*Fe*\r\nabc\r\n");
    barra().click_button(1);
    EXPECT_EQ(messaggi().back(),
              "Il file delle armature non è valido.\r\nAlla riga 4 il numero di ferri (\"abc\") non è un numero intero valido.");
    EXPECT_EQ(ferri(), posati);
}

TEST_F(BarraArmatureSolaio, AFileOfMoreBarsThanTheSlabNowHoldsIsRefused) {
    // Two spans, forty bars, saved.
    torna_ai_dati();
    scrivi(kCampoNumCampate, "2");
    pulsante_27();
    ASSERT_NE(w().Risultati(), nullptr);
    ASSERT_EQ(Armature.Ferri.Capacita(), 60);
    while (Armature.NumFerri < 40) DuplicaFerro(1 + Armature.NumFerri % 5);
    barra().click_button(2);
    ASSERT_TRUE(fs::exists(file_arm()));
    // One span, run again: room for 30 bars.
    torna_ai_dati();
    scrivi(kCampoNumCampate, "1");
    pulsante_27();
    ASSERT_NE(w().Risultati(), nullptr);
    ASSERT_EQ(Armature.Ferri.Capacita(), 30);
    seleziona(2);
    const std::vector<std::string> posati = ferri();
    const std::size_t m0 = messaggi().size();
    barra().click_button(1);
    ASSERT_EQ(messaggi().size(), m0 + 1);
    EXPECT_EQ(messaggi().back(),
              "Il file delle armature non è valido.\r\nIl file contiene 40 ferri: la tabella ne può contenere al massimo 30.");
    EXPECT_EQ(ferri(), posati);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(Armature.FerroSel, 2);
    // The editor redraws and deletes over the bars it has.
    barra().click_button(21);
    EXPECT_EQ(Armature.NumFerri, static_cast<int>(posati.size()) - 1);
}

TEST_F(BarraArmatureSolaio, TheResistingDiagramsMenuAndItsButton) {
    auto& p = w().armatura();
    std::vector<bool> scelte;
    int ridisegni = 0;
    p.SceltaGrafici = [&](bool taglio) { scelte.push_back(taglio); };
    p.AggiornaGrafici = [&] { ++ridisegni; };
    invia("Mostra Armatura");
    EXPECT_TRUE(barra().Buttons(5).Enabled());
    EXPECT_TRUE(barra().Buttons(6).Enabled());
    barra().click_button(5);
    EXPECT_TRUE(scelte.empty()) << "the button itself does nothing: its menu chooses";
    barra().click_button_menu(5, 2);
    EXPECT_EQ(scelte, std::vector<bool>{true});
    EXPECT_EQ(barra().Buttons(6).ToolTipText(), "Aggiorna Taglio Resistente");
    barra().click_button(6);
    EXPECT_EQ(ridisegni, 1);
    barra().click_button_menu(5, 1);
    EXPECT_EQ(scelte, (std::vector<bool>{true, false}));
    EXPECT_EQ(barra().Buttons(6).ToolTipText(), "Aggiorna Momento Resistente");
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

namespace fs = std::filesystem;

// The shipped project (no cantilevers, their boxes empty) saved with its bars beside it, opened
// again, run and its bars loaded back: nothing was changed, so closing asks nothing, by either
// run command. A box typed after that is a change, asked about at the close.
class ArmaturaRicaricataSolaio : public testing::SessioneModulo<Solaio, 1> {};

TEST_F(ArmaturaRicaricataSolaio, ARunAndTheSavedBarsLoadedAreNoChangeOfTheProject) {
    const fs::path progetto = lavori() / "solaio.sol";
    apri_modulo();
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    ui.answer_file_dialog(progetto.string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    dunor().BarraStrum.click_button(27);
    ASSERT_NE(w().Risultati(), nullptr);
    ASSERT_GT(Armature.NumFerri, 0);
    w().BarraArmature.click_button(2);
    ASSERT_TRUE(fs::exists(rt::map_path(w().armatura().FileArmatura())));
    EXPECT_FALSE(Modulo.DatiModificati) << "the run wrote 0 in the absent cantilevers' boxes";

    struct Modo {
        const char* nome;
        std::function<void()> esegui;
    };
    const Modo modi[] = {{"the toolbar's run", [&] { dunor().BarraStrum.click_button(27); }},
                         {"the panel's \"Elaborazione Dati\"", [&] { dunor().cmdElabora.click(); }}};
    for (const Modo& m : modi) {
        dunor().MNU_File_ChiudiMod.click();
        ASSERT_EQ(Modulo.FormModulo, nullptr) << m.nome;
        ui.answer_file_dialog(progetto.string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(Modulo.FormModulo, nullptr) << m.nome;
        m.esegui();
        ASSERT_NE(w().Risultati(), nullptr) << m.nome;
        const std::size_t m0 = messaggi().size();
        w().BarraArmature.click_button(1);
        EXPECT_EQ(messaggi().size(), m0) << m.nome << ": a good load says nothing";
        EXPECT_FALSE(Modulo.DatiModificati) << m.nome;
        dunor().MNU_File_ChiudiMod.click();
        EXPECT_EQ(messaggi().size(), m0) << m.nome << ": " << messaggi().back();
        EXPECT_EQ(Modulo.FormModulo, nullptr) << m.nome;
        // Opened again for the next way, or for the edit below.
        ui.answer_file_dialog(progetto.string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(Modulo.FormModulo, nullptr) << m.nome;
    }

    // A real edit after the run and the load is asked about.
    dunor().BarraStrum.click_button(27);
    w().BarraArmature.click_button(1);
    if (dunor().BarraStrum.Buttons(29).Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
    w().SSTab1.select_tab(SchedaCasellaSolaio(kCampoLuceSbalzoSin));
    w().TXT_Dati[kCampoLuceSbalzoSin].SetFocus();
    w().type("120");
    EXPECT_TRUE(Modulo.DatiModificati);
    const std::size_t m0 = messaggi().size();
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(messaggi().size(), m0 + 1);
    EXPECT_EQ(messaggi().back(), "Salvare le modifiche in: " + Percorsi.NomeFile);
    EXPECT_NE(Modulo.FormModulo, nullptr) << "Annulla keeps the window";
    Modulo.DatiModificati = false;
}

}  // namespace
}  // namespace dunor
