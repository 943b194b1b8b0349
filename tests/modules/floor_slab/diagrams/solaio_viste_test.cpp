// The slab's diagram face, its report bitmaps and the resisting views over the bar editor, as a
// user meets them after a run: the pictures drawn, the bitmaps written and read back, the tool
// tips under the mouse, the click and the menu, a bar deleted and the view redrawn. With
// DUNOR_DOCS_DIR set the pictures are also saved there as PNG, for the documentation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "common/bars/parti_momento.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/snap.h"
#include "modules/floor_slab/drawings/diagrammi.h"
#include "modules/floor_slab/drawings/viste_diagrammi.h"
#include "modules/floor_slab/drawings/viste_resistenti.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "platform/draw/surface.h"
#include "platform/image.h"
#include "runtime/format.h"
#include "tests/modules/floor_slab/diagrams/solaio_diagrammi_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
std::size_t z(int i) { return static_cast<std::size_t>(i); }

// A view's BMP file as the program reads it (any of the layouts it writes): size and the colour
// of a pixel (top-down coordinates).
struct Bmp {
    int w = 0, h = 0;
    platform::Image immagine;
    bool ok = false;
    explicit Bmp(const fs::path& p) {
        ok = immagine.load_file(p.string()) && !immagine.empty();
        w = immagine.width();
        h = immagine.height();
    }
    // 0xRRGGBB.
    std::uint32_t rgb(int x, int y) const { return immagine.pixel(x, y) & 0xFFFFFFu; }
};

bool scuro(std::uint32_t c) { return ((c >> 16) & 255) < 100 && ((c >> 8) & 255) < 100 && (c & 255) < 100; }

// Dark pixels in the rows from y0 to y1 of the middle half.
int ScuriBmp(const Bmp& b, int y0, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(std::abs(b.h), y1); ++y)
        for (int x = b.w / 4; x < 3 * b.w / 4; ++x) n += scuro(b.rgb(x, y)) ? 1 : 0;
    return n;
}
int ScuriImmagine(const platform::Image& im, int y0, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(im.height(), y1); ++y)
        for (int x = im.width() / 4; x < 3 * im.width() / 4; ++x) n += scuro(im.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    return n;
}

class VisteSolaio : public ::testing::Test {
protected:
    fs::path cartella;
    ContestoViste c;
    void SetUp() override {
        cartella = fs::temp_directory_path() / ("dunor_solaio_" + std::to_string(::getpid())) / "Img";
        fs::create_directories(cartella);
        c.CartellaImmagini = cartella.string();
        c.NomeFileBase = "Solaio";
        Armature = {};
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(cartella.parent_path(), ec);
        Armature = {};
    }
    void salva(const platform::Surface& s, const std::string& nome) {
        if (const char* d = std::getenv("DUNOR_DOCS_DIR")) {
            ASSERT_TRUE(s.render().save_png((fs::path(d) / nome).string()));
        }
    }
    fs::path file(const std::string& suffisso) const { return cartella / ("Solaio" + suffisso); }
};

