#include "modules/inverted_beam/drawings/viste_armatura.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/banda_titolo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"
#include "platform/ui/constants.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

// A step of a view under the error trap: a failure is logged under the view's tag and the step
// reached, and the rest of the view is still drawn.
template <class F>
void passo(const char* tag, int n, F f) {
    rt::run_trapped(std::string(tag) + " cl: " + std::to_string(n), [&](int&) { f(); });
}

double Luce(const TraveRovCalcolo& d, int i) { return std::max(0.0, at(d.LuceCampata, i)); }

double Sbalzo(const TraveRovCalcolo& d, bool sinistro) { return Luce(d, sinistro ? 0 : d.NumCampate + 1); }

double LunghezzaTotale(const TraveRovCalcolo& d) {
    double L = 0;
    for (int i = 1; i <= d.NumCampate; ++i) L += Luce(d, i);
    return L;
}

// A span's height; an absent cantilever has none.
double Altezza(const TraveRovCalcolo& d, int i) { return Luce(d, i) > 0 ? at(d.AltezzaTotale, i) : 0.0; }

void Ridimensiona(platform::Surface& s, const ContestoViste& c, int w, int h) {
    if (c.Ridimensiona)
        c.Ridimensiona(s, w, h);
    else
        s.resize(w, h);
}

// Saves the picture (`quando`: now, or when something reads it); false (and the file named) when
// it could not be written.
bool Salva(const platform::Surface& s, const ContestoViste& c, const char* suffisso, const char* tag,
           std::string* file_non_scritto, ScritturaImmagine quando = ScritturaImmagine::Ora) {
    if (c.CartellaImmagini.empty()) return true;  // nowhere to save: nothing expected
    if (SalvaImmagineVista(s, c, suffisso, tag, quando)) return true;
    if (file_non_scritto) *file_non_scritto = c.Immagine(suffisso);
    return false;
}

