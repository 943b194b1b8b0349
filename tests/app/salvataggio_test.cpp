// Saving a project where the disk has its say: the largest number a project can hold, a project
// the user made read-only, a project that is a symbolic link.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/stato_opzioni.h"
#include "dunor_version.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

const std::string kVersione = std::string("DUNOR ") + kVersionText;

class Salvataggio : public ProgrammaProva {
protected:
    void SetUp() override {
        ProgrammaProva::SetUp();
        registra<FinestraCompleta>(2);
        avvia();
    }
    void apri(const fs::path& file) {
        ui.answer_file_dialog(file.string());
        dunor().MNU_File_Apri.click();
    }
    static bool finisce_con(const std::string& testo, const std::string& fine) {
        return testo.size() >= fine.size() && testo.compare(testo.size() - fine.size(), fine.size(), fine) == 0;
    }
};

// A project holding the largest double opens, saves, opens again and saves the same bytes: its
// fifteen-digit form would lie past the largest double and never open again.
TEST_F(Salvataggio, LargestDoubleIsSavedAndReopened) {
    const double max = std::numeric_limits<double>::max();
    scrivi(lavori() / "massimo.trc", {kVersione, "1.7976931348623157E+308", "Trave", " 1 ", " 14 ", " 10 "});
    apri(lavori() / "massimo.trc");
    ASSERT_TRUE(Modulo.ModuloAperto);
    ASSERT_EQ(finestra().dati.luce, max);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    const std::string salvato = rt::read_file(lavori() / "massimo.trc");
    dunor().MNU_File_ChiudiMod.click();
    apri(lavori() / "massimo.trc");
    EXPECT_TRUE(messaggi().empty()) << messaggi().front();
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_EQ(finestra().dati.luce, max);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "massimo.trc"), salvato);
}

// The user's write protection holds for Save and for Save As over another read-only project:
// the save's own message, the file as it was, the project's name and its changes kept.
TEST_F(Salvataggio, ReadOnlyProjectIsRefusedAndKept) {
    scegli_modulo(2);
    modifica("7.5");
    ui.answer_file_dialog((lavori() / "trave1.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string prima = rt::read_file(lavori() / "trave1.trc");
    const fs::perms sola_lettura = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(lavori() / "trave1.trc", sola_lettura);
    scrivi(lavori() / "altro.trc", {kVersione, " 3 ", "Altro", " 1 ", " 14 ", " 10 "});
    const std::string altro = rt::read_file(lavori() / "altro.trc");
    fs::permissions(lavori() / "altro.trc", sola_lettura);
    modifica("9");

    EXPECT_FALSE(dunor().MNU_File_Salva_Click());
    ui.answer_file_dialog((lavori() / "altro.trc").string());
    EXPECT_FALSE(dunor().MNU_File_SalvaCome_Click());

    const std::vector<std::string> m = messaggi();
    ASSERT_EQ(m.size(), 2u);
    for (const auto& [testo, file] : {std::pair{m[0], "trave1.trc"}, std::pair{m[1], "altro.trc"}}) {
        EXPECT_EQ(testo.rfind("Impossibile salvare il file ", 0), 0u) << testo;
        EXPECT_TRUE(finisce_con(testo, std::string(file) + ".\r\nErrore 75: Errore di accesso al percorso/file")) << testo;
    }
    EXPECT_EQ(ui.messages()[0].icon(), platform::vbExclamation);
    EXPECT_EQ(rt::read_file(lavori() / "trave1.trc"), prima);
    EXPECT_EQ(rt::read_file(lavori() / "altro.trc"), altro);
    EXPECT_EQ(fs::status(lavori() / "trave1.trc").permissions() & fs::perms::all, sola_lettura);
    EXPECT_EQ(Percorsi.NomeFile, "trave1.trc");
    EXPECT_TRUE(Modulo.DatiModificati);
    EXPECT_DOUBLE_EQ(finestra().dati.luce, 9);
}

// A project opened through a symbolic link is saved into the link's target: the link stays, and
// the target has the changes.
TEST_F(Salvataggio, ProjectBehindALinkIsSavedToItsTarget) {
    const fs::path vero = temp_root() / "Archivio" / "trave1.trc";
    scrivi(vero, {kVersione, " 7,5 ", "Trave", " 1 ", " 14 ", " 10 "});
    fs::create_symlink(vero, lavori() / "trave1.trc");
    apri(lavori() / "trave1.trc");
    ASSERT_TRUE(Modulo.ModuloAperto);
    modifica("9");
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_TRUE(fs::is_symlink(lavori() / "trave1.trc"));
    EXPECT_EQ(fs::read_symlink(lavori() / "trave1.trc"), vero);
    EXPECT_EQ(righe(vero), (std::vector<std::string>{kVersione, " 9 ", "Trave", " 1 ", " 14 ", " 10 "}));
    EXPECT_EQ(fs::directory_iterator(temp_root() / "Archivio")->path(), vero);  // nothing beside it
    EXPECT_FALSE(Modulo.DatiModificati);
}

}  // namespace
}  // namespace dunor::testing
