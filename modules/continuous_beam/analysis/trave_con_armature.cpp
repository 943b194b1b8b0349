// Longitudinal bars: required steel, the two bar diameters, bar texts of spans, cantilevers and
// supports, and the summaries of the bars crossing each support and span.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/service/momento_ta.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "runtime/checked.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

bool termina_con_2k(const std::string& s) {
    return s.size() >= 2 && s.compare(s.size() - 2, 2, "2k") == 0;
}

// The first diameter (mm) of a bar text, 0 for none.
double primo_diametro(const std::string& s) {
    const auto p = s.find(rt::kDiameterSign);
    if (p == std::string::npos) return 0;
    return rt::val(s.substr(p + rt::kDiameterSign.size()));
}

}  // namespace

void TabellaDiametri(RisultatiTrave& r) {
    const int nd = r.Parametri.NumDiametri;
    r.Diametri.assign(u(nd + 1), 0);
    r.AreeDiametri.assign(u(nd + 1), 0.0);
    r.TestiDiametri.assign(u(nd + 1), "");
    for (int i = 1; i <= nd; ++i) {
        const int d = 6 + 2 * (i - 1);
        r.Diametri[u(i)] = d;
        r.AreeDiametri[u(i)] = std::numbers::pi * (d / 10.0) * (d / 10.0) / 4;
        r.TestiDiametri[u(i)] = std::string(rt::kDiameterSign) + std::to_string(d);
    }
}

std::string RiempiArmatura(const RisultatiTrave& r, double As, double Wl, bool minimo_due) {
    const int i1 = (r.Diametro1 - 6) / 2 + 1, i2 = (r.Diametro2 - 6) / 2 + 1;
    const double A1 = r.AreeDiametri.at(u(i1)), A2 = r.AreeDiametri.at(u(i2));
    const std::string& T1 = r.TestiDiametri.at(u(i1));
    const std::string& T2 = r.TestiDiametri.at(u(i2));
    const double f1 = r.Diametro1 / 10.0, f2 = r.Diametro2 / 10.0;
    const double c = r.Parametri.Copriferro;
    // Start at most one above the count of the larger bars that fits the width on its own: a
    // count above it never fits with the smaller bars added, and an enormous steel area would
    // otherwise be walked down one bar at a time. A count past any element's (an area no
    // section carries) stops the run.
    const double entrano = std::max(std::floor((Wl - 2 * c + 3) / (3 + f1)) + 1, 0.0);
    double conta = std::floor(As / A1) + 1;
    if (!(conta >= 1)) conta = 1;
    if (minimo_due) conta = std::max(conta, 2.0);
    int N1 = static_cast<int>(rt::count_or_raise(std::min(conta, entrano)));
    for (;;) {
        const std::string t1 = std::to_string(N1) + T1;
        const double resto = (As - (N1 > 0 ? AreaFerri(t1) : 0)) / A2;
        const int N2 = resto > 0 ? static_cast<int>(rt::count_or_raise(resto)) + 1 : 0;
        const std::string t2 = std::to_string(N2) + T2;
        if (N1 <= 0) return N2 > 0 ? t2 : "";
        const double larghezza = 2 * c + 3 * (N1 + N2 - 1) + N1 * f1 + N2 * f2;
        if (larghezza <= Wl) return N2 > 0 ? t1 + "+" + t2 : t1;
        --N1;
    }
}

std::pair<int, int> CoppiaDiametri(const RisultatiTrave& r, double fi) {
    const int nd = r.Parametri.NumDiametri;
    const int k0 = static_cast<int>((r.Parametri.FiMinPrinc - 6) / 2) + 1;
    int d1 = nd - 2, d2 = nd;
    for (int k = std::max(k0, 1); k <= nd - 1; ++k) {
        const double D = r.Diametri.at(u(k)), Dn = r.Diametri.at(u(k + 1));
        if (10 * fi < D) {
            d1 = k, d2 = k + 1;
            break;
        }
        if (D < 10 * fi && 10 * fi < Dn) {
            d1 = k - 1, d2 = k + 1;
            break;
        }
    }
    if (d1 < 2) d1 = 2, d2 = 3;
    return {d1, d2};
}

