// Project files: save as, reopen, save again; the question before unsaved changes are lost; a
// bad file or a failed write never loses the open project.
#include <gtest/gtest.h>

#include "common/file_progetto.h"
#include "runtime/paths.h"
#include "common/stato_opzioni.h"
#include "dunor_version.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

const std::string kVersione = std::string("DUNOR ") + kVersionText;

class Progetti : public ProgrammaProva {
protected:
    void SetUp() override {
        ProgrammaProva::SetUp();
        registra<FinestraCompleta>(2);
        registra<FinestraCompleta>(1);
        registra<FinestraCompleta>(12);
        registra<FinestraMinima>(19);
        avvia();
    }
    // A continuous beam saved as trave1.trc in the working folder, span 7.5.
    void trave_salvata() {
        scegli_modulo(2);
        modifica("7.5");
        OpzioniModulo.OpzFiMinPrinc = 14;
        OpzioniModulo.OpzPassoMinStaf = 10;
        ui.answer_file_dialog((lavori() / "trave1.trc").string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    }
    void apri(const std::filesystem::path& file) {
        ui.answer_file_dialog(file.string());
        dunor().MNU_File_Apri.click();
    }
};

TEST_F(Progetti, SaveAsWritesTheHeaderTheDataAndTheOptions) {
    trave_salvata();
    EXPECT_EQ(righe(lavori() / "trave1.trc"),
              (std::vector<std::string>{kVersione, " 7,5 ", "Trave", " 1 ", " 14 ", " 10 "}));
    EXPECT_EQ(Percorsi.NomeFile, "trave1.trc");
    EXPECT_EQ(Percorsi.NomeFileBase, "trave1");
    EXPECT_EQ(Modulo.FormModulo->Caption(), "TRAVE CONTINUA (" + rt::shown_path("C:\\Dunor\\Lavori\\trave1.trc") + ")");
    EXPECT_FALSE(Modulo.DatiModificati);
    const platform::FileDialogRequest& d = ui.file_dialogs().back();
    EXPECT_EQ(d.title, "Dunor - Salva file come...");
    ASSERT_EQ(d.filters.size(), 1u);
    EXPECT_EQ(d.filters[0].pattern, "*.trc");
}

// What a save of the project killed half-way left beside it goes when the project is opened
// again; the user's other files beside it stay.
TEST_F(Progetti, OpeningAProjectRemovesTheTemporaryOfAKilledSave) {
    trave_salvata();
    dunor().MNU_File_ChiudiMod.click();
    const std::vector<std::string> altri = {".trave1.trc.bak", "trave1.trc.Zq81aB", ".trave2.trc.Zq81aB", "trave1.arm"};
    for (const std::string& f : altri) scrivi(lavori() / f, {"mio"});
    scrivi(lavori() / ".trave1.trc.Zq81aB", {kVersione, " 7,5 "});
    apri(lavori() / "trave1.trc");
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_FALSE(std::filesystem::exists(lavori() / ".trave1.trc.Zq81aB"));
    for (const std::string& f : altri) EXPECT_TRUE(std::filesystem::exists(lavori() / f)) << f;
}

TEST_F(Progetti, ReopenedProjectReadsBackAndSavesIdentically) {
    trave_salvata();
    const std::string prima = rt::read_file(lavori() / "trave1.trc");
    dunor().MNU_File_ChiudiMod.click();
    OpzioniModulo = {};
    apri(lavori() / "trave1.trc");
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_EQ(Modulo.IndiceModulo, 2);
    EXPECT_DOUBLE_EQ(finestra().dati.luce, 7.5);
    EXPECT_EQ(finestra().TXT_Dati[0].Text(), "7.5");  // the test window shows it with a point
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 14);
    EXPECT_EQ(Percorsi.VersioneFile, kVersione);
    EXPECT_TRUE(dunor().MNU_Struttura[2].Checked());
    EXPECT_FALSE(Modulo.DatiModificati);
    const std::string log = rt::read_file(cartella_config() / "Dunor.log");
    EXPECT_NE(log.find("File: \t\t\ttrave1.trc\r\n"), std::string::npos);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "trave1.trc"), prima);
}

