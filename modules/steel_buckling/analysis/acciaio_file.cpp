#include "modules/steel_buckling/analysis/acciaio_file.h"

#include <cmath>
#include <string>

#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

int scelta(rt::TextFileReader& f, const char* nome, int massimo) {
    const double v = NumeroEntrambiSeparatori(f.read_line());
    if (!(v >= 1 && v <= massimo) || v != std::floor(v))
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\": " + nome + " reads " + rt::number_text(v));
    return static_cast<int>(v);
}

}  // namespace

void ScriviCorpoAcciaio(rt::TextFileWriter& f, const DatiAcciaio& d) {
    for (const std::string& t : d.TestoDati) f.write_line(t);
    f.write_number(d.Materiale);
    f.write_number(d.Composizione);
    f.write_number(d.TipoTraliccio);
}

DatiAcciaio LeggiCorpoAcciaio(rt::TextFileReader& f) {
    DatiAcciaio d;
    for (int i = 0; i < kNumCampiAcciaio; ++i) {
        std::string& t = d.TestoDati[i];
        t = rt::trim(f.read_line());
        // A number no double holds ("1D2000") would fail wherever the window reads the box.
        if (!std::isfinite(ValoreCasella(t)))
            rt::raise(rt::kOverflow, "\"" + f.path().string() + "\": box " + std::to_string(i) + " reads \"" + t + "\"");
    }
    d.Materiale = scelta(f, "Materiale", 3);
    d.Composizione = scelta(f, "Composizione", kNumComposizioni);
    d.TipoTraliccio = scelta(f, "TipoTraliccio", kNumTipiTraliccio);
    return d;
}

void ScriviOpzioniAcciaio(rt::TextFileWriter& f, const StatoOpzioniModulo& o) {
    f.write_flag(o.Intonaco);
    f.write_flag(o.Massetto);
    f.write_flag(o.Pavimento);
    f.write_number(o.FiMinPrinc);
    f.write_number(o.FiMinPar);
    f.write_number(o.FiMinStaf);
    f.write_number(o.PassoMinStaf);
    f.write_number(o.NumSezCampata);
    for (double v : {o.SpessIntonaco, o.PSIntonaco, o.SpessMassetto, o.PSMassetto, o.SpessPavimento, o.PSPavimento})
        f.write_number(v);
}

void LeggiOpzioniAcciaio(rt::TextFileReader& f, StatoOpzioniModulo& o) {
    StatoOpzioniModulo n = o;
    const auto valore = [&f](const char* nome) {
        const double v = LeggiOpzione(f);
        if (!std::isfinite(v))
            rt::raise(rt::kOverflow, "\"" + f.path().string() + "\": option " + nome + " is not a finite number");
        return v;
    };
    // The diameters, the spacing and the count are read as they stand, as the beam and the slab
    // read theirs: one outside its bounds is named when the run would take it.
    const auto in_intero = [&f](const char* nome) { return LeggiOpzione16(f, nome); };
    n.OpzIntonaco = valore("Intonaco") != 0;
    n.OpzMassetto = valore("Massetto") != 0;
    n.OpzPavimento = valore("Pavimento") != 0;
    n.OpzFiMinPrinc = in_intero("FiMinPrinc");
    n.OpzFiMinPar = in_intero("FiMinPar");
    n.OpzFiMinStaf = in_intero("FiMinStaf");
    n.OpzPassoMinStaf = in_intero("PassoMinStaf");
    n.OpzNumSez = OpzioneIntera(in_intero("NumSezCampata"));
    n.OpzSpessIntonaco = valore("SpessIntonaco");
    n.OpzPSIntonaco = valore("PSIntonaco");
    n.OpzSpessMassetto = valore("SpessMassetto");
    n.OpzPSMassetto = valore("PSMassetto");
    n.OpzSpessPavimento = valore("SpessPavimento");
    n.OpzPSPavimento = valore("PSPavimento");
    // A block of zeros holds options never set (as LeggiOpzioni takes one).
    n.OpzioniLette = n.OpzFiMinPrinc != 0 || n.OpzFiMinPar != 0 || n.OpzFiMinStaf != 0 || n.OpzPassoMinStaf != 0 ||
                     n.OpzNumSez != 0 || n.OpzSpessIntonaco != 0 || n.OpzPSIntonaco != 0 || n.OpzSpessMassetto != 0 ||
                     n.OpzPSMassetto != 0 || n.OpzSpessPavimento != 0 || n.OpzPSPavimento != 0;
    o = n;
}

}  // namespace dunor
