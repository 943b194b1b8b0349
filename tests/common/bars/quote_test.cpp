// Dimensions, label anchors, segment azimuths, hooks and the two inverse sines.
#include "common/bars/quote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "tests/common/bars/ferri_support.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using ferri_test::contiene;
using ferri_test::linee;
using ferri_test::Segmento;
using platform::qb_color;

constexpr double kPi = std::numbers::pi;

class Quote : public ferri_test::FerriTest {
protected:
    void SetUp() override {
        FerriTest::SetUp();
        OpzioniModulo.AltQuote = 10;
        Disegno.ColoreDis = 4;
    }
    // The lines drawn on the sheet, and their widths.
    std::vector<Segmento> tratti() const { return linee(foglio.ops()); }
    std::vector<int> spessori() const {
        std::vector<int> w;
        for (const auto& op : foglio.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op)) w.push_back(l->state.draw_width);
        return w;
    }
};

TEST_F(Quote, HorizontalDimensionWithTicks) {
    Disegno.X1 = 1, Disegno.Y1 = 2, Disegno.X2 = 3, Disegno.Y2 = 4;
    DisegnaQuota(0, 0, 250, 0, -20, 5, "Q_AC");
    const auto t = tratti();
    ASSERT_GT(t.size(), 5u);  // the label's strokes follow the five lines
    const platform::Color rosso = qb_color(4);
    const double k = 2.5 * std::sqrt(0.5);  // half a tick along 45 degrees
    // View coordinates: Y turned upside down.
    EXPECT_EQ(t[0], (Segmento{-5, 20, 255, 20, rosso}));  // the dimension line overshoots by size
    EXPECT_EQ(t[1], (Segmento{0, 25, 0, 15, rosso}));     // stubs of 2 × size centred on it
    EXPECT_EQ(t[2], (Segmento{250, 25, 250, 15, rosso}));
    EXPECT_TRUE(ferri_test::uguale(t[3], {-k, 20 + k, k, 20 - k, rosso}));  // ticks at 45 degrees
    EXPECT_TRUE(ferri_test::uguale(t[4], {250 - k, 20 + k, 250 + k, 20 - k, rosso}));
    const auto w = spessori();
    EXPECT_EQ(w[0], 1);
    EXPECT_EQ(w[3], 2);
    EXPECT_EQ(w[4], 2);
    EXPECT_EQ(foglio.draw_width(), 1);
    // The label: centred above the line, its baseline 4 above it.
    EXPECT_EQ(Disegno.TestoDis, "250");
    EXPECT_DOUBLE_EQ(Disegno.YTesto, -16);
    EXPECT_DOUBLE_EQ(Disegno.XTesto, 125 - 10 * 3 * 0.9 / 2);
    EXPECT_EQ(Disegno.AngoloTesto, 0);
    EXPECT_EQ(Disegno.AltezzaTesto, 10);
    // The first coordinate set and the caller's switch are left alone.
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
    EXPECT_EQ(Disegno.X1, 1);
    EXPECT_EQ(Disegno.Y2, 4);

    // A primitive that fails leaves the switch as the caller had it.
    Disegno.PicDisegno = nullptr;
    EXPECT_THROW(DisegnaQuota(0, 0, 250, 0, -20, 5, "Q_AC"), rt::Error);
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
}

TEST_F(Quote, DimensionDrawnFromRightToLeftLiesOnTheOtherSide) {
    DisegnaQuota(250, 0, 0, 0, -20, 5, "Q_AC");
    const auto t = tratti();
    EXPECT_TRUE(ferri_test::uguale(t[0], {255, -20, -5, -20, qb_color(4)}));
    EXPECT_DOUBLE_EQ(Disegno.AngoloTesto, 180);
    // The label upside down: its corner is turned by 180 degrees too.
    EXPECT_NEAR(Disegno.YTesto, 20 - 4, 1e-9);
    EXPECT_NEAR(Disegno.XTesto, 125 + 10 * 3 * 0.9 / 2, 1e-9);
}

