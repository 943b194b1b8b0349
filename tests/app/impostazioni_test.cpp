// The settings file "Dunor.cfg" and the defaults file "Dunor.ini": reading under either
// decimal separator, module blocks replaced or appended, user texts that look like headers,
// and files that are short or truncated.
#include <gtest/gtest.h>

#include "common/file_progetto.h"
#include "runtime/paths.h"
#include "common/impostazioni.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "dunor_version.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

const std::string kVersione = std::string("DUNOR ") + kVersionText;

// The 25 general lines as an older version wrote them, with user texts that look like a block
// header and a version line.
std::vector<std::string> generali(const std::string& gamma_c = "1.5") {
    return {"DUNOR 0.9.0", "***2", "DUNOR srl", "1", "0", "1", "0", "ST", "C:\\Dunor\\Lavori", "0", "0", "1", "0",
            gamma_c, "1.15", "0.6", "0.45", "0.8", "0.002", "0.0035", "0.001863", "0.01", "1.1", "0.4", "0.3"};
}

std::vector<std::string> piu(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Impostazioni : public ProgrammaProva {
protected:
    void SetUp() override {
        ProgrammaProva::SetUp();
        registra<FinestraCompleta>(2);
        registra<FinestraCompleta>(12);
        avvia();
    }
    std::filesystem::path cfg() const { return cartella_config() / "Dunor.cfg"; }
    std::filesystem::path ini() const { return cartella_config() / "Dunor.ini"; }
};

TEST_F(Impostazioni, GenReadsTheTwentyFiveLinesAndCallsNoWindow) {
    scrivi(cfg(), piu(generali(), {"***2", "16", "12"}));
    scegli_modulo(2);
    chiamate().clear();
    ASSERT_TRUE(LeggiConfig("Gen"));
    EXPECT_TRUE(chiamate().empty());
    EXPECT_EQ(Relazione.Intestazione, "***2");
    EXPECT_EQ(Relazione.Committente, "DUNOR srl");
    EXPECT_EQ(Relazione.StampaIntest, 1);
    EXPECT_EQ(Relazione.InserisciDominio, 1);
    EXPECT_EQ(Materiali.OpzLegameAcciaio, 1);
    EXPECT_DOUBLE_EQ(Materiali.KAcciaio, 1.1);
    EXPECT_TRUE(Materiali.Impostati.KAcciaio);  // the file's value is kept by CalcolaMateriali
    // With the module's index its block goes to the open window.
    ASSERT_TRUE(LeggiConfig("2"));
    EXPECT_EQ(chiamate(), std::vector<std::string>{"LeggiConfigModulo"});
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 16);
    EXPECT_EQ(OpzioniModulo.OpzPassoMinStaf, 12);
}

struct CasoSeparatore {
    const char* scritto;
    char separatore;
};

void PrintTo(const CasoSeparatore& c, std::ostream* os) {
    *os << '"' << c.scritto << "\" with '" << c.separatore << '\'';
}

class Separatore : public Impostazioni, public ::testing::WithParamInterface<CasoSeparatore> {};

// A file written under one locale and read under the other gives the same number.
TEST_P(Separatore, DecimalLinesReadEitherWay) {
    scrivi(cfg(), generali(GetParam().scritto));
    rt::set_decimal_separator(GetParam().separatore);
    ASSERT_TRUE(LeggiConfig("Gen"));
    EXPECT_DOUBLE_EQ(Materiali.GammaC, 1.5) << GetParam().scritto << " read with '" << GetParam().separatore << "'";
}

INSTANTIATE_TEST_SUITE_P(Casi, Separatore,
                         ::testing::Values(CasoSeparatore{"1,5", ','}, CasoSeparatore{"1,5", '.'},
                                           CasoSeparatore{"1.5", ','}, CasoSeparatore{"1.5", '.'}),
                         [](const auto& info) { return "caso_" + std::to_string(info.index); });