// One pass of the elevation: scale, supports, outline, column cuts and numbers, dimensions.
// The screen's pass keeps the vertical origin of the bar layout (the editor's nominal width), so
// the outline stands where the laid-out and the saved bars expect it however wide the editor is;
// the bitmap's pass keeps its own.
void Elevazione(platform::Surface& pic, const TraveRovCalcolo& d, double Hmax, double M, double top, ElevazioneRov& e,
                bool a_schermo) {
    const char* tag = "06-VA.F";
    const int N = d.NumCampate;
    const double LS = Sbalzo(d, true), LD = Sbalzo(d, false), LT = LunghezzaTotale(d);
    const double sw = LT + LS + LD + 170;
    const double w = pic.width_pixels() > 0 ? pic.width_pixels() : 1;
    passo(tag, 2, [&] {
        pic.cls();
        pic.scale(0, top, sw, top + sw * pic.height_pixels() / w);
    });
    const double s = sw / w;
    e.ScalaPicArm6 = s;
    Vista.XOrigine = sw / 2;
    const double X0 = XPrimoAppoggioRov(LS);
    e.XAppoggio1PicArm6 = X0;
    e.XAppoggiPicArm6.assign(u(N + 2), 0.0);
    auto& XA = e.XAppoggiPicArm6;
    XA[0] = X0 - LS;
    XA[1] = X0;
    for (int i = 1; i <= N; ++i) XA[u(i + 1)] = XA[u(i)] + Luce(d, i);
    pic.set_font_size(8.25);
    const double Y0 = -60 * (a_schermo ? sw / kLarghezzaPicArm6Rov : s);
    Vista.YOrigine = Y0;
    e.YOriginePicArm6 = Y0;
    const double Yb = Y0 - M - Hmax;
    const auto T = [&](int i) { return Yb + Altezza(d, i); };
    const auto a = [&](int i) { return at(d.LarghezzaAppoggio, i) / 2; };
    const auto xa = [&](int i) { return XA[u(i)]; };

    passo(tag, 5, [&] {
        pic.set_draw_width(1);
        const platform::Color grigio = platform::qb_color(8);
        std::vector<std::pair<double, double>> p;
        p.emplace_back(X0 - a(1), Y0);
        if (LS > 0) {
            p.emplace_back(X0 - a(1), T(0));
            p.emplace_back(xa(0), T(0));
            p.emplace_back(xa(0), Yb);
        } else {
            p.emplace_back(X0 - a(1), Yb);
        }
        const int k = N + 1;
        p.emplace_back(xa(k) + LD, Yb);
        p.emplace_back(xa(k) + LD, T(k));
        p.emplace_back(xa(k) + a(k), T(k));
        p.emplace_back(xa(k) + a(k), Y0);
        for (std::size_t j = 0; j + 1 < p.size(); ++j)
            pic.line(p[j].first, -p[j].second, p[j + 1].first, -p[j + 1].second, grigio);
        for (int i = 1; i <= N; ++i) {
            const double x1 = xa(i) + a(i), x2 = xa(i + 1) - a(i + 1);
            pic.line(x1, -Y0, x1, -T(i), grigio);
            pic.line(x1, -T(i), x2, -T(i), grigio);
            pic.line(x2, -T(i), x2, -Y0, grigio);
        }
    });

    passo(tag, 6, [&] {
        const platform::Color c7 = platform::qb_color(7);
        const platform::Font prima = pic.font();
        for (int i = 1; i <= N + 1; ++i) {
            const double x = xa(i), y = -Y0;
            const double px[6] = {x - a(i) - 15, x - 5, x - 2, x + 2, x + 5, x + a(i) + 15};
            const double py[6] = {y, y, y - 9, y + 9, y, y};
            for (int k = 0; k < 5; ++k) pic.line(px[k], py[k], px[k + 1], py[k + 1], c7);
            pic.set_font_name("Arial");
            pic.set_font_size(7);
            const std::string nome = std::to_string(i);
            pic.set_fore_color(platform::qb_color(0));
            pic.set_current_x(x - pic.text_width(nome) / 2);
            pic.set_current_y(y + 15);
            pic.print(nome, false);
        }
        pic.set_font(prima);
    });

    passo(tag, 7, [&] {
        const QuoteSuVista quote(pic, 6 * s);
        const double yq = Y0 + M;
        for (int i = 1; i <= N + 1; ++i)
            if (a(i) > 0) DisegnaQuota(xa(i) - a(i), yq, xa(i) + a(i), yq, 2 * s, 5 * s, "Q_AC");
        for (int i = 0; i <= N + 1; ++i) {
            if (!(Luce(d, i) > 0)) continue;
            const double x1 = i == 0 ? xa(0) : xa(i) + a(i);
            const double x2 = i == 0 ? xa(1) - a(1) : i == N + 1 ? xa(N + 1) + Luce(d, N + 1) : xa(i + 1) - a(i + 1);
            DisegnaQuota(x1, yq, x2, yq, 2 * s, 5 * s, "Q_AC");
        }
    });
}

// The guide lines below the beam, far down so that they stay in sight when the picture scrolls.
// The dashed ones are drawn upwards: the dash routine only advances towards a larger ordinate.
void LineeGuida(platform::Surface& pic, const TraveRovCalcolo& d, double Hmax, double M, const ElevazioneRov& e) {
    const int N = d.NumCampate;
    const double s = e.ScalaPicArm6, Y0 = e.YOriginePicArm6;
    const double Ytop = Y0 - M - Hmax - 20 * s, Ybot = Y0 - 2 * pic.scale_height();
    const auto& XA = e.XAppoggiPicArm6;
    auto& ds = Disegno;
    platform::Surface* prima_pic = ds.PicDisegno;
    ds.PicDisegno = &pic;
    ds.UsaCoordAss = 0;
    // The support lines: the bar labels are placed clear of them.
    EtichetteVista* etichette = EtichetteVista::Aperta(pic);
    const auto fissa = [&](double x) {
        if (etichette) etichette->LineaFissa(x, -Ytop, x, -Ybot);
    };
    const auto piena = [&](double x) {
        ds.X1 = x, ds.Y1 = Ytop, ds.X2 = x, ds.Y2 = Ybot;
        Linea();
        fissa(x);
    };
    try {
        ds.ColoreDis = 7;
        if (Sbalzo(d, true) > 0) piena(XA[0]);
        if (Sbalzo(d, false) > 0) piena(XA[u(N + 1)] + Sbalzo(d, false));
        for (int i = 1; i <= N + 1; ++i) {
            const double a = at(d.LarghezzaAppoggio, i) / 2;
            piena(XA[u(i)] - a);
            piena(XA[u(i)] + a);
            LineaTratteggiata(XA[u(i)], Ybot, XA[u(i)], Ytop, 10, 5);
            fissa(XA[u(i)]);
        }
        ds.ColoreDis = 8;
        for (int i = 0; i <= N + 1; ++i) {
            if (!(Luce(d, i) > 0)) continue;
            const double xm = XA[u(i)] + Luce(d, i) / 2;
            LineaTratteggiata(xm, Ybot, xm, Ytop, 2, 10);
        }
    } catch (...) {
        ds.PicDisegno = prima_pic;
        throw;
    }
    ds.PicDisegno = prima_pic;
    pic.set_font_size(8.25);
}

}  // namespace

