// The value forms of the rectangular-section checks: the same results as the working-record
// entries, their own materials only, no program-wide record written, and the kept values only
// when the caller passes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/equilibrio_rt.h"
#include "common/sections/sezione_slu.h"

namespace dunor {
namespace {

DatiMateriali dati_materiali(double rck, const char* grado, double fyk, int legge) {
    DatiMateriali d;
    d.Rck = rck;
    d.TipoAcciaio = grado;
    d.Fyk = fyk;
    d.OpzLegameAcciaio = legge;
    return d;
}

struct Chiamata {
    const char* nome;
    double N, M;
    SezioneRettT s;
};

// Worked regions, the T both ways up, the cases that keep earlier values (no tensioned bars,
// N = M = 0) and a refusal, in an order where each keeps something of the one before.
const Chiamata kChiamate[] = {
    {"bending", 0, 12000, {30, 30, 0, 50, 8, 2, 4, "R"}},
    {"compression", 150000, 15000, {30, 30, 0, 50, 10, 10, 4, "R"}},
    {"no tensioned bars", 0, -5000, {30, 30, 0, 50, 8, 0, 4, "R"}},
    {"T", 20000, 9000, {80, 25, 5, 50, 6, 2, 4, "T"}},
    {"nothing acts", 0, 0, {30, 30, 0, 50, 6, 6, 4, "R"}},
    {"inverted T", 0, 1, {25, 80, 5, 50, 15, 2, 4, "Trov"}},
    {"tension", -20000, 1000, {30, 30, 0, 50, 8, 8, 4, "R"}},
    {"cover too deep", 0, 1, {30, 30, 0, 8, 3, 1, 4, "R"}},
    {"no tensioned bars after refusal", 0, 3000, {30, 30, 0, 50, 0, 4, 4, "R"}},
};

TEST(FormeValoreSLU, ValueFormGivesWhatTheWorkingRecordGetsAndWritesNoGlobal) {
    for (const DatiMateriali& dm : {dati_materiali(300, "B450C", 4500, 0), dati_materiali(450, "FeB44k", 4400, 1)}) {
        AzzeraStatoProgramma();
        static_cast<DatiMateriali&>(Materiali) = dm;
        const MaterialiCalcolo m = CalcolaMateriali(dm);
        EsitoSLU precedente;
        for (const Chiamata& k : kChiamate) {
            SCOPED_TRACE(std::string(k.nome) + " Rck " + std::to_string(dm.Rck));
            const StatoMateriali materiali_prima = Materiali;
            const StatoRisultatiSLU risultati_prima = RisultatiSLU;
            const EsitoSLU valore = CalcolaSLU_Sezione(k.s, m, k.N, k.M, precedente);
            EXPECT_TRUE(Materiali == materiali_prima);
            EXPECT_TRUE(RisultatiSLU == risultati_prima);

            double N = k.N, M = k.M;
            CalcolaSLU_Sezione(N, M, k.s.B, k.s.Bw, k.s.hf, k.s.H, k.s.A1, k.s.A2, k.s.c, k.s.forma);
            EXPECT_TRUE(valore == RisultatiSLU) << valore.MomentoUltimo << " " << RisultatiSLU.MomentoUltimo;
            precedente = valore;
        }
    }
}

// The materials are the argument's: a record of another class gives that class's resistance,
// whatever the working record holds, and without a previous record nothing is kept.
TEST(FormeValoreSLU, MaterialsAndKeptValuesComeOnlyFromTheArguments) {
    AzzeraStatoProgramma();
    const SezioneRettT s{30, 30, 0, 50, 8, 2, 4, "R"};
    const MaterialiCalcolo c25 = CalcolaMateriali(dati_materiali(300, "B450C", 4500, 0));
    const MaterialiCalcolo c45 = CalcolaMateriali(dati_materiali(550, "B450C", 4500, 0));
    static_cast<DatiMateriali&>(Materiali) = dati_materiali(300, "B450C", 4500, 0);
    CalcolaMateriali();
    double N = 0, M = 12000;
    CalcolaSLU_Sezione(N, M, s.B, s.Bw, s.hf, s.H, s.A1, s.A2, s.c, s.forma);
    const EsitoSLU globale_c25 = RisultatiSLU;

    const EsitoSLU a = CalcolaSLU_Sezione(s, c45, 0, 12000);
    const EsitoSLU b = CalcolaSLU_Sezione(s, c25, 0, 12000);
    ASSERT_TRUE(a.Valido && b.Valido) << a.Errore << b.Errore;
    EXPECT_TRUE(b == globale_c25);
    EXPECT_GT(a.MomentoUltimo, b.MomentoUltimo);  // the stronger concrete raises the lever arm
    EXPECT_LT(a.RapportoAsseNeutro, b.RapportoAsseNeutro);

    // No tensioned bars: only MomentoUltimo and RapportoAsseNeutro are this call's.
    SezioneRettT senza_superiori = s;
    senza_superiori.A2 = 0;
    const EsitoSLU senza = CalcolaSLU_Sezione(senza_superiori, c25, 0, -5000);
    EXPECT_TRUE(senza == EsitoSLU{});
    const EsitoSLU tenuto = CalcolaSLU_Sezione(senza_superiori, c25, 0, -5000, b);
    EXPECT_EQ(tenuto.MomentoUltimo, 0);
    EXPECT_EQ(tenuto.CampoRottura, b.CampoRottura);
    EXPECT_EQ(tenuto.GradoSicurezza, b.GradoSicurezza);
}

// The march over the outline: the value form on an outline passed in gives what the entry on
// the section polygon gives, and writes neither that polygon's results nor the materials.
TEST(FormeValoreSLU, EquilibriumMarchOnAnOutlinePassedIn) {
    AzzeraStatoProgramma();
    static_cast<DatiMateriali&>(Materiali) = dati_materiali(300, "B450C", 4500, 0);
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    const std::vector<double> X{0, 30, 30, 0}, Y{50, 50, 0, 0};
    StatoSezioneVerifica& sv = SezioneVerifica;
    sv.XPoligono.redim(1, 4);
    sv.YPoligono.redim(1, 4);
    for (long i = 1; i <= 4; ++i) sv.XPoligono(i) = X[static_cast<std::size_t>(i - 1)], sv.YPoligono(i) = Y[static_cast<std::size_t>(i - 1)];
    sv.NumVerticiPoligono = 4;

    struct Coppia {
        double N, M;
    } coppie[] = {{0, 1}, {150000, 15000}, {0, -1}, {0, 0}};
    EsitoSLU precedente;
    for (const Coppia& k : coppie) {
        SCOPED_TRACE("N " + std::to_string(k.N) + " M " + std::to_string(k.M));
        const StatoRisultatiSLU prima = RisultatiSLU;
        const EsitoSLU valore = CalcolaSLU_SezioneRT({30, 30, 0, 50, 12, 4, 4, "R"}, X, Y, m, k.N, k.M, precedente);
        EXPECT_TRUE(RisultatiSLU == prima);
        double hf = 0, H = 50, c = 4;
        std::string forma = "R";
        CalcolaSLU_SezioneRT(k.N, k.M, 30, 30, hf, H, 12, 4, c, forma);
        EXPECT_TRUE(valore == RisultatiSLU);
        precedente = valore;
    }
    EXPECT_FALSE(CalcolaSLU_SezioneRT({30, 30, 0, 50, 12, 4, 4, "R"}, {0, 30}, {50, 50}, m, 0, 1).Valido);
}

}  // namespace
}  // namespace dunor
