#include "modules/continuous_beam/reinforcement/viste_armatura.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "platform/ui/constants.h"
#include "platform/ui/picture_box.h"
#include "runtime/numbers.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// A step of a view under the error trap: a failure is logged under the view's tag and the step
// reached, and the rest of the view is still drawn.
template <class F>
void passo(const char* tag, int n, F f) {
    rt::run_trapped(std::string(tag) + " cl: " + std::to_string(n), [&](int&) { f(); });
}

// The picture's scale: `larghezza` units across from the left edge, the same unit down, from top.
void scala_uguale(platform::PictureBox& pic, double larghezza, double top = 0) {
    const double w = pic.width_pixels() > 0 ? pic.width_pixels() : 1;
    const double h = pic.height_pixels();
    pic.scale(0, top, larghezza, top + larghezza * h / w);
}

}  // namespace

PaginaArmature LayoutPaginaArmature(double SW, double SH, double altezza_barra, double larghezza_scroll) {
    PaginaArmature p = RiquadriPaginaArmature(SW, SH);
    const auto& a = p.PicArm;
    p.VScroll2 = {a[5].height + altezza_barra - 14, a[1].width + a[6].width - larghezza_scroll + 5,
                  a[6].height - altezza_barra + 18, larghezza_scroll};
    return p;
}

std::vector<SeparatorePx> SeparatoriDiagrammi(double p1, double h2, double SW, double SH) {
    return {{p1, 0, p1 + 2, SH - 1}, {p1 + 3, h2, SW, h2 + 2}};
}

void VistaArm_Ferri(platform::PictureBox& pic, TraveArmature& t, const std::vector<std::string>& nomi) {
    const char* tag = "02-VA.F";
    const int N = t.n;
    const double sw = t.LunghezzaTotale() + t.LuceSbalzoSin() + t.LuceSbalzoDes() + 170;
    const double top = pic.scale_top();
    passo(tag, 1, [&] {
        pic.cls();
        scala_uguale(pic, sw, top);
    });
    const double s6 = sw / std::max(1, pic.width_pixels());
    t.ScalaPicArm6 = s6;
    t.XA = AscisseAppoggi(t, sw);
    Vista.XOrigine = std::nearbyint(sw / 2);
    // The vertical origin of the bar layout (the editor's nominal width), so that the outline
    // stands where the laid-out and the saved bars expect it however wide the editor is.
    Vista.YOrigine = -60 * sw / kLarghezzaPicArm6;
    const double y0 = Vista.YOrigine;
    t.YOrigineArm = y0;
    pic.set_font_size(8.25);

    const auto L = [&](int i) { return t.L[u(i)]; };
    const auto xa = [&](int i) { return t.XA[u(i)]; };
    const auto a = [&](int i) { return i >= 1 && u(i) < t.B.size() ? t.B[u(i)] : 0.0; };
    const auto H = [&](int i) { return t.AltezzaTotale[u(i)]; };
    const auto fs = [&](int i) { return xa(i) - a(i) / 2; };
    const auto fd = [&](int i) { return xa(i) + a(i) / 2; };
    const double Hmax = t.AltezzaTotale.empty() ? 0 : *std::max_element(t.AltezzaTotale.begin(), t.AltezzaTotale.end());
    const double M = t.MargineDis;
    const bool piano_sopra = !t.UltimoImpalcato;
    const double yT = piano_sopra ? y0 - M : y0;
    const double yB = yT - Hmax - M;
    const double LS = t.LuceSbalzoSin(), LD = t.LuceSbalzoDes();

    // The outline, plain lines of the picture.
    passo(tag, 6, [&] {
        pic.set_draw_width(1);
        const platform::Color grigio = platform::qb_color(8);
        const auto l = [&](double x1, double y1, double x2, double y2) { pic.line(x1, -y1, x2, -y2, grigio); };
        if (LS > 0) {
            if (piano_sopra) l(fs(1), y0, fs(1), yT);
            l(fs(1), yT, xa(0), yT);
            l(xa(0), yT, xa(0), yT - H(0));
            l(xa(0), yT - H(0), fs(1), yT - H(0));
            l(fs(1), yT - H(0), fs(1), yB);
        } else {
            l(fs(1), y0, fs(1), yB);
        }
        for (int i = 1; i <= N; ++i) {
            l(fd(i), yB, fd(i), yT - H(i));
            l(fd(i), yT - H(i), fs(i + 1), yT - H(i));
            l(fs(i + 1), yT - H(i), fs(i + 1), yB);
            if (piano_sopra) {
                l(fd(i), y0, fd(i), yT);
                l(fd(i), yT, fs(i + 1), yT);
                l(fs(i + 1), yT, fs(i + 1), y0);
            } else {
                l(fs(i), yT, fs(i + 1), yT);
            }
        }
        const int k = N + 1;
        if (LD > 0) {
            const double xe = xa(k) + LD;
            l(fd(k), yB, fd(k), yT - H(k));
            l(fd(k), yT - H(k), xe, yT - H(k));
            l(xe, yT - H(k), xe, yT);
            l(xe, yT, fd(k), yT);
            if (piano_sopra) l(fd(k), yT, fd(k), y0);
            else l(fd(k), yT, fs(k), yT);
        } else if (!piano_sopra) {
            l(fd(k), yB, fd(k), yT);
            l(fs(k), yT, fd(k), yT);
        } else {
            l(fd(k), yB, fd(k), y0);
        }
    });

    // Break marks at the columns' feet and, with a storey above, at their heads.
    passo(tag, 7, [&] {
        const platform::Color c7 = platform::qb_color(7);
        const auto rottura = [&](int i, double y) {
            const double x = xa(i);
            const double px[6] = {fs(i) - 15, x - 5, x - 2, x + 2, x + 5, fd(i) + 15};
            const double py[6] = {y, y, y + 9, y - 9, y, y};
            for (int k = 0; k < 5; ++k) pic.line(px[k], -py[k], px[k + 1], -py[k + 1], c7);
        };
        for (int i = 1; i <= N + 1; ++i) {
            rottura(i, yB);
            if (piano_sopra) rottura(i, y0);
        }
    });

    // Support names under the feet.
    passo(tag, 8, [&] {
        const platform::Font prima = pic.font();
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        for (int i = 1; i <= N + 1; ++i) {
            if (u(i) >= nomi.size()) break;
            const std::string& nome = nomi[u(i)];
            pic.set_current_x(xa(i) - pic.text_width(nome) / 2);
            pic.set_current_y(-yB + 10);
            pic.print(nome, false);
        }
        pic.set_font(prima);
    });

    // Dimensions of the supports and of the clear spans, at y0 + M.
    passo(tag, 9, [&] {
        const QuoteSuVista quote(pic, 6 * s6);
        const double yq = y0 + M;
        for (int i = 1; i <= N + 1; ++i)
            if (a(i) > 0) DisegnaQuota(fs(i), yq, fd(i), yq, 2 * s6, 5 * s6, "Q_AC");
        for (int i = 0; i <= N + 1; ++i) {
            if (L(i) <= 0) continue;
            const double x1 = i == 0 ? xa(0) : fd(i);
            const double x2 = i == N + 1 ? xa(N + 1) + L(N + 1) : fs(i + 1);
            DisegnaQuota(x1, yq, x2, yq, 2 * s6, 5 * s6, "Q_AC");
        }
    });

    // Reference lines through the primitives.
    passo(tag, 10, [&] {
        auto& d = Disegno;
        platform::Surface* prima_pic = d.PicDisegno;
        d.PicDisegno = &pic;
        d.UsaCoordAss = 0;
        const double ya = y0 - Hmax - M - 20 * s6;
        const double yb = y0 - 2 * s6 * pic.height_pixels();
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
        if (LD > 0) solida(xa(N + 1) + LD);
        for (int i = 1; i <= N + 1; ++i) {
            solida(fs(i));
            solida(fd(i));
            LineaTratteggiata(xa(i), ya, xa(i), yb, 10, 5);
            fissa(xa(i));
        }
        d.ColoreDis = 8;
        for (int i = 0; i <= N + 1; ++i) {
            if (L(i) <= 0) continue;
            const double xm = i == 0 ? xa(0) + L(0) / 2 : xa(i) + L(i) / 2;
            LineaTratteggiata(xm, ya, xm, yb, 2, 10);
        }
        d.PicDisegno = prima_pic;
    });
    pic.set_font_size(8.25);
}

