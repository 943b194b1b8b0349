// A project opened from another module's window, through the real widgets: every module's file
// opened from a window in each kind of view (its input, its reinforcement, its report, its
// drawing) shows the side panel and its switches as when it is opened from the empty main window,
// and the open dialog stands centred on the main window whatever window is open.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/file_progetto.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::pump;
using testing::wait_until;

// What the side panel shows: the panel, then each of its frames shown on the screen.
std::string pannello(dunor::Dunor& d) {
    std::string s;
    for (Control* c : std::initializer_list<Control*>{&d.Picture2, &d.Frame_Op_Metodo, &d.Frame_Op_Tensioni,
                                                      &d.Frame_Op_Carichi, &d.Frame_Ante}) {
        QWidget* q = qt_widget(*c);
        s += c->Name() + (q && q->isVisible() ? "+ " : "- ");
    }
    return s;
}

Form* Modulo_aperto() { return dunor::Modulo.FormModulo; }

int modulo_di(const std::string& finestra) {
    for (int i = 1; i <= 20; ++i)
        if (finestra == dunor::RigaTabellaModuli(i).finestra) return i;
    return 0;
}

TEST(DesktopAperturaModuli, AProjectOpenedFromAnyWindowShowsItsPanelAndTheDialogIsCentred) {
    std::vector<int> moduli;
    for (int i = 1; i <= 20; ++i) {
        const dunor::RigaModulo& r = dunor::RigaTabellaModuli(i);
        if (r.mostrato && *r.finestra && *r.estensione) moduli.push_back(i);
    }
    ASSERT_GE(moduli.size(), 10u);
    int aperti = 0;
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            auto& d = dynamic_cast<dunor::Dunor&>(main);
            testing::ModalCloser closer;
            const fs::path lavori = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori);
            // Each module's project as its window writes it, and the panel it opens with from the
            // empty main window.
            std::vector<std::string> file(21), atteso(21);
            for (int i : moduli) {
                if (!testing::open_module(main, i)) continue;
                file[i] = "progetto" + std::to_string(i) + dunor::RigaTabellaModuli(i).estensione;
                dunor::ScriviProgetto(lavori / file[i]);
                dunor::Modulo.DatiModificati = false;
            }
            QRect dialogo;
            const auto apri_file = [&](const std::string& nome) {
                dunor::Modulo.DatiModificati = false;
                dialogo = {};
                closer.set_answer([&, nome](QWidget* m) -> QAbstractButton* {
                    auto* fd = qobject_cast<QFileDialog*>(m);
                    if (!fd || fd->acceptMode() != QFileDialog::AcceptOpen) return nullptr;
                    pump(150);
                    dialogo = fd->frameGeometry();
                    fd->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(nome));
                    return testing::modal_button(m, "Apri");
                });
                qt_action(d.MNU_File_Apri)->trigger();
                pump(300);
                closer.set_answer(nullptr);
            };
            for (int i : moduli) {
                if (file[i].empty()) continue;
                d.ChiudiModulo();
                pump(100);
                apri_file(file[i]);
                atteso[i] = pannello(d);
            }

            // The windows and views a project is opened from.
            const int colonne = modulo_di("Pilastri"), volta = modulo_di("Volta4f"), acciaio = modulo_di("ElemAcc");
            const auto esegui = [&] {
                testing::click(qt_widget(d.cmdElabora));
                pump(1500);
            };
            const auto vista = [&](int tasto) {
                if (d.BarraStrum.Buttons(tasto).Enabled() && d.BarraStrum.Buttons(tasto).Value() != tbrPressed)
                    testing::click(qt_toolbar_button(d.BarraStrum, tasto));
                pump(500);
            };
            const struct Da {
                const char* nome;
                int modulo;
                std::function<void()> vista;
            } da[] = {
                {"the steel truss window", acciaio, [] {}},
                {"the columns' reinforcement", colonne, [&] { esegui(); vista(29); }},
                {"the vault's report", volta, [&] { esegui(); vista(30); }},
                {"the vault's drawing", volta, [&] { esegui(); vista(31); }},
            };
            QWidget* finestra = qt_window(main);
            std::size_t k = 0;
            for (int i : moduli) {
                if (file[i].empty()) continue;
                // Each module's file from the next kind of view in turn (never its own window).
                const Da* s = &da[k++ % std::size(da)];
                if (s->modulo == i) s = &da[k++ % std::size(da)];
                if (file[s->modulo].empty()) continue;
                SCOPED_TRACE(file[i] + " from " + s->nome);
                apri_file(file[s->modulo]);
                s->vista();
                apri_file(file[i]);
                EXPECT_EQ(dunor::Percorsi.NomeFile, file[i]);
                EXPECT_EQ(pannello(d), atteso[i]);
                // The open dialog in the middle of the main window.
                ASSERT_FALSE(dialogo.isNull());
                const QPoint scarto = dialogo.center() - finestra->frameGeometry().center();
                EXPECT_LE(scarto.manhattanLength(), 4) << "dialog at " << dialogo.x() << "," << dialogo.y() << " "
                                                       << dialogo.width() << "x" << dialogo.height();
                if (aperti == 0) {
                    EXPECT_TRUE(testing::save_screenshot(finestra, "apertura-da-altro-modulo.png"));
                }
                ++aperti;
            }
            dunor::Modulo.DatiModificati = false;
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        },
        280000, {}, false);
    EXPECT_TRUE(finito);
    EXPECT_GE(aperti, 10);
}

// Pins: with a module's window open the open dialog stood right of and below the main window's
// centre. It opens centred on the main window, wherever the user left it, with or without a
// module's window in it.
TEST(DesktopAperturaModuli, TheOpenDialogIsCentredOnTheMainWindowWithAModuleOpenOrNot) {
    const bool finito = testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        testing::ModalCloser closer;
        auto* win = qobject_cast<QMainWindow*>(qt_window(main));
        ASSERT_NE(win, nullptr);
        win->showNormal();
        win->setGeometry(QRect(200, 150, 1100, 800));
        pump(300);
        for (const int caso : {0, 1, 2, 3}) {
            const bool con_modulo = caso >= 1, da_barra = caso == 2, da_tasti = caso == 3;
            SCOPED_TRACE(!con_modulo ? "the empty main window" : da_barra ? "a module open, the toolbar's button"
                         : da_tasti ? "a module open, Ctrl+A on its tab" : "a module open, the menu");
            if (caso == 1) {
                ASSERT_NE(testing::open_module(main, 1), nullptr);
            }
            QRect dialogo;
            closer.set_answer([&](QWidget* m) -> QAbstractButton* {
                pump(300);
                dialogo = m->frameGeometry();
                return nullptr;
            });
            if (da_barra) {
                testing::click(qt_toolbar_button(d.BarraStrum, 2));
            } else if (da_tasti) {
                auto& w = *Modulo_aperto();
                testing::click_tab(w.control<TabControl>("SSTab1"), 0);
                pump(100);
                testing::key(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            } else {
                qt_action(d.MNU_File_Apri)->trigger();
            }
            pump(300);
            closer.set_answer(nullptr);
            ASSERT_FALSE(dialogo.isNull());
            const QPoint scarto = dialogo.center() - win->frameGeometry().center();
            EXPECT_LE(scarto.manhattanLength(), 4)
                << "dialog at " << dialogo.x() << "," << dialogo.y() << " " << dialogo.width() << "x" << dialogo.height()
                << ", main window at " << win->frameGeometry().x() << "," << win->frameGeometry().y() << " "
                << win->frameGeometry().width() << "x" << win->frameGeometry().height();
        }
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
}

}  // namespace
}  // namespace platform
