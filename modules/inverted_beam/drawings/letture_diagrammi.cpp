#include "modules/inverted_beam/drawings/letture_diagrammi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/drawing/barra_riferimento.h"
#include "common/drawing/mirino.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "modules/inverted_beam/drawings/diagrammi.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double Luce(const RisultatiTraveRov& r, int i) {
    const auto& L = r.Trave.LuceCampata;
    return i >= 0 && u(i) < L.size() ? std::max(0.0, L[u(i)]) : 0.0;
}

double Trave(const RisultatiTraveRov& r) { return r.LunghezzaTotale + r.LuceSbalzoSin + r.LuceSbalzoDes; }

const VoceDiagrammaRov kVoci[4] = {
    {29, "Diagramma del momento", {5000, 2000, 1000, 500, 200, 100}, "kg\xC2\xB7m", "daN\xC2\xB7m", "_Mom.bmp",
     "Momento ", "M="},
    {28, "Diagramma del taglio", {5000, 2000, 1000, 500, 200, 100}, "kg", "daN", "_Tag.bmp", "Taglio ", "T="},
    {28, "Diagramma delle pressioni sul terreno", {20, 10, 5, 2, 1, 0.5, 0.01}, "kg/cm\xC2\xB2", "daN/cm\xC2\xB2",
     "_Pres.bmp", "Pressioni sul terreno ", "Sigma="},
    {28, "Diagramma dei cedimenti", {20, 10, 5, 2, 1, 0.5, 0.01}, "mm", "mm", "_Abb.bmp", "Abbassamenti ", "W="},
};

// The curve of view v through the primitives on s, in colour 12.
void Curva(platform::Surface& s, const RisultatiTraveRov& r, DiagrammaRov v, double xini, double ya, double scala) {
    auto& d = Disegno;
    platform::Surface* prima = d.PicDisegno;
    d.PicDisegno = &s;
    d.ColoreDis = 12;
    d.UsaCoordAss = 0;
    s.set_draw_width(1);
    try {
        switch (v) {
            case DiagrammaRov::Momento: Diagramma_Momento(r, xini, ya, scala); break;
            case DiagrammaRov::Taglio: Diagramma_Taglio(r, xini, ya, scala); break;
            case DiagrammaRov::Pressioni: Diagramma_SigmaT(r, xini, ya, scala); break;
            case DiagrammaRov::Cedimenti: Diagramma_Deform(r, xini, ya, scala); break;
        }
    } catch (...) {
        d.PicDisegno = prima;
        throw;
    }
    d.PicDisegno = &s;  // left on the picture, as the read-outs expect
}

}  // namespace

DisposizioneDiagrammiRov SettaggioVistaDiagrammiRov(double W, double H) {
    DisposizioneDiagrammiRov d;
    const double w = std::max(1.0, W / 2 - 2), h = std::max(1.0, H / 2 - 2);
    d.Pic[1] = {0, 0, h, w};
    d.Pic[2] = {h + 4, 0, h, w};
    d.Pic[3] = {0, w + 4, h, w};
    d.Pic[4] = {h + 4, w + 4, h, w};
    d.Separatori = {{w, 0, w + 2, H - 1}, {w + 3, h, W, h + 2}, {0, h, w, h + 2}};
    return d;
}

const VoceDiagrammaRov& VoceDiagramma(DiagrammaRov v) { return kVoci[static_cast<int>(v) - 1]; }

double MassimoDiagramma(const RisultatiTraveRov& r, DiagrammaRov v) {
    switch (v) {
        case DiagrammaRov::Momento: return r.MomentoMaxDiagramma;
        case DiagrammaRov::Taglio: return std::fabs(r.TaglioMaxDiagramma);
        case DiagrammaRov::Pressioni: return r.PressioneMax;
        case DiagrammaRov::Cedimenti: return 1000 * r.CedimentoMax;
    }
    return 0;
}

