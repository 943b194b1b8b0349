// The reinforcement toolbar of the slab-opening editor on the desktop, through the real buttons:
// after a run from the real run button, a bar picked and thickened with button 15, the re-check
// of button 28 writing the report, the snap box switched off and on, and a steel rim beam's
// profile changed in its chooser. The pictures are those of docs/slab_opening/.
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/qt/qt_views.h"
#include "platform/ui/bars.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/text.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopForo, BarraDellArmatura) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        Menu* voce = testing::menu_item(main, "&Struttura", "&Foro - Ribassamento");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Foro") != nullptr; }));
        pump(300);
        auto& f = *dynamic_cast<dunor::Foro*>(testing::shown_form("Foro"));
        QWidget* finestra = qt_window(main);
        auto& principale = main.control<Toolbar>("BarraStrum");
        auto& elabora = main.control<CommandButton>("cmdElabora");
        Toolbar& barra = f.BarraArmature;
        testing::click(qt_widget(elabora));
        ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000)) << closer.last();
        pump(300);
        // The strip carries the toolbar and, right of "Aggiorna Calcoli", the snap controls.
        QWidget* strip = qt_widget(f.PicArm3);
        ASSERT_TRUE(qt_widget(barra)->isVisible());
        ASSERT_TRUE(qt_widget(f.chkSnap)->isVisible() && qt_widget(f.txt_snap)->isVisible());
        const QRect r28 = qt_toolbar_button(barra, 28)->geometry();
        EXPECT_GT(qt_widget(f.chkSnap)->geometry().left(), r28.right());
        EXPECT_LT(qt_widget(f.txt_snap)->geometry().bottom(), strip->height());
        EXPECT_LT(qt_widget(f.chkSnap)->geometry().bottom(), strip->height());
        EXPECT_LT(qt_widget(barra)->geometry().bottom(), strip->height());
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-barra-armature.png"));

        // The upper beam's first bar picked, then the real button 15.
        dunor::Armature.TipoSelezione = "Long";
        dunor::Armature.FerroSel = 1;
        f.Comandi.Profili.PicArmCorrente = 5;
        f.AbilitaPulsantiSelezione();
        pump(100);
        EXPECT_TRUE(qt_toolbar_button(barra, 15)->isEnabled());
        EXPECT_FALSE(qt_toolbar_button(barra, 18)->isEnabled());
        const int fi = dunor::Armature.Ferri.Diametro(1);
        testing::click(qt_toolbar_button(barra, 15));
        pump(200);
        EXPECT_EQ(dunor::Armature.Ferri.Diametro(1), fi + 2);
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-barra-armature-ferro.png"));
        // The re-check, the sheet and the report of the edited bars.
        dunor::Percorsi.FileRelazione.clear();
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000)) << closer.last();
        pump(200);
        EXPECT_NE(f.Risultati()->Sup.DescrFerriSup.find(std::to_string(fi + 2)), std::string::npos);
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-barra-armature-aggiorna.png"));
        // The snap off and on again through its real box.
        testing::click(qt_widget(f.chkSnap));
        pump(100);
        EXPECT_EQ(dunor::Mouse.StatoSnap, "SNAP OFF");
        EXPECT_FALSE(qt_widget(f.txt_snap)->isEnabled());
        testing::click(qt_widget(f.chkSnap));
        pump(100);
        EXPECT_EQ(dunor::Mouse.StatoSnap, "SNAP ON");
        // The bars saved: nothing is left to ask about at the end.
        testing::click(qt_toolbar_button(barra, 2));
        pump(200);
        for (const std::string& m : testing::captions_that_do_not_fit(f)) ADD_FAILURE() << m;

        // Steel rim beams: the left beam's profile chosen in its list, then the re-check.
        for (int b : {28, 29}) {
            ToolbarButton& t = principale.Buttons(b);
            if (t.Enabled() && t.Value() == tbrPressed) testing::click(qt_toolbar_button(principale, b));
            pump(100);
        }
        ASSERT_TRUE(wait_until([&] { return qt_widget(f.SSTab1)->isVisible(); }, 5000));
        testing::click_tab(f.SSTab1, dunor::kSchedaForoForo);
        pump(100);
        testing::click(qt_widget(f.OpzMateriale2));
        pump(100);
        testing::click(qt_widget(elabora));
        ASSERT_TRUE(wait_until([&] { return f.Risultati() != nullptr; }, 20000)) << closer.last();
        pump(300);
        f.ScegliProfilo(6);
        pump(200);
        ASSERT_TRUE(qt_widget(f.NewComboProf)->isVisible());
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-barra-profilo.png"));
        // An entry the list shows without scrolling, a few below the run's profile.
        const int scelto = f.NewComboProf.ListIndex() + 3;
        const std::string nome = f.NewComboProf.List(scelto);
        testing::pick_item(f.NewComboProf, scelto);
        pump(200);
        EXPECT_FALSE(qt_widget(f.NewComboProf)->isVisible());
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([&] { return dunor::rt::trim(f.Risultati()->Sin.Profilo.Nome) == nome; }, 20000));
        pump(200);
        EXPECT_TRUE(testing::save_screenshot(finestra, "foro-barra-profilo-scelto.png"));
        testing::click(qt_toolbar_button(barra, 2));
        pump(200);
        EXPECT_EQ(closer.failures(), 0);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    }, 90000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
