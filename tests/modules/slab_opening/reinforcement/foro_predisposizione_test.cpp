// The default layout of the rim beams' bars and blocks after a run: the views' frames, the rows'
// levels and ends, the two-piece bars of the stepped outline, the blocks' counts, margins and
// stirrup lengths, and the table that must not be written past, against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/analysis/foro_dimensionamento.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/reinforcement/foro_predisposizione.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);
std::string trim(std::string_view s) { return rt::trim(s); }

// Opening 120 × 100, four rim beams 30 wide and 24 deep, none merged, far from the edge beams,
// vertex offsets 40 and 30, cover 3, end legs 10, stirrup hooks 8.
struct Caso {
    DatiForo d;
    RisultatiForo r;
    ParametriFerriForo p;
    MisureVisteFerriForo m;
    Caso() {
        d.TipoForo = 0;
        ImpostaCasellaForo(d, kForoLuceForoX, 120);
        ImpostaCasellaForo(d, kForoLuceForoY, 100);
        ImpostaCasellaForo(d, kForoAltezzaSolaio, 24);
        ImpostaCasellaForo(d, kForoBaseTraveBordoSin, 30);
        ImpostaCasellaForo(d, kForoBaseTraveBordoInf, 30);
        ImpostaCasellaForo(d, kForoDistXVertice, 40);
        ImpostaCasellaForo(d, kForoDistYVertice, 30);
        r.Riuscito = true;
        r.XMinForo = r.YMinForo = r.DistanzaForoDes = r.DistanzaForoSup = 100;
        for (TraveForo* t : {&r.Sup, &r.Sin, &r.Inf, &r.Des}) {
            t->Base = t->LarghezzaNetta = 30;
            t->Altezza = 24;
            t->DescrFerriSup = "3" + fi + "14";
            t->NumFerriSup = 3;
            t->DescrFerriInf = "2" + fi + "12";
            t->NumFerriInf = 2;
            t->DiamStaffe = 8;
            t->PassoStaffe = 20;
            t->BracciStaffe = 2;
        }
        r.Sin.PassoStaffe = 15;
        p.Copriferro = 3;
        p.AncorL = 10;
        p.AncStaf = 8;
    }
    EsitoPredisposizioneForo Disponi(StatoArmature& a) {
        CalcolaNumeroFerri(r);
        PreparaTabelleForo(a, r);
        return PredisposizioneFerri(a, d, r, p, m);
    }
};

// By hand, views 332 × 290 px, scroll bars 17: the horizontal beams 120 + 30 + 30 = 180 long,
// ScaleWidth 220, origin 220/2 − 180/2 − 17/2 = 11.5; the vertical ones 160, ScaleWidth 200,
// origin 11.5; Y origin −18·200/332 − 40; Yb = that − 24 − 10·200/332 = −80.87: q −81, q mod 5 −1,
// Y0 = −81 + 1 − 30 = −110.
const double ko = 220.0 / 332, kv = 200.0 / 332, t0 = 11.5, Y0 = -110;

TEST(PredisposizioneForo, FramesOfTheViews) {
    Caso k;
    const TelaioFerriForo f = TelaioFerriDiForo(k.d, k.r, k.m);
    EXPECT_DOUBLE_EQ(f.ScaleWidthOriz, 220);
    EXPECT_DOUBLE_EQ(f.ScaleHeightOriz, 220.0 * 290 / 332);
    EXPECT_DOUBLE_EQ(f.ScalaFeTraOriz, ko);
    EXPECT_DOUBLE_EQ(f.OrigineXFeTraOriz, t0);
    EXPECT_DOUBLE_EQ(f.OrigineYFeTraOriz, -18 * ko - 40);
    EXPECT_DOUBLE_EQ(f.ScalaFeTraVert, kv);
    EXPECT_DOUBLE_EQ(f.OrigineXFeTraVert, t0);
    EXPECT_DOUBLE_EQ(f.OrigineYFeTraVert, -18 * kv - 40);
    EXPECT_DOUBLE_EQ(f.AltezzaTesto, 14 * kv);
    EXPECT_DOUBLE_EQ(f.Y0, Y0);
    // A positive Yb of 7.3: q 7, 7 mod 5 = 2, Y0 = 7 − 2 − 30 = −25.
    k.d.Valori[kForoAltezzaSolaio] = (-18 * kv - 40) - 10 * kv - 7.3;
    EXPECT_DOUBLE_EQ(TelaioFerriDiForo(k.d, k.r, k.m).Y0, -25);
}

