// The construction sheet's outline and title against points worked by hand for a small wall:
// B 300, heel 150, stem 50 at the foot and 30 at the top, 400 high, foundation 40 / 60 / 50 at
// toe, stem and heel, back batter 0.02 (so the front one is (50 − 30 − 8)/400 = 0.03).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "modules/retaining_wall/drawings/esecutivo.h"

namespace dunor::testing {
namespace {

DatiMuro Muretto() {
    DatiMuro d;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.SpessorePiede = 50;
    d.SpessoreTesta = 30;
    d.AltezzaMuro = 400;
    d.AltezzaFondValle = 40;
    d.AltezzaFondCentro = 60;
    d.AltezzaFondMonte = 50;
    d.PendenzaInterna = 0.02;
    d.PendenzaEsterna = 0.03;
    return d;
}

void Uguale(const SegmentoMuro& s, double x1, double y1, double x2, double y2, int i) {
    EXPECT_NEAR(s.x1, x1, 1e-9) << i;
    EXPECT_NEAR(s.y1, y1, 1e-9) << i;
    EXPECT_NEAR(s.x2, x2, 1e-9) << i;
    EXPECT_NEAR(s.y2, y2, 1e-9) << i;
}

TEST(EsecutivoMuro, ContornoSenzaMensoleNeSperone) {
    const auto s = ContornoMuro(Muretto());
    ASSERT_EQ(s.size(), 8u);
    const double atteso[8][4] = {{0, 0, 0, 40},        {100, 60, 0, 40},     {100, 60, 112, 460}, {142, 460, 112, 460},
                                 {142, 460, 150, 60},  {300, 40, 150, 60},   {300, 40, 300, -10}, {0, 0, 300, -10}};
    for (int i = 0; i < 8; ++i) Uguale(s[i], atteso[i][0], atteso[i][1], atteso[i][2], atteso[i][3], i);
    // Moved by the caller's origin.
    const auto m = ContornoMuro(Muretto(), 10, -5);
    Uguale(m[3], 152, 455, 122, 455, 3);
}

TEST(EsecutivoMuro, SperoneEMensole) {
    DatiMuro d = Muretto();
    d.Sperone = 1;
    d.PosizioneSperone = 120;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 100;
    d.LunghezzaMensolaEs = 50;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 20;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100;
    d.LunghezzaMensolaAerea = 60;
    d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaAereaEstremita = 20;
    const auto s = ContornoMuro(d);
    ASSERT_EQ(s.size(), 20u);
    const double atteso[20][4] = {
        {0, 0, 0, 40},           {100, 60, 0, 40},       {100, 60, 108.1, 330}, {59, 340, 108.1, 330},
        {59, 340, 59, 360},      {109, 360, 59, 360},    {109, 360, 112, 460},  {142, 460, 112, 460},
        {142, 460, 144, 360},    {204, 360, 144, 360},   {204, 360, 204, 340},  {144.6, 330, 204, 340},
        {144.6, 330, 150, 60},   {300, 40, 150, 60},     {300, 40, 300, 0},     {160, 0, 300, 0},
        {160, 0, 160, -60},      {130, -60, 160, -60},  {130, -60, 120, 0},    {0, 0, 120, 0}};
    for (int i = 0; i < 20; ++i) Uguale(s[i], atteso[i][0], atteso[i][1], atteso[i][2], atteso[i][3], i);
}

// Every variant closes: each vertex ends an even number of segments (two, or four where a spur of no depth folds onto itself). A shelf flag with a
// zero length draws the wall without that shelf; the spur is drawn whenever its flag is 1.
TEST(EsecutivoMuro, ContornoChiusoInOgniVariante) {
    struct Caso {
        int sperone, es, in;
        double les, lin;
        std::size_t segmenti;
    };
    for (const Caso c : {Caso{0, 0, 0, 50, 60, 8}, Caso{1, 0, 0, 50, 60, 12}, Caso{0, 1, 1, 50, 60, 16},
                         Caso{1, 1, 1, 50, 60, 20}, Caso{0, 1, 1, 0, 0, 8}, Caso{1, 0, 0, 0, 0, 12}}) {
        DatiMuro d = Muretto();
        d.Sperone = c.sperone;
        d.PosizioneSperone = 120;
        d.SpessoreSperoneIncastro = 40;
        d.SpessoreSperoneEstremita = 40;
        d.LunghezzaSperone = c.sperone && c.les == 0 ? 0 : 60;
        d.MensolaAereaEs = c.es;
        d.LunghezzaMensolaEs = c.les;
        d.PosizioneMensolaEs = 100;
        d.SpessoreMensolaEsIncastro = 30;
        d.SpessoreMensolaEsEstremita = 20;
        d.MensolaAereaIn = c.in;
        d.LunghezzaMensolaAerea = c.lin;
        d.PosizioneMensolaAerea = 100;
        d.SpessoreMensolaAereaIncastro = 30;
        d.SpessoreMensolaAereaEstremita = 20;
        const auto s = ContornoMuro(d);
        EXPECT_EQ(s.size(), c.segmenti);
        std::map<std::pair<long, long>, int> estremi;
        auto chiave = [](double x, double y) { return std::pair<long, long>(std::lround(x * 1e6), std::lround(y * 1e6)); };
        for (const auto& t : s) {
            ++estremi[chiave(t.x1, t.y1)];
            ++estremi[chiave(t.x2, t.y2)];
        }
        for (const auto& [p, n] : estremi) EXPECT_EQ(n % 2, 0) << c.segmenti << " at " << p.first << "," << p.second;
    }
}

TEST(EsecutivoMuro, PuntoDelTitolo) {
    // 20 + 2·AltTitolo above the stem top, left of the foundation's middle by the title's width.
    const PuntoTitolo p = PuntoTitoloMuro(Muretto(), 20, 40);
    EXPECT_NEAR(p.x, 150 - 40, 1e-12);
    EXPECT_NEAR(p.y, 60 + 400 + 20 + 2 * 20, 1e-12);
}

}  // namespace
}  // namespace dunor::testing
