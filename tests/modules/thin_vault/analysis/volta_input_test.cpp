// The thin vault's input rules: the automatic stresses cut (not rounded) to two decimals, the
// steel list by Fyk and what an entry sets, Enter's cycles, the unit labels and the values read
// from the box texts.
#include <gtest/gtest.h>

#include <string>

#include "modules/thin_vault/analysis/volta_input.h"

namespace dunor {
namespace {

TEST(VoltaInput, TensioniAutomaticheTroncateADueDecimali) {
    struct Caso {
        const char* rck;
        char sep;
        const char *sc, *t0, *t1, *tt;
    };
    // 250: 85, 5.333…, 16.857…, 1.1 × 16.85 = 18.535; 300: 97.5, 6, 18.285…, 20.11…
    const Caso casi[] = {
        {"250", '.', "85", "5.33", "16.85", "18.53"},
        {"300", ',', "97,5", "6", "18,28", "20,1"},
        {"250,0", '.', "85", "5.33", "16.85", "18.53"},
    };
    for (const Caso& c : casi) {
        DatiVolta d;
        d.TestoDati[kVoRck] = c.rck;
        TensioniAutomaticheVolta(d, c.sep);
        EXPECT_EQ(d.TestoDati[kVoSigmaCAmm], c.sc) << c.rck;
        EXPECT_EQ(d.TestoDati[kVoTauC0], c.t0) << c.rck;
        EXPECT_EQ(d.TestoDati[kVoTauC1], c.t1) << c.rck;
        EXPECT_EQ(d.TestoDati[kVoTauTorsione], c.tt) << c.rck;
        EXPECT_EQ(d.TestoDati[kVoSigmaFeAmm], "") << "the steel's stress is the list's";
    }
    DatiVolta d;
    d.TestoDati[kVoRck] = "250";
    TensioniAutomaticheVolta(d, '.');
    EXPECT_DOUBLE_EQ(d.TauC0, 5.33);
    EXPECT_DOUBLE_EQ(d.TauTorsione, 18.53);

    // An empty Rck writes nothing; a low one writes only the stresses above 0.
    DatiVolta vuoto;
    vuoto.TestoDati[kVoSigmaCAmm] = "70";
    TensioniAutomaticheVolta(vuoto, '.');
    EXPECT_EQ(vuoto.TestoDati[kVoSigmaCAmm], "70");
    DatiVolta basso;
    basso.TestoDati[kVoRck] = "1";
    basso.TestoDati[kVoTauC0] = "9";
    TensioniAutomaticheVolta(basso, '.');
    EXPECT_EQ(basso.TestoDati[kVoSigmaCAmm], "22.75");
    EXPECT_EQ(basso.TestoDati[kVoTauC0], "2.01");
    DatiVolta nullo;
    nullo.TestoDati[kVoRck] = "0";
    nullo.TestoDati[kVoTauC0] = "9";
    TensioniAutomaticheVolta(nullo, '.');
    EXPECT_EQ(nullo.TestoDati[kVoTauC0], "2");
}

TEST(VoltaInput, ListaAcciai) {
    EXPECT_EQ(VoceAcciaioVolta(4500), 0);
    EXPECT_EQ(VoceAcciaioVolta(2150), 4);
    EXPECT_EQ(VoceAcciaioVolta(4400), -1);
    EXPECT_EQ(kAcciaiVolta[4].testo, std::string("Fe B22k"));

    const auto auto22 = ScegliAcciaioVolta(4, true);
    ASSERT_TRUE(auto22);
    EXPECT_EQ(auto22->TipoAcciaio, "FeB22k");
    EXPECT_EQ(auto22->Fyk, 2150);
    EXPECT_EQ(auto22->NumDiametri, 13);
    EXPECT_EQ(auto22->SigmaFeAmm, 1200);
    // Typed stresses: box 2 keeps what the user typed.
    const auto man22 = ScegliAcciaioVolta(4, false);
    ASSERT_TRUE(man22);
    EXPECT_FALSE(man22->SigmaFeAmm);
    EXPECT_EQ(man22->NumDiametri, 13);
    EXPECT_EQ(ScegliAcciaioVolta(1, true)->NumDiametri, 11);
    EXPECT_EQ(ScegliAcciaioVolta(1, true)->TipoAcciaio, "FeB44k");
    EXPECT_FALSE(ScegliAcciaioVolta(-1, true));
    EXPECT_FALSE(ScegliAcciaioVolta(5, true));
}

TEST(VoltaInput, InvioGiraNellaScheda) {
    const auto tutte = [](int) { return true; };
    const auto senza_1_5 = [](int b) { return b < 1 || b > 5; };
    struct Caso {
        int scheda, da, a;
        bool automatiche;
    };
    const Caso casi[] = {
        {0, 6, 0, false}, {0, 0, 1, false}, {1, 10, 7, false}, {1, 7, 8, false},
        {2, 12, 11, false}, {2, 11, 12, false}, {0, 0, 6, true}, {0, 6, 0, true},
    };
    for (const Caso& c : casi) {
        const auto ciclo = CicloSchedaVolta(c.scheda);
        ASSERT_TRUE(ciclo);
        EXPECT_EQ(ProssimaCasellaCiclo(*ciclo, c.da, c.automatiche ? std::function<bool(int)>(senza_1_5) : tutte), c.a)
            << c.da;
    }
    EXPECT_FALSE(CicloSchedaVolta(3));
    EXPECT_EQ(SchedaCasellaVolta(6), 0);
    EXPECT_EQ(SchedaCasellaVolta(7), 1);
    EXPECT_EQ(SchedaCasellaVolta(11), 2);
}

TEST(VoltaInput, UnitaDelleEtichette) {
    EXPECT_EQ(UnitaEtichettaVolta(EtichettaCasellaVolta(kVoCaricoUniforme), "ST"), "[kg/m\xC2\xB2]");
    EXPECT_EQ(UnitaEtichettaVolta(EtichettaCasellaVolta(kVoPressioneVento), "SI"), "[daN/m\xC2\xB2]");
    EXPECT_EQ(UnitaEtichettaVolta(EtichettaCasellaVolta(kVoRck), "ST"), "[kg/cm\xC2\xB2]");
    EXPECT_EQ(UnitaEtichettaVolta(EtichettaCasellaVolta(kVoTauTorsione), "SI"), "[daN/cm\xC2\xB2]");
    EXPECT_EQ(UnitaEtichettaVolta(EtichettaCasellaVolta(kVoLuceX), "SI"), "[cm]");
    EXPECT_FALSE(UnitaEtichettaVolta(EtichettaCasellaVolta(kVoCoeffOmog), "ST"));
    EXPECT_FALSE(UnitaEtichettaVolta(EtichettaCasellaVolta(kVoRck), "XX"));
    EXPECT_EQ(EtichettaCasellaVolta(kVoCoeffOmog), 0);
    EXPECT_EQ(EtichettaCasellaVolta(kVoPressioneVento), 2);
}

TEST(VoltaInput, ValoriDalleCaselle) {
    DatiVolta d;
    d.TestoDati = {"250", "-", ",", "2,5", "2.5", "12 cm", "", "1000", "abc", "1e3", "0", "300", "80"};
    LeggiDatiMaschera(d);
    EXPECT_EQ(d.Rck, 250);
    EXPECT_EQ(d.SigmaCAmm, 0);
    EXPECT_EQ(d.SigmaFeAmm, 0);
    EXPECT_EQ(d.TauC0, 2.5);
    EXPECT_EQ(d.TauC1, 2.5);
    EXPECT_EQ(d.TauTorsione, 12);
    EXPECT_EQ(d.CoeffOmogeneizzazione, 0);
    EXPECT_EQ(d.LuceX, 1000);
    EXPECT_EQ(d.LuceY, 0);
    EXPECT_EQ(d.AltezzaFalda, 1000);
    EXPECT_EQ(d.PressioneVento, 80);
}

}  // namespace
}  // namespace dunor
