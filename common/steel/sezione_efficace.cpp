#include "common/steel/sezione_efficace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/steel/classe_sezione.h"
#include "runtime/text.h"

namespace dunor::acciaio {

const char* const kNessunaSezioneEfficace =
    "Nessuna regola di sezione efficace per questa forma: la verifica di classe 4 non è eseguibile.";

const char* const kAnimaLamieraIncompleta =
    "Dati degli irrigidimenti d'anima della lamiera incompleti: la sezione efficace non è calcolabile.";

namespace {

double arrotonda(double x, double scala) { return std::round(x * scala) / scala; }

bool inizia(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

struct Elemento {
    int a = 0, b = 0;  // start and end node (0-based)
    TipoElemento tipo = TipoElemento::Interno;
    double c = 0;  // flat width
    double t = 0;  // thickness in the plate rules
    double o = 0;  // offset from the measuring node to the flat part
    double oi = 0; // offset of the flat ends used for the end stresses of the bending pass
    bool punta_inizio = false, punta_fine = false;  // free tips
    std::string nome;
};

enum class Famiglia { Lamiera, Doppio_T, Saldato, Angolare, Canale, Ti, Cassone, Nessuna };

struct Modello {
    Famiglia famiglia = Famiglia::Nessuna;
    std::vector<double> x, y;  // nodes
    std::vector<Elemento> el;
    double ts = 0, ti = 0, tf = 0, tw = 0;
};

std::string nome_catalogo(const ProfiloAcciaio& p, int k) {  // k 1-based
    if (p.NomiPiatti.size() == 0 || k < p.NomiPiatti.lbound() || k > p.NomiPiatti.ubound()) return {};
    return p.NomiPiatti(k);
}

// Names the element k (1-based) by the catalogue, or by the family's default when it has none.
std::string nome_o(const ProfiloAcciaio& p, int k, const char* difetto) {
    std::string n = rt::trim(nome_catalogo(p, k));
    return n.empty() ? std::string(difetto) : n;
}

double spessore_per_nome(const Modello& m, const std::string& nome) {
    if (nome == "flangia_sup") return m.ts;
    if (nome == "flangia_inf") return m.ti;
    if (inizia(nome, "flang")) return m.tf;
    return m.tw;
}

Elemento elem(int a, int b, TipoElemento tipo, double c, double t, std::string nome) {
    Elemento e;
    e.a = a;
    e.b = b;
    e.tipo = tipo;
    e.c = c;
    e.t = t;
    e.nome = std::move(nome);
    return e;
}

// Sets the offsets from the family's internal and outstand offsets and the free tips.
void offset(Modello& m, double oi, double oo) {
    for (auto& e : m.el) {
        e.o = e.punta_inizio ? 0.0 : (e.tipo == TipoElemento::Interno ? oi : oo);
        e.oi = oi;
    }
}

Modello modello(const DatiSezioneEfficace& d, ProfiloAcciaio& p, double xmin, double xmax, double ymin, double ymax) {
    Modello m;
    const std::string nome = rt::trim(NomeProfilo(p));
    const double h = p.Altezza, b = p.Base, tf = p.SpessoreAla, tw = p.SpessoreAnima, r = p.RaggioRaccordo;
    m.x = d.XLineaMedia;
    m.y = d.YLineaMedia;
    const auto nodi = std::min(m.x.size(), m.y.size());
    auto servono = [&](std::size_t n) { return nodi >= n; };
    using enum TipoElemento;

    if (d.TipoSezione.substr(0, 11) == "Lamiera Gre") {
        m.famiglia = Famiglia::Lamiera;
        m.ts = m.ti = m.tf = m.tw = tw;
        p.SpessoreAlaSup = p.SpessoreAlaInf = p.SpessoreAnima;
        for (std::size_t k = 0; k + 1 < nodi; ++k) {
            const double c = std::hypot(m.x[k + 1] - m.x[k], m.y[k + 1] - m.y[k]);
            m.el.push_back(elem(int(k), int(k + 1), Interno, c, tw, rt::trim(nome_catalogo(p, int(k) + 1))));
        }
        offset(m, 0, 0);
        return m;
    }
    if (nome == "Tubi") return m;
    if (nome == "Scat Quad" || nome == "Scat Rett") {
        // A box of four internal walls along the mid-line of the outline; the flat of each wall
        // is its side less the two corners (t + r each), centred on the wall.
        m.famiglia = Famiglia::Cassone;
        m.ts = m.ti = m.tf = tf > 0 ? tf : tw;
        m.tw = tw;
        p.SpessoreAlaSup = p.SpessoreAlaInf = static_cast<float>(m.tf);
        const double xl = xmin + tw / 2, xr = xmax - tw / 2, yb = ymin + m.tf / 2, yt = ymax - m.tf / 2;
        m.x = {xl, xr, xr, xl, xl};
        m.y = {yt, yt, yb, yb, yt};
        const double cb = (xmax - xmin) - 2 * tw - 2 * r, ch = (ymax - ymin) - 2 * m.tf - 2 * r;
        m.el = {elem(0, 1, Interno, cb, m.tf, "flangia_sup"), elem(1, 2, Interno, ch, tw, "anima"),
                elem(2, 3, Interno, cb, m.tf, "flangia_inf"), elem(3, 4, Interno, ch, tw, "anima")};
        for (auto& e : m.el) {
            const double lung = std::hypot(m.x[e.b] - m.x[e.a], m.y[e.b] - m.y[e.a]);
            e.o = e.oi = (lung - e.c) / 2;
        }
        return m;
    }
    const bool saldato = ChiaveFamiglia(d.TipoSezione) == "a doppio T" || inizia(nome, "a doppio T");
    if (saldato || inizia(nome, "I") || inizia(nome, "H")) {
        if (!servono(6)) return m;
        double ts = tf, ti = tf, cs = b / 2, ci = b / 2, cw = h - 2 * tf - 2 * r, oi = tf / 2 + r, oo = 0;
        if (saldato) {
            m.famiglia = Famiglia::Saldato;
            ts = p.SpessoreAlaSup;
            ti = p.SpessoreAlaInf;
            cs = p.BaseAlaSup / 2.0 - tw / 2 - r;
            ci = p.BaseAlaInf / 2.0 - tw / 2 - r;
            cw = h - ts - ti - 2 * r;
            oi = ts / 2 + r;
            oo = tw / 2 + r;
            p.NomiPiatti.redim(1, 5);
            p.NomiPiatti(1) = p.NomiPiatti(4) = "flangia_sup";
            p.NomiPiatti(2) = "anima";
            p.NomiPiatti(3) = p.NomiPiatti(5) = "flangia_inf";
        } else {
            m.famiglia = Famiglia::Doppio_T;
            p.SpessoreAlaSup = p.SpessoreAlaInf = p.SpessoreAla;
        }
        m.ts = ts;
        m.ti = ti;
        m.tf = tf;
        m.tw = tw;
        m.el = {elem(0, 1, Sporgente, cs, ts, nome_o(p, 1, "flangia_sup")), elem(1, 2, Interno, cw, tw, nome_o(p, 2, "anima")),
                elem(2, 3, Sporgente, ci, ti, nome_o(p, 3, "flangia_inf")),
                elem(1, 4, Sporgente, cs, ts, nome_o(p, 4, "flangia_sup")),
                elem(2, 5, Sporgente, ci, ti, nome_o(p, 5, "flangia_inf"))};
        m.el[0].punta_inizio = true;
        m.el[2].punta_fine = m.el[3].punta_fine = m.el[4].punta_fine = true;
        offset(m, oi, oo);
        return m;
    }
    m.ts = m.ti = m.tf = tf;
    m.tw = tw;
    if (inizia(nome, "L")) {
        if (!servono(3)) return m;
        m.famiglia = Famiglia::Angolare;
        p.SpessoreAlaSup = p.SpessoreAlaInf = p.SpessoreAla;
        p.NomiPiatti.redim(1, 2);
        p.NomiPiatti(1) = "anima";
        p.NomiPiatti(2) = "flangia_inf";
        m.el = {elem(0, 1, Sporgente, h, tf, "anima"), elem(1, 2, Sporgente, b, tf, "flangia_inf")};
        m.el[0].punta_inizio = true;
        m.el[1].punta_fine = true;
        offset(m, -tf / 2, 0);
        m.el[1].o = -tf / 2;  // the second leg is measured from the outer face of the first
        return m;
    }
    if (inizia(nome, "U") || (nome.size() > 2 && nome[2] == 'C')) {
        if (!servono(4)) return m;
        m.famiglia = Famiglia::Canale;
        p.SpessoreAlaSup = p.SpessoreAlaInf = p.SpessoreAla;
        m.el = {elem(0, 1, Sporgente, b, tf, nome_o(p, 1, "flangia_sup")),
                elem(1, 2, Interno, h - 2 * tf - 2 * r, tw, nome_o(p, 2, "anima")),
                elem(2, 3, Sporgente, b, tf, nome_o(p, 3, "flangia_inf"))};
        m.el[0].punta_inizio = true;
        m.el[2].punta_fine = true;
        offset(m, -tf / 2, -tw / 2);
        return m;
    }
    if (inizia(nome, "T")) {
        if (!servono(4)) return m;
        m.famiglia = Famiglia::Ti;
        p.SpessoreAlaSup = p.SpessoreAlaInf = p.SpessoreAla;
        const double cf = b / 2 - tw / 2 - r;
        m.el = {elem(0, 1, Sporgente, cf, tf, nome_o(p, 1, "flangia_sup")),
                elem(1, 2, Sporgente, h - tf - r, tf, nome_o(p, 2, "anima")),
                elem(1, 3, Sporgente, cf, tf, nome_o(p, 3, "flangia_sup"))};
        m.el[0].punta_inizio = true;
        m.el[1].punta_fine = m.el[2].punta_fine = true;
        offset(m, -tf / 2, 0);
        return m;
    }
    return m;
}

// A removed part of the section: its area, the area its parallel-axis term uses, its centroid
// and its own second moments.
struct Tolto {
    double area = 0, area_j = 0, x = 0, y = 0, jy = 0, jz = 0;
};

struct Somme {
    double area = 0, y = 0, x = 0, iy = 0, iz = 0;  // effective area, centroid about ymin/xmin
};

Somme somma(const DatiSezioneEfficace& d, double A, double xmin, double ymin, const std::vector<Tolto>& tolti) {
    double dA = 0, sy = 0, sx = 0, jy = 0, jz = 0;
    for (const auto& t : tolti) {
        dA += t.area;
        sy += t.area * std::abs(t.y - ymin);
        sx += t.area * std::abs(t.x - xmin);
        jy += t.jy + t.area_j * (t.y - ymin) * (t.y - ymin);
        jz += t.jz + t.area_j * (t.x - xmin) * (t.x - xmin);
    }
    Somme s;
    s.area = A - dA;
    if (s.area <= 0) return s;
    const double yG0 = d.DistFibraY, xG0 = d.DistFibraZ;
    s.y = (A * yG0 - sy) / s.area;
    s.x = (A * xG0 - sx) / s.area;
    s.iy = d.InerziaXi + A * yG0 * yG0 - jy - s.area * s.y * s.y;
    s.iz = d.InerziaEta + A * xG0 * xG0 - jz - s.area * s.x * s.x;
    return s;
}

struct Direzione {
    double sx = 0, cy = 1;  // unit vector (sin θ, cos θ)
    bool orizzontale = false, verticale = false;
};

Direzione direzione(const Modello& m, const Elemento& e) {
    Direzione r;
    const double dx = m.x[e.b] - m.x[e.a], dy = m.y[e.b] - m.y[e.a];
    const double l = std::hypot(dx, dy);
    if (l > 0) {
        r.sx = dx / l;
        r.cy = dy / l;
    }
    r.orizzontale = arrotonda(r.cy, 1e6) == 0;
    r.verticale = arrotonda(r.sx, 1e6) == 0;
    return r;
}

// The zone from s1 to s2 along the flat part, measured from the start node, or from the end
// node backwards.
ZonaInefficace colloca(const Modello& m, const Elemento& e, double s1, double s2, bool dalla_fine) {
    const Direzione u = direzione(m, e);
    const int n = dalla_fine ? e.b : e.a;
    const double v = dalla_fine ? -1.0 : 1.0;
    ZonaInefficace z;
    z.X1 = m.x[n] + v * u.sx * (e.o + s1);
    z.Y1 = m.y[n] + v * u.cy * (e.o + s1);
    z.X2 = m.x[n] + v * u.sx * (e.o + s2);
    z.Y2 = m.y[n] + v * u.cy * (e.o + s2);
    return z;
}

Tolto togli(const Modello& m, const Elemento& e, const ZonaInefficace& z, double area) {
    const Direzione u = direzione(m, e);
    const double t = spessore_per_nome(m, e.nome);
    const double w = std::hypot(z.X2 - z.X1, z.Y2 - z.Y1);
    Tolto r;
    r.area = area;
    r.area_j = t * w;
    r.x = (z.X1 + z.X2) / 2;
    r.y = (z.Y1 + z.Y2) / 2;
    const double c = std::abs(u.cy), s = std::abs(u.sx);
    r.jy = u.orizzontale ? w * t * t * t / 12 : t * c * c * w * w * w / 12;
    r.jz = u.verticale ? w * t * t * t / 12 : t * s * s * w * w * w / 12;
    return r;
}

// Lost area of an angle leg whose rounded toe (radius r2) lies in the lost width l.
double area_persa_angolare(double tf, double r2, double l) {
    if (r2 <= 0) return tf * l;
    if (l < r2) {
        const double phi = std::acos((r2 - l) / r2);
        return (tf - r2) * l + r2 * r2 * (2 * phi - std::sin(2 * phi)) / 4;
    }
    return tf * (l - r2) + r2 * (tf - r2) + std::numbers::pi * r2 * r2 / 4;
}

// The losses of a sheet's reduced upper-flange stiffeners: each stiffener side loses (t − t_red)·c
// at its middle; each upper flange flat loses (t − t_red)·beff_p/2 in the middle of the part
// between its start and its zone (the first such flat) or between its zone and its end (the
// others). Area and parallel-axis term only.
void perdite_irrigidimenti(const Modello& m, double t, double tred, double beff_p, const std::vector<ZonaInefficace>& zone,
                           std::vector<Tolto>& tolti) {
    if (tred >= t) return;
    bool prima = true;
    for (std::size_t k = 0; k < m.el.size(); ++k) {
        const auto& e = m.el[k];
        const double xa = m.x[e.a], ya = m.y[e.a], xb = m.x[e.b], yb = m.y[e.b];
        Tolto p;
        if (e.nome == "irrig_sup") {
            p.area = p.area_j = (t - tred) * e.c;
            p.x = (xa + xb) / 2;
            p.y = (ya + yb) / 2;
        } else if (e.nome == "flangia_sup") {
            p.area = p.area_j = (t - tred) * beff_p / 2;
            const auto& z = zone[k];
            if (!z.Presente()) {
                p.x = (xa + xb) / 2;
                p.y = (ya + yb) / 2;
            } else if (prima) {
                p.x = (xa + z.X1) / 2;
                p.y = (ya + z.Y1) / 2;
            } else {
                p.x = (z.X2 + xb) / 2;
                p.y = (z.Y2 + yb) / 2;
            }
            prima = false;
        } else {
            continue;
        }
        tolti.push_back(p);
    }
}

struct Piatto {
    LarghezzaEfficace le;
    ZonaInefficace zona;
};

// The plate rules for element e with stress ratio psi; dalla_fine says the more compressed edge
// of an internal element is its end node.
Piatto piatto(const Modello& m, const Elemento& e, double psi, MassimaCompressione dove, bool dalla_fine, double eps) {
    Piatto p;
    p.le = LarghezzaEfficacePiatto(e.c, e.t, e.tipo, psi, dove, eps);
    if (e.tipo == TipoElemento::Interno) {
        p.zona = colloca(m, e, p.le.Inizio, p.le.Fine, dalla_fine);
    } else if (e.punta_inizio) {
        p.zona = colloca(m, e, e.c - p.le.Fine, e.c - p.le.Inizio, false);
    } else {
        p.zona = colloca(m, e, p.le.Inizio, p.le.Fine, false);
    }
    if (!p.le.Ridotto()) p.zona = {};
    return p;
}

Piatto pieno(const Elemento& e) {
    Piatto p;
    p.le.Beff = e.c;
    p.le.Be1 = p.le.Be2 = e.c / 2;
    return p;
}

// The part a web element of a stiffened sheet plays: the web next to the upper flange, between
// the two folds, below the last fold, or a fold.
enum class ParteAnima { Nessuna, Alta, Mezzo, Bassa, Piega };

// Roles of the elements named "anima" or "irrig_anima", in mid-line order over both webs (one
// fold: 6 of them; two folds: 10). Elements beyond these keep the plate rules.
std::vector<ParteAnima> ruoli_anime(const Modello& m, int nw) {
    using enum ParteAnima;
    static const std::vector<ParteAnima> una = {Alta, Piega, Bassa, Bassa, Piega, Alta};
    static const std::vector<ParteAnima> due = {Alta, Piega, Mezzo, Piega, Bassa, Bassa, Piega, Mezzo, Piega, Alta};
    const auto& tabella = nw == 2 ? due : una;
    std::vector<ParteAnima> r(m.el.size(), Nessuna);
    std::size_t k = 0;
    for (std::size_t i = 0; i < m.el.size() && k < tabella.size(); ++i) {
        if (m.el[i].nome != "anima" && m.el[i].nome != "irrig_anima") continue;
        r[i] = tabella[k++];
    }
    return r;
}

// The effective parts of a web element of a stiffened sheet: the ineffective zone lies between
// the part next to the end nearer the upper flange (seff,1, seff,3 or seff,5) and the one
// towards the other end (seff,2, seff,4, or seff,n above the neutral axis; below it the web is
// in tension). A fold stays whole.
Piatto parte_anima(const Modello& m, const Elemento& e, ParteAnima ruolo, const AnimaIrrigidita& a, int nw) {
    Piatto p = pieno(e);
    double da = 0, a_fine = 0;
    switch (ruolo) {
        case ParteAnima::Alta:
            da = a.seff1;
            a_fine = e.c - a.seff2;
            break;
        case ParteAnima::Mezzo:
            da = a.seff3;
            a_fine = e.c - a.seff4;
            break;
        case ParteAnima::Bassa:
            da = nw == 2 ? a.seff5 : a.seff3;
            a_fine = std::clamp(a.sn, 0.0, e.c) - a.seffn;
            break;
        default:
            return p;
    }
    p.le.Bt = ruolo == ParteAnima::Bassa ? e.c - std::clamp(a.sn, 0.0, e.c) : 0;
    p.le.Beff = e.c - p.le.Bt;
    if (a_fine - da <= 1e-12) return p;
    p.le.Inizio = da;
    p.le.Fine = a_fine;
    p.le.Beff = e.c - p.le.Bt - (a_fine - da);
    p.zona = colloca(m, e, da, a_fine, m.y[e.b] > m.y[e.a]);
    return p;
}

}  // namespace

double KSigmaInterno(double psi) {
    if (psi > 0) return 8.2 / (1.05 + psi);
    if (psi > -1) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi == -1) return 23.9;
    return 5.98 * (1 - psi) * (1 - psi);
}

double KSigmaSporgente(double psi, MassimaCompressione dove) {
    if (dove == MassimaCompressione::Estremo) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    if (psi >= 1) return 0.43;
    if (psi > 0) return 0.578 / (psi + 0.34);
    return 1.7 - 5 * psi + 17.1 * psi * psi;
}

double RhoInterno(double lp, double psi) {
    if (lp <= 0.673) return 1.0;
    const double rho = 3 + psi < 0 ? 1 / lp : (lp - 0.055 * (3 + psi)) / (lp * lp);
    return std::clamp(rho, 0.0, 1.0);
}

double RhoSporgente(double lp) {
    if (lp <= 0.748) return 1.0;
    return std::clamp((lp - 0.188) / (lp * lp), 0.0, 1.0);
}

LarghezzaEfficace LarghezzaEfficacePiatto(double c, double t, TipoElemento tipo, double psi, MassimaCompressione dove,
                                           double eps) {
    LarghezzaEfficace r;
    const bool interno = tipo == TipoElemento::Interno;
    r.KSigma = interno ? KSigmaInterno(psi) : KSigmaSporgente(psi, dove);
    r.LambdaP = (t > 0 && eps > 0) ? c / (28.4 * eps * t * std::sqrt(r.KSigma)) : 0;
    r.Rho = interno ? RhoInterno(r.LambdaP, psi) : RhoSporgente(r.LambdaP);
    const double bc = psi < 0 ? c / (1 - psi) : c;  // compressed width
    r.Beff = r.Rho * bc;
    r.Bt = c - bc;
    if (interno) {
        if (psi >= 1) {
            r.Be1 = r.Be2 = r.Beff / 2;
        } else if (psi >= 0) {
            r.Be1 = 2 * r.Beff / (5 - psi);
            r.Be2 = r.Beff - r.Be1;
        } else {
            r.Be1 = 0.4 * r.Beff;
            r.Be2 = 0.6 * r.Beff;
        }
        r.Inizio = r.Be1;
        r.Fine = bc - r.Be2;
    } else if (dove == MassimaCompressione::Estremo) {
        // Tension (if any) next to the supported edge, then the effective part; the ineffective
        // part reaches the free tip.
        r.Be1 = r.Bt + r.Beff;
        r.Inizio = r.Bt + r.Beff;
        r.Fine = c;
    } else {
        // Effective part next to the supported edge, the tension part (if any) at the tip.
        r.Be1 = r.Beff;
        r.Be2 = r.Bt;
        r.Inizio = r.Beff;
        r.Fine = bc;
    }
    if (r.Fine - r.Inizio <= 1e-12) {
        r.Inizio = r.Fine = 0;
        if (psi >= 0) r.Be1 = r.Be2 = c / 2;
    }
    return r;
}

RisultatiSezioneEfficace SezioneEfficace(const DatiSezioneEfficace& d) {
    RisultatiSezioneEfficace r;
    r.Profilato = d.Profilato;
    const auto nv = std::min(d.XPoligono.size(), d.YPoligono.size());
    if (nv < 3) {
        r.Messaggio = kNessunaSezioneEfficace;
        return r;
    }
    const double xmin = *std::min_element(d.XPoligono.begin(), d.XPoligono.begin() + long(nv));
    const double xmax = *std::max_element(d.XPoligono.begin(), d.XPoligono.begin() + long(nv));
    const double ymin = *std::min_element(d.YPoligono.begin(), d.YPoligono.begin() + long(nv));
    const double ymax = *std::max_element(d.YPoligono.begin(), d.YPoligono.begin() + long(nv));
    const double H = arrotonda(ymax - ymin, 1e4), B = xmax - xmin;

    Modello m = modello(d, r.Profilato, xmin, xmax, ymin, ymax);
    if (m.famiglia == Famiglia::Nessuna || m.el.empty()) {
        r.Messaggio = kNessunaSezioneEfficace;
        return r;
    }
    const double A = r.Profilato.AreaProfilo, eps = d.Epsilon;
    const auto ne = m.el.size();
    r.NumElementiProf = int(m.x.size());
    for (const auto& e : m.el) {
        r.LunghezzaElemento.push_back(e.c);
        r.NomiPiatti.push_back(e.nome);
    }
    const bool lamiera = m.famiglia == Famiglia::Lamiera;
    if (lamiera) r.Avvisi = LimitiLamiera(d.Lamiera, r.NomiPiatti);

    // Compression pass: a compressive (or zero) axial force compresses every plate uniformly,
    // a tensile one leaves the section whole.
    const bool compresso = d.SforzoNormale >= 0;
    std::vector<Piatto> pc(ne);
    std::vector<Tolto> tolti_n;
    for (std::size_t k = 0; k < ne; ++k) {
        const auto& e = m.el[k];
        pc[k] = compresso ? piatto(m, e, 1.0, MassimaCompressione::Estremo, false, eps) : pieno(e);
        if (!pc[k].le.Ridotto()) continue;
        const double l = pc[k].le.Fine - pc[k].le.Inizio;
        const double area = m.famiglia == Famiglia::Angolare ? area_persa_angolare(m.tf, r.Profilato.RaggioEstremita, l) : e.t * l;
        tolti_n.push_back(togli(m, e, pc[k].zona, area));
    }
    const Somme sn = somma(d, A, xmin, ymin, tolti_n);
    r.AreaEffN = sn.area;
    r.SpostamentoAsseY = sn.y - d.DistFibraY;
    r.SpostamentoAsseZ = sn.x - d.DistFibraZ;
    r.InerziaEffY = sn.iy;
    r.InerziaEffZ = sn.iz;
    for (const auto& p : pc) r.ZoneCompressione.push_back(p.zona);

    // A sheet's upper-flange stiffeners, from the first upper flange flat and the first web.
    double beff_p = 0;
    if (lamiera) {
        double bp = 0, sw = 0;
        bool flangia = false, anima = false;
        for (std::size_t k = 0; k < ne; ++k) {
            const auto& e = m.el[k];
            if (!flangia && e.nome == "flangia_sup") {
                bp = e.c;
                beff_p = e.c - (pc[k].le.Fine - pc[k].le.Inizio);
                flangia = true;
            }
            if (!anima && e.nome == "anima") {
                sw = e.c;
                anima = true;
            }
        }
        DatiLamiera dl = d.Lamiera;
        if (dl.t <= 0) dl.t = m.tw;
        if (dl.nw > 0) {
            r.Anima = AnimaIrrigiditaLamiera(dl);
            // The mid-line must hold both webs the data describe (one fold: 3 elements a web).
            const auto anime = std::count_if(m.el.begin(), m.el.end(),
                                             [](const Elemento& e) { return e.nome == "anima" || e.nome == "irrig_anima"; });
            if (!r.Anima.Calcolate || anime < 2 * (2 * dl.nw + 1)) {
                RisultatiSezioneEfficace rifiuto;
                rifiuto.Profilato = d.Profilato;
                rifiuto.Messaggio = kAnimaLamieraIncompleta;
                return rifiuto;
            }
        }
        r.Irrigidimenti = RiduzioneIrrigAlaSup(dl, bp, beff_p, sw, dl.nw > 0 ? &r.Anima : nullptr);
    }
    const double tred = lamiera ? r.Irrigidimenti.TRid : 0;

    // The section that fixes the bending stresses: the gross section less the zones the
    // compressed flange loses under uniform compression. A zero moment is taken as positive.
    const double M = d.MomentoX != 0 ? d.MomentoX : 1.0;
    const char* flangia = M > 0 ? "flangia_sup" : "flangia_inf";
    const char* irrig = M > 0 ? "irrig_sup" : "irrig_inf";
    std::vector<Tolto> tolti_s;
    std::vector<ZonaInefficace> zone_s(ne);
    for (std::size_t k = 0; k < ne; ++k) {
        const auto& e = m.el[k];
        if (e.nome != flangia && e.nome != irrig) continue;
        const Piatto p = piatto(m, e, 1.0, MassimaCompressione::Estremo, false, eps);
        if (!p.le.Ridotto()) continue;
        zone_s[k] = p.zona;
        Tolto t = togli(m, e, p.zona, 0);
        t.area = t.area_j;
        tolti_s.push_back(t);
    }
    // The stiffener reduction acts on the upper flange, when it is the compressed one.
    const bool riduci = lamiera && M > 0;
    if (riduci) perdite_irrigidimenti(m, m.tw, tred, beff_p, zone_s, tolti_s);
    const Somme ss = somma(d, A, xmin, ymin, tolti_s);
    const double yna = ymin + ss.y;
    std::vector<double> sig(m.x.size());
    for (std::size_t i = 0; i < m.x.size(); ++i) sig[i] = ss.iy > 0 ? M * (m.y[i] - yna) / ss.iy : 0;

    // Bending pass. A sheet's stiffened webs, with the upper flange compressed, take the parts of
    // the web rule: their web elements, counted along the mid-line over both webs, by role.
    const std::vector<ParteAnima> ruoli = riduci && r.Anima.Calcolate ? ruoli_anime(m, d.Lamiera.nw)
                                                                       : std::vector<ParteAnima>(ne, ParteAnima::Nessuna);
    std::vector<Tolto> tolti_m;
    r.LarghezzeEfficaci.assign(ne, 0);
    for (std::size_t k = 0; k < ne; ++k) {
        const auto& e = m.el[k];
        auto registra = [&](const Piatto& p) {
            r.ZoneFlessione.push_back(p.zona);
            r.LarghezzeEfficaci[k] = e.c - (p.le.Fine - p.le.Inizio);
            if (p.le.Ridotto()) {
                Tolto t = togli(m, e, p.zona, 0);
                t.area = t.area_j;
                tolti_m.push_back(t);
            }
        };
        if (ruoli[k] != ParteAnima::Nessuna) {
            registra(parte_anima(m, e, ruoli[k], r.Anima, d.Lamiera.nw));
            continue;
        }
        auto fine_piatto = [&](int n) {
            const double dn = std::abs(m.y[n] - yna);
            return dn > 0 ? sig[n] * (dn - e.oi) / dn : 0.0;
        };
        const double sa = fine_piatto(e.a), sb = fine_piatto(e.b);
        Piatto p = pieno(e);
        if (std::max(sa, sb) > 0) {
            if (e.tipo == TipoElemento::Interno) {
                const double psi = arrotonda(std::min(sa, sb) / std::max(sa, sb), 1e6);
                p = piatto(m, e, psi, MassimaCompressione::Estremo, sb > sa, eps);
            } else {
                const double st = e.punta_inizio ? sa : sb, so = e.punta_inizio ? sb : sa;
                if (st > 0 && so > 0) {
                    const double psi = arrotonda(std::min(st, so) / std::max(st, so), 1e6);
                    p = piatto(m, e, psi, st >= so ? MassimaCompressione::Estremo : MassimaCompressione::Attacco, false, eps);
                } else if (st >= so) {
                    p = piatto(m, e, so / st, MassimaCompressione::Estremo, false, eps);
                } else {
                    p = piatto(m, e, st / so, MassimaCompressione::Attacco, false, eps);
                }
            }
        }
        registra(p);
    }
    if (riduci) perdite_irrigidimenti(m, m.tw, tred, beff_p, r.ZoneFlessione, tolti_m);
    const Somme sm = somma(d, A, xmin, ymin, tolti_m);
    r.AreaEffM = sm.area;
    r.InerziaEffYM = sm.iy;
    r.InerziaEffZM = sm.iz;
    if (sm.area > 0 && sm.y > 0 && H - sm.y > 0) r.WeffY = std::min(sm.iy / (H - sm.y), sm.iy / sm.y);
    if (sm.area > 0 && sm.x > 0 && B - sm.x > 0) r.WeffZ = std::min(sm.iz / (B - sm.x), sm.iz / sm.x);
    r.Esito = EsitoSezioneEfficace::Calcolata;
    return r;
}

}  // namespace dunor::acciaio
