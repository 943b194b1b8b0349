// The frame's run as plain functions: the input checks with their messages and tabs, the self
// weights, the factors of the two methods and the service ratios, and the solver against
// closed forms of the portal frame and a general stiffness model written in the test
// (telaio_prova.h), with the equilibrium of every node and storey read from the records.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_carichi.h"
#include "modules/plane_frame/analysis/telaio_solutore.h"
#include "modules/plane_frame/analysis/telaio_validazione.h"
#include "runtime/numbers.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Telaio;

// Messages write numbers with the Italian comma.
class VirgolaDecimale : public testing::Test {
protected:
    void SetUp() override {
        prima_ = rt::decimal_separator();
        rt::set_decimal_separator(',');
    }
    void TearDown() override { rt::set_decimal_separator(prima_); }
    char prima_ = '.';
};

using prova_telaio::Opzioni;

RisultatiTelaio Esegui(const DatiTelaio& d, const OpzioniTelaio& o = Opzioni()) {
    RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), o);
    EXPECT_TRUE(r.Riuscito) << r.Messaggio;
    return r;
}

// ---- The checks -------------------------------------------------------------------------------

using VerificaDatiTelaioTest = VirgolaDecimale;

TEST_F(VerificaDatiTelaioTest, OgniRilievoColSuoMessaggioESuaScheda) {
    const std::string fine = "\r\n\r\nValore non ammesso.";
    struct Caso {
        const char* nome;
        void (*cambia)(DatiTelaio&);
        std::string messaggio;
        int scheda;
    };
    const Caso casi[] = {
        {"luce 0", [](DatiTelaio& d) { d.LuceTrave[2] = 0; }, "Luce trave 2-3 = 0." + fine, 2},
        {"luce negativa", [](DatiTelaio& d) { d.LuceTrave[1] = -500; }, "Luce trave 1-2 = -500." + fine, 2},
        {"luce enorme", [](DatiTelaio& d) { d.LuceTrave[3] = 1e9; },
         "Luce trave 3-4 = 1000000000 (massimo 10000 cm)." + fine, 2},
        {"altezza enorme", [](DatiTelaio& d) { d.LuceRitto[1] = 1e9; },
         "Luce ritto 1 = 1000000000 (massimo 10000 cm)." + fine, 3},
        {"sezione enorme", [](DatiTelaio& d) { d.AltezzaRitto[2][3] = 1e9; },
         "Piano 2,  Pilastro 3: sezione 30 x 1000000000 cm." + fine, 3},
        {"nessuna sezione",
         [](DatiTelaio& d) {
             for (auto* t : {&d.BaseTrave, &d.AltezzaTrave, &d.BaseRitto, &d.AltezzaRitto})
                 for (auto& riga : *t)
                     for (auto& v : riga) v = 0;
         },
         "Piano 1: nessun pilastro con sezione." + fine, 3},
        {"codice fuori elenco", [](DatiTelaio& d) { d.CodiceCaricoTrave[2][2] = 20; },
         "Piano 2,  Trave 2-3: carico o codice di carico non valido." + fine, 4},
        {"momento infinito", [](DatiTelaio& d) { d.MomentoNodo[1][4] = HUGE_VAL; },
         "Piano 1,  Nodo 4: carico o codice di carico non valido." + fine, 5},
        {"codice di forza negativo", [](DatiTelaio& d) { d.CodiceForzaOrizz[2] = -3; },
         "Piano 2: carico o codice di carico non valido." + fine, 6},
        {"altezza di piano 0", [](DatiTelaio& d) { d.LuceRitto[2] = {}; }, "Luce ritto 2 = 0." + fine, 3},
        {"trave senza carico",
         [](DatiTelaio& d) {
             d.CaricoPermTrave[1][1] = 0;
             d.CaricoVarTrave[1][1] = 0;
         },
         "Piano 1,  Trave 1-2\r\nCarico complessivo = 0." + fine, 4},
        {"momenti nulli", [](DatiTelaio& d) { d.CarichiNodali = 1; }, "Momenti nei nodi tutti nulli." + fine, 5},
        {"forze nulle", [](DatiTelaio& d) { d.CarichiOrizzontali = 1; }, "Forze orizzontali tutte nulle." + fine, 6},
        {"piano senza pilastri",
         [](DatiTelaio& d) {
             for (int j = 1; j <= d.NumPilastri; ++j) d.BaseRitto[2][j] = 0;
             d.AltezzaRitto[2][1] = 0;
         },
         "Piano 2: nessun pilastro con sezione." + fine, 3},
        {"pilastro negativo", [](DatiTelaio& d) { d.AltezzaRitto[1][2] = -40; },
         "Piano 1,  Pilastro 2: sezione 30 x -40 cm." + fine, 3},
        {"trave negativa", [](DatiTelaio& d) { d.BaseTrave[2][3] = -0.5; },
         "Piano 2,  Trave 3-4: sezione -0,5 x 50 cm." + fine, 2},
    };
    for (const Caso& c : casi) {
        DatiTelaio d = Telaio({500, 400, 450}, {320, 300});
        c.cambia(d);
        const auto r = VerificaDatiTelaio(d);
        ASSERT_TRUE(r) << c.nome;
        EXPECT_EQ(r->Messaggio, c.messaggio) << c.nome;
        EXPECT_EQ(r->Scheda, c.scheda) << c.nome;
        EXPECT_FALSE(r->CampoVuoto) << c.nome;
        // The run refuses the same frame with the same words.
        EXPECT_EQ(AnalizzaTelaio(d, Materiali(), Opzioni()).Messaggio, c.messaggio) << c.nome;
    }
}

