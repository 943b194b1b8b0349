// The wall window as a user drives it, headless: each kind from the wall menu, the boxes and
// their corrections, the counts and the grids, method, code and units, the coefficient grids
// as the values in force, the project saved and read back, the defaults block, damaged files.
#include <gtest/gtest.h>

#include "app/dunor.h"
#include "common/tabella_moduli.h"
#include "runtime/text.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_file.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/report/relazione_sl.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "dialogs/sismica/dati_sismici.h"
#include "tests/modules/retaining_wall/muro_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraMuro;

TEST_F(FinestraMuro, OgniTipoDalMenuConISuoiDati) {
    struct Caso {
        int voce;
        const char* tipo;
        const char* altezza;
    } casi[] = {{1, "Muro a gravità", "300"}, {2, "Muro a mensola", "600"}, {3, "Muro di cantina", "600"}};
    for (const Caso& c : casi) {
        apri(c.voce);
        EXPECT_EQ(w().dati().TipoMuro, c.tipo);
        EXPECT_EQ(dunor().Tag(), c.tipo);
        EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
        EXPECT_EQ(box(kMuroAltezzaMuro), c.altezza) << c.tipo;
        EXPECT_EQ(w().SSTab1.Tabs(), 5);
        EXPECT_EQ(w().SSTab1.TabCaption(3), "Coeff. SLU Statici");
        EXPECT_EQ(w().GridStrati.Rows(), 3) << "two layers";
        EXPECT_EQ(w().GridProfiloTer.Rows(), 3) << "two sides";
        EXPECT_EQ(w().GridStrati.TextMatrix(1, 1), "200");
        EXPECT_EQ(w().GridStrati.TextMatrix(2, 1), "") << "the last layer's height is not shown";
        EXPECT_EQ(w().GridStrati.TextMatrix(1, 5), "23,333");
        EXPECT_EQ(w().GridProfiloTer.TextMatrix(2, 3), "1500");
        EXPECT_EQ(w().GridStat.TextMatrix(12, 2), "1,15");
        EXPECT_EQ(w().GridStat.TextMatrix(12, 5), "1,1");
        EXPECT_EQ(w().GridStat.TextMatrix(2, 5), "1,25") << "global stability shows A2+M2";
        EXPECT_EQ(w().GridSism.TextMatrix(11, 4), "1,2");
        EXPECT_EQ(w().Combo1.Text(), "B450C");
        EXPECT_EQ(w().cmbNorma.Text(), "NTC 2018");
        EXPECT_EQ(Metodo.MetodoCalcolo, 1);
        EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
        EXPECT_EQ(OpzioniModulo.FiLegatura, 6);
        EXPECT_EQ(OpzioniModulo.TipoEstremi, 3);
        EXPECT_FALSE(Modulo.DatiModificati);
        const bool gravita = c.voce == 1, cantina = c.voce == 3;
        EXPECT_EQ(w().frm_fe.Visible(), !gravita) << "no steel frame for a gravity wall";
        EXPECT_EQ(w().chkSperone.Enabled(), !gravita);
        EXPECT_EQ(w().chkMensolaAereaIn.Enabled(), !gravita);
        EXPECT_EQ(w().chkMensolaAereaEs.Enabled(), !gravita);
        EXPECT_EQ(w().TXT_Dati[kMuroKhSito].Enabled(), !cantina);
        EXPECT_EQ(w().TXT_Dati[kMuroKhSito].BackColor(), cantina ? kGrigioDisattivo : platform::vbWindowBackground);
        EXPECT_EQ(w().dati().BetaMRibSLV, cantina ? 1 : 0.57);
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
}

// The boxes as typed: the corrections, a minus only where it belongs, a second separator
// refused; the results stay available after an edit of the global-stability boxes.
TEST_F(FinestraMuro, CaselleCorrezioniETasti) {
    apri(2);
    // A check box ticked is a change the project asks to save before it closes.
    ASSERT_FALSE(Modulo.DatiModificati);
    scheda(1);
    w().chkSperone.click();
    EXPECT_EQ(w().dati().Sperone, 1);
    EXPECT_TRUE(Modulo.DatiModificati);
    EXPECT_FALSE(w().TXT_Dati[kMuroAltezzaFondMonte].Enabled());
    w().chkSperone.click();
    scrivi(kMuroLarghezzaFondazione, "200", 1);
    EXPECT_EQ(box(kMuroLarghezzaFondazione), "380") << "foot 80 + heel 300";
    scrivi(kMuroLarghezzaSbalzoMonte, "350", 1);
    EXPECT_EQ(box(kMuroLarghezzaFondazione), "430");
    scrivi(kMuroLarghezzaSbalzoMonte, "100", 1);
    EXPECT_EQ(box(kMuroLarghezzaFondazione), "430") << "never narrowed";
    scrivi(kMuroProfonditaPosa, "20", 1);
    EXPECT_EQ(box(kMuroProfonditaPosa), "60");
    EXPECT_EQ(w().dati().ProfonditaPosa, 60);
    scrivi(kMuroSpessoreTesta, "-4", 1);
    EXPECT_EQ(box(kMuroSpessoreTesta), "4") << "no minus in box 8";
    scrivi(kMuroPendenzaParamento, "-2,5,5", 1);
    EXPECT_EQ(box(kMuroPendenzaParamento), "-2,55");
    EXPECT_DOUBLE_EQ(w().dati().PendenzaInterna, -0.0255);
    scrivi(kMuroNumStrati, "0", 2);
    EXPECT_EQ(box(kMuroNumStrati), "1");
    EXPECT_EQ(w().dati().NumStrati, 1);
    // Enter moves along the tab's cycle.
    scheda(1);
    w().TXT_Dati[kMuroSpessorePiede].SetFocus();
    w().press_key(13);
    EXPECT_TRUE(w().TXT_Dati[kMuroPendenzaParamento].focused());
    // Boxes 36 … 40 leave the results available.
    w().DatiModificati = false;
    w().TXT_Dati[kMuroMagliaX].SetText("75");
    EXPECT_FALSE(w().DatiModificati);
    EXPECT_EQ(w().dati().MagliaX, 75);
    w().TXT_Dati[kMuroAltezzaMuro].SetText("650");
    EXPECT_TRUE(w().DatiModificati);
}

// Layer count 2 → 3 → 2: the rows that remain keep their values, the new layer starts empty.
TEST_F(FinestraMuro, ContiDegliStratiEDeiLati) {
    apri(2);
    digita(w().GridStrati, 2, 1, 3, "30");
    EXPECT_EQ(w().dati().Strati[1].AngoloAttrito, 30);
    scrivi(kMuroNumStrati, "3", 2);
    ASSERT_EQ(w().GridStrati.Rows(), 4);
    EXPECT_EQ(w().GridStrati.TextMatrix(1, 3), "30");
    EXPECT_EQ(w().GridStrati.TextMatrix(2, 3), "36");
    EXPECT_EQ(w().GridStrati.TextMatrix(3, 2), "0");
    EXPECT_EQ(w().dati().Strati[1].NumLatiProfiloInf, 1) << "its lower boundary kept";
    EXPECT_EQ(w().dati().Strati.size(), 4u);
    digita(w().GridStrati, 2, 3, 2, "1800");
    scrivi(kMuroNumStrati, "2", 2);
    ASSERT_EQ(w().GridStrati.Rows(), 3);
    EXPECT_EQ(w().GridStrati.TextMatrix(2, 3), "36");
    EXPECT_EQ(w().dati().Strati.size(), 3u);
    // The last layer's height stores 5000 whatever is typed.
    digita(w().GridStrati, 2, 2, 1, "7");
    EXPECT_EQ(w().dati().Strati[2].AltezzaStrato, 5000);
    EXPECT_EQ(w().GridStrati.TextMatrix(2, 1), "");
    // A minus only in the first side's rise.
    digita(w().GridProfiloTer, 2, 1, 2, "-40");
    EXPECT_EQ(w().dati().LatoDh[1], -40);
    digita(w().GridProfiloTer, 2, 2, 2, "-40");
    EXPECT_EQ(w().dati().LatoDh[2], 40);
    scrivi(kMuroNumLatiProfilo, "3", 2);
    EXPECT_EQ(w().GridProfiloTer.Rows(), 4);
    EXPECT_EQ(w().GridProfiloTer.TextMatrix(1, 2), "-40");
}

// Method and code go together; units change labels only.
TEST_F(FinestraMuro, MetodoNormaEUnita) {
    apri(2);
    dunor().OpzTA.SetValue(true);
    EXPECT_EQ(Metodo.MetodoCalcolo, 0);
    EXPECT_EQ(w().cmbNorma.Text(), "D.M. 1996");
    EXPECT_TRUE(w().TXT_Dati[kMuroSigmaCAmm].Visible());
    EXPECT_FALSE(w().TXT_Dati[kMuroFcd].Visible());
    EXPECT_FALSE(w().SSTab1.TabEnabled(kSchedaCoeffStatici));
    EXPECT_TRUE(w().frmSismaDM.Visible());
    w().cmbNorma.SetListIndex(1);
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_TRUE(dunor().OpzSL.Value());
    EXPECT_TRUE(w().SSTab1.TabEnabled(kSchedaCoeffStatici));
    EXPECT_TRUE(w().TXT_Dati[kMuroFcd].Visible());
    const DatiMuro prima = w().dati();
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kMuroForzaOrizzontaleTesta].Caption(), "[daN]");
    EXPECT_EQ(w().LB_UniMis[kMuroRck].Caption(), "[daN/cm²]");
    EXPECT_EQ(w().dati(), prima);
    Unita.SistemaUniMis = "ST";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kMuroMomentoTesta].Caption(), "[kgm]");
    EXPECT_EQ(w().dati(), prima);
}

