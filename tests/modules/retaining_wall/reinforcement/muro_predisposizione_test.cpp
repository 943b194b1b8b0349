// The wall's bar builder and automatic layout against polylines, legs and lengths worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/leggi_ferro.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

// A cantilever wall: B 300 (toe 100, stem 50, heel 150), H 400, top 30, level foundation 50
// deep, front batter 0.05, back face vertical, cover 4; legs 40, end shape 3; panes at 0.5 cm a
// pixel, the foundation view 400 wide and the section view 600 high.
ArmaturaMuro Mensola() {
    ArmaturaMuro m;
    m.Copriferro = 4;
    m.LarghezzaFondazione = 300;
    m.LarghezzaSbalzoMonte = 150;
    m.SpessorePiede = 50;
    m.SpessoreTesta = 30;
    m.AltezzaMuro = 400;
    m.AltezzaFondValle = m.AltezzaFondMonte = m.AltezzaFondCentro = 50;
    m.PendenzaEsterna = 0.05;
    m.PiedeFerriSin = m.PiedeFerriDes = -4;  // at the cover above the level base
    m.AncorL = 40;
    m.TipoEstremi = 3;
    m.FiMinPrinc = 12;
    m.TestoFerriFondSup = "5" + fi + "12";
    m.TestoFerriFondInf = "5" + fi + "14";
    m.TestoFerriSin = "5" + fi + "10";
    m.TestoFerriDes = "5" + fi + "16";
    m.ScalaVistaFondazione = m.ScalaVistaMensola = m.ScalaVistaRipartizione = 0.5;
    m.LarghezzaScalaFondazione = 400;
    m.AltezzaScalaSezione = 600;
    return m;
}

class LayoutFerriMuro : public ::testing::Test {
protected:
    void SetUp() override {
        Armature = {};
        DimensionaTabelleMuro(100, 0);
    }
    static double x(int i, int k) { return Armature.Ferri.XVertice(i, k); }
    static double y(int i, int k) { return Armature.Ferri.YVertice(i, k); }
    static std::string tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i)); }
    static std::string testo(int i) { return rt::trim(Armature.Ferri.TestoFerro(i)); }
    // The test's own sum: every segment, the straight extensions and both legs.
    static double totale(int i) {
        const auto& f = Armature.Ferri;
        double l = f.LancSin(i) + f.LancDes(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) +
                   std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
        for (int k = 1; k < f.NumVertici(i); ++k) l += std::hypot(x(i, k + 1) - x(i, k), y(i, k + 1) - y(i, k));
        return l;
    }
    // One bar built at (x0, y0).
    static int crea(ArmaturaMuro& m, const char* t, double L, std::string_view vista, double x0 = 10, double y0 = -20) {
        const int n = AggiungiFerro(kRigheRipartitori);
        m.XCursore = x0;
        m.YCursore = y0;
        LeggiFerroMuro(m, t, L, vista);
        return n;
    }
};