TEST_F(VerificaDatiTelaioTest, QuelloCheNonERilievo) {
    DatiTelaio d = Telaio({500, 400}, {320});
    EXPECT_FALSE(VerificaDatiTelaio(d));
    // A bay without a beam needs no load; a column line may lack some columns.
    d.BaseTrave[1][2] = 0;
    d.CaricoPermTrave[1][2] = 0;
    d.BaseRitto[1][3] = 0;
    // Node moments and storey forces switched off are not looked at.
    d.CarichiNodali = 0;
    d.CarichiOrizzontali = 0;
    EXPECT_FALSE(VerificaDatiTelaio(d));
    d.CarichiNodali = 1;
    d.MomentoNodo[1][2] = 100;
    d.CarichiOrizzontali = 1;
    d.ForzaOrizzontale[1] = -50;
    EXPECT_FALSE(VerificaDatiTelaio(d));
}

TEST_F(VerificaDatiTelaioTest, CampoVuotoAncheSeNascostoDalMetodo) {
    DatiTelaio d = Telaio({500}, {320});
    d.TestoDati[kTpFyd] = "";  // a limit-state box, hidden under allowable stresses
    d.LuceTrave[1] = 0;        // found after the boxes
    const auto r = VerificaDatiTelaio(d);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->CampoVuoto);
    EXPECT_EQ(r->Casella, kTpFyd);
    EXPECT_EQ(r->Messaggio, "Campo dati vuoto non ammesso!");
}

TEST_F(VerificaDatiTelaioTest, LimitiOgnunoColSuoMessaggio) {
    DatiTelaio d = Telaio({600}, {320});
    d.Copriferro = 1.5;
    d.CoeffOmog = 0;
    d.AltezzaTrave[1][1] = 19;
    const auto r = VerificaLimitiTelaio(d);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Messaggio, "Copriferro=1,5: Valore non ammesso.\r\nValore minimo: 2");
    EXPECT_EQ(r[0].Casella, kTpCopriferro);
    EXPECT_EQ(r[1].Messaggio, "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15");
    EXPECT_EQ(r[1].Casella, kTpCoeffOmog);
    EXPECT_EQ(r[2].Messaggio, "Altezza Trave Campata 1 Piano 1 < di 1/30 della luce.");
    EXPECT_EQ(r[2].Scheda, 2);
    d.Copriferro = 2;
    d.CoeffOmog = 15;
    d.AltezzaTrave[1][1] = 20;
    EXPECT_TRUE(VerificaLimitiTelaio(d).empty());
}

// ---- Self weights -----------------------------------------------------------------------------

