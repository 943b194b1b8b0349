// "Aggiorna Calcoli" through the wall window: the basement wall (its slope check needs no run of
// its own), run, the re-check on the designed bars, then on a bar raised by hand and on a bad
// distribution text.
#include <gtest/gtest.h>

#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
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

}  // namespace
}  // namespace dunor::testing
