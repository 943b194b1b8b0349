// Every module's shipped project run through its chain as the user runs it, headless: Esegui and,
// where the module has them, "Aggiorna Calcoli" or the slope check that writes its report. No
// shipped project ends with a failed check of the bars its own run laid: "Una o più verifiche non
// sono soddisfatte!" is not said and its saved report holds no line in the red of a failed check.
// The inverted beam keeps one red line: its soil pressure (2.35 against 2 kg/cm²), which is the
// project's data.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/ui/bars.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/app/catena_moduli.h"

namespace dunor::testing {
namespace {

constexpr const char* kNonSoddisfatte = "Una o pi\xC3\xB9 verifiche non sono soddisfatte!";

// The lines of a saved report written in the red of a failed check, each as far as its first "["
// (its label without unit or value), in report order. The report is RTF: the red is an entry of
// its colour table, a run in it starts at "\cf<n>" and ends at the next colour or paragraph.
std::vector<std::string> RigheRosse(const std::filesystem::path& rtf) {
    const std::string s = rt::read_file(rtf);
    std::vector<std::string> righe;
    const std::size_t t = s.find("{\\colortbl");
    if (t == std::string::npos) return righe;
    const std::size_t fine = s.find('}', t);
    int indice = 0, rosso = -1;
    for (std::size_t i = s.find(';', t); i != std::string::npos && i < fine; i = s.find(';', i + 1)) {
        ++indice;
        const std::size_t dopo = s.find(';', i + 1);
        if (s.compare(i + 1, std::min(dopo, fine) - i - 1, "\\red255\\green0\\blue0") == 0) rosso = indice;
    }
    if (rosso < 0) return righe;
    const std::string cf = "\\cf" + std::to_string(rosso);
    for (std::size_t i = s.find(cf, fine); i != std::string::npos; i = s.find(cf, i + 1)) {
        std::size_t k = i + cf.size();
        if (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) continue;
        std::string testo;
        while (k < s.size()) {
            if (s[k] == '\\') {
                std::size_t e = k + 1;
                while (e < s.size() && std::isalpha(static_cast<unsigned char>(s[e]))) ++e;
                const std::string parola = s.substr(k + 1, e - k - 1);
                if (parola == "cf" || parola == "par") break;
                if (e == k + 1) ++e;  // a control symbol: \' and its two digits, \\, \{
                else while (e < s.size() && (std::isdigit(static_cast<unsigned char>(s[e])) || s[e] == '-')) ++e;
                if (e < s.size() && s[e] == ' ') ++e;
                k = e;
            } else {
                if (s[k] != '{' && s[k] != '}' && s[k] != '\r' && s[k] != '\n') testo += s[k];
                ++k;
            }
        }
        testo = testo.substr(0, testo.find('['));
        righe.push_back(rt::trim(testo));
    }
    return righe;
}

class VerificheProgettiForniti : public CatenaModuli {
protected:
    struct Caso {
        const char* nome;
        std::function<void()> apri;
        std::function<void()> calcola;
        std::vector<const char*> rosse = {};  // the red lines the report keeps, by their first words
    };
    std::vector<Caso> casi() {
        const auto menu = [this](int m) { return da_menu(m); };
        const auto muro = [this](int tipo) { return da_menu_muro(tipo); };
        const std::function<void()> corsa = esegui_e_aggiorna();
        return {
            {"solaio", menu(1), corsa},
            {"trave continua", menu(2), corsa},
            {"sbalzo d'angolo", menu(3), corsa},
            {"sbalzo laterale", menu(4), corsa},
            {"foro", menu(5), corsa},
            {"trave rovescia", menu(6), corsa, {"Tensione massima nel terreno (cam. 2) (st max)"}},
            {"plinto", menu(7), corsa},
            {"scala a soletta", menu(9), corsa},
            {"scala a ginocchio", menu(10), corsa},
            {"pilastri", menu(11), corsa},
            {"muro a gravit\xC3\xA0", muro(1), [this] { calcola_muro(false); }},
            {"muro a mensola", muro(2), [this] { calcola_muro(true); }},
            {"muro di cantina", muro(3), [this] { calcola_muro(true); }},
            {"trave reticolare", menu(14),
             [this] {
                 auto& e = dynamic_cast<ElemAcc&>(w());
                 e.SSTab2.select_tab(0);
                 e.cmdTralic.click();
             }},
            {"telaio piano", menu(16), corsa},
            {"volta", menu(18), corsa},
        };
    }
};

TEST_F(VerificheProgettiForniti, NessunProgettoFornitoFallisceLeVerificheDeiSuoiFerri) {
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.nome);
        chiudi_modulo();
        c.apri();
        ASSERT_NE(Modulo.FormModulo, nullptr);
        // The run lays its bars out, as "Inserimento automatico armature" asks.
        auto& automatiche = dunor().Check_InsArmature;
        if (automatiche.Visible() && automatiche.Enabled() && automatiche.Value() != platform::vbChecked)
            automatiche.click();
        const std::size_t n = ui.messages().size();
        c.calcola();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(Percorsi.FileRelazione.empty()) << "no report written";
        std::vector<std::string> detto;
        for (std::size_t i = n; i < ui.messages().size(); ++i) detto.push_back(ui.messages()[i].text);
        const std::vector<std::string> rosse = RigheRosse(lavori() / "Doc" / Percorsi.FileRelazione);
        EXPECT_EQ(rosse, std::vector<std::string>(c.rosse.begin(), c.rosse.end())) << ::testing::PrintToString(detto);
        if (c.rosse.empty()) {
            for (const std::string& m : detto) EXPECT_EQ(m.find(kNonSoddisfatte), std::string::npos) << m;
        }
        torna_ai_dati();
    }
    chiudi_modulo();
}

}  // namespace
}  // namespace dunor::testing
