// The lateral cantilever's bar and block words on tables its layout filled: the diameter and
// spacing bounds, each alignment's target worked out here from the geometry, a centred bar left
// alone, and nothing written anywhere when the selection names no row in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_comandi_ferri.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

StatoArmature Tavole() {
    RisultatiSbalzoLat r;
    r.Riuscito = true;
    r.FerriSupTrave = "2" + fi + "14", r.NumFerriSupTrave = 2;
    r.FerriInfTrave = "2" + fi + "12", r.NumFerriInfTrave = 2;
    r.FerriSbalzo = "3" + fi + "12";
    r.PassoStaffe = 25, r.DiametroStaffeTravetto = 8, r.NumBracciStaffe = 2;
    r.LunghezzaTraveContrappeso = 175, r.BaseTraveContrappeso = 25;
    r.AltezzaInternaTrave = 19, r.AltezzaInternaSbalzo = 15;
    GeometriaArmatureSbalzoLat g;
    g.LuceSbalzo = 150, g.BaseTraveBordo = 30, g.FasciaPiena = 25, g.InterasseTravetti = 50;
    g.AltezzaGradino = 4, g.AltezzaSbalzo = 20, g.AltezzaSolaio = 24, g.Copriferro = 2.5, g.Lateriz = 25;
    g.AncorL = 20, g.AncorDiritto = 40, g.AncStaf = 10, g.TipoEstremi = 3, g.FiMinPrinc = 12, g.FiMinStaf = 8;
    StatoArmature a;
    PredisposizioneFerriSbalzoLat(a, r, g, MisureTesto{});
    return a;
}

GeometriaComandiSbalzoLat Geometria() {
    GeometriaComandiSbalzoLat g;
    g.OrigineXFeSbalzo = 10, g.OrigineXFeContrappeso = 7, g.OrigineYFeContrappeso = 40;
    g.LungContrappeso = 175, g.DistFerriContrappeso = 19, g.BaseContrappeso = 25;
    g.BaseTraveBordo = 30, g.FasciaPiena = 25, g.LuceSbalzo = 150, g.Copriferro = 2.5, g.Lateriz = 25;
    g.FiMax = 30, g.FiMinPrinc = 12, g.FiMinStaf = 8, g.PassoMinStaf = 5;
    return g;
}

int Riga(const StatoArmature& a, const std::string& tipo) {
    for (int i = 1; i <= a.NumFerri; ++i)
        if (rt::trim(a.Ferri.TipoFerro(i).str()) == tipo) return i;
    return 0;
}

void Barra(StatoArmature& a, int i) { a.TipoSelezione = "Long", a.FerroSel = i, a.StaffaSel = 0; }
void Blocco(StatoArmature& a, int j) { a.TipoSelezione = "Staf", a.StaffaSel = j, a.FerroSel = 0; }

std::vector<double> Xs(const FerriLongTab& f, int i) {
    std::vector<double> x;
    for (int v = 1; v <= f.NumVertici(i); ++v) x.push_back(f.XVertice(i, v));
    x.push_back(f.XEtichettaFi(i));
    x.push_back(f.XEtichettaPos(i));
    return x;
}

TEST(ComandiFerriSbalzoLat, DiametriEPassoRestanoNeiLimiti) {
    const auto g = Geometria();
    struct Caso {
        const char* parola;
        bool blocco;
        double prima, dopo;
    } casi[] = {
        {"Long_AumentaFi", false, 28, 30},     {"Long_AumentaFi", false, 30, 30},
        {"Long_DiminuisceFi", false, 12, 12},  {"Long_DiminuisceFi", false, 16, 14},
        {"Staf_AumentaFi", true, 30, 30},      {"Staf_DiminuisceFi", true, 8, 8},
        {"Staf_DiminuisceFi", true, 10, 8},    {"Staf_DiminuiscePasso", true, 5.6, 5},
        {"Staf_DiminuiscePasso", true, 5, 5},  {"Staf_DiminuiscePasso", true, 20, 19},
        {"Staf_AumentaPasso", true, 20, 21},
    };
    for (const auto& c : casi) {
        auto a = Tavole();
        ASSERT_GE(a.NumStaffe, 1);
        const std::string w = c.parola;
        double valore = 0;
        EsitoComandoFerri e;
        if (c.blocco) {
            Blocco(a, 1);
            const bool passo = w.find("Passo") != std::string::npos;
            if (passo) a.Staffe.PasBloc(1) = c.prima; else a.Staffe.FiBloc(1) = static_cast<int>(c.prima);
            e = EseguiComandoFerriSbalzoLat(a, w, g);
            valore = passo ? a.Staffe.PasBloc(1) : a.Staffe.FiBloc(1);
            EXPECT_EQ(e, passo ? EsitoComandoFerri::BloccoPianta : EsitoComandoFerri::Blocco) << w;
        } else {
            Barra(a, 1);
            a.Ferri.Diametro(1) = static_cast<int>(c.prima);
            e = EseguiComandoFerriSbalzoLat(a, w, g);
            valore = a.Ferri.Diametro(1);
            EXPECT_EQ(e, EsitoComandoFerri::Barra) << w;
        }
        EXPECT_DOUBLE_EQ(valore, c.dopo) << w << " from " << c.prima;
    }
}

