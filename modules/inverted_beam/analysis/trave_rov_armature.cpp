// Longitudinal bars: top, continuous bottom, cantilever and extra bars as bar strings, and the
// areas and strings of the bars crossing each column and span.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/util/vettori.h"
#include "modules/inverted_beam/analysis/trave_rov_progetto.h"
#include "runtime/checked.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

std::string Gruppo(const RisultatiTraveRov& r, long long n, int indice) {
    return std::to_string(n) + r.TestiDiametri[u(indice)];
}

// The diameter (mm) after the first diameter sign of s, 0 for none.
double PrimoDiametro(const std::string& s) {
    const auto p = s.find(rt::kDiameterSign);
    return p == std::string::npos ? 0 : rt::val(s.substr(p + rt::kDiameterSign.size()));
}

// The string with a first count below 2 raised to 2 (an empty string stays empty).
std::string AlmenoDue(const std::string& s) {
    const auto p = s.find(rt::kDiameterSign);
    if (p == std::string::npos) return s;
    if (rt::val(s.substr(0, p)) >= 2) return s;
    return "2" + s.substr(p);
}

// The bars of a cantilever or of an extra-bar group over a column for the moment M (t·m) in a
// section of height H (m) and the width W (cm); "" when no steel is needed.
std::string FerriMomento(const RisultatiTraveRov& r, double M, double H, double W, double sottrai) {
    const double c = r.Parametri.Copriferro;
    const double R = 100 * 1000 * std::fabs(M) / (r.Parametri.SigmaFeAmm * 0.9 * (100 * H - c)) - sottrai;
    if (!(R > 0)) return "";
    const double A1 = r.AreeDiametri[u(r.IndiceFiPrinc)];
    return RiempiFerriRov(r, R, W, 1 + static_cast<int>(rt::count_or_raise(R / A1)));
}

}  // namespace

std::string RiempiFerriRov(const RisultatiTraveRov& r, double R, double W, int n0) {
    const int i1 = r.IndiceFiPrinc, i2 = r.IndiceFiSec;
    const double A2 = r.AreeDiametri[u(i2)];
    const double f1 = r.FiPrincCm, f2 = r.FiSecCm, c = r.Parametri.Copriferro;
    std::string stringa;
    int n = n0;
    double larghezza = 0;
    do {
        const std::string primo = Gruppo(r, n, i1);
        double resto = (R - AreaFerri(primo)) / A2;
        if (resto > 0) resto = 1 + std::floor(resto);
        larghezza = 2 * c + 3 * (n + resto - 1) + f1 * n + f2 * resto;
        const std::string secondo = resto > 0 ? Gruppo(r, rt::count_or_raise(resto), i2) : "";
        stringa = resto > 0 ? primo + "+" + secondo : primo;
        if (n <= 0) {
            stringa = secondo;
            break;
        }
        --n;
    } while (larghezza > W);
    return stringa;
}

void StringheFerri(RisultatiTraveRov& r) {
    const int n = r.n;
    const TraveRovCalcolo& t = r.Trave;
    const int i1 = r.IndiceFiPrinc, i2 = r.IndiceFiSec;
    const double A1 = r.AreeDiametri[u(i1)], A2 = r.AreeDiametri[u(i2)];
    r.ArmSuperiore.assign(u(n + 1), "");
    r.ArmInferiore.assign(u(n + 1), "");
    r.Cavallotti.assign(u(n + 2), "");
    r.ArmSbalzoSin.clear();
    r.ArmSbalzoDes.clear();
    for (int j = 1; j <= n; ++j) {
        // Top bars: one more than the whole bars of the main diameter, at least two.
        const int n0 = std::max(1 + rt::int_div(r.AreaRichSup[u(j)], A1), 2);
        r.ArmSuperiore[u(j)] = RiempiFerriRov(r, r.AreaRichSup[u(j)], 100 * t.BaseAnima[u(j)], n0);
        const double R = r.AreaRichInf[u(j)];
        if (R <= 2 * A1) {
            r.ArmInferiore[u(j)] = Gruppo(r, 2, i1);
        } else {
            const double nA = ArrotondaEccesso(R / A1), nB = ArrotondaEccesso(R / A2);
            r.ArmInferiore[u(j)] = nA * A1 < nB * A2 ? Gruppo(r, rt::count_or_raise(nA), i1)
                                                     : Gruppo(r, rt::count_or_raise(nB), i2);
        }
    }
    // The end columns: a cantilever not higher than its span carries the column's bars on.
    if (t.LuceCampata[0] > 0) {
        r.Cavallotti[1] = FerriMomento(r, r.Momenti[0][40], t.AltezzaTotale[0], 100 * t.BaseMaggiore[0], 0);
        if (t.AltezzaTotale[0] <= t.AltezzaTotale[1]) {
            r.ArmSbalzoSin = AlmenoDue(r.Cavallotti[1]);
            r.Cavallotti[1].clear();
        }
    } else {
        r.Cavallotti[1] = Gruppo(r, 1, i1);
    }
    if (t.LuceCampata[u(n + 1)] > 0) {
        r.Cavallotti[u(n + 1)] = FerriMomento(r, r.Momenti[u(n + 1)][0], t.AltezzaTotale[u(n + 1)],
                                              100 * t.BaseMaggiore[u(n + 1)], 0);
        if (t.AltezzaTotale[u(n + 1)] <= t.AltezzaTotale[u(n)]) {
            r.ArmSbalzoDes = AlmenoDue(r.Cavallotti[u(n + 1)]);
            r.Cavallotti[u(n + 1)].clear();
        }
    } else {
        r.Cavallotti[u(n + 1)] = Gruppo(r, 1, i1);
    }
    // Inner columns: what the continuous bottom bars of both spans leave to the extra bars.
    for (int j = 2; j <= n; ++j) {
        const double H = std::min(t.AltezzaTotale[u(j - 1)], t.AltezzaTotale[u(j)]);
        const double B = std::min(t.BaseMaggiore[u(j - 1)], t.BaseMaggiore[u(j)]);
        const double presenti = AreaFerri(r.ArmInferiore[u(j)]) + AreaFerri(r.ArmInferiore[u(j - 1)]);
        r.Cavallotti[u(j)] = FerriMomento(r, r.Momenti[u(j)][0], H, 100 * B, presenti);
    }
}

