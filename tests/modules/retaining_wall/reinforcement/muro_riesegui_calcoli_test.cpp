// The re-check's reading of the edited bars and the crack table of the indirect method.
#include <gtest/gtest.h>

#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

// Table points: the break points of the indirect method's table and one point inside a
// segment, interpolated here by hand (σ 220 lies halfway from 200 to 240).
TEST(MuroFessure, DiametroEPassoDellaTabella) {
    struct Caso { double sigma, limite, diametro, passo; };
    const Caso casi[] = {
        {160, 0.3, 32, 300}, {160, 0.2, 25, 200},
        {280, 0.3, 12, 150}, {280, 0.2, 8, 50},
        {220, 0.3, (25 + 16) / 2.0, 225}, {220, 0.2, (16 + 12) / 2.0, 125},
        {240, 0.3, 16, 200},
        {100, 0.3, 32, 300},  // below the table: held to the largest
        {400, 0.3, 8, 50}, {400, 0.2, 6, 50},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "sigma " << c.sigma << " limite " << c.limite);
        EXPECT_NEAR(DiametroMaxFessure(c.sigma, c.limite), c.diametro, 1e-9);
        EXPECT_NEAR(PassoMaxFessure(c.sigma, c.limite), c.passo, 1e-9);
    }
}

TEST(MuroFessure, LimiteDelleCondizioniAmbientali) {
    EXPECT_EQ(LimiteAperturaFessure("Ordinarie", 0.1), 0.3);
    EXPECT_EQ(LimiteAperturaFessure("Aggressive", 0.1), 0.2);
    EXPECT_EQ(LimiteAperturaFessure("Molto Aggressive", 0.1), 0.2);
    EXPECT_EQ(LimiteAperturaFessure("Sconosciute", 0.25), 0.25);  // keeps the previous
}

// Regression: reading only the first group of a text took 5 bars of 12 mm out of
// "5ø12/m+3ø20/m", so the 20 mm bars standing in the section passed a limit of 16 mm.
TEST(MuroFessure, TestoConDueDiametriContaTuttiIGruppiEPrendeIlMaggiore) {
    const auto f = FerriSezioneFessure("5" + fi + "12/m+3" + fi + "20/m");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->Diametro, 20);
    EXPECT_DOUBLE_EQ(f->Passo, 12.5);
    // σs 2400 kg/cm² under 0.3 admits 16 mm: the section fails.
    EXPECT_GT(f->Diametro, DiametroMaxFessure(240, 0.3));
    EXPECT_FALSE(FerriSezioneFessure("").has_value());
}

TEST(MuroRipartitori, TestiValidiVuotiEMalformati) {
    Ripartitori r;
    ASSERT_FALSE(LeggiRipartitori("1+1" + fi + "10/20 cm", "paramento", r).has_value());
    EXPECT_EQ(r.Numero, 2);
    EXPECT_EQ(r.Diametro, "10");
    EXPECT_DOUBLE_EQ(r.Area, 2 * AreaFerro(10));
    EXPECT_DOUBLE_EQ(r.Passo, 20);
    // 0.9 (h − c) σs A / s, h 50, c 4, σs 2600: 0.9 × 46 × 2600 × 1.5708 / 20 = 8454 kg.
    EXPECT_NEAR(ResistenzaRipartitori(50, 4, 2600, r.Area, r.Passo), 8454, 0.5);

    // An empty zone is no bars, not an error.
    r.Numero = 9;
    ASSERT_FALSE(LeggiRipartitori("  ", "fondazione", r).has_value());
    EXPECT_EQ(r.Numero, 0);
    EXPECT_EQ(r.Area, 0);
    EXPECT_EQ(ResistenzaRipartitori(50, 4, 2600, r.Area, r.Passo), 0);

    // Regression: a text without "+", the sign or "/" stopped the re-check half-way; now it is
    // a message naming the zone and the record is left as it was.
    for (const std::string& bad : {"1" + fi + "10/20 cm", "1+1" + fi + "10 cm", "a+1" + fi + "10/20", std::string("1+1x10/20")}) {
        SCOPED_TRACE(bad);
        Ripartitori prima;
        prima.Numero = 4;
        const auto msg = LeggiRipartitori(bad, "dente", prima);
        ASSERT_TRUE(msg.has_value());
        EXPECT_EQ(*msg, "Ripartitori dente: testo non valido");
        EXPECT_EQ(prima.Numero, 4);
    }
}

// Two "dir_des" rows merge into one text whose area is the rows' bars; "dir_sup" also counts for
// a spur at an edge, "fer_den" only for the spur; an unknown kind is skipped.
TEST(MuroRiesegui, FerriDallaTabella) {
    StatoArmature a;
    a.Ferri.Dimensiona(8, 4);
    auto riga = [&](const char* tipo, int n, int d) {
        ++a.NumFerri;
        a.Ferri.TipoFerro(a.NumFerri) = tipo;
        a.Ferri.NumFerriGruppo(a.NumFerri) = n;
        a.Ferri.Diametro(a.NumFerri) = d;
    };
    riga("dir_des", 5, 12);
    riga("dir_des", 3, 12);
    riga("dir_sup", 4, 14);
    riga("fer_den", 2, 16);
    riga("staffa", 9, 8);
    riga("dir_sin", 5, 10);
    for (bool alBordo : {false, true}) {
        SCOPED_TRACE(alBordo);
        RisultatiMuro r;
        r.TestoFerriDes = "vecchio";
        r.AreaFerriDes = 99;
        r.DiametroParamento = 12;
        FerriDaTabella(a, alBordo, r);
        EXPECT_EQ(r.TestoFerriDes, "8" + fi + "12/m");
        EXPECT_NEAR(r.AreaFerriDes, 8 * AreaFerro(12), 1e-5);
        EXPECT_NEAR(r.AreaFerriFondSup, 4 * AreaFerro(14), 1e-5);
        EXPECT_EQ(r.NumFerriDente, alBordo ? 6 : 2);
        EXPECT_NEAR(r.AreaFerriDente, (alBordo ? 4 * AreaFerro(14) : 0) + 2 * AreaFerro(16), 1e-5);
        EXPECT_EQ(r.TestoFerriDente, alBordo ? "4" + fi + "14/m+2" + fi + "16/m" : "2" + fi + "16/m");
        EXPECT_EQ(r.DiametroParamento, 10);  // lowered by the 10 mm bar, not by the skipped 8 mm
        EXPECT_EQ(r.TestoFerriFondInf, "");
        // Running twice gives the same.
        RisultatiMuro r2 = r;
        FerriDaTabella(a, alBordo, r2);
        EXPECT_EQ(r2.TestoFerriDes, r.TestoFerriDes);
        EXPECT_EQ(r2.AreaFerriDente, r.AreaFerriDente);
    }
}

}  // namespace
}  // namespace dunor
