// The footing's plan and section views: the outline against the test's own polygon of the
// footing, the load symbols, the dimensions, the bars cut by and lying in each section, the
// plan's outline and the report picture with its bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/drawings/viste_plinto.h"
#include "common/stato_percorsi.h"
#include "platform/draw/surface.h"
#include "runtime/trap.h"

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


// 200 × 160 × 60, step 30, column 40 × 30, kerb 10, blinding 10 thick projecting 15, cover 5.
DatiPlinto Plinto() {
    DatiPlinto d;
    d.LarghezzaPlinto = 200;
    d.ProfonditaPlinto = 160;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 30;
    d.LarghezzaPilastro = 40;
    d.ProfonditaPilastro = 30;
    d.CordoloReggiCassero = 10;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 15;
    d.Copriferro = 5;
    d.ForzaVertG1 = 30000;
    d.ForzaVertQ = 10000;
    return d;
}

struct P {
    double x, y;
};

bool SulSegmento(const SegmentoPlinto& s, P p) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    if (l2 == 0) return std::hypot(p.x - s.x1, p.y - s.y1) < 1e-7;
    const double t = ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / l2;
    if (t < -1e-9 || t > 1 + 1e-9) return false;
    return std::hypot(s.x1 + t * dx - p.x, s.y1 + t * dy - p.y) < 1e-7;
}

// Every point of each segment of `a` lies on some segment of `b` (eleven points a segment).
bool Coperto(const std::vector<SegmentoPlinto>& a, const std::vector<SegmentoPlinto>& b) {
    for (const auto& s : a)
        for (int k = 0; k <= 10; ++k) {
            const P p{s.x1 + (s.x2 - s.x1) * k / 10, s.y1 + (s.y2 - s.y1) * k / 10};
            bool su = false;
            for (const auto& t : b) su = su || SulSegmento(t, p);
            if (!su) return false;
        }
    return true;
}

std::vector<SegmentoPlinto> Chiuso(const std::vector<P>& v) {
    std::vector<SegmentoPlinto> s;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const P a = v[i], b = v[(i + 1) % v.size()];
        if (a.x != b.x || a.y != b.y) s.push_back({a.x, a.y, b.x, b.y});
    }
    return s;
}

// The section X-X as the test draws it from the record: the outer polygon from the blinding's
// lower left corner anticlockwise, plus the footing's underside over the blinding.
std::vector<SegmentoPlinto> PoligonoX(const DatiPlinto& d, double x0, double yb, double ex, double kL, double kR,
                                      double sL, double sR) {
    const double A = d.LarghezzaPlinto, a = d.LarghezzaPilastro, hm = d.AltezzaMagrone;
    const double yf = yb + hm, ys = yf + d.AltezzaRisega, yt = yf + d.AltezzaPlinto, yc = yt + 20;
    const double sx = x0 - A / 2, dx = x0 + A / 2, xL = x0 + ex - a / 2, xR = x0 + ex + a / 2;
    // A face whose kerb edge reaches the footing's edge is vertical: the top runs flat to it.
    const bool vR = xR + kR >= dx, vL = xL - kL <= sx;
    std::vector<P> v = {{sx - sL, yb}, {dx + sR, yb}, {dx + sR, yf}, {dx, yf}, {dx, ys}};
    if (vR) v.push_back({dx, yt});
    else v.push_back({xR + kR, yt});
    v.insert(v.end(), {{xR, yt}, {xR, yc}, {xL, yc}, {xL, yt}});
    if (vL) v.push_back({sx, yt});
    else v.push_back({xL - kL, yt});
    v.insert(v.end(), {{sx, ys}, {sx, yf}, {sx - sL, yf}});
    // The column's cut is dashed: the closing edge xR → xL at yc is not a line of the outline.
    auto s = Chiuso(v);
    std::erase_if(s, [&](const SegmentoPlinto& t) { return t.y1 == yc && t.y2 == yc; });
    s.push_back({sx, yf, dx, yf});
    return s;
}

