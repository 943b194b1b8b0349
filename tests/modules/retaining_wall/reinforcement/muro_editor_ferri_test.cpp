// The wall's bar editor without a window: the shared machine over the stem and foundation
// views (snap, press, drag, stretch, ortho, split bars, keys), deletion, duplication, the bar
// dialog's exchange, the shape toolbars' drops and AggiornaPosizioni, the distribution view's
// zones and the popup data; invariants after a scripted run of edits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/retaining_wall/reinforcement/comandi_modifica.h"
#include "modules/retaining_wall/reinforcement/editor_mouse.h"
#include "modules/retaining_wall/reinforcement/editor_ripartitori.h"
#include "modules/retaining_wall/reinforcement/leggi_ferro.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "modules/retaining_wall/reinforcement/sagome.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

// The cantilever wall of the layout's tests: B 300 (toe 100, stem 50, heel 150), H 400, top 30,
// foundation 50 deep, front batter 0.05, cover 4, legs 40 of end shape 3; margins 50 (foundation
// view) and −545 (stem view).
ArmaturaMuro Mensola() {
    ArmaturaMuro m;
    m.Copriferro = 4;
    m.LarghezzaFondazione = 300;
    m.LarghezzaSbalzoMonte = 150;
    m.SpessorePiede = 50;
    m.SpessoreTesta = 30;
    m.AltezzaMuro = 400;
    m.AltezzaFondValle = m.AltezzaFondMonte = m.AltezzaFondCentro = 50;
    m.PendenzaEsterna = 0.05;
    m.PiedeFerriSin = m.PiedeFerriDes = -4;
    m.AncorL = 40;
    m.TipoEstremi = 3;
    m.FiMinPrinc = 12;
    m.TestoFerriFondSup = "5" + fi + "16";
    m.TestoFerriFondInf = "5" + fi + "14";
    m.TestoFerriSin = "5" + fi + "10";
    m.TestoFerriDes = "5" + fi + "16";
    m.ScalaVistaFondazione = m.ScalaVistaMensola = m.ScalaVistaRipartizione = 0.5;
    m.LarghezzaScalaFondazione = 400;
    m.AltezzaScalaSezione = 600;
    return m;
}

double DistanzaSegmento(double ax, double ay, double bx, double by, double x, double y) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(ax + t * dx - x, ay + t * dy - y);
}

// The test's own total of bar i: every segment (the gap of a split bar left out), the straight
// extensions and both legs as vectors.
double Totale(int i, bool diviso = false) {
    const auto& f = Armature.Ferri;
    double l = f.LancSin(i) + f.LancDes(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) +
               std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
    for (int k = 1; k < f.NumVertici(i); ++k)
        if (!diviso || k != 2)
            l += std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k));
    return l;
}

std::string Tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i).str()); }
std::string Testo(int i) { return rt::trim(Armature.Ferri.TestoFerro(i).str()); }

struct EditorFerriMuro : ::testing::Test {
    ArmaturaMuro m = Mensola();
    int nf = 0;
    EditorMuro e4, e5;
    std::unique_ptr<EditorMouse> stelo, fondazione;
    std::vector<std::string> comandi;

