// A project file given back as it was written, through the menus as a user goes: each module's
// shipped default, a project written right after "Nuovo" and one holding a module option of its
// own are opened and saved, run and saved again, in a program just started (new settings) and
// after another project of the module ran under settings that hold another option. Then the two
// files whose reading changed them: a steel joint whose rules select what it does not hold, and a
// plane frame saved after "Nuovo" by an earlier version.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/plane_frame/window/telaio.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/ui/controls.h"
#include "runtime/files.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

struct Caso {
    const char* nome;
    int modulo;
    int muro;                // the wall kind of "&Muro" (1 … 3), 0 for another module
    const char* estensione;
    int riga_opzione;        // the line of "Ø min principale" counted from the file's end; 0: none
    bool nuovo;              // the file written after "Nuovo" is one of the files tried
    int domande_ok;          // the run's questions answered OK (the stair's slab depth)
};

const Caso kCasi[] = {
    {"Solaio", 1, 0, ".sol", 27, true, 0},         {"TraveContinua", 2, 0, ".trc", 21, true, 0},
    {"SbalzoAngolo", 3, 0, ".sba", 23, true, 0},  {"SbalzoLaterale", 4, 0, ".slt", 20, true, 0},
    {"Foro", 5, 0, ".for", 21, true, 0},          {"TraveRovescia", 6, 0, ".trv", 14, true, 0},
    {"PlintoDiretto", 7, 0, ".pls", 11, true, 0},  {"ScalaRampante", 9, 0, ".scr", 25, true, 1},
    {"ScalaGinocchio", 10, 0, ".scg", 33, true, 0}, {"Pilastri", 11, 0, ".pil", 10, true, 0},
    {"MuroGravita", 12, 1, ".mur", 11, true, 0},  {"MuroMensola", 12, 2, ".mur", 11, true, 0},
    {"MuroContrafforti", 12, 3, ".mur", 11, true, 0}, {"ElementiAcciaio", 14, 0, ".acc", 11, true, 0},
    {"InstabilitaAcciaio", 15, 0, ".stl", 11, true, 0}, {"TelaioPiano", 16, 0, ".tlp", 11, true, 0},
    {"Volta", 18, 0, ".vlt", 11, true, 0},         {"Sezioni", 19, 0, ".sez", 0, true, 0},
};

