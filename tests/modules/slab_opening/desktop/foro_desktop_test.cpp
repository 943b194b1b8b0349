// The slab-opening window on the desktop, through the real widgets: opened from "&Struttura", its
// three tabs with their captions and the preview following the box clicked. The pictures are those of docs/slab_opening/.
#include <QMessageBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "common/drawing/mouse_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "modules/slab_opening/drawings/foro_vista_pianta.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/qt/qt_views.h"
#include "platform/ui/bars.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/numbers.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopForo, LeTreSchedeConLAnteprima) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto* aperta = dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        ASSERT_NE(aperta, nullptr);
        auto& f = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        auto* strip = qt_widget(f.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 3);
        const char* nomi[3] = {"foro-dati-elastici.png", "foro-foro.png", "foro-solaio.png"};
        const int caselle[3] = {dunor::kForoRck, dunor::kForoLuceForoX, dunor::kForoAltezzaSolaio};
        for (int t = 0; t < 3; ++t) {
            testing::click_tab(f.SSTab1, t);
            pump(100);
            testing::click(qt_widget(f.TXT_Dati[caselle[t]]));
            pump(150);
            EXPECT_TRUE(f.UltimaAnteprima().disegnata) << t;
            EXPECT_TRUE(testing::save_screenshot(finestra, nomi[t])) << nomi[t];
            // Every box and the favourable-load boxes on their own tab: shown inside the tab
            // control on theirs, hidden on the others. The ring beams' depths stand with their
            // widths on the opening's tab, the favourable boxes each in the row of its load on
            // the slab's.
            QWidget* schede = qt_widget(f.SSTab1);
            const QRect area(schede->mapTo(finestra, QPoint(0, 0)), schede->size());
            const auto dentro = [&](QWidget* w) { return area.contains(QRect(w->mapTo(finestra, QPoint(0, 0)), w->size())); };
            for (int i = 0; i < dunor::kNumCampiForo; ++i) {
                QWidget* w = qt_widget(f.TXT_Dati[i]);
                if (w->isVisible()) {
                    EXPECT_TRUE(dentro(w)) << "tab " << t << " box " << i;
                }
            }
            for (int i : {dunor::kForoAltezzaTraveSin, dunor::kForoAltezzaTraveDes}) {
                EXPECT_EQ(qt_widget(f.TXT_Dati[i])->isVisible(), t == dunor::kSchedaForoForo) << "tab " << t << " box " << i;
                EXPECT_EQ(qt_widget(f.LB_Voce[i])->isVisible(), t == dunor::kSchedaForoForo) << "tab " << t << " box " << i;
            }
            const std::pair<CheckBox*, int> favorevoli[3] = {{&f.chkFavorev_g, dunor::kForoCaricoPermStrutturale},
                                                             {&f.chkFavorev_g2, dunor::kForoCaricoPermNonStrutturale},
                                                             {&f.chkFavorev_q, dunor::kForoCaricoAccidentale}};
            EXPECT_EQ(qt_widget(f.LB_Favorevole)->isVisible(), t == dunor::kSchedaForoSolaio) << t;
            for (const auto& [c, riga] : favorevoli) {
                QWidget* w = qt_widget(*c);
                EXPECT_EQ(w->isVisible(), t == dunor::kSchedaForoSolaio) << "tab " << t << " " << c->Name();
                if (t != dunor::kSchedaForoSolaio) continue;
                EXPECT_TRUE(dentro(w)) << c->Name();
                QWidget* b = qt_widget(f.TXT_Dati[riga]);
                const int yc = w->mapTo(finestra, w->rect().center()).y();
                const int y1 = b->mapTo(finestra, QPoint(0, 0)).y();
                EXPECT_TRUE(yc >= y1 && yc <= y1 + b->height()) << c->Name() << " beside box " << riga;
            }
        }
        // The keys through the real box: the point becomes the separator, a second one and a
        // letter are refused.
        testing::click_tab(f.SSTab1, dunor::kSchedaForoSolaio);
        pump(100);
        QWidget* copriferro = qt_widget(f.TXT_Dati[dunor::kForoCopriferro]);
        testing::click(copriferro);
        pump(50);
        f.TXT_Dati[dunor::kForoCopriferro].SetText("");
        testing::type_text(copriferro, "2.5.x");
        pump(50);
        EXPECT_EQ(f.TXT_Dati[dunor::kForoCopriferro].Text(), std::string("2") + dunor::rt::decimal_separator() + "5");
        // Steel rim beams with one profile for all four.
        testing::click_tab(f.SSTab1, dunor::kSchedaForoForo);
        pump(100);
        testing::click(qt_widget(f.OpzMateriale2));
        testing::click(qt_widget(f.chkProfilo));
        pump(50);
        ASSERT_TRUE(f.cmbProfilo.Enabled());
        testing::pick_item(f.cmbClasseFe, 2);
        pump(100);
        testing::pick_item(f.cmbProfilo, dunor::PosizioneProfiloForo("HEB 120") - 1);
        pump(100);
        EXPECT_EQ(f.cmbClasseFe.Text(), "S355");
        EXPECT_EQ(f.cmbProfilo.Text(), "HEB 120");
        EXPECT_EQ(f.dati().ProfiloScelto, 4);
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-acciaio.png"));
        for (const std::string& r : testing::captions_that_do_not_fit(f)) ADD_FAILURE() << r;
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 60000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The editor's plan picture on the real PicArm1: the five shapes with concrete rim beams (bars,
// stirrups, a picked bar and block thicker) and with steel profiles, after a run of the window's
// data with that shape.
TEST(DesktopForo, PiantaDellEditorPerOgniForma) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto* aperta = dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        ASSERT_NE(aperta, nullptr);
        auto& f = *aperta;
        f.SSTab1.SetVisible(false);
        f.PicArm1.set_geometry_twips(0, 23 * 15, 600 * 15, 700 * 15);
        f.PicArm1.SetVisible(true);
        dunor::ContestoViste c;  // no bitmap: the screen pass only
        for (const bool acciaio : {false, true}) {
            for (int t = 0; t <= 4; ++t) {
                dunor::DatiForo d = f.dati();
                d.TipoForo = t;
                d.Valori[dunor::kForoDistXVertice] = 60;
                d.Valori[dunor::kForoDistYVertice] = 50;
                d.Personalizza = 1;
                if (acciaio) {
                    d.MaterialeCA = 0;
                    d.MaterialeAcciaio = 1;
                    d.TensioneSnervamento = 275;
                }
                const dunor::RisultatiForo r =
                    dunor::AnalisiForoDimFisse(d, dunor::MaterialiForo(d, dunor::Materiali), dunor::OpzioniForo{});
                ASSERT_TRUE(r.Riuscito) << r.Messaggio;
                dunor::StatoArmature& a = dunor::Armature;
                a.Staffe.Dimensiona(4);
                a.NumStaffe = 4;
                const dunor::TraveForo* travi[4] = {&r.Sup, &r.Sin, &r.Inf, &r.Des};
                for (int k = 1; k <= 4; ++k) {
                    a.Staffe.Lbloc(k) = d.v(k % 2 ? dunor::kForoLuceForoX : dunor::kForoLuceForoY);
                    a.Staffe.PasBloc(k) = travi[k - 1]->PassoStaffe > 0 ? travi[k - 1]->PassoStaffe : 20;
                }
                a.FerroSel = 1;
                a.StaffaSel = 2;
                dunor::Vista_PiantaForo(f.PicArm1, 23, d, &r, a, 25, c);
                pump(150);
                const std::string nome =
                    std::string("foro-pianta-") + (acciaio ? "acciaio-" : "ca-") + std::to_string(t) + ".png";
                EXPECT_TRUE(testing::save_screenshot(qt_window(main), nome)) << nome;
            }
        }
        dunor::Armature = {};
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 60000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The construction sheet on the real Picture1 after a run from the main window's button: the
// whole sheet and zooms on a section with its stirrup shape and on a schedule, concrete (the
// bars the run laid out) and steel.
TEST(DesktopForo, TavolaEsecutiva) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto* aperta = dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        ASSERT_NE(aperta, nullptr);
        auto& f = *aperta;
        QWidget* finestra = qt_window(main);
        testing::ModalCloser closer;
        for (const bool acciaio : {false, true}) {
            if (acciaio) {
                f.OpzMateriale2.SetValue(true);
                f.opt_TipoForo[4].SetValue(true);
                f.TXT_Dati[dunor::kForoDistXVertice].SetText("60");
                f.TXT_Dati[dunor::kForoDistYVertice].SetText("50");
            }
            f.chkPersonalizza.SetValue(vbChecked);
            // Back to the input first: the run before ended on the reinforcement views.
            {
                auto& barra = main.control<Toolbar>("BarraStrum");
                for (int b : {28, 29}) {
                    ToolbarButton& t = barra.Buttons(b);
                    if (t.Enabled() && t.Value() == tbrPressed) testing::click(qt_toolbar_button(barra, b));
                    pump(100);
                }
            }
            testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
            ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000));
            // The schedules draw the bars the run laid out.
            EXPECT_EQ(dunor::Armature.NumFerri > 0, !acciaio);
            ASSERT_TRUE(f.PredisposizioneDisegni());
            f.SSTab1.SetVisible(false);
            f.Invia("Disegno");
            pump(300);
            EXPECT_EQ(testing::out_of_mdi_view(qt_widget(f.Picture1)), "");  // the sheet shows whole
            const std::string m = acciaio ? "acciaio" : "ca";
            EXPECT_TRUE(testing::save_screenshot(finestra, "foro-tavola-" + m + ".png"));
            // A section with its stirrups, then the first schedule.
            const double X = dunor::Vista.XOrigine, Y = dunor::Vista.YOrigine;
            const double Lx = f.dati().v(dunor::kForoLuceSolaioX);
            const double rett[2][4] = {{X + 150, -(Y + 400 + 150), X + 420, -(Y + 400 - 230)},
                                       {X - Lx - 70, -(Y - 200 + 90), X - Lx + 420, -(Y - 200 - 230)}};
            const char* nomi[2] = {"sezione", "distinta"};
            for (int z = 0; z < 2; ++z) {
                f.Invia("Zoom Estensione");
                dunor::Mouse.XMouse1 = rett[z][0];
                dunor::Mouse.YMouse1 = rett[z][1];
                dunor::Mouse.XMouse2 = rett[z][2];
                dunor::Mouse.YMouse2 = rett[z][3];
                // The picture cleared whole (the recorded pass left its persistent image).
                f.Picture1.set_auto_redraw(true);
                f.Picture1.cls();
                dunor::ZoomFinestra(f.Picture1, f, "05-ZF ");
                pump(300);
                EXPECT_TRUE(testing::save_screenshot(finestra, "foro-tavola-" + m + "-" + nomi[z] + ".png"));
            }
            f.Invia("Chiudi Vista");
            f.SSTab1.SetVisible(true);
            pump(100);
        }
        dunor::Armature = {};
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 90000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The diagrams' face after runs from the real run button: a centred and an off-centre opening
// with concrete rim beams, and steel profiles; each shown from the main toolbar's button 28 and
// saved as a picture of docs/slab_opening/, then closed back to the input for the next run.
TEST(DesktopForo, DiagrammiDopoIlCalcolo) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto* aperta = dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        ASSERT_NE(aperta, nullptr);
        auto& f = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        auto& elabora = main.control<CommandButton>("cmdElabora");
        const struct {
            const char* immagine;
            const char* distanza_x;
            bool acciaio;
        } casi[] = {{"foro-diagrammi-centrato.png", nullptr, false},
                    {"foro-diagrammi-eccentrico.png", "40", false},
                    {"foro-diagrammi-acciaio.png", nullptr, true}};
        for (const auto& c : casi) {
            SCOPED_TRACE(c.immagine);
            if (c.distanza_x) f.TXT_Dati[dunor::kForoDistanzaForoX].SetText(c.distanza_x);
            if (c.acciaio) {
                testing::click_tab(f.SSTab1, dunor::kSchedaForoForo);
                pump(100);
                testing::click(qt_widget(f.OpzMateriale2));
                pump(100);
            }
            testing::click(qt_widget(elabora));
            ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000)) << closer.last();
            pump(200);
            testing::click(qt_toolbar_button(barra, 28));
            ASSERT_TRUE(wait_until([&] {
                for (PictureBox* p : f.PicDiagrammi)
                    if (!qt_widget(*p)->isVisible()) return false;
                return true;
            }, 5000));
            pump(300);
            // The slab picture on the left, the beams in two rows beside it.
            EXPECT_LE(qt_widget(f.Pic1)->geometry().right(), qt_widget(f.Pic2)->geometry().left());
            EXPECT_LE(qt_widget(f.Pic2)->geometry().bottom(), qt_widget(f.Pic4)->geometry().top());
            EXPECT_TRUE(testing::save_screenshot(qt_window(main), c.immagine));
            // Back to the input for the next case.
            testing::click(qt_toolbar_button(barra, 28));
            pump(200);
            ASSERT_TRUE(wait_until([&] { return qt_widget(f.SSTab1)->isVisible(); }, 5000));
        }
        EXPECT_EQ(closer.failures(), 0);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 90000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopForo, LaPaginaDellArmatura) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto& f = *dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        QWidget* finestra = qt_window(main);
        auto& elabora = main.control<CommandButton>("cmdElabora");
        const struct {
            bool acciaio;
            int forma;
            const char* nome;
        } casi[] = {{false, 0, "foro-armatura-ca.png"},
                    {false, 4, "foro-armatura-ca-forma4.png"},
                    {true, 0, "foro-armatura-acciaio.png"},
                    {true, 4, "foro-armatura-acciaio-forma4.png"}};
        for (const auto& c : casi) {
            SCOPED_TRACE(c.nome);
            // Back to the input, as closing the editor brings it.
            f.Invia("Nascondi Controlli");
            f.SSTab1.SetVisible(true);
            elabora.SetEnabled(true);
            testing::click_tab(f.SSTab1, dunor::kSchedaForoForo);
            pump(100);
            testing::click(qt_widget(c.acciaio ? f.OpzMateriale2 : f.OpzMateriale1));
            testing::click(qt_widget(f.opt_TipoForo[c.forma]));
            pump(50);
            if (c.forma == 4) {
                f.TXT_Dati[dunor::kForoDistXVertice].SetText("40");
                f.TXT_Dati[dunor::kForoDistYVertice].SetText("50");
            }
            if (c.acciaio && !f.chkProfilo.Value()) {
                testing::click(qt_widget(f.chkProfilo));
                pump(50);
                testing::pick_item(f.cmbProfilo, dunor::PosizioneProfiloForo("IPE 200") - 1);
            }
            pump(50);
            testing::click(qt_widget(elabora));
            ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000));
            // The run ends on the page with the bars it laid out (none for steel profiles).
            pump(300);
            EXPECT_EQ(dunor::Armature.NumFerri > 0, !c.acciaio);
            // The plan beside them is drawn by the run itself.
            EXPECT_GT(f.ScalaDellaPianta(), 0);
            for (int n = 5; n <= 8; ++n) {
                QWidget* v = qt_widget(f.PaginaArmatura.Vista(n));
                ASSERT_TRUE(v && v->isVisible()) << n;
            }
            EXPECT_TRUE(testing::save_screenshot(finestra, c.nome));
        }
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 90000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// The section and stirrup pictures at the pointer: the upper rim beam taking in its edge beam
// (the opening 10 from it), two legs; the lower one, ordinary, with four legs.
TEST(DesktopForo, LaSezioneELeStaffeAlPuntatore) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto& f = *dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        QWidget* finestra = qt_window(main);
        // Fixed widths: the upper rim beam, 40 wide over a gap of 20, takes in the edge beam.
        f.TXT_Dati[dunor::kForoDistanzaForoY].SetText("280");
        f.TXT_Dati[dunor::kForoBaseTraveSup].SetText("40");
        f.chkPersonalizza.SetValue(vbChecked);
        std::vector<std::string> avvisi;
        testing::ModalCloser closer([&](QWidget* m) {
            const auto* b = qobject_cast<QMessageBox*>(m);
            avvisi.push_back(b ? b->text().toStdString() : m->windowTitle().toStdString());
        });
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000)) << (avvisi.empty() ? "" : avvisi.back());
        const dunor::RisultatiForo& r = *f.Risultati();
        EXPECT_TRUE(r.Sup.DiBordo) << "the upper rim beam takes in its edge beam";
        ASSERT_GT(dunor::Armature.NumFerri, 0);
        const dunor::CorniceVistaForo su = f.PaginaArmatura.Cornici.Di(dunor::kTraveSupForo);
        f.PaginaArmatura.SezioneAlPuntatore(5, su.OX + 60);
        pump(300);
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-sezione-combinata.png"));
        dunor::Armature.Staffe.BracBloc(3) = 4;
        const dunor::CorniceVistaForo giu = f.PaginaArmatura.Cornici.Di(dunor::kTraveInfForo);
        f.PaginaArmatura.SezioneAlPuntatore(7, giu.OX + 60);
        pump(300);
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-sezione-quattro-bracci.png"));
        // The block edited here saved: nothing is left to ask about at the end.
        EXPECT_TRUE(f.SalvaArmatura());
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 60000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
