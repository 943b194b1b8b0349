#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string kFi = "\u00F8";
constexpr double kPi = std::numbers::pi;
double Barra(int fi) { return kPi * fi * fi / 400.0; }  // one bar [cm²]

void Prepara(StatoArmature& a) {
    a = {};
    a.Ferri.Dimensiona(100, 8);
    a.Staffe.Dimensiona(10);
}
void Record(StatoArmature& a, const char* tipo, int n, int fi) {
    const int i = ++a.NumFerri;
    a.Ferri.TipoFerro(i) = tipo;
    a.Ferri.NumFerriGruppo(i) = n;
    a.Ferri.Diametro(i) = fi;
}

TEST(RiEseguiPlinto, SommeDeiFerriPerTipoEDirezione) {
    StatoArmature a;
    Prepara(a);
    Record(a, "dir_inf", 5, 14);
    Record(a, "dir_inf", 3, 14);
    Record(a, "pie_med", 2, 16);
    Record(a, "pie_inf", 3, 16);
    Record(a, "sta_pli", 2, 8);
    Record(a, "centro", 9, 20);  // another kind: nothing
    Record(a, "dir_inf", 8, 16);  // Y from here
    Record(a, "pie_inf", 2, 12);
    const auto s = SommaFerriPlinto(a, 6);
    EXPECT_EQ(s.X.ArmFlessione, "8" + kFi + "14");
    EXPECT_EQ(s.X.NumFerri, 8);
    EXPECT_NEAR(s.X.AreaFerri, 8 * Barra(14), 1e-4);
    // "pie_med" adds its area but neither a count nor the bottom bent-up text.
    EXPECT_NEAR(s.X.AreaPiegati, 5 * Barra(16), 1e-4);
    EXPECT_EQ(s.X.NumPiegati, 3);
    EXPECT_EQ(s.X.TestoPiegati, "3" + kFi + "16");
    EXPECT_EQ(s.X.TestoPiegatiMed, "2" + kFi + "16");
    EXPECT_EQ(s.X.ArmStaffe, "2" + kFi + "8");
    EXPECT_NEAR(s.X.AreaStaffeFornita, 2 * Barra(8), 1e-4);
    EXPECT_EQ(s.Y.ArmFlessione, "8" + kFi + "16");
    EXPECT_NEAR(s.Y.AreaFerri, 8 * Barra(16), 1e-4);
    EXPECT_NEAR(s.Y.AreaPiegati, 2 * Barra(12), 1e-4);
    EXPECT_EQ(s.Y.ArmStaffe, "");
    EXPECT_EQ(s.Y.AreaStaffeFornita, 0);
    EXPECT_EQ(s.Y.TestoPiegatiMed, "");

    // A record of diameter 0 adds no area; its count and text stay in sight.
    Record(a, "dir_inf", 2, 0);
    const auto z = SommaFerriPlinto(a, 6);
    EXPECT_NEAR(z.Y.AreaFerri, 8 * Barra(16), 1e-4);
    EXPECT_EQ(z.Y.NumFerri, 10);
    EXPECT_NE(z.Y.ArmFlessione.find("2" + kFi + "0"), std::string::npos) << z.Y.ArmFlessione;
}

// 200 x 200, H 60, step 30, cover 4, column 40 x 40, sand, limit states, Rck 300, B450C.
DatiPlinto Plinto(int metodo) {
    DatiPlinto d;
    d.MetodoCalcolo = metodo;
    d.LarghezzaPlinto = d.ProfonditaPlinto = 200;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 30;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 10;
    d.LarghezzaPilastro = d.ProfonditaPilastro = 40;
    d.TipoTerreno = "Sabbia";
    d.FiTerreno = 30;
    d.PesoTerreno = 1800;
    d.PesoTerrenoSaturo = 2000;
    d.ProfonditaPosa = 100;
    d.CoeffSicurezza = 3;
    d.ForzaVertG1 = 50000;
    d.ForzaVertQ = 20000;
    d.MomentoYG1 = 2000;
    d.Copriferro = 4;
    d.CoeffOmog = 15;
    d.SigmaCAmm = 97.5;
    d.SigmaFeAmm = 2600;
    return d;
}

