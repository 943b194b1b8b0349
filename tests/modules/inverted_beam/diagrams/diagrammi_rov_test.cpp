// The inverted beam's result curves, their four views with the report bitmaps, the read-outs
// under the mouse, and the reinforcement page's fixed views, on recording surfaces and on a
// hand-filled run. With DUNOR_DOCS_DIR set the pictures are also saved there as PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/barra_riferimento.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_percorsi.h"
#include "common/drawing/testi_viste.h"
#include "runtime/format.h"
#include "runtime/trap.h"
#include "modules/inverted_beam/drawings/diagrammi.h"
#include "modules/inverted_beam/drawings/letture_diagrammi.h"
#include "modules/inverted_beam/drawings/viste_armatura.h"
#include "runtime/numbers.h"
#include "tests/modules/inverted_beam/diagrams/corsa_rov_prova.h"
#include "platform/image.h"
#include "platform/pending_pictures.h"

namespace dunor::test {
namespace {

namespace fs = std::filesystem;

template <class Op>
std::vector<Op> Ops(const platform::Surface& s) {
    std::vector<Op> v;
    for (const auto& o : s.ops())
        if (const Op* p = std::get_if<Op>(&o)) v.push_back(*p);
    return v;
}
int Linee(const platform::Surface& s, platform::Color c) {
    int k = 0;
    for (const auto& l : Ops<platform::LineOp>(s)) k += l.color == c ? 1 : 0;
    return k;
}
bool HaTesto(const platform::Surface& s, const std::string& t) {
    for (const auto& o : Ops<platform::TextOp>(s))
        if (o.text == t) return true;
    return false;
}
void Documenta(const platform::Surface& s, const char* nome) {
    if (const char* d = std::getenv("DUNOR_DOCS_DIR")) {
        ASSERT_TRUE(s.render().save_png((fs::path(d) / nome).string()));
    }
}
// Whether the picture holds a pixel of this colour (0x00BBGGRR).
bool HaColore(const platform::Image& img, platform::Color c) {
    const std::uint32_t argb = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    for (std::uint32_t p : img.pixels())
        if ((p | 0xFF000000u) == argb) return true;
    return false;
}

// A working folder of its own for the bitmaps; the program folder for the stroke font of the
// dimensions; every trapped error a failure of the test.
struct Cartella {
    fs::path dir = fs::temp_directory_path() / ("rovdiagrammi-" + std::to_string(::getpid()));
    Cartella() {
        fs::create_directories(dir / "Img");
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        rt::set_log_sink([](std::string_view t) { ADD_FAILURE() << t; });
    }
    ~Cartella() {
        rt::set_log_sink({});
        fs::remove_all(dir);
    }
    ContestoViste contesto() const {
        ContestoViste c;
        c.CartellaImmagini = (dir / "Img").string();
        c.NomeFileBase = "rov";
        return c;
    }
};

TEST(DiagrammiRov, LayoutsOfTheTwoPages) {
    const DisposizioneDiagrammiRov d = SettaggioVistaDiagrammiRov(1200, 900);
    EXPECT_DOUBLE_EQ(d.Pic[1].width, 598);
    EXPECT_DOUBLE_EQ(d.Pic[1].height, 448);
    EXPECT_DOUBLE_EQ(d.Pic[2].top, 452);
    EXPECT_DOUBLE_EQ(d.Pic[3].left, 602);
    EXPECT_DOUBLE_EQ(d.Pic[4].top, 452);
    EXPECT_DOUBLE_EQ(d.Pic[4].left, 602);
    ASSERT_EQ(d.Separatori.size(), 3u);
    EXPECT_EQ(d.Separatori[0], (SeparatorePx{598, 0, 600, 899}));

    const PaginaArmature p = LayoutPaginaArmatureRov(1200, 900, 28, 17);
    const auto& a = p.PicArm;
    EXPECT_DOUBLE_EQ(a[1].width, 199);
    EXPECT_NEAR(a[1].height, 302.5, 1e-9);
    EXPECT_NEAR(a[2].top, 307.5, 1e-9);
    EXPECT_NEAR(a[2].height, 246.12, 0.005);
    EXPECT_NEAR(a[3].top, 558.62, 0.005);
    EXPECT_NEAR(a[3].height, 86.36, 0.005);
    EXPECT_NEAR(a[4].top, 649.98, 0.005);
    EXPECT_NEAR(a[4].height, 257.32, 0.005);
    EXPECT_DOUBLE_EQ(a[5].left, 204);
    EXPECT_DOUBLE_EQ(a[5].width, 996);
    EXPECT_NEAR(a[5].height, 240.45, 0.005);
    EXPECT_NEAR(a[6].top, 245.45, 0.005);
    EXPECT_DOUBLE_EQ(a[6].width, 996) << "as wide as PicArm5 above it";
    EXPECT_NEAR(a[6].height, 654.55, 0.005);
    // The scroll bar: top H5 + toolbar − 5, height H6 − toolbar + 8, at the editor's right edge.
    EXPECT_NEAR(p.VScroll2.top, 240.45 + 28 - 5, 0.005);
    EXPECT_NEAR(p.VScroll2.height, 654.55 - 28 + 8, 0.005);
    EXPECT_DOUBLE_EQ(p.VScroll2.left, 199 + 996 - 17 + 5);
}

TEST(DiagrammiRov, ScaleAxisAndReferenceBar) {
    RisultatiTraveRov r = Corsa({0, 300, 400, 300, 0});
    const ImpostazioneDiagrammaRov d = ImpostaDiagrammaRov(r, DiagrammaRov::Momento, 598, 448);
    EXPECT_DOUBLE_EQ(d.ScaleWidth, 1150);
    EXPECT_NEAR(d.s, 1.92308, 1e-5);
    EXPECT_NEAR(d.ScaleHeight, 861.54, 0.005);
    EXPECT_NEAR(d.YAsse, -448.08, 0.005);
    EXPECT_DOUBLE_EQ(d.XAppoggiVista[0], 75);
    EXPECT_DOUBLE_EQ(d.XAppoggiVista[4], 1075);
    // Reference bar: the first candidate whose bar is at most half the axis' depth.
    struct Caso {
        double massimo, valore, barra;
    };
    for (const Caso& c : {Caso{20000, 5000, 100.7}, Caso{3000, 1000, 134.3}, Caso{150, 100, 268.6}}) {
        r.MomentoMaxDiagramma = c.massimo;
        const ImpostazioneDiagrammaRov e = ImpostaDiagrammaRov(r, DiagrammaRov::Momento, 598, 448);
        const double R = ValoreRiferimento(e.Scala, e.YAsse, VoceDiagramma(DiagrammaRov::Momento).candidati);
        EXPECT_DOUBLE_EQ(R, c.valore) << c.massimo;
        EXPECT_NEAR(R / e.Scala, c.barra, 0.05) << c.massimo;
    }
    EXPECT_GT(268.6, 224.0);  // the last candidate is longer than half the axis' depth
    // A negative settlement of largest magnitude: the scale turns negative, the value stays 20.
    r.CedimentoMax = -0.004;
    const ImpostazioneDiagrammaRov c = ImpostaDiagrammaRov(r, DiagrammaRov::Cedimenti, 598, 448);
    EXPECT_LT(c.Scala, 0);
    EXPECT_DOUBLE_EQ(ValoreRiferimento(c.Scala, c.YAsse, VoceDiagramma(DiagrammaRov::Cedimenti).candidati), 20);
}

// Closed outlines: each span starts and ends on the axis, its 41 points at x0(i) + k L/40 and
// Yini − value/scale; a missing cantilever is a vertical line at its column.
TEST(DiagrammiRov, ClosedCurvesFollowTheResults) {
    const RisultatiTraveRov r = Corsa({0, 300, 400, 300, 120});
    const double Xini = 75, Yini = -448, sc = 50;
    struct Curva {
        std::vector<SegmentoDiagramma> seg;
        const MatriceRov* m;
        double fattore;
    };
    const Curva curve[] = {{SegmentiMomentoRov(r, Xini, Yini, sc), &r.Momenti, 1000},
                           {SegmentiSigmaTRov(r, Xini, Yini, sc), &r.Pressioni, 1},
                           {SegmentiDeformRov(r, Xini, Yini, sc), &r.Cedimenti, 1000}};
    const std::vector<double> x0 = InizioCampateRov(r, Xini);
    EXPECT_DOUBLE_EQ(x0[1], 75);
    EXPECT_DOUBLE_EQ(x0[4], 1075);
    for (const Curva& c : curve) {
        ASSERT_EQ(c.seg.size(), 5u * 42u);
        for (int i = 0; i <= 4; ++i) {
            const SegmentoDiagramma* s = &c.seg[i * 42];
            EXPECT_DOUBLE_EQ(s[0].x1, x0[i]);
            EXPECT_DOUBLE_EQ(s[0].y1, Yini);  // up from the axis
            for (int k = 0; k <= 40; ++k) {
                EXPECT_NEAR(s[k].x2, x0[i] + k * r.Trave.LuceCampata[i] / 40, 1e-9);
                EXPECT_NEAR(s[k].y2, Yini - c.fattore * (*c.m)[i][k] / sc, 1e-9);
            }
            EXPECT_EQ(s[41].y1, Yini);  // closed against the axis at the same x
            EXPECT_EQ(s[41].x1, s[41].x2);
            if (r.Trave.LuceCampata[i] == 0) {
                for (int k = 0; k <= 41; ++k) EXPECT_EQ(s[k].x1, x0[i]);
            }
        }
    }
    EXPECT_TRUE(SegmentiMomentoRov(r, Xini, Yini, 0).empty());
}

// The shear is one line, its cantilevers signed: a left cantilever whose shear at the column is
// −2500 kg runs below the axis into the jump at column 1, with no step between.
TEST(DiagrammiRov, ShearIsOneConnectedSignedLine) {
    RisultatiTraveRov r = Corsa({100, 300, 400, 300, 120});
    r.Tagli[0][40] = -2.5;
    r.Tagli[4][0] = 1.8;
    const double Xini = 75, Yini = -448, sc = 50;
    const std::vector<SegmentoDiagramma> s = SegmentiTaglioRov(r, Xini, Yini, sc);
    ASSERT_EQ(s.size(), 1u + 3u * 41u + 2u);
    for (std::size_t j = 1; j < s.size(); ++j) {
        EXPECT_DOUBLE_EQ(s[j].x1, s[j - 1].x2) << j;
        EXPECT_DOUBLE_EQ(s[j].y1, s[j - 1].y2) << j;
    }
    EXPECT_DOUBLE_EQ(s.front().x1, Xini);
    EXPECT_DOUBLE_EQ(s.front().y1, Yini);
    EXPECT_DOUBLE_EQ(s.front().x2, Xini + 100);
    EXPECT_DOUBLE_EQ(s.front().y2, Yini - 2500 / sc);  // below the axis
    const std::vector<double> x0 = InizioCampateRov(r, Xini);
    for (int i = 1; i <= 3; ++i)
        for (int k = 0; k <= 40; ++k) {
            const SegmentoDiagramma& g = s[1 + (i - 1) * 41 + k];
            EXPECT_NEAR(g.x2, x0[i] + k * r.Trave.LuceCampata[i] / 40, 1e-9);
            EXPECT_NEAR(g.y2, Yini + 1000 * r.Tagli[i][k] / sc, 1e-9);
        }
    const SegmentoDiagramma& salto = s[s.size() - 2];
    EXPECT_DOUBLE_EQ(salto.x1, Xini + 100 + 1000);
    EXPECT_DOUBLE_EQ(salto.y2, Yini + 1800 / sc);  // above the axis, as its sign says
    EXPECT_DOUBLE_EQ(s.back().x2, Xini + 100 + 1000 + 120);
    EXPECT_DOUBLE_EQ(s.back().y2, Yini);
}

TEST(DiagrammiRov, ReadOuts) {
    rt::set_decimal_separator(',');
    const RisultatiTraveRov r = Corsa({100, 300, 400, 300, 0});
    const ImpostazioneDiagrammaRov d = ImpostaDiagrammaRov(r, DiagrammaRov::Momento, 598, 448);
    const auto& XA = d.XAppoggiVista;  // 75, 175, 475, 875, 1175
    ContestoViste tec, si;
    si.SistemaUniMis = "SI";
    si.UMForza = "[daN";
    struct Caso {
        DiagrammaRov v;
        double x, y;
        int prima, campata;
        bool sulla;
        double distanza;
        const ContestoViste* c;
        std::string tip;
    };
    const double ya = -d.YAsse;  // the axis in picture coordinates
    const Caso casi[] = {
        {DiagrammaRov::Momento, XA[2], ya, 0, 2, true, 0, &tec, "X=0 [cm]  M=0,0 [kg\xC2\xB7m]"},
        {DiagrammaRov::Momento, XA[0], ya, 3, 0, true, 100, &tec, "X=100 [cm]  M=0,0 [kg\xC2\xB7m]"},
        {DiagrammaRov::Momento, XA[1], ya, 3, 1, true, 0, &tec, "X=0 [cm]  M=0,0 [kg\xC2\xB7m]"},
        {DiagrammaRov::Taglio, 40, ya, 3, 3, false, 0, &tec, ""},
        {DiagrammaRov::Taglio, XA[2] + 250, ya, 0, 2, true, 250, &si, "X=250 [cm]  T=0,0 [daN]"},
        {DiagrammaRov::Pressioni, XA[2], ya, 0, 2, true, 0, &si, "X=0 [cm]  Sigma=0,0 [daN/cm\xC2\xB2]"},
        {DiagrammaRov::Cedimenti, XA[2], ya, 0, 2, true, 0, &si, "X=0 [cm]  W=0,0 [mm]"},
    };
    for (const Caso& c : casi) {
        const LetturaDiagrammaRov l = LeggiDiagrammaRov(r, c.v, 598, 448, c.x, c.y, c.prima, *c.c);
        EXPECT_EQ(l.CampataCorrente, c.campata) << c.x;
        EXPECT_EQ(l.SullaTrave, c.sulla) << c.x;
        EXPECT_NEAR(l.Distanza, c.distanza, 1e-9) << c.x;
        EXPECT_EQ(l.ToolTip, c.tip) << c.x;
    }
    // 250 into span 2 at the height of 98.5 kg·m below the axis.
    const double y = ya + 98.5 / d.Scala;
    const LetturaDiagrammaRov m = LeggiDiagrammaRov(r, DiagrammaRov::Momento, 598, 448, XA[2] + 250, y, 0, tec);
    EXPECT_EQ(m.ToolTip, "X=250 [cm]  M=98,5 [kg\xC2\xB7m]");
    EXPECT_EQ(m.BarraStato, rt::format_number(XA[2] + 250, "0") + "; " + rt::format_number(y, "0"));
    // The shear reads positive above the axis.
    const ImpostazioneDiagrammaRov t = ImpostaDiagrammaRov(r, DiagrammaRov::Taglio, 598, 448);
    EXPECT_NEAR(LeggiDiagrammaRov(r, DiagrammaRov::Taglio, 598, 448, XA[2], ya - 1200 / t.Scala, 0, tec).Valore, 1200,
                1e-6);
    // Without a left cantilever the left end selects span 1.
    const RisultatiTraveRov senza = Corsa({0, 300, 400, 300, 0});
    EXPECT_EQ(LeggiDiagrammaRov(senza, DiagrammaRov::Momento, 598, 448, 75, ya, 0, tec).CampataCorrente, 1);
}

// The four views: the screen shows the header band and no title or reference bar, the bitmap
// the title and the bar and no header band, its size the picture's.
TEST(DiagrammiRov, ViewsAndTheirBitmaps) {
    Cartella dir;
    const ContestoViste c = dir.contesto();
    const RisultatiTraveRov r = Corsa({100, 300, 400, 300, 120});
    const char* suffissi[] = {"_Mom.bmp", "_Tag.bmp", "_Pres.bmp", "_Abb.bmp"};
    const char* png[] = {"rovescia-momento.png", "rovescia-taglio.png", "rovescia-pressioni.png",
                         "rovescia-cedimenti.png"};
    for (int v = 1; v <= 4; ++v) {
        platform::Surface P(598, 448);
        const EsitoVistaRov e = VistaDiagrammaRov(P, r, static_cast<DiagrammaRov>(v), c);
        EXPECT_TRUE(e.Salvata);
        platform::Image bmp;
        ASSERT_TRUE(bmp.load_file((dir.dir / "Img" / (std::string("rov") + suffissi[v - 1])).string())) << v;
        EXPECT_EQ(bmp.width(), 598);
        EXPECT_EQ(bmp.height(), 448);
        EXPECT_TRUE(HaColore(bmp, platform::qb_color(12))) << v;
        EXPECT_EQ(bmp.pixel(300, 10), bmp.pixel(300, 30)) << v;  // no header band
        const std::string titolo = VoceDiagramma(static_cast<DiagrammaRov>(v)).titolo;
        EXPECT_FALSE(HaTesto(P, titolo)) << v;
        EXPECT_TRUE(HaTesto(P, IntestazioneDiagramma(static_cast<DiagrammaRov>(v), c))) << v;
        EXPECT_GT(Linee(P, platform::qb_color(12)), 40) << v;
        EXPECT_TRUE(HaTesto(P, "4"));  // the column numbers
        Documenta(P, png[v - 1]);
    }
    EXPECT_EQ(IntestazioneDiagramma(DiagrammaRov::Momento, c), "Momento [kg\xC2\xB7m]");
    // A folder that is not there: the view is drawn, the bitmap reported missing.
    ContestoViste senza = c;
    senza.CartellaImmagini = (dir.dir / "manca").string();
    std::string log;
    rt::set_log_sink([&](std::string_view t) { log += t; });
    platform::Surface P(598, 448);
    const EsitoVistaRov e = VistaDiagrammaRov(P, r, DiagrammaRov::Taglio, senza);
    EXPECT_FALSE(e.Salvata);
    EXPECT_NE(e.File.find("rov_Tag.bmp"), std::string::npos);
    EXPECT_NE(log.find("06-VD2"), std::string::npos);
    EXPECT_GT(Linee(P, platform::qb_color(12)), 40);
}

// ---- the reinforcement page's views

TEST(VisteArmaturaRov, ColumnOneAndItsRounding) {
    EXPECT_DOUBLE_EQ(XPrimoAppoggioRov(95), 180);
    EXPECT_DOUBLE_EQ(XPrimoAppoggioRov(97), 180);
    EXPECT_DOUBLE_EQ(XPrimoAppoggioRov(0), 80);
    Cartella dir;
    RisultatiTraveRov r = Corsa({97, 300, 400, 300, 0});
    platform::Surface pic(820, 654);
    bool salvata = true;
    ElevazioneRov e;
    VistaArm_Ferri(pic, r, 20, salvata, dir.contesto(), e);
    EXPECT_DOUBLE_EQ(e.XAppoggiPicArm6[0], 83);
    EXPECT_DOUBLE_EQ(e.XAppoggiPicArm6[1], 180);
    EXPECT_DOUBLE_EQ(e.XAppoggiPicArm6[4], 1180);
    EXPECT_NEAR(e.ScalaPicArm6, (1097.0 + 170) / 820, 1e-12);
    EXPECT_NEAR(e.YOriginePicArm6, -60 * e.ScalaPicArm6, 1e-12);
}

// The dimensions and guide lines that exist: no cantilever, no end line nor its dimension; a
// column of width 0 no width dimension.
TEST(VisteArmaturaRov, ElevationDimensionsAndGuideLines) {
    Cartella dir;
    const auto conta = [&](RisultatiTraveRov r) {
        platform::Surface pic(820, 654);
        bool salvata = true;
        ElevazioneRov e;
        VistaArm_Ferri(pic, r, 20, salvata, dir.contesto(), e);
        const auto linee = Ops<platform::LineOp>(pic);
        int verticali_guida = 0;  // full grey lines reaching the far bottom
        for (const auto& l : linee)
            if (l.color == platform::qb_color(7) && l.x1 == l.x2 && std::fabs(l.y2 - l.y1) > pic.scale_height())
                ++verticali_guida;
        return std::pair<int, std::vector<platform::LineOp>>{verticali_guida, linee};
    };
    const RisultatiTraveRov con = Corsa({100, 300, 400, 300, 120});
    const RisultatiTraveRov senza = Corsa({0, 300, 400, 300, 0});
    // Columns: two faces each (4 columns), plus one line per cantilever's free end.
    EXPECT_EQ(conta(con).first, 8 + 2);
    EXPECT_EQ(conta(senza).first, 8);
    // The outline starts at the outer face of column 1 without a left cantilever.
    const auto linee = conta(senza).second;
    EXPECT_DOUBLE_EQ(linee.front().x1, 80 - 20);
}

// Lines in colour 7 (cuts, dimensions, guide lines): a column of width 0 loses its width
// dimension and nothing else.
TEST(VisteArmaturaRov, ColumnOfWidthZeroHasNoWidthDimension) {
    Cartella dir;
    const auto grigie = [&](const RisultatiTraveRov& r) {
        platform::Surface pic(820, 654);
        bool salvata = true;
        ElevazioneRov e;
        VistaArm_Ferri(pic, r, 20, salvata, dir.contesto(), e);
        return Linee(pic, platform::qb_color(7));
    };
    RisultatiTraveRov r = Corsa({0, 300, 400, 300, 0});
    const int tutte = grigie(r);
    r.Trave.LarghezzaAppoggio[2] = 0;
    const int senza = grigie(r);
    EXPECT_LT(senza, tutte);
    r.Trave.LarghezzaAppoggio[3] = 0;
    EXPECT_EQ(tutte - senza, senza - grigie(r));  // one dimension's strokes each time
}

// The report's longitudinal section is drawn from the top of the drawing whatever the editor's
// scroll; the screen keeps its scroll. One bitmap per run, an edit rewrites "_Arm.bmp" only (when
// its reader asks for it).
TEST(VisteArmaturaRov, LongitudinalSectionIgnoresTheScroll) {
    Cartella dir;
    const ContestoViste c = dir.contesto();
    const RisultatiTraveRov r = Corsa({0, 250, 250, 250, 250, 0});  // 1000 between end columns
    const fs::path sezl = dir.dir / "Img" / "rov_SezL.bmp", arm = dir.dir / "Img" / "rov_Arm.bmp";
    const auto disegna = [&](int scorrimento) {
        platform::Surface pic(1200 - 204 - 176, 654);
        pic.scale(0, 0, 1170, 1170.0 * 654 / 820);
        pic.set_scale_top(scorrimento / 100.0 * pic.scale_height());
        const double top = pic.scale_top();
        bool salvata = false;
        ElevazioneRov e;
        EXPECT_TRUE(VistaArm_Ferri(pic, r, 20, salvata, c, e));
        EXPECT_TRUE(salvata);
        EXPECT_EQ(pic.width_pixels(), 820);
        EXPECT_DOUBLE_EQ(pic.scale_top(), top);  // the screen pass keeps the scroll
        platform::Image img;
        EXPECT_TRUE(img.load_file(sezl.string()));
        return img;
    };
    const platform::Image a = disegna(0), b = disegna(50);
    EXPECT_EQ(a.width(), 600);
    EXPECT_EQ(a.height(), 160);
    EXPECT_TRUE(HaColore(b, platform::qb_color(8)));  // the beam's outline is in the picture
    EXPECT_TRUE(a == b);
    // An edit: the elevation is redrawn and "_Arm.bmp" written, "_SezL.bmp" left alone.
    fs::remove(sezl);
    platform::Surface pic(820, 654);
    bool salvata = true;
    ElevazioneRov e;
    PulsantiElimina p;
    StatoArmature& arm_stato = Armature;
    arm_stato.NumFerri = 0;
    arm_stato.NumStaffe = 0;
    EXPECT_TRUE(RidisegnaFerri(pic, r, 20, salvata, c, e, p));
    EXPECT_TRUE(platform::write_pending_picture(arm.string()));
    EXPECT_TRUE(fs::exists(arm));
    EXPECT_FALSE(fs::exists(sezl));
    EXPECT_FALSE(p.selezione || p.staffe || p.longitudinali || p.tutto);
    Documenta(pic, "rovescia-elevazione.png");
    int tratti = 0;
    for (const auto& l : Ops<platform::LineOp>(pic)) tratti += l.x1 == e.XAppoggiPicArm6[2] ? 1 : 0;
    EXPECT_GT(tratti, 50);  // the dashed line on column 2's axis reaches far below the beam
}

// The section: fills, outline and a dot per member; a member marked 999 is not drawn, a side bar
// is mirrored, a spring bar shows again at the top with DoppiaPresenza.
TEST(VisteArmaturaRov, SectionDotsAndTexts) {
    RisultatiTraveRov r = Corsa({100, 300, 400, 300, 0});
    StatoArmature a;
    a.Ferri.Dimensiona(4, 6);
    a.NumFerri = 3;
    a.Ferri.TipoFerro(1) = std::string("dir_inf");
    a.Ferri.NumFerriGruppo(1) = 3;
    for (int k = 1; k <= 3; ++k) a.Ferri.XSezioneFerro(1, k) = 20.0 * k, a.Ferri.YSezioneFerro(1, k) = -70;
    a.Ferri.YSezioneFerro(1, 2) = 999;
    a.Ferri.TipoFerro(2) = std::string("dir_par");
    a.Ferri.NumFerriGruppo(2) = 1;
    a.Ferri.XSezioneFerro(2, 1) = 40, a.Ferri.YSezioneFerro(2, 1) = -35;
    a.Ferri.TipoFerro(3) = std::string("mol_sin");
    a.Ferri.NumFerriGruppo(3) = 1;
    a.Ferri.XSezioneFerro(3, 1) = 50, a.Ferri.YSezioneFerro(3, 1) = -72;
    for (int j = 1; j <= 3; ++j) a.Ferri.NumPosizione(j) = j;
    for (bool doppia : {false, true}) {
        platform::Surface pic(199, 302);
        const double uu = VistaArm_Sez(pic, r, a, 0, doppia, {0, 0, 9});
        EXPECT_NEAR(uu, 170.0 / 199, 1e-12);  // max(80, 120) + 50 across
        const auto punti = Ops<platform::CircleOp>(pic);
        ASSERT_EQ(punti.size(), doppia ? 6u : 5u);
        // X from the flange's left edge + 3, Y from the top cover.
        const double Xc = 85, Yc = -pic.scale_height() / 2 - 9 * uu;
        EXPECT_NEAR(punti[0].x, Xc - 60 + 3 + 20, 1e-9);
        EXPECT_NEAR(punti[0].y, -(Yc + 40 - 4 - 70), 1e-9);
        EXPECT_NEAR(punti[2].x, Xc - 60 + 3 + 40, 1e-9);
        EXPECT_NEAR(punti[3].x, Xc + 60 - 3 - 40, 1e-9);  // mirrored side bar
        EXPECT_EQ(punti[2].color, platform::qb_color(9));
        EXPECT_EQ(punti[0].color, platform::qb_color(4));
        if (doppia) {
            EXPECT_NEAR(punti[5].y, -(Yc + 40 - 4), 1e-9);
        }
        EXPECT_TRUE(HaTesto(pic, "Sezione Sbalzo Sinistro"));
        for (const char* t : {"30", "50", "40", "120", "10"}) EXPECT_TRUE(HaTesto(pic, t)) << t;
        if (doppia) Documenta(pic, "rovescia-sezione.png");
    }
    platform::Surface pic(199, 302);
    EXPECT_EQ(VistaArm_Sez(pic, r, a, 5, false), 0);
    EXPECT_TRUE(pic.ops().empty());
    EXPECT_EQ(TitoloSezioneRov(2, 3), "Sezione Campata 2");
    EXPECT_EQ(TitoloSezioneRov(4, 3), "Sezione Sbalzo Destro");
}

}  // namespace
}  // namespace dunor::test
