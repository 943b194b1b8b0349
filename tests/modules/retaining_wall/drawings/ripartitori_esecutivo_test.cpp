// The construction sheet's distribution bars and main bars as geometry: the dot count N(x, p),
// the rows and ties counted here from the wall's measures and compared with the block's, the
// tie as one connected path (bends meeting tails and run) and its length, the rows beyond 30
// dots, the ties whose angle has no value, and where each main bar lands in both passes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/drawings/ferri_esecutivo.h"
#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr double kQ = kRaggioPiegaLegatura;

// N(x, p) worked by hand: both rounded half to even, the quotient truncated.
TEST(RipartitoriEsecutivoMuro, NumeroDiPunti) {
    const struct { double x, p; int n; } casi[] = {
        {392, 12, 32}, {57, 20, 2}, {180, 30, 6}, {120, 20, 6}, {12.5, 2.5, 6}, {13.5, 3.5, 3}, {7, 0.4, 0}, {-5, 2, -2}};
    for (const auto& c : casi) EXPECT_EQ(NumeroRipartitori(c.x, c.p), c.n) << c.x << "/" << c.p;
}

// A tie is one path: each bend starts or ends on the run and on a tail, whatever its kind and
// angle; its length is two tails, the run and 2πQ.
TEST(RipartitoriEsecutivoMuro, LegaturaContinua) {
    const auto su_cerchio = [](PuntoMuro c, double a) { return PuntoMuro{c.x + kQ * std::cos(a), c.y + kQ * std::sin(a)}; };
    const auto vicini = [](PuntoMuro a, double x, double y) { return std::hypot(a.x - x, a.y - y) < 1e-12; };
    for (TipoLegatura tipo : {TipoLegatura::Orizzontale, TipoLegatura::Verticale})
        for (double S : {-0.3, 0.0, 0.07, 0.5}) {
            const PuntoMuro P1{10, 20}, P2 = tipo == TipoLegatura::Orizzontale ? PuntoMuro{40, 23} : PuntoMuro{12, 60};
            const LegaturaMuro l = LegaturaPerAngolo(tipo, P1, P2, S, 6, 1);
            const PiegaLegatura& a = l.piega1;
            const PiegaLegatura& b = l.piega2;
            EXPECT_TRUE(a.x == P1.x && a.y == P1.y && b.x == P2.x && b.y == P2.y);
            // Bend 1 runs from the run's start to the first tail; bend 2 from the run's end to the second.
            EXPECT_TRUE(vicini(su_cerchio(P1, a.inizio), l.corsa.x1, l.corsa.y1));
            EXPECT_TRUE(vicini(su_cerchio(P1, a.fine), l.coda1.x1, l.coda1.y1));
            EXPECT_TRUE(vicini(su_cerchio(P2, b.inizio), l.corsa.x2, l.corsa.y2));
            EXPECT_TRUE(vicini(su_cerchio(P2, b.fine), l.coda2.x1, l.coda2.y1));
            // Half a turn each, the far half of its bar; tails 6 long, pointing at the other bar.
            EXPECT_NEAR(std::remainder(a.fine - a.inizio, 2 * std::numbers::pi), std::numbers::pi, 1e-12);
            EXPECT_NEAR(std::hypot(l.coda1.x2 - l.coda1.x1, l.coda1.y2 - l.coda1.y1), 6, 1e-12);
            const double verso1 = (l.coda1.x2 - l.coda1.x1) * (P2.x - P1.x) + (l.coda1.y2 - l.coda1.y1) * (P2.y - P1.y);
            const double verso2 = (l.coda2.x2 - l.coda2.x1) * (P1.x - P2.x) + (l.coda2.y2 - l.coda2.y1) * (P1.y - P2.y);
            EXPECT_GT(verso1, 0);
            EXPECT_GT(verso2, 0);
            const double corsa = std::hypot(l.corsa.x2 - l.corsa.x1, l.corsa.y2 - l.corsa.y1);
            EXPECT_NEAR(l.lunghezza, 12 + corsa + 2 * std::numbers::pi * kQ, 1e-12);
        }
}

struct Conteggio {
    int punti = 0, legature = 0;
    std::vector<int> numeri;  // of the stem ties, in order
};

