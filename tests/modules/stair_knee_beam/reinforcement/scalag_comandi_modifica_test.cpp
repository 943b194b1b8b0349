// The edit words on the stair's bars and blocks, against values worked here from the frame of the
// test stair (left support at 80, span 540, landings 130 and 110, knees c·tan(α/2) and
// (H − c)·tan(α/2) past each landing, D = 44): the steps and their bounds, the alignments on the
// supports and knees, the squaring on the landings and the flight, the blocks stretched between
// the column faces or laid on the cover lines (the flight block's corners on the two cover lines of
// the flight), and the stirrup's cut length by its legs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/stair_knee_beam/reinforcement/scalag_comandi_modifica.h"
#include "runtime/text.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

const double kD = 44;

struct Comandi : ::testing::Test {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    ContestoComandiSG c;
    void SetUp() override { PreparaTabelleSG(a, e); }
    int bar(std::string_view tipo, double x, double y = -20) {
        e.XCursore = x, e.YCursore = y;
        ++a.NumFerri;
        LeggiFerroSG(a, e, t, tipo);
        return a.NumFerri;
    }
    int blocco(std::string_view tipo, int tratto, double da, double al) {
        e.TrattoCorrente = tratto;
        e.XCursore = t.OrigineArm[static_cast<std::size_t>(tratto)] + t.LuceTratti[static_cast<std::size_t>(tratto)] / 2;
        ++a.NumStaffe;
        LeggiFerroSG(a, e, t, tipo, da, al);
        return a.NumStaffe;
    }
    EsitoComandoSG ferro(int i, const char* w) {
        a.TipoSelezione = "Long", a.FerroSel = i;
        return EseguiComandoSG(a, e, t, c, w);
    }
    EsitoComandoSG staffa(int j, const char* w) {
        a.TipoSelezione = "Staf", a.StaffaSel = j;
        return EseguiComandoSG(a, e, t, c, w);
    }
};

TEST_F(Comandi, StepsHoldAtTheirBoundsAndRefreshTheLabel) {
    const int i = bar("inf_pos", 300);
    const int j = blocco("sinistra", 1, 0, 100);
    auto& f = a.Ferri;
    auto& s = a.Staffe;
    c.NumDiametri = 13;  // 6 … 30
    c.PassoMinStaf = 8;
    struct Caso {
        const char* parola;
        int fi_prima;      // bar's or block's diameter before
        int fi_dopo;
        int num_prima, num_dopo;
        double passo_prima, passo_dopo;
    } casi[] = {
        {"Long_AumentaFi", 28, 30, 2, 2, 15, 15},     {"Long_AumentaFi", 30, 30, 2, 2, 15, 15},
        {"Long_DiminuisceFi", 8, 6, 2, 2, 15, 15},    {"Long_DiminuisceFi", 6, 6, 2, 2, 15, 15},
        {"Long_AumentaNum", 12, 12, 40, 41, 15, 15},  {"Long_DiminuisceNum", 12, 12, 1, 1, 15, 15},
        {"Long_DiminuisceNum", 12, 12, 3, 2, 15, 15}, {"Staf_AumentaFi", 30, 30, 2, 2, 15, 15},
        {"Staf_AumentaFi", 10, 12, 2, 2, 15, 15},     {"Staf_DiminuisceFi", 6, 6, 2, 2, 15, 15},
        {"Staf_AumentaPasso", 8, 8, 2, 2, 40, 41},    {"Staf_DiminuiscePasso", 8, 8, 2, 2, 8.5, 8},
        {"Staf_DiminuiscePasso", 8, 8, 2, 2, 12, 11},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.parola) + " from " + std::to_string(k.fi_prima));
        const bool blocco_ = std::string(k.parola).starts_with("Staf");
        if (blocco_) {
            s.FiBloc(j) = k.fi_prima, s.PasBloc(j) = k.passo_prima;
            EXPECT_EQ(staffa(j, k.parola), EsitoComandoSG::Modificata);
            EXPECT_EQ(s.FiBloc(j), k.fi_dopo);
            EXPECT_DOUBLE_EQ(s.PasBloc(j), k.passo_dopo);
            EXPECT_NE(s.TestoBlocco(j).str().find("/" + std::to_string(static_cast<int>(k.passo_dopo)) + "\""), std::string::npos)
                << s.TestoBlocco(j).str();
        } else {
            f.Diametro(i) = k.fi_prima, f.NumFerriGruppo(i) = k.num_prima;
            EXPECT_EQ(ferro(i, k.parola), EsitoComandoSG::Modificata);
            EXPECT_EQ(f.Diametro(i), k.fi_dopo);
            EXPECT_EQ(f.NumFerriGruppo(i), k.num_dopo);
            EXPECT_TRUE(rt::trim(f.TestoFerro(i).str())
                            .starts_with(std::to_string(k.num_dopo) + std::string(rt::kDiameterSign) +
                                         std::to_string(k.fi_dopo)))
                << f.TestoFerro(i).str();
        }
    }
}

