// A module option changed in "Opzioni Modulo" on the desktop back end, through the real widgets
// (menus, the dialog's box, Ctrl+M, the question's buttons, the file dialogs): the change is an
// edit of the open project, asked about when the module closes.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::pump;
using testing::wait_until;

constexpr int kTraveCon = 2;

void scegli(Form& main, const std::string& menu, const std::string& voce) {
    Menu* m = testing::menu_item(main, menu, voce);
    ASSERT_NE(m, nullptr) << voce;
    ASSERT_TRUE(qt_action(*m)->isEnabled()) << voce;
    qt_action(*m)->trigger();
    pump(150);
}

// Pins: closing the module asked nothing after an option was changed, and the file kept the old one.
TEST(DesktopOpzioniProgetto, AnOptionChangedIsAskedAboutAtCtrlM) {
    bool fatto = false;
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            struct Zitto {
                ~Zitto() { dunor::Modulo.DatiModificati = false; }
            } zitto;
            testing::ModalCloser closer;
            std::function<QAbstractButton*(QWidget*)> risposta;
            closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });
            const auto nel_dialogo = [&](QFileDialog::AcceptMode modo, const char* pulsante, const std::string& nome) {
                risposta = [=](QWidget* m) -> QAbstractButton* {
                    auto* fd = qobject_cast<QFileDialog*>(m);
                    if (!fd || fd->acceptMode() != modo) return nullptr;
                    fd->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(nome));
                    return testing::modal_button(m, pulsante);
                };
            };

            Menu* voce_apri = testing::menu_item(main, "&File", "&Apri...");
            ASSERT_NE(voce_apri, nullptr);
            ASSERT_NE(testing::open_module(main, kTraveCon), nullptr);
            nel_dialogo(QFileDialog::AcceptSave, "Salva", "opzioni");
            scegli(main, "&File", "Salva &Come ...");
            ASSERT_EQ(dunor::Percorsi.NomeFile, "opzioni.trc");
            const fs::path file = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori) / "opzioni.trc";
            const std::string salvato = dunor::rt::read_file(file);
            const double diametro = dunor::OpzioniModulo.FiMinPrinc + 2;
            const std::string testo = dunor::rt::number_text(diametro);
            // The project opened again from "Apri...".
            const auto riapri = [&] {
                nel_dialogo(QFileDialog::AcceptOpen, "Apri", file.string());
                qt_action(*voce_apri)->trigger();
                const bool aperto = wait_until([] { return dunor::Modulo.ModuloAperto; }, 5000);
                pump(300);
                return aperto;
            };

            for (const char* pulsante : {"No", "S\u00EC"}) {
                SCOPED_TRACE(pulsante);
                std::vector<std::string> domande;
                bool digitato = false;
                risposta = [&](QWidget* m) -> QAbstractButton* {
                    if (Form* f = testing::shown_form("Opzioni")) {
                        QWidget* casella = qt_widget(f->control<TextBox>("txtFiMinPrinc", kTraveCon));
                        testing::click(casella);
                        testing::select_text(casella);
                        testing::type_text(casella, QString::fromStdString(testo));
                        pump(50);
                        EXPECT_TRUE(testing::save_screenshot(m, "opzioni-progetto.png"));
                        digitato = true;
                        return testing::modal_button(m, "OK");
                    }
                    auto* box = qobject_cast<QMessageBox*>(m);
                    if (box && box->text().startsWith("Salvare le modifiche")) {
                        domande.push_back(box->text().toStdString());
                        return testing::modal_button(m, pulsante);
                    }
                    return nullptr;  // "Rieseguire i calcoli prima di procedere.": closed
                };
                scegli(main, "&Opzioni", "MNU_Opz_Modulo");
                ASSERT_TRUE(wait_until([&] { return digitato && !testing::shown_form("Opzioni"); }, 5000));
                pump(200);
                EXPECT_EQ(dunor::OpzioniModulo.FiMinPrinc, diametro);
                EXPECT_TRUE(dunor::Modulo.DatiModificati);
                testing::key(QApplication::focusWidget() ? QApplication::focusWidget() : qt_window(main), Qt::Key_M,
                             Qt::ControlModifier);
                ASSERT_TRUE(wait_until([] { return !dunor::Modulo.ModuloAperto; }, 5000));
                EXPECT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: opzioni.trc"});
                if (std::string(pulsante) == "No") {
                    EXPECT_EQ(dunor::rt::read_file(file), salvato);
                    ASSERT_TRUE(riapri());
                    EXPECT_NE(dunor::OpzioniModulo.FiMinPrinc, diametro);
                }
            }
            EXPECT_NE(dunor::rt::read_file(file), salvato);
            ASSERT_TRUE(riapri());
            EXPECT_EQ(dunor::OpzioniModulo.FiMinPrinc, diametro);
            EXPECT_FALSE(dunor::Modulo.DatiModificati);
            risposta = nullptr;
            EXPECT_EQ(closer.failures(), 0) << closer.last();
            fatto = true;
        },
        180000, {}, false);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
