#include "modules/stair_slab/reinforcement/editor_scala.h"

#include <algorithm>
#include <cmath>

#include "common/bars/eliminazione_ferri.h"
#include "platform/draw/surface.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "runtime/text.h"

namespace dunor {

void ImpostaEditorScala(EditorScala& e, const GeometriaFerriScala& g) {
    e.g = g;
    e.XA.assign(g.OrigineArm.begin(), g.OrigineArm.end());
    e.L.assign(g.LuceTratti.begin(), g.LuceTratti.end());
}

bool RilascioAmmessoScala(const GeometriaFerriScala& g, std::string_view tipo_, double x) {
    const std::string tipo = rt::trim(tipo_);
    if (!TipoFerroScala(tipo)) return false;
    const std::optional<std::string> z = ZonaFerroScala(g, x);
    if (tipo == "app_sup" || tipo == "app_inf") return z && *z != "C1";
    if (tipo == "mol_sin") return z && *z == "C0";
    if (tipo == "mol_des") return z && *z == "C2";
    // The other kinds span the stair from landing to landing: over any part of it but a
    // cantilever beyond its beam.
    if (z && (*z == "C0" || *z == "C2")) return false;
    return x >= g.OrigineArm[0] && x <= g.OrigineArm[2] + g.LuceTratti[2];
}

namespace {

bool Superiore(std::string_view t) { return t == "app_sup" || t == "sup_pos" || t == "sup_neg"; }
bool Inferiore(std::string_view t) { return t == "app_inf" || t == "inf_pos" || t == "inf_neg"; }

// Free places across the section, grown on demand.
struct Posti {
    std::vector<bool> v;
    bool preso(int i) const { return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)]; }
    void prendi(int i) {
        if (i < 0) return;
        if (static_cast<std::size_t>(i) >= v.size()) v.resize(static_cast<std::size_t>(i) + 1, false);
        v[static_cast<std::size_t>(i)] = true;
    }
};

}  // namespace

SezioneCursoreScala PosizioniSezioneCursore(StatoArmature& a, const GeometriaFerriScala& g, const StrisciaSezioneScala& s,
                                            double X) {
    SezioneCursoreScala r;
    FerriLongTab& f = a.Ferri;
    const int n = std::min(a.NumFerri, f.Capacita());
    const int membri = static_cast<int>(std::min<long>(20, f.YSezioneFerro.ubound(2)));
    for (int i = 1; i <= n; ++i)
        for (int k = 0; k <= membri; ++k) f.XSezioneFerro(i, k) = 999, f.YSezioneFerro(i, k) = 999;
    const double D = g.DistanzaArmature, al = g.AngoloRampa;
    const auto lungo = [&](double v) {
        if (std::fabs(v) > D) v = -D;
        return std::fabs(v) < 0.0001 ? 0.0 : v;
    };
    int T = 0, B = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const int c = std::clamp(f.NumFerriGruppo(i), 0, membri);
        const int nv = std::min(f.NumVertici(i), f.VerticiMax());
        for (int l = 1; l < nv; ++l) {
            const double xa = f.XVertice(i, l), xb = f.XVertice(i, l + 1);
            const double lo = std::min(xa, xb), hi = std::max(xa, xb);
            if (X < lo || X > hi) continue;
            double y = 999;
            if (Superiore(tipo)) {
                r.NumFerriSupSez += c, T += c, y = 0;
            } else if (Inferiore(tipo)) {
                r.NumFerriInfSez += c, B += c, y = -D;
            } else if (tipo == "pie_pos" || tipo == "pie_neg") {
                // Rising: bottom, flight, top; descending: top, flight, bottom.
                const bool sale = tipo == "pie_pos";
                T += c, B += c;
                if (l == 2) {
                    r.NumFerriInclSez += c;
                    y = lungo(std::tan(al) * (X - (sale ? hi : lo)));
                } else if ((l == 1) == sale) {
                    r.NumFerriInfSez += c, y = -D;
                } else {
                    r.NumFerriSupSez += c, y = 0;
                }
            } else if (tipo == "mol_sin" || tipo == "mol_des") {
                T += c, B += c;
                if (l == 1) r.NumFerriSupSez += c, r.Molla = true, y = 0;
                else if (l == 3) r.NumFerriInfSez += c, y = -D;
            }
            if (y == 999) continue;
            for (int k = 1; k <= c; ++k) f.YSezioneFerro(i, k) = y;
        }
    }
    const double W = s.Alleggerito ? s.LarghezzaTravetto : s.LarghezzaRampa;
    const double pT = T >= 3 ? (W - 4) / (T - 1) : 999;
    const double pB = B == 1 ? W / 2 : B > 1 ? (W - 4) / (B - 1) : 999;
    const double p = std::min(pT, pB);
    r.Passo = p;
    const double e = s.Alleggerito ? (s.InterasseTravetti - W) / 2 : 0;
    const double E = s.Alleggerito ? (W + s.InterasseTravetti) / 2 - 4 : W - 4;
    Posti A, Bp;
    int primiSup = 0, primiInf = 0, succSup = 0, succInf = 0, comuni = 0;
    bool appInf = false;
    for (int i = 1; i <= n; ++i) {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        const int c = std::clamp(f.NumFerriGruppo(i), 0, membri);
        for (int k = 1; k <= c; ++k) {
            if (f.YSezioneFerro(i, k) == 999) continue;
            double x = 0;
            if (Superiore(tipo) || tipo == "app_inf") {
                const bool sup = Superiore(tipo);
                int& primi = sup ? primiSup : primiInf;
                int& succ = sup ? succSup : succInf;
                if (primi < 2) {
                    x = primi == 0 ? e : E;
                    ++primi;
                } else {
                    ++succ;
                    const int q = (sup ? A : Bp).preso(succ + 1) ? comuni + succ : succ;
                    Bp.prendi(q + 1);
                    x = q * p + e;
                }
                if (!sup) appInf = true;
            } else {
                const int m = std::max(succSup, succInf);
                ++comuni;
                A.prendi(comuni + m + 1);
                Bp.prendi(comuni + m + 1);
                x = (m + comuni - (appInf ? 0 : 1)) * p + e;
            }
            f.XSezioneFerro(i, k) = x;
        }
    }
    return r;
}

