// Effective section checked against EN 1993-1-5 4.4 worked by hand: ρ of internal and outstand
// plates (Tables 4.1 and 4.2), and welded I sections and a square hollow section whose effective
// properties are summed here independently from rectangles (flanges and web pieces).
#include "common/steel/sezione_efficace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/common/steel/profili_prova.h"

namespace dunor::acciaio {
namespace {

const double kEps355 = std::sqrt(2350.0 / 3550.0);

// ---- independent rectangle sums ----
struct Rett {
    double x0, x1, y0, y1;
};
struct Prop {
    double A = 0, yG = 0, xG = 0, Iy = 0, Iz = 0;
};
Prop Somma(const std::vector<Rett>& rr) {
    Prop p;
    double sy = 0, sx = 0, jy = 0, jz = 0;
    for (const auto& r : rr) {
        const double b = r.x1 - r.x0, h = r.y1 - r.y0, a = b * h;
        const double yc = (r.y0 + r.y1) / 2, xc = (r.x0 + r.x1) / 2;
        p.A += a;
        sy += a * yc;
        sx += a * xc;
        jy += b * h * h * h / 12 + a * yc * yc;
        jz += h * b * b * b / 12 + a * xc * xc;
    }
    p.yG = sy / p.A;
    p.xG = sx / p.A;
    p.Iy = jy - p.A * p.yG * p.yG;
    p.Iz = jz - p.A * p.xG * p.xG;
    return p;
}

// A welded I, no welds (r = 0): upper flange bs × ts, lower bi × ti, web tw, total depth h; the
// flanges centred on x = B/2, B the wider flange.
struct Saldata {
    double h, bs, ts, bi, ti, tw;
    double B() const { return std::max(bs, bi); }
    double xc() const { return B() / 2; }
    std::vector<Rett> Piastre() const {
        return {{xc() - bs / 2, xc() + bs / 2, h - ts, h}, {xc() - bi / 2, xc() + bi / 2, 0, ti}, {xc() - tw / 2, xc() + tw / 2, ti, h - ts}};
    }
    DatiSezioneEfficace Dati(double N, double M) const {
        DatiSezioneEfficace d;
        d.TipoSezione = "a doppio T saldato";
        d.Profilato = prova::Saldato(h, bs, ts, bi, ti, tw, 0);
        const Prop g = Somma(Piastre());
        d.Profilato.AreaProfilo = g.A;
        d.XPoligono = {xc() - bi / 2, xc() + bi / 2, xc() + bs / 2, xc() - bs / 2, 0, B()};
        d.YPoligono = {0, 0, h, h, ti, ti};
        const double ys = h - ts / 2, yi = ti / 2;
        d.XLineaMedia = {xc() - bs / 2, xc(), xc(), xc() - bi / 2, xc() + bs / 2, xc() + bi / 2};
        d.YLineaMedia = {ys, ys, yi, yi, ys, yi};
        d.SforzoNormale = N;
        d.MomentoX = M;
        d.InerziaXi = g.Iy;
        d.InerziaEta = g.Iz;
        d.DistFibraY = g.yG;
        d.DistFibraZ = g.xG;
        d.Epsilon = kEps355;
        return d;
    }
};

// EN 1993-1-5 (4.2) and (4.3) and the slenderness of 4.4(2).
double Lambda(double c, double t, double k) { return c / t / (28.4 * kEps355 * std::sqrt(k)); }
double RhoInt(double lp, double psi) { return lp <= 0.673 ? 1 : std::min(1.0, (lp - 0.055 * (3 + psi)) / (lp * lp)); }
double RhoSp(double lp) { return lp <= 0.748 ? 1 : std::min(1.0, (lp - 0.188) / (lp * lp)); }

TEST(SezioneEfficace, PlateReductionFactorsAndZones) {
    using enum TipoElemento;
    using enum MassimaCompressione;
    // c, t, kind, ψ, where, kσ, ρ (worked by hand with ε = 1), ineffective zone [from, to].
    struct Caso {
        double c, t;
        TipoElemento tipo;
        double psi;
        MassimaCompressione dove;
        double k, rho, da, a;
    } casi[] = {
        // internal, uniform: λp = 60/(28.4·2) = 1.05634, ρ = (λp − 0.22)/λp² = 0.749508; zone centred
        {60, 1, Interno, 1, Estremo, 4.0, 0.749508, 22.485227, 37.514773},
        // internal, pure bending: kσ = 23.9, λp = 150/(28.4·√23.9) = 1.08040, ρ = 0.831364;
        // bc = 75, beff = 62.352, be1 = 0.4·beff from the compressed edge, be2 ends at bc
        {150, 1, Interno, -1, Estremo, 23.9, 0.831364, 24.940910, 37.588635},
        // internal, ψ = 0: kσ = 7.81, λp = 100/(28.4·√7.81) = 1.25996, ρ = (λp − 0.165)/λp² = 0.689740,
        // be1 = 2·beff/5 = 27.5896, be2 = beff − be1 ends at 58.6156
        {100, 1, Interno, 0, Estremo, 7.81, 0.689740, 27.589590, 58.615614},
        // at λp = 0.673 exactly the plate is whole
        {0.673 * 28.4 * 2, 1, Interno, 1, Estremo, 4.0, 1.0, 0, 0},
        // outstand, uniform: kσ = 0.43, λp = 20/(28.4·√0.43) = 1.07391, ρ = 0.768150; zone at the tip
        {20, 1, Sporgente, 1, Estremo, 0.43, 0.768150, 15.363010, 20},
        // outstand, largest compression at the junction, tip in tension (ψ = −1): kσ = 23.8,
        // whole at c/t = 40 (λp = 0.2887)
        {40, 1, Sporgente, -1, Attacco, 23.8, 1.0, 0, 0},
        // outstand, tip compressed, junction at zero stress: kσ = 0.57, λp = 20/(28.4·√0.57) = 0.93277,
        // ρ = 0.855999, effective next to the junction
        {20, 1, Sporgente, 0, Estremo, 0.57, 0.855999, 17.119981, 20},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << "c=" << k.c << " psi=" << k.psi);
        const auto r = LarghezzaEfficacePiatto(k.c, k.t, k.tipo, k.psi, k.dove, 1.0);
        EXPECT_NEAR(r.KSigma, k.k, 0.005);
        EXPECT_NEAR(r.Rho, k.rho, 1e-5);
        EXPECT_NEAR(r.Inizio, k.da, 1e-3);
        EXPECT_NEAR(r.Fine, k.a, 1e-3);
    }
}

TEST(SezioneEfficace, OutstandWithTipInTensionKeepsTheTipAndLosesNextToTheEffectivePart) {
    // Junction most compressed, tip in tension, ψ = −0.5: kσ = 1.7 + 2.5 + 4.275 = 8.475;
    // c/t = 60: λp = 60/(28.4·√8.475) = 0.72572 < 0.748, whole. At c/t = 100: λp = 1.20954,
    // ρ = (λp − 0.188)/λp² = 0.698267, bc = 100/1.5 = 66.667, beff = 46.5512; the lost part lies
    // between beff and bc, the tension part bc … c stays at the tip.
    const auto r = LarghezzaEfficacePiatto(100, 1, TipoElemento::Sporgente, -0.5, MassimaCompressione::Attacco, 1.0);
    EXPECT_NEAR(r.KSigma, 8.475, 1e-9);
    EXPECT_NEAR(r.Rho, 0.698267, 1e-5);
    EXPECT_NEAR(r.Inizio, 46.5512, 1e-3);
    EXPECT_NEAR(r.Fine, 66.6667, 1e-3);
    // Tip most compressed, junction in tension, ψ = −1: kσ = 0.85, λp = 30/(28.4·√0.85) = 1.14576,
    // ρ = 0.729574; tension part 0 … 15 next to the junction, effective 15 … 15 + ρ·15, lost to the tip.
    const auto s = LarghezzaEfficacePiatto(30, 1, TipoElemento::Sporgente, -1, MassimaCompressione::Estremo, 1.0);
    EXPECT_NEAR(s.KSigma, 0.85, 1e-9);
    EXPECT_NEAR(s.Inizio, 15 + 15 * 0.729574, 1e-3);
    EXPECT_NEAR(s.Fine, 30, 1e-9);
}

TEST(SezioneEfficace, WeldedIWithSlenderWebUnderCompression) {
    // Symmetric (web 96 × 0.6) and mono-symmetric (lower flange 20 × 1.5): the web loses its
    // middle, the compressed centroid moves towards the stronger flange.
    for (const Saldata s : {Saldata{100, 30, 2, 30, 2, 0.6}, Saldata{100, 30, 2, 20, 1.5, 0.6}}) {
        SCOPED_TRACE(s.bi);
        const double cw = s.h - s.ts - s.ti;
        const double rho = RhoInt(Lambda(cw, s.tw, 4.0), 1.0);
        ASSERT_LT(rho, 1);
        const double beff = rho * cw, top = s.h - s.ts;
        auto eff = s.Piastre();
        eff.pop_back();
        eff.push_back({s.xc() - s.tw / 2, s.xc() + s.tw / 2, top - beff / 2, top});
        eff.push_back({s.xc() - s.tw / 2, s.xc() + s.tw / 2, s.ti, s.ti + beff / 2});
        const Prop e = Somma(eff), g = Somma(s.Piastre());
        const auto r = SezioneEfficace(s.Dati(50000, 0));
        ASSERT_EQ(r.Esito, EsitoSezioneEfficace::Calcolata);
        EXPECT_NEAR(r.AreaEffN, e.A, 1e-5);
        EXPECT_NEAR(r.SpostamentoAsseY, e.yG - g.yG, 1e-6);
        EXPECT_NEAR(r.SpostamentoAsseZ, 0, 1e-9);
        EXPECT_NEAR(r.InerziaEffY, e.Iy, 1e-4 * e.Iy);
        EXPECT_NEAR(r.InerziaEffZ, e.Iz, 1e-4 * e.Iz);
        EXPECT_NEAR(r.ZoneCompressione[1].Y1, top - beff / 2, 1e-6);
        EXPECT_NEAR(r.ZoneCompressione[1].Y2, s.ti + beff / 2, 1e-6);
    }
}

TEST(SezioneEfficace, WeldedIWithSlenderWebUnderBendingEitherSign) {
    // Symmetric: neutral axis at mid-depth, ψ = −1 in the web, kσ = 23.9; bc = 48, be1 = 0.4·beff
    // next to the compressed flange, be2 = 0.6·beff ending at the neutral axis.
    const Saldata s{100, 30, 2, 30, 2, 0.6};
    const double cw = 96, rho = RhoInt(Lambda(cw, s.tw, 23.9), -1), beff = rho * 48;
    ASSERT_LT(rho, 1);
    auto eff = s.Piastre();
    eff.pop_back();
    eff.push_back({s.xc() - 0.3, s.xc() + 0.3, 98 - 0.4 * beff, 98});
    eff.push_back({s.xc() - 0.3, s.xc() + 0.3, 2, 50 + 0.6 * beff});
    const Prop e = Somma(eff);
    const double weff = std::min(e.Iy / (100 - e.yG), e.Iy / e.yG);
    for (const double M : {1.0e6, -1.0e6}) {
        SCOPED_TRACE(M);
        const auto r = SezioneEfficace(s.Dati(0, M));
        EXPECT_NEAR(r.AreaEffM, e.A, 1e-6);
        EXPECT_NEAR(r.InerziaEffYM, e.Iy, 1e-4 * e.Iy);
        EXPECT_NEAR(r.WeffY, weff, 1e-4 * weff);
        // The lost part of the web lies on the compressed side.
        const auto& z = r.ZoneFlessione[1];
        const double ya = M > 0 ? 98 - 0.4 * beff : 2 + 0.4 * beff, yb = M > 0 ? 50 + 0.6 * beff : 50 - 0.6 * beff;
        EXPECT_NEAR(std::max(z.Y1, z.Y2), std::max(ya, yb), 1e-6);
        EXPECT_NEAR(std::min(z.Y1, z.Y2), std::min(ya, yb), 1e-6);
        EXPECT_NEAR(r.LarghezzeEfficaci[1], cw - (48 - beff), 1e-5);
    }
}

TEST(SezioneEfficace, WeldedIWithSlenderFlangesTakesTheWebStressFromTheEffectiveFlange) {
    // Upper and lower flanges 60 × 1: outstands c = 29.7, λp = 1.960, ρ = 0.461 under uniform
    // compression. Under a moment, the compressed flange's lost tips move the neutral axis away
    // from it (EN 1993-1-5 4.4(3)); the web's ψ follows from that axis.
    const Saldata s{100, 60, 1, 60, 1, 0.6};
    const double c = 30 - 0.3, rf = RhoSp(Lambda(c, 1, 0.43)), bf = rf * c;
    ASSERT_LT(rf, 1);
    for (const double M : {1.0e6, -1.0e6}) {
        SCOPED_TRACE(M);
        const bool pos = M > 0;
        // Compressed flange without its tips: effective from the web face outwards bf on each side.
        const double yf0 = pos ? 99 : 0, yf1 = pos ? 100 : 1, yo0 = pos ? 0 : 99, yo1 = pos ? 1 : 100;
        std::vector<Rett> sezs = {{30 - 0.3 - bf, 30 + 0.3 + bf, yf0, yf1}, {0, 60, yo0, yo1}, {29.7, 30.3, 1, 99}};
        const Prop st = Somma(sezs);
        // Web flat ends at y = 99 and 1, stresses ∝ distance from the axis, compression positive.
        const double sc = pos ? 99 - st.yG : st.yG - 1, stn = pos ? 1 - st.yG : st.yG - 99;
        const double psi = std::round(stn / sc * 1e6) / 1e6;
        const double k = KSigmaInterno(psi);
        const double rw = RhoInt(Lambda(98, 0.6, k), psi), bc = 98 / (1 - psi), bw = rw * bc;
        std::vector<Rett> eff = {sezs[0], sezs[1]};
        if (pos) {
            eff.push_back({29.7, 30.3, 99 - 0.4 * bw, 99});
            eff.push_back({29.7, 30.3, 1, 99 - bc + 0.6 * bw});
        } else {
            eff.push_back({29.7, 30.3, 1, 1 + 0.4 * bw});
            eff.push_back({29.7, 30.3, 1 + bc - 0.6 * bw, 99});
        }
        const Prop e = Somma(eff);
        const auto r = SezioneEfficace(s.Dati(0, M));
        EXPECT_NEAR(r.AreaEffM, e.A, 1e-4);
        EXPECT_NEAR(r.InerziaEffYM, e.Iy, 2e-4 * e.Iy);
        EXPECT_NEAR(r.WeffY, std::min(e.Iy / (100 - e.yG), e.Iy / e.yG), 2e-4 * r.WeffY);
        EXPECT_NEAR(r.InerziaEffZM, e.Iz, 2e-4 * e.Iz);
        // A tensile axial force does not make the compressed flange whole for the bending stress.
        EXPECT_NEAR(SezioneEfficace(s.Dati(-1000, M)).WeffY, r.WeffY, 1e-9 * r.WeffY);
    }
    // A zero moment gives the moduli of a positive one (never 0/0).
    EXPECT_DOUBLE_EQ(SezioneEfficace(s.Dati(0, 0)).WeffY, SezioneEfficace(s.Dati(0, 1)).WeffY);
    // Under compression both flanges lose their tips: the two outer zones start at the tips.
    const auto r = SezioneEfficace(s.Dati(1000, 0));
    EXPECT_NEAR(std::min(r.ZoneCompressione[0].X1, r.ZoneCompressione[0].X2), 0, 1e-9);
    EXPECT_NEAR(std::max(r.ZoneCompressione[0].X1, r.ZoneCompressione[0].X2), c - bf, 1e-6);
    EXPECT_NEAR(std::max(r.ZoneCompressione[3].X1, r.ZoneCompressione[3].X2), 60, 1e-6);
    EXPECT_NEAR(std::min(r.ZoneCompressione[3].X1, r.ZoneCompressione[3].X2), 30.3 + bf, 1e-6);
}

TEST(SezioneEfficace, SquareHollowSectionInCompression) {
    // SHS 200 × 5, S 355, inner corner radius 5 mm: flat c = 200 − 2·5 − 2·5 = 180 mm, c/t = 36,
    // λp = 36/(28.4·0.8136·2) = 0.7790, ρ = (λp − 0.22)/λp² = 0.9211, each wall loses (1 − ρ)·c·t.
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "Scat Quad");
    p.Altezza = p.Base = 20;
    p.SpessoreAla = p.SpessoreAnima = 0.5;
    p.RaggioRaccordo = 0.5;
    p.AreaProfilo = 38.36;
    DatiSezioneEfficace d;
    d.TipoSezione = "Profilato Scatolare";
    d.Profilato = p;
    d.XPoligono = {0, 20, 20, 0};
    d.YPoligono = {0, 0, 20, 20};
    d.SforzoNormale = 1;
    d.MomentoX = 0;
    d.InerziaXi = d.InerziaEta = 2404;
    d.DistFibraY = d.DistFibraZ = 10;
    d.Epsilon = kEps355;
    const double c = 18, rho = RhoInt(Lambda(c, 0.5, 4), 1);
    EXPECT_NEAR(rho, 0.92115, 1e-4);
    const auto r = SezioneEfficace(d);
    ASSERT_EQ(r.Esito, EsitoSezioneEfficace::Calcolata);
    const double persa = 4 * (1 - rho) * c * 0.5;
    EXPECT_NEAR(r.AreaEffN, 38.36 - persa, 1e-6);
    EXPECT_NEAR(r.SpostamentoAsseY, 0, 1e-9);
    // Each wall's lost strip is centred on the wall: the top one spans 10 ± (1 − ρ)·c/2.
    const auto& z = r.ZoneCompressione[0];
    EXPECT_NEAR(std::min(z.X1, z.X2), 10 - (1 - rho) * c / 2, 1e-6);
    EXPECT_NEAR(z.Y1, 19.75, 1e-9);
    // Second moment: the strips lost at the mid-line of the top and bottom walls (9.75 from the
    // axis, own term negligible) and the side strips (own term ℓ³t/12).
    const double l = (1 - rho) * c;
    const double I = 2404 - 2 * (l * 0.5 * 9.75 * 9.75 + l * 0.125 / 12) - 2 * (0.5 * l * l * l / 12);
    EXPECT_NEAR(r.InerziaEffY, I, 1e-6);
}

