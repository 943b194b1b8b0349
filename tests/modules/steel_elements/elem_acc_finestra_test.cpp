// The steel-elements window driven as a user drives it, headless: the module from the menu with
// the shipped defaults, the truss boxes through their keys and Enter, the kinds' tabs, "Elabora"
// with bad and good data, the project saved, closed and opened again, damaged projects refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/dunor.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/steel_elements/analysis/elem_acc_file.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/ui/bars.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "runtime/trap.h"
#include "tests/support/sessione_modulo.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FinestraElemAcc : public testing::SessioneModulo<ElemAcc, kModuloElemAcc> {
protected:
    // The kind's tab, then box i emptied and `testo` typed key by key.
    void scrivi(int tipo, int i, const std::string& testo) {
        if (w().SSTab2.Tab() != tipo) w().SSTab2.select_tab(tipo);
        auto& b = w().Caselle(tipo)[i];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        if (testo.empty())
            b.SetText("");
        else
            w().type(testo);
    }
    std::vector<std::string> testi(int tipo) {
        std::vector<std::string> t;
        for (int i = 1; i <= kCaselleTipo[tipo]; ++i) t.push_back(w().Caselle(tipo)[i].Text());
        return t;
    }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    void apri(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
    }
    bool riapri(const std::string& nome) {
        dunor().MNU_File_ChiudiMod.click();
        apri(nome);
        return dynamic_cast<ElemAcc*>(Modulo.FormModulo) != nullptr;
    }
    bool attivo(int pulsante) { return dunor().BarraStrum.Buttons(pulsante).Enabled(); }
    std::vector<std::string> righe_file(const fs::path& p) {
        rt::TextFileReader f(p);
        std::vector<std::string> r;
        while (!f.at_end()) r.push_back(f.read_line());
        return r;
    }
    void scrivi_file(const fs::path& p, const std::vector<std::string>& r) {
        rt::TextFileWriter f(p);
        for (const std::string& l : r) f.write_line(l);
        f.close();
    }
};

TEST_F(FinestraElemAcc, OpensFromTheMenuOnTheTrussTabWithTheShippedDefaults) {
    apri_modulo();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(Percorsi.EstensioneModulo, ".acc");
    EXPECT_TRUE(w().Caption().starts_with(Modulo.TitoloModulo[kModuloElemAcc] + " (")) << w().Caption();
    EXPECT_EQ(w().SSTab1.Tab(), 1);
    EXPECT_EQ(w().SSTab1.TabCaption(1), " Trave Reticolare");
    for (int t : {0, 2, 3}) EXPECT_FALSE(w().SSTab1.TabEnabled(t)) << t;
    EXPECT_EQ(w().SSTab2.Tabs(), 5);
    EXPECT_EQ(w().SSTab2.TabCaption(2), "MOHNIE'");
    EXPECT_FALSE(dunor().cmdElabora.Enabled());
    EXPECT_FALSE(attivo(20)) << "no module options";
    EXPECT_TRUE(fs::is_directory(lavori() / "Img"));
    // The shipped block: the five trusses, class Fe 360 with its stresses, the joint's profiles.
    EXPECT_EQ(testi(kShed), (std::vector<std::string>{"4", "150", "80", "160", "1000"}));
    EXPECT_EQ(testi(kInglese), (std::vector<std::string>{"4", "150", "80", "200", "1000"}));
    EXPECT_EQ(w().dati().AltFinShe, 160);
    ASSERT_EQ(w().cmbAcciaio.ListCount(), 3);
    EXPECT_EQ(w().cmbAcciaio.Text(), "Fe 360");
    EXPECT_EQ(w().Classe().TensioneAmm, 1600);
    EXPECT_NEAR(w().Classe().TensioneAmmTang, 923.76, 0.005);
    EXPECT_EQ(w().cmbPilastro.Text(), "HEA 200");
    EXPECT_EQ(w().cmbTraveSn.Text(), "IPE 200");
    const auto tabella = LeggiProfiliAcciaio(fs::path(DUNOR_DATA_DIR) / kFileProfiliAcciaio);
    EXPECT_EQ(w().cmbPilastro.ListCount(), static_cast<int>(ElencoProfili(tabella, 'H', 'H').size()));
    EXPECT_EQ(w().cmbTraveAnt.ListCount(), static_cast<int>(tabella.Profili.size() - ElencoProfili(tabella, 'H', 'H').size()));
    EXPECT_EQ(OpzioneScelta(w().dati(), 0), kOpzSaldata);
    // The sketch of the shed shows at once, without numbers, and the picture keeps it.
    EXPECT_EQ(w().UltimaAnteprima.Aste.size(), 17u);
    EXPECT_TRUE(w().UltimaAnteprima.Numeri.empty());
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima.Lato, 680);
    std::size_t linee = 0;
    for (const platform::DrawOp& op : w().Picture3.ops()) {
        if (std::holds_alternative<platform::LineOp>(op)) ++linee;
        EXPECT_TRUE(std::visit([](const auto& o) { return o.state.persistent; }, op));
    }
    EXPECT_GE(linee, 6u + 17u + 5u * 3u) << "supports, members, arrows";
}

