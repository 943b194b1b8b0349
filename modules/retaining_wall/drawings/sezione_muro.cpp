#include "modules/retaining_wall/drawings/sezione_muro.h"

#include <algorithm>
#include <cmath>

#include "common/bars/quote.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "modules/retaining_wall/reinforcement/muro_comandi_ferri.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kPi = 3.14159265358979323846;

using P = PuntoProfilo;
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }

// a \ s with both operands rounded halves to even; a spacing that rounds to 0 gives no dots
// (the division would stop the view with error 11).
int Numero(double a, double s) {
    if (std::fabs(s) < 0.5 || !std::isfinite(a) || !std::isfinite(s)) return 0;
    return rt::int_div(a, s);
}

// The spacing of a zone's text, or the run's when the text does not read.
double PassoDi(const std::string& testo, double del_calcolo) {
    const auto t = LeggiTestoRipartitore(testo);
    return t && t->passo > 0 ? t->passo : del_calcolo;
}

bool Estremo(const std::string& tipo, const char* fine) {
    return tipo.size() >= 4 && tipo.compare(tipo.size() - 4, 4, fine) == 0;
}

}  // namespace

SezioneMuroIngresso SezioneMuroDa(const RisultatiMuro& r) {
    SezioneMuroIngresso s;
    s.Muro = r.Calcolo.Muro;
    s.AngoloSbalzoValle = r.AngoloSbalzoValle;
    s.AngoloSbalzoMonte = r.AngoloSbalzoMonte;
    s.AngoloSperone = r.AngoloSperone;
    s.AngoloMensolaAerea = r.AngoloMensolaAerea;
    s.AngoloMensolaEs = r.AngoloMensolaEs;
    s.AngoloParamento = r.AngoloParamento;
    s.InclinazioneBase = r.InclinazioneBase;
    s.XPiedeFerriSin = r.XPiedeFerriSin();
    s.PiedeFerriSin = r.PiedeFerriSin();
    s.XPiedeFerriDes = r.XPiedeFerriDes();
    s.PiedeFerriDes = r.PiedeFerriDes();
    s.LunghezzaUncinoLegatura = r.LunghezzaUncinoLegatura();
    s.Passo1 = r.PassoRipartitori1;
    s.Passo2 = r.PassoRipartitori2;
    s.PassoFond = r.PassoRipartitoriFond;
    s.PassoDente = r.PassoRipartitoriDente;
    s.PassoMensolaAerea = r.PassoRipartitoriMensolaAerea;
    s.PassoMensolaEs = r.PassoRipartitoriMensolaEs;
    s.FerriAttesa = s.Muro.FerriAttesa;
    return s;
}

SezioneMuroIngresso ConTestiRipartitori(SezioneMuroIngresso s, const std::array<std::string, 4>& testi) {
    s.Passo1 = PassoDi(testi[0], s.Passo1);
    s.Passo2 = PassoDi(testi[1], s.Passo2);
    s.PassoFond = PassoDi(testi[2], s.PassoFond);
    s.PassoDente = PassoDi(testi[3], s.PassoDente);
    s.PassoMensolaAerea = PassoDi(testi[1], s.PassoMensolaAerea);
    return s;
}

double AltezzaIngombroMuro(const DatiMuro& d) {
    return d.Sperone == 1 ? d.AltezzaFondValle + d.AltezzaMuro + d.LunghezzaSperone
                          : d.AltezzaFondMonte + d.AltezzaMuro;
}

ScalaSezione ScalaSezioneMuro(const DatiMuro& d, int W, int H) {
    const double M = kMargineSezioneMuro;
    ScalaSezione s;
    s.ScaleWidth = 2 * M + d.LarghezzaFondazione;
    s.ScaleHeight = W > 0 ? s.ScaleWidth * H / W : s.ScaleWidth;
    const double alto = 4 * M + AltezzaIngombroMuro(d);
    if (alto > s.ScaleHeight) {
        s.ScaleHeight = alto;
        s.ScaleWidth = H > 0 ? alto * W / H : alto;
    }
    return s;
}

