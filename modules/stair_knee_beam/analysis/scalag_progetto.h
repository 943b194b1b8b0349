#pragma once
// The design of the knee-beam stair that follows the run's internal forces: the knee beam's
// bars with their ends, its deflection, its twisting moments, stirrups, side bars and the eight
// critical sections; then the head beams, the distribution bars, the cantilevered step and the
// landing. Lengths cm, moments kgm, forces kg, areas cm² (stirrups cm²/m), diameters mm, stresses
// kg/cm² (the run's force unit).
#include <array>
#include <string>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_barre.h"

namespace dunor {

struct RisultatiScalaG;
struct DatiScalaG;
struct MaterialiCalcolo;

// What the design reads besides the run: the module options and the steel.
struct OpzioniProgettoScalaG {
    int FiMinPrinc = 12, FiMinPar = 10, FiMinRipart = 8, FiMinStaf = 8;  // mm
    double PassoMinStaf = 8;                                             // cm
    double AncorUncino = 8;                                              // cm
    int VincoliMf = 0, VincoliMt = 0;
    int NumDiametri = 13;      // diameters on offer: 6, 8, … 2 mm apart
    std::string TipoAcciaio;   // a name ending in "2k" raises the minima
    double Copriferro = 3;
    // The left and right head-beam boxes "Posizione in asse pilastro": enabled, ticked.
    bool PosTestSxAbilitata = false, PosTestDxAbilitata = false;
    int PosizioneTestataSx = 0, PosizioneTestataDx = 0;
};

// The knee beam's bending design.
struct FlessioneGinocchioScalaG {
    // Bar strings and the knee and crossing abscissae (the zones AreaFe reads).
    BarreGinocchioScalaG Barre;
    double AltezzaUtile = 0, DistanzaArmature = 0, AngoloBisettrice = 0;
    double AscissaIntradossoSx = 0, AscissaIntradossoDx = 0;

    double AreaFerriMax = 0;
    int IndiceFiEconomico = 0, IndiceFiTecnico = 0;  // 1-based indices of the diameter table
    int DiametroEconomico = 0, DiametroTecnico = 0;  // mm
    int DiametroVerificaFess = 0;                    // mm
    std::vector<double> InizioTrattiPositivi, FineTrattiPositivi;
    double MomentoMax = 0;
    int ScalaMomentiDisegno = 0;
    double AbbassamentoMassimo = 0;  // [mm], midspan, design loads

