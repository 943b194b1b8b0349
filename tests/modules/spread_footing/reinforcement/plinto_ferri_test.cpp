#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string kFi = "\u00F8";
constexpr double kPi = std::numbers::pi;

// The sections along X and along Y as the sheet sees the fixture's footing, no kerb, hooks of
// Lu 10 (each hook Lu + 2π, 16 to the whole centimetre): again after a case changes the footing.
void Sezioni(FerriPlinto& p) {
    for (const bool x : {true, false}) {
        GeometriaSezionePlinto& s = x ? p.SezioneX : p.SezioneY;
        s.a = x ? p.LarghezzaPlinto : p.ProfonditaPlinto;
        s.w = x ? p.LarghezzaPilastro : p.ProfonditaPilastro;
        s.e = x ? p.EccentricitaX : p.EccentricitaY;
        s.ThetaL = x ? p.InclinazioneSin : p.InclinazioneBasso;
        s.ThetaR = x ? p.InclinazioneDes : p.InclinazioneAlto;
        s.H = p.AltezzaPlinto;
        s.Hr = p.AltezzaRisega;
        s.c = p.Copriferro;
        s.Lu = 10;
    }
}
constexpr double kUncino = 16;

// A 200 × 160 footing, H 60, step 30, cover 5, column 40 × 30, end bend 20, vertical faces
// (no cover factor) unless a case says otherwise. Text measures of a fixed-pitch font.
FerriPlinto Fondazione() {
    FerriPlinto p;
    p.LarghezzaPlinto = 200;
    p.ProfonditaPlinto = 160;
    p.AltezzaPlinto = 60;
    p.AltezzaRisega = 30;
    p.Copriferro = 5;
    p.LarghezzaPilastro = 40;
    p.ProfonditaPilastro = 30;
    p.InclinazioneSin = p.InclinazioneDes = p.InclinazioneBasso = p.InclinazioneAlto = kPi / 2;
    p.Opzioni.AncorL = 20;
    p.Opzioni.TipoEstremi = 3;
    p.Viste.LarghezzaScalaArmY = 400;
    p.Viste.AltoArmY = 100;
    auto misura = MisuraTestoPlinto{[](std::string_view) { return 3.0; },
                                    [](std::string_view t) { return 1.5 * rt::len(t); }};
    p.Viste.TestoX = p.Viste.TestoY = misura;
    Sezioni(p);
    return p;
}

RisultatiPlinto Progetto(std::string fx, std::string fy, std::string px, std::string py, std::string sx,
                    std::string sy) {
    RisultatiPlinto r;
    r.Riuscito = r.Progetto.Riuscito = true;
    r.Progetto.ArmFlessioneX = fx;
    r.Progetto.ArmFlessioneY = fy;
    r.Progetto.TestoPiegatiX = px;
    r.Progetto.TestoPiegatiY = py;
    r.Progetto.ArmStaffeX = sx;
    r.Progetto.ArmStaffeY = sy;
    return r;
}

void Prepara(StatoArmature& a) {
    a = {};
    a.Ferri.Dimensiona(100, 8);
    a.Staffe.Dimensiona(10);
}

std::string Tipo(const StatoArmature& a, int i) { return rt::trim(a.Ferri.TipoFerro(i)); }

// Length of the polyline from the record's vertices, each segment by Pythagoras.
double Polilinea(const StatoArmature& a, int i) {
    double l = 0;
    for (int v = 2; v <= a.Ferri.NumVertici(i); ++v) {
        const double dx = a.Ferri.XVertice(i, v) - a.Ferri.XVertice(i, v - 1);
        const double dy = a.Ferri.YVertice(i, v) - a.Ferri.YVertice(i, v - 1);
        l += std::sqrt(dx * dx + dy * dy);
    }
    return l;
}

// Records da … fino stacked down their view in their order: the first wholly under the title band
// (18 pixels, one unit each in this fixture), each wholly under the one before, with its end
// hooks (signed as they are drawn) and its labels (3 high, hanging from their corner).
void Impilati(const StatoArmature& a, int da, int fino) {
    const auto& f = a.Ferri;
    double sopra = -18;
    for (int i = da; i <= fino; ++i) {
        const int n = f.NumVertici(i);
        const double ys = f.YVertice(i, 1) + f.DeltaYSin(i);
        const double yd = f.YVertice(i, n) + (f.EstremoDes(i) == 270180 ? -1 : 1) * f.DeltaYDes(i);
        double alto = std::max({ys, yd, f.YEtichettaPos(i), f.YEtichettaFi(i)});
        double basso = std::min({ys, yd, f.YEtichettaPos(i) - 3, f.YEtichettaFi(i) - 3});
        for (int v = 1; v <= n; ++v) {
            alto = std::max(alto, f.YVertice(i, v));
            basso = std::min(basso, f.YVertice(i, v));
        }
        EXPECT_LT(alto, sopra) << "record " << i;
        sopra = basso;
    }
}

