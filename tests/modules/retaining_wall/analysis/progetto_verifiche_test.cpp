// The gravity sections, the bar design and the section checks of the wall, each against the
// test's own computation: the kern formulas of a rectangle without tension, the required area
// M/(0.9·d·fs) with the spacing rule, the shear resistance of members without shear
// reinforcement of NTC 2018 (4.1.23)/(4.1.24) (EN 1992-1-1 6.2.2), the resisting moment by the
// equilibrium of a fibre sum of the parabola-rectangle (EN 1992-1-1 3.1.7) at the limit strains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/retaining_wall/analysis/adegua_ferri.h"
#include "modules/retaining_wall/analysis/esegui_modulo2.h"
#include "modules/retaining_wall/analysis/fessure_muro.h"
#include "modules/retaining_wall/analysis/gravita.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/analysis/progetto_ferri.h"
#include "modules/retaining_wall/analysis/taglio_slu.h"
#include "modules/retaining_wall/analysis/verifiche_sezioni.h"
#include "muro_prova_support.h"
#include "tests/modules/retaining_wall/sezione_fibre_prova.h"

namespace dunor {
namespace {

TEST(GravitaMuro, TensioniDelNocciolo) {
    struct Caso {
        double s, M, N;
        double smax, smin, compressione;  // by σ = N/A ± M/W or the triangle 3u long
    };
    // Outside the kern, no tension: σmax = 2N/(3u·b) over 3u from the compressed face and 0 on
    // the open face (the line carried past its zero gave −4.0 and −24.0 there).
    const Caso casi[] = {
        {60, 300, 6000, 1.5, 0.5, 100},   // inside the kern
        {60, 600, 6000, 2.0, 0.0, 100},   // e = s/6
        {60, 1200, 6000, 2 * 6000 / (3 * 10 * 100.0), 0.0, 50},
        // e = −25 cm: the soil-side face carries 8.0 over 25 % (was −1.5 and 3.5).
        {60, -1500, 6000, 8.0, 0.0, 25},
    };
    for (const Caso& k : casi) {
        const TensioniGravita t = SezioneGravita(k.s, k.M, k.N);
        ASSERT_FALSE(t.Esterna);
        EXPECT_NEAR(t.TensioneMax, k.smax, 1e-12) << k.M;
        EXPECT_NEAR(t.TensioneMin, k.smin, 1e-12) << k.M;
        EXPECT_NEAR(t.Compressione, k.compressione, 1e-12) << k.M;
    }
    EXPECT_TRUE(SezioneGravita(60, 1800, 6000).Esterna);
    EXPECT_TRUE(SezioneGravita(60, -1800, 6000).Esterna);

    RisultatiMuro r;
    r.Calcolo = CopiaCalcoloMuro(prova::MuroSemplice());
    r.Calcolo.Muro.TipoMuro = "Muro a gravità";
    r.MomentiParamento.assign(11, 0);
    r.NormaliParamento.assign(11, 6000);
    r.TagliParamento.assign(11, 0);
    r.MomentiParamento[6] = 6000 * 0.15;  // e = s/2 at 2/3 H
    EXPECT_FALSE(VerificheGravita(r, 250, 18));
    EXPECT_TRUE(r.CalcoloInterrotto);
    EXPECT_EQ(r.Messaggio, "Centro di pressione esterno alla sezione.\nRidimensionare lo spessore del muro.");
}

TEST(ProgettoFerriMuro, ProgettoDalMomento) {
    // M 8000, foot 50, cover 5, fs 3913.04: 8000·100/(0.9·45·3913.04) = 5.048 cm²/m.
    RisultatiMuro r;
    r.Calcolo = CopiaCalcoloMuro(prova::MuroSemplice());
    DatiMuro& m = r.Calcolo.Muro;
    m.MetodoCalcolo = 1;
    m.SpessorePiede = 50;
    m.Copriferro = 5;
    r.NumSezioniMonte = 7;
    r.NumSezioniValle = 3;
    r.MomentiMonte.assign(8, 0);
    r.TagliMonte.assign(8, 0);
    r.MomentiValle.assign(4, 0);
    r.TagliValle.assign(4, 0);
    r.MomentoPiede = 8000;
    r.TaglioPiede = 5000;
    r.TensioneProgettoFerro = 3913.04;
    const double A = 8000 * 100 / (0.9 * 45 * 3913.04);
    ASSERT_NEAR(A, 5.048, 5e-4);
    ASSERT_TRUE(ProgettaFerriMuro(r, 12, 8)) << r.Messaggio;
    EXPECT_EQ(std::ceil(A / AreaFerro(12)), 5);
    EXPECT_EQ(r.DiametroFerriParamento, 12);
    EXPECT_EQ(r.TestoFerriDes, "3ø12");
    EXPECT_EQ(r.TestoFerriPiedeDes, "2ø12");
    EXPECT_EQ(r.TestoFerriSin, "3ø12");
    EXPECT_NEAR(r.AreaFerriDes + r.AreaFerriPiedeDes, 5 * AreaFerro(12), 1e-6);
    // 0.9·45·3913.04·2·A(8)/s > 5000 holds at 30.
    EXPECT_EQ(r.TestoRipartitori1, "1+1ø8/30 cm");
    EXPECT_EQ(r.TestoRipartitori2, "1+1ø8/30 cm");
    EXPECT_EQ(r.NumRipartitori1Metro, 3);
    // No spur: the spur bars are the foundation's (at least 4), no spur distribution bars.
    EXPECT_EQ(r.TestoFerriFondInf, "4ø12");
    EXPECT_EQ(r.TestoFerriDente, r.TestoFerriFondInf);
    EXPECT_TRUE(r.TestoRipartitoriDente.empty());

    // V 9000: the largest spacing below 0.9·45·3913.04·2·A(8)/9000 = 17.7.
    const Ripartitori q = ProgettaRipartitori(45, 3913.04, 9000, 5, 8, 30);
    EXPECT_EQ(TestoRipartitori(q.Diametro, q.Passo), "1+1ø8/17 cm");
    const double smax = 0.9 * 45 * 3913.04 * 2 * AreaFerro(8) / 9000;
    EXPECT_EQ(q.Passo, std::floor(smax));

    // The count split: 2 bars 1 + 1; 6 bars 4 + 2; 7 bars 4 + 3.
    struct Divisione {
        double A;
        int n, diritti, ripresa;
    };
    for (const Divisione& k : {Divisione{0.01, 2, 1, 1}, Divisione{6.5, 6, 4, 2}, Divisione{7.5, 7, 4, 3}}) {
        const FerriParamento f = ProgettaFerriParamento(k.A, 12, 30);
        EXPECT_EQ(f.Numero, k.n) << k.A;
        EXPECT_EQ(f.NumDiritti, k.diritti) << k.A;
        EXPECT_EQ(f.NumRipresa, k.ripresa) << k.A;
    }
}

// No diameter up to 30 mm fits: the design stops and names the member (it gave "11ø34", or
// searched for ever on a foot barely thicker than the cover).
TEST(ProgettoFerriMuro, NessunDiametroFinoA30) {
    struct Caso {
        double sp, M;
    };
    for (const Caso& k : {Caso{40, 120000}, Caso{5.05, 3000}}) {
        RisultatiMuro r;
        r.Calcolo = CopiaCalcoloMuro(prova::MuroSemplice());
        r.Calcolo.Muro.MetodoCalcolo = 1;
        r.Calcolo.Muro.SpessorePiede = k.sp;
        r.Calcolo.Muro.Copriferro = 5;
        r.MomentoPiede = k.M;
        r.TensioneProgettoFerro = 3913.04;
        EXPECT_FALSE(ProgettaFerriMuro(r, 12, 8)) << k.sp;
        EXPECT_TRUE(r.CalcoloInterrotto);
        EXPECT_EQ(r.Messaggio, "Armatura non disponibile con diametri fino a 30 mm: aumentare lo spessore. paramento");
        EXPECT_TRUE(r.TestoFerriDes.empty());
    }
    // 97.35 cm²/m by the required-area rule, and no diameter ≤ 30 passes the spacing rule.
    EXPECT_NEAR(120000 * 100 / (0.9 * 35 * 3913.04), 97.35, 5e-3);
    EXPECT_EQ(ProgettaFerriParamento(97.35, 12, 30).Diametro, 0);
    EXPECT_EQ(ProgettaFerriParamento(97.35, 12, 34).Diametro, 34);
    // A spur no longer than the cover has no spacing: its search stops too.
    EXPECT_EQ(ProgettaRipartitoriDente(4, 40, 3913.04, 1000, 5, 8, 30).Diametro, 0);
}

// The shelf roots by limit states: each stem combination's factor on the unfactored root
// values, the design value the largest in magnitude. A hogging outer-shelf moment took the
// largest signed entry, the smallest moment (here −950 instead of −1300).
TEST(ProgettoFerriMuro, MensoleDalValoreMaggioreInModulo) {
    RisultatiMuro r;
    r.Calcolo = CopiaCalcoloMuro(prova::MuroSemplice());
    DatiMuro& m = r.Calcolo.Muro;
    m.MetodoCalcolo = 1;
    m.MensolaAereaEs = m.MensolaAereaIn = 1;
    m.LunghezzaMensolaEs = m.LunghezzaMensolaAerea = 80;
    m.KvMuro = 0.05;
    m.CoeffStatici.GammaG1Fav[1] = 1.3;  // STR-Statica
    r.Mensole.MomentoNodoMensolaEs = -1000;
    r.Mensole.CaricoMensolaAerea = 2000;
    r.Mensole.MomentoCaricoMensolaAerea = 800;
    SollecitazioniMensole(r);
    const double f[] = {1, 1, 1.3, 1.05, 1.05, 0.95, 0.95};
    for (int j = 0; j <= 6; ++j) {
        EXPECT_NEAR(r.MomentoMensolaEsComb[j], -1000 * f[j], 1e-9) << j;
        EXPECT_NEAR(r.TaglioMensolaAerea[j], 2000 * f[j], 1e-9) << j;
    }
    EXPECT_NEAR(r.MomentoMensolaEsProgetto, -1300, 1e-9);
    EXPECT_NEAR(r.MomentoMensolaAereaProgetto, 800 * 1.3, 1e-9);
    EXPECT_NEAR(r.TaglioMensolaAereaProgetto, 2000 * 1.3, 1e-9);
}

MaterialiCalcolo Calcestruzzo(double c) {
    DatiMuro d = prova::MuroSemplice();
    d.Copriferro = c;
    MaterialiCalcolo m = prova::MaterialiMuro(d);
    m.Fck = 250;
    m.GammaC = 1.5;
    m.Fcd = 0.85 * 250 / 1.5;
    return m;
}

// NTC 2018 (4.1.23)/(4.1.24) in N and mm, b = 1000 mm.
double VRdNorma(double h, double c, double As, double N, double fck, double gc, double fcd) {
    const double d = (h - c) * 10, b = 1000;
    const double k = std::min(1 + std::sqrt(200 / d), 2.0);
    const double rho = std::min(As * 100 / (b * d), 0.02);
    const double scp = std::min(N * 10 / (b * h * 10), 0.2 * fcd / 10);
    const double v1 = (0.18 * k * std::cbrt(100 * rho * fck / 10) / gc + 0.15 * scp) * b * d;
    const double v2 = (0.035 * std::pow(k, 1.5) * std::sqrt(fck / 10) + 0.15 * scp) * b * d;
    return std::max(v1, v2) / 10;  // daN
}

TEST(VerificheSezioniMuro, TaglioSenzaArmaturaTrasversale) {
    struct Caso {
        double h, c, As, N, atteso;
    };
    const Caso casi[] = {
        {30, 4, 5 * AreaFerro(12), 0, 11701.1},      // the minimum governs (VRd,1 10298.2)
        {40, 5, 6 * AreaFerro(14), 12000, 15826.7},  // with the axial force
        {15, 3, 20 * AreaFerro(20), 200000, 0},      // k = 2, ρ and σcp at their caps
    };
    for (const Caso& k : casi) {
        const MaterialiCalcolo m = Calcestruzzo(k.c);
        const double v = SLU_Taglio(m, k.N, 100, k.h, k.As);
        EXPECT_NEAR(v, VRdNorma(k.h, k.c, k.As, k.N, 250, 1.5, m.Fcd), 1e-6 * v) << k.h;
        if (k.atteso > 0) {
            EXPECT_NEAR(v, k.atteso, 0.1) << k.h;
        }
    }
    EXPECT_EQ(SLU_Taglio(Calcestruzzo(5), 0, 100, 5, 3), 0);  // no depth below the cover
}

// Resisting moment of a 100 cm wide rectangle with bars As at depth d, N = 0: the neutral axis
// where the compression of 2000 concrete fibres (parabola-rectangle) equals the steel force,
// with the steel at εud or the concrete at εcu, whichever comes first.
double MomentoFibre(const MaterialiCalcolo& m, double d, double As) {
    const auto forze = [&](double x, double& C, double& Mc) {
        double ec = m.EpsUd * x / (d - x), es = m.EpsUd;
        if (ec > m.EpsCu) ec = m.EpsCu, es = m.EpsCu * (d - x) / x;
        C = Mc = 0;
        const int n = 2000;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * x / n, e = ec * (x - y) / x;
            const double t = std::min(e / m.EpsC2, 1.0);
            const double f = m.Fcd * (1 - (1 - t) * (1 - t)) * 100 * x / n;
            C += f;
            Mc += f * (d - y);
        }
        return std::min(m.EAcciaio * es, m.Fyd) * As;
    };
    double a = 1e-6, b = d - 1e-6, C = 0, Mc = 0;
    for (int k = 0; k < 100; ++k) {
        const double x = (a + b) / 2;
        (forze(x, C, Mc) > C ? a : b) = x;
    }
    forze((a + b) / 2, C, Mc);
    return Mc / 100;
}

TEST(VerificheSezioniMuro, MomentoResistenteDelPiede) {
    const MaterialiCalcolo m = prova::MaterialiMuro(prova::MuroSemplice());
    for (double As : {5 * AreaFerro(12), 8 * AreaFerro(16), 10 * AreaFerro(24)}) {
        const double h = 50, d = h - m.Copriferro;
        const EsitoSezioneMuro e = VerificaSLUSezioneMuro(m, h, As, 0, 0, 10000);
        const double Mrd = MomentoFibre(m, d, As);
        EXPECT_NEAR(e.MomentoUltimo, Mrd, 0.005 * Mrd) << As;
        EXPECT_GT(e.AsseNeutro, 0);
        EXPECT_LT(e.AsseNeutro, d);
    }
}

// The crack check of the indirect method read by the test from the design's own texts: the bars a
// section holds (1/3·H the straight bars, 2/3·H and the foot the straight and the starter bars,
// heel and toe the foundation's) at 100/n cm, against the spacing and the diameter the section's
// service steel stress admits.
struct SezioneFessure {
    const char* nome;
    double sigma;
    int n;
};
int ContaFerri(const std::string& t) { return t.empty() ? 0 : std::stoi(t); }

// Regression: the design laid its bars by area alone, so with "Ø min. armatura principale" 20
// the cantilever wall had 2 straight bars a metre (i = 500 mm against 300 at 1/3·H, i = 250
// against 212.6 and Ø20 against Ø lim 18.3 at the foot), with 30 one (i = 1000), and the
// shipped basement wall 4 (i = 250 against 235.6): each failed the crack table it met next.
// The design now lays as many a metre as that table asks, the shipped cantilever's bars as they
// were and the basement wall's foot keeping its 8 bars (a starter bar made a straight one).
TEST(ProgettoFerriMuro, IFerriRispettanoLaFessurazioneCheLiVerifica) {
    struct Caso {
        const char* tipo;
        int fi_min;
        int esposizione;  // 0 "Ordinarie" (limit 0.3), 1 "Aggressive" (0.2)
        const char *des, *piede, *fond;  // expected texts; null: not pinned
    };
    const Caso casi[] = {
        {"Muro a mensola", 12, 0, "6\xC3\xB8" "12", "5\xC3\xB8" "12", "10\xC3\xB8" "12"},  // as shipped, unchanged
        {"Muro di cantina", 12, 0, "5\xC3\xB8" "12", "3\xC3\xB8" "12", "4\xC3\xB8" "12"},  // was 4 + 4
        {"Muro a mensola", 20, 0, nullptr, nullptr, nullptr},
        {"Muro a mensola", 30, 0, nullptr, nullptr, nullptr},
        {"Muro di cantina", 20, 0, nullptr, nullptr, nullptr},
        {"Muro di cantina", 30, 0, nullptr, nullptr, nullptr},
        {"Muro a mensola", 20, 1, nullptr, nullptr, nullptr},
        {"Muro di cantina", 12, 1, nullptr, nullptr, nullptr},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.tipo << " " << k.fi_min << " " << k.esposizione);
        DatiMuro d = DatiDemo(k.tipo);
        d.IndiceCondAmbientali = k.esposizione;
        AggiornaDerivatiMuro(d);
        const double limite = k.esposizione == 0 ? 0.3 : 0.2;
        OpzioniMuro o;
        o.FiMinPrinc = k.fi_min;
        const RisultatiMuro r = AnalizzaMuro(d, prova::MaterialiMuro(d), o);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        if (k.des) {
            EXPECT_EQ(r.TestoFerriDes, k.des);
            EXPECT_EQ(r.TestoFerriPiedeDes, k.piede);
            EXPECT_EQ(r.TestoFerriFondSup, k.fond);
        }
        const int dm = r.DiametroFerriParamento, n1 = ContaFerri(r.TestoFerriDes), n2 = ContaFerri(r.TestoFerriPiedeDes);
        EXPECT_GE(dm, k.fi_min);
        EXPECT_EQ(r.TestoFerriSin, r.TestoFerriDes);  // the outer face as the straight bars
        const int nf = ContaFerri(r.TestoFerriFondSup);
        const SezioneFessure sezioni[] = {{"1/3 H", r.TensioneFerro13HSLE, n1},
                                          {"2/3 H", r.TensioneFerro23HSLE, n1 + n2},
                                          {"piede", r.TensioneFerroPiedeSLE, n1 + n2},
                                          {"monte", r.TensioneFerroMonteSLE, nf},
                                          {"valle", r.TensioneFerroValleSLE, nf}};
        for (const SezioneFessure& s : sezioni) {
            SCOPED_TRACE(s.nome);
            ASSERT_GT(s.n, 0);
            EXPECT_LE(1000.0 / s.n, PassoMaxFessure(s.sigma / 10, limite));
            EXPECT_LE(dm, DiametroMaxFessure(s.sigma / 10, limite));
            // Within the clear spacing the design keeps: d/10 + 2 cm.
            EXPECT_GE((100 - s.n * dm / 10.0) / (s.n - 1), dm / 10.0 + 2);
        }
    }
}