PaginaArmature LayoutPaginaArmatureRov(double SW, double SH, double altezza_barra, double larghezza_scroll) {
    PaginaArmature p = RiquadriPaginaArmature(SW, SH);
    const auto& a = p.PicArm;
    p.VScroll2 = PosizioneVScroll2Rov(a[1].width, a[5].height, a[6].width, a[6].height, altezza_barra, larghezza_scroll);
    return p;
}

RiquadroPx PosizioneVScroll2Rov(double w1, double h5, double larghezza6, double altezza6, double altezza_barra,
                                double larghezza_scroll) {
    return {h5 + altezza_barra - 5, w1 + larghezza6 - larghezza_scroll + 5, altezza6 - altezza_barra + 8,
            larghezza_scroll};
}

double XPrimoAppoggioRov(double LuceSbalzoSin) {
    double X0 = std::max(0.0, LuceSbalzoSin) + 85;
    const double resto = std::fmod(std::nearbyint(X0), 10.0);
    if (resto > 0) X0 -= resto;
    return X0;
}

bool VistaArm_Ferri(platform::Surface& pic, const RisultatiTraveRov& r, double M, bool& SezioneLongSalvata,
                    const ContestoViste& c, ElevazioneRov& e, std::string* file_non_scritto) {
    const TraveRovCalcolo& d = r.Trave;
    const double Hmax = r.AltezzaMax;
    bool salvata = true;
    // The scroll of the screen; the report's pass draws from the top whatever it is.
    const double top = pic.scale_top();
    if (!SezioneLongSalvata) {
        const int w0 = pic.width_pixels(), h0 = pic.height_pixels();
        passo("06-VA.F", 1, [&] {
            Ridimensiona(pic, c, 600, static_cast<int>(std::lround(Hmax + 80)));
        });
        Elevazione(pic, d, Hmax, M, 0, e, false);
        passo("06-VA.F", 8, [&] {
            const platform::Font prima = pic.font();
            pic.set_font_bold(true);
            pic.set_font_size(6.75);
            const std::string titolo = "Sezione longitudinale";
            pic.set_fore_color(platform::qb_color(0));
            pic.set_current_x(pic.scale_left() + (pic.scale_width() - pic.text_width(titolo)) / 2);
            pic.set_current_y(pic.scale_top() + pic.scale_height() - 2 * pic.text_height(titolo));
            pic.print(titolo, false);
            pic.set_font(prima);
            salvata = Salva(pic, c, "_SezL.bmp", "06-VA.F", file_non_scritto);
        });
        SezioneLongSalvata = true;
        passo("06-VA.F", 1, [&] { Ridimensiona(pic, c, w0, h0); });
    }
    Elevazione(pic, d, Hmax, M, top, e, true);
    passo("06-VA.F", 9, [&] { LineeGuida(pic, d, Hmax, M, e); });
    return salvata;
}

