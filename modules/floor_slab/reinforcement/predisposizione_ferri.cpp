#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }
std::string at_s(const std::vector<std::string>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : ""; }

// Towards zero to a multiple of 5, from the whole part below v.
double T5(double v) {
    const double w = std::floor(v);
    return w - std::fmod(w, 5.0);
}

bool cifre(std::string_view t, int& v) {
    if (t.empty() || t.size() > 6) return false;
    v = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    return true;
}

enum class Posto { Campata, Appoggio, Piegato, Sbalzo, Inferiore };

// The places of the two labels of bar i, from its shape.
void Etichette(FerriLongTab& f, const SolaioArmature& s, double totale, int i, Posto posto) {
    const double t = s.TH();
    const double W = s.TW("2f10" + std::string(kMarcatoreLunghezza) + rt::format_number(totale, "0"));
    const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1);
    switch (posto) {
        case Posto::Campata:
        case Posto::Inferiore:
            f.XEtichettaPos(i) = x1;
            f.YEtichettaPos(i) = y1 + 0.8 * t;
            f.XEtichettaFi(i) = (x1 + f.XVertice(i, 2)) / 2 - W / 2;
            f.YEtichettaFi(i) = y1 + 1.2 * t;
            break;
        case Posto::Appoggio:
            f.XEtichettaPos(i) = x1 - f.LancSin(i) + 2;
            f.YEtichettaPos(i) = y1;
            f.XEtichettaFi(i) = (x1 + f.XVertice(i, 2)) / 2 - W / 2;
            f.YEtichettaFi(i) = y1 + 1.2 * t;
            break;
        case Posto::Piegato:  // "Pos." stays where LeggiFerro put it, over the span's support
            f.XEtichettaFi(i) = (f.XVertice(i, 3) + f.XVertice(i, 4)) / 2 - W / 2;
            f.YEtichettaFi(i) = f.YVertice(i, 3) + 1.2 * t;
            break;
        case Posto::Sbalzo:
            f.XEtichettaPos(i) = x1 - s.TW("Pos.0") / 2;
            f.YEtichettaPos(i) = y1 + 0.8 * t;
            f.XEtichettaFi(i) = (x1 + f.XVertice(i, 2)) / 2 - W / 2;
            f.YEtichettaFi(i) = y1 + 1.1 * t;
            break;
    }
}

// One end of bar i that would pass the slab's end stops the cover inside it: the anchorage
// shortens first, then the leg turns vertical. `dir` is the way the anchorage runs from the
// vertex (-1 left, +1 right).
void FermaAllEstremo(FerriLongTab& f, const SolaioArmature& s, int i, bool primo, int dir) {
    const int N = s.N;
    const double c = s.Copriferro;
    const double xl = s.Luce(0) > 0 ? s.X(0) + c : s.X(1) - s.Base(1) / 2 + c;
    const double xr = s.Luce(N + 1) > 0 ? s.X(N + 1) + s.Luce(N + 1) - c : s.X(N + 1) + s.Base(N + 1) / 2 - c;
    const double x = f.XVertice(i, primo ? 1 : f.NumVertici(i));
    double& lanc = primo ? f.LancSin(i) : f.LancDes(i);
    double& dx = primo ? f.DeltaXSin(i) : f.DeltaXDes(i);
    const double dy = primo ? f.DeltaYSin(i) : f.DeltaYDes(i);
    double& codice = primo ? f.EstremoSin(i) : f.EstremoDes(i);
    const double gamba = dir > 0 ? std::max(0.0, dx) : std::max(0.0, -dx);
    const double spazio = dir > 0 ? xr - x : x - xl;
    if (lanc + gamba <= spazio) return;
    if (gamba <= spazio) {
        lanc = spazio - gamba;
        return;
    }
    lanc = std::max(0.0, spazio);
    dx = 0;
    if (dy != 0) codice = dy < 0 ? 270 : 90;
}

struct Costruttore {
    StatoArmature& a;
    EditorSolaio& e;
    SolaioArmature& s;
    int passo = 0;

