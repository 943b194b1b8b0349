// The elevation of the stack: the level markers in metres, the faces by the fixed line, the
// foot and the footing, and the storey each stirrup block is counted in.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "modules/columns/drawings/pilastri_prospetto.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

// The markers' texts are written in the stroke font of the program folder.
class ElevazionePilastri : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        separatore_ = rt::decimal_separator();
        rt::set_decimal_separator(',');
    }
    void TearDown() override {
        rt::set_decimal_separator(separatore_);
        AzzeraStatoProgramma();
    }
    char separatore_ = ',';
};

struct Pila {
    DatiPilastri d;
    StatoPilastrata s;
    Pila(int piani, double H1, double H, std::vector<double> basi) {
        d.NumPiani = piani;
        d.QuotaPrimoPiano = H1;
        d.Interpiano = H;
        s = PilastrataVuota(d);
        for (int i = 1; i <= piani; ++i) {
            s.QuotaPiano[static_cast<std::size_t>(i + 1)] = s.QuotaPiano[static_cast<std::size_t>(i)] + AltezzaPiano(d, i);
            s.BaseSez[static_cast<std::size_t>(i)] = basi[static_cast<std::size_t>(i - 1)];
            s.AltezzaSez[static_cast<std::size_t>(i)] = 30;
        }
    }
};

// The segments drawn, y upwards again.
struct Tratto {
    double x1, y1, x2, y2;
};
std::vector<Tratto> Tratti(const platform::Surface& pic) {
    std::vector<Tratto> v;
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) v.push_back({l->x1, -l->y1, l->x2, -l->y2});
    return v;
}
bool Tracciato(const std::vector<Tratto>& v, double x1, double y1, double x2, double y2) {
    for (const Tratto& t : v)
        if (std::abs(t.x1 - x1) < 1e-9 && std::abs(t.y1 - y1) < 1e-9 && std::abs(t.x2 - x2) < 1e-9 &&
            std::abs(t.y2 - y2) < 1e-9)
            return true;
    return false;
}

// One storey of 320: its top reads "3,20", the foot "0,00"; both faces from the foot to the band.
TEST_F(ElevazionePilastri, UnPianoEQuote) {
    const Pila p(1, 320, 300, {30});
    const TelaioPilastri t = TelaioPilastrata(p.s, 0);
    platform::Surface pic(900, 580);
    const dunor::ElevazionePilastri e = DisegnaElevazionePilastri(pic, p.s, t, StatoArmature{}, 10, 0);
    ASSERT_EQ(e.Quote.size(), 2u);
    EXPECT_EQ(e.Quote[0].testo, "3,20");
    EXPECT_EQ(e.Quote[1].testo, "0,00");
    // A storey lower than a metre keeps its whole part.
    const Pila basso(1, 80, 300, {30});
    platform::Surface p2(584, 580);
    EXPECT_EQ(DisegnaElevazionePilastri(p2, basso.s, TelaioPilastrata(basso.s, 0), StatoArmature{}, 10, 0).Quote[0].testo,
              "0,80");
    EXPECT_DOUBLE_EQ(e.Quote[0].y, t.YBasePilastro + 320);
    EXPECT_DOUBLE_EQ(e.Quote[1].x, 200 - 40);
    EXPECT_DOUBLE_EQ(e.ScalaPixelFe, 1000.0 / 900);
    EXPECT_DOUBLE_EQ(pic.scale_width(), 1000);
    EXPECT_DOUBLE_EQ(pic.scale_height(), 1000.0 * 580 / 900);
    EXPECT_DOUBLE_EQ(pic.font().size, 8.25);
    const auto v = Tratti(pic);
    const double y0 = t.YBasePilastro;
    EXPECT_TRUE(Tracciato(v, 230, y0, 230, y0 + 280));
    EXPECT_TRUE(Tracciato(v, 200, y0, 200, y0 + 280));
    // The marker: two barbs and its line 30 long.
    EXPECT_TRUE(Tracciato(v, 160, y0, 164, y0 + 6));
    EXPECT_TRUE(Tracciato(v, 156, y0 + 6, 186, y0 + 6));
    // The footing's blinding layer under the band.
    EXPECT_TRUE(Tracciato(v, 200 - 60, y0 - 40 - 105, 230 + 60, y0 - 40 - 105));
}

// The fixed line: right faces on one vertical (2), left faces (0), axes (1).
TEST_F(ElevazionePilastri, FacceSulFilo) {
    const Pila p(3, 300, 300, {50, 40, 30});
    for (int filo : {0, 1, 2}) {
        const TelaioPilastri t = TelaioPilastrata(p.s, filo);
        platform::Surface pic(584, 580);
        DisegnaElevazionePilastri(pic, p.s, t, StatoArmature{}, 10, 0);
        const auto v = Tratti(pic);
        for (int i = 1; i <= 3; ++i) {
            const double B = p.s.BaseSez[static_cast<std::size_t>(i)];
            const double sinistra[3] = {200, 250 - 25 - B / 2, 250 - B};
            const double y0 = t.Piede[static_cast<std::size_t>(i)];
            EXPECT_TRUE(Tracciato(v, sinistra[filo], y0, sinistra[filo], y0 + 260)) << filo << " " << i;
            EXPECT_TRUE(Tracciato(v, sinistra[filo] + B, y0, sinistra[filo] + B, y0 + 260)) << filo << " " << i;
        }
    }
}

// A block whose first vertex lies exactly at a storey's top belongs to the storey above; one
// above the stack keeps the storey it had.
TEST_F(ElevazionePilastri, LivelloDeiBlocchi) {
    const Pila p(2, 300, 300, {30, 30});
    const TelaioPilastri t = TelaioPilastrata(p.s, 0);
    StatoArmature a;
    a.Staffe.Dimensiona(3);
    a.NumStaffe = 3;
    a.Staffe.YVerticeBlocco(1, 1) = t.Piede[2] - 0.5;
    a.Staffe.YVerticeBlocco(2, 1) = t.Piede[2];
    a.Staffe.YVerticeBlocco(3, 1) = t.Piede[3] + 5;
    platform::Surface pic(584, 580);
    const dunor::ElevazionePilastri e = DisegnaElevazionePilastri(pic, p.s, t, a, 10, 0, {0, 0, 0, 1});
    EXPECT_EQ(e.LivelloStaffa[1], 1);
    EXPECT_EQ(e.LivelloStaffa[2], 2);
    EXPECT_EQ(e.LivelloStaffa[3], 1);
}

}  // namespace
}  // namespace dunor
