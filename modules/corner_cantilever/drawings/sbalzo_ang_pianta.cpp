#include "modules/corner_cantilever/drawings/sbalzo_ang_pianta.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "common/bars/disposizione_ferri.h"
#include "common/drawing/banda_titolo.h"
#include "platform/ui/constants.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kR2 = std::numbers::sqrt2;
constexpr int kMaxPassi = 20000;  // no pattern of a sound plan comes near it

class Tracciato {
public:
    explicit Tracciato(std::vector<SegmentoPianta>& s) : s_(s) {}
    void operator()(double u1, double v1, double u2, double v2, bool spesso = false) {
        s_.push_back({u1, v1, u2, v2, colore, spesso, parte, indice});
    }
    int colore = 0;
    PartePianta parte = PartePianta::Contorno;
    int indice = 0;

private:
    std::vector<SegmentoPianta>& s_;
};

// A dash-dot line of step (du, dv) from (u, v): gap, dot, gap, dash (or dash first), until
// `fine` holds after a dot or after a dash.
void TrattoPunto(Tracciato& t, double u, double v, double du, double dv, bool tratto_prima,
                 const std::function<bool(double, double)>& fine) {
    for (int passo = 0; passo < kMaxPassi; ++passo) {
        if (tratto_prima) {
            t(u, v, u + du, v + dv);
            u += du, v += dv;
            if (fine(u, v)) return;
        }
        u += du, v += dv;
        t(u, v, u, v);
        if (fine(u, v)) return;
        u += du, v += dv;
        if (!tratto_prima) {
            t(u, v, u + du, v + dv);
            u += du, v += dv;
            if (fine(u, v)) return;
        }
    }
}

// Whole-number division and remainder of two rounded values (0 for a divisor of 0).
long Quoziente(double a, double b) {
    const long d = std::lround(b);
    return d == 0 ? 0 : std::lround(a) / d;
}

void Contorno(Tracciato& t, double S) {
    t.parte = PartePianta::Contorno, t.colore = 6;
    TrattoPunto(t, S, -20, 0, 5, false, [&](double, double v) { return v > S / 2 + 10; });
    TrattoPunto(t, S / 2 + 20, S, -5, 0, false, [](double u, double) { return u < -10; });
    TrattoPunto(t, S / 2 - 10, S + 10, 4, -4, true, [&](double, double v) { return v < S / 2 - 10; });
    t(0, 0, 0, S);
    t(0, 0, S, 0);
}

void TraviPilastro(Tracciato& t, const IngressoPiantaSbalzoAng& in, double S) {
    t.parte = PartePianta::Travi, t.colore = 5;
    const double e = in.L - in.b / 2, f = in.L + in.b / 2;
    t(e, S, e, e);
    t(e, e, S, e);
    t(f, S, f, e + in.Hp);
    t(e + in.Bp, f, S, f);
    t(e, e + in.Hp, e + in.Bp, e + in.Hp);
    t(e + in.Bp, e + in.Hp, e + in.Bp, e);
}

// The block rows of the left balcony strip (joists along u); `specchio` draws the top strip.
void StrisciaBalcone(Tracciato& t, const IngressoPiantaSbalzoAng& in, double S, bool specchio) {
    const auto L = [&](double u1, double v1, double u2, double v2) {
        if (specchio) t(v1, u1, v2, u2);
        else t(u1, v1, u2, v2);
    };
    for (int k = 1; k < kMaxPassi; ++k) {
        const double v1 = in.A + (k - 1) * in.i, v2 = v1 + (in.i - in.n);
        if (!(v1 < S)) break;
        const double e = in.L - in.b / 2 - in.FP - (k % 2 == 1 ? in.Lat : 0);
        const double vb = std::min(v2, S);
        L(in.Cor, v1, e, v1);
        if (v2 <= S) L(in.Cor, v2, e, v2);
        L(in.Cor, v1, in.Cor, vb);
        L(e, v1, e, vb);
    }
}

