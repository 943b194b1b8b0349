#include "modules/retaining_wall/analysis/carico_limite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kGammaAcqua = 1000.0;
}  // namespace

DatiCaricoLimite DatiCaricoLimiteMuro(const DatiMuro& d, double inclinazioneBase, double phiF) {
    DatiCaricoLimite c;
    c.LarghezzaFondazione = d.LarghezzaFondazione;
    c.ProfonditaPosa = d.ProfonditaPosa;
    c.InclinazioneBase = inclinazioneBase;
    c.InclinazioneTerrenoValle = 0;
    const int s = d.StratoFondazione;
    if (s >= 1 && s < static_cast<int>(d.Strati.size())) {
        const StratoTerreno& t = d.Strati[static_cast<std::size_t>(s)];
        c.PesoSpecifico = t.PesoSpecifico;
        c.PesoSaturo = std::max(t.PesoSaturo, t.PesoSpecifico);
        c.Coesione = t.Coesione;
        c.CoesioneNonDrenata = t.CoesioneNonDrenata;
    }
    c.Drenato = d.Drenato;
    c.Falda = d.Falda == 1;
    c.AltezzaFaldaBase = d.AltezzaMuro + d.AltezzaFondCentro - d.ProfonditaFalda;
    c.Cantina = EMuroCantina(d);
    c.AttritoFondazioneCorrente = phiF;
    c.KhSito = d.KhSito;
    return c;
}

FattoriPortanza FattoriPortanzaMuro(double phid) {
    FattoriPortanza n;
    const double t = std::tan(phid);
    const double k = std::tan(kPi / 4 + phid / 2);
    n.Nq = std::exp(kPi * t) * k * k;
    n.Nc = (n.Nq - 1) / t;
    n.Ng = 2 * (n.Nq - 1) * t;
    return n;
}

FattoriTerna FattoriFormaMuro(double phid, const FattoriPortanza& n) {
    // A strip: B'/L' = 0. The formulas are kept so that the ratio is the only thing set here.
    constexpr double r = 0.0;
    FattoriTerna s;
    s.q = 1 + r * std::sin(phid);
    s.c = (s.q * n.Nq - 1) / (n.Nq - 1);
    s.g = 1 - 0.3 * r;
    return s;
}

double CoefficienteProfondita(double D, double Bridotta) {
    const double rapporto = D / Bridotta;
    return rapporto <= 1 ? rapporto : std::atan(rapporto);
}

FattoriTerna FattoriProfonditaMuro(double phid, const FattoriPortanza& n, double k) {
    FattoriTerna d;
    const double s = 1 - std::sin(phid);
    d.q = 1 + 2 * std::tan(phid) * s * s * k;
    d.c = d.q - (1 - d.q) / (n.Nc * std::tan(phid));
    d.g = 1;
    return d;
}

FattoriTerna FattoriInclinazioneCaricoMuro(double phid, const FattoriPortanza& n, double N,
                                           double H, double Bridotta, double c, bool cantina) {
    FattoriTerna i;
    if (cantina) return i;  // the prop takes the horizontal load: 1, 1, 1
    constexpr int m = 2;
    const double resistente = N + Bridotta * kLunghezzaStriscia * c / std::tan(phid);
    double t = resistente > 0 ? 1 - std::abs(H) / resistente : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    i.q = std::pow(t, m);
    i.g = std::pow(t, m + 1);
    i.c = i.q - (1 - i.q) / (n.Nc * std::tan(phid));
    return i;
}

double FattoreInclinazioneNonDrenato(double H, double Bridotta, double cu, bool& oltre) {
    oltre = false;
    const double h = std::abs(H);
    if (h <= 0) return 1.0;
    const double resistente = Bridotta * kLunghezzaStriscia * cu;
    double radicando = resistente > 0 ? 1 - h / resistente : -1.0;
    if (radicando < 0) {
        oltre = true;
        radicando = 0;
    }
    return 0.5 * (1 + std::sqrt(radicando));
}