TEST(PlintoFerri, LayoutKeepsXBarsFirstAndReadsTheDesignTexts) {
    StatoArmature a;
    Prepara(a);
    FerriPlinto p = Fondazione();
    const auto r = Progetto("10" + kFi + "16+2" + kFi + "12", "8" + kFi + "16", "0" + kFi + "16",
                       "3" + kFi + "16", "2 staffe " + kFi + "16", "2 staffe " + kFi + "16");
    PredisposizioneFerri(a, p, r);

    // The three bent bars of Y in two groups (1 and 2), one record each.
    ASSERT_EQ(a.NumFerri, 8);
    EXPECT_EQ(p.NumFerriDirX, 4);
    const char* tipi[] = {"dir_inf", "dir_inf", "pie_inf", "sta_pli", "dir_inf", "pie_inf", "pie_inf", "sta_pli"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(Tipo(a, i), tipi[i - 1]) << i;
        EXPECT_EQ(a.Ferri.NumPosizione(i), i);
    }
    // Each direction from the top down: straight groups, bent bars, hoop.
    Impilati(a, 1, 4);
    Impilati(a, 5, 8);
    // The hoop from its bottom run (level + c) to its doubled top run (level + H − c).
    EXPECT_DOUBLE_EQ(a.Ferri.YVertice(4, 1) - a.Ferri.YVertice(4, 4), 60 - 2 * 5);
    // Counts and diameters from the texts; a bent-bar count of 0 still gives its record.
    EXPECT_EQ(a.Ferri.NumFerriGruppo(1), 10);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(2), 2);
    EXPECT_EQ(a.Ferri.Diametro(2), 12);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(3), 0);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(4), 2);
    EXPECT_EQ(a.Ferri.Diametro(4), 16);
    // The X view's straight bar as the sheet draws it: across the footing less the covers and
    // the bend (radius 2) of each hook, the hooks Lu + 2π upwards: 186 + 2 × 16 = 218.
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 1), 200 - 100 + 5 + 2);
    EXPECT_EQ(rt::trim(a.Ferri.TestoFerro(1)), "10" + kFi + "16   L=218");
    EXPECT_EQ(a.Ferri.EstremoSin(1), 90);
    EXPECT_EQ(a.Ferri.DeltaYDes(1), kUncino);
    // Y: the references of the Y view, the straight bar over 160 (146 + 2 × 16), the bent bar
    // with its hooks turned down.
    EXPECT_DOUBLE_EQ(p.XPlintoArmY, 200 - 80);
    EXPECT_DOUBLE_EQ(p.YPlintoArmY, -150);
    EXPECT_EQ(rt::trim(a.Ferri.TestoFerro(5)), "8" + kFi + "16   L=178");
    EXPECT_EQ(a.Ferri.EstremoSin(6), 270);
    // The second group a record of its own, hooks down alike.
    EXPECT_EQ(a.Ferri.NumFerriGruppo(6), 1);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(7), 2);
    EXPECT_EQ(a.Ferri.Diametro(7), 16);
    EXPECT_EQ(a.Ferri.EstremoSin(7), 270);
    // The one block, all its vertices at the Y view's reference less the cover.
    ASSERT_EQ(a.NumStaffe, 1);
    EXPECT_EQ(rt::trim(a.Staffe.TipoBlocco(1)), "centro");
    EXPECT_DOUBLE_EQ(a.Staffe.YVerticeBlocco(1, 3), -155);
    EXPECT_EQ(rt::trim(a.Staffe.TestoBlocco(1)), "1 " + kFi + "8/0\"");
    EXPECT_EQ(a.FerroSel, 0);
    EXPECT_EQ(a.StaffaSel, 0);
    EXPECT_EQ(a.TipoSelezione, "Staf");
}

// Two straight groups in Y and two bent groups, stacked down the Y view; the X view empty.
TEST(PlintoFerri, TwoStraightGroupsInY) {
    StatoArmature a;
    Prepara(a);
    FerriPlinto p = Fondazione();
    PredisposizioneFerri(a, p, Progetto("", "4" + kFi + "16+2" + kFi + "12", "", "2" + kFi + "16", "", ""));
    ASSERT_EQ(a.NumFerri, 4);  // the two bent bars in two groups of one
    EXPECT_EQ(p.NumFerriDirX, 0);
    Impilati(a, 1, 4);
}

