// The re-check after an edit: the run's own bars and profiles give the run's results back, field
// by field, for both analyses and both methods; the texts rebuilt from the rows; the rows that
// cannot be the beams' refused; an edited diameter against a fibre integration of the section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/slab_opening/analysis/foro_dimensionamento.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/reinforcement/foro_predisposizione.h"
#include "modules/slab_opening/reinforcement/foro_riesegui.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

DatiMateriali Base() {
    DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    return b;
}

OpzioniForo Opzioni() {
    OpzioniForo o;
    o.Lateriz = 25;
    return o;
}

ConteggiFerriForo Conteggi(const RisultatiForo& r) {
    return {r.Sup.NumFerriSup, r.Sup.NumFerriInf, r.Sin.NumFerriSup, r.Sin.NumFerriInf,
            r.Inf.NumFerriSup, r.Inf.NumFerriInf, r.Des.NumFerriSup, r.Des.NumFerriInf};
}

// The run, its layout and the checks' parameters.
struct Corsa {
    DatiForo d;
    MaterialiCalcolo m;
    RisultatiForo r;
    StatoArmature a;
    ParametriArmatureForo p;
    Corsa(int metodo, bool sized, int ca = 1) {
        d = testing::ForoEsempio();
        d.MetodoCalcolo = metodo;
        d.Personalizza = sized ? 0 : 1;
        if (!ca) d.MaterialeCA = 0, d.MaterialeAcciaio = 1, d.TensioneSnervamento = 235;
        m = MaterialiForo(d, Base());
        r = sized ? AnalisiForo(d, m, Opzioni()) : AnalisiForoDimFisse(d, m, Opzioni());
        PreparaTabelleForo(a, r);
        ParametriFerriForo pf;
        pf.Copriferro = d.v(kForoCopriferro);
        pf.AncorL = 10;
        if (ca && r.Riuscito) PredisposizioneFerri(a, d, r, pf, MisureVisteFerriForo{});
        p = ParametriRiesecuzioneForo(d, m, Opzioni(), r);
    }
};

// Pins the re-check that took other diameters and another axial force than the run: every
// field of every beam comes back as the run left it.
TEST(RiesecuzioneForo, IFerriDelCalcoloDannoIlCalcolo) {
    for (const int metodo : {0, 1})
        for (const bool sized : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "metodo " << metodo << (sized ? " sized" : " fixed"));
            Corsa c(metodo, sized);
            ASSERT_TRUE(c.r.Riuscito) << c.r.Messaggio;
            const RisultatiForo x = RiEseguiCalcoli(c.r, c.a, Conteggi(c.r), c.p, c.m);
            ASSERT_TRUE(x.Riuscito) << x.Messaggio;
            EXPECT_TRUE(x.Sup == c.r.Sup) << x.Sup.DescrStaffe << " " << c.r.Sup.DescrStaffe << " " << x.Sup.WmQP
                                          << " " << c.r.Sup.WmQP;
            EXPECT_TRUE(x.Inf == c.r.Inf) << x.Inf.MRd << " " << c.r.Inf.MRd;
            EXPECT_TRUE(x.Sin == c.r.Sin) << x.Sin.TRcd << " " << c.r.Sin.TRcd;
            EXPECT_TRUE(x.Des == c.r.Des);
            EXPECT_TRUE(x == c.r);
        }
    // Steel: the run's profiles give the run's resistances.
    for (const int metodo : {0, 1}) {
        Corsa c(metodo, false, 0);
        ASSERT_TRUE(c.r.Riuscito) << c.r.Messaggio;
        const RisultatiForo x = RiEseguiCalcoliProfil(c.r, {-1, -1, -1, -1}, c.d.TensioneSnervamento);
        EXPECT_TRUE(x == c.r);
        // Another profile for the upper beam: its own resistances, the others' unchanged.
        const RisultatiForo y = RiEseguiCalcoliProfil(c.r, {PosizioneProfiloForo("HEB 300") - 1, -1, -1, -1}, 235);
        ASSERT_TRUE(y.Riuscito);
        const ProfiloForo heb = *TabellaAcciaio(PosizioneProfiloForo("HEB 300"));
        EXPECT_NEAR(y.Sup.MRdProfilo, 235 * heb.ModuloPlasticoY / (1000 * 1.05), 1e-9);
        EXPECT_TRUE(y.Sin == c.r.Sin);
        EXPECT_FALSE(RiEseguiCalcoliProfil(c.r, {75, -1, -1, -1}, 235).Riuscito);
    }
}

// The texts from the rows: groups of one diameter merged, others joined in row order; a
// spacing of 12.5 in the user's notation; by T.A. a stirrup edit changes the text and spacing
// only.
TEST(RiesecuzioneForo, TestiDalleRighe) {
    Corsa c(0, false);
    ASSERT_TRUE(c.r.Riuscito);
    auto& f = c.a.Ferri;
    const ConteggiFerriForo n = Conteggi(c.r);
    ASSERT_GE(n[0], 2);
    f.NumFerriGruppo(1) = 2, f.Diametro(1) = 14;
    f.NumFerriGruppo(2) = 3, f.Diametro(2) = 14;
    for (int i = 3; i <= n[0]; ++i) f.NumFerriGruppo(i) = 2, f.Diametro(i) = 12;
    rt::set_decimal_separator(',');
    c.a.Staffe.PasBloc(1) = 12.5;
    const RisultatiForo x = RiEseguiCalcoli(c.r, c.a, n, c.p, c.m);
    rt::set_decimal_separator('.');
    ASSERT_TRUE(x.Riuscito) << x.Messaggio;
    EXPECT_EQ(x.Sup.DescrFerriSup, n[0] > 2 ? "5" + fi + "14+" + std::to_string(2 * (n[0] - 2)) + fi + "12" : "5" + fi + "14");
    EXPECT_EQ(x.Sup.DescrStaffe, fi + std::to_string(c.r.Sup.DiamStaffe) + "/12,5 cm");
    EXPECT_EQ(x.Sup.PassoStaffe, 12.5);
    EXPECT_EQ(x.Sup.SigmaCMax == c.r.Sup.SigmaCMax, false) << "the top bars changed";
    EXPECT_EQ(x.Sup.VRd, c.r.Sup.VRd) << "by T.A. no limit-state field moves";
    EXPECT_EQ(x.Sup.AsSup, c.r.Sup.AsSup) << "the required areas stay";
}