MisuraSezione MisuraSezioneMuro(const DatiMuro& d, int W, int H, std::optional<ScalaSezione> scala) {
    const double M = kMargineSezioneMuro;
    MisuraSezione m;
    m.scala = scala ? *scala : ScalaSezioneMuro(d, W, H);
    m.r = m.scala.ScaleWidth / std::max(1, W);
    const double r = m.r;
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, tp = d.SpessorePiede, tt = d.SpessoreTesta;
    const double Hm = d.AltezzaMuro, hv = d.AltezzaFondValle, hc = d.AltezzaFondCentro, hm = d.AltezzaFondMonte;
    const double pi = d.PendenzaInterna, pe = d.PendenzaEsterna, Lv = B - Bm - tp;
    const double Ps = d.PosizioneSperone, Ls = d.LunghezzaSperone;
    const double tsr = d.SpessoreSperoneIncastro, tse = d.SpessoreSperoneEstremita;
    const bool sperone = d.Sperone == 1;
    const double dd = sperone ? Ls : hm - hv;  // signed: the heel end may lie above the toe's foot
    const double XOrigine = m.scala.ScaleWidth / 2, YOrigine = -m.scala.ScaleHeight / 2;
    const double x0 = XOrigine + M - (2 * M + B) / 2;
    const double y0 = YOrigine - (4 * M + AltezzaIngombroMuro(d)) / 2 + dd + 1.5 * M;
    m.x0 = x0;
    m.y0 = y0;
    m.profilo = ProfiloMuro(d, x0, y0);
    const bool mes = m.profilo.mensola_es, min = m.profilo.mensola_in;
    const double Pes = d.PosizioneMensolaEs, Les = d.LunghezzaMensolaEs;
    const double sEi = d.SpessoreMensolaEsIncastro, sEe = d.SpessoreMensolaEsEstremita;
    const double Pin = d.PosizioneMensolaAerea, Lin = d.LunghezzaMensolaAerea;
    const double sIi = d.SpessoreMensolaAereaIncastro, sIe = d.SpessoreMensolaAereaEstremita;
    const double x_ft = x0 + B - Bm - pi * Hm - tt, x_bt = x0 + B - Bm - pi * Hm, y_t = y0 + hc + Hm;

    auto quota = [&](double x1, double y1, double x2, double y2, double off, double size, const char* cod,
                     std::optional<double> sp) {
        if (x1 == x2 && y1 == y2) return;
        m.quote.push_back({x1, y1, x2, y2, off, size, cod, sp});
    };

    // Bottom chain, left to right along the lowest line.
    const double y_low = y0 - dd;
    double x = x0;
    const auto fino = [&](double a) {
        quota(x, y_low, a, y_low, -13 * r, 5 * r, "Q_AC", 1 * r);
        x = a;
    };
    const auto dente = [&](double fine) {
        fino(x0 + Ps);
        if (tsr > tse) fino(x + tsr - tse);
        fino(x + tse);
        fino(fine);
    };
    if (sperone && Ps <= Lv - tsr)
        dente(x0 + Lv);
    else
        fino(x0 + Lv);
    fino(x + tp);
    if (sperone && Ps >= B - Bm)
        dente(x0 + B);
    else
        fino(x + Bm);
    if (sperone && Lv - tsr < Ps && Ps < B - Bm)
        quota(x0 + Ps, y_low, x0 + Ps + tsr, y_low, Ls / 3, 20 * r, "Q_LAD", 1 * r);

    // Top chain.
    const double y_top = y_t + 6 * r;
    const auto sopra = [&](double a, double b) { quota(a, y_top, b, y_top, 8 * r, 5 * r, "Q_AC", 1 * r); };
    if (mes) {
        const double xe = x_ft - pe * Pes - Les;
        if (pe >= 0) {
            sopra(xe, xe + Les);
            sopra(xe + Les, xe + Les + pe * Pes);
        } else {
            sopra(xe, xe + Les + pe * Pes);
        }
    }
    sopra(x_ft, x_ft + tt);
    if (min) {
        if (pi >= 0) {
            sopra(x_bt, x_bt + pi * Pin);
            sopra(x_bt + pi * Pin, x_bt + pi * Pin + Lin);
        } else {
            sopra(x_bt, x_bt + pi * Pin + Lin);
        }
    }

    // Left chain, bottom up.
    const double x_l = mes && pe < 0 ? x0 - Les : x0;
    double y = y_low;
    const auto su = [&](double xl, double off, double a, bool spost) {
        quota(xl, y, xl, a, off, 5 * r, "Q_AC", spost ? std::optional<double>(1 * r) : std::nullopt);
        y = a;
    };
    const double xs = x_l - 20 * r;
    su(xs, 20 * r, y0, false);
    su(xs, 20 * r, y + hv, false);
    if (hc > hv) su(xs, 20 * r, y + hc - hv, false);
    su(xs, 20 * r, y + Hm, false);

    const auto mensola = [&](double xl, double base, double si, double se, double pos) {
        y = base;
        if (si > se) {
            su(xl, 2 * r, y + si - se, false);
            su(xl, 2 * r, y + se, false);
        } else {
            su(xl, 2 * r, y + si, false);
        }
        su(xl, 2 * r, y + pos, false);
    };
    if (min) mensola(x_l - 10 * r, y_t - Pin - sIi, sIi, sIe, Pin);
    if (mes) mensola((pe < 0 ? x0 - Les : x0) + 12 * r, y_t - Pes - sEi, sEi, sEe, Pes);
    return m;
}

