// The floor-slab window on the desktop, through the real widgets: opened from "&Struttura", its
// four tabs shown one by one (each pictured with the main window's preview, the pictures of
// docs/floor_slab/), a span length and a support width typed into the grids with a decimal
// comma, a letter refused in a number cell, and every caption of the window fitting its control.
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

QPoint centro_cella(const Grid& g, int r, int c) {
    double x = g.ColWidth(c) / 2, y = g.RowHeight(r) / 2;
    for (int i = 0; i < c; ++i) x += g.ColWidth(i);
    for (int i = 0; i < r; ++i) y += g.RowHeight(i);
    return {qt_detail::px(x), qt_detail::px(y)};
}

void digita_cella(Grid& g, int r, int c, const QString& testo) {
    testing::click(qt_widget(g), centro_cella(g, r, c));
    pump(50);
    testing::type_text(qt_widget(g), testo);
    testing::key(qt_widget(g), Qt::Key_Return, {}, "\r");
    pump(80);
}

TEST(DesktopSolaio, TheFourTabsTheGridsAndThePreview) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        Menu* voce = testing::menu_item(main, "&Struttura", "&Solaio");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Solaio") != nullptr; }));
        pump(300);
        auto& solaio = dynamic_cast<dunor::Solaio&>(*testing::shown_form("Solaio"));
        QWidget* finestra = qt_window(main);

        const char* nomi[4] = {"solaio-dati-elastici.png", "solaio-dati-geometrici.png", "solaio-luci-carichi.png",
                               "solaio-appoggi.png"};
        for (int t = 0; t < 4; ++t) {
            testing::click_tab(solaio.SSTab1, t);
            pump(150);
            EXPECT_EQ(solaio.SSTab1.Tab(), t);
            if (t == 2) {
                digita_cella(solaio.GridSolaio, 1, 1, "520,5");
                EXPECT_EQ(solaio.GridSolaio.TextMatrix(1, 1), "520,5");
                EXPECT_DOUBLE_EQ(solaio.dati().LuceCampata[1], 520.5);
                // The current cell shown with its editor and its note, the preview marking it.
                testing::click(qt_widget(solaio.GridSolaio), centro_cella(solaio.GridSolaio, 1, 1));
                pump(100);
                EXPECT_EQ(solaio.TxtNote.Text(), "Luce della campata 1.");
            }
            if (t == 3) {
                digita_cella(solaio.GridSolaioAp, 1, 2, "3a2,5");
                EXPECT_EQ(solaio.GridSolaioAp.TextMatrix(1, 2), "32,5");
                EXPECT_DOUBLE_EQ(solaio.dati().BaseAppoggio[1], 32.5);
                testing::click(qt_widget(solaio.GridSolaioAp), centro_cella(solaio.GridSolaioAp, 1, 3));
                pump(100);
            }
            EXPECT_TRUE(testing::save_screenshot(finestra, nomi[t])) << nomi[t];
        }
        const auto tagliate = testing::captions_that_do_not_fit(solaio);
        EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        // The limit-state boxes, as the other method lays them out.
        dunor::Metodo.MetodoCalcolo = 0;
        solaio.OpzioneMetodo();
        pump(100);
        EXPECT_TRUE(testing::captions_that_do_not_fit(solaio).empty());
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        // The session ends without the question on the typed project.
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
