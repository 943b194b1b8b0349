// The frame's geometry tables: the leads that end every value of a column at one place, the
// storey and beam rows with their bands, the names, and the cells read back against the run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/report/telaio_tabelle.h"
#include "runtime/format.h"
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

// The text of a value cell with its escapes read back (the diameter and multiplication signs).
std::string Testo(const std::string& c) {
    std::string s = Cella(c).first;
    for (const auto& [e, v] : {std::pair<std::string, std::string>{"\\'f8", "\u00F8"}, {"\\'d7", "\u00D7"}})
        for (auto k = s.find(e); k != std::string::npos; k = s.find(e)) s.replace(k, e.size(), v);
    return s;
}

TEST(TabelleTelaio, RigheEBandeDiOgniForma) {
    // One bay, one storey, 1 × 3 and 6 × 1 frames: the tables have exactly their head rows, data
    // rows and bands, the last row filled.
    const char separatore = rt::decimal_separator();
    rt::set_decimal_separator(',');
    const struct {
        std::vector<double> luci, altezze;
    } casi[] = {{{500}, {300, 300, 300}}, {{400, 400, 400, 400, 400}, {300}}, {{500}, {300}}};
    for (const auto& c : casi) {
        const RisultatiTelaio r = AnalizzaTelaio(Telaio(c.luci, c.altezze), Materiali(), Opzioni());
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const int nc = static_cast<int>(c.luci.size()), np = nc + 1, ni = static_cast<int>(c.altezze.size());
        const TableCells tr = TabellaSollecitazioniTravi(r, {}, {});
        const TableCells pi = TabellaSollecitazioniPilastri(r, {}, {});
        const TableCells ap = TabellaArmaturaPilastri(r, {});
        EXPECT_EQ(tr.rows(), 3 + nc * ni + nc - 1);
        EXPECT_EQ(pi.rows(), 3 + np * ni + np - 1);
        EXPECT_EQ(ap.rows(), 3 + ni * np + ni - 1);
        EXPECT_EQ(TabellaGeometriaPilastri(r, {}, {}).rows(), 3 + np * ni + np - 1);
        for (const TableCells* T : {&tr, &pi, &ap}) EXPECT_FALSE((*T)(1, T->rows()).empty());
        // The columns' table from the top storey down, the line's number and its section.
        EXPECT_EQ(Cella(ap(1, 4)).first, std::to_string(ni));
        EXPECT_EQ(Testo(ap(5, 4)), "30\u00D740");
        EXPECT_EQ(Testo(ap(6, 4)), r.Progetto.FerriRitto[ni][1]);
        EXPECT_EQ(TabellaArmaturaCampate(r, 1).rows(), nc + 1);
        EXPECT_EQ(TabellaArmaturaAppoggi(r, 1).rows(), np + 1);
    }
    rt::set_decimal_separator(separatore);
}

TEST(TabelleTelaio, ForzeNelleUnitaDelSistema) {
    // SI: every force and moment ten times the stored tonnes under "[kN"; the columns' axial force
    // in whole kg, compression negative; an empty bar text " - ".
    const char separatore = rt::decimal_separator();
    rt::set_decimal_separator(',');
    RisultatiTelaio r = AnalizzaTelaio(Telaio({500, 450}, {320, 300}), Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const UnitaTabelleTelaio si{"[daN", "[kN", 10};
    const TableCells T = TabellaSollecitazioniTravi(r, {}, si);
    EXPECT_EQ(T(3, 2), "{\\f1\\fs17 [kN\\'b7m]}10");
    EXPECT_EQ(Cella(T(3, 4)).first, rt::format_number(10 * r.MomentoSinTrave[1][1], "0.000"));
    const TableCells st = TabellaSollecitazioniTravi(r, {}, {});
    EXPECT_EQ(Cella(st(3, 4)).first, rt::format_number(r.MomentoSinTrave[1][1], "0.000"));
    const double N = 1000 * r.SforzoNormaleRitto[1][2];
    ASSERT_LT(N, -1000);  // compression, over a thousand kg
    // Whole kilograms with no thousands mark under either decimal separator: "-2,148" or
    // "-2.148" would read as about 2 kg in a report whose decimals take that mark.
    for (char decimali : {',', '.'}) {
        rt::set_decimal_separator(decimali);
        const TableCells P = TabellaArmaturaPilastri(r, {});
        const std::string cella = Cella(P(3, 3 + 3 + 1 + 2)).first;  // storey 1, line 2: after storey 2 and the band
        EXPECT_EQ(cella, std::to_string(static_cast<long>(std::lround(N)))) << decimali;
        EXPECT_EQ(P(3, 2), "{\\f1\\fs17 [kg]}9");
    }
    rt::set_decimal_separator(',');
    r.Progetto.FerriSupNodo[1][2] = "";
    r.Progetto.FerriPiegatiDes[1][1] = "";
    EXPECT_EQ(Cella(TabellaArmaturaAppoggi(r, 1)(2, 3)), (std::pair<std::string, int>{" - ", 40}));
    EXPECT_EQ(Cella(TabellaArmaturaCampate(r, 1)(5, 2)).first, " - ");
    rt::set_decimal_separator(separatore);
}

TEST(TabelleTelaio, CelleScritteDalloScrittoreDelleTabelle) {
    // Every table through the report's table writer: each group stays a group (a cell that would
    // break out of its cell is written as plain text instead, its backslashes doubled), the bar
    // texts with their diameter sign.
    const RisultatiTelaio r = AnalizzaTelaio(Telaio({500, 450}, {320, 300}), Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    const struct {
        TableCells T;
        std::string_view larghezze;
    } tabelle[] = {{TabellaAltezzaPiani(g), kLarghezzeAltezzaPiani},
                   {TabellaLuciSezioniTravi(g, {}, r.InerziaTrave), kLarghezzeLuciSezioni},
                   {TabellaGeometriaPilastri(r, {}, {}), kLarghezzeGeometriaPilastri},
                   {TabellaSollecitazioniTravi(r, {}, {}), kLarghezzeSollecitazioni},
                   {TabellaSollecitazioniPilastri(r, {}, {}), kLarghezzeSollecitazioni},
                   {TabellaArmaturaCampate(r, 1), kLarghezzeArmaturaCampata},
                   {TabellaArmaturaAppoggi(r, 1), kLarghezzeArmaturaAppoggi},
                   {TabellaArmaturaPilastri(r, {}), kLarghezzeArmaturaPilastri}};
    for (const auto& t : tabelle) {
        const std::string rtf = table_rtf(FontRelazione{}, t.T.rows(), t.T.columns(), t.T, "L", t.larghezze, 10);
        EXPECT_EQ(rtf.find("\\\\f1"), std::string::npos) << rtf.substr(0, 400);
        EXPECT_NE(rtf.find("\\row"), std::string::npos);
    }
    const std::string campate =
        table_rtf(FontRelazione{}, 3, 7, tabelle[5].T, "L", kLarghezzeArmaturaCampata, 10);
    EXPECT_NE(campate.find("Campata 2"), std::string::npos);
    EXPECT_NE(campate.find("\\'f8"), std::string::npos);
}

}  // namespace
}  // namespace dunor
