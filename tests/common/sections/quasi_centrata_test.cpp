// Nearly centred compression on sections symmetric about mid-height: every eccentricity gets its
// limit state, and as it vanishes the result tends to the centred one.
//
// A steel whose yield strain passes εc2 (Fyk above about 4830 kg/cm²) keeps its bars elastic in
// the uniform compression, and the domain has a corner there: the moment grows with the first
// power of the strain's tilt, so an eccentricity e puts the neutral axis some 10⁹ cm down at
// e/H = 10⁻⁹. The check refused such loads at random, from rounding in its region F: "no limit
// strain configuration found" for the 30 × 40 column with 2 × 6.28 cm² under 26 873 kg and
// 1.4612·10⁻⁵ kg·m, which with M = 0 passes with a factor above 8.
//
// The independent method: the limit strains of EN 1992-1-1:2004, 6.1 (5) and Figure 6.1 with
// the section wholly compressed, εc2 held at the depth (1 − εc2/εcu)·H while the strain tilts
// about it, summed over thin fibres with the parabola-rectangle law of 3.1.7 (Figure 3.3) and the
// elastic-perfectly plastic bars of 3.2.7 (Figure 3.8); the tilt on the load's ray found by
// halving its logarithm. On the ray, the factor is Nu/N. Tolerance: 10⁻⁷ of the factor (the two
// agree within 10⁻⁹). Below e/H = 10⁻⁶ the factor stays within 5·10⁻⁴ of the centred one, which
// the check takes at a neutral axis 100 m deep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "common/materials/materiali.h"
#include "common/sections/sezione_slu.h"