TEST_F(VisteSolaio, LayoutOfThePictures) {
    // Support 1 of the diagram views: 70 (140 on the report pictures) + the cantilever, brought up
    // to a multiple of 10.
    struct Caso {
        double sbalzo, pic2, picMom;
    } casi[] = {{20, 90, 160}, {23, 100, 170}, {0, 70, 140}, {120, 190, 260}};
    for (const Caso& k : casi) {
        RisultatiSolaio r = prova::UnaCampata(4, -100, -100, 800);
        r.LuceSbalzoSin = k.sbalzo;
        const auto a = ImpostaDiagrammaSolaio(r, VistaDiagrammaSolaio::Momento, 900, 300);
        const auto b = ImpostaDiagrammaSolaio(r, VistaDiagrammaSolaio::PicTaglio, 670, 250);
        EXPECT_DOUBLE_EQ(a.XAppoggiVista[1], k.pic2) << k.sbalzo;
        EXPECT_DOUBLE_EQ(b.XAppoggiVista[1], k.picMom) << k.sbalzo;
        EXPECT_DOUBLE_EQ(a.XAppoggiVista[0], k.pic2 - k.sbalzo);
        EXPECT_DOUBLE_EQ(a.ScaleWidth, 400 + k.sbalzo + 150);
        EXPECT_DOUBLE_EQ(b.ScaleWidth, 400 + k.sbalzo + 300);
        EXPECT_NEAR(a.YAsse, -(150 + 9) * a.k, 1e-9);
    }
    // The scale bar: 1000, else the first of 500, 200, 100, 50 after each too long for half the
    // axis' distance from the top.
    struct Barra {
        double scala, asse;
        int valore;
    } barre[] = {{1000 / 60.0, -100, 500}, {1000 / 3.0, -100, 1000}, {5, -100, 200}, {1, -10, 50}, {0, -100, 1000}};
    for (const Barra& b : barre) EXPECT_EQ(ValoreBarraScalaSolaio(b.scala, b.asse), b.valore) << b.scala;

    // PicArm5: the editor's width and supports.
    const prova::Corsa k = prova::Esegui(prova::TreCampate(0));
    ASSERT_TRUE(k.r.Riuscito) << k.r.Messaggio;
    StatoPicArm5Solaio s;
    ImpostaPicArm5Solaio(s, k.s, 1200, 220);
    EXPECT_DOUBLE_EQ(s.ScaleWidth, 1350 + 133 + 110 + 150);
    EXPECT_DOUBLE_EQ(s.XPrimoAppoggioPicArm5, 200);
    EXPECT_EQ(s.XAppoggiVista, k.s.XA);
    // The diagram views' support 1 of the same slab differs: 70 + 133 brought up.
    EXPECT_DOUBLE_EQ(ImpostaDiagrammaSolaio(k.r, VistaDiagrammaSolaio::Momento, 900, 300).XAppoggiVista[1], 210);
}

TEST_F(VisteSolaio, LoadSchemeScalesAndRows) {
    StatoSchemaCarichiSolaio st;
    platform::Surface Pic1(300, 603);
    const prova::Corsa due = prova::Esegui(prova::TreCampate(0, 2));
    ASSERT_TRUE(due.r.Riuscito) << due.r.Messaggio;
    Vista_CondizioniCarico(Pic1, due.r, true, st, c);
    EXPECT_DOUBLE_EQ(st.ScalaCarichiPerm, 0.15);
    const prova::Corsa quattro = prova::Esegui(prova::TreCampate(0, 4));
    ASSERT_TRUE(quattro.r.Riuscito) << quattro.r.Messaggio;
    Vista_CondizioniCarico(Pic1, quattro.r, true, st, c);
    EXPECT_DOUBLE_EQ(st.ScalaCarichiPerm, 0.1);
    EXPECT_DOUBLE_EQ(st.ScalaCarichiVar, 0.1);
    Vista_CondizioniCarico(Pic1, due.r, true, st, c);  // stays 0.1 for the window's life
    EXPECT_DOUBLE_EQ(st.ScalaCarichiPerm, 0.1);

    // Six spans: the axis of condition 7 at 650 pixels, below the 603-pixel face.
    const prova::Corsa sei = prova::Esegui(prova::TreCampate(0, 6));
    ASSERT_TRUE(sei.r.Riuscito) << sei.r.Messaggio;
    const EsitoSchemaCarichi e = Vista_CondizioniCarico(Pic1, sei.r, true, st, c);
    EXPECT_EQ(e.AltezzaReportPx, 120 * 7);
    EXPECT_EQ(Pic1.height_pixels(), 603);
    const double k = Pic1.scale_width() / 300;
    ASSERT_GE(st.YBaseCarichi.size(), 8u);
    EXPECT_NEAR((20 - st.YBaseCarichi[7][0]) / k, 650, 1e-9);
    EXPECT_GT(650, 603);

    // One condition only: a report bitmap 180 pixels high.
    const EsitoSchemaCarichi uno = Vista_CondizioniCarico(Pic1, due.r, false, st, c);
    EXPECT_EQ(uno.AltezzaReportPx, 180);
    const Bmp b(file("_CdC.bmp"));
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.w, 300);
    EXPECT_EQ(std::abs(b.h), 180);
    EXPECT_EQ(uno.BarraStato, "258.0");  // X1: 125 + the left cantilever of 133
}

