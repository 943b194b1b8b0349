// The lateral cantilever's input rules: the tabs and Enter, the empty-box check, the
// plausibility checks before a run and the automatic permanent loads of a solid or a lightened
// cantilever, against the test's own sum of ribs, topping and infill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cantilevers/carichi_sbalzo.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_input.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_validazione.h"

namespace dunor {
namespace {

// Enter on each tab: 0 … 6 round, 7 ⇄ 8, 9 … 25 round passing over the boxes of the other tabs;
// from the loads and the step of tab 1 up (17 → 18, 24 → 25), from 25 nowhere.
TEST(InputSbalzoLat, SchedeEInvio) {
    for (int i = 0; i < kNumCampiSbalzoLat; ++i) {
        const int t = SchedaCasellaSbalzoLat(i);
        const bool elastici = i <= 6 || (i >= 19 && i <= 23);
        const bool sbalzo = i == 7 || i == 8 || i == 17 || i == 18 || i == 24 || i == 25;
        EXPECT_EQ(t, elastici ? 0 : sbalzo ? 1 : 2) << i;
    }
    const auto sulla = [](int scheda) {
        return [scheda](int j) { return SchedaCasellaSbalzoLat(j) == scheda; };
    };
    struct Caso {
        int scheda, da, a;
    };
    for (const Caso& c : std::vector<Caso>{{0, 5, 6}, {0, 6, 0}, {1, 7, 8}, {1, 8, 7}, {2, 9, 10}, {2, 16, 9},
                                           {1, 17, 18}, {1, 24, 25}, {1, 25, 25}})
        EXPECT_EQ(ProssimaCasellaSbalzoLat(c.scheda, c.da, sulla(c.scheda)), c.a) << c.da;
    // From 18 the next box of its tab is the step (19 … 23 lie on tab 0).
    EXPECT_EQ(ProssimaCasellaSbalzoLat(1, 18, sulla(1)), 24);
}

// Every box must hold text, box 25 (G2) too; "0" is a value.
TEST(InputSbalzoLat, VerificaBaseValori) {
    DatiSbalzoLat d;
    for (auto& t : d.TestoDati) t = "0";
    EXPECT_FALSE(VerificaBaseValoriSbalzoLat(d));
    for (int i : {0, 15, 24, 25}) {
        DatiSbalzoLat v = d;
        v.TestoDati[i] = "";
        const auto r = VerificaBaseValoriSbalzoLat(v);
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->messaggio, "Campo dati vuoto non ammesso!");
        EXPECT_EQ(r->casella, i);
        EXPECT_EQ(r->scheda, SchedaCasellaSbalzoLat(i));
    }
}

DatiSbalzoLat Plausibile() {
    DatiSbalzoLat d;
    d.FasciaPiena = 25;
    d.Copriferro = 2.5;
    d.CoeffOmog = 15;
    d.AltezzaTraveBordo = 50;
    d.AltezzaSbalzo = 20;
    d.AltezzaGradino = 4;
    d.LuceSbalzo = 150;
    d.InterasseTravetti = 50;
    d.SpessoreNervatura = 10;
    d.AltezzaSolaio = 24;
    return d;
}

// The four checks with their messages, boxes and tabs; each refusal runs whatever the others
// found.
TEST(InputSbalzoLat, VerificaDati) {
    EXPECT_TRUE(VerificaDatiSbalzoLat(Plausibile(), 25, ',').empty());
    struct Caso {
        double DatiSbalzoLat::*campo;
        double valore;
        AvvisoSbalzoLat atteso;
    };
    const std::vector<Caso> casi = {
        {&DatiSbalzoLat::FasciaPiena, 0, {"Fascia piena=0: Valore non ammesso.\nProcedere comunque?", 16, 2, true}},
        {&DatiSbalzoLat::Copriferro, 1.5, {"Copriferro=1,5: Valore non ammesso.\nValore minimo: 2", 15, 2, false}},
        {&DatiSbalzoLat::CoeffOmog, 0, {"Coeff. omogen.=0: Valore non ammesso.\nValore consigliato: 15", 6, 0, false}},
        {&DatiSbalzoLat::AltezzaGradino, 35,
         {"Il Gradino deve essere compreso tra 0 e 30 cm\n Valore digitato non ammesso.", 24, 1, false}},
        {&DatiSbalzoLat::AltezzaGradino, 30.5,
         {"Il Gradino deve essere compreso tra 0 e 30 cm\n Valore digitato non ammesso.", 24, 1, false}},
    };
    for (const Caso& c : casi) {
        DatiSbalzoLat d = Plausibile();
        d.*c.campo = c.valore;
        EXPECT_EQ(VerificaDatiSbalzoLat(d, 25, ','), std::vector<AvvisoSbalzoLat>{c.atteso}) << c.atteso.messaggio;
    }
    // The bounds themselves are plausible; a step of 2.5 is checked as 2.5, never as 2.
    for (double g : {0.0, 30.0, 2.5}) {
        DatiSbalzoLat d = Plausibile();
        d.AltezzaGradino = g;
        EXPECT_TRUE(VerificaDatiSbalzoLat(d, 25, ',').empty()) << g;
    }
    DatiSbalzoLat d = Plausibile();
    d.AltezzaSbalzo = 47.5;
    d.AltezzaGradino = 2.5;  // the bound 50 - 47.5 itself
    EXPECT_TRUE(VerificaDatiSbalzoLat(d, 25, ',').empty());
    d.AltezzaGradino = 2.6;
    ASSERT_EQ(VerificaDatiSbalzoLat(d, 25, '.').size(), 1u);
    EXPECT_EQ(VerificaDatiSbalzoLat(d, 25, '.')[0].messaggio,
              "Il Gradino deve essere compreso tra 0 e 2.5 cm\n Valore digitato non ammesso.");
    // All four at once: the three refusals in order, and the run ends without the solid band's
    // question, whose Sì would not let it go on (it was asked first, and its Sì did nothing).
    DatiSbalzoLat tutti = Plausibile();
    tutti.FasciaPiena = 0, tutti.Copriferro = 0, tutti.CoeffOmog = 0, tutti.AltezzaGradino = 31;
    const auto r = VerificaDatiSbalzoLat(tutti, 25, ',');
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ((std::vector<int>{r[0].casella, r[1].casella, r[2].casella}), (std::vector<int>{15, 6, 24}));
    for (const AvvisoSbalzoLat& a : r) EXPECT_FALSE(a.domanda) << a.messaggio;
}

// What the run cannot work with is refused before it: spans, spacings and ribs not above 0,
// depths not above twice the cover, and no block width in the options (no box to show).
TEST(InputSbalzoLat, VerificaDatiGeometria) {
    struct Caso {
        double DatiSbalzoLat::*campo;
        double valore;
        AvvisoSbalzoLat atteso;
    };
    const std::vector<Caso> casi = {
        {&DatiSbalzoLat::LuceSbalzo, 0, {"Luce di calcolo=0: Valore non ammesso.\nDeve essere maggiore di 0", 7, 1, false}},
        {&DatiSbalzoLat::InterasseTravetti, 0,
         {"Interasse travetti=0: Valore non ammesso.\nDeve essere maggiore di 0", 14, SchedaCasellaSbalzoLat(14), false}},
        {&DatiSbalzoLat::SpessoreNervatura, 0,
         {"Spessore nervatura=0: Valore non ammesso.\nDeve essere maggiore di 0", 13, SchedaCasellaSbalzoLat(13), false}},
        {&DatiSbalzoLat::AltezzaSbalzo, 5,
         {"Altezza sbalzo=5: Valore non ammesso.\nDeve superare il doppio del copriferro (5)", 8, 1, false}},
        {&DatiSbalzoLat::AltezzaSolaio, 4.5,
         {"Altezza solaio=4,5: Valore non ammesso.\nDeve superare il doppio del copriferro (5)", 11,
          SchedaCasellaSbalzoLat(11), false}},
    };
    for (const Caso& c : casi) {
        DatiSbalzoLat d = Plausibile();
        d.*c.campo = c.valore;
        EXPECT_EQ(VerificaDatiSbalzoLat(d, 25, ','), std::vector<AvvisoSbalzoLat>{c.atteso}) << c.atteso.messaggio;
    }
    DatiSbalzoLat d = Plausibile();
    d.AltezzaSbalzo = 5.1;  // just above twice the cover
    EXPECT_TRUE(VerificaDatiSbalzoLat(d, 25, ',').empty());
    const auto r = VerificaDatiSbalzoLat(Plausibile(), 0, ',');
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].casella, -1);
    EXPECT_FALSE(r[0].domanda);
    EXPECT_NE(r[0].messaggio.find("Larghezza laterizi=0"), std::string::npos);
}

