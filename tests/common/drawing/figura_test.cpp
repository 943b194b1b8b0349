// One drawing made of every primitive, recorded, replayed from "Data.dis" and zoomed, printed to
// PDF and exported to DXF: the view, the page and the DXF (as an independent reader sees it)
// show the same figure, entity by entity.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <sstream>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "common/drawing/zoom.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "platform/draw/print_target.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using drawing_test::Segmento;

// DXF colour numbers the figure gives with each palette colour, as the modules set them together.
const std::map<int, std::string> kColoreDxf{{0, "     7"}, {1, "     5"}, {4, "     1"}, {8, "     8"}, {12, "     1"}};

void colore(int c) {
    Disegno.ColoreDis = c;
    Disegno.ColoreDXF = kColoreDxf.at(c);
}

void segmento(double x1, double y1, double x2, double y2, double larghezza = 1) {
    Disegno.X1 = x1, Disegno.Y1 = y1, Disegno.X2 = x2, Disegno.Y2 = y2;
    Linea(larghezza);
}

void testo(double x, double y, const std::string& t, double h, int c, double angolo = 0) {
    Disegno.XTesto = x, Disegno.YTesto = y, Disegno.TestoDis = t, Disegno.AltezzaTesto = h, Disegno.AngoloTesto = angolo;
    Disegno.ColoreTesto = c;
    Disegno.ColoreDXF = kColoreDxf.at(c);
    Testo();
}

// A bar in its section: the disc on the view and, beside it, the filled dot of the DXF.
void sezione_ferro(double x, double y, double r) {
    Cerchio(x, -y, r, 0);
    Disegno.XPolilinea1 = x - r / 2, Disegno.YPolilinea1 = y;
    Disegno.XPolilinea2 = x + r / 2, Disegno.YPolilinea2 = y;
    Disegno.SpessorePolilinea = r;
    CerchioPienoDXF();
}

// A beam 300 × 50 with its bars, dimension, labels and section: every primitive.
void figura() {
    colore(0);
    segmento(0, 0, 300, 0);
    segmento(300, 0, 300, 50);
    segmento(300, 50, 0, 50);
    segmento(0, 50, 0, 0);
    colore(8);
    LineaTratteggiata(-10, 25, 310, 25, 8, 4);

    colore(12);
    Disegno.PicDisegno->set_draw_width(2);
    segmento(5, 20, 5, 5, 2);
    segmento(5, 5, 295, 5, 2);
    segmento(295, 5, 295, 20, 2);
    segmento(10, 45, 290, 45, 2);
    Disegno.PicDisegno->set_draw_width(1);
    colore(4);
    Disegno.ColoreDXF = kColoreDxf.at(4);
    Arco(290, -40, 5, 4, 0, std::numbers::pi / 2);
    ArcoDXF(290, -40, 5, 0, 90);
    Arco(10, -40, 5, 4, std::numbers::pi / 2, std::numbers::pi);
    ArcoDXF(10, -40, 5, 90, 180);

    // The dimension line through the second set, as the dimension routines draw it.
    colore(0);
    Disegno.UsaCoordAss = 1;
    for (const auto& [a, b, c, d] : {std::array{0.0, -20.0, 300.0, -20.0}, std::array{0.0, -15.0, 0.0, -25.0},
                                     std::array{300.0, -15.0, 300.0, -25.0}}) {
        Disegno.X1Ass = a, Disegno.Y1Ass = b, Disegno.X2Ass = c, Disegno.Y2Ass = d;
        Linea();
    }
    Disegno.UsaCoordAss = 0;
    testo(140, -35, "300", 8, 0);
    testo(100, 10, "3\u00F816 L=320", 6, 1);
    testo(20, 60, "Staffe \u00F88/20  2\u00F812", 6, 1);
    testo(320, 0, "45\u00B0", 6, 4, 90);

    colore(0);
    segmento(390, 0, 470, 0);
    segmento(470, 0, 470, 50);
    segmento(470, 50, 390, 50);
    segmento(390, 50, 390, 0);
    for (double x : {400.0, 430.0, 460.0}) sezione_ferro(x, 8, 3);
    sezione_ferro(400, 42, 2);
    sezione_ferro(460, 42, 2);
}