// A "Dunor.ini" without the block: the class list is filled all the same, Fe 360.
TEST_F(FinestraElemAcc, ANewProjectWithoutDefaultsHasItsSteelClass) {
    const fs::path ini = fs::path(rt::map_path(Percorsi.PercorsoConfig + Percorsi.FileIni));
    const fs::path fornito = fs::path(rt::map_path(Percorsi.PercorsoProgramma + Percorsi.FileIni));
    for (const fs::path& p : {ini, fornito}) {
        if (!fs::exists(p)) continue;
        auto r = righe_file(p);
        std::vector<std::string> senza;
        bool dentro = false;
        for (const std::string& l : r) {
            if (l.starts_with("***")) dentro = l == "***ELEMACC";
            if (!dentro) senza.push_back(l);
        }
        scrivi_file(p == fornito ? testing::temp_root() / "senza.ini" : p, senza);
    }
    // The program folder is the checkout's data: the program reads a copy without the block.
    Percorsi.PercorsoProgramma = (testing::temp_root() / "").string();
    fs::copy_file(fs::path(DUNOR_DATA_DIR) / kFileProfiliAcciaio, testing::temp_root() / kFileProfiliAcciaio);
    fs::rename(testing::temp_root() / "senza.ini", testing::temp_root() / Percorsi.FileIni);
    apri_modulo();
    EXPECT_EQ(w().cmbAcciaio.ListCount(), 3);
    EXPECT_EQ(w().cmbAcciaio.Text(), "Fe 360");
    EXPECT_EQ(w().Classe().ClasseAcciaio, "Fe 360");
    EXPECT_EQ(w().Classe().TensioneAmm, 1600);
    EXPECT_NEAR(w().Classe().TensioneAmmTang, 923.76, 0.005);
    EXPECT_GT(w().cmbTraveAnt.ListCount(), 0);
    EXPECT_EQ(testi(kShed), std::vector<std::string>(5, ""));
}

TEST_F(FinestraElemAcc, TypingEachKindWithTheKeyFilterAndEnter) {
    apri_modulo();
    // Shed: a point typed is the user's comma, and reads 152.5 (not 1525).
    scrivi(kShed, 2, "152.5");
    EXPECT_EQ(w().txt_Shed[2].Text(), "152,5");
    EXPECT_EQ(w().dati().LungTrattiShe, 152.5);
    EXPECT_EQ(w().UltimoSegnato, 2) << "the preview follows the box typed";
    scrivi(kShed, 2, "15.2.5,");
    EXPECT_EQ(w().txt_Shed[2].Text(), "15,25") << "a second separator is refused";
    scrivi(kShed, 3, "-8a0");
    EXPECT_EQ(w().txt_Shed[3].Text(), "80") << "no minus but in the load, no letters";
    scrivi(kShed, 5, "-500");
    EXPECT_EQ(w().dati().AzioneNodiShe, -500);
    // Enter: the next box, from the last back to the first.
    w().press_key(13);
    EXPECT_EQ(w().CampoCorrente, 1);
    EXPECT_EQ(w().ActiveControl(), &w().txt_Shed[1]);
    w().press_key(13);
    EXPECT_EQ(w().ActiveControl(), &w().txt_Shed[2]);

    // Each other kind through its tab.
    const int anteprime = w().AnteprimeDisegnate;
    w().SSTab2.select_tab(kMohnie);
    EXPECT_TRUE(w().SenzaNumeri);
    EXPECT_GT(w().AnteprimeDisegnate, anteprime) << "a kind chosen redraws the preview";
    scrivi(kMohnie, 1, "6");
    scrivi(kMohnie, 2, "1,5");
    scrivi(kMohnie, 3, "-1");
    EXPECT_EQ(w().dati().NumTrattiMoh, 6);
    EXPECT_EQ(w().dati().LungTrattiMoh, 1.5);
    w().press_key(13);
    EXPECT_EQ(w().ActiveControl(), &w().txt_Mohnie[1]);
    scrivi(kNeville, 3, "250");
    scrivi(kCapriata, 1, "1200");
    scrivi(kInglese, 4, "2,5");
    EXPECT_EQ(w().dati().AzioneNodiNev, 250);
    EXPECT_EQ(w().dati().LuceCap, 1200);
    EXPECT_EQ(w().dati().AltColmoIng, 2.5);
    EXPECT_TRUE(Modulo.DatiModificati);
}

