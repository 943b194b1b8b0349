// The automatic layout from the design: bar places, ends and labels, stirrup blocks, cut lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);
std::string g(int n, int d) { return std::to_string(n) + fi + std::to_string(d); }

// A design for n spans: 2ø16 top, 3ø16 bottom, extents of a metre, spacings 10/20/10.
RisultatiTrave Progetto(int n) {
    RisultatiTrave r;
    r.n = n;
    const auto N = static_cast<std::size_t>(n);
    r.ArmSuperiore.assign(N + 1, g(2, 16));
    r.ArmInferiore.assign(N + 1, g(3, 16));
    r.Cavallotti.assign(N + 2, "");
    r.ArmPareteSx.assign(N + 1, "");
    r.ArmSuperiore[0] = r.ArmInferiore[0] = "";
    r.EstensioneSupSx.assign(N + 2, 1.0);
    r.EstensioneSupDx.assign(N + 1, 1.0);
    r.EstensioneCavSx.assign(N + 2, 1.0);
    r.EstensioneCavDx.assign(N + 2, 1.0);
    r.EstensioneInfSx.assign(N + 1, 20);
    r.EstensioneInfDx.assign(N + 1, 20);
    r.EstensioneParSx.assign(N + 1, 12);
    r.EstensioneParDx.assign(N + 1, 12);
    r.PassoStaffeSx.assign(N + 1, 10);
    r.PassoStaffeDx.assign(N + 1, 10);
    r.PassoStaffeCentrale.assign(N + 2, 20);
    r.NumBracciStaffe.assign(N + 2, 2);
    r.DiametroStaffe = fi + "8";
    return r;
}

struct Layout : ::testing::Test {
    StatoArmature a;
    EditorTrave e;
    void Esegui(TraveArmature& t, const RisultatiTrave& r) {
        PreparaTabelle(a, e, t.n);
        PredisposizioneFerri(a, e, t, r);
    }
    // Rows of a kind in creation order.
    std::vector<int> Righe(const char* tipo) const {
        std::vector<int> v;
        for (int i = 1; i <= a.NumFerri; ++i)
            if (a.Ferri.TipoFerro(i).str().starts_with(tipo)) v.push_back(i);
        return v;
    }
    double Etichetta(int i) const {
        const std::string s = a.Ferri.TestoFerro(i).str();
        return rt::val(s.substr(s.find("L=") + 2));
    }
};

// A left cantilever of 155 shallower than span 1: the editor puts support 1 at 240, the
// analysis at 230. The bottom bar of span 1 is cut at support 1 and must end inside the support,
// half its width less the cover past the axis the editor draws.
TEST_F(Layout, FerroInferioreTagliatoAllAppoggioDellEditor) {
    auto t = prova::Trave({{155, 40}, {500, 50}, {500, 50}, {0, 50}});
    ASSERT_EQ(t.XA[1], 240);
    ASSERT_EQ(t.XI[1], 230);
    auto r = Progetto(2);
    r.EstensioneInfSx[1] = 60;  // would reach into the shallower cantilever
    Esegui(t, r);
    const auto inf = Righe("dir_inf");
    ASSERT_EQ(inf.size(), 2u);
    const int i = inf[0];
    EXPECT_EQ(a.Ferri.XVertice(i, 1), 240);
    EXPECT_EQ(a.Ferri.LancSin(i), 15 - 3);
    const double fine = a.Ferri.XVertice(i, 1) - a.Ferri.LancSin(i);
    EXPECT_GE(fine, t.XA[1] - 15);  // inside the support's face
    // Span 2's bottom bar meets spans of equal depth and keeps its anchorage.
    EXPECT_EQ(a.Ferri.LancSin(inf[1]), 20);
    EXPECT_EQ(a.Ferri.EstremoSin(i), 90);
    EXPECT_EQ(a.Ferri.DeltaYSin(i), t.AncorL);
}

TEST_F(Layout, SbalzoDa150NeiDueSistemi) {
    auto t = prova::Trave({{150, 40}, {500, 50}, {500, 50}, {0, 50}});
    EXPECT_EQ(t.XA[1], 230);
    EXPECT_EQ(t.XI[1], 230);
    auto r = Progetto(2);
    r.ArmSbalzoSin = g(2, 14);
    r.EstensioneSbalzoSin = 1.5;
    Esegui(t, r);
    const auto m = Righe("mol_sin");
    ASSERT_EQ(m.size(), 1u);
    const auto& f = a.Ferri;
    EXPECT_EQ(f.XVertice(m[0], 1), 230 + 150);
    EXPECT_EQ(f.XVertice(m[0], 4), 230 + 15);  // span 1 is deeper: the bottom leg runs on
    EXPECT_EQ(f.LancDes(m[0]), t.AncorDiritto);
    EXPECT_EQ(f.NumFerriGruppo(m[0]), 2);
    EXPECT_EQ(f.Diametro(m[0]), 14);
    // Top bar of span 1 runs on to one cover inside the cantilever's free end.
    const int s = Righe("dir_sup")[0];
    EXPECT_EQ(f.XVertice(s, 1) - f.LancSin(s), t.XA[0] + t.Copriferro);
}

