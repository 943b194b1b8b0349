// The slab's reinforcement file: the body of bars only, read back field for field and written
// again byte for byte; every refusal (a short file, a bad count, a row no slab bar has, another
// window's file, more bars than the table the last run sized) changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "common/bars/file_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/file_armatura.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/reinforcement/campi_ferro.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::string Leggi(const fs::path& p) { return rt::read_file(p); }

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

using prova::StessiCampi;
using prova::Valore;
std::vector<Valore> Campi(int i) { return prova::CampiFerro(Armature.Ferri, i); }

// The table as the editor shows it: the count, the selection and every bar's fields.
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

struct FileArmaturaSolaio : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("arm_sol_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "solaio.arm";
    SolaioArmature s = prova::Solaio({400, 500, 400});
    EditorSolaio e;
    void SetUp() override {
        fs::create_directories(dir);
        Armature = {};
        PreparaTabelleSolaio(Armature, e, s.N);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        Armature = {};
    }
    void Drop(const char* k, int p, double x, double y) {
        e.CampataCorrente = p;
        e.XCursore = x;
        e.YCursore = y;
        ++Armature.NumFerri;
        ASSERT_TRUE(LeggiFerro(Armature, e, s, k));
    }
    // The file as the main window writes it: its two lines, then the slab's body.
    void Salva(const fs::path& p, const char* finestra = "Solaio") {
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 1.0.0");
        f.write_line(finestra);
        SalvaConfigFerri(f, Armature);
        f.close();
    }
    void DueFerri() {
        Drop("dir_inf", 2, s.X(2) + 250, -210.333333333333);
        Drop("pie_inf", 2, s.X(2) + 250, -130.25);
        auto& f = Armature.Ferri;
        f.FontFiGrassetto(2) = true;
        f.FontPosColore(2) = 255;
        f.FontQuoDim(2) = 7.5f;
        f.NumFerriGruppo(2) = 3;
        f.TestoFerro(2) = "3" + std::string(rt::kDiameterSign) + "12   L=653";
        e.CodicePosFerro[1] = "C2";
    }
};

TEST_F(FileArmaturaSolaio, AnEmptySaveWritesTheMarkAndZeroAndLoadingItEmptiesTheEditor) {
    Salva(file);
    const auto r = Righe(file);
    ASSERT_EQ(r.size(), 4u) << "nothing after the count: a joist has no stirrups";
    EXPECT_EQ(r[2], "*Fe*");
    EXPECT_EQ(rt::trim(r[3]), "0");
    DueFerri();
    const auto esito = CaricaArmaturaSolaio(file, e);
    EXPECT_TRUE(esito.caricato);
    EXPECT_EQ(esito.messaggio, "");
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(Armature.TipoSelezione, "");
}

TEST_F(FileArmaturaSolaio, TwoBarsLoadBackFieldForFieldAndSaveAgainByteForByte) {
    DueFerri();
    ASSERT_EQ(Armature.Ferri.NumVertici(1), 2);
    ASSERT_EQ(Armature.Ferri.NumVertici(2), 6);
    Salva(file);
    const auto r = Righe(file);
    // Two header lines, "*Fe*" and the count, 46 lines and two per vertex for each bar.
    EXPECT_EQ(r.size(), 2u + 2u + (46u + 4u) + (46u + 12u));
    EXPECT_EQ(r.size(), 112u);
    EXPECT_EQ(r[3 + 42], Armature.Ferri.TipoFerro(1).str()) << "member 42 of bar 1, at its full 15 characters";
    EXPECT_EQ(r[4 + 46 + 4 + 5], "True") << "member 6 of bar 2, FontFiGrassetto";
    const std::string salvato = Leggi(file);
    const Stato prima = Istantanea();

    // Another layout in its place, a bar selected and placed in the section.
    PreparaTabelleSolaio(Armature, e, s.N);
    for (int k = 0; k < 3; ++k) Drop("dir_sup", 1, s.X(1) + 100, -100);
    Armature.Ferri.YSezioneFerro(2, 0) = 12;
    e.CodicePosFerro[1] = "C1";

    const auto esito = CaricaArmaturaSolaio(file, e);
    ASSERT_TRUE(esito.caricato) << esito.messaggio;
    ASSERT_EQ(Armature.NumFerri, 2);
    for (int i = 1; i <= 2; ++i) EXPECT_TRUE(StessiCampi(Campi(i), prima.ferri[static_cast<std::size_t>(i - 1)])) << "bar " << i;
    EXPECT_EQ(Armature.FerroSel, 0);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Armature.Ferri.NumPosizione(i), i);
        EXPECT_EQ(Armature.Ferri.YSezioneFerro(i, 0), 999) << "no place in the section until the pointer finds one";
        EXPECT_EQ(e.CodicePosFerro[static_cast<std::size_t>(i)], "") << "codes are not in the file";
    }
    const fs::path di_nuovo = dir / "di_nuovo.arm";
    Salva(di_nuovo);
    EXPECT_EQ(Leggi(di_nuovo), salvato);
}

