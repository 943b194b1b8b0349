// The two bar views and the joist's section of the lateral cantilever's page: the outline chains
// against the corner points the test reads off the geometry, the blocks of a solid and of a
// lightened cantilever, a step of 0, the break lines, the views drawn where the layout put the
// bars whatever the picture's size, and the section's blocks and bars.
#include "modules/lateral_cantilever/drawings/sbalzo_lat_viste_ferri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_sezione.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// Beam 30 × 50, band 25, span 150, joists at 50 (ribs 10, blocks 40 in the outline's chain),
// topping 4, step 6, floor 24, cantilever 20, counterweight joists 175 long.
VisteFerriSbalzoLat Viste(double G = 6, bool alleggerito = true) {
    VisteFerriSbalzoLat v;
    v.B = 30, v.FP = 25, v.LS = 150, v.I = 50, v.P = 40, v.S = 4, v.G = G, v.HS = 24, v.HT = 50, v.HC = 20;
    v.N = 10, v.LJ = 175, v.Alleggerito = alleggerito;
    return v;
}

using Catena = std::vector<PuntoVistaLat>;

void Uguali(const Catena& a, const Catena& b, const char* cosa) {
    ASSERT_EQ(a.size(), b.size()) << cosa;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << cosa << " " << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << cosa << " " << i;
    }
}

TEST(VisteFerriSbalzoLat, ContornoDelloSbalzo) {
    const VisteFerriSbalzoLat v = Viste();
    const double X0 = 10, Y0 = -80;
    const ContornoVistaSbalzoLat c = ContornoFeSbalzoLat(v, X0, Y0, 0.5, 600);
    // The corners: free end at 10, beam faces at 10 + 150 ∓ 15, the floor's end 150 + 15 + 25 +
    // 150 + 20 = 360 past the free end; tops at −80 and −74, the floor's bottom at −98, the beam's
    // at −124, the cantilever's at −100.
    EXPECT_DOUBLE_EQ(c.D, 360);
    ASSERT_EQ(c.catene.size(), 3u);
    Uguali(c.catene[0], {{10, -80}, {145, -80}, {145, -74}, {370, -74}}, "tops");
    Uguali(c.catene[1], {{175, -98}, {370, -98}}, "floor's bottom");
    Uguali(c.catene[2], {{175, -98}, {175, -124}, {145, -124}, {145, -100}, {10, -100}, {10, -80}}, "beam");
    ASSERT_EQ(c.blocchi.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const RettangoloVistaLat& b = c.blocchi[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(b.x1, 200 + 50 * i);
        EXPECT_DOUBLE_EQ(b.x2 - b.x1, i == 3 ? 20 : 40);
        EXPECT_DOUBLE_EQ(b.y1, -78);
        EXPECT_DOUBLE_EQ(b.y2, -98);
    }
    // Dimensions: the chain 135, 30, 25, then blocks and ribs, 20 above the cantilever's top; the
    // slab's depth and the step 40 short of the beam's axis.
    ASSERT_EQ(c.quote.size(), 11u);
    const double lunghe[] = {135, 30, 25, 40, 10, 40, 10, 40, 10};
    double x = X0;
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(c.quote[i].a.x, x, 1e-9);
        EXPECT_NEAR(c.quote[i].b.x - c.quote[i].a.x, lunghe[i], 1e-9);
        EXPECT_DOUBLE_EQ(c.quote[i].a.y, -60);
        x += lunghe[i];
    }
    EXPECT_DOUBLE_EQ(c.quote[9].a.x, 120);
    EXPECT_DOUBLE_EQ(c.quote[9].b.y - c.quote[9].a.y, 20);
    EXPECT_DOUBLE_EQ(c.quote[10].b.y - c.quote[10].a.y, 6);
    EXPECT_DOUBLE_EQ(c.XAsse, 160);
    EXPECT_DOUBLE_EQ(c.YAsseBasso, -80 - 24 - 10);
    // The break line at the floor's end, step 3, from 10 under the floor's bottom to 10 over the top.
    ASSERT_EQ(c.interruzioni.size(), 1u);
    EXPECT_DOUBLE_EQ(c.interruzioni[0].tratti.front().a.x, 370);
    EXPECT_DOUBLE_EQ(c.interruzioni[0].tratti.front().a.y, -80 - 24 - 10 + 3);
}

