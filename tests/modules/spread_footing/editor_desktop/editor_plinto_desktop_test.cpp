// The footing's bar editor on the desktop, through the real widgets: a run from toolbar button
// 27, a straight X bar dragged with the mouse on its view, and a "Diritto inferiore" taken from
// the palette and dropped on the X view, its dialog closed as the user closes it.
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/text.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopEditorPlinto, DragABarAndDropOneFromThePalette) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        Menu* voce = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloPlinto).voce_menu);
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("PlintoDir") != nullptr; }));
        pump(300);
        auto* p = dynamic_cast<dunor::Plinto*>(testing::shown_form("PlintoDir"));
        ASSERT_NE(p, nullptr);
        testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 27));
        ASSERT_TRUE(wait_until([&] { return p->risultati().Riuscito; }, 10000)) << p->risultati().Messaggio;
        pump(300);
        auto& pg = p->Pagina;
        QWidget* pic5 = qt_widget(pg.PicArm5);
        ASSERT_TRUE(pic5->isVisible());
        // Both bar views open at their origin, every bar below the title band, and run up to their
        // scroll bars.
        for (const bool x : {true, false}) {
            PictureBox& pic = x ? pg.PicArm5 : pg.PicArm6;
            QWidget* vista = qt_widget(pic);
            QWidget* barra = qt_widget(x ? static_cast<Control&>(pg.VScroll5) : static_cast<Control&>(pg.VScroll6));
            SCOPED_TRACE(pic.Name());
            EXPECT_DOUBLE_EQ(pic.scale_top(), 0);
            EXPECT_LE(barra->geometry().left() - vista->geometry().right(), 6)
                << "gutter of " << barra->geometry().left() - vista->geometry().right() << " px";
            const double banda = 19 * pic.scale_height() / pic.height_pixels();
            const int nx = pg.Ferri().NumFerriDirX;
            for (int i = x ? 1 : nx + 1; i <= (x ? nx : dunor::Armature.NumFerri); ++i)
                for (int k = 1; k <= dunor::Armature.Ferri.NumVertici(i); ++k)
                    EXPECT_LT(dunor::Armature.Ferri.YVertice(i, k), -banda) << "bar " << i << " under the title band";
        }
        // Snap off through its box on the toolbar strip, so that the drag follows the pixels.
        QWidget* snap = qt_widget(p->chkSnap);
        ASSERT_TRUE(snap->isVisible());
        testing::click(snap);
        pump(100);
        ASSERT_EQ(p->chkSnap.Value(), vbUnchecked);

        // The first straight X bar, grabbed a third along its run and dragged 40 pixels down.
        auto& f = dunor::Armature.Ferri;
        int i = 0;
        for (int k = 1; k <= pg.Ferri().NumFerriDirX && i == 0; ++k)
            if (dunor::rt::trim(f.TipoFerro(k).str()) == "dir_inf") i = k;
        ASSERT_GT(i, 0);
        const double x = f.XVertice(i, 1) + (f.XVertice(i, 2) - f.XVertice(i, 1)) / 3, y = f.YVertice(i, 1);
        const double y0 = y;
        const PointD a = pg.PicArm5.to_pixels(x, -y);
        const QPoint da(static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)));
        testing::move(pic5, da, Qt::NoButton);
        pump(50);
        testing::press(pic5, da);
        pump(50);
        ASSERT_EQ(dunor::Armature.FerroSel, i);
        for (int d = 10; d <= 40; d += 10) {
            testing::move(pic5, da + QPoint(0, d), Qt::LeftButton);
            pump(30);
        }
        testing::release(pic5, da + QPoint(0, 40));
        pump(200);
        // 40 pixels in the view's units, the whole bar and its labels with it.
        const double passo = pg.Ferri().Viste.UnitaPixelArmX;
        EXPECT_NEAR(f.YVertice(i, 1), y0 - 40 * passo, 1.5 * passo);
        EXPECT_DOUBLE_EQ(f.YVertice(i, 2), f.YVertice(i, 1));
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "plinto-editor-trascinamento.png"));

        // "Diritto inferiore" from the palette onto the X view: a new X bar after the others.
        const int n = dunor::Armature.NumFerri, nx = pg.Ferri().NumFerriDirX;
        QWidget* palette = qt_toolbar_button(pg.Toolbar1, 3);
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(palette->isVisible());
        testing::press(palette, palette->rect().center());
        pump(50);
        testing::release(palette, palette->mapFromGlobal(pic5->mapToGlobal(pic5->rect().center())));
        pump(50);
        ASSERT_EQ(p->Comandi.TipoTrascinato, "dir_inf");
        const PointD b = pg.PicArm5.to_pixels(pg.Ferri().XPlintoArmX + pg.Ferri().LarghezzaPlinto / 2, -y0 + 60);
        testing::move(pic5, QPoint(static_cast<int>(b.x), static_cast<int>(b.y)), Qt::NoButton);
        ASSERT_TRUE(wait_until([&] { return dunor::Armature.NumFerri == n + 1; }, 5000));
        pump(300);
        EXPECT_EQ(pg.Ferri().NumFerriDirX, nx + 1);
        EXPECT_EQ(dunor::rt::trim(f.TipoFerro(nx + 1).str()), "dir_inf");
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "plinto-editor-palette.png"));
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        p->ImprontaFileArmatura.clear();
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
