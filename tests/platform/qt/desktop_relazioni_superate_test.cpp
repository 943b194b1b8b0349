// Results after an edit on the desktop back end, through the real widgets: the thin vault run,
// its homogenisation coefficient typed from 15 to 16, then the report's button shows the report
// on a tinted page under " - NON AGGIORNATA" with the message that the data were edited, and
// "Stampa Relazione" prints nothing (pictured as desktop-volta-relazione-superata.png); the
// section window checked at "Momento Y" 5000, the moment typed as 8000: the results panel goes
// (pictured as desktop-sezioni-risultati-superati.png) and its report window is marked; the status
// line's word of the edit goes with the next run. The truss's report, withdrawn by an edit: Ctrl+R
// gives the same word.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "modules/sections/window/frm_risult.h"
#include "modules/sections/window/sezioni.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "modules/thin_vault/window/volta.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::wait_until;

constexpr const char* kDatiModificati =
    "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";
// What the caption of a report gains while it does not stand for the data.
constexpr const char* kNonAggiornata = " - NON AGGIORNATA";
constexpr Color kPaginaSuperata = RGB(255, 236, 200);

void scrivi(TextBox& t, const char* testo) {
    QWidget* box = qt_widget(t);
    testing::click(box);
    testing::select_text(box);
    testing::type_text(box, testo);
    testing::pump(50);
}

// Put away without the program's questions.
struct Zitto {
    ~Zitto() { dunor::Modulo.DatiModificati = false; }
};

// The message boxes' texts and whether a print dialog came, as the user closes them.
struct Finestre {
    std::vector<std::string> messaggi;
    int stampe = 0;
    testing::ModalCloser closer{[this](QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) messaggi.push_back(box->text().toStdString());
        if (qobject_cast<QPrintDialog*>(m)) ++stampe;
    }};
};

TEST(DesktopRelazioniSuperate, TheVaultsReportAfterAnEditIsMarkedAndNotPrinted) {
    const bool finito = testing::run_program_session([&](Form& main) {
        const Zitto zitto;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Finestre f;
        auto* volta = dynamic_cast<dunor::Volta4f*>(testing::open_module(main, 18));
        ASSERT_NE(volta, nullptr);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return d.MNU_Vista_Relazione.Enabled(); }, 20000)) << f.closer.last();
        TextBox& n = volta->TXT_Dati[6];
        ASSERT_EQ(n.Text(), "15");
        scrivi(n, "16");
        ASSERT_EQ(n.Text(), "16");

        const std::size_t prima = f.messaggi.size();
        testing::click(qt_toolbar_button(barra, 30));
        ASSERT_TRUE(wait_until([&] { return f.messaggi.size() > prima; }, 5000)) << "no message";
        EXPECT_EQ(f.messaggi.back(), kDatiModificati);
        testing::pump(100);
        EXPECT_TRUE(qt_widget(volta->RTBox)->isVisible());
        EXPECT_EQ(volta->RTBox.BackColor(), kPaginaSuperata);
        EXPECT_NE(qt_window(main)->windowTitle().toStdString().find(kNonAggiornata), std::string::npos)
            << qt_window(main)->windowTitle().toStdString();
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-volta-relazione-superata.png"));

        const std::size_t messaggi = f.messaggi.size();
        qt_action(d.MNU_File_Stampa_Doc[1])->trigger();
        ASSERT_TRUE(wait_until([&] { return f.messaggi.size() > messaggi; }, 5000)) << "no message";
        testing::pump(100);
        EXPECT_EQ(f.stampe, 0) << "the report of the run before the edit went to the print dialog";
        EXPECT_EQ(f.messaggi.back(), kDatiModificati);
        EXPECT_EQ(f.closer.failures(), 0) << f.closer.last();
    });
    EXPECT_TRUE(finito);
}

