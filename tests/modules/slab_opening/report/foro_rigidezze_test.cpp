// The report's stiffness chapter: which kinds, which rows, the verdict of each change as printed.
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/report/foro_rigidezze.h"
#include "tests/modules/slab_opening/report/foro_relazione_prova.h"

namespace dunor::test {
namespace {

TEST(VariazioneRigidezzaForo, JudgedAsPrinted) {
    const struct {
        double ini, fin;
        int decimali;
        double margine;
        bool giudicabile, fallisce;
    } casi[] = {
        {100, 84.6, 0, 15, true, false},     // −15,4 % prints "-15": passes
        {100, 84.4, 0, 15, true, true},      // −15,6 % prints "-16": fails
        {100, 84.96, 1, 15, true, false},    // "15,0"
        {100, 84.94, 1, 15, true, true},     // "15,1": a decimal is not lost to the separator
        {100, 84.999, 2, 15, true, false},   // rounds to the margin exactly: passes
        {100, 84.99, 2, 15, true, true},
        {100, 115.6, 0, 15, true, true},     // a rise beyond the margin fails too
        {100, 50, 0, 100, true, false},      // margin unticked: 100 %
        {0, 10, 0, 15, false, false},        // no initial stiffness: nothing to judge, no failure
    };
    for (const auto& c : casi) {
        const EsitoVariazioneForo e = VerificaVariazioneForo(c.ini, c.fin, c.decimali, c.margine);
        EXPECT_EQ(e.giudicabile, c.giudicabile) << c.fin;
        EXPECT_EQ(e.fallisce, c.fallisce) << c.fin << " " << c.decimali;
    }
}

class CapitoloRigidezza : public RelazioneForo {
protected:
    std::string capitolo(int* fallimenti = nullptr) {
        FinestraRelazioneForo f;
        ScrittoreForo w(f.RTBox, c, "05-R.R ");
        CreaRTF_Rigidezza(w);
        if (fallimenti) *fallimenti = w.fallimenti;
        testo_rosso = colore(f, "   Variazione di rigidezza (KFle,x");
        return f.RTBox.Text();
    }
    std::optional<std::uint32_t> testo_rosso;
};

TEST_F(CapitoloRigidezza, KindsSectionsAndMargin) {
    int k = -1;
    // No kind ticked: the heading and the method only.
    d.RigFle = d.RigTag = d.RigAss = 0;
    std::string s = capitolo(&k);
    EXPECT_TRUE(ha(s, "3.  VERIFICA RIGIDEZZA DEL SOLAIO"));
    EXPECT_TRUE(ha(s, "Altezza equivalente utilizzata nel calcolo della rigidezza"));
    EXPECT_FALSE(ha(s, "3.1"));
    EXPECT_EQ(k, 0);
    // One kind: numbered 3.1, the others absent.
    d.RigTag = 1;
    s = capitolo();
    EXPECT_TRUE(ha(s, "3.1  VERIFICA DELLA RIGIDEZZA TAGLIANTE"));
    EXPECT_FALSE(ha(s, "3.2") || ha(s, "FLESSIONALE") || ha(s, "ASSIALE"));
    EXPECT_TRUE(ha(s, "KTag = G \xC2\xB7 A / (\xCF\x87 \xC2\xB7 L)\tCon:  \xCF\x87 = 1,2"));
    // Ticked but not computed (no record of it): nothing of it is printed.
    r.Rigidezze.Tag = false;
    EXPECT_FALSE(ha(capitolo(), "3.1"));
    // The margin unticked: every change against 100 %.
    d.RigFle = 1;
    d.Scarto = 0;
    s = capitolo();
    EXPECT_TRUE(ha(s, "% < \xC2\xB1" "100%"));
    EXPECT_FALSE(ha(s, "\xC2\xB1" "15%"));
    // The effective model: its sentence, no equivalent slab.
    d.MetodoRigidezza = 1;
    s = capitolo();
    EXPECT_TRUE(ha(s, "Il calcolo viene eseguito considerando l'effettiva geometria del solaio."));
    EXPECT_FALSE(ha(s, "Altezza equivalente"));
    // SI: the unit label only, the numbers as stored.
    c.SistemaUniMis = "SI";
    EXPECT_TRUE(ha(capitolo(), "(KF,x,ini)\t[kN/m] " + n(r.Rigidezze.FleX.Ini, "0")));
}

TEST_F(CapitoloRigidezza, ChangeRowsRoundedAsShown) {
    d.RigTag = d.RigAss = 0;
    RigidezzeZona& x = r.Rigidezze.FleX;
    x.Ini = 100, x.Fin = 84.6, x.Var = -0.154;
    int k = -1;
    std::string s = capitolo(&k);
    EXPECT_TRUE(ha(s, "/ KFle,x,ini \t-15% < \xC2\xB1" "15%"));
    EXPECT_EQ(k, 0);
    EXPECT_EQ(testo_rosso, 0u);
    x.Fin = 84.4, x.Var = -0.156;
    s = capitolo(&k);
    EXPECT_TRUE(ha(s, "/ KFle,x,ini \t-16% > \xC2\xB1" "15%"));
    EXPECT_EQ(k, 1);
    EXPECT_EQ(testo_rosso, 0x0000FFu);
    // Two decimals.
    d.ApproxDecimali = 2;
    EXPECT_TRUE(ha(capitolo(), "\t-15,60% > \xC2\xB1" "15%"));
    // No initial stiffness: no verdict, no failure.
    x.Ini = 0;
    s = capitolo(&k);
    EXPECT_TRUE(ha(s, "/ KFle,x,ini \t---"));
    EXPECT_EQ(k, 0);
}

// The rectangle lists four zone rows in each block, the L shapes seven, with the corner; the axial
// blocks list the rim beams along the force.
TEST_F(CapitoloRigidezza, ZoneRowsByShape) {
    const auto righe = [](const std::string& s, const std::string& da) {
        const auto i = s.find(da);
        const auto j = s.find("Rigidezza fascia", i);
        int n = 0;
        for (auto p = s.find("\r\n   Rigidezza ", i); p != std::string::npos && p < j; p = s.find("\r\n   Rigidezza ", p + 1))
            ++n;
        return n - 1;  // the band row that closes the zones
    };
    std::string s = capitolo();
    EXPECT_EQ(righe(s, "(KF,x,ini)"), 4);
    EXPECT_EQ(righe(s, "(KAss,y,ini)"), 4);
    esegui(1, false);
    d.TipoForo = 3;
    ImpostaCasellaForo(d, kForoDistXVertice, 50);
    ImpostaCasellaForo(d, kForoDistYVertice, 40);
    r = AnalisiForoDimFisse(d, c.MaterialiProgetto, OpzioniForo{});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    s = capitolo();
    EXPECT_EQ(righe(s, "(KF,x,ini)"), 7);
    EXPECT_EQ(righe(s, "(KT,y,ini)"), 7);
    const RigidezzeForo& k = r.Rigidezze;
    for (const std::string& x :
         {"Rigidezza area solaio ad angolo (KF,x,ang)\t[kg/cm] " + n(k.FleX.Ang, "0"),
          "Rigidezza zona solaio ad angolo (KT,y,ang)\t[kg/cm] " + n(k.TagY.Ang, "0"),
          "Rigidezza area solaio sinistra inferiore (KA,x,sin-inf)\t[kg/cm] " + n(k.AssX.SinInf, "0"),
          "Rigidezza trave inferiore del foro (KA,x,Tinf)\t[kg/cm] " + n(k.AssX.TraveInf, "0"),
          "Rigidezza trave a sinistra del foro (KA,y,Tsin)\t[kg/cm] " + n(k.AssY.TraveSin, "0"),
          "Rigidezza trave a sinistra del foro (KF,x,Tsin)\t[kg/cm] " + n(k.FleX.TraveSin, "0")})
        EXPECT_TRUE(ha(s, x)) << x;
}

}  // namespace
}  // namespace dunor::test
