// The floor-slab window on the desktop, through the real widgets: opened from "&Struttura", its
// four tabs shown one by one (each pictured with the main window's preview, the pictures of
// docs/floor_slab/), a span length and a support width typed into the grids with a decimal
// comma, a letter refused in a number cell, and every caption of the window fitting its control;
// then a run with automatic bars and its reinforcement face.
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/stato_metodo.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "runtime/text.h"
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

// The slab window opened from "&Struttura", as the user opens it; null when it does not show.
dunor::Solaio* apri_solaio(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "&Solaio");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("Solaio") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::Solaio*>(testing::shown_form("Solaio"));
}

TEST(DesktopSolaio, TheFourTabsTheGridsAndThePreview) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Solaio* aperta = apri_solaio(main);
        ASSERT_NE(aperta, nullptr);
        auto& solaio = *aperta;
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

// The three-span slab with both cantilevers typed into the open window and run with automatic
// bars from the main toolbar; true when the run ends on the reinforcement face.
bool esegui_tre_campate(Form& main, dunor::Solaio& solaio) {
    main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
    dunor::Metodo.InsArmatureAuto = true;
    main.control<OptionButton>("Op_Carichi1").SetValue(true);  // loads typed by hand
    testing::click_tab(solaio.SSTab1, 1);
    pump(100);
    solaio.TXT_Dati[dunor::kCampoNumCampate].SetText("3");
    for (auto [b, t] : std::vector<std::pair<int, std::string>>{
             {7, "120"}, {8, "20"}, {9, "350"}, {10, "400"}, {27, "100"},
             {11, "100"}, {12, "20"}, {13, "350"}, {14, "400"}, {28, "100"}, {21, "15"}})
        solaio.TXT_Dati[b].SetText(t);
    testing::click_tab(solaio.SSTab1, 2);
    pump(100);
    const char* luci[] = {"450", "520", "380"};
    for (int r = 1; r <= 3; ++r) {
        digita_cella(solaio.GridSolaio, r, 1, luci[r - 1]);
        digita_cella(solaio.GridSolaio, r, 2, "296");
        digita_cella(solaio.GridSolaio, r, 3, "150");
        digita_cella(solaio.GridSolaio, r, 4, "200");
    }
    testing::click_tab(solaio.SSTab1, 3);
    pump(100);
    for (int r = 1; r <= 4; ++r) digita_cella(solaio.GridSolaioAp, r, 2, "30");
    testing::click_tab(solaio.SSTab1, 0);
    pump(100);
    auto& barra = main.control<Toolbar>("BarraStrum");
    testing::click(qt_toolbar_button(barra, 27));
    return wait_until([&] { return solaio.armatura().Pronta() && solaio.PicArm6.Visible(); }, 20000);
}

// A three-span slab with both cantilevers run with automatic bars from the main toolbar: the run
// ends on the reinforcement face (the bar editor with its labelled bars, the section of span 1,
// the palette with its title), pictured as docs/floor_slab/solaio-faccia-armatura.png, every
// caption fitting; the face's button released brings the input back.
TEST(DesktopSolaio, TheReinforcementFaceAfterARun) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Solaio* aperta = apri_solaio(main);
        ASSERT_NE(aperta, nullptr);
        auto& solaio = *aperta;
        QWidget* finestra = qt_window(main);
        auto& barra = main.control<Toolbar>("BarraStrum");
        ASSERT_TRUE(esegui_tre_campate(main, solaio)) << (messaggi.empty() ? "" : messaggi.back());
        pump(300);
        for (Control* c : std::initializer_list<Control*>{&solaio.PicArm1, &solaio.PicArm2, &solaio.PicArm6, &solaio.VScroll6}) {
            QWidget* q = qt_widget(*c);
            ASSERT_NE(q, nullptr);
            EXPECT_TRUE(q->isVisible()) << c->Name();
        }
        EXPECT_FALSE(qt_widget(solaio.SSTab1)->isVisible());
        EXPECT_GT(dunor::Armature.NumFerri, 6);
        // The palette's buttons under its title band, inside the palette.
        QWidget* paletta = qt_widget(solaio.Toolbar1);
        ASSERT_NE(paletta, nullptr);
        EXPECT_TRUE(paletta->isVisible());
        EXPECT_GE(paletta->y(), 18);
        EXPECT_LE(paletta->x() + paletta->width(), qt_widget(solaio.PicArm2)->width() + 1);
        EXPECT_TRUE(testing::save_screenshot(finestra, "solaio-faccia-armatura.png"));
        const auto tagliate = testing::captions_that_do_not_fit(solaio);
        EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        // The face's button released: the input again.
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(solaio.SSTab1)->isVisible(); }, 5000));
        EXPECT_FALSE(qt_widget(solaio.PicArm6)->isVisible());
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// A bent bar dragged from the palette onto the bar editor with the real mouse: the press on its
// button carries the drag picture, the release over the editor gives it back, and the first move
// over the editor drops the bar under the pointer, selected; pictured as
// docs/floor_slab/solaio-editor-rilascio.png.
TEST(DesktopSolaio, ABarDraggedFromThePaletteOntoTheEditor) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Solaio* aperta = apri_solaio(main);
        ASSERT_NE(aperta, nullptr);
        auto& solaio = *aperta;
        ASSERT_TRUE(esegui_tre_campate(main, solaio)) << (messaggi.empty() ? "" : messaggi.back());
        pump(300);
        QWidget* editor = qt_widget(solaio.PicArm6);
        ASSERT_NE(editor, nullptr);
        const int prima = dunor::Armature.NumFerri;
        QWidget* piegato = qt_toolbar_button(solaio.Toolbar1, 3);
        ASSERT_NE(piegato, nullptr);
        testing::press(piegato, piegato->rect().center());
        pump(50);
        EXPECT_EQ(Screen::DragPicture(), "TraveCon_Trascina");
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(solaio.Tag(), "pie_inf");
        const auto& s = solaio.armatura().solaio_armatura();
        const double x = s.XA[2] + s.L[2] / 2, y = 300;
        const PointD p = solaio.PicArm6.to_pixels(x, y);
        const QPoint punto(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        testing::release(piegato, piegato->mapFromGlobal(editor->mapToGlobal(punto)));
        pump(50);
        EXPECT_EQ(Screen::DragPicture(), "");
        EXPECT_EQ(dunor::Armature.NumFerri, prima);  // not before the pointer moves over the editor
        testing::move(editor, punto, Qt::NoButton);
        ASSERT_TRUE(wait_until([&] { return dunor::Armature.NumFerri == prima + 1; }, 5000));
        const int nuovo = prima + 1;
        EXPECT_EQ(dunor::rt::trim(dunor::Armature.Ferri.TipoFerro(nuovo).str()), "pie_inf");
        EXPECT_EQ(dunor::Armature.FerroSel, nuovo);
        EXPECT_DOUBLE_EQ(dunor::Armature.Ferri.XVertice(nuovo, 1), s.XA[2]);
        EXPECT_EQ(solaio.Tag(), "");
        EXPECT_EQ(solaio.Toolbar1.Buttons(3).Value(), tbrUnpressed);
        solaio.armatura().RidisegnaFerri();
        pump(100);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "solaio-editor-rilascio.png"));
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