TEST(VistePlinto, OutlineIsTheFootingPolygonForCentredOffsetAndFlushColumns) {
    struct Caso {
        const char* nome;
        double ex;
        int sinistra, escludi;
        double kL, kR, sL, sR, exs;  // what the test expects of the record
    } casi[] = {
        {"centred", 0, 0, 0, 10, 10, 15, 15, 0},
        {"offset left, projection excluded", 30, 1, 1, 10, 10, 0, 15, -30},
        {"kerb reaching the right edge", 70, 0, 0, 10, 10, 15, 15, 70},
        {"column flush right, no kerb", 80, 0, 0, 10, 0, 15, 15, 80},
    };
    for (const Caso& c : casi) {
        DatiPlinto d = Plinto();
        d.EccentricitaX = c.ex;
        d.EccSinistra = c.sinistra;
        d.EscludiSporgenzaX = c.escludi;
        platform::Surface pic(400, 300);
        const auto v = Vista_SezionePlinto(pic, d, StatoArmature{}, 0, DirezionePlinto::X, ContestoViste{});
        const auto& l = v.Livelli;
        EXPECT_DOUBLE_EQ(l.x0, v.Scala.ScaleWidth / 2) << c.nome;
        EXPECT_NEAR(l.yb, -v.Scala.ScaleHeight + 40 * v.Scala.px, 1e-9) << c.nome;
        const auto atteso = PoligonoX(d, l.x0, l.yb, c.exs, c.kL, c.kR, c.sL, c.sR);
        EXPECT_TRUE(Coperto(atteso, v.Contorno.Lati)) << c.nome << ": an edge of the footing is missing";
        EXPECT_TRUE(Coperto(v.Contorno.Lati, atteso)) << c.nome << ": a line that is not the footing's";
        // The column cut: dashes from xL − 10 to the first reaching xR + 5.
        ASSERT_FALSE(v.Contorno.Taglio.empty());
        EXPECT_DOUBLE_EQ(v.Contorno.Taglio.front().x1, l.xL - 10);
        EXPECT_GE(v.Contorno.Taglio.back().x2, l.xR + 5);
        if (v.Contorno.Taglio.size() > 1) {
            EXPECT_LT(v.Contorno.Taglio.end()[-2].x2, l.xR + 5);
        }
        for (std::size_t i = 1; i < v.Contorno.Taglio.size(); ++i)
            EXPECT_DOUBLE_EQ(v.Contorno.Taglio[i].x1 - v.Contorno.Taglio[i - 1].x2, 10);
    }
}

// The section's two chains under the footing: row 2's figures (written 4 units and 3 pixels over
// their line, 7 pixels high, as the view's dimensions are) stand clear of row 1's line, half their
// height at least, on a small picture and on a wide one (where a pixel is a fraction of a unit).
TEST(VistePlinto, RowTwosFiguresClearOfRowOnesLine) {
    for (const auto& [w, h] : {std::pair{400, 300}, std::pair{1400, 520}, std::pair{1900, 800}}) {
        platform::Surface pic(w, h);
        const auto v = Vista_SezionePlinto(pic, Plinto(), StatoArmature{}, 0, DirezionePlinto::X, ContestoViste{});
        ASSERT_EQ(v.Quote.size(), 9u) << w;
        const double px = v.Scala.px, riga1 = v.Quote[0].y1 + v.Quote[0].offset;
        for (std::size_t k = 3; k < 6; ++k) {
            const double cima = v.Quote[k].y1 + v.Quote[k].offset + 4 + 3 * px + 7 * px;
            EXPECT_LE(cima, riga1 - 3.5 * px + 1e-9) << w << " x " << h << ", row 2 #" << k - 3;
        }
        if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR"))
            pic.save_png(std::string(dir) + "/plinto-sezione-" + std::to_string(w) + ".png");
    }
}

TEST(VistePlinto, ExcludedProjectionMissingFromRowTwoAndFromTheReportPlan) {
    DatiPlinto d = Plinto();
    d.EccentricitaX = 30;
    d.EccSinistra = 1;
    d.EscludiSporgenzaX = 1;
    platform::Surface pic(400, 300);
    const auto v = Vista_SezionePlinto(pic, d, StatoArmature{}, 0, DirezionePlinto::X, ContestoViste{});
    // Row 1 is three, row 2 two (footing and right projection), heights three.
    ASSERT_EQ(v.Quote.size(), 8u);
    EXPECT_DOUBLE_EQ(v.Quote[3].Lunghezza(), 200);
    EXPECT_DOUBLE_EQ(v.Quote[4].Lunghezza(), 15);
    EXPECT_DOUBLE_EQ(v.Quote[3].x1, v.Livelli.x0 - 100);
    EXPECT_DOUBLE_EQ(v.Quote[0].Lunghezza(), 100 - 30 - 20);
    EXPECT_DOUBLE_EQ(v.Quote[2].Lunghezza(), 100 + 30 - 20);

    platform::Surface pic0(700, 250);
    const auto im = DisegnaImmaginePianta(pic0, d, ContestoViste{});
    ASSERT_EQ(im.QuotePianta.size(), 5u);  // width, right projection; three in Y
    EXPECT_DOUBLE_EQ(im.QuotePianta[0].Lunghezza(), 200);
    EXPECT_DOUBLE_EQ(im.QuotePianta[0].x1, im.xP - 100);
    EXPECT_DOUBLE_EQ(im.QuotePianta[1].Lunghezza(), 15);
}

