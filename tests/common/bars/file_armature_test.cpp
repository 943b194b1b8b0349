// The body of a reinforcement file: written and read back, and never trusted when read.
#include "common/bars/file_armature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/files.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

// A module's format: a bar is its kind, vertex count, the vertices and its position number; a
// block its kind, spacing and position number.
FormatoArmature formato(int riserva = 0) {
    FormatoArmature f;
    f.riserva = riserva;
    f.scrivi_ferro = [](rt::TextFileWriter& w, const FerriLongTab& t, int i) {
        w.write_line(t.TipoFerro(i).str());
        w.write_number(t.NumVertici(i));
        for (int k = 1; k <= t.VerticiMax(); ++k) {
            w.write_number(t.XVertice(i, k));
            w.write_number(t.YVertice(i, k));
        }
        w.write_number(t.NumPosizione(i));
    };
    f.scrivi_staffa = [](rt::TextFileWriter& w, const StaffeTab& t, int j) {
        w.write_line(t.TipoBlocco(j).str());
        w.write_number(t.PasBloc(j));
        w.write_number(t.NumPosizioneBlocco(j));
    };
    f.leggi_ferro = [](rt::TextFileReader& r, FerriLongTab& t, int i) {
        t.TipoFerro(i) = r.read_line();
        t.NumVertici(i) = static_cast<int>(r.read_number());
        for (int k = 1; k <= t.VerticiMax(); ++k) {
            t.XVertice(i, k) = r.read_number();
            t.YVertice(i, k) = r.read_number();
        }
        t.NumPosizione(i) = static_cast<int>(r.read_number());
    };
    f.leggi_staffa = [](rt::TextFileReader& r, StaffeTab& t, int j) {
        t.TipoBlocco(j) = r.read_line();
        t.PasBloc(j) = r.read_number();
        t.NumPosizioneBlocco(j) = static_cast<int>(r.read_number());
    };
    return f;
}

class FileArmature : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        auto& t = Armature;
        t.Ferri.Dimensiona(4, 2);
        t.Staffe.Dimensiona(2);
        for (int i = 1; i <= 2; ++i) {
            const int r = AggiungiFerro();
            t.Ferri.TipoFerro(r) = i == 1 ? "dir_inf" : "pie_sup";
            t.Ferri.NumVertici(r) = 2;
            t.Ferri.XVertice(r, 2) = 100.5 * i;
            t.Ferri.YVertice(r, 2) = -3;
        }
        const int b = AggiungiStaffa();
        t.Staffe.TipoBlocco(b) = "unico";
        t.Staffe.PasBloc(b) = 12.5;
    }
    void TearDown() override { AzzeraStatoProgramma(); }

    std::filesystem::path file_ = testing::temp_root() / "trave.arm";

    void scrivi() {
        rt::TextFileWriter w(file_);
        ScriviCorpoArmature(w, formato());
        w.close();
    }
    EsitoLetturaArmature leggi(const std::string& corpo, int riserva = 0) {
        rt::replace_file(file_, corpo);
        rt::TextFileReader r(file_);
        return LeggiCorpoArmature(r, formato(riserva));
    }
    // The tables as SetUp left them.
    static void invariato() {
        const auto& t = Armature;
        EXPECT_EQ(t.NumFerri, 2);
        EXPECT_EQ(t.NumStaffe, 1);
        EXPECT_TRUE(t.Ferri.TipoFerro(2) == "pie_sup");
        EXPECT_EQ(t.Ferri.XVertice(2, 2), 201);
        EXPECT_EQ(t.Staffe.PasBloc(1), 12.5);
        EXPECT_EQ(t.TipoSelezione, "Long");
        EXPECT_EQ(t.FerroSel, 2);
    }
};

const char kBlocco[] = "unico\r\n 20 \r\n 1 \r\n";

TEST_F(FileArmature, BodyReadsBackAsWritten) {
    scrivi();
    const std::string corpo = rt::read_file(file_);
    EXPECT_EQ(corpo.substr(0, 14), "*Fe*\r\n 2 \r\ndir");
    AzzeraStatoProgramma();
    Armature.Ferri.Dimensiona(4, 2);
    Armature.Staffe.Dimensiona(2);
    Armature.TipoSelezione = "Staf";
    Armature.StaffaSel = 1;
    rt::TextFileReader r(file_);
    const auto esito = LeggiCorpoArmature(r, formato());
    ASSERT_TRUE(esito.ok) << esito.messaggio;
    EXPECT_EQ(Armature.NumFerri, 2);
    EXPECT_EQ(Armature.NumStaffe, 1);
    EXPECT_TRUE(Armature.Ferri.TipoFerro(2) == "pie_sup");
    EXPECT_EQ(Armature.Ferri.XVertice(2, 2), 201);
    EXPECT_EQ(Armature.Ferri.YVertice(2, 2), -3);
    EXPECT_EQ(Armature.Staffe.PasBloc(1), 12.5);
    EXPECT_TRUE(r.at_end());
    // A selection of the tables that were replaced means nothing any more.
    EXPECT_EQ(Armature.TipoSelezione, "");
    EXPECT_EQ(Armature.StaffaSel, 0);
}

