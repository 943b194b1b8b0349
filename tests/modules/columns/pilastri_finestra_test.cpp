// The columns window as a user drives it, headless: opened from the menu with its defaults, the
// boxes typed through their keys and Enter, the layout of each method, the material lists and
// the automatic stresses, the units and the options, the project saved and read back (its
// stored stresses kept), damaged files, the run's checks and the preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_file.h"
#include "modules/columns/analysis/pilastri_validazione.h"
#include "runtime/numbers.h"
#include "tests/modules/columns/pilastri_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraPilastri;

// A new project reads the defaults block: four storeys of 350 and 300 under limit states, the
// loads of a typical floor, C25/30 and B450C, the NTC rule, the options of the block.
TEST_F(FinestraPilastri, DalMenuConIValoriPredefiniti) {
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_NE(w().Caption().find("PILASTRI"), std::string::npos);
    ASSERT_EQ(w().SSTab1.Tabs(), 2);
    EXPECT_EQ(w().SSTab1.TabCaption(0), "Dati Elastici");
    EXPECT_EQ(w().SSTab1.TabCaption(1), "Dati Pilastrata");
    const std::pair<int, const char*> attesi[] = {
        {kPiNumPiani, "4"},         {kPiQuotaPrimoPiano, "350"}, {kPiInterpiano, "300"},
        {kPiCopriferro, "4"},       {kPiCaricoStrutturale, "20000"}, {kPiCaricoNonStrutturale, "8000"},
        {kPiCaricoVariabile, "10000"}, {kPiRiduzioneTensione, "20"}, {kPiCoeffOmog, "15"},
        {kPiRck, "300"},            {kPiFcd, "141,10"},          {kPiFyk, "4500"},
        {kPiSigmaCAmm, "97,5"},     {kPiSigmaFeAmm, "2600"},
    };
    for (const auto& [i, t] : attesi) EXPECT_EQ(box(i), t) << i;
    // The shipped derived strengths are those of the class and grade.
    for (int i : {kPiFcd, kPiTauRd, kPiFctd, kPiFyd})
        EXPECT_EQ(box(i), TestoCasellaPilastri(i, ValoreCampoPilastri(w().dati(), i), ',')) << i;
    EXPECT_EQ(TestoCasellaPilastri(kPiFcd, Materiali.Fcd, ','), box(kPiFcd));
    EXPECT_EQ(TestoCasellaPilastri(kPiFyd, Materiali.Fyd, ','), box(kPiFyd));
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(w().dati().ClasseCls, "C25/30");
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(Metodo.ModoTensioni, 1);
    EXPECT_TRUE(dunor().OpzSL.Value());
    EXPECT_TRUE(w().OpMetodoAlfan.Value());
    EXPECT_TRUE(w().OpFiloSin.Value());
    EXPECT_EQ(w().dati().MetodoCarichiVar, kCarichiVarAlfan);
    EXPECT_DOUBLE_EQ(w().dati().NumPiani, 4);
    EXPECT_NEAR(w().dati().TensioneRidotta, 141.10 * 0.8, 1e-9);
    EXPECT_TRUE(OpzioniModulo.StafZonaTrave);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    EXPECT_EQ(OpzioniModulo.FiMinStaf, 6);
    EXPECT_EQ(OpzioniModulo.AncorDiritto, 60);
    EXPECT_EQ(OpzioniModulo.AltQuote, 2.5);
    EXPECT_EQ(Armature.NumDiametri, 11);
    EXPECT_FALSE(Modulo.DatiModificati);
    EXPECT_FALSE(w().Picture1.Visible());
}

