#include "modules/plane_frame/drawings/telaio_travata.h"

#include <algorithm>
#include <cmath>

#include "modules/plane_frame/analysis/telaio_ferri_superiori.h"
#include "modules/plane_frame/drawings/telaio_pilastrata.h"
#include "modules/plane_frame/drawings/telaio_tratti.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

using F = FoglioTelaio;

const VoceComputoTelaio* voce(const F& f, FamigliaFerri fam, int i, int pos, int gruppo = 0) {
    for (const VoceComputoTelaio& v : f.Computo.Voci)
        if (v.Famiglia == fam && v.Piano == i && v.Posizione == pos && v.Gruppo == gruppo) return &v;
    return nullptr;
}

int gruppi_nodo(const F& f, int i, int n) {
    const auto& g = f.p().NumGruppiNodo;
    return F::ix(i) < g.size() && F::ix(n) < g[F::ix(i)].size() ? g[F::ix(i)][F::ix(n)] : 0;
}

std::string scrivi(double v, bool intero) { return intero ? InteroTesto(v) : rt::number_text(v); }

// A bar's length and string: "L=" at (xl, yl), the string centred on xs at ys.
void lunghezza_e_ferri(const F& f, const VoceComputoTelaio& v, double xl, double yl, double xs, double ys) {
    TestoTelaio("L=" + InteroTesto(v.Lunghezza), xl, yl, f.AltTesto);
    TestoCentratoTelaio(v.Ferri, xs, ys, f.AltTesto);
}

struct Travata {
    const F& f;
    int i;
    std::vector<double> XP;
    LivelliTravata lv;
    double c0, La, T, Hc;
    int np, nc;

    double Bn(int n) const { return f.B(i, n) / 2 - c0; }
    void quota(double v, bool intero, double ang, const char* cod, double x, double y) const {
        EtichettaTelaio(scrivi(v, intero), f.AltQuote, ang, cod, x, y);
    }
    // A bar with its two bends: up from (xs, y) when `su`, else down, then along, then back.
    void ferro(double xs, double xe, double y, bool su) const {
        const double yr = su ? y + La : y - La;
        SegmentoTelaio(xs, y, xs, yr);
        SegmentoTelaio(xs, yr, xe, yr);
        SegmentoTelaio(xe, yr, xe, y);
    }

    void inferiori() const {
        ColoriTelaio(12, 1);
        double Y = lv.Inferiori;
        for (int b = 1; b <= nc; ++b) {
            const VoceComputoTelaio* v = voce(f, FamigliaFerri::Inferiori, i, b);
            const double Xs = XP[F::ix(b)] - Bn(b), Xe = XP[F::ix(b + 1)] + Bn(b + 1), Yr = Y - La;
            if (v) {
                ferro(Xs, Xe, Y, false);
                const auto& t = v->Tratti;
                quota(t[0], false, 90, "Q_AS", Xs, Y);
                quota(t[1], true, 0, "Q_BD", Xs, Yr);
                TestoTelaio(InteroTesto(t[2]), XP[F::ix(b)] + 20, Y - f.AltQuote - 3, f.AltQuote);
                quota(t[3], true, 0, "Q_BS", Xe, Y);
                quota(t[4], false, 270, "Q_AD", Xe, Y + La);
                lunghezza_e_ferri(f, *v, XP[F::ix(b + 1)] - c0 - 100, Y - f.AltTesto - 4,
                                  XP[F::ix(b + 1)] - c0 - f.L(b) / 2, Y + 4);
            }
            Y = Yr + (b % 2 == 1 ? 35 : -35);
        }
    }