// The interior strips (joists along v), cut at the lower edge where u ≤ S/2 and at the diagonal
// break line beyond.
void StrisceInterne(Tracciato& t, const IngressoPiantaSbalzoAng& in, double S) {
    const auto limite = [&](double u) { return u <= S / 2 ? S : 1.5 * S - u; };
    const auto lungo = [&](double u, double a, double b) {
        const double l = limite(u);
        if (a < l) t(u, a, u, std::min(b, l));
    };
    const auto traverso = [&](double ua, double ub, double v) {
        ub = std::min(ub, S);
        if (ub < ua || v > limite(ua)) return;
        t(ua, v, v <= limite(ub) ? ub : 1.5 * S - v, v);
    };
    const double u0 = in.L + in.b / 2 + in.FP, vc = in.L - in.b / 2 - in.FP + (in.Lt + in.Bt) / kR2;
    const double blocco = in.i - in.n, giunto = 20, periodo = 150;
    for (int k = 1; k <= 3; ++k) {
        const double ua = u0 + (k - 1) * in.i, ub = ua + blocco;
        const double vk = vc - Quoziente((k - 1) * in.i, in.Lat) * in.Lat;
        for (int m = 0; m < kMaxPassi; ++m) {
            const double p1 = m == 0 ? vk : vc + periodo * m, p2 = vc + periodo * m + periodo - giunto;
            if (!(p1 < limite(ua))) break;
            lungo(ua, p1, p2);
            lungo(ub, p1, p2);
            traverso(ua, ub, p1);
            traverso(ua, ub, p2);
        }
    }
    for (int k = 4; k < kMaxPassi; ++k) {
        const double ua = u0 + (k - 1) * in.i, ub = ua + blocco;
        if (!(ua < S)) break;
        const double tk = in.L + in.b / 2 + in.FP + (k % 2 == 0 ? in.Lat : 0);
        lungo(ua, tk, limite(ua));
        if (ub < S) lungo(ub, tk, limite(ub));
        traverso(ua, ub, tk);
        if (!(ub < S)) break;
    }
}

void Solaio(Tracciato& t, const IngressoPiantaSbalzoAng& in, double S) {
    t.parte = PartePianta::Solaio, t.colore = 5;
    if (!(in.i > 0) || !(in.i - in.n > 0)) return;
    StrisciaBalcone(t, in, S, false);
    StrisciaBalcone(t, in, S, true);
    StrisceInterne(t, in, S);
}

// A bar of length ℓ along the beam's axis (1, −1) centred at (u, v).
void LungoTrave(Tracciato& t, double u, double v, double l, bool spesso) {
    const double d = l / (2 * kR2);
    t(u - d, v + d, u + d, v - d, spesso);
}

void FerriTrave(Tracciato& t, const IngressoPiantaSbalzoAng& in) {
    t.colore = 12;
    const double XF = in.Ventaglio.XFineFerroCentrale, YF = in.Ventaglio.YFineFerroCentrale;
    const double larga = in.Bt - 2 * in.c;
    const int NS = static_cast<int>(in.LunghezzeSup.size()), NI = static_cast<int>(in.LunghezzeInf.size());
    const double st = NS > 2 ? larga / (NS - 1) : larga, sb = NI > 2 ? larga / (NI - 1) : larga;
    t.parte = PartePianta::FerriSup;
    for (int k = 1; k <= NS; ++k) {
        t.indice = k;
        LungoTrave(t, XF - (k - 1) * st / kR2, -YF - (k - 1) * st / kR2, in.LunghezzeSup[k - 1], in.FerroSel == k);
    }
    t.parte = PartePianta::FerriInf;
    for (int k = 1; k <= NI; ++k) {
        t.indice = NS + k;
        const double a = -(NI - 1) * sb / kR2 + (k - 1) * sb / kR2;
        LungoTrave(t, XF + a, -YF + a, in.LunghezzeInf[k - 1], in.FerroSel == NS + k);
    }
}

