// The steel paragraphs of the limit-state report, on records filled as the steel checks leave
// them: an IPE 300 in S 235 (EN 1993-1-1 values worked out here).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/modules/sections/report/relazione_prova.h"

namespace dunor::test {
namespace {

std::size_t conta(const std::string& t, const std::string& s) {
    std::size_t n = 0;
    for (std::size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
    return n;
}

using namespace ipe300;

class RelazioneAcciaio : public RelazioneSezione {
protected:
    void SetUp() override {
        RelazioneSezione::SetUp();
        immagine("prova.bmp");
        acciaio_ipe300(d);
    }
    // Bending My with a shear V, no axial force.
    void flessione_taglio(double M_kgm, double V) {
        d.MomentoX = M_kgm;
        d.MomentoYEd = std::fabs(M_kgm) * 100;
        d.MomentoRisultante = std::fabs(M_kgm) * 100;
        d.Taglio = V;
    }
    EsitoRelazioneSezione relazione() { return CreaFileRTF_SL(f.RTBox, d); }
    std::string t() { return f.RTBox.Text(); }
    FinestraSezione f;
};

// ---- bending with shear: EN 1993-1-1 6.2.8 ---------------------------------------------------

// At VEd = 0.7·Vc,Rd: ρ = (2·0.7 − 1)² = 0.16, Aw = tw·(h − 2·tf) = 19.78 cm², the reduced
// modulus W = 628.4 − 0.16·19.78²/(4·0.71) = 606.3 cm³, My,V,Rd = W·fy/γM0 ≈ 13 570 kg·m.
TEST_F(RelazioneAcciaio, BendingWithShearReducedAsTheStandardSays) {
    const double rho = std::pow(2 * 0.7 - 1, 2);
    const double Aw = 0.71 * (30 - 2 * 1.07);
    const double W = kWpl - rho * Aw * Aw / (4 * 0.71);
    ASSERT_NEAR(rho, 0.16, 1e-12);
    ASSERT_NEAR(Aw, 19.78, 0.005);
    ASSERT_NEAR(W, 606.3, 0.1);
    const double MVRd = W * kFy / kG0 / 100;  // kg·m
    ASSERT_NEAR(MVRd, 13570, 5);
    flessione_taglio(10000, 0.7 * kVcRd);
    const EsitoRelazioneSezione e = relazione();
    ASSERT_TRUE(e.Salvata);
    const std::string s = t();
    EXPECT_NE(riga(s, "- Flessione e Taglio"), "");
    EXPECT_NEAR(numero(riga(s, "Resistenza convenzionale a flessione retta (My,V,Rd)")), MVRd, 1);
    EXPECT_EQ(riga(s, "MEd / MV,Rd"), "MEd / MV,Rd\t" + rt::format_number(10000 / MVRd, "0.00") + " < 1");
    // The shear against the shear resistance itself: 0,70.
    EXPECT_EQ(riga(s, "VEd / Vc,Rd"), "VEd / Vc,Rd\t0,70 < 1");
    EXPECT_NEAR(numero(riga(s, "Resistenza di calcolo a taglio (Vc,Rd)")), kVcRd, 0.5);
    EXPECT_EQ(riga(s, "Si pu"), "");
    EXPECT_EQ(e.NumNonVerificate, 0);
}

struct CasoTaglio {
    double quota;     // VEd / Vc,Rd
    double M;         // kg·m
    int falliti;
    bool trascurabile;
    const char* riga_v;  // the shear ratio line's start and its text, or nothing to check
    const char* testo_v;
};
// Negligible shear: the moment compared with Mc,Rd (1.5·Mc,Rd used to print "1,5 < 1"); beyond
// half the shear resistance the shear compared with Vc,Rd (at Vc,Rd it divided by zero, beyond
// it the reduced resistance was negative and "passed").
TEST_F(RelazioneAcciaio, EveryRatioPrintedAsItIsAndCounted) {
    const double Mc = kMcRd / 100;
    for (const CasoTaglio& c : {CasoTaglio{0.4, 10000, 0, true, "VEd / Vc,Rd", "VEd / Vc,Rd\t0,4 < 0,5"},
                                CasoTaglio{0.4, 1.5 * Mc, 1, true, "MEd / Mpl,Rd", "MEd / Mpl,Rd\t1,50 > 1"},
                                CasoTaglio{-0.4, 10000, 0, true, "", ""},
                                CasoTaglio{1.0, 5000, 0, false, "VEd / Vc,Rd", "VEd / Vc,Rd\t1,00 < 1"},
                                CasoTaglio{1.1, 5000, 1, false, "VEd / Vc,Rd", "VEd / Vc,Rd\t1,10 > 1"},
                                CasoTaglio{-1.1, 5000, 1, false, "VEd / Vc,Rd", "VEd / Vc,Rd\t1,10 > 1"}}) {
        flessione_taglio(c.M, c.quota * kVcRd);
        const EsitoRelazioneSezione e = relazione();
        ASSERT_TRUE(e.Salvata) << c.quota;
        const std::string s = t();
        EXPECT_EQ(e.NumNonVerificate, c.falliti) << c.quota << " " << c.M;
        esito_coerente(e, f.RTBox);
        EXPECT_EQ(e.Messaggi.empty(), c.falliti == 0);
        EXPECT_EQ(riga(s, "Si pu\xC3\xB2 trascurare").empty(), !c.trascurabile) << c.quota;
        EXPECT_EQ(riga(s, "Resistenza convenzionale a flessione retta (My,V,Rd)").empty(), c.trascurabile);
        if (*c.riga_v) {
            EXPECT_EQ(riga(s, c.riga_v), c.testo_v);
            EXPECT_EQ(marcata(f.RTBox, c.riga_v), c.falliti > 0) << c.quota;
        }
        // No resistance in the report is negative.
        for (const char* r : {"Resistenza convenzionale a flessione retta (My,V,Rd)", "Resistenza di calcolo a taglio (Vc,Rd)"})
            EXPECT_EQ(riga(s, r).find("] -"), std::string::npos) << riga(s, r);
    }
    // Beyond Vc,Rd the web carries shear only: ρ stops at 1, W = Wpl − Aw²/(4·tw).
    flessione_taglio(5000, 1.1 * kVcRd);
    relazione();
    const double Aw = 0.71 * (30 - 2 * 1.07);
    EXPECT_NEAR(numero(riga(t(), "Resistenza convenzionale a flessione retta (My,V,Rd)")),
                (kWpl - Aw * Aw / (4 * 0.71)) * kFy / kG0 / 100, 1);
}

// A zero resistance or factor gives "n.d." as a failed line; the report is finished and saved.
TEST_F(RelazioneAcciaio, ZeroResistanceGivesNotAvailable) {
    flessione_taglio(10000, 0.3 * kVcRd);
    d.Acciaio.McRd = 0;
    EsitoRelazioneSezione e = relazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(riga(t(), "MEd / Mpl,Rd"), "MEd / Mpl,Rd\tn.d.");
    EXPECT_TRUE(marcata(f.RTBox, "MEd / Mpl,Rd"));
    EXPECT_NE(t().find("Il Tecnico"), std::string::npos);  // written to the end
    EXPECT_EQ(e.NumNonVerificate, 1);

    d.Acciaio.McRd = kMcRd;
    d.Acciaio.VcRd = 0;
    e = relazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(riga(t(), "Resistenza convenzionale a flessione retta (My,V,Rd)"),
              "Resistenza convenzionale a flessione retta (My,V,Rd)\t[kg\xC2\xB7m] n.d.");
    EXPECT_EQ(riga(t(), "VEd / Vc,Rd"), "VEd / Vc,Rd\tn.d.");
    EXPECT_EQ(e.NumNonVerificate, 2);

    d.Acciaio.VcRd = kVcRd;
    d.Acciaio.GammaM0 = 0;
    d.SigmaMax = 100;
    e = relazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(riga(t(), "Tensione elastica principale massima"),
              "Tensione elastica principale massima (\xCF\x83max)\t[kg/cm\xC2\xB2] 100,0 (limite n.d.)");
    EXPECT_TRUE(marcata(f.RTBox, "Tensione elastica principale massima"));
}

// The elastic stresses against fyk/γM0 = 2238 and the tangential stress, shear and torsion
// together, against fyk/(√3·γM0) = 1292 (the check used fyk and, for torsion, ftk).
TEST_F(RelazioneAcciaio, ElasticStressesAgainstTheDesignStrength) {
    struct C {
        double smax, smin, tt, tv;
        int falliti;
    };
    flessione_taglio(0, 0);
    d.MomentoTorcente = 50;
    const double fyd = kFy / kG0, tau = fyd / std::sqrt(3.0);
    for (const C& c : {C{fyd, -fyd, 0.5 * tau, -0.5 * tau, 0}, C{2300, -100, 0, 0, 1}, C{100, -2300, 0, 0, 1},
                       C{100, -100, 1000, 300, 1}, C{100, -100, 1000, -290, 0}, C{100, -100, 1300, 0, 1}}) {
        d.SigmaMax = c.smax;
        d.SigmaMin = c.smin;
        d.TauDaTorsione = c.tt;
        d.TauDaTaglio = c.tv;
        const EsitoRelazioneSezione e = relazione();
        EXPECT_EQ(e.NumNonVerificate, c.falliti) << c.smax << " " << c.tt << " " << c.tv;
        esito_coerente(e, f.RTBox);
        EXPECT_EQ(riga(t(), "Tensione tangenziale massima ("),
                  "Tensione tangenziale massima (\xCF\x84max)\t[kg/cm\xC2\xB2] " +
                      rt::format_number(std::fabs(c.tt) + std::fabs(c.tv), "0.0"));
    }
    // Torque alone: the stress line and no shear paragraph.
    EXPECT_EQ(riga(t(), "- Taglio e/o torsione"), "");
    // A negative shear without bending opens it, compared by its absolute value.
    d.Taglio = -0.9 * kVcRd;
    d.TauDaTorsione = d.TauDaTaglio = 0;
    d.Acciaio.VcRdRid = 0.8 * kVcRd;
    const EsitoRelazioneSezione e = relazione();
    EXPECT_NE(riga(t(), "- Taglio e/o torsione"), "");
    EXPECT_EQ(riga(t(), "Area resistente a taglio"), "Area resistente a taglio (Av)\t[cm\xC2\xB2] 25,68");
    EXPECT_TRUE(marcata(f.RTBox, "Resistenza di calcolo a taglio e torsione (Vc,Rd,rid)"));
    EXPECT_EQ(e.NumNonVerificate, 1);
    d.MomentoTorcente = 0;
    EXPECT_EQ(relazione().NumNonVerificate, 0);
    EXPECT_NE(riga(t(), "Resistenza di calcolo a taglio (Vc,Rd)"), "");
}

// ---- classes, axial force, bending with axial force ------------------------------------------

TEST_F(RelazioneAcciaio, ClassesAxialForceAndResistanceConditions) {
    RisultatiAcciaioRelazione& a = d.Acciaio;
    d.TipoVerifica = "SLU_PresFles";
    // Compression, class 4: the effective area.
    d.SforzoNormale = 50000;
    a.SforzoNormaleEd = 50000;
    a.ClasseSezN = 4;
    a.AreaEffN = 48.5;
    relazione();
    EXPECT_EQ(riga(t(), "Area sezione efficace"), "Area sezione efficace (Aeff,N)\t[cm\xC2\xB2] 48,50");
    EXPECT_EQ(riga(t(), "Classe sezione a compressione"), "Classe sezione a compressione\t4");
    EXPECT_EQ(riga(t(), "Fattore parziale per la resistenza delle sezioni"),
              "Fattore parziale per la resistenza delle sezioni (\xCE\xB3M0)\t1,05");
    a.ClasseSezN = 1;
    relazione();
    EXPECT_EQ(riga(t(), "Area sezione efficace"), "");

    // Tension: the hierarchy of resistances.
    d.SforzoNormale = -50000;
    a.SforzoNormaleEd = 50000;
    a.NtRd = 100000;
    a.NplRd = 120000;
    a.NuRd = 110000;
    EsitoRelazioneSezione e = relazione();
    EXPECT_EQ(riga(t(), "Resistenza plastica"), "Resistenza plastica (Npl,Rd) < Resistenza ultima (Nu,Rd)\t[kg] 120000 > 110000");
    EXPECT_TRUE(marcata(f.RTBox, "Resistenza plastica"));
    EXPECT_EQ(e.NumNonVerificate, 1);
    EXPECT_EQ(riga(t(), "- Aste compresse"), "");  // a tension member has no buckling paragraph

    // Class 1 biaxial: n = NEd/Nc,Rd from 0.2 gives the exponents 2 and 5n on a rolled I
    // (EN 1993-1-1 6.2.9.1: β = 5n, not below 1), below it the linear form.
    d.SforzoNormale = 0;
    d.MomentoYEd = 800000;
    d.MomentoZEd = 100000;
    d.MomentoRisultante = std::hypot(800000.0, 100000.0);
    a.MNyRd = 1200000;
    a.MNzRd = 300000;
    for (const double n : {0.25, 0.2, 0.15}) {
        d.SforzoNormale = n * a.NcRd;
        a.SforzoNormaleEd = d.SforzoNormale;
        const double beta = std::max(5 * n, 1.0);
        a.TermineMyBiax = std::pow(800000 / a.MNyRd, 2);
        a.TermineMzBiax = std::pow(100000 / a.MNzRd, n >= 0.2 ? beta : 1.0);
        if (n < 0.2) a.TermineMyBiax = 800000 / a.MNyRd;
        a.SommaBiax = a.TermineMyBiax + a.TermineMzBiax;
        relazione();
        const std::string l = riga(t(), " (My,Ed/MN,y,Rd)");
        EXPECT_EQ(l.find(")2+(Mz,Ed/MN,z,Rd)5n") != std::string::npos, beta > 1 - 1e-12 && n >= 0.2) << n << l;
        EXPECT_NE(l.find(" = (" + rt::format_number(a.TermineMyBiax, "0.000") + " + " +
                         rt::format_number(a.TermineMzBiax, "0.000") + ") = " + rt::format_number(a.SommaBiax, "0.000") +
                         " < 1"),
                  std::string::npos)
            << l;
    }
    // Class 3 failing: both lines marked, one count.
    a.ClasseSezMN = 3;
    a.TermineNElastica = 0.3;
    a.TermineMyElastica = 0.6;
    a.TermineMzElastica = 0.2;
    a.SommaElastica = 1.1;
    d.MomentoZEd = 0;
    a.NcRd = 1e9;  // the compression line passes: only the condition fails
    a.NbRd = 1e9;
    a.LambdaY = a.LambdaZ = 0.1;
    a.MbRd = 1e9;
    e = relazione();
    EXPECT_NE(riga(t(), "- Presso o tenso flessione biassiale"), "");
    EXPECT_EQ(riga(t(), " = (0,300 + 0,600 + 0,200)"), " = (0,300 + 0,600 + 0,200) = 1,100 > 1");
    EXPECT_TRUE(marcata(f.RTBox, "(NEd\xC2\xB7\xCE\xB3M0/(A\xC2\xB7" "fyk))"));
    EXPECT_TRUE(marcata(f.RTBox, " = (0,300 + 0,600 + 0,200)"));
    EXPECT_EQ(e.NumNonVerificate, 1);
}

// ---- stability ------------------------------------------------------------------------------

TEST_F(RelazioneAcciaio, CompressedMembersAndBeams) {
    RisultatiAcciaioRelazione& a = d.Acciaio;
    d.TipoVerifica = "SLU_PresFles";
    d.SforzoNormale = 15000;
    a.SforzoNormaleEd = 15000;
    a.NcrY = 2.0e6;
    a.NcrZ = 4.0e5;
    struct C {
        double ly, lz;
        const char* riga;
    };
    for (const C& c : {C{0.15, 0.15, "\xCE\xBB < 0,2"}, C{0.5, 0.9, "NEd < 0,04\xC2\xB7Ncr = 16000"}}) {
        a.LambdaY = c.ly;
        a.LambdaZ = c.lz;
        relazione();
        EXPECT_EQ(riga(t(), std::string(c.riga).substr(0, 3)), c.riga) << c.ly;  // 0.04 × the smaller critical load
        EXPECT_NE(riga(t(), "Effetti legati ai fenomeni di instabilit"), "");
        EXPECT_EQ(riga(t(), "Resistenza all\xE2\x80\x99instabilit\xC3\xA0 nell"), "");
    }
    // Not negligible: the whole paragraph; NbRd below N fails.
    a.NcrZ = 3.0e5;
    a.LambdaZ = 1.1;
    a.Loy = 500;
    a.Loz = 250;
    a.ChiZ = 0.52;
    a.NbRd = 14000;
    EsitoRelazioneSezione e = relazione();
    EXPECT_EQ(riga(t(), "Lunghezza libera d'inflessione intorno asse debole z-z"),
              "Lunghezza libera d'inflessione intorno asse debole z-z\t[cm] 250");
    EXPECT_EQ(riga(t(), "Coefficiente di riduzione lungo z"), "Coefficiente di riduzione lungo z (\xCE\xA7z)\t0,52");
    EXPECT_TRUE(marcata(f.RTBox, "Resistenza all\xE2\x80\x99instabilit\xC3\xA0 nell\xE2\x80\x99" "asta compressa"));
    EXPECT_EQ(e.NumNonVerificate, 1);

    // Beams in bending: not for sheets and generic outlines.
    d.MomentoYEd = 500000;
    a.LambdaLT = 0.612;
    a.ChiLT = 0.86;
    a.Mcr = 2.5e6;
    a.MbRd = 1.2e6;
    for (const char* tipo : {"Profilato I IPE 300", "Lamiera Grecata A55", "generica"}) {
        d.TipoSezione = tipo;
        relazione();
        EXPECT_EQ(riga(t(), "- Travi inflesse").empty(), std::string(tipo) != "Profilato I IPE 300") << tipo;
    }
    d.TipoSezione = "Profilato I IPE 300";
    relazione();
    EXPECT_EQ(riga(t(), "Snellezza adimensionale"), "Snellezza adimensionale (\xCE\xBBLT)\t0,612");
    EXPECT_EQ(riga(t(), "Momento resistente di progetto per l'instabilit"),
              "Momento resistente di progetto per l'instabilit\xC3\xA0 (Mb,Rd)\t[kg\xC2\xB7m] 12000");
}

TEST_F(RelazioneAcciaio, BendingAndCompressionMethodsAndMessages) {
    RisultatiAcciaioRelazione& a = d.Acciaio;
    d.TipoVerifica = "SLU_PresFles";
    d.SforzoNormale = 30000;
    a.SforzoNormaleEd = 30000;
    d.MomentoYEd = 600000;
    d.MomentoRisultante = 600000;
    a.LambdaY = a.LambdaZ = 0.1;
    a.NcRd = a.MNyRd = a.MbRd = 1e9;
    a.StabilitaVerificabile = true;
    a.MetodoStabilita = "Metodo A";
    a.TermineNStab = 0.3;
    a.TermineMyStab = 0.5;
    a.TermineMyLTStab = 0.62;
    a.TermineMzStab = 0.1;  // flexural 0.9, lateral-torsional 1.02
    EsitoRelazioneSezione e = relazione();
    EXPECT_EQ(e.NumNonVerificate, 1);
    EXPECT_NE(riga(t(), "- Membrature inflesse e compresse"), "");
    EXPECT_FALSE(marcata(f.RTBox, "(NEd\xC2\xB7\xCE\xB3M1)/(\xCE\xA7min\xC2\xB7" "fyk\xC2\xB7" "A)+(Myeq,Ed\xC2\xB7\xCE\xB3M1)/(fyk"));
    EXPECT_TRUE(marcata(f.RTBox, "(NEd\xC2\xB7\xCE\xB3M1)/(\xCE\xA7min\xC2\xB7" "fyk\xC2\xB7" "A)+(Myeq,Ed\xC2\xB7\xCE\xB3M1)/(\xCE\xA7LT"));
    EXPECT_NE(t().find("= (0,300 + 0,620 + 0,100) = 1,020 > 1"), std::string::npos);
    EXPECT_EQ(conta(t(), "Condizione di stabilit\xC3\xA0:"), 2u);

    // Class 4 by method A: message M1, then method B's two conditions.
    a.ClasseSezione = 4;
    a.TermineNStabB1 = 0.2;
    a.TermineMyStabB1 = 0.3;
    a.TermineNStabB2 = 0.5;
    a.TermineMzStabB2 = 0.6;
    e = relazione();
    ASSERT_EQ(e.Messaggi.size(), 2u);
    EXPECT_EQ(e.Messaggi[0].rfind("La stabilit\xC3\xA0 delle membrature inflesse e compresse non pu\xC3\xB2\r\n"
                                  "essere verificata con il metodo A per sezioni di classe 4.",
                                  0),
              0u);
    EXPECT_EQ(e.Messaggi[1], "Una o più verifiche non sono soddisfatte!");  // the second condition, 1.1
    EXPECT_EQ(e.NumNonVerificate, 1);
    EXPECT_NE(riga(t(), "- Stabilit\xC3\xA0 a presso-flessione e flesso-torsionale"), "");
    EXPECT_NE(t().find("+\xCE\x94My,Ed)"), std::string::npos);  // the class 4 form
    EXPECT_EQ(riga(t(), "- Membrature inflesse e compresse"), "");
    EXPECT_TRUE(marcata(f.RTBox, " = (0,500 + 0,000 + 0,600) = 1,100 > 1"));

    // Not doubly symmetric: message M2 and no condition.
    a.StabilitaVerificabile = false;
    e = relazione();
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi[0].rfind("Sezione non dotata di doppia simmetria.\r\n", 0), 0u);
    EXPECT_EQ(t().find("Condizion"), std::string::npos);
    EXPECT_EQ(e.NumNonVerificate, 0);
}

TEST_F(RelazioneAcciaio, WebPanelsInShear) {
    RisultatiAcciaioRelazione& a = d.Acciaio;
    flessione_taglio(1000, 0.3 * kVcRd);
    const std::string non_necessaria = "Verifica all\xE2\x80\x99instabilit\xC3\xA0 non necessaria.";
    // hw/tw = 27.86/0.71 = 39.2; unstiffened limit 72·ε/η = 60.
    relazione();
    EXPECT_NE(riga(t(), "- Pannelli d\xE2\x80\x99" "anima soggetti a taglio"), "");
    EXPECT_EQ(riga(t(), non_necessaria), non_necessaria);
    // A slender web: only the sub-heading (the check already asked for stiffeners).
    a.AltezzaAnima = 50;
    relazione();
    EXPECT_EQ(riga(t(), non_necessaria), "");
    // Bearing posts: the panel's buckling resistance, failing below V.
    a.MontantiAppoggio = 1;
    a.KTau = 5.34;
    a.InerziaIrrigTrasv = 120.5;
    a.DistMontanti = 150;
    a.LambdaW = 0.95;
    a.ChiW = 0.87;
    a.VbRd = 0.25 * kVcRd;
    EsitoRelazioneSezione e = relazione();
    EXPECT_EQ(riga(t(), "Inerzia irrigiditore trasversale"), "Inerzia irrigiditore trasversale (Ist)\t[cm4] 120,5");
    EXPECT_EQ(riga(t(), "Distanza tra due coppie di montanti"), "Distanza tra due coppie di montanti \t[cm] 150,0");
    EXPECT_EQ(riga(t(), "Parametro di snellezza"), "Parametro di snellezza (\xCE\xBBw)\t0,95");
    EXPECT_TRUE(marcata(f.RTBox, "Resistenza all\xE2\x80\x99instabilit\xC3\xA0 del pannello"));
    EXPECT_EQ(e.NumNonVerificate, 1);
    // Below 31·ε·√kτ/η = 59.7 with posts: not needed.
    a.AltezzaAnima = 30;
    relazione();
    EXPECT_EQ(riga(t(), non_necessaria), non_necessaria);
    EXPECT_EQ(riga(t(), "Parametro di snellezza"), "");
    // No web thickness: nothing can be said, and it is said as failed; a generic outline without
    // posts has no panel to speak of.
    d.Profilato.SpessoreAnima = 0;
    e = relazione();
    EXPECT_TRUE(marcata(f.RTBox, "Snellezza del pannello d\xE2\x80\x99" "anima"));
    a.MontantiAppoggio = 0;
    d.TipoSezione = "generica";
    e = relazione();
    EXPECT_EQ(riga(t(), "Snellezza del pannello"), "");
    EXPECT_NE(riga(t(), "- Pannelli d\xE2\x80\x99" "anima soggetti a taglio"), "");
}

// Without the steel checks the report says they were not run, and prints no result as zero.
TEST_F(RelazioneAcciaio, ChecksNotRunAreSaidSoNeverZeros) {
    flessione_taglio(10000, 5000);
    d.Acciaio = {};
    const EsitoRelazioneSezione e = relazione();
    ASSERT_TRUE(e.Salvata);
    const std::string s = t();
    const std::string l = "Verifiche di resistenza e di stabilit\xC3\xA0 dell'acciaio non eseguite.";
    EXPECT_EQ(riga(s, l), l);
    EXPECT_TRUE(marcata(f.RTBox, l));
    EXPECT_EQ(e.NumNonVerificate, 1);
    EXPECT_EQ(e.Messaggi, std::vector<std::string>{"Una o più verifiche non sono soddisfatte!"});
    for (const char* assente : {"Classe sezione", "Verifiche di resistenza\r", "Verifiche di stabilit", "Vc,Rd", "Mc,Rd"})
        EXPECT_EQ(s.find(assente), std::string::npos) << assente;
    EXPECT_NE(s.find("Il Tecnico"), std::string::npos);
}

}  // namespace
}  // namespace dunor::test
