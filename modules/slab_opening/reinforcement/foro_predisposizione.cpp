#include "modules/slab_opening/reinforcement/foro_predisposizione.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/bars/lunghezza_ferro.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "runtime/checked.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

const TraveForo& Trave(const RisultatiForo& r, TraveFerriForo t) {
    switch (t) {
    case TraveFerriForo::Sup: return r.Sup;
    case TraveFerriForo::Sin: return r.Sin;
    case TraveFerriForo::Inf: return r.Inf;
    case TraveFerriForo::Des: return r.Des;
    }
    return r.Sup;
}

bool Orizzontale(TraveFerriForo t) { return t == TraveFerriForo::Sup || t == TraveFerriForo::Inf; }

// One group of a bar text: "3ø14" → 3, 14.
struct GruppoTesto {
    int n = 0, fi = 0;
};

// The groups of a text such as "3ø14+2ø12", each bar with its own diameter; a group whose
// diameter does not read keeps the default one (0 here, the caller's FiMinPrinc).
std::vector<GruppoTesto> GruppiDelTesto(const std::string& testo) {
    std::vector<GruppoTesto> g;
    const std::string segno(rt::kDiameterSign);
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('+', inizio);
        if (fine == std::string::npos) fine = testo.size();
        const std::string parte = rt::trim(std::string_view(testo).substr(inizio, fine - inizio));
        const std::size_t p = parte.find(segno);
        if (p != std::string::npos) {
            GruppoTesto x;
            x.n = std::atoi(parte.substr(0, p).c_str());
            x.fi = std::atoi(parte.substr(p + segno.size()).c_str());
            if (x.n > 0) g.push_back(x);
        }
        inizio = fine + 1;
    }
    return g;
}

std::string TestoLunghezza(double L) { return rt::format_number(L, "0"); }

double LarghezzaPx(const MisureVisteFerriForo& m, std::string_view t) {
    if (m.LarghezzaTestoPx) return m.LarghezzaTestoPx(t);
    return 0.6 * m.AltezzaTestoPx * static_cast<double>(t.size());
}

}  // namespace

bool TraveSpezzataForo(int tipo_foro, TraveFerriForo t) {
    switch (tipo_foro) {
    case 1: return t == TraveFerriForo::Sup || t == TraveFerriForo::Des;
    case 2: return t == TraveFerriForo::Inf || t == TraveFerriForo::Des;
    case 3: return t == TraveFerriForo::Sin || t == TraveFerriForo::Inf;
    case 4: return t == TraveFerriForo::Sup || t == TraveFerriForo::Sin;
    default: return false;
    }
}

double LunghezzaNettaTraveForo(const DatiForo& d, const RisultatiForo& r, TraveFerriForo t) {
    return Orizzontale(t) ? d.v(kForoLuceForoX) + r.Sin.LarghezzaNetta + r.Des.LarghezzaNetta
                          : d.v(kForoLuceForoY) + r.Inf.LarghezzaNetta + r.Sup.LarghezzaNetta;
}

