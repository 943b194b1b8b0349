#include "modules/corner_cantilever/analysis/sbalzo_ang_file.h"

#include <iterator>

#include "common/cantilevers/input_sbalzo.h"
#include "common/util/corpo_progetto.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"

namespace dunor {

namespace {

// The body in file order: the switches, the "Favorevole" boxes and the boxes.
constexpr auto righe_corpo = [](auto& d, auto& c) {
    c.interruttore("ModoCarichi", d.ModoCarichi, 1);
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.interruttore("MetodoCalcolo", d.MetodoCalcolo, 1);
    c.interruttore("chkFavorev_g", d.FavorevoleG1, 1);
    c.interruttore("chkFavorev_g2", d.FavorevoleG2, 1);
    c.interruttore("chkFavorev_q", d.FavorevoleQ, 1);
    c.caselle(d.TestoDati);
};

constexpr VoceOpzione kOpzioniSbalzoAng[] = {
    opz::FiMinPrinc,    opz::FiMinRipart,   opz::FiMinStaf,     opz::PassoMinStaf, opz::AncorDiritto, opz::AncorL,
    opz::AncorUncino,   opz::AncStaf,       opz::Cordolo,       opz::Lateriz,      opz::Intonaco,     opz::Massetto,
    opz::Pavimento,     opz::SpessIntonaco, opz::PSIntonaco,    opz::SpessMassetto, opz::PSMassetto,  opz::SpessPavimento,
    opz::PSPavimento,   opz::TipoCaricoFiniture, opz::AltTitolo, opz::AltTesto,    opz::AltQuote,
};
static_assert(std::size(kOpzioniSbalzoAng) == kRigheOpzioniSbalzoAng);

}  // namespace

void ScriviCorpoSbalzoAng(rt::TextFileWriter& f, const DatiSbalzoAng& d) { ScriviRigheCorpo(f, d, righe_corpo); }

DatiSbalzoAng LeggiCorpoSbalzoAng(rt::TextFileReader& f, char sep) {
    DatiSbalzoAng d = LeggiRigheCorpo<DatiSbalzoAng>(f, kRigheCorpoSbalzoAng, "the corner cantilever's body needs", sep,
                                                     TestoLettoSbalzo, righe_corpo);
    AcquisisciParametriSbalzoAng(d);
    return d;
}

void ScriviOpzioniSbalzoAng(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    ScriviOpzioni(f, kOpzioniSbalzoAng, o, tipo_carico_finiture);
}

void LeggiOpzioniSbalzoAng(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    LeggiOpzioni(f, kOpzioniSbalzoAng, o, &tipo_carico_finiture, "the corner cantilever's options need");
}

}  // namespace dunor
