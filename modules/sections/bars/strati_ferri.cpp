#include "modules/sections/bars/strati_ferri.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {
namespace {

constexpr double kGradi = std::numbers::pi / 180;
constexpr const char* kACapo = "\r\n";

// Horizontal offset per unit height along a->b.
double Tan(Punto a, Punto b) { return std::tan(Azimut(a, b).value_or(0) * kGradi); }

int Prec(int i, int n) { return (i + n - 1) % n; }
int Succ(int i, int n) { return (i + 1) % n; }

std::string NomeStrato(bool sup) { return sup ? "Armatura superiore" : "Armatura inferiore"; }

}  // namespace

BasiSezione BasiSez(const Contorno& c, double CopriferroSup, double CopriferroInf) {
    BasiSezione b;
    const int n = static_cast<int>(c.size());
    if (n == 0) return b;
    for (int i = 0; i < n; ++i) {
        int sotto = 0, sopra = 0, sinistra = 0, destra = 0;
        for (int j = 0; j < n; ++j) {
            if (c[j].y <= c[i].y) ++sotto;
            if (c[j].y >= c[i].y) ++sopra;
            if (c[j].x <= c[i].x) ++sinistra;
            if (c[j].x >= c[i].x) ++destra;
        }
        if (sotto == n) b.VerticeYMax = i;
        if (sopra == n) b.VerticeYMin = i;
        if (sinistra == n) b.VerticeXMax = i;
        if (destra == n) b.VerticeXMin = i;
    }
    const double ytop = c[b.VerticeYMax].y, ybot = c[b.VerticeYMin].y;
    b.Altezza = ytop - ybot;
    b.AltezzaTesto = std::clamp(rt::round_decimal(b.Altezza / 40, 1), 1.0, 2.0);
    const double ys = ytop - CopriferroSup, yi = ybot + CopriferroInf;
    std::vector<int> sup, inf;
    for (int i = 0; i < n; ++i) {
        if (c[i].y >= ys) sup.push_back(i);
        if (c[i].y <= yi) inf.push_back(i);
    }
    auto ordina = [&](std::vector<int>& v, bool minimo) {
        if (v.empty()) return;
        int primo = v[0];
        for (int i : v)
            if (minimo ? c[i].x <= c[primo].x : c[i].x >= c[primo].x) primo = i;
        std::sort(v.begin(), v.end(), [&](int a, int bb) { return (a - primo + n) % n < (bb - primo + n) % n; });
    };
    ordina(sup, true);
    ordina(inf, false);
    b.VerticiSup = sup;
    b.VerticiInf = inf;

    auto larghezza = [&](const std::vector<int>& vv, bool alto) {
        double L = 0, R = 0, M = 0;
        const double cop = alto ? CopriferroSup : CopriferroInf;
        const int m = static_cast<int>(vv.size());
        for (int k = 0; k < m; ++k) {
            const int v = vv[k], p = Prec(v, n), q = Succ(v, n);
            const double h = alto ? c[v].y - ys : yi - c[v].y;
            // a neighbour beyond the bar line (below the upper one, above the lower one)
            auto oltre = [&](int j) { return alto ? c[j].y < ys : c[j].y > yi; };
            auto corsa = [&](int j) { return alto ? c[j].x - c[v].x : c[v].x - c[j].x; };
            if (m == 1) {
                L = cop * Tan(c[v], c[p]);
                R = -cop * Tan(c[v], c[q]);
            } else if (k == 0) {
                L = h * Tan(c[v], c[p]);
                M += oltre(q) ? -h * Tan(c[v], c[q]) : corsa(q);
            } else if (k == m - 1) {
                R = -h * Tan(c[v], c[q]);
                if (oltre(p)) M += h * Tan(c[v], c[p]);
            } else {
                M += oltre(q) ? -h * Tan(c[v], c[q]) : corsa(q);
                if (oltre(p)) M += h * Tan(c[v], c[p]);
            }
        }
        return M + L + R;
    };
    b.BaseSup = larghezza(sup, true);
    b.BaseInf = larghezza(inf, false);
    b.Base = static_cast<float>(b.BaseInf);
    return b;
}

