#include "modules/retaining_wall/analysis/spinta_cuneo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kProlungamento = 10000;  // horizontal continuation of every boundary [cm]
constexpr char kMsgLatoNegativo[] =
    "Assegnare un valore non nullo al lato del profilo o eliminare quel lato.";
constexpr char kMsgSisma[] = "Verificare i dati sui coefficienti sismici.";

double Rad(double gradi) { return gradi * kPi / 180; }

double Voce(const std::vector<double>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0.0;
}

// The ground-profile sides beyond the wall line x0 (from the top of the inner face).
struct LatiOltre {
    std::vector<double> L, D, q;  // 0-based: side k + 1 beyond the wall line
    double R = 0;                 // rise of the ground at the wall line
    bool PrimoVerticale = false;  // LatoLx(1) = 0
};

LatiOltre CalcolaLatiOltre(const DatiMuro& m, double x0) {
    LatiOltre r;
    const int n = m.NumLatiProfilo;
    r.PrimoVerticale = n >= 1 && Voce(m.LatoLx, 1) == 0;
    double s = 0;
    bool contiene = false;
    for (int i = 1; i <= n; ++i) {
        const double lx = Voce(m.LatoLx, i), dh = Voce(m.LatoDh, i), q = Voce(m.LatoQ, i);
        const double fine = s + lx;
        if (s <= x0 && x0 < fine) {  // side f: only its part beyond x0
            contiene = true;
            r.R += dh * (x0 - s) / lx;
            const double resto = fine - x0;
            r.L.push_back(resto);
            r.D.push_back(dh * resto / lx);
            r.q.push_back(q);
        } else if (fine > x0) {
            r.L.push_back(lx);
            r.D.push_back(dh);
            r.q.push_back(q);
        } else {
            r.R += dh;
        }
        s = fine;
    }
    if (!contiene && r.L.empty()) {
        // The profile ends at or before the wall line: the ground goes on level from its end, as
        // every boundary of the wedge does, so the wall line reaches the profile's end height.
        r.L.push_back(kProlungamento);
        r.D.push_back(0);
        r.q.push_back(0);
    }
    return r;
}

double AreaShoelace(const std::vector<PuntoCuneo>& p) {
    const size_t n = p.size();
    double a2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const PuntoCuneo& u = p[i];
        const PuntoCuneo& v = p[(i + 1) % n];
        a2 += u.x * v.y - v.x * u.y;
    }
    return a2 / 2;
}

// The part of a polyline on the side s(p) ≥ 0 of a line through the origin, parts joined in
// order (the joins run along the line).
template <class Lato>
std::vector<PuntoCuneo> TagliaPolilinea(const std::vector<PuntoCuneo>& p, Lato s) {
    std::vector<PuntoCuneo> out;
    if (p.empty()) return out;
    double sa = s(p[0]);
    if (sa >= 0) out.push_back(p[0]);
    for (size_t i = 1; i < p.size(); ++i) {
        const double sb = s(p[i]);
        if ((sa >= 0) != (sb >= 0)) {
            const double t = sa / (sa - sb);
            out.push_back({p[i - 1].x + t * (p[i].x - p[i - 1].x), p[i - 1].y + t * (p[i].y - p[i - 1].y)});
        }
        if (sb >= 0) out.push_back(p[i]);
        sa = sb;
    }
    return out;
}

// The part of a polygon below y = yw (one half-plane), and the number of crossings.
double AreaSottoFalda(const std::vector<PuntoCuneo>& p, double yw, std::vector<PuntoCuneo>& out,
                      int& crossings) {
    out.clear();
    crossings = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const PuntoCuneo& a = p[i];
        const PuntoCuneo& b = p[(i + 1) % n];
        const bool ina = a.y <= yw, inb = b.y <= yw;
        if (ina) out.push_back(a);
        if (ina != inb) {
            const double t = (yw - a.y) / (b.y - a.y);
            out.push_back({a.x + t * (b.x - a.x), yw});
            ++crossings;
        }
    }
    return out.size() >= 3 ? -AreaShoelace(out) : 0.0;
}

// The crossing of a trial wedge with the ground, from the sides beyond the wall line (the last
// one continued horizontally, as the boundaries are), and the loaded lengths before it. u, v
// from the top of the wall line.
struct Attraversamento {
    bool trovato = false;
    double w0 = 0, uc = 0, vc = 0;
    double somma_qL = 0, somma_L = 0;
    size_t lato = 0;  // the crossing side (0-based; the continuation is L.size())
};