void Staffe(Tracciato& t, const IngressoPiantaSbalzoAng& in) {
    t.parte = PartePianta::Staffe, t.colore = 12;
    const long Z = std::lround(in.Lt - in.Bt - kR2 * in.b + 2 * in.c), P = std::lround(in.P);
    if (P < 1 || Z < 0) return;
    // The block's stirrups, as many as the bill weighs, centred on the beam between the edge
    // beams' inner faces.
    const long n = in.NumStaffe > 0 ? in.NumStaffe : Z / P + 1;
    const double r = static_cast<double>(Z - (n - 1) * P) / 2, larga = (in.Bt - 2 * in.c) / kR2;
    const double u0 = in.L + in.b / 2 + r / kR2;
    const double v0 = in.L - in.b / 2 + (in.Lt - in.Bt) / kR2 + kR2 * in.c - r / kR2;
    for (long j = 0; j < n; ++j) {
        t.indice = static_cast<int>(j + 1);
        const double u = u0 + j * in.P / kR2, v = v0 - j * in.P / kR2;
        t(u, v, u + larga, v + larga, in.StaffaSel == 1);
    }
}

void Ripartitori(Tracciato& t, const IngressoPiantaSbalzoAng& in, double S) {
    t.parte = PartePianta::Ripartitori, t.colore = 7;
    if (!(in.s >= 1)) return;
    const double fine = in.L + in.b / 2;
    for (int k = 0; k < kMaxPassi; ++k) {
        const double d = in.c + k * in.s;
        if (!(d <= fine + 0.01)) break;
        // The last bar of the run (the next one would pass the beam's inner face) stops at the
        // corner square.
        const bool ultimo = !(d + in.s <= fine + 0.01);
        const double lungo = ultimo ? in.A : S, mezzo = d + in.s / 2;
        t(in.c, d, lungo, d);
        t(in.c, mezzo, in.A, mezzo);
        t(d, in.c, d, lungo);
        t(mezzo, in.c, mezzo, in.A);
    }
}

void Ventaglio(Tracciato& t, const IngressoPiantaSbalzoAng& in) {
    t.parte = PartePianta::Ventaglio, t.colore = 12;
    const VentaglioSbalzo& f = in.Ventaglio;
    const int m = in.N / 2;
    if (static_cast<int>(f.Angoli.size()) < in.N + 1 || static_cast<int>(f.Lunghezze.size()) < m + 2 ||
        static_cast<int>(f.Inizi.size()) < m + 1)
        return;
    const auto barra = [&](double u, double v, double l, double a, bool spesso) {
        const double r = a * std::numbers::pi / 180;
        t(u, v, u + l * std::sin(r), v - l * std::cos(r), spesso);
    };
    const int NS = static_cast<int>(in.LunghezzeSup.size()), NI = static_cast<int>(in.LunghezzeInf.size());
    t.indice = m + 1;
    barra(in.c, in.c, f.Lunghezze[m + 1], f.Angoli[m + 1], in.FerroSel == in.NumFerri);
    for (int k = m; k >= 1; --k) {
        t.indice = k;
        barra(f.Inizi[k], in.c, f.Lunghezze[k], f.Angoli[k], in.FerroSel == NS + NI + k);
    }
    for (int k = m; k >= 1; --k) {
        t.indice = k;
        barra(in.c, f.Inizi[k], f.Lunghezze[k], f.Angoli[in.N - k + 1], in.FerroSel == NS + NI + k);
    }
}

void Disegna(platform::Surface& pic, const PiantaSbalzoAng& p, double xs, double ys) {
    for (const SegmentoPianta& s : p.segmenti) {
        pic.set_draw_width(s.spesso ? 2 : 1);
        pic.line(xs + s.u1, -(ys - s.v1), xs + s.u2, -(ys - s.v2), platform::qb_color(s.colore));
    }
    pic.set_draw_width(1);
}

