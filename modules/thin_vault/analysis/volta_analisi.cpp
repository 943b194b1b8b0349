#include "modules/thin_vault/analysis/volta_analisi.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "common/util/vettori.h"
#include "modules/thin_vault/analysis/volta_input.h"
#include "modules/thin_vault/analysis/volta_sezione.h"

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAltezzaMax = 300;  // deepest member [cm]
constexpr double kLatoMax = 150;     // widest column [cm]
constexpr double kBase = 25;         // ridge, gable and tie width [cm]

std::string Insufficiente(const char* membro) {
    return std::string("Sezione ") + membro + " insufficiente: nessuna dimensione ammessa soddisfa le verifiche.";
}

// A failed member: the run stops with its message.
struct Fallimento {
    std::string Messaggio;
};

bool Passa(const VoltaCalcolo& v, const TensioniVolta& t) {
    return t.SigmaC <= v.SigmaC && t.SigmaS <= v.SigmaS;
}

SezioneVolta Sezione(const VoltaCalcolo& v, double b, double h, double M, double N, double As, double As1) {
    return {b, h, v.cv, M, N, As, As1, v.n};
}

VerificaVolta Verifica(const VoltaCalcolo& v, const SezioneVolta& s, double Mkgm, double N, double V = 0) {
    const TensioniVolta t = TensioniSezione(s, true);
    return {Mkgm, N, V, t.SigmaC, t.SigmaS, Passa(v, t)};
}

