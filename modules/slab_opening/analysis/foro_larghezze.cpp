#include "modules/slab_opening/analysis/foro_larghezze.h"

#include <algorithm>
#include <cmath>

namespace dunor {

namespace {

// a \ b on whole numbers (halves to even), cut toward zero; 0 for a divisor that rounds to 0.
double DivisioneIntera(double a, double b) {
    const double ia = std::nearbyint(a), ib = std::nearbyint(b);
    if (ib == 0) return 0;
    return std::trunc(ia / ib);
}

}  // namespace

EsitoAllargamentoForo VerificaAllargamentoForo(const LarghezzaForo& l, const LarghezzaForo& prima) {
    if (l.base > kLarghezzaMassimaTraveForo || l == prima) return EsitoAllargamentoForo::NonAccettabile;
    return EsitoAllargamentoForo::NuovaPassata;
}

EsitoAllargamentoForo AllargaTraveLateraleForo(LarghezzaForo& l, double gap, double fp, double bb, double passo) {
    const LarghezzaForo prima = l;
    if ((gap - fp) - l.base >= passo) {
        l.base += passo;
    } else {
        l.base = std::min(l.base + bb, gap + bb);
        l.di_bordo = true;
    }
    return VerificaAllargamentoForo(l, prima);
}

double LarghezzaInizialeSupForo(double frs, double dfs, bool vincolo) {
    if (vincolo) return frs;
    if (frs >= 10) return 10;
    return frs <= 5 && dfs >= 10 ? 10 : frs;
}

double LarghezzaInizialeInfForo(double fri, double i, double ymin, bool vincolo) {
    if (vincolo) return fri;
    if (fri >= 10 && fri <= i) return fri;
    if (fri >= 10) return 10;
    return fri <= 5 && ymin >= 10 ? 10 : fri;
}

LarghezzaForo LarghezzaInizialeLateraleForo(double gap, double lb, double fp, double bordo, bool sinistra) {
    LarghezzaForo l;
    if (gap <= lb + fp) {
        l.base = gap;
        if (sinistra ? gap < 10 : gap == 0) {
            l.base = gap + bordo;
            l.di_bordo = true;
        }
        return l;
    }
    l.base = (gap - fp) - DivisioneIntera(gap - fp, lb) * lb;
    if (l.base == 0) l.base = lb;
    return l;
}

double LarghezzaRichiestaXForo(double m, double base, double base_altra, double lfy, double r, double d) {
    const double somma = base + base_altra;
    // The share is a magnitude: a hogging strip moment needs the same width as a sagging one.
    const double quota = somma > 0 ? std::abs(m) * base / somma : std::abs(m) / 2;
    const double a = (lfy / 2 + base) / 100;
    return std::floor(quota * a * 100 * (r / d) * (r / d));
}

void CresciTraveXForo(LarghezzaForo& l, double richiesta, const LatoYForo& lato, const PassoTravettiForo& p,
                      bool superiore) {
    const double dist = lato.distanza, i = p.interasse, s = p.nervatura;
    const bool cresce = richiesta > l.base || (l.base == 0 && dist >= 0) || (l.base < 10 && dist > 10);
    if (!cresce) {
        if (l.base == dist && l.base < 10) {
            l.base = std::max(l.base, dist + lato.bordo);
            l.di_bordo = true;
        }
        return;
    }
    const double prima = l.base;
    const double una_banda = lato.banda_bordo + lato.residua + i - s;
    if (dist >= una_banda) {
        if (dist >= una_banda + i) {
            l.base += p.vincolo ? i : 5;
        } else if (superiore) {
            l.base = p.vincolo ? std::max(l.base, una_banda) : l.base + 5;
        } else if (una_banda < 10) {
            l.base = std::max(l.base, una_banda);
        }
        // Never past the gap: a beam grown over many passes stays within the slab.
        l.base = std::max(std::min(l.base, dist + (l.di_bordo ? lato.bordo : 0)), prima);
        return;
    }
    // A width only grows: a beam that took in its edge beam keeps it.
    if (dist < 10) {
        l.base = std::max(l.base, dist + lato.bordo);
        l.di_bordo = true;
    } else {
        l.base = std::max(l.base, dist);
    }
}

namespace {

// The stiffness widening of one beam with room = dist − B; false without room.
bool AllargaUna(LarghezzaForo& l, double dist, const PassoTravettiForo& p) {
    const double spazio = dist - l.base;
    if (!(spazio > 0)) return false;
    if (spazio < p.interasse)
        l.base += p.vincolo ? spazio : (spazio >= 5 ? 5 : spazio);
    else
        l.base += p.vincolo ? p.interasse : 5;
    return true;
}

}  // namespace

bool AllargaPerRigidezzaForo(LarghezzaForo& sup, LarghezzaForo& inf, double dsup, double dinf,
                             const PassoTravettiForo& p) {
    if (sup.base <= inf.base) return AllargaUna(sup, dsup, p) || AllargaUna(inf, dinf, p);
    return AllargaUna(inf, dinf, p) || AllargaUna(sup, dsup, p);
}

}  // namespace dunor
