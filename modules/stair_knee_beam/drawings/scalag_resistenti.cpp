#include "modules/stair_knee_beam/drawings/scalag_resistenti.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "common/sections/sezione_slu.h"
#include "common/service/momento_ta.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(long i) { return static_cast<std::size_t>(i); }
double A1(int fi) { return std::numbers::pi * (fi / 10.0) * (fi / 10.0) / 4; }

// A leg from abscissa xa to xb covers X when xa < X ≤ xb.
bool copre(double xa, double xb, double X) { return xa < X && X <= xb; }

struct Campioni {
    double X0 = 0;  // view abscissa of the first sample
    long n = 0;
};
Campioni campioni(const TelaioArmaturaSG& t) {
    Campioni c;
    c.X0 = t.OrigineArm[0];
    const double fine = t.OrigineArm[2] + t.LuceSbalzoDx;
    c.n = fine >= c.X0 ? static_cast<long>(std::floor(fine - c.X0)) + 1 : 0;
    return c;
}

// One group's contribution to a face: its area and its bar line's distance from that face.
struct Quota {
    bool sopra = false;
    double A = 0, c = 0;
};

}  // namespace

InviluppoResistente MomentoResistenteSG(const StatoArmature& a, const TelaioArmaturaSG& t,
                                        const ParametriResistentiSG& p) {
    InviluppoResistente inv;
    const Campioni cc = campioni(t);
    inv.X0 = cc.X0 - t.OrigineArm[1];
    if (cc.n == 0) return inv;
    const double al = t.AngoloRampa, sa = std::sin(al), ta = std::tan(al);
    const double D = t.DistanzaArmature, H = t.AltezzaTrave, c0 = t.Copriferro;
    const double Q = t.AscissaGinocchioSx1, U = t.AscissaGinocchioSx2, R = t.AscissaGinocchioDx1,
                 S = t.AscissaGinocchioDx2;
    const double O1 = t.OrigineArm[1];
    const int nf = std::min(a.NumFerri, a.Ferri.Capacita());
    const auto& f = a.Ferri;
    // An open window (lo, hi): one whose bounds are inverted for the sign of α never applies.
    const auto in = [](double x, double lo, double hi) { return lo < x && x < hi; };

    std::map<std::pair<int, std::pair<long long, long long>>, double> ultimi;
    const auto ultimo = [&](bool sopra, double A, double c) {
        const auto key = std::make_pair(sopra ? 1 : 0, std::make_pair(std::llround(A * 1e6), std::llround(c * 1e6)));
        if (auto it = ultimi.find(key); it != ultimi.end()) return it->second;
        const SezioneRettT s{t.BaseTrave, t.BaseTrave, H, H, sopra ? 0 : A, sopra ? A : 0, c, "R"};
        const EsitoSLU e = CalcolaSLU_Sezione(s, p.Materiali, 0, sopra ? -1 : 1);
        ++inv.Analisi;
        const double mu = e.Valido && std::isfinite(e.MomentoUltimo) ? std::fabs(e.MomentoUltimo) : 0;
        ultimi.emplace(key, mu);
        return mu;
    };

    inv.Superiore.assign(u(cc.n), 0.0);
    inv.Inferiore.assign(u(cc.n), 0.0);
    std::vector<Quota> quote;
    for (long k = 0; k < cc.n; ++k) {
        const double X = cc.X0 + static_cast<double>(k), x = X - O1;
        quote.clear();
        for (int b = 1; b <= nf; ++b) {
            const std::string tipo = rt::trim(f.TipoFerro(b).str());
            const int nv = f.NumVertici(b);
            if (nv < std::max(2, VerticiTipoSG(tipo)) || nv > f.VerticiMax()) continue;
            const double A = f.NumFerriGruppo(b) * A1(f.Diametro(b));
            if (!(A > 0)) continue;
            const auto XV = [&](int v) { return f.XVertice(b, v); };
            const auto aggiungi = [&](bool sopra, double c) {
                if (c > H / 2) sopra = !sopra, c = H - c;
                quote.push_back({sopra, A, c});
            };
            if (tipo == "app_sup" && copre(XV(1), XV(2), X)) {
                double c = c0;
                if (in(x, Q, Q + D / sa)) c = c0 + sa * (x - Q);
                else if (in(x, R + D / sa, R)) c = c0 + sa * (x - R);
                aggiungi(true, c);
            } else if (tipo == "app_inf" && copre(XV(1), XV(2), X)) {
                double c = c0;
                if (in(x, S - D / sa, S)) c = c0 - sa * (x - S);
                else if (in(x, U, U - D / sa)) c = c0 - sa * (x - U);
                aggiungi(false, c);
            } else if ((tipo == "sup_pos" || tipo == "sup_neg") && copre(XV(1), XV(3), X)) {
                double c = c0;
                if (in(x, Q - D / ta, Q)) c = c0 - ta * (x - Q);
                else if (in(x, R, R - D / ta)) c = c0 - ta * (x - R);
                aggiungi(true, c);
            } else if ((tipo == "inf_pos" || tipo == "inf_neg") && copre(XV(1), XV(3), X)) {
                double c = c0;
                if (in(x, S, S + D / ta)) c = c0 + ta * (x - S);
                else if (in(x, U + D / ta, U)) c = c0 + ta * (x - U);
                aggiungi(false, c);
            } else if (tipo == "pie_pos" || tipo == "pie_neg") {
                // One leg at a time; at an inner vertex the leg that begins there.
                const bool pos = tipo == "pie_pos";
                if (XV(1) < X && X < XV(2)) aggiungi(true, pos ? (x > Q ? c0 + sa * (x - Q) : c0) : c0);
                else if (XV(2) <= X && X < XV(3)) {
                    double c = c0;
                    if (pos && x > S) c = c0 + ta * (x - S);
                    if (!pos && x < U) c = c0 + ta * (x - U);
                    aggiungi(false, c);
                } else if (XV(3) <= X && X <= XV(4) && XV(3) < XV(4)) {
                    aggiungi(true, !pos && x < R ? c0 + sa * (x - R) : c0);
                }
            } else if (tipo == "mol_sin") {
                if (copre(XV(2), XV(1), X)) aggiungi(true, in(x, Q, Q + D / sa) ? c0 + sa * (x - Q) : c0);
                if (copre(XV(3), XV(4), X)) aggiungi(false, in(x, U, U - D / sa) ? c0 - sa * (x - U) : c0);
            } else if (tipo == "mol_des") {
                if (copre(XV(1), XV(2), X)) aggiungi(true, in(x, R + D / sa, R) ? c0 + sa * (x - R) : c0);
                if (copre(XV(4), XV(3), X)) aggiungi(false, in(x, S - D / sa, S) ? c0 - sa * (x - S) : c0);
            }
        }
        double sup = 0, inf = 0;
        if (k + 1 < cc.n) {
            if (p.MetodoCalcolo == 1) {
                for (bool sopra : {true, false}) {
                    double As = 0, Ac = 0;
                    for (const Quota& q : quote)
                        if (q.sopra == sopra) As += q.A, Ac += q.A * q.c;
                    if (As > 0) (sopra ? sup : inf) = ultimo(sopra, As, Ac / As);
                }
            } else {
                for (const Quota& q : quote)
                    (q.sopra ? sup : inf) += MomentoResistenteTAArea(q.A, H / 100, q.c, p.Sigma);
            }
        }
        inv.Superiore[u(k)] = sup;
        inv.Inferiore[u(k)] = inf;
        inv.Massimo = std::max({inv.Massimo, sup, inf});
    }
    return inv;
}

