#include "modules/retaining_wall/drawings/sezione_terreno.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/testi_viste.h"
#include "modules/retaining_wall/drawings/terreno_esecutivo.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

template <class V>
double a_indice(const V& v, int j) {
    return j >= 0 && static_cast<std::size_t>(j) < v.size() ? static_cast<double>(v[static_cast<std::size_t>(j)]) : 0.0;
}

double segno(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

void polilinea(platform::Surface& s, const std::vector<PuntoMuro>& p, platform::Color c, bool chiusa = false) {
    for (std::size_t j = 1; j < p.size(); ++j) s.line(p[j - 1].x, -p[j - 1].y, p[j].x, -p[j].y, c);
    if (chiusa && p.size() > 2) s.line(p.back().x, -p.back().y, p.front().x, -p.front().y, c);
}

}  // namespace

std::string TestoNumeroMuro(double v) {
    // Single-precision values as the labels show them, with the decimal comma.
    char b[32];
    std::snprintf(b, sizeof b, "%g", static_cast<double>(static_cast<float>(v)));
    std::string t = b;
    for (char& ch : t)
        if (ch == '.') ch = ',';
    return t;
}

std::vector<EtichettaStratoMuro> EtichetteStratiMuro(const DatiMuro& d) {
    std::vector<EtichettaStratoMuro> v;
    // The record holds the typed values for every kind (a basement wall's two thirds belong to
    // the run's working copy alone).
    for (int j = 1; j <= d.NumStrati && j < static_cast<int>(d.Strati.size()); ++j) {
        const StratoTerreno& s = d.Strati[static_cast<std::size_t>(j)];
        v.push_back({j, TestoNumeroMuro(s.PesoSpecifico), TestoNumeroMuro(s.AngoloAttrito),
                     TestoNumeroMuro(s.Coesione)});
    }
    return v;
}

