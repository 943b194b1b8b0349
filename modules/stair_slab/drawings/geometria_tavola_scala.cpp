#include "modules/stair_slab/drawings/geometria_tavola_scala.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/pezzi_scala.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

// ---- ParteScala -----------------------------------------------------------------------------

void ParteScala::colori(int schermo, int dxf) {
    OpScala o;
    o.tipo = OpScala::Tipo::Colori;
    o.colore = schermo;
    o.dxf = dxf;
    op.push_back(o);
}

void ParteScala::linea(double x1, double y1, double x2, double y2, bool assolute, int larghezza) {
    OpScala o;
    o.tipo = OpScala::Tipo::Linea;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.assolute = assolute;
    o.colore = larghezza;
    op.push_back(o);
}

void ParteScala::tratti(const std::vector<TrattoProfilo>& t) {
    for (const TrattoProfilo& s : t) linea(s.x1, s.y1, s.x2, s.y2);
}

void ParteScala::tratteggio(double x1, double y1, double x2, double y2, double tratto, double spazio) {
    OpScala o;
    o.tipo = OpScala::Tipo::Tratteggio;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.a = tratto, o.b = spazio;
    op.push_back(o);
}

void ParteScala::testo(const std::string& t, double x, double y, double altezza, double angolo,
                       const std::string& ancora) {
    OpScala o;
    o.tipo = OpScala::Tipo::Testo;
    o.testo = t;
    o.x1 = x, o.y1 = y;
    o.a = altezza, o.b = angolo;
    o.ancora = ancora;
    op.push_back(o);
}

void ParteScala::punto(double x, double y, double raggio) {
    OpScala o;
    o.tipo = OpScala::Tipo::Punto;
    o.x1 = x, o.y1 = y, o.a = raggio;
    op.push_back(o);
}

void ParteScala::quota(double x1, double y1, double x2, double y2, double offset, const std::string& ancora,
                       std::optional<std::string> valore) {
    OpScala o;
    o.tipo = OpScala::Tipo::Quota;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.a = offset;
    o.testo = ancora;
    o.valore = std::move(valore);
    op.push_back(o);
}

std::vector<const OpScala*> ParteScala::di_tipo(OpScala::Tipo t) const {
    std::vector<const OpScala*> v;
    for (const OpScala& o : op)
        if (o.tipo == t) v.push_back(&o);
    return v;
}

std::vector<std::string> ParteScala::testi() const {
    std::vector<std::string> v;
    for (const OpScala* o : di_tipo(OpScala::Tipo::Testo)) v.push_back(o->testo);
    return v;
}

// ---- common ---------------------------------------------------------------------------------

namespace {

constexpr const char* kFi = "\xC3\xB8";  // the diameter sign of the bar strings

double sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The whole number the first two characters of a bar string read as (0 when they are none).
int conta_iniziale(const std::string& s) {
    const std::string t = s.substr(0, std::min<std::size_t>(2, s.size()));
    return static_cast<int>(rt::val(t));
}

std::string intero(double v) { return rt::number_text(v); }

}  // namespace

double GeometriaTavolaScala::tau() const { return std::tan(alfa / 2); }

std::optional<double> PassoRipartitoriScala(const std::string& rip) {
    const std::size_t k = rip.find('/');
    if (k == std::string::npos) return std::nullopt;
    const double s = rt::val(std::string_view(rip).substr(k + 1));
    if (!(s > 0)) return std::nullopt;
    return s;
}

std::string FerroRipartitoreScala(const std::string& rip) {
    const std::size_t k = rip.find('/');
    return "1" + rt::trim(rip.substr(0, k));
}

double PesoFerroTavolaScala(const FerriLongTab& f, int i, int volte, double peso_spec) {
    const std::string testo = f.TestoFerro(i).str();
    const std::size_t uguale = testo.find('=');
    if (uguale == std::string::npos)
        rt::raise(rt::kInvalidCall, "bar " + std::to_string(i) + ": no length in its label \"" + testo + "\"");
    const double lunghezza = rt::val(std::string_view(testo).substr(uguale + 1));
    const std::string barre = std::to_string(f.NumFerriGruppo(i)) + kFi + std::to_string(f.Diametro(i));
    return volte * PesoFerri(barre, lunghezza, 1, peso_spec);
}

ParteScala SchemaStaticoScala(const GeometriaTavolaScala& g, double y) {
    ParteScala p;
    p.colori(3, 2);
    const double x0 = g.X0;
    p.linea(x0, y, x0 + g.L, y);
    if (g.LsRun > 0) p.linea(x0, y, x0 - g.LsRun, y);
    if (g.LdRun > 0) p.linea(x0 + g.L, y, x0 + g.L + g.LdRun, y);
    for (const double x : {x0, x0 + g.L}) {
        p.linea(x, y, x - 5, y - 9);
        p.linea(x - 5, y - 9, x + 5, y - 9);
        p.linea(x + 5, y - 9, x, y);
    }
    return p;
}

