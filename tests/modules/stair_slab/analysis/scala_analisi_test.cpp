// The stair's analysis: the factors and combinations of each method, the run's copy, the
// superposed diagrams and their extremes, the failed run.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/stair_slab/analysis/scala_analisi.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

DatiScala Scala(double pSx, double rampa, double pDx) {
    DatiScala d = testing::ScalaTipo();
    d.LucePianerottoloSx = pSx, d.LuceRampa = rampa, d.LucePianerottoloDx = pDx;
    d.LuceComplessiva = pSx + rampa + pDx;
    d.LuceSbalzoSx = d.LuceSbalzoDx = 0;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.SolaioAlleggerito = 0;
    d.LarghezzaRampa = 100;
    d.MetodoCalcolo = 1;
    d.AzioneSismica = 0;
    d.Favorevole = {};
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = 450;
    d.CaricoG2Pianerottolo = d.CaricoG2Rampa = 150;
    d.CaricoVariabile = 200;
    return d;
}

RisultatiScala Analizza(const DatiScala& d) { return AnalizzaScala(d, MaterialiCalcolo{}, OpzioniScala{}); }

TEST(AnalisiScala, CoefficientiECombinazioniDiOgniMetodo) {
    // Limit states, every load favourable, no seismic action.
    DatiScala d = Scala(100, 300, 100);
    d.Favorevole.fill(1);
    d.ForzaF1 = 1000, d.AscissaF1 = 200;
    RisultatiScala r = Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double attesi[] = {1.0, 0.8, 1.0, 0.8, 0, 0.8, 0.8, 0.8, 0.8};
    const double ottenuti[] = {r.GammaG1Pianerottolo, r.GammaG2Pianerottolo, r.GammaG1Rampa, r.GammaG2Rampa, r.GammaQ,
                               r.GammaF[0], r.GammaF[1], r.GammaM[0], r.GammaM[1]};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(ottenuti[i], attesi[i]) << i;
    EXPECT_DOUBLE_EQ(r.SLU.Pianerottolo, 450 + 0.8 * 150);
    EXPECT_DOUBLE_EQ(r.SLU.F[0], 800);
    EXPECT_DOUBLE_EQ(r.Frequente.Pianerottolo, 600 + 0.7 * 200);
    EXPECT_DOUBLE_EQ(r.QuasiPermanente.Rampa, 600 + 0.6 * 200);
    EXPECT_DOUBLE_EQ(r.Rara.F[0], 1000);
    // Allowable stresses with the seismic action: 1.4 (G1 + G2) + 1.132 Q, the actions × 1.4,
    // the seismic combination 1.4 times the quasi-permanent one.
    d = Scala(100, 300, 100);
    d.MetodoCalcolo = 0, d.AzioneSismica = 1, d.ForzaF1 = 1000, d.AscissaF1 = 200;
    r = Analizza(d);
    EXPECT_NEAR(r.SLU.Pianerottolo, 1.4 * 600 + 1.132 * 200, 1e-9);
    EXPECT_NEAR(r.SLU.F[0], 1400, 1e-9);
    EXPECT_NEAR(r.Sismica.Rampa, 1.4 * r.QuasiPermanente.Rampa, 1e-9);
    // Limit states, S(T) 0.25: the seismic combination 1.25 × quasi-permanent, the design one has
    // no seismic term.
    d = Scala(100, 300, 100);
    d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.25;
    r = Analizza(d);
    EXPECT_NEAR(r.Sismica.Pianerottolo, 1.25 * (600 + 0.6 * 200), 1e-9);
    EXPECT_NEAR(r.SLU.Pianerottolo, 1.3 * 450 + 1.5 * 150 + 1.5 * 200, 1e-9);
}

