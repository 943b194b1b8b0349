// The plane frame's input rules: the automatic stresses, the material lists, the counts and the
// numbers a box or cell text stands for.
#include <gtest/gtest.h>

#include "modules/plane_frame/analysis/telaio_input.h"

namespace dunor {
namespace {

// Worked values: 60 + (Rck − 150)/4, 4 + (Rck − 150)/75, 14 + (Rck − 150)/35 and 1.1 × the
// last, each cut (not rounded) to two decimals.
TEST(TelaioInput, TensioniAutomaticheDaRck) {
    struct Caso {
        const char* rck;
        double s, t0, t1, tt;
    } casi[] = {{"250", 85, 5.33, 16.85, 18.53}, {"300", 97.5, 6, 18.28, 20.1}, {"100", 47.5, 3.33, 12.57, 13.82}};
    for (const Caso& c : casi) {
        DatiTelaio d;
        d.TestoDati[kTpRck] = c.rck;
        CalcolaTensioniAmm(d);
        EXPECT_DOUBLE_EQ(d.SigmaCAmm, c.s) << c.rck;
        EXPECT_DOUBLE_EQ(d.TauC0, c.t0) << c.rck;
        EXPECT_DOUBLE_EQ(d.TauC1, c.t1) << c.rck;
        EXPECT_DOUBLE_EQ(d.TauTorsione, c.tt) << c.rck;
        EXPECT_EQ(NumeroTelaio(d.TestoDati[kTpTauC1]), c.t1) << c.rck;
    }
    // An empty Rck box fills nothing.
    DatiTelaio vuoto;
    CalcolaTensioniAmm(vuoto);
    EXPECT_EQ(vuoto.TestoDati[kTpSigmaCAmm], "");
}

TEST(TelaioInput, ListeDeiMateriali) {
    DatiTelaio d;
    ScegliAcciaioTelaio(d, 3);  // "Fe B32k"
    EXPECT_STREQ(kAcciaiTelaio[3].testo, "Fe B32k");
    EXPECT_EQ(d.TestoDati[kTpSigmaFeAmm], "1600");
    EXPECT_EQ(d.Fyk, 3150);
    EXPECT_EQ(d.TipoAcciaio, "FeB32k");
    EXPECT_EQ(kAcciaiTelaio[3].num_diametri, 13);
    EXPECT_EQ(kAcciaiTelaio[0].num_diametri, 11);
    ScegliClasseTelaio(d, 10);
    EXPECT_EQ(d.ClasseCls, "C50/60");
    EXPECT_EQ(d.TestoDati[kTpRck], "600");
    EXPECT_TRUE(AvvisoClasseTelaio(10));   // "C50/60" shows the notice
    EXPECT_FALSE(AvvisoClasseTelaio(9));   // "C45/55" hides it
    EXPECT_STREQ(kClassiTelaio[9].testo, "C45/55");
}

TEST(TelaioInput, ConteggiDelleCaselle) {
    struct Caso {
        int casella;
        const char* testo;
        int atteso;  // -1: refused
    } casi[] = {
        {kTpNumPilastri, "1", 2},   {kTpNumImpalcati, "0", 1},   {kTpNumPilastri, "3,7", 4},
        {kTpNumPilastri, "3.7", 4}, {kTpNumPilastri, "2,5", 2},  {kTpNumPilastri, "abc", 2},
        {kTpNumImpalcati, "", 1},   {kTpNumPilastri, "51", 51},  {kTpNumPilastri, "52", -1},
        {kTpNumImpalcati, "100", 100}, {kTpNumImpalcati, "200", -1}, {kTpNumPilastri, "99999999", -1},
    };
    for (const Caso& c : casi) {
        const ConteggioLetto r = ConteggioCasella(c.casella, c.testo);
        if (c.atteso < 0) {
            EXPECT_FALSE(r.valore) << c.testo;
            EXPECT_NE(r.messaggio.find("Valore non ammesso."), std::string::npos) << c.testo;
        } else {
            ASSERT_TRUE(r.valore) << c.testo;
            EXPECT_EQ(*r.valore, c.atteso) << c.testo;
        }
    }
    EXPECT_EQ(ConteggioCasella(kTpNumPilastri, "200").messaggio,
              "Numero di pilastri=200: Valore non ammesso. Il massimo è 51.");
    EXPECT_EQ(ConteggioCasella(kTpNumImpalcati, "200").messaggio,
              "Numero di impalcati=200: Valore non ammesso. Il massimo è 100.");
}

TEST(TelaioInput, NumeriDiCaselleECelle) {
    struct Caso {
        const char* testo;
        double atteso;
    } casi[] = {{"2,5", 2.5}, {"2.5", 2.5}, {"12 cm", 12}, {"abc", 0}, {"", 0}, {"-3", -3}, {",", 0}, {"-", 0}};
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(NumeroTelaio(c.testo), c.atteso) << c.testo;
}

TEST(TelaioInput, RigheDellePagine) {
    // Three bays a storey: row 4 is storey 2, bay 1, and back.
    EXPECT_EQ(PianoDellaRiga(4, 3), 2);
    EXPECT_EQ(ElementoDellaRiga(4, 3), 1);
    EXPECT_EQ(ElementoDellaRiga(3, 3), 3);
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(RigaDi(PianoDellaRiga(r, 4), ElementoDellaRiga(r, 4), 4), r);
}

}  // namespace
}  // namespace dunor
