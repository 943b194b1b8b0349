// Every module's construction sheet on the desktop, through the real widgets: the module run up
// to its sheet as the user gets there, the sheet shown, fitted ("Zoom Estensione") and zoomed,
// and exported ("DXF") from each of these views. A fitted sheet lies whole, texts included,
// inside its picture, undistorted, fills what the user sees of it and keeps clear of its edges
// and scroll bars, and the picture lies inside what the main window shows of the child; the
// export leaves the picture as it was, also while its message stands. Pictures:
// docs/<module>/tavola-adattata-<screen>.png and tavola-dopo-dxf-<screen>.png.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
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
#include "common/drawing/stato_disegno.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/plinto/finestra/finestra_plinto_tavola.h"
#include "modules/columns/window/pilastri.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/window/telaio.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/slab_opening/window/foro.h"
#include "modules/spread_footing/window/plinto.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "modules/stair_slab/window/scala.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "modules/thin_vault/window/volta.h"
#include "platform/qt/qt_views.h"
#include "platform/ui/tab_control.h"
#include "nodo_acciaio_support.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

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
    const char* variante = nullptr;  // a second sheet of the module: its name and its pictures'
};

std::string nome_caso(const Tavola& t) { return t.modulo + (t.variante ? "_" + std::string(t.variante) : ""); }
void PrintTo(const Tavola& t, std::ostream* os) { *os << nome_caso(t); }

// The wall's way to its sheet, whatever kind of wall the menu's item opens: the run, then
// "&Esecutivi" of "&Vista".
bool tavola_muro(Form& main, Form& f, std::vector<std::string>&) {
    auto& w = dynamic_cast<dunor::Muro&>(f);
    testing::click(qt_toolbar_button(barra_strum(main), 27));
    if (!wait_until([&] { return w.DisegnoPronto; }, 20000)) return false;
    pump(200);
    Menu* esecutivi = testing::menu_item(main, "&Vista", "&Esecutivi");
    if (!esecutivi) return false;
    qt_action(*esecutivi)->trigger();
    return true;
}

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
         testing::click(qt_toolbar_button(barra_strum(main), 31));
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
    {"retaining_wall", nullptr, "Muro", tavola_muro,
     [](Form& main) { qt_action(dynamic_cast<dunor::Dunor&>(main).MNU_Struttura_muro[1])->trigger(); }},
    {"retaining_wall", nullptr, "Muro", tavola_muro,
     [](Form& main) { qt_action(dynamic_cast<dunor::Dunor&>(main).MNU_Struttura_muro[2])->trigger(); }, "mensola"},
    {"continuous_beam", "&Trave Continua", "TraveCon",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& t = dynamic_cast<dunor::TraveCon&>(f);
         if (main.control<CheckBox>("Check_InsArmature").Value() != vbChecked)
             main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return t.Armatura().ArmaturaPronta() && t.PicArm6.Visible(); }, 20000)) return false;
         pump(200);
         testing::click(qt_toolbar_button(t.BarraArmature, 27));
         if (!wait_until([&] { return t.Viste().TavolaPronta(); }, 20000)) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
    {"floor_slab", "&Solaio", "Solaio",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& s = dynamic_cast<dunor::Solaio&>(f);
         if (main.control<CheckBox>("Check_InsArmature").Value() != vbChecked)
             main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return s.armatura().Pronta() && s.PicArm6.Visible(); }, 20000)) return false;
         pump(200);
         testing::click(qt_toolbar_button(s.BarraArmature, 27));
         if (!wait_until([&] { return s.DisegnoPronto; }, 20000)) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
    {"slab_opening", "&Foro - Ribassamento", "Foro",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& o = dynamic_cast<dunor::Foro&>(f);
         testing::click(qt_toolbar_button(barra_strum(main), 27));
         if (!wait_until([&] { return o.Risultati() != nullptr; }, 20000)) return false;
         pump(200);
         if (!o.AggiornaCalcoli() || !o.DisegnoCorrente()) return false;
         pump(200);
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
    {"steel_elements", "Tra&ve Reticolare", "ElemAcc",
     [](Form& main, Form& f, std::vector<std::string>&) {
         auto& e = dynamic_cast<dunor::ElemAcc&>(f);
         // The joint of its desktop test's pictures, read as a project.
         const std::filesystem::path file = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori) / "tavola-nodo.acc";
         testing::scrivi_progetto(file);
         e.LeggiProgetto(file);
         e.Esegui();
         pump(200);
         if (!e.NodoCorrente.has_value()) return false;
         testing::click(qt_toolbar_button(barra_strum(main), 31));
         return true;
     }},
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

