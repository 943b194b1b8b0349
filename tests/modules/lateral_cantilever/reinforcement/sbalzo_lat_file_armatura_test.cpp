// The lateral cantilever's ".arm" file: edited tables written and read back line for line, the
// strip's count taken from the file (a layout of three strip bars loading a file of two), and the
// files it refuses with the tables as they were: another window's, cut anywhere, more bars than
// the tables hold, a strip of four, rows out of order, a kind of another window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "modules/corner_cantilever/reinforcement/sbalzo_ang_file_armatura.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_duplica_elimina.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_file_armatura.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "runtime/text.h"
#include "runtime/text_file.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
const std::string fi(rt::kDiameterSign);

class FileArmaturaSbalzoLat : public ::testing::Test {
protected:
    void SetUp() override {
        cartella = fs::temp_directory_path() / ("sbalzo_lat_arm_" + std::to_string(::getpid()));
        fs::create_directories(cartella);
        disponi();
    }
    void TearDown() override {
        fs::remove_all(cartella);
        Armature = StatoArmature{};
    }
    // The run's layout: 2 top and 2 bottom joist bars, the strip's three, one block.
    void disponi() {
        RisultatiSbalzoLat r;
        r.Riuscito = true;
        r.FerriSupTrave = "2" + fi + "14", r.NumFerriSupTrave = 2;
        r.FerriInfTrave = "2" + fi + "12", r.NumFerriInfTrave = 2;
        r.FerriSbalzo = "3" + fi + "12";
        r.PassoStaffe = 25, r.DiametroStaffeTravetto = 8, r.NumBracciStaffe = 2;
        r.LunghezzaTraveContrappeso = 175, r.BaseTraveContrappeso = 25;
        r.AltezzaInternaTrave = 19, r.AltezzaInternaSbalzo = 15;
        GeometriaArmatureSbalzoLat g;
        g.LuceSbalzo = 150, g.BaseTraveBordo = 30, g.FasciaPiena = 25, g.InterasseTravetti = 50;
        g.AltezzaGradino = 4, g.AltezzaSbalzo = 20, g.AltezzaSolaio = 24, g.Copriferro = 2.5, g.Lateriz = 25;
        g.AncorL = 20, g.AncorDiritto = 40, g.AncStaf = 10, g.TipoEstremi = 3, g.FiMinPrinc = 12, g.FiMinStaf = 8;
        PredisposizioneFerriSbalzoLat(Armature, r, g, MisureTesto{});
        n = ConteggiFerriSbalzoLatDa(Armature);
    }
    fs::path salva(const std::string& nome, std::string_view finestra = kNomeFinestraSbalzoLat) {
        const fs::path p = cartella / nome;
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 1.0.0");
        f.write_line(std::string(finestra));
        SalvaConfigFerriSbalzoLat(f);
        f.close();
        return p;
    }
    static std::vector<std::string> righe(const fs::path& p) {
        std::vector<std::string> v;
        rt::TextFileReader f(p);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    static void scrivi(const fs::path& p, const std::vector<std::string>& v) {
        rt::TextFileWriter f(p);
        for (const auto& r : v) f.write_line(r);
        f.close();
    }
    fs::path cartella;
    ConteggiFerriSbalzoLat n;
};

// Tables edited at random (vertices, labels, diameters, counts, ends, block), written, loaded and
// written again: the two files are the same line for line, and the values came back.
TEST_F(FileArmaturaSbalzoLat, ScritturaELetturaRestituisconoLeTabelle) {
    std::mt19937 caso(7);
    std::uniform_real_distribution<double> u(-300, 300);
    FerriLongTab& f = Armature.Ferri;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        for (int k = 1; k <= f.NumVertici(i); ++k) f.XVertice(i, k) = u(caso), f.YVertice(i, k) = u(caso);
        f.XEtichettaFi(i) = u(caso), f.YEtichettaPos(i) = u(caso), f.DeltaYSin(i) = u(caso);
        f.Diametro(i) = 8 + 2 * static_cast<int>(caso() % 10);
        f.NumFerriGruppo(i) = 1 + static_cast<int>(caso() % 3);
        f.RiservaFerro3(i) = u(caso);
    }
    Armature.Staffe.PasBloc(1) = 17.5;
    Armature.Staffe.XVerticeBlocco(1, 2) = u(caso);
    const StatoArmature prima = Armature;
    const fs::path a = salva("a.arm");
    Armature = StatoArmature{};
    Armature.Ferri.Dimensiona(kMaxFerriSbalzoLat, 6);
    Armature.Staffe.Dimensiona(kMaxStaffeSbalzoLat);
    ConteggiFerriSbalzoLat letti;
    const EsitoCaricaArmatura e = CaricaArmaturaSbalzoLat(a, letti);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(righe(salva("b.arm")), righe(a));
    ASSERT_EQ(Armature.NumFerri, prima.NumFerri);
    for (int i = 1; i <= prima.NumFerri; ++i) {
        for (int k = 1; k <= prima.Ferri.NumVertici(i); ++k) {
            // A real is written with the 15 digits the system prints.
            EXPECT_NEAR(f.XVertice(i, k), prima.Ferri.XVertice(i, k), 1e-10) << i << " " << k;
            EXPECT_NEAR(f.YVertice(i, k), prima.Ferri.YVertice(i, k), 1e-10) << i << " " << k;
        }
        EXPECT_EQ(f.Diametro(i), prima.Ferri.Diametro(i));
        EXPECT_NEAR(f.RiservaFerro3(i), prima.Ferri.RiservaFerro3(i), 1e-10);
        EXPECT_EQ(f.TipoFerro(i).str(), prima.Ferri.TipoFerro(i).str());
    }
    EXPECT_DOUBLE_EQ(Armature.Staffe.PasBloc(1), 17.5);
    EXPECT_EQ(letti.NumFerriSupTrave, 2);
    EXPECT_EQ(letti.NumFerriInfTrave, 2);
    EXPECT_EQ(letti.NumFerriTravetto, 3);
}

