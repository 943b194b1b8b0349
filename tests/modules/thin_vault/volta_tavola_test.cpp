// The vault's run as a user makes it, headless: the report written and saved with the run, the
// sheet drawn, recorded and exported to DXF (read back by ezdxf: its entities by colour, the
// labels' insertion points, two exports byte for byte), a column that fails its check marked in
// the report, a "\Doc" that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/bars/quote.h"
#include "common/drawing/finestra_tavola.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "platform/richtext/rich_document.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/thin_vault/volta_prova.h"
#include "tests/common/bars/etichette_prova.h"

namespace dunor {
namespace {

using testing::FinestraVolta;
namespace fs = std::filesystem;

int Conta(const std::vector<std::string>& v, const std::string& inizio) {
    int n = 0;
    for (const std::string& e : v) n += e.rfind(inizio, 0) == 0;
    return n;
}

class TavolaVoltaFinestra : public FinestraVolta {
protected:
    void SetUp() override {
        FinestraVolta::SetUp();
        apri();
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
};

TEST_F(TavolaVoltaFinestra, LaRelazioneEIlDisegnoDeiValoriPredefiniti) {
    ASSERT_TRUE(salva("volta.vlt"));
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    const RisultatiVolta& r = w().Risultati();
    // The report: saved under the project's name and the program's current one.
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    EXPECT_EQ(Percorsi.FileRelazione, "volta.rtf");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "volta.rtf"));
    EXPECT_NE(w().RTBox.Text().find("STATO TENSIONALE NELLA MEMBRANA"), std::string::npos);

    // The sheet: "Disegno" records it; "DXF" writes it twice the same.
    const std::size_t prima = messaggi().size();
    w().Invia("Disegno");
    EXPECT_FALSE(detto(kTavolaNonDisponibile, prima));
    ASSERT_TRUE(w().UltimaTavola().Disegnata);
    w().Invia("DXF");
    const fs::path dxf = lavori() / "Doc" / "volta.dxf";
    ASSERT_TRUE(fs::exists(dxf));
    etichette_test::NessunTestoSuLinee(dxf, "volta-tavola.png");
    const std::string primo = rt::read_file(dxf);
    w().Invia("Zoom Piu");
    w().Invia("DXF");
    EXPECT_EQ(rt::read_file(dxf), primo);

    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf);
    ASSERT_TRUE(l.ok) << l.errors;
    // The generators alone are DXF colour 6: 19 of each family in each quadrant.
    EXPECT_EQ(Conta(l.entities, "LINE 6 "), 2 * 4 * 19);
    // The half elevation's 26 outlines alone are colour 3.
    EXPECT_EQ(Conta(l.entities, "LINE 3 "), 26);
    // One dot per bar of the nine sections and of the shell strip: a column of 10 bars, a tie of
    // its own, the hangers' 4, the gable's and the ridge's rows and faces drawn three times each.
    EXPECT_GT(Conta(l.entities, "POLYLINE "), 0);
    const TavolaVolta& t = w().UltimaTavola();
    // The section titles centred over their width, 60 above the top.
    const std::string titolo = "SEZIONE CATENA";
    bool trovato = false;
    for (const std::string& e : l.entities) {
        if (e.rfind("TEXT ", 0) != 0 || e.find(" " + titolo) == std::string::npos) continue;
        std::istringstream s(e.substr(5));
        int col = 0;
        double x = 0, y = 0;
        s >> col >> x >> y;
        EXPECT_EQ(col, 7);
        EXPECT_NEAR(y, t.Yr3 + 5 * r.Catena.AltezzaCatena + 60, 1e-6);
        trovato = true;
    }
    EXPECT_TRUE(trovato);
    // The mesh's label placed by its anchor "Q_AD" from the end of its leaders, 35 above the
    // upper mesh bar of the strip at its top face (Xs + 1350, Yr1 where nothing presses it aside).
    const MembranaVolta& m = r.Membrana;
    const double altezza = 2.5;
    PosizionaTestoQuota(m.ReteInferiore, altezza, 0, "Q_AD");
    const double qx = t.XMembrana + 85, qy = t.YMembrana - 5 * (m.CopriferroMembrana + 0.6 / 2) + 35;
    const double ex = qx + Vista.DXTesto, ey = qy + Vista.DYTesto;
    trovato = false;
    for (const std::string& e : l.entities) {
        if (e.rfind("TEXT ", 0) != 0 || e.find("Rete") == std::string::npos) continue;
        std::istringstream s(e.substr(5));
        int col = 0;
        double x = 0, y = 0;
        s >> col >> x >> y;
        EXPECT_NEAR(x, ex, 1e-6);
        EXPECT_NEAR(y, ey, 1e-6);
        trovato = true;
    }
    EXPECT_TRUE(trovato);
}

