#include "modules/floor_slab/analysis/solaio_file.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/util/corpo_progetto.h"
#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// The variable behind box i; box 15, the count, is held apart as a real until it is checked.
double& valore_box(DatiSolaio& d, int i, double& campate) {
    return i == kCampoNumCampate ? campate : ValoreDellaCasella(kCampiCaselleSolaio, d, i);
}

double numero(rt::TextFileReader& f) { return NumeroSolaio(f.read_line()); }

int interruttore(rt::TextFileReader& f) { return numero(f) == 1 ? 1 : 0; }

}  // namespace

double NumeroSolaio(std::string_view riga) { return NumeroEntrambiSeparatori(riga); }

std::string TestoCasellaSolaio(std::string_view riga, double v) {
    if (v != 0) return rt::number_text(v);
    // A zero the file writes out keeps its text, so that a bare save writes the line back.
    const std::string t = rt::trim(riga);
    const std::string punto = ConSeparatore(t, '.');
    if (t.empty() || std::count(punto.begin(), punto.end(), '.') > 1 || !rt::try_number(punto, '.')) return {};
    return ConSeparatore(t, rt::decimal_separator());
}

void ScriviCorpoSolaio(rt::TextFileWriter& f, const DatiSolaio& d) {
    for (int s : {d.AnalisiTutteCdC, d.ModoCarichi, d.ModoTensioni, d.InsArmatureAuto, d.MetodoCalcolo})
        f.write_number(s);
    for (const std::string& t : d.TestoDati) f.write_line(t);
    const int n = d.NumCampate;
    for (int i = 1; i <= n; ++i)
        for (double v : {d.LuceCampata[i], d.CaricoG1[i], d.CaricoG2[i], d.CaricoQ[i]}) f.write_number(v);
    for (int j = 1; j <= n + 1; ++j) {
        f.write_number(d.BaseAppoggio[j]);
        f.write_number(d.AltezzaAppoggio[j]);
        f.write_line(d.NomeAppoggio[j]);
    }
}

DatiSolaio LeggiCorpoSolaio(rt::TextFileReader& f) {
    DatiSolaio d;
    d.AnalisiTutteCdC = interruttore(f);
    d.ModoCarichi = interruttore(f);
    d.ModoTensioni = interruttore(f);
    d.InsArmatureAuto = interruttore(f);
    d.MetodoCalcolo = interruttore(f);

    double campate = 0;
    std::string righe[kNumCampiSolaio];
    for (int i = 0; i < kNumCampiSolaio; ++i) {
        righe[i] = f.read_line();
        valore_box(d, i, campate) = NumeroSolaio(righe[i]);
    }
    // The count sizes every array and grid: it is checked before anything is allocated.
    if (!(campate >= 0.5 && campate < kMaxCampateSolaio + 0.5) || rt::cint(campate) < 1)
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\": NumCampate reads " + rt::number_text(campate) +
                                        ", not 1 … " + std::to_string(kMaxCampateSolaio));
    const int n = rt::cint(campate);
    DimensionaSolaio(d, n);
    for (int i = 0; i < kNumCampiSolaio; ++i) {
        double v = 0;
        d.TestoDati[i] = i == kCampoNumCampate ? std::to_string(n) : TestoCasellaSolaio(righe[i], valore_box(d, i, v));
    }
    for (int i = 1; i <= n; ++i) {
        d.LuceCampata[i] = numero(f);
        d.CaricoG1[i] = numero(f);
        d.CaricoG2[i] = numero(f);
        d.CaricoQ[i] = numero(f);
    }
    for (int j = 1; j <= n + 1; ++j) {
        d.BaseAppoggio[j] = numero(f);
        d.AltezzaAppoggio[j] = numero(f);
        d.NomeAppoggio[j] = rt::trim(f.read_line());
    }
    return d;
}

namespace {

constexpr VoceOpzione kOpzioniSolaio[] = {
    opz::FiMinPrinc, opz::FiMinRipart, opz::FiMinStaf, opz::PassoMinStaf, opz::AncorDiritto, opz::AncorL,
    opz::TipoEstremi, opz::AncStaf, opz::LuceRipart, opz::Cordolo, opz::Lateriz, opz::NumSezCampata, opz::Intonaco,
    opz::Massetto, opz::Pavimento, opz::Tramezzi, opz::SpessIntonaco, opz::PSIntonaco, opz::SpessMassetto,
    opz::PSMassetto, opz::SpessPavimento, opz::PSPavimento, opz::TipoCaricoFiniture, opz::IncTramezzi, opz::AltTitolo,
    opz::AltTesto, opz::AltQuote,
};

}  // namespace

void ScriviOpzioniSolaio(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    ScriviOpzioni(f, kOpzioniSolaio, o, tipo_carico_finiture);
}

// Read whole before anything changes: a short block leaves the options as they were. Every line
// reads either decimal separator: "0,5" is a half, not the list item "0".
void LeggiOpzioniSolaio(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    LeggiOpzioni(f, kOpzioniSolaio, o, &tipo_carico_finiture);
}

}  // namespace dunor
