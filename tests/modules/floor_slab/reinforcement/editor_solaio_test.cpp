// The slab's bar editor driven by synthetic pointer and key events through the shared machine:
// snap, drops of the eight kinds, ortho drags, the fixed vertex of the selected bar, keys, and
// invariants over seeded random sequences of edits, the bar dialog's returns and the reinforcement
// file among them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/stato_dialogo_ferri.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/barra_armature.h"
#include "modules/floor_slab/reinforcement/comandi_solaio.h"
#include "modules/floor_slab/reinforcement/editor_solaio.h"
#include "modules/floor_slab/reinforcement/file_armatura.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/reinforcement/scambio_ferro.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/modules/floor_slab/reinforcement/campi_ferro.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace dunor {
namespace {

using prova::Sbalzo;
using prova::Solaio;

// Distance of (x, y) from the segment a-b.
double DistanzaSegmento(double ax, double ay, double bx, double by, double x, double y) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(ax + t * dx - x, ay + t * dy - y);
}

struct EditorMouseSolaio : ::testing::Test {
    SolaioArmature s = Solaio({400, 500, 400});
    StatoArmature a;
    EditorSolaio e;
    std::vector<std::string> comandi, messaggi;
    std::unique_ptr<EditorMouse> m;

    void SetUp() override { Prepara(Solaio({400, 500, 400})); }
    void Prepara(SolaioArmature nuovo) {
        s = std::move(nuovo);
        PreparaTabelleSolaio(a, e, s.N);
        comandi.clear();
        messaggi.clear();
        // A plain picker: the bar with the nearest segment within 6 units, the first on a tie.
        m = std::make_unique<EditorMouse>(
            a, e, s,
            [this] {
                double migliore = 6;
                for (int i = 1; i <= a.NumFerri; ++i)
                    for (int k = 2; k <= a.Ferri.NumVertici(i); ++k) {
                        const double d = DistanzaSegmento(a.Ferri.XVertice(i, k - 1), a.Ferri.YVertice(i, k - 1),
                                                          a.Ferri.XVertice(i, k), a.Ferri.YVertice(i, k), e.XCursore,
                                                          e.YCursore);
                        if (d < migliore || (d <= 6 && a.FerroSel == 0)) {
                            migliore = d;
                            a.TipoSelezione = "Long";
                            a.FerroSel = i;
                        }
                    }
            },
            [this](const std::string& c) { comandi.push_back(c); });
        m->messaggio = [this](const std::string& t) { messaggi.push_back(t); };
    }
    // A palette kind dropped at (x, y) in drawing units: the first move over the editor.
    void Rilascia(const std::string& tipo, double x, double y) {
        m->Tag = tipo;
        m->mouse_move(x, -y, false);
    }
    // A drag from (x0, y0) to (x1, y1) in drawing units; a fixed vertex stays until a click.
    void Trascina(double x0, double y0, double x1, double y1) {
        m->mouse_move(x0, -y0, false);
        m->mouse_down(true);
        m->mouse_move((x0 + x1) / 2, -(y0 + y1) / 2, true);
        m->mouse_move(x1, -y1, true);
        m->mouse_up(true);
    }
    void DoppioClic(double x, double y) {
        m->mouse_move(x, -y, false);
        m->mouse_down(true);
        m->mouse_up(true);
        m->click();
        m->double_click_at();
        m->mouse_up(true);
    }
    std::vector<double> X(int i) const {
        std::vector<double> v;
        for (int k = 1; k <= a.Ferri.NumVertici(i); ++k) v.push_back(a.Ferri.XVertice(i, k));
        return v;
    }
};

TEST_F(EditorMouseSolaio, SnapOfThePointer) {
    struct Caso {
        bool snap;
        double passo, x, y;  // picture coordinates
        double xc, yc;       // XCursore, YCursore
    };
    for (const Caso& c : {Caso{true, 5, 12.3, -7.5, 10, 10}, Caso{false, 5, 12.3, -7.5, 12.3, 7.5},
                          Caso{true, 2, 13, 5, 14, -4}, Caso{true, 5, -7.5, 7.5, -5, -5}, Caso{true, 0, 3.4, -3.6, 3, 4}}) {
        SCOPED_TRACE(c.x);
        m->impostazioni.snap = c.snap;
        m->impostazioni.passo = c.passo;
        m->mouse_move(c.x, c.y, false);
        EXPECT_DOUBLE_EQ(e.XCursore, c.xc);
        EXPECT_DOUBLE_EQ(e.YCursore, c.yc);
    }
}

