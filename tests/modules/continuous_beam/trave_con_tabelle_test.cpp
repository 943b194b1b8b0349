// The numbered tables of the continuous beam's report: their rows and columns, the right
// alignment by leading blanks, the internal forces at the sections and the bar schedule.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>

#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "runtime/trap.h"
#include "tests/modules/continuous_beam/relazione_prova.h"

namespace dunor::test {
namespace {

// The text and the leading blanks of a text cell "{\f1\fs17 text}N".
struct Cella {
    std::string testo;
    int spazi = -1;
};
Cella cella(const std::string& c) {
    static const std::regex forma(R"(^\{\\f1\\fs1[78] (.*)\}([0-9]+)$)");
    std::smatch m;
    if (!std::regex_match(c, m, forma)) return {c, -1};
    return {m[1], std::stoi(m[2])};
}

class Tabelle : public Relazioni {
protected:
    TabelleTrave& tabelle() {
        if (!t_) t_ = std::make_unique<TabelleTrave>(f.RTBox, c);
        return *t_;
    }
    FinestraRelazione f;
    std::unique_ptr<TabelleTrave> t_;
};

TEST_F(Tabelle, OneSpanWithoutCantilevers) {
    Trave tr(1, 500, 30, 50, 375);
    tr.sl();
    esegui(tr);
    tabelle().TabellaGeometria();
    EXPECT_EQ(tabelle().UltimeRighe, 4);
    EXPECT_EQ(cella(tabelle().Ultima(1, 4)).testo, "1");
    EXPECT_EQ(cella(tabelle().Ultima(1, 4)).spazi, 18);
    // 30 × 50³ / 12 = 312500 cm⁴: six digits, 4 blanks.
    EXPECT_EQ(cella(tabelle().Ultima(7, 4)).testo, "312500");
    EXPECT_EQ(cella(tabelle().Ultima(7, 4)).spazi, 4);
    EXPECT_EQ(tabelle().Ultima(8, 4), "{\\f1\\fs17 \"R\"}7");
    tabelle().TabellaCarichi('Q', 'k');
    EXPECT_EQ(tabelle().UltimeRighe, 5);
    EXPECT_EQ(tabelle().NumTabella, 2);
    EXPECT_EQ(cella(tabelle().Ultima(8, 3)).testo, "Campata n. 1");
    EXPECT_EQ(cella(tabelle().Ultima(3, 4)).testo, "375");  // G1 at its characteristic value
    EXPECT_NE(f.RTBox.Text().find("Tab. 2 - Valori caratteristici delle azioni - Carichi distribuiti"),
              std::string::npos);
}

struct CasoSpazi {
    const char* nome;
    int base, modulo, lunghezza, attesi;
};
class Spazi : public ::testing::TestWithParam<CasoSpazi> {};
TEST_P(Spazi, RightAlignByLeadingBlanks) {
    const CasoSpazi& k = GetParam();
    EXPECT_EQ(SpaziAllineamento(k.base, k.modulo, k.lunghezza), k.attesi) << k.nome;
}
INSTANTIATE_TEST_SUITE_P(Casi, Spazi,
                         ::testing::Values(CasoSpazi{"inerzia_7_cifre", 9, 7, 7, 3},
                                           CasoSpazi{"inerzia_8_cifre", 9, 7, 8, 9},
                                           CasoSpazi{"carico_10_caratteri", 13, 9, 10, 13},
                                           CasoSpazi{"carico_1_carattere", 13, 9, 1, 13},
                                           CasoSpazi{"regola_8", 19, 8, 8, 12}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Tabelle, LoadRowsTypesFavourableAndUnits) {
    Trave tr(2, 500, 30, 50, 375);
    tr.distribuito(1, 100, 100, 0, 500, 2);
    tr.distribuito(1, 2000, 3000, 100, 200, 3, true);  // the larger: the leading load
    tr.distribuito(1, 50, 50, 0, 500, 1);
    tr.forza(2, 1000, 200, 2, true);
    tr.sl();
    esegui(tr);
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    ASSERT_EQ(r.Trave.CaricoVarPrincipale[1], "Q2");
    tabelle().TabellaCarichi('Q', 'k');
    const TableCells& T = tabelle().Ultima;
    EXPECT_EQ(cella(T(3, 2)).testo, "[daN/m]");
    EXPECT_EQ(cella(T(3, 2)).spazi, 5);  // one fewer than "[kg/m]"
    // Rows of span 1: title, G1, G2, then the three rows.
    EXPECT_NE(T(2, 6).find("Q{\\dn5\\fs12 k1,var.}"), std::string::npos) << T(2, 6);
    EXPECT_NE(T(2, 7).find("Q{\\dn5\\fs12 k1,var.}"), std::string::npos) << T(2, 7);
    EXPECT_EQ(T(8, 7), "{\\f1\\fs17 S\\'ec}8");
    EXPECT_EQ(T(8, 6), "{\\f1\\fs17 No}8");
    EXPECT_NE(T(2, 8).find("G{\\dn5\\fs12 k,perm.}"), std::string::npos) << T(2, 8);
    tabelle().TabellaCarichi('F', 'k');
    // Spans without forces have no row at all: headings, units, the title of span 2, its force.
    EXPECT_EQ(tabelle().UltimeRighe, 4);
    EXPECT_EQ(cella(tabelle().Ultima(3, 2)).testo, "[daN]");
    EXPECT_EQ(cella(tabelle().Ultima(3, 2)).spazi, 9);
    EXPECT_EQ(cella(tabelle().Ultima(3, 4)).testo, "1000");
    EXPECT_EQ(cella(tabelle().Ultima(4, 4)).testo, "200");
}

TEST_F(Tabelle, AForceAndACoupleAtASectionSplitItsRow) {
    Trave tr(2, 500, 30, 50, 375);
    tr.forza(1, 2000, 250, 2);
    tr.coppia(2, 800, 125, 2);
    tr.sl();
    esegui(tr);
    tabelle().TabellaSollecitazioni(false);
    const TableCells& T = tabelle().Ultima;
    ASSERT_EQ(tabelle().UltimeColonne, 5);
    EXPECT_EQ(tabelle().UltimeRighe, 3 + 2 * 5 + 2);
    // Just left and just right of each load, from the span's own forces.
    auto controlla = [&](int riga, int i, double x) {
        double Vs = 0, Vd = 0;
        const double Ms = MomentoX(r, 1, i, x - 1e-9, Vs), Md = MomentoX(r, 1, i, x + 1e-9, Vd);
        EXPECT_EQ(cella(T(3, riga)).testo, "sin.");
        EXPECT_EQ(cella(T(4, riga)).testo, n(Ms, "0.0"));
        EXPECT_EQ(cella(T(5, riga)).testo, n(Vs, "0.0"));
        EXPECT_EQ(cella(T(3, riga + 1)).testo, "des.");
        EXPECT_EQ(cella(T(4, riga + 1)).testo, n(Md, "0.0"));
        EXPECT_EQ(cella(T(5, riga + 1)).testo, n(Vd, "0.0"));
        EXPECT_EQ(cella(T(2, riga)).testo, n(x, "0.00"));
    };
    controlla(6, 1, 2.5);   // span 1, section 3 of 5: the force
    controlla(11, 2, 1.25);  // span 2, section 2: the couple
    EXPECT_EQ(cella(T(1, 4)).testo, "Campata 1");
    EXPECT_EQ(cella(T(1, 10)).testo, "Campata 2");

    // No load at a section: 4 columns; fewer than two sections: the two ends of each span.
    c.NumSezCampata = 4;
    tabelle().TabellaSollecitazioni(false);
    EXPECT_EQ(tabelle().UltimeColonne, 4);
    c.NumSezCampata = 1;
    tabelle().TabellaSollecitazioni(true);
    EXPECT_EQ(tabelle().UltimeRighe, 3 + 2 * 2);
    EXPECT_EQ(cella(tabelle().Ultima(2, 5)).testo, n(5, "0.00"));
    EXPECT_EQ(cella(tabelle().Ultima(2, 4)).testo, n(0, "0.00"));
}

TEST_F(Tabelle, BarScheduleMassesAndTotals) {
    esegui(TraveTreCampate(true));
    tabelle().TabellaListaFerri();
    // The four tables: bars, their totals, stirrups, their totals.
    const std::string t = f.RTBox.Text();
    for (const char* d : {" - Lista Ferri Longitudinali", " - Totali Longitudinali", " - Lista Staffe", " - Totali Staffe"})
        EXPECT_NE(t.find(d), std::string::npos) << d;
    // Stirrup totals: three blocks of 25 ø8 at (150 + 150) · 2 / 2 = 300 cm, one diameter.
    const TableCells& S = tabelle().Ultima;
    EXPECT_EQ(tabelle().UltimeRighe, 2);
    const double massa_staffe = 3 * 25 * std::numbers::pi * 0.8 * 0.8 / 4 * 300 * 0.007845;
    EXPECT_NEAR(rt::typed_number(cella(S(3, 2)).testo), massa_staffe, 0.02);
    EXPECT_EQ(cella(S(2, 2)).testo, n(3 * 25 * 3.0, "0.00"));
    // By hand: n · π (φ/10)² / 4 · L · 0.007845 kg; the side bars count twice; 16 mm twice.
    const double m16 = 3 * std::numbers::pi * 1.6 * 1.6 / 4 * (1540 + 300) * 0.007845;
    const double m12 = 4 * std::numbers::pi * 1.2 * 1.2 / 4 * 1500 * 0.007845;
    EXPECT_NE(t.find(n(4 * 15.0, "0.00")), std::string::npos);  // 4 side bars × 15 m
    EXPECT_NE(t.find(n(m12, "0.00")), std::string::npos);
    EXPECT_NE(t.find(n(3 * 15.4 + 3 * 3.0, "0.00")), std::string::npos);  // the 16 mm total length
    EXPECT_NEAR(m16, 3 * std::numbers::pi * 0.64 * 1840 * 0.007845, 1e-9);
    EXPECT_NE(t.find(n(std::round(3 * std::numbers::pi * 0.64 * 1540 * 0.007845 * 100) / 100 +
                           std::round(3 * std::numbers::pi * 0.64 * 300 * 0.007845 * 100) / 100,
                       "0.00")),
              std::string::npos);
    // Stirrup positions continue the bar positions.
    EXPECT_NE(t.find("Pos. 5"), std::string::npos);
    EXPECT_NE(t.find("Pos. 7"), std::string::npos);
    EXPECT_EQ(t.find("Pos. 8"), std::string::npos);
}

TEST_F(Tabelle, ReinforcementSummary) {
    Trave tr = TraveTreCampate(true);
    tr.campata(0, 120, 30, 50, 375);
    esegui(tr);
    r.ArmInferiore[1] = "";
    r.Cavallotti[2] = "";
    tabelle().TabellaArmature();
    const TableCells& A = tabelle().Ultima;
    EXPECT_EQ(tabelle().UltimeRighe, 5);  // headings and the four supports
    EXPECT_EQ(cella(A(2, 3)).testo, "-");
    EXPECT_EQ(cella(A(1, 2)).testo, "1");
    const std::string t = f.RTBox.Text();
    EXPECT_NE(t.find("PROSPETTO ARMATURE (su appoggi e mezzeria)"), std::string::npos);
    EXPECT_NE(t.find("Sbalzo sx"), std::string::npos);
    EXPECT_EQ(t.find("Sbalzo dx"), std::string::npos);
    EXPECT_NE(t.find("\xC3\xB8" "8/20\""), std::string::npos);
}

}  // namespace
}  // namespace dunor::test

namespace dunor::test {
namespace {

// What the trap writes to the log while a test runs.
struct Registro {
    std::string testo;
    Registro() {
        rt::set_log_sink([this](std::string_view s) { testo += std::string(s) + "\n"; });
    }
    ~Registro() { rt::set_log_sink({}); }
};

// A failure inside a table is logged under that table's tag with its step, and the table is
// still written with the cells filled so far; the report goes on.
TEST_F(Tabelle, AFailureInsideATableIsLoggedUnderItsTag) {
    Trave tr(2, 500, 30, 50, 375);
    tr.campata(0, 150, 30, 50, 375);
    esegui(tr);
    r.MomentoSbalzoSin.clear();
    for (bool tutte : {false, true}) {
        Registro log;
        const std::size_t prima = f.RTBox.Text().size();
        tabelle().TabellaSollecitazioni(tutte);
        EXPECT_NE(log.testo.find(std::string(tutte ? "02-RDC " : "02-RUC ") + " cl: 3"), std::string::npos) << log.testo;
        EXPECT_NE(log.testo.find("Errore 9"), std::string::npos);
        EXPECT_EQ(cella(tabelle().Ultima(1, 1)).testo, "Tratto");
        EXPECT_GT(f.RTBox.Text().size(), prima);
    }
    Registro log;
    tabelle().TabellaArmature();
    EXPECT_EQ(log.testo, "");
}

// The internal forces read the end-node moments from the cantilevers', into the table's own copy
// of the results: a record whose node moment disagrees prints the cantilever's and stays as it was.
TEST_F(Tabelle, EndNodeMomentsComeFromTheCantilevers) {
    Trave tr(2, 500, 30, 50, 375);
    tr.campata(0, 150, 30, 50, 375);
    esegui(tr);
    const double atteso = -r.MomentoSbalzoSin[1];
    ASSERT_LT(atteso, 0);
    r.MomentoAppoggioCondizione[1][0] = 12345;
    tabelle().TabellaSollecitazioni(false);
    EXPECT_EQ(cella(tabelle().Ultima(3, 4)).testo, n(atteso, "0.0"));
    EXPECT_EQ(r.MomentoAppoggioCondizione[1][0], 12345);
}

}  // namespace
}  // namespace dunor::test
