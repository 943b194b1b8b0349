// The design's first steps: diameter table, design set and its extremes, span extremes and
// required areas, the column extremes and the main bar diameter; and the design in order.
#include "modules/inverted_beam/analysis/trave_rov_progetto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "common/util/vettori.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The section of a position text "i,j" (its span: CampataPosizione).
int SezionePosizione(const std::string& pos) {
    const auto k = pos.find(',');
    return k == std::string::npos ? 0 : static_cast<int>(rt::val(pos.substr(k + 1)));
}

// Raised to the two least areas of the section: 0.26 fctm/fyk and 0.0013 of Bf d.
double ConMinimi(const RisultatiTraveRov& r, double A, double Bf, double d) {
    A = std::max(A, 0.26 * r.Fctm / r.Fyk * Bf * d);
    return std::max(A, 0.0013 * Bf * d);
}

}  // namespace

void TabellaDiametriRov(RisultatiTraveRov& r) {
    const int nd = r.Parametri.Opzioni.NumDiametri;
    r.DiametriTrave.assign(u(nd + 1), 0);
    r.AreeDiametri.assign(u(nd + 1), 0.0);
    r.TestiDiametri.assign(u(nd + 1), "");
    for (int i = 1; i <= nd; ++i) {
        const int d = 6 + 2 * (i - 1);
        r.DiametriTrave[u(i)] = d;
        r.AreeDiametri[u(i)] = std::numbers::pi * (d / 10.0) * (d / 10.0) / 4;
        r.TestiDiametri[u(i)] = std::string(rt::kDiameterSign) + std::to_string(d);
    }
}

void RisultatiProgetto(RisultatiTraveRov& r) {
    InsiemeProgetto(r);
    r.MomentoMax = MaxAssMatrice(r.Momenti, 0, 0, r.PosizioneMomentoMax).value_or(0);
    r.TaglioMax = MaxAssMatrice(r.Tagli, 0, 0, r.PosizioneTaglioMax).value_or(0);
    r.CedimentoMax = MaxAssMatrice(r.Cedimenti, 0, 0, r.PosizioneCedimentoMax).value_or(0);
    const int campata = CampataPosizione(r.PosizioneTaglioMax);
    r.AppoggioTaglioMax = SezionePosizione(r.PosizioneTaglioMax) == 0 ? campata : campata + 1;
    r.PressioneMax = r.Parametri.CostanteElastica * 100 * r.CedimentoMax;
}