TEST(AnalisiScala, CopiaDelCalcoloSbalziCaduteELuciNette) {
    // A cantilever of 30 beside a beam 60 wide is dropped; a landing of 15 on a beam 40 wide
    // has no clear part and the clear flight is 5 shorter; a beam lower than the slab is raised.
    DatiScala d = Scala(15, 300, 100);
    d.BaseTraveAppoggioSx = 40, d.BaseTraveAppoggioDx = 60, d.LuceSbalzoDx = 30, d.LuceSbalzoSx = 50;
    d.AltezzaTraveAppoggioSx = 10, d.AltezzaSolaio = 16;
    const RisultatiScala r = Analizza(d);
    ASSERT_TRUE(r.Riuscito);
    EXPECT_EQ(r.Calcolo.dati.LuceSbalzoDx, 0);
    EXPECT_EQ(r.Calcolo.dati.LuceSbalzoSx, 50);
    EXPECT_TRUE(r.Momento[TrattoScala::Des].empty());
    EXPECT_EQ(r.Calcolo.LucePianerottoloSxNetta, 0);
    EXPECT_EQ(r.Calcolo.LuceRampaNetta, 295);
    EXPECT_EQ(r.Calcolo.LuceNetta, 415 - 20 - 30);
    EXPECT_EQ(r.Calcolo.dati.AltezzaTraveAppoggioSx, 16);
    // The window's record is the caller's: not written.
    EXPECT_EQ(d.LuceSbalzoDx, 30);
    // Reactions equal the load: the span's end shears less the cantilever's.
    const std::vector<double>& V = r.Taglio[TrattoScala::Cam];
    const double q = r.SLU.Pianerottolo, qr = r.SLU.Rampa;
    const double totale = q * (0.15 + 1.0 + 0.5) + qr * 3.0;
    const double RA = V.front() - r.Taglio[TrattoScala::Sin].back(), RB = -V.back();
    EXPECT_NEAR(RA + RB, totale, 1e-6 * totale);
}

// The seismic combination's moments sized nothing: only its shears counted. Landings 100,
// flight 300, width 120, G1 650 and 450, G2 150, Q 200, S(T1) 0.7: fundamental 4981.5 kgm,
// seismic 5661.0.
TEST(AnalisiScala, LaCombinazioneSismicaEntraNegliEstremi) {
    DatiScala d = Scala(100, 300, 100);
    d.LarghezzaRampa = 120, d.CaricoG1Rampa = 650;
    RisultatiScala r = Analizza(d);
    EXPECT_NEAR(r.MomentoMaxPos, 4981.5, 1e-6);
    d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.7;
    r = Analizza(d);
    EXPECT_NEAR(r.Momento[TrattoScala::Cam][250], 4981.5, 1e-6);
    EXPECT_NEAR(r.MomentoSismico[TrattoScala::Cam][250], 5661.0, 1e-6);
    EXPECT_NEAR(r.MomentoMaxPos, 5661.0, 1e-6);
    int x = -1;
    EXPECT_NEAR(EstremoTratto(r, 'C', 0, 500, '+', x), 5661.0, 1e-6);
    EXPECT_EQ(x, 250);
}

// A couple competed with its design value alone: the most negative moment came out as the
// couple. Span 400 under 1000 kg/m, couple −1600 (design −2400) at 100: +2100 just left, −300
// just right.
TEST(AnalisiScala, EstremoTrattoAllaCoppiaPrendeIlValoreADestra) {
    DatiScala d = Scala(100, 200, 100);
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = 1000 / 1.3;
    d.CaricoG2Pianerottolo = d.CaricoG2Rampa = d.CaricoVariabile = 0;
    d.MomentoM1 = -1600, d.AscissaM1 = 100;
    const RisultatiScala r = Analizza(d);
    ASSERT_EQ(r.SaltoM[0].tratto, 'C');
    EXPECT_EQ(r.SaltoM[0].indice, 100);
    EXPECT_NEAR(r.Momento[TrattoScala::Cam][100], 2100, 1e-6);
    int x = -1;
    EXPECT_NEAR(EstremoTratto(r, 'C', 0, 400, '-', x), -300, 1e-6);
    EXPECT_EQ(x, 100);
    EXPECT_NEAR(EstremoTratto(r, 'C', -5, 900, '+', x), 2100, 1e-6);
    // Over a stretch that is nowhere positive, "+" gives 0 and leaves the abscissa alone.
    DatiScala n = Scala(100, 200, 100);
    n.CaricoG1Pianerottolo = n.CaricoG1Rampa = -100, n.CaricoG2Pianerottolo = n.CaricoG2Rampa = n.CaricoVariabile = 0;
    const RisultatiScala rn = Analizza(n);
    x = 77;
    EXPECT_EQ(EstremoTratto(rn, 'C', 0, 400, '+', x), 0);
    EXPECT_EQ(x, 77);
}

TEST(AnalisiScala, SenzaLuceNessunRisultato) {
    DatiScala d = Scala(0, 0, 0);
    const RisultatiScala r = Analizza(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_FALSE(r.Messaggio.empty());
    EXPECT_TRUE(r.Momento[TrattoScala::Cam].empty());
}

}  // namespace
}  // namespace dunor
