// A project's own module options against their bounds, through the real module windows driven
// headless: the shipped project of each module saved, one line of its options block changed
// as a file could hold it, opened and run. An option outside its bounds (or beyond the 16 bits
// of its line) opens, is named with its bounds at the open and at every run, no run takes it,
// and a save writes the file back as it was; options at their bounds run without an error in
// the program's log.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "platform/ui/bars.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "common/util/limiti_opzioni.h"
#include "common/util/numeri_input.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/temp_root.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;
using L = OpzioneLimitata;

// Each module's options block in file order, by the names of its lines ("" for a switch line).
const std::map<int, std::vector<std::string>>& blocchi() {
    static const std::map<int, std::vector<std::string>> b = {
        {1, {"FiMinPrinc", "FiMinRipart", "FiMinStaf", "PassoMinStaf", "AncorDiritto", "AncorL", "TipoEstremi",
             "AncStaf", "LuceRipart", "Cordolo", "Lateriz", "NumSezCampata", "", "", "", "", "SpessIntonaco",
             "PSIntonaco", "SpessMassetto", "PSMassetto", "SpessPavimento", "PSPavimento", "TipoCaricoFiniture",
             "IncTramezzi", "AltTitolo", "AltTesto", "AltQuote"}},
        {2, {"FiMinPrinc", "FiMinPar", "FiMinStaf", "PassoMinStaf", "AncorDiritto", "AncorL", "TipoEstremi", "AncStaf",
             "TaglioParete", "TaglioSagomati", "NumSezCampata", "", "", "", "AltMuratura", "SpessMuratura", "PSMuratura",
             "IncMuratura", "AltTitolo", "AltTesto", "AltQuote"}},
        {3, {"FiMinPrinc", "FiMinRipart", "FiMinStaf", "PassoMinStaf", "AncorDiritto", "AncorL", "AncorUncino",
             "AncStaf", "Cordolo", "Lateriz", "", "", "", "SpessIntonaco", "PSIntonaco", "SpessMassetto", "PSMassetto",
             "SpessPavimento", "PSPavimento", "TipoCaricoFiniture", "AltTitolo", "AltTesto", "AltQuote"}},
        {4, {"", "", "", "FiMinPrinc", "FiMinRipart", "FiMinStaf", "PassoMinStaf", "SpessIntonaco", "PSIntonaco",
             "SpessMassetto", "PSMassetto", "SpessPavimento", "PSPavimento", "TipoCaricoFiniture", "AltTitolo",
             "AltTesto", "AltQuote", "AncorDiritto", "AncorL", "AncorUncino", "Cordolo", "Lateriz", "AncStaf"}},
        {5, {"", "", "", "", "FiMinPrinc", "FiMinPar", "FiMinStaf", "PassoMinStaf", "SpessIntonaco", "PSIntonaco",
             "SpessMassetto", "PSMassetto", "SpessPavimento", "PSPavimento", "TipoCaricoFiniture", "IncTramezzi",
             "PercentFe", "AltTitolo", "AltTesto", "AltQuote", "AncorDiritto", "AncorL", "AncorUncino", "Lateriz",
             "AncStaf"}},
        {6, {"FiMinPrinc", "FiMinPar", "FiMinStaf", "PassoMinStaf", "NumSezCampata", "AncorDiritto", "AncorL",
             "TipoEstremi", "AncStaf", "TaglioParete", "TaglioSagomati", "AltTitolo", "AltTesto", "AltQuote"}},
        {7, {"FiMinPrinc", "FiMinRipart", "FiMinStaf", "AncorDiritto", "AncorL", "AncorUncino", "TipoEstremi", "AncStaf",
             "AltTitolo", "AltTesto", "AltQuote"}},
        {9, {"FiMinPrinc", "FiMinRipart", "FiMinStaf", "PassoMinStaf", "AncorDiritto", "AncorL", "TipoEstremi",
             "LuceRipart", "Cordolo", "Lateriz", "NumSezCampata", "", "", "", "SpessIntonaco", "PSIntonaco",
             "SpessMassetto", "PSMassetto", "SpessPavimento", "PSPavimento", "TipoCaricoFiniture", "AltTitolo",
             "AltTesto", "AltQuote", ""}},
        {10, {"FiMinPrinc", "FiMinPar", "FiMinRipart", "FiMinStaf", "PassoMinStaf", "AncorDiritto", "AncorL",
              "AncorUncino", "TipoEstremi", "AncStaf", "TaglioParete", "TaglioSagomati", "LuceRipart", "Cordolo",
              "Lateriz", "NumSezCampata", "", "", "", "", "SpessIntonaco", "PSIntonaco", "SpessMassetto", "PSMassetto",
              "SpessPavimento", "PSPavimento", "TipoCaricoFiniture", "IncTompagno", "AltTitolo", "AltTesto", "AltQuote",
              "", ""}},
        {11, {"", "FiMinPrinc", "FiMinStaf", "PassoMinStaf", "AncorDiritto", "AncorL", "AncorUncino", "AncStaf",
              "AltTitolo", "AltTesto", "AltQuote"}},
        {12, {"FiMinPrinc", "FiMinRipart", "FiMinStaf", "PassoMinStaf", "AncorL", "NumSezCampata", "AltTitolo",
              "AltTesto", "AltQuote", "TipoEstremi", "FiLegatura"}},
        {15, {"", "", "", "FiMinPrinc", "FiMinPar", "FiMinStaf", "PassoMinStaf", "NumSezCampata", "SpessIntonaco",
              "PSIntonaco", "SpessMassetto", "PSMassetto", "SpessPavimento", "PSPavimento"}},
        {16, {"", "", "", "AltMuratura", "SpessMuratura", "PSMuratura", "IncMuratura", "FiMinPrinc", "FiMinPar",
              "FiMinStaf", "PassoMinStaf", "NumSezCampata", "AncorDiritto", "AncorL", "AncorUncino", "AltTitolo",
              "AltTesto", "AltQuote"}},
        {18, {"FiMinPrinc", "FiMinPar", "FiMinRipart", "FiMinStaf", "PassoMinStaf", "AncorDiritto", "AncorL",
              "AncorUncino", "AltTitolo", "AltTesto", "AltQuote"}},
    };
    return b;
}