// ---- the longitudinal section ---------------------------------------------------------------

LivelliSezioneScala LivelliSezione(const GeometriaTavolaScala& g, double Yb) {
    LivelliSezioneScala l;
    l.Yb = Yb;
    l.Ytl = Yb + g.hs;
    l.Ysl = l.Ytl - g.h;
    l.Ytr = l.Ytl + g.e;
    l.Ysr = l.Ytr - g.h;
    l.Ybr = l.Ysr + g.h - g.hd;
    return l;
}

ParteScala ContornoSezioneScala(const GeometriaTavolaScala& g, double x0, double Yb) {
    IngressoSezioneLongitudinale in;
    in.X0 = x0, in.Yb = Yb, in.L = g.L, in.Ls = g.Ls, in.Ld = g.Ld, in.F = g.F, in.K = g.K;
    in.bs = g.bs, in.hs = g.hs, in.bd = g.bd, in.hd = g.hd, in.h = g.h, in.e = g.e;
    in.N = g.N, in.P = g.P, in.Q = g.Q, in.AngoloRampa = g.alfa;
    ParteScala p;
    p.colori(4, 2);
    p.tratti(ContornoSezioneLongitudinale(in));
    return p;
}

ParteScala FerriPrincipaliSezione(const GeometriaTavolaScala& g, double Yb) {
    const LivelliSezioneScala l = LivelliSezione(g, Yb);
    const double X0 = g.X0, e = g.e, f = g.f;
    const double yb = l.Ysl + g.c, yt = yb + f;
    const double xa = X0 - g.LsRun + g.InizioFerSag, xz = X0 + g.L + g.FineFerSag;
    const double lim_sx = X0 - g.rs + g.c, lim_dx = X0 + g.L + g.rd - g.c;
    const double ta = std::tan(g.alfa);
    ParteScala p;
    p.colori(12, 1);
    const auto barra = [&](double x1, double y1, double x2, double y2) { p.linea(x1, y1, x2, y2, true, 2); };
    // A flight bar past a slab end stops at the end less the cover, on its own line.
    const auto taglia = [&](double& x1, double& y1, double& x2, double& y2) {
        if (x1 < lim_sx) {
            y1 += ta * (lim_sx - x1);
            x1 = lim_sx;
        }
        if (x2 > lim_dx) {
            y2 -= ta * (x2 - lim_dx);
            x2 = lim_dx;
        }
    };
    if (e > 0) {
        barra(xa, yb, X0 + g.GSx2, yb);
        barra(xa, yt, X0 + g.ISx, yt);
        barra(X0 + g.GDx1, yt + e, xz, yt + e);
        if (!g.ArmFerInfAppD.empty() || !g.ArmFerMolD.empty())
            barra(X0 + g.GDx2 - f / std::sin(g.alfa), yb + e, xz, yb + e);
        double x1 = X0 + g.GSx1 - f / ta, y1 = yb, x2 = X0 + g.GDx1, y2 = yt + e;
        taglia(x1, y1, x2, y2);
        barra(x1, y1, x2, y2);
        x1 = X0 + g.GSx2, y1 = yb, x2 = X0 + g.IDx, y2 = yt + e;
        taglia(x1, y1, x2, y2);
        barra(x1, y1, x2, y2);
    } else {
        if (!g.ArmFerInfAppS.empty() || !g.ArmFerMolS.empty()) barra(xa, yb, X0 + g.GSx1 - f / ta, yb);
        barra(xa, yt, X0 + g.GSx1, yt);
        barra(X0 + g.IDx, yt + e, xz, yt + e);
        barra(X0 + g.GDx2, yb + e, xz, yb + e);
        double x1 = X0 + g.GSx1, y1 = yt, x2 = X0 + g.GDx1 - f / ta, y2 = yb + e;
        taglia(x1, y1, x2, y2);
        barra(x1, y1, x2, y2);
        x1 = X0 + g.ISx, y1 = yt, x2 = X0 + g.GDx2, y2 = yb + e;
        taglia(x1, y1, x2, y2);
        barra(x1, y1, x2, y2);
    }
    barra(xz, yb + e, xz, yt + e);
    barra(xa, yb, xa, yt);
    return p;
}

RipartitoriSezioneScala PuntiSezioneScala(const GeometriaTavolaScala& g, double x0, double Yb) {
    IngressoRipartitoriSezione in;
    in.X0 = x0, in.Ytl = Yb + g.hs, in.e = g.e, in.h = g.h, in.c = g.c, in.S = g.S;
    in.L = g.L, in.Ls = g.Ls, in.Ld = g.Ld, in.F = g.F, in.J = g.J, in.K = g.K, in.bs = g.bs, in.bd = g.bd;
    in.AngoloRampa = g.alfa;
    return RipartitoriSezioneLongitudinale(in);
}

ParteScala DisegnoPuntiSezione(const RipartitoriSezioneScala& r) {
    ParteScala p;
    p.colori(7, 1);
    for (const PuntoSezioneScala& q : r.punti) p.punto(q.x, q.y, q.raggio);
    return p;
}

