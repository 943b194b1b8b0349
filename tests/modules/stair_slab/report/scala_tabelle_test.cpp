// The stair report's bar tables: the schedule of the design's strings and the bill of bars, the
// masses against n·π·φ²/400·L·0.007845 and the distribution bars against the drawing's count.
#include <cmath>
#include <numbers>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_slab/reinforcement/ripartitori_scala.h"
#include "runtime/format.h"
#include "tests/modules/stair_slab/report/scala_prova_relazione.h"

namespace dunor {
namespace {

using test::RelazioneScala;

const std::string kFi = "\xC3\xB8";
double Massa(double n, int d, double L) { return n * std::numbers::pi * d * d / 400.0 * L * 0.007845; }
double Centesimi(double v) { return std::round(v * 100) / 100; }
std::string cella(const std::string& s) {
    const auto a = s.find(' '), b = s.rfind('}');
    if (s.empty() || s[0] != '{' || a == std::string::npos || b == std::string::npos || b < a) return s;
    return s.substr(a + 1, b - a - 1);
}

void Barra(StatoArmature& a, int n, int d, const std::string& testo) {
    const int i = ++a.NumFerri;
    a.Ferri.NumPosizione(i) = i;
    a.Ferri.TipoFerro(i) = "inf_pos";
    a.Ferri.NumFerriGruppo(i) = n;
    a.Ferri.Diametro(i) = d;
    a.Ferri.TestoFerro(i) = testo;
}

// The span rows by cantilever, the bottom strings merged by diameter, "---" for none; the supports.
TEST_F(RelazioneScala, ProspettoDelleArmature) {
    esegui();
    ProgettoScala& p = run.Progetto;
    p.ArmFerInf = "3" + kFi + "12";
    p.ArmFerSag = "2" + kFi + "12";
    p.ArmFerSup = "";
    p.ArmFerAppS = "4" + kFi + "10";
    p.ArmFerInfAppD = "2" + kFi + "8";
    p.ArmFerInfAppS = p.ArmFerAppD = "";
    std::string t = scrivi([](CapitoliScala& k) { k.ProspettoArmature(); });
    ASSERT_EQ(scritte.size(), 2u);
    EXPECT_EQ(scritte[0].Didascalia, "Tab. 1 - Armatura in campata");
    EXPECT_EQ(scritte[1].Didascalia, "Tab. 2 - Armatura sugli appoggi");
    ASSERT_EQ(scritte[0].Righe, 2);
    const TableCells& T = scritte[0].Celle;
    EXPECT_EQ(T(1, 2), "{\\f1\\fs17\\b0 Campata}22");
    // "5ø12": four characters, 25 − ((4 + 4) mod 7) = 24 blanks; "---" 26.
    EXPECT_EQ(T(2, 2), "{\\f1\\fs17 5\\'f812}24");
    EXPECT_EQ(T(3, 2), "{\\f1\\fs17 ---}26");
    const TableCells& A = scritte[1].Celle;
    EXPECT_EQ(A(1, 2), "{\\f1\\fs16\\b0 1}22");
    EXPECT_EQ(A(2, 2), "{\\f1\\fs18 ---}26");
    EXPECT_EQ(A(3, 2), "{\\f1\\fs18 4\\'f810}24");
    EXPECT_EQ(A(2, 3), "{\\f1\\fs18 2\\'f88}26") << "three characters: 26";
    EXPECT_NE(t.find("Prospetto delle armature Schema delle armature necessarie relative alla larghezza della rampa."),
              std::string::npos)
        << t;

    // Both cantilevers, a lightened slab; different diameters stay two groups.
    d.LuceSbalzoSx = 80, d.LuceSbalzoDx = 60;
    d.SolaioAlleggerito = 1;
    esegui();
    run.Progetto.ArmFerInf = "3" + kFi + "12";
    run.Progetto.ArmFerSag = "2" + kFi + "10";
    run.Progetto.ArmFerMolS = "2" + kFi + "8";
    run.Progetto.ArmFerMolD = "";
    t = scrivi([](CapitoliScala& k) { k.ProspettoArmature(); });
    EXPECT_EQ(scritte[0].Didascalia, "Tab. 1 - Armatura in campata (per un travetto)");
    EXPECT_EQ(scritte[1].Didascalia, "Tab. 2 - Armatura sugli appoggi (per un travetto)");
    ASSERT_EQ(scritte[0].Righe, 4);
    const TableCells& U = scritte[0].Celle;
    EXPECT_EQ(cella(U(1, 2)), "Sbalzo sx");
    EXPECT_EQ(U(2, 2), U(3, 2)) << "the hairpin on both faces";
    EXPECT_EQ(cella(U(2, 3)), "3\\'f812+2\\'f810");
    EXPECT_EQ(cella(U(1, 4)), "Sbalzo dx");
    EXPECT_EQ(cella(U(2, 4)), "---");
    EXPECT_NE(t.find("Prospetto delle armature (per un travetto) Schema delle armature necessarie per un singolo travetto"),
              std::string::npos);
}

// The longitudinal list in table order, the totals by diameter in the order of first rows, each
// mass to the hundredth of n·π·φ²/400·L·0.007845; a label without "=" is listed with length 0.
TEST_F(RelazioneScala, ComputoFerriLongitudinali) {
    esegui();
    run.Progetto.DiametroRipartizione = 8, run.Progetto.PassoRipartizione = 20, run.Progetto.DistanzaArmature = 11;
    StatoArmature a;
    a.Ferri.Dimensiona(30, 8);
    Barra(a, 3, 12, "3" + kFi + "12   L=450");
    Barra(a, 4, 10, "4" + kFi + "10   L=230");
    Barra(a, 2, 12, "2" + kFi + "12   L=318");
    Barra(a, 5, 14, "5" + kFi + "14");
    c.Armature = &a;
    double peso = 0;
    scrivi([&](CapitoliScala& k) { peso = k.CreaRTF_tabelle(); });
    ASSERT_EQ(scritte.size(), 4u);
    EXPECT_EQ(scritte[0].Didascalia, "Tab. 1 - Lista Ferri Longitudinali");
    EXPECT_EQ(scritte[1].Didascalia, "Tab. 2 - Totali Longitudinali");
    EXPECT_EQ(scritte[2].Didascalia, "Tab. 3 - Lista Ripartitori e Staffe");
    EXPECT_EQ(scritte[3].Didascalia, "Tab. 4 - Totali Ripartitori e Staffe");
    const TableCells& T = scritte[0].Celle;
    ASSERT_EQ(scritte[0].Righe, 5);
    EXPECT_EQ(T(1, 2), "{\\f1\\fs17 Pos. 1}2");
    EXPECT_EQ(T(3, 2), "{\\f1\\fs17 450}10");
    EXPECT_EQ(T(5, 2), "{\\f1\\fs17 13,50}9");
    const int n[] = {3, 4, 2, 5}, fi[] = {12, 10, 12, 14};
    const double Ls[] = {450, 230, 318, 0};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(cella(T(6, r + 2)), rt::format_number(Massa(n[r], fi[r], Ls[r]), "0.00")) << r;
        EXPECT_EQ(cella(T(3, r + 2)), rt::format_number(Ls[r], "0")) << r;
    }
    const TableCells& D = scritte[1].Celle;
    ASSERT_EQ(scritte[1].Righe, 4);
    EXPECT_EQ(D(1, 2), "{\\f1\\fs17 \\'d812}24");
    EXPECT_EQ(D(1, 3), "{\\f1\\fs17 \\'d810}24");
    EXPECT_EQ(D(1, 4), "{\\f1\\fs17 \\'d814}24");
    EXPECT_EQ(cella(D(2, 2)), "19,86");
    EXPECT_EQ(cella(D(3, 2)), rt::format_number(Centesimi(Massa(3, 12, 450)) + Centesimi(Massa(2, 12, 318)), "0.00"));
    EXPECT_EQ(cella(D(3, 4)), "0,00");

