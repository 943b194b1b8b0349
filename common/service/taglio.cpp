#include "common/service/taglio.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/materials/materiali.h"
#include "common/service/valori_errore.h"
#include "runtime/math.h"
#include "runtime/value_text.h"

namespace dunor {

using rt::value_text;

using servizio::finito;

EsitoVerifica VerificaTaglioSLU(double NEd, double MEd, double VEd, double TEd, double Asw,
                                double s, double B, double bw, double Hf, double H, double AsInf,
                                double FiInf, double AsSup, double FiSup, double c,
                                double AlAdd, double t) {
    CalcolaMateriali();
    RisultatiTaglio = VerificaTaglioSLU(Materiali, NEd, MEd, VEd, TEd, Asw, s, B, bw, Hf, H, AsInf, FiInf, AsSup,
                                        FiSup, c, AlAdd, t, RisultatiTaglio);
    if (RisultatiTaglio.Valido) return {};
    return {Esito::NonValido, RisultatiTaglio.Errore};
}

EsitoTaglio VerificaTaglioSLU(const MaterialiCalcolo& m, double NEd, double MEd, double VEd, double TEd,
                              double Asw, double s, double B, double bw, double Hf, double H, double AsInf,
                              double FiInf, double AsSup, double /*FiSup*/, double c, double AlAdd, double t,
                              const EsitoTaglio& precedente) {
    EsitoTaglio r = precedente;
    // Refused inputs leave no resistance that looks current. Without torsion (TEd = 0) the
    // torsion results are not this check's: they keep their values, as they do when it passes.
    const auto rifiuta = [&r, TEd](std::string errore) {
        EsitoTaglio vuoto;
        if (TEd == 0) {
            vuoto.TRcd = r.TRcd;
            vuoto.TRsd = r.TRsd;
            vuoto.TRld = r.TRld;
            vuoto.SpessoreTorsione = r.SpessoreTorsione;
            vuoto.RapportoTV = r.RapportoTV;
        }
        vuoto.Valido = false;
        vuoto.Errore = std::move(errore);
        return vuoto;
    };

    if (!m.Valido) return rifiuta("material constants: " + m.Errore);

    for (double v : {NEd, MEd, VEd, TEd, Asw, s, B, bw, Hf, H, AsInf, FiInf, AsSup, c, AlAdd, t}) {
        if (!finito(v))
            return rifiuta("an input of the shear check is not a number (" + value_text(v) + ")");
    }
    const double d = H - c;
    if (!(bw > 0)) return rifiuta("web width bw = " + value_text(bw) + " must be positive");
    if (!(B > 0)) return rifiuta("flange width B = " + value_text(B) + " must be positive");
    if (!(d > 0)) return rifiuta("effective depth d = H - c = " + value_text(d) + " must be positive");
    // The flange depth enters only a T section (B ≠ bw); a rectangle takes whatever it holds.
    if (B != bw && (Hf < 0 || Hf > H))
        return rifiuta("flange depth Hf = " + value_text(Hf) + " outside 0.." + value_text(H));
    if (s < 0) return rifiuta("stirrup spacing s = " + value_text(s) + " is negative");
    if (Asw < 0 || AsInf < 0 || AsSup < 0 || AlAdd < 0) {
        return rifiuta("bar areas must not be negative (Asw " + value_text(Asw) + ", As,inf " +
                       value_text(AsInf) + ", As,sup " + value_text(AsSup) + ", Al,add " + value_text(AlAdd) +
                       ")");
    }
    if (FiInf < 0) return rifiuta("bottom bar diameter = " + value_text(FiInf) + " mm is negative");

    // Geometry; the stirrup diameter is the one whose two legs give Asw, in whole mm (halves
    // to even).
    const double Ac = B * H - (H - Hf) * (B - bw);
    const double FiSt = std::nearbyint(std::sqrt(2 * Asw / rt::kPi) * 10);
    const double Asl = MEd >= 0 ? AsInf : AsSup;
    const double fck = m.Fck / 10;  // MPa

    const double k = std::min(1 + std::sqrt(20 / d), 2.0);
    const double rho = std::min(Asl / (bw * d), 0.02);
    const double sigma_cp = NEd / Ac;
    const double sigma_cp_lim = std::min(sigma_cp, 0.2 * m.Fcd);

    // Strut at 45°, stirrups at 90°: cot θ = 1, cot α = 0, sin α = 1.
    const double cot_t = 1, cot_a = 0, sin_a = 1;
    const double VRd = std::max(
        10 * bw * d * (0.18 * k * std::cbrt(100 * rho * fck) / m.GammaC + 0.15 * sigma_cp_lim / 10),
        10 * bw * d * (0.035 * std::pow(k, 1.5) * std::sqrt(fck) + 0.15 * sigma_cp_lim / 10));
    const double VRsd = s > 0 ? 0.9 * d * (Asw / s) * m.Fyd * (cot_a + cot_t) * sin_a : 0;

    double alfa_c;
    if (sigma_cp <= 0) {
        alfa_c = 1;
    } else if (sigma_cp < 0.25 * m.Fcd) {
        alfa_c = 1 + sigma_cp / m.Fcd;
    } else if (sigma_cp <= 0.5 * m.Fcd) {
        alfa_c = 1.25;
    } else if (sigma_cp < m.Fcd) {
        alfa_c = 2.5 * (1 - sigma_cp / m.Fcd);
    } else {
        alfa_c = 0;
    }
    const double VRcd =
        0.9 * d * bw * alfa_c * (0.5 * m.Fcd) * (cot_a + cot_t) / (1 + cot_t * cot_t);

    // Torsion: the equivalent hollow section.
    double TRcd = r.TRcd, TRsd = r.TRsd, TRld = r.TRld, spessore = r.SpessoreTorsione;
    if (TEd != 0) {
        const double Aleg = rt::kPi * (FiSt / 10) * (FiSt / 10) / 4;
        const double cbar = c + FiSt / 10 + FiInf / 20;
        const double u = 2 * (B + H);
        spessore = t > 0 ? t : Ac / u;
        if (spessore < 2 * cbar) spessore = 2 * cbar;
        const double Omega = (H - spessore) * (B - spessore);
        const double um = 2 * (B + H - 2 * spessore);
        if (!(Omega > 0) || !(um > 0)) {
            return rifiuta("torsion wall thickness t = " + value_text(spessore) +
                           " leaves no enclosed area in a " + value_text(B) + " x " + value_text(H) +
                           " section");
        }
        const double SumAl = AsInf + AsSup + AlAdd;
        // Without stirrups (s = 0, or no leg area) the stirrup term of cot θ vanishes and the
        // angle goes to its upper bound; the stirrups then resist nothing.
        const bool staffe = s > 0 && Aleg > 0;
        const double cot =
            staffe ? std::clamp(std::sqrt((SumAl / um) / (Aleg / s)), 1.0, 2.5) : 2.5;
        TRcd = 2 * Omega * spessore * (0.5 * m.Fcd) * cot / (1 + cot * cot) / 100;
        TRsd = staffe ? 2 * Omega * (Aleg / s) * m.Fyd * cot / 100 : 0;
        TRld = 2 * Omega * (SumAl / um) * m.Fyd / cot / 100;
    }

    double RapportoTV = r.RapportoTV;
    if (VEd != 0 && TEd != 0) {
        if (!(VRcd > 0) || !(TRcd > 0)) {
            return rifiuta("no strut resistance (VRcd = " + value_text(VRcd) + ", TRcd = " +
                           value_text(TRcd) + "; axial stress " + value_text(sigma_cp) + " against Fcd " +
                           value_text(m.Fcd) + "): the shear-torsion interaction has no value");
        }
        RapportoTV = VEd / VRcd + TEd / TRcd;
    }

    r.VRd = VRd;
    r.VRsd = VRsd;
    r.VRcd = VRcd;
    r.TRcd = TRcd;
    r.TRsd = TRsd;
    r.TRld = TRld;
    r.SpessoreTorsione = spessore;
    r.RapportoTV = RapportoTV;
    r.Valido = true;
    r.Errore.clear();
    return r;
}

}  // namespace dunor
