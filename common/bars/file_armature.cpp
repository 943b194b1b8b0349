#include "common/bars/file_armature.h"

#include <cmath>
#include <string>
#include <system_error>
#include <utility>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr const char* kNonValido = "Il file delle armature non è valido.";

// A failure the user is told about, in Italian.
using LetturaFallita = RigaArmatureNonValida;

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

void ScriviCorpoArmature(rt::TextFileWriter& f, const FormatoArmature& formato, const StatoArmature& t) {
    f.write_line(kInizioFerri);
    if (formato.scrivi_testa) formato.scrivi_testa(f);
    f.write_number(t.NumFerri);
    for (int i = 1; i <= t.NumFerri; ++i) formato.scrivi_ferro(f, t.Ferri, i);
    if (formato.senza_staffe) return;
    f.write_number(t.NumStaffe);
    for (int j = 1; j <= t.NumStaffe; ++j) formato.scrivi_staffa(f, t.Staffe, j);
    if (formato.scrivi_coda) formato.scrivi_coda(f);
}

EsitoLetturaArmature LeggiCorpoArmature(rt::TextFileReader& f, const FormatoArmature& formato) {
    FerriLongTab ferri = Armature.Ferri;
    StaffeTab staffe = Armature.Staffe;
    try {
        const std::string inizio = f.read_line();
        if (rt::trim(inizio) != kInizioFerri)
            throw LetturaFallita{"Manca la riga \"" + std::string(kInizioFerri) + "\" che precede i ferri."};
        if (formato.leggi_testa) formato.leggi_testa(f);
        const int num_ferri = conteggio(f, ferri.Capacita() - formato.riserva, "ferri");
        for (int i = 1; i <= num_ferri; ++i) {
            formato.leggi_ferro(f, ferri, i);
            const int nv = ferri.NumVertici(i);
            if (nv < 2 || nv > ferri.VerticiMax())
                throw LetturaFallita{"Il ferro " + std::to_string(i) + " ha " + std::to_string(nv) +
                                     " vertici: ne può avere da 2 a " + std::to_string(ferri.VerticiMax()) + "."};
            ferri.NumPosizione(i) = i;
        }
        const int num_staffe = formato.senza_staffe ? 0 : conteggio(f, staffe.Capacita(), "gruppi di staffe");
        for (int j = 1; j <= num_staffe; ++j) {
            formato.leggi_staffa(f, staffe, j);
            staffe.NumPosizioneBlocco(j) = j;
        }
        if (formato.leggi_coda) formato.leggi_coda(f, num_ferri);
        auto& t = Armature;
        t.Ferri = std::move(ferri);
        t.Staffe = std::move(staffe);
        t.NumFerri = num_ferri;
        t.NumStaffe = num_staffe;
        t.TipoSelezione.clear();
        t.FerroSel = 0;
        t.StaffaSel = 0;
        if (formato.applica_coda) formato.applica_coda();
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

EsitoCaricaArmatura CaricaFileArmature(const std::filesystem::path& file, std::string_view nome_finestra,
                                       const FormatoArmature& formato) {
    return CaricaFileArmature(file, {nome_finestra}, formato);
}

EsitoCaricaArmatura CaricaFileArmature(const std::filesystem::path& file, std::initializer_list<std::string_view> nomi,
                                       const FormatoArmature& formato) {
    // A save of the bars killed half-way leaves its temporary beside the file: it goes as a
    // project's goes when the project is opened.
    rt::remove_stale_temporaries(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {false, std::string(kArmaturaNonTrovata)};
    try {
        // The body starts after the header, at the first "*Fe*" line; the file is read once.
        rt::TextFileReader f(file);
        if (f.at_end()) return {false, std::string(kArmaturaNonTrovata)};
        f.read_line();
        if (f.at_end()) return {false, std::string(kArmaturaNonTrovata)};
        const std::string nome = rt::trim(f.read_line());
        bool riconosciuto = false;
        for (std::string_view n : nomi) riconosciuto = riconosciuto || nome == n;
        if (!riconosciuto) return {false, std::string(kArmaturaNonTrovata)};
        for (;;) {
            if (f.at_end()) return {false, ""};
            const std::size_t n = f.lines_read();
            if (rt::trim(f.read_line()) == kInizioFerri) {
                f.back_to(n);
                break;
            }
        }
        const auto esito = LeggiCorpoArmature(f, formato);
        return {esito.ok, esito.messaggio};
    } catch (const rt::Error& e) {
        return {false, "Impossibile leggere il file delle armature (errore " + std::to_string(e.number()) + ": " +
                           std::string(e.description()) + ")."};
    }
}

void ScrittoreRiga::operator()(double v) { f.write_number(v); }
void ScrittoreRiga::operator()(float v) { f.write_number(v); }
void ScrittoreRiga::operator()(int v) { f.write_number(v); }
void ScrittoreRiga::operator()(Booleano v) { f.write_bool_word(v); }

double NumeroRiga(rt::TextFileReader& f) {
    const std::string riga = f.read_line();
    const std::string t = rt::trim(riga);
    auto v = rt::try_number(t, '.');
    if (!v) v = rt::try_number(t, ',');
    if (!v) rt::raise(rt::kTypeMismatch, "not a number: \"" + t + "\"");
    return *v;
}

void LettoreRiga::operator()(float& v) { v = rt::csng(NumeroRiga(f)); }

void LettoreRiga::operator()(int& v) {
    const double d = NumeroRiga(f);
    if (d != std::floor(d)) rt::raise(rt::kTypeMismatch, "not a whole number: " + rt::number_text(d));
    v = rt::clng(d);
}

void LettoreRiga::operator()(Booleano& v) {
    const std::string t = rt::trim(f.read_line());
    if (t == "True")
        v = true;
    else if (t == "False")
        v = false;
    else
        rt::raise(rt::kTypeMismatch, "not True or False: \"" + t + "\"");
}

void ScriviRigaFerro(rt::TextFileWriter& f, const FerriLongTab& t, int i, MembroRiga38 riga38, bool indicatore) {
    auto& m = const_cast<FerriLongTab&>(t);  // the visitor only reads
    RigaFerro(ScrittoreRiga{f}, m, i, riga38, indicatore);
    for (int k = 1; k <= t.NumVertici(i); ++k) {
        f.write_number(t.XVertice(i, k));
        f.write_number(t.YVertice(i, k));
    }
}

void LeggiVerticiFerro(rt::TextFileReader& f, FerriLongTab& t, int i) {
    const int nv = t.NumVertici(i);
    if (nv < 2 || nv > t.VerticiMax())
        throw RigaArmatureNonValida{"Il ferro " + std::to_string(i) + " ha " + std::to_string(nv) +
                                    " vertici: ne può avere da 2 a " + std::to_string(t.VerticiMax()) + "."};
    for (int k = 1; k <= nv; ++k) {
        t.XVertice(i, k) = NumeroRiga(f);
        t.YVertice(i, k) = NumeroRiga(f);
    }
}

FormatoArmature FormatoArmatureConStaffe(MembroRiga38 riga38) {
    FormatoArmature fm;
    fm.scrivi_ferro = [riga38](rt::TextFileWriter& f, const FerriLongTab& t, int i) { ScriviRigaFerro(f, t, i, riga38); };
    fm.leggi_ferro = [riga38](rt::TextFileReader& f, FerriLongTab& t, int i) {
        RigaFerro(LettoreRiga{f}, t, i, riga38);
        LeggiVerticiFerro(f, t, i);
    };
    fm.scrivi_staffa = [](rt::TextFileWriter& f, const StaffeTab& t, int j) {
        auto& m = const_cast<StaffeTab&>(t);  // the visitor only reads
        RigaStaffa(ScrittoreRiga{f}, m, j);
        for (int k = 1; k <= t.NumVerticiBlocco(j); ++k) {
            f.write_number(t.XVerticeBlocco(j, k));
            f.write_number(t.YVerticeBlocco(j, k));
        }
    };
    fm.leggi_staffa = [](rt::TextFileReader& f, StaffeTab& t, int j) {
        RigaStaffa(LettoreRiga{f}, t, j);
        // A block is a rectangle: four corners, no more, no fewer.
        if (t.NumVerticiBlocco(j) != 4)
            throw RigaArmatureNonValida{"Il gruppo di staffe " + std::to_string(j) + " ha " +
                                        std::to_string(t.NumVerticiBlocco(j)) + " vertici: ne deve avere 4."};
        for (int k = 1; k <= 4; ++k) {
            t.XVerticeBlocco(j, k) = NumeroRiga(f);
            t.YVerticeBlocco(j, k) = NumeroRiga(f);
        }
    };
    return fm;
}

}  // namespace dunor