TEST_F(Comandi, AWordActsOnlyOnItsKindOfSelection) {
    const int i = bar("inf_pos", 300);
    const int j = blocco("sinistra", 1, 0, 100);
    const int fi = a.Staffe.FiBloc(j);
    a.TipoSelezione = "Long", a.FerroSel = i;
    EXPECT_EQ(EseguiComandoSG(a, e, t, c, "Staf_AumentaFi"), EsitoComandoSG::Nessuna);
    EXPECT_EQ(a.Staffe.FiBloc(j), fi);
    EXPECT_EQ(EseguiComandoSG(a, e, t, c, "Long_Elimina"), EsitoComandoSG::Elimina);
    EXPECT_EQ(EseguiComandoSG(a, e, t, c, "Long_Modifica"), EsitoComandoSG::Dialogo);
    EXPECT_EQ(EseguiComandoSG(a, e, t, c, "Zoom Piu"), EsitoComandoSG::Ignota);
    a.TipoSelezione = "LabFer";
    EXPECT_EQ(EseguiComandoSG(a, e, t, c, "Long_AumentaNum"), EsitoComandoSG::Nessuna);
    a.TipoSelezione = "Staf", a.StaffaSel = j;
    EXPECT_EQ(EseguiComandoSG(a, e, t, c, "Staf_Elimina"), EsitoComandoSG::Elimina);
    EXPECT_EQ(EseguiComandoSG(a, e, t, c, "Staf_Modifica"), EsitoComandoSG::Dialogo);
    a.StaffaSel = a.NumStaffe + 1;  // a row a deletion took away
    EXPECT_EQ(EseguiComandoSG(a, e, t, c, "Staf_AumentaPasso"), EsitoComandoSG::Nessuna);
}