TEST(VisteFerriSbalzoLat, ContornoDelTravetto) {
    const double X0 = 5, Y0 = -50;
    for (const bool alleggerito : {false, true}) {
        const ContornoVistaSbalzoLat c = ContornoFeContrappesoLat(Viste(6, alleggerito), X0, Y0, 0.5, 600);
        // From the left end: half a block 20 of cantilever, the band 25, the beam 30, the joist 175
        // and half a block of floor: 270 wide; the beam's faces at 50 and 80.
        EXPECT_DOUBLE_EQ(c.D, 270);
        ASSERT_EQ(c.catene.size(), 3u);
        Uguali(c.catene[0], {{5, -56}, {50, -56}, {50, -50}, {275, -50}}, "tops");
        Uguali(c.catene[1], {{80, -74}, {275, -74}}, "floor's bottom");
        Uguali(c.catene[2], {{80, -74}, {80, -100}, {50, -100}, {50, -76}, {5, -76}}, "beam, open at the left");
        ASSERT_EQ(c.blocchi.size(), alleggerito ? 2u : 0u);
        if (alleggerito) {
            EXPECT_DOUBLE_EQ(c.blocchi[0].x2 - c.blocchi[0].x1, 20);
            EXPECT_DOUBLE_EQ(c.blocchi[1].x1, 80 + 175);
            EXPECT_DOUBLE_EQ(c.blocchi[1].x2, 275);
        }
        ASSERT_EQ(c.quote.size(), 3u);
        EXPECT_DOUBLE_EQ(c.quote[0].a.x, 25);
        EXPECT_DOUBLE_EQ(c.quote[2].b.x, 25 + 25 + 30 + 175);
        EXPECT_EQ(c.interruzioni.size(), 2u);
    }
}

// A step of 0: the two tops level, the step's dimension of no length (not drawn).
TEST(VisteFerriSbalzoLat, GradinoNullo) {
    const ContornoVistaSbalzoLat c = ContornoFeSbalzoLat(Viste(0), 0, -80, 0.5, 600);
    for (const PuntoVistaLat& p : c.catene[0]) EXPECT_DOUBLE_EQ(p.y, -80);
    const ContornoVistaSbalzoLat t = ContornoFeContrappesoLat(Viste(0), 0, -50, 0.5, 600);
    for (const PuntoVistaLat& p : t.catene[0]) EXPECT_DOUBLE_EQ(p.y, -50);
}

TEST(VisteFerriSbalzoLat, LineaDiInterruzione) {
    // From 0 with step 3 up to 10: strokes 3–6 and 12–15, the dot at 9 between them.
    const InterruzioneVistaLat r = InterruzioneSbalzoLat(7, 0, 10, 3);
    ASSERT_EQ(r.tratti.size(), 2u);
    ASSERT_EQ(r.punti.size(), 1u);
    EXPECT_DOUBLE_EQ(r.tratti[0].a.y, 3);
    EXPECT_DOUBLE_EQ(r.tratti[0].b.y, 6);
    EXPECT_DOUBLE_EQ(r.punti[0].y, 9);
    EXPECT_DOUBLE_EQ(r.tratti[1].b.y, 15);
    // Ending on a dot: the stop at 9.
    EXPECT_EQ(InterruzioneSbalzoLat(7, 0, 9, 3).tratti.size(), 1u);
    EXPECT_EQ(InterruzioneSbalzoLat(7, 0, 9, 3).punti.size(), 1u);
    EXPECT_TRUE(InterruzioneSbalzoLat(7, 0, 9, 0).tratti.empty());
}

class PictureViste : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        t.ScaleWidthSbalzo = 400, t.OrigineXFeSbalzo = 12, t.OrigineYFeSbalzo = -83;
        t.ScaleWidthContrappeso = 310, t.OrigineXFeContrappeso = 11, t.OrigineYFeContrappeso = -73;
    }
    void TearDown() override { AzzeraStatoProgramma(); }
    static bool linea(const platform::Surface& s, double x1, double y1, double x2, double y2) {
        for (const auto& op : s.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op))
                if (std::abs(l->x1 - x1) < 1e-6 && std::abs(l->y1 - y1) < 1e-6 && std::abs(l->x2 - x2) < 1e-6 &&
                    std::abs(l->y2 - y2) < 1e-6)
                    return true;
        return false;
    }
    static bool testo(const platform::Surface& s, const std::string& t) {
        for (const auto& op : s.ops())
            if (const auto* o = std::get_if<platform::TextOp>(&op); o && o->text == t) return true;
        return false;
    }
    platform::HeadlessBackend ui;
    TelaioArmatureSbalzoLat t;
    platform::Form w{"SbalzoLat"};
    platform::PictureBox pic5{w, "PicArm5"}, pic6{w, "PicArm6"};
};

