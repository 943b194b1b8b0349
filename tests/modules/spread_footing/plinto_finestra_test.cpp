// The footing window as a user drives it, headless: opened from the menu with its defaults,
// boxes typed through their keys and Enter, the switches and what they enable, the material
// lists, the units, the project saved and read back, damaged files, and the preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "common/plinto/analysis/plinto_file.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "runtime/files.h"
#include "tests/modules/spread_footing/plinto_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraPlinto;

// A new project reads the defaults block: "Senza Nome", the four tabs, the footing of the
// defaults with its weights, the options of the block, sand under limit states.
TEST_F(FinestraPlinto, DalMenuConIValoriPredefiniti) {
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_NE(w().Caption().find("PLINTO DIRETTO"), std::string::npos);
    ASSERT_EQ(w().SSTab1.Tabs(), 4);
    EXPECT_EQ(w().SSTab1.TabCaption(2), "Dati Terreno");
    EXPECT_EQ(box(kPlLarghezzaPlinto), "200");
    EXPECT_EQ(box(kPlForzaVertG1), "50000");
    EXPECT_EQ(box(kPlFcd), "141,10");
    EXPECT_EQ(box(kPlPesoPlinto), "5305");
    EXPECT_EQ(box(kPlPesoTerrenoSovrastante), "4702");
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(w().ComboBox1.Text(), "Sabbia");
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_FALSE(w().TXT_Dati[kPlCoeffSicurezza].Enabled()) << "limit states";
    EXPECT_FALSE(w().OpDren.Enabled());
    EXPECT_FALSE(w().TXT_Dati[kPlModuloEo].Enabled());
    EXPECT_FALSE(w().TXT_Dati[kPlProfonditaFalda].Enabled()) << "no water table";
    EXPECT_TRUE(w().TXT_Dati[kPlPesoTerreno].Enabled());
    EXPECT_FALSE(w().OpEccSinL.Enabled()) << "no offset";
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    EXPECT_EQ(OpzioniModulo.AltQuote, 2.5);
    EXPECT_EQ(OpzioniModulo.TipoEstremi, 3);
    EXPECT_FALSE(Modulo.DatiModificati);
}

// Fault pinned: the soil over the sloped faces counted only once the ground was above the top,
// so box 49 jumped by 1700 kg as the depth passed it (905.7 kg at 69,9 cm, 2605.2 at 70,1). The
// defaults' footing with a 20 cm step (slope 40 cm, faces run 80): by hand, 604.8 kg beside the
// footing per 40 cm of ground over the blinding, plus over the step 200² · z less the sloped
// concrete up to z, (200³ − (200 − 4z)³)/12 cm³, plus the column's ring above the top.
TEST_F(FinestraPlinto, IlTerrenoSulleFacceCresceConLaProfondita) {
    apri();
    scrivi(kPlAltezzaRisega, "20", 1);
    const struct {
        const char* D;
        const char* peso;
    } righe[] = {{"30", "302"}, {"50", "1104"}, {"69,9", "2588"}, {"70,1", "2605"}};
    for (const auto& r : righe) {
        scrivi(kPlProfonditaPosa, r.D, 2);
        EXPECT_EQ(box(kPlPesoTerrenoSovrastante), r.peso) << r.D;
    }
}

