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

}  // namespace
}  // namespace platform
