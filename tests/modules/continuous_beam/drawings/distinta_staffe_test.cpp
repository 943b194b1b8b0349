// The stirrup schedule: the picture's layout, the block chosen for each span, the groups of
// rectangular and T sections, the outlines and closures of the stirrups, their labels, and the
// copy at true size into the construction drawing. The cut length the schedule prints is checked
// against the perimeter of the stirrup it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/drawings/distinta_staffe.h"
#include "common/bars/sagome_staffe.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

constexpr double kEps = 1e-9;
const std::string fi = "\xC3\xB8";

struct Linea2 {
    double x1, y1, x2, y2;
    double lunghezza() const { return std::hypot(x2 - x1, y2 - y1); }
};

// The red lines of an op list back in upward ordinates.
std::vector<Linea2> rosse(const std::vector<platform::DrawOp>& ops) {
    std::vector<Linea2> v;
    for (const auto& op : ops)
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (l->color == platform::qb_color(4)) v.push_back({l->x1, -l->y1, l->x2, -l->y2});
    return v;
}
std::vector<platform::CircleOp> archi(const std::vector<platform::DrawOp>& ops) {
    std::vector<platform::CircleOp> v;
    for (const auto& op : ops)
        if (const auto* c = std::get_if<platform::CircleOp>(&op))
            if (c->arc) v.push_back(*c);
    return v;
}
std::vector<platform::TextOp> testi(const std::vector<platform::DrawOp>& ops) {
    std::vector<platform::TextOp> v;
    for (const auto& op : ops)
        if (const auto* t = std::get_if<platform::TextOp>(&op)) v.push_back(*t);
    return v;
}

struct Distinta : ::testing::Test {
    // Spans 400, 500, 400 of 30 × 50, cover 3, no cantilevers.
    TraveArmature t = prova::Trave({{0, 50}, {400, 50}, {500, 50}, {400, 50}, {0, 50}});
    StatoArmature a;
    EditorTrave e;
    platform::Surface pic{820, 300};
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        pic.set_auto_redraw(true);
        PreparaTabelle(a, e, t.n);
    }
    void TearDown() override { AzzeraStatoProgramma(); }
    // A block of span p from ini to fin (cm from its left support), its cut lengths as the
    // layout computes them.
    int Blocco(int p, double ini, double fin, int bracci = 2, int chiusura = 135) {
        const int j = ++a.NumStaffe;
        e.CampataCorrente = p;
        LeggiFerro(a, e, t, "centro", ini, fin);
        auto& st = a.Staffe;
        st.FiBloc(j) = 8;
        st.BracBloc(j) = bracci;
        st.ChiusuraStaf(j) = chiusura;
        LunghezzeStaffa ls;
        EXPECT_TRUE(LunghezzaTaglioStaffa(t.TipoSezione[p], bracci, st.LancStaf(j), t.H[p], t.BaseAnima[p],
                                          t.BaseMaggiore[p], t.AltezzaAla[p], t.AltezzaTotale[p], t.Copriferro, ls));
        st.LunghezzaStaffa(j) = ls.staffa;
        st.LunghezzaStaffaAla(j) = ls.ala;
        return j;
    }
    static void salva(const platform::Surface& s, const char* nome) {
        if (const char* d = std::getenv("DUNOR_DOCS_DIR")) {
            ASSERT_TRUE(s.render().save_png((std::filesystem::path(d) / nome).string()));
        }
    }
};

