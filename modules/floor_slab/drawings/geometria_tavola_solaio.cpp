#include "modules/floor_slab/drawings/geometria_tavola_solaio.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/util/limiti_opzioni.h"
#include "runtime/checked.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/math.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double at(const std::vector<double>& v, int i) {
    if (i < 0 || u(i) >= v.size()) rt::raise(rt::kSubscript, "index " + std::to_string(i) + " of a slab table");
    return v[u(i)];
}

// a \ b times b: the whole blocks of length b in a.
double blocchi(double a, double b) { return rt::int_div(a, b) * std::round(b); }

// The blocks are laid by whole centimetres of their depth: a depth that rounds to nothing (or
// beyond any slab) lays none, and the sheet stops naming the option to correct, with the bounds
// the options page takes, rather than on a division by zero. (The run refuses a depth outside
// them; one of options never set reaches the sheet.)
void controlla_profondita_blocchi(double Lb) {
    if (std::nearbyint(Lb) >= 1 && Lb <= 1e6) return;
    const LimiteOpzione l = LimiteDi(OpzioneModulo::Lateriz);
    rt::raise(rt::kInvalidCall, "block depth " + rt::number_text(Lb) + " cm",
              "la profondit\xC3\xA0 delle pignatte vale " + rt::number_text(Lb) +
                  " cm e non permette di disporle nel disegno esecutivo: correggere l'opzione "
                  "\"Dimensione profondit\xC3\xA0 delle pignatte.\" nelle opzioni del modulo con un valore fra " +
                  rt::number_text(l.minimo) + " e " + rt::number_text(l.massimo) + " cm.");
}

const std::string kDiam(rt::kDiameterSign);

double caratteri(const std::string& s) { return static_cast<double>(rt::len(s)); }

}  // namespace

// ---- ParteTavola ----------------------------------------------------------------------------

void ParteTavola::colori(int schermo, int dxf) {
    OpTavola o;
    o.tipo = OpTavola::Tipo::Colori;
    o.colore = schermo;
    o.dxf = dxf;
    op.push_back(o);
}

void ParteTavola::linea(double x1, double y1, double x2, double y2, bool assolute) {
    OpTavola o;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.assolute = assolute;
    op.push_back(o);
}

void ParteTavola::tratteggio(double x1, double y1, double x2, double y2, double tratto, double spazio) {
    OpTavola o;
    o.tipo = OpTavola::Tipo::Tratteggio;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.a = tratto, o.b = spazio;
    op.push_back(o);
}

void ParteTavola::testo(const std::string& t, double x, double y, double altezza) {
    OpTavola o;
    o.tipo = OpTavola::Tipo::Testo;
    o.testo = t;
    o.x1 = x, o.y1 = y, o.a = altezza;
    op.push_back(o);
}

void ParteTavola::punto(double x, double y, double raggio) {
    OpTavola o;
    o.tipo = OpTavola::Tipo::Punto;
    o.x1 = x, o.y1 = y, o.a = raggio;
    op.push_back(o);
}

void ParteTavola::quota(double x1, double y1, double x2, double y2, double offset, double size, const std::string& ancora,
                        std::optional<std::string> valore) {
    OpTavola o;
    o.tipo = OpTavola::Tipo::Quota;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.a = offset, o.b = size;
    o.testo = ancora;
    o.valore = std::move(valore);
    op.push_back(o);
}

void ParteTavola::catena(const std::vector<std::pair<double, double>>& punti, bool assolute) {
    for (std::size_t k = 1; k < punti.size(); ++k)
        linea(punti[k - 1].first, punti[k - 1].second, punti[k].first, punti[k].second, assolute);
}

std::vector<const OpTavola*> ParteTavola::di_tipo(OpTavola::Tipo t) const {
    std::vector<const OpTavola*> v;
    for (const OpTavola& o : op)
        if (o.tipo == t) v.push_back(&o);
    return v;
}

namespace {

// Appends the primitives of b to a, with its weight.
void aggiungi(ParteTavola& a, const ParteTavola& b) {
    a.op.insert(a.op.end(), b.op.begin(), b.op.end());
    a.Peso += b.Peso;
}

}  // namespace

// ---- the slab ---------------------------------------------------------------------------------

double GeometriaTavolaSolaio::LT() const {
    double s = 0;
    for (int k = 1; k <= n; ++k) s += at(L, k);
    return s;
}

double GeometriaTavolaSolaio::SL() const { return std::max(at(L, 0), at(B, 1) / 2); }
double GeometriaTavolaSolaio::SR() const { return std::max(at(L, n + 1), at(B, n + 1) / 2); }

double GeometriaTavolaSolaio::D(double x) const {
    const long k = rt::clng(x) - rt::clng(DeltaAscisse);
    if (k < 0 || static_cast<std::size_t>(k) >= QuotaFerriInf.size())
        rt::raise(rt::kSubscript, "effective depth at abscissa " + std::to_string(x) + " outside the table");
    return QuotaFerriInf[static_cast<std::size_t>(k)];
}

GeometriaTavolaSolaio GeometriaTavolaDa(const SolaioArmature& s, double fascia_piena, const std::string& ripartizione,
                                        const OpzioniTavolaSolaio& o) {
    GeometriaTavolaSolaio g;
    g.n = s.N;
    g.L.assign(u(s.N + 2), 0.0);
    g.B.assign(u(s.N + 2), 0.0);
    g.A.assign(u(s.N + 2), 0.0);
    g.XA.assign(u(s.N + 2), 0.0);
    for (int k = 0; k <= s.N + 1; ++k) {
        g.L[u(k)] = s.Luce(k);
        g.XA[u(k)] = s.X(k);
        if (k >= 1) {
            g.B[u(k)] = s.Base(k);
            g.A[u(k)] = u(k) < s.HAppoggio.size() ? s.HAppoggio[u(k)] : 0.0;
        }
    }
    g.h = s.AltezzaSolaio;
    g.hs = s.AltezzaSbalzoSin;
    g.hd = s.AltezzaSbalzoDes;
    g.Ss = s.SpessoreSoletta;
    g.bw = s.LarghezzaNervatura;
    g.i = s.InterasseTravetti;
    g.c = s.Copriferro;
    g.FP = fascia_piena;
    g.QuotaFerriInf = s.QuotaFerriInf;
    g.DeltaAscisse = DeltaAscisseSolaio(s);
    g.ArmRipartizione = ripartizione;
    g.o = o;
    return g;
}

