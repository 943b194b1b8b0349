// The columns' ".arm": the bars and blocks of a laid-out stack written and read back equal,
// the file's lines where the format puts them, either decimal separator read, and the files
// that are refused whole with the tables left as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>
#include <unistd.h>
#include <string>
#include <vector>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/columns/reinforcement/pilastri_file_armatura.h"
#include "runtime/text.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "tests/modules/columns/reinforcement/pilastri_prova_ferri.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// Every member a row visits, as text at full precision, to compare two rows member by member.
struct Raccogli {
    std::vector<std::string>& out;
    template <class M>
    void operator()(const M& m) {
        if constexpr (requires { m.str(); }) out.push_back(m.str());
        else if constexpr (std::is_same_v<M, Booleano>) out.push_back(m.v ? "True" : "False");
        else out.push_back(rt::number_text(static_cast<double>(m)));
    }
};

class FileArmaturaPilastri : public testing::PilastrataDisposta {
protected:
    fs::path file = fs::temp_directory_path() / ("pilastri_arm_" + std::to_string(::getpid()) + ".arm");
    void TearDown() override {
        fs::remove(file);
        PilastrataDisposta::TearDown();
    }
    void salva() {
        rt::TextFileWriter f(file);
        f.write_line("DUNOR 1.0");
        f.write_line("Pilastri");
        SalvaConfigFerriPilastri(f);
        f.close();
    }
    std::vector<std::string> righe() {
        std::vector<std::string> v;
        rt::TextFileReader f(file);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    void scrivi(const std::vector<std::string>& v) {
        rt::TextFileWriter f(file);
        for (const auto& r : v) f.write_line(r);
        f.close();
    }
    // The line of member `campo` (1 …) of bar i, counted over the file as written.
    static std::size_t riga_ferro(const StatoArmature& a, int i, int campo) {
        std::size_t r = 5;  // past the header, the name, "*Fe*" and the count
        for (int k = 1; k < i; ++k) r += 46 + 2 * static_cast<std::size_t>(a.Ferri.NumVertici(k));
        return r + static_cast<std::size_t>(campo) - 1;
    }
    static std::size_t riga_blocco(const StatoArmature& a, int j, int campo) {
        std::size_t r = riga_ferro(a, a.NumFerri + 1, 1) + 1;  // past the blocks' count
        return r + static_cast<std::size_t>(j - 1) * 58 + static_cast<std::size_t>(campo) - 1;
    }
};

// The file keeps 15 significant digits of a real: the vertices come back to that.
// Every bar and block of a run of 4 storeys, after edits that leave fractions and flags set,
// comes back member by member; the file holds 46 + 2 × vertices lines a bar and 50 + 8 a block,
// with the members where the format puts them.
TEST_F(FileArmaturaPilastri, AndataERitorno) {
    pilastrata(4, 30, 40);
    auto& a = Armature;
    a.Ferri.DeltaXSin(2) = 12.75;
    a.Ferri.FontFiGrassetto(3) = true;
    a.Ferri.RiservaFerro1(1) = 0.125;
    a.Staffe.PasBloc(5) = 7.5;
    a.Staffe.FontStafCorsivo(2) = true;
    a.Staffe.NotaBlocco(4) = "nota";
    salva();
    const StatoArmature scritto = a;
    const std::vector<std::string> v = righe();
    std::size_t attese = 5;  // header, name, "*Fe*", NumFerri, NumStaffe
    for (int i = 1; i <= a.NumFerri; ++i) attese += 46 + 2 * static_cast<std::size_t>(a.Ferri.NumVertici(i));
    attese += static_cast<std::size_t>(a.NumStaffe) * (50 + 8);
    ASSERT_EQ(v.size(), attese);
    EXPECT_EQ(v[2], "*Fe*");
    EXPECT_EQ(rt::trim(v[3]), "4");
    EXPECT_EQ(v[riga_ferro(a, 3, 6) - 1], "True");
    EXPECT_EQ(v[riga_ferro(a, 3, 7) - 1], "False");
    EXPECT_EQ(rt::trim(v[riga_ferro(a, 2, 12) - 1]), "16");
    EXPECT_EQ(rt::trim(v[riga_ferro(a, 2, 33) - 1]), "4");
    EXPECT_EQ(v[riga_ferro(a, 2, 42) - 1], std::string("dir_sup") + std::string(8, ' '));
    EXPECT_EQ(v[riga_ferro(a, 2, 16) - 1].size(), 30u);
    EXPECT_EQ(rt::trim(v[riga_blocco(a, 1, 0) - 1]), std::to_string(a.NumStaffe));
    EXPECT_EQ(rt::trim(v[riga_blocco(a, 5, 11) - 1]), "8");
    EXPECT_EQ(rt::trim(v[riga_blocco(a, 3, 46) - 1]), "destra");
    EXPECT_EQ(rt::trim(v[riga_blocco(a, 4, 45) - 1]), "nota");
    EXPECT_EQ(v[riga_blocco(a, 2, 12) - 1], "True");

    // Empty tables of the run's size: every member the file does not give back stays empty.
    a = {};
    a.Ferri.Dimensiona(scritto.Ferri.Capacita(), scritto.Ferri.VerticiMax());
    a.Staffe.Dimensiona(scritto.Staffe.Capacita());
    const EsitoCaricaArmatura e = CaricaArmaturaPilastri(file);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    ASSERT_EQ(a.NumFerri, scritto.NumFerri);
    ASSERT_EQ(a.NumStaffe, scritto.NumStaffe);
    auto& x = const_cast<StatoArmature&>(scritto);
    for (int i = 1; i <= a.NumFerri; ++i) {
        std::vector<std::string> letti, attesi;
        RigaFerro(Raccogli{letti}, a.Ferri, i, &FerriLongTab::RiservaFerro1);
        RigaFerro(Raccogli{attesi}, x.Ferri, i, &FerriLongTab::RiservaFerro1);
        EXPECT_EQ(letti, attesi) << "ferro " << i;
        for (int k = 1; k <= a.Ferri.NumVertici(i); ++k) {
            EXPECT_NEAR(a.Ferri.XVertice(i, k), x.Ferri.XVertice(i, k), 1e-9);
            EXPECT_NEAR(a.Ferri.YVertice(i, k), x.Ferri.YVertice(i, k), 1e-9);
        }
    }
    for (int j = 1; j <= a.NumStaffe; ++j) {
        std::vector<std::string> letti, attesi;
        RigaStaffa(Raccogli{letti}, a.Staffe, j);
        RigaStaffa(Raccogli{attesi}, x.Staffe, j);
        EXPECT_EQ(letti, attesi) << "blocco " << j;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(a.Staffe.XVerticeBlocco(j, k), x.Staffe.XVerticeBlocco(j, k), 1e-9);
            EXPECT_NEAR(a.Staffe.YVerticeBlocco(j, k), x.Staffe.YVerticeBlocco(j, k), 1e-9);
        }
    }
    EXPECT_DOUBLE_EQ(a.Ferri.DeltaXSin(2), 12.75);
    EXPECT_DOUBLE_EQ(a.Staffe.PasBloc(5), 7.5);
    EXPECT_TRUE(a.Staffe.FontStafCorsivo(2));
}

