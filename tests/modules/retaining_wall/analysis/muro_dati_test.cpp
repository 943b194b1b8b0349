#include "modules/retaining_wall/analysis/muro_dati.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/errors.h"

namespace dunor {
namespace {

// Every box feeds its own variable: two boxes sharing one field would lose a value on reading.
TEST(MuroDati, OgniCasellaHaLaSuaVariabile) {
    DatiMuro d = DatiMuroIniziali("Muro a mensola");
    std::set<const double*> visti;
    for (int i = 0; i < kNumCampiMuro; ++i) {
        if (CampoInteroMuro(i)) continue;
        EXPECT_TRUE(visti.insert(&CampoMuro(d, i)).second) << "box " << i;
    }
    EXPECT_EQ(visti.size(), static_cast<size_t>(kNumCampiMuro - 2));
    // Writing each box by index and reading it back by index gives its own value.
    for (int i = 0; i < kNumCampiMuro; ++i) ImpostaCampoMuro(d, i, 100 + i);
    for (int i = 0; i < kNumCampiMuro; ++i) EXPECT_EQ(ValoreCampoMuro(d, i), 100 + i) << "box " << i;
    EXPECT_EQ(d.NumStrati, 118);
    EXPECT_EQ(d.NumLatiProfilo, 127);
    EXPECT_EQ(d.Rck, 100);
    EXPECT_EQ(d.SpessoreMensolaEsEstremita, 153);
}

TEST(MuroDati, IndiciFuoriDalleCaselle) {
    DatiMuro d;
    for (int i : {-1, kNumCampiMuro}) {
        try {
            ValoreCampoMuro(d, i);
            ADD_FAILURE() << i;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
    EXPECT_THROW(CampoMuro(d, kMuroNumStrati), rt::Error);
}

TEST(MuroDati, RecordVuotoDiUnTipo) {
    const DatiMuro d = DatiMuroIniziali("Muro di cantina");
    EXPECT_TRUE(EMuroCantina(d));
    EXPECT_FALSE(EMuroGravita(d));
    EXPECT_EQ(d.Strati.size(), 2u);  // record 0 and the one layer
    EXPECT_EQ(d.LatoLx.size(), 3u);  // 0 … NumLatiProfilo + 1
    EXPECT_EQ(d.CoeffStatici.GammaTanPhi[kSetCaratteristico], 1);
    EXPECT_EQ(d.CoeffSismici.GammaR[0], 1);
    EXPECT_EQ(d.CoeffStatici.GammaR[kVerRibaltamento], 0);
}

}  // namespace
}  // namespace dunor
