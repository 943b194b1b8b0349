// The slab-opening window on the desktop, through the real widgets: opened from "&Struttura", its
// three tabs with their captions and the preview following the box clicked. The pictures are those of docs/slab_opening/.
#include <QTabBar>

#include <gtest/gtest.h>

#include <string>

#include "common/stato_modulo.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "common/drawing/mouse_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "modules/slab_opening/reinforcement/foro_vista_pianta.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/qt/qt_views.h"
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
// bar rows laid out one by one) and steel.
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
            testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
            ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000));
            const dunor::RisultatiForo& r = *f.Risultati();
            auto& a = dunor::Armature;
            a = {};
            a.Ferri.Dimensiona(dunor::kMaxFerriLongForo, 6);
            a.Staffe.Dimensiona(dunor::kMaxBlocchiStaffeForo);
            dunor::ContestoRigheForo c;
            c.LunghezzaNettaTrave = 150;
            c.Copriferro = 3;
            c.FiMinPrinc = 12;
            c.AltezzaTesto = 8;
            const int n[8] = {r.Sup.NumFerriSup, r.Sup.NumFerriInf, r.Sin.NumFerriSup, r.Sin.NumFerriInf,
                              r.Inf.NumFerriSup, r.Inf.NumFerriInf, r.Des.NumFerriSup, r.Des.NumFerriInf};
            for (int g = 0; g < 8 && !acciaio; ++g)
                for (int k = 0; k < n[g]; ++k) {
                    ++a.NumFerri;
                    c.YCursore = g % 2 ? -20 : 0;
                    dunor::LeggiFerroForo(a, c, g % 2 ? "dir_inf" : "dir_sup");
                    dunor::AggiornaValoriForo(a, g % 2 ? "dir_inf" : "dir_sup", a.NumFerri);
                }
            ASSERT_TRUE(f.PredisposizioneDisegni());
            f.SSTab1.SetVisible(false);
            f.Invia("Disegno");
            pump(300);
            const std::string m = acciaio ? "acciaio" : "ca";
            EXPECT_TRUE(testing::save_screenshot(finestra, "foro-tavola-" + m + ".png"));
            // A section with its stirrups, then the first schedule.
            const double X = dunor::Vista.XOrigine, Y = dunor::Vista.YOrigine;
            const double Lx = f.dati().v(dunor::kForoLuceSolaioX);
            const double rett[2][4] = {{X + 150, -(Y + 400 + 150), X + 420, -(Y + 400 - 230)},
                                       {X - Lx - 70, -(Y - 200 + 90), X - Lx + 420, -(Y - 200 - 50)}};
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

}  // namespace
}  // namespace platform
