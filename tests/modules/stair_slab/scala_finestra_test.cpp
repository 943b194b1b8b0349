// The stair window as a user drives it, headless: opened from the menu with its defaults, boxes
// typed through their keys, solid and lightened, automatic and typed loads and stresses, the
// methods and units, the options page, the project saved and read back, damaged files, the
// preview and the geometry without it.
#include <gtest/gtest.h>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/stair_slab/analysis/scala_file.h"
#include "tests/modules/stair_slab/scala_finestra_prova.h"

namespace dunor {
namespace {

using testing::FinestraScala;

TEST_F(FinestraScala, DalMenuConIValoriPredefiniti) {
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_NE(w().Caption().find("Senza Nome"), std::string::npos);
    ASSERT_EQ(w().SSTab1.Tabs(), 3);
    EXPECT_EQ(w().SSTab1.TabCaption(0), "Dati Elastici");
    EXPECT_EQ(w().SSTab1.TabCaption(1), "Dati Geometrici");
    EXPECT_EQ(w().SSTab1.TabCaption(2), "Carichi");
    EXPECT_EQ(w().LB_Voce[kScRck].Caption(), "Resistenza caratteristica cubica (Rck):");
    EXPECT_EQ(box(kScLuceRampa), "300");
    EXPECT_EQ(box(kScAltezzaSolaio), "16");
    EXPECT_EQ(box(kScAlzataGradino), "17,00");
    EXPECT_EQ(box(kScInterasseTravetti), "53,33");
    // The automatic loads of the defaults as the window computes them (finishes as G2).
    EXPECT_EQ(box(kScCaricoG1Rampa), "672,3");
    EXPECT_EQ(box(kScCaricoG2Rampa), "185,7");
    EXPECT_EQ(box(kScCaricoG1Pianerottolo), "400,0");
    EXPECT_EQ(box(kScCaricoG2Pianerottolo), "147,0");
    EXPECT_TRUE(w().TXT_Dati[kScCaricoG1Rampa].Locked());
    EXPECT_TRUE(w().cmdQPermRamp.Visible());
    EXPECT_TRUE(w().TXT_Dati[kScAlzataGradino].Locked());
    EXPECT_TRUE(w().TXT_Dati[kScSpessoreSoletta].Locked()) << "solid slab";
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(Metodo.ModoCarichi, 1);
    EXPECT_EQ(Metodo.ModoTensioni, 1);
    EXPECT_FALSE(w().TXT_Dati[kScPeriodoProprio].Enabled()) << "no seismic action";
    EXPECT_FALSE(w().cmdDatiSism.Visible());
    // The options of the ***9 block of "Dunor.cfg".
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 10);
    EXPECT_EQ(OpzioniModulo.LuceRipart, 450);
    EXPECT_EQ(OpzioniModulo.Lateriz, 25);
    EXPECT_TRUE(OpzioniModulo.Massetto);
    EXPECT_EQ(OpzioniModulo.SpessIntonaco, 1.5);
    EXPECT_EQ(Metodo.TipoCaricoFiniture, 2);
    EXPECT_TRUE(OpzioniModulo.VincoliMf);
    EXPECT_FALSE(Modulo.DatiModificati);
}

TEST_F(FinestraScala, GeometriaECarichiDigitati) {
    apri();
    // H 15: box 27 "643,5" and box 28 "375,0"; the finishes stay in 43 and 44.
    scrivi(kScAltezzaSolaio, "15", 1);
    EXPECT_EQ(box(kScCaricoG1Rampa), "643,5");
    EXPECT_EQ(box(kScCaricoG1Pianerottolo), "375,0");
    EXPECT_EQ(box(kScCaricoG2Pianerottolo), "147,0");
    EXPECT_TRUE(Modulo.DatiModificati);
    // The finishes as structural loads, after the options page: "0,0" in 43 and 44.
    Metodo.TipoCaricoFiniture = 1;
    w().AnalisiCarichi("Ramp");
    w().AnalisiCarichi("Pian");
    EXPECT_EQ(box(kScCaricoG2Rampa), "0,0");
    EXPECT_EQ(box(kScCaricoG2Pianerottolo), "0,0");
    EXPECT_EQ(box(kScCaricoG1Pianerottolo), "522,0");
    Metodo.TipoCaricoFiniture = 2;
    // No steps: riser and tread "0", and the loads stay as they were.
    scrivi(kScNumGradini, "0", 1);
    EXPECT_EQ(box(kScAlzataGradino), "0");
    EXPECT_EQ(box(kScPedataGradino), "0");
    EXPECT_EQ(box(kScCaricoG1Pianerottolo), "522,0");
    scrivi(kScNumGradini, "10", 1);
    EXPECT_EQ(box(kScPedataGradino), "30,00");
    // Lightened: the slab boxes open; blocks 40 give 3 joists, 150 one as wide as the flight.
    scheda(1);
    w().chkTipoSol.click();
    EXPECT_FALSE(w().TXT_Dati[kScSpessoreSoletta].Locked());
    EXPECT_NEAR(w().dati().LarghezzaStriscia, 0.5333, 1e-4);
    scrivi(kScLarghezzaPignatte, "150", 1);
    EXPECT_EQ(box(kScLarghezzaTravetto), "120,00");
    EXPECT_EQ(box(kScInterasseTravetti), "270,00");
    scrivi(kScLarghezzaPignatte, "40", 1);
    EXPECT_EQ(box(kScLarghezzaTravetto), "13,33");
    // H 20, rise 180 and the finishes: the loads of the hand computation (542,2 and 188,8; the
    // landings 272,0 and 147,0), the blocks weighing 600 before any run.
    scrivi(kScAltezzaSolaio, "20", 1);
    scrivi(kScDislivelloPianerottoli, "180", 1);
    EXPECT_EQ(box(kScCaricoG1Rampa), "542,2");
    EXPECT_EQ(box(kScCaricoG2Rampa), "188,8");
    EXPECT_EQ(box(kScCaricoG1Pianerottolo), "272,0");
    EXPECT_EQ(box(kScCaricoG2Pianerottolo), "147,0");
    EXPECT_EQ(w().CarichiRampa().carichi.laterizi > 0, true);
    // Typed loads: the buttons go, the boxes open and keep their values.
    dunor().Op_Carichi1.click();
    EXPECT_FALSE(w().cmdQPermRamp.Visible());
    EXPECT_FALSE(w().TXT_Dati[kScCaricoG1Rampa].Locked());
    EXPECT_EQ(box(kScCaricoG1Rampa), "542,2");
    scrivi(kScCaricoG1Rampa, "600", 2);
    scrivi(kScAltezzaSolaio, "22", 1);
    EXPECT_EQ(box(kScCaricoG1Rampa), "600") << "typed loads are not recomputed";
    dunor().Op_Carichi2.click();
    EXPECT_NE(box(kScCaricoG1Rampa), "600");
}

TEST_F(FinestraScala, TastiInvioEAscisse) {
    apri();
    // Letters and a second separator refused; the point key gives the comma; a minus only in
    // the height difference and the concentrated actions.
    scrivi(kScLuceRampa, "3a0,5,", 1);
    EXPECT_EQ(box(kScLuceRampa), "30,5");
    scrivi(kScLuceRampa, "300", 1);
    scrivi(kScAltezzaSolaio, "16", 1, false);
    w().type("-");
    EXPECT_EQ(box(kScAltezzaSolaio), "16");
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), "Valore negativo non ammesso in questa casella.");
    scrivi(kScDislivelloPianerottoli, "-170", 1);
    EXPECT_EQ(box(kScDislivelloPianerottoli), "-170");
    EXPECT_EQ(w().dati().DislivelloPianerottoli, -170);
    EXPECT_EQ(box(kScAlzataGradino), "17,00");
    // "-" or "," alone counts as 0.
    scrivi(kScForzaF1, "-", 2, false);
    EXPECT_EQ(w().dati().ForzaF1, 0);
    scrivi(kScCaricoVariabile, ",", 2, false);
    EXPECT_EQ(w().dati().CaricoVariabile, 0);
    // "-", "," or letters alone in any box count as 0, whatever the box sets going.
    for (const char* t : {"-", ",", "abc"})
        for (int i = 0; i < kNumCampiScala; ++i) {
            w().TXT_Dati[i].SetText(t);
            EXPECT_EQ(ValoreCampoScala(w().dati(), i), 0) << i << " " << t;
        }
    scrivi(kScLuceRampa, "300", 1);
    scrivi(kScLucePianerottoloSx, "120", 1);
    scrivi(kScLucePianerottoloDx, "120", 1);
    // Leaving an abscissa beyond the stair brings it back to the tip.
    scrivi(kScLuceSbalzoSx, "120", 1);
    scrivi(kScAscissaF1, "-1000", 2);
    EXPECT_EQ(box(kScAscissaF1), "-120");
    scrivi(kScAscissaM2, "5000", 2);
    EXPECT_EQ(box(kScAscissaM2), "540");
    // Enter from box 6 goes back to box 0 (limit states: boxes 1 … 5 hidden).
    scrivi(kScFcd, "141,1", 0);
    EXPECT_TRUE(w().TXT_Dati[kScRck].focused());
    scrivi(kScLuceRampa, "300", 1);
    EXPECT_TRUE(w().TXT_Dati[kScLucePianerottoloSx].focused());
}

