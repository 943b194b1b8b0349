// The corner cantilever's bar records and layout: the records of each kind with their first
// geometry and the selection they leave; the layout of a run (rows, kinds, counts, vertices,
// labels, the stirrup block and its cut length written here for 2 and 4 legs); the rebuild in
// place, with the fan recomputed for a duplicated U-bar; the section at the editor's pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_leggi_ferro.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_sezione_cursore.h"
#include "runtime/text.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace dunor {
namespace {

constexpr double r2 = std::numbers::sqrt2;

std::string Tipo(const StatoArmature& a, int i) { return rt::trim(a.Ferri.TipoFerro(i).str()); }

// Text metrics of a fixed-pitch font: 12 units high, 7 a character, in the window's units.
TelaioArmatureSbalzoAng Misure() {
    TelaioArmatureSbalzoAng t;
    t.AltezzaTesto6 = t.AltezzaTesto5 = 12;
    t.LarghezzaTesto6 = t.LarghezzaTesto5 = [](std::string_view s) { return 7.0 * static_cast<double>(s.size()); };
    t.LarghezzaVScroll6 = 4;
    return t;
}

DatiArmatureSbalzoAng Dati() {
    DatiArmatureSbalzoAng d;
    d.BaseTraveBordo = 30;
    d.AltezzaSolaio = 24;
    d.Copriferro = 2.5;
    d.AncorL = 15;
    d.AncStaf = 10;
    return d;
}

TEST(LeggiFerroSbalzoAng, RecordDiOgniTipo) {
    StatoArmature a;
    a.Ferri.Dimensiona(kMaxFerriSbalzoAng, 6);
    a.Staffe.Dimensiona(kMaxStaffeSbalzoAng);
    TelaioArmatureSbalzoAng t = Misure();
    t.XInizioTrave = 37;
    t.YSommitaTrave = -73;
    t.ScalaPicArm6 = 2;
    const TraveArmatureSbalzoAng g{400, 19, 2.5, 10, 20};
    // A block from 40 to 360 of the beam, in a table the run has just dimensioned.
    a.NumStaffe = 1;
    LeggiFerroSbalzoAng(a, t, g, "centro", 0, 40.0, 360.0);
    EXPECT_EQ(a.TipoSelezione, "Staf");
    EXPECT_EQ(a.StaffaSel, 0);
    const StaffeTab& s = a.Staffe;
    EXPECT_DOUBLE_EQ(s.Lbloc(1), 320);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 1), 77);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 2), 397);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 1), -75.5);
    EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 4), -94.5);
    EXPECT_DOUBLE_EQ(s.YEtichettaPosBlocco(1), -75.5 + 24);
    EXPECT_EQ(s.NumPosizioneBlocco(1), 1);
    EXPECT_DOUBLE_EQ(s.PasBloc(1), 20);
    EXPECT_EQ(s.ChiusuraStaf(1), 135);
    EXPECT_EQ(rt::trim(s.TipoBlocco(1).str()), "centro");
    EXPECT_EQ(rt::trim(s.FontStafNome(1).str()), "Arial");
    EXPECT_FLOAT_EQ(s.FontFiDimBlocco(1), 8);
    EXPECT_FLOAT_EQ(s.FontQuoDimBlocco(1), 7);
    // A block by default spans the whole beam.
    a.NumStaffe = 2;
    LeggiFerroSbalzoAng(a, t, g, "centro", 0);
    EXPECT_DOUBLE_EQ(s.Lbloc(2), 400);
    // The bars: selected by their own number, at the cursor's level.
    struct Caso {
        const char* tipo;
        const char* descrizione;
        int vertici;
    };
    int i = 0;
    for (const Caso& c : {Caso{"dir_sup", "Diritto superiore", 2}, Caso{"dir_inf", "Diritto inferiore", 2},
                          Caso{"mol_sin", "Ferro sbalzo", 4}, Caso{"staffa", "", 0}}) {
        a.NumFerri = ++i;
        LeggiFerroSbalzoAng(a, t, g, c.tipo, -120);
        EXPECT_EQ(a.TipoSelezione, "Long");
        EXPECT_EQ(a.FerroSel, i);
        EXPECT_EQ(a.Ferri.NumPosizione(i), i);
        EXPECT_EQ(rt::trim(a.Ferri.DescrizioneFerro(i).str()), c.descrizione);
        EXPECT_EQ(a.Ferri.NumVertici(i), c.vertici);
        EXPECT_EQ(rt::trim(a.Ferri.FontFiNome(i).str()), "Arial");
        EXPECT_EQ(a.Ferri.MostraQuote(i), 1);
    }
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 1), 37);
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 2), 437);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(1, 2), -120);
    // A word that is no kind: the defaults, no kind.
    EXPECT_EQ(Tipo(a, 4), "");
}