TEST_F(FileArmaturaSolaio, BadFilesAreRefusedWithTheirReasonAndChangeNothing) {
    DueFerri();
    Salva(file);
    const auto buone = Righe(file);
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    const Stato prima = Istantanea();
    const std::string nv = "Il file delle armature non è valido.\r\n";
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        std::string messaggio;
    };
    auto con = [&](std::size_t riga, const std::string& testo) {
        auto r = buone;
        r[riga] = testo;
        return r;
    };
    const std::vector<Caso> casi = {
        {"ending inside a bar", {buone.begin(), buone.begin() + 80}, nv + "Il file è incompleto."},
        {"a count that is no number", con(3, "abc"), nv + "Alla riga 4 il numero di ferri (\"abc\") non è un numero intero valido."},
        {"three vertices", con(3 + 34, " 3 "), nv + "Il ferro 1 ha 3 vertici: un ferro del solaio ne ha 2, 4 o 6."},
        {"eight vertices", con(3 + 34, " 8 "), nv + "Il ferro 1 ha 8 vertici: un ferro del solaio ne ha 2, 4 o 6."},
        {"a group of 25", con(4 + 46 + 4 + 33 - 1, " 25 "), nv + "Il ferro 2 ha un gruppo di 25 ferri: un gruppo ne conta da 1 a 20."},
        {"a group of none", con(3 + 33, " 0 "), nv + "Il ferro 1 ha un gruppo di 0 ferri: un gruppo ne conta da 1 a 20."},
        {"a Boolean that is neither word", con(3 + 6, "Vero"), nv + "Alla riga 10 si trova un valore non valido (errore 13: "},
        {"a continuous beam's file", con(1, "TraveCon"), std::string(kArmaturaNonTrovata)},
        {"the header alone", {buone.begin(), buone.begin() + 2}, ""},
    };
    for (const Caso& c : casi) {
        ScriviRighe(file, c.righe);
        const auto esito = CaricaArmaturaSolaio(file, e);
        EXPECT_FALSE(esito.caricato) << c.nome;
        EXPECT_EQ(esito.messaggio.substr(0, c.messaggio.size()), c.messaggio) << c.nome;
        if (c.messaggio.empty()) {
            EXPECT_EQ(esito.messaggio, "") << c.nome;
        }
        EXPECT_EQ(Istantanea(), prima) << c.nome;
        EXPECT_EQ(e.CodicePosFerro[1], "C2") << c.nome;
    }
    const auto mancante = CaricaArmaturaSolaio(dir / "nessuno.arm", e);
    EXPECT_FALSE(mancante.caricato);
    EXPECT_EQ(mancante.messaggio, kArmaturaNonTrovata);
    EXPECT_EQ(Istantanea(), prima);
}

TEST_F(FileArmaturaSolaio, MoreBarsThanTheLastRunLeftRoomForAreRefused) {
    // Forty bars of a two-span slab (room for 60).
    s = prova::Solaio({400, 500});
    PreparaTabelleSolaio(Armature, e, s.N);
    for (int k = 0; k < 40; ++k) Drop(k % 2 ? "dir_inf" : "pie_sup", 1 + k % 2, s.X(1 + k % 2) + 200, -100 - k);
    Salva(file);
    // The slab made one span and run again: room for 30; its own layout selected.
    s = prova::Solaio({400});
    PreparaTabelleSolaio(Armature, e, s.N);
    ASSERT_EQ(Armature.Ferri.Capacita(), 30);
    for (int k = 0; k < 3; ++k) Drop("dir_sup", 1, s.X(1) + 150, -80);
    const Stato prima = Istantanea();
    ASSERT_EQ(prima.tipo_sel, "Long");
    ASSERT_EQ(prima.sel, 3);
    const auto esito = CaricaArmaturaSolaio(file, e);
    EXPECT_FALSE(esito.caricato);
    EXPECT_EQ(esito.messaggio,
              "Il file delle armature non è valido.\r\nIl file contiene 40 ferri: la tabella ne può contenere al massimo 30.");
    EXPECT_EQ(Istantanea(), prima);
    // Thirty fit.
    s = prova::Solaio({400, 500});
    PreparaTabelleSolaio(Armature, e, s.N);
    for (int k = 0; k < 30; ++k) Drop("dir_inf", 1, s.X(1) + 200, -100 - k);
    Salva(file);
    s = prova::Solaio({400});
    PreparaTabelleSolaio(Armature, e, s.N);
    EXPECT_TRUE(CaricaArmaturaSolaio(file, e).caricato);
    EXPECT_EQ(Armature.NumFerri, 30);
}

}  // namespace
}  // namespace dunor
