// The slab opening's reinforcement editor on numbers alone: the layout of its eight pictures
// for a window of W × H pixels, and the bar views of the rim beams read from the surface's list
// (scale, origin, faces, end lines, dimensions, axes; the steel profiles and their crossing
// sections), against values worked out by hand here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/drawings/foro_viste_armatura.h"
#include "platform/ui/constants.h"

namespace dunor {
namespace {

void Riquadro(const RiquadroPx& r, double left, double top, double width, double height, const char* nome) {
    EXPECT_EQ(r.left, left) << nome;
    EXPECT_EQ(r.top, top) << nome;
    EXPECT_EQ(r.width, width) << nome;
    EXPECT_EQ(r.height, height) << nome;
}

TEST(LayoutArmatureForo, TheWindowOf1010By823) {
    const LayoutArmatureForoPx l = LayoutArmatureForo(1010, 823);
    const auto& p = l.PicArm;
    Riquadro(p[3], 0, 0, 1010, 23, "PicArm3");
    Riquadro(p[1], 0, 23, 350, 432, "PicArm1");
    Riquadro(p[2], 0, 459, 350, 188, "PicArm2");
    // The stirrup picture gives back the 11 pixels the heights put below the window's edge.
    Riquadro(p[4], 0, 654, 350, 169, "PicArm4");
    Riquadro(p[5], 355, 23, 325, 400, "PicArm5");
    Riquadro(p[6], 685, 23, 325, 400, "PicArm6");
    Riquadro(p[7], 355, 423, 325, 400, "PicArm7");
    Riquadro(p[8], 685, 423, 325, 400, "PicArm8");
    Riquadro(l.VScroll[0], 663, 45, 17, 376, "VScroll5");
    Riquadro(l.VScroll[1], 993, 45, 17, 376, "VScroll6");
    Riquadro(l.VScroll[2], 663, 445, 17, 376, "VScroll7");
    Riquadro(l.VScroll[3], 993, 445, 17, 376, "VScroll8");
    EXPECT_EQ(l.Separatori[0], (SeparatorePx{351, 0, 353, 822}));
    EXPECT_EQ(l.Separatori[1], (SeparatorePx{681, 0, 683, 822}));
    EXPECT_EQ(l.Separatori[2], (SeparatorePx{0, 455, 350, 457}));
    EXPECT_EQ(l.Separatori[3], (SeparatorePx{0, 650, 350, 652}));
}

TEST(LayoutArmatureForo, TheWindowOf1280By900ByHand) {
    // H − 23 = 877: 877 × 0.55 − 8 = 474.35, 877 × 0.225 + 8 = 205.3, tops 501 and 713;
    // (1280 − 350) / 2 − 5 = 460, 877 / 2 = 438.5.
    const LayoutArmatureForoPx l = LayoutArmatureForo(1280, 900);
    const auto& p = l.PicArm;
    Riquadro(p[1], 0, 23, 350, 474, "PicArm1");
    Riquadro(p[2], 0, 501, 350, 205, "PicArm2");
    Riquadro(p[4], 0, 713, 350, 187, "PicArm4");
    Riquadro(p[5], 355, 23, 460, 438, "PicArm5");
    Riquadro(p[6], 820, 23, 460, 438, "PicArm6");
    Riquadro(p[7], 355, 461, 460, 439, "PicArm7");
    Riquadro(p[8], 820, 461, 460, 439, "PicArm8");
    Riquadro(l.VScroll[0], 798, 45, 17, 414, "VScroll5");
    EXPECT_EQ(p[6].left + p[6].width, 1280);
    EXPECT_EQ(p[4].top + p[4].height, 900);
}

TEST(LayoutArmatureForo, AnOddWidthStillEndsOnTheRightEdge) {
    const LayoutArmatureForoPx l = LayoutArmatureForo(1281, 901);
    EXPECT_EQ(l.PicArm[6].left + l.PicArm[6].width, 1281);
    EXPECT_EQ(l.PicArm[8].left + l.PicArm[8].width, 1281);
    EXPECT_EQ(l.PicArm[7].top + l.PicArm[7].height, 901);
}

TEST(LayoutArmatureForo, ATinyWindowGivesNoNegativeSize) {
    for (const auto& [W, H] : std::vector<std::pair<double, double>>{{300, 200}, {699, 499}, {0, 0}, {-50, 10}}) {
        const LayoutArmatureForoPx l = LayoutArmatureForo(W, H);
        for (int i = 1; i <= 8; ++i) {
            EXPECT_GE(l.PicArm[i].width, 1) << W << " × " << H << " PicArm" << i;
            EXPECT_GE(l.PicArm[i].height, 1) << W << " × " << H << " PicArm" << i;
        }
        for (const RiquadroPx& v : l.VScroll) EXPECT_GE(v.height, 1) << W << " × " << H;
    }
}

// ---- the views ----

// Concrete: opening 100 × 80, rim beams 30 wide (upper and lower), 25 (left), 35 (right); slab
// 24 deep, edge beams 50 deep; the opening away from every edge.
DatiVisteForo Cemento() {
    DatiVisteForo d;
    d.LuceForoX = 100;
    d.LuceForoY = 80;
    d.AltezzaSolaio = 24;
    d.Travi[kTraveSupForo] = {30, 50, 20};
    d.Travi[kTraveInfForo] = {30, 50, 20};
    d.Travi[kTraveSinForo] = {30, 50, 20};
    d.Travi[kTraveDesForo] = {30, 50, 20};
    return d;
}

// Steel: an IPE 300 upper beam between a left HEA 200 and a right IPE 300, encasing 5; the lower
// beam an HEA 200, 80 across the opening.
DatiVisteForo Acciaio(int tipo = 0) {
    DatiVisteForo d = Cemento();
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    d.TipoForo = tipo;
    d.CopriProfilatiX = d.CopriProfilatiY = 5;
    d.DistXVertice = 40;
    d.DistYVertice = 30;
    const TraveVistaForo ipe300{0, 50, 20, 30, 15, 1.07, 0.71}, hea200{0, 50, 20, 19, 20, 1.0, 0.65};
    d.Travi[kTraveSupForo] = ipe300;
    d.Travi[kTraveDesForo] = ipe300;
    d.Travi[kTraveSinForo] = hea200;
    d.Travi[kTraveInfForo] = hea200;
    return d;
}

std::vector<platform::LineOp> Linee(const platform::Surface& s) {
    std::vector<platform::LineOp> v;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) v.push_back(*l);
    return v;
}

std::vector<std::string> Testi(const platform::Surface& s) {
    std::vector<std::string> v;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) v.push_back(t->text);
    return v;
}

