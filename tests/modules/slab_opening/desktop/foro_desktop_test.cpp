// The slab-opening window on the desktop, through the real widgets: opened from "&Struttura", its
// three tabs with their captions and the preview following the box clicked. The pictures are those of docs/slab_opening/.
#include <QMessageBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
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

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// Two top and two bottom bars and a block on each rim beam's view, at its faces, as the editor
// builds new rows.
void RigheSulleViste(const dunor::Foro& f) {
    auto& a = dunor::Armature;
    a.Ferri.Dimensiona(dunor::kMaxFerriLongForo, 6);
    a.Staffe.Dimensiona(dunor::kMaxBlocchiStaffeForo);
    a.NumFerri = a.NumStaffe = 0;
    const dunor::RisultatiForo& r = *f.Risultati();
    const dunor::DatiVisteForo d = dunor::DatiVisteForoDa(f.dati(), r);
    const dunor::TraveForo* travi[4] = {&r.Sup, &r.Sin, &r.Inf, &r.Des};
    std::array<int, 8> strati{};
    for (int t = 0; t < 4; ++t) {
        const dunor::CorniceVistaForo c = f.PaginaArmatura.Cornici.Di(t);
        const bool acciaio = d.MaterialeAcciaio == 1;
        const double T = dunor::LunghezzaVistaForo(d, t, acciaio);
        const double H = acciaio ? d.Travi[t].H : travi[t]->Altezza;
        dunor::ContestoRigheForo k;
        k.LunghezzaNettaTrave = T - 6;
        k.OrigineXFeTraVert = c.OX + 3;
        k.AltezzaStaffa = H - 6;
        k.OrigineYStaffe = c.OY;
        k.PassoStaffe = 15;
        k.Copriferro = 3;
        k.FiMinPrinc = 12;
        k.FiMinStaf = 8;
        k.AncStaf = 10;
        k.ScalaFeTraVert = c.Scala;
        k.AltezzaTesto = 6 * c.Scala;
        for (const double y : {c.OY - 4, c.OY - H + 4}) {
            ++a.NumFerri;
            k.YCursore = y;
            dunor::LeggiFerroForo(a, k, y > c.OY - H / 2 ? "dir_sup" : "dir_inf");
        }
        strati[2 * t] = strati[2 * t + 1] = 1;
        ++a.NumStaffe;
        dunor::LeggiFerroForo(a, k, "centro");
    }
    const_cast<dunor::Foro&>(f).PaginaArmatura.NumFerriStrati = strati;
}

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
            f.Invia("Nascondi Controlli");
            f.Invia("Mostra Armatura");
            RigheSulleViste(f);
            f.PaginaArmatura.RidisegnaFerri();
            pump(300);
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
        f.Invia("Nascondi Controlli");
        f.Invia("Mostra Armatura");
        RigheSulleViste(f);
        f.PaginaArmatura.RidisegnaFerri();
        const dunor::CorniceVistaForo su = f.PaginaArmatura.Cornici.Di(dunor::kTraveSupForo);
        f.PaginaArmatura.SezioneAlPuntatore(5, su.OX + 60);
        pump(300);
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-sezione-combinata.png"));
        dunor::Armature.Staffe.BracBloc(3) = 4;
        const dunor::CorniceVistaForo giu = f.PaginaArmatura.Cornici.Di(dunor::kTraveInfForo);
        f.PaginaArmatura.SezioneAlPuntatore(7, giu.OX + 60);
        pump(300);
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-sezione-quattro-bracci.png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 60000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
