// The two head beams across the stair's ends: their weight, infill and the knee beam's end
// torque, their bars and stirrups, and their checks.
#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "common/util/vettori.h"
#include "modules/stair_knee_beam/analysis/scalag_contesto_progetto.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// The area of a bar string as count × the area of the diameter after its sign.
double area_stringa(const std::string& s) { return ContaFerriScalaG(s) * AreaFerro(DiametroFerriScalaG(s)); }

}  // namespace

double SigmaLimiteEsercizioScalaG(const ContestoProgettoScalaG& x) {
    if (x.m.SigSLim > 0) return x.m.SigSLim;
    return 0.8 * x.d.Fyk;  // the rare combination's limit on the bars
}

bool RicercaFerriPareteScalaG(ContestoProgettoScalaG& x, double area, double H, int& n, int& g) {
    n = 0;
    for (g = x.t.Indice(x.o.FiMinPar);; ++g) {
        if (g > x.t.NumDiametri) {
            x.errore = kMessaggioDiametriScalaG;
            return false;
        }
        const double a = TabellaDiametriScalaG::Area(g);
        if (2 * a > area) n = 2;
        else if (H > 50 && 4 * a > area) n = 4;
        else if (H > 70 && 6 * a > area) n = 6;
        else if (H > 90 && 8 * a > area) n = 8;
        if (n > 0) return true;
    }
}

