// Where the windows go on the screen, through the real widgets: a dialog opens centred on the
// main window wherever the user left it, and held back wholly on the screen where centring
// would put part of it off the edge; Escape closes it (and it opens centred again); the main
// window dragged smaller stops where its menus and toolbars would be cut.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/dunor.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

struct Placement {
    QRect dialog;
    bool shown = false;
    bool closed_by_escape = false;
};

// "Sezioni Tipo" of the main window's menu with the main window at `frame`: where the dialog
// opened, and whether Escape closed it.
Placement open_shapes(dunor::Dunor& d, QMainWindow* win, const QRect& frame) {
    win->setGeometry(frame);
    pump(200);
    Placement p;
    testing::when_modal([&](QWidget* m) {
        pump(150);
        p.dialog = m->frameGeometry();
        p.shown = m->windowTitle() == "Sezione Tipo";
        QTest::keyClick(m, Qt::Key_Escape);
        pump(100);
        p.closed_by_escape = !m->isVisible();
        if (m->isVisible()) m->close();
    });
    qt_action(d.MNU_SezTipo)->trigger();
    return p;
}

TEST(DesktopDialogPlacement, DialogsCentreOnTheMainWindowStayOnScreenAndEscapeClosesThem) {
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        auto* win = qobject_cast<QMainWindow*>(qt_window(main));
        ASSERT_NE(win, nullptr);
        const QRect area = win->screen()->availableGeometry();
        EXPECT_EQ(win->frameGeometry(), area) << "the main window opens filling the screen";
        qt_action(d.MNU_Struttura[19])->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));
        win->showNormal();
        const QSize least = win->minimumSize();
        struct Case {
            const char* what;
            QRect frame;      // of the main window, from the screen's bottom-right corner inwards
            bool held_back;   // centring would put the dialog past the screen's edge
        };
        const Case cases[] = {
            {"in the bottom-right corner", QRect(area.right() + 1 - least.width(), area.bottom() + 1 - 650,
                                                 least.width(), 650), false},
            {"half past the bottom edge", QRect(area.right() + 1 - least.width(), area.bottom() + 1 - 200,
                                                least.width(), 600), true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const Placement p = open_shapes(d, win, c.frame);
            ASSERT_TRUE(p.shown) << "Sezione Tipo did not open";
            EXPECT_TRUE(p.closed_by_escape);
            EXPECT_TRUE(w.frmSezTipo().loaded());
            EXPECT_FALSE(w.frmSezTipo().shown());
            EXPECT_TRUE(area.contains(p.dialog)) << "the dialog is not wholly on the screen";
            const QPoint off = p.dialog.center() - win->frameGeometry().center();
            EXPECT_LE(std::abs(off.x()), 1);
            if (c.held_back) {
                EXPECT_EQ(p.dialog.bottom(), area.bottom());
            } else {
                EXPECT_LE(std::abs(off.y()), 1);
            }
            // The model knows where the dialog is.
            EXPECT_EQ(qt_detail::px(w.frmSezTipo().Left()), p.dialog.x());
            EXPECT_EQ(qt_detail::px(w.frmSezTipo().Top()), p.dialog.y());
        }

        // Dragged far smaller, the window keeps every menu and toolbar button whole.
        win->resize(300, 200);
        pump(200);
        EXPECT_GE(win->width(), win->menuBar()->sizeHint().width());
        for (QToolButton* b : win->findChildren<QToolButton*>()) {
            if (!b->isVisible() || !b->objectName().startsWith("Barra")) continue;
            const QRect g(b->mapTo(win, QPoint(0, 0)), b->size());
            EXPECT_TRUE(win->rect().contains(g)) << b->objectName().toStdString() << " is cut";
        }
        for (QAction* a : win->menuBar()->actions())
            if (a->isVisible()) {
                EXPECT_TRUE(win->menuBar()->rect().contains(win->menuBar()->actionGeometry(a)))
                << a->text().toStdString();
            }
    }));
}

}  // namespace
}  // namespace platform
