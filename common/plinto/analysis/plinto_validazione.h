#pragma once
// The checks of the footing's input before a run, as plain functions over its record: each says
// what to show (the messages, in order, and the box to focus) and the window shows it.
#include <functional>
#include <string>
#include <vector>

#include "common/plinto/analysis/plinto_dati.h"

namespace dunor {

struct EsitoVerificaPlinto {
    bool ok = true;
    std::vector<std::string> messaggi;  // every message to show, in order
    int casella = -1;                   // the box TXT_Dati to give the focus to, -1 for none
};

// Box i of the window: enabled (may not be empty), or visible and enabled (may take the focus).
using StatoCasellaPlinto = std::function<bool(int casella)>;

// The first enabled box without text: "Campo dati vuoto non ammesso!" and the focus to it.
EsitoVerificaPlinto ControllaCampiVuotiPlinto(const DatiPlinto& d, const StatoCasellaPlinto& abilitata);

// The value checks, all of them, in this order: the sizes (the column's sides at least 1, the
// footing's at least its column's, the height at least twice the cover plus 1, step, blinding,
// kerb, offsets and depths not negative), cover (box 11), homogenisation coefficient
// (34), the reduced allowable concrete (1) and steel (4) stresses, the friction angle (22).
// The focus rests on the box of the last failure; the stress boxes take it only when
// `attivabile` says they can.
EsitoVerificaPlinto ControllaDatiPlinto(const DatiPlinto& d, const StatoCasellaPlinto& attivabile,
                                        const std::string& acapo = "\r\n");

}  // namespace dunor
