// The wall section of the reinforcement page and the distribution-bar pane: the dimension
// chains, the corner dots at their distance from both faces (distances computed here from the
// outline's own lines), the integer-quotient counts at .5, the long toe run, the ties' strokes,
// the bars shifted into place, and the zones, labels and pick highlight of the distribution view.
#include "modules/retaining_wall/drawings/sezione_muro.h"
#include "modules/retaining_wall/drawings/vista_ripartitori.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

void Ricalcola(SezioneMuroIngresso& s);

// A cantilever wall: B 300 (toe 100, stem 50 to 30, heel 150), H 400, foundation 50, cover 4;
// the angles and stem-foot points as the run derives them from these dimensions.
SezioneMuroIngresso Muro(double hv = 50, double hc = 50, double hm = 50) {
    SezioneMuroIngresso s;
    DatiMuro& d = s.Muro;
    d.Copriferro = 4;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.SpessorePiede = 50;
    d.SpessoreTesta = 30;
    d.AltezzaMuro = 400;
    d.AltezzaFondValle = hv;
    d.AltezzaFondCentro = hc;
    d.AltezzaFondMonte = hm;
    d.PendenzaInterna = 0;
    d.PendenzaEsterna = (50.0 - 30.0) / 400;
    s.Passo1 = 20;
    s.Passo2 = 30;
    s.PassoFond = 20;
    s.PassoDente = 15;
    s.PassoMensolaAerea = s.PassoMensolaEs = 25;
    s.LunghezzaUncinoLegatura = 6;
    Ricalcola(s);
    return s;
}

// The derived angles and foot points, from the dimensions (y upwards, the foot's depth stored
// positive downwards).
void Ricalcola(SezioneMuroIngresso& s) {
    const DatiMuro& d = s.Muro;
    const double Lv = d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.SpessorePiede, c = d.Copriferro;
    s.AngoloSbalzoValle = std::atan((d.AltezzaFondCentro - d.AltezzaFondValle) / Lv);
    s.AngoloSbalzoMonte = std::atan((d.AltezzaFondCentro - d.AltezzaFondValle) / d.LarghezzaSbalzoMonte);
    s.AngoloParamento = std::atan(d.PendenzaInterna);
    s.InclinazioneBase = d.Sperone == 1 ? 0 : std::atan((d.AltezzaFondMonte - d.AltezzaFondValle) / d.LarghezzaFondazione);
    const double g = s.InclinazioneBase, phi = std::atan(d.PendenzaEsterna), k = s.AngoloParamento;
    // The point at c from the base y = −x·tan g and from the produced face: solved by hand for
    // the two lines through (Lv, hc) and (B − Bm, hc).
    const auto piede = [&](double xf, double pend, double lato, double ang) {
        // face: x = xf + (y − hc)·pend; inside by c along its normal; base: y = −x tan g + c / cos g.
        const double tg = std::tan(g), sh = lato * c / std::cos(ang);
        // x = xf + (y − hc)·pend + sh, y = −x·tg + c/cos g
        const double y = (-(xf - d.AltezzaFondCentro * pend + sh) * tg + c / std::cos(g)) / (1 + pend * tg);
        return PuntoProfilo{xf + (y - d.AltezzaFondCentro) * pend + sh, -y};
    };
    const PuntoProfilo sin = piede(Lv, d.PendenzaEsterna, 1, phi);
    const PuntoProfilo des = piede(d.LarghezzaFondazione - d.LarghezzaSbalzoMonte, -d.PendenzaInterna, -1, k);
    s.XPiedeFerriSin = sin.x;
    s.PiedeFerriSin = sin.y;
    s.XPiedeFerriDes = des.x;
    s.PiedeFerriDes = des.y;
}

void Sperone(SezioneMuroIngresso& s, double Ps, double Ls, double tsr, double tse) {
    s.Muro.Sperone = 1;
    s.Muro.PosizioneSperone = Ps;
    s.Muro.LunghezzaSperone = Ls;
    s.Muro.SpessoreSperoneIncastro = tsr;
    s.Muro.SpessoreSperoneEstremita = tse;
    s.AngoloSperone = std::atan((tsr - tse) / Ls);
    Ricalcola(s);
}

