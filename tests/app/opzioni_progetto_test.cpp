// A module's options belong to the open project, across the real module windows driven headless:
// "Opzioni Modulo" shows and edits the project's own options, and a change confirmed there is an
// edit of the project that every close asks about, as a typed box is.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "app/options/pagine_modulo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "platform/ui/tab_control.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/casella_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kTraveCon = 2;

class OpzioniProgetto : public SessioneProgramma {
protected:
    void apri_modulo(int m) {
        if (m == kModuloMuro)
            dunor().MNU_Struttura_muro[2].click();
        else
            dunor().MNU_Struttura[m].click();
        ASSERT_TRUE(Modulo.ModuloAperto) << m;
        ASSERT_EQ(Modulo.IndiceModulo, m);
    }
    void salva_come(const fs::path& file) {
        ui.answer_file_dialog(file.string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click()) << file;
        ASSERT_FALSE(Modulo.DatiModificati) << file;
    }
    void apri(const fs::path& file) {
        ui.answer_file_dialog(file.string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(Percorsi.NomeFile, file.filename().string());
    }
    // "Opzioni Modulo", the user's actions done on the module's page while it is shown (they
    // end with OK or "Annulla").
    void opzioni(const std::function<void(platform::Form&, int)>& azioni) {
        const int m = Modulo.IndiceModulo;
        ui.on_modal("Opzioni", [&azioni, m](platform::Form& f) { azioni(f, m); });
        dunor().MNU_Opz_Modulo.click();
        ui.verify_script_used();
    }
    // The box of page m, its tab brought to the front, its text typed over.
    static platform::TextBox& casella(platform::Form& f, const std::string& nome, int m) {
        auto& t = f.control<platform::TextBox>(nome, m);
        InPrimoPiano(t);
        return t;
    }
    static void riscrivi(platform::TextBox& t, const std::string& testo) {
        ScriviSopra(t, testo);
    }
    static void ok(platform::Form& f) { f.control<platform::CommandButton>("cmd_OK").click(); }
    // The next message is answered with `risposta` and its text kept in `domande`.
    void rispondi(int risposta) {
        ui.answer_message([this, risposta](const platform::MessageBoxRequest& r) {
            domande.push_back(r.text);
            return risposta;
        });
    }

    std::vector<std::string> domande;
};

// Pins: the page was filled from the settings' block, so a project saved with 14 showed the 12 of
// the settings, and an OK given for another box replaced the project's 14 by 12 unseen.
TEST_F(OpzioniProgetto, ThePageShowsAndKeepsTheOpenProjectsOptions) {
    const fs::path file = lavori() / "trave14.trc";
    apri_modulo(kTraveCon);
    opzioni([](platform::Form& f, int m) {
        riscrivi(casella(f, "txtFiMinPrinc", m), "14");
        ok(f);
    });
    salva_come(file);
    // A new project with 12: the settings' block holds 12 from now on.
    dunor().MNU_File_Nuovo.click();
    opzioni([](platform::Form& f, int m) {
        EXPECT_EQ(f.control<platform::TextBox>("txtFiMinPrinc", m).Text(), "14") << "a new project: the settings";
        riscrivi(casella(f, "txtFiMinPrinc", m), "12");
        ok(f);
    });
    rispondi(platform::vbNo);
    apri(file);
    ASSERT_EQ(OpzioniModulo.FiMinPrinc, 14);

    opzioni([](platform::Form& f, int m) {
        EXPECT_EQ(f.control<platform::TextBox>("txtFiMinPrinc", m).Text(), "14");
        riscrivi(casella(f, "txtFontTitolo", m), "7");
        ok(f);
    });
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 14);
    EXPECT_EQ(OpzioniModulo.AltTitolo, 7);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    dunor().MNU_File_ChiudiMod.click();
    apri(file);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 14);
    EXPECT_EQ(OpzioniModulo.AltTitolo, 7);
    // The OK wrote the page to the settings' block too: a new project takes it.
    dunor().MNU_File_Nuovo.click();
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 14);
    EXPECT_EQ(OpzioniModulo.AltTitolo, 7);
}