// The coefficients typed are those in force: the grid and the record agree after the static
// editor is left, after a save and a reopening (they used to go back to the defaults).
TEST_F(FinestraMuro, CoefficientiDigitatiRestanoInVigore) {
    apri(2);
    digita(w().GridStat, kSchedaCoeffStatici, 12, 2, "1,2");
    EXPECT_EQ(w().dati().CoeffStatici.GammaR[kVerRibaltamento], 1.2);
    w().GridStat.click_cell(5, 3);  // the editor left
    EXPECT_EQ(w().GridStat.TextMatrix(12, 2), "1,2");
    EXPECT_EQ(w().dati().CoeffStatici.GammaR[kVerRibaltamento], 1.2);
    EXPECT_EQ(w().dati().CoeffStatici.GammaR[kVerScorrimento], 1.1);
    digita(w().GridSism, kSchedaCoeffSismici, 8, 2, "1,1");
    EXPECT_EQ(w().dati().CoeffSismici.GammaG2Fav[kSetA2M2], 1.1);
    ASSERT_TRUE(salva("coeff.mur"));
    ASSERT_TRUE(riapri("coeff.mur"));
    EXPECT_EQ(w().GridStat.TextMatrix(12, 2), "1,2");
    EXPECT_EQ(w().dati().CoeffStatici.GammaR[kVerRibaltamento], 1.2);
    EXPECT_EQ(w().dati().CoeffSismici.GammaG2Fav[kSetA2M2], 1.1);
    // The restore button brings back the default table, grid and record alike.
    scheda(kSchedaCoeffStatici);
    w().cmd_default_stat.click();
    EXPECT_EQ(w().GridStat.TextMatrix(12, 2), "1,15");
    EXPECT_EQ(w().dati().CoeffStatici.GammaR[kVerRibaltamento], 1.15);
}

