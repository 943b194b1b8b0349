// "Aggiorna Calcoli" of the columns window driven as a user drives it: a run of 6 storeys by
// limit states and by allowable stresses, button 28, the report saved in "\Doc" and shown by the
// report view; bars edited after the run are refused with no report left current.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "tests/modules/columns/pilastri_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class RelazioneFinestraPilastri : public FinestraPilastri {
protected:
    void SetUp() override {
        FinestraPilastri::SetUp();
        apri();
    }
    void esegui_sei_piani(bool sl) {
        (sl ? dunor().OpzSL : dunor().OpzTA).click();
        for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{{kPiNumPiani, "6"},
                                                                            {kPiQuotaPrimoPiano, "400"},
                                                                            {kPiInterpiano, "320"},
                                                                            {kPiCaricoStrutturale, "25000"},
                                                                            {kPiCaricoNonStrutturale, "10000"},
                                                                            {kPiCaricoVariabile, "12000"}})
            scrivi(i, t);
        ASSERT_TRUE(salva("torre.v2.pil"));
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
        ASSERT_TRUE(w().PicArm5.Visible());
    }
    static std::string leggi(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(RelazioneFinestraPilastri, AggiornaCalcoliScriveEMostraLaRelazione) {
    for (bool sl : {true, false}) {
        SCOPED_TRACE(sl ? "S.L." : "T.A.");
        esegui_sei_piani(sl);
        ASSERT_EQ(w().dati().MetodoCalcolo, sl ? 1 : 0);
        const std::size_t n = messaggi().size();
        w().BarraArmature.click_button(28);
        const EsitoRelazione& e = w().UltimaRelazione();
        ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
        EXPECT_EQ(Percorsi.FileRelazione, "torre.v2.rtf");
        const fs::path file = lavori() / "Doc" / "torre.v2.rtf";
        ASSERT_TRUE(fs::exists(file));
        const std::string rtf = leggi(file);
        EXPECT_NE(rtf.find(sl ? "Verifiche allo SLU" : "Tensioni Ammissibili."), std::string::npos);
        EXPECT_NE(rtf.find("Totali per diametro"), std::string::npos);
        // The construction drawing's picture is not made yet: named once, the rest written.
        ASSERT_EQ(messaggi().size(), n + 1) << messaggi().back();
        EXPECT_NE(messaggi().back().find("torre.v2.bmp"), std::string::npos) << messaggi().back();
        EXPECT_FALSE(w().RelazioneNonAggiornata());
        // The report view shows the file.
        dunor().BarraStrum.click_button(30);
        EXPECT_TRUE(w().RTBox.Visible());
        EXPECT_NE(w().RTBox.Text().find("PILASTRI IN C.A."), std::string::npos);
        dunor().BarraStrum.click_button(30);
        alla_maschera();
    }
}

// Bars edited after the run: the run's checks do not stand for them, so no report is written
// and none stays current.
TEST_F(RelazioneFinestraPilastri, ArmatureModificateDopoIlCalcolo) {
    esegui_sei_piani(true);
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    Armature.Ferri.NumFerriGruppo(2) += 2;
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    const std::size_t n = messaggi().size();
    w().BarraArmature.click_button(28);
    EXPECT_FALSE(w().UltimaRelazione().Salvata);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_NE(messaggi().back().find("Armature o sezioni modificate dopo il calcolo"), std::string::npos);
    // A new run stands for the bars again.
    esegui();
    w().BarraArmature.click_button(28);
    EXPECT_TRUE(w().UltimaRelazione().Salvata);
}

}  // namespace
}  // namespace dunor::testing
