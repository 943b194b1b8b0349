#pragma once
// The stair's analysis: the load factors of the method, the design, rare, frequent,
// quasi-permanent and seismic combinations, the six unit schemes sampled every centimetre on
// the cantilevers, the span and the span fixed at the beam faces, their superposition into the
// moment and shear diagrams, the extremes and the steps at the concentrated actions. Plain
// functions over the run's own copy; a failed run gives its message and no diagrams.
#include <array>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/stair_slab/analysis/scala_calcolo.h"
#include "modules/stair_slab/analysis/scala_progetto.h"
#include "modules/stair_slab/analysis/scala_schemi.h"

namespace dunor {

struct OpzioniScala {
    double Psi1 = 0.7, Psi2 = 0.6;  // of category 4
    bool VincoliMf = false;         // the strip criterion: the fixed-end moments count in the span
    // The design's smallest main and distribution diameters [mm] and the diameters on offer
    // (11: 6 … 26 mm, 13: 6 … 30 mm).
    int FiMinPrinc = 10, FiMinRipart = 6, NumDiametri = 13;
};

// The loads of one combination: area loads [kg/m²] of the landings and of the flight, and the
// concentrated actions [kg, kgm].
struct CombinazioneScala {
    double Pianerottolo = 0, Rampa = 0;
    std::array<double, 2> F{}, M{};
};

// One array per stretch, indexed by whole centimetres: "Sin" 0 … LuceSbalzoSx from the tip,
// "Cam" and "Incas" 0 … LuceComplessiva from the left axis ("Incas" 0 outside the faces), "Des"
// 0 … LuceSbalzoDx from the right axis.
struct DiagrammiScala {
    std::array<std::vector<double>, 4> tratto;  // indexed by TrattoScala
    std::vector<double>& operator[](TrattoScala t) { return tratto[static_cast<int>(t)]; }
    const std::vector<double>& operator[](TrattoScala t) const { return tratto[static_cast<int>(t)]; }
};

// Where a concentrated action stands exactly on a sample: the stretch ('S', 'C', 'D'; 0 none)
// and the index; there the array holds the value on the left.
struct SaltoScala {
    char tratto = 0;
    int indice = -1;
};

struct RisultatiScala {
    bool Riuscito = false;
    std::string Messaggio;
    CalcoloScala Calcolo;
    SchemiScala Schemi;
    OpzioniScala Opzioni;

    double GammaG1Pianerottolo = 1, GammaG2Pianerottolo = 1, GammaG1Rampa = 1, GammaG2Rampa = 1, GammaQ = 1;
    std::array<double, 2> GammaF{1, 1}, GammaM{1, 1};
    double CoeffSismico = 0, CoeffSismicoVariabile = 1;
    CombinazioneScala SLU, Rara, Frequente, QuasiPermanente, Sismica;

    // The unit diagrams of each scheme.
    std::array<DiagrammiScala, kNumSchemiScala> MomentoUnit, TaglioUnit;
    // The design diagrams and those of the seismic combination.
    DiagrammiScala Momento, Taglio, MomentoSismico, TaglioSismico;
    // Under limit states with the seismic action the extremes take the seismic combination too,
    // section by section the larger.
    bool InviluppoSismico = false;

    double MomentoMaxPos = 0, MomentoMaxNeg = 0;
    double MomentoMinCampata = 0;
    int AscissaMomentoMinCampata = 0;
    double TaglioMax = 0, TaglioMaxNeg = 0;
    int AscissaTaglioMax = 0;

    double MomentoRara = 0, MomentoFrequente = 0, MomentoQuasiPermanente = 0;
    double MomentoRaraNeg = 0, MomentoFrequenteNeg = 0, MomentoQuasiPermanenteNeg = 0;
    double MomentoRaraMaxAss = 0, MomentoFrequenteMaxAss = 0, MomentoQuasiPermanenteMaxAss = 0;

    // The steps: couples on the moment diagrams, forces on the shear diagrams, on the beam and on
    // the fixed-end span; SaltoMomento(Incas) is the design couple where it was met, else 0.
    std::array<SaltoScala, 2> SaltoM, SaltoF, SaltoMIncas, SaltoFIncas;
    std::array<double, 2> SaltoMomento{}, SaltoMomentoIncas{};

    // The design of the strip and its checks; a design that cannot reinforce fails the run.
    ProgettoScala Progetto;
};

// The largest length (cantilevers included) and width of a stair the run takes [cm].
inline constexpr double kDimensioneMassimaScala = 10000;

RisultatiScala AnalizzaScala(const DatiScala& dati, const MaterialiCalcolo& materiali, const OpzioniScala& opzioni);

// The largest ('+') or smallest ('-') design moment of stretch 'S', 'C' or 'D' from index `da`
// to `a` (bounded by the stretch's array), starting from 0: the value, and its index in
// `ascissa` (left as passed when nothing beats 0; ties keep the lowest index). At a couple the
// value just right of it competes; with VincoliMf the span also scans the fixed-end diagram, and
// with InviluppoSismico the seismic combination.
double EstremoTratto(const RisultatiScala& r, char tratto, int da, int a, char segno, int& ascissa);

}  // namespace dunor
