#include "modules/lateral_cantilever/drawings/sbalzo_lat_pianta.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "common/drawing/banda_titolo.h"
#include "platform/ui/constants.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr int kMaxPassi = 20000;  // no pattern of a sound plan comes near it

class Tracciato {
public:
    explicit Tracciato(std::vector<SegmentoPiantaLat>& s) : s_(s) {}
    void operator()(double u1, double v1, double u2, double v2, bool spesso = false) {
        s_.push_back({u1, v1, u2, v2, colore, spesso, parte, indice, giunto});
    }
    int colore = 0;
    PartePiantaLat parte = PartePiantaLat::Contorno;
    int indice = 0, giunto = 0;

private:
    std::vector<SegmentoPiantaLat>& s_;
};

// Whole numbers, as the plan's counts take them.
long Intero(double x) { return std::isfinite(x) ? std::lround(x) : 0; }

// A dash-dot line of step (du, dv) from (u, v): a gap, a dot, a gap, a dash, until `fine` holds
// after a dot or after a dash.
void TrattoPunto(Tracciato& t, double u, double v, double du, double dv,
                 const std::function<bool(double, double)>& fine) {
    for (int passo = 0; passo < kMaxPassi; ++passo) {
        u += du, v += dv;
        t(u, v, u, v);
        if (fine(u, v)) return;
        u += du, v += dv;
        t(u, v, u + du, v + dv);
        u += du, v += dv;
        if (fine(u, v)) return;
    }
}

void Contorno(Tracciato& t, const IngressoPiantaSbalzoLat& in, double S, double T) {
    t.parte = PartePiantaLat::Contorno, t.colore = 2;
    if (!std::isfinite(S) || !std::isfinite(T)) return;
    TrattoPunto(t, -30, 0, 8, 0, [&](double u, double) { return u > S + 20; });
    TrattoPunto(t, S, -30, 0, 8, [&](double, double v) { return v > T + 20; });
    TrattoPunto(t, S + 30, T, -8, 0, [](double u, double) { return u < -20; });
    t(0, 0, 0, T);
    t.parte = PartePiantaLat::Travi, t.colore = 5;
    t(in.L - in.b / 2, T, in.L - in.b / 2, 0);
    t(in.L + in.b / 2, T, in.L + in.b / 2, 0);
}

// The floor's strips beyond the counterweight joists: their edges over the full height.
void Strisce(Tracciato& t, const IngressoPiantaSbalzoLat& in, double S, double T) {
    t.parte = PartePiantaLat::Solaio, t.colore = 5;
    if (!(in.i > 0)) return;
    const double u0 = in.L + in.b / 2 + in.FP + 3 * in.i;
    for (int k = 0; k < kMaxPassi; ++k) {
        const double u = u0 + (k / 2) * in.i + (k % 2) * (in.i - in.n);
        if (k > 0 && !(u < S)) break;
        t(u, 0, u, T);
    }
}

// The lightened balcony's joists across the beam: the kerb line, the rows' ends by the solid
// band (every other one a block shorter) and the rows' edges, the first row half a row.
void BalconeAlleggerito(Tracciato& t, const IngressoPiantaSbalzoLat& in, double T) {
    if (!in.Alleggerito || !(in.i > 0) || !(in.i - in.n > 0)) return;
    const double mezzo = (in.i - in.n) / 2, e0 = in.L - in.b / 2 - in.FP;
    t(in.Cor, 0, in.Cor, std::min(mezzo, T));
    t(e0, 0, e0, std::min(mezzo, T));
    if (mezzo > T) return;
    t(in.Cor, mezzo, e0, mezzo);
    for (int k = 1; k < kMaxPassi; ++k) {
        const double vt = mezzo + in.n + (k - 1) * in.i, vb = vt + (in.i - in.n);
        const double e = e0 - (k % 2 == 1 ? in.Lat : 0);
        if (vt > T) {
            t(in.Cor, T, e, T);
            return;
        }
        t(in.Cor, vt, e, vt);
        t(in.Cor, vt, in.Cor, std::min(vb, T));
        t(e, vt, e, std::min(vb, T));
        if (vb > T) return;
        t(in.Cor, vb, e, vb);
    }
}