TEST_F(FinestraElemAcc, ElaboraRefusesBadDataOnItsBoxAndPassesGoodData) {
    apri_modulo();
    struct Caso {
        int tipo, casella;
        const char* testo;
        int focus;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{kShed, 1, "2,5", 1, kValoreNonAmmesso}, Caso{kShed, 1, "100000000", 1, kValoreNonAmmesso},
                          Caso{kShed, 1, "", 1, kValoreNonAmmesso}, Caso{kMohnie, 1, "3", 1, kValoreNonPari},
                          Caso{kInglese, 1, "0", 1, kValoreNonAmmesso}, Caso{kCapriata, 1, "0", 1, kValoreNonAmmesso},
                          Caso{kNeville, 2, ",", 2, kValoreNonAmmesso},
                          // Panels of 10^12 cm (13 digits typed) and loads no profile carries.
                          Caso{kShed, 2, "1000000000000", 2, "Valore del campo dati non ammesso (max 6000 cm)."},
                          Caso{kMohnie, 3, "-900000", 3,
                               "Valore del campo dati non ammesso (max 850000 kg, in valore assoluto)."}}) {
        // The shipped data of the kind, then the one bad box.
        if (c.casella != 1) scrivi(c.tipo, 1, "4");
        scrivi(c.tipo, c.casella, c.testo);
        const std::size_t prima = messaggi().size();
        const std::size_t accettati = w().TralicciAccettati.size();
        w().cmdTralic.click();
        ASSERT_EQ(messaggi().size(), prima + 1) << c.tipo << " " << c.testo;
        EXPECT_EQ(messaggi().back(), c.messaggio) << c.tipo << " " << c.testo;
        EXPECT_EQ(w().ActiveControl(), &w().Caselle(c.tipo)[c.focus]) << c.tipo << " " << c.testo;
        EXPECT_EQ(w().TralicciAccettati.size(), accettati) << "no solver runs";
        EXPECT_FALSE(attivo(31));
        EXPECT_FALSE(attivo(5));
        EXPECT_FALSE(dunor().MNU_Vista_Disegni.Enabled());
        EXPECT_FALSE(dunor().MNU_File_Esporta.Enabled());
        EXPECT_FALSE(dunor().MNU_Opz_Modulo.Enabled());
    }
    // Both shed heights 0: on "Altezza finale"; one of them 0 is a triangular end.
    scrivi(kShed, 1, "4");
    scrivi(kShed, 2, "150");
    scrivi(kShed, 3, "0");
    scrivi(kShed, 4, "0");
    w().cmdTralic.click();
    EXPECT_EQ(w().ActiveControl(), &w().txt_Shed[4]);
    scrivi(kShed, 4, "160");
    const std::size_t prima = messaggi().size();
    w().cmdTralic.click();
    EXPECT_EQ(messaggi().size(), prima) << (messaggi().empty() ? "" : messaggi().back());
    ASSERT_FALSE(w().TralicciAccettati.empty());
    EXPECT_EQ(w().TralicciAccettati.back(), kShed);
    EXPECT_EQ(w().PosTabRelazione, 550);
    EXPECT_FALSE(attivo(31));
}

