#include "common/service/tensioni.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/materials/stato_materiali.h"
#include "common/service/valori_errore.h"
#include "runtime/value_text.h"

namespace dunor {

using rt::value_text;

using servizio::finito;

namespace {

EsitoVerifica non_valido(std::string errore) { return {Esito::NonValido, std::move(errore)}; }

// The positive root of a x² + b x + c = 0 (a > 0, c ≤ 0), without the cancellation of
// -b + √… when b is large.
double radice_positiva(double a, double b, double c) {
    const double disc = b * b - 4 * a * c;
    if (!(disc >= 0)) return NAN;
    const double r = std::sqrt(disc);
    return b >= 0 ? -2 * c / (b + r) : (-b + r) / (2 * a);
}

}  // namespace

EsitoVerifica TensioniSezioneFessurata(const SezioneFessurata& s, double M, double V,
                                       TensioniSezione& t) {
    if ((s.AsInf == 0 && s.AsSup == 0) || (s.B == 0 && s.Bw == 0)) return {Esito::Invariato, {}};

    const auto rifiuta = [&t](std::string errore) {
        t = {};
        return non_valido(std::move(errore));
    };
    if (!finito(M) || !finito(V))
        return rifiuta("moment M = " + value_text(M) + " or shear V = " + value_text(V) + " is not a number");
    if (!(s.n > 0) || !finito(s.n))
        return rifiuta("homogenisation coefficient n = " + value_text(s.n) + " must be positive");
    if (!(s.d > 0) || !finito(s.d))
        return rifiuta("effective depth d = " + value_text(s.d) + " must be positive");
    if (!(s.AsInf >= 0) || !(s.AsSup >= 0)) {
        return rifiuta("bar areas " + value_text(s.AsInf) + " and " + value_text(s.AsSup) +
                       " must not be negative");
    }
    if (!(s.c1 >= 0) || !finito(s.c1))
        return rifiuta("cover of the compressed bars c' = " + value_text(s.c1) + " is negative");
    if (!(s.B > 0) || !finito(s.B)) return rifiuta("width B = " + value_text(s.B) + " must be positive");
    if (s.FormaT) {
        if (!(s.Bw > 0) || !finito(s.Bw))
            return rifiuta("web width Bw = " + value_text(s.Bw) + " of the T must be positive");
        if (!(s.Hf >= 0) || !finito(s.Hf))
            return rifiuta("flange depth Hf = " + value_text(s.Hf) + " of the T is negative");
    }

    // As the tensioned bars, As' the compressed ones.
    const double As = M < 0 ? s.AsSup : s.AsInf;
    const double As1 = M < 0 ? s.AsInf : s.AsSup;
    const double n = s.n, d = s.d, c1 = s.c1;
    const double nA = n * (As + As1);
    const double nS = n * (As * d + As1 * c1);

    double x = 0, I = 0, S = 0, larghezza = s.B;
    const auto rettangolo = [&](double b) {
        x = radice_positiva(b / 2, nA, -nS);
        I = b * x * x * x / 3 + n * As * (d - x) * (d - x) + n * As1 * (x - c1) * (x - c1);
        S = b * x * x / 2 + n * As1 * (x - c1);
        larghezza = b;
    };
    if (!s.FormaT) {
        rettangolo(s.B);
    } else if (M >= 0) {
        // Flange compressed: a rectangle of width B while the axis stays in the flange.
        rettangolo(s.B);
        if (x > s.Hf) {
            const double dB = s.B - s.Bw;
            x = radice_positiva(s.Bw / 2, dB * s.Hf + nA, -(dB * s.Hf * s.Hf / 2 + nS));
            const double xf = x - s.Hf;
            I = s.B * x * x * x / 3 - dB * xf * xf * xf / 3 + n * As * (d - x) * (d - x) +
                n * As1 * (x - c1) * (x - c1);
            S = s.B * x * x / 2 - dB * xf * xf / 2 + n * As1 * (x - c1);
        }
        larghezza = s.Bw;
    } else {
        // Web compressed, flange tensioned: the web over a = H - Hf, then the flange.
        rettangolo(s.Bw);
        const double a = d + c1 - s.Hf;
        if (x > a) {
            const double dB = s.B - s.Bw;
            x = radice_positiva(s.B / 2, nA - dB * a, dB * a * a / 2 - nS);
            const double xa = x - a;
            I = s.Bw * x * x * x / 3 + dB * xa * xa * xa / 3 + n * As * (d - x) * (d - x) +
                n * As1 * (x - c1) * (x - c1);
            S = s.Bw * x * x / 2 + dB * xa * xa / 2 + n * As1 * (x - c1);
        }
        larghezza = s.Bw;
    }
    if (!finito(x) || !(x > 0) || !(I > 0) || !finito(I)) {
        return rifiuta("no neutral axis for this section (x = " + value_text(x) + ", I = " + value_text(I) +
                       ")");
    }

    const double Ma = std::fabs(M);
    t.x = x;
    t.SigmaC = 100 * Ma * x / I;  // 100: kg·m to kg·cm
    t.SigmaS = 100 * n * Ma * (d - x) / I;
    t.Tau = V * S / (I * larghezza);
    return {};
}

EsitoTensioni CalcolaTensioni(const MaterialiCalcolo& m, double M, double V, double B, double Bw, double d,
                              double Hf, double AsInf, double AsSup, std::string_view Forma) {
    const SezioneFessurata s{.B = B, .Bw = Bw, .d = d, .Hf = Hf, .AsInf = AsInf, .AsSup = AsSup,
                             .c1 = m.Copriferro, .n = m.CoeffOmog, .FormaT = Forma != "R"};
    EsitoTensioni r;
    const EsitoVerifica e = TensioniSezioneFessurata(s, M, V, r);
    r.Stato = e.Stato;
    r.Errore = e.Errore;
    return r;
}

EsitoVerifica CalcolaTensioni(double M, double V, double B, double Bw, double d, double Hf,
                              double AsInf, double AsSup, double& x, double& SigmaC, double& SigmaS,
                              double& Tau, std::string_view Forma) {
    const EsitoTensioni t = CalcolaTensioni(Materiali, M, V, B, Bw, d, Hf, AsInf, AsSup, Forma);
    if (t.Stato != Esito::Invariato) {
        x = t.x;
        SigmaC = t.SigmaC;
        SigmaS = t.SigmaS;
        Tau = t.Tau;
    }
    return {t.Stato, t.Errore};
}

EsitoFessurazione VerificaFessurazione(const MaterialiCalcolo& m, double M, double B, double Bw, double Hf,
                                       double H, double Fi, double AsInf, double AsSup, double c,
                                       double FattoreRara, double FattoreFrequente, double FattoreQP,
                                       double SforzoNormale, const EsitoFessurazione& precedente) {
    EsitoFessurazione r = precedente;
    if (std::fabs(M) < 0.0001) M = 0;
    const double AsTesa = M >= 0 ? AsInf : AsSup;
    if (M == 0 || AsTesa == 0) {
        r.SigCRara = r.SigSRara = r.SigCQP = r.SigSQP = 0;
        r.Stato = Esito::Invariato;
        r.Valido = true;
        r.Errore.clear();
        return r;
    }

    const auto rifiuta = [&](std::string errore) {
        EsitoFessurazione vuoto;
        vuoto.Stato = Esito::NonValido;
        vuoto.Valido = false;
        vuoto.Errore = std::move(errore);
        return vuoto;
    };
    if (!finito(M)) return rifiuta("design moment M = " + value_text(M) + " is not a number");
    if (!(B > 0) || !(Bw > 0) || !finito(B) || !finito(Bw)) {
        return rifiuta("widths B = " + value_text(B) + " and Bw = " + value_text(Bw) + " must be positive");
    }
    if (!(H > 0) || !finito(H)) return rifiuta("depth H = " + value_text(H) + " must be positive");
    if (!(Hf >= 0) || !(Hf <= H))
        return rifiuta("flange depth Hf = " + value_text(Hf) + " outside 0.." + value_text(H));
    if (!(c > 0) || !(c < H)) {
        return rifiuta("bar distance from the face c = " + value_text(c) +
                       " outside the section depth 0.." + value_text(H) +
                       " (the effective tension area needs c > 0)");
    }
    if (!(Fi >= 0) || !finito(Fi))
        return rifiuta("bar diameter = " + value_text(Fi) + " mm is negative");
    if (!(AsInf >= 0) || !(AsSup >= 0)) {
        return rifiuta("bar areas " + value_text(AsInf) + " and " + value_text(AsSup) +
                       " must not be negative");
    }
    if (!finito(FattoreRara) || !finito(FattoreFrequente) || !finito(FattoreQP)) {
        return rifiuta("combination factors must be numbers");
    }
    if (!(m.EAcciaio > 0) || !(m.Ecm > 0)) {
        return rifiuta("elastic moduli EAcciaio = " + value_text(m.EAcciaio) +
                       ", Ecm = " + value_text(m.Ecm) + " not computed (CalcolaMateriali)");
    }

    r.AreaFerriTesi = AsTesa;
    const double Ac = B * H - (H - Hf) * (B - Bw);

    // The cracked section as it is: a T keeps its flange and web widths, so a negative moment
    // compresses the web and not a rectangle as wide as the flange.
    const SezioneFessurata s{.B = B, .Bw = Bw, .d = H - c, .Hf = Hf, .AsInf = AsInf,
                             .AsSup = AsSup, .c1 = c, .n = m.CoeffOmog,
                             .FormaT = B != Bw && Hf > 0};
    const auto tensioni = [&](double Mc, TensioniSezione& t) {
        return TensioniSezioneFessurata(s, Mc, 0, t);
    };

    TensioniSezione rara, qp, fr;
    if (auto e = tensioni(FattoreRara * M, rara); !e.Valido()) return rifiuta(e.Errore);
    if (auto e = tensioni(FattoreQP * M, qp); !e.Valido()) return rifiuta(e.Errore);
    if (auto e = tensioni(FattoreFrequente * M, fr); !e.Valido()) return rifiuta(e.Errore);

    // Uncracked homogenised section: the bars count in the area, the centroid and, with their
    // own αe·As·y² terms, in the second moment.
    const double ae = m.EAcciaio / m.Ecm;
    const double A = Ac + ae * (AsInf + AsSup);
    const double Stop =
        Bw * H * H / 2 + (B - Bw) * Hf * Hf / 2 + ae * AsInf * (H - c) + ae * AsSup * c;
    const double yG = Stop / A;
    const double Itop = Bw * H * H * H / 3 + (B - Bw) * Hf * Hf * Hf / 3 +
                        ae * AsInf * (H - c) * (H - c) + ae * AsSup * c * c;
    const double I = Itop - A * yG * yG;
    const double y = M > 0 ? H - yG : yG;
    if (!(I > 0) || !(y > 0)) {
        return rifiuta("uncracked section has no positive second moment (I = " + value_text(I) +
                       ", y = " + value_text(y) + ")");
    }
    const double Mcr = m.Fcfm * I / y / 100;

    // Bond: the smooth-bar grades FeB22k and FeB32k.
    const std::string& tipo = m.TipoAcciaio;
    const bool liscio = tipo.size() >= 2 && tipo.compare(tipo.size() - 2, 2, "2k") == 0;
    const double k1 = liscio ? 1.6 : 0.8;
    const double beta1 = liscio ? 0.5 : 1.0;
    const double k2 = SforzoNormale == 0 ? 0.5 : 1.0;
    const double beta2 = 0.5;

    const double AcEff = 2.5 * c * (M >= 0 ? Bw : B);
    const double rho = AsTesa / AcEff;
    const double srm = 50 + 0.25 * k1 * k2 * Fi / rho;  // mm

    // Below the cracking moment the section does not crack: no width (the formula would give
    // a negative one there).
    const auto apertura = [&](double Mc, double sigma_s) {
        const double Ma = std::fabs(Mc);
        if (Ma == 0 || Ma < Mcr) return 0.0;
        const double eps = sigma_s / m.EAcciaio * (1 - beta1 * beta2 * (Mcr / Ma) * (Mcr / Ma));
        return 1.7 * srm * eps;
    };

    r.SigSRara = std::fabs(rara.SigmaS);
    r.SigCRara = std::fabs(rara.SigmaC);
    r.SigSQP = std::fabs(qp.SigmaS);
    r.SigCQP = std::fabs(qp.SigmaC);
    r.McrQP = Mcr;
    r.McrFr = Mcr;
    r.WkQP = apertura(FattoreQP * M, r.SigSQP);
    r.WkFr = apertura(FattoreFrequente * M, std::fabs(fr.SigmaS));
    r.Stato = Esito::Calcolato;
    r.Valido = true;
    r.Errore.clear();
    return r;
}

EsitoVerifica VerificaFessurazione(double& M, double B, double Bw, double Hf, double H, double Fi,
                                   double AsInf, double AsSup, double c, double FattoreRara,
                                   double FattoreFrequente, double FattoreQP, double& McrQP,
                                   double& WkQP, double& McrFr, double& WkFr,
                                   double SforzoNormale) {
    StatoRisultatiEsercizio& g = RisultatiEsercizio;
    EsitoFessurazione precedente;
    precedente.AreaFerriTesi = g.AreaFerriTesi;
    precedente.McrQP = McrQP;
    precedente.WkQP = WkQP;
    precedente.McrFr = McrFr;
    precedente.WkFr = WkFr;
    const EsitoFessurazione r = VerificaFessurazione(Materiali, M, B, Bw, Hf, H, Fi, AsInf, AsSup, c, FattoreRara,
                                                     FattoreFrequente, FattoreQP, SforzoNormale, precedente);
    if (std::fabs(M) < 0.0001) M = 0;
    g.SigCRara = r.SigCRara;
    g.SigSRara = r.SigSRara;
    g.SigCQP = r.SigCQP;
    g.SigSQP = r.SigSQP;
    g.AreaFerriTesi = r.AreaFerriTesi;
    g.Valido = r.Valido;
    g.Errore = r.Errore;
    McrQP = r.McrQP;
    WkQP = r.WkQP;
    McrFr = r.McrFr;
    WkFr = r.WkFr;
    return {r.Stato, r.Errore};
}

}  // namespace dunor
