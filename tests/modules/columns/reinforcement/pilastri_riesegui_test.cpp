// The columns' re-check with the bars as they stand: an unedited re-check repeats the run field by
// field; the forces from the top down by hand after a section change; each storey's bars and
// stirrups by the frame; the detailing rules against limits written here (NTC 2018 §4.1.6.1.2);
// the sections and bars that would divide by zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_input.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "modules/columns/reinforcement/pilastri_predisposizione.h"
#include "modules/columns/reinforcement/pilastri_riesegui.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
const std::string kFi = std::string(rt::kDiameterSign);

class RiesamePilastri : public ::testing::Test {
protected:
    DatiPilastri d;
    MaterialiCalcolo m;
    StatoPilastrata run;
    TelaioPilastri t;

    void SetUp() override { Armature = {}; }
    void TearDown() override { Armature = {}; }
    // A run of `piani` storeys by the method, its bars laid out and labelled.
    void esegui(int piani, int metodo, int filo = kFiloSinistra) {
        d = DatiPilastri{};
        d.MetodoCalcolo = metodo;
        d.FiloFisso = filo;
        d.MetodoCarichiVar = kCarichiVarAlfan;
        const char* testi[kNumCampiPilastri] = {"15", "300", "97.5", "2600", "6", "18.28", "20.1", "0", "12000",
                                                "1", "320", "4", "141.1", "2.98", "11.94", "4500", "3913.04",
                                                "25000", "400", "10000"};
        for (int i = 0; i < kNumCampiPilastri; ++i) CambioCasella(d, i, testi[i]);
        CambioCasella(d, kPiNumPiani, std::to_string(piani));
        DatiMateriali base;
        base.TipoAcciaio = "B450C";
        m = CalcolaMateriali(ValoriMaterialiModulo(d, base));
        run = ProgettoPilastrata(d, m, {});
        ASSERT_TRUE(run.Riuscito) << run.Messaggio;
        t = TelaioPilastrata(run, d.FiloFisso);
        OpzioniFerriPilastri o;
        o.AncorDiritto = 60;
        o.AncorL = 15;
        o.AncStaf = 10;
        PredisposizioneFerriPilastri(run, d, t, o, MisureElevazionePilastri());
        etichette();
    }
    static void etichette() {
        for (int i = 1; i <= Armature.NumFerri; ++i) AggiornaValoriPilastri(Armature.Ferri.TipoFerro(i).str(), i);
        for (int j = 1; j <= Armature.NumStaffe; ++j) AggiornaValoriPilastri(Armature.Staffe.TipoBlocco(j).str(), j);
    }
    EsitoRiesamePilastri riesame() const { return RiEseguiCalcoli(run, Armature, t, d, m); }
    std::vector<int> regole(const EsitoRiesamePilastri& e, int piano) const {
        std::vector<int> r;
        for (const auto& x : e.Rilievi)
            if (x.Piano == piano) r.push_back(x.Regola);
        return r;
    }
    // The central block of storey i: the one across its mid-height.
    int centrale(int i) const {
        const double meta = t.Piede[u(i)] + t.Altezza(i) / 2;
        for (int j = 1; j <= Armature.NumStaffe; ++j)
            if (Armature.Staffe.YVerticeBlocco(j, 1) < meta && Armature.Staffe.YVerticeBlocco(j, 2) > meta) return j;
        return 0;
    }
};

// Bars left as the run laid them out: the re-check gives the run's own numbers, field by field,
// and no finding (the stirrups those across each storey's mid-height).
TEST_F(RiesamePilastri, SenzaModificheRipeteIlCalcolo) {
    for (int metodo : {1, 0})
        for (int filo : {kFiloSinistra, kFiloCentrale, kFiloDestra}) {
            SCOPED_TRACE(metodo * 10 + filo);
            esegui(5, metodo, filo);
            const EsitoRiesamePilastri e = riesame();
            EXPECT_TRUE(e.Rilievi.empty()) << e.Rilievi.front().Testo;
            const StatoPilastrata& s = e.Stato;
            for (int i = 1; i <= 5; ++i) {
                SCOPED_TRACE(i);
                const auto k = u(i);
                EXPECT_EQ(s.PesoPilastro[k], run.PesoPilastro[k]);
                EXPECT_EQ(s.SforzoNormale[k], run.SforzoNormale[k]);
                EXPECT_EQ(s.Momento[k], run.Momento[k]);
                EXPECT_EQ(s.MomentoDebole[k], run.MomentoDebole[k]);
                EXPECT_EQ(s.AreaArmatura[k], run.AreaArmatura[k]);
                EXPECT_EQ(s.StringaFerri[k], run.StringaFerri[k]);
                // The stirrups are those across mid-height: the run's where the storey has its
                // central zone, the end zone's closer ones where it is too short for one.
                const int j = centrale(i);
                ASSERT_GT(j, 0);
                const auto& b = Armature.Staffe;
                EXPECT_EQ(s.StringaStaffe[k], kFi + rt::number_text(b.FiBloc(j)) + "/" + rt::number_text(b.PasBloc(j)));
                if (b.PasBloc(j) == run.PassoStaffe[k]) { EXPECT_EQ(s.StringaStaffe[k], run.StringaStaffe[k]); }
                EXPECT_EQ(s.GradoSicurezzaH[k], run.GradoSicurezzaH[k]);
                EXPECT_EQ(s.GradoSicurezzaB[k], run.GradoSicurezzaB[k]);
                EXPECT_EQ(s.GradoSicurezzaLiv[k], run.GradoSicurezzaLiv[k]);
                EXPECT_EQ(s.SigmaCRara[k], run.SigmaCRara[k]);
                EXPECT_EQ(s.SigmaCQP[k], run.SigmaCQP[k]);
                EXPECT_EQ(s.SigmaC[k], run.SigmaC[k]);
                EXPECT_EQ(s.SnellezzaB[k], run.SnellezzaB[k]);
            }
            EXPECT_EQ(e.Stato.SigmaCMaxTA, run.SigmaCMaxTA);
        }
}