TEST_F(FinestraElemAcc, SavedClosedAndOpenedAgain) {
    apri_modulo();
    scrivi(kShed, 2, "152.5");
    scrivi(kInglese, 3, "0");
    w().cmbAcciaio.choose(1);
    EXPECT_EQ(w().Classe().TensioneAmm, 1900);
    ASSERT_TRUE(salva("nodo.acc"));
    const auto righe = righe_file(lavori() / "nodo.acc");
    ASSERT_EQ(righe.size(), 1u + kRigheCorpoElemAcc + kRigheOpzioniElemAcc);
    EXPECT_TRUE(righe[0].starts_with("DUNOR"));
    EXPECT_EQ(righe[14], "IPE 200");
    EXPECT_EQ(rt::trim(righe[50]), "1");
    EXPECT_EQ(righe[52], "152,5");
    // Saved again without a change: the same file.
    const std::string una = rt::read_file(lavori() / "nodo.acc");
    ASSERT_TRUE(salva("nodo.acc"));
    EXPECT_EQ(rt::read_file(lavori() / "nodo.acc"), una);

    ASSERT_TRUE(riapri("nodo.acc"));
    EXPECT_EQ(Percorsi.NomeFile, "nodo.acc");
    EXPECT_EQ(w().txt_Shed[2].Text(), "152,5");
    EXPECT_EQ(w().dati().LungTrattiShe, 152.5);
    EXPECT_EQ(w().txt_Inglese[3].Text(), "0");
    EXPECT_EQ(w().cmbAcciaio.Text(), "Fe 430");
    EXPECT_NEAR(w().Classe().TensioneAmmTang, 1096.97, 0.005);
    EXPECT_EQ(w().cmbPilastro.Text(), "HEA 200");
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima.Lato, 4 * 152.5 + 80) << "the sketch of the project read";

    // Written under "." with another left profile: read here under "," the same.
    auto punto = righe;
    punto[52] = "152.5";
    punto[14] = "IPE 240";
    scrivi_file(lavori() / "punto.acc", punto);
    ASSERT_TRUE(riapri("punto.acc"));
    EXPECT_EQ(w().txt_Shed[2].Text(), "152,5");
    EXPECT_EQ(w().dati().LungTrattiShe, 152.5);
    EXPECT_EQ(w().cmbTraveSn.Text(), "IPE 240");
}

// A damaged project is refused whole: the project open stays as it was, and a save keeps its data.
TEST_F(FinestraElemAcc, DamagedProjectsAreRefusedAndNothingIsLost) {
    apri_modulo();
    scrivi(kShed, 1, "6");
    ASSERT_TRUE(salva("primo.acc"));
    auto primo = righe_file(lavori() / "primo.acc");
    primo[14] = "IPE 240";
    scrivi_file(lavori() / "buono.acc", primo);
    ASSERT_TRUE(riapri("buono.acc"));
    const auto righe = righe_file(lavori() / "buono.acc");
    std::string aperto = "buono.acc";
    for (const auto& [riga, valore] : std::vector<std::pair<std::size_t, std::string>>{
             {3, "3"}, {1, "x"}, {20, "forse"}, {50, "7"}}) {
        auto r = righe;
        r[riga] = valore;
        scrivi_file(lavori() / "rotto.acc", r);
        const std::size_t prima = messaggi().size();
        apri("rotto.acc");
        ASSERT_EQ(messaggi().size(), prima + 1) << riga;
        EXPECT_EQ(messaggi().back(), "Il file che si sta tentando di aprire non è valido.") << riga;
        EXPECT_EQ(Percorsi.NomeFile, aperto) << riga;
        ASSERT_NE(dynamic_cast<ElemAcc*>(Modulo.FormModulo), nullptr);
        EXPECT_EQ(w().txt_Shed[1].Text(), "6") << riga;
        EXPECT_EQ(w().cmbTraveSn.Text(), "IPE 240") << riga;
    }
    // Cut at a few lines: the same.
    for (std::size_t n : {std::size_t{1}, std::size_t{4}, std::size_t{51}, std::size_t{69}, righe.size() - 1}) {
        scrivi_file(lavori() / "corto.acc", std::vector<std::string>(righe.begin(), righe.begin() + n));
        apri("corto.acc");
        EXPECT_EQ(messaggi().back(), "Il file che si sta tentando di aprire non è valido.") << n;
        EXPECT_EQ(w().txt_Shed[1].Text(), "6") << n;
    }
    // The project open saves its own data, the trusses included.
    ASSERT_TRUE(salva("dopo.acc"));
    const auto dopo = righe_file(lavori() / "dopo.acc");
    EXPECT_EQ(std::vector<std::string>(dopo.begin() + 1, dopo.end()), std::vector<std::string>(righe.begin() + 1, righe.end()));

    // A name the table does not hold is kept in the file, though no list shows it.
    auto r = righe;
    r[1 + kCmbTraveAnt + 9] = "IPE 999";
    scrivi_file(lavori() / "ignoto.acc", r);
    ASSERT_TRUE(riapri("ignoto.acc"));
    EXPECT_EQ(w().cmbTraveAnt.ListIndex(), -1);
    ASSERT_TRUE(salva("ignoto2.acc"));
    EXPECT_EQ(righe_file(lavori() / "ignoto2.acc")[1 + kCmbTraveAnt + 9], "IPE 999");
}

