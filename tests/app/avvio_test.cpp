// Start-up: the first start in an empty root, the logs, the splash's two seconds, the constants,
// the symbol fonts, the about box and the settings read at start.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/splash.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_unita.h"
#include "dunor_version.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

using platform::HeadlessBackend;

class Avvio : public ProgrammaProva {};

TEST_F(Avvio, FirstStartMakesTheFoldersAndInstallsTheShippedSettings) {
    ASSERT_FALSE(std::filesystem::exists(cartella_config()));
    avvia();
    for (const char* c : {"", "Lavori", "Manuale", "Lavori/Doc", "Lavori/Img"})
        EXPECT_TRUE(std::filesystem::is_directory(cartella_config() / c)) << c;
    for (const char* f : {"Dunor.cfg", "Dunor.ini"})
        EXPECT_EQ(rt::read_file(cartella_config() / f), rt::read_file(std::filesystem::path(CartellaProgramma()) / f)) << f;
    EXPECT_TRUE(std::filesystem::exists(cartella_config() / "Dunor.out"));
    EXPECT_TRUE(messaggi().empty()) << messaggi().front();
    EXPECT_EQ(Percorsi.PercorsoLavori, "C:\\Dunor\\Lavori");
    EXPECT_EQ(Percorsi.PercorsoConfig, "C:\\Dunor\\");
    // The shipped file leaves the class- and grade-dependent coefficients to CalcolaMateriali,
    // which computes them for the project then open.
    EXPECT_FALSE(Materiali.Impostati.GammaC);
    EXPECT_FALSE(Materiali.Impostati.EpsCu);
    Materiali.TipoAcciaio = "B450C";
    Materiali.Rck = 300;
    CalcolaMateriali();
    EXPECT_DOUBLE_EQ(Materiali.GammaC, 1.5);
    EXPECT_DOUBLE_EQ(Materiali.GammaS, 1.15);
    EXPECT_DOUBLE_EQ(Materiali.EpsCu, 0.0035);
    EXPECT_DOUBLE_EQ(Materiali.WLim1, 0.4);
    EXPECT_DOUBLE_EQ(Materiali.WLim2, 0.3);
}

TEST_F(Avvio, TheUsersOwnSettingsAreNotReplacedByTheShippedOnes) {
    std::vector<std::string> cfg = righe(std::filesystem::path(DUNOR_DATA_DIR) / "Dunor.cfg");
    cfg[1] = "Studio Rossi";
    cfg[7] = " SI ";
    scrivi(cartella_config() / "Dunor.cfg", cfg);
    avvia();
    EXPECT_EQ(righe(cartella_config() / "Dunor.cfg"), cfg);
    EXPECT_EQ(Relazione.Intestazione, "Studio Rossi");
    EXPECT_EQ(Unita.SistemaUniMis, "SI");  // blanks around it removed
}

// A run's pictures (rasters, BMPs, PNGs of a few megabytes) are taken from the allocator's heap
// and left there for the next run: the start-up sets the allocator to map from the system only
// blocks of 8 MiB and more, and to hand the heap's top back only past 16 MiB free. The
// allocator's own counts show both, in a program of its own (the heap as a fresh start finds it:
// the free blocks that earlier tests left would serve the blocks below).
TEST_F(Avvio, TheStartUpLeavesTheRunsPicturesInTheAllocatorsHeap) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the thresholds are the GNU allocator's";
#else
    if (!std::getenv("DUNOR_PROVA_ALLOCATORE")) {
        const std::string comando = "DUNOR_PROVA_ALLOCATORE=1 '" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter=Avvio.TheStartUpLeavesTheRunsPicturesInTheAllocatorsHeap 2>&1";
        std::string uscita;
        std::FILE* p = ::popen(comando.c_str(), "r");
        ASSERT_NE(p, nullptr);
        for (char b[512]; std::fgets(b, sizeof b, p);) uscita += b;
        EXPECT_EQ(::pclose(p), 0) << uscita;
        return;
    }
    avvia();
    constexpr std::size_t MiB = 1u << 20;
    static void* volatile ultimo = nullptr;  // each block escapes, so that none is left out
    const auto prendi = [](std::size_t n) {
        void* p = std::malloc(n);
        ultimo = p;
        return p;
    };
    const auto libera = [](std::vector<void*>& v) {
        for (void* p : v) std::free(p);
        v.clear();
    };
    // 12 MiB in blocks of 4 freed: they stay at the heap's top.
    std::vector<void*> blocchi;
    for (int i = 0; i < 3; ++i) blocchi.push_back(prendi(4 * MiB));
    libera(blocchi);
    EXPECT_GE(mallinfo2().keepcost, 12 * MiB);
    // A block of 7 MiB from the heap, one of 9 MiB mapped on its own.
    const std::size_t mappati = mallinfo2().hblkhd;
    blocchi.push_back(prendi(7 * MiB));
    EXPECT_EQ(mallinfo2().hblkhd, mappati);
    blocchi.push_back(prendi(9 * MiB));
    EXPECT_GE(mallinfo2().hblkhd, mappati + 9 * MiB);
    libera(blocchi);
    // 24 MiB freed at the top: handed back.
    for (int i = 0; i < 6; ++i) blocchi.push_back(prendi(4 * MiB));
    libera(blocchi);
    EXPECT_LT(mallinfo2().keepcost, 16 * MiB);
