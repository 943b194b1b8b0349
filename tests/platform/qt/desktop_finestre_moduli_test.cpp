// The module windows in the main window's area on the desktop back end: every module window
// opens maximised exactly over the area, so that the scroll bars its controls lay out reach their
// ends where the user can click them (pictured as desktop-sezioni-massimizzata.png), and restored
// it is a window in the area that holds the controls it shows; the section
// window restored by its restore button is a window of its own size, which holds its view with the
// results' frames beside the panel and its tabs (pictured as desktop-sezioni-ripristinata.png), and
// maximised again from its title bar fits the area again.
#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::wait_until;

std::string testo(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

QRect sullo_schermo(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The area's viewport on the screen, where the children show.
QRect area_di(QMdiSubWindow* sub) { return sullo_schermo(sub->mdiArea()->viewport()); }

// The scroll bar brought to its end as the user does it: clicks on the screen just before its
// last arrow (a page at a time), then on the arrow, each sent to what the screen shows there.
// False when what lies there is not the bar.
bool scorri_alla_fine(QScrollBar* s, std::string& dove) {
    const bool verticale = s->orientation() == Qt::Vertical;
    const int freccia = verticale ? s->width() : s->height();
    const QPoint pagina = verticale ? QPoint(s->width() / 2, s->height() - freccia - 4)
                                    : QPoint(s->width() - freccia - 4, s->height() / 2);
    const QPoint fine = verticale ? QPoint(s->width() / 2, s->height() - freccia / 2)
                                  : QPoint(s->width() - freccia / 2, s->height() / 2);
    for (const QPoint& p : {pagina, fine}) {
        const QPoint g = s->mapToGlobal(p);
        QWidget* li = QApplication::widgetAt(g);
        if (li != s) {
            dove = "at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " the screen shows " +
                   (li ? li->metaObject()->className() + std::string(" ") + li->objectName().toStdString() : "nothing");
            return false;
        }
    }
    for (int i = 0; i < 400 && s->value() < s->maximum(); ++i) {
        testing::click(s, i < 398 ? pagina : fine);
        testing::pump(5);
    }
    return true;
}

// Pins: a module window opened maximised lay 16 × 52 px past the area, its vertical scroll bar
// under the status bar with no down arrow: the child took its first, normal size for the user's
// resizing it and was then made larger by what the area gave it; restored, most windows were
// 320 × 240 px, their tabs cut. Every module window: its frame is the area's viewport, each shown
// scroll bar lies within it and goes to its end by the clicks; restored by its restore button it
// lies in the area and holds what it shows; maximised again it fits the area again.
TEST(DesktopFinestreModuli, AMaximisedModuleWindowFitsTheAreaAndItsScrollBarsReachTheirEnds) {
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            testing::ModalCloser closer;
            auto& d = dynamic_cast<dunor::Dunor&>(main);
            int barre = 0;
            for (int m = 1; m <= 20; ++m) {
                const dunor::RigaModulo& r = dunor::RigaTabellaModuli(m);
                if (!r.mostrato || !*r.finestra) continue;
                SCOPED_TRACE(r.finestra);
                dunor::Modulo.DatiModificati = false;
                Form* f = testing::open_module(main, m);
                ASSERT_NE(f, nullptr);
                auto* sub = qobject_cast<QMdiSubWindow*>(qt_window(*f));
                ASSERT_NE(sub, nullptr);
                ASSERT_TRUE(sub->isMaximized());
                const QRect area = area_di(sub);
                EXPECT_EQ(testo(sullo_schermo(sub)), testo(area)) << "the window past the area";
                EXPECT_EQ(testo(sullo_schermo(sub->widget())), testo(area));
                if (m == dunor::kModuloSezioni) {
                    EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-massimizzata.png"));
                }
                for (QScrollBar* s : sub->widget()->findChildren<QScrollBar*>()) {
                    if (!s->isVisible() || s->maximum() <= s->minimum()) continue;
                    SCOPED_TRACE(s->objectName().toStdString());
                    ++barre;
                    EXPECT_TRUE(area.contains(sullo_schermo(s))) << testo(sullo_schermo(s)) << " out of " << testo(area);
                    std::string dove;
                    EXPECT_TRUE(scorri_alla_fine(s, dove)) << dove;
                    EXPECT_EQ(s->value(), s->maximum());
                }
                // Restored by its restore button: a window in the area that holds what it shows (as
                // high as the report page where the window takes its size from it).
                sub->showNormal();
                testing::pump(200);
                EXPECT_FALSE(sub->isMaximized());
                const QRect normale = sullo_schermo(sub);
                EXPECT_TRUE(area.contains(normale.topLeft()) && normale.right() <= area.right())
                    << testo(normale) << " out of " << testo(area);
                const QRect dentro = sullo_schermo(sub->widget());
                for (QWidget* c : sub->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (c->isVisible()) {
                        EXPECT_TRUE(dentro.contains(sullo_schermo(c)))
                            << c->objectName().toStdString() << " " << testo(sullo_schermo(c)) << " cut by " << testo(dentro);
                    }
                }
                sub->showMaximized();
                testing::pump(200);
                EXPECT_EQ(testo(sullo_schermo(sub)), testo(area)) << "maximised again";
                dunor::Modulo.DatiModificati = false;
                qt_action(d.MNU_File_ChiudiMod)->trigger();
                testing::pump(100);
            }
            EXPECT_GE(barre, 2) << "no scroll bar tried";
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        },
        300000, {}, false);
    EXPECT_TRUE(finito);
}