// "Elabora" of each kind with the shipped data: the solution, the preview with its numbers, the
// report's picture; the highlighted box's element read back from the preview.
TEST_F(FinestraElemAcc, EachKindSolvedWithItsPreviewAndPicture) {
    apri_modulo();
    const int aste[kNumTipiTrave] = {17, 11, 17, 9, 17};
    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo) {
        if (tipo == kNeville) {
            scrivi(kNeville, 1, "3");
            scrivi(kNeville, 2, "200");
        }
        w().SSTab2.select_tab(tipo);
        const std::string schema = ContestoVisteCorrente().Immagine("_Schema.bmp");
        fs::remove(schema);
        w().cmdTralic.click();
        SCOPED_TRACE(::testing::Message() << "kind " << tipo);
        ASSERT_TRUE(w().Risultati.Riuscito);
        EXPECT_EQ(w().Risultati.Tipo, tipo);
        EXPECT_EQ(w().Risultati.NumAste, aste[tipo]);
        EXPECT_EQ(w().UltimaAnteprima.Numeri.size(), std::size_t(aste[tipo]));
        ASSERT_TRUE(fs::is_regular_file(schema)) << schema;
        EXPECT_GT(fs::file_size(schema), 1000u);
        EXPECT_FALSE(attivo(31));
    }
    // The shed of the shipped data: SforzoAsta 1 to 5 of the 17.
    w().SSTab2.select_tab(kShed);
    w().cmdTralic.click();
    EXPECT_NEAR(w().Risultati.SforzoAsta[3], 2550, 0.01);
    // The focused box marks its element: the right vertical of 160 at L = 600.
    w().txt_Shed[4].SetFocus();
    ASSERT_EQ(w().UltimaAnteprima.Evidenziati.size(), 1u);
    EXPECT_EQ(w().UltimaAnteprima.Evidenziati[0], (SegmentoTraliccio{600, 0, 600, 160}));
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima.Lato, 680);
    EXPECT_DOUBLE_EQ(w().XBaseDisegno, 40);
    w().txt_Shed[5].SetFocus();
    EXPECT_EQ(w().UltimaAnteprima.Evidenziati.size(), 9u) << "three inner arrows";
}

// After a solution a changed box or kind leaves no numbers and no result that looks current.
TEST_F(FinestraElemAcc, AnEditAfterASolutionDropsItsNumbersAndCommands) {
    apri_modulo();
    w().SSTab2.select_tab(kShed);
    w().cmdTralic.click();
    ASSERT_TRUE(w().Risultati.Riuscito);
    EXPECT_EQ(w().UltimaAnteprima.Numeri.size(), 17u);
    // Focus alone keeps the numbers.
    w().txt_Shed[2].SetFocus();
    EXPECT_EQ(w().UltimaAnteprima.Numeri.size(), 17u);
    dunor().MNU_Vista_Relazione.SetEnabled(true);
    scrivi(kShed, 1, "6");
    EXPECT_FALSE(w().Risultati.Riuscito);
    EXPECT_TRUE(w().UltimaAnteprima.Numeri.empty());
    EXPECT_EQ(w().UltimaAnteprima.Aste.size(), 25u) << "the new geometry";
    EXPECT_FALSE(dunor().MNU_Vista_Relazione.Enabled());
    EXPECT_FALSE(attivo(30));
    // Solved again, then another kind chosen.
    w().cmdTralic.click();
    EXPECT_EQ(w().UltimaAnteprima.Numeri.size(), 25u);
    w().SSTab2.select_tab(kMohnie);
    EXPECT_FALSE(w().Risultati.Riuscito);
    EXPECT_TRUE(w().UltimaAnteprima.Numeri.empty());
}

