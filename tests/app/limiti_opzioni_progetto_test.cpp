// A project's own module options against their bounds, through the real module windows driven
// headless: the shipped project of each module saved, one line of its options block changed
// as a file could hold it, opened and run. An option outside its bounds (or beyond the 16 bits
// of its line) opens, is named with its bounds at the open and at every run, no run takes it,
// and a save writes the file back as it was; options at their bounds run without an error in
// the program's log. The same bounds through "Opzioni Modulo": a box just outside them is
// refused at OK, named as the run names it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "app/options/pagine_modulo.h"
#include "platform/ui/bars.h"
#include "platform/ui/image_combo.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "common/util/limiti_opzioni.h"
#include "common/util/numeri_input.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "tests/support/righe_progetto.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/temp_root.h"
#include "tests/support/casella_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;
using L = OpzioneModulo;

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
        default: break;  // a switch: not bounded
    }
    return "";
}

// The box of the options page that edits option `v`; none for the bar-end shape and the load
// kind, chosen among pictures and option buttons that offer only what the bounds take.
const char* casella_di(L v) {
    switch (v) {
        case L::FiMinPrinc: return "txtFiMinPrinc";
        case L::FiMinPar: return "txtFiMinPar";
        case L::FiMinRipart: return "txtFiMinRipart";
        case L::FiMinStaf: return "txtFiMinStaf";
        case L::FiLegatura: return "txtFiLegatura";
        case L::PassoMinStaf: return "txtPassoStaf";
        case L::NumSezCampata: return "txtNumSez";
        case L::AncorDiritto: return "txtAncorDirit";
        case L::AncorL: return "txtAncorL";
        case L::AncorUncino: return "txtAncor45";
        case L::AncStaf: return "txtAnc_staf";
        case L::TaglioParete: return "txtTaglioParete";
        case L::TaglioSagomati: return "txtTaglioSagomati";
        case L::PercentFe: return "txtPercentFe";
        case L::Cordolo: return "txtCordolo";
        case L::Lateriz: return "txtLateriz";
        case L::LuceRipart: return "txtRipart";
        case L::AltTitolo: return "txtFontTitolo";
        case L::AltTesto: return "txtFontTesto";
        case L::AltQuote: return "txtFontQuote";
        case L::SpessIntonaco: return "txtSpessInto";
        case L::PSIntonaco: return "txtPSInto";
        case L::SpessMassetto: return "txtSpessMasset";
        case L::PSMassetto: return "txtPSMasset";
        case L::SpessPavimento: return "txtSpessPavim";
        case L::PSPavimento: return "txtPSPavim";
        case L::IncTramezzi: return "txtIncTram";
        case L::AltMuratura: return "txtAltMuratura";
        case L::SpessMuratura: return "txtSpessMuratura";
        case L::PSMuratura: return "txtPSmuratura";
        case L::IncMuratura: return "txtIncMuratura";
        case L::IncTompagno: return "txtIncTompagno";
        case L::TipoEstremi:
        case L::TipoCaricoFiniture: return nullptr;
        default: break;  // a switch: not bounded
    }
    return nullptr;
}

// The check boxes that make box `nome` editable, in the order the user ticks them.
std::vector<const char*> spunte_di(const std::string& nome) {
    if (nome == "txtSpessPavim" || nome == "txtPSPavim") return {"chkPavim"};
    if (nome == "txtSpessMasset" || nome == "txtPSMasset") return {"chkMasset"};
    if (nome == "txtSpessInto" || nome == "txtPSInto") return {"chkInton"};
    if (nome == "txtIncTram") return {"chkTramez"};
    if (nome == "txtIncTompagno") return {"chkTompagno"};
    if (nome == "txtIncMuratura") return {"chkMuratura", "chkPeso"};
    if (nome == "txtAltMuratura" || nome == "txtSpessMuratura" || nome == "txtPSmuratura")
        return {"chkMuratura", "chkGeom"};
    return {};
}

// Just outside a bound: by a tenth where the bounds are a share or the bound is not whole.
double passo_fuori(const LimiteOpzione& l, double bordo) {
    return l.massimo - l.minimo < 1 ? 0.1 : (bordo == std::trunc(bordo) ? 1 : 0.1);
}

