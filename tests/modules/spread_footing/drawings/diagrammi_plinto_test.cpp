// The soil-pressure diagrams: the drawn ordinates against the contact law written here (its
// integral over the base carries N), the rectangle, the trapezoid and the partial contact, the
// read-out on the base line and at the depth of the longest ordinate, and a zero largest
// pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "common/plinto/drawings/diagrammi_plinto.h"
#include "common/stato_percorsi.h"
#include "platform/draw/surface.h"
#include "runtime/trap.h"
#include "runtime/format.h"

namespace dunor {
namespace {

// The program folder for the stroke font of the dimensions; every trapped error a failure,
// unless a test expects one.
struct Ambiente : ::testing::Environment {
    void SetUp() override {
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        rt::set_log_sink([](std::string_view t) {
            if (!atteso) ADD_FAILURE() << t;
            registrato += std::string(t);
        });
    }
    void TearDown() override { rt::set_log_sink({}); }
    static inline bool atteso = false;
    static inline std::string registrato;
};
const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new Ambiente);


// 200 × 200 footing, blinding projecting 10 on every side: a 220 × 220 contact plane.
DatiPlinto Plinto() {
    DatiPlinto d;
    d.LarghezzaPlinto = 200;
    d.ProfonditaPlinto = 200;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 30;
    d.LarghezzaPilastro = 40;
    d.ProfonditaPilastro = 40;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 10;
    d.Copriferro = 5;
    d.ForzaVertG1 = 40000;
    return d;
}

// The run's pressures for N at eccentricity e along X on s × w, by the textbook formulas
// (trapezoid within the kern s/6, else the triangle 2N/(3uw) over 3u, u = s/2 − |e|).
RisultatiPlinto Esito(double N, double e, double s = 220, double w = 220) {
    RisultatiPlinto r;
    r.Riuscito = true;
    r.Calcolo.Lmx = s;
    r.Calcolo.Lmy = w;
    r.Risultante.N = N;
    r.Risultante.eXm = e;
    if (std::fabs(e) <= s / 6) {
        r.Pressioni.X1 = N / (s * w) * (1 + 6 * e / s);
        r.Pressioni.X2 = N / (s * w) * (1 - 6 * e / s);
    } else {
        const double u = s / 2 - std::fabs(e), picco = 2 * N / (3 * u * w);
        (e > 0 ? r.Pressioni.X1 : r.Pressioni.X2) = picco;
    }
    r.Pressioni.MaxX = std::max(r.Pressioni.X1, r.Pressioni.X2);
    r.Pressioni.Y1 = r.Pressioni.Y2 = r.Pressioni.MaxY = N / (s * w);
    return r;
}

// The drawn diagram read at distance t from the base's left end: the depth of the lowest drawn
// line over that abscissa (the ordinates and the law), in pressure units.
double Letto(const VistaPressioniPlinto& v, double t) {
    const auto& p = v.Imp;
    const double x = p.xl + t * (p.xr - p.xl) / 220;
    double fondo = 0;
    for (const auto& s : v.Diagramma) {
        if (s.x1 == s.x2) continue;  // an end ordinate
        const double a = std::min(s.x1, s.x2), b = std::max(s.x1, s.x2);
        if (x < a - 1e-9 || x > b + 1e-9) continue;
        const double y = s.y1 + (s.y2 - s.y1) * (x - s.x1) / (s.x2 - s.x1);
        fondo = std::max(fondo, (p.YBasePressioni - y) * p.k);
    }
    return fondo;
}

TEST(DiagrammiPlinto, DrawnLawMatchesTheContactPressureAndCarriesN) {
    struct Caso {
        const char* nome;
        double e;
    } casi[] = {{"rectangle", 0}, {"trapezoid", 25}, {"partial contact", 60}, {"partial contact, left", -60}};
    for (const Caso& c : casi) {
        const double N = 40000, s = 220, w = 220;
        const auto r = Esito(N, c.e);
        platform::Surface pic(500, 600);
        const auto v = Vista_PressioniPlinto(pic, Plinto(), r, DirezionePlinto::X, ContestoViste{});
        ASSERT_GT(v.Imp.k, 0) << c.nome;
        EXPECT_DOUBLE_EQ(v.Imp.xr - v.Imp.xl, s);
        // The test's law: p(t) over 0 … s from the left end.
        const auto legge = [&](double t) {
            if (std::fabs(c.e) <= s / 6) return N / (s * w) * (1 + 12 * c.e * (t - s / 2) / (s * s));
            const double u = s / 2 - std::fabs(c.e), picco = 2 * N / (3 * u * w);
            const double z = c.e > 0 ? t - (s - 3 * u) : 3 * u - t;  // distance into the pressed zone
            return z <= 0 ? 0.0 : picco * z / (3 * u);
        };
        double integrale = 0;
        for (int k = 0; k <= 220; ++k) {
            const double t = k;
            EXPECT_NEAR(Letto(v, t), legge(t), 2e-3) << c.nome << " at " << t;
            integrale += (k == 0 || k == 220 ? 0.5 : 1) * Letto(v, t);
        }
        EXPECT_NEAR(integrale * w, N, N * 2e-3) << c.nome;
        EXPECT_EQ(v.Tacca.empty(), std::fabs(c.e) <= s / 6) << c.nome;
    }
    // The case of the fault: 2.424 at the right end falling to 0 over 150 cm; lifted 50 cm from
    // the left end, 0.647 at mid-length.
    platform::Surface pic(500, 600);
    const auto v = Vista_PressioniPlinto(pic, Plinto(), Esito(40000, 60), DirezionePlinto::X, ContestoViste{});
    EXPECT_NEAR(Letto(v, 50), 0, 1e-9);
    EXPECT_NEAR(Letto(v, 110), 0.647, 1e-3);
    EXPECT_NEAR(Letto(v, 220), 2.424, 5e-4);
    ASSERT_EQ(v.Tacca.size(), 1u);
    EXPECT_DOUBLE_EQ(v.Tacca[0].x1, v.Imp.xl + 70);
    EXPECT_EQ(v.Valori[0].testo, "0.00");
    EXPECT_EQ(v.Valori[1].testo, "2.42");
    EXPECT_EQ(v.Valori[2].testo, "X=70 [cm]");

    // A projection excluded on the left: the pressures act on the 210 cm of blinding there is,
    // and the diagram stands under it, not under the missing 10 cm.
    DatiPlinto d = Plinto();
    d.EccentricitaX = 10;
    d.EccSinistra = 1;
    d.EscludiSporgenzaX = 1;
    const auto ve = Vista_PressioniPlinto(pic, d, Esito(40000, 20, 210, 220), DirezionePlinto::X, ContestoViste{});
    EXPECT_DOUBLE_EQ(ve.Imp.xl, ve.Imp.XOrigine - 100);
    EXPECT_DOUBLE_EQ(ve.Imp.xr, ve.Imp.XOrigine + 110);
    EXPECT_DOUBLE_EQ(ve.Base.x1, ve.Imp.xl);
    double integrale = 0;
    for (int k = 0; k <= 210; ++k) integrale += (k == 0 || k == 210 ? 0.5 : 1) * Letto(ve, k * 220.0 / 210);
    EXPECT_NEAR(integrale * 220, 40000, 40000 * 2e-3);
}

TEST(DiagrammiPlinto, ReadOutOnTheBaseLineAndAtTheLongestOrdinate) {
    const auto r = Esito(40000, 25);
    platform::Surface pic(500, 600);
    const auto v = Vista_PressioniPlinto(pic, Plinto(), r, DirezionePlinto::X, ContestoViste{});
    const auto& p = v.Imp;
    const double base = -p.YBasePressioni;
    const auto sulla_base = LeggiPressioniPlinto(p, p.xl + 50.4, base, false);
    EXPECT_EQ(sulla_base.ToolTip, "X=50 [cm]  Sigma=0.00 [kg/cm\xC2\xB2]");
    const double profondo = (p.Scala.ScaleHeight / 2 - 28 * p.Scala.px) / 2;
    const auto massimo = LeggiPressioniPlinto(p, p.xr, base + profondo, true);
    EXPECT_NEAR(massimo.Pressione, r.Pressioni.MaxX, 1e-12);
    EXPECT_EQ(massimo.ToolTip, "X=220 [cm]  Sigma=" + rt::format_number(r.Pressioni.MaxX, "0.00") + " [daN/cm\xC2\xB2]");
    // Above the base line or beyond its ends: no tooltip, the position still shown.
    for (const auto& [x, y] : {std::pair{p.xl + 10, base - 1}, std::pair{p.xl - 1, base + 10}, std::pair{p.xr + 1, base}}) {
        const auto l = LeggiPressioniPlinto(p, x, y, false);
        EXPECT_TRUE(l.ToolTip.empty());
        EXPECT_FALSE(l.BarraStato.empty());
    }
    // A mouse move draws its cross-hair on the screen only: the diagram stays.
    const auto prima = pic.ops().size();
    MouseMovePressioniPlinto(pic, p, p.xl + 30, base + 20, false);
    pic.refresh();
    EXPECT_EQ(pic.ops().size(), prima);
}

TEST(DiagrammiPlinto, ZeroLargestPressureDrawsTheBaseLineAlone) {
    auto r = Esito(40000, 0);
    r.Pressioni = {};
    platform::Surface pic(500, 600);
    const auto v = Vista_PressioniPlinto(pic, Plinto(), r, DirezionePlinto::X, ContestoViste{});
    EXPECT_EQ(v.Imp.k, 0);
    EXPECT_TRUE(v.Diagramma.empty());
    EXPECT_DOUBLE_EQ(v.Base.x2 - v.Base.x1, 220);
    for (const auto& op : pic.ops()) {
        const auto* l = std::get_if<platform::LineOp>(&op);
        EXPECT_TRUE(!l || (std::isfinite(l->y1) && std::isfinite(l->y2)));
    }
    EXPECT_EQ(LeggiPressioniPlinto(v.Imp, v.Imp.xl + 10, -v.Imp.YBasePressioni + 30, false).Pressione, 0);
}

}  // namespace
}  // namespace dunor
