// The lateral cantilever's bar records, its automatic layout and the joist's section at the
// pointer, against the test's own reading of the geometry: where each member lies on its
// picture, the bars' paths vertex by vertex and their developed lengths summed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_leggi_ferro.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_sezione_cursore.h"
#include "runtime/text.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_calcolo_prova.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

std::string Tipo(const FerriLongTab& f, int i) { return rt::trim(f.TipoFerro(i).str()); }

// Span 150, edge beam 30, solid band 25, joists at 50, step 4, cantilever 20 on a floor 24, cover
// 2.5, blocks 25; end legs La 20 (longer than the cantilever's 15 between its layers).
GeometriaArmatureSbalzoLat Geometria() {
    GeometriaArmatureSbalzoLat g;
    g.LuceSbalzo = 150, g.BaseTraveBordo = 30, g.FasciaPiena = 25, g.InterasseTravetti = 50;
    g.AltezzaGradino = 4, g.AltezzaSbalzo = 20, g.AltezzaSolaio = 24, g.Copriferro = 2.5;
    g.Lateriz = 25, g.AncorL = 20, g.AncorDiritto = 40, g.AncStaf = 10;
    g.TipoEstremi = 3, g.FiMinPrinc = 12, g.FiMinStaf = 8;
    return g;
}

// A run's results for that geometry: 2ø14 over 2ø12 in the joist, 3ø12 in the strip, ø8/25.
RisultatiSbalzoLat Risultati() {
    RisultatiSbalzoLat r;
    r.Riuscito = true;
    r.FerriSupTrave = "2" + fi + "14", r.NumFerriSupTrave = 2;
    r.FerriInfTrave = "2" + fi + "12", r.NumFerriInfTrave = 2;
    r.FerriSbalzo = "3" + fi + "12";
    r.PassoStaffe = 25, r.DiametroStaffeTravetto = 8, r.NumBracciStaffe = 2;
    r.LunghezzaTraveContrappeso = 25 + 3 * 50;
    r.BaseTraveContrappeso = 25;
    r.AltezzaInternaTrave = 24 - 5, r.AltezzaInternaSbalzo = 20 - 5;
    r.RaggioFerroSezione = 1;
    return r;
}

// Text 6 units a character and 10 high, in the window's units.
MisureTesto Misure() {
    MisureTesto m;
    m.AltezzaPos = 10;
    m.Larghezza = [](std::string_view t) { return 6.0 * static_cast<double>(t.size()); };
    return m;
}

// The developed length of bar i summed segment by segment, with the legs as the codes draw them
// here (a down or up leg: its height).
double Sviluppo(const FerriLongTab& f, int i) {
    double L = f.LancSin(i) + f.LancDes(i) + std::fabs(f.DeltaYSin(i)) + std::fabs(f.DeltaYDes(i));
    for (int k = 1; k < f.NumVertici(i); ++k)
        L += std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k));
    return L;
}

void Vertici(const FerriLongTab& f, int i, const std::vector<std::pair<double, double>>& v, const char* nome) {
    ASSERT_EQ(f.NumVertici(i), static_cast<int>(v.size())) << nome;
    for (int k = 1; k <= f.NumVertici(i); ++k) {
        EXPECT_NEAR(f.XVertice(i, k), v[k - 1].first, 1e-9) << nome << " vertex " << k;
        EXPECT_NEAR(f.YVertice(i, k), v[k - 1].second, 1e-9) << nome << " vertex " << k;
    }
}