TEST_F(Comandi, AlignOnTheSupportsKneesAndFaces) {
    t = prova::telaio(170, 60, 40);  // O0 = 20, O1 = 80, O2 = 620
    const double O0 = t.OrigineArm[0], O1 = t.OrigineArm[1], O2 = t.OrigineArm[2];
    const double Q = t.AscissaGinocchioSx1, R = t.AscissaGinocchioDx1, U = t.AscissaGinocchioSx2, S = t.AscissaGinocchioDx2;
    const double ds = kD / std::sin(t.AngoloRampa), c3 = 3;
    auto& f = a.Ferri;
    struct Caso {
        const char* tipo;
        double x;  // where it is dropped
        int tratto;
        std::vector<double> X;  // the abscissae after, by hand
        int rif;                // the vertex the labels follow
    } casi[] = {
        {"app_sup", O1 + 50, 1, {O1 - 60 + c3, O1 + Q}, 1},
        {"app_inf", O2 - 50, 1, {O1 + S, O1 + 540 + 40 - c3}, 1},
        {"sup_pos", O1 + 270, 1, {O1 + Q, O1 + R, O1 + 540}, 1},
        {"inf_neg", O1 + 270, 1, {O1 + U, O1 + S, O1 + 540}, 1},
        {"inf_pos", O1 + 270, 1, {O1, O1 + U, O1 + S}, 1},
        {"sup_neg", O1 + 270, 1, {O1, O1 + Q, O1 + R}, 1},
        {"pie_pos", O1 + 270, 1, {O1, O1 + Q + ds, O1 + R + ds, O1 + 540}, 1},
        {"mol_sin", O0 + 20, 0, {0, O0 + c3, O0 + c3, O1}, 2},
        {"mol_des", O2 + 20, 2, {0, O2 + 40 - c3, O2 + 40 - c3, O2}, 2},
        {"dir_par", O1 + 270, 1, {O1, O1 + 540}, 1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        e.TrattoCorrente = k.tratto;
        const int i = bar(k.tipo, k.x);
        // Displaced first, so the alignment has something to undo.
        for (int v = 1; v <= f.NumVertici(i); ++v) f.XVertice(i, v) += 7;
        f.XEtichettaFi(i) += 7, f.XEtichettaPos(i) += 7;
        const double x1 = f.XVertice(i, 1), x_rif = f.XVertice(i, k.rif);
        const double lab = f.XEtichettaFi(i), pos = f.XEtichettaPos(i);
        c.TrattoCorrente = k.tratto;
        ASSERT_EQ(ferro(i, "Long_AllineaAssiPil"), EsitoComandoSG::Modificata);
        for (std::size_t v = 0; v < k.X.size(); ++v) {
            if (v == 0 && k.rif == 2) continue;  // a hairpin's first vertex moves with vertex 2
            EXPECT_NEAR(f.XVertice(i, static_cast<int>(v) + 1), k.X[v], 1e-9) << "vertex " << v + 1;
        }
        const double d = f.XVertice(i, k.rif) - x_rif;
        if (k.rif == 2) {
            EXPECT_NEAR(f.XVertice(i, 1), x1 + d, 1e-9);
        }
        EXPECT_NEAR(f.XEtichettaFi(i), lab + d, 1e-9);
        EXPECT_NEAR(f.XEtichettaPos(i), pos + d, 1e-9);
    }
    // A straight bar over the flight ("C1") stays where it is.
    const int i = bar("dir_par", O1 + 270);
    f.TipoFerro(i) = "app_sup";
    e.ZonaFerro[static_cast<std::size_t>(i)] = "C1";
    const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2);
    EXPECT_EQ(ferro(i, "Long_AllineaAssiPil"), EsitoComandoSG::Modificata);
    EXPECT_EQ(f.XVertice(i, 1), x1);
    EXPECT_EQ(f.XVertice(i, 2), x2);
}

TEST_F(Comandi, SquareOnTheLandingsAndTheFlight) {
    auto& f = a.Ferri;
    const double dl = t.DislivelloPianerottoli;
    // "sup_pos": vertex 2 at vertex 1 + Δ, vertex 3 level with it, both labels by vertex 3's change.
    int i = bar("sup_pos", 350);
    f.YVertice(i, 2) += 5, f.YVertice(i, 3) -= 9;
    double y1 = f.YVertice(i, 1), y3 = f.YVertice(i, 3), lab = f.YEtichettaFi(i), pos = f.YEtichettaPos(i);
    ASSERT_EQ(ferro(i, "Long_AllineaRampa"), EsitoComandoSG::Modificata);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 2), y1 + dl);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 3), y1 + dl);
    EXPECT_DOUBLE_EQ(f.YEtichettaFi(i), lab + (y1 + dl - y3));
    EXPECT_DOUBLE_EQ(f.YEtichettaPos(i), pos + (y1 + dl - y3));
    // "inf_pos": the labels stay.
    i = bar("inf_pos", 350);
    f.YVertice(i, 3) += 4;
    y1 = f.YVertice(i, 1), lab = f.YEtichettaFi(i), pos = f.YEtichettaPos(i);
    ferro(i, "Long_AllineaRampa");
    EXPECT_DOUBLE_EQ(f.YVertice(i, 2), y1);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 3), y1 + dl);
    EXPECT_DOUBLE_EQ(f.YEtichettaFi(i), lab);
    EXPECT_DOUBLE_EQ(f.YEtichettaPos(i), pos);
    // A hairpin: its legs D apart.
    t = prova::telaio(170, 60, 0);
    e.TrattoCorrente = 0;
    i = bar("mol_sin", t.OrigineArm[0] + 20);
    f.YVertice(i, 3) += 6;
    ferro(i, "Long_AllineaRampa");
    EXPECT_DOUBLE_EQ(f.YVertice(i, 3), f.YVertice(i, 1) - kD);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 4), f.YVertice(i, 3));
}

