#include "modules/sections/dialogs/ferri_sez.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {
namespace {

std::string Fi(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

// A 30 × 50 rectangle, clockwise, with B450C bars.
SezionePerFerri Rettangolo() {
    SezionePerFerri s;
    s.poligono = {{-15, 25}, {15, 25}, {15, -25}, {-15, -25}};
    s.TipoAcciaio = "B450C";
    s.TipoSezione = "rettangolare";
    return s;
}

int Indice(const std::string& acciaio, int d) {
    const auto l = DiametriAcciaio(acciaio);
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == d) return static_cast<int>(i);
    return -1;
}

const auto kMaiSi = [](const std::string&) { return false; };

TEST(DiametriFerri, ListsByGradeAndStoredIndexes) {
    struct Caso {
        const char* acciaio;
        std::size_t quanti;
        int primo, ultimo;
    };
    for (const Caso& c : {Caso{"B450A", 5, 5, 10}, Caso{"FeB44k", 16, 5, 32}, Caso{"FeB22k", 16, 5, 32},
                          Caso{"B450C", 18, 6, 40}}) {
        const auto l = DiametriAcciaio(c.acciaio);
        ASSERT_EQ(l.size(), c.quanti) << c.acciaio;
        EXPECT_EQ(l.front(), c.primo) << c.acciaio;
        EXPECT_EQ(l.back(), c.ultimo) << c.acciaio;
    }
    EXPECT_EQ(DiametriAcciaio("FeB44k")[4], 10);  // 7 is the last odd one
    EXPECT_TRUE(DiametriAcciaio("S 235").empty());
    // A project of index 8 opened under B450A takes its last item, 10 mm.
    EXPECT_EQ(IndiceDiametro("B450A", 8), 4);
    EXPECT_EQ(DiametroDaIndice("B450A", 8), 10);
    EXPECT_EQ(DiametroDaIndice("B450C", 5), 16);
    EXPECT_EQ(DiametroDaIndice("B450C", -3), 6);
    EXPECT_EQ(DiametroDaIndice("altro", 2), 0);
}

TEST(ModelloFerriSez, ByNumberTheSecondDiameterSitsInTheMiddle) {
    rt::set_decimal_separator(',');
    ModelloFerriSez m;
    ValoriFerriSez v;
    v.NumFeSup1 = 5;
    v.IndFiSup1 = Indice("B450C", 16);
    v.NumFeSup2 = 2;
    v.IndFiSup2 = Indice("B450C", 20);
    m.Attiva(v, Rettangolo());
    const std::string t = m.ValutaStrato(true, kMaiSi);
    const StratoFerri& s = m.valori().FerriSup;
    EXPECT_EQ(s.TestoFerri, Fi(5, 16) + " + " + Fi(2, 20));
    const int attesi[] = {16, 16, 20, 20, 16, 16, 16};
    ASSERT_EQ(s.NumeroFerri(), 7);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(s.DiametroFerro(i), attesi[i - 1]) << i;
    // Its area from the bars: 5 π 1.6²/4 + 2 π 2²/4.
    const double a = 5 * std::numbers::pi * 0.64 + 2 * std::numbers::pi;
    EXPECT_EQ(t, Fi(5, 16) + " + " + Fi(2, 20) + "  (" + rt::format_number(a, "0.00") + " cm²)");
    EXPECT_EQ(t.substr(t.find('(')), "(16,34 cm²)");
    // A zero first count: the second group alone, without " + ".
    m.valori().NumFeSup1 = 0;
    m.ValutaStrato(true, kMaiSi);
    EXPECT_EQ(m.valori().FerriSup.TestoFerri, Fi(2, 20));
    rt::set_decimal_separator('.');
}

TEST(ModelloFerriSez, ByAreaAndADeclinedSearchShowsTheLayerAsItStands) {
    ModelloFerriSez m;
    ValoriFerriSez v;
    v.ModoFerriInf = 0;
    v.AreaFeInf = 10;
    v.FiUnicoInf = 1;
    v.IndFiInfMin = Indice("B450C", 12);
    v.CopriferroInf = v.CopriferroSup = 3;
    m.Attiva(v, Rettangolo());
    EXPECT_EQ(m.ValutaStrato(false, kMaiSi).substr(0, Fi(7, 14).size()), Fi(7, 14));
    EXPECT_EQ(m.valori().NumFeAreaInf1, 7);
    // An area no width can hold asks; No keeps the 7ø14 and the text says so.
    m.valori().AreaFeInf = 400;
    int domande = 0;
    const std::string t = m.ValutaStrato(false, [&](const std::string& q) {
        ++domande;
        EXPECT_NE(q.find("Procedere comunque?"), std::string::npos);
        return false;
    });
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(m.valori().FerriInf.TestoFerri, Fi(7, 14));
    EXPECT_EQ(t.substr(0, Fi(7, 14).size()), Fi(7, 14));
}

// Annulla gives back every value, the two layers with the bars where they stood (a bar the
// user dragged and locked included) and "Ottimizza per sez. rettangolare".
TEST(ModelloFerriSez, AnnullaGivesBackValuesLayersAndLocks) {
    ModelloFerriSez m;
    ValoriFerriSez v;
    v.CopriferroSup = v.CopriferroInf = 3;
    v.NumFeSup1 = 2;
    v.IndFiSup1 = Indice("B450C", 16);
    v.ArmaturaPerimetrale = 1;
    v.OttimizzaRettangolare = 1;
    v.FerriSup.Dimensiona(2);
    v.FerriSup.NumFerri1 = 2;
    v.FerriSup.Diametro1 = 16;
    v.FerriSup.AscissaFerro(1) = -7.5;  // dragged there
    v.FerriSup.OrdinataFerro(1) = 4;
    v.FerriSup.AscissaFerro(2) = 12;
    v.FerriSup.OrdinataFerro(2) = 22;
    v.BloccatoSup = {true, false};
    m.Attiva(v, Rettangolo());
    auto& w = m.valori();
    w.CopriferroSup = 6;
    w.NumFeSup1 = 4;
    w.OttimizzaRettangolare = 0;
    w.ArmaturaPerimetrale = 0;
    w.ModoFerriInf = 0;
    m.ValutaStrato(true, kMaiSi);
    ASSERT_EQ(w.FerriSup.NumeroFerri(), 4);
    m.Annulla();
    const auto& r = m.valori();
    EXPECT_EQ(r.CopriferroSup, 3);
    EXPECT_EQ(r.NumFeSup1, 2);
    EXPECT_EQ(r.OttimizzaRettangolare, 1);
    EXPECT_EQ(r.ArmaturaPerimetrale, 1);
    EXPECT_EQ(r.ModoFerriInf, 1);
    ASSERT_EQ(r.FerriSup.NumeroFerri(), 2);
    EXPECT_EQ(r.FerriSup.AscissaFerro(1), -7.5);
    EXPECT_EQ(r.FerriSup.OrdinataFerro(1), 4);
    EXPECT_EQ(r.FerriSup.AscissaFerro(2), 12);
    EXPECT_EQ(r.BloccatoSup, (std::vector<bool>{true, false}));
}

TEST(ModelloFerriSez, OkRefusesLayersOutsideTheConcreteNamingThem) {
    ModelloFerriSez m;
    ValoriFerriSez v;
    v.NumFeSup1 = v.NumFeInf1 = 2;
    v.IndFiSup1 = v.IndFiInf1 = Indice("B450C", 16);
    v.CopriferroSup = 3;
    v.CopriferroInf = 55;  // more than the 50 cm depth
    m.Attiva(v, Rettangolo());
    const auto no = m.Conferma(kMaiSi);
    ASSERT_FALSE(no.empty());
    EXPECT_NE(no.front().find("Armatura inferiore"), std::string::npos) << no.front();
    m.valori().CopriferroInf = 3;
    EXPECT_TRUE(m.Conferma(kMaiSi).empty());
    // Bars excluded from the check: nothing to refuse.
    m.valori().CopriferroSup = 80;
    m.valori().EscludiFerri = 1;
    EXPECT_TRUE(m.Conferma(kMaiSi).empty());
}

TEST(FiltroTastoFerri, CountsAreWholeNumbersCoversHaveNoSign) {
    struct Caso {
        CasellaFerri casella;
        const char* testo;
        int tasto, atteso;
    };
    const Caso casi[] = {
        {CasellaFerri::Numero, "2", ',', 0},  // every count box, the lower first one included
        {CasellaFerri::Numero, "2", '.', 0},    {CasellaFerri::Numero, "", '-', 0},
        {CasellaFerri::Numero, "2", '5', '5'},  {CasellaFerri::Area, "12", '.', ','},
        {CasellaFerri::Area, "1,2", ',', 0},    {CasellaFerri::Copriferro, "3", '-', 0},
        {CasellaFerri::Copriferro, "3", '.', ','}, {CasellaFerri::Area, "3", 13, 0},
        {CasellaFerri::Numero, "3", 13, 0},     {CasellaFerri::Copriferro, "3", 8, 8},
    };
    for (const Caso& c : casi) {
        int k = c.tasto;
        FiltroTastoFerri(c.casella, c.testo, k);
        EXPECT_EQ(k, c.atteso) << c.testo << " + " << c.tasto;
    }
    EXPECT_EQ(ContoFerri("3"), 3);
    EXPECT_FALSE(ContoFerri("2,5").has_value());
    EXPECT_FALSE(ContoFerri("-2").has_value());
    EXPECT_FALSE(ContoFerri("").has_value());
    EXPECT_EQ(AreaCasella("10,5"), 10.5);
    EXPECT_FALSE(AreaCasella("x").has_value());
    EXPECT_EQ(CopriferroCasella("3,5"), 3.5);
    EXPECT_EQ(CopriferroCasella("4cm"), 4);
    EXPECT_EQ(CopriferroCasella(""), 0);
}

}  // namespace
}  // namespace dunor::sez
