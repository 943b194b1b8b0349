#include "modules/plane_frame/analysis/telaio_armature_travi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/util/valore_massimo.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double vicino(double x) { return std::nearbyint(x); }  // halves to even

bool termina_2k(const std::string& s) { return s.size() >= 2 && s.compare(s.size() - 2, 2, "2k") == 0; }

std::string pos(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

std::string diametro_insufficiente(int i, int j) {
    return "Sezione trave " + std::to_string(j) + "-" + std::to_string(j + 1) + ", piano " + std::to_string(i) +
           " insufficiente: nessun diametro disponibile.";
}

PosizioneTabella cerca(const TabellaCalcolo& a, int ni, int nj, bool massimo) {
    PosizioneTabella p;
    bool primo = true;
    for (int i = 1; i <= ni; ++i)
        for (int j = 1; j <= nj; ++j) {
            const double v = a[u(i)][u(j)];
            if (primo || (massimo ? std::abs(v) > std::abs(p.Valore) : std::abs(v) < std::abs(p.Valore))) {
                p = {v, j, i};
                primo = false;
            }
        }
    return p;
}

// Stirrup spacing [cm] of two legs of the bar area a for Q [cm²/m], within 0.8 d and 30 cm.
double passo_staffe(double a, double Q, double d) {
    double s = std::floor(200 * a / Q);
    if (s > 0.8 * d) s = vicino(0.8 * d);
    return std::min(s, 30.0);
}

}  // namespace

PosizioneTabella PosizioneMassimo(const TabellaCalcolo& a, int ni, int nj) { return cerca(a, ni, nj, true); }
PosizioneTabella PosizioneMinimo(const TabellaCalcolo& a, int ni, int nj) { return cerca(a, ni, nj, false); }

double MomentoMaxCampata(double q, double L, double MA, double MB) {
    const double RA = q * L / 2 - (MA - MB) / L, RB = q * L / 2 + (MA - MB) / L;
    const double x0 = RA * L / (RA + RB);
    return MA + RA * x0 - q * x0 * x0 / 2;
}

double FrecciaTrave(double q, double L, double MA, double MB, double E, double I) {
    return 1000 * (5 * q * std::pow(L, 4) / (384 * E * I) + (MA + MB) * L * L / (16 * E * I));
}

double DiametroIdeale(double As, double bmin, double c) {
    const double A = std::numbers::pi * (2 * c - 3.5 - bmin);
    return (-4 * As - std::sqrt(16 * As * As - 56 * As * A)) / (2 * A);
}

std::string DiametriMinimiOltreTabella(const ParametriProgettoTelaio& o, const std::string& acapo) {
    const double massimo = DiametroMassimoTelaio(o);
    const struct {
        double valore;
        const char* nome;
    } minimi[] = {{o.FiMinPrinc, "\u00D8 minimo armatura principale"},
                  {o.FiMinPar, "\u00D8 minimo armatura di parete"},
                  {o.FiMinStaf, "\u00D8 minimo armatura a staffe"}};
    for (const auto& m : minimi)
        if (m.valore > massimo) return MessaggioValoreMassimo(m.nome, m.valore, massimo, acapo);
    return "";
}

int PrimoDiametroTelaio(const ProgettoTelaio& p, double minimo) {
    int k = 1;
    while (k <= p.NumDiametri && p.DiametriTelaio[u(k)] < minimo) ++k;
    return k;
}

std::pair<int, int> CoppiaDiametriTelaio(const ProgettoTelaio& p, double x, double FiMinPrinc) {
    const int nd = p.NumDiametri;
    const double t = 10 * x;
    std::pair<int, int> c{nd - 2, nd};
    for (int k = PrimoDiametroTelaio(p, FiMinPrinc); k <= nd - 1; ++k) {
        const double Dk = p.DiametriTelaio[u(k)], Dn = p.DiametriTelaio[u(k + 1)];
        if (t < Dk) {
            c = {k, k + 1};
            break;
        }
        if (Dk < t && t < Dn) {
            c = {k - 1, k + 1};
            break;
        }
    }
    if (c.first < 2) c = {2, 3};
    // Neither of the two below the smallest main diameter asked.
    const int primo = std::min(PrimoDiametroTelaio(p, FiMinPrinc), nd);
    c.first = std::max(c.first, primo);
    c.second = std::max(c.second, c.first);
    return c;
}

