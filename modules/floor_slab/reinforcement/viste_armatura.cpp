#include "modules/floor_slab/reinforcement/viste_armatura.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "platform/ui/constants.h"
#include "platform/ui/picture_box.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

template <class F>
void passo(const char* tag, int n, F f) {
    rt::run_trapped(tag, [&](int& cl) {
        cl = n;
        f();
    });
}

double unita_per_pixel(const platform::Surface& pic) {
    return pic.scale_width() / std::max(1, pic.width_pixels());
}

// Scale: `larghezza` units across from the left edge, the same unit down from `top`.
void ScalaUguale(platform::Surface& pic, double larghezza, double top) {
    const double w = std::max(1, pic.width_pixels());
    pic.scale(0, top, larghezza, top + larghezza * pic.height_pixels() / w);
}

}  // namespace

void MisureTestoPicArm6(SolaioArmature& s, platform::Surface& pic) {
    const auto misura = [&pic](std::string_view t, bool altezza) {
        const platform::Font prima = pic.font();
        platform::Font f = prima;
        f.name = "Arial";
        f.size = 8.25;
        pic.set_font(f);
        const double v = altezza ? pic.text_height(t) : pic.text_width(t);
        pic.set_font(prima);
        const double upp = unita_per_pixel(pic);
        return upp > 0 ? v / upp : v;
    };
    s.AltezzaTestoPx = misura("Pos.0", true);
    s.LarghezzaTestoPx = [misura](std::string_view t) { return misura(t, false); };
}

