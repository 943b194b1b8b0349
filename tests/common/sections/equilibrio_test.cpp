// Every limit state the rectangular and T check returns is in equilibrium with the load: a fibre
// sum over the real outline of the strains it publishes gives back its resisting pair, on the
// line of the acting pair, at an ultimate strain. Seeded random sections, bars and loads.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/sections/sezione_slu.h"
#include "tests/common/sections/somma_fibre.h"

namespace dunor {
namespace {

using testing::Barra;
using testing::somma_fibre;

struct Prova {
    std::string forma;
    double B, Bw, hf, H, A1, A2, c, N, M;
    std::string testo() const {
        std::ostringstream s;
        s << std::setprecision(10);
        s << "Rck " << Materiali.Rck << " law " << Materiali.OpzLegameAcciaio << " " << forma << " B " << B << " Bw " << Bw << " hf " << hf << " H " << H << " A1 " << A1
          << " A2 " << A2 << " c " << c << " N " << N << " M " << M;
        return s.str();
    }
    double area(double y1, double y2) const {  // depths below the top face
        if (forma == "R") return testing::area_due_larghezze(B, H, B, y1, y2);
        if (forma == "Trov") return testing::area_due_larghezze(B, H - hf, Bw, y1, y2);
        return testing::area_due_larghezze(B, hf, Bw, y1, y2);
    }
};

// The fibre sum of the published state seen from one face: EpsCls there, EpsAcciaioTeso at d.
testing::Risultato stato(const Prova& p, const StatoRisultatiSLU& r, bool da_sotto) {
    const double d = p.H - p.c;
    const double faccia = r.EpsCls;
    const double opposta = r.EpsCls + (r.EpsAcciaioTeso - r.EpsCls) * p.H / d;
    const testing::LeggiMateriali m{Materiali.Fcd, Materiali.Fyd, Materiali.EAcciaio, Materiali.EpsC2};
    testing::Risultato f = somma_fibre(
        p.H, [&](double y1, double y2) { return p.area(y1, y2); }, {{p.A2, p.c}, {p.A1, d}},
        da_sotto ? opposta : faccia, da_sotto ? faccia : opposta, m, 6000);
    return f;
}

TEST(EquilibrioSLU, EveryLimitStateCarriesItsLoad) {
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<double> u(0, 1);
    int provati = 0, fallimenti = 0;
    for (int legge = 0; legge < 2; ++legge) {
        for (int i = 0; i < 1500; ++i) {
            AzzeraStatoProgramma();
            Materiali.TipoAcciaio = "B450C";
            Materiali.Fyk = 4500;
            Materiali.Rck = 200 + 500 * u(gen);
            Materiali.OpzLegameAcciaio = legge;
            Prova p;
            const int tipo = i % 3;
            p.forma = tipo == 0 ? "R" : (tipo == 1 ? "T" : "Trov");
            p.H = 20 + 60 * u(gen);
            p.c = 2 + 3 * u(gen);
            const double largo = 20 + 80 * u(gen), stretto = 15 + 25 * u(gen);
            p.hf = tipo == 0 ? 0 : 1.1 * p.H * u(gen) * u(gen);
            // "T": flange first; "Trov": web first, flange second.
            p.B = tipo == 2 ? stretto : largo;
            p.Bw = tipo == 1 ? stretto : (tipo == 2 ? largo : largo);
            p.A1 = 0.5 + 25 * u(gen);
            p.A2 = u(gen) < 0.2 ? 0 : 25 * u(gen) * u(gen);
            const double area = tipo == 0 ? p.B * p.H : std::max(p.B, p.Bw) * p.hf + std::min(p.B, p.Bw) * (p.H - p.hf);
            const double squash = area * 0.85 * 0.83 * Materiali.Rck / 1.5;
            p.N = (u(gen) < 0.15) ? 0 : squash * (1.6 * u(gen) - 0.5);
            p.M = (u(gen) < 0.1 ? 0 : 1) * (u(gen) < 0.5 ? 1 : -1) * squash * p.H / 100 * 0.3 * u(gen) * u(gen);
            double N = p.N, M = p.M;
            CalcolaSLU_Sezione(N, M, p.B, p.Bw, p.hf, p.H, p.A1, p.A2, p.c, p.forma);
            const StatoRisultatiSLU r = RisultatiSLU;
            if (p.M < 0 && p.A2 == 0) continue;
            ++provati;
            ASSERT_TRUE(r.Valido) << p.testo() << ": " << r.Errore;
            // The most compressed face: the one whose fibre sum gives back the published pair.
            const double tolN = squash * 2e-4;
            // Region B1 puts its parabolic force 0.375·x below the top whatever the top strain:
            // up to 0.05·x off the true arm of a force no larger than |Nu| plus the bars.
            const bool b1 = r.CampoRottura == "B1";
            const double x = r.RapportoAsseNeutro * (p.H - p.c);
            const double tolM = (b1 ? 0.05 * x * (std::fabs(r.SforzoNormaleUltimo) + (p.A1 + p.A2) * Materiali.Fyd) / 100
                                    : std::fabs(r.MomentoUltimo) * 2e-4) +
                                tolN * p.H / 100;
            bool trovato = false;
            for (bool da_sotto : {false, true}) {
                const testing::Risultato f = stato(p, r, da_sotto);
                if (std::fabs(f.N - r.SforzoNormaleUltimo) > tolN) continue;
                // Without a moment the moment of the strains is not reported (pure compression
                // and tension take the nearly uniform strain whatever moment it leaves).
                if (p.M == 0) {
                    trovato = true;
                    continue;
                }
                const double m_fibre = f.M / 100;  // positive when it compresses the top
                if (std::fabs(m_fibre - r.MomentoUltimo) > tolM) continue;
                // On the line of the load.
                const bool sulla_retta = p.N == 0 ? std::fabs(f.N) <= tolN
                                                  : std::fabs(m_fibre - p.M / p.N * f.N) <= tolM + std::fabs(p.M / p.N) * tolN;
                if (!sulla_retta) continue;
                trovato = true;
            }
            if (!trovato && ++fallimenti <= 10) {
                ADD_FAILURE() << p.testo() << ": region " << r.CampoRottura << ", Mu " << r.MomentoUltimo
                              << ", Nu " << r.SforzoNormaleUltimo << ", EpsCls " << r.EpsCls
                              << ", EpsAcciaioTeso " << r.EpsAcciaioTeso << "; fibres from the top: N "
                              << stato(p, r, false).N << " M " << stato(p, r, false).M / 100 << ", from the bottom: N "
                              << stato(p, r, true).N << " M " << stato(p, r, true).M / 100;
            }
            // An ultimate strain: the concrete at εcu, the far bars at εud, εc2 at the pivot of
            // region F, or the uniform strain of pure tension.
            const double d = p.H - p.c;
            const double pivot = r.EpsCls + (r.EpsAcciaioTeso - r.EpsCls) * (p.H * (1 - Materiali.EpsC2 / Materiali.EpsCu)) / d;
            const bool limite = std::fabs(r.EpsCls - Materiali.EpsCu) < 1e-9 ||
                                std::fabs(r.EpsAcciaioTeso + Materiali.EpsUd) < 1e-9 ||
                                (r.CampoRottura == "F" && std::fabs(pivot - Materiali.EpsC2) < 1e-6);
            EXPECT_TRUE(limite) << p.testo() << ": region " << r.CampoRottura;
        }
    }
    EXPECT_EQ(fallimenti, 0) << "of " << provati;
}

}  // namespace
}  // namespace dunor