FattoriTerna FattoriInclinazioneBaseMuro(double phid, const FattoriPortanza& n, double alfa) {
    FattoriTerna b;
    const double v = 1 - alfa * std::tan(phid);
    b.q = v * v;
    b.c = b.q - (1 - b.q) / (n.Nc * std::tan(phid));
    b.g = b.q;
    return b;
}

FattoriTerna FattoriInclinazioneTerrenoMuro(double phid, const FattoriPortanza& n,
                                            double omega) {
    FattoriTerna g;
    const double v = 1 - std::tan(omega);
    g.q = v * v * std::cos(omega);
    g.c = g.q - (1 - g.q) / (n.Nc * std::tan(phid));
    g.g = g.q / std::cos(omega);
    return g;
}

FattoriTerna FattoriSismiciMuro(double phid, double kh, int a) {
    FattoriTerna z;
    if (a > 3) {
        // Kinematic factor of the width term: (1 − k_h / tan φ)^0.35, none once k_h ≥ tan φ.
        const double base = std::max(0.0, 1 - kh / std::tan(phid));
        z.g = std::pow(base, 0.35);
    }
    return z;
}

PesiFalda PesiFaldaMuro(const DatiCaricoLimite& d, double Bridotta) {
    PesiFalda p;
    const double g1 = d.PesoSpecifico;
    const double gimm = d.PesoSaturo - kGammaAcqua;
    const double D = d.ProfonditaPosa;
    double hw = d.AltezzaFaldaBase;
    if (!d.Falda) {
        p.Gamma2 = g1;
        hw = 0;
    } else if (hw > 0) {
        p.Gamma2 = gimm;
    } else {
        const double dw = -hw;
        hw = 0;
        if (dw < D) {
            p.Gamma2 = gimm;
        } else if (dw <= D + Bridotta) {
            p.Gamma2 = std::min(g1, gimm + (dw / Bridotta) * (kGammaAcqua + g1 - d.PesoSaturo));
        } else {
            p.Gamma2 = g1;
        }
    }
    p.AltezzaFalda = hw;
    // Effective overburden at the base: the soil under water counts with its buoyant weight.
    double q;
    if (hw > D) {
        q = gimm * D;
    } else if (hw > 0) {
        q = g1 * (D - hw) + gimm * hw;
    } else {
        q = g1 * D;
    }
    p.Sovraccarico = q * 1e-6;
    return p;
}

