// The continuous beam's reinforcement page on the desktop back end, through the real widgets: a
// beam read and run from the main toolbar, the page shown, a palette button pressed and dragged
// onto the editor (the pointer carries the drag picture until the release, the next move over
// the editor builds the bar and opens its dialog, answered through its lists and its OK button),
// a stirrup block dragged with the mouse and the page pictured half-way
// (docs/desktop-trave-armatura.png), the toolbar's buttons clicked with their dialog and
// questions answered, the captions measured; then the resisting views, the diagrams, the
// construction drawing and a zoom into it, pictured too; last, the stale report refused by the
// printout, a bar dragged, a new run answered "Annulla" to the bars' question (nothing runs) and
// File > Esci answered "Sì" to it (the ".arm" written).
#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QAction>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "app/avvio.h"
#include "app/registro_finestre.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/reinforcement/file_armatura.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/modules/continuous_beam/trave_prova.h"
#include "tests/support/temp_root.h"
#include "text_fits_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::wait_until;

fs::path shots_dir() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

// An item of a combo box chosen as the user does it: a click opens the list, the arrow keys go
// to the item, Enter takes it.
void scegli(ComboBox& c, int index) {
    auto* combo = qobject_cast<QComboBox*>(qt_widget(c));
    ASSERT_NE(combo, nullptr) << c.Name();
    testing::click(combo);
    ASSERT_TRUE(wait_until([&] { return combo->view()->isVisible(); })) << "the list of " << c.Name() << " did not open";
    QWidget* lista = combo->view();
    const int passi = index - combo->view()->currentIndex().row();
    for (int k = 0; k < std::abs(passi); ++k) {
        QTest::keyClick(lista, passi > 0 ? Qt::Key_Down : Qt::Key_Up);
        testing::pump(20);
    }
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_TRUE(wait_until([&] { return !combo->view()->isVisible(); })) << "the list of " << c.Name() << " stayed open";
    testing::pump(30);
    EXPECT_EQ(c.ListIndex(), index) << c.Name();
}

Form* shown_form(const std::string& name) {
    for (Form* f : Forms())
        if (f->Name() == name && f->shown()) return f;
    return nullptr;
}

