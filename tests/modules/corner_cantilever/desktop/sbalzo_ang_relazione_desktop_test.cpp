// The corner cantilever's report on the desktop, through the real widgets: a run by limit states,
// "Aggiorna Calcoli", the report view opened from the main toolbar and shown at the counterweight
// beam's checks. The picture is that of docs/corner_cantilever/.
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/common/cantilevers/desktop_sbalzo.h"
#include "runtime/text.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopSbalzoAngRelazione, AlleVerificheDellaTraveDiContrappeso) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        auto* aperta = sbalzi::apri_sbalzo<dunor::SbalzoAng>(main, "S&balzo d'Angolo", "SbalzoAng");
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        main.control<OptionButton>("OpzSL").SetValue(true);
        pump(100);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.Risultati().Riuscito; }, 20000)) << s.Risultati().Messaggio;
        pump(200);
        s.SetTag("Aggiorna Calcoli");
        s.CosaFare();
        ASSERT_TRUE(s.UltimaRelazione().Esito.Salvata) << (messaggi.empty() ? "" : messaggi.back());
        // The reinforcement view released, then the report view.
        testing::click(qt_toolbar_button(barra, 29));
        pump(200);
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.RTBox)->isVisible(); }, 5000));
        pump(300);
        EXPECT_FALSE(qt_widget(s.SSTab1)->isVisible());
        EXPECT_FALSE(qt_widget(s.PicArm1)->isVisible());
        const std::string t = s.RTBox.Text();
        const auto trave = t.find("TRAVE DI CONTRAPPESO");
        ASSERT_NE(trave, std::string::npos);
        EXPECT_NE(t.find("Verifiche SLU", trave), std::string::npos);
        // The caret to the end and back to the beam: its heading at the top of the view.
        s.RTBox.SetSelStart(static_cast<long>(dunor::rt::len(t)));
        pump(100);
        s.RTBox.SetSelStart(static_cast<long>(dunor::rt::len(t.substr(0, trave))));
        pump(300);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "sbalzo-ang-relazione.png"));
        testing::click(qt_toolbar_button(barra, 30));
        pump(100);
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
