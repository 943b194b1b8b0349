#include "modules/inverted_beam/analysis/trave_rov_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/util/corpo_progetto.h"
#include "common/util/numeri_input.h"
#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

double numero(rt::TextFileReader& f) { return NumeroEntrambiSeparatori(f.read_line()); }
int interruttore(rt::TextFileReader& f) { return NumeroEntrambiSeparatori(f.read_line()) == 1 ? 1 : 0; }

// The number of spans of the sixth body line: a number (either separator) whose rounding lies
// within the bounds. Checked before anything is sized by it.
int campate_del_file(rt::TextFileReader& f, const std::string& riga) {
    std::string t = rt::trim(riga);
    std::replace(t.begin(), t.end(), ',', '.');
    const std::optional<double> v = rt::try_number(t, '.');
    if (!v || !(*v >= 0.5 && *v < kMaxCampateRov + 0.5) || rt::cint(*v) < 1)
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\" line " + std::to_string(f.lines_read()) +
                                        ": NumCampate reads \"" + riga + "\", not 1 … " +
                                        std::to_string(kMaxCampateRov));
    return rt::cint(*v);
}

int codice(rt::TextFileReader& f) {
    const double v = numero(f);
    // A code outside the list is read as none (written back as 1).
    if (!(v >= 0 && v <= 6)) return 0;
    return rt::cint(v);
}

}  // namespace

int RigheCorpoTraveRov(int n) { return 5 + kNumCampiTraveRov + 6 * (n + 2) + 7 * (n + 1); }

void ScriviCorpoTraveRov(rt::TextFileWriter& f, DatiTraveRov& d) {
    for (int s : {d.AnalisiTutteCdC, d.ModoCarichi, d.ModoTensioni, d.InsArmatureAuto, d.MetodoCalcolo})
        f.write_number(s);
    for (const std::string& t : d.TestoDati) f.write_line(t);
    const int n = d.NumCampate;
    for (int i = 0; i <= n + 1; ++i)
        for (double v : {d.LuceCampata[i], d.PesoProprio[i], d.BaseAnima[i], d.BaseMaggiore[i], d.AltezzaAla[i],
                         d.AltezzaTotale[i]})
            f.write_number(v);
    for (int i = 1; i <= n + 1; ++i) {
        f.write_line(d.NomeAppoggio[i]);
        for (double v : {d.LarghezzaAppoggio[i], d.CaricoG1Pilastro[i], d.CaricoG2Pilastro[i], d.CaricoQPilastro[i],
                         d.MomentoPilastro[i]})
            f.write_number(v);
        if (d.CodiceCarico[i] == 0) d.CodiceCarico[i] = 1;
        f.write_number(d.CodiceCarico[i]);
    }
}

DatiTraveRov LeggiCorpoTraveRov(rt::TextFileReader& f) {
    DatiTraveRov d;
    d.AnalisiTutteCdC = interruttore(f);
    d.ModoCarichi = interruttore(f);
    d.ModoTensioni = interruttore(f);
    d.InsArmatureAuto = interruttore(f);
    d.MetodoCalcolo = interruttore(f);
    std::array<std::string, kNumCampiTraveRov> testi;
    for (auto& t : testi) t = rt::trim(f.read_line());
    const int n = campate_del_file(f, testi[kRovNumCampate]);
    // Everything the count asks for must be in the file before it is sized by it.
    if (f.lines_left() < static_cast<std::size_t>(RigheCorpoTraveRov(n) - 5 - kNumCampiTraveRov))
        rt::raise(rt::kPastEndOfFile, "\"" + f.path().string() + "\": " + std::to_string(n) +
                                          " spans, the file ends after line " +
                                          std::to_string(f.lines_read() + f.lines_left()));
    DimensionaTraveRov(d, n);
    // A number of either separator is shown in the user's; an empty box stays empty and a text
    // that is no number stays as read (it counts as its leading number).
    for (int i = 0; i < kNumCampiTraveRov; ++i) {
        std::string t = testi[i];
        std::replace(t.begin(), t.end(), ',', '.');
        if (const std::optional<double> v = rt::try_number(t, '.')) testi[i] = TestoCasellaRov(i, *v);
    }
    testi[kRovNumCampate] = std::to_string(n);
    d.TestoDati = testi;
    AcquisisciParametriRov(d);

    for (int i = 0; i <= n + 1; ++i) {
        d.LuceCampata[i] = numero(f);
        d.PesoProprio[i] = numero(f);
        d.BaseAnima[i] = numero(f);
        d.BaseMaggiore[i] = numero(f);
        d.AltezzaAla[i] = numero(f);
        d.AltezzaTotale[i] = numero(f);
    }
    for (int i = 1; i <= n + 1; ++i) {
        d.NomeAppoggio[i] = rt::trim(f.read_line());
        d.LarghezzaAppoggio[i] = numero(f);
        d.CaricoG1Pilastro[i] = numero(f);
        d.CaricoG2Pilastro[i] = numero(f);
        d.CaricoQPilastro[i] = numero(f);
        d.MomentoPilastro[i] = numero(f);
        d.CodiceCarico[i] = codice(f);
    }
    // A length beyond what the grids take would size the drawings by it.
    const auto misura = [&f](const char* nome, int i, double v) {
        if (!MisuraAmmessaRov(v))
            rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\": " + nome + "(" + std::to_string(i) +
                                            ") = " + rt::number_text(v) + " cm, beyond " +
                                            rt::number_text(kMaxMisuraRov));
    };
    for (int i = 0; i <= n + 1; ++i) {
        misura("LuceCampata", i, d.LuceCampata[i]);
        misura("BaseAnima", i, d.BaseAnima[i]);
        misura("BaseMaggiore", i, d.BaseMaggiore[i]);
        misura("AltezzaAla", i, d.AltezzaAla[i]);
        misura("AltezzaTotale", i, d.AltezzaTotale[i]);
    }
    for (int i = 1; i <= n + 1; ++i) misura("LarghezzaAppoggio", i, d.LarghezzaAppoggio[i]);
    return d;
}

namespace {

// The options the calculations hold as 16-bit whole numbers are refused at the file.
constexpr VoceOpzione kOpzioniTraveRov[] = {
    opz::FiMinPrinc, opz::FiMinPar, opz::FiMinStaf, opz::PassoMinStaf, opz::NumSezCampata, opz::AncorDiritto,
    opz::AncorL, opz::TipoEstremi, opz::AncStaf, opz::TaglioParete, opz::TaglioSagomati, opz::AltTitolo, opz::AltTesto,
    opz::AltQuote,
};

}  // namespace

void ScriviOpzioniTraveRov(rt::TextFileWriter& f, const StatoOpzioniModulo& o) {
    ScriviOpzioni(f, kOpzioniTraveRov, o);
}

void LeggiOpzioniTraveRov(rt::TextFileReader& f, StatoOpzioniModulo& o) { LeggiOpzioni(f, kOpzioniTraveRov, o); }

}  // namespace dunor