TEST_F(FinestraScala, MaterialiMetodiEUnita) {
    apri();
    // Automatic stresses: Rck 150 and 250 give boxes 1 … 4.
    dunor().OpzTA.click();
    scrivi(kScRck, "150", 0);
    EXPECT_EQ(box(kScSigmaCAmm), "60");
    EXPECT_EQ(box(kScTauC0), "4");
    EXPECT_EQ(box(kScTauC1), "14");
    EXPECT_EQ(box(kScTauTorsione), "15,4");
    scrivi(kScRck, "250", 0);
    EXPECT_EQ(box(kScSigmaCAmm), "85");
    EXPECT_EQ(box(kScTauC0), "5,33");
    EXPECT_EQ(box(kScTauC1), "16,85");
    EXPECT_EQ(box(kScTauTorsione), "18,53");
    // The allowable-stress layout of the material frames, then limit states.
    EXPECT_EQ(w().frm_cls.height_twips(), 3255);
    EXPECT_EQ(w().frm_fer.top_twips(), 3900);
    EXPECT_TRUE(w().TXT_Dati[kScTauTorsione].Visible());
    EXPECT_FALSE(w().TXT_Dati[kScFcd].Visible());
    EXPECT_EQ(w().TXT_Dati[kScTauC0].top_twips(), 300 + 490 * 3);
    dunor().OpzSL.click();
    EXPECT_EQ(w().frm_cls.height_twips(), 2755);
    EXPECT_EQ(w().frm_fer.top_twips(), 3400);
    EXPECT_EQ(w().frm_fer.height_twips(), 2285);
    EXPECT_FALSE(w().TXT_Dati[kScSigmaCAmm].Visible());
    EXPECT_TRUE(w().TXT_Dati[kScFctd].Visible());
    EXPECT_EQ(w().TXT_Dati[kScFctd].top_twips(), 300 + 490 * 4);
    // Typed stresses open the boxes.
    dunor().Op_Tensioni1.click();
    EXPECT_FALSE(w().TXT_Dati[kScFcd].Locked());
    // The seismic controls follow the check box under limit states only.
    scheda(2);
    w().chkAzioneSism.click();
    EXPECT_TRUE(w().TXT_Dati[kScPeriodoProprio].Enabled());
    EXPECT_TRUE(w().cmdDatiSism.Visible());
    EXPECT_TRUE(w().cmdTempoVibr.Enabled());
    dunor().OpzTA.click();
    EXPECT_FALSE(w().TXT_Dati[kScAccelerazioneSpettrale].Enabled());
    EXPECT_FALSE(w().cmdDatiSism.Visible());
    EXPECT_FALSE(w().cmdTempoVibr.Enabled());
    // The lists: the class warning, the steel's diameters.
    scheda(0);
    w().Combo2.choose(10);
    EXPECT_TRUE(dunor().LB_avvisoCLS.Visible()) << "C50/60";
    EXPECT_EQ(box(kScRck), "600");
    w().Combo2.choose(9);
    EXPECT_FALSE(dunor().LB_avvisoCLS.Visible()) << "C45/55";
    w().Combo1.choose(1);
    EXPECT_EQ(Armature.NumDiametri, 11);
    EXPECT_EQ(box(kScFyk), "4300");
    w().Combo1.choose(2);
    EXPECT_EQ(Armature.NumDiametri, 13);
    EXPECT_EQ(box(kScSigmaFeAmm), "2200");
    // "SI" relabels, the numbers stay.
    const std::string g1 = box(kScCaricoG1Rampa);
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    for (int i : {27, 28, 29, 43, 44}) EXPECT_EQ(w().LB_UniMis[i].Caption(), "[daN/m²]") << i;
    EXPECT_EQ(w().LB_UniMis[kScMomentoM1].Caption(), "[daNm]");
    EXPECT_EQ(w().LB_UniMis[kScForzaF2].Caption(), "[daN]");
    EXPECT_EQ(w().LB_UniMis[kScFyd].Caption(), "[daN/cm²]");
    EXPECT_EQ(box(kScCaricoG1Rampa), g1);
    Unita.SistemaUniMis = "ST";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kScMomentoM2].Caption(), "[kgm]");
    // The "Favorevole" boxes explain themselves, but for the two non-structural area loads.
    for (int k = 0; k < kNumFavorevoliScala; ++k) {
        w().chkFav[k].MouseMove(0, 0, 10, 10);
        const bool g2 = k == kFavG2Rampa || k == kFavG2Pianerottolo;
        EXPECT_EQ(w().chkFav[k].ToolTipText(), g2 ? "" : "selezionare se carico favorevole alle verifiche") << k;
    }
}

