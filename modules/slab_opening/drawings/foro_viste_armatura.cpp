#include "modules/slab_opening/drawings/foro_viste_armatura.h"

#include <algorithm>
#include <cmath>

#include "common/bars/disegna_ferro.h"
#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/records/stato_sezione.h"
#include "common/stato_vista.h"
#include "platform/ui/constants.h"
#include "platform/ui/component.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

// A step of a view under the error trap: a failure is logged under the view's tag and the step,
// and the view goes on with the next one.
template <class F>
void passo(const char* tag, int n, F f) {
    rt::run_trapped(tag, [&](int& cl) {
        cl = n;
        f();
    });
}

// Whole pixels rounded down, never below one.
double px(double v) { return std::isfinite(v) ? std::max(1.0, std::floor(v)) : 1.0; }

// The view's own line: the segment set in the drawing state, in ColoreDis, y negated.
void LineaVista(platform::Surface& pic, double x1, double y1, double x2, double y2) {
    auto& d = Disegno;
    d.X1 = x1, d.Y1 = y1, d.X2 = x2, d.Y2 = y2;
    pic.line(x1, -y1, x2, -y2, platform::qb_color(d.ColoreDis));
}

// A vertical dash-dot line at x from y0 up: every 9 units a dash of 3 (from y0 + 3), a gap, a
// point, a gap; it ends with the first dash or point that reaches `fine`.
void LineaAsse(platform::Surface& pic, double x, double y0, double fine) {
    if (!std::isfinite(y0) || !std::isfinite(fine)) return;
    for (int k = 0; k < 100000; ++k) {
        const double y = y0 + 9.0 * k;
        LineaVista(pic, x, y + 3, x, y + 6);
        if (y + 6 >= fine) return;
        LineaVista(pic, x, y + 9, x, y + 9);
        if (y + 9 >= fine) return;
    }
}

// The I of a profile b wide, h deep, flanges tf, web tw, standing on y = base from x0: twelve
// segments clockwise from the top edge of the top flange.
void SezioneProfilo(platform::Surface& pic, double x0, double base, double b, double h, double tf, double tw) {
    const double xl = x0, xr = x0 + b, wl = x0 + (b - tw) / 2, wr = x0 + (b + tw) / 2;
    const double yt = base + h, yu = yt - tf, yb = base, yf = base + tf;
    const double p[13][2] = {{xl, yt}, {xr, yt}, {xr, yu}, {wr, yu}, {wr, yf}, {xr, yf}, {xr, yb},
                             {xl, yb}, {xl, yf}, {wl, yf}, {wl, yu}, {xl, yu}, {xl, yt}};
    for (int i = 0; i < 12; ++i) LineaVista(pic, p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
}

const VoceVistaForo kVoci[4] = {
    {5, "Armatura foro trave superiore", "Cerchiatura foro trave superiore", true, kTraveSinForo, kTraveDesForo,
     false, true, "05-V.FTS.CA ", "05-V.FTS.P "},
    {6, "Armatura foro trave sinistra", "Cerchiatura foro trave sinistra", false, kTraveInfForo, kTraveSupForo,
     false, true, "05-V.FTS.CA ", "05-V.FTS.P "},
    {7, "Armatura foro trave inferiore", "Cerchiatura foro trave inferiore", true, kTraveSinForo, kTraveDesForo,
     true, false, "05-V.FTI.CA ", "05-V.FTI.P "},
    {8, "Armatura foro trave destra", "Cerchiatura foro trave destra", false, kTraveInfForo, kTraveSupForo,
     false, false, "05-V.FTD.CA ", "05-V.FTD.P "},
};

int indice(int trave) { return std::clamp(trave, 0, 3); }

// The abscissa (from OX) of the further vertical line where the opening's cut corner meets the
// viewed profile; none (false) for the other shapes.
bool LineaDelVertice(const DatiVisteForo& d, int trave, double b1, double b2, double c, double& x) {
    const int t = d.TipoForo;
    const double dX = d.DistXVertice, dY = d.DistYVertice;
    switch (trave) {
        case kTraveSupForo:
            if (t == 1) return x = b1 + dX + 2 * c + b2, true;
            if (t == 4) return x = b1 + dX, true;
            return false;
        case kTraveInfForo:
            if (t == 2) return x = b1 + 2 * c + dX, true;
            if (t == 3) return x = dX, true;
            return false;
        case kTraveSinForo:
            if (t == 3) return x = b1 + dY, true;
            if (t == 4) return x = b1 + dY + 2 * c + b2, true;
            return false;
        default:
            if (t == 1) return x = b1 + 2 * c + dY, true;
            if (t == 2) return x = dY, true;
            return false;
    }
}

}  // namespace

