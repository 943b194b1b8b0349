#include "modules/inverted_beam/drawings/distinta_staffe_rov.h"

#include <algorithm>
#include <cmath>

#include "common/bars/quote.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kTag = "02-VA.DS ";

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

TelaioDistintaRov TelaioDistintaStaffeRov(const TraveRovArmature& t, int larghezza_px, int altezza_px) {
    TelaioDistintaRov l;
    const double Ss = t.LuceSbalzoSin();
    const double Lt = t.LunghezzaTotale() + Ss + t.LuceSbalzoDes();
    const double W = std::max(1, larghezza_px), H = std::max(1, altezza_px);
    l.ScaleWidth = Lt + 170;
    l.ScaleHeight = l.ScaleWidth * H / W;
    l.ScalaPicArm5 = l.ScaleWidth / W;
    l.s = t.AltezzaMax > 0 ? 0.65 * l.ScaleHeight / t.AltezzaMax : 1;
    l.XOrigine = l.ScaleWidth / 2;
    double x1 = l.XOrigine - Lt / 2 + Ss;
    const double resto = std::fmod(std::nearbyint(x1), 10.0);
    if (resto > 0) x1 -= resto;
    l.XPrimoAppoggioVista = x1;
    l.XAppoggiVista.assign(u(t.n + 2), 0);
    l.XAppoggiVista[0] = x1 - Ss;
    if (t.n >= 0) l.XAppoggiVista[1] = x1;
    for (int j = 1; j <= t.n; ++j) l.XAppoggiVista[u(j + 1)] = l.XAppoggiVista[u(j)] + v(t.L, j);
    l.YOrigine = -(6.0 / 7.0) * H * l.ScalaPicArm5;
    l.yA = l.YOrigine - 9 * l.ScalaPicArm5;
    l.y0 = l.yA + 15 * l.ScalaPicArm5;
    return l;
}