std::optional<double> PassoRipartitori(const std::string& rip) {
    const std::size_t p = rip.find('/');
    if (p == std::string::npos) return std::nullopt;
    const std::string dopo = rt::trim(std::string_view(rip).substr(p + 1));
    if (dopo.empty() || !((dopo[0] >= '0' && dopo[0] <= '9') || dopo[0] == '.')) return std::nullopt;
    const double s = rt::val(dopo);
    if (!(s > 0) || !std::isfinite(s)) return std::nullopt;
    return s;
}

std::string FerroRipartitore(const std::string& rip) {
    const std::size_t p = rip.find('/');
    return "1" + rt::trim(std::string_view(rip).substr(0, p));
}

// ---- the driver ---------------------------------------------------------------------------

ScalaMomentiTavolaSolaio ScalaMomentiSolaio(double Mmax) {
    ScalaMomentiTavolaSolaio r;
    long s = rt::int_div(Mmax, 110);
    if (s % 5 != 0) s = s - (s % 5) + 5;
    if (s == 0) s = 1;
    r.s = static_cast<int>(s);
    r.H = std::fabs(Mmax / static_cast<double>(s));
    return r;
}

ParteTavola CorniceMomenti(const GeometriaTavolaSolaio& g, double x0, double y0) {
    ParteTavola p;
    p.colori(3, 2);
    const double xn = at(g.XA, g.n + 1);
    p.linea(x0, y0, xn, y0);
    if (at(g.L, 0) > 0) p.linea(x0, y0, x0 - at(g.L, 0), y0);
    if (at(g.L, g.n + 1) > 0) p.linea(xn, y0, xn + at(g.L, g.n + 1), y0);
    for (int k = 1; k <= g.n + 1; ++k) {
        const double x = at(g.XA, k);
        p.linea(x, y0, x - 5, y0 - 9);
        p.linea(x - 5, y0 - 9, x + 5, y0 - 9);
        p.linea(x + 5, y0 - 9, x, y0);
    }
    return p;
}

double PesoFerroTavolaSolaio(const FerriLongTab& f, int i, double interasse) {
    const std::string etichetta = f.TestoFerro(i).str();
    const std::size_t uguale = etichetta.find('=');
    const double l = uguale == std::string::npos ? 0 : rt::val(std::string_view(etichetta).substr(uguale + 1));
    const std::string s = std::to_string(f.NumFerriGruppo(i)) + kDiam + std::to_string(f.Diametro(i));
    return PesoFerri(s, l) * rt::checked_div(100, interasse);
}

ParteTavola LineeAppoggio(const GeometriaTavolaSolaio& g, double x0, double yrif, double coord_min_ferri) {
    ParteTavola p;
    p.colori(8, 8);
    const double ya = yrif - 20, yb = yrif + coord_min_ferri + 100;
    double x = x0;
    for (int k = 1; k <= g.n + 1; ++k) {
        if (k > 1) x += at(g.L, k - 1);
        p.linea(x, ya, x, ya - 4);
        for (double y = ya; y >= yb; y -= 12) p.linea(x, y - 12, x, y - 16);
    }
    return p;
}

ParteTavola TitoloTavolaSolaio(double x0, double y0, double momento_max_appoggi, int s, double alt_titolo,
                               const std::string& um_forza, double cima) {
    ParteTavola p;
    OpTavola c;
    c.tipo = OpTavola::Tipo::Colori;
    c.colore = -1;  // ColoreDis as it is
    c.dxf = 3;
    p.op.push_back(c);
    const double x = x0 + 50;
    const double y = std::max(momento_max_appoggi == 0 ? y0 + 100 : y0 + 2 * momento_max_appoggi / s,
                              cima + 3.5 * alt_titolo);
    const std::size_t q = um_forza.find('[');
    const std::string unita = q == std::string::npos ? um_forza : um_forza.substr(q + 1);
    p.testo("SOLAIO IN LATERO-CEMENTO ", x, y, alt_titolo);
    p.testo("S.L. 1 u = 100 cm", x, y - 1.5 * alt_titolo, alt_titolo);
    p.testo("S.M. 1 u = " + std::to_string(s) + " " + unita + "m", x, y - 3 * alt_titolo, alt_titolo);
    return p;
}

double CimaSegmenti(const std::vector<SegmentoInviluppo>& segmenti, double x1, double x2) {
    double cima = -1e300;
    for (const SegmentoInviluppo& g : segmenti) {
        if (std::max(g.x1, g.x2) < x1 || std::min(g.x1, g.x2) > x2) continue;
        if (g.x1 == g.x2) {
            cima = std::max({cima, g.y1, g.y2});
            continue;
        }
        // The segment's ends within [x1, x2], on its line.
        for (const double x : {std::clamp(g.x1, x1, x2), std::clamp(g.x2, x1, x2)})
            cima = std::max(cima, g.y1 + (g.y2 - g.y1) * (x - g.x1) / (g.x2 - g.x1));
    }
    return cima;
}

// ---- section A-A ----------------------------------------------------------------------------

LivelliSezioneAA LivelliAA(const GeometriaTavolaSolaio& g, double yA) {
    LivelliSezioneAA l;
    l.yA = yA;
    l.yT = yA + at(g.A, 1);
    l.yS = l.yT - g.h;
    return l;
}

std::vector<std::vector<std::pair<double, double>>> ContornoSezioneAA(const GeometriaTavolaSolaio& g, double x0,
                                                                      double yA) {
    const LivelliSezioneAA l = LivelliAA(g, yA);
    const int n = g.n;
    const double B1 = at(g.B, 1), L0 = at(g.L, 0), Ln = at(g.L, n + 1), Bn = at(g.B, n + 1);
    std::vector<std::pair<double, double>> sx{{x0 - B1 / 2, yA}};
    if (L0 > 0) {
        sx.push_back({x0 - B1 / 2, l.yS});
        sx.push_back({x0 - L0, l.yS});
        sx.push_back({x0 - L0, l.yS + g.hs});
        sx.push_back({x0 - B1 / 2, l.yS + g.hs});
        sx.push_back({x0 - B1 / 2, l.yS + g.hs + g.h - g.hs});
    } else {
        sx.push_back({x0 - B1 / 2, yA + at(g.A, 1)});
    }
    const std::vector<std::pair<double, double>> sopra{{x0 - B1 / 2, l.yT}, {x0 + g.LT() + Bn / 2, l.yT}};
    std::vector<std::pair<double, double>> sotto{{x0 - B1 / 2, yA}};
    double x = x0 + B1 / 2, y = yA;
    sotto.push_back({x, y});
    for (int k = 1; k <= n; ++k) {
        y += at(g.A, k) - g.h;
        sotto.push_back({x, y});
        x += at(g.L, k) - at(g.B, k) / 2 - at(g.B, k + 1) / 2;
        sotto.push_back({x, y});
        y -= at(g.A, k + 1) - g.h;
        sotto.push_back({x, y});
        x += at(g.B, k + 1);
        sotto.push_back({x, y});
    }
    if (Ln > 0) {
        y += at(g.A, n + 1) - g.h;
        sotto.push_back({x, y});
        x += Ln - Bn / 2;
        sotto.push_back({x, y});
        y += g.hd;
        sotto.push_back({x, y});
        x -= Ln - Bn / 2;
        sotto.push_back({x, y});
        y += g.h - g.hd;
        sotto.push_back({x, y});
    } else {
        y += at(g.A, n + 1);
        sotto.push_back({x, y});
    }
    return {sx, sopra, sotto};
}