#endif
}

// A save of the settings killed half-way left its temporary file: the next start removes it,
// and only it.
TEST_F(Avvio, TheStartRemovesWhatAKilledSaveOfTheSettingsLeft) {
    std::filesystem::create_directories(cartella_config());
    for (const char* f : {".Dunor.cfg.q8Zr2T", ".Dunor.ini.0aB9xY", ".Dunor.cfg.nota", "Dunor.cfg.q8Zr2T"})
        scrivi(cartella_config() / f, {"DUNOR"});
    avvia();
    EXPECT_FALSE(std::filesystem::exists(cartella_config() / ".Dunor.cfg.q8Zr2T"));
    EXPECT_FALSE(std::filesystem::exists(cartella_config() / ".Dunor.ini.0aB9xY"));
    EXPECT_TRUE(std::filesystem::exists(cartella_config() / ".Dunor.cfg.nota"));
    EXPECT_TRUE(std::filesystem::exists(cartella_config() / "Dunor.cfg.q8Zr2T"));
    EXPECT_TRUE(std::filesystem::exists(cartella_config() / "Dunor.cfg"));
}

// A truncated "Dunor.cfg" gives its message and the shipped defaults; the file stays as it was.
TEST_F(Avvio, TruncatedSettingsFileGivesItsMessageAndTheShippedDefaults) {
    std::vector<std::string> cfg = righe(std::filesystem::path(DUNOR_DATA_DIR) / "Dunor.cfg");
    cfg[1] = "Studio Rossi";
    cfg.resize(16);
    scrivi(cartella_config() / "Dunor.cfg", cfg);
    const std::string prima = rt::read_file(cartella_config() / "Dunor.cfg");
    avvia();
    ASSERT_EQ(messaggi().size(), 1u);
    EXPECT_EQ(messaggi()[0],
              "Il file di configurazione " + (cartella_config() / "Dunor.cfg").string() +
                  " non è valido o è incompleto: vengono usate le impostazioni predefinite.");
    EXPECT_EQ(Relazione.Intestazione, "");
    EXPECT_FALSE(Materiali.Impostati.GammaC);
    EXPECT_DOUBLE_EQ(Materiali.WLim1, 0.4);
    EXPECT_EQ(Percorsi.PercorsoLavori, "C:\\Dunor\\Lavori");
    EXPECT_EQ(rt::read_file(cartella_config() / "Dunor.cfg"), prima);
    EXPECT_TRUE(dunor().shown());
}

TEST_F(Avvio, LogHeaderHasItsEightLines) {
    ui.set_environment("COMPUTERNAME", "STUDIO1");
    ui.set_now({2024, 3, 15, 9, 5, 7, 0});
    avvia();
    const std::vector<std::string> log = righe(cartella_config() / "Dunor.log");
    ASSERT_EQ(log.size(), 8u);
    // The main window loads once the splash has waited its two seconds.
    EXPECT_EQ(log[0], "File Log generato il 15/03/2024 09:05:09");
    EXPECT_EQ(log[1], "Platform: \t\t\tLinux");
    EXPECT_EQ(log[2], "PC: \t\t\t\tSTUDIO1");
    EXPECT_EQ(log[3], "Software: \t\t\tDunor");
    EXPECT_EQ(log[4], std::string("Versione: \t\t\t") + kVersionText);
    EXPECT_EQ(log[5], "Percorso Dati: \t\t\t" + Percorsi.PercorsoProgramma);
    // The folders where they are on this system, not as the program keeps them ("C:\Dunor\").
    EXPECT_EQ(log[6], "Percorso Configurazione: \t" + cartella_config().string() + "/");
    EXPECT_EQ(log[7], "Percorso Lavori: \t\t" + lavori().string());
    // Without "debug.flag" the diagnostic log is not touched.
    EXPECT_FALSE(std::filesystem::exists(cartella_config() / "app.log"));
}