TEST_F(Layout, TraveSenzaSbalziGruppiERighe) {
    auto t = prova::Trave({{0, 50}, {500, 50}, {400, 50}, {0, 50}});
    auto r = Progetto(2);
    r.ArmInferiore[1] = g(2, 16) + "+" + g(1, 12);
    r.Cavallotti[2] = g(2, 20);
    r.ArmPareteSx[1] = g(4, 12);
    r.ArmPareteSx[2] = g(6, 10);
    r.ArmSbalzoSin = g(2, 14);  // no cantilever: no bar
    Esegui(t, r);
    const auto& f = a.Ferri;
    EXPECT_TRUE(Righe("mol_").empty());
    // Order: top 1, 2; support 2; sides 1, 2; bottom 1 (two groups), 2.
    ASSERT_EQ(a.NumFerri, 8);
    const char* ordine[] = {"", "dir_sup", "dir_sup", "dir_sup", "dir_par", "dir_par", "dir_inf", "dir_inf", "dir_inf"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(f.TipoFerro(i).str().substr(0, 7), ordine[i]) << i;
        EXPECT_EQ(f.NumPosizione(i), i);
    }
    // Top bar of span 1 into the end support, ends bent down.
    EXPECT_EQ(f.LancSin(1), 15 - 3);
    EXPECT_EQ(f.DeltaYSin(1), -t.AncorL);
    EXPECT_EQ(f.XVertice(1, 1), t.XA[1] - 100);
    EXPECT_EQ(f.XVertice(2, 2), t.XA[2] + 400 + 100);
    EXPECT_NE(f.YVertice(1, 1), f.YVertice(2, 1));  // odd and even spans on their own rows
    // The bar over support 2 bends down on both sides by the stirrup height.
    EXPECT_EQ(f.EstremoSin(3), 225);
    EXPECT_EQ(f.DeltaXSin(3), -t.H[1]);
    EXPECT_EQ(f.EstremoDes(3), 315);
    EXPECT_EQ(f.DeltaXDes(3), t.H[2]);
    EXPECT_EQ(f.XVertice(3, 1), t.XA[2] - 100);
    // Side bars count one face: half the design's count.
    EXPECT_EQ(f.NumFerriGruppo(4), 2);
    EXPECT_EQ(f.NumFerriGruppo(5), 3);
    EXPECT_EQ(f.Diametro(5), 10);
    EXPECT_EQ(f.YVertice(4, 3) - f.YVertice(4, 1), 40);
    // Two bottom groups, the first above, 40 apart.
    EXPECT_EQ(f.NumFerriGruppo(6), 2);
    EXPECT_EQ(f.Diametro(6), 16);
    EXPECT_EQ(f.NumFerriGruppo(7), 1);
    EXPECT_EQ(f.Diametro(7), 12);
    EXPECT_EQ(f.YVertice(6, 1) - f.YVertice(7, 1), 40);
    // Every label agrees with the length worked out from the record here.
    for (int i = 1; i <= a.NumFerri; ++i) {
        double poli = 0;
        for (int k = 2; k <= (f.TipoFerro(i).str().starts_with("dir_par") ? 2 : f.NumVertici(i)); ++k)
            poli += std::hypot(f.XVertice(i, k) - f.XVertice(i, k - 1), f.YVertice(i, k) - f.YVertice(i, k - 1));
        const bool par = f.TipoFerro(i).str().starts_with("dir_par");
        const double ganci = par ? f.DeltaYSin(i) + f.DeltaYDes(i)
                                 : std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) + std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
        EXPECT_EQ(Etichetta(i), std::round(poli + f.LancSin(i) + f.LancDes(i) + ganci)) << i;
    }
    // No cantilever, no cantilever block: three a span.
    EXPECT_EQ(a.NumStaffe, 6);
}