RisultatiSbalzoAng Corsa(int metodo) {
    const DatiSbalzoAng d = prova::Angolo(metodo);
    return AnalisiSbalzoAng(d, prova::Materiali(d), prova::Opzioni());
}

TEST(PredisposizioneSbalzoAng, RigheTipiConteggiEVertici) {
    const RisultatiSbalzoAng r = Corsa(0);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    StatoArmature a;
    TelaioArmatureSbalzoAng t = Misure();
    const DatiArmatureSbalzoAng d = Dati();
    ASSERT_EQ(PredisposizioneFerriSbalzoAng(a, t, r, d), "");
    const int NS = r.NumFerriSupTrave, NI = r.NumFerriInfTrave;
    ASSERT_EQ(a.NumFerri, NS + NI + 5);
    ASSERT_EQ(a.NumStaffe, 1);
    const double L = r.LunghezzaTraveContrappeso, Bc = r.BaseTraveContrappeso, c = 2.5;
    // The frame: the beam's picture as wide as the beam with its overhangs and 50 more.
    const double SW = L + r2 * 25 + (Bc - 5) + 50;
    EXPECT_DOUBLE_EQ(t.ScaleWidth6, SW);
    EXPECT_DOUBLE_EQ(t.ScalaPicArm6, SW / 55);
    const double X0 = SW / 2 - L / 2 - 2;
    EXPECT_DOUBLE_EQ(t.XInizioTrave, X0);
    const int D = static_cast<int>(std::floor(-73 - 24 - 10 * SW / 55));
    const double Yt1 = D - D % 5 - 10;
    const double P = (Bc - 5) / 2 + r2 * 25 / 2, Q = r2 * 25 / 2 - (Bc - 5) / 2;
    const double passo = 30 + 15 / 2.0;
    // Top bars: P past each end for the first, 2r shorter each, stacked down; legs down AncorL.
    for (int k = 1; k <= NS; ++k) {
        const double rr = (Bc - 5) / (NS - 1);
        EXPECT_EQ(Tipo(a, k), "dir_sup");
        EXPECT_EQ(a.Ferri.NumFerriGruppo(k), 1);
        EXPECT_EQ(a.Ferri.Diametro(k), r.DiametroFerriTrave);
        EXPECT_NEAR(a.Ferri.XVertice(k, 1), X0 - P + (k - 1) * rr, 1e-9);
        EXPECT_NEAR(a.Ferri.XVertice(k, 2), X0 + L + P - (k - 1) * rr, 1e-9);
        EXPECT_NEAR(a.Ferri.YVertice(k, 1), Yt1 - (k - 1) * passo, 1e-9);
        EXPECT_DOUBLE_EQ(a.Ferri.DeltaYSin(k), -15);
        EXPECT_DOUBLE_EQ(a.Ferri.EstremoDes(k), 270);
        const double lung = L + 2 * P - 2 * (k - 1) * rr;
        EXPECT_NEAR(a.Ferri.LunghezzaFerro(k), lung, 1e-9);
        EXPECT_EQ(rt::trim(a.Ferri.TestoFerro(k).str()),
                  "1ø" + std::to_string(r.DiametroFerriTrave) + "   L=" + std::to_string(std::lround(lung + 30)));
    }
    // Bottom bars: from 2 AncorL + 20 below the last top bar, from Q, 2r' longer each, legs up.
    const double livello = Yt1 - (NS - 1) * passo - 50;
    for (int k = 1; k <= NI; ++k) {
        const int i = NS + k;
        const double rr = (Bc - 5) / (NI - 1);
        EXPECT_EQ(Tipo(a, i), "dir_inf");
        EXPECT_NEAR(a.Ferri.XVertice(i, 1), X0 - Q - (k - 1) * rr, 1e-9);
        EXPECT_NEAR(a.Ferri.XVertice(i, 2), X0 + L + Q + (k - 1) * rr, 1e-9);
        EXPECT_NEAR(a.Ferri.YVertice(i, 2), livello - (k - 1) * passo, 1e-9);
        EXPECT_DOUBLE_EQ(a.Ferri.DeltaYDes(i), 15);
        EXPECT_DOUBLE_EQ(a.Ferri.EstremoSin(i), 90);
    }
    // Five U-bars for nine fan bars: four pairs and the middle one; upper leg Lk, lower leg
    // 2 Bc shorter, h − 2c apart.
    for (int k = 1; k <= 5; ++k) {
        const int i = NS + NI + k;
        const double Lk = r.LunghezzeFerriSbalzo[static_cast<std::size_t>(k)], y = -83 - (k - 1) * 85.0;
        EXPECT_EQ(Tipo(a, i), "mol_sin");
        EXPECT_EQ(a.Ferri.NumFerriGruppo(i), k == 5 ? 1 : 2);
        EXPECT_EQ(a.Ferri.Diametro(i), r.DiametroFerriSbalzo);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), 20 + Lk);
        EXPECT_DOUBLE_EQ(a.Ferri.YVertice(i, 1), y);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 3), 20);
        EXPECT_DOUBLE_EQ(a.Ferri.YVertice(i, 3), y - 15);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 4), 20 + Lk - 2 * Bc);
        EXPECT_NEAR(a.Ferri.LunghezzaFerro(i), Lk + 15 + Lk - 2 * Bc, 1e-9);
        EXPECT_DOUBLE_EQ(a.Ferri.EstremoSin(i), 270);
        EXPECT_DOUBLE_EQ(a.Ferri.EstremoDes(i), 0);
    }
    // One block P from each end, its stirrups centred, their two-leg cut length.
    const StaffeTab& s = a.Staffe;
    const double Lb = L - 2 * P, ps = r.PassoStaffe;
    const int n = static_cast<int>(std::floor(Lb / ps)) + 1;
    EXPECT_NEAR(s.Lbloc(1), Lb, 1e-9);
    EXPECT_NEAR(s.DistPrimaStaffa(1), (Lb - ps * (n - 1)) / 2, 1e-9);
    EXPECT_EQ(s.FiBloc(1), r.DiametroStaffe);
    EXPECT_EQ(s.BracBloc(1), 2);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()),
              std::to_string(n) + " ø" + std::to_string(r.DiametroStaffe) + "/" + std::to_string(r.PassoStaffe) + "\"");
    EXPECT_NEAR(s.LunghezzaStaffa(1), 2 * (Bc - 2 * c) + 2 * 19 + 2 * 10, 1e-9);
    // The layout ends with no bar selected.
    EXPECT_EQ(a.FerroSel, 0);
}