    // A record of kind k for part p at (x, y) with the count and diameter of `gruppo`; 0 when the
    // group is not a bar text or the table is full (logged, nothing made).
    int Crea(const char* k, int p, double x, double y, const std::string& gruppo) {
        int num = 0, fi = 0;
        if (!LeggiGruppoSolaio(gruppo, num, fi)) rt::raise(rt::kTypeMismatch, "bar text \"" + gruppo + "\"");
        if (a.NumFerri + 1 > a.Ferri.Capacita()) rt::raise(rt::kSubscript, "bar table full");
        e.CampataCorrente = p;
        e.XCursore = x;
        e.YCursore = y;
        a.TipoSelezione = "Long";
        ++a.NumFerri;
        LeggiFerro(a, e, s, k);
        a.Ferri.NumFerriGruppo(a.NumFerri) = num;
        a.Ferri.Diametro(a.NumFerri) = fi;
        return a.NumFerri;
    }

    // Each group of `testo` through `fare(group index, group)` under the trap of step `n`.
    template <class F>
    void PerGruppo(const std::string& testo, int n, F fare) {
        std::string g[2];
        const int ng = GruppiTestoSolaio(testo, g);
        for (int k = 0; k < ng; ++k) rt::run_trapped("01-PF", [&](int& cl) {
                cl = n;
                fare(k, g[k]);
            });
    }

    void Chiudi(int i, Posto posto, int dir_primo, int dir_ultimo) {
        auto& f = a.Ferri;
        FermaAllEstremo(f, s, i, true, dir_primo);
        FermaAllEstremo(f, s, i, false, dir_ultimo);
        AggiornaValori(a, e, f.TipoFerro(i).str(), i);
        Etichette(f, s, e.LunghezzaFerro, i, posto);
    }
};

}  // namespace

void PreparaTabelleSolaio(StatoArmature& a, EditorSolaio& e, int n) {
    const int righe = 30 * std::max(n, 1);
    a.Ferri.Dimensiona(righe, 6);
    a.NumFerri = 0;
    a.TipoSelezione.clear();
    a.FerroSel = a.StaffaSel = 0;
    DimensionaCodiciSolaio(e, righe);
}

bool LeggiGruppoSolaio(std::string_view testo, int& numero, int& diametro) {
    const std::string t = rt::trim(testo);
    const auto p = t.find(rt::kDiameterSign);
    if (p == std::string::npos) return false;
    int n = 0, d = 0;
    if (!cifre(std::string_view(t).substr(0, p), n) || !cifre(std::string_view(t).substr(p + rt::kDiameterSign.size()), d))
        return false;
    if (n < 1 || d < 1) return false;
    numero = n;
    diametro = d;
    return true;
}

int GruppiTestoSolaio(std::string_view testo, std::string gruppi[2]) {
    if (rt::trim(testo).empty()) return 0;
    const auto p = testo.find('+');
    gruppi[0] = std::string(testo.substr(0, p));
    if (p == std::string_view::npos) return 1;
    gruppi[1] = std::string(testo.substr(p + 1));
    return 2;
}

double CentimetriInteri(double metri) {
    if (!(metri > 0) || !std::isfinite(metri)) return 0;
    return std::floor(100 * metri + 1e-6);
}

void RigheFerriSolaio(double y_origine, double h_max, double h, double scala, double scale_height, double R[9]) {
    R[0] = 0;
    R[1] = T5(y_origine - h_max - h - 20 * scala) - 20;
    const double D = T5(-scale_height) + 10 - R[1];
    const double q[] = {0, 0, 0.1, 0.1, 0.15, 0.15, 0.21, 0.1, 0.25};
    for (int k = 2; k <= 8; ++k) R[k] = R[k - 1] + T5(q[k] * D);
}