    void SetUp() override { Prepara(Mensola()); }
    void Prepara(ArmaturaMuro w) {
        Armature = {};
        DimensionaTabelleMuro(100, 0);
        m = std::move(w);
        PredisposizioneFerriMuro(m);
        nf = m.NumFerriFondazione;
        comandi.clear();
        for (EditorMuro* e : {&e4, &e5}) {
            e->NumFerriFondazione = &nf;
            e->FerriAttesa = m.FerriAttesa;
        }
        e5.Fondazione = true;
        stelo = Macchina(e4);
        fondazione = Macchina(e5);
    }
    // A plain picker over the view's bars: a split bar's piece label or a count or position label
    // within 6 units of its corner, else the bar with the nearest segment within 6.
    std::unique_ptr<EditorMouse> Macchina(EditorMuro& e) {
        auto& a = Armature;
        return std::make_unique<EditorMouse>(
            a, e, m,
            [this, &e, &a] {
                const FerriVista v = FerriDellaVista(a, e);
                const auto vicino = [&](double x, double y) {
                    return std::fabs(x - e.XCursore) <= 6 && std::fabs(y - e.YCursore) <= 6;
                };
                double migliore = 6.0001;
                for (int i = v.primo; i <= v.ultimo; ++i)
                    for (int k = 2; k <= a.Ferri.NumVertici(i); ++k) {
                        const double d = DistanzaSegmento(a.Ferri.XVertice(i, k - 1), a.Ferri.YVertice(i, k - 1),
                                                          a.Ferri.XVertice(i, k), a.Ferri.YVertice(i, k),
                                                          e.XCursore, e.YCursore);
                        if (d < migliore) migliore = d, a.TipoSelezione = "Long", a.FerroSel = i;
                    }
                if (!a.TipoSelezione.empty()) return;
                for (int i = v.primo; i <= v.ultimo; ++i) {
                    const auto& f = a.Ferri;
                    if (FerroDivisoMuro(f, i, e.FerriAttesa)) {
                        if (vicino(f.XEtichettaFe1(i), f.YEtichettaFe1(i)))
                            a.TipoSelezione = "LabFer", a.FerroSel = i, a.Ferri.DescrizioneFerro(0) = "1";
                        if (vicino(f.XEtichettaFe2(i), f.YEtichettaFe2(i)))
                            a.TipoSelezione = "LabFer", a.FerroSel = i, a.Ferri.DescrizioneFerro(0) = "2";
                    } else if (vicino(f.XEtichettaFi(i), f.YEtichettaFi(i))) {
                        a.TipoSelezione = "LabFer", a.FerroSel = i;
                    }
                    if (vicino(f.XEtichettaPos(i), f.YEtichettaPos(i))) a.TipoSelezione = "LabPos", a.FerroSel = i;
                }
            },
            [this](const std::string& c) { comandi.push_back(c); });
    }
    // A drag in drawing units (Y upwards), the pointer events in the picture's ordinates.
    static void Trascina(EditorMouse& k, double x0, double y0, std::vector<std::pair<double, double>> punti) {
        k.mouse_move(x0, -y0, false);
        k.mouse_down(true);
        for (auto [x, y] : punti) k.mouse_move(x, -y, true);
        k.mouse_up(true);
        k.click();
    }
    static void DoppioClic(EditorMouse& k, double x, double y) {
        k.mouse_move(x, -y, false);
        k.mouse_down(true);
        k.mouse_up(true);
        k.click();
        k.double_click_at();
        k.mouse_up(true);
    }
    // The vertices and labels of bar i, for comparisons.
    static std::vector<double> Punti(int i) {
        const auto& f = Armature.Ferri;
        std::vector<double> p;
        for (int k = 1; k <= f.NumVertici(i); ++k) p.push_back(f.XVertice(i, k)), p.push_back(f.YVertice(i, k));
        for (double v : {f.XEtichettaFi(i), f.YEtichettaFi(i), f.XEtichettaPos(i), f.YEtichettaPos(i),
                         f.XEtichettaFe1(i), f.YEtichettaFe1(i), f.XEtichettaFe2(i), f.YEtichettaFe2(i)})
            p.push_back(v);
        return p;
    }
    // A four-vertex foundation bar alone in the table: (0, 0), (100, 0), (200, 50), (300, 50),
    // legs of 30 down at both ends, labels at (150, 20) and (10, 20).
    void Ferro4() {
        Armature.NumFerri = 0;
        const int n = AggiungiFerro(kRigheRipartitori);
        auto& f = Armature.Ferri;
        f.TipoFerro(n) = "dir_sup";
        f.NumFerriGruppo(n) = 5;
        f.Diametro(n) = 12;
        f.NumVertici(n) = 4;
        const double xs[] = {0, 100, 200, 300}, ys[] = {0, 0, 50, 50};
        for (int k = 1; k <= 4; ++k) f.XVertice(n, k) = xs[k - 1], f.YVertice(n, k) = ys[k - 1];
        f.EstremoSin(n) = f.EstremoDes(n) = 270;
        f.DeltaYSin(n) = f.DeltaYDes(n) = -30;
        f.XEtichettaFi(n) = 150, f.YEtichettaFi(n) = 20;
        f.XEtichettaPos(n) = 10, f.YEtichettaPos(n) = 20;
        AggiornaValoriMuro(Armature, "dir_sup", n, 0);
        nf = 1;
    }
};

TEST_F(EditorFerriMuro, SnapOfThePointer) {
    struct Caso {
        bool snap;
        double passo, x, y;  // picture coordinates (y downwards)
        double xc, yc;       // XCursore, YCursore (Y upwards)
    };
    const Caso casi[] = {
        {true, 5, 7.3, 7.5, 5, -5},   {true, 5, 7.5, 7.6, 10, -10}, {false, 5, 7.3, 7.6, 7.3, -7.6},
        {true, 0.5, 7.3, -7.2, 7.5, 7}, {true, 1, 7.3, 7.6, 7, -8},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.passo) + " at " + std::to_string(c.x));
        stelo->impostazioni.snap = c.snap;
        stelo->impostazioni.passo = c.passo;
        stelo->mouse_move(c.x, c.y, false);
        EXPECT_DOUBLE_EQ(e4.XCursore, c.xc);
        EXPECT_DOUBLE_EQ(e4.YCursore, c.yc);
    }
}

