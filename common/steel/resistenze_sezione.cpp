#include "common/steel/resistenze_sezione.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dunor::acciaio {

const char* const kAvvisoAnimaSnella =
    "                (hw / tw) > 72 × RADQ(235 / fyk) / eta\n\n"
    "Per la verifica all’instabilità dell’anima della sezione soggetta a taglio\n"
    " è necessario prevedere degli irrigidimenti trasversali e ripetere la verifica.";

namespace {

constexpr double kPi = std::numbers::pi;
const double kRad3 = std::sqrt(3.0);

// Buckling coefficient of a web panel in shear, hw_a = hw / a (0 for an unbounded panel).
double k_tau_pannello(double hw_a) {
    return hw_a <= 1 ? 5.34 + 4 * hw_a * hw_a : 4 + 5.34 * hw_a * hw_a;
}

}  // namespace

RisultatiResistenze ResistenzeSezione(const DatiResistenze& d) {
    RisultatiResistenze r;
    const ProfiloAcciaio& p = d.Profilato;
    const double fy = d.Fyk, ftk = d.Ftk, eps = d.Epsilon;
    const double g0 = d.GammaM0, g1 = d.GammaM1, g2 = d.GammaM2;
    const double N = d.SforzoNormaleEd, My = std::abs(d.MomentoYEd), Mz = std::abs(d.MomentoZEd);
    const double V = std::abs(d.Taglio);
    const double h = p.Altezza, b = p.Base, tf = p.SpessoreAla, tw = p.SpessoreAnima;
    const double A = p.AreaProfilo, As = d.Area;
    const std::string nome = NomeProfilo(p);

    auto rapporto = [&r](double azione, double resistenza) {
        if (azione == 0) return 0.0;
        if (resistenza > 0) return azione / resistenza;
        r.ResistenzaNulla = true;
        return std::numeric_limits<double>::infinity();
    };

    // 1. Holes across a flange.
    const double d_foro = d.DiametroFori / 10.0;  // mm → cm
    const bool fori = d.PresenzaFori && d.NumFori > 0 && d_foro > 0;
    const double Ah = fori ? d.NumFori * d_foro * tf : 0;
    const double Af = tf * b, Af_net = Af - Ah;

    // 2. Tension: gross yielding and net-section rupture; a doubled profile has twice the holes.
    if (N < 0) {
        const double Anet = As - (d.DoppioProfilo ? 2 * Ah : Ah);
        r.NplRd = fy * As / g0;
        r.NuRd = 0.9 * Anet * ftk / g2;
        r.NtRd = std::min(r.NplRd, r.NuRd);
    }
    // 3. Compression.
    if (N > 0) r.NcRd = fy * (d.ClasseSezN == 4 ? d.AreaEffN : As) / g0;

    // 4. Bending: about y, or about z when only Mz acts.
    if (My != 0 || Mz != 0) {
        double Wc;
        if (My != 0) Wc = d.ClasseSezM == 4 ? d.WeffY : d.ClasseSezM == 3 ? d.WelY : p.ModuloPlasticoY;
        else Wc = d.ClasseSezM == 4 ? d.WeffZ : d.ClasseSezM == 3 ? d.WelZ : p.ModuloPlasticoZ;
        r.McRd = fy * Wc / g0;
        if (fori && fy * Af / g0 > 0.9 * ftk * Af_net / g2) {
            r.ForiDeterminanti = true;
            r.McRd *= g0 / g2;
        }
    }

    // 5. Shear, reduced for torsion.
    const double Av = d.AreaTaglio;
    if (V != 0) {
        r.VcRd = fy * Av / (g0 * kRad3);
        r.VcRdRid = r.VcRd;
        if (d.MomentoTorcente != 0) {
            const double tau = d.TauTorsioneMax;
            r.TauTEd = tau;
            if (nome.rfind("Scat", 0) == 0 || nome.rfind("Tubi", 0) == 0) {
                r.VcRdRid = std::max(0.0, 1 - tau * kRad3 * g0 / fy) * r.VcRd;
            } else {
                const double q = tau * kRad3 * g0 / (1.25 * fy);
                // Torsion alone uses the whole shear strength: no shear resistance is left.
                r.VcRdRid = q <= 1 ? std::sqrt(1 - q) * r.VcRd : 0;
            }
        }

        // The web panel: clear depth between the flanges.
        const double hw = h - 2 * tf;
        const double eta = 1.2;
        r.AltezzaAnima = hw;
        r.Eta = eta;
        r.DistTraIrrig = d.DistTraIrrig;
        if (hw > 0 && d.MontantiAppoggio) {
            // 6. Buckling coefficient kτ.
            double a = d.DistTraIrrig;
            const double Isl = d.MInerziaIrrig;
            if (d.IrrigiditoriLong) {
                const double hw_a = a > 0 ? hw / a : 0;
                const double alfa = a > 0 ? a / hw : std::numeric_limits<double>::infinity();
                const double rel = Isl / (tw * tw * tw * hw);
                if (alfa >= 3 || d.PiuDiDueIrrigLong) {
                    const double kst = std::max(9 * hw_a * hw_a * std::pow(rel, 0.75), 2.1 / tw * std::cbrt(Isl / hw));
                    r.KTau = kst + k_tau_pannello(hw_a);
                } else {
                    r.KTau = 4.1 + (6.3 + 0.18 * rel) * hw_a * hw_a + 2.2 * std::cbrt(rel);
                }
            } else {
                const double ts = d.SpessIrrigTrasv;
                r.InerziaIrrigTrasv = hw * hw * hw * ts / 12;
                const double alfa = a > 0 ? a / hw : std::numeric_limits<double>::infinity();
                const double minimo = alfa < std::sqrt(2.0) ? 1.5 * hw * hw * hw * tw * tw * tw / (a * a)
                                                            : 0.75 * hw * tw * tw * tw;
                r.IrrigTrasvRigidi = a > 0 && ts > 0 && r.InerziaIrrigTrasv >= minimo;
                if (!r.IrrigTrasvRigidi) {
                    a = d.LuceTrave;  // the whole span is the panel
                    r.DistTraIrrig = a;
                }
                r.KTau = k_tau_pannello(a > 0 ? hw / a : 0);
            }
            if (hw / tw > 31 * eps * std::sqrt(r.KTau) / eta) {
                // 7. Shear-buckling resistance.
                const double e = d.DistMontanti, ts = d.SpessIrrigTrasv;
                r.MontantiRigidi = e > 0.1 * hw && ts * (b - tw) >= 4 * hw * tw * tw / e;
                const double sigmaE = kPi * kPi * d.EAcciaio * tw * tw / (12 * (1 - d.NuAcciaio * d.NuAcciaio) * hw * hw);
                const double tau_cr = r.KTau * sigmaE;
                r.LambdaW = 0.76 * std::sqrt(fy / tau_cr);
                if (r.LambdaW < 0.83 / eta) r.ChiW = eta;
                else if (r.LambdaW >= 1.08 && r.MontantiRigidi) r.ChiW = 1.37 / (0.7 + r.LambdaW);
                else r.ChiW = 0.83 / r.LambdaW;
                const double Vbw = r.ChiW * fy * hw * tw / (kRad3 * g1);
                // Flanges: the one of least axial resistance, its width at most 15εtf each side
                // of the web; their moment resistance reduced for the axial force.
                double bf = b, tff = tf;
                if (p.BaseAlaSup > 0 && p.BaseAlaInf > 0 && p.SpessoreAlaSup > 0 && p.SpessoreAlaInf > 0) {
                    const bool sup = p.BaseAlaSup * p.SpessoreAlaSup <= p.BaseAlaInf * p.SpessoreAlaInf;
                    bf = sup ? p.BaseAlaSup : p.BaseAlaInf;
                    tff = sup ? p.SpessoreAlaSup : p.SpessoreAlaInf;
                }
                double Mf = bf * tff * (h - tff) * fy / g0;
                if (N > 0) Mf *= std::max(0.0, 1 - N / (2 * bf * tff * fy / g0));
                const double bfe = std::min(bf, tw + 30 * eps * tff);
                double Vbf = 0;
                if (Mf > 0 && My < Mf && a > 0) {
                    const double c = a * (0.25 + 1.6 * bfe * tff * tff / (tw * hw * hw));
                    Vbf = bfe * tff * tff * fy / (c * g1) * (1 - (My / Mf) * (My / Mf));
                }
                r.VbRd = std::min(Vbw + Vbf, eta * fy * hw * tw / (kRad3 * g1));
                r.VerificaTaglioAnima = V <= r.VbRd;
            } else {
                r.VerificaTaglioAnima = true;
            }
        } else if (hw / tw > 72 * eps / eta) {
            r.VerificaTaglioAnima = false;
            r.AvvisoAnimaSnella = true;
        } else {
            r.VerificaTaglioAnima = true;
        }
    }

    // 8. Bending with shear, against the shear resistance left by the torsion.
    const double W = d.ModuloResistenteY;
    if (V <= 0.5 * r.VcRdRid) {
        r.RiduzioneTaglio = false;
        r.UnoMenoRho = 1;
        r.MVRd = r.McRd;
    } else {
        r.RiduzioneTaglio = true;
        const double rho = r.VcRdRid > 0 ? std::min(1.0, std::pow(2 * V / r.VcRdRid - 1, 2)) : 1.0;
        r.UnoMenoRho = 1 - rho;
        r.MVRd = std::clamp(fy * (W - rho * Av * Av / (4 * tw)) / g0, 0.0, r.McRd);
    }

    // 9. Bending with axial force, by the class under both; the axial force by its size.
    if (N != 0 && (My != 0 || Mz != 0)) {
        const double g = r.ForiDeterminanti ? g2 : g0;
        const double rho1 = r.UnoMenoRho;
        const double Na = std::abs(N);
        if (d.ClasseSezMN == 1 || d.ClasseSezMN == 2) {
            const double Npl = N > 0 ? r.NcRd : r.NplRd;
            const double n = rapporto(Na, Npl);
            const double a = std::clamp(A > 0 ? (A - 2 * b * tf) / A : 0.0, 0.0, 0.5);
            r.MplYRd = fy * p.ModuloPlasticoY * rho1 / g;
            r.MplZRd = fy * p.ModuloPlasticoZ * rho1 / g;
            const double rid = std::max(0.0, 1 - n);
            const bool doppio_t = nome.rfind("I", 0) == 0 || nome.rfind("H", 0) == 0;
            r.MNyRd = std::min(r.MplYRd, r.MplYRd * rid / (1 - 0.5 * a));
            if (doppio_t) {
                const double q = (n - a) / (1 - a);
                r.MNzRd = n <= a ? r.MplZRd : std::max(0.0, r.MplZRd * (1 - q * q));
            } else {
                r.MNzRd = std::min(r.MplZRd, r.MplZRd * rid / (1 - 0.5 * a));
            }
            r.TermineMyNM = rapporto(My, r.MNyRd);
            r.TermineMzNM = rapporto(Mz, r.MNzRd);
            if (doppio_t && My != 0 && Mz != 0 && n >= 0.2) {
                r.TermineMyNM = r.TermineMyNM * r.TermineMyNM;
                r.TermineMzNM = std::pow(r.TermineMzNM, 5 * n);
            }
            r.VerificaNMClasse12 = r.TermineMyNM + r.TermineMzNM;
        } else if (d.ClasseSezMN == 3) {
            // Elastic: the stresses of N and of the moments add at the extreme fibre whatever
            // the sign of N.
            r.TermineNClasse3 = rapporto(g * Na, fy * A * rho1);
            r.TermineMyClasse3 = rapporto(g * My, fy * d.WelY * rho1);
            r.TermineMzClasse3 = rapporto(g * Mz, fy * d.WelZ * rho1);
            r.VerificaNMClasse3 = r.TermineNClasse3 + r.TermineMyClasse3 + r.TermineMzClasse3;
        } else if (d.ClasseSezMN == 4) {
            // The shift of the effective centroid adds a moment only under compression.
            const double eNy = N > 0 ? d.SpostamentoAsseY : 0, eNz = N > 0 ? d.SpostamentoAsseZ : 0;
            r.TermineNClasse4 = rapporto(g * Na, fy * d.AreaEffN * rho1);
            r.TermineMyClasse4 = rapporto(g * (My + Na * eNy), fy * d.WeffY * rho1);
            r.TermineMzClasse4 = rapporto(g * (Mz + Na * eNz), fy * d.WeffZ * rho1);
            r.VerificaNMClasse4 = r.TermineNClasse4 + r.TermineMyClasse4 + r.TermineMzClasse4;
        }
    }
    return r;
}

}  // namespace dunor::acciaio