namespace {

ParteTavola titolo_contorno_aa(const GeometriaTavolaSolaio& g, double x0, double yA) {
    ParteTavola p;
    p.colori(4, 2);
    p.testo("Sez. A-A", x0 + g.LT() / 2 - 10, yA + at(g.A, 1) + 40 + g.o.AltTitolo, g.o.AltTitolo);
    for (const auto& c : ContornoSezioneAA(g, x0, yA)) p.catena(c);
    return p;
}

// The end of a bar at P: two legs (vertical, then horizontal) when its code is the kind's
// two-leg code, otherwise one leg.
void estremo(ParteTavola& p, double x, double y, double codice, double due_gambe, double dx, double dy) {
    if (codice == due_gambe) {
        p.linea(x, y, x, y + dy, true);
        p.linea(x, y + dy, x + dx, y + dy, true);
    } else {
        p.linea(x, y, x + dx, y + dy, true);
    }
}

void dot(ParteTavola& p, std::vector<PuntoFerro>* v, double x, double y, double r, bool pesato) {
    p.punto(x, y, r);
    if (v) v->push_back({x, y, r, pesato});
}

// The distribution dots of A-A: the left cantilever and the spans (destro false) or the right
// cantilever; the weighed ones add one bar over 100 cm each.
ParteTavola ripartitori_aa(const GeometriaTavolaSolaio& g, double x0, double yA, bool destro, std::vector<PuntoFerro>* v) {
    ParteTavola p;
    const LivelliSezioneAA l = LivelliAA(g, yA);
    const std::optional<double> sr = PassoRipartitori(g.ArmRipartizione);
    const double peso = sr ? PesoFerri(FerroRipartitore(g.ArmRipartizione), 100) : 0;
    const int n = g.n;
    const double B1 = at(g.B, 1), Bn = at(g.B, n + 1), L0 = at(g.L, 0), Ln = at(g.L, n + 1), LT = g.LT(), c = g.c;
    const auto fila = [&](double x, double y, double lunghezza, double verso) {
        if (!sr) return;
        // The first dot always; then one more for every whole spacing of the length.
        const int piu = std::max(0, static_cast<int>(rt::int_floor(lunghezza / *sr)));
        for (int k = 0; k <= piu; ++k) {
            dot(p, v, x + verso * k * *sr, y, 0.5, true);
            p.Peso += peso;
        }
    };
    if (!destro) {
        if (L0 > 0) {
            fila(x0 - B1 / 2, l.yS + c + g.hns() + 0.5, L0 - B1 / 2 - c - 2, -1);
            const double xt = x0 - L0 + c + 0.75;
            dot(p, v, xt, l.yS + c + 0.75, 0.75, false);
            dot(p, v, xt, l.yS + c + g.hns() - 0.75, 0.75, false);
        }
        fila(x0 + B1 / 2 + 0.5, l.yS + c + g.hn() + 0.5, LT - B1 / 2 - Bn / 2, 1);
    } else if (Ln > 0) {
        fila(x0 + LT + Bn / 2 + 0.5, l.yS + c + g.hnd() + 0.5, Ln - Bn / 2 - c - 2, 1);
        const double xt = x0 + LT + Ln - c - 0.75;
        dot(p, v, xt, l.yS + c + 0.75, 0.75, false);
        dot(p, v, xt, l.yS + c + g.hnd() - 0.75, 0.75, false);
    }
    return p;
}

// The stirrup of a rib: the rectangle, then its two closing strokes at the top-left corner.
void staffa_nervatura(ParteTavola& p, double xa, double ya, double xb, double yb) {
    p.linea(xa, ya, xb, ya);
    p.linea(xb, yb, xb, ya);
    p.linea(xb, yb, xa, yb);
    p.linea(xa, ya, xa, yb);
    p.linea(xa + 1.5, yb, xa + 4.5, yb - 3);
    p.linea(xa, yb - 1.5, xa + 3, yb - 4.5);
}

}  // namespace

std::vector<PuntoFerro> PuntiRipartitoriAA(const GeometriaTavolaSolaio& g, double x0, double yA) {
    std::vector<PuntoFerro> v;
    ripartitori_aa(g, x0, yA, false, &v);
    ripartitori_aa(g, x0, yA, true, &v);
    return v;
}