// Fault pinned: every change refilled all the boxes, so "27," became "27" at once and 27,5°
// could not be typed, and the cohesion came back with a point. Now the box being typed keeps
// its text, only the weights follow; a limit replaces a value beyond it.
// A "Dunor.ini" of an earlier version, without the footing's block: the window still opens, on
// sand (an empty soil refused by the list stopped it opening, with no message).
TEST_F(FinestraPlinto, SenzaBloccoPredefinitoSiApreSullaSabbia) {
    const auto ini = testing::temp_root() / "Dunor" / "Dunor.ini";
    std::string testo;
    {
        std::ifstream in(ini, std::ios::binary);
        testo.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto inizio = testo.find("***PLINTODIR");
    ASSERT_NE(inizio, std::string::npos);
    const auto fine = testo.find("***", inizio + 3);
    testo.erase(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
    std::ofstream(ini, std::ios::binary) << testo;
    apri();
    EXPECT_EQ(w().ComboBox1.Text(), "Sabbia");
    // The user's file of an earlier version lacks the block: the shipped defaults fill the
    // window (they once came up empty: no concrete class, no sizes, no loads).
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(box(kPlLarghezzaPlinto), "200");
    EXPECT_EQ(box(kPlForzaVertG1), "50000");
}

TEST_F(FinestraPlinto, LaCasellaDigitataConservaIlTesto) {
    apri();
    scrivi(kPlFiTerreno, "27,", 2, false);
    EXPECT_EQ(box(kPlFiTerreno), "27,");
    w().type("5");
    EXPECT_EQ(box(kPlFiTerreno), "27,5");
    EXPECT_DOUBLE_EQ(w().dati().FiTerreno, 27.5);
    scrivi(kPlCoesioneTerreno, "0.25", 2);  // the point key gives the user's comma
    EXPECT_EQ(box(kPlCoesioneTerreno), "0,25");
    EXPECT_DOUBLE_EQ(w().dati().CoesioneTerreno, 0.25);
    EXPECT_TRUE(Modulo.DatiModificati);
    // Letters and a second separator refused; a minus only where a load may be negative.
    scrivi(kPlAltezzaPlinto, "6a0,5,", 1);
    EXPECT_EQ(box(kPlAltezzaPlinto), "60,5");
    scrivi(kPlAltezzaPlinto, "60", 1, false);
    w().type("-");
    EXPECT_EQ(box(kPlAltezzaPlinto), "60") << "the minus deletes nothing";
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), "Valore negativo non ammesso in questa casella.");
    scrivi(kPlMomentoXG1, "-", 3, false);
    EXPECT_EQ(box(kPlMomentoXG1), "-");
    EXPECT_EQ(w().dati().MomentoXG1, 0);
    w().type("1500");
    EXPECT_EQ(w().dati().MomentoXG1, -1500);
    // Typed weights are replaced by the computed ones.
    scrivi(kPlPesoPlinto, "7", 3);
    EXPECT_EQ(box(kPlPesoPlinto), "5305");
    // The offset beyond the room and the step above the footing are limited at once.
    scrivi(kPlEccentricitaX, "150", 1);
    EXPECT_EQ(box(kPlEccentricitaX), "80");
    EXPECT_TRUE(w().OpEccSinL.Enabled());
    scrivi(kPlAltezzaRisega, "70", 1);
    EXPECT_EQ(box(kPlAltezzaRisega), "60");
    // A side typed digit by digit limits the offset only once the box is left.
    scrivi(kPlLarghezzaPlinto, "1", 1, false);
    EXPECT_EQ(box(kPlEccentricitaX), "80");
    w().type("00");
    w().press_key(13);
    EXPECT_EQ(box(kPlEccentricitaX), "30");
    scrivi(kPlLarghezzaPilastro, "120", 1);
    EXPECT_EQ(box(kPlEccentricitaX), "0") << "a column wider than the footing leaves no offset";
}

// Enter walks each tab's cycle; the "Carichi" cycle returns from 38 to 28.
TEST_F(FinestraPlinto, InvioSegueICicliDelleSchede) {
    apri();
    scrivi(kPlLarghezzaPlinto, "250", 1);
    EXPECT_TRUE(w().TXT_Dati[kPlCopriferro].focused());
    scrivi(kPlEccentricitaY, "0", 1);
    EXPECT_TRUE(w().TXT_Dati[kPlAltezzaPlinto].focused());
    scrivi(kPlMomentoXQ, "0", 3);
    EXPECT_TRUE(w().TXT_Dati[kPlForzaVertG1].focused());
    scrivi(kPlForzaOrizXG1, "0", 3);
    EXPECT_TRUE(w().TXT_Dati[kPlForzaOrizXQ].focused());
    // Limit states: from Rck to the design strength (boxes 1 … 4 hidden).
    scrivi(kPlRck, "300", 0);
    EXPECT_TRUE(w().TXT_Dati[kPlFcd].focused());
    // A disabled box is passed over: with no water table, 19 and 21 are.
    scrivi(kPlPesoTerreno, "1800", 2);
    EXPECT_TRUE(w().TXT_Dati[kPlFiTerreno].focused());
}

