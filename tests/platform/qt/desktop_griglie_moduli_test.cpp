// The input grids of the continuous beam, the floor slab and the inverted beam on the desktop,
// through the real widgets and real key presses, each key to the widget that has the focus: a
// key a number cell does not take changes nothing and the keys after it start a new value; the
// beam's code list closes with its grid when the report takes the tabs' place; the lines between
// the columns of "Tipo Carichi". The pictures are those of docs/continuous_beam/.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/comandi.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// Where column c and row r start in the grid's widget, the grid not scrolled, in twips.
double inizio_colonna(const Grid& g, int c) {
    double x = 0;
    for (int i = 0; i < c; ++i) x += g.ColWidth(i);
    return x;
}
double inizio_riga(const Grid& g, int r) {
    double y = 0;
    for (int i = 0; i < r; ++i) y += g.RowHeight(i);
    return y;
}

void clic_cella(Grid& g, int r, int c) {
    const double x = inizio_colonna(g, c) + g.ColWidth(c) / 2, y = inizio_riga(g, r) + g.RowHeight(r) / 2;
    testing::click(qt_widget(g), {qt_detail::px(x), qt_detail::px(y)});
    pump(50);
}

// Keys as the keyboard gives them: each to the widget that has the focus when it comes ("\r" is
// Enter).
void premi(const QString& tasti) {
    for (QChar c : tasti) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << "no widget has the focus";
        testing::type_text(w, QString(c));
        pump(30);
    }
}

