#pragma once
// The checks of the frame's input before a run, as plain functions over the record: each finding
// says what to show (the message, the tab to bring forward, the box to focus) and the window
// shows it. The record is read as the run takes it: with automatic loads the caller has put the
// beams' self weight into the permanent loads first (CarichiAutomaticiTravi).
#include <optional>
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_dati.h"

namespace dunor {

inline constexpr const char* kMessaggioCampoVuotoTelaio = "Campo dati vuoto non ammesso!";
// No span, storey height or section of a frame reaches 100 m: a figure past it is a typing slip.
inline constexpr double kMassimaMisuraTelaio = 10000;  // cm
inline constexpr const char* kMessaggioTelaioLabile = "Telaio labile: impossibile risolvere il sistema.";

// The tabs of the window: 0 the boxes, page p of the grids on tab p + 1.
inline constexpr int kSchedaDatiTelaio = 0, kSchedaTraviTelaio = 2, kSchedaRittiTelaio = 3,
                     kSchedaCarichiTelaio = 4, kSchedaNodiTelaio = 5, kSchedaForzeTelaio = 6;

struct RilievoTelaio {
    std::string Messaggio;  // as shown, "Valore non ammesso." included
    int Scheda = -1;        // the tab to show
    int Casella = -1;       // the box to focus, -1 for none
    bool CampoVuoto = false;
    bool operator==(const RilievoTelaio&) const = default;
};

// The first finding, in this order: an empty box (0 … 14, those the method hides too); a span
// not above 0 or past the bound; a storey height the same; a section of a beam or a column
// negative or past the bound; a load code outside 1 … 13 or a load that is no finite number
// (a damaged project); a storey
// none of whose columns has a section (the frame could sway freely there); with vertical loads a
// beam with a section and no load; node moments switched on and all 0; storey forces switched
// on and all 0. `acapo` is the program's line break.
std::optional<RilievoTelaio> VerificaDatiTelaio(const DatiTelaio& d, const std::string& acapo = "\r\n");

// Every broken limit, each its own message: a cover below 2 cm, a homogenisation coefficient of
// 0, a beam shallower than a thirtieth of its span.
std::vector<RilievoTelaio> VerificaLimitiTelaio(const DatiTelaio& d, const std::string& acapo = "\r\n");

}  // namespace dunor
