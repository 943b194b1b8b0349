// The second part of the steel-profile catalogue on the desktop: an asymmetric welded I, an
// unequal angle, a rail and the A70/P850 deck, each picked from the real "S&ezioni" menus of
// the main window and drawn in the section window, brought to a size the user can read by the
// "Vista" menu's zooms; each pictured for docs/ ($DUNOR_SCREENSHOTS_DIR).
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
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
#include "tests/support/area_sezione.h"
#include "tests/support/temp_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::wait_until;

// The leaf under "S&ezioni" that the captions name, menu by menu.
Menu* leaf(dunor::Dunor& d, const std::vector<std::string>& captions) {
    Menu* m = &d.MNU_Sezioni;
    for (const std::string& c : captions) {
        Menu* next = nullptr;
        for (Menu* i : m->items())
            if (i->Caption() == c) next = i;
        if (!next) return nullptr;
        m = next;
    }
    return m;
}

TEST(DesktopSezioniProfili, FourProfilesFromTheMenusAreDrawnInTheWindow) {
    struct Case {
        std::vector<std::string> menu;
        std::string type;
        int vertices;
        double height;  // of the drawn outline [cm]
        int zooms;      // "Zoom Piu" (> 0) or "Zoom Meno" (< 0) from the view the previous left
        bool filled;    // the deck is drawn as its outline only
        const char* shot;
    };
    const std::vector<Case> cases{
        {{"Profilati a doppio T saldati", "Asimmetrici HSD", "HSD 1000/155"}, "a doppio T saldata HSD 1000/155", 16,
         103.5, -1, true, "desktop-sezioni-hsd1000.png"},  // 192 cm across
        {{"Profilato L ali disuguali", "L 80 x 120 x 8"}, "Angolare a lati disuguali L 80 x 120 x 8 - UNI 5784", 36, 12,
         4, true, "desktop-sezioni-l-disuguale.png"},
        {{"Rotaie (Tipo Burback)", "Tipo Piccolo"}, "Rotaia Tipo Piccolo", 194, 6.5, 1, true,
         "desktop-sezioni-rotaia-p.png"},
        {{"Lamiere grecate", "Tipo A 70/P 212,5", "S 0,8"}, "Lamiera Grecata Tipo A70/P850 s=0,8 mm", 30, 10.08, -1,
         false, "desktop-sezioni-a70p850.png"},
    };
    std::vector<std::string> messages;
    const bool ended = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messages.push_back(box->text().toStdString());
        });
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Menu* module = nullptr;
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura")
                for (Menu* i : m->items())
                    if (i->Caption() == dunor::RigaTabellaModuli(19).voce_menu) module = i;
        ASSERT_NE(module, nullptr);
        qt_action(*module)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Sezioni") != nullptr; })) << "module 19 did not open";
        testing::pump(300);
        auto& w = dynamic_cast<dunor::Sezioni&>(*testing::shown_form("Sezioni"));
        w.cmbMateriale.choose(1);  // steel
        for (const Case& c : cases) {
            SCOPED_TRACE(c.type);
            Menu* item = leaf(d, c.menu);
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->items().empty());
            qt_action(*item)->trigger();
            ASSERT_TRUE(wait_until([&] { return w.dati().TipoSezione == c.type; })) << w.dati().TipoSezione;
            EXPECT_EQ(d.StatusBar1.Panels(4).Text(), c.type);
            EXPECT_EQ(dunor::SezioneVerifica.NumVerticiPoligono, c.vertices);
            EXPECT_LT(dunor::testing::AreaContornoSezione(), 0);  // clockwise
            const double width = w.Picture1.scale_width();
            for (int z = 0; z < std::abs(c.zooms); ++z) {
                qt_action(c.zooms > 0 ? d.MNU_Vista_ZoomPiu : d.MNU_Vista_ZoomMeno)->trigger();
                testing::pump(100);
            }
            EXPECT_NEAR(w.Picture1.scale_width(), width * std::pow(c.zooms > 0 ? 2.0 / 3 : 1.5, std::abs(c.zooms)), 1e-6);
            EXPECT_NEAR(w.disegno().Altezza, c.height, 1e-3);
            // The whole outline in the view, filled but for the deck; the units square.
            EXPECT_GE(w.Picture1.scale_height(), 1.1 * c.height);
            EXPECT_EQ(w.disegno().riempita, c.filled);
            EXPECT_NEAR(w.Picture1.scale_height() / w.Picture1.scale_width(), w.Picture1.Height() / w.Picture1.Width(),
                        1e-9);
            EXPECT_TRUE(testing::save_screenshot(qt_window(main), c.shot));
        }
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(ended);
    for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
}

}  // namespace
}  // namespace platform