TEST_F(Comandi, ASideBarCentresOnItsStretchKeepingItsLength) {
    auto& f = a.Ferri;
    const int i = bar("dir_par", 200);  // over the left landing
    const double lungo = std::hypot(f.XVertice(i, 2) - f.XVertice(i, 1), f.YVertice(i, 2) - f.YVertice(i, 1));
    const double m = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, lab = f.XEtichettaFi(i), y1 = f.YVertice(i, 1);
    ASSERT_EQ(ferro(i, "Long_AllineaRampa"), EsitoComandoSG::Modificata);
    const double centro = t.OrigineArm[1] + 270;
    EXPECT_NEAR((f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, centro, 1e-9);
    EXPECT_NEAR(std::hypot(f.XVertice(i, 2) - f.XVertice(i, 1), f.YVertice(i, 2) - f.YVertice(i, 1)), lungo, 1e-9);
    EXPECT_NEAR(f.XEtichettaFi(i), lab + centro - m, 1e-9);
    EXPECT_EQ(f.YVertice(i, 1), y1);
    EXPECT_GT(f.XVertice(i, 1), t.OrigineArm[0]) << "the bar stays on the stair";
}

TEST_F(Comandi, BlockBetweenTheColumnFacesAndItsStirrupLength) {
    t = prova::telaio(170, 60, 40);
    const double O0 = t.OrigineArm[0], O1 = t.OrigineArm[1], O2 = t.OrigineArm[2];
    auto& s = a.Staffe;
    struct Caso {
        int tratto;
        double x1, x2;
    } casi[] = {{0, O0 + 3, O1 - 15}, {1, O1 + 15, O2 - 15}, {2, O2 + 15, O2 + 40 - 3}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tratto);
        const int j = blocco(k.tratto == 1 ? "sinistra" : "unico", k.tratto, 10, 30);
        const double lab = s.XEtichettaBlocco(j), pos = s.XEtichettaPosBlocco(j), x1 = s.XVerticeBlocco(j, 1);
        c.TrattoCorrente = k.tratto;
        ASSERT_EQ(staffa(j, "Staf_AllineaFiloPil"), EsitoComandoSG::Modificata);
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 1), k.x1);
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 3), k.x1);
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 2), k.x2);
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 4), k.x2);
        EXPECT_DOUBLE_EQ(s.Lbloc(j), k.x2 - k.x1);
        EXPECT_DOUBLE_EQ(s.XEtichettaBlocco(j), lab + k.x1 - x1);
        EXPECT_DOUBLE_EQ(s.XEtichettaPosBlocco(j), pos + k.x1 - x1);
    }
    // The cut length by legs: B − 2c = 24, D = 44, hook 10; three legs keep what they had.
    const int j = 1;
    s.LancStaf(j) = 10;
    struct Bracci {
        int n;
        double B, H, attesa;
    } bracci[] = {{2, 30, 50, 20 + 48 + 88},
                  {4, 30, 50, 20 + 48 + 44 * 4.0 / 3.0},
                  {4, 60, 50, 20 + 54 * 4.0 / 3.0 + 2 * 44},
                  {3, 30, 50, 123.5}};
    for (const Bracci& b : bracci) {
        SCOPED_TRACE(b.n);
        t.BaseTrave = b.B, t.AltezzaTrave = b.H;
        s.BracBloc(j) = b.n, s.LunghezzaStaffa(j) = 123.5;
        staffa(j, "Staf_AllineaFiloPil");
        EXPECT_DOUBLE_EQ(s.LunghezzaStaffa(j), b.attesa);
    }
}

