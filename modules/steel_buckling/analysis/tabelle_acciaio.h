#pragma once
// The read-only tables of the program folder that the buckling check reads: the profile table
// "Profili.acc" (172-byte records: a 12-character name and twenty doubles), the ω tables of the
// three grades ("Lam36.acc", "Lam43.acc", "Lam51.acc": 7-byte records of a curve letter, a
// 16-bit slenderness and a 32-bit ω) and "Crit.acc" (20-byte records of five 32-bit reals: the
// reduction factors of curves a, b, c, d and the relative slenderness). A file that is missing
// or not a whole number of records gives no values and a message naming it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dunor {

inline constexpr const char* kFileProfiliAcciaio = "Profili.acc";
inline constexpr const char* kFileCritAcciaio = "Crit.acc";
inline constexpr std::size_t kRecordProfilo = 172;
inline constexpr std::size_t kRecordOmega = 7;
inline constexpr std::size_t kRecordCrit = 20;
inline constexpr int kNumValoriProfilo = 20;

// Values of a profile record.
enum ValoreProfilo : int {
    kValH = 0, kValB = 1, kValTw = 2, kValTf = 3, kValArea = 4, kValXG = 6, kValYG = 7, kValIx = 8, kValIy = 9,
    kValIx_r = 12, kValIy_r = 13, kValIMin = 15, kValVG = 16, kValI1 = 17, kValI2 = 18,
};

struct RecordProfiloAcciaio {
    std::string Nome;  // the 12 characters as stored, blanks included
    std::array<double, kNumValoriProfilo> Valori{};
};

struct TabellaProfiliAcciaio {
    std::vector<RecordProfiloAcciaio> Profili;
    std::string Errore;  // empty when the file was read whole
};
TabellaProfiliAcciaio LeggiProfiliAcciaio(const std::filesystem::path& file);

// The names of the table whose first letter is one of the two families, in file order.
std::vector<std::string> ElencoProfili(const TabellaProfiliAcciaio& t, char famiglia1, char famiglia2);

// The values of one element of the section, as the check names them [cm, cm², cm⁴].
struct ProfiloElemento {
    std::string Nome;
    double Altezza = 0, Base = 0, SpessoreAnima = 0, SpessoreAla = 0, Area = 0;
    double DistBaricentroX = 0, DistBaricentroY = 0, DistBaricentroV = 0;
    double InerziaX = 0, InerziaY = 0, InerziaPrinc1 = 0, InerziaPrinc2 = 0;
    double RaggioX = 0, RaggioY = 0, RaggioMin = 0;
};
ProfiloElemento ElementoDaRecord(const RecordProfiloAcciaio& r);
// The first record whose 12-character name equals `nome` (padded or cut to twelve characters),
// if any.
const RecordProfiloAcciaio* CercaProfilo(const TabellaProfiliAcciaio& t, const std::string& nome);

// The ω of curve `curva` at the whole slenderness `chiave`: the last matching record of the file
// wins. Empty when no record matches; `errore` names a missing or broken file.
std::optional<double> CercaOmega(const std::filesystem::path& file, char curva, int chiave, std::string& errore);

struct RigaCrit {
    std::array<float, 4> Chi{};  // curves a, b, c, d
    float LambdaRel = 0;
};
std::vector<RigaCrit> LeggiCrit(const std::filesystem::path& file, std::string& errore);

// The message of a table that is missing or cut short.
std::string MessaggioFileTabella(const std::string& nome);

}  // namespace dunor
