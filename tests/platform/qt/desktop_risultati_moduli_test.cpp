// The results and the report across modules on the desktop back end, through the real widgets
// (menus, toolbar, message boxes, file dialog): the foundation beam's report is its own and goes
// when the steel module opens, which is offered its drawing only; a failed run of the beam turns
// every result command off; "Nuovo" asks before the typed data are lost.
#include <QAbstractButton>
#include <QAction>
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
#include "common/stato_percorsi.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "modules/steel_buckling/window/acciaio.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::pump;
using testing::wait_until;

QPoint centro_cella(const Grid& g, int r, int c) {
    double x = g.ColWidth(c) / 2, y = g.RowHeight(r) / 2;
    for (int i = g.LeftCol(); i < c; ++i) x += g.ColWidth(i);
    for (int i = 0; i < g.FixedCols() && i < g.LeftCol(); ++i) x += g.ColWidth(i);
    for (int i = 0; i < r; ++i) y += g.RowHeight(i);
    return {qt_detail::px(x), qt_detail::px(y)};
}

void digita_cella(Grid& g, int r, int c, const QString& testo) {
    testing::click(qt_widget(g), centro_cella(g, r, c));
    pump(50);
    testing::type_text(qt_widget(g), testo);
    testing::key(qt_widget(g), Qt::Key_Return, {}, "\r");
    pump(80);
}

// The result commands as the user sees them: the five items and toolbar buttons 5 and 28 … 31.
struct Comandi {
    bool Esporta, Diagrammi, Armatura, Relazione, Disegni;
    bool b5, b28, b29, b30, b31;
};
Comandi comandi(dunor::Dunor& d) {
    auto voce = [](Menu& m) { return qt_action(m)->isEnabled(); };
    auto tasto = [&](int i) { return qt_toolbar_button(d.BarraStrum, i)->isEnabled(); };
    return {voce(d.MNU_File_Esporta), voce(d.MNU_Vista_Diagram), voce(d.MNU_Vista_Arm), voce(d.MNU_Vista_Relazione),
            voce(d.MNU_Vista_Disegni), tasto(5), tasto(28), tasto(29), tasto(30), tasto(31)};
}

template <class W>
W* apri(Form& main, const std::string& voce, const std::string& nome) {
    Menu* m = testing::menu_item(main, "&Struttura", voce);
    if (!m) return nullptr;
    qt_action(*m)->trigger();
    if (!wait_until([&] { return dynamic_cast<W*>(dunor::Modulo.FormModulo) && testing::shown_form(nome); }))
        return nullptr;
    pump(300);
    return dynamic_cast<W*>(testing::shown_form(nome));
}

void scegli(Form& main, const std::string& menu, const std::string& voce) {
    Menu* m = testing::menu_item(main, menu, voce);
    ASSERT_NE(m, nullptr) << voce;
    ASSERT_TRUE(qt_action(*m)->isEnabled()) << voce;
    qt_action(*m)->trigger();
    pump(150);
}