RipartitoriSezione RipartitoriSezioneMuro(const SezioneMuroIngresso& s, double x0, double y0,
                                         const ConteggiRipartitoriMuro& prima) {
    const DatiMuro& m = s.Muro;
    RipartitoriSezione out;
    auto& n = out.conteggi;
    n = prima;
    const double rho = kRaggioFerroDis, c = m.Copriferro, d = c + 2 * rho;
    const double B = m.LarghezzaFondazione, Bm = m.LarghezzaSbalzoMonte, tp = m.SpessorePiede, tt = m.SpessoreTesta;
    const double H = m.AltezzaMuro, hv = m.AltezzaFondValle, hc = m.AltezzaFondCentro, hm = m.AltezzaFondMonte;
    const double pi = m.PendenzaInterna, pe = m.PendenzaEsterna, Lv = B - Bm - tp;
    const double beta = s.AngoloSbalzoValle, gam = s.AngoloSbalzoMonte, alfa = s.AngoloSperone;
    const double delta = s.AngoloMensolaAerea, eps = s.AngoloMensolaEs, kappa = s.AngoloParamento;
    const double phi = std::atan(pe);
    const bool sperone = m.Sperone == 1;
    const double g = sperone ? 0 : s.InclinazioneBase;
    const double x_ft = x0 + B - Bm - pi * H - tt, x_bt = x0 + B - Bm - pi * H, y_t = y0 + hc + H;

    auto punto = [&](P p, int zona) { out.punti.push_back({p.x, p.y, zona}); };
    auto lega = [&](P a, P b, bool orizz, int i, int zona) { out.legature.push_back({a, b, orizz, i, zona}); };

    // Spur, zone 4.
    if (s.SperonePresente()) {
        const double Ps = m.PosizioneSperone, Ls = m.LunghezzaSperone, tsr = m.SpessoreSperoneIncastro;
        const double sD = s.PassoDente;
        P A{x0 + Ps + Ls * std::tan(alfa) + d * std::tan((kPi / 2 - alfa) / 2), y0 - Ls + d};
        P Bp{x0 + Ps + tsr - d, y0 - Ls + d};
        punto(A, 4);
        punto(Bp, 4);
        n.Dente = 2;
        const double lungo = (Ls - c) / std::cos(alfa);
        if (lungo > sD) {
            const int k = Numero(lungo, sD);
            for (int i = 1; i <= k; ++i) {
                A = A + P{-std::sin(alfa) * sD, std::cos(alfa) * sD};
                Bp = Bp + P{0, sD};
                punto(A, 4);
                punto(Bp, 4);
                n.Dente += 2;
                lega(A, Bp, true, i, 4);
            }
        }
    }

    // Foundation, zone 3. Every run keeps its dots in a list that grows with it, so a long toe
    // draws and counts them all and ties the pairs that exist.
    {
        const double sF = s.PassoFond;
        n.Fond = 0;
        const double cg = std::cos(g), sg = std::sin(g), tg = std::tan(g);
        const P F1{x0 + d, y0 - d * tg + d / cg};
        const P F2{x0 + s.XPiedeFerriSin + (cg + std::sin(phi)) * 2 * rho / std::cos(phi - g),
                   y0 - s.PiedeFerriSin + (std::cos(phi) - sg) * 2 * rho / std::cos(phi - g)};
        const P F3{x0 + s.XPiedeFerriDes - (cg + std::sin(kappa)) * 2 * rho / std::cos(g + kappa),
                   y0 - s.PiedeFerriDes + (sg + std::cos(kappa)) * 2 * rho / std::cos(g + kappa)};
        const double y_h = sperone ? y0 : y0 - (hm - hv);
        const P F4{x0 + B - d, y_h + d * tg + d / cg};
        for (const P& p : {F1, F2, F3, F4}) punto(p, 3);
        n.Fond += 4;
        const auto verticale = [&](P da, double h) {
            const int k = Numero(h - 2 * c, sF) - 1;
            for (int i = 1; i <= k; ++i) punto(da + P{0, i * sF}, 3);
            n.Fond += std::max(0, k);
        };
        verticale(F1, hv);
        verticale(F4, sperone ? hv : hm);
        const P F5{x0 + d, y0 + hv - d * std::tan((kPi / 2 - beta) / 2)};
        const P F6{x0 + Lv + d * std::tan(beta / 2), y0 + hc - d};
        const P F7{x0 + B - Bm - d * std::tan(gam / 2), y0 + hc - d};
        const P F8{x0 + B - d, y0 + hv - d * std::tan((kPi / 2 - gam) / 2)};
        for (const P& p : {F5, F6, F7, F8}) punto(p, 3);
        n.Fond += 4;
        const auto corsa = [&](P da, P dir, int k) {
            std::vector<P> v;
            for (int i = 1; i <= k; ++i) v.push_back(da + (i * sF) * dir);
            for (const P& p : v) punto(p, 3);
            n.Fond += static_cast<int>(v.size());
            return v;
        };
        const auto lega_corse = [&](const std::vector<P>& sotto, const std::vector<P>& sopra) {
            const std::size_t k = std::min(sotto.size(), sopra.size());
            for (std::size_t i = 0; i < k; ++i) lega(sotto[i], sopra[i], false, static_cast<int>(i) + 1, 3);
        };
        // Toe: the top run along the toe top, the bottom run along the base, both from c + ρ.
        const auto T = corsa({x0 + c + rho, F5.y}, {std::cos(beta), std::sin(beta)},
                             Numero((Lv - d + d * std::tan(beta / 2)) / std::cos(beta), sF));
        const auto U = corsa({x0 + c + rho, F1.y}, {cg, -sg}, Numero((B - Bm - 2 * d) / cg, sF));
        lega_corse(U, T);
        // Heel: from the heel end towards the stem.
        const auto Th = corsa(F8, {-std::cos(gam), std::sin(gam)},
                              Numero((Bm - d + d * std::tan(gam / 2)) / std::cos(gam), sF));
        const auto Uh = corsa(F4, {-cg, sg}, Numero((Bm - d) / cg, sF));
        lega_corse(Uh, Th);
    }

    // Upper stem, zone 2, then the lower stem, zone 1, down the same two faces.
    P A{x_ft + d * std::tan((kPi / 2 - phi) / 2), y_t - d};
    P Bp{x_bt - d * std::tan((kPi / 2 - kappa) / 2), y_t - d};
    {
        const double s2 = s.Passo2;
        punto(A, 2);
        punto(Bp, 2);
        n.Sup = 2;
        const int k = Numero(tt - 2 * c, s2) - 1;
        for (int i = 1; i <= k; ++i) punto(A + P{i * s2, 0}, 2);
        n.Sup += std::max(0, k);
        const int coppie = Numero(0.6 * H, s2);
        for (int i = 1; i <= coppie; ++i) {
            A = A + P{-pe * s2, -s2};
            Bp = Bp + P{pi * s2, -s2};
            punto(A, 2);
            punto(Bp, 2);
            n.Sup += 2;
            lega(A, Bp, true, i, 2);
        }
    }
    {
        const double s1 = s.Passo1;
        n.Inf = 0;
        const int coppie = Numero(0.4 * H, s1);
        for (int i = 1; i <= coppie; ++i) {
            A = A + P{-pe * s1, -s1};
            Bp = Bp + P{pi * s1, -s1};
            punto(A, 1);
            punto(Bp, 1);
            n.Inf += 2;
            lega(A, Bp, true, i, 1);
        }
    }

    // Shelves, zone 2.
    n.Mensola = 0;
    const auto mensola = [&](P T, P U, double passo, double sporgenza, int verso, double ang) {
        punto(T, 2);
        punto(U, 2);
        n.Mensola += 2;
        if (sporgenza - c > passo) {
            const int k = Numero(sporgenza - c, passo);
            for (int i = 1; i <= k; ++i) {
                T = T + P{verso * passo, 0};
                U = U + P{verso * std::cos(ang) * passo, -std::sin(ang) * passo};
                punto(T, 2);
                punto(U, 2);
                n.Mensola += 2;
                lega(U, T, false, i, 2);
            }
        }
    };
    if (m.MensolaAereaIn == 1 && m.LunghezzaMensolaAerea > 0) {
        const double Pin = m.PosizioneMensolaAerea, Lin = m.LunghezzaMensolaAerea, sIe = m.SpessoreMensolaAereaEstremita;
        const P T{x_bt + pi * Pin + Lin - d, y_t - Pin - d};
        const P U{T.x, y_t - Pin - sIe + d * std::tan((kPi / 2 - delta) / 2)};
        mensola(T, U, s.PassoMensolaAerea, Lin, -1, delta);
    }
    if (m.MensolaAereaEs == 1 && m.LunghezzaMensolaEs > 0) {
        const double Pes = m.PosizioneMensolaEs, Les = m.LunghezzaMensolaEs, sEe = m.SpessoreMensolaEsEstremita;
        const P T{x_ft - pe * Pes - Les + d, y_t - Pes - d};
        const P U{T.x, y_t - Pes - sEe + d * std::tan((kPi / 2 - eps) / 2)};
        mensola(T, U, s.PassoMensolaEs, Les, 1, eps);
    }
    return out;
}