TEST(CarichiTelaio, PesiPropriTroncatiAlDecimo) {
    EXPECT_DOUBLE_EQ(PesoProprioTrave(30, 50, 2500), 375);
    EXPECT_DOUBLE_EQ(PesoProprioTrave(25, 45, 2500), 281.2);
    EXPECT_DOUBLE_EQ(PesoProprioPilastro(300, 30, 30, 2500), 675);
    DatiTelaio d = Telaio({500, 400}, {320});
    d.BaseTrave[1][2] = 0;
    d.CaricoPermTrave[1][2] = 800;
    d.ModoCarichi = 1;
    EXPECT_TRUE(CarichiAutomaticiTravi(d, 2500, true, 600));
    EXPECT_EQ(d.CaricoPermTrave[1][1], 975);
    // A bay without section keeps the load entered when the masonry is off; with it on, the
    // masonry alone is the load.
    DatiTelaio e = d;
    e.CaricoPermTrave[1][2] = 800;
    CarichiAutomaticiTravi(e, 2500, false, 600);
    EXPECT_EQ(e.CaricoPermTrave[1][1], 375);
    EXPECT_EQ(e.CaricoPermTrave[1][2], 800);
    EXPECT_EQ(e.CaricoTotTrave[1][1], 375);
}

// The portal of one bay 600, storey 350, beam 30 × 60, columns 30 × 40, C25/30, allowable
// stresses, G 2500 and Q 1000 kg/m.
DatiTelaio Portale() {
    DatiTelaio d = Telaio({600}, {350});
    d.AltezzaTrave[1][1] = 60;
    d.CaricoPermTrave[1][1] = 2500;
    d.CaricoVarTrave[1][1] = 1000;
    d.CodiceCaricoTrave[1][1] = 2;
    FormaCaricoTotale(d);
    return d;
}

TEST(CarichiTelaio, ManualiIlPermanenteDigitatoResta) {
    struct Caso {
        int modo;
        double sinistro, campata;
    } casi[] = {{0, -5291.3, 10458.7}, {1, -2192.1, 4332.9}};
    for (const Caso& c : casi) {
        DatiTelaio d = Portale();
        d.ModoCarichi = c.modo;
        const DatiTelaio prima = d;
        const RisultatiTelaio r = Esegui(d);
        EXPECT_EQ(d, prima);  // the run writes nothing into the record
        const auto& t = r.RisultatiTrave[1][1];
        EXPECT_NEAR(t.MomentoSin, c.sinistro, 0.05) << c.modo;
        EXPECT_NEAR(t.MomentoDes, c.sinistro, 0.05) << c.modo;
        EXPECT_NEAR(MomentoTaglioTrave(r, 1, 1, 3.0).momento, c.campata, 0.05) << c.modo;
    }
}

TEST(CarichiTelaio, VentoSulPortaleColSuoFattore) {
    // Wind (code 10) of 5000 kg on the portal: whole by allowable stresses, γQ ψ0 = 1.5 × 0.6 by
    // limit states. The symmetric vertical loads give the two feet opposite moments, so their
    // mean is the wind's.
    struct Caso {
        int metodo;
        double piede;
    } casi[] = {{0, -4716.5}, {1, -4244.8}};
    for (const Caso& c : casi) {
        DatiTelaio d = Portale();
        d.MetodoCalcolo = c.metodo;
        d.CarichiOrizzontali = 1;
        d.ForzaOrizzontale[1] = 5000;
        d.CodiceForzaOrizz[1] = 10;
        const RisultatiTelaio r = Esegui(d);
        const double piede = (r.RisultatiRitto[1][1].MomentoPiede + r.RisultatiRitto[1][2].MomentoPiede) / 2;
        EXPECT_NEAR(piede, c.piede, 0.05) << c.metodo;
    }
}

// ---- Factors and ratios -----------------------------------------------------------------------

TelaioCalcolo Copia(const DatiTelaio& d, int metodo) {
    DatiTelaio e = d;
    e.MetodoCalcolo = metodo;
    return TelaioInMetri(e, PesiPilastri(e, 2500), 300000);
}

