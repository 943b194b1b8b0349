// Stirrups (diameter, spacings, required areas) and the side bars of the web.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/util/limiti_opzioni.h"
#include "common/util/vettori.h"
#include "modules/inverted_beam/analysis/trave_rov_progetto.h"
#include "modules/inverted_beam/analysis/trave_rov_verifiche.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

const char* const kTaglioInsufficiente = "Sezione insufficiente per verifica a taglio.";

// Depth of the stirrups' bottom legs where they take the flange moment, at the flange's root:
// the flange of an inverted T, the whole height of a rectangle.
double AltezzaUtileAla(const RisultatiTraveRov& r, int i) {
    const TraveRovCalcolo& t = r.Trave;
    const double h = r.TipoSezione[u(i)] == 2 ? t.AltezzaAla[u(i)] : t.AltezzaTotale[u(i)];
    return 100 * h - r.Parametri.Copriferro;
}

double PressioneMedia(const RisultatiTraveRov& r, int i) {
    return (r.Pressioni[u(i)][0] + r.Pressioni[u(i)][40]) / 2;
}

}  // namespace

double MomentoAlaRov(const RisultatiTraveRov& r, double p, int i) {
    const double l = (r.LarghezzaFondazione - r.Trave.BaseAnima[u(i)]) / 2;
    return p * 10000 * l * l / 2;
}

double PassoRichiestoStaffe(const RisultatiTraveRov& r, double V, int i, int k, double Mf,
                            double& Asw) {
    const ParametriTraveRov& p = r.Parametri;
    const double d = r.AltezzaUtile[u(i)], bw = 100 * r.Trave.BaseAnima[u(i)];
    const double Ast = r.AreeDiametri[u(k)];
    Asw = 100 * 1000 * std::fabs(V) * (1 - p.Opzioni.TaglioParete) / (p.SigmaFeAmm * 0.9 * d);
    Asw = std::max(Asw, 0.015 * d + 0.1 * bw);
    const double legs = r.NumBracciStaffe[u(i)];
    // Whole centimetres, never more than the area asks for.
    double s = PassoStaffeIntero(100 * legs * Ast / Asw);
    // The bottom legs carry the flange's moment across its root.
    if (Mf > 0) {
        const double df = AltezzaUtileAla(r, i);
        s = std::min(s, PassoStaffeIntero(p.SigmaFeAmm * 0.9 * df * Ast / Mf));
    }
    return s;
}

double PassoMassimoStaffe(const RisultatiTraveRov& r, int i) {
    // 0.8 d, 30 cm and twelve main-bar diameters, each a limit the spacing must not pass.
    return std::min({PassoStaffeIntero(0.8 * r.AltezzaUtile[u(i)]), 30.0,
                     PassoStaffeIntero(12 * r.FiAderenza / 10)});
}

double PassoLimitato(const RisultatiTraveRov& r, double s, int i) {
    return std::min(s, PassoMassimoStaffe(r, i));
}