std::pair<double, double> AreeCampata(double M, double b, double h, double d, double sigma,
                                      const std::string& tipo_acciaio) {
    double inf = M > 0 ? 100 * M / (sigma * 0.9 * d) : 0;
    double sup = M < 0 ? 100 * -M / (sigma * 0.9 * d) : 0;
    const double rho = termina_2k(tipo_acciaio) ? 0.0025 : 0.0015;
    if (const double minimo = rho * b * h; inf + sup < minimo) (inf >= sup ? inf : sup) = minimo;
    if (inf == 0)
        inf = 0.5 * sup;
    else if (sup == 0)
        sup = 0.5 * inf;
    return {inf, sup};
}

double AreaStaffeTrave(double V, double b, double h, double d, double sigma, bool stati_limite,
                       const std::string& tipo_acciaio) {
    // Vertical stirrups: V = Q/100 · 0.9 d · σ.
    const double quota = stati_limite || b > 2 * h ? 1.0 : 0.6;
    double Q = 100 * quota * std::abs(V) / (0.9 * d * sigma);
    Q = std::max(Q, 0.1 * b + 0.015 * d);
    return std::max(Q, (termina_2k(tipo_acciaio) ? 0.25 : 0.15) * b);
}

std::string StringaFerriTelaio(const ProgettoTelaio& p, double As, int X, double b, double c) {
    const int iL = p.DiametroL, iM = p.DiametroM;
    const double aL = p.AreeDiametri[u((iL - 6) / 2 + 1)], aM = p.AreeDiametri[u((iM - 6) / 2 + 1)];
    const std::string tL = p.TestiDiametri[u((iL - 6) / 2 + 1)], tM = p.TestiDiametri[u((iM - 6) / 2 + 1)];
    std::string s;
    for (int W = X;; --W) {
        const std::string s2 = std::to_string(W) + tL;
        double V = (As - W * aL) / aM;
        if (V > 0) V = 1 + std::floor(V);
        const std::string s3 = std::to_string(static_cast<long long>(V)) + tM;
        if (W <= 0) return s3;
        s = V <= 0 ? s2 : s2 + "+" + s3;
        const double Z = 2 * c + W * iL / 10.0 + V * iM / 10.0 + 3 * (V + W - 1);
        if (!(Z > b)) return s;
    }
}

double SigmaProgettoTelaio(const MaterialiCalcolo& m, int metodo) { return metodo == 1 ? m.Fyd : m.SigmaFeAmm; }

namespace {

// What every step of the design reads.
struct Progetto {
    const TelaioCalcolo& t;
    RisultatiTelaio& r;
    ProgettoTelaio& p;
    const MaterialiCalcolo& m;
    const ParametriProgettoTelaio& o;
    double sigma = 0, c = 0;
    int ni = 0, np = 0, nc = 0;

