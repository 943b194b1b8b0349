// The data side of the wall's grids: where a cell's value goes, the default tables and the
// restore, and the layer and side arrays kept through a change of count.
#include "modules/retaining_wall/analysis/muro_griglie.h"

#include <gtest/gtest.h>

#include "modules/retaining_wall/analysis/muro_esempio.h"

namespace dunor {
namespace {

TEST(MuroGriglie, CelleDegliStratiEDelProfilo) {
    DatiMuro d = DatiDemo("Muro a mensola");
    MemorizzaCellaStrati(d, 1, 3, 30);
    EXPECT_EQ(d.Strati[1].AngoloAttrito, 30);
    MemorizzaCellaStrati(d, 1, 9, 0.4);
    EXPECT_EQ(d.Strati[1].CoesioneNonDrenata, 0.4);
    // The last layer's height stores 5000 whatever was typed.
    MemorizzaCellaStrati(d, 2, 1, 120);
    EXPECT_EQ(d.Strati[2].AltezzaStrato, 5000);
    const DatiMuro prima = d;
    MemorizzaCellaStrati(d, 1, 10, 7);  // the picture column
    MemorizzaCellaStrati(d, 3, 2, 7);   // no such layer
    MemorizzaCellaProfilo(d, 3, 1, 7);  // no such side
    EXPECT_EQ(d, prima);
    MemorizzaCellaProfilo(d, 1, 2, -40);
    EXPECT_EQ(d.LatoDh[1], -40);
    EXPECT_EQ(ValoreCellaProfilo(d, 2, 3), 1500);
    EXPECT_EQ(ValoreCellaMuro("1,5"), 1.5);
    EXPECT_EQ(ValoreCellaMuro("2.5x"), 2.5);
    EXPECT_EQ(ValoreCellaMuro(""), 0);
}

// A cell shows and an edit writes the same slot; the R row under sliding changes only
// GammaR of sliding.
TEST(MuroGriglie, CelleDeiCoefficienti) {
    for (bool sismica : {false, true}) {
        for (int p = 0; p < kParametriCoeff; ++p) {
            for (int col = kPrimaColonnaCoeff; col <= kUltimaColonnaCoeff; ++col) {
                CoeffParziali c = sismica ? CoeffSismiciDefault() : CoeffStaticiDefault();
                const CoeffParziali prima = c;
                MemorizzaCellaCoeff(c, sismica, p, col, 9.5);
                EXPECT_EQ(ValoreCellaCoeff(c, sismica, p, col), 9.5);
                int cambiati = 0;
                for (int q = 0; q < kParametriCoeff; ++q)
                    for (int s = 0; s < kNumIndiciCoeff; ++s)
                        cambiati += SerieCoeff(c, q)[s] != SerieCoeff(prima, q)[s];
                EXPECT_EQ(cambiati, 1) << sismica << " " << p << " " << col;
            }
        }
    }
    CoeffParziali c = CoeffStaticiDefault();
    MemorizzaCellaCoeff(c, false, 10, 3, 1.3);
    EXPECT_EQ(c.GammaR[kVerScorrimento], 1.3);
    EXPECT_EQ(c.GammaR[kVerRibaltamento], 1.15);
    // Under global stability the static grid shows set 3 (A2+M2), elsewhere set 1.
    EXPECT_EQ(IndiceCellaCoeff(false, 0, 5), kSetA2M2);
    EXPECT_EQ(IndiceCellaCoeff(false, 0, 2), kSetA1M1);
    EXPECT_EQ(IndiceCellaCoeff(true, 6, 2), kSetA2M2);
    EXPECT_EQ(IndiceCellaCoeff(true, 0, 5), kSetA1M1);
}

TEST(MuroGriglie, TabelleDefaultERipristino) {
    const CoeffParziali s = CoeffStaticiDefault();
    EXPECT_EQ(s.GammaR, (CoeffParziali::Serie{1, 1.15, 1.1, 1.4, 1.1, 1.0}));
    EXPECT_EQ(s.GammaG2Sfav, (CoeffParziali::Serie{1, 1.5, 1.5, 1.3, 0, 0}));
    EXPECT_EQ(s.GammaTanPhi, (CoeffParziali::Serie{1, 1, 1.25, 1.25, 0, 0}));
    const CoeffParziali z = CoeffSismiciDefault();
    EXPECT_EQ(z.GammaR, (CoeffParziali::Serie{1, 1.0, 1.0, 1.2, 1.2, 1.0}));
    EXPECT_EQ(z.GammaQFav, (CoeffParziali::Serie{1, 1, 1, 1, 0, 0}));
    CoeffParziali c = s;
    for (int p = 0; p < kParametriCoeff; ++p)
        for (int k = 1; k <= 5; ++k) SerieCoeff(c, p)[k] = 7;
    RipristinaCoeff(c, s);
    for (int p = 0; p < kParametriCoeff - 1; ++p) EXPECT_EQ(SerieCoeff(c, p)[4], 7);  // beyond set 3
    c.GammaTanPhi[4] = c.GammaTanPhi[5] = 0;
    for (int p = 0; p < kParametriCoeff - 1; ++p) SerieCoeff(c, p)[4] = SerieCoeff(c, p)[5] = 0;
    EXPECT_EQ(c, s);
}

TEST(MuroGriglie, RidimensionaTieneLeRigheCheRestano) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.Strati[1].NumPuntiPoligono = 5;  // a working field of the last run
    const StratoTerreno primo = [&] {
        StratoTerreno s = d.Strati[1];
        s.NumPuntiPoligono = 0;
        return s;
    }();
    const StratoTerreno secondo = d.Strati[2];
    d.NumStrati = 3;
    RidimensionaStrati(d, d.NumLatiProfilo, 2);
    ASSERT_EQ(d.Strati.size(), 4u);
    EXPECT_EQ(d.Strati[1], primo);  // its lower boundary kept, working fields cleared
    EXPECT_EQ(d.Strati[2], secondo);
    EXPECT_EQ(d.Strati[3], StratoTerreno{});
    d.Strati[3].PesoSpecifico = 1800;
    d.NumStrati = 2;
    RidimensionaStrati(d, d.NumLatiProfilo, 3);
    ASSERT_EQ(d.Strati.size(), 3u);
    EXPECT_EQ(d.Strati[2], secondo);
    d.NumLatiProfilo = 1;
    RidimensionaStrati(d, 2, 2);
    EXPECT_EQ(d.LatoLx, (std::vector<double>{0, 200, 0}));
    d.NumLatiProfilo = 3;
    RidimensionaStrati(d, 1, 2);
    EXPECT_EQ(d.LatoQ, (std::vector<double>{0, 0, 0, 0, 0}));
    EXPECT_EQ(d.LatoDh, (std::vector<double>{0, 60, 0, 0, 0}));
}

}  // namespace
}  // namespace dunor