namespace {

// The layout for a picture of larghezza_px × altezza_px pixels.
int disponi(StatoArmature& a, EditorSolaio& e, SolaioArmature& s, double larghezza_px, double altezza_px) {
    const int N = s.N;
    const double c = s.Copriferro, Ad = s.AncorDiritto, Al = s.AncorL;
    const double H = s.AltezzaSolaio, h = s.AltezzaNettaFerri();
    const double hs = s.AltezzaNettaSbalzoSin(), hd = s.AltezzaNettaSbalzoDes();
    const bool sin = s.Luce(0) > 0, des = s.Luce(N + 1) > 0;
    const auto& P = s.Progetto;
    auto& f = a.Ferri;

    // 1. The picture and the supports.
    const double sw = LarghezzaScalaPicArm6(s);
    if (!(larghezza_px >= 1 && altezza_px >= 1)) larghezza_px = kLarghezzaPicArm6Solaio, altezza_px = kAltezzaPicArm6Solaio;
    const double sh = sw * altezza_px / larghezza_px;
    s.ScalaPicArm6 = sw / larghezza_px;
    s.XPrimoAppoggioPicArm6 = XPrimoAppoggioSolaio(s.LuceSbalzoSin());
    s.XA = AscisseAppoggiSolaio(s.L);
    s.YSolaioPicArm6 = -60 * s.ScalaPicArm6;
    // 2. The rows.
    const double hmax = std::max({H, s.AltezzaSbalzoSin, s.AltezzaSbalzoDes});
    RigheFerriSolaio(s.YSolaioPicArm6, hmax, H, s.ScalaPicArm6, sh, s.Righe);
    const double* R = s.Righe;

    PreparaTabelleSolaio(a, e, N);
    Costruttore k{a, e, s};
    const auto X = [&](int i) { return s.X(i); };
    const auto L = [&](int i) { return s.Luce(i); };
    const auto B = [&](int i) { return s.Base(i); };
    const auto cm = [](double v) { return CentimetriInteri(v); };
    const bool sin_sottile = !sin || s.AltezzaSbalzoSin < H;  // no left cantilever, or thinner than the slab
    const bool des_sottile = !des || s.AltezzaSbalzoDes < H;

    // 4. Top bars of the spans.
    for (int i = 1; i <= N; ++i)
        k.PerGruppo(at_s(P.ArmSuperiore, i), 4, [&](int g, const std::string& gr) {
            const int j = k.Crea("dir_sup", i, X(i) + L(i) / 2, (i % 2 ? R[1] : R[2]) - 40 * g, gr);
            f.XVertice(j, 1) = f.XVertice(j, 1) - cm(at(P.LArmSupSin, i));
            f.XVertice(j, 2) = f.XVertice(j, 2) + cm(at(P.LArmSupDes, i));
            if (i == 1 && sin_sottile) {
                f.XVertice(j, 1) = X(1);
                f.LancSin(j) = B(1) / 2 - c;
                f.LancDes(j) = Ad;
                if (i == N && des_sottile) {
                    f.LancDes(j) = B(N + 1) / 2 - c;
                    f.XVertice(j, 2) = X(N + 1);
                }
            } else if (i == N && des_sottile) {
                f.LancSin(j) = Ad;
                f.LancDes(j) = B(N + 1) / 2 - c;
            } else {
                f.LancSin(j) = f.LancDes(j) = Ad;
            }
            f.EstremoSin(j) = f.EstremoDes(j) = 270;
            f.DeltaXSin(j) = f.DeltaXDes(j) = 0;
            f.DeltaYSin(j) = f.DeltaYDes(j) = -Al;
            k.Chiudi(j, Posto::Campata, -1, 1);
        });

    // 5. Top bars over the supports.
    for (int j = 1; j <= N + 1; ++j)
        k.PerGruppo(at_s(P.Cavallotti, j), 5, [&](int g, const std::string& gr) {
            const int r = k.Crea("dir_sup", j <= N ? j : N, X(j), R[3] - 40 * g, gr);
            f.XVertice(r, 1) = X(j) - cm(at(P.LCavallottoSin, j));
            f.XVertice(r, 2) = X(j) + cm(at(P.LCavallottoDes, j));
            if (j == 1 && !sin) {
                f.LancSin(r) = B(1) / 2 - c;
                f.LancDes(r) = Ad;
                f.EstremoSin(r) = 270, f.DeltaXSin(r) = 0, f.DeltaYSin(r) = -h;
                f.EstremoDes(r) = 315, f.DeltaXDes(r) = h, f.DeltaYDes(r) = -h;
            } else if (j == N + 1 && !des) {
                f.LancSin(r) = Ad;
                f.LancDes(r) = B(N + 1) / 2 - c;
                f.EstremoSin(r) = 225, f.DeltaXSin(r) = -h, f.DeltaYSin(r) = -h;
                f.EstremoDes(r) = 270, f.DeltaXDes(r) = 0, f.DeltaYDes(r) = -h;
            } else {
                const double hl = j == 1 ? hs : j == N + 1 ? hd : h;
                f.LancSin(r) = f.LancDes(r) = Ad;
                f.EstremoSin(r) = 225, f.DeltaXSin(r) = -hl, f.DeltaYSin(r) = -hl;
                f.EstremoDes(r) = 315, f.DeltaXDes(r) = hl, f.DeltaYDes(r) = -hl;
            }
            k.Chiudi(r, Posto::Appoggio, -1, 1);
        });

    // 6. Bent-up bars of the spans. A leg set at 45° gets the code of that direction.
    for (int i = 1; i <= N; ++i)
        k.PerGruppo(at_s(P.ArmPiegata, i), 6, [&](int g, const std::string& gr) {
            const int r = k.Crea("pie_inf", i, X(i) + L(i) / 2, (i % 2 ? R[5] : R[4]) - 40 * g, gr);
            const double lps = cm(at(P.LPiegataSin, i)), lpd = cm(at(P.LPiegataDes, i));
            f.XVertice(r, 1) = f.XVertice(r, 1) - lps;
            f.XVertice(r, 6) = f.XVertice(r, 6) + lpd;
            f.XVertice(r, 3) = X(i) + 100 * at(P.XInizioPiegato, i);
            f.XVertice(r, 4) = X(i) + 100 * at(P.XFinePiegato, i);
            f.XVertice(r, 2) = f.XVertice(r, 3) - h;
            f.XVertice(r, 5) = f.XVertice(r, 4) + h;
            f.EstremoSin(r) = 225, f.DeltaXSin(r) = -h, f.DeltaYSin(r) = -h;
            f.EstremoDes(r) = 315, f.DeltaXDes(r) = h, f.DeltaYDes(r) = -h;
            const bool sin_piu_sottile = sin && hs < h, des_piu_sottile = des && hd < h;
            const auto destra_sottile = [&] {  // the top part steps down to the thinner right cantilever
                f.XVertice(r, 5) = f.XVertice(r, 4) + hd;
                f.YVertice(r, 5) = f.YVertice(r, 6) = f.YVertice(r, 4) + hd;
                f.EstremoDes(r) = 315, f.DeltaXDes(r) = hd, f.DeltaYDes(r) = -hd;
            };
            if (i == 1 && (!sin || sin_piu_sottile)) {
                f.LancSin(r) = B(1) / 2 - c;
                f.LancDes(r) = Ad;
                if (lps == 0) {
                    f.EstremoSin(r) = 270, f.DeltaXSin(r) = 0;
                    f.XVertice(r, 1) = X(1);
                } else if (sin_piu_sottile) {
                    f.XVertice(r, 1) = X(1) - lps;
                    f.XVertice(r, 2) = f.XVertice(r, 3) - hs;
                    f.YVertice(r, 1) = f.YVertice(r, 2) = f.YVertice(r, 3) + hs;
                    f.EstremoSin(r) = 225, f.DeltaXSin(r) = -hs, f.DeltaYSin(r) = -hs;
                }
                if (i == N && (!des || des_piu_sottile)) {
                    f.LancDes(r) = B(N + 1) / 2 - c;
                    if (lpd == 0) {
                        f.DeltaXDes(r) = 0, f.EstremoDes(r) = 270;
                        f.XVertice(r, 6) = X(N + 1);
                    } else if (des_piu_sottile) {
                        destra_sottile();
                    }
                }
            } else if (i == N && (!des || des_piu_sottile)) {
                // The top part over support N keeps the design's extension into span N − 1.
                if (lpd == 0) {
                    f.XVertice(r, 6) = X(N + 1);
                    f.LancDes(r) = B(N + 1) / 2 - c;
                    f.EstremoDes(r) = 270, f.DeltaXDes(r) = 0;
                } else if (des_piu_sottile) {
                    f.XVertice(r, 6) = X(N + 1) + lpd;
                    destra_sottile();
                    f.LancDes(r) = B(N + 1) / 2 - c;
                }
            } else {
                f.LancSin(r) = f.LancDes(r) = Ad;
                if (i == 1) f.DeltaXSin(r) = -hs, f.DeltaYSin(r) = -hs;
                if (i == N) f.DeltaXDes(r) = hd, f.DeltaYDes(r) = -hd;
            }
            k.Chiudi(r, Posto::Piegato, -1, 1);
        });

    // 7. Cantilever bars.
    if (sin)
        k.PerGruppo(P.ArmSbalzoSin, 7, [&](int g, const std::string& gr) {
            const int r = k.Crea("mol_sin", 0, X(0) + L(0) / 2, R[4] - 40 * g, gr);
            f.XVertice(r, 1) = X(1) + cm(P.LArmSbalzoSin);
            f.XVertice(r, 4) = X(1) + B(1) / 2;
            f.EstremoSin(r) = 225, f.DeltaXSin(r) = hs, f.DeltaYSin(r) = -hs;
            f.DeltaXDes(r) = f.DeltaYDes(r) = 0;
            k.Chiudi(r, Posto::Sbalzo, 1, 1);
        });
    if (des)
        k.PerGruppo(P.ArmSbalzoDes, 7, [&](int g, const std::string& gr) {
            const int r = k.Crea("mol_des", N + 1, X(N + 1) + L(N + 1) / 2, (N % 2 ? R[4] : R[5]) - 40 * g, gr);
            f.XVertice(r, 1) = X(N + 1) - cm(P.LArmSbalzoDes);
            f.XVertice(r, 4) = X(N + 1) - B(N + 1) / 2;
            f.EstremoSin(r) = 225, f.DeltaXSin(r) = -hd, f.DeltaYSin(r) = -hd;
            f.DeltaXDes(r) = f.DeltaYDes(r) = 0;
            k.Chiudi(r, Posto::Sbalzo, -1, -1);
        });

    // 8. Bottom bars: an anchorage that would reach a deeper section stops on the support.
    for (int i = 1; i <= N; ++i)
        k.PerGruppo(at_s(P.ArmInferiore, i), 8, [&](int g, const std::string& gr) {
            const int r = k.Crea("dir_inf", i, X(i) + L(i) / 2, (i % 2 ? R[6] : R[7]) - 40 * g, gr);
            f.LancSin(r) = std::floor(at(P.AncorInfSin, i) + 1e-6);
            f.LancDes(r) = std::floor(at(P.AncorInfDes, i) + 1e-6);
            const double SS = B(i) / 2 - c, SD = B(i + 1) / 2 - c;
            double q = 0;
            const double xs = f.XVertice(r, 1) - f.LancSin(r);
            if (xs < X(i) - SS && QuotaFerriInfEditor(s, xs, q) && s.AltezzaUtile() < q) {
                f.XVertice(r, 1) = X(i);
                f.LancSin(r) = SS;
            }
            const double xd = f.XVertice(r, 2) + f.LancDes(r);
            if (xd > X(i + 1) + SD && QuotaFerriInfEditor(s, xd, q) && s.AltezzaUtile() < q) {
                f.XVertice(r, 2) = X(i + 1);
                f.LancDes(r) = SD;
            }
            f.EstremoSin(r) = f.EstremoDes(r) = 90;
            f.DeltaXSin(r) = f.DeltaXDes(r) = 0;
            f.DeltaYSin(r) = f.DeltaYDes(r) = Al;
            k.Chiudi(r, Posto::Inferiore, -1, 1);
        });

    a.TipoSelezione = a.NumFerri > 0 ? "Long" : "";
    a.FerroSel = a.NumFerri;
    return a.NumFerri;
}

bool stessi(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::fabs(a[k] - b[k]) > 1e-6) return false;
    return true;
}