const char* nome_voce(L v) {
    switch (v) {
        case L::FiMinPrinc: return "FiMinPrinc";
        case L::FiMinPar: return "FiMinPar";
        case L::FiMinRipart: return "FiMinRipart";
        case L::FiMinStaf: return "FiMinStaf";
        case L::FiLegatura: return "FiLegatura";
        case L::PassoMinStaf: return "PassoMinStaf";
        case L::NumSezCampata: return "NumSezCampata";
        case L::AncorDiritto: return "AncorDiritto";
        case L::AncorL: return "AncorL";
        case L::AncorUncino: return "AncorUncino";
        case L::AncStaf: return "AncStaf";
        case L::TipoEstremi: return "TipoEstremi";
        case L::TaglioParete: return "TaglioParete";
        case L::TaglioSagomati: return "TaglioSagomati";
        case L::PercentFe: return "PercentFe";
        case L::Cordolo: return "Cordolo";
        case L::Lateriz: return "Lateriz";
        case L::LuceRipart: return "LuceRipart";
        case L::AltTitolo: return "AltTitolo";
        case L::AltTesto: return "AltTesto";
        case L::AltQuote: return "AltQuote";
        case L::SpessIntonaco: return "SpessIntonaco";
        case L::PSIntonaco: return "PSIntonaco";
        case L::SpessMassetto: return "SpessMassetto";
        case L::PSMassetto: return "PSMassetto";
        case L::SpessPavimento: return "SpessPavimento";
        case L::PSPavimento: return "PSPavimento";
        case L::IncTramezzi: return "IncTramezzi";
        case L::AltMuratura: return "AltMuratura";
        case L::SpessMuratura: return "SpessMuratura";
        case L::PSMuratura: return "PSMuratura";
        case L::IncMuratura: return "IncMuratura";
        case L::IncTompagno: return "IncTompagno";
        case L::TipoCaricoFiniture: return "TipoCaricoFiniture";
    }
    return "";
}

// The line (1 …) of option `v` in module m's block.
int riga_di(int m, L v) {
    const std::vector<std::string>& b = blocchi().at(m);
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] == nome_voce(v)) return static_cast<int>(i) + 1;
    return 0;
}

