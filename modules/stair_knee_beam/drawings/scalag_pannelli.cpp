#include "modules/stair_knee_beam/drawings/scalag_pannelli.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "common/drawing/disegna_inviluppo.h"
#include "common/drawing/testi_viste.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
platform::Color qb(int i) { return platform::qb_color(i); }

// The beam line at the axis and the two support triangles with their numbers.
void trave_e_appoggi(platform::Surface& p, const StatoPicArm5& s, double fine) {
    const double px = s.ScalaPicArm5, ya = s.YAssePicArm5;
    p.set_draw_width(2);
    p.line(s.XAppoggiVista[0], -ya, fine, -ya, qb(0));
    p.set_draw_width(1);
    for (int i = 1; i <= 2; ++i) {
        const double x = s.XAppoggiVista[u(i)];
        p.line(x, -ya, x + 10 * px, -(ya - 10 * px), qb(8));
        p.line(x + 10 * px, -(ya - 10 * px), x - 10 * px, -(ya - 10 * px), qb(8));
        p.line(x - 10 * px, -(ya - 10 * px), x, -ya, qb(8));
        platform::Font f = p.font();
        f.name = "Arial", f.size = 7, f.bold = false;
        p.set_font(f);
        const std::string n = std::to_string(i);
        ScriviVista(p, x - p.text_width(n) / 2, -(ya - 10 * px), n, qb(0));
    }
    p.set_font_size(8.25);
}

// The frame common to both views.
void cornice(platform::Surface& p, const TelaioArmaturaSG& t, StatoPicArm5& s) {
    p.set_auto_redraw(true);
    p.cls();
    ImpostaPicArm5SG(s, t, p.width_pixels(), p.height_pixels());
    p.scale(0, 0, s.ScaleWidth, s.ScaleHeight);
}

// The design envelope of one set of arrays: each stretch's samples from its own origin, at
// axis + segno × value / scale (upward), in light red.
void inviluppo(platform::Surface& p, const StatoPicArm5& s, const std::vector<double>& sin,
               const std::vector<double>& cam, const std::vector<double>& des, double segno, double scala) {
    const double ya = s.YAssePicArm5;
    const auto tratto = [&](const std::vector<double>& v, double x0) {
        for (std::size_t k = 1; k < v.size(); ++k) {
            const double y1 = ya + segno * v[k - 1] / scala, y2 = ya + segno * v[k] / scala;
            p.line(x0 + static_cast<double>(k - 1), -y1, x0 + static_cast<double>(k), -y2, qb(12));
        }
    };
    tratto(sin, s.XAppoggiVista[0]);
    tratto(cam, s.XAppoggiVista[1]);
    tratto(des, s.XAppoggiVista[2]);
}

EsitoPannelloSG vista(platform::Surface& p, const RisultatiScalaG& r, const TelaioArmaturaSG& t,
                      const StatoArmature& a, const ParametriResistentiSG& par, const ContestoViste& c,
                      StatoPicArm5& s, bool momento) {
    EsitoPannelloSG e;
    cornice(p, t, s);
    if (!momento) p.set_draw_style(platform::DrawStyle::Solid);
    const double px = s.ScalaPicArm5;
    TitoloPicArm5(p, px, momento, par.MetodoCalcolo == 1, c.UMForza);
    p.set_font_size(8.25);
    const double fine = s.XAppoggiVista[2] + s.LuceSbalzoDes;
    trave_e_appoggi(p, s, fine);
    // The resisting line first, so that one scale takes both in.
    e.Resistente = momento ? MomentoResistenteSG(a, t, par) : TaglioResistenteSG(a, t, par, &e.Avviso);
    const double utile = s.ScaleHeight - 19 * px;
    if (momento) {
        s.MomentoResistenteMax = e.Resistente.Massimo;
        s.ScalaMomentoPicArm5 = ScalaDiagrammaPicArm5(MomentoMaxSG(r), s.MomentoResistenteMax, utile);
    } else {
        s.TaglioResistenteMax = e.Resistente.Massimo;
        s.ScalaTaglioPicArm5 = ScalaDiagrammaPicArm5(TaglioMaxSG(r), s.TaglioResistenteMax, utile);
    }
    const double scala = momento ? s.ScalaMomentoPicArm5 : s.ScalaTaglioPicArm5;
    if (r.riuscito) {
        if (momento) inviluppo(p, s, r.MomentoSin, r.MomentoCam, r.MomentoDes, -1, scala);
        else inviluppo(p, s, r.TaglioSin, r.TaglioCam, r.TaglioDes, 1, scala);
    }
    // The curves from the left support axis, shifted to the panel's abscissas: the top bars' (the
    // positive shear's) above the axis, the bottom bars' (the negative shear's) below it.
    InviluppoResistente inv = e.Resistente;
    inv.X0 += s.XAppoggiVista[1];
    std::vector<SegmentoInviluppo> seg = SegmentiInviluppo(inv, scala, s.YAssePicArm5);
    DisegnaInviluppo(seg, &p, false);
    p.set_draw_width(2);
    p.line(s.XAppoggiVista[0], -s.YAssePicArm5, fine, -s.YAssePicArm5, qb(0));
    p.set_draw_width(1);
    return e;
}

}  // namespace