// The layout of the plain cantilever wall, every vertex, leg and label worked by hand: margins
// 400/2 − 150 = 50 and −600/2 − (400 + 50 + 40)/2 = −545, the foundation's Y from −37·0.5.
TEST_F(LayoutFerriMuro, MensolaDisegnataAMano) {
    ArmaturaMuro m = Mensola();
    PredisposizioneFerriMuro(m);
    const auto& f = Armature.Ferri;
    ASSERT_EQ(Armature.NumFerri, 4);
    EXPECT_EQ(m.NumFerriFondazione, 2);
    EXPECT_EQ(m.NumFerriMensola, 2);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_DOUBLE_EQ(m.MargineArmFondazione, 50);
    EXPECT_DOUBLE_EQ(m.MargineArmMensola, -545);

    struct Atteso {
        const char* tipo;
        int vertici;
        double x1, y1, x2, y2;
        double es, ed, dxs, dys, dxd, dyd;
        int numero, diametro;
        const char* lunghezza;
    };
    const double lsin = 442;  // H + hc − c + ds
    const Atteso atteso[] = {
        // top: from the margin + c, B − 2c long, legs down −R(2/3·(50 − 8)) = −28 at both ends
        {"dir_sup", 2, 54, -18.5, 346, -18.5, 270, 270, 0, -28, 0, -28, 5, 12, "348"},
        // bottom: 4/3·42 + 12.5 lower, the cover added by the builder, legs up 28
        {"dir_inf", 2, 54, -87, 346, -87, 90, 90, 0, 28, 0, 28, 5, 14, "348"},
        // front face: from (100, −545 + 4) along the batter, legs 2/3·(50 − 8) and 2/3·(30 − 8)
        {"dir_sin", 2, 100, -541, 100 + lsin * 0.05, -541 + lsin, 180, 0, 28, 0, 44.0 / 3, 0, 5, 10, "485"},
        // back face: 4·0.5·30 further right, vertical
        {"dir_des", 2, 160, -541, 160, -541 + lsin, 180, 0, -28, 0, -44.0 / 3, 0, 5, 16, "485"},
    };
    for (int i = 1; i <= 4; ++i) {
        const Atteso& a = atteso[i - 1];
        SCOPED_TRACE(a.tipo);
        EXPECT_EQ(tipo(i), a.tipo);
        EXPECT_EQ(f.NumPosizione(i), i);
        ASSERT_EQ(f.NumVertici(i), a.vertici);
        EXPECT_NEAR(x(i, 1), a.x1, 1e-9);
        EXPECT_NEAR(y(i, 1), a.y1, 1e-9);
        EXPECT_NEAR(x(i, 2), a.x2, 1e-9);
        EXPECT_NEAR(y(i, 2), a.y2, 1e-9);
        EXPECT_EQ(f.EstremoSin(i), a.es);
        EXPECT_EQ(f.EstremoDes(i), a.ed);
        EXPECT_NEAR(f.DeltaXSin(i), a.dxs, 1e-9);
        EXPECT_NEAR(f.DeltaYSin(i), a.dys, 1e-9);
        EXPECT_NEAR(f.DeltaXDes(i), a.dxd, 1e-9);
        EXPECT_NEAR(f.DeltaYDes(i), a.dyd, 1e-9);
        EXPECT_EQ(f.NumFerriGruppo(i), a.numero);
        EXPECT_EQ(f.Diametro(i), a.diametro);
        EXPECT_NEAR(f.LunghezzaFerro(i), std::hypot(a.x2 - a.x1, a.y2 - a.y1), 1e-9);
        EXPECT_EQ(testo(i), std::to_string(a.numero) + fi + std::to_string(a.diametro) + "/m   L=" + a.lunghezza);
        EXPECT_EQ(f.LancSin(i) + f.LancDes(i), 0);
        EXPECT_EQ(f.SpessoreLinea(i), 2);
        EXPECT_EQ(f.StatoFerro(i), 1);
    }
    EXPECT_NEAR(m.LunghezzaFerro, totale(4), 1e-9);
    EXPECT_EQ(rt::trim(f.DescrizioneFerro(3)), "Diritto compresso");
}

// The layout's rounding at halves: the foundation legs are R(2/3·(h − 2c)), halves away from
// zero (24.5 gives 25 where halves to even would give 24), and a label's length is the total
// rounded the same way (292.5 + 2·28 = 348.5 prints 349).
TEST_F(LayoutFerriMuro, RoundingAtHalves) {
    struct Caso {
        double hv, B;
        double gamba;  // R(2/3·(hv − 8))
        const char* lunghezza;  // of "dir_inf": B − 8 + 2 legs
    } casi[] = {
        {44.75, 300, 25, "342"},  // 2/3·36.75 = 24.5
        {41.75, 300, 23, "338"},  // 2/3·33.75 = 22.5
        {50, 300.5, 28, "349"},   // 348.5
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.hv);
        Armature.NumFerri = 0;
        ArmaturaMuro m = Mensola();
        m.AltezzaFondValle = m.AltezzaFondMonte = m.AltezzaFondCentro = k.hv;
        m.LarghezzaFondazione = k.B;
        PredisposizioneFerriMuro(m);
        ASSERT_EQ(tipo(1), "dir_sup");
        ASSERT_EQ(tipo(2), "dir_inf");
        EXPECT_EQ(Armature.Ferri.DeltaYSin(1), -k.gamba);
        EXPECT_EQ(Armature.Ferri.DeltaYDes(1), -k.gamba);
        EXPECT_EQ(Armature.Ferri.DeltaYSin(2), k.gamba);
        EXPECT_EQ(Armature.Ferri.DeltaYDes(2), k.gamba);
        EXPECT_EQ(testo(2), "5" + fi + "14/m   L=" + k.lunghezza);
    }
}