// Data the check refuses are previewed without failing; a missing picture folder is logged and
// the solution and its preview stand.
TEST_F(FinestraElemAcc, RefusedDataPreviewAndAMissingPictureFolder) {
    apri_modulo();
    for (auto [tipo, testo] : {std::pair{kShed, "0"}, {kMohnie, "3"}, {kInglese, "5"}}) {
        scrivi(tipo, 1, testo);
        EXPECT_GT(w().UltimaAnteprima.Lato, 0) << tipo;
        EXPECT_TRUE(std::isfinite(w().UltimaAnteprima.t)) << tipo;
    }
    scrivi(kCapriata, 1, "0");
    EXPECT_GT(w().UltimaAnteprima.Lato, 0);
    scrivi(kCapriata, 1, "1000");
    std::string log;
    rt::set_log_sink([&](std::string_view t) { log += t; });
    fs::remove_all(lavori() / "Img");
    w().cmdTralic.click();
    EXPECT_TRUE(w().Risultati.Riuscito);
    EXPECT_EQ(w().UltimaAnteprima.Numeri.size(), 9u);
    EXPECT_FALSE(log.empty());
    EXPECT_FALSE(fs::exists(ContestoVisteCorrente().Immagine("_Schema.bmp")));
}

// Each kind solved, then "Mostra Relazione": the box shows that solution's report; the next
// solution replaces it. A report that cannot be saved says so, and none is shown as current.
TEST_F(FinestraElemAcc, EachSolutionsReportShownAndAFailedSaveSaysSo) {
    apri_modulo();
    const char* titoli[kNumTipiTrave] = {" TRAVE RETICOLARE A SHED ", " TRAVE RETICOLARE NEVILLE ",
                                         " TRAVE RETICOLARE MOHNIE ", " CAPRIATA SEMPLICE ", " TRAVE RETICOLARE INGLESE "};
    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo) {
        SCOPED_TRACE(::testing::Message() << "kind " << tipo);
        w().SSTab2.select_tab(tipo);
        w().cmdTralic.click();
        ASSERT_TRUE(w().EsitoRelazioneTraliccio.Salvata);
        EXPECT_FALSE(Percorsi.FileRelazione.empty());
        EXPECT_TRUE(dunor().MNU_Vista_Relazione.Enabled());
        EXPECT_TRUE(attivo(30));
        EXPECT_FALSE(attivo(31)) << "no drawings for a truss";
        dunor().MNU_Vista_Relazione.click();
        const std::string t = w().RTBox.Text();
        EXPECT_NE(t.find(titoli[tipo]), std::string::npos);
        for (int j = 0; j < kNumTipiTrave; ++j)
            if (j != tipo) {
                EXPECT_EQ(t.find(titoli[j]), std::string::npos) << "another kind's report";
            }
        EXPECT_NE(t.find("Numero di aste\t" + std::to_string(w().Risultati.NumAste)), std::string::npos);
        dunor().MNU_Vista_Relazione.click();
    }
    // "\Doc" that cannot be written: told once, no report current, the command off.
    fs::remove_all(lavori() / "Doc");
    std::ofstream(lavori() / "Doc") << "x";
    const std::size_t prima = messaggi().size();
    w().SSTab2.select_tab(kShed);
    w().cmdTralic.click();
    EXPECT_TRUE(w().Risultati.Riuscito);
    EXPECT_FALSE(w().EsitoRelazioneTraliccio.Salvata);
    ASSERT_EQ(messaggi().size(), prima + 1);
    EXPECT_NE(messaggi().back().find("Impossibile salvare la relazione"), std::string::npos);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    EXPECT_FALSE(dunor().MNU_Vista_Relazione.Enabled());
    EXPECT_FALSE(attivo(30));
    fs::remove(lavori() / "Doc");
    fs::create_directories(lavori() / "Doc");
}