class AndataRitorno : public SessioneProgramma {
protected:
    void apri_modulo(const Caso& c) {
        if (c.muro)
            dunor().MNU_Struttura_muro[c.muro].click();
        else
            dunor().MNU_Struttura[c.modulo].click();
        ASSERT_TRUE(Modulo.ModuloAperto) << c.nome;
    }
    void salva_come(const fs::path& f) {
        ui.answer_file_dialog(f.string());
        dunor().MNU_File_SalvaCome.click();
    }
    void apri(const fs::path& f) {
        ui.answer_file_dialog(f.string());
        dunor().MNU_File_Apri.click();
    }
    void salva() { dunor().MNU_File_Salva.click(); }
    void esegui(const Caso& c, bool dopo_nuovo = false) {
        for (int k = 0; k < (dopo_nuovo ? 0 : c.domande_ok); ++k) ui.answer_message(platform::vbOK);
        // The steel elements' run of the main window is off: "Elabora" solves the open truss.
        if (c.modulo == 14)
            dynamic_cast<ElemAcc&>(*Modulo.FormModulo).cmdTralic.click();
        else
            dunor().cmdElabora.click();
        EXPECT_NO_THROW(ui.verify_script_used());
    }
    // The program ended and started again on a settings folder of its own.
    void riavvia() {
        TerminaProgramma();
        AzzeraStatoProgramma();
        std::error_code ec;
        for (const char* nome : {"Dunor.cfg", "Dunor.ini"}) fs::remove(temp_root() / "Dunor" / nome, ec);
        ImpostaCartellaProgramma(DUNOR_DATA_DIR);
        Main();
        rt::set_decimal_separator(',');
    }
    static std::vector<std::string> righe(const fs::path& f) {
        std::vector<std::string> r;
        std::string b = rt::read_file(f);
        for (std::size_t da = 0; da < b.size();) {
            const std::size_t a = b.find("\r\n", da);
            r.push_back(b.substr(da, a - da));
            if (a == std::string::npos) break;
            da = a + 2;
        }
        return r;
    }
    static void scrivi(const fs::path& f, const std::vector<std::string>& r) {
        std::string b;
        for (const std::string& x : r) b += x + "\r\n";
        rt::replace_file(f, b);
    }
    // The file with one line counted from its end set to `testo`.
    static void con_riga(const fs::path& da, const fs::path& a, int dalla_fine, const std::string& testo) {
        std::vector<std::string> r = righe(da);
        if (!r.empty() && r.back().empty()) r.pop_back();
        r[r.size() - static_cast<std::size_t>(dalla_fine)] = testo;
        scrivi(a, r);
    }
    // The settings' block of the module with "Ø min principale" set to `testo`.
    static void impostazioni_con(const Caso& c, const std::string& testo) {
        const fs::path cfg = temp_root() / "Dunor" / "Dunor.cfg";
        std::vector<std::string> r = righe(cfg);
        const std::string intestazione = "***" + std::to_string(c.modulo);
        std::size_t i = 0;
        while (i < r.size() && r[i] != intestazione) ++i;
        ASSERT_LT(i, r.size()) << intestazione;
        std::size_t fine = i + 1;
        while (fine < r.size() && r[fine].rfind("***", 0) != 0 && !r[fine].empty()) ++fine;
        r[fine - static_cast<std::size_t>(c.riga_opzione)] = testo;
        scrivi(cfg, r);
    }
};

TEST_F(AndataRitorno, EveryModuleGivesItsProjectBackAsItWasThroughASaveAndARun) {
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        const fs::path cartella = lavori() / c.nome;
        fs::create_directories(cartella);
        const auto file = [&](const char* nome) { return cartella / (std::string(nome) + c.estensione); };
        riavvia();
        apri_modulo(c);
        salva_come(file("predefinito"));
        dunor().MNU_File_Nuovo.click();
        salva_come(file("nuovo"));
        std::vector<fs::path> provati = {file("predefinito")};
        if (c.nuovo) provati.push_back(file("nuovo"));
        if (c.riga_opzione) {
            con_riga(file("predefinito"), file("opzione"), c.riga_opzione, " 14 ");
            con_riga(file("predefinito"), file("altro"), c.riga_opzione, " 16 ");
            provati.push_back(file("opzione"));
        }
        for (const fs::path& f : provati) {
            SCOPED_TRACE(f.filename().string());
            const std::string originale = rt::read_file(f);
            for (const bool dopo_altro : {false, true}) {
                SCOPED_TRACE(dopo_altro ? "after another project" : "first thing");
                riavvia();
                if (dopo_altro && c.riga_opzione) {
                    impostazioni_con(c, " 18 ");
                    apri(file("altro"));
                    esegui(c);
                }
                apri(f);
                ASSERT_EQ(Percorsi.NomeFile, f.filename().string());
                salva();
                EXPECT_EQ(rt::read_file(f), originale) << "saved as opened";
                esegui(c, f == file("nuovo"));
                salva();
                EXPECT_EQ(rt::read_file(f), originale) << "saved after a run";
                rt::replace_file(f, originale);
            }
        }
    }
}

