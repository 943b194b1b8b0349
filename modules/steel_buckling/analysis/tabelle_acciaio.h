#pragma once
// The read-only tables of the program folder that the buckling check reads: the profile table
// "Profili.acc" (common/steel/tabella_profili.h), the ω tables of the
// three grades ("Lam36.acc", "Lam43.acc", "Lam51.acc": 7-byte records of a curve letter, a
// 16-bit slenderness and a 32-bit ω) and "Crit.acc" (20-byte records of five 32-bit reals: the
// reduction factors of curves a, b, c, d and the relative slenderness). A file that is missing
// or not a whole number of records gives no values and a message naming it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/steel/tabella_profili.h"

namespace dunor {

inline constexpr const char* kFileCritAcciaio = "Crit.acc";
inline constexpr std::size_t kRecordOmega = 7;
inline constexpr std::size_t kRecordCrit = 20;

// The values of one element of the section, as the check names them [cm, cm², cm⁴].
struct ProfiloElemento {
    std::string Nome;
    double Altezza = 0, Base = 0, SpessoreAnima = 0, SpessoreAla = 0, Area = 0;
    double DistBaricentroX = 0, DistBaricentroY = 0, DistBaricentroV = 0;
    double InerziaX = 0, InerziaY = 0, InerziaPrinc1 = 0, InerziaPrinc2 = 0;
    double RaggioX = 0, RaggioY = 0, RaggioMin = 0;
};
ProfiloElemento ElementoDaRecord(const RecordProfiloAcciaio& r);

// The ω of curve `curva` at the whole slenderness `chiave`: the last matching record of the file
// wins. Empty when no record matches; `errore` names a missing or broken file.
std::optional<double> CercaOmega(const std::filesystem::path& file, char curva, int chiave, std::string& errore);

struct RigaCrit {
    std::array<float, 4> Chi{};  // curves a, b, c, d
    float LambdaRel = 0;
};
std::vector<RigaCrit> LeggiCrit(const std::filesystem::path& file, std::string& errore);

}  // namespace dunor