LimitiTastiScala LimitiTastiEditorScala(double scale_left, double scale_top, double scale_width, double scale_height,
                                        double font_size, double scala, double altezza_barra_px) {
    const double c = font_size * scala;
    return {scale_left, scale_left + scale_width - 6 * c, -2 * scale_height + 2 * c, -scale_top - altezza_barra_px * scala};
}

void CursorePicArm5Scala(platform::Surface& p, double x) {
    const double scala5 = p.width_pixels() > 0 ? std::fabs(p.scale_width()) / p.width_pixels() : 1;
    p.set_fill_style(platform::FillStyle::Transparent);
    p.set_auto_redraw(false);
    p.refresh();
    p.set_draw_style(platform::DrawStyle::Dot);
    p.line(x, p.scale_top() + 18 * scala5, x, p.scale_top() + p.scale_height(), platform::qb_color(8));
    p.set_draw_style(platform::DrawStyle::Solid);
}

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorScala& e, const GeometriaFerriScala&) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.TrattoCorrente;
    c.XA = &e.XA;
    c.L = &e.L;
    c.tipo_ferro = [](std::string_view tipo) { return TipoFerroScala(tipo); };
    c.crea_ferro = [&a, &e](const std::string& tipo) {
        if (!RilascioAmmessoScala(e.g, tipo, e.XCursore)) return false;
        if (!LeggiFerroScala(a, e.g, tipo, e.XCursore, e.YCursore)) return false;
        AggiornaValoriScala(a.Ferri, a.NumFerri);
        return true;
    };
    c.aggiorna = [&a](const std::string& tipo, int riga) {
        if (TipoFerroScala(tipo) && riga >= 1 && riga <= a.NumFerri) AggiornaValoriScala(a.Ferri, riga);
    };
    c.elimina = [&a] {
        std::vector<std::string> codici(static_cast<std::size_t>(a.Ferri.Capacita()) + 1);
        return EliminaFerroSel(a, codici);
    };
    return c;
}

}  // namespace dunor
