// The columns' bar list and totals by diameter: the ties counted on the stirrups of their own
// storey, the masses against sums made here, the groups by diameter and their order, the cells.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/columns/report/pilastri_tabelle_ferri.h"
#include "tests/modules/columns/report/pilastri_relazione_prova.h"

namespace dunor::test {
namespace {

// One bar of diameter d [mm] over L [cm] [kg]: its area π d² / 400 [cm²] times the steel's
// weight 0,007845 kg/cm³.
double massa(int d, double L, int n) { return n * L * std::numbers::pi * d * d / 400 * 0.007845; }

std::vector<RigaFerriPilastri> righe(const ContestoRelazionePilastri& c) {
    return RigheFerriPilastri(*c.Armature, *c.Telaio, c.Legature, 0.007845);
}

// Each storey's ties are the ties of one stirrup times the stirrups of all the storey's blocks
// (each block 1 + its length over its spacing, counted here from its corners), of the diameter of
// its central block. Storey 1, 400 high, holds 7 + 14 + 10 stirrups, the storeys of 300 hold
// 7 + 8 + 10: two ties a stirrup give 62, 50 and 50 ties.
TEST_F(RelazionePilastri, LegatureContateSulleStaffeDelLoroPiano) {
    const std::vector<RigaFerriPilastri> r = righe(c);
    std::vector<int> staffe(4, 0);
    for (int j = 1; j <= Armature.NumStaffe; ++j) {
        const auto& b = Armature.Staffe;
        const int piano = PianoBlocco(t, b, j);
        staffe[z(piano)] += 1 + static_cast<int>(std::floor((b.YVerticeBlocco(j, 2) - b.YVerticeBlocco(j, 1)) / b.PasBloc(j) + 1e-9));
    }
    EXPECT_EQ(staffe, (std::vector<int>{0, 31, 25, 25}));
    std::vector<int> legature;
    for (const RigaFerriPilastri& x : r) {
        if (x.Tipo != TipoRigaFerriPilastri::Legature) continue;
        legature.push_back(x.Numero);
        const int piano = std::stoi(x.Riferimento.substr(std::string("Ganci (livello ").size()));
        EXPECT_EQ(x.Numero, staffe[z(piano)] * sez.NumLegature[z(piano)]);
        EXPECT_EQ(x.Diametro, 6);
        EXPECT_DOUBLE_EQ(x.Lunghezza, (30 - 2 * 3) + 2 * 10);
        EXPECT_NEAR(x.Massa, massa(6, x.Lunghezza, x.Numero), 0.005);
    }
    EXPECT_EQ(legature, (std::vector<int>{62, 50, 50}));
    // 1 + 3 groups + 9 blocks + 3 tie rows; no storey of 30 cm has the mid-height pair.
    EXPECT_EQ(r.size(), 3u + 9u + 3u);
}

// A group of 4ø16 of 350 cm weighs 8,042 cm² × 350 × 0,007845 = 22,08 kg; a block its stirrups'
// count times one stirrup's mass.
TEST_F(RelazionePilastri, MasseDiGruppoEBlocco) {
    Armature.Ferri.NumFerriGruppo(1) = 4;
    Armature.Ferri.TestoFerro(1) = "4" + kFi + "16   L=350";
    const std::vector<RigaFerriPilastri> r = righe(c);
    EXPECT_EQ(r[0].Riferimento, "Pos. 1 (livello 1)");
    EXPECT_DOUBLE_EQ(r[0].Lunghezza, 350);
    EXPECT_NEAR(r[0].Massa, 22.08, 0.005);
    EXPECT_NEAR(r[0].Massa, massa(16, 350, 4), 0.005);
    const auto& b = Armature.Staffe;
    const RigaFerriPilastri& blocco = r[z(Armature.NumFerri)];
    EXPECT_EQ(blocco.Riferimento, "Pos. " + std::to_string(Armature.NumFerri + b.NumPosizioneBlocco(1)) + " (staffe liv. 1)");
    EXPECT_DOUBLE_EQ(blocco.Lunghezza, b.LunghezzaStaffa(1));
    EXPECT_NEAR(blocco.Massa, massa(6, b.LunghezzaStaffa(1), blocco.Numero), 0.005);
}

// The groups: one diameter everywhere gives one group with the stirrups and ties in it; bars of
// 16 and stirrups of 8 give two groups, 8 first; the printed masses add up to the total before
// it is rounded, and the total to what every row weighs.
TEST_F(RelazionePilastri, GruppiPerDiametro) {
    struct Caso {
        int barre, staffe;
        std::vector<int> diametri;
    };
    for (const Caso& k : {Caso{6, 6, {6}}, Caso{16, 8, {8, 16}}, Caso{16, 6, {6, 16}}, Caso{12, 12, {12}}}) {
        SCOPED_TRACE(k.barre * 100 + k.staffe);
        for (int i = 1; i <= Armature.NumFerri; ++i) Armature.Ferri.Diametro(i) = k.barre;
        for (int j = 1; j <= Armature.NumStaffe; ++j) Armature.Staffe.FiBloc(j) = k.staffe;
        aggiorna_etichette();
        const std::vector<RigaFerriPilastri> r = righe(c);
        const std::vector<GruppoDiametroPilastri> g = GruppiDiametroPilastri(r);
        std::vector<int> diametri;
        double stampate = 0;
        for (const auto& x : g) {
            diametri.push_back(x.Diametro);
            stampate += std::round(x.Massa * 100) / 100;
        }
        EXPECT_EQ(diametri, k.diametri);
        double somma = 0;
        for (const auto& x : r) somma += x.Massa;
        EXPECT_NEAR(MassaGruppiPilastri(g), stampate, 1e-9);
        EXPECT_NEAR(MassaGruppiPilastri(g), somma, 0.005);
        EXPECT_EQ(PesoTotaleFerriPilastri(g), std::round(somma));
        const TabellaCelle T = CelleTotaliPilastri(g);
        ASSERT_EQ(T.Righe, 1 + static_cast<int>(g.size()));
        EXPECT_EQ(testo_cella(T(1, 2)), "\\'d8" + std::to_string(k.diametri[0]));
    }
}

// Without ties the list is 1 + NumFerri + NumStaffe rows; without bars and blocks only its
// header, the totals only theirs and the total 0.
TEST_F(RelazionePilastri, ListaSenzaLegatureEVuota) {
    for (auto& l : c.Legature) l = {};
    std::vector<RigaFerriPilastri> r = righe(c);
    EXPECT_EQ(CelleListaFerriPilastri(r).Righe, 1 + Armature.NumFerri + Armature.NumStaffe);
    Armature.NumFerri = Armature.NumStaffe = 0;
    r = righe(c);
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(CelleListaFerriPilastri(r).Righe, 1);
    EXPECT_EQ(CelleTotaliPilastri(GruppiDiametroPilastri(r)).Righe, 1);
    EXPECT_EQ(PesoTotaleFerriPilastri(GruppiDiametroPilastri(r)), 0);
}

// The cells of a row as printed: reference, diameter, length, count, metres, mass.
TEST_F(RelazionePilastri, CelleDellaLista) {
    Armature.Ferri.NumFerriGruppo(1) = 4;
    Armature.Ferri.TestoFerro(1) = "4" + kFi + "16   L=350";
    const TabellaCelle T = CelleListaFerriPilastri(righe(c));
    EXPECT_EQ(T(1, 2), "{\\f1\\fs18 Pos. 1 (livello 1)}2");
    EXPECT_EQ(T(2, 2), "{\\f1\\fs18 16}10");
    EXPECT_EQ(T(3, 2), "{\\f1\\fs18 350}9");
    EXPECT_EQ(T(4, 2), "{\\f1\\fs18 4}11");
    EXPECT_EQ(T(5, 2), "{\\f1\\fs18 14,00}8");
    EXPECT_EQ(T(6, 2), "{\\f1\\fs18 22,08}8");
}

// A bar label that lost its length stops the table with the reason.
TEST_F(RelazionePilastri, EtichettaSenzaLunghezza) {
    Armature.Ferri.TestoFerro(2) = "8" + kFi + "16";
    try {
        righe(c);
        ADD_FAILURE() << "no error";
    } catch (const ErroreRelazionePilastri& e) {
        EXPECT_NE(std::string(e.what()).find("ferro 2"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace dunor::test