    // Bar ends [cm from the left support axis].
    double InizioFerAppS = 0, FineFerAppS = 0, InizioFerAppD = 0, FineFerAppD = 0;
    double InizioFerSup = 0, FineFerSup = 0, InizioFerSag = 0, FineFerSag = 0;
    double InizioFerInf = 0, FineFerInf = 0;
    double InizioFerInfAppS = 0, FineFerInfAppS = 0, InizioFerInfAppD = 0, FineFerInfAppD = 0;
    double InizioFerMolS = 0, FineFerMolS = 0, InizioFerMolD = 0, FineFerMolD = 0;
};

// Bend radius and straight hook of a drawn bar of diameter fi [mm], in cm.
double RaggioPiegaturaScalaG(int fi);
double LunghezzaUncinoScalaG(int fi, double ancor_uncino);

// Twisting moments of the knee beam [kgm]: flexible landings (Fless), rigid landings (Rigida),
// their mean (Media); the left arrays from the left end, the flight's from the left knee, the
// right ones from the right knee, one sample per cm.
struct TorsioneGinocchioScalaG {
    double MomentoTorcentePianerottolo = 0, MomentoTorcenteRampa = 0, MomentoTorcentePianerottoloDx = 0;  // kgm/m
    double MomentoTorcentePianerottoloCar = 0, MomentoTorcenteRampaCar = 0, MomentoTorcentePianerottoloDxCar = 0;
    int VincoloTorsioneSx = 0, VincoloTorsioneDx = 0;
    int EstremoSxDaPianerottolo = 1, EstremoDxDaPianerottolo = 1;
    double TorsioneEstremoSx = 0, TorsioneEstremoDx = 0, TorsioneRigida = 0;
    std::vector<double> TorsioneFlessSx, TorsioneRigidaSx, TorsioneMediaSx;
    std::vector<double> TorsioneFlessRampa, TorsioneRigidaRampa, TorsioneMediaRampa;
    std::vector<double> TorsioneFlessDx, TorsioneRigidaDx, TorsioneMediaDx;
    double TorsioneMaxSx = 0, TorsioneMaxRampa = 0, TorsioneMaxDx = 0;
    double TorsioneTestataSx = 0, TorsioneTestataDx = 0;
    double TorsioneGinocchioSx = 0, TorsioneGinocchioDx = 0, TorsionePianerottolo = 0;
};

// Rows of the results of a section.
enum RigaTAScalaG { kTASigmaC = 0, kTASigmaF, kTATau, kTAAfTesa, kTAAfCompressa, kNumRigheTA = 6 };
enum RigaSLScalaG {
    kSLSigCRara = 0, kSLSigSRara, kSLSigCQP, kSLSigSQP,
    kSLMomFessQP, kSLAmpiezzaFessQP, kSLMomFessFreq, kSLAmpiezzaFessFreq,
    kSLAsseNeutro, kSLMomentoUltimo, kSLVRd, kSLVRsd, kSLVRcd, kSLTRcd, kSLTRsd, kSLTRld, kSLRapportoTV,
    kNumRigheSL = 17
};

// The eight critical sections. Descrizione, Momento, Torsione, Taglio and the results stay in
// section order (index k − 1); Ascissa and Numero are sorted together by ascending abscissa
// (Numero[i] is the section of rank i).
struct SezioniGinocchioScalaG {
    std::array<std::string, 8> Descrizione{};
    std::array<int, 8> Numero{};
    std::array<double, 8> Ascissa{}, Momento{}, Torsione{}, Taglio{};
    std::array<double, 8> AfInf{}, AfSup{};  // bottom and top bars present [cm²]
    std::array<std::array<double, kNumRigheTA>, 8> RisultatiTA{};
    std::array<std::array<double, kNumRigheSL>, 8> RisultatiSL{};
};

// Stirrups and side bars of the knee beam.
struct StaffeGinocchioScalaG {
    double TorsioneMax = 0, TaglioMax = 0;
    double AreaFerriParete = 0, AreaFerriPareteEff = 0;
    double AreaStaffe = 0;  // cm²/m
    int NumBracciStaffe = 2;
    std::array<int, 3> BracciStaffe{2, 2, 2};
    int DiametroStaffe = 0;  // mm
    double PassoStaffe = 0;  // cm
    std::string StaffeGinocchio, StaffeGinocchioSx, StaffeGinocchioDx;
    int NumFerriParete = 0, DiametroFerriParete = 0;  // both faces together, mm
    std::string ArmFeParGin, ArmFeParGinS, ArmFeParGinD;
};

// One head beam.
struct TestataScalaG {
    double MomentoCampata = 0, MomentoAppoggio = 0, Taglio = 0;  // kgm, kgm, kg
    double AreaInf = 0, AreaSup = 0;                              // required
    double AreaInfEff = 0, AreaSupEff = 0;                        // provided
    std::string ArmInf, ArmSup, ArmParete, Staffe;
    int DiametroStaffe = 0;
    double PassoStaffe = 0, AreaStaffe = 0;
    // S.L.
    double MomentoUltimo = 0, AsseNeutro = 0, VRd = 0, VRsd = 0, VRcd = 0;
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
    double MomFessQP = 0, AmpiezzaFessQP = 0, MomFessFreq = 0, AmpiezzaFessFreq = 0;
    // T.A.: span section, support section.
    double SigmaCCampata = 0, SigmaFCampata = 0, TauCampata = 0;
    double SigmaCAppoggio = 0, SigmaFAppoggio = 0, TauAppoggio = 0;
};

// Distribution bars of the slab.
struct RipartizioneScalaG {
    std::string ArmRipartizione;
    int DiametroRipartitore = 0;
    double AreaRipartitore = 0, PassoRipartitori = 0;
};

// The cantilevered step.
struct GradinoScalaG {
    double CaricoGradinoNormale = 0, MomentoGradino = 0, TaglioGradino = 0;
    double AltezzaGradino = 0, BaseMinimaGradino = 0, BaseMassimaGradino = 0;
    double AreaFerriGradino = 0, AreaFerriGradinoEff = 0;
    std::string ArmGradino, StaffeGradino;
    int DiametroGradino = 0;
    double AsseNeutroGradino = 0, MomentoUltimoGradino = 0, VRdGradino = 0, VRsdGradino = 0, VRcdGradino = 0;
    double SigCRaraGradino = 0, SigSRaraGradino = 0, SigCQPGradino = 0, SigSQPGradino = 0;
    double MomFessQPGradino = 0, AmpiezzaFessQPGradino = 0, MomFessFreqGradino = 0, AmpiezzaFessFreqGradino = 0;
    double SigmaCGradino = 0, SigmaFGradino = 0, TauGradino = 0;
};

// The landing: per joist when lightened, per metre of width when solid.
struct PianerottoloScalaG {
    double MomentoMaxPosTravetto = 0, MomentoMaxNegTravetto = 0, TaglioMaxTravetto = 0;
    double AreaInfPianerottolo = 0, AreaSupPianerottolo = 0;
    double AreaInfEff = 0, AreaSupEff = 0;
    std::string ArmInfPianerottolo;      // straight bottom bars
    std::string ArmPiegatiPianerottolo;  // bent bars: bottom in the span, top at the knee beams
    double MomentoUltimo = 0, AsseNeutro = 0, VRd = 0, VRsd = 0, VRcd = 0;
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
    double MomFessQP = 0, AmpiezzaFessQP = 0, MomFessFreq = 0, AmpiezzaFessFreq = 0;
    double SigmaC = 0, SigmaF = 0, Tau = 0;
};

// Everything the design leaves; current only with its run's outcome.
struct ProgettoScalaG {
    OpzioniProgettoScalaG Opzioni;  // those the design ran with
    FlessioneGinocchioScalaG Flessione;
    TorsioneGinocchioScalaG Torsione;
    StaffeGinocchioScalaG Staffe;
    SezioniGinocchioScalaG SezioniGinocchio;
    TestataScalaG TestataSx, TestataDx;
    RipartizioneScalaG Ripartizione;
    GradinoScalaG Gradino;
    PianerottoloScalaG Pianerottolo;
};

// The design on a run whose internal forces are done, into r.Progetto. A design that finds no
// section (a table exhausted) returns false and leaves r a failed result with its message and no
// numbers: nothing of it, nor of an earlier run, is left looking current.
bool ProgettoArmatureScalaG(RisultatiScalaG& r, const DatiScalaG& d, const OpzioniProgettoScalaG& o,
                            const MaterialiCalcolo& m);

}  // namespace dunor