// Each target from the geometry by hand: the free end X0 + c for the bent bar's foot (vertex
// 4), the edge-beam face X0 + L - b/2 for the stepping bar's vertex 2, the support centre
// X0k + Lateriz/2 + F + (b + Lk)/2 for a joist bar's midpoint; the shape and the labels move as
// one piece.
TEST(ComandiFerriSbalzoLat, AllineamentiDelleBarre) {
    const auto g = Geometria();
    const double C = 7 + 25.0 / 2 + 25 + (30 + 175) / 2.0;
    struct Caso {
        const char* tipo;
        const char* parola;
        int vertice;  // 0: the midpoint of vertices 1 and 2
        double x;
    } casi[] = {
        {"pie_inf", "Long_AllineaAssiPil", 4, 10 + 2.5},
        {"pie_inf", "Long_CentraAppog", 4, 10 + 2.5},
        {"inf_sup", "Long_CentraAppog", 2, 10 + 150 - 15},
        {"dir_sup", "Long_CentraAppog", 0, C},
        {"dir_inf", "Long_CentraAppog", 0, C},
    };
    for (const auto& c : casi) {
        auto a = Tavole();
        const int i = Riga(a, c.tipo);
        ASSERT_GT(i, 0) << c.tipo;
        for (int v = 1; v <= a.Ferri.NumVertici(i); ++v) a.Ferri.XVertice(i, v) += 13.7;  // off its place
        a.Ferri.XEtichettaFi(i) += 13.7, a.Ferri.XEtichettaPos(i) += 13.7;
        const auto prima = Xs(a.Ferri, i);
        const double lung = a.Ferri.XVertice(i, 2) - a.Ferri.XVertice(i, 1);
        Barra(a, i);
        EXPECT_EQ(EseguiComandoFerriSbalzoLat(a, c.parola, g), EsitoComandoFerri::Barra);
        const auto dopo = Xs(a.Ferri, i);
        const double at = c.vertice ? a.Ferri.XVertice(i, c.vertice)
                                    : (a.Ferri.XVertice(i, 1) + a.Ferri.XVertice(i, 2)) / 2;
        EXPECT_NEAR(at, c.x, 1e-9) << c.tipo << " " << c.parola;
        const double d = dopo[0] - prima[0];
        for (std::size_t k = 0; k < prima.size(); ++k)
            EXPECT_NEAR(dopo[k] - prima[k], d, 1e-9) << c.tipo << " member " << k;
        EXPECT_NEAR(a.Ferri.XVertice(i, 2) - a.Ferri.XVertice(i, 1), lung, 1e-9) << c.tipo;
        // Once in place, the word again changes nothing.
        EseguiComandoFerriSbalzoLat(a, c.parola, g);
        const auto ancora = Xs(a.Ferri, i);
        for (std::size_t k = 0; k < dopo.size(); ++k) EXPECT_NEAR(ancora[k], dopo[k], 1e-9) << c.tipo;
    }
    // The bent bar's alignment is for it alone.
    auto a = Tavole();
    const int i = Riga(a, "inf_sup");
    const auto prima = Xs(a.Ferri, i);
    Barra(a, i);
    EseguiComandoFerriSbalzoLat(a, "Long_AllineaAssiPil", g);
    EXPECT_EQ(Xs(a.Ferri, i), prima);
}

