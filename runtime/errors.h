#pragma once
// The run-time errors of the system: an exception that carries the classic error number and its
// Italian description (what the program log and the user see) plus an English detail naming the
// offending value (what a developer needs). Calculation code raises them where a result would
// otherwise become inf, NaN or an out-of-range access.
#include <stdexcept>
#include <string>
#include <string_view>

namespace dunor::rt {

// The error numbers this system raises, with the classic numbering.
inline constexpr int kInvalidCall = 5;       // "Chiamata di routine o argomento non validi"
inline constexpr int kOverflow = 6;          // "Overflow"
inline constexpr int kOutOfMemory = 7;       // "Memoria esaurita"
inline constexpr int kSubscript = 9;         // "Indice non compreso nell'intervallo"
inline constexpr int kDivisionByZero = 11;   // "Divisione per zero"
inline constexpr int kTypeMismatch = 13;     // "Tipo non corrispondente"
inline constexpr int kBadFileName = 52;      // "Nome o numero di file non valido"
inline constexpr int kFileNotFound = 53;     // "Impossibile trovare il file"
inline constexpr int kDeviceIo = 57;         // "Errore di I/O della periferica"
inline constexpr int kBadRecordLength = 59;  // "Lunghezza del record non valida"
inline constexpr int kDiskFull = 61;         // "Disco pieno"
inline constexpr int kPastEndOfFile = 62;    // "Input oltre la fine del file"
inline constexpr int kBadRecordNumber = 63;  // "Numero di record non valido"
inline constexpr int kAccessError = 75;      // "Errore di accesso al percorso/file"
inline constexpr int kPathNotFound = 76;     // "Impossibile trovare il percorso"

// The Italian description of an error number; "Errore definito dall'applicazione o dall'oggetto"
// for a number this system never raises.
std::string_view error_description(int number);

class Error : public std::runtime_error {
public:
    // detail: English, names the offending value ("cint: 40000 outside -32768..32767").
    Error(int number, std::string detail);
    // reason: Italian, what the user is told the step failed on and what to correct ("la
    // profondità delle pignatte vale 0 cm: …"); empty when the error has no words of its own.
    Error(int number, std::string detail, std::string reason);

    int number() const { return number_; }
    std::string_view description() const { return error_description(number_); }
    const std::string& detail() const { return detail_; }
    const std::string& reason() const { return reason_; }

private:
    int number_;
    std::string detail_;
    std::string reason_;
};

[[noreturn]] void raise(int number, std::string detail);
[[noreturn]] void raise(int number, std::string detail, std::string reason);

}  // namespace dunor::rt
