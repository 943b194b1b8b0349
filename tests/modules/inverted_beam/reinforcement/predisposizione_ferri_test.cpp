// The inverted beam's bar records: the shapes LeggiFerro gives each kind, the automatic layout
// from a design (frame, rows, bars, stirrup blocks, cut lengths) and the invariants of a layout.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "common/bars/impronta_armature.h"
#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
#include "modules/inverted_beam/reinforcement/leggi_ferro.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);
std::string g(int n, int d) { return std::to_string(n) + fi + std::to_string(d); }
std::size_t u(int i) { return static_cast<std::size_t>(i); }

void ImpostaAltezze(TraveRovArmature& t);

// A beam of the given spans (0 and n + 1 the cantilevers, 0 when missing), every column `w`
// wide and every section bw × ht (a rectangle), cover 3; the analysis' abscissas put column 1 at
// 75 + the left cantilever brought up to a multiple of 10. Labels measure 5 px a character.
TraveRovArmature Trave(const std::vector<double>& luci, double w = 40, double ht = 50, double bw = 30) {
    TraveRovArmature t;
    t.n = static_cast<int>(luci.size()) - 2;
    const auto N = luci.size();
    t.L = luci;
    t.W.assign(N, w);
    t.W[0] = 0;
    t.Copriferro = 3;
    t.AltezzaTotale.assign(N, ht);
    t.BaseAnima.assign(N, bw);
    t.BaseMaggiore.assign(N, bw);
    t.AltezzaAla.assign(N, ht);
    t.TipoSezione.assign(N, 1);
    t.AltezzaMax = ht;
    t.AncorDiritto = 40;
    t.AncorL = 10;
    t.AncStaf = 10;
    t.TipoEstremi = 3;
    t.FiMinStaf = 8;
    t.AltezzaTestoPx = 11;
    t.LarghezzaTestoPx = [](std::string_view s) { return 5.0 * static_cast<double>(s.size()); };
    ImpostaAltezze(t);
    TelaioPicArm6(t);
    return t;
}

// Stirrup heights and depths from the total heights; the analysis' abscissas.
void ImpostaAltezze(TraveRovArmature& t) {
    const auto N = t.L.size();
    t.H.assign(N, 0);
    t.AltezzaUtile.assign(N, 0);
    for (std::size_t k = 0; k < N; ++k) {
        t.H[k] = t.AltezzaTotale[k] - 2 * t.Copriferro;
        t.AltezzaUtile[k] = t.AltezzaTotale[k] - t.Copriferro;
    }
    t.XI.assign(N + 1, 0);
    t.XI[0] = 75;
    t.XI[1] = std::ceil((75 + t.L[0]) / 10) * 10;
    for (std::size_t k = 2; k <= N; ++k) t.XI[k] = t.XI[k - 1] + t.L[k - 1];
}

// A design with no bars at all, stirrups ø8 with two legs at 20 cm.
RisultatiTraveRov Vuoto(int n) {
    RisultatiTraveRov r;
    const auto N = u(n) + 2;
    r.ArmSuperiore.assign(N, "");
    r.ArmInferiore.assign(N, "");
    r.ArmPareteSx.assign(N, "");
    r.Cavallotti.assign(N, "");
    for (auto* v : {&r.ProlCavallottiSin, &r.ProlCavallottiDes, &r.ProlArmInfSin, &r.ProlArmInfDes,
                    &r.ProlPareteSin, &r.ProlPareteDes})
        v->assign(N, 0.0);
    r.PassoStaffeSin.assign(N, 20);
    r.PassoStaffeDes.assign(N, 20);
    r.PassoStaffeMax.assign(N, 20);
    r.NumBracciStaffe.assign(N, 2);
    r.TestoFiStaffe = fi + "8";
    return r;
}

