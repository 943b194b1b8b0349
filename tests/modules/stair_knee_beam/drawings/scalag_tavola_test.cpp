// The knee-beam stair's construction sheet: the diagram scales, the title block, the weight of
// the steel summed from the records, and a pass that leaves nothing behind for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/materiali.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/drawings/scalag_tavola.h"
#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/common/drawing/drawing_support.h"
#include "common/drawing/dxf.h"
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dunor {
namespace {

TEST(TavolaScalaG, ScaleOfTheDiagrams) {
    struct Caso {
        double massimo;
        int scala;
    };
    // v = round(|M|) \ 100, then the next multiple of 50 strictly above v.
    for (const Caso& c : {Caso{4949, 50}, Caso{5000, 100}, Caso{0, 50}, Caso{10049, 150}, Caso{-5000, 100},
                          Caso{14999.5, 200}, Caso{14998.5, 150}})
        EXPECT_EQ(ScalaTavolaSG(c.massimo), c.scala) << c.massimo;
}

TEST(TavolaScalaG, StirrupCutLength) {
    TelaioArmaturaSG t;
    t.BaseTrave = 30, t.AltezzaTrave = 50, t.Copriferro = 3, t.DistanzaArmature = 44;
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSG(t, 2, 10), 2 * 44 + 2 * 24 + 20);
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSG(t, 4, 10), 4.0 / 3 * 44 + 2 * 24 + 20);
    t.BaseTrave = 60;
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSG(t, 4, 10), 2 * 44 + 4.0 / 3 * 54 + 20);
}