// The "..." beside the loads opens the options on "Peso Proprio"; closed with the screed taken
// off, the loads follow: flight G2 185.65 - 80 / 0.87002 = 93.70, landings 147 - 80 = 67.
TEST_F(FinestraScala, PesoProprioDalPulsante) {
    apri();
    bool pagina = false;
    ui.on_modal("Opzioni", [&](platform::Form& d) {
        pagina = Modulo.PaginaOpzioni == "Peso Proprio";
        d.control<platform::CheckBox>("chkMasset", kModuloScala).click();
        d.control<platform::CommandButton>("cmd_OK").click();
    });
    scheda(2);
    w().cmdQPermRamp.click();
    EXPECT_TRUE(pagina);
    EXPECT_FALSE(OpzioniModulo.Massetto);
    EXPECT_EQ(box(kScCaricoG2Rampa), "93,7");
    EXPECT_EQ(box(kScCaricoG2Pianerottolo), "67,0");
}

// Saved, closed, reopened: every box text, switch, flag, slot and option as it was, and the
// file written again byte for byte.
TEST_F(FinestraScala, SalvaERiapriIdentico) {
    apri();
    scheda(1);
    w().chkTipoSol.click();
    scrivi(kScAltezzaSolaio, "18,5", 1);
    scrivi(kScLuceSbalzoDx, "120", 1);
    scrivi(kScForzaF1, "-1500", 2);
    scrivi(kScAscissaF1, "250", 2);
    scheda(2);
    w().chkAzioneSism.click();
    w().chkFav[kFavQ].click();
    w().chkFav[kFavG2Pianerottolo].click();
    dunor().Op_Tensioni1.click();
    scrivi(kScFcd, "140", 0);
    OpzioniModulo.AltTitolo = 3.5;
    const DatiScala prima = w().dati();
    ASSERT_TRUE(salva("s1.scr"));
    auto file1 = righe(lavori() / "s1.scr");
    ASSERT_EQ(file1.size(), 1u + kRigheCorpoScala + kRigheOpzioniScala);
    // Seismic slots as the dialog would leave them: numbers and texts.
    file1[63 + 0] = "1";
    file1[63 + 2] = "12,4966";
    file1[63 + 16] = "0,2625";
    file1[63 + 34] = "Roma";
    file1[63 + 35] = "II";
    scrivi_file(lavori() / "s1.scr", file1);
    ASSERT_TRUE(riapri("s1.scr"));
    EXPECT_EQ(Percorsi.NomeFile, "s1.scr");
    EXPECT_EQ(w().dati().TestoDati, prima.TestoDati);
    EXPECT_EQ(w().dati().Favorevole, prima.Favorevole);
    EXPECT_EQ(w().chkTipoSol.Value(), platform::vbChecked);
    EXPECT_EQ(w().chkAzioneSism.Value(), platform::vbChecked);
    EXPECT_EQ(w().chkFav[kFavG2Pianerottolo].Value(), platform::vbChecked);
    EXPECT_EQ(Metodo.ModoTensioni, 0);
    EXPECT_DOUBLE_EQ(w().dati().AltezzaSolaio, 18.5);
    EXPECT_TRUE(w().dati().ValoriSismici(34).e_testo());
    EXPECT_DOUBLE_EQ(w().dati().ValoriSismici(16).numero(), 0.2625);
    EXPECT_EQ(OpzioniModulo.OpzAltTitolo, 3.5);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(salva("s2.scr"));
    EXPECT_EQ(righe(lavori() / "s2.scr"), file1);
}

