// The knee-beam stair window on the desktop, through the real widgets: opened from "&Struttura",
// its three tabs in both methods, a decimal typed through the keys, the automatic loads that
// follow, every caption fitting its control. The pictures are those of docs/stair_knee_beam/.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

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
        testing::key(larghezza, Qt::Key_A, Qt::ControlModifier);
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
        main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        pump(100);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.Risultati.riuscito; }, 20000)) << s.Risultati.messaggio;
        ASSERT_GT(dunor::Armature.NumFerri, 5);
        testing::click(qt_toolbar_button(barra, 29));
        auto& p = s.PaginaArmatura;
        ASSERT_TRUE(wait_until([&] { return qt_widget(p.PicArm6)->isVisible(); }, 5000));
        pump(300);
        // The beam with both cantilevers inside the editor; the panel's title inside its band.
        EXPECT_GE(p.Telaio.OrigineArm[0], 0);
        EXPECT_LE(p.Telaio.OrigineArm[2] + p.Telaio.LuceSbalzoDx, p.PicArm6.scale_width());
        fotografa(finestra, "scalag-armatura-momento.png");
        const char* tooltip[3] = {"Aggiorna Taglio Resistente", "Aggiorna Distinta Staffe", "Aggiorna Momento Resistente"};
        const char* foto[2] = {"scalag-armatura-taglio.png", "scalag-armatura-distinta.png"};
        for (int k = 0; k < 3; ++k) {
            testing::click(qt_widget(p.PicArm5), QPoint(400, 60));
            pump(200);
            EXPECT_EQ(p.Tooltip6, tooltip[k]);
            for (const auto& op : p.PicArm5.ops())
                if (const auto* t = std::get_if<TextOp>(&op))
                    EXPECT_LT(t->x + p.PicArm5.text_width(t->text), p.PicArm5.scale_width()) << t->text;
            if (k < 2) fotografa(finestra, foto[k]);
        }
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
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
        main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        pump(100);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.Risultati.riuscito; }, 20000)) << s.Risultati.messaggio;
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
        main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        pump(100);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.Risultati.riuscito; }, 20000)) << s.Risultati.messaggio;
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.PaginaArmatura.PicArm6)->isVisible(); }, 5000));
        pump(200);
        ASSERT_TRUE(s.AggiornaCalcoli());
        EXPECT_GT(s.UltimaTavola.PesoTotaleFerri, 0);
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
        main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
        pump(100);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.Risultati.riuscito; }, 20000)) << s.Risultati.messaggio;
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

}  // namespace platform