struct Armatura : ::testing::Test {
    StatoArmature a;
    EditorTraveRov e;
    std::string Esegui(TraveRovArmature& t, const RisultatiTraveRov& r) {
        PreparaTabelleRov(a, e, t.n);
        return PredisposizioneFerri(a, e, t, r);
    }
    // A bar of kind k dropped in span cc at x (the frame set first).
    int Cala(TraveRovArmature& t, const char* k, int cc, double x) {
        if (a.Ferri.Capacita() < 1) PreparaTabelleRov(a, e, std::max(t.n, 1));
        TelaioPicArm6(t);
        e.CampataCorrente = cc;
        e.XCursore = x;
        e.YCursore = -300;
        ++a.NumFerri;
        LeggiFerro(a, e, t, k);
        return a.NumFerri;
    }
    std::vector<int> Righe(const char* tipo) const {
        std::vector<int> v;
        for (int i = 1; i <= a.NumFerri; ++i)
            if (rt::trim(a.Ferri.TipoFerro(i).str()) == tipo) v.push_back(i);
        return v;
    }
};

TEST_F(Armatura, ZoneCodesAndStraightBarsOfEachZone) {
    TraveRovArmature t = Trave({0, 400, 500, 300, 0});
    int i = Cala(t, "dir_inf", 2, t.XA[2] + 250);
    EXPECT_EQ(e.ZonaFerro[u(i)], "C2");
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), t.XA[2]);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 2), t.XA[3]);
    EXPECT_DOUBLE_EQ(a.Ferri.LancSin(i), 40);
    EXPECT_DOUBLE_EQ(a.Ferri.LancDes(i), 40);
    EXPECT_EQ(rt::trim(a.Ferri.TestoFerro(i).str()), "2" + fi + "12   L=600");  // 500 + 2 × 40 + two hooks of 10
    EXPECT_EQ(a.TipoSelezione, "Long");
    EXPECT_EQ(a.FerroSel, i);

    i = Cala(t, "dir_inf", 2, t.XA[2] + 5);  // right half of column 2
    EXPECT_EQ(e.ZonaFerro[u(i)], "A2D");
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), t.XA[2] - 100);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 2), t.XA[2] + 125);

    // No left cantilever: both left anchorages stop at the column's outer face less the cover.
    i = Cala(t, "dir_sup", 1, t.XA[1] + 200);
    EXPECT_DOUBLE_EQ(a.Ferri.LancSin(i), 17);
    i = Cala(t, "dir_inf", 1, t.XA[1] + 200);
    EXPECT_DOUBLE_EQ(a.Ferri.LancSin(i), 17);

    // Columns from 10 on carry the whole number.
    TraveRovArmature lunga = Trave(std::vector<double>(14, 300));
    StatoArmature b;
    std::swap(a, b);
    i = Cala(lunga, "dir_inf", 11, lunga.XA[12] - 1);
    EXPECT_EQ(e.ZonaFerro[u(i)], "A12S");
    EXPECT_EQ(ZonaFerroRov(lunga, 11, lunga.XA[12] + 1), "");
}

TEST_F(Armatura, CantileverAnchoragesAndCuts) {
    // Left cantilever 30 < AncorDiritto + c: the span's left anchorages are 30 − 3.
    TraveRovArmature t = Trave({30, 400, 200});
    TelaioPicArm6(t);
    const AncoraggiRov an = AncoraggiDefault(t, 1, "C1");
    EXPECT_DOUBLE_EQ(an.BL, 27);
    EXPECT_DOUBLE_EQ(an.TL, 27);

    // A bar on column 1 starts half the cantilever left of it; its anchorage stops at the end.
    int i = Cala(t, "dir_inf", 1, t.XA[1] + 5);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), t.XA[1] - 15);
    EXPECT_DOUBLE_EQ(a.Ferri.LancSin(i), a.Ferri.XVertice(i, 1) - (t.XA[0] + 3));

    // Dropped in the right cantilever a straight bar ends at its middle; in the left one it
    // runs from the free end less the cover to the column.
    i = Cala(t, "dir_sup", 2, t.XA[2] + 150);
    EXPECT_EQ(e.ZonaFerro[u(i)], "C2");
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 2), t.XA[2] + 100);
    i = Cala(t, "dir_sup", 0, t.XA[0] + 2);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), t.XA[0] + 3);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 2), t.XA[1]);
}