// Distance of p from the line through a and b.
double Distanza(PuntoProfilo p, PuntoProfilo a, PuntoProfilo b) {
    return std::fabs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / std::hypot(b.x - a.x, b.y - a.y);
}

// Integer quotient as the counts take it: both operands to the nearest whole, halves to even
// (the default rounding mode), then truncated.
int N(double a, double s) {
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    return static_cast<int>(std::nearbyint(a) / std::nearbyint(s));
}

// A dot within 4·d of `corner` at d from both lines (there is one such point near a corner).
bool DotAtCorner(const RipartitoriSezione& r, PuntoProfilo corner, PuntoProfilo a1, PuntoProfilo b1, PuntoProfilo a2,
                 PuntoProfilo b2, double d) {
    for (const auto& p : r.punti)
        if (std::hypot(p.x - corner.x, p.y - corner.y) < 4 * d && std::fabs(Distanza({p.x, p.y}, a1, b1) - d) < 1e-9 &&
            std::fabs(Distanza({p.x, p.y}, a2, b2) - d) < 1e-9)
            return true;
    return false;
}

const PuntoRipartitore& Vicino(const RipartitoriSezione& r, PuntoProfilo c) {
    const PuntoRipartitore* best = &r.punti.front();
    for (const auto& p : r.punti)
        if (std::hypot(p.x - c.x, p.y - c.y) < std::hypot(best->x - c.x, best->y - c.y)) best = &p;
    return *best;
}

TEST(SezioneMuro, CornerDotsLieAtTheirDistanceFromBothFaces) {
    struct Caso {
        const char* what;
        SezioneMuroIngresso s;
    };
    SezioneMuroIngresso spur = Muro();
    Sperone(spur, 120, 60, 40, 30);
    std::vector<Caso> casi = {{"flat base", Muro()}, {"sloping toe top, inclined base", Muro(40, 60, 70)}, {"spur", spur}};
    casi[1].s.Muro.PendenzaInterna = 0.03;
    casi[1].s.Muro.PendenzaEsterna = (50.0 - 30.0 - 0.03 * 400) / 400;
    Ricalcola(casi[1].s);
    for (const Caso& k : casi) {
        const DatiMuro& d = k.s.Muro;
        const double x0 = 40, y0 = -300, dd = d.Copriferro + 2 * kRaggioFerroDis;
        const auto r = RipartitoriSezioneMuro(k.s, x0, y0);
        const auto o = ProfiloMuro(d, x0, y0).contorno;  // P1 P2 P3 P8 P9 P14 P15 P16 [P17 … P20]
        const PuntoProfilo P1 = o[0], P2 = o[1], P3 = o[2], P8 = o[3], P9 = o[4], P14 = o[5], P15 = o[6], P16 = o[7];
        const PuntoProfilo base_fine = d.Sperone == 1 ? PuntoProfilo{x0 + 10, y0} : P16;
        struct Angolo {
            const char* nome;
            PuntoProfilo vicino, a1, b1, a2, b2;
        };
        std::vector<Angolo> angoli = {
            {"toe foot", P1, P1, P2, P1, base_fine},
            {"toe top", P2, P1, P2, P2, P3},
            {"under the toe top's end", P3, P2, P3, P3, {P3.x + 1, P3.y}},
            {"stem top, front", P8, P3, P8, P8, P9},
            {"stem top, back", P9, P8, P9, P9, P14},
            {"heel top", P15, P14, P15, P15, P16},
            {"front face produced, base", {x0 + k.s.XPiedeFerriSin, y0}, P3, P8, P1, base_fine},
            {"back face produced, base", {x0 + k.s.XPiedeFerriDes, y0}, P9, P14, P1, base_fine},
        };
        if (d.Sperone == 1) {
            const PuntoProfilo P17 = o[8], P18 = o[9], P19 = o[10], P20 = o[11];
            angoli.push_back({"heel foot", P16, P15, P16, P16, P17});
            angoli.push_back({"spur end, tapered face", P19, P19, P20, P18, P19});
            angoli.push_back({"spur end, vertical face", P18, P17, P18, P18, P19});
        } else {
            angoli.push_back({"heel foot", P16, P15, P16, P1, P16});
        }
        for (const Angolo& a : angoli)
            EXPECT_TRUE(DotAtCorner(r, a.vicino, a.a1, a.b1, a.a2, a.b2, dd)) << k.what << ": " << a.nome;
    }
}