// A strip of two saved, a new layout of three, the file loaded: the strip's count is the file's.
TEST_F(FileArmaturaSbalzoLat, IlCaricamentoContaLaStrisciaDelFile) {
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 6;
    ASSERT_TRUE(EliminaSelSbalzoLat(Armature, n));
    const fs::path p = salva("due.arm");
    disponi();
    ASSERT_EQ(n.NumFerriTravetto, 3);
    const EsitoCaricaArmatura e = CaricaArmaturaSbalzoLat(p, n);
    ASSERT_TRUE(e.caricato) << e.messaggio;
    EXPECT_EQ(Armature.NumFerri, 6);
    EXPECT_EQ(n.NumFerriTravetto, 2);
    EXPECT_EQ(n.NumFerriSupTrave + n.NumFerriInfTrave + n.NumFerriTravetto, Armature.NumFerri);
    EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(6).str()), "pie_inf");
}

TEST_F(FileArmaturaSbalzoLat, FileRifiutati) {
    const fs::path buono = salva("buono.arm");
    const std::vector<std::string> r = righe(buono);
    // The tables as they stand, to be found again after every refusal.
    const int num = Armature.NumFerri;
    const double x = Armature.Ferri.XVertice(num, 1);
    const auto come_prima = [&](const std::string& cosa) {
        EXPECT_EQ(Armature.NumFerri, num) << cosa;
        EXPECT_DOUBLE_EQ(Armature.Ferri.XVertice(num, 1), x) << cosa;
        EXPECT_EQ(n.NumFerriTravetto, 3) << cosa;
    };
    const auto rifiuta = [&](const std::vector<std::string>& v, const std::string& cosa, const std::string& parte) {
        const fs::path p = cartella / "prova.arm";
        scrivi(p, v);
        Armature.NumFerri = num;
        const EsitoCaricaArmatura e = CaricaArmaturaSbalzoLat(p, n);
        EXPECT_FALSE(e.caricato) << cosa;
        EXPECT_NE(e.messaggio.find(parte), std::string::npos) << cosa << ": " << e.messaggio;
        come_prima(cosa);
    };
    {
        std::vector<std::string> v = r;
        v[1] = "SbalzoAng";
        rifiuta(v, "another window", std::string(kArmaturaNonTrovata));
    }
    for (const std::size_t taglio : {std::size_t{3}, std::size_t{4}, std::size_t{60}, r.size() / 2, r.size() - 1}) {
        const std::vector<std::string> v(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(taglio));
        rifiuta(v, "cut at " + std::to_string(taglio), "Il file delle armature non è valido.");
    }
    {
        std::vector<std::string> v = r;
        v[3] = " 101 ";
        rifiuta(v, "101 bars", "Il file delle armature non è valido.");
    }
    // Rows written from edited tables: a strip of four, a joist bar after the strip's, a kind of
    // the corner window.
    const StatoArmature tavole = Armature;
    const auto da_tabelle = [&](const std::function<void(StatoArmature&)>& modifica) {
        Armature = tavole;
        modifica(Armature);
        const std::vector<std::string> v = righe(salva("modificato.arm"));
        Armature = tavole;
        return v;
    };
    rifiuta(da_tabelle([](StatoArmature& a) {
                ++a.NumFerri;
                a.Ferri.CopiaRiga(a.NumFerri - 1, a.NumFerri);
            }),
            "a strip of four", "ne può avere 2 o 3");
    rifiuta(da_tabelle([](StatoArmature& a) {
                a.Ferri.CopiaRiga(1, 8);
                a.Ferri.CopiaRiga(a.NumFerri, 1);
                a.Ferri.CopiaRiga(8, a.NumFerri);
            }),
            "out of order", "fuori posto");
    rifiuta(da_tabelle([](StatoArmature& a) { a.Ferri.TipoFerro(5) = "mol_sin"; }), "another kind",
            "non è un ferro dello sbalzo laterale");
    // And the good file still loads.
    const EsitoCaricaArmatura e = CaricaArmaturaSbalzoLat(buono, n);
    EXPECT_TRUE(e.caricato) << e.messaggio;
}

