// The allowable-stress shear and torsion check: Jourawski's stress against 1.5·V/A of a
// rectangle, the sign of V, the stirrup and spacing rules with their messages (shown through the
// platform's message boxes), and a run without actions.
#include "modules/sections/analysis/taglio_torsione_ta.h"

#include <gtest/gtest.h>

#include <cmath>

#include "modules/sections/drawing/disegni_verifica.h"
#include "modules/sections/window/messaggi_verifica.h"
#include "platform/ui/constants.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "platform/draw/surface.h"
#include "platform/headless/headless_backend.h"
#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

struct TaglioTA : ::testing::Test {
    void SetUp() override { rt::set_decimal_separator('.'); }
};

// A concrete rectangle b × h from its corner, gross section, allowable stresses of an Rck 250.
DatiTaglioTA Rettangolo(double b, double h, double V, double T = 0) {
    DatiTaglioTA d;
    d.Taglio = V;
    d.MomentoTorcente = T;
    d.TipoSezione = "rettangolare";
    d.ParteTesa = "Dpos";
    d.contorno = {{0, 0}, {0, h}, {b, h}, {b, 0}};
    d.EscludiFerri = true;
    d.YBaricentro = h / 2;
    d.InerziaX = b * h * h * h / 12;
    d.Altezza = h;
    d.CopriferroSup = 3;
    d.AreaStaffe = 1.0;
    d.PassoStaffe = 20;
    d.AreaFeInf = 10;
    d.SigmaMax = -80;
    d.DistanzaAsseNeutro = h / 2;
    d.TauC0 = 6;
    d.TauC1 = 18;
    d.TauTorsione = 18;
    d.SigmaFeAmm = 2600;
    return d;
}

// Jourawski at the centroid of a homogeneous rectangle: 1.5·V/A, whatever the material.
TEST_F(TaglioTA, TauAlBaricentroDelRettangolo) {
    for (const char* m : {"Calcestruzzo", "Acciaio", "Legno"}) {
        auto d = Rettangolo(30, 50, 5000);
        d.Materiale = m;
        const auto e = VerificaTaglio(d);
        ASSERT_TRUE(e.valido) << m;
        EXPECT_NEAR(e.TauDaTaglio, 1.5 * 5000 / 1500, 1e-9) << m;
        EXPECT_NEAR(e.Corda, 30, 1e-6) << m;
        EXPECT_NEAR(e.AreaCorda, 750, 1e-6) << m;
        EXPECT_NEAR(e.TensioneIdeale, std::sqrt(80.0 * 80 + 3 * 25), 1e-9) << m;
    }
}

// V = −5000 is checked as +5000: the same stresses, messages and boxes; only the diagram lies on
// the other side of its axis.
TEST_F(TaglioTA, TaglioNegativoComePositivo) {
    auto d = Rettangolo(30, 50, 5000);
    d.AreaStaffe = 0.1;   // too few stirrups: a message
    d.PassoStaffe = 40;   // too wide: another
    const auto p = VerificaTaglio(d);
    d.Taglio = -5000;
    const auto n = VerificaTaglio(d);
    EXPECT_EQ(n.TauDaTaglio, p.TauDaTaglio);
    EXPECT_GT(n.TauDaTaglio, 0);
    EXPECT_EQ(n.messaggi, p.messaggi);
    EXPECT_EQ(n.caselle, p.caselle);
    EXPECT_EQ(n.StaffeVerificate, p.StaffeVerificate);
    EXPECT_FALSE(n.StaffeVerificate);
    ASSERT_EQ(n.diagramma.punti.size(), p.diagramma.punti.size());
    const size_t meta = p.diagramma.punti.size() / 2;
    EXPECT_GT(p.diagramma.punti[meta].x, p.diagramma.XAsse);
    EXPECT_LT(n.diagramma.punti[meta].x, n.diagramma.XAsse);
    // the diagram's largest stress is τ, on the centroid's level
    double m = 0;
    for (const auto& q : p.diagramma.punti) m = std::max(m, (q.x - p.diagramma.XAsse) * p.diagramma.Scala);
    EXPECT_NEAR(m, p.TauDaTaglio, 1e-6);

    platform::HeadlessBackend ui;
    ui.accept_ok_only_messages(true);
    MostraMessaggiVerifica(n.messaggi);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text,
              "Area staffe insufficiente.\r\nPasso staffe eccessivo. (p <= 33.0 cm)\r\n");
    EXPECT_EQ(ui.messages()[0].icon(), platform::vbExclamation);
}

// The spacing limits: 0.8·(H − c), at most 33 (H − c = 50: 33.0; H − c = 30: 24.0); the
// torsion rule u/8, at most 20 (u = 120: 15.0).
TEST_F(TaglioTA, LimitiDelPasso) {
    struct Caso {
        double b, h, V, T, passo;
        std::string messaggio;  // empty: none
    };
    const std::vector<Caso> casi = {
        {30, 53, 5000, 0, 33.3, ""},
        {30, 53, 5000, 0, 34, "Passo staffe eccessivo. (p <= 33.0 cm)\r\n"},
        {30, 33, 3000, 0, 30, "Passo staffe eccessivo. (p <= 24.0 cm)\r\n"},
        // u = 2·(20 + 44) − 8·1 = 120
        {20, 44, 0, 50, 16, "Passo staffe eccessivo. (p <= 15.0 cm)\r\n"},
    };
    for (const auto& k : casi) {
        auto d = Rettangolo(k.b, k.h, k.V, k.T);
        if (k.T != 0) d.CopriferroSup = 1;
        d.PassoStaffe = k.passo;
        d.AreaStaffe = 5;
        const auto e = VerificaTaglio(d);
        ASSERT_TRUE(e.valido);
        if (k.messaggio.empty()) {
            EXPECT_TRUE(e.messaggi.empty()) << k.passo;
            EXPECT_TRUE(e.StaffeVerificate) << k.passo;
        } else {
            ASSERT_EQ(e.messaggi.size(), 1u) << k.passo;
            EXPECT_EQ(e.messaggi[0], k.messaggio) << k.passo;
            EXPECT_FALSE(e.StaffeVerificate) << k.passo;
        }
    }
    auto d = Rettangolo(20, 44, 0, 50);
    d.CopriferroSup = 1;
    EXPECT_NEAR(VerificaTaglio(d).PerimetroInterno, 120, 1e-9);
}

