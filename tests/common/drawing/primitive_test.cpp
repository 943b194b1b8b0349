// The primitives: what each draws, records and widens, and how they fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

using drawing_test::linee;
using drawing_test::Segmento;
using platform::qb_color;

class Primitive : public drawing_test::DrawingTest {
protected:
    platform::Surface pic{400, 300};
    void SetUp() override {
        DrawingTest::SetUp();
        Disegno.PicDisegno = &pic;
    }
    static void segmento(double x1, double y1, double x2, double y2) {
        Disegno.X1 = x1, Disegno.Y1 = y1, Disegno.X2 = x2, Disegno.Y2 = y2;
    }
};

TEST_F(Primitive, RecordedSegmentDrawsAtMinusYAndFillsItsRecord) {
    IniziaPassoDisegno(pic);
    segmento(0, 0, 100, 50);
    Disegno.ColoreDis = 4;
    Linea();
    EXPECT_EQ(Disegno.NumRecDis, 2);
    ASSERT_TRUE(FinePassoDisegno());

    EXPECT_EQ(linee(pic.ops()), (std::vector<Segmento>{{0, 0, 100, -50, qb_color(4)}}));
    const auto list = LeggiDisplayList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].TipoEntita, "Linea  ");
    EXPECT_EQ(list[0].SerieCoord, 0);
    EXPECT_EQ(list[0].XInizio, 0);
    EXPECT_EQ(list[0].YInizio, 0);
    EXPECT_EQ(list[0].XFine, 100);
    EXPECT_EQ(list[0].YFine, 50);
    EXPECT_EQ(list[0].Colore, 4);
    EXPECT_EQ(list[0].Parametro1, 1);
    // The larger view Y, 0, does not pass YMaxDis: no margin.
    EXPECT_EQ(Disegno.XMinDis, 0);
    EXPECT_EQ(Disegno.XMaxDis, 100);
    EXPECT_EQ(Disegno.YMinDis, -50);
    EXPECT_EQ(Disegno.YMaxDis, 0);
}

TEST_F(Primitive, RecordBytesLieAtTheirOffsets) {
    IniziaPassoDisegno(pic);
    segmento(1.5, -2, 3, 4);
    Disegno.ColoreDis = 12;
    Linea(2);
    Disegno.XTesto = 7, Disegno.YTesto = 8, Disegno.AltezzaTesto = 2.5, Disegno.AngoloTesto = 90;
    Disegno.TestoDis = "3\u00F812";
    Disegno.ColoreTesto = 9;
    Testo();
    ASSERT_TRUE(FinePassoDisegno());

    const std::string bytes = rt::read_file(percorso_data_dis());
    ASSERT_EQ(bytes.size() % 187, 0u);
    const auto f64 = [&](std::size_t rec, std::size_t off) {
        double v;
        std::memcpy(&v, bytes.data() + (rec - 1) * 187 + off, 8);
        return v;
    };
    const auto i16 = [&](std::size_t rec, std::size_t off) {
        std::int16_t v;
        std::memcpy(&v, bytes.data() + (rec - 1) * 187 + off, 2);
        return v;
    };
    EXPECT_EQ(bytes.substr(0, 7), "Linea  ");
    EXPECT_EQ(i16(1, 7), 0);
    EXPECT_EQ(f64(1, 9), 1.5);
    EXPECT_EQ(f64(1, 17), -2);
    EXPECT_EQ(f64(1, 25), 3);
    EXPECT_EQ(f64(1, 33), 4);
    EXPECT_EQ(i16(1, 41), 12);
    EXPECT_EQ(f64(1, 51), 2);  // the width
    // Record 2 is the text; its strokes follow it.
    EXPECT_EQ(bytes.substr(187, 7), "Testo  ");
    EXPECT_EQ(f64(2, 9), 7);
    EXPECT_EQ(f64(2, 17), 8);
    EXPECT_EQ(i16(2, 41), 9);
    EXPECT_EQ(f64(2, 51), 2.5);
    EXPECT_EQ(f64(2, 59), 90);
    EXPECT_EQ(bytes.substr(187 + 67, 120), std::string("3\xF8" "12") + std::string(116, ' '));  // ANSI, padded
    EXPECT_EQ(bytes.substr(2 * 187, 7), "LineaT ");
}

