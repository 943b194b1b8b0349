// The continuous beam's input grids on the desktop, through the real widgets: a load category
// picked from the opened code list and the favourable box ticked, each cell left by a click on
// another tab; a support name
// typed; a span length double-clicked and typed over, then a click into the open editor that
// places the caret; a minus and a length beyond its field refused with the field's name; a
// number of spans of 0 refused. The code list is pictured open (docs/desktop-trave-codice.png).
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_modulo.h"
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

TEST(DesktopTraveGriglie, WhatTheCellsShowIsWhatTheBeamHolds) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        Menu* voce = nullptr;
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura")
                for (Menu* i : m->items())
                    if (i->Caption().starts_with("&Trave Continua")) voce = i;
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("TraveCon") != nullptr; }));
        pump(300);
        auto& trave = dynamic_cast<dunor::TraveCon&>(*testing::shown_form("TraveCon"));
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
        scrivi(qt_widget(campate), "500500");
        EXPECT_EQ(messaggi.back(), "Luce: valore non ammesso (da 0 a 32767 cm).");
        EXPECT_EQ(campate.TextMatrix(3, 1), "5005");
        EXPECT_DOUBLE_EQ(trave.dati().LuceCampata[2], 5005);
        for (const std::string& m : messaggi) EXPECT_EQ(m.find("error"), std::string::npos) << m;

        // No spans at all: refused, the box and the beam as they were.
        testing::click_tab(trave.SSTab1, 0);
        pump(100);
        QWidget* box = qt_widget(trave.TXT_Dati[0]);
        testing::click(box);
        testing::key(box, Qt::Key_A, Qt::ControlModifier);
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

}  // namespace
}  // namespace platform