// The upper bound of option `l` in a run of module m's shipped project: the columns' anchorage
// laps the shipped stack's storeys (350 cm, then 300 cm), so it stays below 300 cm.
double massimo_del_progetto(int m, const LimiteOpzione& l) {
    return m == 11 && l.voce == L::AncorDiritto ? 299 : l.massimo;
}

// Where the stack's bound comes from, as the columns' refusals add it.
constexpr const char* kMotivoAncoraggio = "Il limite viene dalle altezze dei piani: 300 cm (interpiano tipo) meno 1 cm.";

// Option `l` of module m at `v`, outside its bounds in module m's shipped project, as the open and
// the runs refuse it: the columns' anchorage above the stack's bound names the stack's bound and
// says where it comes from.
std::string rifiuto_del_progetto(int m, const LimiteOpzione& l, double v) {
    LimiteOpzione p = l;
    p.massimo = massimo_del_progetto(m, l);
    return MessaggioOpzioneNonAmmessa(NomeOpzione(m, l.voce), v, p, p.massimo < l.massimo ? kMotivoAncoraggio : "");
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
    // The user's answer to a message: "No" to saving what the options dialog changed, the first
    // button to the module's own questions on its shipped data (the run goes on). Answers
    // scripted for questions that did not come are used by the next ones.
    static int risposta(const platform::MessageBoxRequest& r) {
        return r.text.rfind("Salvare le modifiche", 0) == 0 ? platform::vbNo : r.answers().front();
    }
    void apri_modulo(int m) {
        // From no module open: the module's window opens on its shipped project. (Options
        // changed in the dialog are not saved.)
        if (Modulo.ModuloAperto && Modulo.DatiModificati) ui.answer_message(risposta);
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
        return righe_di(rt::read_file(lavori() / nome));
    }
    // A number line as Print # writes it.
    static std::string riga_numero(double v) { return (v < 0 ? "" : " ") + rt::number_text(v) + " "; }
    // The project `nome` of module m written with `cambi` (line of the block, value) and opened.
    std::string progetto(int m, const std::string& nome, const std::vector<std::pair<int, double>>& cambi) {
        std::vector<std::string> r = fornito(m, nome);
        const std::size_t n = blocchi().at(m).size();
        for (const auto& [riga, v] : cambi) r[r.size() - n + static_cast<std::size_t>(riga) - 1] = riga_numero(v);
        const std::string bytes = bytes_di(r);
        rt::replace_file(lavori() / nome, bytes);
        return bytes;
    }
    void apri(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
    }
    // A file of the faults (tests/fixtures/options/) copied into the working folder as `nome`:
    // its bytes.
    static std::string copia_file(const std::string& file, const std::string& nome) {
        const std::string b = rt::read_file(fs::path(DUNOR_FIXTURES_DIR) / "options" / file);
        fs::create_directories(lavori());
        rt::replace_file(lavori() / nome, b);
        return b;
    }
    static std::vector<std::string> righe_di(const std::string& b) { return RigheProgetto(b); }
    static std::string bytes_di(const std::vector<std::string>& righe) { return BytesProgetto(righe); }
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
        return dunor().MNU_Vista_Diagram.Enabled() || dunor().MNU_Vista_Arm.Enabled() ||
               dunor().MNU_Vista_Relazione.Enabled() || dunor().MNU_Vista_Disegni.Enabled() ||
               dunor().MNU_File_Esporta.Enabled() || dunor().BarraStrum.Buttons(29).Enabled();
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    // What a run through the window's commands left: the messages it gave, the DXF of its sheet
    // and the text of its report ("" for none).
    struct Uscite {
        std::vector<std::string> messaggi;
        std::string dxf, relazione;
    };

    // The run, answering the module's own questions on the shipped data with their first
    // button; where it gives results, "Aggiorna Calcoli", the construction sheet, its DXF and the
    // report. None says an option is not allowed, none fails, and the program's log gains no
    // error line. Whether the sheet was drawn; what the run left, into `uscite`.
    bool corsa_completa(const std::string& caso, Uscite* uscite = nullptr) {
        const std::size_t inizio = ui.messages().size();
        const std::size_t errori_prima = errori().size();
        std::size_t n = ui.messages().size();
        for (int k = 0; k < 4; ++k)
            ui.answer_message(risposta);
        esegui();
        for (const std::string& t : da(n)) EXPECT_EQ(t.find("Valore non ammesso"), std::string::npos) << caso << ": " << t;
        n = ui.messages().size();
        bool tavola = false;
        if (risultati()) {
            for (int k = 0; k < 6; ++k)
                ui.answer_message(risposta);
            // The modules whose sheet and report come from the re-check show its bar toolbar.
            aggiorna_calcoli();
            if (dunor().MNU_Vista_Disegni.Enabled()) {
                tavola = true;
                dunor().MNU_Vista_Disegni.click();
                if (dunor().MNU_File_Esporta.Enabled()) {
                    dunor().MNU_File_Esporta.click();
                    // Bars of some metres: a DXF of the shipped projects' size (bends of 20 km
                    // gave 81 and 174 MB).
                    const fs::path dxf = lavori() / "Doc" / fs::path(Percorsi.NomeFile).replace_extension(".dxf");
                    if (!fs::exists(dxf)) {
                        ADD_FAILURE() << caso << ": no " << dxf;
                    } else {
                        EXPECT_LT(fs::file_size(dxf), 2'000'000u) << caso;
                        if (uscite) uscite->dxf = rt::read_file(dxf);
                    }
                }
                dunor().MNU_Vista_Disegni.click();
            }
            if (dunor().MNU_Vista_Relazione.Enabled()) {
                dunor().MNU_Vista_Relazione.click();
                if (uscite) uscite->relazione = Modulo.FormModulo->control<platform::RichTextBox>("RTBox").Text();
                dunor().MNU_Vista_Relazione.click();
            }
        }
        if (uscite) uscite->messaggi = da(inizio);
        for (const std::string& t : da(n)) {
            EXPECT_EQ(t.find("Impossibile"), std::string::npos) << caso << ": " << t;
            EXPECT_EQ(t.find("dopo il calcolo"), std::string::npos) << caso << ": " << t;
        }
        EXPECT_EQ(errori().size(), errori_prima) << caso << ": " << ::testing::PrintToString(errori());
        return tavola;
    }

    // "Opzioni Modulo", the user's actions done on the module's page while it is shown.
    void opzioni(const std::function<void(platform::Form&)>& azioni) {
        ui.on_modal("Opzioni", [&azioni](platform::Form& f) {
            azioni(f);
            // A page left shown by a failed step goes with "Annulla".
            if (f.shown()) f.control<platform::CommandButton>("cmd_Annulla").click();
        });
        dunor().MNU_Opz_Modulo.click();
    }
    // Box `nome` of page m typed over with `testo`, its tab brought to the front and the check
    // boxes that lock it ticked first, as the user does.
    static void scrivi_casella(platform::Form& f, int m, const std::string& nome, const std::string& testo) {
        auto& t = f.control<platform::TextBox>(nome, m);
        InPrimoPiano(t);
        for (const char* s : spunte_di(nome)) {
            auto& c = f.control<platform::CheckBox>(s, m);
            if (c.Value() != platform::vbChecked) c.click();
        }
        ScriviSopra(t, testo);
        // The key filter of a numeric box takes no minus sign: the text as a paste puts it.
        if (t.Text() != testo) t.SetText(testo);
    }

    // The open project's option `l`, outside its bounds, corrected in "Opzioni Modulo" to
    // `bordo`: OK refuses the page as it opens, naming the box as the run names the option and
    // giving its bounds as the box shows them; with the bound typed (or the shape chosen) it takes
    // the page, and the run is no longer refused. The load kind shows as one of its two buttons,
    // which OK takes; the wall's bar-end shape has no box, and the OK's writing of the settings'
    // block sets the wall's own.
    void corretto_nel_dialogo(int m, const LimiteOpzione& l, double bordo, const std::string& caso) {
        const char* nome = casella_di(l.voce);
        const bool quota = l.voce == L::TaglioParete || l.voce == L::TaglioSagomati;
        const double fattore = quota ? 100 : 1;  // the box shows the share in percent
        const bool forma = l.voce == L::TipoEstremi && m != 12;
        // Shown within the bounds, and so taken: a share above its bound shows as its bound, the
        // masonry's load per metre as its geometry gives it (with masonry off, the page picks
        // its geometry).
        const bool mostrato_dentro = (quota && bordo == l.massimo) || l.voce == L::IncMuratura;
        std::vector<std::string> detto;
        opzioni([&](platform::Form& f) {
            std::size_t n = ui.messages().size();
            f.control<platform::CommandButton>("cmd_OK").click();
            detto = da(n);
            if (!f.shown()) return;
            if (nome)
                scrivi_casella(f, m, nome, rt::number_text(bordo * fattore));
            else if (forma)
                f.control<platform::ImageCombo>("cmbEstremi", m).choose(static_cast<int>(bordo));
            n = ui.messages().size();
            f.control<platform::CommandButton>("cmd_OK").click();
            EXPECT_EQ(da(n), std::vector<std::string>{}) << caso;
            EXPECT_FALSE(f.shown()) << caso;
        });
        if ((nome && !mostrato_dentro) || forma) {
            ASSERT_EQ(detto.size(), 1u) << caso;
            EXPECT_EQ(detto[0].rfind(NomeOpzione(m, l.voce) + ": valore non ammesso (", 0), 0u) << caso << ": " << detto[0];
            EXPECT_NE(detto[0].find(rt::number_text(l.minimo * fattore) + " e " +
                                    rt::number_text(massimo_del_progetto(m, l) * fattore)),
                      std::string::npos)
                << caso << ": " << detto[0];
        } else {
            EXPECT_EQ(detto, std::vector<std::string>{}) << caso;
        }
        const std::size_t n = ui.messages().size();
        for (int k = 0; k < 4; ++k)
            ui.answer_message(risposta);
        esegui();
        for (const std::string& t : da(n)) EXPECT_EQ(t.find("Valore non ammesso"), std::string::npos) << caso << ": " << t;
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
        {1, 12, -1, "Numero di divisioni da elaborare per ciascuna campata=-1: Valore non ammesso.\r\nValore minimo: 1"},
        // The inverted beam took −1 divisions as 2 without a word.
        {6, 5, -1, "Numero di divisioni da elaborare per ciascuna campata=-1: Valore non ammesso.\r\nValore minimo: 2"},
        // A diameter beyond 16 bits made the file unreadable.
        {1, 1, 1e6, "\u00D8 minimo armatura principale=1000000: Valore non ammesso.\r\nValore massimo: 30"},
        // Bars of 20 km.
        {3, 6, 1e6, "Piega a squadro=1000000: Valore non ammesso.\r\nValore massimo: 500"},
        {5, 22, 1e6, "Piega estremit\u00E0=1000000: Valore non ammesso.\r\nValore massimo: 500"},
        {10, 7, 1e6, "Piega estremit\u00E0=1000000: Valore non ammesso.\r\nValore massimo: 500"},
        // Every column level failed its checks without a word on the option.
        // (The stack's bound is the one in force, beyond the options' own too.)
        {11, 5, 1e6,
         "Ancoraggio diritto=1000000: Valore non ammesso.\r\nValore massimo: 299\r\nIl limite viene dalle altezze dei "
         "piani: 300 cm (interpiano tipo) meno 1 cm."},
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

// Every bounded line of every module just outside its bounds, below and above, and at 10^6
// (beyond the 16 bits of a whole line): the same refusal. Corrected in "Opzioni Modulo", the run
// goes: the page's OK names the box with its bounds until the bound is typed in.
class FuoriDaiLimiti : public LimitiOpzioniProgetto, public ::testing::WithParamInterface<int> {};

TEST_P(FuoriDaiLimiti, EveryOptionJustOutsideItsBoundsIsRefusedUntilCorrected) {
    const int m = GetParam();
    for (const LimiteOpzione& l : LimitiModulo(m)) {
        const int riga = riga_di(m, l.voce);
        ASSERT_GT(riga, 0) << m << " " << nome_voce(l.voce);
        const double passo = l.massimo - l.minimo < 1 ? 0.1 : 1;  // the shares of the shear
        for (double v : {l.minimo - passo, l.massimo + passo, 1e6}) {
            const std::string nome = std::string("fuori-") + nome_voce(l.voce) + "-" + rt::number_text(v) +
                                     RigaTabellaModuli(m).estensione;
            const std::string bytes = progetto(m, nome, {{riga, v}});
            // The wall writes its bar-end shape as its own (the page has no box for it).
            rifiutato(m, nome, bytes, rifiuto_del_progetto(m, l, v),
                      !(m == 12 && l.voce == L::TipoEstremi));
            if (v != 1e6) corretto_nel_dialogo(m, l, v < l.minimo ? l.minimo : massimo_del_progetto(m, l), nome);
        }
    }
}

// One case a module (the modules with a bounded block).
INSTANTIATE_TEST_SUITE_P(Moduli, FuoriDaiLimiti, ::testing::ValuesIn([] {
                             std::vector<int> m;
                             for (const auto& [modulo, righe] : blocchi()) m.push_back(modulo);
                             return m;
                         }()),
                         [](const auto& i) { return "Modulo" + std::to_string(i.param); });

// A masonry geometry beyond its bounds makes a load per metre beyond them, which the page writes
// into the box the geometry keeps disabled: OK names the geometry's box, the one to correct.
TEST_F(LimitiOpzioniProgetto, AMasonryGeometryOutsideItsBoundsIsNamedNotTheLoadItGives) {
    // The beam's masonry on, by its geometry: 20 m high, 2 m thick, 5001 kg/m³.
    progetto(2, "muratura.trc", {{12, 1}, {13, 1}, {14, 0}, {15, 2000}, {16, 200}, {17, 5001}});
    const std::size_t n = ui.messages().size();
    apri("muratura.trc");
    EXPECT_EQ(da(n), std::vector<std::string>{"Peso specifico muratura=5001: Valore non ammesso.\r\nValore massimo: 5000"});
    std::vector<std::string> detto;
    opzioni([&](platform::Form& f) {
        const std::size_t k = ui.messages().size();
        f.control<platform::CommandButton>("cmd_OK").click();
        detto = da(k);
        EXPECT_TRUE(f.control<platform::TextBox>("txtPSmuratura", 2).focused());
    });
    ASSERT_EQ(detto.size(), 1u);
    EXPECT_EQ(detto[0].rfind("Peso specifico muratura: valore non ammesso (5001).", 0), 0u) << detto[0];
}

// A block of zeros is that of a project saved while its module's options were never set: it
// takes the settings' block of its module, as a new project does, and the open says so once,
// naming the module's options. Its run, re-check, sheet, DXF and report are then those of the
// same project holding the settings' block, with no error in the program's log (the slab's
// re-check stopped at a block depth of 0, the beam designed with no least diameter).
TEST_F(LimitiOpzioniProgetto, OptionsNeverSetTakeTheSettingsBlock) {
    const auto file = [](const std::string& nome) {
        return righe_di(rt::read_file(fs::path(DUNOR_FIXTURES_DIR) / "options" / nome));
    };
    struct Caso {
        int modulo;
        std::vector<std::string> zeri;  // the project with its block of zeros; none: the shipped one's
    };
    std::vector<Caso> casi = {{1, file("solaio-opzioni-mai-impostate.sol")}, {2, file("trave-opzioni-mai-impostate.trc")}};
    for (const auto& [m, righe] : blocchi()) casi.push_back({m, {}});
    for (const Caso& k : casi) {
        const int m = k.modulo;
        const std::size_t n = blocchi().at(m).size();
        const std::string nome = "zeri" + std::string(RigaTabellaModuli(m).estensione);
        const std::string caso = std::to_string(m) + (k.zeri.empty() ? " spedito" : " file");
        // The shipped project saved as a new one holds the settings' block.
        const std::vector<std::string> spedito = fornito(m, nome);
        std::vector<std::string> zeri = k.zeri.empty() ? spedito : k.zeri;
        std::vector<std::string> impostate = zeri;
        for (std::size_t r = 1; r <= n; ++r) {
            zeri[zeri.size() - r] = riga_numero(0);
            impostate[impostate.size() - r] = spedito[spedito.size() - r];
        }
        const auto corsa = [&](const std::vector<std::string>& righe_file) {
            rt::replace_file(lavori() / nome, bytes_di(righe_file));
            const std::size_t prima = ui.messages().size();
            apri(nome);
            EXPECT_EQ(Percorsi.NomeFile, nome) << caso;
            Uscite u;
            corsa_completa(caso, &u);
            u.messaggi = da(prima);  // the open's too
            return u;
        };
        const Uscite mai = corsa(zeri);
        const Uscite attese = corsa(impostate);
        std::vector<std::string> detto = {"\"" + std::string(RigaTabellaModuli(m).caption_opz) +
                                          "\" non impostate nel progetto: vengono usate quelle delle impostazioni."};
        detto.insert(detto.end(), attese.messaggi.begin(), attese.messaggi.end());
        EXPECT_EQ(mai.messaggi, detto) << caso;
        // (Compared whole, told by their sizes: a sheet's DXF runs to megabytes.)
        EXPECT_TRUE(mai.dxf == attese.dxf) << caso << ": DXF " << mai.dxf.size() << " against " << attese.dxf.size();
        EXPECT_TRUE(mai.relazione == attese.relazione)
            << caso << ": report " << mai.relazione.size() << " against " << attese.relazione.size();
        // The modules that draw a sheet of their shipped project drew this one too.
        if (m == 1 || m == 2) {
            EXPECT_FALSE(mai.dxf.empty()) << caso;
            EXPECT_FALSE(mai.relazione.empty()) << caso;
        }
    }
}

// The shipped stack with "Ancoraggio diritto" 300 cm, inside the options' bounds and as high as
// its storeys above the first: level 2's lap reached level 3 and level 2 was left with no bars
// (at 400, level 1). The stack bounds the anchorage below the storeys it laps: 300 and 400 are
// refused by name at the open and at every run, as 0 (which laps nothing) is. Corrected to 299 in
// "Opzioni Pilastri", every level keeps its bars through the re-check, the sheet and the report.
TEST_F(LimitiOpzioniProgetto, TheColumnsAnchorageStaysBelowTheStoreysItLaps) {
    struct Caso {
        double valore;
        const char* messaggio;
    };
    const Caso casi[] = {
        {300, "Ancoraggio diritto=300: Valore non ammesso.\r\nValore massimo: 299\r\nIl limite viene dalle altezze dei "
              "piani: 300 cm (interpiano tipo) meno 1 cm."},
        {400, "Ancoraggio diritto=400: Valore non ammesso.\r\nValore massimo: 299\r\nIl limite viene dalle altezze dei "
              "piani: 300 cm (interpiano tipo) meno 1 cm."},
        {0, "Ancoraggio diritto=0: Valore non ammesso.\r\nValore minimo: 1"},
    };
    for (const Caso& k : casi) {
        const std::string nome = "ancoraggio-" + rt::number_text(k.valore) + ".pil";
        const std::string bytes = k.valore == 300 ? copia_file("pilastri-ancoraggio-300.pil", nome)
                                                  : progetto(11, nome, {{riga_di(11, L::AncorDiritto), k.valore}});
        rifiutato(11, nome, bytes, k.messaggio);
    }
    apri("ancoraggio-300.pil");
    opzioni([&](platform::Form& f) {
        scrivi_casella(f, 11, "txtAncorDirit", "299");
        f.control<platform::CommandButton>("cmd_OK").click();
    });
    Uscite u;
    EXPECT_TRUE(corsa_completa("299", &u));
    for (const std::string& t : u.messaggi) EXPECT_EQ(t.find("Area totale ferri"), std::string::npos) << t;
    ASSERT_FALSE(u.relazione.empty());
    EXPECT_EQ(u.relazione.find("Area totale ferri"), std::string::npos);
    EXPECT_EQ(u.relazione.find("Non Verificato"), std::string::npos);
}

// The inverted beam's "Divisioni Luce" 0 from a file opened as 2 without a word: it is refused by
// name at the open and at every run, as −1 is, and a save gives it back.
TEST_F(LimitiOpzioniProgetto, AnInvertedBeamWithoutDivisionsIsRefusedByName) {
    const std::string bytes = copia_file("trave-rovescia-divisioni-0.trv", "divisioni-0.trv");
    rifiutato(6, "divisioni-0.trv", bytes,
              "Numero di divisioni da elaborare per ciascuna campata=0: Valore non ammesso.\r\nValore minimo: 2");
}

// The wall draws its bar ends in its own shape (3) whatever line 10 of its options holds: a file
// holding 0, 1 or 4 there opens and runs without a word on it and gives the run, sheet, DXF and
// report of the same file holding 3. A bare save gives the file back byte for byte, and so does
// one after a plain OK in "Opzioni Muro", which has no box for the shape.
TEST_F(LimitiOpzioniProgetto, TheWallsBarEndsTakeItsOwnShapeWhateverTheFileHolds) {
    const std::string nome = "forma-estremi.mur";
    const std::string zero = copia_file("muro-forma-estremi-0.mur", nome);
    const auto corsa = [&](int forma) {
        std::vector<std::string> r = righe_di(zero);
        r[r.size() - 2] = riga_numero(forma);  // line 10 of the eleven
        rt::replace_file(lavori() / nome, bytes_di(r));
        const std::size_t n = ui.messages().size();
        apri(nome);
        Uscite u;
        EXPECT_TRUE(corsa_completa(std::to_string(forma), &u)) << forma;
        u.messaggi = da(n);
        return u;
    };
    const Uscite propria = corsa(3);
    EXPECT_FALSE(propria.dxf.empty());
    for (int forma : {0, 1, 4}) {
        const Uscite u = corsa(forma);
        EXPECT_EQ(u.messaggi, propria.messaggi) << forma;
        EXPECT_TRUE(u.dxf == propria.dxf) << forma << ": DXF " << u.dxf.size() << " against " << propria.dxf.size();
        EXPECT_TRUE(u.relazione == propria.relazione)
            << forma << ": report " << u.relazione.size() << " against " << propria.relazione.size();
    }
    rt::replace_file(lavori() / nome, zero);
    std::size_t n = ui.messages().size();
    apri(nome);
    EXPECT_EQ(da(n), std::vector<std::string>{});
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / nome), zero);
    n = ui.messages().size();
    opzioni([](platform::Form& f) { f.control<platform::CommandButton>("cmd_OK").click(); });
    EXPECT_EQ(da(n), std::vector<std::string>{"Rieseguire i calcoli prima di procedere."});
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / nome), zero);
}