// The ridge beams.
void Colmo(const VoltaCalcolo& v, const OpzioniVolta& o, double T, ColmoVolta& r, double& As, double& As1) {
    const double b = kBase, x = v.x, y = v.y;
    r.BaseColmo = b;
    double he = 25, B = 40, w = 0, e = 0;
    const double N1 = std::fabs(T) * x / 2, N2 = std::fabs(T) * x;
    auto carichi = [&] {
        w = v.gamma * b * (3 * B + he) / 40000;
        e = (B - 100 * v.s) / 200;
    };
    // Midspan at tensioning: the layers designed and shifted until the stresses and the bars fit.
    for (;; B += 5) {
        if (B > kAltezzaMax) throw Fallimento{Insufficiente("trave di colmo")};
        carichi();
        const double M1 = x * x * w / 8 - e * N1;
        SezioneVolta s = Sezione(v, b, B, 100 * M1, N1, 0, 0);
        const ProgettoVolta p = ProgettoSezione(s, v.SigmaC, v.SigmaS);
        s.As = std::max(p.As, 0.0);
        s.As1 = std::max(p.As1, 0.0);
        const TensioniVolta t = TensioniSezione(s, false);
        r.MezzeriaTiro = {M1, N1, 0, t.SigmaC, t.SigmaS, Passa(v, t)};
        As = t.As;
        As1 = t.As1;
        // A design with no finite area (a compression layer at the neutral axis) does not pass:
        // the beam is deepened like any other that fails.
        if (!std::isfinite(As) || !std::isfinite(As1)) continue;
        const double m = ArrotondaEccesso(std::max(As, As1) / kPi);
        if (Passa(v, t) && 2 * (v.cv + 2 * m - 1) <= b) break;
    }
    r.AreaColmoSup = As1;
    r.AreaColmoInf = std::max(As, 2.0 / 3.0 * As1);
    const StratoVolta inf = RegolaStrato(r.AreaColmoInf, b, v.cv, o.FiMinPrinc, o.FiMax());
    const StratoVolta sup = RegolaStrato(r.AreaColmoSup, b, v.cv, o.FiMinPrinc, o.FiMax());
    if (!inf.Riuscito || !sup.Riuscito) throw Fallimento{Insufficiente("trave di colmo")};
    r.FerriColmoInf = inf.Testo;
    r.FerriColmoSup = sup.Testo;
    As = inf.Area;
    As1 = sup.Area;
    r.MezzeriaTiro = Verifica(v, Sezione(v, b, B, 100 * r.MezzeriaTiro.Momento, N1, As, As1), r.MezzeriaTiro.Momento, N1);
    // Midspan in service, then L/4 in both states, each deepening the beam until it passes.
    for (;; B += 5) {
        if (B > kAltezzaMax) throw Fallimento{Insufficiente("trave di colmo")};
        carichi();
        const double M2 = x * x * w / 8 - e * N2;
        r.MezzeriaEserc = Verifica(v, Sezione(v, b, B, 100 * M2, N2, As, As1), M2, N2);
        if (r.MezzeriaEserc.Soddisfatta) break;
    }
    for (auto [N, ver] : {std::pair{N1 / 2, &r.QuartoTiro}, std::pair{N1, &r.QuartoEserc}}) {
        const double M = 3 * x * x * w / 32 - e * N;
        for (;; B += 5) {
            if (B > kAltezzaMax) throw Fallimento{Insufficiente("trave di colmo")};
            *ver = Verifica(v, Sezione(v, b, B, 100 * M, N, As, As1), M, N);
            if (ver->Soddisfatta) break;
        }
    }
    r.AltezzaColmoMezzeria = B;
    r.PesoProprio = w;
    r.Eccentricita = e;
    // Shear at the ends.
    const double V = x * w / 2;
    r.TaglioColmo = V;
    for (;; he += 5) {
        if (he > kAltezzaMax) throw Fallimento{Insufficiente("trave di colmo")};
        r.TauColmo = V / ((he - v.cv) * 0.9 * b);
        if (r.TauColmo < v.Tau1) break;
    }
    r.AltezzaColmoEstremo = he;
    r.AltezzaColmoQuarto = (B + he) / 2;
    r.AreaStaffeColmo = 100 * V / (v.SigmaS * (he - v.cv) * 1.8);
    r.BracciStaffeColmo = he > 50 ? 4 : 2;
    const double Vc0 = he * 0.9 * b * v.Tau0;
    const double Lz = V > 0 ? 100 * x * (V - Vc0) / (2 * V) : 0;
    const StaffeVolta st =
        RegolaStaffe(he, v.cv, r.BracciStaffeColmo, r.AreaStaffeColmo, sup.Diametro, Lz, o.FiMinStaf, o.PassoMinStaf);
    r.StaffeColmo = st.Testo;
    r.StaffeColmoCentro = TestoStaffeVolta(st.Diametro, st.Passo + 5);
    r.PassoStaffeLimitato = st.PassoLimitato;
    r.AreaPareteColmo = V / (2 * v.SigmaS);
    const StratoVolta par = RegolaParete(r.AreaPareteColmo, he, o.FiMinPar, o.FiMax());
    if (!par.Riuscito) throw Fallimento{Insufficiente("trave di colmo")};
    r.FerriPareteColmo = par.Testo;
    // Sags: the two crossing ridges share the crossing's deflection through the forces X1, X2.
    const double Jr = B * B * B * b / 12, E = v.E;
    auto dq = [&](double L) { return 5.0 / 384 * (w / 100) * std::pow(100 * L, 4) / (E * Jr); };
    auto dN = [&](double L, double N) { return std::pow(100 * L, 2) * 100 * e * (-N) / (12 * E * Jr); };
    auto phi = [&](double L) { return std::pow(100 * L, 3) / (48 * E * Jr); };
    const double N1y = -T * y / 2, N2y = -T * y;
    r.X1 = (dq(x) + dN(x, N1) - dq(y) - dN(y, N1y)) / (phi(y) + phi(x));
    r.X2 = (dq(x) + dN(x, N2) - dq(y) - dN(y, N2y)) / (phi(y) + phi(x));
    r.AbbassamentoTiro = dq(x) + dN(x, N1) - r.X1 * phi(x);
    r.AbbassamentoEserc = dq(x) + dN(x, N2) - r.X2 * phi(x);
}