std::vector<platform::LineOp> Linee(const platform::Surface& s, platform::Color c, int larghezza) {
    std::vector<platform::LineOp> out;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (l->color == c && l->state.draw_width == larghezza) out.push_back(*l);
    return out;
}

TEST(VistePlinto, LoadSymbolsFollowTheSignsAndOnlyLoadsNotZero) {
    struct Caso {
        double F, Fh, M;
        bool si;
        std::vector<std::string> etichette;
    } casi[] = {
        {0, 2500, 1200, false, {"2.5 t", "1.2 t\xC2\xB7m"}},
        {0, -2500, -1200, false, {"2.5 t", "1.2 t\xC2\xB7m"}},
        {40000, 0, 0, true, {"400.0 kN"}},
    };
    for (const Caso& c : casi) {
        DatiPlinto d = Plinto();
        d.ForzaVertG1 = c.F;
        d.ForzaVertQ = 0;
        d.ForzaOrizXQ = c.Fh;
        d.MomentoXG2 = c.M;
        d.EccentricitaX = 20;
        ContestoViste ctx;
        ctx.SistemaUniMis = c.si ? "SI" : "";
        platform::Surface pic(400, 300);
        const auto v = Vista_SezionePlinto(pic, d, StatoArmature{}, 0, DirezionePlinto::X, ctx);
        const auto& l = v.Livelli;
        const auto& k = v.Carichi;
        ASSERT_EQ(k.Etichette.size(), c.etichette.size());
        for (std::size_t i = 0; i < c.etichette.size(); ++i) EXPECT_EQ(k.Etichette[i].testo, c.etichette[i]);
        // Three strokes a force, two for the moment's head; all magenta, three pixels wide.
        const std::size_t tratti = (c.F != 0) * 3 + (c.Fh != 0) * 3 + (c.M != 0) * 2;
        EXPECT_EQ(k.Tratti.size(), tratti);
        EXPECT_EQ(Linee(pic, platform::qb_color(5), 3).size(), tratti);
        EXPECT_EQ(k.Arco, c.M != 0);
        if (c.Fh != 0) {
            // The arrow ends on the face it pushes: the left face for a force to the right.
            const auto& shaft = k.Tratti[0];
            const double tip = c.Fh > 0 ? l.xL : l.xR;
            EXPECT_DOUBLE_EQ(shaft.x2, tip);
            EXPECT_DOUBLE_EQ(shaft.x1, tip - (c.Fh > 0 ? 50 : -50));
            // The moment's head on the arc's end on its own side.
            const auto& head = k.Tratti[3];
            EXPECT_NEAR(head.x1, l.xF + (c.M > 0 ? 1 : -1) * 40 / std::sqrt(2.0), 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(k.Tratti[0].x1, l.xF);
            EXPECT_DOUBLE_EQ(k.Tratti[0].y1, l.yl + 50);
            EXPECT_DOUBLE_EQ(k.Tratti[0].y2, l.yl);
        }
    }
}

// A bar record of the shared table: kind, group count and its vertices.
int Ferro(StatoArmature& a, const char* tipo, int n, std::vector<P> v) {
    const int i = ++a.NumFerri;
    a.Ferri.TipoFerro(i) = tipo;
    a.Ferri.NumFerriGruppo(i) = n;
    a.Ferri.NumVertici(i) = static_cast<int>(v.size());
    a.Ferri.SpessoreLinea(i) = 2;
    for (std::size_t k = 0; k < v.size(); ++k) {
        a.Ferri.XVertice(i, static_cast<int>(k + 1)) = v[k].x;
        a.Ferri.YVertice(i, static_cast<int>(k + 1)) = v[k].y;
    }
    return i;
}

TEST(VistePlinto, SectionDotsSpreadOverTheColumnAndTheSelectedBarDrawnLastInLightRed) {
    for (int n : {1, 3}) {
        StatoArmature a;
        a.Ferri.Dimensiona(100, 8);
        Ferro(a, "dir_inf", 8, {{30, 200}, {230, 200}});
        Ferro(a, "pie_inf", 2, {{40, 250}, {60, 230}, {180, 230}, {200, 250}});
        const int y = Ferro(a, "dir_inf", n, {{30, 300}, {190, 300}});
        a.FerroSel = 1;
        DatiPlinto d = Plinto();
        d.EccentricitaX = 20;
        platform::Surface pic(400, 300);
        const auto v = Vista_SezionePlinto(pic, d, a, 2, DirezionePlinto::X, ContestoViste{});
        const auto& l = v.Livelli;
        const auto& f = v.Ferri;
        ASSERT_EQ(f.Punti.size(), static_cast<std::size_t>(n) + 6);
        const double yd = l.yf + 5 + 2 * kRaggioPuntoPlinto;
        if (n == 1) {
            EXPECT_DOUBLE_EQ(f.Punti[0].x, l.xF);
        } else {
            EXPECT_DOUBLE_EQ(f.Punti[0].x, l.xL);
            EXPECT_DOUBLE_EQ(f.Punti[1].x, l.xF);
            EXPECT_DOUBLE_EQ(f.Punti[2].x, l.xR);
        }
        for (int k = 0; k < n; ++k) {
            EXPECT_DOUBLE_EQ(f.Punti[static_cast<std::size_t>(k)].y, yd);
            EXPECT_EQ(f.Punti[static_cast<std::size_t>(k)].colore, 4);
        }
        // The X bars lie in the section: the selected one last, light red, its vertex 1 on the
        // cover level; the bent bar's vertex 2 on the same level.
        ASSERT_EQ(f.Polilinee.size(), 2u);
        EXPECT_EQ(f.Polilinee[0].record, 2);
        EXPECT_EQ(f.Polilinee[0].colore, 4);
        EXPECT_DOUBLE_EQ(f.Polilinee[0].tratti[1].y1, l.yf + 5);
        EXPECT_DOUBLE_EQ(f.Polilinee[0].tratti[0].y1, l.yf + 5 + 20);
        EXPECT_EQ(f.Polilinee[1].record, 1);
        EXPECT_EQ(f.Polilinee[1].colore, 12);
        EXPECT_DOUBLE_EQ(f.Polilinee[1].tratti[0].y1, l.yf + 5);
        EXPECT_DOUBLE_EQ(f.Polilinee[1].tratti[0].x2, 230);
        // The last line on the picture is the selected bar's.
        const platform::LineOp* ultima = nullptr;
        for (const auto& op : pic.ops())
            if (const auto* li = std::get_if<platform::LineOp>(&op)) ultima = li;
        ASSERT_NE(ultima, nullptr);
        EXPECT_EQ(ultima->color, platform::qb_color(12));
        EXPECT_EQ(ultima->state.draw_width, 2);

        // Selected in Y: its dots light red in section X-X; in section Y-Y it lies last in light
        // red a bar radius above the cover (the Y bars lie on the X bars).
        a.FerroSel = y;
        const auto vx = Vista_SezionePlinto(pic, d, a, 2, DirezionePlinto::X, ContestoViste{});
        EXPECT_EQ(vx.Ferri.Punti[0].colore, 12);
        EXPECT_EQ(vx.Ferri.Polilinee.size(), 2u);
        const auto vy = Vista_SezionePlinto(pic, d, a, 2, DirezionePlinto::Y, ContestoViste{});
        ASSERT_EQ(vy.Ferri.Polilinee.size(), 1u);
        EXPECT_EQ(vy.Ferri.Polilinee[0].colore, 12);
        EXPECT_DOUBLE_EQ(vy.Ferri.Polilinee[0].tratti[0].y1, vy.Livelli.yf + 5 + kRaggioPuntoPlinto);
        EXPECT_EQ(vy.Ferri.Punti.size(), 8u + 2u + 6u);  // the two X records cut
    }
    // Fault pinned: a cut record read with a count past any footing (2·10⁹ bars) pushed a dot a
    // bar and exhausted the memory; it draws no dots, the others stand.
    StatoArmature a;
    a.Ferri.Dimensiona(100, 8);
    Ferro(a, "dir_inf", 8, {{30, 200}, {230, 200}});
    a.Ferri.NumFerriGruppo(Ferro(a, "dir_inf", 3, {{30, 300}, {190, 300}})) = 2000000000;
    platform::Surface pic(400, 300);
    const auto v = Vista_SezionePlinto(pic, Plinto(), a, 1, DirezionePlinto::X, ContestoViste{});
    EXPECT_EQ(v.Ferri.Punti.size(), 6u);
    a.Ferri.NumFerriGruppo(2) = 3;
    EXPECT_EQ(Vista_SezionePlinto(pic, Plinto(), a, 1, DirezionePlinto::X, ContestoViste{}).Ferri.Punti.size(), 3u + 6u);
}

// Fault pinned: a footing deeper than wide took its scale from its depth alone, so on the tall
// plan picture (255 × 464) its width did not fit and the plan was cut at both sides.
TEST(VistePlinto, DeepFootingPlanFitsTheTallPicture) {
    DatiPlinto d = Plinto();
    d.ProfonditaPlinto = 300;
    platform::Surface pic(255, 464);
    const auto v = Vista_PiantaPlinto(pic, d);
    EXPECT_GE(v.ScaleWidth, 200 + 30 + 50);
    EXPECT_GE(v.ScaleHeight, 300 + 30 + 30);
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(6)) {
            for (double x : {l->x1, l->x2}) EXPECT_TRUE(x >= 0 && x <= v.ScaleWidth) << x;
            for (double y : {l->y1, l->y2}) EXPECT_TRUE(y >= v.ScaleTop && y <= v.ScaleTop + v.ScaleHeight) << y;
        }
}

