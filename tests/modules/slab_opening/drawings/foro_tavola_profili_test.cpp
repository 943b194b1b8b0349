// The construction sheet of steel rim beams: a profile's section worked by hand, the width label
// to the hundredth, zero covers and a profile deeper than its beam, the marks and labels by shape,
// the schedule's lengths and splits, and the weight total from the schedule's lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/numbers.h"

#include "modules/slab_opening/analysis/foro_profili.h"
#include "modules/slab_opening/drawings/foro_tavola_profili.h"

namespace dunor {
namespace {

using T = ElementoTavolaForo::Tipo;

// IPE 240 (b 12, h 24, tf 0.98, tw 0.62) with encasing 5, at 1:10: the outline 5 · (12 + 10) =
// 110 wide; the profile's twelve sides at five times its size from (X0 + 25, Y0 + (H + 120)/2).
TEST(TavolaProfiliForo, ProfileSectionByHand) {
    const double H = 5 * 30;
    const DisegnoTavolaForo g = SezioneProfiloForo(100, 50, 110, H, 12, 24, 0.98, 0.62, 5, "T1 SEZ. A-A  1:10", 20, 10);
    const auto l = g.di_tipo(T::Linea);
    ASSERT_EQ(l.size(), 4u + 12u);
    EXPECT_DOUBLE_EQ(l[1].x2 - l[1].x1, 110);
    EXPECT_EQ(l[0].colore, 4);
    EXPECT_EQ(l[0].dxf, 2);
    EXPECT_DOUBLE_EQ(l[4].x1, 125);
    EXPECT_DOUBLE_EQ(l[4].y1, 50 + (150 + 120) / 2.0);
    EXPECT_DOUBLE_EQ(l[4].x2, 125 + 60);  // right 5 b
    EXPECT_NEAR(l[5].y2 - l[5].y1, -4.9, 1e-12);  // down 5 tf
    EXPECT_NEAR(l[6].x2 - l[6].x1, -5 * (12 - 0.62) / 2, 1e-12);
    EXPECT_NEAR(l[7].y2 - l[7].y1, -5 * (24 - 1.96), 1e-12);
    // Closed: the last side ends at the start.
    EXPECT_NEAR(l[15].x2, 125, 1e-9);
    EXPECT_NEAR(l[15].y2, 50 + 135, 1e-9);
    for (std::size_t k = 4; k < l.size(); ++k) EXPECT_EQ(l[k].colore, 12);
    const auto t = g.di_tipo(T::Testo);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].testo, "22");
    EXPECT_EQ(t[2].testo, "30");
    EXPECT_DOUBLE_EQ(t[2].angolo, 90);
    // The width label to the hundredth: 5 · 22.3333 gives 22.33.
    const auto t2 = SezioneProfiloForo(0, 0, 5 * 22.33333, H, 12, 24, 0.98, 0.62, 5, "x", 20, 10).di_tipo(T::Testo);
    EXPECT_EQ(t2[1].testo, rt::number_text(22.33));
    // Zero covers: the profile touches the side faces; a profile deeper than its beam reaches
    // past the outline, centred on it.
    const auto z = SezioneProfiloForo(0, 0, 60, 100, 12, 24, 0.98, 0.62, 0, "x", 20, 10).di_tipo(T::Linea);
    EXPECT_DOUBLE_EQ(z[4].x1, 0);
    EXPECT_DOUBLE_EQ(z[4].x2, 60);
    EXPECT_DOUBLE_EQ(z[4].y1, 110);  // (100 + 120) / 2, above the top at 100
}

// A slab 500 × 400, opening 150 × 180 at 175, 110; left and right HEA 200 (b 20), upper and
// lower IPE 240 (b 12), encasings X 8 and Y 5.
struct Caso {
    DatiForo d;
    RisultatiForo r;
};
Caso Esempio(int tipo) {
    Caso c;
    c.d.TipoForo = tipo;
    c.d.MaterialeCA = 0;
    c.d.MaterialeAcciaio = 1;
    c.d.Valori[kForoLuceSolaioX] = 500;
    c.d.Valori[kForoLuceSolaioY] = 400;
    c.d.Valori[kForoLuceForoX] = 150;
    c.d.Valori[kForoLuceForoY] = 180;
    c.d.Valori[kForoCopriProfilatiX] = 8;
    c.d.Valori[kForoCopriProfilatiY] = 5;
    c.d.Valori[kForoAltezzaSolaio] = 24;
    c.d.Valori[kForoDistXVertice] = 60;
    c.d.Valori[kForoDistYVertice] = 80;
    c.r.Riuscito = true;
    c.r.XVerticiForo = {175, 175, 325, 325};
    c.r.YVerticiForo = {110, 290, 290, 110};
    const ProfiloForo hea = *TabellaAcciaio(PosizioneProfiloForo("HEA 200"));
    const ProfiloForo ipe = *TabellaAcciaio(PosizioneProfiloForo("IPE 240"));
    c.r.Sin.Profilo = c.r.Des.Profilo = hea;
    c.r.Sup.Profilo = c.r.Inf.Profilo = ipe;
    for (TraveForo* t : {&c.r.Sin, &c.r.Sup, &c.r.Des, &c.r.Inf}) t->Altezza = 30;
    return c;
}

