// The bar tables: their bounds, the add/delete/duplicate conventions, the diameter tables and
// the shown part of a bar label.
#include "common/bars/tabelle_ferri.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "runtime/errors.h"
#include "runtime/text.h"

namespace dunor {
namespace {

class TabelleFerri : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Armature.Ferri.Dimensiona(3, 6);
        Armature.Staffe.Dimensiona(2);
    }
    void TearDown() override { AzzeraStatoProgramma(); }

    static int errore(const std::function<void()>& f) {
        try {
            f();
        } catch (const rt::Error& e) {
            return e.number();
        }
        return 0;
    }
    // A bar whose members tell it apart: kind, label and its first vertex.
    static int ferro(const char* tipo, double x) {
        const int i = AggiungiFerro();
        auto& f = Armature.Ferri;
        f.TipoFerro(i) = tipo;
        f.TestoFerro(i) = std::string("bar at ") + std::to_string(static_cast<int>(x));
        f.NumVertici(i) = 2;
        f.XVertice(i, 1) = x;
        f.XVertice(i, 2) = x + 100;
        f.XSezioneFerro(i, 20) = x;
        f.FontFiGrassetto(i) = true;
        return i;
    }
};

TEST_F(TabelleFerri, MembersKeepTheirBoundsAndFixedLengths) {
    auto& f = Armature.Ferri;
    EXPECT_EQ(f.Capacita(), 3);
    EXPECT_EQ(f.VerticiMax(), 6);
    EXPECT_EQ(f.XSezioneFerro.lbound(2), 0);
    EXPECT_EQ(f.XSezioneFerro.ubound(2), 20);
    EXPECT_EQ(Armature.Staffe.XVerticeBlocco.ubound(2), 4);
    // Row 0 exists (scratch), vertex 0 and row 4 do not.
    f.DescrizioneFerro(0) = "1";
    EXPECT_EQ(errore([&] { f.XVertice(1, 0) = 1; }), rt::kSubscript);
    EXPECT_EQ(errore([&] { f.XVertice(1, 7) = 1; }), rt::kSubscript);
    EXPECT_EQ(errore([&] { f.TipoFerro(4) = "dir_inf"; }), rt::kSubscript);

    // String * 15 and * 30: padded with blanks, cut at their length.
    f.TipoFerro(1) = "dir_inf";
    EXPECT_EQ(f.TipoFerro(1).str(), "dir_inf        ");
    EXPECT_TRUE(f.TipoFerro(1) == "dir_inf");
    f.DescrizioneFerro(1) = std::string(40, 'x');
    EXPECT_EQ(f.DescrizioneFerro(1).str(), std::string(30, 'x'));
    f.TestoFerro(1) = "3\u00F816   L=350";  // the diameter sign counts as one character
    EXPECT_EQ(rt::len(f.TestoFerro(1).str()), 30u);
}

TEST_F(TabelleFerri, DeletingABarMovesTheOthersUpAndRenumbersThem) {
    ferro("dir_inf", 10);
    ferro("dir_sup", 20);
    ferro("pie_inf", 30);
    EliminaFerro(1);
    auto& f = Armature.Ferri;
    ASSERT_EQ(Armature.NumFerri, 2);
    EXPECT_TRUE(f.TipoFerro(1) == "dir_sup");
    EXPECT_EQ(f.XVertice(1, 2), 120);
    EXPECT_EQ(f.XSezioneFerro(1, 20), 20);
    EXPECT_TRUE(f.TipoFerro(2) == "pie_inf");
    // A pick copies NumPosizione into FerroSel: it must name the row the bar now stands in.
    EXPECT_EQ(f.NumPosizione(1), 1);
    EXPECT_EQ(f.NumPosizione(2), 2);
    EXPECT_EQ(errore([] { EliminaFerro(3); }), rt::kSubscript);
    EXPECT_EQ(errore([] { EliminaFerro(0); }), rt::kSubscript);
    EXPECT_EQ(Armature.NumFerri, 2);
}

