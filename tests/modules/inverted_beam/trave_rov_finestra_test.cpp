// The inverted-beam window as a user meets it, headless: the module opened from the menu and
// the module toolbar, the shipped beam, boxes, lists, switches, grids and the project file.
#include <gtest/gtest.h>

#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "runtime/paths.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"

namespace dunor {
namespace {

using testing::FinestraTraveRov;

TEST_F(FinestraTraveRov, OpensFromTheMenuWithTheShippedBeam) {
    apri_modulo();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_TRUE(w().Caption().ends_with("Senza Nome)")) << w().Caption();
    EXPECT_EQ(box(kRovNumCampate), "2");
    EXPECT_EQ(box(kRovCostanteElastica), "2");
    EXPECT_EQ(box(kRovRck), "300");
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(w().GridTraRov[0].Rows(), 5);
    EXPECT_EQ(w().GridTraRov[1].Rows(), 4);
    EXPECT_EQ(w().GridTraRov[1].Cols(), 8) << "limit states: the code column";
    EXPECT_EQ(cella(0, 1, 0), "sb. sin");
    EXPECT_EQ(cella(0, 4, 0), "sb. des");
    EXPECT_EQ(cella(0, 2, 1), "600");
    EXPECT_EQ(cella(0, 2, 2), "1550");
    EXPECT_EQ(cella(1, 2, 1), "P2");
    EXPECT_EQ(cella(1, 2, 3), "100000");
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    EXPECT_EQ(OpzioniModulo.NumSezCampata, 10);
    EXPECT_EQ(OpzioniModulo.AltQuote, 2.5);
    EXPECT_FALSE(Modulo.DatiModificati);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
}

}  // namespace
}  // namespace dunor
