// The wall's result diagrams on the desktop, through the real widgets: the example cantilever
// run from toolbar button 27, "Mostra Diagrammi" (button 28), both pictures shown side by side
// inside the window with the mouse's read-out as a tooltip; the pictures
// docs/retaining_wall/muro-diagrammi-finestra.png.
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>

#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopDiagrammiMuro, EseguiEMostraDiagrammi) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) { (void)w; });
        Menu* muri = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloMuro).voce_menu);
        ASSERT_NE(muri, nullptr);
        for (Menu* m : muri->items())
            if (m->Caption() == "Muro a &Mensola") qt_action(*m)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Muro") != nullptr; }));
        pump(300);
        auto* m = dynamic_cast<dunor::Muro*>(testing::shown_form("Muro"));
        ASSERT_NE(m, nullptr);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return m->risultati().Riuscito; }, 20000)) << m->risultati().Messaggio;
        pump(200);
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([&] { return qt_widget(m->Armatura.Pic1)->isVisible() && qt_widget(m->Armatura.Pic2)->isVisible(); }, 5000));
        pump(200);
        QWidget* p1 = qt_widget(m->Armatura.Pic1);
        QWidget* p2 = qt_widget(m->Armatura.Pic2);
        // Side by side, neither covering the other.
        EXPECT_LE(p1->geometry().right(), p2->geometry().left());
        EXPECT_GT(p1->width(), 200);
        // The pointer over the base of the pressure picture reads a pressure.
        const auto g = dunor::MisuraDiagrammaPressioniMuro(m->dati(), m->risultati(), m->Armatura.Pic2.width_pixels(),
                                                           m->Armatura.Pic2.height_pixels());
        m->Armatura.Pic2.MouseMove(0, 0, static_cast<float>(g.RiferimentoInizio.x + 10),
                          static_cast<float>(-g.RiferimentoInizio.y + 5));
        EXPECT_NE(m->Armatura.Pic2.ToolTipText().find("Sigma="), std::string::npos) << m->Armatura.Pic2.ToolTipText();
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "muro-diagrammi-finestra.png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
