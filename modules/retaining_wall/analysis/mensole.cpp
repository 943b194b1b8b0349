#include "modules/retaining_wall/analysis/mensole.h"

#include <cmath>

namespace dunor {
namespace {

double Lato(const std::vector<double>& v, int i) { return i < static_cast<int>(v.size()) ? v[i] : 0.0; }

}  // namespace

void CalcolaPesiMensolaAerea(const CalcoloMuro& c, CarichiMensole& k) {
    const DatiMuro& m = c.Muro;
    const double P = m.PosizioneMensolaAerea, L = m.LunghezzaMensolaAerea;
    const double t = std::tan(c.AngoloParamento);
    const double Lr = L + P * t;
    double A[7] = {}, x[7] = {};
    if (c.AngoloParamento >= 0) {
        A[1] = P * L;
        x[1] = L / 2;
        // The soil between the receding face and the vertical through the root lies on the toe
        // side of the root.
        A[2] = t * P * P / 2;
        x[2] = -P * t / 3;
    } else {
        A[1] = P * (L + P * t);
        x[1] = L - (L + P * t) / 2;
        A[2] = -t * P * P / 2;
        x[2] = -2 * P * t / 3;
    }
    const int N = m.NumLatiProfilo;
    const double Lx1 = Lato(m.LatoLx, 1), Dh1 = Lato(m.LatoDh, 1);
    if (N > 1 && Lx1 == 0) {
        const double Lx2 = Lato(m.LatoLx, 2), Dh2 = Lato(m.LatoDh, 2);
        A[6] = Dh1 * Lr;
        x[6] = L - Lr / 2;
        if (Lx2 <= Lr) {
            A[3] = Dh2 * Lx2 / 2;
            x[3] = 2 * Lx2 / 3 - P * t;
            A[4] = Dh2 * (Lr - Lx2);
            x[4] = L - (Lr - Lx2) / 2;
            const double Lx3 = N > 2 ? Lato(m.LatoLx, 3) : 0;  // a third side of no length: none
            if (Lx3 != 0) A[5] = (Lr - Lx2) * (Lr - Lx2) * (Lato(m.LatoDh, 3) / Lx3) / 2;
            x[5] = A[5] != 0 ? L - (Lr - Lx2) / 3 : 0;
        } else {
            A[3] = Lr * Lr * (Dh2 / Lx2) / 2;
            x[3] = L - Lr / 3;
        }
    } else if (N > 1 && Lx1 <= Lr) {
        double Lx2 = Lato(m.LatoLx, 2), Dh2 = Lato(m.LatoDh, 2);
        if (Lx2 == 0) {  // for this computation only
            Lx2 = 10 * Lx1;
            Dh2 = 10 * Dh1;
        }
        A[3] = Dh1 * Lx1 / 2;
        x[3] = 2 * Lx1 / 3 - P * t;
        A[4] = Dh1 * (Lr - Lx1);
        x[4] = L - (Lr - Lx1) / 2;
        A[5] = (Lr - Lx1) * (Lr - Lx1) * (Dh2 / Lx2) / 2;
        x[5] = L - (Lr - Lx1) / 3;
    } else if (Lx1 != 0) {
        A[3] = Lr * Lr * (Dh1 / Lx1) / 2;
        x[3] = L - Lr / 3;
    }
    const double g = m.Strati.size() > 1 ? m.Strati[1].PesoSpecifico : 0.0;
    for (int i = 1; i <= 6; ++i) {
        k.PesiMensolaAerea[i] = g * A[i] / 10000;
        k.BracciPesiMensolaAerea[i] = A[i] != 0 ? x[i] / 100 : 0.0;
    }
}

bool CalcolaMensole(const CalcoloMuro& c, CarichiMensole& k) {
    const DatiMuro& m = c.Muro;
    const double gm = m.PesoSpecificoMuro;
    {
        const double tr = m.SpessoreMensolaAereaIncastro, te = m.SpessoreMensolaAereaEstremita;
        const double den = m.LunghezzaMensolaAerea - m.PendenzaInterna * tr;
        if (den > 0) k.AngoloMensolaAerea = std::atan((tr - te) / den);
        const double tre = m.SpessoreMensolaEsIncastro, tee = m.SpessoreMensolaEsEstremita;
        const double dene = m.LunghezzaMensolaEs - m.PendenzaEsterna * tre;
        if (dene > 0) k.AngoloMensolaEs = std::atan((tre - tee) / dene);
    }
    if (m.MensolaAereaIn == 1 && m.LunghezzaMensolaAerea > 0) {
        CalcolaPesiMensolaAerea(c, k);
        k.CaricoMensolaAerea = 0;
        k.MomentoCaricoMensolaAerea = 0;
        for (int i = 1; i <= 6; ++i) {
            k.CaricoMensolaAerea += k.PesiMensolaAerea[i];
            k.MomentoCaricoMensolaAerea += k.PesiMensolaAerea[i] * k.BracciPesiMensolaAerea[i];
        }
        const double L = m.LunghezzaMensolaAerea;
        const double tr = m.SpessoreMensolaAereaIncastro, te = m.SpessoreMensolaAereaEstremita;
        const double b = m.PendenzaInterna * tr;
        const double Sr = (L - b) * te, St = (L - b) * (tr - te) / 2, Sw = tr * b / 2;
        k.CaricoMensolaAerea += (Sr + St + Sw) * gm / 10000;
        k.MomentoCaricoMensolaAerea +=
            (Sr * (b + L) / 2 + St * (2 * b + L) / 3 + Sw * 2 * b / 3) * gm / 10000 / 100;
    }
    if (m.MensolaAereaEs == 1 && m.LunghezzaMensolaEs > 0) {
        if (m.SpessoreTesta <= 0) return false;
        const double Le = m.LunghezzaMensolaEs;
        const double tre = m.SpessoreMensolaEsIncastro, tee = m.SpessoreMensolaEsEstremita;
        const double b = m.PendenzaEsterna * tre;
        const double Sr = (Le - b) * tee, St = (Le - b) * (tre - tee) / 2, Sw = tre * b / 2;
        k.PesoMensolaEs = (Sr + St + Sw) * gm / 10000;
        const double q = 100 * k.PesoMensolaEs / Le;
        const double tm = (tre + tee) / 2;
        const double U = m.AltezzaMuro * tm * tm * tm / (m.SpessoreTesta * m.SpessoreTesta * m.SpessoreTesta * Le);
        k.RigidezzaRelativaMensolaEs = U;
        const double Lm = Le / 100;
        double mom = -q * Lm * Lm / (2 * (3 * U + 4));
        if (m.DistanzaFv < 0) {
            const double a = std::abs(m.DistanzaFv) / 100;
            mom -= 2 * m.ForzaVerticaleTesta * a * (Lm * Lm - a * a) / (Lm * Lm * (3 * U + 4));
        }
        mom += 3 * U * m.MomentoTesta / (3 * U + 4);
        k.MomentoNodoMensolaEs = mom;
    }
    return true;
}

}  // namespace dunor