// Starter bars on: the vertical back-face bar splits into a starter 130 high (hc + 80) and the
// stem bar from 50 up, 50 to the right; the pieces' labels leave out the gap between them.
TEST_F(LayoutFerriMuro, FerriDiAttesaDividonoIFerriDelParamento) {
    ArmaturaMuro m = Mensola();
    m.FerriAttesa = 1;
    m.TestoFerriPiedeDes = "3" + fi + "12";
    PredisposizioneFerriMuro(m);
    const auto& f = Armature.Ferri;
    ASSERT_EQ(Armature.NumFerri, 5);
    const int des = 5;
    ASSERT_EQ(tipo(des), "dir_des");
    ASSERT_EQ(f.NumVertici(des), 4);
    EXPECT_NEAR(x(des, 2), 160, 1e-9);
    EXPECT_NEAR(y(des, 2), -541 + 130, 1e-9);
    EXPECT_NEAR(x(des, 3), 210, 1e-9);
    EXPECT_NEAR(y(des, 3), -541 + 50, 1e-9);
    EXPECT_NEAR(x(des, 4), 210, 1e-9);
    EXPECT_NEAR(y(des, 4), -99, 1e-9);
    EXPECT_EQ(rt::trim(f.EtichettaFe1(des)), "5" + fi + "16/m   L=158");  // 130 + 28
    EXPECT_EQ(rt::trim(f.EtichettaFe2(des)), "5" + fi + "16/m   L=407");  // 392 + 14.67
    // The whole bar's length and label stay those of the unsplit bar.
    EXPECT_EQ(testo(des), "5" + fi + "16/m   L=485");
    EXPECT_EQ(tipo(4), "pie_des");
    EXPECT_EQ(f.NumVertici(4), 5);
    EXPECT_FALSE(rt::trim(f.EtichettaFe1(4)).empty());
    // Not the foundation bars.
    EXPECT_EQ(f.NumVertici(1), 2);
    EXPECT_TRUE(rt::trim(f.EtichettaFe1(1)).empty());
}