ParteTavola FerriSezioneAA(const GeometriaTavolaSolaio& g, const FerriLongTab& f, int num_ferri,
                           const std::vector<std::string>& codici, double yT) {
    ParteTavola p;
    p.colori(12, 1);
    const double c = g.c, h = g.h;
    const int n = g.n;
    for (int i = 1; i <= num_ferri; ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const auto X = [&](int k) { return f.XVertice(i, k); };
        const auto Y = [&](int k) { return f.YVertice(i, k); };
        const double Ls = f.LancSin(i), Ld = f.LancDes(i), Lp = f.LunghezzaFerro(i);
        const double es = f.EstremoSin(i), ed = f.EstremoDes(i);
        const double dxs = f.DeltaXSin(i), dys = f.DeltaYSin(i), dxd = f.DeltaXDes(i), dyd = f.DeltaYDes(i);
        const auto fine = [&](double xs, double ys, double codice_s, double xd, double yd, double codice_d) {
            estremo(p, xs, ys, es, codice_s, dxs, dys);
            estremo(p, xd, yd, ed, codice_d, dxd, dyd);
        };
        const auto L = [&](double x1, double y1, double x2, double y2) { p.linea(x1, y1, x2, y2, true); };
        const double yTc = yT - c;
        if (tipo == "dir_sup") {
            const int appoggio = u(i) < codici.size() ? AppoggioDelCodice(codici[u(i)]) : 0;
            double yt = yTc;
            if (appoggio == 1 && at(g.L, 0) > 0) yt = yTc - h + g.hs;
            else if (appoggio == n + 1 && at(g.L, n + 1) > 0) yt = yTc - h + g.hd;
            L(X(1) - Ls, yt, X(2) + Ld, yt);
            fine(X(1) - Ls, yt, 2700, X(2) + Ld, yt, 270180);
        } else if (tipo == "dir_inf") {
            const double yb = yT - g.D(X(1) + Lp / 2);
            L(X(1) - Ls, yb, X(2) + Ld, yb);
            fine(X(1) - Ls, yb, 900, X(2) + Ld, yb, 90180);
        } else if (tipo == "sup_inf") {
            const double y3 = yT - g.D(X(3));
            L(X(1) - Ls, yTc, X(2), yTc);
            L(X(3), y3, X(2), yTc);
            L(X(3), y3, X(4) + Ld, y3);
            fine(X(1) - Ls, yTc, 2700, X(4) + Ld, yT - g.D(X(4) - 1), 90180);
        } else if (tipo == "inf_sup") {
            const double y2 = yT - g.D(X(2));
            L(X(1) - Ls, y2, X(2), y2);
            L(X(3), yTc, X(2), y2);
            L(X(3), yTc, X(4) + Ld, yTc);
            fine(X(1) - Ls, y2, 900, X(4) + Ld, yTc, 270180);
        } else if (tipo == "pie_inf") {
            const double yb = yT - h + c, ya = yb + Y(2) - Y(3), yc = yb + Y(5) - Y(4);
            L(X(1) - Ls, ya, X(2), ya);
            L(X(3), yb, X(2), ya);
            L(X(3), yb, X(4), yb);
            L(X(5), yc, X(4), yb);
            L(X(5), yc, X(6) + Ld, yc);
            fine(X(1) - Ls, ya, 2700, X(6) + Ld, yc, 270180);
        } else if (tipo == "pie_sup") {
            const double y2 = yT - g.D(X(2)), y5 = yT - g.D(X(5));
            L(X(1) - Ls, y2, X(2), y2);
            L(X(3), yTc, X(2), y2);
            L(X(3), yTc, X(4), yTc);
            L(X(5), y5, X(4), yTc);
            L(X(5), y5, X(6) + Ld, y5);
            fine(X(1) - Ls, y2, 900, X(6) + Ld, yT - g.D(X(6) - 1), 90180);
        } else if (tipo == "mol_sin") {
            const double ym = yTc - h + g.hs, yn = ym - g.hns();
            L(X(1) + Ls, ym, X(2), ym);
            L(X(2), yn, X(2), ym);
            L(X(2), yn, X(4) + Ld, yn);
            fine(X(1) + Ls, ym, 2700, X(4) + Ld, yn, 90180);
        } else if (tipo == "mol_des") {
            const double ym = yTc - h + g.hd, yn = ym - g.hnd();
            L(X(1) - Ls, ym, X(2), ym);
            L(X(2), yn, X(2), ym);
            L(X(2), yn, X(4) - Ld, yn);
            fine(X(1) - Ls, ym, 2700, X(4) - Ld, yn, 90180);
        }
    }
    return p;
}

std::vector<NervaturaAA> NervatureAA(const GeometriaTavolaSolaio& g) {
    std::vector<NervaturaAA> v;
    for (int k = 1; k <= g.n; ++k) {
        if (!(at(g.L, k) >= g.o.LuceRipart)) continue;
        const LayoutCampata c = LayoutLateriziCampata(at(g.L, k), at(g.B, k), at(g.B, k + 1), g.FP, g.o.Lateriz,
                                                      g.o.LuceRipart, at(g.XA, k) + at(g.B, k) / 2);
        v.push_back({k, c.Gruppi.front().xb, c.w});
    }
    return v;
}

namespace {

ParteTavola nervature_aa(const GeometriaTavolaSolaio& g, double yA) {
    ParteTavola p;
    p.colori(12, 1);
    const double yS = LivelliAA(g, yA).yS, c = g.c, h = g.h;
    for (const NervaturaAA& r : NervatureAA(g)) {
        const double xr = r.xr, b = r.b;
        p.punto(xr + c + 0.75, yS + c + 0.75, 0.75);
        p.punto(xr + b - c - 0.75, yS + c + 0.75, 0.75);
        p.punto(xr + b - c - 0.75, yS + h - c - 0.75, 0.75);
        p.punto(xr + c + 0.75, yS + h - c - 0.75, 0.75);
        staffa_nervatura(p, xr + c, yS + c, xr + b - c, yS + h - c);
    }
    return p;
}

// A note: the underline from the leader's end (xj, yj) and the text above it.
void nota(ParteTavola& p, const std::string& t, double xj, double yj, double alt) {
    p.linea(xj, yj, xj + 2 + alt * 0.9 * caratteri(t), yj);
    p.testo(t, xj + 2, yj + 2, alt);
}

}  // namespace

ParteTavola SezioneAA(const GeometriaTavolaSolaio& g, const FerriLongTab& f, int num_ferri,
                      const std::vector<std::string>& codici, double x0, double yA) {
    ParteTavola p = titolo_contorno_aa(g, x0, yA);
    aggiungi(p, FerriSezioneAA(g, f, num_ferri, codici, LivelliAA(g, yA).yT));
    aggiungi(p, ripartitori_aa(g, x0, yA, false, nullptr));
    aggiungi(p, ripartitori_aa(g, x0, yA, true, nullptr));
    aggiungi(p, nervature_aa(g, yA));
    return p;
}