// The gable members, from the ridge's depths, own load and crossing forces.
void Timpano(const VoltaCalcolo& v, const OpzioniVolta& o, double T, const ColmoVolta& c, TimpanoVolta& r) {
    const double bt = kBase, x = v.x, y = v.y, f = v.f, aT = std::fabs(T);
    const double hc = c.AltezzaColmoEstremo;
    double hi = c.AltezzaColmoMezzeria;
    const double hm = (hi + hc) / 2;
    const double wt = v.gamma * bt * hm / 10000;
    const double G = std::atan(2 * f / x), cG = std::cos(G), sG = std::sin(G), tG = std::tan(G);
    r.BaseTimpano = bt;
    r.AltezzaTimpanoMezzeria = hm;
    r.AltezzaTimpanoChiave = hc;
    r.AngoloFalda = G;
    r.PesoProprio = wt;
    const double w = c.PesoProprio;
    r.R1 = c.X1 / 4 + y * w / 4 + tG * x * aT / 4 + (x / 2) * wt / cG;
    r.R2 = c.X2 / 4 + y * w / 4 + tG * x * aT / 2 + (x / 2) * wt / cG;
    r.H1 = (x * r.R1 / 2 - x * x * wt / (8 * cG)) / f;
    r.H2 = (x * r.R2 / 2 - x * x * wt / (8 * cG)) / f;
    struct Forze {
        double Ni, Vi, Nm, Mm, Nc, Vc;
    };
    auto forze = [&](double R, double H, double taglio) {
        Forze F;
        F.Ni = -H * cG - R * sG;
        F.Vi = R * cG - H * sG;
        F.Nm = F.Ni + (x / 4) * (taglio / cG + wt * tG);
        F.Mm = (x / 4) * (R - H * tG) - (x / 4) * (x / 4) * wt / (2 * cG);
        F.Nc = F.Ni + (x / 2) * (wt * tG + taglio / cG);
        F.Vc = F.Vi - x * wt / 2;
        return F;
    };
    const Forze tiro = forze(r.R1, r.H1, aT / 2), eserc = forze(r.R2, r.H2, aT);
    // The layers at the middle: the larger of the two states' designs.
    const ProgettoVolta p1 = ProgettoSezione(Sezione(v, bt, hm, 100 * tiro.Mm, std::fabs(tiro.Nm), 0, 0), v.SigmaC, v.SigmaS);
    const ProgettoVolta p2 = ProgettoSezione(Sezione(v, bt, hm, 100 * eserc.Mm, std::fabs(eserc.Nm), 0, 0), v.SigmaC, v.SigmaS);
    r.AreaTimpanoInf = std::max({p1.As, p2.As, 0.0});
    r.AreaTimpanoSup = std::max({p1.As1, p2.As1, 0.0});
    const StratoVolta inf = RegolaStrato(r.AreaTimpanoInf, bt, v.cv, o.FiMinPrinc, o.FiMax());
    const StratoVolta sup = RegolaStrato(r.AreaTimpanoSup, bt, v.cv, o.FiMinPrinc, o.FiMax());
    if (!inf.Riuscito || !sup.Riuscito) throw Fallimento{Insufficiente("timpano")};
    r.FerriTimpanoInf = inf.Testo;
    r.FerriTimpanoSup = sup.Testo;
    const double As = inf.Area, As1 = sup.Area;
    auto ver = [&](double h, double M, double N, double V) {
        return Verifica(v, Sezione(v, bt, h, 100 * M, std::fabs(N), As, As1), M, N, V);
    };
    r.MezzeriaTiro = ver(hm, tiro.Mm, tiro.Nm, 0);
    r.MezzeriaEserc = ver(hm, eserc.Mm, eserc.Nm, 0);
    r.ImpostaTiro = ver(hi, 0, tiro.Ni, tiro.Vi);
    r.ImpostaEserc = ver(hi, 0, eserc.Ni, eserc.Vi);
    r.ChiaveTiro = ver(hc, 0, tiro.Nc, tiro.Vc);
    r.ChiaveEserc = ver(hc, 0, eserc.Nc, eserc.Vc);
    r.AltezzaImpostaVerificata = hi;
    const double V = std::fabs(eserc.Vc);
    r.TauTimpano = V / ((hc - v.cv) * 0.9 * bt);
    if (r.TauTimpano > v.Tau1) hi += 5;
    r.AltezzaTimpanoImposta = hi;
    r.AreaStaffeTimpano = 100 * V / (v.SigmaS * (hc - v.cv) * 1.8);
    r.BracciStaffeTimpano = hc > 50 ? 4 : 2;
    const double Vc0 = hc * 0.9 * bt * v.Tau0;
    const double Lz = V > 0 ? 100 * x * (V - Vc0) / (2 * V) : 0;
    const StaffeVolta st =
        RegolaStaffe(hc, v.cv, r.BracciStaffeTimpano, r.AreaStaffeTimpano, sup.Diametro, Lz, o.FiMinStaf, o.PassoMinStaf);
    r.StaffeTimpano = st.Testo;
    r.PassoStaffeLimitato = st.PassoLimitato;
    r.AreaPareteTimpano = V / (2 * v.SigmaS);
    const StratoVolta par = RegolaParete(r.AreaPareteTimpano, hi, o.FiMinPar, o.FiMax());
    if (!par.Riuscito) throw Fallimento{Insufficiente("timpano")};
    r.FerriPareteTimpano = par.Testo;
}

