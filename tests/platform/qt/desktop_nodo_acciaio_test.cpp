// The steel joint on the desktop, through the real widgets: a joint project opened from "&Apri...",
// run from the toolbar, its drawing shown by "Mostra Esecutivi" and zoomed onto the front IPE 200
// section with its root arcs, pictured (docs/steel_elements/nodo-*.png).
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/qt/qt_views.h"
#include "runtime/paths.h"
#include "runtime/text_file.h"
#include "nodo_acciaio_support.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;
using testing::apri_e_disegna;
using testing::scrivi_progetto;

// The orthogonal beam broken with only its rear extension, an "IPE 300" "A ridosso trave
// longitudinale", against the left "IPE 200" passing an "I" column: its section drawn under the
// common top, the title above the column's upper break line (pictured, nodo-disegno-ridossata.png).
TEST(DesktopNodoAcciaio, TheRearBeamAgainstTheLongitudinalOneAndTheTitleAboveTheColumn) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        qt_action(*testing::menu_item(main, "&Struttura", "Tra&ve Reticolare"))->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("ElemAcc") != nullptr; }));
        const std::filesystem::path lavori = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori);
        scrivi_progetto(lavori / "nodo-ridossato.acc",
                        {dunor::kChkPilastro, dunor::kChkPilEstSup, dunor::kChkPilEstInf, dunor::kChkTraveLong,
                         dunor::kChkTraveSn, dunor::kChkTraveOrto, dunor::kChkTravePost},
                        {dunor::kOpzPilOrienI, dunor::kOpzLongSpez, dunor::kOpzSinPasPil, dunor::kOpzOrtoSpez,
                         dunor::kOpzPostRidosLong},
                        "IPE 300");
        dunor::ElemAcc* w = apri_e_disegna(main, closer, "nodo-ridossato.acc");
        ASSERT_NE(w, nullptr);
        const dunor::MisureDisegnoNodo& m = w->UltimoDisegnoNodo;
        EXPECT_FALSE(m.Sezione);
        ASSERT_TRUE(m.SezionePost);
        // H = 20 (the IPE 200 at distance 0): the IPE 300's top at 10 + 20, its bottom at 0.
        EXPECT_DOUBLE_EQ(m.YSezionePost, 10 + 20 - 30);
        EXPECT_DOUBLE_EQ(m.XSezionePost, 10 + 20 / 2.0 - 15 / 2.0);
        EXPECT_GE(m.YTitolo, 50 + 1.5 + 5);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "nodo-disegno-ridossata.png"));
        testing::click(qt_toolbar_button(d.BarraStrum, 31));
        pump(200);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

TEST(DesktopNodoAcciaio, TheJointDrawingWithTheRootArcsOfItsSection) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        Menu* voce = testing::menu_item(main, "&Struttura", "Tra&ve Reticolare");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("ElemAcc") != nullptr; }));
        const std::filesystem::path lavori = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori);
        scrivi_progetto(lavori / "nodo-ipe.acc");
        dunor::ElemAcc* aperta = apri_e_disegna(main, closer, "nodo-ipe.acc");
        ASSERT_NE(aperta, nullptr);
        dunor::ElemAcc& w = *aperta;
        ASSERT_TRUE(w.UltimoDisegnoNodo.Sezione);
        QWidget* finestra = qt_window(main);
        EXPECT_TRUE(testing::save_screenshot(finestra, "nodo-disegno.png"));
        // Green lines of the members, cyan root arcs of the section.
        const auto conta = [&] {
            const QImage img = qt_widget(w.Picture1)->grab().toImage();
            int verdi = 0, ciano = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    verdi += qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 60;
                    ciano += qGreen(p) > 100 && qBlue(p) > 100 && qRed(p) < 60;
                }
            return std::pair{verdi, ciano};
        };
        EXPECT_GT(conta().first, 500);
        // Zoomed onto the section: the four fillets of the IPE 200 in sight.
        for (int i = 0; i < 3; ++i) {
            testing::click(qt_toolbar_button(d.BarraStrum, 9));
            pump(150);
        }
        EXPECT_TRUE(testing::save_screenshot(finestra, "nodo-disegno-sezione.png"));
        EXPECT_GT(conta().second, 20) << "the root arcs drawn";
        testing::click(qt_toolbar_button(d.BarraStrum, 31));
        pump(200);
        EXPECT_FALSE(qt_widget(w.Picture1)->isVisible());
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// A bolted joint read from its file: the tab bar offers "Bullonatura" and not "Disegno Nodo" or
// "Saldatura"; a welded one offers none of the three.
TEST(DesktopNodoAcciaio, TheBoltsTabOfABoltedJointFromItsFile) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        qt_action(*testing::menu_item(main, "&Struttura", "Tra&ve Reticolare"))->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("ElemAcc") != nullptr; }));
        const std::filesystem::path lavori = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori);
        for (const int unione : {dunor::kOpzBullonata, dunor::kOpzSaldata}) {
            const bool bulloni = unione == dunor::kOpzBullonata;
            const std::string nome = bulloni ? "nodo-bullonato.acc" : "nodo-saldato.acc";
            scrivi_progetto(lavori / nome,
                            {dunor::kChkPilastro, dunor::kChkPilEstSup, dunor::kChkPilEstInf, dunor::kChkTraveLong,
                             dunor::kChkTraveSn, dunor::kChkTraveDs},
                            {dunor::kOpzPilOrienH, dunor::kOpzLongSpez, dunor::kOpzSinPasPil, dunor::kOpzDesPasPil, unione});
            dunor::ElemAcc* w = apri_e_disegna(main, closer, nome);
            ASSERT_NE(w, nullptr) << nome;
            testing::click(qt_toolbar_button(dynamic_cast<dunor::Dunor&>(main).BarraStrum, 31));
            pump(200);
            auto* schede = qt_widget(w->SSTab1)->findChild<QTabBar*>();
            ASSERT_NE(schede, nullptr);
            EXPECT_FALSE(schede->isTabEnabled(0)) << nome;
            EXPECT_FALSE(schede->isTabEnabled(2)) << nome;
            EXPECT_EQ(schede->isTabEnabled(3), bulloni) << nome;
            EXPECT_EQ(schede->currentIndex(), 1) << nome;
            dunor::Modulo.DatiModificati = false;
        }
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