void ImpostaPicArm5SG(StatoPicArm5& s, const TelaioArmaturaSG& t, double w, double h) {
    const double ls = t.LuceSbalzoSx, lc = t.LuceComplessiva, ld = t.LuceSbalzoDx;
    s.ScaleWidth = lc + ls + ld + 170;
    s.ScaleHeight = w > 0 ? s.ScaleWidth * h / w : s.ScaleWidth;
    s.ScalaPicArm5 = static_cast<float>(w > 0 ? s.ScaleWidth / w : 1);
    s.XOrigine = s.ScaleWidth / 2;
    double x1 = ls + s.XOrigine - (ls + lc + ld) / 2;
    const double resto = std::fmod(std::nearbyint(x1), 10.0);
    if (resto > 0) x1 -= resto;
    s.XPrimoAppoggioVista = x1;
    s.XAppoggiVista = {x1 - ls, x1, x1 + t.LuceTratti[1]};
    s.LuceSbalzoDes = ld;
    s.YOrigine = -(h / 2) * s.ScalaPicArm5;
    s.YAssePicArm5 = s.YOrigine - 9 * s.ScalaPicArm5;
}

double MomentoMaxSG(const RisultatiScalaG& r) {
    return r.riuscito ? std::max(std::fabs(r.MomentoMaxPos), std::fabs(r.MomentoMaxNeg)) : 0;
}
double TaglioMaxSG(const RisultatiScalaG& r) {
    return r.riuscito ? std::max(std::fabs(r.TaglioMaxPos), std::fabs(r.TaglioMaxNeg)) : 0;
}

EsitoPannelloSG VistaArm_MomSG(platform::Surface& p, const RisultatiScalaG& r, const TelaioArmaturaSG& t,
                               const StatoArmature& a, const ParametriResistentiSG& par, const ContestoViste& c,
                               StatoPicArm5& s) {
    return vista(p, r, t, a, par, c, s, true);
}

EsitoPannelloSG VistaArm_TaglioSG(platform::Surface& p, const RisultatiScalaG& r, const TelaioArmaturaSG& t,
                                  const StatoArmature& a, const ParametriResistentiSG& par, const ContestoViste& c,
                                  StatoPicArm5& s) {
    return vista(p, r, t, a, par, c, s, false);
}

