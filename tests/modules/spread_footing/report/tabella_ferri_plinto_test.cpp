#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/report/tabella_ferri_plinto.h"
#include "platform/ui/ui.h"

namespace dunor {
namespace {

constexpr double kGammaS = 0.007845;  // kg/cm³
// n bars of d mm, L cm long: π d²/4 L γs.
double Massa(int n, int d, double L) { return n * std::numbers::pi * d * d / 400.0 * L * kGammaS; }
double Centesimi(double v) { return std::round(v * 100) / 100; }

void Barra(StatoArmature& a, int n, int d, const std::string& testo) {
    const int i = ++a.NumFerri;
    a.Ferri.NumPosizione(i) = i;
    a.Ferri.TipoFerro(i) = "dir_inf";
    a.Ferri.NumFerriGruppo(i) = n;
    a.Ferri.Diametro(i) = d;
    a.Ferri.TestoFerro(i) = testo;
}

struct Finestra : platform::Form {
    Finestra() : platform::Form("PlintoDir") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

TEST(TabellaFerriPlinto, RigheETotaliPerDiametro) {
    StatoArmature a;
    a.Ferri.Dimensiona(10, 8);
    Barra(a, 4, 16, "4\xC3\xB8" "16   L=250");
    Barra(a, 6, 12, "6\xC3\xB8" "12   L=190");
    Barra(a, 3, 16, "3\xC3\xB8" "16   L=233");
    Barra(a, 8, 8, "8\xC3\xB8" "8   L=97");
    Barra(a, 2, 0, "2\xC3\xB8" "0   L=100");  // no diameter: listed, in no total
    const auto righe = ListaFerriPlinto(a, kGammaS);
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0].L, 250);
    EXPECT_EQ(righe[0].LunghezzaTotale, 1000);
    const int n[] = {4, 6, 3, 8}, d[] = {16, 12, 16, 8};
    const double L[] = {250, 190, 233, 97};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(righe[i].Massa, Massa(n[i], d[i], L[i]), 0.006) << i;
    EXPECT_EQ(righe[4].Massa, 0);

    const auto t = TotaliFerriPlinto(righe);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Diametro, 8);
    EXPECT_EQ(t[1].Diametro, 12);
    EXPECT_EQ(t[2].Diametro, 16);
    EXPECT_EQ(t[2].Lunghezza, 1000 + 699);
    EXPECT_NEAR(t[2].Massa, Centesimi(Massa(4, 16, 250)) + Centesimi(Massa(3, 16, 233)), 1e-9);

    const auto c = CelleFerriPlinto(a, kGammaS);
    EXPECT_EQ(c.Lista.rows(), 6);
    EXPECT_EQ(c.Lista(4, 2), "{\\f1\\fs17 250}10");
    EXPECT_EQ(c.Lista(5, 2), "{\\f1\\fs17 10.00}8");
    EXPECT_EQ(c.Lista(1, 2), "{\\f1\\fs17 Pos. 1}2");
    EXPECT_EQ(c.Lista(6, 6), "{\\f1\\fs17 0.00}9");
    EXPECT_EQ(c.Totali.rows(), 4);
    EXPECT_EQ(c.Totali(1, 3), "{\\f1\\fs17 \\'d812}25");
    EXPECT_NEAR(c.PesoTotale, t[0].Massa + t[1].Massa + t[2].Massa, 1e-9);
}

TEST(TabellaFerriPlinto, LunghezzaDalTestoDiDistinta) {
    EXPECT_EQ(LunghezzaDaDistinta("4\xC3\xB8" "16   L=250"), 250);
    EXPECT_EQ(LunghezzaDaDistinta("L=abc"), 0);
    EXPECT_EQ(LunghezzaDaDistinta("320"), 320);
    EXPECT_EQ(LunghezzaDaDistinta("a=12=30"), 12);
}

// Both captions numbered from the counter, each table after its own; no bars: the heading rows
// alone and no steel.
TEST(TabellaFerriPlinto, DidascalieETabelleNelTesto) {
    for (const bool vuota : {true, false}) {
        SCOPED_TRACE(vuota ? "no bars" : "one bar");
        Finestra f;
        StatoArmature a;
        a.Ferri.Dimensiona(10, 8);
        if (!vuota) Barra(a, 4, 16, "4\xC3\xB8" "16   L=250");
        FontRelazione font;
        int n = 0;
        const double p = CreaRTF_TabFe(f.RTBox, font, a, n, kGammaS);
        EXPECT_EQ(n, 2);
        const std::string t = f.RTBox.Text();
        const auto t1 = t.find("Tab. 1 - Lista armature principali e secondarie");
        const auto t2 = t.find("Tab. 2 - Totali per diametro");
        ASSERT_NE(t1, std::string::npos) << t;
        ASSERT_NE(t2, std::string::npos) << t;
        EXPECT_LT(t1, t2);
        EXPECT_NE(t.find("Riferimento"), std::string::npos);
        EXPECT_NE(t.find("Diametro"), std::string::npos);
        if (vuota) {
            EXPECT_EQ(p, 0);
        } else {
            EXPECT_NEAR(p, Centesimi(Massa(4, 16, 250)), 1e-9);
            EXPECT_NE(t.find("Pos. 1", t1), std::string::npos);
            EXPECT_NE(t.find("\xC3\x98" "16", t2), std::string::npos) << t;
        }
    }
}

}  // namespace
}  // namespace dunor
