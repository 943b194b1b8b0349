// The quick bar commands on the selected bar.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "runtime/paths.h"
#include "modules/floor_slab/reinforcement/comandi_solaio.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace dunor {
namespace {

using prova::Ferri;
using prova::Solaio;

struct Comandi : ::testing::Test {
    platform::HeadlessBackend ui;
    StatoArmature a;
    EditorSolaio e;
    SolaioArmature s = Solaio({400, 500}, {120, 24});  // XA 70, 190, 590, 1090

    int Drop(const char* k, int p, double x) {
        if (a.Ferri.Capacita() < 1) PreparaTabelleSolaio(a, e, s.N);
        e.CampataCorrente = p;
        e.XCursore = x;
        e.YCursore = -200;
        ++a.NumFerri;
        LeggiFerro(a, e, s, k);
        return a.NumFerri;
    }
    EsitoComandoFerro Esegui(const char* parola) { return EseguiComandoFerro(a, e, s, parola); }
};

TEST_F(Comandi, CountAndDiameterStayWithinTheirBounds) {
    const int i = Drop("dir_inf", 1, 390);
    auto& f = a.Ferri;
    // The count stops at 20, the size of the group arrays; the bar is still recomputed.
    f.NumFerriGruppo(i) = 19;
    EXPECT_EQ(Esegui("Long_AumentaNum"), EsitoComandoFerro::Modificata);
    EXPECT_EQ(f.NumFerriGruppo(i), 20);
    f.TestoFerro(i) = "stale";
    EXPECT_EQ(Esegui("Long_AumentaNum"), EsitoComandoFerro::Modificata);
    EXPECT_EQ(f.NumFerriGruppo(i), 20);
    EXPECT_EQ(rt::trim(f.TestoFerro(i).str()).substr(0, 5), "20" + std::string(rt::kDiameterSign) + "8");
    f.NumFerriGruppo(i) = 1;
    EXPECT_EQ(Esegui("Long_DiminuisceNum"), EsitoComandoFerro::Modificata);
    EXPECT_EQ(f.NumFerriGruppo(i), 1);
    // Diameters: the design's table runs 6 … 26 mm.
    f.Diametro(i) = 26;
    f.TestoFerro(i) = "stale";
    Esegui("Long_AumentaFi");
    EXPECT_EQ(f.Diametro(i), 26);
    EXPECT_NE(rt::trim(f.TestoFerro(i).str()), "stale");
    Esegui("Long_DiminuisceFi");
    EXPECT_EQ(f.Diametro(i), 24);
    f.Diametro(i) = 6;
    Esegui("Long_DiminuisceFi");
    EXPECT_EQ(f.Diametro(i), 6);
    Esegui("Long_AumentaFi");
    EXPECT_EQ(f.Diametro(i), 8);
}

TEST_F(Comandi, NothingSelectedOrAnotherWordChangesNothing) {
    const int i = Drop("dir_inf", 1, 390);
    a.FerroSel = 0;
    const double x1 = a.Ferri.XVertice(i, 1);
    for (const char* w : {"Long_AumentaNum", "Long_AllineaAssiPil", "Long_CentraAppog", "Long_Elimina", "Long_Modifica"})
        EXPECT_EQ(Esegui(w), EsitoComandoFerro::Nessuna) << w;
    EXPECT_EQ(a.Ferri.NumFerriGruppo(i), 1);
    EXPECT_EQ(a.Ferri.XVertice(i, 1), x1);
    a.FerroSel = i + 5;  // past the bars in use
    EXPECT_EQ(Esegui("Long_AumentaFi"), EsitoComandoFerro::Nessuna);
    a.FerroSel = i;
    for (const char* w : {"Staf_AumentaPasso", "Long_Duplica", "Chiudi Diagrammi", "long_aumentanum", ""})
        EXPECT_EQ(Esegui(w), EsitoComandoFerro::Ignota) << w;
    EXPECT_EQ(Esegui("Long_Elimina"), EsitoComandoFerro::Elimina);
    EXPECT_EQ(Esegui("Long_Modifica"), EsitoComandoFerro::Dialogo);
    EXPECT_EQ(DidascaliaPosizioneSolaio(a, i), "Posizione 1  -  " + rt::fixed_width("Diritto inferiore", 30));
}

TEST_F(Comandi, AlignToThePart) {
    auto& f = a.Ferri;
    // A straight bar dragged off: its ends back on the support axes, its labels with it.
    int i = Drop("dir_sup", 1, 390);
    for (int v = 1; v <= 2; ++v) f.XVertice(i, v) = f.XVertice(i, v) + 37;
    const double pos = f.XEtichettaPos(i);
    e.CampataCorrente = 1;
    Esegui("Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), 190);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), 590);
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(i), pos - 37);
    // On the left cantilever the free end stays one cover inside.
    e.CampataCorrente = 0;
    Esegui("Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), 72);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), 190);
    // A bent bar whose bends lie in its span keeps them; dragged partly out, they go back to the
    // quarter points.
    i = Drop("pie_inf", 2, 840);
    f.XVertice(i, 1) = 600, f.XVertice(i, 6) = 1050;
    e.CampataCorrente = 2;
    Esegui("Long_AllineaAssiPil");
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), 590);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), 705);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 6), 1090);
    for (int v = 1; v <= 6; ++v) f.XVertice(i, v) = f.XVertice(i, v) - 200;
    Esegui("Long_AllineaAssiPil");
    const double x[] = {590, 705, 725, 955, 975, 1090};
    for (int v = 1; v <= 6; ++v) EXPECT_DOUBLE_EQ(f.XVertice(i, v), x[v - 1]) << v;
    EXPECT_NEAR(f.LunghezzaFerro(i), 500 + 2 * (std::sqrt(2.0) - 1) * 20, 1e-9);
}

TEST_F(Comandi, CentreOnTheNearestSupport) {
    auto& f = a.Ferri;
    const int i = Drop("dir_sup", 1, 390);  // 190 … 590, 400 long
    struct Caso {
        int parte;
        double rilascio, appoggio;
    };
    for (const Caso& c : {Caso{1, 300, 190}, Caso{1, 450, 590}, Caso{0, 100, 190}, Caso{2, 1000, 1090}, Caso{3, 1200, 1090}}) {
        e.CampataCorrente = c.parte;
        e.XRilascioPicArm6 = c.rilascio;
        Esegui("Long_CentraAppog");
        EXPECT_DOUBLE_EQ(f.XVertice(i, 1), c.appoggio - 200) << c.rilascio;
        EXPECT_DOUBLE_EQ(f.XVertice(i, 2), c.appoggio + 200) << c.rilascio;
    }
    // A bent bar moves whole, its bottom run centred; a hairpin stays.
    const int p = Drop("pie_sup", 1, 390);
    e.CampataCorrente = 1, e.XRilascioPicArm6 = 560;
    Esegui("Long_CentraAppog");
    EXPECT_DOUBLE_EQ((f.XVertice(p, 3) + f.XVertice(p, 4)) / 2, 590);
    const int m = Drop("mol_sin", 0, 130);
    const double x1 = f.XVertice(m, 1);
    Esegui("Long_CentraAppog");
    EXPECT_DOUBLE_EQ(f.XVertice(m, 1), x1);
}

}  // namespace
}  // namespace dunor