class LimitiOpzioniProgetto : public SessioneProgramma {
protected:
    void apri_modulo(int m) {
        // From no module open: the module's window opens on its shipped project.
        if (Modulo.ModuloAperto) dunor().BarraStrum.click_button(34);
        ASSERT_FALSE(Modulo.ModuloAperto);
        if (m == 12)
            dunor().MNU_Struttura_muro[2].click();
        else
            dunor().MNU_Struttura[m].click();
        ASSERT_NE(Modulo.FormModulo, nullptr) << m;
        ASSERT_EQ(Modulo.IndiceModulo, m);
    }
    // The module's shipped project saved as `nome`: its lines.
    std::vector<std::string> fornito(int m, const std::string& nome) {
        apri_modulo(m);
        std::filesystem::create_directories(lavori());
        ui.answer_file_dialog((lavori() / nome).string());
        EXPECT_TRUE(dunor().MNU_File_SalvaCome_Click()) << m;
        const std::string b = rt::read_file(lavori() / nome);
        std::vector<std::string> r;
        for (std::size_t i = 0; i < b.size();) {
            const std::size_t j = b.find("\r\n", i);
            r.push_back(b.substr(i, j - i));
            i = j + 2;
        }
        return r;
    }
    // A number line as Print # writes it.
    static std::string riga_numero(double v) { return (v < 0 ? "" : " ") + rt::number_text(v) + " "; }
    // The project `nome` of module m written with `cambi` (line of the block, value) and opened.
    std::string progetto(int m, const std::string& nome, const std::vector<std::pair<int, double>>& cambi) {
        std::vector<std::string> r = fornito(m, nome);
        const std::size_t n = blocchi().at(m).size();
        for (const auto& [riga, v] : cambi) r[r.size() - n + static_cast<std::size_t>(riga) - 1] = riga_numero(v);
        std::string bytes;
        for (const std::string& s : r) bytes += s + "\r\n";
        rt::replace_file(lavori() / nome, bytes);
        return bytes;
    }
    void apri(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
    }
    std::vector<std::string> da(std::size_t i) const {
        std::vector<std::string> m;
        for (; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
    // The error lines of the program's log ("Errore <n>: …").
    static std::vector<std::string> errori() {
        const fs::path f = temp_root() / "Dunor" / "Dunor.log";
        const std::string t = fs::exists(f) ? rt::read_file(f) : std::string();
        std::vector<std::string> e;
        for (std::size_t i = t.find("Errore "); i != std::string::npos; i = t.find("Errore ", i + 1))
            e.push_back(t.substr(i, t.find('\r', i) - i));
        return e;
    }
    bool risultati() {
        return dunor().MNU_Vista_Diagram.Enabled() || dunor().MNU_Vista_Relazione.Enabled() ||
               dunor().MNU_Vista_Disegni.Enabled() || dunor().MNU_File_Esporta.Enabled();
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    // "Aggiorna Calcoli" of the window's bar toolbar, where it has one and it is enabled.
    void aggiorna_calcoli() {
        auto* b = dynamic_cast<platform::Toolbar*>(Modulo.FormModulo->find("BarraArmature"));
        if (!b) return;
        // From the reinforcement view, where the bar toolbar shows.
        platform::ToolbarButton& armatura = dunor().BarraStrum.Buttons(29);
        const bool mostra = !b->shown() && armatura.Enabled() && armatura.Value() != platform::tbrPressed;
        if (mostra) dunor().BarraStrum.click_button(29);
        if (b->shown())
            for (int i = 1; i <= b->ButtonCount(); ++i)
                if (b->Buttons(i).ToolTipText() == "Aggiorna Calcoli" && b->Buttons(i).Enabled()) {
                    b->click_button(i);
                    break;
                }
        if (armatura.Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
    }

    // The file opens naming the option, every run is refused with the same words and leaves no
    // result, nothing lands in the log, and "Salva" writes the file back as it was.
    void rifiutato(int m, const std::string& nome, const std::string& bytes, const std::string& atteso,
                   bool salva_uguale = true) {
        const std::string caso = std::to_string(m) + " " + nome;
        const std::size_t errori_prima = errori().size();
        std::size_t n = ui.messages().size();
        apri(nome);
        ASSERT_EQ(Percorsi.NomeFile, nome) << caso << ": " << ::testing::PrintToString(da(n));
        ASSERT_EQ(Modulo.IndiceModulo, m) << caso;
        EXPECT_EQ(da(n), std::vector<std::string>{atteso}) << caso;
        for (int volta = 0; volta < 2; ++volta) {
            n = ui.messages().size();
            esegui();
            EXPECT_EQ(da(n), std::vector<std::string>{atteso}) << caso;
            EXPECT_FALSE(risultati()) << caso;
        }
        EXPECT_EQ(errori().size(), errori_prima) << caso << ": " << ::testing::PrintToString(errori());
        if (salva_uguale) {
            // The options block is written back as the file held it.
            ASSERT_TRUE(dunor().MNU_File_Salva_Click()) << caso;
            const std::string scritto = rt::read_file(lavori() / nome);
            // (As numbers: a module writes its decimals with its own separator.)
            const auto blocco = [m](const std::string& b) {
                std::vector<double> v;
                std::size_t fine = b.size() - 2;
                for (std::size_t n = 0; n < blocchi().at(m).size(); ++n) {
                    const std::size_t i = b.rfind("\r\n", fine - 1);
                    v.push_back(NumeroEntrambiSeparatori(b.substr(i + 2, fine - i - 2)));
                    fine = i;
                }
                return v;
            };
            EXPECT_EQ(blocco(scritto), blocco(bytes)) << caso;
        }
    }
};

// The files of the faults: the shipped project of each module with one line of its block changed.
TEST_F(LimitiOpzioniProgetto, OptionsThatBrokeARunOpenAndAreRefusedByName) {
    struct Caso {
        int modulo;
        int riga;
        double valore;
        const char* messaggio;
    };
    const Caso casi[] = {
        // The slab's block layout divided by a block depth of 0.
        {1, 11, 0, "Dimensione profondit\u00E0 delle pignatte=0: Valore non ammesso.\r\nValore minimo: 5"},
        // A report cut short by −1 sections per span.
        {1, 12, -1, "Numero di divisioni da elaborare per ciascuna campata=-1: Valore non ammesso.\r\nValore minimo: 2"},
        // A diameter beyond 16 bits made the file unreadable.
        {1, 1, 1e6, "\u00D8 minimo armatura principale=1000000: Valore non ammesso.\r\nValore massimo: 30"},
        // Bars of 20 km.
        {3, 6, 1e6, "Piega a squadro=1000000: Valore non ammesso.\r\nValore massimo: 500"},
        {5, 22, 1e6, "Piega estremit\u00E0=1000000: Valore non ammesso.\r\nValore massimo: 500"},
        {10, 7, 1e6, "Piega estremit\u00E0=1000000: Valore non ammesso.\r\nValore massimo: 500"},
        // Every column level failed its checks without a word on the option.
        {11, 5, 1e6, "Ancoraggio diritto=1000000: Valore non ammesso.\r\nValore massimo: 500"},
        // A misleading advice for a minimum diameter of 0, a bar without a diameter for −1.
        {5, 5, 0, "\u00D8 minimo armatura principale=0: Valore non ammesso.\r\nValore minimo: 5"},
        {5, 5, -1, "\u00D8 minimo armatura principale=-1: Valore non ammesso.\r\nValore minimo: 5"},
        // The beam's minimum main diameter and stirrup spacing beyond 16 bits.
        {2, 1, 40000, "\u00D8 min. armatura principale=40000: Valore non ammesso.\r\nValore massimo: 30"},
        {2, 4, 40000, "Passo minimo delle staffe=40000: Valore non ammesso.\r\nValore massimo: 33"},
        {15, 6, 40000, "Diametro minimo armatura a staffe=40000: Valore non ammesso.\r\nValore massimo: 26"},
    };
    for (const Caso& k : casi) {
        const std::string nome = "opzione-" + std::to_string(k.modulo) + "-" + std::to_string(k.riga) + "-" +
                                 rt::number_text(k.valore) + RigaTabellaModuli(k.modulo).estensione;
        const std::string bytes = progetto(k.modulo, nome, {{k.riga, k.valore}});
        rifiutato(k.modulo, nome, bytes, k.messaggio);
    }
}

// Every bounded line of every module just outside its bounds, below and above: the same refusal.
TEST_F(LimitiOpzioniProgetto, EveryOptionJustOutsideItsBoundsIsRefused) {
    for (const auto& [m, righe] : blocchi()) {
        for (const LimiteOpzione& l : LimitiModulo(m)) {
            const int riga = riga_di(m, l.voce);
            ASSERT_GT(riga, 0) << m << " " << nome_voce(l.voce);
            const double passo = l.massimo - l.minimo < 1 ? 0.1 : 1;  // the shares of the shear
            for (double v : {l.minimo - passo, l.massimo + passo}) {
                // A whole option is read whole: below a lower bound of 1 or 2 the next whole number.
                const std::string nome = std::string("fuori-") + nome_voce(l.voce) + "-" + rt::number_text(v) +
                                         RigaTabellaModuli(m).estensione;
                const std::string bytes = progetto(m, nome, {{riga, v}});
                // The wall writes its bar-end shape as its own (the page has no box for it).
                rifiutato(m, nome, bytes, MessaggioOpzioneNonAmmessa(NomeOpzione(m, l.voce), v, l),
                          !(m == 12 && l.voce == L::TipoEstremi));
            }
        }
    }
}

// Every bounded line at its lower bound, then every one at its upper bound: the project opens
// without a word on its options, its run goes through the module's own checks, and where it
// gives results the re-check, the construction sheet, its DXF and the report follow, all with no
// error in the program's log.
TEST_F(LimitiOpzioniProgetto, OptionsAtTheirBoundsRunWithoutAnError) {
    for (const auto& [m, righe] : blocchi()) {
        for (bool alto : {false, true}) {
            std::vector<std::pair<int, double>> cambi;
            for (const LimiteOpzione& l : LimitiModulo(m)) cambi.push_back({riga_di(m, l.voce), alto ? l.massimo : l.minimo});
            const std::string nome = std::string(alto ? "massimi" : "minimi") + RigaTabellaModuli(m).estensione;
            const std::string caso = std::to_string(m) + " " + nome;
            progetto(m, nome, cambi);
            const std::size_t errori_prima = errori().size();
            std::size_t n = ui.messages().size();
            apri(nome);
            ASSERT_EQ(Percorsi.NomeFile, nome) << caso << ": " << ::testing::PrintToString(da(n));
            EXPECT_EQ(da(n), std::vector<std::string>{}) << caso;
            n = ui.messages().size();
            // A question of the module's own checks on the shipped data goes on with the run.
            for (int k = 0; k < 4; ++k)
                ui.answer_message([](const platform::MessageBoxRequest& r) { return r.answers().front(); });
            esegui();
            for (const std::string& t : da(n)) EXPECT_EQ(t.find("Valore non ammesso"), std::string::npos) << caso << ": " << t;
            n = ui.messages().size();
            bool tavola = false;
            if (risultati()) {
                for (int k = 0; k < 6; ++k)
                    ui.answer_message([](const platform::MessageBoxRequest& r) { return r.answers().front(); });
                aggiorna_calcoli();
                if (dunor().MNU_Vista_Disegni.Enabled()) {
                    tavola = true;
                    dunor().MNU_Vista_Disegni.click();
                    if (dunor().MNU_File_Esporta.Enabled()) dunor().MNU_File_Esporta.click();
                    dunor().MNU_Vista_Disegni.click();
                }
                if (dunor().MNU_Vista_Relazione.Enabled()) {
                    dunor().MNU_Vista_Relazione.click();
                    dunor().MNU_Vista_Relazione.click();
                }
            }
            for (const std::string& t : da(n)) {
                EXPECT_EQ(t.find("Impossibile"), std::string::npos) << caso << ": " << t;
                EXPECT_EQ(t.find("dopo il calcolo"), std::string::npos) << caso << ": " << t;
            }
            // The slab's sheet (its block layout divides by the block depth) is drawn at both bounds.
            if (m == 1) EXPECT_TRUE(tavola) << caso;
            EXPECT_EQ(errori().size(), errori_prima) << caso << ": " << ::testing::PrintToString(errori());
        }
    }
}

}  // namespace
}  // namespace dunor::testing
