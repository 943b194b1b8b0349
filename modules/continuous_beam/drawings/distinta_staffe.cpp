#include "modules/continuous_beam/drawings/distinta_staffe.h"

#include <algorithm>
#include <cmath>

#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kTag = "02-VA.DS ";
constexpr std::string_view kSegnoDiametro = "\xC3\xB8";  // ø
constexpr double kMezzoVano = 4;                          // g: half the gap between a T's groups

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double v(const std::vector<double>& a, int i) { return i >= 0 && u(i) < a.size() ? a[u(i)] : 0.0; }

std::string intero(double x) { return rt::format_number(x, "0"); }

platform::Font font_di(const Testo30& nome, float dim, bool grassetto) {
    platform::Font f;
    const std::string n = rt::trim(nome.str());
    if (!n.empty()) f.name = n;
    if (dim > 0) f.size = dim;
    f.bold = grassetto;
    return f;
}

}  // namespace

bool BloccoCopreMezzeria(const TraveArmature& t, const StatoArmature& a, int j, int i) {
    return dunor::BloccoCopreMezzeria(t.XA, t.L, a.Staffe, a.NumStaffe, j, i);
}

SceltaStaffe BlocchiMezzeria(const TraveArmature& t, const StatoArmature& a, const std::vector<int>& bracci) {
    return dunor::BlocchiMezzeria(t.XA, t.L, t.n, a.Staffe, a.NumStaffe, bracci);
}

LayoutDistinta ImpostaDistinta(const TraveArmature& t, int larghezza_px, int altezza_px) {
    LayoutDistinta l;
    const double lt = t.LunghezzaTotale(), ls = t.LuceSbalzoSin(), ld = t.LuceSbalzoDes();
    l.ScaleWidth = lt + ls + ld + 170;
    const double W = std::max(1, larghezza_px), H = std::max(1, altezza_px);
    l.ScaleHeight = l.ScaleWidth * H / W;
    double hmax = 0;
    for (int i = 0; i <= t.n + 1; ++i) hmax = std::max(hmax, v(t.AltezzaTotale, i));
    l.s = l.ScaleWidth / W;
    l.k = hmax > 0 ? 0.65 * l.ScaleHeight / hmax : 1;
    l.XOrigine = l.ScaleWidth / 2;
    // The editor's supports: this picture has the editor's scale width, so the bars and blocks
    // stand over the same abscissas.
    if (t.XA.size() == u(t.n + 2)) l.XAppoggiVista = t.XA;
    else l.XAppoggiVista = AscisseAppoggi(t, l.ScaleWidth);
    l.XPrimoAppoggioVista = l.XAppoggiVista.size() > 1 ? l.XAppoggiVista[1] : 0;
    l.YOrigine = -(6.0 / 7.0) * H * l.s;
    l.y0 = l.YOrigine - 9 * l.s;
    return l;
}