// The three blocks of a span join face to face; the first and the last stirrups stand on the
// support faces and the middle ones are centred between the end blocks' nearest stirrups.
TEST_F(Layout, BlocchiDiStaffe) {
    auto t = prova::Trave({{150, 50}, {500, 50}, {430, 50}, {120, 50}}, 40);
    auto r = Progetto(2);
    r.PassoStaffeSx[2] = 0;  // one stirrup in that end block
    r.PassoStaffeCentrale[0] = 12;
    r.PassoStaffeCentrale[3] = 15;
    Esegui(t, r);
    const auto& s = a.Staffe;
    ASSERT_EQ(a.NumStaffe, 8);
    const auto n = [&](int j) { return static_cast<int>(rt::val(s.TestoBlocco(j).str())); };
    const auto prima = [&](int j) { return s.XVerticeBlocco(j, 1) + s.DistPrimaStaffa(j); };
    const auto ultima = [&](int j) { return prima(j) + s.PasBloc(j) * (n(j) - 1); };
    // Left cantilever: from one cover inside the free end to the face of support 1, its last
    // stirrup on the face.
    EXPECT_EQ(s.TipoBlocco(1).str().substr(0, 6), "centro");
    EXPECT_EQ(s.XVerticeBlocco(1, 1), t.XA[0] + 3);
    EXPECT_NEAR(ultima(1), t.XA[1] - 20, 1e-9);
    for (int i = 1; i <= 2; ++i) {
        const int j = 2 + 3 * (i - 1);
        EXPECT_EQ(s.TipoBlocco(j).str().substr(0, 8), "sinistra");
        EXPECT_EQ(s.XVerticeBlocco(j, 1), t.XA[i] + 20);
        EXPECT_EQ(s.XVerticeBlocco(j, 2), s.XVerticeBlocco(j + 1, 1));
        EXPECT_EQ(s.XVerticeBlocco(j + 1, 2), s.XVerticeBlocco(j + 2, 1));
        EXPECT_EQ(s.XVerticeBlocco(j + 2, 2), t.XA[i + 1] - 20);
        EXPECT_NEAR(prima(j), t.XA[i] + 20, 1e-9);
        EXPECT_NEAR(ultima(j + 2), t.XA[i + 1] - 20, 1e-9);
        if (s.PasBloc(j) > 0) {
            EXPECT_NEAR(prima(j + 1) - ultima(j), prima(j + 2) - ultima(j + 1), 1e-9) << i;
        }
        EXPECT_EQ(s.LunghezzaStaffa(j), 2 * 10 + 2 * 44 + 2 * (30 - 6));
    }
    EXPECT_EQ(n(5), 1);  // span 2's left block at spacing 0
    EXPECT_EQ(s.TestoBlocco(3).str().substr(0, 10), "12 " + fi + "8/20\"");
    EXPECT_EQ(s.FiBloc(3), 8);
    // Right cantilever: from the support face, first stirrup there.
    EXPECT_EQ(s.XVerticeBlocco(8, 1), t.XA[3] + 20);
    EXPECT_EQ(s.XVerticeBlocco(8, 2), t.XA[3] + 120 - 3);
    EXPECT_EQ(s.DistPrimaStaffa(8), 0);
}

struct CasoStaffa {
    const char* nome;
    int tipo, bracci;
    double h, b, B, t, H, staffa, ala;
};
std::ostream& operator<<(std::ostream& o, const CasoStaffa& c) { return o << c.nome; }
class TaglioStaffe : public ::testing::TestWithParam<CasoStaffa> {};

// Perimeters worked by hand: hooks 10, cover 3.
TEST_P(TaglioStaffe, Perimetri) {
    const auto& c = GetParam();
    LunghezzeStaffa l;
    const bool ok = LunghezzaTaglioStaffa(c.tipo, c.bracci, 10, c.h, c.b, c.B, c.t, c.H, 3, l);
    ASSERT_EQ(ok, c.staffa > 0) << c.nome;
    if (!ok) return;
    EXPECT_NEAR(l.staffa, c.staffa, 1e-9) << c.nome;
    EXPECT_EQ(l.con_ala, c.ala > 0) << c.nome;
    if (l.con_ala) {
        EXPECT_NEAR(l.ala, c.ala, 1e-9) << c.nome;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, TaglioStaffe,
    ::testing::Values(
        // 30 × 50: two legs of 44 and two of 24 plus the hooks.
        CasoStaffa{"rett_2_bracci", 1, 2, 44, 30, 30, 50, 50, 156, 0},
        // deep 30 × 50, four legs: 2·10 + 4/3·44 + 2·24.
        CasoStaffa{"rett_4_profonda", 1, 4, 44, 30, 30, 50, 50, 20 + 176.0 / 3 + 48, 0},
        // wide 80 × 40: 2·10 + 2·34 + 4/3·74.
        CasoStaffa{"rett_4_larga", 1, 4, 34, 80, 80, 40, 40, 20 + 68 + 296.0 / 3, 0},
        // T 30/100 × 50, flange 20: web 156, flange 2·10 + 2·14 + 2·94.
        CasoStaffa{"t_2_bracci", 2, 2, 44, 30, 100, 20, 50, 156, 20 + 28 + 188},
        CasoStaffa{"t_4_bracci", 2, 4, 44, 30, 100, 20, 50, 20 + 176.0 / 3 + 48, 20 + 28 + 376.0 / 3},
        CasoStaffa{"tre_bracci", 1, 3, 44, 30, 30, 50, 50, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Righe, OrdineDallAltoAlBasso) {
    double R[9];
    RigheFerri(-120.3, -700, R);
    EXPECT_EQ(R[1], -130);  // floor -121, remainder -1 → -120, less 10
    for (int k = 2; k <= 8; ++k) {
        EXPECT_LT(R[k], R[k - 1]) << k;
        EXPECT_EQ(std::fmod(R[k], 5.0), 0) << k;
    }
}

}  // namespace
}  // namespace dunor
