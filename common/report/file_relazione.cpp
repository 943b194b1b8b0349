#include "common/report/file_relazione.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "common/report/testo_relazione.h"
#include "runtime/errors.h"
#include "runtime/paths.h"

namespace dunor {

namespace {

constexpr const char* kEtichetta = "Posizione file:\t";

// Characters (the document's positions) in a UTF-8 text: one for each character, as text()
// counts them.
long caratteri(const std::string& utf8, std::size_t fino_a) {
    long n = 0;
    for (std::size_t i = 0; i < fino_a && i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++n;
    return n;
}

// Where the position to replace begins and how long it is, in characters; nullopt without one.
std::optional<std::pair<long, long>> posizione(const std::string& testo, const std::string& vecchia) {
    const std::string cercato = kEtichetta + vecchia;
    std::size_t at = testo.find(cercato);
    // The whole position, up to the end of its line: a longer name that begins the same is
    // another file.
    while (at != std::string::npos) {
        const std::size_t fine = at + cercato.size();
        if (fine == testo.size() || testo[fine] == '\r' || testo[fine] == '\n' || testo[fine] == '\v') break;
        at = testo.find(cercato, at + 1);
    }
    if (at == std::string::npos) return std::nullopt;
    return std::pair{caratteri(testo, at + std::string(kEtichetta).size()), caratteri(vecchia, vecchia.size())};
}

}  // namespace

bool CambiaPosizioneFile(platform::RichDocument& doc, const std::string& vecchia, const std::string& nuova) {
    const auto p = posizione(doc.text(), vecchia);
    if (!p) return false;
    doc.set_sel_start(p->first);
    doc.set_sel_length(p->second);
    doc.set_sel_text(nuova);
    doc.set_sel_start(0);
    return true;
}

bool CambiaPosizioneFile(platform::RichTextBox& box, const std::string& vecchia, const std::string& nuova) {
    const auto p = posizione(box.Text(), vecchia);
    if (!p) return false;
    box.SetSelStart(p->first);
    box.SetSelLength(p->second);
    box.SetSelText(nuova);
    box.SetSelStart(0);
    return true;
}

bool PortaRelazione(const std::string& da, const std::string& a, const std::string& vecchia, const std::string& nuova,
                    std::string* errore) {
    platform::RichDocument doc;
    if (!doc.load_file(da, errore)) return false;
    CambiaPosizioneFile(doc, vecchia, nuova);
    return doc.save_file(a, errore);
}

RelazioneSeguita SeguiProgetto(const std::string& lavori_prima, const std::string& nome_prima,
                               const std::string& relazione_prima, const std::string& lavori, const std::string& nome,
                               const std::string& relazione) {
    RelazioneSeguita r;
    r.File = lavori + "\\Doc\\" + relazione;
    try {
        const std::filesystem::path da = rt::map_path(lavori_prima + "\\Doc\\" + relazione_prima);
        const std::filesystem::path a = rt::map_path(r.File);
        std::error_code ec;
        if (std::filesystem::weakly_canonical(da, ec) == std::filesystem::weakly_canonical(a, ec) && !ec) {
            r.Riuscita = true;
            return r;
        }
        std::filesystem::create_directories(a.parent_path(), ec);
        r.Riuscita = PortaRelazione(da.string(), a.string(), PosizioneFileRelazione(lavori_prima, nome_prima),
                                    PosizioneFileRelazione(lavori, nome), &r.Errore);
    } catch (const rt::Error& e) {
        r.Errore = std::string(e.description());
    }
    return r;
}

}  // namespace dunor
