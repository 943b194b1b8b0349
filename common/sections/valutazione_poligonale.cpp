#include "common/sections/valutazione_poligonale.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/errors.h"
#include "runtime/value_text.h"

namespace dunor::poligonale {

using rt::value_text;

namespace {

// Copies the counted bars of one layer, after checking the counts against its arrays.
void leggi_strato(const StratoFerri& s, bool superiore, const char* nome, double yG,
                  std::vector<Barra>& barre) {
    if (s.NumFerri1 < 0 || s.NumFerri2 < 0)
        rt::raise(rt::kInvalidCall, std::string(nome) + ": bar counts " + std::to_string(s.NumFerri1) +
                                        " and " + std::to_string(s.NumFerri2));
    const long n = s.NumeroFerri();
    for (const auto* a : {&s.OrdinataFerro, &s.TensioneFerro, &s.Deformazione, &s.DistanzaBordo})
        if (n > 0 && (a->lbound() > 1 || a->ubound() < n))
            rt::raise(rt::kSubscript, std::string(nome) + ": " + std::to_string(n) +
                                          " bars for per-bar arrays of " + std::to_string(a->lbound()) +
                                          ".." + std::to_string(a->ubound()));
    if (n > 0 && (s.DiametroFerro.lbound() > 1 || s.DiametroFerro.ubound() < n))
        rt::raise(rt::kSubscript, std::string(nome) + ": " + std::to_string(n) +
                                      " bars for diameters of " + std::to_string(s.DiametroFerro.lbound()) +
                                      ".." + std::to_string(s.DiametroFerro.ubound()));
    for (long i = 1; i <= n; ++i) {
        Barra b;
        b.superiore = superiore;
        b.indice = i;
        b.area = AreaFerro(s.DiametroFerro(i));
        b.distanza = s.OrdinataFerro(i) - yG;
        if (!std::isfinite(b.distanza))
            rt::raise(rt::kInvalidCall, std::string(nome) + ": bar " + std::to_string(i) +
                                            " has no finite ordinate");
        barre.push_back(b);
    }
}

// ∫ f over [u, v] by the three-point Gauss rule: exact for the polynomials of degree ≤ 5 that
// the strips give (stress of degree 2, width and lever arm of degree 1 each).
template <class F>
double gauss3(double u, double v, F&& f) {
    if (!(v > u)) return 0;
    const double m = (u + v) / 2, r = (v - u) / 2;
    const double q = r * std::sqrt(0.6);
    return r * (5 * f(m - q) + 8 * f(m) + 5 * f(m + q)) / 9;
}

}  // namespace

Sezione prepara(const SezionePoligonale& sv, const StatoMateriali& m, int lato, double H) {
    const double yG = sv.YBaricentroSez;
    Sezione s;
    PoligonoSezione entrato(sv.XPoligono, sv.YPoligono);
    if (!std::isfinite(yG)) rt::raise(rt::kInvalidCall, "section check: centroid ordinate is not a number");
    const double altezza = entrato.y_max() - entrato.y_min();
    if (!(H > 0) || std::fabs(H - altezza) > 1e-3)
        rt::raise(rt::kInvalidCall, "section check: height H = " + value_text(H) +
                                        " is not that of the outline, " + value_text(altezza));
    // The outline's own height: a cut at it must meet the lowest vertex exactly.
    s.H = altezza;
    s.perimetrale = sv.ArmaturaPerimetrale == 1;
    s.circolare = sv.TipoSezione == "circolare";
    if (sv.EscludiFerri != 1) {
        leggi_strato(sv.FerriSup, true, "FerriSup", yG, s.barre);
        if (!s.perimetrale) leggi_strato(sv.FerriInf, false, "FerriInf", yG, s.barre);
    }

    const double ymin = entrato.y_min();
    const double t_up = s.H - (yG - ymin), t_low = yG - ymin;
    s.rovesciata = lato < 0;
    if (s.rovesciata) {
        std::vector<double> x = entrato.x(), y = entrato.y();
        for (double& v : y) v = -v;
        RendiOrario(x, y);
        s.poligono = PoligonoSezione(std::move(x), std::move(y));
    } else {
        s.poligono = std::move(entrato);
    }
    s.A = s.poligono.taglia(s.H).Area;
    s.t = s.rovesciata ? t_low : t_up;
    {
        // Centroid of the concrete area (shoelace), measured from the working centroid ordinate.
        const auto& x = s.poligono.x();
        const auto& y = s.poligono.y();
        double sy = 0;
        for (std::size_t i = 0, n = x.size(); i < n; ++i) {
            const std::size_t j = i + 1 == n ? 0 : i + 1;
            sy += (x[j] * y[i] - x[i] * y[j]) * (y[i] + y[j]);  // positive cross for clockwise
        }
        const double yGw = s.rovesciata ? -yG : yG;
        s.y_baricentro_area = s.A != 0 ? sy / (6 * s.A) - yGw : 0;
    }

    bool vicini = false, lontani = false;
    double min_vicino = 0, min_lontano = 0, max_z = 0, min_z = 0;
    for (Barra& b : s.barre) {
        const double z_up = t_up - b.distanza, z_low = t_low + b.distanza;
        b.z = s.rovesciata ? z_low : z_up;
        b.braccio = s.rovesciata ? -b.distanza : b.distanza;
        if (s.perimetrale) {
            if (!vicini) min_z = max_z = b.z;
            min_z = std::min(min_z, b.z);
            max_z = std::max(max_z, b.z);
            vicini = lontani = true;
            continue;
        }
        b.lato_vicino = b.superiore != s.rovesciata;
        // The far layer's depth is H less its nearest bar's height above the other edge.
        const double dal_bordo = b.lato_vicino ? b.z : s.H - b.z;
        double& minimo = b.lato_vicino ? min_vicino : min_lontano;
        bool& visto = b.lato_vicino ? vicini : lontani;
        minimo = visto ? std::min(minimo, dal_bordo) : dal_bordo;
        visto = true;
    }
    if (s.perimetrale) {
        s.c1 = vicini ? min_z : 0;
        s.d = lontani ? max_z : s.H;
    } else {
        s.c1 = vicini ? min_vicino : 0;
        s.d = lontani ? s.H - min_lontano : s.H;
    }
    if (!(s.d > 0))
        rt::raise(rt::kInvalidCall, "section check: the farthest bar lies at depth d = " + value_text(s.d) +
                                        ", not below the compressed edge");

    s.fcd = m.Fcd;
    s.fyd = m.Fyd;
    s.eyd = m.EpsYd;
    s.ec2 = m.EpsC2;
    s.ecu = m.EpsCu;
    s.eud = -std::fabs(m.EpsUd);
    s.k = m.KAcciaio;
    s.coeff = m.CoeffCompressioneCentrata;
    if (!(s.ec2 > 0) || !(s.ecu > s.ec2) || !(s.eyd > 0) || !(-s.eud > s.eyd) || !(s.coeff > 0))
        rt::raise(rt::kInvalidCall, "section check: strain limits εc2 = " + value_text(s.ec2) + ", εcu = " +
                                        value_text(s.ecu) + ", εyd = " + value_text(s.eyd) + ", εud = " +
                                        value_text(s.eud) + " give no strain domain");
    return s;
}

double tensione_acciaio(const Sezione& s, double eps, LeggeAcciaio legge) {
    const double a = std::fabs(eps);
    if (a < s.eyd) return s.fyd * eps / s.eyd;
    const double segno = eps > 0 ? 1 : -1;
    if (legge == LeggeAcciaio::ElastoPlastica) return segno * s.fyd;
    return segno * s.fyd * (1 + (s.k - 1) * (a - s.eyd) / (-s.eud - s.eyd));
}

double tensione_calcestruzzo(const Sezione& s, double eps) {
    if (std::fabs(eps) > s.ec2) return eps > 0 ? s.fcd : -s.fcd;
    const double eta = eps / s.ec2;
    return s.fcd * eta * (2 - eta);
}

double deformazione(const Sezione& s, const Stato& st, double z) {
    if (st.x == 0) return s.eud * z / s.d;
    return st.ec * (st.x - z) / st.x;
}

namespace {

// The bars, the cap and the moment of a state whose concrete force and moment are set.
void chiudi(const Sezione& s, LeggeAcciaio legge, Stato& st) {
    double Fs = 0, Ms = 0, cap = 0;
    const std::size_t n = s.barre.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Barra& b = s.barre[i];
        const double sigma = tensione_acciaio(s, st.eps[i], legge);
        st.sigma[i] = sigma;
        Fs += b.area * sigma;
        Ms += b.area * sigma * b.braccio;
        const double fy = legge == LeggeAcciaio::ElastoPlastica
                              ? s.fyd
                              : s.fyd * (1 + (s.k - 1) * (std::fabs(st.eps[i]) - s.eyd) /
                                                 (-s.eud - s.eyd));
        cap += b.area * fy;
    }
    st.Nmax = s.fcd * s.A / s.coeff + cap;
    st.N = st.C + Fs;
    st.M = 0.01 * (st.Mc + Ms);
}

}  // namespace

