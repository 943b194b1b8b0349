// The coordinates dialog of the section window on the desktop: opened from the "Modifica" menu,
// a vertex typed into its grid and taken on by Tab, then OK through the button's widget; every caption of its three pages fits its control. The dialog is pictured for docs/
// ($DUNOR_SCREENSHOTS_DIR).
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/support/temp_root.h"
#include "text_fits_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::wait_until;

TEST(DesktopSezioniCoordinate, TheCoordinatesDialogThroughItsWidgets) {
    std::set<std::string> cut;
    std::vector<std::string> messages;
    bool driven = false;
    const bool ended = testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        bool drive = false;
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messages.push_back(box->text().toStdString());
            for (Form* f : Forms()) {
                if (qt_window(*f) != w || f->Name() != "frmCoord" || !drive) continue;
                drive = false;
                auto& c = dynamic_cast<dunor::sez::FrmCoord&>(*f);
                for (int t = 0; t < 3; ++t) {
                    c.tabCoord.SetTab(t);
                    testing::pump(50);
                    for (std::string& s : testing::captions_that_do_not_fit(*f)) cut.insert(std::move(s));
                }
                c.tabCoord.SetTab(0);
                // The rectangle's first vertex moved 5 cm to the left, typed in its cell.
                c.GridCoordSez.click_cell(1, 1);
                c.GridCoordSez.type("-");
                c.txtCella1.type("20");
                // Tab takes the value on to the next cell, Shift+Tab comes back.
                testing::key(qt_widget(c.txtCella1), Qt::Key_Tab, {}, "\t");
                testing::pump(50);
                EXPECT_EQ(c.GridCoordSez.Col(), 2);
                EXPECT_EQ(c.ActiveControl(), &c.GridCoordSez);
                EXPECT_EQ(c.GridCoordSez.TextMatrix(1, 1), "-20");
                testing::key(qt_widget(c.GridCoordSez), Qt::Key_Backtab, Qt::ShiftModifier);
                testing::pump(50);
                EXPECT_EQ(c.GridCoordSez.Col(), 1);
                testing::pump(100);
                EXPECT_TRUE(testing::save_screenshot(w, "desktop-sezioni-coordinate.png"));
                testing::click(qt_widget(c.cmdOK));
                driven = true;
            }
        });
        Menu* item = nullptr;
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura")
                for (Menu* i : m->items())
                    if (i->Caption() == dunor::RigaTabellaModuli(19).voce_menu) item = i;
        ASSERT_NE(item, nullptr);
        qt_action(*item)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; })) << "module 19 did not open";
        testing::pump(300);
        // No check chosen: OK only redraws (a check's own message boxes are not this test's).
        dunor::SezioneVerifica.TipoVerifica.clear();
        drive = true;
        qt_action(d.MNU_Modifica_coordVert)->trigger();
        ASSERT_TRUE(wait_until([&] { return driven; }, 10000)) << "the coordinates dialog was not driven";
        testing::pump(300);
        EXPECT_EQ(dunor::SezioneVerifica.NumVerticiPoligono, 4);
        EXPECT_DOUBLE_EQ(dunor::SezioneVerifica.XPoligono(1), -20);
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(ended);
    for (const std::string& c : cut) ADD_FAILURE() << c;
}

}  // namespace
}  // namespace platform
