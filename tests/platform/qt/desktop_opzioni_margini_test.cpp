// The files of module options at the edges their bounds left open, opened on the desktop back end
// through "Apri..." and run from the main window's button, through the real widgets: the columns'
// anchorage as high as a storey and the inverted beam's 0 divisions are named at the open and at
// the run; a block never set says once that the settings' options are taken, and the run and
// "Aggiorna Calcoli" go through with no error in the log; the wall's bar-end shape 0 and the
// stair 10^57 cm wide open without a word, the wall runs and the stair is refused for its size.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/qt/qt_views.h"
#include "platform/ui/bars.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/files.h"
#include "runtime/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::pump;
using testing::wait_until;

std::string errori_del_log() {
    const fs::path f = dunor::rt::map_path(dunor::Percorsi.PercorsoConfig) / "Dunor.log";
    const std::string t = fs::exists(f) ? dunor::rt::read_file(f) : std::string();
    std::string e;
    for (std::size_t i = t.find("Errore "); i != std::string::npos; i = t.find("Errore ", i + 1))
        e += t.substr(i, t.find('\r', i) - i) + "\n";
    return e;
}

struct Caso {
    const char* file;                   // in tests/fixtures/options/
    std::vector<std::string> apertura;  // the messages of the open
    std::string rifiuto;                // the run's last message; "": the run gives results
    bool aggiorna = false;              // "Aggiorna Calcoli" follows the run
};

TEST(DesktopOpzioniMargini, TheFilesOpenAndRunAsTheirOptionsAllow) {
    // (A message box shows the program's line break as one.)
    const std::string ancoraggio =
        "Ancoraggio diritto=300: Valore non ammesso.\nValore massimo: 299\n"
        "Il limite viene dalle altezze dei piani: 300 cm (interpiano tipo) meno 1 cm.";
    const std::string divisioni =
        "Numero di divisioni da elaborare per ciascuna campata=0: Valore non ammesso.\nValore minimo: 2";
    const auto impostate = [](const char* opzioni) {
        return "\"" + std::string(opzioni) + "\" non impostate nel progetto: vengono usate quelle delle impostazioni.";
    };
    const std::vector<Caso> casi = {
        {"pilastri-ancoraggio-300.pil", {ancoraggio}, ancoraggio},
        {"trave-rovescia-divisioni-0.trv", {divisioni}, divisioni},
        {"solaio-opzioni-mai-impostate.sol", {impostate("Opzioni Solaio")}, "", true},
        {"trave-opzioni-mai-impostate.trc", {impostate("Opzioni Trave Continua")}, "", true},
        {"muro-forma-estremi-0.mur", {}, ""},
        {"scala-larghezza-rampa-1e57.scr", {}, "Dimensioni della scala oltre 100 m: calcolo non eseguito."},
    };
    bool fatto = false;
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            struct Zitto {
                ~Zitto() { dunor::Modulo.DatiModificati = false; }
            } zitto;
            auto& d = dynamic_cast<dunor::Dunor&>(main);
            std::vector<std::string> messaggi;
            testing::ModalCloser closer([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box) return;
                messaggi.push_back(box->text().toStdString());
                // The word on options never set, as the user reads it.
                if (box->text().contains("non impostate nel progetto") && dunor::Modulo.IndiceModulo == 1)
                    EXPECT_TRUE(testing::save_screenshot(w, "opzioni-mai-impostate.png"));
            });
            std::string da_aprire;
            // The file dialog takes the file; a module's own question goes on (OK, Sì); a question
            // to save goes without saving; a plain message closes.
            closer.set_answer([&](QWidget* m) -> QAbstractButton* {
                if (auto* fd = qobject_cast<QFileDialog*>(m)) {
                    fd->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(da_aprire));
                    return testing::modal_button(m, "Apri");
                }
                auto* box = qobject_cast<QMessageBox*>(m);
                if (!box) return nullptr;
                if (box->text().startsWith("Salvare")) return testing::modal_button(m, "No");
                if (QAbstractButton* ok = testing::modal_button(m, "OK"); ok && testing::modal_button(m, "Annulla"))
                    return ok;
                return testing::modal_button(m, "S\u00EC");
            });
            Menu* apri = testing::menu_item(main, "&File", "&Apri...");
            ASSERT_NE(apri, nullptr);
            const fs::path lavori = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori);
            fs::create_directories(lavori);
            for (const Caso& c : casi) {
                SCOPED_TRACE(c.file);
                const std::string errori = errori_del_log();
                dunor::rt::replace_file(lavori / c.file,
                                        dunor::rt::read_file(fs::path(DUNOR_FIXTURES_DIR) / "options" / c.file));
                da_aprire = (lavori / c.file).string();
                messaggi.clear();
                qt_action(*apri)->trigger();
                ASSERT_TRUE(wait_until([&] { return dunor::Modulo.ModuloAperto && dunor::Percorsi.NomeFile == c.file; }, 10000));
                pump(300);
                EXPECT_EQ(messaggi, c.apertura);

                messaggi.clear();
                testing::click(qt_widget(d.cmdElabora));
                const bool risultati = wait_until([&] { return d.MNU_Vista_Arm.Enabled() || d.MNU_Vista_Diagram.Enabled(); }, 20000);
                pump(300);
                if (!c.rifiuto.empty()) {
                    EXPECT_FALSE(risultati);
                    ASSERT_FALSE(messaggi.empty());
                    EXPECT_EQ(messaggi.back(), c.rifiuto);
                } else {
                    EXPECT_TRUE(risultati);
                    for (const std::string& t : messaggi) EXPECT_EQ(t.find("Valore non ammesso"), std::string::npos) << t;
                }
                if (c.aggiorna) {
                    // "Aggiorna Calcoli" of the bar toolbar, on the reinforcement view.
                    if (d.BarraStrum.Buttons(29).Value() != tbrPressed) testing::click(qt_toolbar_button(d.BarraStrum, 29));
                    pump(300);
                    auto* barra = dynamic_cast<Toolbar*>(dunor::Modulo.FormModulo->find("BarraArmature"));
                    ASSERT_NE(barra, nullptr);
                    int indice = 0;
                    for (int i = 1; i <= barra->ButtonCount(); ++i)
                        if (barra->Buttons(i).ToolTipText() == "Aggiorna Calcoli") indice = i;
                    ASSERT_GT(indice, 0);
                    testing::click(qt_toolbar_button(*barra, indice));
                    EXPECT_TRUE(wait_until([] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000));
                    pump(300);
                    EXPECT_TRUE(d.MNU_Vista_Disegni.Enabled());
                    testing::click(qt_toolbar_button(d.BarraStrum, 29));
                    pump(200);
                }
                EXPECT_EQ(errori_del_log(), errori);
                dunor::Modulo.DatiModificati = false;
            }
            EXPECT_EQ(closer.failures(), 0) << closer.last();
            fatto = true;
        },
        240000, {}, false);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