// Pins: an option confirmed in the dialog did not mark the project modified, so closing the
// module asked nothing and the file kept the old option. In every module with an options page:
// an OK that changes nothing is no edit; a change is asked about at "Chiudi Modulo", "No" leaves
// the file as it was and "Sì" writes the option.
TEST_F(OpzioniProgetto, AnOptionChangedIsAnEditOfTheProjectInEveryModule) {
    for (int m : ModuliConPagina()) {
        const std::string caso = RigaTabellaModuli(m).caption_opz;
        SCOPED_TRACE(caso);
        const fs::path file = lavori() / ("opzioni" + std::string(RigaTabellaModuli(m).estensione));
        apri_modulo(m);
        salva_come(file);
        const std::string salvato = rt::read_file(file);
        const double diametro = OpzioniModulo.FiMinPrinc + 2;
        const std::string testo = rt::number_text(diametro);

        const unsigned long modifiche = Modulo.DatiModificati.Conteggio();
        opzioni([](platform::Form& f, int) { ok(f); });
        EXPECT_FALSE(Modulo.DatiModificati) << "an OK that changes nothing";
        EXPECT_GT(Modulo.DatiModificati.Conteggio(), modifiche) << "still counted for the report";

        for (const int risposta : {platform::vbNo, platform::vbYes}) {
            opzioni([&testo](platform::Form& f, int m) {
                riscrivi(casella(f, "txtFiMinPrinc", m), testo);
                ok(f);
            });
            EXPECT_EQ(OpzioniModulo.FiMinPrinc, diametro);
            EXPECT_TRUE(Modulo.DatiModificati);
            domande.clear();
            rispondi(risposta);
            dunor().MNU_File_ChiudiMod.click();
            EXPECT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: " + file.filename().string()});
            EXPECT_FALSE(Modulo.ModuloAperto);
            if (risposta == platform::vbNo) {
                EXPECT_EQ(rt::read_file(file), salvato);
                apri(file);
                EXPECT_NE(OpzioniModulo.FiMinPrinc, diametro);
            }
        }
        EXPECT_NE(rt::read_file(file), salvato);
        apri(file);
        EXPECT_EQ(OpzioniModulo.FiMinPrinc, diametro);
        EXPECT_FALSE(Modulo.DatiModificati);
        dunor().MNU_File_ChiudiMod.click();
    }
}

// The other closes ask as "Chiudi Modulo" does: "Nuovo", "Apri", another module and "Esci".
TEST_F(OpzioniProgetto, EveryCloseAsksAboutAChangedOption) {
    const fs::path file = lavori() / "trave.trc";
    const fs::path altra = lavori() / "altra.trc";
    apri_modulo(kTraveCon);
    salva_come(altra);
    salva_come(file);
    const std::string salvato = rt::read_file(file);
    struct Caso {
        const char* nome;
        std::function<void()> chiusura;
    };
    const Caso casi[] = {
        {"Nuovo", [this] { dunor().MNU_File_Nuovo.click(); }},
        {"Apri",
         [this, &altra] {
             ui.answer_file_dialog(altra.string());
             dunor().MNU_File_Apri.click();
         }},
        {"another module", [this] { dunor().MNU_Struttura[1].click(); }},
        {"Esci", [this] { dunor().MNU_File_Uscita.click(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (!Modulo.ModuloAperto || Modulo.IndiceModulo != kTraveCon || Percorsi.NomeFile != "trave.trc") {
            if (Modulo.ModuloAperto) dunor().MNU_File_ChiudiMod.click();
            apri(file);
        }
        opzioni([](platform::Form& f, int m) {
            riscrivi(casella(f, "txtFiMinStaf", m), "10");
            ok(f);
        });
        domande.clear();
        rispondi(platform::vbNo);
        c.chiusura();
        EXPECT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: trave.trc"});
        EXPECT_EQ(rt::read_file(file), salvato);
    }
    EXPECT_FALSE(dunor().loaded());
}

}  // namespace
}  // namespace dunor::testing