ImpostazioneDiagrammaRov ImpostaDiagrammaRov(const RisultatiTraveRov& r, DiagrammaRov v, double w, double h) {
    ImpostazioneDiagrammaRov d;
    d.ScaleWidth = Trave(r) + 150;
    d.s = w > 0 ? d.ScaleWidth / w : 1;
    d.ScaleHeight = w > 0 ? d.ScaleWidth * h / w : 0;
    d.XOrigine = d.ScaleWidth / 2;
    const double primo = d.XOrigine - Trave(r) / 2 + r.LuceSbalzoSin;
    d.XAppoggiVista.assign(u(r.n + 2), 0.0);
    d.XAppoggiVista[0] = primo - r.LuceSbalzoSin;
    d.XAppoggiVista[1] = primo;
    for (int i = 1; i <= r.n; ++i) d.XAppoggiVista[u(i + 1)] = d.XAppoggiVista[u(i)] + Luce(r, i);
    d.YOrigine = -d.ScaleHeight / 2;
    d.YAsse = d.YOrigine - 9 * d.s;
    const double utile = d.ScaleHeight - VoceDiagramma(v).margine_px * d.s;
    const double massimo = MassimoDiagramma(r, v);
    d.Scala = utile > 0 && std::isfinite(massimo) ? 2 * massimo / utile : 0;
    return d;
}

std::string UnitaDiagramma(DiagrammaRov v, const ContestoViste& c) {
    const VoceDiagrammaRov& t = VoceDiagramma(v);
    return c.SI() ? t.unita_si : t.unita;
}

std::string IntestazioneDiagramma(DiagrammaRov v, const ContestoViste& c) {
    const std::string testa = VoceDiagramma(v).intestazione;
    switch (v) {
        case DiagrammaRov::Momento: return testa + c.UMForza + "\xC2\xB7m]";
        case DiagrammaRov::Taglio: return testa + c.UMForza + "]";
        case DiagrammaRov::Pressioni: return testa + c.UMForza + "/cm\xC2\xB2]";
        case DiagrammaRov::Cedimenti: return testa + "[mm]";
    }
    return testa;
}

EsitoVistaRov VistaDiagrammaRov(platform::Surface& s, const RisultatiTraveRov& r, DiagrammaRov v,
                                const ContestoViste& c) {
    EsitoVistaRov e;
    const VoceDiagrammaRov& t = VoceDiagramma(v);
    const std::string tag = "06-VD" + std::to_string(static_cast<int>(v)) + " ";
    e.File = c.Immagine(t.suffisso);
    rt::run_trapped(tag, [&](int& cl) {
        cl = 1;
        ImpostazioneDiagrammaRov& d = e.imp;
        d = ImpostaDiagrammaRov(r, v, s.width_pixels(), s.height_pixels());
        s.set_auto_redraw(true);
        s.cls();
        s.scale(0, 0, d.ScaleWidth, d.ScaleHeight);
        s.set_draw_style(platform::DrawStyle::Solid);
        const double ya = d.YAsse, k = d.s;
        const auto& XA = d.XAppoggiVista;
        cl = 3;
        s.set_draw_width(2);
        s.line(XA[0], -ya, XA[0] + Trave(r), -ya, platform::qb_color(0));
        s.set_draw_width(1);
        cl = 4;
        {
            const platform::Font prima = s.font();
            const platform::Color g = platform::qb_color(8);
            for (int i = 1; i <= r.n + 1; ++i) {
                const double x = XA[u(i)], y = -ya;
                s.line(x, y, x + 20, y + 20, g);
                s.line(x + 20, y + 20, x - 20, y + 20, g);
                s.line(x - 20, y + 20, x, y, g);
                s.set_font_name("Arial");
                s.set_font_size(7);
                const int num = u(i) < r.NumeroAppoggio.size() ? r.NumeroAppoggio[u(i)] : i;
                const std::string nome = std::to_string(num);
                ScriviVista(s, x - s.text_width(nome) / 2, y + 40, nome, platform::qb_color(0));
            }
            s.set_font(prima);
        }
        cl = 5;
        if (d.Scala != 0) Curva(s, r, v, XA[0], ya, d.Scala);
        // The title and the reference bar belong to the bitmap alone: drawn outside the
        // persistent image, saved with it, then wiped off the screen by the refresh.
        cl = 6;
        s.set_auto_redraw(false);
        const platform::Font prima = s.font();
        s.set_font_name("Arial");
        s.set_font_size(6.75);
        s.set_font_bold(true);
        const platform::Color nero = platform::qb_color(0);
        ScriviVista(s, d.ScaleWidth / 2 - s.text_width(t.titolo) / 2, d.ScaleHeight - 2 * s.text_height(t.titolo),
                    t.titolo, nero);
        cl = 7;
        e.ValoreRiferimento = ValoreRiferimento(d.Scala, ya, t.candidati);
        cl = 8;
        if (d.Scala != 0)
            DisegnaBarraRiferimento(s, XA[0], 20 * k, e.ValoreRiferimento / d.Scala,
                                    rt::format_number(e.ValoreRiferimento, "0.##") + " " + UnitaDiagramma(v, c), nero);
        cl = 9;
        if (!e.File.empty()) e.Salvata = SalvaImmagineVista(s, c, t.suffisso, tag.c_str());
        cl = 10;
        s.refresh();
        s.set_auto_redraw(true);
        s.set_font(prima);
        cl = 11;
        DisegnaBandaTitolo(s, k, ColoreRGB(240, 240, 240), ColoreRGB(127, 127, 127), 1, 19 * k, 18 * k);
        s.set_font_name("Arial");
        s.set_font_size(8.25);
        s.set_font_bold(true);
        ScriviVista(s, 15 * k, 3 * k, IntestazioneDiagramma(v, c), nero);
        s.set_font(prima);
    });
    return e;
}

