// The results window of the sections on the desktop: an ultimate bending check that fails,
// "Risultati" from the section toolbar, the report in "Risultati Sezione"; every button of its
// toolbar pressed on its widget (the dialogs it opens closed as a user cancels them), the close
// button with its picture, the right button's text menu; every caption fitting its control.
// The window is pictured for docs/ ($DUNOR_SCREENSHOTS_DIR). Closing it leaves the section window
// as it was: maximised, or a normal window where the user had it.
#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::wait_until;

QToolButton* tasto(Form& f, const std::string& barra, int i) {
    return qt_window(f)->findChild<QToolButton*>(QString::fromStdString(barra + "_" + std::to_string(i)));
}

TEST(DesktopSezioniRisultati, TheResultsWindowThroughItsWidgets) {
    std::set<std::string> tagliate;
    std::vector<std::string> messaggi;
    const bool finito = testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        testing::ModalCloser closer([&](QWidget* w) {
            for (Form* f : Forms())
                if (qt_window(*f) == w)
                    for (std::string& c : testing::captions_that_do_not_fit(*f)) tagliate.insert(std::move(c));
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        Menu* item = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(19).voce_menu);
        ASSERT_NE(item, nullptr);
        qt_action(*item)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; }));
        testing::pump(300);
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));

        // Ultimate bending with a moment beyond the section's resistance.
        for (QAbstractButton* b : qt_window(w)->findChildren<QAbstractButton*>())
            if (b->objectName() == "Option2") testing::click(b);
        testing::pump(100);
        qt_action(d.MNU_Verif_SLU_PressoFlessione)->trigger();
        w.SSTab2.SetTab(0);
        testing::pump(50);
        QWidget* box = qt_widget(w.TXT_Dati[10]);
        testing::click(box);
        testing::select_text(box);
        testing::type_text(box, "30000");
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        testing::pump(400);
        ASSERT_TRUE(w.VerificaEseguita);
        ASSERT_TRUE(w.UltimaRelazione.Salvata);
        EXPECT_NE(std::find(messaggi.begin(), messaggi.end(), "Una o più verifiche non sono soddisfatte!"),
                  messaggi.end());

        // "Risultati" of the section toolbar.
        int risultati = 0;
        for (int i = 1; i <= w.Toolbar1.ButtonCount(); ++i)
            if (w.Toolbar1.Buttons(i).ToolTipText() == "Risultati") risultati = i;
        QToolButton* tr = tasto(w, "Toolbar1", risultati);
        ASSERT_NE(tr, nullptr);
        testing::click(tr);
        ASSERT_TRUE(wait_until([] { return testing::shown_form("frmRisult") != nullptr; }));
        testing::pump(300);
        auto& r = w.frmRisult();
        QWidget* finestra = qt_window(r);
        ASSERT_NE(finestra, nullptr);
        EXPECT_TRUE(qt_window(main)->isAncestorOf(finestra));
        EXPECT_EQ(finestra->windowTitle().toStdString(), "Risultati Sezione");
        EXPECT_NE(r.RTBox.Text().find("Verifica a presso-flessione"), std::string::npos);
        // The box fills the window under the toolbar.
        EXPECT_GT(qt_widget(r.RTBox)->width(), 600);
        EXPECT_GT(qt_widget(r.RTBox)->height(), 300);
        // Every picture button shows its picture, the close button too.
        for (int i = 1; i <= r.Toolbar1.ButtonCount(); ++i) {
            if (r.Toolbar1.Buttons(i).Style() == tbrSeparator) continue;
            QToolButton* b = tasto(r, "Toolbar1", i);
            ASSERT_NE(b, nullptr) << i;
            EXPECT_FALSE(b->icon().isNull()) << r.Toolbar1.Buttons(i).Key();
            EXPECT_EQ(b->toolTip().toStdString(), r.Toolbar1.Buttons(i).ToolTipText());
        }
        auto* chiudi = qobject_cast<QAbstractButton*>(qt_widget(r.cmdChiudi));
        ASSERT_NE(chiudi, nullptr);
        EXPECT_FALSE(chiudi->icon().isNull());
        for (std::string& c : testing::captions_that_do_not_fit(r)) tagliate.insert(std::move(c));

        // A word selected, then Bold through its button: the box and the button follow.
        const std::string t = r.RTBox.Text();
        const std::size_t b = t.find("Normativa");
        ASSERT_NE(b, std::string::npos);
        long p = 0;  // the box counts characters, the text is UTF-8
        for (std::size_t i = 0; i < b; ++i) p += (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
        r.RTBox.SetSelStart(p);
        r.RTBox.SetSelLength(9);
        testing::pump(100);
        EXPECT_EQ(r.txtFontN.Text(), "Verdana");
        const int bold = r.Toolbar1.Buttons("Bold").Index();
        testing::click(tasto(r, "Toolbar1", bold));
        testing::pump(100);
        EXPECT_EQ(r.RTBox.SelBold(), std::optional<bool>(true));
        EXPECT_EQ(r.Toolbar1.Buttons("Bold").Value(), tbrPressed);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-risultati.png"));

        // Every other button as the user presses it; "Nuovo" last but one, then "Apri" gives the
        // saved report back. The dialogs (print, font, colour) are cancelled by the closer.
        const int nuovo = r.Toolbar1.Buttons("New").Index(), apri = r.Toolbar1.Buttons("Open").Index();
        for (int i = 1; i <= r.Toolbar1.ButtonCount(); ++i) {
            if (r.Toolbar1.Buttons(i).Style() == tbrSeparator || i == nuovo || i == apri || i == bold) continue;
            r.RTBox.SetSelStart(p);
            r.RTBox.SetSelLength(9);
            testing::click(tasto(r, "Toolbar1", i));
            testing::pump(150);
            ASSERT_TRUE(r.shown()) << r.Toolbar1.Buttons(i).Key();
        }
        testing::click(tasto(r, "Toolbar1", nuovo));
        testing::pump(100);
        EXPECT_EQ(r.RTBox.Text(), "");
        testing::click(tasto(r, "Toolbar1", apri));
        testing::pump(200);
        EXPECT_NE(r.RTBox.Text().find("Verifica a presso-flessione"), std::string::npos);

        // "Chiudi" hides the window.
        testing::click(chiudi);
        testing::pump(200);
        EXPECT_FALSE(r.shown());
        EXPECT_FALSE(finestra->isVisible());
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
    for (const std::string& c : tagliate) ADD_FAILURE() << c;
}

