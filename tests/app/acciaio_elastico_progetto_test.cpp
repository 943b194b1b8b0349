// A steel still elastic at its ultimate strain, through the real module windows driven headless:
// with εud = 1 % and γs = 1.15 the yield strain Fyk / γs / Es reaches εud at Fyk = 24150
// (0.01 · 1.15 · 2 100 000). The limit states of every module that checks an ultimate section
// take the bars yielded at εud, and such a steel had given "Momento resistente ultimo (MRd) 0"
// in red (the slab, the beams, the stairs, the footing, the walls), a section "insufficiente"
// (the columns) or a bare "Valore massimo: 24149" (the frame). Now a project holding it opens as
// it is and names it with its bound and why, and every run refuses it in the same words and
// leaves no result; at 24149 the open says nothing of it and the run goes through.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "runtime/files.h"
#include "tests/support/righe_progetto.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/temp_root.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRifiuto24150 =
    "Fyk=24150: Valore non ammesso.\r\nValore massimo: 24149 (oltre, l'acciaio resta elastico fino "
    "all'allungamento ultimo \u03B5ud = 1 %)";

class AcciaioElasticoProgetto : public SessioneProgramma {
protected:
    // "No" to saving, the first button to a module's own questions on its shipped data.
    static int risposta(const platform::MessageBoxRequest& r) {
        return r.text.rfind("Salvare le modifiche", 0) == 0 ? platform::vbNo : r.answers().front();
    }
    void chiudi() {
        if (Modulo.ModuloAperto && Modulo.DatiModificati) ui.answer_message(risposta);
        if (Modulo.ModuloAperto) dunor().BarraStrum.click_button(34);
        ASSERT_FALSE(Modulo.ModuloAperto);
    }
    void apri_modulo(int m, int muro) {
        chiudi();
        if (m == 12)
            dunor().MNU_Struttura_muro[muro].click();
        else
            dunor().MNU_Struttura[m].click();
        ASSERT_EQ(Modulo.IndiceModulo, m);
    }
    // The module's shipped project by limit states, saved: its lines.
    std::vector<std::string> fornito_sl(int m, int muro) {
        apri_modulo(m, muro);
        if (Metodo.MetodoCalcolo != 1) dunor().OpzSL.click();
        EXPECT_EQ(Metodo.MetodoCalcolo, 1) << m;
        fs::create_directories(lavori());
        const fs::path f = lavori() / ("fornito" + std::string(RigaTabellaModuli(m).estensione));
        ui.answer_file_dialog(f.string());
        EXPECT_TRUE(dunor().MNU_File_SalvaCome_Click()) << m;
        return RigheProgetto(rt::read_file(f));
    }
    // `righe` with line `riga` (1 …) at `fyk`, written as `nome` and opened: the messages of the open.
    std::vector<std::string> apri(std::vector<std::string> righe, int riga, const std::string& fyk,
                                  const std::string& nome) {
        righe[static_cast<std::size_t>(riga - 1)] = fyk;
        fs::create_directories(lavori());
        rt::replace_file(lavori() / nome, BytesProgetto(righe));
        chiudi();
        const std::size_t n = ui.messages().size();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        EXPECT_EQ(Percorsi.NomeFile, nome);
        return da(n);
    }
    std::vector<std::string> esegui() {
        const std::size_t n = ui.messages().size();
        for (int k = 0; k < 4; ++k) ui.answer_message(risposta);
        dunor().BarraStrum.click_button(27);
        return da(n);
    }
    std::vector<std::string> da(std::size_t i) const {
        std::vector<std::string> m;
        for (; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
    bool risultati() {
        return dunor().MNU_Vista_Diagram.Enabled() || dunor().MNU_Vista_Arm.Enabled() ||
               dunor().MNU_Vista_Relazione.Enabled() || dunor().MNU_Vista_Disegni.Enabled() ||
               dunor().MNU_File_Esporta.Enabled() || dunor().BarraStrum.Buttons(29).Enabled();
    }
};

// Every module whose limit states check an ultimate section, from its shipped project (the
// three files of the fault as they were found for the slab, the columns and the frame).
TEST_F(AcciaioElasticoProgetto, RifiutatoPerNomeAllAperturaEAdOgniCalcolo) {
    struct Caso {
        int modulo, muro;
        int riga;                     // the Fyk line of the project
        const char* file = nullptr;   // tests/fixtures/ultimate_strain/, else the shipped project
        // Whether the run designs at 24149. The inclined-slab stair cannot: with bars elastic to
        // 1 % its neutral axis passes x/d before the bars its service checks ask, and its design
        // says so (in its own words, not the steel's bound).
        bool progetta = true;
    };
    const Caso casi[] = {
        {1, 0, 32, "solaio-fyk-24150-momento-resistente-0.sol"},
        {2, 0, 18},
        {3, 0, 32},
        {4, 0, 31},
        {5, 0, 46},
        {6, 0, 20},
        {7, 0, 66},
        {9, 0, 57, nullptr, false},
        {10, 0, 76},
        {11, 0, 24, "pilastri-fyk-24150-superati-300-cm.pil"},
        {12, 2, 57},
        {12, 3, 57},
        {16, 0, 20, "telaio-fyk-24150-senza-motivo.tlp"},
    };
    for (const Caso& c : casi) {
        const std::string caso = std::to_string(c.modulo) + "/" + std::to_string(c.muro);
        const std::string est = RigaTabellaModuli(c.modulo).estensione;
        const std::vector<std::string> righe =
            c.file ? RigheProgetto(rt::read_file(fs::path(DUNOR_FIXTURES_DIR) / "ultimate_strain" / c.file))
                   : fornito_sl(c.modulo, c.muro);
        ASSERT_GE(righe.size(), static_cast<std::size_t>(c.riga)) << caso;

        EXPECT_EQ(apri(righe, c.riga, "24150", "fyk-24150" + est), std::vector<std::string>{kRifiuto24150}) << caso;
        ASSERT_EQ(Modulo.IndiceModulo, c.modulo) << caso;
        for (int volta = 0; volta < 2; ++volta) {
            EXPECT_EQ(esegui(), std::vector<std::string>{kRifiuto24150}) << caso;
            EXPECT_FALSE(risultati()) << caso;
        }

        EXPECT_EQ(apri(righe, c.riga, "24149", "fyk-24149" + est), std::vector<std::string>{}) << caso;
        const std::vector<std::string> detto = esegui();
        for (const std::string& t : detto) EXPECT_EQ(t.find("Fyk="), std::string::npos) << caso << ": " << t;
        EXPECT_EQ(risultati(), c.progetta) << caso << ": " << ::testing::PrintToString(detto);
        if (!c.progetta) EXPECT_FALSE(detto.empty()) << caso;
    }
}

}  // namespace
}  // namespace dunor::testing
