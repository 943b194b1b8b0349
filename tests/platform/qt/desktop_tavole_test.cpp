// Every module's construction sheet on the desktop, through the real widgets: the module run up
// to its sheet as the user gets there, the sheet shown, fitted ("Zoom Estensione") and exported
// ("DXF"). A fitted sheet lies whole, texts included, inside its picture, undistorted, and the
// picture inside what the main window shows of the child; the export leaves the picture as it was. Pictures:
// docs/<module>/tavola-adattata-<screen>.png and tavola-dopo-dxf-<screen>.png.
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/dunor.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/plinto/finestra/finestra_plinto_tavola.h"
#include "modules/columns/window/pilastri.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/window/telaio.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/spread_footing/window/plinto.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "modules/stair_slab/window/scala.h"
#include "modules/thin_vault/window/volta.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

Toolbar& barra_strum(Form& main) { return main.control<Toolbar>("BarraStrum"); }

// The cantilevers' way to their sheet: the run, "Aggiorna Calcoli" on the reinforcement page's
// toolbar, the reinforcement view released, then the sheet's button.
template <class W>
bool tavola_sbalzo(Form& main, Form& f, std::vector<std::string>&) {
    auto& s = dynamic_cast<W&>(f);
    testing::click(qt_toolbar_button(barra_strum(main), 27));
    if (!wait_until([&] { return s.Risultati().Riuscito; }, 20000)) return false;
    pump(200);
    testing::click(qt_toolbar_button(s.BarraArmature, 28));
    if (!wait_until([&] { return s.TavolaPronta(); }, 20000)) return false;
    pump(200);
    testing::click(qt_toolbar_button(barra_strum(main), 29));
    pump(200);
    testing::click(qt_toolbar_button(barra_strum(main), 31));
    return true;
}

struct Tavola {
    const char* modulo;    // its folder under docs/
    const char* voce;      // its item of "&Struttura" (nullptr: `apri` opens it)
    const char* finestra;  // the window's name
    // Up to the sheet's button pressed; false when the run or the re-check did not end. It
    // takes from `messaggi` those its run is expected to give.
    std::function<bool(Form& main, Form& w, std::vector<std::string>& messaggi)> prepara;
    std::function<void(Form& main)> apri = {};
};

void PrintTo(const Tavola& t, std::ostream* os) { *os << t.modulo; }

