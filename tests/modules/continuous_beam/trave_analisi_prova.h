#pragma once
// Beams for the tests: a small builder of the data record as the window holds it (cm,
// characteristic values), the materials and options a run reads, and the members of one load
// condition for the independent stiffness solver.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/stato_unita.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "modules/continuous_beam/window/trave_con_impostazioni.h"
#include "tests/common/trave_continua/trave_rigidezza.h"

namespace dunor::test {

inline std::size_t z(int i) { return static_cast<std::size_t>(i); }

// n spans of length L cm, rectangular B × H cm, G1 kg/m on every span, T.A. by default with
// C25/30 (Rck 300) and B450C at 2600 kg/cm² allowable; 30 cm supports.
struct Trave {
    DatiTrave d;

    Trave(int n, double L, double B = 30, double H = 50, double G1 = 0) {
        DimensionaTrave(d, n);
        d.Copriferro = 3;
        d.Rck = 300;
        d.Fyk = 4500;
        d.SigmaCAmm = 97.5;
        d.SigmaFeAmm = 2600;
        d.TauC0 = 6;
        d.TauC1 = 18;
        d.CoeffOmog = 15;
        for (int i = 1; i <= n; ++i) campata(i, L, B, H, G1);
        for (int i = 0; i <= n + 1; ++i) {
            d.BaseAnima[z(i)] = B;
            d.BaseMaggiore[z(i)] = B;
            d.AltezzaTotale[z(i)] = H;
        }
        for (int i = 1; i <= n + 1; ++i) {
            d.LarghezzaAppoggio[z(i)] = 30;
            d.NomeAppoggio[z(i)] = "A" + std::to_string(i);
        }
    }
    Trave& campata(int i, double L, double B, double H, double G1, double G2 = 0) {
        d.LuceCampata[z(i)] = L;
        d.BaseAnima[z(i)] = B;
        d.BaseMaggiore[z(i)] = B;
        d.AltezzaAla[z(i)] = 0;
        d.AltezzaTotale[z(i)] = H;
        d.CaricoG1[z(i)] = G1;
        d.CaricoG2[z(i)] = G2;
        return *this;
    }
    Trave& ala(int i, double B, double hf) {
        d.BaseMaggiore[z(i)] = B;
        d.AltezzaAla[z(i)] = hf;
        return *this;
    }
    Trave& sl() {
        d.MetodoCalcolo = 1;
        return *this;
    }
    Trave& pattern(bool si = true) {
        d.AnalisiTutteCdC = si ? 1 : 0;
        return *this;
    }
    Trave& distribuito(int i, double q1, double q2, double D, double A, int codice = 2, bool fav = false) {
        const int j = ++d.NumCarDistr[z(i)];
        DimensionaCarichi(d);
        d.CarDistrIniziale[z(i)][z(j)] = q1;
        d.CarDistrFinale[z(i)][z(j)] = q2;
        d.CarDistrDistanza[z(i)][z(j)] = D;
        d.CarDistrAmpiezza[z(i)][z(j)] = A;
        d.CarDistrCodice[z(i)][z(j)] = codice;
        d.CarDistrFavorevole[z(i)][z(j)] = fav ? kSegnoFavorevole : "";
        return *this;
    }
    Trave& forza(int i, double F, double a, int codice = 2, bool fav = false) {
        const int j = ++d.NumForzeConc[z(i)];
        DimensionaCarichi(d);
        d.ForzaConc[z(i)][z(j)] = F;
        d.ForzaDistanza[z(i)][z(j)] = a;
        d.ForzaCodice[z(i)][z(j)] = codice;
        d.ForzaFavorevole[z(i)][z(j)] = fav ? kSegnoFavorevole : "";
        return *this;
    }
    Trave& coppia(int i, double C, double a, int codice = 2, bool fav = false) {
        const int j = ++d.NumCoppie[z(i)];
        DimensionaCarichi(d);
        d.CoppiaConc[z(i)][z(j)] = C;
        d.CoppiaDistanza[z(i)][z(j)] = a;
        d.CoppiaCodice[z(i)][z(j)] = codice;
        d.CoppiaFavorevole[z(i)][z(j)] = fav ? kSegnoFavorevole : "";
        return *this;
    }
};

// The program-wide values a run reads besides the data: the steel grade and the combination
// factors of the residential category and of snow.
inline void PreparaMateriali() {
    AzzeraStatoProgramma();
    Materiali.TipoAcciaio = "B450C";
    for (int c = 1; c <= 13; ++c) {
        Unita.Psi0[z(c)] = 0.7;
        Unita.Psi1[z(c)] = 0.5;
        Unita.Psi2[z(c)] = 0.3;
    }
    Unita.PiGreco = 3.14159265358979;
}

// The run of d as the window makes it: the design constants of the beam's values over the
// working materials that PreparaMateriali set, which then take those values as after a run.
inline RisultatiTrave AnalizzaTrave(const DatiTrave& d, const OpzioniTrave& o) {
    const MaterialiCalcolo m = MaterialiCorrenti(d);
    AggiornaMaterialiDiLavoro(d);
    return dunor::AnalizzaTrave(d, m, o);
}

inline OpzioniTrave Opzioni() {
    OpzioniTrave o;
    o.FiMinPrinc = 12;
    o.FiMinPar = 10;
    o.FiMinStaf = 8;
    o.PassoMinStaf = 5;
    o.TaglioParete = 0;
    o.NumDiametri = 13;
    for (int c = 1; c <= 13; ++c) {
        o.Psi0[z(c)] = 0.7;
        o.Psi1[z(c)] = 0.5;
        o.Psi2[z(c)] = 0.3;
    }
    return o;
}

// The members of condition h as the loads act on them (metres, design values): g and the
// permanent rows (code 1, or 0) always, the variable rows of a span or cantilever only where the
// condition loads it.
inline std::vector<Membro> MembriCondizione(const RisultatiTrave& r, int h) {
    std::vector<Membro> m;
    for (int i = 0; i <= r.n + 1; ++i) {
        const auto& c = r.Trave.campata(i);
        const bool caricata = r.CampataCaricata[z(h)][z(i)];
        const auto agisce = [&](int codice) { return caricata || codice == 0 || codice == 1; };
        Membro e;
        e.L = c.LuceCampata;
        e.EI = r.RigidezzaFlessionale[z(i)];
        if (e.L > 0) {
            const double g = c.CaricoG1 + c.CaricoG2;
            if (g != 0) e.righe.push_back({0, e.L, g, g});
            for (const auto& q : c.CarDistr)
                if (q.Ampiezza > 0 && agisce(q.Codice))
                    e.righe.push_back({q.Distanza, q.Distanza + q.Ampiezza, q.Iniziale, q.Finale});
            for (const auto& f : c.Forze)
                if (agisce(f.Codice)) e.forze.push_back({f.Distanza, f.Valore});
            for (const auto& cp : c.Coppie)
                if (agisce(cp.Codice)) e.coppie.push_back({cp.Distanza, cp.Valore});
        }
        m.push_back(e);
    }
    return m;
}

// The downward total of a member's rows and forces.
inline double CaricoMembro(const Membro& m) {
    double totale = 0;
    for (const auto& q : m.righe) totale += (q.b - q.a) * (q.qa + q.qb) / 2;
    for (const auto& f : m.forze) totale += f.valore;
    return totale;
}

}  // namespace dunor::test