TEST_F(Impostazioni, SettingsWrittenUnderACommaLocaleReadBackTheSame) {
    rt::set_decimal_separator(',');
    Materiali.GammaC = 1.6;
    Materiali.EpsCu = 0.0035;
    Materiali.Impostati.GammaC = Materiali.Impostati.EpsCu = true;  // typed by the user
    Materiali.EpsYd = 0.00186335;
    Materiali.WLim1 = 0.2;
    Relazione.Intestazione = "Ing. Bianchi";
    Unita.SistemaUniMis = "SI";
    ASSERT_TRUE(SalvaConfig("Gen"));
    const std::vector<std::string> r = righe(cfg());
    EXPECT_EQ(r[0], kVersione);
    EXPECT_EQ(r[13], "1,6");
    EXPECT_EQ(r[7], "SI");
    const StatoMateriali scritti = Materiali;
    Materiali = {};
    Relazione.Intestazione.clear();
    rt::set_decimal_separator('.');
    ASSERT_TRUE(LeggiConfig("Gen"));
    EXPECT_DOUBLE_EQ(Materiali.GammaC, scritti.GammaC);
    EXPECT_DOUBLE_EQ(Materiali.EpsCu, scritti.EpsCu);
    EXPECT_DOUBLE_EQ(Materiali.EpsYd, scritti.EpsYd);
    EXPECT_DOUBLE_EQ(Materiali.WLim1, scritti.WLim1);
    EXPECT_EQ(Relazione.Intestazione, "Ing. Bianchi");
    EXPECT_EQ(Unita.SistemaUniMis, "SI");
}

// Saving module 2's options replaces only its block; the user texts that look like a header or
// a version line stay as they are.
TEST_F(Impostazioni, ModuleBlockIsReplacedAndNothingElse) {
    const std::vector<std::string> prima =
        piu(generali(), {"***1", "a", "b", "***2", "vecchio", "vecchio", "vecchio", "***3", "c"});
    scrivi(cfg(), prima);
    scegli_modulo(2);
    OpzioniModulo.OpzFiMinPrinc = 14;
    OpzioniModulo.OpzPassoMinStaf = 7.5;
    rt::set_decimal_separator('.');
    ASSERT_TRUE(SalvaConfig("2"));
    std::vector<std::string> atteso = prima;
    atteso[0] = kVersione;
    atteso.erase(atteso.begin() + 29, atteso.begin() + 32);
    atteso.insert(atteso.begin() + 29, {" 14 ", " 7.5 "});
    EXPECT_EQ(righe(cfg()), atteso);
}

TEST_F(Impostazioni, MissingModuleBlockIsAppendedAndALastBlockIsReplacedToTheEnd) {
    scrivi(cfg(), piu(generali(), {"***1", "a"}));
    scegli_modulo(2);
    OpzioniModulo.OpzFiMinPrinc = 14;
    ASSERT_TRUE(SalvaConfig("2"));
    std::vector<std::string> atteso = piu(generali(), {"***1", "a", "***2", " 14 ", " 0 "});
    atteso[0] = kVersione;
    EXPECT_EQ(righe(cfg()), atteso);
    OpzioniModulo.OpzFiMinPrinc = 20;
    ASSERT_TRUE(SalvaConfig("2"));
    const std::vector<std::string> r = righe(cfg());
    ASSERT_EQ(r.size(), 30u);
    EXPECT_EQ(r[27], "***2");
    EXPECT_EQ(r[28], " 20 ");
}

TEST_F(Impostazioni, GenKeepsTheModuleBlocks) {
    scrivi(cfg(), piu(generali(), {"***1", "a", "***2", "b"}));
    Relazione.Committente = "Comune";
    ASSERT_TRUE(SalvaConfig("Gen"));
    const std::vector<std::string> r = righe(cfg());
    ASSERT_EQ(r.size(), 29u);
    EXPECT_EQ(r[2], "Comune");
    EXPECT_EQ(std::vector<std::string>(r.begin() + 25, r.end()), (std::vector<std::string>{"***1", "a", "***2", "b"}));
}

// A block that ends before its options do gives the message and leaves the options as they were.
TEST_F(Impostazioni, ShortModuleBlockChangesNoOption) {
    scrivi(cfg(), piu(generali(), {"***2", "16", "***3", "9"}));
    scegli_modulo(2);
    OpzioniModulo.OpzFiMinPrinc = 12;
    EXPECT_FALSE(LeggiConfig("2"));
    EXPECT_EQ(messaggi().back(), MessaggioConfigNonValido());
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 12);
}

TEST_F(Impostazioni, DefaultsBlockIsAppendedThenReadByTheNextOpening) {
    scegli_modulo(2);
    modifica("6.5");
    OpzioniModulo.OpzFiMinPrinc = 16;
    std::filesystem::create_directories(cartella_config());
    rt::replace_file(cartella_config() / "Temp.ini", "resto");
    dunor().MNU_Opzioni_SalvaINI.click();
    // the test program starts from the shipped file without the modules' blocks
    EXPECT_EQ(righe(ini()), (std::vector<std::string>{kVersione, "***TRAVECON", " 6,5 ", "Trave", " 1 ", " 16 ", " 0 "}));
    EXPECT_FALSE(std::filesystem::exists(cartella_config() / "Temp.ini"));
    EXPECT_EQ(Modulo.FormModulo->Caption(), "TRAVE CONTINUA (" + rt::shown_path("C:\\Dunor\\Lavori\\Senza Nome") + ")");
    ui.answer_message(platform::vbNo);  // the defaults are saved, the project is not
    dunor().MNU_File_ChiudiMod.click();
    OpzioniModulo = {};
    scegli_modulo(2);
    EXPECT_DOUBLE_EQ(finestra().dati.luce, 6.5);
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 16);
    EXPECT_EQ(Percorsi.VersioneFile, kVersione);
}