LayoutArmatureForoPx LayoutArmatureForo(double W, double H, double w) {
    LayoutArmatureForoPx l;
    auto& p = l.PicArm;
    const double Hn = H - 23;
    p[3] = {0, 0, 23, px(W)};
    p[1] = {23, 0, px(Hn * 0.55 - 8), 350};
    const double w1 = p[1].width, h1 = p[1].height;
    p[2] = {23 + h1 + 4, 0, px(Hn * 0.225 + 8), 350};
    const double h2 = p[2].height;
    // The three heights add up to 15 pixels more than the column holds: the stirrup picture,
    // last, gives them back and ends on the window's bottom edge.
    const double top4 = 23 + h1 + h2 + 11;
    p[4] = {top4, 0, px(H - top4), 350};
    const double h5 = px(Hn / 2), w5 = px((W - w1) / 2 - 5);
    p[5] = {23, w1 + 5, h5, w5};
    // The right column ends on the window's right edge whatever the parity of the width.
    p[6] = {23, w1 + w5 + 10, h5, px(W - (w1 + w5 + 10))};
    const double h7 = px(H - 23 - h5);
    p[7] = {23 + h5, w1 + 5, h7, w5};
    p[8] = {23 + h5, w1 + w5 + 10, h7, p[6].width};
    for (int i = 0; i < 4; ++i) {
        const RiquadroPx& v = p[5 + i];
        l.VScroll[i] = {v.top + 22, v.left + v.width - w, px(v.height - 24), w};
    }
    l.Separatori = {{{w1 + 1, 0, w1 + 3, H - 1},
                     {w1 + w5 + 6, 0, w1 + w5 + 8, H - 1},
                     {0, 23 + h1, w1, 23 + h1 + 2},
                     {0, top4 - 4, w1, top4 - 2}}};
    return l;
}

DatiVisteForo DatiVisteForoDa(const DatiForo& d, const RisultatiForo& r) {
    DatiVisteForo v;
    v.MaterialeCA = d.MaterialeCA;
    v.MaterialeAcciaio = d.MaterialeAcciaio;
    v.TipoForo = d.TipoForo;
    v.LuceForoX = d.v(kForoLuceForoX);
    v.LuceForoY = d.v(kForoLuceForoY);
    v.AltezzaSolaio = d.v(kForoAltezzaSolaio);
    v.DistXVertice = d.v(kForoDistXVertice);
    v.DistYVertice = d.v(kForoDistYVertice);
    v.CopriProfilatiX = d.v(kForoCopriProfilatiX);
    v.CopriProfilatiY = d.v(kForoCopriProfilatiY);
    const auto trave = [](const TraveForo& t, double bordo, double distanza) {
        return TraveVistaForo{t.Base, bordo, distanza, t.Profilo.Altezza, t.Profilo.Base, t.Profilo.SpessoreAla,
                              t.Profilo.SpessoreAnima};
    };
    v.Travi[kTraveSupForo] = trave(r.Sup, d.v(kForoAltezzaTraveBordoSup), r.DistanzaForoSup);
    v.Travi[kTraveSinForo] = trave(r.Sin, d.v(kForoAltezzaTraveBordoSin), r.XMinForo);
    v.Travi[kTraveInfForo] = trave(r.Inf, d.v(kForoAltezzaTraveBordoInf), r.YMinForo);
    v.Travi[kTraveDesForo] = trave(r.Des, d.v(kForoAltezzaTraveBordoDes), r.DistanzaForoDes);
    return v;
}

CorniceVistaForo CorniciVisteForo::Di(int trave) const {
    if (VoceVistaArmaturaForo(trave).LungoX) return {ScalaFeTraOriz, OrigineXFeTraOriz, OrigineYFeTraOriz};
    return {ScalaFeTraVert, OrigineXFeTraVert, OrigineYFeTraVert};
}

void CorniciVisteForo::Imposta(int trave, const CorniceVistaForo& c) {
    if (VoceVistaArmaturaForo(trave).LungoX) {
        ScalaFeTraOriz = c.Scala, OrigineXFeTraOriz = c.OX, OrigineYFeTraOriz = c.OY;
    } else {
        ScalaFeTraVert = c.Scala, OrigineXFeTraVert = c.OX, OrigineYFeTraVert = c.OY;
    }
}

const VoceVistaForo& VoceVistaArmaturaForo(int trave) { return kVoci[indice(trave)]; }

double LunghezzaVistaForo(const DatiVisteForo& d, int trave, bool profilo) {
    const VoceVistaForo& e = VoceVistaArmaturaForo(trave);
    const double L = e.LungoX ? d.LuceForoX : d.LuceForoY;
    const TraveVistaForo &p = d.Travi[e.Prima], &s = d.Travi[e.Seconda];
    if (!profilo) return L + p.Base + s.Base;
    const double c = e.LungoX ? d.CopriProfilatiY : d.CopriProfilatiX;
    return L + 2 * c + p.B + s.B;
}

