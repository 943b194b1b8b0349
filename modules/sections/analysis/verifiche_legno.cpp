#include "modules/sections/analysis/verifiche_legno.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor::sez {

namespace {

constexpr double kPi = std::numbers::pi;

double Kcrit(double lambda_rel, double beta_c, double* k_out = nullptr) {
    const double k = 0.5 * (1 + beta_c * (lambda_rel - 0.3) + lambda_rel * lambda_rel);
    if (k_out) *k_out = k;
    if (lambda_rel <= 0.3) return 1;
    return 1 / (k + std::sqrt(k * k - lambda_rel * lambda_rel));
}

double Lunghezza(int vincolo, double L) {
    switch (vincolo) {
        case 1: return 2 * L;
        case 2: return 0.75 * L;
        case 3: return L / std::sqrt(2.0);
        default: return L;
    }
}

}  // namespace

double KcritFlessione(double l) { return l <= 0.75 ? 1 : l <= 1.4 ? 1.56 - 0.75 * l : 1 / (l * l); }

double ModuloTorsioneRettangolo(double a, double t) {
    if (t > a) std::swap(a, t);
    return a > 0 ? a * t * t / (3 + 1.8 * t / a) : 0;
}

EsitoLegnoSL VerificaLegnoSL(const DatiLegnoSL& d) {
    EsitoLegnoSL r;
    const FattoriLegno& f = d.f;
    const ProprietaLegno& c = d.classe;
    const double b = d.Base, h = d.Altezza, A = d.Area, L = f.LuceInclinata;
    if (!(A > 0) || !(b > 0) || !(h > 0) || !(d.InerziaXi > 0) || !(d.InerziaEta > 0) || !(f.FmYD > 0) ||
        !(f.FvD > 0) || !(f.Ft0D > 0) || !(f.Fc0D > 0) || !(c.E0Medio > 0) || !(c.E005 > 0) || !(c.GMedio > 0)) {
        r.messaggio = "Dati della sezione in legno non validi per la verifica.";
        return r;
    }
    const double N = d.SforzoNormale;
    const double MyEd = 100 * std::abs(d.MomentoX), MzEd = 100 * std::abs(d.MomentoY);
    const double kh = f.Kh, km = f.Km;
    const double fmy = f.FmYD, fmz = f.FmZD > 0 ? f.FmZD : f.FmYD, ft = f.Ft0D, fc = f.Fc0D, fv = f.FvD;
    r.SigmaT0D = r.SigmaC0D = N / A;
    const double st = r.SigmaT0D, sc = r.SigmaC0D;
    // bearing
    r.QFondamentale = 1.3 * f.CaricoG1Perp + 1.5 * f.CaricoG2Perp + 1.5 * f.CaricoQkPerp;
    const double Lm = L / 100, Ls = f.LuceSbalzo / 100.0;
    r.F90d = Lm > 0 ? r.QFondamentale * Lm / 2 + r.QFondamentale * Ls + r.QFondamentale * Ls * Ls / (2 * Lm) : 0;
    if (f.LarghezzaAppoggio > 0 && r.F90d > 0 && f.Fc90D > 0) {
        r.Appoggio = true;
        r.Kc90 = 1;
        r.SigmaC90D = r.F90d / (b * f.LarghezzaAppoggio);
        r.VerCompressioneOrt = r.SigmaC90D / (r.Kc90 * f.Fc90D);
    }
    // moduli and bending
    const double vy = std::max(std::abs(d.YMax - d.YBaricentro), std::abs(d.YBaricentro - d.YMin));
    const double vz = std::max(std::abs(d.XMax - d.XBaricentro), std::abs(d.XBaricentro - d.XMin));
    r.WyMin = vy > 0 ? d.InerziaXi / vy : 0;
    r.WzMin = vz > 0 ? d.InerziaEta / vz : 0;
    r.SigmaMyD = r.WyMin > 0 ? MyEd / r.WyMin : 0;
    r.SigmaMzD = r.WzMin > 0 ? MzEd / r.WzMin : 0;
    const double smy = r.SigmaMyD, smz = r.SigmaMzD;
    r.VerFlessione1 = smy / (fmy * kh) + km * smz / (fmz * kh);
    r.VerFlessione2 = km * smy / (fmy * kh) + smz / (fmz * kh);
    r.VerTensoFlessione1 = std::abs(st) / ft + smy / fmy + km * smz / fmz;
    r.VerTensoFlessione2 = std::abs(st) / ft + km * smy / fmy + smz / fmz;
    r.VerPressoFlessione1 = (sc / fc) * (sc / fc) + smy / fmy + km * smz / fmz;
    r.VerPressoFlessione2 = (sc / fc) * (sc / fc) + km * smy / fmy + smz / fmz;
    // shear on the effective width kcr·b (EN 1995-1-1 6.1.7)
    const double kcr = f.Kcr > 0 ? f.Kcr : 1;
    r.TauD = 1.5 * std::abs(d.Taglio) / (kcr * A);
    r.TauTorD = d.ModuloTorsionale > 0 ? 100 * std::abs(d.MomentoTorcente) / d.ModuloTorsionale : 0;
    const double ksh = f.Ksh > 0 ? f.Ksh : 1;
    r.VerTaglioTorsione = r.TauTorD / (ksh * fv) + (r.TauD / fv) * (r.TauD / fv);
    // lateral-torsional stability with the fifth-percentile stiffnesses (EN 1995-1-1 6.31)
    const double G005 = c.GMedio * c.E005 / c.E0Medio;
    auto laterale = [&] {
        r.StabilitaLaterale = true;
        r.LunghEfficaceM = L + 2 * h;
        r.SigmaMCrit = r.LunghEfficaceM > 0
                           ? kPi * std::sqrt(3 * c.E005 * G005 * d.InerziaTorsionale * h * b) / (r.LunghEfficaceM * h * h)
                           : 0;
        r.LambdaRelM = r.SigmaMCrit > 0 ? std::sqrt(c.FmK / r.SigmaMCrit) : 0;
        r.KcritM = KcritFlessione(r.LambdaRelM);
    };
    if (N <= 0 && d.MomentoX != 0) {
        laterale();
        const double k = r.KcritM;
        const double e = 6 * MyEd / h;
        const bool tenso = N < 0 && std::abs(N) < e;
        if (d.MomentoY == 0) {
            if (!tenso) r.VerStabLaterale = smy / (kh * fmy * k);
            else r.VerInstabTensoFlessione = std::abs(st) / (kh * ft) + smy / (kh * fmy * k);
        } else if (!tenso) {
            r.VerInstabFlessDeviata = smy / (kh * fmy * k) + km * smz / (kh * fmz);
            r.VerInstabFlessDeviata2 = km * smy / (kh * fmy * k) + smz / (kh * fmz);
        } else {
            r.VerInstabTensoFlessDeviata = std::abs(st) / (kh * ft) + smy / (kh * fmy * k) + km * smz / (kh * fmz);
            r.VerInstabTensoFlessDeviata2 = std::abs(st) / (kh * ft) + km * smy / (kh * fmy * k) + smz / (kh * fmz);
        }
    }
    auto colonna = [&] {
        r.StabilitaColonna = true;
        r.LunghLiberaY = Lunghezza(d.VincoliXY, L);
        r.LunghLiberaZ = Lunghezza(d.VincoliXZ, L);
        const double l1 = d.RaggioXi > 0 ? r.LunghLiberaZ / d.RaggioXi : 0;
        const double l2 = d.RaggioEta > 0 ? r.LunghLiberaY / d.RaggioEta : 0;
        r.Snellezza = std::max(l1, l2);
        const double k = std::sqrt(c.Fc0K / c.E005) / kPi;
        r.LambdaRelC = r.Snellezza * k;
        r.LambdaRelCY = l1 * k;
        r.LambdaRelCZ = l2 * k;
        r.KcritC = Kcrit(r.LambdaRelC, f.BetaC);
        r.KcritCY = Kcrit(r.LambdaRelCY, f.BetaC, &r.KcY);
        r.KcritCZ = Kcrit(r.LambdaRelCZ, f.BetaC, &r.KcZ);
    };
    if (N > 0 && d.MomentoX == 0 && d.MomentoY == 0) {
        colonna();
        r.VerInstabCompressione = sc / (fc * r.KcritC);
    } else if (N > 0) {
        laterale();
        colonna();
        const double k = r.KcritM;
        if (d.MomentoX != 0 && d.MomentoY == 0) {
            r.VerInstabPressoFlessY = std::pow(smy / (fmy * k), 2) + sc / (fc * r.KcritCY);
            r.VerInstabPressoFlessZ = std::pow(smy / (fmy * k), 2) + sc / (fc * r.KcritCZ);
        } else {
            // biaxial, or about z alone (σm,y,d = 0): the four beam-column lines
            r.VerInstabPressoFlessione = sc / (fc * r.KcritCY) + smy / (fmy * k) + km * smz / fmz;
            r.VerInstabPressoFlessione2 = sc / (fc * r.KcritCY) + km * smy / (fmy * k) + smz / fmz;
            r.VerInstabPressoFlessione3 = sc / (fc * r.KcritCZ) + smy / (fmy * k) + km * smz / fmz;
            r.VerInstabPressoFlessione4 = sc / (fc * r.KcritCZ) + km * smy / (fmy * k) + smz / fmz;
        }
    }
    // deflections, EN 1995-1-1 (2.2)–(2.5): creep of G by kdef, of Q by ψ2·kdef
    r.FrecciaIstMax = 10 * L / 300;
    r.FrecciaFinMax = 10 * L / 250;
    r.CaricoPermLineare = (f.CaricoG1Perp + f.CaricoG2Perp) / 100;
    r.CaricoVarLineare = f.CaricoQkPerp / 100;
    auto w = [&](double q) {
        return 10 * (5 * q * std::pow(L, 4) / (384 * c.E0Medio * d.InerziaXi) + 1.2 * q * L * L / (8 * c.GMedio * b * h));
    };
    const double kdef = f.Kdef, psi2 = f.Psi2Qk;
    r.FrecciaIstG = w(r.CaricoPermLineare);
    r.FrecciaFinG = (1 + kdef) * r.FrecciaIstG;
    r.FrecciaIstQ = w(r.CaricoVarLineare);
    r.FrecciaInizQP = w((f.CaricoG1Perp + f.CaricoG2Perp + psi2 * f.CaricoQkPerp) / 100);
    r.FrecciaCreep = kdef * r.FrecciaInizQP;
    r.FrecciaFinQ = r.FrecciaIstQ * (1 + psi2 * kdef);
    r.FrecciaIstTot = r.FrecciaIstQ + r.FrecciaIstG;
    r.FrecciaFinTot = r.FrecciaFinQ + r.FrecciaFinG;
    // fire, EN 1995-1-2 (2.8) and 4.2.2
    r.CaricoPermanenteSLU = 1.3 * f.CaricoG1Perp + 1.5 * f.CaricoG2Perp;
    const double qf = r.CaricoPermanenteSLU + 1.5 * f.CaricoQkPerp;
    r.CaricoIncendio = f.CaricoG1Perp + f.CaricoG2Perp + psi2 * f.CaricoQkPerp;
    r.EtaFi = qf > 0 ? r.CaricoIncendio / qf : 0;
    const double bf = f.LarghezzaFi, hf = f.AltezzaFi;
    if (d.TipoSezione == "rettangolare" && bf > 0 && hf > 0 && !f.SezioneCarbonizzata && f.FmFiD > 0 && f.FvFiD > 0 &&
        f.Ft0FiD > 0 && f.Fc0FiD > 0) {
        r.FuocoCalcolato = true;
        const double eta = r.EtaFi;
        r.MydFi = eta * MyEd, r.MzdFi = eta * MzEd, r.NdFi = eta * N;
        r.VdFi = eta * std::abs(d.Taglio), r.MtordFi = eta * 100 * std::abs(d.MomentoTorcente);
        r.WyFi = bf * hf * hf / 6, r.WzFi = hf * bf * bf / 6;
        r.WtFi = ModuloTorsioneRettangolo(bf, hf);
        r.SigmaMyFiD = r.MydFi / r.WyFi, r.SigmaMzFiD = r.MzdFi / r.WzFi;
        r.SigmaT0FiD = r.SigmaC0FiD = r.NdFi / (bf * hf);
        r.TauFiD = 1.5 * r.VdFi / (kcr * bf * hf);
        r.TauTorFiD = r.MtordFi / r.WtFi;
        const double fm = f.FmFiD, fmzf = f.FmZFiD > 0 ? f.FmZFiD : f.FmFiD, ftf = f.Ft0FiD, fcf = f.Fc0FiD, fvf = f.FvFiD;
        const double a = r.SigmaMyFiD, z = r.SigmaMzFiD, s = r.SigmaT0FiD;
        r.VerFlessioneFi1 = a / fm + km * z / fmzf;
        r.VerFlessioneFi2 = km * a / fm + z / fmzf;
        r.VerTensoFlessioneFi1 = std::abs(s) / ftf + a / fm + km * z / fmzf;
        r.VerTensoFlessioneFi2 = std::abs(s) / ftf + km * a / fm + z / fmzf;
        r.VerPressoFlessioneFi1 = (s / fcf) * (s / fcf) + a / fm + km * z / fmzf;
        r.VerPressoFlessioneFi2 = (s / fcf) * (s / fcf) + km * a / fm + z / fmzf;
        r.VerTaglioTorsioneFi = r.TauTorFiD / (ksh * fvf) + (r.TauFiD / fvf) * (r.TauFiD / fvf);
    }
    r.valido = true;
    return r;
}

}  // namespace dunor::sez