GeometriaLegatura LegaturaMuro(const LegaturaSezione& t, double L) {
    const double R = kRaggioLegatura, rho = kRaggioFerroDis;
    const P a = t.a, b = t.b;
    GeometriaLegatura g;
    // Arc angles stay within −2π … 0, the sector's side unchanged.
    const auto ang = [](double v) { return v < -2 * kPi ? v + 2 * kPi : v; };
    if (t.orizzontale) {
        const double th = std::atan(2 * R / (b.x - a.x - 2 * rho));
        const P n{std::sin(th), std::cos(th)};
        g.settore_a = {a, ang(th - kPi / 2), ang(th - 3 * kPi / 2)};
        g.settore_b = {b, ang(th - 3 * kPi / 2), ang(th - kPi / 2)};
        const P la = a - R * n, lb = b + R * n;
        g.tratti = {SegmentoProfilo{la, la + L * P{std::cos(th), -std::sin(th)}},
                    SegmentoProfilo{a + R * n, b - R * n},
                    SegmentoProfilo{lb, lb + L * P{-std::cos(th), std::sin(th)}}};
    } else {
        const double lungh = std::hypot(b.x - a.x, b.y - a.y);
        const double th = std::atan((b.x - a.x) / (b.y - a.y) + 2 * R / lungh);
        const P n{std::cos(th), -std::sin(th)};
        g.settore_a = {a, ang(th - kPi), ang(th - 2 * kPi)};
        g.settore_b = {b, ang(th - 2 * kPi), ang(th - kPi)};
        const P la = a + R * n, lb = b - R * n;
        g.tratti = {SegmentoProfilo{la, la + L * P{std::sin(th), std::cos(th)}},
                    SegmentoProfilo{a - R * n, b + R * n},
                    SegmentoProfilo{lb, lb + L * P{-std::sin(th), -std::cos(th)}}};
    }
    return g;
}