// The first three floor strips by the beam, crossed by the counterweight joists (bands bj wide
// centred at v = i + m w): the strips' edges broken where a joist crosses and the joists' faces.
void StrisceContrappeso(Tracciato& t, const IngressoPiantaSbalzoLat& in, double T) {
    t.parte = PartePiantaLat::Solaio, t.colore = 5;
    const double u1 = in.L + in.b / 2 + in.FP, meta = in.bj / 2;
    for (int k = 1; k <= 3; ++k) {
        const double ua = u1 + (k - 1) * in.i, ub = ua + (in.i - in.n);
        for (double u : {ua, ub}) {
            t(u, 0, u, std::min(in.i - meta, T));
            if (!(in.w > 0)) continue;
            for (int m = 1; m < kMaxPassi; ++m) {
                const double inizio = in.i + meta + (m - 1) * in.w;
                if (inizio > T) break;
                t(u, inizio, u, std::min(in.i - meta + m * in.w, T));
            }
        }
        if (!(in.w > 0)) continue;
        for (int m = 0; m < kMaxPassi; ++m) {
            const double f1 = in.i - meta + m * in.w, f2 = in.i + meta + m * in.w;
            if (f1 > T) {
                t(ua, T, ub, T);
                break;
            }
            t(ua, f1, ub, f1);
            if (f2 > T) {
                t(ua, T, ub, T);
                break;
            }
            t(ua, f2, ub, f2);
        }
    }
}

// The bars of the first two counterweight joists along u from one cover past the beam's outer
// face, each layer spread across the joist's width less the covers.
void FerriContrappeso(Tracciato& t, const IngressoPiantaSbalzoLat& in) {
    t.colore = 12;
    const double larga = in.bj - 2 * in.c, u0 = in.L - in.b / 2 + in.c;
    const int NS = static_cast<int>(in.LunghezzeSup.size()), NI = static_cast<int>(in.LunghezzeInf.size());
    const double st = NS > 2 ? larga / (NS - 1) : larga, sb = NI > 2 ? larga / (NI - 1) : larga;
    for (int j = 1; j <= 2; ++j) {
        t.giunto = j;
        const double v0 = in.i - in.bj / 2 + in.c + (j - 1) * in.w;
        t.parte = PartePiantaLat::FerriSup;
        for (int k = 1; k <= NS; ++k) {
            t.indice = k;
            const double v = v0 + (k - 1) * st;
            t(u0, v, u0 + in.LunghezzeSup[k - 1], v, in.FerroSel == k);
        }
        t.parte = PartePiantaLat::FerriInf;
        for (int k = 1; k <= NI; ++k) {
            t.indice = NS + k;
            const double v = v0 + (k - 1) * sb;
            t(u0, v, u0 + in.LunghezzeInf[k - 1], v, in.FerroSel == NS + k);
        }
    }
}

// The stirrups of the same two joists over the zone from the beam's inner face, 3 i + FP − c
// long, centred in it.
void Staffe(Tracciato& t, const IngressoPiantaSbalzoLat& in) {
    t.parte = PartePiantaLat::Staffe, t.colore = 12;
    const long Z = Intero(3 * in.i + in.FP - in.c), P = Intero(in.P);
    if (P < 1 || Z < 0) return;
    const long n = Z / P + 1;
    const double r = static_cast<double>(Z % P) / 2;
    for (int j = 1; j <= 2; ++j) {
        t.giunto = j;
        const double v = in.i - in.bj / 2 + in.c + (j - 1) * in.w;
        for (long k = 1; k <= n; ++k) {
            t.indice = static_cast<int>(k);
            const double u = in.L + in.b / 2 + r + static_cast<double>(k - 1) * in.P;
            t(u, v, u, v + in.bj - 2 * in.c, in.StaffaSel == 1);
        }
    }
}