void QuoteEStratiMuro(platform::Surface& pic, const DatiMuro& d, const SezioneTerrenoMuro& m,
                      const std::string& um) {
    const double k = m.k, x0 = m.x0, y0 = m.y0;
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, H = d.AltezzaMuro;
    const double St = d.SpessoreTesta, Sp = d.SpessorePiede, i = d.PendenzaInterna;
    const double hv = d.AltezzaFondValle, hc = d.AltezzaFondCentro, hm = d.AltezzaFondMonte;
    const double T = B - Bm - Sp, Psp = d.PosizioneSperone, Srs = d.SpessoreSperoneIncastro;
    const double Lsp = d.LunghezzaSperone;
    const bool spur = d.Sperone == 1;
    {
        const QuoteSuVista quote(pic, 6 * k);
        const auto q = [&](double x1, double y1, double x2, double y2, double off, std::string_view cod, double sp,
                           double tick = 0) {
            if (x1 == x2 && y1 == y2) return;
            DisegnaQuota(x1, y1, x2, y2, off, tick > 0 ? tick : 5 * k, cod, std::nullopt, sp);
        };
        const double o = spur ? -(11 * k + Lsp) : -(11 * k + std::fabs(hv - hm));
        if (spur && Psp + Srs <= T) {
            q(x0, y0, x0 + Psp, y0, o, "Q_AC", 0);
            q(x0 + Psp, y0, x0 + Psp + Srs, y0, o, "Q_AC", 0);
            q(x0 + Psp + Srs, y0, x0 + T, y0, o, "Q_AC", 0);
        } else {
            q(x0, y0, x0 + T, y0, o, "Q_AC", 2 * k);
        }
        q(x0 + T, y0, x0 + T + Sp, y0, o, "Q_AC", 2 * k);
        if (spur && Psp >= B - Bm) {
            q(x0 + B - Bm, y0, x0 + Psp, y0, o, "Q_AC", 2 * k);
            q(x0 + Psp, y0, x0 + Psp + Srs, y0, o, "Q_AC", 2 * k);
            q(x0 + Psp + Srs, y0, x0 + B, y0, o, "Q_AC", 2 * k);
        } else {
            q(x0 + B - Bm, y0, x0 + B, y0, o, "Q_AC", 2 * k);
        }
        if (spur && T - Srs < Psp && Psp < B - Bm)
            q(x0 + Psp, y0, x0 + Psp + Srs, y0, -2 * Lsp / 3, "Q_LAD", 0.5 * k, 20 * k);
        q(x0, y0, x0 + B, y0, o - 12 * k, "Q_AC", 2 * k);
        const double xo = x0 + B - Bm - H * i - St, Yt = y0 + hv + H;
        q(xo, Yt, xo + St, Yt, 10 * k, "Q_AC", 2 * k);
    }
    {
        const QuoteSuVista quote(pic, 6 * k);
        const auto q = [&](double y1, double y2, double off, std::string_view cod, double sp) {
            if (y1 == y2) return;
            // Always drawn upwards, so that the left normal keeps the chain left of the wall.
            DisegnaQuota(x0, std::min(y1, y2), x0, std::max(y1, y2), off, 5 * k, cod, std::nullopt, sp);
        };
        const double off = 45 * k;
        q(y0 + hc, y0 + hc + H, off, "Q_AC", -2 * k);
        if (hv != hc) q(y0 + hv, y0 + hc, off, "Q_BC", 2 * k);
        if (spur) {
            q(y0, y0 + hv, off, "Q_AC", -2 * k);
            q(y0 - Lsp, y0, off, Lsp < 70 ? "Q_AS" : "Q_AC", -2 * k);
        } else if (d.AltezzaFondMonte > d.AltezzaFondValle) {
            q(y0, y0 + hv, off, "Q_AC", -2 * k);
            q(y0 - (hm - hv), y0, off, hm - hv < 40 ? "Q_AS" : "Q_AC", -2 * k);
        } else {
            q(y0 + hv, y0 + hv - hm, off, "Q_AC", -2 * k);
            q(y0 + hv - hm, y0, off, "Q_AC", -2 * k);
        }
        const bool strati = d.NumStrati >= 2;
        if (strati) {
            double y = y0 + hv + H;
            for (int j = 1; j < d.NumStrati && j < static_cast<int>(d.Strati.size()); ++j) {
                const double a = d.Strati[static_cast<std::size_t>(j)].AltezzaStrato;
                q(y, y - a, 25 * k, "Q_AC", -2 * k);
                y -= a;
            }
        }
        if (d.Falda == 1) {
            const double top = y0 + hc + H;
            q(top - d.ProfonditaFalda, top, (strati ? 25 * k : 45 * k) - 20 * k, "Q_AC", -2 * k);
        }
    }
    // The layers' labels beside the heel: each a circle with the layer's number and three lines
    // of its data, kept as one clear of the picture's lines and texts as a sheet's label is (a
    // sloped boundary between two layers ran through the lower layer's data).
    const auto et = EtichetteStratiMuro(d);
    const platform::Color nero = platform::qb_color(0);
    struct Blocco {
        double px = 0, py = 0;  // the circle's centre, view coordinates
        std::string numero, righe[3];
    };
    std::vector<Blocco> blocchi;
    double D = 0;
    for (std::size_t j = 0; j < et.size(); ++j) {
        const bool ultimo = j + 1 == et.size();
        const double a = ultimo ? 300 : d.Strati[j + 1].AltezzaStrato;
        D += a;
        const double X = x0 + B + 20 * k;
        const double Y = ultimo ? y0 + hv + H - D + 150 : y0 + hc + H - D + a / 2;
        // The cohesion in the unit it is typed in and Tab. 2 gives it.
        blocchi.push_back({X, -Y, std::to_string(et[j].Numero),
                           {"γ = " + et[j].Peso + " " + um + "/m³]", "φ = " + et[j].Attrito + "°",
                            "c = " + et[j].Coesione + " " + um + "/cm²] "}});
    }
    const double dy_righe[3] = {-18 * k, -7 * k, 4 * k};
    pic.set_font_name("Arial");
    // A text's box, Y upwards, from its top left corner in view coordinates.
    const auto riquadro = [&](double x, double yv, const std::string& t) {
        const double w = pic.text_width(rt::rtrim(t)), h = pic.text_height(t);
        return Riquadro{std::min(x, x + w), std::min(-yv, -(yv + h)), std::max(x, x + w), std::max(-yv, -(yv + h))};
    };
    const auto unione = [](const Riquadro& a, const Riquadro& b) {
        return Riquadro{std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
    };
    std::vector<TestoFoglio> testi;
    std::vector<SegmentoFoglio> linee;
    const platform::Font prima = pic.font();
    for (const platform::DrawOp& op : pic.ops()) {
        if (const auto* t = std::get_if<platform::TextOp>(&op)) {
            pic.set_font(t->state.font);
            TestoFoglio f{t->text, t->x, -t->y, 0, 0, {}, true, {}, {}};
            f.r = riquadro(t->x, t->y, t->text);
            f.altezza = f.r.y2 - f.r.y1;
            testi.push_back(std::move(f));
        } else if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            linee.push_back({l->x1, -l->y1, l->x2, -l->y2, true});
        }
    }
    pic.set_font(prima);
    const std::size_t primo = testi.size();
    for (const Blocco& b : blocchi) {
        const double r = 10 * k;
        Riquadro box{b.px - r, -b.py - r, b.px + r, -b.py + r};
        pic.set_font_size(7);
        for (int i = 0; i < 3; ++i) box = unione(box, riquadro(b.px + 30 * k, b.py + dy_righe[i], b.righe[i]));
        TestoFoglio f{b.righe[0], box.x1, box.y1, pic.text_height(b.righe[0]), 0, {}, false, {}, {}};
        f.r = box;
        testi.push_back(std::move(f));
    }
    const double l = pic.scale_left(), t = pic.scale_top();
    const double rr = l + pic.scale_width(), bb = t + pic.scale_height();
    const Riquadro campo{std::min(l, rr), std::min(-t, -bb), std::max(l, rr), std::max(-t, -bb)};
    const std::vector<SpostamentoTesto> sp = PosaTestiFoglio(testi, {}, linee, &campo);
    for (std::size_t j = 0; j < blocchi.size(); ++j) {
        const SpostamentoTesto& s = sp[primo + j];
        const double px = blocchi[j].px + s.dx, py = blocchi[j].py - s.dy;
        pic.circle(px, py, 10 * k, platform::qb_color(12));
        pic.set_font_name("Arial");
        pic.set_font_size(8.25);
        ScriviVista(pic, px - 5 * k, py - 7 * k, blocchi[j].numero, nero);
        pic.set_font_size(7);
        for (int i = 0; i < 3; ++i) ScriviVista(pic, px + 30 * k, py + dy_righe[i], blocchi[j].righe[i], nero);
    }
}

