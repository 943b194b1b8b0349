#pragma once
// The options dialog in a test: a fresh program state with the settings folder of the test's
// DUNOR_ROOT, a "Dunor.cfg" with the general lines, the limit-state block and a few module
// blocks, a calculation window of the tests open on a module, and the dialog run modally with
// the user's actions scripted.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/finestra_vuota.h"
#include "app/options/opzioni.h"
#include "app/options/valori_opzioni.h"
#include "common/finestra_calcolo.h"
#include "common/impostazioni.h"
#include "common/materials/materiali.h"
#include "common/report/stato_relazione.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "common/stato.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/tabella_moduli.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "tests/support/opzioni_entro_limiti.h"
#include "tests/support/temp_root.h"

namespace dunor::testing {

// A calculation window whose options block is the working values of a few options, one a
// line, read back into the stored values; it counts its relabellings.
class FinestraOpzioni final : public testing::FinestraVuota {
public:
    FinestraOpzioni(platform::MdiForm& p, int modulo) : FinestraVuota(p, "Prova", modulo) {}
    void SalvaConfigModulo(rt::TextFileWriter& f) override {
        const StatoOpzioniModulo& o = OpzioniModulo;
        for (double v : {o.FiMinPrinc, o.PassoMinStaf, static_cast<double>(o.NumSezCampata), o.TaglioParete,
                         o.AltTitolo, o.AltTesto, o.AltQuote, o.IncMuratura})
            f.write_line(rt::number_text(v));
        f.write_number(Metodo.TipoCaricoFiniture);
    }
    void LeggiConfigModulo(rt::TextFileReader& f) override {
        StatoOpzioniModulo& o = OpzioniModulo;
        o.OpzFiMinPrinc = f.read_decimal();
        o.OpzPassoMinStaf = f.read_decimal();
        o.OpzNumSez = static_cast<int>(f.read_decimal());
        o.OpzTaglioParete = f.read_decimal();
        o.OpzAltTitolo = f.read_decimal();
        o.OpzAltTesto = f.read_decimal();
        o.OpzAltQuote = f.read_decimal();
        o.OpzIncMuratura = f.read_decimal();
        Metodo.TipoCaricoFiniture = static_cast<int>(f.read_number());
    }
    void AggiornaUniMis() override { ++rietichettature; }

    int rietichettature = 0;
};

// The lines of a module block of the test window: FiMinPrinc, PassoMinStaf, NumSez, TaglioParete,
// AltTitolo, AltTesto, AltQuote, IncMuratura, TipoCaricoFiniture.
inline std::vector<std::string> blocco(int modulo, const std::vector<std::string>& valori) {
    std::vector<std::string> r = {"***" + std::to_string(modulo)};
    r.insert(r.end(), valori.begin(), valori.end());
    return r;
}

class OpzioniProva : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        rt::set_decimal_separator(',');
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
        Percorsi.VersioneProgramma = "1.0.0";
        for (int i = 1; i <= kNumeroModuli; ++i)
            Modulo.CaptionOpzModulo[static_cast<std::size_t>(i)] = RigaTabellaModuli(i).caption_opz;
        Materiali.Rck = 250;
        Materiali.Fyk = 4500;
        Materiali.TipoAcciaio = "B450C";
        scrivi_config(righe_generali());
        LeggiConfig("Gen");
        CalcolaMateriali();
        // The options the test window's block does not hold lie within their bounds.
        OpzioniEntroLimiti();
    }
    void TearDown() override {
        AzzeraStatoProgramma();  // no dialog outlives the test's back end
        rt::set_decimal_separator('.');
    }

    static std::filesystem::path file_config() { return temp_root() / "Dunor" / "Dunor.cfg"; }
    static std::filesystem::path lavori() { return temp_root() / "Dunor" / "Lavori"; }

    // The 25 general lines and the limit-state block: bilinear law, seismic zone 0, "Aggressive".
    static std::vector<std::string> righe_generali() {
        return {"DUNOR 0.9.0", "Ing. Rossi", "Condominio Verdi", "1", "0", "0", "0", "ST", "C:\\Dunor\\Lavori",
                "1", "0", "1", "0", "1,5", "1,15", "0,6", "0,45", "0,8", "0,002", "0,0035", "0,001863", "0,0675",
                "1,15", "0,3", "0,2"};
    }
    static void scrivi_config(const std::vector<std::string>& righe) {
        std::filesystem::create_directories(file_config().parent_path());
        std::filesystem::create_directories(lavori());
        rt::TextFileWriter w(file_config());
        for (const std::string& r : righe) w.write_line(r);
        w.close();
    }
    static std::vector<std::string> righe_config() {
        rt::TextFileReader f(file_config());
        std::vector<std::string> r;
        while (!f.at_end()) r.push_back(f.read_line());
        return r;
    }
    // The block of module m in "Dunor.cfg", without its header line; empty when there is none.
    static std::vector<std::string> blocco_config(int m) {
        const std::vector<std::string> r = righe_config();
        std::vector<std::string> b;
        bool dentro = false;
        for (std::size_t i = kRigheGenerali; i < r.size(); ++i) {
            if (r[i].starts_with("***")) {
                if (dentro) break;
                dentro = r[i] == "***" + std::to_string(m);
                continue;
            }
            if (dentro) b.push_back(r[i]);
        }
        return b;
    }

    // Opens a calculation window of the tests on module m, as the main window would: a new
    // project, whose options are those of the module's block of "Dunor.cfg".
    void apri_modulo(int m) {
        finestra_ = std::make_unique<FinestraOpzioni>(principale_, m);
        Modulo.IndiceModulo = m;
        Modulo.FormModulo = finestra_.get();
        Modulo.ModuloAperto = true;
        OpzioniDelProgramma(*finestra_);
        Agg_Parametri();
    }
    FinestraOpzioni& finestra() { return *finestra_; }

    // The dialog opened on `pagina` as its callers open it, the user's actions run while it is
    // shown modally (they must close it).
    void mostra(const std::string& pagina, std::function<void(Opzioni&)> azioni) {
        Modulo.PaginaOpzioni = pagina;
        const bool generale = pagina.starts_with("Gen");
        FormOpzioni().SetCaption(generale ? "Opzioni Generali"
                                          : Modulo.CaptionOpzModulo[static_cast<std::size_t>(Modulo.IndiceModulo)]);
        FormOpzioni().ApriConfig();
        ui.on_modal("Opzioni", [azioni](platform::Form& f) { azioni(dynamic_cast<Opzioni&>(f)); });
        MostraOpzioni();
        ui.verify_script_used();
    }

    template <class T>
    static T& c(Opzioni& f, const std::string& nome, int indice = -1) {
        return f.control<T>(nome, indice);
    }
    // The user selects a box's whole text and types over it.
    static void riscrivi(platform::TextBox& box, const std::string& testo) {
        box.SetFocus();
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int>(box.Text().size()));
        box.type(testo);
    }
    static platform::TextBox& fattore(Opzioni& f, int i) { return f.control<platform::TextBox>("txtFattori", i); }
    static void ok(Opzioni& f) { f.control<platform::CommandButton>("cmd_OK").click(); }
    static void annulla(Opzioni& f) { f.control<platform::CommandButton>("cmd_Annulla").click(); }

    platform::HeadlessBackend ui;
    platform::MdiForm principale_{"Dunor"};
    std::unique_ptr<FinestraOpzioni> finestra_;
};

}  // namespace dunor::testing
