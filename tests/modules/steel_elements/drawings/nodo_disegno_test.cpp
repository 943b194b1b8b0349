// The joint's construction drawing as the display list records it: the column, the beams and the
// front section against tables and an I-section outline computed here, the break lines, the
// texts, and the DXF file as ezdxf reads it against the screen's strokes.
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
#include "common/stato_percorsi.h"
#include "modules/steel_elements/analysis/nodo_configurazione.h"
#include "modules/steel_elements/drawings/nodo_disegno.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

// Rolled sections as the steel tables give them [cm] (EN 10365): h, b, tw, tf, r.
DimensioniProfilo Profilo(double h, double b, double tw, double tf, double r) {
    DimensioniProfilo p;
    p.Altezza = h, p.Larghezza = b, p.SpessoreAnima = tw, p.SpessoreAla = tf, p.RaggioRaccordo = r;
    return p;
}
const DimensioniProfilo kHEA200 = Profilo(19, 20, 0.65, 1.0, 1.8);
const DimensioniProfilo kIPE200 = Profilo(20, 10, 0.56, 0.85, 1.2);
const DimensioniProfilo kIPE300 = Profilo(30, 15, 0.71, 1.07, 1.5);

struct Seg {
    double x1, y1, x2, y2;
};
struct Traccia {
    std::vector<Seg> linee;        // "Linea" records, drawing coordinates
    std::vector<RecordDis> archi;  // "Arco"
    std::vector<RecordDis> testi;  // "Testo"
    MisureDisegnoNodo m;
};

class DisegnoNodo : public drawing_test::DrawingTest {
protected:
    DatiDisegnoNodo n;
    platform::Surface pic{1200, 700};
    void SetUp() override {
        DrawingTest::SetUp();
        n.Dati = DatiElemAccIniziali();
        n.Profili.NomeProfilo = {"HEA 200", "IPE 200", "IPE 200", "IPE 200", "IPE 200"};
        n.Profili.Dimensioni = {kHEA200, kIPE200, kIPE200, kIPE200, kIPE200};
        n.Profili.Trovato.fill(true);
    }
    void opz(int o) { SelezionaOpzione(n.Dati, o); }
    void chk(std::initializer_list<int> k) {
        for (int c : k) n.Dati.Caselle[c] = 1;
    }
    Traccia disegna() {
        AggiornaValoriElemAcc(n.Dati);
        Traccia t;
        IniziaPassoDisegno(pic);
        t.m = DisegnaNodo(n, pic);
        EXPECT_TRUE(FinePassoDisegno());
        for (const RecordDis& r : LeggiDisplayList()) {
            const std::string k = tipo_record(r);
            if (k == "Linea") t.linee.push_back({r.XInizio, r.YInizio, r.XFine, r.YFine});
            if (k == "Arco") t.archi.push_back(r);
            if (k == "Testo") t.testi.push_back(r);
        }
        return t;
    }
};

bool Uguale(const Seg& a, const Seg& b, double tol = 1e-9) {
    const auto eq = [&](double x, double y) { return std::abs(x - y) < tol; };
    return (eq(a.x1, b.x1) && eq(a.y1, b.y1) && eq(a.x2, b.x2) && eq(a.y2, b.y2)) ||
           (eq(a.x1, b.x2) && eq(a.y1, b.y2) && eq(a.x2, b.x1) && eq(a.y2, b.y1));
}
// Every expected segment drawn, and nothing else among the first `n` lines.
void Contiene(const std::vector<Seg>& fatti, const std::vector<Seg>& attesi, const char* cosa) {
    for (const Seg& a : attesi)
        EXPECT_TRUE(std::any_of(fatti.begin(), fatti.end(), [&](const Seg& f) { return Uguale(f, a); }))
            << cosa << ": no line (" << a.x1 << ", " << a.y1 << ")-(" << a.x2 << ", " << a.y2 << ")";
}
// The five strokes of a break line at (x, y) across a member `w` wide (`oriz`: a vertical member).
std::vector<Seg> Interruzione(double x, double y, double w, bool oriz) {
    std::vector<std::pair<double, double>> p = {{-1.8, 0}, {w / 2 - 0.6, 0}, {w / 2 - 0.3, 1.5},
                                                {w / 2 + 0.3, -1.5}, {w / 2 + 0.6, 0}, {w + 1.8, 0}};
    std::vector<Seg> s;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const auto [u1, v1] = p[i];
        const auto [u2, v2] = p[i + 1];
        s.push_back(oriz ? Seg{x + u1, y + v1, x + u2, y + v2} : Seg{x + v1, y + u1, x + v2, y + u2});
    }
    return s;
}
// The four flange faces of a member seen from the side.
std::vector<Seg> Fianco(double xa, double xb, double y0, const DimensioniProfilo& p) {
    std::vector<Seg> s;
    for (double y : {y0, y0 + p.SpessoreAla, y0 + p.Altezza - p.SpessoreAla, y0 + p.Altezza}) s.push_back({xa, y, xb, y});
    return s;
}

