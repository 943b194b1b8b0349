// The re-check of the stair with the bars as placed: the section table against a crossing scan
// written here, the design's checks given back by the bars the run laid out, a bar moved off the
// section of the largest moment, the descriptions rebuilt, no run.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "modules/stair_slab/reinforcement/riesegui_calcoli_scala.h"
#include "runtime/text.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

MaterialiCalcolo Materiali(double c) {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = c;
    d.CoeffOmog = 15;
    d.SigmaFeAmm = 2600;
    d.SigmaCAmm = 97.5;
    d.WLim1 = 0.4, d.WLim2 = 0.3;  // the crack widths of the "Ordinarie" exposure
    return CalcolaMateriali(d);
}

// The shipped stair, solid, under limit states or allowable stresses, with a left cantilever.
RisultatiScala Calcolo(int metodo, double D = 170, double sbalzo = 0) {
    DatiScala d = testing::ScalaTipo();
    d.SolaioAlleggerito = 0;
    d.MetodoCalcolo = metodo;
    d.AzioneSismica = 0;
    d.DislivelloPianerottoli = D;
    d.LuceSbalzoSx = sbalzo;
    OpzioniScala o;
    o.FiMinPrinc = 10;
    o.FiMinRipart = 6;
    o.NumDiametri = 11;
    return AnalizzaScala(d, Materiali(d.Copriferro), o);
}

struct Disposti {
    StatoArmature a;
    VistaArmScala v;
    GeometriaFerriScala g;
};
Disposti Disponi(const RisultatiScala& r) {
    Disposti x;
    x.v = ImpostaVistaArmScala(r.Calcolo.dati);
    x.g = GeometriaFerriDaCalcolo(r, x.v, 10, 10, 1);
    PredisposizioneFerriScala(x.a, r, x.v, x.g);
    return x;
}

double AreaGruppo(int n, int d) { return n * std::numbers::pi * d * d / 400.0; }

// The layers of the stair's kinds, as the editor's rules read: top, bottom or none (0, 1, −1).
int Strato(const std::string& k, int s) {
    if (k == "app_sup" || k == "sup_pos" || k == "sup_neg") return 0;
    if (k == "app_inf" || k == "inf_pos" || k == "inf_neg") return 1;
    if (k == "pie_pos" || k == "pie_neg") return s == 2 ? 1 : s == 1 || s == 3 ? 0 : -1;
    if (k == "mol_sin" || k == "mol_des") return s == 1 ? 0 : s == 3 ? 1 : -1;
    return -1;
}