// Saved, reopened, saved again: the same bytes; a basement wall keeps its typed φ, c', δ and a
// precast foundation its own friction.
TEST_F(FinestraMuro, SalvaRiapriSalvaUgualeByte) {
    apri(3);
    digita(w().GridStrati, 2, 1, 3, "31,5");
    digita(w().GridStrati, 2, 1, 4, "0,1");
    digita(w().GridStrati, 2, 1, 5, "21");
    w().opt_AttritoMuro[1].SetValue(true);
    scrivi(kMuroAttritoFondazione, "19,5", 2);
    scrivi(kMuroAltezzaMuro, "550,5", 1);
    ASSERT_TRUE(salva("cantina.mur"));
    const std::string primo = rt::read_file(lavori() / "cantina.mur");
    ASSERT_TRUE(riapri("cantina.mur"));
    EXPECT_EQ(w().dati().TipoMuro, "Muro di cantina");
    EXPECT_EQ(w().dati().Strati[1].AngoloAttrito, 31.5);
    EXPECT_EQ(w().dati().Strati[1].Coesione, 0.1);
    EXPECT_EQ(w().dati().Strati[1].AttritoTerraMuro, 21);
    EXPECT_EQ(w().dati().TipoFondazione, 1);
    EXPECT_EQ(box(kMuroAttritoFondazione), "19,5");
    EXPECT_EQ(box(kMuroAltezzaMuro), "550,5");
    w().Esegui();
    EXPECT_EQ(w().dati().Strati[1].AngoloAttrito, 31.5) << "the run never writes the typed values";
    ASSERT_TRUE(salva("cantina2.mur"));
    EXPECT_EQ(rt::read_file(lavori() / "cantina2.mur"), primo);
    // "Nuovo": the example wall of the same kind, its values in the boxes as in the record, untitled.
    Modulo.DatiModificati = false;
    ASSERT_TRUE(dunor().MNU_File_Nuovo_Click());
    EXPECT_EQ(w().dati().TipoMuro, "Muro di cantina");
    EXPECT_EQ(box(kMuroAltezzaMuro), "600");
    EXPECT_EQ(w().dati().AltezzaMuro, 600);
    EXPECT_EQ(w().GridStrati.TextMatrix(1, 3), "32");
    EXPECT_EQ(w().dati().TipoFondazione, 0);
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
}

