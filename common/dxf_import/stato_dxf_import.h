#pragma once
// DXF import group of the program-wide state: the file the section module chose, and whether
// the last reading failed (with the message the window shows).
#include <string>

#include "common/stato.h"

namespace dunor {

struct StatoImportazioneDXF {
    std::string PercorsoDXFImport;  // full name of the DXF file to import
    bool ErroreDXF = false;         // the last reading or chaining failed
    std::string MessaggioDXF;       // "File DXF non valido." when it did; the window shows it
};

inline StatoImportazioneDXF ImportazioneDXF;
inline const bool registrato_ImportazioneDXF =
    registra_azzeramento([] { ImportazioneDXF = {}; });

}  // namespace dunor