TEST_F(Armatura, BarBentTwiceInASpan) {
    TraveRovArmature t = Trave({0, 400, 0}, 40, 56);  // H = 50
    t.TipoEstremi = 1;
    const int i = Cala(t, "pie_inf", 1, t.XA[1] + 200);
    ASSERT_EQ(a.Ferri.NumVertici(i), 6);
    const double x0 = t.XA[1], y = -300;
    const double dx[] = {0, 75, 125, 275, 325, 400}, dy[] = {0, 0, -50, -50, 0, 0};
    for (int v = 1; v <= 6; ++v) {
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, v), x0 + dx[v - 1]) << v;
        EXPECT_DOUBLE_EQ(a.Ferri.YVertice(i, v), y + dy[v - 1]) << v;
    }
    EXPECT_NEAR(a.Ferri.LunghezzaFerro(i), 400 + 100 * (std::numbers::sqrt2 - 1), 1e-9);
    // Hand sum of its legs: the straight parts and two diagonals of 50√2.
    EXPECT_NEAR(a.Ferri.LunghezzaFerro(i), 75 + 150 + 75 + 2 * 50 * std::numbers::sqrt2, 1e-9);
}

TEST_F(Armatura, StirrupBlockDroppedAlone) {
    TraveRovArmature t = Trave({0, 400, 0});
    PreparaTabelleRov(a, e, 1);
    TelaioPicArm6(t);
    e.CampataCorrente = 1;
    a.NumStaffe = 1;
    LeggiFerro(a, e, t, "centro", 100, 270);
    EXPECT_EQ(a.TipoSelezione, "Staf");
    EXPECT_DOUBLE_EQ(a.Staffe.Lbloc(1), 170);
    EXPECT_DOUBLE_EQ(a.Staffe.PasBloc(1), 20);
    EXPECT_EQ(rt::trim(a.Staffe.TestoBlocco(1).str()), "9 " + fi + "8/20\"");
    EXPECT_DOUBLE_EQ(a.Staffe.YVerticeBlocco(1, 1), t.YSuperiore(1) - 3);
    EXPECT_DOUBLE_EQ(a.Staffe.YVerticeBlocco(1, 3), t.YSuperiore(1) - 3 - 44);
}

TEST_F(Armatura, FrameAndRows) {
    TraveRovArmature t = Trave({0, 500, 500, 0}, 40, 80);
    RisultatiTraveRov r = Vuoto(2);
    r.ArmSuperiore[1] = g(2, 16) + "+" + g(2, 12);
    r.ArmInferiore[1] = g(3, 16) + "+" + g(2, 14);
    EXPECT_EQ(Esegui(t, r), "");
    EXPECT_DOUBLE_EQ(t.LarghezzaScala, 1170);
    EXPECT_NEAR(t.AltezzaScala, 625.712, 5e-4);
    EXPECT_NEAR(t.ScalaPicArm6, 1.426829, 1e-6);
    const auto R = RigheFerriRov(t);
    const double atteso[] = {-225, -270, -300, -390, -485, -540, -575, -610};
    for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(R[u(k)], atteso[k]) << k;
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(std::fmod(t.XA[u(k)], 10.0), 0) << k;
    EXPECT_DOUBLE_EQ(t.XA[1], 80);

    // The second top group and every bar after it lie 44.23 lower; the bottom's second group 40
    // below its first.
    const double dy = -31 * t.ScalaPicArm6;
    EXPECT_NEAR(dy, -44.23, 5e-3);
    const auto sup = Righe("dir_sup"), inf = Righe("dir_inf");
    ASSERT_EQ(sup.size(), 2u);
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(sup[0], 1), R[0]);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(sup[1], 1), R[0] + dy);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(inf[0], 1), R[7] + dy);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(inf[1], 1), R[7] + dy - 40);
    EXPECT_EQ(a.Ferri.Diametro(sup[1]), 12);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(inf[0]), 3);
}

TEST_F(Armatura, SideBarGroupsAndEnds) {
    TraveRovArmature t = Trave({100, 400, 400, 400, 400, 0});
    RisultatiTraveRov r = Vuoto(4);
    const int conteggi[] = {1, 3, 5, 7}, gruppi[] = {0, 2, 2, 4};
    for (int k = 1; k <= 4; ++k) {
        r.ArmPareteSx[u(k)] = g(conteggi[k - 1], 10);
        r.ProlPareteSin[u(k)] = 17;
        r.ProlPareteDes[u(k)] = 17;
    }
    r.ProlPareteDes[1] = 97;
    Esegui(t, r);
    const auto par = Righe("dir_par");
    ASSERT_EQ(par.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(a.Ferri.NumFerriGruppo(par[u(k)]), gruppi[k]) << k;
    // Span 1 runs over the left cantilever to its free end less the cover, with no anchorage.
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(par[0], 1), t.XA[0] + 3);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(par[0], 2), t.XA[2]);
    EXPECT_DOUBLE_EQ(a.Ferri.LancSin(par[0]), 0);
    EXPECT_DOUBLE_EQ(a.Ferri.LancDes(par[0]), 97);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(par[3], 3), t.XA[4]);
}