// The two cantilever windows write one body: the same tables saved by the corner window and by
// this one differ in line 2 only, and each window refuses the other's file.
TEST_F(FileArmaturaSbalzoLat, AngoloELateraleDifferisconoSoloNellaRiga2) {
    const fs::path lat = salva("lat.arm");
    const fs::path ang = cartella / "ang.arm";
    {
        rt::TextFileWriter f(ang);
        f.write_line("DUNOR 1.0.0");
        f.write_line(std::string(kNomeFinestraSbalzoAng));
        SalvaConfigFerriSbalzoAng(f);
        f.close();
    }
    const std::vector<std::string> l = righe(lat), a = righe(ang);
    ASSERT_EQ(l.size(), a.size());
    ASSERT_GT(l.size(), 3u);
    for (std::size_t k = 0; k < l.size(); ++k)
        if (k != 1) {
            EXPECT_EQ(l[k], a[k]) << "line " << k + 1;
        }
    EXPECT_EQ(l[1], "SbalzoLat");
    EXPECT_EQ(a[1], "SbalzoAng");
    const std::string prima = rt::trim(Armature.Ferri.TipoFerro(1).str());
    const int n_prima = Armature.NumFerri;
    const EsitoCaricaArmatura e = CaricaArmaturaSbalzoLat(ang, n);
    EXPECT_FALSE(e.caricato);
    EXPECT_EQ(e.messaggio, kArmaturaNonTrovata);
    EXPECT_EQ(Armature.NumFerri, n_prima);
    EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(1).str()), prima);
}

}  // namespace
}  // namespace dunor
