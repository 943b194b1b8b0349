// The pieces of the stair's construction sheet: the block fields of the formwork plan (their rows,
// starts, the flight's rib), the steel of a bar of the table, the main bars of the section cut at
// the slab end, the two cross-sections, and a pass whose piece fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/drawings/disegno_scala.h"
#include "modules/stair_slab/drawings/geometria_tavola_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/errors.h"
#include "runtime/trap.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

using T = OpScala::Tipo;

// A lightened stair rising 170 over a flight of 300 between landings of 120, beams 30 × 40,
// H 20 with a top slab of 4, the sheet's axes at 0.
GeometriaTavolaScala Alleggerita() {
    GeometriaTavolaScala g;
    g.L = 540, g.F = 120, g.J = 300, g.K = 120;
    g.bs = g.bd = 30, g.hs = g.hd = 40;
    g.rs = g.rd = 15;
    g.h = 20, g.s = 4, g.e = 170, g.N = 10, g.P = 30, g.Q = 17;
    g.B = 120, g.c = 2.5, g.f = 15;
    g.alfa = std::atan(170.0 / 300.0), g.beta = (std::numbers::pi - g.alfa) / 2;
    g.S = 25, g.ArmRipartizione = "\xC3\xB8" "8/25 cm";
    g.Alleggerito = true;
    g.Nt = 2, g.Lp = 40, g.Lt = 40, g.Interasse = 80;
    g.D = 25;
    return g;
}

TEST(CampiCarpenteria, RowsAreTheJoistsLessOneWhateverTheRatioRounds) {
    // Flight 130 with blocks 40: 3 joists 16.667 wide at 56.667. The width's ratio to the spacing
    // falls just below 2 in doubles, which counted one row and half the blocks.
    GeometriaTavolaScala g = Alleggerita();
    g.B = 130, g.Nt = 3, g.Lp = 40;
    g.Lt = (g.B - (g.Nt - 1) * g.Lp) / g.Nt, g.Interasse = g.Lt + g.Lp;
    ASSERT_EQ(static_cast<int>((g.B - g.Lt) / g.Interasse), 1);
    const CarpenteriaScala c = CampiCarpenteria(g);
    EXPECT_EQ(c.Righe, 2);
    EXPECT_GT(c.BlocchiPerFila, 0);
    EXPECT_DOUBLE_EQ(c.NumLaterizi, 2 * c.BlocchiPerFila);
    // One joist: no row, no block.
    g.Nt = 1;
    EXPECT_EQ(CampiCarpenteria(g).NumLaterizi, 0);
    // The plan draws the rows it counts: four lines a row of each field.
    g.Nt = 3;
    const CarpenteriaScala c3 = CampiCarpenteria(g);
    std::size_t campo = 0;
    const ParteScala p = PiantaCarpenteria(g, c3);
    bool in_campi = false;
    for (const OpScala& o : p.op) {
        if (o.tipo == T::Colori) in_campi = o.colore == 1;
        else if (in_campi && o.tipo == T::Linea) ++campo;
    }
    EXPECT_EQ(campo, c3.campi.size() * 4 * 2);
}

TEST(CampiCarpenteria, FieldsByHand) {
    const GeometriaTavolaScala g0 = Alleggerita();
    const double xp = CampiCarpenteria(g0).xp;
    // The landings of 120 beside beams of 30: a2 = 105 (rising, upper landing less the knee's
    // shift on the right) gives 4 blocks, centred in their length.
    {
        const CarpenteriaScala c = CampiCarpenteria(g0);
        ASSERT_GE(c.campi.size(), 2u);
        EXPECT_EQ(c.campi.front().zona, 1);
        EXPECT_DOUBLE_EQ(c.campi.front().Lz, 100);
        EXPECT_DOUBLE_EQ(c.campi.front().x, xp + 15 + 2.5);
        const CampoLaterizi& r = c.campi.back();
        EXPECT_EQ(r.zona, 4);
        EXPECT_DOUBLE_EQ(r.Lz, 75);  // (120 − 15 − 10) \ 25 = 3
        const double ht = g0.h * g0.tau(), a4 = 120 - 15 - ht;
        EXPECT_NEAR(r.x, xp + g0.L - 120 + ht + (a4 - 75) / 2, 1e-9);
    }
    // Cantilevers: an available length of an exact multiple of the block (a1 = 75 − 15 − 10 = 50)
    // starts 5 from the tip, or 5 from the beam on the right; another (a1 = 55) 10 from the tip.
    struct Caso {
        double sbalzo;
        double sx, dx;  // the left field's start from the tip, the right field's end from the tip
    } casi[] = {{75, 5, 75 - 15 - 5 - 50}, {80, 10, 10}};
    for (const Caso& k : casi) {
        GeometriaTavolaScala g = g0;
        g.Ls = g.Ld = g.rs = g.rd = k.sbalzo;
        const CarpenteriaScala c = CampiCarpenteria(g);
        const auto zona = [&](int z) {
            return *std::find_if(c.campi.begin(), c.campi.end(), [&](const CampoLaterizi& f) { return f.zona == z; });
        };
        EXPECT_DOUBLE_EQ(zona(0).Lz, 50) << k.sbalzo;
        EXPECT_DOUBLE_EQ(zona(0).x, c.xp - k.sbalzo + k.sx) << k.sbalzo;
        EXPECT_DOUBLE_EQ(zona(5).xFine, c.xp + g.L + k.sbalzo - k.dx) << k.sbalzo;
    }
    // A landing shorter than 10 + half its beam + a block: no field.
    GeometriaTavolaScala g = g0;
    g.F = 49;
    EXPECT_EQ(CampiCarpenteria(g).campi.front().zona, 2);
}

