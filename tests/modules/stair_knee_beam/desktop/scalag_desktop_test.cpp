// The knee-beam stair window on the desktop, through the real widgets: opened from "&Struttura",
// its three tabs in both methods, a decimal typed through the keys, the automatic loads that
// follow, every caption fitting its control. The pictures are those of docs/stair_knee_beam/.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QHelpEvent>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/bars/palette.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "platform/ui/bars.h"
#include "runtime/format.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "text_fits_support.h"
#include "tests/common/bars/etichette_prova.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

dunor::ScalaG* apri_scala(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "Sc&ala con trave a ginocchio");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("ScalaG") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::ScalaG*>(testing::shown_form("ScalaG"));
}

// The stair run from the main toolbar's button 27 with its bars laid out ("Check_InsArmature").
::testing::AssertionResult esegui_con_armature(Form& main, dunor::ScalaG& s) {
    main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
    pump(100);
    testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 27));
    if (wait_until([&] { return s.Risultati.riuscito; }, 20000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << s.Risultati.messaggio;
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

TEST(DesktopScalaG, OgniSchedaConDidascalieCheEntrano) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        auto* strip = qt_widget(s.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 3);
        const char* didascalie[3] = {"Dati Elastici", "Geometria", "Carichi"};
        const QFontMetrics fm(strip->font());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(strip->tabText(i).toStdString(), didascalie[i]);
            EXPECT_LT(fm.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width()) << didascalie[i];
        }
        testing::click_tab(s.SSTab1, 0);
        testing::click(qt_widget(s.TXT_Dati[dunor::kSgRck]));
        fotografa(finestra, "scalag-dati-elastici-sl.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        // Geometry: a flight width typed through the keys, its decimal kept, the loads following.
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        QWidget* larghezza = qt_widget(s.TXT_Dati[dunor::kSgLarghezzaRampa]);
        testing::click(larghezza);
        testing::select_text(larghezza);
        testing::type_text(larghezza, "110,5");
        pump(100);
        EXPECT_EQ(s.TXT_Dati[dunor::kSgLarghezzaRampa].Text(), std::string("110") + dunor::rt::decimal_separator() + "5");
        EXPECT_DOUBLE_EQ(s.dati().LarghezzaRampa, 110.5);
        EXPECT_EQ(s.TXT_Dati[dunor::kSgCaricoQkGinocchioRampa].Text(), "442");
        const auto rossi = [&s] {
            const auto& v = s.UltimaAnteprima().segmenti;
            return std::count_if(v.begin(), v.end(), [](const dunor::SegmentoScalaG& q) { return q.colore == 12; });
        };
        EXPECT_EQ(rossi(), 1) << "the flight's width across the upper flight of the plan";
        fotografa(finestra, "scalag-geometria.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        // Both cantilevers and a lightened landing, the left cantilever's box focused: its span red.
        s.TXT_Dati[dunor::kSgLuceSbalzoSx].SetText("60");
        s.TXT_Dati[dunor::kSgLuceSbalzoDx].SetText("60");
        testing::click(qt_widget(s.chkTipoSol));
        pump(100);
        testing::click(qt_widget(s.TXT_Dati[dunor::kSgLuceSbalzoSx]));
        pump(100);
        EXPECT_EQ(rossi(), 1);
        fotografa(finestra, "scalag-anteprima.png");
        // The loads, with the adjacent floor.
        testing::click_tab(s.SSTab1, 2);
        pump(100);
        testing::click(qt_widget(s.chkSolOrto));
        pump(100);
        EXPECT_TRUE(s.TXT_Dati[dunor::kSgLuceSolaioOrtogonale].Enabled());
        fotografa(finestra, "scalag-carichi.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        // Allowable stresses: the other rows of the material frames.
        main.control<OptionButton>("OpzTA").SetValue(true);
        pump(100);
        testing::click_tab(s.SSTab1, 0);
        pump(100);
        EXPECT_TRUE(qt_widget(s.TXT_Dati[dunor::kSgSigmaCAmm])->isVisible());
        EXPECT_FALSE(qt_widget(s.TXT_Dati[dunor::kSgFcd])->isVisible());
        fotografa(finestra, "scalag-dati-elastici-ta.png");
        for (const std::string& r : testing::captions_that_do_not_fit(s)) ADD_FAILURE() << r;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The diagram face of a stair with both cantilevers, a force and a couple, the fixed-end scheme
// on: the load schemes, the moment and shear envelopes, a read-out in the tool tip and in the
// status bar.
TEST(DesktopScalaG, DiagrammiDelCalcolo) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        dunor::OpzioniModulo.VincoliMf = true;
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        s.TXT_Dati[dunor::kSgLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kSgLuceSbalzoDx].SetText("80");
        testing::click_tab(s.SSTab1, 2);
        pump(100);
        s.TXT_Dati[dunor::kSgForzaF2].SetText("1500");
        s.TXT_Dati[dunor::kSgAscissaF2].SetText("200");
        s.TXT_Dati[dunor::kSgMomentoM1].SetText("-800");
        s.TXT_Dati[dunor::kSgAscissaM1].SetText("400");
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.DiagrammiPronti(); }, 20000));
        pump(200);
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.Pic2)->isVisible() && qt_widget(s.Pic3)->isVisible(); }, 5000));
        pump(200);
        QWidget* p1 = qt_widget(s.Pic1);
        QWidget* p2 = qt_widget(s.Pic2);
        QWidget* p3 = qt_widget(s.Pic3);
        EXPECT_LE(p1->geometry().right(), p2->geometry().left());
        EXPECT_LE(p2->geometry().bottom(), p3->geometry().top());
        EXPECT_GT(p2->width(), 400);
        EXPECT_EQ(s.SchemiCarico.Blocchi.size(), 8u);
        const dunor::RisultatiScalaG& r = s.Risultati;
        const auto& im = s.DiagrammaMomento.Imp;
        const double M = r.MomentoCam[270];
        const float x = static_cast<float>(im.OrigineVista[1] + 270), y = static_cast<float>(M / im.Scala - im.YAsse);
        s.Pic2.MouseMove(0, 0, x, y);
        EXPECT_EQ(s.Pic2.ToolTipText().rfind("X=270 [cm]  M=", 0), 0u) << s.Pic2.ToolTipText();
        EXPECT_EQ(main.control<StatusBar>("StatusBar1").Panels(7).Text(),
                  dunor::rt::format_number(x, "0") + "; " + dunor::rt::format_number(y, "0"));
        fotografa(qt_window(main), "scalag-diagrammi.png");
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::OpzioniModulo.VincoliMf = false;
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The reinforcement page of a stair with both cantilevers, its bars laid out by the run: the
// moment, the shear and the stirrup schedule in the lower panel, one picture each.
TEST(DesktopScalaG, PaginaArmaturaConLeTreVisteDelPannello) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        QWidget* finestra = qt_window(main);
        s.TXT_Dati[dunor::kSgLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kSgLuceSbalzoDx].SetText("80");
        auto& barra = main.control<Toolbar>("BarraStrum");
        ASSERT_TRUE(esegui_con_armature(main, s));
        ASSERT_GT(dunor::Armature.NumFerri, 5);
        testing::click(qt_toolbar_button(barra, 29));
        auto& p = s.PaginaArmatura;
        ASSERT_TRUE(wait_until([&] { return qt_widget(p.PicArm6)->isVisible(); }, 5000));
        pump(300);
        // The beam with both cantilevers inside the editor; the panel's title inside its band.
        EXPECT_GE(p.Telaio.OrigineArm[0], 0);
        EXPECT_LE(p.Telaio.OrigineArm[2] + p.Telaio.LuceSbalzoDx, p.PicArm6.scale_width());
        // The page takes the width its window has: the editor and the panel over it reach the
        // scroll bar at the inside's right edge.
        {
            const QWidget* editor = qt_widget(p.PicArm6);
            const QWidget* dentro = editor->parentWidget();
            ASSERT_NE(dentro, nullptr);
            EXPECT_GT(editor->geometry().right() + qt_widget(p.VScroll2)->width(), dentro->width() - 20)
                << "the editor ends at " << editor->geometry().right() << " of " << dentro->width();
        }
        fotografa(finestra, "scalag-armatura-momento.png");
        const char* tooltip[3] = {"Aggiorna Taglio Resistente", "Aggiorna Distinta Staffe", "Aggiorna Momento Resistente"};
        const char* foto[2] = {"scalag-armatura-taglio.png", "scalag-armatura-distinta.png"};
        for (int k = 0; k < 3; ++k) {
            testing::click(qt_widget(p.PicArm5), QPoint(400, 60));
            pump(200);
            EXPECT_EQ(p.Tooltip6, tooltip[k]);
            for (const auto& op : p.PicArm5.ops())
                if (const auto* t = std::get_if<TextOp>(&op)) {
                    EXPECT_LT(t->x + p.PicArm5.text_width(t->text), p.PicArm5.scale_width()) << t->text;
                }
            if (k < 2) fotografa(finestra, foto[k]);
        }
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The shipped stair's reinforcement page: every text of the editor (the rulers' labels over the
// supports and the parts, the support numbers) stands clear of the reinforcement toolbar over its
// top-left corner, the label of the left support too; pictured.
TEST(DesktopScalaG, LeQuoteDellEditorSottoLaBarra) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([](QWidget*) {});
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        ASSERT_TRUE(esegui_con_armature(main, s));
        testing::click(qt_toolbar_button(barra, 29));
        auto& p = s.PaginaArmatura;
        ASSERT_TRUE(wait_until([&] { return qt_widget(p.PicArm6)->isVisible(); }, 5000));
        pump(300);
        const QRect sotto = qt_widget(s.BarraArmature)->geometry();  // in the editor's pixels
        ASSERT_GT(sotto.height(), 0);
        // The rulers' labels are stroke text in black, the support numbers printed text.
        const auto px = [](const PixelMap& m, double x, double y) {
            return QPointF((x - m.left) * m.x_factor, (y - m.top) * m.y_factor);
        };
        int tratti = 0;
        for (const auto& op : p.PicArm6.ops()) {
            if (const auto* l = std::get_if<LineOp>(&op); l && l->color == qb_color(0)) {
                ++tratti;
                for (const QPointF q : {px(l->state.map, l->x1, l->y1), px(l->state.map, l->x2, l->y2)})
                    EXPECT_FALSE(QRectF(sotto).contains(q)) << "a label's stroke at " << q.x() << ", " << q.y()
                                                            << " under the toolbar to " << sotto.right() << ", "
                                                            << sotto.bottom();
            } else if (const auto* t = std::get_if<TextOp>(&op)) {
                const QPointF a = px(t->state.map, t->x, t->y);
                EXPECT_FALSE(QRectF(sotto).contains(a)) << "\"" << t->text << "\" at " << a.x() << ", " << a.y();
            }
        }
        EXPECT_GT(tratti, 0);
        const QSize schermo = QGuiApplication::primaryScreen()->size();
        fotografa(qt_window(main), "scalag-armatura-quote-" + std::to_string(schermo.width()) + "x" +
                                       std::to_string(schermo.height()) + ".png");
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The editor through the real mouse: the section panel follows a move over the flight with a dot
// per bar crossing it; a double click on a straight bar opens the bar dialog and one on a block
// the stirrup dialog, each pictured (docs/stair_knee_beam/) with its captions measured and
// answered "Annulla"; three blocks split at the knees are answered OK.
TEST(DesktopScalaG, SezioneAlPuntatoreEDialoghiDeiFerri) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        std::function<QAbstractButton*(QWidget*)> risposta;
        closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        s.TXT_Dati[dunor::kSgLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kSgLuceSbalzoDx].SetText("80");
        auto& barra = main.control<Toolbar>("BarraStrum");
        ASSERT_TRUE(esegui_con_armature(main, s));
        testing::click(qt_toolbar_button(barra, 29));
        auto& p = s.PaginaArmatura;
        ASSERT_TRUE(wait_until([&] { return qt_widget(p.PicArm6)->isVisible(); }, 5000));
        pump(300);
        QWidget* editor = qt_widget(p.PicArm6);
        const auto pixel = [&](double x, double y) {
            const PointD q = p.PicArm6.to_pixels(x, -y);
            return QPoint(static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)));
        };
        const auto& fe = dunor::Armature.Ferri;
        const auto& st = dunor::Armature.Staffe;

        testing::move(editor, pixel(p.Telaio.OrigineArm[1] + 250, -200), Qt::NoButton);
        pump(100);
        int punti = 0;
        for (const auto& op : p.PicArm1.ops()) punti += std::holds_alternative<CircleOp>(op) ? 1 : 0;
        EXPECT_GT(punti, 2);
        EXPECT_GT(p.Sezione.NumFerriInfSez, 0);

        std::vector<std::string> fuori;
        bool lungo = false, staf = false;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            for (const char* nome : {"frmFerriLong", "frmFerriStaf"})
                if (Form* f = testing::shown_form(nome)) {
                    pump(300);
                    (std::string(nome) == "frmFerriLong" ? lungo : staf) = true;
                    EXPECT_TRUE(testing::save_screenshot(m, std::string("scalag-") + nome + ".png"));
                    for (const auto& r : testing::captions_that_do_not_fit(*f)) fuori.push_back(r);
                    return testing::modal_button(m, "Annulla");
                }
            return nullptr;
        };
        int i = 0;
        for (int k = 1; k <= dunor::Armature.NumFerri; ++k)
            if (dunor::rt::trim(fe.TipoFerro(k).str()).starts_with("app_")) i = k;
        ASSERT_GT(i, 0);
        const std::string prima = dunor::rt::trim(fe.TestoFerro(i).str());
        const QPoint su_barra = pixel((fe.XVertice(i, 1) + fe.XVertice(i, 2)) / 2, fe.YVertice(i, 1));
        testing::move(editor, su_barra, Qt::NoButton);
        testing::double_click(editor, su_barra);
        ASSERT_TRUE(wait_until([&] { return lungo && !testing::shown_form("frmFerriLong"); }, 5000));
        EXPECT_EQ(dunor::rt::trim(fe.TestoFerro(i).str()), prima);

        // The last block (the right cantilever's) by a double click at its middle.
        const int b = dunor::Armature.NumStaffe;
        const QPoint su_blocco = pixel((st.XVerticeBlocco(b, 1) + st.XVerticeBlocco(b, 2)) / 2,
                                       (st.YVerticeBlocco(b, 1) + st.YVerticeBlocco(b, 3)) / 2);
        testing::move(editor, su_blocco, Qt::NoButton);
        testing::double_click(editor, su_blocco);
        ASSERT_TRUE(wait_until([&] { return staf && !testing::shown_form("frmFerriStaf"); }, 5000));
        EXPECT_TRUE(fuori.empty()) << fuori.front();

        // Three blocks over the span, the dialog's three columns pictured and answered OK.
        bool tre = false;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            if (!testing::shown_form("frmFerriStaf")) return nullptr;
            pump(300);
            tre = true;
            EXPECT_TRUE(testing::save_screenshot(m, "scalag-frmFerriStaf-tre-blocchi.png"));
            return testing::modal_button(m, "OK");
        };
        p.Editor.TrattoCorrente = 1;
        const int blocchi = dunor::Armature.NumStaffe;
        s.Invoca_frmFerriStaf("sin_des");
        EXPECT_TRUE(tre);
        EXPECT_EQ(dunor::Armature.NumStaffe, blocchi + 3);
        risposta = nullptr;
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        // The edited bars saved, as the user does before closing: the close has nothing to ask.
        testing::click(qt_toolbar_button(s.BarraArmature, 2));
        pump(100);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
