// The corner cantilever's construction sheet on the desktop, through the real widgets: a run,
// "Aggiorna Calcoli", the sheet shown from the main toolbar's button and fitted, then zoomed on
// the formwork plan, on the fan-bar schedule and on section A-A, and printed to a PDF page. The pictures are those of
// docs/corner_cantilever/.
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/drawing/comandi_zoom.h"
#include "common/drawing/zoom.h"
#include "common/stato_modulo.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/common/cantilevers/desktop_sbalzo.h"
#include "runtime/paths.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// The view on the drawing's box from (x1, y1) to (x2, y2) [drawing units, y upwards], widened to
// the picture's proportions.
void Inquadra(dunor::SbalzoAng& s, double x1, double y1, double x2, double y2) {
    const double r = s.Picture1.scale_width() / s.Picture1.scale_height();
    double w = x2 - x1, h = y2 - y1;
    if (w / h < r) w = h * r;
    else h = w / r;
    const double xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
    const bool persistente = s.Picture1.auto_redraw();
    s.Picture1.set_auto_redraw(true);
    dunor::zoom::Imposta(s.Picture1, {h, w, -(yc + h / 2), xc - w / 2});
    s.Picture1.cls();
    dunor::zoom::Ridisegna(s.Picture1);
    s.Picture1.set_auto_redraw(persistente);
    pump(300);
}

TEST(DesktopSbalzoAngTavola, AdattataTabellaESezione) {
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        auto* aperta = sbalzi::apri_sbalzo<dunor::SbalzoAng>(main, "S&balzo d'Angolo", "SbalzoAng");
        ASSERT_NE(aperta, nullptr);
        auto& s = *aperta;
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return s.Risultati().Riuscito; }, 20000)) << s.Risultati().Messaggio;
        pump(200);
        // Button 28 of the page's toolbar: "Aggiorna Calcoli".
        testing::click(qt_toolbar_button(s.BarraArmature, 28));
        ASSERT_TRUE(wait_until([&] { return s.TavolaPronta(); }, 20000)) << (messaggi.empty() ? "" : messaggi.back());
        pump(200);
        // The reinforcement view released, then the construction sheet.
        testing::click(qt_toolbar_button(barra, 29));
        pump(200);
        testing::click(qt_toolbar_button(barra, 31));
        ASSERT_TRUE(wait_until([&] { return qt_widget(s.Picture1)->isVisible(); }, 5000));
        pump(300);
        EXPECT_FALSE(qt_widget(s.SSTab1)->isVisible());
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "sbalzo-ang-tavola.png"));
        const dunor::TavolaSbalzoAng& t = s.UltimaTavola();
        Inquadra(s, t.XSpigolo - 60, t.YSpigolo - t.S - 40, t.XSpigolo + t.S + 20, t.YSpigolo + 100);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "sbalzo-ang-tavola-pianta.png"));
        const dunor::TabellaVentaglio& tb = t.Tabella;
        Inquadra(s, tb.XInizio - 20, tb.YFine - 20, tb.XFine + 20, tb.YInizio + 20);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "sbalzo-ang-tavola-tabella.png"));
        const auto& sez = t.Sezione;
        ASSERT_FALSE(sez.FerriInf.empty());
        const double x0 = sez.FerriInf.front().first, y0 = sez.FerriInf.front().second;
        Inquadra(s, x0 - 120, y0 - 80, x0 + 420, y0 + 200);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "sbalzo-ang-tavola-sezione-aa.png"));
        ASSERT_TRUE(s.ComandoTavola("Stampa Disegno"));
        ASSERT_FALSE(s.UltimaStampaTavola.empty());
        const std::string pdf = dunor::rt::map_path(s.UltimaStampaTavola).string();
        const std::string png = (std::filesystem::path(testing::screenshots_dir()) / "sbalzo-ang-tavola-stampa").string();
        EXPECT_EQ(std::system(("pdftoppm -r 40 -png -singlefile '" + pdf + "' '" + png + "' > /dev/null 2>&1").c_str()), 0) << pdf;
        EXPECT_TRUE(messaggi.empty()) << messaggi.front();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