// Which kinds each wall gets, in the groups' order, and where the stem group starts.
TEST_F(LayoutFerriMuro, GruppiEOrdine) {
    struct Caso {
        const char* nome;
        void (*prepara)(ArmaturaMuro&);
        std::vector<std::string> tipi;
        int fondazione;
    };
    const Caso casi[] = {
        {"plain", [](ArmaturaMuro&) {}, {"dir_sup", "dir_inf", "dir_sin", "dir_des"}, 2},
        {"no bottom bars",
         [](ArmaturaMuro& m) { m.TestoFerriFondInf.clear(); },
         {"dir_sup", "dir_sin", "dir_des"},
         1},
        {"spur between the edges",
         [](ArmaturaMuro& m) {
             m.Sperone = 1;
             m.LunghezzaSperone = 60;
             m.SpessoreSperoneIncastro = m.SpessoreSperoneEstremita = 40;
             m.PosizioneSperone = 120;
             m.SperoneIntermedio = true;
         },
         {"dir_sup", "dir_inf", "fer_den", "dir_sin", "dir_des"},
         3},
        {"spur at the toe",
         [](ArmaturaMuro& m) {
             m.Sperone = 1;
             m.LunghezzaSperone = 60;
             m.SpessoreSperoneIncastro = m.SpessoreSperoneEstremita = 40;
         },
         {"dir_sup", "dir_inf", "dir_sin", "dir_des"},
         2},
        {"two shelves",
         [](ArmaturaMuro& m) {
             m.MensolaAereaIn = m.MensolaAereaEs = 1;
             m.LunghezzaMensolaAerea = m.LunghezzaMensolaEs = 80;
             m.PosizioneMensolaAerea = m.PosizioneMensolaEs = 100;
             m.SpessoreMensolaAereaEstremita = m.SpessoreMensolaEsEstremita = 20;
             m.TestoFerriMensolaAerea = "4" + fi + "12";
             m.TestoFerriMensolaEs = "4" + fi + "10";
             m.TestoFerriPiedeDes = "2" + fi + "12";
         },
         {"dir_sup", "dir_inf", "dir_sin", "pie_des", "dir_des", "fer_aeI", "fer_aeE"},
         2},
        {"no texts",
         [](ArmaturaMuro& m) {
             m.TestoFerriFondSup.clear();
             m.TestoFerriFondInf.clear();
             m.TestoFerriSin.clear();
             m.TestoFerriDes.clear();
         },
         {},
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        ArmaturaMuro m = Mensola();
        c.prepara(m);
        PredisposizioneFerriMuro(m);
        ASSERT_EQ(Armature.NumFerri, static_cast<int>(c.tipi.size()));
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            EXPECT_EQ(tipo(i), c.tipi[static_cast<std::size_t>(i) - 1]);
            // TestoFerro ends with the bar's own total, rounded.
            const std::string t = testo(i);
            EXPECT_EQ(t.substr(t.find("L=") + 2), std::to_string(static_cast<long>(std::lround(totale(i)))));
        }
        EXPECT_EQ(m.NumFerriFondazione, c.fondazione);
        EXPECT_EQ(m.NumFerriMensola, Armature.NumFerri - c.fondazione);
    }
    // A front face leaning forward moves the stem group right by |Pe|·(H + hv).
    SetUp();
    ArmaturaMuro m = Mensola();
    m.PendenzaEsterna = -0.02;
    PredisposizioneFerriMuro(m);
    EXPECT_NEAR(x(3, 1), 100 + 0.02 * 450, 1e-9);
    EXPECT_NEAR(x(4, 1), 160 + 0.02 * 450, 1e-9);
}