namespace {

// Where the footing flange failed at a stirrup diameter: its check and its span (0 and n + 1 the
// cantilevers); no check when the beam's shear asked for less than the least spacing.
struct AlaNonVerificata {
    VerificaAlaFallita verifica;
    int campata = 0;
};

// The soil pressure of span i's sections a … b that is largest in size, with its sign (kg/cm²).
double PressioneMassima(const RisultatiTraveRov& r, int i, int a, int b) {
    const auto& P = r.Pressioni[u(i)];
    double p = 0;
    for (int k = a; k <= b && u(k) < P.size(); ++k)
        if (std::fabs(P[u(k)]) > std::fabs(p)) p = P[u(k)];
    return p;
}

// The footing flange of span i under the pressure p, its stirrups of diameter index k at s,
// as the run's checks take it: the moment and shear at the flange's root per metre of beam.
AlaRov AlaDiProgetto(const RisultatiTraveRov& r, int i, double p, int k, double s) {
    AlaRov a;
    a.Sezione = SezioneCampataRov(r, i);
    a.M = MomentoAlaRov(r, p, i);
    a.V = 10000 * p * (r.LarghezzaFondazione - r.Trave.BaseAnima[u(i)]) / 2;
    a.FiStaffe = r.DiametriTrave[u(k)];
    a.Passo = s;
    a.Rapporti = RapportiCaricoCampataRov(r, i);
    return a;
}

// The flange's bars are the stirrups' bottom legs: the spacing s of span i's stirrups of index k
// is lowered a centimetre at a time until the flange passes its limit-state checks under the
// largest pressure of sections a … b, never below the least spacing. False, with the check in
// f, when none does.
bool PassoPerAla(const RisultatiTraveRov& r, int i, int a, int b, int k, double& s, AlaNonVerificata& f) {
    if (r.Parametri.MetodoCalcolo != 1) return true;
    const double p = PressioneMassima(r, i, a, b);
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    const double c = r.Parametri.Copriferro;
    for (;;) {
        const VerificaAlaFallita v = VerificaAlaNonSoddisfatta(AlaDiProgetto(r, i, p, k, s), m, c);
        if (!v.Fallita()) return true;
        if (v.NonDaiFerri || s - 1 < r.Parametri.Opzioni.PassoMinStaf) {
            f = {v, i};
            return false;
        }
        s -= 1;
    }
}

// Why no stirrup lets the flange pass: the check, where, and what the user may change.
std::string MessaggioAla(const RisultatiTraveRov& r, const AlaNonVerificata& f) {
    const int n = r.n, nd = r.Parametri.Opzioni.NumDiametri, i = f.campata;
    const double minimo = r.Parametri.Opzioni.PassoMinStaf;
    const std::string luogo =
        i == 0 ? "sbalzo sinistro" : i == n + 1 ? "sbalzo destro" : "campata " + std::to_string(i);
    std::string s = "Verifica dell'ala \"" + f.verifica.Nome + "\" non soddisfatta (" + luogo + ")";
    if (f.verifica.NonDaiFerri)
        s += " con le staffe che l'ala richiede.";
    else
        s += ": nessuna staffa fino a " + r.TestiDiametri[u(nd)] + " al passo minimo di " + rt::number_text(minimo) +
             " cm la soddisfa.";
    s += r.TipoSezione[u(i)] == 2 ? "\r\nIncrementare l'altezza dell'ala" : "\r\nIncrementare l'altezza della trave";
    if (f.verifica.Nome.find("cls") != std::string::npos) s += " o la classe del calcestruzzo";
    // A least spacing the options allow below the one in use may let the flange pass.
    const std::optional<LimiteOpzione> l = LimiteOpzioneModulo(6, OpzioneModulo::PassoMinStaf);
    const double piu_fitto = l ? l->minimo : minimo;
    if (!f.verifica.NonDaiFerri && piu_fitto < minimo) {
        const double p = PressioneMassima(r, i, 0, 40);
        const AlaRov a = AlaDiProgetto(r, i, p, nd, piu_fitto);
        if (!VerificaAlaNonSoddisfatta(a, r.MaterialiProgetto, r.Parametri.Copriferro).Fallita())
            s += " o ridurre \"" + NomeOpzione(6, OpzioneModulo::PassoMinStaf) + "\" (" + rt::number_text(minimo) +
                 " cm) in \"Opzioni Trave Rovescia\"";
    }
    return s + ".";
}

// The spans' and the cantilevers' spacings with the stirrups of index k: false when a span's
// shear asks for less than the least spacing, or a flange passes at none (in f).
bool PassiStaffe(RisultatiTraveRov& r, int k, AlaNonVerificata& f) {
    const int n = r.n;
    const TraveRovCalcolo& t = r.Trave;
    const double minimo = r.Parametri.Opzioni.PassoMinStaf;
    f = {};
    for (int j = 1; j <= n; ++j) {
        const double Mf = MomentoAlaRov(r, PressioneMedia(r, j), j);
        const double sL = PassoRichiestoStaffe(r, r.Tagli[u(j)][0], j, k, Mf, r.AreaStaffeSin[u(j)]);
        if (sL < minimo) return false;
        const double sR = PassoRichiestoStaffe(r, r.Tagli[u(j)][40], j, k, Mf, r.AreaStaffeDes[u(j)]);
        if (sR < minimo) return false;
        // Each end's block carries the flange of its half of the span.
        double pL = PassoLimitato(r, sL, j), pR = PassoLimitato(r, sR, j);
        if (!PassoPerAla(r, j, 0, 20, k, pL, f) || !PassoPerAla(r, j, 20, 40, k, pR, f)) return false;
        r.PassoStaffeSin[u(j)] = pL;
        r.PassoStaffeDes[u(j)] = pR;
        r.PassoStaffeMax[u(j)] = PassoMassimoStaffe(r, j);
    }
    // No least spacing for the shear of a cantilever: only its flange may ask for more stirrups.
    if (t.LuceCampata[0] > 0) {
        const double Mf = MomentoAlaRov(r, PressioneMedia(r, 0), 0);
        double s = PassoLimitato(r, PassoRichiestoStaffe(r, r.Tagli[0][40], 0, k, Mf, r.AreaStaffeDes[0]), 0);
        if (!PassoPerAla(r, 0, 0, 40, k, s, f)) return false;
        r.PassoStaffeMax[0] = s;
    }
    if (t.LuceCampata[u(n + 1)] > 0) {
        const double Mf = MomentoAlaRov(r, PressioneMedia(r, n + 1), n + 1);
        double s = PassoLimitato(
            r, PassoRichiestoStaffe(r, r.Tagli[u(n + 1)][0], n + 1, k, Mf, r.AreaStaffeSin[u(n + 1)]), n + 1);
        if (!PassoPerAla(r, n + 1, 0, 40, k, s, f)) return false;
        r.PassoStaffeMax[u(n + 1)] = s;
    }
    return true;
}

}  // namespace

