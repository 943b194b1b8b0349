#pragma once
// What a run of the lateral cantilever gives: the loads, the joist strip of the cantilever (its
// moment, shear, three main bars and their checks), the counterweight joists of the floor behind
// (their spacing, moment, node force, bars, stirrups and checks), the load on the edge beam and
// the distribution bars. When Riuscito is false, Messaggio says why (Italian) and nothing else
// is to be read. Units: lengths cm, areas cm², moments kg·m, forces kg (daN·m, daN with "SI").
#include <string>

#include "common/materials/stato_materiali.h"

namespace dunor {

struct RisultatiSbalzoLat {
    bool Riuscito = false;
    std::string Messaggio;
    // The materials the run checked with (limit states: fcd and fyd in place of the allowable
    // stresses): a re-check of its bars works with the same.
    MaterialiCalcolo MaterialiProgetto;
    int MetodoCalcolo = 0;     // 1 limit states
    int SbalzoAlleggerito = 0; // the strip is a rib with its blocks

    // Loads [kg/m²]: characteristic, design, and their sum qd; the factors; the ratios of the
    // characteristic combinations to qd.
    double CaricoG1 = 0, CaricoG2 = 0, CaricoQ = 0;
    double CaricoG1Calcolo = 0, CaricoG2Calcolo = 0, CaricoQCalcolo = 0;
    double CaricoTotaleCalcolo = 0;
    double GammaG1 = 1, GammaG2 = 1, GammaQ = 1;
    double CoeffRara = 0, CoeffFrequente = 0, CoeffQP = 0;
    // Balanced section: x/d and k of b = M k² / d².
    double RapportoAsseNeutro = 0, CoeffK = 0;

    // Fixed settings of the run.
    int NumMaxFerri = 100, NumMaxStaffe = 10, NumBracciStaffe = 2, DiametroMassimo = 30;
    double RaggioFerroSezione = 1, RaggioPiegaStaffe = 1;
    double AltezzaInternaSbalzo = 0, AltezzaInternaTrave = 0;

    // The joist strip, one spacing i wide.
    double MomentoTravetto = 0;       // Mj
    double TaglioTravetto = 0;        // Vj
    double AreaFerroTravettoNec = 0;  // As,j
    int NumFerriTravetto = 3;
    int DiametroFerriSbalzo = 0;      // Φ
    std::string FerriSbalzo;          // "3ø12"
    std::string FerroSingoloSbalzo;   // "1ø12", the bottom layer of the checks
    double SigmaCSbalzo = 0, SigmaFeSbalzo = 0;
    double AsseNeutroSbalzo = 0, MomentoUltimoSbalzo = 0, VRdSbalzo = 0;

    // The counterweight joists: one block wide, every InterasseContrappeso, F + 3i long.
    double MomentoContrappeso = 0;      // Mc, per metre of cantilever
    double LarghezzaNervatureNec = 0;   // v, rib width per metre the balanced section needs
    int InterasseContrappeso = 0;       // w
    double BaseTraveContrappeso = 0;    // = Lateriz
    double LunghezzaTraveContrappeso = 0;
    double PesoTraveContrappeso = 0;    // Wc, design weight of one joist over the blocks' [kg]
    double MomentoTraveContrappeso = 0; // Mw = Mc w/100, the moment one joist balances
    double ForzaNodi = 0;               // Fn at each of the three nodes
    double TaglioTraveContrappeso = 0;  // 3 Fn, between the edge beam and the first node
    double SovraccaricoTraveBordo = 0;  // [kg/m]
    double AreaFerroSupTraveNec = 0, AreaFerroInfTraveNec = 0;
    int NumFerriSupTrave = 0, NumFerriInfTrave = 0;
    int DiametroFerriTrave = 0;         // Φc of the top bars
    int DiametroFerriInfTrave = 0;      // of the bottom bars
    std::string FerriSupTrave, FerriInfTrave;
    double AreaStaffeNec = 0;           // [cm²/m]
    int DiametroStaffeTravetto = 0;     // Φw
    int PassoStaffe = 0;
    std::string StaffeTrave;            // "ø8/20 cm"
    double UncinoStaffe = 0;
    double SigmaCTrave = 0, SigmaFeTrave = 0, TauTrave = 0;
    double AsseNeutroTrave = 0, MomentoUltimoTrave = 0, VRdTrave = 0, VRsdTrave = 0, VRcdTrave = 0;
    double MomFessQPTrave = 0, AmpFessQPTrave = 0, MomFessFreqTrave = 0, AmpFessFreqTrave = 0;
    double SigCRaraTrave = 0, SigSRaraTrave = 0, SigCQPTrave = 0, SigSQPTrave = 0;

    // Distribution bars of the cantilever slab.
    int PassoRipartizione = 0;
    int DiametroRipartizione = 0;
    std::string FerriRipartizione;      // "ø8/25 cm"
};

}  // namespace dunor