void ArmatureLongitudinali(RisultatiTrave& r) {
    const int n = r.n;
    const TraveCalcolo& t = r.Trave;
    const ParametriTrave& p = r.Parametri;
    const double c = p.Copriferro, ss = r.SigmaAcciaio;
    TabellaDiametri(r);

    r.AltezzaUtile.assign(u(n + 2), 0.0);
    for (int i = 0; i <= n + 1; ++i) r.AltezzaUtile[u(i)] = 100 * t.campata(i).AltezzaTotale - c;

    r.ArmNecInferiore.assign(u(n + 1), 0.0);
    r.ArmNecSuperiore.assign(u(n + 1), 0.0);
    for (int s = 1; s <= n; ++s) {
        const auto& cs = t.campata(s);
        const double d = r.AltezzaUtile[u(s)];
        double inf = 100 * r.MomentoCampata[u(s)] / (0.9 * d * ss);
        const double sup = 100 * std::fabs(r.MomentoNegCampata[u(s)]) / (0.9 * d * ss);
        if (p.MetodoCalcolo == 1) {
            const double bt = 100 * cs.BaseMaggiore;
            inf = std::max({inf, 0.26 * r.Fctm / r.Fyk * bt * d, 0.0013 * bt * d});
        } else {
            const double Ac = 10000 * r.AreaSezione[u(s)];
            inf = std::max(inf, (termina_con_2k(r.TipoAcciaio) ? 0.0025 : 0.0015) * Ac);
        }
        r.ArmNecInferiore[u(s)] = inf;
        r.ArmNecSuperiore[u(s)] = std::max(sup, r.RapportoMinFerriSup * inf);
    }

    // The section each support's steel is sized on: the shallower of the two that meet there (a
    // cantilever counts only where it exists).
    const auto sezione_appoggio = [&](int i) {
        if (i == 1) {
            const auto& sb = t.campata(0);
            return sb.Esiste() && sb.AltezzaTotale < t.campata(1).AltezzaTotale ? 0 : 1;
        }
        if (i == n + 1) {
            const auto& sb = t.campata(n + 1);
            return sb.Esiste() && sb.AltezzaTotale < t.campata(n).AltezzaTotale ? n + 1 : n;
        }
        return t.campata(i).AltezzaTotale < t.campata(i - 1).AltezzaTotale ? i : i - 1;
    };
    r.ArmNecAppoggio.assign(u(n + 2), 0.0);
    for (int i = 1; i <= n + 1; ++i) {
        const double h = t.campata(sezione_appoggio(i)).AltezzaTotale;
        r.ArmNecAppoggio[u(i)] = 100 * r.MomentoAppoggio[u(i)] / (0.9 * (100 * h - c) * ss);
    }

    // Maxima.
    double a = -HUGE_VAL, b = -HUGE_VAL;
    int ia = 1, ib = 1;
    for (int s = 1; s <= n; ++s) {
        if (r.TaglioSinMax[u(s)] > a) a = r.TaglioSinMax[u(s)], ia = s;
        if (r.TaglioDesMax[u(s)] > b) b = r.TaglioDesMax[u(s)], ib = s;
    }
    if (a >= b) {
        r.TaglioMax = a;
        r.CampataTaglioMax = r.AppoggioTaglioMax = ia;
    } else {
        r.TaglioMax = b;
        r.CampataTaglioMax = ib;
        r.AppoggioTaglioMax = ib + 1;
    }
    r.MomentoMaxCampate = -HUGE_VAL;
    for (int s = 1; s <= n; ++s)
        if (r.MomentoCampata[u(s)] > r.MomentoMaxCampate)
            r.MomentoMaxCampate = r.MomentoCampata[u(s)], r.CampataMomentoMax = s;
    const int sm = r.CampataMomentoMax;
    r.ArmNecCampataMax = 100 * r.MomentoMaxCampate / (0.9 * r.AltezzaUtile[u(sm)] * ss);
    const int k = r.AppoggioMomentoMax;
    double hk, Bk;
    if (k == 1 || k == n + 1) {
        const auto& sp = t.campata(k == 1 ? 1 : n);
        const auto& sb = t.campata(k == 1 ? 0 : n + 1);
        hk = sb.AltezzaTotale > 0 && sb.AltezzaTotale < sp.AltezzaTotale ? sb.AltezzaTotale : sp.AltezzaTotale;
        Bk = sb.BaseMaggiore > 0 && sb.BaseMaggiore < sp.BaseMaggiore ? sb.BaseMaggiore : sp.BaseMaggiore;
    } else {
        hk = std::min(t.campata(k - 1).AltezzaTotale, t.campata(k).AltezzaTotale);
        Bk = std::min(t.campata(k - 1).BaseMaggiore, t.campata(k).BaseMaggiore);
    }
    r.ArmNecAppoggioMax = 100 * r.MomentoMaxAppoggi / (0.9 * (100 * hk - c) * ss);

    // The two diameters for the whole beam, from the bar that would fill the governing width.
    double As, bw;
    if (r.ArmNecAppoggioMax > r.ArmNecCampataMax) {
        As = r.ArmNecAppoggioMax;
        bw = 100 * Bk;
    } else {
        As = r.ArmNecCampataMax;
        bw = 100 * t.campata(sm).BaseAnima;
    }
    const double W = bw - 2 * c + 3.5;
    const double disc = 16 * As * As + 56 * std::numbers::pi * As * W;
    const double fi = disc > 0 ? (4 * As + std::sqrt(disc)) / (2 * std::numbers::pi * W) : 0.5;
    r.FiAderenza = fi;
    if (10 * fi > 30) r.Avvisi.push_back("Larghezza sezione insufficiente: interasse ferri insufficiente.");
    const auto [d1, d2] = CoppiaDiametri(r, fi);
    r.Diametro1 = r.Diametri[u(d1)];
    r.Diametro2 = r.Diametri[u(d2)];
    const std::string& T1 = r.TestiDiametri[u(d1)];
    const std::string& T2 = r.TestiDiametri[u(d2)];

    r.ArmInferiore.assign(u(n + 1), "");
    r.ArmSuperiore.assign(u(n + 1), "");
    for (int s = 1; s <= n; ++s) {
        r.ArmInferiore[u(s)] = RiempiArmatura(r, r.ArmNecInferiore[u(s)], 100 * t.campata(s).BaseAnima, true);
        r.ArmSuperiore[u(s)] = RiempiArmatura(r, r.ArmNecSuperiore[u(s)], 100 * t.campata(s).BaseMaggiore, true);
    }

    // Cantilevers and the extra top bars over the supports.
    r.ArmSbalzoSin.clear();
    r.ArmSbalzoDes.clear();
    r.Cavallotti.assign(u(n + 2), "");
    const auto estremo = [&](int is, int ic, double qeq, int campata, std::string& barre) {
        const auto& sb = t.campata(is);
        if (!sb.Esiste()) {
            r.Cavallotti[u(ic)] = "2" + T1;
            return;
        }
        const double Mc = (sb.CaricoG1 + sb.CaricoG2 + qeq) * sb.LuceCampata * sb.LuceCampata / 8;
        barre = MomentoResistenteTA("2" + T1, sb.AltezzaTotale, c, ss) > Mc ? "2" + T1 : "2" + T2;
        const double manca = r.ArmNecAppoggio[u(ic)] - AreaFerri(r.ArmSuperiore[u(campata)]) - AreaFerri(barre);
        if (manca > 0) r.Cavallotti[u(ic)] = RiempiArmatura(r, manca, 100 * sb.BaseMaggiore, false);
    };
    estremo(0, 1, r.QEquivSbalzoSin, 1, r.ArmSbalzoSin);
    estremo(n + 1, n + 1, r.QEquivSbalzoDes, n, r.ArmSbalzoDes);
    for (int i = 2; i <= n; ++i) {
        const double manca = r.ArmNecAppoggio[u(i)] - AreaFerri(r.ArmSuperiore[u(i - 1)]) - AreaFerri(r.ArmSuperiore[u(i)]);
        if (manca > 0)
            r.Cavallotti[u(i)] = RiempiArmatura(
                r, manca, 100 * std::min(t.campata(i - 1).BaseMaggiore, t.campata(i).BaseMaggiore), false);
    }

    r.DiametroMaxCampata.assign(u(n + 1), 0.0);
    for (int s = 1; s <= n; ++s)
        r.DiametroMaxCampata[u(s)] = std::max(primo_diametro(r.ArmSuperiore[u(s)]), primo_diametro(r.ArmInferiore[u(s)]));

    // The verified support section: the shallower section next to the support of the largest
    // moment, on which its steel was sized.
    r.CampataVerificaAppoggio = sezione_appoggio(k);
}

