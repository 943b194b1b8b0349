#include "runtime/errors.h"

#include <utility>

namespace dunor::rt {

std::string_view error_description(int number) {
    switch (number) {
        case kInvalidCall: return "Chiamata di routine o argomento non validi";
        case kOverflow: return "Overflow";
        case kOutOfMemory: return "Memoria esaurita";
        case kSubscript: return "Indice non compreso nell'intervallo";
        case kDivisionByZero: return "Divisione per zero";
        case kTypeMismatch: return "Tipo non corrispondente";
        case kBadFileName: return "Nome o numero di file non valido";
        case kFileNotFound: return "Impossibile trovare il file";
        case kDeviceIo: return "Errore di I/O della periferica";
        case kBadRecordLength: return "Lunghezza del record non valida";
        case kDiskFull: return "Disco pieno";
        case kPastEndOfFile: return "Input oltre la fine del file";
        case kBadRecordNumber: return "Numero di record non valido";
        case kAccessError: return "Errore di accesso al percorso/file";
        case kPathNotFound: return "Impossibile trovare il percorso";
        default: return "Errore definito dall'applicazione o dall'oggetto";
    }
}

Error::Error(int number, std::string detail)
    : std::runtime_error("error " + std::to_string(number) + " (" +
                         std::string(error_description(number)) + "): " + detail),
      number_(number),
      detail_(std::move(detail)) {}

Error::Error(int number, std::string detail, std::string reason) : Error(number, std::move(detail)) {
    reason_ = std::move(reason);
}

void raise(int number, std::string detail) { throw Error(number, std::move(detail)); }
void raise(int number, std::string detail, std::string reason) {
    throw Error(number, std::move(detail), std::move(reason));
}

}  // namespace dunor::rt
