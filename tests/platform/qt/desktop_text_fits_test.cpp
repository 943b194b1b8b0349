// Every caption of every form of the program fits its control, measured with the fonts and the
// style the desktop back end draws it with: the splash, the main window, the about box, every
// page of the options dialog, and each module's window with its options page. A module whose
// window is registered is walked as soon as it is: nothing here names the modules.
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/registro_finestre.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::captions_that_do_not_fit;

// An item of a top menu, by its caption or its name.
Menu* item_named(Form& main, const std::string& top, const std::string& caption) {
    for (Menu* m : main.menus())
        if (m->Caption() == top)
            for (Menu* i : m->items())
                if (i->Caption() == caption || i->Name() == caption) return i;
    return nullptr;
}

TEST(DesktopTextFits, EveryCaptionOfEveryFormFitsItsControl) {
    std::set<std::string> cut;
    std::vector<std::string> seen;
    auto add = [&](const Form& f) {
        seen.push_back(f.Name() + (f.Caption().empty() ? "" : " (" + f.Caption() + ")"));
        for (std::string& c : captions_that_do_not_fit(f)) cut.insert(std::move(c));
    };
    auto modal_form = [&](QWidget* w) {
        for (Form* f : Forms())
            if (qt_window(*f) == w) add(*f);
    };
    const bool ended = testing::run_program_session(
        [&](Form& main) {
            add(main);
            testing::ModalCloser closer(modal_form);
            auto give = [&](const std::string& top, const std::string& caption) {
                Menu* m = item_named(main, top, caption);
                ASSERT_NE(m, nullptr) << caption;
                const int before = closer.closed();
                qt_action(*m)->trigger();
                EXPECT_TRUE(testing::wait_until([&] { return closer.closed() > before; })) << caption << " showed nothing";
                testing::pump(100);
            };
            // The status bar with each module's title (and the kinds of wall) in panel 3.
            auto& status = main.control<StatusBar>("StatusBar1");
            std::vector<std::string> titles;
            for (int i = 1; i <= dunor::kNumeroModuli; ++i) titles.push_back(dunor::RigaTabellaModuli(i).titolo);
            for (const char* muro : {"MURO A GRAVITÀ", "MURO A MENSOLA", "MURO DI CANTINA"}) titles.push_back(muro);
            for (const std::string& t : titles) {
                status.Panels(3).SetText(t);
                testing::pump(20);
                add(main);
            }
            status.Panels(3).SetText("");
            // Panel 7 with a pointer read-out of a long beam's editor.
            status.Panels(7).SetText("2830.0; -150.0");
            testing::pump(20);
            add(main);
            status.Panels(7).SetText("");
            give("&?", "&Informazioni su Dunor");
            for (const char* page : {"&Unità di Misura", "&Cartella di Lavoro", "&Intestazione Stampa",
                                     "Coefficienti &Stati Limite"})
                give("&Opzioni", page);
            // Each module whose window is built: its window, then its options page.
            for (int i = 1; i <= dunor::kNumeroModuli; ++i) {
                if (!dunor::FabbricaDelModulo(i)) continue;
                Menu* item = item_named(main, "&Struttura", dunor::RigaTabellaModuli(i).voce_menu);
                if (!item || !item->Visible() || !item->Enabled()) continue;
                qt_action(*item)->trigger();
                ASSERT_TRUE(testing::wait_until([] { return dunor::Modulo.FormModulo && dunor::Modulo.FormModulo->shown(); }))
                    << "module " << i << " did not open";
                testing::pump(200);
                add(*dunor::Modulo.FormModulo);
                add(main);  // the left panel as the module lays it out
                // and the boxes of the other method, as the module lays them out for it
                // (a module with the method on its own window, the sections, hides them)
                for (const char* metodo : {"OpzTA", "OpzSL"}) {
                    if (!main.control<OptionButton>(metodo).usable()) continue;
                    main.control<OptionButton>(metodo).click();
                    testing::pump(50);
                    add(*dunor::Modulo.FormModulo);
                }
                // A module without options of its own (the sections) has the item disabled.
                if (Menu* o = item_named(main, "&Opzioni", "MNU_Opz_Modulo"); o && o->Enabled()) give("&Opzioni", "MNU_Opz_Modulo");
            }
        },
        120000, [&](Form& splash) { add(splash); });
    EXPECT_TRUE(ended);
    EXPECT_GE(seen.size(), 8u);
    std::string forms;
    for (const std::string& s : seen) forms += "\n  " + s;
    for (const std::string& c : cut) ADD_FAILURE() << c;
    EXPECT_TRUE(cut.empty()) << "forms walked:" << forms;
}

}  // namespace
}  // namespace platform