TEST_F(EditorFerriMuro, PressOnEmptySpaceSelectsAndMovesNothing) {
    const std::vector<double> prima = Punti(3);
    Trascina(*stelo, 390, 0, {{420, 10}});
    EXPECT_TRUE(Armature.TipoSelezione.empty());
    EXPECT_EQ(stelo->trascinata(), CosaTrascinata::Niente);
    EXPECT_EQ(Punti(3), prima);
    EXPECT_TRUE(PulsantiAttiviSelezione(Armature.TipoSelezione).empty());
}

// The marked vertex decides which side of a four-vertex bar a drag stretches; the labels stay and
// the length label follows.
TEST_F(EditorFerriMuro, StretchFromTheMarkedVertex) {
    struct Caso {
        double xg, yg;       // the vertex grabbed
        bool muove[4];
    };
    for (const Caso& c : {Caso{300, 50, {false, false, true, true}}, Caso{0, 0, {true, false, false, false}}}) {
        SCOPED_TRACE(c.xg);
        Ferro4();
        const std::vector<double> prima = Punti(1);
        DoppioClic(*fondazione, 100, 0);
        ASSERT_EQ(fondazione->VerticeFisso, 2);
        Trascina(*fondazione, c.xg, c.yg, {{c.xg + 5, c.yg + 5}, {c.xg + 20, c.yg - 10}});
        const std::vector<double> dopo = Punti(1);
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(dopo[2 * k], prima[2 * k] + (c.muove[k] ? 20 : 0)) << k + 1;
            EXPECT_DOUBLE_EQ(dopo[2 * k + 1], prima[2 * k + 1] + (c.muove[k] ? -10 : 0)) << k + 1;
        }
        EXPECT_EQ(std::vector<double>(dopo.begin() + 8, dopo.end()), std::vector<double>(prima.begin() + 8, prima.end()));
        EXPECT_NEAR(Armature.Ferri.LunghezzaFerro(1), Totale(1) - 60, 1e-9);
        EXPECT_EQ(Testo(1), "5" + fi + "12/m   L=" + rt::format_number(Totale(1), "0"));
        // The click after the drag forgot the mark: the next drag moves the whole bar.
        Trascina(*fondazione, 100, 0, {{100, -10}});
        for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(1, k), dopo[2 * k - 1] - 10);
    }
}

// A top bar round a spur at the toe has eight vertices: a drag carries all of them (the machine
// once moved six, the beams' bound, and left the spur's legs behind).
TEST_F(EditorFerriMuro, DragCarriesEveryVertexOfASpurBar) {
    ArmaturaMuro w = Mensola();
    w.Sperone = 1;
    w.LunghezzaSperone = 60;
    w.SpessoreSperoneIncastro = w.SpessoreSperoneEstremita = 40;
    w.PosizioneSperone = 0;
    Prepara(w);
    int i = 0;
    for (int k = 1; k <= nf; ++k)
        if (Tipo(k) == "dir_sup") i = k;
    ASSERT_GT(i, 0);
    const auto& f = Armature.Ferri;
    ASSERT_EQ(f.NumVertici(i), 8);
    const std::vector<double> prima = Punti(i);
    const double x = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, y = (f.YVertice(i, 1) + f.YVertice(i, 2)) / 2;
    Trascina(*fondazione, x, y, {{x + 12, y - 4}});
    ASSERT_EQ(Armature.FerroSel, i);
    const std::vector<double> dopo = Punti(i);
    for (std::size_t k = 0; k < 16; k += 2) {
        EXPECT_DOUBLE_EQ(dopo[k], prima[k] + 12) << k / 2 + 1;
        EXPECT_DOUBLE_EQ(dopo[k + 1], prima[k + 1] - 4) << k / 2 + 1;
    }
}

TEST_F(EditorFerriMuro, OrthoKeepsOneAxisOfTheDrag) {
    const int i = nf + 1;  // the first stem bar
    const auto& f = Armature.Ferri;
    const double x = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, y = (f.YVertice(i, 1) + f.YVertice(i, 2)) / 2;
    const std::vector<double> prima = Punti(i);
    stelo->impostazioni.ortho = true;
    stelo->mouse_move(x, -y, false);
    stelo->mouse_down(true);
    stelo->mouse_move(x + 10, -(y + 3), true);
    std::vector<double> dopo = Punti(i);
    for (std::size_t k = 0; k < 6; k += 2) {
        EXPECT_DOUBLE_EQ(dopo[k], prima[k] + 10);
        EXPECT_DOUBLE_EQ(dopo[k + 1], prima[k + 1]);
    }
    stelo->mouse_move(x + 3, -(y + 10), true);
    stelo->mouse_up(true);
    dopo = Punti(i);
    for (std::size_t k = 0; k < 6; k += 2) {
        EXPECT_DOUBLE_EQ(dopo[k], prima[k]);
        EXPECT_DOUBLE_EQ(dopo[k + 1], prima[k + 1] + 10);
    }
}

