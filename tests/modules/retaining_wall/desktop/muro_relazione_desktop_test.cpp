// The wall's limit-state report on the desktop, through the real widgets: the example basement
// wall run from toolbar button 27, "Aggiorna Calcoli" (button 28 of the reinforcement toolbar),
// then "Mostra Relazione" (button 30) shows the report box with its rulers, the report unedited;
// the picture docs/retaining_wall/muro-relazione-finestra.png.
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>

#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopRelazioneMuro, AggiornaCalcoliEMostraRelazione) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) { (void)w; });
        Menu* muri = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloMuro).voce_menu);
        ASSERT_NE(muri, nullptr);
        for (Menu* m : muri->items())
            if (m->Caption() == "Muro di &Cantina") qt_action(*m)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Muro") != nullptr; }));
        pump(300);
        auto* m = dynamic_cast<dunor::Muro*>(testing::shown_form("Muro"));
        ASSERT_NE(m, nullptr);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return m->risultati().Riuscito; }, 20000)) << m->risultati().Messaggio;
        pump(200);
        m->Armatura.Clic(28);
        ASSERT_TRUE(wait_until([&] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000));
        pump(200);
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(m->RTBox)->isVisible(); }, 5000));
        pump(300);
        EXPECT_TRUE(qt_widget(m->PicLef)->isVisible());
        EXPECT_NE(m->RTBox.Text().find("OPERA DI SOSTEGNO - MURO DI CANTINA"), std::string::npos);
        // Loaded for reading: not an edit of the user's.
        EXPECT_FALSE(dunor::Relazione.RelazioneDaRigenerare);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "muro-relazione-finestra.png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
