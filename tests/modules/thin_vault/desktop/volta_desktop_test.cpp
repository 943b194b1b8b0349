// The thin-vault window on the desktop, through the real widgets: opened from "&Struttura", the
// three tabs, keys typed into a box, and the preview marking the element of each box 7 … 12,
// every caption fitting its control. The pictures are those of docs/thin_vault/.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/thin_vault/window/volta.h"
#include "platform/qt/qt_views.h"
#include "runtime/numbers.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

dunor::Volta4f* apri_volta(Form& main) {
    Menu* voce = testing::menu_item(main, "&Struttura", "&Volta Sottile");
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("Volta4f") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::Volta4f*>(testing::shown_form("Volta4f"));
}

void fotografa(QWidget* finestra, const std::string& nome) {
    pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

std::size_t rossi(const dunor::Volta4f& v) {
    std::size_t n = 0;
    for (const auto& t : v.UltimaAnteprima().tratti) n += t.colore == dunor::kColoreVoltaSegnato;
    return n;
}

TEST(DesktopVolta, LeTreSchedeConLAnteprimaDiOgniCasella) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Volta4f* aperta = apri_volta(main);
        ASSERT_NE(aperta, nullptr);
        auto& v = *aperta;
        QWidget* finestra = qt_window(main);
        main.control<CheckBox>("CheckAnte").SetValue(vbChecked);
        pump(100);
        auto* strip = qt_widget(v.SSTab1)->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->count(), 3);

        testing::click_tab(v.SSTab1, 0);
        QTest::mouseClick(qt_widget(v.TXT_Dati[dunor::kVoRck]), Qt::LeftButton);
        pump(100);
        fotografa(finestra, "volta-dati-elastici.png");
        // The automatic stresses are read only, written as dark as the boxes the user types in.
        for (int i = dunor::kVoSigmaCAmm; i <= dunor::kVoTauTorsione; ++i) {
            auto* campo = qobject_cast<QLineEdit*>(qt_widget(v.TXT_Dati[i]));
            ASSERT_NE(campo, nullptr);
            EXPECT_TRUE(campo->isEnabled()) << i;
            EXPECT_TRUE(campo->isReadOnly()) << i;
            EXPECT_EQ(campo->palette().color(QPalette::Text), qobject_cast<QLineEdit*>(qt_widget(v.TXT_Dati[dunor::kVoRck]))
                                                                  ->palette().color(QPalette::Text))
                << i;
        }
        for (const std::string& r : testing::captions_that_do_not_fit(v)) ADD_FAILURE() << r;

        // Keys through the widget: a letter and the minus refused, the point made the user's
        // separator.
        testing::click_tab(v.SSTab1, 1);
        QWidget* luce = qt_widget(v.TXT_Dati[dunor::kVoLuceX]);
        QTest::mouseClick(luce, Qt::LeftButton);  // the focus as the user gives it
        pump(50);
        testing::select_text(luce);
        QTest::keyClicks(luce, "-12a00.5");
        pump(50);
        EXPECT_EQ(v.TXT_Dati[dunor::kVoLuceX].Text(), std::string("1200") + dunor::rt::decimal_separator() + "5");
        EXPECT_DOUBLE_EQ(v.dati().LuceX, 1200.5);

        struct Casella {
            int i;
            std::size_t rossi;
            const char* nome;
        };
        const Casella caselle[] = {{dunor::kVoLuceX, 1, "luce-x"},          {dunor::kVoLuceY, 1, "luce-y"},
                                   {dunor::kVoAltezzaFalda, 2, "falda"},    {dunor::kVoAltezzaPilastri, 4, "pilastri"},
                                   {dunor::kVoCaricoUniforme, 8, "carico"}, {dunor::kVoPressioneVento, 16, "vento"}};
        for (const Casella& c : caselle) {
            testing::click_tab(v.SSTab1, dunor::SchedaCasellaVolta(c.i));
            pump(50);
            QTest::mouseClick(qt_widget(v.TXT_Dati[c.i]), Qt::LeftButton);
            pump(100);
            EXPECT_EQ(rossi(v), c.rossi) << c.nome;
            fotografa(finestra, std::string("volta-anteprima-") + c.nome + ".png");
            for (const std::string& r : testing::captions_that_do_not_fit(v)) ADD_FAILURE() << c.nome << ": " << r;
        }
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A run of the defaults, then its construction sheet shown by "Esecutivi" and zoomed on each
// part and on the row of sections, and its report shown by "Relazione" at the membrane table.
TEST(DesktopVolta, TavolaERelazione) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Volta4f* aperta = apri_volta(main);
        ASSERT_NE(aperta, nullptr);
        auto& v = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return v.Risultati().Riuscito; }, 20000));
        pump(200);
        EXPECT_TRUE(v.UltimaRelazione().Salvata);
        testing::click(qt_toolbar_button(barra, 31));
        ASSERT_TRUE(wait_until([&] { return qt_widget(v.Picture1)->isVisible(); }, 5000));
        pump(300);
        fotografa(qt_window(main), "volta-tavola.png");
        const dunor::TavolaVolta& t = v.UltimaTavola();
        ASSERT_TRUE(t.Disegnata);
        struct Zoom {
            const char* file;
            double x1, y1, x2, y2;  // drawing units, Y upwards
        } zoom[] = {
            {"volta-tavola-assonometria.png", t.X0, t.Y0, t.X0 + t.W1, t.Y0 + t.H1},
            {"volta-tavola-pianta.png", t.X0, t.Y0 - 100 - t.H2, t.X0 + t.W2, t.Y0 - 100},
            {"volta-tavola-prospetto.png", t.X3, t.ya - 2 * v.dati().AltezzaPilastri - 40, t.X3 + t.W3, t.Y3},
            {"volta-tavola-sezioni.png", t.Xs - 80, t.Yr3 - 120, t.XMembrana + 350, t.Yr1 + 5 * v.Risultati().Timpano.AltezzaTimpanoImposta + 100},
            {"volta-tavola-sezione-pilastri.png", t.XColonne[2] - 50, t.Yr3 - 60, t.XColonne[2] + 350, t.Yr3 + 5 * v.Risultati().Pilastri.LatoPilastro + 90},
            {"volta-tavola-membrana.png", t.XMembrana - 70, t.YMembrana - 120, t.XMembrana + 350, t.YMembrana + 90},
        };
        for (const Zoom& z : zoom) {
            v.Invia("Zoom Estensione");
            v.Invia("Zoom Finestra");
            v.Picture1.MouseDown(1, 0, static_cast<float>(z.x1), static_cast<float>(-z.y2));
            v.Picture1.MouseMove(1, 0, static_cast<float>(z.x2), static_cast<float>(-z.y1));
            v.Picture1.MouseUp(1, 0, static_cast<float>(z.x2), static_cast<float>(-z.y1));
            pump(200);
            EXPECT_LE(v.Picture1.scale_left(), z.x1 + 1e-6) << z.file;
            fotografa(qt_window(main), z.file);
        }
        testing::click(qt_toolbar_button(barra, 31));
        pump(200);
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(v.RTBox)->isVisible(); }, 5000));
        pump(300);
        fotografa(qt_window(main), "volta-relazione.png");
        // The membrane table brought into view.
        auto* editor = qobject_cast<QTextEdit*>(qt_widget(v.RTBox));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->find("STATO TENSIONALE NELLA MEMBRANA"));
        editor->verticalScrollBar()->setValue(editor->cursorRect().top() + editor->verticalScrollBar()->value() - 20);
        pump(300);
        fotografa(qt_window(main), "volta-relazione-membrana.png");
        // The title names the report while it is shown, and the view shown after it.
        EXPECT_EQ(main.Caption(), "Relazione (" + dunor::Percorsi.FileRelazione + ")");
        auto* disegni = testing::menu_item(main, "&Vista", "&Esecutivi");
        ASSERT_NE(disegni, nullptr);
        qt_action(*disegni)->trigger();
        pump(300);
        EXPECT_TRUE(qt_widget(v.Picture1)->isVisible());
        EXPECT_EQ(qt_window(main)->windowTitle().toStdString().rfind("Relazione", 0), std::string::npos)
            << qt_window(main)->windowTitle().toStdString();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// "Stampa Relazione" through the real File menu: greyed in a new window (it opened the print