// A split stem bar carries its two piece labels and its position label; its count label (not
// shown) stays; a picked piece label moves alone.
TEST_F(EditorFerriMuro, SplitStemBarMovesItsPieceLabels) {
    ArmaturaMuro w = Mensola();
    w.FerriAttesa = 1;
    Prepara(w);
    const int i = nf + 1;
    auto& f = Armature.Ferri;
    ASSERT_TRUE(FerroDivisoMuro(f, i, 1));
    const std::vector<double> prima = Punti(i);
    const double x = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, y = (f.YVertice(i, 1) + f.YVertice(i, 2)) / 2;
    Trascina(*stelo, x, y, {{x + 7, y + 2}});
    std::vector<double> dopo = Punti(i);
    const std::size_t v = 2 * static_cast<std::size_t>(f.NumVertici(i));
    for (std::size_t k = 0; k < v; k += 2) EXPECT_DOUBLE_EQ(dopo[k], prima[k] + 7);
    EXPECT_DOUBLE_EQ(dopo[v], prima[v]);          // count label
    EXPECT_DOUBLE_EQ(dopo[v + 1], prima[v + 1]);
    for (std::size_t k : {v + 2, v + 4, v + 6}) {  // position, pieces 1 and 2
        EXPECT_DOUBLE_EQ(dopo[k], prima[k] + 7);
        EXPECT_DOUBLE_EQ(dopo[k + 1], prima[k + 1] + 2);
    }
    // The piece label 2 alone.
    const std::vector<double> prima2 = Punti(i);
    Trascina(*stelo, f.XEtichettaFe2(i) + 1, f.YEtichettaFe2(i), {{f.XEtichettaFe2(i) + 31, f.YEtichettaFe2(i)}});
    ASSERT_EQ(Armature.TipoSelezione, "LabFer");
    dopo = Punti(i);
    for (std::size_t k = 0; k < dopo.size(); ++k) EXPECT_DOUBLE_EQ(dopo[k], prima2[k] + (k == v + 6 ? 30 : 0)) << k;
}

TEST_F(EditorFerriMuro, ArrowKeysWithTheEdgeGuard) {
    const int i = nf + 1;
    auto& f = Armature.Ferri;
    const double x = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, y = (f.YVertice(i, 1) + f.YVertice(i, 2)) / 2;
    Trascina(*stelo, x, y, {});
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    const LimitiTastiMuro l = LimitiTastiVistaMuro(0, 0, 400, 600, 8.25, 0.5);
    EXPECT_DOUBLE_EQ(l.x_max, 400 - 6 * 8.25 * 0.5);
    struct Caso {
        bool snap;
        double passo;
        int tasto;
        double dx, dy;
    };
    for (const Caso& c : {Caso{false, 5, kTastoDestra, 1, 0}, Caso{true, 5, kTastoDestra, 5, 0},
                          Caso{true, 5, kTastoGiu, 0, -5}, Caso{false, 5, kTastoSinistra, -1, 0}}) {
        const std::vector<double> prima = Punti(i);
        stelo->impostazioni.snap = c.snap;
        stelo->impostazioni.passo = c.passo;
        EXPECT_TRUE(stelo->press_key(c.tasto, l.x_min, l.x_max, l.y_min, l.y_max));
        const std::vector<double> dopo = Punti(i);
        for (std::size_t k = 0; k < 8; k += 2) {  // two vertices, the count and position labels
            EXPECT_DOUBLE_EQ(dopo[k], prima[k] + c.dx);
            EXPECT_DOUBLE_EQ(dopo[k + 1], prima[k + 1] + c.dy);
        }
    }
    // First vertex beyond the right edge less six font heights: Right is ignored, Left still works.
    const double spinta = l.x_max + 1 - f.XVertice(i, 1);
    for (int k = 1; k <= f.NumVertici(i); ++k) f.XVertice(i, k) += spinta;
    const std::vector<double> prima = Punti(i);
    EXPECT_FALSE(stelo->press_key(kTastoDestra, l.x_min, l.x_max, l.y_min, l.y_max));
    EXPECT_EQ(Punti(i), prima);
    EXPECT_TRUE(stelo->press_key(kTastoSinistra, l.x_min, l.x_max, l.y_min, l.y_max));
}