DatiRipartitoriMuro Passi(double pd, double pf, double p1, double p2, double pi, double pe) {
    DatiRipartitoriMuro v;
    v.PassoDente = pd;
    v.PassoFond = pf;
    v.Passo1 = p1;
    v.Passo2 = p2;
    v.PassoMensolaAerea = pi;
    v.PassoMensolaEs = pe;
    v.LunghezzaUncinoLegatura = 0.8;
    v.Testo1 = "1+1\u00F88/20 cm";
    v.Testo2 = "1+1\u00F88/30 cm";
    return v;
}

// The wall with a spur and both shelves: every row counted here from the measures (all angles
// 0, so the rows' lengths are plain differences), against the block's dots and ties.
TEST(RipartitoriEsecutivoMuro, PuntiELegatureContatiDallaGeometria) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.AltezzaMuro = 300;
    d.Copriferro = 3;
    d.LarghezzaFondazione = 500;
    d.LarghezzaSbalzoMonte = 100;
    d.SpessorePiede = d.SpessoreTesta = 30;
    d.PendenzaInterna = d.PendenzaEsterna = 0;
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 50;
    d.Sperone = 1;
    d.PosizioneSperone = 200;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = d.SpessoreSperoneEstremita = 40;
    d.MensolaAereaIn = d.MensolaAereaEs = 1;
    d.PosizioneMensolaAerea = d.PosizioneMensolaEs = 100;
    d.LunghezzaMensolaAerea = 80;
    d.LunghezzaMensolaEs = 60;
    d.SpessoreMensolaAereaIncastro = d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaAereaEstremita = d.SpessoreMensolaEsEstremita = 20;
    const DatiRipartitoriMuro v = Passi(20, 12, 20, 30, 25, 15);
    const RipartitoriEsecutivo r = RipartitoriEsecutivoMuro(d, v, 10);

    const double c = 3, e = 4, B = 500, h = 100, T = B - h - 30, H = 300;
    const auto N = [](double x, double p) { return static_cast<int>(std::trunc(std::nearbyint(x) / std::nearbyint(p))); };
    const int dente = N(60 - c, 20);                                  // 2 pairs above the bottom one
    const int bordi = (N(50 - 2 * c, 12) - 1) + (N(50 - 2 * c, 12) - 1);
    const int valle_sopra = N(T + (0 - 1) * e, 12), valle_sotto = N(B - h - 2 * e, 12);
    const int monte_sopra = N(h - e, 12), monte_sotto = N(h - e, 12);
    const int testa = std::max(0, N(30 - 2 * c, 30) - 1);  // none: the top is thinner than a spacing
    const int alto = N(0.6 * H, 30), basso = N(0.4 * H, 20);
    const int interna = N(80 - c, 25), esterna = N(60 - c, 15);
    EXPECT_EQ(dente, 2);
    EXPECT_EQ(valle_sotto, 32);  // beyond the 30 a row once held: every dot is there
    EXPECT_EQ(alto + basso, 12);
    const int punti = 2 + 2 * dente + 8 + bordi + valle_sopra + valle_sotto + monte_sopra + monte_sotto + 2 + testa +
                      2 * (alto + basso) + 2 + 2 * interna + 2 + 2 * esterna;
    const int legature = dente + std::min(valle_sopra, valle_sotto) + std::min(monte_sopra, monte_sotto) + alto +
                         basso + interna + esterna;
    EXPECT_EQ(r.NumPunti, punti);
    EXPECT_EQ(r.NumLegature, legature);

    int punti_visti = 0;
    double lunghezza = 0;
    std::vector<int> numeri;
    for (const ElementoRipartitori& x : r.elementi) {
        if (!x.legatura) {
            ++punti_visti;
            EXPECT_TRUE(std::isfinite(x.punto.x + x.punto.y));
            continue;
        }
        EXPECT_TRUE(x.leg.piegata);
        lunghezza += x.leg.lunghezza;
        numeri.push_back(x.leg.numero);
    }
    EXPECT_EQ(punti_visti, punti);
    EXPECT_NEAR(r.LunghezzaLegature, lunghezza, 1e-9);
    // Spur ties 1, 2 (solid, dashed), then the toe's from 1 again.
    ASSERT_GE(numeri.size(), 3u);
    EXPECT_EQ(numeri[0], 1);
    EXPECT_EQ(numeri[1], 2);
    EXPECT_EQ(numeri[2], 1);
    // The stem's two zones number their ties from 1 each: 1 … 6, 1 … 6.
    const std::size_t s0 = static_cast<std::size_t>(dente + std::min(valle_sopra, valle_sotto) + std::min(monte_sopra, monte_sotto));
    for (int k = 0; k < 12; ++k) EXPECT_EQ(numeri[s0 + static_cast<std::size_t>(k)], k % 6 + 1) << k;

    // The bottom spur pair: front dot e inside the front side, back dot e inside the back one.
    ASSERT_FALSE(r.elementi[0].legatura);
    EXPECT_NEAR(r.elementi[0].punto.x, 200 + e, 1e-9);
    EXPECT_NEAR(r.elementi[0].punto.y, e - 60, 1e-9);
    EXPECT_NEAR(r.elementi[1].punto.x, 240 - e, 1e-9);

    // The two callouts: six brace strokes and a leader each, "Ripartitori" over the bar text.
    ASSERT_EQ(r.richiami.size(), 14u);
    ASSERT_EQ(r.testi.size(), 4u);
    EXPECT_EQ(r.testi[0].testo, "Ripartitori");
    EXPECT_EQ(r.testi[1].testo, v.Testo2);
    EXPECT_EQ(r.testi[3].testo, v.Testo1);
    // With a spur the lower brace spans from f + 0.4·H to the spur's bottom with equal arms.
    const SegmentoMuro& primo = r.richiami[7];
    const SegmentoMuro& ultimo = r.richiami[12];
    EXPECT_DOUBLE_EQ(primo.y1, 50 + 0.4 * H);
    EXPECT_DOUBLE_EQ(ultimo.y1, -60);
    EXPECT_DOUBLE_EQ(r.richiami[13].y1, (50 + 0.4 * H - 60) / 2);  // the leader at the tip
}