// Four bent groups a direction (twelve bars) with a hoop, in every end style: the stack grows
// down the view, the first record still under the band however many follow.
TEST(PlintoFerri, ManyGroupsStackDownFromTheBand) {
    for (const int stile : {1, 2, 3, 4}) {
        SCOPED_TRACE(stile);
        StatoArmature a;
        Prepara(a);
        FerriPlinto p = Fondazione();
        p.Opzioni.TipoEstremi = stile;
        const std::string f = "4" + kFi + "16", b = "12" + kFi + "16", h = "2 staffe " + kFi + "16";
        PredisposizioneFerri(a, p, Progetto(f, f, b, b, h, h));
        ASSERT_EQ(a.NumFerri, 12);
        ASSERT_EQ(p.NumFerriDirX, 6);
        Impilati(a, 1, 6);
        Impilati(a, 7, 12);
    }
}

// The figures the editor writes beside a bar, worked out from its record: each segment to the
// whole centimetre, then each end's leg as its code draws it (a code of two legs, two figures).
long SommaCifre(const FerriLongTab& f, int i) {
    long somma = 0;
    for (int v = 2; v <= f.NumVertici(i); ++v)
        somma += std::lround(std::hypot(f.XVertice(i, v) - f.XVertice(i, v - 1), f.YVertice(i, v) - f.YVertice(i, v - 1)));
    const auto gamba = [](double codice, double dx, double dy) {
        if (codice == 2700 || codice == 270180) return std::lround(std::fabs(dx)) + std::lround(std::fabs(dy));
        if (codice == 225 || codice == 315 || codice == 135 || codice == 45) return std::lround(std::hypot(dx, dy));
        return std::lround(std::fabs(dy));
    };
    return somma + gamba(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
           gamba(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
}

// Fault pinned: every bent group was laid with one shape, from the column faces. On sloped,
// flexible faces (an offset column, a kerb) each group now has its own shape, the legs at 45° and
// the run level: the figures of its segments and hooks add up to the length of its text, a group
// further out on the faces is longer, and in every end style the records still stack down their
// views without touching.
TEST(PlintoFerri, EachBentGroupHasItsOwnShape) {
    DatiPlinto d;
    d.LarghezzaPlinto = 200;
    d.ProfonditaPlinto = 160;
    d.AltezzaPlinto = 70;
    d.AltezzaRisega = 25;
    d.LarghezzaPilastro = 40;
    d.ProfonditaPilastro = 30;
    d.CordoloReggiCassero = 5;
    d.EccentricitaX = 10;
    d.Copriferro = 5;
    const GeometriaDelPlinto g = GeometriaPlinto(d);
    for (const int stile : {1, 2, 3, 4}) {
        SCOPED_TRACE(stile);
        auto r = Progetto("8" + kFi + "16", "8" + kFi + "16", "7" + kFi + "16", "12" + kFi + "14",
                          "2 staffe " + kFi + "8", "2 staffe " + kFi + "8");
        r.Progetto.AltezzaRisega = 25;
        r.Progetto.LunghezzaUncino = 10;
        OpzioniFerriPlinto o;
        o.TipoEstremi = stile;
        o.AncorL = 20;
        FerriPlinto p = FerriPlintoDa(d, g, r, o, Fondazione().Viste);
        StatoArmature a;
        Prepara(a);
        PredisposizioneFerri(a, p, r);
        ASSERT_EQ(p.NumFerriDirX, 1 + 3 + 1);
        ASSERT_EQ(a.NumFerri, p.NumFerriDirX + 1 + 4 + 1);
        const auto& f = a.Ferri;
        for (const bool x : {true, false}) {
            long prima = 0;
            for (int i = x ? 1 : p.NumFerriDirX + 1; i <= (x ? p.NumFerriDirX : a.NumFerri); ++i) {
                if (Tipo(a, i) != "pie_inf") continue;
                SCOPED_TRACE(i);
                ASSERT_EQ(f.NumVertici(i), 4);
                EXPECT_DOUBLE_EQ(f.YVertice(i, 2), f.YVertice(i, 3));
                EXPECT_NEAR(f.XVertice(i, 2) - f.XVertice(i, 1), f.YVertice(i, 1) - f.YVertice(i, 2), 1e-9);
                EXPECT_NEAR(f.XVertice(i, 4) - f.XVertice(i, 3), f.YVertice(i, 4) - f.YVertice(i, 3), 1e-9);
                EXPECT_GT(f.YVertice(i, 1), f.YVertice(i, 2));
                const std::string t = rt::trim(f.TestoFerro(i).str());
                const long L = std::stol(t.substr(t.find("L=") + 2));
                EXPECT_EQ(SommaCifre(f, i), L) << t;
                EXPECT_GT(L, prima) << t;
                prima = L;
            }
        }
        Impilati(a, 1, p.NumFerriDirX);
        Impilati(a, p.NumFerriDirX + 1, a.NumFerri);
    }
}

// A "Piegato medio" in the schedule's shape (its run between the column's faces at its own level,
// a leg each side) in every end style and in both views: the figures the editor writes beside it
// add up to its L, which it keeps as its cut length and writes in its text. L against the
// section's lines (200 wide, H 60, cover 5, column 40, hooks of 16): vertical faces carry each leg
// flat to the cover and the hook's bend, 80 − 5 − 2 = 73 a side; a flat top bends it up at 45° from
// the column's face to the top's cover line, H/2 − c, short by the bend 2/(√2 tan 3π/8); a column
// as wide as the footing leaves no leg, the run kept inside the cover and the bends, 200 − 14
// (the fault pinned: the sheet's run reached the column's faces, through the cover). On stiff
// 60° faces each leg lies flat and ends inside the face's cover line, which comes down to the
// run's level (H/2) at (H/2 − c sec θ)/tan θ past the kerb's edge.
TEST(PlintoFerri, MidHeightBarInTheSchedulesShape) {
    const double F = 2 / (std::numbers::sqrt2 * std::tan(3 * kPi / 8));
    const double a60 = kPi / 3;
    struct Caso {
        const char* nome;
        double B, theta;
        long L;  // 0: no closed form here
    };
    const Caso casi[] = {
        {"vertical faces", 40, kPi / 2, 40 + 2 * 73 + 2 * 16},
        {"flat top", 40, 0, 40 + 2 * std::lround(std::numbers::sqrt2 * (25 - F)) + 2 * 16},
        {"column as wide as the footing", 200, kPi / 2, 186 + 2 * 16},
        {"stiff faces", 40, a60, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        for (const bool x : {true, false}) {
            for (const int stile : {1, 2, 3, 4}) {
                SCOPED_TRACE(std::to_string(stile) + (x ? " X" : " Y"));
                StatoArmature a;
                Prepara(a);
                FerriPlinto p = Fondazione();
                p.ProfonditaPlinto = 200;
                p.LarghezzaPilastro = p.ProfonditaPilastro = k.B;
                p.InclinazioneSin = p.InclinazioneDes = p.InclinazioneBasso = p.InclinazioneAlto = k.theta;
                p.Opzioni.TipoEstremi = stile;
                p.XPlintoArmX = p.XPlintoArmY = 100;
                Sezioni(p);
                a.NumFerri = 1;
                LeggiFerroPlinto(a, p, "pie_med", -100, 0, 200, x ? "XX" : "YY");
                const double L = SagomaMedioPlinto(a, 1, p, x, x ? p.SezioneX : p.SezioneY);
                const auto& f = a.Ferri;
                ASSERT_EQ(f.NumVertici(1), 4);
                EXPECT_EQ(SommaCifre(f, 1), std::lround(L));
                EXPECT_EQ(f.RiservaFerro6(1), L);
                EXPECT_NE(rt::trim(f.TestoFerro(1).str()).find("L=" + std::to_string(std::lround(L))), std::string::npos);
                if (k.L > 0) { EXPECT_EQ(std::lround(L), k.L); }
                EXPECT_NEAR(f.YVertice(1, 2), -100, 1e-9);
                EXPECT_NEAR(f.YVertice(1, 3), -100, 1e-9);
                EXPECT_NEAR(f.XVertice(1, 3) - f.XVertice(1, 2), std::min(k.B, 186.0), 1e-5);
                for (int v = 1; v <= 4; ++v) {
                    EXPECT_GE(f.XVertice(1, v), 100 + 5 + 2 - 1e-5) << v;
                    EXPECT_LE(f.XVertice(1, v), 300 - 5 - 2 + 1e-5) << v;
                }
                if (k.theta == a60) {
                    const double fino = (30 - 5 / std::cos(a60)) / std::tan(a60);
                    EXPECT_NEAR(f.YVertice(1, 1), -100, 1e-9);
                    EXPECT_NEAR(f.YVertice(1, 4), -100, 1e-9);
                    EXPECT_LT(f.XVertice(1, 4), 220 + fino);
                    EXPECT_GT(f.XVertice(1, 1), 180 - fino);
                    EXPECT_GT(f.XVertice(1, 4), 220);
                }
            }
        }
    }
}

// A real run laid out: one record per design text, the X records first, counts and diameters
// those of the design.
TEST(PlintoFerri, LayoutOfARun) {
    DatiPlinto d;
    d.LarghezzaPlinto = d.ProfonditaPlinto = 200;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 30;
    d.AltezzaMagrone = 10;
    d.LarghezzaPilastro = d.ProfonditaPilastro = 40;
    d.TipoTerreno = "Sabbia";
    d.FiTerreno = 30;
    d.PesoTerreno = 1800;
    d.PesoTerrenoSaturo = 2000;
    d.ProfonditaPosa = 100;
    d.CoeffSicurezza = 3;
    d.ForzaVertG1 = 50000;
    d.Copriferro = 4;
    d.CoeffOmog = 15;
    d.SigmaCAmm = 97.5;
    d.SigmaFeAmm = 2600;
    OpzioniPlinto o;
    o.CartellaProgramma = DUNOR_DATA_DIR;
    MaterialiCalcolo m;
    m.CoeffOmog = 15;
    const auto r = AnalisiPlinto(d, m, o);
    ASSERT_TRUE(r.Riuscito && r.Progetto.Riuscito) << r.Messaggio << r.Progetto.Messaggio;
    StatoArmature a;
    Prepara(a);
    FerriPlinto p = FerriPlintoDa(d, GeometriaPlinto(d), r, OpzioniFerriPlinto{}, Fondazione().Viste);
    PredisposizioneFerri(a, p, r);
    const auto& g = r.Progetto;
    // The bent bars one record a group (the step 30 is below the overhang of 80).
    const auto gruppi = [](const std::string& t) {
        return t.empty() ? 0 : std::max<int>(1, static_cast<int>(GruppiPiegatiPlinto(std::stoi(t), false).size()));
    };
    int attesiX = !g.ArmFlessioneX.empty() + gruppi(g.TestoPiegatiX) + !g.ArmStaffeX.empty();
    int attesiY = !g.ArmFlessioneY.empty() + gruppi(g.TestoPiegatiY) + !g.ArmStaffeY.empty();
    EXPECT_EQ(p.NumFerriDirX, attesiX);
    EXPECT_EQ(a.NumFerri, attesiX + attesiY);
    ASSERT_GE(a.NumFerri, 2);
    EXPECT_EQ(Tipo(a, 1), "dir_inf");
    EXPECT_EQ(a.Ferri.NumFerriGruppo(1), g.NumFerriX);
    EXPECT_EQ(a.Ferri.Diametro(1), g.Diametro);
    const int y1 = p.NumFerriDirX + 1;
    EXPECT_EQ(Tipo(a, y1), "dir_inf");
    EXPECT_EQ(a.Ferri.NumFerriGruppo(y1), g.NumFerriY);
    // The X straight bar spans the footing less the covers and its hooks' bends in the X view.
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(1, 2) - a.Ferri.XVertice(1, 1), 200 - 2 * 4 - 2 * 2);
}

TEST(PlintoFerri, AFailedDesignLaysNothing) {
    StatoArmature a;
    Prepara(a);
    FerriPlinto p = Fondazione();
    auto r = Progetto("10" + kFi + "16", "", "", "", "", "");
    r.Progetto.Riuscito = false;
    PredisposizioneFerri(a, p, r);
    EXPECT_EQ(a.NumFerri, 0);
    EXPECT_EQ(a.NumStaffe, 0);
    EXPECT_EQ(p.NumFerriDirX, 0);
}

// Bent bars: legs measured from their own face to their own edge, shortened above the step
// limit v; the vertices checked against the hand values and the length by Pythagoras.
TEST(PlintoFerri, BentBarLegsAndLength) {
    struct Caso {
        const char* nome;
        double E, h, a;      // column offset, step, face angle [rad]
        const char* tipo;
        double L1, L2;       // expected legs
    };
    const double a60 = kPi / 3, t60 = std::tan((kPi / 2 - a60) / 2);
    // h 200 leaves every leg its whole room d (75 ± E); h 40 at 60° cuts it by
    // r = ((d − v)/√2 cos a) / cos(π/4 − a), v = h − c − c t(a) ("pie_med": h − H/2 − c t(a)).
    const double v60 = 40 - 5 - 5 * t60;
    const double d = 75;
    const double r60 = ((d - v60) / std::sqrt(2.0) * std::cos(a60)) / std::cos(kPi / 4 - a60);
    const double vm = 40 - 30 - 5 * t60;
    const double rm = ((d - vm) / std::sqrt(2.0) * std::cos(a60)) / std::cos(kPi / 4 - a60);
    const Caso casi[] = {
        {"room within the limit", 0, 200, kPi / 2, "pie_inf", 75, 75},
        {"offset to the first side", -20, 200, kPi / 2, "pie_inf", 55, 95},
        {"shortened at 60 degrees", 0, 40, a60, "pie_inf", d - r60, d - r60},
        {"middle bent bar", 0, 40, a60, "pie_med", d - rm, d - rm},
    };
    for (const auto& c : casi) {
        StatoArmature a;
        Prepara(a);
        FerriPlinto p = Fondazione();
        p.EccentricitaX = c.E;
        p.AltezzaRisega = c.h;
        p.InclinazioneSin = p.InclinazioneDes = c.a;
        p.Opzioni.TipoEstremi = 2;
        a.NumFerri = 1;
        LeggiFerroPlinto(a, p, c.tipo, -100, 0, 200, "XX");
        const auto& f = a.Ferri;
        const double x2 = 100 + c.E - 20;
        EXPECT_NEAR(f.XVertice(1, 2), x2, 1e-9) << c.nome;
        EXPECT_NEAR(f.XVertice(1, 2) - f.XVertice(1, 1), c.L1, 1e-9) << c.nome;
        EXPECT_NEAR(f.YVertice(1, 1) + 100, c.L1, 1e-9) << c.nome;
        EXPECT_NEAR(f.XVertice(1, 4) - f.XVertice(1, 3), c.L2, 1e-9) << c.nome;
        EXPECT_NEAR(f.YVertice(1, 4) + 100, c.L2, 1e-9) << c.nome;
        // Polyline: two 45° legs √2 L and the run B; hooks under style 2: 225 / 315, both Y
        // extents −A, each leg √(A² + A²).
        const double poli = std::sqrt(2 * c.L1 * c.L1) + 40 + std::sqrt(2 * c.L2 * c.L2);
        EXPECT_NEAR(Polilinea(a, 1), poli, 1e-9) << c.nome;
        EXPECT_NEAR(f.LunghezzaFerro(1), poli, 1e-9) << c.nome;
        EXPECT_EQ(f.EstremoSin(1), 225) << c.nome;
        EXPECT_EQ(f.EstremoDes(1), 315) << c.nome;
        EXPECT_EQ(f.DeltaYSin(1), -20) << c.nome;
        EXPECT_NEAR(p.LunghezzaFerro, poli + 2 * std::sqrt(800.0), 1e-9) << c.nome;
    }
}

// Pins the legs turned back under the column: with no room (a column as wide as the footing, a
// step below its covers) a leg is nil, never negative.
TEST(PlintoFerri, BentBarWithoutRoom) {
    struct Caso {
        const char* nome;
        double B, h, a;
    };
    const Caso casi[] = {
        {"column as wide as the footing", 200, 30, kPi / 2},
        {"step below the covers", 40, 6, 0},
    };
    for (const auto& c : casi) {
        StatoArmature a;
        Prepara(a);
        FerriPlinto p = Fondazione();
        p.LarghezzaPilastro = c.B;
        p.AltezzaRisega = c.h;
        p.InclinazioneSin = p.InclinazioneDes = c.a;
        a.NumFerri = 1;
        LeggiFerroPlinto(a, p, "pie_inf", -100, 0, 200, "XX");
        const auto& f = a.Ferri;
        EXPECT_DOUBLE_EQ(f.XVertice(1, 1), f.XVertice(1, 2)) << c.nome;
        EXPECT_DOUBLE_EQ(f.YVertice(1, 1), -100) << c.nome;
        EXPECT_DOUBLE_EQ(f.XVertice(1, 4), f.XVertice(1, 3)) << c.nome;
        // The run between the column faces, inside the cover.
        EXPECT_DOUBLE_EQ(f.LunghezzaFerro(1), std::min(c.B, 200.0 - 2 * 5)) << c.nome;
        EXPECT_TRUE(std::isfinite(p.LunghezzaFerro)) << c.nome;
    }
}

// The hoop is the sheet's: the section inset by the cover, its top run doubled to close it; on a
// vertical side its step vertex splits the side at a whole centimetre above the bottom, here
// round(30 − 5) = 25. Its L, the straight bar's too, is what the sheet's schedule writes, each leg
// halves to even plus two hooks of 16. Fault pinned: a footing of 199.5 with covers of 2.5 has
// runs of 194.5 (the hoop's top and bottom) and 190.5 (the straight bar), which the schedule
// writes 194 and 190 while the editor, rounding halves away from zero, wrote 195 and 191: its
// figures added up to 3 and 1 more than the labels' L.
TEST(PlintoFerri, HoopAndStraightBarAsTheSheetWritesThem) {
    {
        StatoArmature a;
        Prepara(a);
        FerriPlinto p = Fondazione();
        a.NumFerri = 1;
        LeggiFerroPlinto(a, p, "sta_pli", -100, 0, 200, "XX");
        const auto& f = a.Ferri;
        ASSERT_EQ(f.NumVertici(1), 8);
        const double X[] = {195, 5, 5, 5, 195, 195, 195, 5};
        const double Y[] = {-45, -45, -70, -95, -95, -70, -45, -45};
        for (int v = 1; v <= 8; ++v) {
            EXPECT_NEAR(f.XVertice(1, v), X[v - 1], 1e-9) << v;
            EXPECT_NEAR(f.YVertice(1, v), Y[v - 1], 1e-9) << v;
        }
        const double poli = 190 + 25 + 25 + 190 + 25 + 25 + 190;
        EXPECT_NEAR(f.LunghezzaFerro(1), poli, 1e-9);
        EXPECT_EQ(rt::trim(f.TestoFerro(1)), "2" + kFi + "12   L=" + std::to_string(static_cast<int>(poli + 2 * kUncino)));
        EXPECT_EQ(f.RiservaFerro6(1), poli + 2 * kUncino);
    }
    struct Caso {
        double a, c;
        long staffa, diritto;  // 2 top runs + 2 sides of H − 2c + bottom, and run, + 2 hooks
    };
    for (const Caso k : {Caso{200, 5, 3 * 190 + 2 * 50 + 32, 186 + 32}, Caso{199.5, 2.5, 3 * 194 + 2 * 55 + 32, 190 + 32}}) {
        SCOPED_TRACE(k.a);
        for (const int stile : {1, 2, 3, 4}) {
            SCOPED_TRACE(stile);
            StatoArmature a;
            Prepara(a);
            FerriPlinto p = Fondazione();
            p.LarghezzaPlinto = k.a;
            p.Copriferro = k.c;
            p.Opzioni.TipoEstremi = stile;
            Sezioni(p);
            for (const char* tipo : {"sta_pli", "dir_inf"}) {
                ++a.NumFerri;
                LeggiFerroPlinto(a, p, tipo, -100.0 * a.NumFerri, 0, k.a, "XX");
            }
            EXPECT_EQ(SommaCifre(a.Ferri, 1), k.staffa);
            EXPECT_EQ(a.Ferri.RiservaFerro6(1), k.staffa);
            EXPECT_EQ(SommaCifre(a.Ferri, 2), k.diritto);
            EXPECT_EQ(a.Ferri.RiservaFerro6(2), k.diritto);
        }
    }
}

// End codes and extents by end style and kind (A = 20); a style outside 1 … 4 leaves what the
// record held. The straight bar's hooks and the hoop's are the sheet's, 16 long (d = 16/√2
// slanted): the straight bar's up whatever the style, the hoop's down unless slanted or bent
// twice.
TEST(PlintoFerri, EndStylesByKind) {
    struct Caso {
        int stile;
        const char* tipo;
        double es, ed, dxs, dxd, dys, dyd;
    };
    const double d = kUncino / std::numbers::sqrt2;
    const Caso casi[] = {
        {1, "dir_inf", 90, 90, 0, 0, 16, 16},       {1, "sta_pli", 270, 270, 0, 0, -16, -16},
        {2, "dir_inf", 90, 90, 0, 0, 16, 16},       {2, "pie_med", 225, 315, -20, 20, -20, -20},
        {2, "sta_pli", 135, 45, -d, d, -d, -d},     {3, "dir_inf", 90, 90, 0, 0, 16, 16},
        {3, "pie_inf", 270, 270, 0, 0, -20, -20},   {4, "dir_inf", 90, 90, 0, 0, 16, 16},
        {4, "sta_pli", 2700, 270180, 8, 8, 8, 8},   {7, "pie_inf", 1, 2, 3, 4, 5, 6},
        {7, "sta_pli", 270, 270, 0, 0, -16, -16},
    };
    for (const auto& c : casi) {
        StatoArmature a;
        Prepara(a);
        FerriPlinto p = Fondazione();
        p.Opzioni.TipoEstremi = c.stile;
        a.NumFerri = 1;
        auto& f = a.Ferri;
        f.EstremoSin(1) = 1; f.EstremoDes(1) = 2; f.DeltaXSin(1) = 3; f.DeltaXDes(1) = 4;
        f.DeltaYSin(1) = 5; f.DeltaYDes(1) = 6;
        LeggiFerroPlinto(a, p, c.tipo, -100, 0, 200, "XX");
        const double atteso[] = {c.es, c.ed, c.dxs, c.dxd, c.dys, c.dyd};
        const double letto[] = {f.EstremoSin(1), f.EstremoDes(1), f.DeltaXSin(1), f.DeltaXDes(1),
                                f.DeltaYSin(1), f.DeltaYDes(1)};
        for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(letto[k], atteso[k]) << c.stile << " " << c.tipo << " " << k;
    }
}

// The new X bar, appended last, joins the X group; the Y bars move down one place.
TEST(PlintoFerri, AggiornaPosizioniKeepsTheSplit) {
    struct Caso {
        int x, y;  // X and Y bars before the new one
    };
    for (const Caso c : {Caso{2, 3}, Caso{2, 0}, Caso{0, 2}}) {
        StatoArmature a;
        Prepara(a);
        FerriPlinto p = Fondazione();
        for (int i = 1; i <= c.x + c.y; ++i) {
            a.NumFerri = i;
            LeggiFerroPlinto(a, p, i <= c.x ? "dir_inf" : "pie_inf", -10.0 * i, 0, 200, i <= c.x ? "XX" : "YY");
        }
        ++a.NumFerri;
        LeggiFerroPlinto(a, p, "sta_pli", -999, 0, 200, "XX");
        p.NumFerriDirX = c.x + 1;
        a.FerroSel = a.NumFerri;
        AggiornaPosizioni(a, p);
        const int n = c.x + c.y + 1;
        ASSERT_EQ(a.NumFerri, n);
        for (int i = 1; i <= n; ++i) {
            const std::string atteso = i <= c.x ? "dir_inf" : i == c.x + 1 ? "sta_pli" : "pie_inf";
            EXPECT_EQ(Tipo(a, i), atteso) << c.x << "/" << c.y << " row " << i;
            EXPECT_EQ(a.Ferri.NumPosizione(i), i);
        }
        // The vertices moved with their records.
        EXPECT_DOUBLE_EQ(a.Ferri.YVertice(c.x + 1, 4), -999 + 5);
        if (c.y > 0) {
            EXPECT_DOUBLE_EQ(a.Ferri.YVertice(n, 2), -10.0 * (c.x + c.y));
        }
        EXPECT_EQ(a.FerroSel, 0);
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Fault pinned: the label offsets multiplied text heights already in drawing units by the
// view's pixel step, so on a view of half a unit a pixel the count and "Pos." labels of the
// straight bars, and the "Pos." labels of the bent bars and hoops, fell on the bar's own line.
// A label is printed from its top down one text height: it must end above the bar's run.
TEST(PlintoFerri, LabelsClearOfTheirBar) {
    StatoArmature a;
    Prepara(a);
    FerriPlinto p = Fondazione();
    p.Viste.UnitaPixelArmX = p.Viste.UnitaPixelArmY = 0.5;
    PredisposizioneFerri(a, p, Progetto("10" + kFi + "16", "8" + kFi + "16", "3" + kFi + "16", "3" + kFi + "16",
                                        "2 staffe " + kFi + "16", "2 staffe " + kFi + "16"));
    ASSERT_EQ(a.NumFerri, 8);
    const double h = 3.0;  // the fixture's text height
    const auto& f = a.Ferri;
    for (int i = 1; i <= a.NumFerri; ++i) {
        SCOPED_TRACE(Tipo(a, i) + " " + std::to_string(i));
        // The run the "Pos." label sits on: the straight bar, the bent bar's run, the hoop's bottom.
        const int v = Tipo(a, i) == "dir_inf" ? 1 : Tipo(a, i) == "pie_inf" ? 2 : 4;
        EXPECT_GT(f.YEtichettaPos(i) - h, f.YVertice(i, v));
        EXPECT_GT(f.YEtichettaFi(i) - h, f.YVertice(i, v));
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Fault pinned: a column reaching the footing's edge (or closer to it than the cover) put the
// bent bar's run and the hoop's top corners at the column faces, outside the concrete's cover,
// and their lengths with them. Every vertex stays within the cover, the hoop's top run as long
// as the footing less both covers.
TEST(PlintoFerri, ColumnReachingTheEdgeKeepsTheBarsInsideTheCover) {
    for (const double B : {200.0, 196.0}) {
        SCOPED_TRACE(B);
        StatoArmature a;
        Prepara(a);
        FerriPlinto p = Fondazione();
        p.LarghezzaPilastro = B;
        p.XPlintoArmX = 100;
        Sezioni(p);
        for (const char* tipo : {"pie_inf", "pie_med", "sta_pli"}) {
            ++a.NumFerri;
            ++p.NumFerriDirX;
            LeggiFerroPlinto(a, p, tipo, -200, 0, p.LarghezzaPlinto, "XX");
        }
        const auto& f = a.Ferri;
        for (int i = 1; i <= a.NumFerri; ++i)
            for (int v = 1; v <= f.NumVertici(i); ++v) {
                EXPECT_GE(f.XVertice(i, v), 100 + 5 - 1e-9) << Tipo(a, i) << " " << v;
                EXPECT_LE(f.XVertice(i, v), 100 + 200 - 5 + 1e-9) << Tipo(a, i) << " " << v;
            }
        EXPECT_NEAR(f.XVertice(3, 1) - f.XVertice(3, 2), 190, 1e-9);
        EXPECT_NEAR(f.XVertice(1, 3) - f.XVertice(1, 2), 190, 1e-9);
    }
}

}  // namespace
}  // namespace dunor