// Rows or blocks that cannot be the four beams': refused with a message, never read past.
TEST(RiesecuzioneForo, RigheCheNonSonoDelleTravi) {
    Corsa c(1, false);
    ASSERT_TRUE(c.r.Riuscito);
    ConteggiFerriForo n = Conteggi(c.r);
    {
        ConteggiFerriForo troppi = n;
        troppi[7] += 1;  // one bar more than the rows in use
        const RisultatiForo x = RiEseguiCalcoli(c.r, c.a, troppi, c.p, c.m);
        EXPECT_FALSE(x.Riuscito);
        EXPECT_FALSE(x.Messaggio.empty());
    }
    {
        StatoArmature a = c.a;
        a.Ferri.TipoFerro(1) = "dir_inf";  // a bottom bar among the upper beam's top ones
        EXPECT_FALSE(RiEseguiCalcoli(c.r, a, n, c.p, c.m).Riuscito);
    }
    {
        StatoArmature a = c.a;
        a.Staffe.PasBloc(3) = 0;
        EXPECT_FALSE(RiEseguiCalcoli(c.r, a, n, c.p, c.m).Riuscito);
        a.Staffe.PasBloc(3) = 15;
        a.NumStaffe = 3;
        EXPECT_FALSE(RiEseguiCalcoli(c.r, a, n, c.p, c.m).Riuscito);
    }
    RisultatiForo fallito;
    EXPECT_FALSE(RiEseguiCalcoli(fallito, c.a, n, c.p, c.m).Riuscito);
}

// The ultimate moment of a rectangle b × H with bottom As and top As1 [cm²], cover c, under the
// axial force N: parabola-rectangle concrete in 4000 strips, elastic-plastic steel, the plane
// through εcu at the top or εud at the bottom bars, the neutral axis by bisection on the axial
// force; the moment about mid-height [kg·m].
double MRdPerFibre(const MaterialiCalcolo& m, double b, double H, double c, double As, double As1, double N) {
    const double d = H - c;
    const auto sigma_s = [&](double e) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); };
    const auto stato = [&](double x, double& M) {
        double ec = m.EpsCu;
        double es = ec * (d - x) / x;
        if (es > m.EpsUd) es = m.EpsUd, ec = es * x / (d - x);
        const double k = ec / x;
        double n = 0;
        M = 0;
        const int strisce = 4000;
        const double dy = std::min(x, H) / strisce;
        for (int j = 0; j < strisce; ++j) {
            const double y = (j + 0.5) * dy;
            const double e = k * (x - y);
            const double s = e < m.EpsC2 ? m.Fcd * (1 - (1 - e / m.EpsC2) * (1 - e / m.EpsC2)) : m.Fcd;
            n += s * b * dy;
            M += s * b * dy * (H / 2 - y);
        }
        const double s1 = sigma_s(k * (x - c)), s2 = sigma_s(k * (x - d));
        n += As1 * s1 + As * s2;
        M += As1 * s1 * (H / 2 - c) + As * s2 * (H / 2 - d);
        M /= 100;
        return n;
    };
    double lo = 0.01, hi = d - 0.01, M = 0;
    for (int it = 0; it < 200; ++it) {
        const double x = (lo + hi) / 2;
        (stato(x, M) > N ? hi : lo) = x;
    }
    stato((lo + hi) / 2, M);
    return M;
}

// By S.L., one bottom bar of the upper beam raised by 4 mm: its resisting moment against the
// fibre integration of the section as it now is, within 0.5 %.
TEST(RiesecuzioneForo, DiametroAumentatoControFibre) {
    Corsa c(1, false);
    ASSERT_TRUE(c.r.Riuscito);
    const ConteggiFerriForo n = Conteggi(c.r);
    const int riga = n[0] + 1;  // the first bottom bar of the upper beam
    c.a.Ferri.Diametro(riga) += 4;
    const RisultatiForo x = RiEseguiCalcoli(c.r, c.a, n, c.p, c.m);
    ASSERT_TRUE(x.Riuscito) << x.Messaggio;
    EXPECT_NE(x.Sup.DescrFerriInf, c.r.Sup.DescrFerriInf);
    ASSERT_GT(x.Sup.MEd, 0);
    const double atteso = MRdPerFibre(c.m, x.Sup.Base, x.Sup.Altezza, c.d.v(kForoCopriferro), AreaFerri(x.Sup.DescrFerriInf),
                                      AreaFerri(x.Sup.DescrFerriSup), 0.5);
    EXPECT_NEAR(x.Sup.MRd, atteso, 0.005 * atteso) << x.Sup.DescrFerriInf;
    EXPECT_GT(x.Sup.MRd, c.r.Sup.MRd);
}

}  // namespace
}  // namespace dunor