TEST(PredisposizioneSbalzoAng, BloccoDiStaffeESuaLunghezza) {
    // A beam whose block is 310 long at 20: 16 stirrups, the first 5 in.
    RisultatiSbalzoAng r = Corsa(0);
    r.BaseTraveContrappeso = 25;
    r.PassoStaffe = 20;
    DatiArmatureSbalzoAng d = Dati();
    d.BaseTraveBordo = 5 + 17.5 * r2;  // P = 10 + 17.5 = 27.5
    r.LunghezzaTraveContrappeso = 365;
    StatoArmature a;
    TelaioArmatureSbalzoAng t = Misure();
    ASSERT_EQ(PredisposizioneFerriSbalzoAng(a, t, r, d), "");
    EXPECT_NEAR(a.Staffe.Lbloc(1), 310, 1e-9);
    EXPECT_NEAR(a.Staffe.DistPrimaStaffa(1), 5, 1e-9);
    EXPECT_TRUE(rt::trim(a.Staffe.TestoBlocco(1).str()).starts_with("16 ø"));
    // Cut lengths: 2 legs round the section; 4 legs with the inner legs on the short side.
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSbalzoAng(2, 25, 19, 2.5, 10, 24), 2 * 20 + 2 * 19 + 20);
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSbalzoAng(4, 25, 19, 2.5, 10, 24), 4.0 / 3 * 20 + 2 * 19 + 20);
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSbalzoAng(4, 20, 19, 2.5, 10, 24), 2 * 15 + 4.0 / 3 * 19 + 20);
    EXPECT_DOUBLE_EQ(LunghezzaStaffaSbalzoAng(3, 20, 19, 2.5, 10, 24), 0);
}

TEST(PredisposizioneSbalzoAng, SenzaFerriSuperiori) {
    RisultatiSbalzoAng r = Corsa(1);
    r.FerriSupTrave.clear();
    StatoArmature a;
    TelaioArmatureSbalzoAng t = Misure();
    ASSERT_EQ(PredisposizioneFerriSbalzoAng(a, t, r, Dati()), "");
    const int D = static_cast<int>(std::floor(t.YSommitaTrave - 24 - 10 * t.ScalaPicArm6));
    const double Yt1 = D - D % 5 - 10;
    EXPECT_EQ(Tipo(a, 1), "dir_inf");
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(1, 1), Yt1 - 2 * 15 - 20);
    EXPECT_EQ(a.NumFerri, r.NumFerriInfTrave + 5);
}