TEST_F(Primitive, SegmentExtentsTakeTheMarginOfWhereTheyWereMade) {
    // A segment reaching view Y 50: the recording step adds 10 above it, drawing alone 20.
    struct Caso {
        const char* nome;
        bool registra;
        double ymax;
    };
    for (const Caso& c : {Caso{"not recorded", false, 70}, Caso{"recorded", true, 60}}) {
        azzera_stato();
        Disegno.PicDisegno = &pic;
        if (c.registra) IniziaPassoDisegno(pic);
        segmento(0, 0, 100, -50);
        Linea();
        if (c.registra) FinePassoDisegno();
        EXPECT_EQ(Disegno.YMaxDis, c.ymax) << c.nome;
        EXPECT_EQ(Disegno.YMinDis, 0) << c.nome;
        EXPECT_EQ(Disegno.XMaxDis, 100) << c.nome;
        // Outside a pass nothing is written.
        EXPECT_EQ(std::filesystem::exists(percorso_data_dis()), c.registra) << c.nome;
    }
}

TEST_F(Primitive, SecondSetIsRecordedAsSuchAndLeavesTheFirstAlone) {
    segmento(1, 2, 3, 4);
    Disegno.UsaCoordAss = 1;
    Disegno.X1Ass = 10, Disegno.Y1Ass = -20, Disegno.X2Ass = 30, Disegno.Y2Ass = -40;
    Linea();  // outside a pass the second set widens nothing
    EXPECT_EQ(Disegno.XMaxDis, 0);
    EXPECT_EQ(Disegno.YMaxDis, 0);

    IniziaPassoDisegno(pic);
    Linea();
    ASSERT_TRUE(FinePassoDisegno());
    const auto list = LeggiDisplayList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].SerieCoord, 1);
    EXPECT_EQ((std::vector<double>{list[0].XInizio, list[0].YInizio, list[0].XFine, list[0].YFine}),
              (std::vector<double>{10, -20, 30, -40}));
    EXPECT_EQ((std::vector<double>{Disegno.X1, Disegno.Y1, Disegno.X2, Disegno.Y2}), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(Disegno.YMaxDis, 50);  // recorded: view Y 40 plus 10
    EXPECT_EQ(linee(pic.ops()).back(), (Segmento{10, 20, 30, 40, qb_color(0)}));
}

struct CasoTratteggio {
    const char* nome;
    double xa, ya, xb, yb, tratto, spazio;
    std::vector<Segmento> attesi;  // drawing coordinates
};

void PrintTo(const CasoTratteggio& c, std::ostream* os) { *os << c.nome; }

class Tratteggio : public Primitive, public ::testing::WithParamInterface<CasoTratteggio> {};