TEST(CampiCarpenteria, TheFlightsRibFromItsLeftover) {
    // A level flight of J (α 0, so the slope's length is J and the knee's shift nothing):
    // a3 = J − 10, the blocks D × (a3 \ D), the leftover 5 → rib 10, more → 15; too short → none.
    struct Caso {
        double J;
        bool rib;
        double w, G1, G2;
    } casi[] = {{140, true, 10, 50, 75}, {141, true, 15, 50, 75}, {60, true, 10, 25, 25}, {20, false, 0, 0, 0}};
    for (const Caso& k : casi) {
        GeometriaTavolaScala g = Alleggerita();
        g.alfa = 0, g.J = k.J, g.L = g.F + g.J + g.K;
        const CarpenteriaScala c = CampiCarpenteria(g);
        EXPECT_EQ(c.Nervatura, k.rib) << k.J;
        EXPECT_EQ(c.LarghezzaTravettoRipartizione, k.w) << k.J;
        if (!k.rib) continue;
        EXPECT_DOUBLE_EQ(c.G1, k.G1) << k.J;
        EXPECT_DOUBLE_EQ(c.G2, k.G2) << k.J;
        // The groups and the rib fill the flight less the end allowances of 5 each.
        EXPECT_NEAR(c.s0 + c.G1 + c.LarghezzaTravettoRipartizione + c.G2 + c.s0, k.J, 1e-9) << k.J;
    }
    // Section B-B without a rib on the flight has no rib steel; with one, the rib's four bars of
    // 10 across the width and its stirrups every 20.
    GeometriaTavolaScala g = Alleggerita();
    g.J = 20, g.L = 260, g.alfa = 0.05;
    EXPECT_EQ(SezioneBB(g, CampiCarpenteria(g), 0).Peso, 0);
    g = Alleggerita();
    const CarpenteriaScala c = CampiCarpenteria(g);
    ASSERT_TRUE(c.Nervatura);
    const double w = c.LarghezzaTravettoRipartizione, A10 = std::numbers::pi / 4, A8 = std::numbers::pi * 0.64 / 4;
    const double atteso = 4 * A10 * g.B * 0.007845 + g.B / 20 * A8 * (2 * (w + g.f - 2 * g.c) + 10) * 0.007845;
    const ParteScala bb = SezioneBB(g, c, 0);
    EXPECT_NEAR(bb.Peso, atteso, 1e-9);
    // Section B-B shows no main bars: no line of width 2.
    for (const OpScala* o : bb.di_tipo(T::Linea)) EXPECT_NE(o->colore, 2);
}

TEST(PesoFerroTavolaScala, TheTableOnceForTheFlightOrOncePerJoist) {
    StatoArmature a;
    a.Ferri.Dimensiona(2, 4);
    a.Ferri.NumFerriGruppo(1) = 4, a.Ferri.Diametro(1) = 12, a.Ferri.TestoFerro(1) = "4\xC3\xB8" "12   L=520";
    a.Ferri.NumFerriGruppo(2) = 2, a.Ferri.Diametro(2) = 12, a.Ferri.TestoFerro(2) = "2\xC3\xB8" "12";
    // 4ø12 over 520: 4 × 1.1310 cm² × 520 × 0.007845 = 18.45 kg, the whole solid flight's; a
    // lightened flight's row is one joist's, three joists weigh it three times.
    const double uno = 4 * std::numbers::pi * 1.44 / 4 * 520 * 0.007845;
    EXPECT_NEAR(uno, 18.45, 0.005);
    EXPECT_NEAR(PesoFerroTavolaScala(a.Ferri, 1, 1), uno, 1e-9);
    EXPECT_NEAR(PesoFerroTavolaScala(a.Ferri, 1, 3), 3 * uno, 1e-9);
    // A label without its length cannot be weighed.
    EXPECT_THROW(PesoFerroTavolaScala(a.Ferri, 2, 1), rt::Error);
}

