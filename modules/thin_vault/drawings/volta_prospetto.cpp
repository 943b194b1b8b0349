#include "modules/thin_vault/drawings/volta_prospetto.h"

#include <algorithm>
#include <cmath>

#include "modules/thin_vault/drawings/volta_tratti.h"

namespace dunor {

const SegmentoProspettoVolta kSimboloSimmetriaVolta[6] = {
    {-30, -80, 30, 0}, {53, -31, 30, 0}, {53, -31, 15, -20}, {30, -80, -30, 0}, {-53, -31, -30, 0}, {-53, -31, -15, -20},
};

double ProspettoVolta::EtaSuperiore(double xi) const { return e / std::cos(Delta1) + xi * std::tan(Delta1); }

double ProspettoVolta::EtaInferiore(double xi) const { return std::tan(Delta2) * (xi - e / std::sin(Delta2)); }

double ProspettoVolta::XiInferiore(double eta) const { return eta / std::tan(Delta2) + e / std::sin(Delta2); }

ProspettoVolta ProspettoVoltaDi(const MisureProspettoVolta& m) {
    ProspettoVolta p;
    const double Lx = m.Lx, fc = m.fc, cc = m.cc;
    p.PhiX = std::atan(2 * fc / Lx);
    p.PhiY = std::atan(2 * fc / m.Ly);
    p.Corda = std::hypot(fc, Lx / 2);
    // The same angle as π/2 − atan(2ℓ / (hi − hk)), continuous through equal depths.
    p.Tau = std::atan((m.hi - m.hk) / (2 * p.Corda));
    p.Delta1 = p.PhiX - p.Tau;
    p.Delta2 = p.PhiX + p.Tau;
    p.e = m.hi / 2 * std::cos(p.Tau);
    const double r = std::round(std::cos(p.PhiX) * m.hi / 2);
    p.Blocco = std::max(5 * std::floor(r / 5) + 5, 30.0);

    auto& rif = p.Riferimenti;
    rif = {{0, 0, Lx / 2, 0}, {0, 0, Lx / 2, fc}, {Lx / 2, -15, Lx / 2, fc + 100},
           {0, -cc, 0, 0},    {0, 0, 0, fc},      {0, fc, Lx / 2, fc}};

    const double n = p.Blocco, ht = m.ht, bp = m.bp, bt = m.bt, bc = m.bc, t = m.t;
    const auto su = [&p](double xi) { return p.EtaSuperiore(xi); };
    const auto giu = [&p](double xi) { return p.EtaInferiore(xi); };
    const auto xl = [&p](double eta) { return p.XiInferiore(eta); };
    const double sx = std::sin(p.PhiX), cx = std::cos(p.PhiX);
    const double fine1x = Lx / 2 - bc / 2, fine1y = fc + cx * m.hk / 2 - std::tan(p.Delta1) * (bc / 2 - sx * m.hk / 2);
    const double testa = fc + std::cos(p.PhiY) * m.hk / 2;  // the other gable's top, seen end-on
    const double sotto = fc - t / 2;                        // the shell's underside at the crown level
    const double xi_sotto = std::tan(p.Delta1) != 0 ? (sotto - p.e / std::cos(p.Delta1)) / std::tan(p.Delta1) : bt / 2;
    const double q1 = Lx / 4 - bp / 2, q2 = Lx / 4 + bp / 2, q3 = Lx / 2 - bp / 2;
    p.Contorni = {
        {-30, su(-30), fine1x, fine1y},
        {-30, su(-30), -30, -n},
        {30, -n, -30, -n},
        {30, -n, xl(-ht / 2), -ht / 2},
        {Lx / 2, -ht / 2, xl(-ht / 2), -ht / 2},
        {xl(ht / 2), ht / 2, q1, ht / 2},
        {q1, giu(q1), q1, ht / 2},
        {q1, giu(q1), xl(ht / 2), ht / 2},
        {q2, ht / 2, q2, giu(q2)},
        {q3, giu(q3), q2, giu(q2)},
        {q3, giu(q3), q3, ht / 2},
        {q2, ht / 2, q3, ht / 2},
        {-m.lp / 2, -n, -m.lp / 2, -cc},
        {m.lp / 2, -n, m.lp / 2, -cc},
        {-m.lp, -cc, m.lp, -cc},
        {-bt / 2, su(-bt / 2), -bt / 2, testa},
        {bt / 2, su(bt / 2), bt / 2, testa},
        {bt / 2, testa, -bt / 2, testa},
        {bt / 2, sotto, xi_sotto, sotto},
        {-bt / 2, sotto, -bt / 2 - 20, sotto},
        {-bt / 2 - 20, sotto + m.he, -bt / 2 - 20, sotto},
        {-bt / 2 - 20, sotto + m.he, -bt / 2, sotto + m.he},
        {fine1x, fc + m.hm - t / 2, -bt / 2, sotto + m.he},
        {fine1x, fc + m.hm - t / 2, fine1x, fine1y},
        {fine1x, fc + m.hm - t / 2, Lx / 2, fc + m.hm - t / 2},
        {fine1x, fc + m.he - t / 2, Lx / 2, fc + m.he - t / 2},
    };
    return p;
}

void DisegnaProspetto(const ProspettoVolta& p, double xa, double ya) {
    using namespace volta;
    const auto X = [xa](double xi) { return xa + 2 * xi; };
    const auto Y = [ya](double eta) { return ya + 2 * eta; };
    colore(7, 7);
    for (std::size_t i = 0; i < p.Riferimenti.size(); ++i) {
        const SegmentoProspettoVolta& r = p.Riferimenti[i];
        tratteggio(X(r.x1), Y(r.y1), X(r.x2), Y(r.y2), 2, 2);
        if (i == 2) {
            // The symmetry mark about the top of the symmetry axis.
            for (const SegmentoProspettoVolta& s : kSimboloSimmetriaVolta)
                linea(X(r.x2) + s.x1, Y(r.y2) + s.y1, X(r.x2) + s.x2, Y(r.y2) + s.y2);
        }
    }
    colore(2, 3);
    for (const SegmentoProspettoVolta& c : p.Contorni) linea(X(c.x1), Y(c.y1), X(c.x2), Y(c.y2));
}

}  // namespace dunor
