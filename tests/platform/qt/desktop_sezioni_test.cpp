// The section window on the desktop: module 19 from the "Struttura" menu, a T section typed in
// the standard-shapes dialog through its widgets, every button of the two toolbars and of the
// panel, the window's menus, and every caption of the window and of its dialogs fitting its
// control. The T section with its bars is pictured for docs/ ($DUNOR_SCREENSHOTS_DIR), and so is
// an HEB 300 chosen from the catalogue's menu.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/drawing/display_list.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/support/temp_root.h"
#include "text_fits_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::wait_until;

fs::path shots_dir() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

bool save_shot(QWidget* w, const std::string& name) {
    testing::pump(200);
    const QRect r = w->frameGeometry();
    const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const fs::path file = shots_dir() / name;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG") && fs::file_size(file) > 0;
}

Menu* item_named(Form& main, const std::string& top, const std::string& caption) {
    for (Menu* m : main.menus())
        if (m->Caption() == top)
            for (Menu* i : m->items())
                if (i->Caption() == caption || i->Name() == caption) return i;
    return nullptr;
}

QToolButton* tool_button(Form& f, const std::string& name) {
    return qt_window(f)->findChild<QToolButton*>(QString::fromStdString(name));
}

TEST(DesktopSezioni, TheSectionWindowThroughItsWidgets) {
    std::set<std::string> cut;
    std::vector<std::string> messages;
    bool t_typed = false;
    const bool ended = testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        auto fits = [&](const Form& f) {
            for (std::string& c : testing::captions_that_do_not_fit(f)) cut.insert(std::move(c));
        };
        // Every modal window is closed as a user closes it; the shapes dialog first gets a T
        // typed into its boxes and OK, the stirrup dialog its captions measured.
        bool type_t = false;
        testing::ModalCloser closer([&](QWidget* w) {
            for (Form* f : Forms()) {
                if (qt_window(*f) != w) continue;
                fits(*f);
                if (f->Name() == "frmSezTipo" && type_t) {
                    auto& st = dynamic_cast<dunor::sez::FrmSezTipo&>(*f);
                    st.cmbSez.choose(dunor::sez::kT);
                    testing::pump(100);
                    const char* dims[5] = {"", "40", "60", "12", "20"};
                    for (int i = 1; i <= 4; ++i) {
                        QWidget* box = qt_widget(st.txtSez[i]);
                        testing::click(box);
                        testing::select_text(box);
                        testing::type_text(box, dims[i]);
                    }
                    EXPECT_TRUE(save_shot(w, "desktop-sezioni-tipo.png"));
                    testing::click(qt_widget(st.cmdOK));
                    t_typed = true;
                    type_t = false;
                }
            }
            if (auto* box = qobject_cast<QMessageBox*>(w)) messages.push_back(box->text().toStdString());
        });

        Menu* item = item_named(main, "&Struttura", dunor::RigaTabellaModuli(19).voce_menu);
        ASSERT_NE(item, nullptr);
        qt_action(*item)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; })) << "module 19 did not open";
        testing::pump(300);
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));
        QWidget* frame = qt_window(main);
        EXPECT_TRUE(frame->isAncestorOf(qt_window(w)));
        EXPECT_EQ(dunor::SezioneVerifica.NumVerticiPoligono, 4);

        // The T section from the menu "Sezioni", "Sezioni Tipo".
        type_t = true;
        qt_action(d.MNU_SezTipo)->trigger();
        ASSERT_TRUE(wait_until([&] { return t_typed; }, 10000)) << "the shapes dialog was not driven";
        testing::pump(300);
        EXPECT_EQ(dunor::SezioneVerifica.TipoSezione, "a T");
        EXPECT_EQ(dunor::SezioneVerifica.NumVerticiPoligono, 8);
        // Fitted to the view, then drawn again with the side lengths: outline, fill, bars.
        w.SetTag("Zoom Estensione");
        w.CosaFare();
        testing::click(qt_widget(w.chkLato));
        testing::pump(200);
        EXPECT_TRUE(w.disegno().riempita);
        EXPECT_TRUE(save_shot(frame, "desktop-sezioni-t.png"));

        // Every page of the panel, measured.
        for (int t = 0; t < 4; ++t) {
            if (!w.SSTab2.TabEnabled(t)) continue;
            w.SSTab2.SetTab(t);
            testing::pump(50);
        }
        fits(w);

        // The section toolbar, button by button; the rotation box kept open for its own.
        const int before = closer.closed();
        for (int b = 1; b <= w.Toolbar1.ButtonCount(); ++b) {
            if (w.Toolbar1.Buttons(b).Style() == tbrSeparator) continue;
            QToolButton* tb = tool_button(w, "Toolbar1_" + std::to_string(b));
            ASSERT_NE(tb, nullptr) << b;
            if (!tb->isEnabled()) continue;
            testing::click(tb);
            testing::pump(150);
        }
        EXPECT_GE(closer.closed() - before, 5) << "the buttons still to come say so";
        ASSERT_TRUE(w.picRotaz.Visible());
        testing::click(qt_widget(w.chkFinestraRotaz));
        for (int b = 1; b <= 7; ++b) {
            QToolButton* tb = tool_button(w, "Toolbar2_" + std::to_string(b));
            ASSERT_NE(tb, nullptr) << b;
            testing::click(tb);
            testing::pump(80);
        }
        // Eight eighths of a turn: the T stands as it stood, its height 60.
        EXPECT_NEAR(w.disegno().Altezza, 60, 1e-6);

        // The window's menus.
        for (Menu* top : {&d.MNU_Verifiche, &d.MNU_Modifica})
            for (Menu* i : top->items())
                if (i->Visible() && i->Enabled() && i->Caption() != "-") {
                    qt_action(*i)->trigger();
                    testing::pump(100);
                }
        // The panel's buttons and switches, for each material.
        qt_action(d.MNU_Verif_TA_FlesTag)->trigger();
        testing::pump(50);
        for (int m = 0; m < 3; ++m) {
            w.SSTab2.SetTab(0);
            w.cmbMateriale.choose(m);
            testing::pump(50);
            for (int t = 0; t < 4; ++t) {
                if (!w.SSTab2.TabEnabled(t)) continue;
                w.SSTab2.SetTab(t);
                for (int s = 0; s < 4; ++s) {
                    if (t == 2) w.SSTab1.SetTab(s);
                    if (t == 3 && s < 3) w.SSTab3.SetTab(s);
                    testing::pump(50);
                    for (QAbstractButton* b : qt_window(w)->findChildren<QAbstractButton*>()) {
                        if (!b->isVisible() || !b->isEnabled() || qobject_cast<QToolButton*>(b)) continue;
                        if (b->objectName().startsWith("Option")) continue;  // the method: below
                        testing::click(b);
                        testing::pump(30);
                    }
                }
            }
        }
        // A timber section without kmod is not run.
        ASSERT_EQ(w.cmbMateriale.Text(), "Legno");
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        testing::pump(150);
        for (const char* o : {"Option2", "Option1"}) {
            for (QAbstractButton* b : qt_window(w)->findChildren<QAbstractButton*>())
                if (b->objectName() == o) testing::click(b);
            testing::pump(50);
            fits(w);
        }
        fits(w.frmSezTipo());
        fits(w.frmAreaStaf());
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(ended);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "File non trovato."), messages.end());
    bool kmod = false;
    for (const std::string& m : messages) kmod = kmod || m.rfind("Inserire il valore di Kmod.", 0) == 0;
    EXPECT_TRUE(kmod);
    for (const std::string& c : cut) ADD_FAILURE() << c;
}

