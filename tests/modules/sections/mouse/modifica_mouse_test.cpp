// Mouse editing of the section as a state machine: snap, ortho, the freehand outline, the drags,
// and the view gestures that leave the section alone.
#include "modules/sections/drawing/modifica_mouse.h"

#include <gtest/gtest.h>

namespace dunor::sez {
namespace {

TEST(Mouse, SnapOrthoTooltipZoom) {
    struct Caso {
        double v, atteso;
    };
    for (const Caso k : {Caso{12.49, 10}, Caso{12.5, 15}, Caso{-12.5, -10}, Caso{-12.51, -15}, Caso{0, 0}, Caso{7.4, 5}})
        EXPECT_DOUBLE_EQ(Aggancia(k.v, 5), k.atteso) << k.v;
    EXPECT_DOUBLE_EQ(PassoEffettivo(false, 5), 1);
    EXPECT_DOUBLE_EQ(PassoEffettivo(true, 0), 0.01);
    EXPECT_EQ(Ortogonale({10, 3}, {0, 0}), (Punto{10, 0}));
    EXPECT_EQ(Ortogonale({3, 10}, {0, 0}), (Punto{0, 10}));
    EXPECT_EQ(Ortogonale({5, 5}, {0, 0}), (Punto{5, 0}));
    EXPECT_EQ(TooltipLato({0, 0}, {0, 10}), "10.00  [270.00]°");
    EXPECT_EQ(TooltipLato({0, 0}, {10, 0}), "10.00  [0.00]°");
    // A tall rectangle on a view twice as wide as high keeps its height.
    const auto z = ScalaZoomFinestra({10, 0}, {0, 10}, 2);
    ASSERT_TRUE(z);
    EXPECT_DOUBLE_EQ(z->x1, -5);
    EXPECT_DOUBLE_EQ(z->x2, 15);
    EXPECT_DOUBLE_EQ(z->y1, 0);
    EXPECT_DOUBLE_EQ(z->y2, 10);
    EXPECT_FALSE(ScalaZoomFinestra({1, 1}, {1, 5}, 2));
}

StatoMouse Quadrato() {
    StatoMouse s;
    s.poligono = {{-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
    s.sup = {{-6, 6, 16, false}, {6, 6, 16, false}};
    s.inf = {{-6, -6, 20, false}, {6, -6, 20, false}};
    return s;
}

TEST(Mouse, DisegnoLibero) {
    StatoMouse s;
    s.snap = true;
    s.passo = 5;
    IniziaDisegnoLibero(s);
    auto clic = [&](Punto p, Pulsante b = Pulsante::Sinistro) {
        Muovi(s, p, false);
        return Premi(s, p, b);
    };
    clic({0.4, -0.3});
    EXPECT_EQ(s.poligono, (Contorno{{0, 0}}));
    EXPECT_EQ(Muovi(s, {0, 10.2}, false).tooltip, "10.00  [270.00]°");
    clic({20.3, 0});
    EXPECT_FALSE(clic({20, 20}, Pulsante::Destro).verifica);  // two vertices: it adds one
    ASSERT_EQ(s.poligono.size(), 3u);
    // A press on a bar does not end the freehand outline.
    s.sup = {{0, 20, 16, false}};
    EXPECT_FALSE(clic({0, 20}).verifica);
    EXPECT_EQ(s.gesto, Gesto::DisegnoLibero);
    const EffettoMouse chiudi = clic({0, 20}, Pulsante::Destro);
    EXPECT_TRUE(chiudi.verifica);
    EXPECT_EQ(s.gesto, Gesto::Nessuno);
    EXPECT_EQ(s.poligono, (Contorno{{0, 0}, {20, 0}, {20, 20}, {0, 20}}));
}

TEST(Mouse, TrascinamentiNelModoNormale) {
    StatoMouse s = Quadrato();
    // A vertex: hover picks it, press and release move it.
    EXPECT_EQ(Muovi(s, {10.2, 9.8}, false).tooltip, "Vertice 2");
    Premi(s, {10.2, 9.8}, Pulsante::Sinistro);
    EXPECT_EQ(s.gesto, Gesto::TrascinaVertice);
    Muovi(s, {14, 12}, true);
    EXPECT_EQ(s.poligono[1], (Punto{10, 10}));  // nothing moves before the release
    const EffettoMouse e = Rilascia(s, {14, 12}, 1);
    EXPECT_TRUE(e.ridisegna);
    EXPECT_TRUE(e.tipoSezioneAzzerato);
    EXPECT_EQ(s.poligono[1], (Punto{14, 12}));

    // A bar: dropped where released and locked; the lower layer wins.
    s = Quadrato();
    EXPECT_EQ(Muovi(s, {6, -6}, false).tooltip, "1ø20");
    Premi(s, {6, -6}, Pulsante::Sinistro);
    EXPECT_EQ(s.gesto, Gesto::TrascinaFerroInf);
    Muovi(s, {3, -4}, true);
    Rilascia(s, {3, -4}, 1);
    EXPECT_EQ(s.inf[1].x, 3);
    EXPECT_EQ(s.inf[1].y, -4);
    EXPECT_TRUE(s.inf[1].bloccato);
    EXPECT_EQ(s.poligono, Quadrato().poligono);

    // The outline: every vertex by the offset, which the locked bars take at the redraw.
    s = Quadrato();
    Muovi(s, {0, 0}, false);
    Premi(s, {0, 0}, Pulsante::Sinistro);
    Muovi(s, {5, 0}, true);
    EXPECT_EQ(s.gesto, Gesto::TrascinaContorno);
    Rilascia(s, {5, 0}, 1);
    EXPECT_EQ(s.poligono[0], (Punto{-5, 10}));
    EXPECT_EQ(s.spostamento, (Punto{5, 0}));

    // The lower bars are not hovered while the perimeter option is on.
    s = Quadrato();
    s.armaturaPerimetrale = true;
    EXPECT_EQ(Muovi(s, {6, -6}, false).tooltip, "");
}

TEST(Mouse, GestiDellaVistaNonCambianoLaSezione) {
    for (const bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "zoom" : "pan");
        StatoMouse s = Quadrato();
        (zoom ? s.zoomArmato : s.panArmato) = true;
        // Pressed on a vertex and on a bar, dragged: neither moves.
        Muovi(s, {10, 10}, false);
        Premi(s, {10, 10}, Pulsante::Sinistro);
        EXPECT_EQ(s.gesto, zoom ? Gesto::ZoomFinestra : Gesto::Pan);
        const EffettoMouse m = Muovi(s, {20, -5}, true);
        if (!zoom) {
            EXPECT_EQ(m.pan, (Punto{10, 15}));
        }
        const EffettoMouse r = Rilascia(s, {20, -5}, 1);
        EXPECT_EQ(s.poligono, Quadrato().poligono);
        EXPECT_FALSE(r.ridisegna);
        if (zoom) {
            ASSERT_TRUE(r.zoom);
            EXPECT_FALSE(s.zoomArmato);  // one zoom window per command
            continue;
        }
        EXPECT_TRUE(s.panArmato);  // a pan stays armed: a press on a bar pans again
        Premi(s, {6, 6}, Pulsante::Sinistro);
        EXPECT_EQ(s.gesto, Gesto::Pan);
        Muovi(s, {8, 8}, true);
        Rilascia(s, {8, 8}, 1);
        EXPECT_FALSE(s.sup[1].bloccato);
        EXPECT_EQ(s.sup[1].x, 6);
        EXPECT_EQ(s.poligono, Quadrato().poligono);
    }
}

}  // namespace
}  // namespace dunor::sez