TEST_F(Distinta, LayoutSupportsAndChoiceOfBlocks) {
    const LayoutDistinta l = ImpostaDistinta(t, 820, 300);
    EXPECT_EQ(l.ScaleWidth, 1300 + 170);
    EXPECT_NEAR(l.ScaleHeight, 1470.0 * 300 / 820, 1e-9);
    EXPECT_EQ(l.XPrimoAppoggioVista, 80);  // v = 85, lowered by its remainder 5
    EXPECT_EQ(l.XAppoggiVista, (std::vector<double>{80, 80, 480, 980, 1380}));
    EXPECT_NEAR(l.k, 0.65 * l.ScaleHeight / 50, 1e-9);
    EXPECT_NEAR(l.y0, -(6.0 / 7.0) * 300 * l.s - 9 * l.s, 1e-9);
    // With a left cantilever of 155 the analysis puts support 1 at 230 and the editor elsewhere:
    // the schedule stands on the editor's supports, where the blocks are.
    const TraveArmature t2 = prova::Trave({{155, 50}, {400, 50}, {0, 50}});
    const LayoutDistinta l2 = ImpostaDistinta(t2, 820, 300);
    EXPECT_EQ(l2.XAppoggiVista, t2.XA);
    EXPECT_NE(l2.XPrimoAppoggioVista, t2.XI[1]);
    // The middle of span 2 is 730: two blocks over it, the later wins; a block ending exactly there
    // is taken; span 3 has none.
    Blocco(1, 50, 350);
    const int j2 = Blocco(2, 100, 400, 2);
    const int j3 = Blocco(2, 0, 250, 4);
    const SceltaStaffe sc = BlocchiMezzeria(t, a, {2, 2, 2, 4, 2});
    EXPECT_EQ(sc.BloccoStaffeCampata, (std::vector<int>{0, 1, j3, 0, 0}));
    EXPECT_EQ(sc.NumBracciStaffe, (std::vector<int>{2, 2, 4, 4, 2}));  // span 3 keeps its own
    EXPECT_TRUE(BloccoCopreMezzeria(t, a, j2, 2));
    EXPECT_FALSE(BloccoCopreMezzeria(t, a, 1, 2));

    const EsitoDistinta es = VistaArm_DistintaStaf(pic, t, a, {});
    ASSERT_EQ(es.righe.size(), 2u);  // spans 1 and 2 drawn, span 3 and the missing cantilevers not
    EXPECT_EQ(es.righe[0].campata, 1);
    EXPECT_EQ(es.righe[1].blocco, j3);
    // Title band, beam line and one triangle a support.
    int box = 0, grigie = 0, nere = 0;
    for (const auto& op : pic.ops()) {
        if (std::holds_alternative<platform::BoxOp>(op)) ++box;
        if (const auto* li = std::get_if<platform::LineOp>(&op)) {
            if (li->color == platform::qb_color(8)) ++grigie;
            if (li->color == platform::qb_color(0)) {
                ++nere;
                EXPECT_EQ(li->x1, 80);
                EXPECT_EQ(li->x2, 1380);
                EXPECT_EQ(li->state.draw_width, 2);
            }
        }
    }
    EXPECT_EQ(box, 2);
    EXPECT_EQ(grigie, 3 * 4);
    EXPECT_EQ(nere, 1);
    EXPECT_EQ(testi(pic.ops()).front().text, "Distinta Staffe ");
    EXPECT_EQ(Disegno.ColoreDis, 4);
    EXPECT_EQ(Disegno.UsaCoordAss, 0);  // no copy, untouched
}