bool RidisegnaFerri(platform::PictureBox& pic, TraveArmature& t, const std::vector<std::string>& nomi,
                    const std::string& file_bmp) {
    const char* tag = "02-RF";
    pic.set_auto_redraw(true);
    {
        EtichetteVista etichette(pic);
        passo(tag, 1, [&] { VistaArm_Ferri(pic, t, nomi); });
        Vista.PicArmatura = &pic;
        auto& a = Armature;
        for (int i = 1; i <= a.NumFerri; ++i)
            passo(tag, 2, [&] { DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", t.ScalaPicArm6); });
        for (int i = 1; i <= a.NumStaffe; ++i)
            passo(tag, 2, [&] { DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(i).str()), i, "Staf", t.ScalaPicArm6); });
        passo(tag, 2, [&] { etichette.Posa(); });
    }
    if (file_bmp.empty()) return true;
    return SalvaImmagineEditor(pic, file_bmp, tag);
}

std::string TitoloSezione(int campata, int n) {
    std::string s = "Sezione Corrente ";
    if (campata == 0) return s + "Sbalzo Sinistro";
    if (campata == n + 1) return s + "Sbalzo Destro";
    return s + "Campata " + std::to_string(campata);
}

double VistaArm_Sez(platform::PictureBox& pic, const StatoArmature& a, const TraveArmature& t, int j, bool doppia) {
    const char* tag = "02-VA.Se";
    if (j < 0 || j > t.n + 1) return 0;
    const double H = t.AltezzaTotale[u(j)], Hf = t.AltezzaAla[u(j)], Bw = t.BaseAnima[u(j)], Bf = t.BaseMaggiore[u(j)];
    const double larghezza = std::max(H, Bf) + 20;
    passo(tag, 1, [&] { IntestazionePalette(pic, TitoloSezione(j, t.n), larghezza); });
    const double s1 = larghezza / std::max(1, pic.width_pixels());
    const double xc = larghezza / 2;
    Vista.XOrigine = xc;
    Vista.YOrigine = -(pic.height_pixels() / 2.0) * s1;
    const double yc = Vista.YOrigine - 9 * s1;
    const double yt = yc + H / 2;
    const platform::Color grigio = platform::RGB(227, 227, 227);
    passo(tag, 4, [&] {
        pic.box(xc - Bf / 2, -yt, xc + Bf / 2, -(yt - Hf), grigio, true);
        pic.box(xc - Bw / 2, -yt, xc + Bw / 2, -(yt - H), grigio, true);
    });
    passo(tag, 5, [&] {
        const platform::Color c9 = platform::qb_color(9);
        const double sb = (Bf - Bw) / 2;
        const double px[9] = {xc - Bf / 2, xc + Bf / 2, xc + Bf / 2, xc + Bw / 2, xc + Bw / 2,
                              xc - Bw / 2, xc - Bw / 2, xc - Bf / 2, xc - Bf / 2};
        const double py[9] = {yt, yt, yt - Hf, yt - Hf, yt - H, yt - H, yt - Hf, yt - Hf, yt};
        (void)sb;
        pic.set_draw_width(1);
        for (int k = 0; k < 8; ++k) pic.line(px[k], -py[k], px[k + 1], -py[k + 1], c9);
    });
    passo(tag, 6, [&] {
        const platform::Font prima = pic.font();
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        pic.set_fore_color(platform::qb_color(0));
        const auto scrivi = [&](double v, double x, double ytop) {
            if (v <= 0) return;
            pic.set_current_x(x);
            pic.set_current_y(ytop);
            pic.print(rt::format_number(v, "0.##"), false);
        };
        const double th = pic.text_height("0");
        const double w3 = pic.text_width("000"), w2 = pic.text_width("00");
        const bool rettangolo = Hf <= 0 || Bf == Bw || Hf >= H;
        if (!rettangolo) scrivi(Hf, xc - Bf / 2 - w3, -(yt - Hf / 2) - th / 2);
        scrivi(rettangolo ? H : H - Hf, xc - Bf / 2 - w3, -(rettangolo ? yt - H / 2 : yc - Hf / 2) - th / 2);
        scrivi(Bw, xc - w2 / 2, -(yt - H) + 1);
        if (!rettangolo) {
            scrivi((Bf - Bw) / 2, xc - Bf / 4 - Bw / 4 - w2, -(yt - Hf) + 1);
            if (Bf > 0) scrivi(Bf, xc - w2 / 2, -yt - 2 * th);
        }
        pic.set_font(prima);
    });
    passo(tag, 7, [&] {
        const auto& f = a.Ferri;
        const double c = t.Copriferro;
        pic.set_fill_style(platform::FillStyle::Solid);
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        const double w2 = pic.text_width("00"), th = pic.text_height("0");
        for (int b = 1; b <= a.NumFerri; ++b) {
            const std::string tipo = rt::trim(f.TipoFerro(b).str());
            const bool par = tipo == "dir_par";
            const int colore = par ? static_cast<int>(f.ColoreFerro(b)) : 4;
            const platform::Color cd = platform::qb_color(std::clamp(colore, 0, 15));
            pic.set_fill_color(b == a.FerroSel ? platform::qb_color(12) : cd);
            const std::string num = std::to_string(f.NumPosizione(b));
            const auto punto = [&](double x, double y, int lato) {
                pic.circle(x, -y, 2 * s1, cd);
                pic.set_fore_color(platform::qb_color(0));
                if (lato == 0) {
                    pic.set_current_x(x - w2 / 2);
                    pic.set_current_y(y < yc ? -y - 13 * s1 : -y + 3 * s1);
                } else if (lato > 0) {
                    pic.set_current_x(x + 2 * s1);
                    pic.set_current_y(-y - th / 2);
                } else {
                    pic.set_current_x(x - 6 * s1 - pic.text_width(num));
                    pic.set_current_y(-y - th / 2);
                }
                pic.print(num, false);
            };
            for (int k = 0; k < f.NumFerriGruppo(b) && k <= 20; ++k) {
                if (f.YSezioneFerro(b, k) == 999) continue;
                const double x = xc - Bf / 2 + 2 + f.XSezioneFerro(b, k);
                const double y = yt - c + f.YSezioneFerro(b, k);
                punto(x, y, par ? 1 : 0);
                if (doppia && (tipo == "mol_sin" || tipo == "mol_des")) punto(x, yt - c, 0);
                if (par) punto(xc + Bf / 2 - 2 - f.XSezioneFerro(b, k), y, -1);
            }
        }
        pic.set_fill_style(platform::FillStyle::Transparent);
    });
    return s1;
}

}  // namespace dunor
