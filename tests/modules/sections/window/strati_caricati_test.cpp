#include "modules/sections/window/strati_caricati.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/text.h"

namespace dunor::sez {
namespace {

DatiSezione Rettangolo() {
    DatiSezione d;
    d.Poligono = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    d.CopriferroSup = d.CopriferroInf = 3;
    d.TipoAcciaio = "B450C";
    return d;
}

std::string Fi(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

TEST(StratiCaricati, PerNumeroSecondoDiametroAlCentro) {
    auto d = Rettangolo();
    d.ModoFerriSup = 1;
    d.NumFeSup1 = 4;
    d.NumFeSup2 = 2;
    d.IndFiSup1 = 5;  // ø16
    d.IndFiSup2 = 7;  // ø20
    d.ModoFerriInf = 1;
    d.BloccaArmature = 1;
    const auto r = RicostruisciStrati(d, [](const std::string&) { return false; });
    const int attesi[] = {16, 16, 20, 20, 16, 16};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(d.FerriSup.DiametroFerro(i), attesi[i - 1]) << i;
    EXPECT_EQ(d.FerriSup.TestoFerri, Fi(4, 16) + " + " + Fi(2, 20));
    EXPECT_EQ(d.FerriSup.Assegnato, 1);
    EXPECT_EQ(r.FerroBloccatoSup, std::vector<bool>(6, true));
    EXPECT_TRUE(r.FerroBloccatoInf.empty());
}

TEST(StratiCaricati, PerAreaRiscelto) {
    auto d = Rettangolo();
    d.ModoFerriInf = 0;
    d.AreaFeInf = 10;
    d.FiUnicoInf = 1;
    d.IndFiInfMin = 3;  // ø12
    const auto r = RicostruisciStrati(d, [](const std::string&) { return false; });
    EXPECT_DOUBLE_EQ(r.basi.BaseInf, 30);
    EXPECT_EQ(d.FerriInf.TestoFerri, Fi(7, 14));
    EXPECT_EQ(d.NumFeAreaInf1, 7);
    EXPECT_EQ(r.FerroBloccatoInf, std::vector<bool>(7, false));
}

TEST(StratiCaricati, AcciaioNonRicostruito) {
    auto d = Rettangolo();
    d.Materiale = "Acciaio";
    d.NumFeSup1 = 3;
    d.IndFiSup1 = 6;
    RicostruisciStrati(d, [](const std::string&) { return true; });
    EXPECT_EQ(d.FerriSup.NumFerri1, 0);
}

}  // namespace
}  // namespace dunor::sez

namespace dunor::sez {
namespace {

// A sheet of pitch 20, rib 6.5, flanges 3 and 4 wide, one web step 0.5 long and 0.1 deep:
// slope ((20 − 3 − 4)/2 − √(0.25 − 0.01)) / (6.5 − 0.1).
TEST(AngoliLamiera, DalleDimensioniSalvate) {
    ProfiloAcciaio p;
    p.Altezza = 6.5f;
    p.Base = 20;
    p.RaggioRaccordo = 4;
    p.RaggioEstremita = 3;
    IrrigidimentiLamiera l;
    l.NumIrrigAnima = 1;
    l.LunghezzaIrrigAnima1 = 0.5f;
    l.ProfonditaIrrigAnima1 = 0.1f;
    l.LarghezzaIrrigSup = 1;
    l.ProfonditaIrrigSup = 0.6f;
    const auto a = RicalcolaAngoliLamiera(p, l);
    const double r1 = std::sqrt(0.25 - 0.01);
    EXPECT_NEAR(p.PendenzaAla, (6.5 - r1) / 6.4, 1e-6);
    EXPECT_NEAR(a.AngoloAnima, std::atan((6.5 - r1) / 6.4), 1e-6);
    EXPECT_NEAR(a.AngoloIrrigAla1, std::atan(0.5 / 0.6), 1e-6);
    EXPECT_NEAR(a.AngoloIrrigAnima1, std::atan(r1 / 0.1), 1e-5);
    EXPECT_DOUBLE_EQ(a.AngoloIrrigAla2, 0);
}

}  // namespace
}  // namespace dunor::sez