// The cut length printed under each stirrup is the perimeter of the stirrup drawn (inside width
// and height, twice) plus its two hooks, measured on the picture's own lines.
TEST_F(Distinta, PrintedLengthIsThePerimeterDrawn) {
    struct Caso {
        int tipo, bracci;
        double B, H;
    } casi[] = {{1, 2, 30, 50}, {1, 4, 30, 50}, {1, 4, 60, 40}, {1, 2, 60, 40}, {2, 2, 80, 60}, {2, 4, 80, 60}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.bracci) + " " + std::to_string(c.B));
        t = prova::Trave({{0, c.H}, {400, c.H, c.B}, {0, c.H}});
        t.TipoSezione[1] = c.tipo;
        if (c.tipo == 2) {
            t.BaseAnima[1] = 30;
            t.AltezzaAla[1] = 15;
        }
        a = {};
        PreparaTabelle(a, e, t.n);
        const int j = Blocco(1, 0, 400, c.bracci);
        a.Staffe.MostraQuoteStaf(j) = 0;
        pic.cls();
        const EsitoDistinta es = VistaArm_DistintaStaf(pic, t, a, {});
        ASSERT_EQ(es.righe.size(), 1u);
        const double k = es.layout.k;
        // Each stirrup: 4 sides and 2 hooks; 4 legs draw two stirrups.
        const auto li = rosse(pic.ops());
        const std::size_t stirrups = (c.tipo == 2 ? 2u : 1u) * (c.bracci == 4 ? 2u : 1u);
        ASSERT_EQ(li.size(), 6u * stirrups);
        const double lanc = a.Staffe.LancStaf(j);
        const double lunghezze[2] = {a.Staffe.LunghezzaStaffa(j), a.Staffe.LunghezzaStaffaAla(j)};
        const std::size_t per_gruppo = 6u * (c.bracci == 4 ? 2u : 1u);
        for (std::size_t g = 0; g * per_gruppo < li.size(); ++g) {
            const Linea2& fondo = li[g * per_gruppo];
            const Linea2& lato = li[g * per_gruppo + 1];
            const double w = fondo.lunghezza() / k, h = lato.lunghezza() / k;
            EXPECT_NEAR(li[g * per_gruppo + 4].lunghezza() / k, lanc, 1e-9);
            EXPECT_NEAR(li[g * per_gruppo + 5].lunghezza() / k, lanc, 1e-9);
            const double perimetro = 2 * (w + h) + 2 * lanc;
            EXPECT_NEAR(perimetro, lunghezze[g], 1e-9) << "group " << g;
            // The label shows it.
            bool trovata = false;
            for (const auto& tx : testi(pic.ops()))
                trovata = trovata || tx.text.find("L=" + rt::format_number(perimetro, "0")) != std::string::npos;
            EXPECT_TRUE(trovata);
        }
        // The group (and a T's pair) is centred on the span's middle.
        double xmin = 1e30, xmax = -1e30;
        for (const auto& s : li)
            for (const double x : {s.x1, s.x2}) xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        const double m = es.layout.XAppoggiVista[1] + 200;
        if (c.tipo == 1) {
            EXPECT_NEAR((xmin + xmax) / 2, m, 0.5 * k * (lanc + 1)) << "centred";
        }
    }
}

TEST_F(Distinta, RectangularGroupsAndLabels) {
    const int j = Blocco(1, 0, 400);
    const EsitoDistinta es = VistaArm_DistintaStaf(pic, t, a, {});
    ASSERT_EQ(es.righe.size(), 1u);
    const RigaDistinta& r = es.righe[0];
    const double k = es.layout.k, s = es.layout.s, m = 80 + 200;
    ASSERT_EQ(r.gruppi.size(), 1u);
    const GruppoDistinta& g = r.gruppi[0];
    EXPECT_EQ(g.w, 24);
    EXPECT_EQ(g.h, 44);
    EXPECT_NEAR(g.OX, m - k * 12, kEps);
    EXPECT_NEAR(g.OY, es.layout.y0 + 15 * s, kEps);
    EXPECT_NEAR(g.CX, m - 12 + 20, kEps);  // not wide
    // Labels: "St. ø8  L=…" centred on m, the width and height, no position (MostraPosStaf 0).
    ASSERT_EQ(r.etichette.size(), 1u);
    const std::string L = rt::format_number(a.Staffe.LunghezzaStaffa(j), "0");
    EXPECT_EQ(r.etichette[0].testo, "St. " + fi + "8  L=" + L);
    const double n = static_cast<double>(rt::len(r.etichette[0].testo));
    EXPECT_NEAR(r.etichette[0].x_pic, m - 0.5 * n * 8, kEps);
    EXPECT_NEAR(r.yl, g.OY + k * 44 + 2 * k * 8, kEps);
    ASSERT_EQ(r.testi_gruppo.size(), 1u);
    ASSERT_EQ(r.testi_gruppo[0].size(), 2u);
    EXPECT_EQ(r.testi_gruppo[0][0].testo, "24");
    EXPECT_EQ(r.testi_gruppo[0][1].testo, "44");
    // The flags pick the label.
    a.Staffe.MostraNumSt(j) = 0;
    EXPECT_EQ(RigheDistinta(t, a, es.layout, es.scelta, {})[0].etichette[0].testo, " L=" + L);
    a.Staffe.MostraLstaf(j) = 0;
    a.Staffe.MostraQuoteStaf(j) = 0;
    a.Staffe.MostraPosStaf(j) = 1;
    const auto righe = RigheDistinta(t, a, es.layout, es.scelta, {});
    EXPECT_TRUE(righe[0].etichette.empty());
    ASSERT_EQ(righe[0].testi_gruppo[0].size(), 1u);
    EXPECT_EQ(righe[0].testi_gruppo[0][0].testo, "Pos." + std::to_string(a.NumFerri + a.Staffe.NumPosizioneBlocco(j)));
}

