// The inverted beam's bar editor over plain records: the mouse and keys machine with a plain
// picker, EliminaSel, the stirrup arrangements dropped on a span and the exchange with the bar
// and stirrup dialogs (values the dialog would return are written into the exchange area).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modules/inverted_beam/reinforcement/editor_mouse_rov.h"
#include "modules/inverted_beam/reinforcement/eliminazione_rov.h"
#include "modules/inverted_beam/reinforcement/leggi_ferro.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "modules/inverted_beam/reinforcement/scambio_ferro_rov.h"
#include "modules/inverted_beam/reinforcement/scambio_staffe_rov.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Spans `luci` (0 and n + 1 the cantilevers), columns w wide, rectangles bw × ht, cover 3.
TraveRovArmature Trave(const std::vector<double>& luci, double w = 40, double ht = 50, double bw = 30) {
    TraveRovArmature t;
    t.n = static_cast<int>(luci.size()) - 2;
    const auto N = luci.size();
    t.L = luci;
    t.W.assign(N, w);
    t.W[0] = 0;
    t.Copriferro = 3;
    t.AltezzaTotale.assign(N, ht);
    t.BaseAnima.assign(N, bw);
    t.BaseMaggiore.assign(N, bw);
    t.AltezzaAla.assign(N, ht);
    t.TipoSezione.assign(N, 1);
    t.AltezzaMax = ht;
    t.H.assign(N, ht - 6);
    t.AltezzaUtile.assign(N, ht - 3);
    t.XI.assign(N + 1, 0);
    t.AltezzaTestoPx = 11;
    t.LarghezzaTestoPx = [](std::string_view s) { return 5.0 * static_cast<double>(s.size()); };
    TelaioPicArm6(t);
    return t;
}

struct Banco {
    TraveRovArmature t;
    StatoArmature a;
    EditorTraveRov e;
    explicit Banco(const std::vector<double>& luci) : t(Trave(luci)) { PreparaTabelleRov(a, e, t.n); }
    // A new bar of `tipo` in span c at x.
    int Ferro(const std::string& tipo, int c, double x, double y = -100) {
        e.CampataCorrente = c;
        e.XCursore = x, e.YCursore = y;
        ++a.NumFerri;
        LeggiFerro(a, e, t, tipo);
        return a.NumFerri;
    }
    double XA(int k) const { return t.XA[u(k)]; }
};

// A picker that selects by an answer set before each press.
struct Picker {
    StatoArmature& a;
    std::string tipo;
    int riga = 0;
    void operator()() const {
        a.TipoSelezione = tipo;
        a.FerroSel = tipo == "Staf" ? 0 : riga;
        a.StaffaSel = tipo == "Staf" ? riga : 0;
    }
};

TEST(EditorRov, DragWithSnapAndOrthoMovesBarAndLabelsOnTheStartsHorizontal) {
    Banco b({0, 400, 500, 0});
    const int i = b.Ferro("dir_inf", 1, b.XA(1) + 100);
    Picker p{b.a, "Long", i};
    EditorMouse m(b.a, b.e, b.t, [&] { p(); });
    m.impostazioni = {true, 5, true, 6};
    const double x1 = b.a.Ferri.XVertice(i, 1), y1 = b.a.Ferri.YVertice(i, 1);
    const double xe = b.a.Ferri.XEtichettaFi(i), ye = b.a.Ferri.YEtichettaFi(i);
    m.mouse_move(200, 100, false);  // snapped to (200, -100)
    m.mouse_down(true);
    m.mouse_move(202.4, 140, true);  // mostly down: only dy
    m.mouse_move(262.6, 112.4, true);  // then mostly right: dx 65 (262.6 → 265), dy dropped
    m.mouse_up(true);
    EXPECT_DOUBLE_EQ(b.a.Ferri.XVertice(i, 1), x1 + 65);
    EXPECT_DOUBLE_EQ(b.a.Ferri.YVertice(i, 1), y1);
    EXPECT_DOUBLE_EQ(b.a.Ferri.XEtichettaFi(i), xe + 65);
    EXPECT_DOUBLE_EQ(b.a.Ferri.YEtichettaFi(i), ye);
    EXPECT_EQ(m.ridisegni, 1);
}

