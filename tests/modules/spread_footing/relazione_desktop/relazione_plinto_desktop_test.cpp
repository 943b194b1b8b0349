// The footing's report on the desktop, through the real widgets: a run from toolbar button 27,
// "Aggiorna Calcoli", then "Mostra Relazione" from button 30; the report view is pictured
// (plinto-relazione-finestra.png).
#include <QApplication>

#include <gtest/gtest.h>

#include <string>

#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopRelazionePlinto, AggiornaCalcoliEMostraRelazione) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget*) {});
        Menu* voce = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloPlinto).voce_menu);
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("PlintoDir") != nullptr; }));
        pump(300);
        auto* p = dynamic_cast<dunor::Plinto*>(testing::shown_form("PlintoDir"));
        ASSERT_NE(p, nullptr);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return p->risultati().Riuscito; }, 10000)) << p->risultati().Messaggio;
        pump(200);
        p->AggiornaCalcoli();
        ASSERT_TRUE(p->riverifica().Riuscito) << p->riverifica().Messaggio;
        ASSERT_FALSE(dunor::Percorsi.FileRelazione.empty());
        pump(100);
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(p->RTBox)->isVisible(); }, 5000));
        pump(300);
        EXPECT_NE(p->RTBox.Text().find("PLINTO DIRETTO IN C.A."), std::string::npos);
        EXPECT_NE(p->RTBox.Text().find("1.  DATI GEOMETRICI ED ELASTICI"), std::string::npos);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "plinto-relazione-finestra.png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
