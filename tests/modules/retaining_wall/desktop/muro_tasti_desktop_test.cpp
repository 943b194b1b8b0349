// The wall's keys and focus on the desktop through the real widgets: a dimension the run refuses
// puts the focus on its own box, whichever box had it; on the construction sheet the File menu's
// keys work as the menu does.
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

dunor::Muro* apri(Form& main, int tipo) {
    auto& d = dynamic_cast<dunor::Dunor&>(main);
    qt_action(d.MNU_Struttura_muro[tipo])->trigger();
    if (!wait_until([] { return testing::shown_form("Muro") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::Muro*>(testing::shown_form("Muro"));
}

// The box typed over, then left with Tab as the user does: the focus is on the next box when the
// run starts from the toolbar.
void digita(dunor::Muro& w, int casella, const QString& testo) {
    QWidget* box = qt_widget(w.TXT_Dati[casella]);
    testing::click(box);
    pump(50);
    testing::select_text(box);
    testing::type_text(box, testo);
    testing::key(box, Qt::Key_Tab);
    pump(80);
}

TEST(DesktopTastiMuro, ARefusedDimensionPutsTheFocusOnItsOwnBox) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* m) {
            if (auto* box = qobject_cast<QMessageBox*>(m)) messaggi.push_back(box->text().toStdString());
        });
        dunor::Muro* aperta = apri(main, 2);
        ASSERT_NE(aperta, nullptr);
        dunor::Muro& w = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        // Each refused dimension, typed and left for the box after it.
        const struct {
            int casella;
            const char* testo;
            const char* messaggio;  // the refusal names its own box and its bound
        } casi[] = {
            {dunor::kMuroSpessoreTesta, "0",
             "Spessore in testa=0: Valore non ammesso.\nIl valore deve essere maggiore del copriferro: 5"},
            {dunor::kMuroAltezzaMuro, "0", "Altezza del muro=0: Valore non ammesso.\nIl valore deve essere maggiore di 0"},
            {dunor::kMuroSpessorePiede, "0",
             "Spessore al piede=0: Valore non ammesso.\nIl valore deve essere maggiore del copriferro: 5"},
        };
        for (const auto& c : casi) {
            const std::string prima = w.TXT_Dati[c.casella].Text();
            testing::click_tab(w.SSTab1, 1);
            pump(80);
            digita(w, c.casella, c.testo);
            ASSERT_NE(QApplication::focusWidget(), qt_widget(w.TXT_Dati[c.casella])) << c.casella;
            messaggi.clear();
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return !messaggi.empty(); }, 10000)) << c.casella;
            pump(300);
            EXPECT_EQ(messaggi.front(), c.messaggio) << c.casella;
            EXPECT_EQ(w.SSTab1.Tab(), 1) << c.casella;
            EXPECT_EQ(w.ActiveControl(), &w.TXT_Dati[c.casella]) << c.casella;
            // The window's own focus, which the desktop gives back once the window is active again
            // (on this virtual screen no window manager activates it after every message).
            QWidget* fuoco = qt_window(main)->focusWidget();
            EXPECT_EQ(fuoco, qt_widget(w.TXT_Dati[c.casella]))
                << c.casella << ": " << (fuoco ? fuoco->objectName().toStdString() : "none");
            // Put back for the next case.
            digita(w, c.casella, QString::fromStdString(prima));
        }
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

TEST(DesktopTastiMuro, CtrlKOnTheConstructionSheetIsSaveAs) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        dunor::Muro* aperta = apri(main, 1);
        ASSERT_NE(aperta, nullptr);
        dunor::Muro& w = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return w.DisegnoPronto; }, 20000)) << w.risultati().Messaggio;
        testing::click(qt_toolbar_button(barra, 31));  // the drawings
        ASSERT_TRUE(wait_until([&] { return qt_widget(w.Picture1)->isVisible(); }, 5000));
        pump(200);
        QWidget* vista = qt_widget(w.Picture1);
        testing::click(vista);
        pump(100);
        const int chiusi = closer.closed();
        testing::key(QApplication::focusWidget() ? QApplication::focusWidget() : vista, Qt::Key_K, Qt::ControlModifier);
        ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; }, 5000)) << "no dialog";
        EXPECT_NE(closer.last().find("Salva file come"), std::string::npos) << closer.last();
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