ParteScala NoteSezioneScala(const GeometriaTavolaScala& g, double Yb, const RipartitoriSezioneScala& r) {
    const LivelliSezioneScala l = LivelliSezione(g, Yb);
    const double X0 = g.X0, e = g.e, S = g.S;
    ParteScala p;
    // The title.
    p.colori(-1, 3);
    p.testo(g.Alleggerito ? "Sez. A-A" : "Sez. longitudinale", X0 + g.L / 2 - (e > 0 ? e : 0), l.Ytl + e / 2 + 30,
            g.AltTitolo);

    // The distribution-bar label: its leader from two dots of the flight, or of the landing at
    // the flight's lower end.
    const auto& v = r.punti;
    const int n = r.NumRampa, i0 = r.PrimoRampa;
    const double gs = sgn(e);
    std::optional<std::pair<int, int>> coppia;
    if (n >= 4) {
        coppia = e < 0 ? std::pair{i0 + 1, i0 + 2} : std::pair{i0 + n - 3, i0 + n - 2};
    } else if (e < 0) {
        // The left landing's dots end where the flight's begin.
        const int nl = 1 + std::max(0, static_cast<int>(std::floor((g.F - g.bs / 2 - 2) / S)));
        if (nl >= 2) coppia = std::pair{i0 - 2, i0 - 1};
    } else {
        const int nr = 1 + std::max(0, static_cast<int>(std::floor((g.K - g.bd / 2 - 2) / S)));
        if (nr >= 2) coppia = std::pair{i0 + n + nr - 2, i0 + n + nr - 1};
    }
    // Without two dots the leader starts at the flight's first dot.
    const PuntoSezioneScala A = coppia ? v.at(static_cast<std::size_t>(coppia->first)) : v.at(static_cast<std::size_t>(i0));
    const PuntoSezioneScala C = coppia ? v.at(static_cast<std::size_t>(coppia->second)) : A;
    const double kx = A.x - gs * 1.5 * S, ky = A.y + 2 * S;
    p.colori(7, 3);
    p.linea(A.x, A.y, kx, ky);
    if (coppia) p.linea(C.x, C.y, kx, ky);
    const std::string t = "Ripartitori " + g.ArmRipartizione;
    const double fine = kx - gs * 0.7 * g.AltTitolo * static_cast<double>(rt::len(t));
    p.linea(kx, ky, fine, ky);
    p.testo(t, e < 0 ? kx + 5 : fine + 2, ky + 2, g.AltQuote);
    const std::string barra = FerroRipartitoreScala(g.ArmRipartizione);
    const double Lrip = g.B - 2 * g.c + 2 * g.f;
    const double sviluppo = g.rs + g.F + g.J / std::cos(g.alfa) + g.K + g.rd;
    const double numero = S > 0 ? std::nearbyint(sviluppo / S) : 0;
    p.Peso += (g.Alleggerito ? 1 : 2) * PesoFerri(barra, Lrip, numero, g.PesoSpecAcciaio);

    // The edge-bar labels at the cantilevers' tips: two bars of 10 across the flight each.
    const std::string cordolo = std::string("2") + kFi + "10";
    std::vector<const PuntoSezioneScala*> bordi;
    for (const PuntoSezioneScala& q : v)
        if (!q.ripartitore) bordi.push_back(&q);
    std::size_t k = 0;
    if (g.Ls > g.bs / 2 && bordi.size() >= 2) {
        const PuntoSezioneScala &D1 = *bordi[k], &D2 = *bordi[k + 1];
        const double qx = D1.x + 30, qy = D1.y - 0.75 + g.f + 20;
        p.linea(D1.x, D1.y, qx, qy);
        p.linea(qx, qy, D2.x, D2.y);
        p.linea(qx, qy, qx + 25, qy);
        p.testo(cordolo, qx + 2, qy + 2, g.AltQuote);
        p.Peso += PesoFerri(cordolo, Lrip, 1, g.PesoSpecAcciaio);
        k += 2;
    }
    if (g.Ld > g.bd / 2 && bordi.size() >= k + 2) {
        const PuntoSezioneScala &E1 = *bordi[k], &E2 = *bordi[k + 1];
        const double qx = E1.x + 15, qy = E1.y - 0.75 + g.f + 12;
        p.linea(E1.x, E1.y, qx, qy);
        p.linea(qx, qy, E2.x, E2.y);
        p.linea(qx, qy, qx + 20, qy);
        p.testo(cordolo, qx + 2, qy + 2, g.AltQuote);
        p.Peso += PesoFerri(cordolo, Lrip, 1, g.PesoSpecAcciaio);
    }
    return p;
}

