// The slope picture: scale and origin, the background's parts, the result view's text block,
// slices, grids and axes, and the picture rendered with its fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "common/bars/posa_etichette.h"
#include "modules/retaining_wall/drawings/pendio_viste.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

// The check's fixture wall: H 400, stem 40, foundation 300 with a 200 heel, heights 60, D 100,
// one layer, one level side of 1000.
DatiMuro Muro() {
    DatiMuro d = DatiMuroIniziali("Muro a mensola");
    d.AltezzaMuro = 400;
    d.SpessoreTesta = d.SpessorePiede = 40;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 200;
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 60;
    d.ProfonditaPosa = 100;
    d.PesoSpecificoMuro = 2500;
    d.NumStrati = 1;
    d.Strati.assign(2, StratoTerreno{});
    d.Strati[1].AltezzaStrato = 500;
    d.Strati[1].PesoSpecifico = 1900;
    d.Strati[1].AngoloAttrito = 30;
    d.NumLatiProfilo = 1;
    d.LatoLx = {0, 1000, 0};
    d.LatoDh = {0, 0, 0};
    d.LatoQ = {0, 0, 0};
    d.CoeffStatici.GammaTanPhi[kSetA2M2] = d.CoeffStatici.GammaCoesione[kSetA2M2] = 1.25;
    d.CoeffStatici.GammaR[kVerStabilitaGlobale] = 1.1;
    d.GrigliaX = 0;
    d.GrigliaY = 50;
    d.MagliaX = d.MagliaY = 50;
    d.NodiH1 = d.NodiV1 = 4;
    d.NodiH2 = d.NodiV2 = 3;
    d.AmpiezzaStrisce = 40;
    return d;
}

int Tratti(const DisegnoPendio& g, platform::Color c, bool punti = false) {
    return static_cast<int>(std::count_if(g.Elementi.begin(), g.Elementi.end(), [&](const ElementoPendio& e) {
        const auto* t = std::get_if<TrattoPendio>(&e);
        return t && t->Colore == c && t->Punteggiato == punti;
    }));
}

std::vector<std::string> Testi(const DisegnoPendio& g, platform::Color c) {
    std::vector<std::string> out;
    for (const ElementoPendio& e : g.Elementi)
        if (const auto* t = std::get_if<TestoPendio>(&e); t && t->Colore == c)
            for (const auto& r : t->Righe) out.push_back(r);
    return out;
}

const platform::Color kRosso = platform::qb_color(4), kNero = platform::qb_color(0), kCiano = platform::qb_color(11);

TEST(VistaPendio, ScalaEOrigine) {
    // Ew = B + ΣLx + MX·NodiH1 − 100, Eh = C + H + |GY + MY·NodiV1 − ΣDh| + 1200: the larger plus
    // 50 fills its direction; equal extents scale by the height.
    DatiMuro d = Muro();
    d.LatoLx = {0, 2000, 0};
    d.GrigliaY = 0;
    d.MagliaY = 185;  // Eh = 460 + 740 + 1200 = 2400 = Ew
    ScalaPendio s = ScalaVistaPendio(d);
    EXPECT_DOUBLE_EQ(s.Altezza, 2450);
    EXPECT_DOUBLE_EQ(s.Larghezza, 2450 * 17.1 / 12);
    d.LatoLx = {0, 2001, 0};
    s = ScalaVistaPendio(d);
    EXPECT_DOUBLE_EQ(s.Larghezza, 2451);
    EXPECT_DOUBLE_EQ(s.Altezza, 2451 * 12 / 17.1);
    EXPECT_DOUBLE_EQ(s.R, 2451 / 17.1);
    d.GrigliaX = -120;
    s = ScalaVistaPendio(d);
    EXPECT_DOUBLE_EQ(s.XOrigine, 120 + s.Larghezza / 3);
    EXPECT_DOUBLE_EQ(s.YOrigine, -0.8 * s.Altezza);
    // The result frame's origin is the top of the outer face.
    EXPECT_DOUBLE_EQ(s.OX, 300 - 200 - 40);
    EXPECT_DOUBLE_EQ(s.OY, 460);
}

