// The pieces of the knee-beam stair's sheet beside the knee beam's records, each on its own: the
// elevation's side-face lines and knee stirrups, the head beams, the landing sections, the step
// section and strip, the plan's chains and cut marks for both signs of the rise, section B-B's
// landing bars and joists, the step detail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/materiali.h"
#include "common/stato_percorsi.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/drawings/scalag_elevazione.h"
#include "modules/stair_knee_beam/drawings/scalag_gradino.h"
#include "modules/stair_knee_beam/drawings/scalag_pianerottolo.h"
#include "modules/stair_knee_beam/drawings/scalag_pianta.h"
#include "modules/stair_knee_beam/drawings/scalag_sezione_bb.h"
#include "modules/stair_knee_beam/drawings/scalag_strisce.h"
#include "modules/stair_knee_beam/drawings/scalag_testate.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

constexpr double kGamma = 0.007845;
double area(double fi) { return M_PI * fi * fi / 400; }

// The default stair (cantilevers 100 and 80, landings 120, flight 300 rising 170 in 10 steps) by
// limit states; `modifiche` changes boxes first.
struct Pezzi : drawing_test::DrawingTest {
    DatiScalaG d;
    RisultatiScalaG r;
    QuadroTavolaSG q;
    platform::Surface foglio{1200, 900};
    void SetUp() override {
        drawing_test::DrawingTest::SetUp();
        calcola({});
    }
    void calcola(const std::vector<std::pair<int, std::string>>& modifiche, int alleggerito = 0) {
        rt::set_decimal_separator(',');
        const char* testi[kNumCampiScalaG] = {
            "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "100", "80", "120", "20", "30",
            "30", "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50",
            "30", "40", "30", "40", "672,3", "500,0", "400", "0", "0", "1000", "200", "500", "300", "0", "0", "0", "0",
            "375", "1025", "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0",
            "0,0", "0", "0", "0"};
        d = DatiScalaG{};
        for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
        for (const auto& [i, v] : modifiche) d.TXT_Dati[static_cast<std::size_t>(i)] = v;
        d.SolaioAlleggerito = alleggerito;
        LeggiDatiMaschera(d);
        GeoGradino(d);
        GeoTravetto(d);
        d.MetodoCalcolo = 1;
        StatoOpzioniModulo o;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        const MaterialiCalcolo m = CalcolaMateriali(dm);
        Materiali.PesoSpecAcciaio = kGamma;
        r = AnalizzaScalaG(d, {AmbienteCarichiScalaG{o}, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
        rt::set_decimal_separator('.');
        ASSERT_TRUE(r.riuscito) << r.messaggio;
        q = QuadroTavolaSGDa(d, r, nullptr);
        q.x0 = 0, q.y0 = 0, q.DistanzaSezAA = 600, q.yA = -600, q.RaggioUncino = 3;
    }
    // The texts a piece writes, read back from its DXF file.
    std::vector<std::string> testi_dxf(const std::function<void()>& pezzo) {
        Percorsi.NomeFileBase = "pezzo";
        drawing_test::FinestraProva f;
        f.disegno = [&] {
            foglio.cls();
            Disegno.PicDisegno = &foglio;
            pezzo();
        };
        EXPECT_TRUE(CreaFileDXF(f));
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
        EXPECT_TRUE(l.ok) << l.errors;
        std::vector<std::string> v;
        for (const std::string& e : l.entities)
            if (e.rfind("TEXT ", 0) == 0) {
                std::istringstream in(e);
                std::string w;
                for (int k = 0; k < 6; ++k) in >> w;
                std::string resto;
                std::getline(in, resto);
                v.push_back(resto.empty() ? resto : resto.substr(1));
            }
        return v;
    }
    // The diameter sign is "%%c" in the file.
    static bool ha(const std::vector<std::string>& v, std::string s) {
        for (std::size_t p = s.find("\u00F8"); p != std::string::npos; p = s.find("\u00F8")) s.replace(p, 2, "%%c");
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST(TestiFerriScalaG, CountsDiametersAndSpacings) {
    EXPECT_EQ(ContaInizialeSG("2+2\u00F812"), 2);
    EXPECT_EQ(ContaInizialeSG("0+0\u00F812"), 0);
    EXPECT_EQ(ContaInizialeSG(""), 0);
    EXPECT_EQ(ContaInizialeSG("12\u00F810"), 12);
    EXPECT_EQ(DiametroTestoSG("Staffe \u00F810/15\""), 10);  // a whole 10, not its first digit
    EXPECT_EQ(DiametroTestoSG("\u00F88/20 cm"), 8);
    EXPECT_EQ(PassoTestoSG("Staffe \u00F88/15 cm"), 15);
    EXPECT_EQ(PassoTestoSG("2\u00F812"), 0);
    EXPECT_EQ(DalSegnoSG("5\u00F810"), "\u00F810");
    EXPECT_EQ(ArrotondaSG(6.5), 6);
    EXPECT_EQ(ArrotondaSG(7.5), 8);
}

// Side-face lines: the leading count of each description; none for an empty one or one of 0.
// A knee inside its column less the cover draws no stirrup and weighs none.
TEST_F(Pezzi, ElevationSideFaceLinesAndKneeStirrups) {
    for (const auto& [testo, n] : std::vector<std::pair<std::string, int>>{
             {"", 0}, {"0+0\u00F812", 0}, {"2+2\u00F812", 2}, {"3+3\u00F814", 3}}) {
        q.ArmFeParGin = q.ArmFeParGinS = q.ArmFeParGinD = testo;
        const MisureElevazioneSG e = ElevazioneTavolaSG(foglio, q);
        EXPECT_EQ(e.LineeParete[0], n) << testo;
        EXPECT_EQ(e.LineeParete[1], n) << testo;
        EXPECT_EQ(e.LineeParete[2], n) << testo;
    }
    q.StaffeGinocchio = "Staffe \u00F810/15\"";
    q.g1s = q.iSx + 20, q.g2d = q.L - q.iDx - 20;  // both knees clear of their columns
    const MisureElevazioneSG due = ElevazioneTavolaSG(foglio, q);
    const double L = 2 * (q.B + q.DA / std::cos(q.alfa / 2) - 2 * q.c) + 20;
    EXPECT_EQ(due.NumStaffeGinocchio, 2);
    EXPECT_NEAR(due.Peso, 4 * area(10) * L * kGamma, 1e-9);  // two knees on two knee beams
    q.g1s = q.iSx - q.c - 1;  // the left knee inside the column less the cover
    const MisureElevazioneSG una = ElevazioneTavolaSG(foglio, q);
    EXPECT_EQ(una.NumStaffeGinocchio, 1);
    EXPECT_NEAR(una.Peso, due.Peso / 2, 1e-9);
    // A left landing shorter than the column's inner half: no left landing top, the flight's
    // top ends on the column's face; the soffit's knee, k further on, still clears it.
    EXPECT_TRUE(una.SommitaPianerottoli[0]);
    const double lp = q.LPsx, k = q.H * std::tan(q.alfa / 2);
    q.LPsx = q.iSx - 5;
    const MisureElevazioneSG corta = ElevazioneTavolaSG(foglio, q);
    EXPECT_FALSE(corta.SommitaPianerottoli[0]);
    EXPECT_EQ(corta.IntradossoPianerottoli[0], q.LPsx + k > q.iSx);
    EXPECT_TRUE(corta.SommitaPianerottoli[1]);
    q.LPsx = lp;
    // A cantilever not past its column's outer face is no cantilever.
    EXPECT_TRUE(una.SbalzoSx);
    q.Ssx = q.eSx;
    EXPECT_FALSE(ElevazioneTavolaSG(foglio, q).SbalzoSx);
}

// The flight's side-face description and its leader are written with the lines, not without.
TEST_F(Pezzi, ElevationDescriptionOnlyWithItsLines) {
    q.ArmFeParGin = "2+2\u00F812";
    EXPECT_TRUE(ha(testi_dxf([&] { ElevazioneTavolaSG(foglio, q); }), "2+2\u00F812"));
    q.ArmFeParGin = "0+0\u00F812";
    EXPECT_FALSE(ha(testi_dxf([&] { ElevazioneTavolaSG(foglio, q); }), "0+0\u00F812"));
}

// Head beams: no side bars draws no side lines, keeps the leader's text and weighs the shape (of
// no bars); a stirrup of 10 mm weighs as one of 10; between the knee beams only while its box is
// enabled and not ticked; a descending stair 150 lower.
TEST_F(Pezzi, HeadBeams) {
    q.TestataSx.ArmParete = "0+0\u00F812";
    q.TestataSx.Staffe = "Staffe \u00F810/15\"";
    q.TestataSx.Passo = 15;
    q.TestataSx.ArmSup = q.TestataSx.ArmInf = "2\u00F812";
    q.TestataSx.Abilitata = true, q.TestataSx.InAsse = false;
    q.TestataDx.Abilitata = true, q.TestataDx.InAsse = true;
    MisureTestateSG m;
    const std::vector<std::string> v = testi_dxf([&] { m = TraviTestataSG(foglio, q); });
    EXPECT_EQ(m.Sx.LineeParete, 0);
    EXPECT_TRUE(ha(v, "0+0\u00F812"));
    EXPECT_TRUE(ha(v, "St.\u00F810/15\""));
    EXPECT_TRUE(ha(v, "Trave Testata Riposo"));
    EXPECT_TRUE(ha(v, "Trave Testata Arrivo"));
    EXPECT_TRUE(m.Sx.TraGinocchi);
    EXPECT_FALSE(m.Dx.TraGinocchi);
    const double Lt = 2 * q.B + 2 * q.W + q.T - 2 * q.c;
    EXPECT_GT(m.Sx.LunghezzaParete, Lt);  // the shape drawn and measured all the same
    const int n = static_cast<int>(std::lround(2 * q.W + q.T) / 15) + 1;
    const double atteso = n * area(10) * (20 + 2 * (q.TestataSx.Ht + q.TestataSx.Bt - 4 * q.c)) * kGamma +
                          2 * area(12) * (m.Sx.LunghezzaSup + m.Sx.LunghezzaInf) * kGamma;
    EXPECT_NEAR(m.Sx.Peso, atteso, 1e-9);
    const double y = m.Sx.Y0;
    q.D = -q.D;
    EXPECT_DOUBLE_EQ(TraviTestataSG(foglio, q).Sx.Y0, y - 150);
}

// Landing sections: a lightened one always three blocks and two joists of three bars; a solid
// one its dots 7.5 from each end of the 250 strip, a single bar at the middle.
TEST_F(Pezzi, LandingSections) {
    q.ALL = 1;
    const MisureSezionePianerottoloSG al = SezionePianerottoloSG(foglio, q, 1000, -800);
    EXPECT_EQ(al.Blocchi, 3);
    EXPECT_EQ(al.PuntiTravetti, 6);
    EXPECT_DOUBLE_EQ(al.LarghezzaPignatte, q.it - q.bt);
    EXPECT_DOUBLE_EQ(al.Larghezza, 2.5 * (4 + q.it - q.bt + 2 * q.it));
    q.ALL = 0;
    for (const auto& [testo, n, x] : std::vector<std::tuple<std::string, int, double>>{
             {"2\u00F812", 2, 1007.5}, {"1\u00F812", 1, 1125}, {"5\u00F810", 5, 1007.5}, {"", 0, 0}}) {
        q.ArmInfPianerottolo = q.ArmPiegatiPianerottolo = testo;
        const MisureSezionePianerottoloSG p = SezionePianerottoloSG(foglio, q, 1000, -800);
        EXPECT_EQ(p.PuntiInferiori, n) << testo;
        EXPECT_EQ(p.PuntiSuperiori, n) << testo;
        EXPECT_DOUBLE_EQ(p.XPrimoPunto, x) << testo;
    }
}

// The step section: the stirrups' spacing from their text, the cover 1.5 under a slab thinner
// than 5; the step bars weighed for every step of both flights at the lengths their texts write.
TEST_F(Pezzi, StepSectionAndStrip) {
    q.FerriGradino = "2\u00F810";
    struct Caso {
        const char* staffe;
        int staffe_sezione;
    };
    for (const Caso& c : {Caso{"Staffe \u00F88/15 cm", 7}, Caso{"Staffe \u00F88/20 cm", 5}}) {
        q.StaffeGradini = c.staffe;
        EXPECT_EQ(StrisceTavolaSG(foglio, q, 0, -1000, 0, -1500).StaffeSezione, c.staffe_sezione) << c.staffe;
    }
    q.N = 20;
    const MisureStrisceSG g = StrisceTavolaSG(foglio, q, 0, -1000, 0, -1500);
    EXPECT_NEAR(g.Peso, 40 * area(10) * (g.LunghezzaFerroGradino1 + g.LunghezzaFerroGradino2) * kGamma, 1e-9);
    // hb = a + s / cos α − ω tan α − ω / cos α − ω: the closed leg of the first bar.
    const auto gamba_chiusa = [&](double s, double w) {
        const double a = std::fabs(q.alfa);
        return std::lround(std::nearbyint(q.alz + s / std::cos(a) - w * std::tan(a) - w / std::cos(a) - w));
    };
    const double spessa = g.LunghezzaFerroGradino1;
    q.s = 4;
    const double sottile = StrisceTavolaSG(foglio, q, 0, -1000, 0, -1500).LunghezzaFerroGradino1;
    // Top 146 − 2ω and bottom 146 − 3ω change by the cover as well: 0.5 each.
    EXPECT_NEAR(spessa - sottile, (gamba_chiusa(16, 2) - gamba_chiusa(4, 1.5)) + 2 * (q.B + q.W - 4) - 2 * (q.B + q.W - 3) +
                                      0.0 + (std::lround(q.H / std::cos(q.alfa) - 2 / std::cos(q.alfa) - 3 - 2) -
                                             std::lround(q.H / std::cos(q.alfa) - 1.5 / std::cos(q.alfa) - 3 - 1.5)),
                1.0 + 1e-9);
    q.s = 16;
    MisureStrisceSG x;
    const std::vector<std::string> v = testi_dxf([&] { x = StrisceTavolaSG(foglio, q, 0, -1000, 0, -1500); });
    EXPECT_TRUE(ha(v, "L=" + std::to_string(std::lround(x.LunghezzaFerroGradino2))));
    EXPECT_TRUE(ha(v, "L=" + std::to_string(std::lround(x.LunghezzaFerroGradino1))));
    // The strip: (2W + T) / sp + 1 distribution dots.
    EXPECT_EQ(x.PuntiRipartitori, static_cast<int>((2 * q.W + q.T) / q.PassoFerriPianerottolo) + 1);
}

// The plan for both signs of the rise: the first flight's steps one tread past the knee going
// up, at it going down; the chains' first and last items only with cantilevers; the column's
// width raised 20 when the landing is not longer than half the column; the cut marks.
TEST_F(Pezzi, PlanChainsAndCutMarksForBothSigns) {
    for (const double segno : {1.0, -1.0}) {
        calcola({{kSgDislivelloPianerottoli, segno > 0 ? "170" : "-170"}});
        const MisurePiantaSG p = PiantaTavolaSG(foglio, q);
        EXPECT_DOUBLE_EQ(p.Gradini1.front(), p.a + q.LPsx + (segno > 0 ? q.P : 0)) << segno;
        EXPECT_EQ(p.Gradini1.size(), 10u);
        EXPECT_DOUBLE_EQ(p.QuoteSopra.front().x1, p.xL);  // a left cantilever of 100
        EXPECT_DOUBLE_EQ(p.QuoteSopra.back().x2, p.xR);
        EXPECT_DOUBLE_EQ(p.yTaglioA, p.b - q.B / 3);
        EXPECT_DOUBLE_EQ(p.yTaglioB, p.b - q.B - q.W / 3);
        EXPECT_DOUBLE_EQ(p.xTaglioC, p.a + q.LPsx + q.LR / 4);
        double lato = 0;
        for (const QuotaPiantaSG& k : p.QuoteLato) lato += k.y2 - k.y1;
        EXPECT_DOUBLE_EQ(lato, 2 * q.B + 2 * q.W + q.T);
        double sotto = 0;
        for (const QuotaPiantaSG& k : p.QuoteSotto)
            if (k.offset == -40) sotto += k.x2 - k.x1;
        EXPECT_DOUBLE_EQ(sotto, q.Ssx + q.L + q.Sdx);
    }
    calcola({{kSgLuceSbalzoSx, "0"}, {kSgLuceSbalzoDx, "0"}, {kSgLucePianerottoloSx, "15"}});
    const MisurePiantaSG p = PiantaTavolaSG(foglio, q);
    EXPECT_DOUBLE_EQ(p.QuoteSopra.front().x1, p.a - q.Psx / 2);
    EXPECT_EQ(p.QuoteSopra.front().offset, 20);
    EXPECT_DOUBLE_EQ(p.QuoteSopra.back().x2, p.a + q.L - q.iDx + q.Pdx);
    EXPECT_TRUE(p.Campate.empty());  // a solid landing
    // A lightened landing: the joists' span in each landing zone at least one spacing long
    // (head beams at the ends: LP + LS − Bt ≥ it), none in a shorter one.
    calcola({}, 1);
    q.TestataSx.InAsse = q.TestataDx.InAsse = false;
    const MisurePiantaSG due = PiantaTavolaSG(foglio, q);
    ASSERT_EQ(due.Campate.size(), 2u);
    EXPECT_DOUBLE_EQ(due.Campate[0], due.xL + q.TestataSx.Bt + (q.LPsx + q.SpSx - q.TestataSx.Bt) / 2 + q.P / 2);
    q.Ssx = 0, q.SpSx = q.Psx / 2, q.LPsx = q.it + q.TestataSx.Bt - 1;  // 79 − 30 < 50
    EXPECT_EQ(PiantaTavolaSG(foglio, q).Campate.size(), 1u);
}

// Section B-B: a solid landing's counts per metre of landing, each group its own, halves to
// even; empty landing texts weigh no landing bars and set no lengths, the distribution bars are
// weighed anyway; a lightened landing too short for a joist spacing has no joists.
TEST_F(Pezzi, SectionBBLandingBars) {
    q.ALL = 0;
    q.LPsx = 85;  // Lm = (85 + 120 + 100 + 80 − 30 − 30) / 100 = 3.25
    q.ArmInfPianerottolo = "2\u00F810", q.ArmPiegatiPianerottolo = "5\u00F812";
    const MisureSezioneBBSG s = SezioneBBTavolaSG(foglio, q);
    EXPECT_EQ(s.NumFerriInf, 6);       // 6.5 to even
    EXPECT_EQ(s.NumFerriPiegati, 16);  // 16.25
    const double rip = area(r.Progetto.Ripartizione.DiametroRipartitore) * s.LunghezzaRipartitori * s.NumRipartitori * kGamma;
    EXPECT_GT(rip, 0);
    EXPECT_NEAR(s.Peso, (6 * area(10) * s.LunghezzaFerriInf + 16 * area(12) * s.LunghezzaFerriPiegati) * kGamma + rip, 1e-9);
    q.ArmInfPianerottolo.clear();
    const MisureSezioneBBSG v = SezioneBBTavolaSG(foglio, q);
    EXPECT_FALSE(v.FerriPianerottolo);
    EXPECT_EQ(v.LunghezzaFerriInf, 0);
    EXPECT_EQ(v.NumFerriPiegati, 0);
    EXPECT_NEAR(v.Peso, rip, 1e-9);
    q.ALL = 1, q.LPsx = q.LPdx = 20, q.Ssx = q.Sdx = 0, q.SpSx = q.SpDx = 15;
    const MisureSezioneBBSG corta = SezioneBBTavolaSG(foglio, q);
    EXPECT_EQ(corta.NumTravetti, 0);
    EXPECT_EQ(corta.NumLaterizi, 0);
}

// The step detail: an odd count of steps keeps the small circle's x and lifts it half a riser;
// a descending flight puts the large circle on the right; the stirrup weighed for every step.
TEST_F(Pezzi, StepDetail) {
    q.StaffeGradini = "Staffe \u00F810/15 cm";
    q.N = 10;
    const MisureGradinoSG pari = ParticolareGradinoSG(foglio, q);
    EXPECT_DOUBLE_EQ(pari.O, pari.xs - 120);
    EXPECT_EQ(pari.StaffePerGradino, 8);
    EXPECT_NEAR(pari.Peso, 8 * area(10) * pari.LunghezzaStaffaGradino * kGamma * 20, 1e-9);
    q.N = 11;
    const MisureGradinoSG dispari = ParticolareGradinoSG(foglio, q);
    EXPECT_DOUBLE_EQ(dispari.xs, pari.xs);
    EXPECT_DOUBLE_EQ(dispari.ys, pari.ys + q.alz / 2);
    calcola({{kSgDislivelloPianerottoli, "-170"}});
    const MisureGradinoSG giu = ParticolareGradinoSG(foglio, q);
    EXPECT_DOUBLE_EQ(giu.O, giu.xs + 120);
    EXPECT_GT(giu.LunghezzaStaffaGradino, 20);
}

}  // namespace
}  // namespace dunor