// The rows of the two material frames by method: the list at 360 twips, row r with its labels
// at 420 + 420 r and its box 60 higher; the boxes of the other method hidden.
TEST_F(FinestraPilastri, RigheDeiRiquadriPerMetodo) {
    apri();
    struct Metodo_ {
        platform::OptionButton& bottone;
        std::vector<int> cls, acciaio, nascoste;
        double alt_cls, top_acciaio, alt_acciaio;
    } metodi[] = {
        {dunor().OpzTA, {1, 2, 4, 5, 6, 7}, {3, 0}, {12, 13, 14, 15, 16}, 3355, 4000, 1785},
        {dunor().OpzSL, {1, 12, 13, 14, 7}, {15, 16, 0}, {2, 3, 4, 5, 6}, 3000, 3600, 2185},
    };
    for (const Metodo_& m : metodi) {
        m.bottone.click();
        const std::string nome = m.bottone.Caption();
        for (const auto* righe : {&m.cls, &m.acciaio})
            for (std::size_t r = 0; r < righe->size(); ++r) {
                const int i = (*righe)[r];
                const double y = 420 + 420 * static_cast<double>(r + 1);
                EXPECT_TRUE(w().TXT_Dati[i].Visible()) << nome << " " << i;
                EXPECT_EQ(w().LB_Voce[i].top_twips(), y) << nome << " " << i;
                EXPECT_EQ(w().LB_UniMis[i].top_twips(), y) << nome << " " << i;
                EXPECT_EQ(w().TXT_Dati[i].top_twips(), y - 60) << nome << " " << i;
            }
        for (int i : m.nascoste) {
            EXPECT_FALSE(w().TXT_Dati[i].Visible()) << nome << " " << i;
            EXPECT_FALSE(w().LB_Voce[i].Visible()) << nome << " " << i;
        }
        EXPECT_EQ(w().frmCls.height_twips(), m.alt_cls) << nome;
        EXPECT_EQ(w().frmAcciaio.top_twips(), m.top_acciaio) << nome;
        EXPECT_EQ(w().frmAcciaio.height_twips(), m.alt_acciaio) << nome;
        EXPECT_EQ(w().Combo2.top_twips(), 360);
        EXPECT_EQ(w().LB_Cls.top_twips(), 420);
    }
    EXPECT_EQ(w().dati().MetodoCalcolo, 1);
    // The window's own controls are placed in pixels.
    EXPECT_EQ(w().ScaleMode(), platform::vbPixels);
    EXPECT_DOUBLE_EQ(w().SSTab1.Left(), 70);
    EXPECT_DOUBLE_EQ(w().SSTab1.Top(), 100);
}

// The keys as the user types them: the storey count to its whole number, the minus deleting
// the character before the caret, a second separator and letters refused; and Enter's order.
TEST_F(FinestraPilastri, TastiEOrdineDiInvio) {
    apri();
    scrivi(kPiNumPiani, "2,7");
    EXPECT_EQ(box(kPiNumPiani), "3");
    EXPECT_EQ(con_fuoco(), kPiInterpiano);
    scrivi(kPiNumPiani, "2,5", false);
    EXPECT_EQ(box(kPiNumPiani), "2");
    EXPECT_DOUBLE_EQ(w().dati().NumPiani, 2);
    scrivi(kPiNumPiani, "1", false);
    w().type("2");
    EXPECT_EQ(box(kPiNumPiani), "12") << "typed on after its whole number";
    scrivi(kPiNumPiani, "2,", false);
    EXPECT_EQ(box(kPiNumPiani), "2,") << "the separator is being typed";
    scrivi(kPiInterpiano, "320");
    EXPECT_EQ(box(kPiNumPiani), "2") << "left, it shows its whole number";
    EXPECT_TRUE(Modulo.DatiModificati);

    scrivi(kPiQuotaPrimoPiano, "3a5b0", false);
    EXPECT_EQ(box(kPiQuotaPrimoPiano), "350");
    w().type("-");
    EXPECT_EQ(box(kPiQuotaPrimoPiano), "35") << "the minus deletes before the caret";
    w().TXT_Dati[kPiQuotaPrimoPiano].SetSelStart(1);
    w().type("-");
    EXPECT_EQ(box(kPiQuotaPrimoPiano), "5");
    scrivi(kPiCoeffOmog, "-", false);
    EXPECT_EQ(box(kPiCoeffOmog), "") << "a lone minus deletes what was selected";
    w().type(",");
    EXPECT_EQ(box(kPiCoeffOmog), ",");
    EXPECT_EQ(w().dati().ValoriDati[kPiCoeffOmog], "0");
    EXPECT_DOUBLE_EQ(w().dati().CoeffOmog, 0);
    scrivi(kPiCopriferro, "3.5,2", false);
    EXPECT_EQ(box(kPiCopriferro), "3,52") << "the point gives the comma; the second separator is refused";
    EXPECT_DOUBLE_EQ(w().dati().Copriferro, 3.52);

    // The second tab: 8, 9, 10, 11, then 17, 18, 19 and back to 8.
    const int ordine[] = {8, 9, 10, 11, 17, 18, 19, 8};
    scrivi(kPiCaricoVariabile, "10000", false);
    for (int k = 1; k < 8; ++k) {
        w().press_key(13);
        EXPECT_EQ(con_fuoco(), ordine[k]) << k;
    }
    // The first tab under limit states: 0, 1, 7 and back to 0; from 12 on to the second tab.
    scrivi(kPiCoeffOmog, "15");
    EXPECT_EQ(con_fuoco(), kPiRck);
    w().press_key(13);
    EXPECT_EQ(con_fuoco(), kPiRiduzioneTensione);
    w().press_key(13);
    EXPECT_EQ(con_fuoco(), kPiCoeffOmog);
    Metodo.ModoTensioni = 0;
    w().OpzioneTensioni();
    scrivi(kPiFctd, "12");
    EXPECT_EQ(con_fuoco(), kPiFyk);
    w().press_key(13);
    w().press_key(13);
    EXPECT_EQ(w().SSTab1.Tab(), 1);
    EXPECT_EQ(con_fuoco(), kPiCaricoStrutturale);
}