namespace {

bool Bloccato(const std::vector<bool>& v, int i) { return i < static_cast<int>(v.size()) && v[i]; }

void AssicuraDimensione(StratoFerri& s) {
    const int n = s.NumeroFerri();
    if (n > 0 && s.AscissaFerro.ubound() < n) {
        // keep what there is: the per-bar arrays grow together
        auto grow = [&](auto& a) { if (a.size() == 0) a.redim(1, n); else a.redim_preserve(n); };
        grow(s.DiametroFerro); grow(s.AscissaFerro); grow(s.OrdinataFerro); grow(s.TensioneFerro);
        grow(s.Deformazione); grow(s.DistanzaRetta); grow(s.DistanzaBordo);
    }
}

void FilaFerri(const Contorno& c, const BasiSezione& b, const DatiFerriSez& d, StratoFerri& s, bool sup,
               EsitoFerriSez& e) {
    const int n = s.NumeroFerri();
    if (n <= 0) return;
    AssicuraDimensione(s);
    const int nv = static_cast<int>(c.size());
    const double base = sup ? b.BaseSup : b.BaseInf;
    const double sp = n >= 2 ? (base - 4) / (n - 1) : base / 2;
    const double ytop = c[b.VerticeYMax].y, ybot = c[b.VerticeYMin].y;
    const double yl = sup ? ytop - d.CopriferroSup : ybot + d.CopriferroInf;
    double xl = 0;
    const auto& vv = sup ? b.VerticiSup : b.VerticiInf;
    if (!vv.empty()) {
        const int v = sup ? vv.front() : vv.back();
        double o = 0;
        if (sup) o = (c[v].y - yl) * Tan(c[v], c[Prec(v, nv)]);
        else o = -(yl - c[v].y) * Tan(c[v], c[Succ(v, nv)]);
        if (std::abs(o) <= 1e-6) o = 0;
        xl = c[v].x - o;
    }
    const auto& blocchi = sup ? d.FerroBloccatoSup : d.FerroBloccatoInf;
    for (int i = 1; i <= n; ++i) {
        if (Bloccato(blocchi, i - 1)) {
            s.AscissaFerro(i) += d.SpostamentoX;
            s.OrdinataFerro(i) += d.SpostamentoY;
            continue;
        }
        s.AscissaFerro(i) = n >= 2 ? xl + 2 + sp * (i - 1) : xl + sp;
        s.OrdinataFerro(i) = yl;
    }
    const std::string strato = NomeStrato(sup);
    const double cop = sup ? d.CopriferroSup : d.CopriferroInf;
    if (cop >= b.Altezza) e.problemi.push_back(strato + ": il copriferro non è minore dell'altezza della sezione.");
    else if (n >= 2 && base < 4) e.problemi.push_back(strato + ": la sezione è larga meno di 4 cm lungo la linea dei ferri.");
    for (int i = 1; i <= n; ++i)
        if (!PuntoInterno(c, {s.AscissaFerro(i), s.OrdinataFerro(i)}))
            e.problemi.push_back(strato + ": il ferro " + std::to_string(i) + " cade fuori dalla sezione.");
}

void Anello(const Contorno& c, const BasiSezione& b, const DatiFerriSez& d, StratoFerri& s, EsitoFerriSez& e) {
    const int nv = static_cast<int>(c.size());
    const double cop = d.CopriferroSup;
    const std::string rifiuto = "Armatura perimetrale: il copriferro è troppo grande per il contorno della sezione.";
    e.ArretramentoVertice.assign(nv, 0);
    e.AngoliInterni.assign(nv, {});
    std::vector<Punto> dir(nv);
    double perimetro = 0;
    for (int i = 0; i < nv; ++i) {
        const Punto a = c[i], q = c[Succ(i, nv)];
        const double l = std::hypot(q.x - a.x, q.y - a.y);
        if (l == 0) {
            e.anello_rifiutato = true;
            e.problemi.push_back("Armatura perimetrale: il contorno ha due vertici consecutivi coincidenti.");
            return;
        }
        dir[i] = {(q.x - a.x) / l, (q.y - a.y) / l};
        perimetro += l;
    }
    // Every corner is set inwards at the cover from both its sides: the meeting point of the two
    // sides moved inwards (to the right of a clockwise walk), re-entrant corners included.
    double somma = 0;
    for (int i = 0; i < nv; ++i) {
        const Punto di = dir[Prec(i, nv)], du = dir[i];
        const Punto ni{di.y, -di.x}, nu{du.y, -du.x};
        const double cr = di.x * du.y - di.y * du.x, dot = di.x * du.x + di.y * du.y;
        Punto k;
        if (std::abs(cr) < 1e-12) {
            if (dot < 0) {  // the outline turns back on itself: no inset corner
                e.anello_rifiutato = true;
                e.problemi.push_back("Armatura perimetrale: due lati del contorno si sovrappongono.");
                return;
            }
            k = {c[i].x + cop * nu.x, c[i].y + cop * nu.y};
        } else {
            // c[i] + cop·ni + t·di = c[i] + cop·nu + u·du  →  solve for u
            const double rx = cop * (ni.x - nu.x), ry = cop * (ni.y - nu.y);
            const double u = (di.x * ry - di.y * rx) / (di.x * du.y - di.y * du.x);
            k = {c[i].x + cop * nu.x + u * du.x, c[i].y + cop * nu.y + u * du.y};
        }
        e.AngoliInterni[i] = k;
        e.ArretramentoVertice[i] = (k.x - c[i].x) * du.x + (k.y - c[i].y) * du.y;
        somma += e.ArretramentoVertice[i];
    }
    e.PerimetroInterno = perimetro - 2 * somma;
    std::vector<double> U(nv);
    bool qualcuno = false;
    for (int i = 0; i < nv; ++i) {
        const Punto q = c[Succ(i, nv)];
        U[i] = std::hypot(q.x - c[i].x, q.y - c[i].y) - e.ArretramentoVertice[i] - e.ArretramentoVertice[Succ(i, nv)];
        if (U[i] > 0) qualcuno = true;
    }
    const int n = s.NumeroFerri();
    if (n <= 0) return;
    if (e.PerimetroInterno <= 0 || !qualcuno) {
        e.anello_rifiutato = true;
        e.problemi.push_back(rifiuto);
        return;
    }
    AssicuraDimensione(s);
    const double sp = n >= 2 ? e.PerimetroInterno / n : 0;
    std::vector<Punto> posti(n + 1);
    int w = b.VerticiSup.empty() ? b.VerticeYMax : b.VerticiSup.front();
    double t0 = 0;
    int r = 0, passi = 0;
    const int limite = 2 * nv + 2;  // the ring is one lap: more side changes mean no sound end
    for (int i = 1; i <= n; ++i) {
        if (Bloccato(d.FerroBloccatoSup, i - 1)) continue;
        double t = t0 + sp * (i - 1 - r);
        if (t >= U[w]) {
            t0 = t - U[w];
            r = i - 1;
            w = Succ(w, nv);
            ++passi;
            while (t0 > U[w] && passi <= limite) {
                t0 -= U[w];
                w = Succ(w, nv);
                ++passi;
            }
            t = t0;
        }
        if (passi > limite) {
            e.anello_rifiutato = true;
            e.problemi.push_back(rifiuto);
            return;
        }
        posti[i] = {e.AngoliInterni[w].x + t * dir[w].x, e.AngoliInterni[w].y + t * dir[w].y};
    }
    for (int i = 1; i <= n; ++i) {
        if (Bloccato(d.FerroBloccatoSup, i - 1)) {
            s.AscissaFerro(i) += d.SpostamentoX;
            s.OrdinataFerro(i) += d.SpostamentoY;
        } else {
            s.AscissaFerro(i) = posti[i].x;
            s.OrdinataFerro(i) = posti[i].y;
        }
    }
    // Rows and columns on a rectangle, when the counts close the ring.
    if (d.EscludiFerri == 0 && d.OttimizzaRettangolare == 1 && d.TipoSezione == "rettangolare" && n % 2 == 0 &&
        !b.VerticiSup.empty() && sp > 0) {
        const int v = b.VerticiSup.front(), p = Prec(v, nv);
        const double Lt = U[v];
        const double Ls = std::hypot(c[v].x - c[p].x, c[v].y - c[p].y) - e.ArretramentoVertice[v] - e.ArretramentoVertice[p];
        const int k = static_cast<int>(rt::int_floor(Lt / sp));
        const double resto = Lt - k * sp;
        int nT = 0, nS = 0;
        if (resto == 0) { nT = k + 1; nS = static_cast<int>(rt::int_floor(Ls / sp)) + 1; }
        else if (resto >= sp / 2) { nT = k + 2; nS = static_cast<int>(rt::int_floor(Ls / sp)) + 1; }
        else { nT = k + 1; nS = static_cast<int>(rt::int_floor(Ls / sp)) + 2; }
        if (nS >= 2 && 2 * nT + 2 * (nS - 2) == n) {
            const double sT = nT > 1 ? Lt / (nT - 1) : Lt, sS = nS > 1 ? Ls / (nS - 1) : Ls;
            const double x0 = c[v].x + cop, y0 = c[v].y - cop;
            auto metti = [&](int i, double x, double y) {
                if (!Bloccato(d.FerroBloccatoSup, i - 1)) {
                    s.AscissaFerro(i) = x;
                    s.OrdinataFerro(i) = y;
                }
            };
            for (int j = 1; j <= nT; ++j) {
                metti(j, x0 + sT * (j - 1), y0);
                metti(nT + j, x0 + sT * (j - 1), y0 - Ls);
            }
            for (int j = 1; j <= nS - 2; ++j) {
                metti(2 * nT + j, x0, y0 - sS * j);
                metti(2 * nT + nS - 2 + j, x0 + Lt, y0 - sS * j);
            }
        }
    }
    for (int i = 1; i <= n; ++i)
        if (!PuntoInterno(c, {s.AscissaFerro(i), s.OrdinataFerro(i)}))
            e.problemi.push_back(NomeStrato(true) + ": il ferro " + std::to_string(i) + " cade fuori dalla sezione.");
}

}  // namespace