void valuta(const Sezione& s, double x, LeggeAcciaio legge, Stato& st) {
    const double d = s.d, H = s.H, ec2 = s.ec2, ecu = s.ecu, eud = s.eud;
    const double x2 = d * ec2 / (ec2 - eud), x3 = d * ecu / (ecu - eud);
    st.x = x;
    st.uniforme = false;
    if (x < x2) {
        st.p = 0;
        st.ec = -eud * x / (d - x);
    } else if (x < x3) {
        st.p = x + (d - x) * ec2 / eud;
        st.ec = -eud * x / (d - x);
    } else if (x < H) {
        st.p = x * (ecu - ec2) / ecu;
        st.ec = ecu;
    } else {
        st.p = H * (ecu - ec2) / ecu;
        st.ec = ec2 * x / (x - st.p);
    }
    st.eps_teso = x == 0 ? eud : -st.ec * (d - x) / x;
    st.eps_acciaio = (st.ec - st.eps_teso) * (x - s.c1) / d;

    const std::size_t n = s.barre.size();
    st.eps.resize(n);
    st.sigma.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Barra& b = s.barre[i];
        if (x != 0) {
            st.eps[i] = st.ec * (x - b.z) / x;
        } else if (!s.perimetrale && !b.lato_vicino) {
            st.eps[i] = eud;
        } else {
            st.eps[i] = eud * b.z / d;
        }
    }

    st.C = 0;
    st.Mc = 0;
    if (x > 0) {
        // Strips between the distinct vertex ordinates of the compressed part; inside each the
        // width is linear, so the force and its moment about the centroid are exact.
        static thread_local std::vector<double> livelli;
        const double xc = std::min(x, H);
        const PoligonoSezione& pol = s.poligono;
        const double ytop = pol.y_max();
        const double ycut = ytop - std::fabs(xc);
        pol.ordinate_quota(ycut, livelli);
        const TaglioPoligono primo = pol.larghezze_quota(ycut);
        const double L1 = livelli.front();
        const double yb = ytop - st.p;  // the plastic boundary splits the strip it falls in
        int confini = static_cast<int>(livelli.size());
        for (std::size_t k = 0; k + 1 < livelli.size(); ++k)
            if (livelli[k] < yb && yb < livelli[k + 1]) ++confini;
        if (confini > kMaxLivelliStrisce)
            rt::raise(rt::kSubscript, "section check: the compressed part at x = " + value_text(x) + " has " +
                                          std::to_string(confini) + " strip boundaries, more than " +
                                          std::to_string(kMaxLivelliStrisce));
        const double spost = std::max(0.0, x - H);
        const double a = st.ec / (x * ec2);
        const double y_plast = x - st.p;
        const double leva = s.t - x;  // from the neutral axis up to the centroid, negated
        double b_sotto = primo.LarghezzaSopra;
        const double fcd = s.fcd;
        for (std::size_t k = 0; k + 1 < livelli.size(); ++k) {
            const TaglioPoligono al_confine = pol.larghezze_quota_ricordate(livelli[k + 1]);
            const double b_sopra = al_confine.LarghezzaSotto;
            const double ya = livelli[k] - L1 + spost, yb2 = livelli[k + 1] - L1 + spost;
            const double h = yb2 - ya;
            auto larghezza = [&](double y) { return b_sotto + (b_sopra - b_sotto) * (y - ya) / h; };
            auto parabola = [&](double y) {
                const double eta = a * y;
                return fcd * (2 * eta - eta * eta);
            };
            const double y3 = std::min(ya, y_plast), y4 = std::min(yb2, y_plast);
            const double y1 = std::clamp(ya, y_plast, x), y2 = std::clamp(yb2, y_plast, x);
            st.C += gauss3(y3, y4, [&](double y) { return parabola(y) * larghezza(y); });
            st.C += gauss3(y1, y2, [&](double y) { return fcd * larghezza(y); });
            st.Mc += gauss3(y3, y4, [&](double y) { return parabola(y) * larghezza(y) * (y + leva); });
            st.Mc += gauss3(y1, y2, [&](double y) { return fcd * larghezza(y) * (y + leva); });
            b_sotto = al_confine.LarghezzaSopra;
        }
    }
    chiudi(s, legge, st);
}

