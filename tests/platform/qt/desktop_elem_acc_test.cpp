// The steel-elements window on the desktop, through the real widgets: opened from "&Struttura"
// on its truss tab, each of the five truss kinds' tabs clicked and pictured
// (docs/steel_elements/), a box typed with a point and a letter, Enter's cycle, "Elabora" with a
// count of panels the Mohniè truss refuses, and every caption of the window fitting its control.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_percorsi.h"
#include "common/stato_modulo.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/qt/qt_views.h"
#include "runtime/numbers.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopElemAcc, TheFiveTrussTabsTheKeysAndElabora) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        Menu* voce = testing::menu_item(main, "&Struttura", "Tra&ve Reticolare");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("ElemAcc") != nullptr; }));
        pump(300);
        auto* aperta = dynamic_cast<dunor::ElemAcc*>(testing::shown_form("ElemAcc"));
        ASSERT_NE(aperta, nullptr);
        auto& w = *aperta;
        QWidget* finestra = qt_window(main);
        EXPECT_EQ(w.SSTab1.Tab(), 1);
        const char sep = dunor::rt::decimal_separator();

        const char* file[dunor::kNumTipiTrave] = {"shed", "neville", "mohnie", "capriata", "inglese"};
        for (int tipo = 0; tipo < dunor::kNumTipiTrave; ++tipo) {
            testing::click_tab(w.SSTab2, tipo);
            pump(100);
            EXPECT_EQ(w.SSTab2.Tab(), tipo);
            // Box 2 typed with a point and a letter: the user's separator, no letter.
            QWidget* box = qt_widget(w.Caselle(tipo)[2]);
            testing::click(box);
            testing::select_text(box);
            testing::type_text(box, "15a.5");
            pump(50);
            EXPECT_EQ(w.Caselle(tipo)[2].Text(), std::string("15") + sep + "5") << tipo;
            EXPECT_EQ(dunor::ValoreDellaCasella(dunor::kCampiTraliccio, w.dati(), dunor::kPrimaCasella[tipo] + 1), 15.5);
            // Enter from the last box goes back to the first.
            const int ultima = dunor::kCaselleTipo[tipo];
            testing::click(qt_widget(w.Caselle(tipo)[ultima]));
            testing::key(qt_widget(w.Caselle(tipo)[ultima]), Qt::Key_Return);
            pump(50);
            EXPECT_TRUE(qt_widget(w.Caselle(tipo)[1])->hasFocus()) << tipo;
            EXPECT_TRUE(testing::save_screenshot(finestra, std::string("elemacc-") + file[tipo] + ".png"));
            const auto tagliate = testing::captions_that_do_not_fit(w);
            EXPECT_TRUE(tagliate.empty()) << (tagliate.empty() ? "" : tagliate.front());
        }

        // An odd count for the Mohniè truss: its message, the focus on its box.
        testing::click_tab(w.SSTab2, dunor::kMohnie);
        pump(50);
        QWidget* n = qt_widget(w.txt_Mohnie[1]);
        testing::click(n);
        testing::select_text(n);
        testing::type_text(n, "3");
        testing::click(qt_widget(w.cmdTralic));
        pump(200);
        ASSERT_FALSE(messaggi.empty());
        EXPECT_EQ(messaggi.back(), dunor::kValoreNonPari);
        // The window's focus (the screen has no window manager to give the window back its own
        // once the message is closed).
        EXPECT_EQ(w.ActiveControl(), &w.txt_Mohnie[1]);
        EXPECT_TRUE(w.TralicciAccettati.empty());
        testing::select_text(n);
        testing::type_text(n, "4");
        testing::click(qt_widget(w.cmdTralic));
        pump(200);
        EXPECT_EQ(messaggi.size(), 1u);
        ASSERT_EQ(w.TralicciAccettati.size(), 1u);
        EXPECT_EQ(w.TralicciAccettati[0], dunor::kMohnie);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The sketch shown at opening; each kind's preview on the desktop, with the focused box's element and after "Elabora" with