TEST_F(Armatura, StirrupBlocksOfASpanAndTheirCutLengths) {
    // Span 200 between columns 20 wide: end blocks 40 long at 37 and 35 leave 3 and 5; the
    // middle block of 100 at 20 holds 5 stirrups from (100 + 3 + 5 − 80)/2 − 3 = 11.
    TraveRovArmature t = Trave({0, 200, 0}, 20, 80, 40);
    t.BaseMaggiore = {120, 120, 120};
    t.AltezzaAla = {30, 30, 30};
    t.TipoSezione = {2, 2, 2};
    ImpostaAltezze(t);
    RisultatiTraveRov r = Vuoto(1);
    r.PassoStaffeSin[1] = 37;
    r.PassoStaffeDes[1] = 35;
    Esegui(t, r);
    ASSERT_EQ(a.NumStaffe, 3);
    const auto& s = a.Staffe;
    EXPECT_EQ(rt::trim(s.TipoBlocco(2).str()), "centro");
    EXPECT_DOUBLE_EQ(s.Lbloc(2), 100);
    EXPECT_DOUBLE_EQ(s.DistPrimaStaffa(2), 11);
    EXPECT_EQ(rt::trim(s.TestoBlocco(2).str()), "5 " + fi + "8/20\"");
    EXPECT_DOUBLE_EQ(s.DistPrimaStaffa(1), 0);
    EXPECT_DOUBLE_EQ(s.DistPrimaStaffa(3), 5);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()), "2 " + fi + "8/37\"");
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 1), t.XA[1] + 10);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(3, 2), t.XA[2] - 10);

    // Cut lengths against the perimeter of the stirrup (H 80, c 3: inside 74 × 34, the flange
    // 24 × 114) plus two hooks of 10; four legs count two thirds of the long sides twice.
    struct Caso {
        int tipo, bracci;
        double bw, B, ht, staffa, ala;
    };
    const Caso casi[] = {
        {2, 2, 40, 120, 80, 2 * 74 + 2 * 34 + 20, 2 * 24 + 2 * 114 + 20},             // 236, 296
        {2, 4, 40, 120, 80, 4.0 / 3 * 74 + 2 * 34 + 20, 2 * 24 + 4.0 / 3 * 114 + 20},  // 186.67, 220
        {1, 4, 40, 60, 80, 4.0 / 3 * 74 + 2 * 54 + 20, 0},  // measured on BaseMaggiore
        {1, 4, 40, 100, 80, 2 * 74 + 4.0 / 3 * 94 + 20, 0},  // lower than wide
        {1, 2, 40, 100, 80, 2 * 74 + 2 * 34 + 20, 0},
    };
    for (const Caso& c : casi) {
        TraveRovArmature q = Trave({0, 200, 0}, 20, c.ht, c.bw);
        q.BaseMaggiore.assign(3, c.B);
        q.AltezzaAla.assign(3, 30);
        q.TipoSezione.assign(3, c.tipo);
        RisultatiTraveRov rq = Vuoto(1);
        rq.NumBracciStaffe.assign(3, c.bracci);
        StatoArmature b;
        std::swap(a, b);
        Esegui(q, rq);
        EXPECT_NEAR(a.Staffe.LunghezzaStaffa(1), c.staffa, 1e-9) << c.tipo << " " << c.bracci << " " << c.B;
        EXPECT_NEAR(a.Staffe.LunghezzaStaffaAla(1), c.ala, 1e-9) << c.tipo << " " << c.bracci;
    }
    EXPECT_NEAR(4.0 / 3 * 74 + 2 * 34 + 20, 186.67, 5e-3);
}