// Crack width of a tie of area Ap, n bars of Φ, over a concrete area Ac [cm]: the transfer length
// from the concrete's tensile strength and the bond, and the mean strain over it.
double AperturaTirante(double Ac, double fct, double tb, double sr, int n, int fi, double Ap) {
    const double u = kPi * n * fi / 10.0;
    const double l = 2 * Ac * fct / (tb * u);
    return (l * 0.5 * sr - l * l * tb * u / (8 * Ap)) * 9.5238096e-7;
}

void Catena(const VoltaCalcolo& v, const OpzioniVolta& o, const ColmoVolta& c, const TimpanoVolta& t, CatenaVolta& r) {
    r.TauAderenza = 3 * v.Tau0;
    r.SigmaFeRidotta = v.SigmaS - 400;
    r.SigmaCTrazione = 0.29 * std::pow(v.Rck, 2.0 / 3.0);
    r.BaseCatena = kBase;
    r.AltezzaCatena = c.AltezzaColmoEstremo;
    r.PesoProprio = v.gamma * r.AltezzaCatena * r.BaseCatena / 10000;
    r.TiroCatena = t.H2;
    double Areq = t.H2 / r.SigmaFeRidotta;
    if (!std::isfinite(Areq)) throw Fallimento{Insufficiente("catena")};
    r.AreaCatena = Areq;
    int fi = o.FiMinPrinc, n = 0;
    double Ap = 0;
    for (;;) {
        if (fi > o.FiMax()) throw Fallimento{Insufficiente("catena")};
        const double a1 = AreaFerro(fi);
        const int nh = std::max(2, static_cast<int>(std::min(ArrotondaEccesso(0.5 * Areq / a1), 1e6)));
        n = 2 * nh;
        const double g = InterferroVolta(fi);
        const double larghezza = 2 * v.cv + (n / 3.0 - 1) * g + (n / 3.0) * fi / 10.0;
        if (larghezza > r.BaseCatena) {
            fi += 2;
            continue;
        }
        Ap = n * a1;
        r.AperturaFessure = AperturaTirante(r.BaseCatena * r.AltezzaCatena, r.SigmaCTrazione, r.TauAderenza,
                                            r.SigmaFeRidotta, n, fi, Ap);
        if (r.AperturaFessure <= 0.1) break;
        Areq = Ap + 1;
    }
    r.FerriCatena = TestoFerriVolta(n, fi);
    r.AreaFerriCatena = Ap;
    r.TensioneCatena = t.H2 / Ap;
    const double passo = std::min(1.5 * fi, 25.0);
    r.PassoStaffeLimitato = passo < o.PassoMinStaf;
    r.StaffeCatena = TestoStaffeVolta(o.FiMinStaf, passo);
}


