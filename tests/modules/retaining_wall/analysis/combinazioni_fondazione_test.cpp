// The foundation family of the limit-state combinations over the test's own thrust
// (muro_comb_fixture.h): N, H and M on the base and MR, MS about the toe against the test's own
// free body (every weight, thrust component and top load with its point of application), the
// sliding check against its closed forms, the basement wall's prop as the stem simply supported
// at the top and at the foundation, and the governing base values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/analysis/combinazioni_fondazione.h"
#include "muro_comb_fixture.h"

namespace dunor {
namespace {

using test_muro::Muro;
using test_muro::SpintaProva;
using test_muro::Suolo;

constexpr double kPi = std::numbers::pi;

struct Forza {
    double H, V;  // horizontal toward the toe, vertical downward [kg]
    double x, y;  // from the toe edge and above the base [m]
};

// The free body of foundation combination k of wall d under the test thrust s.
struct CorpoLibero {
    double N = 0, H = 0, M = 0, MR = 0, MS = 0;
};

CorpoLibero Equilibrio(const DatiMuro& d, const Suolo& suolo, int k) {
    const CombinazioneMuro cm = kCombinazioniFondazione[k];
    const CoeffParziali& T = cm.sismica ? d.CoeffSismici : d.CoeffStatici;
    const double g1s = T.GammaG1Sfav[cm.riga], g1f = T.GammaG1Fav[cm.riga], gq = T.GammaQSfav[cm.riga];
    const double f = cm.sismica ? 1 + cm.segno * d.KvMuro : 1.0;
    const double kh = cm.sismica ? d.KhMuro : 0.0;
    const SpintaChiamata s = SpintaProva{&d, suolo}(d.LarghezzaSbalzoMonte, RigaSpintaFondazione(k), cm.segno);
    const double B = d.LarghezzaFondazione / 100, H = d.AltezzaMuro, hv = d.AltezzaFondValle;
    std::vector<Forza> forze;
    std::vector<Forza> pesi;
    for (int i = 1; i <= 4; ++i) pesi.push_back({0, s.PesiMuro[i], s.BracciPesiMuro[i], s.QuotePesiMuro[i]});
    for (int j = 1; j <= 7; ++j)
        pesi.push_back({0, s.PesiTerreno[j], s.BracciPesiTerreno[j], s.QuotePesiTerreno[j]});
    for (const Forza& p : pesi) {
        forze.push_back({0, g1f * f * p.V, p.x, p.y});
        forze.push_back({g1f * kh * p.V, 0, p.x, p.y});  // its inertia
    }
    // The heel surcharge with the combination's γQ, where it stands; it holds the wall against
    // overturning only with the favourable γQ.
    const Forza q{0, s.PesiTerreno[0], s.BracciPesiTerreno[0], s.QuotePesiTerreno[0]};
    forze.push_back({0, gq * f * q.V, q.x, q.y});
    forze.push_back({gq * kh * q.V, 0, q.x, q.y});
    // The soil thrust on the vertical through the heel end, inclined by δ, at a third of h.
    const double S = (s.SpintaStaticaTot - s.SpintaSovraccaricoCalc) * g1s;
    forze.push_back({S * std::cos(s.AngoloSpinta), S * std::sin(s.AngoloSpinta), B, s.AltezzaSpinta / 300});
    forze.push_back({gq * d.ForzaOrizzontaleTesta, 0, 0, (hv + H - d.DistanzaFo) / 100});
    const double xv = (d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - H * d.PendenzaInterna -
                       d.SpessoreTesta + d.DistanzaFv) / 100;
    CorpoLibero c;
    for (const Forza& F : forze) {
        c.N += F.V;
        c.H += F.H;
        c.M += F.H * F.y + F.V * (B / 2 - F.x);
    }
    const double Fv = gq * d.ForzaVerticaleTesta, M0 = gq * d.MomentoTesta;
    c.N += Fv;
    c.M += Fv * (B / 2 - xv) + M0;
    // About the toe: the horizontal actions and the vertical thrust overturn (the latter with
    // its negative sign), the weights hold; a top load only where it overturns.
    for (const Forza& F : forze) {
        c.MR += F.H * F.y;
        if (F.x == B && F.V != 0) c.MR -= F.V * B;  // the thrust's vertical share
    }
    for (const Forza& p : pesi) c.MS += g1f * f * p.V * p.x;
    c.MS += T.GammaQFav[cm.riga] * f * q.V * q.x;
    if (M0 > 0) c.MR += M0;
    if (xv < 0) c.MR += Fv * -xv;
    else c.MS += d.CoeffStatici.GammaQFav[1] * d.ForzaVerticaleTesta * xv;
    return c;
}

RisultatiCombinazioniSL Esegui(const DatiMuro& d, const Suolo& s,
                               const ContestoCombinazioni& c = {}) {
    return CombinazioniSL(d, c, SpintaProva{&d, s});
}

DatiMuro MuroCarico() {
    DatiMuro d = Muro();
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.ForzaOrizzontaleTesta = 800;
    d.ForzaVerticaleTesta = 2000;
    d.DistanzaFv = 15;  // 135 cm from the toe
    d.MomentoTesta = 600;
    d.KhMuro = 0.1;
    d.KvMuro = 0.05;
    return d;
}

// Pins the stabilising moments: the top load inside the base was taken off MS(3) (4050 kg·m
// here) and the seismic weights took E.γG1f twice. Each combination's free body takes the
// weights of its own call (they differ by row here) and the heel surcharge where it stands:
// earlier every combination took the last stem call's weights at the centroid of the first
// ideal-wall call, and the static N left the surcharge out.
TEST(CombinazioniFondazione, BaseResultantsAndOverturningAgainstTheFreeBody) {
    Suolo s;
    s.delta = 20;
    s.terreno_su_tallone = true;
    s.q_tallone = 800;
    for (double qfav : {0.0, 0.5}) {
        for (double g1fE : {1.0, 0.9}) {
            DatiMuro d = MuroCarico();
            d.CoeffSismici.GammaPeso[1] = 1.05;
            d.CoeffSismici.GammaPeso[2] = 1.1;
            d.CoeffSismici.GammaPeso[3] = 1.2;
            d.CoeffStatici.GammaQFav[1] = qfav;
            d.CoeffSismici.GammaQFav[1] = qfav;
            d.CoeffSismici.GammaG1Fav[1] = g1fE;
            d.CoeffSismici.GammaG1Fav[3] = g1fE;
            const RisultatiCombinazioniSL r = Esegui(d, s);
            ASSERT_TRUE(r.Riuscito);
            for (int k = 1; k <= 7; ++k) {
                const CorpoLibero c = Equilibrio(d, s, k);
                EXPECT_NEAR(r.NormaleBaseComb[k], c.N, 1e-6) << k;
                EXPECT_NEAR(r.TaglioBaseComb[k], c.H, 1e-6) << k;
                EXPECT_NEAR(r.MomentoBaseComb[k], c.M, 1e-6) << k;
                if (k == 3 || k == 5 || k == 7) {
                    EXPECT_NEAR(r.MomentoRibaltante[k], c.MR, 1e-6) << k;
                    EXPECT_NEAR(r.MomentoStabilizzante[k], c.MS, 1e-6) << k << " " << qfav;
                    const CoeffParziali& T = k == 3 ? d.CoeffStatici : d.CoeffSismici;
                    EXPECT_NEAR(*r.CoeffRibaltamento[k], c.MS / T.GammaR[1] / c.MR, 1e-9);
                }
            }
        }
    }
}

TEST(CombinazioniFondazione, TopMomentNotAboveZeroAddsNothingToTheOverturningMoment) {
    DatiMuro d = MuroCarico();
    d.MomentoTesta = 0;
    const RisultatiCombinazioniSL a = Esegui(d, Suolo{});
    d.MomentoTesta = -500;
    const RisultatiCombinazioniSL b = Esegui(d, Suolo{});
    for (int k : {3, 5, 7}) {
        EXPECT_DOUBLE_EQ(a.MomentoRibaltante[k], b.MomentoRibaltante[k]) << k;
        const double gq = (k == 3 ? d.CoeffStatici : d.CoeffSismici).GammaQSfav[1];
        EXPECT_NEAR(b.MomentoBaseComb[k] - a.MomentoBaseComb[k], -500 * gq, 1e-9) << k;
    }
}

// Pins the seismic surcharge: the wedge's share already carries the seismic γQ (0.6 here) and
// was multiplied by it again (0.36).
TEST(CombinazioniFondazione, SeismicSurchargeShareTakenAsTheWedgeGivesIt) {
    DatiMuro d = Muro();
    d.CoeffSismici.GammaQSfav = {1, 0.6, 0.6, 0.6, 1, 1};
    Suolo s;
    s.q = 1000;
    const RisultatiCombinazioniSL r = Esegui(d, s);
    const double h = d.AltezzaMuro + d.AltezzaFondValle;
    EXPECT_NEAR(r.SpintaSovraccaricoIdeale[5], 0.6 * 1000 * h / 100 / 3, 1e-9);
    EXPECT_NEAR(r.SpintaSovraccarico[4], 0.6 * 1000 * d.AltezzaMuro / 100 / 3, 1e-9);
    EXPECT_NEAR(r.SpintaSovraccaricoIdeale[3], 1.5 * 1000 * h / 100 / 3, 1e-9);  // static: γQ here
}

TEST(CombinazioniFondazione, SlidingClosedFormsAndChecksThatDoNotApply) {
    const DatiMuro d = MuroCarico();
    const double beta = 0.1, phib = 25 * kPi / 180;
    for (double c : {0.0, 1.0}) {
        ContestoCombinazioni ctx;
        ctx.InclinazioneBase = beta;
        ctx.QuotaBaseInclinata = c;
        ctx.AttritoFondazioneCalcolo = {0, phib, 0, 0};
        ctx.QuotaSpintaPassiva = 0.5;
        ctx.SpintaPassivaIdeale.fill(300);
        const RisultatiCombinazioniSL r = Esegui(d, Suolo{}, ctx);
        for (int k : {3, 5, 7}) {
            const double N = r.NormaleBaseComb[k], Hd = r.ForzaDenteComb[k];
            EXPECT_NEAR(Hd, r.TaglioBaseComb[k] - 150, 1e-9);
            const double gR = (k == 3 ? d.CoeffStatici : d.CoeffSismici).GammaR[2];
            const double Rd = c == 1 ? (N * std::cos(beta) + Hd * std::sin(beta)) * std::tan(phib) / gR
                                     : N * std::tan(phib) * std::cos(beta) / gR;
            const double Ed = c == 1 ? Hd * std::cos(beta) - N * std::sin(beta) : Hd * std::cos(beta);
            EXPECT_NEAR(r.ResistenzaScorrimento[k], Rd, 1e-7 * Rd) << k << " c " << c;
            EXPECT_NEAR(r.AzioneScorrimento[k], Ed, 1e-9) << k;
            ASSERT_TRUE(r.CoeffScorrimento[k].has_value());
            EXPECT_NEAR(*r.CoeffScorrimento[k], Rd / Ed, 1e-6 * Rd / Ed);
        }
    }
    // No thrust and no top loads: nothing overturns and nothing slides.
    DatiMuro scarico = Muro();
    Suolo nulla;
    nulla.gamma = 0;
    ContestoCombinazioni ctx;
    ctx.AttritoFondazioneCalcolo = {0, phib, 0, 0};
    const RisultatiCombinazioniSL r = Esegui(scarico, nulla, ctx);
    for (int k : {3, 5, 7}) {
        EXPECT_FALSE(r.CoeffRibaltamento[k].has_value()) << k;
        EXPECT_FALSE(r.CoeffScorrimento[k].has_value()) << k;
        EXPECT_TRUE(RibaltamentoVerificato(r, k));
        EXPECT_TRUE(ScorrimentoVerificato(r, k));
    }
}

// The heel surcharge held the wall against sliding with the unfavourable γQ 1.5: a wall that
// slides under a surcharge of 1000 kg/m² was reported safe (1.034). By hand (Rankine, δ = 0,
// φ 30°: Ka = 1/3, level ground, h = H + hv = 3.5 m): S = ½·1800·3.5²/3 = 3675 kg, H' = γG1s·S;
// the weights of 1 m of wall: stem 2500·0.3·3.0 = 2250, base 2500·2.0·0.5 = 2500, soil over the
// heel 1800·1.0·3.0 = 5400, surcharge 1000·1.0 = 1000 kg; Rd = (1/γR)·N·tan φb with φb 25°. The
// surcharge at the table's favourable γQ (0 static, 1 seismic by default; 1.5 as the old sum
// took it), while N on the base keeps it at the unfavourable one.
TEST(CombinazioniFondazione, HeelSurchargeHoldsTheWallAgainstSlidingWithTheFavourableFactor) {
    Suolo s;
    s.terreno_su_tallone = true;
    s.q_tallone = 1000;
    const double phib = 25 * kPi / 180, S = 3675, pesi = 2250 + 2500 + 5400, Wq = 1000;
    struct Caso {
        int k;
        double qfav_statico;  // GammaQFav of the static table's set 1
        bool scorre;
    };
    const Caso casi[] = {{3, 0.0, true}, {3, 1.5, false}, {5, 0.0, false}, {7, 0.0, false}};
    for (const Caso& x : casi) {
        SCOPED_TRACE(::testing::Message() << "k " << x.k << " qfav " << x.qfav_statico);
        DatiMuro d = Muro();
        d.CoeffStatici.GammaQFav[1] = x.qfav_statico;
        ContestoCombinazioni ctx;
        ctx.AttritoFondazioneCalcolo = {0, phib, 0, 0};
        const RisultatiCombinazioniSL r = Esegui(d, s, ctx);
        ASSERT_TRUE(r.Riuscito);
        const CoeffParziali& T = x.k == 3 ? d.CoeffStatici : d.CoeffSismici;
        const double g1s = T.GammaG1Sfav[1], g1f = T.GammaG1Fav[1], gq = T.GammaQSfav[1], qfav = T.GammaQFav[1];
        const double Ed = g1s * S, inv = static_cast<float>(1 / T.GammaR[2]);
        const double Rd = inv * (g1f * pesi + qfav * Wq) * std::tan(phib);
        EXPECT_NEAR(r.NormaleBaseComb[x.k], g1f * pesi + gq * Wq, 1e-6);
        EXPECT_NEAR(r.AzioneScorrimento[x.k], Ed, 1e-6);
        EXPECT_NEAR(r.ResistenzaScorrimento[x.k], Rd, 1e-6);
        ASSERT_TRUE(r.CoeffScorrimento[x.k].has_value());
        EXPECT_NEAR(*r.CoeffScorrimento[x.k], Rd / Ed, 1e-9);
        EXPECT_EQ(*r.CoeffScorrimento[x.k] < 1, x.scorre) << *r.CoeffScorrimento[x.k];
        EXPECT_EQ(ScorrimentoVerificato(r, x.k), !x.scorre);
    }
}

TEST(CombinazioniFondazione, BasementPropAsTheStemSimplySupported) {
    DatiMuro d = MuroCarico();
    d.TipoMuro = "Muro di cantina";
    d.KhMuro = d.KvMuro = 0;
    const RisultatiCombinazioniSL cant = Esegui(d, Suolo{});
    DatiMuro m = d;
    m.TipoMuro = "Muro a mensola";
    const RisultatiCombinazioniSL mens = Esegui(m, Suolo{});
    const double L = d.AltezzaMuro / 100;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_DOUBLE_EQ(mens.ReazioneTestaCantinaIdeale[k], 0);
        const CombinazioneMuro cm = kCombinazioniFondazione[k];
        const double gq = (cm.sismica ? d.CoeffSismici : d.CoeffStatici).GammaQSfav[cm.riga];
        // Moments about the foundation of the thrust (triangle: a third), the top force
        // (at H − dFo) and the top moment, over the span L.
        const double Ht = cant.SpintaOrizzontaleIdeale[k];
        const double R = (Ht * L / 3 + gq * d.ForzaOrizzontaleTesta * L + gq * d.MomentoTesta) / L;
        EXPECT_NEAR(cant.ReazioneTestaCantinaIdeale[k], R, 1e-9) << k;
        EXPECT_NEAR(cant.ForzaDenteComb[k], mens.ForzaDenteComb[k] - R, 1e-9) << k;
        // The service combination keeps the top force's moment, as 1 … 7 do.
        EXPECT_NEAR(cant.MomentoBaseComb[k], mens.MomentoBaseComb[k] - R * L, 1e-9) << k;
    }
}

TEST(CombinazioniFondazione, GoverningBaseValues) {
    struct Caso {
        double M[8];
        int atteso;
    };
    const Caso casi[] = {
        {{0, 99, 50, 10, -50, 10, 10, 10}, 2},  // |M(4)| = |M(2)|: 2
        {{0, 99, 50, 10, -60, 10, 10, 10}, 4},
        {{0, 99, 50, 80, -60, 80, 80, 80}, 6},  // then 6, 5, 3, 7; ties keep the earlier
        {{0, 99, 50, 10, -60, 10, 10, -90}, 7},
        {{0, 999, 50, 10, 10, 10, 10, 10}, 2},  // 1 never governs
    };
    for (const Caso& c : casi) {
        RisultatiCombinazioniSL r;
        for (int k = 1; k <= 7; ++k) {
            r.MomentoBaseComb[k] = c.M[k];
            r.NormaleBaseComb[k] = 100 + k;
        }
        r.NormaleBaseComb[8] = 5000;
        BaseProgetto(r);
        EXPECT_DOUBLE_EQ(r.NormaleBaseProgetto, 100 + c.atteso) << c.atteso;
        EXPECT_DOUBLE_EQ(r.NormaleBaseSLE, 5000);
    }
    EXPECT_TRUE(SoloSismicaFondazione(8));
    EXPECT_FALSE(SoloSismicaFondazione(5));
}

TEST(CombinazioniFondazione, AFailedThrustCallLeavesNoResults) {
    const DatiMuro d = Muro();
    int chiamate = 0;
    const FunzioneSpinta spinta = [&](double X0, int riga, int segno) {
        SpintaChiamata s = SpintaProva{&d, Suolo{}}(X0, riga, segno);
        if (++chiamate == 6) {
            s.Riuscito = false;
            s.Messaggio = "Verificare i dati sui coefficienti sismici.";
        }
        return s;
    };
    const RisultatiCombinazioniSL r = CombinazioniSL(d, ContestoCombinazioni{}, spinta);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Verificare i dati sui coefficienti sismici.");
    EXPECT_EQ(chiamate, 6);
    EXPECT_DOUBLE_EQ(r.MomentoPiede, 0);
    EXPECT_DOUBLE_EQ(r.SpintaOrizzontale[2], 0);
}

}  // namespace
}  // namespace dunor