TEST(VistaPendio, ConfiniStratiFaldaESovraccarichi) {
    DatiMuro d = Muro();
    // One layer: only the ground line in front is red.
    EXPECT_EQ(Tratti(VistaStabilita(d), kRosso), 1);
    // Three layers of one side each: two bounds of two segments (the side, the run to the right).
    d.NumStrati = 3;
    d.Strati.assign(4, d.Strati[1]);
    for (int i = 1; i <= 2; ++i) {
        d.Strati[static_cast<std::size_t>(i)].NumLatiProfiloInf = 1;
        d.Strati[static_cast<std::size_t>(i)].XProfiloInf[2] = 300;
        d.Strati[static_cast<std::size_t>(i)].YProfiloInf[1] = d.Strati[static_cast<std::size_t>(i)].YProfiloInf[2] = -100.0 * i;
    }
    EXPECT_EQ(Tratti(VistaStabilita(d), kRosso), 5);
    // No water, no cyan; water: its line and the three-line mark (the middle one split).
    EXPECT_EQ(Tratti(VistaStabilita(d), kCiano), 0);
    d.Falda = 1;
    d.ProfonditaFalda = 200;
    EXPECT_EQ(Tratti(VistaStabilita(d), kCiano), 5);
    // A loaded side draws its band of four lines; an unloaded one nothing.
    const int nero = Tratti(VistaStabilita(d), kNero);
    d.NumLatiProfilo = 2;
    d.LatoLx = {0, 300, 700, 0};
    d.LatoDh = {0, 100, 0, 0};
    d.LatoQ = {0, 0, 0, 0};
    const int dueLati = Tratti(VistaStabilita(d), kNero);
    EXPECT_EQ(dueLati, nero + 1);
    d.LatoQ = {0, 0, 1000, 0};
    const DisegnoPendio g = VistaStabilita(d);
    EXPECT_EQ(Tratti(g, kNero), dueLati + 4);
    // The band of the last side ends at the side's own length: its right edge at I + 1000.
    const double xFine = g.Scala.PX(300 - 200 - 40 + 40 + 1000);
    int bordi = 0;
    for (const auto& e : g.Elementi)
        if (const auto* t = std::get_if<TrattoPendio>(&e); t && t->Colore == kNero && t->x1 == t->x2 && std::abs(t->x1 - xFine) < 1e-9)
            ++bordi;
    EXPECT_EQ(bordi, 1);
}

TEST(VistaPendio, InizioDellaLineaDiFalda) {
    // Where the water line starts, by the depth A below the wall top (H 400, C = T = M 60).
    DatiMuro d = Muro();
    d.Falda = 1;
    struct Caso {
        double a, x;  // background frame
    };
    const double ix = 100, b = 300;
    const Caso casi[] = {{-50, ix}, {200, ix}, {430, b}, {460, b}, {480, -1}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.a);
        d.ProfonditaFalda = k.a;
        const DisegnoPendio g = VistaStabilita(d);
        const double atteso = k.x < 0 ? 0 : g.Scala.PX(k.x);
        bool trovata = false;
        for (const auto& e : g.Elementi)
            if (const auto* t = std::get_if<TrattoPendio>(&e); t && t->Colore == kCiano) {
                EXPECT_NEAR(t->x1, atteso, 1e-9);
                EXPECT_NEAR(t->y1, g.Scala.PY(460 - k.a), 1e-9);
                trovata = true;
                break;
            }
        EXPECT_TRUE(trovata);
    }
}

TEST(VistaPendio, TerrenoDiValle) {
    // D < C ends on the toe top; D = T at the toe edge; T = C with D < C at the toe edge.
    struct Caso {
        double t, c, d, x;
    };
    const Caso casi[] = {{30, 60, 45, 30}, {30, 60, 30, 0}, {60, 60, 40, 0}, {60, 60, 100, 60}};
    for (const Caso& k : casi) {
        DatiMuro d = Muro();
        d.AltezzaFondValle = k.t;
        d.AltezzaFondCentro = k.c;
        d.ProfonditaPosa = k.d;
        const DisegnoPendio g = VistaStabilita(d);
        for (const auto& e : g.Elementi)
            if (const auto* t = std::get_if<TrattoPendio>(&e); t && t->Colore == kRosso) {
                EXPECT_NEAR(t->x2, g.Scala.PX(k.x), 1e-9) << k.t << " " << k.c << " " << k.d;
                EXPECT_EQ(t->x1, 0);
                break;
            }
    }
}

RisultatiPendio Esegui(const DatiMuro& d) {
    RisultatiPendio r;
    const EsitoPendio e = VerificaPendio(DatiPendioDa(d), r);
    EXPECT_EQ(e.Esito, EsitoPendio::Stato::Completata) << e.Messaggio;
    return r;
}