void Pilastri(const VoltaCalcolo& v, const OpzioniVolta& o, const ColmoVolta& c, const TimpanoVolta& t,
              const CatenaVolta& k, PilastriVolta& r) {
    const double x = v.x, y = v.y;
    const double W = v.q * x * y + (x + y) * c.PesoProprio + 2 * (x + y) * t.PesoProprio / std::cos(t.AngoloFalda) +
                     2 * (x + y) * k.PesoProprio;
    r.SforzoCopertura = W / 4;
    r.TensionePiombo = 100;
    if (!std::isfinite(r.SforzoCopertura)) throw Fallimento{Insufficiente("pilastri")};
    r.LatoLastraPiombo = ArrotondaEccesso(std::sqrt(r.SforzoCopertura / r.TensionePiombo));
    const VentoPilastro vento = VentoSulPilastro(x, v.c, v.f, v.p);
    r.AltezzaTotale = v.c + v.f;
    r.CoeffVento = vento.Coeff;
    r.TaglioPilastro = vento.Taglio;
    r.MomentoPilastro = vento.Momento;
    int fi = o.FiMinPrinc;
    double L = 30;
    TensioniVolta ts;
    for (;;) {
        if (L > kLatoMax || fi > o.FiMax()) throw Fallimento{Insufficiente("pilastri")};
        if (2 * v.cv + 4 * InterferroVolta(fi) + 5 * fi / 10.0 > L) {
            L += 5;
            continue;
        }
        // The column's own weight is that of the side being checked.
        r.PesoProprio = v.gamma * L * L * v.c / 10000;
        r.SforzoPilastro = r.SforzoCopertura + r.PesoProprio;
        const double As = 5 * AreaFerro(fi);
        ts = TensioniSezione(Sezione(v, L, L, 100 * r.MomentoPilastro, r.SforzoPilastro, As, As), true);
        if (ts.SigmaC > v.SigmaC) {
            L += 5;
        } else if (ts.SigmaS > v.SigmaS) {
            fi += 2;
        } else {
            break;
        }
    }
    r.LatoPilastro = L;
    r.FerriPilastro = TestoFerriVolta(10, fi);
    r.SigmaCPilastro = ts.SigmaC;
    r.SigmaFPilastro = ts.SigmaS;
    const double V = r.TaglioPilastro;
    r.TauPilastro = V / ((L - v.cv) * 0.9 * L);
    r.AreaStaffePilastro = 100 * V / (v.SigmaS * (L - v.cv) * 1.8);
    int fs = o.FiMinStaf;
    double passo = 0;
    for (;; fs += 2) {
        passo = r.AreaStaffePilastro > 0 ? std::nearbyint(200 * AreaFerro(fs) / r.AreaStaffePilastro) : 25;
        passo = std::min({passo, 1.5 * fi, 25.0});
        r.PassoStaffeLimitato = passo < o.PassoMinStaf;
        if (!r.PassoStaffeLimitato || fs + 2 > std::max(o.FiMinStaf, kFiMaxStaffeVolta)) break;
    }
    r.StaffePilastro = TestoStaffeVolta(fs, passo);
}

// The membrane forces at the grid points over a quarter of the plan.
void GrigliaMembrana(const VoltaCalcolo& v, double k, double T, MembranaVolta& r) {
    double maxt = 0, minc = 0;
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            PuntoMembrana& pt = r.Griglia[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            pt.X = i * (v.x / 2) / 10;
            pt.Y = j * (v.y / 2) / 10;
            const double a = std::atan(pt.Y / k), b = std::atan(pt.X / k);
            const double c0 = std::sin(a) * std::sin(b);
            const double g0 = std::atan(c0 / std::sqrt(1 - c0 * c0));
            const double th = kPi / 2 - g0;
            pt.SforzoMedio = T * std::cos(th) / std::sin(th);
            const double rq = std::sqrt(pt.SforzoMedio * pt.SforzoMedio + T * T);
            pt.SforzoPrincipale1 = pt.SforzoMedio + rq;
            pt.SforzoPrincipale2 = pt.SforzoMedio - rq;
            const double phi = std::atan(pt.SforzoPrincipale1 / T);
            pt.AngoloBeta = std::atan(std::cos(a) * std::sin(phi) / std::cos(b) / std::sin(g0 + kPi / 2 - phi));
            pt.Gamma0 = g0;
            pt.AngoloPrimaDirezione = std::atan(std::cos(b) * std::cos(g0) * (std::tan(phi) - std::tan(g0)) / std::cos(a));
            maxt = std::max({maxt, pt.SforzoPrincipale1, pt.SforzoPrincipale2});
            minc = std::min({minc, pt.SforzoPrincipale1, pt.SforzoPrincipale2});
        }
    }
    r.SforzoMaxTrazione = maxt;
    r.SforzoMaxCompressione = std::fabs(minc);
}