// The block to the cover (top legs at Y0k - c, bottom ones dk lower) and to the edge-beam face
// (X1 = X0k + Lateriz/2 + F + b, X2 = X1 + Lbloc); one stirrup 2 LancStaf + 2 (B - 2c) + 2 dk.
TEST(ComandiFerriSbalzoLat, AllineamentiDelBlocco) {
    const auto g = Geometria();
    auto a = Tavole();
    auto& s = a.Staffe;
    Blocco(a, 1);
    const double y_lab = s.YEtichettaBlocco(1) - s.YVerticeBlocco(1, 1);
    EXPECT_EQ(EseguiComandoFerriSbalzoLat(a, "Staf_AllineaCopriFe", g), EsitoComandoFerri::Blocco);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 1), 37.5);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 2), 37.5);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 3), 18.5);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 4), 18.5);
    EXPECT_NEAR(s.YEtichettaBlocco(1) - s.YVerticeBlocco(1, 1), y_lab, 1e-9);
    const double staffa = 2 * s.LancStaf(1) + 2 * (25 - 5) + 2 * 19;
    EXPECT_NEAR(s.LunghezzaStaffa(1), staffa, 1e-9);

    const double x_lab = s.XEtichettaBlocco(1) - s.XVerticeBlocco(1, 1);
    const double x1 = 7 + 12.5 + 25 + 30;
    EXPECT_EQ(EseguiComandoFerriSbalzoLat(a, "Staf_AllineaFiloPil", g), EsitoComandoFerri::Blocco);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 1), x1);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 3), x1);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 2), x1 + s.Lbloc(1));
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 4), x1 + s.Lbloc(1));
    EXPECT_NEAR(s.XEtichettaBlocco(1) - s.XVerticeBlocco(1, 1), x_lab, 1e-9);
    EXPECT_NEAR(s.LunghezzaStaffa(1), staffa, 1e-9);
}

// After a deletion the index is 0 with the kind still "Long": no word writes into row 0 (the
// scratch row a later duplication would copy) nor anywhere else; the same for a row past the end,
// a label selected and a block word on a bar.
TEST(ComandiFerriSbalzoLat, SenzaRigaInUsoNienteCambia) {
    const auto g = Geometria();
    const char* parole[] = {"Long_AllineaAssiPil", "Long_AumentaFi", "Long_DiminuisceFi", "Long_CentraAppog",
                            "Staf_AllineaCopriFe", "Staf_AllineaFiloPil", "Staf_AumentaFi",
                            "Staf_DiminuisceFi", "Staf_AumentaPasso", "Staf_DiminuiscePasso"};
    const auto base = Tavole();
    for (int caso = 0; caso < 4; ++caso) {
        for (const char* w : parole) {
            auto a = base;
            if (caso == 0) a.TipoSelezione = "Long", a.FerroSel = 0;
            if (caso == 1) a.TipoSelezione = "Staf", a.StaffaSel = a.NumStaffe + 1;
            if (caso == 2) a.TipoSelezione = "LabFer", a.FerroSel = 1;
            if (caso == 3) a.TipoSelezione = "Long", a.FerroSel = 1, a.StaffaSel = 1;
            const bool ammessa = caso == 3 && std::string(w).rfind("Long", 0) == 0;
            const auto e = EseguiComandoFerriSbalzoLat(a, w, g);
            if (ammessa) continue;
            EXPECT_EQ(e, EsitoComandoFerri::Nessuna) << w << " case " << caso;
            for (int i = 0; i <= a.NumFerri; ++i) {
                EXPECT_EQ(a.Ferri.Diametro(i), base.Ferri.Diametro(i)) << w;
                EXPECT_EQ(Xs(a.Ferri, i), Xs(base.Ferri, i)) << w << " row " << i;
            }
            for (int j = 0; j <= a.NumStaffe; ++j) {
                EXPECT_EQ(a.Staffe.FiBloc(j), base.Staffe.FiBloc(j)) << w;
                EXPECT_EQ(a.Staffe.PasBloc(j), base.Staffe.PasBloc(j)) << w;
                EXPECT_EQ(a.Staffe.XVerticeBlocco(j, 1), base.Staffe.XVerticeBlocco(j, 1)) << w;
                EXPECT_EQ(a.Staffe.YVerticeBlocco(j, 1), base.Staffe.YVerticeBlocco(j, 1)) << w;
            }
        }
    }
    auto a = base;
    EXPECT_EQ(EseguiComandoFerriSbalzoLat(a, "Long_Modifica", g), EsitoComandoFerri::Ignota);
    EXPECT_EQ(EseguiComandoFerriSbalzoLat(a, "Zoom Piu", g), EsitoComandoFerri::Ignota);
}

}  // namespace
}  // namespace dunor
