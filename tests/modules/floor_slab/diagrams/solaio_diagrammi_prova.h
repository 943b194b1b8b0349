#pragma once
// A three-span slab with both cantilevers run by the analysis and the design, its editor record
// and the bars laid out, for the diagram tests; and a slab of one span with its envelope given
// by hand.
#include <cmath>
#include <string>

#include "common/materials/materiali.h"
#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "modules/floor_slab/reinforcement/da_risultati.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"

namespace dunor::prova {

inline DatiSolaio TreCampate(int metodo, int campate = 3) {
    DatiSolaio d;
    DimensionaSolaio(d, campate);
    d.MetodoCalcolo = metodo;
    d.AnalisiTutteCdC = 1;
    d.CoeffOmog = 15, d.Rck = 300, d.Fyk = 4500, d.SigmaCAmm = 97.5, d.SigmaFeAmm = 2550, d.TauC0 = 6, d.TauC1 = 18;
    d.AltezzaSolaio = 24, d.SpessoreSoletta = 4, d.LarghezzaNervatura = 10, d.InterasseTravetti = 50, d.Copriferro = 2;
    d.FasciaPiena = 15;
    d.LuceSbalzoSin = 133, d.AltezzaSbalzoSin = 20, d.CaricoG1SbalzoSin = 300, d.CaricoG2SbalzoSin = 150, d.CaricoQSbalzoSin = 400;
    d.LuceSbalzoDes = 110, d.AltezzaSbalzoDes = 24, d.CaricoG1SbalzoDes = 300, d.CaricoG2SbalzoDes = 150, d.CaricoQSbalzoDes = 400;
    const double luci[] = {450, 520, 380};
    for (int i = 1; i <= campate; ++i) {
        d.LuceCampata[static_cast<std::size_t>(i)] = luci[(i - 1) % 3];
        d.CaricoG1[static_cast<std::size_t>(i)] = 280, d.CaricoG2[static_cast<std::size_t>(i)] = 250;
        d.CaricoQ[static_cast<std::size_t>(i)] = 200;
    }
    for (int j = 1; j <= campate + 1; ++j) {
        d.NomeAppoggio[static_cast<std::size_t>(j)] = "T" + std::to_string(j);
        d.BaseAppoggio[static_cast<std::size_t>(j)] = j == 2 ? 40 : 30;
        d.AltezzaAppoggio[static_cast<std::size_t>(j)] = 50;
    }
    return d;
}

inline MaterialiCalcolo MaterialiC25() {
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    base.Rck = 300;
    base.Fyk = 4500;
    base.Copriferro = 2;
    base.CoeffOmog = 15;
    return CalcolaMateriali(base);
}

struct Corsa {
    DatiSolaio d;
    RisultatiSolaio r;
    SolaioArmature s;
};

// The run (analysis and design) and the editor's record.
inline Corsa Esegui(const DatiSolaio& d) {
    Corsa c;
    c.d = d;
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    OpzioniSolaio op;
    op.FiMinPrinc = 8;
    op.AncorDiritto = 40;
    c.r = AnalizzaSolaio(d, MaterialiSolaio(d, base), op);
    if (!c.r.Riuscito) return c;
    c.s = SolaioArmatureDa(d, c.r, {40, 10, 2, 8});
    return c;
}

// One span of L m with one load condition: support moments Ma, Mb and load q per metre of slab,
// joists at 0.5 m, the record as a run leaves it (metres).
inline RisultatiSolaio UnaCampata(double L, double Ma, double Mb, double q) {
    RisultatiSolaio r;
    r.Riuscito = true;
    r.n = 1;
    r.Solaio.NumCampate = 1;
    r.Solaio.InMetri = true;
    r.Solaio.InterasseTravetti = 0.5;
    r.Solaio.LuceCampata = {0, L, 0};
    r.Solaio.NomeAppoggio = {"", "A", "B"};
    r.Solaio.BaseAppoggio = {0, 30, 30};
    r.LunghezzaTotale = 100 * L;
    r.MomentoAppoggioCondizione = {{}, {Ma, Mb}};
    r.CaricoCondizione = {{}, {0, q, 0}};
    r.MomentoAppoggio = {0, 0.5 * std::fabs(std::min(Ma, 0.0)), 0.5 * std::fabs(std::min(Mb, 0.0))};
    r.MomentoCampata = {0, 0.5 * (q * L * L / 8 + (Ma + Mb) / 2), 0};
    r.TaglioSinCondizione = {{}, {0, q * L / 2 + (Mb - Ma) / L, 0}};
    r.TaglioDesCondizione = {{}, {0, -q * L / 2 + (Mb - Ma) / L, 0}};
    r.TaglioMaxCampata = {0, std::fabs(q * L / 2) + std::fabs(Mb - Ma) / L, 0};
    return r;
}

}  // namespace dunor::prova
