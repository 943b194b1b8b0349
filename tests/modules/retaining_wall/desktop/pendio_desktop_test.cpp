// The slope view of the wall window on the desktop, through the real widgets: the example
// cantilever wall checked with the seismic conditions and the secondary grid, the picture while
// the search is under way and each condition's result view, and the captions of the view's
// controls fitting them. The pictures are those of docs/retaining_wall/.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "text_fits_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

bool foto(const PictureBox& p, const std::string& nome) {
    pump(100);
    const QPixmap pm = qt_widget(p)->grab();
    const std::filesystem::path f = std::filesystem::path(testing::screenshots_dir()) / nome;
    return !pm.isNull() && pm.save(QString::fromStdString(f.string()), "PNG");
}

TEST(DesktopPendio, RicercaERisultatiDelMuroAMensola) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        qt_action(d.MNU_Struttura_muro[2])->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Muro") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::Muro&>(*testing::shown_form("Muro"));
        auto& p = w.Pendio;
        // What "Mostra Pendio" shows.
        w.SSTab1.SetVisible(false);
        p.Mostra(true);
        for (Frame* f : {&w.frmGriglia, &w.frmMaglie, &w.frmStrisce}) f->SetVisible(true);
        pump(100);
        p.chkAnalisiSism.SetValue(vbChecked);
        p.chkNodi2.SetValue(vbChecked);
        bool sotto = false;
        QTimer::singleShot(0, [&] {  // at the first circle's yield
            EXPECT_EQ(p.cmdVerPendio.Caption(), "Interrompi");
            sotto = foto(p.picStab, "muro-pendio-ricerca.png");
        });
        testing::click(qt_widget(p.cmdVerPendio));
        ASSERT_TRUE(wait_until([&] { return w.RisultatiStabilita.PendioVerificato; }, 60000));
        EXPECT_TRUE(sotto);
        const char* nomi[] = {"muro-pendio-statica.png", "muro-pendio-sismica-piu.png", "muro-pendio-sismica-meno.png"};
        for (int k : {0, 1, 2}) {
            p.cmbVistaGlob.SetListIndex(k);
            EXPECT_TRUE(foto(p.picStab, nomi[k]));
        }
        std::vector<std::string> fuori;
        for (const std::string& r : testing::captions_that_do_not_fit(w))
            for (const char* c : {"frCtrlPendio", "cmdVerPendio", "chkAnalisiSism", "lblVistaGlob", "frmGriglia", "frmMaglie", "chkNodi2"})
                if (r.find(c) != std::string::npos) fuori.push_back(r);
        EXPECT_TRUE(fuori.empty()) << fuori.front();
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