ParteTavola NoteSezioneAA(const GeometriaTavolaSolaio& g, double x0, double yA) {
    ParteTavola p;
    p.colori(7, 8);
    const LivelliSezioneAA l = LivelliAA(g, yA);
    const double alt = g.o.AltTesto, c = g.c;
    const int n = g.n;
    if (const std::optional<double> sr = PassoRipartitori(g.ArmRipartizione)) {
        const double xl = g.LT() < 200 ? x0 + at(g.B, 1) / 2 + 1 : x0 + at(g.B, 1) / 2 + 1 + 3 * *sr;
        const double yl = l.yS + c + g.hn() + 0.75;
        for (int k = 0; k < 3; ++k) p.linea(xl + k * *sr, yl, xl + 80, yl + 30);
        nota(p, "Ripartitori " + g.ArmRipartizione, xl + 80, yl + 30, alt);
    }
    const std::string bordo = "2" + kDiam + "10";
    const double yb = l.yS + c + 0.75;
    if (at(g.L, 0) > 0) {
        const double xt = x0 - at(g.L, 0) + c + 0.75;
        const double xj = xt + 30, yj = yb - 0.75 + g.hns() + 20;
        p.linea(xt, yb, xj, yj);
        p.linea(xj, yj, xt, yj - 20.75);
        nota(p, bordo, xj, yj, alt);
        p.Peso += PesoFerri(bordo, 100);
    }
    if (at(g.L, n + 1) > 0) {
        const double xt = at(g.XA, n + 1) + at(g.L, n + 1) - c - 0.75;
        const double xj = xt + 15, yj = yb - 0.75 + g.hnd() + 12;
        p.linea(xt, yb, xj, yj);
        p.linea(xj, yj, xt, yj - 12.75);
        nota(p, bordo, xj, yj, alt);
        p.Peso += PesoFerri(bordo, 100);
    }
    return p;
}

// ---- the block layout -----------------------------------------------------------------------

LayoutCampata LayoutLateriziCampata(double L, double B1, double B2, double FP, double Lb, double Lr, double xf) {
    controlla_profondita_blocchi(Lb);
    LayoutCampata c;
    c.Lc = L - B1 / 2 - B2 / 2;
    if (L >= Lr) {
        c.Nervatura = true;
        c.A = c.Lc - 2 * FP - 10;
        c.T = blocchi(c.A, Lb);
        c.R = c.A - c.T;
        c.w = c.R >= 5 ? 15 : 10;
        c.e = FP + (c.R + 10 - c.w) / 2;
        c.T1 = blocchi(c.T / 2, Lb);
        c.T2 = c.T - c.T1;
        const double a = xf + c.e;
        c.Gruppi = {{a, a + c.T1}, {a + c.T1 + c.w, a + c.T1 + c.w + c.T2}};
    } else {
        c.A = c.Lc - 2 * FP;
        c.T = blocchi(c.A, Lb);
        c.R = c.A - c.T;
        c.e = FP + c.R / 2;
        c.Gruppi = {{xf + c.e, xf + c.e + c.T}};
    }
    c.Blocchi = rt::checked_div(c.T, Lb);
    return c;
}

LayoutSbalzo LayoutLateriziSbalzo(double S, double B, double FP, double Lb, double Cd, double xt, bool sinistro) {
    LayoutSbalzo s;
    if (!(S >= Lb + B / 2 + FP + Cd)) return s;
    controlla_profondita_blocchi(Lb);
    s.ConBlocchi = true;
    s.A = S - B / 2 - FP - Cd;
    s.T = blocchi(s.A, Lb);
    s.R = s.A - s.T;
    s.e = s.R >= 5 ? Cd + 5 : Cd;
    s.Gruppo = sinistro ? GruppoLaterizi{xt + s.e, xt + s.e + s.T} : GruppoLaterizi{xt - s.e - s.T, xt - s.e};
    s.Blocchi = rt::checked_div(s.T, Lb);
    return s;
}

// ---- formwork plan ------------------------------------------------------------------------

ParteTavola GruppoPianta(double xa, double xb, double Yb, double bw, double i) {
    ParteTavola p;
    const double b = i - bw, top = Yb + 220;
    const int N = rt::int_div(220, i) + 1;
    double y = Yb + bw;
    for (int k = 1; k <= N; ++k) {
        if (y > top) break;
        p.linea(xa, y, xb, y);
        y += b;
        if (y > top) break;
        p.linea(xa, y, xb, y);
        y += bw;
    }
    for (const double x : {xa, xb})
        for (int k = 1; k <= N; ++k) {
            const double yk = Yb + bw + (k - 1) * i;
            if (yk > top) break;
            p.linea(x, yk, x, std::min(yk + b, top));
        }
    return p;
}

