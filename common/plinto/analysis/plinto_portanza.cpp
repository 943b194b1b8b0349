#include "common/plinto/analysis/plinto_portanza.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/soil/fattori_terreno.h"

namespace dunor {

namespace {

constexpr double kPesoAcqua = 1000;  // kg/m³

double rad(double gradi) { return gradi * std::numbers::pi / 180; }

// Effective vertical stress at the depth z [kg/cm²], the soil below the water table weighing
// gamma_sotto - 1000.
double TensioneEfficace(const TerrenoPlinto& t, double z, double gamma_sotto) {
    if (t.Falda && t.Zw < z) return 1e-6 * (t.Gamma * t.Zw + (gamma_sotto - kPesoAcqua) * (z - t.Zw));
    return 1e-6 * t.Gamma * z;
}

// G over the soil's strength at the depth; a soil without strength there (no cohesion, no
// overburden) is taken as incompressible rather than divided by 0.
double Rapporto(double G, double resistenza) {
    return resistenza > 0 ? G / resistenza : std::numeric_limits<double>::infinity();
}

struct Termini {
    double coesione, sovraccarico, acqua, peso;
};

}  // namespace

double PsiCoesioneSenzaAttrito(double r, double Ir) {
    // No modulus given (Ir 0) leaves the factor 1, as a value outside the tables does; a very
    // soft soil does not turn the cohesion's term negative.
    if (!(Ir > 0)) return 1;
    return std::clamp(0.32 + 0.12 * r + 0.60 * std::log10(Ir), 0.0, 1.0);
}

double IndiceRigidezza(const TerrenoPlinto& t, double B) {
    const double s = std::sin(rad(t.Fi)), tf = std::tan(rad(t.Fi));
    const double nu = (1 - s) / (2 - s);
    if (t.Tipo == "Sabbia") {
        const double q1 = TensioneEfficace(t, t.D + B / 2, t.GammaSat);
        const double sh = q1 * (1 - s);
        const double pm = (q1 + 2 * sh) / 3;
        const double E = 350 * std::sqrt(std::max(pm, 0.0));
        const double G = E / (2 * (1 + nu));
        return Rapporto(G, t.c + q1 * tf);
    }
    if (t.Tipo == "Argilla" && !t.Drenate) {
        // Total vertical stress at the foundation level.
        const double sopra = t.Falda ? std::min(t.Zw, t.D) : t.D;
        const double q = 1e-6 * (t.Gamma * std::max(sopra, 0.0) + t.GammaSat * std::max(t.D - sopra, 0.0));
        return Rapporto(t.Eo / 3, t.c + q * tf);
    }
    if (t.Tipo == "Argilla") {
        const double q1 = TensioneEfficace(t, t.D + B / 2, t.Gamma);
        const double E = 12.6 * q1 * (1 - nu - 2 * nu * nu) / (1 - nu);
        const double G = E / (2 * (1 + nu));
        const double q0 = TensioneEfficace(t, t.D, t.Gamma);
        return Rapporto(G, t.c + q0 * tf);
    }
    return 0;
}

double IndiceRigidezzaCritico(double Fi, double r) {
    return 0.5 * std::exp((3.30 - 0.45 * r) / std::tan(rad(45 - Fi / 2)));
}

PortanzaPlinto CapacitaPortante(const TerrenoPlinto& t, double B, double L, double N, double H,
                                double theta, const std::filesystem::path& cartella,
                                std::string& messaggio) {
    PortanzaPlinto p;
    p.Calcolata = true;
    const FondazioneEfficace f{B, L, t.Fi, t.c};
    const FattoriPortanza n = FattoriCapacitaPortante(t.Fi);
    p.Nq = n.Nq;
    p.Nc = n.Nc;
    p.Ngamma = n.Ngamma;
    const FattoriDiForma s = FattoriForma(f, n);
    p.Sq = s.Sq;
    p.Sc = s.Sc;
    p.Sgamma = s.Sgamma;

    // Compressibility: below the critical rigidity index, the strip table up to B'/L' = 0.2,
    // the square one at 1, between them both, whatever the cohesion; a value outside the
    // tables leaves the factor 1. A soil without friction (the input's 0 stands for it) has
    // psi_q = psi_gamma = 1 and the cohesion's own factor, which the tables cannot give.
    const double r = B / L;
    const double tf = std::tan(rad(t.Fi));
    p.Ir = IndiceRigidezza(t, B);
    p.IrCrit = IndiceRigidezzaCritico(t.Fi, r);
    if (p.Ir < p.IrCrit && t.Fi < kFiNullo) {
        p.PsiC = PsiCoesioneSenzaAttrito(r, p.Ir);
    } else if (p.Ir < p.IrCrit) {
        double ps = 1, pq = 1;
        if (r <= 0.2) {
            FattoreCompressibilita(t.Fi, p.Ir, ps, "S", cartella);
            p.PsiQ = ps;
        } else if (r >= 1) {
            FattoreCompressibilita(t.Fi, p.Ir, pq, "Q", cartella);
            p.PsiQ = pq;
        } else {
            const bool ok_s = FattoreCompressibilita(t.Fi, p.Ir, ps, "S", cartella);
            const bool ok_q = FattoreCompressibilita(t.Fi, p.Ir, pq, "Q", cartella);
            p.PsiQ = ok_s && ok_q ? ps + (pq - ps) * r : 1;
        }
        p.PsiGamma = p.PsiQ;
        p.PsiC = p.PsiQ - (1 - p.PsiQ) / (n.Nc * tf);
    }

    // Water: the overburden with the submerged weight below the table and its pressure when
    // the table is above the foundation level; the weight of the Ngamma term submerged with
    // the table at that level, whole from D + B' down, linear between.
    const double gsub = t.GammaSat - kPesoAcqua;
    if (t.Falda) {
        const double sopra = std::clamp(t.Zw, 0.0, std::max(t.D, 0.0));
        p.qD = 1e-6 * (t.Gamma * sopra + gsub * (t.D - sopra));
        p.u = 0.001 * std::max(t.D - t.Zw, 0.0);
        double g;
        if (t.Zw <= t.D) g = gsub;
        else if (t.Zw >= t.D + B) g = t.Gamma;
        else g = gsub + (t.Gamma - gsub) * (t.Zw - t.D) / B;
        p.GammaB = 1e-6 * g;
    } else {
        p.qD = 1e-6 * t.Gamma * t.D;
        p.GammaB = 1e-6 * t.Gamma;
    }
    const Termini k{t.c * n.Nc * p.Sc * p.PsiC, p.qD * n.Nq * p.Sq * p.PsiQ, p.u,
                    0.5 * B * p.GammaB * n.Ngamma * p.Sgamma * p.PsiGamma};
    auto qlim = [&](double iq, double ic, double ig) {
        return k.coesione * ic + k.sovraccarico * iq + k.acqua + k.peso * ig;
    };
    const double area = B * L;
    p.QLimite = qlim(1, 1, 1);
    p.V = area * p.QLimite;
    p.m = EsponenteInclinazione(f, theta);
    if (!(H > 0) || !(p.V > 0)) return p;

    p.TanDelta = H / N;
    if (!(p.TanDelta < 1)) {
        messaggio = "Il calcolo non può essere eseguito.\r\n"
                    "Il carico orizzontale supera il carico verticale sulla fondazione.";
        return p;
    }
    // The horizontal load keeps its angle to the vertical: V = L' B' qlim(H = V tan delta).
    // L' B' qlim - V falls as V grows, from the capacity without inclination at V = 0: halve
    // [0, that capacity] to 0.1 kg.
    auto capacita = [&](double v) {
        const auto i = FattoriInclinazione(f, n, v * p.TanDelta, v, theta);
        p.Iq = i.Iq;
        p.Ic = i.Ic;
        p.Igamma = i.Igamma;
        return area * qlim(i.Iq, i.Ic, i.Igamma);
    };
    double basso = 0, alto = p.V, v = alto / 2;
    for (p.Dimezzamenti = 0; p.Dimezzamenti < 100 && alto - basso >= 0.1; ++p.Dimezzamenti) {
        v = (basso + alto) / 2;
        if (capacita(v) > v) basso = v;
        else alto = v;
    }
    v = (basso + alto) / 2;
    p.V = v;
    p.QLimite = capacita(v) / area;
    return p;
}

}  // namespace dunor