// Automatic stresses: the boxes locked and grey, a class chosen rewrites Rck and with it boxes
// 2, 4, 5, 6, 12, 13 and 14; the grade writes its allowable stress, Fyk and fyd. Manual: unlocked.
TEST_F(FinestraPilastri, MaterialiETensioniAutomatiche) {
    apri();
    dunor().OpzTA.click();
    ASSERT_EQ(Metodo.ModoTensioni, 1);
    for (int i : {1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16}) {
        EXPECT_TRUE(w().TXT_Dati[i].Locked()) << i;
        EXPECT_EQ(w().TXT_Dati[i].BackColor(), kGrigioPilastri) << i;
    }
    EXPECT_FALSE(w().TXT_Dati[kPiCopriferro].Locked());
    w().Combo2.choose(3);  // C20/25
    EXPECT_EQ(box(kPiRck), "250");
    EXPECT_EQ(box(kPiSigmaCAmm), "85");
    EXPECT_EQ(box(kPiTauC0), "5,33");
    EXPECT_EQ(box(kPiTauC1), "16,85");
    EXPECT_EQ(box(kPiTauTorsione), "18,53");
    EXPECT_EQ(box(kPiFcd), TestoCasellaPilastri(kPiFcd, Materiali.Fcd, ','));
    EXPECT_EQ(box(kPiTauRd), TestoCasellaPilastri(kPiTauRd, Materiali.TauRd, ','));
    EXPECT_EQ(box(kPiFctd), TestoCasellaPilastri(kPiFctd, Materiali.Fctd, ','));
    EXPECT_EQ(w().dati().ValoriDati[kPiFcd], box(kPiFcd));
    EXPECT_NE(box(kPiFcd), "141,10");
    w().Combo2.choose(4);  // C25/30
    EXPECT_EQ(box(kPiSigmaCAmm), "97,5");
    EXPECT_EQ(box(kPiTauC0), "6");
    EXPECT_EQ(box(kPiTauC1), "18,28");
    EXPECT_EQ(box(kPiTauTorsione), "20,1");
    EXPECT_EQ(box(kPiFcd), "141,10");
    auto& avviso = dunor().control<platform::Label>("LB_avvisoCLS");
    w().Combo2.choose(11);  // C55/67
    EXPECT_EQ(box(kPiRck), "670");
    EXPECT_TRUE(avviso.Visible());
    w().Combo2.choose(9);  // C45/55
    EXPECT_FALSE(avviso.Visible());
    w().Combo1.choose(2);  // Fe B38k
    EXPECT_EQ(box(kPiSigmaFeAmm), "2200");
    EXPECT_EQ(box(kPiFyk), "3750");
    EXPECT_EQ(box(kPiFyd), TestoCasellaPilastri(kPiFyd, Materiali.Fyd, ','));
    EXPECT_EQ(w().dati().TipoAcciaio, "FeB38k");
    EXPECT_EQ(Armature.NumDiametri, 13);

    dunor().Op_Tensioni1.click();
    for (int i : {1, 2, 12, 16}) {
        EXPECT_FALSE(w().TXT_Dati[i].Locked()) << i;
        EXPECT_EQ(w().TXT_Dati[i].BackColor(), platform::vbWindowBackground) << i;
    }
    // Manual: Rck typed leaves the stresses and the steel as they are; the class list follows
    // it, naming no class for an Rck of none.
    dunor().OpzSL.click();
    scrivi(kPiFyd, "3200");
    scrivi(kPiRck, "300");
    EXPECT_EQ(w().Combo2.ListIndex(), 4);
    EXPECT_EQ(w().dati().ClasseCls, "C25/30");
    scrivi(kPiRck, "275");
    EXPECT_EQ(box(kPiSigmaCAmm), "160") << "C45/55's, as it was";
    EXPECT_EQ(box(kPiFyd), "3200");
    EXPECT_EQ(w().Combo2.ListIndex(), -1);
    EXPECT_EQ(w().dati().ClasseCls, "");
    EXPECT_EQ(Materiali.ClasseCls, "");
    w().AttivaCombo();
    w().AttivaCombo();
    EXPECT_EQ(w().Combo2.ListCount(), 16) << "emptied before it is filled";
    EXPECT_EQ(w().Combo2.ListIndex(), -1);
    EXPECT_EQ(w().dati().ClasseCls, "");
    EXPECT_EQ(w().Combo1.ListIndex(), 2);
    // Back to automatic: the locked boxes show what Rck gives.
    dunor().Op_Tensioni2.click();
    EXPECT_EQ(box(kPiSigmaCAmm), "91,25");
}