// Ties whose angle has no value: a spur as thick as two cover-and-radius distances (8 cm, e = 4)
// puts each pair's dots plumb above each other; the pass goes on with straight ties.
TEST(RipartitoriEsecutivoMuro, LegatureSenzaAngolo) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.Copriferro = 3;
    d.Sperone = 1;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = d.SpessoreSperoneEstremita = 8;
    const RipartitoriEsecutivo r = RipartitoriEsecutivoMuro(d, Passi(20, 12, 20, 30, 25, 15), 10);
    int dritte = 0;
    for (const ElementoRipartitori& x : r.elementi) {
        if (!x.legatura) {
            EXPECT_TRUE(std::isfinite(x.punto.x + x.punto.y));
            continue;
        }
        const LegaturaMuro& l = x.leg;
        for (double v : {l.corsa.x1, l.corsa.y1, l.corsa.x2, l.corsa.y2, l.lunghezza}) EXPECT_TRUE(std::isfinite(v));
        if (!l.piegata) {
            ++dritte;
            EXPECT_NEAR(l.lunghezza, std::hypot(l.corsa.x2 - l.corsa.x1, l.corsa.y2 - l.corsa.y1), 1e-12);
        }
    }
    EXPECT_EQ(dritte, 2);  // the spur's two ties
    EXPECT_TRUE(std::isfinite(r.LunghezzaLegature));
}

class FerriEsecutivo : public ::testing::Test {
protected:
    void SetUp() override {
        DimensionaTabelleMuro(10, 2);
        Armature.NumFerri = 0;
    }
    void TearDown() override { Armature.NumFerri = 0; }
    int ferro(const char* tipo, std::vector<std::pair<double, double>> v) {
        const int i = AggiungiFerro();
        auto& f = Armature.Ferri;
        f.TipoFerro(i) = tipo;
        f.NumVertici(i) = static_cast<int>(v.size());
        for (std::size_t k = 0; k < v.size(); ++k) {
            f.XVertice(i, static_cast<long>(k + 1)) = v[k].first;
            f.YVertice(i, static_cast<long>(k + 1)) = v[k].second;
        }
        return i;
    }
};

