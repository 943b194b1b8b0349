#pragma once
// The check of a compressed steel member, single or built up, by the ω method: the spacing of
// the connections, the slenderness about the material axis and the (equivalent) slenderness
// about the free axis, ω from the grade's table, the stress ω·N/A; and, for battened members,
// whether the equivalent slenderness may be used at all. Units: cm, cm², cm⁴, kg, kg/cm².
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "modules/steel_buckling/analysis/acciaio_dati.h"
#include "modules/steel_buckling/analysis/tabelle_acciaio.h"

namespace dunor {

inline constexpr double kEAcciaio = 2100000;  // [kg/cm²]
inline constexpr int kChiaveOmegaMassima = 209;
inline constexpr char kCurvaOmega = 'C';

inline constexpr const char* kNonApplicabile = "La snellezza ideale non è applicabile.";
inline constexpr const char* kSceltaCollegamento = "Scegliere il tipo di collegamento.";
inline constexpr const char* kSenzaRaggioMinimo = "Profilato privo del raggio d'inerzia minimo.";
inline constexpr const char* kOmegaNonTrovato = "Coefficiente omega non trovato.";
// A slenderness beyond the ω table is beyond what the check admits: the member is not verified.
inline constexpr const char* kNonVerificato = "NON VERIFICATO";
inline constexpr const char* kProfiloNonValido =
    "Dati del profilato non validi: la verifica non dà un risultato.";
inline constexpr const char* kTroppiCollegamenti =
    "Raggio d'inerzia minimo troppo piccolo: interasse dei collegamenti non calcolabile.";
inline constexpr const char* kTensioneNonFinita =
    "Tensione non calcolabile: carico assiale troppo grande.";
// The most connections the spacing is looked for among.
inline constexpr double kMassimoDivisioni = 1000000;

struct IngressoVerifica {
    DatiAcciaio Dati;
    int CodiceCollegamento = 0;
    // Elements 1 … 8 at 0 … 7: the first n hold the chosen profile, the others are empty.
    std::array<ProfiloElemento, kMaxElementiAcciaio> Elementi{};
};

// The applicability test of the equivalent slenderness of a battened member.
struct EsitoApplicabilita {
    double Lambda = 0, LambdaRel = 0, Chi = 0, Nb = 0, Limite = 0;
    bool Applicabile = true;
    std::string Messaggio;  // kNonApplicabile or "", or a table's message
    bool Calcolato = false; // false when "Crit.acc" could not be read
};
// λ = L0 / ix(1), λ̄ = λ / (π·√(E/fy)); χ interpolated in "Crit.acc" (curve b for an I or H with
// h > 1.2·b, curve c otherwise); Nb = A(1)·fy·χ; the limit (4 − 3·N/Nb)·λ/2. A λ̄ beyond the
// table's last key counts as not applicable.
EsitoApplicabilita VerApplicabil(const ProfiloElemento& p1, double L0, double N, double fy, const std::vector<RigaCrit>& crit);

struct RisultatiVerifica {
    bool Eseguita = false;  // the slendernesses were computed (the code is known, the input sound)
    double InterasseCollegamenti = 0;  // l1
    int DivisioniCollegamenti = 0;     // k: l1 = L0 / k
    double LambdaA = 0, LambdaB = 0, Lambda1 = 0, LambdaEquivalente = 0;
    double RaggioA = 0, RaggioB = 0;   // ρa, ρb
    double LambdaMin = 0, LambdaMax = 0;
    int Chiave = 0;              // ⌈λmax⌉
    bool OmegaCalcolato = false; // ω and σ found (key within the table, both finite)
    double Omega = 0, AreaTotale = 0, SigmaAcciaio = 0, SigmaAmm = 0;
    bool Supera = false;         // σ > σamm
    // λmax beyond the last ω of the table (kChiaveOmegaMassima): no ω, and the member fails.
    bool OltreLimite = false;
    EsitoApplicabilita Applicabilita;  // battened members
    std::array<std::string, 5> Testi{};  // txtRis(0) … (4)
    std::string Messaggio;               // LB_Msg
};

// The chord rows across the free axis of a battened or laced member.
int RigheCorrenti(int composizione);

// The check. `cartella` is the program folder, where the grade's ω table and "Crit.acc" are.
// Whatever the input (a box beyond its bound, a damaged table, a load too large for the
// stress), no text shows a number that is not finite: the message says why there is none.
RisultatiVerifica TrovaLambda(const IngressoVerifica& in, const std::filesystem::path& cartella);

// The reason a member beyond the tables fails: its λmax against the limit.
std::string MessaggioOltreLimite(double lambda_max);

// ArrotondaEccesso: x when whole, else the next whole number away from zero.
double ArrotondaEccesso(double x);

}  // namespace dunor
