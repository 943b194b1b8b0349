#pragma once
// Cross-section resistances of a steel section by the limit-state method: tension with bolt
// holes, compression, bending with holes in the tension flange, shear with torsion, shear
// buckling of the web, bending with shear, and bending with axial force for each class.
// Units: kg, cm, kg·cm, kg/cm². Only resistances and utilisation terms: the report compares.
#include <string>

#include "common/records/profilo_acciaio.h"

namespace dunor::acciaio {

struct DatiResistenze {
    // Actions: N positive in compression; moments [kg·cm]; V with the sign typed; torque [kg·m].
    double SforzoNormaleEd = 0, MomentoYEd = 0, MomentoZEd = 0, Taglio = 0, MomentoTorcente = 0;
    double Fyk = 0, Ftk = 0, Epsilon = 0;
    double Area = 0;  // area of the section outline [cm²]
    ProfiloAcciaio Profilato;
    double InerziaXi = 0;
    double GammaM0 = 1.05, GammaM1 = 1.05, GammaM2 = 1.25;
    double EAcciaio = 2100000, NuAcciaio = 0.3;
    int ClasseSezN = 0, ClasseSezM = 0, ClasseSezMN = 0;
    // Effective section of a class 4 section.
    double AreaEffN = 0, WeffY = 0, WeffZ = 0, SpostamentoAsseY = 0, SpostamentoAsseZ = 0;
    // Section constants.
    double WelY = 0, WelZ = 0, ModuloResistenteY = 0, AreaTaglio = 0, TauTorsioneMax = 0;
    // Holes: count and diameter [mm] across a flange; a doubled profile has twice the holes.
    bool PresenzaFori = false;
    int NumFori = 0;
    double DiametroFori = 0;
    bool DoppioProfilo = false;
    // Web: bearing posts at the supports, longitudinal stiffeners ("Più di due" when more than
    // two), transverse stiffener spacing a, their thickness, the longitudinal stiffeners'
    // second moment, the span and the distance e of the end-post stiffeners.
    bool MontantiAppoggio = false, IrrigiditoriLong = false, PiuDiDueIrrigLong = false;
    double DistTraIrrig = 0, SpessIrrigTrasv = 0, MInerziaIrrig = 0, LuceTrave = 0, DistMontanti = 0;
};

// The warning shown when an unstiffened web is too slender for shear; the check goes on.
extern const char* const kAvvisoAnimaSnella;

struct RisultatiResistenze {
    double NplRd = 0, NuRd = 0, NtRd = 0, NcRd = 0;
    double McRd = 0;
    bool ForiDeterminanti = false;
    double VcRd = 0, VcRdRid = 0, TauTEd = 0;
    bool VerificaTaglioAnima = false;
    bool AvvisoAnimaSnella = false;  // the warning kAvvisoAnimaSnella is due
    double AltezzaAnima = 0, Eta = 0, KTau = 0, InerziaIrrigTrasv = 0;
    bool IrrigTrasvRigidi = false, MontantiRigidi = false;
    double DistTraIrrig = 0;  // the panel length used: the span when the stiffeners are not rigid
    double LambdaW = 0, ChiW = 0, VbRd = 0;
    bool RiduzioneTaglio = false;
    double UnoMenoRho = 1;  // (1 − ρ) of the shear reduction, handed to the interaction terms
    double MVRd = 0;
    double MplYRd = 0, MplZRd = 0, MNyRd = 0, MNzRd = 0;
    double TermineMyNM = 0, TermineMzNM = 0, VerificaNMClasse12 = 0;
    double TermineNClasse3 = 0, TermineMyClasse3 = 0, TermineMzClasse3 = 0, VerificaNMClasse3 = 0;
    double TermineNClasse4 = 0, TermineMyClasse4 = 0, TermineMzClasse4 = 0, VerificaNMClasse4 = 0;
    // A resistance in a utilisation term came out zero (the axial force or the shear uses the
    // whole section): that term is unbounded and the check fails.
    bool ResistenzaNulla = false;
};

RisultatiResistenze ResistenzeSezione(const DatiResistenze& d);

}  // namespace dunor::acciaio