// Where no bar of at least the least diameter the user allows can pass (under the 0.2 mm width
// no diameter above 25 mm is admitted at any stress), the run stops naming that option and its
// value; it used to end with bars that failed the table.
TEST(ProgettoFerriMuro, FessurazioneImpossibileNominaIlDiametroMinimo) {
    for (const char* tipo : {"Muro a mensola", "Muro di cantina"})
        for (int fi_min : {26, 30}) {
            SCOPED_TRACE(testing::Message() << tipo << " " << fi_min);
            DatiMuro d = DatiDemo(tipo);
            d.IndiceCondAmbientali = 1;
            AggiornaDerivatiMuro(d);
            OpzioniMuro o;
            o.FiMinPrinc = fi_min;
            const RisultatiMuro r = AnalizzaMuro(d, prova::MaterialiMuro(d), o);
            ASSERT_FALSE(r.Riuscito);
            EXPECT_NE(r.Messaggio.find("Verifica a fessurazione non soddisfatta"), std::string::npos) << r.Messaggio;
            const std::string nome = "25.0 mm, minore di \"\xC3\x98 min. armatura principale\" = ";
            EXPECT_NE(r.Messaggio.find(nome + std::to_string(fi_min) + " mm"), std::string::npos)
                << r.Messaggio;
            // No thickness helps a diameter the exposure admits at no stress.
            EXPECT_TRUE(r.Messaggio.ends_with("in \"Opzioni Muro\".")) << r.Messaggio;
        }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Service stresses of the cracked rectangle 100 cm wide (closed form, both layers, n of the
// materials): σc, σs [kg/cm²] and τ = V·S/(I·b) under |M| [kgm] and |V| [kg].
struct TensioniProva {
    double sc, sf, tau;
};
TensioniProva TensioniChiuse(const MaterialiCalcolo& m, double d, double At, double Ac, double M, double V) {
    const double n = m.CoeffOmog, c = m.Copriferro, b = 100;
    const double p = n * (At + Ac), q = n * (At * d + Ac * c);
    const double x = (-p + std::sqrt(p * p + 2 * b * q)) / b;
    const double I = b * x * x * x / 3 + n * At * (d - x) * (d - x) + n * Ac * (x - c) * (x - c);
    const double S = b * x * x / 2 + n * Ac * (x - c);
    return {100 * std::abs(M) * x / I, 100 * n * std::abs(M) * (d - x) / I, std::abs(V) * S / (I * b)};
}

int DiametroTesto(const std::string& t) {
    const auto k = t.find("\xC3\xB8");
    return k == std::string::npos ? 0 : std::stoi(t.substr(k + 2));
}

// What the layout lays from the design's texts: the stem's straight and starter bars, the
// foundation's (on both faces, and in the spur), the inner shelf's, all of one diameter.
struct FerriPosati {
    int d, n1, n2, nf, nm;
    double a() const { return AreaFerro(d); }
};
FerriPosati Posati(const RisultatiMuro& r) {
    return {DiametroTesto(r.TestoFerriDes), ContaFerri(r.TestoFerriDes), ContaFerri(r.TestoFerriPiedeDes),
            ContaFerri(r.TestoFerriFondSup), ContaFerri(r.TestoFerriMensolaAerea)};
}

// Every check of the reports' section tables on the bars the layout lays, each against the
// test's own computation: by limit states M_Ed and V_Ed of the static, Kv(+) and Kv(−) tables
// (stem 2, 4, 6 at sections 3, 6, 9; foundation 3, 5, 7) within the fibre M_Rd and the V_Rd of
// NTC 2018 (4.1.23)/(4.1.24), the service stresses within SigCLimQP and SigSLim and the crack
// table at 100/n cm; by allowable stresses σc, σs and τ within σc,amm, σf,amm and τc1.
void VerificaOgniSezione(const RisultatiMuro& r, const MaterialiCalcolo& m) {
    const DatiMuro& d = r.Calcolo.Muro;
    const FerriPosati f = Posati(r);
    ASSERT_GT(f.d, 0);
    ASSERT_EQ(f.d % 2, 0);
    const double a = f.a(), c = m.Copriferro;
    const bool sperone = d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0;
    const bool aerea = d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0;
    struct Sezione {
        const char* nome;
        double h, At, Ac;  // the bars a positive moment stretches, the others
        int n;             // bars a metre on the stretched face
    };
    const double Ap = (f.n1 + f.n2) * a, Ad = f.n1 * a, Af = f.nf * a, Am = f.nm * a;
    const Sezione stelo[3] = {{"1/3 H", r.SpessoriParamento[3], Ad, Ad, f.n1},
                              {"2/3 H", r.SpessoriParamento[2], Ap, Ad, f.n1 + f.n2},
                              {"piede", d.SpessorePiede, Ap, Ad, f.n1 + f.n2}};
    const auto flessione = [&](const Sezione& s, double N, double M, double V) {
        SCOPED_TRACE(s.nome);
        const bool positivo = M >= 0;
        const double At = positivo ? s.At : s.Ac, Ac = positivo ? s.Ac : s.At;
        const double Mrd = prova::MomentoFibreArmata(m, s.h, At, Ac, N);
        EXPECT_LE(std::abs(M), 1.005 * Mrd) << "M_Ed " << M;
        const double Vrd = VRdNorma(s.h, c, s.At, N, m.Fck, m.GammaC, m.Fcd);
        EXPECT_LE(std::abs(V), Vrd * (1 + 1e-6)) << "V_Ed " << V;
    };
    const auto tensioni = [&](const Sezione& s, double M, double V, double lc, double lf, double lt) {
        SCOPED_TRACE(s.nome);
        const TensioniProva t = TensioniChiuse(m, s.h - c, M >= 0 ? s.At : s.Ac, M >= 0 ? s.Ac : s.At, M, V);
        EXPECT_LE(t.sc, lc * (1 + 1e-9));
        EXPECT_LE(t.sf, lf * (1 + 1e-9));
        if (lt > 0) EXPECT_LE(t.tau, lt * (1 + 1e-9));
        return t.sf;
    };
    const Sezione monte{"monte", r.SpessoreIncastroMonte, Af, Af, f.nf}, valle{"valle", r.SpessoreIncastroValle, Af, Af, f.nf};
    const Sezione dente{"dente", d.SpessoreSperoneIncastro, Af, Af, f.nf};
    const Sezione mensola{"mensola aerea", d.SpessoreMensolaAereaIncastro, Am, Am, f.nm};
    const double Ls = d.LunghezzaSperone;
    if (d.MetodoCalcolo == 1) {
        for (int ci = 1; ci <= 3; ++ci) {
            SCOPED_TRACE(testing::Message() << "condizione " << ci);
            const std::size_t k = static_cast<std::size_t>(2 * ci), t = k + 1;
            for (int i = 0; i < 3; ++i) {
                const std::size_t s = static_cast<std::size_t>(3 * (i + 1));
                flessione(stelo[i], r.NormaliParamentoComb[s][k], r.MomentiParamentoComb[s][k], r.TagliParamentoComb[s][k]);
            }
            flessione(monte, 0, r.MomentoSbalzoMonte[t], r.TaglioSbalzoMonte[t]);
            flessione(valle, 0, r.MomentoSbalzoValle[t], r.TaglioSbalzoValle[t]);
            if (sperone) flessione(dente, 0, 0.5 * r.ForzaDenteComb[t] * Ls / 100, r.ForzaDenteComb[t]);
            if (aerea) flessione(mensola, 0, r.MomentoMensolaAerea[k], r.TaglioMensolaAerea[k]);
        }
        const double limite = LimiteAperturaFessure(d.CondizioniAmbientali, 0.3);
        const auto esercizio = [&](const Sezione& s, double M, double V) {
            const double sf = tensioni(s, M, V, m.SigCLimQP, m.SigSLim, 0);
            SCOPED_TRACE(s.nome);
            EXPECT_LE(1000.0 / s.n, PassoMaxFessure(sf / 10, limite));
            EXPECT_LE(f.d, DiametroMaxFessure(sf / 10, limite));
        };
        for (int i = 0; i < 3; ++i)
            esercizio(stelo[i], r.MomentiParamentoSLE[static_cast<std::size_t>(i + 1)],
                      r.TagliParamentoSLE[static_cast<std::size_t>(i + 1)]);
        const double hv = d.AltezzaFondValle;
        esercizio({"monte", hv, Af, Af, f.nf}, r.MomentoSbalzoMonte[8], r.TaglioSbalzoMonte[8]);
        esercizio({"valle", hv, Af, Af, f.nf}, r.MomentoSbalzoValle[8], r.TaglioSbalzoValle[8]);
        if (sperone) esercizio(dente, 0.5 * r.ForzaDente * Ls / 100, r.ForzaDente);
        if (aerea) esercizio(mensola, r.MomentoMensolaAerea[0], r.TaglioMensolaAerea[0]);
        return;
    }
    const auto ta = [&](const Sezione& s, double M, double V) { tensioni(s, M, V, m.SigmaCAmm, m.SigmaFeAmm, m.TauC1); };
    const int nm = r.NumSezioniMonte, nv = r.NumSezioniValle;
    for (int i = 0; i < 3; ++i) {
        const std::size_t s = static_cast<std::size_t>(3 * (i + 1));
        ta(stelo[i], r.MomentiParamento[s], r.TagliParamento[s]);
    }
    const double hv = d.AltezzaFondValle;
    ta({"monte", hv, Af, Af, f.nf}, r.MomentiMonte[static_cast<std::size_t>(nm)], r.TagliMonte[static_cast<std::size_t>(nm)]);
    ta({"valle", hv, Af, Af, f.nf}, r.MomentiValle[static_cast<std::size_t>(nv)], r.TagliValle[static_cast<std::size_t>(nv)]);
    if (sperone) ta(dente, 0.5 * r.RisultanteOrizzontale * Ls / 100, r.RisultanteOrizzontale);
    if (aerea) ta(mensola, r.MomentoMensolaAereaProgetto, r.TaglioMensolaAereaProgetto);
}

void ConSperone(DatiMuro& d) {
    d.Sperone = 1;
    d.LunghezzaSperone = 50;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.PosizioneSperone = 200;
}
void FondazioneSottile(DatiMuro& d) {
    d.AltezzaFondValle = d.AltezzaFondMonte = 35;
    d.AltezzaFondCentro = 40;
}
void ParamentoSottile(DatiMuro& d) {
    d.SpessoreTesta = 25;
    d.SpessorePiede = 35;
}
// The inner shelf 150 cm long, t thick at the root and two thirds of it at the end.
template <int t>
void MensolaAerea(DatiMuro& d) {
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 200;
    d.LunghezzaMensolaAerea = 150;
    d.SpessoreMensolaAereaIncastro = t;
    d.SpessoreMensolaAereaEstremita = t * 2 / 3.0;
}

// Regression: the design sized its bars by M/(0.9·d·fs) alone, so that the checks the same run
// applies then failed on them: the shipped basement wall with "Ø min. armatura principale" 6
// laid 7ø6 a metre in the foundation, "Mensola a monte" −4632 against M_Rd −4249 in the Kv(−)
// table; a spur's shear and bending, a thin foundation's heel, a thin stem's shear, a thin inner
// shelf's stresses (by both methods where named) did the same, and a thin cantilever stem stopped
// at the crack table with ø14 where ø16 passes. Each now ends with every section passing.
TEST(ProgettoFerriMuro, IFerriPassanoOgniVerificaDelleSezioni) {
    struct Caso {
        const char* nome;
        const char* tipo;
        int metodo, fi_min;
        void (*cambia)(DatiMuro&);
    };
    const Caso casi[] = {
        {"cantina, fi min 6", "Muro di cantina", 1, 6, nullptr},
        {"mensola con sperone", "Muro a mensola", 1, 12, ConSperone},
        {"cantina con sperone", "Muro di cantina", 1, 12, ConSperone},
        {"fondazione sottile", "Muro a mensola", 1, 6, FondazioneSottile},
        {"fondazione sottile, T.A.", "Muro a mensola", 0, 12, FondazioneSottile},
        {"sperone, T.A.", "Muro di cantina", 0, 6, ConSperone},
        {"paramento sottile", "Muro a mensola", 1, 6, ParamentoSottile},
        {"paramento sottile, cantina", "Muro di cantina", 1, 6, ParamentoSottile},
        {"mensola aerea", "Muro a mensola", 1, 6, MensolaAerea<18>},
        {"mensola aerea, T.A.", "Muro a mensola", 0, 8, MensolaAerea<20>},
    };
    for (const Caso& k : casi) [&] {
        SCOPED_TRACE(k.nome);
        DatiMuro d = DatiDemo(k.tipo);
        d.MetodoCalcolo = k.metodo;
        if (k.cambia) k.cambia(d);
        AggiornaDerivatiMuro(d);
        OpzioniMuro o;
        o.FiMinPrinc = k.fi_min;
        const MaterialiCalcolo m = prova::MaterialiMuro(d);
        const RisultatiMuro r = AnalizzaMuro(d, m, o);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_GE(r.DiametroFerriParamento, k.fi_min);
        VerificaOgniSezione(r, m);
    }();
}

// Where no layout within 30 mm at the least clear spacing passes a check, the run stops naming
// it, its section and condition; a check the bars cannot change (the allowable shear stress)
// stops at once, the bars as they were.
TEST(ProgettoFerriMuro, NessunaDisposizionePassaNominaLaVerifica) {
    const auto paramento = [](DatiMuro& d) {
        d.SpessoreTesta = 20;
        d.SpessorePiede = 22;
    };
    struct Caso {
        const char* tipo;
        int metodo;
        void (*cambia)(DatiMuro&);
        const char* messaggio;
    };
    const Caso casi[] = {
        {"Muro di cantina", 1, paramento,
         "Verifica a taglio non soddisfatta (paramento, sezione al piede, condizione statica: (A1+M1)): nemmeno barre "
         "\xC3\xB8" "30 alla minima distanza tra le barre bastano: aumentare lo spessore."},
        {"Muro a mensola", 0, ParamentoSottile,
         "Verifica della tensione nel calcestruzzo non soddisfatta (paramento, sezione al piede): nemmeno barre "
         "\xC3\xB8" "30 alla minima distanza tra le barre bastano: aumentare lo spessore."},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.messaggio);
        DatiMuro d = DatiDemo(k.tipo);
        d.MetodoCalcolo = k.metodo;
        k.cambia(d);
        AggiornaDerivatiMuro(d);
        const RisultatiMuro r = AnalizzaMuro(d, prova::MaterialiMuro(d), OpzioniMuro{});
        EXPECT_FALSE(r.Riuscito);
        EXPECT_TRUE(r.CalcoloInterrotto);
        EXPECT_EQ(r.Messaggio, k.messaggio);
    }

    DatiMuro d = DatiDemo("Muro a mensola");
    d.MetodoCalcolo = 0;
    AggiornaDerivatiMuro(d);
    MaterialiCalcolo m = prova::MaterialiMuro(d);
    RisultatiMuro r = AnalizzaMuro(d, m, OpzioniMuro{});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const RisultatiMuro prima = r;
    m.TauC1 = 0.5 * r.TensioneTang13HTA;
    EXPECT_FALSE(AdeguaFerriVerifiche(r, m, 12, 8));
    EXPECT_EQ(r.Messaggio,
              "Verifica della tensione tangenziale non soddisfatta (paramento, sezione a 1/3\xC2\xB7H): le barre non la "
              "cambiano: aumentare lo spessore.");
    EXPECT_EQ(r.TestoFerriDes, prima.TestoFerriDes);
    EXPECT_EQ(r.TestoFerriFondSup, prima.TestoFerriFondSup);
}

// Regression: a least diameter of 9 laid "18ø9/m" (and 11, 13 … 29 theirs), bars no one sells.
// The design takes it as the next of the program's diameters 6, 8 … 30, as that one lays.
TEST(ProgettoFerriMuro, DiametroMinimoFuoriSerieComeIlSuccessivo) {
    const std::pair<int, int> serie[] = {{5, 6}, {6, 6}, {7, 8}, {9, 10}, {10, 10}, {21, 22}, {29, 30}, {30, 30}};
    for (const auto [fi, atteso] : serie) EXPECT_EQ(DiametroMinimoDelProgramma(fi), atteso) << fi;
    for (const char* tipo : {"Muro a mensola", "Muro di cantina"})
        for (int fi = 5; fi <= 29; fi += 2) {
            SCOPED_TRACE(testing::Message() << tipo << " " << fi);
            DatiMuro d = DatiDemo(tipo);
            AggiornaDerivatiMuro(d);
            const MaterialiCalcolo m = prova::MaterialiMuro(d);
            OpzioniMuro o, pari;
            o.FiMinPrinc = o.FiMinRipart = fi;
            pari.FiMinPrinc = pari.FiMinRipart = fi + 1;
            const RisultatiMuro r = AnalizzaMuro(d, m, o), q = AnalizzaMuro(d, m, pari);
            ASSERT_TRUE(r.Riuscito) << r.Messaggio;
            EXPECT_EQ(r.DiametroFerriParamento % 2, 0);
            for (const auto testo : {&RisultatiMuro::TestoFerriDes, &RisultatiMuro::TestoFerriPiedeDes,
                                     &RisultatiMuro::TestoFerriFondSup, &RisultatiMuro::TestoFerriDente,
                                     &RisultatiMuro::TestoRipartitori1, &RisultatiMuro::TestoRipartitori2,
                                     &RisultatiMuro::TestoRipartitoriFond})
                EXPECT_EQ(r.*testo, q.*testo);
            EXPECT_EQ(DiametroTesto(r.TestoRipartitori1.substr(3)) % 2, 0) << r.TestoRipartitori1;
        }
}

}  // namespace
}  // namespace dunor
