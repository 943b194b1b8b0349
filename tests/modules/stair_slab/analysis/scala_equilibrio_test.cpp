// The run's design diagrams against the statics of the beam, written here: the reactions read
// off the shear steps at the two axes carry the whole design load, the moments about the left
// axis balance, the moment is 0 at a free tip, the stretches meet at the supports, and the
// moment's slope is the shear (dM/dx = V, the loads' integrals). Independent of the unit schemes'
// closed forms: only the loads as typed and the combination's factors enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

MaterialiCalcolo Materiali() {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = 2.5;
    d.CoeffOmog = 15;
    d.SigmaFeAmm = 2600;
    d.SigmaCAmm = 97.5;
    d.WLim1 = 0.4, d.WLim2 = 0.3;  // the crack widths of the "Ordinarie" exposure
    return CalcolaMateriali(d);
}

struct Caso {
    const char* nome;
    double Ls, a, r, pd, Ld, Bs, Bd;
    double F1, xF1, F2, xF2, M1, xM1, M2, xM2;
    int metodo;  // 1 limit states, 0 allowable stresses
};

DatiScala Dati(const Caso& c) {
    DatiScala d = testing::ScalaTipo();
    d.LuceSbalzoSx = c.Ls, d.LucePianerottoloSx = c.a, d.LuceRampa = c.r, d.LucePianerottoloDx = c.pd;
    d.LuceSbalzoDx = c.Ld, d.BaseTraveAppoggioSx = c.Bs, d.BaseTraveAppoggioDx = c.Bd;
    d.LuceComplessiva = c.a + c.r + c.pd;
    d.SolaioAlleggerito = 0;
    d.LarghezzaRampa = 120;
    d.AltezzaSolaio = 20;
    d.MomentoInerzia = std::pow(0.2, 3) / 12;
    d.MetodoCalcolo = c.metodo;
    d.AzioneSismica = 0;
    d.Favorevole = {};
    d.CaricoG1Pianerottolo = 400, d.CaricoG2Pianerottolo = 150;
    d.CaricoG1Rampa = 560, d.CaricoG2Rampa = 190;
    d.CaricoVariabile = 400;
    d.ForzaF1 = c.F1, d.AscissaF1 = c.xF1, d.ForzaF2 = c.F2, d.AscissaF2 = c.xF2;
    d.MomentoM1 = c.M1, d.AscissaM1 = c.xM1, d.MomentoM2 = c.M2, d.AscissaM2 = c.xM2;
    return d;
}

double At(const std::vector<double>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0; }

