#include "modules/stair_slab/analysis/scala_file.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "common/util/corpo_progetto.h"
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

// The body's switches, "Favorevole" boxes and boxes, in file order (the seismic slots follow).
constexpr auto righe_corpo = [](auto& d, auto& c) {
    c.interruttore("ModoCarichi", d.ModoCarichi, 1);
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.interruttore("chkTipoSol", d.SolaioAlleggerito, 1);
    c.interruttore("chkAzioneSism", d.AzioneSismica, 1);
    c.interruttore("InsArmatureAuto", d.InsArmatureAuto, 1);
    c.interruttore("MetodoCalcolo", d.MetodoCalcolo, 1);
    c.interruttori("chkFav", d.Favorevole, 1);
    c.caselle(d.TestoDati);
};

constexpr VoceOpzione kOpzioniScala[] = {
    opz::FiMinPrinc, opz::FiMinRipart, opz::FiMinStaf, opz::PassoMinStaf, opz::AncorDiritto, opz::AncorL,
    opz::TipoEstremi, opz::LuceRipart, opz::Cordolo, opz::Lateriz, opz::NumSezCampata, opz::Intonaco, opz::Massetto,
    opz::Pavimento, opz::SpessIntonaco, opz::PSIntonaco, opz::SpessMassetto, opz::PSMassetto, opz::SpessPavimento,
    opz::PSPavimento, opz::TipoCaricoFiniture, opz::AltTitolo, opz::AltTesto, opz::AltQuote, opz::VincoliMf,
};
static_assert(std::size(kOpzioniScala) == kRigheOpzioniScala);

}  // namespace

bool SlotSismicoTesto(int slot) {
    switch (slot) {
        case 2: case 3: case 7: case 25: case 26: case 27: case 29: case 34: case 35: return true;
        default: return false;
    }
}

void ScriviCorpoScala(rt::TextFileWriter& f, const DatiScala& d) {
    ScriviRigheCorpo(f, d, righe_corpo);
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
    DatiScala d = LeggiRigheCorpo<DatiScala>(f, kRigheCorpoScala, "the stair's body needs", sep, TestoLettoScala, righe_corpo);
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
    ScriviOpzioni(f, kOpzioniScala, o, tipo_carico_finiture);
}

void LeggiOpzioniScala(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    LeggiOpzioni(f, kOpzioniScala, o, &tipo_carico_finiture, "the stair's options needs");
}

}  // namespace dunor
