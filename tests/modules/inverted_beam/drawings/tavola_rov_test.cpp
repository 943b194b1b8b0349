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

// ---- stirrup schedule -----------------------------------------------------------------------

// One span of 400 without cantilevers: column 1 of the schedule at 80, its middle at 280.
TraveRovArmature TraveUnaCampata(double B, double Ba, double Ht, double Ha, int tipo) {
    TraveRovArmature t;
    t.n = 1;
    t.L = {0, 400, 0};
    t.W = {0, 40, 40};
    t.AltezzaTotale = {0, Ht, 0};
    t.H = {0, Ht - 6, 0};
    t.BaseAnima = {Ba, Ba, Ba};
    t.BaseMaggiore = {B, B, B};
    t.AltezzaAla = {Ha, Ha, Ha};
    t.TipoSezione = {tipo, tipo, tipo};
    t.AltezzaMax = Ht;
    t.Copriferro = 3;
    return t;
}

int Blocco(StatoArmature& a, double x1, double x2, int bracci, int chiusura = 135) {
    const int j = ++a.NumStaffe;
    StaffeTab& st = a.Staffe;
    st.XVerticeBlocco(j, 1) = x1;
    st.XVerticeBlocco(j, 2) = x2;
    st.BracBloc(j) = bracci;
    st.FiBloc(j) = 10;
    st.LancStaf(j) = 10;
    st.ChiusuraStaf(j) = chiusura;
    st.LunghezzaStaffa(j) = 236;
    st.LunghezzaStaffaAla(j) = 296;
    st.NumPosizioneBlocco(j) = j;
    st.MostraNumSt(j) = st.MostraLstaf(j) = st.MostraQuoteStaf(j) = st.MostraPosStaf(j) = 1;
    st.FontFiDimBlocco(j) = st.FontQuoDimBlocco(j) = st.FontPosDimBlocco(j) = 8;
    return j;
}