TEST(LeggiFerroSbalzoLat, DefaultsDelTipo) {
    ContestoFerroSbalzoLat c;
    c.X0 = 20, c.Y0 = -73, c.YCursore = -150, c.LungContrappeso = 175, c.FiMinPrinc = 12, c.AncorDiritto = 40;
    struct Caso {
        const char* tipo;
        const char* descrizione;
        int vertici;
        double lanc;
    };
    const Caso casi[] = {{"dir_sup", "Diritto superiore", 2, 0},
                         {"dir_inf", "Diritto inferiore", 2, 0},
                         {"inf_sup", "Piegato", 4, 40},
                         {"pie_inf", "Piegato inferiore", 6, 40},
                         {"mol_sin", "", 0, 0}};
    for (const Caso& k : casi) {
        StatoArmature a;
        a.Ferri.Dimensiona(100, 6);
        a.NumFerri = 3;
        LeggiFerroSbalzoLat(a, k.tipo, std::nullopt, std::nullopt, c);
        const FerriLongTab& f = a.Ferri;
        EXPECT_EQ(a.TipoSelezione, "Long") << k.tipo;
        EXPECT_EQ(a.FerroSel, 3) << k.tipo;
        EXPECT_EQ(f.NumPosizione(3), 3) << k.tipo;
        EXPECT_EQ(rt::trim(f.DescrizioneFerro(3).str()), k.descrizione) << k.tipo;
        EXPECT_EQ(f.NumVertici(3), k.vertici) << k.tipo;
        EXPECT_DOUBLE_EQ(f.LancSin(3), k.lanc) << k.tipo;
        EXPECT_DOUBLE_EQ(f.LancDes(3), k.lanc) << k.tipo;
        EXPECT_EQ(f.MostraPos(3), 1) << k.tipo;
        if (k.vertici == 0) {  // no kind of this module: the defaults only
            EXPECT_TRUE(Tipo(f, 3).empty());
            EXPECT_EQ(f.NumFerriGruppo(3), 0);
            continue;
        }
        EXPECT_EQ(Tipo(f, 3), k.tipo);
        EXPECT_EQ(f.NumFerriGruppo(3), 2) << k.tipo;
        EXPECT_EQ(f.Diametro(3), 12) << k.tipo;
        if (k.vertici == 2) {
            Vertici(f, 3, {{20, -150}, {195, -150}}, k.tipo);
            EXPECT_EQ(rt::trim(f.TestoFerro(3).str()), "2" + fi + "12   L=175") << k.tipo;
        }
    }
}

TEST(LeggiFerroSbalzoLat, EstremiDelFerroPiegatoInferiore) {
    struct Caso {
        int opzione, sin, des;
    };
    for (const Caso& k : {Caso{1, 180, 0}, Caso{2, 225, 315}, Caso{3, 270, 0}, Caso{4, 2700, 270180}, Caso{0, 7, 7}}) {
        StatoArmature a;
        a.Ferri.Dimensiona(100, 6);
        a.NumFerri = 1;
        a.Ferri.EstremoSin(1) = a.Ferri.EstremoDes(1) = 7;  // what the row held
        ContestoFerroSbalzoLat c;
        c.TipoEstremi = k.opzione;
        LeggiFerroSbalzoLat(a, "pie_inf", std::nullopt, std::nullopt, c);
        EXPECT_EQ(a.Ferri.EstremoSin(1), k.sin) << k.opzione;
        EXPECT_EQ(a.Ferri.EstremoDes(1), k.des) << k.opzione;
    }
}