void VistaArm_Ferri(platform::Surface& pic, SolaioArmature& s) {
    const char* tag = "01-VA.F";
    const int N = s.N;
    const double sw = LarghezzaScalaPicArm6(s);
    const double top = pic.scale_top();
    passo(tag, 1, [&] {
        pic.cls();
        ScalaUguale(pic, sw, top);
    });
    const double p = sw / std::max(1, pic.width_pixels());
    s.ScalaPicArm6 = p;
    Vista.XOrigine = sw / 2;
    s.XPrimoAppoggioPicArm6 = XPrimoAppoggioSolaio(s.LuceSbalzoSin());
    s.XA = AscisseAppoggiSolaio(s.L);
    s.YSolaioPicArm6 = -70 * p;
    Vista.YOrigine = s.YSolaioPicArm6;
    const double yt = s.YSolaioPicArm6, Hs = s.AltezzaSolaio, Hl = s.AltezzaSbalzoSin, Hr = s.AltezzaSbalzoDes;
    const auto xa = [&](int i) { return s.X(i); };
    const auto Ha = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < s.HAppoggio.size() ? s.HAppoggio[static_cast<std::size_t>(i)] : 0.0; };
    const auto XL = [&](int i) { return xa(i) - s.Base(i) / 2; };
    const auto XR = [&](int i) { return xa(i) + s.Base(i) / 2; };
    const double LS = s.LuceSbalzoSin(), LD = s.LuceSbalzoDes();
    const double xfine = xa(N + 1) + LD;
    double Hmax = std::max(Hl, Hr);
    for (int i = 1; i <= N + 1; ++i) Hmax = std::max(Hmax, Ha(i));

    // The outline, drawn on the picture only.
    passo(tag, 2, [&] {
        std::vector<std::pair<double, double>> v;
        const auto P = [&](double x, double y) { v.emplace_back(x, y); };
        P(XL(1), yt);
        if (LS > 0) {
            P(XL(1), yt - Hs + Hl);
            P(xa(0), yt - Hs + Hl);
            P(xa(0), yt - Hs);
            P(XL(1), yt - Hs);
        }
        for (int i = 1; i <= N + 1; ++i) {
            P(XL(i), yt - Ha(i));
            P(XR(i), yt - Ha(i));
            if (i <= N) {
                P(XR(i), yt - Hs);
                P(XL(i + 1), yt - Hs);
            }
        }
        if (LD > 0) {
            P(XR(N + 1), yt - Hs);
            P(xfine, yt - Hs);
            P(xfine, yt - Hs + Hr);
            P(XR(N + 1), yt - Hs + Hr);
        }
        P(XR(N + 1), yt);
        P(XL(1), yt);
        pic.set_draw_width(1);
        const platform::Color grigio = platform::qb_color(8);
        for (std::size_t k = 1; k < v.size(); ++k)
            pic.line(v[k - 1].first, -v[k - 1].second, v[k].first, -v[k].second, grigio);
    });

    // The supports' names under them.
    passo(tag, 3, [&] {
        const platform::Font prima = pic.font();
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        for (int i = 1; i <= N + 1; ++i) {
            if (static_cast<std::size_t>(i) >= s.NomeAppoggio.size()) break;
            const std::string& nome = s.NomeAppoggio[static_cast<std::size_t>(i)];
            pic.set_current_x(xa(i) - pic.text_width(nome) / 2);
            pic.set_current_y(-(yt - Ha(i)) + 10);
            pic.print(nome, false);
        }
        pic.set_font(prima);
    });

    // Dimensions through the primitives.
    passo(tag, 4, [&] {
        auto& d = Disegno;
        platform::Surface* prima_pic = d.PicDisegno;
        const double prima_alt = OpzioniModulo.AltQuote;
        const int prima_ass = d.UsaCoordAss;
        d.PicDisegno = &pic;
        d.ColoreDis = 7;
        d.ColoreTesto = 0;
        d.UsaCoordAss = 0;
        OpzioniModulo.AltQuote = 6 * p;
        // Each dimension under its own trap: one that fails is the only one missing.
        const auto quota = [&](double x1, double y1, double x2, double y2, double offset, const char* codice) {
            rt::run_trapped(tag, [&](int& cl) {
                cl = 4;
                DisegnaQuota(x1, y1, x2, y2, offset, 5 * p, codice);
            });
        };
        // Hs above the slab's top, but low enough for their texts (2 pixels off the line, 4
        // units over it, or over the end stubs of 5 pixels and a fifth of the text when wider
        // than their support, 6 pixels high) to start kCimaQuotePx below the picture's top: a
        // short slab drawn large would put them above the picture or under the toolbar there.
        const double sopra_linea = std::max(4.0, (5 + 0.2 * 6) * p);
        const double yq = yt + std::max(0.0, std::min(Hs, (70 - kCimaQuotePx - 2 - 6) * p - sopra_linea));
        for (int i = 1; i <= N + 1; ++i)
            if (s.Base(i) > 0) quota(XL(i), yq, XR(i), yq, 2 * p, "Q_AC");
        for (int i = 0; i <= N + 1; ++i) {
            if (s.Luce(i) <= 0) continue;
            const double x1 = i == 0 ? xa(0) : XR(i);
            const double x2 = i == 0 ? XL(1) : i == N + 1 ? xfine : XL(i + 1);
            quota(x1, yq, x2, yq, 2 * p, "Q_AC");
        }
        if (LS > 0) quota(xa(0), yt - Hs, xa(0), yt - Hs + Hl, 15 * p, "Q_AC");
        if (LD > 0) quota(xfine, yt - Hs, xfine, yt - Hs + Hr, -15 * p, "Q_BC");
        OpzioniModulo.AltQuote = prima_alt;
        d.UsaCoordAss = prima_ass;
        d.PicDisegno = prima_pic;
    });

    // Guide lines down the picture.
    passo(tag, 5, [&] {
        auto& d = Disegno;
        platform::Surface* prima_pic = d.PicDisegno;
        d.PicDisegno = &pic;
        d.UsaCoordAss = 0;
        rt::run_trapped(tag, [&](int& cl) {
            cl = 5;
            const double ya = yt - Hmax - Hs - 20 * p;
            const double yb = yt - 2 * pic.scale_height();
            // The support lines: the bar labels are placed clear of them.
            EtichetteVista* etichette = EtichetteVista::Aperta(pic);
            const auto fissa = [&](double x) {
                if (etichette) etichette->LineaFissa(x, -ya, x, -yb);
            };
            const auto solida = [&](double x) {
                d.X1 = x, d.Y1 = ya, d.X2 = x, d.Y2 = yb;
                Linea();
                fissa(x);
            };
            d.ColoreDis = 7;
            if (LS > 0) solida(xa(0));
            if (LD > 0) solida(xfine);
            for (int i = 1; i <= N + 1; ++i) {
                solida(XL(i));
                solida(XR(i));
                LineaTratteggiata(xa(i), ya, xa(i), yb, 10, 5);
                fissa(xa(i));
            }
            d.ColoreDis = 8;
            for (int i = 0; i <= N + 1; ++i)
                if (s.Luce(i) > 0) {
                    const double xm = xa(i) + s.Luce(i) / 2;
                    LineaTratteggiata(xm, ya, xm, yb, 2, 10);
                }
        });
        d.PicDisegno = prima_pic;
    });
    pic.set_font_size(8.25);
}

std::string TitoloSezioneSolaio(int parte, int n) {
    if (parte == 0) return "Sezione Sbalzo Sinistro";
    if (parte == n + 1) return "Sezione Sbalzo Destro";
    return "Sezione Campata " + std::to_string(parte);
}