TEST_F(Progetti, SaveOnAnUntitledProjectAsksForANameAndCancellingWritesNothing) {
    scegli_modulo(2);
    modifica("6");
    ui.cancel_file_dialog();
    dunor().MNU_File_Salva.click();
    EXPECT_EQ(ui.file_dialogs().size(), 1u);
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_TRUE(Modulo.DatiModificati);
    EXPECT_TRUE(std::filesystem::is_empty(lavori() / "Doc"));
    EXPECT_FALSE(Percorsi.DialogoAnnullato);  // read and cleared by DialogoConfermato
    int file = 0;
    for (const auto& e : std::filesystem::directory_iterator(lavori())) file += e.is_regular_file();
    EXPECT_EQ(file, 0);
}

// A name typed without the module's extension gets it: the project is saved where "Apri"
// lists it (its first entry, every project file of the program) and opens it again.
TEST_F(Progetti, ANameTypedWithoutTheExtensionGetsItAndOpensAgain) {
    const struct {
        const char* digitato;
        const char* salvato;
        const char* base;
    } casi[] = {{"trave3campate", "trave3campate.trc", "trave3campate"},
                {"TRAVE1.TRC", "TRAVE1.TRC", "TRAVE1"},
                {"trave.txt", "trave.txt.trc", "trave.txt"}};
    for (const auto& c : casi) {
        scegli_modulo(2);
        modifica("6.5");
        ui.answer_file_dialog((lavori() / c.digitato).string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click()) << c.digitato;
        EXPECT_EQ(ui.file_dialogs().back().default_ext, ".trc");
        EXPECT_EQ(Percorsi.NomeFile, c.salvato);
        EXPECT_EQ(Percorsi.NomeFileBase, c.base);
        EXPECT_TRUE(std::filesystem::exists(lavori() / c.salvato)) << c.salvato;
        EXPECT_EQ(c.salvato == std::string(c.digitato), std::filesystem::exists(lavori() / c.digitato)) << c.digitato;
        dunor().MNU_File_ChiudiMod.click();

        apri(lavori() / c.salvato);
        const platform::FileDialogRequest& d = ui.file_dialogs().back();
        ASSERT_FALSE(d.filters.empty());
        bool elencato = false;
        for (std::string resto = d.filters[0].pattern; !resto.empty();) {
            const std::string e = resto.substr(0, resto.find(';'));
            resto = resto.find(';') == std::string::npos ? "" : resto.substr(resto.find(';') + 1);
            elencato = elencato || rt::lcase(c.salvato).ends_with(e.substr(1));
        }
        EXPECT_TRUE(elencato) << c.salvato << " is not among " << d.filters[0].pattern;
        ASSERT_TRUE(Modulo.ModuloAperto) << c.salvato;
        EXPECT_EQ(Percorsi.NomeFile, c.salvato);
        EXPECT_DOUBLE_EQ(finestra().dati.luce, 6.5);
        dunor().MNU_File_ChiudiMod.click();
    }
    EXPECT_TRUE(messaggi().empty()) << messaggi().front();
}

// Yes saves and goes on, No goes on without saving, Cancel stops and keeps the open project.
struct CasoDomanda {
    const char* nome;
    int risposta;
    bool prosegue;
    bool salvato;
};

void PrintTo(const CasoDomanda& c, std::ostream* os) { *os << c.nome; }

class Domanda : public Progetti, public ::testing::WithParamInterface<CasoDomanda> {
protected:
    void verifica(const char* azione, bool modulo_ancora_aperto_se_prosegue) {
        const CasoDomanda& c = GetParam();
        ASSERT_FALSE(messaggi().empty()) << azione;
        EXPECT_EQ(messaggi().back(), "Salvare le modifiche in: trave1.trc") << azione << c.nome;
        EXPECT_EQ(ui.messages().back().button_set(), platform::vbYesNoCancel);
        EXPECT_EQ(ui.messages().back().icon(), platform::vbQuestion);
        EXPECT_EQ(ui.messages().back().title, "Dunor");
        const std::vector<std::string> r = righe(lavori() / "trave1.trc");
        EXPECT_EQ(r[1], c.salvato ? " 9 " : " 7,5 ") << azione << c.nome;
        if (!c.prosegue) {
            EXPECT_TRUE(Modulo.ModuloAperto) << azione << c.nome;
            EXPECT_EQ(Modulo.IndiceModulo, 2) << azione << c.nome;
            EXPECT_TRUE(Modulo.DatiModificati) << azione << c.nome;
            EXPECT_TRUE(dunor().MNU_Struttura[2].Checked()) << azione << c.nome;
            EXPECT_EQ(dunor().BarraModuli.Buttons(2).Value(), platform::tbrPressed) << azione << c.nome;
            EXPECT_DOUBLE_EQ(finestra().dati.luce, 9) << azione << c.nome;
        } else if (!modulo_ancora_aperto_se_prosegue) {
            EXPECT_NE(Modulo.IndiceModulo, 2) << azione << c.nome;
        }
    }
};