// The spur's pairs, ((Ls − c)/cos α) \ sD, at the .5 cases of the rounding rule; a depth not
// beyond one spacing keeps its two end dots and no tie.
TEST(SezioneMuro, SpurCountsFollowTheIntegerQuotient) {
    struct Caso {
        double Ls;
        int dente;
    } casi[] = {{4 + 15, 2}, {4 + 44.5, 2 + 2 * 2}, {4 + 45.5, 2 + 2 * 3}};
    EXPECT_EQ(N(44.5, 15), 2);
    EXPECT_EQ(N(45.5, 15), 3);
    for (const Caso& k : casi) {
        SezioneMuroIngresso s = Muro();
        Sperone(s, 120, k.Ls, 40, 40);
        const auto r = RipartitoriSezioneMuro(s, 0, 0);
        EXPECT_EQ(r.conteggi.Dente, k.dente) << k.Ls;
        int legature = 0;
        for (const auto& t : r.legature) legature += t.zona == 4;
        EXPECT_EQ(legature, (k.dente - 2) / 2) << k.Ls;
    }
    // Without a spur its count is left as it was; without shelves theirs is 0.
    ConteggiRipartitoriMuro prima;
    prima.Dente = 7;
    prima.Mensola = 5;
    const auto r = RipartitoriSezioneMuro(Muro(), 0, 0, prima);
    EXPECT_EQ(r.conteggi.Dente, 7);
    EXPECT_EQ(r.conteggi.Mensola, 0);
}

// A toe run once kept its dots in lists of 30 and overflowed: B 500, heel 100, d 4 (cover 0),
// sF 12 gives ((500 − 100 − 8)/1) \ 12 = 32 dots under the toe, all drawn and counted now.
class SezioneLunga : public drawing_test::DrawingTest {};

TEST_F(SezioneLunga, LongToeRunDrawsAndCountsEveryDot) {
    SezioneMuroIngresso s = Muro();
    DatiMuro& d = s.Muro;
    d.Copriferro = 0;
    d.LarghezzaFondazione = 500;
    d.LarghezzaSbalzoMonte = 100;
    s.PassoFond = 12;
    Ricalcola(s);
    const double x0 = 10, y0 = 20, dd = 4, sF = 12, c = 0, rho = 2;
    const auto r = RipartitoriSezioneMuro(s, x0, y0);
    for (int i = 1; i <= 32; ++i) {
        const PuntoRipartitore& p = Vicino(r, {x0 + c + rho + i * sF, y0 + dd});
        EXPECT_NEAR(p.x, x0 + c + rho + i * sF, 1e-9) << i;
        EXPECT_NEAR(p.y, y0 + dd, 1e-9) << i;
    }
    const double Lv = 500 - 100 - 50, hv = 50, Bm = 100;
    const int top = N(Lv - dd, sF), bottom = N(500 - 100 - 2 * dd, sF);
    const int heel_top = N(Bm - dd, sF), heel_bottom = N(Bm - dd, sF);
    EXPECT_EQ(bottom, 32);
    EXPECT_EQ(r.conteggi.Fond, 8 + 2 * (N(hv - 2 * c, sF) - 1) + top + bottom + heel_top + heel_bottom);
    int legature = 0;
    for (const auto& t : r.legature) legature += t.zona == 3;
    EXPECT_EQ(legature, top + heel_top);

    // The whole view draws them too.
    platform::Form w{"Muro"};
    platform::PictureBox pic{w, "PicArm3"};
    pic.resize(600, 500);
    Armature = {};
    const auto n = Vista_SezioneMuro(pic, s, 0, 0);
    EXPECT_EQ(n.Fond, r.conteggi.Fond);
    int cerchi = 0;
    for (const auto& op : pic.ops())
        if (const auto* c1 = std::get_if<platform::CircleOp>(&op); c1 && !c1->arc) ++cerchi;
    EXPECT_EQ(cerchi, static_cast<int>(r.punti.size()));
}