TEST_F(DisegnoNodo, AnHColumnWithBothExtensionsAndNoBeams) {
    chk({kChkPilastro, kChkPilEstSup, kChkPilEstInf});
    opz(kOpzPilOrienH);
    const Traccia t = disegna();
    EXPECT_DOUBLE_EQ(t.m.H, 0) << "L counts only without extensions";
    EXPECT_DOUBLE_EQ(t.m.W, 19);
    std::vector<Seg> attesi;
    for (double x : {10.0, 11.0, 28.0, 29.0}) attesi.push_back({x, -30, x, 50});
    for (const Seg& s : Interruzione(10, 50, 19, true)) attesi.push_back(s);
    for (const Seg& s : Interruzione(10, -30, 19, true)) attesi.push_back(s);
    EXPECT_EQ(t.linee.size(), attesi.size());
    Contiene(t.linee, attesi, "column");
    EXPECT_TRUE(t.archi.empty());
    ASSERT_EQ(t.testi.size(), 2u);
    // The title last, above the upper break line's peak (50 + 1.5) by 5: not at 10 + 0 + 10,
    // across the column's lines.
    EXPECT_EQ(rt::trim(t.testi[1].Stringa), kTitoloNodo);
    EXPECT_DOUBLE_EQ(t.testi[1].YInizio, 50 + 1.5 + 5);
    EXPECT_DOUBLE_EQ(t.testi[1].Parametro1, 2);
    EXPECT_NEAR(t.testi[1].XInizio, 10 + 19 - 24 * 2 * 0.9 / 2, 1e-12);
    EXPECT_EQ(rt::trim(t.testi[0].Stringa), "HEA 200");
    EXPECT_DOUBLE_EQ(t.testi[0].YInizio, -20);
    EXPECT_NEAR(t.testi[0].XInizio, 10 + 19 / 2.0 - 7 * 1.4 * 0.84 / 2, 1e-12);
    EXPECT_DOUBLE_EQ(t.testi[0].Parametro1, 1.4);
    // Every line in the joint's green whatever was drawn before.
    for (const RecordDis& r : LeggiDisplayList())
        if (tipo_record(r) == "Linea") {
            EXPECT_EQ(r.Colore, 2);
        }
}

TEST_F(DisegnoNodo, AColumnOf300WithABrokenBeamPassingIt) {
    chk({kChkPilastro, kChkTraveLong, kChkTraveSn});
    n.Dati.TestiNodo[kTxtPilTratto] = "300";
    opz(kOpzPilOrienI);
    opz(kOpzLongSpez);
    opz(kOpzSinPasPil);
    n.DistanzaAbilitata = {true, false, false, false};
    const Traccia t = disegna();
    // H: the left extension at distance 0 passing the column, plus half the column.
    EXPECT_DOUBLE_EQ(t.m.H, 20 + 150);
    EXPECT_DOUBLE_EQ(t.m.YR, 10 - 150);
    std::vector<Seg> attesi = {{10, -140, 10, 160}, {30, -140, 30, 160}, {10, -140, 30, -140}, {10, 160, 30, 160}};
    // The extension's bottom at the column's mid-height, its end line on the column's right face.
    for (const Seg& s : Fianco(10 - 40, 10 + 20, 10, kIPE200)) attesi.push_back(s);
    attesi.push_back({30, 10, 30, 30});
    EXPECT_EQ(t.linee.size(), attesi.size());
    Contiene(t.linee, attesi, "column and beam");
    ASSERT_EQ(t.testi.size(), 2u);
    // The column's top at 160: the title 10 above the common top, clear of it.
    EXPECT_DOUBLE_EQ(t.testi[1].YInizio, 10 + 170 + 10);
    EXPECT_DOUBLE_EQ(t.testi[0].YInizio, -140);
}

