// The frame's construction sheet as plain functions: the moment scale and the plot's steps, the
// moment's ordinates against the beam's M(x) of the run, the grouping of identical column lines,
// the table's row labels, the elevations' rows, and the pass on a surface (intermediate bars only
// where the segment is wider than deep; a frame of one group and one of all different lines).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

#include "common/drawing/stato_disegno.h"
#include "common/stato_percorsi.h"
#include "common/stato.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/drawings/telaio_diagramma.h"
#include "modules/plane_frame/drawings/telaio_gruppi.h"
#include "modules/plane_frame/drawings/telaio_pilastrata.h"
#include "modules/plane_frame/drawings/telaio_tabella_pilastri.h"
#include "modules/plane_frame/drawings/telaio_tavola.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Opzioni;
using prova_telaio::Telaio;

std::size_t u(int i) { return static_cast<std::size_t>(i); }

TEST(TavolaTelaio, ScalaDeiMomentiEPassoDelDiagramma) {
    const struct {
        double M;
        int Sc;
    } casi[] = {{1499, 10}, {1500, 10}, {1650, 20}, {149, 1}, {0, 1}, {-3100, 20}, {-3150, 30}, {15000, 100}};
    for (const auto& c : casi) EXPECT_EQ(ScalaMomentiTelaio(c.M), c.Sc) << c.M;
    EXPECT_EQ(TestoScalaMomenti(10, "kg"), "S.M. 1 cm =10 kgm");
    EXPECT_EQ(TestoScalaMomenti(10, "daN"), "S.M. 1 cm =10 daNm");
    EXPECT_EQ(PassoDiagrammaTelaio(475), 5);
    EXPECT_EQ(PassoDiagrammaTelaio(473), 1);
    EXPECT_EQ(PassoDiagrammaTelaio(500), 10);
}

TEST(TavolaTelaio, OrdinateDelDiagrammaComeIlMomentoDellaTrave) {
    // Spans 475 and 473: 95 and 473 points, the last at the span's end; at the quarter points the
    // ordinate is the run's M(x) of the beam (its own load and end moments).
    const RisultatiTelaio r = AnalizzaTelaio(Telaio({475, 473}, {300, 300}), Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    for (int i = 1; i <= 2; ++i)
        for (int b = 1; b <= 2; ++b) {
            const auto p = PuntiMomentoTrave(r, g, i, b);
            const double L = g.LuceTrave[u(b)];
            ASSERT_EQ(p.size(), b == 1 ? 95u : 473u);
            EXPECT_DOUBLE_EQ(p.back().first, L);
            for (const auto& [x, M] : p) {
                if (std::fmod(x, L / 4) > 1e-9 && L / 4 - std::fmod(x, L / 4) > 1e-9 && x != L) continue;
                EXPECT_NEAR(M, MomentoTaglioTrave(r, i, b, x / 100).momento, 1e-6 * (1 + std::abs(M))) << i << b << x;
            }
        }
}

// A design of np lines, one storey per entry of `sezioni`, every line given its section, bars
// and stirrups by `uguale(i, a)`: lines with the same key are identical at that storey.
RisultatiTelaio Colonne(int np, int ni, const std::function<int(int, int)>& chiave) {
    RisultatiTelaio r;
    r.Riuscito = true;
    r.Telaio.NumPilastri = np;
    r.Telaio.NumImpalcati = ni;
    r.Telaio.NumCampate = np - 1;
    r.Telaio.BaseRitto = r.Telaio.AltezzaRitto = TabellaVuota(ni, np);
    r.Progetto.FerriRitto = r.Progetto.StaffeRitto = TabellaVuota<std::string>(ni, np);
    for (int i = 1; i <= ni; ++i)
        for (int n = 1; n <= np; ++n) {
            const int k = chiave(i, n);
            r.Telaio.BaseRitto[u(i)][u(n)] = 0.3;
            r.Telaio.AltezzaRitto[u(i)][u(n)] = 0.3 + 0.05 * k;
            r.Progetto.FerriRitto[u(i)][u(n)] = "4\u00F816";
            r.Progetto.StaffeRitto[u(i)][u(n)] = "\u00F88/20 cm";
        }
    return r;
}

std::vector<std::vector<int>> Linee(const std::vector<VocePilastrata>& v) {
    std::vector<std::vector<int>> l;
    for (const auto& x : v) l.push_back(x.Linee);
    return l;
}

TEST(TavolaTelaio, GruppiDiPilastrateUguali) {
    const std::vector<std::string> nomi = {"", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"};
    // Three identical lines: one elevation, named by all three; its table label in two lines.
    {
        const RisultatiTelaio r = Colonne(3, 2, [](int, int) { return 0; });
        const auto v = GruppiPilastrate(GeometriaInCm(r.Telaio), r.Progetto, nomi);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].Nome, "P1 - P2 - P3");
        EXPECT_EQ(v[0].NumPilastriGruppo(), 3);
        FoglioTelaio f;
        f.Nomi = nomi;
        EXPECT_EQ(RigheEtichetta(f, v[0]), (std::vector<std::string>{"P1 - P2", "P3"}));
    }
    // Lines 1 and 10 identical, 2 … 9 all different: a group of exactly 1 and 10, sorted by the
    // first line among the single lines.
    {
        const RisultatiTelaio r = Colonne(10, 3, [](int, int n) { return n == 10 ? 1 : n; });
        const auto v = GruppiPilastrate(GeometriaInCm(r.Telaio), r.Progetto, nomi);
        ASSERT_EQ(v.size(), 9u);
        EXPECT_EQ(v[0].Linee, (std::vector<int>{1, 10}));
        EXPECT_EQ(v[0].Nome, "P1 - P10");
        for (int k = 1; k < 9; ++k) EXPECT_EQ(v[u(k)].Linee, std::vector<int>{k + 1});
    }
    // Identical at one storey only: no group; a single storey groups as any other.
    {
        const RisultatiTelaio r = Colonne(3, 2, [](int i, int n) { return i == 2 ? n : 0; });
        EXPECT_EQ(GruppiPilastrate(GeometriaInCm(r.Telaio), r.Progetto, nomi).size(), 3u);
        const RisultatiTelaio s = Colonne(4, 1, [](int, int n) { return n % 2; });
        EXPECT_EQ(Linee(GruppiPilastrate(GeometriaInCm(s.Telaio), s.Progetto, {})),
                  (std::vector<std::vector<int>>{{1, 3}, {2, 4}}));
        EXPECT_EQ(GruppiPilastrate(GeometriaInCm(s.Telaio), s.Progetto, {})[0].Nome, "1 - 3");
    }
}