double VistaArm_Sez(platform::Surface& pic, const StatoArmature& a, const SolaioArmature& s, int parte, bool doppia) {
    const char* tag = "01-VA.Se";
    if (parte < 0 || parte > s.N + 1) return 0;
    const double Hs = s.AltezzaSolaio, I = s.InterasseTravetti, bw = s.LarghezzaNervatura, hf = s.SpessoreSoletta;
    const double larghezza = std::max(Hs, I) + 20;
    passo(tag, 1, [&] {
        pic.cls();
        ScalaUguale(pic, larghezza, 0);
    });
    const double p = larghezza / std::max(1, pic.width_pixels());
    passo(tag, 2, [&] { BandaTitolo(pic, larghezza, TitoloSezioneSolaio(parte, s.N)); });
    const double xc = larghezza / 2;
    const double yc = -pic.height_pixels() / 2.0 * p - 9 * p;
    const double h = parte == 0 ? s.AltezzaSbalzoSin : parte == s.N + 1 ? s.AltezzaSbalzoDes : Hs;
    const double ytop = yc + h / 2;
    passo(tag, 3, [&] {
        const platform::Color riempi = platform::RGB(227, 227, 227);
        pic.box(xc - I / 2, -ytop, xc + I / 2, -(ytop - hf), riempi, true);
        pic.box(xc - bw / 2, -ytop, xc + bw / 2, -(ytop - h), riempi, true);
        const double px[9] = {xc - I / 2, xc + I / 2, xc + I / 2, xc + bw / 2, xc + bw / 2,
                              xc - bw / 2, xc - bw / 2, xc - I / 2, xc - I / 2};
        const double py[9] = {ytop, ytop, ytop - hf, ytop - hf, ytop - h, ytop - h, ytop - hf, ytop - hf, ytop};
        pic.set_draw_width(1);
        const platform::Color azzurro = platform::qb_color(9);
        for (int k = 0; k < 8; ++k) pic.line(px[k], -py[k], px[k + 1], -py[k + 1], azzurro);
    });
    passo(tag, 4, [&] {
        const platform::Font prima = pic.font();
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        pic.set_fore_color(platform::qb_color(0));
        const double th = pic.text_height("0");
        // A number with its top left corner at (x, y) of the picture, when positive; `destra`
        // sets x as its right end, `centro` as its middle.
        const auto scrivi = [&](double v, double x, double y, int allinea) {
            if (!(v > 0)) return;
            const std::string t = rt::format_number(v, "0.##");
            const double w = pic.text_width(t);
            pic.set_current_x(allinea > 0 ? x - w : allinea == 0 ? x - w / 2 : x);
            pic.set_current_y(y);
            pic.print(t, false);
        };
        scrivi(hf, xc - I / 2 - 2 * p, -(ytop - hf / 2) - th / 2, 1);
        scrivi(h - hf, xc - bw / 2 - 2 * p, -(ytop - hf - (h - hf) / 2) - th / 2, 1);
        scrivi(bw, xc, -(ytop - h) + p, 0);
        scrivi((I - bw) / 2, xc - I / 2 + (I - bw) / 4, -(ytop - hf) + p, 1);
        if (bw != I) scrivi(I, xc, -ytop - th - p, 0);
        pic.set_font(prima);
    });
    passo(tag, 5, [&] {
        const auto& f = a.Ferri;
        const double c = s.Copriferro;
        const platform::Font prima = pic.font();
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        pic.set_fill_style(platform::FillStyle::Solid);
        const platform::Color rosso = platform::qb_color(4);
        for (int b = 1; b <= a.NumFerri; ++b) {
            const std::string tipo = rt::trim(f.TipoFerro(b).str());
            const std::string num = std::to_string(f.NumPosizione(b));
            pic.set_fill_color(b == a.FerroSel ? platform::qb_color(12) : rosso);
            const auto punto = [&](double x, double y) {
                pic.circle(x, -y, 2 * p, rosso);
                pic.set_fore_color(platform::qb_color(0));
                pic.set_current_x(x - pic.text_width(num) / 2);
                pic.set_current_y(y < yc ? -y - 13 * p : -y + 3 * p);
                pic.print(num, false);
            };
            for (int k = 1; k <= std::min(f.NumFerriGruppo(b), 20); ++k) {
                if (f.YSezioneFerro(b, k) == 999) continue;
                const double x = xc - I / 2 + 2 + f.XSezioneFerro(b, k);
                punto(x, ytop - c + f.YSezioneFerro(b, k));
                if (doppia && (tipo == "mol_sin" || tipo == "mol_des")) punto(x, ytop - c);
            }
        }
        pic.set_fill_style(platform::FillStyle::Transparent);
        pic.set_font(prima);
    });
    return p;
}

double VistaArm_Sagom(platform::Surface& pic) {
    double p = 0;
    rt::run_trapped("01-VA.Sa", [&](int& cl) {
        cl = 1;
        pic.cls();
        ScalaUguale(pic, 150, 0);
        p = unita_per_pixel(pic);
        cl = 2;
        BandaTitolo(pic, 150, "Armature Longitudinali");
    });
    return 19 * p;
}

bool RidisegnaFerri(platform::PictureBox& pic, SolaioArmature& s, EditorSolaio& e, const std::string& file_bmp) {
    const char* tag = "01-RF";
    pic.set_auto_redraw(true);
    {
        EtichetteVista etichette(pic);
        passo(tag, 1, [&] { VistaArm_Ferri(pic, s); });
        Vista.PicArmatura = &pic;
        auto& a = Armature;
        for (int i = 1; i <= a.NumFerri; ++i)
            passo(tag, 2, [&] {
                const std::string tipo = rt::trim(a.Ferri.TipoFerro(i).str());
                AggiornaValori(a, e, tipo, i);
                DisegnaFerro(tipo, i, "Long", s.ScalaPicArm6);
            });
        passo(tag, 2, [&] { etichette.Posa(); });
    }
    if (file_bmp.empty()) return true;
    return SalvaImmagineEditor(pic, file_bmp, tag);
}

}  // namespace dunor