// Yes to the solid band's question goes on; No, or any refusal, stops.
TEST(InputSbalzoLat, ProcediDopoAvvisi) {
    DatiSbalzoLat d = Plausibile();
    d.FasciaPiena = 0;
    const auto solo_domanda = VerificaDatiSbalzoLat(d, 25, ',');
    EXPECT_TRUE(ProcediDopoAvvisiSbalzoLat(solo_domanda, {true}));
    EXPECT_FALSE(ProcediDopoAvvisiSbalzoLat(solo_domanda, {false}));
    d.Copriferro = 1;
    EXPECT_FALSE(ProcediDopoAvvisiSbalzoLat(VerificaDatiSbalzoLat(d, 25, ','), {true}));
    EXPECT_TRUE(ProcediDopoAvvisiSbalzoLat({}, {}));
}

// The test's own sum over one joist spacing [kg per metre of joist]: the rib bw (H - s), the
// topping i s, the infill (i - bw)(H - s) at w; over i/100 m per m².
double G1Atteso(double H, double s, double bw, double i, double w) {
    const double per_travetto = (2500 * bw * (H - s) + 2500 * i * s + w * (i - bw) * (H - s)) / 10000;
    return per_travetto / (i / 100);
}

// H 24, s 4, bw 10, i 50, no finishes: solid 600,00, lightened 296,00; the lightened load is the
// corner window's for the same build-up; box 25 gets the finishes with two decimals.
TEST(InputSbalzoLat, CarichiAutomatici) {
    DatiSbalzoLat d;
    d.AltezzaSbalzo = 24, d.SpessoreSoletta = 4, d.SpessoreNervatura = 10, d.InterasseTravetti = 50;
    FinitureScala nessuna;
    CarichiSbalzoLat pieno = AnalisiCarichiSbalzoLat(d, nessuna, ',');
    EXPECT_EQ(pieno.testo_g1, "600,00");
    EXPECT_EQ(pieno.testo_g2, "0,00");
    EXPECT_NEAR(pieno.carichi.G1, G1Atteso(24, 4, 10, 50, 2500), 1e-9);
    d.SbalzoAlleggerito = 1;
    CarichiSbalzoLat alleggerito = AnalisiCarichiSbalzoLat(d, nessuna, ',');
    EXPECT_EQ(alleggerito.testo_g1, "296,00");
    EXPECT_NEAR(alleggerito.carichi.G1, G1Atteso(24, 4, 10, 50, 600), 1e-9);
    DatiSbalzoAng angolo;
    angolo.AltezzaSbalzo = 24, angolo.SpessoreSoletta = 4, angolo.SpessoreNervatura = 10,
    angolo.InterasseTravetti = 50;
    EXPECT_EQ(alleggerito.carichi.G1, AnalisiCarichiSbalzoAng(angolo, nessuna, ',').carichi.G1);
    // Other build-ups against the sum, both kinds.
    for (const auto& [H, s, bw, i] : std::vector<std::array<double, 4>>{{18, 4, 10, 50}, {30, 5, 12, 60}}) {
        DatiSbalzoLat e;
        e.AltezzaSbalzo = H, e.SpessoreSoletta = s, e.SpessoreNervatura = bw, e.InterasseTravetti = i;
        for (int tipo : {0, 1}) {
            e.SbalzoAlleggerito = tipo;
            EXPECT_NEAR(AnalisiCarichiSbalzoLat(e, nessuna, '.').carichi.G1, G1Atteso(H, s, bw, i, tipo ? 600 : 2500),
                        1e-9)
                << H << " " << tipo;
        }
    }
    FinitureScala massetto;
    massetto.massetto = true, massetto.spess_massetto = 5, massetto.ps_massetto = 2000;
    EXPECT_EQ(AnalisiCarichiSbalzoLat(d, massetto, '.').testo_g2, "100.00");  // 2000·0.05 m
}