TEST_F(DisegnoNodo, TheLaterOfTwoExtensionsAtDistanceZeroSetsTheHeight) {
    chk({kChkPilastro, kChkPilEstSup, kChkPilEstInf, kChkTraveLong, kChkTraveSn, kChkTraveDs});
    opz(kOpzLongSpez);
    opz(kOpzSinRidosPil);
    opz(kOpzDesPasPil);
    n.Profili.Dimensioni[2] = kIPE300;
    n.DistanzaAbilitata = {true, true, false, false};
    Traccia t = disegna();
    EXPECT_DOUBLE_EQ(t.m.H, 30);
    // The left one "A ridosso del pilastro" hangs from the common top: 10 + 30 − 0.
    Contiene(t.linee, Fianco(-30, 10, 10 + 30 - 20, kIPE200), "left");
    Contiene(t.linee, Fianco(10, 10 + 20 + 40, 10, kIPE300), "right");
    // A disabled distance box sets nothing.
    n.DistanzaAbilitata = {true, false, false, false};
    t = disegna();
    EXPECT_DOUBLE_EQ(t.m.H, 20);
}

TEST_F(DisegnoNodo, AContinuousBeamRunsAcrossWithItsBreakAndName) {
    chk({kChkPilastro, kChkPilEstSup, kChkPilEstInf, kChkTraveLong, kChkTraveSn});
    opz(kOpzPilOrienH);
    const Traccia t = disegna();
    std::vector<Seg> attesi = Fianco(10 - 40, 10 + 19 + 40, 10, kIPE200);
    for (const Seg& s : Interruzione(-30, 10, 20, false)) attesi.push_back(s);
    Contiene(t.linee, attesi, "beam");
    ASSERT_EQ(t.testi.size(), 3u);
    EXPECT_EQ(rt::trim(t.testi[1].Stringa), "IPE 200");
    EXPECT_DOUBLE_EQ(t.testi[1].XInizio, 10 - 30);
    EXPECT_DOUBLE_EQ(t.testi[1].YInizio, 10 + 10 - 0.7);
}

