// The stair's reinforcement file: the body of 47 lines a bar read back field for field and
// written again byte for byte; every refusal (more bars than the table holds, more vertices than
// a row holds, a group or kind no stair bar has, a file cut inside a bar, another window's file)
// leaves the bars on the page unchanged; a file written under the other decimal separator reads
// its numbers whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "common/bars/file_armature.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "modules/stair_slab/reinforcement/file_armatura_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

using Valore = std::variant<double, float, int, bool, std::string>;
struct Raccogli {
    std::vector<Valore>& v;
    void operator()(double x) { v.emplace_back(x); }
    void operator()(float x) { v.emplace_back(x); }
    void operator()(int x) { v.emplace_back(x); }
    void operator()(Booleano x) { v.emplace_back(static_cast<bool>(x)); }
    template <std::size_t N>
    void operator()(const TestoFisso<N>& x) { v.emplace_back(rt::trim(x.str())); }
};
// Every member the file keeps, reals to the 15 digits the file prints.
std::vector<Valore> Campi(int i) {
    std::vector<Valore> v;
    RigaFerroScala(Raccogli{v}, Armature.Ferri, i);
    for (int k = 1; k <= Armature.Ferri.NumVertici(i); ++k) {
        v.emplace_back(Armature.Ferri.XVertice(i, k));
        v.emplace_back(Armature.Ferri.YVertice(i, k));
    }
    for (auto& x : v)
        if (auto* d = std::get_if<double>(&x)) {
            char b[40];
            std::snprintf(b, sizeof b, "%.13g", *d);
            *d = std::stod(b);
        }
    return v;
}
struct Stato {
    int n = 0, sel = 0;
    std::string tipo_sel;
    std::vector<std::vector<Valore>> ferri;
    bool operator==(const Stato&) const = default;
};
Stato Istantanea() {
    Stato s{Armature.NumFerri, Armature.FerroSel, Armature.TipoSelezione, {}};
    for (int i = 1; i <= Armature.NumFerri; ++i) s.ferri.push_back(Campi(i));
    return s;
}

std::vector<std::string> Righe(const fs::path& p) {
    std::vector<std::string> r;
    std::ifstream in(p, std::ios::binary);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}
void ScriviRighe(const fs::path& p, const std::vector<std::string>& righe) {
    std::ofstream out(p, std::ios::binary);
    for (const auto& l : righe) out << l << "\r\n";
}

// Landings 120 and 150, flight 300 rising 170, beams 30, H 16, cover 2.5, a left cantilever of 100.
RisultatiScala Stair() {
    RisultatiScala r;
    DatiScala& d = r.Calcolo.dati;
    d.LucePianerottoloSx = 120, d.LuceRampa = 300, d.LucePianerottoloDx = 150, d.LuceComplessiva = 570;
    d.LuceSbalzoSx = 100, d.LuceSbalzoDx = 0;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.AltezzaSolaio = 16, d.Copriferro = 2.5, d.DislivelloPianerottoli = 170;
    GeometriaArmature(d, r.Progetto);
    ProgettoScala& p = r.Progetto;
    p.ArmFerSup = "2ø10", p.ArmFerAppS = "2ø12", p.ArmFerAppD = "3ø10", p.ArmFerSag = "4ø12";
    p.ArmFerInf = "5ø12+2ø10", p.ArmFerInfAppS = "2ø10", p.ArmFerMolS = "12ø8";
    r.Riuscito = true;
    return r;
}

struct FileArmaturaScala : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("arm_scala_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "scala.arm";
    RisultatiScala r = Stair();
    void SetUp() override {
        fs::create_directories(dir);
        Armature = {};
        const VistaArmScala v = ImpostaVistaArmScala(r.Calcolo.dati);
        ASSERT_GE(PredisposizioneFerriScala(Armature, r, v, GeometriaFerriDaCalcolo(r, v, 10, 12, 1)), 6);
        auto& f = Armature.Ferri;
        f.FontFiGrassetto(2) = true;
        f.FontPosColore(2) = 255;
        f.FontQuoDim(2) = 7.5f;
        f.MostraIndicatore(3) = 1;
        f.NumFerriGruppo(1) = 12;  // a group of two digits
        f.XVertice(1, 1) += 1.0 / 3;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        Armature = {};
    }
    // The file as the main window writes it: its two lines, then the stair's body.
    void Salva(const fs::path& p, const char* finestra = "ScalaR") {
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 1.0.0");
        f.write_line(finestra);
        SalvaConfigFerriScala(f);
        f.close();
    }
    // The line of member m (1 … 47) of bar i, counted from 0, in a file of these bars.
    std::size_t Riga(int i, int m) const {
        std::size_t l = 4;
        for (int k = 1; k < i; ++k) l += 47 + 2 * static_cast<std::size_t>(Armature.Ferri.NumVertici(k));
        return l + static_cast<std::size_t>(m) - 1;
    }
};