TEST(EditorRov, BlockVertexDragStretchesOneEndAndRecountsUntilAClick) {
    Banco b({0, 400, 0});
    b.e.CampataCorrente = 1;
    const int j = ++b.a.NumStaffe;
    auto& s = b.a.Staffe;
    // ø8 from XA + 220 to XA + 320 at 20: 6 stirrups.
    LeggiFerro(b.a, b.e, b.t, "sinistra", 220, 320);
    s.FiBloc(j) = 8, s.PasBloc(j) = 20;
    Picker p{b.a, "Staf", j};
    EditorMouse m(b.a, b.e, b.t, [&] { p(); });
    m.impostazioni = {false, 1, false, 6};
    const double y = -s.YVerticeBlocco(j, 1);
    m.mouse_move(s.XVerticeBlocco(j, 1), y, false);
    m.mouse_down(true), m.mouse_up(true), m.click();
    m.double_click_at();  // vertex 1 fixed
    m.mouse_up(true);
    ASSERT_EQ(m.VerticeFisso, 1);
    const double x2 = s.XVerticeBlocco(j, 2);
    m.mouse_move(x2, y, false);
    m.mouse_down(true);
    m.mouse_move(x2 + 40, y + 7, true);
    m.mouse_up(true);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 1), b.XA(1) + 220);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 4), x2 + 40);
    EXPECT_DOUBLE_EQ(s.Lbloc(j), 140);
    EXPECT_EQ(rt::trim(s.TestoBlocco(j).str()), "8 " + std::string(rt::kDiameterSign) + "8/20\"");
    // A click ends vertex editing: the next drag moves the whole block.
    m.click();
    m.mouse_move(x2 + 40, y, false);
    m.mouse_down(true);
    m.mouse_move(x2 + 50, y, true);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 1), b.XA(1) + 230);
}

TEST(EditorRov, DeleteRemovesTheWholeBlockRowAndRenumbers) {
    Banco b({0, 400, 0});
    for (int k = 0; k < 3; ++k) {
        b.e.CampataCorrente = 1;
        ++b.a.NumStaffe;
        LeggiFerro(b.a, b.e, b.t, "centro", 40 + 100 * k, 120 + 100 * k);
    }
    auto& s = b.a.Staffe;
    s.MostraNumSt(2) = 0;
    s.FontFiNomeBlocco(2) = "Arial";
    s.FontFiDimBlocco(2) = 10;
    const std::string font3 = s.FontFiNomeBlocco(3).str();
    const double dim3 = s.FontFiDimBlocco(3), x3 = s.XVerticeBlocco(3, 1);
    const int mostra3 = s.MostraNumSt(3);
    b.a.TipoSelezione = "Staf", b.a.StaffaSel = 2;
    ASSERT_TRUE(EliminaSel(b.a, b.e));
    EXPECT_EQ(b.a.NumStaffe, 2);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(2, 1), x3);
    EXPECT_EQ(s.FontFiNomeBlocco(2).str(), font3);
    EXPECT_EQ(s.FontFiDimBlocco(2), dim3);
    EXPECT_EQ(s.MostraNumSt(2), mostra3);
    EXPECT_EQ(s.NumPosizioneBlocco(2), 2);
    EXPECT_EQ(b.a.StaffaSel, 0);
    // Nothing selected, an index past the table: nothing more goes.
    EXPECT_FALSE(EliminaSel(b.a, b.e));
    b.a.TipoSelezione = "Staf", b.a.StaffaSel = 3;
    EXPECT_FALSE(EliminaSel(b.a, b.e));
    EXPECT_EQ(b.a.NumStaffe, 2);
}

TEST(EditorRov, DeleteKeyRemovesTheBarAndItsZoneCode) {
    Banco b({0, 400, 500, 0});
    b.Ferro("dir_inf", 1, b.XA(1) + 100);
    b.Ferro("dir_sup", 2, b.XA(2) + 100);
    b.e.ZonaFerro[1] = "C1", b.e.ZonaFerro[2] = "C2";
    Picker p{b.a, "Long", 1};
    EditorMouse m(b.a, b.e, b.t, [&] { p(); });
    m.mouse_down(true);
    m.mouse_up(true);
    EXPECT_TRUE(m.press_key(kTastoCanc));
    EXPECT_EQ(b.a.NumFerri, 1);
    EXPECT_EQ(rt::trim(b.a.Ferri.TipoFerro(1).str()), "dir_sup");
    EXPECT_EQ(b.e.ZonaFerro[1], "C2");
    EXPECT_EQ(b.a.Ferri.NumPosizione(1), 1);
    EXPECT_FALSE(m.press_key(kTastoCanc));
}

