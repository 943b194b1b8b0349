#include "catalog/profili.h"

#include <gtest/gtest.h>

#include "common/records/stato_sezione.h"

namespace dunor {
namespace {

// IPE 80 of the steel tables: A = 7.64 cm², Iw = 118 cm⁶.
TEST(ScegliProfiloI, Ipe80FillsTheRecordAndNamesTheSection) {
    AzzeraStatoProgramma();
    const std::string barra =
        ScegliProfiloI({1, "IPE", "IPE", 10}, {"IPE 80", 8, 4.6f, 0.52f, 0.38f, 0.5f, 23.22, 5.82, 0.70});
    const auto& sv = SezioneVerifica;
    const ProfiloAcciaio& p = sv.Profilato;
    EXPECT_EQ(NomeProfilo(p), "IPE");
    EXPECT_EQ(p.CodiceFamiglia, 10);
    EXPECT_NEAR(p.AreaProfilo, 7.64, 0.005);
    EXPECT_NEAR(p.CostanteIngobbamento, 118, 0.5);
    EXPECT_EQ(p.ModuloPlasticoY, 23.22);
    EXPECT_EQ(p.RaggioEstremita, 0);
    EXPECT_EQ(p.PendenzaAla, 0);
    ASSERT_EQ(p.NomiPiatti.ubound(), 3);
    EXPECT_EQ(p.NomiPiatti(2), "anima");
    EXPECT_EQ(sv.TipoSezione, "Profilato IPE 80");
    EXPECT_EQ(barra, "Profilato IPE 80");
    EXPECT_EQ(sv.ChiaveProfilo, "01-MNU_Profili_IPE");
}

// IPN 100: flange 0.68 thick at a quarter of the width, slope 14 %.
TEST(ScegliProfiloI, IpnFlangeEdge) {
    AzzeraStatoProgramma();
    ScegliProfiloI({12, "IPN", "IPN", 11}, {"IPN 100", 10, 5, 0.68f, 0.45f, 0.45f, 0, 0, 0});
    const ProfiloAcciaio& p = SezioneVerifica.Profilato;
    EXPECT_FLOAT_EQ(p.PendenzaAla, 0.14f);
    EXPECT_FLOAT_EQ(p.SpessoreAlaBordo, 0.68f - 5 / 4.0f * 0.14f);
    EXPECT_EQ(SezioneVerifica.ChiaveProfilo, "12-MNU_Profili_IPN");
}

TEST(AreaProfiloHSD, Formula) {
    // 50 deep, flanges 30 × 2 and 20 × 1.5, web 1, weld 0.5.
    EXPECT_DOUBLE_EQ(AreaProfiloHSD(50, 30, 2, 20, 1.5, 1, 0.5), 46.5 + 60 + 30 + 0.5);
}

}  // namespace
}  // namespace dunor
