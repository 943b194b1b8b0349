// The floor-slab window on the desktop, through the real widgets: opened from "&Struttura", its
// four tabs shown one by one (each pictured with the main window's preview, the pictures of
// docs/floor_slab/), a span length and a support width typed into the grids with a decimal
// comma, a letter refused in a number cell, and every caption of the window fitting its control;
// then a run with automatic bars, its reinforcement face with the resisting diagrams and the bar
// dialog over it, and its diagrams' face, every text drawn on their pictures inside them; a
// project opened, run and its saved bars loaded, closed without a question.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>
#include <utility>
#include <vector>

#include "app/dunor.h"
#include "common/stato_metodo.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/text.h"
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

// The texts drawn on a picture that leave it, or that stand in its 18-pixel header band and
// leave the band, each measured in the font it was drawn with.
std::vector<std::string> testi_fuori(PictureBox& p) {
    std::vector<std::string> fuori;
    const Font prima = p.font();
    const double k = p.scale_width() / std::max(1, p.width_pixels());
    const double sx = p.scale_left(), sy = p.scale_top(), dx = sx + p.scale_width(), dy = sy + p.scale_height();
    for (const auto& op : p.ops()) {
        const auto* t = std::get_if<TextOp>(&op);
        if (!t || t->text.empty()) continue;
        p.set_font(t->state.font);
        const double w = p.text_width(t->text), h = p.text_height(t->text);
        const bool testata = t->y - sy < 18 * k;
        if (t->x < sx - k || t->x + w > dx + k || t->y < sy - k || t->y + h > dy + k ||
            (testata && t->y + h > sy + 19 * k))
            fuori.push_back(p.Name() + ": \"" + t->text + "\"");
    }
    p.set_font(prima);
    return fuori;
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

// A three-span slab with both cantilevers typed as the user types it, run from the main
// toolbar with automatic bars; true once its reinforcement face shows.
bool tre_campate_eseguite(Form& main, dunor::Solaio& solaio) {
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

// Pins the stale G2 cell editor on the desktop: automatic loads, the G2 cell of span 1 current on
// the spans' tab, the "..." there opens the options on their self-weight page, a screed ticked and
// OK: the line edit over the cell shows the 80 the grid and the record now hold (it once kept
// its "0,0"), and a double click opens it with that text.
TEST(DesktopSolaio, TheCellEditorShowsTheLoadsComputedAgain) {
    bool fatto = false, visto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        dunor::Solaio* aperta = apri_solaio(main);
        ASSERT_NE(aperta, nullptr);
        auto& solaio = *aperta;
        testing::click(qt_widget(main.control<OptionButton>("Op_Carichi2")));
        pump(100);
        ASSERT_EQ(dunor::Metodo.ModoCarichi, 1);
        testing::click_tab(solaio.SSTab1, 2);
        pump(100);
        testing::click(qt_widget(solaio.GridSolaio), centro_cella(solaio.GridSolaio, 1, 3));
        pump(100);
        auto* editor = qobject_cast<QLineEdit*>(qt_widget(solaio.TxtCella));
        ASSERT_NE(editor, nullptr);
        const double g2 = solaio.dati().CaricoG2[1];
        ASSERT_EQ(editor->text().toStdString(), solaio.GridSolaio.TextMatrix(1, 3));
        closer.set_answer([&](QWidget* m) -> QAbstractButton* {
            Form* f = testing::shown_form("Opzioni");
            if (!f) return nullptr;
            pump(100);
            testing::click(qt_widget(f->control<CheckBox>("chkMasset", 1)));
            pump(50);
            visto = true;
            return testing::modal_button(m, "OK");
        });
        testing::click(qt_widget(solaio.cmdCaricoPerm[2]));
        ASSERT_TRUE(wait_until([&] { return visto && !testing::shown_form("Opzioni"); }, 5000));
        closer.set_answer({});
        pump(100);
        ASSERT_DOUBLE_EQ(solaio.dati().CaricoG2[1], g2 + 80);
        const std::string atteso = dunor::rt::format_number(g2 + 80, "0.0");
        EXPECT_EQ(solaio.GridSolaio.TextMatrix(1, 3), atteso);
        EXPECT_EQ(editor->text().toStdString(), atteso);
        testing::double_click(qt_widget(solaio.GridSolaio), centro_cella(solaio.GridSolaio, 1, 3));
        pump(100);
        EXPECT_EQ(editor->text().toStdString(), atteso);
        EXPECT_DOUBLE_EQ(solaio.dati().CaricoG2[1], g2 + 80);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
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
        ASSERT_TRUE(tre_campate_eseguite(main, solaio)) << (messaggi.empty() ? "" : messaggi.back());
        auto& barra = main.control<Toolbar>("BarraStrum");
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
        // The resisting moment over the editor, its title band inside the picture.
        EXPECT_TRUE(qt_widget(solaio.PicArm5)->isVisible());
        EXPECT_FALSE(solaio.PicArm5.ops().empty());
        EXPECT_TRUE(testi_fuori(solaio.PicArm5).empty()) << testi_fuori(solaio.PicArm5).front();
        EXPECT_TRUE(testing::save_screenshot(finestra, "solaio-faccia-armatura.png"));
        const auto tagliate = testing::captions_that_do_not_fit(solaio);
        EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        // The shear of the concrete after a click on it.
        testing::click(qt_widget(solaio.PicArm5), QPoint(50, 50));
        ASSERT_TRUE(wait_until([&] { return solaio.armatura().stato_picarm5().SceltaDiagrammaPicArm5 % 2 == 1; }, 5000));
        pump(200);
        EXPECT_TRUE(testi_fuori(solaio.PicArm5).empty()) << testi_fuori(solaio.PicArm5).front();
        EXPECT_TRUE(testing::save_screenshot(finestra, "solaio-faccia-armatura-taglio.png"));

        // The diagrams' face from the main toolbar: load conditions, moment and shear.
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([&] { return qt_widget(solaio.Pic2)->isVisible(); }, 5000));
        pump(300);
        for (PictureBox* p : {&solaio.Pic1, &solaio.Pic2, &solaio.Pic3}) {
            EXPECT_TRUE(qt_widget(*p)->isVisible()) << p->Name();
            EXPECT_FALSE(p->ops().empty()) << p->Name();
            const auto fuori = testi_fuori(*p);
            EXPECT_TRUE(fuori.empty()) << fuori.front();
        }
        EXPECT_FALSE(qt_widget(solaio.PicArm6)->isVisible());
        // The separator under the moment diagram as long as the diagram.
        {
            const QWidget* sep = qt_widget(solaio.Separatore[1]);
            const QWidget* mom = qt_widget(solaio.Pic2);
            ASSERT_TRUE(sep && sep->isVisible());
            EXPECT_GE(sep->geometry().right(), mom->geometry().right());
        }
        EXPECT_TRUE(testing::save_screenshot(finestra, "solaio-faccia-diagrammi.png"));
        EXPECT_TRUE(testing::captions_that_do_not_fit(solaio).empty());
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([&] { return qt_widget(solaio.SSTab1)->isVisible(); }, 5000));
        EXPECT_FALSE(qt_widget(solaio.Pic2)->isVisible());
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(solaio.PicArm6)->isVisible(); }, 5000));
        // The face's button released: the input again.
        testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(solaio.SSTab1)->isVisible(); }, 5000));
        EXPECT_FALSE(qt_widget(solaio.PicArm6)->isVisible());
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The bar dialog over the reinforcement face: a bar of span 2 selected, "Proprietà" of its popup
// opens the dialog over the editor (pictured as docs/floor_slab/solaio-dialogo-ferro.png, every
// caption of the dialog fitting); 4 bars and "1/2 campata" "da destra" picked from its lists
// and OK come back into the bar.
TEST(DesktopSolaio, TheBarDialogOverTheEditor) {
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
        ASSERT_TRUE(tre_campate_eseguite(main, solaio)) << (messaggi.empty() ? "" : messaggi.back());
        pump(300);
        auto& a = dunor::Armature;
        const auto& s = solaio.armatura().solaio_armatura();
        int sel = 0;
        for (int i = 1; i <= a.NumFerri && !sel; ++i)
            if (dunor::rt::trim(a.Ferri.TipoFerro(i).str()) == "dir_inf" && a.Ferri.XVertice(i, 1) > s.X(2) - 50 &&
                a.Ferri.XVertice(i, 2) < s.X(3) + 50)
                sel = i;
        ASSERT_GT(sel, 0);
        a.FerroSel = sel;
        a.TipoSelezione = "Long";
        // Over the whole of span 2, as a user may have stretched it: the dialog offers
        // "intera campata".
        a.Ferri.XVertice(sel, 1) = s.X(2);
        a.Ferri.XVertice(sel, 2) = s.X(3);
        solaio.AggiornaValori("dir_inf", sel);
        solaio.armatura().RidisegnaFerri();
        // The pointer over span 2 of the editor: the part the dialog works over.
        QWidget* editor_w = qt_widget(solaio.PicArm6);
        const double sx = solaio.PicArm6.scale_width() / solaio.PicArm6.width_pixels();
        const QPoint punto(static_cast<int>((s.X(2) + 0.3 * s.Luce(2) - solaio.PicArm6.scale_left()) / sx),
                           editor_w->height() / 2);
        testing::move(editor_w, punto, Qt::NoButton);
        ASSERT_TRUE(wait_until([&] { return solaio.armatura().editor().CampataCorrente == 2; }, 3000));
        bool visto = false;
        int lprinc = -2;
        std::vector<std::string> tagliate;
        QRect dialogo, editor;
        closer.set_answer([&](QWidget* m) -> QAbstractButton* {
            auto* f = dynamic_cast<dunor::FrmFerriLong*>(testing::shown_form("frmFerriLong"));
            if (!f) return nullptr;
            pump(200);  // the dialog fills its lists as it comes up
            dialogo = m->frameGeometry();
            QWidget* e = qt_widget(solaio.PicArm6);
            editor = QRect(e->mapToGlobal(QPoint(0, 0)), e->size());
            EXPECT_TRUE(testing::save_screenshot(finestra, "solaio-dialogo-ferro.png"));
            tagliate = testing::captions_that_do_not_fit(*f);
            lprinc = f->cmbLprinc.ListIndex();
            for (int i = 0; i < f->cmbNumFer.ListCount(); ++i)
                if (f->cmbNumFer.List(i) == "4") testing::pick_item(f->cmbNumFer, i);
            testing::pick_item(f->cmbLprinc, 1);     // "1/2 campata"
            testing::pick_item(f->cmbRifLprinc, 1);  // "da destra"
            visto = true;
            return testing::modal_button(m, "OK");
        });
        // "Proprietà" of the bar's popup, as its item sends it.
        Menu& proprieta = main.control<Menu>("PU_Long_Modifica");
        EXPECT_EQ(proprieta.Caption(), "Proprietà");
        ASSERT_TRUE(proprieta.Click);
        proprieta.Click();
        ASSERT_TRUE(wait_until([&] { return visto && !testing::shown_form("frmFerriLong"); }, 5000));
        closer.set_answer({});
        EXPECT_TRUE(dialogo.intersects(editor));
        EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        EXPECT_EQ(lprinc, 0);
        EXPECT_EQ(a.Ferri.NumFerriGruppo(sel), 4);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(sel, 1), s.X(2) + s.Luce(2) / 2);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(sel, 2), s.X(3));
        EXPECT_TRUE(dunor::rt::trim(a.Ferri.TestoFerro(sel).str()).starts_with("4ø")) << a.Ferri.TestoFerro(sel).str();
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
        ASSERT_TRUE(tre_campate_eseguite(main, solaio)) << (messaggi.empty() ? "" : messaggi.back());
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