// The balcony's main bars in every joist spacing: bars 1 and 2 at the two sides, the others
// between (position 0, then NT − 1 down to 1), inside the rib of a lightened balcony, spread over
// the spacing of a solid one.
int Principali(Tracciato& t, const IngressoPiantaSbalzoLat& in, double T) {
    t.parte = PartePiantaLat::Principali, t.colore = 12;
    const long I = Intero(in.i);
    const int NT = static_cast<int>(in.Principali.size());
    if (I < 1 || NT < 1) return 0;
    const long R = Intero(T - (in.i - in.n) / 2) / I + 1;
    if (R < 1) return 0;
    const int primo = static_cast<int>(in.LunghezzeSup.size() + in.LunghezzeInf.size());
    const double sp = NT > 2 ? (in.n - 2 * in.c) / (NT - 1) : in.n - 2 * in.c, sq = in.i / NT;
    for (int k = 1; k <= NT; ++k) {
        const int q = k == 1 ? 0 : NT + 1 - k;
        const FerroPrincipalePianta& f = in.Principali[static_cast<std::size_t>(k - 1)];
        t.indice = primo + k;
        for (long j = 1; j <= R; ++j) {
            t.giunto = static_cast<int>(j);
            const double passo = static_cast<double>(j - 1) * in.i;
            const double v = in.Alleggerito ? (in.i - in.n) / 2 + in.c + q * sp + passo : sq / 2 + q * sq + passo;
            t(f.u, v, f.u + f.l, v, in.FerroSel == primo + k);
        }
    }
    return static_cast<int>(R);
}

double LunghezzaTratti(const FerriLongTab& f, int i) {
    double l = 0;
    for (int j = 1; j < std::min(f.NumVertici(i), f.VerticiMax()); ++j)
        l += std::hypot(f.XVertice(i, j + 1) - f.XVertice(i, j), f.YVertice(i, j + 1) - f.YVertice(i, j));
    return l;
}

void Disegna(platform::Surface& pic, const PiantaSbalzoLat& p, double xs) {
    for (const SegmentoPiantaLat& s : p.segmenti) {
        pic.set_draw_width(s.spesso ? 2 : 1);
        pic.line(xs + s.u1, 60 + s.v1, xs + s.u2, 60 + s.v2, platform::qb_color(s.colore));
    }
    pic.set_draw_width(1);
}

ScalaPiantaSbalzoLat Prepara(platform::Surface& pic, const PiantaSbalzoLat& p, double w, double top) {
    pic.cls();
    const ScalaPiantaSbalzoLat a = ScalaPiantaSbalzoLatPx(p, w, pic.width_pixels(), pic.height_pixels(), top);
    pic.scale(a.ScaleLeft, a.ScaleTop, a.ScaleLeft + a.ScaleWidth, a.ScaleTop + a.ScaleHeight);
    Disegna(pic, p, a.XOrigine - p.S / 2);
    return a;
}

}  // namespace

IngressoPiantaSbalzoLat IngressoPiantaSbalzoLatDa(const DatiSbalzoLat& d, double Lateriz, double Cordolo,
                                                  const RisultatiSbalzoLat& r, const StatoArmature& a,
                                                  double XEstremoSbalzo) {
    IngressoPiantaSbalzoLat in;
    in.L = d.LuceSbalzo, in.b = d.BaseTraveBordo, in.i = d.InterasseTravetti, in.n = d.SpessoreNervatura;
    in.FP = d.FasciaPiena, in.Lat = Lateriz, in.Cor = Cordolo, in.c = d.Copriferro;
    in.w = r.InterasseContrappeso, in.bj = r.BaseTraveContrappeso;
    in.Alleggerito = d.SbalzoAlleggerito == 1;
    in.P = a.NumStaffe >= 1 && a.Staffe.Capacita() >= 1 ? a.Staffe.PasBloc(1) : 0;
    const FerriLongTab& f = a.Ferri;
    const int n = std::min(a.NumFerri, f.Capacita());
    int i = 1;
    for (; i <= n && rt::trim(f.TipoFerro(i).str()) == "dir_sup"; ++i) in.LunghezzeSup.push_back(LunghezzaTratti(f, i));
    for (; i <= n && rt::trim(f.TipoFerro(i).str()) == "dir_inf"; ++i) in.LunghezzeInf.push_back(LunghezzaTratti(f, i));
    for (; i <= n; ++i) {
        if (rt::trim(f.TipoFerro(i).str()) == "inf_sup")
            in.Principali.push_back({f.XVertice(i, 1) - XEstremoSbalzo, LunghezzaTratti(f, i)});
        else
            in.Principali.push_back({in.c, f.NumVertici(i) >= 4 ? f.XVertice(i, 1) - f.XVertice(i, 4) : 0});
    }
    in.FerroSel = a.FerroSel, in.StaffaSel = a.StaffaSel;
    return in;
}