// Fault pinned: a file cut after box 43, a check box line of 7, a slot that is not of its kind
// opened half read, silently. Each is told, and the project open before stays as it was.
TEST_F(FinestraScala, FileDanneggiatoRifiutatoProgettoIntatto) {
    apri();
    scrivi(kScLuceRampa, "320", 1);
    ASSERT_TRUE(salva("buono.scr"));
    const auto r = righe(lavori() / "buono.scr");
    auto corto = r;
    corto.resize(60);
    scrivi_file(lavori() / "corto.scr", corto);
    auto sette = r;
    sette[3] = "7";
    scrivi_file(lavori() / "sette.scr", sette);
    auto slot = r;
    slot[63 + 19] = "molto";
    scrivi_file(lavori() / "slot.scr", slot);
    for (const char* nome : {"corto.scr", "sette.scr", "slot.scr"}) {
        const std::size_t prima = messaggi().size();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(messaggi().size(), prima + 1) << nome;
        EXPECT_EQ(messaggi().back(), kMessaggioFileScalaNonValido);
        ASSERT_NE(dynamic_cast<ScalaR*>(Modulo.FormModulo), nullptr);
        EXPECT_EQ(box(kScLuceRampa), "320") << nome;
        EXPECT_EQ(Percorsi.NomeFile, "buono.scr") << nome;
    }
}