EsitoFerriSez FerriSez(const Contorno& c, const BasiSezione& basi, const DatiFerriSez& d, StratoFerri& FerriSup,
                       StratoFerri& FerriInf) {
    EsitoFerriSez e;
    if (c.empty()) return e;
    if (d.ArmaturaPerimetrale == 1) {
        Anello(c, basi, d, FerriSup, e);
    } else {
        e.ArretramentoVertice.assign(c.size(), 0);
        FilaFerri(c, basi, d, FerriSup, true, e);
        FilaFerri(c, basi, d, FerriInf, false, e);
    }
    return e;
}

int DiametroTabella(int k) {
    if (k < 0 || k > kNumDiametri)
        rt::raise(rt::kSubscript, "DiametroTabella: index " + std::to_string(k) + " outside 0.." + std::to_string(kNumDiametri));
    return k == 0 ? 5 : 6 + 2 * (k - 1);
}

double AreaTabella(int k) {
    const double d = DiametroTabella(k) / 10.0;
    return std::numbers::pi * d * d / 4;
}

std::string StringaPerNumero(int n1, int d1, int n2, int d2) {
    const std::string fi(rt::kDiameterSign);
    std::string s;
    if (n1 > 0 && d1 > 0) s = std::to_string(n1) + fi + std::to_string(d1);
    if (n2 > 0 && d2 > 0) s += (s.empty() ? "" : " + ") + std::to_string(n2) + fi + std::to_string(d2);
    return s;
}

