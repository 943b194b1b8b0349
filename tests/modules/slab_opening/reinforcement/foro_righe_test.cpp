// The rim beams' new bar and block rows and the lengths and labels rebuilt from a row's members,
// against the lengths worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);
std::string trim(std::string_view s) { return rt::trim(s); }

class RigheForo : public ::testing::Test {
protected:
    void SetUp() override {
        a.Ferri.Dimensiona(10, 6);
        a.Staffe.Dimensiona(10);
        c.LunghezzaNettaTrave = 300;
        c.AltezzaStaffa = 40;
        c.OrigineYStaffe = -20;
        c.PassoStaffe = 20;
        c.YCursore = -75;
        c.OrigineXFeTraVert = 12;
        c.ScalaFeTraVert = 0.5;
        c.Copriferro = 3;
        c.FiMinPrinc = 12;
        c.FiMinStaf = 8;
        c.AncStaf = 10;
        c.AltezzaTesto = 4;
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    int blocco(double inizio = 0, double fine = -1) {
        ++a.NumStaffe;
        LeggiFerroForo(a, c, "centro", inizio, fine);
        return a.NumStaffe;
    }
    StatoArmature a;
    ContestoRigheForo c;
};

TEST_F(RigheForo, NewBarTakesItsKindDefaultsAndTheBeamsLength) {
    for (const char* k : {"dir_sup", "dir_inf"}) {
        SCOPED_TRACE(k);
        ++a.NumFerri;
        const int n = a.NumFerri;
        LeggiFerroForo(a, c, k);
        const auto& f = a.Ferri;
        EXPECT_EQ(trim(f.TipoFerro(n)), k);
        EXPECT_EQ(trim(f.DescrizioneFerro(n)), std::string(k) == "dir_sup" ? "Diritto superiore" : "Diritto inferiore");
        EXPECT_EQ(f.NumPosizione(n), n);
        EXPECT_EQ(a.TipoSelezione, "Long");
        EXPECT_EQ(a.FerroSel, n);
        EXPECT_EQ(f.NumVertici(n), 2);
        EXPECT_EQ(f.Diametro(n), 12);
        EXPECT_EQ(f.NumFerriGruppo(n), 2);
        EXPECT_EQ(f.SpessoreLinea(n), 2);
        EXPECT_EQ(f.RiservaFerro1(n), 1);
        EXPECT_EQ(trim(f.FontFiNome(n)), "Arial");
        EXPECT_EQ(f.FontFiDim(n), 9);
        EXPECT_EQ(f.MostraQuote(n), 1);
        EXPECT_DOUBLE_EQ(f.XVertice(n, 1), 12);
        EXPECT_DOUBLE_EQ(f.XVertice(n, 2), 312);
        EXPECT_DOUBLE_EQ(f.YVertice(n, 2), -75);
        EXPECT_DOUBLE_EQ(f.LunghezzaFerro(n), 300);
    }
    // Any other kind writes nothing.
    ++a.NumFerri;
    LeggiFerroForo(a, c, "mol_sin");
    EXPECT_EQ(a.Ferri.NumVertici(a.NumFerri), 0);
}

TEST_F(RigheForo, NewBlockSpansCountsAndIsNeverSelected) {
    // Fine omitted: to the net length; 300 at 20: 15 spacings, 16 stirrups.
    const int j = blocco();
    const auto& s = a.Staffe;
    EXPECT_EQ(trim(s.TipoBlocco(j)), "centro");
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 1), 12);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 2), 312);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 1), -23);  // top face less the cover
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 4), -63);
    EXPECT_DOUBLE_EQ(s.Lbloc(j), 300);
    EXPECT_EQ(trim(s.TestoBlocco(j)), "16 " + fi + "8/20\"");
    EXPECT_DOUBLE_EQ(s.YEtichettaBlocco(j), -63 + 3 - 3 * 0.5);
    EXPECT_EQ(s.FiBloc(j), 8);
    EXPECT_EQ(s.BracBloc(j), 2);
    EXPECT_EQ(s.ChiusuraStaf(j), 135);
    EXPECT_EQ(s.ColoreContornoBlocco(j), 8);
    EXPECT_DOUBLE_EQ(s.LancStaf(j), 10);
    EXPECT_EQ(s.MostraPosStaf(j), 0);
    // Shorter than one spacing: 1 stirrup; a second block in a row: still nothing selected.
    const int k = blocco(100, 115);
    EXPECT_DOUBLE_EQ(a.Staffe.XVerticeBlocco(k, 1), 112);
    EXPECT_EQ(trim(a.Staffe.TestoBlocco(k)), "1 " + fi + "8/20\"");
    EXPECT_EQ(a.StaffaSel, 0);
    EXPECT_EQ(a.TipoSelezione, "Staf");
    // A fractional spacing prints with the user's separator.
    rt::set_decimal_separator(',');
    c.PassoStaffe = 12.5;
    EXPECT_EQ(trim(a.Staffe.TestoBlocco(blocco(0, 50))), "5 " + fi + "8/12,5\"");
}

