// The plan of the lateral cantilever's page over inputs written by the test: its size and the
// picture's scale, the counterweight joists and stirrups counted from w, Z and P, the main bars'
// places in every joist spacing by hand, the selection, a solid balcony's few items and the
// inputs that leave items out without stopping the plan.
#include "modules/lateral_cantilever/drawings/sbalzo_lat_pianta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "common/bars/tabelle_ferri.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "platform/headless/headless_backend.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// Span 120, beam 30, band 25, joists at 50 with ribs 10, counterweight joists 25 wide every 150,
// cover 2, stirrups every 20; two top and two bottom bars, the three main bars of a layout.
IngressoPiantaSbalzoLat Ingresso(bool alleggerito = true, int NT = 3) {
    IngressoPiantaSbalzoLat in;
    in.L = 120, in.b = 30, in.FP = 25, in.i = 50, in.n = 10, in.Lat = 25, in.Cor = 10, in.c = 2;
    in.w = 150, in.bj = 25, in.P = 20, in.Alleggerito = alleggerito;
    in.LunghezzeSup = {200, 200};
    in.LunghezzeInf = {190, 190};
    for (int k = 1; k <= NT; ++k) in.Principali.push_back({2.0 * k, 100.0 + k});
    return in;
}

std::vector<SegmentoPiantaLat> Parte(const PiantaSbalzoLat& p, PartePiantaLat parte) {
    std::vector<SegmentoPiantaLat> v;
    for (const auto& s : p.segmenti)
        if (s.parte == parte) v.push_back(s);
    return v;
}

TEST(PiantaSbalzoLat, MisureEScalaDelQuadro) {
    const PiantaSbalzoLat p = PiantaSbalzoLatDa(Ingresso());
    EXPECT_DOUBLE_EQ(p.S, 375);
    EXPECT_DOUBLE_EQ(p.T, 270);
    // A picture 350 × 260: 395 across gives 293,4 down, more than 1,6 w = 240, so 320 down and the
    // width in the picture's proportion; a picture 350 × 150 keeps 395 across, and so does a
    // picture 350 × 300 (338,6 down), which 320 down would cut at the sides.
    const ScalaPiantaSbalzoLat a = ScalaPiantaSbalzoLatPx(p, 150, 350, 260, 23);
    EXPECT_DOUBLE_EQ(a.ScaleHeight, 320);
    EXPECT_NEAR(a.ScaleWidth, 320.0 * 350 / 260, 1e-9);
    EXPECT_DOUBLE_EQ(a.ScaleTop, 23);
    EXPECT_NEAR(a.ScalaPicArm1, a.ScaleWidth / 350, 1e-12);
    for (const int H : {150, 300, 600}) {
        const ScalaPiantaSbalzoLat b = ScalaPiantaSbalzoLatPx(p, 150, 350, H, 23);
        EXPECT_DOUBLE_EQ(b.ScaleWidth, 395) << H;
        EXPECT_NEAR(b.ScaleHeight, 395.0 * H / 350, 1e-9) << H;
    }
    const ScalaPiantaSbalzoLat b = ScalaPiantaSbalzoLatPx(p, 150, 350, 150, 23);
    // The extents hold the break lines beyond the plan: past S + 20 across and T + 20 down.
    EXPECT_GT(b.XMax - b.XMin, p.S + 20);
    EXPECT_GT(b.YMax - b.YMin, p.T + 20);
}

// Joists: across the first strip a face pair for every band i ± bj/2 + m w wholly above T, one
// closing line at T; stirrups: (Z \ P) + 1 per joist over Z = 3 i + FP − c from the beam's inner
// face, centred, on the first two joists.
TEST(PiantaSbalzoLat, TravettiEStaffeContati) {
    for (const double w : {150.0, 100.0, 75.0}) {
        for (const double P : {20.0, 15.0, 30.0}) {
            IngressoPiantaSbalzoLat in = Ingresso();
            in.w = w, in.P = P;
            const PiantaSbalzoLat p = PiantaSbalzoLatDa(in);
            const double T = 1.8 * w, u1 = in.L + in.b / 2 + in.FP;
            int facce = 0, chiusure = 0;
            for (const auto& s : Parte(p, PartePiantaLat::Solaio))
                if (s.v1 == s.v2 && s.u1 == u1 && s.u2 == u1 + in.i - in.n) (s.v1 == T ? chiusure : facce)++;
            const int bande = static_cast<int>(std::floor((T - in.i - in.bj / 2) / w)) + 1;
            const bool mezza = in.i - in.bj / 2 + bande * w <= T;  // a band's upper face before T
            EXPECT_EQ(facce, 2 * bande + (mezza ? 1 : 0)) << w << " " << P;
            EXPECT_EQ(chiusure, 1) << w;
            const auto st = Parte(p, PartePiantaLat::Staffe);
            const double Z = 3 * in.i + in.FP - in.c;
            const int n = static_cast<int>(std::floor(Z / P)) + 1;
            ASSERT_EQ(st.size(), static_cast<std::size_t>(2 * n)) << w << " " << P;
            const double r = (Z - (n - 1) * P) / 2;
            EXPECT_NEAR(st.front().u1, in.L + in.b / 2 + r, 1e-9);
            EXPECT_NEAR(st[n - 1].u1, in.L + in.b / 2 + Z - r, 1e-9);
            EXPECT_NEAR(st[n].v1 - st[0].v1, w, 1e-9);  // the second joist, w further down
            EXPECT_NEAR(st[0].v2 - st[0].v1, in.bj - 2 * in.c, 1e-9);
        }
    }
}

