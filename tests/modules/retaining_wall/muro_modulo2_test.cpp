// The whole run as a user makes it: the example cantilever wall with a spur and both shelves by
// limit states and by allowable stresses through the window, the results that the bar layout,
// the views and the reports read all there, the stored project and the user's allowable
// stresses untouched; a wall whose stem no bar up to 30 mm can reinforce stops with its message
// and leaves no result views.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/materials/stato_materiali.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/analysis/muro_validazione.h"
#include "muro_prova.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"

namespace dunor::testing {
namespace {

class Modulo2Muro : public FinestraMuro {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
    bool menu(const char* nome) { return dunor().control<platform::Menu>(nome).Enabled(); }
    void casella(int i, const std::string& v) { scrivi(i, v, SchedaCampoMuro(i)); }
    void sperone_e_mensole() {
        scheda(kSchedaGeometria);
        w().chkSperone.SetValue(platform::vbChecked);
        w().chkMensolaAereaIn.SetValue(platform::vbChecked);
        w().chkMensolaAereaEs.SetValue(platform::vbChecked);
        casella(kMuroLunghezzaSperone, "50");
        casella(kMuroSpessoreSperoneIncastro, "40");
        casella(kMuroSpessoreSperoneEstremita, "30");
        casella(kMuroPosizioneSperone, "200");
        casella(kMuroPosizioneMensolaAerea, "200");
        casella(kMuroLunghezzaMensolaAerea, "100");
        casella(kMuroSpessoreMensolaAereaIncastro, "30");
        casella(kMuroSpessoreMensolaAereaEstremita, "20");
        casella(kMuroPosizioneMensolaEs, "0");
        casella(kMuroLunghezzaMensolaEs, "80");
        casella(kMuroSpessoreMensolaEsIncastro, "25");
        casella(kMuroSpessoreMensolaEsEstremita, "15");
    }
};

TEST_F(Modulo2Muro, MensolaConSperoneEMensoleConEntrambiIMetodi) {
    for (bool sl : {true, false}) {
        Modulo.DatiModificati = false;
        apri(2);
        (sl ? dunor().OpzSL : dunor().OpzTA).SetValue(true);
        sperone_e_mensole();
        ASSERT_EQ(w().dati().Sperone, 1);
        ASSERT_EQ(w().dati().MensolaAereaIn, 1);
        ASSERT_EQ(w().dati().MensolaAereaEs, 1);
        const std::string file = sl ? "sl.mur" : "ta.mur";
        ASSERT_TRUE(salva(file));
        const std::string prima = rt::read_file(lavori() / file);
        const double sigma_fe = Materiali.SigmaFeAmm, sigma_c = Materiali.SigmaCAmm;
        esegui();
        const RisultatiMuro& r = w().risultati();
        ASSERT_TRUE(r.Riuscito) << sl << " " << r.Messaggio;
        EXPECT_TRUE(messaggi().empty()) << messaggi().back();
        EXPECT_EQ(Materiali.SigmaFeAmm, sigma_fe);
        EXPECT_EQ(Materiali.SigmaCAmm, sigma_c);
        EXPECT_EQ(r.DiametroMassimo, 30);
        EXPECT_EQ(r.TensioneProgettoFerro, sl ? Materiali.Fyd : sigma_fe);

        // The bars of every member, with their texts, areas and counts.
        for (const std::string* t : {&r.TestoFerriDes, &r.TestoFerriPiedeDes, &r.TestoFerriSin, &r.TestoFerriFondInf,
                                     &r.TestoFerriFondSup, &r.TestoFerriDente, &r.TestoFerriMensolaAerea,
                                     &r.TestoFerriMensolaEs})
            EXPECT_NE(t->find("ø"), std::string::npos) << *t;
        for (const std::string* t : {&r.TestoRipartitori1, &r.TestoRipartitori2, &r.TestoRipartitoriFond,
                                     &r.TestoRipartitoriDente, &r.ArmaturaRipartizione})
            EXPECT_EQ(t->rfind("1+1ø", 0), 0u) << *t;
        for (double a : {r.AreaFerriDes, r.AreaFerriPiedeDes, r.AreaFerriSin, r.AreaFerriFondInf, r.AreaFerriFondSup,
                         r.AreaFerriDente, r.AreaFerriMensolaAerea, r.AreaFerriMensolaEs, r.AreaRipartitori1,
                         r.AreaRipartitoriFond, r.AreaRipartitoriDente, r.AreaRipartizione})
            EXPECT_GT(a, 0);
        EXPECT_GE(r.DiametroFerriParamento, 12);
        EXPECT_GE(r.NumFerriDente, 4);
        EXPECT_GT(r.RigheRipartitoriDente, 1);
        EXPECT_GT(r.NumRipartitori1Metro, 0);
        EXPECT_GT(r.PassoRipartitoriMensolaAerea, 0);
        EXPECT_GT(r.PassoRipartitoriMensolaEs, 0);

        // Base, overhangs, shelves, bearing, settlement.
        EXPECT_GT(r.PressioneMax[0], 0);
        EXPECT_GT(r.CompressioneBase[0], 0);
        EXPECT_EQ(r.MomentiValle.size(), static_cast<size_t>(r.NumSezioniValle + 1));
        EXPECT_EQ(r.MomentiMonte.size(), static_cast<size_t>(r.NumSezioniMonte + 1));
        EXPECT_GT(r.MomentoMensolaAereaProgetto, 0);
        EXPECT_GT(r.CedimentoTotale, 0);
        EXPECT_GT(r.SpessoriParamento[3], 0);
        if (sl) {
            EXPECT_GE(r.CombinazioneGovernante, 1);
            EXPECT_GT(r.CaricoLimite[3], 0);
            // The designed stem carries its design moment and shear.
            EXPECT_GE(r.MomentoUltimoPiede, r.MomentoPiede);
            EXPECT_GT(r.TaglioResistentePiede, 0);
            EXPECT_GT(r.TaglioResistenteDente, 0);
            EXPECT_GT(r.MomentoUltimoMensola, 0);
            // The outer shelf's moment stretches its lower face: the resistance keeps its sign.
            EXPECT_LT(r.MomentoMensolaEsProgetto, 0);
            EXPECT_LE(r.MomentoUltimoMensolaEs, r.MomentoMensolaEsProgetto);
            for (int k = 1; k <= 6; ++k) EXPECT_GT(r.MomentoUltimoPiedeComb[k], 0) << k;
            EXPECT_GT(r.TensioneFerroPiedeSLE, 0);
            EXPECT_GT(r.TensioneClsValleSLE, 0);
        } else {
            ASSERT_TRUE(r.CoeffSicurezzaRibaltamento.has_value());
            EXPECT_GT(*r.CoeffSicurezzaRibaltamento, 1);
            ASSERT_TRUE(r.CoeffSicurezzaScorrimento.has_value());
            EXPECT_GT(r.MomentoPiedeTA, 0);
            EXPECT_EQ(r.MomentoPiedeTA, r.MomentiParamento[9]);
            EXPECT_GT(r.CaricoLimite[0], 0);
            EXPECT_GT(r.TensioneFerroPiedeTA, 0);
            EXPECT_GT(r.TensioneClsPiedeTA, 0);
            EXPECT_GT(r.TensioneFerroMensolaTA, 0);
        }
        EXPECT_TRUE(menu("MNU_Vista_Arm"));
        ASSERT_TRUE(salva(file));
        EXPECT_EQ(rt::read_file(lavori() / file), prima);
    }
}

// A stem 25 cm thick under a 10000 kg top force: no bar up to 30 mm fits (the text became a
// diameter the module does not offer).
TEST_F(Modulo2Muro, NessunDiametroFermaIlCalcolo) {
    apri(2);
    dunor().OpzSL.SetValue(true);
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    casella(kMuroSpessoreTesta, "25");
    casella(kMuroSpessorePiede, "25");
    casella(kMuroForzaOrizzontaleTesta, "10000");
    esegui();
    EXPECT_FALSE(w().risultati().Riuscito);
    ASSERT_FALSE(messaggi().empty());
    EXPECT_EQ(messaggi().back(), "Armatura non disponibile con diametri fino a 30 mm: aumentare lo spessore. paramento");
    EXPECT_TRUE(w().risultati().TestoFerriDes.empty());
    EXPECT_FALSE(menu("MNU_Vista_Diagram"));
    EXPECT_FALSE(menu("MNU_Vista_Arm"));
}

// Undrained founding soil without cu: the bearing check's message is shown once per
// combination that meets it and the run goes on to its results.
TEST_F(Modulo2Muro, MessaggiDellaCapacitaPortanteNonFermanoIlCalcolo) {
    apri(2);
    dunor().OpzSL.SetValue(true);
    w().cmbCondizDrenate.SetListIndex(1);  // "NO", as a project stored undrained opens
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_FALSE(messaggi().empty());
    EXPECT_EQ(messaggi().size(), w().risultati().CapacitaPortante.Messaggi.size());
    EXPECT_EQ(messaggi().front(), "Inserire il valore della resistenza a taglio non drenata (Cu)");
    EXPECT_TRUE(menu("MNU_Vista_Diagram"));
}

}  // namespace
}  // namespace dunor::testing
