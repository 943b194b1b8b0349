// The M–N domain of the rectangular and T section check against a fibre integration written
// here, for steels whose yield strain lies below and above the concrete's εc2 (Fyk 4500, 5100,
// 6000, 8767 and 24000 kg/cm²; εyd = fyd/Es passes εc2 = 0.2 % above Fyk 4830, εcu = 0.35 % above
// 8453, and stays below the bars' εud = 1 % up to 24150): a stronger steel never makes a section weaker, and a bar strained below its yield
// strain takes Es·ε, in the nearly uniform compression too.
//
// The independent method. The limit strain configurations of EN 1992-1-1:2004, 6.1 (3)–(5) and
// Figure 6.1 are swept on both faces, from the uniform tension of the bars at −εud to the uniform
// compression at εc2: the far bars at −εud while the top strain runs from −εud to εcu (pivot A),
// the top fibre at εcu while the neutral axis runs down to the bottom face (pivot B), then the
// strain εc2 held at depth (1 − εc2/εcu)·H while the bottom strain runs from 0 to εc2 (pivot C).
// Each configuration's resultant is summed over thin fibres of the section's real widths with the
// parabola-rectangle law of 3.1.7 (Figure 3.3: σ = fcd·(1 − (1 − ε/εc2)²) up to εc2, fcd up to
// εcu, no tension) and the elastic-perfectly plastic law of the bars of 3.2.7 (Figure 3.8, the
// horizontal top branch: σ = Es·ε within ±fyd), fcd, fyd and Es as the code's materials give them.
// Each resultant is a point of the domain's boundary, and so the resistance that the check finds
// for a load on its ray (at 60 % of it).
//
// Tolerance: the axial force within 1e-4 of the section's squash load Nmax = fcd·Ac + fyd·As,tot
// and the moment within 1e-4 of Nmax·H. The fibre sum (20 000 fibres) errs by far less. On the
// stretch where the most compressed fibre stays below εc2 (the check's region B1) the check puts
// its parabolic block's force 3/8 of its depth x below the top, where the true arm lies between
// x/3 and 3x/8: there its moment may lie a further fcd·b·x²/36 off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/sections/sezione_slu.h"

namespace dunor {
namespace {

struct Fibre {
    double N = 0, M = 0;  // force, compression positive; force·cm about mid-height, + compresses the top
};

// The section's real outline as the check reads it: width between two depths below the top face.
double larghezza(const SezioneRettT& s, double y) {
    if (s.forma == "R") return s.B;
    if (s.forma == "Trov") return y < s.H - s.hf ? s.B : s.Bw;
    return y < s.hf ? s.B : s.Bw;
}

// The resultant of the plane strain from eps_sopra (top face) to eps_sotto (bottom face).
Fibre somma_fibre(const SezioneRettT& s, const MaterialiCalcolo& m, double eps_sopra, double eps_sotto) {
    constexpr int kFibre = 20000;
    auto eps = [&](double y) { return eps_sopra + (eps_sotto - eps_sopra) * y / s.H; };
    auto sigma_cls = [&](double e) {
        if (e <= 0) return 0.0;
        if (e >= m.EpsC2) return m.Fcd;
        const double t = 1 - e / m.EpsC2;
        return m.Fcd * (1 - t * t);
    };
    auto sigma_barra = [&](double e) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); };
    Fibre r;
    const double dy = s.H / kFibre;
    for (int i = 0; i < kFibre; ++i) {
        const double y = (i + 0.5) * dy;
        const double f = sigma_cls(eps(y)) * larghezza(s, y) * dy;
        r.N += f;
        r.M += f * (s.H / 2 - y);
    }
    for (const auto& [area, y] : {std::pair{s.A2, s.c}, std::pair{s.A1, s.H - s.c}}) {
        const double f = area * sigma_barra(eps(y));
        r.N += f;
        r.M += f * (s.H / 2 - y);
    }
    return r;
}

