// The re-check on the bars as the tables hold them and the bill per metre of cantilever, over a
// run of a solid cantilever and bar tables laid out by the test (one bar a row, in the layout's
// order: the joist's top, its bottom, the strip's).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_riesegui.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_computo.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_calcolo_prova.h"

namespace dunor {
namespace {

using testing::C25B450C;
using testing::Fessurata;
double Area(int fi) { return testing::AreaProva(fi); }
DatiSbalzoLat Sbalzo(int metodo) { return testing::SbalzoProva(metodo); }

struct Barra {
    const char* tipo;
    int n, fi;
    double L;
};

// The tables with these bars and one stirrup block (its stirrup Ls long).
StatoArmature Tabelle(const std::vector<Barra>& barre, int fi_st, double passo, int bracci, double Ls = 90) {
    StatoArmature a;
    a.Ferri.Dimensiona(100, 20);
    a.Staffe.Dimensiona(10);
    for (const Barra& b : barre) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = b.tipo;
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.NumFerriGruppo(i) = b.n;
        a.Ferri.Diametro(i) = b.fi;
        a.Ferri.TestoFerro(i) = std::to_string(b.n) + "ø" + std::to_string(b.fi) + "   L=" + std::to_string(int(b.L));
    }
    a.NumStaffe = 1;
    a.Staffe.FiBloc(1) = fi_st;
    a.Staffe.PasBloc(1) = passo;
    a.Staffe.BracBloc(1) = bracci;
    a.Staffe.LunghezzaStaffa(1) = Ls;
    return a;
}

// The limit-state design of the solid cantilever: 3ø12 top and 2ø12 bottom in the joist, the strip's
// 3ø12 as two "inf_sup" and one "pie_inf" (the bottom bar of the checks), ø8/14 on two legs.
const std::vector<Barra> kProgetto = {{"dir_sup", 1, 12, 300}, {"dir_sup", 1, 12, 300}, {"dir_sup", 1, 12, 300},
                                      {"dir_inf", 1, 12, 250}, {"dir_inf", 1, 12, 250}, {"inf_sup", 1, 12, 200},
                                      {"inf_sup", 1, 12, 200}, {"pie_inf", 1, 12, 180}};

// The run's bars one a row in the layout's order, the strip's last one "pie_inf".
std::vector<Barra> DalProgetto(const RisultatiSbalzoLat& r) {
    std::vector<Barra> b;
    for (int k = 0; k < r.NumFerriSupTrave; ++k) b.push_back({"dir_sup", 1, r.DiametroFerriTrave, 300});
    for (int k = 0; k < r.NumFerriInfTrave; ++k) b.push_back({"dir_inf", 1, r.DiametroFerriInfTrave, 250});
    b.push_back({"inf_sup", 1, r.DiametroFerriSbalzo, 200});
    b.push_back({"inf_sup", 1, r.DiametroFerriSbalzo, 200});
    b.push_back({"pie_inf", 1, r.DiametroFerriSbalzo, 180});
    return b;
}

// The design's own bars give the run's checks back; the forces and sizes stay the run's.
TEST(RiEseguiSbalzoLat, LeBarreDelProgettoRidannoIlCalcolo) {
    for (int metodo : {0, 1}) {
        const RisultatiSbalzoLat run = AnalisiSbalzoLat(Sbalzo(metodo), C25B450C(), {});
        ASSERT_TRUE(run.Riuscito) << run.Messaggio;
        const StatoArmature a = Tabelle(DalProgetto(run), run.DiametroStaffeTravetto, run.PassoStaffe, 2);
        const RiverificaSbalzoLat v = RiEseguiCalcoliSbalzoLat(Sbalzo(metodo), run, a);
        const RisultatiSbalzoLat& r = v.Risultati;
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_EQ(r.FerriSbalzo, run.FerriSbalzo);
        EXPECT_EQ(r.FerriSupTrave, run.FerriSupTrave);
        EXPECT_EQ(r.FerriInfTrave, run.FerriInfTrave);
        EXPECT_EQ(r.StaffeTrave, run.StaffeTrave);
        EXPECT_NEAR(v.AreaPiedeTravetto, Area(run.DiametroFerriSbalzo), 1e-5);
        EXPECT_NEAR(v.AreaTravetto, 3 * Area(run.DiametroFerriSbalzo), 1e-5);
        for (auto [a, b] : {std::pair{r.SigmaCSbalzo, run.SigmaCSbalzo}, {r.SigmaFeSbalzo, run.SigmaFeSbalzo},
                            {r.SigmaCTrave, run.SigmaCTrave}, {r.TauTrave, run.TauTrave},
                            {r.MomentoUltimoSbalzo, run.MomentoUltimoSbalzo}, {r.VRdSbalzo, run.VRdSbalzo},
                            {r.MomentoUltimoTrave, run.MomentoUltimoTrave}, {r.VRsdTrave, run.VRsdTrave},
                            {r.AmpFessQPTrave, run.AmpFessQPTrave}, {r.SigSRaraTrave, run.SigSRaraTrave}})
            EXPECT_NEAR(a, b, 1e-6 * (1 + std::fabs(b))) << metodo;  // float bar areas
        EXPECT_EQ(r.MomentoTravetto, run.MomentoTravetto);
        EXPECT_EQ(r.ForzaNodi, run.ForzaNodi);
    }
}

// Edited bars: a strip without "pie_inf" is checked with a bottom layer of 0 (the cracked
// rectangle with its top bars alone); only the first stirrup block counts, with its legs.
TEST(RiEseguiSbalzoLat, BarreModificate) {
    const DatiSbalzoLat d = Sbalzo(0);
    const RisultatiSbalzoLat run = AnalisiSbalzoLat(d, C25B450C(), {});
    ASSERT_TRUE(run.Riuscito);
    std::vector<Barra> senza_piede = kProgetto;
    senza_piede.back() = {"inf_sup", 2, 14, 200};
    const RiverificaSbalzoLat v = RiEseguiCalcoliSbalzoLat(d, run, Tabelle(senza_piede, 8, 14, 2));
    EXPECT_EQ(v.AreaPiedeTravetto, 0);
    EXPECT_EQ(v.Risultati.FerriSbalzo, "2ø12+2ø14");
    const auto [x, sc, ss] = Fessurata(50, 17.5, 2.5, 2 * Area(12) + 2 * Area(14), 0, 15, run.MomentoTravetto);
    EXPECT_NEAR(v.Risultati.SigmaCSbalzo, sc, 1e-3 * sc);
    EXPECT_NEAR(v.Risultati.SigmaFeSbalzo, ss, 1e-3 * ss);

    // A thicker top layer in the joist: its steel stress falls as the cracked rectangle says.
    std::vector<Barra> piu_ferro = kProgetto;
    piu_ferro[0] = {"dir_sup", 2, 16, 300};
    const RiverificaSbalzoLat p = RiEseguiCalcoliSbalzoLat(d, run, Tabelle(piu_ferro, 8, 14, 2));
    EXPECT_EQ(p.Risultati.FerriSupTrave, "2ø16+2ø12");
    const auto [xj, scj, ssj] = Fessurata(25, 21.5, 2.5, 2 * Area(16) + 2 * Area(12), 2 * Area(12), 15,
                                      run.MomentoTraveContrappeso);
    EXPECT_NEAR(p.Risultati.SigmaFeTrave, ssj, 1e-3 * ssj);
    EXPECT_NEAR(p.Risultati.SigmaCTrave, scj, 1e-3 * scj);

    // Limit states: four legs resist twice two; a second block changes nothing.
    const DatiSbalzoLat dl = Sbalzo(1);
    const RisultatiSbalzoLat runl = AnalisiSbalzoLat(dl, C25B450C(), {});
    StatoArmature due = Tabelle(kProgetto, 8, 14, 2), quattro = Tabelle(kProgetto, 8, 14, 4);
    const double vr2 = RiEseguiCalcoliSbalzoLat(dl, runl, due).Risultati.VRsdTrave;
    EXPECT_NEAR(RiEseguiCalcoliSbalzoLat(dl, runl, quattro).Risultati.VRsdTrave, 2 * vr2, 1e-9 * vr2);
    due.NumStaffe = 2;
    due.Staffe.FiBloc(2) = 12, due.Staffe.PasBloc(2) = 5, due.Staffe.BracBloc(2) = 6;
    EXPECT_EQ(RiEseguiCalcoliSbalzoLat(dl, runl, due).Risultati.VRsdTrave, vr2);

    // Every bar deleted: the checks still run, with nothing to resist.
    StatoArmature vuote = Tabelle({}, 8, 14, 2);
    vuote.NumStaffe = 0;
    const RiverificaSbalzoLat nulla = RiEseguiCalcoliSbalzoLat(dl, runl, vuote);
    ASSERT_TRUE(nulla.Risultati.Riuscito) << nulla.Risultati.Messaggio;
    EXPECT_TRUE(nulla.Risultati.FerriSupTrave.empty());
    EXPECT_TRUE(nulla.Risultati.StaffeTrave.empty());
    EXPECT_EQ(nulla.Risultati.MomentoUltimoTrave, 0);
    EXPECT_EQ(nulla.Risultati.MomentoUltimoSbalzo, 0);
    EXPECT_EQ(nulla.Risultati.VRsdTrave, 0);

    // Nothing to re-check after a run that failed.
    RisultatiSbalzoLat fallita;
    fallita.Messaggio = "Non è stato individuato alcun carico utile.";
    EXPECT_FALSE(RiEseguiCalcoliSbalzoLat(d, fallita, due).Risultati.Riuscito);
}

// The bill per metre of cantilever against the test's own count of what one metre holds: the
// strip's bars every 50 cm (the "pie_inf" of row 8 as much as the others), the joist's bars and
// its 1 + 175 \ 14 = 13 stirrups every 150 cm, 1 + 135 \ 30 = 5 distribution bars ø8, the curb
// 2ø10 and the increment 3ø12 a metre.
TEST(ComputoSbalzoLat, TotaliPerMetro) {
    const DatiSbalzoLat d = Sbalzo(1);
    const RisultatiSbalzoLat run = AnalisiSbalzoLat(d, C25B450C(), {});
    ASSERT_TRUE(run.Riuscito);
    ASSERT_EQ(run.InterasseContrappeso, 150);
    ASSERT_EQ(run.FerriRipartizione, "ø8/30 cm");
    const double peso = C25B450C().PesoSpecAcciaio;
    const ComputoSbalzoLat c = ComputoSbalzoLatDa(d, run, Tabelle(kProgetto, 8, 14, 2, 90), peso);

    ASSERT_EQ(c.Righe.size(), 12u);
    EXPECT_EQ(c.Righe[0].Riferimento, "Pos. 1 - travetto di contrappeso");
    EXPECT_EQ(c.Righe[7].Riferimento, "Pos. 8 -  passo 50 cm");
    EXPECT_EQ(c.Righe[8].Riferimento, "Ripartitori sbalzo");
    EXPECT_EQ(c.Righe[8].Numero, 5);
    EXPECT_EQ(c.Righe[11].Riferimento, "Staffe travetto contrappeso");
    EXPECT_EQ(c.Righe[11].Numero, 13);
    EXPECT_NEAR(c.Righe[0].Massa, 3.00 * Area(12) * 100 * peso, 0.005);

    // Metres of bar per metre of cantilever, by diameter.
    const double m8 = 5 * 1.0 + 13 * 0.90 * 100 / 150;
    const double m10 = 2 * 1.0;
    const double m12 = (3 * 3.00 + 2 * 2.50) * 100 / 150 + (2 * 2.00 + 1.80) * 100 / 50 + 3 * 1.0;
    ASSERT_EQ(c.TotaliAlMetro.size(), 3u);  // the increment's ø12 joins the bars' ø12
    const std::vector<std::pair<int, double>> attesi = {{8, m8}, {10, m10}, {12, m12}};
    double totale = 0;
    for (std::size_t k = 0; k < attesi.size(); ++k) {
        const auto [fi, metri] = attesi[k];
        EXPECT_EQ(c.TotaliAlMetro[k].Diametro, fi);
        EXPECT_NEAR(c.TotaliAlMetro[k].Lunghezza, metri, 0.03) << fi;
        const double kg = metri * 100 * Area(fi) * peso;
        EXPECT_NEAR(c.TotaliAlMetro[k].Massa, kg, 0.03) << fi;
        totale += c.TotaliAlMetro[k].Massa;
    }
    EXPECT_NEAR(c.PesoTotaleAlMetro, totale, 0.005);
}

}  // namespace
}  // namespace dunor