SezioneTerrenoMuro MisuraSezioneTerrenoMuro(const DatiMuro& d, const RisultatiMuro& r, double scale_width,
                                           double scale_height, double k, double XOrigine, double YOrigine) {
    SezioneTerrenoMuro m;
    m.ScaleWidth = scale_width;
    m.ScaleHeight = scale_height;
    m.k = k;
    const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, H = d.AltezzaMuro;
    const double St = d.SpessoreTesta, Sp = d.SpessorePiede, i = d.PendenzaInterna;
    const double hv = d.AltezzaFondValle, hc = d.AltezzaFondCentro, hm = d.AltezzaFondMonte;
    const double T = B - Bm - Sp, Pp = d.ProfonditaPosa;
    const bool spur = d.Sperone == 1;
    m.x0 = XOrigine - B / 2;
    m.y0 = YOrigine - scale_height / 2 + 200;
    const double x0 = m.x0, y0 = m.y0;

    const MisureAnteprimaMuro a = MisuraAnteprimaMuro(d, 100, 100);
    for (const PuntoMuro& p : a.Contorno) m.Contorno.push_back({p.x - a.x0 + x0, p.y - a.y0 + y0});
    m.Riempito = H > 5 && St > 5 && Sp > 5 && hv > 5 && B > 5;
    m.SemeMuro = {x0 + B / 2, y0 + hv / 2};

    // The ground in front meets the toe's top below the stem's foot, else the outer face. A level
    // toe top has no meeting point of its own: the ground then stops at the toe edge; and the
    // meeting point stays on the toe.
    m.YTerrenoValle = y0 + Pp;
    if (Pp < hc) {
        m.XFineTerrenoValle = hc == hv ? x0 : x0 + T * std::clamp((Pp - hv) / (hc - hv), 0.0, 1.0);
    } else {
        const double e = H > 0 ? (Sp - St - H * i) * (Pp - hv) / H : 0.0;
        m.XFineTerrenoValle = x0 + T + e;
    }

    for (int s = 1; s < d.NumStrati && s < static_cast<int>(d.Strati.size()); ++s) {
        const StratoTerreno& st = d.Strati[s];
        std::vector<PuntoMuro> c{{x0 + B + a_indice(st.XProfiloInf, 1), y0 + hc + a_indice(st.YProfiloInf, 1)}};
        for (int j = 2; j <= st.NumLatiProfiloInf + 1; ++j)
            c.push_back({c.back().x + a_indice(st.XProfiloInf, j) - a_indice(st.XProfiloInf, j - 1),
                         c.back().y + a_indice(st.YProfiloInf, j) - a_indice(st.YProfiloInf, j - 1)});
        c.push_back({c.back().x + scale_width - (x0 + B - Bm), c.back().y});
        m.ConfiniStrati.push_back(std::move(c));
    }

    const double Yt = y0 + hv + H, xo = x0 + B - Bm - H * i - St;
    if (const double Fv = d.ForzaVerticaleTesta; Fv != 0) {
        const double xv = xo + d.DistanzaFv;
        // The head points down at the top whatever the sign; a negative force has its shaft below.
        m.FrecciaVerticale = {{{xv, Yt + 150 * segno(Fv)}, {xv, Yt}},
                              {{xv, Yt}, {xv - 16, Yt + 30}},
                              {{xv, Yt}, {xv + 16, Yt + 30}}};
    }
    if (const double Fh = d.ForzaOrizzontaleTesta; Fh != 0) {
        const double yh = Yt - d.DistanzaFo, sg = segno(Fh), xr = xo - 5 * sg, xl = xr - 100;
        const double punta = Fh > 0 ? xl : xr;
        m.FrecciaOrizzontale = {{{xr, yh}, {xl, yh}},
                                {{punta, yh + 2}, {punta + 25 * sg, yh + 18}},
                                {{punta, yh + 2}, {punta + 25 * sg, yh - 14}}};
    }

    const int nl = std::max(0, d.NumLatiProfilo);
    m.Profilo.push_back({x0 + B - Bm - H * i, y0 + hc + H});
    const double xt = x0 + B;
    for (int j = 1; j <= nl; ++j) {
        const double lx = a_indice(d.LatoLx, j), dh = a_indice(d.LatoDh, j), q = a_indice(d.LatoQ, j);
        const PuntoMuro pa = m.Profilo.back(), pb{pa.x + lx, pa.y + dh};
        PuntoMuro fine = pb;
        if (j == nl) fine = {scale_width, pb.y + (lx > 0 ? dh / lx * (scale_width - pb.x) : 0.0)};
        if (!m.VerticaleTallone && fine.x >= xt) {
            m.VerticaleTallone = true;
            // A vertical side reaches the heel's line at its own x: its end is the ground there.
            if (fine.x > pa.x && pa.x < xt)
                m.YTerrenoTallone = pa.y + (fine.y - pa.y) * (xt - pa.x) / (fine.x - pa.x);
            else
                m.YTerrenoTallone = pa.x >= xt && lx > 0 ? pa.y : pb.y;
        }
        if (q > 0) {
            const double hq = 0.02 * q;
            m.Sovraccarichi.push_back({{pa.x, pa.y + 5}, {pa.x, pa.y + 5 + hq}, {pb.x, pb.y + 5 + hq}, {pb.x, pb.y + 5}});
        }
        m.Profilo.push_back(pb);
        if (j == nl) m.Profilo.push_back(fine);
    }
    m.SemeTerreno = {x0 + B - Bm / 2, y0 + hv + H / 2};

    // The hatching, its pattern 10 pixels: in front from the picture's edge, stopping 15 pixels
    // short of the wall where the ground meets it near the stem's foot, at the toe edge where
    // the ground lies at or below the toe's top.
    const double sp = 10 * k, q = sp / std::numbers::sqrt2;
    const auto corsa = [&m](const CorsaTratteggio& c) {
        for (const SegmentoMuro& t : c.tratti) m.Tratteggio.push_back({{t.x1, t.y1}, {t.x2, t.y2}});
    };
    double fine_valle = x0;
    if (Pp > hc + 10) fine_valle = m.XFineTerrenoValle;
    else if (Pp > hv) fine_valle = m.XFineTerrenoValle - 15 * k;
    corsa(TratteggioCorsa(0, m.YTerrenoValle, 1, 0, 0, -1, std::max(0.0, fine_valle), 1e300, sp));
    if (Pp <= hv) corsa(TratteggioCorsa(x0, m.YTerrenoValle - q, 0, -1, -1, 0, hv / 2, 1e300, sp));
    // Under each side of the profile, over its own length (the last one not carried to the edge).
    // A vertical side is hatched along its own way, up or down, on the higher ground's side.
    for (int j = 1; j <= nl; ++j) {
        const double lx = a_indice(d.LatoLx, j), dh = a_indice(d.LatoDh, j);
        const double Ll = std::hypot(lx, dh);
        if (!(Ll > 0)) continue;
        const double th = lx == 0 ? (dh < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2) : std::atan(dh / lx);
        const double c = std::cos(th), s = std::sin(th);
        const PuntoMuro pa = m.Profilo[static_cast<std::size_t>(j - 1)];
        corsa(TratteggioCorsa(pa.x, pa.y, c, s, s, -c, Ll, 1e300, sp));
    }
    m.XTallone = xt;
    m.YCimaTallone = y0 + hv;

    m.Falda = d.Falda == 1;
    if (m.Falda) {
        const double Dw = d.ProfonditaFalda, L = d.LunghezzaMensolaAerea, Pm = d.PosizioneMensolaAerea;
        const double Se = d.SpessoreMensolaAereaEstremita, Sr = d.SpessoreMensolaAereaIncastro;
        const double Lsp = d.LunghezzaSperone;
        const bool shelf = d.MensolaAereaIn == 1;
        const double estremo = x0 + B - Bm - H * i + i * Pm + L;
        const double tm = std::tan(r.AngoloMensolaAerea), tsm = std::tan(r.AngoloSbalzoMonte);
        m.YFalda = y0 + hc + H - Dw;
        if (shelf && L > 0 && Pm < Dw && Dw < Pm + Se)
            m.XInizioFalda = estremo;
        else if (shelf && Pm + Se < Dw && Dw < Pm + Sr && tm != 0)
            m.XInizioFalda = estremo - (Dw - Pm - Se) / tm;
        else if (H < Dw && Dw <= H + hc - hv && tsm != 0)
            m.XInizioFalda = x0 + B - (H + hc - hv - Dw) / tsm;
        else if (H + hc - hm < Dw && Dw <= (spur ? H + hc + Lsp : H + hc + hm - hv))
            m.XInizioFalda = x0 + B;
        else if (Dw >= (spur ? H + hc + Lsp : H + hc))
            m.XInizioFalda = 0;
        else
            m.XInizioFalda = x0 + B - Bm - H * i + i * Dw;
    }
    return m;
}