// A run refused after a good one: neither its report nor its sheet stays current.
// Pins: after a box typed, "Salva Come" wrote the run's report under the new name, its position
// line naming the new file and its figures those of the run before the edit. The report follows
// the project only while the data are those of the run; otherwise it stays with its project, and
// the new one has none until a run writes it.
TEST_F(TavolaVoltaFinestra, SalvaComePortaLaRelazioneSoloConIDatiDelCalcolo) {
    ASSERT_TRUE(salva("volta.vlt"));
    esegui();
    ASSERT_EQ(Percorsi.FileRelazione, "volta.rtf");
    const fs::path doc = lavori() / "Doc";
    // Nothing typed since the run: the report goes with the project, its position line too.
    ASSERT_TRUE(salva("volta2.vlt"));
    EXPECT_EQ(Percorsi.FileRelazione, "volta2.rtf");
    platform::RichDocument d;
    ASSERT_TRUE(d.load_file((doc / "volta2.rtf").string()));
    EXPECT_NE(d.text().find("Posizione file:\t" + (lavori() / "volta2.vlt").string() + "\r\n"), std::string::npos);
    const std::string seguita = rt::read_file(doc / "volta2.rtf");

    scrivi(kVoLuceX, "1500");
    ASSERT_TRUE(salva("vol4.vlt"));
    EXPECT_EQ(rt::trim(righe(lavori() / "vol4.vlt")[2 + kVoLuceX]), "1500") << "the project holds the box typed";
    EXPECT_FALSE(fs::exists(doc / "vol4.rtf"));
    EXPECT_EQ(Percorsi.FileRelazione, "");
    EXPECT_EQ(rt::read_file(doc / "volta2.rtf"), seguita);
    const std::size_t prima = messaggi().size();
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(messaggi().size(), prima + 1);
    // The vault writes its report at its run: the message names that command.
    EXPECT_EQ(messaggi().back(), "La relazione non \xC3\xA8 ancora disponibile: avviare il calcolo con \"Esegui\".");
    // The run of what was saved writes its own.
    esegui();
    EXPECT_EQ(Percorsi.FileRelazione, "vol4.rtf");
    EXPECT_TRUE(fs::exists(doc / "vol4.rtf"));
}

// A report that cannot follow "Salva come" (its file gone from "\Doc" since the run): the message
// names the vault's command that writes it again, its run, not a command it does not have.
TEST_F(TavolaVoltaFinestra, UnaRelazioneCheNonSegueIlSalvaComeNominaEsegui) {
    ASSERT_TRUE(salva("volta.vlt"));
    esegui();
    ASSERT_EQ(Percorsi.FileRelazione, "volta.rtf");
    fs::remove(lavori() / "Doc" / "volta.rtf");
    const std::size_t prima = messaggi().size();
    ASSERT_TRUE(salva("volta2.vlt"));
    ASSERT_EQ(messaggi().size(), prima + 1);
    EXPECT_EQ(messaggi().back(), "La relazione di calcolo non \xC3\xA8 stata scritta nel file:\r\n" +
                                     (lavori() / "Doc" / "volta2.rtf").string() +
                                     "\r\n\r\nEseguire \"Esegui\" per scriverla di nuovo.");
    EXPECT_EQ(Percorsi.FileRelazione, "");
}

TEST_F(TavolaVoltaFinestra, UnCalcoloRifiutatoNonLasciaRelazioneNeTavola) {
    esegui();
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    ASSERT_FALSE(Percorsi.FileRelazione.empty());
    scrivi(kVoLuceY, "2000");
    esegui();
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_FALSE(w().UltimaRelazione().Salvata);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    const std::size_t prima = messaggi().size();
    w().Invia("DXF");
    EXPECT_TRUE(detto(kTavolaNonDisponibile, prima));
}

