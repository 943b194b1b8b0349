// The stair's bar records: the zones under the pointer, the polylines, anchorages and ends of
// the kinds, and the automatic layout of the designed strings (order, kinds, lanes, counts).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/bars/palette.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "modules/stair_slab/reinforcement/viste_armatura_scala.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// Landings 120 and 150, flight 300 rising 170, beams 30, H 16, cover 2.5, cantilevers as given.
RisultatiScala Stair(double D, double sbalzo_sx, double sbalzo_dx) {
    RisultatiScala r;
    DatiScala& d = r.Calcolo.dati;
    d.LucePianerottoloSx = 120, d.LuceRampa = 300, d.LucePianerottoloDx = 150, d.LuceComplessiva = 570;
    d.LuceSbalzoSx = sbalzo_sx, d.LuceSbalzoDx = sbalzo_dx;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.AltezzaSolaio = 16, d.Copriferro = 2.5, d.DislivelloPianerottoli = D;
    GeometriaArmature(d, r.Progetto);
    r.Riuscito = true;
    return r;
}

GeometriaFerriScala Geometria(const RisultatiScala& r, int estremi = 1) {
    return GeometriaFerriDaCalcolo(r, ImpostaVistaArmScala(r.Calcolo.dati), 10, 12, estremi);
}

std::string Tipo(const StatoArmature& a, int i) { return rt::trim(a.Ferri.TipoFerro(i).str()); }

TEST(FerriScala, ZoneEVerticiDeiTipi) {
    const RisultatiScala r = Stair(170, 100, 0);
    GeometriaFerriScala g = Geometria(r);
    const double O0 = std::round(g.OrigineArm[0]), O1 = std::round(g.OrigineArm[1]), O2 = std::round(g.OrigineArm[2]);
    EXPECT_EQ(ZonaFerroScala(g, O0 + 10), "C0");
    EXPECT_EQ(ZonaFerroScala(g, O1), "A1");
    EXPECT_EQ(ZonaFerroScala(g, O1 + 200), "C1");
    EXPECT_EQ(ZonaFerroScala(g, O2), "A2");
    EXPECT_FALSE(ZonaFerroScala(g, O2 + 40).has_value());  // no right cantilever beyond its beam
    StatoArmature a;
    a.Ferri.Dimensiona(kMaxFerriScala, 6);
    a.NumFerri = 1;
    // "app_sup" over the cantilever starts at its tip plus cover, over the landing at the
    // overhang's end plus cover; both end at the left knee's top layer.
    ASSERT_TRUE(LeggiFerroScala(a, g, "app_sup", O0 + 10, -50));
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 1), O0 + 2.5);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 2), O1 + r.Progetto.AscissaGinocchioSx1);
    // Rising: it runs on along the flight into the bottom layer.
    EXPECT_NEAR(a.Ferri.LancDes(1), 11 / std::sin(r.Progetto.AngoloRampa), 1e-9);
    EXPECT_EQ(a.Ferri.EstremoDes(1), 315);
    EXPECT_EQ(a.TipoSelezione, "Long");
    EXPECT_EQ(a.FerroSel, 1);
    EXPECT_EQ(rt::trim(a.Ferri.DescrizioneFerro(1).str()), "Spezzone superiore");
    ASSERT_TRUE(LeggiFerroScala(a, g, "app_sup", O1, -50));
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 1), O1 - 100 + 2.5);
    // Between the zones, or over the flight, no short bar; an unknown kind neither.
    EXPECT_FALSE(LeggiFerroScala(a, g, "app_sup", O2 + 40, -50));
    EXPECT_FALSE(LeggiFerroScala(a, g, "app_inf", O1 + 200, -50));
    EXPECT_FALSE(LeggiFerroScala(a, g, "dir_inf", O1 + 200, -50));
    // A hairpin's lower leg from the tip to the left knee's bottom layer, no anchorage.
    ASSERT_TRUE(LeggiFerroScala(a, g, "mol_sin", O0 + 50, -100));
    EXPECT_EQ(a.Ferri.NumVertici(1), 4);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 4), O1 + r.Progetto.AscissaGinocchioSx2);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(1, 4), -100 - 11);
    EXPECT_EQ(a.Ferri.LancDes(1), 0);
    // End style 3: the hairpin's leg down, the short top bar's up.
    g.TipoEstremi = 3;
    ASSERT_TRUE(LeggiFerroScala(a, g, "mol_sin", O0 + 50, -100));
    EXPECT_EQ(a.Ferri.EstremoSin(1), 270);
    EXPECT_EQ(a.Ferri.DeltaXSin(1), 0);
    EXPECT_EQ(a.Ferri.DeltaYSin(1), -10);
    ASSERT_TRUE(LeggiFerroScala(a, g, "app_sup", O1, -50));
    EXPECT_EQ(a.Ferri.EstremoSin(1), 270);
    EXPECT_EQ(a.Ferri.DeltaYSin(1), 10);
    // The flight's top bar starts into the other layer whatever the style.
    ASSERT_TRUE(LeggiFerroScala(a, g, "sup_pos", O1 + 200, -50));
    EXPECT_EQ(a.Ferri.EstremoSin(1), 2700);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(1, 1), -50 - 170);
    ASSERT_TRUE(LeggiFerroScala(a, g, "inf_neg", O1 + 200, -50));
    EXPECT_EQ(a.Ferri.EstremoSin(1), 900);
}