namespace {

// The section of one span as the schedule draws it.
struct SezioneDistinta {
    int tipo;
    double B, Ba, Ht, Hs, Ha;
    bool largo() const { return Ht < B; }
};

// The one group of a rectangular section about the span's midpoint.
GruppoDistinta DisponiStaffaRettangolare(const RigaDistinta& r, const SezioneDistinta& z, bool quattro, double cf,
                                         double k, double yb) {
    const double m = r.m, B = z.B, Hs = z.Hs;
    const bool largo = z.largo();
    GruppoDistinta g;
    g.tipo = GruppoStaffe::Rettangolare;
    g.w = quattro && largo ? 2.0 / 3.0 * (B - 2 * cf) : B - 2 * cf;
    g.h = quattro && !largo ? 2.0 / 3.0 * Hs : Hs;
    if (!quattro) {
        g.OX = m - k * g.w / 2;
        g.CX = m - g.w / 2 + (largo ? 0 : 20);
    } else if (largo) {
        g.OX = m + k * (B - 2 * cf) / 2 - k * g.w;
        g.CX = m + (B - 2 * cf) / 2 - g.w;
    } else {
        g.OX = m - k * g.w / 3;
        g.CX = m - g.w / 3 + 30;
    }
    g.OY = yb;
    g.CY = r.Yc;
    g.xc = m;
    return g;
}

// The web's and the flange's groups of a T section, side by side about the span's midpoint.
void DisponiStaffeT(RigaDistinta& r, const SezioneDistinta& z, bool quattro, double cf, double k, double yb) {
    const double m = r.m, Yc = r.Yc, B = z.B, Hs = z.Hs;
    GruppoDistinta web, ala;
    web.tipo = GruppoStaffe::Anima;
    ala.tipo = GruppoStaffe::Ala;
    const double gg = kMezzoVano;
    web.w = z.Ba - 2 * cf;
    web.h = quattro ? 2.0 / 3.0 * Hs : Hs;
    ala.w = quattro ? 2.0 / 3.0 * (B - 2 * cf) : B - 2 * cf;
    ala.h = z.Ha - 2 * cf;
    const double tt = quattro ? 2 * gg + 4.0 / 3.0 * web.w + 1.5 * ala.w : 2 * gg + web.w + ala.w;
    double d = 0;
    if (!quattro) {
        web.OX = m - k * tt / 2;
        web.CX = m - tt / 2 + 50;
        ala.OX = web.OX + k * (2 * gg + web.w);
        ala.CX = web.CX + 2 * gg + web.w;
        d = web.h - ala.h;
        web.xc = web.OX + k * web.w / 2;
        ala.xc = ala.OX + k * ala.w / 2;
    } else {
        web.OX = m - k * tt / 2 + k * web.w / 3;
        web.CX = m - tt / 2 + web.w / 3 + 50;
        ala.OX = m + k * tt / 2 - k * ala.w;
        ala.CX = m + tt / 2 - ala.w + 55;
        d = Hs - 4.0 / 3.0 * ala.h;
        web.xc = web.OX + k * web.w / 3;
        ala.xc = ala.OX + k * ala.w / 4;
    }
    web.OY = yb;
    web.CY = Yc;
    ala.OY = yb + k * d;
    ala.CY = Yc + d;
    r.gruppi.push_back(web);
    r.gruppi.push_back(ala);
}

// Diameter and length labels of block j, on the picture's row `riga_etichette` and in the copy.
void AggiungiEtichetteStaffe(RigaDistinta& r, const StaffeTab& st, int j, const SezioneDistinta& z, bool quattro,
                             double k, double riga_etichette, bool copia) {
    const double m = r.m, Yc = r.Yc;
    const platform::Font fFi = font_di(st.FontFiNomeBlocco(j), st.FontFiDimBlocco(j), st.FontFiGrassettoBlocco(j));
    const auto cFi = static_cast<platform::Color>(st.FontFiColoreBlocco(j));
    const double hFi = st.FontFiDimBlocco(j);
    const std::string fi = "St. " + std::string(kSegnoDiametro) + std::to_string(st.FiBloc(j));
    const int ns = st.MostraNumSt(j), nl = st.MostraLstaf(j);
    const auto etichetta = [&](double L) { return EtichettaStaffe(st.FiBloc(j), L, ns, nl); };
    if (ns != 1 && nl != 1) return;
    if (z.tipo == 1) {
        TestoDistinta e;
        e.testo = etichetta(st.LunghezzaStaffa(j));
        const double n = static_cast<double>(rt::len(e.testo));
        e.x_pic = m - 0.5 * n * hFi;
        e.y_pic = riga_etichette;
        e.font = fFi;
        e.colore = cFi;
        e.copia = copia;
        const GruppoDistinta& g = r.gruppi[0];
        e.x = g.CX + (z.B - 0.88 * n * hFi) / 2 - (quattro ? g.w / 2 : 0);
        e.y = Yc + z.Ht + (z.largo() ? z.Hs / 3 : 0);
        e.altezza = hFi;
        r.etichette.push_back(e);
        return;
    }
    const double lungh[2] = {st.LunghezzaStaffa(j), st.LunghezzaStaffaAla(j)};
    for (int q = 0; q < 2; ++q) {
        TestoDistinta e;
        e.testo = etichetta(lungh[q]);
        const double n = static_cast<double>(rt::len(e.testo));
        e.x_pic = r.gruppi[u(q)].xc - k * 0.4 * n * hFi;
        e.y_pic = riga_etichette;
        e.font = fFi;
        e.colore = cFi;
        r.etichette.push_back(e);
    }
    // In the copy: the diameter once, each length under its own group.
    if (!copia) return;
    const GruppoDistinta& w1 = r.gruppi[0];
    const GruppoDistinta& w2 = r.gruppi[1];
    if (ns == 1) {
        TestoDistinta e;
        e.testo = fi;
        e.copia = true;
        e.x = w1.CX + 2 * w1.w;
        e.y = Yc;
        e.altezza = hFi;
        e.x_pic = std::nan("");  // copy only
        r.etichette.push_back(e);
    }
    if (nl == 1) {
        for (int q = 0; q < 2; ++q) {
            const GruppoDistinta& g = q == 0 ? w1 : w2;
            TestoDistinta e;
            e.testo = "L=" + intero(lungh[q]);
            const double n = static_cast<double>(rt::len(e.testo));
            e.copia = true;
            e.x = g.CX + (g.w - 0.88 * n * hFi) / 2 - (quattro ? g.w / 3 : 0);
            e.y = Yc + z.Ht;
            e.altezza = hFi;
            e.x_pic = std::nan("");
            r.etichette.push_back(e);
        }
    }
}

// Dimensions and position label of each group of block j; `num_ferri` bars come before the
// stirrups' positions.
void AggiungiTestiGruppi(RigaDistinta& r, const StaffeTab& st, int j, int num_ferri, double k, bool copia) {
    const platform::Font fQ = font_di(st.FontQuoNomeBlocco(j), st.FontQuoDimBlocco(j), st.FontQuoGrassettoBlocco(j));
    const auto cQ = static_cast<platform::Color>(st.FontQuoColoreBlocco(j));
    const double hQ = st.FontQuoDimBlocco(j);
    const platform::Font fP = font_di(st.FontPosNomeBlocco(j), st.FontPosDimBlocco(j), st.FontPosGrassettoBlocco(j));
    const auto cP = static_cast<platform::Color>(st.FontPosColoreBlocco(j));
    for (const GruppoDistinta& g : r.gruppi) {
        std::vector<TestoDistinta> tg;
        if (st.MostraQuoteStaf(j) == 1) {
            TestoDistinta tw;
            tw.testo = intero(g.w);
            tw.x_pic = g.OX + k * g.w / 2 - 2 * k;
            tw.y_pic = g.OY;
            tw.font = fQ;
            tw.colore = cQ;
            tw.copia = copia;
            tw.altezza = hQ;
            if (copia) {
                PosizionaTestoQuota(tw.testo, hQ, 0, "Q_BC");
                tw.x = g.CX + g.w / 2 - 2 + Vista.DXTesto;
                tw.y = g.CY + Vista.DYTesto;
            }
            tg.push_back(tw);
            TestoDistinta th;
            th.testo = intero(g.h);
            th.x_pic = g.OX + k * g.w + k;
            th.y_pic = g.OY + k * g.h / 2 + 2 * k;
            th.font = fQ;
            th.colore = cQ;
            th.copia = copia;
            th.altezza = hQ;
            th.angolo = 90;
            if (copia) {
                PosizionaTestoQuota(th.testo, hQ, 90, "Q_BC");
                th.x = g.CX + g.w + 1 + Vista.DXTesto;
                th.y = g.CY + g.h / 2 + 2 + Vista.DYTesto;
            }
            tg.push_back(th);
        }
        if (st.MostraPosStaf(j) == 1) {
            TestoDistinta tp;
            tp.testo = "Pos." + std::to_string(num_ferri + st.NumPosizioneBlocco(j));
            tp.x_pic = g.OX + k;
            tp.y_pic = g.OY + 2 * k + 2 * st.FontPosDimBlocco(j);
            tp.font = fP;
            tp.colore = cP;
            tg.push_back(tp);
        }
        r.testi_gruppo.push_back(tg);
    }
}

}  // namespace

