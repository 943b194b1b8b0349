#pragma once
// The limit-state calculation report of a section: the frame (header, title, picture,
// identification, closing and saving) and the chapters of geometry and elastic data, materials,
// actions and reinforcement, and the checks of reinforced-concrete sections.
//
// The writers read only the record DatiRelazioneSezione, which the section window fills after
// the check; units as the window stores them (cm, cm², kg or daN, kg/cm², moments in force·m,
// design moments in force·cm, bar diameters in mm).
#include <string>
#include <vector>

#include "platform/ui/rich_text_box.h"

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
    double SigCUltimo = 0, SigSUltimo = 0;
    double VRd = 0, VRsd = 0, VRcd = 0, TRcd = 0, TRsd = 0, RapportoTV = 0;
    std::string Aggressivita, NomeCombinazione;
    int CombinazioneScelta = -1;  // 0 or 1: the option button selected; -1 none
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
    double SigCLimRara = 0, SigCLimQP = 0, SigSLim = 0, SigSLim2 = 0;
    double MomentoFessurazione = 0;  // force·cm
    bool SezioneFessurata = false;
    double Wd = 0, WLim1 = 0, WLim2 = 0, SigmaFerroMax = 0;
};

struct EsitoRelazioneSezione {
    bool Salvata = false;
    std::string FileRelazione;  // name only ("prova.rtf")
    std::string File;           // PercorsoLavori & "\Doc\" & FileRelazione
    int NumNonVerificate = 0;
    std::vector<std::string> ImmaginiMancanti;  // pictures left out of the report
    // Messages for the window, in order: "Una o più verifiche non sono soddisfatte!" once when a
    // check failed; "Relazione non completata: " and the cause when the report was not saved.
    std::vector<std::string> Messaggi;
};

// ---- formats and small rules shared by the writers
inline constexpr const char* kIndirizzoWeb = "www.dunor.it";
// prova.sez → prova.rtf, a.b.sez → a.rtf, "Senza Nome" → "Senza Nome.rtf".
std::string NomeFileRelazione(const std::string& NomeFile);
// "0" when v is whole, otherwise "0.0".
std::string Intero(double v);
// A dimension stored in cm printed in mm with the whole test.
std::string Millimetri(double cm);
// "dd mmm yyyy" (abbreviata) or "dd mmmm yyyy" with the Italian month names.
std::string DataRelazione(int giorno, int mese, int anno, bool abbreviata);
// The width of a text in Verdana 10 pt, in pixels of 15 twips.
double LarghezzaTesto(const std::string& s);
// "S 235      (EN 10025-2)" → "S 235 (EN 10025-2)"; the head ("S 235") in *testa.
std::string CompattaClasseAcciaio(const std::string& classe, std::string* testa = nullptr);
// Rule A of the section type: "HW"/"HU" at characters 11-12 drops the 11th; otherwise the first
// letter in capitals.
std::string TipoSezioneSL(const std::string& tipo);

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

}  // namespace dunor::relazione_sezione