Attraversamento AttraversaTerreno(const LatiOltre& lati, double h, double alpha, double theta, bool togli_R) {
    Attraversamento x;
    const double st = std::sin(theta), tt = std::tan(theta), ta = std::tan(alpha);
    double w0 = h * std::cos(theta - alpha) / (std::cos(alpha) * st);
    if (togli_R) w0 -= lati.R * ta;
    x.w0 = w0;
    const size_t nl = lati.L.size();
    double us = 0, vs = 0;
    for (size_t i = 0; i <= nl; ++i) {
        const double L = i < nl ? lati.L[i] : kProlungamento;
        const double D = i < nl ? lati.D[i] : 0.0;
        const double ue = us + L, ve = vs + D;
        const double eps = L == 0 ? kPi / 2 : std::atan(D / L);
        const bool oltre = h + ve != 0 && ue - (ue - h * ta) * ve / (h + ve) > w0;
        if (oltre || i == nl) {
            const double s = std::sin(theta - eps);
            if (std::abs(s) < 1e-12 || !oltre) return x;  // parallel to the side, or no crossing
            const double d = w0 + vs / tt - us;
            x.vc = vs + d * std::sin(eps) * st / s;
            x.uc = w0 + x.vc / tt;
            x.lato = i;
            x.trovato = std::isfinite(x.uc) && std::isfinite(x.vc);
            break;
        }
        us = ue;
        vs = ve;
    }
    double u = 0;
    for (size_t i = 0; i < nl; ++i) {
        if (lati.q[i] > 0 && u < x.uc) {
            const double lstar = std::min(lati.L[i], x.uc - u);
            x.somma_qL += lati.q[i] * lstar;
            x.somma_L += lstar;
        }
        u += lati.L[i];
    }
    return x;
}

// The design values of one search.
struct ValoriRicerca {
    std::vector<double> phi, delta, coes, gamma, gamma_sat;  // by layer 1 … n
    double gamma_q = 1;  // factor on the surcharge
    bool sismica = false;
    double kh = 0, fv = 1;  // the seismic terms kh and 1 + s·kv
};

// One trial.
struct Prova {
    bool valida = false;
    double J = 0;
    double theta = 0, tau = 0, Dn = 0;
    double Cf = 0, Q = 0;
    double phi_m = 0, delta_m = 0, gamma_m = 0;
    double somma_qL = 0, somma_L = 0;
};

struct Contesto {
    const CalcoloMuro* c = nullptr;
    LatiOltre lati;
    GeometriaCuneo geo;
    std::vector<double> spessori;  // trimmed working thicknesses 1 … n (index 0 unused)
    double h = 0, alpha = 0;  // alpha: the wall line from the vertical (0 for the ideal wall)
    bool ideale = false, x0_zero = false;
    double Aa = 0;                 // adhesion force of the static search
    std::vector<StratoCuneo> strati;
};

Prova ValutaProva(Contesto& k, const ValoriRicerca& v, double theta) {
    Prova p;
    p.theta = theta;
    const double h = k.h;
    const double st = std::sin(theta), ct = std::cos(theta);

    const Attraversamento x = AttraversaTerreno(k.lati, h, k.alpha, theta, k.x0_zero && k.lati.PrimoVerticale);
    if (!x.trovato) return p;
    const double vc = x.vc;
    p.somma_qL = x.somma_qL;
    p.somma_L = x.somma_L;
    p.Q = v.gamma_q * p.somma_qL / 100;

    // Layers inside the wedge and their weights.
    if (!AreeCuneo(k.geo, theta, k.strati)) return p;
    const int mstr = k.geo.NumStratiCuneo;
    double sw = 0, swphi = 0, swdelta = 0, sa = 0;
    for (int i = 1; i <= mstr; ++i) {
        const StratoCuneo& s = k.strati[i];
        double wi = v.gamma[i] * s.AreaCuneo / 10000;
        if (k.geo.Falda) wi += (v.gamma_sat[i] - v.gamma[i]) * s.AreaCuneoFalda / 10000;
        sw += wi;
        swphi += wi * v.phi[i];
        swdelta += wi * v.delta[i];
        sa += s.AreaCuneo / 10000;
    }
    const double W = sw + p.Q;
    p.phi_m = sw != 0 ? swphi / sw : v.phi[1];
    p.delta_m = sw != 0 ? swdelta / sw : v.delta[1];
    p.gamma_m = sa != 0 ? sw / sa : v.gamma[1];

    // Cohesion along the failure plane; the part above the top of the wall line is layer 1's.
    double cf = 0;
    for (int i = 1; i < static_cast<int>(k.spessori.size()); ++i) cf += v.coes[i] * k.spessori[i] / 100;
    cf += v.coes[1] * vc / 100;
    p.Cf = cf / st;

    // Equilibrium.
    const double a = k.alpha;
    p.tau = std::tan(theta - p.phi_m);
    p.Dn = std::sin(a + p.delta_m) * p.tau + std::cos(a + p.delta_m);
    if (p.Dn == 0) return p;
    const double tan_a = std::tan(a);
    const double coh = p.Cf * (st * p.tau + ct);
    const double ade = k.Aa * (p.tau - tan_a);
    if (v.sismica)
        p.J = (W * (v.kh + v.fv * p.tau) - coh - ade) / p.Dn;
    else
        p.J = (W * p.tau - coh - ade) / p.Dn;
    p.valida = std::isfinite(p.J);
    return p;
}