// Units, option buttons and "Favorevole" boxes.
TEST_F(FinestraPilastri, UnitaEOpzioni) {
    apri();
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(Unita.UMForza, "[daN");
    for (int i : {1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16}) EXPECT_EQ(w().LB_UniMis[i].Caption(), "[daN/cm²]") << i;
    for (int i : {8, 17, 19}) EXPECT_EQ(w().LB_UniMis[i].Caption(), "[daN]") << i;
    EXPECT_EQ(w().LB_UniMis[kPiRiduzioneTensione].Caption(), "[%]");
    for (int i : {10, 11, 18}) EXPECT_EQ(w().LB_UniMis[i].Caption(), "[cm]") << i;
    EXPECT_EQ(w().LB_UniMis[kPiNumPiani].Caption(), "");
    EXPECT_EQ(w().LB_UniMis[kPiCoeffOmog].Caption(), "");
    Unita.SistemaUniMis = "ST";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kPiRck].Caption(), "[kg/cm²]");
    EXPECT_EQ(w().LB_UniMis[kPiCaricoVariabile].Caption(), "[kg]");
    EXPECT_EQ(Unita.UMForza, "[kg");

    scheda(1);
    w().OpFiloDes.click();
    EXPECT_EQ(w().dati().FiloFisso, kFiloDestra);
    w().OpFiloCen.click();
    EXPECT_EQ(w().dati().FiloFisso, kFiloCentrale);
    w().OpMetodo10.click();
    EXPECT_EQ(w().dati().MetodoCarichiVar, kCarichiVar10);
    EXPECT_TRUE(w().OpFiloCen.Value()) << "the two groups are apart";
    w().OpMetodo90.click();
    EXPECT_EQ(w().dati().MetodoCarichiVar, kCarichiVar90);
    w().chkFavor_q.click();
    w().chkFavor_g2.click();
    EXPECT_EQ(w().dati().FavorevoleQ, 1);
    EXPECT_EQ(w().dati().FavorevoleG2, 1);
    EXPECT_EQ(w().dati().FavorevoleG1, 0);
    EXPECT_TRUE(Modulo.DatiModificati);
    w().chkFavor_g.mouse_move(0, 0, 1, 1);
    EXPECT_EQ(w().chkFavor_g.ToolTipText(), "selezionare se carico favorevole alle verifiche");
}