TEST(LeggiFerroSbalzoLat, BloccoDiStaffe) {
    ContestoFerroSbalzoLat c;
    c.X0 = 20, c.Y0 = -73, c.Copriferro = 2.5, c.DistFerriContrappeso = 19, c.FiMinStaf = 8, c.AncStaf = 10;
    c.AltezzaPos = 6;
    struct Caso {
        double Lk, passo;
        std::optional<double> inizio, fine;
        double x1, x2;
        std::string etichetta;
        int prima;  // the number the row held before
    };
    const Caso casi[] = {
        {100, 25, std::nullopt, std::nullopt, 20, 120, "5 " + fi + "8/25\"", 0},  // a multiple: one more
        {110, 25, std::nullopt, std::nullopt, 20, 130, "5 " + fi + "8/25\"", 4},
        {175, 25, 67.5, 242.5, 87.5, 262.5, "8 " + fi + "8/25\"", 0},
        {100, 0, std::nullopt, std::nullopt, 20, 120, "1 " + fi + "8/0\"", 0},  // no spacing: one stirrup
    };
    for (const Caso& k : casi) {
        StatoArmature a;
        a.Staffe.Dimensiona(10);
        a.NumStaffe = 1;
        a.FerroSel = 5;
        a.Staffe.NumPosizioneBlocco(1) = k.prima;
        c.LungContrappeso = k.Lk;
        c.PassoStaffe = k.passo;
        EXPECT_EQ(LeggiFerroSbalzoLat(a, "centro", k.inizio, k.fine, c), 0);
        const StaffeTab& s = a.Staffe;
        EXPECT_EQ(a.TipoSelezione, "Staf");
        EXPECT_EQ(a.StaffaSel, k.prima);
        EXPECT_EQ(s.NumPosizioneBlocco(1), 1);
        EXPECT_EQ(rt::trim(s.TipoBlocco(1).str()), "centro");
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 1), k.x1);
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 3), k.x1);
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 2), k.x2);
        EXPECT_DOUBLE_EQ(s.XVerticeBlocco(1, 4), k.x2);
        EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 1), -75.5);
        EXPECT_DOUBLE_EQ(s.YVerticeBlocco(1, 4), -94.5);
        EXPECT_DOUBLE_EQ(s.Lbloc(1), k.x2 - k.x1);
        EXPECT_DOUBLE_EQ(s.YEtichettaPosBlocco(1), -75.5 + 6);
        EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()), k.etichetta);
        EXPECT_EQ(s.ChiusuraStaf(1), 135);
        EXPECT_EQ(s.MostraPosStaf(1), 0);
    }
}