    void nodo() const {
        ColoriTelaio(12, 1);
        for (int n = 1; n <= np; ++n) {
            double Y = lv.Nodo;
            for (int g = 1; g <= gruppi_nodo(f, i, n); ++g) {
                const VoceComputoTelaio* v = voce(f, FamigliaFerri::Nodo, i, n, g);
                if (!v) break;  // no node bars: whatever the group count says
                const double ini = F::valore(f.p().InizioGruppoNodo[F::ix(g)], i, n);
                const double fine = F::valore(f.p().FineGruppoNodo[F::ix(g)], i, n);
                const double Xs = n == 1 ? XP[1] - Bn(1) : XP[F::ix(n - 1)] + ini;
                const double Xe = n == np ? XP[F::ix(n)] + Bn(n) : XP[F::ix(n)] + fine;
                const double Yr = Y + La;
                ferro(Xs, Xe, Y, true);
                const auto& t = v->Tratti;
                if (n == np) {
                    quota(t[0], false, 270, "Q_AS", Xe, Y);
                    quota(t[1], true, 0, "Q_AS", Xe, Yr);
                    quota(t[2], true, 0, "Q_AD", Xs, Yr);
                    quota(t[3], false, 90, "Q_AD", Xs, Y);
                } else {
                    quota(t[0], false, 90, "Q_AD", Xs, Y);
                    quota(t[1], true, 0, "Q_AD", Xs, Yr);
                    quota(t[2], true, 0, "Q_AS", Xe, Yr);
                    quota(t[3], false, 270, "Q_AS", Xe, Y);
                }
                const double xm = (Xs + Xe) / 2;
                TestoCentratoTelaio(v->Ferri, xm, Yr - f.AltTesto - 4, f.AltTesto);
                TestoCentratoTelaio("L=" + InteroTesto(v->Lunghezza), xm, Yr - 2 * f.AltTesto - 8, f.AltTesto);
                Y -= La + 25;
            }
        }
    }

    void superiori() const {
        ColoriTelaio(12, 1);
        double Y = lv.Superiori;
        for (int b = 1; b <= nc; ++b) {
            if (const VoceComputoTelaio* v = voce(f, FamigliaFerri::SuperioriCampata, i, b)) {
                const double Xs = b == 1 ? XP[1] - Bn(1) : XP[F::ix(b - 1)] + F::valore(f.p().InizioFerriSupCampata, i, b);
                const double Xe = b == nc ? XP[F::ix(b + 1)] + Bn(b + 1)
                                          : XP[F::ix(b + 1)] + F::valore(f.p().FineFerriSupCampata, i, b);
                const double Yr = Y + La;
                ferro(Xs, Xe, Y, true);
                const auto& t = v->Tratti;
                quota(t[0], false, 90, "Q_AD", Xs, Y);
                quota(t[1], true, 0, "Q_AD", Xs, Yr);
                TestoTelaio(InteroTesto(t[2]), XP[F::ix(b)] + 10, Yr + 2, f.AltQuote);
                quota(t[3], true, 0, "Q_AS", Xe, Yr);
                if (b == nc) quota(t[4], false, 270, "Q_AD", Xe, Yr);
                else quota(t[4], false, 270, "Q_AS", Xe, Y);
                lunghezza_e_ferri(f, *v, XP[F::ix(b + 1)] - 50, Yr - f.AltTesto - 4, XP[F::ix(b)] + f.L(b) / 2, Yr + 4);
            }
            if (b < nc) Y += b % 2 == 1 ? 35 : -35;
        }
    }

    // A 45° bar: legs from (xs, y) up to (xs + La, y + La), the bar to xe, down to (xe − La, …);
    // its twin 45 lower, and the bar again at `dentro` inside the outline.
    void piegato(double xs, double xe, double y, const std::vector<double>& dentro) const {
        const double yh = y + La;
        for (double dy : {0.0, -45.0}) {
            SegmentoTelaio(xs, y + dy, xs + La, yh + dy);
            SegmentoTelaio(xs + La, yh + dy, xe, yh + dy);
            SegmentoTelaio(xe, yh + dy, xe - La, y + dy);
        }
        for (double yp : dentro) SegmentoTelaio(xs + La, yp, xe, yp);
    }

