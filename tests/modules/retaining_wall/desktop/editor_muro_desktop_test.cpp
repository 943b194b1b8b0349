// The wall's bar editor on the desktop, through the real widgets: a cantilever wall run from the
// menu, the reinforcement page shown, the snap turned off with its check box, a stem bar picked
// with the mouse and dragged (pictured mid-drag), its popup opened with the right button (every
// caption measured, pictured) and "Aumenta numero ferri" chosen, a shape of each toolbar dragged
// onto its view (the dialogs answered "Annulla"), a "0" typed before a "0" in the snap box, both
// scroll bars moved. The pictures of docs/retaining_wall/muro-editor-*.png.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/text.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

std::string Tipo(int i) { return dunor::rt::trim(dunor::Armature.Ferri.TipoFerro(i).str()); }

TEST(DesktopEditorMuro, DragPopupShapesSnapAndScrollThroughTheWidgets) {
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        QWidget* finestra = qt_window(main);
        testing::ModalCloser closer;
        std::function<QAbstractButton*(QWidget*)> risposta;
        closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });
        Menu* muri = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloMuro).voce_menu);
        ASSERT_NE(muri, nullptr);
        for (Menu* m : muri->items())
            if (m->Caption() == "Muro a &Mensola") qt_action(*m)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Muro") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::Muro&>(*testing::shown_form("Muro"));
        dunor::Metodo.InsArmatureAuto = true;
        w.Esegui();
        ASSERT_TRUE(w.risultati().Riuscito) << w.risultati().Messaggio;
        testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 29));
        auto& p = w.Armatura;
        ASSERT_TRUE(wait_until([&] { return qt_widget(p.PicArm4)->isVisible(); }, 5000));
        pump(300);
        const auto& A = dunor::Armature;
        const auto& f = A.Ferri;

        // The snap off with its check box, which stands on the strip.
        QWidget* spunta = qt_widget(w.chkSnap);
        ASSERT_TRUE(spunta && spunta->isVisible());
        if (w.chkSnap.Value() == vbChecked) testing::click(spunta);
        pump(50);
        EXPECT_EQ(w.chkSnap.Value(), vbUnchecked);

        // The first stem bar picked with a click along its first segment.
        QWidget* stelo = qt_widget(p.PicArm4);
        const auto pixel = [&](PictureBox& v, double x, double y) {
            const PointD q = v.to_pixels(x, -y);
            return QPoint(static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)));
        };
        const int s = p.Coda.NumFerriFondazione + 1;
        ASSERT_LE(s, A.NumFerri);
        QPoint presa;
        for (double t = 0.3; t < 0.8 && presa.isNull(); t += 0.05) {
            const double x = f.XVertice(s, 1) + t * (f.XVertice(s, 2) - f.XVertice(s, 1));
            const double y = f.YVertice(s, 1) + t * (f.YVertice(s, 2) - f.YVertice(s, 1));
            const QPoint q = pixel(p.PicArm4, x, y);
            testing::move(stelo, q, Qt::NoButton);
            testing::click(stelo, q);
            pump(30);
            if (A.TipoSelezione == "Long" && A.FerroSel == s) presa = q;
        }
        ASSERT_FALSE(presa.isNull()) << "no click picks bar " << s;

        // Dragged 30 pixels right with the real mouse, pictured before the release.
        const double x1 = f.XVertice(s, 1);
        testing::press(stelo, presa);
        for (int k = 1; k <= 6; ++k) {
            testing::move(stelo, presa + QPoint(5 * k, 0), Qt::LeftButton);
            pump(20);
        }
        ASSERT_EQ(p.Editor(4)->stato(), dunor::FaseMouse::Trascina);
        EXPECT_TRUE(testing::save_screenshot(finestra, "muro-editor-trascina.png"));
        testing::release(stelo, presa + QPoint(30, 0));
        pump(100);
        const double r4 = p.PicArm4.scale_width() / p.PicArm4.width_pixels();
        EXPECT_NEAR(f.XVertice(s, 1) - x1, 30 * r4, 1.5 * r4);

        // The right button on the bar: the popup, its captions fitting, one more bar per metre.
        const QPoint su = presa + QPoint(30, 0);
        const int numero = f.NumFerriGruppo(s);
        bool aperto = false;
        QTimer::singleShot(400, [&] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            aperto = m != nullptr;
            if (!m) return;
            QAction* aumenta = nullptr;
            for (QAction* a : m->actions()) {
                if (!a->isVisible() || a->isSeparator()) continue;
                EXPECT_LE(QFontMetrics(m->font()).horizontalAdvance(a->text()), m->actionGeometry(a).width())
                    << a->text().toStdString();
                if (a->text() == "Aumenta numero ferri") aumenta = a;
            }
            testing::save_screenshot(finestra, "muro-editor-popup.png");
            ASSERT_NE(aumenta, nullptr);
            testing::click(m, m->actionGeometry(aumenta).center());
        });
        testing::move(stelo, su, Qt::NoButton);
        testing::press(stelo, su, Qt::RightButton);
        testing::release(stelo, su, Qt::RightButton);
        ASSERT_TRUE(wait_until([&] { return aperto && !QApplication::activePopupWidget(); }, 5000)) << "no popup";
        pump(100);
        EXPECT_EQ(f.NumFerriGruppo(s), numero + 1);

        // A shape of each toolbar dragged onto its view: the new bar, its dialog answered "Annulla".
        bool dialogo = false;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            if (!testing::shown_form("frmFerriLong")) return nullptr;
            pump(100);
            dialogo = true;
            return testing::modal_button(m, "Annulla");
        };
        const auto trascina_sagoma = [&](Toolbar& t, int b, PictureBox& v, double x, double y) {
            QWidget* tasto = qt_toolbar_button(t, b);
            ASSERT_NE(tasto, nullptr);
            QWidget* vista = qt_widget(v);
            testing::press(tasto, tasto->rect().center());
            pump(50);
            EXPECT_EQ(w.Tag(), t.Buttons(b).Tag());
            testing::release(tasto, tasto->mapFromGlobal(vista->mapToGlobal(pixel(v, x, y))));
            pump(50);
            dialogo = false;
            testing::move(vista, pixel(v, x, y), Qt::NoButton);
            ASSERT_TRUE(wait_until([&] { return dialogo && !testing::shown_form("frmFerriLong"); }, 5000));
            pump(100);
            EXPECT_EQ(w.Tag(), "");
            EXPECT_EQ(t.Buttons(b).Value(), tbrUnpressed);
        };
        const dunor::ArmaturaMuro& m = p.Armatura();
        const int n = A.NumFerri;
        trascina_sagoma(p.Toolbar2, 1, p.PicArm4, f.XVertice(s, 1) + 60, m.MargineArmMensola + 100);
        ASSERT_EQ(A.NumFerri, n + 1);
        EXPECT_EQ(Tipo(n + 1), "dir_sin");
        const int nf = p.Coda.NumFerriFondazione;
        trascina_sagoma(p.Toolbar1, 2, p.PicArm5, m.MargineArmFondazione + 40, -60);
        ASSERT_EQ(A.NumFerri, n + 2);
        EXPECT_EQ(p.Coda.NumFerriFondazione, nf + 1);
        EXPECT_EQ(Tipo(nf + 1), "dir_inf");
        risposta = nullptr;

        // The snap box refuses a "0" before its "0".
        auto* passo = qobject_cast<QLineEdit*>(qt_widget(w.txt_snap));
        ASSERT_NE(passo, nullptr);
        testing::click(spunta);
        pump(50);
        w.txt_snap.SetText("0");
        passo->setCursorPosition(0);
        testing::key(passo, Qt::Key_0, {}, "0");
        pump(50);
        EXPECT_EQ(w.txt_snap.Text(), "0");

        // Both scroll bars move their view.
        auto* h = qobject_cast<QScrollBar*>(qt_widget(p.HScroll2));
        auto* v = qobject_cast<QScrollBar*>(qt_widget(p.VScroll5));
        ASSERT_TRUE(h && v);
        // A click in each trough past the slider: one large step, 20.
        testing::click(h, QPoint(h->width() - 30, h->height() / 2));
        testing::click(v, QPoint(v->width() / 2, v->height() - 30));
        pump(100);
        EXPECT_EQ(p.HScroll2.Value(), 20);
        EXPECT_EQ(p.VScroll5.Value(), 20);
        EXPECT_DOUBLE_EQ(p.PicArm4.scale_left(), 0.2 * p.PicArm4.scale_width());
        EXPECT_DOUBLE_EQ(p.PicArm5.scale_top(), 0.2 * p.PicArm5.scale_height());
        testing::click(h, QPoint(30, h->height() / 2));
        testing::click(v, QPoint(v->width() / 2, 30));
        pump(200);
        EXPECT_EQ(p.HScroll2.Value(), 0);
        EXPECT_TRUE(testing::save_screenshot(finestra, "muro-editor.png"));
        dunor::Modulo.DatiModificati = false;
    }));
}

}  // namespace
}  // namespace platform
