// "S&ezioni" on the desktop: the catalogue's submenus built at start-up are real menus, with the
// captions of the tables. A screenshot of "Profilati H" › "HE A" open goes into
// $DUNOR_SCREENSHOTS_DIR when it is set, else into the test's own folder.
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/avvio.h"
#include "app/dunor.h"
#include "app/registro_finestre.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/support/temp_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::wait_until;

fs::path shots_dir() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

Menu* item(Menu& m, const std::string& caption) {
    for (Menu* v : m.items())
        if (v->Caption() == caption) return v;
    return nullptr;
}

QAction* action_of(QMenu* qm, const std::string& caption) {
    for (QAction* a : qm->actions())
        if (a->text().toStdString() == caption) return a;
    return nullptr;
}

TEST(CatalogoDesktop, TheHeaSubmenuShowsTheTableSizes) {
    const bool ended = testing::run_program_session([&](Form& main) {
        // The section window's messages (the profile's outline is still to come) are closed.
        testing::ModalCloser closer;
        QWidget* win = qt_window(main);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(wait_until([&] { return win->isVisible(); }, 3000));
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        d.MNU_Struttura[19].click();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; })) << "the section module did not open";
        testing::pump(300);

        Menu& menu_sezioni = d.MNU_Sezioni;
        ASSERT_TRUE(menu_sezioni.Visible());
        auto* bar = win->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QMenu* qs = qt_menu(menu_sezioni);
        testing::click(bar, bar->actionGeometry(qs->menuAction()).center());
        ASSERT_TRUE(wait_until([&] { return qs->isVisible(); })) << "S&ezioni did not open";
        Menu& profili_h = d.MNU_Profili_HE;
        QMenu* qh = qt_menu(profili_h);
        ASSERT_NE(qh, nullptr);
        qs->setActiveAction(qh->menuAction());
        qh->popup(qs->mapToGlobal(qs->actionGeometry(qh->menuAction()).topRight()));
        ASSERT_TRUE(wait_until([&] { return qh->isVisible(); }));
        Menu* hea = item(profili_h, "HE A");
        ASSERT_NE(hea, nullptr);
        QMenu* qa = qt_menu(*hea);
        ASSERT_NE(qa, nullptr);
        qh->setActiveAction(qa->menuAction());
        qa->popup(qh->mapToGlobal(qh->actionGeometry(qa->menuAction()).topRight()));
        ASSERT_TRUE(wait_until([&] { return qa->isVisible(); }));
        testing::pump(300);
        // The widget menu holds the table's sizes and the nested submenu, in the model's order.
        std::vector<std::string> shown, model;
        for (QAction* a : qa->actions()) shown.push_back(a->text().toStdString());
        for (Menu* m : hea->items()) model.push_back(m->Caption());
        EXPECT_EQ(shown, model);
        ASSERT_EQ(shown.size(), 20u);
        EXPECT_EQ(shown.front(), "HEA 100");
        EXPECT_EQ(shown.back(), "Profili HEA non prodotti in Italia");
        QRect r = win->frameGeometry();
        const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
        EXPECT_TRUE(pm.save(QString::fromStdString((shots_dir() / "catalogo-menu-hea.png").string()), "PNG"));

        // Choosing "HEA 200" on the widget runs the handler: the section window takes the profile.
        QAction* a200 = action_of(qa, "HEA 200");
        ASSERT_NE(a200, nullptr);
        testing::click(qa, qa->actionGeometry(a200).center());
        ASSERT_TRUE(wait_until([&] {
            auto* w = dynamic_cast<dunor::Sezioni*>(dunor::Modulo.FormModulo);
            return w && w->dati().TipoSezione == "Profilato HEA 200 - UNI 5397";
        })) << "the handler did not run";
        EXPECT_EQ(dunor::SezioneVerifica.TipoSezione, "Profilato HEA 200 - UNI 5397");
        EXPECT_EQ(dunor::SezioneVerifica.ChiaveProfilo, "06-MNU_Profili_HEA");
    }, 60000);
    EXPECT_TRUE(ended) << "the program did not finish in time";
}