TEST(RiEseguiScala, TheSectionTableAgreesWithACrossingScanOverRandomBars) {
    const RisultatiScala r = Calcolo(1, 170, 100);
    Disposti x = Disponi(r);
    StatoArmature& a = x.a;
    const char* tipi[] = {"app_sup", "app_inf", "sup_pos", "sup_neg", "inf_pos",
                          "inf_neg", "pie_pos", "pie_neg", "mol_sin", "mol_des"};
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> X(x.v.OrigineArm[0] - 20, x.v.OrigineArm[2] + 20);
    std::uniform_int_distribution<int> N(1, 20), F(3, 13);
    a.NumFerri = 0;
    for (int i = 1; i <= kMaxFerriScala; ++i) {
        ++a.NumFerri;
        auto& f = a.Ferri;
        const char* k = tipi[(i - 1) % 10];
        f.TipoFerro(i) = k;
        f.NumVertici(i) = std::string(k).rfind("pie", 0) == 0 || std::string(k).rfind("mol", 0) == 0 ? 4 : i % 2 ? 2 : 3;
        for (int v = 1; v <= f.NumVertici(i); ++v) f.XVertice(i, v) = v == 2 && i % 3 == 0 ? std::round(X(rng)) : X(rng);
        f.NumFerriGruppo(i) = N(rng);
        f.Diametro(i) = 2 * F(rng);
        f.NumPosizione(i) = 31 - i;
    }
    RiCalcoloScala out;
    TabellaSezioniScala(a, x.g, out);
    EXPECT_EQ(out.x0, static_cast<long>(std::floor(x.v.OrigineArm[0] + 2.5)));
    EXPECT_EQ(out.x1, static_cast<long>(std::floor(x.v.OrigineArm[2] + x.v.LuceTratti[2] - 2.5)));
    int fi_max = 0;
    for (long u = out.x0; u <= out.x1; ++u) {
        double area[2] = {0, 0};
        std::string testo[2], pos[2];
        for (int i = 1; i <= a.NumFerri; ++i) {
            const auto& f = a.Ferri;
            const std::string k = rt::trim(f.TipoFerro(i).str());
            bool gia[2] = {false, false};
            for (int s = 1; s < f.NumVertici(i); ++s) {
                const int l = Strato(k, s);
                const double xa = f.XVertice(i, s), xb = f.XVertice(i, s + 1);
                if (l < 0 || gia[l] || u < std::min(xa, xb) || u > std::max(xa, xb)) continue;
                gia[l] = true;
                area[l] += AreaGruppo(f.NumFerriGruppo(i), f.Diametro(i));
                testo[l] += (testo[l].empty() ? "" : "+") + std::to_string(f.NumFerriGruppo(i)) + "ø" + std::to_string(f.Diametro(i));
                pos[l] += (pos[l].empty() ? "" : " + ") + std::string("Pos.") + std::to_string(f.NumPosizione(i));
                fi_max = std::max(fi_max, f.Diametro(i));
            }
        }
        const auto& t = a.SezioniVerifica;
        ASSERT_NEAR(t.AreaSupX(u), area[0], 1e-9) << u;
        ASSERT_NEAR(t.AreaInfX(u), area[1], 1e-9) << u;
        ASSERT_EQ(t.FerriSupX(u), testo[0]) << u;
        ASSERT_EQ(t.FerriInfX(u), testo[1]) << u;
        ASSERT_EQ(t.PosizioniSupX(u), pos[0]) << u;
        ASSERT_EQ(t.PosizioniInfX(u), pos[1]) << u;
    }
    EXPECT_EQ(out.DiametroMaxFerri, fi_max);

    // A bar ending on a whole centimetre counts there; a hairpin's vertical leg adds nothing.
    a.NumFerri = 1;
    auto& f = a.Ferri;
    f.TipoFerro(1) = "mol_sin";
    f.NumVertici(1) = 4;
    const double O = std::round(x.v.OrigineArm[1]);
    f.XVertice(1, 1) = O + 40, f.XVertice(1, 2) = O + 10, f.XVertice(1, 3) = O + 10, f.XVertice(1, 4) = O + 30;
    f.NumFerriGruppo(1) = 3, f.Diametro(1) = 12;
    TabellaSezioniScala(a, x.g, out);
    EXPECT_NEAR(a.SezioniVerifica.AreaSupX(static_cast<long>(O) + 40), AreaGruppo(3, 12), 1e-12);
    EXPECT_NEAR(a.SezioniVerifica.AreaInfX(static_cast<long>(O) + 10), AreaGruppo(3, 12), 1e-12);
    EXPECT_EQ(a.SezioniVerifica.AreaInfX(static_cast<long>(O) + 31), 0);
    EXPECT_EQ(a.SezioniVerifica.AreaInfX(static_cast<long>(O) + 9), 0);

    // No bars: zero areas and empty texts everywhere.
    a.NumFerri = 0;
    TabellaSezioniScala(a, x.g, out);
    EXPECT_EQ(out.DiametroMaxFerri, 0);
    for (long u = out.x0; u <= out.x1; ++u) {
        ASSERT_EQ(a.SezioniVerifica.AreaSupX(u) + a.SezioniVerifica.AreaInfX(u), 0);
        ASSERT_EQ(a.SezioniVerifica.FerriSupX(u) + a.SezioniVerifica.PosizioniInfX(u), "");
    }
}