// The soil switches: sand, clay and drainage, the water table, the service limit pressure by
// method.
TEST_F(FinestraPlinto, InterruttoriDelTerreno) {
    apri();
    scheda(2);
    w().ComboBox1.choose(0);  // "Argilla"
    EXPECT_TRUE(w().OpDren.Enabled());
    EXPECT_FALSE(w().TXT_Dati[kPlModuloEo].Enabled()) << "drained";
    w().OpNonDren.click();
    EXPECT_TRUE(w().TXT_Dati[kPlModuloEo].Enabled());
    EXPECT_EQ(w().dati().CondizioniDrenate, 0);
    w().ComboBox1.choose(1);  // "Sabbia"
    EXPECT_FALSE(w().OpDren.Enabled());
    EXPECT_FALSE(w().OpNonDren.Enabled());
    EXPECT_FALSE(w().TXT_Dati[kPlModuloEo].Enabled());
    w().ComboBox1.choose(0);
    EXPECT_TRUE(w().TXT_Dati[kPlModuloEo].Enabled()) << "\"Non drenate\" still chosen";

    w().CheckFalda.click();
    EXPECT_TRUE(w().TXT_Dati[kPlProfonditaFalda].Enabled());
    EXPECT_TRUE(w().TXT_Dati[kPlPesoTerrenoSaturo].Enabled());
    EXPECT_FALSE(w().TXT_Dati[kPlPesoTerreno].Enabled()) << "water at depth 0";
    scrivi(kPlProfonditaFalda, "120", 2);
    EXPECT_TRUE(w().TXT_Dati[kPlPesoTerreno].Enabled());
    w().CheckFalda.click();
    EXPECT_FALSE(w().TXT_Dati[kPlProfonditaFalda].Enabled());
    EXPECT_TRUE(w().TXT_Dati[kPlPesoTerreno].Enabled());

    // Allowable stresses: the service pressure replaces the soil parameters.
    dunor().OpzTA.click();
    EXPECT_EQ(Metodo.MetodoCalcolo, 0);
    EXPECT_TRUE(w().TXT_Dati[kPlCoeffSicurezza].Enabled());
    ASSERT_TRUE(w().CheckSigTer.Enabled());
    w().CheckSigTer.click();
    EXPECT_TRUE(w().TXT_Dati[kPlCaricoLimite].Enabled());
    for (int i = 19; i <= 24; ++i) EXPECT_FALSE(w().TXT_Dati[i].Enabled()) << i;
    EXPECT_EQ(w().TXT_Dati[kPlFiTerreno].BackColor(), kGrigioPlinto);
    // Limit states: the soil parameters always count.
    dunor().OpzSL.click();
    EXPECT_FALSE(w().CheckSigTer.Enabled());
    EXPECT_FALSE(w().TXT_Dati[kPlCaricoLimite].Enabled());
    EXPECT_TRUE(w().TXT_Dati[kPlFiTerreno].Enabled());
}

