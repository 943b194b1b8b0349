// The hazard database: its tables and columns as the dialog reads them, the prepared lookups, the
// refusals of a database it cannot use, and the read-only engine underneath.
#include "dialogs/sismica/archivio_sismico.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/db/database.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/dialogs/sismica/archivio_sintetico_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using namespace dunor::testing;

TEST(SismicaArchivio, SyntheticTablesLoadInTableOrderAndLookupsMatch) {
    const auto file = crea_archivio_sintetico(temp_root() / "prog");
    const ArchivioSismico a = ArchivioSismico::Apri(file.string());
    ASSERT_TRUE(a.aperto()) << a.errore();
    ASSERT_EQ(a.DatiSism().size(), 36u);
    // File order (by column, then row), not the ID order.
    EXPECT_EQ(a.DatiSism()[0].ID, 222 * kR0 + kC0);
    EXPECT_EQ(a.DatiSism()[1].ID, 222 * (kR0 + 1) + kC0);
    ASSERT_EQ(a.Comuni().size(), 3u);
    EXPECT_EQ(a.Comuni()[0].ISTAT, "099001");  // the code stays text, leading zero kept
    EXPECT_EQ(a.Comuni()[2].NOME, "Gamma");
    EXPECT_EQ(a.ComunePerN(2)->NOME, "Beta");
    EXPECT_FALSE(a.ComunePerN(0).has_value());

    const auto n = a.NodoPerRC(kR0 + 2, kC0 + 3);
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->ID, 222 * (kR0 + 2) + kC0 + 3);
    EXPECT_DOUBLE_EQ(n->LAT, lat_nodo(kR0 + 2, kC0 + 3));
    EXPECT_EQ(a.NodoPerID(n->ID)->C, kC0 + 3);
    // Fields by position: 1 ID, 2 LON, 3 LAT, 4 R, 5 C, 6 + 3(i-1) ag, 7 F0, 8 Tc* of period i.
    EXPECT_EQ(n->campo(1), n->ID);
    EXPECT_EQ(n->campo(5), kC0 + 3);
    EXPECT_DOUBLE_EQ(n->campo(6 + 3 * 6), valore_nodo(kR0 + 2, kC0 + 3, 18));  // ag 475
    EXPECT_DOUBLE_EQ(n->campo(32), valore_nodo(kR0 + 2, kC0 + 3, 26));         // Tc* 2475
    EXPECT_THROW(n->campo(33), rt::Error);
    EXPECT_FALSE(a.NodoPerRC(kR0 - 1, kC0).has_value());
    EXPECT_FALSE(a.NodoPerID(1).has_value());

    EXPECT_DOUBLE_EQ((*a.Isola(2))[26], valore_isola(2, 26));
    EXPECT_FALSE(a.Isola(3).has_value());
}

TEST(SismicaArchivio, UnusableDatabaseGivesTheMessageAndNothingElse) {
    struct Caso {
        Guasto guasto;
        const char* nome;  // what the message names after the opening words; "" for the file
    } casi[] = {{Guasto::TabellaRinominata, "Comuni"},
                {Guasto::ColonnaMancante, "DatiSism.LAT"},
                {Guasto::ColonneScambiate, "DatiSism.LON"}};
    for (const Caso& c : casi) {
        const auto file = crea_archivio_sintetico(temp_root() / ("g" + std::string(c.nome)), c.guasto);
        const ArchivioSismico a = ArchivioSismico::Apri(file.string());
        EXPECT_FALSE(a.aperto());
        EXPECT_EQ(a.errore(), std::string(kArchivioNonApribile) + c.nome);
        EXPECT_TRUE(a.DatiSism().empty());
        EXPECT_FALSE(a.NodoPerID(222 * kR0 + kC0).has_value());
    }
    const auto mancante = (temp_root() / "nessuno" / "DatiSismici.db").string();
    EXPECT_EQ(ArchivioSismico::Apri(mancante).errore(), kArchivioNonApribile + mancante);
    EXPECT_FALSE(std::filesystem::exists(mancante));  // opening never creates it

    const auto finto = temp_root() / "DatiSismici.db";
    std::ofstream(finto) << "non è un archivio\n";
    EXPECT_EQ(ArchivioSismico::Apri(finto.string()).errore(), kArchivioNonApribile + finto.string());
}

