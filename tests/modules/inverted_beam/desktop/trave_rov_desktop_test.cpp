// The inverted-beam window on the desktop, through the real widgets: opened from "&Struttura",
// its three tabs in both methods, the table of suggested soil constants, both grids with 2 and
// with 9 spans, and the preview with the section of box 2, box 3 and a span cell marked; every
// caption fitting its control. The pictures are those of docs/inverted_beam/.
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/inverted_beam/window/trave_rov.h"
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
    for (int i = g.LeftCol(); i < c; ++i) x += g.ColWidth(i);
    for (int i = 0; i < g.FixedCols() && i < g.LeftCol(); ++i) x += g.ColWidth(i);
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

dunor::TraveRov* apri_trave(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "Trave &Rovescia");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("TraveRov") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::TraveRov*>(testing::shown_form("TraveRov"));
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

TEST(DesktopTraveRovescia, TabsGridsTheSuggestionTableAndThePreview) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::TraveRov* aperta = apri_trave(main);
        ASSERT_NE(aperta, nullptr);
        auto& t = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        // The first tab in limit states, with the section of box 2 on the preview.
        testing::click_tab(t.SSTab1, 0);
        testing::click(qt_widget(t.TXT_Dati[dunor::kRovSporgenzaSottofond]));
        fotografa(finestra, "trave-rovescia-dati-sl.png");
        // The soil constant's box shows its table of suggestions.
        testing::click(qt_widget(t.TXT_Dati[dunor::kRovCostanteElastica]));
        pump(100);
        EXPECT_TRUE(qt_widget(t.GridCostante)->isVisible());
        EXPECT_TRUE(qt_widget(t.lbCostante)->isVisible());
        fotografa(finestra, "trave-rovescia-costante.png");
        // Allowable stresses, the cover's box focused: its red cover line on the section.
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        EXPECT_EQ(dunor::Metodo.MetodoCalcolo, 0);
        testing::click(qt_widget(t.TXT_Dati[dunor::kRovCopriferro]));
        pump(100);
        EXPECT_TRUE(qt_widget(t.TXT_Dati[dunor::kRovSigmaCAmm])->isVisible());
        EXPECT_FALSE(qt_widget(t.TXT_Dati[dunor::kRovFcd])->isVisible());
        fotografa(finestra, "trave-rovescia-dati-ta.png");
        main.control<OptionButton>("OpzSL").SetValue(true);
        pump(100);
        // Both grids with two spans; a span cell typed with a decimal comma, then marked.
        testing::click_tab(t.SSTab1, 1);
        pump(100);
        EXPECT_EQ(t.SSTab1.Tab(), 1);
        main.control<OptionButton>("Op_Carichi1").SetValue(true);
        digita_cella(t.GridTraRov[0], 2, 1, "612,5");
        EXPECT_EQ(t.GridTraRov[0].TextMatrix(2, 1), "612,5");
        EXPECT_DOUBLE_EQ(t.dati().LuceCampata[1], 612.5);
        testing::click(qt_widget(t.GridTraRov[0]), centro_cella(t.GridTraRov[0], 3, 4));
        pump(100);
        EXPECT_EQ(t.txtNote[0].Text(), "Base maggiore campata 2");
        fotografa(finestra, "trave-rovescia-campate.png");
        testing::click_tab(t.SSTab1, 2);
        pump(100);
        digita_cella(t.GridTraRov[1], 2, 6, "-1250");
        EXPECT_DOUBLE_EQ(t.dati().MomentoPilastro[2], -1250);
        fotografa(finestra, "trave-rovescia-carichi.png");
        // Nine spans: both grids scroll, their columns narrower.
        testing::click_tab(t.SSTab1, 0);
        pump(100);
        t.TXT_Dati[dunor::kRovNumCampate].SetText("9");
        pump(100);
        EXPECT_EQ(t.GridTraRov[0].Rows(), 12);
        EXPECT_EQ(t.GridTraRov[1].Rows(), 11);
        testing::click_tab(t.SSTab1, 1);
        fotografa(finestra, "trave-rovescia-campate-9.png");
        testing::click_tab(t.SSTab1, 2);
        fotografa(finestra, "trave-rovescia-carichi-9.png");
        const auto tagliate = testing::captions_that_do_not_fit(t);
        EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        const auto tagliate_ta = testing::captions_that_do_not_fit(t);
        EXPECT_TRUE(tagliate_ta.empty()) << (tagliate_ta.empty() ? "" : tagliate_ta.front());
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}


// Right after the module opens from "&Struttura", nothing clicked: every tab of the strip is
// there, uncovered (the widget under its middle is the strip itself) and wide enough for its
// caption. Run also on a 1280 × 1024 screen (DUNOR_SCHERMO_ATTESO names the size it must be).
TEST(DesktopTraveRovescia, EveryTabCaptionShownOnOpening) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        if (const char* atteso = std::getenv("DUNOR_SCHERMO_ATTESO"); atteso && *atteso)
            ASSERT_EQ(std::to_string(schermo.width()) + "x" + std::to_string(schermo.height()), atteso);
        dunor::TraveRov* aperta = apri_trave(main);
        ASSERT_NE(aperta, nullptr);
        pump(200);
        auto* strip = qt_widget(aperta->SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 3);
        const char* didascalie[3] = {"Dati Elastici", "Campate", "Carichi concentrati"};
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 3; ++i) {
            QString testo = strip->tabText(i);
            testo.remove('&');
            EXPECT_EQ(testo.toStdString(), didascalie[i]);
            const QRect r = strip->tabRect(i);
            EXPECT_TRUE(strip->isTabVisible(i)) << i;
            EXPECT_LE(r.right(), strip->width()) << i;
            EXPECT_LT(fm.horizontalAdvance(testo), r.width()) << didascalie[i];
            QWidget* sopra = QApplication::widgetAt(strip->mapToGlobal(r.center()));
            EXPECT_EQ(sopra, strip) << didascalie[i] << " covered by "
                                    << (sopra ? sopra->objectName().toStdString() : std::string("nothing"));
        }
        fotografa(qt_window(main), "trave-rovescia-schede-" + std::to_string(schermo.width()) + ".png");
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
