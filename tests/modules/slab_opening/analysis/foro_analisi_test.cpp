// The fixed-width run of the four rim beams, concrete and steel, by both methods: its loads and
// ratios, the opening's geometry, the merging, the stops and what it leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/analysis/foro_dimensionamento.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/analysis/foro_sollecitazioni.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

// The example slab with manual loads and fixed concrete widths.
DatiForo Esempio(int metodo) {
    DatiForo d = testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.MetodoCalcolo = metodo;
    d.Personalizza = 1;
    return d;
}

DatiMateriali Base() {
    DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    return b;
}

RisultatiForo Esegui(const DatiForo& d) {
    return AnalisiForoDimFisse(d, MaterialiForo(d, Base()), OpzioniForo{});
}

void Carichi(DatiForo& d, double g1, double g2, double q) {
    ImpostaCasellaForo(d, kForoCaricoPermStrutturale, g1);
    ImpostaCasellaForo(d, kForoCaricoPermNonStrutturale, g2);
    ImpostaCasellaForo(d, kForoCaricoAccidentale, q);
}

void Acciaio(DatiForo& d, double fy) {
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    d.TensioneSnervamento = fy;
}

bool Vuoto(const RisultatiForo& r) {
    RisultatiForo v;
    v.Messaggio = r.Messaggio;
    return r == v;
}

TEST(AnalisiForo, ConcreteRunByBothMethods) {
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        const RisultatiForo r = Esegui(Esempio(metodo));
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_TRUE(r.Avvisi.empty());
        for (const TraveForo* t : {&r.Sup, &r.Inf, &r.Sin, &r.Des}) {
            EXPECT_FALSE(t->DescrFerriSup.empty());
            EXPECT_FALSE(t->DescrFerriInf.empty());
            EXPECT_FALSE(t->DescrStaffe.empty());
            EXPECT_GT(t->PassoStaffe, 0);
            for (double v : {t->MEd, t->TMax, t->AsSup, t->AsInf, t->AreaStaffe, t->SigmaCMax, t->MRd, t->VRcd,
                             t->WmQP, t->SigmaSRara})
                EXPECT_TRUE(std::isfinite(v));
            if (metodo == 0) {
                EXPECT_GT(t->SigmaCMax, 0);
                EXPECT_EQ(t->MRd, 0);  // the limit-state fields are not this method's
            } else {
                EXPECT_GT(t->MRd, 0);
                EXPECT_GT(t->VRcd, 0);
                EXPECT_EQ(t->SigmaCMax, 0);
            }
        }
        // The totals of the bar groups, upper, left, lower, right.
        EXPECT_EQ(r.Des.FineFerriInf, r.Sup.NumFerriSup + r.Sup.NumFerriInf + r.Sin.NumFerriSup +
                                          r.Sin.NumFerriInf + r.Inf.NumFerriSup + r.Inf.NumFerriInf +
                                          r.Des.NumFerriSup + r.Des.NumFerriInf);
        EXPECT_TRUE(r.RigidezzaCalcolata);
    }
}

TEST(AnalisiForo, StiffnessOfTheRunAndItsVerdict) {
    // The example with 1 % of steel: the flexural changes −5.489 % in X and −2.812 % in Y of the
    // stiffness check; a 15 % margin passes, 5 % fails in X only.
    DatiForo d = Esempio(0);
    OpzioniForo o;
    o.PercentFe = 1;
    RisultatiForo r = AnalisiForoDimFisse(d, MaterialiForo(d, Base()), o);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    ASSERT_TRUE(r.RigidezzaCalcolata);
    EXPECT_NEAR(r.VarKFleX, -0.05489, 5e-6);
    EXPECT_NEAR(r.VarKFleY, -0.02812, 5e-6);
    EXPECT_EQ(r.VarKTagX, 0);  // not ticked
    EXPECT_FALSE(r.RigidezzaNonVerificata);
    EXPECT_NE(r.TabellaRigidezza.find("-05.49%"), std::string::npos);
    ImpostaCasellaForo(d, kForoMargineVariazione, 5);
    r = AnalisiForoDimFisse(d, MaterialiForo(d, Base()), o);
    EXPECT_TRUE(r.RigidezzaNonVerificata);
    EXPECT_NE(r.MessaggioRigidezza.find("in direzione X."), std::string::npos);
    EXPECT_EQ(r.MessaggioRigidezza.find("in direzione Y."), std::string::npos);
    // No kind ticked: nothing computed, no verdict.
    d.RigFle = 0;
    r = AnalisiForoDimFisse(d, MaterialiForo(d, Base()), o);
    EXPECT_FALSE(r.RigidezzaCalcolata);
    EXPECT_FALSE(r.RigidezzaNonVerificata);
}