ParteTavola PiantaCarpenteria(const GeometriaTavolaSolaio& g, double x0, double y0, ConteggiCarpenteria& cn) {
    ParteTavola p;
    const int n = g.n;
    const double LT = g.LT(), SL = g.SL(), SR = g.SR(), i = g.i, bw = g.bw, b = i - bw;
    const double X0 = x0 + LT + at(g.L, 0) + at(g.L, n + 1) + 150;
    const double Yb = y0 - 110;
    const double alt = g.o.AltTesto, Lb = g.o.Lateriz;
    std::vector<double> Ax(u(n + 2), X0);
    for (int j = 2; j <= n + 1; ++j) Ax[u(j)] = Ax[u(j - 1)] + at(g.L, j - 1);
    const auto B = [&](int j) { return at(g.B, j); };
    const auto qa = [&](double xa, double xb) { p.quota(xa, Yb, xb, Yb, -35, 5, "Q_AC"); };
    const auto gruppo = [&](double xa, double xb) {
        p.colori(1, 5);
        aggiungi(p, GruppoPianta(xa, xb, Yb, bw, i));
        p.colori(7, 8);
    };

    // 0. Title.
    p.colori(2, 3);
    const std::string titolo = "PIANTA CARPENTERIA";
    p.testo(titolo, X0 + LT / 2 - (0.7 * g.o.AltTitolo * caratteri(titolo)) / 2, Yb + 220 + 50, g.o.AltTitolo);

    // 1. Traces of the section planes.
    p.colori(5, 2);
    const double xl = X0 - SL - 15, xr = X0 + LT + SR + 15;
    for (const auto& [y, lettera] : {std::pair{Yb + i + bw / 2, std::string("A")}, std::pair{Yb + bw + b / 2, std::string("B")}}) {
        p.tratteggio(xl, y, xr, y, 5, 2);
        p.testo(lettera, xl - 0.9 * alt, y + 15 - alt, alt);
        p.testo(lettera, xr + 4, y + 15 - alt, alt);
        p.linea(xl, y, xl, y + 15);
        p.linea(xr, y, xr, y + 15);
    }
    const double xC = X0 + at(g.L, 1) / 4;
    p.tratteggio(xC, Yb - 15, xC, Yb + 235, 5, 2);
    p.testo("C", xC + 19, Yb - 15 - alt / 3, alt);
    p.testo("C", xC + 19, Yb + 235 - 2 * alt / 3, alt);
    p.linea(xC, Yb - 15, xC + 15, Yb - 15);
    p.linea(xC, Yb + 235, xC + 15, Yb + 235);

    // 2. Strip and supports.
    p.tratteggio(X0 - SL - 20, Yb, X0 + LT + SR + 20, Yb, 8, 5);
    p.tratteggio(X0 - SL - 20, Yb + 220, X0 + LT + SR + 20, Yb + 220, 8, 5);
    p.linea(X0 - SL, Yb, X0 - SL, Yb + 220);
    p.colori(7, 8);
    const auto faccia = [&](double x) { p.tratteggio(x, Yb, x, Yb + 220, 5, 2); };
    if (SL > B(1) / 2) faccia(X0 - B(1) / 2);
    faccia(X0 + B(1) / 2);
    for (int j = 2; j <= n; ++j) {
        faccia(Ax[u(j)] - B(j) / 2);
        faccia(Ax[u(j)] + B(j) / 2);
    }
    faccia(Ax[u(n + 1)] - B(n + 1) / 2);
    if (SR > B(n + 1) / 2) faccia(Ax[u(n + 1)] + B(n + 1) / 2);
    p.colori(5, 2);
    p.linea(X0 + LT + SR, Yb, X0 + LT + SR, Yb + 220);

    // 3. Left cantilever and spans.
    p.colori(7, 8);
    const LayoutSbalzo ss = LayoutLateriziSbalzo(SL, B(1), g.FP, Lb, g.o.Cordolo, X0 - SL, true);
    if (ss.ConBlocchi) {
        if (ss.Gruppo.xa - (X0 - SL) > 0) qa(X0 - SL, ss.Gruppo.xa);
        if (ss.T > 0) qa(ss.Gruppo.xa, ss.Gruppo.xb);
        if (X0 - B(1) / 2 - ss.Gruppo.xb > 0) qa(ss.Gruppo.xb, X0 - B(1) / 2);
        if (B(1) > 0) qa(X0 - B(1) / 2, X0 + B(1) / 2);
        gruppo(ss.Gruppo.xa, ss.Gruppo.xb);
        cn.NumLateriziSbalzoSin += ss.Blocchi;
    } else {
        if (SL > B(1) / 2) qa(X0 - SL, X0 - B(1) / 2);
        if (B(1) > 0) qa(X0 - B(1) / 2, X0 + B(1) / 2);
    }
    cn.NumNervRip10 = cn.NumNervRip15 = 0;
    cn.LarghezzaNervRip.assign(u(n + 1), 0.0);
    for (int j = 1; j <= n; ++j) {
        const LayoutCampata c =
            LayoutLateriziCampata(at(g.L, j), B(j), B(j + 1), g.FP, Lb, g.o.LuceRipart, Ax[u(j)] + B(j) / 2);
        if (c.Nervatura) {
            (c.w == 15 ? cn.NumNervRip15 : cn.NumNervRip10) += 1;
            cn.LarghezzaNervRip[u(j)] = c.w;
        }
        const GruppoLaterizi& g1 = c.Gruppi.front();
        if (c.e > 0) qa(Ax[u(j)] + B(j) / 2, g1.xa);
        if (g1.xb - g1.xa > 0) qa(g1.xa, g1.xb);
        gruppo(g1.xa, g1.xb);
        const GruppoLaterizi& ultimo = c.Gruppi.back();
        if (c.Nervatura) {
            if (c.w > 0) qa(g1.xb, ultimo.xa);
            if (ultimo.xb - ultimo.xa > 0) qa(ultimo.xa, ultimo.xb);
            gruppo(ultimo.xa, ultimo.xb);
        }
        if (c.e > 0) qa(ultimo.xb, ultimo.xb + c.e);
        if (B(j + 1) > 0) qa(Ax[u(j + 1)] - B(j + 1) / 2, Ax[u(j + 1)] + B(j + 1) / 2);
        cn.NumLateriziCampate += c.Blocchi;
    }

    // 4. Right cantilever, then the counts per metre of width.
    const double xfine = X0 + LT + SR;
    const LayoutSbalzo sd = LayoutLateriziSbalzo(SR, B(n + 1), g.FP, Lb, g.o.Cordolo, xfine, false);
    if (sd.ConBlocchi) {
        if (sd.Gruppo.xa - (Ax[u(n + 1)] + B(n + 1) / 2) > 0) qa(Ax[u(n + 1)] + B(n + 1) / 2, sd.Gruppo.xa);
        if (sd.T > 0) qa(sd.Gruppo.xa, sd.Gruppo.xb);
        if (xfine - sd.Gruppo.xb > 0) qa(sd.Gruppo.xb, xfine);
        gruppo(sd.Gruppo.xa, sd.Gruppo.xb);
        cn.NumLateriziSbalzoDes += sd.Blocchi;
    } else if (SR > B(n + 1) / 2) {
        qa(Ax[u(n + 1)] + B(n + 1) / 2, xfine);
    }
    const double per_metro = rt::checked_div(100, i);
    cn.NumLateriziCampate *= per_metro;
    cn.NumLateriziSbalzoSin *= per_metro;
    cn.NumLateriziSbalzoDes *= per_metro;

    // 5. Overall dimensions.
    p.colori(7, 8);
    const auto qt = [&](double xa, double xb) { p.quota(xa, Yb, xb, Yb, -60, 5, "Q_AC"); };
    if (SL > 0) qt(X0 - SL, X0);
    for (int j = 1; j <= n; ++j) qt(Ax[u(j)], Ax[u(j + 1)]);
    if (SR > 0) qt(X0 + LT, xfine);
    p.quota(xfine, Yb, xfine, Yb + 220, -40, 5, "Q_BC");
    return p;
}

// ---- section B-B --------------------------------------------------------------------------

