// The run button of the slab-opening window, headless: the empty-box check and the data checks
// each show their message, bring their tab to the front and put the focus on their box; input
// that passes both is run (the sized or the fixed-width analysis), and a failed run leaves no
// results.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>
#include <string>

#include "app/dunor.h"
#include "modules/slab_opening/analysis/foro_file.h"
#include "modules/slab_opening/analysis/foro_validazione.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "platform/ui/constants.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

class EseguiForo;

struct CasoEsegui {
    const char* nome;
    std::function<void(EseguiForo&)> prepara;
    int risposta;          // the answer to the question shown, 0 for none
    const char* messaggio;  // the start of the last message; null: the checks pass and the run ends
    int scheda;             // the tab in front after the run, -1 any
    int casella;            // the box with the focus, -1 none expected
};

class EseguiForo : public FinestraForo, public ::testing::WithParamInterface<CasoEsegui> {
public:
    void scrivi_box(int i, const std::string& t) { scrivi(i, t); }
    Foro& finestra() { return w(); }
    Dunor& principale() { return dunor(); }
};

const char* const kEseguito = nullptr;

const CasoEsegui kCasi[] = {
    {"CasellaVuotaSuUnAltraScheda",
     [](EseguiForo& f) {
         f.scrivi_box(kForoCoeffOmog, "");
         f.finestra().SSTab1.SetTab(kSchedaForoSolaio);
     },
     0, "Campo dati vuoto non ammesso!", kSchedaForoElastici, kForoCoeffOmog},
    // Boxes 45 and 46 stand with the fixed widths on the opening's tab: it comes forward.
    {"AltezzaFissaVuota",
     [](EseguiForo& f) {
         f.finestra().chkPersonalizza.SetValue(platform::vbChecked);
         f.scrivi_box(kForoAltezzaTraveSin, "");
         f.finestra().SSTab1.SetTab(kSchedaForoSolaio);
     },
     0, "Campo dati vuoto non ammesso!", kSchedaForoForo, kForoAltezzaTraveSin},
    // Pins the hidden boxes of the other method: under limit states the allowable stresses are
    // not shown, so an empty one cannot stop the run at a box the user does not see.
    {"CasellaNascostaDalMetodo",
     [](EseguiForo& f) {
         f.principale().OpzSL.click();
         f.scrivi_box(kForoSigmaCAmm, "");
     },
     0, kEseguito, -1, -1},
    {"CoefficienteNullo", [](EseguiForo& f) { f.scrivi_box(kForoCoeffOmog, "0"); }, 0,
     "Coeff. omogen.=0: Valore non ammesso.", kSchedaForoElastici, kForoCoeffOmog},
    {"ForoPiuLungoDelSolaio",
     [](EseguiForo& f) { f.scrivi_box(kForoLuceSolaioX, "100"); }, 0,
     "La luce del foro eccede quella del solaio nella direzione X.", kSchedaForoForo, kForoLuceForoX},
    {"CopriferroAnnulla", [](EseguiForo& f) { f.scrivi_box(kForoCopriferro, "1,5"); },
     platform::vbCancel, "Copriferro=1,5: Valore non ammesso.", kSchedaForoSolaio, kForoCopriferro},
    {"CopriferroOk", [](EseguiForo& f) { f.scrivi_box(kForoCopriferro, "1,5"); },
     platform::vbOK, kEseguito, -1, -1},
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
    // An opening of no span along the joists was designed with no message; a depth and a load
    // out of any measure ran and showed bars.
    {"LuceForoNulla", [](EseguiForo& f) { f.scrivi_box(kForoLuceForoX, "0"); }, 0,
     "Luce in direzione orditura (X)=0: Valore non ammesso.", kSchedaForoForo, kForoLuceForoX},
    {"AltezzaFuoriMisura", [](EseguiForo& f) { f.scrivi_box(kForoAltezzaSolaio, "1000000000000"); }, 0,
     "Altezza solaio=1000000000000: Valore non ammesso.", kSchedaForoSolaio, kForoAltezzaSolaio},
    {"CaricoFuoriMisura",
     [](EseguiForo& f) {
         f.principale().Op_Carichi1.click();
         f.scrivi_box(kForoCaricoAccidentale, "1000000000");
     },
     0, "Carico accidentale=1000000000: Valore non ammesso.", kSchedaForoSolaio, kForoCaricoAccidentale},
    {"DatiAccettati", [](EseguiForo&) {}, 0, kEseguito, -1, -1},
};

