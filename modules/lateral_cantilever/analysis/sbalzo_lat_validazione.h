#pragma once
// The lateral cantilever's checks before a run, as plain functions over the record: the
// plausibility of the solid band, the cover, the homogenisation coefficient and the step
// (VerificaDati), and the boxes left empty (VerificaBaseValori, sbalzo_lat_input.h).
#include <string>
#include <vector>

#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"

namespace dunor {

// One finding of VerificaDati: its message, the box that takes the focus, the tab that box lies
// on, and whether the message is a question (Yes goes on with the run, No stops it) rather than
// a refusal.
struct AvvisoSbalzoLat {
    std::string messaggio;
    int casella = 0;
    int scheda = 0;
    bool domanda = false;
    bool operator==(const AvvisoSbalzoLat&) const = default;
};

// VerificaDati: every finding in the order the window shows them (each check runs whatever the
// others found): a solid band of 0 (a question, focus on box 16); a cover below 2 (box 15); a
// homogenisation coefficient of 0 (box 6); a step below 0 or above the edge beam's depth less the
// cantilever's (box 24 on the "Sbalzo" tab); then what the run cannot work with: a span, joist
// spacing or rib not above 0 (boxes 7, 14, 13), a cantilever or floor depth not above twice the
// cover (boxes 8, 11), and a block width `Lateriz` of the module options not above 0 (no box:
// casella and scheda -1). The values are written with the user's separator `sep`. The question
// comes only when nothing is refused (a refusal ends the run). No finding: the run may go on.
std::vector<AvvisoSbalzoLat> VerificaDatiSbalzoLat(const DatiSbalzoLat& d, double Lateriz, char sep);

// Whether the run goes on after the findings, given the user's answers to the questions (true:
// Yes) in the order they were asked.
bool ProcediDopoAvvisiSbalzoLat(const std::vector<AvvisoSbalzoLat>& avvisi, const std::vector<bool>& risposte);

}  // namespace dunor