// Saved, closed, reopened: every box, switch, option and "Favorevole" box as it was, the file
// written again byte for byte. Fault pinned: opening ran the steel list's actions and wrote 2600
// over the project's allowable steel stress of 2200 (and Fyk and fyd over the typed ones).
TEST_F(FinestraPilastri, SalvaERiapriIdenticoConLeTensioniDelProgetto) {
    apri();
    dunor().Op_Tensioni1.click();
    scrivi(kPiFyd, "3800");
    scrivi(kPiFcd, "130,5");
    dunor().OpzTA.click();
    scrivi(kPiSigmaFeAmm, "2200");
    scrivi(kPiTauTorsione, "19");
    scrivi(kPiNumPiani, "6");
    scrivi(kPiCaricoNonStrutturale, "");
    scheda(1);
    w().OpFiloDes.click();
    w().OpMetodo10.click();
    w().chkFavor_g.click();
    w().chkFavor_q.click();
    OpzioniModulo.AltTitolo = 3.5;
    OpzioniModulo.FiMinPrinc = 14;
    const DatiPilastri prima = w().dati();
    ASSERT_TRUE(salva("p1.pil"));
    const auto file1 = righe(lavori() / "p1.pil");
    ASSERT_EQ(file1.size(), 39u);
    ASSERT_TRUE(riapri("p1.pil"));
    EXPECT_EQ(Percorsi.NomeFile, "p1.pil");
    EXPECT_EQ(w().dati().TestoDati, prima.TestoDati);
    EXPECT_EQ(box(kPiSigmaFeAmm), "2200");
    EXPECT_DOUBLE_EQ(w().dati().SigmaFeAmm, 2200);
    EXPECT_EQ(box(kPiFyd), "3800");
    EXPECT_EQ(box(kPiFcd), "130,5");
    EXPECT_EQ(box(kPiTauTorsione), "19");
    EXPECT_EQ(w().Combo1.Text(), "B450C") << "the grade is named, its figures not written";
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(Metodo.MetodoCalcolo, 0);
    EXPECT_EQ(Metodo.ModoTensioni, 0);
    EXPECT_TRUE(w().OpFiloDes.Value());
    EXPECT_TRUE(w().OpMetodo10.Value());
    EXPECT_EQ(w().chkFavor_g.Value(), platform::vbChecked);
    EXPECT_EQ(w().chkFavor_g2.Value(), platform::vbUnchecked);
    EXPECT_EQ(w().chkFavor_q.Value(), platform::vbChecked);
    EXPECT_EQ(OpzioniModulo.OpzAltTitolo, 3.5);
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 14);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(salva("p2.pil"));
    EXPECT_EQ(righe(lavori() / "p2.pil"), file1);

    // Written under the comma, opened under the point and saved, opened again under the comma:
    // the same record.
    rt::set_decimal_separator('.');
    ASSERT_TRUE(riapri("p1.pil"));
    EXPECT_EQ(box(kPiFcd), "130.5");
    EXPECT_DOUBLE_EQ(w().dati().Fcd, 130.5);
    ASSERT_TRUE(salva("p3.pil"));
    rt::set_decimal_separator(',');
    ASSERT_TRUE(riapri("p3.pil"));
    EXPECT_EQ(w().dati().TestoDati, prima.TestoDati);
    EXPECT_EQ(righe(lavori() / "p3.pil").size(), 39u);
}

