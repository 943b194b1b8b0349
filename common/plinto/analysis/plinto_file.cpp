#include "common/plinto/analysis/plinto_file.h"

#include <iterator>
#include <string>

#include "common/util/corpo_progetto.h"
#include "common/plinto/analysis/plinto_input.h"

namespace dunor {

namespace {

// The body in file order: the switches, the soil's name, the "Favorevole" boxes and the boxes.
constexpr auto righe_corpo = [](auto& d, auto& c) {
    c.interruttore("MetodoCalcolo", d.MetodoCalcolo, 1);
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.interruttore("CondizioniDrenate", d.CondizioniDrenate, 1);
    c.interruttore("OpDrenAbilitato", d.OpDrenAbilitato, 1);
    c.interruttore("OpNonDrenAbilitato", d.OpNonDrenAbilitato, 1);
    c.interruttore("CheckFaldaAbilitato", d.CheckFaldaAbilitato, 1);
    c.interruttore("ComboTerrenoAbilitato", d.ComboTerrenoAbilitato, 1);
    c.riga(d.TipoTerreno);
    c.interruttore("FaldaPresente", d.FaldaPresente, 2);
    c.interruttore("CaricoLimiteEsercizio", d.CaricoLimiteEsercizio, 2);
    c.interruttore("EccSinistra", d.EccSinistra, 1);
    c.interruttore("EccAlto", d.EccAlto, 1);
    c.interruttore("EscludiSporgenzaX", d.EscludiSporgenzaX, 2);
    c.interruttore("EscludiSporgenzaY", d.EscludiSporgenzaY, 2);
    c.interruttore("EscludiCordolo", d.EscludiCordolo, 2);
    c.interruttori("Favorevole", d.Favorevole, 2);
    c.caselle(d.TestoDati);
};

constexpr VoceOpzione kOpzioniPlinto[] = {
    opz::FiMinPrinc, opz::FiMinRipart, opz::FiMinStaf, opz::AncorDiritto, opz::AncorL, opz::AncorUncino,
    opz::TipoEstremi, opz::AncStaf, opz::AltTitolo, opz::AltTesto, opz::AltQuote,
};
static_assert(std::size(kOpzioniPlinto) == kRigheOpzioniPlinto);

// The record keeps 1 for "Sinistra"; a file whose line means "Destra" has it the other way.
void ConvenzioneLatoX(DatiPlinto& d, LatoEccXNelFile lato) {
    if (lato == LatoEccXNelFile::UnoDestra) d.EccSinistra = d.EccSinistra != 0 ? 0 : 1;
}

}  // namespace

void ScriviCorpoPlinto(rt::TextFileWriter& f, const DatiPlinto& d, LatoEccXNelFile lato) {
    DatiPlinto w = d;
    ConvenzioneLatoX(w, lato);
    ScriviRigheCorpo(f, w, righe_corpo);
}

DatiPlinto LeggiCorpoPlinto(rt::TextFileReader& f, char sep, LatoEccXNelFile lato) {
    DatiPlinto d =
        LeggiRigheCorpo<DatiPlinto>(f, kRigheCorpoPlinto, "the footing's body needs", sep, TestoLettoPlinto, righe_corpo);
    ConvenzioneLatoX(d, lato);
    AcquisisciParametriPlinto(d);
    return d;
}

void ScriviOpzioniPlinto(rt::TextFileWriter& f, const StatoOpzioniModulo& o) { ScriviOpzioni(f, kOpzioniPlinto, o); }

void LeggiOpzioniPlinto(rt::TextFileReader& f, StatoOpzioniModulo& o) {
    LeggiOpzioni(f, kOpzioniPlinto, o, nullptr, "the footing's options need");
}

}  // namespace dunor
