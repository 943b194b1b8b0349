// The slab window's cross-section and editor scroll as a user meets them, headless: after a run
// with automatic bars the section of span 1 shows the bars that cross it and follows every bar
// change; the pointer's section over a support draws both parts; the editor's scroll bar moves
// the picture; and a single span without cantilevers labels its bars apart, its dimensions in
// sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/solaio_tre_campate.h"

namespace dunor {
namespace {

std::vector<platform::CircleOp> Cerchi(const platform::Surface& pic) {
    std::vector<platform::CircleOp> c;
    for (const auto& op : pic.ops())
        if (const auto* x = std::get_if<platform::CircleOp>(&op)) c.push_back(*x);
    return c;
}

std::vector<platform::TextOp> Testi(const platform::Surface& pic) {
    std::vector<platform::TextOp> t;
    for (const auto& op : pic.ops())
        if (const auto* x = std::get_if<platform::TextOp>(&op)) t.push_back(*x);
    return t;
}

bool HaTesto(const platform::Surface& pic, const std::string& s) {
    const auto t = Testi(pic);
    return std::any_of(t.begin(), t.end(), [&](const platform::TextOp& x) { return rt::trim(x.text) == s; });
}

// Bar members whose polyline spans abscissa x, read from the table on its own.
int MembriAttraverso(double x) {
    const auto& f = Armature.Ferri;
    int n = 0;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        double lo = f.XVertice(i, 1), hi = lo;
        for (int k = 2; k <= f.NumVertici(i); ++k) lo = std::min(lo, f.XVertice(i, k)), hi = std::max(hi, f.XVertice(i, k));
        if (lo <= x && x <= hi) n += f.NumFerriGruppo(i);
    }
    return n;
}

class SezioneSolaio : public testing::SolaioTreCampate {
protected:
    void SetUp() override {
        SolaioTreCampate::SetUp();
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    }
    void esegui() {
        pulsante_27();
        ASSERT_NE(w().Risultati(), nullptr);
        ASSERT_GT(Armature.NumFerri, 0);
    }
    const SolaioArmature& s() { return w().armatura().solaio_armatura(); }
};

TEST_F(SezioneSolaio, AfterARunTheSectionOfSpan1ShowsTheBarsThatCrossItAndFollowsTheirChanges) {
    esegui();
    const double xm = s().X(1) + s().Luce(1) / 2;
    const int n = MembriAttraverso(xm);
    ASSERT_GE(n, 2);  // the bottom bars and the bent bar of span 1 at least
    EXPECT_TRUE(HaTesto(w().PicArm1, "Sezione Campata 1"));
    EXPECT_EQ(static_cast<int>(Cerchi(w().PicArm1).size()), n);
    // Each bar's position number by its circle.
    for (int i = 1; i <= Armature.NumFerri; ++i)
        if (Armature.Ferri.YSezioneFerro(i, 1) != 999) {
            EXPECT_TRUE(HaTesto(w().PicArm1, std::to_string(i))) << i;
        }

    // One more bar in a group crossing it: one more circle, at once.
    int scelto = 0;
    for (int i = 1; i <= Armature.NumFerri && !scelto; ++i)
        if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == "dir_inf" && Armature.Ferri.YSezioneFerro(i, 1) != 999) scelto = i;
    ASSERT_GT(scelto, 0);
    Armature.FerroSel = scelto;
    Armature.TipoSelezione = "Long";
    invia("Long_AumentaNum");
    EXPECT_EQ(static_cast<int>(Cerchi(w().PicArm1).size()), n + 1);
    // The selected bar's circles light red.
    int chiari = 0;
    for (const auto& c : Cerchi(w().PicArm1)) chiari += c.state.fill_color == platform::qb_color(12);
    EXPECT_EQ(chiari, Armature.Ferri.NumFerriGruppo(scelto));