// Between τ_c0 and τ_c1, half of the shear flow to each reinforcement; above τ_c1 the section is
// too small; torsion and shear both failing show two boxes, the second repeating the first.
TEST_F(TaglioTA, ArmatureATaglioERidimensionamento) {
    auto d = Rettangolo(30, 53, 30000);  // τ = 1.5·30000/1590 = 28.3 > τ_c1
    auto e = VerificaTaglio(d);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0], "Ridimensionare la sezione. (Tau taglio = 28.3 > 18 kg/cm²)\r\n");
    d.Taglio = 12000;  // τ = 11.3
    d.AreaStaffe = 0.2;
    d.AreaFeInf = 0.1;
    e = VerificaTaglio(d);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0],
              "Armatura longitudinale a taglio insufficiente.\r\n(Affidando il 50% dello scorrimento)\r\n"
              "Area staffe a taglio insufficiente.\r\n(Affidando il 50% dello scorrimento)\r\n");
    EXPECT_FALSE(e.StaffeVerificate);
    // stirrups covering half of 100·V/(0.9·(H − c)·σ_s): no stirrup message
    d.AreaStaffe = 0.5 * 100 * 12000 / (0.9 * 50 * 2600) * 20 / 100 * 1.001;
    d.AreaFeInf = 10;
    EXPECT_TRUE(VerificaTaglio(d).messaggi.empty());
    // torsion beyond τ_c1 and shear with too wide stirrups
    d = Rettangolo(30, 53, 5000, 4000);
    d.PassoStaffe = 34;
    d.AreaStaffe = 5;
    d.SistemaUniMis = "SI";
    e = VerificaTaglio(d);
    ASSERT_EQ(e.messaggi.size(), 3u);
    EXPECT_EQ(e.messaggi[0].rfind("Ridimensionare la sezione. (Tau torsione = ", 0), 0u);
    EXPECT_NE(e.messaggi[0].find(" daN/cm²)"), std::string::npos);
    EXPECT_EQ(e.messaggi[1].rfind(e.messaggi[0], 0), 0u);
    EXPECT_NE(e.messaggi[1].find("Passo staffe eccessivo. (p <= 33.0 cm)"), std::string::npos);
    EXPECT_EQ(e.messaggi[2].rfind("Sollecitazione tangenziale complessiva da taglio e torsione: \r\nTau totale = ", 0), 0u);
}

// A torque whose stress the generic rule cannot give: the message, and the check failed.
TEST_F(TaglioTA, TorsioneNonCalcolabile) {
    auto d = Rettangolo(30, 50, 0, 10);
    d.TipoSezione = "generica";
    const auto e = VerificaTaglio(d);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0], "Tensione tangenziale da torsione non calcolabile per questa sezione.\r\n");
    EXPECT_FALSE(e.StaffeVerificate);
}

// No action: τ = τ_t = 0 and the ideal stress |σ_max|, never the values of an earlier run.
TEST_F(TaglioTA, SenzaTaglioNeTorsione) {
    const auto e = VerificaTaglio(Rettangolo(30, 50, 0, 0));
    ASSERT_TRUE(e.valido);
    EXPECT_EQ(e.TauDaTaglio, 0);
    EXPECT_EQ(e.TauDaTorsione, 0);
    EXPECT_EQ(e.TensioneIdeale, 80);
    EXPECT_TRUE(e.messaggi.empty());
    EXPECT_EQ(e.caselle.at(4), "0.00");
    EXPECT_EQ(e.caselle.at(12), "80.00");
}

// The diagram on the view: the axis, one segment per point of the chain and the hatch lines, in
// colour 5; the label's two texts.
TEST_F(TaglioTA, DiagrammaSullaVista) {
    AzzeraStatoProgramma();
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";  // the stroke font
    platform::Surface vista{640, 640};
    vista.scale(-64, -64, 64, 64);
    Disegno.PicDisegno = &vista;
    auto d = Rettangolo(30, 50, 5000);
    d.AltezzaTesto = 1;
    const auto e = VerificaTaglio(d);
    DisegnaDiagrammaTaglio(vista, e.diagramma, 1);
    size_t tratti = 0;
    for (const auto& q : e.diagramma.punti) tratti += q.tratteggio;
    size_t linee = 0;
    for (const auto& op : vista.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(5)) ++linee;
    // 51 levels (0 … 50 cm), each a hatch at a whole centimetre; the vector font's strokes are
    // lines of the same colour too
    EXPECT_EQ(tratti, 51u);
    EXPECT_GE(linee, 1 + (e.diagramma.punti.size() - 1) + tratti);
    EXPECT_EQ(e.diagramma.Etichetta, "Tau max = 5.0 kg/cm");
    EXPECT_EQ(Disegno.ColoreDXF, "     6");
}

}  // namespace
}  // namespace dunor::sez