// Pins: after "Risultati Sezione" was closed from its toolbar the section window was a 320 × 236
// window at the top left, its results panel over its tabs: the area restored the maximised window
// when the results window came to the front (and maximised that one).
TEST(DesktopSezioniRisultati, ClosingTheResultsWindowLeavesTheSectionWindowAsItWas) {
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        auto* sezioni = dynamic_cast<dunor::Sezioni*>(testing::open_module(main, 19));
        ASSERT_NE(sezioni, nullptr);
        auto& w = *sezioni;
        auto* sub = qobject_cast<QMdiSubWindow*>(qt_window(w));
        ASSERT_NE(sub, nullptr);
        QWidget* area = sub->mdiArea()->viewport();
        ASSERT_TRUE(sub->isMaximized());

        // A check with its panel under the view and its report.
        qt_action(d.MNU_Verif_TA_PressoFlessione)->trigger();
        w.SSTab2.SetTab(0);
        testing::pump(50);
        QWidget* momento = qt_widget(w.TXT_Dati[10]);
        testing::click(momento);
        testing::select_text(momento);
        testing::type_text(momento, "5000");
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        testing::pump(300);
        ASSERT_TRUE(w.UltimaRelazione.Salvata);
        QWidget* pannello = qt_widget(w.Risultati().quadro(dunor::sez::QuadroRis::TA_PresFles));
        ASSERT_TRUE(pannello->isVisible());

        int risultati = 0;
        for (int i = 1; i <= w.Toolbar1.ButtonCount(); ++i)
            if (w.Toolbar1.Buttons(i).ToolTipText() == "Risultati") risultati = i;
        // "Risultati" from the section toolbar, then the results window's own exit.
        const auto apri_e_chiudi = [&](bool massimizzata) {
            testing::click(tasto(w, "Toolbar1", risultati));
            ASSERT_TRUE(wait_until([] { return testing::shown_form("frmRisult") != nullptr; }));
            testing::pump(200);
            QWidget* r = qt_window(w.frmRisult());
            ASSERT_TRUE(r && r->isVisible());
            EXPECT_EQ(sub->isMaximized(), massimizzata) << "with the results window in front";
            testing::click(qt_widget(w.frmRisult().cmdChiudi));
            ASSERT_TRUE(wait_until([&] { return !r->isVisible(); }));
            testing::pump(200);
        };
        apri_e_chiudi(true);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(sub->geometry(), area->rect()) << sub->width() << "x" << sub->height();
        const QRect schede(qt_widget(w.SSTab2)->mapToGlobal(QPoint(0, 0)), qt_widget(w.SSTab2)->size());
        const QRect quadro(pannello->mapToGlobal(QPoint(0, 0)), pannello->size());
        EXPECT_TRUE(pannello->isVisible());
        EXPECT_FALSE(schede.intersects(quadro)) << "the results panel over the tabs";
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-sezioni-risultati-chiusa.png"));

        // Restored as its restore button restores it: a normal window keeps its place and size.
        sub->showNormal();
        testing::pump(200);
        ASSERT_FALSE(sub->isMaximized());
        const QRect normale = sub->geometry();
        apri_e_chiudi(false);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_EQ(sub->geometry(), normale);

        // Maximised again from its title bar, the pointer over the button first as the user's is.
        const QPoint b = testing::maximise_button(sub);
        testing::move(sub, b, Qt::NoButton);
        testing::pump(50);
        testing::click(sub, b);
        ASSERT_TRUE(wait_until([&] { return sub->isMaximized(); }));
        apri_e_chiudi(true);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(sub->geometry(), area->rect()) << sub->width() << "x" << sub->height();
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
}

}  // namespace
}  // namespace platform
