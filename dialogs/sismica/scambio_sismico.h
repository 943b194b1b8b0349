#pragma once
// The seismic dialog and its callers meet in the exchange array ValoriSismici (38 slots): the
// dialog restores its controls and its inputs from the slots when it opens, and writes every
// slot when the user confirms. Both are plain functions over the dialog's record.
#include <array>
#include <string>

#include "common/records/scambio_sismico.h"
#include "common/tabella_moduli.h"
#include "dialogs/sismica/calcolo_sismico.h"

namespace dunor {

// What the dialog's controls hold, as the opening restores them and OK reads them.
struct ControlliSismici {
    int Ricerca = 0;                      // opzInput index, 0 … 3
    std::string Longitudine, Latitudine;  // txtLON, txtLAT
    // Positions in cmbNomeComune, cmbIstatComune, cmbIsole; -1 selects nothing.
    int PosizioneComune = 0, PosizioneIstat = 0, PosizioneIsola = 0;
    std::string VitaNominale;             // txtVitaNom
    std::array<std::string, 4> Celle;     // GridDati column 1: limit state, soil, topography, h/H
    std::string Csi, Q0, Q;               // txtCsi, txt_qo_IO, txt_q_IO
    int Regolarita = 0;                   // chkRegolarita, 0 or 1
    std::string Periodo;                  // txtTvibr
    int TipoSpettro = 0;                  // cmbSpettro position
    std::string NomeComune;               // text of cmbNomeComune (read by OK)
    // The municipality of cmbNomeComune as OK finds it: the island N of its seat (0 on the grid)
    // and its coordinates as its choice writes them into the boxes, so that OK names it only
    // when it is the site confirmed.
    int IsolaComune = 0;
    double LonComune = 0, LatComune = 0;
    std::string ClasseUso;                // text of cmbClasseUso (read by OK)
};

// A slot read as a number: empty for an empty slot and for a text that is not a number in the
// user's locale.
std::optional<double> NumeroSlot(const ValoreSismico& v);

// The controls from the slots, and the inputs of `s` the slots give directly (kind, limit state,
// soil, topography, h/H). A list position outside its list (n_comuni, n_isole items) selects
// nothing; an empty slot gives position 0, option 0 and an empty text; a kind or a way of input
// that is not one of the list's is the first.
ControlliSismici RipristinaDatiSismici(const ScambioSismico& v, int n_comuni, int n_isole,
                                       StatoDatiSismici& s);

// Which calculations of the kinds ran with valid results since the dialog opened: their
// values are handed over (the others' slots stay empty).
struct CalcoliEseguiti {
    bool Muro = false, Pendio = false, Inelastico = false, Verticale = false;
};

// Return period [years] and amax [g/10] of the damage limitation state (SLD) for the dialog's
// nominal life and use class, with SLD's own ag, F0 and Tc* and the dialog's soil and
// topography. Nothing when the site's values or the inputs give none.
struct ValoriSLD {
    int PeriodoRitorno = 0;
    double Amax = 0;
};
std::optional<ValoriSLD> AccelerazioneSLD(const StatoDatiSismici& s);

// OK: the elastic horizontal spectrum (and, for the wall, its coefficients and the site's),
// then slots 0 … 37 written into `v`. The site is the one confirmed: slot 34 names the
// municipality only when it is that site (chosen by name or code, its coordinates in the boxes,
// or the island chosen is the one of its seat); an island taken alone leaves the municipality
// and the coordinates empty, which belong to an earlier search. Numbers are handed over only
// from valid results; without them their slots are empty. While the last search failed nothing is written and the message
// to show is returned (the dialog stays open); otherwise the result is empty.
std::string ConfermaDatiSismici(StatoDatiSismici& s, const ControlliSismici& c,
                                const CalcoliEseguiti& eseguiti, bool muro, ScambioSismico& v);

}  // namespace dunor