// A line on the picture from (x1, y1) to (x2, y2) in drawing coordinates (y upwards), either way.
bool HaLinea(const platform::Surface& s, double x1, double y1, double x2, double y2, double tol = 1e-6) {
    for (const platform::LineOp& l : Linee(s)) {
        const bool avanti = std::abs(l.x1 - x1) < tol && std::abs(l.y1 + y1) < tol && std::abs(l.x2 - x2) < tol &&
                            std::abs(l.y2 + y2) < tol;
        const bool indietro = std::abs(l.x1 - x2) < tol && std::abs(l.y1 + y2) < tol && std::abs(l.x2 - x1) < tol &&
                              std::abs(l.y2 + y1) < tol;
        if (avanti || indietro) return true;
    }
    return false;
}

// The vertical lines at x (drawing frame): their lowest start.
double PiedeVerticale(const platform::Surface& s, double x, const platform::Color* colore = nullptr) {
    double piede = 1e9;
    for (const platform::LineOp& l : Linee(s))
        if (std::abs(l.x1 - x) < 1e-6 && std::abs(l.x2 - x) < 1e-6 && (!colore || l.color == *colore))
            piede = std::min({piede, -l.y1, -l.y2});
    return piede;
}

TEST(VisteArmaturaForo, ConcreteUpperViewScaleOriginAndFaces) {
    // T = 100 + 30 + 30 = 160: scale width 200 on 460 pixels, s = 0.4348; OX = 100 − 80 − 8.5
    // = 11.5 (the beam 28.5 from the right edge); OY = −18 s − 44.
    platform::Surface pic(460, 438);
    const DatiVisteForo d = Cemento();
    const CorniceVistaForo c = VistaFerriTraveForo(pic, d, kTraveSupForo);
    const double s = 200.0 / 460;
    EXPECT_NEAR(c.Scala, s, 1e-12);
    EXPECT_NEAR(c.Scala, 0.4348, 5e-5);
    EXPECT_NEAR(c.OX, 11.5, 1e-12);
    EXPECT_NEAR(200 - (c.OX + 160), 28.5, 1e-12);
    EXPECT_NEAR(c.OY, -18 * s - 44, 1e-12);
    EXPECT_DOUBLE_EQ(pic.scale_width(), 200);
    EXPECT_NEAR(pic.scale_height(), 200.0 * 438 / 460, 1e-9);
    EXPECT_EQ(Testi(pic).front(), "Armatura foro trave superiore");
    const platform::Color grigio = platform::qb_color(8);
    EXPECT_TRUE(HaLinea(pic, c.OX, c.OY, c.OX + 160, c.OY));
    EXPECT_TRUE(HaLinea(pic, c.OX, c.OY - 24, c.OX + 160, c.OY - 24)) << "inside the slab: the slab depth";
    // The end lines: the first dash from y0 + 3 to y0 + 6, y0 = OY − 24 − 10.
    EXPECT_TRUE(HaLinea(pic, c.OX, c.OY - 34 + 3, c.OX, c.OY - 34 + 6));
    EXPECT_TRUE(HaLinea(pic, c.OX, c.OY - 34 + 9, c.OX, c.OY - 34 + 9)) << "the point";
    EXPECT_NEAR(PiedeVerticale(pic, c.OX + 160, &grigio), c.OY - 31, 1e-9);
    // Ends with the first dash or point at or above OY + 10: the point at y0 + 45 = OY + 11.
    double cima = -1e9;
    for (const platform::LineOp& l : Linee(pic))
        if (std::abs(l.x1 - c.OX) < 1e-9 && l.color == grigio) cima = std::max(cima, -std::min(l.y1, l.y2));
    EXPECT_NEAR(cima, c.OY + 11, 1e-9);
    // The two axes in light grey, from two picture heights below the top face.
    const platform::Color chiaro = platform::qb_color(7);
    EXPECT_LT(PiedeVerticale(pic, c.OX + 15, &chiaro), c.OY - 2 * pic.scale_height() + 12);
    EXPECT_LT(PiedeVerticale(pic, c.OX + 30 + 100 + 15, &chiaro), c.OY - 300);
}