TEST_F(VisteSolaio, ARunAsTheUserSeesIt) {
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        Armature = {};
        prova::Corsa k = prova::Esegui(prova::TreCampate(metodo));
        ASSERT_TRUE(k.r.Riuscito) << k.r.Messaggio;
        const RisultatiSolaio& r = k.r;
        for (const char* f : {"_CdC.bmp", "_DiagMom.bmp", "_DiagTag.bmp", "_MomRes.bmp", "_TagRes.bmp"}) fs::remove(file(f));

        // The diagram face and the report pictures.
        StatoSchemaCarichiSolaio st;
        platform::Surface Pic1(300, 603), Pic2(1000, 300), Pic3(1000, 300), picMom, picTag;
        Vista_CondizioniCarico(Pic1, r, true, st, c);
        const auto d2 = Vista_Momento(Pic2, r, c);
        Vista_PicMomento(picMom, r, c);
        const auto d3 = Vista_Taglio(Pic3, r, c);
        Vista_PicTaglio(picTag, r, c);
        EXPECT_GT(d2.Scala, 0);
        EXPECT_NEAR(d2.Scala, 2 * MomentoMassimoDiagrammaSolaio(r) / (d2.ScaleHeight - 29 * d2.k), 1e-12);
        for (const char* f : {"_DiagMom.bmp", "_DiagTag.bmp"}) {
            const Bmp b(file(f));
            ASSERT_TRUE(b.ok) << f;
            EXPECT_EQ(b.w, 670);
            EXPECT_EQ(std::abs(b.h), 250);
        }
        EXPECT_TRUE(Bmp(file("_CdC.bmp")).ok);

        // The tool tips of the face: 30 cm left of support 1 on the left cantilever.
        const double x1 = d2.XAppoggiVista[1];
        LetturaDiagrammaSolaio l = MouseMoveDiagrammaSolaio(Pic2, &Pic3, r, true, x1 - 30, 100, c);
        EXPECT_EQ(l.ToolTip.rfind("X=-30 [cm]  M=", 0), 0u) << l.ToolTip;
        EXPECT_EQ(l.CampataCorrente, 0);
        EXPECT_NE(l.ToolTip.find("[kg\xC2\xB7m]"), std::string::npos);
        l = MouseMoveDiagrammaSolaio(Pic3, &Pic2, r, false, x1 + 600, -d3.YAsse - 50, c);
        EXPECT_EQ(l.CampataCorrente, 2);
        EXPECT_EQ(l.ToolTip.rfind("X=150 [cm]  T=", 0), 0u) << l.ToolTip;
        EXPECT_NEAR(l.Valore, 50 * d3.Scala, 1e-9);  // 50 units above the axis
        l = MouseMoveDiagrammaSolaio(Pic2, &Pic3, r, true, d2.XAppoggiVista[0] - 5, 100, c);
        EXPECT_EQ(l.ToolTip, "");
        EXPECT_EQ(l.BarraStato, std::to_string(static_cast<int>(std::lround(d2.XAppoggiVista[0] - 5))) + "; 100");
        // A permanent block of condition 1 over span 1, near its base.
        const std::vector<double> XA = AscisseSchemaCarichi(r);
        const double G = r.CaricoG1Car[1] + r.CaricoG2Car[1];
        l = MouseMoveCarichiSolaio(Pic1, r, true, st, XA[1] + 100, -(st.YBaseCarichi[1][0] + 5), c);
        EXPECT_EQ(l.ToolTip, "Camp.1  Qperm=" + std::to_string(static_cast<int>(std::lround(G))) + " [kg/m]");
        l = MouseMoveCarichiSolaio(Pic1, r, true, st, XA[1] + 100, -(st.YBaseCarichi[1][1] + 5), c);
        EXPECT_EQ(l.ToolTip.rfind("Camp.1  Qvar=200 [kg/m]", 0), 0u) << l.ToolTip;
        l = MouseMoveCarichiSolaio(Pic1, r, true, st, XA[1] + 100, 5, c);
        EXPECT_EQ(l.ToolTip, "");
        salva(Pic1, metodo ? "solaio_pic1_slu.png" : "solaio_pic1.png");
        Vista_Momento(Pic2, r, c);
        Vista_Taglio(Pic3, r, c);
        salva(Pic2, metodo ? "solaio_pic2_slu.png" : "solaio_pic2.png");
        salva(Pic3, metodo ? "solaio_pic3_slu.png" : "solaio_pic3.png");

        // The bars laid out and the resisting views over the editor.
        EditorSolaio editor;
        const int num = PredisposizioneFerri(Armature, editor, k.s);
        ASSERT_GT(num, 0);
        platform::Surface PicArm5(1300, 230);
        StatoPicArm5Solaio s;
        DisegnaVistaMomento(PicArm5, r, k.s, Armature, c, s);
        EXPECT_GT(s.MomentoResistenteMax, 0);
        EXPECT_EQ(s.Ricalcoli, 1);  // the second drawing, if any, reuses the values
        const Bmp mr(file("_MomRes.bmp"));
        ASSERT_TRUE(mr.ok);
        EXPECT_EQ(mr.w, 1300);
        // The bitmap has the caption and not the title band; the screen the reverse.
        const platform::Image schermo = PicArm5.render();
        EXPECT_EQ(mr.rgb(3, 3) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(schermo.pixel(3, 3) & 0xFFFFFF, 0x787878u);
        const int basso = std::abs(mr.h) - 16;
        EXPECT_GT(ScuriBmp(mr, basso, basso + 14), 20);
        EXPECT_LT(ScuriImmagine(schermo, basso, basso + 14), ScuriBmp(mr, basso, basso + 14) / 4);
        salva(PicArm5, metodo ? "solaio_picarm5_mom_slu.png" : "solaio_picarm5_mom.png");

        // Over PicArm5: the value at the cursor's height; nothing left of the cantilever's tip.
        std::string passo = "5";
        LetturaPicArm5Solaio m = PicArm5_MouseMove(PicArm5, s, s.XAppoggiVista[1] + 10, -s.YAssePicArm5 + 20, passo, false, c);
        EXPECT_TRUE(m.SulSolaio);
        EXPECT_EQ(m.ToolTip, " [" + rt::format_number(20 * s.ScalaMomentoPicArm5, "0.0") + " kg\xC2\xB7m]");
        m = PicArm5_MouseMove(PicArm5, s, s.XAppoggiVista[0] - 1, 40, passo, false, c);
        EXPECT_FALSE(m.SulSolaio);
        EXPECT_EQ(m.ToolTip, "");
        m = PicArm5_MouseMove(PicArm5, s, 12.5, 12.5, passo, true, c);
        EXPECT_DOUBLE_EQ(m.XCursore, 15);
        EXPECT_DOUBLE_EQ(m.YCursore, -10);

        // The click: the shear view; the menu: the moment view again.
        EXPECT_EQ(PicArm5_Click(PicArm5, r, k.s, Armature, c, s), "Aggiorna Taglio Resistente");
        EXPECT_EQ(s.SceltaDiagrammaPicArm5, 1);
        EXPECT_GT(s.TaglioResistenteMax, 0);
        const Bmp tr(file("_TagRes.bmp"));
        ASSERT_TRUE(tr.ok);
        salva(PicArm5, metodo ? "solaio_picarm5_tag_slu.png" : "solaio_picarm5_tag.png");
        m = PicArm5_MouseMove(PicArm5, s, s.XAppoggiVista[1] + 10, -s.YAssePicArm5 - 20, passo, false, c);
        EXPECT_EQ(m.ToolTip, " [" + rt::format_number(20 * s.ScalaTaglioPicArm5, "0.0") + " kg]");
        EXPECT_EQ(PicArm5_Menu(PicArm5, r, k.s, Armature, c, s, false), "Aggiorna Momento Resistente");
        EXPECT_EQ(s.SceltaDiagrammaPicArm5, 2);
        EXPECT_EQ(PicArm5_Menu(PicArm5, r, k.s, Armature, c, s, true), "Aggiorna Taglio Resistente");

        // A bottom bar of span 2 deleted: the moment view redrawn with the lower curve there.
        const double x = s.XAppoggiVista[2] + k.s.Luce(2) / 2;
        const InviluppoResistente prima = MomentoResistenteVista(s, r, Armature);
        const double valore = prima.Inferiore.at(z(static_cast<int>(std::lround(x - prima.X0))));
        int tolto = 0;
        for (int f = 1; f <= Armature.NumFerri && !tolto; ++f) {
            bool sopra = false, sotto = false;
            PartiMomento(Armature, f, TipoPerMomento(Armature, f), x, sopra, sotto);
            if (sotto) tolto = f;
        }
        ASSERT_GT(tolto, 0);
        const long ricalcoli = s.Ricalcoli;
        EliminaFerro(tolto);
        s.SceltaDiagrammaPicArm5 = 0;
        DisegnaVistaMomento(PicArm5, r, k.s, Armature, c, s);
        EXPECT_EQ(s.Ricalcoli, ricalcoli + 1);
        const InviluppoResistente dopo = MomentoResistenteVista(s, r, Armature);
        EXPECT_LT(dopo.Inferiore.at(z(static_cast<int>(std::lround(x - dopo.X0)))), valore);
        EXPECT_EQ(s.Ricalcoli, ricalcoli + 1);  // nothing changed since the redraw
    }
}

