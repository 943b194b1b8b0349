#include "common/file_progetto.h"

#include <system_error>
#include <vector>

#include "common/blocchi.h"
#include "common/finestra_calcolo.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

std::string tipo_muro() { return Modulo.FinestraPrincipale ? Modulo.FinestraPrincipale->Tag() : std::string(); }

void scrivi_armatura(FinestraCalcolo& w, const std::filesystem::path& file) {
    rt::TextFileWriter f(file);
    f.write_line("DUNOR " + Percorsi.VersioneProgramma);
    f.write_line(Modulo.IndiceModulo == kModuloMuro ? tipo_muro() : w.Name());
    if (Modulo.IndiceModulo != kModuloSezioni)
        if (auto* ferri = dynamic_cast<ConSalvaConfigFerri*>(&w)) ferri->SalvaConfigFerri(f);
    f.close();
}

// The defaults block of the open window: the file copied line by line, the version line brought
// up to date, the window's block replaced (or appended when there is none).
void scrivi_default(FinestraCalcolo& w, const std::filesystem::path& file) {
    std::error_code ec;
    const std::vector<std::string> righe = std::filesystem::exists(file, ec) ? RigheDelFile(file) : std::vector<std::string>{};
    rt::TextFileWriter f(file);
    // Only the file's own version line is one; a data line that begins with "DUNOR" stays.
    std::size_t da = 0;
    if (righe.empty() || righe[0].rfind("DUNOR", 0) == 0) {
        f.write_line("DUNOR " + Percorsi.VersioneProgramma);
        da = righe.empty() ? 0 : 1;
    }
    CopiaSostituendoBlocco(f, righe, da, "***" + ChiaveBloccoIni(w.modulo(), tipo_muro()), IntestazioneBloccoIni, [&] {
        w.ScritturaDati(f);
        w.SalvaConfigModulo(f);
    });
    f.close();
}

}  // namespace

std::string MessaggioScritturaFallita(std::string_view nome, int numero, std::string_view descrizione) {
    return "Impossibile salvare il file " + std::string(nome) + "." + "\r\n" + "Errore " + std::to_string(numero) +
           ": " + std::string(descrizione);
}

void ScriviProgetto(const std::filesystem::path& file) {
    FinestraCalcolo* w = Modulo.FormModulo;
    if (!w) rt::raise(rt::kInvalidCall, "no calculation window is open to write \"" + file.string() + "\"");
    rt::TextFileWriter f(file);
    if (Modulo.IndiceModulo == kModuloMuro) f.write_line(tipo_muro());
    f.write_line("DUNOR " + Percorsi.VersioneProgramma);
    w->ScritturaDati(f);
    w->SalvaConfigModulo(f);
    f.close();
}

std::string NelPercorso(std::string_view cartella, std::string_view nome) {
    const bool di_sistema = cartella.find('/') != std::string_view::npos && cartella.find('\\') == std::string_view::npos;
    return std::string(cartella) + (di_sistema ? "/" : "\\") + std::string(nome);
}

void AggiornaCaptionFinestra() {
    if (!Modulo.FormModulo) return;
    const int i = Modulo.IndiceModulo;
    const std::string titolo = i >= 0 && i <= kNumeroModuli ? Modulo.TitoloModulo[static_cast<std::size_t>(i)] : "";
    Modulo.FormModulo->SetCaption(titolo + " (" + rt::shown_path(NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFile)) + ")");
}

bool SalvaFile(std::string_view FileDaSalvare, std::string_view CosaSalva) {
    FinestraCalcolo* w = Modulo.FormModulo;
    if (!w) return false;
    const bool ini = rt::lcase(rt::right(FileDaSalvare, 4)) == ".ini";
    std::string nome;
    try {
        if (ini) {
            nome = Percorsi.PercorsoConfig + std::string(FileDaSalvare);
            scrivi_default(*w, rt::map_path(nome));
        } else if (CosaSalva == "Armatura") {
            nome = NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm");
            scrivi_armatura(*w, rt::map_path(nome));
        } else {
            nome = NelPercorso(Percorsi.PercorsoLavori, FileDaSalvare);
            ScriviProgetto(rt::map_path(nome));
        }
    } catch (const rt::Error& e) {
        platform::MsgBox(MessaggioScritturaFallita(rt::shown_path(nome), e.number(), e.description()), platform::vbExclamation,
                         "Dunor");
        return false;
    }
    AggiornaCaptionFinestra();
    std::error_code ec;
    std::filesystem::remove(rt::map_path(Percorsi.PercorsoConfig + "Temp.ini"), ec);
    return true;
}

}  // namespace dunor