    bool trave(int i, int j) const { return j >= 1 && j <= nc && t.BaseTrave[u(i)][u(j)] > 0; }
    double b(int i, int j) const { return 100 * t.BaseTrave[u(i)][u(j)]; }
    double h(int i, int j) const { return 100 * t.AltezzaTrave[u(i)][u(j)]; }
    double d(int i, int j) const { return p.AltezzaUtileTrave[u(i)][u(j)]; }
    double area(int k) const { return p.AreeDiametri[u(k)]; }
    int indice(int diametro) const { return (diametro - 6) / 2 + 1; }
};

void diametri(Progetto& g) {
    ProgettoTelaio& p = g.p;
    const int nd = p.NumDiametri = g.o.NumDiametri;
    p.DiametriTelaio.assign(u(nd) + 1, 0);
    p.AreeDiametri.assign(u(nd) + 1, 0.0);
    p.TestiDiametri.assign(u(nd) + 1, "");
    for (int k = 1; k <= nd; ++k) {
        const int d = 6 + 2 * (k - 1);
        p.DiametriTelaio[u(k)] = d;
        p.AreeDiametri[u(k)] = AreaFerro(d);
        p.TestiDiametri[u(k)] = std::string(rt::kDiameterSign) + std::to_string(d);
    }
}

void dimensiona(Progetto& g) {
    ProgettoTelaio& p = g.p;
    const int ni = g.ni, np = g.np;
    for (auto* a : {&p.AltezzaUtileTrave, &p.AltezzaUtileRitto, &p.CaricoCalcoloTrave, &p.MomentoCampata,
                    &p.AreaInfCampata, &p.AreaSupCampata, &p.PassoStaffeSin, &p.PassoStaffeDes, &p.LunghPiegatiSin,
                    &p.InizioPiegatiDes})
        *a = TabellaVuota<double>(ni, np);
    for (auto* a : {&p.FerriPiegatiSin, &p.FerriPiegatiDes, &p.FerriInfCampata, &p.FerriSupCampata, &p.FerriSupNodo,
                    &p.FerriInfNodo})
        *a = TabellaVuota<std::string>(ni, np);
    for (int i = 1; i <= ni; ++i) {
        for (int j = 1; j <= np; ++j)
            p.AltezzaUtileRitto[u(i)][u(j)] = 100 * g.t.AltezzaRitto[u(i)][u(j)] - g.c;
        for (int j = 1; j <= g.nc; ++j) {
            p.AltezzaUtileTrave[u(i)][u(j)] = g.h(i, j) - g.c;
            p.CaricoCalcoloTrave[u(i)][u(j)] = 1000 * g.t.CaricoTotTrave[u(i)][u(j)];
        }
    }
}

// The frame's extremes of the ends; returns the storey and bay of the worst shear.
std::pair<int, int> estremi(Progetto& g) {
    ProgettoTelaio& p = g.p;
    const RisultatiTelaio& r = g.r;
    const PosizioneTabella n = PosizioneMassimo(r.SforzoNormaleRitto, g.ni, g.np);
    p.PosSforzoNormaleMax = pos(n.Elemento, n.Piano);
    const auto estremo = [&](const TabellaCalcolo& sin, const TabellaCalcolo& des, double& valore, std::string& testo) {
        const PosizioneTabella L = PosizioneMassimo(sin, g.ni, g.nc), R = PosizioneMassimo(des, g.ni, g.nc);
        const PosizioneTabella& e = std::abs(L.Valore) >= std::abs(R.Valore) ? L : R;
        const int nodo = &e == &L ? e.Elemento : e.Elemento + 1;
        valore = 1000 * e.Valore;
        testo = pos(nodo, e.Piano) + "-" + std::to_string(e.Elemento);
        return std::pair{e.Piano, e.Elemento};
    };
    const auto [im, jm] = estremo(r.MomentoSinTrave, r.MomentoDesTrave, p.MomentoNodoMax, p.PosMomentoNodoMax);
    p.AreaNodoMax = 100 * std::abs(p.MomentoNodoMax) / (g.sigma * 0.9 * g.d(im, jm));
    return estremo(r.TaglioSinTrave, r.TaglioDesTrave, p.TaglioMax, p.PosTaglioMax);
}

// Span moments, midspan steel and deflections.
void campate(Progetto& g) {
    ProgettoTelaio& p = g.p;
    for (int i = 1; i <= g.ni; ++i)
        for (int j = 1; j <= g.nc; ++j) {
            if (!g.trave(i, j)) continue;
            RisultatoTrave& rt = g.r.RisultatiTrave[u(i)][u(j)];
            const double q = p.CaricoCalcoloTrave[u(i)][u(j)], L = g.t.LuceTrave[u(j)];
            const double MA = 1000 * g.r.MomentoSinTrave[u(i)][u(j)], MB = 1000 * g.r.MomentoDesTrave[u(i)][u(j)];
            const double M = MomentoMaxCampata(q, L, MA, MB);
            p.MomentoCampata[u(i)][u(j)] = rt.MomentoCampata = M;
            const auto [inf, sup] = AreeCampata(M, g.b(i, j), g.h(i, j), g.d(i, j), g.sigma, g.m.TipoAcciaio);
            p.AreaInfCampata[u(i)][u(j)] = rt.AreaInfNecessaria[3] = inf;
            p.AreaSupCampata[u(i)][u(j)] = rt.AreaSupNecessaria[3] = sup;
            rt.Freccia = FrecciaTrave(q, L, MA, MB, 1000 * g.t.E, g.r.InerziaTrave[u(i)][u(j)]);
            if (rt.Freccia > p.FrecciaMax) {
                p.FrecciaMax = rt.Freccia;
                p.PosFrecciaMax = pos(j, i);
            }
        }
    const PosizioneTabella mc = PosizioneMassimo(p.MomentoCampata, g.ni, g.nc);
    p.MomentoCampataMax = mc.Valore;
    p.PosMomentoCampataMax = pos(mc.Elemento, mc.Piano);
    p.AreaCampataMax = 100 * p.MomentoCampataMax / (g.sigma * 0.9 * g.d(mc.Piano, mc.Elemento));
}

void coppia_diametri(Progetto& g) {
    ProgettoTelaio& p = g.p;
    double bmin = 0;
    for (int i = 1; i <= g.ni; ++i)
        for (int j = 1; j <= g.nc; ++j)
            if (g.trave(i, j) && (bmin == 0 || g.b(i, j) < bmin)) bmin = g.b(i, j);
    const double As = p.AreaNodoMax > p.AreaCampataMax ? p.AreaNodoMax : p.AreaCampataMax;
    const auto [kL, kM] = CoppiaDiametriTelaio(p, DiametroIdeale(As, bmin, g.c), g.o.FiMinPrinc);
    p.DiametroL = p.DiametriTelaio[u(kL)];
    p.DiametroM = p.DiametriTelaio[u(kM)];
}

// The stirrup diameter from the worst shear beam; false when no diameter gives it the smallest
// spacing allowed.
bool diametro_staffe(Progetto& g, int im, int jm) {
    ProgettoTelaio& p = g.p;
    const double Q = AreaStaffeTrave(p.TaglioMax, g.b(im, jm), g.h(im, jm), g.d(im, jm), g.sigma,
                                     g.t.MetodoCalcolo == 1, g.m.TipoAcciaio);
    for (int k = PrimoDiametroTelaio(p, g.o.FiMinStaf); k <= p.NumDiametri; ++k) {
        const double s = passo_staffe(g.area(k), Q, g.d(im, jm));
        if (s >= g.o.PassoMinStaf) {
            p.PassoStaffeTaglioMax = s;
            p.DiametroStaffe = p.DiametriTelaio[u(k)];
            return true;
        }
    }
    return false;
}

// The stirrups of every end; false when an end other than the worst shear beam's still asks
// for a spacing below the smallest allowed (a shallower beam with less shear may).
bool staffe(Progetto& g) {
    ProgettoTelaio& p = g.p;
    const double a = AreaFerro(p.DiametroStaffe);
    for (int i = 1; i <= g.ni; ++i)
        for (int j = 1; j <= g.nc; ++j) {
            if (!g.trave(i, j)) continue;
            RisultatoTrave& rt = g.r.RisultatiTrave[u(i)][u(j)];
            const double d = g.d(i, j);
            for (int k : {1, 2}) {
                const double V = k == 1 ? rt.TaglioSin : rt.TaglioDes;
                rt.AreaStaffe[u(k)] = AreaStaffeTrave(V, g.b(i, j), g.h(i, j), d, g.sigma, g.t.MetodoCalcolo == 1,
                                                      g.m.TipoAcciaio);
                rt.PassoStaffe[u(k)] = passo_staffe(a, rt.AreaStaffe[u(k)], d);
                if (rt.PassoStaffe[u(k)] < g.o.PassoMinStaf) return false;
            }
            p.PassoStaffeSin[u(i)][u(j)] = rt.PassoStaffe[1];
            p.PassoStaffeDes[u(i)][u(j)] = rt.PassoStaffe[2];
            rt.PassoStaffe[3] = std::min(vicino(0.8 * d), 30.0);
        }
    return true;
}

// Bent bars of both ends; "" or the message of a diameter search exhausted.
std::string piegati(Progetto& g) {
    ProgettoTelaio& p = g.p;
    for (int i = 1; i <= g.ni; ++i)
        for (int j = 1; j <= g.nc; ++j) {
            if (!g.trave(i, j)) continue;
            RisultatoTrave& rt = g.r.RisultatiTrave[u(i)][u(j)];
            const double b = g.b(i, j), h = g.h(i, j), L = 100 * g.t.LuceTrave[u(j)];
            const double S = 0.9 * b * g.d(i, j) * g.m.TauC0;
            const double somma = 1000 * (std::abs(g.r.TaglioSinTrave[u(i)][u(j)]) + std::abs(g.r.TaglioDesTrave[u(i)][u(j)]));
            int k = PrimoDiametroTelaio(p, g.o.FiMinPar);
            for (int e : {1, 2}) {
                const double V = 1000 * std::abs(e == 1 ? g.r.TaglioSinTrave[u(i)][u(j)] : g.r.TaglioDesTrave[u(i)][u(j)]);
                std::string ferri;
                double Ap = 0;
                if (V < S) {
                    // A smallest diameter beyond the table (an option of 32 mm) has no bar to give.
                    if (k > p.NumDiametri) return diametro_insufficiente(i, j);
                    ferri = "2" + p.TestiDiametri[u(k)];
                } else {
                    Ap = 0.5 * V / g.sigma;
                    for (;; ++k) {
                        if (k > p.NumDiametri) return diametro_insufficiente(i, j);
                        const double a = g.area(k);
                        const int n = 2 * a > Ap ? 2 : h > 60 && 4 * a > Ap ? 4 : h > 80 && 6 * a > Ap ? 6 : 0;
                        if (n > 0) {
                            ferri = std::to_string(n) + p.TestiDiametri[u(k)];
                            break;
                        }
                    }
                    if (Ap > p.AreaPiegatiMax) {
                        p.AreaPiegatiMax = Ap;
                        p.PosAreaPiegatiMax = pos(j, i);
                    }
                }
                const double zona = somma > 0 ? L * (V - S) / somma : 0;
                rt.AreaPiegati[u(e)] = Ap;
                rt.FerriPiegati[u(e)] = ferri;
                if (e == 1) {
                    p.FerriPiegatiSin[u(i)][u(j)] = ferri;
                    p.LunghPiegatiSin[u(i)][u(j)] = std::max(vicino(zona), L / 4);
                } else {
                    p.FerriPiegatiDes[u(i)][u(j)] = ferri;
                    double inizio = vicino(L - zona);
                    if (inizio == 0 || inizio > 3 * L / 4) inizio = 3 * L / 4;
                    p.InizioPiegatiDes[u(i)][u(j)] = inizio;
                }
            }
        }
    return "";
}

void ferri_campate(Progetto& g) {
    ProgettoTelaio& p = g.p;
    const double aL = g.area(g.indice(p.DiametroL));
    for (int i = 1; i <= g.ni; ++i)
        for (int j = 1; j <= g.nc; ++j) {
            if (!g.trave(i, j)) continue;
            RisultatoTrave& rt = g.r.RisultatiTrave[u(i)][u(j)];
            const double inf = p.AreaInfCampata[u(i)][u(j)], sup = p.AreaSupCampata[u(i)][u(j)];
            const int Xi = std::max(1 + static_cast<int>(vicino(inf)) / std::max(static_cast<int>(vicino(aL)), 1), 2);
            const int Xs = std::max(1 + static_cast<int>(std::floor(sup / aL)), 2);
            p.FerriInfCampata[u(i)][u(j)] = rt.FerriInf[3] = StringaFerriTelaio(p, inf, Xi, g.b(i, j), g.c);
            p.FerriSupCampata[u(i)][u(j)] = rt.FerriSup[3] = StringaFerriTelaio(p, sup, Xs, g.b(i, j), g.c);
            const double d = g.d(i, j);
            rt.AreaSupNecessaria[1] = 100 * std::abs(rt.MomentoSin) / (g.sigma * 0.9 * d);
            rt.AreaSupNecessaria[2] = 100 * std::abs(rt.MomentoDes) / (g.sigma * 0.9 * d);
            rt.AreaInfNecessaria[1] = 0.5 * rt.AreaSupNecessaria[1];
            rt.AreaInfNecessaria[2] = 0.5 * rt.AreaSupNecessaria[2];
        }
}

// The extra bars over every node: the node's moment less what the span bars passing over it
// carry. A node with a beam on one side only is an end node of that beam.
void ferri_nodi(Progetto& g) {
    ProgettoTelaio& p = g.p;
    const double aL = g.area(g.indice(p.DiametroL));
    for (int i = 1; i <= g.ni; ++i)
        for (int n = 1; n <= g.np; ++n) {
            const bool sx = g.trave(i, n - 1), dx = g.trave(i, n);
            if (!sx && !dx) continue;
            const int js = n - 1, jd = n;
            int jh = sx ? js : jd;  // the bay of the node's depth and width
            if (sx && dx && g.h(i, jd) < g.h(i, js)) jh = jd;
            int jb = sx ? js : jd;
            if (sx && dx && g.b(i, jd) < g.b(i, js)) jb = jd;
            // Each side of the node with its own sign: under sway one end may hog while the other
            // sags, and both need their bars.
            double sup_M = 0, inf_M = 0;
            for (const double M : {sx ? g.r.MomentoDesTrave[u(i)][u(js)] : 0.0, dx ? g.r.MomentoSinTrave[u(i)][u(jd)] : 0.0}) {
                sup_M = std::max(sup_M, -1000 * M);
                inf_M = std::max(inf_M, 1000 * M);
            }
            const double braccio = g.sigma * 0.9 * (g.h(i, jh) - g.c);
            double At = 100 * sup_M / braccio, Ab = 100 * inf_M / braccio;
            if (sx) At -= AreaFerri(p.FerriSupCampata[u(i)][u(js)]);
            if (dx) At -= AreaFerri(p.FerriSupCampata[u(i)][u(jd)]);
            Ab -= AreaFerri(p.FerriInfCampata[u(i)][u(dx ? jd : js)]);
            const double bn = g.b(i, jb);
            if (At > 0) p.FerriSupNodo[u(i)][u(n)] = StringaFerriTelaio(p, At, 1 + static_cast<int>(std::floor(At / aL)), bn, g.c);
            if (Ab > 0) p.FerriInfNodo[u(i)][u(n)] = StringaFerriTelaio(p, Ab, 1 + static_cast<int>(std::floor(Ab / aL)), bn, g.c);
        }
}

// The bars and areas of both ends of every beam.
void ferri_estremi(Progetto& g) {
    const ProgettoTelaio& p = g.p;
    for (int i = 1; i <= g.ni; ++i)
        for (int j = 1; j <= g.nc; ++j) {
            if (!g.trave(i, j)) continue;
            RisultatoTrave& rt = g.r.RisultatiTrave[u(i)][u(j)];
            const auto& inf = p.FerriInfCampata[u(i)];
            const auto& sup = p.FerriSupCampata[u(i)];
            const auto& sup_nodo = p.FerriSupNodo[u(i)];
            const auto& inf_nodo = p.FerriInfNodo[u(i)];
            const std::string vuoto;
            const std::string& sup_prec = j > 1 ? sup[u(j - 1)] : vuoto;
            const std::string& sup_succ = j < g.nc ? sup[u(j + 1)] : vuoto;
            rt.FerriInf[1] = SommaFerri(inf[u(j)], inf_nodo[u(j)]);
            rt.FerriInf[2] = SommaFerri(inf[u(j)], inf_nodo[u(j + 1)]);
            rt.FerriSup[1] = SommaFerri(SommaFerri(sup[u(j)], sup_nodo[u(j)]), sup_prec);
            rt.FerriSup[2] = SommaFerri(SommaFerri(sup[u(j)], sup_nodo[u(j + 1)]), sup_succ);
            rt.AreaSup[1] = AreaFerri(sup[u(j)]) + AreaFerri(sup_prec) + AreaFerri(sup_nodo[u(j)]);
            rt.AreaSup[2] = AreaFerri(sup[u(j)]) + AreaFerri(sup_succ) + AreaFerri(sup_nodo[u(j + 1)]);
            rt.AreaInf[1] = AreaFerri(inf[u(j)]) + AreaFerri(inf_nodo[u(j)]);
            rt.AreaInf[2] = AreaFerri(inf[u(j)]) + AreaFerri(inf_nodo[u(j + 1)]);
            rt.AreaInf[3] = AreaFerri(inf[u(j)]);
            rt.AreaSup[3] = AreaFerri(sup[u(j)]);
        }
}

}  // namespace