InviluppoResistente TaglioResistenteSG(const StatoArmature& a, const TelaioArmaturaSG& t,
                                       const ParametriResistentiSG& p, std::string* avviso) {
    InviluppoResistente inv;
    const Campioni cc = campioni(t);
    inv.X0 = cc.X0 - t.OrigineArm[1];
    if (avviso) avviso->clear();
    if (cc.n == 0) return inv;
    const bool slu = p.MetodoCalcolo == 1;
    const double al = t.AngoloRampa, sa = std::sin(al), ta = std::tan(al), ca = std::cos(al);
    const double D = t.DistanzaArmature, H = t.AltezzaTrave, d = p.AltezzaUtile, sig = p.Sigma;
    const double Q = t.AscissaGinocchioSx1, U = t.AscissaGinocchioSx2, R = t.AscissaGinocchioDx1,
                 S = t.AscissaGinocchioDx2;
    const double O1 = t.OrigineArm[1];
    const double z = slu ? 0.9 * d : 0.9 * H;
    const auto& f = a.Ferri;
    const auto& s = a.Staffe;
    const int nf = std::min(a.NumFerri, f.Capacita()), ns = std::min(a.NumStaffe, s.Capacita());
    for (int j = 1; j <= ns; ++j)
        if (!(s.PasBloc(j) > 0) && avviso) {
            if (!avviso->empty()) *avviso += " ";
            *avviso += "Posizione " + std::to_string(a.NumFerri + j) + ": passo staffe nullo, escluso dal taglio resistente.";
        }
    const double TP = p.TaglioParete, TS = p.TaglioSagomati;
    const double L = std::fabs(D / sa);
    inv.Superiore.assign(u(cc.n), 0.0);
    inv.Inferiore.assign(u(cc.n), 0.0);
    // The window (lo, hi] of a crossing.
    const auto fin = [](double x, double lo, double hi) { return lo < x && x <= hi; };
    for (long k = 0; k + 1 < cc.n; ++k) {
        const double X = cc.X0 + static_cast<double>(k), x = X - O1;
        double Vs = 0, Ast = 0;
        for (int j = 1; j <= ns; ++j) {
            const double pas = s.PasBloc(j);
            if (!(pas > 0)) continue;
            const double xa = (s.XVerticeBlocco(j, 1) + s.XVerticeBlocco(j, 3)) / 2;
            const double xb = (s.XVerticeBlocco(j, 2) + s.XVerticeBlocco(j, 4)) / 2;
            if (!copre(xa, xb, X)) continue;
            const double ast = A1(s.FiBloc(j)) * s.BracBloc(j) / pas;
            Vs += sig * z * ast;
            Ast += ast;
        }
        double Ap = 0;
        bool parete = false;
        double Vb[2] = {0, 0}, Ab[2] = {0, 0};  // 0 the positive curve, 1 the negative one
        bool sagomati[2] = {false, false};
        for (int b = 1; b <= nf; ++b) {
            const std::string tipo = rt::trim(f.TipoFerro(b).str());
            const int nv = f.NumVertici(b);
            if (nv < std::max(2, VerticiTipoSG(tipo)) || nv > f.VerticiMax()) continue;
            const auto XV = [&](int v) { return f.XVertice(b, v); };
            const double n = f.NumFerriGruppo(b), a1 = A1(f.Diametro(b));
            if (tipo == "dir_par") {
                if (copre(XV(1), XV(2), X)) Ap += 2 * n * a1, parete = true;
                continue;
            }
            const auto incrocio = [&](int curva) {
                sagomati[curva] = true;
                if (slu) {
                    Vb[curva] += sig * (std::fabs(sa) + std::fabs(ca)) * 0.9 * d * n * a1 / L;
                    Ab[curva] += n * a1 / L;
                } else {
                    Vb[curva] += sig * std::numbers::sqrt2 * 0.9 * H * n * a1 / D;
                }
            };
            const auto leg = [&](int i, int j) { return copre(XV(i), XV(j), X); };
            if (tipo == "app_sup") {
                if (al > 0 && leg(1, 2) && fin(x, Q, Q + D / sa)) incrocio(0);
                if (al < 0 && leg(1, 2) && fin(x, R + D / sa, R)) incrocio(1);
            } else if (tipo == "app_inf") {
                if (al > 0 && leg(1, 2) && fin(x, S - D / sa, S)) incrocio(0);
                if (al < 0 && leg(1, 2) && fin(x, U, U - D / sa)) incrocio(1);
            } else if (tipo == "mol_sin") {
                if (al > 0 && leg(2, 1) && fin(x, Q, Q + D / sa)) incrocio(0);
                if (al < 0 && leg(3, 4) && fin(x, U, U - D / sa)) incrocio(1);
            } else if (tipo == "mol_des") {
                if (al > 0 && leg(4, 3) && fin(x, S - D / sa, S)) incrocio(0);
                if (al < 0 && leg(1, 2) && fin(x, R + D / sa, R)) incrocio(1);
            } else if (tipo == "inf_pos") {
                if (leg(2, 3) && fin(x, S, S + D / ta)) incrocio(1);
            } else if (tipo == "sup_pos") {
                if (leg(1, 2) && fin(x, Q - D / ta, Q)) incrocio(1);
            } else if (tipo == "inf_neg") {
                if (leg(1, 2) && fin(x, U + D / ta, U)) incrocio(0);
            } else if (tipo == "sup_neg") {
                if (leg(2, 3) && fin(x, R, R - D / ta)) incrocio(0);
            } else if (tipo == "pie_pos") {
                if (leg(1, 2) && fin(x, Q, Q + D / sa)) incrocio(0);
                if (leg(2, 3) && fin(x, S, S + D / ta)) incrocio(1);
            } else if (tipo == "pie_neg") {
                if (leg(2, 3) && fin(x, U + D / ta, U)) incrocio(0);
                if (leg(3, 4) && fin(x, R + D / sa, R)) incrocio(1);
            }
        }
        double Vp;
        if (slu) {
            Vp = 0.204 * sig * Ap;
            if (parete) {
                const double q = TP / (0.204 * sig);
                const double rp = q / (q + 100 * (1 - TP) / (0.9 * d * sig));
                if (std::isfinite(rp) && Ap > rp * (Ap + 100 * Ast)) Vp = 0.204 * sig * rp * (Ap + 100 * Ast);
                if (!std::isfinite(rp)) Vp = 0;
            }
            const double rb = std::numbers::sqrt2 * TS / (std::numbers::sqrt2 * TS + 1 - TS);
            for (int cv = 0; cv < 2; ++cv)
                if (sagomati[cv] && Ab[cv] > 0 && Ab[cv] > rb * (Ab[cv] + Ast)) Vb[cv] *= rb * (Ab[cv] + Ast) / Ab[cv];
        } else {
            Vp = sig * Ap;
        }
        inv.Superiore[u(k)] = Vs + Vp + Vb[0];
        inv.Inferiore[u(k)] = Vs + Vp + Vb[1];
        inv.Massimo = std::max({inv.Massimo, inv.Superiore[u(k)], inv.Inferiore[u(k)]});
    }
    return inv;
}

}  // namespace dunor
