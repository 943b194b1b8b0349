#pragma once
// Limit-state check of a steel member: classification, section constants, cross-section
// resistances, then flexural buckling about both axes, lateral-torsional buckling and bending
// with compression by "Metodo A" or "Metodo B". Units: kg, cm, kg·cm, kg/cm²; the moments typed
// by the user (actions, end moments) in kg·m.
#include <string>
#include <vector>

#include "common/records/profilo_acciaio.h"
#include "common/steel/classe_sezione.h"
#include "common/steel/costanti_sezione.h"
#include "common/steel/resistenze_sezione.h"

namespace dunor::acciaio {

struct DatiVerStabilita {
    // Actions as typed: N [kg] positive in compression, V [kg], moments and torque [kg·m].
    double SforzoNormale = 0, Taglio = 0, MomentoX = 0, MomentoY = 0, MomentoTorcente = 0;
    // Resultant moment of the allowable-stress pass [kg·cm]; 0 → taken from MomentoX, MomentoY.
    double MomentoRisultante = 0;
    // Section and profile.
    std::string TipoSezione;
    ProfiloAcciaio Profilato;
    double Fyk = 0, Ftk = 0;
    double Area = 0;                             // As [cm²]
    double InerziaXi = 0, InerziaEta = 0;        // principal second moments [cm⁴]
    double InerziaXOrig = 0, InerziaYOrig = 0;
    bool SezioneSimmetrica = true;
    double XBaricentro = 0, YBaricentro = 0;
    std::vector<double> XPoligono, YPoligono;
    std::vector<double> XLineaMedia, YLineaMedia;
    // Material and partial factors.
    double EAcciaio = 2100000, GAcciaio = 807692, NuAcciaio = 0.3;
    double GammaM0 = 1.05, GammaM1 = 1.05, GammaM2 = 1.25;
    // Member: buckling lengths [cm] (0: not given), end moments [kg·m], kc, the item of the
    // moment-shape combo (2: moment varying linearly between the end moments), the equivalent
    // uniform moment factors of the two axes.
    double Loy = 0, Loz = 0, Msx = 0, Mdx = 0, FattoreKc = 1;
    int IndiceCoeffKc = 0;
    double AlfaMy = 1, AlfaMz = 1;
    // Effective section of a class 4 section, filled by the caller (read only when the class
    // under compression, bending or both is 4).
    double AreaEffN = 0, WeffY = 0, WeffZ = 0, InerziaEffY = 0, InerziaEffZ = 0;
    double SpostamentoAsseY = 0, SpostamentoAsseZ = 0;
    // Holes and web stiffeners, as the resistances read them.
    bool PresenzaFori = false;
    int NumFori = 0;
    double DiametroFori = 0;
    bool DoppioProfilo = false;
    bool MontantiAppoggio = false, IrrigiditoriLong = false, PiuDiDueIrrigLong = false;
    double DistTraIrrig = 0, SpessIrrigTrasv = 0, MInerziaIrrig = 0, LuceTrave = 0, DistMontanti = 0;
};

enum class EsitoVerStabilita { Eseguita, SezioneNonProcessata, SezioneGenerica };

struct RisultatiVerStabilita {
    EsitoVerStabilita Esito = EsitoVerStabilita::SezioneNonProcessata;
    std::string Messaggio;  // the stop message of a section with no rule
    // Warnings shown while the check goes on (slenderness above 200, slender web).
    bool AvvisoSnellezza = false;
    std::string MessaggioSnellezza;
    std::vector<std::string> Avvisi;

    RisultatiClasseSez Classe;
    RisultatiCostantiSez Costanti;
    RisultatiResistenze Resistenze;

    // Design actions [kg, kg·cm] and the buckling lengths used.
    double SforzoNormaleEd = 0, TaglioEd = 0, MomentoTorcenteEd = 0, MomentoYEd = 0, MomentoZEd = 0;
    double Loy = 0, Loz = 0;
    // The actions call for the member checks (buckling, lateral-torsional buckling, interaction)
    // and a length they need was not given: those checks are not run and give no value; the
    // section's own checks are.
    bool LunghezzeMancanti = false;
    bool ProfiloChiuso = false;
    std::string MetodoStabilita;  // "Metodo A" or "Metodo B"

    // Flexural buckling (N > 0).
    double NcrYFless = 0, NcrZFless = 0;
    double LambdaRelY = 0, LambdaRelZ = 0, ChiY = 0, ChiZ = 0, ChiMin = 0, NbRd = 0;
    double LambdaY = 0, LambdaZ = 0, Snellezza = 0;  // geometric slenderness Lo / i

    // Lateral-torsional buckling (My > 0).
    double Mcr = 0, LambdaRelLT = 0, FattoreF = 0, ChiLT = 0, MbRd = 0;

    // Interaction.
    double ModuloResistenteY = 0, ModuloResistenteZ = 0, NcrY = 0, NcrZ = 0;
    double LambdaRelYInt = 0, LambdaRelZInt = 0;
    bool VerificaStabilitaEseguita = false;
    // N reached an Euler load of the interaction: the amplified term is unbounded, the check fails.
    bool SuperaCaricoCritico = false;
    // A modulus of the interaction came out zero: that term is unbounded, the check fails.
    bool ResistenzaNulla = false;
    // Method A.
    double MomentoEqY = 0, MomentoEqZ = 0;  // [kg·cm]
    double MyeqEd = 0, MzeqEd = 0;          // [kg·m]
    double TermineNStab = 0, TermineMyStab = 0, TermineMzStab = 0, TermineMyLTStab = 0;
    double SommaPressoFlessione = 0, SommaFlessoTorsionaleA = 0;
    // Method B.
    double AlfaMLT = 0, Kyy = 0, Kzz = 0, Kyz = 0, Kzy = 0;
    double TermineNB1 = 0, TermineMyB1 = 0, TermineMzB1 = 0, TermineNB2 = 0, TermineMyB2 = 0, TermineMzB2 = 0;
    double SommaB1 = 0, SommaB2 = 0;
};

// Text of the warning for a slenderness above 200.
std::string MessaggioSnellezza(double snellezza);

// Reduction factor of a buckling curve: Φ = 0.5·(1 + α·(λ − 0.2) + λ²), χ = 1/(Φ + √(Φ² − λ²)) ≤ 1.
double FattoreRiduzione(double lambda_rel, double alfa);

// Equivalent moment of method A [kg·cm] for the moment M of an axis. Linear diagram (item 2):
// 0.6·Ma − 0.4·Mb ≥ 0.4·Ma scaled by M / MR, Ma the larger end moment; any other diagram:
// 1.3 × the mean moment, within 0.75·M and M.
double MomentoEquivalente(bool lineare, double Msx, double Mdx, double M, double MR);

RisultatiVerStabilita VerStabilita(const DatiVerStabilita& d);

// The diagnostic listing of a run, one line per value (the window's hidden listing box).
std::vector<std::string> ListaDiagnostica(const RisultatiVerStabilita& r);

}  // namespace dunor::acciaio