// Fault pinned: the service ratios were the design load over the service loads, their inverse.
TEST(AnalisiForo, ServiceRatios) {
    // S.L., G1 350, G2 150, Q 300: Gd = 455 + 225 + 450 = 1130; (500 + 300)/1130 = 0.7080,
    // (500 + 0.5·300)/1130 = 0.5752, (500 + 0.3·300)/1130 = 0.5221.
    DatiForo d = Esempio(1);
    Carichi(d, 350, 150, 300);
    RisultatiForo r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(r.CaricoTotaleProgetto, 1130, 1e-9);
    EXPECT_NEAR(r.CoeffRara, 800.0 / 1130, 1e-12);
    EXPECT_NEAR(r.CoeffFrequente, 650.0 / 1130, 1e-12);
    EXPECT_NEAR(r.CoeffQP, 590.0 / 1130, 1e-12);
    EXPECT_NEAR(r.CoeffRara, 0.7080, 5e-5);
    d.MetodoCalcolo = 0;
    r = Esegui(d);
    EXPECT_EQ(r.CaricoTotaleProgetto, 800);
    EXPECT_EQ(r.CoeffRara, 1);
    EXPECT_EQ(r.CoeffFrequente, 1);
    EXPECT_EQ(r.CoeffQP, 1);
}

