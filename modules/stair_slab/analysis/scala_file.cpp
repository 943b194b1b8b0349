#include "modules/stair_slab/analysis/scala_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/util/numeri_input.h"
#include "modules/stair_slab/analysis/scala_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::string dove(const rt::TextFileReader& f) {
    return "\"" + f.path().string() + "\" line " + std::to_string(f.lines_read());
}

// A number written with either separator, nothing else.
std::optional<double> numero_esatto(const std::string& t) {
    std::string p = t;
    std::replace(p.begin(), p.end(), ',', '.');
    if (std::count(p.begin(), p.end(), '.') > 1) return std::nullopt;
    return rt::try_number(p, '.');
}

// A switch or check-box line: 0 or 1; anything else makes the file unreadable.
int interruttore(rt::TextFileReader& f, const char* nome) {
    const std::string riga = rt::trim(f.read_line());
    const std::optional<double> v = numero_esatto(riga);
    if (!v || (*v != 0 && *v != 1))
        rt::raise(rt::kInvalidCall, dove(f) + ": " + nome + " reads \"" + riga + "\", not 0 or 1");
    return static_cast<int>(*v);
}

void servono(const rt::TextFileReader& f, int righe, const char* cosa) {
    if (f.lines_left() < static_cast<std::size_t>(righe))
        rt::raise(rt::kPastEndOfFile, "\"" + f.path().string() + "\": " + cosa + " needs " + std::to_string(righe) +
                                          " lines after line " + std::to_string(f.lines_read()) + ", the file has " +
                                          std::to_string(f.lines_left()));
}

}  // namespace

bool SlotSismicoTesto(int slot) {
    switch (slot) {
        case 2: case 3: case 7: case 25: case 26: case 27: case 29: case 34: case 35: return true;
        default: return false;
    }
}

void ScriviCorpoScala(rt::TextFileWriter& f, const DatiScala& d) {
    for (int s : {d.ModoCarichi, d.ModoTensioni, d.SolaioAlleggerito, d.AzioneSismica, d.InsArmatureAuto,
                  d.MetodoCalcolo})
        f.write_number(s);
    for (int v : d.Favorevole) f.write_number(v);
    for (const std::string& t : d.TestoDati) f.write_line(t);
    for (int k = 0; k < ScambioSismico::kSlot; ++k) {
        const ValoreSismico& v = d.ValoriSismici(k);
        if (v.vuoto())
            f.write_line("");
        else if (v.e_testo())
            f.write_line(v.testo());
        else
            f.write_line(rt::number_text(v.numero()));
    }
}

DatiScala LeggiCorpoScala(rt::TextFileReader& f, char sep) {
    servono(f, kRigheCorpoScala, "the stair's body");
    DatiScala d;
    d.ModoCarichi = interruttore(f, "ModoCarichi");
    d.ModoTensioni = interruttore(f, "ModoTensioni");
    d.SolaioAlleggerito = interruttore(f, "chkTipoSol");
    d.AzioneSismica = interruttore(f, "chkAzioneSism");
    d.InsArmatureAuto = interruttore(f, "InsArmatureAuto");
    d.MetodoCalcolo = interruttore(f, "MetodoCalcolo");
    for (int& v : d.Favorevole) v = interruttore(f, "chkFav");
    for (std::string& t : d.TestoDati) t = TestoLettoScala(f.read_line(), sep);
    for (int k = 0; k < ScambioSismico::kSlot; ++k) {
        const std::string t = rt::trim(f.read_line());
        if (t.empty()) continue;
        if (SlotSismicoTesto(k)) {
            d.ValoriSismici(k) = t;
            continue;
        }
        const std::optional<double> v = numero_esatto(t);
        if (!v)
            rt::raise(rt::kTypeMismatch,
                      dove(f) + ": seismic slot " + std::to_string(k) + " reads \"" + t + "\", not a number");
        d.ValoriSismici(k) = *v;
    }
    ConvertiDati(d);
    GeoLuce(d);
    return d;
}

void ScriviOpzioniScala(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    for (double v : {o.FiMinPrinc, o.FiMinRipart, o.FiMinStaf, o.PassoMinStaf, o.AncorDiritto, o.AncorL})
        f.write_number(v);
    f.write_number(o.TipoEstremi);
    for (double v : {o.LuceRipart, o.Cordolo, o.Lateriz}) f.write_number(v);
    f.write_number(o.NumSezCampata);
    for (bool b : {o.Intonaco, o.Massetto, o.Pavimento}) f.write_number(b ? 1 : 0);
    for (double v : {o.SpessIntonaco, o.PSIntonaco, o.SpessMassetto, o.PSMassetto, o.SpessPavimento, o.PSPavimento})
        f.write_number(v);
    f.write_number(tipo_carico_finiture);
    for (double v : {o.AltTitolo, o.AltTesto, o.AltQuote}) f.write_number(v);
    f.write_number(o.VincoliMf ? 1 : 0);
}

void LeggiOpzioniScala(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    servono(f, kRigheOpzioniScala, "the stair's options");
    StatoOpzioniModulo n = o;
    const auto decimale = [&f] { return LeggiOpzione(f); };
    const auto intero = [&f](const char* nome) { return LeggiOpzione16(f, nome); };
    n.OpzFiMinPrinc = intero("FiMinPrinc");
    n.OpzFiMinRipart = intero("FiMinRipart");
    n.OpzFiMinStaf = intero("FiMinStaf");
    n.OpzPassoMinStaf = intero("PassoMinStaf");
    n.OpzAncorDiritto = decimale();
    n.OpzAncorL = decimale();
    n.OpzTipoEstremi = rt::cint(intero("TipoEstremi"));
    n.OpzLuceRipart = decimale();
    n.OpzCordolo = decimale();
    n.OpzLateriz = decimale();
    n.OpzNumSez = rt::cint(intero("NumSezCampata"));
    n.OpzIntonaco = decimale() != 0;
    n.OpzMassetto = decimale() != 0;
    n.OpzPavimento = decimale() != 0;
    n.OpzSpessIntonaco = decimale();
    n.OpzPSIntonaco = decimale();
    n.OpzSpessMassetto = decimale();
    n.OpzPSMassetto = decimale();
    n.OpzSpessPavimento = decimale();
    n.OpzPSPavimento = decimale();
    const int tipo = rt::cint(intero("TipoCaricoFiniture"));
    n.OpzAltTitolo = decimale();
    n.OpzAltTesto = decimale();
    n.OpzAltQuote = decimale();
    n.OpzVincoliMf = decimale() != 0;
    o = n;
    tipo_carico_finiture = tipo;
}

}  // namespace dunor