// dialog over an empty report box), on once "Esegui" wrote the report, still on after a run again
// over the report shown, greyed after "Nuovo".
TEST(DesktopVolta, StampaRelazioneSoloConUnaRelazione) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& barra = main.control<Toolbar>("BarraStrum");
        const auto stampa_attiva = [&] { return qt_action(main.control<Menu>("MNU_File_Stampa_Doc", 1))->isEnabled(); };
        dunor::Volta4f* aperta = apri_volta(main);
        ASSERT_NE(aperta, nullptr);
        auto& v = *aperta;
        EXPECT_FALSE(stampa_attiva()) << "a new window";
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000));
        pump(200);
        EXPECT_TRUE(stampa_attiva()) << "the report written";
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return qt_widget(v.RTBox)->isVisible(); }, 5000));
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000));
        pump(200);
        EXPECT_TRUE(stampa_attiva()) << "run again over the report shown";
        dunor::Modulo.DatiModificati = false;
        Menu* nuovo = testing::menu_item(main, "&File", "&Nuovo");
        ASSERT_NE(nuovo, nullptr);
        qt_action(*nuovo)->trigger();
        pump(300);
        EXPECT_TRUE(dunor::Percorsi.FileRelazione.empty());
        EXPECT_FALSE(stampa_attiva()) << "after Nuovo";
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