TEST_F(TavolaRov, ScheduleGoverningBlocks) {
    const TraveRovArmature t = TraveUnaCampata(30, 30, 50, 0, 1);
    StatoArmature a;
    a.Staffe.Dimensiona(5);
    platform::Surface pic(820, 300);
    // No blocks: heading, beam line and the two column marks only.
    EsitoDistintaRov e = VistaArm_DistintaStaf(pic, t, a, {}, {4, 4, 4});
    EXPECT_TRUE(e.righe.empty());
    EXPECT_EQ(e.telaio.XAppoggiVista, (std::vector<double>{80, 80, 480}));
    EXPECT_EQ(Linee(pic, 4).size(), 0u);
    EXPECT_EQ(Linee(pic, 8).size(), 6u);
    ASSERT_EQ(Ops<platform::TextOp>(pic).size(), 1u);
    EXPECT_EQ(Ops<platform::TextOp>(pic)[0].text, "Distinta Staffe ");
    EXPECT_EQ(e.scelta.NumBracciStaffe, (std::vector<int>{4, 4, 4}));

    // A block ending on the middle governs; a later block containing it wins; a reversed one
    // governs nothing; the free end (middle 80) lies in no block and keeps its legs.
    Blocco(a, 100, 280, 4);
    Blocco(a, 250, 300, 2);
    Blocco(a, 300, 200, 4);
    e = VistaArm_DistintaStaf(pic, t, a, {}, {4, 4, 4});
    EXPECT_EQ(e.scelta.BloccoStaffeCampata, (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(e.scelta.NumBracciStaffe, (std::vector<int>{4, 2, 4}));
    ASSERT_EQ(e.righe.size(), 1u);
    a.NumStaffe = 1;
    EXPECT_EQ(VistaArm_DistintaStaf(pic, t, a, {}, {}).scelta.BloccoStaffeCampata, (std::vector<int>{0, 1, 0}));
}

TEST_F(TavolaRov, ScheduleCountLabels) {
    const TraveRovArmature t = TraveUnaCampata(30, 30, 50, 0, 1);
    StatoArmature a;
    a.Staffe.Dimensiona(2);
    const int j = Blocco(a, 0, 500, 2);
    platform::Surface pic(820, 300);
    const auto testi = [&] {
        std::set<std::string> v;
        VistaArm_DistintaStaf(pic, t, a, {});
        for (const auto& o : Ops<platform::TextOp>(pic)) v.insert(o.text);
        return v;
    };
    EXPECT_TRUE(testi().count("St. " + fi + "10  L=236"));
    a.Staffe.MostraNumSt(j) = 0;
    EXPECT_TRUE(testi().count(" L=236"));
    a.Staffe.MostraLstaf(j) = 0;
    for (const std::string& x : testi()) EXPECT_EQ(x.find("L="), std::string::npos) << x;
    EXPECT_EQ(EtichettaStaffe(10, 236.4, 1, 0), "St. " + fi + "10");
}

TEST_F(TavolaRov, ScheduleCopyAtTrueSize) {
    // A tall rectangle 30 × 50, cover 3, two legs: the copy's outline is 24 × 44 on the sheet,
    // its lower-left corner at m + 20 + W/3 and at the sheets' section row.
    const TraveRovArmature t = TraveUnaCampata(30, 30, 50, 0, 1);
    StatoArmature a;
    a.Staffe.Dimensiona(2);
    Blocco(a, 0, 500, 2);
    platform::Surface pic(820, 300), foglio(1200, 800);
    auto& d = Disegno;
    d.PicDisegno = &foglio;
    d.DisegnoSuSchermo = d.EsportazioneDXF = d.StampaInCorso = false;
    d.ColoreTesto = 2;
    const CopiaDistintaRov c{true, -500, 20, 100};
    const EsitoDistintaRov e = VistaArm_DistintaStaf(pic, t, a, c);
    const std::vector<platform::LineOp> rosse = Linee(foglio, 4);
    ASSERT_FALSE(rosse.empty());
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& l : rosse) {
        x0 = std::min({x0, l.x1, l.x2}), x1 = std::max({x1, l.x1, l.x2});
        y0 = std::min({y0, -l.y1, -l.y2}), y1 = std::max({y1, -l.y1, -l.y2});
    }
    EXPECT_NEAR(x1 - x0, 24, 1e-9);
    EXPECT_NEAR(y1 - y0, 44, 1e-9);
    EXPECT_NEAR(x0, 280 + 20 + 24.0 / 3, 1e-9);
    EXPECT_NEAR(y0, -500 - 20 + 100 + 3 - 50, 1e-9);
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(d.UsaCoordAss, 1);
    // The bend on the sheet: radius 1 about one radius inside the top-left corner, 45° … 225°.
    const std::vector<platform::CircleOp> archi = Ops<platform::CircleOp>(foglio);
    ASSERT_EQ(archi.size(), 1u);
    EXPECT_NEAR(archi[0].x, x0 + 1, 1e-9);
    EXPECT_NEAR(-archi[0].y, y1 - 1, 1e-9);
    EXPECT_NEAR(archi[0].start, rt::kPi / 4, 1e-12);
    EXPECT_NEAR(archi[0].end, 1.25 * rt::kPi, 1e-12);
}

// ---- the sheet ----------------------------------------------------------------------------

// A run of three spans with its bars laid out, span 2 deeper than span 1, and the pictures.
struct Foglio {
    RisultatiTraveRov r;
    TraveRovArmature t;
    platform::HeadlessBackend ui;
    platform::Form f{"TraveRov"};
    platform::PictureBox pic6{f, "PicArm6"};
    platform::Surface pic5{820, 300};
    platform::Surface sheet{1600, 1000};
    explicit Foglio(double sbalzo) {
        DatiTraveRov d = DatiTraveRovEsempio(3, sbalzo, 150);
        d.AltezzaTotale[2] = 100;
        DatiMateriali base;
        base.TipoAcciaio = "B450C";
        r = AnalisiWinkler(d, MaterialiTraveRov(d, base), OpzioniTraveRov{});
        pic6.resize(820, 654);
        EditorTraveRov e;
        t = TraveRovArmatureDa(r, OpzioniArmatureRov{});
        PreparaTabelleRov(Armature, e, r.n);
        PredisposizioneFerri(Armature, e, t, r);
        Vista.YOrigineSalv = -900;
        Disegno.DisegnoSuSchermo = Disegno.EsportazioneDXF = Disegno.StampaInCorso = false;
    }
    EsitoTavolaRov Disegna() {
        TavolaTraveRov tv;
        tv.Risultati = &r;
        tv.Trave = &t;
        tv.PicArm6 = &pic6;
        tv.PicArm5 = &pic5;
        return Esegui_Dis_e_Dxf(tv, sheet);
    }
};

TEST_F(TavolaRov, OneFrameForTheWholeSheet) {
    Foglio F(155);
    ASSERT_TRUE(F.r.Riuscito) << F.r.Messaggio;
    const TraveRovArmature& t = F.t;
    // A top bar 5 cm left of column 2, in span 1 (80 deep; span 2 is 100).
    StatoArmature& a = Armature;
    const int i = ++a.NumFerri;
    a.Ferri.TipoFerro(i) = "dir_sup";
    a.Ferri.NumVertici(i) = 2;
    a.Ferri.XVertice(i, 1) = t.XA[2] - 8;
    a.Ferri.XVertice(i, 2) = t.XA[2] - 2;
    a.Ferri.LunghezzaFerro(i) = 6;
    a.Ferri.NumFerriGruppo(i) = 2;
    a.Ferri.Diametro(i) = 16;
    a.Ferri.TestoFerro(i) = "2" + fi + "16 L=6";
    const EsitoTavolaRov e = F.Disegna();
    ASSERT_EQ(e.X.size(), 5u);
    EXPECT_DOUBLE_EQ(e.Delta, 10);
    EXPECT_DOUBLE_EQ(e.X[1], 240);
    EXPECT_DOUBLE_EQ(F.r.XInizioCampata[1], 230);
    for (int k = 0; k <= 4; ++k) EXPECT_NEAR(e.X[k], t.XA[k], 0.01);

    // Column axes: the dashes 4 long under the elevation stand on the editor's columns.
    std::set<long> assi;
    const double y0 = e.YRifDis - 2 * 20 - 100 - 40;
    for (const auto& l : Linee(F.sheet, 8))
        if (l.x1 == l.x2 && std::fabs(l.y1 - l.y2) == 4 && -std::max(l.y1, l.y2) <= y0 + 1e-9)
            assi.insert(std::lround(l.x1 * 100));
    std::set<long> colonne;
    for (int k = 1; k <= 4; ++k) colonne.insert(std::lround(t.XA[k] * 100));
    EXPECT_EQ(assi, colonne);
    // Column faces from the column tops, 20 either side of each axis (and the cantilevers' ends).
    for (const auto& l : Linee(F.sheet, 0)) {
        if (l.x1 != l.x2 || std::fabs(std::min(-l.y1, -l.y2) - e.Ybot) > 200) continue;
        if (std::fabs(-l.y1 - e.YRifDis) > 1e-9 && std::fabs(-l.y2 - e.YRifDis) > 1e-9) continue;
        bool faccia = false;
        for (int k = 1; k <= 4; ++k) faccia = faccia || std::fabs(std::fabs(l.x1 - t.XA[k]) - 20) < 0.01;
        EXPECT_TRUE(faccia) << l.x1;
    }
    // The resisting moment over the moment band: from the left free end to the right one.
    double rx0 = 1e9, rx1 = -1e9;
    for (const auto& l : Linee(F.sheet, 3))
        if (-l.y1 > e.YT + e.hT + 1 && -l.y2 > e.YT + e.hT + 1) rx0 = std::min({rx0, l.x1, l.x2}), rx1 = std::max({rx1, l.x1, l.x2});
    EXPECT_NEAR(rx0, t.XA[0], 0.01);
    EXPECT_NEAR(rx1, t.XA[4] + 150, 0.01);
    // The stirrup copy on the same columns.
    ASSERT_EQ(e.Distinta.telaio.XAppoggiVista.size(), 5u);
    for (int k = 0; k <= 4; ++k) EXPECT_NEAR(e.Distinta.telaio.XAppoggiVista[k], e.X[k], 0.01);
    ASSERT_FALSE(e.Distinta.righe.empty());
    for (const RigaDistintaRov& rg : e.Distinta.righe)
        EXPECT_NEAR(rg.schizzi[0].gruppo.CX, e.X[rg.campata] + t.L[rg.campata] / 2 + 10, 0.01);  // an inverted T
    // The hand bar's level is span 1's: 80 less the cover above the bottom face.
    bool trovato = false;
    for (const auto& l : Linee(F.sheet, 12))
        if (l.y1 == l.y2 && std::fabs(l.x1 - (t.XA[2] - 8 - a.Ferri.LancSin(i))) < 1e-9 &&
            std::fabs(l.x2 - (t.XA[2] - 2 + a.Ferri.LancDes(i))) < 1e-9)
            trovato = trovato || std::fabs(-l.y1 - (e.Ybot + 76)) < 1e-9;
    EXPECT_TRUE(trovato);
    EXPECT_GT(e.Sezioni, 0);
}

TEST_F(TavolaRov, WithoutShiftTheSheetIsTheAnalysisFrame) {
    Foglio F(150);
    ASSERT_TRUE(F.r.Riuscito) << F.r.Messaggio;
    const EsitoTavolaRov e = F.Disegna();
    EXPECT_DOUBLE_EQ(e.Delta, 0);
    for (int k = 0; k <= 4; ++k) EXPECT_NEAR(e.X[k], F.r.XInizioCampata[k], 1e-9);
    EXPECT_EQ(e.SM, ScalaTavolaRov(F.r.MomentoMaxDiagramma, 200));
    // A second pass draws the same sheet and the same weight, which is every bar and block once.
    const std::vector<platform::DrawOp> prima = F.sheet.ops();
    double peso = 0;
    for (int i = 1; i <= Armature.NumFerri; ++i) peso += PesoFerroTavola(Armature.Ferri, i);
    for (int j = 1; j <= Armature.NumStaffe; ++j) peso += PesoBloccoTavola(Armature.Staffe, j);
    const EsitoTavolaRov e2 = F.Disegna();
    const std::vector<platform::DrawOp> dopo = F.sheet.ops();
    ASSERT_EQ(dopo.size(), prima.size());
    for (std::size_t k = 0; k < dopo.size(); ++k)
        if (!(dopo[k] == prima[k])) {
            ADD_FAILURE() << "op " << k << " of kind " << dopo[k].index() << " differs";
            break;
        }
    EXPECT_GT(peso, 0);
    EXPECT_NEAR(e2.PesoTotaleFerri, peso, 1e-9);
    EXPECT_NEAR(Armature.PesoTotaleFerri, peso, 1e-9);
    // The picture of the sheet for the docs: its lines and arcs replayed onto a page that holds it.
    if (const char* dir = std::getenv("DUNOR_DOCS_DIR")) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& l : Ops<platform::LineOp>(F.sheet))
            x0 = std::min({x0, l.x1, l.x2}), x1 = std::max({x1, l.x1, l.x2}), y0 = std::min({y0, l.y1, l.y2}),
            y1 = std::max({y1, l.y1, l.y2});
        const double m = 20, w = x1 - x0 + 2 * m, h = y1 - y0 + 2 * m;
        platform::Surface png(2400, static_cast<int>(2400 * h / w));
        png.scale(x0 - m, y0 - m, x1 + m, y1 + m);
        for (const auto& l : Ops<platform::LineOp>(F.sheet)) png.line(l.x1, l.y1, l.x2, l.y2, l.color);
        for (const auto& c : Ops<platform::CircleOp>(F.sheet))
            if (c.arc) png.arc(c.x, c.y, c.radius, c.start, c.end, c.color);
            else png.circle(c.x, c.y, c.radius, c.color);
        ASSERT_TRUE(png.render().save_png((fs::path(dir) / "tavola_rov.png").string()));
    }
}

}  // namespace
}  // namespace dunor::test
