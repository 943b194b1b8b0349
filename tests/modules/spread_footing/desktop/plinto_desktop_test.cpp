// The footing window on the desktop, through the real widgets: opened from "&Struttura", its
// four tabs in both methods with the preview marking the box clicked, a decimal typed through
// the keys, every caption fitting its control. The pictures are those of docs/spread_footing/.
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/spread_footing/window/plinto.h"
#include "runtime/numbers.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

dunor::Plinto* apri_plinto(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "&Plinto Superficiale");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("PlintoDir") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::Plinto*>(testing::shown_form("PlintoDir"));
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

TEST(DesktopPlinto, OgniSchedaConLAnteprimaEDidascalieCheEntrano) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Plinto* aperta = apri_plinto(main);
        ASSERT_NE(aperta, nullptr);
        auto& p = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        // The tab strip: every tab there, uncovered, wide enough for its caption.
        auto* strip = qt_widget(p.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 4);
        const char* didascalie[4] = {"Dati Elastici", "Dati Geometrici", "Dati Terreno", "Carichi"};
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(strip->tabText(i).toStdString(), didascalie[i]);
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << didascalie[i];
            EXPECT_EQ(QApplication::widgetAt(strip->mapToGlobal(strip->tabRect(i).center())), strip) << didascalie[i];
        }
        testing::click_tab(p.SSTab1, 0);
        testing::click(qt_widget(p.TXT_Dati[dunor::kPlRck]));
        fotografa(finestra, "plinto-dati-elastici-sl.png");
        // Geometry with an offset column: the preview marks the offset.
        testing::click_tab(p.SSTab1, 1);
        pump(100);
        p.TXT_Dati[dunor::kPlEccentricitaX].SetText("50");
        p.TXT_Dati[dunor::kPlCordoloReggiCassero].SetText("10");
        testing::click(qt_widget(p.TXT_Dati[dunor::kPlEccentricitaX]));
        pump(100);
        EXPECT_FALSE(p.UltimaAnteprima().evidenziati.empty());
        fotografa(finestra, "plinto-dati-geometrici.png");
        // The soil tab: a decimal typed through the keys stays as typed.
        testing::click_tab(p.SSTab1, 2);
        pump(100);
        QWidget* fi = qt_widget(p.TXT_Dati[dunor::kPlFiTerreno]);
        testing::click(fi);
        testing::select_text(fi);
        testing::type_text(fi, "27,5");
        pump(100);
        // The comma key gives the user's separator.
        EXPECT_EQ(p.TXT_Dati[dunor::kPlFiTerreno].Text(), std::string("27") + dunor::rt::decimal_separator() + "5");
        EXPECT_DOUBLE_EQ(p.dati().FiTerreno, 27.5);
        fotografa(finestra, "plinto-dati-terreno.png");
        // The loads, the vertical force marked on the preview.
        testing::click_tab(p.SSTab1, 3);
        pump(100);
        p.TXT_Dati[dunor::kPlMomentoXG1].SetText("2000");
        testing::click(qt_widget(p.TXT_Dati[dunor::kPlForzaVertG1]));
        pump(100);
        EXPECT_EQ(p.UltimaAnteprima().carico_evidenziato, "Fv");
        fotografa(finestra, "plinto-carichi.png");
        const auto tagliate = testing::captions_that_do_not_fit(p);
        for (const std::string& r : tagliate) ADD_FAILURE() << r;
        // Allowable stresses: the other rows of the material frames.
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        testing::click_tab(p.SSTab1, 0);
        pump(100);
        EXPECT_TRUE(qt_widget(p.TXT_Dati[dunor::kPlSigmaCAmm])->isVisible());
        EXPECT_FALSE(qt_widget(p.TXT_Dati[dunor::kPlFcd])->isVisible());
        fotografa(finestra, "plinto-dati-elastici-ta.png");
        for (const std::string& r : testing::captions_that_do_not_fit(p)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