ParteScala QuoteSezioneScala(const GeometriaTavolaScala& g, double Yb) {
    ParteScala p;
    if (g.Alleggerito) return p;
    const LivelliSezioneScala l = LivelliSezione(g, Yb);
    const double X0 = g.X0, P = g.P, Q = std::fabs(g.Q);
    p.colori(7, 8);
    if (g.e > 0) {
        const double x = X0 - g.rs;
        if (g.hs > g.h) p.quota(x, l.Yb, x, l.Ysl, 20, "Q_AC");
        p.quota(x, l.Ysl, x, l.Ytl, 20, "Q_AC");
        p.quota(x, l.Ytl, x, l.Ytr, 20, "Q_AC");
    } else {
        const double x = X0 + g.L + g.rd;
        if (g.hd > g.h) p.quota(x, l.Ybr, x, l.Ysr, -30, "Q_AC");
        p.quota(x, l.Ysr, x, l.Ytr, -30, "Q_AC");
        p.quota(x, l.Ytr, x, l.Ytl, -30, "Q_AC");
    }
    if (g.N > 0) {
        if (g.e > 0) {
            const double x = X0 + g.L - g.K - 3 * P;
            p.quota(x, l.Ytr - 3 * Q, x, l.Ytr - 2 * Q, P + 20, "Q_AC");
            p.quota(X0 + g.L - g.K - 4 * P, l.Ytr - 3 * Q, x, l.Ytr - 3 * Q, Q + 10, "Q_AC");
        } else {
            const double x = X0 + g.F + 3 * P;
            p.quota(x, l.Ytl - 2 * Q, x, l.Ytl - 3 * Q, P + 20, "Q_AC");
            p.quota(x, l.Ytl - 2 * Q, X0 + g.F + 4 * P, l.Ytl - 2 * Q, Q + 10, "Q_AC");
        }
    }
    return p;
}

// ---- formwork plan and section B-B ----------------------------------------------------------

CarpenteriaScala CampiCarpenteria(const GeometriaTavolaScala& g) {
    CarpenteriaScala c;
    c.xp = g.X0 + g.L + g.Ls + g.Ld + 150;
    c.yc = g.Y0 - g.B - 100;
    const double xp = c.xp, D = g.D, bs2 = g.bs / 2, bd2 = g.bd / 2, h = g.h, tau = g.tau();
    const bool sale = g.e > 0;
    const auto Lz_di = [&](double a) { return D * static_cast<double>(QuozienteIntero(a, D)); };
    const auto campo = [&](int zona, double x, double Lz, double fine) {
        c.campi.push_back({zona, x, Lz, fine});
        c.BlocchiPerFila += Lz / D;
    };
    if (g.Ls >= 10 + bs2 + D) {
        const double a1 = g.rs - bs2 - 10, Lz = Lz_di(a1);
        const double x = a1 > Lz ? xp - g.rs + 10 : xp - g.rs + 5;
        campo(0, x, Lz, x + Lz);
    }
    if (g.F >= 10 + bs2 + D) {
        const double a2 = g.F - bs2 + (sale ? 0 : h * tau), Lz = Lz_di(a2);
        const double x = xp + bs2 + (a2 - Lz) / 2;
        campo(1, x, Lz, x + Lz);
    }
    {
        const double ca = std::cos(g.alfa), ta = std::tan(g.alfa);
        double u1 = 0, u2 = 0;
        if (sale) {
            if (g.F <= bs2) u1 = ca * (bs2 - g.F);
            if (g.K <= bd2) u2 = (bd2 - g.K) / ca + h * ta - h * tau;
        } else {
            if (g.F <= bs2) u1 = (bs2 - g.F) / ca - h * ta + h * tau;
            if (g.K <= bd2) u2 = ca * (bd2 - g.K);
        }
        const double Jr = g.J / ca;
        if (Jr >= std::fabs(tau) * h + u1 + u2 + D) {
            const double a3 = Jr - std::fabs(tau) * h - u1 - u2 - 10, Lz = Lz_di(a3), w0 = a3 - Lz;
            const double w = w0 > 5 ? 15 : 10;
            const double gg = (10 + w0 - w) / 2;
            c.Nervatura = true;
            c.LarghezzaTravettoRipartizione = w;
            c.G1 = D * static_cast<double>(QuozienteIntero(Lz / 2, D));
            c.G2 = Lz - c.G1;
            c.s0 = sale ? gg + u1 : gg + u1 - h * tau;
            const double x1 = xp + g.F + c.s0 * ca;
            campo(2, x1, c.G1, x1 + c.G1 * ca);
            const double x2 = x1 + (c.G1 + w) * ca;
            campo(3, x2, c.G2, x2 + c.G2 * ca);
        }
    }
    if (g.K >= 10 + bd2 + D) {
        const double Lz = Lz_di(g.K - bd2 - 10);
        const double a4 = g.K - bd2 - (sale ? h * tau : 0);
        const double x = xp + g.L - g.K + (sale ? h * tau : 0) + (a4 - Lz) / 2;
        campo(4, x, Lz, x + Lz);
    }
    if (g.Ld >= 10 + bd2 + D) {
        const double a5 = g.rd - bd2 - 10, Lz = Lz_di(a5);
        const double x = a5 > Lz ? xp + g.L + g.rd - 10 - Lz : xp + g.L + bd2 + 5;
        campo(5, x, Lz, x + Lz);
    }
    // One row of blocks between each pair of joists: the rows the plan draws, counted as a whole
    // number rather than from the width's ratio to the spacing (which rounds below it).
    c.Righe = std::max(0, g.Nt - 1);
    c.NumLaterizi = c.BlocchiPerFila * c.Righe;
    return c;
}