template <class W>
W* apri(Form& main, const std::string& voce, const std::string& nome) {
    Menu* m = nullptr;
    for (Menu* t : main.menus())
        if (t->Caption() == "&Struttura")
            for (Menu* i : t->items())
                if (i->Caption().starts_with(voce)) m = i;
    if (!m) return nullptr;
    qt_action(*m)->trigger();
    if (!wait_until([&] { return testing::shown_form(nome) != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<W*>(testing::shown_form(nome));
}

// The floor slab opened from the menu with its "Luci e Carichi" tab in front: `prova` works its
// grid as the user does. No message box may show; the module then closes without asking.
template <class Prova>
void SessioneGrigliaSolaio(Prova prova) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        auto* aperta = apri<dunor::Solaio>(main, "&Solaio", "Solaio");
        ASSERT_NE(aperta, nullptr);
        auto& solaio = *aperta;
        testing::click_tab(solaio.SSTab1, 2);
        pump(100);
        prova(main, solaio, solaio.GridSolaio);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// A minus on a Qk1 of 400 opened the editor over the old value, the caret before it: "-150"
// became 150400. The minus is refused, the status bar says why, and "150" replaces the value.
TEST(DesktopGriglieModuli, TheSlabRefusesAMinusAndTheDigitsReplaceTheValue) {
    SessioneGrigliaSolaio([&](Form&, dunor::Solaio& solaio, Grid& g) {
        clic_cella(g, 1, 4);
        premi("400\r");
        ASSERT_EQ(g.TextMatrix(1, 4), "400");
        clic_cella(g, 1, 4);
        premi("-");
        EXPECT_FALSE(qt_widget(solaio.TxtCella)->isVisible()) << "a refused key opens no editor";
        EXPECT_EQ(dunor::TestoPannello(4), "Qk1 var.: valore negativo non ammesso.");
        premi("150\r");
        EXPECT_EQ(dunor::TestoPannello(4), "Qk1 var.: valore negativo non ammesso.") << "150 kept, not -150: said";
        EXPECT_EQ(g.TextMatrix(1, 4), "150");
        EXPECT_DOUBLE_EQ(solaio.dati().CaricoQ[1], 150);
        // A letter on the length: nothing.
        clic_cella(g, 1, 1);
        const std::string luce = g.TextMatrix(1, 1);
        premi("k");
        EXPECT_FALSE(qt_widget(solaio.TxtCella)->isVisible());
        EXPECT_EQ(g.TextMatrix(1, 1), luce);
    });
}

// In the open editor a refused key was silent ("-200" became 200 with no word): through the
// real line edit, the minus beeps, the status bar says why, and the text and its caret stay.
TEST(DesktopGriglieModuli, TheSlabsOpenEditorSaysWhyAKeyIsRefused) {
    SessioneGrigliaSolaio([&](Form&, dunor::Solaio& solaio, Grid& g) {
        clic_cella(g, 1, 4);
        premi("400");
        auto* editor = qobject_cast<QLineEdit*>(qt_widget(solaio.TxtCella));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        premi("-");
        EXPECT_EQ(dunor::TestoPannello(4), "Qk1 var.: valore negativo non ammesso.");
        EXPECT_EQ(editor->text().toStdString(), "400");
        EXPECT_EQ(editor->cursorPosition(), 3);
        premi("5");
        EXPECT_EQ(dunor::TestoPannello(4), "Qk1 var.: valore negativo non ammesso.") << "the same cell: still said";
        premi(".");
        premi(",");
        EXPECT_EQ(dunor::TestoPannello(4), "Qk1 var.: il valore ha già il separatore decimale.");
        premi("5\r");
        EXPECT_EQ(g.TextMatrix(1, 4), "4005,5");
        EXPECT_DOUBLE_EQ(solaio.dati().CaricoQ[1], 4005.5);
    });
}

// "-200" typed into Qk1 kept 200 without a word: the refusal of the minus was wiped by the "2"
// that followed it. Typed on a cell not being edited and over the whole text of a cell opened for
// editing (F2, Home and Shift+End), 200 is kept and the status bar still says why when Enter has
// put it in the cell (docs/floor_slab/solaio-meno-rifiutato.png); the first key taken in another
// cell clears the line.
TEST(DesktopGriglieModuli, TheSlabSaysWhyTheMinusOfMinus200IsNotKept) {
    SessioneGrigliaSolaio([&](Form& main, dunor::Solaio& solaio, Grid& g) {
        const std::string rifiuto = "Qk1 var.: valore negativo non ammesso.";
        for (const bool aperto : {false, true}) {
            SCOPED_TRACE(aperto ? "cell opened for editing" : "cell not edited");
            clic_cella(g, 1, 4);
            premi("400\r");
            ASSERT_EQ(g.TextMatrix(1, 4), "400");
            clic_cella(g, 1, 4);
            if (aperto) {
                testing::key(QApplication::focusWidget(), Qt::Key_F2);
                pump(30);
                auto* editor = qobject_cast<QLineEdit*>(qt_widget(solaio.TxtCella));
                ASSERT_NE(editor, nullptr);
                ASSERT_TRUE(editor->isVisible());
                ASSERT_EQ(editor->text().toStdString(), "400");
                testing::select_text(editor);
                pump(30);
            }
            premi("-200\r");
            EXPECT_EQ(g.TextMatrix(1, 4), "200");
            EXPECT_DOUBLE_EQ(solaio.dati().CaricoQ[1], 200);
            EXPECT_EQ(dunor::TestoPannello(4), rifiuto);
            if (!aperto) {
                EXPECT_TRUE(testing::save_screenshot(qt_window(main), "solaio-meno-rifiutato.png"));
            }
            clic_cella(g, 1, 1);
            premi("1");
            EXPECT_EQ(dunor::TestoPannello(4), "") << "a key taken in another cell clears the line";
            testing::key(QApplication::focusWidget(), Qt::Key_Escape);  // the span keeps its length
            pump(30);
        }
    });
}

// "-150" typed on the Qk1 just set to 400 gave 415000 (the old value with "150" after its first
// digit). Straight on after Enter (the one span's row stays current), from the main keys and from
// the keypad, the minus is refused and "150" replaces the value.
TEST(DesktopGriglieModuli, TheSlabsKeysRightAfterEnterStartANewValue) {
    SessioneGrigliaSolaio([&](Form&, dunor::Solaio& solaio, Grid& g) {
        const auto tastierino = [](const QString& tasti) {
            for (QChar c : tasti) {
                const int k = c == '-' ? Qt::Key_Minus : c == '\r' ? Qt::Key_Enter : Qt::Key_0 + (c.unicode() - '0');
                testing::key(QApplication::focusWidget(), k, Qt::KeypadModifier, QString(c));
                pump(30);
            }
        };
        for (const bool keypad : {false, true}) {
            SCOPED_TRACE(keypad ? "keypad" : "main keys");
            const auto batti = [&](const QString& t) { keypad ? tastierino(t) : premi(t); };
            clic_cella(g, 1, 4);
            batti("400\r");
            ASSERT_EQ(g.TextMatrix(1, 4), "400");
            ASSERT_EQ(g.Row(), 1);
            ASSERT_FALSE(qt_widget(solaio.TxtCella)->isVisible()) << "Enter closes the editor";
            batti("-");
            EXPECT_EQ(dunor::TestoPannello(4), "Qk1 var.: valore negativo non ammesso.");
            EXPECT_EQ(g.TextMatrix(1, 4), "400") << "a refused key changes nothing";
            batti("150\r");
            EXPECT_EQ(g.TextMatrix(1, 4), "150");
            EXPECT_DOUBLE_EQ(solaio.dati().CaricoQ[1], 150);
        }
    });
}

// "-30000" typed on a column's G1 of 30000 became 3000030000 kg.
TEST(DesktopGriglieModuli, TheInvertedBeamRefusesAMinusOnALoadAndTakesItOnTheMoment) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        auto* aperta = apri<dunor::TraveRov>(main, "Trave &Rovescia", "TraveRov");
        ASSERT_NE(aperta, nullptr);
        auto& trave = *aperta;
        testing::click_tab(trave.SSTab1, 2);
        pump(100);
        auto& g = trave.GridTraRov[1];
        clic_cella(g, 2, 3);
        premi("30000\r");
        ASSERT_EQ(g.TextMatrix(2, 3), "30000");
        clic_cella(g, 2, 3);
        premi("-");
        EXPECT_EQ(dunor::TestoPannello(4), "Forza perm. G1: valore negativo non ammesso.");
        premi("30000\r");
        EXPECT_EQ(g.TextMatrix(2, 3), "30000");
        EXPECT_DOUBLE_EQ(trave.dati().CaricoG1Pilastro[2], 30000);
        clic_cella(g, 2, 6);
        premi("-40\r");
        EXPECT_DOUBLE_EQ(trave.dati().MomentoPilastro[2], -40);
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The continuous beam: a letter on a length emptied the cell (0 cm); now it changes nothing and
// the digits after it replace the value. On "Tipo Carichi" every column has its line (the one
// between "Carichi Concentrati" and "Coppie" was painted over by the next cell). The code list,
// open over "Distribuiti", stayed on screen beside the report's text: it closes with its grid.
TEST(DesktopGriglieModuli, TheBeamRefusesALetterDrawsEveryColumnLineAndClosesItsCodeList) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session(
        [&](Form& main) {
            testing::ModalCloser closer([&](QWidget* w) {
                if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
            });
            auto* aperta = apri<dunor::TraveCon>(main, "&Trave Continua", "TraveCon");
            ASSERT_NE(aperta, nullptr);
            auto& trave = *aperta;
            ASSERT_EQ(trave.dati().MetodoCalcolo, 1) << "the code columns are the limit states'";
            QWidget* finestra = qt_window(main);

            testing::click_tab(trave.SSTab1, 1);
            pump(100);
            auto& campate = trave.GridTraCon[0];
            clic_cella(campate, 2, 1);
            premi("500\r");
            ASSERT_EQ(campate.TextMatrix(2, 1), "500");
            clic_cella(campate, 2, 1);
            premi("x");
            EXPECT_FALSE(qt_widget(trave.txtCella[0])->isVisible());
            EXPECT_EQ(campate.TextMatrix(2, 1), "500");
            EXPECT_DOUBLE_EQ(trave.dati().LuceCampata[1], 500);
            EXPECT_EQ(dunor::TestoPannello(4), "Luce: sono ammessi solo valori numerici.");
            premi("450\r");
            EXPECT_EQ(campate.TextMatrix(2, 1), "450");
            EXPECT_DOUBLE_EQ(trave.dati().LuceCampata[1], 450);

            // One distributed load on span 1; the lines of the counts' grid.
            testing::click_tab(trave.SSTab1, 3);
            pump(100);
            auto& conteggi = trave.GridTraCon[2];
            clic_cella(conteggi, 1, 1);
            premi("1\r");
            ASSERT_TRUE(trave.SSTab1.TabEnabled(4));
            ASSERT_GE(conteggi.Rows(), 3);
            EXPECT_TRUE(testing::save_screenshot(finestra, "trave-tipo-carichi.png"));
            const QImage celle = qt_widget(conteggi)->grab().toImage();
            const int y = qt_detail::px(inizio_riga(conteggi, 2) + conteggi.RowHeight(2) / 2);
            for (int c = 1; c < conteggi.Cols(); ++c) {
                // The last pixel column of cell c is its right-hand line.
                const int x = qt_detail::px(inizio_colonna(conteggi, c) + conteggi.ColWidth(c)) - 1;
                EXPECT_EQ(QColor(celle.pixel(x, y)), QColor(0xC0, 0xC0, 0xC0)) << "the line right of column " << c;
            }

            // The load typed on "Distribuiti": 1000 kg/m over the first 400 cm.
            testing::click_tab(trave.SSTab1, 4);
            pump(100);
            auto& distribuiti = trave.GridTraCon[3];
            clic_cella(distribuiti, 1, 1);
            premi("1000\r");
            clic_cella(distribuiti, 1, 2);
            premi("1000\r");
            clic_cella(distribuiti, 1, 4);
            premi("400\r");
            ASSERT_DOUBLE_EQ(trave.dati().CarDistrAmpiezza[1][1], 400);

            // The bars laid out by the run, and "Aggiorna Calcoli" for the report.
            main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
            ASSERT_TRUE(dunor::Metodo.InsArmatureAuto);
            auto& barra = main.control<Toolbar>("BarraStrum");
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return trave.Armatura().ArmaturaPronta() && trave.PicArm6.Visible(); }, 20000))
                << trave.risultati().Messaggio << (messaggi.empty() ? "" : " / " + messaggi.back());
            testing::click(qt_toolbar_button(trave.BarraArmature, 27));
            ASSERT_TRUE(wait_until([&] { return trave.Viste().TavolaPronta(); }, 20000));
            pump(200);

            // Back on the tabs, the code list opened over "Distribuiti", then the report.
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(trave.SSTab1)->isVisible(); }, 5000));
            testing::click_tab(trave.SSTab1, 4);
            pump(100);
            clic_cella(trave.GridTraCon[3], 1, 5);
            ASSERT_TRUE(qt_widget(trave.cmb_Codice)->isVisible());
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(wait_until([&] { return qt_widget(trave.RTBox)->isVisible(); }, 20000));
            pump(200);
            EXPECT_FALSE(qt_widget(trave.cmb_Codice)->isVisible());
            EXPECT_FALSE(qt_widget(trave.chkFavorev)->isVisible());
            EXPECT_TRUE(testing::save_screenshot(finestra, "trave-relazione-senza-editor.png"));
            testing::click(qt_toolbar_button(barra, 30));
            pump(200);
            for (const std::string& m : messaggi) ADD_FAILURE() << m;
            EXPECT_EQ(closer.failures(), 0) << closer.last();
            dunor::Modulo.DatiModificati = false;
            fatto = true;
        },
        120000);
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Pins: after "-200" refused in Qk1 and "Esegui", the reinforcement page still said "Qk1 var.:
// valore negativo non ammesso.", and Qk1's hint read "Il carico è positivo se verso il basso."
// though a negative load is refused. The hint says the rule; the refusal goes at the next run
// (docs/floor_slab/solaio-rifiuto-qk1.png, solaio-rifiuto-dopo-esegui.png).
TEST(DesktopGriglieModuli, TheSlabsRefusalGoesAtTheNextRunAndQk1sHintSaysTheRule) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto* aperta = apri<dunor::Solaio>(main, "&Solaio", "Solaio");
        ASSERT_NE(aperta, nullptr);
        auto& solaio = *aperta;
        testing::click_tab(solaio.SSTab1, 2);
        pump(100);
        const std::string rifiuto = "Qk1 var.: valore negativo non ammesso.";
        clic_cella(solaio.GridSolaio, 1, 4);
        EXPECT_EQ(solaio.TxtNote.Text(),
                  "Carico accidentale della campata 1.\r\nIl carico è rivolto verso il basso: non sono ammessi valori negativi.");
        premi("-");
        ASSERT_EQ(dunor::TestoPannello(4), rifiuto);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "solaio-rifiuto-qk1.png"));
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([&] { return !qt_widget(solaio.SSTab1)->isVisible(); }, 20000)) << "the run shows its results";
        pump(300);
        EXPECT_NE(dunor::TestoPannello(4), rifiuto);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "solaio-rifiuto-dopo-esegui.png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
