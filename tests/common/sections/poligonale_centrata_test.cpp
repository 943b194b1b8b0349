// Nearly centred compression in the polygonal check, on sections symmetric about their centroid:
// every eccentricity gets its limit state, and as it vanishes the result tends to the centred one.
//
// The check refused every e/H from 10⁻¹² up to some 5·10⁻⁵ (2·10⁻⁸ at Fyk 4500) with "Equilibrio
// limite non individuato per la coppia assegnata." on the 30 × 40 column with 2 + 2ø20 under
// 26 873 kg, which passes with M = 0: the ray meets the boundary where the section is wholly
// compressed and the neutral axis lies beyond the reach of its searches, kilometres down.
//
// The independent method: the limit strains of EN 1992-1-1:2004, 6.1 (5) and Figure 6.1 with the
// section wholly compressed, εc2 held at the depth (1 − εc2/εcu)·H while the strain tilts about
// it, summed over thin horizontal fibres of the real outline with the parabola-rectangle law of
// 3.1.7 (Figure 3.3) and the elastic-perfectly plastic bars of 3.2.7 (Figure 3.8); the tilt on the
// load's ray found by halving its logarithm. The fibres divide each band between two vertex
// ordinates, where the width is linear, so a fibre's area is its height times its mid width. The
// resistance on the ray is the fibre sum's axial force lowered to the check's cap in centred
// compression, Nmax = fcd·Ac/CoeffCompressioneCentrata + As·fyd, which the ray meets instead when
// the fibre sum passes it; the factor is that force over N. Tolerance: 10⁻⁷ of the factor (the two
// agree within 10⁻⁹). Below e/H = 10⁻⁶ the factor stays within 5·10⁻⁴ of the centred one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/sezione_poligonale.h"
#include "tests/common/sections/poligonale_support.h"