TEST_P(Domanda, BeforeAnotherModuleOpensFromTheMenu) {
    trave_salvata();
    modifica("9");
    ui.answer_message(GetParam().risposta);
    scegli_modulo(1);
    verifica("menu", false);
    if (GetParam().prosegue) {
        EXPECT_EQ(Modulo.IndiceModulo, 1);
    }
}

TEST_P(Domanda, BeforeAnotherModuleOpensFromTheToolbar) {
    trave_salvata();
    modifica("9");
    ui.answer_message(GetParam().risposta);
    dunor().BarraModuli.click_button(1);
    verifica("toolbar", false);
    if (!GetParam().prosegue) {
        EXPECT_EQ(dunor().BarraModuli.Buttons(1).Value(), platform::tbrUnpressed);
    }
}

TEST_P(Domanda, BeforeChiudiModulo) {
    trave_salvata();
    modifica("9");
    ui.answer_message(GetParam().risposta);
    dunor().MNU_File_ChiudiMod.click();
    verifica("Chiudi Modulo", false);
}

TEST_P(Domanda, BeforeAnotherProjectOpens) {
    trave_salvata();
    scrivi(lavori() / "altra.trc", {kVersione, "3", "Altra", "2", "12", "15"});
    modifica("9");
    ui.answer_message(GetParam().risposta);
    apri(lavori() / "altra.trc");
    verifica("Open", true);
    if (GetParam().prosegue) {
        EXPECT_EQ(finestra().dati.nome, "Altra");
    }
}

TEST_P(Domanda, BeforeTheProgramEnds) {
    trave_salvata();
    modifica("9");
    ui.answer_message(GetParam().risposta);
    dunor().MNU_File_Uscita.click();
    verifica("Esci", true);
    EXPECT_EQ(dunor().loaded(), !GetParam().prosegue);
}

INSTANTIATE_TEST_SUITE_P(Risposte, Domanda,
                         ::testing::Values(CasoDomanda{"Si", platform::vbYes, true, true},
                                           CasoDomanda{"No", platform::vbNo, true, false},
                                           CasoDomanda{"Annulla", platform::vbCancel, false, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Progetti, ClosingTheMainWindowAsksToo) {
    trave_salvata();
    modifica("9");
    ui.answer_message(platform::vbCancel);
    dunor().close();
    EXPECT_TRUE(dunor().loaded());
    EXPECT_TRUE(Modulo.ModuloAperto);
    ui.answer_message(platform::vbNo);
    dunor().close();
    EXPECT_FALSE(dunor().loaded());
    EXPECT_EQ(righe(lavori() / "trave1.trc")[1], " 7,5 ");
}

TEST_F(Progetti, YesOnAnUntitledProjectWhoseNameIsCancelledKeepsItOpen) {
    scegli_modulo(2);
    modifica("9");
    ui.answer_message(platform::vbYes);
    ui.cancel_file_dialog();
    scegli_modulo(1);
    EXPECT_EQ(Modulo.IndiceModulo, 2);
    EXPECT_TRUE(Modulo.DatiModificati);
}

TEST_F(Progetti, NoChangesNoQuestion) {
    trave_salvata();
    scegli_modulo(1);
    EXPECT_TRUE(messaggi().empty());
    EXPECT_EQ(Modulo.IndiceModulo, 1);
}

// A project cut in half gives its message; the open project, its name and its options stay.
TEST_F(Progetti, ProjectCutInHalfLeavesTheOpenProjectUntouched) {
    trave_salvata();
    modifica("9");
    std::string bytes = rt::read_file(lavori() / "trave1.trc");
    rt::replace_file(lavori() / "mezza.trc", bytes.substr(0, bytes.size() / 2));
    ui.answer_message(platform::vbNo);
    apri(lavori() / "mezza.trc");
    EXPECT_EQ(messaggi().back(), "Il file selezionato non è valido.");
    EXPECT_EQ(ui.messages().back().icon(), platform::vbExclamation);
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_EQ(Percorsi.NomeFile, "trave1.trc");
    EXPECT_DOUBLE_EQ(finestra().dati.luce, 9);
    EXPECT_TRUE(Modulo.DatiModificati);
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 14);
    EXPECT_EQ(std::count(chiamate().begin(), chiamate().end(), "Chiudi"), 0);
}

struct CasoFileErrato {
    const char* nome;
    std::vector<std::string> righe;
};

void PrintTo(const CasoFileErrato& c, std::ostream* os) { *os << c.nome; }

class FileErrato : public Progetti, public ::testing::WithParamInterface<CasoFileErrato> {};

TEST_P(FileErrato, IsRefusedWithItsMessage) {
    scrivi(lavori() / "x.trc", GetParam().righe);
    apri(lavori() / "x.trc");
    EXPECT_EQ(messaggi(), std::vector<std::string>{"Il file selezionato non è valido."}) << GetParam().nome;
    EXPECT_FALSE(Modulo.ModuloAperto) << GetParam().nome;
    EXPECT_EQ(Modulo.IndiceModulo, 0) << GetParam().nome;
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome") << GetParam().nome;
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 0) << GetParam().nome;  // options untouched
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FileErrato,
    ::testing::Values(CasoFileErrato{"empty", {}}, CasoFileErrato{"no version line", {"7.5", "Trave", "1", "14", "10"}},
                      CasoFileErrato{"another program's file", {"[Impostazioni]", "7.5", "Trave", "1", "14", "10"}},
                      CasoFileErrato{"options missing", {kVersione, "7.5", "Trave", "1", "14"}}),
    [](const auto& info) { return "caso_" + std::to_string(info.index); });