std::vector<RigaDistintaRov> RigheDistintaRov(const TraveRovArmature& t, const StatoArmature& a,
                                              const TelaioDistintaRov& l, const SceltaStaffe& sc,
                                              const CopiaDistintaRov& c) {
    std::vector<RigaDistintaRov> righe;
    const StaffeTab& st = a.Staffe;
    const double s = l.s, cf = t.Copriferro, y0 = l.y0;
    const bool copia = c.DisegnoEsecutivo;
    for (int i = 0; i <= t.n + 1; ++i) {
        const int tipo = u(i) < t.TipoSezione.size() ? t.TipoSezione[u(i)] : 0;
        const int b = u(i) < sc.BloccoStaffeCampata.size() ? sc.BloccoStaffeCampata[u(i)] : 0;
        if (v(t.L, i) <= 0 || b < 1 || b > a.NumStaffe || (tipo != 1 && tipo != 2)) continue;
        const double B = v(t.BaseMaggiore, i), Ba = v(t.BaseAnima, i), Ht = v(t.AltezzaTotale, i);
        const double Hs = v(t.H, i), Ha = v(t.AltezzaAla, i);
        RigaDistintaRov r;
        r.campata = i;
        r.blocco = b;
        // A block of legs other than 2 or 4 is sketched as two legs.
        r.bracci = u(i) < sc.NumBracciStaffe.size() && sc.NumBracciStaffe[u(i)] == 4 ? 4 : 2;
        r.m = v(l.XAppoggiVista, i) + v(t.L, i) / 2;
        r.Yb = c.YRifDis - c.MargineDis + c.ScostamentoSezioniDis + cf - t.AltezzaMax;
        if (tipo == 1 && B > Ht) r.Yb += Ht + 40;
        r.staffa = StaffaDelBlocco(st, b, r.bracci, B, cf, Hs);
        const double m = r.m, Yb = r.Yb;
        const bool quattro = r.bracci == 4;
        const double k = st.ChiusuraStaf(b) == 90 ? 2 * s : 0;
        const double Ff = st.FontFiDimBlocco(b), Fq = st.FontQuoDimBlocco(b), Fp = st.FontPosDimBlocco(b);
        const int ns = st.MostraNumSt(b), nl = st.MostraLstaf(b);
        const platform::Font fFi = font_di(st.FontFiNomeBlocco(b), st.FontFiDimBlocco(b), st.FontFiGrassettoBlocco(b));
        const auto cFi = static_cast<platform::Color>(st.FontFiColoreBlocco(b));
        const auto conto = [&](double lunghezza, double centro, double yL, double f) {
            TestoDistintaRov e;
            e.testo = EtichettaStaffe(st.FiBloc(b), lunghezza, ns, nl);
            const double n = static_cast<double>(rt::len(e.testo));
            e.x_pic = centro - f * n * Ff;
            e.y_pic = yL + k;
            e.font = fFi;
            e.colore = cFi;
            return e;
        };
        const auto sul_foglio = [&](std::string testo, double x, double y) {
            TestoDistintaRov e;
            e.testo = std::move(testo);
            e.sul_quadro = false;
            e.copia = true;
            e.x = x;
            e.y = y;
            e.altezza = Ff;
            return e;
        };
        if (tipo == 1) {
            const bool largo = Ht < B;
            GruppoDistinta g;
            g.tipo = GruppoStaffe::Rettangolare;
            double yL = y0 + Hs * s + 2 * Ff * s;
            if (!quattro) {
                g.w = B - 2 * cf;
                g.h = Hs;
                g.OX = m - g.w / 2 * s;
                g.CX = largo ? m - g.w - cf : m + 20 + g.w / 3;
            } else if (largo) {
                g.w = 2.0 / 3.0 * (B - 2 * cf);
                g.h = Hs;
                g.OX = m + (B - 2 * cf) / 2 * s - g.w * s;
                g.CX = m + (B - 2 * cf) / 2 - g.w;
                yL += Hs / 3 * s;
            } else {
                g.w = B - 2 * cf;
                g.h = 2.0 / 3.0 * Hs;
                g.OX = m - g.w / 3 * s;
                g.CX = m - g.w / 3 + 30;
            }
            g.OY = y0;
            g.CY = Yb;
            g.xc = m;
            if (ns == 1 || nl == 1) {
                TestoDistintaRov e = conto(st.LunghezzaStaffa(b), m, yL, 0.5);
                if (copia) {
                    const double n = static_cast<double>(rt::len(e.testo));
                    e.copia = true;
                    e.x = g.CX - (0.88 * n * Ff - B) / 2 - (quattro ? g.w / 2 : 0);
                    e.y = Yb + Ht + (B > Ht ? Hs / 3 : 0);
                    e.altezza = Ff;
                }
                r.etichette.push_back(e);
            }
            r.schizzi.push_back({g, {}});
        } else {
            GruppoDistinta w, f;
            w.tipo = GruppoStaffe::Anima;
            f.tipo = GruppoStaffe::Ala;
            w.w = Ba - 2 * cf;
            f.h = Ha - 2 * cf;
            if (!quattro) {
                w.h = Hs;
                f.w = B - 2 * cf;
                w.OX = m - (w.w + f.w + 20) / 2 * s;
                w.CX = m + 10;
                f.OX = w.OX + (w.w + 20) * s;
                f.CX = w.CX + w.w + 20;
                w.xc = w.OX + w.w * s / 2;
                f.xc = f.OX + f.w * s / 2;
            } else {
                w.h = 2.0 / 3.0 * Hs;
                f.w = 2.0 / 3.0 * (B - 2 * cf);
                const double T4 = 4.0 / 3.0 * w.w + 1.5 * f.w + 20;
                w.OX = m - T4 / 2 * s + w.w / 3 * s;
                w.CX = m + w.w / 3 + 10;
                f.OX = m + T4 / 2 * s - f.w * s;
                f.CX = m + T4 - f.w + 10;
                w.xc = w.OX + w.w * s / 3;
                f.xc = f.OX + f.w * s / 4;
            }
            w.OY = f.OY = y0;
            w.CY = f.CY = Yb;
            if (ns == 1 || nl == 1) {
                r.etichette.push_back(conto(st.LunghezzaStaffa(b), w.xc, y0 + Hs * s + 2 * Ff * s, 0.4));
                const double yf = y0 + (quattro ? 4.0 / 3.0 : 1.0) * f.h * s + 2 * Ff * s;
                r.etichette.push_back(conto(st.LunghezzaStaffaAla(b), f.xc, yf, 0.4));
            }
            if (copia) {
                if (ns == 1)
                    r.etichette.push_back(sul_foglio("St. " + std::string(rt::kDiameterSign) + std::to_string(st.FiBloc(b)),
                                                     w.CX + 2 * w.w, Yb + Hs));
                if (nl == 1) {
                    const std::string lw = "L=" + intero(st.LunghezzaStaffa(b));
                    const std::string lf = "L=" + intero(st.LunghezzaStaffaAla(b));
                    const double nw = static_cast<double>(rt::len(lw)), nf = static_cast<double>(rt::len(lf));
                    r.etichette.push_back(sul_foglio(lw, w.CX - (0.88 * nw * Ff - w.w) / 2 - (quattro ? w.w / 3 : 0),
                                                     Yb + Ht));
                    r.etichette.push_back(sul_foglio(lf, f.CX - (0.88 * nf * Ff - f.w) / 2 - (quattro ? f.w / 3 : 0),
                                                     Yb + (quattro ? 4.0 / 3.0 : 1.0) * f.h + cf));
                }
            }
            r.schizzi.push_back({w, {}});
            r.schizzi.push_back({f, {}});
        }
        // Width, height and position labels of each sketch.
        const platform::Font fQ = font_di(st.FontQuoNomeBlocco(b), st.FontQuoDimBlocco(b), st.FontQuoGrassettoBlocco(b));
        const auto cQ = static_cast<platform::Color>(st.FontQuoColoreBlocco(b));
        const platform::Font fP = font_di(st.FontPosNomeBlocco(b), st.FontPosDimBlocco(b), st.FontPosGrassettoBlocco(b));
        const auto cP = static_cast<platform::Color>(st.FontPosColoreBlocco(b));
        for (SchizzoStaffaRov& z : r.schizzi) {
            const GruppoDistinta& g = z.gruppo;
            if (st.MostraQuoteStaf(b) == 1) {
                TestoDistintaRov tw;
                tw.testo = intero(g.w);
                tw.x_pic = g.OX + g.w / 2 * s - 2 * s;
                tw.y_pic = g.OY;
                tw.font = fQ;
                tw.colore = cQ;
                tw.copia = copia;
                tw.altezza = Fq;
                if (copia) {
                    PosizionaTestoQuota(tw.testo, Fq, 0, "Q_BC");
                    tw.x = g.CX + g.w / 2 - 2 + Vista.DXTesto;
                    tw.y = g.CY + Vista.DYTesto;
                }
                z.testi.push_back(tw);
                TestoDistintaRov th = tw;
                th.testo = intero(g.h);
                th.x_pic = g.OX + g.w * s + s;
                th.y_pic = g.OY + g.h / 2 * s + 2 * s;
                th.angolo = 90;
                if (copia) {
                    PosizionaTestoQuota(th.testo, Fq, 90, "Q_BC");
                    th.x = g.CX + g.w + 1 + Vista.DXTesto;
                    th.y = g.CY + g.h / 2 + 2 + Vista.DYTesto;
                }
                z.testi.push_back(th);
            }
            if (st.MostraPosStaf(b) == 1) {
                TestoDistintaRov tp;
                tp.testo = "Pos." + std::to_string(a.NumFerri + st.NumPosizioneBlocco(b));
                tp.x_pic = g.OX + s;
                tp.y_pic = g.OY + 2 * Fp + 2 * s;
                tp.font = fP;
                tp.colore = cP;
                z.testi.push_back(tp);
            }
        }
        righe.push_back(std::move(r));
    }
    return righe;
}