ParteScala PiantaCarpenteria(const GeometriaTavolaScala& g, const CarpenteriaScala& c) {
    ParteScala p;
    const double xp = c.xp, yc = c.yc, B = g.B, L = g.L, rs = g.rs, rd = g.rd, At = g.AltTesto;
    // 1. The title.
    p.colori(2, 3);
    const std::string titolo = "CARPENTERIA";
    p.testo(titolo, xp + L / 2 - 0.5 * static_cast<double>(rt::len(titolo)) * 0.7 * g.AltTitolo, yc + B + 25,
            g.AltTitolo);
    // 2. The cutting lines.
    p.colori(5, 2);
    const auto taglio_orizzontale = [&](double y, const char* lettera) {
        p.tratteggio(xp - rs - 15, y, xp + L + rd + 15, y, 5, 2);
        p.tratteggio(xp - rs - 15, y, xp - rs - 15, y + 15, 5, 2);
        p.tratteggio(xp + L + rd + 15, y, xp + L + rd + 15, y + 15, 5, 2);
        p.testo(lettera, xp - rs - 23, y + 13 - At, At);
        p.testo(lettera, xp + L + rd + 19, y + 13 - At, At);
    };
    taglio_orizzontale(yc + g.Lp + 1.5 * g.Lt, "A");
    taglio_orizzontale(yc + g.Lt + g.Lp / 2, "B");
    {
        const double x = xp + g.F + g.J / 4;
        p.tratteggio(x, yc - 15, x, yc + B + 15, 5, 2);
        p.tratteggio(x, yc - 15, x + 15, yc - 15, 5, 2);
        p.tratteggio(x, yc + B + 15, x + 15, yc + B + 15, 5, 2);
        p.testo("C", x + 18, yc - 15 - At / 3, At);
        p.testo("C", x + 18, yc + B + 15 - 2 * At / 3, At);
    }
    // 3. The outline and the transverse lines.
    const auto solida = [&](double x) {
        p.colori(5, 2);
        p.linea(x, yc, x, yc + B);
    };
    const auto nascosta = [&](double x) {
        p.colori(7, 8);
        p.tratteggio(x, yc, x, yc + B, 5, 2);
    };
    p.colori(5, 2);
    p.linea(xp - rs, yc, xp + L + rd, yc);
    p.linea(xp - rs, yc + B, xp + L + rd, yc + B);
    p.linea(xp - rs, yc, xp - rs, yc + B);
    if (rs > g.bs / 2) nascosta(xp - g.bs / 2);
    nascosta(xp + g.bs / 2);
    solida(xp + g.F);
    solida(xp + g.F + g.J);
    nascosta(xp + L - g.bd / 2);
    if (rd > g.bd / 2) {
        nascosta(xp + L + g.bd / 2);
        solida(xp + L + rd);
    } else {
        solida(xp + L + g.bd / 2);
    }
    // 4. The block fields, one rectangle a row.
    p.colori(1, 5);
    for (const CampoLaterizi& f : c.campi) {
        for (int j = 1; j <= c.Righe; ++j) {
            const double y1 = yc + j * g.Lt + (j - 1) * g.Lp, y2 = yc + j * (g.Lt + g.Lp);
            p.linea(f.x, y1, f.xFine, y1);
            p.linea(f.x, y2, f.xFine, y2);
            p.linea(f.x, y1, f.x, y2);
            p.linea(f.xFine, y1, f.xFine, y2);
        }
    }
    // 5. The dimensions.
    p.colori(7, 8);
    if (g.Ls > 0) p.quota(xp - g.Ls, yc, xp, yc, -20, "Q_AC");
    if (g.bs > 0) p.quota(xp - g.bs / 2, yc, xp + g.bs / 2, yc, 15 + B, "Q_AC");
    if (g.F > 0) p.quota(xp, yc, xp + g.F, yc, -20, "Q_AC");
    p.quota(xp + g.F, yc, xp + g.F + g.J, yc, -20, "Q_AC");
    if (g.K > 0) p.quota(xp + g.F + g.J, yc, xp + L, yc, -20, "Q_AC");
    if (g.bd > 0) p.quota(xp + L - g.bd / 2, yc, xp + L + g.bd / 2, yc, 15 + B, "Q_AC");
    if (g.Ld > 0) p.quota(xp + L, yc, xp + L + g.Ld, yc, -20, "Q_AC");
    p.quota(xp + L + rd, yc, xp + L + rd, yc + B, -30, "Q_BC");
    return p;
}