struct Figura {
    std::vector<Segmento> linee;
    std::vector<platform::CircleOp> cerchi;
};

Figura di(const std::vector<platform::DrawOp>& ops) { return {drawing_test::linee(ops), drawing_test::cerchi(ops)}; }

// The same figure, coordinates within `tol`, colours compared when asked.
void uguale(const Figura& a, const Figura& b, double tol, bool colori, const std::string& cosa) {
    ASSERT_EQ(a.linee.size(), b.linee.size()) << cosa;
    for (std::size_t i = 0; i < a.linee.size(); ++i) {
        const auto &p = a.linee[i], &q = b.linee[i];
        EXPECT_TRUE(std::fabs(p.x1 - q.x1) <= tol && std::fabs(p.y1 - q.y1) <= tol && std::fabs(p.x2 - q.x2) <= tol &&
                    std::fabs(p.y2 - q.y2) <= tol && (!colori || p.color == q.color))
            << cosa << ": line " << i << " " << p << " against " << q;
    }
    ASSERT_EQ(a.cerchi.size(), b.cerchi.size()) << cosa;
    for (std::size_t i = 0; i < a.cerchi.size(); ++i) {
        const auto &p = a.cerchi[i], &q = b.cerchi[i];
        EXPECT_NEAR(p.x, q.x, tol) << cosa << ": circle " << i;
        EXPECT_NEAR(p.y, q.y, tol) << cosa << ": circle " << i;
        EXPECT_NEAR(p.radius, q.radius, tol) << cosa << ": circle " << i;
        EXPECT_EQ(p.arc, q.arc) << cosa << ": circle " << i;
        EXPECT_NEAR(p.start, q.start, tol) << cosa << ": circle " << i;
        EXPECT_NEAR(p.end, q.end, tol) << cosa << ": circle " << i;
        if (colori) {
            EXPECT_EQ(p.color, q.color) << cosa << ": circle " << i;
        }
    }
}

// Keeps the pages it prints, and writes them to PDF.
struct StampaProva : platform::PdfTarget {
    std::vector<platform::PrintedPage> pagine;
    std::string print(const std::vector<platform::PrintedPage>& pages, const platform::PrintJob& job) override {
        pagine = pages;
        return platform::PdfTarget::print(pages, job);
    }
};

std::vector<std::string> campi(const std::string& riga, std::size_t n) {
    // n blank-separated fields, the rest of the line (a text) as the last.
    std::vector<std::string> out;
    std::size_t p = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::size_t q = riga.find(' ', p);
        out.push_back(riga.substr(p, q - p));
        p = q == std::string::npos ? riga.size() : q + 1;
    }
    out.push_back(riga.substr(std::min(p, riga.size())));
    return out;
}

double num(const std::string& s) { return std::stod(s); }

std::string dal_dxf(std::string t) {
    for (const auto& [k, v] : {std::pair{"%%c", "\u00F8"}, std::pair{"%%d", "\u00B0"}})
        for (std::size_t p; (p = t.find(k)) != std::string::npos;) t.replace(p, 3, v);
    return t;
}

class Figure : public drawing_test::DrawingTest {
protected:
    platform::Surface vista{800, 600};
    drawing_test::FinestraProva finestra;
    void SetUp() override {
        DrawingTest::SetUp();
        finestra.disegno = figura;
        vista.set_auto_redraw(true);
    }
};