// The default stair by limit states, the bars laid out from its design.
struct Tavola : drawing_test::DrawingTest {
    DatiScalaG d;
    bool pezzi = true;  // the pieces beside the knee beam's records
    MaterialiCalcolo m;
    RisultatiScalaG r;
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t;
    platform::Surface pic6{820, 438}, foglio{1200, 900};
    void SetUp() override {
        drawing_test::DrawingTest::SetUp();
        calcola({}, 0);
    }
    // The stair of the boxes below with some boxes changed, by limit states, its bars laid out.
    void calcola(const std::vector<std::pair<int, std::string>>& modifiche, int alleggerito) {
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
        if (alleggerito) GeoTravetto(d);
        d.MetodoCalcolo = 1;
        StatoOpzioniModulo o;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        m = CalcolaMateriali(dm);
        Materiali.PesoSpecAcciaio = 0.007845;
        const AmbienteCarichiScalaG amb{o};
        r = AnalizzaScalaG(d, {amb, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
        rt::set_decimal_separator('.');
        ASSERT_TRUE(r.riuscito) << r.messaggio;
        OpzioniFerriSG of;
        of.Copriferro = d.Copriferro;
        t = TelaioArmaturaSGDa(r, d, of);
        t.AltezzaTestoPx = 13;
        t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        PreparaTabelleSG(a, e);
        PredisposizioneFerriSG(a, e, t, ProgettoFerriSGDa(r.Progetto));
        ASSERT_GT(a.NumFerri, 0);
        ASSERT_GT(a.NumStaffe, 0);
    }
    TavolaScalaG tavola() {
        TavolaScalaG tv;
        tv.Risultati = &r, tv.Armature = &a, tv.Editor = &e, tv.Telaio = &t, tv.PicArm6 = &pic6;
        tv.Parametri.MetodoCalcolo = 1, tv.Parametri.Sigma = m.Fyd, tv.Parametri.AltezzaUtile = 47;
        tv.Parametri.Materiali = m;
        tv.Dati = pezzi ? &d : nullptr;
        tv.RaggioUncino = 3;
        return tv;
    }
    // The sheet exported as the project `nome`: the DXF read back by an independent reader.
    drawing_test::LetturaDxf esporta(const std::string& nome, EsitoTavolaSG* esito = nullptr) {
        Percorsi.NomeFileBase = nome;
        drawing_test::FinestraProva f;
        f.disegno = [&] {
            const EsitoTavolaSG x = Esegui_Dis_e_DxfSG(tavola(), foglio);
            if (esito) *esito = x;
        };
        EXPECT_TRUE(CreaFileDXF(f));
        return drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
    }
    static std::vector<std::string> testi(const drawing_test::LetturaDxf& l) {
        std::vector<std::string> v;
        for (const std::string& e : l.entities)
            if (e.rfind("TEXT ", 0) == 0) {
                // TEXT color x y height rotation text
                std::istringstream in(e);
                std::string w;
                for (int k = 0; k < 6; ++k) in >> w;
                std::string resto;
                std::getline(in, resto);
                v.push_back(resto.empty() ? resto : resto.substr(1));
            }
        return v;
    }
};

TEST_F(Tavola, TitleBlockAndTheWeightOfTheSteelFromTheRecords) {
    pezzi = false;  // the knee beam's records alone: the pieces are weighed by their own tests
    EsitoTavolaSG x;
    const drawing_test::LetturaDxf l = esporta("Scala.v1", &x);
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(x.avviso, "");
    const std::vector<std::string> v = testi(l);
    const auto ha = [&](const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); };
    EXPECT_TRUE(ha("SCALA IN C.A. CON TRAVE A GINOCCHIO"));
    EXPECT_TRUE(ha("S.L. 1 u = 100 cm"));
    const double Mmax = std::max(std::fabs(r.MomentoMaxPos), std::fabs(r.MomentoMaxNeg));
    const int SM = (static_cast<int>(std::lround(Mmax)) / 100 / 50 + 1) * 50;
    EXPECT_EQ(x.SM, SM);
    EXPECT_TRUE(ha("S.M. 1 u = " + std::to_string(SM) + " kgm"));
    EXPECT_TRUE(ha("Sez. A-A"));

    // The steel of the sheet by hand: A L 0,007845 for each bar, twice (two knee beams), four
    // times for a side-face group (both faces); a block by its count of stirrups, each its cut
    // length times the legs over two.
    double atteso = 0;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string l = a.Ferri.TestoFerro(i).str();
        const double L = rt::val(std::string_view(l).substr(l.find('=') + 1));
        ASSERT_GT(L, 0) << l;
        const double A = a.Ferri.NumFerriGruppo(i) * M_PI * std::pow(a.Ferri.Diametro(i) / 10.0, 2) / 4;
        atteso += A * L * 0.007845 * (rt::trim(a.Ferri.TipoFerro(i).str()) == "dir_par" ? 4 : 2);
    }
    for (int j = 1; j <= a.NumStaffe; ++j) {
        const int n = NumeroStaffeSG(a.Staffe, j, t);
        ASSERT_GT(n, 0);
        const double l1 = a.Staffe.LunghezzaStaffa(j) > 0 ? a.Staffe.LunghezzaStaffa(j)
                                                           : 2 * t.DistanzaArmature + 2 * (30 - 6) + 2 * a.Staffe.LancStaf(j);
        const double A = M_PI * std::pow(a.Staffe.FiBloc(j) / 10.0, 2) / 4;
        atteso += 2 * n * A * l1 * a.Staffe.BracBloc(j) / 2 * 0.007845;
    }
    EXPECT_NEAR(x.PesoTotaleFerri, atteso, 1e-6 * atteso);
    EXPECT_DOUBLE_EQ(a.PesoTotaleFerri, x.PesoTotaleFerri);
}

// A bar text "nøφ" by hand: n bars of π (φ/10)² / 4 cm² each.
double area_a_mano(const std::string& s) {
    const std::size_t p = s.find("\u00F8");
    if (p == std::string::npos) return 0;
    const double n = p == 0 ? 1 : std::stod(s.substr(0, p));
    const double fi = std::stod(s.substr(p + 2));
    return n * M_PI * fi * fi / 400;
}
double diametro_a_mano(const std::string& s) {
    const std::size_t p = s.find("\u00F8");
    return p == std::string::npos ? 0 : std::stod(s.substr(p + 2));
}
constexpr double kGamma = 0.007845;  // kg/cm³

