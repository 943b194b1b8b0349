// The plane-frame window on the desktop, through the real widgets: opened from "&Struttura", tab
// 0 in both methods, the six pages with the preview marking the current item, every caption
// fitting its control. The pictures are those of docs/plane_frame/.
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "modules/plane_frame/window/telaio.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

dunor::TelPia* apri_telaio(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "T&elaio Piano");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("TelPia") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::TelPia*>(testing::shown_form("TelPia"));
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

TEST(DesktopTelaio, OgniPaginaConLAnteprimaEDidascalieCheEntrano) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::TelPia* aperta = apri_telaio(main);
        ASSERT_NE(aperta, nullptr);
        auto& t = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        auto* strip = qt_widget(t.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 7);
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 7; ++i)
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << strip->tabText(i).toStdString();
        testing::click_tab(t.SSTab1, 0);
        fotografa(finestra, "telaio-geometria-materiali-sl.png");
        EXPECT_TRUE(qt_widget(t.TXT_Dati[dunor::kTpFcd])->isVisible());
        for (const std::string& r : testing::captions_that_do_not_fit(t)) ADD_FAILURE() << r;
        // Loads on every kind so that each page's mark shows.
        t.Check_CarNod.SetValue(vbChecked);
        t.Check_CarOriz.SetValue(vbChecked);
        const char* nomi[6] = {"numerazione", "traversi", "ritti", "carichi-verticali", "carichi-nodali",
                               "carichi-orizzontali"};
        const int righe[6] = {2, 3, 5, 3, 5, 2};
        for (int p = 0; p < 6; ++p) {
            testing::click_tab(t.SSTab1, p + 1);
            pump(100);
            auto& g = t.GridTelaio[p];
            if (p == 4) g.SetTextMatrix(5, 1, "1500");
            if (p == 5) g.SetTextMatrix(2, 1, "3000");
            if (p >= 4) t.Tasto_Griglia_OK_Click(p);
            g.SetRow(righe[p]);
            g.SetCol(1);
            pump(100);
            bool rosso = false;
            for (const auto& s : t.UltimaAnteprima().tratti) rosso |= s.colore == 12;
            EXPECT_TRUE(rosso || !t.UltimaAnteprima().archi.empty()) << nomi[p];
            fotografa(finestra, std::string("telaio-") + nomi[p] + ".png");
            for (const std::string& r : testing::captions_that_do_not_fit(t)) ADD_FAILURE() << nomi[p] << ": " << r;
        }
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        testing::click_tab(t.SSTab1, 0);
        pump(100);
        EXPECT_TRUE(qt_widget(t.TXT_Dati[dunor::kTpSigmaCAmm])->isVisible());
        EXPECT_FALSE(qt_widget(t.TXT_Dati[dunor::kTpFcd])->isVisible());
        fotografa(finestra, "telaio-geometria-materiali-ta.png");
        for (const std::string& r : testing::captions_that_do_not_fit(t)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