// The shell's mesh and main bars for its largest tension.
void ArmaturaMembrana(const VoltaCalcolo& v, const OpzioniVolta& o, double tb, double sr, MembranaVolta& r) {
    r.ReteSuperiore = r.ReteInferiore = "Rete " + std::string(rt::kDiameterSign) + std::to_string(o.FiMinRipart) + "/20 cm";
    r.AreaRete = 10 * AreaFerro(o.FiMinRipart);
    r.AreaMembrana = r.SforzoMaxTrazione / sr;
    if (!std::isfinite(r.AreaMembrana)) throw Fallimento{Insufficiente("membrana")};
    int fi = o.FiMinPrinc;
    auto conta = [&] {
        return r.AreaMembrana > 0 ? static_cast<int>(std::min(ArrotondaEccesso(r.AreaMembrana / AreaFerro(fi)), 1e6)) : 0;
    };
    int nb = conta();
    while (nb > 5) {
        fi += 2;
        if (fi > o.FiMax()) throw Fallimento{Insufficiente("membrana")};
        nb = conta();
    }
    double Ap = 0;
    for (;;) {
        Ap = nb * AreaFerro(fi);
        r.AperturaFessure = 0;
        if (nb > 0) {
            // A metre's strip of the shell: the transfer length over its bars' perimeter.
            const double u = kPi * nb * fi / 10.0;
            const double l = 2000 * v.s / (tb * u);
            r.AperturaFessure = (l * 0.5 * sr - l * l * tb * u / (8 * Ap)) * 9.5238096e-7;
        }
        if (r.AperturaFessure <= 0.1) break;
        if (fi <= 13) {
            fi += 2;
            if (fi > o.FiMax()) throw Fallimento{Insufficiente("membrana")};
            nb = conta();
        } else if (++nb > 100) {
            throw Fallimento{Insufficiente("membrana")};
        }
    }
    r.AreaFerriMembrana = Ap;
    r.ArmaturaMembrana = TestoFerriVolta(nb, fi) + "/m";
    r.CopriferroMembrana = (100 * v.s - (fi + 4.0 * o.FiMinRipart) / 10) / 2;
    r.SigmaCMembrana = r.SforzoMaxCompressione / (100 * 100 * v.s);
    r.SigmaFMembrana = r.SforzoMaxTrazione / (r.AreaRete + Ap);
}

// A value of a buckling message: whole from 100 up, else with the decimals that show it (a
// load limit of 0.4 kg/m² is no "0").
std::string Cifra(double v) { return rt::format_number(v, std::fabs(v) >= 100 ? "0" : "0.0#"); }

// Both checks compare the critical values, a third of each, with what the shell carries: the
// first kind Ncrit/3 with its largest membrane compression (both kg/m), the second Qlim/3 with
// the load (kg/m²). The warnings print the two values compared.
void Instabilita(const VoltaCalcolo& v, RisultatiVolta& r) {
    const double J = v.s * v.s * v.s / 12;
    const double diag = std::sqrt((v.x / 2) * (v.x / 2) + (v.y / 2) * (v.y / 2) + v.f * v.f);
    const double L0 = diag / 3;
    r.CaricoCriticoPrima = kPi * kPi * v.E * 10000 * J / (L0 * L0);
    const double Nc = r.Membrana.SforzoMaxCompressione;
    r.InstabilitaPrima = r.CaricoCriticoPrima / 3 < Nc;
    if (r.InstabilitaPrima)
        r.Avvisi.push_back("Verifica instabilit\xC3\xA0 di 1\xC2\xAA specie non soddisfatta.\r\rNcrit/3 = " +
                           Cifra(r.CaricoCriticoPrima / 3) + " kg/m < " + Cifra(Nc) + " kg/m");
    r.CaricoLimiteSeconda = 0.385 * v.E * 10000 * v.s * v.f * v.f * v.f *
                            (0.25 * v.x * v.y / std::sqrt(v.x * v.x + v.y * v.y)) / (diag * diag * diag);
    r.InstabilitaSeconda = r.CaricoLimiteSeconda / 3 < v.q;
    if (r.InstabilitaSeconda)
        r.Avvisi.push_back("Verifica instabilit\xC3\xA0 di 2\xC2\xAA specie non soddisfatta.\r\rQlim/3 = " +
                           Cifra(r.CaricoLimiteSeconda / 3) + " kg/m\xC2\xB2 < " + Cifra(v.q) + " kg/m\xC2\xB2");
}

bool Finiti(std::initializer_list<double> valori) {
    return std::all_of(valori.begin(), valori.end(), [](double v) { return std::isfinite(v); });
}

bool Finita(const VerificaVolta& v) { return Finiti({v.Momento, v.Sforzo, v.Taglio, v.SigmaC, v.SigmaF}); }