TEST(VisteArmaturaForo, EveryLineStaysInsideTheScaleWidth) {
    for (int trave = 0; trave < 4; ++trave)
        for (int tipo = 0; tipo <= 4; ++tipo)
            for (const bool acciaio : {false, true}) {
                platform::Surface pic(460, 438);
                const DatiVisteForo d = acciaio ? Acciaio(tipo) : Cemento();
                VistaFerriTraveForo(pic, d, trave);
                ASSERT_FALSE(Linee(pic).empty());
                for (const platform::LineOp& l : Linee(pic)) {
                    EXPECT_GE(std::min(l.x1, l.x2), 0) << trave << " " << tipo << " " << acciaio;
                    EXPECT_LE(std::max(l.x1, l.x2), pic.scale_width()) << trave << " " << tipo << " " << acciaio;
                    // Nothing of the beam above its band.
                    EXPECT_GT(std::min(l.y1, l.y2), pic.scale_top()) << trave << " " << tipo << " " << acciaio;
                }
            }
}

TEST(VisteArmaturaForo, UpperAndLowerShareTheFrameAndSoDoLeftAndRight) {
    for (const bool acciaio : {false, true}) {
        const DatiVisteForo d = acciaio ? Acciaio() : Cemento();
        platform::Surface a(460, 438), b(460, 438), c(300, 400), e(300, 400);
        EXPECT_EQ(VistaFerriTraveForo(a, d, kTraveSupForo), VistaFerriTraveForo(b, d, kTraveInfForo)) << acciaio;
        EXPECT_EQ(VistaFerriTraveForo(c, d, kTraveSinForo), VistaFerriTraveForo(e, d, kTraveDesForo)) << acciaio;
        CorniciVisteForo k;
        k.Imposta(kTraveSinForo, VistaFerriTraveForo(c, d, kTraveSinForo));
        EXPECT_EQ(k.Di(kTraveDesForo), VistaFerriTraveForo(e, d, kTraveDesForo));
        EXPECT_EQ(k.ScalaFeTraOriz, 0) << "the left view writes the vertical frame only";
    }
}

