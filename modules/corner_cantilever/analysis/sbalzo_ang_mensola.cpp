#include "modules/corner_cantilever/analysis/sbalzo_ang_mensola.h"

#include <cmath>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/cantilevers/staffe_contrappeso.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kR2 = std::numbers::sqrt2;

EsitoTaglio TaglioMensola(const SbalzoAngCalcolo& k, const PassoMensolaSbalzoAng& p, double As, int fi) {
    return VerificaTaglioSLU(k.Costanti, 0, p.M, 2 * p.P, 0, 0, 0, p.B, p.B, 0, k.h, As, fi, As, fi, k.c);
}

}  // namespace

PassoMensolaSbalzoAng PassoMensolaSbalzoAngDa(const SbalzoAngCalcolo& k, double W) {
    PassoMensolaSbalzoAng p;
    const double d = k.h - k.c;
    p.S = W + k.L - k.b / 2;
    p.A = (p.S * p.S - W * W) / 10000;
    p.u = k.L - k.b / 2;
    p.r = (p.S * p.S - p.u * p.u + p.S * p.u) / (4 * p.S - 2 * k.L + k.b);
    p.e = (kR2 * (k.L - p.r) - kR2 * k.b / 4) / 100;
    p.P = p.A * k.qd;
    p.M = p.e * p.P;
    p.B = 2 * kR2 * W - k.Bp / kR2;
    p.AsNec = 100 * std::fabs(p.M) / (k.SigmaFe * 0.9 * d);
    const double nA = k.n * p.AsNec;
    p.x = (-nA + std::sqrt(nA * nA + 2 * nA * p.B * d)) / p.B;
    p.SigmaC = 2 * 100 * p.M / (p.B * p.x * (d - p.x / 3));
    return p;
}

int DiametroPerArea(int n, double area, int fi_min) {
    for (int fi = fi_min; fi <= kDiametroMassimoSbalzo; fi += 2)
        if (n * AreaFerro(fi) >= area) return fi;
    return 0;
}

std::string ProgettaMensolaSbalzoAng(const SbalzoAngCalcolo& k, RisultatiSbalzoAng& r) {
    const int nf = r.NumFerriSbalzo;
    const std::string membro = "ferri dello sbalzo d'angolo";
    // By allowable stresses only the concrete stress widens W; by limit states also the shear
    // of the section without stirrups, until it has held once.
    bool taglio = !k.StatiLimite;
    double W = k.Bp;
    PassoMensolaSbalzoAng p;
    int passi = 0;
    for (;; ++passi) {
        p = PassoMensolaSbalzoAngDa(k, W);
        if (!std::isfinite(p.SigmaC) || !std::isfinite(p.AsNec)) return kSezioneSbalzoInsufficiente;
        // Widened so far that the load's centroid passes the support: no lever arm is left to
        // design the cantilever and its counterweight for.
        if (!(p.e > 0)) return kSezioneSbalzoInsufficiente;
        if (!taglio) {
            const int fi = DiametroPerArea(nf, p.AsNec, k.Opzioni.FiMinPrinc);
            if (fi == 0) return MessaggioNessunDiametro(membro);
            const EsitoTaglio t = TaglioMensola(k, p, nf * AreaFerro(fi), fi);
            if (!t.Valido) return kSezioneSbalzoInsufficiente;
            taglio = t.VRd >= 2 * p.P;
        }
        if (taglio && p.SigmaC <= k.SigmaC) break;
        if (passi == kMaxAllargamentiSbalzoAng) return kSezioneSbalzoInsufficiente;
        W += 10;
    }
    r.AllargamentiSbalzo = passi;
    r.LatoPilastroCalcolo = W;
    r.LatoSbalzoAngolo = p.S;
    r.AreaSbalzo = p.A;
    r.BraccioCarico = p.e;
    r.CaricoRisultante = p.P;
    r.MomentoSbalzo = p.M;
    r.LarghezzaSezioneSbalzo = p.B;
    r.AreaFerroSbalzoNec = p.AsNec;
    r.TensioneClsSbalzo = p.SigmaC;
    r.AsseNeutroSizing = p.x;

    // The fan bars.
    const int fi = DiametroPerArea(nf, p.AsNec, k.Opzioni.FiMinPrinc);
    if (fi == 0) return MessaggioNessunDiametro(membro);
    const double As = nf * AreaFerro(fi);
    r.DiametroFerriSbalzo = fi;
    r.AreaFerroSbalzo = As;
    r.FerriSbalzo = std::to_string(nf) + std::string(rt::kDiameterSign) + std::to_string(fi);

    // The section's checks.
    if (!k.StatiLimite) {
        const EsitoTensioni t = CalcolaTensioni(k.Costanti, -p.M, 2 * p.P, p.B, p.B, k.h - k.c, 0, As, As, "R");
        if (!t.Valido()) return kSezioneSbalzoInsufficiente;
        r.SigmaCSbalzo = t.SigmaC;
        r.SigmaFeSbalzo = t.SigmaS;
        r.TauSbalzo = t.Tau;
        return {};
    }
    SezioneRettT s;
    s.B = s.Bw = p.B;
    s.H = k.h;
    s.A1 = s.A2 = As;
    s.c = k.c;
    const EsitoSLU u = CalcolaSLU_Sezione(s, k.Costanti, 0, p.M);
    if (!u.Valido) return kSezioneSbalzoInsufficiente;
    r.AsseNeutroSbalzo = u.RapportoAsseNeutro * (k.h - k.c);
    r.MomentoUltimoSbalzo = u.MomentoUltimo;
    const EsitoTaglio t = TaglioMensola(k, p, As, fi);
    if (!t.Valido) return kSezioneSbalzoInsufficiente;
    r.VRdSbalzo = t.VRd;
    return {};
}

}  // namespace dunor
