#include "modules/slab_opening/analysis/foro_file.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "common/util/corpo_progetto.h"
#include "common/util/numeri_input.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {
constexpr const char* kCifraDoppiaNervatura = "5";
}  // namespace

void ScriviCorpoForo(rt::TextFileWriter& f, const DatiForo& d) {
    for (int s : {d.ModoCarichi, d.ModoTensioni, d.MetodoCalcolo, d.MetodoRigidezza, d.TipoForo}) f.write_number(s);
    for (int k = 0; k < 3; ++k) f.write_number(0);
    // The double rib rides on the stiffness line as a trailing "5": the digit reading ignores
    // a character it does not know, so older readers skip it, and older files, which never
    // hold it, read as a single rib. No line moves.
    f.write_line(StringaRigidezzeForo(d) + (d.DoppiaNervatura ? kCifraDoppiaNervatura : ""));
    for (int s : {d.Scarto, d.VincoloLaterizi, d.Personalizza}) f.write_number(s);
    // Boxes 45 and 46 too: the depths of rim beams of fixed width are the user's input, and a
    // project that lost them would stop its own run at the empty-box check.
    for (const std::string& t : d.TestoDati) f.write_line(t);
    f.write_line(CodiceMaterialeForo(d));
}

int LeggiCorpoForo(rt::TextFileReader& f, DatiForo& d) {
    // Everything is in the file before anything is taken from it: a project cut short would
    // open half-filled over the one open before.
    if (f.lines_left() < static_cast<std::size_t>(kRigheCorpoForo))
        rt::raise(rt::kPastEndOfFile, "\"" + f.path().string() + "\": the slab opening's body needs " +
                                          std::to_string(kRigheCorpoForo) + " lines after line " +
                                          std::to_string(f.lines_read()) + ", the file has " +
                                          std::to_string(f.lines_left()));
    int letto = 0;
    const auto riga = [&f, &letto](std::string& out) {
        if (f.at_end()) return false;
        out = rt::trim(f.read_line());
        ++letto;
        return true;
    };
    const auto intero = [&riga](int& out, auto regola) {
        std::string t;
        if (!riga(t)) return false;
        out = regola(NumeroEntrambiSeparatori(t));
        return true;
    };
    const auto interruttore = [](double v) { return v == 1 ? 1 : 0; };
    const auto non_zero = [](double v) { return v != 0 ? 1 : 0; };
    const auto forma = [](double v) { return v >= 0 && v <= 4 ? static_cast<int>(v) : 0; };
    std::string t;
    [&] {
        if (!intero(d.ModoCarichi, interruttore) || !intero(d.ModoTensioni, interruttore) ||
            !intero(d.MetodoCalcolo, interruttore) || !intero(d.MetodoRigidezza, non_zero) ||
            !intero(d.TipoForo, forma))
            return;
        for (int k = 0; k < 3; ++k)
            if (!riga(t)) return;
        if (!riga(t)) return;
        ApplicaStringaRigidezzeForo(d, t);
        d.DoppiaNervatura = t.find(kCifraDoppiaNervatura) != std::string::npos ? 1 : 0;
        if (!intero(d.Scarto, interruttore) || !intero(d.VincoloLaterizi, interruttore) ||
            !intero(d.Personalizza, interruttore))
            return;
        for (std::string& testo : d.TestoDati) {
            if (!riga(t)) return;
            testo = TestoCasellaLetto(t, rt::decimal_separator());
        }
    }();
    // A file that ends before the code selects no steel class and no profile.
    std::string codice;
    if (letto == kRigheCorpoForo - 1) riga(codice);
    ApplicaCodiceMaterialeForo(d, codice);
    for (int i : {kForoDistXVertice, kForoDistYVertice})
        if (d.TestoDati[i].empty()) d.TestoDati[i].assign(1, '0');
    d.FavorevoleG = d.FavorevoleG2 = d.FavorevoleQ = 0;
    AcquisisciParametriForo(d);
    AggiornaLarghezzaLaterizioForo(d);
    return letto;
}

namespace {

constexpr VoceOpzione kOpzioniForo[] = {
    opz::Intonaco, opz::Massetto, opz::Pavimento, opz::Tramezzi, opz::FiMinPrinc, opz::FiMinPar, opz::FiMinStaf,
    opz::PassoMinStaf, opz::SpessIntonaco, opz::PSIntonaco, opz::SpessMassetto, opz::PSMassetto, opz::SpessPavimento,
    opz::PSPavimento, opz::TipoCaricoFiniture, opz::IncTramezzi, opz::PercentFe, opz::AltTitolo, opz::AltTesto,
    opz::AltQuote, opz::AncorDiritto, opz::AncorL, opz::AncorUncino, opz::Lateriz, opz::AncStaf,
};
static_assert(std::size(kOpzioniForo) == kRigheOpzioniForo);

}  // namespace

void ScriviOpzioniForo(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    ScriviOpzioni(f, kOpzioniForo, o, tipo_carico_finiture);
}

void LeggiOpzioniForo(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    LeggiOpzioni(f, kOpzioniForo, o, &tipo_carico_finiture);
}

}  // namespace dunor
