// The thin vault's run as a user starts it, headless: the defaults designed, the shell that
// buckles warned of while the run goes on, a tie that no bar of the grade fits, the refused boxes,
// and no result of an earlier run left standing after a failed one.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/format.h"
#include "tests/modules/thin_vault/analysis/volta_prova_dati.h"
#include "tests/modules/thin_vault/volta_prova.h"

namespace dunor {
namespace {

using testing::FinestraVolta;

class EseguiVolta : public FinestraVolta {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
};

TEST_F(EseguiVolta, ValoriPredefiniti) {
    apri();
    esegui();
    EXPECT_TRUE(w().UltimaRelazione().Salvata);
    const RisultatiVolta& r = w().Risultati();
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    // 10 × 8 m, rise 2, 300 kg/m²: T = −q x y / (8 f).
    EXPECT_DOUBLE_EQ(r.SforzoTangenziale, -1500);
    EXPECT_TRUE(r.Avvisi.empty());
    EXPECT_EQ(r.Catena.FerriCatena, "6\u00F812");
    EXPECT_EQ(r.Pilastri.LatoPilastro, 30);
    EXPECT_EQ(r.Pilastri.FerriPilastro, "10\u00F812");
    EXPECT_EQ(r.Membrana.ReteSuperiore, "Rete \u00F86/20 cm");
    EXPECT_FALSE(r.Membrana.ArmaturaMembrana.empty());
}

TEST_F(EseguiVolta, GuscioInstabileEFalliti) {
    apri();
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    // 30 × 25 m, rise 2.5, 350 kg/m², Rck 300: the shell's compression passes Ncrit/3, said
    // before the run goes on; the ridge then cannot carry the thrust within 300 cm.
    std::size_t da = messaggi().size();
    scrivi(kVoRck, "300");
    scrivi(kVoLuceX, "3000");
    scrivi(kVoLuceY, "2500");
    scrivi(kVoAltezzaFalda, "250");
    scrivi(kVoCaricoUniforme, "350");
    esegui();
    EXPECT_TRUE(detto("Verifica instabilità di 1ª specie non soddisfatta.\r\rNcrit/3 = 10252 kg/m < 13555 kg/m", da));
    EXPECT_TRUE(detto("Sezione trave di colmo insufficiente: nessuna dimensione ammessa soddisfa le verifiche.", da));
    EXPECT_FALSE(w().UltimaRelazione().Salvata);
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_EQ(w().Risultati().Colmo.AltezzaColmoMezzeria, 0);
    // 20 × 20 m, rise 1, 200 kg/m², typed σc 150: the tie's search ends at the grade's 26 mm.
    da = messaggi().size();
    dunor().Op_Tensioni1.click();
    scrivi(kVoRck, "250");
    scrivi(kVoSigmaCAmm, "150");
    scrivi(kVoLuceX, "2000");
    scrivi(kVoLuceY, "2000");
    scrivi(kVoAltezzaFalda, "100");
    scrivi(kVoCaricoUniforme, "200");
    esegui();
    EXPECT_TRUE(detto("Sezione catena insufficiente: nessuna dimensione ammessa soddisfa le verifiche.", da));
    EXPECT_FALSE(w().Risultati().Riuscito);
}

TEST_F(EseguiVolta, CaselleRifiutate) {
    apri();
    struct Caso {
        int casella;
        const char* testo;
        const char* messaggio;
        int fuoco;
    };
    const Caso casi[] = {
        {kVoLuceX, "0", "Luce lato maggiore (x)=0: Valore non ammesso.", kVoLuceX},
        {kVoAltezzaFalda, "0", "Altezza falda=0: Valore non ammesso.", kVoAltezzaFalda},
        {kVoCaricoUniforme, "", "Campo dati vuoto non ammesso!", kVoCaricoUniforme},
        {kVoLuceY, "1200", "La luce minore (y) supera la luce maggiore (x).", kVoLuceY},
        {kVoCoeffOmog, "0", "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15", kVoCoeffOmog},
    };
    for (const Caso& c : casi) {
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito) << c.testo;
        const std::string prima = box(c.casella);
        const std::size_t da = messaggi().size();
        scrivi(c.casella, c.testo);
        esegui();
        EXPECT_TRUE(detto(c.messaggio, da)) << c.messaggio;
        EXPECT_FALSE(w().UltimaRelazione().Salvata);
        EXPECT_FALSE(w().Risultati().Riuscito);
        EXPECT_EQ(con_fuoco(), c.fuoco);
        scrivi(c.casella, prima);
    }
}

// Typed by the user: σc 5 under 8 kg/m² gives the ridge no finite steel area; the run ends with
// its own message, no result, the default pointer. The nearly flat 12 × 10 m vault (rise 1 cm)
// warns with the values its checks compared, from the typed spans: Ncrit/3 with E of Rck 250
// (22000 ((0.83·250 + 80)/10)^0.3 MPa) against the corner's compression, a little above |T| =
// q x y/(8f) = 450 000 kg/m, by their closed forms (volta_prova_dati.h). A span
// beyond a thin vault's is refused with the largest one, the focus on its box.
TEST_F(EseguiVolta, CalcoliSenzaValoreFinitoEVoltaQuasiPiana) {
    apri();
    dunor().Op_Tensioni1.click();
    std::size_t da = messaggi().size();
    scrivi(kVoSigmaCAmm, "5");
    scrivi(kVoCaricoUniforme, "8");
    esegui();
    EXPECT_TRUE(detto("Sezione trave di colmo insufficiente: nessuna dimensione ammessa soddisfa le verifiche.", da));
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_FALSE(w().UltimaRelazione().Salvata);
    EXPECT_EQ(platform::Screen::MousePointer(), platform::vbDefault);

    scrivi(kVoSigmaCAmm, "85");
    scrivi(kVoCaricoUniforme, "300");
    scrivi(kVoLuceX, "1200");
    scrivi(kVoLuceY, "1000");
    scrivi(kVoAltezzaFalda, "1");
    da = messaggi().size();
    esegui();
    const double E = 10 * 22000 * std::pow((0.83 * 250 + 80) / 100, 0.3);
    const double Ncrit3 = prova_volta::NcritTerzo(E, 12, 10, 0.01), Nc = prova_volta::CompressioneMassima(12, 10, 0.01, 300);
    ASSERT_NEAR(Nc, 450001.5, 0.01);
    EXPECT_TRUE(detto("Verifica instabilit\u00E0 di 1\u00AA specie non soddisfatta.\r\rNcrit/3 = " +
                          rt::format_number(Ncrit3, "0") + " kg/m < " + rt::format_number(Nc, "0") + " kg/m",
                      da))
        << rt::format_number(Ncrit3, "0");
    EXPECT_EQ(platform::Screen::MousePointer(), platform::vbDefault);

    scrivi(kVoLuceX, "260000");
    da = messaggi().size();
    esegui();
    EXPECT_TRUE(detto("Luce lato maggiore (x)=260000: Valore non ammesso.\r\nValore massimo: 10000", da));
    EXPECT_EQ(con_fuoco(), kVoLuceX);
    EXPECT_EQ(platform::Screen::MousePointer(), platform::vbDefault);
}

}  // namespace
}  // namespace dunor