// The whole layout of one run, member by member.
TEST(PredisposizioneFerriSbalzoLat, TabelleETelai) {
    StatoArmature a;
    const GeometriaArmatureSbalzoLat g = Geometria();
    const RisultatiSbalzoLat r = Risultati();
    std::string msg = "x";
    const TelaioArmatureSbalzoLat t = PredisposizioneFerriSbalzoLat(a, r, g, Misure(), &msg);
    EXPECT_EQ(msg, "");
    const FerriLongTab& f = a.Ferri;
    ASSERT_EQ(a.NumFerri, 7);
    const char* ordine[] = {"dir_sup", "dir_sup", "dir_inf", "dir_inf", "inf_sup", "inf_sup", "pie_inf"};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(Tipo(f, i), ordine[i - 1]) << i;
        EXPECT_EQ(f.NumPosizione(i), i);
        EXPECT_EQ(f.NumFerriGruppo(i), 1);
        EXPECT_NEAR(f.LunghezzaFerro(i) + f.LancSin(i) + f.LancDes(i) + std::fabs(f.DeltaYSin(i)) +
                        std::fabs(f.DeltaYDes(i)),
                    Sviluppo(f, i), 1e-9);
    }
    EXPECT_EQ(a.TipoSelezione, "Staf");
    EXPECT_EQ(a.FerroSel, 0);
    EXPECT_EQ(a.StaffaSel, 0);

    // The joist picture: 40 + Lt + F + b + Lk across 332, the element centred.
    const double Lk = 175, W6 = 25 + 25 + 30 + Lk, s6 = (40 + W6) / 332;
    EXPECT_DOUBLE_EQ(t.ScalaFeContrappeso, s6);
    EXPECT_DOUBLE_EQ(t.ScaleHeightContrappeso, (40 + W6) * 603 / 332);
    const double X0 = 20, Y0 = -73;
    EXPECT_DOUBLE_EQ(t.OrigineXFeContrappeso, X0);
    EXPECT_DOUBLE_EQ(t.XLimitiContrappeso0, X0);
    EXPECT_DOUBLE_EQ(t.OrigineYFeContrappeso, Y0);
    // The first row: below the floor and ten text units, cut toward 0 to a multiple of 5, less 50.
    const double Ya = Y0 - 24 - 10 * s6;
    const double k = std::floor(Ya), R0 = k - std::fmod(k, 5) - 50;
    EXPECT_DOUBLE_EQ(t.PrimaRigaContrappeso, R0);
    // The edge beam from X0 + Lt/2 + F, b wide; the bars from its cantilever face plus the cover
    // to the counterweight's end less the cover; top bars bent down, bottom ones up.
    const double faccia = X0 + 12.5 + 25, x1 = faccia + 2.5, x2 = faccia + 30 + Lk - 2.5;
    const double righe[] = {R0, R0 - 30, R0 - 30 - 60, R0 - 30 - 60 - 30};
    for (int i = 1; i <= 4; ++i) {
        Vertici(f, i, {{x1, righe[i - 1]}, {x2, righe[i - 1]}}, ordine[i - 1]);
        const double gamba = i <= 2 ? -20 : 20;
        EXPECT_EQ(f.DeltaYSin(i), gamba);
        EXPECT_EQ(f.DeltaYDes(i), gamba);
        EXPECT_EQ(f.EstremoSin(i), i <= 2 ? 270 : 90);
        EXPECT_EQ(f.Diametro(i), i <= 2 ? 14 : 12);
        const double L = (x2 - x1) + 40;
        EXPECT_EQ(rt::trim(f.TestoFerro(i).str()), "1" + fi + (i <= 2 ? "14" : "12") + "   L=" + std::to_string(static_cast<int>(L)));
        EXPECT_DOUBLE_EQ(f.XEtichettaPos(i), x1 + 3);
        EXPECT_DOUBLE_EQ(f.YEtichettaPos(i), righe[i - 1] + 1.2 * (10 * s6) * s6);
        EXPECT_DOUBLE_EQ(f.XEtichettaFi(i), (x1 + x2) / 2 - s6 * 12 / 2);  // "2f10   L=240"
        EXPECT_DOUBLE_EQ(f.YEtichettaFi(i), righe[i - 1] + 1.6 * (10 * s6) * s6);
    }

    // The cantilever picture: 40 + Lc + b/2 + F + 3 it + Lt/2 across 332.
    const double W5 = 150 + 15 + 25 + 150 + 12.5, s5 = (40 + W5) / 332, T = 20, U = -83;
    EXPECT_DOUBLE_EQ(t.ScalaFeSbalzo, s5);
    EXPECT_DOUBLE_EQ(t.OrigineXFeSbalzo, T);
    EXPECT_DOUBLE_EQ(t.OrigineYFeSbalzo, U);
    // Beam faces at T + Lc ∓ b/2, the solid band to T + Lc + b/2 + F, the step 4 up.
    const double fs = T + 135, fd = T + 165, fine_fascia = fd + 25, ds = 15;
    for (int k2 = 1; k2 <= 2; ++k2) {
        const int i = 4 + k2;
        const double y = U - 100 - (k2 - 1) * (50 + 10);
        Vertici(f, i, {{T + 150 - 50 * k2, y}, {fs, y}, {fine_fascia, y + 4}, {fine_fascia + 50 * k2 - 2.5, y + 4}},
                "inf_sup");
        EXPECT_EQ(f.DeltaYSin(i), -ds);  // La 20 > ds: the leg in the cantilever is ds
        EXPECT_EQ(f.DeltaYDes(i), -20);  // in the floor La
        EXPECT_EQ(f.LancSin(i), 0);
        const double L = (fs - (T + 150 - 50 * k2)) + std::hypot(fine_fascia - fs, 4) + (50 * k2 - 2.5) + ds + 20;
        EXPECT_EQ(rt::trim(f.TestoFerro(i).str()), "1" + fi + "12   L=" + std::to_string(std::lround(L)));
        EXPECT_DOUBLE_EQ(f.YEtichettaPos(i), y + 1.9 * 7);
    }
    // The longest bar: three spacings into the floor, down the step, along the top to the free
    // end, down ds and back along the bottom; depth + step = the floor's: into the solid band.
    const double Rp = U - 100 - 2 * 60, X1 = fine_fascia + 150 - 2.5, X6 = fine_fascia - 2.5;
    Vertici(f, 7, {{X1, Rp + 4}, {fine_fascia, Rp + 4}, {fs, Rp}, {T + 2.5, Rp}, {T + 2.5, Rp - ds}, {X6, Rp - ds}},
            "pie_inf");
    const double percorso = (X1 - fine_fascia) + std::hypot(fine_fascia - fs, 4) + (fs - T - 2.5) + ds + (X6 - T - 2.5);
    EXPECT_NEAR(f.LunghezzaFerro(7), percorso, 1e-9);
    EXPECT_EQ(f.DeltaYSin(7), -ds);
    EXPECT_EQ(f.EstremoDes(7), 0);  // end-shape option 3 keeps the builder's code
    EXPECT_EQ(f.DeltaYDes(7), 0);
    const std::string campione = "2f10   L=" + std::to_string(std::lround(percorso + ds));
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(7), X1 - 8 - 30 * s5);
    EXPECT_DOUBLE_EQ(f.XEtichettaFi(7), fs - 6.0 * static_cast<double>(campione.size()) * s5);

    // The stirrup block over the counterweight length, right of the edge beam.
    const StaffeTab& st = a.Staffe;
    ASSERT_EQ(a.NumStaffe, 1);
    EXPECT_DOUBLE_EQ(st.XVerticeBlocco(1, 1), faccia + 30);
    EXPECT_DOUBLE_EQ(st.XVerticeBlocco(1, 2), faccia + 30 + Lk);
    EXPECT_EQ(st.FiBloc(1), 8);
    EXPECT_EQ(st.BracBloc(1), 2);
    EXPECT_DOUBLE_EQ(st.DistPrimaStaffa(1), 0);  // 175 = 7 × 25
    EXPECT_EQ(rt::trim(st.TestoBlocco(1).str()), "8 " + fi + "8/25\"");
    EXPECT_DOUBLE_EQ(st.LunghezzaStaffa(1), 2 * 10 + 2 * (25 - 5) + 2 * 19);
    EXPECT_DOUBLE_EQ(st.XEtichettaBlocco(1), faccia + 30 + Lk / 2 - 4.5 * s6);

    // The section at x = 100, which every joist bar crosses: the corners of a 25 wide joist.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(f.XSezioneFerro(i, 1), i % 2 ? 1 : 25 - 4 - 1) << i;
        EXPECT_DOUBLE_EQ(f.YSezioneFerro(i, 1), i <= 2 ? -1 : 1 - 19) << i;
    }
    EXPECT_DOUBLE_EQ(t.XCursore, 100);
}