// The construction sheet of a stair with both cantilevers after "Aggiorna Calcoli", fitted to
// the view: the envelopes with the resisting moment, the title block, the bars below.
TEST(DesktopScalaG, TavolaDopoAggiornaCalcoli) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        s.TXT_Dati[dunor::kSgLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kSgLuceSbalzoDx].SetText("80");
        auto& barra = main.control<Toolbar>("BarraStrum");
        ASSERT_TRUE(esegui_con_armature(main, s));
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.PaginaArmatura.PicArm6)->isVisible(); }, 5000));
        pump(200);
        // The editor's labels in the desktop's fonts, after the run and after "Aggiorna Calcoli"
        // (whose sheet paints the bars again): none over another text, on the title band or on a
        // bar line, each printed once.
        const auto etichette = [&](const char* foto) {
            SCOPED_TRACE(foto);
            const dunor::StatoArmature& a = dunor::Armature;
            std::vector<dunor::SegmentoFoglio> ferri;
            for (int i = 1; i <= a.NumFerri; ++i)
                for (int k = 1; k < a.Ferri.NumVertici(i); ++k)
                    ferri.push_back({a.Ferri.XVertice(i, k), a.Ferri.YVertice(i, k), a.Ferri.XVertice(i, k + 1),
                                     a.Ferri.YVertice(i, k + 1), false});
            auto& pic = s.PaginaArmatura.PicArm6;
            EXPECT_GT(dunor::etichette_test::NumeroEtichette(dunor::etichette_test::TestiVista(pic)), 3);
            const std::vector<std::string> d = dunor::etichette_test::DifettiVista(pic, ferri);
            EXPECT_TRUE(d.empty()) << dunor::etichette_test::Elenco(d);
            fotografa(qt_widget(pic), foto);
        };
        etichette("scalag-editor-etichette.png");
        // Before the sheet "Esecutivi" is greyed; after "Aggiorna Calcoli" it is offered and its
        // button shows the sheet, then closes it onto the input tabs.
        EXPECT_FALSE(qt_toolbar_button(barra, 31)->isEnabled());
        ASSERT_TRUE(s.AggiornaCalcoli());
        pump(200);
        etichette("scalag-editor-etichette-aggiornata.png");
        EXPECT_GT(s.UltimaTavola.PesoTotaleFerri, 0);
        ASSERT_TRUE(qt_toolbar_button(barra, 31)->isEnabled());
        EXPECT_TRUE(qt_action(main.control<Menu>("MNU_Vista_Disegni"))->isEnabled());
        testing::click(qt_toolbar_button(barra, 31));
        EXPECT_TRUE(wait_until([&] { return qt_widget(s.Picture1)->isVisible(); }, 5000));
        EXPECT_FALSE(qt_widget(s.SSTab1)->isVisible());
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(s.Picture1)), "");  // the sheet shows whole
        EXPECT_FALSE(qt_widget(s.PaginaArmatura.PicArm6)->isVisible());
        testing::click(qt_toolbar_button(barra, 31));
        EXPECT_TRUE(wait_until([&] { return !qt_widget(s.Picture1)->isVisible(); }, 5000));
        EXPECT_TRUE(qt_widget(s.SSTab1)->isVisible());
        // The sheet alone on the window, as the drawing view shows it.
        s.PaginaArmatura.Nascondi();
        s.SSTab1.SetVisible(false);
        s.Picture1.SetVisible(true);
        pump(300);
        fotografa(qt_window(main), "scalag-tavola.png");
        // A zoom on each piece: the display list replayed in a window around it.
        {
            const dunor::EsitoTavolaSG& e = s.UltimaTavola;
            const dunor::MisurePiantaSG& p = e.PiantaSezioni.Pianta;
            const dunor::MisureSezioneBBSG& bb = e.PiantaSezioni.SezioneBB;
            const dunor::MisureGradinoSG& g = e.PiantaSezioni.Particolare;
            const double yA = e.Y0 - e.DistanzaSezAA;
            const double W = s.Picture1.scale_width(), H = s.Picture1.scale_height();
            const auto zoom = [&](const char* nome, double x1, double y_alto, double x2) {
                const double rapporto = std::fabs(H / W);
                s.Picture1.set_auto_redraw(true);
                s.Picture1.cls();
                s.Picture1.scale(x1, -y_alto, x2, -y_alto + (x2 - x1) * rapporto);
                dunor::Disegno.PicDisegno = &s.Picture1;
                dunor::Disegno.DisegnoSuSchermo = true;
                dunor::RidisegnaDaFile();
                dunor::Disegno.DisegnoSuSchermo = false;
                fotografa(qt_window(main), nome);
            };
            zoom("scalag-tavola-sez-aa.png", e.X0 - 200, yA + 260, e.X0 + 760);
            // The bar schedule under the elevation, from its first bar down.
            ASSERT_FALSE(e.RiquadriFerri.empty());
            double fx1 = e.RiquadriFerri.front().x1, fx2 = e.RiquadriFerri.front().x2;
            for (const dunor::Riquadro& b : e.RiquadriFerri) fx1 = std::min(fx1, b.x1), fx2 = std::max(fx2, b.x2);
            zoom("scalag-tavola-ferri.png", fx1 - 40, e.RiquadriFerri.front().y2 + 60, fx2 + 40);
            zoom("scalag-tavola-pianta.png", p.xL - 80, p.b + 130, p.xR + 80);
            zoom("scalag-tavola-sez-bb.png", p.xL - 80, std::max(g.Q + g.J + 40, bb.b + 240), p.xR + 80);
            zoom("scalag-tavola-pianerottolo-gradino.png", e.XPianerottolo - 60, e.YPianerottolo + 180,
                 e.XGradino + 260);
            zoom("scalag-tavola-testate.png", e.Testate.Sx.X0 - 40, e.Testate.Sx.Y0 + 80, e.Testate.Dx.X0 + 400);
            zoom("scalag-tavola-pianerottoli.png", e.XStriscia - 40, e.YStriscia + 60, e.XStriscia + 420);
        }
        // The lightened landing: its joists and blocks in section B-B and its own section.
        s.SSTab1.SetVisible(true);
        s.chkTipoSol.SetValue(vbChecked);
        pump(100);
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.Risultati.riuscito; }, 20000)) << s.Risultati.messaggio;
        ASSERT_TRUE(s.AggiornaCalcoli());
        s.PaginaArmatura.Nascondi();
        s.SSTab1.SetVisible(false);
        s.Picture1.SetVisible(true);
        pump(300);
        {
            const dunor::EsitoTavolaSG& e = s.UltimaTavola;
            const dunor::MisurePiantaSG& p = e.PiantaSezioni.Pianta;
            const dunor::MisureSezioneBBSG& bb = e.PiantaSezioni.SezioneBB;
            EXPECT_GT(bb.NumTravetti, 0);
            const double W = s.Picture1.scale_width(), H = s.Picture1.scale_height();
            s.Picture1.set_auto_redraw(true);
            s.Picture1.cls();
            const double x1 = p.xL - 80, x2 = p.xR + 80, y = bb.b + 240;
            s.Picture1.scale(x1, -y, x2, -y + (x2 - x1) * std::fabs(H / W));
            dunor::Disegno.PicDisegno = &s.Picture1;
            dunor::Disegno.DisegnoSuSchermo = true;
            dunor::RidisegnaDaFile();
            dunor::Disegno.DisegnoSuSchermo = false;
            fotografa(qt_window(main), "scalag-tavola-alleggerito.png");
        }
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// "Aggiorna Calcoli" by limit states on the reinforcement toolbar writes the report; the report
// view opens it, shown here at chapter 2 (the stresses by section and the first checks).
TEST(DesktopScalaG, RelazioneAlCapitolo2) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget*) {});
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        s.TXT_Dati[dunor::kSgLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kSgLuceSbalzoDx].SetText("80");
        auto& barra = main.control<Toolbar>("BarraStrum");
        ASSERT_TRUE(esegui_con_armature(main, s));
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.PaginaArmatura.PicArm6)->isVisible(); }, 5000));
        pump(200);
        s.BarraArmature_ButtonClick(27);
        ASSERT_TRUE(s.UltimaRelazione.Esito.Salvata);
        // The other views' buttons released, then the report view.
        testing::click(qt_toolbar_button(barra, 29));
        pump(200);
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.RTBox)->isVisible(); }, 5000));
        pump(300);
        EXPECT_FALSE(qt_widget(s.SSTab1)->isVisible());
        EXPECT_GT(qt_widget(s.RTBox)->width(), 400);
        const std::string t = s.RTBox.Text();
        const auto c2 = t.find("2.  TRAVE A GINOCCHIO");
        ASSERT_NE(c2, std::string::npos);
        // The caret to the end and back to the chapter: its heading at the top of the view.
        s.RTBox.SetSelStart(static_cast<long>(t.size()));
        pump(100);
        s.RTBox.SetSelStart(static_cast<long>(dunor::rt::len(t.substr(0, c2))));
        pump(300);
        fotografa(qt_window(main), "scalag-relazione.png");
        // And at chapter 7, the bill.
        const auto c7 = t.find("7.  COMPUTO MATERIALI");
        ASSERT_NE(c7, std::string::npos);
        s.RTBox.SetSelStart(static_cast<long>(t.size()));
        pump(100);
        s.RTBox.SetSelStart(static_cast<long>(dunor::rt::len(t.substr(0, c7))));
        pump(300);
        fotografa(qt_window(main), "scalag-relazione-computo.png");
        testing::click(qt_toolbar_button(barra, 30));
        pump(100);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// Pins: after a box edited, "Aggiorna Calcoli" refused ("… eseguire prima il calcolo con i dati