namespace dunor {
namespace {

MaterialiCalcolo acciaio(double fyk) {
    DatiMateriali d;
    d.TipoAcciaio = "B450C";
    d.Fyk = fyk;
    d.Rck = 300;
    return CalcolaMateriali(d);
}

struct Risultante {
    double N = 0, M = 0;  // force, compression positive; force·cm about mid-height
};

// The section wholly compressed, εc2 at y0 = (1 − εc2/εcu)·H and the strain falling by `tilt`
// a centimetre downwards (top strain above εc2, bottom one below).
Risultante fibre(const SezioneRettT& s, const MaterialiCalcolo& m, double tilt) {
    constexpr int kFibre = 4000;
    const double y0 = s.H * (1 - m.EpsC2 / m.EpsCu);
    auto eps = [&](double y) { return m.EpsC2 - tilt * (y - y0); };
    Risultante r;
    const double dy = s.H / kFibre;
    for (int i = 0; i < kFibre; ++i) {
        const double y = (i + 0.5) * dy, e = eps(y);
        const double u = 1 - std::min(e, m.EpsC2) / m.EpsC2;
        const double f = (e <= 0 ? 0.0 : m.Fcd * (1 - u * u)) * s.B * dy;
        r.N += f;
        r.M += f * (s.H / 2 - y);
    }
    for (const auto& [area, y] : {std::pair{s.A2, s.c}, std::pair{s.A1, s.H - s.c}}) {
        const double f = area * std::clamp(m.EAcciaio * eps(y), -m.Fyd, m.Fyd);
        r.N += f;
        r.M += f * (s.H / 2 - y);
    }
    return r;
}

// The resistance on the ray of eccentricity e > 0 [cm]: the tilt from 10⁻³⁰ up to the bottom
// face at zero strain, where the moment passes e·N for every e of the sweep.
Risultante sul_raggio(const SezioneRettT& s, const MaterialiCalcolo& m, double e) {
    const double y0 = s.H * (1 - m.EpsC2 / m.EpsCu);
    double lo = std::log(1e-30), hi = std::log(m.EpsC2 / (s.H - y0));
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        const Risultante r = fibre(s, m, std::exp(mid));
        (r.M - e * r.N < 0 ? lo : hi) = mid;
    }
    return fibre(s, m, std::exp((lo + hi) / 2));
}

// The uniform compression at εc2 by hand: the concrete at fcd, the bars at min(fyd, Es·εc2).
double compressione_centrata(const SezioneRettT& s, const MaterialiCalcolo& m) {
    return m.Fcd * s.B * s.H + (s.A1 + s.A2) * std::min(m.Fyd, m.EAcciaio * m.EpsC2);
}

struct Caso {
    const char* nome;
    SezioneRettT s;
};

const Caso kSezioni[] = {
    {"30x40 2x6.28", {30, 30, 0, 40, 6.28, 6.28, 4, "R"}},
    {"40x60 2x15.7", {40, 40, 0, 60, 15.71, 15.71, 3, "R"}},
    {"100x25 2x4.52", {100, 100, 0, 25, 4.52, 4.52, 2.5, "R"}},
};

TEST(CompressioneQuasiCentrata, OgniEccentricitaHaIlSuoGradoDiSicurezza) {
    for (const double fyk : {4500.0, 4800.0, 4850.0, 5100.0, 6000.0, 8767.0, 12000.0, 24000.0}) {
        const MaterialiCalcolo m = acciaio(fyk);
        ASSERT_TRUE(m.Valido) << m.Errore;
        for (const Caso& caso : kSezioni) {
            const SezioneRettT& s = caso.s;
            const double N0 = compressione_centrata(s, m);
            for (int i = 0; i <= 40; ++i) {
                const double eh = std::pow(10.0, -12 + 10.0 * i / 40);  // e/H
                const Risultante rif = sul_raggio(s, m, eh * s.H);
                for (const double frazione : {0.05, 0.4, 0.9}) {
                    const double N = frazione * N0;
                    const EsitoSLU c = CalcolaSLU_Sezione(s, m, N, 0);
                    ASSERT_TRUE(c.Valido) << c.Errore;
                    for (const double segno : {1.0, -1.0}) {
                        const double M = segno * eh * s.H * N / 100;
                        std::ostringstream dove;
                        dove << "Fyk " << fyk << ", " << caso.nome << ", e/H " << eh << ", N " << N << ", M " << M;
                        const EsitoSLU r = CalcolaSLU_Sezione(s, m, N, M);
                        ASSERT_TRUE(r.Valido) << dove.str() << ": " << r.Errore;
                        EXPECT_EQ(r.CampoRottura, "F") << dove.str();
                        EXPECT_NEAR(r.GradoSicurezza, rif.N / N, 1e-7 * rif.N / N) << dove.str();
                        // On the load's ray, with its sign.
                        EXPECT_NEAR(r.MomentoUltimo / (r.SforzoNormaleUltimo * M / N), 1, 1e-3) << dove.str();
                        if (eh <= 1e-6) {
                            EXPECT_NEAR(r.GradoSicurezza / c.GradoSicurezza, 1, 5e-4) << dove.str();
                        }
                        if (::testing::Test::HasFailure()) return;  // one case shown, not a flood
                    }
                }
            }
        }
    }
}

// The loads the frame met, 26 873 kg on the 30 × 40 column: the moment 1.4612·10⁻⁵ kg·m, and
// three eccentricities of the band where the check refused, passed and refused again.
TEST(CompressioneQuasiCentrata, IlRittoDelTelaio) {
    const SezioneRettT& s = kSezioni[0].s;
    const double N = 26873;
    for (const double fyk : {5100.0, 6000.0}) {
        const MaterialiCalcolo m = acciaio(fyk);
        const EsitoSLU c = CalcolaSLU_Sezione(s, m, N, 0);
        ASSERT_TRUE(c.Valido) << c.Errore;
        for (const double M : {1.4612e-5, 1.36e-9 * s.H * N / 100, 1.45e-9 * s.H * N / 100, 1.49e-9 * s.H * N / 100}) {
            const EsitoSLU r = CalcolaSLU_Sezione(s, m, N, M);
            ASSERT_TRUE(r.Valido) << "Fyk " << fyk << ", M " << M << ": " << r.Errore;
            EXPECT_NEAR(r.GradoSicurezza, sul_raggio(s, m, 100 * M / N).N / N, 1e-7 * c.GradoSicurezza) << "Fyk " << fyk << ", M " << M;
            EXPECT_NEAR(r.GradoSicurezza / c.GradoSicurezza, 1, 5e-4) << "Fyk " << fyk << ", M " << M;
        }
    }
}

}  // namespace
}  // namespace dunor