// Variants of the input: what each changes in the records.
TEST(PredisposizioneFerriSbalzoLat, Varianti) {
    // No step, the cantilever deeper than the floor: the longest bar returns into the beam only.
    {
        GeometriaArmatureSbalzoLat g = Geometria();
        g.AltezzaGradino = 0, g.AltezzaSolaio = 18, g.AncorL = 10;
        StatoArmature a;
        const auto t = PredisposizioneFerriSbalzoLat(a, Risultati(), g, Misure());
        const FerriLongTab& f = a.Ferri;
        const double T = t.OrigineXFeSbalzo;
        EXPECT_DOUBLE_EQ(f.XVertice(7, 6), T + 150 + 15 - 2.5);
        const double X1 = f.XVertice(7, 1), X4 = f.XVertice(7, 4), X5 = f.XVertice(7, 5), X6 = f.XVertice(7, 6);
        EXPECT_NEAR(f.LunghezzaFerro(7), (X1 - X4) + 15 + (X6 - X5), 1e-9);
        EXPECT_EQ(f.DeltaYSin(7), -10);  // La under ds
        EXPECT_EQ(f.DeltaYSin(5), -10);
    }
    // No top bars: the bottom ones from 2 La + 20 below the first row; no strip bars: none.
    {
        RisultatiSbalzoLat r = Risultati();
        r.FerriSupTrave.clear();
        r.FerriSbalzo.clear();
        StatoArmature a;
        const auto t = PredisposizioneFerriSbalzoLat(a, r, Geometria(), Misure());
        ASSERT_EQ(a.NumFerri, 2);
        EXPECT_EQ(Tipo(a.Ferri, 1), "dir_inf");
        EXPECT_DOUBLE_EQ(a.Ferri.YVertice(1, 1), t.PrimaRigaContrappeso - 2 * 20 - 20);
        EXPECT_DOUBLE_EQ(a.Ferri.YVertice(2, 1), t.PrimaRigaContrappeso - 60 - 30);
        EXPECT_EQ(a.NumStaffe, 1);
        EXPECT_EQ(a.FerroSel, 0);
    }
    // A text without a diameter is no group either.
    {
        RisultatiSbalzoLat r = Risultati();
        r.FerriInfTrave = "2";
        StatoArmature a;
        PredisposizioneFerriSbalzoLat(a, r, Geometria(), Misure());
        ASSERT_EQ(a.NumFerri, 5);
        EXPECT_EQ(Tipo(a.Ferri, 3), "inf_sup");
    }
}