TEST(SezioneMuro, DimensionChains) {
    struct Caso {
        const char* what;
        SezioneMuroIngresso s;
        std::vector<double> in_basso;  // lengths of the bottom chain
        std::vector<double> a_sinistra;
    };
    SezioneMuroIngresso sotto_stelo = Muro();
    Sperone(sotto_stelo, 110, 60, 40, 30);
    SezioneMuroIngresso sotto_punta = Muro();
    Sperone(sotto_punta, 20, 60, 40, 30);
    const Caso casi[] = {
        {"flat base, no spur", Muro(), {100, 50, 150}, {50, 400}},
        {"raised top under the stem", Muro(50, 70, 50), {100, 50, 150}, {50, 20, 400}},
        {"hc below hv", Muro(60, 50, 60), {100, 50, 150}, {60, 400}},
        {"heel lower", Muro(50, 50, 80), {100, 50, 150}, {30, 50, 400}},
        {"spur under the stem: the root inside it", sotto_stelo, {100, 50, 150, 40}, {60, 50, 400}},
        {"spur under the toe: its taper and end", sotto_punta, {20, 10, 30, 40, 50, 150}, {60, 50, 400}},
    };
    for (const Caso& k : casi) {
        const MisuraSezione m = MisuraSezioneMuro(k.s.Muro, 400, 600);
        std::vector<double> basso, sinistra;
        for (const QuotaSezione& q : m.quote) {
            if (q.y1 == q.y2 && q.y1 < m.y0 + 1) basso.push_back(q.x2 - q.x1);
            if (q.x1 == q.x2 && q.x1 < m.x0 - 10 * m.r) sinistra.push_back(q.y2 - q.y1);
        }
        ASSERT_EQ(basso.size(), k.in_basso.size()) << k.what;
        for (std::size_t i = 0; i < basso.size(); ++i) EXPECT_NEAR(basso[i], k.in_basso[i], 1e-9) << k.what << i;
        ASSERT_EQ(sinistra.size(), k.a_sinistra.size()) << k.what;
        for (std::size_t i = 0; i < sinistra.size(); ++i)
            EXPECT_NEAR(sinistra[i], k.a_sinistra[i], 1e-9) << k.what << i;
    }
}

class VistaSezioneMuroTest : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Armature = {};
        DimensionaTabelleMuro(100, 0);
        pic.resize(400, 600);
    }
    // A bar of `tipo` through `v`, legs (0, 10) at both ends.
    void Ferro(const char* tipo, std::vector<PuntoProfilo> v) {
        auto& f = Armature.Ferri;
        const int i = ++Armature.NumFerri;
        f.TipoFerro(i) = tipo;
        f.NumVertici(i) = static_cast<int>(v.size());
        for (std::size_t j = 0; j < v.size(); ++j) {
            f.XVertice(i, static_cast<int>(j) + 1) = v[j].x;
            f.YVertice(i, static_cast<int>(j) + 1) = v[j].y;
        }
        f.DeltaYSin(i) = f.DeltaYDes(i) = 10;
        f.SpessoreLinea(i) = 2;
    }
    std::vector<platform::LineOp> Linee(platform::Color c) const {
        std::vector<platform::LineOp> v;
        for (const auto& op : pic.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == c) v.push_back(*l);
        return v;
    }
    static bool Ha(const std::vector<platform::LineOp>& v, PuntoProfilo a, PuntoProfilo b) {
        for (const auto& l : v)
            if (std::hypot(l.x1 - a.x, l.y1 + a.y) < 1e-6 && std::hypot(l.x2 - b.x, l.y2 + b.y) < 1e-6) return true;
        return false;
    }
    platform::Form w{"Muro"};
    platform::PictureBox pic{w, "PicArm3"};
};