TEST_F(Quote, LabelsOfTheLength) {
    rt::set_decimal_separator(',');
    DisegnaQuota(0, 0, 12.34, 0, 5, 2, "Q_BC");
    EXPECT_EQ(Disegno.TestoDis, "12,3");
    DisegnaQuota(0, 0, 0, 12, 5, 2, "Q_BC");
    EXPECT_EQ(Disegno.TestoDis, "12");
    EXPECT_DOUBLE_EQ(Disegno.AngoloTesto, 90);
    DisegnaQuota(0, 0, 0, 0, 5, 2, "Q_BC");  // one point: direction 0, label 0
    EXPECT_EQ(Disegno.TestoDis, "0");
    EXPECT_EQ(Disegno.AngoloTesto, 0);
    DisegnaQuota(0, 0, 100, 0, 5, 2, "Q_AC", std::string(" L1 "), 3.0);
    EXPECT_EQ(Disegno.TestoDis, "L1");
    // Two characters are estimated 0.7 × height each; the shift lifts it by 3.
    EXPECT_DOUBLE_EQ(Disegno.XTesto, 50 - 10 * 2 * 0.7 / 2);
    EXPECT_DOUBLE_EQ(Disegno.YTesto, 5 + 4 + 3);
    rt::set_decimal_separator('.');
}

TEST_F(Quote, OutsideArrowsPointAtEachOther) {
    DisegnaQuota(0, 0, 6, 0, 10, 4, "Q_LAD");
    const auto t = tratti();
    const platform::Color c = qb_color(4);
    // No dimension line between the two ends: a lead of size/2 on the left, size on the right,
    // and arrowheads with their tips on the ends.
    EXPECT_EQ(t[0], (Segmento{0, -10, -2, -10, c}));
    EXPECT_EQ(t[1], (Segmento{6, -10, 10, -10, c}));
    EXPECT_EQ(t[2], (Segmento{0, -10, -1, -10.5, c}));
    EXPECT_EQ(t[3], (Segmento{0, -10, -1, -9.5, c}));
    EXPECT_EQ(t[4], (Segmento{6, -10, 7, -10.5, c}));
    EXPECT_EQ(t[5], (Segmento{6, -10, 7, -9.5, c}));
    EXPECT_DOUBLE_EQ(Disegno.XTesto, 3 + 2 + 1.8 * 10 * 1);
    EXPECT_DOUBLE_EQ(Disegno.YTesto, 10 + 4);

    foglio.cls();
    DisegnaQuota(0, 0, 6, 0, 10, 4, "Q_LAS");
    EXPECT_EQ(tratti()[0], (Segmento{0, -10, -4, -10, c}));
    EXPECT_EQ(tratti()[1], (Segmento{6, -10, 8, -10, c}));
}

TEST(PosizionaTestoQuota, AnchorCodes) {
    AzzeraStatoProgramma();
    struct Caso {
        const char* codice;
        const char* testo;
        double angolo, dx, dy;
    };
    // h = 5; "1234" is 4 × 5 × 0.9 = 18 wide, "12" 2 × 5 × 0.7 = 7.
    const Caso casi[] = {
        {"Q_AS", "1234", 0, -20, 4},    {"Q_AD", "1234", 0, 2, 4},      {"Q_BS", "1234", 0, -20, -9},
        {"Q_BD", "1234", 0, 2, -9},     {"Q_AC", "1234", 0, -9, 4},     {"Q_BC", "1234", 0, -9, -9},
        {"Q_AC", " 12 ", 0, -3.5, 4},   {"Q_LAD", "12", 0, 20, 4},      {"Q_LAS", "1234", 0, 2, 4},
        {"Q_LBD", "1234", 0, 2, 4},     {"Q_LBS", "1234", 0, 2, 4},     {"Q_XX", "1234", 0, 2, 4},
        {"Q_AC", "1234", 90, -4, -9},   {"Q_BC", "1234", 180, 9, 9},
    };
    for (const auto& c : casi) {
        PosizionaTestoQuota(c.testo, 5, c.angolo, c.codice);
        EXPECT_NEAR(Vista.DXTesto, c.dx, 1e-9) << c.codice << " \"" << c.testo << "\" " << c.angolo;
        EXPECT_NEAR(Vista.DYTesto, c.dy, 1e-9) << c.codice << " \"" << c.testo << "\" " << c.angolo;
    }
}