// Where two grabs of one size differ, for a failure's message.
std::string dove_diversi(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r.isEmpty() ? "nowhere"
                       : "from " + std::to_string(r.left()) + ", " + std::to_string(r.top()) + " to " +
                             std::to_string(r.right()) + ", " + std::to_string(r.bottom());
}

// What the user sees of the picture, in its own pixels: its part inside the MDI area's view,
// less the sheet's scroll bars where they lie over it.
QRect vista_utente(QWidget* pic, std::initializer_list<QWidget*> barre) {
    QMdiSubWindow* sotto = nullptr;
    for (QWidget* p = pic; p && !sotto; p = p->parentWidget()) sotto = qobject_cast<QMdiSubWindow*>(p);
    QRect r(pic->mapToGlobal(QPoint(0, 0)), pic->size());
    if (sotto && sotto->mdiArea()) {
        QWidget* area = sotto->mdiArea()->viewport();
        r &= QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    }
    for (QWidget* b : barre) {
        if (!b || !b->isVisible()) continue;
        const QRect rb(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!rb.intersects(r)) continue;
        if (rb.width() > rb.height())
            r.setBottom(std::min(r.bottom(), rb.top() - 1));
        else
            r.setRight(std::min(r.right(), rb.left() - 1));
    }
    return r.translated(-pic->mapToGlobal(QPoint(0, 0)));
}

