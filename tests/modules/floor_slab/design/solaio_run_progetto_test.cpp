// The design inside the slab's run: a slab as the window holds it (cm, characteristic loads)
// goes through the analysis and the design; a design that fails fails the run.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "tests/modules/floor_slab/analysis/solaio_prova.h"
#include "tests/modules/floor_slab/design/lunghezze_prova.h"

namespace dunor {
namespace {

using prova::z;

// A slab of the analysis tests (H 24, topping 4, rib 10, spacing 50, cover 2, Rck 300, B450C,
// allowable stresses) with load patterns and σs 2600.
DatiSolaio Solaio(int n, double luce, double H, double G1) {
    DatiSolaio d =
        test::SolaioProva(std::vector<double>(static_cast<std::size_t>(n), luce), G1, 0, 0, 0, 0, true);
    d.AltezzaSolaio = H;
    d.SigmaFeAmm = 2600;
    return d;
}

OpzioniSolaio Opzioni() {
    OpzioniSolaio o;
    o.FiMinPrinc = 8;
    o.FiMinRipart = 6;
    o.AncorDiritto = 40;
    o.NumDiametri = 13;
    return o;
}

TEST(SolaioRunProgetto, ThreeSpansWithCantileversBothMethods) {
    for (int metodo : {0, 1}) {
        DatiSolaio d = Solaio(3, 480, 24, 350);
        d.MetodoCalcolo = metodo;
        d.CaricoG2 = {0, 150, 150, 150, 0};
        d.CaricoQ = {0, 200, 200, 200, 0};
        d.LuceCampata[2] = 560;
        d.LuceSbalzoSin = 140;
        d.AltezzaSbalzoSin = 20;
        d.CaricoG1SbalzoSin = 300;
        d.CaricoG2SbalzoSin = 150;
        d.CaricoQSbalzoSin = 400;
        d.LuceSbalzoDes = 110;
        d.AltezzaSbalzoDes = 24;
        d.CaricoG1SbalzoDes = 350;
        d.CaricoQSbalzoDes = 400;
        const OpzioniSolaio o = Opzioni();
        const RisultatiSolaio r = AnalizzaSolaio(d, test::MaterialiProva(d), o);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const ProgettoSolaio& g = r.Progetto;
        SCOPED_TRACE(metodo == 1 ? "S.L." : "T.A.");

        // Every span, support and cantilever has its bars, and the texts are bar texts.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_GT(AreaFerri(g.ArmInferiore[z(i)]), 0) << i;
            EXPECT_GT(AreaFerri(g.ArmPiegata[z(i)]), 0) << i;
            EXPECT_GE(g.XFinePiegato[z(i)], g.XInizioPiegato[z(i)]) << i;
        }
        EXPECT_GT(AreaFerri(g.ArmSbalzoSin), 0);
        EXPECT_GT(AreaFerri(g.ArmSbalzoDes), 0);
        EXPECT_EQ(g.ArmRipartizione.rfind("\u00F8", 0), 0u);
        EXPECT_GT(g.MomentoMaxAppoggi, 0);
        if (metodo == 1) {
            EXPECT_GT(g.FrecciaRara, g.FrecciaQuasiPermanente);
            EXPECT_GT(-g.MomentoUltimoAppoggio, 0);
            EXPECT_GT(g.MomentoUltimoCampata, g.MomentoMaxCampate);
            EXPECT_GT(g.VRdAppoggio, 0);
            EXPECT_DOUBLE_EQ(g.SigmaAcciaio, r.Fyd);
        } else {
            EXPECT_GT(g.FrecciaTA, 0);
            EXPECT_GT(g.SigmaCAppoggio, 0);
            EXPECT_GT(g.SigmaFCampata, 0);
            EXPECT_DOUBLE_EQ(g.SigmaAcciaio, 2600);
        }

        // The lengths against the scan written in the tests, on the run's own envelopes.
        prova::Prova p;
        p.s = r.Solaio;
        p.r = r;
        p.o = o;
        p.n = 3;
        prova::ControllaLunghezze(p);
    }
}

// A single 7 m span, H 20, cover 2, joists every 50 cm, 2000 kg/m², σs 2600: 6125 kg·m per
// joist needs 14.54 cm², above two ø30. The run fails with the message and keeps nothing.
TEST(SolaioRunProgetto, DesignThatFailsFailsTheRun) {
    const DatiSolaio d = Solaio(1, 700, 20, 2000);
    const RisultatiSolaio r = AnalizzaSolaio(d, test::MaterialiProva(d), Opzioni());
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Diametri del ferro insufficienti.\rIncrementare l'altezza del solaio.");
    EXPECT_EQ(r.Progetto, ProgettoSolaio{});
    EXPECT_TRUE(r.MomentoCampata.empty());
    EXPECT_TRUE(r.InviluppoMomentoNeg.empty());
}

}  // namespace
}  // namespace dunor
