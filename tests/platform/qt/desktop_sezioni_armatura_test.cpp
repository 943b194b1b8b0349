// The bar layers dialog of the section window on the desktop: opened from "Modifica" ›
// "Armatura", counts and an area typed into its boxes, every check box and option clicked through
// its widget, OK; opened again and closed by "Annulla". Every caption fits its control in both
// layouts (two layers, ring). The dialog and the panel's stress boxes with their symbols are
// pictured for docs/ ($DUNOR_SCREENSHOTS_DIR).
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/support/temp_root.h"
#include "text_fits_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::wait_until;

// A widget inside a window, as it is drawn.
bool save_widget(QWidget* w, const std::string& name) {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    const fs::path dir = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(dir);
    testing::pump(200);
    const QPixmap pm = w->grab();
    const fs::path file = dir / name;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG") && fs::file_size(file) > 0;
}

void type_into(TextBox& t, const char* text) {
    QWidget* box = qt_widget(t);
    testing::click(box);
    testing::select_text(box);
    testing::type_text(box, text);
    testing::pump(30);
}

TEST(DesktopSezioniArmatura, TheBarLayersDialogThroughItsWidgets) {
    std::set<std::string> cut;
    std::vector<std::string> messages;
    int shown = 0;
    bool cancel = false;
    std::string sup_shown;
    const bool ended = testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        auto fits = [&](const Form& f) {
            for (std::string& c : testing::captions_that_do_not_fit(f)) cut.insert(std::move(c));
        };
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messages.push_back(box->text().toStdString());
            for (Form* f : Forms()) {
                if (qt_window(*f) != w || f->Name() != "frmFerriSez") continue;
                auto& a = dynamic_cast<dunor::sez::FrmFerriSez&>(*f);
                ++shown;
                testing::pump(100);
                fits(*f);
                if (cancel) {
                    type_into(a.txtNumFeSup1, "9");
                    testing::click(qt_widget(a.cmdAnnulla));
                    continue;
                }
                // Upper: 3ø16 + 2ø20; lower: 10 cm² in one diameter.
                type_into(a.txtNumFeSup1, "3");
                type_into(a.txtNumFeSup2, "2");
                a.cmbFiSup2.choose(std::string("20"));
                testing::click(qt_widget(a.OpzAreaFeInf));
                testing::click(qt_widget(a.chkFiUnicoInf));
                type_into(a.txtAreaFeInf, "10");
                type_into(a.txtCopriFeInf, "4");
                testing::pump(100);
                sup_shown = a.lbFeSup.Caption();
                EXPECT_TRUE(testing::save_screenshot(w, "desktop-sezioni-armatura.png"));
                // The ring layout, measured; its arrangement option; back to two layers.
                testing::click(qt_widget(a.chkArmRad));
                testing::pump(100);
                EXPECT_FALSE(a.Picture2.Visible());
                fits(*f);
                EXPECT_TRUE(testing::save_screenshot(w, "desktop-sezioni-armatura-perimetrale.png"));
                testing::click(qt_widget(a.chkOttimizArm));
                testing::click(qt_widget(a.chkOttimizArm));
                testing::click(qt_widget(a.chkArmRad));
                testing::click(qt_widget(a.chkEscludiFe));
                EXPECT_FALSE(a.chkArmRad.Enabled());
                testing::click(qt_widget(a.chkEscludiFe));
                testing::click(qt_widget(a.OpzAreaFeSup));
                testing::click(qt_widget(a.OpzNumFeSup));
                testing::pump(100);
                testing::click(qt_widget(a.cmdOK));
            }
        });
        Menu* item = nullptr;
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura")
                for (Menu* i : m->items())
                    if (i->Caption() == dunor::RigaTabellaModuli(19).voce_menu) item = i;
        ASSERT_NE(item, nullptr);
        qt_action(*item)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; })) << "module 19 did not open";
        testing::pump(300);
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));
        dunor::SezioneVerifica.TipoVerifica.clear();
        qt_action(d.MNU_Modifica_Armatura)->trigger();
        ASSERT_TRUE(wait_until([&] { return shown == 1 && !w.frmFerriSez().Visible(); }, 10000)) << "the dialog was not driven";
        testing::pump(300);
        const std::string fi(dunor::rt::kDiameterSign);
        EXPECT_EQ(sup_shown, "3" + fi + "16 + 2" + fi + "20  (12" + std::string(1, dunor::rt::decimal_separator()) + "32 cm²)");
        EXPECT_EQ(dunor::SezioneVerifica.FerriSup.TestoFerri, "3" + fi + "16 + 2" + fi + "20");
        EXPECT_EQ(dunor::SezioneVerifica.FerriInf.TestoFerri, "7" + fi + "14");
        EXPECT_EQ(w.dati().CopriferroInf, 4);
        // Opened again, a count typed, "Annulla": nothing changes.
        cancel = true;
        qt_action(d.MNU_Modifica_Armatura)->trigger();
        ASSERT_TRUE(wait_until([&] { return shown == 2 && !w.frmFerriSez().Visible(); }, 10000));
        testing::pump(200);
        EXPECT_EQ(dunor::SezioneVerifica.FerriSup.NumeroFerri(), 5);
        // The panel's concrete page with the symbols beside its stress boxes.
        w.SSTab2.SetTab(1);
        testing::pump(200);
        EXPECT_TRUE(save_widget(qt_widget(w.Picture3), "desktop-sezioni-simboli.png"));
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(shown, 2);
    for (const std::string& c : cut) ADD_FAILURE() << c;
    for (const std::string& m : messages) ADD_FAILURE() << "unexpected message: " << m;
}

}  // namespace
}  // namespace platform
