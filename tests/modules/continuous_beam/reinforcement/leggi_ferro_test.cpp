// Bar and block records built at the pointer, their label values, zone codes and snap.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "common/drawing/snap.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

std::string trim(const std::string& s) {
    const auto b = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(0, b + 1);
}

// Three spans of 500, 400, 600 with a 150 cm cantilever each side; span 1 shallower (50) than
// the left cantilever (60).
struct Fixture : ::testing::Test {
    TraveArmature t = prova::Trave({{150, 60}, {500, 50}, {400, 50}, {600, 50}, {150, 50}});
    StatoArmature a;
    EditorTrave e;
    void SetUp() override { PreparaTabelle(a, e, t.n); }
    int Barra(const char* tipo, int p, double x, double y = -200) {
        const int i = ++a.NumFerri;
        e.CampataCorrente = p;
        e.XCursore = x;
        e.YCursore = y;
        LeggiFerro(a, e, t, tipo);
        return i;
    }
    int Blocco(const char* tipo, int p, double ini, double fin) {
        const int j = ++a.NumStaffe;
        e.CampataCorrente = p;
        LeggiFerro(a, e, t, tipo, ini, fin);
        return j;
    }
    double X(int k) const { return t.XA[k]; }
    // The total length in the bar's label.
    double Etichetta(int i) const {
        const std::string s = a.Ferri.TestoFerro(i).str();
        return rt::val(s.substr(s.find("L=") + 2));
    }
};

struct CasoCodice {
    const char* nome;
    int p;
    double dx;  // from the span's left support
    const char* codice;
};
std::ostream& operator<<(std::ostream& o, const CasoCodice& c) { return o << c.nome; }

class CodiciZona : public ::testing::TestWithParam<CasoCodice> {};