// "S&ezioni" › "Profilati H" › "HE B" › "HEB 300" on the widgets: the profile's outline drawn in
// the view, fitted; pictured as "desktop-sezioni-heb300.png".
TEST(DesktopSezioni, AnHeb300FromTheCatalogueIsDrawn) {
    std::vector<std::string> messages;
    const bool ended = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messages.push_back(box->text().toStdString());
        });
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Menu* item = item_named(main, "&Struttura", dunor::RigaTabellaModuli(19).voce_menu);
        ASSERT_NE(item, nullptr);
        qt_action(*item)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; })) << "module 19 did not open";
        testing::pump(300);
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));
        w.cmbMateriale.choose(1);  // steel
        Menu* heb = nullptr;
        for (Menu* f : d.MNU_Profili_HE.items())
            if (f->Caption() == "HE B")
                for (Menu* v : f->items())
                    if (v->Caption() == "HEB 300") heb = v;
        ASSERT_NE(heb, nullptr);
        qt_action(*heb)->trigger();
        ASSERT_TRUE(wait_until([&] { return w.dati().TipoSezione == "Profilato HEB 300 - UNI 5397"; }));
        EXPECT_EQ(dunor::SezioneVerifica.NumVerticiPoligono, 52);
        EXPECT_EQ(d.StatusBar1.Panels(4).Text(), "Profilato HEB 300 - UNI 5397");
        w.SetTag("Zoom Estensione");
        w.CosaFare();
        testing::pump(300);
        EXPECT_TRUE(w.disegno().riempita);
        EXPECT_NEAR(w.disegno().Altezza, 30, 1e-6);
        // Square units: an HEB 300 is as wide as it is high on the screen.
        EXPECT_NEAR(w.Picture1.scale_height() / w.Picture1.scale_width(), w.Picture1.Height() / w.Picture1.Width(), 1e-9);
        EXPECT_TRUE(save_shot(qt_window(main), "desktop-sezioni-heb300.png"));
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(ended);
    for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
}

}  // namespace
}  // namespace platform