void AreeStringhe(RisultatiTraveRov& r) {
    const int n = r.n;
    const TraveRovCalcolo& t = r.Trave;
    const int ic = std::clamp(static_cast<int>(rt::val(r.PosizioneCedimentoMax)), 0, n + 1);
    r.TaglioAla = 10000 * r.PressioneMax * (r.LarghezzaFondazione - t.BaseAnima[u(ic)]) / 2;

    r.AreaSupAppoggio.assign(u(n + 2), 0.0);
    r.AreaInfAppoggio.assign(u(n + 2), 0.0);
    r.FerriSupAppoggio.assign(u(n + 2), "");
    r.FerriInfAppoggio.assign(u(n + 2), "");
    for (int j = 1; j <= n + 1; ++j) {
        const std::size_t k = u(j);
        if (j == 1 || j == n + 1) {
            const int s = j == 1 ? 1 : n;
            r.AreaSupAppoggio[k] = AreaFerri(r.ArmSuperiore[u(s)]);
            r.AreaInfAppoggio[k] = AreaFerri(r.ArmInferiore[u(s)]) + AreaFerri(r.Cavallotti[k]);
            r.FerriSupAppoggio[k] = r.ArmSuperiore[u(s)];
            r.FerriInfAppoggio[k] = SommaFerri(r.ArmInferiore[u(s)], r.Cavallotti[k]);
            continue;
        }
        r.AreaSupAppoggio[k] = AreaFerri(r.ArmSuperiore[k - 1]) + AreaFerri(r.ArmSuperiore[k]);
        r.AreaInfAppoggio[k] = AreaFerri(r.ArmInferiore[k - 1]) + AreaFerri(r.ArmInferiore[k]) +
                               AreaFerri(r.Cavallotti[k]);
        r.FerriSupAppoggio[k] = SommaFerri(r.ArmSuperiore[k - 1], r.ArmSuperiore[k]);
        r.FerriInfAppoggio[k] =
            SommaFerri(r.ArmInferiore[k] + "+" + r.ArmInferiore[k - 1], r.Cavallotti[k]);
    }

    r.AreaSupCampata.assign(u(n + 1), 0.0);
    r.AreaInfCampata.assign(u(n + 1), 0.0);
    r.FerriSupCampata.assign(u(n + 1), "");
    r.FerriInfCampata.assign(u(n + 1), "");
    r.FiMaxCampata.assign(u(n + 2), 0.0);
    for (int j = 1; j <= n; ++j) {
        const std::size_t k = u(j);
        r.AreaSupCampata[k] = AreaFerri(r.ArmSuperiore[k]);
        r.AreaInfCampata[k] = AreaFerri(r.ArmInferiore[k]);
        r.FerriSupCampata[k] = r.ArmSuperiore[k];
        r.FerriInfCampata[k] = r.ArmInferiore[k];
        r.FiMaxCampata[k] = std::max(PrimoDiametro(r.ArmSuperiore[k]), PrimoDiametro(r.ArmInferiore[k]));
    }
}

}  // namespace dunor