// Pins the report pictures' curves drawn over their own titles: the envelope (red) once reached
// to 5.5 pixels from the bottom, through the title standing there. Every segment of the curve
// now ends above the title's top, and below the picture's top edge.
TEST_F(VisteSolaio, ReportPicturesKeepTheirCurveClearOfTheTitle) {
    // Three spans with cantilevers (the hogging moments govern the scale), and one span alone
    // (its sagging moment does, drawn below the axis, towards the title).
    for (int campate : {3, 1}) {
        SCOPED_TRACE(campate);
        DatiSolaio dati = prova::TreCampate(0, campate);
        if (campate == 1) dati.LuceSbalzoSin = dati.LuceSbalzoDes = 0;
        const prova::Corsa k = prova::Esegui(dati);
        ASSERT_TRUE(k.r.Riuscito) << k.r.Messaggio;
        for (bool momento : {true, false}) {
            SCOPED_TRACE(momento);
            platform::Surface pic;
            const ImpostazioneDiagrammaSolaio d = momento ? Vista_PicMomento(pic, k.r, c) : Vista_PicTaglio(pic, k.r, c);
            ASSERT_GT(d.Scala, 0);
            std::vector<platform::DrawOp> ops;
            for (const auto& op : pic.ops()) {
                if (const auto* b = std::get_if<platform::BatchOp>(&op)) platform::expand_batch(*b, ops);
                else ops.push_back(op);
            }
            double titolo = -1, basso = -1e9, alto = 1e9;
            int tratti = 0;
            for (const auto& op : ops) {
                if (const auto* t = std::get_if<platform::TextOp>(&op); t && t->text.starts_with("Diagramma inviluppo"))
                    titolo = t->y;
                if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(12)) {
                    basso = std::max({basso, l->y1, l->y2});
                    alto = std::min({alto, l->y1, l->y2});
                    ++tratti;
                }
            }
            ASSERT_GT(titolo, 0);
            ASSERT_GT(tratti, 2);
            EXPECT_LT(basso, titolo - 2 * d.k);
            EXPECT_GT(alto, 0);
            salva(pic, std::string(momento ? "solaio_relazione_momento" : "solaio_relazione_taglio") +
                           (campate == 1 ? "_una_campata.png" : ".png"));
        }
    }
}