MaterialiCalcolo Materiali() {
    DatiMateriali m;
    m.Rck = 300;
    m.TipoAcciaio = "B450C";
    m.Fyk = 4500;
    m.CoeffOmog = 15;
    m.Copriferro = 4;
    return CalcolaMateriali(m);
}

RisultatiPlinto Esegui(const DatiPlinto& d) {
    OpzioniPlinto o;
    o.CartellaProgramma = DUNOR_DATA_DIR;
    auto r = AnalisiPlinto(d, Materiali(), o);
    EXPECT_TRUE(r.Riuscito && r.Progetto.Riuscito) << r.Messaggio << r.Progetto.Messaggio;
    return r;
}

// The run's own layout, as the reinforcement screen makes it.
int Disponi(StatoArmature& a, const DatiPlinto& d, const RisultatiPlinto& r) {
    Prepara(a);
    OpzioniFerriPlinto o;
    VisteFerriPlinto v;
    v.LarghezzaScalaArmY = 400;
    v.AltoArmY = 100;
    v.TestoX = v.TestoY = MisuraTestoPlinto{[](std::string_view) { return 3.0; },
                                            [](std::string_view t) { return 1.5 * rt::len(t); }};
    FerriPlinto p = FerriPlintoDa(d, GeometriaPlinto(d), r, o, v);
    PredisposizioneFerri(a, p, r);
    return p.NumFerriDirX;
}

// The bars as laid out give back the run's checks; an added bar in X raises the X bending
// resistance and nothing in Y; two re-checks of the same bars give the same record and leave
// the run untouched.
TEST(RiEseguiPlinto, StatiLimitiConIFerriPosati) {
    const DatiPlinto d = Plinto(1);
    const RisultatiPlinto run = Esegui(d);
    ASSERT_TRUE(run.Progetto.Riuscito);
    StatoArmature a;
    const int nx = Disponi(a, d, run);
    ASSERT_GT(nx, 0);

    const auto e = RiEseguiPlinto(run, d, a, nx);
    ASSERT_TRUE(e.Riuscito) << e.Messaggio;
    EXPECT_NEAR(e.Somme.X.AreaFerri, run.Progetto.AreaFerriX, 1e-4);
    EXPECT_NEAR(e.Somme.Y.AreaFerri, run.Progetto.AreaFerriY, 1e-4);
    EXPECT_NEAR(e.Risultati.Verifiche.MomentoUltimoX, run.Verifiche.MomentoUltimoX, 1e-6 * run.Verifiche.MomentoUltimoX);
    EXPECT_NEAR(e.Risultati.Verifiche.VRd1X, run.Verifiche.VRd1X, 1e-6 * run.Verifiche.VRd1X);
    EXPECT_DOUBLE_EQ(e.Risultati.Verifiche.VRd1Punzonamento, run.Verifiche.VRd1Punzonamento);

    // Two more 20 mm bars in X.
    Record(a, "dir_inf", 2, 20);
    // Record NumFerri is in Y unless it moves into the X group: put it there by hand.
    a.Ferri.CopiaRiga(a.NumFerri, 0);
    for (int i = a.NumFerri; i > nx + 1; --i) a.Ferri.CopiaRiga(i - 1, i);
    a.Ferri.CopiaRiga(0, nx + 1);
    const auto f = RiEseguiPlinto(run, d, a, nx + 1);
    ASSERT_TRUE(f.Riuscito) << f.Messaggio;
    const auto& v = f.Risultati.Verifiche;
    EXPECT_NEAR(f.Somme.X.AreaFerri, run.Progetto.AreaFerriX + 2 * Barra(20), 1e-4);
    EXPECT_NEAR(f.Risultati.Progetto.AreaFerriX, f.Somme.X.AreaFerri, 1e-12);
    EXPECT_GT(v.MomentoUltimoX, run.Verifiche.MomentoUltimoX * 1.05);
    EXPECT_NEAR(v.MomentoUltimoY, run.Verifiche.MomentoUltimoY, 1e-6 * run.Verifiche.MomentoUltimoY);
    // ENV 1992-1-1 4.3.2: VRd1 = b d kd τRd (1.2 + 40 ρ), ρ from the bars as placed; VRd3 adds
    // the bent-up bars at 45°: sin 45° fyd As.
    const double dd = 60 - 4, kd = std::max(1.0, 1.6 - dd / 100);
    const double rho = std::min(0.02, f.Somme.X.AreaFerri / (200 * dd));
    const double vrd1 = 200 * dd * kd * run.MaterialiProgetto.TauRd * (1.2 + 40 * rho);
    EXPECT_NEAR(v.VRd1X, vrd1, 1e-6 * vrd1);
    EXPECT_NEAR(v.VRd3X, vrd1 + std::sin(kPi / 4) * run.MaterialiProgetto.Fyd * f.Somme.X.AreaPiegati, 1e-6 * vrd1);
    EXPECT_NEAR(v.VRd3Punzonamento,
                v.VRd1Punzonamento +
                    std::sin(kPi / 4) * run.MaterialiProgetto.Fyd * (f.Somme.X.AreaPiegati + f.Somme.Y.AreaPiegati),
                1e-6 * v.VRd1Punzonamento);

    // Again: the same record; the run's bars and loads are as they were.
    const auto g = RiEseguiPlinto(run, d, a, nx + 1);
    EXPECT_EQ(g.Risultati.Verifiche.MomentoUltimoX, v.MomentoUltimoX);
    EXPECT_EQ(g.Risultati.Verifiche.VRd3Punzonamento, v.VRd3Punzonamento);
    EXPECT_EQ(g.Risultati.Calcolo.FvD.Q, run.Calcolo.FvD.Q);
    EXPECT_EQ(g.Risultati.Progetto.MomentoMaxX, run.Progetto.MomentoMaxX);
}

