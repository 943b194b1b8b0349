#include "modules/stair_slab/analysis/scala_schemi.h"

#include <algorithm>

namespace dunor {

SchemiScala PreparaSchemi(const CalcoloScala& c) {
    const DatiScala& d = c.dati;
    SchemiScala s;
    s.L = d.LuceComplessiva / 100;
    s.Ls = d.LuceSbalzoSx / 100;
    s.Ld = d.LuceSbalzoDx / 100;
    s.a = d.LucePianerottoloSx / 100;
    s.r = d.LuceRampa / 100;
    s.bs = d.BaseTraveAppoggioSx / 200;
    s.bd = d.BaseTraveAppoggioDx / 200;
    s.Lc = c.LuceNetta / 100;
    s.L_cm = d.LuceComplessiva;
    s.Ls_cm = d.LuceSbalzoSx;
    s.Ld_cm = d.LuceSbalzoDx;
    s.a_cm = d.LucePianerottoloSx;
    s.r_cm = d.LuceRampa;
    s.bs_cm = d.BaseTraveAppoggioSx / 2;
    s.bd_cm = d.BaseTraveAppoggioDx / 2;
    s.ar_cm = s.bs_cm + c.LucePianerottoloSxNetta;
    s.c_cm = c.LuceRampaNetta;
    // The fixed-end span carries only the part of the flight between the beam faces.
    s.ar = s.bs + c.LucePianerottoloSxNetta / 100;
    s.c = c.LuceRampaNetta / 100;
    const double forze[2] = {d.ForzaF1, d.ForzaF2}, posF[2] = {d.AscissaF1, d.AscissaF2};
    const double coppie[2] = {d.MomentoM1, d.MomentoM2}, posM[2] = {d.AscissaM1, d.AscissaM2};
    const double L = s.L;
    s.M0[kSchemaA] = -s.Ls * s.Ls / 2;
    s.Md[kSchemaA] = s.Ld * s.Ld / 2;
    if (L > 0) {
        s.R[kSchemaA] = L / 2 + s.Ls - (s.Ld * s.Ld / 2 - s.Ls * s.Ls / 2) / L;
        s.Rd[kSchemaA] = L / 2 + s.Ld + (s.Ld * s.Ld / 2 - s.Ls * s.Ls / 2) / L;
        const double pd = d.LucePianerottoloDx / 100;
        s.R[kSchemaB] = s.r * (pd + s.r / 2) / L;
        s.Rd[kSchemaB] = s.r * (s.a + s.r / 2) / L;
    }
    for (int k = 0; k < 2; ++k) {
        s.F[k] = forze[k] != 0;
        s.M[k] = coppie[k] != 0;
        s.xF_cm[k] = posF[k];
        s.xM_cm[k] = posM[k];
        s.xF[k] = posF[k] / 100;
        s.xM[k] = posM[k] / 100;
        const int C = kSchemaC1 + k, D = kSchemaD1 + k;
        if (s.F[k] && L > 0) {
            const double x = s.xF[k];
            if (x < 0) {
                s.M0[C] = x;
                s.R[C] = 1 - x / L;
                s.Rd[C] = x / L;
            } else if (x > L) {
                s.Md[C] = x - L;
                s.R[C] = -(x - L) / L;
                s.Rd[C] = 1 + (x - L) / L;
            } else {
                s.R[C] = (L - x) / L;
                s.Rd[C] = x / L;
            }
        }
        if (s.M[k] && L > 0) {
            if (s.xM[k] <= 0) s.M0[D] = 1;
            if (s.xM[k] >= L) s.Md[D] = 1;
            s.R[D] = -1 / L;
            s.Rd[D] = 1 / L;
        }
    }
    // End moments of the clear span fixed at both faces under 1 per metre from e1 to e1 + c
    // (from the left face): Msx = ∫ s (Lc - s)² / Lc² ds, Mdx = ∫ s² (Lc - s) / Lc² ds.
    const double Lc = s.Lc;
    if (Lc > 0 && s.c > 0) {
        const double e1 = s.ar - s.bs, e2 = Lc - e1 - s.c;
        auto Fs = [Lc](double x) { return (Lc * Lc * x * x / 2 - 2 * Lc * x * x * x / 3 + x * x * x * x / 4) / (Lc * Lc); };
        auto Fd = [Lc](double x) { return (Lc * x * x * x / 3 - x * x * x * x / 4) / (Lc * Lc); };
        s.Msx = Fs(e1 + s.c) - Fs(e1);
        s.Mdx = Fd(e1 + s.c) - Fd(e1);
        s.Rsx = s.c * (e2 + s.c / 2) / Lc + (s.Msx - s.Mdx) / Lc;
    }
    return s;
}

namespace {

bool vuole(int schema, int k) { return schema == kSchemaTutti || schema == k; }

// The shear the left cantilever hands to the span at the support, scheme by scheme: its load,
// downward. A force left of the axis counts even when the overhang lies within the beam and is
// not sampled, as M0 and R take it: else the span would not close at the right support.
double TaglioSbalzoSx(const SchemiScala& s, int k) {
    if (k == kSchemaA) return -s.Ls;
    if (k == kSchemaC1 || k == kSchemaC2) return s.F[k - kSchemaC1] && s.xF_cm[k - kSchemaC1] < 0 ? -1 : 0;
    return 0;
}

}  // namespace

ValoreSchema MomentoX(const SchemiScala& s, TrattoScala t, double x_cm, int schema) {
    ValoreSchema v;
    const double x = x_cm / 100, xc = x_cm;
    const double L = s.L;
    double m = 0;
    switch (t) {
    case TrattoScala::Sin:
        if (vuole(schema, kSchemaA)) m += -x * x / 2;
        for (int k = 0; k < 2; ++k) {
            if (s.F[k] && vuole(schema, kSchemaC1 + k) && -s.Ls_cm <= s.xF_cm[k] && s.xF_cm[k] < 0 && xc > s.Ls_cm + s.xF_cm[k])
                m += -(x - (s.Ls + s.xF[k]));
            if (s.M[k] && vuole(schema, kSchemaD1 + k) && -s.Ls_cm <= s.xM_cm[k] && s.xM_cm[k] < 0 && xc > s.Ls_cm + s.xM_cm[k]) m += 1;
            if (s.M[k] && x_cm == s.Ls_cm + s.xM_cm[k]) v.salto[k] = true;
        }
        break;
    case TrattoScala::Cam:
        for (int k = 0; k < kNumSchemiScala; ++k) {
            if (!vuole(schema, k)) continue;
            if ((k == kSchemaC1 || k == kSchemaC2) && !s.F[k - kSchemaC1]) continue;
            if ((k == kSchemaD1 || k == kSchemaD2) && !s.M[k - kSchemaD1]) continue;
            m += s.M0[k] + x * (s.R[k] + TaglioSbalzoSx(s, k));
        }
        if (vuole(schema, kSchemaA)) m += -x * x / 2;
        if (vuole(schema, kSchemaB)) {
            if (s.a_cm < xc && xc <= s.a_cm + s.r_cm) m += -(x - s.a) * (x - s.a) / 2;
            else if (xc > s.a_cm + s.r_cm) m += -s.r * (x - s.a - s.r / 2);
        }
        for (int k = 0; k < 2; ++k) {
            if (s.F[k] && vuole(schema, kSchemaC1 + k) && 0 <= s.xF_cm[k] && s.xF_cm[k] < s.L_cm && xc > s.xF_cm[k]) m += -(x - s.xF[k]);
            if (s.M[k] && vuole(schema, kSchemaD1 + k) && 0 < s.xM_cm[k] && s.xM_cm[k] < s.L_cm && xc > s.xM_cm[k]) m += 1;
            if (s.M[k] && x_cm != 0 && x_cm == s.xM_cm[k]) v.salto[k] = true;
        }
        break;
    case TrattoScala::Des:
        if (vuole(schema, kSchemaA)) m += -(x - s.Ld) * (x - s.Ld) / 2;
        for (int k = 0; k < 2; ++k) {
            if (s.F[k] && vuole(schema, kSchemaC1 + k) && s.L_cm < s.xF_cm[k] && s.xF_cm[k] <= s.L_cm + s.Ld_cm && xc <= s.xF_cm[k] - s.L_cm)
                m += -(s.xF[k] - L - x);
            if (s.M[k] && vuole(schema, kSchemaD1 + k) && s.L_cm < s.xM_cm[k] && s.xM_cm[k] <= s.L_cm + s.Ld_cm && xc <= s.xM_cm[k] - s.L_cm) m += -1;
            if (s.M[k] && x_cm != 0 && x_cm == s.xM_cm[k] - s.L_cm) v.salto[k] = true;
        }
        break;
    case TrattoScala::Incas: {
        const double Lc = s.Lc;
        if (Lc <= 0) break;
        const double xp = x - s.bs;
        if (vuole(schema, kSchemaA)) m += -Lc * Lc / 12 + Lc * xp / 2 - xp * xp / 2;
        if (vuole(schema, kSchemaB) && s.c > 0) {
            m += -s.Msx + s.Rsx * xp;
            if (s.ar_cm < xc && xc <= s.ar_cm + s.c_cm) m += -(x - s.ar) * (x - s.ar) / 2;
            else if (xc > s.ar_cm + s.c_cm) m += -s.c * (x - s.ar - s.c / 2);
        }
        for (int k = 0; k < 2; ++k) {
            if (s.F[k] && vuole(schema, kSchemaC1 + k) && s.bs_cm <= s.xF_cm[k] && s.xF_cm[k] < s.L_cm - s.bd_cm) {
                const double p = s.xF[k] - s.bs, q = Lc - p;
                m += -p * q * q / (Lc * Lc) + xp * q * q * (Lc + 2 * p) / (Lc * Lc * Lc);
                if (xc >= s.xF_cm[k]) m += -(x - s.xF[k]);
            }
            if (s.M[k] && vuole(schema, kSchemaD1 + k) && s.bs_cm < s.xM_cm[k] && s.xM_cm[k] < s.L_cm - s.bd_cm) {
                const double p = s.xM[k] - s.bs, q = Lc - p;
                m += q * (2 * p - q) / (Lc * Lc) - xp * 6 * p * q / (Lc * Lc * Lc);
                if (xc > s.xM_cm[k]) m += 1;
            }
            if (s.M[k] && x_cm != 0 && x_cm == s.xM_cm[k]) v.salto[k] = true;
        }
        break;
    }
    }
    v.valore = m;
    return v;
}

ValoreSchema TaglioX(const SchemiScala& s, TrattoScala t, double x_cm, int schema) {
    ValoreSchema v;
    const double x = x_cm / 100, xc = x_cm;
    double q = 0;
    switch (t) {
    case TrattoScala::Sin:
        if (vuole(schema, kSchemaA)) q += -x;
        for (int k = 0; k < 2; ++k) {
            if (s.F[k] && vuole(schema, kSchemaC1 + k) && -s.Ls_cm <= s.xF_cm[k] && s.xF_cm[k] < 0 && xc > s.Ls_cm + s.xF_cm[k]) q += -1;
            if (s.F[k] && x_cm == s.Ls_cm + s.xF_cm[k]) v.salto[k] = true;
        }
        break;
    case TrattoScala::Cam:
        for (int k = 0; k < kNumSchemiScala; ++k) {
            if (!vuole(schema, k)) continue;
            if ((k == kSchemaC1 || k == kSchemaC2) && !s.F[k - kSchemaC1]) continue;
            if ((k == kSchemaD1 || k == kSchemaD2) && !s.M[k - kSchemaD1]) continue;
            q += s.R[k] + TaglioSbalzoSx(s, k);
        }
        if (vuole(schema, kSchemaA)) q += -x;
        if (vuole(schema, kSchemaB)) {
            if (s.a_cm < xc && xc <= s.a_cm + s.r_cm) q += -(x - s.a);
            else if (xc > s.a_cm + s.r_cm) q += -s.r;
        }
        for (int k = 0; k < 2; ++k) {
            if (s.F[k] && vuole(schema, kSchemaC1 + k) && 0 <= s.xF_cm[k] && s.xF_cm[k] < s.L_cm && xc > s.xF_cm[k]) q += -1;
            if (s.F[k] && x_cm == s.xF_cm[k]) v.salto[k] = true;
        }
        break;
    case TrattoScala::Des:
        if (vuole(schema, kSchemaA)) q += s.Ld - x;
        for (int k = 0; k < 2; ++k) {
            if (s.F[k] && vuole(schema, kSchemaC1 + k) && s.L_cm < s.xF_cm[k] && s.xF_cm[k] <= s.L_cm + s.Ld_cm && xc <= s.xF_cm[k] - s.L_cm) q += 1;
            if (s.F[k] && x_cm == s.xF_cm[k] - s.L_cm) v.salto[k] = true;
        }
        break;
    case TrattoScala::Incas: {
        const double Lc = s.Lc;
        if (Lc <= 0) break;
        const double xp = x - s.bs;
        if (vuole(schema, kSchemaA)) q += Lc / 2 - xp;
        if (vuole(schema, kSchemaB) && s.c > 0) {
            q += s.Rsx;
            if (s.ar_cm < xc && xc <= s.ar_cm + s.c_cm) q += -(x - s.ar);
            else if (xc > s.ar_cm + s.c_cm) q += -s.c;
        }
        for (int k = 0; k < 2; ++k) {
            if (s.F[k] && vuole(schema, kSchemaC1 + k) && s.bs_cm <= s.xF_cm[k] && s.xF_cm[k] < s.L_cm - s.bd_cm) {
                const double p = s.xF[k] - s.bs, qq = Lc - p;
                q += qq * qq * (Lc + 2 * p) / (Lc * Lc * Lc);
                if (xc > s.xF_cm[k]) q += -1;
            }
            if (s.M[k] && vuole(schema, kSchemaD1 + k) && s.bs_cm < s.xM_cm[k] && s.xM_cm[k] < s.L_cm - s.bd_cm) {
                const double p = s.xM[k] - s.bs, qq = Lc - p;
                q += -6 * p * qq / (Lc * Lc * Lc);
            }
            if (s.F[k] && x_cm == s.xF_cm[k]) v.salto[k] = true;
        }
        break;
    }
    }
    v.valore = q;
    return v;
}

}  // namespace dunor