TEST(AngoloSegmento, AzimuthClockwiseFromUp) {
    AzzeraStatoProgramma();
    struct Caso {
        double x2, y2;
        std::optional<double> atteso;
    };
    const Caso casi[] = {{10, 0, 90}, {0, 10, 0}, {-10, -10, 225}, {-10, 0, 270}, {0, -10, 180},
                         {10, 10, 45}, {10, -10, 135}, {-10, 10, 315}, {0, 0, std::nullopt}};
    for (const auto& c : casi) {
        const auto a = AngoloSegmento(0, 0, c.x2, c.y2);
        ASSERT_EQ(a.has_value(), c.atteso.has_value()) << c.x2 << ", " << c.y2;
        if (a) {
            EXPECT_NEAR(*a, *c.atteso, 1e-9) << c.x2 << ", " << c.y2;
        }
    }
    // Its working cell: the arc tangent of dx / dy, in radians.
    Disegno.AngoloTesto = 7;
    AngoloSegmento(0, 0, 10, -10);
    EXPECT_DOUBLE_EQ(Disegno.AngoloTesto, -kPi / 4);
    Disegno.AngoloTesto = 7;
    AngoloSegmento(0, 0, 10, 0);
    EXPECT_EQ(Disegno.AngoloTesto, 7);
}

TEST_F(Quote, HookTurnsToItsSideAndReturns) {
    DisegnaUncino(0, 0, 100, 0, 5, "A", 10);
    const auto archi = [&] {
        std::vector<platform::CircleOp> v;
        for (const auto& op : foglio.ops())
            if (const auto* c = std::get_if<platform::CircleOp>(&op)) v.push_back(*c);
        return v;
    }();
    ASSERT_EQ(archi.size(), 1u);
    // Centre (100, 5), view (100, -5); counter-clockwise from 270 to 90 degrees: from (100, 0)
    // through (105, 5) to (100, 10); always light red.
    EXPECT_DOUBLE_EQ(archi[0].x, 100);
    EXPECT_DOUBLE_EQ(archi[0].y, -5);
    EXPECT_DOUBLE_EQ(archi[0].radius, 5);
    EXPECT_NEAR(archi[0].start, 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(archi[0].end, kPi / 2, 1e-12);
    EXPECT_EQ(archi[0].color, qb_color(12));
    EXPECT_EQ(tratti(), (std::vector<Segmento>{{100, -10, 90, -10, qb_color(4)}}));
    EXPECT_EQ(Disegno.UsaCoordAss, 0);

    foglio.cls();
    DisegnaUncino(100, 0, 0, 0, 5, "B");  // leftwards, turning right: upwards again
    const auto& arco = std::get<platform::CircleOp>(foglio.ops().at(0));
    EXPECT_NEAR(arco.x, 0, 1e-12);
    EXPECT_NEAR(arco.y, -5, 1e-12);
    EXPECT_NEAR(arco.start, kPi / 2, 1e-12);
    EXPECT_NEAR(arco.end, 3 * kPi / 2, 1e-12);
    EXPECT_TRUE(tratti().empty());

    // During an export the arc also reaches the DXF file, in degrees within 270 … 450.
    Disegno.EsportazioneDXF = true;
    Disegno.PercorsoDXF = (testing::temp_root() / "uncino.dxf").string();
    ApriFileDXF();
    DisegnaUncino(0, 0, 100, 0, 5, "A");
    ChiudiFileDXF();
    Disegno.EsportazioneDXF = false;
    const std::string dxf = rt::read_file(Disegno.PercorsoDXF);
    EXPECT_NE(dxf.find("ARC\r\n 8 \r\n0\r\n"), std::string::npos) << dxf;
    EXPECT_NE(dxf.find(" 50 \r\n 270\r\n 51 \r\n 450\r\n"), std::string::npos) << dxf;

    // A bar heading down to the right (330°): the arc's end past a whole turn once failed the
    // picture ("arc end angle … outside -2π..2π"); it wraps past 0 instead.
    foglio.cls();
    const double e = 11 * kPi / 6;
    DisegnaUncino(0, 0, 100 * std::cos(e), 100 * std::sin(e), 5, "A");
    const auto& giu = std::get<platform::CircleOp>(foglio.ops().at(0));
    EXPECT_NEAR(giu.start, e - kPi / 2, 1e-12);
    EXPECT_NEAR(giu.end, e + kPi / 2 - 2 * kPi, 1e-12);

    try {
        DisegnaUncino(0, 0, 1, 0, 5, "C");
        ADD_FAILURE() << "a side other than A or B was taken";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kInvalidCall);
    }
}

