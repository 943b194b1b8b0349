// The sized run of concrete rim beams: the pattern's start widths and growth rules, the strip's
// actions, the side beams' widening and its bounds, and invariants over random slabs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>

#include "modules/slab_opening/analysis/foro_dimensionamento.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/analysis/foro_larghezze.h"
#include "modules/slab_opening/analysis/foro_sollecitazioni.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

DatiMateriali Base() {
    DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    return b;
}

// Slab 520 × 420 × 24, edge beams 30 × 50, ribs 10 at 50, solid band 15, first block band 15,
// opening 120 × 110 at 300, 150, G1 320, G2 180, Q 250; Rck 250 by allowable stresses (σc 85,
// σs 2600, n 15, cover 3). Block depth 25 in the options.
DatiForo Lastra(int metodo = 0) {
    DatiForo d = testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.ModoTensioni = 0;
    d.MetodoCalcolo = metodo;
    d.Personalizza = 0;
    const std::pair<int, double> caselle[] = {
        {kForoRck, 250}, {kForoSigmaCAmm, 85}, {kForoSigmaFeAmm, 2600}, {kForoTauC0, 5.33},
        {kForoTauC1, 16.86}, {kForoTauTorsione, 18.53}, {kForoCoeffOmog, 15}, {kForoCopriferro, 3},
        {kForoLuceForoX, 120}, {kForoLuceForoY, 110}, {kForoDistanzaForoX, 300}, {kForoDistanzaForoY, 150},
        {kForoLuceSolaioX, 520}, {kForoLuceSolaioY, 420}, {kForoAltezzaSolaio, 24}, {kForoSpessoreNervatura, 10},
        {kForoInterasseTravetti, 50}, {kForoFasciaPiena, 15}, {kForoDistanzaPrimaFasciaLaterizi, 15},
        {kForoCaricoPermStrutturale, 320}, {kForoCaricoPermNonStrutturale, 180}, {kForoCaricoAccidentale, 250}};
    for (const auto& [i, v] : caselle) ImpostaCasellaForo(d, i, v);
    for (int i : {kForoBaseTraveBordoSin, kForoBaseTraveBordoDes, kForoBaseTraveBordoSup, kForoBaseTraveBordoInf})
        ImpostaCasellaForo(d, i, 30);
    for (int i : {kForoAltezzaTraveBordoSin, kForoAltezzaTraveBordoDes, kForoAltezzaTraveBordoSup,
                  kForoAltezzaTraveBordoInf})
        ImpostaCasellaForo(d, i, 50);
    return d;
}

OpzioniForo Opzioni() {
    OpzioniForo o;
    o.Lateriz = 25;
    return o;
}

RisultatiForo Esegui(const DatiForo& d, const OpzioniForo& o = Opzioni()) {
    return AnalisiForo(d, MaterialiForo(d, Base()), o);
}

// The same slab seen from the other side of the joists' span.
DatiForo Specchio(DatiForo d) {
    ImpostaCasellaForo(d, kForoDistanzaForoX,
                       d.v(kForoLuceSolaioX) - d.v(kForoDistanzaForoX) - d.v(kForoLuceForoX));
    const double sin = d.v(kForoBaseTraveBordoSin), hsin = d.v(kForoAltezzaTraveBordoSin);
    ImpostaCasellaForo(d, kForoBaseTraveBordoSin, d.v(kForoBaseTraveBordoDes));
    ImpostaCasellaForo(d, kForoAltezzaTraveBordoSin, d.v(kForoAltezzaTraveBordoDes));
    ImpostaCasellaForo(d, kForoBaseTraveBordoDes, sin);
    ImpostaCasellaForo(d, kForoAltezzaTraveBordoDes, hsin);
    return d;
}

