#include "modules/continuous_beam/reinforcement/riesegui_calcoli.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/bars/attraversamenti.h"
#include "common/bars/stringhe_ferri.h"
#include "common/util/vettori.h"
#include "modules/continuous_beam/analysis/verifiche_sezioni.h"
#include "runtime/errors.h"
#include "runtime/math.h"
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

long cm(double x) { return CentimetroIntero(x); }

// Area of n bars of diameter d [cm²].
double area_barre(int n, int d) { return n * rt::kPi * (d / 10.0) * (d / 10.0) / 4; }

}  // namespace

RisultatiTrave RiEseguiCalcoli(const RisultatiTrave& progetto, const TraveArmature& t, StatoArmature& a) {
    SezioniVerificaTab& s = a.SezioniVerifica;
    const auto rifiuta = [&](std::string messaggio) {
        DimensionaTabelleVerifica(s, 0, -1);
        s.DeltaAscisse = 0;
        RisultatiTrave vuoto;
        vuoto.Messaggio = std::move(messaggio);
        return vuoto;
    };
    if (!progetto.Riuscito) return rifiuta("Nessun calcolo valido da verificare: eseguire prima il calcolo della trave.");
    const int n = progetto.n;
    if (t.n != n || t.XA.size() < u(n + 2) || t.XI.size() < u(n + 3) || t.L.size() < u(n + 2) ||
        t.B.size() < u(n + 2) || progetto.Trave.n() != n)
        return rifiuta("L'armatura non corrisponde alla trave calcolata: eseguire di nuovo il calcolo.");

    RisultatiTrave r = progetto;
    const double delta = DeltaAscisse(t);
    const auto X = [&](int i) { return t.XA[u(i)]; };           // support i, editor abscissa
    const auto XI = [&](int i) { return t.XI[u(i)] + delta; };  // span start i, brought to the editor's
    const auto L = [&](int i) { return t.L[u(i)]; };
    const auto W = [&](int i) { return t.B[u(i)]; };
    Attraversamenti tab;

    const bool ok = rt::run_trapped("02-REC", [&](int& cl) {
        // 1. The tables, from the free end of the left cantilever to that of the right one.
        cl = 1;
        const long x0 = static_cast<long>(std::floor(X(0)));
        const long x1 = static_cast<long>(ArrotondaEccesso(X(n + 1) + L(n + 1)));
        if (x1 < x0) rt::raise(rt::kSubscript, "re-check tables " + std::to_string(x0) + ".." + std::to_string(x1));
        s.DeltaAscisse = delta;

        // 2. The crossing scan.
        cl = 2;
        tab = ScansioneAttraversamenti(a, x0, x1);
        const auto area = [&](const rt::Array<double>& v, double x) { return tab.dentro(cm(x)) ? v(cm(x)) : 0.0; };
        const auto testo = [&](const rt::Array<std::string>& v, double x) {
            return tab.dentro(cm(x)) ? SommaFerri(v(cm(x)), "") : std::string();
        };
        const auto blocco = [&](double x) { return tab.Blocco(x); };
        const auto passo = [&](double x) {
            const int k = blocco(x);
            return k > 0 ? a.Staffe.PasBloc(k) : 0.0;
        };

        // 3. Stirrup legs of the block covering each piece's mid-point.
        cl = 3;
        r.NumBracciStaffe.resize(u(n + 2), 0);
        r.BloccoStaffeCampata.assign(u(n + 2), 0);
        for (int i = 0; i <= n + 1; ++i) {
            if (L(i) <= 0) continue;
            const double m = XI(i) + L(i) / 2;
            for (int k = 1; k <= a.NumStaffe; ++k) {
                const double xa = a.Staffe.XVerticeBlocco(k, 1), xb = a.Staffe.XVerticeBlocco(k, 2);
                if (std::min(xa, xb) <= m && m <= std::max(xa, xb)) {
                    r.NumBracciStaffe[u(i)] = a.Staffe.BracBloc(k);
                    r.BloccoStaffeCampata[u(i)] = k;
                }
            }
        }

        // 4. Steel at the two critical sections.
        cl = 4;
        const int amm = r.AppoggioMomentoMax, cmm = r.CampataMomentoMax;
        if (amm < 1 || amm > n + 1 || cmm < 1 || cmm > n) rt::raise(rt::kSubscript, "critical sections");
        r.AsInfVerificaAppoggio = area(s.AreaInfX, X(amm));
        r.AsSupVerificaAppoggio = area(s.AreaSupX, X(amm));
        r.AsSupVerificaCampata = area(s.AreaSupX, X(cmm) + L(cmm) / 2);
        r.AsInfVerificaCampata = area(s.AreaInfX, X(cmm) + L(cmm) / 2);

        // 5. The verified sections and their shapes are the design's: they follow from the
        // geometry and the loads, which the bars do not change. The span is checked in the shape
        // of the span of the largest moment.
        cl = 5;
        const int cva = r.CampataVerificaAppoggio;
        if (cva < 0 || cva > n + 1) rt::raise(rt::kSubscript, "support section");
        r.FormaAppoggio = r.TipoSezione[u(cva)] == 1 ? "R" : "T";
        r.FormaCampata = r.TipoSezione[u(cmm)] == 1 ? "R" : "T";

        // 6. Texts, areas and spacings rebuilt from the tables.
        cl = 6;
        r.AreaArmSupAppoggio.assign(u(n + 2), 0.0);
        r.AreaArmInfAppoggio.assign(u(n + 2), 0.0);
        r.TestoArmSupAppoggio.assign(u(n + 2), "");
        r.TestoArmInfAppoggio.assign(u(n + 2), "");
        for (int i = 1; i <= n + 1; ++i) {
            r.AreaArmSupAppoggio[u(i)] = area(s.AreaSupX, X(i));
            r.AreaArmInfAppoggio[u(i)] = area(s.AreaInfX, X(i));
            r.TestoArmSupAppoggio[u(i)] = testo(s.FerriSupX, X(i));
            r.TestoArmInfAppoggio[u(i)] = testo(s.FerriInfX, X(i));
        }
        r.AreaArmSupCampata.assign(u(n + 1), 0.0);
        r.AreaArmInfCampata.assign(u(n + 1), 0.0);
        r.TestoArmSupCampata.assign(u(n + 1), "");
        r.TestoArmInfCampata.assign(u(n + 1), "");
        r.ArmSuperiore.assign(u(n + 1), "");
        r.ArmInferiore.assign(u(n + 1), "");
        r.ArmPareteSx.assign(u(n + 2), "");
        r.ArmPareteDx.assign(u(n + 2), "");
        r.PassoStaffeSx.assign(u(n + 1), 0.0);
        r.PassoStaffeDx.assign(u(n + 1), 0.0);
        r.PassoStaffeCentrale.resize(u(n + 2), 0.0);
        for (int i = 1; i <= n; ++i) {
            const double m = X(i) + L(i) / 2;
            r.AreaArmSupCampata[u(i)] = area(s.AreaSupX, m);
            r.AreaArmInfCampata[u(i)] = area(s.AreaInfX, m);
            r.TestoArmSupCampata[u(i)] = testo(s.FerriSupX, m);
            r.TestoArmInfCampata[u(i)] = testo(s.FerriInfX, m);
            r.ArmSuperiore[u(i)] = testo(s.FerriSupX, XI(i) + L(i) / 2);
            r.ArmInferiore[u(i)] = testo(s.FerriInfX, XI(i) + L(i) / 2);
            r.ArmPareteSx[u(i)] = testo(s.FerriPareteX, XI(i) + W(i) / 2);
            r.ArmPareteDx[u(i)] = testo(s.FerriPareteX, XI(i + 1) - W(i + 1) / 2);
            r.PassoStaffeSx[u(i)] = passo(XI(i) + L(i) / 8);
            r.PassoStaffeDx[u(i)] = passo(XI(i + 1) - L(i) / 8);
        }
        if (L(0) > 0) {
            r.ArmPareteSx[0] = r.ArmPareteDx[0] = testo(s.FerriPareteX, XI(1) - W(1) / 2);
            const double e = L(0) / 4 < W(1) / 2 ? W(1) / 2 : L(0) / 4;
            r.PassoStaffeCentrale[0] = passo(XI(1) - e);
        }
        if (L(n + 1) > 0) {
            r.ArmPareteSx[u(n + 1)] = r.ArmPareteDx[u(n + 1)] = testo(s.FerriPareteX, XI(n + 1) + W(n + 1) / 2);
            const double e = L(n + 1) / 4 < W(n + 1) / 2 ? W(n + 1) / 2 : L(n + 1) / 4;
            r.PassoStaffeCentrale[u(n + 1)] = passo(XI(n + 1) + e);
        }
        // Extra top bars over a support: the straight top bars that stay within the halves of
        // its two spans; the cantilever bars, all of them.
        const FerriLongTab& f = a.Ferri;
        r.Cavallotti.assign(u(n + 2), "");
        std::string sbalzo_sin, sbalzo_des;
        for (int j = 1; j <= a.NumFerri; ++j) {
            const std::string tipo = rt::trim(f.TipoFerro(j).str());
            const std::string g = gruppo(f.NumFerriGruppo(j), f.Diametro(j));
            if (tipo == "mol_sin") accoda(sbalzo_sin, g);
            if (tipo == "mol_des") accoda(sbalzo_des, g);
            if (tipo != "dir_sup" || f.NumVertici(j) < 1) continue;
            const double primo = f.XVertice(j, 1), ultimo = f.XVertice(j, f.NumVertici(j));
            const double xa = std::min(primo, ultimo), xb = std::max(primo, ultimo);
            for (int i = 1; i <= n + 1; ++i)
                if (xa >= XI(i) - L(i - 1) / 2 && xb <= XI(i) + L(i) / 2) accoda(r.Cavallotti[u(i)], g);
        }
        for (auto& c : r.Cavallotti) c = SommaFerri(c, "");
        r.ArmSbalzoSin = SommaFerri(sbalzo_sin, "");
        r.ArmSbalzoDes = SommaFerri(sbalzo_des, "");

        // 7. The checks of the method, as the design makes them; the shear at the face of support
        // ATM on the side of span CTM, with the stirrups of the block found there (its legs at
        // its spacing) and the bars crossing the support.
        cl = 7;
        const int atm = r.AppoggioTaglioMax, ctm = r.CampataTaglioMax;
        if (atm < 1 || atm > n + 1 || ctm < 1 || ctm > n) rt::raise(rt::kSubscript, "shear section");
        const double lato = ctm == atm ? ArrotondaEccesso(W(atm) / 2) : ArrotondaEccesso(-W(atm) / 2);
        const int k = blocco(X(atm) + lato);
        AcciaioTaglio taglio;
        if (k > 0) {
            taglio.Asw = area_barre(a.Staffe.BracBloc(k), a.Staffe.FiBloc(k));
            taglio.s = a.Staffe.PasBloc(k) > 0 ? a.Staffe.PasBloc(k) : 0.0;
        }
        taglio.AsInf = area(s.AreaInfX, X(atm));
        taglio.AsSup = area(s.AreaSupX, X(atm));
        taglio.Fi = u(ctm) < r.DiametroMaxCampata.size() ? r.DiametroMaxCampata[u(ctm)] : 0.0;
        VerificheSezioniTrave(r, taglio);
    });
    if (!ok) return rifiuta("Verifica dell'armatura interrotta da un errore (dettagli in Dunor.log).");
    r.Riuscito = true;
    r.Messaggio.clear();
    return r;
}

}  // namespace dunor
