#include "modules/retaining_wall/analysis/muro_esempio.h"

#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"

namespace dunor {

DatiMuro DatiDemo(const std::string& tipo) {
    DatiMuro d = DatiMuroIniziali(tipo);
    const bool gravita = EMuroGravita(d);
    d.MetodoCalcolo = 1;
    d.ModoTensioni = 1;
    d.TipoFondazione = 0;
    d.InsArmatureAuto = 1;
    d.AnalisiSismica = 0;
    d.MensolaAereaIn = 0;
    d.MensolaAereaEs = 0;
    d.FerriAttesa = 1;
    d.Normativa = 1;
    d.Falda = 0;
    d.IndiceGradoSism = 1;
    d.GrigliaSecondaria = 0;
    d.VistaGlobale = 0;
    d.IndiceCondAmbientali = 0;
    d.NodiH1 = 4;
    d.NodiV1 = 4;
    d.NodiH2 = 3;
    d.NodiV2 = 3;

    d.Rck = gravita ? 150 : 300;
    d.SigmaCAmm = gravita ? 60 : 97.5;
    d.TauC0 = gravita ? 4 : 6;
    d.TauC1 = gravita ? 14 : 18.28;
    d.SigmaFeAmm = 2600;
    d.Fcd = gravita ? 70.55 : 141.1;
    d.TauRd = gravita ? 16.92 : 26.86;
    d.Fctd = 11.94;
    d.Fyk = 4500;
    d.Fyd = 3913.04;
    d.CoeffOmog = 15;
    d.Copriferro = 5;
    d.AltezzaMuro = gravita ? 300 : 600;
    d.SpessoreTesta = gravita ? 60 : 40;
    d.SpessorePiede = gravita ? 140 : 80;
    d.PendenzaParamento = 0;
    d.AltezzaFondValle = 60;
    d.AltezzaFondCentro = 80;
    d.AltezzaFondMonte = gravita ? 70 : 60;
    d.LarghezzaSbalzoMonte = gravita ? 50 : 300;
    d.LarghezzaFondazione = gravita ? 240 : 450;
    d.ProfonditaPosa = 100;
    d.LunghezzaSperone = 0;
    d.SpessoreSperoneIncastro = 0;
    d.PosizioneSperone = 450;
    d.PesoSpecificoMuro = gravita ? 2400 : 2500;
    d.ProfonditaFalda = 100;
    d.AttritoFondazione = 24;
    d.KhMuro = 0.1;
    d.KvMuro = 0.05;
    d.KhSito = 0.05;
    d.KvSito = 0.025;
    d.GrigliaX = gravita ? -50 : -100;
    d.GrigliaY = gravita ? 100 : 300;
    d.MagliaX = 50;
    d.MagliaY = 50;
    d.AmpiezzaStrisce = 40;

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

    // What the grids show and keep are the default tables.
    d.CoeffStatici = CoeffStaticiDefault();
    d.CoeffSismici = CoeffSismiciDefault();

    ScambioSismico& v = d.ValoriSismici;
    const double numeri[] = {0, 0.24, 13.606, 42.231, 2825, 0, 0, 50};
    for (int i = 0; i < 8; ++i) v(i) = numeri[i];
    v(8) = "SLV --> Pvr=10%";
    v(9) = "B";
    v(10) = "T1";
    const std::pair<int, double> altri[] = {
        {11, 0},       {12, 475},     {13, 1.2},     {14, 1},       {15, 1.3334},  {16, 1.7886},
        {17, 2.4199},  {18, 0.3821},  {19, 2.1464},  {20, 0.24},    {21, 0.05151}, {22, 0.02576},
        {23, 0.05151}, {24, 0.02576}, {25, 5},       {26, 4},       {27, 1.5},     {28, 1},
        {29, 0.25},    {30, 4},       {31, 0},       {32, 0},       {33, 0},
    };
    for (const auto& [i, x] : altri) v(i) = x;

    for (int i = 0; i < kNumCampiMuro; ++i) d.TestoDati[i] = TestoCasellaMuro(d, i);
    AggiornaDerivatiMuro(d);
    ImpostaBetaM(d);
    AggiornaStratoFondazione(d);
    d.BetaS = v(1).numero();
    return d;
}

}  // namespace dunor