// Independent: the pattern of the slab above by hand (cm). Strips: upper edge L = 420 − 15 = 405,
// (415 \ 50) = 8, 405 − (400 − 10) = 15; below L2 = 135, (145 \ 50) = 2, 135 − 90 = 45; above
// L3 = 160 − 15 = 145, (155 \ 50) = 3, 145 − 140 = 5. Start widths: lower 45 (10 ≤ 45 ≤ 50),
// upper 10 (5 ≤ 5, DFS 160), left (300 − 15) − 11·25 = 10, right (100 − 15) − 3·25 = 10.
// Strip: L 5.50 m, R = 750·5.5/2 = 2062.5; x1 3.15, x2 4.35: sA = 2062.5·3.15 − 375·3.15²
// = 2775.94, sB = 1875.94; hB = −750·5.2²/12 + 750·5.2·4.2/2 − 375·4.2² = −115, hA = +785 → 0;
// vA = 750·(2.75 − 3.15) = −300, vB = −1200.
TEST(DimensionamentoForo, PatternStartWidthsAndStripByHand) {
    const RisultatiForo r = Esegui(Lastra());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_DOUBLE_EQ(r.FasciaResiduaBordoSup, 15);
    EXPECT_DOUBLE_EQ(r.FasciaResiduaInf, 45);
    EXPECT_DOUBLE_EQ(r.FasciaResiduaSup, 5);
    EXPECT_DOUBLE_EQ(LarghezzaInizialeSupForo(5, 160, false), 10);
    EXPECT_DOUBLE_EQ(LarghezzaInizialeInfForo(45, 50, 150, false), 45);
    EXPECT_EQ(LarghezzaInizialeLateraleForo(300, 25, 15, 30, true), (LarghezzaForo{10, false}));
    EXPECT_EQ(LarghezzaInizialeLateraleForo(100, 25, 15, 30, false), (LarghezzaForo{10, false}));
    const StrisciaForo& s = r.Striscia;
    EXPECT_NEAR(s.M1a, 2775.94, 0.01);
    EXPECT_NEAR(s.M1b, 1875.94, 0.01);
    EXPECT_DOUBLE_EQ(s.M2a, 0);
    EXPECT_NEAR(s.M2b, -115.0, 1e-9);
    EXPECT_NEAR(s.V1a, -300, 1e-9);
    EXPECT_NEAR(s.V1b, -1200, 1e-9);
    // ξ = 85 / (2600/15 + 85), r = √(2 / (85 ξ (1 − ξ/3))).
    const CoefficientiSezioneForo k = CoefficientiSezioneForoDi(85, 2600, 15);
    EXPECT_NEAR(k.xi, 0.329032, 1e-6);
    EXPECT_NEAR(k.r, 0.283408, 1e-6);
}

// Pins: the right beam beyond midspan took the strip's signs (negative shear and midspan moment,
// positive support moment, the support moment as MEd). By hand with the upper and lower beams
// 10 and 45: span 1.10 + 0.55/2 = 1.375 m, T = 1200·1.375/2 = 825, midspan 1200·1.375²/8 =
// 283.6, support −1200·1.1²/12 = −121.0; τ = 825/(0.9·21·10) + (3 + 2.65/2.85)·1031.8·100/(10·24²)
// = 4.37 + 168.9 = 173.3.
TEST(DimensionamentoForo, RightBeamBeyondMidspanTakesMagnitudes) {
    const RisultatiForo r = Esegui(Lastra());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    TraveForo t;
    t.Base = 10, t.Altezza = 24;
    SollecitazioniTraveY(r.Striscia, r.CaricoTotaleProgetto, false, 110, 10, 45, t);
    EXPECT_NEAR(t.TMax, 825, 1e-9);
    EXPECT_NEAR(t.MMaxPos, 283.59, 0.01);
    EXPECT_NEAR(t.MMaxNeg, -121.0, 1e-9);
    EXPECT_NEAR(t.MEd, 283.59, 0.01);
    AreeRichiesteForo(t, TipoTraveForo::Des, 3, 2600, 0, 2);
    EXPECT_NEAR(t.TauMax, 173.3, 0.05);
    // In the run, by both methods, the right beam carries positive shear and midspan moment, and
    // the slab's mirror image gives the mirrored beams.
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        const RisultatiForo a = Esegui(Lastra(metodo)), b = Esegui(Specchio(Lastra(metodo)));
        ASSERT_EQ(a.Riuscito, b.Riuscito) << a.Messaggio << " / " << b.Messaggio;
        if (!a.Riuscito) continue;
        EXPECT_GT(a.Des.TMax, 0);
        EXPECT_GT(a.Des.MMaxPos, 0);
        EXPECT_LT(a.Des.MMaxNeg, 0);
        EXPECT_DOUBLE_EQ(a.Sin.Base, b.Des.Base);
        EXPECT_DOUBLE_EQ(a.Des.Base, b.Sin.Base);
        EXPECT_NEAR(a.Des.TMax, b.Sin.TMax, 1e-9);
        EXPECT_NEAR(a.Des.MEd, b.Sin.MEd, 1e-9);
        EXPECT_EQ(a.Des.DescrFerriInf, b.Sin.DescrFerriInf);
        EXPECT_EQ(a.Des.DescrStaffe, b.Sin.DescrStaffe);
    }
}