std::string ProgettaTraviTelaio(const MaterialiCalcolo& m, const ParametriProgettoTelaio& o, RisultatiTelaio& r) {
    r.Progetto = ProgettoTelaio{};
    Progetto g{r.Telaio, r, r.Progetto, m, o};
    g.sigma = SigmaProgettoTelaio(m, r.Telaio.MetodoCalcolo);
    g.c = m.Copriferro;
    g.ni = r.Telaio.NumImpalcati;
    g.np = r.Telaio.NumPilastri;
    g.nc = r.Telaio.NumCampate;
    if (!(g.sigma > 0)) return "Tensione dell'acciaio nulla: impossibile progettare le armature.";
    for (int i = 1; i <= g.ni; ++i)
        for (int j = 1; j <= g.nc; ++j)
            if (g.trave(i, j) && (!(g.h(i, j) > g.c) || !(r.Telaio.CaricoTotTrave[u(i)][u(j)] > 0)))
                return "Trave " + std::to_string(j) + "-" + std::to_string(j + 1) + ", piano " + std::to_string(i) +
                       ": sezione o carico nullo.";
    diametri(g);
    dimensiona(g);
    const auto [im, jm] = estremi(g);
    campate(g);
    coppia_diametri(g);
    if (!diametro_staffe(g, im, jm)) return kMessaggioTaglioTelaio;
    if (!staffe(g)) return kMessaggioTaglioTelaio;
    if (std::string e = piegati(g); !e.empty()) return e;
    ferri_campate(g);
    ferri_nodi(g);
    ferri_estremi(g);
    return "";
}

}  // namespace dunor