bool TestataScalaG_(ContestoProgettoScalaG& x, bool sinistra) {
    const DatiScalaG& d = x.d;
    const ScalaGCalcolo& k = x.k();
    TestataScalaG& t = sinistra ? x.p().TestataSx : x.p().TestataDx;
    t = {};
    const double Bt = sinistra ? d.BaseTraveTestataSx : d.BaseTraveTestataDx;
    const double Ht = sinistra ? d.AltezzaTraveTestataSx : d.AltezzaTraveTestataDx;
    const double q = sinistra ? k.CaricoTestataSx : k.CaricoTestataDx;
    const double Tt = sinistra ? x.p().Torsione.TorsioneTestataSx : x.p().Torsione.TorsioneTestataDx;
    const double c = x.c, dt = Ht - c, s = x.sigma;
    const double l = (d.LarghezzaTrombino + x.B + 2 * d.LarghezzaRampa) / 100;
    const double l1 = (d.LarghezzaTrombino + 2 * d.LarghezzaRampa) / 100;
    const bool sl = k.MetodoCalcolo == 1;

    t.MomentoCampata = q * l * l / 8 + Tt;
    t.MomentoAppoggio = -q * l1 * l1 / 12;
    t.Taglio = q * l / 2;
    if (sl) {
        const double kr = x.r.RapportoRaraTestata, ss = SigmaLimiteEsercizioScalaG(x);
        t.AreaInf = 100 * 1.2 * std::fabs(kr * t.MomentoCampata) / (0.9 * dt * ss);
        t.AreaSup = 100 * 1.2 * std::fabs(kr * t.MomentoAppoggio) / (0.9 * dt * ss);
    } else {
        t.AreaInf = 100 * std::fabs(t.MomentoCampata) / (0.9 * dt * s);
        t.AreaSup = 100 * std::fabs(t.MomentoAppoggio) / (0.9 * dt * s);
    }
    t.AreaInf = std::max(t.AreaInf, Ht * Bt * (x.acciaio_2k() ? 0.0025 : 0.0015));
    t.AreaSup = std::max(t.AreaSup, t.AreaInf / 2);
    const auto ferri = [&](double A) {
        return A < 2 * x.Ae() ? TabellaDiametriScalaG::Ferri(2, x.ie) : x.Criterio(A, Bt);
    };
    t.ArmInf = ferri(t.AreaInf);
    t.ArmSup = ferri(t.AreaSup);

    int n = 0, g = 0;
    if (!RicercaFerriPareteScalaG(x, 0.4 * t.Taglio / s, Ht, n, g)) return false;
    t.ArmParete = std::to_string(n / 2) + "+" + std::to_string(n / 2) + std::string(rt::kDiameterSign) +
                  std::to_string(TabellaDiametriScalaG::Diametro(g));

    // Stirrups on the truss's lever arm 0.9 dt: 0.6 of the shear by allowable stresses, all of it
    // by limit states, whose check counts the stirrups alone.
    t.AreaStaffe = std::max(100 * (sl ? 1.0 : 0.6) * t.Taglio / (0.9 * dt * s), 0.1 * Bt + 0.015 * dt);
    int f = std::max(x.t.Indice(x.o.FiMinStaf) - 1, 0);
    double passo = 0;
    for (;;) {
        ++f;
        if (f > x.t.NumDiametri) {
            x.errore = sinistra ? "Sezione trave testata sinistra insufficiente per verifica a taglio."
                                : "Sezione trave testata destra insufficiente per verifica a taglio.";
            return false;
        }
        passo = std::floor(100 * 2 * TabellaDiametriScalaG::Area(f) / t.AreaStaffe);
        if (passo >= x.o.PassoMinStaf) break;
    }
    if (passo > 0.8 * dt) passo = PassoStaffeIntero(0.8 * dt);
    if (passo > 30) passo = 30;
    t.PassoStaffe = passo;
    t.DiametroStaffe = TabellaDiametriScalaG::Diametro(f);
    t.Staffe = "Staffe " + std::string(rt::kDiameterSign) + std::to_string(t.DiametroStaffe) + "/" +
               std::to_string(static_cast<int>(passo)) + "\"";

    t.AreaInfEff = area_stringa(t.ArmInf);
    t.AreaSupEff = area_stringa(t.ArmSup);
    const double Ai = t.AreaInfEff, As = t.AreaSupEff;
    const int fe = x.p().Flessione.DiametroEconomico;
    if (sl) {
        const EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{Bt, Bt, 0, Ht, Ai, As, c, "R"}, x.m, 0, t.MomentoCampata);
        t.MomentoUltimo = e.MomentoUltimo;
        t.AsseNeutro = dt * e.RapportoAsseNeutro;
        const EsitoTaglio v = VerificaTaglioSLU(x.m, 0, t.MomentoAppoggio, t.Taglio, 0, 2 * AreaFerro(t.DiametroStaffe),
                                                t.PassoStaffe, Bt, Bt, 0, Ht, Ai, fe, As, fe, c);
        t.VRd = v.VRd;
        t.VRsd = v.VRsd;
        t.VRcd = v.VRcd;
        const EsitoFessurazione fz = VerificaFessurazione(
            x.m, std::fabs(t.MomentoCampata), Bt, Bt, 0, Ht, x.p().Flessione.DiametroVerificaFess, Ai, As, c,
            x.r.RapportoRaraTestata, x.r.RapportoFreqTestata, x.r.RapportoQPTestata);
        t.SigCRara = fz.SigCRara;
        t.SigSRara = fz.SigSRara;
        t.SigCQP = fz.SigCQP;
        t.SigSQP = fz.SigSQP;
        t.MomFessQP = fz.McrQP;
        t.AmpiezzaFessQP = fz.WkQP;
        t.MomFessFreq = fz.McrFr;
        t.AmpiezzaFessFreq = fz.WkFr;
    } else {
        const EsitoTensioni a = CalcolaTensioni(x.m, t.MomentoCampata, 0, Bt, 0, dt, 0, Ai, As, "R");
        const EsitoTensioni b = CalcolaTensioni(x.m, t.MomentoAppoggio, t.Taglio, Bt, 0, dt, 0, Ai, As, "R");
        t.SigmaCCampata = a.SigmaC;
        t.SigmaFCampata = a.SigmaS;
        t.TauCampata = a.Tau;
        t.SigmaCAppoggio = b.SigmaC;
        t.SigmaFAppoggio = b.SigmaS;
        t.TauAppoggio = b.Tau;
    }
    return true;
}

}  // namespace dunor