TEST_F(VistaSezioneMuroTest, StateComesBackAndTiesAlternateSolidAndDashed) {
    OpzioniModulo.AltQuote = 17;
    Disegno.ColoreDis = 9;
    const SezioneMuroIngresso s = Muro();
    const auto n = Vista_SezioneMuro(pic, s, 0, 0);
    EXPECT_EQ(OpzioniModulo.AltQuote, 17);
    EXPECT_EQ(Disegno.ColoreDis, 9);
    EXPECT_EQ(Disegno.PicDisegno, &pic);
    EXPECT_TRUE(Disegno.NoRegDis);
    // Upper stem: two corners, (30 − 8) \ 30 − 1 = −1 dots along the top (none), 240 \ 30 pairs;
    // lower stem 160 \ 20 pairs.
    EXPECT_EQ(n.Sup, 2 + 2 * N(240, 30));
    EXPECT_EQ(n.Inf, 2 * N(160, 20));

    const MisuraSezione m = MisuraSezioneMuro(s.Muro, 400, 600);
    const auto r = RipartitoriSezioneMuro(s, m.x0, m.y0);
    const auto rosso = Linee(platform::qb_color(4));
    // Each run's ties from its first: solid, dashed, solid (a dashed body starts with a 2-unit dash).
    for (int zona : {2, 1, 3}) {
        std::vector<LegaturaSezione> run;
        for (const auto& t : r.legature)
            if (t.zona == zona && (run.empty() || t.indice > run.back().indice)) run.push_back(t);
        ASSERT_GE(run.size(), 3u) << zona;
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(run[i].indice, i + 1);
            const SegmentoProfilo body = LegaturaMuro(run[i], s.LunghezzaUncinoLegatura).tratti[1];
            const bool intero = Ha(rosso, body.da, body.a);
            EXPECT_EQ(intero, i != 1) << "zone " << zona << " tie " << i + 1;
            bool trattino = false;
            for (const auto& l : rosso)
                trattino |= std::hypot(l.x1 - body.da.x, l.y1 + body.da.y) < 1e-6 &&
                            std::fabs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - 2) < 1e-6;
            EXPECT_EQ(trattino, i == 1) << "zone " << zona << " tie " << i + 1;
        }
    }
}

// A horizontal tie wraps the far side of each bar: its sectors' ends are the body's and the
// legs' starts, R from the bar.
TEST(SezioneMuro, TieSectorsMeetTheirStrokes) {
    const double R = kRaggioLegatura;
    for (bool orizz : {true, false}) {
        const LegaturaSezione t{{0, 0}, orizz ? PuntoProfilo{30, 0} : PuntoProfilo{1, 40}, orizz, 1, 2};
        const GeometriaLegatura g = LegaturaMuro(t, 6);
        // The sector's ends on the screen (angles counter-clockwise as seen, y downwards).
        const auto fine = [&](const SettoreLegatura& s, double a) {
            return PuntoProfilo{s.centro.x + R * std::cos(std::fabs(a)), s.centro.y + R * std::sin(std::fabs(a))};
        };
        const auto stesso = [](PuntoProfilo p, PuntoProfilo q) { return std::hypot(p.x - q.x, p.y - q.y) < 1e-9; };
        const PuntoProfilo a1 = fine(g.settore_a, g.settore_a.inizio), a2 = fine(g.settore_a, g.settore_a.fine);
        const PuntoProfilo b1 = fine(g.settore_b, g.settore_b.inizio), b2 = fine(g.settore_b, g.settore_b.fine);
        EXPECT_TRUE((stesso(a1, g.tratti[1].da) && stesso(a2, g.tratti[0].da)) ||
                    (stesso(a2, g.tratti[1].da) && stesso(a1, g.tratti[0].da)))
            << orizz;
        EXPECT_TRUE((stesso(b1, g.tratti[1].a) && stesso(b2, g.tratti[2].da)) ||
                    (stesso(b2, g.tratti[1].a) && stesso(b1, g.tratti[2].da)))
            << orizz;
        for (const auto& tr : g.tratti) EXPECT_LE(std::hypot(tr.a.x - tr.da.x, tr.a.y - tr.da.y), 40.0);
        EXPECT_NEAR(std::hypot(g.tratti[0].a.x - g.tratti[0].da.x, g.tratti[0].a.y - g.tratti[0].da.y), 6, 1e-9);
        EXPECT_LE(g.settore_a.inizio, 0);
        EXPECT_GE(g.settore_a.fine, -2 * 3.14159265358979323846);
    }
}