// After a run and "Aggiorna Calcoli" (button 27 of the reinforcement toolbar) the construction
// drawing from "&Esecutivi": the whole sheet, then the display list replayed in a window over
// section A-A, the formwork plan, section B-B and cross-section C-C, each pictured
// (docs/floor_slab/solaio-tavola*.png); then the report from button 30
// (solaio-relazione.png). Every caption fits; the sheet is drawn once, not over what the
// preparation left on the picture.
TEST(DesktopSolaio, TheConstructionDrawingAndTheReport) {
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
        ASSERT_TRUE(tre_campate_eseguite(main, solaio)) << (messaggi.empty() ? "" : messaggi.back());
        pump(300);
        testing::click(qt_toolbar_button(solaio.BarraArmature, 27));
        ASSERT_TRUE(wait_until([&] { return solaio.DisegnoPronto; }, 20000));
        pump(300);
        for (const auto& m : messaggi) EXPECT_EQ(m, "Una o più verifiche non sono soddisfatte!");
        messaggi.clear();
        ASSERT_FALSE(dunor::Percorsi.FileRelazione.empty());

        // "&Esecutivi" of the View menu.
        Menu* esecutivi = testing::menu_item(main, "&Vista", "&Esecutivi");
        ASSERT_NE(esecutivi, nullptr);
        qt_action(*esecutivi)->trigger();
        ASSERT_TRUE(wait_until([&] { return qt_widget(solaio.Picture1)->isVisible(); }, 5000));
        pump(300);
        PictureBox& pic = solaio.Picture1;
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(solaio.Picture1)), "");  // the sheet shows whole
        EXPECT_FALSE(pic.ops().empty());
        // The sheet drawn once: the zoom to extents replaces what the preparation left.
        const std::size_t una_volta = pic.ops().size();
        EXPECT_TRUE(testing::save_screenshot(finestra, "solaio-tavola.png"));
        EXPECT_TRUE(testing::captions_that_do_not_fit(solaio).empty());

        // The windows of the four parts in view coordinates (y down), as a zoom window leaves them:
        // the width given, the height in the picture's proportions.
        const auto& e = solaio.EsitoTavola();
        ASSERT_TRUE(e.Riuscito);
        const auto& s = solaio.armatura().solaio_armatura();
        const double x0 = e.XOrigineTavola, yA = e.YBaseSezioni, y0 = e.YOrigineTavola;
        const double LT = s.L[1] + s.L[2] + s.L[3], sbalzi = s.L[0] + s.L[4];
        const double X0 = x0 + LT + sbalzi + 150;
        struct Finestra {
            const char* nome;
            double x, y, larghezza;
        } finestre[] = {
            {"solaio-tavola-aa.png", x0 - 180, -(yA + 150), LT + 330},
            {"solaio-tavola-pianta.png", X0 - 180, -(y0 + 180), LT + 400},
            {"solaio-tavola-bb.png", X0 - 180, -(yA + 150), LT + 400},
            {"solaio-tavola-cc.png", x0 + LT + sbalzi + 200 + LT / 2 - 250, -(yA - 7.5 * 24 + 160), 500},
        };
        const double rapporto = pic.scale_height() / pic.scale_width();
        for (const Finestra& f : finestre) {
            pic.set_auto_redraw(true);
            pic.cls();
            pic.scale(f.x, f.y, f.x + f.larghezza, f.y + f.larghezza * rapporto);
            dunor::Disegno.PicDisegno = &pic;
            dunor::Disegno.DisegnoSuSchermo = true;
            dunor::RidisegnaDaFile();
            pump(200);
            EXPECT_FALSE(pic.ops().empty()) << f.nome;
            EXPECT_EQ(pic.ops().size(), una_volta) << f.nome;
            EXPECT_TRUE(testing::save_screenshot(finestra, f.nome)) << f.nome;
        }
        // Back to the whole sheet, then the input.
        solaio.SetTag("Zoom Estensione");
        solaio.CosaFare();
        pump(100);
        qt_action(*esecutivi)->trigger();
        ASSERT_TRUE(wait_until([&] { return !qt_widget(solaio.Picture1)->isVisible(); }, 5000));

        // The report from button 30 of the main toolbar.
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(solaio.RTBox)->isVisible(); }, 5000));
        pump(500);
        EXPECT_NE(solaio.RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
        EXPECT_EQ(main.Caption().find("NON AGGIORNATA"), std::string::npos) << main.Caption();
        // The report box at its page's width (760 pixels); nothing of the input stays over it.
        EXPECT_GE(qt_widget(solaio.RTBox)->width(), 700);
        EXPECT_FALSE(qt_widget(solaio.Check_CdC)->isVisible());
        EXPECT_FALSE(qt_widget(solaio.SSTab1)->isVisible());
        EXPECT_TRUE(testing::save_screenshot(finestra, "solaio-relazione.png"));
        EXPECT_TRUE(testing::captions_that_do_not_fit(solaio).empty());
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return !qt_widget(solaio.RTBox)->isVisible(); }, 5000));
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}