TEST_P(EseguiForo, OgniControlloMostraLaSchedaELaCasella) {
    const CasoEsegui& c = GetParam();
    c.prepara(*this);
    if (c.risposta) ui.answer_message(c.risposta);
    const std::size_t prima = ui.messages().size();
    elabora();
    if (c.messaggio == kEseguito) {
        ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
        EXPECT_TRUE(w().Risultati()->Riuscito);
        return;
    }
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
    // No run happened: no results, no result command opens, the input tabs stay.
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled());
    EXPECT_FALSE(dunor().MNU_Vista_Diagram.Enabled());
    EXPECT_TRUE(w().SSTab1.Visible());
}

// The default project run by both methods, sized and with fixed widths: the results are those
// of the analysis of the window's data, saving after the run writes the project as before, an
// edit makes them stale, and a run that fails leaves none.
TEST_F(FinestraForo, EseguitoConIRisultatiDellAnalisi) {
    for (const bool slu : {false, true}) {
        for (const bool fisse : {false, true}) {
            SCOPED_TRACE(std::to_string(slu) + std::to_string(fisse));
            torna_ai_dati();
            if (slu) dunor().OpzSL.click();
            w().chkPersonalizza.SetValue(fisse ? platform::vbChecked : platform::vbUnchecked);
            ASSERT_TRUE(salva("prima.for"));
            elabora();
            const RisultatiForo* r = w().Risultati();
            ASSERT_NE(r, nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
            EXPECT_EQ(r->PassateDimensionamento > 0, !fisse);
            EXPECT_EQ(w().dati().MetodoCalcolo, slu ? 1 : 0);
            ASSERT_TRUE(salva("dopo.for"));
            EXPECT_EQ(contenuto(lavori() / "prima.for"), contenuto(lavori() / "dopo.for"));
        }
    }
    scrivi(kForoCaricoAccidentale, "201");
    EXPECT_EQ(w().Risultati(), nullptr);
    elabora();
    ASSERT_NE(w().Risultati(), nullptr);
    // A load no rim beam can carry: the run fails with its message and nothing stays on show.
    scrivi(kForoCaricoAccidentale, "90000");
    const std::size_t prima = ui.messages().size();
    elabora();
    ASSERT_GT(ui.messages().size(), prima);
    EXPECT_EQ(ui.messages().back().icon(), platform::vbExclamation) << ui.messages().back().text;
    EXPECT_EQ(w().Risultati(), nullptr);
}

// The topping's question comes with its tab already in front, whatever the answer: OK goes on
// to the end of the checks, Annulla stops on box 15.
TEST_F(FinestraForo, SolettaSottileConLaSchedaDavanti) {
    scrivi(kForoSpessoreSoletta, "3");
    for (const int risposta : {platform::vbOK, platform::vbCancel}) {
        w().SSTab1.SetTab(kSchedaForoElastici);
        int scheda = -1;
        ui.answer_message([&](const platform::MessageBoxRequest& m) {
            EXPECT_EQ(m.text.rfind("Soletta=3: Valore non ammesso dalla normativa.", 0), 0u) << m.text;
            scheda = w().SSTab1.Tab();
            return risposta;
        });
        elabora();
        EXPECT_EQ(scheda, kSchedaForoSolaio);
        if (risposta == platform::vbOK) {
            EXPECT_NE(w().Risultati(), nullptr);
        } else {
            EXPECT_TRUE(w().TXT_Dati[kForoSpessoreSoletta].focused());
        }
    }
}

// An empty solid band is no stop: the run writes 0 into its box and goes on.
TEST_F(FinestraForo, FasciaPienaVuotaDiventaZero) {
    scrivi(kForoFasciaPiena, "");
    elabora();
    EXPECT_EQ(w().TXT_Dati[kForoFasciaPiena].Text(), "0");
    EXPECT_EQ(w().dati().TestoDati[kForoFasciaPiena], "0");
    EXPECT_NE(w().Risultati(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Casi, EseguiForo, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<CasoEsegui>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

class IngressiForo : public FinestraForo {
protected:
    bool apri(const std::string& nome) {
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<Foro*>(Modulo.FormModulo) != nullptr;
    }
};

// Letters, a lone "-" or "," in every box, as a paste leaves them: every box reads 0 (the
// automatic values aside), nothing stops, and the run stops at the cover's question and then at
// the homogenisation coefficient, box 6 focused.
TEST_F(IngressiForo, TestiNonNumericiInOgniCasella) {
    dunor().Op_Tensioni1.click();
    dunor().Op_Carichi1.click();
    for (const char* t : {"abc", "-", ","}) {
        SCOPED_TRACE(t);
        for (int i = 0; i < kNumCampiForo; ++i) scrivi(i, t);
        for (int i = 0; i < kNumCampiForo; ++i) EXPECT_EQ(w().dati().v(i), 0) << i;
        ui.answer_message(platform::vbOK);
        elabora();
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_EQ(ui.messages().back().text.rfind("Coeff. omogen.=0", 0), 0u) << ui.messages().back().text;
        EXPECT_TRUE(w().TXT_Dati[kForoCoeffOmog].focused());
        EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled());
    }
}

// A project cut inside its body is refused with the message and the project open before stays
// (its name and boxes); one whose body is whole and whose option lines are cut opens with its
// boxes, no message. A file of letters in the material code selects neither list and keeps the
// concrete. Pins the cut project opened half-filled over the open one, with no message.
TEST_F(IngressiForo, ProgettoTroncatoECodiceDiLettere) {
    w().chkPersonalizza.SetValue(platform::vbChecked);
    ASSERT_TRUE(salva("intero.for"));
    const std::vector<std::string> r = righe(contenuto(lavori() / "intero.for"));
    ASSERT_EQ(r.size(), 1u + kRigheCorpoForo + kRigheOpzioniForo);
    constexpr std::size_t kPrimaCasella = 1 + 12;  // the version and the twelve switch lines
    ASSERT_TRUE(apri("intero.for"));
    for (std::size_t n = 1; n < r.size(); ++n) {
        SCOPED_TRACE(n);
        scrivi_file("tronco.for", r, n);
        const std::size_t messaggi = ui.messages().size();
        if (n < 1 + kRigheCorpoForo) {
            Modulo.DatiModificati = false;
            ui.answer_file_dialog((lavori() / "tronco.for").string());
            dunor().MNU_File_Apri.click();
            ASSERT_EQ(ui.messages().size(), messaggi + 1);
            EXPECT_EQ(ui.messages().back().text, kMessaggioFileForoNonValido);
            ASSERT_NE(dynamic_cast<Foro*>(Modulo.FormModulo), nullptr);
            EXPECT_EQ(Percorsi.NomeFile, "intero.for");
        } else {
            ASSERT_TRUE(apri("tronco.for"));
            EXPECT_EQ(ui.messages().size(), messaggi);
        }
        for (int i = 0; i < kNumCampiForo; ++i) EXPECT_EQ(w().TXT_Dati[i].Text(), r[kPrimaCasella + i]) << i;
    }
    std::vector<std::string> lettere = r;
    lettere[kPrimaCasella + kNumCampiForo] = "abcd";
    scrivi_file("lettere.for", lettere, lettere.size());
    ASSERT_TRUE(apri("lettere.for"));
    EXPECT_TRUE(w().OpzMateriale1.Value());
    EXPECT_EQ(w().cmbClasseFe.ListIndex(), -1);
    EXPECT_EQ(w().cmbProfilo.ListIndex(), -1);
    for (int i = 0; i < kNumCampiForo; ++i) EXPECT_EQ(w().TXT_Dati[i].Text(), r[kPrimaCasella + i]) << i;
}

}  // namespace
}  // namespace dunor
