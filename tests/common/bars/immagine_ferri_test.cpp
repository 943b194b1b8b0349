// One bar of every kind and a stirrup block, with their labels, dimensions and end legs, on the
// reinforcement picture and on the construction-drawing sheet, saved as PNG for a person to look
// at ($DUNOR_TEST_PICTURES keeps them; docs/ferri-*.png are two of them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bars/disegna_ferro.h"
#include "common/bars/lunghezza_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_vista.h"
#include "runtime/text.h"
#include "tests/common/bars/ferri_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using Vertici = std::vector<std::pair<double, double>>;

struct Campione {
    const char* tipo;
    Vertici vertici;  // in a cell 300 wide and 160 high
    // End legs, with the signs the bar dialog gives the extents for each code: the kinds with
    // signed extents point their legs by the signs (270 down, 2700 down then right, 270180
    // down then left), the others by the code, their extents lengths.
    double es, dxs, dys, ed, dxd, dyd;
};

// Five cells across, six down; the block takes the last cell.
constexpr double kLargo = 300, kAlto = 170;

const Campione kCampioni[] = {
    {"dir_inf", {{30, 30}, {250, 30}}, 90, 0, 15, 90, 0, 15},
    {"dir_sup", {{30, 110}, {250, 110}}, 2700, 12, -15, 270180, -12, -15},
    {"app_inf", {{70, 30}, {210, 30}}, 180, 12, 0, 0, 12, 0},
    {"app_sup", {{70, 110}, {210, 110}}, 270, 0, 15, 270, 0, 15},
    {"dir_sin", {{60, 20}, {60, 140}}, 135, -8, 8, 45, 8, 8},
    {"dir_des", {{200, 20}, {200, 140}}, 225, -8, -8, 315, 8, -8},
    {"fer_den", {{30, 110}, {150, 110}, {150, 30}}, 90, 0, 12, 90, 0, 0},
    {"fer_aeI", {{30, 30}, {250, 30}, {250, 80}}, 180, -12, 0, 90, 0, 0},
    {"fer_aeE", {{30, 110}, {250, 110}}, 270, 0, -12, 270, 0, -12},
    {"pie_des", {{40, 130}, {40, 40}, {200, 40}}, 90, 0, 0, 90, 0, 15},
    {"sta_pli", {{60, 30}, {240, 30}, {240, 120}, {60, 120}, {60, 30}}, 90, 0, 0, 90, 0, 0},
    {"pie_inf", {{20, 110}, {80, 110}, {150, 30}, {260, 30}}, 270, 0, -15, 90, 0, 15},
    {"pie_sup", {{20, 30}, {130, 30}, {200, 110}, {260, 110}}, 90, 0, 15, 270, 0, -15},
    {"pie_med", {{20, 70}, {100, 70}, {150, 30}, {260, 30}}, 900, 10, 15, 90180, -10, 15},
    {"sup_pos", {{40, 30}, {160, 120}, {260, 120}}, 180, 12, 0, 270, 0, 15},
    {"inf_pos", {{40, 120}, {140, 120}, {260, 30}}, 90, 0, 15, 0, 12, 0},
    {"sup_neg", {{40, 120}, {160, 30}, {260, 30}}, 270, 0, 15, 45, 8, 8},
    {"inf_neg", {{40, 30}, {140, 30}, {260, 120}}, 135, 8, 8, 90, 0, 15},
    {"pie_pos", {{20, 110}, {80, 110}, {150, 30}, {260, 30}}, 270, 0, 12, 90, 0, 12},
    {"pie_neg", {{20, 30}, {130, 30}, {200, 110}, {260, 110}}, 90, 0, 12, 270, 0, 12},
    {"sup_inf", {{20, 110}, {100, 110}, {160, 40}, {260, 40}}, 270, 0, -12, 90, 0, 12},
    {"inf_sup", {{20, 40}, {120, 40}, {180, 110}, {260, 110}}, 90, 0, 12, 270, 0, -12},
    {"mol_sin", {{170, 120}, {40, 120}, {40, 40}, {170, 40}}, 270, 0, -12, 90, 0, 12},
    {"mol_des", {{130, 120}, {260, 120}, {260, 40}, {130, 40}}, 270, 0, -12, 90, 0, 12},
    {"dir_par", {{40, 110}, {260, 110}, {40, 50}, {260, 50}}, 0, 6, 6, 0, 6, 6},
};