// Deleting changes only the rows it removes: the bar that becomes the last keeps its count (the
// deletion once set it to 1), and a foundation bar's deletion shrinks its group.
TEST_F(EditorFerriMuro, DeleteKeepsTheOtherBarsAndTheGroups) {
    auto& f = Armature.Ferri;
    const int n = Armature.NumFerri;
    f.NumFerriGruppo(n - 1) = 7;
    AggiornaValoriMuro(Armature, Tipo(n - 1), n - 1, 0);
    const std::string testo = Testo(n - 1);
    const std::vector<double> punti = Punti(n - 1);
    Armature.TipoSelezione = "Long", Armature.FerroSel = n;
    EXPECT_TRUE(EliminaSelMuro(Armature, nf));
    EXPECT_EQ(Armature.NumFerri, n - 1);
    EXPECT_EQ(f.NumFerriGruppo(n - 1), 7);
    EXPECT_EQ(Testo(n - 1), testo);
    EXPECT_EQ(Punti(n - 1), punti);
    EXPECT_EQ(nf, 2);
    // The first foundation bar through the Delete key of the foundation view.
    const std::string secondo = Tipo(2);
    Trascina(*fondazione, f.XVertice(1, 1) + 20, f.YVertice(1, 1), {});
    ASSERT_EQ(Armature.FerroSel, 1);
    EXPECT_TRUE(fondazione->press_key(kTastoCanc));
    EXPECT_EQ(nf, 1);
    EXPECT_EQ(Tipo(1), secondo);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(f.NumPosizione(1), 1);
    // Nothing selected: nothing goes.
    EXPECT_FALSE(EliminaSelMuro(Armature, nf));
}

TEST_F(EditorFerriMuro, DuplicateInPlaceAndAside) {
    auto& f = Armature.Ferri;
    // Three stem bars 3 … 5 after the two foundation bars.
    Armature.TipoSelezione = "Long", Armature.FerroSel = 4;
    ASSERT_EQ(DuplicaSelMuro(Armature, nf, 100), EsitoDuplicaMuro::Duplicato);
    ASSERT_EQ(Armature.NumFerri, 5);
    std::vector<std::vector<double>> prima;
    for (int i = 1; i <= 5; ++i) prima.push_back(Punti(i));
    Armature.TipoSelezione = "Long", Armature.FerroSel = 4;
    ASSERT_EQ(DuplicaSelMuro(Armature, nf, 100), EsitoDuplicaMuro::Duplicato);
    EXPECT_EQ(Armature.NumFerri, 6);
    EXPECT_EQ(nf, 2);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(Punti(5), prima[3]);  // the copy at bar 4's old place
    EXPECT_EQ(Punti(6), prima[4]);
    for (int i : {3, 4}) {
        const std::vector<double> p = Punti(i);
        const std::vector<double>& q = prima[static_cast<std::size_t>(i - 1)];
        for (std::size_t k = 0; k < p.size(); ++k)
            EXPECT_DOUBLE_EQ(p[k], q[k] + (k % 2 == 0 ? 50 : 0)) << i << " " << k;
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.NumPosizione(i), i);
    // A foundation bar: the group grows, the bar and those before it go 50 down.
    const std::vector<double> p1 = Punti(1), p2 = Punti(2);
    Armature.TipoSelezione = "Long", Armature.FerroSel = 2;
    ASSERT_EQ(DuplicaSelMuro(Armature, nf, 100), EsitoDuplicaMuro::Duplicato);
    EXPECT_EQ(nf, 3);
    EXPECT_EQ(Punti(3), p2);
    EXPECT_DOUBLE_EQ(f.YVertice(1, 1), p1[1] - 50);
    EXPECT_DOUBLE_EQ(f.YVertice(2, 1), p2[1] - 50);
    EXPECT_DOUBLE_EQ(f.YEtichettaPos(2), p2[p2.size() - 5] - 50);
    EXPECT_DOUBLE_EQ(f.XVertice(2, 1), p2[0]);
}

// A table holding its 100 bars refuses both the duplicate (whose copy would go into the first
// distribution-label row) and a dropped shape, and changes nothing.
TEST_F(EditorFerriMuro, FullTableRefusesDuplicateAndDrop) {
    while (Armature.NumFerri < 100) {
        Armature.TipoSelezione = "Long", Armature.FerroSel = Armature.NumFerri;
        ASSERT_EQ(DuplicaSelMuro(Armature, nf, 100), EsitoDuplicaMuro::Duplicato);
    }
    const int nf0 = nf;
    const std::vector<double> ultimo = Punti(100);
    const std::string riga101 = rt::trim(Armature.Ferri.TipoFerro(101).str());
    Armature.TipoSelezione = "Long", Armature.FerroSel = 50;
    EXPECT_EQ(DuplicaSelMuro(Armature, nf, 100), EsitoDuplicaMuro::TabellaPiena);
    const EsitoSagoma s = InserisciSagomaMuro(m, nf, "dir_sin", false, 150, m.MargineArmMensola + 10, 0, 100);
    EXPECT_EQ(s.ferro, 0);
    EXPECT_EQ(s.messaggio, "Non è possibile inserire ulteriori ferri longitudinali");
    EXPECT_EQ(Armature.NumFerri, 100);
    EXPECT_EQ(nf, nf0);
    EXPECT_EQ(Armature.FerroSel, 50);
    EXPECT_EQ(Punti(100), ultimo);
    EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(101).str()), riga101);
}