TEST(ArcoSeno, InverseSinesOfTheAbsoluteValue) {
    struct Caso {
        double x, seno, coseno;
    };
    const Caso casi[] = {
        {0, 0, kPi / 2},
        {0.5, kPi / 6, kPi / 3},
        {-0.5, kPi / 6, kPi / 3},
        // At ±1 the formula divided by zero: both ends give a quarter turn.
        {1, kPi / 2, 0},
        {-1, kPi / 2, 0},
        {std::sqrt(0.5), kPi / 4, kPi / 4},
    };
    for (const auto& c : casi) {
        EXPECT_NEAR(ArcoSeno(c.x), c.seno, 1e-12) << c.x;
        EXPECT_NEAR(ArcoCoseno(c.x), c.coseno, 1e-12) << c.x;
    }
    for (double x : {1.5, -2.0}) {
        EXPECT_THROW(ArcoSeno(x), rt::Error) << x;
        EXPECT_THROW(ArcoCoseno(x), rt::Error) << x;
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

struct TrattoQuota {
    double x1, y1, x2, y2;
};

// Whether the segment passes through the inside of the box x1..x2, y1..y2.
bool Attraversa(const TrattoQuota& s, double bx1, double by1, double bx2, double by2) {
    return drawing_test::AttraversaRiquadro(s.x1, s.y1, s.x2, s.y2, bx1, by1, bx2, by2);
}

// A dimension's label clear of its own strokes (line, stubs, ticks) on the display list and in
// the DXF file as ezdxf reads it, also where it is wider than the length it measures, and off
// its line by a share of its height at whatever scale the view writes it.
TEST_F(Quote, LaScrittaStaFuoriDaiSegniDellaSuaQuota) {
    struct Caso {
        const char* nome;
        double x1, y1, x2, y2, offset, size, altezza;
        const char* codice;
    } casi[] = {
        // An editor's ruler 3.5 units to the pixel (a long slab in a narrow window): text 6
        // pixels, stubs 5, offset 2, the support of 30.
        {"appoggio 30 nel righello", 0, 0, 30, 0, 2 * 3.5, 5 * 3.5, 6 * 3.5, "Q_AC"},
        {"appoggio 30 in tavola", 0, 0, 30, 0, -20, 5, 20, "Q_AC"},
        {"verticale", 0, 0, 0, 12, 10, 5, 12, "Q_AC"},
        {"da destra, sotto", 12, 0, 0, 0, -10, 5, 12, "Q_BC"},
        {"luce 420", 0, 0, 420, 0, 2 * 3.5, 5 * 3.5, 6 * 3.5, "Q_AC"},
    };
    const std::filesystem::path dxf = rt::map_path("C:\\Dunor\\Lavori\\Doc\\quota.dxf");
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        OpzioniModulo.AltQuote = k.altezza;
        const auto disegna = [&] { DisegnaQuota(k.x1, k.y1, k.x2, k.y2, k.offset, k.size, k.codice); };
        // The display list: the dimension's lines and the label's strokes, Y upwards.
        sul_foglio(disegna);
        std::vector<TrattoQuota> segni;
        double xt = 0, yt = 0;
        double bx1 = 1e300, by1 = 1e300, bx2 = -1e300, by2 = -1e300;
        for (const RecordDis& r : LeggiDisplayList()) {
            const std::string tipo = tipo_record(r);
            if (tipo == "Linea") segni.push_back({r.XInizio, r.YInizio, r.XFine, r.YFine});
            if (tipo == "Testo") xt = r.XInizio, yt = r.YInizio;  // where the label was drawn from
            if (tipo == "LineaT")
                for (const auto& [x, y] : {std::pair{r.XInizio, r.YInizio}, {r.XFine, r.YFine}})
                    bx1 = std::min(bx1, x), bx2 = std::max(bx2, x), by1 = std::min(by1, y), by2 = std::max(by2, y);
        }
        ASSERT_EQ(segni.size(), 5u);
        ASSERT_LT(bx1, bx2);
        // Off the dimension line by 0.3 of its height at least (what still reads as apart at a
        // few pixels a text): the line lies along x here or along y for the vertical one.
        const TrattoQuota& linea = segni[0];
        const double distanza = linea.y1 == linea.y2 ? std::min(std::fabs(by1 - linea.y1), std::fabs(by2 - linea.y1))
                                                     : std::min(std::fabs(bx1 - linea.x1), std::fabs(bx2 - linea.x1));
        EXPECT_GE(distanza, 0.3 * k.altezza);
        for (const TrattoQuota& s : segni)
            EXPECT_FALSE(Attraversa(s, bx1, by1, bx2, by2))
                << "(" << s.x1 << ", " << s.y1 << ")–(" << s.x2 << ", " << s.y2 << ") through the label " << bx1 << ", "
                << by1 << " – " << bx2 << ", " << by2;

        // The DXF file: the same lines, and the label's box from its insertion point, rotation and
        // height along the length its strokes took on the display list.
        Disegno.PercorsoDXF = "C:\\Dunor\\Lavori\\Doc\\quota.dxf";
        ApriFileDXF();
        Disegno.EsportazioneDXF = true;
        Disegno.DisegnoSuSchermo = false;
        disegna();
        ChiudiFileDXF();
        Disegno.EsportazioneDXF = false;
        Disegno.DisegnoSuSchermo = true;
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf);
        ASSERT_TRUE(l.ok) << l.errors;
        std::vector<TrattoQuota> linee;
        double tx = 0, ty = 0, th = 0, ta = 0;
        int testi = 0;
        for (const std::string& e : l.entities) {
            std::istringstream in(e.substr(e.find(' ') + 1));
            int colore = 0;
            if (e.rfind("LINE ", 0) == 0) {
                std::string tipo_linea;
                TrattoQuota s{};
                in >> colore >> tipo_linea >> s.x1 >> s.y1 >> s.x2 >> s.y2;
                linee.push_back(s);
            } else if (e.rfind("TEXT ", 0) == 0) {
                in >> colore >> tx >> ty >> th >> ta;
                ++testi;
            }
        }
        ASSERT_EQ(linee.size(), 5u);
        ASSERT_EQ(testi, 1);
        EXPECT_NEAR(tx, xt, 1e-6);
        EXPECT_NEAR(ty, yt, 1e-6);
        EXPECT_NEAR(th, k.altezza, 1e-9);
        // In the text's own frame: along its baseline from the insertion point, and up.
        const double a = ta * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        const double lungo = std::max(bx2 - bx1, by2 - by1) > 0 ? std::hypot(bx2 - bx1, by2 - by1) : 0;
        double avanti = 0;  // the strokes' reach along the baseline
        for (const auto& [x, y] : {std::pair{bx1, by1}, {bx1, by2}, {bx2, by1}, {bx2, by2}})
            avanti = std::max(avanti, (x - tx) * c + (y - ty) * s);
        ASSERT_GT(lungo, 0);
        for (const TrattoQuota& t : linee) {
            const auto locale = [&](double x, double y) {
                return std::pair{(x - tx) * c + (y - ty) * s, -(x - tx) * s + (y - ty) * c};
            };
            const auto [u1, v1] = locale(t.x1, t.y1);
            const auto [u2, v2] = locale(t.x2, t.y2);
            EXPECT_FALSE(Attraversa({u1, v1, u2, v2}, 0, 0, avanti, th))
                << "DXF line (" << t.x1 << ", " << t.y1 << ")–(" << t.x2 << ", " << t.y2 << ") through the text";
        }
    }
    // The long span's label centred where the anchor puts it (PosizionaTestoQuota's w = h × 3
    // characters × 0.9), its baseline 0.4 h = 8.4 over the line at offset 7.
    EXPECT_NEAR(Disegno.XTesto, 210 - 21 * 3 * 0.9 / 2, 1e-9);
    EXPECT_NEAR(Disegno.YTesto, 7 + 0.4 * 21, 1e-9);
}

}  // namespace
}  // namespace dunor
