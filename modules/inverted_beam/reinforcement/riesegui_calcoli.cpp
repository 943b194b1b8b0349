#include "modules/inverted_beam/reinforcement/riesegui_calcoli.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/bars/stringhe_ferri.h"
#include "common/util/vettori.h"
#include "modules/inverted_beam/analysis/trave_rov_verifiche.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

std::string gruppo(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

void accoda(std::string& testo, const std::string& g) {
    if (!testo.empty()) testo += '+';
    testo += g;
}

// The diameter of a bar text's first group (the number after the first diameter sign; 0 none).
int PrimoDiametro(const std::string& s) {
    const std::string segno(rt::kDiameterSign);
    const auto k = s.find(segno);
    if (k == std::string::npos) return 0;
    int d = 0;
    for (std::size_t i = k + segno.size(); i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) d = 10 * d + (s[i] - '0');
    return d;
}

// The places of the beam in the editor's frame.
struct Luoghi {
    const TraveRovArmature& t;
    double delta = 0;
    double X(int k) const { return t.XA[u(k)]; }            // column k (0: the left cantilever's end)
    double XI(int k) const { return t.XI[u(k)] + delta; }   // span start k, brought to the editor's
    double L(int k) const { return t.L[u(k)]; }
    double W(int k) const { return k >= 1 && u(k) < t.W.size() ? t.W[u(k)] : 0.0; }
};

struct Letture {
    const SezioniVerificaTab& s;
    const Attraversamenti& tab;
    double area(const rt::Array<double>& v, double x) const {
        const long c = CentimetroIntero(x);
        return tab.dentro(c) ? v(c) : 0.0;
    }
    std::string testo(const rt::Array<std::string>& v, double x) const {
        const long c = CentimetroIntero(x);
        return tab.dentro(c) ? SommaFerri(v(c), "") : std::string();
    }
};

// 2. The legs and the block of the stirrups at the middle of each span and cantilever.
void BracciCampate(RisultatiTraveRov& r, const Luoghi& p, const StatoArmature& a) {
    const int n = r.n;
    r.NumBracciStaffe.resize(u(n + 2), 0);
    r.BloccoStaffeCampata.assign(u(n + 2), 0);
    for (int k = 0; k <= n + 1; ++k) {
        if (p.L(k) <= 0) continue;
        const double m = p.XI(k) + p.L(k) / 2;
        for (int b = 1; b <= a.NumStaffe; ++b) {
            const double xa = a.Staffe.XVerticeBlocco(b, 1), xb = a.Staffe.XVerticeBlocco(b, 2);
            if (std::min(xa, xb) <= m && m <= std::max(xa, xb)) {
                r.NumBracciStaffe[u(k)] = a.Staffe.BracBloc(b);
                r.BloccoStaffeCampata[u(k)] = b;
            }
        }
    }
}

// 3. The columns, on their axes.
void AcciaioAppoggi(RisultatiTraveRov& r, const Luoghi& p, const Letture& l) {
    const int n = r.n;
    r.AreaSupAppoggio.assign(u(n + 2), 0.0);
    r.AreaInfAppoggio.assign(u(n + 2), 0.0);
    r.FerriSupAppoggio.assign(u(n + 2), "");
    r.FerriInfAppoggio.assign(u(n + 2), "");
    for (int k = 1; k <= n + 1; ++k) {
        r.AreaSupAppoggio[u(k)] = l.area(l.s.AreaSupX, p.X(k));
        r.AreaInfAppoggio[u(k)] = l.area(l.s.AreaInfX, p.X(k));
        r.FerriSupAppoggio[u(k)] = l.testo(l.s.FerriSupX, p.X(k));
        r.FerriInfAppoggio[u(k)] = l.testo(l.s.FerriInfX, p.X(k));
    }
}

// 4. The middle of each span.
void AcciaioCampate(RisultatiTraveRov& r, const Luoghi& p, const Letture& l) {
    const int n = r.n;
    r.AreaSupCampata.assign(u(n + 1), 0.0);
    r.AreaInfCampata.assign(u(n + 1), 0.0);
    r.FerriSupCampata.assign(u(n + 1), "");
    r.FerriInfCampata.assign(u(n + 1), "");
    for (int k = 1; k <= n; ++k) {
        const double m = p.X(k) + p.L(k) / 2;
        r.AreaSupCampata[u(k)] = l.area(l.s.AreaSupX, m);
        r.AreaInfCampata[u(k)] = l.area(l.s.AreaInfX, m);
        r.FerriSupCampata[u(k)] = l.testo(l.s.FerriSupX, m);
        r.FerriInfCampata[u(k)] = l.testo(l.s.FerriInfX, m);
    }
}

// 5. The side bars at the column faces (both faces of the web counted).
void BarreParete(RisultatiTraveRov& r, const Luoghi& p, const Letture& l) {
    const int n = r.n;
    r.ArmPareteSx.resize(u(n + 2));
    r.ArmPareteDx.resize(u(n + 2));
    for (int k = 1; k <= n; ++k) {
        r.ArmPareteSx[u(k)] = l.testo(l.s.FerriPareteX, p.XI(k) + p.W(k) / 2);
        r.ArmPareteDx[u(k)] = l.testo(l.s.FerriPareteX, p.XI(k + 1) - p.W(k + 1) / 2);
    }
    if (p.L(0) > 0) r.ArmPareteDx[0] = l.testo(l.s.FerriPareteX, p.XI(1) - p.W(1) / 2);
    if (p.L(n + 1) > 0) r.ArmPareteSx[u(n + 1)] = l.testo(l.s.FerriPareteX, p.XI(n + 1) + p.W(n + 1) / 2);
}

// How far into a cantilever its spacing is read: a quarter of its length, but at least past the
// column's face (none without the cantilever: on the column's axis).
double RientroSbalzo(double luce, double larghezza) {
    if (luce > 0 && luce / 4 < larghezza / 2) return larghezza / 2;
    return luce / 4;
}

// 6. The spacings next to the columns and of the cantilevers.
void PassiStaffe(RisultatiTraveRov& r, const Luoghi& p, const StatoArmature& a, const Attraversamenti& tab) {
    const int n = r.n;
    r.PassoStaffeSin.resize(u(n + 1), 0.0);
    r.PassoStaffeDes.resize(u(n + 1), 0.0);
    r.PassoStaffeMax.resize(u(n + 2), 0.0);
    for (int k = 1; k <= n; ++k) {
        r.PassoStaffeSin[u(k)] = PassoBloccoRov(a, tab, p.XI(k) + p.L(k) / 8);
        r.PassoStaffeDes[u(k)] = PassoBloccoRov(a, tab, p.XI(k + 1) - p.L(k) / 8);
    }
    r.PassoStaffeMax[0] = PassoBloccoRov(a, tab, p.XI(1) - RientroSbalzo(p.L(0), p.W(1)));
    r.PassoStaffeMax[u(n + 1)] = PassoBloccoRov(a, tab, p.XI(n + 1) + RientroSbalzo(p.L(n + 1), p.W(n + 1)));
}

// 7. The span bars at mid-span and the largest diameter of each span.
void BarreCampate(RisultatiTraveRov& r, const Luoghi& p, const Letture& l) {
    const int n = r.n;
    r.ArmInferiore.assign(u(n + 1), "");
    r.ArmSuperiore.assign(u(n + 1), "");
    r.FiMaxCampata.resize(u(n + 2), 0.0);
    for (int k = 1; k <= n; ++k) {
        const double m = p.XI(k) + p.L(k) / 2;
        r.ArmInferiore[u(k)] = l.testo(l.s.FerriInfX, m);
        r.ArmSuperiore[u(k)] = l.testo(l.s.FerriSupX, m);
        const double d = std::max(PrimoDiametro(r.ArmInferiore[u(k)]), PrimoDiametro(r.ArmSuperiore[u(k)]));
        r.FiMaxCampata[u(k)] = std::max(r.FiMaxCampata[u(k)], d);
    }
    r.FiMaxCampata[0] = r.FiMaxCampata[1];
    r.FiMaxCampata[u(n + 1)] = r.FiMaxCampata[u(n)];
}

// 8. and 9. The extra bottom bars at each column (the straight bottom bars within the halves of
// its two spans) and the cantilevers' U-bars.
void BarreAppoggiESbalzi(RisultatiTraveRov& r, const Luoghi& p, const StatoArmature& a) {
    const int n = r.n;
    const FerriLongTab& f = a.Ferri;
    r.Cavallotti.assign(u(n + 2), "");
    std::string sin, des;
    for (int j = 1; j <= a.NumFerri; ++j) {
        const std::string tipo = rt::trim(f.TipoFerro(j).str());
        const std::string g = gruppo(f.NumFerriGruppo(j), f.Diametro(j));
        if (tipo == "mol_sin") accoda(sin, g);
        if (tipo == "mol_des") accoda(des, g);
        if (tipo != "dir_inf" || f.NumVertici(j) < 1) continue;
        const double primo = f.XVertice(j, 1), ultimo = f.XVertice(j, f.NumVertici(j));
        const double xa = std::min(primo, ultimo), xb = std::max(primo, ultimo);
        for (int k = 1; k <= n + 1; ++k)
            if (xa >= p.XI(k) - p.L(k - 1) / 2 && xb <= p.XI(k) + p.L(k) / 2) accoda(r.Cavallotti[u(k)], g);
    }
    for (auto& c : r.Cavallotti) c = SommaFerri(c, "");
    r.ArmSbalzoSin = SommaFerri(sin, "");
    r.ArmSbalzoDes = SommaFerri(des, "");
}

// 10. and 11. The design's checks with the steel found. The footing flange's spacing follows
// from the spacings of step 6 as in the design; the beam's shear takes the block at the column
// face: its legs of its bar at its spacing.
void Verifiche(RisultatiTraveRov& r, const TraveRovArmature& t, const StatoArmature& a, const Attraversamenti& tab) {
    IngressoVerificheRov in = IngressoVerificheDaRisultati(r);
    const int ct = r.AppoggioTaglioMax, st = CampataPosizione(r.PosizioneTaglioMax);
    const int b = tab.Blocco(FacciaTaglioRov(t, ct, st));
    TaglioRov& tg = in.Taglio;
    tg.FiStaffe = b > 0 ? a.Staffe.FiBloc(b) : 0;
    tg.Bracci = b > 0 ? a.Staffe.BracBloc(b) : 0;
    tg.Passo = b > 0 ? a.Staffe.PasBloc(b) : 0.0;
    r.Verifiche = EseguiVerificheRov(in, r.MaterialiProgetto);
}

}  // namespace