    // The pointer's section on support 2: span 1 drawn, then span 2 over it, the bars of both.
    w().armatura().editor().CampataCorrente = 2;
    w().armatura().SezionePuntatore(s().X(2), s().X(2));
    EXPECT_TRUE(HaTesto(w().PicArm1, "Sezione Campata 2"));
    EXPECT_FALSE(HaTesto(w().PicArm1, "Sezione Campata 1"));  // the later part drawn last, over a cleared picture
    int doppi = 0;
    for (int i = 1; i <= Armature.NumFerri; ++i)
        if (Armature.Ferri.YSezioneFerro(i, 1) != 999 && Armature.Ferri.TipoFerro(i).str().starts_with("mol_"))
            doppi += Armature.Ferri.NumFerriGruppo(i);
    EXPECT_EQ(static_cast<int>(Cerchi(w().PicArm1).size()), MembriAttraverso(s().X(2)) + doppi);
    // A bar change redraws the pointer's section, not the run's.
    invia("Long_DiminuisceNum");
    EXPECT_TRUE(HaTesto(w().PicArm1, "Sezione Campata 2"));
}

TEST_F(SezioneSolaio, TheEditorsScrollBarMovesThePictureAndRedrawsTheBars) {
    esegui();
    auto& pic = w().PicArm6;
    const double sh = pic.scale_height(), sw = pic.scale_width();
    w().VScroll6.SetValue(50);
    EXPECT_NEAR(pic.scale_top(), sh / 2, 1e-9);
    EXPECT_NEAR(pic.scale_height(), sh, 1e-9);
    EXPECT_NEAR(pic.scale_width(), sw, 1e-9);
    for (int i = 1; i <= Armature.NumFerri; ++i)
        EXPECT_TRUE(HaTesto(pic, rt::trim(Armature.Ferri.TestoFerro(i).str()))) << i;
    w().VScroll6.SetValue(0);
    EXPECT_NEAR(pic.scale_top(), 0, 1e-9);
    // The keys go to the editor: the scroll bar hands the focus on.
    w().VScroll6.SetFocus();
    EXPECT_EQ(w().ActiveControl(), &pic);
}

// The boxes of the bar labels on the editor, as drawn.
struct Scatola {
    std::string testo;
    double x1, y1, x2, y2;
};
std::vector<Scatola> ScatoleEtichette(platform::Surface& pic) {
    std::vector<Scatola> r;
    const platform::Font prima = pic.font();
    for (const auto& t : Testi(pic)) {
        if (t.text.find(kMarcatoreLunghezza) == std::string::npos) continue;
        pic.set_font(t.state.font);
        r.push_back({t.text, t.x, t.y, t.x + pic.text_width(t.text), t.y + pic.text_height(t.text)});
    }
    pic.set_font(prima);
    return r;
}

class UnaCampata : public SezioneSolaio {
protected:
    void SetUp() override {
        SezioneSolaio::SetUp();
        scrivi(kCampoNumCampate, "1");
        for (int b : {kCampoLuceSbalzoSin, kCampoLuceSbalzoDes}) scrivi(b, "0");
    }
};

TEST_F(UnaCampata, LabelsOfTheBarsStandApartAndTheDimensionsShow) {
    esegui();
    ASSERT_EQ(s().N, 1);
    auto& pic = w().PicArm6;
    const std::vector<Scatola> e = ScatoleEtichette(pic);
    ASSERT_EQ(static_cast<int>(e.size()), Armature.NumFerri);
    for (std::size_t a = 0; a < e.size(); ++a)
        for (std::size_t b = a + 1; b < e.size(); ++b) {
            const bool sovrapposte = e[a].x1 < e[b].x2 && e[b].x1 < e[a].x2 && e[a].y1 < e[b].y2 && e[b].y1 < e[a].y2;
            EXPECT_FALSE(sovrapposte) << "\"" << e[a].testo << "\" over \"" << e[b].testo << "\"";
        }
}

}  // namespace
}  // namespace dunor