TEST_F(VistaSezioneMuroTest, ZonePickedInLightRed) {
    const SezioneMuroIngresso s = Muro();
    const MisuraSezione m = MisuraSezioneMuro(s.Muro, 400, 600);
    const auto r = RipartitoriSezioneMuro(s, m.x0, m.y0);
    int fondazione = 0;
    for (const auto& p : r.punti) fondazione += p.zona == 3;
    Vista_SezioneMuro(pic, s, 3, 0);
    int chiari = 0, scuri = 0;
    for (const auto& op : pic.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op); c && !c->arc) {
            chiari += c->color == platform::qb_color(12);
            scuri += c->color == platform::qb_color(4);
        }
    EXPECT_EQ(chiari, fondazione);
    EXPECT_EQ(scuri, static_cast<int>(r.punti.size()) - fondazione);
    EXPECT_TRUE(Linee(platform::qb_color(12)).empty()) << "ties stay red";
}

TEST_F(VistaSezioneMuroTest, BarsShiftedIntoPlaceTheSelectedLast) {
    SezioneMuroIngresso s = Muro();
    const MisuraSezione m = MisuraSezioneMuro(s.Muro, 400, 600);
    const double x0 = m.x0, y0 = m.y0, c = 4, X = x0 + s.XPiedeFerriSin;
    Ferro("dir_inf", {{10, 500}, {200, 500}});
    Ferro("fer_den", {{20, 600}, {25, 550}, {60, 550}});  // no spur: vertical legs
    Ferro("dir_sin", {{300, 10}, {300, 400}});
    Ferro("zzz", {{5, 5}, {6, 6}});  // a kind the section does not place: where it lies

    Vista_SezioneMuro(pic, s, 0, 2);
    const auto rosso = Linee(platform::qb_color(4));
    EXPECT_TRUE(Linee(platform::qb_color(12)).empty()) << "nothing selected";
    EXPECT_TRUE(Ha(rosso, {10, y0 + c}, {200, y0 + c}));
    EXPECT_TRUE(Ha(rosso, {10, y0 + c}, {10, y0 + c + 10}));
    EXPECT_TRUE(Ha(rosso, {X, 10}, {X, 400}));
    EXPECT_TRUE(Ha(rosso, {5, 5}, {6, 6}));
    EXPECT_TRUE(Ha(rosso, {25, y0 + c}, {60, y0 + c})) << "fer_den: vertex 2 on the base's cover";
    EXPECT_TRUE(Ha(rosso, {20, y0 + c + 50}, {20, y0 + c + 60}));

    Armature.FerroSel = 3;
    Vista_SezioneMuro(pic, s, 0, 2);
    const auto chiaro = Linee(platform::qb_color(12));
    ASSERT_EQ(chiaro.size(), 3u);  // the segment and its two legs
    EXPECT_TRUE(Ha(chiaro, {X, 10}, {X, 400}));
    const auto* ultima = std::get_if<platform::LineOp>(&pic.ops().back());
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->color, platform::qb_color(12));
    EXPECT_EQ(ultima->state.draw_width, 2);
}

