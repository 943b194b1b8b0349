// The mouse moves over the lateral cantilever's two bar pictures without the window: a drag of a
// hundred moves that comes back leaves every vertex and label where it was, each move placed by
// the test's own offset from the press; ORTHO with equal offsets moves only Y; a block stretched
// from a fixed corner moves its other end by dx whatever ORTHO says; a stretch grabbed at the fixed
// vertex moves nothing and still recomputes the length (the test's own sum of segments and end
// legs); the joist's section follows the pointer on the joist picture only, said changed only when
// it is; a selection that names
// no row (after a deletion) moves nothing; the squares a double click leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/bars/impronta_armature.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_duplica_elimina.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_editor.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_trascina.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

class TrascinaSbalzoLat : public ::testing::Test {
protected:
    void SetUp() override {
        RisultatiSbalzoLat r;
        r.Riuscito = true;
        r.FerriSupTrave = "3" + fi + "14", r.NumFerriSupTrave = 3;
        r.FerriInfTrave = "2" + fi + "12", r.NumFerriInfTrave = 2;
        r.FerriSbalzo = "3" + fi + "12";
        r.PassoStaffe = 25, r.DiametroStaffeTravetto = 8, r.NumBracciStaffe = 2;
        r.LunghezzaTraveContrappeso = 175, r.BaseTraveContrappeso = 20;
        r.AltezzaInternaTrave = 19, r.AltezzaInternaSbalzo = 15;
        GeometriaArmatureSbalzoLat g;
        g.LuceSbalzo = 150, g.BaseTraveBordo = 30, g.FasciaPiena = 25, g.InterasseTravetti = 50;
        g.AltezzaGradino = 4, g.AltezzaSbalzo = 20, g.AltezzaSolaio = 24, g.Copriferro = 2.5, g.Lateriz = 20;
        g.AncorL = 20, g.AncorDiritto = 40, g.AncStaf = 10, g.TipoEstremi = 3, g.FiMinPrinc = 12, g.FiMinStaf = 8;
        PredisposizioneFerriSbalzoLat(a, r, g, MisureTesto{});
        n = ConteggiFerriSbalzoLatDa(a);
        v.travetto = true, v.n_sup = n.NumFerriSupTrave, v.n_inf = n.NumFerriInfTrave;
        v.r = 1, v.B = 20, v.dk = 19;
        m = std::make_unique<EditorMouse>(a, ContestoEditorSbalzoLat(a, e, n), [this] {
            a.TipoSelezione = scelta, a.FerroSel = scelta == "Long" ? riga : 0, a.StaffaSel = scelta == "Staf" ? riga : 0;
        });
        m->impostazioni = {};
    }
    // A move at (x, y) in drawing units (Y upwards).
    EsitoMossaSbalzoLat muovi(double x, double y, bool sinistro, bool travetto = true) {
        v.travetto = travetto;
        return MuoviSbalzoLat(*m, a, e, v, x, -y, sinistro);
    }
    // The press at (x, y) on what the picker is told to find.
    void premi(const char* cosa, int r, double x, double y) {
        scelta = cosa, riga = r;
        muovi(x, y, false);
        m->mouse_down(true);
    }
    std::vector<double> ferro(int i) const {
        const FerriLongTab& f = a.Ferri;
        std::vector<double> p;
        for (int k = 1; k <= f.NumVertici(i); ++k) p.insert(p.end(), {f.XVertice(i, k), f.YVertice(i, k)});
        p.insert(p.end(), {f.XEtichettaFi(i), f.YEtichettaFi(i), f.XEtichettaPos(i), f.YEtichettaPos(i)});
        return p;
    }
    // The developed length by hand: the polyline's segments, the straight anchorages, and each
    // end leg by its code (straight: |dX|; 90 or 270: |dY|; inclined: the hypotenuse; hooks: both).
    double sviluppo(int i) const {
        const FerriLongTab& f = a.Ferri;
        double l = 0;
        for (int k = 1; k < f.NumVertici(i); ++k)
            l += std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k));
        const auto gamba = [](double codice, double dx, double dy) {
            const int c = static_cast<int>(codice);
            if (c == 180 || c == 0) return std::fabs(dx);
            if (c == 90 || c == 270) return std::fabs(dy);
            if (c == 135 || c == 225 || c == 45 || c == 315) return std::hypot(dx, dy);
            if (c == 900 || c == 2700 || c == 90180 || c == 270180) return std::fabs(dx) + std::fabs(dy);
            return 0.0;
        };
        return l + f.LancSin(i) + f.LancDes(i) + gamba(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
               gamba(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
    }
    double lunghezza_etichetta(int i) const {
        const std::string t = rt::trim(a.Ferri.TestoFerro(i).str());
        return std::stod(t.substr(t.find("L=") + 2));
    }

    StatoArmature a;
    ConteggiFerriSbalzoLat n;
    EditorSbalzoLat e;
    VistaTrascinaSbalzoLat v;
    std::unique_ptr<EditorMouse> m;
    std::string scelta;
    int riga = 0;
};