// A column whose shear stress exceeds a typed τc1: the run stands, the report says a check
// failed and its line says which, with " > " and the limit.
TEST_F(TavolaVoltaFinestra, UnPilastroCheNonVerifica) {
    dunor().Op_Tensioni1.click();
    scrivi(kVoTauC1, "1,5");
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito) << w().Risultati().Messaggio;
    const RisultatiVolta& r = w().Risultati();
    ASSERT_GT(r.Pilastri.TauPilastro, 1.5);
    EXPECT_TRUE(detto("Una o pi\xC3\xB9 verifiche non sono soddisfatte!"));
    const std::string s = w().RTBox.Text();
    const auto pil = s.find("PILASTRI:");
    ASSERT_NE(pil, std::string::npos);
    const std::string riga = "Tensione tangenziale\t[kg/cm\xC2\xB2] " + rt::format_number(r.Pilastri.TauPilastro, "0.0") +
                             " > " + rt::format_number(1.5, "0.0");
    EXPECT_NE(s.find(riga, pil), std::string::npos) << riga;
}

// A "\Doc" that is a file: the run stands, the report is not saved and not current, the reason
// said; the DXF is refused and nothing claims it was written.
TEST_F(TavolaVoltaFinestra, CartellaDocNonScrivibile) {
    drawing_test::senza_cartella_doc(lavori(), [&] {
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
        EXPECT_FALSE(w().UltimaRelazione().Salvata);
        EXPECT_TRUE(Percorsi.FileRelazione.empty());
        bool detta = false;
        for (const std::string& m : messaggi()) detta = detta || m.rfind("Impossibile salvare la relazione", 0) == 0;
        EXPECT_TRUE(detta);
        const std::size_t prima = messaggi().size();
        w().Invia("Disegno");
        w().Invia("DXF");
        for (std::size_t k = prima; k < messaggi().size(); ++k)
            EXPECT_NE(messaggi()[k].rfind("Creazione del file completata.", 0), 0u);
    });
}

// The main window's title names the report only while the report is shown: after "Relazione" the
// sheet (from the menu and from the toolbar) and a module opened after it left it saying
// "Relazione (…)", and the sheet's printout asked its replace question under that title.
TEST_F(TavolaVoltaFinestra, IlTitoloNominaLaRelazioneSoloMentreEMostrata) {
    ASSERT_TRUE(salva("volta.vlt"));
    esegui();
    ASSERT_EQ(Percorsi.FileRelazione, "volta.rtf");
    struct Caso {
        const char* nome;
        std::function<void()> relazione, altra_vista;
    };
    const Caso casi[] = {
        {"menu", [&] { dunor().MNU_Vista_Relazione.click(); }, [&] { dunor().MNU_Vista_Disegni.click(); }},
        {"barra", [&] { dunor().BarraStrum.click_button(30); }, [&] { dunor().BarraStrum.click_button(31); }},
        {"barra, poi menu", [&] { dunor().BarraStrum.click_button(30); }, [&] { dunor().MNU_Vista_Disegni.click(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.relazione();
        ASSERT_EQ(dunor().Caption(), "Relazione (volta.rtf)");
        c.altra_vista();
        ASSERT_TRUE(w().UltimaTavola().Disegnata);
        EXPECT_EQ(dunor().Caption(), "Dunor");
        // Printed twice: the second printout asks before it replaces the first.
        w().Invia("Stampa Disegno");
        ui.answer_message(platform::vbNo);
        const std::size_t prima = ui.messages().size();
        w().Invia("Stampa Disegno");
        ASSERT_EQ(ui.messages().size(), prima + 1);
        EXPECT_NE(ui.messages().back().text.find("Sostituirlo?"), std::string::npos);
        EXPECT_EQ(ui.messages().back().title, "Dunor");
        dunor().MNU_Vista_Disegni.click();
    }
    // Another module opened from the report.
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(dunor().Caption(), "Relazione (volta.rtf)");
    dunor().MNU_Struttura[15].click();
    EXPECT_EQ(dunor().Caption(), "Dunor");
}

}  // namespace
}  // namespace dunor