struct Punto {
    double sopra, sotto;  // strains of the top and bottom faces
    bool parabola;        // the most compressed fibre below εc2
    double x;             // depth of the neutral axis from the most compressed face, when parabola
};

// The limit configurations with the top face the most compressed, as strains measured from that
// face: `prof(y)` the strain at depth y is linear, the far bars at depth d.
std::vector<Punto> configurazioni_limite(const SezioneRettT& s, const MaterialiCalcolo& m) {
    const double H = s.H, d = s.H - s.c, ecu = m.EpsCu, ec2 = m.EpsC2, eud = m.EpsUd;
    std::vector<Punto> p;
    constexpr int kPassi = 60;
    // Pivot A: the far bars at −εud, the top strain from −εud to εcu.
    for (int i = 0; i <= kPassi; ++i) {
        const double et = -eud + (ecu + eud) * i / kPassi;
        const double eb = et + (-eud - et) * H / d;
        const double x = et > 0 ? d * et / (et + eud) : 0;
        p.push_back({et, eb, et < ec2, x});
    }
    // Pivot B: the top at εcu, the neutral axis from x2 = d·εcu/(εcu + εud) down to H.
    const double x2 = d * ecu / (ecu + eud);
    for (int i = 1; i <= kPassi; ++i) {
        const double x = x2 + (H - x2) * i / kPassi;
        p.push_back({ecu, ecu * (x - H) / x, false, 0});
    }
    // Pivot C: εc2 at depth (1 − εc2/εcu)·H, the bottom strain from 0 to εc2.
    const double y0 = H * (1 - ec2 / ecu);
    for (int i = 1; i <= kPassi; ++i) {
        const double eb = ec2 * i / kPassi;
        p.push_back({ec2 - (eb - ec2) * y0 / (H - y0), eb, false, 0});
    }
    return p;
}

SezioneRettT capovolta(const SezioneRettT& s) {
    SezioneRettT r = s;
    std::swap(r.A1, r.A2);
    if (s.forma == "T") r.forma = "Trov";
    else if (s.forma == "Trov") r.forma = "T";
    if (s.forma != "R") std::swap(r.B, r.Bw);
    return r;
}

MaterialiCalcolo acciaio(double fyk) {
    DatiMateriali d;
    d.TipoAcciaio = "B450C";
    d.Fyk = fyk;
    d.Rck = 300;
    return CalcolaMateriali(d);
}

struct Caso {
    const char* nome;
    SezioneRettT s;
};

const Caso kSezioni[] = {
    // The frame's column of the fault: 30 × 40, 4ø20 split on the two faces.
    {"rettangolo 30x40 4fi20", {30, 30, 0, 40, 6.2832, 6.2832, 4, "R"}},
    {"rettangolo 30x50 strati disuguali", {30, 30, 0, 50, 9.42, 3.08, 4, "R"}},
    // For "T" the check reads B as the flange, Bw as the web.
    {"T 80/25 ala 12", {80, 25, 12, 50, 12.0, 4.0, 4, "T"}},
};

