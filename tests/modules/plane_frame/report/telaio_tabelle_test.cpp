// The frame's geometry tables: the leads that end every value of a column at one place, the
// storey and beam rows with their bands, the names, and the cells read back against the run.
#include <gtest/gtest.h>

#include <string>

#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/report/telaio_tabelle.h"
#include "runtime/numbers.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Opzioni;
using prova_telaio::Telaio;

// The text and the lead of a value cell "{\f1 text}n".
std::pair<std::string, int> Cella(const std::string& c) {
    const auto a = c.find(' '), b = c.rfind('}');
    return {c.substr(a + 1, b - a - 1), std::stoi(c.substr(b + 1))};
}

TEST(TabelleTelaio, SpaziCheAllineanoIValori) {
    // With a = m − 1 every text of 1 … m characters ends at P + 1.
    for (const auto& [a, m, P] : {std::tuple{3, 4, 40}, std::tuple{3, 4, 13}, std::tuple{7, 8, 14}, std::tuple{4, 5, 11}})
        for (int L = 1; L <= m; ++L) EXPECT_EQ(SpaziValoreTelaio(L, a, m, P) + L, P + 1) << a << m << P << L;
    EXPECT_EQ(IntestazioneCellaTelaio("Piano", 36), "{\\f1\\fs17 Piano}36");
    EXPECT_EQ(ValoreCellaTelaio("320", 3, 4, 40), "{\\f1 320}38");
    EXPECT_EQ(NomeTraveTabella({"", "1", "2", "3"}, 2), "2-3");
    EXPECT_EQ(NomeRittoTabella({"", "P1"}, 1), "P1");
    EXPECT_EQ(NomeRittoTabella({}, 4), "4");
}

TEST(TabelleTelaio, AltezzeELuciComeIlCalcolo) {
    const char separatore = rt::decimal_separator();
    rt::set_decimal_separator(',');
    const RisultatiTelaio r = AnalizzaTelaio(Telaio({500, 450}, {320, 300, 280}), Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    const TableCells A = TabellaAltezzaPiani(g);
    ASSERT_EQ(A.rows(), 6);
    EXPECT_EQ(A(2, 3), "\r");
    EXPECT_TRUE(A(1, 3).empty());
    EXPECT_EQ(Cella(A(2, 5)).first, "300");
    // Two bays of three storeys: 6 rows, one band between the bays.
    const TableCells T = TabellaLuciSezioniTravi(g, {"", "1", "2", "3"}, r.InerziaTrave);
    ASSERT_EQ(T.rows(), 3 + 6 + 1);
    EXPECT_EQ(T(6, 7), "\r");
    for (int riga : {4, 5, 6, 8, 9, 10}) {
        const int b = riga < 7 ? 1 : 2, j = riga < 7 ? riga - 3 : riga - 7;
        EXPECT_EQ(Cella(T(1, riga)).first, b == 1 ? "1-2" : "2-3");
        EXPECT_EQ(Cella(T(2, riga)).first, std::to_string(j));
        EXPECT_EQ(Cella(T(3, riga)).first, b == 1 ? "500" : "450");
        // b h³ / 12 of the 30 × 50 beams, m⁴.
        EXPECT_EQ(Cella(T(6, riga)).first, "0,003125");
    }
    rt::set_decimal_separator(separatore);
}

}  // namespace
}  // namespace dunor
