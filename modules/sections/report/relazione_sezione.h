#pragma once
// The calculation reports of a section, by limit states and by allowable stresses: the frame
// (header, title, picture, identification, closing and saving) and the chapters of geometry and
// elastic data, materials, actions and reinforcement, and the checks.
//
// The writers read only the record DatiRelazioneSezione, which the section window fills after
// the check; units as the window stores them (cm, cm², kg or daN, kg/cm², moments in force·m,
// design moments in force·cm, bar diameters in mm).
#include <string>
#include <vector>

#include "common/report/testo_relazione.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {
struct MaterialiCalcolo;
using StatoMateriali = MaterialiCalcolo;
}

namespace dunor::relazione_sezione {

struct BarraRelazione {
    double X = 0, Y = 0;  // cm
    int Diametro = 0;     // mm
};

struct ProfiloRelazione {
    std::string Nome;  // shape or family text, blanks around it ignored
    double Base = 0, Altezza = 0, SpessoreAla = 0, SpessoreAnima = 0, RaggioRaccordo = 0;
    double BaseSup = 0, BaseInf = 0, SpessoreAlaSup = 0, SpessoreAlaInf = 0, SpessoreSin = 0, SpessoreDes = 0;
    double RaggioBordo = 0;
    int NumLati = 0;
    double DistBaricentroY = 0, DistBaricentroX = 0;
    double ModuloPlasticoY = 0, ModuloPlasticoZ = 0, CostanteTorsione = 0, CostanteIngobbamento = 0;
};

// The results of the steel classification, resistance and stability checks that the report of a
// steel section prints (forces [force], moments [force·cm] unless said, moduli [cm³]).
struct RisultatiAcciaioRelazione {
    bool Calcolati = false;  // false: the checks were not run; the report says so, no numbers
    // The member checks (buckling, lateral-torsional, interaction) were not run for want of the
    // buckling lengths: one line says so, no number of theirs is printed.
    bool LunghezzeMancanti = false;

    // classes and partial factors
    int ClasseSezN = 0, ClasseSezM = 0, ClasseSezMN = 0, ClasseSezione = 0;
    double Epsilon = 0;
    double GammaM0 = 0, GammaM1 = 0, GammaM2 = 0;
    double SforzoNormaleEd = 0;  // design axial force [force]
    // effective section of class 4
    double AreaEffN = 0, WeffY = 0, WeffZ = 0;
    // resistances
    double NcRd = 0, NtRd = 0, NplRd = 0, NuRd = 0;
    double McRd = 0, MNyRd = 0, MNzRd = 0;
    double AreaTaglio = 0, VcRd = 0, VcRdRid = 0;  // [cm²], [force]
    double WResY = 0, WResZ = 0;
    bool ForiNonTrascurabili = false, RiduzioneTaglio = false;
    int PresenzaFori = 0;
    std::string NumFori, FiFori;  // the texts of the holes' boxes
    // terms of the resistance conditions
    double TermineMyBiax = 0, TermineMzBiax = 0, SommaBiax = 0;
    double TermineNElastica = 0, TermineMyElastica = 0, TermineMzElastica = 0, SommaElastica = 0;
    double TermineNEfficace = 0, TermineMyEfficace = 0, TermineMzEfficace = 0, SommaEfficace = 0;
    // flexural buckling
    double Loy = 0, Loz = 0;  // buckling lengths about y and z [cm]
    double LambdaY = 0, LambdaZ = 0, NcrY = 0, NcrZ = 0, ChiY = 0, ChiZ = 0, NbRd = 0;
    // lateral-torsional buckling
    double LambdaLT = 0, ChiLT = 0, Mcr = 0, MbRd = 0;
    // bending and compression
    bool StabilitaVerificabile = false;
    std::string MetodoStabilita;  // "Metodo A", "Metodo B"
    double MyeqEd = 0, MzeqEd = 0;  // [force·m]
    double TermineNStab = 0, TermineMyStab = 0, TermineMyLTStab = 0, TermineMzStab = 0;
    double TermineNStabB1 = 0, TermineMyStabB1 = 0, TermineMzStabB1 = 0;
    double TermineNStabB2 = 0, TermineMyStabB2 = 0, TermineMzStabB2 = 0;
    // web panels in shear
    int MontantiAppoggio = 0, IrrigiditoriLong = 0;
    double MInerziaIrrig = 0, DistMontanti = 0;  // [cm⁴], [cm]
    double AltezzaAnima = 0, Eta = 0, KTau = 0, LambdaW = 0, ChiW = 0, VbRd = 0, InerziaIrrigTrasv = 0;
};

struct DatiRelazioneSezione {
    // ---- frame
    std::string PercorsoLavori;            // working folder, program path ("C:\\Lavori")
    std::string NomeFile = "Senza Nome";   // project file name
    std::string NomeFileBase = "Senza Nome";
    int StampaIntest = 0;
    std::string Committente, Intestazione;
    int StampaCoordVer = 0;
    int InserisciDominio = 0;
    std::string UMForza = "[kg";
    FontRelazione Font;                     // the report settings' symbol fonts
    std::string TipoVerifica = "SLU_PresFles";
    std::string Materiale = "Calcestruzzo";  // "Calcestruzzo", "Acciaio"
    std::string TipoSezione;
    int EscludiFerri = 0;
    int Giorno = 1, Mese = 1, Anno = 2026;  // today's date for the signature

