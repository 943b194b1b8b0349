#include "modules/plane_frame/analysis/telaio_solutore.h"

#include <algorithm>
#include <cmath>

namespace dunor {

namespace {

TabellaCalcolo tabella(int righe, int colonne) {
    return TabellaCalcolo(static_cast<std::size_t>(righe) + 1, std::vector<double>(static_cast<std::size_t>(colonne) + 1));
}

// The place of each unknown: storey i's drift, then its nodes from the left.
struct Numerazione {
    int np;
    int drift(int i) const { return (i - 1) * (np + 1); }
    int nodo(int i, int j) const { return (i - 1) * (np + 1) + j; }
};

bool finito(const TabellaCalcolo& t) {
    for (const auto& r : t)
        for (double v : r)
            if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

MatriceBanda::MatriceBanda(int n, int w) : n_(n), w_(w), a_(static_cast<std::size_t>(n) * (w + 1), 0.0) {}

double& MatriceBanda::operator()(int a, int b) {
    if (a < b) std::swap(a, b);
    return a_[static_cast<std::size_t>(a) * (w_ + 1) + (a - b)];
}

double MatriceBanda::operator()(int a, int b) const {
    if (a < b) std::swap(a, b);
    return a - b > w_ ? 0.0 : a_[static_cast<std::size_t>(a) * (w_ + 1) + (a - b)];
}

bool MatriceBanda::Fattorizza() {
    const std::size_t passo = static_cast<std::size_t>(w_) + 1;
    for (int i = 0; i < n_; ++i) {
        double* ri = &a_[static_cast<std::size_t>(i) * passo];
        const int inizio = std::max(0, i - w_);
        for (int k = inizio; k <= i; ++k) {
            const double* rk = &a_[static_cast<std::size_t>(k) * passo];
            double s = ri[i - k];
            // Σ L(i, p) L(k, p) over the columns p both rows hold.
            for (int p = std::max(inizio, k - w_); p < k; ++p) s -= ri[i - p] * rk[k - p];
            if (k < i) {
                ri[i - k] = s / rk[0];
            } else {
                const double diagonale = ri[0];
                if (!(s > 1e-9 * std::fabs(diagonale)) || !std::isfinite(s)) return false;
                ri[0] = std::sqrt(s);
            }
        }
    }
    return true;
}

std::vector<double> MatriceBanda::Risolvi(std::vector<double> b) const {
    const std::size_t passo = static_cast<std::size_t>(w_) + 1;
    for (int i = 0; i < n_; ++i) {
        const double* ri = &a_[static_cast<std::size_t>(i) * passo];
        double s = b[static_cast<std::size_t>(i)];
        for (int p = std::max(0, i - w_); p < i; ++p) s -= ri[i - p] * b[static_cast<std::size_t>(p)];
        b[static_cast<std::size_t>(i)] = s / ri[0];
    }
    for (int i = n_ - 1; i >= 0; --i) {
        double s = b[static_cast<std::size_t>(i)];
        for (int q = i + 1; q <= std::min(n_ - 1, i + w_); ++q)
            s -= a_[static_cast<std::size_t>(q) * passo + (q - i)] * b[static_cast<std::size_t>(q)];
        b[static_cast<std::size_t>(i)] = s / a_[static_cast<std::size_t>(i) * passo];
    }
    return b;
}

void TerminiNotiTelaio(const TelaioCalcolo& t, RisultatiTelaio& r) {
    const int ni = t.NumImpalcati, np = t.NumPilastri;
    r.MomentoIncastroNodo = tabella(ni, np);
    r.TaglioPiano.assign(static_cast<std::size_t>(ni) + 1, 0.0);
    // The fixed-end moment of bay j, 0 for a bay that does not exist.
    const auto m = [&](int i, int j) {
        if (j < 1 || j > t.NumCampate) return 0.0;
        return t.CaricoTotTrave[i][j] * t.LuceTrave[j] * t.LuceTrave[j] / 12;
    };
    for (int i = 1; i <= ni; ++i)
        for (int j = 1; j <= np; ++j)
            r.MomentoIncastroNodo[i][j] = (t.CarichiNodali == 1 ? t.MomentoNodo[i][j] : 0.0) + m(i, j) - m(i, j - 1);
    if (t.CarichiOrizzontali == 1)
        for (int i = ni; i >= 1; --i)
            r.TaglioPiano[i] = t.ForzaOrizzontale[i] + (i < ni ? r.TaglioPiano[i + 1] : 0.0);
}

bool RisolviSistemaTelaio(const TelaioCalcolo& t, RisultatiTelaio& r) {
    const int ni = t.NumImpalcati, np = t.NumPilastri;
    const Numerazione u{np};
    const int n = ni * (np + 1);
    MatriceBanda K(n, np + 1);
    std::vector<double> f(static_cast<std::size_t>(n), 0.0);
    for (int i = 1; i <= ni; ++i) {
        const double H = t.LuceRitto[i];
        // Columns of storey i: foot (i − 1, j), top (i, j) and the storey's drift.
        for (int j = 1; j <= np; ++j) {
            const double k = r.RigidezzaRitto[i][j];
            const int cima = u.nodo(i, j), d = u.drift(i);
            K(cima, cima) += 4 * k;
            K(cima, d) += -6 * k / H;
            K(d, d) += 12 * k / (H * H);
            if (i > 1) {
                const int piede = u.nodo(i - 1, j);
                K(piede, piede) += 4 * k;
                K(cima, piede) += 2 * k;
                K(piede, d) += -6 * k / H;
            }
        }
        for (int j = 1; j <= t.NumCampate; ++j) {
            const double k = r.RigidezzaTrave[i][j];
            const int a = u.nodo(i, j), b = u.nodo(i, j + 1);
            K(a, a) += 4 * k;
            K(b, b) += 4 * k;
            K(b, a) += 2 * k;
        }
        f[static_cast<std::size_t>(u.drift(i))] = r.TaglioPiano[i];
        for (int j = 1; j <= np; ++j) f[static_cast<std::size_t>(u.nodo(i, j))] = r.MomentoIncastroNodo[i][j];
    }
    // A node no member with a section meets: its row is the identity and its rotation 0.
    for (int i = 1; i <= ni; ++i)
        for (int j = 1; j <= np; ++j)
            if (!(r.RigidezzaNodo[i][j] > 0)) {
                K(u.nodo(i, j), u.nodo(i, j)) = 1;
                f[static_cast<std::size_t>(u.nodo(i, j))] = 0;
            }
    if (!K.Fattorizza()) return false;
    const std::vector<double> x = K.Risolvi(std::move(f));
    r.RotazioneNodo = tabella(ni, np);
    r.SpostamentoPiano.assign(static_cast<std::size_t>(ni) + 1, 0.0);
    for (int i = 1; i <= ni; ++i) {
        r.SpostamentoPiano[i] = x[static_cast<std::size_t>(u.drift(i))];
        if (!std::isfinite(r.SpostamentoPiano[i])) return false;
        for (int j = 1; j <= np; ++j) r.RotazioneNodo[i][j] = x[static_cast<std::size_t>(u.nodo(i, j))];
    }
    return finito(r.RotazioneNodo);
}

bool SollecitazioniTelaio(const TelaioCalcolo& t, RisultatiTelaio& r) {
    const int ni = t.NumImpalcati, np = t.NumPilastri, nc = t.NumCampate;
    for (auto* a : {&r.MomentoSinTrave, &r.MomentoDesTrave, &r.TaglioSinTrave, &r.TaglioDesTrave, &r.MomentoTestaRitto,
                    &r.MomentoPiedeRitto, &r.TaglioRitto, &r.SforzoNormaleRitto})
        *a = tabella(ni, np);
    const auto& th = r.RotazioneNodo;
    for (int i = 1; i <= ni; ++i) {
        for (int j = 1; j <= nc; ++j) {
            const double k = r.RigidezzaTrave[i][j], L = t.LuceTrave[j], q = t.CaricoTotTrave[i][j];
            const double m = q * L * L / 12;
            r.MomentoSinTrave[i][j] = k * (4 * th[i][j] + 2 * th[i][j + 1]) - m;
            // The right end's clockwise moment with its sign changed: the records' sign.
            r.MomentoDesTrave[i][j] = -(k * (2 * th[i][j] + 4 * th[i][j + 1]) + m);
            const double v = q * L / 2, d = (r.MomentoDesTrave[i][j] - r.MomentoSinTrave[i][j]) / L;
            r.TaglioSinTrave[i][j] = v + d;
            r.TaglioDesTrave[i][j] = -v + d;
        }
        const double H = t.LuceRitto[i], psi = 6 * r.SpostamentoPiano[i] / H;
        for (int j = 1; j <= np; ++j) {
            const double k = r.RigidezzaRitto[i][j], tb = i > 1 ? th[i - 1][j] : 0.0, tt = th[i][j];
            r.MomentoTestaRitto[i][j] = -(k * (2 * tb + 4 * tt - psi));
            r.MomentoPiedeRitto[i][j] = k * (4 * tb + 2 * tt - psi);
            r.TaglioRitto[i][j] = (r.MomentoTestaRitto[i][j] - r.MomentoPiedeRitto[i][j]) / H;
        }
    }
    // Axial forces from the top down: the beams' end shears and the column above, then the
    // weights of the column and of every column above it.
    for (int i = ni; i >= 1; --i)
        for (int j = 1; j <= np; ++j) {
            double N = 0;
            if (j > 1) N += r.TaglioDesTrave[i][j - 1];
            if (j < np) N -= r.TaglioSinTrave[i][j];
            if (i < ni) N += r.SforzoNormaleRitto[i + 1][j];
            r.SforzoNormaleRitto[i][j] = N;
        }
    for (int i = 2; i <= ni; ++i) r.SpostamentoPiano[i] += r.SpostamentoPiano[i - 1];
    for (int j = 1; j <= np; ++j) {
        double s = 0;
        for (int i = ni; i >= 1; --i) {
            s += t.PesoPilastro[i][j];
            r.SforzoNormaleRitto[i][j] -= s;
        }
    }
    r.RisultatiTrave.assign(static_cast<std::size_t>(ni) + 1, std::vector<RisultatoTrave>(static_cast<std::size_t>(np) + 1));
    r.RisultatiRitto.assign(static_cast<std::size_t>(ni) + 1, std::vector<RisultatoRitto>(static_cast<std::size_t>(np) + 1));
    for (int i = 1; i <= ni; ++i) {
        for (int j = 1; j <= nc; ++j) {
            RisultatoTrave& b = r.RisultatiTrave[i][j];
            b.Luce = 100 * t.LuceTrave[j];
            b.Base = 100 * t.BaseTrave[i][j];
            b.Altezza = 100 * t.AltezzaTrave[i][j];
            b.MomentoSin = 1000 * r.MomentoSinTrave[i][j];
            b.MomentoDes = 1000 * r.MomentoDesTrave[i][j];
            b.TaglioSin = 1000 * r.TaglioSinTrave[i][j];
            b.TaglioDes = 1000 * r.TaglioDesTrave[i][j];
        }
        for (int j = 1; j <= np; ++j) {
            RisultatoRitto& c = r.RisultatiRitto[i][j];
            c.MomentoTesta = 1000 * r.MomentoTestaRitto[i][j];
            c.MomentoPiede = 1000 * r.MomentoPiedeRitto[i][j];
            c.Taglio = 1000 * r.TaglioRitto[i][j];
            c.SforzoNormale = -1000 * r.SforzoNormaleRitto[i][j];
        }
    }
    for (const auto* a : {&r.MomentoSinTrave, &r.MomentoDesTrave, &r.TaglioSinTrave, &r.TaglioDesTrave,
                          &r.MomentoTestaRitto, &r.MomentoPiedeRitto, &r.TaglioRitto, &r.SforzoNormaleRitto})
        if (!finito(*a)) return false;
    for (double s : r.SpostamentoPiano)
        if (!std::isfinite(s)) return false;
    return true;
}

}  // namespace dunor