namespace {

// The flight's frame in section B-B: the first group's start on the soffit, the slope's
// direction u and its upward normal n, and the rib's start R0.
struct TelaioRampaBB {
    double ux = 1, uy = 0, nx = 0, ny = 1;
    double x1 = 0, y1 = 0;   // the first group's start
    double rx = 0, ry = 0;   // R0, the end of the first group
};
TelaioRampaBB telaio_rampa(const GeometriaTavolaScala& g, const CarpenteriaScala& c, double xs, double Ytl) {
    TelaioRampaBB t;
    t.ux = std::cos(g.alfa), t.uy = std::sin(g.alfa);
    t.nx = -t.uy, t.ny = t.ux;
    t.x1 = xs + g.F + g.h * t.uy + c.s0 * t.ux;
    t.y1 = Ytl - g.h * t.ux + c.s0 * t.uy;
    t.rx = t.x1 + c.G1 * t.ux;
    t.ry = t.y1 + c.G1 * t.uy;
    return t;
}

// The rib's bars and stirrup about R0 (the stair's frame t); the labels only in section B-B.
void nervatura(ParteScala& p, const GeometriaTavolaScala& g, const CarpenteriaScala& c, const TelaioRampaBB& t,
               bool note) {
    const double w = c.LarghezzaTravettoRipartizione, cc = g.c;
    const auto in = [&](double a, double b) {
        return std::pair{t.rx + a * t.ux + b * t.nx, t.ry + a * t.uy + b * t.ny};
    };
    const double lw = w - 2 * cc - 1.5, lh = g.h - 2 * cc - 1.5;
    const std::pair<double, double> barre[4] = {in(cc + 0.75, cc + 0.75), in(cc + 0.75 + lw, cc + 0.75),
                                                in(cc + 0.75 + lw, cc + 0.75 + lh), in(cc + 0.75, cc + 0.75 + lh)};
    p.colori(12, 1);
    for (const auto& [x, y] : barre) p.punto(x, y, 0.75);
    if (note) {
        const double gs = sgn(g.e);
        const double plx = t.rx + 40 * gs, ply = t.ry + 10;
        p.colori(7, 8);
        for (const auto& [x, y] : barre) p.linea(x, y, plx, ply);
        p.linea(plx, ply, plx + 60 * gs, ply);
        const double xm = plx + 30 * gs;
        p.testo(std::string("4") + kFi + "10", xm, ply, g.AltQuote, 0, "Q_AC");
        p.testo(std::string("st.") + kFi + "8/20 cm", xm, ply, g.AltQuote, 0, "Q_BC");
    }
    p.colori(12, 1);
    const auto a = in(cc, cc), b = in(w - cc, cc), d = in(w - cc, g.h - cc), e = in(cc, g.h - cc);
    p.linea(a.first, a.second, b.first, b.second);
    p.linea(b.first, b.second, d.first, d.second);
    p.linea(d.first, d.second, e.first, e.second);
    p.linea(e.first, e.second, a.first, a.second);
}

}  // namespace

