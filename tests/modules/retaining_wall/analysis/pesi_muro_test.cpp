// Weights, arms and heights of the wall pieces and soil blocks against the test's own polygons
// of the wall and of the ground (shoelace areas and centroids).
#include "modules/retaining_wall/analysis/pesi_muro.h"

#include <gtest/gtest.h>

#include <vector>

#include "muro_prova_support.h"

namespace dunor {
namespace {

using P = prova::PuntoProva;
using Misura = prova::MisuraProva;
using prova::Shoelace;
// The part of a polygon with x ≥ xc.
std::vector<P> Destra(const std::vector<P>& p, double xc) {
    std::vector<P> o;
    for (size_t i = 0; i < p.size(); ++i) {
        const P& a = p[i];
        const P& b = p[(i + 1) % p.size()];
        if (a.x >= xc) o.push_back(a);
        if ((a.x >= xc) != (b.x >= xc)) o.push_back({xc, a.y + (xc - a.x) / (b.x - a.x) * (b.y - a.y)});
    }
    return o;
}

void AttesoPezzo(double w, double b, double y, const std::vector<P>& poly, double gamma, const char* nome) {
    const Misura m = Shoelace(poly);
    EXPECT_NEAR(w, gamma * m.a / 10000, 1e-9) << nome;
    EXPECT_NEAR(b, m.cx / 100, 1e-9) << nome;
    EXPECT_NEAR(y, m.cy / 100, 1e-9) << nome;
}

ArgomentiPesi Argomenti(const DatiMuro& d) {
    ArgomentiPesi a;
    a.Hp = d.AltezzaMuro;
    a.GammaMuro = d.PesoSpecificoMuro;
    a.GammaMedio = 1800;
    a.GammaStrato1 = 1800;
    a.CoeffSismico = 0.1;
    return a;
}

// A battered back face (tan α 0.1, α > 0) and a battered front face, a spur, soil over the toe.
TEST(PesiMuro, PezziDelMuroEBlocchiSottoLaTesta) {
    for (double ta : {0.0, 0.1, -0.1}) {
        DatiMuro d = prova::MuroSemplice();
        d.PendenzaInterna = ta;
        d.SpessorePiede = 70;
        d.PendenzaEsterna = (70 - 30 - 300 * ta) / 300;
        d.Sperone = 1;
        d.PosizioneSperone = 120;
        d.LunghezzaSperone = 60;
        d.SpessoreSperoneIncastro = 40;
        d.SpessoreSperoneEstremita = 20;
        const CalcoloMuro c = CopiaCalcoloMuro(d);
        const PesiMuro r = CalcolaPesiMuro(c, Argomenti(d));
        const double g = 50, H = 300, B = 300, xr = 100;  // stem root 100 cm from the toe
        const double xt = xr - H * ta;                   // top of the inner face
        AttesoPezzo(r.PesiMuro[1], r.BracciPesiMuro[1], r.QuotePesiMuro[1],
                    {{xr, g}, {xt, g + H}, {xt - 30, g + H}, {xr - 30, g}}, 2500, "band");
        AttesoPezzo(r.PesiMuro[2], r.BracciPesiMuro[2], r.QuotePesiMuro[2],
                    {{xr - 70, g}, {xr - 30, g}, {xt - 30, g + H}}, 2500, "taper");
        AttesoPezzo(r.PesiMuro[3], r.BracciPesiMuro[3], r.QuotePesiMuro[3], {{0, 0}, {B, 0}, {B, g}, {0, g}},
                    2500, "foundation");
        AttesoPezzo(r.PesiMuro[4], r.BracciPesiMuro[4], r.QuotePesiMuro[4],
                    {{120, 0}, {160, 0}, {160, -60}, {140, -60}}, 2500, "spur");  // heel-side face vertical
        const double lv = xr - 70;
        AttesoPezzo(r.PesiTerreno[7], r.BracciPesiTerreno[7], r.QuotePesiTerreno[7],
                    {{0, g}, {lv, g}, {lv, 100}, {0, 100}}, 1800, "over the toe");
        if (ta >= 0) {
            AttesoPezzo(r.PesiTerreno[1], r.BracciPesiTerreno[1], r.QuotePesiTerreno[1],
                        {{xr, g}, {B, g}, {B, g + H}, {xr, g + H}}, 1800, "heel");
            if (ta > 0)
                AttesoPezzo(r.PesiTerreno[2], r.BracciPesiTerreno[2], r.QuotePesiTerreno[2],
                            {{xr, g}, {xr, g + H}, {xt, g + H}}, 1800, "on the face");
            EXPECT_EQ(r.PesiTerrenoMonte[2], 0);
        } else {
            AttesoPezzo(r.PesiTerreno[1], r.BracciPesiTerreno[1], r.QuotePesiTerreno[1],
                        {{xt, g}, {B, g}, {B, g + H}, {xt, g + H}}, 1800, "heel");
            AttesoPezzo(r.PesiTerreno[2], r.BracciPesiTerreno[2], r.QuotePesiTerreno[2],
                        {{xr, g}, {xt, g}, {xt, g + H}}, 1800, "under the face");
            EXPECT_NEAR(r.PesiTerrenoMonte[2], r.PesiTerreno[2], 1e-9);
            EXPECT_NEAR(r.BracciPesiTerrenoMonte[2], r.BracciPesiTerreno[2] - xr / 100, 1e-9);
        }
        // The stem's inertia acts at the stem's centroid above its root.
        const Misura stelo = Shoelace({{xr - 70, g}, {xr, g}, {xt, g + H}, {xt - 30, g + H}});
        EXPECT_NEAR(r.ForzaInerzia, 0.1 * 2500 * stelo.a / 10000, 1e-9);
        EXPECT_NEAR(r.QuotaInerzia, (stelo.cy - g) / 100, 1e-9);
    }
}

// Regression: the spur's weight acted at the heel end whatever its position. A spur at the toe
// (position 0, ts 40, Ls 60): 600 kg/m at 0.20 m from the toe, not at 2.80 m.
TEST(PesiMuro, SperoneAllaSuaPosizione) {
    DatiMuro d = prova::MuroSemplice();
    d.Sperone = 1;
    d.PosizioneSperone = 0;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 40;
    const PesiMuro r = CalcolaPesiMuro(CopiaCalcoloMuro(d), Argomenti(d));
    EXPECT_NEAR(r.PesiMuro[4], 600, 1e-9);
    EXPECT_NEAR(r.BracciPesiMuro[4], 0.20, 1e-12);
    // A call's weights copied into the run keep the driver's heel surcharge in slot 0.
    PesiMuro run;
    run.PesiTerreno[0] = 4500;
    CopiaPesiMuro(run, r);
    EXPECT_EQ(run.PesiTerreno[0], 4500);
    EXPECT_EQ(run.PesiMuro[4], r.PesiMuro[4]);
    // No spur selected: no weight, whatever dimensions are stored.
    d.Sperone = 0;
    EXPECT_EQ(CalcolaPesiMuro(CopiaCalcoloMuro(d), Argomenti(d)).PesiMuro[4], 0);
}

// The foundation as drawn: 50 cm at the toe edge and at the heel end, 60 under the stem, B 320,
// foot 55.5 (toe 114.5, heel 150), H 300, ground in front 100 above the base. Its section is
// 320·50 + 10·(114.5/2 + 55.5 + 150/2) = 17877.5 cm², 4469.4 kg/m, where B·hv gave 4000; the soil
// over the heel reaches down to the sloping top (150·300 + 150·10/2 cm²), the soil over the toe
// from the ground down to it (114.5·50 − 114.5·10/2 cm²). The same for the base checks by
// allowable stresses (no soil over the toe there); a heel edge 70 deep inclines the base.
TEST(PesiMuro, FondazioneComeDisegnata) {
    struct Caso {
        bool ta;
        double hm;
    };
    for (const Caso k : {Caso{false, 50}, Caso{true, 50}, Caso{false, 70}}) {
        DatiMuro d = prova::MuroSemplice();
        d.LarghezzaFondazione = 320;
        d.LarghezzaSbalzoMonte = 150;
        d.SpessorePiede = 55.5;
        d.PendenzaEsterna = (55.5 - 30) / 300;
        d.AltezzaFondCentro = 60;
        d.AltezzaFondMonte = k.hm;
        ArgomentiPesi a = Argomenti(d);
        a.Ideale = true;
        a.TensioniAmmissibili = k.ta;
        const PesiMuro r = CalcolaPesiMuro(CopiaCalcoloMuro(d), a);
        const char* nome = k.ta ? "allowable stresses" : "limit states";
        AttesoPezzo(r.PesiMuro[3], r.BracciPesiMuro[3], r.QuotePesiMuro[3],
                    {{0, 0}, {320, 50 - k.hm}, {320, 50}, {170, 60}, {114.5, 60}, {0, 50}}, 2500, nome);
        if (k.hm == 50) { EXPECT_NEAR(r.PesiMuro[3], 4469.375, 1e-9) << nome; }
        AttesoPezzo(r.PesiTerreno[1], r.BracciPesiTerreno[1], r.QuotePesiTerreno[1],
                    {{170, 60}, {320, 50}, {320, 360}, {170, 360}}, 1800, nome);
        // All of it bears on the heel.
        EXPECT_NEAR(r.PesiTerrenoMonte[1], r.PesiTerreno[1], 1e-9);
        EXPECT_NEAR(r.BracciPesiTerrenoMonte[1], r.BracciPesiTerreno[1] - 1.70, 1e-9);
        if (k.ta)
            EXPECT_EQ(r.PesiTerreno[7], 0);
        else
            AttesoPezzo(r.PesiTerreno[7], r.BracciPesiTerreno[7], r.QuotePesiTerreno[7],
                        {{0, 50}, {114.5, 60}, {114.5, 100}, {0, 100}}, 1800, nome);
    }
    // The ground in front between the toe edge's top and the top under the stem: the soil is the
    // triangle left above the sloping top; below the toe edge's top there is none.
    DatiMuro d = prova::MuroSemplice();
    d.AltezzaFondCentro = 70;
    d.ProfonditaPosa = 60;
    PesiMuro r = CalcolaPesiMuro(CopiaCalcoloMuro(d), Argomenti(d));
    AttesoPezzo(r.PesiTerreno[7], r.BracciPesiTerreno[7], r.QuotePesiTerreno[7], {{0, 50}, {35, 60}, {0, 60}}, 1800,
                "toe, low ground");
    d.ProfonditaPosa = 40;
    r = CalcolaPesiMuro(CopiaCalcoloMuro(d), Argomenti(d));
    EXPECT_EQ(r.PesiTerreno[7], 0);
}

// The shelves as drawn (prova::MuroConMensole): the inner one is concrete in the place of
// backfill, so it weighs (2500 − 1800)·A. The stem sections by allowable stresses carry no shelf.
TEST(PesiMuro, MensoleComeDisegnate) {
    const DatiMuro d = prova::MuroConMensole();
    const PesiMuro r = CalcolaPesiMuro(CopiaCalcoloMuro(d), Argomenti(d));
    AttesoPezzo(r.PesiMuro[5], r.BracciPesiMuro[5], r.QuotePesiMuro[5], {{130, 275}, {70, 285}, {70, 300}, {130, 300}},
                2500, "outer shelf");
    AttesoPezzo(r.PesiMuro[6], r.BracciPesiMuro[6], r.QuotePesiMuro[6], {{170, 260}, {250, 260}, {250, 240}, {170, 230}},
                2500 - 1800, "inner shelf");
    double somma = 0;
    for (int i = 1; i <= kNumPezziMuro; ++i) somma += r.PesiMuro[i];
    EXPECT_NEAR(r.PesoMuro, somma, 1e-9);
    ArgomentiPesi a = Argomenti(d);
    a.TensioniAmmissibili = true;
    const PesiMuro t = CalcolaPesiMuro(CopiaCalcoloMuro(d), a);
    EXPECT_EQ(t.PesiMuro[5], 0);
    EXPECT_EQ(t.PesiMuro[6], 0);
}

// The blocks above the level of the wall top, cases a to d of the first sides, against the
// ground polygon between the top of the inner face and the heel end: together they weigh the
// whole of it and act at its centroid; their shares over the heel are its part behind the
// vertical through the stem root.
TEST(PesiMuro, BlocchiSopraLaTesta) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<double, double>> lati;  // (Lx, Dh)
    };
    const Caso casi[] = {
        {"a", {{100, 40}, {400, 60}}},
        {"b", {{1000, 150}}},
        {"c", {{0, 50}, {100, 30}, {400, 20}}},
        {"d", {{0, 50}, {500, 50}}},
        {"a, descending", {{100, -40}, {400, 20}}},
    };
    for (double ta : {0.0, 0.1}) {
        for (const Caso& k : casi) {
            DatiMuro d = prova::MuroSemplice();
            d.PendenzaInterna = ta;
            d.SpessorePiede = 30 + 300 * ta;
            prova::Lati(d, static_cast<int>(k.lati.size()));
            for (size_t i = 0; i < k.lati.size(); ++i) {
                d.LatoLx[i + 1] = k.lati[i].first;
                d.LatoDh[i + 1] = k.lati[i].second;
            }
            const PesiMuro r = CalcolaPesiMuro(CopiaCalcoloMuro(d), Argomenti(d));
            const double g = 50, H = 300, B = 300, xr = 100, Y0 = g + H;
            const double xt = xr - H * ta;
            // The ground from the top of the inner face to the heel end, closed on the level Y0.
            std::vector<P> poly = {{xt, Y0}};
            double x = xt, y = Y0;
            for (const auto& [lx, dh] : k.lati) {
                if (x + lx >= B) {
                    poly.push_back({B, y + dh * (B - x) / lx});
                    x = B;
                    break;
                }
                x += lx;
                y += dh;
                poly.push_back({x, y});
            }
            poly.push_back({B, Y0});
            const Misura m = Shoelace(poly);
            double w = 0, mx = 0, my = 0, wm = 0, mm = 0;
            for (int j = 3; j <= 6; ++j) {
                w += r.PesiTerreno[j];
                mx += r.PesiTerreno[j] * r.BracciPesiTerreno[j];
                my += r.PesiTerreno[j] * r.QuotePesiTerreno[j];
                wm += r.PesiTerrenoMonte[j];
                mm += r.PesiTerrenoMonte[j] * r.BracciPesiTerrenoMonte[j];
            }
            const double segno = k.lati[0].second < 0 ? -1 : 1;  // below the level: negative weight
            EXPECT_NEAR(w, segno * 1800 * m.a / 10000, 1e-9) << k.nome << " " << ta;
            EXPECT_NEAR(mx / w, m.cx / 100, 1e-9) << k.nome << " " << ta;
            EXPECT_NEAR(my / w, m.cy / 100, 1e-9) << k.nome << " " << ta;
            const Misura h = Shoelace(Destra(poly, xr));
            EXPECT_NEAR(wm, segno * 1800 * h.a / 10000, 1e-9) << k.nome << " " << ta;
            EXPECT_NEAR(mm / wm, (h.cx - xr) / 100, 1e-9) << k.nome << " " << ta;
        }
    }
}

}  // namespace
}  // namespace dunor
