// The pile cap's weights and face angles against the test's own solids, and its project body
// against the spread footing's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/plinto/analysis/plinto_file.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

struct Caso {
    const char* nome;
    double B = 200, L = 200, H = 60, hr = 20, bx = 40, by = 40, k = 0, hm = 10, sm = 10;
    double ex = 0, ey = 0;
    int sinistra = 0, alto = 0;
    // The faces' runs the case's drawing gives: left, right, lower, upper [cm].
    double a = 80, b = 80, c = 80, e = 80;
};

DatiPlinto Dati(const Caso& p, double D) {
    DatiPlinto d;
    d.LarghezzaPlinto = p.B;
    d.ProfonditaPlinto = p.L;
    d.AltezzaPlinto = p.H;
    d.AltezzaRisega = p.hr;
    d.LarghezzaPilastro = p.bx;
    d.ProfonditaPilastro = p.by;
    d.CordoloReggiCassero = p.k;
    d.AltezzaMagrone = p.hm;
    d.SporgenzaMagrone = p.sm;
    d.ProfonditaPosa = D;
    d.PesoTerreno = 1800;
    d.EccentricitaX = p.ex;
    d.EccentricitaY = p.ey;
    d.EccSinistra = p.sinistra;
    d.EccAlto = p.alto;
    return d;
}

// The footing sliced into layers from the blinding's underside to the ground (midpoint rule
// between the levels where the section changes): each layer's concrete is the blinding, the
// step's box, the sloped part's rectangle shrunk by the faces' runs in proportion to its level, or
// the column above the top; the soil is the rest of the blinding's plan above the blinding.
// Weights in kg: γc 2500, blinding 2200, γ 1800.
struct Pesi {
    double plinto, terreno;
};
Pesi PerStrati(const Caso& p, double D) {
    const double Bm = p.B + 2 * p.sm, Lm = p.L + 2 * p.sm, t = p.H - p.hr, cima = p.hm + p.H;
    std::vector<double> livelli{0, p.hm, p.hm + p.hr, cima, std::max(D, cima)};
    if (D > 0) livelli.push_back(D);
    std::sort(livelli.begin(), livelli.end());
    double cls = 0, terreno = 0;
    for (std::size_t j = 0; j + 1 < livelli.size(); ++j) {
        const int n = 2000;
        const double dz = (livelli[j + 1] - livelli[j]) / n;
        for (int i = 0; i < n; ++i) {
            const double z = livelli[j] + (i + 0.5) * dz;
            if (z < p.hm) {
                cls += 2200 * Bm * Lm * dz;
                continue;
            }
            double area = p.bx * p.by;  // the column above the top
            if (z < p.hm + p.hr) {
                area = p.B * p.L;
            } else if (z < cima) {
                const double s = (z - p.hm - p.hr) / t;
                area = (p.B - (p.a + p.b) * s) * (p.L - (p.c + p.e) * s);
            }
            if (z < cima) cls += 2500 * area * dz;
            if (z < D) terreno += 1800 * (Bm * Lm - area) * dz;
        }
    }
    return {cls / 1e6, terreno / 1e6};
}

// Centred and offset columns, a kerb, and grounds in the step, within the slope, at the top and
// above it: the weights are the slices' and the soil grows with the ground without a jump.
TEST(PesiPlintoPali, ComeIlSolidoPerStrati) {
    const Caso casi[] = {
        {.nome = "centrato"},
        {.nome = "cordolo", .B = 300, .L = 300, .hr = 30, .k = 10, .a = 120, .b = 120, .c = 120, .e = 120},
        {.nome = "eccentrico con cordolo",
         .B = 250, .L = 240, .hr = 30, .k = 10, .ex = 40, .ey = 20, .alto = 1, .a = 135, .b = 55, .c = 110, .e = 70},
        {.nome = "eccentrico a sinistra", .B = 250, .L = 250, .hr = 30, .k = 10, .ex = 40, .sinistra = 1,
         .a = 55, .b = 135, .c = 95, .e = 95},
    };
    for (const Caso& c : casi)
        for (double D : {5.0, 25.0, 45.0, 69.9, 70.0, 70.1, 150.0}) {
            SCOPED_TRACE(std::string(c.nome) + " D " + std::to_string(D));
            const GeometriaDelPlinto g = GeometriaPlinto(Dati(c, D));
            const Pesi s = PerStrati(c, D);
            EXPECT_NEAR(g.PesoPlintoEsatto, s.plinto, 1e-6 * s.plinto);
            EXPECT_NEAR(g.PesoTerrenoEsatto, s.terreno, 1e-6 * s.plinto);
        }
}

// The worked footing of 200 × 200, H 60, step 20, column 40, blinding 10 + 10, γ 1800: the soil
// the faces hold from the ground down, so the ground passing the top adds no jump.
TEST(PesiPlintoPali, IlTerrenoSulleFacceNonSalta) {
    struct Riga {
        double D, terreno;
    };
    const Riga righe[] = {{50, 1104.0}, {69.9, 2588.4}, {70.1, 2605.2}};
    for (const Riga& r : righe) {
        SCOPED_TRACE(r.D);
        EXPECT_NEAR(GeometriaPlinto(Dati({.nome = ""}, r.D)).PesoTerrenoEsatto, r.terreno, 0.05);
    }
}