// Bars 1 and 2 at the two sides, the others between: in the rib (one cover inside its faces) of
// a lightened balcony, at i/(2 NT) from the spacing's edges of a solid one; the same in each of the
// R = ((T − (i − n)/2) \ i) + 1 spacings.
TEST(PiantaSbalzoLat, FerriPrincipaliInOgniInterasse) {
    for (const bool alleggerito : {true, false}) {
        for (const int NT : {2, 3}) {
            const IngressoPiantaSbalzoLat in = Ingresso(alleggerito, NT);
            const PiantaSbalzoLat p = PiantaSbalzoLatDa(in);
            const int R = static_cast<int>(std::floor((p.T - (in.i - in.n) / 2) / in.i)) + 1;
            EXPECT_EQ(p.Spaziature, R);
            const double lato1 = alleggerito ? (in.i - in.n) / 2 + in.c : in.i / (2 * NT);
            const double lato2 = alleggerito ? (in.i + in.n) / 2 - in.c : in.i - in.i / (2 * NT);
            std::map<int, std::vector<double>> v;
            for (const auto& s : Parte(p, PartePiantaLat::Principali)) {
                EXPECT_EQ(s.v1, s.v2);
                const int k = s.indice - 4;
                EXPECT_NEAR(s.u1, in.Principali[k - 1].u, 1e-12);
                EXPECT_NEAR(s.u2 - s.u1, in.Principali[k - 1].l, 1e-12);
                v[k].push_back(s.v1 - (s.giunto - 1) * in.i);
            }
            ASSERT_EQ(v.size(), static_cast<std::size_t>(NT));
            for (auto& [k, posti] : v) {
                ASSERT_EQ(posti.size(), static_cast<std::size_t>(R)) << k;
                for (double y : posti) EXPECT_NEAR(y, posti.front(), 1e-9);
            }
            EXPECT_NEAR(v[1].front(), lato1, 1e-9) << alleggerito << NT;
            EXPECT_NEAR(v[2].front(), lato2, 1e-9) << alleggerito << NT;
            if (NT == 3) {
                EXPECT_NEAR(v[3].front(), (lato1 + lato2) / 2, 1e-9);
            }
        }
    }
}

TEST(PiantaSbalzoLat, SbalzoPienoESelezione) {
    IngressoPiantaSbalzoLat in = Ingresso(false);
    in.FerroSel = 4 + 2;  // the second main bar
    const PiantaSbalzoLat p = PiantaSbalzoLatDa(in);
    // The balcony shows its free edge, the beam's faces and its bars: nothing of the floor's
    // pattern left of the beam.
    for (const auto& s : Parte(p, PartePiantaLat::Solaio)) EXPECT_GT(std::min(s.u1, s.u2), in.L + in.b / 2 - 1e-9);
    int spessi = 0;
    for (const auto& s : p.segmenti)
        if (s.spesso) {
            ++spessi;
            EXPECT_EQ(s.parte, PartePiantaLat::Principali);
            EXPECT_EQ(s.indice, 6);
        }
    EXPECT_EQ(spessi, p.Spaziature);
    // The lightened balcony adds its block rows left of the beam.
    int righe = 0;
    for (const auto& s : Parte(PiantaSbalzoLatDa(Ingresso(true)), PartePiantaLat::Solaio))
        righe += std::max(s.u1, s.u2) < in.L - in.b / 2;
    EXPECT_GT(righe, 10);
    // The block picked: its stirrups thick, on both joists.
    in.FerroSel = 0, in.StaffaSel = 1;
    for (const auto& s : PiantaSbalzoLatDa(in).segmenti) EXPECT_EQ(s.spesso, s.parte == PartePiantaLat::Staffe);
}

// One top bar: one cover under the joist's upper face, in both joists.
TEST(PiantaSbalzoLat, UnSoloFerroSuperiore) {
    IngressoPiantaSbalzoLat in = Ingresso();
    in.LunghezzeSup = {210};
    const auto sup = Parte(PiantaSbalzoLatDa(in), PartePiantaLat::FerriSup);
    ASSERT_EQ(sup.size(), 2u);
    for (const auto& s : sup) {
        EXPECT_NEAR(s.v1, in.i - in.bj / 2 + in.c + (s.giunto - 1) * in.w, 1e-12);
        EXPECT_NEAR(s.u1, in.L - in.b / 2 + in.c, 1e-12);
        EXPECT_NEAR(s.u2 - s.u1, 210, 1e-12);
    }
}

