// The wall's ".arm" file: written, read back, written again byte for byte; refused whole when
// it does not fit the table or the wall.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/file_armatura.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/text_file.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

class FileArmaturaMuro : public ::testing::Test {
protected:
    // One folder a test: ctest runs them side by side.
    std::filesystem::path dir_ = std::filesystem::path(::testing::TempDir()) /
                                 (std::string("muro_arm_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    CodaArmaturaMuro coda_;

    void SetUp() override {
        std::filesystem::create_directories(dir_);
        rt::set_decimal_separator('.');
        Armature = {};
        DimensionaTabelleMuro(100, 0);
        ArmaturaMuro m;
        m.Copriferro = 4;
        m.LarghezzaFondazione = 300;
        m.LarghezzaSbalzoMonte = 150;
        m.SpessorePiede = 50;
        m.SpessoreTesta = 30;
        m.AltezzaMuro = 400;
        m.AltezzaFondValle = m.AltezzaFondMonte = m.AltezzaFondCentro = 50;
        m.PendenzaEsterna = 0.05;
        m.PiedeFerriSin = m.PiedeFerriDes = -4;
        m.AncorL = 40;
        m.FerriAttesa = 1;
        m.MensolaAereaEs = 1;
        m.LunghezzaMensolaEs = 80;
        m.PosizioneMensolaEs = 100;
        m.SpessoreMensolaEsEstremita = 20;
        m.TestoFerriMensolaEs = "4" + fi + "10";
        m.TestoFerriFondSup = "5" + fi + "12";
        m.TestoFerriFondInf = "5" + fi + "14";
        m.TestoFerriSin = "5" + fi + "10";
        m.TestoFerriDes = "5" + fi + "16";
        m.ScalaVistaFondazione = m.ScalaVistaMensola = 0.37;
        m.LarghezzaScalaFondazione = 400;
        m.AltezzaScalaSezione = 600;
        PredisposizioneFerriMuro(m);
        coda_.NumFerriFondazione = m.NumFerriFondazione;
        coda_.TestiRipartitori = {"1+1" + fi + "8/25 cm", "1+1" + fi + "8/30 cm", "1+1" + fi + "10/20 cm", ""};
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path salva(const std::string& nome, const std::string& tipo = "Muro a mensola") {
        const auto p = dir_ / nome;
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 3.0");
        f.write_line(tipo);
        SalvaConfigFerriMuro(f, coda_);
        f.close();
        return p;
    }
    // The file's lines, one changed by `modifica`, written back as bytes.
    std::filesystem::path altera(const std::filesystem::path& da, const std::string& nome,
                                 const std::function<void(std::vector<std::string>&)>& modifica) {
        std::vector<std::string> righe;
        {
            rt::TextFileReader f(da);
            while (!f.at_end()) righe.push_back(f.read_line());
        }
        modifica(righe);
        const auto p = dir_ / nome;
        rt::TextFileWriter f(p);
        for (const auto& r : righe) f.write_line(r);
        f.close();
        return p;
    }
    static int riga_di(const std::vector<std::string>& righe, const std::string& testo, int dopo = 0) {
        for (int k = dopo; k < static_cast<int>(righe.size()); ++k)
            if (rt::trim(righe[static_cast<std::size_t>(k)]) == testo) return k;
        return -1;
    }
};

TEST_F(FileArmaturaMuro, SalvaRipristinaSalvaUgualeByte) {
    const auto primo = salva("a.arm");
    const std::string byte = rt::read_file(primo);
    const FerriLongTab prima = Armature.Ferri;
    const int n = Armature.NumFerri;
    ASSERT_EQ(n, 5);
    // Fixed-length texts at their length: the kind padded to 15, the long description cut to 30.
    const std::string kind = "dir_sup" + std::string(8, ' ');
    EXPECT_NE(byte.find("\r\n" + kind + "\r\n"), std::string::npos);
    EXPECT_NE(byte.find("\r\nArmatura mensola aerea estrado\r\n"), std::string::npos);
    EXPECT_NE(byte.find('\xF8'), std::string::npos) << "ø is byte 248 on disk";

    Armature.NumFerri = 0;
    CodaArmaturaMuro coda;
    const auto esito = CaricaArmaturaMuro(primo, "Muro a mensola", coda);
    ASSERT_TRUE(esito.caricato) << esito.messaggio;
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_EQ(coda.NumFerriFondazione, 2);
    EXPECT_EQ(coda.TestiRipartitori, coda_.TestiRipartitori);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(Armature.Ferri.TipoFerro(i), prima.TipoFerro(i));
        EXPECT_EQ(Armature.Ferri.EtichettaFe2(i), prima.EtichettaFe2(i));
        // Numbers as the system prints them, to 15 significant digits.
        for (int k = 1; k <= prima.NumVertici(i); ++k) EXPECT_NEAR(Armature.Ferri.YVertice(i, k), prima.YVertice(i, k), 1e-9);
    }
    coda_ = coda;
    EXPECT_EQ(rt::read_file(salva("b.arm")), byte);

    // Written with ",", read under ".": the same table.
    rt::set_decimal_separator(',');
    const std::string virgola = rt::read_file(salva("c.arm"));
    EXPECT_NE(virgola, byte);
    rt::set_decimal_separator('.');
    Armature.NumFerri = 0;
    ASSERT_TRUE(CaricaArmaturaMuro(dir_ / "c.arm", "Muro a mensola", coda).caricato);
    EXPECT_EQ(rt::read_file(salva("d.arm")), byte);
    // Line 2 may also be the window's name.
    EXPECT_TRUE(CaricaArmaturaMuro(salva("e.arm", "Muro"), "Muro a mensola", coda).caricato);
}

// Files the table or the wall cannot take: the message, and the bars, counts and texts as they were.
TEST_F(FileArmaturaMuro, FileRifiutatiNonCambianoNulla) {
    const auto buono = salva("buono.arm");
    struct Caso {
        const char* nome;
        std::function<void(std::vector<std::string>&)> modifica;
        std::string tipo = "Muro a mensola";
        bool messaggio = true;
    };
    const std::vector<Caso> casi = {
        {"another kind", [](auto&) {}, "Muro di cantina"},
        {"no *Fe*", [](auto& r) { r.resize(2); }, "Muro a mensola", false},
        {"120 bars", [](auto& r) { r[static_cast<std::size_t>(riga_di(r, "*Fe*") + 1)] = " 120"; }},
        {"12 vertices",
         [](auto& r) {  // bar 1's NumVertici, line 36 of its row
             r[static_cast<std::size_t>(riga_di(r, "*Fe*") + 2 + 35)] = " 12";
         }},
        {"foundation 7 of 5",
         [](auto& r) { r[r.size() - 5] = " 7"; }},
        {"a distribution text without its pair", [](auto& r) { r[r.size() - 4] = fi + "8/25 cm"; }},
        {"a word for a number", [](auto& r) { r[static_cast<std::size_t>(riga_di(r, "*Fe*") + 2)] = "rosso"; }},
        {"cut short", [](auto& r) { r.resize(r.size() - 3); }},
    };
    const FerriLongTab prima = Armature.Ferri;
    const int n = Armature.NumFerri;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto p = altera(buono, "x.arm", c.modifica);
        CodaArmaturaMuro coda = coda_;
        coda.NumFerriFondazione = 1;
        Armature.NumFerri = 3;  // the table as the user left it
        const auto esito = CaricaArmaturaMuro(p, c.tipo, coda);
        EXPECT_FALSE(esito.caricato);
        EXPECT_EQ(esito.messaggio.empty(), !c.messaggio) << esito.messaggio;
        EXPECT_EQ(Armature.NumFerri, 3);
        EXPECT_EQ(coda.NumFerriFondazione, 1);
        EXPECT_EQ(coda.TestiRipartitori, coda_.TestiRipartitori);
        for (int i = 1; i <= n; ++i) EXPECT_EQ(Armature.Ferri.TestoFerro(i), prima.TestoFerro(i));
    }
    EXPECT_EQ(CaricaArmaturaMuro(dir_ / "manca.arm", "Muro a mensola", coda_).messaggio, kArmaturaNonTrovata);
    EXPECT_EQ(CaricaArmaturaMuro(buono, "Muro di cantina", coda_).messaggio, kArmaturaNonTrovata);
}

TEST_F(FileArmaturaMuro, FormaDeiTestiDeiRipartitori) {
    for (const std::string& t : std::vector<std::string>{"", "1+1" + fi + "8/25 cm", "12+12" + fi + "10/7,5 cm"}) EXPECT_TRUE(TestoRipartitoriValido(t)) << t;
    for (const std::string& t : std::vector<std::string>{fi + "8/25 cm", "1+1" + fi + "8/25", "1+" + fi + "8/25 cm", "1+1x8/25 cm"})
        EXPECT_FALSE(TestoRipartitoriValido(t)) << t;
}

}  // namespace
}  // namespace dunor