TEST_F(EditorFerriMuro, BarDialogExchange) {
    auto& f = Armature.Ferri;
    const int i = 1;
    StatoDialogoFerri x;
    EXPECT_EQ(IngressoDialogoFerroMuro(Armature, i, x), Tipo(i));
    EXPECT_EQ(x.FeDlg_Lprinc, -1);
    EXPECT_EQ(x.FeDlg_RifLprinc, -1);
    EXPECT_EQ(x.FeDlg_NumVertici, f.NumVertici(i));
    const std::vector<double> prima = Punti(i);
    // Cancelled: the bar as it was, its texts recomputed.
    f.TestoFerro(i) = "stale";
    RitornoDialogoFerroMuro(Armature, i, x, false, 0);
    EXPECT_EQ(Punti(i), prima);
    EXPECT_EQ(Testo(i), std::to_string(f.NumFerriGruppo(i)) + fi + std::to_string(f.Diametro(i)) + "/m   L=" +
                            rt::format_number(Totale(i), "0"));
    // OK with count 12 and the first vertex 10 to the right: the labels follow it.
    x.FeDlg_NumFer = 12;
    x.FeDlg_XVertici(1) += 10;
    EXPECT_TRUE(RitornoDialogoFerroMuro(Armature, i, x, true, 0));
    EXPECT_EQ(f.NumFerriGruppo(i), 12);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), prima[0] + 10);
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(i), prima[prima.size() - 6] + 10);
    EXPECT_TRUE(Testo(i).starts_with("12" + fi));
    EXPECT_NEAR(rt::val(Testo(i).substr(Testo(i).find("L=") + 2)), Totale(i), 0.5);
}

TEST_F(EditorFerriMuro, ShapeButtonsByPointer) {
    struct Caso {
        int toolbar;
        double x, y;
        int pulsante;
    };
    for (const Caso& c : {Caso{1, 10, 0, 1}, Caso{1, 10, 735, 1}, Caso{1, 10, 736, 2}, Caso{1, 10, 1470, 2},
                          Caso{1, 10, 1471, 0}, Caso{2, 990, 5, 1}, Caso{2, 991, 5, 2}, Caso{2, 3060, 5, 3},
                          Caso{2, 3780, 5, 4}, Caso{2, 3781, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.toolbar) + " " + std::to_string(c.x) + " " + std::to_string(c.y));
        EXPECT_EQ(PulsanteSagoma(c.toolbar, c.x, c.y), c.pulsante);
    }
}

TEST_F(EditorFerriMuro, ShapesDroppedOnTheStemView) {
    const double M = m.MargineArmMensola;
    const int n0 = Armature.NumFerri;
    // Above the wall's top, or a foundation shape: nothing.
    EXPECT_EQ(InserisciSagomaMuro(m, nf, "dir_sin", false, 150, M + 50 + 400 + 1, 0, 100).ferro, 0);
    EXPECT_EQ(InserisciSagomaMuro(m, nf, "dir_inf", false, 150, M + 100, 0, 100).ferro, 0);
    EXPECT_EQ(InserisciSagomaMuro(m, nf, "DEN_MEN", false, 150, M + 100, 0, 100).ferro, 0);
    EXPECT_EQ(Armature.NumFerri, n0);
    const EsitoSagoma s = InserisciSagomaMuro(m, nf, "dir_sin", false, 150, M + 100, 0, 100);
    ASSERT_EQ(s.ferro, n0 + 1);
    const auto& f = Armature.Ferri;
    EXPECT_EQ(Tipo(s.ferro), "dir_sin");
    EXPECT_DOUBLE_EQ(f.XVertice(s.ferro, 1), 150);
    EXPECT_DOUBLE_EQ(f.YVertice(s.ferro, 1), M - m.PiedeFerriSin);
    EXPECT_EQ(rt::trim(f.DescrizioneFerro(s.ferro).str()), "Diritto compresso");
    EXPECT_EQ(f.DescrizioneFerro(s.ferro).str().size(), 30u);
    EXPECT_DOUBLE_EQ(f.DeltaXSin(s.ferro), 2.0 / 3 * (50 - 8));
    EXPECT_DOUBLE_EQ(f.DeltaXDes(s.ferro), 2.0 / 3 * (30 - 8));
    EXPECT_EQ(Testo(s.ferro), "2" + fi + "12/m   L=" + rt::format_number(Totale(s.ferro), "0"));
    EXPECT_EQ(nf, 2);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(Armature.FerroSel, s.ferro);
}

