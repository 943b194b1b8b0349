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
    for (std::string& t : d.TestoDati) t = rt::trim(f.read_line());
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
    const auto valore = [&f] { return NumeroEntrambiSeparatori(f.read_line()); };
    n.OpzIntonaco = valore() != 0;
    n.OpzMassetto = valore() != 0;
    n.OpzPavimento = valore() != 0;
    n.OpzFiMinPrinc = valore();
    n.OpzFiMinPar = valore();
    n.OpzFiMinStaf = valore();
    n.OpzPassoMinStaf = valore();
    const double sezioni = valore();
    if (!(std::fabs(sezioni) <= 32767))
        rt::raise(rt::kOverflow, "\"" + f.path().string() + "\": option NumSezCampata reads " + rt::number_text(sezioni));
    n.OpzNumSez = static_cast<int>(std::lround(sezioni));
    n.OpzSpessIntonaco = valore();
    n.OpzPSIntonaco = valore();
    n.OpzSpessMassetto = valore();
    n.OpzPSMassetto = valore();
    n.OpzSpessPavimento = valore();
    n.OpzPSPavimento = valore();
    o = n;
}

}  // namespace dunor