std::vector<double> vertici(const FerriLongTab& f, int i, bool y) {
    std::vector<double> v;
    for (int k = 1; k <= std::min(f.NumVertici(i), f.VerticiMax()); ++k) v.push_back(y ? f.YVertice(i, k) : f.XVertice(i, k));
    return v;
}

// The highest vertex of bar i: the row it was laid on.
double cima(const FerriLongTab& f, int i) {
    const std::vector<double> y = vertici(f, i, true);
    return y.empty() ? 0 : *std::max_element(y.begin(), y.end());
}

}  // namespace

int PredisposizioneFerri(StatoArmature& a, EditorSolaio& e, SolaioArmature& s, double larghezza_px, double altezza_px) {
    s.RiferimentoTavola = {};
    const int n = disponi(a, e, s, larghezza_px, altezza_px);
    // The same layout for the picture of reference, on copies: where the sheet draws the bars.
    StatoArmature ra = a;
    EditorSolaio re = e;
    SolaioArmature rs = s;
    {
        const rt::MutedLog muto;  // the editor's layout has logged what fails
        if (disponi(ra, re, rs, kLarghezzaPicArm6Solaio, kAltezzaPicArm6Solaio) != n) return n;
    }
    RiferimentoTavolaSolaio& t = s.RiferimentoTavola;
    for (int k = 1; k <= 8; ++k)
        for (int g = 0; g <= 1; ++g) t.righe.emplace_back(s.Righe[k] - 40 * g, rs.Righe[k] - 40 * g);
    const FerriLongTab &f = a.Ferri, &r = ra.Ferri;
    for (int i = 1; i <= n; ++i) {
        FerroRiferimentoSolaio b;
        b.tipo = rt::trim(f.TipoFerro(i).str());
        if (b.tipo != rt::trim(r.TipoFerro(i).str()) || !stessi(vertici(f, i, false), vertici(r, i, false))) return n;
        b.x = vertici(f, i, false);
        b.y = vertici(f, i, true);
        b.y_rif = vertici(r, i, true);
        b.dx_pos = r.XEtichettaPos(i) - f.XEtichettaPos(i), b.dy_pos = r.YEtichettaPos(i) - f.YEtichettaPos(i);
        b.dx_fi = r.XEtichettaFi(i) - f.XEtichettaFi(i), b.dy_fi = r.YEtichettaFi(i) - f.YEtichettaFi(i);
        t.ferri.push_back(std::move(b));
    }
    t.valido = true;
    return n;
}