TEST(DominioMNAcciai, OgniConfigurazioneLimiteComeLaSommaDelleFibre) {
    for (const double fyk : {4500.0, 5100.0, 6000.0, 8767.0, 24000.0}) {  // the last 0.6 % short of εud
        const MaterialiCalcolo m = acciaio(fyk);
        ASSERT_TRUE(m.Valido) << m.Errore;
        for (const Caso& caso : kSezioni) {
            const SezioneRettT& s = caso.s;
            const double Ac = s.forma == "R" ? s.B * s.H : s.B * s.hf + s.Bw * (s.H - s.hf);
            const double Nmax = m.Fcd * Ac + m.Fyd * (s.A1 + s.A2);
            int confrontati = 0;
            for (const bool sotto : {false, true}) {
                // The bottom face the most compressed: the section turned over, the strains read back.
                const SezioneRettT vista = sotto ? capovolta(s) : s;
                for (const Punto& p : configurazioni_limite(vista, m)) {
                    const double es = sotto ? p.sotto : p.sopra, ei = sotto ? p.sopra : p.sotto;
                    const Fibre f = somma_fibre(s, m, es, ei);
                    double N = 0.6 * f.N, M = 0.6 * f.M / 100;
                    if (std::fabs(f.M) < 1e-9 * Nmax * s.H) M = 0;  // a tip on the axis: a force at mid-height
                    const EsitoSLU r = CalcolaSLU_Sezione(s, m, N, M);
                    std::ostringstream dove;
                    dove << "Fyk " << fyk << ", " << caso.nome << ", strains " << es << " / " << ei << ", N " << N
                         << " M " << M;
                    ASSERT_TRUE(r.Valido && !r.CampoRottura.empty()) << dove.str() << ": " << r.Errore;
                    const double tolN = 1e-4 * Nmax;
                    double tolM = 1e-4 * Nmax * s.H;
                    if (p.parabola) tolM += m.Fcd * std::max(s.B, s.Bw) * p.x * p.x / 36;
                    EXPECT_NEAR(r.SforzoNormaleUltimo, f.N, tolN) << dove.str() << ", region " << r.CampoRottura;
                    EXPECT_NEAR(100 * r.MomentoUltimo, M == 0 ? 0.0 : f.M, tolM)
                        << dove.str() << ", region " << r.CampoRottura;
                    if (::testing::Test::HasFailure()) return;  // one case shown, not a flood
                    ++confrontati;
                }
            }
            EXPECT_EQ(confrontati, 2 * 181) << caso.nome;
        }
    }
}

// The fault as the frame met it: a 30 × 40 column with 12.57 cm² under a nearly centred force.
// By hand, N_Rd = fcd·Ac + As·min(fyd, Es·εc2), the bars at the uniform εc2 elastic once fyd/Es
// passes it; and the safety factor under the same force never falls as Fyk rises.
TEST(DominioMNAcciai, CompressioneCentrataConAcciaiPiuForti) {
    const SezioneRettT s{30, 30, 0, 40, 12.566 / 2, 12.566 / 2, 4, "R"};
    double grado_prima = 0;
    for (const double fyk : {4500.0, 4800.0, 4830.0, 4850.0, 5100.0, 6000.0, 8767.0, 12000.0}) {
        const MaterialiCalcolo m = acciaio(fyk);
        const double a_mano = m.Fcd * s.B * s.H + (s.A1 + s.A2) * std::min(m.Fyd, m.EAcciaio * m.EpsC2);
        // M 1 kg·m: the region's own equilibrium, a hair below the tip (the domain has a corner
        // there, where the moment grows with the first power of the strain's tilt).
        for (const double M : {0.0, 1.0}) {
            const EsitoSLU r = CalcolaSLU_Sezione(s, m, 26873, M);
            ASSERT_TRUE(r.Valido) << "Fyk " << fyk << ", M " << M << ": " << r.Errore;
            EXPECT_EQ(r.CampoRottura, "F") << "Fyk " << fyk;
            // The check takes the tip at a neutral axis 100 m deep, whose layers lie within 0.2 %
            // of the uniform εc2: a bar elastic there gives up to that much of its force.
            EXPECT_NEAR(r.SforzoNormaleUltimo / a_mano, 1, M == 0 ? 3e-4 : 1e-3) << "Fyk " << fyk << ", M " << M;
            if (M == 0) {
                EXPECT_GE(r.GradoSicurezza, grado_prima * (1 - 1e-12)) << "Fyk " << fyk;
                grado_prima = r.GradoSicurezza;
            }
        }
    }
}

