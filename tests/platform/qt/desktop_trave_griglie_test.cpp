// The continuous beam's input grids on the desktop, through the real widgets: a load category
// picked from the opened code list and the favourable box ticked, each cell left by a click on
// another tab; a support name
// typed; a span length double-clicked and typed over, then a click into the open editor that
// places the caret; a minus and a length beyond its field refused with the field's name; a
// number of spans of 0 refused. The code list is pictured open (docs/desktop-trave-codice.png).
// Then the load grid worked from the keyboard as a spreadsheet, and the editing keys and the
// menu's Ctrl+A in a box and in a cell's editor.
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// The centre of cell (r, c) in the grid's widget, the grid not scrolled.
QPoint centro_cella(const Grid& g, int r, int c) {
    double x = g.ColWidth(c) / 2, y = g.RowHeight(r) / 2;
    for (int i = 0; i < c; ++i) x += g.ColWidth(i);
    for (int i = 0; i < r; ++i) y += g.RowHeight(i);
    return {qt_detail::px(x), qt_detail::px(y)};
}

void clic_cella(Grid& g, int r, int c) {
    testing::click(qt_widget(g), centro_cella(g, r, c));
    pump(50);
}

void scrivi(QWidget* w, const QString& testo, bool invio = true) {
    testing::type_text(w, testo);
    if (invio) testing::key(w, Qt::Key_Return, {}, "\r");
    pump(50);
}