// its member numbers, pictured (docs/steel_elements/); the report's picture read back.
TEST(DesktopElemAcc, EachTrussPreviewedAndSolved) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "Tra&ve Reticolare");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("ElemAcc") != nullptr; }));
        pump(300);
        auto* aperta = dynamic_cast<dunor::ElemAcc*>(testing::shown_form("ElemAcc"));
        ASSERT_NE(aperta, nullptr);
        auto& w = *aperta;
        QWidget* finestra = qt_window(main);
        // The shed's sketch is there as the window opens, before any box or "Elabora".
        EXPECT_TRUE(testing::save_screenshot(finestra, "elemacc-apertura.png"));
        const QImage aperta_img = qt_widget(w.Picture3)->grab().toImage();
        int tratti = 0;
        for (int y = 0; y < aperta_img.height(); ++y)
            for (int x = 0; x < aperta_img.width(); ++x) {
                const QRgb p = aperta_img.pixel(x, y);
                tratti += qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
            }
        EXPECT_GT(tratti, 200) << "the members in black";
        const char* file[dunor::kNumTipiTrave] = {"shed", "neville", "mohnie", "capriata", "inglese"};
        // The box whose element each kind's picture shows marked.
        const int segnata[dunor::kNumTipiTrave] = {4, 3, 2, 2, 4};
        for (int tipo = 0; tipo < dunor::kNumTipiTrave; ++tipo) {
            SCOPED_TRACE(tipo);
            testing::click_tab(w.SSTab2, tipo);
            pump(100);
            testing::click(qt_widget(w.Caselle(tipo)[segnata[tipo]]));
            pump(100);
            EXPECT_FALSE(w.UltimaAnteprima.Evidenziati.empty());
            EXPECT_TRUE(w.UltimaAnteprima.Numeri.empty());
            EXPECT_TRUE(testing::save_screenshot(finestra, std::string("elemacc-") + file[tipo] + "-anteprima.png"));
            const std::string schema = dunor::ContestoVisteCorrente().Immagine("_Schema.bmp");
            std::filesystem::remove(schema);
            testing::click(qt_widget(w.cmdTralic));
            pump(200);
            ASSERT_TRUE(w.Risultati.Riuscito);
            EXPECT_EQ(w.UltimaAnteprima.Numeri.size(), std::size_t(w.Risultati.NumAste));
            EXPECT_TRUE(testing::save_screenshot(finestra, std::string("elemacc-") + file[tipo] + "-soluzione.png"));
            // The saved picture: the truss in black, the numbers in cyan, the arrows in light blue.
            QImage img(QString::fromStdString(schema));
            ASSERT_FALSE(img.isNull()) << schema;
            // Texts are smoothed: a colour counts by its hue, not its exact value.
            int nere = 0, ciano = 0, azzurre = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
                    nere += r < 60 && g < 60 && b < 60;
                    ciano += r < 90 && g > 100 && b > 100 && std::abs(g - b) < 40;
                    azzurre += b > 200 && r < 150 && g < 150;
                }
            EXPECT_GT(nere, 200);
            EXPECT_GT(ciano, 20);
            EXPECT_GT(azzurre, 50);
        }
        // The report of a shed and of a simple truss shown by "Mostra Relazione" and pictured: the
        // title, the picture, the tables; the simple truss's tables in Courier New.
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        for (auto [tipo, titolo] : {std::pair{dunor::kShed, " TRAVE RETICOLARE A SHED "},
                                    std::pair{dunor::kCapriata, " CAPRIATA SEMPLICE "}}) {
            SCOPED_TRACE(tipo);
            testing::click_tab(w.SSTab2, tipo);
            pump(100);
            testing::click(qt_widget(w.cmdTralic));
            pump(300);
            ASSERT_TRUE(w.EsitoRelazioneTraliccio.Salvata);
            EXPECT_TRUE(w.EsitoRelazioneTraliccio.ImmaginiMancanti.empty());
            testing::click(qt_toolbar_button(d.BarraStrum, 30));
            pump(300);
            EXPECT_EQ(main.Caption(), "Relazione (" + dunor::Percorsi.FileRelazione + ")");
            EXPECT_TRUE(qt_widget(w.RTBox)->isVisible());
            EXPECT_NE(w.RTBox.Text().find(titolo), std::string::npos);
            EXPECT_NE(w.RTBox.TextRTF().find("\\pict"), std::string::npos);
            EXPECT_EQ(w.RTBox.TextRTF().find("Courier New") != std::string::npos, tipo == dunor::kCapriata);
            EXPECT_TRUE(testing::save_screenshot(finestra, std::string("elemacc-relazione-") + file[tipo] + ".png"));
            // Scrolled to the members' forces: the tables as the view shows them, the simple
            // truss's in Courier New, the shed's in Verdana.
            auto* vista = qobject_cast<QTextEdit*>(qt_widget(w.RTBox));
            ASSERT_NE(vista, nullptr);
            const QTextCursor sollecitazioni = vista->document()->find("SOLLECITAZIONI NELLE ASTE");
            ASSERT_FALSE(sollecitazioni.isNull());
            vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->value() +
                                                 vista->cursorRect(sollecitazioni).top() - 10);
            pump(200);
            const QTextCursor tab1 = vista->document()->find("Tab. 1");
            ASSERT_FALSE(tab1.isNull());
            EXPECT_EQ(tab1.charFormat().font().family().toStdString(),
                      tipo == dunor::kCapriata ? "Courier New" : "Verdana");
            EXPECT_TRUE(testing::save_screenshot(finestra, std::string("elemacc-relazione-") + file[tipo] + "-tabelle.png"));
            testing::click(qt_toolbar_button(d.BarraStrum, 30));
            pump(200);
        }
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