TEST(SezioneEfficace, TensionLeavesTheCompressionSectionWholeAndShapesWithoutModelSaySo) {
    const Saldata s{100, 30, 2, 30, 2, 0.6};
    const auto d = s.Dati(-50000, 1e6);
    const auto r = SezioneEfficace(d);
    EXPECT_DOUBLE_EQ(r.AreaEffN, d.Profilato.AreaProfilo);
    EXPECT_DOUBLE_EQ(r.SpostamentoAsseY, 0);
    EXPECT_NEAR(r.InerziaEffY, d.InerziaXi, 1e-6 * d.InerziaXi);
    EXPECT_LT(r.AreaEffM, d.Profilato.AreaProfilo);  // bending still reduces the web

    DatiSezioneEfficace t = d;
    ImpostaNomeProfilo(t.Profilato, "Tubi");
    t.TipoSezione = "Profilato Tubo";
    const auto u = SezioneEfficace(t);
    EXPECT_EQ(u.Esito, EsitoSezioneEfficace::NessunModello);
    EXPECT_EQ(u.Messaggio, kNessunaSezioneEfficace);
    EXPECT_EQ(u.AreaEffN, 0);
    EXPECT_EQ(u.WeffY, 0);
}

}  // namespace
}  // namespace dunor::acciaio

