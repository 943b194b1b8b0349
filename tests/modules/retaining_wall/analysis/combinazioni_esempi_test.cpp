// The example walls of the three kinds by limit states, as they stand and with water, a spur,
// the two shelves, top loads: the run's first part, the combinations, bearing capacity and
// settlement all succeed, every number they leave is finite and the record is filled where the
// report and the drawings read it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/tabella_moduli.h"
#include "modules/retaining_wall/analysis/combinazioni_muro.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_input.h"

namespace dunor {
namespace {

struct Variante {
    const char* nome;
    int tipo;  // index in kTipiMuro
    void (*cambia)(DatiMuro&);
};

void Nulla(DatiMuro&) {}
void Acqua(DatiMuro& d) {
    d.Falda = 1;
    d.ProfonditaFalda = 300;
}
void Sperone(DatiMuro& d) {
    d.Sperone = 1;
    d.LunghezzaSperone = 50;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.PosizioneSperone = 200;
}
void Mensole(DatiMuro& d) {
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 200;
    d.LunghezzaMensolaAerea = 100;
    d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaAereaEstremita = 20;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 0;
    d.LunghezzaMensolaEs = 80;
    d.SpessoreMensolaEsIncastro = 25;
    d.SpessoreMensolaEsEstremita = 15;
}
void Carichi(DatiMuro& d) {
    d.ForzaOrizzontaleTesta = 1000;
    d.ForzaVerticaleTesta = 3000;
    d.DistanzaFv = 20;
    d.MomentoTesta = 2000;
}

bool Finito(const ArrayComb& a) {
    for (double x : a)
        if (!std::isfinite(x)) return false;
    return true;
}

TEST(CombinazioniEsempi, ExampleWallsRunThroughTheLimitStateStages) {
    const Variante varianti[] = {
        {"gravità", 0, Nulla},     {"mensola", 1, Nulla},         {"cantina", 2, Nulla},
        {"acqua", 1, Acqua},       {"sperone", 1, Sperone},       {"mensole", 1, Mensole},
        {"carichi", 1, Carichi},   {"cantina carichi", 2, Carichi}, {"gravità acqua", 0, Acqua},
    };
    for (const Variante& v : varianti) {
        SCOPED_TRACE(v.nome);
        DatiMuro d = DatiDemo(kTipiMuro[static_cast<std::size_t>(v.tipo)]);
        v.cambia(d);
        AggiornaDerivatiMuro(d);
        ASSERT_EQ(ControllaDatiAnalisiMuro(d), "");
        RisultatiMuro r;
        r.Calcolo = CopiaCalcoloMuro(d);
        GeometriaMuro(r);
        SovraccaricoSbalzoMonte(r);
        ASSERT_TRUE(SpintePassive(r)) << r.Messaggio;
        ASSERT_TRUE(CarichiMensoleMuro(r)) << r.Messaggio;
        ASSERT_TRUE(CombinazioniMuro(r)) << r.Messaggio;
        CapacitaPortanteMuro(r);
        CedimentoMuro(r);

        const RisultatiCombinazioniSL& c = r.Combinazioni;
        for (const ArrayComb* a :
             {&r.SpintaTerreno, &r.PesoMuroComb, &r.NormaleBaseComb, &r.TaglioBaseComb,
              &r.MomentoBaseComb, &r.ForzaDenteComb, &r.MomentoRibaltante, &r.MomentoStabilizzante,
              &r.ResistenzaScorrimento, &r.AzioneScorrimento, &r.CaricoLimite, &r.FattoreIq})
            EXPECT_TRUE(Finito(*a));
        for (const ArrayComb& s : r.MomentiParamentoComb) EXPECT_TRUE(Finito(s));
        for (int i = 1; i <= kNumSezioniParamento; ++i) {
            EXPECT_TRUE(std::isfinite(r.MomentiParamento[i]));
            EXPECT_GT(r.NormaliParamento[i], 0) << i;
        }
        // The governing foot is the largest foot moment of 1 … 6, or 0.
        double mmax = 0;
        for (int k = 1; k <= 6; ++k) mmax = std::max(mmax, c.MomentoPiedeComb[k]);
        EXPECT_DOUBLE_EQ(r.MomentoPiede, mmax);
        EXPECT_GT(r.NormaleBaseSLE, 0);
        EXPECT_GT(r.NormaleBaseProgetto, 0);
        for (int k = 1; k <= 7; ++k) {
            EXPECT_NEAR(r.ForzaDenteComb[k],
                        r.TaglioBaseComb[k] - r.QuotaSpintaPassiva * r.SpintaPassivaIdeale[k], 1e-9);
            EXPECT_TRUE(r.CapacitaPortante.Comb[k].Calcolato) << k;
            EXPECT_GT(r.CaricoLimite[k], 0) << k;
        }
        for (int k : {3, 5, 7}) {
            // The basement wall's prop holds it: nothing overturns about the toe.
            EXPECT_EQ(r.RibaltamentoNonApplicabile[k], r.MomentoRibaltante[k] <= 0) << k;
            EXPECT_EQ(r.RibaltamentoNonApplicabile[k], v.tipo == 2) << k;
            if (!r.RibaltamentoNonApplicabile[k]) {
                EXPECT_GT(r.CoeffRibaltamento[k], 0);
            }
            EXPECT_GT(r.CoeffScorrimento[k], 0);
        }
        EXPECT_TRUE(r.Cedimenti.Calcolato);
        EXPECT_GT(r.CedimentoTotale, 0);
        EXPECT_TRUE(std::isfinite(r.CedimentoTotale));
        if (v.cambia == Mensole) {
            EXPECT_EQ(c.IndiceSezioneMensola, kNumSezioniParamento + 1);
        }
        if (v.tipo != 2) {
            for (double R : c.ReazioneTestaCantina) EXPECT_DOUBLE_EQ(R, 0);
        } else {
            EXPECT_GT(c.ReazioneTestaCantina[2], 0);
        }
    }
}

}  // namespace
}  // namespace dunor