std::vector<RigaDistinta> RigheDistinta(const TraveArmature& t, const StatoArmature& a, const LayoutDistinta& l,
                                        const SceltaStaffe& sc, const CopiaDistinta& c) {
    std::vector<RigaDistinta> righe;
    const auto& st = a.Staffe;
    const double k = l.k, s = l.s, cf = t.Copriferro;
    const double yb = l.y0 + 15 * s;
    for (int i = 0; i <= t.n + 1; ++i) {
        const int tipo = i >= 0 && u(i) < t.TipoSezione.size() ? t.TipoSezione[u(i)] : 0;
        const SezioneDistinta z{tipo,
                                v(t.BaseMaggiore, i),
                                v(t.BaseAnima, i),
                                v(t.AltezzaTotale, i),
                                v(t.H, i),
                                v(t.AltezzaAla, i)};
        RigaDistinta r;
        r.campata = i;
        r.Yc = c.YRifDis - c.MargineDis + c.AltezzaMaxDisegno + cf;
        if (tipo == 1 && z.B > z.Ht) r.Yc += z.Ht + 15;
        r.m = v(l.XAppoggiVista, i) + v(t.L, i) / 2;
        const int j = u(i) < sc.BloccoStaffeCampata.size() ? sc.BloccoStaffeCampata[u(i)] : 0;
        if (j < 1 || j > a.NumStaffe || v(t.L, i) <= 0 || (tipo != 1 && tipo != 2)) continue;
        r.blocco = j;
        r.bracci = u(i) < sc.NumBracciStaffe.size() ? sc.NumBracciStaffe[u(i)] : st.BracBloc(j);
        r.e = st.ChiusuraStaf(j) == 90 ? 2 : 0;
        r.staffa = StaffaDelBlocco(st, j, r.bracci, z.B, cf, z.Hs);
        const bool quattro = r.bracci == 4;
        if (tipo == 1) r.gruppi.push_back(DisponiStaffaRettangolare(r, z, quattro, cf, k, yb));
        else DisponiStaffeT(r, z, quattro, cf, k, yb);
        r.yl = yb + k * z.Hs + 2 * k * st.FontFiDimBlocco(j);
        if (tipo == 1 && z.largo() && quattro) r.yl += k * z.Hs / 3;
        // The labels' row on the picture; a row that would reach into the title band (a tall
        // section fills the picture) goes to the first row under the band instead.
        const double riga_etichette = std::min(r.yl + k * r.e, -20 * s);
        AggiungiEtichetteStaffe(r, st, j, z, quattro, k, riga_etichette, c.DisegnoEsecutivo);
        AggiungiTestiGruppi(r, st, j, a.NumFerri, k, c.DisegnoEsecutivo);
        righe.push_back(std::move(r));
    }
    return righe;
}