// The sheet's texts are written in the stroke font of the program folder.
class PassoTavolaTelaio : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    }
    void TearDown() override { AzzeraStatoProgramma(); }
};

TEST_F(PassoTavolaTelaio, PassoSullaSuperficieEImpaginazione) {
    // A frame of 5 lines, all different (edge lines deeper): five elevations, the fourth on a new
    // row 300 plus the frame's full height lower; every part drawn; the steel the run's.
    DatiTelaio d = Telaio({400, 400, 400, 400}, {300, 300});
    for (int i = 1; i <= 2; ++i)
        for (int n = 1; n <= 5; ++n) d.AltezzaRitto[u(i)][u(n)] = 30 + 5 * n;
    const RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    FoglioTelaio f = FoglioDaRisultati(r, {}, {});
    platform::Surface pic(1200, 800);
    const EsitoTavolaTelaio e = Esegui_Dis_e_DxfTelaio(f, pic, -400);
    ASSERT_EQ(e.Voci.size(), 5u);
    EXPECT_DOUBLE_EQ(e.PesoTotaleFerri, ComputoFerriTelaio(r, {}).PesoTotaleFerri);
    std::vector<const ParteTavolaTelaio*> pil;
    for (const auto& p : e.Parti)
        if (p.Nome.rfind("Pilastrata", 0) == 0) pil.push_back(&p);
    ASSERT_EQ(pil.size(), 5u);
    EXPECT_DOUBLE_EQ(pil[1]->X1 - pil[0]->X1, 600);
    EXPECT_DOUBLE_EQ(pil[3]->Y1, pil[0]->Y1 - (300 + 300) - 300);  // 2 × half the height + 300
    EXPECT_GT(pic.ops().size(), 2000u);
    EXPECT_LT(Disegno.XMinDis, 100);
    EXPECT_GT(Disegno.XMaxDis, 100 + 1600 + 300);
}

TEST_F(PassoTavolaTelaio, FerriIntermediSoloDoveLaSezioneELarga) {
    // One column line of 8 bars: the elevation draws its 2 intermediate bars (8/2 − 2) where B ≥ H
    // and none where B < H; the two faces' bars are vertical lines between the corner bars.
    for (const bool larga : {true, false}) {
        DatiTelaio d = Telaio({400}, {300});
        for (int n = 1; n <= 2; ++n) {
            d.BaseRitto[1][u(n)] = larga ? 60 : 30;
            d.AltezzaRitto[1][u(n)] = larga ? 30 : 60;
        }
        RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), Opzioni());
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        r.Progetto.NumFerriRitto[1][1] = 8;
        FoglioTelaio f = FoglioDaRisultati(r, {}, {});
        platform::Surface pic(600, 600);
        Disegno.PicDisegno = &pic;
        const double XR = 1000, Yf = 0, c = f.Ferri.Copriferro, B = f.B(1, 1);
        DisegnaPilastrata(f, 1, XR, Yf);
        int intermedi = 0;
        for (const auto& o : pic.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&o)) {
                const double x = l->x1;
                if (std::abs(l->x2 - x) > 1e-9 || x <= XR - B + c + 1e-6 || x >= XR - c - 1e-6) continue;
                // Running down into the foundation (the bars reach Yf − 80 + c).
                if (std::max(l->y1, l->y2) > -(Yf - 80 + c) - 1e-6 && std::min(l->y1, l->y2) < 1e-6 &&
                    std::abs(std::max(l->y1, l->y2) - (80 - c)) < 1e-6)
                    ++intermedi;
            }
        EXPECT_EQ(intermedi, larga ? 2 : 0) << larga;
    }
}

}  // namespace
}  // namespace dunor
