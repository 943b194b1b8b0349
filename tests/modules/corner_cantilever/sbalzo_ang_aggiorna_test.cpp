// "Aggiorna Calcoli" of the corner cantilever window, headless as a user drives it: after a run
// by allowable stresses the report of that method is saved and current; stirrups edited to
// ø8/30 and checked again; by limit states the same bars fail in shear, the line is marked and
// the verdict told once; without a current run, with "\Doc" unwritable or the pictures' folder
// missing, a clear message and no report passed off as current.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/comandi_vista.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "platform/ui/bars.h"
#include "common/stato_percorsi.h"
#include "runtime/text.h"
#include "tests/modules/corner_cantilever/sbalzo_ang_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoAng;

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

class AggiornaSbalzoAng : public FinestraSbalzoAng {
protected:
    int conta(const std::string& m) {
        const auto v = messaggi();
        return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const std::string& x) { return contiene(x, m); }));
    }
    std::filesystem::path relazione() { return lavori() / "Doc" / Percorsi.FileRelazione; }
    void staffe_8_30() {
        Armature.Staffe.FiBloc(1) = 8;
        Armature.Staffe.PasBloc(1) = 30;
        Armature.Staffe.BracBloc(1) = 2;
    }
};

TEST_F(AggiornaSbalzoAng, EachMethodWritesItsOwnReport) {
    apri();
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    const std::size_t n = messaggi().size();
    invia("Aggiorna Calcoli");
    ASSERT_TRUE(w().Riverifica().has_value());
    ASSERT_FALSE(Percorsi.FileRelazione.empty()) << (messaggi().size() > n ? messaggi().back() : "");
    EXPECT_TRUE(std::filesystem::exists(relazione()));
    EXPECT_EQ(messaggi().size(), n);  // everything holds, every picture written
    std::string t = w().RTBox.Text();
    EXPECT_TRUE(contiene(t, "Tensioni Ammissibili."));
    EXPECT_FALSE(contiene(t, "Verifiche SLU"));
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Img" / (Percorsi.NomeFileBase + "_Pianta.bmp")));
    // The report's and the sheet's commands on, the diagrams the window does not have greyed.
    EXPECT_TRUE(PulsanteBarraStrum(30)->Enabled());
    EXPECT_FALSE(PulsanteBarraStrum(28)->Enabled());
    EXPECT_TRUE(PulsanteBarraStrum(31)->Enabled());
    // The report view from the main window's menu, and back to the data with the main window's
    // panel.
    MNU_Vista_Relazione_Click();
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_FALSE(w().PicArm1.Visible());
    EXPECT_TRUE(w().PicLef.Visible());
    EXPECT_TRUE(w().RTBox.Visible());
    MNU_Vista_Relazione_Click();
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().PicLef.Visible());
    EXPECT_FALSE(w().RTBox.Visible());
    EXPECT_TRUE(dunor().Picture2.Visible());

    // The stirrups edited and checked again: the report shows them as they now stand.
    staffe_8_30();
    invia("Aggiorna Calcoli");
    EXPECT_EQ(w().Riverifica()->Risultati.StaffeTrave, "\u00F88/30 cm");
    EXPECT_TRUE(contiene(w().RTBox.Text(), "(\u00F88/30 cm)"));
    EXPECT_NE(w().Risultati().StaffeTrave, "\u00F88/30 cm");

    // By limit states the same stirrups do not hold the beam's shear: VRsd 2537 < P.
    dunor().OpzSL.click();
    w().Esegui();
    ASSERT_TRUE(w().Risultati().StatiLimite);
    EXPECT_FALSE(w().Riverifica().has_value());  // a new run drops the re-check of the one before
    staffe_8_30();
    const int prima = conta("Una o più verifiche non sono soddisfatte!");
    invia("Aggiorna Calcoli");
    const RisultatiSbalzoAng& r = w().Riverifica()->Risultati;
    EXPECT_NEAR(r.VRsdTrave, 2537, 1);
    ASSERT_LT(r.VRsdTrave, r.CaricoRisultante);
    EXPECT_EQ(conta("Una o più verifiche non sono soddisfatte!"), prima + 1);
    EXPECT_GE(w().UltimaRelazione().Esito.Fallimenti, 1);
    t = w().RTBox.Text();
    EXPECT_TRUE(contiene(t, "Verifiche SLU"));
    EXPECT_FALSE(contiene(t, "Tensioni Ammissibili."));
    EXPECT_FALSE(contiene(t, "Tensione massima nell'acciaio"));
    EXPECT_FALSE(Percorsi.FileRelazione.empty());
}

TEST_F(AggiornaSbalzoAng, NothingCurrentWhenItCannotBeWritten) {
    apri();
    // No run: nothing to check again.
    invia("Aggiorna Calcoli");
    EXPECT_EQ(conta("eseguire prima il calcolo"), 1);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    w().Esegui();
    invia("Aggiorna Calcoli");
    ASSERT_FALSE(Percorsi.FileRelazione.empty());
    // An input changed after the run: the report of the run before is no longer current. It
    // stays, marked as left behind by the edit, and its printout is refused with the window's word.
    scrivi(kSaCaricoAccidentale, "500");
    invia("Aggiorna Calcoli");
    EXPECT_EQ(conta("I dati sono stati modificati dopo l'ultimo calcolo."), 1);
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    EXPECT_FALSE(w().Riverifica().has_value());

    // "\Doc" a file, "\Img" gone: both told, no report current.
    w().Esegui();
    std::filesystem::remove_all(lavori() / "Doc");
    std::filesystem::remove_all(lavori() / "Img");
    { std::ofstream(lavori() / "Doc") << "x"; }
    invia("Aggiorna Calcoli");
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    EXPECT_EQ(conta("Impossibile salvare la relazione di calcolo"), 1);
    EXPECT_GE(conta("_Pianta.bmp"), 1);
}

}  // namespace
}  // namespace dunor
