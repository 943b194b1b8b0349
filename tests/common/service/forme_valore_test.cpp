// The value forms of the shear, cracked-stress and cracking checks: the results of the
// working-record entries, from their own materials only, no program-wide record written, and the
// earlier values kept only when the caller passes them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/materials/materiali.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"

namespace dunor {
namespace {

const double kAswFi8 = 2 * std::numbers::pi * 0.8 * 0.8 / 4;  // one two-leg φ8 stirrup

DatiMateriali dati_materiali(double rck, const char* grado, double fyk) {
    DatiMateriali d;
    d.Rck = rck;
    d.TipoAcciaio = grado;
    d.Fyk = fyk;
    d.CoeffOmog = 15;
    d.Copriferro = 5;
    return d;
}

class FormeValore : public ::testing::TestWithParam<DatiMateriali> {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        static_cast<DatiMateriali&>(Materiali) = GetParam();
        CalcolaMateriali();
        m = Materiali;
    }
    MaterialiCalcolo m;
};

// Shear with and without torsion, a refusal without torsion (it keeps the torsion values of the
// call before) and one with it.
TEST_P(FormeValore, ShearGivesWhatTheWorkingRecordGets) {
    struct Caso {
        const char* nome;
        double VEd, TEd, Asw, s, B;
    } casi[] = {
        {"shear", 5000, 0, kAswFi8, 20, 30},       {"torsion", 5000, 1000, kAswFi8, 20, 30},
        {"refused, no torsion", 5000, 0, 0, 20, 0}, {"shear only", 3000, 0, 0, 0, 30},
        {"refused with torsion", 5000, 800, 0, -1, 30},
    };
    EsitoTaglio precedente;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const StatoMateriali materiali_prima = Materiali;
        const StatoRisultatiTaglio prima = RisultatiTaglio;
        const EsitoTaglio valore =
            VerificaTaglioSLU(m, 0, 1, k.VEd, k.TEd, k.Asw, k.s, k.B, 30, 0, 50, 10, 16, 4, 0, 5, 0, 0, precedente);
        EXPECT_TRUE(Materiali == materiali_prima);
        EXPECT_TRUE(RisultatiTaglio == prima);
        const EsitoVerifica e = VerificaTaglioSLU(0, 1, k.VEd, k.TEd, k.Asw, k.s, k.B, 30, 0, 50, 10, 16, 4, 0, 5);
        EXPECT_TRUE(valore == RisultatiTaglio);
        EXPECT_EQ(e.Valido(), valore.Valido);
        precedente = valore;
    }
    // Without a previous record a refusal without torsion keeps nothing.
    EXPECT_EQ(VerificaTaglioSLU(m, 0, 1, 5000, 0, 0, 20, 0, 30, 0, 50, 10, 16, 4, 0, 5).TRcd, 0);
}