void Statica(const Caso& c) {
    SCOPED_TRACE(c.nome);
    const DatiScala d = Dati(c);
    const RisultatiScala r = AnalizzaScala(d, Materiali(), OpzioniScala{});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    // The cantilevers the run keeps: an overhang within half its beam is none.
    const double Ls = c.Ls > c.Bs / 2 ? c.Ls : 0, Ld = c.Ld > c.Bd / 2 ? c.Ld : 0;
    const int L = static_cast<int>(d.LuceComplessiva), nS = static_cast<int>(Ls), nD = static_cast<int>(Ld);
    const double B = d.LarghezzaRampa / 100;
    const double qP = r.SLU.Pianerottolo * B, qR = r.SLU.Rampa * B;  // kg/m
    const auto& MS = r.Momento[TrattoScala::Sin];
    const auto& MC = r.Momento[TrattoScala::Cam];
    const auto& MD = r.Momento[TrattoScala::Des];
    const auto& VS = r.Taglio[TrattoScala::Sin];
    const auto& VC = r.Taglio[TrattoScala::Cam];
    const auto& VD = r.Taglio[TrattoScala::Des];
    // The loads in metres from the left axis: the landings' load on everything but the flight.
    const double xs = -Ls / 100, xd = (L + Ld) / 100.0, a = c.a / 100, e = (c.a + c.r) / 100;
    double P = qP * ((a - xs) + (xd - e)) + qR * (e - a);
    double Mo = qP * ((a * a - xs * xs) / 2 + (xd * xd - e * e) / 2) + qR * (e * e - a * a) / 2;  // about the axis
    const double xF[2] = {c.xF1, c.xF2};
    for (int k = 0; k < 2; ++k) P += r.SLU.F[k], Mo += r.SLU.F[k] * xF[k] / 100;
    const double Mc = r.SLU.M[0] + r.SLU.M[1];  // each steps the moment up going right
    // An overhang within half its beam is no cantilever, but a force typed on it stands on that
    // stub beyond the axis: it hands the axis its shear and its moment.
    double Vstub_s = 0, Mstub_s = 0, Vstub_d = 0, Mstub_d = 0;
    for (int k = 0; k < 2; ++k) {
        if (nS == 0 && xF[k] < 0) Vstub_s -= r.SLU.F[k], Mstub_s += r.SLU.F[k] * xF[k] / 100;
        if (nD == 0 && xF[k] > L) Vstub_d += r.SLU.F[k], Mstub_d -= r.SLU.F[k] * (xF[k] - L) / 100;
    }
    // A couple on an axis steps the moment there, from the cantilever's value to the span's.
    double Csx = 0, Cdx = 0;
    const double xM[2] = {c.xM1, c.xM2};
    for (int k = 0; k < 2; ++k) Csx += xM[k] == 0 ? r.SLU.M[k] : 0, Cdx += xM[k] == L ? r.SLU.M[k] : 0;
    // Reactions from the shear steps at the axes: the value right less the value left.
    const double Rs = At(VC, 0) - (nS > 0 ? At(VS, nS) : Vstub_s);
    const double Rd = (nD > 0 ? At(VD, 0) : Vstub_d) - At(VC, L);
    const double tol = 1e-6 * std::max(1.0, P);
    EXPECT_NEAR(Rs + Rd, P, tol) << "vertical equilibrium";
    // ΣM about the left axis (counter-clockwise positive): Rd·L − Σ load·x − couples = 0; a
    // couple that steps the sagging moment up going right turns the beam clockwise.
    EXPECT_NEAR(Rd * L / 100 - Mo - Mc, 0, 1e-6 * std::max(1.0, std::abs(Mo))) << "moments about the left axis";
    // Free tips, and the stretches meeting at the axes.
    if (nS > 0) {
        EXPECT_NEAR(MS[0], 0, 1e-6);
    }
    if (nD > 0) {
        EXPECT_NEAR(MD[nD], 0, 1e-6);
    }
    EXPECT_NEAR((nS > 0 ? MS[nS] : Mstub_s) + Csx, MC[0], 1e-6 * std::max(1.0, std::abs(MC[0]))) << "left axis";
    EXPECT_NEAR((nD > 0 ? MD[0] : Mstub_d) - Cdx, MC[L], 1e-6 * std::max(1.0, std::abs(MC[L]))) << "right axis";
    // dM/dx = V on the span between the samples, away from the actions (trapezoid rule; the
    // loads are uniform between samples, so the rule is exact but for the step at a force).
    for (int i = 1; i <= L; ++i) {
        bool vicino = false;
        for (int k = 0; k < 2; ++k)
            if (std::abs(i - xF[k]) <= 1 || std::abs(i - (k ? c.xM2 : c.xM1)) <= 1) vicino = true;
        if (vicino) continue;
        const double dM = MC[i] - MC[i - 1];
        const double Vm = (VC[i] + (i == 1 ? VC[0] : VC[i - 1])) / 2 / 100;
        ASSERT_NEAR(dM, Vm, 1e-6 * std::max(1.0, P)) << "slope at " << i;
    }
}

TEST(EquilibrioScala, LeReazioniPortanoIlCaricoEIlMomentoChiudeAgliAppoggi) {
    const Caso casi[] = {
        {"no cantilevers, limit states", 0, 100, 300, 100, 0, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {"both cantilevers, actions everywhere", 90, 120, 300, 140, 110, 30, 40, 500, -50, 300, 250, 400, 60, -600, 600, 1},
        {"left cantilever only, force at its tip", 150, 60, 360, 0, 0, 40, 30, 700, -150, 0, 0, 0, 0, 0, 0, 0},
        {"right cantilever only, couple on it", 0, 0, 280, 90, 120, 30, 30, 0, 0, 400, 200, 300, 450, 0, 0, 0},
        // An overhang within half its beam is dropped; the forces typed on it still stand on
        // the stub beyond the axis, so the span must balance them. The left stub's force once
        // entered the span's reaction without its shear: 1200 kg at −10 on a span of 5 m left
        // +6000 kgm at the right support, where the moment is 0.
        {"left overhang within the beam, force on it", 12, 100, 300, 100, 0, 30, 30, 800, -10, 0, 0, 0, 0, 0, 0, 1},
        {"right overhang within the beam, force on it", 0, 100, 300, 100, 14, 30, 30, 0, 0, 800, 510, 0, 0, 0, 0, 1},
        {"couples on the axes", 80, 100, 300, 100, 80, 30, 30, 600, 200, 0, 0, 300, 0, -300, 500, 1},
    };
    for (const Caso& c : casi) Statica(c);
}

}  // namespace
}  // namespace dunor
