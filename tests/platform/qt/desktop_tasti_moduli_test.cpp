// The editing keys in every module window, through the real widgets: one rule for all. In a text
// box Ctrl+A selects its text, as on every desktop, and opens nothing; off the text it is the
// menu's "Apri..." (desktop_trave_griglie_test.cpp, on the beam's grid).
#include <QApplication>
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

TEST(DesktopTastiModuli, CtrlAInATextBoxSelectsItsTextInEveryModule) {
    std::vector<int> moduli;
    for (int i = 1; i <= 20; ++i)
        if (dunor::RigaTabellaModuli(i).mostrato && *dunor::RigaTabellaModuli(i).finestra) moduli.push_back(i);
    ASSERT_GE(moduli.size(), 10u);
    int provati = 0;
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            testing::ModalCloser closer;
            for (int i : moduli) {
                Form* f = testing::open_module(main, i);
                if (!f) continue;  // a module that is not there yet says so and opens nothing
                const std::string modulo = dunor::RigaTabellaModuli(i).finestra;
                TextBox* t = casella(*f);
                ASSERT_NE(t, nullptr) << modulo;
                QWidget* box = qt_widget(*t);
                testing::click(box);
                pump(50);
                testing::key(box, Qt::Key_End);
                testing::type_text(box, "12");
                pump(50);
                const int chiusi = closer.closed();
                testing::key(box, Qt::Key_A, Qt::ControlModifier);
                pump(150);
                EXPECT_EQ(closer.closed(), chiusi) << modulo << ": " << closer.last();
                EXPECT_EQ(f->ActiveControl(), t) << modulo;
                EXPECT_FALSE(t->Text().empty()) << modulo;
                EXPECT_EQ(t->SelStart(), 0) << modulo;
                EXPECT_EQ(t->SelLength(), static_cast<int>(t->Text().size())) << modulo;
                EXPECT_EQ(qobject_cast<QLineEdit*>(box)->selectedText(), qobject_cast<QLineEdit*>(box)->text())
                    << modulo;
                dunor::Modulo.DatiModificati = false;
                ++provati;
            }
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        },
        240000, {}, false);
    EXPECT_TRUE(finito);
    EXPECT_GE(provati, 10);
}

}  // namespace
}  // namespace platform
