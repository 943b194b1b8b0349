#pragma once
// The profile table "Profili.acc" of the program folder, read by both steel modules: 172-byte
// records of a 12-character name and twenty doubles [cm, cm², cm⁴], no header. The first letter
// of a name is its family: "L" angles, "T" tees, "U" channels, "I" IPE and IPN, "H" HEA, HEB,
// HEM. A file that is missing or not a whole number of records, or holding a record with a value
// that is not a finite number of at least 0, gives no profiles and a message naming it (and the
// record).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dunor {

inline constexpr const char* kFileProfiliAcciaio = "Profili.acc";
inline constexpr std::size_t kRecordProfilo = 172;
inline constexpr int kNumValoriProfilo = 20;

// Values of a profile record, 0-based after the name (value i at byte offset 12 + 8 i).
enum ValoreProfilo : int {
    kValH = 0, kValB = 1, kValTw = 2, kValTf = 3, kValArea = 4, kValXG = 6, kValYG = 7, kValIx = 8, kValIy = 9,
    kValIx_r = 12, kValIy_r = 13, kValIMin = 15, kValVG = 16, kValI1 = 17, kValI2 = 18,
    kValRaggio = 19,  // root radius between web and flanges (offset 164)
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

// The names of the table whose first letter is one of the two families, in file order, as
// stored (12 characters).
std::vector<std::string> ElencoProfili(const TabellaProfiliAcciaio& t, char famiglia1, char famiglia2);

// The first record whose 12-character name equals `nome` (padded or cut to twelve characters),
// if any.
const RecordProfiloAcciaio* CercaProfilo(const TabellaProfiliAcciaio& t, const std::string& nome);

// The whole of a file of `lunghezza`-byte records, or nothing (with the message of
// MessaggioFileTabella in `errore`) when it is missing, empty or not a whole number of records.
std::optional<std::string> LeggiFileRecord(const std::filesystem::path& file, std::size_t lunghezza,
                                           std::string& errore);
// The message of a table that is missing or cut short.
std::string MessaggioFileTabella(const std::string& nome);
// The message of a table with a damaged record: the file, the record's number (from 1), its name.
std::string MessaggioRecordProfilo(const std::string& file, std::size_t numero, const std::string& nome);

}  // namespace dunor