ParteScala SezioneBB(const GeometriaTavolaScala& g, const CarpenteriaScala& c, double Yb) {
    const LivelliSezioneScala l = LivelliSezione(g, Yb);
    const double xp = c.xp, L = g.L, e = g.e, P = g.P, Q = std::fabs(g.Q);
    ParteScala p;
    // The title, then the outline and the steps of section A-A at xp.
    p.colori(4, 2);
    if (e > 0) p.testo("Sez. B-B", xp + L / 2 - e / 2, l.Ytr, g.AltTitolo);
    else p.testo("Sez. B-B", xp + L / 3 - e / 2, l.Ytl, g.AltTitolo);
    const ParteScala contorno = ContornoSezioneScala(g, xp, Yb);
    p.op.insert(p.op.end(), contorno.op.begin(), contorno.op.end());

    // The bands of blocks, under the top slab, on the soffit of each zone.
    p.colori(1, 5);
    const double hb = g.h - g.s;
    const TelaioRampaBB t = telaio_rampa(g, c, xp, l.Ytl);
    for (const CampoLaterizi& f : c.campi) {
        if (f.zona == 2) {
            p.tratti(FasciaLaterizi(t.x1, t.y1, t.ux, t.uy, t.nx, t.ny, c.G1, hb));
        } else if (f.zona == 3) {
            const double w = c.LarghezzaTravettoRipartizione;
            p.tratti(FasciaLaterizi(t.rx + w * t.ux, t.ry + w * t.uy, t.ux, t.uy, t.nx, t.ny, c.G2, hb));
        } else {
            const double y = f.zona <= 1 ? l.Ysl : l.Ysr;
            p.tratti(FasciaLaterizi(f.x, y, 1, 0, 0, 1, f.Lz, hb));
        }
    }

    // The dimensions.
    p.colori(7, 8);
    if (e > 0) {
        const double x = xp - g.rs;
        if (g.hs > g.h) p.quota(x, l.Yb, x, l.Ysl, 20, "Q_AC");
        p.quota(x, l.Ysl, x, l.Ytl, 20, "Q_AC");
        p.quota(x, l.Ytl, x, l.Ytr, 20, "Q_AC");
    } else {
        const double x = xp + L + g.rd;
        if (g.hd > g.h) p.quota(x, l.Ybr, x, l.Ysr, -20, "Q_AC");
        p.quota(x, l.Ysr, x, l.Ytr, -20, "Q_AC");
        p.quota(x, l.Ytr, x, l.Ytl, -20, "Q_AC");
    }
    if (g.N > 0) {
        const double gs = sgn(e), x = xp + g.F + 3 * P, y = l.Ytl + 3 * Q * gs;
        p.quota(x, y, x, y + Q, gs * (P + 20), "Q_AC");
        if (e > 0) p.quota(xp + g.F + 2 * P, l.Ytl + 3 * Q, x, l.Ytl + 3 * Q, Q + 10, "Q_AC");
        else p.quota(x, l.Ytl - 3 * Q, xp + g.F + 4 * P, l.Ytl - 3 * Q, Q + 10, "Q_AC");
    }
    if (c.Nervatura) {
        const double w = c.LarghezzaTravettoRipartizione;
        p.quota(t.rx, t.ry, t.rx + w * t.ux, t.ry + w * t.uy, -20, "Q_AC");
    }

    // The distribution dots of A-A at xp (not counted again), then the rib and its steel.
    const ParteScala punti = DisegnoPuntiSezione(PuntiSezioneScala(g, xp, Yb));
    p.op.insert(p.op.end(), punti.op.begin(), punti.op.end());
    if (c.Nervatura) {
        nervatura(p, g, c, t, true);
        const double w = c.LarghezzaTravettoRipartizione;
        p.Peso += PesoFerri(std::string("4") + kFi + "10", g.B, 1, g.PesoSpecAcciaio);
        p.Peso += PesoFerri(std::string("1") + kFi + "8", 2 * (w + g.f - 2 * g.c) + 10, g.B / 20, g.PesoSpecAcciaio);
    }
    return p;
}

ParteScala NervaturaSezioneAA(const GeometriaTavolaScala& g, const CarpenteriaScala& c, double Yb) {
    ParteScala p;
    if (!c.Nervatura) return p;
    nervatura(p, g, c, telaio_rampa(g, c, g.X0, Yb + g.hs), false);
    return p;
}

// ---- the cross-sections ---------------------------------------------------------------------

namespace {
constexpr double kRapp = 2.5;  // 1:20 on a 1:50 sheet

// The label of a row of bars: the shelf from the leaders' meeting point, the bars above it and
// their positions below.
void etichetta_fila(ParteScala& p, double x, double y, const std::string& barre, const std::string& posizioni) {
    p.colori(7, 8);
    p.linea(x, y, x + 9 * static_cast<double>(rt::len(barre)), y);
    p.testo(barre, x + 4, y + 2, 9);
    if (!posizioni.empty()) p.testo(posizioni, x + 4, y - 9 - 3, 9);
}

// A row of n bars of the section from x (spaced over `campo`), with their leaders to (xl, yl).
void fila(ParteScala& p, double x, double y, double campo, int n, double xl, double yl) {
    for (int i = 0; i < n; ++i) {
        const double xi = n == 1 ? x + campo / 2 : x + i * campo / (n - 1);
        p.colori(12, 1);
        p.punto(xi, y, kRapp * 1);
        p.colori(7, 8);
        p.linea(xi, y, xl, yl);
    }
}
}  // namespace

