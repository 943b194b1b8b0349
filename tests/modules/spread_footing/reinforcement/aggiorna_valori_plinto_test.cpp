#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string kFi = "\u00F8";

// A bent bar 2ø16: legs of 50 × 50 up from a 40 cm run, straight anchorages 3 and 4.
void Piegato(StatoArmature& a, const std::string& tipo) {
    a = {};
    a.Ferri.Dimensiona(100, 8);
    a.Staffe.Dimensiona(10);
    a.NumFerri = 1;
    auto& f = a.Ferri;
    f.TipoFerro(1) = tipo;
    f.NumFerriGruppo(1) = 2;
    f.Diametro(1) = 16;
    f.NumVertici(1) = 4;
    const double x[4] = {0, 50, 90, 140}, y[4] = {50, 0, 0, 50};
    for (int v = 1; v <= 4; ++v) {
        f.XVertice(1, v) = x[v - 1];
        f.YVertice(1, v) = y[v - 1];
    }
    f.LancSin(1) = 3;
    f.LancDes(1) = 4;
}

// Each end's leg by its code, added to the polyline (by Pythagoras on the vertices) and the
// anchorages; a code that draws no leg adds nothing. A hoop adds the sizes of its two Y
// extensions whatever its codes.
TEST(AggiornaValoriPlinto, LengthsAndSchedulesByEndCode) {
    const double poligonale = 2 * std::sqrt(50.0 * 50 + 50 * 50) + 40;
    struct Caso {
        const char* tipo;
        double es, ed, dxs, dys, dxd, dyd;
        double estremi;  // what the two ends add, by hand
    } casi[] = {
        {"dir_inf", 180, 0, -20, 0, 20, 0, 40},
        {"pie_inf", 270, 270, 0, -20, 0, -20, 40},
        {"pie_med", 225, 315, -20, -20, 20, -20, 2 * std::sqrt(800.0)},
        {"dir_inf", 135, 45, -20, 20, 20, 20, 2 * std::sqrt(800.0)},
        {"pie_inf", 2700, 270180, 20, 20, 20, 20, 80},
        {"dir_inf", 900, 90180, 20, -20, 20, 20, 80},
        // An end code none of the known ones: no leg at that end.
        {"pie_inf", 77, 315, -20, -20, 20, -20, std::sqrt(800.0)},
        {"dir_inf", 180, 88, -20, 0, 20, 0, 20},
        // Hoops: the Y extensions' sizes, whatever the codes say.
        {"sta_pli", 180, 0, -20, 0, 20, 0, 0},
        {"sta_pli", 270, 270, 0, -20, 0, -20, 40},
        {"sta_pli", 135, 45, -20, -15, 20, 15, 30},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.es) + "/" + std::to_string(c.ed));
        StatoArmature a;
        Piegato(a, c.tipo);
        auto& f = a.Ferri;
        f.EstremoSin(1) = c.es;
        f.EstremoDes(1) = c.ed;
        f.DeltaXSin(1) = c.dxs;
        f.DeltaYSin(1) = c.dys;
        f.DeltaXDes(1) = c.dxd;
        f.DeltaYDes(1) = c.dyd;
        f.TestoFerro(1) = "vecchio";
        double l = -1;
        AggiornaValoriPlinto(a, c.tipo, 1, &l);
        EXPECT_NEAR(f.LunghezzaFerro(1), poligonale, 1e-9);
        const double atteso = poligonale + 7 + c.estremi;
        EXPECT_NEAR(l, atteso, 1e-9);
        EXPECT_EQ(rt::trim(f.TestoFerro(1).str()), "2" + kFi + "16   L=" + std::to_string(std::lround(atteso)));
    }
}

// The block's length and label; a kind of no footing table and a row beyond the bars in use
// change nothing.
TEST(AggiornaValoriPlinto, BlockAndOtherKinds) {
    StatoArmature a;
    Piegato(a, "pie_inf");
    a.NumStaffe = 1;
    auto& s = a.Staffe;
    s.XVerticeBlocco(1, 1) = 10;
    s.XVerticeBlocco(1, 2) = 110;
    s.FiBloc(1) = 8;
    s.PasBloc(1) = 15;
    AggiornaValoriPlinto(a, "centro", 1);
    EXPECT_DOUBLE_EQ(s.Lbloc(1), 100);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()), "1 " + kFi + "8/15\"");
    s.PasBloc(1) = 0;
    AggiornaValoriPlinto(a, "unico", 1);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()), "1 " + kFi + "8/0\"");

    a.Ferri.TestoFerro(1) = "come era";
    a.Ferri.LunghezzaFerro(1) = 12;
    double l = -1;
    AggiornaValoriPlinto(a, "sup_pos", 1, &l);
    AggiornaValoriPlinto(a, "pie_inf", 2, &l);
    EXPECT_EQ(rt::trim(a.Ferri.TestoFerro(1).str()), "come era");
    EXPECT_DOUBLE_EQ(a.Ferri.LunghezzaFerro(1), 12);
    EXPECT_DOUBLE_EQ(l, -1);
}

}  // namespace
}  // namespace dunor