    // A lightened slab: the captions say one joist; its distribution bars one layer.
    d.SolaioAlleggerito = 1;
    esegui();
    run.Progetto.DiametroRipartizione = 8, run.Progetto.PassoRipartizione = 20, run.Progetto.DistanzaArmature = 11;
    scrivi([&](CapitoliScala& k) { k.CreaRTF_tabelle(); });
    EXPECT_EQ(scritte[0].Didascalia, "Tab. 1 - Lista Ferri Longitudinali per travetto");
    EXPECT_EQ(scritte[1].Didascalia, "Tab. 2 - Totali Longitudinali per travetto");
    EXPECT_EQ(scritte[2].Didascalia, "Tab. 3 - Lista Ripartitori e Staffe");
    EXPECT_EQ(scritte[2].Righe, 2) << "the header and the distribution bars";
    EXPECT_EQ(cella(scritte[2].Celle(1, 2)), "Ripartitori rampa");
}

// Fault pinned: the list of distribution bars printed another steel than the drawing's total
// weighs (B long, the drawing's dot count, one row). Solid flight 120 × 18, cover 3, ø8/18,
// landings 100, flight 300 rising 170, beams 30: the drawing weighs bars 120 − 6 + 2·12 = 138 long,
// (15 + 100 + 300/cos α + 100 + 15) / 18 = 31.9 → 32 of them, a top and a bottom layer:
// 2 · 32 · π·8²/400 · 138 · 0.007845 = 34.83 kg. The list prints that, row by row, and its totals
// add up to it.
TEST_F(RelazioneScala, RipartitoriComeLiPesaIlDisegno) {
    d.LarghezzaRampa = 120;
    d.AltezzaSolaio = 18;
    d.Copriferro = 3;
    d.LucePianerottoloSx = d.LucePianerottoloDx = 100;
    d.LuceRampa = 300;
    d.DislivelloPianerottoli = 170;
    esegui();
    ProgettoScala& p = run.Progetto;
    p.ArmRipartizione = kFi + "8/18 cm";
    p.DiametroRipartizione = 8, p.PassoRipartizione = 18;
    p.DistanzaArmature = 18 - 2 * 3;
    p.AngoloRampa = std::atan(170.0 / 300.0);
    const double sviluppo = 15 + 100 + 300 / std::cos(std::atan(170.0 / 300.0)) + 100 + 15;
    ASSERT_NEAR(sviluppo / 18, 31.93, 0.01);
    const RipartitoriScala r = RipartitoriDaProgetto(run.Calcolo.dati, p);
    EXPECT_EQ(r.Numero, 32);
    EXPECT_DOUBLE_EQ(r.Lunghezza, 138);
    EXPECT_EQ(r.Strati, 2);

    StatoArmature a;
    a.Ferri.Dimensiona(30, 8);
    c.Armature = &a;
    double peso = 0;
    scrivi([&](CapitoliScala& k) { peso = k.CreaRTF_tabelle(); });
    ASSERT_EQ(scritte.size(), 4u);
    const TableCells& T = scritte[2].Celle;
    ASSERT_EQ(scritte[2].Righe, 3) << "a row for each layer";
    for (int riga : {2, 3}) {
        EXPECT_EQ(cella(T(2, riga)), "8");
        EXPECT_EQ(cella(T(3, riga)), "138");
        EXPECT_EQ(cella(T(4, riga)), "32");
        EXPECT_EQ(cella(T(5, riga)), "44,16");
        EXPECT_EQ(cella(T(6, riga)), rt::format_number(Massa(32, 8, 138), "0.00"));
    }
    EXPECT_EQ(cella(T(1, 2)), "Ripartitori rampa sup.");
    EXPECT_EQ(cella(T(1, 3)), "Ripartitori rampa inf.");
    const TableCells& D = scritte[3].Celle;
    ASSERT_EQ(scritte[3].Righe, 2);
    // The totals add the rows as printed (17.41 each); the drawing's 34.826 within that rounding.
    EXPECT_EQ(cella(D(3, 2)), "34,82");
    EXPECT_NEAR(peso, 2 * Centesimi(Massa(32, 8, 138)), 1e-9);
    EXPECT_NEAR(peso, 2 * Massa(32, 8, 138), 0.01);
    EXPECT_NEAR(2 * Massa(32, 8, 138), 34.83, 0.005);
}

// Both cantilevers and a rib 10 wide on a flight 130 wide: the edge bars of each tip, the rib's
// four bars and its 130 / 20 = 6.5 stirrups, 10 + 2 (10 + h' − 2c) long; totals by diameter in the
// order of first rows.
TEST_F(RelazioneScala, CordoliETravettoDiRipartizione) {
    d.LarghezzaRampa = 130;
    d.LuceSbalzoSx = 80, d.LuceSbalzoDx = 60;
    d.SolaioAlleggerito = 1;
    esegui();
    ProgettoScala& p = run.Progetto;
    p.DiametroRipartizione = 6, p.PassoRipartizione = 25, p.DistanzaArmature = 11;
    c.LarghezzaTravettoRipartizione = 10;
    StatoArmature a;
    a.Ferri.Dimensiona(30, 8);
    c.Armature = &a;
    scrivi([&](CapitoliScala& k) { k.CreaRTF_tabelle(); });
    const TableCells& T = scritte[2].Celle;
    ASSERT_EQ(scritte[2].Righe, 6);
    EXPECT_EQ(T(1, 3), "{\\f1 cordolo sbalzo sin.}2");
    EXPECT_EQ(T(1, 4), "{\\f1 cordolo sbalzo des.}2");
    EXPECT_EQ(T(1, 5), "{\\f1 travetto ripartizione}2");
    EXPECT_EQ(T(1, 6), "{\\f1 staffe trav. ripart.}2");
    const double Lc = 130 - 2 * d.Copriferro + 2 * 11;
    EXPECT_EQ(cella(T(3, 3)), rt::format_number(Lc, "0"));
    EXPECT_EQ(T(4, 3), "{\\f1\\fs17 2}12");
    EXPECT_EQ(T(2, 3), "{\\f1\\fs17 10}11");
    EXPECT_EQ(cella(T(4, 5)), "4");
    EXPECT_EQ(cella(T(3, 5)), "130");
    EXPECT_EQ(cella(T(4, 6)), "6,5");
    const double Ls = 10 + 2 * (10 + 11 - 2 * d.Copriferro);
    EXPECT_EQ(cella(T(3, 6)), rt::format_number(Ls, "0"));
    EXPECT_EQ(cella(T(6, 6)), rt::format_number(Massa(6.5, 8, Ls), "0.00"));
    const TableCells& D = scritte[3].Celle;
    ASSERT_EQ(scritte[3].Righe, 4);
    EXPECT_EQ(cella(D(1, 2)), "\\'d86");
    EXPECT_EQ(cella(D(1, 3)), "\\'d810");
    EXPECT_EQ(cella(D(1, 4)), "\\'d88");
    EXPECT_EQ(cella(D(3, 3)),
              rt::format_number(2 * Centesimi(Massa(2, 10, Lc)) + Centesimi(Massa(4, 10, 130)), "0.00"));
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// A flight alone, no landing, no cantilever, no action, no bar string of the design: every chapter
// is written whole, with "---" where a string is empty and no data cell left empty.
TEST_F(RelazioneScala, UnaRampaSolaSenzaAzioni) {
    d.LucePianerottoloSx = d.LucePianerottoloDx = 0;
    d.LuceRampa = 400;
    esegui();
    ProgettoScala& p = run.Progetto;
    p.ArmFerInf = p.ArmFerSag = p.ArmFerSup = p.ArmFerMolS = p.ArmFerMolD = "";
    p.ArmFerAppS = p.ArmFerAppD = p.ArmFerInfAppS = p.ArmFerInfAppD = "";
    StatoArmature a;
    a.Ferri.Dimensiona(30, 8);
    c.Armature = &a;
    c.CarichiRampa = AnalisiCarichi(d, "Ramp", StatoOpzioniModulo{}, 2, ',');
    c.CarichiPianerottolo = AnalisiCarichi(d, "Pian", StatoOpzioniModulo{}, 2, ',');
    const std::string t = scrivi([](CapitoliScala& k) {
        k.CreaRTF_Geometria();
        k.Relaz_AnalisiCarichi();
        k.CreaRTF_Azioni();
        k.CreaRTF_Sollecitazioni();
        k.ProspettoArmature();
        k.CreaRTF_tabelle();
    });
    // Geometry, distributed loads, two stress tables, two schedules, four bill tables.
    ASSERT_EQ(tabelle, 10);
    ASSERT_EQ(scritte.size(), 10u);
    EXPECT_EQ(scritte[0].Righe, 4);
    EXPECT_EQ(scritte[1].Righe, 4);
    EXPECT_EQ(cella(scritte[1].Celle(1, 4)), "Rampa");
    EXPECT_EQ(scritte[4].Righe, 2);
    EXPECT_EQ(cella(scritte[4].Celle(2, 2)), "---");
    EXPECT_EQ(cella(scritte[4].Celle(3, 2)), "---");
    for (int r = 2; r <= 3; ++r)
        for (int k = 2; k <= 3; ++k) EXPECT_EQ(cella(scritte[5].Celle(k, r)), "---") << r << "," << k;
    EXPECT_EQ(scritte[6].Righe, 1) << "no bars: the header alone";
    // No data cell empty in the stress tables' section rows, nor in the bill's rows.
    for (const auto& [s, da] : {std::pair{scritte[2], 4}, std::pair{scritte[3], 4}, std::pair{scritte[8], 2}}) {
        for (int r = da; r <= s.Righe; ++r) {
            if (s.Celle(1, r).empty()) continue;  // a band or a label row
            for (int k = 1; k <= s.Colonne; ++k) EXPECT_FALSE(s.Celle(k, r).empty()) << s.Didascalia << " " << r << "," << k;
        }
    }
    EXPECT_EQ(t.find("forze concentrate"), std::string::npos);
    EXPECT_EQ(t.find("momenti concentrati"), std::string::npos);
}

}  // namespace
}  // namespace dunor
