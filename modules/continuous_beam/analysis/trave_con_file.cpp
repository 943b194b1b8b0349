#include "modules/continuous_beam/analysis/trave_con_file.h"

#include <cmath>
#include <string>

#include "common/util/corpo_progetto.h"
#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// The variable behind box i; box 0, the count, is held apart as a real until it is checked.
double& valore_box(DatiTrave& d, int i, double& campate) {
    return i == 0 ? campate : ValoreDellaCasella(kCampiCaselleTrave, d, i);
}

double numero(rt::TextFileReader& f) { return NumeroTrave(f.read_line()); }

// A count of the file: its line's leading number, a whole number within the bounds.
int conteggio(rt::TextFileReader& f, const char* nome, int indice) {
    const std::string riga = f.read_line();
    const double v = rt::val(rt::trim(riga));
    if (!(v >= 0) || v > kMaxCarichiCampata)
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\" line " + std::to_string(f.lines_read()) + ": " +
                                        nome + "(" + std::to_string(indice) + ") reads \"" + riga + "\", not 0 … " +
                                        std::to_string(kMaxCarichiCampata));
    return rt::cint(v);
}

int codice(rt::TextFileReader& f) {
    const double v = rt::val(rt::trim(f.read_line()));
    // A code outside the list is kept as read only when it is a whole number the list can hold.
    if (!(v >= -32768 && v <= 32767)) return 0;
    return rt::cint(v);
}

int interruttore(rt::TextFileReader& f) { return NumeroTrave(f.read_line()) == 1 ? 1 : 0; }

void scrivi_codice(rt::TextFileWriter& f, int& c) {
    if (c == 0) c = 1;
    f.write_number(c);
}

}  // namespace

double NumeroTrave(std::string_view riga) { return NumeroEntrambiSeparatori(riga); }

std::string TestoValore(double v) { return rt::number_text(v); }

void ScriviCorpoTrave(rt::TextFileWriter& f, DatiTrave& d) {
    for (int s : {d.AnalisiTutteCdC, d.ModoCarichi, d.ModoTensioni, d.UltimoImpalcato, d.InsArmatureAuto,
                  d.MetodoCalcolo})
        f.write_number(s);
    for (const std::string& t : d.TestoDati) f.write_line(t);
    const int n = d.NumCampate;
    for (int i = 0; i <= n + 1; ++i)
        for (double v : {d.LuceCampata[i], d.CaricoG1[i], d.CaricoG2[i], d.BaseAnima[i], d.BaseMaggiore[i],
                         d.AltezzaAla[i], d.AltezzaTotale[i]})
            f.write_number(v);
    for (int i = 1; i <= n + 1; ++i) {
        f.write_line(d.NomeAppoggio[i]);
        f.write_number(d.LarghezzaAppoggio[i]);
    }
    for (int i = 0; i <= n + 1; ++i) {
        f.write_number(d.NumCarDistr[i]);
        f.write_number(d.NumForzeConc[i]);
        f.write_number(d.NumCoppie[i]);
    }
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 1; j <= d.NumCarDistr[i]; ++j) {
            f.write_number(d.CarDistrIniziale[i][j]);
            f.write_number(d.CarDistrFinale[i][j]);
            f.write_number(d.CarDistrDistanza[i][j]);
            f.write_number(d.CarDistrAmpiezza[i][j]);
            scrivi_codice(f, d.CarDistrCodice[i][j]);
            f.write_line(d.CarDistrFavorevole[i][j]);
        }
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 1; j <= d.NumForzeConc[i]; ++j) {
            f.write_number(d.ForzaConc[i][j]);
            f.write_number(d.ForzaDistanza[i][j]);
            scrivi_codice(f, d.ForzaCodice[i][j]);
            f.write_line(d.ForzaFavorevole[i][j]);
        }
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 1; j <= d.NumCoppie[i]; ++j) {
            f.write_number(d.CoppiaConc[i][j]);
            f.write_number(d.CoppiaDistanza[i][j]);
            scrivi_codice(f, d.CoppiaCodice[i][j]);
            f.write_line(d.CoppiaFavorevole[i][j]);
        }
}