// Fault pinned: a project cut short, or with a switch outside its values or a box that is no
// number, is refused with the message; the project open before stays as it was.
TEST_F(FinestraPilastri, FileDanneggiatoRifiutatoProgettoIntatto) {
    apri();
    scrivi(kPiNumPiani, "7");
    ASSERT_TRUE(salva("buono.pil"));
    const auto r = righe(lavori() / "buono.pil");
    std::vector<std::pair<std::string, std::vector<std::string>>> rotti;
    for (std::size_t n = 1; n < r.size(); ++n)
        rotti.push_back({"cut at " + std::to_string(n), std::vector<std::string>(r.begin(), r.begin() + n)});
    for (const auto& [riga, testo] : std::vector<std::pair<int, std::string>>{
             {3, "2"}, {4, "3"}, {5, "0"}, {6, "2"}, {8, "2"}, {18, "sette"}, {33, "x"}}) {
        auto v = r;
        v[static_cast<std::size_t>(riga - 1)] = testo;
        rotti.push_back({"line " + std::to_string(riga) + " " + testo, v});
    }
    for (const auto& [nome, v] : rotti) {
        scrivi_file(lavori() / "rotto.pil", v);
        const std::size_t prima = messaggi().size();
        ui.answer_file_dialog((lavori() / "rotto.pil").string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(messaggi().size(), prima + 1) << nome;
        EXPECT_EQ(messaggi().back(), kMessaggioFilePilastriNonValido) << nome;
        ASSERT_NE(dynamic_cast<Pilastri*>(Modulo.FormModulo), nullptr) << nome;
        EXPECT_EQ(box(kPiNumPiani), "7") << nome;
        EXPECT_DOUBLE_EQ(w().dati().NumPiani, 7) << nome;
        EXPECT_EQ(Percorsi.NomeFile, "buono.pil") << nome;
    }
}

// The defaults block is found wherever it stands; a "DUNOR" line after it is not read. A
// project whose Rck is no class leaves the class list without a choice and the class empty.
TEST_F(FinestraPilastri, BloccoPredefinitoOvunqueEClasseAssente) {
    const auto ini = testing::temp_root() / "Dunor" / "Dunor.ini";
    auto v = righe(ini);
    const auto inizio = std::find(v.begin(), v.end(), "***PILASTRI");
    ASSERT_NE(inizio, v.end());
    std::vector<std::string> blocco(inizio, inizio + 39);
    v.erase(inizio, inizio + 39);
    blocco[8 + kPiNumPiani] = "9";
    blocco[8 + kPiRck] = "275";  // an Rck of no class
    v.insert(v.end(), blocco.begin(), blocco.end());
    v.push_back("DUNOR 9.9.9");
    scrivi_file(ini, v);
    apri();
    EXPECT_EQ(box(kPiNumPiani), "9");
    EXPECT_EQ(Percorsi.VersioneFile, v.front());
    EXPECT_EQ(w().Combo2.ListIndex(), -1);
    EXPECT_EQ(w().Combo2.Text(), "");
    EXPECT_EQ(w().dati().ClasseCls, "");
    EXPECT_EQ(box(kPiSigmaCAmm), "97,5") << "the stored figures shown as stored";
    EXPECT_FALSE(dunor().control<platform::Label>("LB_avvisoCLS").Visible());
}

// The run's checks: each refusal with its message and the focus on its box, nothing else; a
// stack that passes says that its design is not there yet. "Nuovo" empties the boxes.
TEST_F(FinestraPilastri, ControlliDelCalcolo) {
    apri();
    struct Caso {
        int casella;
        const char* testo;
        const char* messaggio;
    } casi[] = {
        {kPiNumPiani, "0", kMessaggioNumPianiPilastri},
        {kPiNumPiani, "60", kMessaggioNumPianiPilastri},
        {kPiNumPiani, ",", kMessaggioNumPianiPilastri},
        {kPiRiduzioneTensione, "100", kMessaggioRiduzionePilastri},
        {kPiCopriferro, "15", "Copriferro non valido: deve essere minore di 15 cm, metà del lato minimo della sezione."},
        {kPiInterpiano, "", kMessaggioCampoVuotoPilastri},
    };
    const DatiPilastri buoni = w().dati();
    for (const Caso& c : casi) {
        const std::string prima = box(c.casella);
        scrivi(c.casella, c.testo);
        scheda(c.casella == kPiRiduzioneTensione ? 1 : 0);
        const std::size_t n = messaggi().size();
        esegui();
        ASSERT_EQ(messaggi().size(), n + 1) << c.testo;
        EXPECT_EQ(messaggi().back(), c.messaggio) << c.testo;
        EXPECT_EQ(con_fuoco(), c.casella) << c.messaggio;
        EXPECT_EQ(w().SSTab1.Tab(), SchedaCasellaPilastri(c.casella)) << c.messaggio;
        scrivi(c.casella, prima);
    }
    EXPECT_EQ(w().dati().TestoDati, buoni.TestoDati);
    const std::size_t n = messaggi().size();
    esegui();
    EXPECT_EQ(messaggi().size(), n) << messaggi().back();
    EXPECT_TRUE(w().Risultati().Riuscito);

    ui.answer_message(platform::vbNo);
    ASSERT_TRUE(dunor().MNU_File_Nuovo_Click());
    for (int i = 0; i < kNumCampiPilastri; ++i) EXPECT_EQ(box(i), "") << i;
    esegui();
    EXPECT_EQ(messaggi().back(), kMessaggioCampoVuotoPilastri);
    EXPECT_EQ(con_fuoco(), kPiCoeffOmog);
}

// C1 typed as a user types it: 6 storeys, first 400, typical 320, G1 25000, G2 10000,
// Q 12000 kg on the defaults (C25/30, B450C, n 15, cover 4).
void ScriviC1(FinestraPilastri& f, const std::function<void(int, const std::string&)>& scrivi) {
    (void)f;
    for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{{kPiNumPiani, "6"},
                                                                        {kPiQuotaPrimoPiano, "400"},
                                                                        {kPiInterpiano, "320"},
                                                                        {kPiCaricoStrutturale, "25000"},
                                                                        {kPiCaricoNonStrutturale, "10000"},
                                                                        {kPiCaricoVariabile, "12000"}})
        scrivi(i, t);
}