void SezMuro(platform::Surface& pic, const SezioneTerrenoMuro& m) {
    pic.set_draw_width(1);
    pic.set_draw_style(platform::DrawStyle::Solid);
    const platform::Color nero = platform::qb_color(0);
    polilinea(pic, m.Contorno, nero, true);
    for (const PuntoMuro& p : m.Contorno) pic.pset(p.x, -p.y, nero);
    if (m.Riempito) {
        pic.set_fill_style(platform::FillStyle::Solid);
        pic.set_fill_color(platform::qb_color(7));
        pic.flood_fill(m.SemeMuro.x, -m.SemeMuro.y, nero);
        pic.set_fill_style(platform::FillStyle::Transparent);
        pic.set_fill_color(nero);
    }
    const platform::Color terra = platform::qb_color(4);
    pic.line(0, -m.YTerrenoValle, m.XFineTerrenoValle, -m.YTerrenoValle, terra);
    for (const auto& c : m.ConfiniStrati) polilinea(pic, c, terra);

    pic.set_draw_width(2);
    const auto freccia = [&](const std::vector<TrattoDiagrammaMuro>& f, platform::Color c) {
        for (const auto& t : f) pic.line(t.a.x, -t.a.y, t.b.x, -t.b.y, c);
    };
    freccia(m.FrecciaVerticale, platform::qb_color(5));
    freccia(m.FrecciaOrizzontale, platform::qb_color(m.FrecciaVerticale.empty() ? 4 : 5));
    pic.set_draw_width(1);

    polilinea(pic, m.Profilo, nero);
    for (std::size_t j = 0; j + 1 < m.Profilo.size(); ++j) pic.pset(m.Profilo[j].x, -m.Profilo[j].y, nero);
    if (m.VerticaleTallone) {
        // The heel's vertical, from its top to the ground, closes the soil block.
        const double xe = m.XTallone, ybase = m.YCimaTallone;
        pic.line(xe, -ybase, xe, -m.YTerrenoTallone, nero);
        pic.pset(xe, -ybase, nero);
        pic.pset(xe, -m.YTerrenoTallone, nero);
        pic.set_fill_style(platform::FillStyle::Solid);
        pic.set_fill_color(platform::qb_color(8));
        pic.flood_fill(m.SemeTerreno.x, -m.SemeTerreno.y, nero);
        pic.set_fill_style(platform::FillStyle::Transparent);
        pic.set_fill_color(nero);
    }
    if (m.Falda) {
        const platform::Color acqua = platform::qb_color(11);
        const double W = m.ScaleWidth, k = m.k, y = -m.YFalda;
        pic.line(m.XInizioFalda, y, W, y, acqua);
        pic.line(W - 50 * k, y + 3 * k, W - 5 * k, y + 3 * k, acqua);
        pic.line(W - 45 * k, y + 6 * k, W - 30 * k, y + 6 * k, acqua);
        pic.line(W - 25 * k, y + 6 * k, W - 10 * k, y + 6 * k, acqua);
        pic.line(W - 35 * k, y + 9 * k, W - 20 * k, y + 9 * k, acqua);
    }
    for (const auto& b : m.Sovraccarichi) polilinea(pic, b, nero, true);
    for (const auto& t : m.Tratteggio) pic.line(t.a.x, -t.a.y, t.b.x, -t.b.y, terra);
    pic.set_draw_width(1);
    pic.set_fore_color(nero);
}