// Fault pinned: the cantilevers, the stretches and the flight angle were set only while the
// preview was ticked. With it off nothing is drawn, and the geometry is there all the same.
TEST_F(FinestraScala, AnteprimaEGeometriaSenzaAnteprima) {
    apri();
    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    const int disegnate = w().AnteprimeDisegnate;
    scrivi(kScLuceSbalzoDx, "120", 1);
    EXPECT_EQ(w().AnteprimeDisegnate, disegnate);
    EXPECT_TRUE(w().UltimaAnteprima().linee.empty());
    const GeometriaDellaScala g = w().Geometria();
    EXPECT_EQ(g.LuceTratti, (std::array<double, 3>{0, 540, 120}));
    EXPECT_GT(g.AngoloRampa, 0.5);
    // Ticked: the box with the focus is marked; the flight width marks nothing.
    dunor().CheckAnte.SetValue(platform::vbChecked);
    scrivi(kScLuceRampa, "300", 1, false);
    ASSERT_EQ(w().UltimaAnteprima().evidenziati.size(), 1u);
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima().evidenziati[0].x2 - w().UltimaAnteprima().evidenziati[0].x1, 300);
    scrivi(kScLarghezzaRampa, "120", 1, false);
    EXPECT_TRUE(w().UltimaAnteprima().evidenziati.empty());
    EXPECT_FALSE(w().UltimaAnteprima().linee.empty());
    scrivi(kScCaricoVariabile, "400", 2, false);
    EXPECT_EQ(w().UltimaAnteprima().carico_evidenziato, "Q");
}

}  // namespace
}  // namespace dunor