TEST_F(Distinta, TGroupsStandLevelSideBySide) {
    t = prova::Trave({{0, 60}, {400, 60, 80}, {0, 60}});
    t.TipoSezione[1] = 2;
    t.BaseAnima[1] = 30;
    t.AltezzaAla[1] = 15;
    PreparaTabelle(a, e, t.n);
    for (const int bracci : {2, 4}) {
        a.NumStaffe = 0;
        Blocco(1, 0, 400, bracci);
        const LayoutDistinta l = ImpostaDistinta(t, 820, 300);
        const auto righe = RigheDistinta(t, a, l, BlocchiMezzeria(t, a), {true, 500, 20, 60});
        ASSERT_EQ(righe.size(), 1u);
        const auto& g = righe[0].gruppi;
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(g[0].tipo, GruppoStaffe::Anima);
        EXPECT_EQ(g[0].w, 24);
        EXPECT_EQ(g[1].h, 9);
        // The tops of both groups are level, with the second stirrups of four legs too.
        const auto sa = bracci == 4 ? SpostamentoSecondaStaffa(GruppoStaffe::Anima, g[0].w, g[0].h, 0, 0, 0) : Spostamento{};
        const auto sf = bracci == 4 ? SpostamentoSecondaStaffa(GruppoStaffe::Ala, g[1].w, g[1].h, 0, 0, 0) : Spostamento{};
        EXPECT_NEAR(g[0].CY + g[0].h + sa.dy, g[1].CY + g[1].h + sf.dy, 1e-9);
        EXPECT_NEAR(g[0].OY + l.k * (g[0].h + sa.dy), g[1].OY + l.k * (g[1].h + sf.dy), 1e-9);
        // Side by side: the flange group starts 2g right of the web group (2 legs).
        if (bracci == 2) {
            EXPECT_NEAR(g[1].CX - g[0].CX, 8 + 24, 1e-9);
        }
        EXPECT_NEAR(g[0].CY, 500 - 20 + 60 + 3, 1e-9);
        // The copy's labels: the diameter once, a length under each group.
        int diametri = 0, lunghezze = 0;
        for (const auto& e : righe[0].etichette)
            if (e.copia) (e.testo.starts_with("St. ") ? diametri : lunghezze) += 1;
        EXPECT_EQ(diametri, 1);
        EXPECT_EQ(lunghezze, 2);
    }
}