TEST(EditorRov, PaletteDropsBySpanAndRefusesAFullTable) {
    Banco b({150, 400, 500, 0});
    EditorMouse m(b.a, b.e, b.t, [] {}, [](const std::string&) {});
    std::vector<std::string> messaggi;
    m.messaggio = [&](const std::string& s) { messaggi.push_back(s); };
    // A left spring over a span creates nothing; over the left cantilever it does.
    m.Tag = "mol_sin";
    m.mouse_move(b.XA(1) + 100, 100, false);
    EXPECT_EQ(b.a.NumFerri, 0);
    EXPECT_TRUE(m.Tag.empty());
    m.Tag = "mol_sin";
    m.mouse_move(b.XA(0) + 50, 100, false);
    ASSERT_EQ(b.a.NumFerri, 1);
    EXPECT_EQ(b.a.TipoSelezione, "Long");
    EXPECT_EQ(b.a.FerroSel, 1);
    // Full table: one message, bars unchanged.
    b.a.NumFerri = b.a.Ferri.Capacita();
    m.Tag = "dir_inf";
    m.mouse_move(b.XA(1) + 100, 100, false);
    EXPECT_EQ(b.a.NumFerri, b.a.Ferri.Capacita());
    EXPECT_EQ(messaggi, std::vector<std::string>{std::string(kFerriEsauriti)});
}

TEST(EditorRov, ArrangementsPlanTheirBlocksAndFirstStirrups) {
    // Span 2 of 500 between columns 40 wide, spacings 10 / 20 / 10.
    Banco b({0, 300, 500, 300, 0});
    std::vector<BloccoProposto> v = PropostaStaffe("sin_des", b.t, 2);
    ASSERT_EQ(v.size(), 3u);
    v[0].passo = 10, v[1].passo = 20, v[2].passo = 10;
    PrimeStaffe("sin_des", v);
    EXPECT_DOUBLE_EQ(v[0].inizio, 20);
    EXPECT_DOUBLE_EQ(v[1].inizio, 125);
    EXPECT_DOUBLE_EQ(v[2].fine, 480);
    EXPECT_DOUBLE_EQ(v[0].prima, 0);
    EXPECT_DOUBLE_EQ(v[1].prima, 15);
    EXPECT_DOUBLE_EQ(v[2].prima, 5);
    ASSERT_TRUE(InserisciProposta(b.a, b.e, b.t, v, 2));
    // Counts 11, 12 (inside the columns), 11: gaps of 20 at both joints.
    const std::string fi(rt::kDiameterSign);
    EXPECT_TRUE(rt::trim(b.a.Staffe.TestoBlocco(1).str()).starts_with("11 "));
    EXPECT_TRUE(rt::trim(b.a.Staffe.TestoBlocco(2).str()).starts_with("12 "));
    EXPECT_TRUE(rt::trim(b.a.Staffe.TestoBlocco(3).str()).starts_with("11 "));
    // "uniforme" on a free length of 370 at 20: remainder 10, first stirrup at 5.
    std::vector<BloccoProposto> w{{"unico", 0, 370, 20}};
    PrimeStaffe("uniforme", w);
    EXPECT_DOUBLE_EQ(w[0].prima, 5);
    // A layout that does not fit is refused whole.
    b.a.NumStaffe = b.a.Staffe.Capacita() - 2;
    EXPECT_FALSE(InserisciProposta(b.a, b.e, b.t, PropostaStaffe("sin_des", b.t, 2), 2));
    EXPECT_EQ(b.a.NumStaffe, b.a.Staffe.Capacita() - 2);
}