    void parete() const {
        ColoriTelaio(10, 6);
        double Y = lv.Parete;
        for (int b = 1; b <= nc; ++b) {
            if (const VoceComputoTelaio* v = voce(f, FamigliaFerri::Parete, i, b)) {
                const double Xs = XP[F::ix(b)] - Bn(b) - La, Xe = XP[F::ix(b + 1)] + Bn(b + 1), Yh = Y + La;
                piegato(Xs, Xe, Y, {T - f.Ht(i, b) / 2});
                const auto& t = v->Tratti;
                quota(t[0], true, 45, "Q_AD", Xs, Y);
                quota(t[1], true, 0, "Q_AD", Xs + La, Yh);
                quota(f.L(b), true, 0, "Q_AD", XP[F::ix(b)] + 30, Yh);
                quota(t[3], true, 0, "Q_AS", Xe, Yh);
                quota(t[4], true, 45, "Q_BD", Xe - La, Yh - La);
                TestoTelaio("L=" + InteroTesto(v->Lunghezza), XP[F::ix(b + 1)] - 100, Yh - f.AltTesto - 4, f.AltTesto);
                TestoCentratoTelaio("1+1" + DiametroDiFerri(v->Ferri), XP[F::ix(b)] + f.L(b) / 2,
                                    Yh - 20 - f.AltTesto / 2, f.AltTesto);
            }
            Y += b % 2 == 1 ? Hc : -Hc;
        }
    }

    void piegati() const {
        ColoriTelaio(10, 6);
        const double Y = lv.Piegati, Yh = Y + La;
        for (int n = 1; n <= np; ++n) {
            const VoceComputoTelaio* v = voce(f, FamigliaFerri::Piegati, i, n);
            if (!v) continue;
            const auto& t = v->Tratti;
            const double Xs = XP[F::ix(n)] - t[1] - La, Xe = XP[F::ix(n)] + t[2];
            const int sx = n > 1 ? n - 1 : 1, dx = n < np ? n : nc;
            const double hs = f.Ht(i, sx), hd = f.Ht(i, dx), minore = std::min(hs, hd);
            double yp = T - (hs / 2 + hd / 2) / 2;
            if (n == 1) yp = T - hd / 4;
            else if (n == np) yp = T - 3 * hs / 4;
            else if (std::abs(hs / 2 - hd / 2) < 15) yp = T - minore / 4;
            std::vector<double> dentro{yp};
            // A node of six: a second line, at 3/4 of the smaller depth beside it (at the first and
            // last line, that of its only bay).
            const std::string S = n == 1    ? F::cella(f.p().FerriPiegatiSin, i, 1)
                                  : n == np ? F::cella(f.p().FerriPiegatiDes, i, nc)
                                            : (ContoFerri(F::cella(f.p().FerriPiegatiSin, i, n)) >
                                                       ContoFerri(F::cella(f.p().FerriPiegatiDes, i, n - 1))
                                                   ? F::cella(f.p().FerriPiegatiSin, i, n)
                                                   : F::cella(f.p().FerriPiegatiDes, i, n - 1));
            if (ContoFerri(S) == 6) dentro.push_back(T - 3 * minore / 4);
            piegato(Xs, Xe, Y, dentro);
            quota(t[0], true, 45, "Q_AD", Xs, Y);
            quota(t[1], true, 0, "Q_AD", Xs + La, Yh);
            quota(t[2], true, 0, "Q_AS", Xe, Yh);
            quota(t[3], true, 45, "Q_BD", Xe - La, Yh - La);
            const std::string Lt = "L=" + InteroTesto(v->Lunghezza);
            TestoTelaio(Lt, Xs + La + f.AltTesto * 0.9 * CaratteriTelaio(Lt) / 2, Yh - f.AltTesto - 4, f.AltTesto);
            TestoTelaio(v->Ferri, Xs + La + f.AltTesto * 0.9 * CaratteriTelaio(Lt) / 2, Yh - 2 * f.AltTesto - 6,
                        f.AltTesto);
        }
    }

    void assi() const {
        ColoriTelaio(12, 7);
        for (int n = 1; n <= np; ++n) TrattegiatoTelaio(XP[F::ix(n)], lv.AsseAlto, XP[F::ix(n)], lv.AsseBasso, 4, 8);
    }

    void interruzione(double xl, double y, double larghezza) const {
        const double a = (larghezza - 10) / 2 + 15;
        double x = xl - 15;
        SegmentoTelaio(x, y, x + a, y);
        x += a;
        SegmentoTelaio(x, y, x + 3, y + 9);
        SegmentoTelaio(x + 3, y + 9, x + 7, y - 9);
        SegmentoTelaio(x + 7, y - 9, x + 10, y);
        SegmentoTelaio(x + 10, y, x + 10 + a, y);
    }