std::vector<FerroSezione> FerriSezioneMuro(const SezioneMuroIngresso& s, double x0, double y0, int nf) {
    const DatiMuro& m = s.Muro;
    auto& t = Armature;
    auto& f = t.Ferri;
    nf = std::clamp(nf, 0, t.NumFerri);
    const double c = m.Copriferro, B = m.LarghezzaFondazione, Bm = m.LarghezzaSbalzoMonte, tt = m.SpessoreTesta;
    const double H = m.AltezzaMuro, hv = m.AltezzaFondValle, pi = m.PendenzaInterna, pe = m.PendenzaEsterna;
    const double cphi = std::cos(std::atan(pe));

    const auto fondazione = [&](int i, FerroSezione& r) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const int nv = f.NumVertici(i);
        int ref = 1;
        double y_ref = 0;
        bool sposta = true;
        if (tipo == "dir_inf") {
            y_ref = y0 + c;
        } else if (tipo == "dir_sup") {
            y_ref = y0 + hv - c * std::tan((kPi / 2 - s.AngoloSbalzoValle) / 2);
        } else if (tipo == "fer_den") {
            ref = 2;
            y_ref = y0 + c;
        } else {
            sposta = false;
        }
        const double dy = sposta && ref <= nv ? y_ref - f.YVertice(i, ref) : 0;
        const auto v = [&](int j) { return P{f.XVertice(i, j), f.YVertice(i, j) + dy}; };
        for (int j = 1; j < nv; ++j) r.tratti.push_back({v(j), v(j + 1)});
        if (nv < 1) return;
        if (tipo == "fer_den" && s.SperonePresente()) {
            r.tratti.push_back({v(1), v(1) + P{f.DeltaXSin(i), f.DeltaYSin(i)}});
            r.tratti.push_back({v(nv), v(nv) + P{f.DeltaXDes(i), f.DeltaYDes(i)}});
        } else {
            r.tratti.push_back({v(1), v(1) + P{0, f.DeltaYSin(i)}});
            r.tratti.push_back({v(nv), v(nv) + P{0, f.DeltaYDes(i)}});
        }
    };
    const auto stelo = [&](int i, FerroSezione& r) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const int nv = f.NumVertici(i);
        if (nv < 1) return;
        std::optional<double> x_ref;
        if (tipo == "dir_sin") x_ref = s.XPiedeFerriSin;
        else if (tipo == "dir_des" || tipo == "pie_des") x_ref = s.XPiedeFerriDes;
        else if (tipo == "fer_aeI") x_ref = (B - Bm - pi * H - tt) - pe * m.PosizioneMensolaAerea + c / cphi - pe * c;
        else if (tipo == "fer_aeE") x_ref = (B - Bm - pi * H) + pi * m.PosizioneMensolaEs + pi * c - c / cphi;
        const double dx = x_ref ? x0 + *x_ref - f.XVertice(i, 1) : 0;
        const auto v = [&](int j) { return P{f.XVertice(i, j) + dx, f.YVertice(i, j)}; };
        // Starter bars: the piece from vertex 3 on is stored ScostamentoAttesa to the right.
        const bool attesa = s.FerriAttesa == 1 && (Estremo(tipo, "_sin") || Estremo(tipo, "_des")) && nv >= 3;
        const P sx{attesa ? -kScostamentoAttesaMuro : 0, 0};
        for (int j = 1; j < nv; ++j) {
            if (attesa && j == 2) continue;
            const P spost = attesa && j >= 3 ? sx : P{0, 0};
            r.tratti.push_back({v(j) + spost, v(j + 1) + spost});
        }
        r.tratti.push_back({v(1), v(1) + P{f.DeltaXSin(i), f.DeltaYSin(i)}});
        r.tratti.push_back({v(nv) + sx, v(nv) + sx + P{f.DeltaXDes(i), f.DeltaYDes(i)}});
    };

    std::vector<FerroSezione> out;
    const auto ferro = [&](int i, bool sel) {
        FerroSezione r;
        r.indice = i;
        r.selezionato = sel;
        r.spessore = std::max(1, f.SpessoreLinea(i));
        if (i <= nf) fondazione(i, r);
        else stelo(i, r);
        out.push_back(std::move(r));
    };
    for (int i = 1; i <= t.NumFerri; ++i)
        if (i != t.FerroSel) ferro(i, false);
    if (t.FerroSel >= 1 && t.FerroSel <= t.NumFerri) ferro(t.FerroSel, true);
    return out;
}