void AreeRichieste(RisultatiTraveRov& r) {
    const int n = r.n;
    const TraveRovCalcolo& t = r.Trave;
    const ParametriTraveRov& p = r.Parametri;
    const double c = p.Copriferro;
    const double sigma = p.MetodoCalcolo == 1 ? r.SigSLim2 : p.SigmaFeAmm;
    const auto esiste = [&](int i) { return t.LuceCampata[u(i)] > 0; };

    r.AltezzaUtile.assign(u(n + 2), 0.0);
    for (int i = 0; i <= n + 1; ++i) r.AltezzaUtile[u(i)] = 100 * t.AltezzaTotale[u(i)] - c;

    r.MomentiPositivi.assign(u(n + 2), VettoreRov(41, 0.0));
    r.MomentiNegativi.assign(u(n + 2), VettoreRov(41, 0.0));
    r.MomentoMaxCampata.assign(u(n + 2), 0.0);
    r.MomentoMinCampata.assign(u(n + 2), 0.0);
    r.AreaRichSup.assign(u(n + 2), 0.0);
    r.AreaRichInf.assign(u(n + 2), 0.0);
    r.AreaRichAppoggio.assign(u(n + 2), 0.0);
    for (int i = 0; i <= n + 1; ++i) {
        const auto& M = r.Momenti[u(i)];
        for (int s = 0; s <= 40; ++s) {
            r.MomentiPositivi[u(i)][u(s)] = std::max(M[u(s)], 0.0);
            r.MomentiNegativi[u(i)][u(s)] = std::max(-M[u(s)], 0.0);
        }
        r.MomentoMaxCampata[u(i)] = *std::max_element(M.begin(), M.end());
        double minimo = *std::min_element(M.begin(), M.end());
        if (std::fabs(minimo) < 0.0001) minimo = 0;
        r.MomentoMinCampata[u(i)] = minimo;
        if (!esiste(i)) continue;  // a missing cantilever needs no bars
        const double H = t.AltezzaTotale[u(i)], Bf = 100 * t.BaseMaggiore[u(i)];
        const double d = r.AltezzaUtile[u(i)];
        r.AreaRichSup[u(i)] =
            ConMinimi(r, 100000 * std::fabs(minimo) / (sigma * 0.9 * (100 * H - c)), Bf, d);
        r.AreaRichInf[u(i)] = r.AreaRichSup[u(i)] / 2;
    }
    for (int j = 1; j <= n + 1; ++j) {
        // The last column without a right cantilever stands at the free end: span n's section.
        const bool fine = !esiste(j);
        const int i = fine ? j - 1 : j;
        const double M = fine ? r.Momenti[u(i)][40] : r.Momenti[u(i)][0];
        const double H = t.AltezzaTotale[u(i)], Bf = 100 * t.BaseMaggiore[u(i)];
        r.AreaRichAppoggio[u(j)] =
            ConMinimi(r, 100000 * std::fabs(M) / (sigma * 0.9 * (100 * H - c)), Bf, r.AltezzaUtile[u(i)]);
    }

    // Global extremes.
    int k = 0;
    r.MomentoMaxPositivo = MaxVettore(r.MomentoMaxCampata, 0, k).value_or(0);
    r.CampataMomentoPositivo = k;
    k = 0;
    r.MomentoMaxNegativo = MinVettore(r.MomentoMinCampata, 0, k).value_or(0);
    r.CampataMomentoNegativo = k;
    if (std::fabs(r.MomentoMaxPositivo) < 0.00001) r.MomentoMaxPositivo = 0;
    if (std::fabs(r.MomentoMaxNegativo) < 0.00001) r.MomentoMaxNegativo = 0;

    r.MomentoMaxAppoggi = 0;
    r.AppoggioMomentoMax = 1;
    r.TaglioMaxAppoggi = 0;
    for (int j = 1; j <= n + 1; ++j) {
        if (r.Momenti[u(j)][0] > r.MomentoMaxAppoggi) {
            r.MomentoMaxAppoggi = r.Momenti[u(j)][0];
            r.AppoggioMomentoMax = j;
        }
        r.TaglioMaxAppoggi = std::max(r.TaglioMaxAppoggi, std::fabs(r.Tagli[u(j)][0]));
        if (j < n + 1) r.TaglioMaxAppoggi = std::max(r.TaglioMaxAppoggi, std::fabs(r.Tagli[u(j)][40]));
    }
    r.MomentoMaxAppoggi *= 1000;
    r.MomentoMaxDiagramma = std::max(1000 * std::fabs(r.MomentoMax), r.MomentoMaxAppoggi);
    r.TaglioMaxDiagramma = 1000 * r.TaglioMax;

    const double sfe = p.SigmaFeAmm;
    const int im = CampataPosizione(r.PosizioneMomentoMax);
    r.AreaMomentoMax = 100 * 1000 * std::fabs(r.MomentoMax) /
                       (sfe * 0.9 * (100 * t.AltezzaTotale[u(im)] - c));

    // The column of the largest moment: the shallower and narrower of the spans beside it, a
    // missing cantilever not counting.
    const int j = r.AppoggioMomentoMax;
    double Hc = 0, Bc = 0;
    const auto accanto = [&](int a, int b) {  // a the span that always counts
        Hc = t.AltezzaTotale[u(a)];
        Bc = t.BaseMaggiore[u(a)];
        if (esiste(b) || (b != 0 && b != n + 1)) {
            const double Hb = t.AltezzaTotale[u(b)], Bb = t.BaseMaggiore[u(b)];
            if (Hb > 0 && Hb < Hc) Hc = Hb;
            if (Bb > 0 && Bb < Bc) Bc = Bb;
        }
    };
    if (j == 1)
        accanto(1, 0);
    else if (j == n + 1)
        accanto(n, n + 1);
    else
        accanto(j - 1, j);
    r.AreaAppoggioMax = 100 * r.MomentoMaxAppoggi / (sfe * 0.9 * (100 * Hc - c));
    // The top bars of the largest negative moment are those of its own span.
    const double Hn = t.AltezzaTotale[u(r.CampataMomentoNegativo)];
    r.AreaCampataMax = Hn > 0 ? 100 * 1000 * std::fabs(r.MomentoMaxNegativo) / (sfe * 0.9 * (100 * Hn - c)) : 0;
    r.AltezzaAppoggioMomentoMax = Hc;
    r.BaseAppoggioMomentoMax = Bc;
}

void DiametroPrincipale(RisultatiTraveRov& r) {
    const TraveRovCalcolo& t = r.Trave;
    const ParametriTraveRov& p = r.Parametri;
    const double c = p.Copriferro;
    const int nd = p.Opzioni.NumDiametri;
    const double Bc = r.BaseAppoggioMomentoMax;
    double As = 0, b = 0;
    if (r.AreaAppoggioMax >= r.AreaMomentoMax) {
        As = r.AreaAppoggioMax;
        b = 100 * Bc;
    } else {
        As = r.AreaMomentoMax;
        b = 100 * t.BaseAnima[u(CampataPosizione(r.PosizioneMomentoMax))];
    }
    // The diameter that puts As in one layer across b with a clear spacing s.
    const double s = 3.5;
    const double K = std::numbers::pi * (b - 2 * c + s);
    const double fi = (4 * As + std::sqrt(16 * As * As + 16 * As * s * K)) / (2 * K);
    int d = rt::cint(fi * 10);
    if (d % 2 != 0) d -= 1;
    if (d < p.Opzioni.FiMinPrinc) d = rt::cint(p.Opzioni.FiMinPrinc);
    r.IndiceFiPrinc = std::clamp((d - 6) / 2 + 1, 1, nd);
    r.IndiceFiSec = std::clamp(r.IndiceFiPrinc + 2, 1, nd);
    // The bars are those of the table: a diameter beyond it is its largest.
    r.FiAderenza = r.DiametriTrave[u(r.IndiceFiPrinc)];
    r.FiPrincCm = r.DiametriTrave[u(r.IndiceFiPrinc)] / 10.0;
    r.FiSecCm = r.DiametriTrave[u(r.IndiceFiSec)] / 10.0;
}

bool ProgettoArmature(RisultatiTraveRov& r) {
    const int n = r.n;
    r.BloccoStaffeCampata.assign(u(n + 2), 0);
    r.EtichettePosizioni.assign(101, "");
    TabellaDiametriRov(r);
    RisultatiProgetto(r);
    AreeRichieste(r);
    DiametroPrincipale(r);
    StringheFerri(r);
    if (!Staffe(r)) return false;
    FerriParete(r);
    AreeStringhe(r);
    return true;
}

}  // namespace dunor
