#include "modules/plane_frame/analysis/telaio_pilastri.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/tensioni_presso_flessione.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The most bars the larger side B [cm] takes; 0 when its size sets no limit.
int ferri_ammessi(double B) {
    if (B == 30) return 4;
    if (B > 30 && B <= 40) return 6;
    if (B > 40 && B <= 50) return 8;
    if (B > 50 && B <= 60) return 10;
    if (B > 60 && B <= 80) return 12;
    return 0;
}

std::string testo_ferri(int n, int phi) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(phi); }

}  // namespace

FerriRitto FerriMinimiRitto(double As, double B, double Ac, double FiMinPrinc, int phi_max) {
    FerriRitto f;
    f.phi0 = FiMinPrinc > 11 ? static_cast<int>(FiMinPrinc) : 12;
    f.phi = f.phi0;
    const int ammessi = ferri_ammessi(B);
    for (;;) {
        f.n = 1 + static_cast<int>(std::floor(As / AreaFerro(f.phi)));
        if (ammessi == 0 || f.n <= ammessi || f.phi + 2 > phi_max) break;
        f.phi += 2;
    }
    f.n = std::max(f.n, 4);
    if (f.n % 2 != 0) ++f.n;
    f.Ap = f.n * AreaFerro(f.phi);
    if (f.Ap < 0.003 * Ac) f.n += 2;
    return f;
}

double PassoStaffeRitto(int phi0, double Bs) {
    const double s = std::min({12.0 * phi0 / 10, 25.0, Bs});
    return std::max(std::floor(s), 2.0);
}

int PassiFerriRitto(int n, double area_ferro, double Ac) {
    const double limite = 0.06 * Ac;
    if (!(area_ferro > 0) || !(n * area_ferro <= limite)) return 0;
    // The count from the quotient, then set right against the comparison the steps make; n + 2k
    // stays a whole number the bar texts can hold.
    const long long massimo =
        std::min<long long>(kMassimoPassiFerriRitto, (std::numeric_limits<int>::max() - static_cast<long long>(n)) / 2);
    const double quoziente = std::floor((limite / area_ferro - n) / 2);
    long long k = static_cast<long long>(std::clamp(quoziente, 0.0, static_cast<double>(massimo)));
    while (k > 0 && static_cast<double>(n + 2 * k) * area_ferro > limite) --k;
    while (k < massimo && static_cast<double>(n + 2 * (k + 1)) * area_ferro <= limite) ++k;
    return static_cast<int>(k);
}

bool VerificaEstremoRitto(const MaterialiCalcolo& m, int metodo, double b, double h, double Ap, double N, double M,
                          RisultatoRitto& rr, int indice, double d) {
    const std::size_t k = u(indice);
    if (metodo == 1) {
        const EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{b, b, 0, h, Ap / 2, Ap / 2, m.Copriferro, "R"}, m, N, M);
        rr.AsseNeutro[k] = d * e.RapportoAsseNeutro;
        rr.MomentoUltimo[k] = e.MomentoUltimo;
        rr.SforzoNormaleUltimo[k] = e.SforzoNormaleUltimo;
        if (!e.Valido) return false;
        // The resistance lies on the load's own ray: one of its two components decides. Below an
        // eccentricity of a millionth of the depth (the frame's rounding on a column of a
        // symmetric frame) the moment the check meets on that ray is rounding beside the
        // section's own, and the axial force decides.
        constexpr double kTolleranza = 1e-9, kEccentricitaTrascurabile = 1e-6;
        if (M == 0 || std::abs(100 * M) <= kEccentricitaTrascurabile * std::abs(N) * h)
            return N >= 0 ? e.SforzoNormaleUltimo >= N * (1 - kTolleranza) : e.SforzoNormaleUltimo <= N * (1 - kTolleranza);
        return std::abs(e.MomentoUltimo) >= std::abs(M) * (1 - kTolleranza);
    }
    const TensioniPressoFlessione t =
        TensioniPressoFlessioneRett(SezionePressoFlessa{b, h, Ap / 2, Ap / 2, m.Copriferro, m.CoeffOmog}, N, M);
    rr.AsseNeutro[k] = t.x;
    rr.SigmaC[k] = t.SigmaC;
    rr.SigmaF[k] = std::max(t.SigmaSTesa, t.SigmaSCompressa);
    return t.Valido && t.SigmaC <= m.SigmaCAmm && rr.SigmaF[k] <= m.SigmaFeAmm;
}