CorniceVistaForo VistaFerriTraveForo(platform::Surface& pic, const DatiVisteForo& d, int trave, double w) {
    const bool ca = d.MaterialeCA == 1, profilo = !ca && d.MaterialeAcciaio == 1;
    if (!ca && !profilo) return {};
    trave = indice(trave);
    const VoceVistaForo& e = VoceVistaArmaturaForo(trave);
    const char* tag = ca ? e.TagCA : e.TagProfil;
    const double L = e.LungoX ? d.LuceForoX : d.LuceForoY;
    const TraveVistaForo &t = d.Travi[trave], &p1 = d.Travi[e.Prima], &p2 = d.Travi[e.Seconda];
    const double c = e.LungoX ? d.CopriProfilatiY : d.CopriProfilatiX;
    const double b1 = ca ? p1.Base : p1.B, b2 = ca ? p2.Base : p2.B;
    const double luce = ca ? L : L + 2 * c;  // the middle dimension
    const double T = LunghezzaVistaForo(d, trave, profilo);
    const double pw = std::max(1, pic.width_pixels()), ph = std::max(1, pic.height_pixels());
    // A beam of no length (or a value that is no number) draws the band and its title only.
    const bool trave_vera = std::isfinite(T) && T > 0;
    const double sw = trave_vera ? T + 40 : 40;
    const double top = std::isfinite(pic.scale_top()) ? pic.scale_top() : 0;
    const double sh = sw * ph / pw;
    const double s = sw / pw;
    CorniceVistaForo cornice;
    cornice.Scala = s;
    passo(tag, 1, [&] {
        pic.cls();
        pic.scale(0, top, sw, top + sh);
    });
    passo(tag, 4, [&] {
        pic.box(0, top, sw, top + 18 * s, platform::RGB(120, 120, 120), true);
        pic.box(0, top, e.BandaFinoAlBordo ? sw : sw - s, top + 18 * s, platform::RGB(147, 147, 147));
        pic.set_font_name("Arial");
        pic.set_font_size(8.25);
        pic.set_font_bold(true);
        pic.set_fore_color(platform::RGB(255, 255, 255));
        pic.set_current_x(15 * s);
        pic.set_current_y(top + 3 * s);
        pic.print(ca ? e.TitoloCA : e.TitoloProfil, false);
    });
    Disegno.PicDisegno = &pic;
    Vista.XOrigine = sw / 2;
    Vista.YOrigine = -18 * s;
    const double OX = Vista.XOrigine - (trave_vera ? T : 0) / 2 - w / 2;
    const double OY = profilo ? Vista.YOrigine - sh / 2 : Vista.YOrigine - 44;
    cornice.OX = OX;
    cornice.OY = OY;
    if (!trave_vera) return cornice;
    Disegno.ColoreDis = 8;
    pic.set_draw_width(1);
    double y_assi = OY - d.AltezzaSolaio - 10;
    if (ca) {
        passo(tag, 8, [&] {
            const double prof = t.Distanza > 0 ? d.AltezzaSolaio : t.AltezzaBordo;
            LineaVista(pic, OX, OY, OX + T, OY);
            LineaVista(pic, OX, OY - prof, OX + T, OY - prof);
        });
    } else {
        y_assi = OY - t.H - 10;
        passo(tag, 8, [&] {
            if (!(t.Distanza > 0)) {
                LineaVista(pic, OX, OY, OX + T, OY);
                LineaVista(pic, OX, OY - t.AltezzaBordo, OX + T, OY - t.AltezzaBordo);
                return;
            }
            const double h = t.H, tf = t.Tf;
            const double xa = e.SezioneInizio ? OX + b1 : OX;
            const double xb = e.SezioneInizio ? OX + T : OX + b1 + 2 * c + L;
            for (double y : {OY, OY - tf, OY - h + tf, OY - h}) LineaVista(pic, xa, y, xb, y);
            LineaVista(pic, xb, OY, xb, OY - h);
            // The right view's left end stands under the top flange unless the cut corner is
            // on its side (shapes 1 and 2).
            const bool sotto_ala = trave == kTraveDesForo && d.TipoForo != 1 && d.TipoForo != 2;
            LineaVista(pic, xa, sotto_ala ? OY - tf : OY, xa, OY - h);
            double xv = 0;
            if (LineaDelVertice(d, trave, b1, b2, c, xv)) LineaVista(pic, OX + xv, OY, OX + xv, OY - h);
            const TraveVistaForo& q = e.SezioneInizio ? p1 : p2;
            SezioneProfilo(pic, e.SezioneInizio ? OX : xb, OY - h, q.B, q.H, q.Tf, q.Tw);
        });
    }
    passo(tag, 9, [&] {
        LineaAsse(pic, OX, y_assi, OY + 10);
        LineaAsse(pic, OX + T, y_assi, OY + 10);
    });
    passo(tag, 10, [&] {
        pic.set_font_name("Arial");
        pic.set_font_size(7);
        const QuoteSuVista quote(pic, 6 * s);
        const double y = OY + 20;
        DisegnaQuota(OX, y, OX + b1, y, 2 * s, 5 * s, "Q_AC");
        DisegnaQuota(OX + b1, y, OX + b1 + luce, y, 2 * s, 5 * s, "Q_AC");
        DisegnaQuota(OX + b1 + luce, y, OX + b1 + luce + b2, y, 2 * s, 5 * s, "Q_AC");
    });
    Disegno.PicDisegno = &pic;
    if (ca)
        passo(tag, 11, [&] {
            Disegno.ColoreDis = 7;
            const double basso = OY - 2 * ph * s, alto = OY - d.AltezzaSolaio - 20 * s;
            LineaTratteggiata(OX + b1 / 2, basso, OX + b1 / 2, alto, 2, 10);
            LineaTratteggiata(OX + b1 + L + b2 / 2, basso, OX + b1 + L + b2 / 2, alto, 2, 10);
        });
    pic.set_font_size(8.25);
    return cornice;
}

