// "Aggiorna Calcoli" through the wall window: the basement wall (its slope check needs no run of
// its own), run, the re-check on the designed bars, then on a bar raised by hand and on a bad
// distribution text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "runtime/text.h"
#include "tests/modules/retaining_wall/muro_prova.h"

namespace dunor::testing {
namespace {

class AggiornaCalcoliFinestraMuro : public FinestraMuro {};

TEST_F(AggiornaCalcoliFinestraMuro, RiverificaDaiFerriDellEditor) {
    apri(3);
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    const RisultatiMuro& p = w().risultati();
    ASSERT_TRUE(p.Riuscito) << p.Messaggio;
    ASSERT_GE(Armature.NumFerri, 4);

    w().Armatura.Clic(28);
    const RisultatiMuro& v = w().RisultatiVerifica;
    ASSERT_TRUE(v.Riuscito);
    EXPECT_NEAR(v.AreaFerriDes, p.AreaFerriDes, 1e-3 * p.AreaFerriDes);
    EXPECT_NEAR(v.AreaFerriFondSup, p.AreaFerriFondSup, 1e-3 * p.AreaFerriFondSup);
    EXPECT_NEAR(v.MomentoUltimoPiede, p.MomentoUltimoPiede, 1e-3 * std::abs(p.MomentoUltimoPiede));
    EXPECT_NEAR(v.MomentoUltimoMonte, p.MomentoUltimoMonte, 1e-3 * std::abs(p.MomentoUltimoMonte));

    // A back-face row's diameter raised: its area moves by its bars' difference.
    int i = 1;
    while (i <= Armature.NumFerri && rt::trim(Armature.Ferri.TipoFerro(i)) != "dir_des") ++i;
    ASSERT_LE(i, Armature.NumFerri);
    const int n = Armature.Ferri.NumFerriGruppo(i), d = Armature.Ferri.Diametro(i);
    const double prima = v.AreaFerriDes, mu = v.MomentoUltimoPiede;
    Armature.Ferri.Diametro(i) = d + 4;
    w().Armatura.Clic(28);
    ASSERT_TRUE(w().RisultatiVerifica.Riuscito);
    EXPECT_NEAR(w().RisultatiVerifica.AreaFerriDes, prima + n * (AreaFerro(d + 4) - AreaFerro(d)), 1e-4);
    EXPECT_GT(w().RisultatiVerifica.MomentoUltimoPiede, mu);
    EXPECT_NE(w().RisultatiVerifica.TestoFerriDes.find(std::to_string(d + 4)), std::string::npos);

    // A bad distribution text: its message, and the earlier re-check and report not current.
    Percorsi.FileRelazione = "vecchia.rtf";
    w().Armatura.Coda.TestiRipartitori[2] = "1+1";
    const std::size_t messaggi = ui.messages().size();
    w().Armatura.Clic(28);
    ASSERT_EQ(ui.messages().size(), messaggi + 1);
    EXPECT_EQ(ui.messages().back().text, "Ripartitori fondazione: testo non valido");
    EXPECT_FALSE(w().RisultatiVerifica.Riuscito);
    EXPECT_EQ(Percorsi.FileRelazione, "");
}

// Regression: the cantilever wall with "Ø min. armatura principale" 20 (the shipped wall but for
// that option) got 1–2 bars a metre from its layout, and "Aggiorna Calcoli" on them ended "Una o
// più verifiche non sono soddisfatte!" (i = 500 mm against 300 at 1/3·H; i = 250 against 212.6
// and Ø20 against Ø lim 18.3 at the foot; at 30, "1ø30/m" and i = 1000); so did the shipped
// basement wall (i = 250 against 235.6 at 1/3·H). The layout's own bars now pass the crack table
// they meet, every section of it.
TEST_F(AggiornaCalcoliFinestraMuro, IFerriDellaDisposizionePassanoLaFessurazione) {
    struct Caso {
        const char* nome;
        const char* fi_min;  // the project's option line; null: the shipped basement wall
    };
    for (const Caso& k : {Caso{"fi min 20", " 20 "}, Caso{"fi min 30", " 30 "}, Caso{"shipped basement wall", nullptr}}) {
        SCOPED_TRACE(k.nome);
        Modulo.DatiModificati = false;
        if (Modulo.ModuloAperto) dunor().MNU_File_ChiudiMod.click();
        if (k.fi_min) {
            const std::filesystem::path file = lavori() / "fessure.mur";
            const std::filesystem::path progetto =
                std::filesystem::path(DUNOR_FIXTURES_DIR) / "retaining_wall" / "muro-mensola-fi-min-20.mur";
            std::vector<std::string> r = righe(progetto);
            // The first of the eleven module options closing the file.
            ASSERT_EQ(r[r.size() - 11], " 20 ");
            r[r.size() - 11] = k.fi_min;
            scrivi_file(file, r);
            ui.answer_file_dialog(file.string());
            dunor().MNU_File_Apri.click();
            ASSERT_NE(dynamic_cast<Muro*>(Modulo.FormModulo), nullptr);
        } else {
            apri(3);
        }
        Metodo.InsArmatureAuto = true;
        w().Esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        if (k.fi_min) {
            // A cantilever wall's re-check follows its slope check.
            w().Pendio.Mostra(true);
            for (platform::Frame* f : {&w().frmGriglia, &w().frmMaglie, &w().frmStrisce}) f->SetVisible(true);
            w().Pendio.cmdVerPendio.click();
            ASSERT_TRUE(w().RisultatiStabilita.PendioVerificato);
        }
        const std::size_t prima = ui.messages().size();
        w().Armatura.Clic(28);
        ASSERT_TRUE(w().RisultatiVerifica.Riuscito);
        for (std::size_t i = prima; i < ui.messages().size(); ++i)
            EXPECT_EQ(ui.messages()[i].text.find("non sono soddisfatte"), std::string::npos) << ui.messages()[i].text;
        const FessureMuro& f = w().Riverifica.Fessure;
        for (int s = 1; s <= 5; ++s) {
            const auto i = static_cast<std::size_t>(s);
            ASSERT_GT(f.Passo[i], 0) << s;
            EXPECT_LE(10 * f.Passo[i], f.PassoMax[i]) << s;
            EXPECT_LE(f.Diametro[i], f.DiametroMax[i]) << s;
        }
        // 1/3·H holds the straight back-face bars the editor shows, at least two a metre.
        int diritti = 0;
        for (int b = 1; b <= Armature.NumFerri; ++b)
            if (rt::trim(Armature.Ferri.TipoFerro(b)) == "dir_des") diritti += Armature.Ferri.NumFerriGruppo(b);
        EXPECT_GE(diritti, 2);
        EXPECT_DOUBLE_EQ(f.Passo[1], 100.0 / diritti);
    }
}

// The re-check takes the working materials as they are at its time: a partial factor of the
// steel lowered after the run (γs 0.2: fyd/Es = 4500 / 0.2 / 2 100 000 = 1.07 % passes εud = 1 %)
// leaves the shipped bars still elastic at their ultimate strain. It ends by name before any
// section is checked, where it had given resisting moments of 0, and no re-check stays current.
TEST_F(AggiornaCalcoliFinestraMuro, AcciaioElasticoAllaDeformazioneUltimaRifiutato) {
    apri(3);
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    w().Armatura.Clic(28);
    ASSERT_TRUE(w().RisultatiVerifica.Riuscito);

    Materiali.GammaS = 0.2;
    Materiali.Impostati.GammaS = true;
    const std::size_t messaggi = ui.messages().size();
    w().Armatura.Clic(28);
    ASSERT_EQ(ui.messages().size(), messaggi + 1);
    EXPECT_EQ(ui.messages().back().text, "Fyk=4500: Valore non ammesso.\r\nValore massimo: 4199 (oltre, l'acciaio resta "
                                         "elastico fino all'allungamento ultimo \u03B5ud = 1 %)");
    EXPECT_FALSE(w().RisultatiVerifica.Riuscito);
    EXPECT_EQ(Percorsi.FileRelazione, "");
}

}  // namespace
}  // namespace dunor::testing