namespace dunor {
namespace {

MaterialiCalcolo acciaio(double fyk) {
    DatiMateriali d;
    d.TipoAcciaio = "B450C";
    d.Fyk = fyk;
    d.Rck = 300;
    return CalcolaMateriali(d);
}

// An I symmetric about mid-height: flanges 40 × 10, web 15 wide, 60 deep; 3ø20 at 4 cm from
// each face.
prova::Sezione doppio_t() {
    prova::Sezione s{{0, 0, 12.5, 12.5, 0, 0, 40, 40, 27.5, 27.5, 40, 40},
                     {0, 10, 10, 50, 50, 60, 60, 50, 50, 10, 10, 0},
                     {},
                     false};
    for (double x : {5.0, 20.0, 35.0}) {
        s.ferri.push_back({x, 56, 20, true});
        s.ferri.push_back({x, 4, 20, false});
    }
    return s;
}

struct Caso {
    const char* nome;
    prova::Sezione sezione;
    const char* tipo;  // TipoSezione
};

// The fibres of an outline: ordinate of the middle, height and width of each.
struct Fibra {
    double y, dy, b;
};

struct Modello {
    std::vector<Fibra> fibre;
    std::vector<std::pair<double, double>> barre;  // area [cm²], ordinate
    double ytop = 0, ybot = 0, H = 0, yG = 0, Ac = 0, As = 0;  // yG: the axis of the moments
};

// Some 4000 fibres over the depth; the moments about the ordinate yG.
Modello modello(const prova::Sezione& s, double yG) {
    Modello m;
    std::vector<double> quote = s.y;
    std::sort(quote.begin(), quote.end());
    quote.erase(std::unique(quote.begin(), quote.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                quote.end());
    m.ytop = quote.back();
    m.ybot = quote.front();
    m.H = quote.back() - quote.front();
    m.yG = yG;
    for (std::size_t k = 0; k + 1 < quote.size(); ++k) {
        const int per_fascia = static_cast<int>(std::ceil(4000 * (quote[k + 1] - quote[k]) / m.H));
        const double dy = (quote[k + 1] - quote[k]) / per_fascia;
        for (int i = 0; i < per_fascia; ++i) {
            const double y = quote[k] + (i + 0.5) * dy;
            m.fibre.push_back({y, dy, prova::larghezza(s, y)});
            m.Ac += m.fibre.back().b * dy;
        }
    }
    for (const prova::Ferro& f : s.ferri) {
        const double a = static_cast<float>(std::numbers::pi * f.fi * f.fi / 400);  // stored in single precision
        m.barre.push_back({a, f.y});
        m.As += a;
    }
    return m;
}

struct Risultante {
    double N = 0, M = 0;  // [kg], [kg·cm] about the centroid, + compressing the top
};

// εc2 at the depth p = (1 − εc2/εcu)·H below the top (lato 1) or above the bottom (lato −1), the
// strain falling by `tilt` a centimetre away from that edge.
Risultante inclinata(const Modello& s, const MaterialiCalcolo& m, double tilt, int lato) {
    const double p = s.H * (1 - m.EpsC2 / m.EpsCu);
    auto eps = [&](double y) { return m.EpsC2 - tilt * ((lato > 0 ? s.ytop - y : y - s.ybot) - p); };
    Risultante r;
    for (const Fibra& f : s.fibre) {
        const double e = eps(f.y);
        const double u = 1 - std::min(e, m.EpsC2) / m.EpsC2;
        const double forza = (e <= 0 ? 0.0 : m.Fcd * (1 - u * u)) * f.b * f.dy;
        r.N += forza;
        r.M += forza * (f.y - s.yG);
    }
    for (const auto& [area, y] : s.barre) {
        const double forza = area * std::clamp(m.EAcciaio * eps(y), -m.Fyd, m.Fyd);
        r.N += forza;
        r.M += forza * (y - s.yG);
    }
    return r;
}

// The resistance on the ray of eccentricity e [cm] of the edge `lato` compressed: the tilt from
// 10⁻³⁰ up to the far face at zero strain, where M − e·N changes sign for every e of the sweeps
// (tilting towards the upper edge raises M/N, towards the lower one lowers it).
Risultante sul_raggio(const Modello& s, const MaterialiCalcolo& m, double e, int lato = 1) {
    const double p = s.H * (1 - m.EpsC2 / m.EpsCu);
    double lo = std::log(1e-30), hi = std::log(m.EpsC2 / (s.H - p));
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        const Risultante r = inclinata(s, m, std::exp(mid), lato);
        (lato * (r.M - e * r.N) < 0 ? lo : hi) = mid;
    }
    return inclinata(s, m, std::exp((lo + hi) / 2), lato);
}

TEST(CompressioneQuasiCentrataPoligonale, OgniEccentricitaHaIlSuoGradoDiSicurezza) {
    AzzeraStatoProgramma();
    const Caso casi[] = {
        // The column of the fault.
        {"rettangolo 30x40 2+2fi20", prova::rettangolo(30, 40, 2, 2, 20), "R"},
        // A 36-sided circle with 8ø16 along its perimeter, searched with the coarser step.
        {"cerchio r25 8fi16", prova::cerchio(25, 36, 8, 16, 20), "circolare"},
        {"doppio T 40x60 3+3fi20", doppio_t(), "R"},
    };
    for (const Caso& caso : casi) {
        const double H = prova::imposta(caso.sezione);
        SezionePoligonale sezione = prova::sezione_di(SezioneVerifica);
        sezione.TipoSezione = caso.tipo;
        const auto [ymin, ymax] = std::minmax_element(caso.sezione.y.begin(), caso.sezione.y.end());
        const Modello fibre = modello(caso.sezione, (*ymin + *ymax) / 2);  // the centroid of a symmetric section
        for (const double fyk : {4500.0, 6000.0, 8767.0, 24000.0}) {
            const MaterialiCalcolo m = acciaio(fyk);
            ASSERT_TRUE(m.Valido) << m.Errore;
            const double cap = m.Fcd * fibre.Ac / m.CoeffCompressioneCentrata + fibre.As * m.Fyd;
            // The uniform compression at εc2 by hand, the concrete at fcd and the bars at
            // min(fyd, Es·εc2), lowered to the cap.
            const double N0 = std::min(m.Fcd * fibre.Ac + fibre.As * std::min(m.Fyd, m.EAcciaio * m.EpsC2), cap);
            for (int i = 0; i <= 40; ++i) {
                const double eh = std::pow(10.0, -12 + 10.0 * i / 40);  // e/H
                const double NRd = std::min(sul_raggio(fibre, m, eh * H).N, cap);
                for (const double frazione : {0.05, 0.4, 0.9}) {
                    const double N = frazione * N0;
                    const EsitoSLU_SezioneGenerica c = CalcolaSLU_SezioneGenerica(sezione, m, N, 0, H);
                    ASSERT_TRUE(c.Equilibrio) << caso.nome << ", Fyk " << fyk << ": " << c.Errore;
                    ASSERT_NEAR(c.GradoSicurezza, N0 / N, 1e-9 * N0 / N) << caso.nome << ", Fyk " << fyk;
                    for (const double segno : {1.0, -1.0}) {
                        const double M = segno * eh * H * N / 100;
                        std::ostringstream dove;
                        dove << caso.nome << ", Fyk " << fyk << ", e/H " << eh << ", N " << N << ", M " << M;
                        const EsitoSLU_SezioneGenerica r = CalcolaSLU_SezioneGenerica(sezione, m, N, M, H);
                        ASSERT_TRUE(r.Equilibrio && r.Valido && r.x) << dove.str() << ": " << r.Messaggio << r.Errore;
                        EXPECT_EQ(r.LatoCompresso, segno) << dove.str();
                        EXPECT_GE(*r.x, H) << dove.str();  // wholly compressed
                        EXPECT_NEAR(r.GradoSicurezza, NRd / N, 1e-7 * NRd / N) << dove.str();
                        // On the load's ray, with its sign, where the moment is large enough to be
                        // published (below 1 kg·m it reads 0).
                        if (r.MomentoUltimo != 0) {
                            EXPECT_NEAR(r.MomentoUltimo / (r.SforzoNormaleUltimo * M / N), 1, 1e-6) << dove.str();
                        }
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

// A section whose bars are not symmetric: the uniform compression lies off the centroid, at
// e0 = M0/N0 by hand (the concrete at fcd about its own centroid, the bars at min(fyd, Es·εc2)),
// and the loads on either side of it meet the wholly compressed states of the upper edge
// (e > e0) or of the lower one (e < e0) ever deeper as e nears e0. Steels whose cap lies above
// the uniform compression, so that the resistance on each ray is the fibre sum's.
TEST(CompressioneQuasiCentrataPoligonale, AttornoAllaCompressioneUniformeDiUnaSezioneAsimmetrica) {
    AzzeraStatoProgramma();
    prova::Sezione ps = prova::rettangolo(30, 50, 4, 2, 12);
    for (prova::Ferro& f : ps.ferri)
        if (f.superiore) f.fi = 26;
    const double H = prova::imposta(ps);
    const SezionePoligonale sezione = prova::sezione_di(SezioneVerifica);
    const Modello fibre = modello(ps, SezioneVerifica.YBaricentroSez);
    for (const double fyk : {8767.0, 24000.0}) {
        const MaterialiCalcolo m = acciaio(fyk);
        const double cap = m.Fcd * fibre.Ac / m.CoeffCompressioneCentrata + fibre.As * m.Fyd;
        double N0 = m.Fcd * fibre.Ac, M0 = 0;
        for (const auto& [area, y] : fibre.barre) {
            const double forza = area * std::min(m.Fyd, m.EAcciaio * m.EpsC2);
            N0 += forza;
            M0 += forza * (y - fibre.yG);
        }
        ASSERT_LT(N0, cap) << "Fyk " << fyk;
        const double e0 = M0 / N0;
        ASSERT_GT(std::fabs(e0), 0.01 * H);
        const double N = 0.5 * N0;
        for (int i = 0; i <= 40; ++i) {
            const double dh = std::pow(10.0, -12 + 10.0 * i / 40);  // (e − e0)/H
            for (const int lato : {1, -1}) {
                const double e = e0 + lato * dh * H, M = e * N / 100;
                std::ostringstream dove;
                dove << "Fyk " << fyk << ", (e - e0)/H " << lato * dh << ", N " << N << ", M " << M;
                const EsitoSLU_SezioneGenerica r = CalcolaSLU_SezioneGenerica(sezione, m, N, M, H);
                ASSERT_TRUE(r.Equilibrio && r.Valido && r.x) << dove.str() << ": " << r.Messaggio << r.Errore;
                const double NRd = sul_raggio(fibre, m, e, lato).N;
                EXPECT_NEAR(r.GradoSicurezza, NRd / N, 1e-7 * NRd / N) << dove.str();
                EXPECT_NEAR(r.MomentoUltimo / (r.SforzoNormaleUltimo * M / N), 1, 1e-6) << dove.str();
                if (dh > kEccentricitaCentrata) {
                    EXPECT_EQ(r.LatoCompresso, lato) << dove.str();
                }
                if (dh <= 1e-6) {
                    EXPECT_NEAR(r.GradoSicurezza * N / N0, 1, 5e-4) << dove.str();
                }
                if (::testing::Test::HasFailure()) return;  // one case shown, not a flood
            }
        }
    }
}

}  // namespace
}  // namespace dunor