TEST(FerriPrincipaliSezione, BarsOfTheLandingsAndTheFlightCutAtTheSlabEnd) {
    GeometriaTavolaScala g = Alleggerita();
    g.Alleggerito = false;
    const double ta = std::tan(g.alfa);
    g.GSx1 = 110, g.GSx2 = 130, g.GDx1 = 410, g.GDx2 = 430, g.ISx = 140, g.IDx = 420;
    g.InizioFerSag = 2.5 - 15, g.FineFerSag = 15 - 2.5;
    // Rising with no bottom bar at the right support or hairpin: five bars and two hooks.
    const ParteScala p = FerriPrincipaliSezione(g, 0);
    const auto linee = p.di_tipo(T::Linea);
    ASSERT_EQ(linee.size(), 7u);
    for (const OpScala* o : linee) {
        EXPECT_TRUE(o->assolute);
        EXPECT_EQ(o->colore, 2);
    }
    g.ArmFerInfAppD = "2\xC3\xB8" "10";
    EXPECT_EQ(FerriPrincipaliSezione(g, 0).di_tipo(T::Linea).size(), 8u);
    // The flight's top bar would start at 110 − 15 / tan α = 83.5 left of the left slab end less
    // the cover when that end is at 100: it starts there, raised along its line.
    g.rs = -97.5;  // the slab end less the cover at x 100
    const ParteScala q = FerriPrincipaliSezione(g, 0);
    const double yb = 40 - 20 + 2.5, x_attesa = 100;
    bool trovata = false;
    for (const OpScala* o : q.di_tipo(T::Linea))
        if (std::fabs(o->x1 - x_attesa) < 1e-9 && o->x2 == g.GDx1) {
            trovata = true;
            EXPECT_NEAR(o->y1, yb + ta * (x_attesa - (g.GSx1 - g.f / ta)), 1e-9);
        }
    EXPECT_TRUE(trovata);
}

TEST(SezioniTrasversali, SolidSlabBarsLabelsAndShapes) {
    GeometriaTavolaScala g = Alleggerita();
    g.Alleggerito = false;
    g.ArmFerInf = "3\xC3\xB8" "12", g.ArmFerSag = "2\xC3\xB8" "12", g.ArmFerSup = "1\xC3\xB8" "10";
    const double k = 2.5;
    const ParteScala p = SezioneTrasversaleScala(g, 0, 0, "Pos.1 + Pos.2", "Pos.3");
    std::vector<double> inf, sup;
    for (const OpScala* o : p.di_tipo(T::Punto)) (o->y1 < 10 * k ? inf : sup).push_back(o->x1);
    // Five bottom bars from c + 1 to B − c − 1, the merged label; one top bar at mid-width.
    ASSERT_EQ(inf.size(), 5u);
    EXPECT_DOUBLE_EQ(inf.front(), k * 3.5);
    EXPECT_DOUBLE_EQ(inf.back(), k * (120 - 3.5));
    ASSERT_EQ(sup.size(), 1u);
    EXPECT_DOUBLE_EQ(sup.front(), k * 60);
    const auto t = p.testi();
    EXPECT_NE(std::find(t.begin(), t.end(), "5\xC3\xB8" "12"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "Pos.1 + Pos.2"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "L=" "145"), t.end());  // 2 × 15 + 115
    // Wider than deep: the shapes under the section; otherwise right of it.
    const auto primo_x_forma = [](const ParteScala& s) {
        for (const OpScala* o : s.di_tipo(T::Testo))
            if (o->testo.rfind("L=", 0) == 0) return o->x1;
        return -1.0;
    };
    EXPECT_LT(primo_x_forma(p), k * 120);
    g.B = 18;
    EXPECT_GT(primo_x_forma(SezioneTrasversaleScala(g, 0, 0, "", "")), k * 18 + 100);
}