// The shipped inclined-slab stair with a flight 1.2·10^57 cm wide: its joists are not counted
// (a count of 3·10^55 was cast to a whole number); after the stair's own question on its depth,
// the run refuses the stair's size, with no word on joists, and the joist boxes keep what the
// file holds.
TEST_F(LimitiOpzioniProgetto, AStairTooWideIsRefusedBeforeItsJoistsAreCounted) {
    const std::string nome = "larghezza-1e57.scr";
    copia_file("scala-larghezza-rampa-1e57.scr", nome);
    std::size_t n = ui.messages().size();
    apri(nome);
    ASSERT_EQ(Percorsi.NomeFile, nome);
    EXPECT_EQ(da(n), std::vector<std::string>{});
    auto& travetto = Modulo.FormModulo->control<platform::TextBox>("TXT_Dati", 25);
    auto& interasse = Modulo.FormModulo->control<platform::TextBox>("TXT_Dati", 26);
    const std::string t = travetto.Text(), i = interasse.Text();
    n = ui.messages().size();
    for (int k = 0; k < 4; ++k) ui.answer_message(risposta);
    esegui();
    const std::vector<std::string> detto = da(n);
    ASSERT_FALSE(detto.empty());
    EXPECT_EQ(detto.back(), "Dimensioni della scala oltre 100 m: calcolo non eseguito.");
    for (const std::string& m : detto) {
        EXPECT_EQ(m.find("Interasse"), std::string::npos) << m;
        EXPECT_EQ(m.find("travetto"), std::string::npos) << m;
    }
    EXPECT_FALSE(risultati());
    EXPECT_EQ(travetto.Text(), t);
    EXPECT_EQ(interasse.Text(), i);
}