void valuta_inclinata(const Sezione& s, double k, LeggeAcciaio legge, Stato& st) {
    const double H = s.H, ec2 = s.ec2;
    if (!(k > 0)) {
        valuta_uniforme(s, ec2, legge, st);
        return;
    }
    const double p = H * (s.ecu - ec2) / s.ecu;
    auto eps = [&](double z) { return ec2 + k * (p - z); };
    st.x = p + ec2 / k;
    st.uniforme = false;
    st.p = p;
    st.ec = eps(0);
    st.eps_teso = eps(s.d);
    st.eps_acciaio = eps(s.c1);
    const std::size_t n = s.barre.size();
    st.eps.resize(n);
    st.sigma.resize(n);
    for (std::size_t i = 0; i < n; ++i) st.eps[i] = eps(s.barre[i].z);

    // The strips between the outline's distinct vertex ordinates, over the whole section; ordinates
    // y of the working outline, depths z = ytop − y, lever arms t − z about the centroid.
    static thread_local std::vector<double> livelli;
    const PoligonoSezione& pol = s.poligono;
    const double ytop = pol.y_max(), ycut = ytop - H;
    pol.ordinate_quota(ycut, livelli);
    const double y_plast = ytop - p;  // the plastic boundary: fcd above it, the parabola below
    int confini = static_cast<int>(livelli.size());
    for (std::size_t j = 0; j + 1 < livelli.size(); ++j)
        if (livelli[j] < y_plast && y_plast < livelli[j + 1]) ++confini;
    if (confini > kMaxLivelliStrisce)
        rt::raise(rt::kSubscript, "section check: the compressed part at x = " + value_text(st.x) + " has " +
                                      std::to_string(confini) + " strip boundaries, more than " +
                                      std::to_string(kMaxLivelliStrisce));
    const double fcd = s.fcd, t = s.t;
    double b_sotto = pol.larghezze_quota(ycut).LarghezzaSopra;
    st.C = 0;
    st.Mc = 0;
    for (std::size_t j = 0; j + 1 < livelli.size(); ++j) {
        const TaglioPoligono al_confine = pol.larghezze_quota_ricordate(livelli[j + 1]);
        const double b_sopra = al_confine.LarghezzaSotto;
        const double ya = livelli[j], yb = livelli[j + 1], h = yb - ya;
        auto larghezza = [&](double y) { return b_sotto + (b_sopra - b_sotto) * (y - ya) / h; };
        auto sigma = [&](double y) {
            const double u = k * (y_plast - y) / ec2;  // (εc2 − ε)/εc2 below the plastic boundary
            return fcd * (1 - u * u);
        };
        auto braccio = [&](double y) { return t - (ytop - y); };
        const double y1 = std::min(yb, y_plast), y2 = std::max(ya, y_plast);
        st.C += gauss3(ya, y1, [&](double y) { return sigma(y) * larghezza(y); });
        st.C += gauss3(y2, yb, [&](double y) { return fcd * larghezza(y); });
        st.Mc += gauss3(ya, y1, [&](double y) { return sigma(y) * larghezza(y) * braccio(y); });
        st.Mc += gauss3(y2, yb, [&](double y) { return fcd * larghezza(y) * braccio(y); });
        b_sotto = al_confine.LarghezzaSopra;
    }
    chiudi(s, legge, st);
}

void valuta_uniforme(const Sezione& s, double eps, LeggeAcciaio legge, Stato& st) {
    st.x = eps > 0 ? 10000 : -10000;
    st.uniforme = true;
    st.p = eps > 0 ? s.H : 0;
    st.ec = st.eps_acciaio = st.eps_teso = eps;
    const std::size_t n = s.barre.size();
    st.eps.assign(n, eps);
    st.sigma.assign(n, 0);
    const double sigma_cls = eps > 0 ? tensione_calcestruzzo(s, eps) : 0;
    st.C = sigma_cls * s.A;
    st.Mc = st.C * s.y_baricentro_area;
    chiudi(s, legge, st);
}

void scrivi_barre(const Sezione& s, const Stato& st, std::vector<BarraSLU>& barre) {
    barre.clear();
    for (std::size_t i = 0; i < s.barre.size() && i < st.eps.size(); ++i) {
        const Barra& b = s.barre[i];
        barre.push_back({b.superiore, b.indice, b.distanza, st.eps[i], st.sigma[i]});
    }
}

}  // namespace dunor::poligonale