// Shape 0: every bar straight, rows in the order of the running totals, levels and ends by hand.
TEST(PredisposizioneForo, StraightBarsAndBlocksOfARectangle) {
    Caso k;
    StatoArmature a;
    const EsitoPredisposizioneForo e = k.Disponi(a);
    EXPECT_TRUE(e.messaggio.empty());
    ASSERT_EQ(a.NumFerri, 20);
    EXPECT_EQ(a.Ferri.Capacita(), 100);
    const auto& f = a.Ferri;
    const double th = 14 * kv;
    int n = 0;
    for (int trave = 0; trave < 4; ++trave) {
        const bool oriz = trave % 2 == 0;  // upper, left, lower, right
        const double kk = oriz ? ko : kv, L = oriz ? 180 : 160;
        const double x1 = t0 + 3, x2 = t0 + L - 3;
        for (int i = 1; i <= 5; ++i) {
            ++n;
            SCOPED_TRACE(::testing::Message() << "row " << n);
            const bool sup = i <= 3;
            const double y = sup ? Y0 - (i - 1) * 35 * kk : Y0 - 2 * 35 * kk - 40 * kk - (i - 4) * 35 * kk;
            EXPECT_EQ(trim(f.TipoFerro(n)), sup ? "dir_sup" : "dir_inf");
            EXPECT_EQ(f.NumVertici(n), 2);
            EXPECT_EQ(f.NumFerriGruppo(n), 1);
            EXPECT_EQ(f.Diametro(n), sup ? 14 : 12);
            EXPECT_DOUBLE_EQ(f.XVertice(n, 1), x1);
            EXPECT_DOUBLE_EQ(f.XVertice(n, 2), x2);
            EXPECT_NEAR(f.YVertice(n, 1), y, 1e-9);
            EXPECT_NEAR(f.YVertice(n, 2), y, 1e-9);
            EXPECT_DOUBLE_EQ(f.DeltaYSin(n), sup ? -10 : 10);
            EXPECT_DOUBLE_EQ(f.EstremoDes(n), sup ? 270 : 90);
            EXPECT_DOUBLE_EQ(f.LunghezzaFerro(n), x2 - x1);
            const std::string tot = oriz ? "194" : "174";  // X2 − X1 + 2a
            EXPECT_EQ(trim(f.TestoFerro(n)), "1" + fi + (sup ? "14" : "12") + "   L=" + tot);
            EXPECT_DOUBLE_EQ(f.XEtichettaPos(n), x1 + 3);
            EXPECT_NEAR(f.YEtichettaPos(n), y + 1.1 * th * kk, 1e-9);
            // The sample "2f10   L=194" has 12 characters.
            EXPECT_NEAR(f.XEtichettaFi(n), (x1 + x2) / 2 - 12 * kk / 2, 1e-9);
            EXPECT_NEAR(f.YEtichettaFi(n), y + (oriz ? 1.3 : 1.4) * th * kk, 1e-9);
        }
    }
    EXPECT_EQ(k.r.Des.FineFerriInf, 20);
    EXPECT_EQ(a.FerroSel, 0);
    EXPECT_EQ(a.TipoSelezione, "Staf");

    // Blocks: upper 30 … 150 at 20 (exact: 7 stirrups, margin 0); left 30 … 130 at 15 (7, margin 5).
    ASSERT_EQ(a.NumStaffe, 4);
    const auto& s = a.Staffe;
    EXPECT_EQ(trim(s.TipoBlocco(1)), "centro");
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 1), 30 + t0);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 2), 150 + t0);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 1), -18 * ko - 40 - 3);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 4), -18 * ko - 40 - 3 - 18);
    EXPECT_DOUBLE_EQ(s.Lbloc(1), 120);
    EXPECT_DOUBLE_EQ(s.DistPrimaStaffa(1), 0);
    EXPECT_EQ(trim(s.TestoBlocco(1)), "7 " + fi + "8/20\"");
    EXPECT_DOUBLE_EQ(s.Lbloc(2), 100);
    EXPECT_DOUBLE_EQ(s.DistPrimaStaffa(2), 5);
    EXPECT_EQ(trim(s.TestoBlocco(2)), "7 " + fi + "8/15\"");
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(2, 1), -18 * kv - 40 - 3);
    EXPECT_DOUBLE_EQ(s.XEtichettaBlocco(2), 80 + t0 - 9 * kv / 2);
    EXPECT_DOUBLE_EQ(s.YEtichettaPosBlocco(2), -18 * kv - 40 - 3 + th);
    // 2 legs, B 30, hook 8: 2·8 + 2·24 + 2·18 = 100.
    for (int j = 1; j <= 4; ++j) EXPECT_DOUBLE_EQ(s.LunghezzaStaffa(j), 100);
    EXPECT_EQ(a.StaffaSel, 0);
}

