#include "modules/steel_elements/analysis/elem_acc_file.h"

#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "common/util/corpo_progetto.h"
#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr VoceOpzione kOpzioniElemAcc[] = {
    opz::Intonaco,      opz::Massetto,   opz::Pavimento,     opz::FiMinPrinc, opz::FiMinPar,
    opz::FiMinStaf,     opz::PassoMinStaf, opz::NumSezCampata, opz::SpessIntonaco, opz::PSIntonaco,
    opz::SpessMassetto, opz::PSMassetto, opz::SpessPavimento, opz::PSPavimento,
};
static_assert(std::size(kOpzioniElemAcc) == kRigheOpzioniElemAcc);

// The window takes none of these values and the options dialog is never offered for the module,
// so that nothing makes them working ones: the block is written from the stored values, which
// the project (or the defaults) gave, and a save gives the file's own back.
constexpr VoceOpzione dai_valori_letti(VoceOpzione v) {
    v.scritto_reale = v.letto_reale;
    v.scritto_intero = v.letto_intero;
    v.scritto_si = v.letto_si;
    return v;
}
constexpr auto kOpzioniElemAccScritte = [] {
    std::array<VoceOpzione, std::size(kOpzioniElemAcc)> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = dai_valori_letti(kOpzioniElemAcc[i]);
    return t;
}();

// An option line: a number of either notation, empty for 0; anything else is a damaged file.
bool vero(rt::TextFileReader& f) {
    const std::string riga = rt::trim(f.read_line());
    if (riga.empty()) return false;
    const std::optional<double> x = rt::try_number(ConSeparatore(riga, '.'), '.');
    if (!x)
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\" line " + std::to_string(f.lines_read()) +
                                        ": option reads \"" + riga + "\", not a number");
    return *x != 0;
}

}  // namespace

void ScriviCorpoElemAcc(rt::TextFileWriter& f, const DatiElemAcc& d) {
    ScritturaCorpo c(f);
    c.interruttori("Caselle", d.Caselle, 1);
    for (const std::string& p : d.Profili) c.riga(p);
    // The selected option of each group 1, the others 0: an extension's fifth option writes none.
    for (int o = 0; o < kNumOpzioniNodo; ++o) c.interruttore("Opzioni", d.Opzioni[o] ? 1 : 0, 1);
    c.caselle(d.TestiNodo);
    c.interruttore("IndiceClasseAcciaio", d.IndiceClasseAcciaio, 2);
    c.caselle(d.TestiTraliccio);
}

DatiElemAcc LeggiCorpoElemAcc(rt::TextFileReader& f, char sep) {
    RichiediRighe(f, kRigheCorpoElemAcc + kRigheOpzioniElemAcc, "the steel elements' body and options need");
    DatiElemAcc d = DatiElemAccIniziali();
    LetturaCorpo c(f, sep, TestoCasellaLetto);
    c.interruttori("Caselle", d.Caselle, 1);
    for (std::string& p : d.Profili) c.riga(p);
    std::array<bool, kNumOpzioniNodo> righe{};
    for (bool& r : righe) r = vero(f);
    for (int g = 0; g < kNumGruppiOpzioni; ++g) {
        const GruppoOpzioni& gr = kGruppiOpzioni[g];
        bool una = false;
        for (int o = 0; o < kNumOpzioniNodo; ++o)
            if (righe[o] && GruppoDellOpzione(o) == g) {
                SelezionaOpzione(d, o);
                una = true;
            }
        // An extension none of whose lines is set stands on its fifth option.
        if (!una && gr.quinta)
            for (int k = 0; k < gr.numero; ++k) d.Opzioni[gr.opzioni[k]] = 0;
    }
    c.caselle(d.TestiNodo);
    c.interruttore("IndiceClasseAcciaio", d.IndiceClasseAcciaio, 2);
    c.caselle(d.TestiTraliccio);
    AggiornaValoriElemAcc(d);
    return d;
}

void ScriviOpzioniElemAcc(rt::TextFileWriter& f, const StatoOpzioniModulo& o) {
    ScriviOpzioni(f, kOpzioniElemAccScritte, o);
}

void LeggiOpzioniElemAcc(rt::TextFileReader& f, StatoOpzioniModulo& o) {
    LeggiOpzioni(f, kOpzioniElemAcc, o, nullptr, "the steel elements' options need");
}

}  // namespace dunor