// Fault pinned: a bar dropped from the palette took the least diameter of the options as it
// stood, 9 mm, a diameter the program does not have; it takes the run's next one up.
TEST(FerriScala, UnFerroNuovoPrendeUnDiametroDelProgramma) {
    RisultatiScala r = Stair(170, 0, 0);
    TabellaDiametri(13, r.Progetto);
    const VistaArmScala v = ImpostaVistaArmScala(r.Calcolo.dati);
    for (const auto& [opzione, atteso] : {std::pair{9, 10}, std::pair{10, 10}, std::pair{5, 6}, std::pair{29, 30}}) {
        const GeometriaFerriScala g = GeometriaFerriDaCalcolo(r, v, 10, opzione, 1);
        StatoArmature a;
        a.Ferri.Dimensiona(kMaxFerriScala, 6);
        a.NumFerri = 1;
        ASSERT_TRUE(LeggiFerroScala(a, g, "inf_pos", g.OrigineArm[1] + 200, -40)) << opzione;
        EXPECT_EQ(a.Ferri.Diametro(1), atteso) << opzione;
    }
}

TEST(FerriScala, DisposizioneDeiFerriProgettati) {
    // No cantilevers, no support bottom bars: bars 1, 2, 5, 6, 9 of the order, numbered 1 … 5.
    RisultatiScala r = Stair(170, 0, 0);
    ProgettoScala& p = r.Progetto;
    p.ArmFerSup = "2ø10", p.ArmFerAppS = "2ø12", p.ArmFerAppD = "3ø10", p.ArmFerSag = "4ø12";
    p.ArmFerInf = "5ø12+2ø10";
    StatoArmature a;
    const VistaArmScala v = ImpostaVistaArmScala(r.Calcolo.dati);
    ASSERT_EQ(PredisposizioneFerriScala(a, r, v, Geometria(r)), 6);
    const char* tipi[] = {"sup_pos", "app_sup", "app_sup", "pie_pos", "inf_pos", "inf_pos"};
    const int conteggi[] = {2, 2, 3, 4, 5, 2};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Tipo(a, i), tipi[i - 1]) << i;
        EXPECT_EQ(a.Ferri.NumFerriGruppo(i), conteggi[i - 1]) << i;
        EXPECT_EQ(a.Ferri.NumPosizione(i), i);
    }
    EXPECT_EQ(a.Ferri.Diametro(6), 10);
    // The two groups of the bottom string 40 apart, on the last lane.
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(5, 1), v.Corsia[6]);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(6, 1), v.Corsia[6] - 40);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(2, 1), v.CorsiaS);
    EXPECT_EQ(rt::trim(a.Ferri.TestoFerro(5).str()).rfind("5ø12   L=", 0), 0u);
    // The view: 170 + 570 over 820; the left support at 85 + 370 − 285 = 85 − 5 (to a multiple of 10).
    EXPECT_DOUBLE_EQ(v.ScaleWidth, 740);
    EXPECT_DOUBLE_EQ(v.XAppoggioSxArm, 80);
    EXPECT_DOUBLE_EQ(v.OrigineArm[2], 650);
    EXPECT_DOUBLE_EQ(v.YOrigine, -60 * 740 / 820.0);

    // The support bottom bars where they cross a knee: run 50 up the flight.
    p.ArmFerInfAppS = "2ø10";
    ASSERT_EQ(PredisposizioneFerriScala(a, r, v, Geometria(r)), 7);
    EXPECT_EQ(Tipo(a, 3), "inf_pos");
    const double al = p.AngoloRampa;
    EXPECT_NEAR(a.Ferri.XVertice(3, 3), a.Ferri.XVertice(3, 2) + 50 * std::cos(al), 1e-9);
    EXPECT_NEAR(a.Ferri.YVertice(3, 3), a.Ferri.YVertice(3, 2) + 50 * std::sin(al), 1e-9);
}