// The bars as the run laid them out carry the design's strings to its sections: the re-check
// gives its check values exactly, twice alike; the descriptions come back as designed.
TEST(RiEseguiScala, TheLaidOutBarsGiveTheDesignsChecksBack) {
    for (int metodo : {1, 2}) {
        for (double D : {170.0, -170.0}) {
            const RisultatiScala r = Calcolo(metodo, D);
            ASSERT_TRUE(r.Riuscito) << r.Messaggio;
            Disposti x = Disponi(r);
            const MaterialiCalcolo m = Materiali(r.Calcolo.dati.Copriferro);
            const RiCalcoloScala c = RiEseguiCalcoliScala(x.a, r, m, x.g);
            ASSERT_TRUE(c.Riuscito);
            const VerificheScala& v = r.Progetto.Verifiche;
            EXPECT_NEAR(c.Verifiche.AreaInfPos, v.AreaInfPos, 1e-9) << metodo << " " << D;
            EXPECT_NEAR(c.Verifiche.AreaSupNeg, v.AreaSupNeg, 1e-9) << metodo << " " << D;
            EXPECT_EQ(c.DiametroMaxFerri, static_cast<int>(DiametroPrincipaleScala(r.Progetto)));
            EXPECT_NEAR(c.Verifiche.MomentoUltimoPos, v.MomentoUltimoPos, 1e-9 * std::max(1.0, v.MomentoUltimoPos));
            EXPECT_NEAR(c.Verifiche.SigCRaraPos, v.SigCRaraPos, 1e-9);
            EXPECT_NEAR(c.Verifiche.SigmaFePos, v.SigmaFePos, 1e-9);
            EXPECT_NEAR(c.Verifiche.TaglioResistenteCls, v.TaglioResistenteCls, 1e-9);
            EXPECT_EQ(c.Descrizioni.ArmFerInf, r.Progetto.ArmFerInf);
            EXPECT_EQ(c.Descrizioni.ArmFerSag, r.Progetto.ArmFerSag);
            EXPECT_EQ(c.Descrizioni.ArmFerSup, r.Progetto.ArmFerSup);
            const RiCalcoloScala di_nuovo = RiEseguiCalcoliScala(x.a, r, m, x.g);
            EXPECT_EQ(di_nuovo.Verifiche, c.Verifiche);
            EXPECT_EQ(di_nuovo.Descrizioni, c.Descrizioni);
        }
    }
}

// One bottom bar moved off the section of the largest moment takes its group's area from there,
// and the ultimate moment falls with it.
TEST(RiEseguiScala, ABarMovedOffTheLargestMomentLowersTheAreaAndTheCheckFollows) {
    const RisultatiScala r = Calcolo(1);
    Disposti x = Disponi(r);
    const MaterialiCalcolo m = Materiali(2.5);
    const RiCalcoloScala prima = RiEseguiCalcoliScala(x.a, r, m, x.g);
    auto& f = x.a.Ferri;
    // The flight's bottom bar: the "inf_pos" that runs past the section.
    const double u = std::round(x.v.OrigineArm[1]) + prima.Verifiche.AscissaMomentoMaxPos;
    int i = 0;
    for (int k = 1; k <= x.a.NumFerri && !i; ++k)
        if (rt::trim(f.TipoFerro(k).str()) == "inf_pos" && f.XVertice(k, 1) <= u && f.XVertice(k, 3) >= u) i = k;
    ASSERT_GT(i, 0);
    const double sposta = u + 1 - f.XVertice(i, 1);  // its start just past the section
    for (int k = 1; k <= f.NumVertici(i); ++k) f.XVertice(i, k) += sposta;
    const RiCalcoloScala dopo = RiEseguiCalcoliScala(x.a, r, m, x.g);
    EXPECT_NEAR(prima.Verifiche.AreaInfPos - dopo.Verifiche.AreaInfPos, AreaGruppo(f.NumFerriGruppo(i), f.Diametro(i)), 1e-9);
    EXPECT_LT(dopo.Verifiche.MomentoUltimoPos, prima.Verifiche.MomentoUltimoPos);
    ProgettoScala p = r.Progetto;
    ApplicaRiCalcoloScala(dopo, p);
    EXPECT_EQ(p.Verifiche, dopo.Verifiche);
}

// Every bar deleted: the re-check still runs, on zero areas at both sections, and every
// description is empty.
TEST(RiEseguiScala, NoBarsGiveZeroAreasAndEmptyDescriptions) {
    for (int metodo : {1, 2}) {
        const RisultatiScala r = Calcolo(metodo);
        Disposti x = Disponi(r);
        x.a.NumFerri = 0;
        const RiCalcoloScala c = RiEseguiCalcoliScala(x.a, r, Materiali(2.5), x.g);
        ASSERT_TRUE(c.Riuscito) << metodo;
        EXPECT_EQ(c.Descrizioni, DescrizioniFerriScala{}) << metodo;
        EXPECT_EQ(c.DiametroMaxFerri, 0);
        const VerificheScala& v = c.Verifiche;
        EXPECT_EQ(v.AreaInfPos + v.AreaSupPos + v.AreaInfNeg + v.AreaSupNeg, 0) << metodo;
        EXPECT_EQ(v.AscissaMomentoMaxPos, r.Progetto.Verifiche.AscissaMomentoMaxPos);
        if (metodo == 1) {
            EXPECT_EQ(v.MomentoUltimoPos, 0);
        }
    }
}

