#include "modules/steel_buckling/analysis/verifica_instabilita.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "runtime/format.h"

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;

bool battenti(int codice) { return codice == 66 || codice == 68 || codice == 72 || codice == 320; }
bool tralicciati(int codice) { return codice == 130 || codice == 132 || codice == 136 || codice == 384; }

std::string testo(double v) { return rt::format_number(v, "###.#0"); }

// The first k from 4 on with L0 / k below the limit; none when it would pass kMassimoDivisioni
// (a limit too small for the length, or not a number). Found from the quotient, then moved by
// ones: the quotient's rounding is a count or two off at most.
std::optional<int> divisioni(double L0, double limite) {
    const double q = L0 / limite;
    if (!(q >= 0 && q < kMassimoDivisioni)) return std::nullopt;
    double k = std::max(4.0, std::floor(q));
    while (L0 / k >= limite) k += 1;
    while (k > 4 && L0 / (k - 1) < limite) k -= 1;
    return static_cast<int>(k);
}

// The values of a profile record the check takes: a damaged record (a value that is no number,
// a negative area, inertia, radius, size or centroid distance) gives no result. A value of 0
// where the check divides by it gives an infinite slenderness, refused after the sums.
bool elemento_valido(const ProfiloElemento& p) {
    for (const double v : {p.Altezza, p.Base, p.SpessoreAnima, p.SpessoreAla, p.Area, p.DistBaricentroX,
                           p.DistBaricentroY, p.InerziaX, p.InerziaY, p.InerziaPrinc1, p.RaggioX, p.RaggioY,
                           p.RaggioMin})
        if (!(std::isfinite(v) && v >= 0)) return false;
    return true;
}

