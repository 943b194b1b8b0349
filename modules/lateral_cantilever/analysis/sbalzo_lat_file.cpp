#include "modules/lateral_cantilever/analysis/sbalzo_lat_file.h"

#include <iterator>

#include "common/cantilevers/input_sbalzo.h"
#include "common/util/corpo_progetto.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_input.h"

namespace dunor {

namespace {

// The body in file order: the switches with the type on line 3, the "Favorevole" boxes, the boxes.
template <class D, class C>
void righe_corpo(D& d, C& c) {
    c.interruttore("ModoCarichi", d.ModoCarichi, 1);
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.interruttore("chkTipoSol", d.SbalzoAlleggerito, 1);
    c.interruttore("MetodoCalcolo", d.MetodoCalcolo, 1);
    c.interruttore("chkFavorev_g", d.FavorevoleG1, 1);
    c.interruttore("chkFavorev_g2", d.FavorevoleG2, 1);
    c.interruttore("chkFavorev_q", d.FavorevoleQ, 1);
    c.caselle(d.TestoDati);
}

constexpr VoceOpzione kOpzioniSbalzoLat[] = {
    opz::Intonaco,      opz::Massetto,      opz::Pavimento,     opz::FiMinPrinc,         opz::FiMinRipart,
    opz::FiMinStaf,     opz::PassoMinStaf,  opz::SpessIntonaco, opz::PSIntonaco,         opz::SpessMassetto,
    opz::PSMassetto,    opz::SpessPavimento, opz::PSPavimento,  opz::TipoCaricoFiniture, opz::AltTitolo,
    opz::AltTesto,      opz::AltQuote,      opz::AncorDiritto,  opz::AncorL,             opz::AncorUncino,
    opz::Cordolo,       opz::Lateriz,       opz::AncStaf,
};
static_assert(std::size(kOpzioniSbalzoLat) == kRigheOpzioniSbalzoLat);

}  // namespace

void ScriviCorpoSbalzoLat(rt::TextFileWriter& f, const DatiSbalzoLat& d) {
    ScritturaCorpo c(f);
    righe_corpo(d, c);
}

DatiSbalzoLat LeggiCorpoSbalzoLat(rt::TextFileReader& f, char sep) {
    // Everything is in the file before anything is taken from it.
    RichiediRighe(f, kRigheCorpoSbalzoLat, "the lateral cantilever's body needs");
    DatiSbalzoLat d;
    LetturaCorpo c(f, sep, TestoLettoSbalzo);
    righe_corpo(d, c);
    AcquisisciParametriSbalzoLat(d);
    return d;
}

void ScriviOpzioniSbalzoLat(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    ScriviOpzioni(f, kOpzioniSbalzoLat, o, tipo_carico_finiture);
}

void LeggiOpzioniSbalzoLat(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    LeggiOpzioni(f, kOpzioniSbalzoLat, o, &tipo_carico_finiture, "the lateral cantilever's options need");
}

}  // namespace dunor