TelaioFerriForo TelaioFerriDiForo(const DatiForo& d, const RisultatiForo& r, const MisureVisteFerriForo& m) {
    TelaioFerriForo f;
    const double w = m.LarghezzaPic > 0 ? m.LarghezzaPic : 1;
    // Each view holds its beam's whole length and 20 cm either side, shifted left by half the
    // scroll bar that covers its right edge.
    const double lh = d.v(kForoLuceForoX) + r.Sin.Base + r.Des.Base;
    f.ScaleWidthOriz = 40 + lh;
    f.ScaleHeightOriz = f.ScaleWidthOriz * m.AltezzaPic / w;
    f.ScalaFeTraOriz = f.ScaleWidthOriz / w;
    f.XOrigineOriz = f.ScaleWidthOriz / 2;
    f.OrigineXFeTraOriz = f.XOrigineOriz - lh / 2 - m.LarghezzaVScroll5 / 2;
    f.YOrigineOriz = -18 * f.ScalaFeTraOriz;
    f.OrigineYFeTraOriz = f.YOrigineOriz - 40;

    const double lv = d.v(kForoLuceForoY) + r.Sup.Base + r.Inf.Base;
    f.ScaleWidthVert = 40 + lv;
    f.ScaleHeightVert = f.ScaleWidthVert * m.AltezzaPic / w;
    f.ScalaFeTraVert = f.ScaleWidthVert / w;
    f.XOrigineVert = f.ScaleWidthVert / 2;
    f.OrigineXFeTraVert = f.XOrigineVert - lv / 2 - m.LarghezzaVScroll6 / 2;
    f.YOrigineVert = -18 * f.ScalaFeTraVert;
    f.OrigineYFeTraVert = f.YOrigineVert - 40;

    f.AltezzaTesto = m.AltezzaTestoPx * f.ScalaFeTraVert;
    const double yb = f.OrigineYFeTraVert - d.v(kForoAltezzaSolaio) - 10 * f.ScalaFeTraVert;
    const long long q = static_cast<long long>(std::floor(yb));
    f.Y0 = static_cast<double>(q - q % 5 - 30);  // the remainder keeps the sign of q
    return f;
}

void PreparaTabelleForo(StatoArmature& a, const RisultatiForo& r) {
    int n = 0;
    for (const TraveForo* t : {&r.Sup, &r.Sin, &r.Inf, &r.Des}) n += std::max(0, t->NumFerriSup) + std::max(0, t->NumFerriInf);
    a.Ferri.Dimensiona(std::max(kMaxFerriLongForo, n), 6);
    a.Staffe.Dimensiona(kMaxBlocchiStaffeForo);
    a.NumFerri = 0;
    a.NumStaffe = 0;
    a.FerroSel = 0;
    a.StaffaSel = 0;
    a.TipoSelezione.clear();
}

void QuotatureLong(StatoArmature& a, double k, double th, double tw) {
    auto& f = a.Ferri;
    const int n = a.NumFerri;
    if (n < 1 || n > f.Capacita() || f.NumVertici(n) != 4) return;
    const double x1 = f.XVertice(n, 1), y1 = f.YVertice(n, 1), x2 = f.XVertice(n, 2), y2 = f.YVertice(n, 2);
    const double x3 = f.XVertice(n, 3), y3 = f.YVertice(n, 3), x4 = f.XVertice(n, 4), y4 = f.YVertice(n, 4);
    f.LunghezzaFerro(n) = (x2 - x1) + (x4 - x3);
    f.XEtichettaPos(n) = x1 + 3;
    f.YEtichettaPos(n) = y1 + 1.1 * th * k;
    // Both pieces carry both anchorages and both end legs, as the length rule after an edit does.
    const double e = f.LancSin(n) + f.LancDes(n) + std::hypot(f.DeltaXSin(n), f.DeltaYSin(n)) +
                     std::hypot(f.DeltaXDes(n), f.DeltaYDes(n));
    const double l1 = std::hypot(x2 - x1, y2 - y1) + e;
    const double l2 = std::hypot(x4 - x3, y4 - y3) + e;
    f.EtichettaFe1(n) = TestoFerroLunghezza(f.NumFerriGruppo(n), f.Diametro(n), l1);
    f.EtichettaFe2(n) = TestoFerroLunghezza(f.NumFerriGruppo(n), f.Diametro(n), l2);
    f.TestoFerro(n) = TestoFerroLunghezza(f.NumFerriGruppo(n), f.Diametro(n), l1 + l2);
    f.XEtichettaFe1(n) = (x1 + x2) / 2 - tw * 2 / 3;
    f.YEtichettaFe1(n) = y1 + 1.3 * th * k;
    f.XEtichettaFe2(n) = (x3 + x4) / 2 - tw / 2;
    f.YEtichettaFe2(n) = y3 + 1.3 * th * k;
}