TEST(FerriScala, ScalaDiscendenteEOrigini) {
    RisultatiScala su = Stair(170, 100, 100), giu = Stair(-170, 100, 100);
    const VistaArmScala a = ImpostaVistaArmScala(su.Calcolo.dati), b = ImpostaVistaArmScala(giu.Calcolo.dati);
    // Descending: the sides' lanes exchanged and the shaped bar nearer by the height difference.
    EXPECT_EQ(b.Corsia[1], a.Corsia[4]);
    EXPECT_EQ(b.Corsia[4], a.Corsia[1]);
    EXPECT_EQ(b.Corsia[2], a.Corsia[3]);
    EXPECT_EQ(b.CorsiaS, a.CorsiaD);
    EXPECT_EQ(b.Corsia[5], a.Corsia[5] + 170);
    // 170 + 770: the left support at 100 + 470 − 385 = 185 → 180; one already on a multiple of
    // 10 stays.
    EXPECT_DOUBLE_EQ(a.XAppoggioSxArm, 180);
    DatiScala d = su.Calcolo.dati;
    d.LuceSbalzoSx = 95;  // 95 + 467.5 − 382.5 = 180
    EXPECT_DOUBLE_EQ(ImpostaVistaArmScala(d).XAppoggioSxArm, 180);
    // The descending layout's kinds and the right support's bottom bars up the flight.
    giu.Progetto.ArmFerSup = "2ø10", giu.Progetto.ArmFerInfAppD = "2ø10", giu.Progetto.ArmFerSag = "2ø10";
    giu.Progetto.ArmFerInf = "2ø10", giu.Progetto.ArmFerMolS = "2ø8";
    StatoArmature s;
    ASSERT_EQ(PredisposizioneFerriScala(s, giu, b, Geometria(giu)), 5);
    EXPECT_EQ(Tipo(s, 1), "sup_neg");
    EXPECT_EQ(Tipo(s, 2), "inf_neg");
    EXPECT_EQ(Tipo(s, 3), "pie_neg");
    EXPECT_EQ(Tipo(s, 4), "mol_sin");
    EXPECT_EQ(Tipo(s, 5), "inf_neg");
    const double al = giu.Progetto.AngoloRampa;
    EXPECT_NEAR(s.Ferri.XVertice(2, 1), s.Ferri.XVertice(2, 2) - 30 * std::cos(al), 1e-9);
}