// A hundred moves of a whole joist bar and of a strip bar, snap on and off, back to the press:
// each move puts the bar at its press place plus the pointer's offset, and the last leaves it
// exactly where it was, labels included.
TEST_F(TrascinaSbalzoLat, CentoMosseSenzaDeriva) {
    std::mt19937 caso(7);
    std::uniform_real_distribution<double> d(-60, 60);
    for (const bool snap : {false, true}) {
        for (const int i : {1, a.NumFerri}) {
            m->impostazioni.snap = snap, m->impostazioni.passo = 5;
            const bool travetto = i == 1;
            const std::vector<double> prima = ferro(i);
            const double x0 = a.Ferri.XVertice(i, 1), y0 = a.Ferri.YVertice(i, 1);
            v.travetto = travetto;
            premi("Long", i, x0, y0);
            const double xp = e.XCursore, yp = e.YCursore;
            for (int k = 0; k < 100; ++k) {
                const double x = x0 + d(caso), y = y0 + d(caso);
                ASSERT_TRUE(muovi(x, y, true, travetto).trascinato);
                const double dx = e.XCursore - xp, dy = e.YCursore - yp;
                if (snap) {
                    EXPECT_NEAR(std::remainder(e.XCursore, 5), 0, 1e-9);
                } else {
                    EXPECT_DOUBLE_EQ(e.XCursore, x);
                }
                EXPECT_NEAR(a.Ferri.XVertice(i, 2), prima[2] + dx, 1e-9);
                EXPECT_NEAR(a.Ferri.YVertice(i, 2), prima[3] + dy, 1e-9);
                EXPECT_NEAR(a.Ferri.XEtichettaPos(i), prima[prima.size() - 2] + dx, 1e-9);
            }
            muovi(x0, y0, true, travetto);
            m->mouse_up(true);
            EXPECT_EQ(ferro(i), prima) << "row " << i << (snap ? " snap" : "");
        }
    }
}

// ORTHO: the larger offset wins, equal ones move Y only; the labels follow on the same axis.
TEST_F(TrascinaSbalzoLat, OrthoSuBarraEdEtichette) {
    m->impostazioni.ortho = true;
    struct Caso {
        double dx, dy, mx, my;
    } casi[] = {{12, 5, 12, 0}, {5, -12, 0, -12}, {8, 8, 0, 8}, {-8, 8, 0, 8}};
    for (const Caso& c : casi) {
        const std::vector<double> prima = ferro(1);
        const double x0 = a.Ferri.XVertice(1, 1), y0 = a.Ferri.YVertice(1, 1);
        premi("Long", 1, x0, y0);
        muovi(x0 + c.dx, y0 + c.dy, true);
        const std::vector<double> dopo = ferro(1);
        for (std::size_t k = 0; k < prima.size(); k += 2) {
            EXPECT_NEAR(dopo[k], prima[k] + c.mx, 1e-9) << c.dx << "," << c.dy << " x " << k;
            EXPECT_NEAR(dopo[k + 1], prima[k + 1] + c.my, 1e-9) << c.dx << "," << c.dy << " y " << k;
        }
        muovi(x0, y0, true);
        m->mouse_up(true);
    }
}

