// The inverted beam's construction sheet on recording surfaces: its scales and title, the bar
// weights against area × length × density, the cross-sections as element lists, the stirrup
// schedule (the governing blocks, the labels, the true-size copy) and the one frame every part
// of the sheet is drawn in. With DUNOR_DOCS_DIR set the sheet is also saved there as PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/bars/computo_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/tavola_trave.h"
#include "common/materials/stato_materiali.h"
#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/inverted_beam/drawings/distinta_staffe_rov.h"
#include "modules/inverted_beam/drawings/sezioni_tavola_rov.h"
#include "modules/inverted_beam/drawings/tavola_rov.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/math.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"

namespace dunor::test {
namespace {

namespace fs = std::filesystem;
const std::string fi(rt::kDiameterSign);

template <class Op>
std::vector<Op> Ops(const platform::Surface& s) {
    std::vector<Op> v;
    for (const auto& o : s.ops())
        if (const Op* p = std::get_if<Op>(&o)) v.push_back(*p);
    return v;
}
std::vector<platform::LineOp> Linee(const platform::Surface& s, int colore) {
    std::vector<platform::LineOp> v;
    for (const auto& l : Ops<platform::LineOp>(s))
        if (l.color == platform::qb_color(colore)) v.push_back(l);
    return v;
}

// Area of one bar of d mm [cm²], closed form.
double Area(double d) { return rt::kPi * d * d / 400; }

// Every trapped error fails the test; the program state is fresh for each test.
class TavolaRov : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Materiali.PesoSpecAcciaio = 0.007845;
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        rt::set_log_sink([](std::string_view t) { ADD_FAILURE() << t; });
    }
    void TearDown() override {
        rt::set_log_sink({});
        AzzeraStatoProgramma();
    }
};

// ---- scales, title, weights ---------------------------------------------------------------

TEST_F(TavolaRov, ScalesRoundTheQuotientToFifties) {
    struct Caso {
        double massimo, divisore;
        int scala;
    };
    for (const Caso& c : {Caso{245000, 200, 1250}, Caso{244000, 200, 1200}, Caso{250000, 200, 1250},
                          Caso{4000, 200, 10}, Caso{-37500, 100, 400}, Caso{0, 200, 10}})
        EXPECT_EQ(ScalaTavolaRov(c.massimo, c.divisore), c.scala) << c.massimo;
    const std::vector<TestoTavola> t = TitoloTavola("TRAVE ROVESCIA ", -100, 50, 20, 1250, 400, "[kg");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].testo, "TRAVE ROVESCIA ");
    EXPECT_EQ(t[1].testo, "S.L. 1 u = 100 cm");
    EXPECT_EQ(t[2].testo, "S.M. 1 u = 1250 kgm");
    EXPECT_EQ(t[3].testo, "S.F. 1 u = 400 kg");
    EXPECT_DOUBLE_EQ(t[3].y, 50 - 4.5 * 20);
}

TEST_F(TavolaRov, WeightsAreAreaTimesLengthTimesDensity) {
    StatoArmature a;
    a.Ferri.Dimensiona(2, 6);
    a.Staffe.Dimensiona(2);
    a.Ferri.TipoFerro(1) = "dir_par";
    a.Ferri.NumFerriGruppo(1) = 2;
    a.Ferri.Diametro(1) = 12;
    a.Ferri.TestoFerro(1) = "2" + fi + "12 L=480";
    EXPECT_NEAR(PesoFerroTavola(a.Ferri, 1), Area(12) * 480 * 4 * 0.007845, 1e-9);
    EXPECT_NEAR(PesoFerroTavola(a.Ferri, 1), 17.035, 5e-4);
    for (const int bracci : {2, 4}) {
        a.Staffe.TestoBlocco(1) = "10 " + fi + "8/20";
        a.Staffe.FiBloc(1) = 8;
        a.Staffe.BracBloc(1) = bracci;
        a.Staffe.LunghezzaStaffa(1) = 236;
        a.Staffe.LunghezzaStaffaAla(1) = 296;
        const double atteso = Area(8) * (236 + 296) * bracci / 2 * 10 * 0.007845;
        EXPECT_NEAR(PesoBloccoTavola(a.Staffe, 1), atteso, 1e-9) << bracci;
    }
    EXPECT_NEAR(Area(8) * 532 * 10 * 0.007845, 20.979, 5e-4);
}

// ---- cross-sections -----------------------------------------------------------------------

DatiSezioneRov Sezione(double Bw, double Bf, double Ha, int chiusura, int bracci) {
    DatiSezioneRov s;
    s.Xs = 200;
    s.Yref = 100;
    s.ScostamentoSezioniDis = 130;
    s.Bw = Bw;
    s.Bf = Bf;
    s.Ha = Ha;
    s.H = 80;
    s.c = 4;
    s.HS = 72;
    s.Chiusura = chiusura;
    s.Lh = 10;
    s.Bracci = bracci;
    s.d = 2;
    return s;
}