// Starter bars: a stem-face bar holds the starter piece, a joining segment and the stem bar
// stored 50 to the right; the section shows both pieces in place, not the joint. A shelf bar is
// drawn whole.
TEST_F(VistaSezioneMuroTest, StarterBarsShowTwoPiecesInPlace) {
    SezioneMuroIngresso s = Muro();
    s.FerriAttesa = 1;
    const MisuraSezione m = MisuraSezioneMuro(s.Muro, 400, 600);
    const double X = m.x0 + s.XPiedeFerriSin;
    Ferro("dir_sin", {{300, 10}, {300, 130}, {350, 60}, {350, 400}});
    Ferro("fer_aeE", {{0, 300}, {0, 330}, {40, 330}});
    Vista_SezioneMuro(pic, s, 0, 0);
    const auto rosso = Linee(platform::qb_color(4));
    EXPECT_TRUE(Ha(rosso, {X, 10}, {X, 130}));
    EXPECT_TRUE(Ha(rosso, {X, 60}, {X, 400}));
    EXPECT_FALSE(Ha(rosso, {X, 130}, {X + 50, 60}));
    EXPECT_FALSE(Ha(rosso, {X + 50, 60}, {X + 50, 400}));
    const double xe = m.x0 + (300 - 150 - 0) + 0 - 4 / std::cos(std::atan(s.Muro.PendenzaEsterna));
    EXPECT_TRUE(Ha(rosso, {xe, 330}, {xe + 40, 330}));
}

class VistaRipartitoriTest : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Armature = {};
        DimensionaTabelleMuro(100, 0);
        pic.resize(300, 500);
    }
    int Testi(const std::string& t) const {
        int n = 0;
        for (const auto& op : pic.ops())
            if (const auto* x = std::get_if<platform::TextOp>(&op); x && x->text == t) ++n;
        return n;
    }
    template <class Op>
    int Quanti() const {
        int n = 0;
        for (const auto& op : pic.ops()) n += std::holds_alternative<Op>(op);
        return n;
    }
    int Tratteggiate() const {
        int n = 0;
        for (const auto& op : pic.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->state.draw_style == platform::DrawStyle::Dash)
                ++n;
        return n;
    }
    std::uint32_t Pixel(const platform::Image& img, double x, double y) const {
        return img.pixel(static_cast<int>(x / pic.scale_width() * pic.width_pixels()),
                         static_cast<int>(y / pic.scale_height() * pic.height_pixels())) &
               0xFFFFFFu;
    }
    std::array<std::string, 4> testi{"1+1ø8/20 cm", "1+1ø8/30 cm", "1+1ø10/20 cm", "1+1ø12/15 cm"};
    EtichetteRipartitoriMuro etichette{};
    platform::Form w{"Muro"};
    platform::PictureBox pic{w, "PicArm6"};
};

TEST_F(VistaRipartitoriTest, ZonesFilledAndLabelledWithAndWithoutSpur) {
    struct Caso {
        const char* what;
        SezioneMuroIngresso s;
        int zone;
    };
    SezioneMuroIngresso spur = Muro();
    Sperone(spur, 120, 60, 40, 30);
    SezioneMuroIngresso spur_zero = Muro();
    Sperone(spur_zero, 120, 60, 40, 30);
    spur_zero.Muro.SpessoreSperoneIncastro = 0;
    for (const Caso& k : {Caso{"no spur", Muro(), 3}, Caso{"spur", spur, 4}, Caso{"spur of no thickness", spur_zero, 3}}) {
        etichette[3] = {"prima", 1, 2};
        const double r = Vista_ArmRipartizione(pic, k.s, testi, "", etichette);
        EXPECT_EQ(Testi(kEtichettaRipartitori), k.zone) << k.what;
        EXPECT_EQ(Quanti<platform::FloodFillOp>(), k.zone) << k.what;
        EXPECT_EQ(Tratteggiate(), k.zone - 1) << k.what;
        EXPECT_EQ(Testi(testi[3]), k.zone == 4 ? 1 : 0) << k.what;
        EXPECT_EQ(etichette[3].testo, k.zone == 4 ? testi[3] : "prima") << k.what;
        EXPECT_NEAR(r, pic.scale_width() / 300, 1e-12);
        EXPECT_EQ(pic.font().size, 8.25);
        // The fills reach the zones: each seed's pixel in its zone's colour.
        const MisuraRipartitori m = MisuraRipartitoriMuro(k.s.Muro, 300, 500);
        const DatiMuro& d = k.s.Muro;
        const platform::Image img = pic.render();
        EXPECT_EQ(Pixel(img, m.x0 + 135, -(m.y0 + 50 + 390)), 0xFFA014u) << k.what << ": upper stem";
        EXPECT_EQ(Pixel(img, m.x0 + 150 - 10, -(m.y0 + 50 + 30)), 0x9B7814u) << k.what << ": lower stem";
        EXPECT_EQ(Pixel(img, m.x0 + 30, -(m.y0 + 25)), 0xFF7814u) << k.what << ": foundation";
        if (k.zone == 4) {
            EXPECT_EQ(Pixel(img, m.x0 + 135, -(m.y0 - 30)), 0xFAF014u) << k.what << ": spur";
        }
        (void)d;
    }
    // The label rows after the bars carry the texts and their places.
    EXPECT_EQ(rt::trim(Armature.Ferri.TestoFerro(Armature.NumFerri + 3).str()), testi[2]);
    EXPECT_EQ(Armature.Ferri.XEtichettaFi(Armature.NumFerri + 3), etichette[2].x);
    // The pick reads the rows Y upwards: a row holding the picture's ordinate could never be hit.
    EXPECT_EQ(Armature.Ferri.YEtichettaFi(Armature.NumFerri + 3), -etichette[2].y);
}