const Tavola kTavole[] = {
    {"lateral_cantilever", "Sbalzo &Laterale", "SbalzoLat", tavola_sbalzo<dunor::SbalzoLat>},
    {"corner_cantilever", "S&balzo d'Angolo", "SbalzoAng", tavola_sbalzo<dunor::SbalzoAng>},
    {"plane_frame", "T&elaio Piano", "TelPia",
     [](Form& main, Form& f, std::vector<std::string>& messaggi) {
         auto& t = dynamic_cast<dunor::TelPia&>(f);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return t.TavolaPronta() && !messaggi.empty(); }, 20000)) return false;
         // The run's closing message, closed.
         if (messaggi != std::vector<std::string>{dunor::kMessaggioProgettoTelaio}) return false;
         messaggi.clear();
         pump(300);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
    {"stair_knee_beam", "Sc&ala con trave a ginocchio", "ScalaG",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& s = dynamic_cast<dunor::ScalaG&>(f);
         main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
         pump(100);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return s.Risultati.riuscito; }, 20000)) return false;
         testing::click(qt_toolbar_button(barra_strum(main), 29));
         if (!wait_until([&] { return qt_widget(s.PaginaArmatura.PicArm6)->isVisible(); }, 5000)) return false;
         pump(200);
         if (!s.AggiornaCalcoli()) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
    {"stair_slab", "S&cala a soletta rampante", "ScalaR",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& s = dynamic_cast<dunor::ScalaR&>(f);
         // Cantilevers at both ends and a slab thick enough for its span (the defaults' asks).
         testing::click_tab(s.SSTab1, 1);
         pump(100);
         if (s.chkTipoSol.Value() != vbChecked) s.chkTipoSol.SetValue(vbChecked);
         pump(50);
         s.TXT_Dati[dunor::kScLuceSbalzoSx].SetText("100");
         s.TXT_Dati[dunor::kScLuceSbalzoDx].SetText("80");
         s.TXT_Dati[dunor::kScAltezzaSolaio].SetText("20");
         if (main.control<CheckBox>("Check_InsArmature").Value() != vbChecked)
             main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return s.ArmaturaPronta(); }, 20000)) return false;
         pump(200);
         if (!s.AggiornaCalcoli()) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
    {"spread_footing", "&Plinto Superficiale", "PlintoDir",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& p = dynamic_cast<dunor::Plinto&>(f);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return p.risultati().Riuscito; }, 20000)) return false;
         pump(300);
         testing::click(qt_toolbar_button(p.Pagina.BarraArmature, 28));
         if (!wait_until([&] { return p.riverifica().Riuscito; }, 20000)) return false;
         pump(200);
         p.Invia("Disegno");
         return true;
     }},
    {"inverted_beam", "Trave &Rovescia", "TraveRov",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& w = dynamic_cast<dunor::TraveRov&>(f);
         // Allowable stresses: the shipped beam passes its checks.
         main.control<OptionButton>("OpzTA").SetValue(true);
         pump(100);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return w.risultati().Riuscito; }, 20000)) return false;
         pump(200);
         if (!w.PicArm6.Visible()) testing::click(qt_toolbar_button(barra_strum(main), 29));
         if (!wait_until([&] { return w.PicArm6.Visible(); })) return false;
         w.BarraArmature.click_button(27);  // "Aggiorna Calcoli"
         if (!wait_until([&] { return w.TavolaPronta(); }, 20000)) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
    {"columns", "P&ilastri", "Pilastri",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& p = dynamic_cast<dunor::Pilastri&>(f);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return p.Risultati().Riuscito; }, 20000)) return false;
         pump(300);
         testing::click(qt_toolbar_button(p.BarraArmature, 28));
         if (!wait_until([&] { return !dunor::Percorsi.FileRelazione.empty(); }, 20000)) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
    {"retaining_wall", nullptr, "Muro",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& w = dynamic_cast<dunor::Muro&>(f);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return w.DisegnoPronto; }, 20000)) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     },
     [](Form& main) { qt_action(dynamic_cast<dunor::Dunor&>(main).MNU_Struttura_muro[1])->trigger(); }},
    {"thin_vault", "&Volta Sottile", "Volta4f",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& v = dynamic_cast<dunor::Volta4f&>(f);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return v.Risultati().Riuscito; }, 20000)) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
};

// What the picture drew that falls outside its pixels (half a pixel allowed either way), each
// point named by the op's kind; empty when everything lies on the picture.
std::vector<std::string> fuori_dalla_vista(const PictureBox& p) {
    const double W = p.width_pixels(), H = p.height_pixels();
    std::vector<std::string> fuori;
    const auto punto = [&](const char* tipo, const DrawState& s, double x, double y, double r = 0) {
        const double px = (x - s.map.left) * s.map.x_factor, py = (y - s.map.top) * s.map.y_factor;
        const double rp = std::fabs(r * s.map.x_factor);
        if (px - rp < -0.5 || px + rp > W + 0.5 || py - rp < -0.5 || py + rp > H + 0.5)
            fuori.push_back(std::string(tipo) + " at " + std::to_string(px) + ", " + std::to_string(py) + " of " +
                            std::to_string(W) + " x " + std::to_string(H));
    };
    for (const DrawOp& op : p.ops()) {
        if (const auto* l = std::get_if<LineOp>(&op)) {
            punto("line", l->state, l->x1, l->y1);
            punto("line", l->state, l->x2, l->y2);
        } else if (const auto* b = std::get_if<BoxOp>(&op)) {
            punto("box", b->state, b->x1, b->y1);
            punto("box", b->state, b->x2, b->y2);
        } else if (const auto* c = std::get_if<CircleOp>(&op)) {
            punto(c->arc ? "arc" : "circle", c->state, c->x, c->y, c->radius);
        } else if (const auto* t = std::get_if<TextOp>(&op)) {
            punto("text", t->state, t->x, t->y);
        }
    }
    return fuori;
}