// A block stretched from corner 1: corners 2 and 4 move by dx, ORTHO or not, Y never; the length
// and the label follow (n = whole spacings + 1).
TEST_F(TrascinaSbalzoLat, BloccoStiratoDaUnVertice) {
    StaffeTab& s = a.Staffe;
    std::vector<double> y(5), x(5);
    for (int k = 1; k <= 4; ++k) x[k] = s.XVerticeBlocco(1, k), y[k] = s.YVerticeBlocco(1, k);
    m->impostazioni.ortho = true;
    scelta = "Staf", riga = 1;
    muovi(x[1], y[1], false);
    m->click();
    m->double_click_at();
    ASSERT_EQ(m->VerticeFisso, 1);
    m->mouse_up(true);
    premi("Staf", 1, x[2], y[2]);
    ASSERT_EQ(m->trascinata(), CosaTrascinata::VerticiBlocco);
    muovi(x[2] + 7, y[2] + 20, true);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(s.XVerticeBlocco(1, k), x[k] + (k == 2 || k == 4 ? 7 : 0), 1e-9) << k;
        EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, k), y[k]) << k;
    }
    EXPECT_NEAR(s.Lbloc(1), x[2] + 7 - x[1], 1e-9);
    const int num = static_cast<int>((x[2] + 7 - x[1]) / s.PasBloc(1)) + 1;
    EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()).substr(0, std::to_string(num).size() + 1), std::to_string(num) + " ");
}

// Vertex mode on the "pie_inf" bar: grabbed beyond the fixed vertex, the vertices past it follow
// and the length is the test's own sum; grabbed at the fixed vertex itself nothing moves, yet the
// length is worked out again.
TEST_F(TrascinaSbalzoLat, StiramentoDellaBarra) {
    const int i = a.NumFerri;
    FerriLongTab& f = a.Ferri;
    ASSERT_EQ(rt::trim(f.TipoFerro(i).str()), "pie_inf");
    v.travetto = false;
    scelta = "Long", riga = i;
    muovi(f.XVertice(i, 4), f.YVertice(i, 4), false, false);
    m->click();
    m->double_click_at();
    ASSERT_EQ(m->VerticeFisso, 4);
    m->mouse_up(true);
    const std::vector<double> prima = ferro(i);
    premi("Long", i, f.XVertice(i, 6), f.YVertice(i, 6));
    muovi(f.XVertice(i, 6) + 9, f.YVertice(i, 6) - 3, true, false);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_NEAR(f.XVertice(i, k), prima[2 * (k - 1)] + (k > 4 ? 9 : 0), 1e-9) << k;
        EXPECT_NEAR(f.YVertice(i, k), prima[2 * k - 1] + (k > 4 ? -3 : 0), 1e-9) << k;
    }
    EXPECT_NEAR(lunghezza_etichetta(i), std::round(sviluppo(i)), 1e-9);
    m->mouse_up(true);
    // Grabbed at the fixed vertex: nothing moves, the length is recomputed all the same.
    const std::vector<double> fermo = ferro(i);
    f.LunghezzaFerro(i) = -1;
    premi("Long", i, f.XVertice(i, 4), f.YVertice(i, 4));
    muovi(f.XVertice(i, 4) + 15, f.YVertice(i, 4) + 15, true, false);
    EXPECT_EQ(ferro(i), fermo);
    double tratti = 0;
    for (int k = 1; k < f.NumVertici(i); ++k)
        tratti += std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k));
    EXPECT_NEAR(f.LunghezzaFerro(i), tratti, 1e-9);
}