ParteTavola SezioneBB(const GeometriaTavolaSolaio& g, double x0, double yBase, ConteggiCarpenteria& cn) {
    ParteTavola p;
    const int n = g.n;
    const double LT = g.LT(), SL = g.SL(), SR = g.SR(), Hs = g.h, Hl = g.hs, Hr = g.hd, c = g.c;
    const double Lb = g.o.Lateriz, FP = g.FP;
    const double X0 = x0 + LT + SL + SR + 150;
    const double Yb = yBase, Yt = Yb + at(g.A, 1), Yu = Yt - Hs;
    std::vector<double> Ax(u(n + 2), X0);
    for (int j = 2; j <= n + 1; ++j) Ax[u(j)] = Ax[u(j - 1)] + at(g.L, j - 1);
    const auto B = [&](int j) { return at(g.B, j); };
    const auto H = [&](int j) { return at(g.A, j); };

    // 6. Title and outline.
    p.colori(4, 2);
    p.testo("Sez. B-B", X0 + LT / 2 - 10, Yb + H(1) + 40 + g.o.AltTitolo, g.o.AltTitolo);
    p.linea(X0 - B(1) / 2, Yb, X0 + B(1) / 2, Yb);
    p.linea(X0 + B(1) / 2, Yu, X0 + B(1) / 2, Yb);
    for (int j = 1; j <= n; ++j) {
        const double xa = Ax[u(j)] + B(j) / 2, xb = Ax[u(j + 1)] - B(j + 1) / 2, yf = Yt - H(j + 1);
        p.linea(xa, Yu, xb, Yu);
        p.linea(xb, Yu, xb, yf);
        p.linea(xb, yf, xb + B(j + 1), yf);
        if (j < n) p.linea(xb + B(j + 1), yf, xb + B(j + 1), Yu);
    }
    const double xe = Ax[u(n + 1)] + B(n + 1) / 2, xfine = X0 + LT + SR;
    if (SR > B(n + 1) / 2) {
        p.catena({{xe, Yt - H(n + 1)}, {xe, Yu}, {xfine, Yu}, {xfine, Yu + Hr}, {xe, Yu + Hr}, {xe, Yt}});
    } else {
        p.linea(xe, Yt - H(n + 1), xe, Yt);
    }
    p.linea(xe, Yt, X0 - B(1) / 2, Yt);
    const double xs = X0 - B(1) / 2, xinizio = X0 - SL;
    if (SL > B(1) / 2) {
        p.catena({{xs, Yt}, {xs, Yu + Hl}, {xinizio, Yu + Hl}, {xinizio, Yu}, {xs, Yu}, {xs, Yb}});
    } else {
        p.linea(xs, Yt, xs, Yb);
    }

    // 7. Blocks of the left cantilever and of the spans.
    const auto gruppo = [&](double xa, double xb, double hb) {
        for (int k = 1; k <= 4; ++k) p.linea(xa, Yu + k * hb / 4, xb, Yu + k * hb / 4);
        p.linea(xa, Yu, xa, Yu + hb);
        p.linea(xb, Yu, xb, Yu + hb);
    };
    p.colori(1, 5);
    const LayoutSbalzo ss = LayoutLateriziSbalzo(SL, B(1), FP, Lb, g.o.Cordolo, xinizio, true);
    if (ss.ConBlocchi) gruppo(ss.Gruppo.xa, ss.Gruppo.xb, Hl - g.Ss);
    // The end of each span's first block group, where its rib starts (none: the span has none).
    std::vector<std::optional<double>> inizio_nervatura(u(n + 1));
    std::vector<LayoutCampata> layout(u(n + 1));
    for (int j = 1; j <= n; ++j) {
        layout[u(j)] = LayoutLateriziCampata(at(g.L, j), B(j), B(j + 1), FP, Lb, g.o.LuceRipart, Ax[u(j)] + B(j) / 2);
        const LayoutCampata& l = layout[u(j)];
        if (!(at(g.L, j) >= Lb + 2 * FP)) continue;
        for (const GruppoLaterizi& gr : l.Gruppi) gruppo(gr.xa, gr.xb, Hs - g.Ss);
        if (l.Nervatura) {
            inizio_nervatura[u(j)] = l.Gruppi.front().xb;
            p.colori(7, 8);
            p.quota(l.Gruppi.front().xb, Yu, l.Gruppi.front().xb + l.w, Yu, -35, 5, "Q_AC");
            p.colori(1, 5);
        }
    }

    // 8. Blocks of the right cantilever, then the depths.
    const LayoutSbalzo sd = LayoutLateriziSbalzo(SR, B(n + 1), FP, Lb, g.o.Cordolo, xfine, false);
    if (sd.ConBlocchi) gruppo(sd.Gruppo.xa, sd.Gruppo.xb, Hr - g.Ss);
    p.colori(7, 8);
    if (H(1) > Hs) p.quota(xinizio, Yb, xinizio, Yu, 20, 5, "Q_AC");
    p.quota(xinizio, Yu, xinizio, Yu + Hl, 20, 5, "Q_AC");
    if (H(n + 1) > Hs) p.quota(xfine, Yt - H(n + 1), xfine, Yu, -35, 5, "Q_AC");
    p.quota(xfine, Yu, xfine, Yu + Hr, -35, 5, "Q_AC");
    for (int j = 2; j <= n; ++j) p.quota(Ax[u(j)] + B(j) / 2, Yt - H(j), Ax[u(j)] + B(j) / 2, Yu, -10, 5, "Q_BC");

    // 9. Cantilever bars.
    cn.NumRipartitoriSezB = 0;
    p.colori(7, 8);
    const std::optional<double> s = PassoRipartitori(g.ArmRipartizione);
    const auto fila = [&](double x, double y, double lunghezza, double verso) {
        if (!s) return;
        const int piu = std::max(0, static_cast<int>(rt::int_floor(lunghezza / *s)));
        for (int k = 0; k <= piu; ++k) {
            p.punto(x + verso * k * *s, y, 0.5);
            ++cn.NumRipartitoriSezB;
        }
    };
    if (SL > B(1) / 2) {
        fila(X0 - B(1) / 2, Yu + Hl - c + 0.5, SL - B(1) / 2 - c - 2, -1);
        p.punto(xinizio + c + 0.75, Yu + c + 0.75, 0.75);
        p.punto(xinizio + c + 0.75, Yu + Hl - c - 0.75, 0.75);
    }
    if (SR > B(n + 1) / 2) {
        fila(xe + 0.5, Yu + Hr - c + 0.5, SR - B(n + 1) / 2 - c - 2, 1);
        p.punto(xfine - c - 0.75, Yu + c + 0.75, 0.75);
        p.punto(xfine - c - 0.75, Yu + Hr - c - 0.75, 0.75);
    }

    // 10. Span bars and rib details.
    const double alt = g.o.AltQuote;
    const std::string staffa = "st." + kDiam + "8/20 cm", ferri = "4" + kDiam + "10";
    const auto offset = [&](const std::string& t, bool sopra) {
        const double f = caratteri(rt::trim(t)) > 2 ? 0.9 : 0.7;
        return std::pair{-(f * caratteri(rt::trim(t)) * alt) / 2, sopra ? 4.0 : -(alt + 4)};
    };
    for (int j = 1; j <= n; ++j) {
        fila(Ax[u(j)] + B(j) / 2 + 0.5, Yt - c + 0.5, at(g.L, j) - B(j) / 2 - B(j + 1) / 2, 1);
        if (!(at(g.L, j) >= g.o.LuceRipart) || !inizio_nervatura[u(j)]) continue;
        const double xr = *inizio_nervatura[u(j)], w = layout[u(j)].w;
        const double Px = xr + 50, Py = Yu - 40;
        for (const auto& [x, y] : {std::pair{xr + c + 0.75, Yu + c + 0.75}, std::pair{xr + w - c - 0.75, Yu + c + 0.75},
                                   std::pair{xr + w - c - 0.75, Yu + Hs - c - 0.75},
                                   std::pair{xr + c + 0.75, Yu + Hs - c - 0.75}}) {
            p.punto(x, y, 0.75);
            p.linea(x, y, Px, Py);
        }
        const double lunghezza = 2 + 0.9 * alt * caratteri(staffa);
        p.linea(Px, Py, Px + lunghezza, Py);
        const double xm = Px + lunghezza / 2;
        const auto [dxs, dys] = offset(staffa, false);
        p.testo(staffa, xm + dxs, Py + dys, alt);
        const auto [dxf, dyf] = offset(ferri, true);
        p.testo(ferri, xm + dxf, Py + dyf, alt);
        const double ls = 2 * (g.hn() + w - 2 * c) + 10;
        p.Peso += PesoFerri("1" + kDiam + "8", ls, 5) + PesoFerri(ferri, 100);
        p.colori(12, 1);
        p.linea(xr + c, Yu + c, xr + w - c, Yu + c);
        p.linea(xr + w - c, Yu + c, xr + w - c, Yu + Hs - c);
        p.linea(xr + w - c, Yu + Hs - c, xr + c, Yu + Hs - c);
        p.linea(xr + c, Yu + Hs - c, xr + c, Yu + c);
        const double x = xr + c, y = Yu + Hs - c;
        p.linea(x + 1.5, y, x + 4.5, y - 3);
        p.linea(x, y - 1.5, x + 3, y - 4.5);
        p.colori(7, 8);
    }
    return p;
}