// 4 × 4 × 1.5 m on a 10 cm blinding projecting 10: tens of tonnes, in whole kilograms.
TEST(PesiPlintoPali, PlintoGrandeInChiliInteri) {
    const Caso c{.nome = "", .B = 400, .L = 400, .H = 150, .hr = 150, .bx = 50, .by = 50, .sm = 10};
    const GeometriaDelPlinto g = GeometriaPlinto(Dati(c, 0));
    const double atteso = 2200.0 * 10 * 420 * 420 / 1e6 + 2500.0 * 150 * 400 * 400 / 1e6;  // 3880.8 + 60000
    EXPECT_NEAR(g.PesoPlintoEsatto, atteso, 1e-6);
    EXPECT_EQ(g.PesoPlinto, 63881);
    EXPECT_EQ(g.PesoPlinto, std::nearbyint(g.PesoPlinto));
}

// Each face's angle is atan of the slope's height over its own run; the mirrored footing gives
// the mirrored angles, and a step as high as the footing leaves no slope.
TEST(InclinazioniPlintoPali, AtanDiOgniLatoESpecchiate) {
    constexpr double g = 180 / std::numbers::pi;
    const Caso destra{.nome = "", .B = 250, .L = 240, .hr = 30, .k = 10, .ex = 40, .ey = 20, .alto = 1};
    Caso sinistra = destra;
    sinistra.sinistra = 1;
    Caso basso = destra;
    basso.alto = 0;
    const auto d = GeometriaPlinto(Dati(destra, 0));
    EXPECT_NEAR(d.InclinazioneSin * g, std::atan(30.0 / 135) * g, 1e-9);
    EXPECT_NEAR(d.InclinazioneDes * g, std::atan(30.0 / 55) * g, 1e-9);
    EXPECT_NEAR(d.InclinazioneBasso * g, std::atan(30.0 / 110) * g, 1e-9);
    EXPECT_NEAR(d.InclinazioneAlto * g, std::atan(30.0 / 70) * g, 1e-9);
    const auto s = GeometriaPlinto(Dati(sinistra, 0));
    EXPECT_DOUBLE_EQ(s.InclinazioneSin, d.InclinazioneDes);
    EXPECT_DOUBLE_EQ(s.InclinazioneDes, d.InclinazioneSin);
    const auto b = GeometriaPlinto(Dati(basso, 0));
    EXPECT_DOUBLE_EQ(b.InclinazioneAlto, d.InclinazioneBasso);
    EXPECT_DOUBLE_EQ(b.InclinazioneBasso, d.InclinazioneAlto);
    // The column at the edge: a vertical face there.
    Caso bordo = destra;
    bordo.ex = 105;
    EXPECT_DOUBLE_EQ(GeometriaPlinto(Dati(bordo, 0)).InclinazioneDes, std::numbers::pi / 2);
    Caso piatto = destra;
    piatto.hr = piatto.H;
    const auto p = GeometriaPlinto(Dati(piatto, 0));
    EXPECT_EQ(p.InclinazioneSin, 0);
    EXPECT_EQ(p.InclinazioneAlto, 0);
}

std::vector<std::string> Righe(const DatiPlinto& d, LatoEccXNelFile lato) {
    const auto p = testing::temp_root() / "corpo.txt";
    std::filesystem::create_directories(testing::temp_root());
    {
        rt::TextFileWriter f(p);
        ScriviCorpoPlinto(f, d, lato);
        f.close();
    }
    std::vector<std::string> v;
    rt::TextFileReader f(p);
    while (!f.at_end()) v.push_back(f.read_line());
    return v;
}

// The X-side line of the column offset is 1 for "Destra" in a pile-cap body and 1 for
// "Sinistra" in a footing's: the same record gives the same lines but that one, and each reads
// back into the record it came from.
TEST(CorpoPlintoPali, LaRiga12NellaSuaConvenzione) {
    for (int sinistra : {0, 1}) {
        SCOPED_TRACE(sinistra);
        DatiPlinto d;
        d.TipoTerreno = "Argilla";
        d.EccSinistra = sinistra;
        d.EccAlto = 1;
        for (int i = 0; i < kNumCampiPlinto; ++i) d.TestoDati[i] = std::to_string(i);
        const auto pali = Righe(d, LatoEccXNelFile::UnoDestra);
        const auto diretto = Righe(d, LatoEccXNelFile::UnoSinistra);
        ASSERT_EQ(pali.size(), diretto.size());
        for (std::size_t r = 0; r < pali.size(); ++r)
            if (r == 10)
                EXPECT_NE(pali[r], diretto[r]);
            else
                EXPECT_EQ(pali[r], diretto[r]) << "line " << r + 2;
        EXPECT_EQ(rt::trim(pali[10]), sinistra ? "0" : "1");
        EXPECT_EQ(rt::trim(pali[11]), "1") << "the Y side agrees";
        const auto p = testing::temp_root() / "pali.txt";
        {
            rt::TextFileWriter w(p);
            ScriviCorpoPlinto(w, d, LatoEccXNelFile::UnoDestra);
            w.close();
        }
        rt::TextFileReader r(p);
        EXPECT_EQ(LeggiCorpoPlinto(r, '.', LatoEccXNelFile::UnoDestra).EccSinistra, sinistra);
    }
}

}  // namespace
}  // namespace dunor
