#pragma once
// The example cantilever wall of the new-wall data, built here from its table so that the tests
// do not depend on the loader: H 600, St 40, Sp 80, hv 60, hc 80, hm 60, heel 300, B 450,
// founding depth 100, two profile sides (200, 60, 0) and (300, 0, 1500), two layers (200 cm of
// γ 1900, φ 32°, then γ 2000, φ 36°), cover 5, n 15, Kh 0.1, Kv 0.05, GammaTanPhi(2) 1.25.
#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor::testing {

inline DatiMuro MuroEsempio() {
    DatiMuro d = DatiMuroIniziali("Muro a mensola");
    d.MetodoCalcolo = 1;
    d.Normativa = 1;
    d.Rck = 300;
    d.SigmaCAmm = 97.5;
    d.TauC0 = 6;
    d.TauC1 = 18.28;
    d.SigmaFeAmm = 2600;
    d.Fcd = 141.1;
    d.TauRd = 26.86;
    d.Fctd = 11.94;
    d.Fyk = 4500;
    d.Fyd = 3913.04;
    d.CoeffOmog = 15;
    d.Copriferro = 5;
    d.AltezzaMuro = 600;
    d.SpessoreTesta = 40;
    d.SpessorePiede = 80;
    d.PendenzaParamento = 0;
    d.AltezzaFondValle = 60;
    d.AltezzaFondCentro = 80;
    d.AltezzaFondMonte = 60;
    d.LarghezzaSbalzoMonte = 300;
    d.LarghezzaFondazione = 450;
    d.ProfonditaPosa = 100;
    d.PosizioneSperone = 450;
    d.PesoSpecificoMuro = 2500;
    d.ProfonditaFalda = 100;
    d.AttritoFondazione = 24;
    d.KhMuro = 0.1;
    d.KvMuro = 0.05;
    d.KhSito = 0.05;
    d.KvSito = 0.025;
    d.GrigliaX = -100;
    d.GrigliaY = 300;
    d.MagliaX = 50;
    d.MagliaY = 50;
    d.AmpiezzaStrisce = 40;
    d.PendenzaInterna = 0;
    d.PendenzaEsterna = (80.0 - 40.0) / 600.0;
    d.NumLatiProfilo = 2;
    d.LatoLx = {0, 200, 300, 0};
    d.LatoDh = {0, 60, 0, 0};
    d.LatoQ = {0, 0, 1500, 0};
    d.NumStrati = 2;
    d.Strati.assign(3, StratoTerreno{});
    StratoTerreno& s1 = d.Strati[1];
    s1.AltezzaStrato = 200;
    s1.PesoSpecifico = 1900;
    s1.PesoSaturo = 2000;
    s1.AngoloAttrito = 32;
    s1.AttritoTerraMuro = 23.333;
    s1.ModuloEdometrico = 350;
    s1.NumLatiProfiloInf = 1;
    s1.XProfiloInf[1] = 0;
    s1.YProfiloInf[1] = 100;
    s1.XProfiloInf[2] = 500;
    s1.YProfiloInf[2] = 100;
    StratoTerreno& s2 = d.Strati[2];
    s2.PesoSpecifico = 2000;
    s2.PesoSaturo = 2200;
    s2.AngoloAttrito = 36;
    s2.AttritoTerraMuro = 24;
    s2.ModuloEdometrico = 400;
    d.StratoFondazione = 2;
    for (CoeffParziali* c : {&d.CoeffStatici, &d.CoeffSismici}) {
        c->GammaTanPhi = {1, 1, 1.25, 1.25, 1, 1};
        c->GammaR = {1, 1.15, 1.1, 1.4, 1.1, 1.0};
    }
    // assign, not = "1": GCC 12 sees a false overlap in the optimised benches.
    for (int i = 0; i < kNumCampiMuro; ++i) d.TestoDati[static_cast<std::size_t>(i)].assign(1, '1');
    return d;
}

}  // namespace dunor::testing