// A section changed after the run: the self weights 2500 × H × A × B / 10⁶ (integer part) and the
// axial forces summed from the top by hand, the weight a structural permanent load: 1.3 times it
// in the design force, whole in the characteristic and quasi-permanent ones, whose floors are the
// design loads times (25000 + 10000 + ψ 12000) / (1.3·25000 + 1.5·10000 + 1.5·12000), ψ 1 and 0.3.
TEST_F(RiesamePilastri, ForzeDallAltoDopoUnaSezione) {
    esegui(3, 1);
    run.BaseSez[2] = 60, run.AltezzaSez[2] = 50;
    const EsitoRiesamePilastri e = riesame();
    const double S = 1.3 * 25000 + 1.5 * 10000 + 1.5 * 12000;
    double N = 0, rara = 0, qp = 0;
    for (int i = 3; i >= 1; --i) {
        const double H = i == 1 ? 400 : 320;
        const double peso = std::trunc(2500 * H * run.AltezzaSez[u(i)] * run.BaseSez[u(i)] / 1e6);
        N += run.CaricoPiano[u(i)] + 1.3 * peso;
        rara += run.CaricoPiano[u(i)] * 47000 / S + peso;
        qp += run.CaricoPiano[u(i)] * (35000 + 0.3 * 12000) / S + peso;
        EXPECT_EQ(e.Stato.PesoPilastro[u(i)], peso) << i;
        EXPECT_NEAR(e.Stato.SforzoNormale[u(i)], N, 1e-7) << i;
        EXPECT_NEAR(e.Stato.SforzoRara[u(i)], rara, 1e-7) << i;
        EXPECT_NEAR(e.Stato.SforzoQP[u(i)], qp, 1e-7) << i;
        const double ideale = run.AltezzaSez[u(i)] * run.BaseSez[u(i)] + 15 * e.Stato.AreaArmatura[u(i)];
        EXPECT_NEAR(e.Stato.SigmaCRara[u(i)], rara / ideale, 1e-9) << i;
    }
    EXPECT_EQ(e.Stato.AreaCls[2], 3000);
    EXPECT_EQ(e.Stato.PesoPilastro[2], std::trunc(2500.0 * 320 * 3000 / 1e6));
}

// Each storey's bars by the frame: two groups of one diameter read as one; a group dragged into
// the storey above counts there only; a storey without its group has no steel, an empty string,
// rules 6 and 7, and is checked as failing.
TEST_F(RiesamePilastri, FerriDelPiano) {
    esegui(3, 1);
    const int n1 = Armature.Ferri.NumFerriGruppo(1);
    const std::string d1 = std::to_string(Armature.Ferri.Diametro(1));
    // Group 2 moved down into storey 1, with the diameter of group 1.
    auto& f = Armature.Ferri;
    f.Diametro(2) = f.Diametro(1);
    const double dy = t.Piede[1] + 100 - f.YVertice(2, 1);
    for (int v = 1; v <= f.NumVertici(2); ++v) f.YVertice(2, v) += dy;
    EsitoRiesamePilastri e = riesame();
    EXPECT_EQ(e.Stato.StringaFerri[1], std::to_string(n1 + f.NumFerriGruppo(2)) + kFi + d1);
    EXPECT_EQ(e.Stato.NumFerriLiv[1], n1 + f.NumFerriGruppo(2));
    EXPECT_EQ(e.Stato.AreaArmatura[2], 0);
    EXPECT_EQ(e.Stato.StringaFerri[2], "");
    EXPECT_EQ(regole(e, 2), (std::vector<int>{6, 7}));
    EXPECT_EQ(e.Stato.GradoSicurezzaLiv[2], 0);
    EXPECT_TRUE(std::isfinite(e.Stato.SigmaCRara[2]));
}