TEST(VisteArmaturaForo, TheFamilyTable) {
    const DatiVisteForo d = Cemento();
    const char* titoli[4] = {"Armatura foro trave superiore", "Armatura foro trave sinistra",
                             "Armatura foro trave inferiore", "Armatura foro trave destra"};
    for (int k = 0; k < 4; ++k) {
        platform::Surface pic(325, 400);
        VistaFerriTraveForo(pic, d, k);
        EXPECT_EQ(Testi(pic).front(), titoli[k]);
        // The band's outline: one pixel short of the scale width, but for the lower view.
        const auto* contorno = std::get_if<platform::BoxOp>(&pic.ops()[1]);
        ASSERT_NE(contorno, nullptr);
        const double s = pic.scale_width() / 325;
        EXPECT_NEAR(contorno->x2, k == kTraveInfForo ? pic.scale_width() : pic.scale_width() - s, 1e-9) << k;
    }
    EXPECT_EQ(VoceVistaArmaturaForo(kTraveSinForo).Picture, 6);
    EXPECT_EQ(VoceVistaArmaturaForo(kTraveInfForo).Picture, 7);
}

TEST(VisteArmaturaForo, AnOpeningAtTheUpperEdgeDrawsTheEdgeBeamsDepth) {
    DatiVisteForo d = Cemento();
    d.Travi[kTraveSupForo].Distanza = 0;
    platform::Surface pic(460, 438);
    const CorniceVistaForo c = VistaFerriTraveForo(pic, d, kTraveSupForo);
    EXPECT_TRUE(HaLinea(pic, c.OX, c.OY - 50, c.OX + 160, c.OY - 50));
    EXPECT_FALSE(HaLinea(pic, c.OX, c.OY - 24, c.OX + 160, c.OY - 24));
    const platform::Color grigio = platform::qb_color(8);
    EXPECT_NEAR(PiedeVerticale(pic, c.OX, &grigio), c.OY - 24 - 10 + 3, 1e-9) << "end lines from the slab depth";
}

TEST(VisteArmaturaForo, AScrolledViewKeepsItsBandInSight) {
    platform::Surface pic(460, 438);
    pic.scale(0, 0, 200, 200.0 * 438 / 460);
    pic.set_scale_top(0.5 * pic.scale_height());
    const double top = pic.scale_top();
    const CorniceVistaForo c = VistaFerriTraveForo(pic, Cemento(), kTraveSupForo);
    EXPECT_DOUBLE_EQ(pic.scale_top(), top) << "the view keeps the scroll";
    const auto* banda = std::get_if<platform::BoxOp>(&pic.ops()[0]);
    ASSERT_NE(banda, nullptr);
    EXPECT_DOUBLE_EQ(banda->y1, top);
    EXPECT_NEAR(banda->y2, top + 18 * c.Scala, 1e-9);
    EXPECT_NEAR(c.OY, -18 * c.Scala - 44, 1e-12) << "the beam moves with the scroll";
}

