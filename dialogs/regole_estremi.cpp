#include "dialogs/regole_estremi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "runtime/text.h"

namespace dunor {

namespace {

constexpr int kCodiciSin[kNumeroFormeEstremo] = {180, 225, 135, 270, 90, 2700, 900};
constexpr int kCodiciDes[kNumeroFormeEstremo] = {0, 315, 45, 270, 90, 270180, 90180};

// ---- the quantities every rule derives from the data ----------------------------------------

struct Contesto {
    const DatiEstremi& d;
    int k;
    double A, B;           // start and end of the anchored bar
    double eL;             // overhang of the anchored start left of support 1
    double eL_stretto;     // the same, a vertex strictly beyond support 1
    double eL_stretto_k;   // strictly beyond the start of span k (slab, position 3)
    double eR;             // reach right of the last support
    double roomL, roomR;   // free length before the cover at each end of the element
    int n() const { return static_cast<int>(d.X.size()); }
    double xic(int j) const { return j >= 0 && j < static_cast<int>(d.XIC.size()) ? d.XIC[j] : 0.0; }
    // Height of span j; nullopt outside the spans the window gave.
    std::optional<double> hk(int j) const {
        if (j < 0 || j >= static_cast<int>(d.Hk.size())) return std::nullopt;
        return d.Hk[j];
    }
    int supporto_sel() const { return AppoggioCodice(d.codice_sel).value_or(-1); }
    std::string codice_pos() const { return rt::trim(d.codice_pos); }
};

double sporgenza(const DatiEstremi& d, double A, double ref, bool stretto) {
    const bool oltre = std::any_of(d.X.begin(), d.X.end(), [&](double x) { return stretto ? x > ref : x >= ref; });
    return oltre ? ref - A : 0.0;
}

Contesto contesto(const DatiEstremi& d, int k) {
    Contesto c{d, k, 0, 0, 0, 0, 0, 0, 0, 0};
    const int n = static_cast<int>(d.X.size());
    const double x1 = n > 0 ? d.X.front() : 0, xn = n > 0 ? d.X.back() : 0;
    c.A = x1 - d.LancSin;
    c.B = xn + d.LancDes;
    c.eL = sporgenza(d, c.A, c.xic(1), false);
    c.eL_stretto = sporgenza(d, c.A, c.xic(1), true);
    c.eL_stretto_k = sporgenza(d, c.A, c.xic(k), true);
    const double fine = c.xic(d.N + 1);
    int j = 0;  // 1-based first vertex beyond the last support, 0 none
    for (int i = 1; i <= n; ++i)
        if (d.X[i - 1] > fine) {
            j = i;
            break;
        }
    const int m = (j > 0 && j < n) ? j + 1 : n;
    c.eR = (n > 0 ? d.X[m - 1] : 0) + d.LancDes - fine;
    c.roomL = c.A - (c.xic(1) - d.Ls + d.c);
    c.roomR = (fine + d.Ld - d.c) - c.B;
    return c;
}

// ---- the verdicts ------------------------------------------------------------------------------

struct Proposta {
    bool rifiuta = false;
    Offset questo, altro;
};

Proposta xy(double x, double y) { return {false, {x, y}, {}}; }
Proposta rifiuta() { return {true, {}, {}}; }
// "dY ≤ v gives w": the box keeps its number unless its size exceeds v.
double limita(double dy, double v, double w) { return std::fabs(dy) > v ? w : dy; }

enum class Gruppo { T, SL, IL, SR, IR, MolSin, MolDes };

bool nel_gruppo(Gruppo g, std::string_view t) {
    auto uno = [&](std::initializer_list<std::string_view> l) { return std::find(l.begin(), l.end(), t) != l.end(); };
    switch (g) {
        case Gruppo::T: return uno({"dir_sup", "sup_inf", "pie_inf", "pie_sup", "dir_inf", "inf_sup"});
        case Gruppo::SL: return uno({"dir_sup", "sup_inf", "pie_inf"});
        case Gruppo::IL: return uno({"pie_sup", "dir_inf", "inf_sup"});
        case Gruppo::SR: return uno({"dir_sup", "inf_sup", "pie_inf"});
        case Gruppo::IR: return uno({"dir_inf", "sup_inf", "pie_sup"});
        case Gruppo::MolSin: return t == "mol_sin";
        case Gruppo::MolDes: return t == "mol_des";
    }
    return false;
}

// How a cell moves the current span into 1 … N before its rule: not at all, both cantilevers,
// or only the right one.
enum class Limita { No, Sbalzi, SoloDestro };

using Azione = Proposta (*)(const Contesto&);
struct Caso {
    Gruppo g;
    Azione f;
};
struct Cella {
    Estremo e;
    int posizione;
    int modulo;
    Limita limita;
    std::vector<Caso> casi;
};

using E = Estremo;
using G = Gruppo;
using C = const Contesto&;

// The rows of the left end: floor slab, continuous beam, inverted beam.
std::vector<Cella> CelleEstremoSinistro() {
    return {
        // ---- floor slab
        {E::Sinistro, 1, 1, Limita::Sbalzi,
         {{G::T, [](C c) {
               const auto& d = c.d;
               const double L0 = c.k == 1 ? d.Ls : c.k == d.N ? d.Ld : 0.0;
               return L0 - d.c > c.eL + 10 ? xy(-10, 0) : rifiuta();
           }},
          {G::MolSin, [](C) { return xy(10, 0); }},
          {G::MolDes, [](C) { return xy(-10, 0); }}}},
        {E::Sinistro, 2, 1, Limita::No,
         {{G::SL, [](C c) {
               const auto& d = c.d;
               if (!(d.Ls - d.c > c.eL + d.h)) return rifiuta();
               Proposta p = xy(-d.h, -d.h);
               if (c.codice_pos() == "A1S" && d.Ls > 0) {
                   p.questo = {-d.hs, -d.hs};
                   p.altro = {d.hs, -d.hs};
               } else if (c.codice_pos() == "A" + std::to_string(d.N + 1) + "D" && d.LuceSbalzoAltro > 0) {
                   p.questo = {-d.hd, -d.hd};
                   p.altro = {d.hd, -d.hd};
               }
               return p;
           }},
          {G::MolSin, [](C c) {
               const double v = std::min(c.d.h, c.d.hs);
               return xy(v, -v);
           }},
          {G::MolDes, [](C c) {
               const double v = std::min(c.d.h, c.d.hd);
               return xy(-v, -v);
           }}}},
        {E::Sinistro, 3, 1, Limita::No,
         {{G::IL, [](C c) {
               const auto& d = c.d;
               if (c.k == 1 && d.Ls - d.c > c.eL_stretto_k + d.h) return xy(-d.h, d.h);
               if (d.AltezzaSolaio <= d.AltezzaSbalzoSin) return xy(-d.h, d.h);
               return rifiuta();
           }}}},
        {E::Sinistro, 4, 1, Limita::No,
         {{G::SL, [](C c) {
               const auto& d = c.d;
               const double dy = d.XPrimoSel < c.xic(1) ? -d.hs : -d.h;
               return xy(0, limita(dy, d.h, -d.h));
           }},
          {G::MolSin, [](C c) { return xy(0, limita(c.d.DeltaYAttuale, c.d.hs, -c.d.hs)); }},
          {G::MolDes, [](C c) { return xy(0, limita(c.d.DeltaYAttuale, c.d.hd, -c.d.hd)); }}}},
        {E::Sinistro, 5, 1, Limita::No,
         {{G::IL, [](C c) { return xy(0, limita(c.d.DeltaYAttuale, c.d.h, c.d.h)); }}}},
        {E::Sinistro, 6, 1, Limita::No,
         {{G::SL, [](C) { return xy(10, -10); }},
          {G::MolSin, [](C) { return xy(-10, -10); }},
          {G::MolDes, [](C) { return xy(10, -10); }}}},
        {E::Sinistro, 7, 1, Limita::No, {{G::IL, [](C) { return xy(10, 10); }}}},
        // ---- continuous beam
        {E::Sinistro, 1, 2, Limita::Sbalzi,
         {{G::T, [](C c) {
               if (c.k != 1) return xy(-15, 0);
               return c.roomL > 0 ? xy(-c.roomL, 0) : rifiuta();
           }},
          {G::MolSin, [](C) { return xy(15, 0); }},
          {G::MolDes, [](C) { return xy(-15, 0); }}}},
        {E::Sinistro, 2, 2, Limita::No,
         {{G::SL, [](C c) { return c.d.Ls - c.d.c > c.eL + c.d.h ? xy(-c.d.h, -c.d.h) : rifiuta(); }},
          {G::MolSin, [](C c) { return xy(c.d.h, -c.d.h); }},
          {G::MolDes, [](C c) { return xy(-c.d.h, -c.d.h); }}}},
        {E::Sinistro, 3, 2, Limita::No,
         {{G::IL, [](C c) {
               const auto& d = c.d;
               const auto H = c.hk(c.k);
               if (!H) return rifiuta();
               const double h3 = *H - 2 * d.c;
               if (c.k == 1 && d.Ls - d.c > c.eL_stretto + h3) return xy(-h3, h3);
               const auto Hprima = c.hk(c.k - 1);
               if (Hprima && *H < *Hprima) return xy(-h3, h3);
               return rifiuta();
           }}}},
        {E::Sinistro, 4, 2, Limita::No,
         {{G::SL, [](C) { return xy(0, -10); }},
          {G::MolSin, [](C c) { return xy(0, -c.d.h); }},
          {G::MolDes, [](C c) { return xy(0, -c.d.h); }}}},
        {E::Sinistro, 5, 2, Limita::No,
         {{G::IL, [](C c) {
               Proposta p = xy(0, c.d.h);
               if (c.supporto_sel() == 1 && c.d.hs > 0) p.questo.dy = c.d.hs;
               return p;
           }}}},
        {E::Sinistro, 6, 2, Limita::No,
         {{G::SL, [](C) { return xy(10, -10); }},
          {G::MolSin, [](C) { return xy(-10, -10); }},
          {G::MolDes, [](C) { return xy(10, -10); }}}},
        {E::Sinistro, 7, 2, Limita::No, {{G::IL, [](C) { return xy(10, 10); }}}},
        // ---- inverted beam
        {E::Sinistro, 1, 6, Limita::Sbalzi,
         {{G::T, [](C c) {
               if (c.k != 1) return xy(-15, 0);
               return c.roomL > 0 ? xy(-c.roomL, 0) : rifiuta();
           }},
          {G::MolSin, [](C) { return xy(15, 0); }},
          {G::MolDes, [](C) { return xy(-15, 0); }}}},
        {E::Sinistro, 2, 6, Limita::Sbalzi,
         {{G::SL, [](C c) {
               if (c.k != 1) return xy(-15, -15);
               return c.roomL > 0 ? xy(-c.roomL, -15) : rifiuta();
           }},
          {G::MolSin, [](C) { return xy(15, -15); }},
          {G::MolDes, [](C) { return xy(-15, -15); }}}},
        {E::Sinistro, 3, 6, Limita::Sbalzi,
         {{G::IL, [](C c) {
               if (c.k != 1) return xy(-15, 15);
               return c.roomL > 0 ? xy(-c.roomL, 15) : rifiuta();
           }},
          {G::MolSin, [](C) { return xy(15, -15); }},
          {G::MolDes, [](C) { return xy(-15, -15); }}}},
        {E::Sinistro, 4, 6, Limita::Sbalzi,
         {{G::SL, [](C) { return xy(0, -15); }},
          {G::MolSin, [](C) { return xy(0, -15); }},
          {G::MolDes, [](C) { return xy(0, -15); }}}},
        {E::Sinistro, 5, 6, Limita::Sbalzi,
         {{G::IL, [](C) { return xy(0, 15); }},
          {G::MolSin, [](C) { return xy(0, -15); }},
          {G::MolDes, [](C) { return xy(0, -15); }}}},
        {E::Sinistro, 6, 6, Limita::Sbalzi,
         {{G::SL, [](C) { return xy(15, -15); }},
          {G::MolSin, [](C) { return xy(-15, -15); }},
          {G::MolDes, [](C) { return xy(15, -15); }}}},
        {E::Sinistro, 7, 6, Limita::Sbalzi,
         {{G::IL, [](C) { return xy(15, 15); }},
          {G::MolSin, [](C) { return xy(-15, -15); }},
          {G::MolDes, [](C) { return xy(15, -15); }}}},
    };
}

// The rows of the right end: floor slab, continuous beam, inverted beam.
std::vector<Cella> CelleEstremoDestro() {
    return {
        // ---- floor slab
        {E::Destro, 1, 1, Limita::No,
         {{G::T, [](C c) { return c.d.Ld - c.d.c >= c.eR + 10 ? xy(10, 0) : rifiuta(); }},
          {G::MolSin, [](C) { return xy(10, 0); }},
          {G::MolDes, [](C) { return xy(-10, 0); }}}},
        {E::Destro, 2, 1, Limita::No,
         {{G::SR, [](C c) {
               const auto& d = c.d;
               if (!(d.Ld - d.c >= c.eR + d.hd)) return rifiuta();
               Proposta p = xy(d.h, -d.h);
               if (c.codice_pos() == "A1S" && d.LuceSbalzoAltro > 0) {
                   p.altro = {-d.hs, -d.hs};
                   p.questo = {d.hs, -d.hs};
               }
               if (d.XUltimoSel > c.xic(d.N + 1)) p.questo = {d.hd, -d.hd};
               return p;
           }}}},
        {E::Destro, 3, 1, Limita::Sbalzi,
         {{G::IR, [](C c) {
               const auto& d = c.d;
               if (d.Ld - d.c >= c.eR + d.h) return xy(d.h, d.h);
               if (d.AltezzaSolaio <= d.AltezzaSbalzoDes) return xy(d.h, d.h);
               return rifiuta();
           }},
          {G::MolSin, [](C c) {
               const double v = std::min(c.d.h, c.d.hs);
               return xy(v, v);
           }},
          {G::MolDes, [](C c) {
               const double v = std::min(c.d.h, c.d.hd);
               return xy(-v, v);
           }}}},
        {E::Destro, 4, 1, Limita::No,
         {{G::SR, [](C c) {
               const auto& d = c.d;
               const double dy = d.XUltimoSel > c.xic(d.N + 1) ? -d.hd : -d.h;
               return xy(0, limita(dy, d.h, -d.h));
           }}}},
        {E::Destro, 5, 1, Limita::No,
         {{G::IR, [](C c) { return xy(0, limita(c.d.DeltaYAttuale, c.d.h, c.d.h)); }},
          {G::MolSin, [](C c) { return xy(0, limita(c.d.DeltaYAttuale, c.d.hs, c.d.hs)); }},
          {G::MolDes, [](C c) { return xy(0, limita(c.d.DeltaYAttuale, c.d.hd, c.d.hd)); }}}},
        {E::Destro, 6, 1, Limita::No, {{G::SR, [](C) { return xy(-10, -10); }}}},
        {E::Destro, 7, 1, Limita::No,
         {{G::IR, [](C) { return xy(-10, 10); }},
          {G::MolSin, [](C) { return xy(-10, 10); }},
          {G::MolDes, [](C) { return xy(10, 10); }}}},
        // ---- continuous beam
        {E::Destro, 1, 2, Limita::No,
         {{G::T, [](C c) { return c.d.Ld - c.d.c >= c.eR + 10 ? xy(10, 0) : rifiuta(); }},
          {G::MolSin, [](C c) { return c.d.hs > c.d.h ? xy(0, 0) : xy(15, 0); }},
          {G::MolDes, [](C c) { return c.d.hd > c.d.h ? xy(0, 0) : xy(-15, 0); }}}},
        {E::Destro, 2, 2, Limita::No,
         {{G::SR, [](C c) { return c.d.Ld - c.d.c >= c.eR + c.d.h ? xy(c.d.h, -c.d.h) : rifiuta(); }}}},
        {E::Destro, 3, 2, Limita::SoloDestro,
         {{G::IR, [](C c) {
               const auto& d = c.d;
               if (d.Ld - d.c >= c.eR + d.h) return xy(d.h, d.h);
               const auto H = c.hk(c.k), Hdopo = c.hk(c.k + 1);
               if (H && Hdopo && *H < *Hdopo) {
                   const double h3 = *H - 2 * d.c;
                   return xy(h3, h3);
               }
               return rifiuta();
           }},
          {G::MolSin, [](C c) { return xy(c.d.h, c.d.h); }},
          {G::MolDes, [](C c) { return xy(-c.d.h, c.d.h); }}}},
        {E::Destro, 4, 2, Limita::No,
         {{G::SR, [](C c) {
               Proposta p = xy(0, -c.d.h);
               if (c.supporto_sel() == c.d.N + 1 && c.d.hd > 0) p.questo.dy = -c.d.hd;
               return p;
           }}}},
        {E::Destro, 5, 2, Limita::No,
         {{G::IR, [](C c) {
               Proposta p = xy(0, c.d.h);
               if (c.supporto_sel() == c.d.N + 1 && c.d.hd > 0) p.questo.dy = c.d.hd;
               return p;
           }},
          {G::MolSin, [](C c) { return xy(0, limita(15, c.d.hs, c.d.hs)); }},
          {G::MolDes, [](C c) { return xy(0, limita(15, c.d.hd, c.d.hd)); }}}},
        {E::Destro, 6, 2, Limita::No, {{G::SR, [](C) { return xy(-10, -10); }}}},
        {E::Destro, 7, 2, Limita::No,
         {{G::IR, [](C) { return xy(-10, 10); }},
          {G::MolSin, [](C) { return xy(-10, 10); }},
          {G::MolDes, [](C) { return xy(10, 10); }}}},
        // ---- inverted beam
        {E::Destro, 1, 6, Limita::Sbalzi,
         {{G::T, [](C c) {
               if (c.k != c.d.N) return xy(15, 0);
               return c.roomR > 0 ? xy(c.roomR, 0) : rifiuta();
           }},
          {G::MolSin, [](C) { return xy(15, 0); }},
          {G::MolDes, [](C) { return xy(-15, 0); }}}},
        {E::Destro, 2, 6, Limita::Sbalzi,
         {{G::SR, [](C c) {
               if (c.k != c.d.N) return xy(15, -15);
               return c.roomR > 0 ? xy(c.roomR, -15) : rifiuta();
           }},
          {G::MolSin, [](C) { return xy(15, 15); }},
          {G::MolDes, [](C) { return xy(-15, 15); }}}},
        {E::Destro, 3, 6, Limita::Sbalzi,
         {{G::IR, [](C c) {
               if (c.k != c.d.N) return xy(15, 15);
               return c.roomR > 0 ? xy(c.roomR, 15) : rifiuta();
           }},
          {G::MolSin, [](C) { return xy(15, 15); }},
          {G::MolDes, [](C) { return xy(-15, 15); }}}},
        {E::Destro, 4, 6, Limita::Sbalzi,
         {{G::SR, [](C) { return xy(0, -15); }},
          {G::MolSin, [](C) { return xy(0, 15); }},
          {G::MolDes, [](C) { return xy(0, 15); }}}},
        {E::Destro, 5, 6, Limita::Sbalzi,
         {{G::IR, [](C) { return xy(0, 15); }},
          {G::MolSin, [](C) { return xy(0, 15); }},
          {G::MolDes, [](C) { return xy(0, 15); }}}},
        {E::Destro, 6, 6, Limita::Sbalzi,
         {{G::SR, [](C) { return xy(-15, -15); }},
          {G::MolSin, [](C) { return xy(-15, 15); }},
          {G::MolDes, [](C) { return xy(15, 15); }}}},
        {E::Destro, 7, 6, Limita::Sbalzi,
         {{G::IR, [](C) { return xy(-15, 15); }},
          {G::MolSin, [](C) { return xy(-15, 15); }},
          {G::MolDes, [](C) { return xy(15, 15); }}}},
    };
}

// One row per cell of the two rule tables: end, shape, module; the first case whose group holds
// the kind decides, and a kind no case names is refused.
const std::vector<Cella>& tabella() {
    static const std::vector<Cella> t = [] {
        std::vector<Cella> v = CelleEstremoSinistro();
        const std::vector<Cella> destro = CelleEstremoDestro();
        v.insert(v.end(), destro.begin(), destro.end());
        return v;
    }();
    return t;
}

}  // namespace

std::optional<int> CodiceEstremo(Estremo e, int posizione) {
    if (posizione < 1 || posizione > kNumeroFormeEstremo) return std::nullopt;
    return e == Estremo::Sinistro ? kCodiciSin[posizione - 1] : kCodiciDes[posizione - 1];
}

std::optional<int> PosizioneEstremo(Estremo e, double codice) {
    const int* c = e == Estremo::Sinistro ? kCodiciSin : kCodiciDes;
    for (int i = 0; i < kNumeroFormeEstremo; ++i)
        if (codice == c[i]) return i + 1;
    return std::nullopt;
}

bool UsaDeltaX(int posizione) { return posizione != 4 && posizione != 5; }
bool UsaDeltaY(int posizione) { return posizione != 1; }

std::optional<int> NumeroPosizioneEtichetta(std::string_view etichetta) {
    constexpr std::string_view kPrefisso = "Posizione ";
    if (etichetta.substr(0, kPrefisso.size()) != kPrefisso) return std::nullopt;
    std::string_view resto = etichetta.substr(kPrefisso.size());
    while (!resto.empty() && resto.front() == ' ') resto.remove_prefix(1);
    long v = 0;
    std::size_t i = 0;
    for (; i < resto.size() && std::isdigit(static_cast<unsigned char>(resto[i])); ++i) {
        v = v * 10 + (resto[i] - '0');
        if (v > 1'000'000) return std::nullopt;
    }
    if (i == 0) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> AppoggioCodice(std::string_view codice) {
    const std::string t = rt::trim(codice);
    if (t.size() < 2 || t[0] != 'A') return std::nullopt;
    std::size_t i = 1;
    int v = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
        v = v * 10 + (t[i] - '0');
        if (v > 100000) return std::nullopt;
    }
    if (i == 1) return std::nullopt;
    // A support code ends with its number or with one side letter ("A3S", "A4D").
    if (i < t.size() && (i + 1 != t.size() || !std::isalpha(static_cast<unsigned char>(t[i])))) return std::nullopt;
    return v;
}

EsitoEstremo RegolaEstremo(Estremo e, int posizione, const DatiEstremi& d) {
    EsitoEstremo r;
    r.k = d.k;
    if (d.modulo != 1 && d.modulo != 2 && d.modulo != 6) return r;
    r.luce_sbalzo = e == Estremo::Sinistro ? d.Ls : d.Ld;
    for (const Cella& cella : tabella()) {
        if (cella.e != e || cella.posizione != posizione || cella.modulo != d.modulo) continue;
        int k = d.k;
        if (cella.limita == Limita::Sbalzi && k == 0) k = 1;
        if (cella.limita != Limita::No && k == d.N + 1) k = d.N;
        r.k = k;
        const Contesto c = contesto(d, k);
        for (const Caso& caso : cella.casi) {
            if (!nel_gruppo(caso.g, d.tipo)) continue;
            const Proposta p = caso.f(c);
            r.rifiutato = p.rifiuta;
            r.questo = p.questo;
            r.altro = p.altro;
            return r;
        }
        r.rifiutato = true;
        return r;
    }
    // A position outside the list.
    r.rifiutato = true;
    return r;
}

}  // namespace dunor