std::string elenco(const std::vector<std::string>& v) {
    std::string s = std::to_string(v.size()) + " outside:";
    for (std::size_t i = 0; i < v.size() && i < 8; ++i) s += "\n  " + v[i];
    return s;
}

// The pixels where two grabs of the picture differ.
long pixel_diversi(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return static_cast<long>(std::max(a.width() * a.height(), b.width() * b.height()));
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

class DesktopTavole : public ::testing::TestWithParam<Tavola> {};

TEST_P(DesktopTavole, AdattataIntera_EsportazioneLasciaLaVista) {
    const Tavola& m = GetParam();
    const QSize schermo = QGuiApplication::primaryScreen()->size();
    const std::string taglia = std::to_string(schermo.width()) + "x" + std::to_string(schermo.height());
    const std::filesystem::path cartella = std::filesystem::path(testing::screenshots_dir()) / m.modulo;
    std::filesystem::create_directories(cartella);
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        if (m.apri) {
            m.apri(main);
        } else {
            Menu* voce = testing::menu_item(main, "&Struttura", m.voce);
            ASSERT_NE(voce, nullptr);
            qt_action(*voce)->trigger();
        }
        ASSERT_TRUE(wait_until([&] { return testing::shown_form(m.finestra) != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::FinestraCalcolo&>(*testing::shown_form(m.finestra));
        ASSERT_TRUE(m.prepara(main, w, messaggi)) << (messaggi.empty() ? "" : messaggi.back());
        auto& pic = w.control<PictureBox>("Picture1");
        ASSERT_TRUE(wait_until([&] { return qt_widget(pic)->isVisible(); }, 5000));
        pump(300);
        ASSERT_TRUE(messaggi.empty()) << messaggi.front();

        // As shown (the pass's own fit), then fitted again from the toolbar's word.
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(pic)), "");
        std::vector<std::string> fuori = fuori_dalla_vista(pic);
        EXPECT_TRUE(fuori.empty()) << "as shown: " << elenco(fuori);
        w.SetTag("Zoom Estensione");
        w.CosaFare();
        pump(300);
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(pic)), "");
        fuori = fuori_dalla_vista(pic);
        EXPECT_TRUE(fuori.empty()) << "fitted: " << elenco(fuori);
        // Undistorted: as many units a pixel across as down, to within the scroll bars' share
        // of the window whose proportions the fit keeps (3%).
        const double across = pic.scale_width() / pic.width_pixels(), down = pic.scale_height() / pic.height_pixels();
        EXPECT_NEAR(std::fabs(across / down), 1.0, 0.03) << across << " across, " << down << " down";
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), m.modulo + std::string("/tavola-adattata-") + taglia + ".png"));

        // The export replays the sheet into its file; the picture stays as it was.
        const QImage prima = qt_widget(pic)->grab().toImage();
        const double l = pic.scale_left(), t = pic.scale_top(), sw = pic.scale_width(), sh = pic.scale_height();
        w.SetTag("DXF");
        w.CosaFare();
        pump(300);
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0].rfind("Creazione del file completata.", 0), 0u) << messaggi[0];
        EXPECT_EQ(pixel_diversi(prima, qt_widget(pic)->grab().toImage()), 0);
        EXPECT_DOUBLE_EQ(pic.scale_left(), l);
        EXPECT_DOUBLE_EQ(pic.scale_top(), t);
        EXPECT_DOUBLE_EQ(pic.scale_width(), sw);
        EXPECT_DOUBLE_EQ(pic.scale_height(), sh);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), m.modulo + std::string("/tavola-dopo-dxf-") + taglia + ".png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

INSTANTIATE_TEST_SUITE_P(OgniModulo, DesktopTavole, ::testing::ValuesIn(kTavole),
                         [](const ::testing::TestParamInfo<Tavola>& i) { return std::string(i.param.modulo); });

}  // namespace
}  // namespace platform
