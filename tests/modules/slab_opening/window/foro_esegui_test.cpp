// The run button of the slab-opening window, headless: the empty-box check and the data checks
// each show their message, bring their tab to the front and put the focus on their box; input
// that passes both is told plainly that the rim beams' analysis is not there, and no result
// command opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dunor.h"
#include "common/stato_metodo.h"
#include "platform/ui/constants.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

class EseguiForo;

struct CasoEsegui {
    const char* nome;
    std::function<void(EseguiForo&)> prepara;
    int risposta;          // the answer to the question shown, 0 for none
    const char* messaggio;  // the start of the last message
    int scheda;             // the tab in front after the run, -1 any
    int casella;            // the box with the focus, -1 none expected
};

class EseguiForo : public FinestraForo, public ::testing::WithParamInterface<CasoEsegui> {
public:
    void scrivi_box(int i, const std::string& t) { scrivi(i, t); }
    Foro& finestra() { return w(); }
    Dunor& principale() { return dunor(); }
};

const char* const kNonDisponibile = "Dati verificati.";

const CasoEsegui kCasi[] = {
    {"CasellaVuotaSuUnAltraScheda",
     [](EseguiForo& f) {
         f.scrivi_box(kForoCoeffOmog, "");
         f.finestra().SSTab1.SetTab(kSchedaForoSolaio);
     },
     0, "Campo dati vuoto non ammesso!", kSchedaForoElastici, kForoCoeffOmog},
    // Boxes 45 and 46 stand outside the tabs: the tab in front stays.
    {"AltezzaFissaVuota",
     [](EseguiForo& f) {
         f.finestra().chkPersonalizza.SetValue(platform::vbChecked);
         f.scrivi_box(kForoAltezzaTraveSin, "");
         f.finestra().SSTab1.SetTab(kSchedaForoForo);
     },
     0, "Campo dati vuoto non ammesso!", kSchedaForoForo, kForoAltezzaTraveSin},
    // Pins the hidden boxes of the other method: under limit states the allowable stresses are
    // not shown, so an empty one cannot stop the run at a box the user does not see.
    {"CasellaNascostaDalMetodo",
     [](EseguiForo& f) {
         f.principale().OpzSL.click();
         f.scrivi_box(kForoSigmaCAmm, "");
     },
     0, kNonDisponibile, -1, -1},
    {"CoefficienteNullo", [](EseguiForo& f) { f.scrivi_box(kForoCoeffOmog, "0"); }, 0,
     "Coeff. omogen.=0: Valore non ammesso.", kSchedaForoElastici, kForoCoeffOmog},
    {"ForoPiuLungoDelSolaio",
     [](EseguiForo& f) { f.scrivi_box(kForoLuceSolaioX, "100"); }, 0,
     "La luce del foro eccede quella del solaio nella direzione X.", kSchedaForoForo, kForoLuceForoX},
    {"CopriferroAnnulla", [](EseguiForo& f) { f.scrivi_box(kForoCopriferro, "1,5"); },
     platform::vbCancel, "Copriferro=1,5: Valore non ammesso.", kSchedaForoSolaio, kForoCopriferro},
    {"CopriferroOk", [](EseguiForo& f) { f.scrivi_box(kForoCopriferro, "1,5"); },
     platform::vbOK, kNonDisponibile, -1, -1},
    // 600 / 30 = 20 > 19.
    {"SolaioBassoAnnulla",
     [](EseguiForo& f) {
         f.scrivi_box(kForoLuceSolaioX, "600");
         f.scrivi_box(kForoAltezzaSolaio, "19");
     },
     platform::vbCancel, "Altezza del solaio < di 1/30 della luce.", kSchedaForoSolaio, kForoAltezzaSolaio},
    {"LarghezzaFissaNulla",
     [](EseguiForo& f) {
         f.finestra().chkPersonalizza.SetValue(platform::vbChecked);
         f.scrivi_box(kForoBaseTraveSup, "0");
     },
     0, "Larghezza della trave superiore insufficiente.", kSchedaForoForo, kForoBaseTraveSup},
    {"InterasseNonOltreLaNervatura",
     [](EseguiForo& f) { f.scrivi_box(kForoInterasseTravetti, "10"); }, 0,
     "L'interasse dei travetti deve superare lo spessore della nervatura.", kSchedaForoSolaio,
     kForoInterasseTravetti},
    // The offset was limited while the span was 120; the span shortened afterwards leaves it out.
    {"VerticeFuoriDalForo",
     [](EseguiForo& f) {
         f.finestra().opt_TipoForo[1].SetValue(true);
         f.scrivi_box(kForoDistXVertice, "100");
         f.scrivi_box(kForoLuceForoX, "80");
         f.finestra().SSTab1.SetTab(kSchedaForoElastici);
     },
     0, "Il vertice del foro sagomato deve cadere entro il rettangolo del foro.", kSchedaForoForo,
     kForoDistXVertice},
    {"DatiAccettati", [](EseguiForo&) {}, 0, kNonDisponibile, -1, -1},
};

TEST_P(EseguiForo, OgniControlloMostraLaSchedaELaCasella) {
    const CasoEsegui& c = GetParam();
    c.prepara(*this);
    if (c.risposta) ui.answer_message(c.risposta);
    const std::size_t prima = ui.messages().size();
    dunor().cmdElabora.click();
    ASSERT_GT(ui.messages().size(), prima);
    const auto& m = ui.messages().back();
    EXPECT_EQ(m.text.rfind(c.messaggio, 0), 0u) << m.text;
    EXPECT_EQ(m.title, w().Caption());
    if (c.scheda >= 0) {
        EXPECT_EQ(w().SSTab1.Tab(), c.scheda);
    }
    if (c.casella >= 0) {
        EXPECT_TRUE(w().TXT_Dati[c.casella].focused()) << c.casella;
    }
    // No run happened: no result command opens, the input tabs stay.
    EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled());
    EXPECT_FALSE(dunor().MNU_Vista_Diagram.Enabled());
    EXPECT_TRUE(w().SSTab1.Visible());
    if (c.messaggio == kNonDisponibile) {
        EXPECT_EQ(m.icon(), platform::vbInformation);
        EXPECT_NE(m.text.find("non è ancora disponibile"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, EseguiForo, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<CasoEsegui>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dunor