// The stair worked by hand: flight 300 rising 170 with 10 steps, landings 130 and 110, columns
// 30, no cantilevers, knee beam 30 × 50, head beams 30 × 40, a lightened landing 24 deep with a
// topping of 4, joists 10 wide every 50. Every piece's count and length from the geometry, and the
// sheet's steel as the sum of the pieces' weights A L 0,007845.
TEST_F(Tavola, TheHandComputedStair) {
    calcola({{kSgLucePianerottoloSx, "130"}, {kSgLucePianerottoloDx, "110"}, {kSgLuceSbalzoSx, "0"},
             {kSgLuceSbalzoDx, "0"}, {kSgAltezzaPianerottolo, "24"}, {kSgSpessoreSoletta, "4"},
             {kSgLarghezzaTravetto, "10"}, {kSgInterasseTravetti, "50"}},
            1);
    const EsitoTavolaSG x = Esegui_Dis_e_DxfSG(tavola(), foglio);
    const MisureTavolaScalaG& mt = x.Misure;
    const ProgettoScalaG& p = r.Progetto;
    ASSERT_TRUE(mt.Preparata);
    const double tga = 170.0 / 300, sa = 170 / std::hypot(300.0, 170), ca = 300 / std::hypot(300.0, 170);
    const double c = 3, B = 30, H = 50, DA = H - 2 * c, W = 120, T = 20, hp = 24, Rh = 3;

    // Joists and blocks in section B-B: no cantilever, so both head beams at the stair's ends;
    // left landing L = 130 − 30 + w (w = P + s sin α − hp / tan α), right 110 + 15 − 30.
    const double w = 30 + 16 * sa - hp / tga;
    const long nl = std::lround(130 - 30 + w) / 50, nr = 95 / 50;
    EXPECT_EQ(mt.NumTravetti, nl + nr + 2);
    EXPECT_DOUBLE_EQ(mt.NumLaterizi, (nl + nr) * (2 * W + T) / 25);
    EXPECT_DOUBLE_EQ(mt.LarghezzaPignatte, 40);

    // Landing bars per joist, at the lengths the landings strip writes: the straight bar's run
    // 2 (B + W) + T − 4 with its legs hp − 4 − Rh and hooks of 10; the bent bar's end legs hp − 2,
    // top runs B + 50, 45° legs (hp − 4)√2 (rounded), hooks of 10 and its bottom run
    // 2 (B + W) + T − 2 (B + 48 + hp).
    const double Wt = 2 * (B + W) + T;
    const double L1 = Wt - 4 + 2 * (hp - 4 - Rh + 10);
    const double L2 = 2 * (hp - 2 + B + 50 + std::round((hp - 4) * std::sqrt(2.0)) + 10) + Wt - 2 * (B + 48 + hp);
    EXPECT_DOUBLE_EQ(mt.LunghezzaFerriInfPianerottolo, L1);
    EXPECT_DOUBLE_EQ(L1, 370);
    EXPECT_DOUBLE_EQ(mt.LunghezzaFerriPiegatiPianerottolo, L2);
    EXPECT_DOUBLE_EQ(L2, 396);
    const std::string &inf = p.Pianerottolo.ArmInfPianerottolo, &pie = p.Pianerottolo.ArmPiegatiPianerottolo;
    EXPECT_EQ(mt.NumFerriInfPianerottolo, std::stoi(inf) * mt.NumTravetti);
    EXPECT_EQ(mt.NumFerriPiegatiPianerottolo, std::stoi(pie) * mt.NumTravetti);

    // Distribution bars: W / sr of them, the landings and overhangs less the covers plus 2 DA long.
    const std::string& rip = p.Ripartizione.ArmRipartizione;
    const double sr = std::stod(rip.substr(rip.find('/') + 1));
    EXPECT_EQ(mt.NumRipartitori, std::lround(std::nearbyint(W / sr)));
    EXPECT_DOUBLE_EQ(mt.LunghezzaRipartitori, 15 + 130 + 110 + 15 - 2 * c + 2 * DA);

    // Head beams: (T + 2W) \ ps + 1 stirrups of 20 + 2 (Ht + Bt − 4c); top and bottom bars
    // Ht − 2c − Rh, 2B + 2W + T − 2c, Ht − 2c − Rh and 20 for the hooks; side bars Au, the length, Au.
    const double Lt = 2 * B + 2 * W + T - 2 * c;
    double peso_testate = 0;
    for (const auto* tb : {&p.TestataSx, &p.TestataDx}) {
        const int n = static_cast<int>(std::lround(2 * W + T) / std::lround(tb->PassoStaffe)) + 1;
        const MisureTestataSG& m = tb == &p.TestataSx ? x.Testate.Sx : x.Testate.Dx;
        EXPECT_EQ(m.NumStaffe, n);
        EXPECT_DOUBLE_EQ(m.LunghezzaStaffa, 20 + 2 * (40 + 30 - 4 * c));
        EXPECT_DOUBLE_EQ(m.LunghezzaSup, 2 * (40 - 2 * c - Rh) + Lt + 20);
        EXPECT_DOUBLE_EQ(m.LunghezzaInf, 2 * (40 - 2 * c - Rh) + Lt + 20);
        EXPECT_DOUBLE_EQ(m.LunghezzaParete, 8 + Lt + 8);
        EXPECT_FALSE(m.TraGinocchi);  // no cantilever: the head beams stand on their columns
        const double ns = std::stod(tb->ArmParete);
        peso_testate += (n * M_PI * std::pow(diametro_a_mano(tb->Staffe), 2) / 400 * (20 + 2 * (40 + 30 - 4 * c)) +
                         area_a_mano(tb->ArmSup) * m.LunghezzaSup + area_a_mano(tb->ArmInf) * m.LunghezzaInf +
                         2 * ns * M_PI * std::pow(diametro_a_mano(tb->ArmParete), 2) / 400 * m.LunghezzaParete) *
                        kGamma;
    }
    EXPECT_DOUBLE_EQ(mt.LunghezzaFerriSupTestataSx, x.Testate.Sx.LunghezzaSup);

    // Step bars, cover 2 (slab of 16): depth hs = a + s / cos α − 2 tan α, closed part hb = hs − 2 / cos α − 2;
    // the first bar 146, hb, 144 and its leg down the knee beam H / cos α − 2 / cos α − Rh − 2; the
    // second 73, √2 hb, 10, the same leg and its two hooks, 10 each, as its text writes it. Each
    // weighed for 10 steps of two flights.
    const auto rd = [](double v) { return static_cast<double>(std::lround(std::nearbyint(v))); };
    const double hs = 17 + 16 / ca - 2 * tga, hb = hs - 2 / ca - 2, gamba = H / ca - 2 / ca - Rh - 2;
    const double g1 = rd(146) + rd(hb) + rd(144) + rd(gamba), g2 = rd(73) + rd(std::sqrt(2.0) * hb) + 10 + rd(gamba) + 20;
    EXPECT_DOUBLE_EQ(mt.LunghezzaFerroGradino1, g1);
    EXPECT_DOUBLE_EQ(mt.LunghezzaFerroGradino2, g2);
    const double Ag = M_PI * std::pow(diametro_a_mano(p.Gradino.ArmGradino), 2) / 400;

    // The step stirrup of the detail: F = 2, G = 1; X = F (1 + tan α + 1 / cos α) − s / cos α,
    // Y = X / tan α; legs |P + len|, |a + X| and the inclined one, 20 for the hooks; W \ 15 a step.
    const double X = 2 * (1 + tga + 1 / ca) - 16 / ca, Y = X / tga;
    const double len = Y > 2 ? Y - 2 : (Y > 1 ? Y - 1 : Y);
    const double st = rd(std::fabs(30 + len)) + rd(std::fabs(17 + X)) +
                      rd(std::hypot(10 * ca + Y + 30, 10 * sa + 17 + X)) + 20;
    EXPECT_DOUBLE_EQ(mt.LunghezzaStaffaGradino, st);
    EXPECT_EQ(mt.NumStaffeGradino, 120 / 15);
    const double As = M_PI * std::pow(diametro_a_mano(p.Gradino.StaffeGradino), 2) / 400;

    // Knee stirrups: 2 (B + DA / cos(α/2) − 2c) + 20, one per knee clear of its column, two beams.
    const BarreGinocchioScalaG& kb = p.Flessione.Barre;
    const int nk = (kb.AscissaGinocchioSx1 >= 15 - c ? 1 : 0) + (kb.AscissaGinocchioDx2 <= r.Calcolo.LuceComplessiva - 15 + c ? 1 : 0);
    const double Lk = 2 * (B + DA / std::cos(std::atan(tga) / 2) - 2 * c) + 20;
    EXPECT_EQ(mt.NumStaffeGinocchio, nk);
    EXPECT_NEAR(mt.LunghezzaStaffaGinocchio, Lk, 1e-9);
    const double Ak = M_PI * std::pow(diametro_a_mano(p.Staffe.StaffeGinocchio), 2) / 400;

    // The sheet's steel: the knee beam's records (their own test) and every piece.
    pezzi = false;
    const double travi = Esegui_Dis_e_DxfSG(tavola(), foglio).PesoTotaleFerri;
    const double atteso = travi + 2 * nk * Ak * Lk * kGamma +
                          (area_a_mano(inf) * L1 + area_a_mano(pie) * L2) * mt.NumTravetti * kGamma +
                          area_a_mano("1" + rip.substr(0, rip.find('/'))) * mt.LunghezzaRipartitori * mt.NumRipartitori * kGamma +
                          2 * 10 * Ag * (g1 + g2) * kGamma + 2 * 10 * 8 * As * st * kGamma + peso_testate;
    EXPECT_NEAR(x.PesoTotaleFerri, atteso, 1e-5 * atteso);
    EXPECT_DOUBLE_EQ(mt.PesoTotaleFerri, x.PesoTotaleFerri);
}