TEST_F(TavolaRov, SectionDotsAndDimensions) {
    struct Caso {
        const char* nome;
        double Bw, Bf, Ha;
        int nInf;
        int pieni_inf, piccoli_inf;  // bottom row: full and small dots
        int quote;
    };
    const Caso casi[] = {
        {"rectangle, 2 bars", 40, 40, 0, 2, 2, 2, 2},
        {"rectangle, 3 bars", 40, 40, 0, 3, 4, 1, 2},
        {"T, 3 bars", 40, 120, 30, 3, 3, 1, 5},
        {"T, 4 bars", 40, 120, 30, 4, 4, 0, 5},
        {"T, 6 bars, wide web", 40, 120, 30, 6, 6, 0, 5},
        {"T, 6 bars, narrow web", 30, 160, 30, 6, 6, 0, 5},
        {"T, 7 bars", 40, 120, 30, 7, 7, 0, 5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const DatiSezioneRov s = Sezione(c.Bw, c.Bf, c.Ha, 135, 2);
        const DisegnoSezione g = GeometriaSezioneCampata(s, 3, c.nInf);
        const double Yt = 230, Yb = Yt - 80, Ya = c.Ha > 0 ? Yb + c.Ha : Yt;
        const double Xf = s.Xs - (c.Bf - c.Bw) / 2, Xr = s.Xs + (c.Bf + c.Bw) / 2;
        int pieni = 0, piccoli = 0;
        for (const PuntoSezione& p : g.di_tipo<PuntoSezione>()) {
            // Inside the web stirrup or the flange stirrup, touching its lines at the dot's radius.
            const bool anima = p.x - p.d >= s.Xs + 4 - 1e-9 && p.x + p.d <= s.Xs + c.Bw - 4 + 1e-9 &&
                               p.y - p.d >= Yb + 4 - 1e-9 && p.y + p.d <= Yt - 4 + 1e-9;
            const bool ala = p.x - p.d >= Xf + 4 - 1e-9 && p.x + p.d <= Xr - 4 + 1e-9 && p.y - p.d >= Yb + 4 - 1e-9 &&
                             p.y + p.d <= Ya - 4 + 1e-9;
            EXPECT_TRUE(anima || ala) << p.x << " " << p.y;
            if (std::fabs(p.y - (Yb + 4 + p.d)) < 1e-9) (p.d == 1 ? pieni : piccoli)++;
        }
        EXPECT_EQ(pieni, c.pieni_inf);
        EXPECT_EQ(piccoli, c.piccoli_inf);
        EXPECT_EQ(static_cast<int>(g.di_tipo<QuotaSezione>().size()), c.quote);
    }
    // The split: 6 bars share 2; a web whose pitch is below the wings' sends one to each wing.
    EXPECT_EQ(RipartizioneFerriInferiori(6, 40, 120, 4, 2), (RipartizioneInferiori{2, 0, 10, 40}));
    EXPECT_EQ(RipartizioneFerriInferiori(6, 30, 160, 4, 2).PerAla, 1);
    EXPECT_EQ(RipartizioneFerriInferiori(6, 30, 160, 4, 2).Anima, 0);
    const RipartizioneInferiori r7 = RipartizioneFerriInferiori(7, 40, 120, 4, 2);
    EXPECT_EQ(r7.Anima % 2, 1);
    EXPECT_EQ(r7.Anima + 2 * r7.PerAla, 3);
    EXPECT_EQ(ContaFerriSezioneRov("4" + fi + "20+2" + fi + "16"), 6);
}

TEST_F(TavolaRov, SectionClosuresByCode) {
    struct Caso {
        int chiusura, bracci;
        std::size_t archi;
    };
    for (const Caso& c : {Caso{135, 2, 2}, Caso{135, 4, 4}, Caso{180, 4, 4}, Caso{90, 2, 0}, Caso{90, 4, 0}}) {
        SCOPED_TRACE(c.chiusura * 10 + c.bracci);
        const DisegnoSezione g = GeometriaSezioneCampata(Sezione(40, 120, 30, c.chiusura, c.bracci), 2, 4);
        const std::vector<ArcoSezione> archi = g.di_tipo<ArcoSezione>();
        EXPECT_EQ(archi.size(), c.archi);
        // The web's closure: bend centre one radius inside the top-left inner corner.
        if (!archi.empty()) {
            EXPECT_DOUBLE_EQ(archi[0].xc, 200 + 4 + 1);
            EXPECT_DOUBLE_EQ(archi[0].yc, 230 - 4 - 1);
            EXPECT_DOUBLE_EQ(archi[0].inizio, c.chiusura == 135 ? rt::kPi / 4 : 0);
            EXPECT_DOUBLE_EQ(archi[0].fine, c.chiusura == 135 ? 1.25 * rt::kPi : 1.5 * rt::kPi);
        }
        // Four legs add two lines across the web and two across the flange.
        std::size_t staffe = 0;
        for (const TrattoSezione& t : g.di_tipo<TrattoSezione>()) staffe += t.strato == StratoSezione::Staffa ? 1 : 0;
        const std::size_t gambe = c.chiusura == 90 ? 0 : 2 * (archi.size());
        EXPECT_EQ(staffe, 8 + 3 + gambe + (c.bracci == 4 ? 4 : 0));
    }
    // No flange height: the web's width and one height dimension over the whole height; every
    // stirrup line inside the concrete.
    const DisegnoSezione r = GeometriaSezioneCampata(Sezione(40, 40, 0, 135, 2), 2, 2);
    const std::vector<QuotaSezione> q = r.di_tipo<QuotaSezione>();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_DOUBLE_EQ(q[0].x2 - q[0].x1, 40);
    EXPECT_DOUBLE_EQ(q[1].y2 - q[1].y1, 80);
    for (const TrattoSezione& t : r.di_tipo<TrattoSezione>())
        for (const double y : {t.y1, t.y2}) EXPECT_TRUE(y >= 150 - 1e-9 && y <= 230 + 1e-9) << y;
}

}  // namespace
}  // namespace dunor::test
