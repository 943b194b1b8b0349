#include "common/soil/fattori_terreno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_root.h"

namespace dunor {
namespace {

const std::filesystem::path kDati = DUNOR_DATA_DIR;
constexpr double kPi = std::numbers::pi;
double rad(double g) { return g * kPi / 180; }

int errore_di(auto&& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

// Vesic's closed forms, written here apart from the generator of the shipped tables.
double psi_vesic(double fi, double ir, double b_su_l) {
    const double s = std::sin(rad(fi));
    const double e = (-4.4 + 0.6 * b_su_l) * std::tan(rad(fi)) + 3.07 * s * std::log10(2 * ir) / (1 + s);
    return std::min(1.0, std::exp(e));
}
double ir_critico(double fi, double b_su_l) {
    return 0.5 * std::exp((3.30 - 0.45 * b_su_l) / std::tan(rad(45 - fi / 2)));
}

// A table whose single at (record n, column k) is 100 n + k, k = 0 at offset 0: every value
// says where it was read.
std::filesystem::path tabella_indicatrice(const std::string& nome, int record, int colonne) {
    const auto cartella = testing::temp_root() / "programma";
    std::filesystem::create_directories(cartella);
    std::ofstream out(cartella / nome, std::ios::binary);
    for (int n = 1; n <= record; ++n)
        for (int k = 0; k < colonne; ++k) {
            const float v = static_cast<float>(100 * n + k);
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            for (int b = 0; b < 4; ++b) out.put(static_cast<char>((bits >> (8 * b)) & 0xFF));
        }
    return cartella;
}

// Vesic (1975), Table of bearing-capacity factors: at 30 degrees Nq 18.40, Nc 30.14,
// Ngamma 22.40.
TEST(Terreno_, BearingFactorsAtThirtyDegrees) {
    const auto n = FattoriCapacitaPortante(30);
    EXPECT_NEAR(n.Nq, 18.401, 5e-4);
    EXPECT_NEAR(n.Nc, 30.140, 5e-4);
    EXPECT_NEAR(n.Ngamma, 22.402, 5e-4);
}

TEST(Terreno_, BearingFactorsAtZeroAreTheLimits) {
    const auto n0 = FattoriCapacitaPortante(0);
    EXPECT_EQ(n0.Nq, 1);
    EXPECT_DOUBLE_EQ(n0.Nc, 2 + kPi);  // Prandtl, 5.14
    EXPECT_EQ(n0.Ngamma, 0);
    // Continuous with a small angle: in double precision the 0.00001 the footing puts for an
    // angle of 0 gives 5.1416 (single precision once made Nq 1.0000009537 and Nc about 5.464).
    for (double fi : {0.01, 0.00001}) {
        const auto n = FattoriCapacitaPortante(fi);
        EXPECT_NEAR(n.Nc, 2 + kPi, fi < 0.001 ? 1e-4 : 0.01) << fi;
        EXPECT_NEAR(n.Nq, 1, 1e-3) << fi;
    }
}

TEST(Terreno_, BearingFactorsRefuseAnglesWithoutValue) {
    for (double fi : {-1.0, 90.0, 120.0, std::nan("")})
        EXPECT_EQ(errore_di([&] { FattoriCapacitaPortante(fi); }), rt::kInvalidCall) << fi;
}

// De Beer's shape factors as Vesic gives them, written out for B'/L' 1 and 0.5 at 30 degrees.
TEST(Terreno_, ShapeFactors) {
    const auto n = FattoriCapacitaPortante(30);
    auto s = FattoriForma({200, 200, 30, 0}, n);
    EXPECT_DOUBLE_EQ(s.Sgamma, 0.6);
    EXPECT_NEAR(s.Sq, 1 + std::tan(rad(30)), 1e-12);
    EXPECT_NEAR(s.Sc, 1 + 18.401 / 30.140, 1e-4);

    s = FattoriForma({100, 200, 30, 0}, n);  // B'/L' = 0.5
    EXPECT_DOUBLE_EQ(s.Sgamma, 0.8);
    EXPECT_NEAR(s.Sq, 1 + 0.5 * 0.577350, 1e-6);
    EXPECT_NEAR(s.Sc, 1 + 0.5 * 18.401 / 30.140, 1e-4);
}

TEST(Terreno_, ShapeFactorsNeedASizedFootingAndBearingFactors) {
    FattoriPortanza n{18, 30, 22};
    EXPECT_EQ(errore_di([&] { FattoriForma({100, 0, 30, 0}, n); }), rt::kDivisionByZero);
    EXPECT_EQ(errore_di([&] { FattoriForma({100, -100, 30, 0}, n); }), rt::kInvalidCall);
    EXPECT_EQ(errore_di([&] { FattoriForma({0, 100, 30, 0}, n); }), rt::kInvalidCall);
    n.Nc = 0;  // the bearing factors never computed
    EXPECT_EQ(errore_di([&] { FattoriForma({100, 100, 30, 0}, n); }), rt::kDivisionByZero);
}

struct CasoInclinazione {
    const char* nome;
    double fi, c, b, l;
    double h, v;
    double theta;  // from L'
    double m;      // the exponent expected from B'/L' and the direction
};

// m_B = (2 + B/L)/(1 + B/L), m_L = (2 + L/B)/(1 + L/B): B = 100, L = 300 gives 7/4 and 5/4;
// B'/L' = 0.5 gives 5/3 and 4/3.
const CasoInclinazione kCasiInclinazione[] = {
    {"square, along B", 30, 0, 200, 200, 100, 1000, 90, 1.5},
    {"square, along L", 30, 0, 200, 200, 100, 1000, 0, 1.5},
    {"rectangle, along B", 30, 0, 100, 300, 100, 1000, 90, 1.75},
    {"rectangle, along L", 30, 0, 100, 300, 100, 1000, 0, 1.25},
    {"half, along B", 30, 0, 100, 200, 100, 1000, 90, 5.0 / 3},
    {"half, along L", 30, 0, 100, 200, 100, 1000, 0, 4.0 / 3},
    {"at 45 the mean", 30, 0, 100, 300, 100, 1000, 45, 1.5},
    {"H pointing backwards", 30, 0, 100, 300, -100, 1000, 90, 1.75},
    {"cohesive, H above V but below V*", 30, 0.5, 100, 300, 1200, 1000, 90, 1.75},
    {"cohesive, V small", 25, 0.2, 100, 100, 10, 1, 0, 1.5},
};

TEST(Terreno_, InclinationFactorsWithFriction) {
    for (const auto& k : kCasiInclinazione) {
        const FondazioneEfficace f{k.b, k.l, k.fi, k.c};
        const auto n = FattoriCapacitaPortante(k.fi);
        EXPECT_NEAR(EsponenteInclinazione(f, k.theta), k.m, 1e-12) << k.nome;
        const auto r = FattoriInclinazione(f, n, k.h, k.v, k.theta);
        ASSERT_EQ(r.esito, EsitoInclinazione::Calcolati) << k.nome;
        const double tf = std::tan(rad(k.fi));
        const double v = k.v + k.b * k.l * k.c / tf;  // V* = V + A' c cot(phi)
        const double iq = std::pow(1 - std::fabs(k.h) / v, k.m);
        EXPECT_NEAR(r.Iq, iq, 1e-12) << k.nome;
        EXPECT_NEAR(r.Ic, iq - (1 - iq) / (n.Nc * tf), 1e-12) << k.nome;
        EXPECT_NEAR(r.Igamma, std::pow(1 - std::fabs(k.h) / v, k.m + 1), 1e-12) << k.nome;
        EXPECT_LE(r.Iq, 1) << k.nome;
    }
}

TEST(Terreno_, InclinationFactorsOfAnUndrainedClay) {
    const auto r = FattoriInclinazione({100, 300, 0, 0.4}, FattoriCapacitaPortante(0), 500, 20000, 0);
    ASSERT_EQ(r.esito, EsitoInclinazione::Calcolati);
    EXPECT_DOUBLE_EQ(r.Iq, 1);
    EXPECT_NEAR(r.Ic, 1 - 1.25 * 500 / (30000 * 0.4 * (2 + kPi)), 1e-9);
    EXPECT_DOUBLE_EQ(r.Igamma, 0);
}

TEST(Terreno_, InclinationFactorsOfASoilWithoutStrengthStayOne) {
    const auto r = FattoriInclinazione({100, 100, 0, 0}, FattoriCapacitaPortante(0), 100, 1000, 0);
    EXPECT_EQ(r.esito, EsitoInclinazione::TerrenoSenzaResistenza);
    EXPECT_EQ(r.Iq, 1);
    EXPECT_EQ(r.Ic, 1);
    EXPECT_EQ(r.Igamma, 1);
}

// A load with no vertical push, or inclined beyond what the formula covers, is refused, and no
// bearing capacity is left from it.
TEST(Terreno_, InclinationRefusesLoadsWithoutValue) {
    struct Caso { const char* nome; double fi, c, h, v; const char* motivo; };
    const Caso casi[] = {
        {"V = 0", 30, 0, 100, 0, "Il carico verticale sulla fondazione non è positivo."},
        {"V = 0, H = 0", 30, 0, 0, 0, "Il carico verticale sulla fondazione non è positivo."},
        {"V < 0", 30, 0, 100, -50, "Il carico verticale sulla fondazione non è positivo."},
        {"V = 0, cohesive", 30, 0.5, 100, 0, "Il carico verticale sulla fondazione non è positivo."},
        {"V = 0, undrained", 0, 0.5, 100, 0, "Il carico verticale sulla fondazione non è positivo."},
        {"H > V", 30, 0, 1001, 1000, "Il carico orizzontale supera il carico verticale sulla fondazione."},
        {"-H > V", 30, 0, -1001, 1000, "Il carico orizzontale supera il carico verticale sulla fondazione."},
        {"H > V*", 30, 0.01, 2000, 1000, "Il carico orizzontale supera il carico verticale sulla fondazione."},
    };
    for (const auto& k : casi) {
        const auto r = FattoriInclinazione({100, 100, k.fi, k.c}, FattoriCapacitaPortante(k.fi), k.h, k.v, 90);
        EXPECT_EQ(r.esito, EsitoInclinazione::CaricoNonAmmesso) << k.nome;
        EXPECT_EQ(r.messaggio, std::string("Il calcolo non può essere eseguito.\r\n") + k.motivo)
            << k.nome;
        EXPECT_EQ(r.Iq, 0) << k.nome;
        EXPECT_EQ(r.Ic, 0) << k.nome;
        EXPECT_EQ(r.Igamma, 0) << k.nome;
    }
}

TEST(Terreno_, InclinationAtHEqualToVIsTheLimit) {
    const auto r = FattoriInclinazione({100, 100, 30, 0}, FattoriCapacitaPortante(30), 1000, 1000, 90);
    ASSERT_EQ(r.esito, EsitoInclinazione::Calcolati);
    EXPECT_EQ(r.Iq, 0);
    EXPECT_EQ(r.Igamma, 0);
}

TEST(Terreno_, InclinationNeedsASizedFooting) {
    const FattoriPortanza n{18, 30, 22};
    EXPECT_EQ(errore_di([&] { FattoriInclinazione({0, 100, 30, 0}, n, 10, 100, 90); }),
              rt::kDivisionByZero);
    EXPECT_EQ(errore_di([&] { FattoriInclinazione({100, 100, 30, 0}, {18, 0, 22}, 10, 100, 90); }),
              rt::kDivisionByZero);
}

// The shipped tables hold Vesic's closed forms at their grid points, in the stated layout.
TEST(Terreno_, ShippedCompressibilityTablesHoldTheClosedForm) {
    const double indici[] = {1, 2.5, 5, 10, 25, 50, 100, 250, 500};
    struct Tipo { const char* tipo; double b_su_l; };
    for (const Tipo t : {Tipo{"Q", 1.0}, Tipo{"S", 0.0}})
        for (int fi = 0; fi <= 50; fi += 5)
            for (double ir : indici) {
                double psi = -1;
                ASSERT_TRUE(FattoreCompressibilita(fi, ir, psi, t.tipo, kDati));
                EXPECT_NEAR(psi, psi_vesic(fi, ir, t.b_su_l), 1e-6)
                    << t.tipo << " phi " << fi << " Ir " << ir;
            }
}

TEST(Terreno_, ShippedCriticalIndexTableHoldsTheClosedForm) {
    for (int fi = 0; fi <= 50; fi += 5) {
        double s = -1, q = -1;
        ASSERT_TRUE(LeggiIcrit(fi, "S", s, kDati));
        ASSERT_TRUE(LeggiIcrit(fi, "Q", q, kDati));
        EXPECT_NEAR(s, ir_critico(fi, 0), 1e-6 * s) << fi;
        EXPECT_NEAR(q, ir_critico(fi, 1), 1e-6 * q) << fi;
    }
}

TEST(Terreno_, CompressibilityInterpolatesRowsAndColumns) {
    // Between columns, on the shipped square table: Ir 7.5 halfway between 5 and 10.
    double psi = 0;
    ASSERT_TRUE(FattoreCompressibilita(30, 7.5, psi, "Q", kDati));
    EXPECT_NEAR(psi, (psi_vesic(30, 5, 1) + psi_vesic(30, 10, 1)) / 2, 1e-6);
    // Between rows: 32.5 is taken as 32 (weight 0.4), 33.5 as 34 (weight 0.8).
    ASSERT_TRUE(FattoreCompressibilita(32.5, 10, psi, "S", kDati));
    EXPECT_NEAR(psi, psi_vesic(30, 10, 0) + 0.4 * (psi_vesic(35, 10, 0) - psi_vesic(30, 10, 0)), 1e-6);
    ASSERT_TRUE(FattoreCompressibilita(33.5, 10, psi, "S", kDati));
    EXPECT_NEAR(psi, psi_vesic(30, 10, 0) + 0.8 * (psi_vesic(35, 10, 0) - psi_vesic(30, 10, 0)), 1e-6);
}

TEST(Terreno_, CompressibilityReadsTheStatedOffsets) {
    const auto cartella = tabella_indicatrice("IrSqr.dat", 11, 10);
    struct Caso { double fi, ir, atteso; };
    const Caso casi[] = {
        {0, 1, 101},        // first record, offset 4
        {0, 2.5, 102},      // offset 8 exactly
        {0, 3.75, 102.5},   // halfway between offsets 8 and 12
        {0, 500, 109},      // last column, offset 36
        {0, 375, 108.5},    // in [250, 500]
        {32.5, 10, 744},    // records 7 and 8, weight 0.4, offset 16
        {33.5, 10, 784},    // weight 0.8
        {50, 100, 1107},    // record 11 alone: there is no record 12
        {49.5, 1, 1101},    // taken as 50
        {2.5, 1, 141},      // taken as 2: weight 0.4 of record 2
    };
    for (const auto& k : casi) {
        double psi = 0;
        ASSERT_TRUE(FattoreCompressibilita(k.fi, k.ir, psi, "Q", cartella)) << k.fi << " " << k.ir;
        EXPECT_NEAR(psi, k.atteso, 1e-9) << "phi " << k.fi << " Ir " << k.ir;
    }
}

TEST(Terreno_, CompressibilityOutsideTheTableLeavesTheResultAndOpensNothing) {
    const auto nessuna_cartella = testing::temp_root() / "manca";
    struct Caso { double fi, ir; const char* tipo; };
    const Caso casi[] = {{30, 0.5, "Q"}, {30, 600, "S"}, {-1, 10, "Q"}, {51, 10, "S"},
                         {30, 10, "X"}, {30, 10, "q"}, {30, 10, ""}};
    for (const auto& k : casi) {
        double psi = 1;
        EXPECT_FALSE(FattoreCompressibilita(k.fi, k.ir, psi, k.tipo, nessuna_cartella))
            << k.fi << " " << k.ir << " " << k.tipo;
        EXPECT_EQ(psi, 1);
    }
}

TEST(Terreno_, CriticalIndexReadsItsColumnsAndGuards) {
    const auto cartella = tabella_indicatrice("Icrit.dat", 11, 3);
    double r = 0;
    ASSERT_TRUE(LeggiIcrit(30, "S", r, cartella));
    EXPECT_DOUBLE_EQ(r, 701);
    ASSERT_TRUE(LeggiIcrit(30, "Q", r, cartella));
    EXPECT_DOUBLE_EQ(r, 702);
    ASSERT_TRUE(LeggiIcrit(32.5, "Q", r, cartella));
    EXPECT_NEAR(r, 742, 1e-9);
    ASSERT_TRUE(LeggiIcrit(50, "S", r, cartella));
    EXPECT_DOUBLE_EQ(r, 1101);
    r = -3;
    EXPECT_FALSE(LeggiIcrit(30, "X", r, testing::temp_root() / "manca"));
    EXPECT_FALSE(LeggiIcrit(50.5, "S", r, cartella));
    EXPECT_FALSE(LeggiIcrit(-0.1, "Q", r, cartella));
    EXPECT_EQ(r, -3);
}

// A table that is not there, or shorter than the rows read, once gave a silent 0.
TEST(Terreno_, MissingOrShortTablesAreErrors) {
    double r = 1;
    const auto manca = testing::temp_root() / "manca";
    try {
        FattoreCompressibilita(30, 10, r, "S", manca);
        FAIL() << "no error for a missing table";
    } catch (const ErroreTabellaTerreno& e) {
        EXPECT_EQ(e.number(), rt::kFileNotFound);
        EXPECT_NE(e.detail().find("IrStrip.dat"), std::string::npos) << e.detail();
    }
    EXPECT_THROW(LeggiIcrit(30, "S", r, manca), ErroreTabellaTerreno);

    const auto corta = tabella_indicatrice("IrSqr.dat", 10, 10);  // 0 to 45 degrees
    EXPECT_TRUE(FattoreCompressibilita(45, 10, r, "Q", corta));
    EXPECT_EQ(errore_di([&] { FattoreCompressibilita(47, 10, r, "Q", corta); }), rt::kPastEndOfFile);
    EXPECT_THROW(FattoreCompressibilita(50, 10, r, "Q", corta), ErroreTabellaTerreno);
    tabella_indicatrice("Icrit.dat", 11, 2);  // records of 8 bytes, not 12
    EXPECT_THROW(LeggiIcrit(40, "Q", r, corta), ErroreTabellaTerreno);

    // Record 9 (40 degrees) cut in the middle.
    std::filesystem::resize_file(corta / "IrSqr.dat", 40 * 8 + 20);
    r = 1;
    EXPECT_THROW(FattoreCompressibilita(40, 1, r, "Q", corta), ErroreTabellaTerreno);
    EXPECT_EQ(r, 1);
}

TEST(Terreno_, TableValuesThatAreNotNumbersAreErrors) {
    const auto cartella = tabella_indicatrice("IrStrip.dat", 11, 10);
    {
        std::fstream f(cartella / "IrStrip.dat", std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(40 * 6 + 16);
        const unsigned char nan_le[] = {0x00, 0x00, 0xC0, 0x7F};
        f.write(reinterpret_cast<const char*>(nan_le), 4);
    }
    double r = 1;
    EXPECT_THROW(FattoreCompressibilita(30, 10, r, "S", cartella), ErroreTabellaTerreno);
    EXPECT_EQ(r, 1);
}

// The tables are kept once read: at the grid points the factor is the single the file holds,
// read straight here from its bytes (little-endian, record n at 40 (n - 1), the value at the
// k-th rigidity index at 4 + 4 k), call after call. A table changed, cut or removed after it was
// read gives its own values or its error, never the table kept.
TEST(Terreno_, CompressibilityTablesKeptAsTheirFilesStand) {
    const auto singolo = [](const std::vector<char>& b, std::size_t at) {
        std::uint32_t bits = 0;
        for (int k = 3; k >= 0; --k) bits = (bits << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
        float v;
        std::memcpy(&v, &bits, 4);
        return static_cast<double>(v);
    };
    const double indici[] = {1, 2.5, 5, 10, 25, 50, 100, 250, 500};
    struct Punto { int fi, k; };
    for (const auto& [tipo, nome] : {std::pair{"Q", "IrSqr.dat"}, std::pair{"S", "IrStrip.dat"}}) {
        std::ifstream in(kDati / nome, std::ios::binary);
        const std::vector<char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_EQ(b.size(), 11u * 40) << nome;
        for (int volta = 0; volta < 3; ++volta)
            for (const Punto p : {Punto{0, 0}, Punto{25, 3}, Punto{30, 5}, Punto{45, 7}, Punto{50, 8}}) {
                double psi = -1;
                ASSERT_TRUE(FattoreCompressibilita(p.fi, indici[p.k], psi, tipo, kDati));
                const std::size_t at = 40 * static_cast<std::size_t>(p.fi / 5) + 4 + 4 * static_cast<std::size_t>(p.k);
                EXPECT_DOUBLE_EQ(psi, singolo(b, at)) << nome << " phi " << p.fi << " Ir " << indici[p.k];
            }
    }

    const auto cartella = tabella_indicatrice("IrSqr.dat", 11, 10);
    const auto file = cartella / "IrSqr.dat";
    double psi = 0;
    ASSERT_TRUE(FattoreCompressibilita(0, 1, psi, "Q", cartella));
    EXPECT_EQ(psi, 101);
    {
        // Record 1 at Ir 1 becomes 555, and a record more.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4);
        const unsigned char v555[] = {0x00, 0xC0, 0x0A, 0x44};
        f.write(reinterpret_cast<const char*>(v555), 4);
        f.seekp(0, std::ios::end);
        f.write(std::string(40, '\0').data(), 40);
    }
    ASSERT_TRUE(FattoreCompressibilita(0, 1, psi, "Q", cartella));
    EXPECT_EQ(psi, 555);
    std::filesystem::resize_file(file, 40 * 5);  // 0 to 20 degrees
    EXPECT_EQ(errore_di([&] { FattoreCompressibilita(30, 1, psi, "Q", cartella); }), rt::kPastEndOfFile);
    ASSERT_TRUE(FattoreCompressibilita(20, 1, psi, "Q", cartella));
    EXPECT_EQ(psi, 501);
    std::filesystem::remove(file);
    EXPECT_EQ(errore_di([&] { FattoreCompressibilita(0, 1, psi, "Q", cartella); }), rt::kFileNotFound);
}

}  // namespace
}  // namespace dunor
