// The bar-table edits of the lateral cantilever on tables its layout filled: a joist bar and a
// strip bar duplicated and deleted up to their groups' limits, the rows after them moved by the
// test's own reading (one place, 25 or 55 down), the counts; nothing changed with no bar in use;
// the lengths and labels brought up to date against the test's own sum of segments and legs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_aggiorna_valori.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_barra.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_duplica_elimina.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

// A layout of `sup` top and `inf` bottom joist bars and the strip's three.
StatoArmature Tavole(int sup, int inf) {
    RisultatiSbalzoLat r;
    r.Riuscito = true;
    r.FerriSupTrave = std::to_string(sup) + fi + "14", r.NumFerriSupTrave = sup;
    r.FerriInfTrave = std::to_string(inf) + fi + "12", r.NumFerriInfTrave = inf;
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

struct Riga {
    std::string tipo;
    std::vector<double> y;
    double y_fi = 0;
};
Riga Leggi(const FerriLongTab& f, int i) {
    Riga r{rt::trim(f.TipoFerro(i).str()), {}, f.YEtichettaFi(i)};
    for (int k = 1; k <= f.NumVertici(i); ++k) r.y.push_back(f.YVertice(i, k));
    return r;
}
void Uguale(const Riga& a, const Riga& b, double giu, const std::string& cosa) {
    EXPECT_EQ(a.tipo, b.tipo) << cosa;
    ASSERT_EQ(a.y.size(), b.y.size()) << cosa;
    for (std::size_t k = 0; k < a.y.size(); ++k) EXPECT_NEAR(a.y[k], b.y[k] - giu, 1e-9) << cosa << " vertex " << k + 1;
    EXPECT_NEAR(a.y_fi, b.y_fi - giu, 1e-9) << cosa;
}

void Scegli(StatoArmature& a, int i) {
    a.TipoSelezione = "Long";
    a.FerroSel = i;
}

// The second of four top bars: its copy in row 3, 25 lower, as every joist row after it; the
// strip's rows one place on at their height; the last row numbered.
TEST(ModificheSbalzoLat, DuplicaFerroDelTravetto) {
    StatoArmature a = Tavole(4, 2);
    ConteggiFerriSbalzoLat n = ConteggiFerriSbalzoLatDa(a);
    ASSERT_EQ(n.NumFerriSupTrave, 4);
    ASSERT_EQ(n.NumFerriInfTrave, 2);
    ASSERT_EQ(n.NumFerriTravetto, 3);
    std::vector<Riga> prima;
    for (int i = 1; i <= a.NumFerri; ++i) prima.push_back(Leggi(a.Ferri, i));
    Scegli(a, 2);
    ASSERT_TRUE(DuplicaSelSbalzoLat(a, n));
    EXPECT_EQ(a.NumFerri, 10);
    EXPECT_EQ(a.FerroSel, 0);
    EXPECT_EQ(n.NumFerriSupTrave, 5);
    EXPECT_EQ(n.NumFerriTravetto, 3);
    EXPECT_EQ(a.Ferri.NumPosizione(10), 10);
    for (int i = 1; i <= 2; ++i) Uguale(Leggi(a.Ferri, i), prima[i - 1], 0, "row " + std::to_string(i));
    for (int i = 3; i <= 7; ++i) Uguale(Leggi(a.Ferri, i), prima[i - 2], 25, "row " + std::to_string(i));
    for (int i = 8; i <= 10; ++i) Uguale(Leggi(a.Ferri, i), prima[i - 2], 0, "row " + std::to_string(i));
    // The counts follow the rows the table holds.
    const ConteggiFerriSbalzoLat t = ConteggiFerriSbalzoLatDa(a);
    EXPECT_EQ(t.NumFerriSupTrave, 5);
    EXPECT_EQ(t.NumFerriInfTrave, 2);
}

// The strip: three records cannot grow, two cannot shrink; a duplicated strip bar's copy 55
// lower, the strip's rows after it too.
TEST(ModificheSbalzoLat, LimitiDellaStriscia) {
    StatoArmature a = Tavole(2, 2);
    ConteggiFerriSbalzoLat n = ConteggiFerriSbalzoLatDa(a);
    Scegli(a, 5);
    EXPECT_FALSE(DuplicaSelSbalzoLat(a, n));
    EXPECT_EQ(a.NumFerri, 7);
    EXPECT_EQ(a.FerroSel, 5);
    ASSERT_TRUE(EliminaSelSbalzoLat(a, n));
    EXPECT_EQ(a.NumFerri, 6);
    EXPECT_EQ(n.NumFerriTravetto, 2);
    EXPECT_EQ(rt::trim(a.Ferri.TipoFerro(5).str()), "inf_sup");
    EXPECT_EQ(rt::trim(a.Ferri.TipoFerro(6).str()), "pie_inf");
    Scegli(a, 6);
    EXPECT_FALSE(EliminaSelSbalzoLat(a, n));
    EXPECT_EQ(a.NumFerri, 6);
    const Riga prima5 = Leggi(a.Ferri, 5), prima6 = Leggi(a.Ferri, 6);
    Scegli(a, 5);
    ASSERT_TRUE(DuplicaSelSbalzoLat(a, n));
    EXPECT_EQ(n.NumFerriTravetto, 3);
    Uguale(Leggi(a.Ferri, 5), prima5, 0, "the bar");
    Uguale(Leggi(a.Ferri, 6), prima5, 55, "its copy");
    Uguale(Leggi(a.Ferri, 7), prima6, 55, "the next strip bar");
}

// A layer keeps 2 to 16 bars; deleting the last bottom bar leaves the strip's count.
TEST(ModificheSbalzoLat, LimitiDegliStrati) {
    StatoArmature a = Tavole(2, 3);
    ConteggiFerriSbalzoLat n = ConteggiFerriSbalzoLatDa(a);
    Scegli(a, 5);  // the last bottom bar
    ASSERT_TRUE(EliminaSelSbalzoLat(a, n));
    EXPECT_EQ(n.NumFerriInfTrave, 2);
    EXPECT_EQ(n.NumFerriTravetto, 3);
    Scegli(a, 4);
    EXPECT_FALSE(EliminaSelSbalzoLat(a, n));
    Scegli(a, 1);
    EXPECT_FALSE(EliminaSelSbalzoLat(a, n));
    int fatte = 0;
    for (; fatte < 20; ++fatte) {
        Scegli(a, 1);
        if (!DuplicaSelSbalzoLat(a, n)) break;
    }
    EXPECT_EQ(fatte, 14);
    EXPECT_EQ(n.NumFerriSupTrave, 16);
    EXPECT_EQ(ConteggiFerriSbalzoLatDa(a).NumFerriSupTrave, 16);
}

// No bar in use (nothing picked, the block picked, the row a deletion took away): nothing moves.
TEST(ModificheSbalzoLat, NessunFerroInUso) {
    StatoArmature a = Tavole(3, 3);
    ConteggiFerriSbalzoLat n = ConteggiFerriSbalzoLatDa(a);
    Scegli(a, 1);
    ASSERT_TRUE(EliminaSelSbalzoLat(a, n));
    const StatoArmature dopo = a;
    const auto uguali = [&] {
        EXPECT_EQ(a.NumFerri, dopo.NumFerri);
        for (int i = 1; i <= a.NumFerri; ++i) EXPECT_EQ(Leggi(a.Ferri, i).y, Leggi(dopo.Ferri, i).y) << i;
    };
    for (auto [tipo, sel] : {std::pair{"Long", 0}, {"Long", 99}, {"Staf", 1}, {"", 2}}) {
        a.TipoSelezione = tipo;
        a.FerroSel = sel;
        a.StaffaSel = 1;
        EXPECT_FALSE(DuplicaSelSbalzoLat(a, n)) << tipo << sel;
        EXPECT_FALSE(EliminaSelSbalzoLat(a, n)) << tipo << sel;
        uguali();
    }
    EXPECT_EQ(n.NumFerriSupTrave, 2);
}

// After a move the developed length is the polyline's segments, the straight anchorages and the
// end legs; the block's label counts its whole spacings plus one.
TEST(ModificheSbalzoLat, LunghezzeEdEtichette) {
    StatoArmature a = Tavole(2, 2);
    FerriLongTab& f = a.Ferri;
    for (int i = 1; i <= a.NumFerri; ++i) {
        f.XVertice(i, 1) -= 7;
        f.YVertice(i, 1) += 3;
        AggiornaValoriSbalzoLat(a, rt::trim(f.TipoFerro(i).str()), i);
        double tratti = 0;
        for (int k = 1; k < f.NumVertici(i); ++k)
            tratti += std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k));
        EXPECT_NEAR(f.LunghezzaFerro(i), tratti, 1e-9) << i;
        const double sviluppo =
            tratti + f.LancSin(i) + f.LancDes(i) + std::fabs(f.DeltaYSin(i)) + std::fabs(f.DeltaYDes(i));
        const std::string atteso = "1" + fi + std::to_string(f.Diametro(i)) + "   L=" +
                                   std::to_string(static_cast<long>(std::lround(sviluppo)));
        EXPECT_EQ(rt::trim(f.TestoFerro(i).str()), atteso) << i;
    }
    StaffeTab& s = a.Staffe;
    s.XVerticeBlocco(1, 2) = s.XVerticeBlocco(1, 1) + 101;
    s.PasBloc(1) = 20;
    AggiornaValoriSbalzoLat(a, "centro", 1);
    EXPECT_DOUBLE_EQ(s.Lbloc(1), 101);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()), "6 " + fi + "8/20\"");
    s.PasBloc(1) = 0;
    AggiornaValoriSbalzoLat(a, "centro", 1);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()), "1 " + fi + "8/0\"");
    // A row outside the table or a word of no kind: nothing.
    AggiornaValoriSbalzoLat(a, "dir_sup", 1000);
    AggiornaValoriSbalzoLat(a, "mol_sin", 1);
    EXPECT_NEAR(f.LunghezzaFerro(1), std::hypot(f.XVertice(1, 2) - f.XVertice(1, 1), f.YVertice(1, 2) - f.YVertice(1, 1)),
                1e-9);
}