TEST_F(Progetti, UnknownExtensionAndMissingFile) {
    scrivi(lavori() / "note.txt", {"testo"});
    apri(lavori() / "note.txt");
    apri(lavori() / "manca.trc");
    EXPECT_EQ(messaggi(), (std::vector<std::string>{"Il file selezionato non è valido.",
                                                    "Il file MANCA.TRC non è presente sul percorso indicato."}));
    EXPECT_EQ(ui.messages()[0].title, "Dunor");
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(Modulo.IndiceModulo, 0);
}

TEST_F(Progetti, PileCapProjectAnswersModuloNonAttivoWhateverTheCase) {
    scrivi(lavori() / "PLINTO.PLP", {kVersione});
    apri(lavori() / "PLINTO.PLP");
    EXPECT_EQ(messaggi(), std::vector<std::string>{"Modulo non attivo"});
    EXPECT_EQ(Modulo.IndiceModulo, 8);
    EXPECT_FALSE(Modulo.ModuloAperto);
}

TEST_F(Progetti, OpenDialogOffersEveryModulesFilter) {
    ui.cancel_file_dialog();
    dunor().MNU_File_Apri.click();
    const platform::FileDialogRequest& d = ui.file_dialogs().back();
    EXPECT_EQ(d.title, "Dunor - Apri file di dati...");
    ASSERT_EQ(d.filters.size(), 21u);
    // The first entry: every project file of the program, by the extensions of all the modules.
    EXPECT_EQ(d.filters[0].pattern,
              "*.sol;*.trc;*.sba;*.slt;*.for;*.trv;*.pls;*.plp;*.scr;*.scg;*.pil;*.mur;*.pst;*.acc;*.stl;*.tlp;*.tls;"
              "*.vlt;*.sez");
    EXPECT_EQ(d.filters[0].description, "File di Dunor (" + d.filters[0].pattern + ")");
    EXPECT_EQ(d.filters[15].pattern, "*.stl");  // module 15 saves what it reads
    EXPECT_EQ(d.initial_dir, lavori().string());
    EXPECT_FALSE(Modulo.ModuloAperto);
}

