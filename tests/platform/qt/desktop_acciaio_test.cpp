// The buckling window on the desktop, through the real widgets: opened from "&Struttura", its
// three tabs shown one by one (pictured as docs/steel_buckling/), composition 5 and a
// connection type chosen by clicking their pictures (the chosen one highlighted), a letter
// refused by a box, a profile picked from the list with its results, and every caption of the
// window fitting its control.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/steel_buckling/window/acciaio.h"
#include "platform/qt/qt_views.h"
#include "runtime/numbers.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// Box i of "Dati" typed over as the user does: its tab, a click, its text selected, the keys.
void scrivi_casella(dunor::Acciaio& w, int i, const QString& t) {
    testing::click_tab(w.SSTab1, 0);
    pump(50);
    QWidget* box = qt_widget(w.TXT_Dati[i]);
    testing::click(box);
    testing::select_text(box);
    testing::type_text(box, t);
    pump(50);
}

TEST(DesktopAcciaio, TheThreeTabsThePicturesAndAPick) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        Menu* voce = testing::menu_item(main, "&Struttura", "Instabilità &Acciaio");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Acciaio") != nullptr; }));
        pump(300);
        auto* aperta = dynamic_cast<dunor::Acciaio*>(testing::shown_form("Acciaio"));
        ASSERT_NE(aperta, nullptr);
        auto& w = *aperta;
        QWidget* finestra = qt_window(main);

        // "Dati": the boxes typed, a letter refused.
        testing::click_tab(w.SSTab1, 0);
        pump(100);
        for (auto [i, t] : std::vector<std::pair<int, QString>>{{4, "30a0"}, {5, "5000"}}) {
            testing::click(qt_widget(w.TXT_Dati[i]));
            pump(50);
            testing::type_text(qt_widget(w.TXT_Dati[i]), t);
            pump(50);
        }
        EXPECT_EQ(w.TXT_Dati[4].Text(), "300");
        EXPECT_TRUE(testing::save_screenshot(finestra, "acciaio-dati.png"));

        // "Composizione": two angles with packing, clicked; its highlight only.
        testing::click_tab(w.SSTab1, 1);
        pump(100);
        testing::click(qt_widget(w.PictureSez[4]));
        pump(100);
        EXPECT_EQ(w.dati().Composizione, 5);
        EXPECT_TRUE(qt_widget(w.ShapeSez[4])->isVisible());
        EXPECT_FALSE(qt_widget(w.ShapeSez[0])->isVisible());
        EXPECT_TRUE(testing::save_screenshot(finestra, "acciaio-composizione.png"));
        testing::click_tab(w.SSTab1, 0);
        pump(50);
        testing::click(qt_widget(w.TXT_Dati[0]));
        testing::type_text(qt_widget(w.TXT_Dati[0]), "1,0");
        pump(50);

        // "Verifica": the profile list of the angles, a pick and its results.
        testing::click_tab(w.SSTab1, 2);
        pump(150);
        int riga = -1;
        for (int i = 0; i < w.ListProfilati.ListCount(); ++i)
            if (w.ListProfilati.List(i).starts_with("L 60x6 ")) riga = i;
        ASSERT_GE(riga, 0);
        w.ListProfilati.choose(riga);
        pump(150);
        const char sep = dunor::rt::decimal_separator();
        EXPECT_EQ(w.txtRis[2].Text(), std::string("165") + sep + "17");
        EXPECT_EQ(w.txtRis[3].Text(), std::string("4") + sep + "14");
        EXPECT_TRUE(testing::save_screenshot(finestra, "acciaio-verifica.png"));

        // A battened member: composition 9 brings the types' tab, a type is clicked.
        testing::click_tab(w.SSTab1, 1);
        pump(50);
        testing::click(qt_widget(w.PictureSez[8]));
        pump(150);
        EXPECT_EQ(w.SSTab1.Tab(), 2);
        testing::click(qt_widget(w.PictureTral[0]));
        pump(100);
        EXPECT_TRUE(qt_widget(w.ShapeTral[0])->isVisible());
        EXPECT_EQ(w.CodiceCollegamento(), 66);
        EXPECT_TRUE(testing::save_screenshot(finestra, "acciaio-calastrelli.png"));

        const auto tagliate = testing::captions_that_do_not_fit(w);
        EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The module draws nothing: after a run, with its (empty) drawing view shown from "Mostra