EsitoPredisposizioneForo PredisposizioneFerri(StatoArmature& a, const DatiForo& d, const RisultatiForo& r,
                                             const ParametriFerriForo& p, const MisureVisteFerriForo& m) {
    EsitoPredisposizioneForo esito;
    const TelaioFerriForo tel = TelaioFerriDiForo(d, r, m);
    esito.telaio = tel;
    const double t = tel.OrigineXFeTraVert;
    const double c = p.Copriferro, an = p.AncorL, th = tel.AltezzaTesto;
    const int tipo = std::clamp(d.TipoForo, 0, 4);

    ContestoRigheForo cx;
    cx.OrigineXFeTraVert = t;
    cx.ScalaFeTraVert = tel.ScalaFeTraVert;
    cx.Copriferro = c;
    cx.FiMinPrinc = p.FiMinPrinc;
    cx.FiMinStaf = p.FiMinStaf;
    cx.AncStaf = p.AncStaf;
    cx.AltezzaTesto = th;
    cx.LarghezzaTesto = [&](std::string_view s) { return LarghezzaPx(m, s) * tel.ScalaFeTraVert; };

    auto& f = a.Ferri;
    double yrun_prec = tel.Y0;
    bool pieno = false;
    for (TraveFerriForo tr : {TraveFerriForo::Sup, TraveFerriForo::Sin, TraveFerriForo::Inf, TraveFerriForo::Des}) {
        const TraveForo& b = Trave(r, tr);
        const bool oriz = Orizzontale(tr);
        const double k = oriz ? tel.ScalaFeTraOriz : tel.ScalaFeTraVert;
        const double L = LunghezzaNettaTraveForo(d, r, tr);
        const bool spezzata = TraveSpezzataForo(tipo, tr);
        double inizio = t;
        if (oriz && r.Sin.DiBordo) inizio = t + d.v(kForoBaseTraveBordoSin);
        if (!oriz && r.Inf.DiBordo) inizio = t + d.v(kForoBaseTraveBordoInf);
        const double X1 = inizio + c, X2 = inizio + L - c;
        cx.LunghezzaNettaTrave = L;

        // The far and near widths the outline steps by.
        double W, V, B, F, minimo;
        if (oriz) {
            W = r.Sin.LarghezzaNetta;
            V = d.v(kForoDistXVertice);
            B = r.Sin.Base;
            F = r.DistanzaForoDes < r.Des.Base ? r.Des.Base : r.Des.LarghezzaNetta;
            minimo = r.XMinForo;
        } else {
            W = r.Inf.LarghezzaNetta;
            V = d.v(kForoDistYVertice);
            B = r.Inf.Base;
            F = r.DistanzaForoSup < r.Sup.Base ? r.Sup.Base : r.Sup.LarghezzaNetta;
            minimo = r.YMinForo;
        }
        const double vicino = minimo < B ? X1 + V - B : X1 + V;

        double yrun = yrun_prec;
        for (int faccia = 0; faccia < 2 && !pieno; ++faccia) {
            const bool sup = faccia == 0;
            const std::string& testo = sup ? b.DescrFerriSup : b.DescrFerriInf;
            double ylast = sup ? tel.Y0 : yrun;
            int i = 0;
            const std::vector<GruppoTesto> gruppi = rt::trim(testo).empty() ? std::vector<GruppoTesto>{}
                                                                            : GruppiDelTesto(testo);
            for (const GruppoTesto& g : gruppi) {
                for (int j = 0; j < g.n; ++j) {
                    if (a.NumFerri + 1 > f.Capacita()) {
                        esito.messaggio = "Numero massimo di ferri superato.";
                        pieno = true;
                        break;
                    }
                    ++i;
                    const double Y = (sup ? tel.Y0 : yrun) - (i - 1) * (30 + an / 2) * k;
                    ylast = Y;
                    ++a.NumFerri;
                    const int n = a.NumFerri;
                    cx.YCursore = Y;
                    LeggiFerroForo(a, cx, sup ? "dir_sup" : "dir_inf");
                    f.XVertice(n, 1) = X1;
                    f.YVertice(n, 1) = Y;
                    f.XVertice(n, 2) = X2;
                    f.YVertice(n, 2) = Y;
                    f.NumVertici(n) = 2;
                    f.NumFerriGruppo(n) = 1;
                    if (g.fi > 0) f.Diametro(n) = g.fi;
                    f.LancSin(n) = f.LancDes(n) = 0;
                    f.DeltaXSin(n) = f.DeltaXDes(n) = 0;
                    f.DeltaYSin(n) = f.DeltaYDes(n) = sup ? -an : an;
                    f.EstremoSin(n) = f.EstremoDes(n) = sup ? 270.0 : 90.0;
                    f.LunghezzaFerro(n) = X2 - X1;
                    const double tot = f.LunghezzaFerro(n) + f.LancSin(n) + f.LancDes(n) +
                                       std::hypot(f.DeltaXSin(n), f.DeltaYSin(n)) +
                                       std::hypot(f.DeltaXDes(n), f.DeltaYDes(n));
                    esito.LunghezzaTotale = tot;
                    const std::string campione = "2f10   L=" + TestoLunghezza(tot);
                    f.XEtichettaPos(n) = X1 + 3;
                    f.YEtichettaPos(n) = Y + 1.1 * th * k;
                    f.XEtichettaFi(n) = (X1 + X2) / 2 - static_cast<double>(campione.size()) * k / 2;
                    f.YEtichettaFi(n) = Y + (oriz ? 1.3 : 1.4) * th * k;
                    f.TestoFerro(n) = TestoFerroLunghezza(1, f.Diametro(n), tot);
                    if (!spezzata) continue;

                    // Two pieces where the outline steps; piece 2 always ends at X2.
                    const double y = Y - (i - 1) * an * k;
                    const double D = (8 + an) * k;
                    double e1 = 0, y1 = y, s2 = 0, y2 = y;
                    switch (tr) {
                    case TraveFerriForo::Sup:
                        if (tipo == 1) e1 = X1 + W + V + F - 2 * c, s2 = X1 + W + V, y2 = y - D;
                        else e1 = X1 + W + V - 2 * c, y1 = y - D, s2 = vicino;
                        break;
                    case TraveFerriForo::Inf:
                        if (tipo == 2) e1 = X1 + W + V + F - 2 * c, y1 = y - D, s2 = X1 + W + V;
                        else e1 = X1 + W + V - 2 * c, y1 = y + D, s2 = vicino;
                        break;
                    case TraveFerriForo::Sin:
                        if (tipo == 3) e1 = X1 + W + V - 2 * c, y1 = y - D, s2 = vicino;
                        else e1 = X1 + W + V + F - 2 * c, y1 = y + D, s2 = X1 + W + r.Sup.LarghezzaNetta + V;
                        break;
                    case TraveFerriForo::Des:
                        if (tipo == 1) e1 = X1 + W + V + F - 2 * c, y1 = y - D, s2 = X1 + W + V;
                        else e1 = X1 + W + V - 2 * c, y1 = y + D, s2 = vicino;
                        break;
                    }
                    f.NumVertici(n) = 4;
                    f.XVertice(n, 1) = X1, f.YVertice(n, 1) = y1;
                    f.XVertice(n, 2) = e1, f.YVertice(n, 2) = y1;
                    f.XVertice(n, 3) = s2, f.YVertice(n, 3) = y2;
                    f.XVertice(n, 4) = X2, f.YVertice(n, 4) = y2;
                    QuotatureLong(a, k, th, LarghezzaPx(m, campione) * tel.ScalaFeTraVert);
                }
                if (pieno) break;
            }
            if (sup) {
                // The bottom bars begin below the last top bar, once more below a split beam's.
                yrun = (i > 0 ? ylast : yrun_prec) - (20 + 2 * an) * k;
                if (i > 0 && spezzata) yrun -= (20 + 2 * an) * k;
            }
        }
        yrun_prec = yrun;
        if (pieno) break;
    }

    // One centred block a beam, upper, left, lower, right.
    auto& s = a.Staffe;
    for (TraveFerriForo tr : {TraveFerriForo::Sup, TraveFerriForo::Sin, TraveFerriForo::Inf, TraveFerriForo::Des}) {
        const TraveForo& b = Trave(r, tr);
        const bool oriz = Orizzontale(tr);
        const double si = oriz ? r.Sin.Base : r.Inf.Base;
        const double fi = si + (oriz ? d.v(kForoLuceForoX) : d.v(kForoLuceForoY));
        const double yo = oriz ? tel.OrigineYFeTraOriz : tel.OrigineYFeTraVert;
        const double H = b.Altezza - 2 * c, pas = b.PassoStaffe;
        if (!(pas > 0)) {
            // The run hands over a spacing of at least 1 cm; a block without one is not laid.
            if (esito.messaggio.empty()) esito.messaggio = "Passo staffe non valido.";
            continue;
        }
        if (a.NumStaffe + 1 > s.Capacita()) break;
        // The stirrups along the beam: a count out of measure lays no block.
        const std::optional<long> passi = rt::checked_count((fi - si) / pas);
        if (!passi) {
            if (esito.messaggio.empty()) esito.messaggio = "Passo staffe non valido.";
            continue;
        }
        const int z = 1 + static_cast<int>(*passi);
        cx.AltezzaStaffa = H;
        cx.OrigineYStaffe = yo;
        cx.PassoStaffe = pas;
        cx.LunghezzaNettaTrave = LunghezzaNettaTraveForo(d, r, tr);
        ++a.NumStaffe;
        const int j = a.NumStaffe;
        LeggiFerroForo(a, cx, "centro", si, fi);
        s.FiBloc(j) = b.DiamStaffe;
        s.BracBloc(j) = b.BracciStaffe;
        s.DistPrimaStaffa(j) = ((fi - si) - pas * (z - 1)) / 2;
        s.XVerticeBlocco(j, 1) = si + t, s.YVerticeBlocco(j, 1) = yo - c;
        s.XVerticeBlocco(j, 2) = fi + t, s.YVerticeBlocco(j, 2) = yo - c;
        s.XVerticeBlocco(j, 3) = si + t, s.YVerticeBlocco(j, 3) = yo - c - H;
        s.XVerticeBlocco(j, 4) = fi + t, s.YVerticeBlocco(j, 4) = yo - c - H;
        s.PasBloc(j) = pas;
        AggiornaValoriForo(a, "centro", j);  // Lbloc = e − s and the label with the count z
        s.XEtichettaPosBlocco(j) = si + t;
        s.YEtichettaPosBlocco(j) = yo - c + th;
        s.XEtichettaBlocco(j) = (si + fi) / 2 + t - 9 * tel.ScalaFeTraVert / 2;
        s.YEtichettaBlocco(j) = yo - c - H;
        const double bb = b.Base, lanc = s.LancStaf(j);
        if (b.BracciStaffe == 2) s.LunghezzaStaffa(j) = 2 * lanc + 2 * (bb - 2 * c) + 2 * H;
        else if (b.BracciStaffe == 4)
            s.LunghezzaStaffa(j) = d.v(kForoAltezzaSolaio) >= bb ? 2 * lanc + 2 * (bb - 2 * c) + H * 4 / 3
                                                                  : 2 * lanc + (bb - 2 * c) * 4 / 3 + 2 * H;
    }
    a.FerroSel = 0;
    a.TipoSelezione = "Staf";
    return esito;
}

}  // namespace dunor