// The lists and the automatic stresses; the warning of the classes that call for tests.
TEST_F(FinestraPlinto, MaterialiEUnita) {
    apri();
    dunor().OpzTA.click();
    dunor().Op_Tensioni2.click();
    EXPECT_TRUE(w().TXT_Dati[kPlSigmaCAmm].Locked());
    scrivi(kPlRck, "150", 0);
    EXPECT_EQ(box(kPlSigmaCAmm), "60");
    EXPECT_EQ(box(kPlTauC0), "4");
    EXPECT_EQ(box(kPlTauC1), "14");
    scrivi(kPlRck, "100", 0);
    EXPECT_EQ(box(kPlSigmaCAmm), "47,5");
    EXPECT_EQ(box(kPlTauC0), "3,33");
    EXPECT_EQ(box(kPlTauC1), "12,57");
    auto& avviso = dunor().control<platform::Label>("LB_avvisoCLS");
    w().Combo2.choose(11);  // C55/67
    EXPECT_EQ(box(kPlRck), "670");
    EXPECT_TRUE(avviso.Visible());
    w().Combo2.choose(9);  // C45/55
    EXPECT_FALSE(avviso.Visible());
    w().Combo1.choose(4);  // Fe B22k
    EXPECT_EQ(box(kPlSigmaFeAmm), "1200");
    EXPECT_EQ(box(kPlFyk), "2150");
    EXPECT_EQ(w().dati().TipoAcciaio, "FeB22k");
    scrivi(kPlRck, "275", 0);
    w().AttivaCombo();
    w().AttivaCombo();
    EXPECT_EQ(w().Combo2.ListCount(), 16) << "emptied before it is filled";
    EXPECT_EQ(w().Combo2.ListIndex(), -1);
    EXPECT_EQ(w().Combo1.ListIndex(), 4);

    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kPlRck].Caption(), "[daN/cm²]");
    EXPECT_EQ(w().LB_UniMis[kPlPesoTerreno].Caption(), "[daN/m³]");
    EXPECT_EQ(w().LB_UniMis[kPlPesoPlinto].Caption(), "[daN]");
    EXPECT_EQ(w().LB_UniMis[kPlMomentoYG2].Caption(), "[daNm]");
    EXPECT_EQ(w().LB_UniMis[kPlAltezzaPlinto].Caption(), "[cm]");
    Unita.SistemaUniMis = "ST";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kPlCoesioneTerreno].Caption(), "[kg/cm²]");
}

// Saved, closed, reopened: every box, switch, "Favorevole" box and option as it was, and the
// file written again byte for byte.
TEST_F(FinestraPlinto, SalvaERiapriIdentico) {
    apri();
    scheda(2);
    w().ComboBox1.choose(0);
    w().OpNonDren.click();
    w().CheckFalda.click();
    scrivi(kPlProfonditaFalda, "80,5", 2);
    scrivi(kPlCoesioneTerreno, "0,25", 2);
    scrivi(kPlEccentricitaX, "40", 1);
    scheda(1);
    w().OpEccSinL.click();
    w().ChkCordolo.click();
    scrivi(kPlCordoloReggiCassero, "10", 1);
    scheda(3);
    w().chkFav[kFavMx_q].click();
    w().chkFav[kFavPT_g2].click();
    scrivi(kPlMomentoXG1, "-2500,5", 3);
    // Typed stresses of the manual mode are the project's, whatever the steel list says.
    dunor().OpzTA.click();
    dunor().Op_Tensioni1.click();
    scrivi(kPlSigmaFeAmm, "2000", 0);
    scrivi(kPlSigmaCAmm, "85,5", 0);
    OpzioniModulo.AltTitolo = 3.5;
    OpzioniModulo.AltTesto = 2.5;
    const DatiPlinto prima = w().dati();
    ASSERT_TRUE(salva("p1.pls"));
    const auto file1 = righe(lavori() / "p1.pls");
    ASSERT_TRUE(riapri("p1.pls"));
    EXPECT_EQ(Percorsi.NomeFile, "p1.pls");
    EXPECT_EQ(w().dati().TestoDati, prima.TestoDati);
    EXPECT_EQ(w().dati().Favorevole, prima.Favorevole);
    EXPECT_TRUE(w().OpEccSinL.Value());
    EXPECT_TRUE(w().OpNonDren.Value());
    EXPECT_EQ(w().ChkCordolo.Value(), platform::vbChecked);
    EXPECT_EQ(w().chkFav[kFavPT_g2].Value(), platform::vbChecked);
    EXPECT_EQ(w().ComboBox1.Text(), "Argilla");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(box(kPlSigmaFeAmm), "2000");
    EXPECT_EQ(Metodo.MetodoCalcolo, 0);
    EXPECT_EQ(Metodo.ModoTensioni, 0);
    EXPECT_TRUE(w().TXT_Dati[kPlModuloEo].Enabled());
    EXPECT_EQ(OpzioniModulo.OpzAltTitolo, 3.5);
    EXPECT_EQ(OpzioniModulo.AltTesto, 2.5);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(salva("p2.pls"));
    EXPECT_EQ(righe(lavori() / "p2.pls"), file1);
}