AdattamentoPiantaSbalzoAng Prepara(platform::Surface& pic, const PiantaSbalzoAng& p) {
    pic.cls();
    const AdattamentoPiantaSbalzoAng a = AdattaPiantaSbalzoAng(p, pic.width_pixels(), pic.height_pixels());
    pic.scale(a.ScalaX1 + 35, a.ScalaY1 + 70, a.ScalaX2 - 35, a.ScalaY2 + 20);
    Disegna(pic, p, a.XSpigolo, a.YSpigolo);
    return a;
}

}  // namespace

int NumFerriVentaglioSbalzoAng(const StatoArmature& a) {
    const FerriLongTab& f = a.Ferri;
    int n = 0;
    for (int i = 1; i <= std::min(a.NumFerri, f.Capacita()); ++i)
        if (rt::trim(f.TipoFerro(i).str()) == "mol_sin") n += std::max(0, f.NumFerriGruppo(i));
    return n;
}

VentaglioSbalzo VentaglioCorrenteSbalzoAng(const DatiSbalzoAng& d, double Lateriz, const RisultatiSbalzoAng& r,
                                           int N) {
    return VentaglioSbalzoAng(IngressoVentaglioSbalzoAng(d, Lateriz, r, N));
}

IngressoVentaglio IngressoVentaglioSbalzoAng(const DatiSbalzoAng& d, double Lateriz, const RisultatiSbalzoAng& r,
                                             int N) {
    IngressoVentaglio v;
    v.L = d.LuceSbalzo;
    v.b = d.BaseTraveBordo;
    v.c = d.Copriferro;
    v.F = d.FasciaPiena;
    v.Lateriz = Lateriz;
    v.Lc = r.LunghezzaTraveContrappeso;
    v.bc = r.BaseTraveContrappeso;
    v.S = r.LatoSbalzoAngolo;
    v.E = r.SemiAperturaFerriSbalzo;
    v.N = N;
    return v;
}

IngressoPiantaSbalzoAng IngressoPiantaSbalzoAngDa(const DatiSbalzoAng& d, double Lateriz, double Cordolo,
                                                  const RisultatiSbalzoAng& r, const StatoArmature& a) {
    IngressoPiantaSbalzoAng in;
    in.L = d.LuceSbalzo, in.b = d.BaseTraveBordo, in.Bp = d.BasePilastro, in.Hp = d.AltezzaPilastro;
    in.A = r.LatoSbalzoAngolo, in.i = d.InterasseTravetti, in.n = d.SpessoreNervatura, in.FP = d.FasciaPiena;
    in.Lat = Lateriz, in.Cor = Cordolo, in.c = d.Copriferro;
    in.Lt = r.LunghezzaTraveContrappeso, in.Bt = r.BaseTraveContrappeso, in.s = r.PassoRipartizione;
    in.P = a.NumStaffe >= 1 && a.Staffe.Capacita() >= 1 ? a.Staffe.PasBloc(1) : 0;
    if (in.P >= 1) in.NumStaffe = NumeroStaffe(a.Staffe.Lbloc(1), a.Staffe.PasBloc(1));
    in.N = NumFerriVentaglioSbalzoAng(a);
    in.Ventaglio = VentaglioCorrenteSbalzoAng(d, Lateriz, r, in.N);
    const FerriLongTab& f = a.Ferri;
    for (int i = 1; i <= std::min(a.NumFerri, f.Capacita()); ++i) {
        const std::string k = rt::trim(f.TipoFerro(i).str());
        if (k != "dir_sup" && k != "dir_inf") continue;
        double l = 0;
        for (int j = 1; j < f.NumVertici(i); ++j)
            l += std::hypot(f.XVertice(i, j + 1) - f.XVertice(i, j), f.YVertice(i, j + 1) - f.YVertice(i, j));
        (k == "dir_sup" ? in.LunghezzeSup : in.LunghezzeInf).push_back(l);
    }
    in.FerroSel = a.FerroSel, in.StaffaSel = a.StaffaSel, in.NumFerri = a.NumFerri;
    return in;
}