TEST_F(VisteSolaio, AResistingMaximumAboveTheDesignOneDrawsTwice) {
    const prova::Corsa k = prova::Esegui(prova::TreCampate(0));
    ASSERT_TRUE(k.r.Riuscito) << k.r.Messaggio;
    Armature.Ferri.Dimensiona(10, 8);
    Armature.NumFerri = 1;
    Armature.Ferri.TipoFerro(1) = "dir_inf";
    Armature.Ferri.TestoFerro(1) = "6" + std::string(rt::kDiameterSign) + "26   L=900";
    Armature.Ferri.XVertice(1, 1) = k.s.X(1);
    Armature.Ferri.XVertice(1, 2) = k.s.X(3);
    platform::Surface PicArm5(1300, 230);
    StatoPicArm5Solaio s;
    EXPECT_EQ(DisegnaVistaMomento(PicArm5, k.r, k.s, Armature, c, s), 2);
    EXPECT_GT(s.MomentoResistenteMax, s.MomentoMaxDiagramma);
    // The second drawing's scale holds the whole resisting curve.
    EXPECT_LE(s.MomentoResistenteMax / s.ScalaMomentoPicArm5, (s.ScaleHeight - 19 * s.ScalaPicArm5) / 2);
    EXPECT_EQ(s.Ricalcoli, 1);
    Armature.NumFerri = 0;
    EXPECT_EQ(DisegnaVistaMomento(PicArm5, k.r, k.s, Armature, c, s), 1);
    EXPECT_EQ(s.MomentoResistenteMax, 0);
}