// The run as a user makes it: C1 by both methods, with no reduction and 30 %, every fixed line
// and every rule of the variable load; the results record read back: each storey passes its
// checks, the floor loads follow the rule, the loads are those typed and their design values.
TEST_F(FinestraPilastri, CalcoloC1PerOgniOpzione) {
    apri();
    ScriviC1(*this, [this](int i, const std::string& t) { scrivi(i, t); });
    const std::pair<platform::OptionButton*, int> fili[] = {
        {&w().OpFiloSin, kFiloSinistra}, {&w().OpFiloCen, kFiloCentrale}, {&w().OpFiloDes, kFiloDestra}};
    const std::pair<platform::OptionButton*, int> regole[] = {{&w().OpMetodo100, kCarichiVar100},
                                                              {&w().OpMetodo90, kCarichiVar90},
                                                              {&w().OpMetodo10, kCarichiVar10},
                                                              {&w().OpMetodoAlfan, kCarichiVarAlfan}};
    for (platform::OptionButton* metodo : {&dunor().OpzSL, &dunor().OpzTA}) {
        alla_maschera();
        metodo->click();
        const bool sl = metodo == &dunor().OpzSL;
        for (const char* riduzione : {"0", "30"}) {
            scrivi(kPiRiduzioneTensione, riduzione);
            const double r = 1 - std::stod(riduzione) / 100;
            for (const auto& [filo, f] : fili)
                for (const auto& [regola, g] : regole) {
                    scheda(1);
                    filo->click();
                    regola->click();
                    const std::string nome = std::string(sl ? "S.L." : "T.A.") + " " + riduzione + "% line " +
                                             std::to_string(f) + " rule " + std::to_string(g);
                    const std::size_t n = messaggi().size();
                    esegui();
                    ASSERT_EQ(messaggi().size(), n) << nome << ": " << messaggi().back();
                    const StatoPilastrata& s = w().Risultati();
                    ASSERT_TRUE(s.Riuscito) << nome;
                    ASSERT_EQ(s.NumPiani, 6) << nome;
                    EXPECT_EQ(s.G1k, 25000);
                    EXPECT_EQ(s.Qk, 12000);
                    EXPECT_EQ(s.Qd, sl ? 18000 : 12000) << nome;
                    for (int i = 1; i <= 6; ++i) {
                        EXPECT_NEAR(s.CaricoPiano[i], s.G1d + s.G2d + FattoreVariabile(g, i, 6) * s.Qd, 1e-6);
                        EXPECT_GE(s.BaseSez[i], 30);
                        EXPECT_GE(s.NumFerriLiv[i], 4);
                        if (sl) {
                            EXPECT_GE(s.GradoSicurezzaH[i], 1) << nome << " storey " << i;
                            EXPECT_GE(s.GradoSicurezzaB[i], 1) << nome << " storey " << i;
                            EXPECT_LE(s.SigmaCRara[i], Materiali.SigCLimRara * r + 1e-9) << nome;
                            EXPECT_LE(s.SigmaCQP[i], Materiali.SigCLimQP * r + 1e-9) << nome;
                        } else {
                            EXPECT_LE(std::max(s.SigmaC[i], s.SigmaCDebole[i]), w().dati().SigmaCAmm) << nome;
                        }
                        if (f == kFiloCentrale) { EXPECT_EQ(s.MomentoScostamento[i], 0); }
                    }
                    // The window's record is the plain run's.
                    DatiMateriali base = Materiali;
                    const StatoPilastrata diretto = ProgettoPilastrata(
                        w().dati(), CalcolaMateriali(base),
                        {OpzioniModulo.FiMinPrinc, OpzioniModulo.FiMinStaf > 0 ? OpzioniModulo.FiMinStaf : 6,
                         OpzioniModulo.PassoMinStaf, Unita.Psi1[2], Unita.Psi2[2]});
                    EXPECT_EQ(diretto.BaseSez, s.BaseSez) << nome;
                    EXPECT_EQ(diretto.StringaFerri, s.StringaFerri) << nome;
                }
        }
    }
}