// The spur's label was laid over the foundation's (both just above the foundation's underside),
// so that the foundation's text could not be read nor picked.
TEST_F(VistaRipartitoriTest, SpurLabelLiesInTheSpurBandClearOfTheOthers) {
    SezioneMuroIngresso s = Muro();
    Sperone(s, 120, 60, 40, 30);
    Vista_ArmRipartizione(pic, s, testi, "", etichette);
    const MisuraRipartitori m = MisuraRipartitoriMuro(s.Muro, 300, 500);
    pic.set_font_name("Arial");
    pic.set_font_size(9);
    pic.set_font_bold(true);
    const double h = pic.text_height(kEtichettaRipartitori);
    // Picture y grows downwards: the spur's text starts below the foundation's underside.
    EXPECT_GE(etichette[3].y, -m.y0);
    EXPECT_LE(etichette[3].y + h, -(m.y0 - s.Muro.LunghezzaSperone));
    for (std::size_t i = 0; i < etichette.size(); ++i)
        for (std::size_t j = i + 1; j < etichette.size(); ++j) {
            const double top = std::max(etichette[i].y, etichette[j].y);
            const double bottom = std::min(etichette[i].y, etichette[j].y) + h;
            EXPECT_LE(bottom, top) << "labels " << i << " and " << j << " overlap";
        }
}

TEST_F(VistaRipartitoriTest, EmptyTextAndPickedLabel) {
    testi[0].clear();
    Vista_ArmRipartizione(pic, Muro(), testi, "LabRipFond", etichette);
    EXPECT_EQ(Testi(kEtichettaRipartitori), 3);
    EXPECT_EQ(etichette[0].testo, "");
    EXPECT_GT(etichette[0].x, pic.scale_width() / 2);
    std::vector<platform::TextOp> fond;
    for (const auto& op : pic.ops())
        if (const auto* x = std::get_if<platform::TextOp>(&op); x && x->text == testi[2]) fond.push_back(*x);
    ASSERT_EQ(fond.size(), 2u);
    EXPECT_EQ(fond[0].x, fond[1].x);
    EXPECT_EQ(fond[0].y, fond[1].y);
    EXPECT_EQ(fond[0].color, platform::qb_color(0));
    EXPECT_EQ(fond[1].color, platform::qb_color(12));
    EXPECT_TRUE(fond[1].state.font.bold);
    EXPECT_EQ(fond[1].state.font.size, 9);
    EXPECT_EQ(pic.fore_color(), platform::qb_color(0));
}

}  // namespace
}  // namespace dunor
