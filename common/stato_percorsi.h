#pragma once
// Paths, project names and file names of the program-wide state. Paths are kept as the program
// writes them ("C:\Dunor\", "C:\Dunor\Lavori"); rt::map_path turns them into this system's paths
// when a file is opened.
#include <string>
#include <string_view>

#include "common/stato.h"

namespace dunor {

inline constexpr const char* kSenzaNome = "Senza Nome";

// The name, without extension, that an unsaved project of the module with the extension given
// (".trc") writes its files under: report, pictures, drawings ("Senza Nome_trc.rtf"). The
// unsaved projects of all modules share the working folder's "Doc" and "Img", so the name
// carries the module's extension, and one module's report never replaces another's.
inline std::string NomeBaseSenzaNome(std::string_view estensione) {
    if (estensione.starts_with('.')) estensione.remove_prefix(1);
    return estensione.empty() ? std::string(kSenzaNome) : std::string(kSenzaNome) + "_" + std::string(estensione);
}

struct StatoPercorsi {
    std::string PercorsoProgramma;  // program folder with a final "\": the shipped data files
    std::string PercorsoConfig;     // settings folder "C:\Dunor\": Dunor.cfg, Dunor.ini, the logs
    std::string PercorsoLavori;     // working folder of the projects, without a final "\"
    std::string PercorsoScelto;     // folder of the project file last chosen in Open
    std::string NomeFile = kSenzaNome;      // project file name with its extension, no folder
    std::string NomeFileBase = kSenzaNome;  // NomeFile without its extension; NomeBaseSenzaNome unsaved
    std::string FileRelazione;      // the report file, NomeFileBase & ".rtf" in "\Doc"
    std::string FileIni = "Dunor.ini";
    std::string EstensioneModulo;   // ".trc" …: extension of the open module, empty when none
    std::string VersioneFile;       // version line of the project file or defaults block read last
    std::string VersioneProgramma;  // "1.0.0"
    bool DialogoAnnullato = false;  // the last Open or Save As dialog was cancelled
};

inline StatoPercorsi Percorsi;
inline const bool registrato_Percorsi = registra_azzeramento([] { Percorsi = {}; });

}  // namespace dunor