class ImmagineFerri : public ferri_test::FerriTest {
protected:
    void SetUp() override {
        FerriTest::SetUp();
        apri_modulo(2);
        Armature.Ferri.Dimensiona(30, 6);
        Armature.Staffe.Dimensiona(2);
        PicArm.resize(1600, 1100);
        PicArm.set_back_color(0xFFFFFF);
        // View coordinates: the drawing's Y turned down, the cells from 0 to 6 × 170.
        PicArm.scale(-20, -30, 5 * kLargo + 20, 6 * kAlto + 10);
        foglio.resize(1600, 1100);
        foglio.scale(-20, -30, 5 * kLargo + 20, 6 * kAlto + 10);
        Materiali.Copriferro = 3;
        Disegno.ColoreDis = 0;
        Disegno.ColoreTesto = 1;
    }

    static std::pair<double, double> cella(int n) {
        return {(n % 5) * kLargo, -(n / 5 + 1) * kAlto};
    }

    void prepara() {
        int n = 0;
        for (const auto& c : kCampioni) {
            const auto [x0, y0] = cella(n++);
            Vertici v;
            for (const auto& p : c.vertici) v.push_back({x0 + p.first, y0 + p.second});
            const int i = ferri_test::ferro(c.tipo, v);
            auto& f = Armature.Ferri;
            double top = -1e9;
            for (const auto& p : v) top = std::max(top, p.second);
            f.XEtichettaFi(i) = x0 + 110, f.YEtichettaFi(i) = top + 18;
            // The position label above the end legs that rise 15 over the bar (on the sheet
            // "sta_pli" and "dir_par" write it one text height lower than the others).
            const bool basso = std::string(c.tipo) == "sta_pli" || std::string(c.tipo) == "dir_par";
            f.XEtichettaPos(i) = x0 + 20, f.YEtichettaPos(i) = top + (basso ? 36 : 28);
            f.MostraPos(i) = f.MostraNumFe(i) = f.MostraLtot(i) = f.MostraQuote(i) = f.MostraIndicatore(i) = 1;
            f.LancSin(i) = 15, f.LancDes(i) = 15;
            f.EstremoSin(i) = c.es, f.DeltaXSin(i) = c.dxs, f.DeltaYSin(i) = c.dys;
            f.EstremoDes(i) = c.ed, f.DeltaXDes(i) = c.dxd, f.DeltaYDes(i) = c.dyd;
            f.ColoreFerro(i) = std::string(c.tipo) == "dir_par" ? 2 : 0;
            f.FontQuoColore(i) = 0x800000;  // dark blue dimensions
            f.FontFiColore(i) = 0x000080;   // dark red labels
            AggiornaLunghezzaFerro(i);      // the label with the bar's own length
        }
        const auto [x0, y0] = cella(n);
        const int j = ferri_test::blocco("unico", x0 + 30, y0 + 30, x0 + 270, y0 + 110, 15);
        auto& s = Armature.Staffe;
        s.DistPrimaStaffa(j) = 7.5;
        s.TestoBlocco(j) = "17\u00F88/15";
        s.XEtichettaBlocco(j) = x0 + 100, s.YEtichettaBlocco(j) = y0 + 135;
        s.XEtichettaPosBlocco(j) = x0 + 30, s.YEtichettaPosBlocco(j) = y0 + 150;
        s.MostraNumSt(j) = s.MostraPosStaf(j) = 1;
    }

    // The scale a module passes: the picture's drawing units per unit of its width.
    double scala() const { return PicArm.scale_width() / PicArm.width_pixels(); }

