// "Aggiorna Calcoli" from the bars of a real layout to the saved report: the report describes the
// bars as the editor holds them, and a re-check that cannot run leaves no report as current.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/bars/stringhe_ferri.h"
#include "common/stato_percorsi.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "tests/modules/continuous_beam/relazione_prova.h"

namespace dunor::test {
namespace {

class AggiornaCalcoliRelazione : public Relazioni {
protected:
    // Three spans with a 155 cm left cantilever (the editor's support 1 stands 10 cm right of the
    // analysis') and a 50 cm right one, run and laid out as after "Esegui".
    void prepara(bool sl) {
        Trave tr(3, 500, 30, 50, 2500);
        tr.campata(0, 155, 30, 50, 2500).campata(4, 50, 30, 50, 2500);
        if (sl) tr.sl();
        Armature.NumFerri = Armature.NumStaffe = 0;
        esegui(tr);
        t = TraveArmatureDa(tr.d, r, {});
        t.AltezzaTestoPx = 13;
        t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        EditorTrave e;
        PreparaTabelle(Armature, e, t.n);
        PredisposizioneFerri(Armature, e, t, r);
        Armature.PesoTotaleFerri = 321;
    }
    TraveArmature t;
    FinestraRelazione f;
};

TEST_F(AggiornaCalcoliRelazione, TheReportShowsTheEditedStirrups) {
    for (bool sl : {true, false}) {
        SCOPED_TRACE(sl ? "S.L." : "T.A.");
        prepara(sl);
        // The user widens every block's spacing to 12.5 cm.
        for (int k = 1; k <= Armature.NumStaffe; ++k) Armature.Staffe.PasBloc(k) = 12.5;
        int disegni = 0;
        const EsitoAggiornaCalcoli e =
            AggiornaCalcoli(f.RTBox, r, t, Armature, c, [&](const RisultatiTrave& x) { disegni += x.Riuscito ? 1 : 0; });
        ASSERT_TRUE(e.Risultati.Riuscito) << e.Risultati.Messaggio;
        ASSERT_TRUE(e.Relazione.Salvata);
        EXPECT_EQ(disegni, 1);
        const std::string testo = letta(e.Relazione);
        const std::string fi = "\xC3\xB8" + std::to_string(Armature.Staffe.FiBloc(1));
        // The shear line and the summary read the stirrup table at the analysis' abscissas.
        if (sl) {
            EXPECT_NE(testo.find("(" + fi + "/12,5 cm)"), std::string::npos);
        }
        EXPECT_NE(testo.find(fi + "/12,5\""), std::string::npos);
        EXPECT_EQ(testo.find(fi + "/" + n(r.PassoStaffeMin, "0") + "\""), std::string::npos);
        EXPECT_NE(testo.find("Armatura (B450C)\t[kg] 321"), std::string::npos);
        // The span's bottom bars as placed.
        EXPECT_NE(testo.find(e.Risultati.ArmInferiore[1]), std::string::npos);
        // Span 1's "Staffe sx" at the face of support 1 (analysis abscissa): its block, where the
        // same abscissa taken as the editor's falls inside the support and finds none.
        ContestoRelazione c1 = c;
        c1.Risultati = &e.Risultati;
        FinestraRelazione g;
        TabelleTrave tb(g.RTBox, c1);
        tb.TabellaArmature();
        const std::string tabella = g.RTBox.Text();
        const auto riga = tabella.find(" Campata 1\t");
        ASSERT_NE(riga, std::string::npos) << tabella;
        std::string campi = tabella.substr(riga, tabella.find('\n', riga) - riga);
        for (int k = 0; k < 5; ++k) campi = campi.substr(campi.find('\t') + 1);
        EXPECT_EQ(campi.substr(0, campi.find('\t')), "  " + fi + "/12,5\"") << tabella;
    }
}

TEST_F(AggiornaCalcoliRelazione, AFailedRecheckWritesNoReport) {
    prepara(true);
    Percorsi.FileRelazione = "vecchia.rtf";
    TraveArmature altra = t;
    altra.n = 2;
    const EsitoAggiornaCalcoli e = AggiornaCalcoli(f.RTBox, r, altra, Armature, c);
    EXPECT_FALSE(e.Risultati.Riuscito);
    EXPECT_FALSE(e.Relazione.Salvata);
    EXPECT_EQ(Percorsi.FileRelazione, "");
    ASSERT_EQ(e.Relazione.Messaggi.size(), 1u);
    EXPECT_EQ(e.Relazione.Messaggi[0], e.Risultati.Messaggio);
}

// The report the re-check saves becomes the program's current one; one it cannot save leaves none.
TEST_F(AggiornaCalcoliRelazione, TheSavedReportBecomesTheCurrentOne) {
    prepara(true);
    Percorsi.FileRelazione = "vecchia.rtf";
    ASSERT_TRUE(AggiornaCalcoli(f.RTBox, r, t, Armature, c).Relazione.Salvata);
    EXPECT_EQ(Percorsi.FileRelazione, "trave.a.rtf");
    std::filesystem::remove_all(lavori / "Doc");
    EXPECT_FALSE(AggiornaCalcoli(f.RTBox, r, t, Armature, c).Relazione.Salvata);
    EXPECT_EQ(Percorsi.FileRelazione, "");
}

}  // namespace
}  // namespace dunor::test