// The toolbar's buttons by selection: 10 centres any bar on its support, 21 and 26 go to the
// dispatcher whatever is selected, a block's words only with a block, the buttons of no action.
TEST(BarraSbalzoLat, PulsantiPerSelezione) {
    using A = AzioneBarra;
    struct Caso {
        int pulsante;
        const char* tipo;
        A azione;
        const char* parola;
    };
    const Caso casi[] = {
        {1, "", A::Carica, ""},          {2, "Long", A::Salva, ""},
        {10, "Long", A::Parola, "Long_CentraAppog"},    {10, "Staf", A::Nessuna, ""},
        {8, "Staf", A::Parola, "Staf_AllineaCopriFe"},  {8, "Long", A::Nessuna, ""},
        {9, "Staf", A::Parola, "Staf_AllineaFiloPil"},  {15, "Long", A::Parola, "Long_AumentaFi"},
        {15, "Staf", A::Parola, "Staf_AumentaFi"},      {16, "Long", A::Parola, "Long_DiminuisceFi"},
        {16, "", A::Nessuna, ""},                       {18, "Staf", A::Parola, "Staf_AumentaPasso"},
        {19, "Staf", A::Parola, "Staf_DiminuiscePasso"}, {19, "Long", A::Nessuna, ""},
        {21, "", A::Parola, "Long_Elimina"},            {26, "Staf", A::Parola, "Long_Duplica"},
        {28, "", A::AggiornaCalcoli, ""},               {3, "Long", A::Nessuna, ""},
        {12, "Long", A::Nessuna, ""},                   {24, "Long", A::Nessuna, ""},
    };
    for (const Caso& c : casi) {
        const EffettoPulsante e = EffettoPulsanteBarraSbalzoLat(c.pulsante, c.tipo);
        EXPECT_EQ(e.azione, c.azione) << c.pulsante << " " << c.tipo;
        EXPECT_EQ(e.parola, c.parola) << c.pulsante << " " << c.tipo;
    }
}

}  // namespace
}  // namespace dunor