// "Salva valori default" rewrites the open kind's block and no other line.
TEST_F(FinestraMuro, SalvaDefaultRiscriveSoloIlBloccoDelTipo) {
    const std::vector<std::string> prima = righe(ini());
    apri(2);
    scrivi(kMuroAltezzaMuro, "650", 1);
    dunor().MNU_Opzioni_SalvaINI.click();
    ui.answer_message(platform::vbNo);
    const std::vector<std::string> dopo = righe(ini());
    ASSERT_EQ(dopo.size(), prima.size());
    std::size_t inizio = 0;
    while (inizio < prima.size() && prima[inizio] != "***MURO A MENSOLA") ++inizio;
    ASSERT_LT(inizio, prima.size());
    int cambiate = 0;
    for (std::size_t i = 0; i < prima.size(); ++i) {
        if (prima[i] == dopo[i]) continue;
        ++cambiate;
        EXPECT_GT(i, inizio);
        EXPECT_LT(i, inizio + 234) << "outside the block: " << prima[i];
    }
    EXPECT_GE(cambiate, 1);
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();
    apri(2);
    EXPECT_EQ(box(kMuroAltezzaMuro), "650");
}

// Damaged projects are told and change nothing: the open wall stays as it was.
TEST_F(FinestraMuro, ProgettiDanneggiatiLascianoQuelloAperto) {
    apri(2);
    scrivi(kMuroAltezzaMuro, "480", 1);
    ASSERT_TRUE(salva("buono.mur"));
    const std::vector<std::string> buono = righe(lavori() / "buono.mur");
    const std::size_t strati = 2 + 22 + kMuroNumStrati;
    const std::size_t n_primo = 2 + 22 + 54 + 3 * 2 + 9;
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
    };
    std::vector<Caso> casi = {{"cut after the boxes", {buono.begin(), buono.begin() + 2 + 22 + 54}},
                              {"30 lower sides", buono},
                              {"200000000 layers", buono},
                              {"a letter for the layers", buono},
                              {"a kind line of no wall kind", buono},
                              {"an empty kind line", buono}};
    casi[1].righe[n_primo] = "30";
    casi[2].righe[strati] = "200000000";
    casi[3].righe[strati] = "x";
    casi[4].righe[0] = "Mubo a mensola";
    casi[5].righe[0] = "";
    for (const Caso& c : casi) {
        scrivi_file(lavori() / "guasto.mur", c.righe);
        const std::size_t messaggi_prima = ui.messages().size();
        ui.answer_file_dialog((lavori() / "guasto.mur").string());
        dunor().MNU_File_Apri.click();
        ASSERT_GT(ui.messages().size(), messaggi_prima) << c.nome;
        EXPECT_EQ(ui.messages().back().text, "Il file selezionato non è valido.") << c.nome;
        ASSERT_NE(dynamic_cast<Muro*>(Modulo.FormModulo), nullptr) << c.nome;
        EXPECT_EQ(box(kMuroAltezzaMuro), "480") << c.nome;
        EXPECT_EQ(Percorsi.NomeFile, "buono.mur") << c.nome;
    }
    EXPECT_EQ(righe(lavori() / "buono.mur"), buono) << "nothing written";
}