// ---- cross-section C-C --------------------------------------------------------------------

std::string TestoLarghezzaNervatura(double bw) {
    if (bw != std::floor(bw)) return rt::format_number(bw, "00.#");
    return rt::number_text(bw);
}

ParteTavola SezioneCC(const GeometriaTavolaSolaio& g, double xc, double yb) {
    ParteTavola p;
    constexpr double k = 2.5;
    const double i = g.i, bw = g.bw, b = i - bw, Hs = g.h, hb = Hs - g.Ss, c = g.c;
    const double W = 2 * i + b + 4, XL = xc - k * W / 2;
    const auto X = [&](double uu) { return XL + k * uu; };
    const auto Y = [&](double v) { return yb + k * v; };
    const auto L = [&](double u1, double v1, double u2, double v2) { p.linea(X(u1), Y(v1), X(u2), Y(v2)); };

    // 0. Outline, break lines and blocks.
    for (const auto& [a, z] : {std::pair{0.0, 2.0}, std::pair{2 + b, 2 + i}, std::pair{2 + i + b, 2 + 2 * i}, std::pair{2 + 2 * i + b, W}})
        L(a, 0, z, 0);
    L(0, Hs, W, Hs);
    p.colori(7, 8);
    for (const double uu : {W, 0.0}) p.tratteggio(X(uu), yb - 10, X(uu), Y(Hs) + 10, 8, 5);
    p.colori(12, 21);
    const double t = std::tan(rt::kPi / 8), ch = (hb - 4) / 3, cw = (b - 5) / 4, gg = ch + 1 - t;
    for (const double u0 : {2.0, 2 + i, 2 + 2 * i}) {
        L(u0, 0, u0 + b, 0);
        L(u0 + b, 0, u0 + b, hb - gg);
        L(u0 + b, hb - gg, u0 + b - gg, hb);
        L(u0 + b - gg, hb, u0 + gg, hb);
        L(u0 + gg, hb, u0, hb - gg);
        L(u0, hb - gg, u0, 0);
        for (int r = 1; r <= 3; ++r)
            for (int q = 1; q <= 4; ++q) {
                const double ul = u0 + 1 + (q - 1) * (cw + 1), ur = ul + cw;
                const double vl = 1 + (r - 1) * (ch + 1), vh = vl + ch;
                if (r == 3 && q == 1) {
                    L(ul, vl, ur, vl);
                    L(ur, vl, ur, vh);
                    L(ur, vh, ul + ch, vh);
                    L(ul, vl, ul + ch, vh);
                } else if (r == 3 && q == 4) {
                    L(ul, vl, ur, vl);
                    L(ur - ch, vh, ur, vl);
                    L(ur - ch, vh, ul, vh);
                    L(ul, vh, ul, vl);
                } else {
                    L(ul, vl, ur, vl);
                    L(ur, vl, ur, vh);
                    L(ur, vh, ul, vh);
                    L(ul, vh, ul, vl);
                }
            }
    }

    // 1. Bars: two at the bottom and one at the top of each joist.
    p.colori(12, 1);
    for (const double lf : {2 + b, 2 + b + i}) {
        const double rf = lf + bw;
        p.punto(X(lf + c + 0.5), Y(c + 0.5), k);
        p.punto(X(rf - c - 0.5), Y(c + 0.5), k);
        p.punto(X(lf + bw / 2), Y(Hs - c - 0.5), k);
    }

    // 2. Dimensions, with their values in real centimetres.
    p.colori(7, 8);
    const auto q = [&](double u1, double v1, double u2, double v2, double off, const std::string& val) {
        p.quota(X(u1), Y(v1), X(u2), Y(v2), off, 5, "Q_AC", val);
    };
    const std::string tbw = TestoLarghezzaNervatura(bw);
    q(2 + b, 0, 2 + i, 0, -20, tbw);
    q(2 + i, 0, 2 + i + b, 0, -20, rt::number_text(b));
    q(2 + i + b, 0, 2 + 2 * i, 0, -20, tbw);
    q(2 + b + bw / 2, 0, 2 + b + bw / 2 + i, 0, -40, rt::number_text(i));
    q(W, 0, W, hb, -20, rt::number_text(hb));
    q(W, hb, W, Hs, -20, rt::number_text(g.Ss));
    q(W, 0, W, Hs, -35, rt::number_text(Hs));
    return p;
}

}  // namespace dunor
