// The inverted beam's section at the editor's cursor and the quick edit words on the bar
// records: the section's slots and depths (values worked by hand from the placing rule: corner
// bars 6 cm inside the web or flange, intermediate bars on the smaller spacing), and the limits
// of the edit words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/inverted_beam/drawings/comandi_modifica_rov.h"
#include "modules/inverted_beam/reinforcement/cursore_diagramma_rov.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "modules/inverted_beam/reinforcement/sezione_puntatore_rov.h"

namespace dunor {
namespace {

// Two spans of 400 and 500 (no cantilevers) in the editor's frame: column 1 at 240.
TraveRovArmature Trave(double bw, double B, double hs = 74) {
    TraveRovArmature t;
    t.n = 2;
    t.L = {0, 400, 500, 0};
    t.W = {0, 40, 50, 40};
    t.H.assign(4, hs);
    t.AltezzaTotale.assign(4, hs + 6);
    t.AltezzaUtile.assign(4, hs + 3);
    t.BaseAnima.assign(4, bw);
    t.BaseMaggiore.assign(4, B);
    t.AltezzaAla.assign(4, 20);
    t.TipoSezione.assign(4, B > bw ? 2 : 1);
    t.Copriferro = 3;
    t.XA = {240, 240, 640, 1140};
    t.YOriginePicArm6 = -60;
    return t;
}

struct Tabelle {
    StatoArmature a;
    EditorTraveRov e;
    explicit Tabelle(int n = 2) { PreparaTabelleRov(a, e, n); }
    int ferro(const std::string& tipo, int n, std::vector<std::pair<double, double>> v) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = tipo;
        a.Ferri.NumFerriGruppo(i) = n;
        a.Ferri.Diametro(i) = 16;
        a.Ferri.NumVertici(i) = static_cast<int>(v.size());
        for (std::size_t k = 0; k < v.size(); ++k) {
            a.Ferri.XVertice(i, static_cast<int>(k + 1)) = v[k].first;
            a.Ferri.YVertice(i, static_cast<int>(k + 1)) = v[k].second;
        }
        return i;
    }
};

TEST(SezionePuntatoreRov, StraightBarsTakeCornersThenSlots) {
    struct Caso {
        double bw, B;
        int nInf, nSup;
        std::vector<double> inf, sup;
    };
    const Caso casi[] = {
        {30, 100, 3, 2, {0, 94, 47}, {35, 59}},
        {40, 120, 4, 3, {0, 114, 40 + 34.0 / 3, 40 + 68.0 / 3}, {40, 74, 40 + 34.0 / 3}},
    };
    for (const Caso& c : casi) {
        Tabelle tb;
        const TraveRovArmature t = Trave(c.bw, c.B);
        const int i = tb.ferro("dir_inf", c.nInf, {{300, -74}, {600, -74}});
        const int s = tb.ferro("dir_sup", c.nSup, {{300, 0}, {600, 0}});
        const SezioneFerriRov r = SezionePuntatoreRov(tb.a, t, 1, 450);
        EXPECT_EQ(r.NumFerriInfSez, c.nInf);
        EXPECT_EQ(r.NumFerriSupSez, c.nSup);
        for (std::size_t k = 0; k < c.inf.size(); ++k) {
            EXPECT_NEAR(tb.a.Ferri.XSezioneFerro(i, static_cast<int>(k + 1)), c.inf[k], 1e-9) << c.bw << " inf " << k;
            EXPECT_EQ(tb.a.Ferri.YSezioneFerro(i, static_cast<int>(k + 1)), -74);
        }
        for (std::size_t k = 0; k < c.sup.size(); ++k) {
            EXPECT_NEAR(tb.a.Ferri.XSezioneFerro(s, static_cast<int>(k + 1)), c.sup[k], 1e-9) << c.bw << " sup " << k;
            EXPECT_EQ(tb.a.Ferri.YSezioneFerro(s, static_cast<int>(k + 1)), 0);
        }
    }
}

TEST(SezionePuntatoreRov, BentStretchesAndNothingCut) {
    Tabelle tb;
    const TraveRovArmature t = Trave(40, 120);
    // Bends from (75, 0) to (125, −50) and from (325, 0) to (275, −50): depth by the bearing.
    const int p = tb.ferro("pie_inf", 2, {{10, 0}, {75, 0}, {125, -50}, {275, -50}, {325, 0}, {390, 0}});
    SezioneFerriRov r = SezionePuntatoreRov(tb.a, t, 1, 95);
    EXPECT_NEAR(tb.a.Ferri.YSezioneFerro(p, 1), -20, 1e-9);
    EXPECT_EQ(r.NumFerriPiegSez, 2);
    r = SezionePuntatoreRov(tb.a, t, 1, 300);
    EXPECT_NEAR(tb.a.Ferri.YSezioneFerro(p, 2), -25, 1e-9);
    r = SezionePuntatoreRov(tb.a, t, 1, 200);
    EXPECT_EQ(r.NumFerriInfSez, 2);
    EXPECT_EQ(r.NumFerriPiegSez, 0);
    EXPECT_NEAR(tb.a.Ferri.YSezioneFerro(p, 1), -50, 1e-9);
    r = SezionePuntatoreRov(tb.a, t, 1, 1000);
    EXPECT_EQ(r.NumFerriInfSez + r.NumFerriSupSez + r.NumFerriPiegSez, 0);
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(tb.a.Ferri.YSezioneFerro(p, k), 999);
}

// A section cutting only bent bars marks the flag past m at its last bar: the flags are long
// enough, and the bars stand at 40 and 74 on the top.
TEST(SezionePuntatoreRov, OnlyBentBarsKeepTheirSlots) {
    Tabelle tb;
    const TraveRovArmature t = Trave(40, 120);
    const int b = tb.ferro("sup_inf", 2, {{250, 0}, {300, 0}, {350, -74}, {600, -74}});
    const SezioneFerriRov r = SezionePuntatoreRov(tb.a, t, 1, 270);
    EXPECT_EQ(r.NumFerriSupSez, 2);
    EXPECT_NEAR(tb.a.Ferri.XSezioneFerro(b, 1), 40, 1e-9);
    EXPECT_NEAR(tb.a.Ferri.XSezioneFerro(b, 2), 74, 1e-9);
    EXPECT_EQ(tb.a.Ferri.YSezioneFerro(b, 2), 0);
}

// A group beyond 20 bars shows 20 in the section; its count stays the record's.
TEST(SezionePuntatoreRov, GroupOfMoreThanTwentyShowsTwenty) {
    Tabelle tb;
    const TraveRovArmature t = Trave(40, 120);
    const int b = tb.ferro("dir_inf", 25, {{300, -74}, {600, -74}});
    const SezioneFerriRov r = SezionePuntatoreRov(tb.a, t, 1, 450);
    EXPECT_EQ(r.NumFerriInfSez, 25);
    EXPECT_NE(tb.a.Ferri.YSezioneFerro(b, 20), 999);
    EXPECT_EQ(tb.a.Ferri.YSezioneFerro(b, 0), 999);
}

TEST(CursoreDiagrammaRov, ShearLimitsOnlyOnTheShearViewUnderAllowableStresses) {
    TraveRovArmature t = Trave(40, 40);
    t.AltezzaUtile.assign(4, 76);
    EXPECT_NEAR(TaglioCalcestruzzoRov(t, 1, 5.33), 14582.88, 0.05);
    EXPECT_NEAR(TaglioCalcestruzzoRov(t, 1, 16.85), 46101.6, 0.05);
    StatoPicArm5 s;
    s.ScalaTaglioPicArm5 = 100;
    for (int vista : {0, 1, 2})
        for (int metodo : {0, 1}) {
            s.VistaPicArm5 = vista;
            EXPECT_EQ(CursoreDiagrammaRov(t, s, 300, 1, metodo, 5.33, 16.85, "").LineeTaglio, vista == 1 && metodo == 0);
        }
}

TEST(ComandiModificaRov, LimitsOfTheWords) {
    Tabelle tb;
    tb.a.NumDiametri = 3;
    tb.a.Diametri.redim(0, 3);
    tb.a.Diametri(1) = 12;
    tb.a.Diametri(2) = 14;
    tb.a.Diametri(3) = 16;
    const TraveRovArmature t = Trave(40, 120);
    const int i = tb.ferro("dir_inf", 20, {{300, -74}, {600, -74}});
    tb.a.TipoSelezione = "Long";
    tb.a.FerroSel = i;
    tb.e.CampataCorrente = 1;
    const auto w = [&](const char* p) { return EseguiModificaRov(tb.a, tb.e, t, p, 300, 5, {}); };
    EXPECT_EQ(w("Long_AumentaNum"), EsitoModifica::Modificata);
    EXPECT_EQ(tb.a.Ferri.NumFerriGruppo(i), 20);  // the largest count stays
    w("Long_AumentaFi");
    EXPECT_EQ(tb.a.Ferri.Diametro(i), 16);  // the largest diameter stays
    tb.a.Ferri.NumFerriGruppo(i) = 1;
    w("Long_DiminuisceNum");
    EXPECT_EQ(tb.a.Ferri.NumFerriGruppo(i), 1);
    EXPECT_EQ(w("Long_Duplica"), EsitoModifica::Ignota);
    tb.a.FerroSel = 5;  // beyond the bars in use
    EXPECT_EQ(w("Long_AumentaFi"), EsitoModifica::Nessuna);
    // Aligned on span 2 (x0 640, L 500, h 74) with a vertex outside: bends on the quarter points.
    const int p = tb.ferro("pie_inf", 2, {{600, 0}, {620, 0}, {700, -74}, {900, -74}, {980, 0}, {1000, 0}});
    tb.a.FerroSel = p;
    tb.e.CampataCorrente = 2;
    w("Long_AllineaAssiPil");
    const double atteso[] = {640, 728, 802, 978, 1052, 1140};
    for (int v = 1; v <= 6; ++v) EXPECT_NEAR(tb.a.Ferri.XVertice(p, v), atteso[v - 1], 1e-9) << v;
}

}  // namespace
}  // namespace dunor