TEST(RiconfiguraSbalzoAng, PostiRifattiEVentaglioPerIlNuovoConteggio) {
    const RisultatiSbalzoAng r = Corsa(0);
    StatoArmature a;
    TelaioArmatureSbalzoAng t = Misure();
    const DatiArmatureSbalzoAng d = Dati();
    ASSERT_EQ(PredisposizioneFerriSbalzoAng(a, t, r, d), "");
    const int NS = r.NumFerriSupTrave, NI = r.NumFerriInfTrave;
    // A U-bar duplicated: eleven fan bars, one more U-bar row.
    a.Ferri.CopiaRiga(NS + NI + 1, a.NumFerri + 1);
    ++a.NumFerri;
    IngressoVentaglio v;
    v.L = 150;
    v.b = 30;
    v.c = 2.5;
    v.F = 20;
    v.Lateriz = 40;
    v.Lc = r.LunghezzaTraveContrappeso;
    v.bc = r.BaseTraveContrappeso;
    v.S = r.LatoSbalzoAngolo;
    v.N = 11;
    VentaglioSbalzo fan;
    a.FerroSel = 3;
    RiconfiguraFerriSbalzoAng(a, t, d, r.LunghezzaTraveContrappeso, r.BaseTraveContrappeso, r.AltezzaInternaSbalzo, NS,
                              NI, v, fan);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(1, 1), -180);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(2, 2), -180 - 37.5);
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(NS + 1, 1), -180 - (NS - 1) * 37.5 - 50);
    EXPECT_EQ(a.TipoSelezione, "Long");
    EXPECT_EQ(a.FerroSel, 3);
    // The fan of eleven: six lengths, the aim points 16/5 apart, the middle one unchanged.
    ASSERT_EQ(fan.Lunghezze.size(), 7u);
    EXPECT_NEAR(fan.Lunghezze[6], r.LunghezzeFerriSbalzo[5], 1e-9);
    const double T = fan.T, q = fan.EstensioneVentaglio / 5;
    for (int k = 1; k <= 5; ++k) {
        const int j = 6 - k;
        const double du = T + j * 3.2 / r2 - (2.5 + j * q), dv = T - j * 3.2 / r2 - 2.5;
        EXPECT_NEAR(fan.Lunghezze[static_cast<std::size_t>(k)], std::hypot(du, dv), 1e-9);
        EXPECT_NEAR(fan.Angoli[static_cast<std::size_t>(12 - k)], 270 - fan.Angoli[static_cast<std::size_t>(k)], 1e-9);
    }
    for (int k = 1; k <= 6; ++k) {
        const int i = NS + NI + k;
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), 20 + fan.Lunghezze[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(Tipo(a, i), "mol_sin");
    }
}

TEST(SezioneAlCursoreSbalzoAng, BarreTagliateEPosti) {
    StatoArmature a;
    a.Ferri.Dimensiona(10, 6);
    const char* tipi[] = {"dir_sup", "dir_sup", "dir_sup", "dir_sup", "dir_inf", "mol_sin"};
    for (int i = 1; i <= 6; ++i) {
        a.Ferri.TipoFerro(i) = tipi[i - 1];
        a.Ferri.NumVertici(i) = 2;
        a.Ferri.NumFerriGruppo(i) = 1;
        a.Ferri.XVertice(i, 1) = i == 4 ? 150 : 0;  // bar 4 starts past the cursor
        a.Ferri.XVertice(i, 2) = 300;
    }
    a.NumFerri = 6;
    SezioneAlCursoreSbalzoAng(a, 100, 30, 19);
    // Three top bars cut: two at the corners of 30 − 4 − 2 r, the third between.
    EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(1, 1), 1);
    EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(2, 1), 30 - 4 - 1);
    EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(3, 1), (30 - 4 - 2) / 2.0 + 1);
    EXPECT_DOUBLE_EQ(a.Ferri.YSezioneFerro(1, 1), -1);
    EXPECT_DOUBLE_EQ(a.Ferri.YSezioneFerro(4, 1), 999);
    EXPECT_DOUBLE_EQ(a.Ferri.YSezioneFerro(5, 1), 1 - 19);
    EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(5, 1), 1);
    EXPECT_DOUBLE_EQ(a.Ferri.YSezioneFerro(6, 1), 999);
}

}  // namespace
}  // namespace dunor