TEST_P(CodiciZona, DaPosizione) {
    const auto& c = GetParam();
    // Twelve spans of 300 with 200 cm cantilevers, supports 40 wide.
    std::vector<prova::Campata> cs(14, {300, 50});
    cs.front().luce = cs.back().luce = 200;
    const auto t = prova::Trave(cs, 40);
    EXPECT_EQ(CodicePosizione(t, c.p, t.XA[c.p] + c.dx), c.codice) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, CodiciZona,
    ::testing::Values(CasoCodice{"sbalzo_sinistro", 0, 10, "C0"}, CasoCodice{"meta_sinistra_app1", 0, 185, "A1S"},
                      CasoCodice{"meta_destra_app1", 1, 0, "A1D"}, CasoCodice{"campata1", 1, 20, "C1"},
                      CasoCodice{"meta_sinistra_app2", 1, 285, "A2S"}, CasoCodice{"meta_destra_app12", 12, 5, "A12D"},
                      CasoCodice{"meta_destra_app13", 13, 19, "A13D"}, CasoCodice{"sbalzo_destro", 13, 200, "C13"},
                      CasoCodice{"oltre_sbalzo", 13, 201, ""}, CasoCodice{"fuori_campata", 5, -1, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(CodiciZona, AppoggioDelCodice) {
    EXPECT_EQ(AppoggioDaCodice("A12D"), 12);
    EXPECT_EQ(AppoggioDaCodice("A1S"), 1);
    EXPECT_EQ(AppoggioDaCodice("C3"), 0);
    EXPECT_EQ(AppoggioDaCodice(""), 0);
}

// The editor and the analysis place support 1 by their own rules; they differ by 10 cm when the
// cantilever ends in 5 cm and the beam between end supports is an even length.
TEST(Ascisse, AppoggioUnoNeiDueSistemi) {
    const auto t150 = prova::Trave({{150, 50}, {500, 50}, {500, 50}, {0, 50}});
    EXPECT_EQ(t150.XA[1], 230);
    EXPECT_EQ(t150.XI[1], 230);
    EXPECT_EQ(DeltaAscisse(t150), 0);
    const auto t155 = prova::Trave({{155, 50}, {500, 50}, {500, 50}, {0, 50}});
    EXPECT_EQ(t155.XA[1], 240);
    EXPECT_EQ(t155.XI[1], 230);
    EXPECT_EQ(DeltaAscisse(t155), 10);
    double d = 0;
    // 5 cm left of the editor's support 1 lies in the cantilever for both systems.
    ASSERT_TRUE(AltezzaUtileEditor(t155, 235, d));
    EXPECT_EQ(d, 47);
}

TEST_F(Fixture, BloccoCentroContaStaffe) {
    // 500 cm at the default spacing 20: 26 stirrups; inside the beam the end ones belong to the
    // blocks beside it.
    const int j = Blocco("centro", 1, 0, 500);
    EXPECT_EQ(trim(a.Staffe.TestoBlocco(j).str()), "26 " + fi + "8/20\"");
    EXPECT_EQ(a.TipoSelezione, "Staf");
    EXPECT_EQ(a.StaffaSel, j);
    EXPECT_EQ(a.Staffe.AltezzaBlocco(j), 44);
    EXPECT_EQ(a.Staffe.YVerticeBlocco(j, 1) - a.Staffe.YVerticeBlocco(j, 3), 44);
    AggiornaValori(a, t, "centro", j);
    EXPECT_EQ(trim(a.Staffe.TestoBlocco(j).str()), "25 " + fi + "8/20\"");
    const int k = Blocco("centro", 1, 0, 240);
    EXPECT_EQ(trim(a.Staffe.TestoBlocco(k).str()), "13 " + fi + "8/20\"");
    // 100 cm at 20: 6, a middle block inside the beam 5, one lying in a cantilever 6.
    const int m = Blocco("sinistra", 1, 10, 110);
    a.Staffe.PasBloc(m) = 20;
    AggiornaValori(a, t, "sinistra", m);
    EXPECT_EQ(a.Staffe.TestoBlocco(m).str().substr(0, 2), "6 ");
    a.Staffe.TipoBlocco(m) = "centro";
    AggiornaValori(a, t, "centro", m);
    EXPECT_EQ(a.Staffe.TestoBlocco(m).str().substr(0, 2), "5 ");
    const int s = Blocco("centro", 0, 10, 110);
    AggiornaValori(a, t, "centro", s);
    EXPECT_EQ(a.Staffe.TestoBlocco(s).str().substr(0, 2), "6 ");
    a.Staffe.PasBloc(s) = 0;
    AggiornaValori(a, t, "centro", s);
    EXPECT_EQ(a.Staffe.TestoBlocco(s).str().substr(0, 2), "1 ");
}

TEST_F(Fixture, FerriInferioriNegliSbalzi) {
    const double c = t.Copriferro;
    const int i = Barra("dir_inf", 0, X(0) + 50);
    EXPECT_EQ(e.CodiciPosizione[0], "C0");
    EXPECT_EQ(e.CodiciPosizione[i], "C0");
    EXPECT_EQ(a.Ferri.LancSin(i), -c);             // one cover inside the free end
    EXPECT_EQ(a.Ferri.LancDes(i), t.B[1] / 2 - c); // span 1 is shallower
    const int k = Barra("dir_inf", 4, X(4) + 100);
    EXPECT_EQ(a.Ferri.LancDes(k), 0);
    EXPECT_EQ(a.Ferri.XVertice(k, 2), X(4) + 150);
    // The left half of support 1 from the cantilever: middle of the cantilever to a quarter of span 1.
    const int s = Barra("dir_sup", 0, X(1) - 5);
    EXPECT_EQ(e.CodiciPosizione[s], "A1S");
    EXPECT_EQ(a.Ferri.XVertice(s, 1), X(1) - 75);
    EXPECT_EQ(a.Ferri.XVertice(s, 2), X(1) + 125);
    EXPECT_EQ(a.TipoSelezione, "Long");
    EXPECT_EQ(a.FerroSel, s);
}

TEST_F(Fixture, EstremiEPinzaDestra) {
    const double A = t.AncorL;
    t.TipoEstremi = 3;
    const int m = Barra("mol_des", 4, X(4) + 50);
    EXPECT_EQ(a.Ferri.EstremoSin(m), 270);
    EXPECT_EQ(a.Ferri.DeltaXSin(m), 0);
    EXPECT_EQ(a.Ferri.DeltaYSin(m), -A);
    EXPECT_EQ(a.Ferri.DeltaXDes(m), 0);
    EXPECT_EQ(a.Ferri.DeltaYDes(m), 0);
    // Style 1 adds 2·A to a straight bar, style 2 2·√2·A.
    t.TipoEstremi = 1;
    const int i1 = Barra("dir_inf", 2, X(2) + 200);
    const double base = 400 + a.Ferri.LancSin(i1) + a.Ferri.LancDes(i1);
    EXPECT_NEAR(e.LunghezzaFerro, base + 2 * A, 1e-9);
    t.TipoEstremi = 2;
    Barra("dir_inf", 2, X(2) + 200);
    EXPECT_NEAR(e.LunghezzaFerro, base + 2 * std::numbers::sqrt2 * A, 1e-9);
}

// Every kind in a span, at a support and in each cantilever: the label of LeggiFerro and the
// values of AggiornaValori agree with the length computed here from the kind's shape (a 45° bend
// of run h is √2·h, a two-leg end counts both legs).
struct CasoLunghezza {
    const char* nome;
    const char* tipo;
    int p;
    double dx;
};
std::ostream& operator<<(std::ostream& o, const CasoLunghezza& c) { return o << c.nome; }

class Lunghezze : public Fixture, public ::testing::WithParamInterface<CasoLunghezza> {};

TEST_P(Lunghezze, IndipendentiDaiVertici) {
    const auto& c = GetParam();
    const double r2 = std::numbers::sqrt2;
    for (int stile = 1; stile <= 3; ++stile) {
        t.TipoEstremi = stile;
        const int i = Barra(c.tipo, c.p, X(c.p) + c.dx);
        const auto& f = a.Ferri;
        const std::string k = c.tipo;
        const int p = c.p;
        const auto L = [&](int q) { return t.L[q]; };
        const auto H = [&](int q) { return t.H[q]; };
        const std::string codice = e.CodiciPosizione[0];
        // The developed polyline from the kind's shape.
        double poli = 0;
        if (k == "dir_inf" || k == "dir_sup") {
            poli = codice[0] == 'C' ? L(p) : f.XVertice(i, 2) - f.XVertice(i, 1);
        } else if (k == "pie_inf" || k == "pie_sup") {
            if (codice[0] == 'C') {
                poli = L(p) - 2 * H(p) + 2 * r2 * H(p);
            } else {
                const int s = AppoggioDaCodice(codice);
                poli = L(s - 1) / 2 + L(s) / 2 - H(s - 1) - H(s) + r2 * (H(s - 1) + H(s));
            }
        } else if (k == "sup_inf" || k == "inf_sup") {
            poli = (f.XVertice(i, 4) - f.XVertice(i, 1)) - H(p) + r2 * H(p);
        } else if (k == "mol_sin") {
            poli = (L(1) / 4 + L(0) - t.Copriferro) + H(0) + (L(0) - t.Copriferro);
        } else if (k == "mol_des") {
            poli = (L(3) / 4 + L(4) - t.Copriferro) + H(4) + (L(4) - t.Copriferro);
        } else if (k == "dir_par") {
            poli = f.XVertice(i, 2) - f.XVertice(i, 1);
        }
        // The hooks by style: straight (A), 45° (√2·A), at right angles (A); hairpins only at
        // their first end; web bars count their vertical extents.
        const double A = t.AncorL;
        const bool molla = k == "mol_sin" || k == "mol_des";
        double ganci = 0;
        if (k == "dir_par")
            ganci = 2 * A;
        else
            ganci = (molla ? 1 : 2) * (stile == 2 ? r2 * A : A);
        const double totale = poli + f.LancSin(i) + f.LancDes(i) + ganci;
        EXPECT_NEAR(f.LunghezzaFerro(i), poli, 1e-9) << c.nome << " stile " << stile;
        EXPECT_EQ(Etichetta(i), std::round(totale)) << c.nome << " stile " << stile;
        double T = 0;
        AggiornaValori(a, t, k, i, &T);
        EXPECT_NEAR(T, totale, 1e-9) << c.nome << " stile " << stile;
        EXPECT_NEAR(f.LunghezzaFerro(i), poli, 1e-9) << c.nome << " stile " << stile;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tipi, Lunghezze,
    ::testing::Values(CasoLunghezza{"dir_inf_campata", "dir_inf", 2, 200}, CasoLunghezza{"dir_sup_appoggio", "dir_sup", 2, 5},
                      CasoLunghezza{"dir_inf_sbalzo_sin", "dir_inf", 0, 30},
                      CasoLunghezza{"dir_sup_sbalzo_des", "dir_sup", 4, 100},
                      CasoLunghezza{"pie_inf_campata", "pie_inf", 2, 100}, CasoLunghezza{"pie_sup_appoggio", "pie_sup", 2, 395},
                      CasoLunghezza{"sup_inf_tre_quarti", "sup_inf", 3, 400},
                      CasoLunghezza{"inf_sup_un_quarto", "inf_sup", 1, 100},
                      CasoLunghezza{"sup_inf_sbalzo_des", "sup_inf", 4, 100}, CasoLunghezza{"mol_sin", "mol_sin", 0, 50},
                      CasoLunghezza{"mol_des", "mol_des", 4, 50}, CasoLunghezza{"dir_par_campata", "dir_par", 2, 100},
                      CasoLunghezza{"dir_par_sbalzo_sin", "dir_par", 0, 50}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Fixture, PiegatoUnaVoltaETarghetta) {
    // Dropped in the right half: the bend at three quarters, the label over the first run.
    const int i = Barra("sup_inf", 2, X(2) + 300, -200);
    EXPECT_NEAR((a.Ferri.XVertice(i, 2) + a.Ferri.XVertice(i, 3)) / 2, X(2) + 300, 1e-9);
    EXPECT_NEAR(a.Ferri.YEtichettaFi(i), -200 + 1.2 * t.TH(), 1e-9);
    const int k = Barra("sup_inf", 2, X(2) + 100, -200);
    EXPECT_NEAR((a.Ferri.XVertice(k, 2) + a.Ferri.XVertice(k, 3)) / 2, X(2) + 100, 1e-9);
    EXPECT_NEAR(a.Ferri.YEtichettaFi(k), -200 - t.H[2] + 1.2 * t.TH(), 1e-9);
}

TEST_F(Fixture, FerroDiPareteEtichetta) {
    const int i = Barra("dir_par", 2, X(2) + 100);
    auto& f = a.Ferri;
    f.NumFerriGruppo(i) = 2;
    f.Diametro(i) = 12;
    f.XVertice(i, 1) = 100;
    f.XVertice(i, 2) = 500;
    f.LancSin(i) = f.LancDes(i) = 30;
    f.DeltaYSin(i) = f.DeltaYDes(i) = 0;
    AggiornaValori(a, t, "dir_par", i);
    EXPECT_EQ(trim(f.TestoFerro(i).str()), "2+2" + fi + "12   L=460");
}

// Codes kept for every bar the table can hold (30 a span), not only the first hundred.
TEST(CodiciZona, DimensionatiConLaTabella) {
    std::vector<prova::Campata> cs(6, {300, 50});
    auto t = prova::Trave(cs);
    StatoArmature a;
    EditorTrave e;
    PreparaTabelle(a, e, 4);
    ASSERT_EQ(a.Ferri.Capacita(), 120);
    a.NumFerri = 120;
    e.CampataCorrente = 2;
    e.XCursore = t.XA[2] + 100;
    LeggiFerro(a, e, t, "dir_inf");
    EXPECT_EQ(e.CodiciPosizione.at(120), "C2");
}

struct CasoSnap {
    const char* nome;
    double v, passo, atteso;
};
std::ostream& operator<<(std::ostream& o, const CasoSnap& c) { return o << c.nome; }
class Snap : public ::testing::TestWithParam<CasoSnap> {};
TEST_P(Snap, Valore) {
    const auto& c = GetParam();
    EXPECT_NEAR(SnapValore(c.v, c.passo), c.atteso, 1e-9) << c.nome;
}
INSTANTIATE_TEST_SUITE_P(Tabella, Snap,
                         ::testing::Values(CasoSnap{"meta_in_su", 11.25, 2.5, 12.5}, CasoSnap{"meta_negativa", -11.25, 2.5, -10},
                                           CasoSnap{"sotto_meta", 11.2, 2.5, 10}, CasoSnap{"negativo_oltre", -11.3, 2.5, -12.5},
                                           CasoSnap{"passo_uno", 7.6, 1, 8}, CasoSnap{"zero", 0, 5, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(Snap, MultiploEntroMezzoPasso) {
    std::mt19937 g(20261217);
    std::uniform_real_distribution<double> v(-2000, 2000);
    const double passi[] = {1, 2.5, 5, 10, 12.5};
    for (int k = 0; k < 2000; ++k) {
        const double x = std::round(v(g) * 100) / 100, p = passi[k % 5];
        const double s = SnapValore(x, p);
        const double m = s / p;
        EXPECT_NEAR(m, std::round(m), 1e-9) << x << " " << p;
        EXPECT_LE(std::fabs(s - x), p / 2 + 1e-9) << x << " " << p;
    }
}

TEST(Snap, CasellaPasso) {
    std::string testo = "0";
    EXPECT_EQ(PassoSnapDaTesto(testo, true), 1);
    EXPECT_EQ(testo, "0");
    testo = "-3";
    EXPECT_EQ(PassoSnapDaTesto(testo, true), 1);
    EXPECT_EQ(testo, "0");
    testo = "2.5";
    EXPECT_EQ(PassoSnapDaTesto(testo, true), 2.5);
    EXPECT_EQ(PassoSnapDaTesto(testo, false), 1);
    // Keys: letters, minus and a second separator are refused.
    EXPECT_EQ(FiltroTastoSnap("2", 1, 'a', ','), 0);
    EXPECT_EQ(FiltroTastoSnap("2", 0, '-', ','), 0);
    EXPECT_EQ(FiltroTastoSnap("2", 1, '.', ','), ',');
    EXPECT_EQ(FiltroTastoSnap("2,5", 3, '.', ','), 0);
    EXPECT_EQ(FiltroTastoSnap("2,5", 3, ',', ','), 0);
    EXPECT_EQ(FiltroTastoSnap("2", 1, '5', ','), '5');
    EXPECT_EQ(FiltroTastoSnap("0", 1, '0', ','), 0);
    EXPECT_EQ(FiltroTastoSnap("0,", 2, '0', ','), '0');
    EXPECT_EQ(FiltroTastoSnap("2", 1, 8, ','), 8);
}

}  // namespace
}  // namespace dunor