// The outline: the tips only with cantilevers; a knee inside its beam ends the flight's bottom on
// the beam's face; a descending flight's left landing at YOrigine, the right one |D| lower.
TEST(FerriScala, ContornoDellaScala) {
    auto ha = [](const std::vector<std::array<double, 2>>& c, double x, double y) {
        for (const auto& p : c)
            if (std::abs(p[0] - x) < 1e-9 && std::abs(p[1] - y) < 1e-9) return true;
        return false;
    };
    RisultatiScala r = Stair(170, 0, 0);
    r.Calcolo.dati.AltezzaTraveAppoggioSx = r.Calcolo.dati.AltezzaTraveAppoggioDx = 40;
    VistaArmScala v = ImpostaVistaArmScala(r.Calcolo.dati);
    const double xA = v.XAppoggioSxArm, Y0 = v.YOrigine, H = 16, k = H * std::tan(r.Progetto.AngoloRampa / 2);
    auto c = ContornoScalaArm(r.Calcolo.dati, r.Progetto, v);
    EXPECT_EQ(c.front(), c.back());
    EXPECT_TRUE(ha(c, xA - 15, Y0 - 170));       // no tip: the beam's outer face from the top
    EXPECT_TRUE(ha(c, xA + 120 + k, Y0 - 170 - H));  // the left knee on the landing's bottom
    // A landing of 5 on a beam 30 wide: the knee inside the beam.
    r.Calcolo.dati.LucePianerottoloSx = 5, r.Calcolo.dati.LuceComplessiva = 455;
    GeometriaArmature(r.Calcolo.dati, r.Progetto);
    v = ImpostaVistaArmScala(r.Calcolo.dati);
    c = ContornoScalaArm(r.Calcolo.dati, r.Progetto, v);
    const double ta = std::tan(r.Progetto.AngoloRampa);
    EXPECT_TRUE(ha(c, v.XAppoggioSxArm + 15, v.YOrigine - 170 - H - ta * (5 + k - 15)));
    // Descending: the left landing on top.
    RisultatiScala g = Stair(-170, 100, 0);
    g.Calcolo.dati.AltezzaTraveAppoggioSx = g.Calcolo.dati.AltezzaTraveAppoggioDx = 40;
    const VistaArmScala vg = ImpostaVistaArmScala(g.Calcolo.dati);
    const auto cg = ContornoScalaArm(g.Calcolo.dati, g.Progetto, vg);
    EXPECT_TRUE(ha(cg, vg.XAppoggioSxArm - 100, vg.YOrigine));   // the left tip
    EXPECT_TRUE(ha(cg, vg.XAppoggioSxArm + 570 - 150, vg.YOrigine - 170));  // the right landing's top
}

// The stair's palette: two columns and five rows of 765 twips, the left column tested first; the
// kinds a flight's direction allows.
TEST(FerriScala, PalettaDeiDieciTipi) {
    const struct {
        double x, y;
        const char* tipo;
    } casi[] = {{100, 100, "app_sup"},  {2000, 100, "app_inf"},  {1300, 800, "pie_pos"}, {1500, 800, "pie_neg"},
                {100, 1530, "sup_pos"}, {2900, 2294, "inf_pos"}, {0, 2295, "sup_neg"}, {2940, 3059, "inf_neg"},
                {700, 3810, "mol_sin"}, {2000, 3700, "mol_des"}, {100, 3811, ""},      {3000, 100, ""}};
    for (const auto& c : casi) EXPECT_EQ(PulsantePalette(4, c.x, c.y), c.tipo) << c.x << "," << c.y;
    const auto su = PulsantiPaletteScala(170), giu = PulsantiPaletteScala(-170);
    for (int b : {1, 2, 9, 10}) EXPECT_TRUE(su[b] && giu[b]) << b;
    for (int b : {3, 5, 6}) EXPECT_TRUE(su[b] && !giu[b]) << b;
    for (int b : {4, 7, 8}) EXPECT_TRUE(!su[b] && giu[b]) << b;
}

}  // namespace
}  // namespace dunor
