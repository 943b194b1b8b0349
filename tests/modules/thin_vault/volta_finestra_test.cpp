// The thin-vault window as a user drives it, headless: opened from the menu with its defaults,
// the boxes typed through their keys and Enter, the steel list and the automatic stresses, the
// method refused, the units, the project and the defaults saved and read back, a project cut after
// any line refused, and the preview with the element of each box.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/thin_vault/analysis/volta_file.h"
#include "tests/modules/thin_vault/volta_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraVolta;

// The ***VOLTA4F block of the shipped "Dunor.ini".
const char* const kPredefiniti[kNumCampiVolta] = {"250",  "85",  "2600", "5,33", "16,85", "18,53", "15",
                                                 "1000", "800", "200",  "400",  "300",   "80"};

TEST_F(FinestraVolta, DalMenuConIValoriPredefiniti) {
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_NE(w().Caption().find("VOLTA A PARABOLOIDE IPERBOLICO"), std::string::npos);
    ASSERT_EQ(w().SSTab1.Tabs(), 3);
    EXPECT_EQ(w().SSTab1.TabCaption(0), "Dati Elastici");
    EXPECT_EQ(w().SSTab1.TabCaption(1), "Dati Geometrici");
    EXPECT_EQ(w().SSTab1.TabCaption(2), "Carichi");
    for (int i = 0; i < kNumCampiVolta; ++i) EXPECT_EQ(box(i), kPredefiniti[i]) << i;
    EXPECT_EQ(w().dati().LuceX, 1000);
    EXPECT_EQ(w().dati().TauC0, 5.33);
    EXPECT_EQ(Metodo.ModoTensioni, 1);
    EXPECT_TRUE(dunor().Op_Tensioni2.Value());
    EXPECT_TRUE(dunor().OpzTA.Value());
    for (int i = 1; i <= 5; ++i) {
        // Read only but enabled: the figures computed from the class read as clearly as the others.
        EXPECT_TRUE(w().TXT_Dati[i].Locked()) << i;
        EXPECT_TRUE(w().TXT_Dati[i].Enabled()) << i;
        EXPECT_EQ(w().TXT_Dati[i].BackColor(), kGrigioVolta) << i;
    }
    EXPECT_TRUE(w().TXT_Dati[kVoRck].Enabled());
    EXPECT_EQ(w().Combo1.ListCount(), 5);
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(w().LB_Voce[13].Caption(), "Tipo di acciaio:");
    EXPECT_EQ(w().LB_Voce[EtichettaCasellaVolta(kVoPressioneVento)].Caption(), "Pressione cinetica del vento:");
    EXPECT_EQ(w().LB_UniMis[EtichettaCasellaVolta(kVoCaricoUniforme)].Caption(), "[kg/m\xC2\xB2]");
    EXPECT_EQ(w().LB_UniMis[EtichettaCasellaVolta(kVoSigmaFeAmm)].Caption(), "[kg/cm\xC2\xB2]");
    EXPECT_EQ(w().LB_UniMis[EtichettaCasellaVolta(kVoAltezzaPilastri)].Caption(), "[cm]");
    // The options of the block: 12, 10, 6, 6, 5, 40, 35, 10, 3, 2.5, 2.
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    EXPECT_EQ(OpzioniModulo.FiMinPar, 10);
    EXPECT_EQ(OpzioniModulo.FiMinRipart, 6);
    EXPECT_EQ(OpzioniModulo.FiMinStaf, 6);
    EXPECT_EQ(OpzioniModulo.PassoMinStaf, 5);
    EXPECT_EQ(OpzioniModulo.AncorDiritto, 40);
    EXPECT_EQ(OpzioniModulo.AncorL, 35);
    EXPECT_EQ(OpzioniModulo.AncorUncino, 10);
    EXPECT_EQ(OpzioniModulo.AltTitolo, 3);
    EXPECT_EQ(OpzioniModulo.AltTesto, 2.5);
    EXPECT_EQ(OpzioniModulo.AltQuote, 2);
    EXPECT_FALSE(Modulo.DatiModificati);
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
}