// The schedule's lengths take the crossing beams' flange and encasing: left 180 + 12 + 16 = 208,
// upper 150 + 20 + 10 = 180; the weight Σ L · A · 0.00785 (about 286.2 kg with these areas,
// against about 284.8 with each beam's own encasing).
TEST(TavolaProfiliForo, ScheduleLengthsAndWeight) {
    const Caso c = Esempio(0);
    const auto L = LunghezzeProfiliForo(c.d, c.r);
    EXPECT_DOUBLE_EQ(L[0], 208);
    EXPECT_DOUBLE_EQ(L[1], 180);
    EXPECT_DOUBLE_EQ(L[2], 208);
    EXPECT_DOUBLE_EQ(L[3], 180);
    const double A1 = c.r.Sin.Profilo.AreaProfilo, A2 = c.r.Sup.Profilo.AreaProfilo;
    const double atteso = (2 * 208 * A1 + 2 * 180 * A2) * 0.00785;
    EXPECT_NEAR(PesoProfiliForo(c.d, c.r, 0.00785), atteso, 1e-9);
    // 286.15 and 284.77 kg with the nominal areas 53.8 and 39.1; the catalogue's areas are a
    // little larger, the difference between the two ways is the same 1.38 kg.
    const double proprio = (2 * (180 + 10 + 12) * A1 + 2 * (150 + 16 + 20) * A2) * 0.00785;
    EXPECT_NEAR(atteso, 286.15, 0.25);
    EXPECT_NEAR(proprio, 284.77, 0.25);
    EXPECT_NEAR(atteso - proprio, 1.38, 0.02);
}

// Shape 0: every mark at the middle of its side, "T1" and "T3" at a quarter and three quarters of
// LY, "T2" and "T4" at three quarters of LX; shapes 1 … 4 move the two beams at the cut corner and
// split their schedule dimension.
TEST(TavolaProfiliForo, MarksLabelsAndSplitsByShape) {
    TavolaProfiliForo t;
    Caso c = Esempio(0);
    t.Dati = &c.d;
    t.Risultati = &c.r;
    auto testo = [](const DisegnoTavolaForo& g, const std::string& s) {
        for (const auto& k : g.di_tipo(T::Testo))
            if (k.testo == s) return k;
        return ElementoTavolaForo{};
    };
    DisegnoTavolaForo g = PartiTavolaProfiliForo(t, 0, 0);
    // T1 at (175 − 30/2 − 5, 110 + 45); T2 at (175 + 112.5, 290 + 14 − 5).
    EXPECT_DOUBLE_EQ(testo(g, "T1").x1, 175 - 15 - 5);
    EXPECT_DOUBLE_EQ(testo(g, "T1").y1, 110 + 45);
    EXPECT_DOUBLE_EQ(testo(g, "T2").x1, 175 + 112.5);
    EXPECT_DOUBLE_EQ(testo(g, "T2").y1, 290 + 14 - 5);
    EXPECT_DOUBLE_EQ(testo(g, "T3").y1, 110 + 135);
    EXPECT_DOUBLE_EQ(testo(g, "T4").y1, 110 - 14 - 5);
    // The A-A mark at ym = 200 from x = 175 − 30 − 10.
    bool segno = false;
    for (const auto& l : g.di_tipo(T::Linea))
        if (l.colore == 5 && l.x1 == 135 && l.y1 == 200 && l.x2 == 140) segno = true;
    EXPECT_TRUE(segno);
    EXPECT_EQ(g.di_tipo(T::Quota).size(), 4u);
    struct Forma {
        int tipo;
        const char* etichetta;
        double x, y;
    };
    const Forma forme[] = {
        {1, "T2", 175 + 25, 290 + 14 - 5}, {1, "T3", 325 + 15 - 5, 110 + 30},
        {2, "T3", 325 + 15 - 5, 290 - 30}, {2, "T4", 175 + 25, 110 - 14 - 5},
        {3, "T4", 325 - 25, 110 - 14 - 5}, {3, "T1", 175 - 15 - 5, 290 - 30},
        {4, "T1", 175 - 15 - 5, 110 + 30}, {4, "T2", 325 - 25, 290 + 14 - 5},
    };
    for (const Forma& f : forme) {
        c.d.TipoForo = f.tipo;
        g = PartiTavolaProfiliForo(t, 0, 0);
        EXPECT_DOUBLE_EQ(testo(g, f.etichetta).x1, f.x) << f.tipo << f.etichetta;
        EXPECT_DOUBLE_EQ(testo(g, f.etichetta).y1, f.y) << f.tipo << f.etichetta;
        EXPECT_EQ(g.di_tipo(T::Quota).size(), 6u) << f.tipo;
    }
    // Shape 2 splits the right beam at DY = 80 and the lower one at DX + eSin = 60 + 30.
    c.d.TipoForo = 2;
    const auto q = PartiTavolaProfiliForo(t, 0, 0).di_tipo(T::Quota);
    const double S3 = -50 + 208 + 50 + 180 + 50;
    EXPECT_DOUBLE_EQ(q[2].x1, S3);
    EXPECT_DOUBLE_EQ(q[2].x2, S3 + 80);
    const double S4 = S3 + 208 + 50;
    EXPECT_DOUBLE_EQ(q[5].x1, S4 + 90);
}

}  // namespace
}  // namespace dunor