bool Staffe(RisultatiTraveRov& r) {
    const int n = r.n;
    const ParametriTraveRov& p = r.Parametri;
    const int nd = p.Opzioni.NumDiametri;
    const double minimo = p.Opzioni.PassoMinStaf;
    r.NumBracciStaffe.assign(u(n + 2), 2);
    r.PassoStaffeSin.assign(u(n + 1), 0.0);
    r.PassoStaffeDes.assign(u(n + 1), 0.0);
    r.PassoStaffeMax.assign(u(n + 2), 0.0);
    r.AreaStaffeSin.assign(u(n + 2), 0.0);
    r.AreaStaffeDes.assign(u(n + 2), 0.0);

    // The diameter at the largest shear, with the largest soil pressure under the flange.
    const int ic = std::clamp(static_cast<int>(rt::val(r.PosizioneCedimentoMax)), 0, n + 1);
    r.MomentoAla = MomentoAlaRov(r, r.PressioneMax, ic);
    const int iv = std::clamp(static_cast<int>(rt::val(r.PosizioneTaglioMax)), 0, n + 1);
    int k = std::max(rt::cint(p.Opzioni.FiMinStaf / 2 - 3), std::int16_t{2});
    double s = 0, Asw = 0;
    // The spacing the shear and the flange require is what must reach the least spacing; the
    // caps only lower it afterwards.
    do {
        ++k;
        if (k > nd) {
            r.Messaggio = kTaglioInsufficiente;
            return false;
        }
        s = PassoRichiestoStaffe(r, r.TaglioMax, iv, k, r.MomentoAla, Asw);
    } while (s < minimo);
    r.PassoStaffe = PassoLimitato(r, s, iv);

    // Every span and cantilever again with the next diameter while one of them cannot have it.
    AlaNonVerificata ala;
    while (!PassiStaffe(r, k, ala)) {
        if (++k > nd) {
            r.Messaggio = ala.verifica.Fallita() ? MessaggioAla(r, ala) : kTaglioInsufficiente;
            return false;
        }
    }
    r.IndiceFiStaffe = k;
    r.TestoFiStaffe = r.TestiDiametri[u(k)];
    int js = 1, jd = 1;
    const double ms = MinVettore(r.PassoStaffeSin, 1, js).value_or(0);
    const double md = MinVettore(r.PassoStaffeDes, 1, jd).value_or(0);
    if (ms < md) {
        r.PassoStaffe = ms;
        r.CampataPassoStaffe = js;
    } else {
        r.PassoStaffe = md;
        r.CampataPassoStaffe = jd;
    }
    r.FattoreStaffe = 1;
    r.PiegaStaffe = ArrotondaEccesso(3.0 * r.DiametriTrave[u(k)] / 10);
    return true;
}

void FerriParete(RisultatiTraveRov& r) {
    const int n = r.n;
    const TraveRovCalcolo& t = r.Trave;
    const ParametriTraveRov& p = r.Parametri;
    const int nd = p.Opzioni.NumDiametri;
    r.ArmPareteSx.assign(u(n + 1), "");
    r.ArmPareteDx.assign(u(n + 1), "");
    r.AreaPareteMax = 0;
    r.AppoggioPareteMax = 0;
    // One diameter for the whole beam, growing span by span as the shear asks.
    int k = std::clamp<int>(rt::cint(p.Opzioni.FiMinPar / 2 - 2), 1, nd);
    const auto lato = [&](int j, double V, int appoggio) -> std::string {
        const double Vc = 0.9 * r.AltezzaUtile[u(j)] * 100 * t.BaseAnima[u(j)] * p.TauC0;
        if (V < Vc) return "2" + r.TestiDiametri[u(k)];
        const double R = V * p.Opzioni.TaglioParete / p.SigmaFeAmm;
        if (R > r.AreaPareteMax) {
            r.AreaPareteMax = R;
            r.AppoggioPareteMax = appoggio;
        }
        const double H = t.AltezzaTotale[u(j)];
        for (;;) {
            if (k > nd) {
                k = nd;
                return "6" + r.TestiDiametri[u(nd)];
            }
            const double A = r.AreeDiametri[u(k)];
            if (2 * A > R) return "2" + r.TestiDiametri[u(k)];
            if (H > 0.6 && 4 * A > R) return "4" + r.TestiDiametri[u(k)];
            if (H > 0.8 && 6 * A > R) return "6" + r.TestiDiametri[u(k)];
            ++k;
        }
    };
    for (int j = 1; j <= n; ++j) {
        r.ArmPareteSx[u(j)] = lato(j, 1000 * std::fabs(r.Tagli[u(j)][0]), j);
        r.ArmPareteDx[u(j)] = lato(j, 1000 * std::fabs(r.Tagli[u(j)][40]), j + 1);
        if (j > 1) {
            // The same side bars both sides of a column.
            if (AreaFerri(r.ArmPareteDx[u(j - 1)]) > AreaFerri(r.ArmPareteSx[u(j)]))
                r.ArmPareteSx[u(j)] = r.ArmPareteDx[u(j - 1)];
            else
                r.ArmPareteDx[u(j - 1)] = r.ArmPareteSx[u(j)];
        }
    }
}

}  // namespace dunor