// A project whose first line names no wall kind, opened in a fresh program, is not a wall's
// project: it was opened as a cantilever wall, and a bare save wrote "Muro a mensola" over it.
TEST_F(FinestraMuro, UnaRigaDelTipoSenzaMuroNonEUnProgetto) {
    const fs::path file = lavori() / "tipo.mur";
    fs::copy_file(fs::path(DUNOR_FIXTURES_DIR) / "retaining_wall" / "muro-tipo-sconosciuto.mur", file);
    const std::string prima = rt::read_file(file);
    ui.answer_file_dialog(file.string());
    dunor().MNU_File_Apri.click();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, "Il file selezionato non è valido.");
    EXPECT_FALSE(Modulo.ModuloAperto);
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(rt::read_file(file), prima);
}

// The example blocks shipped in "Dunor.ini" are what the writer makes from the example data,
// and the ***12 block of "Dunor.cfg" holds the same eleven options.
TEST_F(FinestraMuro, BlocchiDistribuitiSonoGliEsempi) {
    const std::vector<std::string> spediti = righe(fs::path(DUNOR_DATA_DIR) / "Dunor.ini");
    rt::set_decimal_separator('.');
    for (const char* tipo : kTipiMuro) {
        const std::string chiave = "***" + rt::ucase(tipo);
        std::size_t i = 0;
        while (i < spediti.size() && spediti[i] != chiave) ++i;
        ASSERT_LT(i, spediti.size()) << chiave;
        const fs::path p = testing::temp_root() / "blocco.txt";
        {
            rt::TextFileWriter f(p);
            ScriviCorpoMuro(f, DatiDemo(tipo));
            StatoOpzioniModulo o;
            o.FiMinPrinc = 12, o.FiMinRipart = 8, o.FiMinStaf = 8, o.PassoMinStaf = 10, o.AncorL = 20;
            o.NumSezCampata = 9, o.AltTitolo = 5, o.AltTesto = 3, o.AltQuote = 2.5, o.FiLegatura = 6;
            ScriviOpzioniMuro(f, o);
            f.close();
        }
        const std::vector<std::string> attese = righe(p);
        ASSERT_LE(i + 1 + attese.size(), spediti.size());
        EXPECT_EQ(std::vector<std::string>(spediti.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                           spediti.begin() + static_cast<std::ptrdiff_t>(i + 1 + attese.size())),
                  attese)
            << chiave;
        if (i + 1 + attese.size() < spediti.size()) {
            EXPECT_TRUE(spediti[i + 1 + attese.size()].starts_with("***"));
        }
        if (std::string(tipo) == "Muro a mensola") {
            const std::vector<std::string> cfg = righe(fs::path(DUNOR_DATA_DIR) / "Dunor.cfg");
            std::size_t j = 0;
            while (j < cfg.size() && cfg[j] != "***12") ++j;
            ASSERT_LT(j + 11, cfg.size());
            for (std::size_t r = 0; r < 11; ++r) EXPECT_EQ(cfg[j + 1 + r], attese[attese.size() - 11 + r]) << r;
        }
    }
    rt::set_decimal_separator(',');
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The seismic button: OK takes the site's coefficients (the wall's rounded to four decimals in
// its box, the SLD and SLV ones from the accelerations and βm, each vertical one half);
// "Annulla" changes nothing.
TEST_F(FinestraMuro, PulsanteSismicoOkEAnnulla) {
    apri(2);
    scheda(kSchedaTerreno);
    ui.on_modal("DatiSismici", [](platform::Form& f) {
        auto& d = dynamic_cast<DatiSismici&>(f);
        d.txtLON.type("13,4");
        d.txtLAT.type("42,35");
        d.GridDati.click_cell(0, 1);
        d.cmbDati.choose("SLV --> Pvr=10%");
        d.GridDati.click_cell(1, 1);
        d.cmbDati.choose("B");
        d.GridDati.click_cell(2, 1);
        d.cmbDati.choose("T1");
        d.cmdOK.click();
    });
    w().cmdDatiSism.click();
    const DatiMuro& m = w().dati();
    const ScambioSismico& s = m.ValoriSismici;
    const double ag_sld = s(37).numero(), ag_slv = s(19).numero();
    ASSERT_GT(ag_slv, 0);
    EXPECT_NEAR(m.KhScorrSLD, ag_sld * 0.47 / 10, 1e-12);
    EXPECT_NEAR(m.KhRibSLD, ag_sld * 0.705 / 10, 1e-12);
    EXPECT_NEAR(m.KhRibSLV, ag_slv * 0.57 / 10, 1e-12);
    EXPECT_NEAR(m.KhStabSLD, ag_sld * s(1).numero() / 10, 1e-12);
    EXPECT_DOUBLE_EQ(m.KvRibSLV, m.KhRibSLV / 2);
    EXPECT_EQ(box(kMuroKhMuro), rt::format_number(s(21).numero(), "0.0000"));
    EXPECT_DOUBLE_EQ(m.KvMuro, m.KhMuro / 2);
    EXPECT_EQ(box(kMuroKvMuro), rt::number_text(m.KhMuro / 2));
    EXPECT_EQ(m.Comune, s(34).testo());
    EXPECT_TRUE(w().DatiModificati);
    // Saved and read back, the coefficients are those in force.
    const DatiMuro prima = w().dati();
    ASSERT_TRUE(salva("sisma.mur"));
    const std::string primo = rt::read_file(lavori() / "sisma.mur");
    ASSERT_TRUE(riapri("sisma.mur"));
    EXPECT_DOUBLE_EQ(w().dati().KhMuro, prima.KhMuro);
    EXPECT_NEAR(w().dati().KhRibSLV, prima.KhRibSLV, 1e-13) << "fifteen digits in the file";
    ASSERT_TRUE(salva("sisma2.mur"));
    EXPECT_EQ(rt::read_file(lavori() / "sisma2.mur"), primo);

    const DatiMuro aperta = w().dati();
    ui.on_modal("DatiSismici", [](platform::Form& f) { dynamic_cast<DatiSismici&>(f).cmdAnnulla.click(); });
    scheda(kSchedaTerreno);
    w().cmdDatiSism.click();
    EXPECT_EQ(w().dati(), aperta);
}

// Three municipalities searched by name, then the island Lipari and OK: the wall takes Lipari's
// values and names the island alone, with no municipality of the earlier searches; saved and
// opened again, the project names the same site.
TEST_F(FinestraMuro, PulsanteSismicoIsolaDopoAltreRicerche) {
    apri(2);
    scheda(kSchedaTerreno);
    ui.on_modal("DatiSismici", [](platform::Form& f) {
        auto& d = dynamic_cast<DatiSismici&>(f);
        d.GridDati.click_cell(0, 1);
        d.cmbDati.choose("SLV --> Pvr=10%");
        d.GridDati.click_cell(1, 1);
        d.cmbDati.choose("B");
        d.GridDati.click_cell(2, 1);
        d.cmbDati.choose("T1");
        d.opzInput1.click();
        for (const char* c : {"Lipari", "Capri", "Potenza"}) d.cmbNomeComune.choose(c);
        d.opzInput3.click();
        d.cmbIsole.choose("Lipari");
        d.cmdOK.click();
    });
    w().cmdDatiSism.click();
    const DatiMuro& m = w().dati();
    EXPECT_DOUBLE_EQ(m.ValoriSismici(16).numero(), static_cast<float>(2.2));  // Lipari's ag at 475 years
    EXPECT_EQ(m.Comune, "");
    EXPECT_EQ(m.Isola, "Lipari");
    EXPECT_EQ(LuogoSitoMuro(m.Comune, m.Isola, "comune"), "nel territorio di Lipari (Isole)");
    ASSERT_TRUE(salva("isola.mur"));
    ASSERT_TRUE(riapri("isola.mur"));
    EXPECT_EQ(w().dati().Comune, "");
    EXPECT_EQ(w().dati().Isola, "Lipari");
}

}  // namespace
}  // namespace dunor