bool RidisegnaFerri(platform::Surface& pic, const RisultatiTraveRov& r, double M, bool& SezioneLongSalvata,
                    const ContestoViste& c, ElevazioneRov& e, PulsantiElimina& pulsanti,
                    std::string* file_non_scritto) {
    const char* tag = "06-RF";
    pic.set_auto_redraw(true);
    std::string non_scritto;
    auto& a = Armature;
    bool salvata = false;
    {
        EtichetteVista etichette(pic);
        salvata = VistaArm_Ferri(pic, r, M, SezioneLongSalvata, c, e, &non_scritto);
        // The painter draws on the reinforcement picture, a picture box of the window.
        Vista.PicArmatura = dynamic_cast<platform::Control*>(&pic);
        for (int i = 1; i <= a.NumFerri; ++i)
            passo(tag, 2, [&] {
                pic.set_auto_redraw(true);
                DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", e.ScalaPicArm6);
            });
        for (int i = 1; i <= a.NumStaffe; ++i)
            passo(tag, 2, [&] {
                pic.set_auto_redraw(true);
                DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(i).str()), i, "Staf", e.ScalaPicArm6);
            });
        passo(tag, 2, [&] { etichette.Posa(); });
    }
    pulsanti = StatoPulsantiElimina(a);
    // Drawn again at every edit: written when something reads it.
    if (!Salva(pic, c, "_Arm.bmp", tag, non_scritto.empty() ? &non_scritto : nullptr, ScritturaImmagine::QuandoLetta))
        salvata = false;
    if (!salvata && file_non_scritto) *file_non_scritto = non_scritto;
    return salvata;
}

std::string TitoloSezioneRov(int campata, int N) {
    std::string s = "Sezione ";
    if (campata == 0) return s + "Sbalzo Sinistro";
    if (campata == N + 1) return s + "Sbalzo Destro";
    return s + "Campata " + std::to_string(campata);
}