DatiTrave LeggiCorpoTrave(rt::TextFileReader& f) {
    DatiTrave d;
    d.AnalisiTutteCdC = interruttore(f);
    d.ModoCarichi = interruttore(f);
    d.ModoTensioni = interruttore(f);
    d.UltimoImpalcato = interruttore(f);
    d.InsArmatureAuto = interruttore(f);
    d.MetodoCalcolo = interruttore(f);

    double campate = 0;
    for (int i = 0; i < kNumCampiTrave; ++i) {
        const std::string riga = f.read_line();
        valore_box(d, i, campate) = NumeroTrave(riga);
    }
    // The count sizes every array: it is checked before anything is allocated.
    if (!(campate >= 0.5 && campate <= kMaxCampate + 0.5) || rt::cint(campate) < 1 ||
        rt::cint(campate) > kMaxCampate)
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\": NumCampate reads " + rt::number_text(campate) +
                                        ", not 1 … " + std::to_string(kMaxCampate));
    const int n = rt::cint(campate);
    DimensionaTrave(d, n);
    for (int i = 0; i < kNumCampiTrave; ++i) {
        double v = 0;
        d.TestoDati[i] = TestoValore(i == 0 ? n : valore_box(d, i, v));
    }

    for (int i = 0; i <= n + 1; ++i) {
        d.LuceCampata[i] = numero(f);
        d.CaricoG1[i] = numero(f);
        d.CaricoG2[i] = numero(f);
        d.BaseAnima[i] = numero(f);
        d.BaseMaggiore[i] = numero(f);
        d.AltezzaAla[i] = numero(f);
        d.AltezzaTotale[i] = numero(f);
    }
    for (int i = 1; i <= n + 1; ++i) {
        d.NomeAppoggio[i] = rt::trim(f.read_line());
        d.LarghezzaAppoggio[i] = numero(f);
    }
    for (int i = 0; i <= n + 1; ++i) {
        d.NumCarDistr[i] = conteggio(f, "NumCarDistr", i);
        d.NumForzeConc[i] = conteggio(f, "NumForzeConc", i);
        d.NumCoppie[i] = conteggio(f, "NumCoppie", i);
    }
    for (int i = 0; i <= n + 1; ++i)
        if (d.LuceCampata[i] == 0) d.NumCarDistr[i] = d.NumForzeConc[i] = d.NumCoppie[i] = 0;
    DimensionaCarichi(d);
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 1; j <= d.NumCarDistr[i]; ++j) {
            d.CarDistrIniziale[i][j] = numero(f);
            d.CarDistrFinale[i][j] = numero(f);
            d.CarDistrDistanza[i][j] = numero(f);
            d.CarDistrAmpiezza[i][j] = numero(f);
            d.CarDistrCodice[i][j] = codice(f);
            d.CarDistrFavorevole[i][j] = rt::trim(f.read_line());
        }
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 1; j <= d.NumForzeConc[i]; ++j) {
            d.ForzaConc[i][j] = numero(f);
            d.ForzaDistanza[i][j] = numero(f);
            d.ForzaCodice[i][j] = codice(f);
            d.ForzaFavorevole[i][j] = rt::trim(f.read_line());
        }
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 1; j <= d.NumCoppie[i]; ++j) {
            d.CoppiaConc[i][j] = numero(f);
            d.CoppiaDistanza[i][j] = numero(f);
            d.CoppiaCodice[i][j] = codice(f);
            d.CoppiaFavorevole[i][j] = rt::trim(f.read_line());
        }
    return d;
}

namespace {

// The options the calculations hold as 16-bit whole numbers are refused at the file, not later
// where the window takes them; the diameters and the spacing keep their decimals, which the
// options' own rounding takes.
constexpr VoceOpzione kOpzioniTrave[] = {
    opz::FiMinPrinc, opz::FiMinPar, opz::FiMinStaf, opz::PassoMinStaf, opz::AncorDiritto, opz::AncorL, opz::TipoEstremi,
    opz::AncStaf, opz::TaglioParete, opz::TaglioSagomati, opz::NumSezCampata,
    opz::Muratura, opz::MuraturaGeom, opz::MuraturaPeso, opz::AltMuratura, opz::SpessMuratura, opz::PSMuratura,
    opz::IncMuratura, opz::AltTitolo, opz::AltTesto, opz::AltQuote,
};

}  // namespace

void ScriviOpzioniTrave(rt::TextFileWriter& f, const StatoOpzioniModulo& o) { ScriviOpzioni(f, kOpzioniTrave, o); }

// Read whole before anything changes: a short block leaves the options as they were.
void LeggiOpzioniTrave(rt::TextFileReader& f, StatoOpzioniModulo& o) { LeggiOpzioni(f, kOpzioniTrave, o); }

}  // namespace dunor
