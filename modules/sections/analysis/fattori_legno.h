#pragma once
// The timber data of the limit-state check: the partial factor and the factors by timber kind,
// shape and service class, the design strengths, the fire-reduced section with its design values,
// and the member data of the beam (spans, inclination, loads normal to an inclined member).
#include <array>
#include <optional>
#include <string>

#include "modules/sections/materials/materiali_sezione.h"

namespace dunor::sez {

inline constexpr const char* kMsgInclinazioneNonValida = "Inclinazione della trave non valida.";
inline constexpr const char* kMsgSezioneCarbonizzata =
    "Sezione completamente carbonizzata per la resistenza al fuoco richiesta.";
inline constexpr const char* kMsgClasseLegnoMancante = "Scegliere la classe del legno.";

struct FattoriLegno {
    float GammaMLegno = 0, VelCarbonizzazione = 0, Kfi = 0, BetaC = 0;
    float Km = 1, Kh = 1, Kcr = 1, Kdef = 0, Ksh = 1;
    double FmD = 0, FmYD = 0, FmZD = 0, FvD = 0, Ft0D = 0, Ft90D = 0, Fc0D = 0, Fc90D = 0;
    double TempoFuocoRichiesto = 0;  // t [min]
    double K0 = 0;
    float ProfCarbonizzazione = 0;   // d_char [mm]
    double ProfEfficace = 0;         // d_ef [mm]
    double GammaMFi = 1, KmodFi = 1;
    double AltezzaFi = 0, LarghezzaFi = 0, AreaFi = 0;  // the fire-reduced rectangle [cm, cm²]
    // True when a side of the reduced rectangle is not positive: the section is burnt through and
    // its fire check fails (kMsgSezioneCarbonizzata); the fire sizes are then 0.
    bool SezioneCarbonizzata = false;
    double FmFiD = 0, FmZFiD = 0, Ft0FiD = 0, Fc0FiD = 0, Ft90FiD = 0, Fc90FiD = 0, FvFiD = 0;
    double E0FiD = 0, E90FiD = 0, GFiD = 0;
    float LuceAsta = 0, LuceSbalzo = 0, LarghezzaAppoggio = 0, InclinazioneTrave = 0;
    float CaricoG1 = 0, CaricoG2 = 0, CaricoQk = 0;
    double LuceInclinata = 0;
    double CaricoG1Perp = 0, CaricoG2Perp = 0, CaricoQkPerp = 0;
    float Psi2Qk = 0;
    std::array<std::string, 4> Label1;  // β, d_char, d_ef, k_fi on the window; empty without fire
};

struct DatiFattoriLegno {
    int IndiceClasse = -1;           // of cmbLegnoSL: 0 … 13 glued laminated, 14 … 21 solid; −1 none
    ProprietaLegno Classe;           // the class record
    int ControlloQualita = 0;        // 1: "controllo qualità"
    double Kmod = 0;
    int ClasseServizio = 0;
    std::string TipoSezione;
    double Base = 0, Altezza = 0;    // [cm]
    std::string ResFuoco = "R0";     // "R0" … "R180"
    std::array<bool, 4> LatoFuoco{}; // faces exposed: top, right, bottom, left
    // TXT_Dati 32 … 38: "Luce asta:", "Luce sbalzo:", "Larghezza appoggio:", "Inclinazione
    // trave:", G1, G2, Qk; an empty box leaves its value as it was.
    std::array<std::string, 7> TestiTrave;
    bool PresenzaSbalzo = false;
    int IndiceQacc = -1;             // of cmbQacc; −1 none
};

struct EsitoFattoriLegno {
    bool valido = false;
    std::string messaggio;           // why not: kMsgInclinazioneNonValida
    // Not valid: the factors, strengths and fire section of this run, the member data (spans,
    // inclination, loads) as they were; the check refuses with the message.
    FattoriLegno f;
};

// `prima` holds the values of the previous run: what a step leaves as it was comes from there.
// A timber check needs a class (kMsgClasseLegnoMancante from VerificaClasseLegno).
EsitoFattoriLegno FattoriLegnoSezione(const DatiFattoriLegno& d, const FattoriLegno& prima);

// The message that stops a timber check without a class; empty with one.
std::optional<std::string> VerificaClasseLegno(int indice_classe);

}  // namespace dunor::sez