// Pins: the section window's restore button gave a 320 × 236 px window, its results panel over its
// tabs. Restored, it holds its panel and tabs whole, and a check's results frame over its view,
// clear of the tabs; maximised again from its title bar it fits the area.
TEST(DesktopFinestreModuli, TheRestoredSectionWindowHoldsItsTabsAndResults) {
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        auto* sezioni = dynamic_cast<dunor::Sezioni*>(testing::open_module(main, dunor::kModuloSezioni));
        ASSERT_NE(sezioni, nullptr);
        auto& w = *sezioni;
        auto* sub = qobject_cast<QMdiSubWindow*>(qt_window(w));
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(sub->isMaximized());

        // Restored as its restore button restores it.
        sub->showNormal();
        testing::pump(300);
        ASSERT_FALSE(sub->isMaximized());
        const QRect normale = sullo_schermo(sub);
        EXPECT_TRUE(area_di(sub).contains(normale)) << testo(normale) << " out of " << testo(area_di(sub));
        const QRect dentro = sullo_schermo(sub->widget());
        const QRect pannello = sullo_schermo(qt_widget(w.Picture3));
        const QRect schede = sullo_schermo(qt_widget(w.SSTab2));
        EXPECT_TRUE(dentro.contains(schede)) << "the tabs " << testo(schede) << " cut by " << testo(dentro);
        // The panel's controls, whatever the panel's own strip reaches below them.
        for (QWidget* c : qt_widget(w.Picture3)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isVisible()) continue;
            EXPECT_TRUE(dentro.contains(sullo_schermo(c)))
                << c->objectName().toStdString() << " " << testo(sullo_schermo(c)) << " cut by " << testo(dentro);
        }

        // A check with its results frame over the view.
        qt_action(d.MNU_Verif_TA_PressoFlessione)->trigger();
        w.SSTab2.SetTab(0);
        testing::pump(50);
        QWidget* momento = qt_widget(w.TXT_Dati[10]);
        testing::click(momento);
        testing::select_text(momento);
        testing::type_text(momento, "5000");
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        testing::pump(300);
        QWidget* quadro = qt_widget(w.Risultati().quadro(dunor::sez::QuadroRis::TA_PresFles));
        ASSERT_TRUE(quadro->isVisible());
        const QRect risultati = sullo_schermo(quadro);
        EXPECT_FALSE(risultati.intersects(schede)) << "the results " << testo(risultati) << " over the tabs";
        EXPECT_FALSE(risultati.intersects(pannello)) << "the results " << testo(risultati) << " over the panel";
        EXPECT_TRUE(sullo_schermo(qt_widget(w.Picture1)).contains(risultati)) << testo(risultati);
        EXPECT_EQ(testo(sullo_schermo(sub)), testo(normale)) << "the check moved or sized the window";
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-ripristinata.png"));

        // Maximised again from its title bar, the pointer over the button first as the user's is.
        const QPoint b = testing::maximise_button(sub);
        testing::move(sub, b, Qt::NoButton);
        testing::pump(50);
        testing::click(sub, b);
        ASSERT_TRUE(wait_until([&] { return sub->isMaximized(); }));
        testing::pump(300);
        EXPECT_EQ(testo(sullo_schermo(sub)), testo(area_di(sub)));
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
}

}  // namespace
}  // namespace platform