// Where each bar's first vertex lands, by the sheet's points worked here: in the section, then
// as shapes (the foundation's under it with bar 1 at y = −150 and each further one 25 under the
// box of the one before, the stem's from 250 right of the heel end, 25 apart side by side, each at
// its height in the section); where the editor's views put the bars plays no part.
TEST_F(FerriEsecutivo, PuntiDiPosa) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.Copriferro = 4;
    d.LarghezzaFondazione = 400;
    d.AltezzaFondValle = 40;
    d.Sperone = 1;
    d.PosizioneSperone = 0;
    d.LunghezzaSperone = 50;
    d.SpessoreSperoneIncastro = d.SpessoreSperoneEstremita = 30;
    DatiRipartitoriMuro v;
    v.XPiedeFerriSin = 250;
    v.PiedeFerriSin = -5;
    v.XPiedeFerriDes = 290;
    v.PiedeFerriDes = -6;
    FerriEsecutivoMuro f;
    f.NumFerriFondazione = 2;
    const double c = 4, t = d.PendenzaEsterna, u = d.PendenzaInterna;
    const double xti = 400 - d.LarghezzaSbalzoMonte - u * d.AltezzaMuro, xtf = xti - d.SpessoreTesta;
    const double yt = d.AltezzaFondCentro + d.AltezzaMuro;
    // The same bars as two editor views of different sizes hold them: each group moved by an
    // origin of its view's own.
    for (const auto& [ox, oy] : {std::pair{0.0, 0.0}, std::pair{173.3618, -611.0471}}) {
        SCOPED_TRACE(ox);
        Armature.NumFerri = 0;
        auto& fe = Armature.Ferri;
        ferro("dir_inf", {{10 + ox, 100 + oy}, {390 + ox, 100 + oy}});
        fe.DeltaYSin(1) = -30;  // its left leg 30 down
        ferro("dir_sup", {{12 + ox, 140 + oy}, {388 + ox, 140 + oy}});
        fe.DeltaYDes(2) = 20;  // its right leg 20 up
        ferro("dir_sin", {{30 + ox / 3, 20 - oy}, {30 + ox / 3, 400 - oy}});
        fe.DeltaXDes(3) = 15;  // its top leg 15 right
        ferro("fer_aeI", {{60 + ox / 3, 300 - oy}, {200 + ox / 3, 300 - oy}});
        fe.DeltaXSin(4) = -10;  // its leg 10 left of its first vertex
        ferro("dir_des", {{70 + ox / 3, 25 - oy}, {70 + ox / 3, 410 - oy}});
        const std::vector<PosaFerroEsecutivo> p = PoseFerriEsecutivoMuro(d, v, f);
        ASSERT_EQ(p.size(), 10u);
        const auto dove = [&](std::size_t k) { return PuntoMuro{p[k].x, p[k].y}; };
        // In the section: dir_inf at (c, c), dir_sup at the heel end over the spur at the toe edge,
        // the faces' bars on their feet, the inner shelf's through the stem from the front face.
        EXPECT_NEAR(dove(0).x, c, 1e-9);
        EXPECT_NEAR(dove(0).y, c, 1e-9);
        EXPECT_NEAR(dove(1).x, 400 - c, 1e-9);
        EXPECT_NEAR(dove(1).y, 40 - c * std::tan(std::numbers::pi / 4), 1e-9);
        EXPECT_NEAR(dove(2).x, 250, 1e-9);
        EXPECT_NEAR(dove(2).y, 5, 1e-9);
        const double y_mensola = yt - d.PosizioneMensolaAerea - c;
        EXPECT_NEAR(dove(3).x, xtf - t * (d.PosizioneMensolaAerea + c) + c / std::cos(std::atan(t)), 1e-9);
        EXPECT_NEAR(dove(3).y, y_mensola, 1e-9);
        EXPECT_NEAR(dove(4).x, 290, 1e-9);
        EXPECT_NEAR(dove(4).y, 6, 1e-9);
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(p[k].passo, 1);
        EXPECT_EQ(p[0].scostamento, 0);
        EXPECT_EQ(p[2].scostamento, 50);
        // The shapes: bar 1 at y = −150; bar 2's top (its leg, 20 up) 25 under bar 1's bottom
        // (its leg, 30 down), at the heel end again.
        EXPECT_EQ(dove(5).y, -150);
        EXPECT_EQ(dove(6).y, -150 - 30 - 25 - 20);
        EXPECT_EQ(dove(6).x, 400 - c);
        // The stem's: the first 250 right of the heel end at its foot's depth; the shelf bar 25
        // right of the first one's top leg, its own leg reaching 10 left, at its shelf's level;
        // the last 25 right of the shelf bar's 140 long run.
        EXPECT_EQ(dove(7).x, 250 + 400);
        EXPECT_NEAR(dove(7).y, 5, 1e-9);
        EXPECT_EQ(dove(8).x, 650 + 15 + 25 + 10);
        EXPECT_NEAR(dove(8).y, y_mensola, 1e-9);
        EXPECT_EQ(dove(9).x, 700 + 140 + 25);
        EXPECT_NEAR(dove(9).y, 6, 1e-9);
    }

    // An empty table: no bar drawn.
    Armature.NumFerri = 0;
    EXPECT_TRUE(PoseFerriEsecutivoMuro(d, v, f).empty());
}