// A database whose values the search cannot use, though the engine's own integrity check
// accepts it: each used to reach the search (error 6 when a value is beyond single precision,
// "Errore imprevisto" at the map for a coordinate that is not finite) or, finite but absurd, the
// caller as kh 46,9. Each is refused at the opening as damaged, by file and value, with no rows.
TEST(SismicaArchivio, ValuesOutsideTheGridsRangesRefuseTheDatabase) {
    const int id = 222 * (kR0 + 2) + kC0 + 3;
    const std::string nodo = "DatiSism, ID " + std::to_string(id) + ": ";
    struct Caso {
        std::string sql, detto;  // the damage, and what the message says of it
    } casi[] = {
        {"UPDATE DatiSism SET AG475 = -4.4e125 WHERE ID = " + std::to_string(id), nodo + "AG475 = -4,4E+125"},
        {"UPDATE DatiSism SET AG475 = 125449.5 WHERE ID = " + std::to_string(id), nodo + "AG475 = 125449,5"},
        {"UPDATE DatiSism SET F030 = 1e39 WHERE ID = " + std::to_string(id), nodo + "F030 = 1E+39"},
        {"UPDATE DatiSism SET TC2475 = 0 WHERE ID = " + std::to_string(id), nodo + "TC2475 = 0"},
        {"UPDATE DatiSism SET LON = 9e999 WHERE ID = " + std::to_string(id), nodo + "LON non finito"},
        {"UPDATE DatiSism SET LAT = NULL WHERE ID = " + std::to_string(id), nodo + "LAT = 0"},
        {"UPDATE DatiSism SET LAT = 52.1 WHERE ID = " + std::to_string(id), nodo + "LAT = 52,1"},
        {"UPDATE Comuni SET LON = -9e999 WHERE N = 2", "Comuni, ISTAT 099002: LON non finito"},
        {"UPDATE Isole SET F0975 = 1e39 WHERE N = 2", "Isole, N = 2: F0975 = 1E+39"},
        {"UPDATE Isole SET N = 21 WHERE N = 2", "Isole, N = 21"},
        {"CREATE TABLE IsoleComuni (ISTAT TEXT, N INTEGER); INSERT INTO IsoleComuni VALUES ('099002', 0)",
         "IsoleComuni, ISTAT 099002: N = 0"},
    };
    rt::set_decimal_separator(',');
    for (const Caso& c : casi) {
        const auto file = crea_archivio_sintetico(temp_root() / "danneggiato");
        modifica_archivio(file, c.sql);
        const ArchivioSismico a = ArchivioSismico::Apri(file.string());
        EXPECT_FALSE(a.aperto()) << c.sql;
        const std::string atteso = std::string(kArchivioDanneggiato) + file.string() + " (" + c.detto;
        EXPECT_EQ(a.errore().substr(0, atteso.size()), atteso) << a.errore();
        EXPECT_TRUE(a.DatiSism().empty() && a.Comuni().empty()) << c.sql;
        EXPECT_FALSE(a.NodoPerID(id).has_value());
    }
    rt::set_decimal_separator('.');

    // An empty file opens as an empty database: it is named, not its first missing table.
    const auto vuoto = temp_root() / "vuoto" / "DatiSismici.db";
    std::filesystem::create_directories(vuoto.parent_path());
    std::ofstream{vuoto};
    EXPECT_EQ(ArchivioSismico::Apri(vuoto.string()).errore(), kArchivioNonApribile + vuoto.string());
}

// The municipalities on the islands outside the grid carry their island's N; a file without the
// table is still read, with none.
TEST(SismicaArchivio, MunicipalitiesOnTheIslandsCarryTheirIsland) {
    const auto file = crea_archivio_sintetico(temp_root() / "isole");
    EXPECT_EQ(ArchivioSismico::Apri(file.string()).Comuni()[2].Isola, 0);
    modifica_archivio(file, "CREATE TABLE IsoleComuni (ISTAT TEXT, N INTEGER); "
                            "INSERT INTO IsoleComuni VALUES ('099003', 2)");
    const ArchivioSismico a = ArchivioSismico::Apri(file.string());
    ASSERT_TRUE(a.aperto()) << a.errore();
    EXPECT_EQ(a.Comuni()[0].Isola, 0);
    EXPECT_EQ(a.Comuni()[2].Isola, 2);
}

TEST(SismicaArchivio, EngineIsReadOnlyAndTakesValuesOnlyAsParameters) {
    const auto file = crea_archivio_sintetico(temp_root() / "prog");
    const auto prima = std::filesystem::file_size(file);
    platform::db::Database db;
    ASSERT_TRUE(db.open_read_only(file.string())) << db.error();
    auto ins = db.prepare("INSERT INTO Isole (N) VALUES (?)");
    ASSERT_TRUE(ins.valid());
    ASSERT_TRUE(ins.bind(1, std::int64_t{9}));
    EXPECT_FALSE(ins.step());
    EXPECT_NE(ins.error().find("readonly"), std::string::npos) << ins.error();
    EXPECT_EQ(std::filesystem::file_size(file), prima);

    // A typed text is a value: it never becomes part of the query.
    auto per_nome = db.prepare("SELECT * FROM Comuni WHERE NOME = ?");
    ASSERT_TRUE(per_nome.bind(1, std::string_view("x' OR '1'='1")));
    EXPECT_FALSE(per_nome.step());
    EXPECT_TRUE(per_nome.error().empty());
    per_nome.reset();
    ASSERT_TRUE(per_nome.bind(1, std::string_view("Beta")));
    ASSERT_TRUE(per_nome.step());
    EXPECT_EQ(per_nome.column_index("istat"), 1);
    EXPECT_EQ(per_nome.column_text(*per_nome.column_index("ISTAT")), "099002");
    EXPECT_DOUBLE_EQ(per_nome.column_double(3), 10.2);
    EXPECT_FALSE(per_nome.step());

    auto rotta = db.prepare("SELECT * FROM Nessuna");
    EXPECT_FALSE(rotta.valid());
    EXPECT_NE(rotta.error().find("no such table"), std::string::npos) << rotta.error();
    EXPECT_FALSE(db.table_columns("Nessuna"));
}