// Without cantilevers and without the fixed-end moments in the span the design moment is nowhere
// negative: the negative checks run at the positive section, with a zero moment.
TEST(RiEseguiScala, NoNegativeMomentChecksTheNegativeSideAtThePositiveSection) {
    const RisultatiScala r = Calcolo(1);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const int n = static_cast<int>(r.Calcolo.dati.LuceComplessiva);
    for (int x = 0; x <= n; ++x) ASSERT_GE(r.Momento[TrattoScala::Cam][static_cast<std::size_t>(x)], -1e-9) << x;
    Disposti x = Disponi(r);
    const RiCalcoloScala c = RiEseguiCalcoliScala(x.a, r, Materiali(2.5), x.g);
    ASSERT_TRUE(c.Riuscito);
    EXPECT_EQ(c.Verifiche.AscissaMomentoMaxNeg, c.Verifiche.AscissaMomentoMaxPos);
    EXPECT_EQ(c.Verifiche.MomentoNeg, 0);
    EXPECT_NEAR(c.Verifiche.AreaSupNeg, c.Verifiche.AreaSupPos, 1e-12);
    EXPECT_GT(c.Verifiche.MomentoPos, 0);
}

TEST(RiEseguiScala, DescriptionsByKindAndPlaceAndNoRun) {
    const RisultatiScala r = Calcolo(1);
    Disposti x = Disponi(r);
    StatoArmature& a = x.a;
    const double O1 = std::round(x.v.OrigineArm[1]), Xm = O1 + x.v.LuceTratti[1] / 2, Rt = std::round(x.v.OrigineArm[2]);
    ASSERT_EQ(x.g.SporgenzaSx, 15) << "half the left beam";
    auto& f = a.Ferri;
    auto barra = [&](int i, const char* k, double xf, double xl, int n, int d) {
        f.TipoFerro(i) = k;
        f.NumVertici(i) = 2;
        f.XVertice(i, 1) = xf, f.XVertice(i, 2) = xl;
        f.NumFerriGruppo(i) = n, f.Diametro(i) = d;
    };
    a.NumFerri = 6;
    barra(1, "app_sup", O1 - 12.5, O1 + 50, 2, 12);   // from inside the beam, no cantilever
    barra(2, "app_sup", O1 - 5, O1 + 40, 3, 12);      // summed with bar 1: 5ø12
    barra(3, "inf_pos", Xm + 10, Rt, 2, 10);          // after mid-span: both the flight's and the right support's
    barra(4, "sup_pos", O1, Xm - 1, 2, 8);            // ends before mid-span: the left support's top bars
    barra(5, "pie_neg", O1, Rt, 4, 12);
    barra(6, "dir_inf", O1, Rt, 9, 20);               // no stair kind: nowhere
    a.NumFerri = 7;
    barra(7, "app_sup", O1 - 16, O1 + 40, 1, 16);     // begins before the concrete: nowhere
    const DescrizioniFerriScala d = DescrizioniDaFerriScala(a, x.g, r.Progetto);
    EXPECT_EQ(d.ArmFerAppS, "5ø12+2ø8");
    EXPECT_EQ(d.ArmFerInf, "2ø10");
    EXPECT_EQ(d.ArmFerInfAppD, "2ø10");
    EXPECT_EQ(d.ArmFerSag, "4ø12");
    EXPECT_EQ(d.ArmFerSup, "");
    EXPECT_EQ(d.ArmFerMolS + d.ArmFerMolD + d.ArmFerAppD + d.ArmFerInfAppS, "");

    RisultatiScala senza = r;
    senza.Riuscito = false;
    a.SezioniVerifica = {};
    const RiCalcoloScala c = RiEseguiCalcoliScala(a, senza, Materiali(2.5), x.g);
    EXPECT_FALSE(c.Riuscito);
    EXPECT_EQ(c.Messaggio, "Eseguire prima il calcolo.");
    EXPECT_EQ(a.SezioniVerifica.AreaInfX.ubound(), a.SezioniVerifica.AreaInfX.lbound() - 1) << "nothing filled";
    ProgettoScala p = r.Progetto;
    ApplicaRiCalcoloScala(c, p);
    EXPECT_EQ(p.ArmFerInf, r.Progetto.ArmFerInf);
}

}  // namespace
}  // namespace dunor