double VistaArm_Sez(platform::Surface& pic, const RisultatiTraveRov& r, const StatoArmature& a, int c, bool doppia,
                    const std::vector<int>& ColoreSezFerro) {
    const char* tag = "06-VA.Se";
    const TraveRovCalcolo& d = r.Trave;
    if (c < 0 || c > d.NumCampate + 1) return 0;
    const double AT = at(d.AltezzaTotale, c), BM = at(d.BaseMaggiore, c), BA = at(d.BaseAnima, c);
    const double AA = at(d.AltezzaAla, c), S = d.SporgenzaSottofond;
    const double D = std::max(AT, BM), sw = D + 50;
    passo(tag, 1, [&] { IntestazionePalette(pic, TitoloSezioneRov(c, d.NumCampate), sw); });
    const double uu = sw / std::max(1, pic.width_pixels());
    const double Xc = sw / 2;
    Vista.XOrigine = Xc;
    Vista.YOrigine = -pic.scale_height() / 2;
    const double Yc = Vista.YOrigine - 9 * uu;
    const double yb = Yc - AT / 2, yt = Yc + AT / 2;  // underside and top, drawing frame
    passo(tag, 4, [&] {
        const platform::Color cls = platform::RGB(227, 227, 227);
        pic.box(Xc - BM / 2, -yb, Xc + BM / 2, -(yb + AA), cls, true);
        pic.box(Xc - BA / 2, -yb, Xc + BA / 2, -yt, cls, true);
        if (S > 0) pic.box(Xc - BM / 2 - S, -(yb - S), Xc + BM / 2 + S, -yb, platform::RGB(197, 197, 197), true);
    });
    passo(tag, 5, [&] {
        const double px[9] = {Xc - BM / 2, Xc + BM / 2, Xc + BM / 2, Xc + BA / 2, Xc + BA / 2,
                              Xc - BA / 2, Xc - BA / 2, Xc - BM / 2, Xc - BM / 2};
        const double py[9] = {yb, yb, yb + AA, yb + AA, yt, yt, yb + AA, yb + AA, yb};
        pic.set_draw_width(1);
        for (int k = 0; k < 8; ++k) pic.line(px[k], -py[k], px[k + 1], -py[k + 1], platform::qb_color(9));
    });
    passo(tag, 6, [&] {
        const platform::Font prima = pic.font();
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        pic.set_fore_color(platform::qb_color(0));
        const double th = pic.text_height("0"), w3 = pic.text_width("000"), w2 = pic.text_width("00");
        const auto testo = [](double v) { return rt::format_number(v, "0.##"); };
        // x the text's left edge, y its top (picture frame).
        const auto scrivi = [&](double v, double x, double y) {
            pic.set_current_x(x);
            pic.set_current_y(y);
            pic.print(testo(v), false);
        };
        const auto centrato = [&](double v, double x) { return x - pic.text_width(testo(v)) / 2; };
        if (AA > 0) scrivi(AA, Xc - BM / 2 - w3, -(yb + AA / 2) - th / 2);
        if (AT - AA > 0) scrivi(AT - AA, Xc - BA / 2 - w3, -(yb + AA + (AT - AA) / 2) - th / 2);
        if (BA > 0) scrivi(BA, centrato(BA, Xc), -yt - th);
        if ((BM - BA) / 2 > 0) scrivi((BM - BA) / 2, centrato((BM - BA) / 2, Xc - BM / 4 - BA / 4), -(yb + AA) - th);
        if (BA != BM && BM > 0) scrivi(BM, Xc - w2, -yb + 1);
        if (S > 0) {
            scrivi(S, centrato(S, Xc + BM / 2 + S / 2), -yb - th);
            scrivi(S, Xc + BM / 2 + S + 1, -(yb - S / 2) + 1 - th / 2);
        }
        pic.set_font(prima);
    });
    passo(tag, 7, [&] {
        const auto& f = a.Ferri;
        const double cop = r.Parametri.Copriferro;
        pic.set_fill_style(platform::FillStyle::Solid);
        const platform::Font prima = pic.font();
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        const double th = pic.text_height("0");
        for (int j = 1; j <= a.NumFerri; ++j) {
            const std::string tipo = rt::trim(f.TipoFerro(j).str());
            const bool par = tipo == "dir_par";
            const bool molla = tipo == "mol_sin" || tipo == "mol_des";
            int indice = 4;
            if (par)
                indice = u(j) < ColoreSezFerro.size() ? ColoreSezFerro[u(j)] : static_cast<int>(f.ColoreFerro(j));
            const platform::Color colore = platform::qb_color(std::clamp(indice, 0, 15));
            pic.set_fill_color(j == a.FerroSel ? platform::qb_color(12) : colore);
            const std::string num = std::to_string(f.NumPosizione(j));
            // lato 0: centred above or below the dot, 1 right of it, −1 ending left of it.
            const auto punto = [&](double x, double y, int lato) {
                pic.circle(x, -y, 2 * uu, colore);
                pic.set_fore_color(platform::qb_color(0));
                if (lato == 0) {
                    pic.set_current_x(x - pic.text_width(num) / 2);
                    pic.set_current_y(y < Yc ? -y - 13 * uu : -y + 3 * uu);
                } else if (lato > 0) {
                    pic.set_current_x(x + 2 * uu);
                    pic.set_current_y(-y - th / 2);
                } else {
                    pic.set_current_x(x - 6 * uu - pic.text_width(num));
                    pic.set_current_y(-y - th / 2);
                }
                pic.print(num, false);
            };
            for (int k = 1; k <= f.NumFerriGruppo(j) && k <= 20; ++k) {
                if (f.YSezioneFerro(j, k) == 999) continue;
                const double x = Xc - BM / 2 + 3 + f.XSezioneFerro(j, k);
                const double y = yt - cop + f.YSezioneFerro(j, k);
                punto(x, y, par ? 1 : 0);
                if (molla && doppia) punto(x, yt - cop, 0);
                if (par) punto(Xc + BM / 2 - 3 - f.XSezioneFerro(j, k), y, -1);
            }
        }
        pic.set_fill_style(platform::FillStyle::Transparent);
        pic.set_font(prima);
    });
    return uu;
}

}  // namespace dunor