// Fault pinned: a file cut short opened half-filled and a check box value of 3 was a fault of
// the load. Either is told with the message, and the project open before stays as it was.
TEST_F(FinestraPlinto, FileDannegiatoRifiutatoProgettoIntatto) {
    apri();
    scrivi(kPlLarghezzaPlinto, "260", 1);
    ASSERT_TRUE(salva("buono.pls"));
    const auto r = righe(lavori() / "buono.pls");
    auto corto = r;
    corto.resize(51);
    scrivi_file(lavori() / "corto.pls", corto);
    auto tre = r;
    tre[16] = "3";
    scrivi_file(lavori() / "tre.pls", tre);
    for (const char* nome : {"corto.pls", "tre.pls"}) {
        const std::size_t prima = messaggi().size();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(messaggi().size(), prima + 1) << nome;
        EXPECT_EQ(messaggi().back(), kMessaggioFilePlintoNonValido);
        ASSERT_NE(dynamic_cast<Plinto*>(Modulo.FormModulo), nullptr);
        EXPECT_EQ(box(kPlLarghezzaPlinto), "260") << nome;
        EXPECT_EQ(Percorsi.NomeFile, "buono.pls") << nome;
    }
}

// The preview: the measures of the quantity being edited, the loads highlighted only when not
// 0, nothing drawn while the preview is off; the weights follow the record whatever the preview.
TEST_F(FinestraPlinto, AnteprimaPerCasellaEPesiSenzaAnteprima) {
    apri();
    dunor().CheckAnte.SetValue(platform::vbChecked);
    scrivi(kPlLarghezzaPlinto, "250", 1, false);
    const auto& m = w().UltimaAnteprima();
    ASSERT_EQ(m.evidenziati.size(), 1u);
    EXPECT_DOUBLE_EQ(m.evidenziati[0].x2 - m.evidenziati[0].x1, 250);
    scrivi(kPlForzaVertG1, "50000", 3, false);
    EXPECT_EQ(w().UltimaAnteprima().carico_evidenziato, "Fv");
    scrivi(kPlMomentoYG1, "0", 3, false);
    EXPECT_EQ(w().UltimaAnteprima().carico_evidenziato, "") << "no moment in Y to mark";

    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    const int disegnate = w().AnteprimeDisegnate;
    scrivi(kPlSporgenzaMagrone, "15", 1);
    scrivi(kPlEccentricitaX, "100", 1);
    scheda(1);
    w().ChkSporEccX.click();
    EXPECT_EQ(w().AnteprimeDisegnate, disegnate);
    EXPECT_TRUE(w().UltimaAnteprima().evidenziati.empty());
    // The excluded projection counts with the preview off.
    const GeometriaDelPlinto g = GeometriaPlinto(w().dati());
    EXPECT_EQ(g.LarghezzaMagrone, 265);
    EXPECT_EQ(box(kPlPesoPlinto), std::to_string(static_cast<int>(g.PesoPlinto)));
}

}  // namespace
}  // namespace dunor
