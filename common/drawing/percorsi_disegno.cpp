#include "common/drawing/percorsi_disegno.h"

#include "common/runtime/errors.h"
#include "common/runtime/paths.h"

namespace dunor {
namespace {

PercorsiDisegno& percorsi() {
    static PercorsiDisegno p;
    return p;
}

}  // namespace

void ImpostaPercorsiDisegno(PercorsiDisegno p) { percorsi() = std::move(p); }

std::string percorso_programma() {
    const auto& f = percorsi().PercorsoProgramma;
    const std::string s = f ? f() : std::string();
    if (s.empty()) rt::raise(rt::kPathNotFound, "the program folder (PercorsoProgramma) is not set");
    return s;
}

std::string percorso_config() {
    const auto& f = percorsi().PercorsoConfig;
    return f ? f() : "C:\\Dunor\\";
}

std::string percorso_lavori() {
    const auto& f = percorsi().PercorsoLavori;
    return f ? f() : "C:\\Dunor\\Lavori";
}

std::string nome_file_base() {
    const auto& f = percorsi().NomeFileBase;
    return f ? f() : "Senza Nome";
}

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