// The beam window opened from "&Struttura" as a user opens it; nullptr when it does not show.
dunor::TraveCon* apri_trave(Form& main) {
    Menu* voce = nullptr;
    for (Menu* m : main.menus())
        if (m->Caption() == "&Struttura")
            for (Menu* i : m->items())
                if (i->Caption().starts_with("&Trave Continua")) voce = i;
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([] { return testing::shown_form("TraveCon") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::TraveCon*>(testing::shown_form("TraveCon"));
}

TEST(DesktopTraveGriglie, WhatTheCellsShowIsWhatTheBeamHolds) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::TraveCon* aperta = apri_trave(main);
        ASSERT_NE(aperta, nullptr);
        auto& trave = *aperta;
        ASSERT_EQ(trave.dati().MetodoCalcolo, 1) << "the code columns are the limit states'";
        QWidget* finestra = qt_window(main);

        // One distributed load on span 1, counted on "Tipo Carichi" and typed on "Distribuiti".
        testing::click_tab(trave.SSTab1, 3);
        pump(100);
        auto& conteggi = trave.GridTraCon[2];
        clic_cella(conteggi, 1, 1);
        scrivi(qt_widget(conteggi), "1");
        ASSERT_TRUE(trave.SSTab1.TabEnabled(4));
        testing::click_tab(trave.SSTab1, 4);
        pump(100);
        auto& distribuiti = trave.GridTraCon[3];
        clic_cella(distribuiti, 1, 1);
        scrivi(qt_widget(distribuiti), "1000");
        clic_cella(distribuiti, 1, 4);
        scrivi(qt_widget(distribuiti), "500");
        EXPECT_DOUBLE_EQ(trave.dati().CarDistrAmpiezza[1][1], 500);

        // The category picked from the opened list; the user then clicks another tab.
        clic_cella(distribuiti, 1, 5);
        ASSERT_TRUE(trave.cmb_Codice.Visible());
        auto* lista = qobject_cast<QComboBox*>(qt_widget(trave.cmb_Codice));
        ASSERT_NE(lista, nullptr);
        lista->showPopup();
        ASSERT_TRUE(wait_until([&] { return lista->view()->isVisible(); }));
        pump(100);
        EXPECT_TRUE(testing::save_screenshot(finestra, "desktop-trave-codice.png"));
        lista->hidePopup();
        pump(50);
        testing::pick_item(trave.cmb_Codice, 1);
        pump(100);
        EXPECT_EQ(trave.cmb_Codice.ListIndex(), 1);
        testing::click_tab(trave.SSTab1, 0);
        pump(100);
        EXPECT_EQ(distribuiti.TextMatrix(1, 5), "2");
        EXPECT_EQ(trave.dati().CarDistrCodice[1][1], 2);
        // The favourable box ticked by a click, left by the tab "Campate".
        testing::click_tab(trave.SSTab1, 4);
        pump(100);
        clic_cella(distribuiti, 1, 6);
        ASSERT_TRUE(trave.chkFavorev.Visible());
        testing::click(qt_widget(trave.chkFavorev));
        pump(50);
        testing::click_tab(trave.SSTab1, 1);
        pump(100);
        EXPECT_EQ(distribuiti.TextMatrix(1, 6), "×");
        EXPECT_EQ(trave.dati().CarDistrFavorevole[1][1], "×");

        // A support name as typed, its first letter and its case kept.
        testing::click_tab(trave.SSTab1, 2);
        pump(100);
        auto& appoggi = trave.GridTraCon[1];
        clic_cella(appoggi, 1, 1);
        scrivi(qt_widget(appoggi), "Pila4");
        EXPECT_EQ(appoggi.TextMatrix(1, 1), "Pila4");
        EXPECT_EQ(trave.dati().NomeAppoggio[1], "Pila4");

        // A length double-clicked is selected: typed over, it is replaced.
        testing::click_tab(trave.SSTab1, 1);
        pump(100);
        auto& campate = trave.GridTraCon[0];
        const std::string prima = campate.TextMatrix(2, 1);
        testing::double_click(qt_widget(campate), centro_cella(campate, 2, 1));
        pump(100);
        auto* editor = qobject_cast<QLineEdit*>(qt_widget(trave.txtCella[0]));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->selectedText().toStdString(), prima);
        scrivi(editor, "600");
        EXPECT_EQ(campate.TextMatrix(2, 1), "600");
        EXPECT_DOUBLE_EQ(trave.dati().LuceCampata[1], 600);
        // A click into the open editor puts the caret where it lands: at the left edge, before the
        // value.
        testing::double_click(qt_widget(campate), centro_cella(campate, 2, 1));
        pump(100);
        ASSERT_TRUE(editor->isVisible());
        testing::click(editor, QPoint(2, editor->height() / 2));
        pump(50);
        EXPECT_EQ(trave.txtCella[0].SelStart(), 0);
        EXPECT_EQ(trave.txtCella[0].SelLength(), 0);
        scrivi(editor, "1");
        EXPECT_EQ(campate.TextMatrix(2, 1), "1600");

        // A minus in a length and a length beyond the field: refused with the field's name.
        clic_cella(campate, 3, 1);
        const std::string terza = campate.TextMatrix(3, 1);
        testing::key(qt_widget(campate), Qt::Key_Minus, {}, "-");
        pump(100);
        ASSERT_FALSE(messaggi.empty());
        EXPECT_EQ(messaggi.back(), "Luce: valore non ammesso (da 0 a 32767 cm).");
        EXPECT_EQ(campate.TextMatrix(3, 1), terza);
        clic_cella(campate, 3, 1);
        const std::size_t detti = messaggi.size();
        scrivi(qt_widget(campate), "500500");
        EXPECT_EQ(messaggi.size(), detti) << "a key past the bound is told on the status bar";
        EXPECT_EQ(dunor::TestoPannello(4), "Luce: valore non ammesso (da 0 a 32767 cm).");
        EXPECT_EQ(campate.TextMatrix(3, 1), "5005");
        EXPECT_DOUBLE_EQ(trave.dati().LuceCampata[2], 5005);
        for (const std::string& m : messaggi) EXPECT_EQ(m.find("error"), std::string::npos) << m;

        // No spans at all: refused, the box and the beam as they were.
        testing::click_tab(trave.SSTab1, 0);
        pump(100);
        QWidget* box = qt_widget(trave.TXT_Dati[0]);
        testing::click(box);
        testing::select_text(box);
        scrivi(box, "0", false);
        EXPECT_EQ(messaggi.back(), "Il numero di campate deve essere compreso fra 1 e 50.");
        EXPECT_EQ(trave.TXT_Dati[0].Text(), "2");
        EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text().toStdString(), "2");
        EXPECT_EQ(trave.dati().NumCampate, 2);
        EXPECT_EQ(campate.Rows(), 5);
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// Keys as the user presses them, to the widget of the control that has the focus.
void tasto(Form& f, int qt_key, Qt::KeyboardModifiers m = {}, const QString& testo = {}) {
    ASSERT_NE(f.ActiveControl(), nullptr);
    testing::key(qt_widget(*f.ActiveControl()), qt_key, m, testo);
    pump(30);
}

void digita(Form& f, const QString& testo) {
    ASSERT_NE(f.ActiveControl(), nullptr);
    for (QChar c : testo) {
        testing::type_text(qt_widget(*f.ActiveControl()), QString(c));
        pump(20);
    }
}