// Left cantilever 155, span 400, columns 40: the editor puts column 1 at 240, the drawing at 230.
TEST_F(Armatura, BottomBarsAndUBarsInEditorAbscissas) {
    TraveRovArmature t = Trave({155, 400, 0}, 40, 60);
    t.AltezzaTotale[0] = 80;  // the cantilever deeper than the span
    ImpostaAltezze(t);
    RisultatiTraveRov r = Vuoto(1);
    r.ArmInferiore[1] = g(3, 16);
    r.ProlArmInfSin[1] = 0.20;
    r.ProlArmInfDes[1] = 0.20;
    r.ArmSbalzoSin = g(2, 14);
    r.ProlArmSbalzoSin = 0.60;
    Esegui(t, r);
    ASSERT_DOUBLE_EQ(t.XA[1], 240);
    ASSERT_DOUBLE_EQ(t.XA[2], 640);
    ASSERT_DOUBLE_EQ(t.XI[1], 230);
    EXPECT_DOUBLE_EQ(DeltaAscisse(t), 10);
    const int inf = Righe("dir_inf").at(0);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(inf, 1), 220);  // 20 past column 1
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(inf, 2), 660);  // 20 past column 2
    EXPECT_EQ(a.Ferri.EstremoSin(inf), 90);
    EXPECT_DOUBLE_EQ(a.Ferri.LunghezzaFerro(inf), 440);

    // The U-bar's upper leg may not anchor into the shallower span: it stops at column 1's axis
    // and its anchorage at the far face less the cover, 240 + 17.
    const int m = Righe("mol_sin").at(0);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(m, 1), 240);
    EXPECT_DOUBLE_EQ(a.Ferri.LancSin(m), 17);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(m, 1) + a.Ferri.LancSin(m), 260 - 3);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(m, 2), t.XA[0] + 3);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(m, 4), 300);
    EXPECT_DOUBLE_EQ(a.Ferri.LunghezzaFerro(m), (240 - 88) + 74 + (300 - 88));
    EXPECT_EQ(e.ZonaFerro[u(m)], "C0");
}

// One span of 400, right cantilever 60, sections 30 × 50 (H 44): the column bar over column 2
// runs 30 past it; its 45° leg would end 101 past it, 41 outside the beam.
TEST_F(Armatura, ColumnBarLegThatWouldLeaveTheBeam) {
    TraveRovArmature t = Trave({0, 400, 60}, 40, 50);
    RisultatiTraveRov r = Vuoto(1);
    r.Cavallotti[1] = g(2, 16);
    r.Cavallotti[2] = g(2, 16);
    r.ProlCavallottiSin[1] = 0;
    r.ProlCavallottiDes[1] = 0.40;
    r.ProlCavallottiSin[2] = 0.80;
    r.ProlCavallottiDes[2] = 0.30;
    Esegui(t, r);
    const auto col = Righe("dir_inf");
    ASSERT_EQ(col.size(), 2u);
    const auto& f = a.Ferri;
    const int i = col[1];
    EXPECT_EQ(e.ZonaFerro[u(i)], "A2S");
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), t.XA[2] + 30);
    EXPECT_EQ(f.EstremoDes(i), 90);
    EXPECT_DOUBLE_EQ(f.DeltaXDes(i), 0);
    EXPECT_DOUBLE_EQ(f.DeltaYDes(i), 10);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2) + f.LancDes(i), t.XA[2] + 57);
    // Its left end stays inside: the 45° leg of span 1's height.
    EXPECT_EQ(f.EstremoSin(i), 135);
    EXPECT_DOUBLE_EQ(f.DeltaXSin(i), -44);
    // Column 1 of a beam without left cantilever: the hook of the first row, inside the beam.
    EXPECT_EQ(f.EstremoSin(col[0]), 90);
    EXPECT_DOUBLE_EQ(f.DeltaYSin(col[0]), 10);
    EXPECT_DOUBLE_EQ(f.XVertice(col[0], 1) - f.LancSin(col[0]), t.XA[1] - 20 + 3);
    EXPECT_EQ(f.EstremoDes(col[0]), 45);
    EXPECT_DOUBLE_EQ(f.DeltaXDes(col[0]), 44);
}