TEST(EditorRov, StirrupCutLengthsBySection) {
    // Rectangle 30 × 60, cover 3, hook 10: 176 with 2 legs, 140 with 4.
    Banco b({0, 400, 0});
    b.t = Trave({0, 400, 0}, 40, 60, 30);
    b.e.CampataCorrente = 1;
    ++b.a.NumStaffe;
    LeggiFerro(b.a, b.e, b.t, "unico", 20, 380);
    auto& s = b.a.Staffe;
    s.LancStaf(1) = 10;
    s.BracBloc(1) = 2;
    TagliStaffe(b.a, b.t, 1, 1, 1);
    EXPECT_NEAR(s.LunghezzaStaffa(1), 176, 1e-9);
    s.BracBloc(1) = 4;
    TagliStaffe(b.a, b.t, 1, 1, 1);
    EXPECT_NEAR(s.LunghezzaStaffa(1), 140, 1e-9);
}

TEST(EditorRov, SpringBarIsReadAndPlacedByTheSpringRowsAlone) {
    // Spans 400 and 500 with a left cantilever of 150: a "mol_sin" whose lower leg was stretched
    // to XA(1) + 200, opened over span 1.
    Banco b({150, 400, 500, 0});
    const int i = b.Ferro("mol_sin", 0, b.XA(0) + 50);
    auto& f = b.a.Ferri;
    const int n = f.NumVertici(i);
    f.XVertice(i, 1) = b.XA(1);
    f.XVertice(i, n) = b.XA(1) + 200;
    StatoDialogoFerri x;
    const RitornoFerro in = IngressoFerro(b.a, b.e, b.t, i, 1, x);
    EXPECT_EQ(in.Lprinc, (std::pair<int, int>{-1, -1}));
    std::vector<double> prima(u(n) + 1);
    for (int k = 1; k <= n; ++k) prima[u(k)] = f.XVertice(i, k);
    // OK without a change: the ends stay.
    RitornoDialogoFerro(b.a, b.t, i, 1, x, true);
    for (int k = 1; k <= n; ++k) EXPECT_DOUBLE_EQ(f.XVertice(i, k), prima[u(k)]) << k;
    // An ordinary bar still reads the ordinary rows: P … P + L/2 is "1/2 campata" from the left.
    const int j = b.Ferro("dir_inf", 1, b.XA(1) + 100);
    f.XVertice(j, 1) = b.XA(1);
    f.XVertice(j, f.NumVertici(j)) = b.XA(1) + 200;
    EXPECT_EQ(IngressoFerro(b.a, b.e, b.t, j, 1, x).Lprinc, (std::pair<int, int>{1, 0}));
}

TEST(EditorRov, TheDialogsEndRulesGetTheEditorsColumns) {
    Banco b({155, 400, 0});
    const int i = b.Ferro("dir_inf", 1, b.XA(1) + 100);
    StatoDialogoFerri x;
    IngressoFerro(b.a, b.e, b.t, i, 1, x);
    EXPECT_EQ(x.FeDlg_CampataCorrente, 1);
    for (int k = 1; k <= b.t.n + 1; ++k) EXPECT_DOUBLE_EQ(x.FeDlg_XInizioCampata(k), b.XA(k)) << k;
    EXPECT_EQ(x.FeDlg_XInizioCampata.lbound(), 0);
}

struct CasoLunghezza {
    const char* nome;
    std::pair<int, int> scelta;
    double x1, xn;  // from P
};

TEST(EditorRov, MainLengthWrittenBack) {
    // Span 2 of 500 between spans of 600 and 420.
    Banco b({0, 600, 500, 420, 0});
    const CasoLunghezza casi[] = {
        {"1 + 1/3 da sinistra", {6, 0}, 0, 640},
        {"1/4 + 1 + 1/4", {9, -1}, -150, 605},
        {"intera campata", {0, -1}, 0, 500},
    };
    for (const auto& c : casi) {
        const int i = b.Ferro("dir_inf", 2, b.XA(2) + 100);
        StatoDialogoFerri x;
        IngressoFerro(b.a, b.e, b.t, i, 2, x);
        x.FeDlg_Lprinc = c.scelta.first, x.FeDlg_RifLprinc = c.scelta.second;
        ASSERT_TRUE(RitornoDialogoFerro(b.a, b.t, i, 2, x, true)) << c.nome;
        const auto& f = b.a.Ferri;
        EXPECT_DOUBLE_EQ(f.XVertice(i, 1), b.XA(2) + c.x1) << c.nome;
        EXPECT_DOUBLE_EQ(f.XVertice(i, f.NumVertici(i)), b.XA(2) + c.xn) << c.nome;
    }
}

}  // namespace
}  // namespace dunor
