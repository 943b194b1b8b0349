// The footing's run on the desktop, through the real widgets: toolbar button 27 with an unsound
// cover and coefficient (two messages, the focus on the coefficient), then a moment that puts
// the resultant outside the base (the stop), then a good run. Each message box is pictured
// (plinto-esegui-*.png).
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopEseguiPlinto, MessaggiInterruzioneECalcolo) {
    std::vector<std::string> messaggi, titoli;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return;
            messaggi.push_back(box->text().toStdString());
            titoli.push_back(box->windowTitle().toStdString());
            EXPECT_TRUE(testing::save_screenshot(box, "plinto-esegui-" + std::to_string(messaggi.size()) + ".png"));
        });
        Menu* voce = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloPlinto).voce_menu);
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("PlintoDir") != nullptr; }));
        pump(300);
        auto* p = dynamic_cast<dunor::Plinto*>(testing::shown_form("PlintoDir"));
        ASSERT_NE(p, nullptr);
        auto scrivi = [&](int scheda, int casella, const char* testo) {
            testing::click_tab(p->SSTab1, scheda);
            pump(50);
            auto* e = qobject_cast<QLineEdit*>(qt_widget(p->TXT_Dati[casella]));
            ASSERT_NE(e, nullptr) << casella;
            testing::click(e);
            e->selectAll();
            testing::type_text(e, QString::fromUtf8(testo));
            pump(50);
            ASSERT_EQ(p->TXT_Dati[casella].Text(), testo) << casella;
        };
        auto& barra = main.control<Toolbar>("BarraStrum");
        auto esegui = [&](std::size_t attesi) {
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return messaggi.size() >= attesi && !QApplication::activeModalWidget(); }, 10000))
                << messaggi.size();
            pump(200);
        };

        scrivi(1, dunor::kPlCopriferro, "2");
        scrivi(0, dunor::kPlCoeffOmog, "0");
        esegui(2);
        ASSERT_EQ(messaggi.size(), 2u);
        EXPECT_EQ(messaggi[0], "Copriferro=2: Valore non ammesso.\nValore minimo: 3");
        EXPECT_EQ(messaggi[1], "Coeff. omogen.=0: Valore non ammesso.\nValore consigliato: 15");
        EXPECT_TRUE(p->TXT_Dati[dunor::kPlCoeffOmog].focused());
        EXPECT_FALSE(p->risultati().Riuscito);

        scrivi(1, dunor::kPlCopriferro, "4");
        scrivi(0, dunor::kPlCoeffOmog, "15");
        scrivi(3, dunor::kPlMomentoXG1, "80000");
        esegui(3);
        ASSERT_EQ(messaggi.size(), 3u);
        EXPECT_EQ(messaggi[2], "Il calcolo non può essere eseguito.\nLa risultante è esterna alla base del plinto.");
        EXPECT_EQ(titoli[2], "Dunor");
        EXPECT_FALSE(p->risultati().Riuscito);

        scrivi(3, dunor::kPlMomentoXG1, "3000");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return p->risultati().Riuscito; }, 10000)) << p->risultati().Messaggio;
        EXPECT_EQ(messaggi.size(), 3u);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "plinto-esegui-finestra.png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