// The stirrups' count and first offset; a spacing of 0 lays one stirrup and divides by nothing.
TEST(PredisposizioneFerriSbalzoLat, StaffeDelTravetto) {
    struct Caso {
        double Lk;
        int passo, n;
        double primo;
    };
    for (const Caso& k : {Caso{100, 25, 5, 0}, Caso{110, 25, 5, 5}, Caso{175, 20, 9, 7.5}, Caso{110, 0, 1, 55}}) {
        RisultatiSbalzoLat r = Risultati();
        r.LunghezzaTraveContrappeso = k.Lk;
        r.PassoStaffe = k.passo;
        StatoArmature a;
        PredisposizioneFerriSbalzoLat(a, r, Geometria(), Misure());
        const StaffeTab& s = a.Staffe;
        EXPECT_DOUBLE_EQ(s.Lbloc(1), k.Lk) << k.Lk << "/" << k.passo;
        EXPECT_DOUBLE_EQ(s.DistPrimaStaffa(1), k.primo) << k.Lk << "/" << k.passo;
        EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()).substr(0, std::to_string(k.n).size() + 1), std::to_string(k.n) + " ");
        EXPECT_TRUE(std::isfinite(s.DistPrimaStaffa(1)));
    }
}

// 15 top and 15 bottom joist bars: every one on a row of its own, the rows below the picture's
// height and the scroll range covering the lowest with its legs.
TEST(PredisposizioneFerriSbalzoLat, QuindiciPiuQuindici) {
    RisultatiSbalzoLat r = Risultati();
    r.FerriSupTrave = "15" + fi + "14", r.NumFerriSupTrave = 15;
    r.FerriInfTrave = "15" + fi + "12", r.NumFerriInfTrave = 15;
    GeometriaArmatureSbalzoLat g = Geometria();
    g.AncorL = 15;
    StatoArmature a;
    const auto t = PredisposizioneFerriSbalzoLat(a, r, g, Misure());
    ASSERT_EQ(a.NumFerri, 33);
    const FerriLongTab& f = a.Ferri;
    for (int i = 2; i <= 30; ++i) EXPECT_LT(f.YVertice(i, 1), f.YVertice(i - 1, 1)) << i;
    const double fondo = f.YVertice(30, 1);  // the lowest bottom bar, its legs up
    EXPECT_DOUBLE_EQ(fondo, t.PrimaRigaContrappeso - 14 * 27.5 - 50 - 14 * 27.5);
    EXPECT_DOUBLE_EQ(t.FondoContrappeso, fondo);
    EXPECT_LT(fondo, -t.ScaleHeightContrappeso);  // runs off the picture as it is sized
    EXPECT_GE(t.AltezzaScorrimentoContrappeso, -fondo);
    // The section counts all fifteen of each layer across the joist.
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(15, 1), 1 + 13 * (25 - 4 - 2) / 14.0);
}

