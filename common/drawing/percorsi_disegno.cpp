#include "common/drawing/percorsi_disegno.h"

#include "runtime/errors.h"
#include "runtime/paths.h"
#include "common/stato_percorsi.h"

namespace dunor {

std::string percorso_programma() {
    if (Percorsi.PercorsoProgramma.empty())
        rt::raise(rt::kPathNotFound, "the program folder (PercorsoProgramma) is not set");
    return Percorsi.PercorsoProgramma;
}

std::string percorso_config() { return Percorsi.PercorsoConfig.empty() ? "C:\\Dunor\\" : Percorsi.PercorsoConfig; }

std::string percorso_lavori() { return Percorsi.PercorsoLavori.empty() ? "C:\\Dunor\\Lavori" : Percorsi.PercorsoLavori; }

std::string nome_file_base() { return Percorsi.NomeFileBase; }

std::string join_program_path(const std::string& folder, const std::string& name) {
    const bool windows = !folder.starts_with('/');
    const char sep = windows ? '\\' : '/';
    std::string s = folder;
    while (!s.empty() && (s.back() == '\\' || s.back() == '/')) s.pop_back();
    if (s.empty() && !windows) return "/" + name;
    return s.empty() ? name : s + sep + name;
}

std::filesystem::path file_in(const std::string& folder, const std::string& name) {
    return rt::map_path(join_program_path(folder, name));
}

}  // namespace dunor