TEST(VisteArmaturaForo, SteelUpperViewOfAnIpe300) {
    // T = 100 + 2 × 5 + 20 + 15 = 145; the left HEA 200's section 20 wide at 0 … 20.
    platform::Surface pic(460, 438);
    const DatiVisteForo d = Acciaio(0);
    EXPECT_DOUBLE_EQ(LunghezzaVistaForo(d, kTraveSupForo, true), 145);
    const CorniceVistaForo c = VistaFerriTraveForo(pic, d, kTraveSupForo);
    const double s = 185.0 / 460, sh = 185.0 * 438 / 460;
    EXPECT_NEAR(c.Scala, s, 1e-12);
    EXPECT_NEAR(c.OX, 92.5 - 72.5 - 8.5, 1e-12);
    EXPECT_NEAR(c.OY, -18 * s - sh / 2, 1e-9);
    EXPECT_EQ(Testi(pic).front(), "Cerchiatura foro trave superiore");
    const double OX = c.OX, OY = c.OY;
    for (const double y : {OY, OY - 1.07, OY - 30 + 1.07, OY - 30})
        EXPECT_TRUE(HaLinea(pic, OX + 20, y, OX + 145, y)) << y;
    EXPECT_TRUE(HaLinea(pic, OX + 20, OY, OX + 20, OY - 30));
    EXPECT_TRUE(HaLinea(pic, OX + 145, OY, OX + 145, OY - 30));
    // The section stands on the bottom line: top edge at OY − 30 + 19, web centred.
    EXPECT_TRUE(HaLinea(pic, OX, OY - 11, OX + 20, OY - 11));
    EXPECT_TRUE(HaLinea(pic, OX, OY - 30, OX + 20, OY - 30));
    EXPECT_TRUE(HaLinea(pic, OX + (20 - 0.65) / 2, OY - 30 + 1, OX + (20 - 0.65) / 2, OY - 11 - 1));
    // End lines from OY − h − 10.
    EXPECT_TRUE(HaLinea(pic, OX, OY - 40 + 3, OX, OY - 40 + 6));
    // No axes in the steel views.
    const platform::Color chiaro = platform::qb_color(7);
    EXPECT_GT(PiedeVerticale(pic, OX + 10, &chiaro), OY - 100);
}

TEST(VisteArmaturaForo, SteelShapeLines) {
    // Upper view, shape 1: a third vertical line at b Sin + dX + 2 cY + b Des = 20 + 40 + 10 + 15.
    {
        platform::Surface pic(460, 438);
        const CorniceVistaForo c = VistaFerriTraveForo(pic, Acciaio(1), kTraveSupForo);
        EXPECT_TRUE(HaLinea(pic, c.OX + 85, c.OY, c.OX + 85, c.OY - 30));
        platform::Surface zero(460, 438);
        VistaFerriTraveForo(zero, Acciaio(0), kTraveSupForo);
        EXPECT_FALSE(HaLinea(zero, c.OX + 85, c.OY, c.OX + 85, c.OY - 30));
    }
    // Right view (IPE 300 between the lower HEA 200 and the upper IPE 300): its left end from
    // the underside of the top flange for shape 0, from the top for shapes 1 and 2.
    for (int tipo = 0; tipo <= 4; ++tipo) {
        platform::Surface pic(325, 400);
        const CorniceVistaForo c = VistaFerriTraveForo(pic, Acciaio(tipo), kTraveDesForo);
        const bool dall_alto = tipo == 1 || tipo == 2;
        EXPECT_EQ(HaLinea(pic, c.OX, c.OY, c.OX, c.OY - 30), dall_alto) << tipo;
        EXPECT_EQ(HaLinea(pic, c.OX, c.OY - 1.07, c.OX, c.OY - 30), !dall_alto) << tipo;
    }
    // Lower view (HEA 200, 19 deep): the right profile's section (IPE 300, 15 wide, 30 deep,
    // standing on the HEA's bottom) at b Sin + 2 cY + L = 130 … 145.
    {
        platform::Surface pic(460, 438);
        const CorniceVistaForo c = VistaFerriTraveForo(pic, Acciaio(0), kTraveInfForo);
        EXPECT_TRUE(HaLinea(pic, c.OX + 130, c.OY - 19 + 30, c.OX + 145, c.OY - 19 + 30));
        EXPECT_TRUE(HaLinea(pic, c.OX, c.OY, c.OX, c.OY - 19)) << "the line at x = 0";
        EXPECT_TRUE(HaLinea(pic, c.OX, c.OY, c.OX + 130, c.OY));
    }
}

