// A module whose window is not built (the truss, its window taken out of the registry for the
// test, as every module of the menu now has one), chosen on the desktop through its Qt action
// while the beam is open: the message comes and the beam stays, its window, its status panel and
// its options.
#include <QAction>
#include <QImage>
#include <QWidget>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/comandi_vista.h"
#include "app/dunor.h"
#include "app/registro_finestre.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

Menu* voce_struttura(Form& main, const std::string& caption) {
    for (Menu* m : main.menus())
        if (m->Caption() == "&Struttura")
            for (Menu* item : m->items())
                if (item->Caption() == caption) return item;
    return nullptr;
}

TEST(DesktopModuli, AModuleNotThereYetLeavesTheOpenBeamAsItWas) {
    std::vector<std::string> testi;
    EXPECT_TRUE(testing::run_program_session(
        [&](Form& main) {
            dunor::RegistraFinestra(14, {});  // the truss's window, as if it were not built
            Menu* trave = voce_struttura(main, "&Trave Continua");
            Menu* reticolare = voce_struttura(main, "Tra&ve Reticolare");
            ASSERT_NE(trave, nullptr);
            ASSERT_NE(reticolare, nullptr);
            qt_action(*trave)->trigger();
            ASSERT_TRUE(testing::wait_until([] { return testing::shown_form("TraveCon") != nullptr; }));
            testing::pump(200);
            Form* beam = testing::shown_form("TraveCon");
            auto& status = main.control<StatusBar>("StatusBar1");
            {
                testing::ModalCloser closer([&](QWidget* w) {
                    if (auto* box = qobject_cast<QMessageBox*>(w)) testi.push_back(box->text().toStdString());
                });
                qt_action(*reticolare)->trigger();
                testing::pump(300);
            }
            EXPECT_EQ(testing::shown_form("TraveCon"), beam);
            EXPECT_TRUE(qt_window(*beam)->isVisible());
            EXPECT_EQ(qobject_cast<QLabel*>(qt_status_panel(status, 3))->text().toStdString(), "TRAVE CONTINUA");
            EXPECT_TRUE(qt_widget(main.control<CheckBox>("Check_UltimoImp"))->isVisible());
            EXPECT_TRUE(qt_action(*trave)->isChecked());
            EXPECT_FALSE(qt_action(*reticolare)->isChecked());
        },
        120000, {}, false));
    EXPECT_EQ(testi, std::vector<std::string>{"Modulo non attivo"});
}

// What the main window offers the user: its toolbar's visible buttons (the slope's also when
// enabled) and its menu bar's visible menus, with "&Pendio" of "&Vista" when enabled.
std::string comandi_mostrati(dunor::Dunor& d) {
    std::string s = "buttons";
    for (int b = 1; b <= d.BarraStrum.ButtonCount(); ++b)
        if (QWidget* w = qt_toolbar_button(d.BarraStrum, b); w && w->isVisible())
            s += " " + std::to_string(b) + (b == 32 && w->isEnabled() ? "(on)" : "");
    s += "; menus";
    for (Menu* m : d.menus())
        if (qt_action(*m)->isVisible()) s += " " + m->Caption();
    if (qt_action(d.MNU_Vista_Pendio)->isEnabled()) s += "; &Pendio on";
    return s;
}

// The wall's slope button stayed on the main toolbar when another module was opened from the
// "&Struttura" menu, and its click emptied that module's window (no tabs, the run button
// greyed). Every module opened after a cantilever wall offers what it offers when opened from
// the empty main window, and the wall's commands, reached as a stale click or an accelerator
// would, leave its window as it shows.
TEST(DesktopModuli, EveryModuleOpenedAfterAWallShowsOnlyItsOwnCommands) {
    std::vector<std::string> testi;
    EXPECT_TRUE(testing::run_program_session(
        [&](Form& main) {
            auto& d = dynamic_cast<dunor::Dunor&>(main);
            testing::ModalCloser closer([&](QWidget* w) {
                if (auto* box = qobject_cast<QMessageBox*>(w)) testi.push_back(box->text().toStdString());
            });
            const auto apri = [&](Menu& voce, const char* finestra) {
                qt_action(voce)->trigger();
                EXPECT_TRUE(testing::wait_until([&] { return testing::shown_form(finestra) != nullptr; })) << finestra;
                testing::pump(200);
            };
            // The window above its status bar (whose clock panel may turn its minute between
            // two grabs) once it has settled: a repaint still queued (a toolbar's state after
            // the opening) is not taken for one the commands made.
            const auto finestra = [&] { return testing::main_window_above_status_bar(main); };
            const auto quieta = [&] {
                QImage a = finestra();
                for (int k = 0; k < 40; ++k) {
                    testing::pump(50);
                    QImage b = finestra();
                    if (b == a) break;
                    a = std::move(b);
                }
                return a;
            };
            int provati = 0;
            for (int i = 1; i <= dunor::kNumeroModuli; ++i) {
                const dunor::RigaModulo& r = dunor::RigaTabellaModuli(i);
                if (i == dunor::kModuloMuro || !r.mostrato || !*r.finestra) continue;
                SCOPED_TRACE(r.finestra);
                apri(d.MNU_Struttura[i], r.finestra);
                const std::string propri = comandi_mostrati(d);
                qt_action(d.MNU_File_ChiudiMod)->trigger();
                testing::pump(100);
                apri(d.MNU_Struttura_muro[2], "Muro");
                ASSERT_NE(comandi_mostrati(d), propri) << "the wall shows its slope view";
                apri(d.MNU_Struttura[i], r.finestra);
                EXPECT_EQ(comandi_mostrati(d), propri);
                const QImage prima = quieta();
                dunor::TastoPremuto(32, tbrPressed);
                dunor::MNU_Vista_Pendio_Click();
                testing::pump(200);
                EXPECT_TRUE(quieta() == prima) << "the slope's commands changed the window";
                qt_action(d.MNU_File_ChiudiMod)->trigger();
                testing::pump(100);
                ++provati;
            }
            EXPECT_GE(provati, 14);
        },
        240000, {}, false));
    EXPECT_TRUE(testi.empty()) << testi.front();
}

}  // namespace
}  // namespace platform
