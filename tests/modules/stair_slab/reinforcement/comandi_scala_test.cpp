// The stair's bar words on the selected bar: the alignments on the support axes, the knees and
// the flight, the steps of diameter and count at their bounds, the words it does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/stair_slab/analysis/scala_armature.h"
#include "modules/stair_slab/reinforcement/comandi_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// Landings 120 and 150, flight 300 rising 170, beams 30, H 16, cover 2.5, a left cantilever of 100.
RisultatiScala Stair(double D = 170) {
    RisultatiScala r;
    DatiScala& d = r.Calcolo.dati;
    d.LucePianerottoloSx = 120, d.LuceRampa = 300, d.LucePianerottoloDx = 150, d.LuceComplessiva = 570;
    d.LuceSbalzoSx = 100, d.LuceSbalzoDx = 0;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.AltezzaSolaio = 16, d.Copriferro = 2.5, d.DislivelloPianerottoli = D;
    GeometriaArmature(d, r.Progetto);
    r.Riuscito = true;
    return r;
}

struct ComandiScala : ::testing::Test {
    RisultatiScala r = Stair();
    VistaArmScala v = ImpostaVistaArmScala(r.Calcolo.dati);
    ContestoComandiScala c;
    StatoArmature a;
    void SetUp() override {
        c.g = GeometriaFerriDaCalcolo(r, v, 10, 12, 1);
        c.DiametriFerri = {0, 8, 10, 12, 14, 16};
        c.ZonaFerro.assign(kMaxFerriScala + 1, "");
        a.Ferri.Dimensiona(kMaxFerriScala, 6);
    }
    // A bar of kind k dropped at x (its zone kept as the window keeps it), then scrambled.
    int Drop(const char* k, double x, double y = -50) {
        ++a.NumFerri;
        EXPECT_TRUE(LeggiFerroScala(a, c.g, k, x, y)) << k;
        const int i = a.NumFerri;
        c.ZonaFerro[static_cast<std::size_t>(i)] = ZonaFerroScala(c.g, x).value_or("");
        AggiornaValoriScala(a.Ferri, i);
        return i;
    }
    double O(int t) const { return c.g.OrigineArm[static_cast<std::size_t>(t)]; }
};

TEST_F(ComandiScala, DiameterAndCountStepWithinTheirBoundsAndTheTextFollows) {
    const int i = Drop("sup_pos", O(1) + 200);
    struct Caso {
        const char* parola;
        int fi_prima, n_prima, fi_dopo, n_dopo;
    };
    const Caso casi[] = {
        {"Long_AumentaFi", 12, 2, 14, 2},    {"Long_AumentaFi", 16, 2, 16, 2},    // the largest offered stays
        {"Long_DiminuisceFi", 10, 2, 8, 2},  {"Long_DiminuisceFi", 8, 2, 8, 2},   // the smallest stays
        {"Long_AumentaNum", 12, 19, 12, 20}, {"Long_AumentaNum", 12, 20, 12, 20},
        {"Long_DiminuisceNum", 12, 2, 12, 1}, {"Long_DiminuisceNum", 12, 1, 12, 1},
    };
    for (const Caso& k : casi) {
        a.Ferri.Diametro(i) = k.fi_prima;
        a.Ferri.NumFerriGruppo(i) = k.n_prima;
        EXPECT_EQ(EseguiComandoFerroScala(a, c, k.parola), EsitoComandoScala::Modificata) << k.parola;
        EXPECT_EQ(a.Ferri.Diametro(i), k.fi_dopo) << k.parola << " " << k.fi_prima;
        EXPECT_EQ(a.Ferri.NumFerriGruppo(i), k.n_dopo) << k.parola << " " << k.n_prima;
        const std::string atteso = std::to_string(k.n_dopo) + std::string(rt::kDiameterSign) + std::to_string(k.fi_dopo) + "   L=";
        EXPECT_EQ(rt::trim(a.Ferri.TestoFerro(i).str()).rfind(atteso, 0), 0u) << k.parola;
    }
}