TEST_F(Armatura, FullTableEndsTheLayoutWithItsMessage) {
    TraveRovArmature t = Trave({0, 400, 400, 0});
    RisultatiTraveRov r = Vuoto(2);
    for (int k = 1; k <= 2; ++k) r.ArmSuperiore[u(k)] = r.ArmInferiore[u(k)] = g(2, 16) + "+" + g(2, 12);
    PreparaTabelleRov(a, e, 2);
    a.Ferri.Dimensiona(5, 6);
    EXPECT_EQ(PredisposizioneFerri(a, e, t, r), "Non è possibile inserire ulteriori ferri longitudinali");
    EXPECT_EQ(a.NumFerri, 5);
    EXPECT_EQ(a.NumStaffe, 0);
}

TEST_F(Armatura, DerivedValuesFollowTheGeometry) {
    TraveRovArmature t = Trave({0, 400, 400, 0});
    RisultatiTraveRov r = Vuoto(2);
    r.ArmPareteSx[1] = g(4, 12);
    r.ProlPareteSin[1] = 17;
    r.ProlPareteDes[1] = 40;
    Esegui(t, r);
    const int p = Righe("dir_par").at(0);
    AggiornaValori(a, t, "dir_par", p);
    EXPECT_EQ(rt::trim(a.Ferri.TestoFerro(p).str()), "2+2" + fi + "12   L=477");  // 400 + 17 + 40 + 10 + 10
    // A middle block inside the columns counts Fix(L/p); past the last column Fix(L/p) + 1.
    AggiornaValori(a, t, "centro", 5);  // span 2's middle block, 200 long
    EXPECT_EQ(rt::trim(a.Staffe.TestoBlocco(5).str()), "10 " + fi + "8/20\"");
    a.Staffe.XVerticeBlocco(5, 2) = t.XA[3] + 10;
    AggiornaValori(a, t, "centro", 5);
    EXPECT_DOUBLE_EQ(a.Staffe.Lbloc(5), 310);
    EXPECT_EQ(rt::trim(a.Staffe.TestoBlocco(5).str()), "16 " + fi + "8/20\"");
}