// Shape 1 splits the upper and the right beams: their bars in two pieces by the outline's step,
// their bottom groups lowered twice; each piece carries both legs, and an edit gives the same total.
// A spacing that would lay a count of stirrups out of any measure (10^-9 cm over 180 cm) lays no
// block for its beam and says so; the other beams' blocks are laid.
TEST(PredisposizioneForo, AStirrupCountOutOfMeasureLaysNoBlock) {
    Caso k;
    k.r.Sup.PassoStaffe = 1e-9;
    StatoArmature a;
    const EsitoPredisposizioneForo e = k.Disponi(a);
    EXPECT_EQ(e.messaggio, "Passo staffe non valido.");
    EXPECT_EQ(a.NumStaffe, 3);
    for (int b = 1; b <= a.NumStaffe; ++b) EXPECT_GE(a.Staffe.PasBloc(b), 15) << b;
}

TEST(PredisposizioneForo, TwoPieceBarsWhereTheOutlineSteps) {
    Caso k;
    k.d.TipoForo = 1;
    StatoArmature a;
    k.Disponi(a);
    ASSERT_EQ(a.NumFerri, 20);
    const auto& f = a.Ferri;
    for (int n = 1; n <= 20; ++n) {
        const int trave = (n - 1) / 5;  // 0 upper, 1 left, 2 lower, 3 right
        EXPECT_EQ(f.NumVertici(n), trave == 0 || trave == 3 ? 4 : 2) << n;
    }
    // Upper beam, W 30, V 40, F 30 (the right beam is far from its edge beam): the second top bar
    // at Y0 − 35k lowered by a·k; piece 1 from 14.5 to 14.5 + 100 − 6 at that level, piece 2 from
    // 14.5 + 70 to 188.5, D = 18k lower.
    const double y2 = Y0 - 35 * ko - 10 * ko;
    EXPECT_DOUBLE_EQ(f.XVertice(2, 1), 14.5);
    EXPECT_DOUBLE_EQ(f.XVertice(2, 2), 108.5);
    EXPECT_NEAR(f.YVertice(2, 2), y2, 1e-9);
    EXPECT_DOUBLE_EQ(f.XVertice(2, 3), 84.5);
    EXPECT_DOUBLE_EQ(f.XVertice(2, 4), 188.5);
    EXPECT_NEAR(f.YVertice(2, 3), y2 - 18 * ko, 1e-9);
    EXPECT_DOUBLE_EQ(f.LunghezzaFerro(2), 94 + 104);
    // (94 + 20) and (104 + 20).
    EXPECT_EQ(trim(f.EtichettaFe1(2)), "1" + fi + "14   L=114");
    EXPECT_EQ(trim(f.EtichettaFe2(2)), "1" + fi + "14   L=124");
    EXPECT_EQ(trim(f.TestoFerro(2)), "1" + fi + "14   L=238");
    // The label of the whole bar keeps its unlowered place.
    EXPECT_NEAR(f.YEtichettaFi(2), Y0 - 35 * ko + 1.3 * 14 * kv * ko, 1e-9);
    // The first bottom bar: below the last top bar's level (before its lowering) by 2·(20 + 2a)k.
    EXPECT_NEAR(f.YVertice(4, 1), Y0 - 70 * ko - 80 * ko, 1e-9);
    // The lower beam is not split: (20 + 2a)k once.
    EXPECT_NEAR(f.YVertice(14, 1), Y0 - 70 * ko - 40 * ko, 1e-9);
    // Right beam, W 30, V 30, F 30: piece 1 14.5 … 14.5 + 90 − 6, D lower; piece 2 from 74.5 at Y.
    EXPECT_DOUBLE_EQ(f.XVertice(16, 2), 98.5);
    EXPECT_NEAR(f.YVertice(16, 1), Y0 - 18 * kv, 1e-9);
    EXPECT_DOUBLE_EQ(f.XVertice(16, 3), 74.5);
    EXPECT_NEAR(f.YVertice(16, 3), Y0, 1e-9);
    EXPECT_DOUBLE_EQ(f.XVertice(16, 4), 168.5);
    // The length rule after an edit gives the layout's total for a two-piece bar.
    double L = 0;
    AggiornaValoriForo(a, "dir_sup", 2, &L);
    EXPECT_DOUBLE_EQ(L, 238);
}