double FacciaTaglioRov(const TraveRovArmature& t, int ct, int st) {
    const double w = ct >= 1 && u(ct) < t.W.size() ? t.W[u(ct)] : 0.0;
    return t.XA[u(ct)] + ArrotondaEccesso(st == ct ? w / 2 : -w / 2);
}

double PassoBloccoRov(const StatoArmature& a, const Attraversamenti& tab, double x) {
    const int b = tab.Blocco(x);
    return b > 0 ? a.Staffe.PasBloc(b) : 0.0;
}

RisultatiTraveRov RiEseguiCalcoli(const RisultatiTraveRov& progetto, const TraveRovArmature& t, StatoArmature& a) {
    SezioniVerificaTab& s = a.SezioniVerifica;
    const auto rifiuta = [&](std::string messaggio) {
        DimensionaTabelleVerifica(s, 0, -1);
        s.DeltaAscisse = 0;
        RisultatiTraveRov vuoto;
        vuoto.Messaggio = std::move(messaggio);
        return vuoto;
    };
    if (!progetto.Riuscito) return rifiuta("Nessun calcolo valido da verificare: eseguire prima il calcolo della trave.");
    const int n = progetto.n;
    if (n < 1 || t.n != n || t.XA.size() < u(n + 2) || t.XI.size() < u(n + 2) || t.L.size() < u(n + 2) ||
        t.W.size() < u(n + 2))
        return rifiuta("L'armatura non corrisponde alla trave calcolata: eseguire di nuovo il calcolo.");

    RisultatiTraveRov r = progetto;
    const Luoghi p{t, DeltaAscisse(t)};
    Attraversamenti tab;
    const bool ok = rt::run_trapped("06-REC", [&](int& cl) {
        // 1. The tables, from the free end of the left cantilever to that of the right one.
        cl = 1;
        const long x0 = static_cast<long>(std::floor(p.X(0)));
        const long x1 = static_cast<long>(ArrotondaEccesso(p.X(n + 1) + p.L(n + 1)));
        if (x1 < x0) rt::raise(rt::kSubscript, "re-check tables " + std::to_string(x0) + ".." + std::to_string(x1));
        tab = ScansioneAttraversamenti(a, x0, x1);
        s.DeltaAscisse = p.delta;
        const Letture l{s, tab};
        cl = 2;
        BracciCampate(r, p, a);
        cl = 3;
        AcciaioAppoggi(r, p, l);
        cl = 4;
        AcciaioCampate(r, p, l);
        cl = 5;
        BarreParete(r, p, l);
        cl = 6;
        PassiStaffe(r, p, a, tab);
        cl = 7;
        BarreCampate(r, p, l);
        cl = 8;
        BarreAppoggiESbalzi(r, p, a);
        cl = 10;
        const int ct = r.AppoggioTaglioMax;
        if (ct < 1 || ct > n + 1) rt::raise(rt::kSubscript, "shear column " + std::to_string(ct));
        Verifiche(r, t, a, tab);
    });
    if (!ok) return rifiuta("Verifica dell'armatura interrotta da un errore (dettagli in Dunor.log).");
    // Stresses of a section whose stretched bars were removed are no result to report.
    if (!r.Verifiche.SenzaFerri.empty()) return rifiuta(r.Verifiche.SenzaFerri);
    r.Riuscito = true;
    r.Messaggio.clear();
    return r;
}

}  // namespace dunor