TEST(VistePlinto, PlanOutlineAboutTheOffsetColumn) {
    DatiPlinto d = Plinto();
    d.EccentricitaX = 30;
    d.EccSinistra = 1;
    d.EccentricitaY = 20;
    d.EccAlto = 1;
    d.EscludiSporgenzaY = 1;
    platform::Surface pic(255, 220);
    const auto v = Vista_PiantaPlinto(pic, d);
    const auto& c = v.Contorno;
    EXPECT_DOUBLE_EQ(v.ScaleWidth, 200 + 30 + 50);
    EXPECT_DOUBLE_EQ(c.Cx, v.ScaleWidth / 2);
    EXPECT_DOUBLE_EQ((c.Pilastro.x1 + c.Pilastro.x2) / 2 - c.Cx, -30);
    EXPECT_DOUBLE_EQ((c.Pilastro.y1 + c.Pilastro.y2) / 2 - c.Cy, 20);
    EXPECT_DOUBLE_EQ(c.Cordolo.x2 - c.Pilastro.x2, 10);
    EXPECT_DOUBLE_EQ(c.Plinto.x2 - c.Plinto.x1, 200);
    EXPECT_DOUBLE_EQ(c.Plinto.y2 - c.Plinto.y1, 160);
    EXPECT_DOUBLE_EQ(c.Magrone.y2, c.Plinto.y2) << "upper projection excluded";
    EXPECT_DOUBLE_EQ(c.Magrone.y1, c.Plinto.y1 - 15);
    EXPECT_DOUBLE_EQ(c.TracciaX.x1, c.Magrone.x1 - 20);
    // Everything of the plan stays within the picture, below the title band.
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            if (l->color != platform::qb_color(6)) continue;
            for (double x : {l->x1, l->x2}) EXPECT_TRUE(x >= 0 && x <= v.ScaleWidth);
            for (double y : {l->y1, l->y2}) EXPECT_TRUE(y >= v.ScaleTop && y <= v.ScaleTop + v.ScaleHeight) << y;
        }
}