// Both shelves: the shape takes the shelf on the side of the middle line between their levels
// where it was let go, whichever of them is the higher.
TEST_F(EditorFerriMuro, ShelfShapeTakesTheShelfOfItsSide) {
    ArmaturaMuro w = Mensola();
    w.MensolaAereaIn = w.MensolaAereaEs = 1;
    w.LunghezzaMensolaAerea = 80, w.LunghezzaMensolaEs = 60;
    w.SpessoreMensolaAereaEstremita = w.SpessoreMensolaEsEstremita = 20;
    struct Caso {
        double pos_es, pos_in, scarto;  // scarto: the pointer above (+) or below (−) the middle line
        const char* tipo;
    };
    for (const Caso& c : {Caso{100, 200, 1, "fer_aeE"}, Caso{100, 200, -1, "fer_aeI"}, Caso{100, 200, 0, "fer_aeE"},
                          Caso{200, 100, 1, "fer_aeI"}, Caso{200, 100, -1, "fer_aeE"}}) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.scarto));
        w.PosizioneMensolaEs = c.pos_es, w.PosizioneMensolaAerea = c.pos_in;
        Prepara(w);
        const double mezzo = m.MargineArmMensola + 50 + 400 - (c.pos_es + c.pos_in) / 2;
        const EsitoSagoma s = InserisciSagomaMuro(m, nf, "DEN_MEN", false, 150, mezzo + c.scarto, -(mezzo + c.scarto), 100);
        ASSERT_GT(s.ferro, 0);
        EXPECT_EQ(Tipo(s.ferro), c.tipo);
        const double pos = std::string(c.tipo) == "fer_aeE" ? c.pos_es : c.pos_in;
        EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(s.ferro, 1), m.MargineArmMensola + 50 + 400 - pos - 4);
    }
}

TEST_F(EditorFerriMuro, ShapesDroppedOnTheFoundationView) {
    const double MF = m.MargineArmFondazione;
    // Beside the foundation, a stem shape, the spur shape without a spur: nothing.
    EXPECT_EQ(InserisciSagomaMuro(m, nf, "dir_inf", true, MF, -30, 30, 100).ferro, 0);
    EXPECT_EQ(InserisciSagomaMuro(m, nf, "dir_sin", true, MF + 10, -30, 30, 100).ferro, 0);
    EXPECT_EQ(InserisciSagomaMuro(m, nf, "DEN_MEN", true, MF + 10, -30, 30, 100).ferro, 0);
    ASSERT_EQ(Armature.NumFerri, 4);
    // Three stem bars after the two foundation bars.
    Armature.TipoSelezione = "Long", Armature.FerroSel = 4;
    DuplicaSelMuro(Armature, nf, 100);
    std::vector<std::vector<double>> stelo;
    std::vector<std::string> tipi;
    for (int i = 3; i <= 5; ++i) stelo.push_back(Punti(i)), tipi.push_back(Tipo(i));
    const EsitoSagoma s = InserisciSagomaMuro(m, nf, "dir_inf", true, MF + 10, -30, 30, 100);
    ASSERT_EQ(s.ferro, 6);
    EXPECT_EQ(nf, 3);
    const auto& f = Armature.Ferri;
    EXPECT_DOUBLE_EQ(f.XVertice(6, 1), MF + 4);
    EXPECT_DOUBLE_EQ(f.YVertice(6, 1), -30);
    EXPECT_DOUBLE_EQ(f.DeltaYSin(6), 28);  // R(2/3·(50 − 8))
    EXPECT_DOUBLE_EQ(f.DeltaYDes(6), 28);
    const std::vector<double> nuovo = Punti(6);
    AggiornaPosizioniMuro(Armature, nf);
    EXPECT_EQ(Tipo(3), "dir_inf");
    EXPECT_EQ(Punti(3), nuovo);
    for (int i = 4; i <= 6; ++i) {
        EXPECT_EQ(Tipo(i), tipi[static_cast<std::size_t>(i - 4)]);
        EXPECT_EQ(Punti(i), stelo[static_cast<std::size_t>(i - 4)]);
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.NumPosizione(i), i);
    EXPECT_EQ(Armature.FerroSel, 0);

    // With a spur: "fer_den" at the spur with the top bars' diameter.
    ArmaturaMuro w = Mensola();
    w.Sperone = 1;
    w.LunghezzaSperone = 60;
    w.SpessoreSperoneIncastro = w.SpessoreSperoneEstremita = 40;
    w.PosizioneSperone = 120;
    w.SperoneIntermedio = true;
    Prepara(w);
    const EsitoSagoma d = InserisciSagomaMuro(m, nf, "DEN_MEN", true, m.MargineArmFondazione + 10, -30, 30, 100);
    ASSERT_GT(d.ferro, 0);
    EXPECT_EQ(Tipo(d.ferro), "fer_den");
    // At the spur's abscissa, in by the cover's bend c·tan(45°) of a square spur.
    EXPECT_NEAR(Armature.Ferri.XVertice(d.ferro, 1), m.MargineArmFondazione + 120 + 4, 1e-9);
    EXPECT_EQ(Armature.Ferri.Diametro(d.ferro), 16);
    EXPECT_EQ(Armature.Ferri.EstremoSin(d.ferro), 180);
    EXPECT_EQ(Armature.Ferri.EstremoDes(d.ferro), 270);
}

