// A module whose window is not built (the truss, its window taken out of the registry for the
// test, as every module of the menu now has one), chosen on the desktop through its Qt action
// while the beam is open: the message comes and the beam stays, its window, its status panel and
// its options.
#include <QAction>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registro_finestre.h"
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

}  // namespace
}  // namespace platform
