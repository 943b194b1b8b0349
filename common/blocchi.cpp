#include "common/blocchi.h"

#include "runtime/errors.h"

namespace dunor {

std::vector<std::string> RigheDelFile(const std::filesystem::path& file) {
    rt::TextFileReader f(file);
    std::vector<std::string> righe;
    while (!f.at_end()) righe.push_back(f.read_line());
    return righe;
}

std::optional<Blocco> TrovaBlocco(const std::vector<std::string>& righe, std::string_view intestazione, std::size_t da,
                                  IntestazioneNota nota) {
    for (std::size_t i = da; i < righe.size(); ++i) {
        if (righe[i] != intestazione) continue;
        std::size_t fine = i + 1;
        while (fine < righe.size() && !nota(righe[fine])) ++fine;
        return Blocco{i, fine};
    }
    return std::nullopt;
}

void CopiaSostituendoBlocco(rt::TextFileWriter& w, const std::vector<std::string>& righe, std::size_t da,
                            std::string_view intestazione, IntestazioneNota nota, const std::function<void()>& corpo) {
    const std::optional<Blocco> b = TrovaBlocco(righe, intestazione, da, nota);
    for (std::size_t i = da; i < righe.size(); ++i) {
        if (b && i > b->intestazione && i < b->fine) continue;
        w.write_line(righe[i]);
        if (b && i == b->intestazione) corpo();
    }
    if (!b) {
        w.write_line(intestazione);
        corpo();
    }
}

void ControllaFineBlocco(const rt::TextFileReader& f, const Blocco& b, std::string_view intestazione) {
    if (f.lines_read() > b.fine)
        rt::raise(rt::kPastEndOfFile, "block " + std::string(intestazione) + " of \"" + f.path().string() +
                                          "\" ends at line " + std::to_string(b.fine) + ", its reading went on to line " +
                                          std::to_string(f.lines_read()));
}

}  // namespace dunor