// Allowable stresses: the working stresses of the bars as placed, and the punching stress
// N / (u 0.9 d) with u = 2 (ax + ay) + 3π d.
TEST(RiEseguiPlinto, TensioniAmmissibili) {
    const DatiPlinto d = Plinto(0);
    const RisultatiPlinto run = Esegui(d);
    StatoArmature a;
    const int nx = Disponi(a, d, run);
    const auto e = RiEseguiPlinto(run, d, a, nx);
    ASSERT_TRUE(e.Riuscito) << e.Messaggio;
    EXPECT_NEAR(e.Risultati.Verifiche.SigmaSX, run.Verifiche.SigmaSX, 1e-6 * run.Verifiche.SigmaSX);
    const double dd = 56, u = 2 * 80 + 3 * kPi * dd;
    EXPECT_NEAR(e.Risultati.Verifiche.TauPunzonamento, run.Combinazioni.Nd / (u * 0.9 * dd), 1e-9);
    // Fewer bars in X: a higher steel stress.
    a.Ferri.NumFerriGruppo(1) = std::max(1, a.Ferri.NumFerriGruppo(1) / 2);
    const auto f = RiEseguiPlinto(run, d, a, nx);
    EXPECT_GT(f.Risultati.Verifiche.SigmaSX, run.Verifiche.SigmaSX * 1.2);
}

TEST(RiEseguiPlinto, SenzaCalcoloNienteDaLeggere) {
    StatoArmature a;
    Prepara(a);
    RisultatiPlinto nessuno;
    auto e = RiEseguiPlinto(nessuno, Plinto(1), a, 0);
    EXPECT_FALSE(e.Riuscito);
    EXPECT_FALSE(e.Messaggio.empty());
    // A design that could not be made has no bars to check.
    RisultatiPlinto r = Esegui(Plinto(1));
    r.Progetto.Riuscito = false;
    EXPECT_FALSE(RiEseguiPlinto(r, Plinto(1), a, 0).Riuscito);
    // A split beyond the records in use.
    r.Progetto.Riuscito = true;
    EXPECT_FALSE(RiEseguiPlinto(r, Plinto(1), a, 3).Riuscito);
}

}  // namespace
}  // namespace dunor
