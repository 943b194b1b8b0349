// The stair's report chapters: geometry, load analysis, combinations and actions, stress tables,
// as the box's text and as the tables' cells; the numbers against hand computations and against
// the run's arrays read at the listed sections.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/stairs/favorevoli_scala.h"
#include "modules/stair_slab/report/scala_formati.h"
#include "runtime/format.h"
#include "tests/modules/stair_slab/report/scala_prova_relazione.h"

namespace dunor {
namespace {

using test::RelazioneScala;

// The text of a cell "{\f1\fs17 text}n" (the group's controls dropped up to its first blank).
std::string cella(const std::string& s) {
    const auto a = s.find(' '), b = s.rfind('}');
    if (s.empty() || s[0] != '{' || a == std::string::npos || b == std::string::npos || b < a) return s;
    return s.substr(a + 1, b - a - 1);
}
// The blanks after the group.
int spazi(const std::string& s) {
    const auto b = s.rfind('}');
    return b == std::string::npos || b + 1 >= s.size() ? -1 : std::stoi(s.substr(b + 1));
}

TEST(FormatiScala, NumeriDelleTabelle) {
    rt::set_decimal_separator(',');
    EXPECT_EQ(IntSegnoScala(500), " 500");
    EXPECT_EQ(IntSegnoScala(-300), "-300");
    EXPECT_EQ(IntSegnoScala(0), " 0");
    EXPECT_EQ(IntSegnoScala(-0.2), " 0") << "a value that shows as zero has no sign";
    EXPECT_EQ(DecSegnoScala(985.94), " 985,9");
    EXPECT_EQ(DecSegnoScala(-541.36), "-541,4");
    EXPECT_EQ(DecSegnoScala(0), " 0,0");
    EXPECT_EQ(SempliceScala(16), "16");
    EXPECT_EQ(SempliceScala(1.5), "1,5");
    EXPECT_EQ(InteroODecimaleScala(10), "10");
    EXPECT_EQ(InteroODecimaleScala(10.5), "10,5");
    // Halves to the even whole number.
    const double x[] = {12.5, 13.5, -0.5, 14.49, 14.51};
    const long attesi[] = {12, 14, 0, 14, 15};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ArrotondaPariScala(x[i]), attesi[i]) << x[i];
    rt::set_decimal_separator('.');
}

// A cantilever and both landings: five stretches less the missing right cantilever, the depth with
// one decimal and the inertia of a metre of solid slab 16 thick, 100·16³/12 = 34133 cm⁴; the
// caption goes on from the report's counter.
TEST_F(RelazioneScala, Geometria) {
    d.LuceSbalzoSx = 80;
    esegui();
    const std::string t = scrivi([](CapitoliScala& k) {
        k.NumTabella = 3;
        k.CreaRTF_Geometria();
    });
    EXPECT_EQ(t,
              "Geometria scala Tab. 4 - Geometria Tratto Luce H sez. Inerzia [cm] [cm] [cm4] Sbalzo sx 80 16,0 34133 "
              "Pianerottolo sx 50 16,0 34133 Rampa 300 16,0 34133 Pianerottolo dx 50 16,0 34133 ");
    EXPECT_EQ(tabelle, 4);
    ASSERT_EQ(scritte.size(), 1u);
    EXPECT_EQ(scritte[0].Righe, 7);
    EXPECT_EQ(scritte[0].Didascalia, "Tab. 4 - Geometria");
    EXPECT_NEAR(1e8 * run.Calcolo.dati.MomentoInerzia, 100 * std::pow(16, 3) / 12, 0.5);
    // The flight alone: the heading rows and one row.
    d.LucePianerottoloSx = d.LucePianerottoloDx = d.LuceSbalzoSx = 0;
    d.LuceRampa = 400;
    esegui();
    scrivi([](CapitoliScala& k) { k.CreaRTF_Geometria(); });
    EXPECT_EQ(scritte[0].Righe, 4);
    EXPECT_EQ(cella(scritte[0].Celle(1, 4)), "Rampa");
}

// The layers of the flight and of the landings, each with its thicknesses and unit weight, and the
// totals by kind. Flight 300 rising 170: cos α = 300/√(300² + 170²) = 0.870022; a solid slab 16
// thick weighs 400/0.870022 = 459.8 on the flight, 400.0 on the landings; the steps 2500·17/200 =
// 212.5. Screed 4 × 2000 = 80, plaster 1.5 × 1800 = 27 on the landings.
TEST_F(RelazioneScala, AnalisiDeiCarichi) {
    esegui();
    StatoOpzioniModulo o;
    o.SpessMassetto = 4, o.PSMassetto = 2000;
    o.SpessIntonaco = 1.5, o.PSIntonaco = 1800;
    const auto carichi = [&](bool massetto, bool intonaco, int tipo) {
        o.Massetto = massetto, o.Intonaco = intonaco;
        c.Finiture = FinitureDaOpzioni(o, tipo);
        c.CarichiRampa = AnalisiCarichi(d, "Ramp", o, tipo, ',');
        c.CarichiPianerottolo = AnalisiCarichi(d, "Pian", o, tipo, ',');
    };
    const auto capitolo = [&] { return scrivi([](CapitoliScala& k) { k.Relaz_AnalisiCarichi(); }); };

    carichi(false, false, 2);
    EXPECT_EQ(capitolo(),
              "Analisi dei carichi (solaio pieno) Rampa (Rif.: schema orizzontale) "
              "Solaio (G1; alt=16 cm; \xCE\xB3=2500 kg/m\xC2\xB3) [kg/m\xC2\xB2] 459,8 "
              "Gradini (G1; a=17 cm; p=30 cm; \xCE\xB3=2500 kg/m\xC2\xB3) [kg/m\xC2\xB2] 212,5 "
              "Totale carichi strutturali per unit\xC3\xA0 di superficie (G1) [kg/m\xC2\xB2] 672,3 "
              "Totale carichi non strutturali per unit\xC3\xA0 di superficie (G2) [kg/m\xC2\xB2] 0,0 "
              "Pianerottoli e sbalzi Solaio (G1; alt=16 cm; \xCE\xB3=2500 kg/m\xC2\xB3) [kg/m\xC2\xB2] 400,0 "
              "Totale carichi strutturali per unit\xC3\xA0 di superficie (G1) [kg/m\xC2\xB2] 400,0 "
              "Totale carichi non strutturali per unit\xC3\xA0 di superficie (G2) [kg/m\xC2\xB2] 0,0 ");
    EXPECT_NEAR(400 / (300 / std::hypot(300.0, 170.0)), 459.8, 0.05);

    struct Caso {
        bool massetto, intonaco;
        int tipo;
        const char* righe;
        const char* totali;
    };
    const Caso casi[] = {
        {true, true, 2,
         "Massetto (G2; spes=4 cm; \xCE\xB3=2000 kg/m\xC2\xB3) [kg/m\xC2\xB2] 80,0 "
         "Intonaco (G2; spes=1,5 cm; \xCE\xB3=1800 kg/m\xC2\xB3) [kg/m\xC2\xB2] 27,0 ",
         "(G1) [kg/m\xC2\xB2] 400,0 Totale carichi non strutturali per unit\xC3\xA0 di superficie (G2) [kg/m\xC2\xB2] 107,0 "},
        {true, true, 1,
         "Massetto (G1; spes=4 cm; \xCE\xB3=2000 kg/m\xC2\xB3) [kg/m\xC2\xB2] 80,0 "
         "Intonaco (G1; spes=1,5 cm; \xCE\xB3=1800 kg/m\xC2\xB3) [kg/m\xC2\xB2] 27,0 ",
         "(G1) [kg/m\xC2\xB2] 507,0 Totale carichi non strutturali per unit\xC3\xA0 di superficie (G2) [kg/m\xC2\xB2] 0,0 "},
    };
    for (const Caso& k : casi) {
        carichi(k.massetto, k.intonaco, k.tipo);
        const std::string t = capitolo();
        const auto pian = t.find("Pianerottoli e sbalzi");
        ASSERT_NE(pian, std::string::npos);
        EXPECT_NE(t.find(k.righe, pian), std::string::npos) << k.tipo << "\n" << t;
        EXPECT_NE(t.find(k.totali, pian), std::string::npos) << k.tipo << "\n" << t;
    }
    // The screed on for the loads, off for the report's finishes: neither its line nor its weight.
    carichi(true, false, 2);
    c.Finiture.massetto = false;
    std::string t = capitolo();
    EXPECT_EQ(t.find("Massetto"), std::string::npos);
    EXPECT_NE(t.find("(G2) [kg/m\xC2\xB2] 0,0 Pianerottoli"), std::string::npos) << t;

    // SI: the same numbers in daN.
    carichi(false, false, 2);
    c.SistemaUniMis = "SI", c.UMForza = "[daN";
    t = capitolo();
    EXPECT_NE(t.find("Solaio (G1; alt=16 cm; \xCE\xB3=2500 daN/m\xC2\xB3) [daN/m\xC2\xB2] 400,0"), std::string::npos) << t;
    c.SistemaUniMis = "ST", c.UMForza = "[kg";

    // Lightened: spacing 50, joists 10 (then 10.5), slab 20 with a top slab of 4: top slab
    // 0.04·2500 = 100, ribs 10·16·2500/10⁴/0.5 = 80, blocks 0.40·16·600/100/0.5 = 76.8 on a landing.
    d.SolaioAlleggerito = 1;
    d.AltezzaSolaio = 20, d.SpessoreSoletta = 4, d.InterasseTravetti = 50, d.LarghezzaPignatte = 40;
    for (const double bw : {10.0, 10.5}) {
        d.LarghezzaTravetto = bw;
        d.InterasseTravetti = 40 + bw;
        esegui();
        carichi(false, false, 2);
        t = capitolo();
        const auto pian = t.find("Pianerottoli e sbalzi");
        EXPECT_EQ(t.find("Analisi dei carichi (solaio alleggerito)"), 0u) << t;
        EXPECT_EQ(t.find("Solaio ("), std::string::npos);
        const std::string spes = bw == 10 ? "10" : "10,5";
        const double nerv = bw * 16 * 2500 / 1e4 / ((40 + bw) / 100), lat = 0.40 * 16 * 600 / 100 / ((40 + bw) / 100);
        EXPECT_NE(t.find("Soletta (G1; spes=4 cm; \xCE\xB3=2500 kg/m\xC2\xB3) [kg/m\xC2\xB2] 100,0", pian), std::string::npos)
            << t;
        EXPECT_NE(t.find("Nervatura (G1; spes=" + spes + " cm; alt=16 cm; \xCE\xB3=2500 kg/m\xC2\xB3) [kg/m\xC2\xB2] " +
                             rt::format_number(nerv, "0.0"),
                         pian),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find("Laterizi (G1; 40x16 cm; \xCE\xB3=600 kg/m\xC2\xB3) [kg/m\xC2\xB2] " + rt::format_number(lat, "0.0"),
                         pian),
                  std::string::npos)
            << t;
    }
}

// The combinations, the factors of the loads that are not 0 and the three tables.
TEST_F(RelazioneScala, CombinazioniEAzioni) {
    esegui();
    const auto capitolo = [&] { return scrivi([](CapitoliScala& k) { k.CreaRTF_Azioni(); }); };
    std::string t = capitolo();
    EXPECT_EQ(t.find("Combinazioni dei carichi Combinazione fondamentale (SLU) Qd = \xCE\xB3G1\xC2\xB7G1 + "
                     "\xCE\xB3G2\xC2\xB7G2 + \xCE\xB3Q1\xC2\xB7Qk1 Combinazione caratteristica rara (SLE) Qd = G1 + G2 + Qk1 "),
              0u)
        << t;
    EXPECT_EQ(t.find("Combinazione sismica"), std::string::npos);
    EXPECT_NE(t.find("Valori caratteristici e di calcolo (SLU) delle azioni"), std::string::npos);
    EXPECT_NE(t.find("Carico variabile Qk1 sfavorevole (\xCE\xB3Q1) 1,5 Coefficienti di combinazione "
                     "Carichi categoria C - Ambienti suscettibili di affollamento (\xCF\x88" "1j) 0,7"),
              std::string::npos)
        << t;
    // All actions 0: only the table of the distributed loads, no factor line of F or M.
    ASSERT_EQ(scritte.size(), 1u);
    EXPECT_EQ(t.find(" F1 "), std::string::npos);
    EXPECT_EQ(t.find("Carico non strutturale M"), std::string::npos);
    // The landings and the flight; the design loads by hand, nothing favourable:
    // 1.3·450 + 1.5·150 + 1.5·400 = 1410; rare 1000; frequent 600 + 0.7·400 = 880; q.p. 600 + 0.6·400.
    const TableCells& T = scritte[0].Celle;
    ASSERT_EQ(scritte[0].Righe, 6);
    EXPECT_EQ(T(2, 2), "{\\f1\\fs17 [kg/m\\'b2] }4");
    const double attesi[] = {450, 150, 400, 1.3 * 450 + 1.5 * 150 + 1.5 * 400, 1000, 600 + 0.7 * 400, 600 + 0.6 * 400};
    for (int r = 4; r <= 6; ++r)
        for (int k = 0; k < 7; ++k) {
            const std::string s = rt::format_number(attesi[k], "0");
            EXPECT_EQ(T(k + 2, r), "{\\f1\\fs17 " + s + "}" + std::to_string(7 - static_cast<int>(s.size()) % 3)) << r << "," << k;
        }
    EXPECT_EQ(cella(T(1, 4)), "Pianerottolo sx");
    EXPECT_EQ(cella(T(1, 5)), "Rampa");

    // Only F2, at the left axis with no left landing, and a negative M1 at the right axis; the
    // variable load favourable; the seismic action; SI.
    d.LucePianerottoloSx = 0, d.LuceRampa = 350;
    d.ForzaF2 = 500, d.AscissaF2 = 0;
    d.MomentoM1 = -300, d.AscissaM1 = 400;
    d.Favorevole[kFavQ] = 1;
    d.AzioneSismica = 1;
    esegui();
    c.SistemaUniMis = "SI", c.UMForza = "[daN";
    t = capitolo();
    EXPECT_NE(t.find("Combinazione sismica (SLU ed SLE) Qd = E + G1 + G2 + \xCF\x88" "21\xC2\xB7Qk1"), std::string::npos) << t;
    EXPECT_NE(t.find("Valori caratteristici e di calcolo delle azioni statiche"), std::string::npos);
    EXPECT_NE(t.find("Carico variabile Qk1 favorevole (\xCE\xB3Q1) 0 "), std::string::npos) << t;
    EXPECT_NE(t.find("Carico non strutturale F2 sfavorevole (\xCE\xB3" "F2) 1,5"), std::string::npos) << t;
    EXPECT_EQ(t.find("Carico non strutturale F1"), std::string::npos);
    ASSERT_EQ(scritte.size(), 3u);
    EXPECT_EQ(scritte[0].Righe, 5) << "flight and right landing";
    EXPECT_EQ(scritte[0].Celle(2, 2), "{\\f1\\fs17 [daN/m\\'b2] }3");
    const TableCells& F = scritte[1].Celle;
    ASSERT_EQ(scritte[1].Righe, 4);
    EXPECT_EQ(scritte[1].Didascalia, "Tab. 2 - Valori caratteristici e di calcolo delle forze concentrate");
    EXPECT_EQ(cella(F(1, 4)), "Pianerottolo sx");
    EXPECT_EQ(F(2, 4), "{\\f1\\fs17 0}7");
    EXPECT_EQ(F(3, 2), "{\\f1\\fs17 [daN] }7");
    // Fd,SLU 1.5 · 500 (the factor of G2); the service columns the force whole.
    const char* forza[] = {" 500", " 750", " 500", " 500", " 500"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cella(F(3 + k, 4)), forza[k]) << k;
    EXPECT_EQ(spazi(F(3, 4)), 9 - (4 + 1) % 3);
    const TableCells& M = scritte[2].Celle;
    EXPECT_EQ(scritte[2].Didascalia, "Tab. 3 - Valori caratteristici e di calcolo dei momenti concentrati");
    EXPECT_EQ(cella(M(1, 4)), "Pianerottolo dx") << "at the right axis";
    EXPECT_EQ(cella(M(3, 4)), "-300");
    EXPECT_EQ(cella(M(4, 4)), "-450");
    EXPECT_EQ(M(3, 2), "{\\f1\\fs17 [daN\\'b7m] }5");

    // The stretch of an action past the axes: the cantilevers.
    d.LuceSbalzoSx = 80, d.LuceSbalzoDx = 70;
    d.ForzaF1 = 100, d.AscissaF1 = -40;
    d.ForzaF2 = 100, d.AscissaF2 = 430;
    esegui();
    capitolo();
    ASSERT_GE(scritte.size(), 2u);
    EXPECT_EQ(cella(scritte[0].Celle(1, 4)), "sbalzo sx");
    EXPECT_EQ(cella(scritte[1].Celle(1, 4)), "Sbalzo sx");
    EXPECT_EQ(cella(scritte[1].Celle(2, 4)), "40") << "from the stair's left end";
    EXPECT_EQ(cella(scritte[1].Celle(1, 5)), "Sbalzo dx");
}

// The abscissae of a series' rows (column 1 from row `da` up to the next blank band).
std::vector<std::string> ascisse(const TableCells& T, int da, int& fine) {
    std::vector<std::string> v;
    int r = da;
    for (; r <= T.rows() && !T(1, r).empty(); ++r) v.push_back(cella(T(1, r)));
    fine = r;
    return v;
}

// The sections of both series, the "sx" and "dx" rows at an action, the captions by method; the
// values are the run's arrays at the listed sections.
TEST_F(RelazioneScala, Sollecitazioni) {
    const auto tabella = [&] { return scrivi([](CapitoliScala& k) { k.CreaRTF_Sollecitazioni(); }); };
    c.NumSezCampata = 11;
    esegui();
    std::string t = tabella();
    ASSERT_EQ(scritte.size(), 2u);
    EXPECT_EQ(scritte[0].Didascalia, "Tab. 1 - Sollecitazioni per combinazione fondamentale");
    EXPECT_EQ(scritte[1].Didascalia, "Tab. 2 - Sollecitazioni per combinazione sismica");
    const TableCells& T = scritte[0].Celle;
    ASSERT_EQ(scritte[0].Colonne, 3);
    EXPECT_EQ(T(1, 2), "{\\f1\\fs17 [cm]}25");
    EXPECT_EQ(T(2, 2), "{\\f1\\fs17 [kg\\'b7m]}23");
    EXPECT_EQ(scritte[1].Celle(1, 2), "{\\f1\\fs17 [cm]}15");
    EXPECT_EQ(T(3, 3), "\r");
    EXPECT_EQ(T(3, 4), "") << "no label without VincoliMf";
    int fine = 0;
    EXPECT_EQ(ascisse(T, 5, fine),
              (std::vector<std::string>{"0", "40", "80", "120", "160", "200", "240", "280", "320", "360", "400"}));
    EXPECT_EQ(T(3, fine), "\r");
    const int inizio_incastro = fine + 2;
    EXPECT_EQ(ascisse(T, inizio_incastro, fine),
              (std::vector<std::string>{"15", "40", "80", "120", "160", "200", "240", "280", "320", "360", "385"}));
    EXPECT_EQ(fine, T.rows() + 1);
    // The values: the arrays at the section, one decimal, a blank before a value not negative.
    for (int r = 5; r < 16; ++r) {
        const int x = std::stoi(cella(T(1, r)));
        EXPECT_EQ(cella(T(2, r)), rt::format_number(run.Momento[TrattoScala::Cam][static_cast<std::size_t>(x)], " 0.0;-0.0"));
        EXPECT_EQ(cella(T(3, r)), rt::format_number(run.Taglio[TrattoScala::Cam][static_cast<std::size_t>(x)], " 0.0;-0.0"));
    }
    EXPECT_EQ(cella(T(2, inizio_incastro)), rt::format_number(run.Momento[TrattoScala::Incas][15], " 0.0;-0.0"));
    EXPECT_LT(run.Momento[TrattoScala::Incas][15], 0);
    EXPECT_EQ(cella(T(2, inizio_incastro))[0], '-');
    EXPECT_EQ(cella(T(2, 6))[0], ' ');
    const std::string f = cella(T(2, 6));
    EXPECT_EQ(spazi(T(2, 6)), 28 - (static_cast<int>(f.size()) + 7) % 8);

    // Beams 100 wide: 0 and 40 inside the left one, 360 and 400 inside the right one.
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 100;
    esegui();
    tabella();
    {
        const TableCells& U = scritte[0].Celle;
        ascisse(U, 5, fine);
        EXPECT_EQ(ascisse(U, fine + 2, fine),
                  (std::vector<std::string>{"50", "80", "120", "160", "200", "240", "280", "320", "350"}));
    }
    // Beams 80 wide: the faces fall on the sections 40 and 360, each listed once (walking the
    // sections by the faces alone would list 40 twice: once as a section, once as the face).
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 80;
    esegui();
    tabella();
    {
        const TableCells& U = scritte[0].Celle;
        ascisse(U, 5, fine);
        EXPECT_EQ(ascisse(U, fine + 2, fine),
                  (std::vector<std::string>{"40", "80", "120", "160", "200", "240", "280", "320", "360"}));
    }
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;

    // F1 500 at 120 and M1 300 at 200: four columns, "sx" with the arrays, "dx" with V − F1d and
    // M + M1d (design values 1.5 × the typed ones, the factor of G2); VincoliMf labels the series.
    d.ForzaF1 = 500, d.AscissaF1 = 120;
    d.MomentoM1 = 300, d.AscissaM1 = 200;
    OpzioniScala o;
    o.VincoliMf = true;
    esegui(o);
    t = tabella();
    {
        const TableCells& U = scritte[0].Celle;
        ASSERT_EQ(scritte[0].Colonne, 4);
        EXPECT_EQ(U(4, 4), "{\\f1\\fs17\\i Vincoli: appoggio-appoggio}2");
        EXPECT_EQ(U(1, 2), "{\\f1\\fs17 [cm]}15");
        EXPECT_EQ(U(3, 2), "{\\f1\\fs17 [kg\\'b7m]}20");
        EXPECT_EQ(U(4, 2), "{\\f1\\fs17 [kg]}21");
        const std::vector<std::string> x = ascisse(U, 5, fine);
        EXPECT_EQ(x.size(), 13u);
        EXPECT_EQ(U(4, fine + 1), "{\\f1\\fs17\\i Vincoli: incastro-incastro}2");
        const auto& M = run.Momento[TrattoScala::Cam];
        const auto& V = run.Taglio[TrattoScala::Cam];
        for (int r = 5; r < fine; ++r) {
            const std::string lato = cella(U(2, r));
            const auto i = static_cast<std::size_t>(std::stoi(cella(U(1, r))));
            const double m = M[i] + (lato == "dx" && i == 200 ? 1.5 * 300 : 0);
            const double v = V[i] - (lato == "dx" && i == 120 ? 1.5 * 500 : 0);
            EXPECT_EQ(cella(U(3, r)), DecSegnoScala(m)) << i << lato;
            EXPECT_EQ(cella(U(4, r)), DecSegnoScala(v)) << i << lato;
            if (i == 120 || i == 200) EXPECT_TRUE(lato == "sx" || lato == "dx") << i;
            else EXPECT_EQ(U(2, r), "\r") << i;
        }
        EXPECT_EQ(cella(U(2, 8)), "sx");
        EXPECT_EQ(cella(U(2, 9)), "dx");
        EXPECT_EQ(cella(U(1, 9)), "120");
    }
    // The force at 121 stands at no section: three columns, eleven rows, the arrays as they are.
    d.AscissaF1 = 121;
    d.MomentoM1 = 0;
    esegui();
    tabella();
    EXPECT_EQ(scritte[0].Colonne, 3);
    EXPECT_EQ(ascisse(scritte[0].Celle, 5, fine).size(), 11u);

    // Allowable stresses: one table; N = 1: headings and the label rows, no section.
    d.MetodoCalcolo = 0;
    c.NumSezCampata = 1;
    esegui();
    t = tabella();
    ASSERT_EQ(scritte.size(), 1u);
    EXPECT_EQ(scritte[0].Didascalia, "Tab. 1 - Sollecitazioni nella trave");
    EXPECT_EQ(scritte[0].Righe, 6);
    EXPECT_EQ(t, " Tab. 1 - Sollecitazioni nella trave Sezione Momento Taglio [cm] [kg\xC2\xB7m] [kg] ");
}

// The fixed-end series at the beam faces against the clamped beam's closed form −q Lc² / 12 (the
// same load on landings and flight). Fault pinned: beams 31 and 30 put the fixed-end samples at
// half centimetres, none on the right face, whose row printed 0 for a face moment of −1925 kg·m;
// the left face was read a centimetre inside (−1894) and labelled "16" for 15.5.
TEST_F(RelazioneScala, SollecitazioniAlleFacceDelleTravi) {
    c.NumSezCampata = 11;
    for (const auto& [Bs, Bd] : {std::pair{31.0, 30.0}, std::pair{30.0, 31.0}, std::pair{33.0, 35.0}}) {
        SCOPED_TRACE(std::to_string(Bs) + " " + std::to_string(Bd));
        d.BaseTraveAppoggioSx = Bs, d.BaseTraveAppoggioDx = Bd;
        esegui();
        scrivi([](CapitoliScala& k) { k.CreaRTF_Sollecitazioni(); });
        const TableCells& T = scritte[0].Celle;
        int fine = 0;
        ascisse(T, 5, fine);
        const int primo = fine + 2;
        ascisse(T, primo, fine);
        const double q = (1.3 * 450 + 1.5 * 150 + 1.5 * 400) * d.LarghezzaRampa / 100;
        const double Lc = (400 - Bs / 2 - Bd / 2) / 100, Mf = -q * Lc * Lc / 12;
        EXPECT_EQ(cella(T(1, primo)), rt::format_number(Bs / 2, Bs / 2 == std::floor(Bs / 2) ? "0" : "0.#"));
        EXPECT_EQ(cella(T(1, fine - 1)), rt::format_number(400 - Bd / 2, Bd / 2 == std::floor(Bd / 2) ? "0" : "0.#"));
        for (int r : {primo, fine - 1}) {
            std::string testo = cella(T(2, r));
            for (char& ch : testo) ch = ch == ',' ? '.' : ch;
            const double M = std::stod(testo);
            EXPECT_NEAR(M, Mf, 0.002 * std::abs(Mf)) << "row " << r << " at " << cella(T(1, r));
        }
    }
}

// A force at a listed section of the fixed-end series, beams 31 and 30: the "sx" row is the shear
// just left of it and the "dx" row that less the force, against the clamped beam's closed form
// (left reaction q Lc / 2 + P b² (Lc + 2a) / Lc³, a and b from the faces). Fault pinned: the
// fixed-end samples stood half a centimetre right of the sections, so "sx" already had the force
// taken off and "dx" took it off again (1174 and 274 kg for 2083 and 1183).
TEST_F(RelazioneScala, SollecitazioniIncastroAllaForza) {
    c.NumSezCampata = 11;
    d.BaseTraveAppoggioSx = 31, d.BaseTraveAppoggioDx = 30;
    d.ForzaF1 = 600, d.AscissaF1 = 120;
    esegui();
    scrivi([](CapitoliScala& k) { k.CreaRTF_Sollecitazioni(); });
    const TableCells& T = scritte[0].Celle;
    ASSERT_EQ(scritte[0].Colonne, 4);
    int fine = 0;
    ascisse(T, 5, fine);
    const int primo = fine + 2;
    ascisse(T, primo, fine);
    const auto numero = [&](int col, int r) {
        std::string t = cella(T(col, r));
        for (char& ch : t) ch = ch == ',' ? '.' : ch;
        return std::stod(t);
    };
    const double q = (1.3 * 450 + 1.5 * 150 + 1.5 * 400) * d.LarghezzaRampa / 100, P = 1.5 * 600;
    const double Lc = (400 - 15.5 - 15) / 100, a = (120 - 15.5) / 100, b = Lc - a;
    const double Vsx = q * Lc / 2 + P * b * b * (Lc + 2 * a) / (Lc * Lc * Lc) - q * a;
    int sx = 0;
    for (int r = primo; r < fine; ++r)
        if (cella(T(1, r)) == "120" && cella(T(2, r)) == "sx") sx = r;
    ASSERT_GT(sx, 0);
    EXPECT_EQ(cella(T(2, sx + 1)), "dx");
    EXPECT_NEAR(numero(4, sx), Vsx, 0.005 * std::abs(Vsx) + 5);
    EXPECT_NEAR(numero(4, sx + 1), Vsx - P, 0.005 * std::abs(Vsx) + 5);
}

}  // namespace
}  // namespace dunor