// "Profilato L ali disuguali" open at its own sizes and the submenu of the non-standard ones;
// choosing one on the widget fills the record. Screenshot "catalogo-menu-l-disuguali.png".
TEST(CatalogoDesktop, TheUnequalAngleMenuShowsItsSizes) {
    const bool ended = testing::run_program_session([&](Form& main) {
        // The section window's messages (the profile's outline is still to come) are closed.
        testing::ModalCloser closer;
        QWidget* win = qt_window(main);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(wait_until([&] { return win->isVisible(); }, 3000));
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        d.MNU_Struttura[19].click();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; }));
        testing::pump(300);
        auto* bar = win->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QMenu* qs = qt_menu(d.MNU_Sezioni);
        testing::click(bar, bar->actionGeometry(qs->menuAction()).center());
        ASSERT_TRUE(wait_until([&] { return qs->isVisible(); }));
        Menu& angolari = d.MNU_Profili_L_disuguali_;
        QMenu* ql = qt_menu(angolari);
        ASSERT_NE(ql, nullptr);
        EXPECT_TRUE(ql->menuAction()->isEnabled());
        qs->setActiveAction(ql->menuAction());
        ql->popup(qs->mapToGlobal(qs->actionGeometry(ql->menuAction()).topRight()));
        ASSERT_TRUE(wait_until([&] { return ql->isVisible(); }));
        Menu* non = item(angolari, "Profili ad L ali disuguali non unificati");
        ASSERT_NE(non, nullptr);
        QMenu* qn = qt_menu(*non);
        ASSERT_NE(qn, nullptr);
        ql->setActiveAction(qn->menuAction());
        qn->popup(ql->mapToGlobal(ql->actionGeometry(qn->menuAction()).topRight()));
        ASSERT_TRUE(wait_until([&] { return qn->isVisible(); }));
        testing::pump(300);
        std::vector<std::string> shown, model;
        for (QAction* a : ql->actions()) shown.push_back(a->text().toStdString());
        for (Menu* m : angolari.items()) model.push_back(m->Caption());
        EXPECT_EQ(shown, model);
        ASSERT_EQ(shown.size(), 34u);  // 33 sizes and the submenu
        EXPECT_EQ(shown.front(), "L 20 x 30 x 4");
        EXPECT_EQ(qn->actions().size(), 18);
        // The window and the two open menus, which reach below it.
        const QRect r = win->frameGeometry().united(ql->geometry()).united(qn->geometry());
        const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
        EXPECT_TRUE(pm.save(QString::fromStdString((shots_dir() / "catalogo-menu-l-disuguali.png").string()), "PNG"));

        QAction* scelta = action_of(qn, "L 90 x 200 x 10");
        ASSERT_NE(scelta, nullptr);
        testing::click(qn, qn->actionGeometry(scelta).center());
        ASSERT_TRUE(wait_until([&] {
            auto* w = dynamic_cast<dunor::Sezioni*>(dunor::Modulo.FormModulo);
            return w && w->dati().TipoSezione == "Angolare a lati disuguali L 90 x 200 x 10 - Non Unificato";
        })) << "the handler did not run";
        EXPECT_EQ(dunor::SezioneVerifica.TipoSezione, "Angolare a lati disuguali L 90 x 200 x 10 - Non Unificato");
        EXPECT_EQ(dunor::SezioneVerifica.ChiaveProfilo, "12-MNU_Profili_L_disuguali_non");
        EXPECT_FLOAT_EQ(dunor::SezioneVerifica.Profilato.Altezza, 20.f);
    }, 60000);
    EXPECT_TRUE(ended) << "the program did not finish in time";
}

}  // namespace
}  // namespace platform