// The shipped joint with the column's two extensions and the orthogonal beam with both ends: the
// rules show that beam broken and the left extension of the longitudinal beam checked, which the
// file does not hold; a bare save writes the file's own lines and the options it was read with.
TEST_F(AndataRitorno, TheSteelJointAndItsOptionsAreSavedAsTheProjectHoldsThem) {
    std::vector<std::string> blocco;
    {
        const std::vector<std::string> ini = righe(fs::path(DUNOR_DATA_DIR) / "Dunor.ini");
        std::size_t i = 0;
        while (i < ini.size() && ini[i] != "***ELEMACC") ++i;
        ASSERT_LT(i, ini.size());
        for (++i; i < ini.size() && ini[i].rfind("***", 0) != 0; ++i) blocco.push_back(ini[i]);
    }
    ASSERT_EQ(blocco.size(), 83u);
    std::vector<std::string> progetto = {"DUNOR 1.0.0"};
    const char* caselle[] = {" 1 ", " 1 ", " 1 ", " 1 ", " 0 ", " 0 ", " 1 ", " 1 ", " 0 "};
    for (int k = 0; k < 9; ++k) blocco[static_cast<std::size_t>(k)] = caselle[k];
    for (std::string& r : blocco)
        if (r == " 1.5 ") r = " 1,5 ";  // as the program writes it in the user's locale
    progetto.insert(progetto.end(), blocco.begin(), blocco.end());
    const fs::path f = lavori() / "nodo.acc";
    scrivi(f, progetto);
    const std::string originale = rt::read_file(f);
    apri(f);
    auto& w = dynamic_cast<ElemAcc&>(*Modulo.FormModulo);
    // The tab shows what the rules select: the orthogonal beam broken, the left extension checked.
    EXPECT_EQ(w.dati().Opzioni[kOpzOrtoSpez], 1);
    EXPECT_EQ(w.dati().Caselle[kChkTraveSn], 1);
    salva();
    EXPECT_EQ(rt::read_file(f), originale);
    // A user's click on the joint is an edit: the file then holds what the tab shows.
    w.SSTab1.SetTabEnabled(0, true);
    w.SSTab1.select_tab(0);
    w.chkTravePost.click();
    salva();
    const std::vector<std::string> dopo = righe(f);
    EXPECT_EQ(dopo[8], " 0 ");   // the rear beam, unchecked
    EXPECT_EQ(dopo[9], " 1 ");   // the left extension, as the tab shows it
    EXPECT_EQ(dopo[32], " 1 ");  // the orthogonal beam broken
}

// A frame saved right after "Nuovo" by an earlier version: two column lines and one storey in the
// boxes, the arrays of three column lines in the file. It opens with the frame its arrays hold and
// its options, and the next save writes a file of one frame.
TEST_F(AndataRitorno, APlaneFrameSavedAfterNuovoByAnEarlierVersionOpensWithTheFrameItHolds) {
    const fs::path f = lavori() / "telaio.tlp";
    fs::copy_file(fs::path(DUNOR_FIXTURES_DIR) / "plane_frame" / "telaio-salvato-dopo-nuovo.tlp", f);
    fs::permissions(f, fs::perms::owner_write, fs::perm_options::add);
    std::vector<std::string> atteso = righe(f);
    apri(f);
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_TRUE(messaggi().empty());
    const auto& w = dynamic_cast<TelPia&>(*Modulo.FormModulo);
    EXPECT_EQ(w.TXT_Dati[kTpNumPilastri].Text(), "3");
    EXPECT_EQ(w.TXT_Dati[kTpNumImpalcati].Text(), "1");
    const StatoOpzioniModulo& o = OpzioniModulo;
    for (double v : {o.FiMinPrinc, o.FiMinPar}) EXPECT_EQ(v, 12);
    EXPECT_EQ(o.FiMinStaf, 8);
    EXPECT_EQ(o.PassoMinStaf, 5);
    EXPECT_EQ(o.NumSezCampata, 10);
    EXPECT_EQ(o.AncorDiritto, 50);
    EXPECT_EQ(o.AltTesto, 2.5);
    salva();
    atteso[14] = "3";
    atteso[74] = " 2,5 ";  // the options written in the user's locale
    EXPECT_EQ(righe(f), atteso);
}

}  // namespace
}  // namespace dunor::testing