// Every number the report and the drawings read.
bool RisultatiFiniti(const RisultatiVolta& r) {
    const ColmoVolta& c = r.Colmo;
    const TimpanoVolta& t = r.Timpano;
    const CatenaVolta& k = r.Catena;
    const PilastriVolta& p = r.Pilastri;
    const MembranaVolta& m = r.Membrana;
    for (const VerificaVolta* v : {&c.MezzeriaTiro, &c.MezzeriaEserc, &c.QuartoTiro, &c.QuartoEserc, &t.MezzeriaTiro,
                                   &t.MezzeriaEserc, &t.ImpostaTiro, &t.ImpostaEserc, &t.ChiaveTiro, &t.ChiaveEserc})
        if (!Finita(*v)) return false;
    for (const auto& fila : m.Griglia)
        for (const PuntoMembrana& q : fila)
            if (!Finiti({q.SforzoMedio, q.SforzoPrincipale1, q.SforzoPrincipale2, q.AngoloBeta, q.Gamma0,
                         q.AngoloPrimaDirezione}))
                return false;
    return Finiti({r.CostanteParaboloide, r.SforzoTangenziale, r.CaricoCriticoPrima, r.CaricoLimiteSeconda,
                   c.TaglioColmo, c.TauColmo, c.AreaColmoInf, c.AreaColmoSup, c.AreaPareteColmo, c.AreaStaffeColmo,
                   c.PesoProprio, c.Eccentricita, c.X1, c.X2, c.AbbassamentoTiro, c.AbbassamentoEserc,
                   t.AngoloFalda, t.PesoProprio, t.R1, t.R2, t.H1, t.H2, t.TauTimpano, t.AreaTimpanoInf,
                   t.AreaTimpanoSup, t.AreaPareteTimpano, t.AreaStaffeTimpano, k.TiroCatena, k.AreaCatena,
                   k.TensioneCatena, k.AperturaFessure, k.AreaFerriCatena, k.SigmaCTrazione, p.SforzoCopertura,
                   p.SforzoPilastro, p.MomentoPilastro, p.TaglioPilastro, p.AreaStaffePilastro, p.SigmaCPilastro,
                   p.SigmaFPilastro, p.TauPilastro, p.LatoLastraPiombo, m.SforzoMaxCompressione,
                   m.SforzoMaxTrazione, m.AreaMembrana, m.AreaFerriMembrana, m.CopriferroMembrana,
                   m.SigmaFMembrana, m.SigmaCMembrana, m.AperturaFessure});
}

constexpr const char* kNonFinito = "Calcolo della volta non eseguibile con questi dati: un risultato non \xC3\xA8 finito.";

// A run that ended in `messaggio`: nothing of its results but the warnings it had given.
RisultatiVolta Fallita(const std::string& messaggio, const RisultatiVolta& r) {
    RisultatiVolta fallito;
    fallito.Messaggio = messaggio;
    fallito.Avvisi = r.Avvisi;
    return fallito;
}

}  // namespace

std::optional<RifiutoVolta> ControllaCampiVuoti(const DatiVolta& d) {
    for (int i = 0; i < kNumCampiVolta; ++i)
        if (d.TestoDati[static_cast<std::size_t>(i)].empty()) return RifiutoVolta{i, "Campo dati vuoto non ammesso!"};
    return std::nullopt;
}

std::optional<RifiutoVolta> ControllaDatiVolta(const DatiVolta& d) {
    auto rifiuto = [&](int i) {
        std::string voce = VoceCasellaVolta(i);
        if (!voce.empty() && voce.back() == ':') voce.pop_back();
        const double val = ValoreDellaCasella(kCampiCaselleVolta, d, i);
        const std::string testo =
            std::isfinite(val) ? rt::number_text(val) : rt::trim(d.TestoDati[static_cast<std::size_t>(i)]);
        return RifiutoVolta{i, voce + "=" + testo + ": Valore non ammesso."};
    };
    if (d.CoeffOmogeneizzazione == 0)
        return RifiutoVolta{kVoCoeffOmog, "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15"};
    // Beyond these the members' searches cannot end within their bounds.
    constexpr double kMax = 1e6;
    // What a thin vault can be: beyond these no member of it is designed, and the searches would
    // only walk to their bounds; the message says the largest value.
    const auto massimo = [](int i) {
        switch (i) {
            case kVoSigmaCAmm:
            case kVoTauC0:
            case kVoTauC1:
            case kVoTauTorsione: return kSigmaCMaxVolta;
            case kVoSigmaFeAmm: return kSigmaFeMaxVolta;
            case kVoLuceX:
            case kVoLuceY:
            case kVoAltezzaFalda: return kLuceMaxVolta;
            default: return 0.0;
        }
    };
    for (int i = 0; i < kNumCampiVolta; ++i) {
        const double val = ValoreDellaCasella(kCampiCaselleVolta, d, i);
        const bool zero_ammesso = i == kVoAltezzaPilastri || i == kVoPressioneVento || i == kVoTauTorsione;
        if (!std::isfinite(val) || val < 0 || (val == 0 && !zero_ammesso)) return rifiuto(i);
        if (const double m = massimo(i); m > 0 && val > m) {
            RifiutoVolta r = rifiuto(i);
            r.Messaggio += "\r\nValore massimo: " + rt::number_text(m);
            return r;
        }
        if (val > kMax) return rifiuto(i);
    }
    if (d.SigmaFeAmm <= 400) return rifiuto(kVoSigmaFeAmm);
    if (d.LuceY > d.LuceX) return RifiutoVolta{kVoLuceY, "La luce minore (y) supera la luce maggiore (x)."};
    return std::nullopt;
}