    // ---- geometry and elastic data
    ProfiloRelazione Profilato;
    double BaseInferiore = 0, Altezza = 0;
    int Parziale = 0, SezReagente = 0;
    double AreaSezione = 0, Area = 0, MomentoStaticoY = 0, MomentoStaticoZ = 0;
    double InerziaXOrig = 0, InerziaYOrig = 0, MomentoCentrifugo = 0, InerziaXi = 0, InerziaEta = 0;
    double AngoloAssePrinc = 0, AngoloAsseEta = 0, AngoloAsseNeutro = 0;  // radians
    double RaggioXi = 0, RaggioEta = 0;
    double WelY = 0, WelZ = 0;  // steel
    double CoeffOmog = 15, CopriferroSup = 0, CopriferroInf = 0;
    int ArmaturaPerimetrale = 0;
    std::vector<double> XPoligono, YPoligono;  // vertices 1..n as 0..n-1
    std::vector<BarraRelazione> FerriSup, FerriInf;
    std::string StringaFerriSup, StringaFerriInf;  // "3ø16" and the like

    // ---- materials
    std::string ClasseCls, TipoAcciaio, LegameAcciaio;
    double Ecm = 0, Rck = 0, Fck = 0, Fcd = 0, Fcfm = 0, Fctd = 0, Fbk = 0, Fbd = 0;
    double EAcciaio = 0, Fyk = 0, Fyd = 0, EpsYd = 0, EpsUd = 0, KAcciaio = 0;
    int OpzLegameAcciaio = 0;
    double EpsC2 = 0, EpsCu = 0;
    double KSigCRara = 0, KSigCQP = 0, KSigS2 = 0, RiduzioneSpessore = 1;
    std::string ClasseAcciaio;           // structural steel grade (compacted when printed)
    double FykAcciaio = 0, FtkAcciaio = 0;  // structural steel

    // ---- actions and reinforcement
    double MomentoX = 0;  // input moment [force·m], signed
    double MomentoYEd = 0, MomentoZEd = 0;  // design moments [force·cm]
    double SforzoNormale = 0, Taglio = 0, MomentoTorcente = 0;
    double AreaStaffe = 0, PassoStaffe = 0;
    bool StaffeVerificate = true;
    std::string DiametroStaffe = "8", BracciStaffe = "2";  // the stirrup dialog's texts

