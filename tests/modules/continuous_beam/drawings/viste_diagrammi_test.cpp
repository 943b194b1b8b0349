// The result views, the load-condition scheme and the resisting diagrams drawn on surfaces: what
// each draws (read from the surface's ops), their layout, their read-outs, the bitmaps. With
// DUNOR_DOCS_DIR set the pictures are also saved there as PNG, for the documentation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/drawings/diagrammi.h"
#include "modules/continuous_beam/drawings/diagrammi_resistenti.h"
#include "modules/continuous_beam/drawings/letture_diagrammi.h"
#include "modules/continuous_beam/drawings/schema_carichi.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/trap.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {
namespace {

namespace fs = std::filesystem;

RisultatiTrave Esegui(const Trave& t) {
    PreparaMateriali();
    RisultatiTrave r = AnalizzaTrave(t.d, Opzioni());
    EXPECT_TRUE(r.Riuscito) << r.Messaggio;
    return r;
}

template <class Op>
std::vector<Op> Ops(const platform::Surface& s) {
    std::vector<Op> v;
    for (const auto& o : s.ops())
        if (const Op* p = std::get_if<Op>(&o)) v.push_back(*p);
    return v;
}
int Linee(const platform::Surface& s, int colore) {
    int k = 0;
    for (const auto& l : Ops<platform::LineOp>(s)) k += l.color == platform::qb_color(colore) ? 1 : 0;
    return k;
}
bool Testo(const platform::Surface& s, const std::string& t) {
    for (const auto& o : Ops<platform::TextOp>(s))
        if (o.text == t) return true;
    return false;
}
void Documenta(const platform::Image& img, const char* nome) {
    if (const char* d = std::getenv("DUNOR_DOCS_DIR")) {
        ASSERT_TRUE(img.save_png((fs::path(d) / nome).string()));
    }
}
void Documenta(const platform::Surface& s, const char* nome) { Documenta(s.render(), nome); }

// A working folder of its own for the bitmaps.
struct Cartella {
    fs::path dir = fs::temp_directory_path() / ("cbdiagrammi-" + std::to_string(::getpid()));
    Cartella() { fs::create_directories(dir / "Img"); }
    ~Cartella() { fs::remove_all(dir); }
    ContestoViste contesto() const {
        ContestoViste c;
        c.CartellaImmagini = (dir / "Img").string();
        c.NomeFileBase = "trave.a";
        return c;
    }
};

// Three spans with cantilevers, a variable load on every span, load patterns.
Trave TraveViste() {
    Trave t(3, 500, 30, 50, 1000);
    t.campata(2, 600, 30, 60, 1200);
    t.d.LuceCampata[0] = 155;
    t.d.CaricoG1[0] = 1000;
    t.d.LuceCampata[4] = 120;
    t.d.CaricoG1[4] = 1000;
    for (int i = 1; i <= 3; ++i) t.distribuito(i, 1500, 1500, 0, i == 2 ? 600 : 500, 2);
    t.forza(2, 2000, 250, 3);
    t.coppia(2, 500, 100, 3);
    t.pattern();
    return t;
}

TEST(VisteDiagrammi, Disposizione) {
    const RisultatiTrave r = Esegui(Trave(2, 300, 30, 50, 1000));
    const auto pic2 = ImpostaDiagramma(r, VistaDiagramma::Momento, 750, 300);
    EXPECT_DOUBLE_EQ(pic2.ScaleWidth, 750);
    EXPECT_DOUBLE_EQ(pic2.XAppoggiVista[1], 75);
    EXPECT_DOUBLE_EQ(pic2.k, 1);
    EXPECT_DOUBLE_EQ(pic2.YAsse, -150 - 9);
    EXPECT_NEAR(pic2.Scala, 2 * MomentoMassimoDiagramma(r) / (300 - 29), 1e-9);
    const auto mom = ImpostaDiagramma(r, VistaDiagramma::PicMomento, 670, 250);
    EXPECT_DOUBLE_EQ(mom.ScaleWidth, 900);
    EXPECT_DOUBLE_EQ(mom.XAppoggiVista[1], 140);
    EXPECT_DOUBLE_EQ(mom.XAppoggiVista[3], 740);
    const auto tag = ImpostaDiagramma(r, VistaDiagramma::Taglio, 750, 300);
    EXPECT_NEAR(tag.Scala, 2 * r.TaglioMax / (300 - 28), 1e-9);
    Trave t(2, 300, 30, 50, 1000);
    t.d.LuceCampata[0] = 25;
    t.d.CaricoG1[0] = 500;
    EXPECT_DOUBLE_EQ(ImpostaDiagramma(Esegui(t), VistaDiagramma::PicMomento, 670, 250).XAppoggiVista[1], 170);
    const DisposizioneDiagrammi d = SettaggioVistaDiagrammi(1000, 600);
    EXPECT_DOUBLE_EQ(d.Pic2.Left, 304);
    EXPECT_DOUBLE_EQ(d.Pic2.Height, 298);
    EXPECT_DOUBLE_EQ(d.Pic3.Top, 302);
    EXPECT_DOUBLE_EQ(d.Pic3.Width, 694);
}

TEST(VisteDiagrammi, BarraDiScala) {
    struct Caso {
        double scala, ya;
        int primo, atteso;
    };
    const Caso casi[] = {{50, -100, 2000, 2000}, {50, -100, 1000, 1000}, {10, -100, 2000, 500},
                         {10, -100, 1000, 500},  {0.5, -100, 2000, 50},  {30, -100, 2000, 1000}};
    for (const auto& c : casi)
        EXPECT_EQ(ValoreBarraScala(c.scala, c.ya, c.primo), c.atteso) << c.scala << " " << c.primo;
}

// The screen keeps axis, supports, names, diagram and header; the bitmap also the title and the
// scale bar, which the screen paints over in white.
TEST(VisteDiagrammi, MomentoETaglioConBitmap) {
    Cartella cartella;
    const ContestoViste c = cartella.contesto();
    const RisultatiTrave r = Esegui(TraveViste());
    platform::Surface pic2(1000, 300), pic3(1000, 300), picMom, picTag;
    const auto m = Vista_Momento(pic2, r, c);
    const auto t = Vista_Taglio(pic3, r, c);
    platform::Image bmp;
    ASSERT_TRUE(bmp.load_file((cartella.dir / "Img" / "trave.a_DiagMom.bmp").string()));
    ASSERT_EQ(bmp.width(), 1000);
    Documenta(bmp, "trave-diagramma-momento-bitmap.png");
    Vista_PicMomento(picMom, r, c);
    Vista_PicTaglio(picTag, r, c);
    EXPECT_EQ(picMom.width_pixels(), 670);
    EXPECT_EQ(picTag.height_pixels(), 250);
    EXPECT_GT(Linee(pic2, 12), 1000);  // the envelope, a segment per centimetre and more
    EXPECT_GT(Linee(pic3, 12), 20);
    EXPECT_TRUE(Testo(pic2, "Momento [kg\xC2\xB7m]"));
    EXPECT_TRUE(Testo(pic3, "Taglio [kg]"));
    EXPECT_TRUE(Testo(pic2, "A2"));
    // The title and the scale bar only in the bitmap.
    EXPECT_FALSE(Testo(pic2, "Diagramma inviluppo del momento flettente"));
    EXPECT_FALSE(Testo(pic3, "Diagramma inviluppo del taglio"));
    platform::Image finale;
    ASSERT_TRUE(finale.load_file((cartella.dir / "Img" / "trave.a_DiagTag.bmp").string()));
    EXPECT_EQ(finale.width(), 670);
    const platform::Image schermo = pic2.render();
    const auto barra = pic2.to_pixels(m.XAppoggiVista[0] - 50, 20 * m.k + 5 * m.k);
    const int px = static_cast<int>(std::lround(barra.x)), py = static_cast<int>(std::lround(barra.y));
    EXPECT_NE(bmp.pixel(px, py) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(schermo.pixel(px, py) & 0xFFFFFF, 0xFFFFFFu);
    // The support moments stand where the view's scale puts them.
    const double x2 = m.XAppoggiVista[2];
    bool verticale = false;
    for (const auto& l : Ops<platform::LineOp>(pic2))
        if (l.color == platform::qb_color(12) && l.x1 == x2 && l.x2 == x2 && std::fabs(l.y1 + m.YAsse) < 1e-9) {
            EXPECT_NEAR(l.y2, -(m.YAsse - r.MomentoAppoggioEstremo[2] / m.Scala), 1e-6);
            verticale = true;
        }
    EXPECT_TRUE(verticale);
    EXPECT_GT(t.Scala, 0);
    Documenta(pic2, "trave-diagramma-momento.png");
    Documenta(pic3, "trave-diagramma-taglio.png");
}

// Maxima of 0: axis, supports and header, no diagram, no scale bar, no division.
TEST(VisteDiagrammi, MassimiNulli) {
    Cartella cartella;
    RisultatiTrave r = Esegui(Trave(2, 400, 30, 50, 1000));
    r.MomentoMaxCampate = r.MomentoMaxAppoggi = r.TaglioMax = 0;
    for (auto vista : {Vista_Momento, Vista_Taglio}) {
        platform::Surface s(800, 300);
        const auto d = vista(s, r, cartella.contesto());
        EXPECT_EQ(d.Scala, 0);
        EXPECT_EQ(Linee(s, 12), 0);
        EXPECT_GE(Linee(s, 0), 1);  // the axis
        EXPECT_FALSE(Testo(s, "0"));
        EXPECT_TRUE(Testo(s, "Momento [kg\xC2\xB7m]") || Testo(s, "Taglio [kg]"));
    }
}

// A missing "\Img" folder: the view is drawn all the same and the failure logged.
TEST(VisteDiagrammi, CartellaImmaginiMancante) {
    const RisultatiTrave r = Esegui(Trave(2, 400, 30, 50, 1000));
    ContestoViste c;
    c.CartellaImmagini = (fs::temp_directory_path() / "cbdiagrammi-nessuna" / "Img").string();
    std::string log;
    rt::set_log_sink([&](std::string_view righe) { log += std::string(righe) + "\n"; });
    platform::Surface s(800, 300);
    Vista_Momento(s, r, c);
    rt::set_log_sink({});
    EXPECT_NE(log.find("02-VM "), std::string::npos) << log;
    EXPECT_NE(log.find("Errore 76"), std::string::npos) << log;
    EXPECT_GT(Linee(s, 12), 100);
}

TEST(VisteDiagrammi, Letture) {
    Trave tr(3, 500, 30, 50, 1000);
    tr.d.LuceCampata[0] = 150;
    tr.d.CaricoG1[0] = 1000;
    const RisultatiTrave r = Esegui(tr);
    platform::Surface pic2(1000, 300), pic3(1000, 300);
    const ContestoViste c;
    const auto m = Vista_Momento(pic2, r, c);
    // Exactly over an inner support: the span on its right, X=0; on the axis M is 0.
    LetturaDiagramma l = LeggiDiagramma(r, true, pic2, m.XAppoggiVista[2], -m.YAsse, c);
    EXPECT_EQ(l.CampataCorrente, 2);
    EXPECT_TRUE(l.SullaTrave);
    EXPECT_EQ(l.ToolTip.substr(0, 12), "X=0 [cm]  M=");
    EXPECT_NEAR(l.Valore, 0, 1e-9);
    // The left cantilever: the distance from support 1.
    l = LeggiDiagramma(r, true, pic2, m.XAppoggiVista[0] + 30, -m.YAsse + 10, c);
    EXPECT_EQ(l.CampataCorrente, 0);
    EXPECT_EQ(l.ToolTip.substr(0, 10), "X=120 [cm]");
    // The diagram's value there, whatever the pointer's height: 30 cm from the free end under
    // 1000 kg/m, −1000·0.3²/2.
    EXPECT_NEAR(l.Valore, -1000 * 0.3 * 0.3 / 2, 1e-9);
    // Shear: above the axis is positive, in kg.
    const auto t = Vista_Taglio(pic3, r, c);
    l = LeggiDiagramma(r, false, pic3, t.XAppoggiVista[1] + 100, -t.YAsse - 20, c);
    // 1 m into span 1: the three-moment equation with −1125 over support 1 gives −2200 over
    // support 2, so R = 2500 − 1075/5 and V = R − 1000.
    EXPECT_NEAR(l.Valore, 1285, 1e-3);
    EXPECT_EQ(l.ToolTip.substr(l.ToolTip.size() - 5), " [kg]");
    // Off the beam: no tooltip.
    EXPECT_EQ(LeggiDiagramma(r, true, pic2, 5, 50, c).ToolTip, "");
    // The crosshair: four dotted lines on the hovered picture, one on the other, none kept.
    const std::size_t prima2 = pic2.ops().size(), prima3 = pic3.ops().size();
    MouseMoveDiagramma(pic2, &pic3, r, true, 400, 120, c);
    EXPECT_EQ(pic2.ops().size(), prima2 + 4);
    EXPECT_EQ(pic3.ops().size(), prima3 + 1);
    MouseMoveDiagramma(pic2, &pic3, r, true, 420, 120, c);
    EXPECT_EQ(pic2.ops().size(), prima2 + 4);
}

// ---- load-condition scheme

struct Passo {
    int altezza;
    std::vector<platform::DrawOp> ops;
};

std::vector<Passo> Schema(const RisultatiTrave& r, SchemaCarichi& sc, const ContestoViste& base,
                          platform::Surface& s) {
    std::vector<Passo> passi;
    ContestoViste c = base;
    c.Ridimensiona = [&](platform::Surface& p, int w, int h) {
        passi.push_back({h, p.ops()});
        p.resize(w, h);
    };
    Vista_CondizioniCarico(s, r, c, sc);
    return passi;
}

TEST(SchemaCarichi, Altezze) {
    struct Caso {
        int n;
        bool tutte;
        int altezza;
        double top, titolo;
    };
    const Caso casi[] = {{1, true, 240, 0, 225}, {2, true, 288, 110, 315}, {4, true, 480, 330, 495},
                         {3, false, 180, 220, 135}};
    for (const auto& k : casi) {
        const DimensioniSchema d = DimensioniPrimoPasso(k.n, k.tutte);
        EXPECT_EQ(d.AltezzaPx, k.altezza) << k.n;
        EXPECT_DOUBLE_EQ(d.ScaleTop, k.top) << k.n;
        EXPECT_DOUBLE_EQ(d.TitoloPx, k.titolo) << k.n;
        Trave t(k.n, 400, 30, 50, 1000);
        t.pattern(k.tutte);
        const RisultatiTrave r = Esegui(t);
        Cartella cartella;
        SchemaCarichi sc;
        platform::Surface s(300, 603);
        const auto passi = Schema(r, sc, cartella.contesto(), s);
        ASSERT_EQ(passi.size(), 2u);
        EXPECT_EQ(passi[0].altezza, k.altezza);
        EXPECT_EQ(passi[1].altezza, 603);
        EXPECT_EQ(s.height_pixels(), 603);
        // The first pass' title at its height in pixels, on its ScaleTop.
        bool titolo = false;
        for (const auto& o : passi[1].ops)
            if (const auto* tx = std::get_if<platform::TextOp>(&o); tx && tx->text == "Schema condizioni di carico") {
                const double ky = (400.0 * k.n + 150) / 300;
                EXPECT_NEAR(tx->y, k.titolo * ky, 1e-9) << k.n;
                EXPECT_DOUBLE_EQ(tx->state.map.top, k.top) << k.n;
                titolo = true;
            }
        EXPECT_TRUE(titolo) << k.n;
        EXPECT_TRUE(fs::exists(cartella.dir / "Img" / "trave.a_CdC.bmp"));
        // The screen: a header band, no title, one condition number per condition.
        EXPECT_TRUE(Testo(s, "Condizioni di Carico"));
        EXPECT_FALSE(Testo(s, "Schema condizioni di carico"));
        EXPECT_EQ(Testo(s, std::to_string(k.n + 1) + "\xC2\xB0"), k.tutte);
        EXPECT_EQ(sc.ScalaCarichiDistribuiti, k.n < 3 ? 0.05 : 0.04);
    }
}

// A variable row shows only in the conditions that load its span; a permanent one in all; the
// read-out names the band and the row under the mouse.
TEST(SchemaCarichi, RigheECondizioniELettura) {
    Trave t(2, 500, 30, 50, 800);
    t.distribuito(1, 1200, 1200, 100, 300, 2);
    t.distribuito(2, 600, 900, 0, 500, 1);
    t.pattern();
    const RisultatiTrave r = Esegui(t);
    SchemaCarichi sc;
    platform::Surface s(300, 603);
    Vista_CondizioniCarico(s, r, ContestoViste{}, sc);
    const double ky = s.scale_height() / 603;
    for (int h = 1; h <= 3; ++h) {
        // Green strokes inside the band of condition h: 4 per row drawn.
        const double alto = (90.0 * h + 20) * ky, basso = alto - 90 * ky;
        int verdi = 0;
        for (const auto& l : Ops<platform::LineOp>(s))
            if (l.color == platform::qb_color(2) && l.y1 <= alto && l.y1 > basso) ++verdi;
        EXPECT_EQ(verdi, 4 * (1 + (r.CampataCaricata[z(h)][1] ? 1 : 0))) << h;
    }
    EXPECT_EQ(sc.BarraStato, rt::format_number(sc.XAppoggiVista[1], "0.0"));
    // The band of span 1 in condition 1.
    const double q0 = sc.QuoteCarichiPic1[1][0];
    const double xm = sc.XAppoggiVista[1] + 250;
    LetturaSchema l = MouseMoveSchema(s, r, sc, xm, -q0 - 800 * 0.1 / 2, ContestoViste{});
    EXPECT_EQ(l.CampataCorrente, 1);
    EXPECT_EQ(l.ToolTip, "Camp.1  Qperm=800 [kg/m]");
    // The variable row of span 1, in a condition that loads it.
    int h = 1;
    while (!r.CampataCaricata[z(h)][1]) ++h;
    const double lv = sc.QuoteCarichiPic1[z(h)][1];
    l = MouseMoveSchema(s, r, sc, sc.XAppoggiVista[1] + 200, -lv - 1200 * 0.05 / 2, ContestoViste{});
    EXPECT_EQ(l.ToolTip, "Camp.1  Qvar=1200 [kg/m]");
    EXPECT_EQ(Ops<platform::FloodFillOp>(s).size(), 1u);
    // Nothing under the mouse: no tooltip, the highlight gone.
    l = MouseMoveSchema(s, r, sc, 5, 5, ContestoViste{});
    EXPECT_EQ(l.ToolTip, "");
    EXPECT_EQ(Ops<platform::FloodFillOp>(s).size(), 0u);
    EXPECT_EQ(Testo(s, "Condizioni di Carico"), true);
}

// ---- resisting diagrams

TEST(DisposizionePicArm5, ComeLEditor) {
    // 800 between the end supports, cantilevers of 150 and 100: 1220 wide, support 1 at 230.
    TraveArmature t = prova::Trave({{150, 50}, {400, 50}, {400, 50}, {100, 50}});
    StatoPicArm5 s;
    ImpostaPicArm5(s, t, 1220, 400);
    EXPECT_DOUBLE_EQ(s.ScaleWidth, 1220);
    EXPECT_DOUBLE_EQ(s.ScalaPicArm5, 1);
    EXPECT_DOUBLE_EQ(s.XOrigine, 610);
    EXPECT_DOUBLE_EQ(s.XPrimoAppoggioVista, 230);
    EXPECT_DOUBLE_EQ(s.YAssePicArm5, -200 - 9);
    // 903 with a cantilever of 154: the editor puts support 1 at 240 (the analysis at 230), and
    // so does this picture, where the editor's bars stand.
    TraveArmature u = prova::Trave({{154, 50}, {903, 50}, {0, 50}});
    ASSERT_EQ(u.XA[1], 240);
    ASSERT_EQ(u.XI[1], 230);
    ImpostaPicArm5(s, u, 1227, 300);
    EXPECT_DOUBLE_EQ(s.XPrimoAppoggioVista, 240);
    u.XA.clear();  // computed the editor's way when the record has none
    ImpostaPicArm5(s, u, 1227, 300);
    EXPECT_DOUBLE_EQ(s.XPrimoAppoggioVista, 240);
    EXPECT_DOUBLE_EQ(s.XAppoggiVista[2], 240 + 903);
}

struct VisteResistenti : ::testing::Test {
    RisultatiTrave r;
    TraveArmature t;
    StatoArmature a;
    Cartella cartella;
    ContestoViste c = cartella.contesto();
    void Prepara(const Trave& tr) {
        r = Esegui(tr);
        t = TraveArmatureDa(tr.d, r, OpzioniArmature{});
        t.XA = AscisseAppoggi(t, t.LunghezzaTotale() + t.LuceSbalzoSin() + t.LuceSbalzoDes() + 170);
        a.Ferri.Dimensiona(10, 8);
        a.Staffe.Dimensiona(6);
    }
    int Ferro(const char* tipo, int n, int d, double x1, double x2) {
        const int f = ++a.NumFerri;
        a.Ferri.TipoFerro(f) = tipo;
        a.Ferri.NumFerriGruppo(f) = n;
        a.Ferri.Diametro(f) = d;
        a.Ferri.XVertice(f, 1) = x1;
        a.Ferri.XVertice(f, 2) = x2;
        return f;
    }
    void Staffe(double x1, double x2) {
        const int s = ++a.NumStaffe;
        a.Staffe.FiBloc(s) = 8;
        a.Staffe.PasBloc(s) = 15;
        a.Staffe.BracBloc(s) = 2;
        a.Staffe.XVerticeBlocco(s, 1) = x1;
        a.Staffe.XVerticeBlocco(s, 2) = x2;
    }
    // Bars along the editor's supports.
    void Armatura() {
        const auto& X = t.XA;
        Ferro("dir_inf", 3, 16, X[0] + 3, X[t.n + 1] + t.LuceSbalzoDes() - 3);
        Ferro("dir_sup", 2, 14, X[0] + 3, X[t.n + 1] + t.LuceSbalzoDes() - 3);
        for (int k = 1; k <= t.n + 1; ++k) Ferro("dir_sup", 3, 16, X[k] - 150, X[k] + 150);
        Staffe(X[0] + 3, X[t.n + 1] + t.LuceSbalzoDes() - 3);
    }
};

// A left cantilever of 155: the editor's supports stand 10 cm right of the analysis'; the design
// envelope is drawn on the editor's supports, where the bars and their resisting lines are.
TEST_F(VisteResistenti, SugliAppoggiDelleBarre) {
    Prepara(TraveViste());
    ASSERT_EQ(DeltaAscisse(t), 10);
    Armatura();
    platform::Surface p(1100, 300);
    StatoPicArm5 s;
    VistaArm_MomDopoCalcolo(p, r, t, a, c, s);
    EXPECT_GT(s.MomentoResistenteMax, 0);
    EXPECT_DOUBLE_EQ(s.XAppoggiVista[2], t.XA[2]);
    const double ya = s.YAssePicArm5;
    // The support verticals of the design envelope (hogging everywhere: the cantilevers) stand
    // on the editor's supports.
    int progetto = 0;
    for (const auto& l : Ops<platform::LineOp>(p))
        if (l.color == platform::qb_color(12) && l.x1 == l.x2 && std::fabs(l.y1 + ya) < 1e-9 && l.y2 < l.y1) {
            EXPECT_TRUE(std::find(t.XA.begin() + 1, t.XA.end(), l.x1) != t.XA.end()) << l.x1;
            ++progetto;
        }
    EXPECT_EQ(progetto, t.n + 1);
    // The top resisting line over support 2 steps up at the extra bar's ends, symmetric about
    // the design vertical.
    std::vector<double> gradini;
    for (const auto& l : Ops<platform::LineOp>(p))
        if (l.color == platform::qb_color(3) && l.x1 == l.x2 && l.y1 != l.y2 && std::fabs(l.x1 - t.XA[2]) < 200)
            gradini.push_back(l.x1);
    ASSERT_GE(gradini.size(), 2u);
    EXPECT_DOUBLE_EQ(gradini.front() + gradini.back(), 2 * t.XA[2]);
    EXPECT_TRUE(fs::exists(cartella.dir / "Img" / "trave.a_MomRes.bmp"));
    EXPECT_TRUE(Testo(p, "Momento Resistente [kg\xC2\xB7m]"));
    Documenta(p, "trave-picarm5-momento.png");

    VistaArm_Taglio(p, r, t, a, c, s);
    EXPECT_GT(s.TaglioResistenteMax, 0);
    EXPECT_GT(Linee(p, 12), 10);
    EXPECT_GT(Linee(p, 3), 2);
    EXPECT_TRUE(fs::exists(cartella.dir / "Img" / "trave.a_TagRes.bmp"));
    Documenta(p, "trave-picarm5-taglio.png");
}

// Limit states, a variable force at mid-span: the design shear of the view steps by the design
// force, as the moment is drawn from design values. The limit-state header has its subscript
// 4 pixels lower.
TEST_F(VisteResistenti, TaglioInValoriDiCalcoloEIntestazioneSLU) {
    Trave tr(1, 500, 30, 50, 1000);
    tr.sl().forza(1, 1000, 250, 2);
    Prepara(tr);
    Armatura();
    platform::Surface p(800, 300);
    StatoPicArm5 s;
    VistaArm_Taglio(p, r, t, a, c, s);
    const double xf = t.XA[1] + 250;
    int passi = 0;
    for (const auto& l : Ops<platform::LineOp>(p))
        if (l.color == platform::qb_color(12) && l.x1 == xf && l.x2 == xf) {
            EXPECT_NEAR((l.y2 - l.y1) * s.ScalaTaglioPicArm5, 1500, 1e-6);
            ++passi;
        }
    EXPECT_EQ(passi, 2);
    double y1 = 0, y2 = 0;
    for (const auto& o : Ops<platform::TextOp>(p)) {
        if (o.text == "Taglio Resistente SLU (V") y1 = o.y;
        if (o.text == "Rcd") y2 = o.y;
    }
    EXPECT_NEAR(y2 - y1, 4 * s.ScalaPicArm5, 1e-9);
}

// Every maximum 0 and no bars: axis, supports, title and header, no diagram.
TEST_F(VisteResistenti, MassimiNulli) {
    Prepara(Trave(2, 400, 30, 50, 1000));
    r.MomentoMaxCampate = r.MomentoMaxAppoggi = r.TaglioMax = 0;
    platform::Surface p(800, 300);
    StatoPicArm5 s;
    VistaArm_MomDopoCalcolo(p, r, t, a, c, s);
    EXPECT_EQ(s.ScalaMomentoPicArm5, 0);
    EXPECT_EQ(Linee(p, 12) + Linee(p, 3), 0);
    EXPECT_GE(Linee(p, 0), 2);
    EXPECT_TRUE(Testo(p, "Momento Resistente [kg\xC2\xB7m]"));
    VistaArm_Taglio(p, r, t, a, c, s);
    EXPECT_EQ(Linee(p, 12) + Linee(p, 3), 0);
    // Bars but no design moment: the resisting moment sets the scale on the second drawing.
    Armatura();
    VistaArm_MomDopoCalcolo(p, r, t, a, c, s);
    EXPECT_GT(s.ScalaMomentoPicArm5, 0);
    EXPECT_GT(Linee(p, 3), 2);
}

// The moment diagram after a change of the bars saves its bitmap once, from its last drawing: the
// picture, the bitmap and the picture's state are those of drawing it, and drawing it again when
// a resisting moment was found, each drawing saving its bitmap. Through a sequence of states: the
// first drawing, bars moved and added (a larger maximum), a shear view between, every bar removed
// (no resisting moment: one drawing, which saves), bars back.
TEST_F(VisteResistenti, UnDisegnoComeDueDopoOgniModifica) {
    Prepara(TraveViste());
    Armatura();
    platform::Surface uno(1100, 300), due(1100, 300);
    StatoPicArm5 s1, s2;
    const fs::path bmp = cartella.dir / "Img" / "trave.a_MomRes.bmp";
    const StatoArmature piena = a;
    const std::vector<std::function<void()>> passi = {
        [] {},
        [&] {
            for (int v = 1; v <= 2; ++v) a.Ferri.XVertice(3, v) += 37;
        },
        [&] { Ferro("dir_inf", 4, 20, t.XA[1] + 50, t.XA[2] - 50); },
        [&] {
            VistaArm_Taglio(uno, r, t, a, c, s1);
            VistaArm_Taglio(due, r, t, a, c, s2);
        },
        [&] {
            a.NumFerri = 0;
            a.NumStaffe = 0;
        },
        [&] { a = piena; },
    };
    for (std::size_t k = 0; k < passi.size(); ++k) {
        SCOPED_TRACE(k);
        passi[k]();
        VistaArm_Mom(due, r, t, a, c, s2);
        if (s2.MomentoResistenteMax > 0) VistaArm_Mom(due, r, t, a, c, s2);
        const std::string atteso = rt::read_file(bmp);
        fs::remove(bmp);
        VistaArm_MomDopoCalcolo(uno, r, t, a, c, s1);
        EXPECT_TRUE(uno.ops() == due.ops());
        EXPECT_TRUE(rt::read_file(bmp) == atteso);
        EXPECT_EQ(s1.MomentoResistenteMax, s2.MomentoResistenteMax);
        EXPECT_EQ(s1.ScalaMomentoPicArm5, s2.ScalaMomentoPicArm5);
        EXPECT_TRUE(uno.render() == due.render());
    }
}

TEST_F(VisteResistenti, ClickELettura) {
    Prepara(Trave(2, 400, 30, 50, 1000));
    Armatura();
    platform::Surface p(1000, 300);
    StatoPicArm5 s;
    VistaArm_MomDopoCalcolo(p, r, t, a, c, s);
    int distinte = 0;
    const auto distinta = [&] { ++distinte; };
    EXPECT_EQ(PicArm5_Click(p, r, t, a, c, s, distinta), "Aggiorna Taglio Resistente");
    EXPECT_TRUE(Testo(p, "Taglio Resistente [kg]"));
    EXPECT_EQ(PicArm5_Click(p, r, t, a, c, s, distinta), "Aggiorna Distinta Staffe");
    EXPECT_EQ(distinte, 1);
    EXPECT_EQ(PicArm5_Click(p, r, t, a, c, s, distinta), "Aggiorna Momento Resistente");
    EXPECT_TRUE(Testo(p, "Momento Resistente [kg\xC2\xB7m]"));

    // Snap 25: 62.5 → 75, 37.4 → 25, −12.5 → 0.
    struct Caso {
        double x, atteso;
    };
    std::string passo = "25";
    for (const Caso& k : {Caso{62.5, 75}, Caso{37.4, 25}, Caso{-12.5, 0}}) {
        const LetturaPicArm5 l = PicArm5_MouseMove(p, s, k.x, 100, passo, true, c);
        EXPECT_DOUBLE_EQ(l.XCursore, k.atteso) << k.x;
        EXPECT_DOUBLE_EQ(l.YCursore, -100) << k.x;
    }
    // A step of 0 with snap on: the box shows "0", the step is 1.
    passo = "0";
    EXPECT_DOUBLE_EQ(PicArm5_MouseMove(p, s, 37.4, 100, passo, true, c).XCursore, 37);
    EXPECT_EQ(passo, "0");
    // Snap off: the pointer as it is; the moment at the cursor's height, positive below the axis.
    const double x = s.XAppoggiVista[1] + 100, y = -s.YAssePicArm5 + 20;
    const LetturaPicArm5 l = PicArm5_MouseMove(p, s, x, y, passo, false, c);
    EXPECT_TRUE(l.SullaTrave);
    EXPECT_EQ(l.ToolTip, " [" + rt::format_number(20 * s.ScalaMomentoPicArm5, "0.0") + " kg\xC2\xB7m]");
    EXPECT_EQ(l.BarraStato, rt::format_number(x, "0") + "; " + rt::format_number(y, "0"));
    EXPECT_EQ(PicArm5_MouseMove(p, s, 2, y, passo, false, c).ToolTip, "");
}

// The pictures of the documentation: the load scheme of the beam of the views.
TEST(SchemaCarichi, Immagine) {
    const RisultatiTrave r = Esegui(TraveViste());
    SchemaCarichi sc;
    platform::Surface s(300, 603);
    Vista_CondizioniCarico(s, r, ContestoViste{}, sc);
    EXPECT_GT(Linee(s, 9), 8);  // forces and couples
    Documenta(s, "trave-schema-carichi.png");
    Cartella cartella;
    Vista_CondizioniCarico(s, r, cartella.contesto(), sc);
    platform::Image bmp;
    ASSERT_TRUE(bmp.load_file((cartella.dir / "Img" / "trave.a_CdC.bmp").string()));
    EXPECT_EQ(bmp.height(), 96 * 4);
    Documenta(bmp, "trave-schema-carichi-bitmap.png");
}

}  // namespace
}  // namespace dunor::test

namespace dunor::test {
namespace {

// The context of the program: units and the working folder's "\Img" under the root.
TEST(ContestoViste, DalloStatoDelProgramma) {
    PreparaMateriali();
    Unita.UMForza = "[daN";
    Unita.SistemaUniMis = "SI";
    Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    Percorsi.NomeFileBase = "Trave.2";
    const ContestoViste c = ContestoVisteCorrente();
    EXPECT_EQ(c.UMForza, "[daN");
    EXPECT_TRUE(c.SI());
    EXPECT_EQ(fs::path(c.Immagine("_CdC.bmp")), rt::map_path("C:\\Dunor\\Lavori\\Img") / "Trave.2_CdC.bmp");
    EXPECT_EQ(ContestoViste{}.Immagine("_CdC.bmp"), "");
}

}  // namespace
}  // namespace dunor::test