TEST_F(Figure, ReplayZoomPrintAndDxfShowTheSameFigure) {
    const auto immagini = drawing_test::cartella_immagini();

    // The figure as the module draws it, unrecorded.
    platform::Surface riferimento(800, 600);
    Disegno.PicDisegno = &riferimento;
    riferimento.set_fill_style(platform::FillStyle::Solid);
    Disegno.DisegnoSuSchermo = true;
    figura();
    const Figura attesa = di(riferimento.ops());
    azzera_stato();

    // 1. Recorded, then zoomed to extents: the view is the list replayed.
    ASSERT_TRUE(EseguiPassoDisegno(finestra, vista));
    const std::vector<RecordDis> lista = LeggiDisplayList();
    uguale(di(vista.ops()), attesa, 0, true, "replayed view");
    // The dashed axis starts at -10 and the figure ends at 470: across, the fit's margin only.
    const double u = (Disegno.ScalaX2 - Disegno.ScalaX1) / vista.width_pixels();
    EXPECT_NEAR(Disegno.ScalaX1, -10 - kMargineAdattaPx * u, 1e-3);
    EXPECT_NEAR(Disegno.ScalaX2, 470 + kMargineAdattaPx * u, 1e-3);
    ASSERT_TRUE(vista.save_png((immagini / "figura_vista.png").string()));
    // The picture shows the beam where the scale puts it: its bottom edge is drawn black.
    const platform::Image png = vista.render();
    for (double x : {50.0, 150.0, 250.0}) {
        const auto p = vista.to_pixels(x, 0);
        EXPECT_EQ(png.pixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))) & 0xFFFFFF, 0u)
            << "view at x " << x;
    }

    // 2. Printed: the same ops on one landscape page, and the PDF shows them.
    auto target = std::make_unique<StampaProva>();
    StampaProva* pagine = target.get();
    const auto cartella = testing::temp_root() / "stampe";
    std::filesystem::create_directories(cartella);
    platform::Printer stampante(std::move(target), cartella.string());
    vista.cls();
    const std::string pdf = StampaDisegno(finestra, stampante);
    ASSERT_EQ(pagine->pagine.size(), 1u);
    uguale(di(pagine->pagine[0].ops), attesa, 0, true, "printed page");
    const platform::Image pagina = drawing_test::pdf_pagina(pdf, 144);
    ASSERT_FALSE(pagina.empty()) << "pdftoppm could not read " << pdf;
    pagina.save_png((immagini / "figura_stampa.png").string());
    for (double x : {50.0, 150.0, 250.0}) {
        // Device dots are 720 an inch; the line is one dot wide, a fifth of a pixel at 144 dpi,
        // so it comes out a light grey whose shade depends on where it falls within the pixel.
        const auto dot = stampante.to_pixels(x, 0);
        const int px = static_cast<int>(dot.x / 5), py = static_cast<int>(dot.y / 5);
        bool scuro = false;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                scuro = scuro || (pagina.pixel(px + dx, py + dy) & 0xFF) < 240;
        EXPECT_TRUE(scuro) << "PDF page at x " << x << " (pixel " << px << ", " << py << ")";
    }

    // 3. Exported: what ezdxf reads is the list, entity by entity.
    ASSERT_TRUE(CreaFileDXF(finestra));
    const auto lettura = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
    ASSERT_TRUE(lettura.ok) << lettura.errors;
    std::size_t e = 0;
    const auto prossima = [&](const char* tipo) -> std::string {
        while (e < lettura.entities.size() && lettura.entities[e].starts_with("VERTEX")) ++e;
        if (e >= lettura.entities.size()) return {};
        const std::string r = lettura.entities[e++];
        EXPECT_TRUE(r.starts_with(std::string(tipo) + " ")) << "expected a " << tipo << ", read " << r;
        return r;
    };
    for (const RecordDis& r : lista) {
        const std::string tipo = tipo_record(r);
        if (tipo == "Linea") {
            const auto f = campi(prossima("LINE"), 7);
            EXPECT_EQ(f[1], rt::trim(kColoreDxf.at(r.Colore)));
            EXPECT_EQ(f[2], "CONTINUOUS");
            EXPECT_EQ((std::vector<double>{num(f[3]), num(f[4]), num(f[5]), num(f[6])}),
                      (std::vector<double>{r.XInizio, r.YInizio, r.XFine, r.YFine}));
        } else if (tipo == "Testo") {
            const auto f = campi(prossima("TEXT"), 7);
            EXPECT_EQ((std::vector<double>{num(f[2]), num(f[3]), num(f[4]), num(f[5])}),
                      (std::vector<double>{r.XInizio, r.YInizio, r.Parametro1, r.Parametro2}));
            EXPECT_EQ(dal_dxf(f[6]), rt::trim(r.Stringa));
            EXPECT_EQ(f[6].find("\u00F8"), std::string::npos) << f[6];
        } else if (tipo == "Arco") {
            const auto f = campi(prossima("ARC"), 7);
            EXPECT_EQ(num(f[2]), r.XInizio);
            EXPECT_EQ(num(f[3]), r.YInizio);
            EXPECT_EQ(num(f[4]), r.Raggio);
            EXPECT_NEAR(num(f[5]), r.Parametro2 * 180 / std::numbers::pi, 1e-9);
            EXPECT_NEAR(num(f[6]), r.Parametro1 * 180 / std::numbers::pi, 1e-9);
        } else if (tipo == "Cerchio") {
            const auto f = campi(prossima("POLYLINE"), 6);
            EXPECT_EQ(f[2], "1");  // closed
            EXPECT_EQ(num(f[3]), r.Raggio);
            EXPECT_EQ(f[5], "2");
            const auto v1 = campi(lettura.entities[e], 4), v2 = campi(lettura.entities[e + 1], 4);
            EXPECT_EQ((num(v1[1]) + num(v2[1])) / 2, r.XInizio);
            EXPECT_EQ(num(v1[2]), r.YInizio);
            EXPECT_EQ(std::fabs(num(v2[1]) - num(v1[1])), r.Raggio);
            EXPECT_EQ(num(v1[3]), 1.0);  // two half circles
        }
    }
    while (e < lettura.entities.size() && lettura.entities[e].starts_with("VERTEX")) ++e;
    EXPECT_EQ(e, lettura.entities.size()) << "entities beyond the list";

    // The DXF drawn as a reader would draw it: the same figure as the view, text strokes included.
    azzera_stato();
    platform::Surface resa(800, 600);
    resa.set_auto_redraw(true);
    resa.scale(vista.scale_left(), vista.scale_top(), vista.scale_left() + vista.scale_width(),
               vista.scale_top() + vista.scale_height());
    resa.set_fill_style(platform::FillStyle::Solid);
    Disegno.PicDisegno = &resa;
    const std::map<std::string, int> palette{{"7", 0}, {"5", 1}, {"1", 4}, {"8", 8}};
    for (std::size_t i = 0; i < lettura.entities.size(); ++i) {
        const std::string& riga = lettura.entities[i];
        if (riga.starts_with("LINE ")) {
            const auto f = campi(riga, 7);
            resa.line(num(f[3]), -num(f[4]), num(f[5]), -num(f[6]), platform::qb_color(palette.at(f[1])));
        } else if (riga.starts_with("TEXT ")) {
            const auto f = campi(riga, 7);
            std::string t = dal_dxf(f[6]);
            TestoVettoriale(num(f[2]), num(f[3]), t, num(f[4]), palette.at(f[1]), num(f[5]));
        } else if (riga.starts_with("ARC ")) {
            const auto f = campi(riga, 7);
            resa.arc(num(f[2]), -num(f[3]), num(f[4]), num(f[5]) * std::numbers::pi / 180,
                     num(f[6]) * std::numbers::pi / 180, platform::qb_color(palette.at(f[1])));
        } else if (riga.starts_with("POLYLINE ")) {
            const auto f = campi(riga, 6);
            const auto v1 = campi(lettura.entities[i + 1], 4), v2 = campi(lettura.entities[i + 2], 4);
            resa.set_fill_color(platform::qb_color(palette.at(f[1])));
            resa.circle((num(v1[1]) + num(v2[1])) / 2, -num(v1[2]), num(f[3]), platform::qb_color(palette.at(f[1])));
        }
    }
    uguale(di(resa.ops()), attesa, 1e-9, false, "DXF drawn");
    ASSERT_TRUE(resa.save_png((immagini / "figura_dxf.png").string()));
}

}  // namespace
}  // namespace dunor
