#include "modules/inverted_beam/reinforcement/file_armatura_rov.h"

namespace dunor {

FormatoArmature FormatoArmaturaRov() { return FormatoArmatureConStaffe(&FerriLongTab::RiservaFerro3); }

void SalvaConfigFerriRov(rt::TextFileWriter& f) { ScriviCorpoArmature(f, FormatoArmaturaRov()); }

EsitoCaricaArmatura CaricaArmaturaRov(const std::filesystem::path& file) {
    return CaricaFileArmature(file, kNomeFinestraTraveRov, FormatoArmaturaRov());
}

std::optional<VoceFinestraGrafici> VoceGraficiRov(std::string_view voce) {
    if (voce == "Momento Resistente") return VoceFinestraGrafici{3, "Aggiorna Momento Resistente"};
    if (voce == "Taglio Resistente") return VoceFinestraGrafici{1, "Aggiorna Taglio Resistente"};
    if (voce == "Distinta Staffe") return VoceFinestraGrafici{2, "Aggiorna Distinta Staffe"};
    return std::nullopt;
}

}  // namespace dunor