void StratoPerNumero(StratoFerri& s, int n1, int d1, int n2, int d2, bool conserva_coordinate) {
    n1 = std::max(0, n1);
    n2 = std::max(0, n2);
    const int tot = n1 + n2;
    if (!conserva_coordinate) {
        s.Dimensiona(tot);
    } else if (s.AscissaFerro.ubound() < tot) {
        StratoFerri nuovo = s;
        nuovo.Dimensiona(tot);
        for (long i = 1; i <= s.AscissaFerro.ubound(); ++i) {
            nuovo.AscissaFerro(i) = s.AscissaFerro(i);
            nuovo.OrdinataFerro(i) = s.OrdinataFerro(i);
        }
        s = nuovo;
    }
    s.Assegnato = 1;
    s.NumFerri1 = static_cast<std::int16_t>(n1);
    s.NumFerri2 = static_cast<std::int16_t>(n2);
    s.Diametro1 = static_cast<std::int16_t>(d1);
    s.Diametro2 = static_cast<std::int16_t>(d2);
    s.TestoFerri = StringaPerNumero(n1, d1, n2, d2);
    for (int i = 1; i <= tot; ++i) s.DiametroFerro(i) = static_cast<std::int16_t>(DiSecondoDiametro(i, n1, n2) ? d2 : d1);
}

std::vector<int> DiametriAcciaio(std::string_view TipoAcciaio) {
    std::vector<int> d;
    if (TipoAcciaio == "B450A") {
        d = {5, 6, 7, 8, 10};
    } else if (TipoAcciaio.substr(0, 3) == "FeB") {
        d = {5, 6, 7, 8};
        for (int v = 10; v <= 32; v += 2) d.push_back(v);
    } else if (TipoAcciaio == "B450C") {
        for (int v = 6; v <= 40; v += 2) d.push_back(v);
    }
    return d;
}

int IndiceDiametro(std::string_view TipoAcciaio, int indice) {
    const int n = static_cast<int>(DiametriAcciaio(TipoAcciaio).size());
    return std::clamp(indice, 0, std::max(0, n - 1));
}

int DiametroDaIndice(std::string_view TipoAcciaio, int indice) {
    const std::vector<int> d = DiametriAcciaio(TipoAcciaio);
    return d.empty() ? 0 : d[static_cast<std::size_t>(IndiceDiametro(TipoAcciaio, indice))];
}

bool DiSecondoDiametro(int i, int n1, int n2) { return i > n1 / 2 && i <= n1 / 2 + n2; }