TEST_F(Avvio, LogOfAnEarlierRunIsRecreatedAndAMissingComputerNameLeavesItEmpty) {
    scrivi(cartella_config() / "Dunor.log", {"vecchia riga", "altra"});
    avvia();
    const std::vector<std::string> log = righe(cartella_config() / "Dunor.log");
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[2], "PC: \t\t\t\t");
}

TEST_F(Avvio, DebugFlagSwitchesTheDiagnosticLogOn) {
    std::filesystem::create_directories(cartella_config());
    std::ofstream(cartella_config() / "debug.flag").put('x');
    ui.set_now({2024, 3, 15, 9, 5, 7, 0});
    ui.set_environment("OS", "Linux");
    avvia();
    EXPECT_EQ(Modulo.LivelloLog, 1);
    const std::vector<std::string> log = righe(cartella_config() / "app.log");
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], "2024-03-15 09:05:09 [INFO] MODALITA DIAGNOSTICA ATTIVA");
    EXPECT_EQ(log[1].substr(19), " [INFO] ==== INFO SISTEMA ====");
    EXPECT_EQ(log[2].substr(19), std::string(" [INFO] Versione: ") + kVersionText);
    EXPECT_EQ(log[3].substr(19), " [INFO] PC: ");
    EXPECT_EQ(log[4].substr(19), " [INFO] OS: Linux");
    EXPECT_EQ(log[5].substr(19), " [INFO] Path: " + Percorsi.PercorsoProgramma);
}

TEST_F(Avvio, ConstantsAndCombinationFactors) {
    avvia();
    EXPECT_EQ(Unita.ACapo, "\r\n");
    EXPECT_DOUBLE_EQ(Unita.PiGreco, 3.141592653589793);
    // Rows of the table by load category: 6 archives, 12 snow above 1000 m, 13 temperature.
    EXPECT_DOUBLE_EQ(Unita.Psi0[6], 1);
    EXPECT_DOUBLE_EQ(Unita.Psi1[6], 0.9);
    EXPECT_DOUBLE_EQ(Unita.Psi2[6], 0.8);
    EXPECT_DOUBLE_EQ(Unita.Psi2[12], 0.2);
    EXPECT_DOUBLE_EQ(Unita.Psi1[13], 0.5);
    EXPECT_DOUBLE_EQ(Unita.Psi0[9], 0);
}

struct CasoFont {
    const char* piattaforma;
    int major;
    const char* simboli;
    const char* simboli2;
};

void PrintTo(const CasoFont& c, std::ostream* os) { *os << c.piattaforma << ' ' << c.major; }

class FontSimboli : public ProgrammaProva, public ::testing::WithParamInterface<CasoFont> {};

// The old Greek fonts belong to the old Windows systems only: every other system has "Symbol",
// whatever its kernel's version (a 5.x Linux kernel is not an old system).
TEST_P(FontSimboli, FollowTheSystemAndItsMajorVersion) {
    const CasoFont& c = GetParam();
    ui.set_system_version({c.piattaforma, c.major, 0, 0});
    avvia();
    EXPECT_EQ(Relazione.FontSimboli, c.simboli) << c.piattaforma << " " << c.major;
    EXPECT_EQ(Relazione.FontSimboli2, c.simboli2) << c.piattaforma << " " << c.major;
    EXPECT_EQ(Relazione.FontMatematico, "UniversalMath1 BT");
}

INSTANTIATE_TEST_SUITE_P(Versioni, FontSimboli,
                         ::testing::Values(CasoFont{"Windows NT", 6, "Symbol", "Symbol"},
                                           CasoFont{"Windows NT", 5, "GreekS", "SuperGreek"},
                                           CasoFont{"Windows 95", 4, "GreekS", "SuperGreek"},
                                           CasoFont{"Linux", 6, "Symbol", "Symbol"},
                                           CasoFont{"Linux", 5, "Symbol", "Symbol"},
                                           CasoFont{"Linux", 4, "Symbol", "Symbol"}));

