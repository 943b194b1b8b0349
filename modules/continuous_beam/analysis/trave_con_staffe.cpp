// Side bars, stirrup legs, the stirrup diameter and the stirrup spacings.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

const char* kMsgParete = "Impossibile assegnare ai ferri di parete un diametro superiore a 30 mm.";
const char* kMsgTaglio = "Sezione insufficiente per verifica a taglio.";

}  // namespace

bool ArmatureTaglio(RisultatiTrave& r) {
    const int n = r.n;
    const TraveCalcolo& t = r.Trave;
    const ParametriTrave& p = r.Parametri;
    const double ss = r.SigmaAcciaio, tp = p.TaglioParete;
    const int nd = p.NumDiametri;
    const double kpar = p.MetodoCalcolo == 1 ? 0.204 : 1;
    const auto indice = [](double d) { return static_cast<int>((d - 6) / 2) + 1; };

    // Side bars.
    r.ArmPareteSx.assign(u(n + 1), "");
    r.ArmPareteDx.assign(u(n + 1), "");
    r.AreaParetiMax = 0;
    r.AppoggioParetiMax = 0;
    for (int s = 1; s <= n; ++s) {
        const auto& c = t.campata(s);
        if (c.BaseAnima > c.AltezzaTotale) continue;
        const double d = r.AltezzaUtile[u(s)], b = 100 * c.BaseAnima, h = c.AltezzaTotale;
        int i = std::max(indice(p.FiMinPar), 1);
        const double Vc0 = 0.9 * d * b * p.TauC0;
        const auto estremo = [&](double V, int appoggio, std::string& testo) {
            if (V < Vc0) {
                testo = "2" + r.TestiDiametri.at(u(std::min(i, nd)));
                return true;
            }
            const double A = V * tp / (ss * kpar);
            if (A > r.AreaParetiMax) r.AreaParetiMax = A, r.AppoggioParetiMax = appoggio;
            for (;; ++i) {
                if (i > nd) return false;
                const double a = r.AreeDiametri[u(i)];
                int conta = 0;
                if (2 * a > A) conta = 2;
                else if (h > 0.4 && 4 * a > A) conta = 4;
                else if (h > 0.7 && 6 * a > A) conta = 6;
                if (conta > 0) {
                    testo = std::to_string(conta) + r.TestiDiametri[u(i)];
                    return true;
                }
            }
        };
        if (!estremo(std::fabs(r.TaglioSinMax[u(s)]), s, r.ArmPareteSx[u(s)]) ||
            !estremo(std::fabs(r.TaglioDesMax[u(s)]), s + 1, r.ArmPareteDx[u(s)])) {
            r.Messaggio = kMsgParete;
            return false;
        }
        if (AreaFerri(r.ArmPareteSx[u(s)]) > AreaFerri(r.ArmPareteDx[u(s)]))
            r.ArmPareteDx[u(s)] = r.ArmPareteSx[u(s)];
        else
            r.ArmPareteSx[u(s)] = r.ArmPareteDx[u(s)];
    }

    // Legs.
    r.NumBracciStaffe.assign(u(n + 2), 2);
    for (int i = 0; i <= n + 1; ++i) {
        const auto& c = t.campata(i);
        if (r.TipoSezione[u(i)] == 1 && (c.AltezzaTotale > 0.5 || c.BaseMaggiore > 0.5))
            r.NumBracciStaffe[u(i)] = 4;
    }

    // Spacing caps: 0.8 d, 30 cm, twelve times the smaller main bar, in whole centimetres that
    // never pass the limit.
    const double D1 = r.Diametro1 / 10.0;
    const auto limita = [&](double s, double d) {
        return std::min({s, PassoStaffeIntero(0.8 * d), 30.0, PassoStaffeIntero(12 * D1)});
    };
    const auto area_necessaria = [&](double V, int j) {
        const double d = r.AltezzaUtile[u(j)], b = 100 * t.campata(j).BaseAnima;
        return std::max(100 * V * (1 - tp) / (0.9 * d * ss), 0.1 * b + 0.015 * d);
    };
    // The spacing the area asks for, before the caps: the minimum spacing is a question of
    // the diameter, the caps a question of detailing, so the caps never force a larger bar.
    // Whole centimetres, never more than the area asks for.
    const auto passo_libero = [&](double Asw, int j, int i) {
        return PassoStaffeIntero(100 * r.NumBracciStaffe[u(j)] * r.AreeDiametri[u(i)] / Asw);
    };

    int i = std::max(indice(p.FiMinStaf), 1);
    for (;; ++i) {
        if (i > nd) {
            r.Messaggio = kMsgTaglio;
            return false;
        }
        const int j = r.CampataTaglioMax;
        if (passo_libero(area_necessaria(std::fabs(r.TaglioMax), j), j, i) >= p.PassoMinStaf) break;
    }
    r.ArmNecStaffeTaglioMax = area_necessaria(std::fabs(r.TaglioMax), r.CampataTaglioMax);

    r.PassoStaffeSx.assign(u(n + 1), 0.0);
    r.PassoStaffeDx.assign(u(n + 1), 0.0);
    r.PassoStaffeCentrale.assign(u(n + 2), 0.0);
    r.ArmNecStaffeSx.assign(u(n + 2), 0.0);
    r.ArmNecStaffeDx.assign(u(n + 2), 0.0);
    for (bool ricomincia = true; ricomincia;) {
        ricomincia = false;
        for (int s = 1; s <= n; ++s) {
            const double d = r.AltezzaUtile[u(s)];
            r.PassoStaffeCentrale[u(s)] = limita(30, d);
            if (r.TaglioSinMax[u(s)] == 0) r.TaglioSinMax[u(s)] = 0.0001;
            if (r.TaglioDesMax[u(s)] == 0) r.TaglioDesMax[u(s)] = 0.0001;
            r.ArmNecStaffeSx[u(s)] = area_necessaria(std::fabs(r.TaglioSinMax[u(s)]), s);
            r.ArmNecStaffeDx[u(s)] = area_necessaria(std::fabs(r.TaglioDesMax[u(s)]), s);
            const double ps = passo_libero(r.ArmNecStaffeSx[u(s)], s, i);
            const double pd = passo_libero(r.ArmNecStaffeDx[u(s)], s, i);
            if (ps < p.PassoMinStaf || pd < p.PassoMinStaf) {
                if (++i > nd) {
                    r.Messaggio = kMsgTaglio;
                    return false;
                }
                ricomincia = true;
                break;
            }
            r.PassoStaffeSx[u(s)] = limita(ps, d);
            r.PassoStaffeDx[u(s)] = limita(pd, d);
        }
    }
    r.IndiceDiametroStaffe = i;
    r.DiametroStaffe = r.TestiDiametri[u(i)];

    double ms = HUGE_VAL, md = HUGE_VAL;
    int is = 1, id = 1;
    for (int s = 1; s <= n; ++s) {
        if (r.PassoStaffeSx[u(s)] < ms) ms = r.PassoStaffeSx[u(s)], is = s;
        if (r.PassoStaffeDx[u(s)] < md) md = r.PassoStaffeDx[u(s)], id = s;
    }
    if (ms < md) r.PassoStaffeMin = ms, r.CampataPassoMin = is;
    else r.PassoStaffeMin = md, r.CampataPassoMin = id;

    // Cantilevers: the shear at the root is the cantilever's own load, not the span's.
    const auto sbalzo = [&](int j, double V, double& area) {
        const auto& c = t.campata(j);
        if (!c.Esiste()) return;
        area = 100 * V * (1 - tp) / (0.9 * r.AltezzaUtile[u(j)] * ss);
        r.PassoStaffeCentrale[u(j)] =
            area > 0 ? limita(PassoStaffeIntero(100 * r.NumBracciStaffe[u(j)] * r.AreeDiametri[u(i)] / area),
                              r.AltezzaUtile[u(j)])
                     : limita(30, r.AltezzaUtile[u(j)]);
    };
    const auto& s0 = t.campata(0);
    const auto& sn = t.campata(n + 1);
    sbalzo(0, (s0.CaricoG1 + s0.CaricoG2) * s0.LuceCampata + std::fabs(r.TaglioSbalzoSin), r.ArmNecStaffeDx[0]);
    sbalzo(n + 1, (sn.CaricoG1 + sn.CaricoG2) * sn.LuceCampata + std::fabs(r.TaglioSbalzoDes),
           r.ArmNecStaffeSx[u(n + 1)]);
    return true;
}

}  // namespace dunor