std::string VistaArm_DistintaStafSG(platform::Surface& p, const TelaioArmaturaSG& t, const StatoArmature& a,
                                    StatoPicArm5& s, std::array<int, 3>& bracci, std::array<int, 3>& blocchi) {
    p.set_auto_redraw(true);
    p.cls();
    ImpostaPicArm5SG(s, t, p.width_pixels(), p.height_pixels());
    p.scale(0, 0, s.ScaleWidth, s.ScaleHeight);
    const double px = s.ScalaPicArm5, Hs = s.ScaleHeight;
    DisegnaBandaTitolo(p, px, ColoreRGB(120, 120, 120), ColoreRGB(147, 147, 147), 0, 18 * px, 18 * px);
    {
        platform::Font f = p.font();
        f.size = 8.25, f.bold = true;
        p.set_font(f);
        ScriviVista(p, 15 * px, 3 * px, "Distinta Staffe ", ColoreRGB(255, 255, 255));
    }
    // The beam line and the supports, at the panel's own ordinate (6/7 of its height down).
    const double YO = -(6.0 / 7.0) * Hs, Ya = YO - 9 * px;
    s.YOrigine = YO;
    s.YAssePicArm5 = Ya;
    trave_e_appoggi(p, s, s.XAppoggiVista[2] + s.LuceSbalzoDes);

    const double B = t.BaseTrave, H = t.AltezzaTrave, D = t.DistanzaArmature, c = t.Copriferro;
    if (!(H > 0)) {
        const std::string m = "Altezza della trave nulla: distinta staffe non disegnata.";
        p.set_font_size(8.25);
        p.set_font_bold(false);
        ScriviVista(p, 15 * px, 25 * px, m, qb(0));
        return m;
    }
    const double k = 0.65 * Hs / H;
    const double raggio = 1 * k;  // the sketch's own bend radius: 1 cm at the sketch's scale
    const auto& st = a.Staffe;
    const int ns = std::min(a.NumStaffe, st.Capacita());
    const double Y0 = Ya + 15 * px;
    const auto font = [&](std::string_view nome, double dim, double colore, bool grassetto) {
        platform::Font f = p.font();
        const std::string n = rt::trim(nome);
        if (!n.empty()) f.name = n;
        if (dim > 0) f.size = dim;
        f.bold = grassetto;
        p.set_font(f);
        p.set_fore_color(colore >= 0 && colore <= 0xFFFFFF ? static_cast<platform::Color>(colore) : 0);
    };
    const auto testo = [&](double x, double Y, const std::string& t_) {
        p.set_current_x(x);
        p.set_current_y(-Y);
        p.print(t_);
    };
    const auto L = [&](double x1, double y1, double x2, double y2) { p.line(x1, -y1, x2, -y2, qb(4)); };
    p.set_draw_width(1);
    for (int i = 0; i < 3; ++i) {
        const double xc = s.XAppoggiVista[u(i)] + t.LuceTratti[u(i)] / 2;
        int b = 0;
        for (int j = 1; j <= ns; ++j) {
            const double lo = t.DislivelloPianerottoli >= 0 ? st.XVerticeBlocco(j, 1) : st.XVerticeBlocco(j, 3);
            const double hi = t.DislivelloPianerottoli >= 0 ? st.XVerticeBlocco(j, 4) : st.XVerticeBlocco(j, 2);
            if (lo <= xc && xc <= hi) b = j;
        }
        if (b == 0) continue;
        bracci[u(i)] = st.BracBloc(b);
        blocchi[u(i)] = b;
        if (!(t.LuceTratti[u(i)] > 0)) continue;
        const int legs = st.BracBloc(b);
        const double wi = B - 2 * c;
        double w = wi, h = D, x0 = xc - (w / 2) * k;
        if (legs == 4 && H < B) w = 2 * wi / 3, h = D, x0 = xc + (wi / 2) * k - w * k;
        else if (legs == 4) w = wi, h = 2 * D / 3, x0 = xc - (w / 3) * k;
        const int chiusura = st.ChiusuraStaf(b);
        // Texts.
        const double Ffi = st.FontFiDimBlocco(b) > 0 ? st.FontFiDimBlocco(b) : 8;
        std::string sup;
        const std::string fi = std::string(rt::kDiameterSign) + std::to_string(st.FiBloc(b));
        const std::string lt = rt::format_number(st.LunghezzaStaffa(b), "0");
        if (st.MostraNumSt(b) == 1 && st.MostraLstaf(b) == 1) sup = "St. " + fi + "  L=" + lt;
        else if (st.MostraNumSt(b) == 1) sup = "St. " + fi;
        else if (st.MostraLstaf(b) == 1) sup = " L=" + lt;
        double Yt = Y0 + D * k + 2 * Ffi * k;
        if (legs == 4 && H < B) Yt += (D / 3) * k;
        if (chiusura == 90) Yt += 2 * k;
        if (!sup.empty()) {
            font(st.FontFiNomeBlocco(b).str(), Ffi, st.FontFiColoreBlocco(b), st.FontFiGrassettoBlocco(b));
            testo(xc - 0.3 * static_cast<double>(sup.size()) * Ffi, Yt, sup);
        }
        const double Fq = st.FontQuoDimBlocco(b) > 0 ? st.FontQuoDimBlocco(b) : 7;
        if (st.MostraQuoteStaf(b) == 1) {
            font(st.FontQuoNomeBlocco(b).str(), Fq, st.FontQuoColoreBlocco(b), st.FontQuoGrassettoBlocco(b));
            testo(x0 + (w / 2) * k - 2 * k, Y0, rt::format_number(w, "0"));
            testo(x0 + w * k + k, Y0 + (h / 2) * k + 2 * k, rt::format_number(h, "0"));
        }
        if (st.MostraPosStaf(b) == 1) {
            const double Fp = st.FontPosDimBlocco(b) > 0 ? st.FontPosDimBlocco(b) : 7;
            font(st.FontPosNomeBlocco(b).str(), Fp, st.FontPosColoreBlocco(b), st.FontPosGrassettoBlocco(b));
            testo(x0 + k, Y0 + 2 * Fp + 2 * k, "Pos." + std::to_string(a.NumFerri + b));
        }
        // The outline(s).
        const double W = w * k, V = h * k, Lh = st.LancStaf(b) * k, r = raggio, ah = 2 * k;
        const auto sagoma = [&](double ox, double oy, bool con_testo) {
            const std::string gancio = rt::number_text(st.LancStaf(b));
            if (chiusura == 90) {
                L(ox, oy, ox, oy + V);
                L(ox, oy, ox + W, oy);
                L(ox + W, oy, ox + W, oy + V);
                L(ox + W - ah, oy + V + ah, ox - ah, oy + V + ah);
                L(ox + W - ah, oy + V + ah, ox + W - ah, oy + V + ah - Lh);
                L(ox - ah, oy + V + ah, ox - ah, oy + V + ah - Lh);
                if (con_testo && st.MostraQuoteStaf(b) == 1)
                    testo(ox + W - ah - 8 * px * static_cast<double>(gancio.size()), oy + V + ah - Lh / 2 + (Fq / 2) * px,
                          gancio);
                return;
            }
            L(ox, oy, ox + W, oy);
            L(ox + W, oy, ox + W, oy + V);
            L(ox + W, oy + V, ox + r, oy + V);
            L(ox, oy + V - r, ox, oy);
            const double cx = ox + r, cy = oy + V - r;
            double mx, my;
            if (chiusura == 180) {
                p.arc(cx, -cy, r, 0, 1.5 * std::numbers::pi, qb(4));
                L(cx, cy - r, cx + Lh - r, cy - r);
                L(cx + r, cy, cx + r, cy - (Lh - r));
                mx = cx + r, my = cy - (Lh - r) / 2;
                if (con_testo && st.MostraQuoteStaf(b) == 1) testo(mx - k, my + k, gancio);
            } else {
                p.arc(cx, -cy, r, std::numbers::pi / 4, 1.25 * std::numbers::pi, qb(4));
                const double q = r / std::numbers::sqrt2, d = Lh / std::numbers::sqrt2;
                L(cx + q, cy + q, cx + q + d, cy + q - d);
                L(cx - q, cy - q, cx - q + d, cy - q - d);
                mx = cx - q + d / 2, my = cy - q - d / 2;
                if (con_testo && st.MostraQuoteStaf(b) == 1) testo(mx - 2 * px, my + Fq * px, gancio);
            }
        };
        if (st.MostraQuoteStaf(b) == 1)
            font(st.FontQuoNomeBlocco(b).str(), Fq, st.FontQuoColoreBlocco(b), st.FontQuoGrassettoBlocco(b));
        sagoma(x0, Y0, true);
        if (legs == 4) sagoma(x0 - (wi / 3) * k, Y0 + (D / 3) * k, false);
    }
    return "";
}

}  // namespace dunor