void ProgettaPilastriTelaio(const MaterialiCalcolo& m, const ParametriProgettoTelaio& o, RisultatiTelaio& r,
                            const std::string& acapo) {
    ProgettoTelaio& p = r.Progetto;
    const TelaioCalcolo& tc = r.Telaio;
    const int ni = tc.NumImpalcati, np = tc.NumPilastri, metodo = tc.MetodoCalcolo;
    const int phi_max = p.DiametriTelaio.empty() ? 30 : p.DiametriTelaio.back();
    p.AreaSezioneRitto = p.PassoStaffeRitto = TabellaVuota<double>(ni, np);
    p.NumFerriRitto = TabellaVuota<int>(ni, np);
    p.FerriRitto = p.StaffeRitto = TabellaVuota<std::string>(ni, np);
    p.DiametroStaffe = std::max(p.DiametroStaffe, 6);
    for (int j = 1; j <= np; ++j)
        for (int i = ni; i >= 1; --i) {
            RisultatoRitto& rr = r.RisultatiRitto[u(i)][u(j)];
            const double b = 100 * tc.BaseRitto[u(i)][u(j)], h = 100 * tc.AltezzaRitto[u(i)][u(j)];
            if (!(b > 0) || !(h > 0)) continue;  // no column here: nothing to design
            const double Ac = b * h, N = 1000 * std::abs(r.SforzoNormaleRitto[u(i)][u(j)]);
            const double As = metodo == 1 ? std::max(0.15 * N / m.Fyd, 0.003 * Ac) : 0.008 * Ac;
            const FerriRitto f = FerriMinimiRitto(As, std::max(b, h), Ac, o.FiMinPrinc, phi_max);
            int n = f.n, phi = f.phi;
            // Both ends under the frame's own forces, the bars raised until they pass.
            const double d = h - m.Copriferro;
            const auto passa = [&](int nn, int ff) {
                const double A = nn * AreaFerro(ff);
                const bool testa = VerificaEstremoRitto(m, metodo, b, h, A, rr.SforzoNormale, rr.MomentoTesta, rr, 1, d);
                const bool piede = VerificaEstremoRitto(m, metodo, b, h, A, rr.SforzoNormale, rr.MomentoPiede, rr, 2, d);
                return testa && piede;
            };
            bool ok = passa(n, phi);
            // Thicker bars first, up to the diameter past which they are added instead; each step
            // within 6 % of the section.
            bool oltre = false;  // the next step would pass 6 %
            while (!ok && phi < std::max(kDiametroMaxRitto, f.phi0) && phi + 2 <= phi_max) {
                if (n * AreaFerro(phi + 2) > 0.06 * Ac) {
                    oltre = true;
                    break;
                }
                phi += 2;
                ok = passa(n, phi);
            }
            if (!ok && !oltre) {
                // Then two bars a step: the fewest that pass, among the counts n + 2k within 6 %.
                // More bars of one diameter do not weaken the section, so the largest count is
                // checked first (a segment no count saves keeps it, as the steps would have
                // ended there) and the fewest passing is found by halves, in a few dozen checks
                // where a large section would have taken hundreds of thousands of steps.
                const int k_max = PassiFerriRitto(n, AreaFerro(phi), Ac);
                if (k_max > 0) {
                    if (!passa(n + 2 * k_max, phi)) {
                        n += 2 * k_max;
                    } else {
                        int k_no = 0, k_si = k_max;
                        while (k_si - k_no > 1) {
                            const int k = k_no + (k_si - k_no) / 2;
                            (passa(n + 2 * k, phi) ? k_si : k_no) = k;
                        }
                        n += 2 * k_si;
                        ok = true;
                    }
                }
            }
            passa(n, phi);  // the members show the bars kept
            const double Ap = (n == f.n && phi == f.phi) ? f.Ap : n * AreaFerro(phi);
            rr.Verificato = ok;
            if (!ok || Ap > 0.06 * Ac) {
                p.Avvisi.push_back("Sezione del Ritto " + std::to_string(j) + ", Piano " + std::to_string(i) +
                                   " insufficiente." + acapo + "Aumentare l'altezza.");
                if (!ok) ++p.VerificheNonSoddisfatte;
            }
            rr.Progettato = true;
            p.AreaSezioneRitto[u(i)][u(j)] = rr.AreaSezione = Ac;
            rr.AreaMinima = As;
            rr.AreaFerri = Ap;
            p.NumFerriRitto[u(i)][u(j)] = rr.NumFerri = n;
            p.FerriRitto[u(i)][u(j)] = rr.Ferri = testo_ferri(n, phi);
            rr.DiametroIniziale = f.phi0;
            rr.Diametro = phi;
            const double s = PassoStaffeRitto(f.phi0, std::min(b, h));
            p.PassoStaffeRitto[u(i)][u(j)] = rr.PassoStaffe = s;
            p.StaffeRitto[u(i)][u(j)] = rr.Staffe = std::string(rt::kDiameterSign) + std::to_string(p.DiametroStaffe) + "/" +
                                                    std::to_string(static_cast<int>(s)) + " cm";
            if (metodo == 1) {
                const double omog = Ac + m.CoeffOmog * n * AreaFerro(phi);
                rr.SigmaCRara = r.CoeffRara * N / omog;
                rr.SigmaCQP = r.CoeffQP * N / omog;
            }
        }
}

}  // namespace dunor