TEST(VistaPendio, VistaDellaCondizione) {
    rt::set_decimal_separator(',');
    DatiMuro d = Muro();
    d.GrigliaSecondaria = 1;
    RisultatiPendio r = Esegui(d);
    const CondizionePendio& c = r.Condizioni[0];
    ASSERT_TRUE(c.Calcolata);
    const DisegnoPendio g = VistaCondizione(d, r, 0);
    // The text block: title, centre, radius, factor, each of the first four followed by an empty line.
    const std::vector<std::string> t = Testi(g, kNero);
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0], "Stabilità Globale in condizioni Statiche");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], " Xc = " + rt::format_number(c.XcCritico / 100, "0.00") + " m");
    EXPECT_EQ(t[6], " R = " + rt::format_number(c.RaggioCritico / 100, "0.00") + " m");
    EXPECT_EQ(t[8].rfind(" Fs = ", 0), 0u);
    // N orange sides, the numbers 1 … N − 1.
    const int n = c.NumStrisceCritico;
    ASSERT_GT(n, 3);
    EXPECT_EQ(Tratti(g, kColoreStrisce), n);
    const std::vector<std::string> numeri = Testi(g, kColoreStrisce);
    ASSERT_EQ(static_cast<int>(numeri.size()), n - 1);
    EXPECT_EQ(numeri.front(), "1");
    EXPECT_EQ(numeri.back(), std::to_string(n - 1));
    // Both grids dotted: 4 + 4 cyan lines, 3 + 3 light blue ones; the critical radii light red.
    EXPECT_EQ(Tratti(g, platform::qb_color(3), true), 8);
    EXPECT_EQ(Tratti(g, platform::qb_color(9), true), 6);
    EXPECT_EQ(Tratti(g, platform::qb_color(12), true), 2);
    EXPECT_EQ(Tratti(g, platform::qb_color(13)), 8);
    // A condition without results: the background alone.
    EXPECT_EQ(VistaCondizione(d, r, 1).Elementi.size(), VistaStabilita(d).Elementi.size());
    // The verdict at 1.00 and 0.99.
    r.Condizioni[0].FsMin = 1.0;
    EXPECT_EQ(Testi(VistaCondizione(d, r, 0), kNero)[8], " Fs = 1,00 > 1  OK!");
    r.Condizioni[0].FsMin = 0.99;
    EXPECT_EQ(Testi(VistaCondizione(d, r, 0), kNero)[8], " Fs = 0,99 < 1  NON VERIF.!");
}

// The slices' numbers laid clear of every line and of one another, outside the slip circle,
// each within a few heights of its slice's base and in the slices' order; the axis's "x" clear of
// its arrow. A text a third of its height wide per character and 40 units high.
TEST(VistaPendio, NumeriDelleStrisceLiberiPressoLaLoroStriscia) {
    DatiMuro d = Muro();
    const RisultatiPendio r = Esegui(d);
    const CondizionePendio& c = r.Condizioni[0];
    const DisegnoPendio g =
        PosaTestiPendio(VistaCondizione(d, r, 0), [](const std::string& t) { return MisuraTestoPendio{13.0 * t.size(), 40}; });
    const ScalaPendio& s = g.Scala;
    std::vector<SegmentoFoglio> linee;
    for (const auto& e : g.Elementi)
        if (const auto* t = std::get_if<TrattoPendio>(&e)) linee.push_back({t->x1, t->y1, t->x2, t->y2, false});
    std::vector<Riquadro> numeri;
    for (const auto& e : g.Elementi)
        if (const auto* t = std::get_if<TestoPendio>(&e); t && !t->Posti.empty()) {
            const Riquadro b{t->x, t->y, t->x + 13.0 * t->Righe[0].size(), t->y + 40};
            for (const SegmentoFoglio& l : linee) EXPECT_FALSE(Attraversa(l, b)) << t->Righe[0];
            for (const Riquadro& altro : numeri) EXPECT_FALSE(Sovrapposti(b, altro)) << t->Righe[0];
            numeri.push_back(b);
            if (t->Righe[0] == "x") continue;
            const std::size_t i = std::stoul(t->Righe[0]);
            ASSERT_EQ(i, numeri.size());
            const StrisciaPendio &a = c.Strisce[i], &z = c.Strisce[i + 1];
            const double mx = (s.RX(a.XBase) + s.RX(z.XBase)) / 2, my = (s.RY(a.YBase) + s.RY(z.YBase)) / 2;
            const double bx = (b.x1 + b.x2) / 2, by = (b.y1 + b.y2) / 2;
            EXPECT_GT(std::hypot(bx - s.RX(c.XcCritico), by - s.RY(c.YcCritico)), c.RaggioCritico) << i;
            EXPECT_LT(std::hypot(bx - mx, by - my), 6 * 40) << i;
        }
    EXPECT_EQ(static_cast<int>(numeri.size()), c.NumStrisceCritico);  // N − 1 numbers and the "x"
}

TEST(VistaPendio, ImmagineConRiempimenti) {
    // Rendered on a picture of 17.1 × 12 cm at 37.75 px/cm: the wall light grey, the soil on the
    // heel dark grey, at the picture points of their seeds.
    DatiMuro d = Muro();
    RisultatiPendio r = Esegui(d);
    platform::Surface s(646, 453);
    DisegnaPendio(s, VistaCondizione(d, r, 0), true);
    const platform::Image img = s.render();
    const ScalaPendio sc = ScalaVistaPendio(d);
    auto pixel = [&](double x, double y) {
        const platform::PointD p = s.to_pixels(sc.PX(x), sc.PY(y));
        return img.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFFu;  // grey and white read alike in both byte orders
    };
    EXPECT_EQ(pixel(80, 30), platform::qb_color(7));    // in the foundation
    EXPECT_EQ(pixel(80, 200), platform::qb_color(7));   // in the stem
    EXPECT_EQ(pixel(200, 200), platform::qb_color(8));  // soil over the heel
    EXPECT_EQ(pixel(-100, 200), platform::qb_color(15));
    const char* dir = std::getenv("DUNOR_SCREENSHOTS");
    if (dir) s.save_png(std::string(dir) + "/pendio_risultato.png");
}

}  // namespace
}  // namespace dunor