TEST_F(FileArmature, BadBodiesLeaveTheTablesAsTheyWere) {
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 2;
    const std::string ferro = "dir_inf\r\n 2 \r\n 0 \r\n 0 \r\n 100 \r\n 0 \r\n 1 \r\n";
    struct Caso {
        const char* nome;
        std::string corpo;
        int riserva;
        const char* dettaglio;
    };
    const Caso casi[] = {
        {"more bars than the table holds", "*Fe*\r\n 5 \r\n", 0,
         "Il file contiene 5 ferri: la tabella ne può contenere al massimo 4."},
        {"bars into the rows kept for the wall's labels", "*Fe*\r\n 3 \r\n" + ferro + ferro + ferro + " 0 \r\n", 2,
         "Il file contiene 3 ferri: la tabella ne può contenere al massimo 2."},
        {"more blocks than the table holds", "*Fe*\r\n 1 \r\n" + ferro + " 3 \r\n", 0,
         "Il file contiene 3 gruppi di staffe: la tabella ne può contenere al massimo 2."},
        {"a negative count", "*Fe*\r\n-1 \r\n", 0,
         "Alla riga 2 il numero di ferri (\"-1\") non è un numero intero valido."},
        {"a fractional count", "*Fe*\r\n 1.5 \r\n", 0,
         "Alla riga 2 il numero di ferri (\"1.5\") non è un numero intero valido."},
        {"a file that ends inside a bar", "*Fe*\r\n 2 \r\n" + ferro + "dir_sup\r\n 2 \r\n", 0, "Il file è incompleto."},
        {"a file that ends before the blocks", "*Fe*\r\n 1 \r\n" + ferro + " 1 \r\n", 0, "Il file è incompleto."},
        {"a value that is no number", "*Fe*\r\n 1 \r\ndir_inf\r\n 2 \r\n abc \r\n", 0,
         "Alla riga 5 si trova un valore non valido (errore 13: Tipo non corrispondente)."},
        {"more vertices than the polyline holds", "*Fe*\r\n 1 \r\ndir_inf\r\n 7 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n",
         0, "Il ferro 1 ha 7 vertici: ne può avere da 2 a 2."},
        {"no header line", " 1 \r\n", 0, "Manca la riga \"*Fe*\" che precede i ferri."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto esito = leggi(c.corpo, c.riserva);
        EXPECT_FALSE(esito.ok);
        EXPECT_EQ(esito.messaggio, std::string("Il file delle armature non è valido.\r\n") + c.dettaglio);
        invariato();
    }
}

TEST_F(FileArmature, PositionNumbersReadBackAreTheRows) {
    // A file whose position numbers point elsewhere would make a pick select another bar.
    const auto esito = leggi("*Fe*\r\n 1 \r\ndir_inf\r\n 2 \r\n 0 \r\n 0 \r\n 100 \r\n 0 \r\n 7 \r\n 1 \r\n" +
                             std::string(kBlocco));
    ASSERT_TRUE(esito.ok) << esito.messaggio;
    EXPECT_EQ(Armature.Ferri.NumPosizione(1), 1);
    EXPECT_EQ(Armature.Staffe.NumPosizioneBlocco(1), 1);
    EXPECT_EQ(Armature.Staffe.PasBloc(1), 20);
}

// A save of the bars killed half-way leaves its temporary ".trave.arm.XXXXXX" beside the file:
// loading removes it, as opening a project removes its own, and reads the file itself whole. The
// temporaries of another file stay.
TEST_F(FileArmature, LoadingRemovesWhatAKilledSaveLeftBeside) {
    {
        rt::TextFileWriter w(file_);
        w.write_line("DUNOR 3.1");
        w.write_line("Trave");
        ScriviCorpoArmature(w, formato());
        w.close();
    }
    const auto cartella = file_.parent_path();
    const auto avanzo = cartella / ".trave.arm.k9Qz2A", altro = cartella / ".altra.arm.k9Qz2A";
    for (const auto& p : {avanzo, altro}) std::ofstream(p, std::ios::binary) << "*Fe*\r\n 1 \r\ndir";
    Armature.NumFerri = Armature.NumStaffe = 0;
    const auto esito = CaricaFileArmature(file_, "Trave", formato());
    ASSERT_TRUE(esito.caricato) << esito.messaggio;
    EXPECT_FALSE(std::filesystem::exists(avanzo));
    EXPECT_TRUE(std::filesystem::exists(altro));
    EXPECT_EQ(Armature.NumFerri, 2);
    EXPECT_EQ(Armature.NumStaffe, 1);
    EXPECT_EQ(Armature.Ferri.XVertice(2, 2), 201);
    EXPECT_EQ(Armature.Staffe.PasBloc(1), 12.5);
}

}  // namespace
}  // namespace dunor
