// "Opzioni Pilastri" on the desktop back end, through the real widgets: the anchorage box typed
// past the stack's bound comes back to it as the box is left for OK, saying so once with where the
// bound comes from, and OK refuses an anchorage
// that storeys typed lower no longer take, with the reason, until it is corrected.
#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "modules/columns/window/pilastri.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

constexpr int kPilastri = 11;

TEST(DesktopOpzioniPilastri, LAncoraggioSottoIPianiNelDialogo) {
    bool fatto = false;
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            struct Zitto {
                ~Zitto() { dunor::Modulo.DatiModificati = false; }
            } zitto;
            testing::ModalCloser closer;
            std::vector<std::string> messaggi;
            std::vector<std::string> caselle;  // the anchorage box as each opening of the dialog found it
            // What the user does in the dialog at each of its showings: type into the anchorage
            // box (nothing when empty), then OK.
            std::vector<std::string> da_scrivere;
            std::size_t mostrato = 0;
            closer.set_answer([&](QWidget* m) -> QAbstractButton* {
                if (auto* box = qobject_cast<QMessageBox*>(m)) {
                    // (The notice that results no longer stand for the options is not the dialog's.)
                    if (box->text().startsWith("Ancoraggio")) messaggi.push_back(box->text().toStdString());
                    return testing::modal_button(m, "OK");
                }
                Form* f = testing::shown_form("Opzioni");
                if (!f || mostrato >= da_scrivere.size()) return nullptr;
                auto& t = f->control<TextBox>("txtAncorDirit", kPilastri);
                caselle.push_back(t.Text());
                if (!da_scrivere[mostrato].empty()) {
                    QWidget* casella = qt_widget(t);
                    testing::click(casella);
                    testing::select_text(casella);
                    testing::type_text(casella, QString::fromStdString(da_scrivere[mostrato]));
                    pump(50);
                }
                ++mostrato;
                return testing::modal_button(m, "OK");
            });
            const auto dialogo = [&](std::vector<std::string> passi) {
                da_scrivere = std::move(passi);
                mostrato = 0;
                caselle.clear();
                messaggi.clear();
                Menu* voce = testing::menu_item(main, "&Opzioni", "MNU_Opz_Modulo");
                ASSERT_NE(voce, nullptr);
                qt_action(*voce)->trigger();
                ASSERT_TRUE(wait_until([&] { return mostrato == da_scrivere.size() && !testing::shown_form("Opzioni"); },
                                       10000));
                pump(200);
            };

            ASSERT_NE(testing::open_module(main, kPilastri), nullptr);
            auto* p = dynamic_cast<dunor::Pilastri*>(dunor::Modulo.FormModulo);
            ASSERT_NE(p, nullptr);
            // The shipped stack (350, then 300 cm): 500 typed, and OK clicked, which leaves the
            // box at the stack's bound saying so, with where the bound comes from, once; OK takes
            // that.
            dialogo({"500"});
            EXPECT_EQ(messaggi, std::vector<std::string>{
                                    "Ancoraggio diritto: valore non ammesso (500).\nIl valore deve essere compreso fra "
                                    "1 e 299 [cm].\nIl limite viene dalle altezze dei piani: 300 cm (interpiano tipo) "
                                    "meno 1 cm.\nViene usato il valore 299."});
            EXPECT_EQ(dunor::OpzioniModulo.AncorDiritto, 299);

            // Storeys of 280 cm no longer take 299: OK refuses it as the dialog shows it, saying
            // where the bound comes from, and takes 279 once typed.
            p->TXT_Dati[dunor::kPiInterpiano].SetText("280");
            pump(100);
            dialogo({"", "279"});
            EXPECT_EQ(caselle, (std::vector<std::string>{"299", "299"}));
            // (A message box shows the program's line break as one.)
            EXPECT_EQ(messaggi, std::vector<std::string>{
                                    "Ancoraggio diritto: valore non ammesso (299).\nIl valore deve essere compreso fra "
                                    "1 e 279 [cm].\nIl limite viene dalle altezze dei piani: 280 cm (interpiano tipo) "
                                    "meno 1 cm."});
            EXPECT_EQ(dunor::OpzioniModulo.AncorDiritto, 279);
            EXPECT_EQ(closer.failures(), 0) << closer.last();
            fatto = true;
        },
        120000, {}, false);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