// A steel still elastic at the bars' ultimate strain (fyd/Es = 1.24 % past εud = 1 %): the regions
// take the far bars yielded there, which overstated the tension resistance of the 30 × 40
// column by a quarter; the check refuses it, naming the value.
TEST(DominioMNAcciai, AcciaioElasticoAllaDeformazioneUltimaRifiutato) {
    const MaterialiCalcolo m = acciaio(30000);
    ASSERT_TRUE(m.Valido) << m.Errore;
    ASSERT_GT(m.EpsYd, m.EpsUd);
    const EsitoSLU r = CalcolaSLU_Sezione(kSezioni[0].s, m, -50000, 500);
    EXPECT_FALSE(r.Valido);
    EXPECT_NE(r.Errore.find("EpsYd"), std::string::npos) << r.Errore;
    EXPECT_EQ(r.SforzoNormaleUltimo, 0);
    EXPECT_TRUE(CalcolaSLU_Sezione(kSezioni[0].s, acciaio(24000), -50000, 500).Valido);  // 1.0 % < εud
}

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
// agree within 10⁻⁸). Below e/H = 10⁻⁶ the factor stays within 5·10⁻⁴ of the centred one, which
// the check takes at a neutral axis 100 m deep (a hundred depths for a deeper section).
// The section wholly compressed, εc2 at y0 = (1 − εc2/εcu)·H and the strain falling by `tilt`
// a centimetre downwards (top strain above εc2, bottom one below).
Fibre compressa_inclinata(const SezioneRettT& s, const MaterialiCalcolo& m, double tilt) {
    constexpr int kFibre = 2000;
    const double y0 = s.H * (1 - m.EpsC2 / m.EpsCu);
    auto eps = [&](double y) { return m.EpsC2 - tilt * (y - y0); };
    Fibre r;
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
Fibre sul_raggio(const SezioneRettT& s, const MaterialiCalcolo& m, double e) {
    const double y0 = s.H * (1 - m.EpsC2 / m.EpsCu);
    double lo = std::log(1e-30), hi = std::log(m.EpsC2 / (s.H - y0));
    for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        const Fibre r = compressa_inclinata(s, m, std::exp(mid));
        (r.M - e * r.N < 0 ? lo : hi) = mid;
    }
    return compressa_inclinata(s, m, std::exp((lo + hi) / 2));
}

// The uniform compression at εc2 by hand: the concrete at fcd, the bars at min(fyd, Es·εc2).
double compressione_centrata(const SezioneRettT& s, const MaterialiCalcolo& m) {
    return m.Fcd * s.B * s.H + (s.A1 + s.A2) * std::min(m.Fyd, m.EAcciaio * m.EpsC2);
}

const Caso kSimmetriche[] = {
    {"30x40 2x6.28", {30, 30, 0, 40, 6.28, 6.28, 4, "R"}},
    {"40x60 2x15.7", {40, 40, 0, 60, 15.71, 15.71, 3, "R"}},
    {"100x25 2x4.52", {100, 100, 0, 25, 4.52, 4.52, 2.5, "R"}},
    // A wall 39 m deep, as a damaged frame project held: the centred force's neutral axis at
    // 100 m left its bars 1.4 % short of the uniform compression's force.
    {"5400x3913 2x800", {5400, 5400, 0, 3913, 800, 800, 4, "R"}},
};

TEST(CompressioneQuasiCentrata, OgniEccentricitaHaIlSuoGradoDiSicurezza) {
    for (const double fyk : {4500.0, 4800.0, 4850.0, 5100.0, 6000.0, 8767.0, 12000.0, 24000.0}) {
        const MaterialiCalcolo m = acciaio(fyk);
        ASSERT_TRUE(m.Valido) << m.Errore;
        for (const Caso& caso : kSimmetriche) {
            const SezioneRettT& s = caso.s;
            const double N0 = compressione_centrata(s, m);
            for (int i = 0; i <= 40; ++i) {
                const double eh = std::pow(10.0, -12 + 10.0 * i / 40);  // e/H
                const Fibre rif = sul_raggio(s, m, eh * s.H);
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
    const SezioneRettT& s = kSimmetriche[0].s;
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
