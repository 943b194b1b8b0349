#pragma once
// The results of a corner cantilever run: the outcome, its message and every value the bar
// layout, the views, the re-check and the reports read. A failed run carries no numbers to show.
// Units: lengths cm, areas cm², forces kg, moments kg·m, stresses kg/cm², diameters mm.
#include <array>
#include <string>

#include "common/cantilevers/fattori_carico.h"
#include "common/materials/stato_materiali.h"

namespace dunor {

// Fan bars of the cantilever as the run designs them.
inline constexpr int kNumFerriSbalzoAng = 9;
// Distance of the outermost fan bar from the middle one at the counterweight end [cm].
inline constexpr double kSemiAperturaFerriSbalzo = 16;

struct RisultatiSbalzoAng {
    bool Riuscito = false;
    std::string Messaggio;  // why not, Italian
    bool StatiLimite = false;

    // Loads: characteristic, design, their sum qd, and the combination ratios.
    double CaricoG1 = 0, CaricoG2 = 0, CaricoQ = 0;
    double CaricoG1Calcolo = 0, CaricoG2Calcolo = 0, CaricoQCalcolo = 0, CaricoTotaleCalcolo = 0;
    FattoriCaricoSbalzo Fattori;
    RapportiCombinazioneSbalzo Rapporti;
    // The working stresses of the run (fcd and fyd by limit states).
    double SigmaCCalcolo = 0, SigmaFeCalcolo = 0;
    // The design constants the run checked with (the record's cover and n): the re-check of the
    // edited bars and the reports take the same.
    MaterialiCalcolo Costanti;

    // The diagonal cantilever.
    double LatoPilastroCalcolo = 0;     // W
    double LatoSbalzoAngolo = 0;        // S
    double AreaSbalzo = 0;              // A [m²]
    double BraccioCarico = 0;           // e [m]
    double CaricoRisultante = 0;        // P [kg]
    double MomentoSbalzo = 0;           // M [kg·m]
    double LarghezzaSezioneSbalzo = 0;  // B
    double AreaFerroSbalzoNec = 0;
    double TensioneClsSbalzo = 0;       // σc of the sizing
    double AsseNeutroSizing = 0;        // x of the sizing
    int AllargamentiSbalzo = 0;         // passes that widened W
    int NumFerriSbalzo = kNumFerriSbalzoAng;
    int DiametroFerriSbalzo = 0;
    double AreaFerroSbalzo = 0;
    std::string FerriSbalzo;            // "9ø12"
    double SigmaCSbalzo = 0, SigmaFeSbalzo = 0, TauSbalzo = 0;
    double AsseNeutroSbalzo = 0, MomentoUltimoSbalzo = 0, VRdSbalzo = 0;

    // The counterweight beam.
    int LunghezzaTraveContrappeso = 0;  // Lc
    double MomentoTraveContrappeso = 0; // Mc
    double AreaFerroTraveNec = 0;
    double RapportoAsseNeutroBilanciato = 0;  // ξ of the width
    double BaseTraveContrappeso = 0;    // bc, a multiple of 5
    int NumFerriSupTrave = 0, NumFerriInfTrave = 0, DiametroFerriTrave = 0;
    double AreaFerroSupTrave = 0, AreaFerroInfTrave = 0;
    std::string FerriSupTrave, FerriInfTrave;
    double AreaStaffeNec = 0, StaffeAlMetro = 0;
    int PassoStaffe = 0, DiametroStaffe = 0;
    int NumBracciStaffe = 2;
    std::string StaffeTrave, DiametroStaffeTesto;
    double UncinoStaffe = 0;
    double SigmaCTrave = 0, SigmaFeTrave = 0, TauTrave = 0;
    double AsseNeutroTrave = 0, MomentoUltimoTrave = 0, VRdTrave = 0, VRsdTrave = 0, VRcdTrave = 0;
    double MomFessQPTrave = 0, AmpFessQPTrave = 0, MomFessFreqTrave = 0, AmpFessFreqTrave = 0;
    double SigCRaraTrave = 0, SigSRaraTrave = 0, SigCQPTrave = 0, SigSQPTrave = 0;

    // The distribution bars of the slab.
    int PassoRipartizione = 0, DiametroRipartizione = 0;
    std::string FerriRipartizione;

    // The fan of main bars: a, the spread of the starts, the lengths of bars 1 … 5 (5 the
    // middle one, along the diagonal), the end of the middle bar and the bearings of bars 1 … 9
    // (degrees from the plan's upward axis toward +u; entry 0 unused).
    double SemiAperturaFerriSbalzo = kSemiAperturaFerriSbalzo;
    double EstensioneVentaglio = 0;
    std::array<double, kNumFerriSbalzoAng / 2 + 2> LunghezzeFerriSbalzo{};  // entries 1 … 5
    std::array<double, kNumFerriSbalzoAng / 2 + 2> LunghezzeFerriSbalzoRif{};
    double XFineFerroCentrale = 0, YFineFerroCentrale = 0;
    std::array<double, kNumFerriSbalzoAng + 1> AngoliFerriSbalzo{};

    // Fixed by each run.
    double AltezzaInternaSbalzo = 0;  // h − 2c
    double AltezzaInternaTrave = 0;   // hs − 2c
    int DiametroMassimo = 30;
    double RaggioFerroSezione = 1, RaggioPiegaStaffe = 1;
};

}  // namespace dunor