// attuali.") greyed both print items, and Ctrl+R then did nothing and said nothing. Now the report
// of the run stays, and Ctrl+R from the box just typed says that the data were edited, as every
// window says it of a report its data left behind; nothing goes to the print dialog.
TEST(DesktopScalaG, CtrlRDopoAggiornaCalcoliRifiutatoDiceCheIDatiSonoCambiati) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        std::vector<std::string> messaggi;
        int stampe = 0;
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
            if (w->inherits("QPrintDialog")) ++stampe;
        });
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        ASSERT_TRUE(esegui_con_armature(main, s));
        int aggiorna = 0;
        for (int i = 1; i <= s.BarraArmature.ButtonCount(); ++i)
            if (s.BarraArmature.Buttons(i).ToolTipText() == "Aggiorna Calcoli") aggiorna = i;
        ASSERT_GT(aggiorna, 0);
        const auto aggiorna_calcoli = [&] {
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(s.PaginaArmatura.PicArm6)->isVisible(); }, 5000));
            pump(200);
            testing::click(qt_toolbar_button(s.BarraArmature, aggiorna));
            pump(300);
            testing::click(qt_toolbar_button(barra, 29));
            pump(200);
        };
        aggiorna_calcoli();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(s.UltimaRelazione.Esito.Salvata);
        ASSERT_TRUE(main.control<Menu>("MNU_File_Stampa_Doc", 1).Enabled());

        // The flight's width typed over through the keys, then "Aggiorna Calcoli" again: refused.
        testing::click_tab(s.SSTab1, 1);
        pump(100);
        QWidget* larghezza = qt_widget(s.TXT_Dati[dunor::kSgLarghezzaRampa]);
        testing::click(larghezza);
        testing::select_text(larghezza);
        testing::type_text(larghezza, "130");
        pump(100);
        messaggi.clear();
        aggiorna_calcoli();
        if (HasFatalFailure()) return;
        EXPECT_EQ(messaggi, std::vector<std::string>{"Aggiorna Calcoli: eseguire prima il calcolo con i dati attuali."});

        // Ctrl+R with the caret in the box just typed.
        testing::click(larghezza);
        pump(50);
        messaggi.clear();
        testing::key(larghezza, Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(wait_until([&] { return !messaggi.empty(); }, 5000)) << "Ctrl+R said nothing";
        pump(100);
        EXPECT_EQ(messaggi, std::vector<std::string>{
                                "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di "
                                "procedere."});
        EXPECT_EQ(stampe, 0) << "the report of the run before the edit went to the print dialog";
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// By allowable stresses: the report view at the table of maximum stresses, its heading at the top.
TEST(DesktopScalaG, RelazioneTAAlleMassimeSollecitazioni) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget*) {});
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        main.control<OptionButton>("OpzTA").SetValue(true);
        s.TXT_Dati[dunor::kSgLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kSgLuceSbalzoDx].SetText("80");
        auto& barra = main.control<Toolbar>("BarraStrum");
        ASSERT_TRUE(esegui_con_armature(main, s));
        ASSERT_EQ(s.Risultati.Calcolo.MetodoCalcolo, 0);
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.PaginaArmatura.PicArm6)->isVisible(); }, 5000));
        pump(200);
        s.BarraArmature_ButtonClick(27);
        ASSERT_TRUE(s.UltimaRelazioneTA.Esito.Salvata);
        testing::click(qt_toolbar_button(barra, 29));
        pump(200);
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.RTBox)->isVisible(); }, 5000));
        pump(300);
        const std::string t = s.RTBox.Text();
        const auto c = t.find("   SOLLECITAZIONI MASSIME E VERIFICHE");
        ASSERT_NE(c, std::string::npos);
        s.RTBox.SetSelStart(static_cast<long>(t.size()));
        pump(100);
        s.RTBox.SetSelStart(static_cast<long>(dunor::rt::len(t.substr(0, c))));
        pump(300);
        fotografa(qt_window(main), "scalag-relazione-ta.png");
        testing::click(qt_toolbar_button(barra, 30));
        pump(100);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The bar editor through the real widgets after a run: the reinforcement toolbar's 28 entries