TEST_F(Comandi, BlockOnTheCoverLines) {
    auto& s = a.Staffe;
    const double O1 = t.OrigineArm[1], Q = t.AscissaGinocchioSx1, dl = t.DislivelloPianerottoli;
    const double yT = t.YOrigineArm - t.MargineDis - t.Copriferro;
    // Released exactly on the upper knee: the block is on the left (lower) landing.
    int j = blocco("sinistra", 1, 0, 100);
    for (int v = 1; v <= 4; ++v) s.YVerticeBlocco(j, v) += 12;
    const double lab = s.YEtichettaBlocco(j);
    c.TrattoSelezione = 1, c.XSelezione = O1 + Q;
    ASSERT_EQ(staffa(j, "Staf_AllineaCopriFe"), EsitoComandoSG::Modificata);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 1), yT - dl);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 2), yT - dl);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 3), yT - dl - kD);
    EXPECT_DOUBLE_EQ(s.YEtichettaBlocco(j), lab - 12);
    // Released over the right landing: the higher cover line.
    c.TrattoSelezione = 2, c.XSelezione = t.OrigineArm[2] + 1;
    staffa(j, "Staf_AllineaCopriFe");
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 1), yT);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(j, 4), yT - kD);
    // The flight block, moved off and laid back: its top corners on the flight's top cover line
    // through (O1 + Q, yT − Δ) at the flight's slope, its bottom ones on the line D / cos α below.
    const double al = t.AngoloRampa;
    const auto su_linea = [&](int v, double scarto) {
        const double y = yT - dl + std::tan(al) * (s.XVerticeBlocco(j, v) - O1 - Q) - scarto;
        EXPECT_NEAR(s.YVerticeBlocco(j, v), y, 1e-9) << "corner " << v;
    };
    j = blocco("centro", 1, 160, 380);
    for (int v = 1; v <= 4; ++v) s.YVerticeBlocco(j, v) -= 9;
    c.TrattoSelezione = 1, c.XSelezione = O1 + 250;
    staffa(j, "Staf_AllineaCopriFe");
    su_linea(1, 0), su_linea(2, 0), su_linea(3, kD / std::cos(al)), su_linea(4, kD / std::cos(al));
    // Falling flight: the same lines from the lower knee of the right landing's side.
    t = prova::telaio(-170);
    const double U = t.AscissaGinocchioSx2, al2 = t.AngoloRampa, yT2 = t.YOrigineArm - t.MargineDis - t.Copriferro;
    j = blocco("centro", 1, 160, 380);
    for (int v = 1; v <= 4; ++v) s.YVerticeBlocco(j, v) += 5;
    c.XSelezione = O1 + 250;
    staffa(j, "Staf_AllineaCopriFe");
    for (int v = 3; v <= 4; ++v)
        EXPECT_NEAR(s.YVerticeBlocco(j, v), yT2 - kD + std::tan(al2) * (s.XVerticeBlocco(j, v) - U - O1), 1e-9) << v;
    for (int v = 1; v <= 2; ++v)
        EXPECT_NEAR(s.YVerticeBlocco(j, v),
                    yT2 + std::tan(al2) * (s.XVerticeBlocco(j, v) - U - O1) + kD / std::cos(al2) - kD, 1e-9)
            << v;
}

}  // namespace
}  // namespace dunor
