// "Aggiorna Calcoli" of the pile cap as a user drives it, headless: the run, a bar edited, the
// re-check with the sheet of its bars and the report under the pile cap's title by either
// method, two presses alike and no input changed, "Mostra Relazione"; the ".arm" of the window's
// own name, refused by the spread footing and the other way round; the save question on close.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "common/plinto/reinforcement/file_armatura_plinto.h"
#include "common/plinto/report/relazione_plinto.h"
#include "common/stato_percorsi.h"
#include "platform/ui/bars.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class RelazionePlintoPali : public testing::SessionePlintoPali {
protected:
    void esegui() {
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_TRUE(w().risultati().Progetto.Riuscito) << w().risultati().Progetto.Messaggio;
    }
    // Two more bars in the first X bending record; their area [cm²].
    double due_ferri_in_piu() {
        for (int i = 1; i <= w().Pagina.Ferri().NumFerriDirX; ++i) {
            if (rt::trim(Armature.Ferri.TipoFerro(i).str()) != "dir_inf") continue;
            Armature.Ferri.NumFerriGruppo(i) += 2;
            AggiornaValoriPlinto(Armature, "dir_inf", i);
            const int d = Armature.Ferri.Diametro(i);
            return 2 * std::numbers::pi * d * d / 400;
        }
        return 0;
    }
    bool abilitato(int b) {
        const platform::ToolbarButton* p = PulsanteBarraStrum(b);
        return p && p->Enabled();
    }
};