// The pass draws from a table of its own on its own picture: the bar lands on the sheet at its
// point whatever origin the editor's view gave it, the editor's table and picture are as they were
// after it, and after a pass that fails half way too.
TEST_F(FerriEsecutivo, LaTavolaDellEditorTornaComEra) {
    const DatiMuro d = DatiDemo("Muro a mensola");
    const double c = d.Copriferro;
    const DatiRipartitoriMuro v;
    ferro("dir_inf", {{10 + 173.3618, 100 - 611.0471}, {390 + 173.3618, 100 - 611.0471}});
    const FerriLongTab prima = Armature.Ferri;
    platform::HeadlessBackend ui;
    platform::Form w{"Muro"};
    platform::PictureBox editor{w, "editor"}, tela{w, "tela"};
    platform::Surface foglio(100, 100);
    const std::string programma = Percorsi.PercorsoProgramma;
    const bool registra = Disegno.NoRegDis;
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";  // the sheet's vector font
    Disegno.PicDisegno = &foglio;
    Disegno.NoRegDis = true;
    Vista.PicArmatura = &editor;
    FerriEsecutivoMuro f;
    f.NumFerriFondazione = 1;
    f.Tela = &tela;
    DisegnaFerriEsecutivoMuro(d, v, f);
    // In the section from (c, c), as a shape from (c, −150): 380 long.
    const auto tratto = [&](double x, double y) {
        for (const platform::DrawOp& op : foglio.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->x1 == x && l->y1 == -y && l->x2 == x + 380)
                return true;
        return false;
    };
    EXPECT_TRUE(tratto(c, c));
    EXPECT_TRUE(tratto(c, -150));
    const auto uguale = [&] {
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(Armature.Ferri.XVertice(1, k), prima.XVertice(1, k));
            EXPECT_EQ(Armature.Ferri.YVertice(1, k), prima.YVertice(1, k));
        }
        EXPECT_EQ(Armature.Ferri.XEtichettaPos(1), prima.XEtichettaPos(1));
        EXPECT_EQ(Vista.PicArmatura, &editor);
        EXPECT_TRUE(editor.ops().empty());
        EXPECT_TRUE(tela.ops().empty());
    };
    uguale();
    // No picture for the painter: the pass stops at its first bar.
    f.Tela = nullptr;
    EXPECT_THROW(DisegnaFerriEsecutivoMuro(d, v, f), rt::Error);
    uguale();
    Percorsi.PercorsoProgramma = programma;
    Disegno.PicDisegno = nullptr;
    Disegno.NoRegDis = registra;
    Vista.PicArmatura = nullptr;
    Vista.DisegnoEsecutivo = false;
}

// A bar's offsets from its first vertex come out the same to the last digit wherever the editor's
// view put the bar: the plain differences carry traces of that origin.
TEST_F(FerriEsecutivo, OffsetIndipendentiDallOrigineDellaVista) {
    const double a = 2.0 / 3 * 70, b = 600 * 0.0667;
    bool traccia = false;
    for (const double o : {0.0, 37.91, 107.3333, 175.25, 611.047}) {
        traccia = traccia || (o + a) - o != a || (o + b) - o != b;
        EXPECT_EQ(OffsetVerticeMuro((o + a) - o), OffsetVerticeMuro(a)) << o;
        EXPECT_EQ(OffsetVerticeMuro((o + b) - o), OffsetVerticeMuro(b)) << o;
        EXPECT_NEAR(OffsetVerticeMuro((o + a) - o), a, 1e-6) << o;
    }
    EXPECT_TRUE(traccia);  // the case the offsets are for
}

}  // namespace
}  // namespace dunor