TEST(AnalisiForo, StopsLeaveNothingCurrent) {
    DatiForo d = Esempio(0);
    Carichi(d, 0, 0, 0);
    RisultatiForo r = Esegui(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Non è stato individuato alcun carico utile.");
    EXPECT_TRUE(Vuoto(r));
    // S.L. with both favourable boxes and only live load: γQ = 0.
    d = Esempio(1);
    Carichi(d, 0, 0, 200);
    d.FavorevoleG = d.FavorevoleQ = 1;
    r = Esegui(d);
    EXPECT_EQ(r.Messaggio, "Non è stato individuato alcun carico utile.");
    EXPECT_TRUE(Vuoto(r));
    // The opening's top above the slab's upper edge.
    d = Esempio(0);
    ImpostaCasellaForo(d, kForoDistanzaForoY, 301);
    r = Esegui(d);
    EXPECT_EQ(r.Messaggio, "Geometria del solaio non compatibile con le dimensioni del foro!");
    EXPECT_TRUE(Vuoto(r));
    ImpostaCasellaForo(d, kForoDistanzaForoY, 300);  // touching it passes
    EXPECT_TRUE(Esegui(d).Riuscito);
    // An upper beam 15 wide under a heavy load: its bottom bars do not fit.
    d = Esempio(0);
    ImpostaCasellaForo(d, kForoBaseTraveSup, 15);
    Carichi(d, 6000, 0, 2000);
    r = Esegui(d);
    EXPECT_EQ(r.Messaggio, "Armatura non collocabile nella trave superiore: aumentarne la larghezza.");
    EXPECT_TRUE(Vuoto(r));
    // Steel: no profile carries the moment; a chosen profile the list does not have.
    d = Esempio(1);
    Acciaio(d, 235);
    Carichi(d, 100000, 0, 0);
    r = Esegui(d);
    EXPECT_EQ(r.Messaggio, "Nessun profilato del catalogo è sufficiente per la trave superiore.");
    EXPECT_TRUE(Vuoto(r));
    d.Profilo = 1;
    d.ProfiloScelto = -1;
    EXPECT_EQ(Esegui(d).Messaggio, "Profilato non trovato nel catalogo.");
}

TEST(AnalisiForo, MergingDepthsAndSides) {
    // Left gap 190 (the opening at x 190): a 190 cm beam does not merge, 191 does.
    DatiForo d = Esempio(0);
    ImpostaCasellaForo(d, kForoDistanzaForoX, 20);
    ImpostaCasellaForo(d, kForoBaseTraveSin, 20);
    RisultatiForo r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_FALSE(r.Sin.DiBordo);
    EXPECT_EQ(r.Sin.Base, 20);
    EXPECT_EQ(r.Sin.Altezza, 24);  // 1 cm away or more: the slab's depth
    ImpostaCasellaForo(d, kForoBaseTraveSin, 21);
    r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_TRUE(r.Sin.DiBordo);
    EXPECT_EQ(r.Sin.Base, 30 + 20);
    EXPECT_EQ(r.Sin.LarghezzaNetta, 20);
    EXPECT_TRUE(r.Avvisi.empty());  // non-negative edge beams: no width warning
    // Touching the left edge beam: its depth.
    ImpostaCasellaForo(d, kForoDistanzaForoX, 0);
    r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_EQ(r.Sin.Altezza, 50);
    EXPECT_EQ(r.XMinForo, 0);
    EXPECT_EQ(r.DistanzaForoDes, 500 - 120);
    // Shape 3 with the vertex at 40 of 120: LatoXForo2 80.
    d = Esempio(0);
    d.TipoForo = 3;
    ImpostaCasellaForo(d, kForoDistXVertice, 40);
    ImpostaCasellaForo(d, kForoDistYVertice, 30);
    r = Esegui(d);
    EXPECT_EQ(r.LatoXForo1, 120);
    EXPECT_EQ(r.LatoXForo2, 80);
    EXPECT_EQ(r.LatoYForo1, 70);
    EXPECT_EQ(r.LatoYForo2, 100);
}

// Fault pinned: steel profiles by allowable stresses were chosen for the characteristic loads
// against their design resistances.
TEST(AnalisiForo, SteelProfilesTakeTheDesignActionsByEitherMethod) {
    // Slab 600 × 450, edge beams 30, opening 160 × 130 at 220, 160, widths 20, S275, G1 300,
    // G2 150, Q 210: q = 390 + 225 + 315 = 930; L1 6.30, a 2.35, b 3.95 (symmetric about the
    // midspan, which the opening holds): q L1² / 8 = 4614.0 (4316.4 at the edges); W 1.70,
    // half: MEd 3921.9 kg·m = 39.2 kN·m; Wreq = 10·1.05·3921.9/275 = 149.7 cm³: above HEB 100
    // (104.2), HEM 100.
    DatiForo d = Esempio(0);
    Acciaio(d, 275);
    for (auto [i, v] : {std::pair{kForoLuceSolaioX, 600.0}, {kForoLuceSolaioY, 450.0}, {kForoLuceForoX, 160.0},
                        {kForoLuceForoY, 130.0}, {kForoDistanzaForoX, 220.0}, {kForoDistanzaForoY, 160.0},
                        {kForoBaseTraveSup, 20.0}, {kForoBaseTraveInf, 20.0}, {kForoBaseTraveSin, 20.0},
                        {kForoBaseTraveDes, 20.0}})
        ImpostaCasellaForo(d, i, v);
    Carichi(d, 300, 150, 210);
    const double m1 = 930 * 6.3 * 6.3 / 8;
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        d.MetodoCalcolo = metodo;
        const RisultatiForo r = Esegui(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_NEAR(r.CaricoTotaleProgetto, 930, 1e-9);
        EXPECT_NEAR(r.Sup.MEd, 0.85 * m1, 1e-9);
        EXPECT_NEAR(r.Sup.MEd, 3921.9, 0.05);
        EXPECT_NEAR(r.Sup.WplRichiesto, 149.7, 0.05);
        EXPECT_EQ(r.Sup.Profilo.Nome, "HEM 100");
        EXPECT_EQ(r.Sup.IndiceProf, 2);
        // Each beam its own resistances.
        EXPECT_GT(r.Sup.MRdProfilo, std::abs(r.Sup.MEd) / 100);
        EXPECT_NE(r.Sin.MRdProfilo, 0);
    }
    // One profile for all four beams.
    d.Profilo = 1;
    d.ProfiloScelto = 67;  // "IPE 300"
    const RisultatiForo r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    for (const TraveForo* t : {&r.Sup, &r.Inf, &r.Sin, &r.Des}) EXPECT_EQ(t->Profilo.Nome, "IPE 300");
}

// Fault pinned: the two side beams followed different bar and stirrup rules, so a slab and its
// mirror image got different beams.
TEST(AnalisiForo, MirroredSlabMirroredBeams) {
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        DatiForo d = Esempio(metodo);
        // Side beams 40 deep: the minimum stirrup ratio caps the spacing (0.15: 22 cm, 0.25: 13
        // cm, the perimeter's eighth 16 cm).
        ImpostaCasellaForo(d, kForoAltezzaSolaio, 40);
        ImpostaCasellaForo(d, kForoBaseTraveDes, 40);
        ImpostaCasellaForo(d, kForoBaseTraveBordoDes, 35);
        DatiForo m = d;
        ImpostaCasellaForo(m, kForoDistanzaForoX, 500 - 190 - 120);
        ImpostaCasellaForo(m, kForoBaseTraveSin, 40);
        ImpostaCasellaForo(m, kForoBaseTraveDes, 30);
        ImpostaCasellaForo(m, kForoBaseTraveBordoSin, 35);
        ImpostaCasellaForo(m, kForoBaseTraveBordoDes, 30);
        const RisultatiForo r = Esegui(d), rm = Esegui(m);
        ASSERT_TRUE(r.Riuscito && rm.Riuscito);
        const auto uguali = [](const TraveForo& a, const TraveForo& b) {
            EXPECT_NEAR(a.MEd, b.MEd, 1e-9);
            EXPECT_NEAR(a.Mt, b.Mt, 1e-9);
            EXPECT_EQ(a.DescrFerriSup, b.DescrFerriSup);
            EXPECT_EQ(a.DescrFerriInf, b.DescrFerriInf);
            EXPECT_EQ(a.DescrStaffe, b.DescrStaffe);
            EXPECT_NEAR(a.SigmaCMax, b.SigmaCMax, 1e-9);
            EXPECT_NEAR(a.VRsd, b.VRsd, 1e-9);
        };
        uguali(r.Sin, rm.Des);
        uguali(r.Des, rm.Sin);
        uguali(r.Sup, rm.Sup);
    }
}

