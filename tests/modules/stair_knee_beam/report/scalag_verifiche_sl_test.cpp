// The limit-state check lines of the knee beam's eight sections: a shear the stirrups carry is no
// failure, only a failing line is marked and counted, equal sections verified once, a moment of 0
// without bending lines, and a beam with no effective depth refused with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/materials/materiali.h"
#include "common/service/taglio.h"
#include "modules/stair_knee_beam/report/scalag_verifiche_sl.h"

namespace dunor {
namespace {

double A1(int fi) { return M_PI * (fi / 10.0) * (fi / 10.0) / 4; }

// Eight distinct sections in rank order 1 … 8, every check passing.
SezioniGinocchioScalaG sezioni() {
    SezioniGinocchioScalaG sz;
    for (int k = 0; k < 8; ++k) {
        const std::size_t q = static_cast<std::size_t>(k);
        sz.Numero[q] = k + 1;
        sz.Momento[q] = 1000.0 * (k + 1), sz.Taglio[q] = 500.0 * (k + 1), sz.Torsione[q] = 10.0 * (k + 1);
        auto& sl = sz.RisultatiSL[q];
        sl[kSLAsseNeutro] = 5, sl[kSLMomentoUltimo] = 20000;
        sl[kSLVRd] = 9000, sl[kSLVRsd] = 11000, sl[kSLVRcd] = 40000;
        sl[kSLTRcd] = sl[kSLTRsd] = sl[kSLTRld] = 5000, sl[kSLRapportoTV] = 0.5;
        sl[kSLSigCRara] = sl[kSLSigSRara] = sl[kSLSigCQP] = sl[kSLSigSQP] = 10;
        sl[kSLMomFessQP] = sl[kSLMomFessFreq] = 100000;  // not cracked
    }
    return sz;
}

LimitiVerificheSLSG limiti() {
    LimitiVerificheSLSG l;
    l.AltezzaTrave = 50, l.Copriferro = 3;
    l.SigCLimRara = 150, l.SigSLim2 = 3600, l.SigCLimQP = 112, l.SigSLim = 3600;
    return l;
}

int marcate(const VerificheSLSG& v) {
    int n = 0;
    for (const auto& b : v.Blocchi)
        n += static_cast<int>(std::count_if(b.Linee.begin(), b.Linee.end(), [](const LineaVerificaSG& l) { return l.Fallita; }));
    return n;
}

// 30 × 50, cover 3, C25/30, 4ø16 in tension, ø8/10 with 2 legs, VEd 12000 kg: the concrete alone
// does not carry it, the stirrups do (NTC 4.1.2.3.5, by hand: k = 1 + √(200/d), ν_min =
// 0,035 k^1,5 fck^0,5, VRd = max(0,18 k (100 ρ fck)^(1/3) / γc, ν_min) b d; VRsd = 0,9 d Asw/s
// fyd). The section is no failure.
TEST(VerificheSLSG, AShearTheStirrupsCarryIsNoFailure) {
    DatiMateriali dm;
    dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3;
    const MaterialiCalcolo m = CalcolaMateriali(dm);
    const double d = 47, b = 30, As = 4 * A1(16);
    const EsitoTaglio v = VerificaTaglioSLU(m, 0, 8000, 12000, 0, 2 * A1(8), 10, 30, 30, 0, 50, As, 16, 0, 16, 3);
    // By hand, in N and mm with fck = 0,83 Rck = 24,9 MPa, then kg as the program counts them
    // (10 N; with 9,80665 N the figure is 6913 kg).
    const double k = 1 + std::sqrt(200 / (d * 10)), rho = As / (b * d), fck = 0.83 * 30;
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    const double vrd = std::max(0.18 * k * std::cbrt(100 * rho * fck) / 1.5, vmin) * (b * 10) * (d * 10) / 10;
    EXPECT_NEAR(v.VRd, vrd, 0.001 * vrd);
    EXPECT_NEAR(v.VRsd, 0.9 * d * 2 * A1(8) / 10 * m.Fyd, 1);
    EXPECT_NEAR(v.VRsd, 16640, 5);
    ASSERT_LT(v.VRd, 12000);
    ASSERT_GT(v.VRsd, 12000);
    ASSERT_GT(v.VRcd, 12000);

    SezioniGinocchioScalaG sz = sezioni();
    sz.Taglio[2] = 12000;
    auto& sl = sz.RisultatiSL[2];
    sl[kSLVRd] = v.VRd, sl[kSLVRsd] = v.VRsd, sl[kSLVRcd] = v.VRcd;
    const VerificheSLSG r = VerificheSLGinocchioSG(sz, limiti());
    ASSERT_EQ(r.errore, "");
    EXPECT_EQ(r.Fallite, 0);
    // Without stirrups the concrete alone is tested, and fails.
    sl[kSLVRsd] = 0;
    const VerificheSLSG s = VerificheSLGinocchioSG(sz, limiti());
    EXPECT_EQ(s.Fallite, 1);  // the concrete alone
    EXPECT_EQ(marcate(s), s.Fallite);
}

// Only the failing line is marked: a stair whose only failure is section 3's crack width marks
// that line and nothing after it.
TEST(VerificheSLSG, OnlyTheFailingLineIsMarked) {
    SezioniGinocchioScalaG sz = sezioni();
    auto& sl = sz.RisultatiSL[2];
    sl[kSLMomFessQP] = 100, sl[kSLAmpiezzaFessQP] = 0.35;  // cracked, above 0,3 mm
    const VerificheSLSG r = VerificheSLGinocchioSG(sz, limiti());
    EXPECT_EQ(r.Fallite, 1);
    EXPECT_EQ(marcate(r), 1);
    ASSERT_EQ(r.Blocchi.size(), 8u);
    const auto& linee = r.Blocchi[2].Linee;
    const auto it = std::find_if(linee.begin(), linee.end(), [](const LineaVerificaSG& l) { return l.Fallita; });
    ASSERT_NE(it, linee.end());
    EXPECT_EQ(it->Voce, VoceVerificaSG::AmpiezzaQP);
    for (std::size_t i = 3; i < 8; ++i)
        for (const auto& l : r.Blocchi[i].Linee) EXPECT_FALSE(l.Fallita);
}

TEST(VerificheSLSG, EqualSectionsOnceAMomentOfZeroWithoutBendingAndTheLimitOfXd) {
    SezioniGinocchioScalaG sz = sezioni();
    // Ranks 4 and 5 (sections 4 and 5) alike: one block, its header naming both.
    sz.Momento[4] = sz.Momento[3], sz.Taglio[4] = sz.Taglio[3], sz.Torsione[4] = sz.Torsione[3];
    sz.Momento[0] = 0;
    // x/d at the limit passes; a shade above fails.
    LimitiVerificheSLSG l = limiti();
    l.RapportoAsseNeutroLim = 0.5;
    sz.RisultatiSL[1][kSLAsseNeutro] = 23.5;
    sz.RisultatiSL[5][kSLAsseNeutro] = 23.51;
    const VerificheSLSG r = VerificheSLGinocchioSG(sz, l);
    ASSERT_EQ(r.Blocchi.size(), 7u);
    EXPECT_EQ(r.Blocchi[3].Riferimenti, (std::vector<int>{4, 5}));
    EXPECT_EQ(r.Blocchi[4].Numero, 6);
    // Section 1, M = 0: the six shear and torsion lines and the interaction only.
    EXPECT_EQ(r.Blocchi[0].Linee.size(), 7u);
    EXPECT_EQ(r.Blocchi[0].Linee.front().Voce, VoceVerificaSG::TaglioCls);
    EXPECT_FALSE(r.Blocchi[1].Linee.front().Fallita);
    EXPECT_TRUE(r.Blocchi[4].Linee.front().Fallita);
    EXPECT_EQ(r.Fallite, 1);
}

// A knee beam as deep as its cover has no effective depth: refused with the reason, not divided.
TEST(VerificheSLSG, NoEffectiveDepthIsRefused) {
    LimitiVerificheSLSG l = limiti();
    l.AltezzaTrave = 3;
    const VerificheSLSG r = VerificheSLGinocchioSG(sezioni(), l);
    EXPECT_NE(r.errore.find("altezza utile"), std::string::npos);
    EXPECT_TRUE(r.Blocchi.empty());
}

}  // namespace
}  // namespace dunor