// The stirrup rules against the code's limits written here: spacing at most 12 Φmin and 25 cm;
// stirrups at least Φmax / 4 where Φmax > 24. With 12 mm bars: 25 → rule 1 (25 > 14,4) only, 26
// → rules 1 and 2; 14 → none. Bars of 24 with stirrups of 6: rule 3 not tested; of 26: rule 3.
TEST_F(RiesamePilastri, RegoleDelleStaffe) {
    struct Caso {
        int barre, staffe;
        double passo;
        std::vector<int> attese;
    };
    for (const Caso& k : {Caso{12, 6, 25, {1}}, Caso{12, 6, 26, {1, 2}}, Caso{12, 6, 14, {}}, Caso{24, 6, 14, {}},
                         Caso{26, 6, 14, {3}}, Caso{26, 8, 14, {}}}) {
        SCOPED_TRACE(std::to_string(k.barre) + " " + std::to_string(k.staffe) + " " + std::to_string(k.passo));
        esegui(3, 1);
        for (int i = 1; i <= Armature.NumFerri; ++i) Armature.Ferri.Diametro(i) = k.barre;
        const int j = centrale(2);
        ASSERT_GT(j, 0);
        Armature.Staffe.PasBloc(j) = k.passo;
        Armature.Staffe.FiBloc(j) = k.staffe;
        const EsitoRiesamePilastri e = riesame();
        std::vector<int> r;
        for (int x : regole(e, 2))
            if (x <= 4) r.push_back(x);
        EXPECT_EQ(r, k.attese);
        // The limits by hand.
        EXPECT_EQ(k.passo > 12 * k.barre / 10.0, !r.empty() && r.front() == 1);
    }
    // The texts.
    esegui(3, 1);
    Armature.Staffe.PasBloc(centrale(3)) = 26;
    const EsitoRiesamePilastri e = riesame();
    bool trovato = false;
    for (const auto& x : e.Rilievi)
        if (x.Piano == 3 && x.Regola == 2) {
            trovato = true;
            EXPECT_EQ(MessaggioRilievoPilastri(x), "Passo staffe livello 3\xC2\xB0 > 25\rValore fuori norma.");
        }
    EXPECT_TRUE(trovato);
}

// Steel above 4 % of the concrete breaks the code (EN 1992-1-1 9.5.2(3)): 8ø24 on 30 × 30 is
// 36,2 cm² (4,0 %), 4ø26 + 2ø20 is 27,5 cm² (3,1 %).
TEST_F(RiesamePilastri, AcciaioOltreIlQuattroPerCento) {
    for (const auto& [n, fi, viola] : std::vector<std::tuple<int, int, bool>>{{8, 24, true}, {6, 24, false}}) {
        esegui(1, 1);
        run.BaseSez[1] = run.AltezzaSez[1] = 30;
        Armature.Ferri.NumFerriGruppo(1) = n;
        Armature.Ferri.Diametro(1) = fi;
        const EsitoRiesamePilastri e = riesame();
        const double As = n * std::numbers::pi * fi * fi / 400;
        EXPECT_EQ(As > 0.04 * 900, viola);
        const std::vector<int> r = regole(e, 1);
        EXPECT_EQ(std::find(r.begin(), r.end(), 5) != r.end(), viola) << n << "ø" << fi;
    }
}

// The central block deleted: no stirrup string, the finding "Staffe assenti …"; a section of no
// area: its finding, no check, the rest of the stack checked, nothing divided by zero.
TEST_F(RiesamePilastri, StaffeAssentiESezioneNulla) {
    esegui(3, 1);
    const int j = centrale(2);
    ASSERT_GT(j, 0);
    Armature.Staffe.YVerticeBlocco(j, 2) = Armature.Staffe.YVerticeBlocco(j, 1) + 1;
    EsitoRiesamePilastri e = riesame();
    EXPECT_EQ(e.Stato.StringaStaffe[2], "");
    ASSERT_FALSE(regole(e, 2).empty());
    EXPECT_EQ(regole(e, 2).front(), 9);
    EXPECT_EQ(e.Rilievi.front().Testo, "Staffe assenti al livello 2\xC2\xB0 (zona centrale).");
    // A block of spacing 0 (a ".arm" edited by hand): reported once for its storey.
    Armature.Staffe.YVerticeBlocco(j, 2) = Armature.Staffe.YVerticeBlocco(j, 1) + 100;
    Armature.Staffe.PasBloc(j) = 0;
    for (int k = 1; k <= Armature.NumStaffe; ++k)
        if (PianoBlocco(t, Armature.Staffe, k) == 2 && k != j) Armature.Staffe.PasBloc(k) = 0;
    e = riesame();
    const std::vector<int> r2 = regole(e, 2);
    EXPECT_EQ(std::count(r2.begin(), r2.end(), 11), 1);
    run.BaseSez[1] = 0;
    e = riesame();
    EXPECT_EQ(regole(e, 1), (std::vector<int>{10}));
    EXPECT_EQ(e.Rilievi.front().Testo, "Sezione nulla al livello 1\xC2\xB0.");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(std::isfinite(e.Stato.SforzoNormale[u(i)])) << i;
        EXPECT_TRUE(std::isfinite(e.Stato.SigmaCRara[u(i)])) << i;
        EXPECT_TRUE(std::isfinite(e.Stato.Momento[u(i)])) << i;
    }
    EXPECT_GT(e.Stato.GradoSicurezzaLiv[3], 0);
}

}  // namespace
}  // namespace dunor
