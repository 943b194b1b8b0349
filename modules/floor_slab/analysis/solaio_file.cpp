#include "modules/floor_slab/analysis/solaio_file.h"

#include <cmath>
#include <string>

#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// The variable behind box i (box 15, the count, is held apart as a real until it is checked).
double& valore_box(DatiSolaio& d, int i, double& campate) {
    double* v[kNumCampiSolaio] = {&d.CoeffOmog,         &d.Rck,
                                  &d.SigmaCAmm,         &d.SigmaFeAmm,
                                  &d.TauC0,             &d.TauC1,
                                  &d.TauTorsione,       &d.LuceSbalzoSin,
                                  &d.AltezzaSbalzoSin,  &d.CaricoG1SbalzoSin,
                                  &d.CaricoQSbalzoSin,  &d.LuceSbalzoDes,
                                  &d.AltezzaSbalzoDes,  &d.CaricoG1SbalzoDes,
                                  &d.CaricoQSbalzoDes,  &campate,
                                  &d.AltezzaSolaio,     &d.SpessoreSoletta,
                                  &d.LarghezzaNervatura, &d.InterasseTravetti,
                                  &d.Copriferro,        &d.FasciaPiena,
                                  &d.Fcd,               &d.TauRd,
                                  &d.Fctd,              &d.Fyk,
                                  &d.Fyd,               &d.CaricoG2SbalzoSin,
                                  &d.CaricoG2SbalzoDes};
    return *v[i];
}

double numero(rt::TextFileReader& f) { return NumeroSolaio(f.read_line()); }

int interruttore(rt::TextFileReader& f) { return numero(f) == 1 ? 1 : 0; }

}  // namespace

double NumeroSolaio(std::string_view riga) { return NumeroEntrambiSeparatori(riga); }

std::string TestoCasellaSolaio(double v) { return v == 0 ? std::string() : rt::number_text(v); }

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
    for (int i = 0; i < kNumCampiSolaio; ++i) valore_box(d, i, campate) = numero(f);
    // The count sizes every array and grid: it is checked before anything is allocated.
    if (!(campate >= 0.5 && campate < kMaxCampateSolaio + 0.5) || rt::cint(campate) < 1)
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\": NumCampate reads " + rt::number_text(campate) +
                                        ", not 1 … " + std::to_string(kMaxCampateSolaio));
    const int n = rt::cint(campate);
    DimensionaSolaio(d, n);
    for (int i = 0; i < kNumCampiSolaio; ++i) {
        double v = 0;
        d.TestoDati[i] = i == kCampoNumCampate ? std::to_string(n) : TestoCasellaSolaio(valore_box(d, i, v));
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

void ScriviOpzioniSolaio(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    f.write_number(o.FiMinPrinc);
    f.write_number(o.FiMinRipart);
    f.write_number(o.FiMinStaf);
    f.write_number(o.PassoMinStaf);
    f.write_number(o.AncorDiritto);
    f.write_number(o.AncorL);
    f.write_number(o.TipoEstremi);
    f.write_number(o.AncStaf);
    f.write_number(o.LuceRipart);
    f.write_number(o.Cordolo);
    f.write_number(o.Lateriz);
    f.write_number(o.NumSezCampata);
    for (bool b : {o.Intonaco, o.Massetto, o.Pavimento, o.Tramezzi}) f.write_number(b ? 1 : 0);
    f.write_number(o.SpessIntonaco);
    f.write_number(o.PSIntonaco);
    f.write_number(o.SpessMassetto);
    f.write_number(o.PSMassetto);
    f.write_number(o.SpessPavimento);
    f.write_number(o.PSPavimento);
    f.write_number(tipo_carico_finiture);
    f.write_number(o.IncTramezzi);
    f.write_number(o.AltTitolo);
    f.write_number(o.AltTesto);
    f.write_number(o.AltQuote);
}

void LeggiOpzioniSolaio(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    // Read whole before anything changes: a short block leaves the options as they were.
    StatoOpzioniModulo n = o;
    // Every line reads either decimal separator: "0,5" is a half, not the list item "0".
    const auto decimale = [&f] { return LeggiOpzione(f); };
    const auto in_intero = [&f](const char* nome) { return LeggiOpzione16(f, nome); };
    n.OpzFiMinPrinc = in_intero("FiMinPrinc");
    n.OpzFiMinRipart = in_intero("FiMinRipart");
    n.OpzFiMinStaf = in_intero("FiMinStaf");
    n.OpzPassoMinStaf = in_intero("PassoMinStaf");
    n.OpzAncorDiritto = decimale();
    n.OpzAncorL = decimale();
    n.OpzTipoEstremi = rt::cint(in_intero("TipoEstremi"));
    n.OpzAncStaf = decimale();
    n.OpzLuceRipart = decimale();
    n.OpzCordolo = decimale();
    n.OpzLateriz = decimale();
    n.OpzNumSez = rt::cint(in_intero("NumSezCampata"));
    n.OpzIntonaco = decimale() != 0;
    n.OpzMassetto = decimale() != 0;
    n.OpzPavimento = decimale() != 0;
    n.OpzTramezzi = decimale() != 0;
    n.OpzSpessIntonaco = decimale();
    n.OpzPSIntonaco = decimale();
    n.OpzSpessMassetto = decimale();
    n.OpzPSMassetto = decimale();
    n.OpzSpessPavimento = decimale();
    n.OpzPSPavimento = decimale();
    const int tipo = rt::cint(in_intero("TipoCaricoFiniture"));
    n.OpzIncTramezzi = decimale();
    n.OpzAltTitolo = decimale();
    n.OpzAltTesto = decimale();
    n.OpzAltQuote = decimale();
    o = n;
    tipo_carico_finiture = tipo;
}

}  // namespace dunor