// Keys: digits, one separator ("." becomes ","), backspace; letters and the minus refused.
// Enter runs round each tab, skipping the boxes the automatic stresses disable.
TEST_F(FinestraVolta, TastiEInvio) {
    apri();
    scrivi(kVoLuceX, "1a2-0.5,3", false);
    EXPECT_EQ(box(kVoLuceX), "120,53");
    EXPECT_DOUBLE_EQ(w().dati().LuceX, 120.53);
    w().type("\b\b");
    EXPECT_EQ(box(kVoLuceX), "120,");
    EXPECT_DOUBLE_EQ(w().dati().LuceX, 120);
    for (const char* solo : {"-", ",", ""}) {
        w().TXT_Dati[kVoAltezzaFalda].SetText(solo);
        EXPECT_EQ(w().dati().AltezzaFalda, 0) << solo;
    }
    scrivi(kVoPressioneVento, "-80");
    EXPECT_EQ(box(kVoPressioneVento), "80") << "no input of the vault is negative";
    EXPECT_TRUE(Modulo.DatiModificati);

    // Letters, the minus and a second separator, in every box the user can type into.
    dunor().Op_Tensioni1.click();
    for (int i = 0; i < kNumCampiVolta; ++i) {
        scrivi(i, "x1-2,3.4e", false);
        EXPECT_EQ(box(i), "12,34") << i;
        EXPECT_DOUBLE_EQ(ValoreDellaCasella(kCampiCaselleVolta, w().dati(), i), 12.34) << i;
    }
    dunor().Op_Tensioni2.click();

    struct Caso {
        int da, a;
    };
    // Automatic stresses: 0 → 6 → 0; then the geometry and the loads.
    for (const Caso& c : {Caso{kVoRck, kVoCoeffOmog}, Caso{kVoCoeffOmog, kVoRck}, Caso{kVoAltezzaPilastri, kVoLuceX},
                          Caso{kVoLuceX, kVoLuceY}, Caso{kVoPressioneVento, kVoCaricoUniforme},
                          Caso{kVoCaricoUniforme, kVoPressioneVento}}) {
        scrivi(c.da, box(c.da));
        EXPECT_EQ(con_fuoco(), c.a) << c.da;
    }
    dunor().Op_Tensioni1.click();
    ASSERT_FALSE(w().TXT_Dati[kVoTauC0].Locked());
    scrivi(kVoRck, box(kVoRck));
    EXPECT_EQ(con_fuoco(), kVoSigmaCAmm);
    scrivi(kVoCoeffOmog, box(kVoCoeffOmog));
    EXPECT_EQ(con_fuoco(), kVoRck);
}

// Rck 250 gives 85, 5.33, 16.85, 18.53 (cut, not rounded); the list writes the grade's stress
// only with automatic stresses; a Fyk of no grade selects none; S.L. is refused.
TEST_F(FinestraVolta, TensioniAcciaioEMetodo) {
    apri();
    scrivi(kVoRck, "300");
    EXPECT_EQ(box(kVoSigmaCAmm), "97,5");
    EXPECT_EQ(box(kVoTauC0), "6");
    EXPECT_EQ(box(kVoTauC1), "18,28");
    EXPECT_EQ(box(kVoTauTorsione), "20,1");
    scrivi(kVoRck, "250");
    for (int i : {kVoSigmaCAmm, kVoTauC0, kVoTauC1, kVoTauTorsione}) EXPECT_EQ(box(i), kPredefiniti[i]) << i;
    EXPECT_EQ(w().dati().TauTorsione, 18.53);
    w().Combo1.choose(4);
    EXPECT_EQ(box(kVoSigmaFeAmm), "1200");
    EXPECT_EQ(Armature.NumDiametri, 13);
    EXPECT_EQ(Materiali.Fyk, 2150);
    EXPECT_EQ(Materiali.TipoAcciaio, "FeB22k");
    w().Combo1.choose(1);
    EXPECT_EQ(Armature.NumDiametri, 11);

    dunor().Op_Tensioni1.click();
    scrivi(kVoSigmaFeAmm, "1900");
    w().Combo1.choose(4);
    EXPECT_EQ(box(kVoSigmaFeAmm), "1900") << "typed stresses stay";
    EXPECT_EQ(Armature.NumDiametri, 13);
    scrivi(kVoRck, "350");
    EXPECT_EQ(box(kVoSigmaCAmm), "85") << "typed stresses do not follow Rck";
    // Back to automatic: the disabled boxes show what Rck and the grade give.
    dunor().Op_Tensioni2.click();
    EXPECT_EQ(box(kVoSigmaCAmm), "110");
    EXPECT_EQ(box(kVoSigmaFeAmm), "1200");

    Materiali.Fyk = 4400;
    w().AttivaCombo();
    w().AttivaCombo();
    EXPECT_EQ(w().Combo1.ListCount(), 5) << "emptied before it is filled";
    EXPECT_EQ(w().Combo1.ListIndex(), -1);

    const std::size_t prima = ui.messages().size();
    dunor().OpzSL.click();
    ASSERT_EQ(ui.messages().size(), prima + 1);
    EXPECT_EQ(ui.messages().back().text, kMetodoSLNonDisponibile);
    EXPECT_EQ(Metodo.MetodoCalcolo, 0);
    EXPECT_TRUE(dunor().OpzTA.Value());
    EXPECT_FALSE(dunor().OpzSL.Value());
}