    // ---- checks
    bool ParzialeAbilitato = false;  // the "partialised" box is enabled
    double SigmaMax = 0, SigmaMin = 0;
    double MomentoUltimo = 0, SforzoNormaleUltimo = 0, GradoSicurezza = 0;
    std::string DidascaliaGrado = "Grado di sicurezza (N=cost)";
    double YAsseNeutro = 0, EpsCSup = 0, EpsSSup = 0, EpsSInf = 0, EpsCInf = 0;
    // The limit-state check left the whole section compressed (its neutral axis at or below the
    // far edge, kilometres down under a nearly centred force) or the whole of it stretched (the
    // axis above the near edge): no depth a reader can use.
    bool TuttaCompressa = false, TuttaTesa = false;
    double SigCUltimo = 0, SigSUltimo = 0;
    double VRd = 0, VRsd = 0, VRcd = 0, TRcd = 0, TRsd = 0, RapportoTV = 0;
    std::string Aggressivita, NomeCombinazione;
    int CombinazioneScelta = -1;  // 0 or 1: the option button selected; -1 none
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
    double SigCLimRara = 0, SigCLimQP = 0, SigSLim = 0, SigSLim2 = 0;
    double MomentoFessurazione = 0;  // force·cm
    bool SezioneFessurata = false;
    double Wd = 0, WLim1 = 0, WLim2 = 0, SigmaFerroMax = 0;

    // ---- allowable-stress report (concrete, plain concrete, steel and timber) ----
    double MomentoY = 0;                // input moment about Y [force·m], signed
    double MomentoRisultante = 0;       // resultant bending moment [force·cm]; 0: no bending
    double YBaricentro = 0;             // centroid of the reacting section [cm]
    double DistanzaAsseNeutro = 0;      // neutral axis from the most compressed fibre [cm]
    double AltezzaFlessione = 0;        // depth normal to the neutral axis [cm]
    double TauDaTaglio = 0, TauDaTorsione = 0, TensioneIdeale = 0;  // [force/cm²]
    // allowable stresses [force/cm²]
    double SigmaCAmm = 0, SigmaFeAmm = 0, TauC0 = 0, TauC1 = 0, TauTorsione = 0;
    double SigmaAmmAcciaio = 0, TauAmmAcciaio = 0;
    std::string TipoLegnameTA, CategoriaLegno;
    double SigmaTAmmLegno = 0, SigmaCAmmLegno = 0, SigmaFAmmLegno = 0, TauAmmLegno = 0;

    // ---- steel section by limit states: classes, resistances, stability ----
    RisultatiAcciaioRelazione Acciaio;