// The bar schedule once lay over the elevation "Sez. A-A": its level was taken from 0 instead of
// the moment axis, which the view set-up puts half the window's height down, and the bars kept
// the editor's levels, which run across the beam's outline. Now each bar stands below the
// elevation and below the bar before it, clear of every other piece, wherever the axis is.
TEST_F(Tavola, EveryBarOfTheScheduleInItsOwnBandBelowTheElevation) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, std::string>> modifiche;
    };
    const Caso casi[] = {
        {"both cantilevers", {}},
        {"no cantilever", {{kSgLuceSbalzoSx, "0"}, {kSgLuceSbalzoDx, "0"}}},
        {"landings falling", {{kSgDislivelloPianerottoli, "-170"}}},
    };
    const auto testo = [](const Riquadro& q) {
        std::ostringstream o;
        o << "(" << q.x1 << ", " << q.y1 << ")-(" << q.x2 << ", " << q.y2 << ")";
        return o.str();
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        calcola(c.modifiche, 0);
        Vista.XOrigineSalv = 560, Vista.YOrigineSalv = -430;  // as the view set-up of a window leaves them
        const EsitoTavolaSG x = Esegui_Dis_e_DxfSG(tavola(), foglio);
        ASSERT_EQ(x.avviso, "");
        ASSERT_TRUE(x.RiquadroElevazione);
        const Riquadro& el = *x.RiquadroElevazione;
        ASSERT_EQ(static_cast<int>(x.RiquadriFerri.size()), a.NumFerri);
        ASSERT_GE(x.RiquadriPezzi.size(), 6u);  // diagrams, title block, plan, landing, step and strip, head beams
        for (std::size_t i = 0; i < x.RiquadriFerri.size(); ++i) {
            const Riquadro& b = x.RiquadriFerri[i];
            EXPECT_LT(b.y2, el.y1) << "bar " << i + 1 << " " << testo(b) << " elevation " << testo(el);
            if (i > 0) {
                EXPECT_LT(b.y2, x.RiquadriFerri[i - 1].y1) << "bar " << i + 1 << " " << testo(b);
            }
            for (const Riquadro& p : x.RiquadriPezzi)
                EXPECT_FALSE(Sovrapposti(b, p)) << "bar " << i + 1 << " " << testo(b) << " piece " << testo(p);
        }
        // The same schedule under the same elevation with the axis elsewhere.
        Vista.YOrigineSalv = 0;
        const EsitoTavolaSG y = Esegui_Dis_e_DxfSG(tavola(), foglio);
        ASSERT_EQ(y.RiquadriFerri.size(), x.RiquadriFerri.size());
        for (std::size_t i = 0; i < x.RiquadriFerri.size(); ++i)
            EXPECT_NEAR(x.RiquadriFerri[i].y2 - x.Y0, y.RiquadriFerri[i].y2 - y.Y0, 1e-6) << "bar " << i + 1;
    }
}