TEST_F(FinestraVolta, UnitaDiMisura) {
    apri();
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(Unita.UMForza, "[daN");
    for (int i = kVoRck; i <= kVoTauTorsione; ++i)
        EXPECT_EQ(w().LB_UniMis[EtichettaCasellaVolta(i)].Caption(), "[daN/cm\xC2\xB2]") << i;
    EXPECT_EQ(w().LB_UniMis[EtichettaCasellaVolta(kVoPressioneVento)].Caption(), "[daN/m\xC2\xB2]");
    Unita.SistemaUniMis = "XX";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[EtichettaCasellaVolta(kVoCaricoUniforme)].Caption(), "[daN/m\xC2\xB2]");
}

// Every box, the stress mode and the options saved and read back as they were; the options
// written with the point.
TEST_F(FinestraVolta, ProgettoSalvatoERiletto) {
    apri();
    const char* testi[kNumCampiVolta] = {"275", "70,5", "1800", "4,25", "15", "16,5", "10",
                                         "1250,5", "640", "180", "0", "250", "60"};
    dunor().Op_Tensioni1.click();
    for (int i = 0; i < kNumCampiVolta; ++i) scrivi(i, testi[i]);
    OpzioniModulo.AltTesto = 2.75;
    OpzioniModulo.FiMinRipart = 8;
    ASSERT_TRUE(salva("volta.vlt"));
    const std::vector<std::string> r = righe(lavori() / "volta.vlt");
    ASSERT_EQ(r.size(), 26u);
    EXPECT_EQ(r[1], " 0 ");
    EXPECT_EQ(r[3], "70.5");
    EXPECT_EQ(r[24], " 2.75 ");

    OpzioniModulo.AltTesto = 1;
    ASSERT_TRUE(riapri("volta.vlt"));
    EXPECT_EQ(Percorsi.NomeFile, "volta.vlt");
    for (int i = 0; i < kNumCampiVolta; ++i) EXPECT_EQ(box(i), i == kVoAltezzaPilastri ? "0" : testi[i]) << i;
    EXPECT_EQ(w().dati().LuceX, 1250.5);
    EXPECT_EQ(Metodo.ModoTensioni, 0);
    EXPECT_TRUE(dunor().Op_Tensioni1.Value());
    EXPECT_FALSE(w().TXT_Dati[kVoTauC0].Locked());
    EXPECT_EQ(OpzioniModulo.AltTesto, 2.75);
    EXPECT_EQ(OpzioniModulo.FiMinRipart, 8);
    EXPECT_FALSE(Modulo.DatiModificati);
}

// The defaults saved from the window come back in a new project, "Senza Nome".
TEST_F(FinestraVolta, ValoriPredefinitiSalvatiERiletti) {
    apri();
    scrivi(kVoLuceY, "750");
    scrivi(kVoCaricoUniforme, "320,5");
    dunor().MNU_Opzioni_SalvaINI.click();
    ui.answer_message(platform::vbNo);
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(Modulo.FormModulo, nullptr);
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(box(kVoLuceY), "750");
    EXPECT_EQ(box(kVoCaricoUniforme), "320,5");
    EXPECT_EQ(box(kVoLuceX), "1000");
    EXPECT_EQ(w().dati().CaricoUniforme, 320.5);
}