TEST_F(VisteSolaio, BadInputDrawsTheFramesOnly) {
    const RisultatiSolaio fallita;
    platform::Surface Pic1(300, 603), Pic2(900, 300), picMom, PicArm5(1200, 220);
    StatoSchemaCarichiSolaio st;
    Vista_CondizioniCarico(Pic1, fallita, true, st, c);
    EXPECT_EQ(Vista_Momento(Pic2, fallita, c).Scala, 0);
    EXPECT_EQ(Vista_PicMomento(picMom, fallita, c).Scala, 0);
    EXPECT_EQ(MouseMoveDiagrammaSolaio(Pic2, nullptr, fallita, true, 100, 100, c).ToolTip, "");
    EXPECT_EQ(MouseMoveCarichiSolaio(Pic1, fallita, true, st, 100, 100, c).ToolTip, "");
    // A slab with no load at all: every maximum 0, frames and no diagram.
    const prova::Corsa k = prova::Esegui(prova::TreCampate(0));
    ASSERT_TRUE(k.r.Riuscito);
    RisultatiSolaio zero = prova::UnaCampata(4, 0, 0, 0);
    EXPECT_EQ(Vista_Taglio(Pic2, zero, c).Scala, 0);
    StatoPicArm5Solaio s;
    DisegnaVistaMomento(PicArm5, fallita, k.s, Armature, c, s);
    EXPECT_EQ(s.ScalaMomentoPicArm5, 0);
    DisegnaVistaTaglio(PicArm5, k.r, k.s, c, s);  // no bars needed for the concrete
    EXPECT_GT(s.TaglioResistenteMax, 0);
    std::string passo = "abc";
    EXPECT_EQ(PicArm5_MouseMove(PicArm5, s, 500, 50, passo, true, c).XCursore, 500);
    EXPECT_EQ(passo, "0");
}

}  // namespace
}  // namespace dunor