// (pictures, states, one-line tooltips within the screen) pictured; a straight bar picked with a
// click and dragged 30 pixels with the snap off, within 1.5 pixels; the popup of a bar and of a
// block, each pictured with its captions fitting and one item chosen; a palette kind dragged from
// its button onto the span, its dialog answered "Annulla". The pictures are
// docs/stair_knee_beam/scalag-barra-armature.png, scalag-editor-*.png.
TEST(DesktopScalaG, EditorDelMouseEBarraArmature) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        std::function<QAbstractButton*(QWidget*)> risposta;
        closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });
        dunor::ScalaG* aperta = apri_scala(main);
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        QWidget* finestra = qt_window(main);
        s.TXT_Dati[dunor::kSgLuceSbalzoSx].SetText("100");
        s.TXT_Dati[dunor::kSgLuceSbalzoDx].SetText("80");
        main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        pump(100);
        auto& strum = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(strum, 27));
        ASSERT_TRUE(wait_until([&] { return s.Risultati.riuscito; }, 20000)) << s.Risultati.messaggio;
        testing::click(qt_toolbar_button(strum, 29));
        auto& p = s.PaginaArmatura;
        ASSERT_TRUE(wait_until([&] { return qt_widget(p.PicArm6)->isVisible(); }, 5000));
        pump(300);

        // The toolbar: every button that is one shows its picture, its state and its tooltip on
        // one line within the screen; the snap box between 24 and 27.
        auto& ba = s.BarraArmature;
        ASSERT_EQ(ba.ButtonCount(), 28);
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        for (int b = 1; b <= 28; ++b) {
            const ToolbarButton& tb = ba.Buttons(b);
            if (tb.Style() == tbrSeparator || tb.Style() == tbrPlaceholder) continue;
            auto* w = qobject_cast<QToolButton*>(qt_toolbar_button(ba, b));
            ASSERT_NE(w, nullptr) << b;
            EXPECT_TRUE(w->isVisible()) << b;
            EXPECT_FALSE(w->icon().isNull()) << b;
            EXPECT_EQ(w->isEnabled(), tb.Enabled()) << b;
            EXPECT_LE(w->geometry().right(), qt_widget(ba)->width()) << b << " past the bar's end";
            QHelpEvent aiuto(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
            QApplication::sendEvent(w, &aiuto);
            pump(50);
            EXPECT_TRUE(QToolTip::isVisible()) << b;
            EXPECT_EQ(QToolTip::text().toStdString(), tb.ToolTipText()) << b;
            for (QWidget* x : QApplication::topLevelWidgets())
                if (x->inherits("QTipLabel") && x->isVisible()) {
                    EXPECT_TRUE(schermo.contains(x->geometry())) << b << ": \"" << tb.ToolTipText() << "\"";
                    EXPECT_LE(x->height(), 2 * QFontMetrics(x->font()).height()) << b << " on more than one line";
                }
            if (b == 10) fotografa(finestra, "scalag-barra-armature.png");
            QToolTip::hideText();
        }
        {
            QWidget* spunta = qt_widget(s.chkSnap);
            ASSERT_TRUE(spunta->isVisible());
            const QRect prima = qt_toolbar_button(ba, 24)->geometry(), dopo = qt_toolbar_button(ba, 27)->geometry();
            const QRect r(qt_widget(ba)->mapFromGlobal(spunta->mapToGlobal(QPoint(0, 0))), spunta->size());
            EXPECT_GT(r.left(), prima.right());
            EXPECT_LT(r.right(), dopo.left());
            QWidget* sopra = QApplication::widgetAt(spunta->mapToGlobal(spunta->rect().center()));
            EXPECT_EQ(sopra, spunta) << "covered by " << (sopra ? sopra->metaObject()->className() : "nothing") << " "
                                     << (sopra ? sopra->objectName().toStdString() : "") << " at "
                                     << r.left() << "," << r.top() << " " << r.width() << "x" << r.height();
            // The snap off, so that the drag follows the mouse.
            testing::click(spunta);
            pump(50);
            ASSERT_EQ(s.chkSnap.Value(), vbUnchecked);
        }

        // Each longitudinal kind's button lies on the cell that picks its kind (two a row).
        for (int b = 1; b <= 10; ++b) {
            QWidget* w = qt_toolbar_button(p.Toolbar1, b);
            ASSERT_NE(w, nullptr) << b;
            const QPoint c = w->geometry().center();
            EXPECT_EQ(dunor::PulsantePalette(4, c.x() * 15.0, c.y() * 15.0), p.Toolbar1.Buttons(b).Tag()) << b;
        }

        QWidget* editor = qt_widget(p.PicArm6);
        const auto pixel = [&](double x, double y) {
            const PointD q = p.PicArm6.to_pixels(x, -y);
            return QPoint(static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)));
        };
        const auto& A = dunor::Armature;
        const auto& fe = A.Ferri;
        const auto& st = A.Staffe;
        // The last straight bar, picked with a click along it.
        int i = 0;
        for (int k = 1; k <= A.NumFerri; ++k)
            if (dunor::rt::trim(fe.TipoFerro(k).str()).starts_with("app_")) i = k;
        ASSERT_GT(i, 0);
        QPoint presa;
        for (double t = 0.3; t < 0.8 && presa.isNull(); t += 0.05) {
            const QPoint q = pixel(fe.XVertice(i, 1) + t * (fe.XVertice(i, 2) - fe.XVertice(i, 1)), fe.YVertice(i, 1));
            testing::move(editor, q, Qt::NoButton);
            testing::click(editor, q);
            pump(30);
            if (A.TipoSelezione == "Long" && A.FerroSel == i) presa = q;
        }
        ASSERT_FALSE(presa.isNull()) << "no click picks bar " << i;
        const double x1 = fe.XVertice(i, 1), y1 = fe.YVertice(i, 1);
        testing::press(editor, presa);
        for (int k = 1; k <= 6; ++k) {
            testing::move(editor, presa + QPoint(5 * k, 0), Qt::LeftButton);
            pump(20);
        }
        ASSERT_NE(s.Editore(), nullptr);
        ASSERT_EQ(s.Editore()->stato(), dunor::FaseMouse::Trascina);
        fotografa(finestra, "scalag-editor-trascina.png");
        testing::release(editor, presa + QPoint(30, 0));
        pump(100);
        const double r6 = p.PicArm6.scale_width() / p.PicArm6.width_pixels();
        EXPECT_NEAR(fe.XVertice(i, 1) - x1, 30 * r6, 1.5 * r6);
        EXPECT_NEAR(fe.YVertice(i, 1), y1, 1.5 * r6);

        // The popup of the bar and of a block: captions fitting, one item chosen.
        const auto popup = [&](QPoint su, const char* foto, const char* voce) {
            bool aperto = false;
            QTimer::singleShot(400, [&] {
                auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                aperto = m != nullptr;
                if (!m) return;
                QAction* scelta = nullptr;
                for (QAction* a : m->actions()) {
                    if (!a->isVisible() || a->isSeparator()) continue;
                    EXPECT_LE(QFontMetrics(m->font()).horizontalAdvance(a->text()), m->actionGeometry(a).width())
                        << a->text().toStdString();
                    if (a->text() == voce) scelta = a;
                }
                testing::save_screenshot(finestra, foto);
                ASSERT_NE(scelta, nullptr) << voce;
                testing::click(m, m->actionGeometry(scelta).center());
            });
            testing::move(editor, su, Qt::NoButton);
            testing::press(editor, su, Qt::RightButton);
            testing::release(editor, su, Qt::RightButton);
            ASSERT_TRUE(wait_until([&] { return aperto && !QApplication::activePopupWidget(); }, 5000)) << "no popup";
            pump(100);
        };
        const int numero = fe.NumFerriGruppo(i);
        popup(presa + QPoint(30, 0), "scalag-editor-popup-ferro.png", "Aumenta numero ferri");
        EXPECT_EQ(fe.NumFerriGruppo(i), numero + 1);
        EXPECT_EQ(main.control<Menu>("PU_Long_AllineaRampa").Caption(), "Allinea orizzontalmente...");
        const int b = A.NumStaffe;
        const double passo = st.PasBloc(b);
        popup(pixel((st.XVerticeBlocco(b, 1) + st.XVerticeBlocco(b, 2)) / 2,
                    (st.YVerticeBlocco(b, 1) + st.YVerticeBlocco(b, 3)) / 2),
              "scalag-editor-popup-staffe.png", "Aumenta passo");
        EXPECT_EQ(A.StaffaSel, b);
        EXPECT_DOUBLE_EQ(st.PasBloc(b), passo + 1);

        // The side bar dragged from its palette button onto the span: built, its dialog answered.
        bool dialogo = false;
        risposta = [&](QWidget* m) -> QAbstractButton* {
            if (!testing::shown_form("frmFerriLong")) return nullptr;
            pump(100);
            dialogo = true;
            return testing::modal_button(m, "Annulla");
        };
        const int n = A.NumFerri;
        QWidget* tasto = qt_toolbar_button(p.Toolbar2, 1);
        ASSERT_NE(tasto, nullptr);
        const QPoint sopra = pixel(p.Telaio.OrigineArm[1] + 270, p.Telaio.YOrigineArm - 200);
        testing::press(tasto, tasto->rect().center());
        pump(50);
        EXPECT_EQ(s.TipoPalette, "dir_par");
        testing::release(tasto, tasto->mapFromGlobal(editor->mapToGlobal(sopra)));
        pump(50);
        testing::move(editor, sopra, Qt::NoButton);
        ASSERT_TRUE(wait_until([&] { return dialogo && !testing::shown_form("frmFerriLong"); }, 5000));
        pump(100);
        risposta = nullptr;
        ASSERT_EQ(A.NumFerri, n + 1);
        EXPECT_EQ(dunor::rt::trim(fe.TipoFerro(n + 1).str()), "dir_par");
        EXPECT_TRUE(s.TipoPalette.empty());
        EXPECT_EQ(p.Toolbar2.Buttons(1).Value(), tbrUnpressed);
        fotografa(finestra, "scalag-editor-palette.png");
        // The edited bars saved, as the user does before closing: the close has nothing to ask.
        testing::click(qt_toolbar_button(s.BarraArmature, 2));
        pump(100);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace platform