int CampataSottoRov(const RisultatiTraveRov& r, const std::vector<double>& XA, double x, int prima) {
    int c = prima;
    for (int i = 0; i <= r.n + 1 && u(i) < XA.size(); ++i) {
        const double L = Luce(r, i);
        if (L > 0 && XA[u(i)] <= x && x <= XA[u(i)] + L) c = i;
    }
    return c;
}

LetturaDiagrammaRov LeggiDiagrammaRov(const RisultatiTraveRov& r, DiagrammaRov v, double w, double h, double x,
                                      double y, int CampataCorrente, const ContestoViste& c) {
    LetturaDiagrammaRov l;
    l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
    const ImpostazioneDiagrammaRov d = ImpostaDiagrammaRov(r, v, w, h);
    const auto& XA = d.XAppoggiVista;
    l.CampataCorrente = CampataSottoRov(r, XA, x, CampataCorrente);
    if (!(XA[0] <= x && x <= XA[u(r.n + 1)] + Luce(r, r.n + 1))) return l;
    l.SullaTrave = true;
    l.Valore = (v == DiagrammaRov::Taglio ? d.Scala * (-y - d.YAsse) : d.Scala * (y + d.YAsse)) + 0.0;
    const int cc = l.CampataCorrente;
    l.Distanza = cc == 0 ? r.LuceSbalzoSin - (x - XA[0]) : x - XA[u(std::clamp(cc, 0, r.n + 1))];
    const VoceDiagrammaRov& t = VoceDiagramma(v);
    const std::string chiusura = v == DiagrammaRov::Cedimenti ? " [mm]"
                                 : v == DiagrammaRov::Pressioni ? std::string(" [") + (c.SI() ? "daN" : "kg") + "/cm\xC2\xB2]"
                                                                : " [" + UnitaDiagramma(v, c) + "]";
    l.ToolTip = "X=" + rt::format_number(l.Distanza, "0") + " [cm]  " + t.etichetta +
                rt::format_number(l.Valore, "0.0") + chiusura;
    return l;
}

LetturaDiagrammaRov MouseMoveDiagrammaRov(platform::Surface& P, const std::vector<platform::Surface*>& altre,
                                          const RisultatiTraveRov& r, DiagrammaRov v, double x, double y,
                                          int CampataCorrente, const ContestoViste& c) {
    LetturaDiagrammaRov l;
    l.CampataCorrente = CampataCorrente;
    rt::run_trapped("06-P" + std::to_string(static_cast<int>(v)) + ".MM: ", [&](int& cl) {
        cl = 1;
        l = LeggiDiagrammaRov(r, v, P.width_pixels(), P.height_pixels(), x, y, CampataCorrente, c);
        cl = 4;
        const double s = P.width_pixels() > 0 ? P.scale_width() / P.width_pixels() : 1;
        MirinoCursore(P, x, y, s, P.scale_width(), P.scale_height());
        cl = 5;
        for (platform::Surface* a : altre) {
            if (!a || a == &P) continue;
            a->set_fill_style(platform::FillStyle::Transparent);
            a->set_auto_redraw(false);
            a->refresh();
            a->set_draw_width(1);
            a->set_draw_style(platform::DrawStyle::Dot);
            a->line(x, 18 * s, x, a->scale_height());
            a->set_draw_style(platform::DrawStyle::Solid);
        }
    });
    return l;
}

}  // namespace dunor