TEST(SezioneTravettoSbalzoLat, PostiNellaSezione) {
    // Three top bars, one bottom bar that stops short of x, one bottom bar across; a strip bar.
    StatoArmature a;
    a.Ferri.Dimensiona(100, 6);
    const struct {
        const char* tipo;
        double x1, x2;
    } barre[] = {{"dir_sup", 0, 200}, {"dir_sup", 50, 100}, {"dir_inf", 120, 200}, {"dir_inf", 0, 200},
                 {"dir_sup", 0, 200}, {"inf_sup", 0, 200}};
    for (const auto& b : barre) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = b.tipo;
        a.Ferri.NumFerriGruppo(i) = 1;
        a.Ferri.NumVertici(i) = 2;
        a.Ferri.XVertice(i, 1) = b.x1;
        a.Ferri.XVertice(i, 2) = b.x2;
        a.Ferri.XSezioneFerro(i, 1) = a.Ferri.YSezioneFerro(i, 1) = -5;
    }
    // Of five joist rows, x = 100 crosses rows 1, 2 (at its end) and 5 on top, 4 below.
    SezioneTravettoSbalzoLat(a, 2, 3, 100, 1, 20, 19);
    const FerriLongTab& f = a.Ferri;
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(1, 1), 1);
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(2, 1), 15);
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(5, 1), 8);
    EXPECT_DOUBLE_EQ(f.YSezioneFerro(5, 1), -1);
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(3, 1), 999);
    EXPECT_DOUBLE_EQ(f.YSezioneFerro(3, 1), 999);
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(4, 1), 1);
    EXPECT_DOUBLE_EQ(f.YSezioneFerro(4, 1), 1 - 19);
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(6, 1), -5);  // not a joist row: untouched
    // Two top bars only: at 1 and 15.
    SezioneTravettoSbalzoLat(a, 2, 0, 100, 1, 20, 19);
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(1, 1), 1);
    EXPECT_DOUBLE_EQ(f.XSezioneFerro(2, 1), 15);
}

// A run of a solid and of a lightened cantilever laid out: the tables in their order with the
// run's bars, the frames, the section at x = 100.
TEST(PredisposizioneFerriSbalzoLat, DopoUnaCorsa) {
    for (int alleggerito : {0, 1}) {
        const DatiSbalzoLat d = testing::SbalzoProva(1, alleggerito);
        const RisultatiSbalzoLat r = AnalisiSbalzoLat(d, testing::C25B450C(), {});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        GeometriaArmatureSbalzoLat g = Geometria();
        g.AltezzaSbalzo = d.AltezzaSbalzo, g.AltezzaSolaio = d.AltezzaSolaio, g.AltezzaGradino = d.AltezzaGradino;
        g.Lateriz = r.BaseTraveContrappeso;
        StatoArmature a;
        const auto t = PredisposizioneFerriSbalzoLat(a, r, g, Misure());
        const int nt = r.NumFerriSupTrave, nb = r.NumFerriInfTrave;
        ASSERT_EQ(a.NumFerri, nt + nb + 3) << alleggerito;
        for (int i = 1; i <= a.NumFerri; ++i) {
            const std::string atteso = i <= nt ? "dir_sup" : i <= nt + nb ? "dir_inf" : i < a.NumFerri ? "inf_sup" : "pie_inf";
            EXPECT_EQ(Tipo(a.Ferri, i), atteso) << alleggerito << " " << i;
            EXPECT_EQ(a.Ferri.Diametro(i), i <= nt ? r.DiametroFerriTrave
                                            : i <= nt + nb ? r.DiametroFerriInfTrave : r.DiametroFerriSbalzo);
        }
        EXPECT_EQ(a.Staffe.PasBloc(1), r.PassoStaffe);
        EXPECT_EQ(a.Staffe.FiBloc(1), r.DiametroStaffeTravetto);
        EXPECT_GT(t.ScalaFeContrappeso, 0);
        EXPECT_GT(t.ScalaFeSbalzo, 0);
        // x = 100 lies on the joist bars (they start at X0 + Lt/2 + F + c): all of them cut.
        for (int i = 1; i <= nt + nb; ++i) EXPECT_NE(a.Ferri.YSezioneFerro(i, 1), 999) << i;
        EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(1, 1), r.RaggioFerroSezione);
    }
}

}  // namespace
}  // namespace dunor
