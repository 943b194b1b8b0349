#include "modules/slab_opening/analysis/foro_file.h"

#include <algorithm>
#include <string>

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

void ScriviOpzioniForo(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    for (bool b : {o.Intonaco, o.Massetto, o.Pavimento, o.Tramezzi}) f.write_number(b ? 1 : 0);
    f.write_number(o.FiMinPrinc);
    f.write_number(o.FiMinPar);
    f.write_number(o.FiMinStaf);
    f.write_number(o.PassoMinStaf);
    f.write_number(o.SpessIntonaco);
    f.write_number(o.PSIntonaco);
    f.write_number(o.SpessMassetto);
    f.write_number(o.PSMassetto);
    f.write_number(o.SpessPavimento);
    f.write_number(o.PSPavimento);
    f.write_number(tipo_carico_finiture);
    f.write_number(o.IncTramezzi);
    f.write_number(o.PercentFe);
    f.write_number(o.AltTitolo);
    f.write_number(o.AltTesto);
    f.write_number(o.AltQuote);
    f.write_number(o.AncorDiritto);
    f.write_number(o.AncorL);
    f.write_number(o.AncorUncino);
    f.write_number(o.Lateriz);
    f.write_number(o.AncStaf);
}

void LeggiOpzioniForo(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    StatoOpzioniModulo n = o;
    const auto decimale = [&f] { return LeggiOpzione(f); };
    const auto in_intero = [&f](const char* nome) { return LeggiOpzione16(f, nome); };
    n.OpzIntonaco = decimale() != 0;
    n.OpzMassetto = decimale() != 0;
    n.OpzPavimento = decimale() != 0;
    n.OpzTramezzi = decimale() != 0;
    n.OpzFiMinPrinc = in_intero("FiMinPrinc");
    n.OpzFiMinPar = in_intero("FiMinPar");
    n.OpzFiMinStaf = in_intero("FiMinStaf");
    n.OpzPassoMinStaf = in_intero("PassoMinStaf");
    n.OpzSpessIntonaco = decimale();
    n.OpzPSIntonaco = decimale();
    n.OpzSpessMassetto = decimale();
    n.OpzPSMassetto = decimale();
    n.OpzSpessPavimento = decimale();
    n.OpzPSPavimento = decimale();
    const int tipo = rt::cint(in_intero("TipoCaricoFiniture"));
    n.OpzIncTramezzi = decimale();
    n.OpzPercentFe = decimale();
    n.OpzAltTitolo = decimale();
    n.OpzAltTesto = decimale();
    n.OpzAltQuote = decimale();
    n.OpzAncorDiritto = decimale();
    n.OpzAncorL = decimale();
    n.OpzAncorUncino = decimale();
    n.OpzLateriz = decimale();
    n.OpzAncStaf = decimale();
    o = n;
    tipo_carico_finiture = tipo;
}

}  // namespace dunor