    void contorno() const {
        ColoriTelaio(5, 2);
        for (int b = 1; b <= nc; ++b) {
            const double Lf = XP[F::ix(b)] + f.B(i, b) / 2, Rf = XP[F::ix(b + 1)] - f.B(i, b + 1) / 2;
            SegmentoTelaio(Lf, T, Rf, T);
            SegmentoTelaio(Lf, T - f.Ht(i, b), Rf, T - f.Ht(i, b));
        }
        for (int n = 1; n <= np; ++n) {
            const double hs = n > 1 ? f.Ht(i, n - 1) : f.Ht(i, 1), hd = n < np ? f.Ht(i, n) : f.Ht(i, nc);
            const double fondo = T - std::max(hs, hd) - 20, b = f.B(i, n), xl = XP[F::ix(n)] - b / 2;
            SegmentoTelaio(xl, lv.YRif, xl, fondo);
            SegmentoTelaio(xl + b, lv.YRif, xl + b, fondo);
            // The shallower beam's soffit on down the stub's face.
            if (n > 1 && hs < hd) SegmentoTelaio(xl, T - hs, xl, fondo);
            interruzione(xl, lv.YRif, b);
            interruzione(xl, fondo, b);
        }
    }

    void ferri_dentro() const {
        ColoriTelaio(12, 1);
        const double Tb = T - c0;
        const auto Bb = [&](int b) { return T - f.Ht(i, b) + c0; };
        SegmentoTelaio(XP[F::ix(np)], Tb, XP[1], Tb);
        SegmentoTelaio(XP[1], Tb, XP[1] - Bn(1), Tb);
        SegmentoTelaio(XP[1] - Bn(1), Tb, XP[1] - Bn(1), Bb(1));
        if (nc == 1) {
            SegmentoTelaio(XP[1] - Bn(1), Bb(1), XP[2] + Bn(2), Bb(1));
            SegmentoTelaio(XP[2] + Bn(2), Bb(1), XP[2] + Bn(2), Tb);
            return;
        }
        for (int b = 1; b <= nc; ++b) {
            const double xs = XP[F::ix(b)] - Bn(b), xe = XP[F::ix(b + 1)] + Bn(b + 1), y = Bb(b);
            if (b > 1) SegmentoTelaio(xs, y + La, xs, y);
            SegmentoTelaio(xs, y, xe, y);
            SegmentoTelaio(xe, y, xe, y + La);
        }
        const double xu = XP[F::ix(np)], bu = Bn(np);
        SegmentoTelaio(xu, Tb, xu + bu, Tb);
        SegmentoTelaio(xu + bu, Tb, xu + bu, Bb(nc));
        SegmentoTelaio(xu, Bb(nc), xu + bu, Bb(nc));
    }

    std::string testo_staffe(double passo) const {
        return "St." + std::string(rt::kDiameterSign) + std::to_string(f.p().DiametroStaffe) + "/" + InteroTesto(passo) +
               "\"";
    }

    void etichetta_staffe(double x, double soffitto, double passo, bool destra, double allunga) const {
        const std::string t = testo_staffe(passo);
        const double w = 0.9 * f.AltQuote * CaratteriTelaio(t) + allunga, y0 = soffitto + 10, y1 = y0 - 35;
        const double x1 = destra ? x + 16 : x - 16, xa = destra ? x1 : x1 - w;
        SegmentoTelaio(x, y0, x1, y1);
        SegmentoTelaio(x1, y1, destra ? x1 + w : x1 - w, y1);
        TestoTelaio(t, xa + 2, y1 + 2, f.AltQuote);
    }

