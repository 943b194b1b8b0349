#include "modules/stair_knee_beam/analysis/scalag_file.h"

#include <iterator>
#include <string>

#include "common/util/corpo_progetto.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// A number as Print # puts it (a blank or the minus, the number, a blank), with the point
// whatever the user's separator, so that the file reads the same everywhere.
void scrivi_numero(rt::TextFileWriter& f, double v) {
    std::string t = rt::number_text(v);
    for (char& c : t)
        if (c == ',') c = '.';
    f.write_line((v < 0 ? "" : " ") + t + " ");
}

// The body in file order: the switches, the "Favorevole" boxes and the boxes.
constexpr auto righe_corpo = [](auto& d, auto& c) {
    c.interruttore("ModoCarichi", d.ModoCarichi, 1);
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.interruttore("InsArmatureAuto", d.InsArmatureAuto, 1);
    c.interruttore("chkTipoSol", d.SolaioAlleggerito, 2);
    c.interruttore("OpzioneSfalsamento", d.OpzioneSfalsamento, 1);
    c.interruttore("chkSolOrto", d.AzioniSolaioAdiacente, 2);
    c.interruttore("chkPosTestDx", d.PosizioneTestataDx, 2);
    c.interruttore("chkPosTestSx", d.PosizioneTestataSx, 2);
    c.interruttore("MetodoCalcolo", d.MetodoCalcolo, 1);
    c.interruttori("chkFav", d.Favorevole, 2);
    c.caselle(d.TXT_Dati);
};

// Every line reads either decimal separator: "2,5" is two and a half, not the item "2".
constexpr VoceOpzione kOpzioniScalaG[] = {
    opz::FiMinPrinc, opz::FiMinPar, opz::FiMinRipart, opz::FiMinStaf, opz::PassoMinStaf, opz::AncorDiritto, opz::AncorL,
    opz::AncorUncino, opz::TipoEstremi, opz::AncStaf, opz::TaglioParete, opz::TaglioSagomati, opz::LuceRipart,
    opz::Cordolo, opz::Lateriz, opz::NumSezCampata, opz::Intonaco, opz::Massetto, opz::Pavimento, opz::Tompagno,
    opz::SpessIntonaco, opz::PSIntonaco, opz::SpessMassetto, opz::PSMassetto, opz::SpessPavimento, opz::PSPavimento,
    opz::TipoCaricoFiniture, opz::IncTompagno, opz::AltTitolo, opz::AltTesto, opz::AltQuote, opz::VincoliMf,
    opz::VincoliMt,
};
static_assert(std::size(kOpzioniScalaG) == kRigheOpzioniScalaG);

}  // namespace

void ScriviCorpoScalaG(rt::TextFileWriter& f, const DatiScalaG& d) {
    ScriviRigheCorpo(f, d, righe_corpo, scrivi_numero, TestoScrittoScalaG);
}

DatiScalaG LeggiCorpoScalaG(rt::TextFileReader& f, char sep) {
    DatiScalaG d =
        LeggiRigheCorpo<DatiScalaG>(f, kRigheCorpoScalaG, "the stair's data need", sep, TestoLettoScalaG, righe_corpo);
    // The beam-and-infill weight box is the window's own sum: its line is passed over, the box
    // keeps what a fresh record holds.
    const std::size_t somma = static_cast<std::size_t>(kSgPesoTraveETompagno);
    d.TXT_Dati[somma] = DatiScalaG{}.TXT_Dati[somma];
    LeggiDatiMaschera(d);
    return d;
}

void ScriviOpzioniScalaG(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    ScriviOpzioni(f, kOpzioniScalaG, o, tipo_carico_finiture, scrivi_numero);
}

void LeggiOpzioniScalaG(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    LeggiOpzioni(f, kOpzioniScalaG, o, &tipo_carico_finiture, "the stair's options need");
}

}  // namespace dunor