// Numbers with a comma or a point are read alike: the file moves between desktops.
TEST_F(FileArmaturaPilastri, EntrambiISeparatori) {
    pilastrata(1, 30, 30);
    Armature.Staffe.PasBloc(1) = 7.5;
    salva();
    std::vector<std::string> v = righe();
    const std::size_t r = riga_blocco(Armature, 1, 39) - 1;
    for (const char* passo : {"7,5", "7.5", " 7,5 "}) {
        v[r] = passo;
        scrivi(v);
        Armature.Staffe.PasBloc(1) = 1;
        ASSERT_TRUE(CaricaArmaturaPilastri(file).caricato) << passo;
        EXPECT_DOUBLE_EQ(Armature.Staffe.PasBloc(1), 7.5) << passo;
    }
}

// A file cut in a bar, a count of 500, a block of spacing 0, a bar of 9 vertices, a value that is
// no number, a file of another window: refused whole with its message, the tables as they were.
TEST_F(FileArmaturaPilastri, FileRifiutati) {
    pilastrata(2, 30, 30);
    salva();
    const std::vector<std::string> buono = righe();
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        const char* messaggio;
    };
    std::vector<Caso> casi;
    casi.push_back({"tagliato", {buono.begin(), buono.begin() + static_cast<long>(riga_ferro(Armature, 2, 20))}, "incompleto"});
    auto v = buono;
    v[3] = "500";
    casi.push_back({"500 ferri", v, "500"});
    v = buono;
    v[riga_blocco(Armature, 2, 39) - 1] = "0";
    casi.push_back({"passo nullo", v, "Il gruppo di staffe 2 ha passo nullo: armatura non caricata."});
    v = buono;
    v[riga_blocco(Armature, 1, 39) - 1] = "-3";
    casi.push_back({"passo negativo", v, "passo nullo"});
    v = buono;
    v[riga_ferro(Armature, 1, 34) - 1] = "9";
    casi.push_back({"9 vertici", v, "9 vertici"});
    v = buono;
    v[riga_ferro(Armature, 2, 12) - 1] = "sedici";
    casi.push_back({"non numero", v, "valore non valido"});
    v = buono;
    v[riga_ferro(Armature, 2, 6) - 1] = "Forse";
    casi.push_back({"flag", v, "valore non valido"});
    v = buono;
    v[1] = "TraveRov";
    casi.push_back({"altra finestra", v, "   Armatura precedente non trovata.          "});
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    const std::string prima = ImprontaArmature(Armature);
    for (const Caso& c : casi) {
        scrivi(c.righe);
        const EsitoCaricaArmatura e = CaricaArmaturaPilastri(file);
        EXPECT_FALSE(e.caricato) << c.nome;
        EXPECT_NE(e.messaggio.find(c.messaggio), std::string::npos) << c.nome << ": " << e.messaggio;
        EXPECT_EQ(ImprontaArmature(Armature), prima) << c.nome;
        EXPECT_EQ(Armature.FerroSel, 1) << c.nome;
    }
    fs::remove(file);
    EXPECT_EQ(CaricaArmaturaPilastri(file).messaggio, kArmaturaNonTrovata);
}

}  // namespace
}  // namespace dunor