PiantaSbalzoAng PiantaSbalzoAngDa(const IngressoPiantaSbalzoAng& in) {
    PiantaSbalzoAng p;
    p.S = in.A + 6.1 * in.i;
    p.segmenti.reserve(1024);
    Tracciato t(p.segmenti);
    Contorno(t, p.S);
    TraviPilastro(t, in, p.S);
    Solaio(t, in, p.S);
    FerriTrave(t, in);
    Staffe(t, in);
    Ripartitori(t, in, p.S);
    Ventaglio(t, in);
    return p;
}

AdattamentoPiantaSbalzoAng AdattaPiantaSbalzoAng(const PiantaSbalzoAng& p, int larghezza_px, int altezza_px) {
    AdattamentoPiantaSbalzoAng a;
    const double W = std::max(1, larghezza_px), H = std::max(1, altezza_px);
    a.ScalaPicArm1 = 820 / W;
    const double sh = 820 * H / W;
    a.XSpigolo = 410 - p.S;
    a.YSpigolo = -sh / 2 + p.S / 2;
    for (const SegmentoPianta& s : p.segmenti) {
        for (const auto& [u, v] : {std::pair{s.u1, s.v1}, {s.u2, s.v2}}) {
            const double x = a.XSpigolo + u, y = a.YSpigolo - v;
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            a.XMin = std::min(a.XMin, x), a.XMax = std::max(a.XMax, x);
            a.YMin = std::min(a.YMin, y), a.YMax = std::max(a.YMax, y);
        }
    }
    // In the picture's y (downward): the top is −YMax, the bottom −YMin.
    const double xL = a.XMin, xR = a.XMax, yT = -a.YMax, yB = -a.YMin, R = W / H;
    if (yB - yT > 0 && std::abs((xR - xL) / (yB - yT)) <= R) {
        a.ScalaY1 = yT, a.ScalaY2 = yB;
        a.ScalaX1 = (xL + xR) / 2 - (yB - yT) * R / 2;
        a.ScalaX2 = (xL + xR) / 2 + (yB - yT) * R / 2;
    } else {
        a.ScalaX1 = xL, a.ScalaX2 = xR;
        a.ScalaY1 = (yT + yB) / 2 - (xR - xL) / (2 * R);
        a.ScalaY2 = (yT + yB) / 2 + (xR - xL) / (2 * R);
    }
    return a;
}

AdattamentoPiantaSbalzoAng VistaPiantaSbalzoAng(platform::Surface& pic, const PiantaSbalzoAng& p) {
    const AdattamentoPiantaSbalzoAng a = Prepara(pic, p);
    BandaTitolo(pic, pic.scale_left(), pic.scale_top(), pic.scale_left() + pic.scale_width(), "Pianta Sbalzo");
    return a;
}

AdattamentoPiantaSbalzoAng ImmaginePiantaSbalzoAng(platform::Surface& pic, const PiantaSbalzoAng& p) {
    const AdattamentoPiantaSbalzoAng a = Prepara(pic, p);
    pic.set_font_name("Arial");
    pic.set_font_size(6.75);
    pic.set_font_bold(true);
    pic.set_fore_color(platform::qb_color(0));
    const std::string didascalia = "Carpenteria sbalzo d'angolo";
    const double w = pic.text_width(didascalia), h = pic.text_height(didascalia);
    pic.set_current_x(pic.scale_left() + pic.scale_width() / 3 - w / 2);
    pic.set_current_y(pic.scale_top() + pic.scale_height() - 2 * h);
    pic.print(didascalia, false);
    pic.set_font_bold(false);
    return a;
}

}  // namespace dunor