// Random beams: every column bar's anchorages and end legs inside the beam less the cover,
// every block inside its span, the records numbered by their rows, the counts within the
// tables, and the same tables from a second layout.
TEST_F(Armatura, InvariantsOnRandomBeams) {
    std::mt19937 gen(20240611);
    std::uniform_int_distribution<int> campate(1, 8), luce(20, 70), largh(30, 60), alt(5, 10), si(0, 1), dia(6, 13);
    std::uniform_real_distribution<double> prol(0.0, 1.2);
    for (int prova = 0; prova < 60; ++prova) {
        const int n = campate(gen);
        std::vector<double> luci(u(n) + 2);
        for (int k = 1; k <= n; ++k) luci[u(k)] = 10 * luce(gen);
        luci[0] = si(gen) ? 5 * luce(gen) : 0;
        luci[u(n + 1)] = si(gen) ? 5 * luce(gen) : 0;
        TraveRovArmature t = Trave(luci, largh(gen), 10 * alt(gen));
        for (int k = 0; k <= n + 1; ++k) t.AltezzaTotale[u(k)] = 10 * alt(gen);
        ImpostaAltezze(t);
        RisultatiTraveRov r = Vuoto(n);
        const auto s = [&] { return g(2 + si(gen), 2 * dia(gen)) + (si(gen) ? "+" + g(2, 12) : ""); };
        for (int k = 1; k <= n; ++k) {
            r.ArmSuperiore[u(k)] = s();
            r.ArmInferiore[u(k)] = s();
            r.ArmPareteSx[u(k)] = g(2 * (1 + si(gen)), 10);
            r.ProlArmInfSin[u(k)] = prol(gen);
            r.ProlArmInfDes[u(k)] = prol(gen);
        }
        for (int k = 1; k <= n + 1; ++k) {
            r.Cavallotti[u(k)] = g(2, 16);
            r.ProlCavallottiSin[u(k)] = prol(gen);
            r.ProlCavallottiDes[u(k)] = prol(gen);
        }
        r.ArmSbalzoSin = luci[0] > 0 ? g(2, 14) : "";
        r.ArmSbalzoDes = luci[u(n + 1)] > 0 ? g(2, 14) : "";
        r.ProlArmSbalzoSin = r.ProlArmSbalzoDes = 0.5;
        ASSERT_EQ(Esegui(t, r), "");
        const auto& f = a.Ferri;
        const double lo = t.InizioTrave() + 3 - 1e-9, hi = t.FineTrave() - 3 + 1e-9;
        EXPECT_LE(a.NumFerri, 6 * n + 3);
        EXPECT_LE(a.NumStaffe, 3 * n + 2);
        int colonne = 0;
        for (int i = 1; i <= a.NumFerri; ++i) {
            EXPECT_EQ(f.NumPosizione(i), i);
            const std::string ti = rt::trim(f.TipoFerro(i).str());
            if (ti != "dir_inf" || e.ZonaFerro[u(i)].starts_with("C")) continue;  // column bars only
            ++colonne;
            const double x1 = f.XVertice(i, 1) - f.LancSin(i), x2 = f.XVertice(i, 2) + f.LancDes(i);
            EXPECT_GE(x1, lo) << prova << " bar " << i;
            EXPECT_GE(x1 + f.DeltaXSin(i), lo) << prova << " bar " << i;
            EXPECT_LE(x2, hi) << prova << " bar " << i;
            EXPECT_LE(x2 + f.DeltaXDes(i), hi) << prova << " bar " << i;
        }
        EXPECT_EQ(colonne, n + 1);
        for (int j = 1; j <= a.NumStaffe; ++j) {
            EXPECT_EQ(a.Staffe.NumPosizioneBlocco(j), j);
            EXPECT_GE(a.Staffe.XVerticeBlocco(j, 1), t.XA[0] - 1e-9);
            EXPECT_LE(a.Staffe.XVerticeBlocco(j, 2), t.XA[u(n + 1)] + t.L[u(n + 1)] + 1e-9);
            EXPECT_LE(a.Staffe.XVerticeBlocco(j, 1), a.Staffe.XVerticeBlocco(j, 2));
        }
        // Every length and label as the editor writes them when it draws the row: showing the
        // bars of a run changes none of them.
        {
            const std::string impronta = ImprontaArmature(a);
            for (int i = 1; i <= a.NumFerri; ++i) AggiornaValori(a, t, rt::trim(f.TipoFerro(i).str()), i);
            for (int j = 1; j <= a.NumStaffe; ++j) AggiornaValori(a, t, rt::trim(a.Staffe.TipoBlocco(j).str()), j);
            EXPECT_TRUE(ImprontaArmature(a) == impronta) << prova;
        }
        // A second layout gives the same tables.
        const StatoArmature primo = a;
        Esegui(t, r);
        ASSERT_EQ(a.NumFerri, primo.NumFerri);
        for (int i = 1; i <= a.NumFerri; ++i)
            for (int v = 1; v <= 6; ++v) ASSERT_EQ(a.Ferri.XVertice(i, v), primo.Ferri.XVertice(i, v));
        for (int j = 1; j <= a.NumStaffe; ++j) ASSERT_EQ(a.Staffe.TestoBlocco(j), primo.Staffe.TestoBlocco(j));
    }
}

TEST_F(Armatura, TwentySpansWithEveryString) {
    std::vector<double> luci(22, 450);
    luci[0] = luci[21] = 150;
    TraveRovArmature t = Trave(luci);
    RisultatiTraveRov r = Vuoto(20);
    for (int k = 1; k <= 20; ++k) {
        r.ArmSuperiore[u(k)] = r.ArmInferiore[u(k)] = g(3, 16) + "+" + g(2, 12);
        r.ArmPareteSx[u(k)] = g(4, 10);
    }
    for (int k = 1; k <= 21; ++k) r.Cavallotti[u(k)] = g(2, 16);
    r.ArmSbalzoSin = r.ArmSbalzoDes = g(2, 14);
    EXPECT_EQ(Esegui(t, r), "");
    EXPECT_EQ(a.NumFerri, 6 * 20 + 3);
    EXPECT_EQ(a.NumStaffe, 3 * 20 + 2);
    EXPECT_EQ(e.ZonaFerro.size(), 30u * 20 + 1);
    EXPECT_EQ(e.ZonaFerro[u(a.NumFerri)], "C20");
}

}  // namespace
}  // namespace dunor