SezioneTerrenoMuro Vista_Muro(platform::Surface& Pic0, platform::Surface* PicArm1, const DatiMuro& d,
                              const RisultatiMuro& r, const ContestoViste& c) {
    const double B = d.LarghezzaFondazione, H = d.AltezzaMuro;
    double somma_dh = 0, q_max = 0;
    for (int j = 1; j <= d.NumLatiProfilo; ++j) {
        somma_dh += a_indice(d.LatoDh, j);
        q_max = j == 1 ? a_indice(d.LatoQ, j) : std::max(q_max, a_indice(d.LatoQ, j));
    }
    const double E = H + somma_dh + 80 + 0.02 * q_max +
                     (d.Sperone == 1 ? d.AltezzaFondCentro + d.LunghezzaSperone : d.AltezzaFondMonte);
    const auto scala = [&](platform::Surface& s, double& W, double& Hs) {
        const double wp = std::max(1, s.width_pixels()), hp = std::max(1, s.height_pixels());
        if (B > E) {
            W = B + 150;
            Hs = W * hp / wp;
        } else {
            Hs = E + 150;
            W = Hs * wp / hp;
        }
        s.set_auto_redraw(true);
        s.cls();
        s.scale(0, 0, W, Hs);
        return W / wp;
    };

    if (c.Ridimensiona) c.Ridimensiona(Pic0, 400, 250);
    else Pic0.resize(400, 250);
    double W = 0, Hs = 0;
    const double k = scala(Pic0, W, Hs);
    const SezioneTerrenoMuro m = MisuraSezioneTerrenoMuro(d, r, W, Hs, k, W / 2, -Hs / 2);
    SezMuro(Pic0, m);
    Pic0.set_font_name("Arial");
    Pic0.set_font_bold(true);
    Pic0.set_font_size(7);
    ScriviVista(Pic0, W / 2 - 80, Hs - 200 / k, d.TipoMuro, platform::qb_color(0));
    // A failing dimension is logged; the picture is saved all the same.
    rt::run_trapped("Vista_Muro", [&](int&) {
        QuoteEStratiMuro(Pic0, d, m, c.UMForza.empty() ? std::string("[kg") : c.UMForza);
    });
    SalvaImmagineVista(Pic0, c, "_Muro.bmp", "Vista_Muro");

    if (PicArm1) {
        double W1 = 0, H1 = 0;
        const double k1 = scala(*PicArm1, W1, H1);
        const auto banda = [&] {
            DisegnaBandaTitolo(*PicArm1, k1, ColoreRGB(120, 120, 120), ColoreRGB(147, 147, 147), 0, 18 * k1, 18 * k1);
            PicArm1->set_font_size(8.25);
            PicArm1->set_font_bold(false);
            ScriviVista(*PicArm1, 15 * k1, 3 * k1, "Vista terreno-muro", ColoreRGB(255, 255, 255));
        };
        banda();
        SezMuro(*PicArm1, MisuraSezioneTerrenoMuro(d, r, W1, H1, k1, W1 / 2, -H1 / 2 - 9 * k1));
        banda();
        PicArm1->set_fore_color(platform::qb_color(0));
        PicArm1->set_fill_style(platform::FillStyle::Transparent);
    }
    return m;
}

}  // namespace dunor