struct CasoSplash {
    const char* nome;
    platform::DateTime inizio;
};

void PrintTo(const CasoSplash& c, std::ostream* os) { *os << c.nome; }

class Splash : public ProgrammaProva, public ::testing::WithParamInterface<CasoSplash> {};

// The wait is measured across the turn of an hour and of midnight.
TEST_P(Splash, ClosesTwoSecondsAfterItShows) {
    ui.set_now(GetParam().inizio);
    const std::int64_t t0 = ui.monotonic_ms();
    avvia();
    const std::int64_t attesa = ui.monotonic_ms() - t0;
    EXPECT_GE(attesa, 2000) << GetParam().nome;
    EXPECT_LE(attesa, 2100) << GetParam().nome;
    EXPECT_FALSE(programma().splash->loaded()) << GetParam().nome;
    EXPECT_TRUE(dunor().shown()) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(Orari, Splash,
                         ::testing::Values(CasoSplash{"10:00:00", {2024, 3, 15, 10, 0, 0, 0}},
                                           CasoSplash{"10:59:59", {2024, 3, 15, 10, 59, 59, 0}},
                                           CasoSplash{"23:59:59", {2024, 3, 15, 23, 59, 59, 0}}),
                         [](const auto& info) { return std::string("ore_") + std::to_string(info.index); });

TEST(SecondiTrascorsiSplash, CountAcrossMidnight) {
    EXPECT_DOUBLE_EQ(SecondiTrascorsi(86399, 1), 2);
    EXPECT_DOUBLE_EQ(SecondiTrascorsi(39599, 39601), 2);
    EXPECT_DOUBLE_EQ(SecondiTrascorsi(100, 100), 0);
}

// A click anywhere on the splash closes it, on its picture too.
TEST_F(Avvio, ClickOnThePictureClosesTheSplashAtOnce) {
    const std::int64_t t0 = ui.monotonic_ms();
    ui.at(300, [] { programma().splash->Image1.click(); });
    avvia();
    EXPECT_LT(ui.monotonic_ms() - t0, 500);
    EXPECT_TRUE(dunor().shown());
}

TEST_F(Avvio, ClickOnTheSplashClosesItAtOnceAndTheMenuStateIsSetOnce) {
    const std::int64_t t0 = ui.monotonic_ms();
    ui.at(500, [] { programma().splash->Label5.click(); });
    avvia();
    EXPECT_LT(ui.monotonic_ms() - t0, 700);
    EXPECT_TRUE(dunor().shown());
    EXPECT_EQ(platform::Forms().size(), 1u);  // the main window alone: the splash went once
    // After start-up every file, result, zoom and print command is disabled.
    for (platform::Menu* m : {&dunor().MNU_File_Nuovo, &dunor().MNU_File_Salva, &dunor().MNU_File_SalvaCome,
                              &dunor().MNU_File_ChiudiMod, &dunor().MNU_File_Esporta, &dunor().MNU_Vista_ZoomPiu,
                              &dunor().MNU_Vista_Diagram, &dunor().MNU_Opzioni_SalvaINI, &dunor().MNU_Opz_Modulo,
                              &dunor().MNU_File_Stampa_Doc[1], &dunor().MNU_File_Stampa_Doc[2]})
        EXPECT_FALSE(m->Enabled()) << m->display_name();
    for (int b : {1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 20, 28, 29, 30, 31, 34})
        EXPECT_FALSE(dunor().BarraStrum.Buttons(b).Enabled()) << "button " << b;
    EXPECT_TRUE(dunor().BarraStrum.Buttons(2).Enabled());
    EXPECT_TRUE(dunor().MNU_File_Apri.Enabled());
}

TEST_F(Avvio, SplashShowsTheVersionAndBlinksItsSign) {
    std::vector<std::string> segni;
    ui.at(1100, [&] { segni.push_back(programma().splash->LabelTime.Caption()); });
    ui.at(1900, [&] { segni.push_back(programma().splash->LabelTime.Caption()); });
    ui.at(100, [&] { segni.push_back(programma().splash->Label8.Caption()); });
    int larghezza_figura = 0;
    ui.at(200, [&] { larghezza_figura = programma().splash->Image1.Picture().width(); });
    avvia();
    EXPECT_EQ(larghezza_figura, 360) << "the splash shows our picture";
    ASSERT_EQ(segni.size(), 3u);
    EXPECT_EQ(segni[0], std::string("Versione: ") + kVersionText);
    EXPECT_EQ(segni[1], ",");
    EXPECT_EQ(segni[2], ",");
}

TEST_F(Avvio, MainWindowCompositionAndStatusBar) {
    avvia();
    EXPECT_EQ(dunor().Caption(), "Dunor");
    // Filling the screen.
    EXPECT_EQ(dunor().WindowState(), platform::vbMaximized);
    EXPECT_EQ(dunor().Left(), 0);
    EXPECT_EQ(dunor().Top(), 0);
    EXPECT_EQ(dunor().Width(), platform::Screen::Width());
    EXPECT_EQ(dunor().Height(), platform::Screen::Height());
    EXPECT_EQ(dunor().StatusBar1.PanelCount(), 9);
    EXPECT_EQ(dunor().StatusBar1.Panels(2).Text(), std::string("DUNOR ") + kVersionText);
    EXPECT_EQ(dunor().StatusBar1.Panels(3).Text(), "");
    EXPECT_EQ(dunor().StatusBar1.Panels(8).Style(), platform::sbrDate);
    EXPECT_EQ(dunor().StatusBar1.Panels(9).Style(), platform::sbrTime);
    EXPECT_EQ(dunor().BarraStrum.ButtonCount(), 34);
    EXPECT_EQ(dunor().BarraModuli.ButtonCount(), 20);
    EXPECT_EQ(dunor().BarraStrum.Buttons(7).ButtonMenus(2).Text(), "Elaborati Grafici...");
    EXPECT_EQ(dunor().BarraStrum.Buttons(33).Width(), 290);
    EXPECT_EQ(dunor().cmdElabora.ToolTipText(), "Elaborazione Dati");
    std::vector<std::string> menu;
    for (platform::Menu* m : dunor().menus()) menu.push_back(m->Caption());
    EXPECT_EQ(menu, (std::vector<std::string>{"&File", "&Modifica", "&Struttura", "S&ezioni", "Verifiche", "&Vista",
                                              "&Opzioni", "&?", "PopUpText", "Popup Staffe", "PopUp Longitudinali",
                                              "PopUp Sezioni", "PopUp Profili"}));
    for (const char* popup : {"PopUpText", "PopUp_Staffe", "PopUp_Long", "PopUp_Sez", "PU_Prof"})
        EXPECT_FALSE(dunor().control<platform::Menu>(popup).Visible()) << popup;
    EXPECT_EQ(dunor().MNU_File_SalvaCome.Shortcut(), "Ctrl+K");
    EXPECT_EQ(dunor().MNU_File_Uscita.Shortcut(), "Ctrl+X");
    // Moving the mouse over the top strip clears the message panel.
    dunor().StatusBar1.Panels(4).SetText("Creazione del file in corso...");
    dunor().Picture1.mouse_move(0, 0, 10, 10);
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), "");
}

TEST_F(Avvio, AboutBoxShowsTheVersionAndOkHidesIt) {
    avvia();
    int caricamenti = 0;
    for (int volta = 0; volta < 2; ++volta) {
        ui.on_modal("FormInfo", [&](platform::Form& f) {
            EXPECT_EQ(f.control<platform::Label>("Label3").Caption(), std::string("Dunor Versione # ") + kVersionText);
            // Our picture, and the box in the middle of the screen.
            EXPECT_GT(f.control<platform::ImageBox>("Image1").Picture().width(), 0);
            EXPECT_NEAR(f.Left() + f.Width() / 2, platform::Screen::Width() / 2, 1);
            EXPECT_NEAR(f.Top() + f.Height() / 2, platform::Screen::Height() / 2, 1);
            ++caricamenti;
            f.control<platform::CommandButton>("Command1").click();
        });
        dunor().MNU_Aiuto_Info.click();
    }
    EXPECT_EQ(caricamenti, 2);
    EXPECT_TRUE(programma().info->loaded());  // hidden, not unloaded
    ui.verify_script_used();
    dunor().close();  // the main window takes every window with it
    EXPECT_TRUE(platform::Forms().empty());
}

}  // namespace
}  // namespace dunor::testing