// The load grid as a spreadsheet: Tab, Shift+Tab and the arrows move between cells and take the
// typed value with them, typing replaces a cell, F2 edits its text with the arrows on the caret,
// a code's number chooses the code; Ctrl+C, V, Z in a box and in a cell's editor act on the text,
// while Ctrl+A is the menu's "Apri" there as on the grid itself.
TEST(DesktopTraveGriglie, TheLoadGridMovesAsASpreadsheetAndTheMenuShortcutsWinInItsBoxes) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        dunor::TraveCon* aperta = apri_trave(main);
        ASSERT_NE(aperta, nullptr);
        auto& trave = *aperta;
        ASSERT_EQ(trave.dati().MetodoCalcolo, 1) << "the code columns are the limit states'";
        const auto& d = trave.dati();

        // One distributed load on span 1.
        testing::click_tab(trave.SSTab1, 3);
        pump(100);
        clic_cella(trave.GridTraCon[2], 1, 1);
        digita(trave, "1");
        tasto(trave, Qt::Key_Return, {}, "\r");
        ASSERT_TRUE(trave.SSTab1.TabEnabled(4));
        testing::click_tab(trave.SSTab1, 4);
        pump(100);
        auto& g = trave.GridTraCon[3];
        const auto cella = [&g] { return std::pair(g.Row(), g.Col()); };

        // "1500", Right, "500": two cells, each value taken when the next cell is reached.
        clic_cella(g, 1, 1);
        digita(trave, "1500");
        tasto(trave, Qt::Key_Right);
        EXPECT_EQ(cella(), std::pair(1, 2));
        digita(trave, "500");
        tasto(trave, Qt::Key_Tab, {}, "\t");
        EXPECT_EQ(cella(), std::pair(1, 3));
        EXPECT_EQ(g.TextMatrix(1, 1), "1500");
        EXPECT_EQ(g.TextMatrix(1, 2), "500");
        EXPECT_DOUBLE_EQ(d.CarDistrIniziale[1][1], 1500);
        EXPECT_DOUBLE_EQ(d.CarDistrFinale[1][1], 500);
        digita(trave, "100");
        tasto(trave, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(cella(), std::pair(1, 2));
        EXPECT_DOUBLE_EQ(d.CarDistrDistanza[1][1], 100);
        EXPECT_EQ(trave.ActiveControl(), &g);

        // Typed over, the cell's value is replaced; F2 edits it, the arrows on the caret.
        digita(trave, "7");
        tasto(trave, Qt::Key_Return, {}, "\r");
        EXPECT_EQ(g.TextMatrix(1, 2), "7");
        EXPECT_EQ(cella(), std::pair(1, 2));
        tasto(trave, Qt::Key_F2);
        ASSERT_EQ(trave.ActiveControl(), &trave.txtCella[3]);
        tasto(trave, Qt::Key_End);
        tasto(trave, Qt::Key_Left);
        digita(trave, "1");
        EXPECT_EQ(cella(), std::pair(1, 2));
        EXPECT_EQ(g.TextMatrix(1, 2), "17");
        EXPECT_DOUBLE_EQ(d.CarDistrFinale[1][1], 17);
        EXPECT_EQ(g.TextMatrix(1, 1), "1500");

        // A code typed by its number: "2", then "1" "2" for 12; Tab takes it to the data.
        tasto(trave, Qt::Key_Tab, {}, "\t");
        tasto(trave, Qt::Key_Tab, {}, "\t");
        tasto(trave, Qt::Key_Tab, {}, "\t");
        ASSERT_EQ(cella(), std::pair(1, 5));
        digita(trave, "2");
        EXPECT_EQ(trave.cmb_Codice.ListIndex(), 1);
        tasto(trave, Qt::Key_Tab, {}, "\t");
        EXPECT_EQ(cella(), std::pair(1, 6));
        EXPECT_EQ(g.TextMatrix(1, 5), "2");
        EXPECT_EQ(d.CarDistrCodice[1][1], 2);
        tasto(trave, Qt::Key_Backtab, Qt::ShiftModifier);
        digita(trave, "12");
        tasto(trave, Qt::Key_Tab, {}, "\t");
        EXPECT_EQ(g.TextMatrix(1, 5), "12");
        EXPECT_EQ(d.CarDistrCodice[1][1], 12);

        // The editing keys in the cell's editor: the text selected from the keys, copied,
        // deleted, pasted back; Ctrl+A there is the menu's "Apri", the cell as it was.
        const auto apre_apri = [&](const char* dove) {
            const int chiusi = closer.closed();
            dunor::Modulo.DatiModificati = false;
            tasto(trave, Qt::Key_A, Qt::ControlModifier);
            ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; })) << dove;
            EXPECT_TRUE(closer.last().starts_with("QFileDialog")) << dove << ": " << closer.last();
            pump(100);
            EXPECT_FALSE(dunor::Modulo.DatiModificati) << dove;
        };
        clic_cella(g, 1, 1);
        digita(trave, "2500");
        ASSERT_EQ(trave.ActiveControl(), &trave.txtCella[3]);
        tasto(trave, Qt::Key_Home);
        tasto(trave, Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(trave.txtCella[3].SelLength(), 4);
        tasto(trave, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "2500");
        tasto(trave, Qt::Key_Delete);
        EXPECT_EQ(trave.txtCella[3].Text(), "");
        tasto(trave, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(trave.txtCella[3].Text(), "2500");
        EXPECT_EQ(closer.closed(), 0) << closer.last();
        apre_apri("the cell's editor");
        EXPECT_EQ(trave.txtCella[3].Text(), "2500");
        EXPECT_EQ(trave.txtCella[3].SelLength(), 0);
        ASSERT_EQ(trave.ActiveControl(), &trave.txtCella[3]);
        tasto(trave, Qt::Key_Right);
        EXPECT_EQ(g.TextMatrix(1, 1), "2500");
        EXPECT_DOUBLE_EQ(d.CarDistrIniziale[1][1], 2500);

        // The same in a box of the beam's data: copy, delete, undo act on the text; Ctrl+A opens
        // the dialog, the box and its selection as they were.
        testing::click_tab(trave.SSTab1, 0);
        pump(100);
        platform::TextBox* box = nullptr;
        for (int i = 1; i < dunor::kNumCampiTrave && !box; ++i)
            if (trave.TXT_Dati[i].usable() && !trave.TXT_Dati[i].Text().empty()) box = &trave.TXT_Dati[i];
        ASSERT_NE(box, nullptr);
        const std::string valore = box->Text();
        testing::click(qt_widget(*box));
        pump(50);
        ASSERT_EQ(trave.ActiveControl(), box);
        testing::select_text(qt_widget(*box));
        pump(30);
        tasto(trave, Qt::Key_Delete);
        EXPECT_EQ(box->Text(), "");
        tasto(trave, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->Text(), valore);
        EXPECT_EQ(qobject_cast<QLineEdit*>(qt_widget(*box))->text().toStdString(), valore);
        tasto(trave, Qt::Key_End);
        apre_apri("a data box");
        EXPECT_EQ(box->Text(), valore);
        EXPECT_EQ(box->SelLength(), 0);
        EXPECT_NE(testing::shown_form("TraveCon"), nullptr);
        EXPECT_TRUE(main.shown());

        // On the grid, no editor open: Ctrl+A is the menu's "Apri" too.
        testing::click_tab(trave.SSTab1, 4);
        pump(100);
        clic_cella(g, 1, 2);
        ASSERT_EQ(trave.ActiveControl(), &g);
        apre_apri("the grid");
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}


// A span typed key by key past the grid's largest length: the key that would pass 32767 is
// refused and the status line says why, as for any key a cell refuses; the cell and the beam
// keep 3276. (The key was dropped without a word, and a run designed a span of 32.76 m the
// user had not typed.)
TEST(DesktopTraveGriglie, ASpanKeyPastTheLargestLengthIsToldOnTheStatusLine) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::TraveCon* aperta = apri_trave(main);
        ASSERT_NE(aperta, nullptr);
        auto& trave = *aperta;
        testing::click_tab(trave.SSTab1, 1);
        pump(100);
        auto& campate = trave.GridTraCon[0];
        clic_cella(campate, 2, 1);
        digita(trave, "32768");
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        EXPECT_EQ(dunor::TestoPannello(4), "Luce: valore non ammesso (da 0 a 32767 cm).");
        // The status bar's own widget shows it.
        auto* pannello = qobject_cast<QLabel*>(qt_status_panel(main.control<StatusBar>("StatusBar1"), 4));
        ASSERT_NE(pannello, nullptr);
        EXPECT_TRUE(pannello->isVisible());
        EXPECT_EQ(pannello->text().toStdString(), "Luce: valore non ammesso (da 0 a 32767 cm).");
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-trave-luce-oltre-il-campo.png"));
        EXPECT_EQ(trave.txtCella[0].Text(), "3276");
        tasto(trave, Qt::Key_Return, {}, "\r");
        EXPECT_EQ(campate.TextMatrix(2, 1), "3276");
        EXPECT_DOUBLE_EQ(trave.dati().LuceCampata[1], 3276);
        // The largest length is taken whole.
        clic_cella(campate, 2, 1);
        digita(trave, "32767");
        tasto(trave, Qt::Key_Return, {}, "\r");
        EXPECT_EQ(campate.TextMatrix(2, 1), "32767");
        EXPECT_TRUE(messaggi.empty());
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
