// The knee beam's bending design: the diameter pair, the bottom, shaped, top and support bars
// with their ends, and the midspan deflection.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/stairs/carichi_scala.h"
#include "common/util/vettori.h"
#include "modules/stair_knee_beam/analysis/scalag_contesto_progetto.h"
#include "modules/stair_knee_beam/analysis/scalag_estremi.h"
#include "runtime/checked.h"
#include "runtime/text.h"

namespace dunor {

namespace {

int cm(double v) { return static_cast<int>(std::lround(v)); }

double estremo(const ContestoProgettoScalaG& x, const std::vector<double>& v, double da, double a, char segno,
               char tratto, int& indice) {
    return EstremoMomento(x.r, v, cm(da), cm(a), segno, tratto, x.o.VincoliMf, indice);
}

double area_per(const ContestoProgettoScalaG& x, double M) { return 100 * std::fabs(M) / (0.9 * x.du * x.sigma); }

}  // namespace

double TabellaDiametriScalaG::Area(int i) {
    const double f = Diametro(i) / 10.0;
    return std::numbers::pi * f * f / 4;
}

int TabellaDiametriScalaG::Indice(double fi) const {
    const int i = static_cast<int>(std::floor((fi - 6) / 2)) + 1;
    return std::clamp(i, 1, std::max(NumDiametri, 1));
}

std::string TabellaDiametriScalaG::Ferri(int n, int i) {
    if (n <= 0) return "";
    return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(Diametro(i));
}

int NumeroFerriScalaG(double n) { return static_cast<int>(rt::count_or_raise(n, rt::CountRounding::Up)); }

int ContaFerriScalaG(const std::string& s) {
    std::size_t k = 0;
    int n = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') n = n * 10 + (s[k++] - '0');
    return n;
}

int DiametroFerriScalaG(const std::string& s) {
    const std::size_t p = s.find(rt::kDiameterSign);
    if (p == std::string::npos) return 0;
    std::size_t k = p + rt::kDiameterSign.size();
    int n = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') n = n * 10 + (s[k++] - '0');
    return n;
}

bool ContestoProgettoScalaG::acciaio_2k() const {
    const std::string& s = o.TipoAcciaio;
    return s.size() >= 2 && (s.compare(s.size() - 2, 2, "2k") == 0 || s.compare(s.size() - 2, 2, "2K") == 0);
}

std::string ContestoProgettoScalaG::Criterio(double A, double b) const {
    const int ne = NumeroFerriScalaG(A / Ae());
    const int nt = NumeroFerriScalaG(A / At());
    // Equal areas (to rounding) go to the larger diameter.
    bool econom = Ae() * ne < At() * nt - 1e-9;
    const double fe = TabellaDiametriScalaG::Diametro(ie) / 10.0;
    if (econom && ne > (b - 2 * c + 2) / (fe + 2)) econom = false;
    return econom ? TabellaDiametriScalaG::Ferri(ne, ie) : TabellaDiametriScalaG::Ferri(nt, it);
}

double RaggioPiegaturaScalaG(int fi) { return (5.0 * fi / 10) / 2; }

double LunghezzaUncinoScalaG(int fi, double ancor_uncino) {
    return std::max(ArrotondaEccesso(3.0 * fi / 10), ancor_uncino);
}

void GeometriaFlessioneScalaG(ContestoProgettoScalaG& x) {
    const DatiScalaG& d = x.d;
    const ScalaGCalcolo& k = x.k();
    FlessioneGinocchioScalaG& f = x.p().Flessione;
    BarreGinocchioScalaG& b = f.Barre;
    const double c = x.c, H = x.H, L = x.L;
    f.AltezzaUtile = H - c;
    f.DistanzaArmature = H - 2 * c;
    const double a = AngoloRampa(x.Disl, k.LuceRampa);
    b.AngoloRampa = a;
    b.DistanzaArmature = f.DistanzaArmature;
    b.DislivelloPianerottoli = x.Disl;
    f.AngoloBisettrice = (std::numbers::pi - a) / 2;
    const double t2 = std::tan(a / 2);
    b.AscissaGinocchioSx1 = k.LucePianerottoloSx + c * t2;
    b.AscissaGinocchioDx1 = (L - k.LucePianerottoloDx) + c * t2;
    b.AscissaGinocchioSx2 = k.LucePianerottoloSx + (H - c) * t2;
    b.AscissaGinocchioDx2 = (L - k.LucePianerottoloDx) + (H - c) * t2;
    const double kk = d.SpessoreSolettaRampa + std::fabs(std::sin(a)) * d.PedataGradino - d.AltezzaPianerottolo;
    f.AscissaIntradossoSx = k.LucePianerottoloSx + kk / std::sin(a) + t2 * d.AltezzaPianerottolo;
    f.AscissaIntradossoDx = (L - k.LucePianerottoloDx) - kk / std::sin(a) - t2 * d.AltezzaPianerottolo;
    if (x.Disl != 0) {
        b.AscissaIncrocioSx = b.AscissaGinocchioSx2 + f.DistanzaArmature / std::tan(a);
        b.AscissaIncrocioDx = b.AscissaGinocchioDx2 + f.DistanzaArmature / std::tan(a);
    } else {
        b.AscissaIncrocioSx = b.AscissaIncrocioDx = 0;
    }
}

bool DiametriPrincipaliScalaG(ContestoProgettoScalaG& x) {
    FlessioneGinocchioScalaG& f = x.p().Flessione;
    const double du = x.du, s = x.sigma;
    f.AreaFerriMax = std::max(100 * x.r.MomentoMaxPos / (0.9 * du * s), 100 * std::fabs(x.r.MomentoMaxNeg) / (0.9 * du * s));
    const int imin = x.t.Indice(x.o.FiMinPrinc);
    int fi = imin, n = 1;
    for (;;) {
        if (fi > x.t.NumDiametri) {
            x.errore = kMessaggioDiametriScalaG;
            return false;
        }
        n = std::max(1, NumeroFerriScalaG(f.AreaFerriMax / TabellaDiametriScalaG::Area(fi)));
        if (n == 1) break;
        const double phi = TabellaDiametriScalaG::Diametro(fi) / 10.0;
        if ((x.B - 2 * x.c - phi) / (n - 1) >= phi + 2) break;
        fi += 2;
    }
    x.ie = fi - 2;
    x.it = fi;
    if (x.ie < imin) {
        x.ie = imin;
        x.it = imin + 2;
    }
    if (x.it > x.t.NumDiametri) {
        x.errore = kMessaggioDiametriScalaG;
        return false;
    }
    f.IndiceFiEconomico = x.ie;
    f.IndiceFiTecnico = x.it;
    f.DiametroEconomico = TabellaDiametriScalaG::Diametro(x.ie);
    f.DiametroTecnico = TabellaDiametriScalaG::Diametro(x.it);
    f.DiametroVerificaFess =
        std::min({TabellaDiametriScalaG::Diametro(x.t.NumDiametri), f.DiametroTecnico, f.DiametroEconomico});
    x.n_ultimo = n;
    return true;
}

void FerriCampataScalaG(ContestoProgettoScalaG& x) {
    FlessioneGinocchioScalaG& f = x.p().Flessione;
    BarreGinocchioScalaG& b = f.Barre;
    const RisultatiScalaG& r = x.r;
    int i = 0;
    // Bottom and shaped bars: the flight between the two crossing points.
    const double da = x.Disl > 0 ? b.AscissaIncrocioSx : b.AscissaGinocchioSx2;
    const double a = x.Disl > 0 ? b.AscissaGinocchioDx2 : b.AscissaIncrocioDx;
    const double M = estremo(x, r.MomentoCam, da, a, '+', 'C', i);
    const double A = 100 * M / (0.9 * x.du * x.sigma);
    if (A >= 0 && A <= 2 * x.Ae()) {
        b.ArmFerInf = b.ArmFerSag = TabellaDiametriScalaG::Ferri(1, x.ie);
    } else {
        const int n = x.n_ultimo;
        b.ArmFerInf = TabellaDiametriScalaG::Ferri(n / 2, x.it);
        b.ArmFerSag = TabellaDiametriScalaG::Ferri(n - n / 2, x.it);
    }

    // Runs of non-negative span moment, the longest measured.
    f.InizioTrattiPositivi.clear();
    f.FineTrattiPositivi.clear();
    const int L = cm(x.L);
    bool cerca_inizio = true;
    double piu_lungo = 0, inizio = 0;
    for (int j = 0; j <= L; ++j) {
        const double v = EstremoMomento(r, r.MomentoCam, j, j, '-', 'C', x.o.VincoliMf, i);
        if (cerca_inizio && v == 0) {
            inizio = j;
            f.InizioTrattiPositivi.push_back(j);
            cerca_inizio = false;
        } else if (!cerca_inizio && v < 0) {
            f.FineTrattiPositivi.push_back(j);
            piu_lungo = std::max(piu_lungo, j - inizio);
            cerca_inizio = true;
        }
    }
    const double Mn = estremo(x, r.MomentoCam, b.AscissaGinocchioSx1, b.AscissaGinocchioDx1, '-', 'C', i);
    const double An = area_per(x, Mn);
    if (An > 0 && An <= x.Ae())
        b.ArmFerSup = TabellaDiametriScalaG::Ferri(2, x.ie);
    else if (An > x.Ae())
        b.ArmFerSup = TabellaDiametriScalaG::Ferri(NumeroFerriScalaG(An / x.At()), x.it);
    else
        b.ArmFerSup = piu_lungo < x.L / 3 ? TabellaDiametriScalaG::Ferri(1, x.ie) : "";
}

void AbbassamentoScalaG(ContestoProgettoScalaG& x) {
    const ScalaGCalcolo& k = x.k();
    FlessioneGinocchioScalaG& f = x.p().Flessione;
    const double L = x.L, l = L / 100, EI = k.ModuloElasticoCls * k.InerziaTraveGinocchio;
    if (!(EI > 0) || !(L > 0)) {
        f.AbbassamentoMassimo = 0;
        return;
    }
    const double q = (k.LucePianerottoloSx * k.CaricoGinocchioSx + k.LuceRampa * k.CaricoGinocchioRampa +
                      k.LucePianerottoloDx * k.CaricoGinocchioDx) / L;
    double v = 5.0 / 384 * q * std::pow(l, 4) / EI +
               (x.r.Schemi.MomentoAppoggioSx - x.r.Schemi.MomentoAppoggioDx) * l * l / 16 / EI;
    // The support moments already hold whatever acts on the cantilevers: only the actions
    // between the supports are added here.
    for (const auto& [P, xa] : {std::pair{k.Azioni.ForzaF1, k.AscissaF1}, std::pair{k.Azioni.ForzaF2, k.AscissaF2}}) {
        if (P == 0 || !(xa > 0 && xa < L)) continue;
        const double a = xa / 100, b = (L - xa) / 100;
        const double s = a >= l / 2 ? b : a;
        v += P * s * (0.75 * l * l - s * s) / (12 * EI);
    }
    for (const auto& [M, xa] : {std::pair{k.Azioni.MomentoM1, k.AscissaM1}, std::pair{k.Azioni.MomentoM2, k.AscissaM2}}) {
        if (M == 0 || !(xa > 0 && xa < L)) continue;
        const double a = xa / 100, b = (L - xa) / 100;
        if (a >= l / 2)
            v -= M * (0.75 * l * l - 3 * b * b) / (12 * EI);
        else
            v -= M * (l * l / 4 + (2 * a * a * a - b * b * b - 3 * a * b * b) / l) / (12 * EI);
    }
    f.AbbassamentoMassimo = 1000 * v;
}

void FerriAppoggiScalaG(ContestoProgettoScalaG& x) {
    FlessioneGinocchioScalaG& f = x.p().Flessione;
    BarreGinocchioScalaG& b = f.Barre;
    const RisultatiScalaG& r = x.r;
    const ScalaGCalcolo& k = x.k();
    const double L = x.L, Ls = k.LuceSbalzoSx, Ld = k.LuceSbalzoDx;
    int i = 0;
    const auto un_econom = [&] { return TabellaDiametriScalaG::Ferri(1, x.ie); };

    // Top bars over the left support.
    b.ArmFerAppS.clear();
    b.ArmFerMolS.clear();
    b.ArmFerAppD.clear();
    b.ArmFerMolD.clear();
    {
        double M = 0, xm = 0;
        if (Ls > k.FiloEsternoSx) {
            int ip = 0, iq = 0;
            const double P = estremo(x, r.MomentoCam, 0, b.AscissaGinocchioSx1, '-', 'C', ip);
            const double Q = estremo(x, r.MomentoSin, 0, Ls, '-', 'S', iq);
            if (P < Q) {
                M = P;
                xm = ip;
            } else {
                M = Q;
                xm = 0;
            }
        } else {
            M = estremo(x, r.MomentoCam, 0, b.AscissaGinocchioSx1, '-', 'C', i);
            xm = i;
        }
        const double R1 = area_per(x, M) - AreaFe(b, xm, 'S');
        if (R1 <= 0) {
            const std::string& guida = x.Disl > 0 ? b.ArmFerSag : b.ArmFerSup;
            if (ContaFerriScalaG(guida) < 2) b.ArmFerAppS = un_econom();
        } else {
            b.ArmFerAppS = x.Criterio(R1, x.B);
        }
        int i2 = 0;
        const double M2 = estremo(x, r.MomentoCam, b.AscissaIncrocioSx, b.AscissaGinocchioSx1, '-', 'C', i2);
        double R2 = area_per(x, M2) - AreaFe(b, i2, 'S');
        if (R1 > 0) R2 += R1;
        if (R2 > 0) b.ArmFerAppS = x.Criterio(R2, x.B);
    }
    // Top bars over the right support.
    {
        double M = 0, xm = 0;
        if (Ld > k.FiloEsternoDx) {
            int ip = 0, iq = 0;
            const double P = estremo(x, r.MomentoCam, b.AscissaGinocchioDx1, L, '-', 'C', ip);
            const double Q = estremo(x, r.MomentoDes, 0, Ld, '-', 'D', iq);
            if (P < Q) {
                M = P;
                xm = ip;
            } else {
                M = Q;
                xm = iq;
            }
        } else {
            M = estremo(x, r.MomentoCam, b.AscissaGinocchioDx1, L, '-', 'C', i);
            xm = i;
        }
        const double R1 = area_per(x, M) - AreaFe(b, xm, 'S');
        if (R1 <= 0) {
            const std::string& guida = x.Disl < 0 ? b.ArmFerSag : b.ArmFerSup;
            if (ContaFerriScalaG(guida) < 2) b.ArmFerAppD = un_econom();
        } else {
            b.ArmFerAppD = x.Criterio(R1, x.B);
        }
        int i2 = 0;
        const double M2 = estremo(x, r.MomentoCam, b.AscissaGinocchioDx1, b.AscissaIncrocioDx, '-', 'C', i2);
        double R2 = area_per(x, M2) - AreaFe(b, i2, 'S');
        if (R1 > 0) R2 += R1;
        if (R2 > 0) b.ArmFerAppD = x.Criterio(R2, x.B);
    }

    // Bottom bars at the supports, with the moment scale and the bar ends.
    f.MomentoMax = std::max(r.MomentoMaxPos, std::fabs(r.MomentoMaxNeg));
    {
        int s = static_cast<int>(std::lround(f.MomentoMax)) / 120;
        if (s % 5 != 0) s = (s / 5 + 1) * 5;
        f.ScalaMomentiDisegno = s;
    }
    {
        const double sx = Ls > k.FiloEsternoSx ? x.c : x.c - k.FiloEsternoSx;
        const double dx = std::max(Ld, k.FiloEsternoDx) - x.c;
        const double Ds = b.DistanzaArmature / std::sin(b.AngoloRampa);
        f.InizioFerAppS = f.InizioFerSup = f.InizioFerSag = f.InizioFerInf = f.InizioFerInfAppS = sx;
        f.FineFerAppD = f.FineFerSup = f.FineFerSag = f.FineFerInf = f.FineFerInfAppD = dx;
        const bool su = x.Disl > 0;
        f.FineFerAppS = f.InizioFerMolS = su ? b.AscissaIncrocioSx : b.AscissaGinocchioSx1;
        f.InizioFerAppD = f.InizioFerMolD = su ? b.AscissaGinocchioDx1 : b.AscissaIncrocioDx;
        f.FineFerMolS = su ? b.AscissaGinocchioSx2 : b.AscissaGinocchioSx2 - Ds;
        f.FineFerMolD = su ? b.AscissaGinocchioDx2 - Ds : b.AscissaGinocchioDx2;
        f.FineFerInfAppS = su ? b.AscissaIncrocioSx : b.AscissaGinocchioSx2 - Ds;
        f.InizioFerInfAppD = su ? b.AscissaGinocchioDx2 - Ds : b.AscissaIncrocioDx;
    }
    const auto inferiori = [&](double M, double xm, bool due) {
        const double A = 100 * M / (0.9 * (x.H - x.c) * x.sigma) - AreaFe(b, xm, 'I');
        if (A <= 0) {
            if (due) return TabellaDiametriScalaG::Ferri(2, x.ie);
            return ContaFerriScalaG(b.ArmFerInf) < 2 ? un_econom() : std::string();
        }
        if (A <= 2 * x.Ae()) {
            if (due) return TabellaDiametriScalaG::Ferri(2, x.ie);
            return TabellaDiametriScalaG::Ferri(NumeroFerriScalaG(A / x.Ae()), x.ie);
        }
        return x.Criterio(A, x.B);
    };
    b.ArmFerInfAppS.clear();
    {
        int i1 = 0, i2 = 0;
        const double V1 = estremo(x, r.MomentoSin, 0, Ls, '+', 'S', i1);
        const double V2 =
            estremo(x, r.MomentoCam, 0, x.Disl > 0 ? b.AscissaIncrocioSx : b.AscissaGinocchioSx2, '+', 'C', i2);
        double M = V1 > V2 ? V1 : V2, xm = V1 > V2 ? i1 : i2;
        if (M < 0.01) M = 0;
        if (M == 0) xm = 0;
        b.ArmFerInfAppS = inferiori(M, xm, x.Disl < 0);
    }
    b.ArmFerInfAppD.clear();
    {
        int i1 = 0, i2 = 0;
        const double V1 = estremo(x, r.MomentoDes, 0, Ld, '+', 'D', i1);
        const double da = x.Disl > 0 ? b.AscissaGinocchioDx2 : b.AscissaIncrocioDx;
        const double V2 = estremo(x, r.MomentoCam, da, L, '+', 'C', i2);
        double x2 = i2;
        if (x.Disl > 0 && x2 == cm(da)) x2 += 1;
        double M = V1 > V2 ? V1 : V2, xm = V1 > V2 ? i1 : x2;
        if (M < 0.01) M = 0;
        if (M == 0) xm = L;
        b.ArmFerInfAppD = inferiori(M, xm, x.Disl > 0);
    }
}

}  // namespace dunor