std::vector<int> TraviDeiFerriForo(int NumFerri, const std::array<int, 8>& strati) {
    int fine[4] = {};
    int somma = 0;
    for (int t = 0; t < 4; ++t) {
        somma += std::max(0, strati[2 * t]) + std::max(0, strati[2 * t + 1]);
        fine[t] = somma;
    }
    std::vector<int> travi(static_cast<std::size_t>(std::max(0, NumFerri)) + 1, kTraveSupForo);
    int prima = kTraveSupForo;
    for (int i = 1; i <= NumFerri; ++i) {
        for (int t = 0; t < 4; ++t)
            if (i <= fine[t]) {
                prima = t;
                break;
            }
        travi[static_cast<std::size_t>(i)] = prima;
    }
    return travi;
}

int TraveDelBloccoForo(int blocco) { return std::clamp(blocco - 1, 0, 3); }

std::vector<std::string> RidisegnaFerriForo(const std::array<platform::Surface*, 4>& pics, const DatiVisteForo& d,
                                            const std::array<int, 8>& strati, CorniciVisteForo& cornici,
                                            const ContestoViste& c, double w) {
    const char* tag = "05-RF ";
    std::vector<std::string> non_scritte;
    for (int k = 0; k < 4; ++k) {
        if (!pics[k]) continue;
        passo(tag, 1, [&] {
            pics[k]->set_auto_redraw(true);
            if (d.MaterialeCA == 1 || d.MaterialeAcciaio == 1) cornici.Imposta(k, VistaFerriTraveForo(*pics[k], d, k, w));
        });
    }
    // The painter draws a two-piece bar by the opening's shape.
    SezioneVerifica.TipoForo = d.TipoForo;
    auto& a = Armature;
    const auto su = [&](int k) {
        Vista.PicArmatura = dynamic_cast<platform::Control*>(pics[k]);
        return cornici.Di(k).Scala;
    };
    const std::vector<int> travi = TraviDeiFerriForo(a.NumFerri, strati);
    for (int i = 1; i <= a.NumFerri; ++i)
        passo(tag, 2, [&] {
            const int k = travi[static_cast<std::size_t>(i)];
            if (!pics[k]) return;
            const double scala = su(k);
            DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", scala);
        });
    for (int j = 1; j <= a.NumStaffe; ++j)
        passo(tag, 3, [&] {
            const int k = TraveDelBloccoForo(j);
            if (!pics[k]) return;
            const double scala = su(k);
            DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(j).str()), j, "Staf", scala);
        });
    if (c.CartellaImmagini.empty()) return non_scritte;
    const int ordine[4] = {kTraveDesForo, kTraveInfForo, kTraveSinForo, kTraveSupForo};
    for (int n = 0; n < 4; ++n) {
        const int k = ordine[n];
        if (!pics[k]) continue;
        // Drawn again at every edit: written when something reads it (the report, the close).
        if (!SalvaImmagineVista(*pics[k], c, kBitmapFerriForo[static_cast<std::size_t>(n)], tag,
                                ScritturaImmagine::QuandoLetta))
            non_scritte.push_back(c.Immagine(kBitmapFerriForo[static_cast<std::size_t>(n)]));
    }
    return non_scritte;
}

}  // namespace dunor