// The box texts: either separator, "-" and letters as 0; the window's own texts.
TEST(InputSbalzoLat, ValoriETesti) {
    DatiSbalzoLat d;
    d.TestoDati[kSlLuceSbalzo] = "172,5";
    d.TestoDati[kSlAltezzaGradino] = "2.5";
    d.TestoDati[kSlCaricoQ] = "-";
    d.TestoDati[kSlFasciaPiena] = "abc";
    AcquisisciParametriSbalzoLat(d);
    EXPECT_EQ(d.LuceSbalzo, 172.5);
    EXPECT_EQ(d.AltezzaGradino, 2.5);
    EXPECT_EQ(d.CaricoQ, 0);
    EXPECT_EQ(d.FasciaPiena, 0);
    EXPECT_EQ(TestoCasellaSbalzoLat(kSlFyk, 4500, ','), "4500");
    EXPECT_EQ(TestoCasellaSbalzoLat(kSlFyd, 3913.043, ','), "3913,04");
    EXPECT_EQ(TestoCasellaSbalzoLat(kSlCaricoG2, 147, ','), "147,00");
    for (int i : {8, 12, 13, 14}) EXPECT_TRUE(CasellaCarichiSbalzoLat(i)) << i;
    for (int i : {7, 11, 16, 24}) EXPECT_FALSE(CasellaCarichiSbalzoLat(i)) << i;
}

}  // namespace
}  // namespace dunor