namespace {

void scrivi(platform::Surface& pic, const TestoDistintaRov& e) {
    if (e.sul_quadro) {
        pic.set_font(e.font);
        pic.set_fore_color(e.colore);
        pic.set_current_x(e.x_pic);
        pic.set_current_y(-e.y_pic);
        pic.print(e.testo);
    }
    if (e.copia) TestoSulFoglio(e.testo, e.x, e.y, e.altezza, e.angolo);
}

}  // namespace

EsitoDistintaRov VistaArm_DistintaStaf(platform::Surface& PicArm5, const TraveRovArmature& t, const StatoArmature& a,
                                       const CopiaDistintaRov& c, const std::vector<int>& bracci) {
    EsitoDistintaRov esito;
    auto& d = Disegno;
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 1;
        TelaioDistintaRov& l = esito.telaio;
        l = TelaioDistintaStaffeRov(t, PicArm5.width_pixels(), PicArm5.height_pixels());
        PicArm5.cls();
        PicArm5.scale(0, 0, l.ScaleWidth, l.ScaleHeight);
        IntestazioneDistinta(PicArm5, l.ScaleWidth, l.ScalaPicArm5, l.XAppoggiVista, t.n, l.yA,
                             l.XPrimoAppoggioVista + t.LunghezzaTotale() + t.LuceSbalzoDes());
        Vista.XOrigine = l.XOrigine;
        Vista.YOrigine = l.YOrigine;
        if (c.DisegnoEsecutivo) d.UsaCoordAss = 1;
        d.ColoreDis = 4;
    });
    esito.scelta = BlocchiMezzeria(esito.telaio.XAppoggiVista, t.L, t.n, a.Staffe, a.NumStaffe, bracci);
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 2;
        esito.righe = RigheDistintaRov(t, a, esito.telaio, esito.scelta, c);
    });
    for (const RigaDistintaRov& r : esito.righe) {
        for (const TestoDistintaRov& e : r.etichette) rt::run_trapped(kTag, [&](int& cl) { cl = 4, scrivi(PicArm5, e); });
        for (const SchizzoStaffaRov& z : r.schizzi) {
            for (const TestoDistintaRov& e : z.testi) rt::run_trapped(kTag, [&](int& cl) { cl = 4, scrivi(PicArm5, e); });
            rt::run_trapped(kTag, [&](int& cl) {
                cl = 5;
                d.ColoreDis = 4;
                DisegnaStaffeGruppo(PicArm5, z.gruppo, r.staffa, esito.telaio.s, esito.telaio.ScalaPicArm5,
                                    c.DisegnoEsecutivo);
            });
        }
    }
    d.ColoreDis = 4;
    if (c.DisegnoEsecutivo) d.UsaCoordAss = 1;
    return esito;
}

}  // namespace dunor