ParteScala SezioneTrasversaleScala(const GeometriaTavolaScala& g, double x0, double y0,
                                   const std::string& posizioni_inf, const std::string& posizioni_sup) {
    const double k = kRapp, B = g.B, H = g.h, c = g.c, d = g.f;
    ParteScala p;
    p.colori(4, 2);
    p.linea(x0, y0, x0 + k * B, y0);
    p.linea(x0 + k * B, y0, x0 + k * B, y0 + k * H);
    p.linea(x0 + k * B, y0 + k * H, x0, y0 + k * H);
    p.linea(x0, y0 + k * H, x0, y0);
    // The distribution bars' loop inside the cover.
    p.colori(12, 1);
    p.linea(x0 + k * c, y0 + k * c, x0 + k * c, y0 + k * c + k * d);
    p.linea(x0 + k * c, y0 + k * c + k * d, x0 + k * (B - c), y0 + k * c + k * d);
    p.linea(x0 + k * (B - c), y0 + k * c + k * d, x0 + k * (B - c), y0 + k * c);
    p.linea(x0 + k * (B - c), y0 + k * c, x0 + k * c, y0 + k * c);
    // The bottom bars (straight and shaped together), then the top ones.
    const std::string inf = SommaFerri(g.ArmFerInf, g.ArmFerSag);
    const int nb = conta_iniziale(g.ArmFerInf) + conta_iniziale(g.ArmFerSag);
    const double campo = k * (B - 2 * c - 2);
    const double xl = x0 + k * B + 12.5;
    fila(p, x0 + k * (c + 1), y0 + k * (c + 1), campo, nb, xl, y0 - 25);
    etichetta_fila(p, xl, y0 - 25, inf, posizioni_inf);
    const int nt = conta_iniziale(g.ArmFerSup);
    fila(p, x0 + k * (c + 1), y0 + k * (H - c - 1), campo, nt, xl, y0 + k * H + 25);
    etichetta_fila(p, xl, y0 + k * H + 25, g.ArmFerSup, posizioni_sup);
    // The dimensions.
    p.colori(7, 8);
    p.quota(x0, y0, x0 + k * B, y0, -35, "Q_AC", intero(B));
    p.quota(x0 + k * B, y0, x0 + k * B, y0 + k * H, -35, "Q_AC", intero(H));
    // The two distribution-bar shapes, under the section (or right of it when it is not wider
    // than deep).
    p.colori(12, 1);
    const double px = B > H ? x0 + k * c : x0 + k * B + 100, py = B > H ? y0 - k * H - 60 : y0 + k * c;
    const double run = k * (B - 2 * c), leg = k * d;
    const std::string L = "L=" + intero(2 * d + (B - 2 * c)), uno = "1" + g.ArmRipartizione;
    p.linea(px, py, px, py + leg);
    p.testo(intero(d), px, py, g.AltQuote, 90, "Q_AD");
    p.linea(px, py + leg, px + run, py + leg);
    p.testo(intero(B - 2 * c), px, py + leg, g.AltQuote, 0, "Q_BD");
    p.testo(L, px + run / 2, py + leg, g.AltTesto, 0, "Q_BC");
    p.testo(uno, px + run / 2, py + leg, g.AltTesto, 0, "Q_AC");
    p.linea(px + run, py + leg, px + run, py);
    p.testo(intero(d), px + run, py, g.AltQuote, 90, "Q_AD");
    const double qx = px + 15, qy = py - 15;
    p.linea(qx, qy + leg, qx, qy);
    p.linea(qx, qy, qx + run, qy);
    p.linea(qx + run, qy, qx + run, qy + leg);
    p.testo(L, qx + run / 2, qy, g.AltTesto, 0, "Q_BC");
    p.testo(uno, qx + run / 2, qy, g.AltTesto, 0, "Q_AC");
    return p;
}

ParteScala SezioneTravettiScala(const GeometriaTavolaScala& g, double x0, double y0) {
    const double k = kRapp, B = g.B, H = g.h, c = g.c, bw = g.Lt, bb = g.Lp, hb = H - g.s;
    const int n = std::max(g.Nt, 0);
    ParteScala p;
    p.colori(4, 2);
    for (int j = 0; j < n; ++j) {
        const double xj = x0 + j * k * (bw + bb);
        p.linea(xj, y0, xj + k * bw, y0);
    }
    p.linea(x0 + k * B, y0, x0 + k * B, y0 + k * H);
    p.linea(x0 + k * B, y0 + k * H, x0, y0 + k * H);
    p.linea(x0, y0 + k * H, x0, y0);
    p.colori(12, 21);
    for (int j = 0; j + 1 < n; ++j) p.tratti(PignattaSezione(x0 + j * k * (bw + bb) + k * bw, y0, bb, hb, k).tratti);
    p.colori(12, 1);
    for (int j = 0; j < n; ++j) {
        const double xj = x0 + j * k * (bw + bb);
        p.punto(xj + k * (c + 0.5), y0 + k * (c + 0.5), k * 1);
        p.punto(xj + k * (bw - c - 0.5), y0 + k * (c + 0.5), k * 1);
        p.punto(xj + k * bw / 2, y0 + k * (H - c - 0.5), k * 1);
    }
    p.colori(7, 8);
    const std::string tb = std::fabs(bw - std::round(bw)) > 1e-9 ? rt::format_number(bw, "00.#") : intero(bw);
    for (int j = 0; j < n; ++j) {
        const double xj = x0 + j * k * (bw + bb);
        if (j > 0) p.quota(xj - k * bb, y0, xj, y0, -20, "Q_AC", intero(bb));
        p.quota(xj, y0, xj + k * bw, y0, -20, "Q_AC", tb);
    }
    p.quota(x0, y0, x0 + k * B, y0, -35, "Q_AC", intero(B));
    const double xr = x0 + k * B;
    p.quota(xr, y0, xr, y0 + k * hb, -20, "Q_AC", intero(hb));
    p.quota(xr, y0 + k * hb, xr, y0 + k * H, -20, "Q_AC", intero(g.s));
    p.quota(xr, y0, xr, y0 + k * H, -35, "Q_AC", intero(H));
    return p;
}

}  // namespace dunor
