// The wall's run as a user starts it: toolbar button 27 on the example walls of the three kinds
// by both methods, the result menus and buttons it enables, a run that stops on its message and
// leaves nothing current, and a project saved before and after a run byte for byte the same.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "common/bars/tabelle_ferri.h"

#include "common/stato_metodo.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "muro_prova.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"

namespace dunor::testing {
namespace {

class EseguiMuro : public FinestraMuro {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
    bool menu(const char* nome) { return dunor().control<platform::Menu>(nome).Enabled(); }
    bool pulsante(int i) { return dunor().BarraStrum.Buttons(i).Enabled(); }
};

TEST_F(EseguiMuro, MuriDiEsempioConEntrambiIMetodi) {
    for (int tipo : {1, 2, 3}) {
        for (bool sl : {false, true}) {
            Modulo.DatiModificati = false;  // the previous wall closes without asking
            apri(tipo);
            (sl ? dunor().OpzSL : dunor().OpzTA).SetValue(true);
            esegui();
            ASSERT_TRUE(w().risultati().Riuscito) << tipo << " " << sl << " " << w().risultati().Messaggio;
            EXPECT_TRUE(messaggi().empty());
            const RisultatiMuro& r = w().risultati();
            if (tipo == 2) {
                EXPECT_EQ(r.NumSezioniValle, 1);  // the example toe: Int(10·70/370)
            }
            EXPECT_EQ(r.PendioVerificato, tipo == 3);
            EXPECT_GT(r.SpintaPassivaIdeale[8], 0);
            EXPECT_EQ(r.MaxFerri, 100);
            EXPECT_TRUE(menu("MNU_Vista_Diagram"));
            EXPECT_TRUE(menu("MNU_Vista_Pendio"));
            EXPECT_TRUE(pulsante(28));
            EXPECT_EQ(menu("MNU_Vista_Arm"), tipo != 1);
            EXPECT_EQ(pulsante(29), tipo != 1);
            EXPECT_EQ(pulsante(32), tipo != 3);  // never for a basement wall
            if (tipo == 1) {
                EXPECT_FALSE(Metodo.InserisciArmature);
            }
            // An input change leaves no result that looks current.
            scrivi(kMuroAltezzaMuro, "610", 1);
            EXPECT_FALSE(w().risultati().Riuscito);
            EXPECT_FALSE(pulsante(28));
        }
    }
}

// A run in a window smaller than the reinforcement page's columns threw out of the button (a
// picture of negative size) after taking the new results, so the page kept the bars and views of
// the run before. Now the page is laid out for a usable size and the run ends.
TEST_F(EseguiMuro, CalcoloInUnaFinestraPiccola) {
    const std::pair<int, int> finestre[] = {{3000, 3000}, {30000, 1500}, {2250, 20000}};  // twips
    for (const auto& [larga, alta] : finestre) {
        SCOPED_TRACE(std::to_string(larga) + " x " + std::to_string(alta));
        Modulo.DatiModificati = false;
        apri(2);
        Metodo.InsArmatureAuto = true;
        w().set_client_size_twips(larga, alta);
        ASSERT_NO_THROW(esegui());
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        EXPECT_TRUE(messaggi().empty());
        EXPECT_GT(Armature.NumFerri, 0);
        PannelloArmaturaMuro& p = w().Armatura;
        for (const platform::PictureBox* v : {&p.PicArm3, &p.PicArm4, &p.PicArm5, &p.PicArm6}) {
            EXPECT_GT(v->width_pixels(), 0) << v->Name();
            EXPECT_GT(v->height_pixels(), 0) << v->Name();
        }
    }
}

// The derived strengths' boxes showed the stored example's τRd (26.86) where the run and its report
// take 0.25·fctd. By hand for the cantilever example (Rck 300, B450C, limit states, γc 1.5,
// γs 1.15): fck = 0.83·300 = 249 kg/cm² (24.9 MPa), fctd = 0.7·0.30·24.9^(2/3)/1.5 = 1.194 MPa
// = 11.94 kg/cm², τRd = 2.98, fcd = 0.85·249/1.5 = 141.1, fyd = 4500/1.15 = 3913.04.
TEST_F(EseguiMuro, LeCaselleDerivateMostranoIValoriDelCalcolo) {
    apri(2);
    dunor().OpzSL.SetValue(true);
    const double fck = 0.83 * 300 / 10;  // MPa
    const double fctd = 0.7 * 0.30 * std::pow(fck, 2.0 / 3.0) / 1.5 * 10;
    const struct {
        int casella;
        double atteso;
    } caselle[] = {{kMuroTauRd, 0.25 * fctd}, {kMuroFctd, fctd}, {kMuroFcd, 0.85 * fck * 10 / 1.5}, {kMuroFyd, 4500 / 1.15}};
    const auto controlla = [&] {
        for (const auto& c : caselle) {
            SCOPED_TRACE(c.casella);
            EXPECT_NEAR(ValoreCasellaMuro(w().TXT_Dati[c.casella].Text()), c.atteso, 0.006);
            EXPECT_EQ(w().dati().TestoDati[c.casella], w().TXT_Dati[c.casella].Text());  // saved as shown
        }
    };
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    controlla();
    EXPECT_NE(w().TXT_Dati[kMuroTauRd].Text(), rt::number_text(26.86));
}

// Water, a loaded sloping profile, a basement wall's at-rest values: the run works on its own
// copy, and the saved project holds what the user typed, byte for byte, after the run as before.
TEST_F(EseguiMuro, ProgettoUgualeDopoIlCalcolo) {
    apri(3);
    w().CheckFalda.SetValue(platform::vbChecked);
    digita(w().GridStrati, 2, 1, 3, "33");
    digita(w().GridProfiloTer, 2, 1, 3, "1200");
    ASSERT_TRUE(salva("prima.mur"));
    const std::string prima = rt::read_file(lavori() / "prima.mur");
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_NEAR(w().risultati().Calcolo.Muro.Strati[1].AngoloAttrito, 22, 1e-9);  // two thirds of 33
    EXPECT_EQ(w().dati().Strati[1].AngoloAttrito, 33);
    EXPECT_GT(w().risultati().Pesi.PesiTerreno[0], 0);  // the loaded first side over the heel
    ASSERT_TRUE(salva("dopo.mur"));
    EXPECT_EQ(rt::read_file(lavori() / "dopo.mur"), prima);
}

// The input checks first: an empty box stops the run with its message and the focus on it; a
// value the checks refuse gives their message. Nothing is computed.
TEST_F(EseguiMuro, ControlliPrimaDelCalcolo) {
    apri(2);
    scrivi(kMuroAltezzaMuro, "", 1);
    scheda(0);
    esegui();
    EXPECT_FALSE(w().risultati().Riuscito);
    ASSERT_FALSE(messaggi().empty());
    EXPECT_EQ(messaggi().back(), "Campo dati vuoto non ammesso!");
    EXPECT_EQ(w().SSTab1.Tab(), 1);
    EXPECT_TRUE(w().TXT_Dati[kMuroAltezzaMuro].focused());
    scrivi(kMuroAltezzaMuro, "600", 1);
    scrivi(kMuroCopriferro, "2", 0);
    esegui();
    EXPECT_FALSE(w().risultati().Riuscito);
    EXPECT_EQ(messaggi().back().rfind("Copriferro=2: Valore non ammesso.", 0), 0u);
    EXPECT_FALSE(pulsante(28));
}

// A seismic angle that the checks let through (they take the static M2 factor on tan φ) but that
// reaches the design φ of the seismic table's stricter factor: the run stops on its message, and
// the result views of the earlier run are closed.
TEST_F(EseguiMuro, CoefficientiSismiciInutilizzabili) {
    apri(2);
    dunor().OpzSL.SetValue(true);
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_TRUE(pulsante(28));
    digita(w().GridSism, kSchedaCoeffSismici, 1, 2, "1,5");  // tan φ, set 1: 36° gives 25.9°
    scrivi(kMuroKhMuro, "0,4", 2);                           // with kv 0.2: atan(0.4 / 0.8) = 26.6°
    ASSERT_NEAR(w().dati().KvMuro, 0.2, 1e-12);
    esegui();
    EXPECT_FALSE(w().risultati().Riuscito);
    ASSERT_FALSE(messaggi().empty());
    EXPECT_EQ(messaggi().back(), "Verificare i dati sui coefficienti sismici.");
    EXPECT_FALSE(pulsante(28));
    EXPECT_FALSE(menu("MNU_Vista_Diagram"));
}

}  // namespace
}  // namespace dunor::testing
