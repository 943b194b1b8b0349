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
template <class D, class C>
void righe_corpo(D& d, C& c) {
    c.interruttore("ModoCarichi", d.ModoCarichi, 1);
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.interruttore("chkTipoSol", d.SolaioAlleggerito, 1);
    c.interruttore("chkAzioneSism", d.AzioneSismica, 1);
    c.interruttore("InsArmatureAuto", d.InsArmatureAuto, 1);
    c.interruttore("MetodoCalcolo", d.MetodoCalcolo, 1);
    c.interruttori("chkFav", d.Favorevole, 1);
    c.caselle(d.TestoDati);
}

constexpr VoceOpzione kOpzioniScala[] = {
    OpzIntero16("FiMinPrinc", &OM::FiMinPrinc, &OM::OpzFiMinPrinc),
    OpzIntero16("FiMinRipart", &OM::FiMinRipart, &OM::OpzFiMinRipart),
    OpzIntero16("FiMinStaf", &OM::FiMinStaf, &OM::OpzFiMinStaf),
    OpzIntero16("PassoMinStaf", &OM::PassoMinStaf, &OM::OpzPassoMinStaf),
    OpzDecimale(&OM::AncorDiritto, &OM::OpzAncorDiritto),
    OpzDecimale(&OM::AncorL, &OM::OpzAncorL),
    OpzIntero("TipoEstremi", &OM::TipoEstremi, &OM::OpzTipoEstremi),
    OpzDecimale(&OM::LuceRipart, &OM::OpzLuceRipart),
    OpzDecimale(&OM::Cordolo, &OM::OpzCordolo),
    OpzDecimale(&OM::Lateriz, &OM::OpzLateriz),
    OpzIntero("NumSezCampata", &OM::NumSezCampata, &OM::OpzNumSez),
    OpzInterruttore(&OM::Intonaco, &OM::OpzIntonaco),
    OpzInterruttore(&OM::Massetto, &OM::OpzMassetto),
    OpzInterruttore(&OM::Pavimento, &OM::OpzPavimento),
    OpzDecimale(&OM::SpessIntonaco, &OM::OpzSpessIntonaco),
    OpzDecimale(&OM::PSIntonaco, &OM::OpzPSIntonaco),
    OpzDecimale(&OM::SpessMassetto, &OM::OpzSpessMassetto),
    OpzDecimale(&OM::PSMassetto, &OM::OpzPSMassetto),
    OpzDecimale(&OM::SpessPavimento, &OM::OpzSpessPavimento),
    OpzDecimale(&OM::PSPavimento, &OM::OpzPSPavimento),
    OpzTipoFiniture(),
    OpzDecimale(&OM::AltTitolo, &OM::OpzAltTitolo),
    OpzDecimale(&OM::AltTesto, &OM::OpzAltTesto),
    OpzDecimale(&OM::AltQuote, &OM::OpzAltQuote),
    OpzInterruttore(&OM::VincoliMf, &OM::OpzVincoliMf),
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
    ScritturaCorpo c(f);
    righe_corpo(d, c);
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
    RichiediRighe(f, kRigheCorpoScala, "the stair's body needs");
    DatiScala d;
    LetturaCorpo c(f, sep, TestoLettoScala);
    righe_corpo(d, c);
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
