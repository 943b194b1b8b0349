#include "modules/plane_frame/analysis/telaio_ferri_superiori.h"

#include <algorithm>
#include <cmath>

#include "common/service/momento_ta.h"
#include "modules/plane_frame/analysis/telaio_armature_travi.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

struct Passeggiata {
    const MaterialiCalcolo& m;
    RisultatiTelaio& r;
    double sigma = 0;
    double MR(const std::string& ferri, double h) const {
        return ferri.empty() ? 0 : MomentoResistenteTA(ferri, h / 100, m.Copriferro, sigma);
    }
};

// One beam's walk from its left end, into the frame's tables.
void cammina(const Passeggiata& w, int s, int j) {
    RisultatiTelaio& r = w.r;
    ProgettoTelaio& p = r.Progetto;
    const TelaioCalcolo& t = r.Telaio;
    const int nc = t.NumCampate;
    const double h = 100 * t.AltezzaTrave[u(s)][u(j)];
    const auto& sup = p.FerriSupCampata[u(s)];
    const auto& nodo = p.FerriSupNodo[u(s)];
    TraveCammino c;
    c.L = 100 * t.LuceTrave[u(j)];
    c.q = p.CaricoCalcoloTrave[u(s)][u(j)];
    c.MA = 1000 * r.MomentoSinTrave[u(s)][u(j)];
    c.MB = 1000 * r.MomentoDesTrave[u(s)][u(j)];
    c.MRNodoSin = w.MR(nodo[u(j)], h);
    c.MRCampata = w.MR(sup[u(j)], h);
    c.MRNodoDes = w.MR(nodo[u(j + 1)], h);
    c.MRCampataSucc = j < nc ? w.MR(sup[u(j + 1)], h) : 0;
    c.Prima = j == 1;
    c.Ultima = j == nc;
    c.NodoSinVuoto = nodo[u(j)].empty();
    const PuntiCammino e = CamminaTrave(c);
    if (e.FineNodoSin) p.FineFerriSupNodo[u(s)][u(j)] = *e.FineNodoSin;
    if (e.FineCampataPrec) p.FineFerriSupCampata[u(s)][u(j - 1)] = *e.FineCampataPrec;
    if (e.InizioCampataSucc) p.InizioFerriSupCampata[u(s)][u(j + 1)] = *e.InizioCampataSucc;
    if (e.InizioNodoDes) p.InizioFerriSupNodo[u(s)][u(j + 1)] = *e.InizioNodoDes;
}

void gruppi(RisultatiTelaio& r, int s, int n) {
    ProgettoTelaio& p = r.Progetto;
    const TelaioCalcolo& t = r.Telaio;
    const int nc = t.NumCampate;
    const int k = static_cast<int>(DividiFerriInGruppi(p.FerriSupNodo[u(s)][u(n)]).size());
    p.NumGruppiNodo[u(s)][u(n)] = k;
    if (k == 0) return;
    const double bc = 100 * t.BaseRitto[u(s)][u(n)];
    const auto passo = [k](double tratto) { return k > 1 ? tratto / (k - 1) : 0; };
    auto inizi = [&](double a, double luce) {
        const double step = passo(luce - a - bc / 2);
        for (int g = 1; g <= k; ++g, a += step) p.InizioGruppoNodo[u(g)][u(s)][u(n)] = std::min(a, luce - bc);
    };
    if (n == 1) {
        double e = p.AncoraggioNodoIniziale;
        const double step = passo(p.AncoraggioNodoIniziale - bc / 2);
        for (int g = 1; g <= k; ++g, e += step) p.FineGruppoNodo[u(g)][u(s)][u(n)] = std::max(e, bc);
    } else if (n == nc + 1) {
        inizi(p.AncoraggioNodoFinale, 100 * t.LuceTrave[u(nc)]);
    } else {
        inizi(p.InizioFerriSupNodo[u(s)][u(n)], 100 * t.LuceTrave[u(n - 1)]);
        const double fine = p.FineFerriSupNodo[u(s)][u(n)];
        double e = fine;
        const double step = passo(fine - bc / 2);
        for (int g = 1; g <= k; ++g, e -= step) p.FineGruppoNodo[u(g)][u(s)][u(n)] = std::max(e, bc);
    }
}

}  // namespace