void RiepilogoArmature(RisultatiTrave& r) {
    const int n = r.n;
    r.AreaArmSupAppoggio.assign(u(n + 2), 0.0);
    r.AreaArmInfAppoggio.assign(u(n + 2), 0.0);
    r.TestoArmSupAppoggio.assign(u(n + 2), "");
    r.TestoArmInfAppoggio.assign(u(n + 2), "");
    for (int i = 1; i <= n + 1; ++i) {
        std::string sup, inf;
        if (i == 1 || i == n + 1) {
            const int s = i == 1 ? 1 : n;
            sup = r.ArmSuperiore[u(s)];
            inf = r.ArmInferiore[u(s)];
            r.AreaArmSupAppoggio[u(i)] = AreaFerri(sup) + AreaFerri(r.Cavallotti[u(i)]);
            r.AreaArmInfAppoggio[u(i)] = AreaFerri(inf);
        } else {
            r.AreaArmSupAppoggio[u(i)] = AreaFerri(r.ArmSuperiore[u(i - 1)]) + AreaFerri(r.ArmSuperiore[u(i)]) +
                                         AreaFerri(r.Cavallotti[u(i)]);
            r.AreaArmInfAppoggio[u(i)] = AreaFerri(r.ArmInferiore[u(i - 1)]) + AreaFerri(r.ArmInferiore[u(i)]);
            sup = SommaFerri(r.ArmSuperiore[u(i - 1)], r.ArmSuperiore[u(i)]);
            inf = SommaFerri(r.ArmInferiore[u(i - 1)], r.ArmInferiore[u(i)]);
        }
        r.TestoArmSupAppoggio[u(i)] = SommaFerri(sup, r.Cavallotti[u(i)]);
        r.TestoArmInfAppoggio[u(i)] = SommaFerri(inf, "");
    }
    r.AreaArmSupCampata.assign(u(n + 1), 0.0);
    r.AreaArmInfCampata.assign(u(n + 1), 0.0);
    r.TestoArmSupCampata.assign(u(n + 1), "");
    r.TestoArmInfCampata.assign(u(n + 1), "");
    for (int s = 1; s <= n; ++s) {
        r.AreaArmSupCampata[u(s)] = AreaFerri(r.ArmSuperiore[u(s)]);
        r.AreaArmInfCampata[u(s)] = AreaFerri(r.ArmInferiore[u(s)]);
        r.TestoArmSupCampata[u(s)] = r.ArmSuperiore[u(s)];
        r.TestoArmInfCampata[u(s)] = r.ArmInferiore[u(s)];
    }

    // Bars at the two verified sections; the cantilever bars count in both faces.
    const int k = r.AppoggioMomentoMax;
    if (k == 1 || k == n + 1) {
        const int s = k == 1 ? 1 : n;
        const std::string& sb = k == 1 ? r.ArmSbalzoSin : r.ArmSbalzoDes;
        r.AsSupVerificaAppoggio = AreaFerri(r.ArmSuperiore[u(s)]) + AreaFerri(r.Cavallotti[u(k)]) + AreaFerri(sb);
        r.AsInfVerificaAppoggio = AreaFerri(r.ArmInferiore[u(s)]) + AreaFerri(sb);
    } else {
        r.AsSupVerificaAppoggio = AreaFerri(r.ArmSuperiore[u(k - 1)]) + AreaFerri(r.ArmSuperiore[u(k)]) +
                                  AreaFerri(r.Cavallotti[u(k)]);
        r.AsInfVerificaAppoggio = AreaFerri(r.ArmInferiore[u(k - 1)]) + AreaFerri(r.ArmInferiore[u(k)]);
    }
    const int sm = r.CampataMomentoMax;
    r.AsSupVerificaCampata = AreaFerri(r.ArmSuperiore[u(sm)]);
    r.AsInfVerificaCampata = AreaFerri(r.ArmInferiore[u(sm)]);
    r.FormaAppoggio = r.TipoSezione[u(r.CampataVerificaAppoggio)] == 1 ? "R" : "T";
    r.FormaCampata = r.TipoSezione[u(sm)] == 1 ? "R" : "T";
}

}  // namespace dunor