// Esecutivi", "Stampa Disegno" is greyed in the File menu and in the print button's menu, and
// neither its menu item nor its word prints a page.
TEST(DesktopAcciaio, NoDrawingToPrint) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        Menu* voce = testing::menu_item(main, "&Struttura", "Instabilità &Acciaio");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Acciaio") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::Acciaio&>(*testing::shown_form("Acciaio"));
        for (auto [i, t] : std::vector<std::pair<int, std::string>>{{0, "1"}, {4, "300"}, {5, "5000"}})
            w.TXT_Dati[i].SetText(t);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        pump(200);
        ASSERT_TRUE(barra.Buttons(31).Enabled());
        testing::click(qt_toolbar_button(barra, 31));
        ASSERT_TRUE(wait_until([&] { return qt_widget(w.Picture1)->isVisible(); }));
        pump(200);
        QAction* stampa = qt_action(main.control<Menu>("MNU_File_Stampa_Doc", 2));
        EXPECT_FALSE(stampa->isEnabled());
        EXPECT_FALSE(barra.Buttons(7).ButtonMenus(2).Enabled());
        w.UltimaStampa.clear();
        stampa->trigger();
        w.SetTag("Stampa Disegno");
        w.CosaFare();
        pump(200);
        EXPECT_EQ(w.UltimaStampa, "");
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// What the boxes and the status say on the desktop: a buckling length of 0 (it must be above 0)
// at once when the list's tab is chosen, a single profile's spacing box empty and disabled, a slenderness beyond
// the tables (pictured as docs/steel_buckling/acciaio-oltre-tabelle.png).
TEST(DesktopAcciaio, TheStatusSaysWhyAndTheSpacingBoxOfASingleProfile) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([](QWidget*) {});
        Menu* voce = testing::menu_item(main, "&Struttura", "Instabilità &Acciaio");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Acciaio") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::Acciaio&>(*testing::shown_form("Acciaio"));
        const auto scrivi = [&](int i, const QString& t) { scrivi_casella(w, i, t); };
        const auto stato = [&] { return qobject_cast<QLabel*>(qt_widget(w.LB_Msg))->text().toStdString(); };
        const auto scegli = [&](const std::string& nome) {
            testing::click_tab(w.SSTab1, 2);
            pump(150);
            for (int i = 0; i < w.ListProfilati.ListCount(); ++i)
                if (w.ListProfilati.List(i).starts_with(nome + " ")) {
                    w.ListProfilati.choose(i);
                    pump(150);
                    return true;
                }
            return false;
        };
        scrivi(4, "0");
        scrivi(5, "4000");
        testing::click_tab(w.SSTab1, 2);
        pump(150);
        EXPECT_EQ(stato(), "Lunghezza libera d'inflessione: Valore nullo non ammesso (deve essere maggiore di 0)!");

        scrivi(4, "400");
        ASSERT_TRUE(scegli("L 60x6"));
        EXPECT_FALSE(qt_widget(w.txtRis[0])->isEnabled());
        EXPECT_EQ(w.txtRis[0].Text(), "");
        EXPECT_FALSE(w.txtRis[2].Text().empty());

        scrivi(4, "100000");
        ASSERT_TRUE(scegli("L 60x6"));
        EXPECT_EQ(stato().rfind("NON VERIFICATO: snellezza ", 0), 0u) << stato();
        // The longest notice is read whole inside its label.
        const auto tagliate = testing::captions_that_do_not_fit(w);
        EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        EXPECT_EQ(w.txtRis[3].Text(), "λ > 209");
        EXPECT_EQ(w.txtRis[4].Text(), "NON VERIFICATO");
        // The verdict read whole in its box.
        auto* sigma = qobject_cast<QLineEdit*>(qt_widget(w.txtRis[4]));
        ASSERT_NE(sigma, nullptr);
        EXPECT_LE(sigma->fontMetrics().horizontalAdvance(sigma->text()) + 8, sigma->width());
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "acciaio-oltre-tabelle.png"));
        // An input changed: the results go, and their verdict with them (it stayed, over empty
        // boxes, as if it held for the new input).
        const std::string verdetto = stato();
        scrivi(5, "3000");
        EXPECT_EQ(w.txtRis[4].Text(), "");
        EXPECT_NE(stato(), verdetto);
        EXPECT_EQ(stato().find("NON VERIFICATO"), std::string::npos) << stato();
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "acciaio-verdetto-tolto.png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// Opened after the vault's report and sheet were shown, the window greys both printouts (they
// stayed on, with nothing to print); a profile picked, L0 typed again through its box and the
// list's tab chosen: the list keeps the profile, highlighted, and shows its check of the new L0.
TEST(DesktopAcciaio, ThePrintoutsOfTheModuleBeforeGoAndAnEditKeepsThePick) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto attiva = [&](const std::string& menu, const std::string& voce) {
            Menu* m = voce == "Stampa &Relazione" ? &main.control<Menu>("MNU_File_Stampa_Doc", 1)
                      : voce == "Stampa &Disegno" ? &main.control<Menu>("MNU_File_Stampa_Doc", 2)
                                                  : testing::menu_item(main, menu, voce);
            if (!m) ADD_FAILURE() << voce;
            return m && qt_action(*m)->isEnabled();
        };
        auto scegli = [&](const std::string& menu, const std::string& voce) {
            ASSERT_TRUE(attiva(menu, voce)) << voce;
            qt_action(*testing::menu_item(main, menu, voce))->trigger();
            pump(200);
        };
        scegli("&Struttura", "&Volta Sottile");
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Volta4f") != nullptr; }));
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000));
        scegli("&Vista", "&Relazione");
        scegli("&Vista", "&Esecutivi");
        ASSERT_TRUE(attiva("&File", "Stampa &Relazione"));
        ASSERT_TRUE(attiva("&File", "Stampa &Disegno"));
        dunor::Modulo.DatiModificati = false;

        scegli("&Struttura", "Instabilità &Acciaio");
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Acciaio") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::Acciaio&>(*testing::shown_form("Acciaio"));
        EXPECT_FALSE(attiva("&File", "Stampa &Relazione"));
        EXPECT_FALSE(attiva("&File", "Stampa &Disegno"));
        const auto scrivi = [&](int i, const QString& t) { scrivi_casella(w, i, t); };
        scrivi(4, "300");
        scrivi(5, "1000");
        testing::click_tab(w.SSTab1, 2);
        pump(150);
        auto* lista = qobject_cast<QListWidget*>(qt_widget(w.ListProfilati));
        ASSERT_NE(lista, nullptr);
        const QList<QListWidgetItem*> trovati = lista->findItems("L 60x6", Qt::MatchStartsWith);
        ASSERT_FALSE(trovati.isEmpty());
        lista->scrollToItem(trovati.front());
        pump(50);
        testing::click(lista->viewport(), lista->visualItemRect(trovati.front()).center());
        pump(150);
        ASSERT_NE(w.Risultati(), nullptr);
        const std::string lambda300 = w.txtRis[2].Text();

        scrivi(4, "450");
        EXPECT_EQ(w.txtRis[2].Text(), "");
        testing::click_tab(w.SSTab1, 2);
        pump(150);
        ASSERT_NE(lista->currentItem(), nullptr);
        EXPECT_TRUE(lista->currentItem()->text().startsWith("L 60x6"));
        EXPECT_TRUE(lista->currentItem()->isSelected());
        EXPECT_FALSE(w.txtRis[2].Text().empty());
        EXPECT_NE(w.txtRis[2].Text(), lambda300);

        // A run and the empty drawing view: still nothing to print.
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        pump(200);
        EXPECT_FALSE(attiva("&File", "Stampa &Relazione"));
        testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 31));
        ASSERT_TRUE(wait_until([&] { return qt_widget(w.Picture1)->isVisible(); }));
        pump(200);
        EXPECT_FALSE(attiva("&File", "Stampa &Relazione"));
        EXPECT_FALSE(attiva("&File", "Stampa &Disegno"));
        EXPECT_FALSE(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 7)->isEnabled());
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