// The bounded lines at their bounds: the project opens without a word on its options, its run
// goes through the module's own checks, and where it gives results the re-check, the
// construction sheet, its DXF (of a sheet's size) and the report follow, all with no error in
// the program's log.
TEST_F(LimitiOpzioniProgetto, OptionsAtTheirBoundsRunWithoutAnError) {
    for (const auto& [m, righe] : blocchi()) {
        // Every line at its lower bound, every one at its upper bound, and the lengths and text
        // heights alone at their upper bounds (at the upper bounds of all, the least diameters and
        // spacings leave most designs without a bar that passes).
        for (const char* limiti : {"minimi", "massimi", "lunghezze"}) {
            const bool alto = limiti != std::string("minimi");
            std::vector<std::pair<int, double>> cambi;
            for (const LimiteOpzione& l : LimitiModulo(m)) {
                const bool lunghezza = l.voce == L::AncorDiritto || l.voce == L::AncorL || l.voce == L::AncorUncino ||
                                       l.voce == L::AncStaf || l.voce == L::Cordolo || l.voce == L::LuceRipart ||
                                       l.voce == L::Lateriz || l.voce == L::AltTitolo || l.voce == L::AltTesto ||
                                       l.voce == L::AltQuote;
                if (limiti == std::string("lunghezze") && !lunghezza) continue;
                cambi.push_back({riga_di(m, l.voce), alto ? massimo_del_progetto(m, l) : l.minimo});
            }
            const std::string nome = limiti + std::string(RigaTabellaModuli(m).estensione);
            const std::string caso = std::to_string(m) + " " + nome;
            progetto(m, nome, cambi);
            const std::size_t n = ui.messages().size();
            apri(nome);
            ASSERT_EQ(Percorsi.NomeFile, nome) << caso << ": " << ::testing::PrintToString(da(n));
            EXPECT_EQ(da(n), std::vector<std::string>{}) << caso;
            const bool tavola = corsa_completa(caso);
            // The slab's sheet (its block layout divides by the block depth) is drawn at both
            // bounds; with the lengths at their upper bounds every shipped project draws its sheet
            // but the lateral cantilever's (whose joists then find no bar) and the buckling's
            // (which has no data).
            if (m == 1 || (limiti == std::string("lunghezze") && m != 4 && m != 15)) {
                EXPECT_TRUE(tavola) << caso;
            }
        }
    }
}