// The outline of the front section closes on itself and encloses the area of an I section with
// root radii, A = 2 b tf + (h − 2 tf) tw + (4 − π) r² (the area formula of the EN 10365 tables).
TEST_F(DisegnoNodo, TheFrontSectionIsTheISectionWithItsRootArcs) {
    chk({kChkPilastro, kChkPilEstSup, kChkPilEstInf, kChkTraveOrto, kChkTraveAnt});
    opz(kOpzPilOrienH);
    const Traccia t = disegna();
    ASSERT_TRUE(t.m.Sezione);
    const double b = 10, h = 20, tw = 0.56, tf = 0.85, r = 1.2;
    const double x0 = 10 + 19 / 2.0 - b / 2, y0 = 10;  // centred on the column's axis, on YR
    EXPECT_DOUBLE_EQ(t.m.XSezione, x0);
    EXPECT_DOUBLE_EQ(t.m.YSezione, y0);
    ASSERT_EQ(t.archi.size(), 4u);
    const double xc = x0 + b / 2;
    struct Raccordo {
        double cx, cy;
    } attesi[4] = {{xc + tw / 2 + r, y0 + tf + r}, {xc + tw / 2 + r, y0 + h - tf - r},
                   {xc - tw / 2 - r, y0 + h - tf - r}, {xc - tw / 2 - r, y0 + tf + r}};
    // Pieces of the outline: lines as drawn, arcs by their end points (counter-clockwise).
    struct Pezzo {
        std::vector<std::pair<double, double>> punti;
    };
    std::vector<Pezzo> pezzi;
    const std::size_t prime = t.linee.size() - 12;  // the section is drawn last: 12 lines
    for (std::size_t i = prime; i < t.linee.size(); ++i)
        pezzi.push_back({{{t.linee[i].x1, t.linee[i].y1}, {t.linee[i].x2, t.linee[i].y2}}});
    for (int k = 0; k < 4; ++k) {
        const RecordDis& a = t.archi[k];
        EXPECT_NEAR(a.XInizio, attesi[k].cx, 1e-12) << k;
        EXPECT_NEAR(a.YInizio, attesi[k].cy, 1e-12) << k;
        EXPECT_DOUBLE_EQ(a.Raggio, r);
        EXPECT_EQ(a.Colore, 3);
        double da = a.Parametro2, fino = a.Parametro1;
        if (fino <= da) fino += 2 * std::numbers::pi;
        EXPECT_NEAR(fino - da, std::numbers::pi / 2, 1e-12) << "a quarter circle";
        Pezzo p;
        for (int s = 0; s <= 32; ++s) {
            const double ang = da + (fino - da) * s / 32;
            p.punti.push_back({a.XInizio + r * std::cos(ang), a.YInizio + r * std::sin(ang)});
        }
        pezzi.push_back(p);
    }
    // Chain the pieces end to end.
    std::vector<std::pair<double, double>> poligono = pezzi[0].punti;
    std::vector<bool> usato(pezzi.size(), false);
    usato[0] = true;
    const auto vicino = [](std::pair<double, double> a, std::pair<double, double> b) {
        return std::hypot(a.first - b.first, a.second - b.second) < 1e-9;
    };
    for (std::size_t giro = 1; giro < pezzi.size(); ++giro) {
        bool trovato = false;
        for (std::size_t i = 0; i < pezzi.size() && !trovato; ++i) {
            if (usato[i]) continue;
            auto pt = pezzi[i].punti;
            if (vicino(pt.back(), poligono.back())) std::reverse(pt.begin(), pt.end());
            if (!vicino(pt.front(), poligono.back())) continue;
            poligono.insert(poligono.end(), pt.begin() + 1, pt.end());
            usato[i] = trovato = true;
        }
        ASSERT_TRUE(trovato) << "the outline breaks after " << giro << " pieces";
    }
    ASSERT_TRUE(vicino(poligono.front(), poligono.back())) << "the outline does not close";
    double area = 0;
    for (std::size_t i = 0; i + 1 < poligono.size(); ++i)
        area += poligono[i].first * poligono[i + 1].second - poligono[i + 1].first * poligono[i].second;
    area = std::abs(area) / 2;
    const double A = 2 * b * tf + (h - 2 * tf) * tw + (4 - std::numbers::pi) * r * r;
    EXPECT_NEAR(area, A, 2e-3 * A) << "chords of 32 steps a quarter";
    // The bounding box is the section's b × h.
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (auto [x, y] : poligono) xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    EXPECT_NEAR(xmax - xmin, b, 1e-12);
    EXPECT_NEAR(ymax - ymin, h, 1e-12);
}

TEST_F(DisegnoNodo, AFrontSectionOfATeeIsLeftOutAndTheRestDrawn) {
    chk({kChkPilastro, kChkPilEstSup, kChkPilEstInf, kChkTraveOrto, kChkTraveAnt});
    n.Profili.NomeProfilo[3] = "TPN 100";
    const Traccia t = disegna();
    EXPECT_FALSE(t.m.Sezione);
    EXPECT_TRUE(t.archi.empty());
    EXPECT_EQ(t.linee.size(), 2u + 10u) << "the column's outline and its two breaks";
    // The front section below a continuous orthogonal beam "Continua inferiore".
    n.Profili.NomeProfilo[3] = "IPE 200";
    opz(kOpzOrtoContInf);
    EXPECT_DOUBLE_EQ(disegna().m.YSezione, 10 - 20);
    // Broken, "Prosecuzione esten. poster." on a column without extensions: at mid-height.
    n.Dati.Caselle[kChkPilEstSup] = n.Dati.Caselle[kChkPilEstInf] = 0;
    n.Dati.TestiNodo[kTxtPilTratto] = "200";
    opz(kOpzOrtoSpez);
    opz(kOpzAntProsec);
    const Traccia p = disegna();
    EXPECT_DOUBLE_EQ(p.m.YSezione, p.m.YR + 100);
}

