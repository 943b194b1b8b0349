#include "modules/sections/drawing/disegno_sezione.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "common/outlines/sezioni_tipo.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"

namespace dunor::sez {
namespace {

using platform::qb_color;

// The view as the activation sets it: 128 cm across, the origin in the middle, y down.
struct Vista : ::testing::Test {
    platform::Surface vista{640, 640};
    void SetUp() override {
        AzzeraStatoProgramma();
        vista.scale(-64, -64, 64, 64);
    }
    template <class Op>
    std::vector<Op> Ops(platform::Color colore) const {
        std::vector<Op> r;
        for (const auto& op : vista.ops())
            if (const auto* o = std::get_if<Op>(&op); o && o->color == colore) r.push_back(*o);
        return r;
    }
    bool Riempito() const {
        for (const auto& op : vista.ops())
            if (std::holds_alternative<platform::FloodFillOp>(op)) return true;
        return false;
    }
};

StratoFerri Strato(int n, int d) {
    StratoFerri s;
    s.NumFerri1 = static_cast<std::int16_t>(n);
    s.Diametro1 = static_cast<std::int16_t>(d);
    s.Dimensiona(n);
    for (int i = 1; i <= n; ++i) s.DiametroFerro(i) = static_cast<std::int16_t>(d);
    return s;
}

// A concrete T with 3ø16 at the top and 2ø20 at the bottom: outline, fill, axes, the two bar
// lines at the covers and the five bars, read from the view's list.
TEST_F(Vista, SezioneATConFerri) {
    DatiSezioneTipo t;
    t.indice = kT;
    t.dim[1] = 60; t.dim[2] = 50; t.dim[3] = 12; t.dim[4] = 24;
    auto forma = AssumiSezioneTipo(t, {});
    OrdinaSensoOrario(forma.poligono, 0, 0);
    DatiDisegnoSez d;
    d.poligono = forma.poligono;
    d.TipoSezione = forma.TipoSezione;
    d.ferri.CopriferroSup = d.ferri.CopriferroInf = 4;
    auto sup = Strato(3, 16), inf = Strato(2, 20);
    const auto e = DisegnoSez(vista, d, sup, inf);
    EXPECT_TRUE(e.ferri.problemi.empty());
    EXPECT_DOUBLE_EQ(e.Altezza, 50);
    EXPECT_FLOAT_EQ(e.Base, 60);
    EXPECT_EQ(Ops<platform::LineOp>(qb_color(1)).size(), 8u);  // the outline, through the primitives
    EXPECT_EQ(Ops<platform::LineOp>(qb_color(0)).size(), 8u);  // and in black over it
    EXPECT_TRUE(e.riempita);
    const auto assi = Ops<platform::LineOp>(qb_color(7));
    ASSERT_EQ(assi.size(), 2u);
    EXPECT_DOUBLE_EQ(assi[0].x1, -64);
    EXPECT_DOUBLE_EQ(assi[0].x2, 64);
    EXPECT_EQ(assi[0].state.draw_style, platform::DrawStyle::DashDot);
    const auto linee = Ops<platform::LineOp>(qb_color(12));
    ASSERT_EQ(linee.size(), 2u);
    // the T stands on its web's foot at y = 0, flange on top at 50; view y is −y
    EXPECT_DOUBLE_EQ(linee[0].y1, -(50 - 4));
    EXPECT_DOUBLE_EQ(linee[1].y1, -(0 + 4));
    const auto ferri = Ops<platform::CircleOp>(qb_color(4));
    ASSERT_EQ(ferri.size(), 5u);
    EXPECT_DOUBLE_EQ(ferri[0].radius, 0.8);
    EXPECT_DOUBLE_EQ(ferri[0].x, -30 + 2);  // 2 cm inside the flange's left face
    EXPECT_DOUBLE_EQ(ferri[3].radius, 1.0);
    EXPECT_DOUBLE_EQ(ferri[3].x, -12 + 2);  // 2 cm inside the web
    EXPECT_DOUBLE_EQ(ferri[3].y, -4);
    EXPECT_DOUBLE_EQ(ferri[0].y, -46);
}

TEST_F(Vista, FerriEsclusiNonDisegnati) {
    DatiDisegnoSez d;
    d.poligono = {{-15, -25}, {-15, 25}, {15, 25}, {15, -25}};
    d.ferri.CopriferroSup = d.ferri.CopriferroInf = 3;
    d.ferri.EscludiFerri = 1;
    auto sup = Strato(2, 16), inf = Strato(2, 16);
    DisegnoSez(vista, d, sup, inf);
    EXPECT_TRUE(Ops<platform::LineOp>(qb_color(12)).empty());
    EXPECT_TRUE(Ops<platform::CircleOp>(qb_color(4)).empty());
    EXPECT_DOUBLE_EQ(sup.OrdinataFerro(1), 22);  // placed all the same
}

TEST_F(Vista, ContornoAntiorarioRiempitoDentro) {
    DatiDisegnoSez d;
    d.Materiale = "Acciaio";
    d.poligono = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    StratoFerri sup, inf;
    const auto e = DisegnoSez(vista, d, sup, inf);
    EXPECT_TRUE(e.riempita);
    for (const auto& op : vista.ops())
        if (const auto* f = std::get_if<platform::FloodFillOp>(&op)) {
            EXPECT_DOUBLE_EQ(f->x, 0);
            EXPECT_DOUBLE_EQ(f->y, 25 - 0.5);  // view y of the seed at y = −24.5, inside
        }
}

TEST_F(Vista, SottoDueVerticiSoloGliAssi) {
    DatiDisegnoSez d;
    d.poligono = {{3, 4}};
    StratoFerri sup, inf;
    DisegnoSez(vista, d, sup, inf);
    EXPECT_EQ(Ops<platform::LineOp>(qb_color(7)).size(), 2u);
    EXPECT_EQ(vista.ops().size(), 2u);
    EXPECT_FALSE(Riempito());
}

TEST_F(Vista, EtichetteDeiLati) {
    DatiDisegnoSez d;
    d.Materiale = "Legno";
    d.poligono = {{0, 0}, {0, 12.4}, {30.25, 12.4}, {30.25, 0}};
    d.lati = true;
    d.SogliaLati = 12.5;
    StratoFerri sup, inf;
    DisegnoSez(vista, d, sup, inf);
    std::vector<std::string> testi;
    for (const auto& op : vista.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) testi.push_back(t->text);
    EXPECT_EQ(testi, (std::vector<std::string>{"30.25", "30.25"}));
}

// Every vertex gets its coordinates, at the vertex, whichever way the outline runs, and each is
// still there in the picture: the label of (−15, 25) of a 30 × 50 centred on the origin lies
// inside the outline, and the fill drawn after it painted it over (its softened glyphs are no
// border to the fill).
TEST_F(Vista, CoordinateDiOgniVertice) {
    for (const bool orario : {true, false}) {
        vista.cls();
        DatiDisegnoSez d;
        d.poligono = {{-15, -25}, {-15, 25}, {15, 25}, {15, -25}};
        if (!orario) d.poligono = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
        d.coordinate = true;
        StratoFerri sup, inf;
        ASSERT_TRUE(DisegnoSez(vista, d, sup, inf).riempita);
        std::map<std::string, std::pair<double, double>> etichette;
        for (const auto& op : vista.ops())
            if (const auto* t = std::get_if<platform::TextOp>(&op)) etichette[t->text] = {t->x, t->y};
        ASSERT_EQ(etichette.size(), 4u) << orario;
        const platform::Image img = vista.render();
        for (const auto& [x, y] : d.poligono) {
            const std::string testo = rt::format_number(x, "0.00##") + ", " + rt::format_number(y, "0.00##");
            ASSERT_TRUE(etichette.count(testo)) << testo << " " << orario;
            EXPECT_DOUBLE_EQ(etichette[testo].first, x) << testo;
            EXPECT_DOUBLE_EQ(etichette[testo].second, -y) << testo;
            // The dark pixels of the text in its box on the picture, the outline's edges along the
            // box's top and left kept out.
            const platform::PointD a = vista.to_pixels(x, -y);
            const platform::PointD b = vista.to_pixels(x + vista.text_width(testo), -y + vista.text_height(testo));
            int scuri = 0;
            for (int py = static_cast<int>(a.y) + 2; py <= static_cast<int>(b.y) && py < img.height(); ++py)
                for (int px = static_cast<int>(a.x) + 2; px <= static_cast<int>(b.x) && px < img.width(); ++px) {
                    const std::uint32_t c = img.pixel(px, py);
                    scuri += ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
                }
            EXPECT_GT(scuri, 20) << testo << " " << orario;
        }
    }
}

}  // namespace
}  // namespace dunor::sez