// The builder's own shapes: the cases worked from the wall's outline.
TEST_F(LayoutFerriMuro, FormeDelCostruttore) {
    const double A = 40;
    {  // a bottom bar on a wall with a spur: cover at both ends, legs straight up
        ArmaturaMuro m = Mensola();
        m.Copriferro = 3;
        m.Sperone = 1;
        m.LunghezzaSperone = 60;
        m.SpessoreSperoneIncastro = 40;
        const int n = crea(m, "dir_inf", 300, kVistaFondazione);
        EXPECT_NEAR(x(n, 1), 13, 1e-9);
        EXPECT_NEAR(x(n, 2), 307, 1e-9);
        EXPECT_NEAR(y(n, 2), -20, 1e-9);
        EXPECT_NEAR(Armature.Ferri.LunghezzaFerro(n), 294, 1e-9);
        EXPECT_EQ(Armature.Ferri.DeltaYSin(n), A);
        EXPECT_EQ(Armature.Ferri.DeltaYDes(n), A);
        EXPECT_EQ(testo(n), "2" + fi + "12/m   L=374");
        EXPECT_EQ(m.LunghezzaFerro, 374);
        EXPECT_EQ(Armature.TipoSelezione, "Long");
        EXPECT_EQ(Armature.FerroSel, n);
    }
    {  // a top bar with a level toe and no spur at an edge: from X0 itself, B − 2c
        ArmaturaMuro m = Mensola();
        const int n = crea(m, "dir_sup", -1, kVistaFondazione);
        ASSERT_EQ(Armature.Ferri.NumVertici(n), 2);
        EXPECT_EQ(x(n, 1), 10);
        EXPECT_NEAR(x(n, 2) - x(n, 1), 292, 1e-9);
    }
    {  // the spur at the toe: 8 vertices around it, back to the first's level, "Pos." at vertex 4
        ArmaturaMuro m = Mensola();
        m.Sperone = 1;
        m.LunghezzaSperone = 60;
        m.SpessoreSperoneIncastro = m.SpessoreSperoneEstremita = 40;
        const int n = crea(m, "dir_sup", -1, kVistaFondazione);
        ASSERT_EQ(Armature.Ferri.NumVertici(n), 8);
        EXPECT_NEAR(y(n, 8), y(n, 1), 1e-9);
        EXPECT_NEAR(x(n, 4), 10, 1e-9);
        EXPECT_NEAR(Armature.Ferri.XEtichettaPos(n), x(n, 4) + 2 * 0.5, 1e-9);
        // Down the toe's face and the spur: from y0 to y0 − hv − Lsp at the cover.
        EXPECT_NEAR(y(n, 6), -20 + 4 - 50 - 60 + 4, 1e-9);
        EXPECT_NEAR(x(n, 7) - x(n, 6), 40 - 8 + 4 - 4, 1e-9);  // ssi − 2c, less the corner offset
    }
    {  // a spur exactly under the toe's corner: its leg reaches the heel side's top
        ArmaturaMuro m = Mensola();
        m.Sperone = 1;
        m.LunghezzaSperone = 60;
        m.SpessoreSperoneIncastro = m.SpessoreSperoneEstremita = 40;
        m.AltezzaFondValle = 40;
        m.AltezzaFondMonte = 60;
        const double ts1 = 4 * std::tan(std::numbers::pi / 4);
        m.PosizioneSperone = m.LarghezzaSbalzoValle() - ts1;
        const int n = crea(m, "fer_den", -1, kVistaFondazione);
        ASSERT_EQ(Armature.Ferri.NumVertici(n), 5);
        EXPECT_NEAR(y(n, 2), -20 + ts1 - 60 + 4, 1e-9);  // heel: + tm' − hm + c
    }
    {  // front face with no batter: vertical, H + hc − c + ds
        ArmaturaMuro m = Mensola();
        m.PendenzaEsterna = 0;
        m.PiedeFerriSin = 6;
        const int n = crea(m, "dir_sin", -1, kVistaMensola);
        EXPECT_EQ(x(n, 2), x(n, 1));
        EXPECT_NEAR(y(n, 2) - y(n, 1), 400 + 50 - 4 + 6, 1e-9);
    }
    {  // no batters: the bent leg crosses the stem at 45° to (X2 − d, Y2 + d), d = sp − 2c
        ArmaturaMuro m = Mensola();
        m.PendenzaEsterna = 0;
        const int n = crea(m, "pie_des", -1, kVistaMensola);
        ASSERT_EQ(Armature.Ferri.NumVertici(n), 3);
        EXPECT_NEAR(x(n, 3), x(n, 2) - 42, 1e-9);
        EXPECT_NEAR(y(n, 3), y(n, 2) + 42, 1e-9);
        EXPECT_NEAR(y(n, 2) - y(n, 1), 50 + 160 - 4, 1e-9);  // hc + 0.4·H + dd
    }
    {  // starter bars leave the shelves whole
        ArmaturaMuro m = Mensola();
        m.FerriAttesa = 1;
        m.LunghezzaMensolaAerea = 80;
        m.SpessoreMensolaAereaEstremita = 20;
        const int n = crea(m, "fer_aeI", 80, kVistaMensola);
        EXPECT_EQ(Armature.Ferri.NumVertici(n), 4);
        EXPECT_TRUE(rt::trim(Armature.Ferri.EtichettaFe1(n)).empty());
    }
    {  // another kind: the common start only
        ArmaturaMuro m = Mensola();
        const int n = crea(m, "staffa", -1, kVistaFondazione);
        EXPECT_TRUE(rt::trim(Armature.Ferri.TipoFerro(n)).empty());
        EXPECT_EQ(Armature.Ferri.NumVertici(n), 0);
        EXPECT_EQ(Armature.Ferri.MostraPos(n), 1);
    }
}

TEST_F(LayoutFerriMuro, TestiDiProgetto) {
    EXPECT_EQ(LeggiTestoProgetto("12" + fi + "10").numero, 12);
    EXPECT_EQ(LeggiTestoProgetto("12" + fi + "10").diametro, 10);
    EXPECT_EQ(LeggiTestoProgetto("").numero, 0);
    EXPECT_EQ(TestoFerroMuro(5, 12, 373.5), "5" + fi + "12/m   L=374");
}

}  // namespace
}  // namespace dunor
