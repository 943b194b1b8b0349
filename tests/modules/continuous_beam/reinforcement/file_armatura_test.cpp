// The beam's reinforcement file: save, load and save again give the same bytes; bad files change
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "modules/continuous_beam/reinforcement/file_armatura.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/numbers.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::string Leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Scrivi(const fs::path& p, const std::string& testo) {
    std::ofstream out(p, std::ios::binary);
    out << testo;
}

struct FileArmatura : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("arm_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TraveArmature t = prova::Trave({{150, 60}, {500, 50}, {400, 50}, {150, 50}});
    EditorTrave e;
    void SetUp() override {
        fs::create_directories(dir);
        Armature = {};
        PreparaTabelle(Armature, e, t.n);
        auto barra = [&](const char* k, int p, double dx) {
            ++Armature.NumFerri;
            e.CampataCorrente = p;
            e.XCursore = t.XA[p] + dx;
            e.YCursore = -210.333333333333;
            LeggiFerro(Armature, e, t, k);
        };
        barra("dir_par", 1, 100);
        barra("mol_sin", 0, 40);
        barra("pie_inf", 2, 100);
        barra("dir_inf", 1, 5);
        ++Armature.NumStaffe;
        e.CampataCorrente = 1;
        LeggiFerro(Armature, e, t, "centro", 125, 375);
        auto& s = Armature.Staffe;
        s.LunghezzaStaffa(1) = 2 * 10 + 2 * 44 + 2 * 24;
        s.LunghezzaStaffaAla(1) = 20 + 28 + 188;  // a T section's flange stirrup
        s.DistPrimaStaffa(1) = 12.5;
        Armature.Ferri.FontFiGrassetto(2) = true;
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path Salva(const char* nome) {
        const fs::path p = dir / nome;
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 1.0");
        f.write_line("TraveCon");
        SalvaConfigFerri(f);
        f.close();
        return p;
    }
};

TEST_F(FileArmatura, SalvaCaricaSalvaIdentico) {
    for (char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        const auto p1 = Salva("a.arm");
        const std::string primo = Leggi(p1);
        const auto ferri = Armature.NumFerri;
        const double y = Armature.Ferri.YVertice(1, 1);
        Armature.NumFerri = 0;
        Armature.NumStaffe = 0;
        const auto esito = CaricaArmaturaTrave(p1);
        ASSERT_TRUE(esito.caricato) << esito.messaggio;
        EXPECT_EQ(Armature.NumFerri, ferri);
        EXPECT_EQ(Armature.NumStaffe, 1);
        EXPECT_NEAR(Armature.Ferri.YVertice(1, 1), y, 1e-9);
        EXPECT_EQ(Armature.Ferri.TipoFerro(2).str().substr(0, 7), "mol_sin");
        EXPECT_TRUE(Armature.Ferri.FontFiGrassetto(2));
        EXPECT_EQ(Armature.Staffe.LunghezzaStaffaAla(1), 236);
        EXPECT_EQ(Armature.Staffe.DistPrimaStaffa(1), 12.5);
        EXPECT_EQ(Armature.TipoSelezione, "");
        const auto p2 = Salva("b.arm");
        EXPECT_EQ(Leggi(p2), primo) << "separatore " << sep;
        if (sep == ',') {
            EXPECT_NE(primo.find("12,5"), std::string::npos);
        }
    }
}

// A project moved between a desktop that writes the comma and one that writes the point: its
// bars load whole either way, and saved there they load back the same.
TEST_F(FileArmatura, SiCaricaConEntrambiISeparatori) {
    const double y = Armature.Ferri.YVertice(1, 1);
    const int ferri = Armature.NumFerri;
    for (const auto& [scritto, letto] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
        rt::set_decimal_separator(scritto);
        const auto p = Salva("scambio.arm");
        EXPECT_NE(Leggi(p).find(scritto == ',' ? "12,5" : "12.5"), std::string::npos);
        rt::set_decimal_separator(letto);
        Armature.NumFerri = 0;
        Armature.NumStaffe = 0;
        const auto esito = CaricaArmaturaTrave(p);
        ASSERT_TRUE(esito.caricato) << "scritto con '" << scritto << "': " << esito.messaggio;
        EXPECT_EQ(Armature.NumFerri, ferri);
        EXPECT_EQ(Armature.NumStaffe, 1);
        EXPECT_NEAR(Armature.Ferri.YVertice(1, 1), y, 1e-9);
        EXPECT_EQ(Armature.Staffe.DistPrimaStaffa(1), 12.5);
        const std::string qui = Leggi(Salva("qui.arm"));
        ASSERT_TRUE(CaricaArmaturaTrave(dir / "qui.arm").caricato);
        EXPECT_EQ(Leggi(Salva("ancora.arm")), qui);
    }
}

TEST_F(FileArmatura, FileMancanteOAltraFinestra) {
    const int ferri = Armature.NumFerri;
    auto esito = CaricaArmaturaTrave(dir / "manca.arm");
    EXPECT_FALSE(esito.caricato);
    EXPECT_EQ(esito.messaggio, kArmaturaNonTrovata);
    const auto p = Salva("a.arm");
    std::string testo = Leggi(p);
    testo.replace(testo.find("TraveCon"), 8, "MuroCon_");
    Scrivi(p, testo);
    Armature.NumFerri = 1;
    esito = CaricaArmaturaTrave(p);
    EXPECT_FALSE(esito.caricato);
    EXPECT_EQ(esito.messaggio, kArmaturaNonTrovata);
    EXPECT_EQ(Armature.NumFerri, 1);
    Armature.NumFerri = ferri;
}

// A body that cannot be read whole changes nothing: a short file, a block that is not a
// rectangle, a value that is not a number, a file without the start line.
TEST_F(FileArmatura, CorpoDifettosoNonCambiaNulla) {
    const auto p = Salva("a.arm");
    const std::string buono = Leggi(p);
    const int ferri = Armature.NumFerri;
    const double x = Armature.Ferri.XVertice(3, 2);
    auto prova = [&](const std::string& testo, bool messaggio, const char* nome) {
        Scrivi(p, testo);
        Armature.Ferri.XVertice(3, 2) = x;
        const auto esito = CaricaArmaturaTrave(p);
        EXPECT_FALSE(esito.caricato) << nome;
        EXPECT_EQ(!esito.messaggio.empty(), messaggio) << nome << ": " << esito.messaggio;
        EXPECT_EQ(Armature.NumFerri, ferri) << nome;
        EXPECT_EQ(Armature.NumStaffe, 1) << nome;
        EXPECT_EQ(Armature.Ferri.XVertice(3, 2), x) << nome;
    };
    prova(buono.substr(0, buono.size() * 2 / 3), true, "troncato");
    // The block's corner count is the 40th line of its row.
    {
        std::string t = buono;
        std::size_t pos = t.rfind("centro");
        for (int k = 0; k < 6; ++k) pos = t.rfind("\r\n", pos - 1);  // back to line 40
        const std::size_t ini = t.rfind("\r\n", pos - 1) + 2;
        ASSERT_EQ(rt::trim(t.substr(ini, pos - ini)), "4");
        t.replace(ini, pos - ini, " 5 ");
        prova(t, true, "blocco_5_vertici");
    }
    {
        std::string t = buono;
        t.replace(t.find("Diritto inferiore"), 7, "Dirxxxx");  // a text may hold anything
        Scrivi(p, t);
        EXPECT_TRUE(CaricaArmaturaTrave(p).caricato);
        Armature.NumFerri = ferri;
    }
    {
        std::string t = buono;
        const std::size_t pos = t.find("*Fe*") + 6;
        t.replace(t.find("\r\n", pos) + 2, 2, "x1");  // first value of bar 1
        prova(t, true, "valore_non_numerico");
    }
    {
        std::string t = buono;
        t.replace(t.find("*Fe*"), 4, "*Fx*");
        prova(t, false, "senza_inizio");
    }
}

}  // namespace
}  // namespace dunor