TEST_P(Tratteggio, DrawsItsDashesAndLeavesTheSegment) {
    const CasoTratteggio& c = GetParam();
    Disegno.ColoreDis = 2;
    LineaTratteggiata(c.xa, c.ya, c.xb, c.yb, c.tratto, c.spazio);
    std::vector<Segmento> attesi;
    for (Segmento s : c.attesi) attesi.push_back({s.x1, -s.y1, s.x2, -s.y2, qb_color(2)});
    const auto got = linee(pic.ops());
    ASSERT_EQ(got.size(), attesi.size()) << c.nome;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x1, attesi[i].x1, 1e-12) << c.nome << " dash " << i;
        EXPECT_NEAR(got[i].y1, attesi[i].y1, 1e-12) << c.nome << " dash " << i;
        EXPECT_NEAR(got[i].x2, attesi[i].x2, 1e-12) << c.nome << " dash " << i;
        EXPECT_NEAR(got[i].y2, attesi[i].y2, 1e-12) << c.nome << " dash " << i;
    }
    EXPECT_EQ((std::vector<double>{Disegno.X1, Disegno.Y1, Disegno.X2, Disegno.Y2}),
              (std::vector<double>{c.xa, c.ya, c.xb, c.yb}))
        << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Tratteggio,
    ::testing::Values(
        // The third dash starts at the end point and is clipped to it: a dash of no length.
        CasoTratteggio{"right", 0, 0, 10, 0, 3, 2, {{0, 0, 3, 0}, {5, 0, 8, 0}, {10, 0, 10, 0}}},
        CasoTratteggio{"left", 10, 0, 0, 0, 3, 2, {{10, 0, 7, 0}, {5, 0, 2, 0}, {0, 0, 0, 0}}},
        CasoTratteggio{"dash longer than the segment", 0, 0, 4, 2, 50, 1, {{0, 0, 4, 2}}},
        CasoTratteggio{"a gap passing the end adds no dash", 0, 0, 9, 0, 3, 4, {{0, 0, 3, 0}, {7, 0, 9, 0}}},
        CasoTratteggio{"slope 4/3", 0, 0, 6, 8, 5, 5, {{0, 0, 3, 4}, {6, 8, 6, 8}}},
        CasoTratteggio{"vertical upwards", 0, 0, 0, 10, 3, 2, {{0, 0, 0, 3}, {0, 5, 0, 8}, {0, 10, 0, 10}}},
        // Dashes always advance upwards: a vertical line drawn downwards has none.
        CasoTratteggio{"vertical downwards", 0, 10, 0, 0, 3, 2, {}}),
    [](const auto& info) {
        std::string n = info.param.nome;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// A dash and gap that do not move along the line, or an end that is not a number, kept the
// loop drawing (and recording) for ever: now an error 5 naming the values, and nothing drawn.
TEST_F(Primitive, DashesThatCannotReachTheEndAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Three units of the last digit right of x = 10: a step of 5 along the line moves X by far
    // less than one, so X never changes.
    const double quasi_10 = std::nextafter(std::nextafter(std::nextafter(10.0, 11.0), 11.0), 11.0);
    struct Caso {
        const char* nome;
        double xa, ya, xb, yb, tratto, spazio;
        const char* nominato;  // in the English detail
        std::size_t tratti;    // dashes drawn before the refusal
    } casi[] = {
        {"no dash, no gap", 0, 0, 10, 0, 0, 0, "dash 0 and gap 0", 0},
        {"gap taking the dash back", 0, 0, 10, 0, 3, -3, "dash 3 and gap -3", 0},
        {"going back, vertical", 0, 0, 0, 10, -3, 1, "dash -3 and gap 1", 0},
        {"end at infinity", 0, 0, inf, 0, 3, 2, "(0, 0)-(inf, 0)", 0},
        {"vertical end at infinity", 0, 0, 0, inf, 3, 2, "(0, 0)-(0, inf)", 0},
        {"dash not a number", 0, 0, 10, 0, nan, 2, "dash nan", 0},
        {"all but vertical", 10, 0, quasi_10, 100, 3, 2, "does not change the coordinate", 1},
    };
    for (const Caso& c : casi) {
        pic.cls();
        segmento(1, 2, 3, 4);
        IniziaPassoDisegno(pic);
        try {
            LineaTratteggiata(c.xa, c.ya, c.xb, c.yb, c.tratto, c.spazio);
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), rt::kInvalidCall) << c.nome;
            EXPECT_NE(e.detail().find(c.nominato), std::string::npos) << c.nome << ": " << e.detail();
        }
        ASSERT_TRUE(FinePassoDisegno()) << c.nome;
        EXPECT_EQ(LeggiDisplayList().size(), c.tratti) << c.nome;
        EXPECT_EQ(linee(pic.ops()).size(), c.tratti) << c.nome;
        const std::vector<double> atteso{c.xa, c.ya, c.xb, c.yb};
        const std::vector<double> lasciato{Disegno.X1, Disegno.Y1, Disegno.X2, Disegno.Y2};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(lasciato[i] == atteso[i] || (std::isnan(lasciato[i]) && std::isnan(atteso[i]))) << c.nome;
    }
}