TEST_F(Distinta, ClosuresHooksAndTheirTexts) {
    // 135: hooks 10 long from the arc's ends at 45° and 225°, 1 from the centre.
    SagomaStaffa sg = ContornoStaffa(24, 44, 135, 1, 10);
    ASSERT_TRUE(sg.valida);
    ASSERT_EQ(sg.tratti.size(), 6u);
    ASSERT_EQ(sg.archi.size(), 1u);
    EXPECT_NEAR(sg.archi[0].inizio, M_PI / 4, kEps);
    EXPECT_NEAR(sg.archi[0].fine, 5 * M_PI / 4, kEps);
    for (int h = 4; h <= 5; ++h) {
        const auto& tr = sg.tratti[h];
        EXPECT_NEAR(std::hypot(tr.x2 - tr.x1, tr.y2 - tr.y1), 10, kEps);
        EXPECT_NEAR(std::hypot(tr.x1 - 1, tr.y1 - 43), 1, kEps);
    }
    // 180: straight parts 9 long (L − r).
    sg = ContornoStaffa(24, 44, 180, 1, 10);
    EXPECT_NEAR(sg.archi[0].fine, 3 * M_PI / 2, kEps);
    EXPECT_NEAR(std::hypot(sg.tratti[4].x2 - sg.tratti[4].x1, sg.tratti[4].y2 - sg.tratti[4].y1), 9, kEps);
    EXPECT_NEAR(std::hypot(sg.tratti[5].x2 - sg.tratti[5].x1, sg.tratti[5].y2 - sg.tratti[5].y1), 9, kEps);
    // 90: six segments, no arc, the cap 2 left of and 2 above the top corners.
    sg = ContornoStaffa(24, 44, 90, 1, 10);
    EXPECT_TRUE(sg.archi.empty());
    ASSERT_EQ(sg.tratti.size(), 6u);
    EXPECT_EQ(sg.tratti[3].x1, 22);
    EXPECT_EQ(sg.tratti[3].y1, 46);
    EXPECT_EQ(sg.tratti[3].x2, -2);
    EXPECT_EQ(sg.tratti[5].y2, 36);
    EXPECT_FALSE(ContornoStaffa(24, 44, 45, 1, 10).valida);
    // The cap's text: left of the right leg on the picture, at it in the copy.
    const TestoGancio tg = TestoLunghezzaGancio(sg, 90, 10, 100, 200, 1000, 2000, 2, 1.5, 7, 7);
    EXPECT_EQ(tg.testo, "10");
    EXPECT_NEAR(tg.x_pic, 100 + 2 * 22 - 8 * 1.5 * 2, kEps);
    EXPECT_EQ(tg.angolo, 90);
    EXPECT_NEAR(tg.x, 1000 + 22 + Vista.DXTesto, kEps);
    EXPECT_NEAR(tg.y, 2000 + 41 + Vista.DYTesto, kEps);
    EXPECT_LT(tg.x, 1000 + 22);  // centred above the leg along the text: turned 90° it lies left
    // 135: the copy's text at the end of hook B moved down by 2, at −45°.
    const SagomaStaffa s135 = ContornoStaffa(24, 44, 135, 1, 10);
    const TestoGancio t135 = TestoLunghezzaGancio(s135, 135, 10, 0, 0, 0, 0, 1, 1, 7, 7);
    EXPECT_NEAR(t135.x, s135.tratti[5].x2, kEps);
    EXPECT_NEAR(t135.y, s135.tratti[5].y2 - 2, kEps);
    EXPECT_EQ(t135.angolo, -45);
    EXPECT_EQ(TestoLunghezzaGancio(s135, 135, 7.5, 0, 0, 0, 0, 1, 1, 7, 7).testo, rt::number_text(7.5));
}

