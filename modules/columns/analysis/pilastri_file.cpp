#include "modules/columns/analysis/pilastri_file.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "common/util/corpo_progetto.h"
#include "modules/columns/analysis/pilastri_input.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// The body in file order: the two method switches, the fixed line, the variable-load rule, the
// three "Favorevole" boxes and the boxes.
constexpr auto righe_corpo = [](auto& d, auto& c) {
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.interruttore("MetodoCalcolo", d.MetodoCalcolo, 1);
    c.interruttore("FiloFisso", d.FiloFisso, kFiloDestra);
    c.interruttore("MetodoCarichiVar", d.MetodoCarichiVar, kCarichiVarAlfan);
    c.interruttore("chkFavor_g", d.FavorevoleG1, 1);
    c.interruttore("chkFavor_g2", d.FavorevoleG2, 1);
    c.interruttore("chkFavor_q", d.FavorevoleQ, 1);
    c.caselle(d.TestoDati);
};

constexpr VoceOpzione kOpzioniPilastri[] = {
    opz::StafZonaTrave, opz::FiMinPrinc, opz::FiMinStaf, opz::PassoMinStaf, opz::AncorDiritto, opz::AncorL,
    opz::AncorUncino,   opz::AncStaf,    opz::AltTitolo, opz::AltTesto,     opz::AltQuote,
};
static_assert(std::size(kOpzioniPilastri) == kRigheOpzioniPilastri);

std::string dove(const rt::TextFileReader& f, std::size_t riga) {
    return "\"" + f.path().string() + "\" line " + std::to_string(riga);
}

// A box text the window can hold: empty, a number, or digits with at most one separator (its
// lone separator, "2,").
bool TestoCasellaAmmesso(std::string_view t) {
    if (t.empty() || TestoNumericoPilastri(t)) return true;
    const bool cifre = std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '.'; });
    return cifre && std::count_if(t.begin(), t.end(), [](char c) { return c == ',' || c == '.'; }) <= 1;
}

}  // namespace

void ScriviCorpoPilastri(rt::TextFileWriter& f, const DatiPilastri& d) { ScriviRigheCorpo(f, d, righe_corpo); }

DatiPilastri LeggiCorpoPilastri(rt::TextFileReader& f, char sep) {
    const std::size_t inizio = f.lines_read();
    // Everything is in the file, the options too, before anything is taken from it.
    DatiPilastri d = LeggiRigheCorpo<DatiPilastri>(f, kRigheCorpoPilastri + kRigheOpzioniPilastri,
                                                   "the columns' body and options need", sep, TestoLettoPilastri,
                                                   righe_corpo);
    // Line 5 of the file: the rules are numbered from 1.
    if (d.MetodoCarichiVar < kCarichiVar100)
        rt::raise(rt::kInvalidCall, dove(f, inizio + 4) + ": MetodoCarichiVar reads 0, not 1 … 4");
    for (int i = 0; i < kNumCampiPilastri; ++i) {
        const std::string& t = d.TestoDati[static_cast<std::size_t>(i)];
        if (!TestoCasellaAmmesso(t))
            rt::raise(rt::kTypeMismatch, dove(f, inizio + 8 + static_cast<std::size_t>(i)) + ": box " +
                                             std::to_string(i) + " reads \"" + t + "\", not a number");
        d.ValoriDati[static_cast<std::size_t>(i)] = TestoNumericoPilastri(t) ? t : "0";
    }
    LeggiDatiMaschera(d);
    return d;
}

void ScriviOpzioniPilastri(rt::TextFileWriter& f, const StatoOpzioniModulo& o) { ScriviOpzioni(f, kOpzioniPilastri, o); }

void LeggiOpzioniPilastri(rt::TextFileReader& f, StatoOpzioniModulo& o) {
    RichiediRighe(f, kRigheOpzioniPilastri, "the columns' options need");
    // Each option line is one number: a line that is none is a damaged block, not a 0.
    const std::size_t inizio = f.lines_read();
    for (int k = 0; k < kRigheOpzioniPilastri; ++k) {
        const std::string r = f.read_line();
        if (!TestoNumericoPilastri(r))
            rt::raise(rt::kTypeMismatch, dove(f, f.lines_read()) + ": option reads \"" + r + "\", not a number");
    }
    f.back_to(inizio);
    LeggiOpzioni(f, kOpzioniPilastri, o);
}

}  // namespace dunor
