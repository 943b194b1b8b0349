// The menu's shortcuts in every module window, through the real widgets: one rule for all. With
// the caret in a text box Ctrl+A is the menu's "Apri...", as off the text
// (desktop_trave_griglie_test.cpp, on the beam's grid and its boxes): the box keeps its text and
// nothing typed in the dialog reaches it; Ctrl+C, no menu's shortcut, stays the box's.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// The first text box of the window that the user can type in, nullptr for none.
TextBox* casella(Form& f) {
    for (Component* c : f.Controls())
        if (auto* t = dynamic_cast<TextBox*>(c); t && t->usable() && !t->Locked() && qt_widget(*t) &&
                                                 qt_widget(*t)->isVisible())
            return t;
    return nullptr;
}

TEST(DesktopTastiModuli, CtrlAInATextBoxOpensTheDialogInEveryModule) {
    std::vector<int> moduli;
    for (int i = 1; i <= 20; ++i)
        if (dunor::RigaTabellaModuli(i).mostrato && *dunor::RigaTabellaModuli(i).finestra) moduli.push_back(i);
    ASSERT_GE(moduli.size(), 10u);
    int provati = 0;
    bool elem_acc = false;
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            // In the open dialog the user types a name, as a user who meant to open a file, and
            // cancels.
            bool dialogo = false;
            std::string modulo;
            testing::ModalCloser closer;
            closer.set_answer([&](QWidget* m) -> QAbstractButton* {
                if (auto* fd = qobject_cast<QFileDialog*>(m); fd && fd->acceptMode() == QFileDialog::AcceptOpen) {
                    dialogo = true;
                    if (auto* nome = fd->findChild<QLineEdit*>("fileNameEdit")) testing::type_text(nome, "8.");
                    // The steel truss window, where the box once took the key (docs/steel_elements/).
                    if (modulo == "ElemAcc") {
                        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "elemacc-ctrl-a-apri.png"));
                    }
                }
                return nullptr;
            });
            Menu* chiudi = testing::menu_item(main, "&File", "Chiudi &Modulo");
            ASSERT_NE(chiudi, nullptr);
            for (int i : moduli) {
                Form* f = testing::open_module(main, i);
                if (!f) continue;  // a module that is not there yet says so and opens nothing
                modulo = dunor::RigaTabellaModuli(i).finestra;
                TextBox* t = casella(*f);
                ASSERT_NE(t, nullptr) << modulo;
                QWidget* box = qt_widget(*t);
                testing::click(box);
                pump(50);
                testing::key(box, Qt::Key_End);
                pump(50);
                ASSERT_FALSE(dunor::Modulo.DatiModificati) << modulo;
                const std::string testo = t->Text();
                const int fine = t->SelStart();
                // Ctrl+C, not a menu shortcut, stays the box's (an empty box copies nothing).
                QApplication::clipboard()->setText("prima");
                testing::select_text(box);
                testing::key(box, Qt::Key_C, Qt::ControlModifier);
                pump(30);
                EXPECT_EQ(QApplication::clipboard()->text().toStdString(), testo.empty() ? "prima" : testo) << modulo;
                testing::key(box, Qt::Key_End);
                pump(30);
                const int chiusi = closer.closed();
                dialogo = false;
                testing::key(box, Qt::Key_A, Qt::ControlModifier);
                EXPECT_TRUE(wait_until([&] { return closer.closed() > chiusi; })) << modulo;
                pump(100);
                EXPECT_TRUE(dialogo) << modulo << ": " << closer.last();
                EXPECT_EQ(closer.closed(), chiusi + 1) << modulo << ": " << closer.last();
                EXPECT_EQ(f->ActiveControl(), t) << modulo;
                EXPECT_EQ(t->Text(), testo) << modulo;
                EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text().toStdString(), testo) << modulo;
                EXPECT_EQ(t->SelStart(), fine) << modulo;
                EXPECT_EQ(t->SelLength(), 0) << modulo;
                EXPECT_FALSE(dunor::Modulo.DatiModificati) << modulo;
                // Closed, the module asks nothing: nothing was changed.
                qt_action(*chiudi)->trigger();
                EXPECT_TRUE(wait_until([&] { return testing::shown_form(modulo) == nullptr; })) << modulo;
                pump(50);
                EXPECT_EQ(closer.closed(), chiusi + 1) << modulo << ": " << closer.last();
                dunor::Modulo.DatiModificati = false;
                elem_acc = elem_acc || modulo == "ElemAcc";
                ++provati;
            }
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        },
        240000, {}, false);
    EXPECT_TRUE(finito);
    EXPECT_GE(provati, 10);
    EXPECT_TRUE(elem_acc) << "the steel truss window was not tried";
}

}  // namespace
}  // namespace platform