// The second piece's start of the other shapes (the near beam's width counted or not).
TEST(PredisposizioneForo, PieceEndsByShape) {
    struct Riga {
        int tipo, riga;
        double e1, s2;  // piece 1 end, piece 2 start
        double dy1, dy2;  // the pieces' levels from the bar's, in units of D
    };
    // Upper 4: X1 + W + V − 2c = 14.5 + 64, piece 2 X1 + V = 54.5 (XMinForo 100 ≥ B 30).
    // Lower 2: X1 + W + V + F − 2c, piece 2 X1 + W + V; lower 3: X1 + W + V − 2c up by D.
    // Left 3 (V 30): 14.5 + 54 below, piece 2 44.5; left 4: X1 + W + V + F − 2c up, piece 2
    // X1 + W + 30 + V = 104.5.
    const Riga righe[] = {{4, 1, 78.5, 54.5, -1, 0}, {2, 11, 108.5, 84.5, -1, 0}, {3, 11, 78.5, 54.5, 1, 0},
                          {3, 6, 68.5, 44.5, -1, 0}, {4, 6, 98.5, 104.5, 1, 0}, {2, 16, 68.5, 44.5, 1, 0}};
    for (const Riga& x : righe) {
        SCOPED_TRACE(::testing::Message() << "shape " << x.tipo << " row " << x.riga);
        Caso k;
        k.d.TipoForo = x.tipo;
        StatoArmature a;
        k.Disponi(a);
        const auto& f = a.Ferri;
        ASSERT_EQ(f.NumVertici(x.riga), 4);
        const double kk = (x.riga >= 6 && x.riga <= 10) || x.riga >= 16 ? kv : ko;
        EXPECT_DOUBLE_EQ(f.XVertice(x.riga, 2), x.e1);
        EXPECT_DOUBLE_EQ(f.XVertice(x.riga, 3), x.s2);
        EXPECT_NEAR(f.YVertice(x.riga, 1), Y0 + x.dy1 * 18 * kk, 1e-9);
        EXPECT_NEAR(f.YVertice(x.riga, 3), Y0 + x.dy2 * 18 * kk, 1e-9);
    }
    // An opening 20 from the left edge beam (XMinForo < B): the near piece starts B earlier.
    Caso k;
    k.d.TipoForo = 4;
    k.r.XMinForo = 20;
    StatoArmature a;
    k.Disponi(a);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 3), 54.5 - 30);
}

// The texts and the neighbours: an empty text lays no row, a merged neighbour moves the start,
// an undersized table stops the layout without writing past it, stirrup lengths by legs.
TEST(PredisposizioneForo, TextsNeighboursTableAndStirrups) {
    {
        Caso k;
        k.r.Sup.DescrFerriInf = "";  // count 2, no text: no row
        k.r.Sin.DescrFerriSup = "3" + fi + "14+2" + fi + "12";
        k.r.Sin.NumFerriSup = 5;
        StatoArmature a;
        k.Disponi(a);
        EXPECT_EQ(a.NumFerri, 20);  // 20 less the upper beam's 2 bottom bars, plus the left beam's 2 more top ones
        EXPECT_EQ(trim(a.Ferri.TipoFerro(4)), "dir_sup");  // the left beam follows at once
        for (int n = 4; n <= 8; ++n) EXPECT_EQ(a.Ferri.Diametro(n), n <= 6 ? 14 : 12) << n;
        // The left beam's top bars 35k apart, all five.
        EXPECT_NEAR(a.Ferri.YVertice(8, 1) - a.Ferri.YVertice(4, 1), -4 * 35 * kv, 1e-9);
    }
    {
        // The left rim beam merged with the edge beam (base 40, net 10): the upper and lower
        // beams' bars start after the edge beam's 30 plus the cover; L = 120 + 10 + 30.
        Caso k;
        k.r.Sin.DiBordo = true;
        k.r.Sin.Base = 40;
        k.r.Sin.LarghezzaNetta = 10;
        StatoArmature a;
        const EsitoPredisposizioneForo e = k.Disponi(a);
        const double t = e.telaio.OrigineXFeTraVert;
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 1), t + 33);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 2), t + 30 + 160 - 3);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(6, 1), t + 3);  // the left beam itself is not shifted
    }
    {
        // A table of 7 rows: the layout stops at row 7 with its message, the blocks still laid.
        Caso k;
        StatoArmature a;
        CalcolaNumeroFerri(k.r);
        PreparaTabelleForo(a, k.r);
        a.Ferri.Dimensiona(7, 6);
        const EsitoPredisposizioneForo e = PredisposizioneFerri(a, k.d, k.r, k.p, k.m);
        EXPECT_EQ(a.NumFerri, 7);
        EXPECT_FALSE(e.messaggio.empty());
        EXPECT_EQ(a.NumStaffe, 4);
        // A run of 130 bars: the table is sized for them.
        for (TraveForo* t : {&k.r.Sup, &k.r.Sin, &k.r.Inf, &k.r.Des}) t->NumFerriSup = 30, t->NumFerriInf = 2;
        k.r.Sup.NumFerriSup = 32;
        PreparaTabelleForo(a, k.r);
        EXPECT_EQ(a.Ferri.Capacita(), 130);
        EXPECT_EQ(a.NumFerri, 0);
    }
    struct Staffa {
        int bracci;
        double base;
        double attesa;
    };
    // Hook 8, cover 3, H 18, slab 24: 4 legs B 30 > 24: 16 + 24·4/3 + 36 = 84; B 20 ≤ 24:
    // 16 + 2·14 + 18·4/3 = 68; 3 legs leave the length unset.
    for (const Staffa& x : {Staffa{4, 30, 84}, Staffa{4, 20, 68}, Staffa{3, 30, 0}}) {
        Caso k;
        k.r.Sup.BracciStaffe = x.bracci;
        k.r.Sup.Base = x.base;
        StatoArmature a;
        k.Disponi(a);
        EXPECT_DOUBLE_EQ(a.Staffe.LunghezzaStaffa(1), x.attesa) << x.bracci << " " << x.base;
        EXPECT_EQ(a.Staffe.BracBloc(1), x.bracci);
    }
}