TEST(DesktopRisultatiModuli, TheReportStaysWithItsModuleAndAFailedRunLeavesNoResults) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            struct Zitto {
                ~Zitto() {
                    dunor::Modulo.DatiModificati = false;
                    dunor::Modulo.ModuloAperto = false;
                }
            } zitto;
            auto& d = dynamic_cast<dunor::Dunor&>(main);
            testing::ModalCloser closer([&](QWidget* w) {
                if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
            });
            std::function<QAbstractButton*(QWidget*)> risposta;
            closer.set_answer([&](QWidget* m) { return risposta ? risposta(m) : nullptr; });
            const fs::path doc = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori) / "Doc";

            // The foundation beam: run, "Aggiorna Calcoli", its report shown.
            auto* rov = apri<dunor::TraveRov>(main, "Trave &Rovescia", "TraveRov");
            ASSERT_NE(rov, nullptr);
            testing::click(qt_widget(d.cmdElabora));
            ASSERT_TRUE(wait_until([&] { return rov->risultati().Riuscito && rov->PicArm6.Visible(); }, 20000));
            pump(200);
            testing::click(qt_toolbar_button(rov->BarraArmature, 27));
            ASSERT_TRUE(wait_until([] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000));
            const std::string relazione = dunor::Percorsi.FileRelazione;
            ASSERT_TRUE(fs::exists(doc / relazione));
            testing::click(qt_toolbar_button(d.BarraStrum, 30));
            pump(200);
            ASSERT_EQ(main.Caption(), "Relazione (" + relazione + ")");

            // A failed run of the beam after the good one: every result command off.
            testing::click(qt_toolbar_button(d.BarraStrum, 30));
            pump(200);
            testing::click_tab(rov->SSTab1, 1);
            pump(100);
            digita_cella(rov->GridTraRov[0], 2, 1, "150");
            testing::click_tab(rov->SSTab1, 2);
            pump(100);
            for (int r = 1; r <= 2; ++r) digita_cella(rov->GridTraRov[1], r, 3, "900000");
            testing::click_tab(rov->SSTab1, 0);
            pump(100);
            messaggi.clear();
            testing::click(qt_widget(d.cmdElabora));
            ASSERT_TRUE(wait_until([&] { return !messaggi.empty(); }, 20000));
            pump(200);
            EXPECT_FALSE(rov->risultati().Riuscito);
            EXPECT_EQ(messaggi.back(), "Sezione insufficiente per verifica a taglio.");
            const Comandi dopo = comandi(d);
            EXPECT_FALSE(dopo.Esporta || dopo.Diagrammi || dopo.Armatura || dopo.Relazione || dopo.Disegni);
            EXPECT_FALSE(dopo.b5 || dopo.b28 || dopo.b29 || dopo.b30 || dopo.b31);
            EXPECT_EQ(dunor::Percorsi.FileRelazione, "");
            EXPECT_EQ(rov->RTBox.Text(), "");
            EXPECT_TRUE(testing::save_screenshot(qt_window(main), "risultati-calcolo-fallito.png"));

            // The steel module: no report of the beam's shown, renamed or named in the caption.
            dunor::Modulo.DatiModificati = false;
            auto* acciaio = apri<dunor::Acciaio>(main, "Instabilità &Acciaio", "Acciaio");
            ASSERT_NE(acciaio, nullptr);
            EXPECT_EQ(main.Caption(), "Dunor");
            risposta = [&](QWidget* m) -> QAbstractButton* {
                auto* fd = qobject_cast<QFileDialog*>(m);
                if (!fd || fd->acceptMode() != QFileDialog::AcceptSave) return nullptr;
                fd->findChild<QLineEdit*>("fileNameEdit")->setText("asta2");
                return testing::modal_button(m, "Salva");
            };
            scegli(main, "&File", "Salva &Come ...");
            risposta = nullptr;
            EXPECT_EQ(dunor::Percorsi.NomeFile, "asta2.stl");
            EXPECT_FALSE(fs::exists(doc / "asta2.rtf"));
            EXPECT_EQ(main.Caption(), "Dunor");
            // Its run, every box it asks for typed, offers the drawing only.
            testing::click_tab(acciaio->SSTab1, 0);
            pump(100);
            for (int i = 0; i < dunor::kNumCampiAcciaio; ++i) {
                TextBox& b = acciaio->TXT_Dati[i];
                if (!b.Enabled() || !b.Text().empty()) continue;
                testing::click(qt_widget(b));
                testing::type_text(qt_widget(b), i == 0 ? "1" : "300");
                pump(50);
            }
            messaggi.clear();
            testing::click(qt_widget(d.cmdElabora));
            pump(300);
            EXPECT_TRUE(messaggi.empty()) << messaggi.front();
            const Comandi acc = comandi(d);
            EXPECT_TRUE(acc.Disegni);
            EXPECT_TRUE(acc.b31);
            EXPECT_FALSE(acc.Diagrammi || acc.Armatura || acc.Relazione);
            EXPECT_FALSE(acc.b28 || acc.b29 || acc.b30);
            EXPECT_TRUE(qt_widget(acciaio->SSTab1)->isVisible());
            EXPECT_TRUE(testing::save_screenshot(qt_window(main), "risultati-acciaio.png"));

            // "Nuovo" with a value typed: "Annulla" keeps it, "No" starts the new project.
            testing::click_tab(acciaio->SSTab1, 0);
            pump(100);
            testing::click(qt_widget(acciaio->TXT_Dati[5]));
            acciaio->TXT_Dati[5].SetSelStart(0);
            acciaio->TXT_Dati[5].SetSelLength(static_cast<int>(acciaio->TXT_Dati[5].Text().size()));
            testing::type_text(qt_widget(acciaio->TXT_Dati[5]), "4321");
            pump(100);
            ASSERT_EQ(acciaio->TXT_Dati[5].Text(), "4321");
            ASSERT_TRUE(dunor::Modulo.DatiModificati);
            std::vector<std::string> domande;
            const auto rispondi = [&](const char* pulsante) {
                risposta = [&domande, pulsante](QWidget* m) -> QAbstractButton* {
                    auto* box = qobject_cast<QMessageBox*>(m);
                    if (!box) return nullptr;
                    domande.push_back(box->text().toStdString());
                    return testing::modal_button(m, pulsante);
                };
            };
            rispondi("Annulla");
            scegli(main, "&File", "&Nuovo");
            EXPECT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: asta2.stl"});
            EXPECT_EQ(acciaio->TXT_Dati[5].Text(), "4321");
            EXPECT_EQ(dunor::Percorsi.NomeFile, "asta2.stl");
            domande.clear();
            rispondi("No");
            scegli(main, "&File", "&Nuovo");
            EXPECT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: asta2.stl"});
            EXPECT_NE(acciaio->TXT_Dati[5].Text(), "4321");
            EXPECT_EQ(dunor::Percorsi.NomeFile, dunor::kSenzaNome);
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