// The box of what the picture drew, in its pixels (a text by its point: the sheets write theirs
// as strokes).
QRectF disegnato(const PictureBox& p) {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    const auto punto = [&](const DrawState& s, double x, double y, double r = 0) {
        const double px = (x - s.map.left) * s.map.x_factor, py = (y - s.map.top) * s.map.y_factor;
        const double rx = std::fabs(r * s.map.x_factor), ry = std::fabs(r * s.map.y_factor);
        x1 = std::min(x1, px - rx), x2 = std::max(x2, px + rx);
        y1 = std::min(y1, py - ry), y2 = std::max(y2, py + ry);
    };
    for (const DrawOp& op : p.ops()) {
        if (const auto* l = std::get_if<LineOp>(&op)) {
            punto(l->state, l->x1, l->y1);
            punto(l->state, l->x2, l->y2);
        } else if (const auto* b = std::get_if<BoxOp>(&op)) {
            punto(b->state, b->x1, b->y1);
            punto(b->state, b->x2, b->y2);
        } else if (const auto* c = std::get_if<CircleOp>(&op)) {
            punto(c->state, c->x, c->y, c->radius);
        } else if (const auto* t = std::get_if<TextOp>(&op)) {
            punto(t->state, t->x, t->y);
        }
    }
    return x2 < x1 ? QRectF() : QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// A fitted sheet fills the view the user sees in its limiting direction, to within a small
// margin, and keeps a few pixels clear of every edge of it (the scroll bars' included).
constexpr double kRiempimentoMinimo = 0.90;
constexpr double kMargineMinimoPx = 3;

// The module opened and run up to its sheet, as the user gets there: `w` is its window, left
// null after a failure.
void mostra_tavola(const Tavola& m, Form& main, std::vector<std::string>& messaggi, dunor::FinestraCalcolo*& w) {
    w = nullptr;
    if (m.apri) {
        m.apri(main);
    } else {
        Menu* voce = testing::menu_item(main, "&Struttura", m.voce);
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
    }
    ASSERT_TRUE(wait_until([&] { return testing::shown_form(m.finestra) != nullptr; }));
    pump(300);
    auto& f = dynamic_cast<dunor::FinestraCalcolo&>(*testing::shown_form(m.finestra));
    ASSERT_TRUE(m.prepara(main, f, messaggi)) << (messaggi.empty() ? "" : messaggi.back());
    w = &f;
}

class DesktopTavole : public ::testing::TestWithParam<Tavola> {};

TEST_P(DesktopTavole, AdattataIntera_EsportazioneLasciaLaVista) {
    const Tavola& m = GetParam();
    const QSize schermo = QGuiApplication::primaryScreen()->size();
    const std::string taglia = std::to_string(schermo.width()) + "x" + std::to_string(schermo.height());
    const std::string foto = std::string(m.modulo) + "/tavola-" + (m.variante ? std::string(m.variante) + "-" : "");
    const std::filesystem::path cartella = std::filesystem::path(testing::screenshots_dir()) / m.modulo;
    std::filesystem::create_directories(cartella);
    std::vector<std::string> messaggi;
    // The picture as it shows while the export's message stands.
    std::function<void()> al_messaggio;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
            if (al_messaggio) al_messaggio();
        });
        dunor::FinestraCalcolo* aperta = nullptr;
        mostra_tavola(m, main, messaggi, aperta);
        if (!aperta) return;
        auto& w = *aperta;
        auto& pic = w.control<PictureBox>("Picture1");
        QWidget* vista = qt_widget(pic);
        ASSERT_TRUE(wait_until([&] { return vista->isVisible(); }, 5000));
        pump(300);
        ASSERT_TRUE(messaggi.empty()) << messaggi.front();

        // The export replays the sheet into its file; the picture stays as the user had it, while
        // the message stands and after it.
        const auto esporta = [&](const char* da) {
            SCOPED_TRACE(da);
            const QImage prima = vista->grab().toImage();
            const double l = pic.scale_left(), t = pic.scale_top(), sw = pic.scale_width(), sh = pic.scale_height();
            QImage durante;
            al_messaggio = [&] { durante = vista->grab().toImage(); };
            messaggi.clear();
            qt_action(*testing::menu_item(main, "&File", "&Esporta in formato DXF"))->trigger();
            pump(300);
            al_messaggio = nullptr;
            ASSERT_EQ(messaggi.size(), 1u);
            EXPECT_EQ(messaggi[0].rfind("Creazione del file completata.", 0), 0u) << messaggi[0];
            messaggi.clear();
            EXPECT_EQ(pixel_diversi(prima, durante), 0) << "while the message stands";
            EXPECT_EQ(pixel_diversi(prima, vista->grab().toImage()), 0) << "after it";
            EXPECT_DOUBLE_EQ(pic.scale_left(), l);
            EXPECT_DOUBLE_EQ(pic.scale_top(), t);
            EXPECT_DOUBLE_EQ(pic.scale_width(), sw);
            EXPECT_DOUBLE_EQ(pic.scale_height(), sh);
        };

        // The file commands work from the sheet as from the input.
        for (const char* nome : {"MNU_File_Nuovo", "MNU_File_Salva", "MNU_File_SalvaCome", "MNU_File_ChiudiMod"})
            EXPECT_TRUE(qt_action(main.control<Menu>(nome))->isEnabled()) << nome;
        EXPECT_TRUE(qt_toolbar_button(barra_strum(main), 34)->isEnabled()) << "the close button";

        // As first shown.
        EXPECT_EQ(testing::out_of_mdi_view(vista), "");
        std::vector<std::string> fuori = fuori_dalla_vista(pic);
        EXPECT_TRUE(fuori.empty()) << "as shown: " << elenco(fuori);
        esporta("from the sheet as first shown");

        // Fitted from the toolbar's word.
        w.SetTag("Zoom Estensione");
        w.CosaFare();
        pump(300);
        EXPECT_EQ(testing::out_of_mdi_view(vista), "");
        fuori = fuori_dalla_vista(pic);
        EXPECT_TRUE(fuori.empty()) << "fitted: " << elenco(fuori);
        // Undistorted: as many units a pixel across as down.
        const double across = pic.scale_width() / pic.width_pixels(), down = pic.scale_height() / pic.height_pixels();
        EXPECT_NEAR(std::fabs(across / down), 1.0, 1e-6) << across << " across, " << down << " down";
        // Filling what the user sees, clear of its edges.
        const QRect v = vista_utente(vista, {qt_widget(w.control<ScrollBar>("HScroll1")), qt_widget(w.control<ScrollBar>("VScroll1"))});
        const QRectF d = disegnato(pic);
        ASSERT_FALSE(v.isEmpty());
        ASSERT_FALSE(d.isEmpty());
        const double riempimento = std::max(d.width() / v.width(), d.height() / v.height());
        EXPECT_GE(riempimento, kRiempimentoMinimo) << "the sheet " << d.width() << " x " << d.height() << " px in a view of "
                                                   << v.width() << " x " << v.height();
        const double margine = std::min({d.left() - v.left(), d.top() - v.top(), v.left() + v.width() - d.right(),
                                         v.top() + v.height() - d.bottom()});
        EXPECT_GE(margine, kMargineMinimoPx) << "the sheet from " << d.left() << ", " << d.top() << " to " << d.right()
                                             << ", " << d.bottom() << " in a view from " << v.left() << ", " << v.top()
                                             << " to " << v.left() + v.width() << ", " << v.top() + v.height();
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), foto + "adattata-" + taglia + ".png"));
        esporta("from the fitted sheet");
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), foto + "dopo-dxf-" + taglia + ".png"));

        // Zoomed in.
        w.SetTag("Zoom Piu");
        w.CosaFare();
        pump(300);
        esporta("from a zoomed view");
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// "Stampa Disegno" drew the sheet again on the picture at the printer's window, or at the
// set-up of the window's own, and left it there: a second copy at another scale over the fitted
// sheet, also after the question whether to replace the printout, and on a continuous beam a
// view zoomed in and shifted, with a line of it across the main window's toolbars. The printout
// goes to its PDF in "Doc" (no printer chosen): the first writes it, each later one asks, and
// its "No" keeps the file; the main window and the picture stay as the user had them, while the
// question stands and after it.
TEST_P(DesktopTavole, StampaLasciaLaVista) {
    const Tavola& m = GetParam();
    std::vector<std::string> messaggi;
    std::function<void()> al_messaggio;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
            if (al_messaggio) al_messaggio();
        });
        closer.set_answer([](QWidget* w) -> QAbstractButton* {
            auto* box = qobject_cast<QMessageBox*>(w);
            return box && box->text().contains("Sostituirlo?") ? testing::modal_button(w, "No") : nullptr;
        });
        dunor::FinestraCalcolo* aperta = nullptr;
        mostra_tavola(m, main, messaggi, aperta);
        if (!aperta) return;
        auto& w = *aperta;
        auto& pic = w.control<PictureBox>("Picture1");
        QWidget* vista = qt_widget(pic);
        const auto sopra_la_barra = [&] { return testing::main_window_above_status_bar(main); };
        ASSERT_TRUE(wait_until([&] { return vista->isVisible(); }, 5000));
        pump(300);
        ASSERT_TRUE(messaggi.empty()) << messaggi.front();
        const std::filesystem::path pdf = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori + "\\Doc") /
                                          (dunor::Percorsi.NomeFileBase + " - Disegno.pdf");
        std::filesystem::remove(pdf);

        // The window as it settles: a repaint still queued (the status line, a toolbar's state
        // after the run) must not be taken for one the print made.
        const auto quieta = [&] {
            QImage a = sopra_la_barra();
            for (int i = 0; i < 40; ++i) {
                pump(50);
                QImage b = sopra_la_barra();
                if (b == a) return;
                a = std::move(b);
            }
        };
        const auto stampa = [&](const char* da, bool domanda) {
            SCOPED_TRACE(da);
            quieta();
            const QImage prima = vista->grab().toImage(), tutta = sopra_la_barra();
            const double l = pic.scale_left(), t = pic.scale_top(), sw = pic.scale_width(), sh = pic.scale_height();
            QImage durante, tutta_durante;
            al_messaggio = [&] {
                durante = vista->grab().toImage();
                tutta_durante = sopra_la_barra();
            };
            messaggi.clear();
            qt_action(dynamic_cast<dunor::Dunor&>(main).MNU_File_Stampa_Doc[2])->trigger();
            pump(300);
            al_messaggio = nullptr;
            EXPECT_TRUE(std::filesystem::is_regular_file(pdf)) << pdf;
            if (domanda) {
                ASSERT_EQ(messaggi.size(), 1u);
                EXPECT_NE(messaggi[0].find("esiste già"), std::string::npos) << messaggi[0];
                EXPECT_EQ(pixel_diversi(prima, durante), 0) << "the picture while the question stands";
                EXPECT_EQ(pixel_diversi(tutta, tutta_durante), 0) << "the main window while the question stands";
            } else {
                EXPECT_TRUE(messaggi.empty()) << messaggi.front();
            }
            messaggi.clear();
            quieta();
            const QImage vista_dopo = vista->grab().toImage(), tutta_dopo = sopra_la_barra();
            EXPECT_EQ(pixel_diversi(prima, vista_dopo), 0) << "the picture after the print, " << dove_diversi(prima, vista_dopo);
            EXPECT_EQ(pixel_diversi(tutta, tutta_dopo), 0) << "the main window after the print, " << dove_diversi(tutta, tutta_dopo);
            EXPECT_DOUBLE_EQ(pic.scale_left(), l);
            EXPECT_DOUBLE_EQ(pic.scale_top(), t);
            EXPECT_DOUBLE_EQ(pic.scale_width(), sw);
            EXPECT_DOUBLE_EQ(pic.scale_height(), sh);
        };

        stampa("from the sheet as first shown", false);
        w.SetTag("Zoom Estensione");
        w.CosaFare();
        pump(300);
        stampa("from the fitted sheet", true);
        w.SetTag("Zoom Piu");
        w.CosaFare();
        pump(300);
        stampa("from a zoomed view", true);
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// The input edited as the user does once the sheet is closed: the first box of the data shown
// with a number in it typed over with the next one; the steel joint, whose page is not offered
// once its drawing was shown, takes another steel grade from the page in front.
bool modifica_dati(dunor::FinestraCalcolo& w) {
    if (auto* e = dynamic_cast<dunor::ElemAcc*>(&w)) {
        const int prima = e->cmbAcciaio.ListIndex();
        testing::pick_item(e->cmbAcciaio, prima == 0 ? 1 : 0);
        pump(100);
        return e->cmbAcciaio.ListIndex() != prima;
    }
    for (int i = 0; i < 100; ++i) {
        auto* t = dynamic_cast<TextBox*>(w.find("TXT_Dati", i));
        if (!t) continue;
        QWidget* q = qt_widget(*t);
        if (!q->isVisible() || !q->isEnabled()) continue;
        const double v = dunor::rt::to_number(t->Text(), dunor::rt::decimal_separator());
        if (!(v > 0)) continue;
        const std::string nuovo = dunor::rt::number_text(v + 1);
        testing::click(q);
        testing::select_text(q);
        testing::type_text(q, QString::fromStdString(nuovo));
        pump(100);
        return t->Text() == nuovo;
    }
    return false;
}