// Bad input: the run stops with its message and the results of the run before are gone.
TEST_F(FinestraPilastri, CalcoloRifiutatoSenzaRisultati) {
    apri();
    ScriviC1(*this, [this](int i, const std::string& t) { scrivi(i, t); });
    const auto buono = [this] {
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
    };
    // A stack whose section passes 300 cm.
    buono();
    scrivi(kPiCaricoStrutturale, "90000000");
    esegui();
    EXPECT_EQ(messaggi().back(), "Sezione del pilastro al livello 6 insufficiente: superati 300 cm.");
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_EQ(w().Risultati().NumPiani, 0);
    scrivi(kPiCaricoStrutturale, "25000");
    // A design stress of 0 (allowable stresses typed).
    buono();
    alla_maschera();
    dunor().OpzTA.click();
    dunor().Op_Tensioni1.click();
    scrivi(kPiSigmaCAmm, "0");
    esegui();
    EXPECT_EQ(messaggi().back(), "Tensione ammissibile del cls nulla: valore non ammesso.");
    EXPECT_FALSE(w().Risultati().Riuscito);
    scrivi(kPiSigmaCAmm, "97,5");
    alla_maschera();
    dunor().OpzSL.click();
    // A variable load only, favourable: no design load, the program's own title.
    buono();
    scrivi(kPiCaricoStrutturale, "0");
    scrivi(kPiCaricoNonStrutturale, "0");
    scheda(1);
    w().chkFavor_q.click();
    esegui();
    EXPECT_EQ(messaggi().back(), kMessaggioNessunCaricoPilastri);
    EXPECT_FALSE(w().Risultati().Riuscito);
    w().chkFavor_q.click();
    scrivi(kPiCaricoStrutturale, "25000");
    scrivi(kPiCaricoNonStrutturale, "10000");

    // An empty box of the other method, from a project: named by its caption, its tab shown.
    ASSERT_TRUE(salva("vuoto.pil"));
    auto r = righe(lavori() / "vuoto.pil");
    r[9 + kPiSigmaCAmm - 1] = "";
    scrivi_file(lavori() / "vuoto.pil", r);
    ASSERT_TRUE(riapri("vuoto.pil"));
    ASSERT_TRUE(dunor().OpzSL.Value());
    scheda(1);
    const std::size_t n = messaggi().size();
    esegui();
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_EQ(messaggi().back(), std::string(kMessaggioCampoVuotoPilastri) + "\r\n" +
                                     w().LB_Voce[kPiSigmaCAmm].Caption());
    EXPECT_EQ(w().SSTab1.Tab(), SchedaCasellaPilastri(kPiSigmaCAmm));
    EXPECT_FALSE(w().Risultati().Riuscito);
}

// The preview: the measures of the quantity being edited, per box; nothing drawn while it is
// off, and the record's height whatever the preview.
TEST_F(FinestraPilastri, AnteprimaPerCasella) {
    apri();
    dunor().CheckAnte.SetValue(platform::vbChecked);
    scrivi(kPiCaricoVariabile, "12000", false);
    EXPECT_TRUE(w().UltimaAnteprima().Disegnata);
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima().FustoRosso, 120);
    scrivi(kPiCaricoVariabile, "4000", false);
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima().FustoRosso, 50);
    scrivi(kPiCaricoStrutturale, "0", false);
    EXPECT_TRUE(w().UltimaAnteprima().Rossi.empty()) << "no structural load to mark";
    scrivi(kPiInterpiano, "280", false);
    ASSERT_EQ(w().UltimaAnteprima().Rossi.size(), 1u);
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima().Rossi[0].y2 - w().UltimaAnteprima().Rossi[0].y1, 280);
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima().AltezzaTotale, 350 + 3 * 280);
    scrivi(kPiNumPiani, "1");
    scrivi(kPiInterpiano, "300", false);
    EXPECT_TRUE(w().UltimaAnteprima().Rossi.empty()) << "one storey: no typical storey";
    scrivi(kPiQuotaPrimoPiano, "400", false);
    ASSERT_EQ(w().UltimaAnteprima().Rossi.size(), 1u);
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima().Rossi[0].y2, 400);
    scrivi(kPiNumPiani, "60", false);
    EXPECT_FALSE(w().UltimaAnteprima().Disegnata);
    scrivi(kPiNumPiani, "3", false);

    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    const int disegnate = w().AnteprimeDisegnate;
    scrivi(kPiQuotaPrimoPiano, "420");
    EXPECT_EQ(w().AnteprimeDisegnate, disegnate);
    EXPECT_FALSE(w().UltimaAnteprima().Disegnata);
    EXPECT_DOUBLE_EQ(AltezzaTotale(w().dati()), 420 + 2 * 300);
}

}  // namespace
}  // namespace dunor