TEST(DimensionamentoForo, StartWidthsOfThePattern) {
    // Side beams: gap, block depth 25, solid band 15, edge beam 30.
    const struct {
        double gap;
        bool sinistra;
        LarghezzaForo atteso;
    } laterali[] = {
        {0, true, {30, true}},    // touching the left edge beam: the edge beam itself
        {6, true, {36, true}},    // a left gap below 10 takes in the edge beam
        {0, false, {30, true}},   // touching the right edge beam
        {6, false, {6, false}},   // a right gap of 6: that width, no flag
        {35, true, {35, false}},  // no room for a whole block beside the band: the whole gap
        {90, false, {25, false}}, // a block's part of 0 becomes one block
    };
    for (const auto& c : laterali) {
        SCOPED_TRACE(c.gap);
        EXPECT_EQ(LarghezzaInizialeLateraleForo(c.gap, 25, 15, 30, c.sinistra), c.atteso);
    }
    // Bound to the blocks, the lower side on a block band: FRI 0 gives 0, grown on the first pass.
    EXPECT_DOUBLE_EQ(LarghezzaInizialeInfForo(0, 50, 215, true), 0);
    LarghezzaForo inf{0};
    CresciTraveXForo(inf, 0, LatoYForo{215, 15, 0, 30}, PassoTravettiForo{50, 10, true}, false);
    EXPECT_DOUBLE_EQ(inf.base, 50);
    // Both start widths 0: the strip moment shared half and half.
    EXPECT_DOUBLE_EQ(LarghezzaRichiestaXForo(1000, 0, 0, 100, 0.3, 21),
                     std::floor(500 * 0.5 * 100 * (0.3 / 21) * (0.3 / 21)));
}

TEST(DimensionamentoForo, SideBeamWideningAndItsBounds) {
    using E = EsitoAllargamentoForo;
    const struct {
        LarghezzaForo prima;
        double gap, bb, passo;
        LarghezzaForo dopo;
        E esito;
    } casi[] = {
        {{88}, 200, 30, 5, {93}, E::NonAccettabile},         // 88 failing with room: 93, past 90
        {{40}, 200, 30, 5, {45}, E::NuovaPassata},
        {{40}, 200, 30, 25, {65}, E::NuovaPassata},          // T.A. without torsion: one block
        {{30}, 30, 30, 5, {60, true}, E::NuovaPassata},      // gap used up: takes in the edge beam
        // Pins: with no edge beam the used-up beam grew by 0 and the same pass ran for ever.
        {{30}, 30, 0, 5, {30, true}, E::NuovaPassata},
        {{30, true}, 30, 0, 5, {30, true}, E::NonAccettabile},
        {{60, true}, 30, 30, 5, {60, true}, E::NonAccettabile},  // never past gap + edge beam
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.prima.base);
        LarghezzaForo l = c.prima;
        EXPECT_EQ(AllargaTraveLateraleForo(l, c.gap, 15, c.bb, c.passo), c.esito);
        EXPECT_EQ(l, c.dopo);
    }
}

TEST(DimensionamentoForo, StiffnessWideningOfTheNarrowerBeam) {
    const PassoTravettiForo p{50, 10, false};
    LarghezzaForo sup{10}, inf{45};
    EXPECT_TRUE(AllargaPerRigidezzaForo(sup, inf, 160, 150, p));
    EXPECT_EQ(sup, (LarghezzaForo{15}));
    EXPECT_EQ(inf, (LarghezzaForo{45}));
    sup = {160};  // no room above: the lower one
    EXPECT_TRUE(AllargaPerRigidezzaForo(sup, inf, 160, 150, p));
    EXPECT_DOUBLE_EQ(inf.base, 50);
    sup = {160}, inf = {150};
    EXPECT_FALSE(AllargaPerRigidezzaForo(sup, inf, 160, 150, p));
    // Bound to the blocks: a room below one spacing is taken whole.
    sup = {140}, inf = {150};
    EXPECT_TRUE(AllargaPerRigidezzaForo(sup, inf, 160, 150, PassoTravettiForo{50, 10, true}));
    EXPECT_DOUBLE_EQ(sup.base, 160);
}