TEST_F(ComandiScala, TheAlignmentsPutTheBarsOnTheAxesAndTheKnees) {
    const auto& p = r.Progetto;
    const double Os = O(1), L = c.g.LuceTratti[1], cf = 2.5, al = p.AngoloRampa;
    const double D = 16 - 2 * cf;
    c.TrattoCorrente = 1;

    // The shaped bar's second vertex where the landing's top layer (y = 0) crosses the flight's
    // bottom layer: the top layer through the knee (Os + S1, 0) at slope tan α, the bottom one
    // D / cos α below it, crossed here by intersecting the two lines.
    const int pie = Drop("pie_pos", Os + 200);
    for (int k = 1; k <= 4; ++k) a.Ferri.XVertice(pie, k) += 7;  // dragged off
    const double x_label = a.Ferri.XEtichettaFi(pie), x1 = a.Ferri.XVertice(pie, 1);
    a.FerroSel = pie;
    ASSERT_EQ(EseguiComandoFerroScala(a, c, "Long_AllineaAssiPil"), EsitoComandoScala::Modificata);
    const double xk = Os + p.AscissaGinocchioSx1, m = std::tan(al), q = -D / std::cos(al) - m * xk;
    const double x_incrocio = (0 - q) / m;
    EXPECT_NEAR(a.Ferri.XVertice(pie, 2), x_incrocio, 1e-9);
    EXPECT_NEAR(a.Ferri.XVertice(pie, 3), x_incrocio + (p.AscissaGinocchioDx1 - p.AscissaGinocchioSx1), 1e-9);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(pie, 1), Os);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(pie, 4), Os + L);
    EXPECT_NEAR(a.Ferri.XEtichettaFi(pie) - x_label, Os - x1, 1e-9) << "the labels move with vertex 1";

    // A support top bar on the left landing: from the overhang's end plus cover to the knee.
    const int app = Drop("app_sup", Os + 5);
    a.Ferri.XVertice(app, 1) += 11, a.Ferri.XVertice(app, 2) -= 4;
    EseguiComandoFerroScala(a, c, "Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(app, 1), Os - c.g.SporgenzaSx + cf);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(app, 2), Os + p.AscissaGinocchioSx1);
    EXPECT_NEAR(a.Ferri.LunghezzaFerro(app), LunghezzaFerroScala(a.Ferri, app), 1e-12);

    // Zone "C1" (its zone recorded over the flight): unchanged, but brought up to date.
    c.ZonaFerro[static_cast<std::size_t>(app)] = "C1";
    a.Ferri.XVertice(app, 2) += 3;
    a.Ferri.TestoFerro(app) = "vecchio";
    const double x2 = a.Ferri.XVertice(app, 2);
    EXPECT_EQ(EseguiComandoFerroScala(a, c, "Long_AllineaAssiPil"), EsitoComandoScala::Modificata);
    EXPECT_EQ(a.Ferri.XVertice(app, 2), x2);
    EXPECT_NE(rt::trim(a.Ferri.TestoFerro(app).str()), "vecchio");

    // The hairpin of the left cantilever: its bend on the tip plus cover, its first vertex with it.
    c.TrattoCorrente = 0;
    const int mol = Drop("mol_sin", O(0) + 50, -100);
    const double gamba = a.Ferri.XVertice(mol, 1) - a.Ferri.XVertice(mol, 2);
    a.Ferri.XVertice(mol, 2) += 6, a.Ferri.XVertice(mol, 3) += 6;
    EseguiComandoFerroScala(a, c, "Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(mol, 2), O(0) + cf);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(mol, 3), O(0) + cf);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(mol, 1) - a.Ferri.XVertice(mol, 2), gamba - 6);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(mol, 4), O(0) + c.g.LuceTratti[0]);
}

TEST_F(ComandiScala, TheFlightWordSquaresTheOrdinates) {
    const double Dz = 170, D = 11;
    const int sup = Drop("sup_pos", O(1) + 200);
    const int pie = Drop("pie_neg", O(1) + 200, -90);
    const int mol = Drop("mol_sin", O(0) + 50, -100);
    auto& f = a.Ferri;
    for (int i : {sup, pie, mol})
        for (int k = 2; k <= f.NumVertici(i); ++k) f.YVertice(i, k) += 3 * k;
    const double y_sup_label = f.YEtichettaFi(sup), y3 = f.YVertice(sup, 3);
    const double y_pie_label = f.YEtichettaFi(pie), y_pie_pos = f.YEtichettaPos(pie), y4 = f.YVertice(pie, 4);
    for (int i : {sup, pie, mol}) {
        a.FerroSel = i;
        ASSERT_EQ(EseguiComandoFerroScala(a, c, "Long_AllineaRampa"), EsitoComandoScala::Modificata);
    }
    EXPECT_EQ(f.YVertice(sup, 2), f.YVertice(sup, 1) + Dz);
    EXPECT_EQ(f.YVertice(sup, 3), f.YVertice(sup, 2));
    EXPECT_DOUBLE_EQ(f.YEtichettaFi(sup) - y_sup_label, f.YVertice(sup, 3) - y3);
    EXPECT_EQ(f.YVertice(pie, 2), f.YVertice(pie, 1));
    EXPECT_EQ(f.YVertice(pie, 4), f.YVertice(pie, 1) + Dz);
    EXPECT_DOUBLE_EQ(f.YEtichettaFi(pie) - y_pie_label, f.YVertice(pie, 4) - y4) << "\"pie_neg\" moves its count label";
    EXPECT_EQ(f.YEtichettaPos(pie), y_pie_pos);
    EXPECT_EQ(f.YVertice(mol, 3), f.YVertice(mol, 1) - D);
    EXPECT_EQ(f.YVertice(mol, 4), f.YVertice(mol, 3));
}

TEST_F(ComandiScala, UnknownWordsAndNoSelectionChangeNothing) {
    const int i = Drop("inf_pos", O(1) + 200);
    a.FerroSel = i;
    const double x = a.Ferri.XVertice(i, 2);
    for (const char* w : {"Staf_AumentaPasso", "Long_Duplica", "", "long_aumentafi", "Long_CentraAppog"})
        EXPECT_EQ(EseguiComandoFerroScala(a, c, w), EsitoComandoScala::Ignota) << w;
    EXPECT_EQ(EseguiComandoFerroScala(a, c, "Long_Elimina"), EsitoComandoScala::Elimina);
    EXPECT_EQ(EseguiComandoFerroScala(a, c, "Long_Modifica"), EsitoComandoScala::Dialogo);
    EXPECT_EQ(DidascaliaPosizioneScala(a, i), "Posizione 1  -  " + a.Ferri.DescrizioneFerro(i).str());
    EXPECT_EQ(a.Ferri.DescrizioneFerro(i).str().size(), 30u);
    a.TipoSelezione.clear();
    EXPECT_EQ(EseguiComandoFerroScala(a, c, "Long_AumentaFi"), EsitoComandoScala::Nessuna);
    a.TipoSelezione = "Long";
    a.FerroSel = 0;
    EXPECT_EQ(EseguiComandoFerroScala(a, c, "Long_AllineaAssiPil"), EsitoComandoScala::Nessuna);
    EXPECT_EQ(a.Ferri.XVertice(i, 2), x);
}

}  // namespace
}  // namespace dunor