// Open from folder A, Save As into B, open the file of the same name in B: B's file is read.
TEST_F(Progetti, TheFolderOfTheFileChosenIsWhereItIsRead) {
    const std::filesystem::path a = temp_root() / "A", b = temp_root() / "B";
    scrivi(a / "p.trc", {kVersione, "1", "da A", "1", "14", "10"});
    apri(a / "p.trc");
    ASSERT_EQ(finestra().dati.nome, "da A");
    EXPECT_TRUE(std::filesystem::is_directory(a / "Doc"));
    EXPECT_TRUE(std::filesystem::is_directory(a / "Img"));
    EXPECT_EQ(Percorsi.PercorsoLavori, a.string());
    std::filesystem::create_directories(b);
    finestra().TXT_Dati[1].SetText("da B");
    finestra().prendi_dati();
    ui.answer_file_dialog((b / "p.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    EXPECT_EQ(Percorsi.PercorsoLavori, b.string());
    EXPECT_EQ(Modulo.FormModulo->Caption(), "TRAVE CONTINUA (" + (b / "p.trc").string() + ")");
    dunor().MNU_File_ChiudiMod.click();
    apri(b / "p.trc");
    EXPECT_EQ(finestra().dati.nome, "da B");
}

// A failed write keeps the old file, the project's name and its changes.
TEST_F(Progetti, FailedSaveKeepsTheOldFileAndTheName) {
    trave_salvata();
    const std::string prima = rt::read_file(lavori() / "trave1.trc");
    modifica("9");
    std::filesystem::create_directories(lavori() / "cartella.trc");  // a folder stands where the file would go
    ui.answer_file_dialog((lavori() / "cartella.trc").string());
    EXPECT_FALSE(dunor().MNU_File_SalvaCome_Click());
    ASSERT_EQ(messaggi().size(), 1u);
    EXPECT_EQ(messaggi()[0].rfind("Impossibile salvare il file " + (lavori() / "cartella.trc").string() + ".", 0), 0u) << messaggi()[0];
    EXPECT_EQ(Percorsi.NomeFile, "trave1.trc");
    EXPECT_TRUE(Modulo.DatiModificati);
    EXPECT_EQ(rt::read_file(lavori() / "trave1.trc"), prima);
    // The same for a plain save over a file that cannot be replaced.
    std::filesystem::remove(lavori() / "trave1.trc");
    std::filesystem::create_directories(lavori() / "trave1.trc");
    EXPECT_FALSE(dunor().MNU_File_Salva_Click());
    EXPECT_TRUE(Modulo.DatiModificati);
}

TEST_F(Progetti, WallProjectAndReinforcementFileBeginWithTheirHeaders) {
    dunor().MNU_Struttura_muro[2].click();
    ui.answer_file_dialog((lavori() / "muro1.mur").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    EXPECT_EQ(righe(lavori() / "muro1.mur"),
              (std::vector<std::string>{"Muro a mensola", kVersione, " 5 ", "Trave", " 1 ", " 0 ", " 0 "}));
    ASSERT_TRUE(SalvaFile(Percorsi.NomeFile, "Armatura"));
    EXPECT_EQ(righe(lavori() / "muro1.arm"), (std::vector<std::string>{kVersione, "Muro a mensola", "ferri", " 1 "}));
    // Reopened, the kind of the first line is the wall's.
    scrivi(lavori() / "cantina.mur", {"Muro di cantina", kVersione, "4", "M", "1", "0", "0"});
    apri(lavori() / "cantina.mur");
    EXPECT_EQ(dunor().Tag(), "Muro di cantina");
    EXPECT_TRUE(dunor().MNU_Struttura_muro[3].Checked());
    EXPECT_FALSE(dunor().MNU_Struttura_muro[2].Checked());
    EXPECT_EQ(dunor().StatusBar1.Panels(3).Text(), "MURO DI CANTINA");
}

TEST_F(Progetti, ReinforcementFileNamesTheWindowAndSectionsWriteNoBars) {
    trave_salvata();
    ASSERT_TRUE(SalvaFile(Percorsi.NomeFile, "Armatura"));
    EXPECT_EQ(righe(lavori() / "trave1.arm"), (std::vector<std::string>{kVersione, "TraveCon", "ferri", " 1 "}));
    scegli_modulo(19);
    Percorsi.NomeFileBase = "sez";
    ASSERT_TRUE(SalvaFile(Percorsi.NomeFile, "Armatura"));
    EXPECT_EQ(righe(lavori() / "sez.arm"), (std::vector<std::string>{kVersione, "Sezioni"}));
}

TEST_F(Progetti, NewSendsItsWordAndTakesTheDefaults) {
    trave_salvata();
    chiamate().clear();
    dunor().MNU_File_Nuovo.click();
    EXPECT_EQ(chiamate().front(), "CosaFare:Nuovo");
    EXPECT_DOUBLE_EQ(finestra().dati.luce, 5);
}

}  // namespace
}  // namespace dunor::testing