// Limit states, then allowable stresses: the edited bar reaches the checks and the report; the
// report carries "PLINTO SU PALI IN C.A."; a second press writes the same report; the record
// and the boxes stay as typed; the re-check prepares the sheet of its bars, "Disegno" shows it;
// the punching stress of the re-check is the run's.
TEST_F(RelazionePlintoPali, AggiornaCalcoliPerEntrambiIMetodi) {
    apri();
    ASSERT_TRUE(salva("pali.plp"));
    esegui();
    EXPECT_FALSE(abilitato(30));
    const DatiPlinto prima = w().dati();
    const double area = due_ferri_in_piu();
    ASSERT_GT(area, 0);
    w().Pagina.BarraArmature.click_button(28);
    const RiverificaPlinto& e = w().riverifica();
    ASSERT_TRUE(e.Riuscito) << e.Messaggio;
    EXPECT_NEAR(e.Somme.X.AreaFerri - w().risultati().Progetto.AreaFerriX, area, 1e-3);
    EXPECT_GT(e.Risultati.Verifiche.MomentoUltimoX, w().risultati().Verifiche.MomentoUltimoX);
    EXPECT_EQ(Percorsi.FileRelazione, "pali.rtf");
    const fs::path rtf = lavori() / "Doc" / "pali.rtf";
    ASSERT_TRUE(fs::exists(rtf));
    EXPECT_TRUE(abilitato(30));
    EXPECT_TRUE(abilitato(31));
    const std::string uno = Leggi(rtf);
    EXPECT_NE(w().RTBox.Text().find("PLINTO SU PALI IN C.A."), std::string::npos);
    EXPECT_EQ(w().RTBox.Text().find("PLINTO DIRETTO"), std::string::npos);
    EXPECT_EQ(w().RTBox.Text().find("[Immagine non disponibile"), std::string::npos);
    EXPECT_TRUE(w().Comandi.TavolaPronta);
    const std::size_t m = ui.messages().size();
    w().Invia("Disegno");
    EXPECT_EQ(ui.messages().size(), m) << "the sheet of the bars checked stands";
    EXPECT_TRUE(w().Picture1.Visible());

    w().AggiornaCalcoli();
    EXPECT_EQ(Leggi(rtf), uno);
    EXPECT_EQ(w().dati(), prima);
    EXPECT_EQ(box(kPlForzaVertG1), "50000");

    w().RTBox.SetText("");
    dunor().BarraStrum.click_button(30);
    EXPECT_TRUE(w().RTBox.Visible());
    EXPECT_NE(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
    EXPECT_NE(w().RTBox.Text().find("Valori di calcolo per SLU"), std::string::npos);

    ai_dati();
    dunor().OpzTA.click();
    esegui();
    EXPECT_FALSE(w().riverifica().Riuscito) << "a new run: no re-check stands";
    EXPECT_FALSE(w().Comandi.TavolaPronta);
    for (int volta = 0; volta < 2; ++volta) {
        w().AggiornaCalcoli();
        ASSERT_TRUE(w().riverifica().Riuscito);
    }
    // The punching stress of the column's force alone, the weight inside the perimeter bearing
    // on the soil: 50000 / (u 0.9 d), u = 2 (40 + 40) + 3 pi d, d = H - cover (60 - 4: u 687.8,
    // 1.442), in the run and in the re-check alike.
    const double dd = w().dati().AltezzaPlinto - w().dati().Copriferro;
    const double u = 2 * (40 + 40) + 3 * std::numbers::pi * dd;
    EXPECT_NEAR(w().risultati().Progetto.PerimetroPunzonamento, u, 1e-9);
    EXPECT_NEAR(w().risultati().Verifiche.TauPunzonamento, 50000 / (u * 0.9 * dd), 1e-9);
    EXPECT_NEAR(w().riverifica().Risultati.Verifiche.TauPunzonamento, w().risultati().Verifiche.TauPunzonamento, 1e-12);
    const std::string ta = Leggi(rtf);
    EXPECT_NE(ta.find("Metodo di verifica: Tensioni Ammissibili"), std::string::npos);
    EXPECT_EQ(w().dati().ForzaVertG1, prima.ForzaVertG1);
}

// The ".arm" saved by the pile cap has "PlintoPali" on line 2 and loads back the same bars; the
// spread footing's reader refuses it as another window's, and the pile cap refuses the
// footing's; edited bars ask before the window closes.
TEST_F(RelazionePlintoPali, ArmaturaDelProprioNomeEDomandaAllaChiusura) {
    apri();
    ASSERT_TRUE(salva("arm.plp"));
    esegui();
    w().Pagina.BarraArmature.click_button(2);
    const fs::path arm = lavori() / "arm.arm";
    ASSERT_TRUE(fs::exists(arm));
    const auto r = righe(arm);
    ASSERT_GT(r.size(), 2u);
    EXPECT_EQ(rt::trim(r[1]), "PlintoPali");
    const int n = Armature.NumFerri, k = w().Pagina.Ferri().NumFerriDirX;
    FerriPlinto p = w().Pagina.Ferri();
    EXPECT_EQ(CaricaArmaturaPlinto(arm, p).messaggio, kArmaturaNonTrovata) << "the footing's reader";
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_TRUE(CaricaArmaturaPlinto(arm, p, "PlintoPali").caricato);
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_EQ(p.NumFerriDirX, k);

    // A footing's file under this project's name: the pile cap does not take it.
    std::vector<std::string> altro = r;
    altro[1] = "PlintoDir";
    scrivi_file(arm, altro);
    Armature.FerroSel = 1;
    Armature.TipoSelezione = "Long";
    w().Invia("Long_Duplica");
    ASSERT_EQ(Armature.NumFerri, n + 1);
    w().Pagina.BarraArmature.click_button(1);
    EXPECT_EQ(ui.messages().back().text, kArmaturaNonTrovata);
    EXPECT_EQ(Armature.NumFerri, n + 1);

    // The edited bars ask on close; "Annulla" keeps the window open.
    ASSERT_TRUE(w().ArmatureDaSalvare());
    ui.answer_message(platform::vbCancel);
    EXPECT_FALSE(w().ChiediSalvataggioFinestra());
    w().ImprontaFileArmatura.clear();
}

// The concrete of the report is the solid the weight takes, the kerb not enlarging the slope:
// 250 x 250, H 70, step 30, column 50 x 50, kerb 10, blinding 270 x 270 x 10 gives 3.736 m³ by
// the test's own blinding, step box and prismoid (h/6 (A1 + A2 + 4 Am), exact for plane faces)
// from the 250 x 250 base to the 70 x 70 kerbed top, where the slope's runs with the kerb added
// gave 3.4907; the report prints it as "3.74" in the user's separator.
TEST_F(RelazionePlintoPali, VolumeDelCalcestruzzoConIlCordolo) {
    apri();
    for (const auto& [casella, testo] : {std::pair{kPlLarghezzaPlinto, "250"}, std::pair{kPlProfonditaPlinto, "250"},
                                         std::pair{kPlAltezzaPlinto, "70"}, std::pair{kPlAltezzaRisega, "30"},
                                         std::pair{kPlLarghezzaPilastro, "50"}, std::pair{kPlProfonditaPilastro, "50"},
                                         std::pair{kPlCordoloReggiCassero, "10"}, std::pair{kPlSporgenzaMagrone, "10"},
                                         std::pair{kPlAltezzaMagrone, "10"}, std::pair{kPlEccentricitaX, "0"},
                                         std::pair{kPlEccentricitaY, "0"}})
        scrivi(casella, testo);
    ASSERT_TRUE(salva("volume.plp"));
    esegui();
    ASSERT_EQ(w().risultati().Progetto.AltezzaRisega, 30) << "the step as typed";
    const double magrone = 270.0 * 270 * 10, gradino = 250.0 * 250 * 30;
    const double prismoide = 40.0 / 6 * (250.0 * 250 + 70.0 * 70 + 4 * 160.0 * 160);
    const double V = (magrone + gradino + prismoide) / 1e6;
    EXPECT_NEAR(V, 3.7360, 1e-4);
    EXPECT_NEAR(VolumeClsPlinto(w().dati(), w().risultati().Progetto), V, 1e-9);
    w().AggiornaCalcoli();
    ASSERT_TRUE(w().riverifica().Riuscito) << w().riverifica().Messaggio;
    const std::string t = w().RTBox.Text();
    const auto riga = t.find("Calcestruzzo classe");
    ASSERT_NE(riga, std::string::npos);
    const std::string linea = t.substr(riga, t.find('\n', riga) - riga);
    EXPECT_NE(linea.find(std::string("3") + rt::decimal_separator() + "74"), std::string::npos) << linea;
}

}  // namespace
}  // namespace dunor