// The default project run by the sized analysis and laid out: every row from the run's texts, its
// ends by the net widths, each total X2 − X1 + 2a, each block's count 1 + Fix(L/p) and margin.
TEST(PredisposizioneForo, DefaultProjectLaidOutFromItsRun) {
    DatiForo d = testing::ForoEsempio();
    DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    OpzioniForo o;
    o.Lateriz = 25;
    RisultatiForo r = AnalisiForo(d, MaterialiForo(d, b), o);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    StatoArmature a;
    PreparaTabelleForo(a, r);
    ParametriFerriForo p;
    p.Copriferro = d.v(kForoCopriferro);
    p.AncorL = 12;
    p.AncStaf = 10;
    MisureVisteFerriForo m;
    const EsitoPredisposizioneForo e = PredisposizioneFerri(a, d, r, p, m);
    ASSERT_TRUE(e.messaggio.empty());
    EXPECT_EQ(a.NumFerri, r.Des.FineFerriInf);
    const double t = e.telaio.OrigineXFeTraVert, c = p.Copriferro;
    const TraveForo* travi[] = {&r.Sup, &r.Sin, &r.Inf, &r.Des};
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const TraveForo& tr = *travi[i];
        const bool oriz = i % 2 == 0;
        const double L = oriz ? d.v(kForoLuceForoX) + r.Sin.LarghezzaNetta + r.Des.LarghezzaNetta
                              : d.v(kForoLuceForoY) + r.Inf.LarghezzaNetta + r.Sup.LarghezzaNetta;
        const bool bordo = oriz ? r.Sin.DiBordo : r.Inf.DiBordo;
        const double x1 = t + (bordo ? 30 : 0) + c, x2 = x1 - c + L - c;
        for (int j = 0; j < tr.NumFerriSup + tr.NumFerriInf; ++j) {
            ++n;
            SCOPED_TRACE(::testing::Message() << "row " << n);
            EXPECT_DOUBLE_EQ(a.Ferri.XVertice(n, 1), x1);
            EXPECT_DOUBLE_EQ(a.Ferri.XVertice(n, 2), x2);
            const std::string& testo = j < tr.NumFerriSup ? tr.DescrFerriSup : tr.DescrFerriInf;
            const std::string dia = testo.substr(testo.find(fi) + fi.size());
            EXPECT_EQ(trim(a.Ferri.TestoFerro(n)), "1" + fi + dia + "   L=" + rt::format_number(x2 - x1 + 24, "0"));
        }
        const double lb = (oriz ? d.v(kForoLuceForoX) : d.v(kForoLuceForoY)), pas = tr.PassoStaffe;
        const int z = 1 + static_cast<int>(std::trunc(lb / pas));
        EXPECT_DOUBLE_EQ(a.Staffe.Lbloc(i + 1), lb);
        EXPECT_NEAR(a.Staffe.DistPrimaStaffa(i + 1), (lb - pas * (z - 1)) / 2, 1e-9);
        EXPECT_EQ(trim(a.Staffe.TestoBlocco(i + 1)).substr(0, trim(a.Staffe.TestoBlocco(i + 1)).find(' ')),
                  std::to_string(z));
    }
}

}  // namespace
}  // namespace dunor