// The DXF file of the drawing, read by ezdxf: the screen's lines one by one, as many arcs and
// texts as the screen recorded, the arcs in degrees and inside the section.
TEST_F(DisegnoNodo, TheDxfHasTheScreensStrokes) {
    chk({kChkPilastro, kChkPilEstSup, kChkTraveLong, kChkTraveSn, kChkTraveDs, kChkTraveOrto, kChkTraveAnt});
    opz(kOpzPilOrienH);
    opz(kOpzLongSpez);
    opz(kOpzSinPasPil);
    opz(kOpzDesRidosPil);
    n.Dati.TestiNodo[kTxtDistTraDes] = "5";
    n.DistanzaAbilitata = {true, true, true, true};
    const Traccia t = disegna();
    ASSERT_TRUE(t.m.Sezione);
    drawing_test::FinestraProva w;
    w.disegno = [&] { DisegnaNodo(n, pic); };
    Percorsi.NomeFileBase = "nodo";
    ASSERT_TRUE(CreaFileDXF(w));
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
    ASSERT_TRUE(l.ok) << l.errors;
    std::size_t linee = 0, archi = 0, testi = 0;
    double axmin = 1e9, axmax = -1e9;
    for (const std::string& e : l.entities) {
        std::istringstream s(e);
        std::string tipo;
        s >> tipo;
        if (tipo == "LINE") {
            // The same stroke as the screen's, in the same order.
            int colore;
            std::string tipo_linea;
            double x1, y1, x2, y2;
            s >> colore >> tipo_linea >> x1 >> y1 >> x2 >> y2;
            if (linee < t.linee.size()) {
                const Seg& v = t.linee[linee];
                EXPECT_TRUE(Uguale(v, {x1, y1, x2, y2}, 1e-9)) << e;
            }
            EXPECT_EQ(colore, 3) << e;
            ++linee;
        }
        if (tipo == "TEXT") ++testi;
        if (tipo == "ARC") {
            ++archi;
            int colore;
            double x, y, raggio, da, a;
            s >> colore >> x >> y >> raggio >> da >> a;
            EXPECT_EQ(colore, 3);
            EXPECT_NEAR(std::fmod(a - da + 360, 360), 90, 1e-9) << e;
            axmin = std::min(axmin, x - raggio);
            axmax = std::max(axmax, x + raggio);
        }
    }
    EXPECT_EQ(linee, t.linee.size());
    EXPECT_EQ(archi, t.archi.size());
    EXPECT_EQ(testi, t.testi.size());
    // The arcs lie inside the section's b, as on the screen.
    EXPECT_GT(axmin, t.m.XSezione);
    EXPECT_LT(axmax, t.m.XSezione + 10);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The twelve straight pieces of an I section's outline with its bounding box's lower left corner
// at (x0, y0): the flanges' faces and edges, the web's faces between the root arcs.
std::vector<Seg> ContornoI(double x0, double y0, const DimensioniProfilo& p) {
    const double b = p.Larghezza, h = p.Altezza, tw = p.SpessoreAnima, tf = p.SpessoreAla, r = p.RaggioRaccordo;
    const double xc = x0 + b / 2, xd = xc + tw / 2, xs = xc - tw / 2;
    return {{x0, y0, x0 + b, y0},
            {x0 + b, y0, x0 + b, y0 + tf},
            {x0 + b, y0 + tf, xd + r, y0 + tf},
            {xd, y0 + tf + r, xd, y0 + h - tf - r},
            {xd + r, y0 + h - tf, x0 + b, y0 + h - tf},
            {x0 + b, y0 + h - tf, x0 + b, y0 + h},
            {x0 + b, y0 + h, x0, y0 + h},
            {x0, y0 + h, x0, y0 + h - tf},
            {x0, y0 + h - tf, xs - r, y0 + h - tf},
            {xs, y0 + h - tf - r, xs, y0 + tf + r},
            {xs - r, y0 + tf, x0, y0 + tf},
            {x0, y0 + tf, x0, y0}};
}

// The joint of an "I" column HEA 200 (W = b = 20, faces at 10 and 30) with both extensions, the
// longitudinal beam's left IPE 200 passing the column at distance 0 (so H = 20), and the
// orthogonal beam broken and "A ridosso trave longitudinale": its section centred on the column's
// axis with its top at the common top, YR + H − D − h. Each extension of the orthogonal beam is
// drawn where no other covers it; the title lies above everything, on the screen and in the DXF.
TEST_F(DisegnoNodo, TheOrthogonalBeamAgainstTheLongitudinalIsDrawnAndTheTitleClearsIt) {
    struct Caso {
        const char* nome;
        bool fronte, retro;
        DimensioniProfilo p3, p4;
        int sezioni;  // outlines drawn
    };
    const Caso casi[] = {{"rear alone, IPE 300", false, true, kIPE200, kIPE300, 1},
                         {"front and rear alike", true, true, kIPE200, kIPE200, 1},
                         {"front IPE 200, rear IPE 300", true, true, kIPE200, kIPE300, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        n.Dati = DatiElemAccIniziali();
        chk({kChkPilastro, kChkPilEstSup, kChkPilEstInf, kChkTraveLong, kChkTraveSn, kChkTraveOrto});
        n.Dati.Caselle[kChkTraveAnt] = c.fronte;
        n.Dati.Caselle[kChkTravePost] = c.retro;
        opz(kOpzPilOrienI);
        opz(kOpzLongSpez);
        opz(kOpzSinPasPil);
        opz(kOpzOrtoSpez);
        opz(kOpzAntRidosLong);
        opz(kOpzPostRidosLong);
        n.Profili.Dimensioni[3] = c.p3;
        n.Profili.Dimensioni[4] = c.p4;
        n.Profili.NomeProfilo[4] = c.p4.Altezza == 30 ? "IPE 300" : "IPE 200";
        n.DistanzaAbilitata = {true, false, true, true};
        const Traccia t = disegna();
        EXPECT_DOUBLE_EQ(t.m.W, 20);
        EXPECT_DOUBLE_EQ(t.m.H, 20);
        std::vector<Seg> attesi;
        for (double x : {10.0, 30.0}) attesi.push_back({x, -30, x, 50});
        for (const Seg& s : Fianco(10 - 40, 30, 10, kIPE200)) attesi.push_back(s);
        attesi.push_back({30, 10, 30, 30});
        if (c.fronte)
            for (const Seg& s : ContornoI(20 - 5, 10 + 20 - 20, c.p3)) attesi.push_back(s);
        if ((c.retro && c.sezioni == 2) || !c.fronte)
            for (const Seg& s : ContornoI(20 - c.p4.Larghezza / 2, 10 + 20 - c.p4.Altezza, c.p4)) attesi.push_back(s);
        Contiene(t.linee, attesi, "members and sections");
        EXPECT_EQ(t.linee.size(), attesi.size() + 10) << "and the two break lines";
        EXPECT_EQ(t.archi.size(), 4u * c.sezioni);
        for (const RecordDis& a : t.archi) EXPECT_GT(a.YInizio, -1e-9);

        // The title's box, 24 characters of 2 × 0.9 from its insertion point and 2 high, above
        // every stroke: the break line's peak at 51.5 is the top.
        ASSERT_FALSE(t.testi.empty());
        const RecordDis& titolo = t.testi.back();
        ASSERT_EQ(rt::trim(titolo.Stringa), kTitoloNodo);
        double cima = -1e9;
        for (const Seg& s : t.linee) cima = std::max({cima, s.y1, s.y2});
        for (const RecordDis& a : t.archi) cima = std::max(cima, a.YInizio + a.Raggio);
        EXPECT_DOUBLE_EQ(cima, 50 + 1.5);
        EXPECT_GE(titolo.YInizio, cima + 5);

        // The DXF as ezdxf's recovering reader reads it: the same title above every line and arc.
        drawing_test::FinestraProva w;
        w.disegno = [&] { DisegnaNodo(n, pic); };
        Percorsi.NomeFileBase = "nodo-ridossato";
        ASSERT_TRUE(CreaFileDXF(w));
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
        ASSERT_TRUE(l.ok) << l.errors;
        double cima_dxf = -1e9, y_titolo = -1e9;
        std::size_t archi = 0, linee = 0;
        for (const std::string& e : l.entities) {
            std::istringstream s(e);
            std::string tipo;
            s >> tipo;
            if (tipo == "LINE") {
                int colore;
                std::string lt;
                double x1, y1, x2, y2;
                s >> colore >> lt >> x1 >> y1 >> x2 >> y2;
                cima_dxf = std::max({cima_dxf, y1, y2});
                ++linee;
            } else if (tipo == "ARC") {
                int colore;
                double x, y, r;
                s >> colore >> x >> y >> r;
                cima_dxf = std::max(cima_dxf, y + r);
                ++archi;
            } else if (tipo == "TEXT" && e.find("NODO ACCIAIO") != std::string::npos) {
                int colore;
                double x, y;
                s >> colore >> x >> y;
                y_titolo = y;
            }
        }
        EXPECT_EQ(linee, t.linee.size());
        EXPECT_EQ(archi, 4u * c.sezioni);
        EXPECT_NEAR(cima_dxf, 51.5, 1e-9);
        EXPECT_GE(y_titolo, cima_dxf + 5);
    }
}

}  // namespace
}  // namespace dunor