bool positivo(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

std::string MessaggioOltreLimite(double lambda_max) {
    return std::string(kNonVerificato) + ": snellezza " + testo(lambda_max) + " > " +
           std::to_string(kChiaveOmegaMassima) +
           ", limite delle tabelle omega (membrature principali 200, secondarie 250).";
}

double ArrotondaEccesso(double x) {
    if (x == std::floor(x)) return x;
    return x > 0 ? std::floor(x) + 1 : std::ceil(x) - 1;
}

int RigheCorrenti(int c) {
    if (c == 17 || c == 18) return 3;
    if (c == 19 || c == 20) return 4;
    return 2;
}

EsitoApplicabilita VerApplicabil(const ProfiloElemento& p1, double L0, double N, double fy, const std::vector<RigaCrit>& crit) {
    EsitoApplicabilita e;
    e.Lambda = L0 / p1.RaggioX;
    e.LambdaRel = e.Lambda / (kPi * std::sqrt(kEAcciaio / fy));
    const bool curva_b = (p1.Nome.starts_with("I") || p1.Nome.starts_with("H")) && p1.Altezza > 1.2 * p1.Base;
    const int curva = curva_b ? 1 : 2;
    std::size_t k = 0;
    while (k < crit.size() && !(crit[k].LambdaRel > e.LambdaRel)) ++k;
    if (crit.empty()) return e;
    e.Calcolato = true;
    if (k == crit.size()) {
        // Beyond the last key: the member is too slender for the test to pass.
        e.Applicabile = false;
        e.Messaggio = kNonApplicabile;
        return e;
    }
    const double vk = crit[k].Chi[curva], chiave = crit[k].LambdaRel;
    const double vp = k > 0 ? crit[k - 1].Chi[curva] : vk;
    e.Chi = vk + 10 * (vp - vk) * (chiave - e.LambdaRel);
    e.Nb = static_cast<float>(p1.Area * fy * e.Chi);
    e.Limite = (4 - 3 * N / e.Nb) * e.Lambda / 2;
    e.Applicabile = !(L0 / p1.RaggioY > std::max(50.0, e.Limite));
    e.Messaggio = e.Applicabile ? "" : kNonApplicabile;
    return e;
}

RisultatiVerifica TrovaLambda(const IngressoVerifica& in, const std::filesystem::path& cartella) {
    RisultatiVerifica r;
    const DatiAcciaio& d = in.Dati;
    const int c = d.Composizione;
    const int n = DatiComposizione(c).NumElementi;
    const GradoAcciaio& g = Grado(d.Materiale);
    r.SigmaAmm = g.SigmaAmm;
    const auto v = ValoriInUso(d);
    const double tp = v[kCampoImbottitura], h0 = v[kCampoInterasseX], Ad = v[kCampoAreaDiagonale];
    const double L0 = v[kCampoLunghezza], N = v[kCampoCarico];
    const ProfiloElemento& p1 = in.Elementi[0];
    const ProfiloElemento& p2 = in.Elementi[1];
    const ProfiloElemento& p3 = in.Elementi[2];

    if (const EsitoCaselle e = ControllaCaselle(d); e.Casella >= 0) {
        r.Messaggio = e.Messaggio;
        return r;
    }
    if (!(p1.RaggioMin > 0) || !(p1.Area > 0)) {
        r.Messaggio = kSenzaRaggioMinimo;
        return r;
    }
    for (int i = 0; i < n && i < kMaxElementiAcciaio; ++i)
        if (!elemento_valido(in.Elementi[i])) {
            r.Messaggio = kProfiloNonValido;
            return r;
        }
    const int codice = in.CodiceCollegamento;
    const bool noto = codice == 17 || codice == 20 || codice == 36 || codice == 18 || codice == 24 || codice == 34 ||
                      codice == 40 || battenti(codice) || tralicciati(codice);
    if (!noto) {
        r.Messaggio = kSceltaCollegamento;
        return r;
    }

    // Packing plates thicker than three flanges: said in the message area, the check goes on.
    const double tf_min = n > 1 ? std::min(p1.SpessoreAla, p2.SpessoreAla) : p1.SpessoreAla;
    if (std::isfinite(tf_min) && (tp > 3 * p1.SpessoreAla || (n > 1 && tp > 3 * p2.SpessoreAla)))
        r.Messaggio = "Spessore imbottitura troppo elevato (max " + rt::format_number(30 * tf_min, "0.0") + " mm)";
    else
        r.Messaggio = MessaggiTral(codice);

    const double c_lim = d.Materiale == 3 ? 40 : 50;
    const std::optional<int> k = divisioni(L0, c_lim * p1.RaggioMin);
    if (!k) {
        r.Messaggio = kTroppiCollegamenti;
        return r;
    }
    r.DivisioniCollegamenti = *k;
    const double l1 = L0 / r.DivisioniCollegamenti;
    r.InterasseCollegamenti = l1;
    r.Lambda1 = l1 / p1.RaggioMin;

    double lambda_a = 0, lambda_eq = 0;
    if (codice == 17) {
        if (c == 1) {
            lambda_a = L0 / p1.RaggioMin;
            lambda_eq = L0 / std::sqrt(p1.InerziaPrinc1 / p1.Area);
        } else {
            lambda_a = L0 / p1.RaggioX;
            lambda_eq = L0 / p1.RaggioY;
        }
    } else if (codice == 20 || codice == 36) {
        const double e = tp + p1.SpessoreAnima / 2 + p2.Altezza / 2;
        const double A = p3.Area + 2 * p1.Area;
        r.RaggioA = std::sqrt((p3.InerziaY + 2 * p1.InerziaX) / A);
        r.RaggioB = std::sqrt((p3.InerziaX + 2 * (p1.InerziaY + p1.Area * e * e)) / A);
        lambda_a = L0 / r.RaggioA;
        r.LambdaB = L0 / r.RaggioB;
        lambda_eq = std::sqrt(r.LambdaB * r.LambdaB + RigheCorrenti(c) / 2.0 * r.Lambda1 * r.Lambda1);
    } else if (codice == 18 || codice == 24 || codice == 34 || codice == 40) {
        const double e = p1.DistBaricentroY + tp / 2;
        const double A = p1.Area + p2.Area;
        r.RaggioA = std::sqrt(n * p1.InerziaX / A);
        r.RaggioB = std::sqrt(((p1.InerziaY + p1.Area * e * e) + (p2.InerziaY + p2.Area * e * e)) / A);
        lambda_a = L0 / r.RaggioA;
        r.LambdaB = L0 / r.RaggioB;
        lambda_eq = std::sqrt(r.LambdaB * r.LambdaB + r.Lambda1 * r.Lambda1);
    } else {
        const double A1 = p1.Area;
        double ex = h0 / 2, ey = h0 / 2;
        if (c == 10 || c == 11) ey = p1.DistBaricentroX + tp / 2;
        if (c == 13 || c == 14 || c == 15 || c == 16 || c == 19) ey = 0;
        double Ia = n * (p1.InerziaX + A1 * ey * ey);
        double Ib = n * (p1.InerziaY + A1 * ex * ex);
        if (c == 19 || c == 20)
            Ib = n / 2.0 * (p1.InerziaY + 9 * A1 * ex * ex) + n / 2.0 * (p1.InerziaY + A1 * ex * ex);
        if (c == 17) {
            Ia = n * p1.InerziaX;
            Ib = p1.InerziaY + (n - 1) * (p1.InerziaY + A1 * h0 * h0);
        }
        r.RaggioA = std::sqrt(Ia / (n * A1));
        r.RaggioB = std::sqrt(Ib / (n * A1));
        lambda_a = L0 / r.RaggioA;
        r.LambdaB = L0 / r.RaggioB;
        const double lb2 = r.LambdaB * r.LambdaB;
        if (battenti(codice)) {
            std::string errore;
            const auto crit = LeggiCrit(cartella / kFileCritAcciaio, errore);
            r.Applicabilita = VerApplicabil(p1, L0, N, g.Fy, crit);
            r.Messaggio = errore.empty() ? r.Applicabilita.Messaggio : errore;
            lambda_eq = std::sqrt(lb2 + RigheCorrenti(c) / 2.0 * r.Lambda1 * r.Lambda1);
        } else {
            const double dd = std::sqrt(h0 * h0 + l1 * l1), d3 = dd * dd * dd;
            double l12;
            const int t = d.TipoTraliccio;
            if (t == 2)
                l12 = 20 * A1 * (d3 + h0 * h0 * h0) / (Ad * h0 * h0 * l1);
            else if (t == 3 || t == 4)
                l12 = 20 * A1 * d3 / (Ad * h0 * h0 * l1);
            else
                l12 = 10 * A1 * d3 / (Ad * h0 * h0 * l1);
            r.Lambda1 = std::sqrt(l12);
            lambda_eq = std::sqrt(lb2 + l12);
        }
    }
    r.LambdaA = lambda_a;
    r.LambdaEquivalente = lambda_eq;
    r.LambdaMax = lambda_eq <= lambda_a ? lambda_a : lambda_eq;
    r.LambdaMin = lambda_eq > lambda_a ? lambda_a : lambda_eq;
    // A damaged profile record (an infinite area, an inertia of 0) gives slendernesses that are
    // no numbers, or none a member has: nothing is shown for them.
    if (!positivo(l1) || !positivo(r.LambdaMin) || !positivo(r.LambdaMax) || !positivo(lambda_a) ||
        !positivo(lambda_eq)) {
        r = RisultatiVerifica{};
        r.SigmaAmm = g.SigmaAmm;
        r.Messaggio = kProfiloNonValido;
        return r;
    }
    r.Eseguita = true;
    // A single profile has no connections: its spacing box stays empty.
    if (InterasseInUso(c)) r.Testi[0] = testo(l1);
    r.Testi[1] = testo(r.LambdaMin);
    r.Testi[2] = testo(r.LambdaMax);

    const double chiave = ArrotondaEccesso(r.LambdaMax);
    r.Chiave = chiave > 32767 ? 32767 : static_cast<int>(chiave);
    if (chiave > kChiaveOmegaMassima) {
        // No ω can be read for it, so no stress can pass: the verdict, not an empty box.
        r.OltreLimite = true;
        r.Testi[3] = "λ > " + std::to_string(kChiaveOmegaMassima);
        r.Testi[4] = kNonVerificato;
        r.Messaggio = MessaggioOltreLimite(r.LambdaMax);
        return r;
    }
    std::string errore;
    const auto omega = CercaOmega(cartella / g.FileOmega, kCurvaOmega, r.Chiave, errore);
    if (!omega) {
        r.Messaggio = errore.empty() ? kOmegaNonTrovato : errore;
        return r;
    }
    if (!std::isfinite(*omega) || !(*omega > 0)) {
        r.Messaggio = "Coefficiente omega non valido nel file " + std::string(g.FileOmega) + ".";
        return r;
    }
    r.Omega = *omega;
    r.Testi[3] = testo(r.Omega);
    r.AreaTotale = c == 18 ? p3.Area + 2 * p1.Area : n * p1.Area;
    const double sigma = r.Omega * N / r.AreaTotale;
    if (!std::isfinite(sigma)) {
        r.Messaggio = kTensioneNonFinita;
        return r;
    }
    r.OmegaCalcolato = true;
    r.SigmaAcciaio = sigma;
    r.Supera = r.SigmaAcciaio > g.SigmaAmm;
    r.Testi[4] = r.Supera ? testo(r.SigmaAcciaio) + ">" + testo(g.SigmaAmm) : testo(r.SigmaAcciaio);
    return r;
}

}  // namespace dunor