// The shipped slab (no cantilevers) saved with its bars beside it, opened again from the menu,
// run from the main toolbar and its saved bars loaded by "Carica armatura ultimo salvataggio":
// nothing was changed, so "Chiudi Modulo" asks nothing.
TEST(DesktopSolaio, AProjectOpenedRunAndItsSavedBarsLoadedClosesWithoutAQuestion) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        const std::string nome =
            (dunor::rt::map_path(dunor::Percorsi.PercorsoLavori) / "solaio-armato.sol").string();
        // The file dialog of that kind answered with the project's name and its own button.
        const auto nel_dialogo = [&](QFileDialog::AcceptMode modo) {
            closer.set_answer([&, modo](QWidget* m) -> QAbstractButton* {
                auto* fd = qobject_cast<QFileDialog*>(m);
                if (!fd || fd->acceptMode() != modo) return nullptr;
                pump(150);
                fd->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(nome));
                auto* pulsanti = fd->findChild<QDialogButtonBox*>("buttonBox");
                if (!pulsanti) return nullptr;
                return pulsanti->button(modo == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
            });
        };
        auto& barra = main.control<Toolbar>("BarraStrum");
        const auto eseguito = [&]() -> dunor::Solaio* {
            auto* s = dynamic_cast<dunor::Solaio*>(testing::shown_form("Solaio"));
            if (!s) return nullptr;
            testing::click(qt_toolbar_button(barra, 27));
            if (!wait_until([&] { return s->armatura().Pronta() && s->PicArm6.Visible(); }, 20000)) return nullptr;
            pump(200);
            return s;
        };
        ASSERT_NE(apri_solaio(main), nullptr);
        main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        nel_dialogo(QFileDialog::AcceptSave);
        qt_action(d.MNU_File_SalvaCome)->trigger();
        pump(300);
        closer.set_answer(nullptr);
        ASSERT_TRUE(std::filesystem::exists(nome));
        dunor::Solaio* s = eseguito();
        ASSERT_NE(s, nullptr);
        ASSERT_GT(dunor::Armature.NumFerri, 0);
        testing::click(qt_toolbar_button(s->BarraArmature, 2));
        pump(200);
        ASSERT_TRUE(std::filesystem::exists(dunor::rt::map_path(s->armatura().FileArmatura())));
        qt_action(d.MNU_File_ChiudiMod)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Solaio") == nullptr; }));
        messaggi.clear();

        nel_dialogo(QFileDialog::AcceptOpen);
        qt_action(d.MNU_File_Apri)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Solaio") != nullptr; }));
        pump(300);
        closer.set_answer(nullptr);
        s = eseguito();
        ASSERT_NE(s, nullptr);
        testing::click(qt_toolbar_button(s->BarraArmature, 1));
        pump(200);
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        qt_action(d.MNU_File_ChiudiMod)->trigger();
        EXPECT_TRUE(wait_until([] { return testing::shown_form("Solaio") == nullptr; })) << closer.last();
        pump(100);
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