PiantaSbalzoLat PiantaSbalzoLatDa(const IngressoPiantaSbalzoLat& in) {
    PiantaSbalzoLat p;
    p.S = in.L + in.b / 2 + in.FP + 4.3 * in.i;
    p.T = 1.8 * in.w;
    p.segmenti.reserve(1024);
    Tracciato t(p.segmenti);
    Contorno(t, in, p.S, p.T);
    Strisce(t, in, p.S, p.T);
    BalconeAlleggerito(t, in, p.T);
    StrisceContrappeso(t, in, p.T);
    FerriContrappeso(t, in);
    Staffe(t, in);
    p.Spaziature = Principali(t, in, p.T);
    return p;
}

ScalaPiantaSbalzoLat ScalaPiantaSbalzoLatPx(const PiantaSbalzoLat& p, double w, int larghezza_px, int altezza_px,
                                            double top) {
    ScalaPiantaSbalzoLat a;
    const double W = std::max(1, larghezza_px), H = std::max(1, altezza_px);
    a.ScaleTop = top;
    a.ScaleWidth = p.S + 20;
    a.ScaleHeight = a.ScaleWidth * H / W;
    // A picture a little taller than the plan's upper part shows its whole height; a taller one
    // keeps the whole width in sight (the plan is never cut at the sides).
    if (1.6 * w < a.ScaleHeight && a.ScaleHeight < 1.6 * w + 80) {
        a.ScaleHeight = 1.6 * w + 80;
        a.ScaleWidth = a.ScaleHeight * W / H;
    }
    a.ScalaPicArm1 = a.ScaleWidth / W;
    a.XOrigine = a.ScaleWidth / 2;
    bool primo = true;
    for (const SegmentoPiantaLat& s : p.segmenti)
        for (const auto& [u, v] : {std::pair{s.u1, s.v1}, {s.u2, s.v2}}) {
            const double x = a.XOrigine - p.S / 2 + u, y = -60 - v;
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            a.XMin = primo ? x : std::min(a.XMin, x), a.XMax = primo ? x : std::max(a.XMax, x);
            a.YMin = primo ? y : std::min(a.YMin, y), a.YMax = primo ? y : std::max(a.YMax, y);
            primo = false;
        }
    return a;
}

ScalaPiantaSbalzoLat VistaPiantaSbalzoLat(platform::Surface& pic, const PiantaSbalzoLat& p, double w, double top) {
    const ScalaPiantaSbalzoLat a = Prepara(pic, p, w, top);
    BandaTitolo(pic, a.ScaleLeft, a.ScaleTop, a.ScaleLeft + a.ScaleWidth, "Pianta Sbalzo");
    return a;
}

ScalaPiantaSbalzoLat ImmaginePiantaSbalzoLat(platform::Surface& pic, const PiantaSbalzoLat& p, double w, double top) {
    const ScalaPiantaSbalzoLat a = Prepara(pic, p, w, top);
    pic.set_font_name("Arial");
    pic.set_font_size(6.75);
    pic.set_font_bold(true);
    pic.set_fore_color(platform::qb_color(0));
    const std::string didascalia = "Carpenteria sbalzo laterale";
    const double tw = pic.text_width(didascalia), th = pic.text_height(didascalia);
    pic.set_current_x(a.ScaleLeft + a.ScaleWidth / 2 - tw / 2);
    pic.set_current_y(a.ScaleTop + a.ScaleHeight - 2 * th);
    pic.print(didascalia, false);
    pic.set_font_bold(false);
    return a;
}

}  // namespace dunor