// A project cut after any line, or with a damaged option line, is refused with the module's
// message, never shown half-read: opened over a vault, the vault stays as it was; read by the
// window's load, the window opens on the defaults.
TEST_F(FinestraVolta, ProgettoTroncatoODanneggiato) {
    apri();
    scrivi(kVoLuceX, "1500");
    scrivi(kVoAltezzaPilastri, "350");
    ASSERT_TRUE(salva("intera.vlt"));
    const std::vector<std::string> r = righe(lavori() / "intera.vlt");
    ASSERT_EQ(r.size(), 26u);
    std::vector<std::string> rotto = r;
    rotto[20] = "quaranta";
    scrivi_file(lavori() / "rotta.vlt", rotto, rotto.size());
    scrivi(kVoLuceX, "1700");
    const auto aperta = [this](const std::string& nome) {
        const std::size_t prima = ui.messages().size();
        ui.answer_file_dialog((lavori() / nome).string());
        ui.answer_message(platform::vbNo);  // the changes are not saved first
        dunor().MNU_File_Apri.click();
        EXPECT_TRUE(detto(kMessaggioFileVoltaNonValido, prima));
        ASSERT_NE(dynamic_cast<Volta4f*>(Modulo.FormModulo), nullptr);
        EXPECT_EQ(Percorsi.NomeFile, "intera.vlt");
        EXPECT_EQ(box(kVoLuceX), "1700");
        EXPECT_EQ(w().dati().LuceX, 1700);
        EXPECT_EQ(w().dati().AltezzaPilastri, 350);
        EXPECT_EQ(OpzioniModulo.AncorDiritto, 40);
    };
    for (std::size_t n = 1; n < r.size(); ++n) {
        SCOPED_TRACE("cut after line " + std::to_string(n));
        scrivi_file(lavori() / "corta.vlt", r, n);
        aperta("corta.vlt");
    }
    aperta("rotta.vlt");

    // The window's own load of a project it cannot read: the message, then the defaults.
    for (const char* nome : {"rotta.vlt", "corta.vlt"}) {
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        Percorsi.NomeFile = nome;
        Percorsi.PercorsoScelto = lavori().string();
        const std::size_t prima = ui.messages().size();
        apri();
        EXPECT_TRUE(detto(kMessaggioFileVoltaNonValido, prima)) << nome;
        EXPECT_EQ(Percorsi.NomeFile, "Senza Nome") << nome;
        for (int i = 0; i < kNumCampiVolta; ++i) EXPECT_EQ(box(i), kPredefiniti[i]) << nome << " " << i;
        EXPECT_EQ(w().dati().AltezzaPilastri, 400) << nome;
    }
}

// The preview: off, only cleared; on, the two elevations, and the element of the box that has
// the focus in light red.
TEST_F(FinestraVolta, AnteprimaConLElementoDellaCasella) {
    apri();
    auto& spunta = dunor().control<platform::CheckBox>("CheckAnte");
    if (spunta.Value() != platform::vbChecked) spunta.click();
    ASSERT_EQ(spunta.Value(), platform::vbChecked);
    const auto rossi = [this] {
        std::size_t n = 0;
        for (const auto& t : w().UltimaAnteprima().tratti) n += t.colore == kColoreVoltaSegnato;
        return n;
    };
    struct Caso {
        int casella;
        std::size_t rossi;
    };
    for (const Caso& c : {Caso{kVoLuceX, 1}, Caso{kVoLuceY, 1}, Caso{kVoAltezzaFalda, 2}, Caso{kVoAltezzaPilastri, 4},
                          Caso{kVoCaricoUniforme, 8}, Caso{kVoPressioneVento, 16}, Caso{kVoRck, 0}}) {
        scrivi(c.casella, box(c.casella), false);
        EXPECT_TRUE(w().UltimaAnteprima().disegnata) << c.casella;
        EXPECT_EQ(rossi(), c.rossi) << c.casella;
    }
    // A span typed changes the sketch at once.
    scrivi(kVoLuceX, "2000", false);
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima().E, 2000 + 200 + 160);
    // Unticked, the preview is only cleared; ticked again, drawn from the boxes.
    spunta.click();
    auto& pic = dunor().control<platform::PictureBox>("Picture3");
    EXPECT_TRUE(pic.ops().empty());
    w().Anteprima();
    EXPECT_TRUE(w().UltimaAnteprima().tratti.empty());
    EXPECT_TRUE(pic.ops().empty());
    spunta.click();
    EXPECT_EQ(w().UltimaAnteprima().E, 2000 + 200 + 160);
    EXPECT_FALSE(pic.ops().empty());
}

}  // namespace
}  // namespace dunor