// Every trial from 89.99° down to theta_min in steps of 0.01°: samples every
// kCampionamentoCuneo steps, then every step around each local maximum of the samples.
template <class Valuta>
Prova Ricerca(Valuta valuta, double theta_min, double theta_max, int campionamento) {
    const double passo = Rad(kPassoCuneoGradi);
    const double inizio = Rad(90 - kPassoCuneoGradi);
    int jmin = 0;
    while (inizio - jmin * passo >= theta_max - 1e-12) ++jmin;  // at or above the back face
    const int jmax = static_cast<int>(std::floor((inizio - theta_min) / passo + 1e-9));
    Prova migliore;
    if (jmax < jmin) return migliore;
    auto prova = [&](int j) {
        Prova p = valuta(inizio - j * passo);
        if (p.valida && (!migliore.valida || p.J > migliore.J)) migliore = p;
        return p;
    };
    std::vector<int> campioni;
    for (int j = jmin; j <= jmax; j += std::max(1, campionamento)) campioni.push_back(j);
    if (campioni.back() != jmax) campioni.push_back(jmax);
    const double meno_inf = -std::numeric_limits<double>::infinity();
    std::vector<double> valori;
    valori.reserve(campioni.size());
    for (int j : campioni) {
        const Prova p = prova(j);
        valori.push_back(p.valida ? p.J : meno_inf);
    }
    const int nc = static_cast<int>(campioni.size());
    for (int i = 0; i < nc; ++i) {
        if (valori[i] == meno_inf) continue;
        const double prima = i > 0 ? valori[i - 1] : meno_inf;
        const double dopo = i + 1 < nc ? valori[i + 1] : meno_inf;
        if (valori[i] < prima || valori[i] < dopo) continue;
        const int da = i > 0 ? campioni[i - 1] + 1 : jmin;
        const int a = i + 1 < nc ? campioni[i + 1] - 1 : jmax;
        for (int j = da; j <= a; ++j)
            if (j != campioni[i]) prova(j);
    }
    return migliore;
}

}  // namespace

double FattoreRotazioneSismica(double alpha, double theta_s) {
    const double c = std::cos(alpha + theta_s), ca = std::cos(alpha);
    return c * c / (ca * ca * std::cos(theta_s));
}

double QuotaApplicazioneSpinta(double hm, double hq) {
    if (hm + 2 * hq == 0) return 0;
    return (hm / 3) * (hm + 3 * hq) / (hm + 2 * hq);
}

GeometriaCuneo GeometriaCuneoMuro(const CalcoloMuro& c, bool ideale, double hp, double h,
                                  const std::vector<double>& spessori) {
    const DatiMuro& m = c.Muro;
    GeometriaCuneo g;
    g.Ideale = ideale;
    g.h = h;
    const double H = m.AltezzaMuro;
    const double ta = m.PendenzaInterna;
    g.TanParete = ideale ? 0.0 : ta;
    double dx = 0, dy = 0;
    if (ideale) {
        dx = -m.LarghezzaSbalzoMonte;
        dy = m.AltezzaFondCentro;
    } else if (hp < H) {
        dx = ta * (H - hp);
        dy = hp - H;
    }
    // Layers reached: the first whose cumulative working thickness exceeds h.
    const int n = m.NumStrati;
    double cum = 0;
    g.NumStratiCuneo = n;
    for (int i = 1; i <= n; ++i) {
        cum += i == n ? kSpessoreUltimoStrato : Voce(spessori, i);
        if (cum > h) {
            g.NumStratiCuneo = i;
            break;
        }
    }
    const double tp = g.TanParete;
    auto dietro = [tp](const PuntoCuneo& p) { return p.x + p.y * tp; };
    auto prepara = [&](std::vector<PuntoCuneo> pts) {
        // From the wall line (a boundary starting short of it is carried to it at its own
        // level), continued horizontally beyond its last point.
        if (!pts.empty()) {
            pts.insert(pts.begin(), {pts.front().x - kProlungamento, pts.front().y});
            pts.push_back({pts.back().x + kProlungamento, pts.back().y});
        }
        return TagliaPolilinea(pts, dietro);
    };
    g.Contorni.resize(g.NumStratiCuneo);
    std::vector<PuntoCuneo> terreno;
    PuntoCuneo p{dx - ta * H, H + dy};
    terreno.push_back(p);
    for (int i = 1; i <= m.NumLatiProfilo; ++i) {
        p.x += Voce(m.LatoLx, i);
        p.y += Voce(m.LatoDh, i);
        terreno.push_back(p);
    }
    g.Contorni[0] = prepara(terreno);
    // The lower boundaries are given from the vertical through the heel end (where the preview
    // draws them); between the wall line and that vertical a boundary runs level at the height of
    // its first vertex.
    const double dxs = dx + m.LarghezzaSbalzoMonte;
    for (int i = 1; i < g.NumStratiCuneo; ++i) {
        const StratoTerreno& s = m.Strati[i];
        std::vector<PuntoCuneo> pts;
        for (int j = 1; j <= s.NumLatiProfiloInf + 1 && j < kSlotProfiloInf; ++j)
            pts.push_back({s.XProfiloInf[j] + dxs, s.YProfiloInf[j] + dy});
        g.Contorni[i] = prepara(pts);
    }
    g.Falda = false;
    g.YFalda = (ideale ? H + m.AltezzaFondCentro : H + dy) - m.ProfonditaFalda;
    return g;
}