TEST(VistePlinto, ReportPictureSavedAndAMissingFolderOnlyLogged) {
    const auto dir = std::filesystem::temp_directory_path() / "viste_plinto_img";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ContestoViste c;
    c.CartellaImmagini = dir.string();
    c.NomeFileBase = "prova";
    platform::Surface pic0(10, 10);
    const auto im = DisegnaImmaginePianta(pic0, Plinto(), c);
    EXPECT_EQ(pic0.width_pixels(), 700);
    EXPECT_EQ(pic0.height_pixels(), 250);
    EXPECT_TRUE(im.Salvata);
    EXPECT_TRUE(std::filesystem::exists(dir / "prova_Pianta.bmp"));
    EXPECT_DOUBLE_EQ(im.ScaleWidth, 200 + 320 + 60 + 380);
    // Both sections stand on the plan's lower blinding edge.
    EXPECT_DOUBLE_EQ(im.SezioneX.Livelli.yb, im.Contorno.Magrone.y1);
    EXPECT_DOUBLE_EQ(im.SezioneY.Livelli.x0 - im.SezioneX.Livelli.x0, 200 + 30 + 80);
    bool titolo = false;
    for (const auto& op : pic0.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) titolo = titolo || t->text == "Pianta e sezioni del plinto";
    EXPECT_TRUE(titolo);

    c.CartellaImmagini = (dir / "manca").string();
    Ambiente::atteso = true;
    Ambiente::registrato.clear();
    const auto senza = DisegnaImmaginePianta(pic0, Plinto(), c);
    Ambiente::atteso = false;
    EXPECT_FALSE(senza.Salvata);
    EXPECT_NE(Ambiente::registrato.find("prova_Pianta.bmp"), std::string::npos) << "the failure is logged";
    EXPECT_FALSE(pic0.ops().empty()) << "the picture is drawn all the same";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dunor