TEST_F(FileArmaturaScala, SavedBarsLoadBackFieldForFieldAndSaveAgainByteForByte) {
    Salva(file);
    const auto r1 = Righe(file);
    std::size_t attese = 4;
    for (int i = 1; i <= Armature.NumFerri; ++i) attese += 47 + 2 * static_cast<std::size_t>(Armature.Ferri.NumVertici(i));
    EXPECT_EQ(r1.size(), attese) << "nothing after the last bar: the stair has no stirrups";
    EXPECT_EQ(r1[1], "ScalaR");
    EXPECT_EQ(r1[2], "*Fe*");
    EXPECT_EQ(rt::trim(r1[Riga(3, 32)]), "1") << "member 32 is MostraIndicatore";
    EXPECT_EQ(rt::trim(r1[Riga(1, 34)]), "12") << "member 34 is NumFerriGruppo";
    EXPECT_EQ(r1[Riga(2, 6)], "True");
    EXPECT_EQ(rt::trim(r1[Riga(2, 43)]), rt::trim(Armature.Ferri.TipoFerro(2).str())) << "member 43 is TipoFerro";
    const Stato prima = Istantanea();
    const std::string salvato = rt::read_file(file);

    // Another layout in its place, a bar selected and placed in the section.
    Armature.NumFerri = 2;
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 2;
    Armature.Ferri.YSezioneFerro(1, 0) = 12;
    const auto esito = CaricaArmaturaScala(file);
    ASSERT_TRUE(esito.caricato) << esito.messaggio;
    Stato dopo = Istantanea();
    EXPECT_EQ(dopo.ferri, prima.ferri);
    EXPECT_EQ(Armature.NumFerri, prima.n);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(1), 12);
    EXPECT_EQ(Armature.Ferri.YSezioneFerro(1, 0), 999) << "no place in the section until the pointer finds one";
    Salva(dir / "di_nuovo.arm");
    EXPECT_EQ(rt::read_file(dir / "di_nuovo.arm"), salvato);
}

TEST_F(FileArmaturaScala, TheOtherDecimalSeparatorReadsWholeAndAnEmptyBodyEmptiesThePage) {
    Salva(file);
    auto righe = Righe(file);
    righe[Riga(1, 48)] = "12,5";  // written on a desktop that uses the comma
    righe[Riga(1, 49)] = "-7.25";
    ScriviRighe(file, righe);
    ASSERT_TRUE(CaricaArmaturaScala(file).caricato);
    EXPECT_EQ(Armature.Ferri.XVertice(1, 1), 12.5) << "not 12";
    EXPECT_EQ(Armature.Ferri.YVertice(1, 1), -7.25);

    ScriviRighe(file, {"DUNOR 1.0.0", "ScalaR", "*Fe*", "0"});
    const auto esito = CaricaArmaturaScala(file);
    EXPECT_TRUE(esito.caricato);
    EXPECT_EQ(esito.messaggio, "");
    EXPECT_EQ(Armature.NumFerri, 0);
}

// Pins the reader that wrote row 31 of a table of 30 and vertex 8 of six, and replaced two bars
// before meeting the end of a file cut inside the third.
TEST_F(FileArmaturaScala, BadFilesAreRefusedWithTheirReasonAndTheBarsStayUnchanged) {
    Salva(file);
    const auto buone = Righe(file);
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    const Stato prima = Istantanea();
    const std::string nv = "Il file delle armature non è valido.\r\n";
    auto con = [&](std::size_t riga, const std::string& testo) {
        auto r = buone;
        r[riga] = testo;
        return r;
    };
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        std::string messaggio;
    };
    const std::vector<Caso> casi = {
        {"31 bars", con(3, "31"), nv},
        {"a first bar of 8 vertices", con(Riga(1, 35), "8"), nv + "Il ferro 1 ha 8 vertici: ne può avere da 2 a 6."},
        {"a group of 21", con(Riga(2, 34), "21"), nv + "Il ferro 2 ha un gruppo di 21 ferri: un gruppo ne conta da 1 a 20."},
        {"a slab's kind", con(Riga(2, 43), "dir_inf"), nv + "Il ferro 2 è di un tipo (\"dir_inf\") che la scala non conosce."},
        {"cut inside the third bar", {buone.begin(), buone.begin() + static_cast<long>(Riga(3, 20))}, nv + "Il file è incompleto."},
        {"a slab's file", con(1, "Solaio"), std::string(kArmaturaNonTrovata)},
        {"no \"*Fe*\" line", {buone.begin(), buone.begin() + 2}, ""},
    };
    for (const Caso& c : casi) {
        ScriviRighe(file, c.righe);
        const auto esito = CaricaArmaturaScala(file);
        EXPECT_FALSE(esito.caricato) << c.nome;
        EXPECT_EQ(esito.messaggio.substr(0, c.messaggio.size()), c.messaggio) << c.nome << ": " << esito.messaggio;
        if (c.messaggio.empty()) {
            EXPECT_EQ(esito.messaggio, "") << c.nome;
        }
        EXPECT_EQ(Istantanea(), prima) << c.nome;
    }
    const auto mancante = CaricaArmaturaScala(dir / "nessuno.arm");
    EXPECT_FALSE(mancante.caricato);
    EXPECT_EQ(mancante.messaggio, kArmaturaNonTrovata);
    EXPECT_EQ(Istantanea(), prima);
}

}  // namespace
}  // namespace dunor