    void staffe() const {
        ColoriTelaio(5, 3);
        for (int b = 1; b <= nc; ++b) {
            const double sL = F::valore(f.p().PassoStaffeSin, i, b), sR = F::valore(f.p().PassoStaffeDes, i, b);
            const auto& rt_ = f.r->RisultatiTrave;
            const double sM = F::ix(i) < rt_.size() && F::ix(b) < rt_[F::ix(i)].size() ? rt_[F::ix(i)][F::ix(b)].PassoStaffe[3] : 0;
            if (sL < 1 || sR < 1 || sM < 1 || f.Bt(i, b) <= 0) continue;
            const double L = f.L(b), Lf = XP[F::ix(b)] + f.B(i, b) / 2, Rf = XP[F::ix(b + 1)] - f.B(i, b + 1) / 2;
            const double s8 = std::floor(L / 8), s4 = std::floor(L / 4), soff = T - f.Ht(i, b);
            etichetta_staffe(Lf + (s8 - std::fmod(s8, sL)), soff, sL, true, 0);
            etichetta_staffe(Lf + (s4 - std::fmod(s4, sL)) + 2 * sM, soff, sM, true, -4);
            etichetta_staffe(Rf - (s8 - std::fmod(s8, sR)), soff, sR, false, 4);
        }
    }

    void sezioni() const {
        for (int b = 1; b <= nc; ++b) {
            if (f.Bt(i, b) <= 0) continue;
            const auto& rt_ = f.r->RisultatiTrave;
            const double sM = F::ix(i) < rt_.size() && F::ix(b) < rt_[F::ix(i)].size() ? rt_[F::ix(i)][F::ix(b)].PassoStaffe[3] : 0;
            // The bay's own web bars, one on each face.
            const std::string d = DiametroDiFerri(F::cella(f.p().FerriPiegatiSin, i, b));
            DisegnaSezioneTrave(f, XP[F::ix(b)] + f.L(b) / 2 - f.Bt(i, b) - 10, T + Hc,
                                f.Bt(i, b), f.Ht(i, b), F::cella(f.p().FerriInfCampata, i, b),
                                F::cella(f.p().FerriSupCampata, i, b), d.empty() ? "" : "2" + d,
                                std::string(rt::kDiameterSign) + std::to_string(f.p().DiametroStaffe) + "/" +
                                    InteroTesto(sM) + "\"");
        }
        ColoreDxfTelaio(3);
    }
};

}  // namespace

namespace {

double massimo_gruppi(const F& f) {
    int k = 0;
    for (const auto& riga : f.p().NumGruppiNodo)
        for (int g : riga) k = std::max(k, g);
    return k;
}

double massima_altezza_ritto(const F& f) {
    double h = 0;
    for (int i = 1; i <= f.g.NumImpalcati; ++i)
        for (int n = 1; n <= f.g.NumPilastri; ++n) h = std::max(h, std::abs(f.H(i, n)));
    return h;
}

// A bar of a section seen end on with its leader to the label point.
void ferro_con_richiamo(double x, double y, double px, double py, int colore, int dxf) {
    ColoriTelaio(12, 1);
    PallinoTelaio(x, y);
    ColoriTelaio(colore, dxf);
    SegmentoTelaio(x, y, px, py);
}

// The label of a layer: an underline to the left of (px, py), the text on it.
void etichetta_strato(const F& f, const std::string& t, double px, double py) {
    const double w = f.AltTesto * CaratteriTelaio(t);
    SegmentoTelaio(px, py, px - w, py);
    TestoTelaio(t, px - w + 3, py + 3, f.AltTesto);
}

}  // namespace

LivelliTravata Livelli(const FoglioTelaio& f, double Yb) {
    const double G = 25 * massimo_gruppi(f), Hc = massima_altezza_ritto(f);
    LivelliTravata l;
    l.YRif = Yb - 460 + G + 480;
    l.AsseAlto = Yb - 460 + G + 380;
    l.Superiori = Yb - 460 + G + 260;
    l.Nodo = Yb - 460 + G + 220;
    l.Piegati = Yb - 460 + 70 + 2 * Hc;
    l.Parete = Yb - 460 + 70;
    l.Inferiori = Yb - 460;
    l.AsseBasso = Yb - 490;
    return l;
}

std::vector<double> AssiTravata(const FoglioTelaio& f, double Xb) {
    std::vector<double> x(F::ix(f.g.NumPilastri) + 1, 0);
    if (f.g.NumPilastri < 1) return x;
    x[1] = Xb;
    for (int b = 1; b <= f.g.NumCampate; ++b) x[F::ix(b + 1)] = x[F::ix(b)] + f.L(b);
    return x;
}

