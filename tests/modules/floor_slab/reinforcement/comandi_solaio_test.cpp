// The quick bar commands on the selected bar and the zoom, pan and scroll of the drawing.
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

// ---- the construction drawing ------------------------------------------------------------

struct Finestra : FinestraDisegno {
    double LarghezzaInterna() const override { return 800; }
    double AltezzaInterna() const override { return 400; }  // twice as wide as high
    void Esegui_Dis_e_Dxf() override {}
};

struct Zoom : ::testing::Test {
    ~Zoom() override { AzzeraStatoProgramma(); }
    platform::HeadlessBackend ui;
    platform::Surface pic{800, 400};
    StoriaZoom z;
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        std::filesystem::create_directories(rt::settings_dir());
        pic.scale(0, 0, 1000, 500);
        IniziaPassoDisegno(pic);
        Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 1000, Disegno.Y2 = -500;
        Linea();
        ASSERT_TRUE(FinePassoDisegno()) << Disegno.ErroreDis;
    }
};

TEST_F(Zoom, InOutBackAndTheHundredLevels) {
    ZoomPiuMeno(pic, z, true);
    EXPECT_NEAR(pic.scale_width(), 1000 / 1.5, 1e-9);
    EXPECT_NEAR(pic.scale_left() + pic.scale_width() / 2, 500, 1e-9);
    ZoomPiuMeno(pic, z, false);
    EXPECT_NEAR(pic.scale_width(), 1000, 1e-9);
    EXPECT_EQ(z.livello, 2);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    // 101 commands: level 100 holds the view before the last one.
    for (int k = 0; k < 99; ++k) ZoomPiuMeno(pic, z, k % 2 == 0);
    const VistaZoom prima_ultimo = VistaPicture(pic);
    ZoomPiuMeno(pic, z, true);
    EXPECT_EQ(z.livello, 100);
    EXPECT_TRUE(ZoomPrecedente(pic, z));
    EXPECT_NEAR(pic.scale_width(), prima_ultimo.larghezza, 1e-3);
    EXPECT_NEAR(pic.scale_left(), prima_ultimo.left, 1e-3);
    EXPECT_EQ(z.livello, 99);
    // Back to the start, then once more: nothing saved, the view replayed as it is, the answer
    // false (the word stays in the Tag).
    while (z.livello > 0) ZoomPrecedente(pic, z);
    const VistaZoom v = VistaPicture(pic);
    EXPECT_FALSE(ZoomPrecedente(pic, z));
    EXPECT_EQ(VistaPicture(pic), v);
    EXPECT_FALSE(pic.ops().empty());
}

TEST_F(Zoom, ScrollBarsMoveTheViewWithoutZooming) {
    // The extents as the drawing left them (each replay widens them again).
    const auto estensioni = [] { Disegno.XMinDis = 10, Disegno.XMaxDis = 900, Disegno.YMinDis = -20, Disegno.YMaxDis = 480; };
    estensioni();
    ScorriDisegno(pic, z, true, 0);
    EXPECT_DOUBLE_EQ(pic.scale_left(), 10);
    estensioni();
    ScorriDisegno(pic, z, true, 100);
    EXPECT_DOUBLE_EQ(pic.scale_left(), 910);  // the largest x itself, not the width
    estensioni();
    ScorriDisegno(pic, z, false, 100);
    EXPECT_DOUBLE_EQ(pic.scale_top(), 460);
    EXPECT_DOUBLE_EQ(pic.scale_width(), 1000);
    EXPECT_DOUBLE_EQ(pic.scale_height(), 500);
    EXPECT_EQ(z.livello, 3);
}

TEST_F(Zoom, ZoomWindow) {
    Finestra w;
    IniziaZoomFinestra(pic, z);
    EXPECT_EQ(ModoMouseDisegno(), ModoDisegno::ZoomFinestra);
    EXPECT_EQ(z.livello, 1);
    // Zero width: the view stays and nothing is redrawn.
    Mouse.XMouse1 = Mouse.XMouse2 = 300, Mouse.YMouse1 = 100, Mouse.YMouse2 = 200;
    const std::size_t ops = pic.ops().size();
    ZoomFinestra(pic, w, "01-ZF");
    EXPECT_DOUBLE_EQ(pic.scale_width(), 1000);
    EXPECT_EQ(pic.ops().size(), ops);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    // A window four times as wide as high on a window twice as wide: its width stays, its height
    // grows about its centre.
    IniziaZoomFinestra(pic, z);
    Mouse.XMouse1 = 600, Mouse.YMouse1 = 250, Mouse.XMouse2 = 200, Mouse.YMouse2 = 150;
    ZoomFinestra(pic, w, "01-ZF");
    EXPECT_DOUBLE_EQ(pic.scale_left(), 200);
    EXPECT_DOUBLE_EQ(pic.scale_width(), 400);
    EXPECT_DOUBLE_EQ(pic.scale_top(), 100);
    EXPECT_DOUBLE_EQ(pic.scale_height(), 200);
    IniziaPan(pic, z);
    EXPECT_EQ(ModoMouseDisegno(), ModoDisegno::Pan);
    EXPECT_EQ(z.livello, 3);
    EXPECT_EQ(TestoPosizione(12.34, -5, ";  "), "12.3;  -5.0");
}

}  // namespace
}  // namespace dunor
