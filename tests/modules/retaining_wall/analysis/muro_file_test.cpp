// The wall's project body and module options: the layout counted from the record, the round
// trip of every field under either decimal separator, the example data, and the damaged files
// that are refused before anything is sized by them.
#include "modules/retaining_wall/analysis/muro_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FileMuro : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        fs::create_directories(testing::temp_root());
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    static fs::path file(const std::string& nome) { return testing::temp_root() / nome; }
    static StatoOpzioniModulo opzioni() {
        StatoOpzioniModulo o;
        o.FiMinPrinc = 12;
        o.FiMinRipart = 8;
        o.FiMinStaf = 8;
        o.PassoMinStaf = 10;
        o.AncorL = 20;
        o.NumSezCampata = 9;
        o.AltTitolo = 5;
        o.AltTesto = 3;
        o.AltQuote = 2.5;
        o.TipoEstremi = 1;
        o.FiLegatura = 6;
        return o;
    }
    // The kind and version lines, the body and the options, as the main window writes them.
    static fs::path scrivi(const std::string& nome, const DatiMuro& d) {
        StatoOpzioniModulo o = opzioni();
        rt::TextFileWriter f(file(nome));
        f.write_line(d.TipoMuro);
        f.write_line("DUNOR 1.0.0");
        ScriviCorpoMuro(f, d);
        ScriviOpzioniMuro(f, o);
        f.close();
        return file(nome);
    }
    static DatiMuro leggi(const fs::path& p, StatoOpzioniModulo* o = nullptr) {
        rt::TextFileReader f(p);
        const std::string tipo = f.read_line();
        f.read_line();
        DatiMuro d = LeggiCorpoMuro(f, tipo);
        StatoOpzioniModulo scarto;
        LeggiOpzioniMuro(f, o ? *o : scarto);
        return d;
    }
    static std::vector<std::string> righe(const fs::path& p) {
        std::vector<std::string> v;
        rt::TextFileReader f(p);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    static std::string byte(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void riscrivi(const fs::path& p, const std::vector<std::string>& v) {
        rt::TextFileWriter f(p);
        for (const auto& r : v) f.write_line(r);
        f.close();
    }
};

// A record of 1 … 8 layers with 0 … 19 sides each and decimals everywhere, as typed.
DatiMuro Casuale(unsigned seme) {
    std::mt19937 g(seme);
    std::uniform_real_distribution<double> u(-500, 500);
    const auto dec = [&] { return std::round(u(g) * 1000) / 1000; };
    // A small positive value with five decimals (a coefficient).
    const auto piccolo = [&] { return std::round(std::abs(u(g)) * 100) / 100000; };
    const auto fra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    DatiMuro d = DatiMuroIniziali(seme % 3 == 0 ? "Muro di cantina" : "Muro a mensola");
    d.MetodoCalcolo = fra(0, 1);
    d.ModoTensioni = fra(0, 1);
    d.TipoFondazione = fra(0, 1);
    d.Normativa = d.MetodoCalcolo;
    d.IndiceCondAmbientali = fra(-1, 2);
    d.CondizDrenate = fra(0, 1);
    d.Falda = fra(0, 1);
    d.IndiceGradoSism = fra(0, 3);
    d.IndiceSpintaPassiva = fra(0, 9);
    d.GrigliaSecondaria = fra(0, 1);
    d.VistaGlobale = fra(0, 2);
    d.Sperone = fra(0, 1);
    d.MensolaAereaIn = fra(0, 1);
    d.MensolaAereaEs = fra(0, 1);
    d.InsArmatureAuto = fra(0, 1);
    d.SpintaPassiva = fra(0, 1);
    d.AnalisiSismica = fra(0, 1);
    d.FerriAttesa = fra(0, 1);
    d.NodiH1 = fra(1, 15);
    d.NodiV1 = fra(1, 15);
    d.NodiH2 = fra(2, 9);
    d.NodiV2 = fra(2, 9);
    d.NumStrati = fra(1, 8);
    d.NumLatiProfilo = fra(1, 6);
    for (int i = 0; i < kNumCampiMuro; ++i)
        if (!CampoInteroMuro(i)) CampoMuro(d, i) = dec();
    d.KhScorrSLD = piccolo();
    d.KhRibSLD = piccolo();
    d.KhRibSLV = piccolo();
    d.KhMuro = piccolo();
    d.KhSito = piccolo();
    // The boxes of the coefficients agree with the last block, the vertical ones half.
    d.KvMuro = d.KhMuro / 2;
    d.KvSito = d.KhSito / 2;
    RidimensionaStrati(d, 0, 0);
    for (int i = 1; i <= d.NumLatiProfilo; ++i) {
        d.LatoLx[i] = dec();
        d.LatoDh[i] = dec();
        d.LatoQ[i] = dec();
    }
    for (int k = 1; k <= d.NumStrati; ++k) {
        StratoTerreno& s = d.Strati[k];
        for (int c = 1; c <= 9; ++c) MemorizzaCellaStrati(d, k, c, dec());
        s.NumLatiProfiloInf = fra(0, kMaxLatiProfiloInf);
        for (int j = 1; j <= s.NumLatiProfiloInf + 1; ++j) {
            s.XProfiloInf[j] = dec();
            s.YProfiloInf[j] = dec();
        }
    }
    for (CoeffParziali* c : {&d.CoeffStatici, &d.CoeffSismici})
        for (int p = 0; p < kParametriCoeff; ++p)
            for (int s = 1; s <= (p == 10 ? 5 : 3); ++s) SerieCoeff(*c, p)[s] = piccolo();
    for (int i = 0; i < ScambioSismico::kSlot; ++i) d.ValoriSismici(i) = dec();
    d.ValoriSismici(8) = "SLV --> Pvr=10%";
    d.ValoriSismici(30) = 0.0;
    d.ValoriSismici(35) = "II";
    d.ValoriSismici(34) = std::string();
    for (int i = 0; i < kNumCampiMuro; ++i) d.TestoDati[i] = TestoCasellaMuro(d, i);
    return d;
}

TEST_F(FileMuro, RigheContateDalRecord) {
    for (const char* tipo : {"Muro a gravità", "Muro a mensola", "Muro di cantina"}) {
        const DatiMuro d = DatiDemo(tipo);
        // Counted here from the record: options, boxes, 3 a side, 10 + 2(N + 1) a layer, two
        // coefficient tables, the site values, five coefficients, the module options.
        int attese = 22 + 54 + 3 * d.NumLatiProfilo;
        for (int k = 1; k <= d.NumStrati; ++k) attese += 10 + 2 * (d.Strati[k].NumLatiProfiloInf + 1);
        attese += 35 + 35 + 38 + 5 + 11;
        EXPECT_EQ(attese, 232) << tipo;
        EXPECT_EQ(righe(scrivi("righe.mur", d)).size(), 234u) << tipo;
        EXPECT_EQ(RigheCorpoMuro(d) + kRigheOpzioniMuro, attese);
    }
}

// Every field read back equal to the one written, written under one separator and read under
// the other.
TEST_F(FileMuro, OgniCampoTornaUgualeConIDueSeparatori) {
    for (unsigned seme = 1; seme <= 12; ++seme) {
        for (const auto& [scrive, legge] : {std::pair{',', '.'}, std::pair{'.', ','}, std::pair{',', ','}}) {
            rt::set_decimal_separator(scrive);
            DatiMuro d = Casuale(seme);
            AcquisisciCaselleMuro(d);
            const fs::path p = scrivi("casuale.mur", d);
            rt::set_decimal_separator(legge);
            StatoOpzioniModulo o;
            const DatiMuro r = leggi(p, &o);
            const std::string caso = "seed " + std::to_string(seme) + " " + scrive + legge;
            EXPECT_EQ(r.TipoMuro, d.TipoMuro) << caso;
            for (int i = 0; i < kNumCampiMuro; ++i)
                EXPECT_DOUBLE_EQ(ValoreCampoMuro(r, i), ValoreCampoMuro(d, i)) << caso << " box " << i;
            for (auto [a, b] : {std::pair{r.MetodoCalcolo, d.MetodoCalcolo}, {r.IndiceCondAmbientali, d.IndiceCondAmbientali},
                                {r.NodiV2, d.NodiV2}, {r.FerriAttesa, d.FerriAttesa}, {r.VistaGlobale, d.VistaGlobale},
                                {r.IndiceSpintaPassiva, d.IndiceSpintaPassiva}, {r.TipoFondazione, d.TipoFondazione}})
                EXPECT_EQ(a, b) << caso;
            EXPECT_EQ(r.LatoLx, d.LatoLx) << caso;
            EXPECT_EQ(r.LatoDh, d.LatoDh) << caso;
            EXPECT_EQ(r.LatoQ, d.LatoQ) << caso;
            ASSERT_EQ(r.Strati.size(), d.Strati.size()) << caso;
            for (int k = 1; k <= d.NumStrati; ++k) EXPECT_EQ(r.Strati[k], d.Strati[k]) << caso << " layer " << k;
            EXPECT_EQ(r.CoeffStatici, d.CoeffStatici) << caso;
            EXPECT_EQ(r.CoeffSismici, d.CoeffSismici) << caso;
            for (int i = 0; i < ScambioSismico::kSlot; ++i)
                EXPECT_EQ(r.ValoriSismici(i).testo(), d.ValoriSismici(i).testo()) << caso << " item " << i;
            for (auto [a, b] : {std::pair{r.KhScorrSLD, d.KhScorrSLD}, {r.KhRibSLD, d.KhRibSLD},
                                {r.KhRibSLV, d.KhRibSLV}, {r.KhMuro, d.KhMuro}, {r.KhSito, d.KhSito}})
                EXPECT_DOUBLE_EQ(a, b) << caso;
            EXPECT_EQ(o.OpzAltQuote, 2.5) << caso;
            EXPECT_EQ(o.TipoEstremi, 3) << caso;
            EXPECT_EQ(o.OpzFiLegatura, 6) << caso;
        }
    }
}

// A project read and written again is the same byte for byte (the example's first save differs
// only in site item 30, which reading sets to 0).
TEST_F(FileMuro, ScrittoLettoRiscrittoUgualeByte) {
    for (const char* tipo : {"Muro a gravità", "Muro a mensola", "Muro di cantina"}) {
        const fs::path a = scrivi("a.mur", DatiDemo(tipo));
        const fs::path b = scrivi("b.mur", leggi(a));
        const fs::path c = scrivi("c.mur", leggi(b));
        EXPECT_EQ(byte(b), byte(c)) << tipo;
        std::vector<std::string> ra = righe(a), rb = righe(b);
        ASSERT_EQ(ra.size(), rb.size());
        const std::size_t item30 = 2 + RigheCorpoMuro(DatiDemo(tipo)) - 5 - 38 + 30;
        EXPECT_EQ(ra[item30], "4");
        ra[item30] = "0";
        EXPECT_EQ(ra, rb) << tipo;
    }
}

// The vertical coefficients are half the horizontal ones whatever the file holds; KhMuro and
// KhSito come from the last block.
TEST_F(FileMuro, CoefficientiVerticaliMetaDegliOrizzontali) {
    const fs::path p = scrivi("kv.mur", DatiDemo("Muro a mensola"));
    std::vector<std::string> v = righe(p);
    v[2 + 22 + kMuroKvMuro] = "0,9";
    v[2 + 22 + kMuroKvSito] = "0,7";
    const int coeff = 2 + RigheCorpoMuro(DatiDemo("Muro a mensola")) - 5;
    v[coeff + 2] = "0,2";  // KhMuro
    v[coeff + 4] = "0,08";  // KhSito
    riscrivi(p, v);
    const DatiMuro d = leggi(p);
    EXPECT_DOUBLE_EQ(d.KhMuro, 0.2);
    EXPECT_DOUBLE_EQ(d.KvMuro, 0.1);
    EXPECT_DOUBLE_EQ(d.KvSito, 0.04);
    EXPECT_EQ(d.TestoDati[kMuroKvMuro], "0,1");
    EXPECT_EQ(d.TestoDati[kMuroKhMuro], "0,2");
}

// Damaged bodies raise before anything is sized: cut after the boxes, a layer with 30 lower
// sides (vertices 21 … 31 beyond the arrays), a count of 200000000, a letter in a count line.
TEST_F(FileMuro, CorpiDanneggiatiRifiutati) {
    const fs::path p = scrivi("base.mur", DatiDemo("Muro a mensola"));
    const std::vector<std::string> base = righe(p);
    const int strati = 2 + 22 + kMuroNumStrati;
    const int lati = 2 + 22 + kMuroNumLatiProfilo;
    const int n_primo = 2 + 22 + 54 + 3 * 2 + 9;  // NumLatiProfiloInf of layer 1
    struct Caso {
        const char* nome;
        std::function<void(std::vector<std::string>&)> guasta;
    };
    const Caso casi[] = {
        {"cut after the boxes", [](auto& v) { v.resize(2 + 22 + 54); }},
        {"cut in the coefficients", [](auto& v) { v.resize(v.size() - 60); }},
        {"30 lower sides", [&](auto& v) { v[n_primo] = "30"; }},
        {"20 lower sides", [&](auto& v) { v[n_primo] = "20"; }},
        {"negative lower sides", [&](auto& v) { v[n_primo] = "-1"; }},
        {"200000000 layers", [&](auto& v) { v[strati] = "200000000"; }},
        {"200000000 sides", [&](auto& v) { v[lati] = "200000000"; }},
        {"a letter for the layers", [&](auto& v) { v[strati] = "x"; }},
        {"a letter for the sides", [&](auto& v) { v[lati] = "2a"; }},
        {"no layer", [&](auto& v) { v[strati] = "0"; }},
        {"half a layer", [&](auto& v) { v[strati] = "2,5"; }},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> v = base;
        c.guasta(v);
        const fs::path q = file("guasto.mur");
        riscrivi(q, v);
        EXPECT_THROW(leggi(q), rt::Error) << c.nome;
    }
    EXPECT_NO_THROW(leggi(p));
}

}  // namespace
}  // namespace dunor