// Whatever the pictures' size, the outline lies where the layout's origins put it (the bars were
// laid out from them); only the scale factor follows the picture.
TEST_F(PictureViste, OrigineDelTelaioAdOgniMisura) {
    const VisteFerriSbalzoLat v = Viste();
    for (const auto& [w5, h5] : {std::pair{330, 700}, {500, 400}}) {
        pic5.resize(w5, h5);
        pic6.resize(w5, h5);
        const ScaleVisteSbalzoLat s = RidisegnaFerriSbalzoLat(pic5, pic6, t, v);
        EXPECT_NEAR(s.ScalaPicArm5, 400.0 / w5, 1e-12);
        EXPECT_NEAR(s.ScalaPicArm6, 310.0 / w5, 1e-12);
        // The cantilever's top from its free end to the beam's outer face; the joist view's
        // floor top from the band to the far end.
        EXPECT_TRUE(linea(pic5, 12, 83, 12 + 135, 83)) << w5;
        EXPECT_TRUE(linea(pic6, 11 + 20 + 25, 73, 11 + 270, 73)) << w5;
        EXPECT_TRUE(testo(pic5, "Armatura sbalzo laterale"));
        EXPECT_TRUE(testo(pic6, "Armatura travetti di contrappeso"));
    }
}

// The section: two blocks 20 × 20 beside a rib 25 wide in a floor 24 under a topping 4; only the
// joist's rows are cut, whatever a cantilever bar's places hold; the stirrup's label and the
// bill's length "L=".
TEST_F(PictureViste, SezioneDelTravetto) {
    DatiSbalzoLat d;
    d.AltezzaSolaio = 24, d.SpessoreSoletta = 4, d.Copriferro = 2;
    RisultatiSbalzoLat r;
    r.BaseTraveContrappeso = 25, r.RaggioPiegaStaffe = 1, r.UncinoStaffe = 6, r.RaggioFerroSezione = 1;
    StatoArmature a;
    a.Ferri.Dimensiona(10, 6);
    a.Staffe.Dimensiona(2);
    const char* tipi[] = {"dir_sup", "dir_sup", "dir_inf", "inf_sup", "pie_inf"};
    a.NumFerri = 5;
    for (int i = 1; i <= 5; ++i) {
        a.Ferri.TipoFerro(i) = tipi[i - 1];
        a.Ferri.NumFerriGruppo(i) = 1;
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.XSezioneFerro(i, 1) = 3;
        a.Ferri.YSezioneFerro(i, 1) = -i;
    }
    a.FerroSel = 3;
    a.NumStaffe = 1;
    a.Staffe.FiBloc(1) = 8, a.Staffe.PasBloc(1) = 20, a.Staffe.LunghezzaStaffa(1) = 100;
    const SezioneContrappeso s = SezioneContrappesoSbalzoLat(d, r, a);
    ASSERT_EQ(s.dots.size(), 3u);
    EXPECT_TRUE(s.dots[2].selezionato);
    EXPECT_EQ(s.dots[2].posizione, 3);
    EXPECT_EQ(s.TitoloSezione, "Sezione travetto di contrappeso");
    EXPECT_EQ(s.TitoloStaffa, "Staffe Trave Contrappeso");
    platform::Surface sez(350, 150), st(350, 150);
    VistaSezioneContrappeso(sez, s);
    int blocchi = 0;
    for (const auto& op : sez.ops())
        if (const auto* b = std::get_if<platform::BoxOp>(&op); b && b->color == platform::RGB(250, 100, 30)) {
            ++blocchi;
            EXPECT_NEAR(std::abs(b->x2 - b->x1), 20, 1e-9);
            EXPECT_NEAR(std::abs(b->y2 - b->y1), 20, 1e-9);
        }
    EXPECT_EQ(blocchi, 2);
    VistaStaffaContrappeso(st, s);
    EXPECT_TRUE(testo(st, "L=100"));
    EXPECT_TRUE(testo(st, "Staffa ø8/20 cm"));
}

}  // namespace
}  // namespace dunor
