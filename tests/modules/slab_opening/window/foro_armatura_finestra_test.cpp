// A run of the slab-opening window as a user makes it, headless: the run lays the concrete rim
// beams' bars out (none for steel profiles, none after a failed run), the reinforcement saved
// to the project's ".arm" loads back row by row, and a file of the other material is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <array>

#include "app/dunor.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/impostazioni.h"
#include "common/stato_percorsi.h"
#include "platform/ui/constants.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

class ArmaturaForo : public FinestraForo {
protected:
    std::filesystem::path file_arm() { return lavori() / (Percorsi.NomeFileBase + ".arm"); }
    void esegui() {
        elabora();
        ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    }
};

// Concrete, sized and with fixed widths: the run's bars in the tables in the order of the running
// totals, saved, changed and loaded back as they were saved; the counts come back with them.
TEST_F(ArmaturaForo, CalcestruzzoSalvatoERicaricato) {
    for (const bool fisse : {false, true}) {
        SCOPED_TRACE(fisse);
        w().chkPersonalizza.SetValue(fisse ? platform::vbChecked : platform::vbUnchecked);
        ASSERT_TRUE(salva("foro.for"));
        esegui();
        const RisultatiForo& r = *w().Risultati();
        ASSERT_GT(Armature.NumFerri, 0);
        EXPECT_EQ(Armature.NumFerri, r.Des.FineFerriInf);
        EXPECT_EQ(Armature.NumStaffe, 4);
        EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(1)), "dir_sup");
        EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(r.Sup.FineFerriSup + 1)), "dir_inf");
        const int numferri = Armature.NumFerri;
        const std::string ultimo = Armature.Ferri.TestoFerro(numferri).str();
        std::vector<std::array<double, 3>> xs(numferri + 1), ys(numferri + 1);
        for (int n = 1; n <= numferri; ++n)
            for (int v = 1; v <= 2; ++v) xs[n][v] = Armature.Ferri.XVertice(n, v), ys[n][v] = Armature.Ferri.YVertice(n, v);
        const ConteggiFerriForo conteggi = w().ConteggiFerri();
        EXPECT_EQ(conteggi[0], r.Sup.NumFerriSup);
        ASSERT_TRUE(w().SalvaArmatura());
        ASSERT_TRUE(std::filesystem::exists(file_arm()));
        // An edit after the save: the load brings the saved rows back.
        Armature.Ferri.Diametro(1) = 30;
        Armature.NumStaffe = 2;
        ASSERT_TRUE(w().CaricaArmatura());
        // The file holds the numbers to 15 significant digits: saved again, the same file; the
        // rows as they were to far below a drawing unit.
        for (int n = 1; n <= Armature.NumFerri; ++n)
            for (int v = 1; v <= 2; ++v) {
                EXPECT_NEAR(Armature.Ferri.XVertice(n, v), xs[n][v], 1e-9);
                EXPECT_NEAR(Armature.Ferri.YVertice(n, v), ys[n][v], 1e-9);
            }
        EXPECT_EQ(Armature.NumFerri, numferri);
        EXPECT_EQ(Armature.NumStaffe, 4);
        EXPECT_EQ(Armature.Ferri.TestoFerro(numferri).str(), ultimo);
        const std::string primo_file = contenuto(file_arm());
        ASSERT_TRUE(w().SalvaArmatura());
        EXPECT_TRUE(contenuto(file_arm()) == primo_file);
        EXPECT_EQ(w().ConteggiFerri(), conteggi);
        EXPECT_EQ(Armature.FerroSel, 0);
        // The re-check of the bars loaded gives the run's results.
        const RisultatiForo corsa = *w().Risultati();
        ASSERT_TRUE(w().AggiornaCalcoli());
        EXPECT_TRUE(*w().Risultati() == corsa);
    }
}

// Steel profiles: no bar is laid out; the four profiles saved come back; a concrete file is
// refused for steel (and the other way round) with its message, nothing changed.
TEST_F(ArmaturaForo, ProfiliEMaterialeSbagliato) {
    ASSERT_TRUE(salva("foro.for"));
    esegui();
    ASSERT_TRUE(w().SalvaArmatura());
    const std::string ca = ImprontaArmature(Armature);

    torna_ai_dati();
    w().SSTab1.SetTab(kSchedaForoForo);
    w().OpzMateriale2.click();
    esegui();
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.NumStaffe, 0);
    const ProfiliForo profili = w().ProfiliScelti();
    for (int i : profili) EXPECT_GE(i, 0);
    // The concrete file under steel: refused, the profiles and the empty tables stay.
    const std::size_t prima = ui.messages().size();
    EXPECT_FALSE(w().CaricaArmatura());
    ASSERT_GT(ui.messages().size(), prima);
    EXPECT_EQ(ui.messages().back().text, kArmaturaPerCA);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(w().ProfiliScelti(), profili);
    ASSERT_TRUE(w().SalvaArmatura());
    ASSERT_TRUE(w().CaricaArmatura());
    EXPECT_EQ(w().ProfiliScelti(), profili);
    const RisultatiForo corsa = *w().Risultati();
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_TRUE(*w().Risultati() == corsa);

    // Back to concrete: the steel file is refused and the run's bars stay as laid.
    torna_ai_dati();
    w().OpzMateriale1.click();
    esegui();
    EXPECT_TRUE(ImprontaArmature(Armature) == ca);
    EXPECT_FALSE(w().CaricaArmatura());
    EXPECT_EQ(ui.messages().back().text, kArmaturaPerAcciaio);
    EXPECT_TRUE(ImprontaArmature(Armature) == ca);
}

// A failed run leaves no bars of the earlier one to show, save or load over.
TEST_F(ArmaturaForo, RunFallitoSenzaFerri) {
    esegui();
    ASSERT_GT(Armature.NumFerri, 0);
    scrivi(kForoCaricoAccidentale, "90000");
    elabora();
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.NumStaffe, 0);
    EXPECT_FALSE(w().SalvaArmatura());
    EXPECT_FALSE(w().CaricaArmatura());
}

}  // namespace
}  // namespace dunor