PuntiCammino CamminaTrave(const TraveCammino& c) {
    PuntiCammino e;
    const double Lm = c.L / 100, RA = c.q * Lm / 2 - (c.MA - c.MB) / Lm;
    double RL = c.MRNodoSin + c.MRCampata, RR = c.MRCampata + c.MRNodoDes;
    int cL = !c.Prima && c.NodoSinVuoto ? 1 : 0, cR = 0;
    double P = std::abs(c.MA), H = 0;
    for (int x = 0; x <= c.L + 0.001; ++x) {
        const double xm = x / 100.0, M = c.MA + RA * xm - c.q * xm * xm / 2;
        if (M < 0)
            H = -M;
        else if (M > 0)
            H = 0;
        if (H < P && H < RL) {
            ++cL;
            if (cL == 1) {
                // The node's extra bars end here: what is left are the bay's own.
                RL -= c.MRNodoSin;
                if (!c.Prima) e.FineNodoSin = x + 10;
            } else if (cL == 2 && !c.Prima) {
                e.FineCampataPrec = x + 10;
            }
        } else if (H > P && H > RR) {
            ++cR;
            if (!c.Ultima && cR == 1) {
                e.InizioCampataSucc = x - 10;
                RR += c.MRCampataSucc;
            } else if (!c.Ultima && cR == 2) {
                e.InizioNodoDes = x - 10;
                RR += c.MRNodoDes;
            }
        }
        P = H;
    }
    return e;
}

std::vector<std::string> DividiFerriInGruppi(const std::string& ferri) {
    if (const auto piu = ferri.find('+'); piu != std::string::npos) return {ferri.substr(0, piu), ferri.substr(piu + 1)};
    const auto segno = ferri.find(rt::kDiameterSign);
    if (segno == std::string::npos) return {};
    const int n = static_cast<int>(rt::val(ferri.substr(0, segno)));
    const std::string diametro = ferri.substr(segno);
    if (n <= 0) return {};
    if (n <= 2) return {ferri};
    const int k = std::min(n / 2, kMaxGruppiNodo);
    std::vector<std::string> g(u(k), "2" + diametro);
    g[0] = std::to_string(n - 2 * (k - 1)) + diametro;
    return g;
}

double MultiploCinqueInferiore(double x) { return 5 * std::floor(std::floor(x) / 5); }

void FerriSuperioriTelaio(const MaterialiCalcolo& m, RisultatiTelaio& r) {
    ProgettoTelaio& p = r.Progetto;
    const TelaioCalcolo& t = r.Telaio;
    const int ni = t.NumImpalcati, np = t.NumPilastri, nc = t.NumCampate;
    p.FineFerriSupNodo = p.InizioFerriSupNodo = p.FineFerriSupCampata = p.InizioFerriSupCampata = TabellaVuota(ni, np);
    p.NumGruppiNodo.assign(u(ni) + 1, std::vector<int>(u(np) + 1, 0));
    p.InizioGruppoNodo.assign(u(kMaxGruppiNodo) + 1, TabellaVuota(ni, np));
    p.FineGruppoNodo = p.InizioGruppoNodo;
    const Passeggiata w{m, r, SigmaProgettoTelaio(m, t.MetodoCalcolo)};
    for (int s = 1; s <= ni; ++s)
        for (int j = 1; j <= nc; ++j)
            if (t.BaseTrave[u(s)][u(j)] > 0) cammina(w, s, j);
    p.AncoraggioNodoIniziale = 100 * t.BaseRitto[u(ni)][1];
    p.AncoraggioNodoFinale = 100 * (t.LuceTrave[u(nc)] - t.BaseRitto[u(ni)][u(np)]);
    for (int s = 1; s <= ni; ++s) {
        // Every node before the last: its extra bars reach at least half the column.
        for (int n = 1; n <= nc; ++n)
            p.FineFerriSupNodo[u(s)][u(n)] = std::max(p.FineFerriSupNodo[u(s)][u(n)], 50 * t.BaseRitto[u(s)][u(n)]);
        for (int j = 1; j < nc; ++j) {
            const double faccia = 100 * t.LuceTrave[u(j)] - 50 * t.BaseRitto[u(s)][u(j + 1)];
            double& inizio = p.InizioFerriSupNodo[u(s)][u(j + 1)];
            if (inizio > faccia || inizio == 0) inizio = faccia;
            const double v1 = MultiploCinqueInferiore(75 * t.LuceTrave[u(j)]);
            double& inizio_c = p.InizioFerriSupCampata[u(s)][u(j + 1)];
            if (inizio_c > v1 || inizio_c == 0) inizio_c = v1;
            const double v2 = MultiploCinqueInferiore(25 * t.LuceTrave[u(j + 1)]);
            double& fine_c = p.FineFerriSupCampata[u(s)][u(j)];
            fine_c = std::max(fine_c, v2);
        }
        for (int n = 1; n <= nc + 1; ++n) gruppi(r, s, n);
    }
}

}  // namespace dunor