// A caller drawing through the second set got its own segment once per dash.
TEST_F(Primitive, DashesGoThroughTheFirstSetWhateverTheCallerUses) {
    Disegno.UsaCoordAss = 1;
    Disegno.X1Ass = 100, Disegno.Y1Ass = 100, Disegno.X2Ass = 200, Disegno.Y2Ass = 200;
    LineaTratteggiata(0, 0, 10, 0, 3, 2);
    EXPECT_EQ(linee(pic.ops()), (std::vector<Segmento>{{0, 0, 3, 0, 0}, {5, 0, 8, 0, 0}, {10, 0, 10, 0, 0}}));
    EXPECT_EQ(Disegno.UsaCoordAss, 1);
    EXPECT_EQ(Disegno.X1Ass, 100);
}

TEST_F(Primitive, ArcAnglesOfATurnOrMoreAreReducedOnce) {
    const double turn = 2 * std::numbers::pi;
    IniziaPassoDisegno(pic);
    Disegno.DisegnoSuSchermo = false;  // arcs are written whenever the pass records
    Arco(5, -6, 2, 3, 7, 1);
    // 20 radians become 13.7: still beyond a turn, which the surface refuses, after recording.
    EXPECT_THROW(Arco(5, -6, 2, 3, 20, 1), std::invalid_argument);
    segmento(0, 0, 1, 1);
    Linea();
    Cerchio(1, 1, 1, 1);
    Disegno.DisegnoSuSchermo = true;
    ASSERT_TRUE(FinePassoDisegno());

    const auto list = LeggiDisplayList();
    ASSERT_EQ(list.size(), 2u);  // the segment and the circle were not written off screen
    EXPECT_EQ(tipo_record(list[0]), "Arco");
    EXPECT_DOUBLE_EQ(list[0].Parametro2, 7 - turn);
    EXPECT_EQ(list[0].Parametro1, 1);
    EXPECT_EQ(list[0].XInizio, 5);
    EXPECT_EQ(list[0].YInizio, 6);
    EXPECT_EQ(list[0].Raggio, 2);
    EXPECT_DOUBLE_EQ(list[1].Parametro2, 20 - turn);
    const auto arcs = drawing_test::cerchi(pic.ops());
    ASSERT_FALSE(arcs.empty());
    EXPECT_TRUE(arcs[0].arc);
    EXPECT_DOUBLE_EQ(arcs[0].start, 7 - turn);
    EXPECT_EQ(arcs[0].y, -6);  // the caller's view Y, as given
}

TEST_F(Primitive, CircleIsRecordedInDrawingCoordinatesAndFilledAsThePictureSays) {
    IniziaPassoDisegno(pic);  // a pass fills its circles with colour 12
    Cerchio(10, -20, 3, 1);
    ASSERT_TRUE(FinePassoDisegno());
    const auto list = LeggiDisplayList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(tipo_record(list[0]), "Cerchio");
    EXPECT_EQ(list[0].XInizio, 10);
    EXPECT_EQ(list[0].YInizio, 20);
    EXPECT_EQ(list[0].Raggio, 3);
    EXPECT_EQ(list[0].Colore, 1);
    const auto c = drawing_test::cerchi(pic.ops());
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].x, 10);
    EXPECT_EQ(c[0].y, -20);
    EXPECT_EQ(c[0].color, qb_color(1));
    EXPECT_EQ(c[0].state.fill_style, platform::FillStyle::Solid);
    EXPECT_EQ(c[0].state.fill_color, qb_color(12));
    // Circles widen no extents.
    EXPECT_EQ(Disegno.XMaxDis, 0);
    EXPECT_EQ(Disegno.YMinDis, 0);
}

