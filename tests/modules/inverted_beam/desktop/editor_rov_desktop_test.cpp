// The inverted beam's bar editor on the desktop, through the real widgets: the shipped beam run
// from the main window, the reinforcement page shown, a stirrup layout dragged from its palette
// onto span 1 (its dialog answered OK), a bar picked and dragged with the real mouse, the page
// pictured with the bar selected and its vertex marks (docs/inverted_beam/desktop-rovescia-editor.png),
// then the bar dialog and the stirrup dialog opened by double clicks, pictured and their captions
// measured against their controls.
#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/text.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

std::string elenco(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += "\n  " + x;
    return s;
}

TEST(DesktopEditorRovescia, DragsPaletteAndBothDialogsThroughTheWidgets) {
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        auto& d = main;
        Menu* voce = testing::menu_item(d, "&Struttura", "Trave &Rovescia");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("TraveRov") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::TraveRov&>(*testing::shown_form("TraveRov"));
        QWidget* finestra = qt_window(main);

        // Every dialog from here on is answered as `risposta` says, else closed by the user.
        testing::ModalCloser closer;
        std::function<QAbstractButton*(QWidget*)> risposta;
        closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });

        // The run from the main window's button.
        auto& elabora = main.control<CommandButton>("cmdElabora");
        testing::click(qt_widget(elabora));
        ASSERT_TRUE(wait_until([&] { return w.risultati().Riuscito && dunor::Armature.NumFerri > 0; }, 20000))
            << w.risultati().Messaggio;
        w.MostraViste();
        dunor::NascondiControlliPrincipale();
        for (Control* c : std::initializer_list<Control*>{&w.PicArm1, &w.PicArm2, &w.PicArm3, &w.PicArm4, &w.PicArm5,
                                                          &w.PicArm6, &w.VScroll2})
            c->SetVisible(true);
        w.PaginaArmatura.RidisegnaFerri();
        pump(300);
        QWidget* editor = qt_widget(w.PicArm6);
        ASSERT_TRUE(editor && editor->isVisible());
        const auto pixel = [&](double x, double y) {
            const PointD p = w.PicArm6.to_pixels(x, -y);
            return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        };
        const auto& t = w.TraveArmatura;
        const auto& fe = dunor::Armature.Ferri;
        const auto& st = dunor::Armature.Staffe;

        // "sin_des" pressed on palette 3 and released over the editor; the next move over span 1
        // makes its three blocks and opens the stirrup dialog, answered OK.
        int tasto = 0;
        for (int b = 1; b <= w.Toolbar3.ButtonCount(); ++b)
            if (w.Toolbar3.Buttons(b).Tag() == "sin_des") tasto = b;
        ASSERT_GT(tasto, 0);
        QWidget* palette = qt_toolbar_button(w.Toolbar3, tasto);
        ASSERT_NE(palette, nullptr);
        const QPoint su_tasto = palette->rect().center();
        testing::press(palette, su_tasto);
        pump(50);
        EXPECT_EQ(w.Tag(), "sin_des");
        testing::release(palette, palette->mapFromGlobal(editor->mapToGlobal(editor->rect().center())));
        pump(50);
        const int blocchi = dunor::Armature.NumStaffe;
        bool staffe_ok = false;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            if (!testing::shown_form("frmFerriStaf")) return nullptr;
            pump(200);
            staffe_ok = true;
            return testing::modal_button(m, "OK");
        };
        const double y_mezzo = t.YSuperiore(1) - t.AltezzaTotale[1] / 2;
        testing::move(editor, pixel(t.XA[1] + t.L[1] / 2, y_mezzo), Qt::NoButton);
        ASSERT_TRUE(wait_until([&] { return dunor::Armature.NumStaffe == blocchi + 3; }, 5000));
        ASSERT_TRUE(wait_until([&] { return staffe_ok && !testing::shown_form("frmFerriStaf"); }, 5000));
        risposta = nullptr;
        EXPECT_EQ(dunor::rt::trim(st.TipoBlocco(blocchi + 2).str()), "centro");

        // The longest bottom bar reaching into span 2, picked with a click on its first leg and
        // dragged 30 pixels right.
        int lunga = 0;
        for (int i = 1; i <= dunor::Armature.NumFerri; ++i)
            if (dunor::rt::trim(fe.TipoFerro(i).str()) == "dir_inf" && fe.XVertice(i, 2) > t.XA[2] + t.L[2] / 2 &&
                (!lunga || fe.XVertice(i, 2) - fe.XVertice(i, 1) > fe.XVertice(lunga, 2) - fe.XVertice(lunga, 1)))
                lunga = i;
        ASSERT_GT(lunga, 0);
        int barra = 0;
        QPoint presa;
        for (int i = lunga; i == lunga; ++i) {
            for (double x = fe.XVertice(i, 1) + 10; x < fe.XVertice(i, 2) - 10; x += 4) {
                const QPoint p = pixel(x, fe.YVertice(i, 1));
                testing::move(editor, p, Qt::NoButton);
                testing::click(editor, p);
                pump(30);
                if (dunor::Armature.TipoSelezione == "Long" && dunor::Armature.FerroSel == i) {
                    barra = i;
                    presa = p;
                    break;
                }
            }
        }
        ASSERT_GT(barra, 0) << "no click picks bar " << lunga;
        const double x1 = fe.XVertice(barra, 1);
        const std::vector<DrawOp> resistente = w.PicArm5.ops();
        testing::press(editor, presa);
        for (int k = 1; k <= 6; ++k) {
            testing::move(editor, presa + QPoint(5 * k, 0), Qt::LeftButton);
            pump(20);
        }
        ASSERT_EQ(w.editor_mouse()->stato(), dunor::FaseMouse::Trascina);
        testing::release(editor, presa + QPoint(30, 0));
        pump(100);
        const double s6 = w.PicArm6.scale_width() / w.PicArm6.width_pixels();
        EXPECT_NEAR(fe.XVertice(barra, 1) - x1, 30 * s6, 1.5 * s6);
        // The resisting view followed the release (it kept the run's bars until its button).
        EXPECT_NE(w.PicArm5.ops(), resistente);

        // Picked again: the vertex marks over the page, pictured.
        const QPoint nuova = presa + QPoint(30, 0);
        testing::move(editor, nuova, Qt::NoButton);
        testing::click(editor, nuova);
        pump(100);
        ASSERT_EQ(dunor::Armature.FerroSel, barra);
        EXPECT_TRUE(testing::save_screenshot(finestra, "desktop-rovescia-editor.png"));

        // The bar's dialog by a double click on it: pictured, captions measured, "Annulla".
        std::vector<std::string> fuori;
        bool lungo = false, staf = false;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            for (const char* nome : {"frmFerriLong", "frmFerriStaf"})
                if (Form* f = testing::shown_form(nome)) {
                    pump(300);
                    (std::string(nome) == "frmFerriLong" ? lungo : staf) = true;
                    EXPECT_TRUE(testing::save_screenshot(m, std::string("desktop-rovescia-") + nome + ".png"));
                    for (const auto& r : testing::captions_that_do_not_fit(*f)) fuori.push_back(r);
                    return testing::modal_button(m, "Annulla");
                }
            return nullptr;
        };
        const std::string prima = dunor::rt::trim(fe.TestoFerro(barra).str());
        testing::double_click(editor, nuova);
        ASSERT_TRUE(wait_until([&] { return lungo && !testing::shown_form("frmFerriLong"); }, 5000));
        EXPECT_EQ(dunor::rt::trim(fe.TestoFerro(barra).str()), prima);

        // The new central block's dialog by a double click at its middle.
        const int c = blocchi + 2;
        const QPoint blocco = pixel((st.XVerticeBlocco(c, 1) + st.XVerticeBlocco(c, 2)) / 2,
                                    (st.YVerticeBlocco(c, 1) + st.YVerticeBlocco(c, 3)) / 2);
        testing::move(editor, blocco, Qt::NoButton);
        testing::click(editor, blocco);
        pump(50);
        ASSERT_EQ(dunor::Armature.TipoSelezione, "Staf");
        testing::double_click(editor, blocco);
        ASSERT_TRUE(wait_until([&] { return staf && !testing::shown_form("frmFerriStaf"); }, 5000));
        risposta = nullptr;
        EXPECT_TRUE(fuori.empty()) << elenco(fuori);
        EXPECT_EQ(closer.failures(), 0) << closer.last();

        // The edited bars saved with the toolbar's button 2, so that the close asks nothing.
        testing::click(qt_toolbar_button(w.BarraArmature, 2));
        pump(100);
        EXPECT_FALSE(w.ArmatureDaSalvare());
        dunor::Modulo.DatiModificati = false;
    }));
}

}  // namespace
}  // namespace platform