FerriLongTab FerriTavolaSolaio(const SolaioArmature& s, const FerriLongTab& f, int n) {
    FerriLongTab c = f;
    const RiferimentoTavolaSolaio& t = s.RiferimentoTavola;
    if (!t.valido || t.righe.empty()) return c;
    for (int i = 1; i <= std::min(n, c.Capacita()); ++i) {
        const std::string tipo = rt::trim(c.TipoFerro(i).str());
        const std::vector<double> x = vertici(c, i, false), y = vertici(c, i, true);
        // The layout's bar this one is: as laid, moved up or down, moved along or stretched, or
        // the one of its row in the table when none of these.
        const auto cerca = [&](auto uguale) -> const FerroRiferimentoSolaio* {
            for (const FerroRiferimentoSolaio& b : t.ferri)
                if (b.tipo == tipo && !b.y.empty() && uguale(b)) return &b;
            return nullptr;
        };
        const FerroRiferimentoSolaio* b = cerca([&](const auto& b) { return stessi(b.x, x) && stessi(b.y, y); });
        if (!b) b = cerca([&](const auto& b) { return stessi(b.x, x); });
        if (!b) b = cerca([&](const auto& b) { return stessi(b.y, y); });
        if (!b && static_cast<std::size_t>(i) <= t.ferri.size() && t.ferri[static_cast<std::size_t>(i - 1)].tipo == tipo &&
            !t.ferri[static_cast<std::size_t>(i - 1)].y.empty())
            b = &t.ferri[static_cast<std::size_t>(i - 1)];
        double dy = 0, dx_pos = 0, dy_pos = 0, dx_fi = 0, dy_fi = 0;
        if (b) {
            dy = b->y_rif.front() - b->y.front();
            dx_pos = b->dx_pos, dy_pos = b->dy_pos, dx_fi = b->dx_fi, dy_fi = b->dy_fi;
        } else {
            // A bar drawn from the palette keeps its place against the row nearest its top.
            const double y0 = cima(c, i);
            const auto riga = std::min_element(t.righe.begin(), t.righe.end(), [&](const auto& p, const auto& q) {
                return std::fabs(p.first - y0) < std::fabs(q.first - y0);
            });
            dy = dy_pos = dy_fi = riga->second - riga->first;
        }
        for (std::size_t k = 0; k < y.size(); ++k) c.YVertice(i, static_cast<int>(k) + 1) = y[k] + dy;
        c.XEtichettaPos(i) += dx_pos, c.YEtichettaPos(i) += dy_pos;
        c.XEtichettaFi(i) += dx_fi, c.YEtichettaFi(i) += dy_fi;
        c.YEtichettaFe1(i) += dy, c.YEtichettaFe2(i) += dy;
    }
    return c;
}

}  // namespace dunor