// The shipped shed's report: its members' total length and no steel weight, whatever bar weight
// another module left behind. A class list without a choice drops the solution and "Elabora"
// asks for a class; an "\Img" that cannot be written leaves the picture out of the next report,
// named, and the report shown is that solution's, not the one before.
TEST_F(FinestraElemAcc, NoSteelWeightNoClassAndAPictureThatCannotBeSaved) {
    apri_modulo();
    Armature.PesoTotaleFerri = 142;
    w().SSTab2.select_tab(kShed);
    w().cmdTralic.click();
    ASSERT_TRUE(w().EsitoRelazioneTraliccio.Salvata);
    std::string t = w().RTBox.Text();
    EXPECT_NE(t.find("Lunghezza totale delle aste\t[m] 25,53\r\n"), std::string::npos);
    EXPECT_EQ(t.find("142"), std::string::npos);
    EXPECT_EQ(t.find("Acciaio ("), std::string::npos);
    EXPECT_NE(t.find("Classe dell'acciaio\tFe 360\r\n"), std::string::npos);

    // A class chosen after the solution: the report printed the one before, so it goes.
    w().cmbAcciaio.SetListIndex(2);
    EXPECT_FALSE(w().Risultati.Riuscito);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    w().cmdTralic.click();
    ASSERT_TRUE(w().EsitoRelazioneTraliccio.Salvata);
    t = w().RTBox.Text();
    EXPECT_NE(t.find("Classe dell'acciaio\t" + w().Classe().ClasseAcciaio + "\r\n"), std::string::npos);
    EXPECT_NE(t.find("Tensione ammissibile\t[kg/cm\xC2\xB2] " + rt::format_number(w().Classe().TensioneAmm, "0") + "\r\n"),
              std::string::npos);
    EXPECT_GT(w().Classe().TensioneAmm, 1600);

    // No class at all.
    w().cmbAcciaio.SetListIndex(-1);
    EXPECT_FALSE(w().Risultati.Riuscito);
    EXPECT_FALSE(dunor().MNU_Vista_Relazione.Enabled());
    std::size_t prima = messaggi().size();
    w().cmdTralic.click();
    ASSERT_EQ(messaggi().size(), prima + 1);
    EXPECT_EQ(messaggi().back(), "Scegliere la classe dell'acciaio.");
    EXPECT_FALSE(w().Risultati.Riuscito);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    EXPECT_FALSE(dunor().MNU_Vista_Relazione.Enabled());
    w().cmbAcciaio.SetListIndex(0);

    // "\Img" a file, not a folder: the Neville truss's picture cannot be saved.
    w().cmdTralic.click();
    ASSERT_TRUE(w().EsitoRelazioneTraliccio.Salvata);
    fs::remove_all(lavori() / "Img");
    std::ofstream(lavori() / "Img") << "x";
    prima = messaggi().size();
    w().SSTab2.select_tab(kNeville);
    w().cmdTralic.click();
    ASSERT_TRUE(w().Risultati.Riuscito);
    ASSERT_TRUE(w().EsitoRelazioneTraliccio.Salvata);
    EXPECT_EQ(w().EsitoRelazioneTraliccio.ImmaginiMancanti.size(), 1u);
    ASSERT_EQ(messaggi().size(), prima + 1);
    EXPECT_NE(messaggi().back().find("_Schema.bmp"), std::string::npos);
    EXPECT_TRUE(dunor().MNU_Vista_Relazione.Enabled());
    dunor().MNU_Vista_Relazione.click();
    t = w().RTBox.Text();
    EXPECT_NE(t.find(" TRAVE RETICOLARE NEVILLE "), std::string::npos);
    EXPECT_EQ(t.find(" TRAVE RETICOLARE A SHED "), std::string::npos);
    EXPECT_EQ(w().RTBox.TextRTF().find("\\pict"), std::string::npos);
    dunor().MNU_Vista_Relazione.click();
    fs::remove(lavori() / "Img");
    fs::create_directories(lavori() / "Img");
}

}  // namespace
}  // namespace dunor