TEST_F(Primitive, TextExtentsHoldItsPointAndEveryStroke) {
    // The point counts as it always did (20 above it, 10 below); every stroke the text draws
    // counts too, read back from the picture: an upright text runs left of its point, where a
    // fit on the point alone would cut it. No wider than the strokes by more than the text's
    // height (the body of the line).
    struct Caso {
        double x, y, angolo;
        double xmin, xmax, ymin, ymax;  // the point's share, from extents of 0
    };
    for (const Caso& c : {Caso{10, 5, 0, 0, 10, -25, 0}, Caso{0, -30, 0, 0, 0, 0, 40}, Caso{-10, 5, 90, -10, 0, -25, 0}}) {
        azzera_stato();
        Disegno.PicDisegno = &pic;
        Disegno.XTesto = c.x, Disegno.YTesto = c.y, Disegno.AltezzaTesto = 3, Disegno.TestoDis = "A";
        Disegno.AngoloTesto = c.angolo;
        const std::size_t prima = pic.ops().size();
        Testo();
        const std::vector<platform::DrawOp> nuovi(pic.ops().begin() + static_cast<std::ptrdiff_t>(prima), pic.ops().end());
        const auto tratti = drawing_test::linee(nuovi);
        ASSERT_FALSE(tratti.empty());
        double x1 = c.xmin, x2 = c.xmax, y1 = c.ymin, y2 = c.ymax;
        for (const auto& t : tratti) {
            x1 = std::min({x1, t.x1, t.x2}), x2 = std::max({x2, t.x1, t.x2});
            y1 = std::min({y1, t.y1, t.y2}), y2 = std::max({y2, t.y1, t.y2});
        }
        const double h = Disegno.AltezzaTesto;
        SCOPED_TRACE("text at " + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.angolo));
        EXPECT_LE(Disegno.XMinDis, x1 + 1e-9);
        EXPECT_GE(Disegno.XMinDis, x1 - h);
        EXPECT_GE(Disegno.XMaxDis, x2 - 1e-9);
        EXPECT_LE(Disegno.XMaxDis, x2 + h);
        EXPECT_LE(Disegno.YMinDis, y1 + 1e-9);
        EXPECT_GE(Disegno.YMinDis, y1 - h);
        EXPECT_GE(Disegno.YMaxDis, y2 - 1e-9);
        EXPECT_LE(Disegno.YMaxDis, y2 + h);
    }
    // The upright text's strokes lie left of its point, and the extents with them.
    EXPECT_LT(Disegno.XMinDis, -10 - 1);
}

// A text along a line of any direction reads from below or from the right, on the screen and in
// the DXF alike (the printer takes the screen's strokes): its angle within (-90, 90], its
// letters left to right (bottom to top when it stands), and it covers the body of the line the
// caller laid out (from its point, its inked length along the line by its height across). The
// caller's point and angle are left as they were.
TEST_F(Primitive, ATextAlongALineReadsFromBelowOrFromTheRightWhereItWasLaid) {
    const double x = 100, y = 50, h = 10;
    const std::string testo = "Pos.12";
    const double L = MisuraTestoVettoriale(testo, h).lunghezza;
    struct Caso {
        double angolo, diritto;
    };
    for (const Caso c : {Caso{0, 0}, Caso{45, 45}, Caso{90, 90}, Caso{-45, -45}, Caso{135, -45}, Caso{180, 0},
                         Caso{225, 45}, Caso{270, 90}, Caso{-90, 90}, Caso{-135, 45}, Caso{495, -45}, Caso{-300, 60}}) {
        SCOPED_TRACE("angle " + std::to_string(c.angolo));
        azzera_stato();
        Disegno.PicDisegno = &pic;
        Disegno.PercorsoDXF = "C:\\Dunor\\Lavori\\Doc\\diritto.dxf";
        ApriFileDXF();
        Disegno.EsportazioneDXF = true;
        Disegno.XTesto = x, Disegno.YTesto = y, Disegno.AltezzaTesto = h, Disegno.AngoloTesto = c.angolo;
        Disegno.TestoDis = testo;
        const std::size_t prima = pic.ops().size();
        Testo();
        ChiudiFileDXF();
        Disegno.EsportazioneDXF = false;
        EXPECT_EQ(Disegno.XTesto, x);
        EXPECT_EQ(Disegno.YTesto, y);
        EXPECT_EQ(Disegno.AngoloTesto, c.angolo);

        // The body of the line as laid: from the point along the angle given, and across it.
        const double a = c.angolo * std::numbers::pi / 180, ux = std::cos(a), uy = std::sin(a);
        const auto lungo = [&](double px, double py) { return (px - x) * ux + (py - y) * uy; };
        const auto attraverso = [&](double px, double py) { return -(px - x) * uy + (py - y) * ux; };
        const std::vector<platform::DrawOp> nuovi(pic.ops().begin() + static_cast<std::ptrdiff_t>(prima), pic.ops().end());
        const auto tratti = drawing_test::linee(nuovi);
        ASSERT_FALSE(tratti.empty());
        for (const auto& t : tratti)
            for (const auto& [px, py] : {std::pair{t.x1, -t.y1}, std::pair{t.x2, -t.y2}}) {
                EXPECT_GE(lungo(px, py), -1e-6);
                EXPECT_LE(lungo(px, py), L + 1e-6);
                EXPECT_GE(attraverso(px, py), -1e-6);
                EXPECT_LE(attraverso(px, py), h + 1e-6);
            }
        // The first letter's strokes before the last letter's, read from below or from the right.
        const auto& p = tratti.front();
        const auto& u = tratti.back();
        const double dx = (u.x1 + u.x2 - p.x1 - p.x2) / 2, dy = -(u.y1 + u.y2 - p.y1 - p.y2) / 2;
        if (c.diritto == 90)
            EXPECT_GT(dy, L / 2);
        else
            EXPECT_GT(dx, L / 2 * std::cos(c.diritto * std::numbers::pi / 180));

        // The DXF's text: the same start as the strokes' and its angle upright.
        const auto l = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
        ASSERT_TRUE(l.ok) << l.errors;
        ASSERT_EQ(l.entities.size(), 1u);
        std::istringstream campi(l.entities[0]);
        std::string tipo, colore;
        double tx = 0, ty = 0, altezza = 0, rotazione = 0;
        campi >> tipo >> colore >> tx >> ty >> altezza >> rotazione;
        EXPECT_EQ(tipo, "TEXT");
        EXPECT_NEAR(rotazione, c.diritto, 1e-9);
        EXPECT_NEAR(altezza, h, 1e-9);
        const bool girato = std::cos(a) < -1e-9 || (std::fabs(std::cos(a)) <= 1e-9 && std::sin(a) < 0);
        EXPECT_NEAR(lungo(tx, ty), girato ? L : 0, 1e-6);
        EXPECT_NEAR(attraverso(tx, ty), girato ? h : 0, 1e-6);
    }
}