// The copy: every line at true size through the second coordinate set, the arcs radius 1 at the
// bend's centre, the hook-length text once per group; the picture and the sheet match.
TEST_F(Distinta, CopiedAtTrueSizeIntoTheSheet) {
    const int j = Blocco(1, 0, 400, 4, 180);
    platform::Surface foglio(1000, 700);
    foglio.set_auto_redraw(true);
    Disegno.PicDisegno = &foglio;
    const EsitoDistinta es = VistaArm_DistintaStaf(pic, t, a, {true, 500, 20, 50});
    EXPECT_EQ(Disegno.UsaCoordAss, 1);
    EXPECT_EQ(Disegno.PicDisegno, &foglio);
    EXPECT_EQ(Vista.XOrigine, es.layout.XOrigine);
    ASSERT_EQ(es.righe.size(), 1u);
    const GruppoDistinta& g = es.righe[0].gruppi[0];
    // Tall, four legs: w = 24, h = 2/3 × 44, corner m − w/3 + 30.
    EXPECT_NEAR(g.h, 44.0 * 2 / 3, kEps);
    EXPECT_NEAR(g.CX, 280 - 8 + 30, kEps);
    EXPECT_NEAR(g.CY, 500 - 20 + 50 + 3, kEps);
    const auto li = rosse(foglio.ops());
    ASSERT_EQ(li.size(), 12u);
    EXPECT_NEAR(li[0].x1, g.CX, kEps);
    EXPECT_NEAR(li[0].y1, g.CY, kEps);
    EXPECT_NEAR(li[0].x2, g.CX + 24, kEps);
    // The second stirrup: shifted −(B − 2c)/3 right and Hs/3 up.
    EXPECT_NEAR(li[6].x1, g.CX - 8, kEps);
    EXPECT_NEAR(li[6].y1, g.CY + 44.0 / 3, kEps);
    // 180° hooks: straight parts 9 long.
    EXPECT_NEAR(li[4].lunghezza(), 9, kEps);
    EXPECT_NEAR(li[5].lunghezza(), 9, kEps);
    const auto ar = archi(foglio.ops());
    ASSERT_EQ(ar.size(), 2u);
    EXPECT_EQ(ar[0].radius, 1);
    EXPECT_NEAR(ar[0].x, g.CX + 1, kEps);
    EXPECT_NEAR(ar[0].y, -(g.CY + g.h - 1), kEps);
    EXPECT_NEAR(ar[0].end, 3 * M_PI / 2, kEps);
    // Same outlines on the picture, k times larger.
    const auto lp = rosse(pic.ops());
    ASSERT_EQ(lp.size(), 12u);
    for (std::size_t i = 0; i < lp.size(); ++i) EXPECT_NEAR(lp[i].lunghezza(), es.layout.k * li[i].lunghezza(), 1e-6);
    // Texts on the sheet: the label, the two dimensions and one hook length (vector strokes
    // are lines in colour ColoreTesto 0, so count the text records through the drawn strokes'
    // absence in red instead): the picture prints them.
    std::vector<std::string> tp;
    for (const auto& tx : testi(pic.ops())) tp.push_back(tx.text);
    EXPECT_EQ(std::count(tp.begin(), tp.end(), "10"), 1);  // the hook length once
    EXPECT_EQ(std::count(tp.begin(), tp.end(), "24"), 1);
    EXPECT_EQ(std::count(tp.begin(), tp.end(), "29"), 1);  // 2/3 × 44 = 29.3
    (void)j;
}

// A picture of a schedule for the documentation: a cantilever, a rectangular span, a T span with
// four legs closed at 180°, a wide span with four legs and a cap.
TEST_F(Distinta, Picture) {
    t = prova::Trave({{150, 50}, {400, 50}, {500, 60, 80}, {450, 40, 60}, {0, 50}});
    t.TipoSezione[2] = 2;
    t.BaseAnima[2] = 30;
    t.AltezzaAla[2] = 15;
    a = {};
    PreparaTabelle(a, e, t.n);
    Blocco(0, 0, 150);
    Blocco(1, 0, 400);
    Blocco(2, 0, 500, 4, 180);
    Blocco(3, 0, 450, 4, 90);
    platform::Surface p(1100, 380);
    p.set_auto_redraw(true);
    const EsitoDistinta es = VistaArm_DistintaStaf(p, t, a, {});
    EXPECT_EQ(es.righe.size(), 4u);
    EXPECT_EQ(archi(p.ops()).size(), 1u + 1u + 4u);  // the cap has none
    salva(p, "trave-distinta-staffe.png");
}

}  // namespace
}  // namespace dunor
