#include "modules/sections/window/dati_predefiniti.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "modules/sections/window/file_sezione.h"
#include "runtime/numbers.h"
#include "tests/support/temp_root.h"

namespace dunor::sez {
namespace {

std::string Leggi(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped Dunor.ini holds the defaults block exactly as the save-defaults path writes it:
// the header line, the project body, the module-options line.
TEST(DatiPredefiniti, BloccoDiDunorIniComeLoScriveIlProgramma) {
    rt::set_decimal_separator('.');
    const std::string ini = Leggi(std::filesystem::path(DUNOR_DATA_DIR) / "Dunor.ini");
    const auto inizio = ini.find("***SEZIONI\r\n");
    ASSERT_NE(inizio, std::string::npos);
    auto fine = ini.find("\r\n***", inizio + 1);
    const std::string blocco = ini.substr(inizio, fine == std::string::npos ? std::string::npos : fine + 2 - inizio);
    const auto p = dunor::testing::temp_root() / "blocco.ini";
    rt::TextFileWriter f(p);
    f.write_line("***SEZIONI");
    ScriviFileSezione(DatiPredefiniti(), f);
    f.write_line("");
    f.close();
    EXPECT_EQ(blocco, Leggi(p));
}

TEST(DatiPredefiniti, RettangoloConQuattroFerri) {
    const auto d = DatiPredefiniti();
    EXPECT_EQ(d.Poligono, (Contorno{{-15, -25}, {-15, 25}, {15, 25}, {15, -25}}));
    EXPECT_EQ(d.TipoSezione, "rettangolare");
    EXPECT_DOUBLE_EQ(d.ValoriDati[0], 300);
    EXPECT_EQ(d.TipoAcciaio, "B450C");
    EXPECT_EQ(d.ModoTensioniSez, 1);
    EXPECT_EQ(d.MetodoVerifica, 0);
    EXPECT_DOUBLE_EQ(d.FerriSup.OrdinataFerro(1), 22);
    EXPECT_DOUBLE_EQ(d.FerriSup.AscissaFerro(2), 13);
    EXPECT_DOUBLE_EQ(d.FerriInf.OrdinataFerro(2), -22);
}

}  // namespace
}  // namespace dunor::sez