RisultatiVolta AnalizzaVolta(const DatiVolta& d, const MaterialiCalcolo& m, const OpzioniVolta& o) {
    RisultatiVolta r;
    if (auto rif = ControllaDatiVolta(d)) {
        r.Messaggio = rif->Messaggio;
        return r;
    }
    const VoltaCalcolo v = VoltaCalcoloDa(d, m);
    if (!(v.E > 0) || !std::isfinite(v.E)) {
        r.Messaggio = "Modulo elastico del calcestruzzo non valido.";
        return r;
    }
    try {
        r.CopriferroVolta = v.cv;
        r.SpessoreMembrana = v.s;
        r.CostanteParaboloide = 0.25 * v.x * v.y / v.f;
        r.SforzoTangenziale = -v.q * v.x * v.y / (8 * v.f);
        GrigliaMembrana(v, r.CostanteParaboloide, r.SforzoTangenziale, r.Membrana);
        Instabilita(v, r);
        double As = 0, As1 = 0;
        Colmo(v, o, r.SforzoTangenziale, r.Colmo, As, As1);
        Timpano(v, o, r.SforzoTangenziale, r.Colmo, r.Timpano);
        Catena(v, o, r.Colmo, r.Timpano, r.Catena);
        r.Pendini.AltezzaPendino = r.Catena.BaseCatena;
        r.Pendini.FerriPendino = "4" + std::string(rt::kDiameterSign) + std::to_string(o.FiMinRipart);
        r.Pendini.StaffePendino = std::string(rt::kDiameterSign) + std::to_string(o.FiMinRipart) + "/15 cm";
        Pilastri(v, o, r.Colmo, r.Timpano, r.Catena, r.Pilastri);
        ArmaturaMembrana(v, o, r.Catena.TauAderenza, r.Catena.SigmaFeRidotta, r.Membrana);
    } catch (const Fallimento& f) {
        return Fallita(f.Messaggio, r);
    } catch (const std::exception&) {
        // A value the shared routines refuse (a rounding of no finite number): the run's own
        // failure, never an error out of it.
        return Fallita(kNonFinito, r);
    }
    if (!RisultatiFiniti(r)) return Fallita(kNonFinito, r);
    r.Riuscito = true;
    return r;
}
std::string ProgettaTimpano(const VoltaCalcolo& v, const OpzioniVolta& o, double T, const ColmoVolta& colmo,
                            TimpanoVolta& r) {
    try {
        Timpano(v, o, T, colmo, r);
    } catch (const Fallimento& f) {
        r = {};
        return f.Messaggio;
    }
    return {};
}

VentoPilastro VentoSulPilastro(double x, double c, double f, double p) {
    VentoPilastro w;
    const double Ht = c + f;
    w.Coeff = Ht <= 10 ? 0.9 : Ht <= 20 ? 1.2 * (Ht + 20) / 40 : 1.2;
    w.w1 = (x / 2) * w.Coeff * p;
    w.Taglio = c * w.w1;
    w.Momento = c * c * w.w1 / 2;
    if (Ht > 20) {
        w.w2 = (x / 2) * 1.2 * p * (Ht - 20) / 40;
        const double sopra = std::max(0.0, c - 20);
        const double R = sopra * w.w2 / 2;
        w.Taglio += R;
        w.Momento += R * (20 + 2 * sopra / 3);
    }
    return w;
}

}  // namespace dunor