TEST(DesktopRelazioniSuperate, TheSectionsResultsGoWithAnEdit) {
    const bool finito = testing::run_program_session([&](Form& main) {
        const Zitto zitto;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Finestre f;
        auto* sezioni = dynamic_cast<dunor::Sezioni*>(testing::open_module(main, 19));
        ASSERT_NE(sezioni, nullptr);
        auto& w = *sezioni;
        qt_action(d.MNU_Verif_TA_PressoFlessione)->trigger();
        w.SSTab2.SetTab(0);
        testing::pump(50);
        scrivi(w.TXT_Dati[10], "5000");
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        testing::pump(300);
        QWidget* sigma_c = qt_widget(w.Risultati().txtRis(0));
        ASSERT_TRUE(sigma_c->isVisible());
        ASSERT_FALSE(w.Risultati().txtRis(0).Text().empty());

        scrivi(w.TXT_Dati[10], "8000");
        auto* riga_stato = qobject_cast<QLabel*>(qt_status_panel(d.StatusBar1, 4));
        ASSERT_NE(riga_stato, nullptr);
        EXPECT_EQ(riga_stato->text().toStdString(), kDatiModificati);
        EXPECT_FALSE(sigma_c->isVisible()) << "σc " << w.Risultati().txtRis(0).Text() << " of 5000 beside 8000";
        EXPECT_EQ(w.Risultati().txtRis(0).Text(), "");
        EXPECT_FALSE(qt_widget(w.Risultati().quadro(dunor::sez::QuadroRis::TA_PresFles))->isVisible());
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-risultati-superati.png"));

        // Its report window, as "Risultati" shows it.
        const std::size_t prima = f.messaggi.size();
        w.SetTag("Risultati");
        w.CosaFare();
        ASSERT_TRUE(wait_until([&] { return f.messaggi.size() > prima; }, 5000)) << "no message";
        EXPECT_EQ(f.messaggi.back(), kDatiModificati);
        dunor::sez::FrmRisult& r = w.frmRisult();
        EXPECT_TRUE(qt_window(r)->isVisible());
        EXPECT_EQ(qt_window(r)->windowTitle().toStdString(), std::string("Risultati Sezione") + kNonAggiornata);
        EXPECT_EQ(r.RTBox.BackColor(), kPaginaSuperata);
        testing::pump(100);
        EXPECT_EQ(f.stampe, 0);

        // The next run: its results, and the status line no longer says they are behind the data.
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        testing::pump(300);
        ASSERT_TRUE(sigma_c->isVisible());
        EXPECT_NE(riga_stato->text().toStdString(), kDatiModificati) << "beside the results of the run after the edit";
        EXPECT_EQ(f.closer.failures(), 0) << f.closer.last();
    });
    EXPECT_TRUE(finito);
}

// Pins: after an edit withdrew the truss's report with its solution, Ctrl+R ("Stampa Relazione")
// did nothing and said nothing.
TEST(DesktopRelazioniSuperate, CtrlROnTheTrussesWithdrawnReportSaysTheDataWereEdited) {
    const bool finito = testing::run_program_session([&](Form& main) {
        const Zitto zitto;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Finestre f;
        auto* aperta = dynamic_cast<dunor::ElemAcc*>(testing::open_module(main, dunor::kModuloElemAcc));
        ASSERT_NE(aperta, nullptr);
        auto& e = *aperta;
        testing::click_tab(e.SSTab2, 0);
        testing::pump(50);
        testing::click(qt_widget(e.cmdTralic));
        ASSERT_TRUE(wait_until([&] { return d.MNU_File_Stampa_Doc[1].Enabled(); }, 5000)) << f.closer.last();
        scrivi(e.txt_Shed[5], "1100");
        ASSERT_EQ(e.txt_Shed[5].Text(), "1100");
        EXPECT_FALSE(d.MNU_Vista_Relazione.Enabled());

        // Ctrl+R with the caret in the box just typed.
        QWidget* box = qt_widget(e.txt_Shed[5]);
        const std::size_t prima = f.messaggi.size();
        testing::key(box, Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(wait_until([&] { return f.messaggi.size() > prima; }, 5000)) << "no message";
        testing::pump(100);
        EXPECT_EQ(f.messaggi.back(), kDatiModificati);
        EXPECT_EQ(f.stampe, 0) << "the withdrawn report went to the print dialog";
        EXPECT_EQ(e.txt_Shed[5].Text(), "1100");
        EXPECT_EQ(f.closer.failures(), 0) << f.closer.last();
    });
    EXPECT_TRUE(finito);
}

}  // namespace
}  // namespace platform