TEST_P(FormeValore, StressesAndCracksGiveWhatTheWorkingRecordGets) {
    struct Caso {
        const char* nome;
        double M, B, Bw, Hf, AsInf, AsSup;
    } casi[] = {
        {"rectangle", 9000, 30, 30, 0, 10, 4},  {"T, flange compressed", 15000, 80, 25, 5, 10, 2},
        {"T, web compressed", -9000, 80, 25, 5, 3, 8}, {"no tensioned bars", 6000, 30, 30, 0, 0, 4},
        {"no moment", 0, 30, 30, 0, 10, 4},      {"refused", 9000, -30, 30, 0, 10, 4},
    };
    EsitoFessurazione precedente;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const std::string forma = k.B != k.Bw ? "T" : "R";
        double x = 1, sc = 2, sf = 3, tau = 4;  // kept by the entry when nothing is computed
        const EsitoTensioni t = CalcolaTensioni(m, k.M, 2000, k.B, k.Bw, 45, k.Hf, k.AsInf, k.AsSup, forma);
        const EsitoVerifica et = CalcolaTensioni(k.M, 2000, k.B, k.Bw, 45, k.Hf, k.AsInf, k.AsSup, x, sc, sf, tau, forma);
        EXPECT_EQ(t.Stato, et.Stato);
        if (t.Stato != Esito::Invariato) {
            EXPECT_EQ(t.x, x);
            EXPECT_EQ(t.SigmaC, sc);
            EXPECT_EQ(t.SigmaS, sf);
            EXPECT_EQ(t.Tau, tau);
        }

        const StatoRisultatiEsercizio prima = RisultatiEsercizio;
        const EsitoFessurazione f =
            VerificaFessurazione(m, k.M, k.B, k.Bw, k.Hf, 50, 16, k.AsInf, k.AsSup, 5, 1, 0.7, 0.5, 0, precedente);
        EXPECT_EQ(RisultatiEsercizio.SigSRara, prima.SigSRara);
        EXPECT_EQ(RisultatiEsercizio.AreaFerriTesi, prima.AreaFerriTesi);
        double M = k.M, McrQP = precedente.McrQP, WkQP = precedente.WkQP, McrFr = precedente.McrFr,
               WkFr = precedente.WkFr;
        const EsitoVerifica ef = VerificaFessurazione(M, k.B, k.Bw, k.Hf, 50, 16, k.AsInf, k.AsSup, 5, 1, 0.7, 0.5,
                                                      McrQP, WkQP, McrFr, WkFr);
        EXPECT_EQ(f.Stato, ef.Stato);
        EXPECT_EQ(f.Valido, RisultatiEsercizio.Valido);
        EXPECT_EQ(f.SigCRara, RisultatiEsercizio.SigCRara);
        EXPECT_EQ(f.SigSRara, RisultatiEsercizio.SigSRara);
        EXPECT_EQ(f.SigCQP, RisultatiEsercizio.SigCQP);
        EXPECT_EQ(f.SigSQP, RisultatiEsercizio.SigSQP);
        EXPECT_EQ(f.AreaFerriTesi, RisultatiEsercizio.AreaFerriTesi);
        EXPECT_EQ(f.McrQP, McrQP);
        EXPECT_EQ(f.WkQP, WkQP);
        EXPECT_EQ(f.McrFr, McrFr);
        EXPECT_EQ(f.WkFr, WkFr);
        precedente = f;
    }
}

INSTANTIATE_TEST_SUITE_P(Materiali, FormeValore,
                         ::testing::Values(dati_materiali(300, "B450C", 4500), dati_materiali(450, "FeB22k", 2200)),
                         [](const auto& info) { return "caso_" + std::to_string(info.index); });

// The constants are the argument's: two classes in turn give each its own resistance, and the
// smooth grade its own crack width, whatever the working record holds.
TEST(FormeValoreMateriali, EachCallReadsItsOwnMaterials) {
    AzzeraStatoProgramma();
    const MaterialiCalcolo a = CalcolaMateriali(dati_materiali(300, "B450C", 4500));
    const MaterialiCalcolo b = CalcolaMateriali(dati_materiali(450, "FeB22k", 2200));
    const EsitoTaglio ta = VerificaTaglioSLU(a, 0, 1, 5000, 0, kAswFi8, 20, 30, 30, 0, 50, 10, 16, 4, 0, 5);
    const EsitoTaglio tb = VerificaTaglioSLU(b, 0, 1, 5000, 0, kAswFi8, 20, 30, 30, 0, 50, 10, 16, 4, 0, 5);
    EXPECT_TRUE(VerificaTaglioSLU(a, 0, 1, 5000, 0, kAswFi8, 20, 30, 30, 0, 50, 10, 16, 4, 0, 5) == ta);
    EXPECT_GT(tb.VRcd, ta.VRcd);  // stronger concrete strut
    EXPECT_LT(tb.VRsd, ta.VRsd);  // weaker stirrups
    EXPECT_NEAR(ta.VRsd / tb.VRsd, a.Fyd / b.Fyd, 1e-12);

    const MaterialiCalcolo liscio = CalcolaMateriali(dati_materiali(300, "FeB22k", 2200));
    const EsitoFessurazione fa = VerificaFessurazione(a, 9000, 30, 30, 0, 50, 16, 10, 4, 5, 1, 0.7, 0.5);
    const EsitoFessurazione fl = VerificaFessurazione(liscio, 9000, 30, 30, 0, 50, 16, 10, 4, 5, 1, 0.7, 0.5);
    ASSERT_TRUE(fa.Valido && fl.Valido) << fa.Errore << fl.Errore;
    EXPECT_EQ(fa.SigSRara, fl.SigSRara);  // the same n: the same cracked section
    EXPECT_GT(fl.WkQP, fa.WkQP);          // smooth bars crack wider
    EXPECT_EQ(Materiali.Fyd, 0);
}

}  // namespace
}  // namespace dunor