// Pins: a failing left beam at its gap with no edge beam grew by 0 and the loop never ended;
// with a 30 cm edge beam it takes it in (60 wide) and passes.
TEST(DimensionamentoForo, UsedUpSideBeamEndsTheRun) {
    DatiForo d = Lastra();
    ImpostaCasellaForo(d, kForoLuceForoY, 200);
    ImpostaCasellaForo(d, kForoDistanzaForoX, 30);
    ImpostaCasellaForo(d, kForoBaseTraveBordoSin, 0);
    RisultatiForo r = Esegui(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_TRUE(r.DimensionamentoNonAccettabile);
    EXPECT_EQ(r.Messaggio, kMessaggioNonAccettabileForo);
    EXPECT_LT(r.PassateDimensionamento, 10);
    ImpostaCasellaForo(d, kForoBaseTraveBordoSin, 30);
    r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_DOUBLE_EQ(r.Sin.Base, 60);
    EXPECT_TRUE(r.Sin.DiBordo);
    EXPECT_LE(r.Sin.TauMax, 18.53);
}

// Pins: a left beam whose bottom bars had no room ended the loop and kept the right beam and the
// stiffness of an earlier pass as if current. Sound: widened within its gap, and once the gap is
// used up the sizing is not acceptable. A beam 25 × 24 with a large midspan moment and a small
// support moment: the top bars fit, the bottom ones (24 cm² in 19 cm) leave a negative spacing.
TEST(DimensionamentoForo, BottomBarsWithoutRoomAreNotAcceptable) {
    const DatiForo d = Lastra();
    const MaterialiCalcolo m = MaterialiForo(d, Base());
    ParametriArmatureForo p;
    p.SigmaFe = 2600;
    p.TauC0 = m.TauC0;
    p.TipoAcciaio = "B450C";
    const ContestoLateraleForo k{p, m, false, 15, 25};
    for (const auto& [gap, esito, larghezza] :
         {std::tuple{100.0, EsitoAllargamentoForo::NuovaPassata, 30.0},
          std::tuple{40.0, EsitoAllargamentoForo::NonAccettabile, 70.0}}) {
        SCOPED_TRACE(gap);
        TraveForo t;
        t.Base = 25, t.Altezza = 24;
        t.MMaxPos = t.MEd = 9000, t.MMaxNeg = -500, t.TMax = 100;
        LarghezzaForo l{25};
        std::vector<std::string> avvisi;
        std::string errore;
        EXPECT_EQ(TraveLateraleForo(t, l, TipoTraveForo::Sin, gap, 30, k, avvisi, errore), esito);
        EXPECT_TRUE(errore.empty()) << errore;
        EXPECT_DOUBLE_EQ(l.base, larghezza);
        EXPECT_TRUE(t.DescrStaffe.empty());  // nothing designed at the width that failed
    }
}

TEST(DimensionamentoForo, StopsOfTheSetUp) {
    DatiForo d = Lastra();
    for (int i : {kForoCaricoPermStrutturale, kForoCaricoPermNonStrutturale, kForoCaricoAccidentale})
        ImpostaCasellaForo(d, i, 0);
    RisultatiForo r = Esegui(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_FALSE(r.DimensionamentoNonAccettabile);
    EXPECT_EQ(r.Messaggio, "Non è stato individuato alcun carico utile.");
    d = Lastra();
    ImpostaCasellaForo(d, kForoDistanzaForoY, 311);
    EXPECT_EQ(Esegui(d).Messaggio, "Geometria del solaio non compatibile con le dimensioni del foro!");
    ImpostaCasellaForo(d, kForoDistanzaForoY, 310);  // touching the upper edge beam passes
    r = Esegui(d);
    EXPECT_TRUE(r.Riuscito || r.DimensionamentoNonAccettabile) << r.Messaggio;
    EXPECT_DOUBLE_EQ(r.DistanzaForoSup, 0);
}

bool Finiti(const TraveForo& t) {
    for (double v : {t.Base, t.Altezza, t.LarghezzaNetta, t.MMaxPos, t.MMaxNeg, t.MEd, t.TMax, t.Mt, t.TauMax,
                     t.AsSup, t.AsInf, t.AreaStaffe, t.PassoStaffe, t.SigmaCMax, t.SigmaSMax, t.MRd, t.VRcd, t.VRsd,
                     t.TRcd, t.TRsd, t.TRld, t.InterazioneTV})
        if (!std::isfinite(v)) return false;
    return true;
}

// Random slabs that pass the input checks, both methods: each run ends, with results or its
// message; results have no NaN, no width beyond its gap plus its edge beam, side beams that pass
// their checks; the mirror image gives mirrored widths.
TEST(DimensionamentoForo, InvariantsOverRandomSlabs) {
    std::mt19937 g(97);
    const auto tra = [&](int a, int b) { return static_cast<double>(std::uniform_int_distribution<int>(a, b)(g)); };
    int riusciti = 0;
    for (int k = 0; k < 60; ++k) {
        DatiForo d = Lastra(k % 2);
        const double lsx = tra(40, 90) * 10, lsy = tra(30, 80) * 10;
        const double lfx = tra(4, 30) * 10, lfy = tra(4, 25) * 10;
        if (lfx + 100 > lsx || lfy + 20 > lsy) continue;
        const double dx = tra(45, static_cast<int>(lsx - lfx - 45));
        const double dy = tra(0, static_cast<int>(lsy - lfy));
        const std::pair<int, double> caselle[] = {
            {kForoLuceSolaioX, lsx}, {kForoLuceSolaioY, lsy}, {kForoLuceForoX, lfx}, {kForoLuceForoY, lfy},
            {kForoDistanzaForoX, dx}, {kForoDistanzaForoY, dy}, {kForoAltezzaSolaio, tra(20, 34)},
            {kForoBaseTraveBordoSin, tra(0, 40)}, {kForoBaseTraveBordoDes, tra(0, 40)},
            {kForoCaricoAccidentale, tra(100, 600)}};
        for (const auto& [i, v] : caselle) ImpostaCasellaForo(d, i, v);
        d.VincoloLaterizi = k % 3 == 0;
        SCOPED_TRACE(k);
        const RisultatiForo r = Esegui(d);
        ASSERT_TRUE(r.Riuscito || !r.Messaggio.empty());
        const RisultatiForo s = Esegui(Specchio(d));
        ASSERT_EQ(r.Riuscito, s.Riuscito) << r.Messaggio << " / " << s.Messaggio;
        ASSERT_LE(r.PassateDimensionamento, kMaxPassateForo);
        if (!r.Riuscito) continue;
        ++riusciti;
        EXPECT_DOUBLE_EQ(r.Sin.Base, s.Des.Base);
        EXPECT_DOUBLE_EQ(r.Des.Base, s.Sin.Base);
        const struct {
            const TraveForo& t;
            double gap, bb;
        } travi[] = {{r.Sup, r.DistanzaForoSup, d.v(kForoBaseTraveBordoSup)},
                     {r.Inf, r.YMinForo, d.v(kForoBaseTraveBordoInf)},
                     {r.Sin, r.XMinForo, d.v(kForoBaseTraveBordoSin)},
                     {r.Des, r.DistanzaForoDes, d.v(kForoBaseTraveBordoDes)}};
        for (const auto& tr : travi) {
            EXPECT_TRUE(Finiti(tr.t));
            EXPECT_LE(tr.t.Base, tr.gap + tr.bb);
        }
        for (const TraveForo* t : {&r.Sin, &r.Des}) {
            EXPECT_LE(t->Base, kLarghezzaMassimaTraveForo);
            if (d.MetodoCalcolo == 1) {
                EXPECT_GE(std::abs(t->MRd), std::abs(t->MEd));
                EXPECT_GE(t->VRsd, std::abs(t->TMax));
                EXPECT_LE(t->InterazioneTV, 1);
            } else {
                EXPECT_LE(t->TauMax, TauTorsioneTraveForo(t->Mt, t->Base, t->Altezza) > 0 ? 18.53 : 16.86);
            }
        }
    }
    EXPECT_GT(riusciti, 5);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The module's default project, automatic loads and stresses, sized by both methods: the run ends
// with complete results and leaves the data as they were; its loads follow the method.
TEST(DimensionamentoForo, DefaultProjectByBothMethods) {
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        DatiForo d = testing::ForoEsempio();
        d.MetodoCalcolo = metodo;
        const DatiForo prima = d;
        const RisultatiForo r = Esegui(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_EQ(d, prima);
        EXPECT_TRUE(r.RigidezzaCalcolata);
        EXPECT_GE(r.PassateDimensionamento, 1);
        for (const TraveForo* t : {&r.Sup, &r.Inf, &r.Sin, &r.Des}) {
            EXPECT_GT(t->NumFerriSup, 1);
            EXPECT_GT(t->NumFerriInf, 1);
            EXPECT_FALSE(t->DescrStaffe.empty());
            EXPECT_TRUE(Finiti(*t));
        }
        EXPECT_EQ(r.Des.FineFerriInf, r.Sup.NumFerriSup + r.Sup.NumFerriInf + r.Sin.NumFerriSup + r.Sin.NumFerriInf +
                                          r.Inf.NumFerriSup + r.Inf.NumFerriInf + r.Des.NumFerriSup +
                                          r.Des.NumFerriInf);
    }
    // Loads: by allowable stresses factors 1 and ratios 1; by limit states with both favourable
    // boxes 320 + 0.8·180 = 464 and the ratios over that sum, (500 + 250)/464 for the rare one.
    RisultatiForo r = Esegui(Lastra(0));
    EXPECT_DOUBLE_EQ(r.CaricoTotaleProgetto, 750);
    EXPECT_DOUBLE_EQ(r.CoeffRara, 1);
    DatiForo d = Lastra(1);
    d.FavorevoleG = d.FavorevoleQ = 1;
    r = Esegui(d);
    EXPECT_DOUBLE_EQ(r.CaricoTotaleProgetto, 464);
    EXPECT_DOUBLE_EQ(r.CoeffRara, 750.0 / 464);
    EXPECT_DOUBLE_EQ(r.CoeffQP, (500 + 0.3 * 250) / 464);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Area [cm²] of a bar text "nøφ" or "n1øφ1+n2øφ2", read here from its digits.
double AreaTesto(const std::string& s) {
    double a = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t fine = s.find('+', i);
        const std::string g = s.substr(i, fine == std::string::npos ? std::string::npos : fine - i);
        const std::size_t o = g.find("\xC3\xB8");
        const double n = std::stod(g.substr(0, o)), fi = std::stod(g.substr(o + 2));
        a += n * std::acos(-1.0) * fi * fi / 400;
        i = fine == std::string::npos ? s.size() : fine + 1;
    }
    return a;
}

// Fault pinned: both runs designed the beams along X for the larger edge moment, below the
// strip's peak inside the opening. The example slab: 500 between edge beams 30 (L1 5.30 m), the
// opening 190 … 310 (a 2.05, b 3.25 m) holds the midspan: q L1² / 8 (q L1 a/2 − q a²/2 at the
// nearer edge is 4.4 % less). The bottom bars are made for that moment.
TEST(DimensionamentoForo, BothRunsDesignTheBeamsAlongXForThePeakInsideTheOpening) {
    for (int metodo : {0, 1})
        for (const bool sized : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "metodo " << metodo << (sized ? " sized" : " fixed"));
            DatiForo d = testing::ForoEsempio();
            d.MetodoCalcolo = metodo;
            d.Personalizza = sized ? 0 : 1;
            const MaterialiCalcolo m = MaterialiForo(d, Base());
            const RisultatiForo r = sized ? AnalisiForo(d, m, Opzioni()) : AnalisiForoDimFisse(d, m, Opzioni());
            ASSERT_TRUE(r.Riuscito) << r.Messaggio;
            const double q = r.CaricoTotaleProgetto, L = 5.30, a = 2.05;
            const double picco = q * L * L / 8, bordo = q * L * a / 2 - q * a * a / 2;
            EXPECT_GT(picco / bordo, 1.04);
            for (const bool sup : {true, false}) {
                const TraveForo& t = sup ? r.Sup : r.Inf;
                const double k = r.LarghezzaFascia * (sup ? r.QuotaSup : r.QuotaInf);
                EXPECT_NEAR(t.MMaxPos, k * picco, 1e-9 * picco);
                // As = 100 M / (0.9 d σ) plus half the shear's share, at least, in the bottom bars.
                const double sigma = metodo == 1 ? m.Fyd : m.SigmaFeAmm;
                const double d_utile = t.Altezza - m.Copriferro;
                EXPECT_GE(t.AsInf, 100 * k * picco / (0.9 * d_utile * sigma));
                EXPECT_GE(AreaTesto(t.DescrFerriInf), 100 * k * picco / (0.9 * d_utile * sigma));
            }
        }
}

// Fault pinned: the sized run stopped with upper and lower rim beams too narrow for the moment
// they are designed for, with room beside them. The width the strip's moment asks takes the
// beam's share of the band twice (share × half the band: about half its design moment), and the
// one step a pass of growth asked for no further pass. Before: slab 760 × 770 × 31, opening
// 70 × 130 at 361, 246, Q 279 by allowable stresses, the upper beam ended 25 wide with
// σc 133.2 kg/cm² and the lower 16 wide with 126.9 (σc,amm 97.5), 394 and 246 cm from their edge
// beams; by limit states, slab 630 × 390 × 20, opening 200 × 150 at 324, 129, Q 356, the lower
// beam ended 119 wide with MRd 14 074.7 < MEd 14 179.4 kg·m, 10 cm short of its edge beam.
// Now each beam grows until its check passes or its room is used up.
TEST(DimensionamentoForo, UpperAndLowerBeamsGrowUntilTheirChecksPass) {
    const struct {
        int metodo;
        std::vector<std::pair<int, double>> caselle;
    } casi[] = {{0,
                 {{kForoLuceSolaioX, 760}, {kForoLuceSolaioY, 770}, {kForoLuceForoX, 70}, {kForoLuceForoY, 130},
                  {kForoDistanzaForoX, 361}, {kForoDistanzaForoY, 246}, {kForoAltezzaSolaio, 31},
                  {kForoCaricoAccidentale, 279}}},
                {1,
                 {{kForoLuceSolaioX, 630}, {kForoLuceSolaioY, 390}, {kForoLuceForoX, 200}, {kForoLuceForoY, 150},
                  {kForoDistanzaForoX, 324}, {kForoDistanzaForoY, 129}, {kForoAltezzaSolaio, 20},
                  {kForoCaricoAccidentale, 356}}}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.metodo);
        DatiForo d = testing::ForoEsempio();
        d.ModoCarichi = 0;
        d.MetodoCalcolo = caso.metodo;
        for (const auto& [i, v] : caso.caselle) ImpostaCasellaForo(d, i, v);
        const MaterialiCalcolo m = MaterialiForo(d, Base());
        const RisultatiForo r = AnalisiForo(d, m, OpzioniForo{});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        for (const auto& [t, gap, bb] : {std::tuple{&r.Sup, r.DistanzaForoSup, d.v(kForoBaseTraveBordoSup)},
                                         std::tuple{&r.Inf, r.YMinForo, d.v(kForoBaseTraveBordoInf)}}) {
            EXPECT_LE(t->Base, gap + bb);
            if (caso.metodo == 1) {
                EXPECT_GE(std::abs(t->MRd), std::abs(t->MEd));
                EXPECT_GE(t->VRcd, std::abs(t->TMax));
                continue;
            }
            // The cracked rectangle (n 15) of the beam as designed: b x²/2 + n As' (x − c) =
            // n As (d − x), J about the neutral axis, σc = M x / J.
            const double n = 15, c = 3, b = t->Base, dd = t->Altezza - c, M = std::abs(t->MEd) * 100;
            const double As = AreaTesto(t->MEd >= 0 ? t->DescrFerriInf : t->DescrFerriSup);
            const double As1 = AreaTesto(t->MEd >= 0 ? t->DescrFerriSup : t->DescrFerriInf);
            const double B = n * (As + As1), C = -n * (As * dd + As1 * c);
            const double x = (-B + std::sqrt(B * B - 2 * b * C)) / b;
            const double J = b * x * x * x / 3 + n * As1 * (x - c) * (x - c) + n * As * (dd - x) * (dd - x);
            EXPECT_NEAR(t->SigmaCMax, M * x / J, 0.01 * M * x / J);
            EXPECT_LE(t->SigmaCMax, 97.5);
            EXPECT_LE(t->SigmaSMax, 2600);
        }
    }
}

}  // namespace
}  // namespace dunor
