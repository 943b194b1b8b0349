#include "modules/thin_vault/analysis/volta_file.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "common/util/corpo_progetto.h"
#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// A number as the files hold it whatever the user's locale: blanks around it, the point.
void scrivi_numero(rt::TextFileWriter& f, double v) {
    const std::string t = ConSeparatore(rt::number_text(v), '.');
    f.write_line(t.starts_with('-') ? t + " " : " " + t + " ");
}

// A box text: a number of either notation with the point, any other text as it stands (its
// leading number is what it means, and a separator changed would change it).
std::string casella_scritta(std::string_view t) {
    const std::string testo(t);
    const std::string punto = ConSeparatore(testo, '.');
    if (std::count(punto.begin(), punto.end(), '.') > 1) return testo;
    return rt::try_number(rt::trim(punto), '.') ? punto : testo;
}

constexpr auto righe_corpo = [](auto& d, auto& c) {
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.caselle(d.TestoDati);
};

constexpr VoceOpzione kOpzioniVolta[] = {
    opz::FiMinPrinc,   opz::FiMinPar, opz::FiMinRipart,  opz::FiMinStaf,  opz::PassoMinStaf, opz::AncorDiritto,
    opz::AncorL,       opz::AncorUncino, opz::AltTitolo, opz::AltTesto,   opz::AltQuote,
};
static_assert(std::size(kOpzioniVolta) == kRigheOpzioniVolta);

// An option line: one number of either notation, blanks around it.
bool numero(std::string_view riga) {
    const std::string t = ConSeparatore(rt::trim(riga), '.');
    return !t.empty() && std::count(t.begin(), t.end(), '.') <= 1 && rt::try_number(t, '.').has_value();
}

}  // namespace

void ScriviCorpoVolta(rt::TextFileWriter& f, const DatiVolta& d) {
    ScriviRigheCorpo(f, d, righe_corpo, scrivi_numero, casella_scritta);
}

DatiVolta LeggiCorpoVolta(rt::TextFileReader& f, char sep) {
    // Everything is in the file, the options too, before anything is taken from it: a project cut
    // anywhere is refused whole, never shown half-read.
    DatiVolta d = LeggiRigheCorpo<DatiVolta>(f, kRigheCorpoVolta + kRigheOpzioniVolta,
                                             "the thin vault's body and options need", sep, TestoCasellaLetto,
                                             righe_corpo);
    LeggiDatiMaschera(d);
    return d;
}

void ScriviOpzioniVolta(rt::TextFileWriter& f, const StatoOpzioniModulo& o) {
    ScriviOpzioni(f, kOpzioniVolta, o, 0, scrivi_numero);
}

void LeggiOpzioniVolta(rt::TextFileReader& f, StatoOpzioniModulo& o) {
    RichiediRighe(f, kRigheOpzioniVolta, "the thin vault's options need");
    const std::size_t inizio = f.lines_read();
    for (int k = 0; k < kRigheOpzioniVolta; ++k) {
        const std::string r = f.read_line();
        if (!numero(r))
            rt::raise(rt::kTypeMismatch, "\"" + f.path().string() + "\" line " + std::to_string(f.lines_read()) +
                                             ": option reads \"" + r + "\", not a number");
    }
    f.back_to(inizio);
    LeggiOpzioni(f, kOpzioniVolta, o);
}

}  // namespace dunor
