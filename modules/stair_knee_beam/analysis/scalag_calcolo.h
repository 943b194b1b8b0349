#pragma once
// What one run of the knee-beam stair works on: its own copy of the geometry and of the loads,
// these in design values with their characteristic twins beside them, so that the input record
// and the program-wide strengths are never changed by a run.
#include <string>

namespace dunor {

// The loads that a run factors, by the names of the input record. Units as in DatiScalaG.
struct AzioniScalaG {
    double CaricoVariabile = 0, CaricoQkGinocchioSx = 0, CaricoQkGinocchioRampa = 0, CaricoQkGinocchioDx = 0;
    double ForzaF1Var = 0, CaricoQkGradino = 0, TompagnoTestataSx = 0, TompagnoTestataDx = 0;
    double CaricoG1GinocchioSx = 0, CaricoG1GinocchioRampa = 0, CaricoG1GinocchioDx = 0;
    double CaricoG2GinocchioSx = 0, CaricoG2GinocchioRampa = 0, CaricoG2GinocchioDx = 0;
    double PesoTraveDiPiano = 0, CaricoTompagno = 0;
    double CaricoG1Rampa = 0, CaricoG1Pianerottolo = 0, CaricoG2Rampa = 0, CaricoG2Pianerottolo = 0;
    double ForzaF1Perm = 0, ForzaF1Tompagno = 0, ForzaF1 = 0, ForzaF2 = 0, MomentoM1 = 0, MomentoM2 = 0;
    double CaricoG1Gradino = 0, CaricoG2Gradino = 0, PesoTraveTestataSx = 0, PesoTraveTestataDx = 0;

    bool operator==(const AzioniScalaG&) const = default;
};

// The strengths of the method chosen, as the caller's material routine left them [kg/cm²].
struct MaterialiCalcoloScalaG {
    double Fcd = 0, Fyd = 0, Ecm = 0;
};

// The combination factors of load category 2 and the method of the run.
struct OpzioniCalcoloScalaG {
    double Psi0 = 0.7, Psi1 = 0.5, Psi2 = 0.3;
};

struct ScalaGCalcolo {
    int MetodoCalcolo = 0;  // 1 limit states, otherwise allowable stresses
    AzioniScalaG Azioni;    // design values
    AzioniScalaG Car;       // characteristic values

    // Partial factors of the method.
    double CoeffG1 = 1, CoeffG2 = 1, CoeffQ = 1, CoeffG1Fav = 1, CoeffG2Fav = 1, CoeffQFav = 1;
    // The strength pair the design reads: Fyd and Fcd by limit states, the allowable ones else.
    double SigmaFeAmm = 0, SigmaCAmm = 0;
    double InerziaTraveGinocchio = 0;  // [m⁴]
    double ModuloElasticoCls = 0;      // [kg/m²]

    // Knee beam [cm]: cantilevers as they act (0 when dropped), the span and its stretches, the
    // distances from each support axis to the inner and outer face of its column.
    double LuceSbalzoSx = 0, LuceSbalzoDx = 0;
    double LuceSbalzoSxCasella = 0, LuceSbalzoDxCasella = 0;  // as the boxes give them
    double LuceComplessiva = 0, LucePianerottoloSx = 0, LuceRampa = 0, LucePianerottoloDx = 0;
    double FiloInternoSx = 0, FiloInternoDx = 0, FiloEsternoSx = 0, FiloEsternoDx = 0;

    // Design line loads of the three stretches [kg/m] and of the head beams.
    double CaricoGinocchioSx = 0, CaricoGinocchioRampa = 0, CaricoGinocchioDx = 0;
    double CaricoTestataSx = 0, CaricoTestataDx = 0;
    // Point actions: design values from Azioni, abscissas from the left support axis [cm].
    double AscissaF1 = 0, AscissaF2 = 0, AscissaM1 = 0, AscissaM2 = 0;
};

}  // namespace dunor