TEST(SezioniTrasversali, LightenedSlabJoistsBlocksAndDimensions) {
    GeometriaTavolaScala g = Alleggerita();
    g.Nt = 3, g.Lt = 9.5, g.Lp = 40, g.B = 3 * 9.5 + 2 * 40;
    const ParteScala p = SezioneTravettiScala(g, 0, 0);
    // 2n bottom and n top dots; n − 1 blocks of 6 outline and 48 cell lines in colour 12.
    EXPECT_EQ(p.di_tipo(T::Punto).size(), 9u);
    int blocchi = 0;
    bool in_blocchi = false;
    for (const OpScala& o : p.op) {
        if (o.tipo == T::Colori) in_blocchi = o.dxf == 21;
        else if (in_blocchi && o.tipo == T::Linea) ++blocchi;
    }
    EXPECT_EQ(blocchi, 2 * (6 + 48));
    // 2n − 1 widths along the bottom and the whole width; the joist's 9.5 as "09.5".
    const auto quote = p.di_tipo(T::Quota);
    ASSERT_EQ(quote.size(), 5u + 1u + 3u);
    int travetti = 0;
    for (const OpScala* q : quote) travetti += q->valore == std::optional<std::string>("09.5");
    EXPECT_EQ(travetti, 3);
}

// A pass whose piece fails (a bar label without its length): the error reaches the caller and
// the log names the step; nothing of the pass is given as totals.
class TavolaScalaPasso : public drawing_test::DrawingTest {};

TEST_F(TavolaScalaPasso, APieceThatFailsEndsThePass) {
    DatiScala d = testing::ScalaTipo();
    d.SolaioAlleggerito = 0, d.MetodoCalcolo = 1;
    d.LuceSbalzoSx = 80;
    DatiMateriali dm;
    dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 2.5, dm.CoeffOmog = 15;
    dm.WLim1 = 0.4, dm.WLim2 = 0.3;
    const MaterialiCalcolo m = CalcolaMateriali(dm);
    OpzioniScala o;
    o.NumDiametri = 13;
    const RisultatiScala r = AnalizzaScala(d, m, o);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const VistaArmScala v = ImpostaVistaArmScala(r.Calcolo.dati);
    StatoArmature& a = Armature;  // the bar painter's table
    ASSERT_GT(PredisposizioneFerriScala(a, r, v, GeometriaFerriDaCalcolo(r, v, 40, 8, 1)), 2);
    platform::Form finestra{"ScalaR"};
    platform::PictureBox PicArm6{finestra, "PicArm6"};
    PicArm6.resize(820, 438);
    TavolaScala t;
    t.PicArm6 = &PicArm6;
    t.Risultati = &r, t.Dati = &d, t.Armature = &a, t.Vista = &v, t.Materiali = m;
    platform::Surface pic(1200, 800);
    const EsitoTavolaScala e = EseguiTavolaScala(t, pic);
    EXPECT_TRUE(e.Totali.Validi);
    EXPECT_GT(e.Totali.PesoTotaleFerri, e.Totali.PesoFerriPrincipali);
    // A second pass gives the same totals.
    EXPECT_DOUBLE_EQ(EseguiTavolaScala(t, pic).Totali.PesoTotaleFerri, e.Totali.PesoTotaleFerri);
    // The flight's bottom bar starts where the left landing's bottom layer (c above its soffit)
    // meets the flight's (c off the inclined soffit through the soffit knee X0 + F + h/tan β).
    {
        const GeometriaTavolaScala& g = e.Geometria;
        const double Yb = e.Posizioni.YBase, Ysl = Yb + g.hs - g.h, ta = std::tan(g.alfa);
        const double xk = g.X0 + g.F + g.h / std::tan(g.beta);
        const double x_incontro = xk + (g.c - g.c / std::cos(g.alfa)) / ta;
        bool trovata = false;
        for (const OpScala* q : FerriPrincipaliSezione(g, Yb).di_tipo(T::Linea))
            if (std::fabs(q->y1 - (Ysl + g.c)) < 1e-9 && q->y2 > q->y1 + 100 && std::fabs(q->x1 - (g.X0 + g.GSx2)) < 1e-9) {
                trovata = true;
                EXPECT_NEAR(q->x1, x_incontro, 0.05);
            }
        EXPECT_TRUE(trovata);
    }
    a.Ferri.TestoFerro(2) = "2\xC3\xB8" "12";
    std::string log;
    rt::set_log_sink([&](std::string_view s) { log += std::string(s); });
    try {
        EseguiTavolaScala(t, pic);
        ADD_FAILURE() << "the pass went on";
    } catch (const rt::Error& err) {
        EXPECT_NE(std::string(err.what()).find("no length"), std::string::npos) << err.what();
    }
    rt::set_log_sink({});
    EXPECT_EQ(log.rfind("09-EDD", 0), 0u) << log;
    EXPECT_NE(log.find("cl: 4"), std::string::npos) << log;
    EXPECT_FALSE(Vista.DisegnoEsecutivo);
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
}

}  // namespace
}  // namespace dunor
