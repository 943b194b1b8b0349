// The coordinates grids: rows to polygon and bars, the refusals that keep the section, the
// editor's keys, copy and paste.
#include "modules/sections/outlines/griglia_vertici.h"

#include <gtest/gtest.h>

namespace dunor::sez {
namespace {

TEST(GrigliaVertici, RigheInPoligono) {
    // Rows 1 to 4 filled, row 5 empty, rows 6 to 8 filled: four vertices.
    const Griglia g{{"0", "0"}, {"0", "30"}, {"20,5", "30"}, {"20.5", "-0,25"}, {"", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}};
    const EsitoGriglia e = ImpostaVertici(g, {}, false, 0, 0);
    ASSERT_TRUE(e.valido) << e.Messaggio;
    EXPECT_EQ(e.poligono, (Contorno{{0, 0}, {0, 30}, {20.5, 30}, {20.5, -0.25}}));

    // "Elimina" on the X cell of vertex 3 of five: two rows read, refused, the section kept.
    const Griglia cinque{{"0", "0"}, {"0", "3"}, {"", "3"}, {"4", "0"}, {"2", "-1"}};
    const EsitoGriglia f = ImpostaVertici(cinque, {}, false, 0, 0);
    EXPECT_FALSE(f.valido);
    EXPECT_EQ(f.Messaggio, "Numero di vertici insufficiente!");
    EXPECT_TRUE(f.poligono.empty());

    // A lone "-" confirmed in row 2: the message names the row.
    const EsitoGriglia m = ImpostaVertici({{"0", "0"}, {"-", "3"}, {"4", "0"}}, {}, false, 0, 0);
    EXPECT_FALSE(m.valido);
    EXPECT_NE(m.Messaggio.find("vertice 2"), std::string::npos) << m.Messaggio;
}

TEST(GrigliaVertici, Ferri) {
    const Griglia v{{"-15", "-25"}, {"-15", "25"}, {"15", "25"}, {"15", "-25"}};
    // 3 upper and 2 lower bars: rows 1-3 and 4-5; a sixth row is ignored.
    const Griglia f{{"-10", "21", "16"}, {"0", "21", "16"}, {"10", "21", "16"}, {"-10", "-21", "20"},
                    {"10", "-21", "19,6"}, {"x", "y", "z"}};
    const EsitoGriglia e = ImpostaVertici(v, f, true, 3, 2);
    ASSERT_TRUE(e.valido) << e.Messaggio;
    ASSERT_EQ(e.sup.size(), 3u);
    ASSERT_EQ(e.inf.size(), 2u);
    EXPECT_EQ(e.inf[1].diametro, 20);
    EXPECT_DOUBLE_EQ(e.inf[0].y, -21);
    // Steel: the bar page is not read, whatever it holds.
    EXPECT_TRUE(ImpostaVertici(v, {{"-", "", ""}}, false, 3, 2).valido);
    // Concrete with an empty bar cell: refused, naming the bar.
    Griglia rotta = f;
    rotta[1][2] = "";
    const EsitoGriglia r = ImpostaVertici(v, rotta, true, 3, 2);
    EXPECT_FALSE(r.valido);
    EXPECT_NE(r.Messaggio.find("ferro 2"), std::string::npos) << r.Messaggio;
    // Round trip of the fill.
    EXPECT_EQ(RigheFerri({{1.234, -5, 16}}, {{0, 0, 20}}), (Griglia{{"1.23", "-5.00", "16"}, {"0.00", "0.00", "20"}}));
    EXPECT_EQ(ImpostaVertici(RigheVertici({{0, 0}, {0, 3.5}, {-2.25, 1}}), {}, false, 0, 0).poligono,
              (Contorno{{0, 0}, {0, 3.5}, {-2.25, 1}}));
}

TEST(GrigliaVertici, TastiDellEditor) {
    std::string t = TestoApertura('-', 1, false, "7");
    EXPECT_EQ(t, "-");
    t = *TastoEditor(t, 1, '0');
    EXPECT_EQ(t, "-0");
    EXPECT_FALSE(TastoEditor(t, 2, '0'));  // no "-00"
    t = TestoApertura('5', 1, false, "");
    t = *TastoEditor(t, 1, '.');
    EXPECT_EQ(t, "5,");
    EXPECT_FALSE(TastoEditor(t, 2, ','));
    EXPECT_FALSE(TastoEditor("0", 1, '0'));
    EXPECT_FALSE(TastoEditor("5", 1, '-'));
    EXPECT_EQ(*TastoEditor("5,2", 3, '\b'), "5,");
    EXPECT_EQ(TestoApertura('-', 3, true, "16"), "16");
    EXPECT_EQ(TestoApertura('.', 2, true, "16"), "0,");
    EXPECT_EQ(TestoApertura(' ', 1, false, "12,5"), "12,5");
    EXPECT_EQ(TestoApertura('a', 1, false, "12,5"), "");
}

TEST(GrigliaVertici, CopiaIncolla) {
    Griglia g{{"0", "0"}, {"10", "0"}, {"10", "20"}};
    const Copia c = CopiaBlocco(g, 1, 0, 2, 1);
    EXPECT_EQ(c.appunti, "10\t0\t\r10\t20\t\r");
    EXPECT_EQ(c.sistema, "10\t0\t\r\n10\t20\t\r\n");
    IncollaBlocco(g, 3, 0, c.appunti, 2);
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[3], (RigaGriglia{"10", "0"}));
    EXPECT_EQ(g[4], (RigaGriglia{"10", "20"}));
    EXPECT_EQ(ImpostaVertici(g, {}, false, 0, 0).poligono.size(), 5u);
}

}  // namespace
}  // namespace dunor::sez