// One bar of each end rule, its total worked by hand, and the label rounded to whole cm.
TEST_F(RigheForo, BarLengthsByEndCodesAndPieces) {
    struct Caso {
        const char* tipo;
        int vertici;
        double x[4];
        double lsin, ldes, es, ed, dxs, dys, dxd, dyd;
        double tratti, totale;
        const char* testo;
    };
    const Caso casi[] = {
        // 180 with DeltaXSin −15 adds 15; 0 with DeltaXDes 12 adds 12.
        {"dir_inf", 2, {0, 100, 0, 0}, 0, 0, 180, 0, -15, 0, 12, 0, 100, 127, "2ø16   L=127"},
        // 135 and 45 with offsets 3 and 4 add 5 each.
        {"dir_sup", 2, {0, 100, 0, 0}, 0, 0, 135, 45, 3, 4, 3, 4, 100, 110, "2ø16   L=110"},
        // A code not in the table adds nothing.
        {"dir_sup", 2, {0, 100, 0, 0}, 0, 0, 77, 78, 5, 5, 5, 5, 100, 100, "2ø16   L=100"},
        // A "dir_inf" bar 300 long with legs of 10 and 10 (the layout's bottom bar).
        {"dir_inf", 2, {10, 310, 0, 0}, 0, 0, 90, 90, 0, 10, 0, 10, 300, 320, "2ø16   L=320"},
        // Two pieces of 100 and 150, anchorages 40 each, legs 10 and 12: each piece carries both
        // anchorages and both legs, as the layout lays them: 250 + 2·80 + 2·10 + 2·12.
        {"dir_sup", 4, {0, 100, 120, 270}, 40, 40, 270, 270, 0, -10, 0, -12, 250, 454, "2ø16   L=454"},
        // Side-face bars: the signed Y shifts; −10 lowers the total by 10.
        {"dir_par", 2, {0, 200, 0, 0}, 0, 0, 0, 0, 0, -10, 0, 0, 200, 190, "2+2ø16   L=190"},
        // 349.6 is printed 350.
        {"dir_inf", 2, {0, 349.6, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, 349.6, 349.6, "2ø16   L=350"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.tipo << " " << k.totale);
        auto& f = a.Ferri;
        f.TestoFerro(1) = "vecchio";
        f.TipoFerro(1) = k.tipo;
        f.NumVertici(1) = k.vertici;
        for (int v = 0; v < 4; ++v) f.XVertice(1, v + 1) = k.x[v];
        f.LancSin(1) = k.lsin, f.LancDes(1) = k.ldes;
        f.EstremoSin(1) = k.es, f.EstremoDes(1) = k.ed;
        f.DeltaXSin(1) = k.dxs, f.DeltaYSin(1) = k.dys, f.DeltaXDes(1) = k.dxd, f.DeltaYDes(1) = k.dyd;
        f.NumFerriGruppo(1) = 2;
        f.Diametro(1) = 16;
        double L = -1;
        AggiornaValoriForo(a, k.tipo, 1, &L);
        EXPECT_NEAR(f.LunghezzaFerro(1), k.tratti, 1e-9);
        EXPECT_NEAR(L, k.totale, 1e-9);
        std::string atteso = k.testo;
        atteso.replace(atteso.find("ø"), std::string("ø").size(), fi);
        EXPECT_EQ(trim(f.TestoFerro(1)), atteso);
        EXPECT_EQ(trim(f.EtichettaFe2(1)), "vecchio");  // the label before the refresh
    }
}

TEST_F(RigheForo, BlockRefreshCountsAndLeavesBarsAlone) {
    ++a.NumFerri;
    LeggiFerroForo(a, c, "dir_inf");
    AggiornaValoriForo(a, "dir_inf", 1);
    const std::string barra = a.Ferri.TestoFerro(1).str();
    const int j = blocco();
    auto& s = a.Staffe;
    struct Caso { double lunghezza, passo; const char* testo; };
    // 95 at 20: 4.75 truncated plus 1; 100 at 20: 6; a spacing of 0: no count, the blank first.
    for (const Caso& k : {Caso{95, 20, "5 ø8/20\""}, Caso{100, 20, "6 ø8/20\""}, Caso{100, 0, " ø8/0\""}}) {
        SCOPED_TRACE(k.testo);
        s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 1) + k.lunghezza;
        s.PasBloc(j) = k.passo;
        AggiornaValoriForo(a, "centro", j);
        std::string atteso = k.testo;
        atteso.replace(atteso.find("ø"), std::string("ø").size(), fi);
        EXPECT_DOUBLE_EQ(s.Lbloc(j), k.lunghezza);
        EXPECT_EQ(s.TestoBlocco(j).str().substr(0, atteso.size()), atteso);
    }
    EXPECT_EQ(a.Ferri.TestoFerro(1).str(), barra);
    // A label longer than 30 characters is cut at 30 (1e9 / 0.123456789 = 8100000073.7, + 1);
    // an unknown kind changes nothing.
    s.FiBloc(j) = 123456789;
    s.PasBloc(j) = 0.123456789;
    s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 1) + 1e9;
    AggiornaValoriForo(a, "centro", j);
    const std::string t = s.TestoBlocco(j).str();
    int caratteri = 0;
    for (const char ch : t) caratteri += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    EXPECT_EQ(caratteri, 30);
    EXPECT_EQ(t.substr(0, 12), "8100000074 " + fi.substr(0, 1));
    const std::string prima = s.TestoBlocco(j).str();
    s.PasBloc(j) = 20;
    AggiornaValoriForo(a, "altro", j);
    EXPECT_EQ(s.TestoBlocco(j).str(), prima);
}

}  // namespace
}  // namespace dunor