TEST_F(Tavola, TwoPassesDrawTheSameSheet) {
    const EsitoTavolaSG x1 = Esegui_Dis_e_DxfSG(tavola(), foglio);
    const auto ops1 = foglio.ops();
    const EsitoTavolaSG x2 = Esegui_Dis_e_DxfSG(tavola(), foglio);
    EXPECT_EQ(x1.PesoTotaleFerri, x2.PesoTotaleFerri);
    EXPECT_EQ(foglio.ops().size(), ops1.size());
    EXPECT_GT(ops1.size(), 100u);
}

TEST_F(Tavola, NoBarsDrawsTheSheetWithoutSteel) {
    pezzi = false;  // the knee beam's records alone
    PreparaTabelleSG(a, e);
    EsitoTavolaSG x;
    const drawing_test::LetturaDxf l = esporta("Scala", &x);
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(x.PesoTotaleFerri, 0);
    const std::vector<std::string> v = testi(l);
    EXPECT_NE(std::find(v.begin(), v.end(), "SCALA IN C.A. CON TRAVE A GINOCCHIO"), v.end());
}

// Two versions of a project in one folder keep their own drawings ("Scala.v1.scg" and
// "Scala.v2.scg" once both wrote "Scala.dxf"), and an export repeated gives the same file.
TEST_F(Tavola, EachProjectItsOwnDxfTheSameEveryTime) {
    const auto leggi = [](const std::string& p) {
        std::ifstream in(rt::map_path(p), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(esporta("Scala.v1").ok);
    const std::string p1 = Disegno.PercorsoDXF, f1 = leggi(p1);
    ASSERT_TRUE(esporta("Scala.v2").ok);
    const std::string p2 = Disegno.PercorsoDXF;
    EXPECT_NE(p1, p2);
    EXPECT_TRUE(p1.ends_with("Scala.v1.dxf")) << p1;
    EXPECT_TRUE(std::filesystem::exists(rt::map_path(p1)));
    EXPECT_TRUE(std::filesystem::exists(rt::map_path(p2)));
    ASSERT_TRUE(esporta("Scala.v1").ok);
    EXPECT_EQ(leggi(p1), f1);
    EXPECT_GT(f1.size(), 1000u);
}

}  // namespace
}  // namespace dunor