void DisegnaProfiloMuro(const ProfiloMuroPunti& p, int colore) {
    auto& d = Disegno;
    d.UsaCoordAss = 0;
    if (d.PicDisegno) d.PicDisegno->set_draw_width(1);
    d.ColoreDis = colore;
    d.ColoreDXF = "     7";
    for (const SegmentoProfilo& s : p.segmenti) {
        d.X1 = s.da.x;
        d.Y1 = s.da.y;
        d.X2 = s.a.x;
        d.Y2 = s.a.y;
        Linea();
    }
    if (d.PicDisegno)
        for (const PuntoProfilo& q : p.punti_immagine) d.PicDisegno->pset(q.x, -q.y);
}

int ZonaRipartitoriDa(const std::string& t) {
    if (t == "LabRip1") return 1;
    if (t == "LabRip2") return 2;
    if (t == "LabRipFond") return 3;
    if (t == "LabRipDent") return 4;
    return 0;
}

ConteggiRipartitoriMuro Vista_SezioneMuro(platform::Surface& p, const SezioneMuroIngresso& s, int zona, int nf,
                                          const ConteggiRipartitoriMuro& prima, std::optional<ScalaSezione> scala) {
    auto& dis = Disegno;
    const int coloreDis = dis.ColoreDis, coloreTesto = dis.ColoreTesto;
    const std::string coloreDXF = dis.ColoreDXF;
    const double altQuote = OpzioniModulo.AltQuote;
    const platform::Color fore = p.fore_color();
    const platform::Font font = p.font();

    const MisuraSezione m = MisuraSezioneMuro(s.Muro, p.width_pixels(), p.height_pixels(), scala);
    p.cls();
    p.set_scale_top(0);
    p.set_scale_left(0);
    p.set_scale_width(m.scala.ScaleWidth);
    p.set_scale_height(m.scala.ScaleHeight);
    p.set_font_size(8.25);
    BandaTitolo(p, m.scala.ScaleWidth, kTitoloSezioneMuro);
    p.set_fore_color(platform::qb_color(0));

    dis.PicDisegno = &p;
    dis.NoRegDis = true;
    dis.DisegnoSuSchermo = true;
    DisegnaProfiloMuro(m.profilo, 6);
    p.set_draw_width(1);
    {
        QuoteSuVista q(p, 6 * m.r);
        for (const QuotaSezione& d : m.quote) DisegnaQuota(d.x1, d.y1, d.x2, d.y2, d.offset, d.size, d.codice, std::nullopt, d.spostamento);
    }

    const RipartitoriSezione rip = RipartitoriSezioneMuro(s, m.x0, m.y0, prima);
    const auto colore_zona = [&](int z) { return platform::qb_color(z == zona ? 12 : 4); };
    p.set_fill_style(platform::FillStyle::Solid);
    for (const PuntoRipartitore& d : rip.punti) {
        p.set_fill_color(colore_zona(d.zona));
        p.circle(d.x, -d.y, kRaggioFerroDis, colore_zona(d.zona));
    }
    dis.ColoreDis = 4;
    const platform::Color rosso = platform::qb_color(4);
    for (const LegaturaSezione& t : rip.legature) {
        p.set_fill_color(colore_zona(t.zona));
        const GeometriaLegatura g = LegaturaMuro(t, s.LunghezzaUncinoLegatura);
        Arco(g.settore_a.centro.x, -g.settore_a.centro.y, kRaggioLegatura, 4, g.settore_a.inizio, g.settore_a.fine);
        for (const SegmentoProfilo& l : g.tratti) {
            if (t.indice % 2 == 1)
                p.line(l.da.x, -l.da.y, l.a.x, -l.a.y, rosso);
            else
                LineaTratteggiata(l.da.x, l.da.y, l.a.x, l.a.y, 2, 3);
        }
        Arco(g.settore_b.centro.x, -g.settore_b.centro.y, kRaggioLegatura, 4, g.settore_b.inizio, g.settore_b.fine);
    }

    for (const FerroSezione& f : FerriSezioneMuro(s, m.x0, m.y0, nf)) {
        p.set_draw_width(f.spessore);
        const platform::Color c = platform::qb_color(f.selezionato ? 12 : 4);
        for (const SegmentoProfilo& l : f.tratti) p.line(l.da.x, -l.da.y, l.a.x, -l.a.y, c);
    }
    p.set_draw_width(1);
    p.set_fill_style(platform::FillStyle::Transparent);
    p.set_fore_color(fore);
    p.set_font(font);
    dis.ColoreDis = coloreDis;
    dis.ColoreTesto = coloreTesto;
    dis.ColoreDXF = coloreDXF;
    OpzioniModulo.AltQuote = altQuote;
    return rip.conteggi;
}

}  // namespace dunor