TEST(AnalisiForo, BadInputGivesNoNaN) {
    // Cover 0 with a depth of 24 is designed.
    DatiForo d = Esempio(1);
    ImpostaCasellaForo(d, kForoCopriferro, 0);
    RisultatiForo r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_TRUE(std::isfinite(r.Sup.MRd));
    // Every shape, a corner cut anywhere inside: finite forces.
    for (int tipo = 0; tipo <= 4; ++tipo) {
        d = Esempio(0);
        d.TipoForo = tipo;
        ImpostaCasellaForo(d, kForoDistXVertice, 60);
        ImpostaCasellaForo(d, kForoDistYVertice, 50);
        r = Esegui(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        for (const TraveForo* t : {&r.Sup, &r.Inf, &r.Sin, &r.Des})
            for (double v : {t->MEd, t->TMax, t->Mt, t->SigmaCMax, t->SigmaSMax, t->PassoStaffe})
                EXPECT_TRUE(std::isfinite(v)) << tipo;
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Fault pinned: a slab depth of 10^12 cm asked 3·10^9 bars of a face, cast to int, and the run
// "succeeded" with 6 bars in the upper and lower rim beams. Past the input checks, loads and
// depths out of any measure still end in a failed run with its message, both runs.
TEST(AnalisiForo, ValuesOutOfMeasureEndInAMessage) {
    const struct {
        int casella;
        double valore;
    } casi[] = {{kForoAltezzaSolaio, 1e12}, {kForoCaricoAccidentale, 1e9}, {kForoCaricoAccidentale, 1e12},
                {kForoCaricoPermStrutturale, 1e12}};
    for (const auto& c : casi)
        for (const bool sized : {false, true})
            for (const int metodo : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << c.casella << " " << c.valore << (sized ? " sized" : " fixed")
                                                  << " metodo " << metodo);
                DatiForo d = Esempio(metodo);
                d.Personalizza = sized ? 0 : 1;
                ImpostaCasellaForo(d, c.casella, c.valore);
                const MaterialiCalcolo m = MaterialiForo(d, Base());
                OpzioniForo o;
                o.Lateriz = 25;
                const RisultatiForo r = sized ? AnalisiForo(d, m, o) : AnalisiForoDimFisse(d, m, o);
                EXPECT_FALSE(r.Riuscito) << r.Sup.DescrFerriInf;
                EXPECT_NE(r.Messaggio.find("Valore massimo: 1"), std::string::npos) << r.Messaggio;
                EXPECT_EQ(r.Sup.NumFerriInf, 0) << "no bars of the stopped run";
            }
}

TEST(AnalisiForo, StiffnessVerdictsAndTable) {
    DatiForo d = Esempio(0);  // flexural only, 15 % margin
    RisultatiForo r;
    r.VarKFleX = -0.15004;  // shown as −0.1500: the margin itself passes
    r.VarKFleY = -0.2;
    r.VarKTagX = -0.9;      // shear not ticked
    EXPECT_FALSE(VerdettoRigidezzaForoDi(d, r, "\n").fallito);  // not computed: no verdict
    r.RigidezzaCalcolata = true;
    VerdettoRigidezzaForo v = VerdettoRigidezzaForoDi(d, r, "\n");
    EXPECT_TRUE(v.fallito);
    EXPECT_EQ(v.testo, "Variazione della Rigidezza Flessionale in direzione Y.\n"
                       " (Kfin-Kini) / Kini = -20.00% > 15%   NON VERIFICATO!\n\n");
    r.VarKFleX = -0.15005;
    v = VerdettoRigidezzaForoDi(d, r, "\n");
    ASSERT_NE(v.testo.find("direzione X."), std::string::npos);
    EXPECT_LT(v.testo.find("direzione X."), v.testo.find("direzione Y."));
    d.Scarto = 0;
    EXPECT_FALSE(VerdettoRigidezzaForoDi(d, r, "\n").fallito);

    r.VarKFleX = -0.0549, r.VarKTagX = 0.0227, r.VarKAssX = 0.0271;
    r.VarKFleY = -0.0281, r.VarKTagY = 0.0365, r.VarKAssY = 0.0187;
    EXPECT_EQ(TabellaRigidezzaForoDi(r, "\n"),
              "        K,fles           \tK,tag            \tK,ass \n\n  Sisma X: \n"
              "        -05.49%         \t02.27%         02.71%\n\n  Sisma Y: \n"
              "        -02.81%         \t03.65%         01.87%\n\n");
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

TEST(AnalisiForo, StirrupsBelowTheMinimumGoOnWithANotice) {
    // A minimum spacing of 25 cm no beam of the example reaches (caps 0.8·21 → 17 cm).
    const DatiForo d = Esempio(0);
    OpzioniForo o;
    o.PassoMinStaf = 25;
    const RisultatiForo r = AnalisiForoDimFisse(d, MaterialiForo(d, Base()), o);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    ASSERT_EQ(r.Avvisi.size(), 4u);
    EXPECT_EQ(r.Avvisi[0], "Trave superiore: Passo staffe inferiore al limite minimo impostato. Il calcolo "
                           "prosegue senza tener conto del valore minimo impostato nelle opzioni.");
    EXPECT_EQ(r.Avvisi[3].substr(0, 13), "Trave destra:");
    EXPECT_LT(r.Sup.PassoStaffe, 25);
    EXPECT_FALSE(r.Sup.DescrStaffe.empty());
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// A least diameter of 0 is one never set: the run takes its own (12 and 8 mm), and runs as with
// them. A negative one stopped the sizing with advice about the slab's depth: it is refused
// naming the option.
TEST(AnalisiForo, LeastDiametersNeverSetOrBelowZero) {
    std::array<double, 14> psi1{}, psi2{};
    psi1[2] = 0.5, psi2[2] = 0.3;
    const auto esegui = [&](double princ, double staf, bool sized) {
        StatoOpzioniModulo so;
        so.FiMinPrinc = princ, so.FiMinStaf = staf, so.PassoMinStaf = 5, so.Lateriz = 25;
        DatiForo d = testing::ForoEsempio();
        d.Personalizza = sized ? 0 : 1;
        const MaterialiCalcolo m = MaterialiForo(d, Base());
        const OpzioniForo o = OpzioniForoDa(so, psi1, psi2, 2500, 0);
        return sized ? AnalisiForo(d, m, o) : AnalisiForoDimFisse(d, m, o);
    };
    const struct {
        double princ, staf;
        const char* opzione;  // the option named, none: it runs as with 12 and 8
    } casi[] = {{0, 8, nullptr}, {12, 0, nullptr}, {0, 0, nullptr},
                {-1, 8, "\"\xC3\x98 minimo armatura principale.\""}, {12, -1, "\"\xC3\x98 minimo armatura a staffe.\""}};
    for (const bool sized : {false, true}) {
        const RisultatiForo base = esegui(12, 8, sized);
        ASSERT_TRUE(base.Riuscito) << base.Messaggio;
        for (const auto& c : casi) {
            SCOPED_TRACE(::testing::Message() << c.princ << " " << c.staf << (sized ? " sized" : " fixed"));
            const RisultatiForo r = esegui(c.princ, c.staf, sized);
            if (!c.opzione) {
                EXPECT_TRUE(r == base) << r.Messaggio;
                continue;
            }
            EXPECT_FALSE(r.Riuscito);
            EXPECT_FALSE(r.DimensionamentoNonAccettabile);
            EXPECT_NE(r.Messaggio.find(c.opzione), std::string::npos) << r.Messaggio;
            EXPECT_EQ(r.Sup.NumFerriInf, 0) << "no bars of the stopped run";
        }
    }
}

TEST(AnalisiForo, OptionsOfTheRun) {
    StatoOpzioniModulo so;
    so.FiMinPrinc = 14, so.FiMinStaf = 6, so.PassoMinStaf = 4, so.AncorUncino = 5, so.PercentFe = 1;
    so.Massetto = true, so.SpessMassetto = 4, so.PSMassetto = 2000;
    std::array<double, 14> psi1{}, psi2{};
    psi1[2] = 0.5, psi2[2] = 0.3;
    const OpzioniForo o = OpzioniForoDa(so, psi1, psi2, 2500, 0);
    EXPECT_EQ(o.FiMinPrinc, 14);
    EXPECT_EQ(o.Psi1, 0.5);
    EXPECT_EQ(o.Psi2, 0.3);
    // Automatic loads: the section's G1 (296 for the example) and the screed 2000·4/100 = 80.
    DatiForo d = testing::ForoEsempio();
    d.Personalizza = 1;
    const RisultatiForo r = AnalisiForoDimFisse(d, MaterialiForo(d, Base()), o);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(r.G1Caratteristico, 296, 1e-9);
    EXPECT_NEAR(r.G2Caratteristico, 80, 1e-9);
    EXPECT_EQ(r.Sup.DescrFerriSup.substr(r.Sup.DescrFerriSup.size() - 2), "14");
    EXPECT_GE(r.LunghezzaUncino, 5);
    EXPECT_NEAR(r.VarKFleX, -0.05489, 5e-6);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// σc and σs [kg/cm²] of a cracked rectangle b × d (n 15, cover c) under M [kg·m], solved here:
// b x²/2 + n As' (x − c) = n As (d − x), J about the neutral axis. As: the tensioned bars.
std::pair<double, double> RettangoloFessurato(double M, double b, double d, double c, double As, double As1) {
    const double n = 15, Mc = std::abs(M) * 100;
    const double B = n * (As + As1), C = -n * (As * d + As1 * c);
    const double x = (-B + std::sqrt(B * B - 2 * b * C)) / b;
    const double J = b * x * x * x / 3 + n * As1 * (x - c) * (x - c) + n * As * (d - x) * (d - x);
    return {Mc * x / J, n * Mc * (d - x) / J};
}

double AreaBarre(const std::string& s) {  // "nøφ", groups joined by "+"
    double a = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t fine = std::min(s.find('+', i), s.size());
        const std::string g = s.substr(i, fine - i);
        const std::size_t o = g.find("\xC3\xB8");
        a += std::stod(g.substr(0, o)) * std::acos(-1.0) * std::pow(std::stod(g.substr(o + 2)), 2) / 400;
        i = fine + 1;
    }
    return a;
}

// Fixed widths by allowable stresses on slabs the other tests leave out: an opening against the
// left edge beam (the left rim beam merged, as deep as the edge beam), one against the right
// and lower edge beams, one off-centre with unequal edge beams and rim widths. Independent
// statics of the simply supported strip under q (V(x) = q (L/2 − x); the moment grows between
// the edges by the shear diagram's area), the band carried whole by the two beams along X, each
// side beam's reactions carrying its load; the stresses against the cracked rectangle above.
TEST(AnalisiForo, StaticsAndStressesOnOtherSlabs) {
    const struct {
        const char* caso;
        double dx, dy, bbSin, bbDes, bSup, bInf, bSin, bDes;
    } casi[] = {{"against the left edge beam", 0, 150, 30, 30, 30, 30, 30, 30},
                {"against the right and lower edge beams", 380, 0, 30, 30, 30, 30, 30, 30},
                {"off-centre, unequal beams", 100, 220, 25, 40, 40, 25, 35, 20}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        DatiForo d = Esempio(0);
        for (auto [i, v] : {std::pair{kForoDistanzaForoX, c.dx}, {kForoDistanzaForoY, c.dy},
                            {kForoBaseTraveBordoSin, c.bbSin}, {kForoBaseTraveBordoDes, c.bbDes},
                            {kForoBaseTraveSup, c.bSup}, {kForoBaseTraveInf, c.bInf}, {kForoBaseTraveSin, c.bSin},
                            {kForoBaseTraveDes, c.bDes}})
            ImpostaCasellaForo(d, i, v);
        const RisultatiForo r = Esegui(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const double q = 296 + 150 + 200, lfy = 100, tol = 1e-6;
        EXPECT_NEAR(r.CaricoTotaleProgetto, q, 1e-9);
        // Strip between the edge beams' axes; the opening's edges from the left one.
        const double L = (500 + c.bbSin / 2 + c.bbDes / 2) / 100;
        const double a = (c.dx + c.bbSin / 2) / 100, b = (c.dx + 120 + c.bbSin / 2) / 100;
        const StrisciaForo& s = r.Striscia;
        EXPECT_NEAR(s.V1a, q * (L / 2 - a), tol);
        EXPECT_NEAR(s.V1b, q * (L / 2 - b), tol);
        EXPECT_NEAR(s.M1b - s.M1a, (s.V1a + s.V1b) / 2 * (b - a), tol);
        EXPECT_NEAR(s.M1a, q * L / 2 * a - q * a * a / 2, tol);
        // The left beam merges into its edge beam only against it, and takes its depth.
        EXPECT_EQ(r.Sin.DiBordo, c.dx == 0);
        EXPECT_EQ(r.Sin.Altezza, c.dx == 0 ? 50 : 24);
        EXPECT_EQ(r.Des.Altezza, c.dx + 120 == 500 ? 50 : 24);
        EXPECT_EQ(r.Inf.Altezza, c.dy == 0 ? 50 : 24);
        // The band of the opening and its two beams carries the strip's moment and shear whole.
        const double W = (r.Sup.Base + r.Inf.Base + lfy) / 100;
        EXPECT_NEAR(r.Sup.TaglioA + r.Inf.TaglioA, W * s.V1a, tol);
        EXPECT_NEAR(r.Sup.TaglioB + r.Inf.TaglioB, W * s.V1b, tol);
        EXPECT_NEAR(r.Sup.MMaxPos + r.Inf.MMaxPos, W * std::max(s.M1a, s.M1b), tol);
        EXPECT_NEAR(r.Sup.MMaxPos / r.Inf.MMaxPos, r.Sup.Base / r.Inf.Base, tol);
        // Side beams: simply supported between the rim beams' axes, at least the cut joists.
        const double Ls = (lfy + (r.Sup.LarghezzaNetta + r.Inf.LarghezzaNetta) / 2) / 100;
        for (const auto& [t, p] : {std::pair{&r.Sin, std::max(std::abs(s.V1a), q * a / 2)},
                                   std::pair{&r.Des, std::max(std::abs(s.V1b), q * (L - b) / 2)}}) {
            EXPECT_NEAR(t->Carico, p, tol);
            EXPECT_NEAR(2 * t->TMax, p * Ls, tol);
            EXPECT_NEAR(t->MMaxPos, p * Ls * Ls / 8, tol);
        }
        // The stresses of every beam as designed.
        for (const TraveForo* t : {&r.Sup, &r.Inf, &r.Sin, &r.Des}) {
            const bool sotto = t->MEd >= 0;
            const auto [sc, ss] = RettangoloFessurato(t->MEd, t->Base, t->Altezza - 3, 3,
                                                      AreaBarre(sotto ? t->DescrFerriInf : t->DescrFerriSup),
                                                      AreaBarre(sotto ? t->DescrFerriSup : t->DescrFerriInf));
            EXPECT_NEAR(t->SigmaCMax, sc, 0.005 * sc);
            EXPECT_NEAR(t->SigmaSMax, ss, 0.005 * ss);
        }
    }
}

}  // namespace
}  // namespace dunor