TEST_F(Impostazioni, CantileverWallDefaultsLeaveTheOtherWallsAlone) {
    const std::vector<std::string> prima = {"DUNOR 0.9.0",     "***MURO A GRAVITÀ", "1", "G", "1", "0", "0",
                                            "***MURO A MENSOLA", "2", "DUNOR srl", "1", "0", "0",
                                            "***MURO DI CANTINA", "3", "C", "1", "0", "0"};
    scrivi(ini(), prima);
    dunor().MNU_Struttura_muro[2].click();
    EXPECT_EQ(finestra().dati.nome, "DUNOR srl");  // a data line, not a version line
    finestra().dati.luce = 4;
    dunor().BarraStrum.Buttons(4).SetEnabled(true);
    dunor().BarraStrum.click_button(4);
    std::vector<std::string> atteso = prima;
    atteso[0] = kVersione;
    atteso[8] = " 4 ";
    atteso[10] = " 1 ";  // written again by the window, as Print # writes numbers
    atteso[11] = atteso[12] = " 0 ";
    EXPECT_EQ(righe(ini()), atteso);
}

// A block whose last lines are missing gives its message; the module opens with the program's
// own starting values and the file is not rewritten.
TEST_F(Impostazioni, DefaultsBlockWithAMissingEndLine) {
    scrivi(ini(), {kVersione, "***TRAVECON", "8", "Corta", "2", "16", "***SOLAIO", "1"});
    const std::string prima = rt::read_file(ini());
    scegli_modulo(2);
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_EQ(messaggi().back(),
              "I valori di default del blocco ***TRAVECON del file Dunor.ini non sono validi: il modulo si apre con i "
              "valori iniziali del programma.");
    EXPECT_DOUBLE_EQ(finestra().dati.luce, 5);
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 0);
    EXPECT_EQ(rt::read_file(ini()), prima);
}

TEST_F(Impostazioni, DefaultsBlockThatIsLastNeedsNoEndLine) {
    scrivi(ini(), {kVersione, "***SOLAIO", "1", "***TRAVECON", "8", "Ultima", "2", "16", "9"});
    scegli_modulo(2);
    EXPECT_TRUE(messaggi().empty());
    EXPECT_EQ(finestra().dati.nome, "Ultima");
    EXPECT_EQ(OpzioniModulo.OpzPassoMinStaf, 9);
}

TEST(ChiaviBlocchi, OnlyKnownKeysHeadABlock) {
    EXPECT_TRUE(IntestazioneBloccoIni("***TRAVECON"));
    EXPECT_TRUE(IntestazioneBloccoIni("***MURO A MENSOLA"));
    EXPECT_FALSE(IntestazioneBloccoIni("***MURO"));
    EXPECT_FALSE(IntestazioneBloccoIni("*** Studio Rossi ***"));
    EXPECT_FALSE(IntestazioneBloccoIni("***"));
    EXPECT_TRUE(IntestazioneBloccoCfg("***20"));
    EXPECT_FALSE(IntestazioneBloccoCfg("***21"));
    EXPECT_FALSE(IntestazioneBloccoCfg("***Gen"));
    EXPECT_EQ(ChiaveBloccoIni(12, "Muro a gravità"), "MURO A GRAVITÀ");
    EXPECT_EQ(ChiaveBloccoIni(18, ""), "VOLTA4F");
    // The pile cap keeps its block though its row names no window.
    EXPECT_TRUE(IntestazioneBloccoIni("***PLINTOPALI"));
    EXPECT_EQ(ChiaveBloccoIni(8, ""), "PLINTOPALI");
    EXPECT_EQ(ChiaveBloccoIni(13, ""), "");
    EXPECT_EQ(ModuloDaEstensione(".STL"), 15);
    EXPECT_EQ(ModuloDaEstensione(".trr"), 0);
    EXPECT_EQ(RigaTabellaModuli(15).filtro, std::string("Instabilità acciaio (*.STL)|*.stl"));
    EXPECT_THROW(RigaTabellaModuli(21), rt::Error);
}

}  // namespace
}  // namespace dunor::testing
