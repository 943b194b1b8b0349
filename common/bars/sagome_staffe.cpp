#include "common/bars/sagome_staffe.h"

#include <cmath>

#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/bars/quote.h"
#include "common/stato_vista.h"
#include "runtime/format.h"
#include "runtime/math.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {
double elemento(const std::vector<double>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0.0;
}
constexpr platform::Color rgb(int r, int g, int b) {
    return static_cast<platform::Color>(r) | (static_cast<platform::Color>(g) << 8) |
           (static_cast<platform::Color>(b) << 16);
}
}  // namespace

bool BloccoCopreMezzeria(const std::vector<double>& XA, const std::vector<double>& L, const StaffeTab& st,
                         int NumStaffe, int j, int i) {
    if (j < 1 || j > NumStaffe) return false;
    const double m = elemento(XA, i) + elemento(L, i) / 2;
    return st.XVerticeBlocco(j, 1) <= m && m <= st.XVerticeBlocco(j, 2);
}

SceltaStaffe BlocchiMezzeria(const std::vector<double>& XA, const std::vector<double>& L, int n, const StaffeTab& st,
                             int NumStaffe, const std::vector<int>& bracci) {
    SceltaStaffe sc;
    const auto m = static_cast<std::size_t>(n + 2);
    sc.NumBracciStaffe.assign(m, 2);
    for (std::size_t i = 0; i < m && i < bracci.size(); ++i) sc.NumBracciStaffe[i] = bracci[i];
    sc.BloccoStaffeCampata.assign(m, 0);
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 1; j <= NumStaffe; ++j)
            if (BloccoCopreMezzeria(XA, L, st, NumStaffe, j, i)) {
                sc.NumBracciStaffe[static_cast<std::size_t>(i)] = st.BracBloc(j);
                sc.BloccoStaffeCampata[static_cast<std::size_t>(i)] = j;
            }
    return sc;
}

std::string EtichettaStaffe(int FiBloc, double lunghezza, int MostraNumSt, int MostraLstaf) {
    const std::string fi = "St. " + std::string(rt::kDiameterSign) + std::to_string(FiBloc);
    const std::string l = rt::format_number(lunghezza, "0");
    if (MostraNumSt == 1 && MostraLstaf == 1) return fi + "  L=" + l;
    if (MostraNumSt == 1) return fi;
    if (MostraLstaf == 1) return " L=" + l;
    return {};
}

void IntestazioneDistinta(platform::Surface& pic, double ScaleWidth, double s, const std::vector<double>& X, int n,
                          double y0, double xfine) {
    pic.box(0, 0, ScaleWidth, 18 * s, rgb(120, 120, 120), true);
    pic.box(0, 0, ScaleWidth - s, 18 * s, rgb(147, 147, 147));
    platform::Font f = pic.font();
    f.size = 8.25;
    f.bold = true;
    pic.set_font(f);
    pic.set_fore_color(rgb(255, 255, 255));
    pic.set_current_x(15 * s);
    pic.set_current_y(3 * s);
    pic.print("Distinta Staffe ");
    f.size = 8.25;
    pic.set_font(f);
    pic.set_draw_width(2);
    pic.line(elemento(X, 0), -y0, xfine, -y0, platform::qb_color(0));
    pic.set_draw_width(1);
    const platform::Color grigio = platform::qb_color(8);
    for (int i = 1; i <= n + 1; ++i) {
        const double xa = elemento(X, i);
        pic.line(xa, -y0, xa + 10 * s, -(y0 - 10 * s), grigio);
        pic.line(xa + 10 * s, -(y0 - 10 * s), xa - 10 * s, -(y0 - 10 * s), grigio);
        pic.line(xa - 10 * s, -(y0 - 10 * s), xa, -y0, grigio);
    }
}

SagomaStaffa ContornoStaffa(double w, double h, int chiusura, double r, double L) {
    SagomaStaffa sg;
    const auto tratto = [&](double x1, double y1, double x2, double y2) { sg.tratti.push_back({x1, y1, x2, y2}); };
    const double q = 1 / std::sqrt(2.0);
    if (chiusura == 135 || chiusura == 180) {
        sg.valida = true;
        tratto(0, 0, w, 0);
        tratto(w, 0, w, h);
        tratto(w, h, r, h);
        tratto(0, h - r, 0, 0);
        const double cx = r, cy = h - r;
        if (chiusura == 135) {
            sg.archi.push_back({cx, cy, r, rt::kPi / 4, 5 * rt::kPi / 4});
            const double ax = cx + r * q, ay = cy + r * q;
            tratto(ax, ay, ax + L * q, ay - L * q);
            const double bx = cx - r * q, by = cy - r * q;
            tratto(bx, by, bx + L * q, by - L * q);
        } else {
            sg.archi.push_back({cx, cy, r, 0, 3 * rt::kPi / 2});
            tratto(r, h - 2 * r, L, h - 2 * r);
            tratto(2 * r, h - r, 2 * r, h - L);
        }
        sg.gancio = sg.tratti.back();
    } else if (chiusura == 90) {
        sg.valida = true;
        tratto(0, 0, 0, h);
        tratto(0, 0, w, 0);
        tratto(w, 0, w, h);
        tratto(w - 2, h + 2, -2, h + 2);
        tratto(w - 2, h + 2, w - 2, h + 2 - L);
        tratto(-2, h + 2, -2, h + 2 - L);
        sg.gancio = sg.tratti[4];
    }
    return sg;
}

Spostamento SpostamentoSecondaStaffa(GruppoStaffe g, double w, double h, double base_maggiore, double copriferro,
                                     double altezza_staffa) {
    switch (g) {
        case GruppoStaffe::Rettangolare: return {-(base_maggiore - 2 * copriferro) / 3, altezza_staffa / 3};
        case GruppoStaffe::Anima: return {-w / 3, h / 2};
        case GruppoStaffe::Ala: return {-w / 2, h / 3};
    }
    return {};
}

