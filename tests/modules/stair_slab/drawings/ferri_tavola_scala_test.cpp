// The bar table the construction sheet draws: whatever picture the editor laid its bars out on,
// the sheet gets the layout of the reference picture; a label or a bar the user moved keeps its
// place by its bar or between its lanes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "modules/stair_slab/analysis/scala_armature.h"
#include "modules/stair_slab/drawings/ferri_tavola_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"

namespace dunor {
namespace {

// Landings 120 and 150, a flight of 300 rising (or descending) 170, beams 30, H 16, cantilevers of
// 100 at both ends, every string of the design present: all nine lanes hold a bar.
RisultatiScala Scala(double D) {
    RisultatiScala r;
    DatiScala& d = r.Calcolo.dati;
    d.LucePianerottoloSx = 120, d.LuceRampa = 300, d.LucePianerottoloDx = 150, d.LuceComplessiva = 570;
    d.LuceSbalzoSx = d.LuceSbalzoDx = 100;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.AltezzaSolaio = 16, d.Copriferro = 2.5, d.DislivelloPianerottoli = D;
    GeometriaArmature(d, r.Progetto);
    ProgettoScala& p = r.Progetto;
    p.ArmFerSup = "2ø10", p.ArmFerAppS = "2ø12", p.ArmFerInfAppS = "2ø10", p.ArmFerInfAppD = "2ø10";
    p.ArmFerAppD = "3ø10", p.ArmFerSag = "4ø12", p.ArmFerMolS = "2ø8", p.ArmFerMolD = "2ø8", p.ArmFerInf = "5ø12+2ø10";
    r.Riuscito = true;
    return r;
}

// The label texts of a font 13 pixels high as a picture of `unita` drawing units a pixel measures
// them.
MisureEtichetteScala Misure(double unita) {
    MisureEtichetteScala m;
    m.Altezza = 13 * unita, m.Pos = 31 * unita, m.Ferro = 74 * unita, m.FerroRampa = 97 * unita;
    m.FerroPiegato = 91 * unita;
    return m;
}

// The view laid out on a picture of w × h pixels, with the texts measured there and on the
// reference picture.
VistaArmScala Vista(const DatiScala& d, double w, double h) {
    VistaArmScala v = ImpostaVistaArmScala(d, w, h);
    const double D = d.DislivelloPianerottoli;
    v.Etichette = Misure(ScalaPicArm6Scala(v, D).Larghezza / w);
    v.EtichetteRiferimento =
        Misure(ScalaPicArm6Scala(ImpostaVistaArmScala(d), D).Larghezza / kLarghezzaPicArm6Scala);
    return v;
}

StatoArmature Disposti(const RisultatiScala& r, const VistaArmScala& v, const MisureEtichetteScala& m) {
    StatoArmature a;
    GeometriaFerriScala g = GeometriaFerriDaCalcolo(r, v, 40, 10, 1);
    g.Etichette = m;
    PredisposizioneFerriScala(a, r, v, g);
    return a;
}

// Bar i of both tables at the same places, vertices and labels.
void Stessi(const FerriLongTab& a, const FerriLongTab& b, int i, const std::string& caso) {
    SCOPED_TRACE(caso + ", bar " + std::to_string(i));
    ASSERT_EQ(a.NumVertici(i), b.NumVertici(i));
    for (int k = 1; k <= a.NumVertici(i); ++k) {
        EXPECT_NEAR(a.XVertice(i, k), b.XVertice(i, k), 1e-9) << "vertex " << k;
        EXPECT_NEAR(a.YVertice(i, k), b.YVertice(i, k), 1e-9) << "vertex " << k;
    }
    EXPECT_NEAR(a.XEtichettaPos(i), b.XEtichettaPos(i), 1e-9);
    EXPECT_NEAR(a.YEtichettaPos(i), b.YEtichettaPos(i), 1e-9);
    EXPECT_NEAR(a.XEtichettaFi(i), b.XEtichettaFi(i), 1e-9);
    EXPECT_NEAR(a.YEtichettaFi(i), b.YEtichettaFi(i), 1e-9);
}

TEST(FerriTavolaScala, TheSheetGetsTheReferenceLayoutFromAnyEditorPicture) {
    const struct {
        double w, h;
    } figure[] = {{1396, 500}, {1396, 727}, {1396, 872}, {1000, 640}, {820, 438.5333}};
    for (double D : {170.0, -170.0}) {
        const RisultatiScala r = Scala(D);
        const DatiScala& d = r.Calcolo.dati;
        // What the layout gives the reference picture, measured there: the sheet's table.
        const VistaArmScala rif = Vista(d, kLarghezzaPicArm6Scala, kAltezzaPicArm6Scala);
        const StatoArmature atteso = Disposti(r, rif, rif.EtichetteRiferimento);
        ASSERT_EQ(atteso.NumFerri, 10);
        for (const auto& [w, h] : figure) {
            const std::string caso = "D " + std::to_string(D) + ", " + std::to_string(w) + " x " + std::to_string(h);
            const VistaArmScala v = Vista(d, w, h);
            const StatoArmature a = Disposti(r, v, v.Etichette);
            ASSERT_EQ(a.NumFerri, atteso.NumFerri) << caso;
            const FerriLongTab foglio = FerriFoglioScala(a.Ferri, a.NumFerri, v, d);
            for (int i = 1; i <= a.NumFerri; ++i) {
                Stessi(foglio, atteso.Ferri, i, caso);
                EXPECT_EQ(foglio.LunghezzaFerro(i), a.Ferri.LunghezzaFerro(i)) << caso;
                EXPECT_EQ(foglio.TestoFerro(i).str(), a.Ferri.TestoFerro(i).str()) << caso;
            }
        }
    }
}

TEST(FerriTavolaScala, AMovedLabelAndABarBetweenLanesKeepTheirPlaces) {
    const RisultatiScala r = Scala(170);
    const DatiScala& d = r.Calcolo.dati;
    const VistaArmScala v = Vista(d, 1396, 872), rif = ImpostaVistaArmScala(d);
    StatoArmature a = Disposti(r, v, v.Etichette);
    FerriLongTab& f = a.Ferri;
    // Bar 1 on lane 0: its bar label dragged 7 right and 3 up; its position label left alone.
    ASSERT_EQ(f.YVertice(1, 2), v.Corsia[0]);
    f.XEtichettaFi(1) += 7, f.YEtichettaFi(1) += 3;
    // The shaped bar on lane 5 moved with its labels a quarter of the way down to lane 6 (no lane
    // between the two, in either view).
    const int pie = 6;
    ASSERT_EQ(f.YVertice(pie, 2), v.Corsia[5]);
    const auto tra = [](const VistaArmScala& x, double a, double b) {
        int n = 0;
        for (double y : x.Corsia) n += y < a && y > b;
        return n + (x.CorsiaS < a && x.CorsiaS > b) + (x.CorsiaD < a && x.CorsiaD > b);
    };
    ASSERT_EQ(tra(v, v.Corsia[5], v.Corsia[6]), 0);
    ASSERT_EQ(tra(rif, rif.Corsia[5], rif.Corsia[6]), 0);
    const double giu = (v.Corsia[6] - v.Corsia[5]) / 4;
    for (int k = 1; k <= f.NumVertici(pie); ++k) f.YVertice(pie, k) += giu;
    f.YEtichettaPos(pie) += giu, f.YEtichettaFi(pie) += giu;

    const FerriLongTab foglio = FerriFoglioScala(f, a.NumFerri, v, d);
    const StatoArmature atteso = Disposti(r, rif, v.EtichetteRiferimento);
    const double dy1 = rif.Corsia[0] - v.Corsia[0];
    EXPECT_DOUBLE_EQ(foglio.YVertice(1, 2), rif.Corsia[0]);
    EXPECT_DOUBLE_EQ(foglio.XEtichettaFi(1), f.XEtichettaFi(1));
    EXPECT_DOUBLE_EQ(foglio.YEtichettaFi(1), f.YEtichettaFi(1) + dy1);
    EXPECT_DOUBLE_EQ(foglio.XEtichettaPos(1), atteso.Ferri.XEtichettaPos(1));
    EXPECT_DOUBLE_EQ(foglio.YEtichettaPos(1), atteso.Ferri.YEtichettaPos(1));
    // A quarter of the way between the reference lanes, its shape whole, its labels (moved with
    // it) where the layout puts them by the bar on the reference picture.
    const double y = rif.Corsia[5] + (rif.Corsia[6] - rif.Corsia[5]) / 4, dy = y - f.YVertice(pie, 2);
    EXPECT_NEAR(foglio.YVertice(pie, 2), y, 1e-9);
    for (int k = 1; k <= f.NumVertici(pie); ++k) {
        EXPECT_NEAR(foglio.YVertice(pie, k), f.YVertice(pie, k) + dy, 1e-9) << k;
        EXPECT_EQ(foglio.XVertice(pie, k), f.XVertice(pie, k)) << k;
    }
    const double giu_rif = y - rif.Corsia[5];
    EXPECT_NEAR(foglio.YEtichettaFi(pie), atteso.Ferri.YEtichettaFi(pie) + giu_rif, 1e-9);
    EXPECT_NEAR(foglio.YEtichettaPos(pie), atteso.Ferri.YEtichettaPos(pie) + giu_rif, 1e-9);
    EXPECT_NEAR(foglio.XEtichettaFi(pie), atteso.Ferri.XEtichettaFi(pie), 1e-9);
}

}  // namespace
}  // namespace dunor