// The drop of each kind over the part under the pointer: the record LeggiFerro makes, selected,
// and the dialog asked for; a bent bar in end style 4 with the ends of the straight bar of its end
// layer.
TEST_F(EditorMouseSolaio, DropOfEachKind) {
    Prepara(Solaio({400, 500, 400}, Sbalzo{120}, Sbalzo{100}));
    s.TipoEstremi = 4;
    struct Caso {
        const char* tipo;
        int parte;
        double x;
        int vertici;
        double estremo_sin, estremo_des;
    };
    const double xa1 = s.XA[1], xa2 = s.XA[2], xa4 = s.XA[4];
    for (const Caso& c : {Caso{"dir_inf", 2, xa2 + 250, 2, 900, 90180}, Caso{"dir_sup", 2, xa2 + 250, 2, 2700, 270180},
                          Caso{"pie_inf", 2, xa2 + 250, 6, 2700, 270180}, Caso{"pie_sup", 2, xa2 + 250, 6, 900, 90180},
                          Caso{"sup_inf", 1, xa1 + 200, 4, 2700, 90180}, Caso{"inf_sup", 3, s.XA[3] + 100, 4, 900, 270180},
                          Caso{"mol_sin", 0, xa1 - 60, 4, 270180, 90180}, Caso{"mol_des", 4, xa4 + 50, 4, 2700, 900}}) {
        SCOPED_TRACE(c.tipo);
        const int prima = a.NumFerri;
        comandi.clear();
        Rilascia(c.tipo, c.x, -150);
        ASSERT_EQ(a.NumFerri, prima + 1);
        const int i = a.NumFerri;
        EXPECT_EQ(rt::trim(a.Ferri.TipoFerro(i).str()), c.tipo);
        EXPECT_EQ(e.CampataCorrente, c.parte);
        EXPECT_EQ(a.Ferri.NumVertici(i), c.vertici);
        EXPECT_EQ(a.Ferri.EstremoSin(i), c.estremo_sin);
        EXPECT_EQ(a.Ferri.EstremoDes(i), c.estremo_des);
        EXPECT_EQ(a.Ferri.NumPosizione(i), i);
        EXPECT_EQ(a.TipoSelezione, "Long");
        EXPECT_EQ(a.FerroSel, i);
        EXPECT_EQ(comandi, std::vector<std::string>{"Long_Modifica"});
        EXPECT_EQ(m->Tag, "");
    }
}

