// The corner cantilever's own input rules: the values of its boxes, the texts it writes, its
// tabs and Enter's runs, the check before a run and the texts of the automatic loads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"
#include "runtime/errors.h"

namespace dunor {
namespace {

DatiSbalzoAng Pieno() {
    DatiSbalzoAng d;
    for (int i = 0; i < kNumCampiSbalzoAng; ++i) d.TestoDati[i] = "1";
    return d;
}

TEST(InputSbalzoAng, ValoriDelleCaselle) {
    DatiSbalzoAng d = Pieno();
    d.TestoDati[kSaLuceSbalzo] = "18,5";
    d.TestoDati[kSaAltezzaSbalzo] = "18.5";
    d.TestoDati[kSaCopriferro] = "0,5";
    d.TestoDati[kSaFasciaPiena] = ",";
    d.TestoDati[kSaCaricoAccidentale] = "-";
    d.TestoDati[kSaFyd] = "3913,04";
    d.TestoDati[kSaCaricoPermNonStrutturale] = "";
    AcquisisciParametriSbalzoAng(d);
    EXPECT_EQ(d.LuceSbalzo, 18.5);
    EXPECT_EQ(d.AltezzaSbalzo, 18.5);
    EXPECT_EQ(d.Copriferro, 0.5);
    EXPECT_EQ(d.FasciaPiena, 0);
    EXPECT_EQ(d.CaricoAccidentale, 0);
    EXPECT_EQ(d.Fyd, 3913.04);
    EXPECT_EQ(d.CaricoPermNonStrutturale, 0);
    EXPECT_EQ(d.Rck, 1);
    EXPECT_THROW(ValoreCampoSbalzoAng(d, kNumCampiSbalzoAng), rt::Error);
}

TEST(InputSbalzoAng, TestiScrittiDallaFinestra) {
    EXPECT_EQ(TestoCasellaSbalzoAng(kSaCaricoPermStrutturale, 296, ','), "296,0");
    EXPECT_EQ(TestoCasellaSbalzoAng(kSaCaricoPermNonStrutturale, 0, '.'), "0.0");
    EXPECT_EQ(TestoCasellaSbalzoAng(kSaFcd, 141.1, ','), "141,10");
    EXPECT_EQ(TestoCasellaSbalzoAng(kSaFyd, 3913.043478, ','), "3913,04");
    EXPECT_EQ(TestoCasellaSbalzoAng(kSaFyk, 4500, ','), "4500");
    EXPECT_EQ(TestoCasellaSbalzoAng(kSaSigmaCAmm, 47.5, ','), "47,5");
    EXPECT_EQ(TestoCasellaSbalzoAng(kSaTauTorsione, 20.1, '.'), "20.1");
}

// Enter's runs 0 … 6, 7 … 12 and 13 … 26 with the boxes that cannot take the focus passed over;
// from the design strengths on tab 0 the search goes up to 26 and stops.
TEST(InputSbalzoAng, SchedeEInvio) {
    for (int i : {0, 6, 21, 25}) EXPECT_EQ(SchedaCasellaSbalzoAng(i), 0) << i;
    for (int i : {7, 12}) EXPECT_EQ(SchedaCasellaSbalzoAng(i), 1) << i;
    for (int i : {13, 20, 26}) EXPECT_EQ(SchedaCasellaSbalzoAng(i), 2) << i;
    // What each tab shows can take the focus, by the method (T.A. shows 1 … 5, S.L. 21 … 25).
    const auto visibili = [](int scheda, bool sl) {
        return [=](int j) {
            if (SchedaCasellaSbalzoAng(j) != scheda) return false;
            if (j >= 1 && j <= 5) return !sl;
            if (j >= 21 && j <= 25) return sl;
            return true;
        };
    };
    EXPECT_EQ(ProssimaCasellaSbalzoAng(0, 0, visibili(0, false)), 1);
    EXPECT_EQ(ProssimaCasellaSbalzoAng(0, 5, visibili(0, false)), 6);
    EXPECT_EQ(ProssimaCasellaSbalzoAng(0, 6, visibili(0, false)), 0);
    EXPECT_EQ(ProssimaCasellaSbalzoAng(0, 0, visibili(0, true)), 6);
    EXPECT_EQ(ProssimaCasellaSbalzoAng(0, 21, visibili(0, true)), 22);
    EXPECT_EQ(ProssimaCasellaSbalzoAng(0, 25, visibili(0, true)), 25);
    EXPECT_EQ(ProssimaCasellaSbalzoAng(1, 12, visibili(1, false)), 7);
    EXPECT_EQ(ProssimaCasellaSbalzoAng(2, 20, visibili(2, true)), 26);
    EXPECT_EQ(ProssimaCasellaSbalzoAng(2, 26, visibili(2, true)), 13);
}

// Fault pinned: a box holding "0" (no solid band, no variable load) was emptied at the next
// open, written back empty, and stopped every later run. "0" is a value; only an empty text
// stops the run, box 26 (G2) never; a box the method hides counts like the others.
TEST(InputSbalzoAng, VerificaBaseValori) {
    DatiSbalzoAng d = Pieno();
    d.TestoDati[kSaFasciaPiena] = "0";
    d.TestoDati[kSaCaricoAccidentale] = "0";
    d.TestoDati[kSaCaricoPermNonStrutturale] = "";
    EXPECT_FALSE(VerificaBaseValoriSbalzoAng(d));
    struct Caso {
        int casella, scheda;
    };
    for (const Caso& c : {Caso{kSaRck, 0}, Caso{kSaAltezzaPilastro, 1}, Caso{kSaCopriferro, 2}, Caso{kSaFyd, 0}}) {
        DatiSbalzoAng v = d;
        v.TestoDati[c.casella] = "";
        v.TestoDati[kSaCaricoAccidentale] = "";  // a later empty box does not come first
        const auto r = VerificaBaseValoriSbalzoAng(v);
        ASSERT_TRUE(r) << c.casella;
        EXPECT_EQ(r->messaggio, "Campo dati vuoto non ammesso!");
        EXPECT_EQ(r->casella, c.casella < kSaCaricoAccidentale ? c.casella : kSaCaricoAccidentale);
        EXPECT_EQ(r->scheda, c.casella < kSaCaricoAccidentale ? c.scheda : 2);
    }
}

TEST(InputSbalzoAng, CaselleCheAvvianoICarichi) {
    std::set<int> si;
    for (int i = 0; i < kNumCampiSbalzoAng; ++i)
        if (CasellaCarichiSbalzoAng(i)) si.insert(i);
    // The depth of the floor behind (13) does not count: the loads are the cantilever's.
    EXPECT_EQ(si, (std::set<int>{kSaAltezzaSbalzo, kSaSpessoreSoletta, kSaSpessoreNervatura, kSaInterasseTravetti}));
}

// H 24, s 4, bw 10, i 50 into boxes 19 and 26 with one decimal: 296,0 and 0,0; with 5 cm of
// screed at 2000: 100,0 in box 26, or 396,0 and 0,0 when the finishes are structural; i 0: per
// metre of joist. The loads follow the cantilever's depth H, not the floor's.
TEST(InputSbalzoAng, TestiDeiCarichiAutomatici) {
    DatiSbalzoAng d;
    d.AltezzaSbalzo = 24;
    d.AltezzaSolaio = 30;
    d.SpessoreSoletta = 4;
    d.SpessoreNervatura = 10;
    d.InterasseTravetti = 50;
    FinitureScala nessuna;
    FinitureScala massetto;
    massetto.massetto = true;
    massetto.spess_massetto = 5;
    massetto.ps_massetto = 2000;
    CarichiSbalzoAng c = AnalisiCarichiSbalzoAng(d, nessuna, ',');
    EXPECT_EQ(c.testo_g1, "296,0");
    EXPECT_EQ(c.testo_g2, "0,0");
    c = AnalisiCarichiSbalzoAng(d, massetto, ',');
    EXPECT_EQ(c.testo_g1, "296,0");
    EXPECT_EQ(c.testo_g2, "100,0");
    massetto.tipo_carico_finiture = 1;
    c = AnalisiCarichiSbalzoAng(d, massetto, '.');
    EXPECT_EQ(c.testo_g1, "396.0");
    EXPECT_EQ(c.testo_g2, "0.0");
    d.InterasseTravetti = 0;
    c = AnalisiCarichiSbalzoAng(d, nessuna, ',');
    EXPECT_EQ(c.testo_g1, "38,0");  // 2500·10·20 + 600·(0 - 10)·20, over 10000
}

}  // namespace
}  // namespace dunor
