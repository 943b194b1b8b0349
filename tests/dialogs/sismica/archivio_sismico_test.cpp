// The hazard database: its tables and columns as the dialog reads them, the prepared lookups, the
// refusals of a database it cannot use, and the read-only engine underneath.
#include "dialogs/sismica/archivio_sismico.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/db/database.h"
#include "runtime/errors.h"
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
    EXPECT_FALSE(a.Isola(1).has_value());  // no island table in the sources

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