// The main bars from the tables of a layout: an "inf_sup" bar from its first vertex measured from
// the layout's free end, the "pie_inf" one from one cover in to its far end.
TEST(PiantaSbalzoLat, FerriDalleTabelle) {
    StatoArmature a;
    const std::string fi(rt::kDiameterSign);
    RisultatiSbalzoLat r;
    r.Riuscito = true;
    r.FerriSupTrave = "2" + fi + "14", r.NumFerriSupTrave = 2;
    r.FerriInfTrave = "2" + fi + "12", r.NumFerriInfTrave = 2;
    r.FerriSbalzo = "3" + fi + "12";
    r.PassoStaffe = 25, r.DiametroStaffeTravetto = 8, r.NumBracciStaffe = 2;
    r.LunghezzaTraveContrappeso = 175, r.BaseTraveContrappeso = 25, r.InterasseContrappeso = 150;
    r.AltezzaInternaTrave = 19, r.AltezzaInternaSbalzo = 15;
    GeometriaArmatureSbalzoLat g;
    g.LuceSbalzo = 150, g.BaseTraveBordo = 30, g.FasciaPiena = 25, g.InterasseTravetti = 50;
    g.AltezzaGradino = 4, g.AltezzaSbalzo = 20, g.AltezzaSolaio = 24, g.Copriferro = 2.5, g.Lateriz = 25;
    g.AncorL = 20, g.AncorDiritto = 40, g.AncStaf = 10, g.TipoEstremi = 3, g.FiMinPrinc = 12, g.FiMinStaf = 8;
    MisureTesto m;
    m.LarghezzaVScroll = 17;
    const TelaioArmatureSbalzoLat t = PredisposizioneFerriSbalzoLat(a, r, g, m);
    DatiSbalzoLat d;
    d.LuceSbalzo = 150, d.BaseTraveBordo = 30, d.FasciaPiena = 25, d.InterasseTravetti = 50;
    d.SpessoreNervatura = 10, d.Copriferro = 2.5;
    const IngressoPiantaSbalzoLat in = IngressoPiantaSbalzoLatDa(d, 25, 10, r, a, t.OrigineXFeSbalzo);
    ASSERT_EQ(in.LunghezzeSup.size(), 2u);
    ASSERT_EQ(in.LunghezzeInf.size(), 2u);
    ASSERT_EQ(in.Principali.size(), 3u);
    EXPECT_NEAR(in.Principali[0].u, 150.0 * 2 / 3, 1e-9);
    EXPECT_NEAR(in.Principali[1].u, 150.0 / 3, 1e-9);
    // The first "inf_sup" bar: flat to the beam's outer face, the step, on to one spacing past the
    // band, less the cover.
    const double l1 = (150 - 15 - 100) + std::hypot(30 + 25, 4) + 50 - 2.5;
    EXPECT_NEAR(in.Principali[0].l, l1, 1e-9);
    EXPECT_NEAR(in.Principali[2].u, 2.5, 1e-12);
    EXPECT_NEAR(in.Principali[2].l, 150 + 15 + 25 + 150 - 5, 1e-9);
    EXPECT_EQ(in.P, 25);
}

// What a file or an odd input may hold: blocks as long as the joist spacing, a stirrup spacing
// of 0, joists or counterweight joists at no spacing. The plan ends and keeps what it can draw.
TEST(PiantaSbalzoLat, IngressiSenzaVoci) {
    IngressoPiantaSbalzoLat in = Ingresso();
    in.Lat = in.i;
    EXPECT_FALSE(PiantaSbalzoLatDa(in).segmenti.empty());
    in = Ingresso();
    in.P = 0;
    const PiantaSbalzoLat senza = PiantaSbalzoLatDa(in);
    EXPECT_TRUE(Parte(senza, PartePiantaLat::Staffe).empty());
    EXPECT_FALSE(Parte(senza, PartePiantaLat::FerriSup).empty());
    for (const double i : {0.0, 10.0}) {  // no spacing, and ribs as wide as it
        in = Ingresso();
        in.i = i;
        const PiantaSbalzoLat p = PiantaSbalzoLatDa(in);
        EXPECT_FALSE(Parte(p, PartePiantaLat::Contorno).empty()) << i;
        if (i == 0) {
            EXPECT_TRUE(Parte(p, PartePiantaLat::Principali).empty());
        }
    }
    in = Ingresso();
    in.w = 0;
    const PiantaSbalzoLat p = PiantaSbalzoLatDa(in);
    EXPECT_LT(p.segmenti.size(), 2000u);
    platform::HeadlessBackend ui;
    platform::Surface s(350, 300);
    VistaPiantaSbalzoLat(s, p, in.w, 23);
    EXPECT_FALSE(s.ops().empty());
}

}  // namespace
}  // namespace dunor