TEST(DesktopArmatura, ThePageThroughItsWidgets) {
    QtBackend ui;
    bool finished = false;
    QTimer poll, watchdog;
    std::function<void()> scenario;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shown_form("Dunor") && !shown_form("frmSplash")) {
            poll.stop();
            QTimer::singleShot(300, [&] { scenario(); });
        }
    });
    poll.start(100);
    scenario = [&] {
        struct Done {
            bool& f;
            ~Done() {
                f = true;
                // Put away without the program's questions (the project's, the bars').
                dunor::Modulo.DatiModificati = false;
                dunor::Modulo.ModuloAperto = false;
                for (Form* x : Forms())
                    if (auto* m = dynamic_cast<MdiForm*>(x)) Unload(*m);
                for (Form* x : Forms()) Unload(*x);
                QCoreApplication::quit();
            }
        } done{finished};
        Form& main = *shown_form("Dunor");
        QWidget* win = qt_window(main);
        ASSERT_TRUE(wait_until([&] { return win->isVisible(); }, 3000));
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura")
                for (Menu* i : m->items())
                    if (i->Caption().starts_with("&Trave Continua")) qt_action(*i)->trigger();
        ASSERT_TRUE(wait_until([] { return shown_form("TraveCon") != nullptr; }));
        auto& beam = dynamic_cast<dunor::TraveCon&>(*shown_form("TraveCon"));
        {
            // Allowable stresses: the shear diagram then shows the concrete's share at the cursor.
            dunor::DatiTrave d = dunor::testing::TraveCompleta();
            d.MetodoCalcolo = 0;
            d.InsArmatureAuto = 1;  // the run lays the bars out
            const fs::path file = dunor::testing::temp_root() / "armatura.trc";
            dunor::rt::TextFileWriter f(file);
            f.write_line("DUNOR 1.0.0");
            dunor::ScriviCorpoTrave(f, d);
            beam.SalvaConfigModulo(f);
            f.close();
            beam.LeggiProgetto(file);
            beam.MostraDati();
        }
        auto& barra = main.control<Toolbar>("BarraStrum");
        // The run from the main toolbar's button, as the user clicks it; its messages answered.
        // Every message and dialog from here on is answered as `risposta` says, or else closed
        // as the user closes it (Escape, the close box).
        testing::ModalCloser closer;
        std::function<QAbstractButton*(QWidget*)> risposta;
        closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return beam.Armatura().ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000))
            << beam.risultati().Messaggio;
        testing::pump(300);
        QWidget* editor = qt_widget(beam.PicArm6);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        for (Control* c : {static_cast<Control*>(&beam.PicArm1), static_cast<Control*>(&beam.PicArm2),
                           static_cast<Control*>(&beam.PicArm3), static_cast<Control*>(&beam.PicArm4),
                           static_cast<Control*>(&beam.PicArm5), static_cast<Control*>(&beam.VScroll2)})
            EXPECT_TRUE(qt_widget(*c)->isVisible()) << c->Name();
        EXPECT_FALSE(beam.PicArm6.ops().empty());

        // The palette: press on "dir_inf", the pointer carries the drag picture, the release over
        // the editor gives it back; the next move over the editor builds the bar and its dialog
        // opens: 3 bars of ø16 picked from its lists, then its OK button.
        const int prima = dunor::Armature.NumFerri;
        QWidget* dir_inf = qt_toolbar_button(beam.Toolbar1, 1);
        ASSERT_NE(dir_inf, nullptr);
        testing::press(dir_inf, dir_inf->rect().center());
        testing::pump(50);
        EXPECT_EQ(Screen::DragPicture(), "TraveCon_Trascina");
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(beam.Tag(), "dir_inf");
        testing::release(dir_inf, dir_inf->mapFromGlobal(editor->mapToGlobal(editor->rect().center())));
        testing::pump(50);
        EXPECT_EQ(Screen::DragPicture(), "");
        const int chiusi = closer.closed();
        bool dialogo_ok = false;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            auto* f = dynamic_cast<dunor::FrmFerriLong*>(shown_form("frmFerriLong"));
            if (!f) return nullptr;
            const auto voce = [](ComboBox& c, const std::string& fine) {
                for (int i = 0; i < c.ListCount(); ++i)
                    if (c.List(i).ends_with(fine)) return i;
                return -1;
            };
            testing::pump(200);  // the dialog fills its lists as it comes up
            const int n3 = voce(f->cmbNumFer, "3"), fi16 = voce(f->cmbFi, "16");
            EXPECT_GE(n3, 0);
            EXPECT_GE(fi16, 0);
            if (n3 >= 0) scegli(f->cmbNumFer, n3);
            if (fi16 >= 0) scegli(f->cmbFi, fi16);
            dialogo_ok = true;
            return testing::modal_button(m, "OK");
        };
        const auto& t = beam.Armatura().trave_armatura();
        const double x = (t.XA[2] + t.XA[3]) / 2, y = -(t.YOrigineArm - 60);
        const double sx = beam.PicArm6.scale_width() / beam.PicArm6.width_pixels();
        const QPoint punto(static_cast<int>((x - beam.PicArm6.scale_left()) / sx),
                           static_cast<int>((y - beam.PicArm6.scale_top()) / sx));
        testing::move(editor, punto, Qt::NoButton);
        ASSERT_TRUE(wait_until([&] { return dunor::Armature.NumFerri == prima + 1; }, 5000));
        ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; }, 5000)) << "the bar dialog did not open";
        ASSERT_TRUE(wait_until([&] { return !shown_form("frmFerriLong"); }, 5000));
        risposta = nullptr;
        const int nuovo = prima + 1;
        const auto& fe = dunor::Armature.Ferri;
        EXPECT_TRUE(dialogo_ok);
        EXPECT_EQ(dunor::rt::trim(fe.TipoFerro(nuovo).str()), "dir_inf");
        EXPECT_EQ(fe.NumFerriGruppo(nuovo), 3);
        EXPECT_EQ(fe.Diametro(nuovo), 16);
        EXPECT_TRUE(dunor::rt::trim(fe.TestoFerro(nuovo).str()).starts_with("3ø16   L=")) << fe.TestoFerro(nuovo).str();
        EXPECT_EQ(beam.Tag(), "");

        // The shear diagram over the editor, then a stirrup block dragged with the real mouse:
        // the page is pictured half-way, the block drawn where the pointer took it and the
        // cursor with the concrete's shear on the diagram.
        auto* grafici = qobject_cast<QToolButton*>(qt_toolbar_button(beam.BarraArmature, 5));
        ASSERT_NE(grafici, nullptr);
        ASSERT_NE(grafici->menu(), nullptr);
        ASSERT_EQ(grafici->menu()->actions().size(), 3);
        grafici->menu()->actions()[1]->trigger();
        testing::pump(100);
        ASSERT_EQ(beam.Viste().StatoArm5.VistaPicArm5 % 3, 1);
        const auto pixel = [&](double xd, double yd) {
            const PointD p = beam.PicArm6.to_pixels(xd, -yd);
            return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        };
        // The stirrup block over the new bar, picked by a click at its middle, then dragged.
        const double xm = (fe.XVertice(nuovo, 1) + fe.XVertice(nuovo, 2)) / 2;
        const QPoint presa = pixel(xm, fe.YVertice(nuovo, 1));
        testing::move(editor, presa, Qt::NoButton);
        testing::click(editor, presa);
        testing::pump(50);
        ASSERT_EQ(dunor::Armature.TipoSelezione, "Staf") << "the click picks no block";
        const int blocco = dunor::Armature.StaffaSel;
        const auto& st = dunor::Armature.Staffe;
        const double x_prima = st.XVerticeBlocco(blocco, 1);
        testing::move(editor, presa, Qt::NoButton);
        testing::press(editor, presa);
        for (int k = 1; k <= 4; ++k) {
            testing::move(editor, presa + QPoint(10 * k, 0), Qt::LeftButton);
            testing::pump(30);
        }
        ASSERT_EQ(beam.Armatura().editor_mouse()->stato(), dunor::FaseMouse::Trascina);
        bool linee_taglio = false;
        for (const DrawOp& op : beam.PicArm5.ops())
            if (const auto* l = std::get_if<LineOp>(&op); l && !l->state.persistent && l->color == qb_color(2)) linee_taglio = true;
        EXPECT_TRUE(linee_taglio) << "the concrete's shear lines are not on the diagram";
        testing::pump(300);
        {
            const QRect r = win->frameGeometry();
            const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
            EXPECT_TRUE(pm.save(QString::fromStdString((shots_dir() / "desktop-trave-armatura.png").string()), "PNG"));
        }
        testing::release(editor, presa + QPoint(40, 0));
        testing::pump(100);
        const double sx6 = beam.PicArm6.scale_width() / beam.PicArm6.width_pixels();
        EXPECT_NEAR(st.XVerticeBlocco(blocco, 1) - x_prima, 40 * sx6, 1.5 * sx6);
        // The page shown again after the release: the bar's picture where it landed.
        EXPECT_EQ(beam.Armatura().editor_mouse()->stato(), dunor::FaseMouse::Fermo);

        // Every enabled button of the reinforcement toolbar, clicked as the user clicks it. The
        // dialog of "Proprietà" (3) is closed by its "Annulla" and leaves the records as they were;
        // other messages are closed by the user; the delete-all questions come after.
        int dialoghi_staffe = 0;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            if (shown_form("frmFerriStaf")) ++dialoghi_staffe;
            if (shown_form("frmFerriLong") || shown_form("frmFerriStaf")) return testing::modal_button(m, "Annulla");
            return nullptr;
        };
        int salvati_ferri = -1, salvate_staffe = -1;
        bool proprieta = false;
        for (int b = 1; b <= beam.BarraArmature.ButtonCount(); ++b) {
            const ToolbarButton& tb = beam.BarraArmature.Buttons(b);
            if (tb.Style() == tbrSeparator || tb.Style() == tbrPlaceholder) continue;
            QWidget* w = qt_toolbar_button(beam.BarraArmature, b);
            ASSERT_NE(w, nullptr) << b;
            EXPECT_EQ(w->isEnabled(), tb.Enabled()) << b;
            if (b == 3 || b == 5 || b == 6 || b == 27) {
                EXPECT_TRUE(tb.Enabled()) << b;
            }
            if (!tb.Enabled() || (b >= 22 && b <= 24)) continue;
            const std::string testo_prima = dunor::rt::trim(fe.TestoFerro(nuovo).str());
            const std::string blocco_prima = dunor::rt::trim(st.TestoBlocco(blocco).str());
            const double x1_prima = fe.XVertice(nuovo, 1), x2_prima = fe.XVertice(nuovo, 2);
            const double xb_prima = st.XVerticeBlocco(blocco, 1);
            const int chiusi_prima = closer.closed();
            testing::click(w);
            testing::pump(100);
            if (b == 2) {
                salvati_ferri = dunor::Armature.NumFerri;
                salvate_staffe = dunor::Armature.NumStaffe;
            }
            if (b == 3) {
                proprieta = true;
                // The selection (the block dragged above) opens its dialog; "Annulla" changes
                // nothing.
                EXPECT_TRUE(wait_until([&] { return closer.closed() > chiusi_prima && !shown_form("frmFerriStaf"); }, 5000))
                    << "the stirrup dialog did not open and close";
                EXPECT_EQ(dunor::rt::trim(st.TestoBlocco(blocco).str()), blocco_prima);
                EXPECT_EQ(st.XVerticeBlocco(blocco, 1), xb_prima);
                EXPECT_EQ(dunor::rt::trim(fe.TestoFerro(nuovo).str()), testo_prima);
                EXPECT_EQ(fe.XVertice(nuovo, 1), x1_prima);
                EXPECT_EQ(fe.XVertice(nuovo, 2), x2_prima);
            }
        }
        EXPECT_TRUE(proprieta);
        EXPECT_EQ(dialoghi_staffe, 1);
        EXPECT_EQ(closer.failures(), 0) << closer.last();

        // The delete-all buttons, each answered as the user answers its question; then the
        // bars saved by button 2 loaded back with button 1.
        ASSERT_GT(salvati_ferri, 0);
        QString risposta_domanda;
        std::vector<std::string> domande;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            auto* box = qobject_cast<QMessageBox*>(m);
            if (!box) return nullptr;
            domande.push_back(box->text().toStdString());
            QAbstractButton* b = testing::modal_button(m, risposta_domanda);
            EXPECT_NE(b, nullptr) << "no button " << risposta_domanda.toStdString();
            return b;
        };
        const auto elimina = [&](int b, const char* risposta_utente) {
            risposta_domanda = QString::fromUtf8(risposta_utente);
            const std::size_t prima_domande = domande.size();
            QWidget* w = qt_toolbar_button(beam.BarraArmature, b);
            ASSERT_TRUE(w->isEnabled()) << b;
            testing::click(w);
            ASSERT_TRUE(wait_until([&] { return domande.size() > prima_domande && !QApplication::activeModalWidget(); }, 5000))
                << "no question for button " << b;
            testing::pump(100);
        };
        const int ferri = dunor::Armature.NumFerri, staffe = dunor::Armature.NumStaffe;
        ASSERT_GT(staffe, 0);
        elimina(24, "No");
        EXPECT_EQ(domande.back(), "Eliminare tutte le armature?");
        EXPECT_EQ(dunor::Armature.NumFerri, ferri);
        EXPECT_EQ(dunor::Armature.NumStaffe, staffe);
        elimina(22, "Sì");
        EXPECT_EQ(domande.back(), "Eliminare tutte le staffe?");
        EXPECT_EQ(dunor::Armature.NumStaffe, 0);
        EXPECT_EQ(dunor::Armature.NumFerri, ferri);
        elimina(23, "Sì");
        EXPECT_EQ(domande.back(), "Eliminare tutte le armature longitudinali?");
        EXPECT_EQ(dunor::Armature.NumFerri, 0);
        testing::pump(100);
        for (int b : {21, 22, 23, 24}) EXPECT_FALSE(qt_toolbar_button(beam.BarraArmature, b)->isEnabled()) << b;
        risposta = nullptr;
        testing::click(qt_toolbar_button(beam.BarraArmature, 1));
        testing::pump(100);
        EXPECT_EQ(dunor::Armature.NumFerri, salvati_ferri);
        EXPECT_EQ(dunor::Armature.NumStaffe, salvate_staffe);
        EXPECT_TRUE(qt_toolbar_button(beam.BarraArmature, 24)->isEnabled());
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        // The bars were edited since the last "Aggiorna Calcoli": its sheet is gone until the
        // next one, which the editor's button gives.
        EXPECT_FALSE(beam.Viste().TavolaPronta());
        testing::click(qt_toolbar_button(beam.BarraArmature, 27));
        ASSERT_TRUE(wait_until([&] { return beam.Viste().TavolaPronta(); }, 10000));
        // The snap box through its widgets.
        testing::click(qt_widget(beam.chkSnap));
        testing::pump(50);
        EXPECT_EQ(beam.chkSnap.Value(), vbChecked);
        EXPECT_TRUE(qt_widget(beam.txt_snap)->isEnabled());

        // Every caption fits its control.
        EXPECT_EQ(testing::captions_that_do_not_fit(beam), std::vector<std::string>{});

        const auto barra_premuta = [&](int b) { return barra.Buttons(b).Value() == tbrPressed; };
        const auto foto = [&](const char* nome) {
            testing::pump(300);
            const QRect r = win->frameGeometry();
            const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
            EXPECT_TRUE(pm.save(QString::fromStdString((shots_dir() / nome).string()), "PNG")) << nome;
        };
        // The three resisting views from the menu of button 5, as the user chooses them.
        const char* viste[3] = {"desktop-trave-resistente-momento.png", "desktop-trave-resistente-taglio.png",
                                "desktop-trave-distinta-staffe.png"};
        const int attese[3] = {0, 1, 2};
        for (int i = 0; i < 3; ++i) {
            grafici->menu()->actions()[i]->trigger();
            testing::pump(100);
            EXPECT_EQ(beam.Viste().StatoArm5.VistaPicArm5 % 3, attese[i]) << i;
            EXPECT_FALSE(beam.PicArm5.ops().empty()) << i;
            foto(viste[i]);
        }
        // The diagrams from the main toolbar.
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([&] { return qt_widget(beam.Pic2)->isVisible(); }, 5000));
        EXPECT_TRUE(qt_widget(beam.Pic1)->isVisible());
        EXPECT_TRUE(qt_widget(beam.Pic3)->isVisible());
        foto("desktop-trave-diagrammi.png");
        // The construction drawing ("Aggiorna Calcoli" ran with the toolbar above) and a zoom.
        ASSERT_TRUE(beam.Viste().TavolaPronta());
        testing::click(qt_toolbar_button(barra, 31));
        ASSERT_TRUE(wait_until([&] { return qt_widget(beam.Picture1)->isVisible(); }, 5000));
        EXPECT_FALSE(beam.Picture1.ops().empty());
        foto("desktop-trave-disegno.png");
        for (int i = 0; i < 2; ++i) {
            beam.SetTag("Zoom Piu");
            beam.CosaFare();
        }
        EXPECT_FALSE(beam.Picture1.ops().empty());
        foto("desktop-trave-disegno-zoom.png");
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        // The diagrams follow the window: the main window made small and large on the input
        // tabs (while a result is shown it keeps its size, and a new size asks for a new run),
        // the run, then the diagrams: each picture's widget whole inside the beam window's inner
        // area, ending at its bottom edge, and its view drawn for it.
        {
            testing::click(qt_toolbar_button(barra, 31));  // back to the input tabs
            ASSERT_TRUE(wait_until([&] { return !qt_widget(beam.Picture1)->isVisible(); }, 5000));
            QWidget* interno = qt_widget(beam.Pic3)->parentWidget();
            ASSERT_NE(interno, nullptr);
            // The small one as narrow as the menus and toolbars let the window be.
            const std::pair<QSize, const char*> misure[] = {{QSize(std::max(1024, win->minimumWidth()), 600),
                                                             "desktop-trave-diagrammi-piccola.png"},
                                                            {QSize(1440, 960), "desktop-trave-diagrammi-grande.png"}};
            win->showNormal();  // the window opens maximised: the user restores it, then sizes it
            win->move(0, 0);
            for (const auto& [misura, nome] : misure) {
                win->resize(misura);
                ASSERT_TRUE(wait_until([&] { return win->size() == misura; }, 3000))
                    << nome << ": " << win->width() << "x" << win->height() << ", at least " << win->minimumWidth() << "x"
                    << win->minimumHeight() << " model " << main.Width() / 15 << "x" << main.Height() / 15 << " state "
                    << main.WindowState();
                testing::pump(200);
                testing::click(qt_toolbar_button(barra, 27));
                ASSERT_TRUE(wait_until([&] { return beam.Armatura().ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000)) << nome;
                testing::click(qt_toolbar_button(barra, 28));
                ASSERT_TRUE(wait_until([&] { return qt_widget(beam.Pic2)->isVisible(); }, 5000)) << nome;
                testing::pump(200);
                EXPECT_EQ(win->size(), misura) << nome;
                // What the user sees of the beam window: the windows' area of the main window.
                QMdiArea* area = nullptr;
                for (QWidget* a = interno; a && !area; a = a->parentWidget()) area = qobject_cast<QMdiArea*>(a);
                ASSERT_NE(area, nullptr);
                QWidget* vista = area->viewport();
                for (PictureBox* p : {&beam.Pic1, &beam.Pic2, &beam.Pic3}) {
                    QWidget* w = qt_widget(*p);
                    const QRect g(w->mapTo(vista, QPoint(0, 0)), w->size());
                    EXPECT_TRUE(vista->rect().contains(g)) << nome << " " << p->Name() << ": " << g.x() << "," << g.y()
                                                           << " " << g.width() << "x" << g.height() << " in "
                                                           << vista->width() << "x" << vista->height();
                }
                // Laid out for this size: the shear picture reaches down near the bottom edge.
                QWidget* taglio = qt_widget(beam.Pic3);
                const int sotto = vista->height() - (taglio->mapTo(vista, QPoint(0, 0)).y() + taglio->height());
                EXPECT_LE(sotto, 40) << nome;
                EXPECT_NEAR(beam.Pic3.scale_height(), beam.Viste().ImpPic3.ScaleHeight, 1e-6) << nome;
                foto(nome);
                testing::click(qt_toolbar_button(barra, 28));
                ASSERT_TRUE(wait_until([&] { return !qt_widget(beam.Pic2)->isVisible(); }, 5000)) << nome;
            }
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        }

        // "Aggiorna Calcoli" from the editor's toolbar, the report from the main toolbar (looked
        // at), then a bar edited through the editor's widgets: the sheet is gone (the drawing
        // button says why) and the report shows marked as not current.
        {
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.PicArm6)->isVisible(); }, 5000));
            testing::click(qt_toolbar_button(beam.BarraArmature, 27));
            ASSERT_TRUE(wait_until([&] { return beam.Viste().TavolaPronta(); }, 20000));
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.RTBox)->isVisible(); }, 5000));
            EXPECT_EQ(QString::fromStdString(main.Caption()).indexOf("NON AGGIORNATA"), -1);
            foto("desktop-trave-relazione.png");
            testing::click(qt_toolbar_button(barra, 30));
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.PicArm6)->isVisible(); }, 5000));
            testing::pump(200);
            const auto& f = dunor::Armature.Ferri;
            const double sx = beam.PicArm6.scale_width() / beam.PicArm6.width_pixels();
            // Clicked along its first segment until a click picks it (a label may lie over it).
            const auto scelta = [] { return dunor::Armature.TipoSelezione == "Long" && dunor::Armature.FerroSel == 1; };
            const double yb = -f.YVertice(1, 1);
            for (double xb = f.XVertice(1, 1) + 2; xb < f.XVertice(1, 2) && !scelta(); xb += 4 * sx) {
                const QPoint su_barra(static_cast<int>((xb - beam.PicArm6.scale_left()) / sx),
                                      static_cast<int>((yb - beam.PicArm6.scale_top()) / sx));
                testing::move(qt_widget(beam.PicArm6), su_barra, Qt::NoButton);
                testing::click(qt_widget(beam.PicArm6), su_barra);
                testing::pump(30);
            }
            ASSERT_TRUE(scelta()) << dunor::Armature.TipoSelezione << " " << dunor::Armature.FerroSel;
            const int n1 = f.NumFerriGruppo(1);
            testing::click(qt_toolbar_button(beam.BarraArmature, 12));  // one more bar in the group
            ASSERT_TRUE(wait_until([&] { return f.NumFerriGruppo(1) == n1 + 1; }, 3000));
            EXPECT_FALSE(beam.Viste().TavolaPronta());
            EXPECT_TRUE(beam.Viste().RelazioneSuperata());
            const int chiusi = closer.closed();
            testing::click(qt_toolbar_button(barra, 31));
            ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; }, 5000)) << "no message about the sheet";
            testing::pump(200);
            if (barra_premuta(31)) testing::click(qt_toolbar_button(barra, 31));
            const int prima = closer.closed();
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.RTBox)->isVisible(); }, 5000));
            ASSERT_TRUE(wait_until([&] { return closer.closed() > prima; }, 5000)) << "no message about the report";
            EXPECT_NE(QString::fromStdString(main.Caption()).indexOf("NON AGGIORNATA"), -1);
            foto("desktop-trave-relazione-non-aggiornata.png");
            testing::click(qt_toolbar_button(barra, 30));
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        }

        // The report marked as not current is not printed: "Stampa Relazione" of the File menu
        // says so and no print dialog comes. Then a bar dragged with the mouse and File > Esci
        // clicked: the program asks about the bars, "Sì" writes the ".arm" and the program ends.
        {
            std::vector<std::string> finestre;
            QString risposta_armatura = QString::fromUtf8("Sì");
            bool box_armatura = false;  // the bars' question with its window's caption and icon
            risposta = [&](QWidget* m) -> QAbstractButton* {
                auto* box = qobject_cast<QMessageBox*>(m);
                finestre.push_back(box ? box->text().toStdString() : m->metaObject()->className());
                if (!box) return nullptr;
                if (box->text().startsWith("Salvare le modifiche in:")) return testing::modal_button(m, "No");
                if (box->text() == QString::fromUtf8("Salvare le modifiche all'armatura?")) {
                    box_armatura = box->windowTitle() == QString::fromStdString(beam.Caption()) &&
                                   box->icon() == QMessageBox::Question;
                    if (risposta_armatura == QString::fromUtf8("Sì")) foto("desktop-trave-domanda-armatura.png");
                    return testing::modal_button(m, risposta_armatura);
                }
                return nullptr;
            };
            Menu* stampa = nullptr;
            for (Menu* i : testing::menu_item(main, "&File", "Stampa")->items())
                if (i->Caption() == "Stampa &Relazione") stampa = i;
            ASSERT_NE(stampa, nullptr);
            qt_action(*stampa)->trigger();
            ASSERT_TRUE(wait_until([&] { return !finestre.empty() && !QApplication::activeModalWidget(); }, 5000));
            EXPECT_EQ(finestre, std::vector<std::string>{
                                    "La relazione non è aggiornata: eseguire \"Aggiorna Calcoli\" prima di stamparla."});
            finestre.clear();

            if (!qt_widget(beam.PicArm6)->isVisible()) testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.PicArm6)->isVisible(); }, 5000));
            testing::pump(200);
            QWidget* pagina = qt_widget(beam.PicArm6);
            const auto& f = dunor::Armature.Ferri;
            const double sx = beam.PicArm6.scale_width() / beam.PicArm6.width_pixels();
            const auto in_pixel = [&](double xd, double yd) {
                return QPoint(static_cast<int>((xd - beam.PicArm6.scale_left()) / sx),
                              static_cast<int>((-yd - beam.PicArm6.scale_top()) / sx));
            };
            // Bar 1 picked by a click along its first segment, then dragged 40 pixels right.
            const auto scelta = [] { return dunor::Armature.TipoSelezione == "Long" && dunor::Armature.FerroSel == 1; };
            QPoint presa;
            for (double xb = f.XVertice(1, 1) + 2; xb < f.XVertice(1, 2) && !scelta(); xb += 4 * sx) {
                presa = in_pixel(xb, f.YVertice(1, 1));
                testing::move(pagina, presa, Qt::NoButton);
                testing::click(pagina, presa);
                testing::pump(30);
            }
            ASSERT_TRUE(scelta());
            const double x_prima = f.XVertice(1, 1);
            testing::press(pagina, presa);
            for (int k = 1; k <= 4; ++k) {
                testing::move(pagina, presa + QPoint(10 * k, 0), Qt::LeftButton);
                testing::pump(30);
            }
            testing::release(pagina, presa + QPoint(40, 0));
            testing::pump(100);
            // The snap, switched on above, puts the bar on its step: moved, by no exact amount.
            const double x_mossa = f.XVertice(1, 1);
            EXPECT_NE(x_mossa, x_prima);
            ASSERT_TRUE(beam.Armatura().ArmatureDaSalvare());
            const fs::path arm = dunor::rt::map_path(beam.Armatura().FileArmatura());
            std::error_code ec;
            fs::remove(arm, ec);

            // A new run from the main toolbar asks the same first: "Annulla" runs nothing and the
            // dragged bar stays where it is, the report still marked as not current.
            risposta_armatura = "Annulla";
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return !finestre.empty() && !QApplication::activeModalWidget(); }, 5000))
                << "the run asked nothing";
            testing::pump(200);
            EXPECT_EQ(finestre, std::vector<std::string>{"Salvare le modifiche all'armatura?"});
            EXPECT_TRUE(box_armatura);
            EXPECT_EQ(f.XVertice(1, 1), x_mossa);
            EXPECT_TRUE(beam.Armatura().ArmatureDaSalvare());
            EXPECT_TRUE(beam.Viste().RelazioneSuperata());
            EXPECT_FALSE(fs::exists(arm));
            finestre.clear();
            box_armatura = false;
            risposta_armatura = QString::fromUtf8("Sì");

            // File > Esci clicked in the menu bar, as the mouse does.
            auto* finestra = qobject_cast<QMainWindow*>(win);
            ASSERT_NE(finestra, nullptr);
            QMenuBar* menu = finestra->menuBar();
            QAction* file = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == "&File") file = a;
            ASSERT_TRUE(file && file->menu());
            testing::click(menu, menu->actionGeometry(file).center());
            ASSERT_TRUE(wait_until([&] { return file->menu()->isVisible(); }, 3000));
            testing::pump(100);
            QAction* esci = nullptr;
            for (QAction* a : file->menu()->actions())
                if (a->text().section('\t', 0, 0) == "&Esci") esci = a;
            ASSERT_NE(esci, nullptr);
            testing::click(file->menu(), file->menu()->actionGeometry(esci).center());
            ASSERT_TRUE(wait_until([] { return !shown_form("Dunor"); }, 10000)) << "the program did not end";
            ASSERT_FALSE(finestre.empty());
            EXPECT_EQ(finestre.back(), "Salvare le modifiche all'armatura?");
            EXPECT_TRUE(box_armatura);
            EXPECT_EQ(closer.failures(), 0) << closer.last();
            ASSERT_TRUE(fs::exists(arm));
            dunor::Armature.NumFerri = 0;
            ASSERT_TRUE(dunor::CaricaArmaturaTrave(arm).caricato);
            EXPECT_EQ(f.XVertice(1, 1), x_mossa);
        }
    };
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (!finished) {
            ADD_FAILURE() << "the program did not finish in time";
            QCoreApplication::quit();
        }
    });
    watchdog.start(60000);
    dunor::avvia_programma(ui);
    EXPECT_TRUE(finished);
    dunor::RegistraFinestreDeiModuli();
}

}  // namespace
}  // namespace platform