TEST_F(TabelleFerri, DuplicatingCopiesEveryMemberIntoANewLastRowUntilTheTableIsFull) {
    ferro("mol_sin", 10);
    const int copia = DuplicaFerro(1);
    auto& f = Armature.Ferri;
    EXPECT_EQ(copia, 2);
    EXPECT_TRUE(f.TipoFerro(2) == "mol_sin");
    EXPECT_TRUE(f.TestoFerro(2) == "bar at 10");
    EXPECT_TRUE(f.FontFiGrassetto(2));
    EXPECT_EQ(f.XSezioneFerro(2, 20), 10);
    EXPECT_EQ(f.NumPosizione(2), 2);
    DuplicaFerro(2);
    // Full: error 9, nothing changed; rows kept in reserve count as full too.
    EXPECT_EQ(errore([] { DuplicaFerro(1); }), rt::kSubscript);
    EXPECT_EQ(Armature.NumFerri, 3);
    EliminaFerro(3);
    EXPECT_EQ(errore([] { AggiungiFerro(1); }), rt::kSubscript);
    EXPECT_EQ(Armature.NumFerri, 2);

    const int b = AggiungiStaffa();
    Armature.Staffe.PasBloc(b) = 15;
    Armature.Staffe.XVerticeBlocco(b, 4) = 250;
    const int c = DuplicaStaffa(b);
    EXPECT_EQ(Armature.Staffe.PasBloc(c), 15);
    EXPECT_EQ(Armature.Staffe.XVerticeBlocco(c, 4), 250);
    EXPECT_EQ(Armature.Staffe.NumPosizioneBlocco(c), 2);
    EliminaStaffa(1);
    EXPECT_EQ(Armature.NumStaffe, 1);
    EXPECT_EQ(Armature.Staffe.NumPosizioneBlocco(1), 1);
}

TEST_F(TabelleFerri, DiameterTables) {
    CaricaDiametri(13);
    auto& t = Armature;
    EXPECT_EQ(t.NumDiametri, 13);
    EXPECT_EQ(t.Diametri(1), 6);
    EXPECT_EQ(t.Diametri(13), 30);
    EXPECT_EQ(t.TestiDiametri(6), "\u00F816");
    EXPECT_DOUBLE_EQ(t.AreeDiametri(6), std::numbers::pi * 1.6 * 1.6 / 4);
    CaricaDiametri(NumeroDiametri(1));
    EXPECT_EQ(t.NumDiametri, 11);
    EXPECT_EQ(t.Diametri(1), 6);
    EXPECT_EQ(t.Diametri(11), 26);
    EXPECT_EQ(t.Diametri(0), 0);
    CaricaDiametri(NumeroDiametri(2), true);
    EXPECT_EQ(t.NumDiametri, 13);
    EXPECT_EQ(t.Diametri(0), 5);
    EXPECT_EQ(t.TestiDiametri(0), "\u00F85");
    EXPECT_EQ(errore([] { CaricaDiametri(14); }), rt::kInvalidCall);
}

TEST(TestoFerroMostrato, SplitsAtTheLengthMarker) {
    struct Caso {
        const char* testo;
        int num, lung;
        const char* atteso;
    };
    const Caso casi[] = {
        // A two-digit count: the count part is "12ø16", not its first five characters shifted
        // into the length ("6   L=350" was shown for the length alone).
        {"12\u00F816   L=350", 1, 0, "12\u00F816"},
        {"12\u00F816   L=350", 0, 1, "   L=350"},
        {"2\u00F816   L=350", 1, 0, "2\u00F816"},
        {"2\u00F816   L=350", 0, 1, "   L=350"},
        {"2\u00F816   L=350", 1, 1, "2\u00F816   L=350"},
        {"2\u00F816   L=350", 0, 0, ""},
        // The side-bar pairs' wider count.
        {"2+2\u00F812   L=480", 1, 0, "2+2\u00F812"},
        {"2+2\u00F812   L=480", 0, 1, "   L=480"},
        // Flags other than 1 do not show; a text without the marker is all count.
        {"5\u00F820", 1, 1, "5\u00F820"},
        {"5\u00F820", 1, 0, "5\u00F820"},
        {"5\u00F820", 0, 1, ""},
        {"2\u00F816   L=350", 2, -1, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TestoFerroMostrato(c.testo, c.num, c.lung), c.atteso)
            << '"' << c.testo << "\" " << c.num << ' ' << c.lung;
}

}  // namespace
}  // namespace dunor