// After a box edited, the sheet of the run before came with no mark from its button and its
// "&Vista" item, File > Esporta wrote its DXF (the thin vault's held the 300 kg/m² design after
// 900 was typed) and "Stampa Disegno" printed it. Through the widgets: each of them is withdrawn,
// or refused with the window's message and nothing written.
TEST_P(DesktopTavole, DopoUnaModificaLaTavolaDelCalcoloPrimaNonEsce) {
    const Tavola& m = GetParam();
    std::vector<std::string> messaggi;
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        dunor::FinestraCalcolo* aperta = nullptr;
        mostra_tavola(m, main, messaggi, aperta);
        if (!aperta) return;
        auto& w = *aperta;
        QWidget* vista = qt_widget(w.control<PictureBox>("Picture1"));
        ASSERT_TRUE(wait_until([&] { return vista->isVisible(); }, 5000));
        pump(300);
        ASSERT_TRUE(messaggi.empty()) << messaggi.front();
        // The run's sheet exported, as the user may have done before the edit.
        QAction* esporta = qt_action(*testing::menu_item(main, "&File", "&Esporta in formato DXF"));
        esporta->trigger();
        pump(300);
        ASSERT_EQ(messaggi.size(), 1u);
        ASSERT_EQ(messaggi[0].rfind("Creazione del file completata.", 0), 0u) << messaggi[0];
        messaggi.clear();
        const std::filesystem::path dxf = dunor::rt::map_path(dunor::Disegno.PercorsoDXF);
        const std::filesystem::path pdf = dunor::rt::map_path(dunor::Percorsi.PercorsoLavori + "\\Doc") /
                                          (dunor::Percorsi.NomeFileBase + " - Disegno.pdf");

        // Back to the input from the sheet's button, a box typed over.
        QWidget* tasto = qt_toolbar_button(barra_strum(main), 31);
        testing::click(tasto);
        ASSERT_TRUE(wait_until([&] { return !vista->isVisible(); }, 5000));
        pump(200);
        ASSERT_TRUE(modifica_dati(w)) << "no box to edit";
        pump(200);
        messaggi.clear();
        std::filesystem::remove(dxf);
        std::filesystem::remove(pdf);

        const std::vector<std::string> rifiuto{dunor::kRisultatiSuperati};
        if (tasto->isEnabled()) {
            testing::click(tasto);
            pump(300);
            EXPECT_EQ(messaggi, rifiuto) << "the sheet's button";
            messaggi.clear();
            EXPECT_FALSE(vista->isVisible());
            EXPECT_NE(barra_strum(main).Buttons(31).Value(), tbrPressed);
            QAction* voce = qt_action(*testing::menu_item(main, "&Vista", "&Esecutivi"));
            voce->trigger();
            pump(300);
            EXPECT_EQ(messaggi, rifiuto) << "the sheet's item";
            messaggi.clear();
            EXPECT_FALSE(vista->isVisible());
            EXPECT_FALSE(voce->isChecked());
        }
        if (esporta->isEnabled()) {
            esporta->trigger();
            pump(300);
            EXPECT_EQ(messaggi, rifiuto) << "File > Esporta";
            messaggi.clear();
        }
        EXPECT_FALSE(std::filesystem::exists(dxf)) << "the DXF of the run before the edit";
        QAction* stampa = qt_action(dynamic_cast<dunor::Dunor&>(main).MNU_File_Stampa_Doc[2]);
        if (stampa->isEnabled()) {
            stampa->trigger();
            pump(300);
            EXPECT_EQ(messaggi, rifiuto) << "\"Stampa Disegno\"";
            messaggi.clear();
        }
        EXPECT_FALSE(std::filesystem::exists(pdf)) << "the printout of the run before the edit";
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

INSTANTIATE_TEST_SUITE_P(OgniModulo, DesktopTavole, ::testing::ValuesIn(kTavole),
                         [](const ::testing::TestParamInfo<Tavola>& i) { return nome_caso(i.param); });

}  // namespace
}  // namespace platform