TEST(VisteArmaturaForo, SteelAtTheUpperEdgeAndInATallerPicture) {
    DatiVisteForo d = Acciaio();
    d.Travi[kTraveSupForo].Distanza = 0;
    platform::Surface pic(460, 438);
    const CorniceVistaForo c = VistaFerriTraveForo(pic, d, kTraveSupForo);
    EXPECT_TRUE(HaLinea(pic, c.OX, c.OY - 50, c.OX + 145, c.OY - 50));
    EXPECT_FALSE(HaLinea(pic, c.OX, c.OY - 11, c.OX + 20, c.OY - 11)) << "no section";
    EXPECT_TRUE(HaLinea(pic, c.OX, c.OY - 40 + 3, c.OX, c.OY - 40 + 6)) << "end lines from the profile's depth";
    platform::Surface alta(460, 876);
    const CorniceVistaForo c2 = VistaFerriTraveForo(alta, Acciaio(), kTraveSupForo);
    EXPECT_NEAR(c2.OY - c.OY, -(alta.scale_height() - pic.scale_height()) / 2, 1e-9);
    EXPECT_LT(c2.OY, c.OY);
}

TEST(VisteArmaturaForo, NoLengthOrNoMaterial) {
    DatiVisteForo d = Cemento();
    d.LuceForoX = 0;
    d.Travi[kTraveSinForo].Base = d.Travi[kTraveDesForo].Base = 0;
    platform::Surface pic(460, 438);
    VistaFerriTraveForo(pic, d, kTraveSupForo);
    ASSERT_EQ(pic.ops().size(), 3u) << "band, outline and title only";
    EXPECT_EQ(Testi(pic).front(), "Armatura foro trave superiore");
    d = Cemento();
    d.MaterialeCA = 0;
    platform::Surface vuota(460, 438);
    vuota.line(0, 0, 1, 1);
    EXPECT_EQ(VistaFerriTraveForo(vuota, d, kTraveSupForo).Scala, 0);
    EXPECT_EQ(vuota.ops().size(), 1u) << "neither material: the picture is left as it was";
}

TEST(VisteArmaturaForo, RowsAndBlocksToTheirBeams) {
    // Upper 2 + 1, left 0 + 0, lower 1 + 1, right 1 + 0 = 6 rows in the groups.
    const std::array<int, 8> strati{2, 1, 0, 0, 1, 1, 1, 0};
    const std::vector<int> t = TraviDeiFerriForo(8, strati);
    const std::vector<int> atteso{0, 0, 0, 0, 2, 2, 3, 3, 3};
    EXPECT_EQ(t, atteso) << "rows 7 and 8 past the groups stay on the right view";
    const std::vector<int> senza_destra = TraviDeiFerriForo(4, {1, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(senza_destra, (std::vector<int>{0, 0, 2, 2, 2}));
    EXPECT_EQ(TraviDeiFerriForo(2, {}), (std::vector<int>{0, 0, 0}));
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(TraveDelBloccoForo(b), std::min(b - 1, 3)) << b;
}

}  // namespace
}  // namespace dunor
