// The inverted beam after a run on the desktop back end, through the real widgets: the shipped
// beam run under allowable stresses, the reinforcement page with the resisting shear on PicArm5,
// the pointer moved over the bar editor (cursor line, the two shear limits with their labels, the
// section at the cursor on PicArm1), then "Aggiorna Calcoli" and the construction sheet on
// Picture1 with the pointer's read-out. Pictures: desktop-rovescia-resistenti.png and
// desktop-rovescia-tavola.png.
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "app/dunor.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// A point of the picture's scale in the widget's pixels.
QPoint in_pixel(const PictureBox& p, double x, double y) {
    return {static_cast<int>((x - p.scale_left()) / p.scale_width() * p.width_pixels()),
            static_cast<int>((y - p.scale_top()) / p.scale_height() * p.height_pixels())};
}

int testi(PictureBox& p, const std::string& testo) {
    int n = 0;
    for (const auto& o : p.ops())
        if (const auto* t = std::get_if<TextOp>(&o); t && t->text == testo) ++n;
    return n;
}

TEST(DesktopRovescia, ReadOutsOverTheEditorAndTheSheet) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messaggi.push_back(box->text().toStdString());
                std::cerr << "message: " << messaggi.back() << std::endl;
            }
        });
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Menu* voce = testing::menu_item(main, "&Struttura", "Trave &Rovescia");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("TraveRov") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::TraveRov&>(*testing::shown_form("TraveRov"));
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        ASSERT_EQ(dunor::Metodo.MetodoCalcolo, 0);
        testing::click(qt_widget(d.cmdElabora));
        ASSERT_TRUE(wait_until([&] { return w.risultati().Riuscito; }, 10000)) << w.risultati().Messaggio;
        pump(200);
        if (!w.PicArm6.Visible()) d.BarraStrum.click_button(29);
        ASSERT_TRUE(wait_until([&] { return w.PicArm6.Visible(); }));
        w.BarraArmature.click_button_menu(5, 2);  // "Taglio Resistente"
        pump(200);

        // The pointer over the middle of span 1.
        const dunor::TraveRovArmature& t = w.TraveArmatura;
        const double x = t.XA[1] + t.L[1] / 2;
        const double y = w.PicArm6.scale_top() + w.PicArm6.scale_height() / 2;
        testing::move(qt_widget(w.PicArm6), in_pixel(w.PicArm6, x - 10, y), Qt::NoButton);
        pump(50);
        testing::move(qt_widget(w.PicArm6), in_pixel(w.PicArm6, x, y), Qt::NoButton);
        pump(200);
        const dunor::SezioneFerriRov& s = w.Comandi.Sezione;
        EXPECT_GT(s.NumFerriInfSez, 0);
        EXPECT_GT(s.NumFerriSupSez, 0);
        EXPECT_EQ(testi(w.PicArm5, "T("), 4) << "the two limits, each above and below the axis";
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-rovescia-resistenti.png"));

        w.BarraArmature.click_button(27);  // "Aggiorna Calcoli"
        ASSERT_TRUE(wait_until([&] { return w.TavolaPronta(); }, 20000));
        pump(200);
        d.BarraStrum.click_button(31);
        ASSERT_TRUE(wait_until([&] { return w.Picture1.Visible(); }));
        pump(200);
        auto& p1 = w.Picture1;
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(w.Picture1)), "");  // the sheet shows whole
        testing::move(qt_widget(p1), in_pixel(p1, p1.scale_left() + p1.scale_width() / 2,
                                              p1.scale_top() + p1.scale_height() / 2), Qt::NoButton);
        pump(100);
        const std::string pannello = main.control<StatusBar>("StatusBar1").Panels(7).Text();
        EXPECT_NE(pannello.find("; "), std::string::npos) << pannello;
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-rovescia-tavola.png"));
        // The session's close must not stop on the save questions (the page's first drawing
        // already rewrites the bar records).
        w.ImprontaFileArmatura = dunor::ImprontaArmature(dunor::Armature);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