namespace dunor::acciaio {
namespace {

// One rib of a trapezoidal sheet, t = 1 mm, stocky flats, a groove in the upper flange.
struct Nodo {
    double x, y;
};
const Nodo kNodi[] = {{0, 0}, {2, 0}, {2.5, 3}, {4.5, 3}, {4.7, 2.8}, {5.3, 2.8}, {5.5, 3}, {7.5, 3}, {8, 0}, {10, 0}};
const char* const kNomi[] = {"flangia_inf", "anima", "flangia_sup", "irrig_sup", "irrig_sup", "irrig_sup", "flangia_sup", "anima", "flangia_inf"};

// Thin-line sums of the mid-line, each element with its thickness, less point areas.
struct Linea {
    double A = 0, S = 0, Sx = 0, J = 0, Jz = 0;
    void Elemento(Nodo a, Nodo b, double t) {
        const double L = std::hypot(b.x - a.x, b.y - a.y), dy = b.y - a.y, dx = b.x - a.x, ar = t * L;
        const double yc = (a.y + b.y) / 2, xc = (a.x + b.x) / 2;
        A += ar;
        S += ar * yc;
        Sx += ar * xc;
        J += ar * yc * yc + (dy == 0 ? L * t * t * t / 12 : t * L * dy * dy / 12);
        Jz += ar * xc * xc + (dx == 0 ? L * t * t * t / 12 : t * L * dx * dx / 12);
    }
    void Punto(double ar, double x, double y) {
        A -= ar;
        S -= ar * y;
        Sx -= ar * x;
        J -= ar * y * y;
        Jz -= ar * x * x;
    }
    double yG() const { return S / A; }
    double Iy() const { return J - A * yG() * yG(); }
};

TEST(SezioneEfficace, ProfiledSheetLosesTheReducedStiffenerOfItsCompressedUpperFlange) {
    const double t = 0.1;
    Linea g;
    for (int k = 0; k + 1 < 10; ++k) g.Elemento(kNodi[k], kNodi[k + 1], t);
    DatiSezioneEfficace d;
    d.TipoSezione = "Lamiera Grecata 30";
    ImpostaNomeProfilo(d.Profilato, "LG30");
    d.Profilato.SpessoreAnima = d.Profilato.SpessoreAla = static_cast<float>(t);
    d.Profilato.AreaProfilo = g.A;
    d.Profilato.NomiPiatti.redim(1, 9);
    for (int k = 0; k < 9; ++k) d.Profilato.NomiPiatti(k + 1) = kNomi[k];
    for (const auto& n : kNodi) {
        d.XLineaMedia.push_back(n.x);
        d.YLineaMedia.push_back(n.y);
    }
    const double ymin = -t / 2;
    d.XPoligono = {0, 10, 10, 0};
    d.YPoligono = {ymin, ymin, 3 + t / 2, 3 + t / 2};
    d.DistFibraY = g.yG() - ymin;
    d.DistFibraZ = g.Sx / g.A;
    d.InerziaXi = g.Iy();
    d.InerziaEta = g.Jz - g.A * d.DistFibraZ * d.DistFibraZ;
    d.Epsilon = std::sqrt(2350.0 / 3500);
    d.Lamiera = {.t = t, .h = 3, .p = 10, .bf1 = 4, .bf2 = 5, .nf = 1, .bs = 1, .bs0 = 0.6, .hs = 0.2, .hsi = 0, .E = 2.1e6, .fy = 3500};
    d.SforzoNormale = 0;

    // A positive moment: the upper flange is compressed; its flats and the webs stay whole, the
    // stiffener sides take t_red and each upper flat loses (t − t_red)·beff_p/2 at its middle.
    d.MomentoX = 1000;
    const auto r = SezioneEfficace(d);
    ASSERT_EQ(r.Esito, EsitoSezioneEfficace::Calcolata);
    EXPECT_TRUE(r.Avvisi.empty());
    const double tr = r.Irrigidimenti.TRid;
    ASSERT_LT(tr, t);
    ASSERT_GT(tr, 0);
    for (double l : r.LarghezzeEfficaci) EXPECT_GT(l, 0);
    EXPECT_DOUBLE_EQ(r.AreaEffN, g.A);  // the compression pass finds every flat whole
    Linea e;
    for (int k = 0; k + 1 < 10; ++k) e.Elemento(kNodi[k], kNodi[k + 1], k >= 3 && k <= 5 ? tr : t);
    e.Punto((t - tr) * 2 / 2, 3.5, 3);
    e.Punto((t - tr) * 2 / 2, 6.5, 3);
    // Own terms of the removed strips of the stiffener sides are not taken off.
    const double own = (t - tr) * (2 * std::hypot(0.2, 0.2) * 0.04 / 12) + 0.6 * (t * t * t - tr * tr * tr) / 12;
    EXPECT_NEAR(r.AreaEffM, e.A, 1e-7);
    EXPECT_NEAR(r.InerziaEffYM, e.Iy() + own, 1e-6 * e.Iy());
    const double yM = e.yG() - ymin;
    EXPECT_NEAR(r.WeffY, std::min((e.Iy() + own) / (3 + t - yM), (e.Iy() + own) / yM), 1e-5 * r.WeffY);

    // A negative moment puts the upper flange in tension: no stiffener reduction.
    d.MomentoX = -1000;
    const auto n = SezioneEfficace(d);
    EXPECT_DOUBLE_EQ(n.AreaEffM, g.A);

    // A groove deeper than 60t raises its warning once per side.
    d.Lamiera.hs = 6.5;  // (the warning only: the mid-line stays)
    EXPECT_EQ(SezioneEfficace(d).Avvisi.size(), 3u);
}


// A rib whose webs each carry one fold (t = 0.0625, exact in single precision): upper flanges at the two ends (y = h), the lower flange in
// the middle (y = 0), the names as the catalogue gives them. Under a positive moment each web
// loses, by the web rule, the part between seff,1 and seff,2 of its upper length sa and the part
// between seff,3 and seff,n of the compressed length sn below the fold; the lower flange is in
// tension and the stocky upper flanges stay whole. The properties are summed here from the
// elements less those parts (thin strips with their own second moments).
TEST(SezioneEfficace, ProfiledSheetWithFoldedWebsTakesTheWebPartsUnderBending) {
    const double t = 0.0625, h = 20, phiw = 0.38, sa = 4, ssa = 0.5, hsa = 0.1, bf = 2, bi = 4;
    const double rf = std::sqrt(ssa * ssa - hsa * hsa), phia = std::atan(rf / hsa);
    const double sc = (h - sa * std::cos(phiw) - hsa) / std::cos(phiw);
    std::vector<Nodo> n = {{0, h}, {bf, h}};
    auto segue = [&](double dx, double dy) { n.push_back({n.back().x + dx, n.back().y + dy}); };
    segue(sa * std::sin(phiw), -sa * std::cos(phiw));
    segue(rf, -hsa);
    segue(sc * std::sin(phiw), -sc * std::cos(phiw));
    segue(bi, 0);
    const double X = 2 * n.back().x - bi;  // the rib's width: mirror the left half about X/2
    for (int i = 3; i >= 0; --i) n.push_back({X - n[std::size_t(i)].x, n[std::size_t(i)].y});
    const std::vector<std::string> nomi = {"flangia_sup", "anima", "irrig_anima", "anima", "flangia_inf",
                                           "anima",       "irrig_anima", "anima", "flangia_sup"};
    ASSERT_EQ(n.size(), nomi.size() + 1);
    Linea g;
    for (std::size_t k = 0; k + 1 < n.size(); ++k) g.Elemento(n[k], n[k + 1], t);
    DatiSezioneEfficace d;
    d.TipoSezione = "Lamiera Grecata prova";
    ImpostaNomeProfilo(d.Profilato, "LGP");
    d.Profilato.SpessoreAnima = d.Profilato.SpessoreAla = static_cast<float>(t);
    d.Profilato.AreaProfilo = g.A;
    d.Profilato.NomiPiatti.redim(1, int(nomi.size()));
    for (std::size_t k = 0; k < nomi.size(); ++k) d.Profilato.NomiPiatti(int(k) + 1) = nomi[k];
    for (const auto& q : n) {
        d.XLineaMedia.push_back(q.x);
        d.YLineaMedia.push_back(q.y);
    }
    const double ymin = -t / 2;
    d.XPoligono = {0, X, X, 0};
    d.YPoligono = {ymin, ymin, h + t / 2, h + t / 2};
    d.DistFibraY = g.yG() - ymin;
    d.DistFibraZ = g.Sx / g.A;
    d.InerziaXi = g.Iy();
    d.InerziaEta = g.Jz - g.A * d.DistFibraZ * d.DistFibraZ;
    d.Epsilon = std::sqrt(2350.0 / 3200);
    d.Lamiera = {.t = t, .h = h, .p = X, .bf1 = bi, .bf2 = 2 * bf, .nf = 0, .E = 2.1e6, .fy = 3200, .nw = 1, .sa = sa,
                 .ssa = ssa, .hsa = hsa, .sc = sc, .phiw = phiw, .phia = phia, .gammaM0 = 1.05};
    d.SforzoNormale = 0;
    d.MomentoX = 1e5;
    const auto r = SezioneEfficace(d);
    ASSERT_EQ(r.Esito, EsitoSezioneEfficace::Calcolata);
    const auto& a = r.Anima;
    ASSERT_TRUE(a.Calcolate);
    EXPECT_EQ(a.ec2, AnimaIrrigiditaLamiera(d.Lamiera).ec2);
    const double alto = sa - a.seff1 - a.seff2, basso = a.sn - a.seff3 - a.seffn;
    ASSERT_GT(alto, 0);
    ASSERT_GT(basso, 0);
    ASSERT_LT(a.sn, sc);
    EXPECT_NEAR(r.AreaEffM, g.A - 2 * t * (alto + basso), 1e-9);
    EXPECT_NEAR(r.LarghezzeEfficaci[1], a.seff1 + a.seff2, 1e-9);
    EXPECT_NEAR(r.LarghezzeEfficaci[3], sc - basso, 1e-9);
    EXPECT_NEAR(r.LarghezzeEfficaci[2], std::hypot(rf, hsa), 1e-9);  // the fold stays whole
    for (std::size_t k : {0u, 4u, 8u}) EXPECT_NEAR(r.LarghezzeEfficaci[k], std::abs(n[k + 1].x - n[k].x), 1e-9);
    // The lost parts: on the upper length from seff,1 below the flange, below the fold from
    // seff,3 past it; the right web mirrors the left.
    auto lungo = [](Nodo a0, Nodo b0, double s) {
        const double L = std::hypot(b0.x - a0.x, b0.y - a0.y);
        return Nodo{a0.x + (b0.x - a0.x) * s / L, a0.y + (b0.y - a0.y) * s / L};
    };
    Linea e = g;
    for (const bool destra : {false, true}) {
        auto m = [&](Nodo q) { return destra ? Nodo{X - q.x, q.y} : q; };
        e.Elemento(m(lungo(n[1], n[2], a.seff1)), m(lungo(n[1], n[2], sa - a.seff2)), -t);
        e.Elemento(m(lungo(n[3], n[4], a.seff3)), m(lungo(n[3], n[4], a.sn - a.seffn)), -t);
    }
    EXPECT_NEAR(r.AreaEffM, e.A, 1e-9);
    EXPECT_NEAR(r.InerziaEffYM, e.Iy(), 1e-6 * e.Iy());
    const double yM = e.yG() - ymin;
    EXPECT_NEAR(r.WeffY, std::min(e.Iy() / (h + t - yM), e.Iy() / yM), 1e-6 * r.WeffY);

    // The same sheet taken as plain plates (no web rule) loses other parts; under a negative
    // moment the upper flange is in tension and the web rule does not apply.
    auto piane = d;
    piane.Lamiera.nw = 0;
    EXPECT_GT(std::abs(SezioneEfficace(piane).AreaEffM - r.AreaEffM), 10 * t * t);
    d.MomentoX = piane.MomentoX = -1e5;
    EXPECT_DOUBLE_EQ(SezioneEfficace(d).AreaEffM, SezioneEfficace(piane).AreaEffM);

    // Web data the rule cannot use: refused, nothing computed.
    d.Lamiera.sa = 0;
    const auto x = SezioneEfficace(d);
    EXPECT_EQ(x.Esito, EsitoSezioneEfficace::NessunModello);
    EXPECT_EQ(x.Messaggio, kAnimaLamieraIncompleta);
    EXPECT_EQ(x.AreaEffM, 0);
    EXPECT_EQ(x.WeffY, 0);
}

}  // namespace
}  // namespace dunor::acciaio
