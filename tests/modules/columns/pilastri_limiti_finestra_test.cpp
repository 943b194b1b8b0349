// The limits the stack puts on its laps and its storeys, as a user meets them headless: a lap
// that reaches the top storey stops at the cover as the top storey's own bars do (the bars, the
// sheet's bar list and the report's); "Opzioni Pilastri" holds its anchorage box to the stack's
// bound as to the options' own and says where it comes from, and only the open columns' storeys
// bound it; a storey too low for its cover and the least lap is refused at the run by name, so
// no bar of the bill lies at a level the stack does not have.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_opzioni.h"
#include "modules/columns/analysis/pilastri_validazione.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "modules/columns/report/pilastri_tabelle_ferri.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "tests/modules/columns/pilastri_prova.h"
#include "tests/support/casella_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMotivo300 = "Il limite viene dalle altezze dei piani: 300 cm (interpiano tipo) meno 1 cm.";

class LimitiFinestraPilastri : public FinestraPilastri {
protected:
    // A file of tests/fixtures/options/ opened through "Apri..." from the working folder.
    void apri_file(const std::string& file) {
        fs::create_directories(lavori());
        rt::replace_file(lavori() / file, rt::read_file(fs::path(DUNOR_FIXTURES_DIR) / "options" / file));
        ui.answer_file_dialog((lavori() / file).string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(dynamic_cast<Pilastri*>(Modulo.FormModulo), nullptr);
        ASSERT_EQ(Percorsi.NomeFile, file);
    }
    std::vector<std::string> da(std::size_t i) const {
        std::vector<std::string> m;
        for (; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
    // "Opzioni Modulo" of the main window, what `azioni` does in it, and "Annulla" if it is
    // still shown.
    void opzioni(const std::function<void(platform::Form&)>& azioni) {
        ui.on_modal("Opzioni", [&azioni](platform::Form& f) {
            azioni(f);
            if (f.shown()) f.control<platform::CommandButton>("cmd_Annulla").click();
        });
        dunor().MNU_Opz_Modulo.click();
    }
    // The anchorage box of module m's page typed over, its tab brought forward, as a user does.
    static platform::TextBox& ancoraggio(platform::Form& f, const std::string& testo, int m = kModuloPilastri) {
        auto& t = f.control<platform::TextBox>("txtAncorDirit", m);
        InPrimoPiano(t);
        ScriviSopra(t, testo);
        return t;
    }
    void ancoraggio_confermato(const std::string& testo) {
        opzioni([&](platform::Form& f) {
            ancoraggio(f, testo);
            f.control<platform::CommandButton>("cmd_OK").click();
            EXPECT_FALSE(f.shown()) << testo;
        });
    }
    // The groups the run laid out, by the storey that holds them (the membership every reader
    // takes): each one's ends.
    std::map<int, std::vector<std::pair<double, double>>> gruppi() {
        std::map<int, std::vector<std::pair<double, double>>> g;
        const auto& f = Armature.Ferri;
        for (int j = 1; j <= Armature.NumFerri; ++j)
            g[PianoFerro(w().PaginaArmatura.Telaio(), f, j)].push_back({f.YVertice(j, 1), f.YVertice(j, 2)});
        return g;
    }
    // The report's bar list: the length of each storey's bar group, by its reference's level.
    std::map<std::string, double> distinta_del_report() {
        std::map<std::string, double> l;
        for (const RigaFerriPilastri& r :
             RigheFerriPilastri(Armature, w().PaginaArmatura.Telaio(),
                                LegatureDaSezioni(w().PaginaArmatura.Sezioni(), w().Verifica().NumPiani), 0.007845))
            if (r.Tipo == TipoRigaFerriPilastri::Ferro) l[r.Riferimento.substr(r.Riferimento.find('('))] = r.Lunghezza;
        return l;
    }
};

// The shipped stack (350, then 300 cm, cover 4) with "Ancoraggio diritto" 299, the stack's bound:
// level 3's bars ran 1 cm under the roof, past the top storey's own bars, which stop at the cover;
// the same at 279 on a stack of 400 and 280. Now such a lap stops where the top storey's bars do:
// on the elevation, in the sheet's bar list and in the report's. The shipped anchorage (60) laps
// as it did.
TEST_F(LimitiFinestraPilastri, UnSormontoCheRaggiungeLUltimoPianoSiFermaAlCopriferro) {
    struct Caso {
        const char* primo;
        const char* interpiano;
        const char* ancoraggio;  // "": the file's 299
        double lunghezze[4];     // of each storey's bars, in the bar lists
    } casi[] = {
        {"350", "300", "", {350 + 299, 300 + 299, 300 + 296, 296}},
        {"400", "280", "279", {400 + 279, 280 + 279, 280 + 276, 276}},
        {"350", "300", "60", {350 + 60, 300 + 60, 300 + 60, 296}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.primo) + "/" + c.interpiano + " " + c.ancoraggio);
        Modulo.DatiModificati = false;
        apri_file("pilastri-ancoraggio-299.pil");
        scrivi(kPiQuotaPrimoPiano, c.primo);
        scrivi(kPiInterpiano, c.interpiano);
        if (*c.ancoraggio) ancoraggio_confermato(c.ancoraggio);
        const std::size_t n = ui.messages().size();
        esegui();
        EXPECT_EQ(da(n), std::vector<std::string>{});
        ASSERT_TRUE(w().Risultati().Riuscito);
        const TelaioPilastri& t = w().PaginaArmatura.Telaio();
        const double tetto = t.Piede[5];
        auto g = gruppi();
        EXPECT_EQ(g.count(0), 0u) << "a group outside the stack";
        for (int i = 1; i <= 4; ++i) {
            ASSERT_EQ(g[i].size(), 1u) << i;
            EXPECT_DOUBLE_EQ(g[i][0].first, t.Piede[static_cast<std::size_t>(i)]) << i;
            EXPECT_NEAR(g[i][0].second - g[i][0].first, c.lunghezze[i - 1], 1e-9) << i;
            EXPECT_LE(g[i][0].second, tetto - 4 + 1e-9) << i;
        }
        w().BarraArmature.click_button(28);  // "Aggiorna Calcoli"
        ASSERT_TRUE(w().UltimaRelazione().Salvata);
        const TavolaPilastri& r = w().UltimaTavola();
        const std::map<std::string, double> report = distinta_del_report();
        ASSERT_EQ(report.size(), 4u);
        for (int i = 1; i <= 4; ++i) {
            const double attesa = c.lunghezze[i - 1];
            EXPECT_NEAR(r.Piani[static_cast<std::size_t>(i)].LunghezzaDistinta, attesa, 1e-9) << i;
            EXPECT_NE(r.Piani[static_cast<std::size_t>(i)].TestoDistinta.find("L=" + rt::number_text(attesa)),
                      std::string::npos)
                << r.Piani[static_cast<std::size_t>(i)].TestoDistinta;
            EXPECT_NEAR(report.at("(livello " + std::to_string(i) + ")"), attesa, 1e-6) << i;
        }
    }
}

// "Opzioni Pilastri" took 300 or 500 at OK and only the run refused it. Now OK refuses the
// anchorage that the stack refuses (the shipped stack's file holding 300) saying where the bound
// comes from, with the focus on its box, and the box typed past the bound holds it as it is left
// for OK, as it holds the options' own; storeys typed lower bound it lower. The open beam's page
// keeps the options' own bounds: only the open columns' storeys bound the anchorage.
TEST_F(LimitiFinestraPilastri, IlDialogoRifiutaLAncoraggioCheLaPilastrataRifiuta) {
    apri_file("pilastri-ancoraggio-300.pil");
    opzioni([&](platform::Form& f) {
        auto& t = f.control<platform::TextBox>("txtAncorDirit", kModuloPilastri);
        EXPECT_EQ(t.Text(), "300");
        std::size_t n = ui.messages().size();
        f.control<platform::CommandButton>("cmd_OK").click();
        EXPECT_EQ(da(n), std::vector<std::string>{"Ancoraggio diritto: valore non ammesso (300).\r\nIl valore deve essere "
                                                  "compreso fra 1 e 299 [cm].\r\n" +
                                                  std::string(kMotivo300)});
        ASSERT_TRUE(f.shown());
        EXPECT_TRUE(t.focused());
        // Past either bound, the box holds it once left, and says so there, once: the options' own
        // below, the stack's above with where it comes from.
        const std::string intervallo = "Il valore deve essere compreso fra 1 e 299 [cm].\r\n";
        for (const auto& [fuori, dentro, detto] :
             {std::tuple{"0", "1", "Ancoraggio diritto: valore non ammesso (0).\r\n" + intervallo + "Viene usato il valore 1."},
              std::tuple{"500", "299",
                         "Ancoraggio diritto: valore non ammesso (500).\r\n" + intervallo + kMotivo300 +
                             "\r\nViene usato il valore 299."},
              std::tuple{"299,5", "299",
                         "Ancoraggio diritto: valore non ammesso (299,5).\r\n" + intervallo + kMotivo300 +
                             "\r\nViene usato il valore 299."}}) {
            ancoraggio(f, fuori);
            n = ui.messages().size();
            f.control<platform::CommandButton>("cmd_Annulla").SetFocus();
            EXPECT_EQ(t.Text(), dentro) << fuori;
            EXPECT_EQ(da(n), std::vector<std::string>{detto}) << fuori;
        }
        // OK from the box typed past the bound: said as the box is left, not again by OK.
        ancoraggio(f, "501");
        n = ui.messages().size();
        f.control<platform::CommandButton>("cmd_OK").click();
        EXPECT_EQ(da(n), std::vector<std::string>{"Ancoraggio diritto: valore non ammesso (501).\r\n" + intervallo +
                                                  kMotivo300 + "\r\nViene usato il valore 299."});
        EXPECT_FALSE(f.shown());
    });
    EXPECT_EQ(OpzioniModulo.AncorDiritto, 299);
    EXPECT_EQ(OpzioniModulo.OpzAncorDiritto, 299);

    scrivi(kPiInterpiano, "280");
    // The run's and the open's words say it too.
    std::size_t n = ui.messages().size();
    esegui();
    EXPECT_EQ(da(n), std::vector<std::string>{"Ancoraggio diritto=299: Valore non ammesso.\r\nValore massimo: 279\r\n"
                                              "Il limite viene dalle altezze dei piani: 280 cm (interpiano tipo) meno 1 cm."});
    EXPECT_FALSE(w().Risultati().Riuscito);
    opzioni([&](platform::Form& f) {
        const std::size_t k = ui.messages().size();
        f.control<platform::CommandButton>("cmd_OK").click();
        EXPECT_EQ(da(k), std::vector<std::string>{"Ancoraggio diritto: valore non ammesso (299).\r\nIl valore deve essere "
                                                  "compreso fra 1 e 279 [cm].\r\nIl limite viene dalle altezze dei "
                                                  "piani: 280 cm (interpiano tipo) meno 1 cm."});
        ancoraggio(f, "279");
        f.control<platform::CommandButton>("cmd_OK").click();
        EXPECT_FALSE(f.shown());
    });
    EXPECT_EQ(OpzioniModulo.AncorDiritto, 279);
    n = ui.messages().size();
    esegui();
    EXPECT_EQ(da(n), std::vector<std::string>{});
    EXPECT_TRUE(w().Risultati().Riuscito);

    // Another module open: its page keeps the options' bounds, whatever the columns held.
    ui.answer_message(platform::vbNo);
    dunor().MNU_Struttura[2].click();
    ASSERT_EQ(Modulo.IndiceModulo, 2);
    opzioni([&](platform::Form& f) {
        ancoraggio(f, "500", 2);
        const std::size_t k = ui.messages().size();
        f.control<platform::CommandButton>("cmd_OK").click();
        EXPECT_EQ(da(k), std::vector<std::string>{});
        EXPECT_FALSE(f.shown());
    });
    EXPECT_EQ(OpzioniModulo.AncorDiritto, 500);
}

// The shipped stack with a typical storey of 1 cm (and of 2) was taken: its checks failed and the
// bill listed bars at "livello 0", and the file opened without a word. A storey lower than its
// cover and the least lap is named at the open, as a lap past its bound is, and refused at the
// run by name, as one of 0 is, with the focus on its box; at the least height, 5 cm for a
// cover of 4, and an anchorage the stack takes, the run, the re-check and the report go through
// with every bar at a level of the stack.
TEST_F(LimitiFinestraPilastri, UnPianoTroppoBassoRifiutatoPerNome) {
    std::size_t n = ui.messages().size();
    apri_file("pilastri-interpiano-1.pil");
    EXPECT_EQ(da(n), std::vector<std::string>{"Interpiano tipo non valido: deve essere di almeno 5 cm, per contenere "
                                              "il copriferro e l'ancoraggio minimo dei ferri."});
    struct Caso {
        int casella;
        const char* testo;
        const char* messaggio;
    } casi[] = {
        {kPiInterpiano, "1",
         "Interpiano tipo non valido: deve essere di almeno 5 cm, per contenere il copriferro e l'ancoraggio minimo "
         "dei ferri."},
        {kPiInterpiano, "2",
         "Interpiano tipo non valido: deve essere di almeno 5 cm, per contenere il copriferro e l'ancoraggio minimo "
         "dei ferri."},
        {kPiInterpiano, "0", "Interpiano tipo non valido: deve essere maggiore di zero."},
        {kPiQuotaPrimoPiano, "2",
         "Quota primo piano non valida: deve essere di almeno 5 cm, per contenere il copriferro e l'ancoraggio minimo "
         "dei ferri."},
    };
    for (const Caso& c : casi) {
        const std::string prima = box(c.casella);
        if (c.testo != prima) scrivi(c.casella, c.testo);
        scheda(0);
        n = ui.messages().size();
        esegui();
        EXPECT_EQ(da(n), std::vector<std::string>{c.messaggio}) << c.testo;
        EXPECT_EQ(con_fuoco(), c.casella) << c.testo;
        EXPECT_FALSE(w().Risultati().Riuscito) << c.testo;
        scrivi(c.casella, prima);
    }

    scrivi(kPiInterpiano, "5");
    n = ui.messages().size();
    esegui();
    EXPECT_EQ(da(n), std::vector<std::string>{"Ancoraggio diritto=60: Valore non ammesso.\r\nValore massimo: 4\r\n"
                                              "Il limite viene dalle altezze dei piani: 5 cm (interpiano tipo) meno 1 cm."});
    ancoraggio_confermato("4");
    for (int k = 0; k < 4; ++k) ui.answer_message(platform::vbOK);
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    const auto g = gruppi();
    EXPECT_EQ(g.count(0), 0u);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.count(i), 1u) << i;
    for (int k = 0; k < 4; ++k) ui.answer_message(platform::vbOK);
    w().BarraArmature.click_button(28);  // "Aggiorna Calcoli"
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    const std::map<std::string, double> report = distinta_del_report();
    EXPECT_EQ(report.size(), 4u);
    EXPECT_EQ(report.count("(livello 0)"), 0u);
    const std::string rtf = leggi(rt::map_path(w().UltimaRelazione().File));
    EXPECT_EQ(rtf.find("livello 0"), std::string::npos);
}

}  // namespace
}  // namespace dunor::testing
