// The bar schedules of chapter 4, against hand computations: a bar's length and mass, a stirrup
// block's count, the beam of each row, the totals by diameter.
#include <cmath>

#include "modules/slab_opening/report/foro_tabelle.h"
#include "tests/modules/slab_opening/report/foro_relazione_prova.h"

namespace dunor::test {
namespace {

class TabelleForo : public RelazioneForo {
protected:
    void SetUp() override {
        RelazioneForo::SetUp();
        a = StatoArmature{};
        a.Ferri.Dimensiona(100, 6);
        a.Staffe.Dimensiona(10);
        c.MaterialiProgetto.PesoSpecAcciaio = 0.007845;  // [kg/cm³]
    }
    TabelleScritteForo scrivi(std::string* testo = nullptr) {
        FinestraRelazioneForo f;
        ScrittoreForo w(f.RTBox, c, "05-CFR.Ta ");
        const TabelleScritteForo t = CreaFileRTF_Tabelle(w);
        if (testo) *testo = f.RTBox.Text();
        return t;
    }
    // The area of a bar of diameter fi [cm²] by its mass per centimetre.
    static double massa(int fi, double L_cm, double n) { return 3.14159265358979 * fi * fi / 400 * 0.007845 * L_cm * n; }
};

TEST_F(TabelleForo, RowsByHand) {
    // "1ø16   L=512": 5,12 m and 2,0106 cm² × 512 cm × 7,845 g/cm³ = 8,08 kg.
    ferro(1, 16, 1, 512);
    a.NumFerri = 1;
    // A block 120 long at 15 with 2 legs of ø8, developed 110: 120 \ 15 + 1 = 9 stirrups, 9,90 m,
    // 0,5027 × 990 × 7,845 = 3,90 kg; with 4 legs two a position; with 3 legs a half.
    blocco(1, 8, 2, 120, 15, 110);
    blocco(2, 8, 4, 120, 15, 110);
    blocco(3, 10, 3, 120, 15, 110);
    a.NumStaffe = 3;
    const std::vector<RigaComputoForo> f = RigheFerriForo(a, r, c.MaterialiProgetto.PesoSpecAcciaio);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_DOUBLE_EQ(f[0].LunghezzaTotale, 5.12);
    EXPECT_NEAR(f[0].Massa, massa(16, 512, 1), 1e-9);
    EXPECT_EQ(n(f[0].Massa, "0.00"), "8,08");
    const std::vector<RigaComputoForo> s = RigheStaffeForo(a, c.MaterialiProgetto.PesoSpecAcciaio);
    ASSERT_EQ(s.size(), 3u);  // blocks 1, 3, 2: upper, lower, left; the right one absent
    EXPECT_EQ(s[0].Riferimento, "staffe trave superiore ");
    EXPECT_EQ(s[0].Numero, 9);
    EXPECT_DOUBLE_EQ(s[0].LunghezzaTotale, 9.9);
    EXPECT_EQ(n(s[0].Massa, "0.00"), "3,90");
    EXPECT_EQ(s[1].Riferimento, "staffe trave inferiore ");
    EXPECT_EQ(s[1].Numero, 13.5);
    EXPECT_EQ(s[2].Riferimento, "staffe trave sinistra ");
    EXPECT_EQ(s[2].Numero, 18);
    EXPECT_NEAR(s[2].Massa, massa(8, 110, 18), 1e-9);
    std::string testo;
    const TabelleScritteForo t = scrivi(&testo);
    ASSERT_EQ(t.Scritte.size(), 2u);
    EXPECT_EQ(t.Scritte[0].Didascalia, "Tab. 1 - Lista armature principali e secondarie");
    EXPECT_EQ(t.Scritte[1].Didascalia, "Tab. 2 - Armature totali per diametro");
    EXPECT_EQ(t.Scritte[0].Righe, 5);
    EXPECT_EQ(t.Scritte[0].Celle(1, 2), "{\\f1\\fs17 Pos. 1 - trave superiore}2");
    EXPECT_EQ(t.Scritte[0].Celle(4, 4), "{\\f1\\fs17 13,5}11");
    EXPECT_TRUE(ha(testo, "13,5"));
    // Sorted by diameter, the ø8 stirrups of two blocks in one row; the total is the groups'.
    ASSERT_EQ(t.Scritte[1].Righe, 4);
    EXPECT_EQ(t.Scritte[1].Celle(1, 2), "{\\f1\\fs17 \\'d88}25");
    EXPECT_EQ(t.Scritte[1].Celle(1, 3), "{\\f1\\fs17 \\'d810}24");
    EXPECT_EQ(t.Scritte[1].Celle(1, 4), "{\\f1\\fs17 \\'d816}24");
    EXPECT_NEAR(t.PesoTotale, 8.08 + 3.90 + std::round(massa(8, 110, 18) * 100) / 100 + std::round(massa(10, 110, 13.5) * 100) / 100,
                1e-9);
}

TEST_F(TabelleForo, GroupsAndBeamNames) {
    // The counts: upper 2 + 1, left 1 + 1, lower 1 + 1, right 1 + 1 — then one bar past them.
    r.Sup.NumFerriSup = 2, r.Sup.NumFerriInf = 1;
    for (TraveForo* t : {&r.Sin, &r.Inf, &r.Des}) t->NumFerriSup = t->NumFerriInf = 1;
    const int fi[10] = {20, 20, 8, 12, 12, 8, 12, 12, 8, 10};
    for (int i = 1; i <= 10; ++i) ferro(i, fi[i - 1], 2, 300);
    a.NumFerri = 10;
    blocco(1, 8, 2, 120, 15, 110);
    a.NumStaffe = 1;
    const char* nomi[11] = {"", "trave superiore", "trave superiore", "trave superiore", "trave sinistra",
                            "trave sinistra", "trave inferiore", "trave inferiore", "trave destra", "trave destra", ""};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(NomeTraveFerroForo(r, i), nomi[i]) << i;
    const TabelleScritteForo t = scrivi();
    EXPECT_EQ(t.Scritte[0].Celle(1, 11), "{\\f1\\fs17 Pos. 10 - }2");
    const std::vector<GruppoDiametroForo> g =
        TotaliDiametroForo(RigheFerriForo(a, r, c.MaterialiProgetto.PesoSpecAcciaio), RigheStaffeForo(a, c.MaterialiProgetto.PesoSpecAcciaio));
    ASSERT_EQ(g.size(), 4u);
    const int attesi[4] = {8, 10, 12, 20};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g[k].Diametro, attesi[k]);
    // ø8: three groups of two 3 m bars and the nine stirrups of the block.
    EXPECT_NEAR(g[0].Lunghezza, 3 * 6.0 + 9.9, 1e-9);
    EXPECT_NEAR(g[0].Massa, 3 * std::round(massa(8, 300, 2) * 100) / 100 + 3.90, 1e-9);
    EXPECT_NEAR(g[2].Lunghezza, 4 * 6.0, 1e-9);
    // No bars: the stirrups alone.
    a.NumFerri = 0;
    const TabelleScritteForo s = scrivi();
    EXPECT_EQ(s.Scritte[0].Righe, 2);
    EXPECT_EQ(s.Scritte[1].Righe, 2);
    EXPECT_NEAR(s.PesoTotale, 3.90, 1e-9);
}

}  // namespace
}  // namespace dunor::test
