#include "common/util/corpo_progetto.h"

#include <cmath>
#include <optional>

#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

void scrivi(rt::TextFileWriter& f, ScritturaNumero numero, double v) {
    if (numero)
        numero(f, v);
    else
        f.write_number(v);
}

}  // namespace

void RichiediRighe(const rt::TextFileReader& f, std::size_t righe, std::string_view cosa) {
    if (f.lines_left() < righe)
        rt::raise(rt::kPastEndOfFile, "\"" + f.path().string() + "\": " + std::string(cosa) + " " +
                                          std::to_string(righe) + " lines after line " +
                                          std::to_string(f.lines_read()) + ", the file has " +
                                          std::to_string(f.lines_left()));
}

void ScritturaCorpo::interruttore(const char*, int v, int) { scrivi(f_, numero_, v); }

void ScritturaCorpo::interruttori(const char* nome, std::span<const int> v, int massimo) {
    for (int x : v) interruttore(nome, x, massimo);
}

void ScritturaCorpo::riga(const std::string& t) { f_.write_line(t); }

void ScritturaCorpo::caselle(std::span<const std::string> t) {
    for (const std::string& s : t) f_.write_line(casella_ ? casella_(s) : s);
}

void LetturaCorpo::interruttore(const char* nome, int& v, int massimo) {
    const std::string riga = rt::trim(f_.read_line());
    std::string t = riga;
    for (char& c : t)
        if (c == ',') c = '.';
    const std::optional<double> x = rt::try_number(t, '.');
    if (!x || *x < 0 || *x > massimo || *x != static_cast<int>(*x))
        rt::raise(rt::kInvalidCall, "\"" + f_.path().string() + "\" line " + std::to_string(f_.lines_read()) +
                                        ": " + nome + " reads \"" + riga + "\", not 0 … " + std::to_string(massimo));
    v = static_cast<int>(*x);
}

void LetturaCorpo::interruttori(const char* nome, std::span<int> v, int massimo) {
    for (int& x : v) interruttore(nome, x, massimo);
}

void LetturaCorpo::riga(std::string& t) { t = rt::trim(f_.read_line()); }

void LetturaCorpo::caselle(std::span<std::string> t) {
    for (std::string& s : t) {
        std::string riga = f_.read_line();
        s = casella_ ? casella_(riga, sep_) : std::move(riga);
    }
}

void ScriviOpzioni(rt::TextFileWriter& f, std::span<const VoceOpzione> voci, const StatoOpzioniModulo& o,
                   int tipo_carico_finiture, ScritturaNumero numero) {
    using T = VoceOpzione::Tipo;
    for (const VoceOpzione& v : voci) switch (v.tipo) {
            case T::Decimale:
            case T::Intero16: scrivi(f, numero, o.*v.scritto_reale); break;
            case T::Intero: scrivi(f, numero, o.*v.scritto_intero); break;
            case T::Interruttore: scrivi(f, numero, o.*v.scritto_si ? 1 : 0); break;
            case T::Vero:
                if (numero)
                    numero(f, o.*v.scritto_si ? -1 : 0);
                else
                    f.write_flag(o.*v.scritto_si);
                break;
            case T::TipoFiniture: scrivi(f, numero, tipo_carico_finiture); break;
        }
}

void LeggiOpzioni(rt::TextFileReader& f, std::span<const VoceOpzione> voci, StatoOpzioniModulo& o,
                  int* tipo_carico_finiture, const char* corto) {
    using T = VoceOpzione::Tipo;
    if (corto) RichiediRighe(f, voci.size(), corto);
    StatoOpzioniModulo n = o;
    int tipo = tipo_carico_finiture ? *tipo_carico_finiture : 0;
    // A block whose numbers are all 0 is that of a project saved while its options were never
    // set: they stay options never set (OpzioniLette), for the project's reading to replace.
    bool valori = false;
    const auto numero = [&valori](double x) {
        valori = valori || x != 0;
        return x;
    };
    const auto intero = [&f, &numero](const VoceOpzione& v) {
        const double x = numero(LeggiOpzione16(f, v.nome));
        return v.tronca ? std::trunc(x) : x;
    };
    for (const VoceOpzione& v : voci) switch (v.tipo) {
            case T::Decimale: n.*v.letto_reale = numero(LeggiOpzione(f)); break;
            case T::Intero16: n.*v.letto_reale = intero(v); break;
            case T::Intero: {
                const double x = intero(v);
                n.*v.letto_intero = OpzioneIntera(x, v.tronca);
                break;
            }
            case T::Interruttore:
            case T::Vero: n.*v.letto_si = LeggiOpzione(f) != 0; break;
            case T::TipoFiniture: tipo = OpzioneIntera(numero(LeggiOpzione16(f, v.nome))); break;
        }
    n.OpzioniLette = valori;
    o = n;
    if (tipo_carico_finiture) *tipo_carico_finiture = tipo;
}

}  // namespace dunor