TEST(SismicaArchivio, ShippedDatabaseHasTheTablesColumnsAndRows) {
    const ArchivioSismico a = ArchivioSismico::ApriDaCartella(std::string(DUNOR_DATA_DIR) + "/");
    ASSERT_TRUE(a.aperto()) << a.errore();
    ASSERT_EQ(a.DatiSism().size(), 10751u);
    EXPECT_EQ(a.DatiSism().front().ID, 7663);  // the grid's own order
    EXPECT_EQ(a.DatiSism().back().ID, 28512);
    for (const NodoSismico& n : a.DatiSism()) {
        ASSERT_EQ(n.R, n.ID / 222) << n.ID;
        ASSERT_EQ(n.C, n.ID % 222) << n.ID;
        ASSERT_GT(n.ag(1), 0) << n.ID;
    }
    const auto n = a.NodoPerID(15388);
    ASSERT_TRUE(n.has_value());
    EXPECT_DOUBLE_EQ(n->LON, 10.603);
    EXPECT_DOUBLE_EQ(n->LAT, 44.8);
    EXPECT_EQ(a.NodoPerRC(15388 / 222, 15388 % 222 + 1)->ID, 15389);
    EXPECT_EQ(a.Comuni().size(), 7894u);
    EXPECT_EQ(a.Comuni().front().NOME, "Abano Terme");
    EXPECT_EQ(a.Comuni().front().ISTAT, "028001");

    // The islands' table (Allegato B, Tabella 2) by hand: 475 years is period 7, values 18 … 20.
    struct Isola {
        int n;
        double ag, f0, tc;
    } isole[] = {{4, 0.500, 2.88, 0.340},   // Sardegna, group A
                 {10, 0.600, 2.92, 0.476},  // Ventotene, B
                 {13, 1.500, 2.50, 0.400},  // Tremiti, C
                 {14, 2.471, 2.70, 0.400},  // Alicudi, D
                 {18, 2.200, 2.58, 0.306}}; // Lipari, E
    for (const Isola& i : isole) {
        const auto v = a.Isola(i.n);
        ASSERT_TRUE(v.has_value()) << i.n;
        EXPECT_DOUBLE_EQ((*v)[18], i.ag) << kNomiIsole[i.n - 1];
        EXPECT_DOUBLE_EQ((*v)[19], i.f0) << kNomiIsole[i.n - 1];
        EXPECT_DOUBLE_EQ((*v)[20], i.tc) << kNomiIsole[i.n - 1];
    }
    EXPECT_DOUBLE_EQ((*a.Isola(4))[0], 0.186);   // Sardegna at 30 years
    EXPECT_DOUBLE_EQ((*a.Isola(20))[26], 0.324); // Salina, Tc* at 2475 years
    EXPECT_FALSE(a.Isola(21).has_value());
    // The 397 municipalities whose seat lies on those islands, with the island of the seat.
    int sulle_isole = 0;
    std::map<std::string, int> isola_di;
    for (const ComuneSismico& c : a.Comuni()) {
        sulle_isole += c.Isola > 0;
        isola_di[c.NOME] = c.Isola;
    }
    EXPECT_EQ(sulle_isole, 397);
    EXPECT_EQ(isola_di["Cagliari"], 4);
    EXPECT_EQ(isola_di["Portoferraio"], 1);
    EXPECT_EQ(isola_di["Lampedusa e Linosa"], 5);
    EXPECT_EQ(isola_di["Ventotene"], 10);
    EXPECT_EQ(isola_di["Lipari"], 18);
    EXPECT_EQ(isola_di["Livorno"], 0);  // its seat is on the mainland, on the grid
    EXPECT_EQ(isola_di["Capri"], 0);    // in the grid

    // Names and positions of the columns, straight from the engine.
    platform::db::Database db;
    ASSERT_TRUE(db.open_read_only(std::string(DUNOR_DATA_DIR) + "/DatiSismici.db"));
    std::vector<std::string> c;
    ASSERT_TRUE(db.table_columns("DatiSism", &c));
    ASSERT_EQ(c.size(), 33u);
    EXPECT_EQ((std::vector<std::string>(c.begin(), c.begin() + 9)),
              (std::vector<std::string>{"K", "ID", "LON", "LAT", "R", "C", "AG30", "F030", "TC30"}));
    EXPECT_EQ(c[32], "TC2475");
    ASSERT_TRUE(db.table_columns("Comuni", &c));
    EXPECT_EQ(c, (std::vector<std::string>{"N", "ISTAT", "NOME", "LON", "LAT"}));
    ASSERT_TRUE(db.table_columns("Isole", &c));
    EXPECT_EQ(c.size(), 28u);
    EXPECT_EQ(c[1], "AG30");
}

}  // namespace
}  // namespace dunor