    void disegna() {
        Vista.YRifDis = -58;  // bars: the sheet in the drawing's own coordinates
        for (int i = 1; i <= Armature.NumFerri; ++i)
            DisegnaFerro(Armature.Ferri.TipoFerro(i), i, "Long", scala(), 0.6);
        // A block hangs from its reference: the top of its outline, one cover up.
        Vista.YRifDis = Armature.Staffe.YVerticeBlocco(1, 1) + Materiali.Copriferro;
        DisegnaFerro("unico", 1, "Staf", scala());
    }

    // Where the pictures go: $DUNOR_TEST_PICTURES, else the test's own root.
    static std::filesystem::path cartella() {
        const char* v = std::getenv("DUNOR_TEST_PICTURES");
        std::filesystem::path p = v && *v ? std::filesystem::path(v) : testing::temp_root();
        std::filesystem::create_directories(p);
        return p;
    }
};

TEST_F(ImmagineFerri, EveryKindAndABlockOnThePictureAndTheSheet) {
    prepara();
    // The kind's name under each cell, for the person looking at it.
    PicArm.set_fore_color(platform::qb_color(8));
    for (int n = 0; n <= 25; ++n) {
        const auto [x0, y0] = cella(n);
        PicArm.set_current_x(x0 + 10);
        PicArm.set_current_y(-(y0 + 12));
        PicArm.print(n < 25 ? kCampioni[n].tipo : "unico (Staf)");
    }
    const auto sheet = sul_foglio([&] { disegna(); });

    // Every kind drew: the sheet holds strokes and texts for each.
    EXPECT_GT(sheet.linee.size(), 25u * 3);
    EXPECT_GE(sheet.testi.size(), 25u * 2);
    std::string errore;
    const auto vista = cartella() / "ferri-vista.png";
    const auto esecutivo = cartella() / "ferri-esecutivo.png";
    ASSERT_TRUE(PicArm.save_png(vista.string(), &errore)) << errore;
    ASSERT_TRUE(foglio.save_png(esecutivo.string(), &errore)) << errore;
    EXPECT_GT(std::filesystem::file_size(vista), 10000u);
    EXPECT_GT(std::filesystem::file_size(esecutivo), 10000u);
}

// Each label's length is what the painter draws of its bar: the sum of the strokes it puts on
// the picture for the bar alone (half of it for the pair "dir_par"), rounded as the label is.
TEST_F(ImmagineFerri, EachLabelGivesTheLengthItsStrokesDraw) {
    prepara();
    auto& f = Armature.Ferri;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i));
        f.MostraQuote(i) = 0;
        const std::size_t prima = PicArm.ops().size();
        DisegnaFerro(tipo, i, "Long", scala(), 0.6);
        const std::vector<platform::DrawOp> nuovi(PicArm.ops().begin() + static_cast<long>(prima), PicArm.ops().end());
        double tratti = 0;
        for (const auto& l : ferri_test::linee(nuovi)) tratti += std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        if (tipo == "dir_par") tratti /= 2;
        EXPECT_NEAR(LunghezzaSviluppata(i), tratti, 1e-9) << tipo;
        const std::string testo = rt::trim(f.TestoFerro(i));
        const std::string atteso = "L=" + std::to_string(static_cast<long>(std::floor(tratti + 0.5)));
        EXPECT_EQ(testo.substr(testo.size() - atteso.size()), atteso) << tipo;
    }
    // A straight bar of 220 with anchorages of 15 and legs of 15 up at both ends.
    EXPECT_EQ(rt::trim(f.TestoFerro(1)), "2\u00F816   L=280");
    EXPECT_EQ(f.LunghezzaFerro(1), 220);
    EXPECT_EQ(rt::trim(f.TestoFerro(25)), "2+2\u00F816   L=267");  // dir_par: 220 + 30 + 2 × √72
}

}  // namespace
}  // namespace dunor