TEST(CombinazioniTelaio, RapportiDelMetodo) {
    DatiTelaio d = Telaio({500, 400}, {320, 300});
    // Permanent loads only: the design takes 1.3 of each.
    TelaioCalcolo sl = Copia(d, 1);
    auto c = CombinaCarichiTelaio(sl, Opzioni().Psi);
    EXPECT_NEAR(c.CoeffRara, 1 / 1.3, 1e-12);
    EXPECT_NEAR(c.CoeffQP, 1 / 1.3, 1e-12);
    EXPECT_NEAR(c.CoeffFrequente, 1 / 1.3, 1e-12);
    TelaioCalcolo ta = Copia(d, 0);
    c = CombinaCarichiTelaio(ta, Opzioni().Psi);
    EXPECT_DOUBLE_EQ(c.CoeffRara, 1);
    // A favourable variable beam load: nothing in the analysis, its whole value in the rare sum.
    d.CaricoVarTrave[2][1] = 1000;
    d.CodiceCaricoTrave[2][1] = 3;
    d.FavorevoleTrave[2][1] = "\xC3\x97";
    TelaioCalcolo f = Copia(d, 1);
    const auto senza = CombinaCarichiTelaio(sl = Copia(Telaio({500, 400}, {320, 300}), 1), Opzioni().Psi);
    c = CombinaCarichiTelaio(f, Opzioni().Psi);
    EXPECT_EQ(f.CaricoVarTrave[2][1], 0);
    EXPECT_DOUBLE_EQ(f.CaricoPermTrave[2][1], 2.0);  // the favourable permanent part at 1.0
    EXPECT_NEAR(c.Somme.Rara - senza.Somme.Rara, 1.0, 1e-12);
    EXPECT_NEAR(c.Somme.QuasiPermanente - senza.Somme.QuasiPermanente, 0.3, 1e-12);
    EXPECT_NEAR(c.Somme.Frequente - senza.Somme.Frequente, 0.5, 1e-12);
}

TEST(CombinazioniTelaio, PesoDelPilastroPermanente) {
    // A 30 × 30 column 300 high under a roof beam (code 9, ψ0 = 0) or a residential one (code 2).
    for (int codice : {9, 2}) {
        DatiTelaio d = Telaio({500}, {300});
        d.BaseRitto[1][1] = d.AltezzaRitto[1][1] = 30;
        d.CaricoVarTrave[1][1] = 500;
        d.CodiceCaricoTrave[1][1] = codice;
        struct Caso {
            int metodo;
            const char* favorevole;
            double atteso;
        } casi[] = {{0, "", 675}, {1, "", 877.5}, {1, "\xC3\x97", 675}};
        for (const Caso& c : casi) {
            d.FavorevoleTrave[1][1] = c.favorevole;
            TelaioCalcolo t = Copia(d, c.metodo);
            const auto s = CombinaCarichiTelaio(t, Opzioni().Psi);
            EXPECT_NEAR(1000 * t.PesoPilastro[1][1], c.atteso, 1e-9) << codice << " " << c.metodo;
            // The service sums take both columns whole (675 and 900 kg over 3 m) beside the
            // beam's 2 + 0.5 t/m.
            EXPECT_NEAR(s.Somme.Rara, 2.5 + 1.575 / 3, 1e-12) << codice;
            EXPECT_NEAR(s.Somme.QuasiPermanente, 2 + (codice == 2 ? 0.15 : 0.0) + 1.575 / 3, 1e-12) << codice;
        }
    }
}

TEST(CombinazioniTelaio, ForzeEMomentiVariabili) {
    struct Caso {
        int metodo, codice;
        bool favorevole;
        double forza, momento;  // factored, of 5000 kg and 1000 kg m
    } casi[] = {
        {0, 10, false, 5000, 1000}, {1, 10, false, 4500, 1500}, {1, 10, true, 0, 0},
        {1, 1, false, 6500, 1300},  {1, 1, true, 5000, 1000},   {0, 2, false, 5000, 1000},
    };
    for (const Caso& c : casi) {
        DatiTelaio d = Telaio({500}, {300});
        d.CarichiOrizzontali = d.CarichiNodali = 1;
        d.ForzaOrizzontale[1] = 5000;
        d.CodiceForzaOrizz[1] = c.codice;
        d.MomentoNodo[1][2] = 1000;
        d.CodiceMomentoNodo[1][2] = c.codice;
        if (c.favorevole) d.FavorevoleForzaOrizz[1] = d.FavorevoleMomentoNodo[1][2] = "x";
        TelaioCalcolo t = Copia(d, c.metodo);
        CombinaCarichiTelaio(t, Opzioni().Psi);
        EXPECT_NEAR(1000 * t.ForzaOrizzontale[1], c.forza, 1e-9) << c.metodo << " " << c.codice;
        EXPECT_NEAR(1000 * t.MomentoNodo[1][2], c.momento, 1e-9) << c.metodo << " " << c.codice;
    }
}

}  // namespace
}  // namespace dunor