TestoGancio TestoLunghezzaGancio(const SagomaStaffa& sg, int chiusura, double L, double ox, double oy, double cx,
                                 double cy, double k, double s, double F, double altezza) {
    TestoGancio t;
    t.testo = rt::number_text(L);
    const double n = static_cast<double>(rt::len(t.testo));
    const TrattoSagoma& b = sg.gancio;
    const double mx = (b.x1 + b.x2) / 2, my = (b.y1 + b.y2) / 2;
    if (chiusura == 135) {
        t.x_pic = ox + k * mx - 2 * s;
        t.y_pic = oy + k * my + F * s;
        t.x = cx + b.x2;
        t.y = cy + b.y2 - 2;
        t.angolo = -45;
    } else if (chiusura == 180) {
        t.x_pic = ox + k * mx - k;
        t.y_pic = oy + k * my + k;
        t.x = cx + b.x2 + 2;
        t.y = cy + b.y2;
        t.angolo = 0;
    } else if (chiusura == 90) {
        t.x_pic = ox + k * b.x1 - 8 * s * n;
        t.y_pic = oy + k * my + F * s / 2;
        PosizionaTestoQuota(t.testo, altezza, 90, "Q_AC");
        t.x = cx + mx + Vista.DXTesto;
        t.y = cy + my + Vista.DYTesto;
        t.angolo = 90;
    }
    return t;
}

StaffaGruppo StaffaDelBlocco(const StaffeTab& st, int j, int bracci, double base_maggiore, double copriferro,
                             double altezza_staffa) {
    StaffaGruppo g;
    g.chiusura = st.ChiusuraStaf(j);
    g.lancio = st.LancStaf(j);
    g.mostra_quote = st.MostraQuoteStaf(j);
    g.font_quote.name = rt::trim(st.FontQuoNomeBlocco(j).str());
    g.font_quote.size = st.FontQuoDimBlocco(j);
    g.font_quote.bold = st.FontQuoGrassettoBlocco(j);
    g.colore_quote = static_cast<platform::Color>(st.FontQuoColoreBlocco(j));
    g.altezza_quote = st.FontQuoDimBlocco(j);
    g.bracci = bracci;
    g.base_maggiore = base_maggiore;
    g.copriferro = copriferro;
    g.altezza_staffa = altezza_staffa;
    return g;
}

void TestoSulFoglio(const std::string& testo, double x, double y, double altezza, double angolo) {
    auto& d = Disegno;
    d.TestoDis = testo;
    d.XTesto = x;
    d.YTesto = y;
    d.AltezzaTesto = altezza;
    d.AngoloTesto = angolo;
    Testo();
}

namespace {

// One stirrup with its corner at (ox, oy) on the picture and (cx, cy) in the copy.
void disegna_staffa(platform::Surface& pic, const SagomaStaffa& sg, double ox, double oy, double cx, double cy,
                    double k, bool copia) {
    auto& d = Disegno;
    const platform::Color rosso = platform::qb_color(4);
    pic.set_draw_width(1);
    for (const auto& t : sg.tratti) {
        pic.line(ox + k * t.x1, -(oy + k * t.y1), ox + k * t.x2, -(oy + k * t.y2), rosso);
        if (copia) {
            d.UsaCoordAss = 1;
            d.ColoreDis = 4;
            d.X1Ass = cx + t.x1;
            d.Y1Ass = cy + t.y1;
            d.X2Ass = cx + t.x2;
            d.Y2Ass = cy + t.y2;
            Linea();
        }
    }
    for (const auto& a : sg.archi) {
        pic.arc(ox + k * a.xc, -(oy + k * a.yc), k * a.raggio, a.inizio, a.fine, rosso);
        if (copia) {
            Arco(cx + a.xc, -(cy + a.yc), a.raggio, 4, a.inizio, a.fine);
            if (d.EsportazioneDXF && !d.DisegnoSuSchermo)
                ArcoDXF(cx + a.xc, -(cy + a.yc), a.raggio, a.inizio * 180 / rt::kPi, a.fine * 180 / rt::kPi);
        }
    }
}

}  // namespace

void DisegnaStaffeGruppo(platform::Surface& pic, const GruppoDistinta& g, const StaffaGruppo& sf, double k, double s,
                         bool copia) {
    const SagomaStaffa sg = ContornoStaffa(g.w, g.h, sf.chiusura, kRaggioPiegaStaffa, sf.lancio);
    if (!sg.valida) return;
    disegna_staffa(pic, sg, g.OX, g.OY, g.CX, g.CY, k, copia);
    if (sf.mostra_quote == 1) {
        pic.set_font(sf.font_quote);
        const double F = pic.font().size;
        const TestoGancio t =
            TestoLunghezzaGancio(sg, sf.chiusura, sf.lancio, g.OX, g.OY, g.CX, g.CY, k, s, F, sf.altezza_quote);
        pic.set_fore_color(sf.colore_quote);
        pic.set_current_x(t.x_pic);
        pic.set_current_y(-t.y_pic);
        pic.print(t.testo);
        if (copia) TestoSulFoglio(t.testo, t.x, t.y, sf.altezza_quote, t.angolo);
    }
    if (sf.bracci == 4) {
        const Spostamento sp =
            SpostamentoSecondaStaffa(g.tipo, g.w, g.h, sf.base_maggiore, sf.copriferro, sf.altezza_staffa);
        disegna_staffa(pic, sg, g.OX + k * sp.dx, g.OY + k * sp.dy, g.CX + sp.dx, g.CY + sp.dy, k, copia);
    }
}

}  // namespace dunor
