// The stair's ".arm" file: a laid-out stair saved, changed and loaded back is the same record by
// record; the line count worked from the format (3 + 1 + Σ(47 + 2 × vertices) + 1 + Σ(50 + 8));
// a label with a decimal comma read back whole; a file cut short at any line, a count past the
// tables or a bar of 9 vertices changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/bars/impronta_armature.h"
#include "modules/stair_knee_beam/reinforcement/scalag_file_armatura.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> righe(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> r;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}
void scrivi(const fs::path& p, const std::vector<std::string>& r) {
    std::ofstream out(p, std::ios::binary);
    for (const auto& l : r) out << l << "\r\n";
}

struct FileArmaturaSG : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("armsg_" + std::to_string(::getpid()));
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio(170, 60, 40);
    void SetUp() override {
        fs::create_directories(dir);
        Armature = {};
        PreparaTabelleSG(Armature, e);
        ASSERT_EQ(PredisposizioneFerriSG(Armature, e, t, prova::progetto()), "");
        ASSERT_GT(Armature.NumFerri, 5);
        ASSERT_GT(Armature.NumStaffe, 2);
        Armature.Ferri.XEtichettaFi(1) = 300.25;  // a decimal in the file
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path salva(const char* nome) {
        const fs::path p = dir / nome;
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 1.0");
        f.write_line("ScalaG");
        SalvaConfigFerriSG(f);
        f.close();
        return p;
    }
};

TEST_F(FileArmaturaSG, SavedLoadedEveryRecordEqualAndTheLineCount) {
    for (char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        const fs::path p = salva("a.arm");
        const auto r = righe(p);
        std::size_t attese = 3 + 1 + 1;
        for (int i = 1; i <= Armature.NumFerri; ++i) attese += 47 + 2 * static_cast<std::size_t>(Armature.Ferri.NumVertici(i));
        attese += static_cast<std::size_t>(Armature.NumStaffe) * (50 + 8);
        EXPECT_EQ(r.size(), attese) << sep;
        // Line 32 of the first bar: the indicator's show flag.
        EXPECT_EQ(r[4 + 31], " " + std::to_string(Armature.Ferri.MostraIndicatore(1)) + " ");
        const int nf = Armature.NumFerri, ns = Armature.NumStaffe;
        Armature.Ferri.XEtichettaFi(1) = 0;
        Armature.Staffe.PasBloc(1) = 99;
        Armature.NumFerri = 1;
        const auto esito = CaricaArmaturaSG(p);
        ASSERT_TRUE(esito.caricato) << esito.messaggio;
        EXPECT_EQ(Armature.NumFerri, nf);
        EXPECT_EQ(Armature.NumStaffe, ns);
        EXPECT_EQ(Armature.Ferri.XEtichettaFi(1), 300.25) << sep;
        // The file keeps the digits a number prints with: saved again it is the same file, and
        // read again the same records.
        const std::string letto = ImprontaArmature(Armature);
        EXPECT_EQ(righe(salva("b.arm")), r) << sep;
        ASSERT_TRUE(CaricaArmaturaSG(dir / "b.arm").caricato);
        EXPECT_TRUE(ImprontaArmature(Armature) == letto) << sep;
        EXPECT_EQ(Armature.Staffe.PasBloc(1), 15);
    }
}

// Cut short at any line of the body, or with a count the tables cannot hold, or a bar of 9
// vertices, or another window's name: refused, and the tables stay as they were.
TEST_F(FileArmaturaSG, ABadFileChangesNothing) {
    const fs::path p = salva("base.arm");
    const auto r = righe(p);
    const fs::path q = dir / "caso.arm";
    Armature.Ferri.XVertice(1, 1) += 1;  // the tables differ from the file
    const std::string prima = ImprontaArmature(Armature);
    for (std::size_t n = 4; n < r.size(); ++n) {
        scrivi(q, std::vector<std::string>(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(n)));
        const auto esito = CaricaArmaturaSG(q);
        ASSERT_FALSE(esito.caricato) << n;
        EXPECT_TRUE(esito.messaggio.starts_with("Il file delle armature non è valido.")) << n << esito.messaggio;
        ASSERT_TRUE(ImprontaArmature(Armature) == prima) << n;
    }
    auto trenta_uno = r;
    trenta_uno[3] = " 31 ";
    auto nove = r;
    nove[4 + 34] = " 9 ";  // NumVertici of bar 1
    auto blocchi = r;
    std::size_t riga_staffe = 4;
    for (int i = 1; i <= Armature.NumFerri; ++i) riga_staffe += 47 + 2 * static_cast<std::size_t>(Armature.Ferri.NumVertici(i));
    blocchi[riga_staffe] = " 21 ";
    for (const auto& caso : {trenta_uno, nove, blocchi}) {
        scrivi(q, caso);
        const auto esito = CaricaArmaturaSG(q);
        EXPECT_FALSE(esito.caricato);
        EXPECT_TRUE(esito.messaggio.starts_with("Il file delle armature non è valido.")) << esito.messaggio;
        EXPECT_TRUE(ImprontaArmature(Armature) == prima);
    }
    auto altra = r;
    altra[1] = "TraveRov";
    scrivi(q, altra);
    EXPECT_EQ(CaricaArmaturaSG(q).messaggio, kArmaturaNonTrovata);
    EXPECT_EQ(CaricaArmaturaSG(dir / "mancante.arm").messaggio, kArmaturaNonTrovata);
    EXPECT_TRUE(ImprontaArmature(Armature) == prima);
}

}  // namespace
}  // namespace dunor