// The page of each module on its shipped project, for its lower bounds and then its upper ones:
// each bounded box typed just outside becomes its bound as it is left (a share above its bound
// as it is typed), and OK takes the page at the bounds; the run, the re-check, the sheet, its DXF
// and the report then go through.
TEST_F(LimitiOpzioniProgetto, TheDialogTakesEachBoxAtItsBoundsAndNoneOutside) {
    ASSERT_EQ(ModuliConPagina().size(), blocchi().size());
    for (int m : ModuliConPagina()) {
        for (bool alto : {false, true}) {
            const std::string caso = std::to_string(m) + (alto ? " massimi" : " minimi");
            fornito(m, std::string("pagina") + RigaTabellaModuli(m).estensione);
            opzioni([&](platform::Form& f) {
                for (const LimiteOpzione& l : LimitiModulo(m)) {
                    const char* nome = casella_di(l.voce);
                    if (!nome) continue;
                    const bool quota = l.voce == L::TaglioParete || l.voce == L::TaglioSagomati;
                    const double fattore = quota ? 100 : 1;  // the box shows the share in percent
                    // The columns' anchorage to the stack's bound, below the options' own.
                    const double bordo = alto ? massimo_del_progetto(m, l) : l.minimo;
                    const double fuori = alto ? bordo + passo_fuori(l, bordo) : bordo - passo_fuori(l, bordo);
                    scrivi_casella(f, m, nome, rt::number_text(fuori * fattore));
                    f.control<platform::CommandButton>("cmd_Annulla").SetFocus();
                    EXPECT_EQ(f.control<platform::TextBox>(nome, m).Text(), rt::number_text(bordo * fattore))
                        << caso << " " << nome;
                }
                const std::size_t n = ui.messages().size();
                f.control<platform::CommandButton>("cmd_OK").click();
                EXPECT_EQ(da(n), std::vector<std::string>{}) << caso;
                EXPECT_FALSE(f.shown()) << caso;
            });
            for (const LimiteOpzione& l : LimitiModulo(m)) {
                if (!casella_di(l.voce)) continue;
                EXPECT_EQ(ValoreOpzione(OpzioniModulo, Metodo.TipoCaricoFiniture, l.voce, false),
                          alto ? massimo_del_progetto(m, l) : l.minimo)
                    << caso << " " << nome_voce(l.voce);
            }
            corsa_completa(caso);
        }
    }
}

}  // namespace
}  // namespace dunor::testing