namespace {

void scrivi(platform::Surface& pic, const TestoDistinta& e) {
    if (!std::isnan(e.x_pic)) {
        pic.set_font(e.font);
        pic.set_fore_color(e.colore);
        pic.set_current_x(e.x_pic);
        pic.set_current_y(-e.y_pic);
        pic.print(e.testo);
    }
    if (e.copia) TestoSulFoglio(e.testo, e.x, e.y, e.altezza, e.angolo);
}

}  // namespace

EsitoDistinta VistaArm_DistintaStaf(platform::Surface& pic, const TraveArmature& t, const StatoArmature& a,
                                    const CopiaDistinta& c, const std::vector<int>& bracci) {
    EsitoDistinta esito;
    auto& d = Disegno;
    platform::Surface* prima = d.PicDisegno;
    struct Ripristino {
        platform::Surface* p;
        ~Ripristino() { Disegno.PicDisegno = p; }
    } ripristino{prima};
    int passo = 0;
    rt::run_trapped(kTag, [&](int& cl) {
        cl = passo = 1;
        LayoutDistinta& l = esito.layout;
        l = ImpostaDistinta(t, pic.width_pixels(), pic.height_pixels());
        pic.cls();
        pic.scale(0, 0, l.ScaleWidth, l.ScaleHeight);
        const double s = l.s;
        Vista.XOrigine = l.XOrigine;
        Vista.YOrigine = l.YOrigine;
        IntestazioneDistinta(pic, l.ScaleWidth, s, l.XAppoggiVista, t.n, l.y0,
                             l.XPrimoAppoggioVista + t.LunghezzaTotale() + t.LuceSbalzoDes());
        if (c.DisegnoEsecutivo) d.UsaCoordAss = 1;
        d.ColoreDis = 4;
    });
    esito.scelta = BlocchiMezzeria(t, a, bracci);
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 2;
        esito.righe = RigheDistinta(t, a, esito.layout, esito.scelta, c);
    });
    for (const RigaDistinta& r : esito.righe) {
        for (const TestoDistinta& e : r.etichette)
            rt::run_trapped(kTag, [&](int& cl) {
                cl = 4;
                scrivi(pic, e);
            });
        for (std::size_t q = 0; q < r.gruppi.size(); ++q) {
            if (q < r.testi_gruppo.size())
                for (const TestoDistinta& e : r.testi_gruppo[q])
                    rt::run_trapped(kTag, [&](int& cl) {
                        cl = 4;
                        scrivi(pic, e);
                    });
            rt::run_trapped(kTag, [&](int& cl) {
                cl = 5;
                d.ColoreDis = 4;
                DisegnaStaffeGruppo(pic, r.gruppi[q], r.staffa, esito.layout.k, esito.layout.s, c.DisegnoEsecutivo);
            });
        }
    }
    d.ColoreDis = 4;
    if (c.DisegnoEsecutivo) d.UsaCoordAss = 1;
    return esito;
}

}  // namespace dunor
