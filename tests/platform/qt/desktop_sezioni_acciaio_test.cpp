// A steel member checked on the desktop through the real widgets: "IPE 200" picked from the
// "S&ezioni" menus after the shipped concrete section (the material combo shows steel, no bar is
// left), the limit states, compression typed in its box and "Elabora" pressed, first with no
// buckling length (the panel says the stability checks were not run), then with both (the
// outcome and its ratio). Every result caption carries its unit and fits its control; both
// states are pictured for docs/ ($DUNOR_SCREENSHOTS_DIR).
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "runtime/format.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::wait_until;

Menu* foglia(Menu& m, const std::string& didascalia) {
    for (Menu* v : m.items()) {
        if (v->Caption() == didascalia) return v;
        if (Menu* f = foglia(*v, didascalia)) return f;
    }
    return nullptr;
}

void scrivi(TextBox& t, const char* testo) {
    QWidget* box = qt_widget(t);
    testing::click(box);
    testing::select_text(box);
    if (*testo) testing::type_text(box, testo);
    else testing::key(box, Qt::Key_Backspace);
}

std::string testo(Label& l) {
    auto* q = qobject_cast<QLabel*>(qt_widget(l));
    return q ? q->text().toStdString() : std::string();
}

TEST(DesktopSezioniAcciaio, AProfileFromTheMenusIsCheckedAsASteelMember) {
    std::vector<std::string> messaggi;
    std::set<std::string> tagliate;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Menu* modulo = nullptr;
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura")
                for (Menu* i : m->items())
                    if (i->Caption() == dunor::RigaTabellaModuli(19).voce_menu) modulo = i;
        ASSERT_NE(modulo, nullptr);
        qt_action(*modulo)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; }));
        testing::pump(300);
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));
        auto* materiale = qobject_cast<QComboBox*>(qt_widget(w.cmbMateriale));
        ASSERT_NE(materiale, nullptr);
        EXPECT_EQ(materiale->currentText().toStdString(), "Calcestruzzo");
        ASSERT_GT(dunor::SezioneVerifica.FerriSup.NumeroFerri() + dunor::SezioneVerifica.FerriInf.NumeroFerri(), 0);

        Menu* ipe = foglia(d.MNU_Sezioni, "IPE 200");
        ASSERT_NE(ipe, nullptr);
        qt_action(*ipe)->trigger();
        ASSERT_TRUE(wait_until([&] { return w.dati().TipoSezione == "Profilato IPE 200 - UNI 5398"; }));
        testing::pump(100);
        EXPECT_EQ(materiale->currentText().toStdString(), "Acciaio");
        EXPECT_EQ(dunor::SezioneVerifica.FerriSup.NumeroFerri() + dunor::SezioneVerifica.FerriInf.NumeroFerri(), 0);

        for (QAbstractButton* b : qt_window(w)->findChildren<QAbstractButton*>())
            if (b->objectName() == "Option2") testing::click(b);
        testing::pump(100);
        qt_action(d.MNU_Verif_SLU_PressoFlessione)->trigger();
        testing::pump(50);
        Control& elabora = main.control<CommandButton>("cmdElabora");
        auto esegui = [&](const char* loy, const char* loz) {
            w.SSTab2.SetTab(2);
            w.SSTab1.SetTab(1);
            testing::pump(50);
            scrivi(w.txtLoy, loy);
            scrivi(w.txtLoz, loz);
            w.SSTab2.SetTab(0);
            testing::pump(50);
            scrivi(w.TXT_Dati[10], "0");
            scrivi(w.TXT_Dati[11], "0");
            scrivi(w.TXT_Dati[12], "20000");
            messaggi.clear();
            testing::click(qt_widget(elabora));
            testing::pump(300);
        };
        auto& pr = w.Risultati();
        // A ratio below 1, in the desktop's decimal separator.
        const std::string zero = dunor::rt::format_number(0.0, "0.00").substr(0, 2);
        using dunor::sez::QuadroRis;

        // No buckling length: not verified, and the class frame says why.
        esegui("", "");
        ASSERT_TRUE(w.VerificaEseguita);
        EXPECT_EQ(w.txtLoy.Text(), "");
        ASSERT_EQ(pr.visibile(), QuadroRis::TA_PresFles);
        EXPECT_EQ(testo(pr.Esito(QuadroRis::TA_PresFles)).rfind("Sezione non verificata! (rapporto max " + zero, 0), 0u)
            << testo(pr.Esito(QuadroRis::TA_PresFles));
        EXPECT_EQ(testo(pr.Esito(QuadroRis::ClasseSez)), "Stabilità non eseguita: Lo non assegnate");
        // The outcome is read where it stands: the class frame above the run's, not over it.
        {
            QWidget* run = qt_widget(pr.quadro(QuadroRis::TA_PresFles));
            QWidget* classi = qt_widget(pr.quadro(QuadroRis::ClasseSez));
            EXPECT_TRUE(run->isVisible());
            EXPECT_LE(classi->geometry().bottom(), run->geometry().top());
            EXPECT_TRUE(qt_widget(pr.Esito(QuadroRis::TA_PresFles))->isVisible());
        }
        EXPECT_TRUE(qt_widget(pr.Esito(QuadroRis::ClasseSez))->isVisible());
        EXPECT_NE(std::find(messaggi.begin(), messaggi.end(), "Una o più verifiche non sono soddisfatte!"),
                  messaggi.end());
        EXPECT_EQ(testo(pr.LB_Ris(0)), "σ max [kg/cm²]");
        EXPECT_EQ(testo(pr.LB_Ris(3)), "y (asse neutro) [cm]");
        for (std::string& c : testing::captions_that_do_not_fit(w)) tagliate.insert(std::move(c));
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-acciaio-senza-lunghezze.png"));

        // Both lengths: verified, with its ratio, the note gone.
        esegui("400", "200");
        ASSERT_TRUE(w.VerificaEseguita);
        EXPECT_EQ(testo(pr.Esito(QuadroRis::TA_PresFles)).rfind("Sezione verificata (rapporto max " + zero, 0), 0u)
            << testo(pr.Esito(QuadroRis::TA_PresFles));
        EXPECT_EQ(testo(pr.Esito(QuadroRis::ClasseSez)), "");
        EXPECT_EQ(std::find(messaggi.begin(), messaggi.end(), "Una o più verifiche non sono soddisfatte!"),
                  messaggi.end());
        for (std::string& c : testing::captions_that_do_not_fit(w)) tagliate.insert(std::move(c));
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-acciaio-verificata.png"));
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
    for (const std::string& c : tagliate) ADD_FAILURE() << c;
}

}  // namespace
}  // namespace platform