// The joist's section follows the pointer on the joist picture: the three top bars of a joist 20
// wide at 1, 15 and 8, the two bottom ones at 1 and 15; past the bars' ends nothing is cut. The
// cantilever picture leaves the section as it was.
TEST_F(TrascinaSbalzoLat, SezioneAlCursore) {
    const FerriLongTab& f = a.Ferri;
    const double xm = (f.XVertice(1, 1) + f.XVertice(1, 2)) / 2;
    const double fuori = std::max(f.XVertice(1, 2), f.XVertice(4, 2)) + 50;
    EXPECT_TRUE(muovi(fuori, 0, false).sezione);  // from the layout's cut to none
    EXPECT_TRUE(muovi(xm, 0, false).sezione);
    EXPECT_FALSE(muovi(xm + 1, 0, false).sezione);  // the same bars: the view stands
    const double attesi[] = {1, 15, 8, 1, 15};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(f.XSezioneFerro(i, 1), attesi[i - 1]) << i;
        EXPECT_DOUBLE_EQ(f.YSezioneFerro(i, 1), i <= 3 ? -1 : 1 - 19) << i;
    }
    EXPECT_FALSE(muovi(fuori, 0, false, false).sezione);
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(1, 1), 1);
    EXPECT_TRUE(muovi(fuori, 0, false).sezione);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f.YSezioneFerro(i, 1), 999) << i;
}

// After a deletion the selection names no row: a press and a drag change nothing, row 0 included.
TEST_F(TrascinaSbalzoLat, DopoLEliminazioneNienteSiMuove) {
    a.TipoSelezione = "Long", a.FerroSel = 2;
    ASSERT_TRUE(EliminaSelSbalzoLat(a, n));
    ASSERT_EQ(a.FerroSel, 0);
    const std::string impronta = ImprontaArmature(a);
    const std::vector<double> zero = ferro(0);
    scelta = "Long", riga = 0;
    muovi(10, 10, false);
    m->mouse_down(true);
    EXPECT_FALSE(muovi(40, 30, true).trascinato);
    m->mouse_up(true);
    EXPECT_EQ(ImprontaArmature(a), impronta);
    EXPECT_EQ(ferro(0), zero);
}

// The filled squares of a double click: a block corner and its twin, a bar vertex alone; nothing
// away from them.
TEST_F(TrascinaSbalzoLat, SegniDelDoppioClick) {
    const StaffeTab& s = a.Staffe;
    const RigheEditorSbalzoLat travetto = RigheEditorSbalzoLatDa(a, n, true);
    for (const int k : {1, 2, 3, 4}) {
        const double x = s.XVerticeBlocco(1, k), y = s.YVerticeBlocco(1, k);
        const auto q = SegniDoppioClickSbalzoLat(a, travetto, x + 2, y - 2, 6);
        std::vector<std::pair<double, double>> blocco;
        for (const auto& p : q)
            if (p.x == x) blocco.push_back({p.x, p.y});
        ASSERT_GE(blocco.size(), 2u) << k;
        const double gemello = s.YVerticeBlocco(1, k <= 2 ? 3 : 1);
        bool trovato = false;
        for (const auto& p : blocco) trovato = trovato || p.second == gemello;
        EXPECT_TRUE(trovato) << k;
    }
    const FerriLongTab& f = a.Ferri;
    const auto q = SegniDoppioClickSbalzoLat(a, travetto, f.XVertice(1, 1), f.YVertice(1, 1), 0.5);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_DOUBLE_EQ(q[0].x, f.XVertice(1, 1));
    EXPECT_TRUE(SegniDoppioClickSbalzoLat(a, travetto, -5000, -5000, 6).empty());
    // The cantilever picture looks at the strip's bars only.
    const RigheEditorSbalzoLat striscia = RigheEditorSbalzoLatDa(a, n, false);
    EXPECT_TRUE(SegniDoppioClickSbalzoLat(a, striscia, f.XVertice(1, 1), f.YVertice(1, 1), 0.5).empty());
}

}  // namespace
}  // namespace dunor