void DisegnaTravata(const FoglioTelaio& f, int i, double Xb, double Yb) {
    Travata t{f, i, AssiTravata(f, Xb), Livelli(f, Yb), f.Ferri.Copriferro, f.Ferri.AncorL, 0, 0,
              f.g.NumPilastri, f.g.NumCampate};
    t.T = t.lv.YRif - 20;
    t.Hc = massima_altezza_ritto(f);
    ColoriTelaio(2, 2);
    t.inferiori();
    t.nodo();
    t.superiori();
    t.parete();
    t.piegati();
    t.assi();
    t.contorno();
    t.ferri_dentro();
    t.staffe();
    t.sezioni();
}

void DisegnaSezioneTrave(const FoglioTelaio& f, double x0, double y0, double B, double H, const std::string& inf,
                         const std::string& sup, const std::string& parete, const std::string& staffe) {
    const double c = f.Ferri.Copriferro;
    ColoriTelaio(2, 2);
    SegmentoTelaio(x0, y0, x0 + B, y0);
    SegmentoTelaio(x0 + B, y0, x0 + B, y0 + H);
    SegmentoTelaio(x0 + B, y0 + H, x0, y0 + H);
    SegmentoTelaio(x0, y0 + H, x0, y0);
    ColoriTelaio(12, 1);
    StaffaTelaio(x0 + c, y0 + c, B - 2 * c, H - 2 * c);
    const double xl = x0 + c + 1, xr = x0 + B - c - 1, yb = y0 + c + 1, yt = y0 + H - c - 1;
    // Bottom bars.
    const double bx = x0 - 7, by = y0 - 7;
    ferro_con_richiamo(xl, yb, bx, by, 7, 7);
    ferro_con_richiamo(xr, yb, bx, by, 12, 1);
    ColoriTelaio(12, 1);
    etichetta_strato(f, inf, bx, by);
    const int ni = ContoSezioneTelaio(inf);
    for (int k = 1; k <= ni - 2; ++k) ferro_con_richiamo(xl + k * (B - 2 * c - 2) / (ni - 1), yb, bx, by, 7, 7);
    // Web bars, half on each face.
    const int np = ContoSezioneTelaio(parete);
    if (np > 0) {
        const int m = np / 2;
        const double px = x0 - 7, py = y0 + H / 2;
        for (int j = 1; j <= m; ++j) {
            const double y = yb + j * (H - 2 * c - 2) / (m + 1);
            ferro_con_richiamo(xl, y, px, py, 7, 7);
            ferro_con_richiamo(xr, y, px, py, 7, 7);
        }
        ColoriTelaio(7, 7);
        etichetta_strato(f, std::to_string(m) + "+" + std::to_string(m) + DiametroDiFerri(parete), px, py);
    }
    // Top bars.
    const double tx = x0 - 7, ty = y0 + H + 7;
    ferro_con_richiamo(xl, yt, tx, ty, 7, 7);
    ferro_con_richiamo(xr, yt, tx, ty, 7, 7);
    const int ns = ContoSezioneTelaio(sup);
    for (int k = 1; k <= ns - 2; ++k) ferro_con_richiamo(xl + k * (B - 2 * c - 2) / (ns - 1), yt, tx, ty, 7, 7);
    ColoriTelaio(7, 7);
    etichetta_strato(f, sup, tx, ty);
    TestoCentratoTelaio(InteroTesto(B) + "x" + InteroTesto(H), x0 + B / 2, y0 - f.AltTesto - 6, f.AltTesto);
    TestoTelaio("St." + staffe, x0 + B + 30, y0 + H - c + 12, f.AltTesto);
    // The stirrup's shape.
    const double sx = x0 + B + 30, sy = y0 + c, b = B - 2 * c, h = H - 2 * c;
    StaffaTelaio(sx, sy, b, h);
    const std::string tb = InteroTesto(b), th = InteroTesto(h);
    TestoTelaio(tb, sx + b - 2 - f.AltQuote * 0.9 * CaratteriTelaio(tb), sy + h + 2, f.AltQuote);
    TestoTelaio(th, sx + b + 2, sy + h - 2, f.AltQuote, 270);
    TestoCentratoTelaio("L=" + InteroTesto(LunghezzaStaffa(B, H, c)), sx + b / 2, y0 - f.AltTesto - 2, f.AltTesto);
}

}  // namespace dunor
