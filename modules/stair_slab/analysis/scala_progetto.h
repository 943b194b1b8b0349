#pragma once
// What the design of the stair's slab leaves: the knees and crossings of the bar layers, the
// diameter table and the two chosen diameters, the nine bar strings and the distribution bars,
// where each bar ends, the mid-span deflections and the checks of the method in force.
//
// One strip is designed: the whole flight for a solid slab, one joist (one joist spacing) for a
// lightened slab. Units: abscissae cm from the left support axis (the bar ends of the left
// cantilever from its tip, those of the right one from the right axis), areas cm² per strip,
// moments kg·m per strip, shears kg per strip, stresses kg/cm², deflections mm.
//
// Bar strings: count, the diameter sign and the diameter in mm ("2ø12"); "" for no bar.
#include <string>
#include <vector>

namespace dunor {

// The checks of the two sections of the largest positive and negative span moments, on the
// bars that cross them.
struct VerificheScala {
    // The sections and the steel that crosses them.
    double MomentoPos = 0, MomentoNeg = 0;        // design moments checked
    int AscissaMomentoMaxPos = 0, AscissaMomentoMaxNeg = 0;
    double AreaInfPos = 0, AreaSupPos = 0;        // bottom and top bars at the positive section
    double AreaInfNeg = 0, AreaSupNeg = 0;        // and at the negative one

    // ---- limit states ----
    double XUltimoPos = 0, MomentoUltimoPos = 0;  // neutral axis [cm] and MRd
    double XUltimoNeg = 0, MomentoUltimoNeg = 0;
    // Service stresses (absolute values) of the rare and quasi-permanent combinations.
    double SigCRaraPos = 0, SigSRaraPos = 0, SigCQPPos = 0, SigSQPPos = 0;
    double SigCRaraNeg = 0, SigSRaraNeg = 0, SigCQPNeg = 0, SigSQPNeg = 0;
    // Cracking moment [kg·m] and crack width [mm] of the quasi-permanent and frequent checks.
    double MomentoFessurazioneQP = 0, AperturaFessureQP = 0, MomentoFessurazioneFr = 0, AperturaFessureFr = 0;
    double MomentoFessurazioneQPNeg = 0, AperturaFessureQPNeg = 0, MomentoFessurazioneFrNeg = 0,
           AperturaFessureFrNeg = 0;
    // False for a section without bars on its tensioned side (or without moment): its service
    // results are 0 and not applicable.
    bool EsercizioPos = false, EsercizioNeg = false;
    // Shear of a slab without shear reinforcement: VEd = TaglioMax against the concrete's VRd;
    // the distribution bars cross no shear crack, so VRsd and VRcd are not computed.
    double TaglioSollecitante = 0, TaglioResistenteCls = 0;
    bool TaglioVerificato = false;

    // ---- allowable stresses ----
    double SigmaCPos = 0, SigmaFePos = 0, SigmaCNeg = 0, SigmaFeNeg = 0;

    bool operator==(const VerificheScala&) const = default;
};

struct ProgettoScala {
    // ---- geometry of the bar layers ----
    double AngoloRampa = 0, AngoloBisettrice = 0;  // rad; α negative for a descending flight
    double AltezzaUtile = 0;       // d = H − cover
    double DistanzaArmature = 0;   // h' = H − 2 cover, between the two layers
    double AltezzaSolaioM = 0;     // H [m]
    // The knees at the top-layer (1) and bottom-layer (2) depths, and where the bars that cross
    // at the left and right knee end.
    double AscissaGinocchioSx1 = 0, AscissaGinocchioSx2 = 0, AscissaGinocchioDx1 = 0, AscissaGinocchioDx2 = 0;
    double AscissaIncrocioSx = 0, AscissaIncrocioDx = 0;

    // ---- diameters: entries 1 … NumDiametri hold 6, 8, 10 … mm (entry 0 unused) ----
    int NumDiametri = 0;
    std::vector<int> Diametri;
    std::vector<double> AreeDiametri;            // one bar [cm²]
    std::vector<std::string> TestiCoppieFerri;   // "2ø12"
    int IndiceFiPrinc = 0;   // J: the bottom and top bars
    int IndiceFiSec = 0;     // K: the shaped bars and the alternative diameter
    double AreaRichiesta = 0;  // Areq of the bottom bars

    // ---- the bar strings ----
    std::string ArmFerInf;      // bottom bars of the flight
    std::string ArmFerSag;      // shaped: top over a landing, bottom along the flight
    std::string ArmFerSup;      // top bars of the flight
    std::string ArmFerMolS, ArmFerMolD;        // hairpins of the cantilevers (lightened slab)
    std::string ArmFerAppS, ArmFerAppD;        // top bars over the supports
    std::string ArmFerInfAppS, ArmFerInfAppD;  // bottom bars at the supports
    // Distribution bars: "ø8/20 cm"; the diameter [mm], one bar's area and the spacing [cm].
    std::string ArmRipartizione;
    int DiametroRipartizione = 0;
    double AreaRipartizione = 0, PassoRipartizione = 0;

    // ---- bar ends ----
    // Left ends from the tip of the left cantilever (or beyond the beam axis without it).
    double InizioFerAppS = 0, InizioFerSup = 0, InizioFerSag = 0, InizioFerInf = 0, InizioFerInfAppS = 0;
    // Right ends from the right support axis.
    double FineFerAppD = 0, FineFerSup = 0, FineFerSag = 0, FineFerInf = 0, FineFerInfAppD = 0;
    // Inner ends at the knees, from the left support axis.
    double FineFerAppS = 0, InizioFerAppD = 0, FineFerMolSSup = 0, FineFerMolSInf = 0, InizioFerMolDSup = 0,
           InizioFerMolDInf = 0, FineFerInfAppS = 0, InizioFerInfAppD = 0;
    double MomentoMaxCampata = 0;    // the largest |span moment| [kg·m]
    double ScalaMomentiDisegno = 0;  // moment per drawing unit of the construction drawing (a multiple of 5)

    // ---- mid-span deflections [mm]: design, rare and quasi-permanent loads ----
    double FrecciaProgetto = 0, FrecciaRara = 0, FrecciaQP = 0;
    double MomentoMinVista = 0;  // the smallest span moment, for the diagram views

    VerificheScala Verifiche;

    bool operator==(const ProgettoScala&) const = default;
};

}  // namespace dunor