CaricoLimiteComb CalcolaCaricoLimite(const DatiCaricoLimite& d, double phid, double M, double N,
                                     double H, int a) {
    CaricoLimiteComb r;
    const double B = d.LarghezzaFondazione;
    if (d.Cantina) {
        r.EccentricitaBase = 0;
    } else {
        if (!(N > 0)) return r;  // no compression on the base: no limit load to speak of
        r.EccentricitaBase = M / N;
    }
    r.BaseRidotta = B - 200 * std::abs(r.EccentricitaBase);
    if (!(r.BaseRidotta > 0)) return r;
    const double Br = r.BaseRidotta;
    const double alfa = d.InclinazioneBase;
    const double omega = d.InclinazioneTerrenoValle;

    if (omega > phid) {
        r.Calcolato = true;
        r.Messaggi.push_back("Inclinazione del terreno a valle\nmaggiore dell'angolo di attrito.");
        return r;
    }
    if (omega + alfa > kPi / 2) {
        r.Calcolato = true;
        r.Messaggi.push_back(
            "Inclinazione del piano di posa +\ninclinazione del terreno a valle > 90°\n");
        return r;
    }

    const double k = CoefficienteProfondita(d.ProfonditaPosa, Br);
    const PesiFalda w = PesiFaldaMuro(d, Br);

    // Undrained factors (always stored, for the report).
    r.NcU = kPi + 2;
    r.NqU = 1;
    r.SqU = 1;
    r.ScU = 1 + 0.2 * 0.0;  // strip: B'/L' = 0
    r.DqU = 1;
    r.DcU = 1 + 0.4 * k;
    r.IqU = 1;
    r.BqU = 1;
    r.BcU = 1 - 2 * alfa / (kPi + 2);
    r.GqU = 1;
    r.GcU = 1 - 2 * omega / (kPi + 2);

    if (d.Drenato) {
        if (!(phid > 0)) {
            r.Calcolato = true;
            r.Messaggi.push_back(
                "Angolo di attrito dello strato di fondazione nullo: carico limite drenato non "
                "calcolabile.");
            return r;
        }
        r.N = FattoriPortanzaMuro(phid);
        r.S = FattoriFormaMuro(phid, r.N);
        r.D = FattoriProfonditaMuro(phid, r.N, k);
        r.I = FattoriInclinazioneCaricoMuro(phid, r.N, N, H, Br, d.Coesione, d.Cantina);
        r.B = FattoriInclinazioneBaseMuro(phid, r.N, alfa);
        r.G = FattoriInclinazioneTerrenoMuro(phid, r.N, omega);
        r.Z = FattoriSismiciMuro(phid, d.KhSito, a);
        r.CaricoLimite =
            0.5 * w.Gamma2 * 1e-6 * Br * r.N.Ng * r.I.g * r.D.g * r.B.g * r.S.g * r.G.g * r.Z.g +
            d.Coesione * r.N.Nc * r.I.c * r.D.c * r.B.c * r.S.c * r.G.c * r.Z.c +
            w.Sovraccarico * r.N.Nq * r.I.q * r.D.q * r.B.q * r.S.q * r.G.q * r.Z.q;
    } else {
        if (d.CoesioneNonDrenata == 0) r.Messaggi.push_back(kMsgCuMancante);
        r.IcU = FattoreInclinazioneNonDrenato(H, Br, d.CoesioneNonDrenata,
                                              r.InclinazioneOltreLimite);
        // With no c_u the message above already says what is missing.
        if (r.InclinazioneOltreLimite && d.CoesioneNonDrenata > 0) {
            r.Messaggi.push_back("Combinazione " + std::to_string(a) +
                                 ": azione orizzontale maggiore della resistenza non drenata "
                                 "della base (ic = 0,5).");
        }
        r.CaricoLimite = d.PesoSpecifico * d.ProfonditaPosa * 1e-6 * r.NqU +
                         d.CoesioneNonDrenata * r.NcU * r.ScU * r.DcU * r.IcU * r.BcU * r.GcU *
                             r.Z.c +
                         kGammaAcqua * w.AltezzaFalda * 1e-6;
    }
    r.Calcolato = true;
    return r;
}

CapacitaPortanteSL CalcolaCapacitaPortanteSL(const DatiMuro& d, const RisultatiCombinazioniSL& r,
                                             double inclinazioneBase) {
    CapacitaPortanteSL out;
    const int s = d.StratoFondazione;
    const double phi = s >= 1 && s < static_cast<int>(d.Strati.size())
                           ? d.Strati[static_cast<std::size_t>(s)].AngoloAttrito
                           : 0.0;
    constexpr double g = kPi / 180;
    for (int k : {1, 3, 2, 5, 7, 4, 6}) {
        const bool sismica = k >= 4;
        const int riga = k == 1 ? 2 : (k == 3 || k == 5 || k == 7) ? 1 : 3;
        const double gt = (sismica ? d.CoeffSismici : d.CoeffStatici).GammaTanPhi[static_cast<std::size_t>(riga)];
        const double phiF = std::atan(std::tan(d.AttritoFondazione * g) / gt);
        const double phid = std::atan(std::tan(phi * g) / gt);
        const std::size_t i = static_cast<std::size_t>(k);
        CaricoLimiteComb c = CalcolaCaricoLimite(DatiCaricoLimiteMuro(d, inclinazioneBase, phiF),
                                                 phid, r.MomentoBaseComb[i], r.NormaleBaseComb[i],
                                                 r.TaglioBaseComb[i], k);
        for (const std::string& m : c.Messaggi)
            if (std::find(out.Messaggi.begin(), out.Messaggi.end(), m) == out.Messaggi.end())
                out.Messaggi.push_back(m);
        out.Comb[i] = std::move(c);
    }
    return out;
}

}  // namespace dunor