    // ---- timber by limit states: the values the timber report prints, as the timber check
    // (VerificaLegnoSL) and the timber factors leave them. Filled by RiempiRelazioneLegno.
    // False until a timber check that ran fills the block: the report then prints no verdict.
    bool LegnoCalcolato = false;
    std::string TipoTorsione;          // "NonDefinite" and "NO_SezioniSottili" give a warning
    double InerziaTorsionale = 0, ModuloTorsionale = 0, WyMin = 0, WzMin = 0;
    struct ClasseLegnoRelazione {
        std::string NomeClasse;  // "Legno lamellare GL24h" and the like
        double E0Medio = 0, E005 = 0, E90Medio = 0, GMedio = 0, RhoK = 0, RhoMedia = 0;
        double FmK = 0, Ft0K = 0, Ft90K = 0, Fc0K = 0, Fc90K = 0, FvK = 0;
    } ClasseLegno;
    double Kmod = 0, Kh = 1, Km = 1, Ksh = 1, GammaMLegno = 0;
    int ClasseServizio = 0, ControlloQualita = 0;
    std::string ClasseDurataCarico;
    double FmD = 0, Ft0D = 0, Ft90D = 0, Fc0D = 0, Fc90D = 0, FvD = 0;
    // strength
    double SigmaT0D = 0, SigmaC0D = 0, SigmaC90D = 0, SigmaMyD = 0, SigmaMzD = 0, TauD = 0, TauTorD = 0;
    double F90d = 0, LarghezzaAppoggio = 0, LuceSbalzo = 0, InclinazioneTrave = 0, QFondamentale = 0, Kc90 = 0;
    double VerCompressioneOrtogonale = 0, VerFlessione1 = 0, VerFlessione2 = 0;
    double VerTensoFlessione1 = 0, VerTensoFlessione2 = 0, VerPressoFlessione1 = 0, VerPressoFlessione2 = 0;
    double VerTaglioTorsione = 0;
    // stability
    double LuceAsta = 0, CaricoG1 = 0, CaricoG2 = 0, CaricoQk = 0;  // [cm], [force/m]
    int VincoliXY = 0, VincoliXZ = 0;
    double LunghEfficace = 0, SigmaMCrit = 0, LambdaRelM = 0, KcritM = 1;
    double LunghLiberaY = 0, LunghLiberaZ = 0, LambdaRelC = 0, LambdaRelCY = 0, LambdaRelCZ = 0;
    double KcritC = 1, KcritCY = 1, KcritCZ = 1;
    double VerStabLaterale = 0, VerInstabTensoFlessione = 0, VerInstabFlessDeviata = 0, VerInstabFlessDeviata2 = 0;
    double VerInstabTensoFlessDeviata = 0, VerInstabTensoFlessDeviata2 = 0, VerInstabColonna = 0;
    double VerInstabPressoFlessioneY = 0, VerInstabPressoFlessioneZ = 0;
    double VerInstabPressoFlessione = 0, VerInstabPressoFlessione2 = 0, VerInstabPressoFlessione3 = 0,
           VerInstabPressoFlessione4 = 0;
    // deflection [mm]
    double Kdef = 0, FrecciaIstMax = 0, FrecciaFinMax = 0, FrecciaIstG = 0, FrecciaIstQ = 0, FrecciaIstTot = 0;
    double FrecciaFinG = 0, FrecciaInizQP = 0, FrecciaCreep = 0, FrecciaFinQ = 0, FrecciaFinTot = 0;
    // fire
    std::string ResFuoco = "R0";
    bool LatoFuoco[4] = {false, false, false, false};  // top, right, bottom, left
    bool SezioneCarbonizzata = false;                  // the required time burns the section through
    double TempoFuocoRichiesto = 0, Kfi = 0, GammaMFi = 0, KmodFi = 0, K0 = 0;
    double VelCarbonizzazione = 0, ProfCarbonizzazione = 0, ProfEfficace = 0;  // mm/min, mm
    double LarghezzaFi = 0, AltezzaFi = 0, AreaFi = 0, WyFi = 0, WzFi = 0;
    double NdFi = 0, VdFi = 0, MydFi = 0, MzdFi = 0, MtordFi = 0;  // force, force·cm
    double E0FiD = 0, E90FiD = 0, GFiD = 0;
    double FmFiD = 0, Ft0FiD = 0, Ft90FiD = 0, Fc0FiD = 0, Fc90FiD = 0, FvFiD = 0;
    double SigmaT0FiD = 0, SigmaC0FiD = 0, SigmaMyFiD = 0, SigmaMzFiD = 0, TauFiD = 0, TauTorFiD = 0;
    double VerFlessioneFi1 = 0, VerFlessioneFi2 = 0, VerTensoFlessioneFi1 = 0, VerTensoFlessioneFi2 = 0;
    double VerPressoFlessioneFi1 = 0, VerPressoFlessioneFi2 = 0, VerTaglioTorsioneFi = 0;
    // ---- end of the timber block
};

struct EsitoRelazioneSezione {
    bool Salvata = false;
    std::string FileRelazione;  // name only ("prova.rtf")
    std::string File;           // PercorsoLavori & "\Doc\" & FileRelazione
    int NumNonVerificate = 0;
    // The largest ratio of action to resistance among the steel checks written (unbounded when
    // one had no resistance); 0 for the other writers.
    double RapportoMassimo = 0;
    std::vector<std::string> ImmaginiMancanti;  // pictures left out of the report
    // Messages for the window, in order: the warnings written while the checks were reported (the
    // steel stability methods); "Una o più verifiche non sono soddisfatte!" once when a check
    // failed; "Relazione non completata: " and the cause when the report was not saved.
    std::vector<std::string> Messaggi;
};

// ---- formats and small rules shared by the writers
inline constexpr const char* kIndirizzoWeb = "www.dunor.it";
// prova.sez → prova.rtf, a.b.sez → a.rtf, "Senza Nome" → "Senza Nome.rtf".
// The material constants of the open project into the record, as the writers print them.
void CopiaMateriali(DatiRelazioneSezione& d, const StatoMateriali& m);

std::string NomeFileRelazione(const std::string& NomeFile);
// An unsaved project's ("Senza Nome") is its base name, which carries the module's extension,
// and ".rtf" ("Senza Nome_sez.rtf"); a saved one's as above.
std::string NomeFileRelazione(const std::string& NomeFile, const std::string& NomeFileBase);
// "0" when v is whole, otherwise "0.0".
std::string Intero(double v);
// A dimension stored in cm printed in mm with the whole test.
std::string Millimetri(double cm);
// A value the user typed (a size, a cover, an action): as typed, every decimal it holds.
std::string Digitato(double v);
// "dd mmm yyyy" (abbreviata) or "dd mmmm yyyy" with the Italian month names.
std::string DataRelazione(int giorno, int mese, int anno, bool abbreviata);
// The width of a text in Verdana 10 pt, in pixels of 15 twips.
double LarghezzaTesto(const std::string& s);
// "S 235      (EN 10025-2)" → "S 235 (EN 10025-2)"; the head ("S 235") in *testa.
std::string CompattaClasseAcciaio(const std::string& classe, std::string* testa = nullptr);
// The text with its first letter in capitals.
std::string Maiuscola(const std::string& testo);
// Rule A of the section type: "HW"/"HU" at characters 11-12 drops the 11th; otherwise the first
// letter in capitals.
std::string TipoSezioneSL(const std::string& tipo);

// Rule B (timber report): the "HW"/"HU" case of rule A; "a T…", "a L…", "a C…" as a "T"…;
// "a doppio T" as a doppio "T"; otherwise the first letter in capitals.
std::string TipoSezioneLegno(const std::string& tipo);

// The bending coefficient r(h) of timber by allowable stresses, h in cm.
void ValutaCoefNonLineare(double h, double& r);

// The size in pixels of the report picture of a section whose extremes are XMin..XMax,
// YMin..YMax [cm], drawn at s cm a pixel: 150-pixel margins left and right, 40 above and below.
struct DimensioniImmagine {
    int Larghezza = 0, Altezza = 0;
};
inline constexpr int kMargineImgX = 150, kMargineImgY = 40;
DimensioniImmagine DimensioniImmagineRelazione(double XMin, double XMax, double YMin, double YMax, double s);

// ---- the writer
// Rewrites the whole box with the limit-state report of d (concrete or steel section), saves it
// as PercorsoLavori & "\Doc\" & FileRelazione (through a temporary file), and says what happened.
// A missing or unreadable picture is left out with "(immagine non disponibile)". Any other
// failure removes the earlier report file, so that no report of another state is shown.
EsitoRelazioneSezione CreaFileRTF_SL(platform::RichTextBox& box, const DatiRelazioneSezione& d);
// The same for the allowable-stress report of a concrete, steel or timber section.
EsitoRelazioneSezione CreaFileRTF_TA(platform::RichTextBox& box, const DatiRelazioneSezione& d);

// The same for a timber section checked by limit states: frame, geometry, timber class and
// design strengths, actions, then the strength, stability, deflection and fire checks. The two
// torsion warnings ("Attenzione!") come first in Messaggi.
EsitoRelazioneSezione CreaFileRTF_Legno(platform::RichTextBox& box, const DatiRelazioneSezione& d);

}  // namespace dunor::relazione_sezione