bool AreeCuneo(const GeometriaCuneo& g, double theta, std::vector<StratoCuneo>& strati) {
    const int mstr = g.NumStratiCuneo;
    strati.resize(mstr + 1);
    const double st = std::sin(theta), ct = std::cos(theta);
    auto f = [st, ct](const PuntoCuneo& p) { return p.y * ct - p.x * st; };  // ≥ 0 inside
    auto incrocio = [&](const PuntoCuneo& a, const PuntoCuneo& b) {
        const double fa = f(a), fb = f(b);
        const double t = fa / (fa - fb);
        return PuntoCuneo{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    // The ground, up to its first crossing.
    {
        StratoCuneo& s = strati[0];
        s.Taglio.clear();
        s.Intersezioni.clear();
        const auto& c = g.Contorni[0];
        bool chiuso = false;
        for (size_t i = 0; i < c.size() && !chiuso; ++i) {
            if (f(c[i]) >= 0) {
                s.Taglio.push_back(c[i]);
                if (i + 1 < c.size() && f(c[i + 1]) < 0) {
                    const PuntoCuneo x = incrocio(c[i], c[i + 1]);
                    s.Taglio.push_back(x);
                    s.Intersezioni.push_back(x);
                    chiuso = true;
                }
            } else {
                break;
            }
        }
        if (!chiuso) return false;
    }
    // The layer boundaries: every part inside the wedge, with the crossings in order.
    for (int i = 1; i < mstr; ++i) {
        StratoCuneo& s = strati[i];
        s.Taglio.clear();
        s.Intersezioni.clear();
        const auto& c = g.Contorni[i];
        if (c.empty()) continue;
        bool dentro = f(c[0]) >= 0;
        if (dentro) s.Taglio.push_back(c[0]);
        for (size_t j = 1; j < c.size(); ++j) {
            const bool d = f(c[j]) >= 0;
            if (d != dentro) {
                const PuntoCuneo x = incrocio(c[j - 1], c[j]);
                s.Taglio.push_back(x);
                s.Intersezioni.push_back(x);
            }
            if (d) s.Taglio.push_back(c[j]);
            dentro = d;
        }
    }
    // Polygons: the cut above in order, then the cut below reversed (the apex for layer m).
    for (int i = 1; i <= mstr; ++i) {
        StratoCuneo& s = strati[i];
        s.Poligono.assign(strati[i - 1].Taglio.begin(), strati[i - 1].Taglio.end());
        if (i < mstr)
            s.Poligono.insert(s.Poligono.end(), strati[i].Taglio.rbegin(), strati[i].Taglio.rend());
        else
            s.Poligono.push_back({0, 0});
        s.AreaCuneo = s.Poligono.size() >= 3 ? -AreaShoelace(s.Poligono) : 0.0;
        if (g.Falda)
            s.AreaCuneoFalda = AreaSottoFalda(s.Poligono, g.YFalda, s.PoligonoFalda, s.NumIntersezioniFalda);
        else {
            s.AreaCuneoFalda = 0;
            s.PoligonoFalda.clear();
            s.NumIntersezioniFalda = 0;
        }
    }
    return true;
}

RisultatoSpinta SpintaCuneo(const CalcoloMuro& c, double x0, int riga, int segno_kv, double hp,
                            int num_sezioni, int campionamento) {
    const DatiMuro& m = c.Muro;
    RisultatoSpinta r;
    r.AngoloParamento = std::atan(m.PendenzaInterna);
    for (int i = 1; i <= m.NumLatiProfilo; ++i)
        if (Voce(m.LatoLx, i) < 0) {
            r.Messaggio = kMsgLatoNegativo;
            return r;
        }
    const int n = m.NumStrati;
    if (n < 1 || static_cast<int>(m.Strati.size()) <= n || riga < 0 || riga >= kNumIndiciCoeff) {
        r.Messaggio = "Dati degli strati del terreno incompleti.";
        return r;
    }
    const CoeffParziali& cs = m.CoeffStatici;
    const CoeffParziali& ce = m.CoeffSismici;
    for (const CoeffParziali* t : {&cs, &ce})
        if (!(t->GammaTanPhi[riga] > 0) || !(t->GammaCoesione[riga] > 0) || !(t->GammaPeso[riga] > 0)) {
            r.Messaggio = "I coefficienti parziali devono essere maggiori di zero.";
            return r;
        }
    const double Lh = m.LarghezzaSbalzoMonte;
    const bool ideale = std::abs(x0 - (m.PendenzaInterna * hp + Lh)) < 1e-9;
    const double kh = c.KhCorrente, kv = c.KvCorrente;
    const double fv = 1 + segno_kv * kv;

    Contesto k;
    k.c = &c;
    k.lati = CalcolaLatiOltre(m, x0);
    k.ideale = ideale;
    k.x0_zero = x0 == 0;
    k.h = hp + k.lati.R + (ideale ? m.AltezzaFondCentro : 0.0);
    // The ideal wall is vertical.
    k.alpha = ideale ? 0.0 : r.AngoloParamento;
    const double h = k.h;

    // Water.
    const double zw = k.lati.R + m.ProfonditaFalda;
    const bool falda = m.Falda == 1 && zw < h;
    const double hw = falda ? (h - zw) / 100 : 0.0;
    r.SpintaIdrostaticaCalc = falda ? 0.5 * kPesoAcqua * hw * hw : 0.0;
    r.SpintaIdrodinamicaCalc = falda ? (7.0 / 12.0) * kh * kPesoAcqua * hw * hw : 0.0;

    // Design values of the two searches.
    ValoriRicerca vs, ve;
    for (ValoriRicerca* v : {&vs, &ve}) {
        v->phi.assign(n + 1, 0);
        v->delta.assign(n + 1, 0);
        v->coes.assign(n + 1, 0);
        v->gamma.assign(n + 1, 0);
        v->gamma_sat.assign(n + 1, 0);
    }
    double phi_min_s = kPi, phi_min_e = kPi;
    for (int i = 1; i <= n; ++i) {
        const StratoTerreno& s = m.Strati[i];
        const double tphi = std::tan(Rad(s.AngoloAttrito)), tdel = std::tan(Rad(s.AttritoTerraMuro));
        vs.phi[i] = std::atan(tphi / cs.GammaTanPhi[riga]);
        ve.phi[i] = std::atan(tphi / ce.GammaTanPhi[riga]);
        vs.delta[i] = ve.delta[i] = std::atan(tdel / cs.GammaTanPhi[riga]);
        vs.coes[i] = s.Coesione * 10000 / cs.GammaCoesione[riga];
        ve.coes[i] = s.Coesione * 10000 / ce.GammaCoesione[riga];
        vs.gamma[i] = s.PesoSpecifico / cs.GammaPeso[riga];
        ve.gamma[i] = s.PesoSpecifico / ce.GammaPeso[riga];
        vs.gamma_sat[i] = (s.PesoSaturo - kPesoAcqua) / cs.GammaPeso[riga];
        ve.gamma_sat[i] = (s.PesoSaturo - kPesoAcqua) / ce.GammaPeso[riga];
        phi_min_s = std::min(phi_min_s, vs.phi[i]);
        phi_min_e = std::min(phi_min_e, ve.phi[i]);
    }
    ve.sismica = true;
    ve.kh = kh;
    ve.fv = fv;
    ve.gamma_q = ce.GammaQSfav[riga];
    const double theta_sism = fv > 0 ? std::atan(kh / fv) : kPi / 2;
    if (theta_sism >= ve.phi[1]) {
        r.Messaggio = kMsgSisma;
        return r;
    }

    // Working thicknesses, trimmed to the wall line (the last layer reaches the apex).
    std::vector<double> t(n + 1, 0);
    for (int i = 1; i <= n; ++i) t[i] = m.Strati[i].AltezzaStrato;
    if (x0 != 0 || k.lati.PrimoVerticale) t[1] = k.lati.R + std::min(m.Strati[1].AltezzaStrato, hp);
    t[n] = kSpessoreUltimoStrato;
    k.geo = GeometriaCuneoMuro(c, ideale, hp, h, t);
    k.geo.Falda = falda;
    k.spessori.assign(n + 1, 0);
    double z = 0;
    for (int i = 1; i <= n; ++i) {
        const double ti = i == n ? h - z : std::min(t[i], h - z);
        k.spessori[i] = std::max(0.0, ti);
        z += k.spessori[i];
    }
    // Adhesion on the real back face (the seismic search keeps the static one).
    k.Aa = 0;
    if (!ideale)
        for (int i = 1; i <= n; ++i)
            k.Aa += m.Strati[i].Adesione * 10000 / cs.GammaCoesione[riga] * k.spessori[i] / 100;

    // Slopes of the sides beyond the wall line.
    r.AngoloLato.assign(k.lati.L.size() + 1, 0);
    for (size_t i = 0; i < k.lati.L.size(); ++i)
        r.AngoloLato[i + 1] = k.lati.L[i] == 0 ? kPi / 2 : std::atan(k.lati.D[i] / k.lati.L[i]);

    // The searches.
    const double theta0 = kPi / 3 + vs.phi[1] / 2;
    const double piu_ripido = ideale ? kPi / 2 : kPi / 2 + std::min(0.0, k.alpha);
    const double minimo = Rad(kPassoCuneoGradi);
    const Prova ps = Ricerca([&](double th) { return ValutaProva(k, vs, th); }, std::max(minimo, phi_min_s), piu_ripido, campionamento);
    const Prova pe =
        Ricerca([&](double th) { return ValutaProva(k, ve, th); }, std::max(minimo, phi_min_e - theta_sism), piu_ripido, campionamento);

    const double gamma1_s = vs.gamma[1], gamma1_e = ve.gamma[1];
    const double hm = h / 100;
    auto hq_di = [&](const Prova& p, double gamma1) {
        const double qm = p.somma_L > 0 ? p.somma_qL / p.somma_L : 0.0;
        return gamma1 > 0 ? qm / gamma1 : 0.0;  // [m]
    };

    double Js = 0, Je = 0;
    if (ps.valida && ps.J > 0) {
        Js = ps.J;
        r.AngoloCuneo = ps.theta;
        r.SpintaCoesioneCalc = -ps.Cf * (std::sin(ps.theta) * ps.tau + std::cos(ps.theta)) / ps.Dn;
        r.SpintaSovraccaricoCalc = ps.Q * ps.tau / ps.Dn;
        r.QuotaSpintaStatica = QuotaApplicazioneSpinta(hm, hq_di(ps, gamma1_s));
    } else {
        r.AngoloCuneo = theta0;
        r.QuotaSpintaStatica = QuotaApplicazioneSpinta(hm, 0);
    }
    if (pe.valida && pe.J > 0) {
        Je = pe.J;
        r.AngoloCuneoSismico = pe.theta;
        r.SpintaCoesioneSismicaCalc = -pe.Cf * (std::sin(pe.theta) * pe.tau + std::cos(pe.theta)) / pe.Dn;
        r.SpintaSovraccaricoSismicaCalc = pe.Q * (kh + fv * pe.tau) / pe.Dn;
        r.QuotaSpintaSismica = QuotaApplicazioneSpinta(hm, hq_di(pe, gamma1_e));
        r.AttritoMedio = pe.phi_m;
        r.AngoloSpinta = pe.delta_m;
        r.PesoSpecificoMedio = pe.gamma_m;
    } else {
        r.AngoloCuneoSismico = theta0;
        r.QuotaSpintaSismica = QuotaApplicazioneSpinta(hm, 0);
        r.AttritoMedio = ve.phi[1];
        r.AngoloSpinta = ve.delta[1];
        r.PesoSpecificoMedio = ve.gamma[1];
    }
    r.SpintaCuneoStatica = Js;
    r.SpintaCuneoSismica = Je;
    r.SpintaStaticaTot = r.SpintaIdrostaticaCalc + Js;
    r.IncrementoSismico = (r.SpintaIdrodinamicaCalc + r.SpintaIdrostaticaCalc + Je) - r.SpintaStaticaTot;
    r.AltezzaSpinta = h;

    // Weights of the wall and of the soil on the foundation.
    ArgomentiPesi a;
    a.Hp = hp;
    a.NumSezioni = num_sezioni;
    a.Ideale = ideale;
    a.TensioniAmmissibili = false;
    const double gp = ce.GammaPeso[riga];
    a.GammaMuro = m.PesoSpecificoMuro / gp;
    a.GammaMedio = r.PesoSpecificoMedio / gp;
    a.GammaStrato1 = m.Strati[1].PesoSpecifico / gp;
    a.CoeffSismico = kh;
    r.Pesi = CalcolaPesiMuro(c, a);
    r.Riuscito = true;
    return r;
}


namespace {

// One trial of the allowable-stress variant: layers as trapezoids of the wedge between
// horizontal boundaries, the soil above the level of the top of the wall line as a polygon.
struct ContestoTA {
    const CalcoloMuro* c = nullptr;
    LatiOltre lati;            // possibly rotated
    double h = 0, hp = 0, alpha = 0;
    bool ideale = false, gradino = false, falda = false;
    double zw = 0;             // water table below the top of the wall line [cm]
    std::vector<double> t;     // working thicknesses 1 … n (the last to the apex)
    std::vector<double> coes_len;  // cohesion lengths 1 … n (stored thicknesses, trimmed)
    double Ews = 0;
    // Fixed terms of the rotated search (from the critical static trial).
    bool ruotata = false;
    double Cf = 0, Aa = 0, phi_m = 0, delta_m = 0;
};

Prova ValutaProvaTA(const ContestoTA& k, double theta) {
    Prova p;
    p.theta = theta;
    const DatiMuro& m = k.c->Muro;
    const int n = m.NumStrati;
    const double st = std::sin(theta), ct = std::cos(theta), tt = st / ct;
    const double h = k.h;
    const Attraversamento x = AttraversaTerreno(k.lati, h, k.alpha, theta, !k.ideale && k.gradino);
    if (!x.trovato) return p;
    p.somma_qL = x.somma_qL;
    p.somma_L = x.somma_L;
    p.Q = x.somma_qL / 100;

    const double kk = std::cos(theta - k.alpha) / (std::cos(k.alpha) * st);
    auto area = [&](double za, double zb) {  // between depths za < zb below the wall line's top
        return kk * ((h - za) * (h - za) - (h - zb) * (h - zb)) / 2;
    };
    double sw = 0, swphi = 0, swdelta = 0, sa = 0;
    double z = 0;
    for (int i = 1; i <= n; ++i) {
        const StratoTerreno& s = m.Strati[i];
        const double za = z, zb = z + k.t[i];
        z = zb;
        if (zb <= za) continue;
        double a_secca = 0, a_bagnata = 0;
        if (k.falda) {
            a_secca = zb > za && k.zw > za ? area(za, std::min(zb, k.zw)) : 0.0;
            a_bagnata = zb > k.zw ? area(std::max(za, k.zw), zb) : 0.0;
        } else if (i == 1 && k.gradino && !k.ideale && k.lati.R > 0) {
            // The step above the wall top: a vertical wall line.
            const double R = std::min(k.lati.R, zb);
            a_secca = R * (R / tt + 2 * k.hp * kk) / 2 + area(R, zb);
        } else {
            a_secca = area(za, zb);
        }
        double wi = (s.PesoSpecifico * a_secca + (s.PesoSaturo - kPesoAcqua) * a_bagnata) / 10000;
        if (i == 1) {
            // The ground above the level of the top of the wall line (negative below it).
            std::vector<PuntoCuneo> poly = {{0, 0}};
            double u = 0, v = 0;
            for (size_t j = 0; j < x.lato && j < k.lati.L.size(); ++j) {
                u += k.lati.L[j];
                v += k.lati.D[j];
                poly.push_back({u, v});
            }
            poly.push_back({x.uc, x.vc});
            poly.push_back({x.w0, 0});
            wi += s.PesoSpecifico * -AreaShoelace(poly) / 10000;
        }
        sw += wi;
        swphi += wi * s.AngoloAttrito * kPi / 180;
        swdelta += wi * s.AttritoTerraMuro * kPi / 180;
        sa += (a_secca + a_bagnata) / 10000;
    }
    if (k.ruotata) {
        p.phi_m = k.phi_m;
        p.delta_m = k.delta_m;
        p.Cf = k.Cf;
    } else {
        p.phi_m = sw != 0 ? swphi / sw : m.Strati[1].AngoloAttrito * kPi / 180;
        p.delta_m = sw != 0 ? swdelta / sw : m.Strati[1].AttritoTerraMuro * kPi / 180;
        double cf = 0;
        for (int i = 1; i <= n; ++i) cf += m.Strati[i].Coesione * 10000 * k.coes_len[i] / 100;
        cf += m.Strati[1].Coesione * 10000 * x.vc / 100;
        p.Cf = cf / st;
    }
    p.gamma_m = sa != 0 ? sw / sa : m.Strati[1].PesoSpecifico;
    const double W = sw + p.Q;
    p.tau = std::tan(theta - p.phi_m);
    p.Dn = std::sin(k.alpha + p.delta_m) * p.tau + std::cos(k.alpha + p.delta_m);
    if (p.Dn == 0) return p;
    p.J = (W * p.tau - p.Cf * (st * p.tau + ct) - k.Aa * (p.tau - std::tan(k.alpha))) / p.Dn;
    p.valida = std::isfinite(p.J);
    return p;
}

}  // namespace

RisultatoSpinta SpintaCuneoTA(const CalcoloMuro& c, double x0, double hp, int campionamento) {
    const DatiMuro& m = c.Muro;
    RisultatoSpinta r;
    r.AngoloParamento = std::atan(m.PendenzaInterna);
    for (int i = 1; i <= m.NumLatiProfilo; ++i)
        if (Voce(m.LatoLx, i) < 0) {
            r.Messaggio = kMsgLatoNegativo;
            return r;
        }
    const int n = m.NumStrati;
    if (n < 1 || static_cast<int>(m.Strati.size()) <= n) {
        r.Messaggio = "Dati degli strati del terreno incompleti.";
        return r;
    }
    const double Lh = m.LarghezzaSbalzoMonte;
    ContestoTA k;
    k.c = &c;
    k.ideale = std::abs(x0 - (std::tan(r.AngoloParamento) * hp + Lh)) < 1e-9;
    k.lati = CalcolaLatiOltre(m, x0);
    k.gradino = x0 == 0 && k.lati.PrimoVerticale;
    k.hp = hp;
    // The ideal wall runs from the base to the ground at the heel end: the stem stands on the
    // foundation's top under it, hc, as the base checks' weights take the wall.
    k.h = hp + k.lati.R + (k.ideale ? m.AltezzaFondCentro : 0.0);
    k.alpha = k.ideale ? 0.0 : r.AngoloParamento;
    const double h = k.h;
    k.zw = k.lati.R + m.ProfonditaFalda;
    k.falda = m.Falda == 1 && k.zw < h;
    const double hw = k.falda ? (h - k.zw) / 100 : 0.0;
    k.Ews = k.falda ? 0.5 * kPesoAcqua * hw * hw : 0.0;

    // Thicknesses: the working ones for the trapezoids, the stored ones for the cohesion and
    // the adhesion; both trimmed to the wall line, the last layer reaching the apex.
    k.t.assign(n + 1, 0);
    k.coes_len.assign(n + 1, 0);
    double z = 0, zc = 0;
    for (int i = 1; i <= n; ++i) {
        double ti = m.Strati[i].AltezzaStrato;
        if (i == 1 && (x0 != 0 || k.lati.PrimoVerticale)) ti = k.lati.R + std::min(m.Strati[1].AltezzaStrato, hp);
        k.t[i] = std::max(0.0, i == n ? h - z : std::min(ti, h - z));
        z += k.t[i];
        const double ci = m.Strati[i].AltezzaStrato;
        k.coes_len[i] = std::max(0.0, i == n ? h - zc : std::min(ci, h - zc));
        zc += k.coes_len[i];
    }
    k.Aa = 0;
    if (!k.ideale)
        for (int i = 1; i <= n; ++i) k.Aa += m.Strati[i].Adesione * 10000 * k.coes_len[i] / 100;

    r.AngoloLato.assign(k.lati.L.size() + 1, 0);
    for (size_t i = 0; i < k.lati.L.size(); ++i)
        r.AngoloLato[i + 1] = k.lati.L[i] == 0 ? kPi / 2 : std::atan(k.lati.D[i] / k.lati.L[i]);

    const double C = (m.GradoSismicita - 2) / 100;
    r.CoeffIntensitaSismica = C;
    const double ths = std::atan(C);
    double phi_min = kPi;
    for (int i = 1; i <= n; ++i) phi_min = std::min(phi_min, m.Strati[i].AngoloAttrito * kPi / 180);
    const double phi1 = m.Strati[1].AngoloAttrito * kPi / 180;
    if (ths >= phi1) {
        r.Messaggio = kMsgSisma;
        return r;
    }
    const double theta0 = kPi / 3 + phi1 / 2;
    const double minimo = Rad(kPassoCuneoGradi);
    const double piu_ripido = kPi / 2 + std::min(0.0, k.alpha);
    const Prova ps = Ricerca([&](double th) { return ValutaProvaTA(k, th); }, std::max(minimo, phi_min), piu_ripido, campionamento);

    // The rotated geometry of the seismic search.
    ContestoTA kr = k;
    kr.ruotata = true;
    kr.alpha = k.alpha + ths;
    for (size_t i = 0; i < kr.lati.L.size(); ++i)
        if (kr.lati.L[i] != 0) kr.lati.D[i] = kr.lati.L[i] * std::tan(std::atan(k.lati.D[i] / k.lati.L[i]) + ths);
    const bool statica = ps.valida && ps.J > 0;
    kr.Cf = statica ? ps.Cf : 0.0;
    kr.phi_m = statica ? ps.phi_m : phi1;
    kr.delta_m = statica ? ps.delta_m : m.Strati[1].AttritoTerraMuro * kPi / 180;
    const Prova pe = Ricerca([&](double th) { return ValutaProvaTA(kr, th); }, std::max(minimo, phi_min - ths),
                             kPi / 2 + std::min(0.0, kr.alpha), campionamento);

    const double hm = h / 100;
    const double g1 = m.Strati[1].PesoSpecifico;
    auto hq = [&](const Prova& p) {
        return p.somma_L > 0 && g1 > 0 ? p.somma_qL / p.somma_L / g1 : 0.0;
    };
    double Js = 0, Je = 0;
    if (statica) {
        Js = ps.J;
        r.AngoloCuneo = ps.theta;
        r.QuotaSpintaStatica = QuotaApplicazioneSpinta(hm, hq(ps));
        r.AttritoMedio = ps.phi_m;
        r.AngoloSpinta = ps.delta_m;
        r.PesoSpecificoMedio = ps.gamma_m;
    } else {
        r.AngoloCuneo = theta0;
        r.QuotaSpintaStatica = QuotaApplicazioneSpinta(hm, 0);
        r.AttritoMedio = phi1;
        r.AngoloSpinta = m.Strati[1].AttritoTerraMuro * kPi / 180;
        r.PesoSpecificoMedio = g1;
    }
    if (pe.valida && pe.J > 0) {
        Je = pe.J;
        r.AngoloCuneoSismico = pe.theta;
        r.QuotaSpintaSismica = 2 * QuotaApplicazioneSpinta(hm, hq(pe));
    } else {
        r.AngoloCuneoSismico = theta0;
        r.QuotaSpintaSismica = 2 * QuotaApplicazioneSpinta(hm, 0);
    }
    r.SpintaCuneoStatica = Js;
    r.SpintaCuneoSismica = Je;
    r.SpintaStaticaTot = k.Ews + Js;
    r.IncrementoSismico = FattoreRotazioneSismica(k.alpha, ths) * (k.Ews + Je) - r.SpintaStaticaTot;

    ArgomentiPesi a;
    a.Hp = hp;
    a.Ideale = k.ideale;
    a.TensioniAmmissibili = true;
    a.GammaMuro = m.PesoSpecificoMuro;
    a.GammaMedio = r.PesoSpecificoMedio;
    a.GammaStrato1 = g1;
    a.CoeffSismico = C;
    r.Pesi = CalcolaPesiMuro(c, a);
    r.Riuscito = true;
    return r;
}

}  // namespace dunor