TEST_F(Primitive, TextRecordKeepsItsBlanksTheVariableLosesThem) {
    IniziaPassoDisegno(pic);
    Disegno.XTesto = 1, Disegno.YTesto = 2, Disegno.AltezzaTesto = 10;
    Disegno.TestoDis = "  L";
    Testo();
    ASSERT_TRUE(FinePassoDisegno());
    EXPECT_EQ(Disegno.TestoDis, "L");
    const auto list = LeggiDisplayList();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0].Stringa.substr(0, 4), "  L ");
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_EQ(tipo_record(list[i]), "LineaT") << "record " << i + 1;
    // The glyph starts at the insertion point: the blanks were dropped, not drawn.
    double xmin = 1e9;
    for (std::size_t i = 1; i < list.size(); ++i) xmin = std::min({xmin, list[i].XInizio, list[i].XFine});
    EXPECT_NEAR(xmin, 1, 1e-6);
}

TEST_F(Primitive, FailuresReachTheCaller) {
    const auto numero = [](auto&& f) {
        try {
            f();
        } catch (const rt::Error& e) {
            return e.number();
        }
        return 0;
    };
    Disegno.PicDisegno = nullptr;
    EXPECT_EQ(numero([] { Linea(); }), rt::kInvalidCall);
    Disegno.PicDisegno = &pic;
    Disegno.NoRegDis = false;  // recording with no list open
    Disegno.DisegnoSuSchermo = true;
    EXPECT_EQ(numero([] { Linea(); }), rt::kBadFileName);
    Disegno.NoRegDis = true;
    Disegno.ColoreDis = 16;
    EXPECT_THROW(Linea(), std::out_of_range);
    Disegno.ColoreDis = 0;
    Disegno.StampaInCorso = true;  // no printer
    EXPECT_EQ(numero([] { Linea(); }), rt::kInvalidCall);
}

}  // namespace
}  // namespace dunor