// The edge cases of the editor, one scenario a row.
TEST_F(EditorMouseSolaio, EdgeCases) {
    struct Caso {
        const char* nome;
        std::function<void(EditorMouseSolaio&)> prova;
    };
    const std::vector<Caso> casi = {
        {"ortho drag: horizontal, then vertical with the labels back at their press abscissa",
         [](EditorMouseSolaio& t) {
             t.Rilascia("dir_inf", t.s.XA[2] + 250, -150);
             const int i = t.a.NumFerri;
             const double x1 = t.a.Ferri.XVertice(i, 1), xl = t.a.Ferri.XEtichettaFi(i), xp = t.a.Ferri.XEtichettaPos(i);
             t.m->impostazioni.ortho = true;
             t.m->mouse_move(x1 + 100, 150, false);
             t.m->mouse_down(true);
             t.m->mouse_move(x1 + 140, 160, true);  // mostly right
             EXPECT_EQ(t.a.Ferri.XVertice(i, 1), x1 + 40);
             EXPECT_EQ(t.a.Ferri.YVertice(i, 1), -150);
             t.m->mouse_move(x1 + 110, 200, true);  // now mostly down
             EXPECT_EQ(t.a.Ferri.XVertice(i, 1), x1);
             EXPECT_EQ(t.a.Ferri.YVertice(i, 2), -200);
             EXPECT_EQ(t.a.Ferri.XEtichettaFi(i), xl);
             EXPECT_EQ(t.a.Ferri.XEtichettaPos(i), xp);
             t.m->mouse_up(true);
         }},
        {"vertex 3 fixed: vertex 5 moves 4 to 6, vertex 2 moves 1 and 2",
         [](EditorMouseSolaio& t) {
             t.Rilascia("pie_inf", t.s.XA[2] + 250, -150);
             const int i = t.a.NumFerri;
             const std::vector<double> x = t.X(i);
             const double y3 = t.a.Ferri.YVertice(i, 3), y2 = t.a.Ferri.YVertice(i, 2), y5 = t.a.Ferri.YVertice(i, 5);
             t.DoppioClic(x[2], y3);
             EXPECT_EQ(t.m->VerticeFisso, 3);
             EXPECT_TRUE(t.comandi.size() == 1);  // only the drop's dialog
             t.Trascina(x[4], y5, x[4] + 30, y5);
             EXPECT_EQ(t.X(i), (std::vector<double>{x[0], x[1], x[2], x[3] + 30, x[4] + 30, x[5] + 30}));
             t.Trascina(x[1], y2, x[1] - 20, y2);
             EXPECT_EQ(t.X(i), (std::vector<double>{x[0] - 20, x[1] - 20, x[2], x[3] + 30, x[4] + 30, x[5] + 30}));
             t.m->click();
             EXPECT_EQ(t.m->VerticeFisso, 0);
         }},
        {"a double click on a bar away from its vertices opens its dialog",
         [](EditorMouseSolaio& t) {
             t.Rilascia("dir_sup", t.s.XA[2] + 250, -150);
             t.comandi.clear();
             t.DoppioClic(t.s.XA[2] + 200, -150);
             EXPECT_EQ(t.m->VerticeFisso, 0);
             EXPECT_EQ(t.comandi, std::vector<std::string>{"Long_Modifica"});
         }},
        {"the Right key closer than the edge does nothing",
         [](EditorMouseSolaio& t) {
             t.Rilascia("dir_inf", t.s.XA[2] + 250, -150);
             const int i = t.a.NumFerri;
             const double x1 = t.a.Ferri.XVertice(i, 1);
             const LimitiTasti l = LimitiTastiEditor(0, -50, x1 + 6 * 8.25 * 1.5 - 1, 600, 8.25, 1.5, 28);
             EXPECT_FALSE(t.m->press_key(kTastoDestra, l.x_min, l.x_max, l.y_min, l.y_max));
             EXPECT_EQ(t.a.Ferri.XVertice(i, 1), x1);
             EXPECT_TRUE(t.m->press_key(kTastoSinistra, l.x_min, l.x_max, l.y_min, l.y_max));
             EXPECT_EQ(t.a.Ferri.XVertice(i, 1), x1 - 1);  // snap off: one unit
         }},
        {"a hairpin away from its cantilever, or a drop outside the slab, adds nothing",
         [](EditorMouseSolaio& t) {
             t.Prepara(Solaio({400, 500, 400}, Sbalzo{120}, Sbalzo{100}));
             t.Rilascia("dir_inf", t.s.XA[2] + 250, -150);
             const int n = t.a.NumFerri, sel = t.a.FerroSel;
             t.Rilascia("mol_sin", t.s.XA[1] + 100, -150);
             t.Rilascia("mol_des", t.s.XA[3] + 100, -150);
             t.Rilascia("dir_sup", t.s.XA[0] - 5, -150);
             t.Rilascia("dir_sup", t.s.XA[0], -150);
             t.Rilascia("dir_sup", t.s.XA[4] + 100, -150);
             EXPECT_EQ(t.a.NumFerri, n);
             EXPECT_EQ(t.a.FerroSel, sel);
             EXPECT_EQ(t.comandi.size(), 1u);
         }},
        {"a full table: the message, the table and the selection as they were",
         [](EditorMouseSolaio& t) {
             t.Rilascia("dir_inf", t.s.XA[2] + 250, -150);
             t.a.NumFerri = t.a.Ferri.Capacita();
             t.a.TipoSelezione = "LabPos";
             t.a.FerroSel = 1;
             t.comandi.clear();
             t.Rilascia("dir_sup", t.s.XA[2] + 250, -150);
             EXPECT_EQ(t.a.NumFerri, 90);
             EXPECT_EQ(t.messaggi, std::vector<std::string>{"Non è possibile inserire ulteriori ferri longitudinali"});
             EXPECT_EQ(t.a.TipoSelezione, "LabPos");
             EXPECT_EQ(t.a.FerroSel, 1);
             EXPECT_TRUE(t.comandi.empty());
         }},
        {"keys and Delete with nothing selected do nothing",
         [](EditorMouseSolaio& t) {
             t.Rilascia("dir_inf", t.s.XA[2] + 250, -150);
             const double x1 = t.a.Ferri.XVertice(1, 1);
             t.a.TipoSelezione.clear();
             t.a.FerroSel = 0;
             for (int k : {kTastoSinistra, kTastoSu, kTastoDestra, kTastoGiu, kTastoCanc}) EXPECT_FALSE(t.m->press_key(k));
             EXPECT_EQ(t.a.NumFerri, 1);
             EXPECT_EQ(t.a.Ferri.XVertice(1, 1), x1);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(Solaio({400, 500, 400}));
        c.prova(*this);
    }
}

// The fixed vertex and the grabbed one are the selected bar's: a straight bar later in the table
// ending 5 units from vertex 3 of a bent bar gives its vertex no part in the bent bar's stretch.
TEST_F(EditorMouseSolaio, FixedVertexOfTheSelectedBarOnly) {
    e.CampataCorrente = 2;
    Rilascia("pie_inf", s.XA[2] + 250, -150);
    const int p = a.NumFerri;
    ASSERT_EQ(X(p), (std::vector<double>{470, 585, 605, 835, 855, 970}));
    const double y3 = a.Ferri.YVertice(p, 3), y5 = a.Ferri.YVertice(p, 5);
    Rilascia("dir_inf", s.XA[1] + 200, y3 - 5);
    const int d = a.NumFerri;
    a.Ferri.XVertice(d, 2) = 600;  // ends 5 left of and 5 below vertex 3
    // The bent bar selected first (the drop selected the straight one, which a press on its own
    // end vertex keeps).
    Trascina(720, y3, 720, y3);
    m->click();
    ASSERT_EQ(a.FerroSel, p);
    DoppioClic(605, y3);
    ASSERT_EQ(a.FerroSel, p);
    EXPECT_EQ(m->VerticeFisso, 3);
    Trascina(855, y5, 875, y5);
    EXPECT_EQ(X(p), (std::vector<double>{470, 585, 605, 855, 875, 990}));
    EXPECT_EQ(a.Ferri.XVertice(d, 2), 600);
    // A press on the bent bar's bottom run beside the straight bar's end grabs no vertex: with
    // vertex 3 still fixed, the whole bar moves.
    a.Ferri.XVertice(d, 2) = 640;
    Trascina(640, y3, 650, y3);
    EXPECT_EQ(X(p), (std::vector<double>{480, 595, 615, 865, 885, 1000}));
    m->click();
    // A vertex fixed on the straight bar does not stretch the bent one: pressed on the bent bar,
    // the whole bar moves.
    DoppioClic(640, y3 - 5);
    ASSERT_EQ(a.FerroSel, d);
    EXPECT_EQ(m->VerticeFisso, 2);
    Trascina(885, y5, 895, y5);
    EXPECT_EQ(X(p), (std::vector<double>{490, 605, 625, 875, 895, 1010}));
}

// The reinforcement file as the main window writes it: its two lines, then the slab's body.
void SalvaArmatura(const std::filesystem::path& p, const StatoArmature& a) {
    rt::TextFileWriter f(p);
    f.write_line("DUNOR 1.0.0");
    f.write_line("Solaio");
    SalvaConfigFerri(f, a);
    f.close();
}

// Seeded random sequences of presses, drags, keys, drops and deletions over random slabs, every
// dialog the machine asks for (a drop, a double click on a bar) returned with another count,
// diameter and standard length, or cancelled: the invariants of the table after every step, every
// drag undone by its reverse, and at the end the bars saved, loaded and saved again to the same
// bytes.
TEST(EditorMouseSolaioCasuale, InvariantsOverRandomEdits) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("editor_sol_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    int dialoghi = 0, accettati = 0;
    for (unsigned seme = 1; seme <= 40; ++seme) {
        SCOPED_TRACE(seme);
        std::mt19937 g(seme);
        const auto tra = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); };
        const auto intero = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
        std::vector<double> luci;
        for (int k = intero(1, 4); k > 0; --k) luci.push_back(std::round(tra(250, 650)));
        SolaioArmature s = Solaio(luci, Sbalzo{intero(0, 1) ? std::round(tra(60, 180)) : 0},
                                  Sbalzo{intero(0, 1) ? std::round(tra(60, 180)) : 0});
        s.TipoEstremi = intero(1, 4);
        StatoArmature a;
        EditorSolaio e;
        PreparaTabelleSolaio(a, e, s.N);
        // The dialog as the user closes it: what it shows changed at random, OK or "Annulla".
        StatoDialogoFerri x;
        const auto dialogo = [&](const std::string& parola) {
            ASSERT_EQ(parola, "Long_Modifica");
            const int i = a.FerroSel;
            ASSERT_GE(i, 1);
            ASSERT_LE(i, a.NumFerri);
            ++dialoghi;
            if (IngressoDialogoFerroSolaio(a, e, s, i, x).empty()) return;
            x.FeDlg_NumFer = intero(1, kMaxFerriGruppoSolaio);
            x.FeDlg_Fi = 6 + 2 * intero(0, 10);
            if (intero(0, 1)) {
                x.FeDlg_Lprinc = intero(0, 7);
                x.FeDlg_RifLprinc = intero(0, 1);
            }
            const bool ok = intero(0, 3) > 0;
            accettati += ok;
            RitornoDialogoFerroSolaio(a, e, s, i, x, ok);
        };
        EditorMouse m(
            a, e, s,
            [&] {
                for (int i = 1; i <= a.NumFerri; ++i)
                    for (int k = 2; k <= a.Ferri.NumVertici(i); ++k)
                        if (DistanzaSegmento(a.Ferri.XVertice(i, k - 1), a.Ferri.YVertice(i, k - 1),
                                             a.Ferri.XVertice(i, k), a.Ferri.YVertice(i, k), e.XCursore,
                                             e.YCursore) <= 6) {
                            a.TipoSelezione = "Long";
                            a.FerroSel = i;
                        }
            },
            dialogo);
        m.impostazioni.snap = intero(0, 1) == 1;
        m.impostazioni.passo = intero(1, 5);
        const double x0 = s.XA.front(), x1 = s.XA.back() + s.L.back();
        const auto controlla = [&](int passo) {
            SCOPED_TRACE(passo);
            ASSERT_LE(a.NumFerri, 30 * s.N);
            for (int i = 1; i <= a.NumFerri; ++i) {
                ASSERT_EQ(a.Ferri.NumPosizione(i), i);
                const std::string testo = a.Ferri.TestoFerro(i).str();
                AggiornaValori(a, e, rt::trim(a.Ferri.TipoFerro(i).str()), i);
                ASSERT_EQ(a.Ferri.TestoFerro(i).str(), testo) << "bar " << i;
            }
        };
        for (int passo = 0; passo < 120; ++passo) {
            const int azione = a.NumFerri == 0 ? 0 : intero(0, 6);
            if (azione == 0) {  // a drop
                m.Tag = kTipiFerroSolaio[intero(0, 7)];
                m.mouse_move(tra(x0 - 20, x1 + 20), -tra(-400, -50), false);
            } else if (azione <= 2) {  // a drag from a vertex or a segment's middle, and its reverse
                const int i = intero(1, a.NumFerri);
                const int k = intero(1, a.Ferri.NumVertici(i) - 1);
                const double xa = (a.Ferri.XVertice(i, k) + a.Ferri.XVertice(i, k + 1)) / 2,
                             ya = (a.Ferri.YVertice(i, k) + a.Ferri.YVertice(i, k + 1)) / 2;
                const bool vertice = intero(0, 1) == 1;
                const double xs = vertice ? a.Ferri.XVertice(i, k) : xa, ys = vertice ? a.Ferri.YVertice(i, k) : ya;
                const double dx = std::round(tra(-60, 60)), dy = std::round(tra(-40, 40));
                if (intero(0, 3) == 0) {  // sometimes with a fixed vertex
                    m.mouse_move(a.Ferri.XVertice(i, k + 1), -a.Ferri.YVertice(i, k + 1), false);
                    m.mouse_down(true);
                    m.mouse_up(true);
                    m.click();
                    m.double_click_at();
                    m.mouse_up(true);
                }
                m.impostazioni.snap = false;
                m.mouse_move(xs, -ys, false);
                m.mouse_down(true);
                const int sel = a.FerroSel, afferrato = m.VerticeAfferrato;
                const CosaTrascinata cosa = m.trascinata();
                std::vector<double> xv, yv;
                for (int v = 1; sel > 0 && v <= a.Ferri.NumVertici(sel); ++v)
                    xv.push_back(a.Ferri.XVertice(sel, v)), yv.push_back(a.Ferri.YVertice(sel, v));
                m.mouse_move(xs + dx, -(ys + dy), true);
                m.mouse_up(true);
                m.mouse_move(xs + dx, -(ys + dy), false);
                m.mouse_down(true);
                if (sel > 0 && a.FerroSel == sel && m.VerticeAfferrato == afferrato && m.trascinata() == cosa) {
                    m.mouse_move(xs, -ys, true);
                    for (int v = 1; v <= a.Ferri.NumVertici(sel); ++v) {
                        ASSERT_NEAR(a.Ferri.XVertice(sel, v), xv[static_cast<std::size_t>(v - 1)], 1e-9);
                        ASSERT_NEAR(a.Ferri.YVertice(sel, v), yv[static_cast<std::size_t>(v - 1)], 1e-9);
                    }
                }
                m.mouse_up(true);
                m.click();
                m.impostazioni.snap = intero(0, 1) == 1;
            } else if (azione <= 4) {  // a key on a picked bar
                const int i = intero(1, a.NumFerri);
                m.mouse_move(a.Ferri.XVertice(i, 1), -a.Ferri.YVertice(i, 1), false);
                m.mouse_down(true);
                m.mouse_up(true);
                m.press_key(intero(0, 4) == 0 ? kTastoCanc : intero(kTastoSinistra, kTastoGiu), x0 - 50, x1 + 50, -600, 100);
            } else if (azione == 5) {  // a press on nothing and a key
                m.mouse_move(x1 + 40, 900, false);
                m.mouse_down(true);
                m.mouse_up(true);
                const int n = a.NumFerri;
                EXPECT_FALSE(m.press_key(intero(kTastoSinistra, kTastoCanc)));
                ASSERT_EQ(a.NumFerri, n);
            } else {  // a bar picked at a segment's middle, then a double click there or the toolbar's deletion
                const int i = intero(1, a.NumFerri);
                const int k = intero(1, a.Ferri.NumVertici(i) - 1);
                m.mouse_move((a.Ferri.XVertice(i, k) + a.Ferri.XVertice(i, k + 1)) / 2,
                             -(a.Ferri.YVertice(i, k) + a.Ferri.YVertice(i, k + 1)) / 2, false);
                m.mouse_down(true);
                m.mouse_up(true);
                m.click();
                if (intero(0, 1)) {
                    m.double_click_at();
                    m.mouse_up(true);
                    m.click();
                } else {
                    const int n = a.NumFerri;
                    const bool scelto = a.TipoSelezione == "Long" && a.FerroSel >= 1;
                    const bool tolto = EliminaSel(a, e);
                    ASSERT_EQ(tolto, scelto);
                    ASSERT_EQ(a.NumFerri, n - tolto);
                    ASSERT_EQ(a.FerroSel, tolto ? 0 : a.FerroSel);
                }
            }
            controlla(passo);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Saved, loaded into the editor's table, saved again: the same bytes, the same bars.
        const fs::path p1 = dir / ("seme" + std::to_string(seme) + "_1.arm"), p2 = dir / ("seme" + std::to_string(seme) + "_2.arm");
        SalvaArmatura(p1, a);
        EditorSolaio e2;
        PreparaTabelleSolaio(Armature, e2, s.N);
        const EsitoCaricaArmatura esito = CaricaArmaturaSolaio(p1, e2);
        ASSERT_TRUE(esito.caricato) << esito.messaggio;
        ASSERT_EQ(Armature.NumFerri, a.NumFerri);
        for (int i = 1; i <= a.NumFerri; ++i)
            ASSERT_TRUE(prova::StessiCampi(prova::CampiFerro(Armature.Ferri, i), prova::CampiFerro(a.Ferri, i))) << "bar " << i;
        SalvaArmatura(p2, Armature);
        ASSERT_EQ(rt::read_file(p2), rt::read_file(p1));
        Armature = {};
    }
    // The sequences reached the dialog and its two ways out.
    EXPECT_GT(accettati, 20);
    EXPECT_GT(dialoghi - accettati, 5);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace dunor