TEST_F(EditorFerriMuro, DistributionViewZonesButtonsAndPopup) {
    // h 600, H 400, hc 50, no spur: L = −300 − 305 + 20 = −585.
    struct Caso {
        double y;
        int zona;
    };
    for (const Caso& c : {Caso{585, 4}, Caso{584, 3}, Caso{535, 3}, Caso{534, 1}, Caso{326, 1}, Caso{325, 2},
                          Caso{1, 2}, Caso{0, 7}, Caso{-5, 7}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(ZonaRipartitoriDa(c.y, 600, 400, 50, 0, 7), c.zona);
    }
    EXPECT_EQ(std::vector<int>(PulsantiAttiviSelezione("LabRipFond").begin(), PulsantiAttiviSelezione("LabRipFond").end()),
              (std::vector<int>{15, 16, 18, 19}));
    EXPECT_TRUE(PulsantiAttiviSelezione("Ripart").empty());
    EXPECT_EQ(PulsantiAttiviSelezione("Long").size(), 8u);
    int visibili = 0;
    for (const VocePopupMuro& v : PopupRipartitoriMuro()) visibili += v.visibile;
    EXPECT_EQ(visibili, 6);  // two diameter and two spacing items, separators 2 and 5
}

// After a scripted run of edits (10 drags, 3 duplicates, 2 deletes, 2 dialogs) the table keeps
// what the views and the file rely on.
TEST_F(EditorFerriMuro, InvariantsAfterAScriptOfEdits) {
    auto& f = Armature.Ferri;
    const auto seleziona = [&](int i) { Armature.TipoSelezione = "Long", Armature.FerroSel = i; };
    const auto trascina = [&](int i, double dx, double dy) {
        EditorMouse& k = i <= nf ? *fondazione : *stelo;
        const double x = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, y = (f.YVertice(i, 1) + f.YVertice(i, 2)) / 2;
        Trascina(k, x, y, {{x + dx / 2, y + dy / 2}, {x + dx, y + dy}});
    };
    for (int passo = 0; passo < 10; ++passo) {
        const int i = 1 + passo % Armature.NumFerri;
        if (passo == 2 || passo == 5) seleziona(i), DuplicaSelMuro(Armature, nf, 100);
        if (passo == 7) seleziona(1), DuplicaSelMuro(Armature, nf, 100);
        if (passo == 4 || passo == 8) seleziona(Armature.NumFerri - passo % 2), EliminaSelMuro(Armature, nf);
        if (passo == 3 || passo == 9) {
            StatoDialogoFerri x;
            IngressoDialogoFerroMuro(Armature, i, x);
            x.FeDlg_NumFer = 3 + passo;
            x.FeDlg_Fi = 14;
            RitornoDialogoFerroMuro(Armature, i, x, true, 0);
        }
        trascina(1 + (passo * 3) % Armature.NumFerri, 5.0 * passo - 20, 3.0 - passo);
    }
    ASSERT_EQ(Armature.NumFerri, 5);
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.NumPosizione(i), i);
        const std::string t = Tipo(i);
        const bool di_fondazione = t == "dir_sup" || t == "dir_inf" || t == "fer_den";
        EXPECT_EQ(di_fondazione, i <= nf);
        EXPECT_EQ(Testo(i), std::to_string(f.NumFerriGruppo(i)) + fi + std::to_string(f.Diametro(i)) + "/m   L=" +
                                rt::format_number(Totale(i), "0"));
    }
}

}  // namespace
}  // namespace dunor
