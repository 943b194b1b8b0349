#include "common/bars/file_armature.h"

#include <cmath>
#include <string>
#include <utility>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr const char* kNonValido = "Il file delle armature non è valido.";

// A failure the user is told about, in Italian.
struct LetturaFallita {
    std::string dettaglio;
};

int conteggio(rt::TextFileReader& f, int massimo, const char* cosa) {
    const std::size_t riga = f.lines_read() + 1;
    const std::string testo = f.read_line();
    const auto v = rt::try_number(rt::trim(testo), '.');
    if (!v || *v != std::floor(*v) || *v < 0)
        throw LetturaFallita{"Alla riga " + std::to_string(riga) + " il numero di " + cosa + " (\"" + rt::trim(testo) +
                             "\") non è un numero intero valido."};
    if (*v > massimo)
        throw LetturaFallita{"Il file contiene " + rt::number_text(*v) + " " + cosa + ": la tabella ne può contenere al massimo " +
                             std::to_string(massimo) + "."};
    return static_cast<int>(*v);
}

}  // namespace

void ScriviCorpoArmature(rt::TextFileWriter& f, const FormatoArmature& formato) {
    const auto& t = Armature;
    f.write_line(kInizioFerri);
    f.write_number(t.NumFerri);
    for (int i = 1; i <= t.NumFerri; ++i) formato.scrivi_ferro(f, t.Ferri, i);
    f.write_number(t.NumStaffe);
    for (int j = 1; j <= t.NumStaffe; ++j) formato.scrivi_staffa(f, t.Staffe, j);
}

EsitoLetturaArmature LeggiCorpoArmature(rt::TextFileReader& f, const FormatoArmature& formato) {
    FerriLongTab ferri = Armature.Ferri;
    StaffeTab staffe = Armature.Staffe;
    try {
        const std::string inizio = f.read_line();
        if (rt::trim(inizio) != kInizioFerri)
            throw LetturaFallita{"Manca la riga \"" + std::string(kInizioFerri) + "\" che precede i ferri."};
        const int num_ferri = conteggio(f, ferri.Capacita() - formato.riserva, "ferri");
        for (int i = 1; i <= num_ferri; ++i) {
            formato.leggi_ferro(f, ferri, i);
            const int nv = ferri.NumVertici(i);
            if (nv < 2 || nv > ferri.VerticiMax())
                throw LetturaFallita{"Il ferro " + std::to_string(i) + " ha " + std::to_string(nv) +
                                     " vertici: ne può avere da 2 a " + std::to_string(ferri.VerticiMax()) + "."};
            ferri.NumPosizione(i) = i;
        }
        const int num_staffe = conteggio(f, staffe.Capacita(), "gruppi di staffe");
        for (int j = 1; j <= num_staffe; ++j) {
            formato.leggi_staffa(f, staffe, j);
            staffe.NumPosizioneBlocco(j) = j;
        }
        auto& t = Armature;
        t.Ferri = std::move(ferri);
        t.Staffe = std::move(staffe);
        t.NumFerri = num_ferri;
        t.NumStaffe = num_staffe;
        t.TipoSelezione.clear();
        t.FerroSel = 0;
        t.StaffaSel = 0;
        return {true, {}};
    } catch (const LetturaFallita& e) {
        return {false, std::string(kNonValido) + "\r\n" + e.dettaglio};
    } catch (const rt::Error& e) {
        if (e.number() == rt::kPastEndOfFile) return {false, std::string(kNonValido) + "\r\nIl file è incompleto."};
        return {false, std::string(kNonValido) + "\r\nAlla riga " + std::to_string(f.lines_read()) +
                           " si trova un valore non valido (errore " + std::to_string(e.number()) + ": " +
                           std::string(e.description()) + ")."};
    }
}

}  // namespace dunor