std::string TestoAvvisoFerri(std::string_view lato) {
    std::string t = lato == "Sup" ? "Base Superiore:" : "Base Inferiore:";
    t += kACapo;
    t += "Numero di diametri insufficienti";
    t += kACapo;
    t += "e/o";
    t += kACapo;
    t += "Larghezza sezione insufficiente!";
    t += kACapo;
    t += kACapo;
    t += "Procedere comunque?";
    return t;
}

namespace {

std::string Gruppo(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

}  // namespace

EsitoValutaFerri ValutaFerri(const DatiValutaFerri& d, StratoFerri& strato, const Conferma& conferma) {
    EsitoValutaFerri e;
    if (d.AreaFer <= 0) return e;
    const double As = d.AreaFer, B = d.BaseSez, c = d.Copriferro;
    const int fimin = d.FiMinPrinc == 0 ? 5 : d.FiMinPrinc;
    int kmin = fimin == 5 ? 0 : (fimin - 6) / 2 + 1;
    const std::string avviso = TestoAvvisoFerri(d.Lato);
    if (kmin > kNumDiametri) {
        if (!conferma(avviso)) return e;
        kmin = kNumDiametri;
    }
    // one diameter: the smallest that leaves a clear gap of 2 cm and one diameter
    int k = kmin, n = 0;
    double g = 0;
    auto prova = [&](int kk) {
        n = static_cast<int>(std::ceil(As / AreaTabella(kk) - 1e-12));
        if (n == 1) n = 2;
        const double dd = DiametroTabella(kk) / 10.0;
        g = (B - 2 * c - dd) / (n - 1) - dd;
        return g >= 2 && g >= dd;
    };
    while (!prova(k)) {
        ++k;
        if (k > kNumDiametri) {
            if (!conferma(avviso)) return e;
            k = kmin;
            prova(k);
            break;
        }
    }
    auto riempi = [&](int n1, int d1, int n2, int d2, const std::string& testo) {
        const int tot = n1 + n2;
        const bool cambiati = n1 != d.NumFe1Prec || n2 != d.NumFe2Prec;
        if (cambiati || strato.DiametroFerro.ubound() < tot) strato.Dimensiona(tot);
        strato.Assegnato = 1;
        strato.NumFerri1 = static_cast<std::int16_t>(n1);
        strato.NumFerri2 = static_cast<std::int16_t>(n2);
        strato.Diametro1 = static_cast<std::int16_t>(d1);
        strato.Diametro2 = static_cast<std::int16_t>(d2);
        strato.TestoFerri = testo;
        for (int i = 1; i <= tot; ++i)
            strato.DiametroFerro(i) = static_cast<std::int16_t>(DiSecondoDiametro(i, n1, n2) ? d2 : d1);
        e.applicato = true;
        e.StringaFe = testo;
        e.NumFeArea1 = n1;
        e.NumFeArea2 = n2;
    };
    if (d.chkValore == 1) {
        riempi(n, DiametroTabella(k), 0, 0, Gruppo(n, DiametroTabella(k)));
        return e;
    }
    // two diameters, the larger ones in the middle
    int ks = 0, kl = 1;
    if (k == 0) { ks = 0; kl = 1; }
    else if (k - 1 < kmin) { ks = kmin; kl = kmin + 2; }
    else { ks = k - 1; kl = k + 1; }
    kl = std::min(kl, kNumDiametri);
    ks = std::min(ks, kNumDiametri);
    const int ds = DiametroTabella(ks), dl = DiametroTabella(kl);
    const int ns_iniziale = std::max(2, 1 + static_cast<int>(rt::int_floor(As / AreaTabella(ks))));
    int ns = ns_iniziale, nl = 0;
    bool ferma = false;  // a Yes in this search takes the next mix whatever its width
    for (;;) {
        double resto = (As - ns * AreaTabella(ks)) / AreaTabella(kl);
        nl = resto > 0 ? 1 + static_cast<int>(rt::int_floor(resto)) : 0;
        const double Wn = 2 * c + ds / 10.0 * ns + dl / 10.0 * nl + g * (ns + nl - 1);
        e.StringaFe = Gruppo(ns, ds) + " + " + Gruppo(nl, dl);
        if (Wn <= B || ferma) break;
        --ns;
        if (ns < 0) {
            if (!conferma(avviso)) return e;
            ns = ns_iniziale;
            ferma = true;
        }
    }
    std::string testo = e.StringaFe;
    if (ks == kl) testo = Gruppo(ns + nl, ds);
    else if (ns == 0) testo = Gruppo(nl, dl);
    else if (nl == 0) testo = Gruppo(ns, ds);
    riempi(ns, ds, nl, dl, testo);
    return e;
}

}  // namespace dunor::sez
