#pragma once
// What the construction sheet measures while it draws, for the bar list and the bill of
// materials of the reports: cut lengths, counts, the blocks and the steel total. It holds the
// numbers of one pass; before any pass (Preparata false) a report must say the sheet is not
// ready rather than print these zeros.

namespace dunor {

struct MisureTavolaScalaG {
    bool Preparata = false;  // a pass has drawn the sheet these numbers come from

    double PesoTotaleFerri = 0;  // kg, every piece of the sheet (two knee beams, both flights)
    double NumLaterizi = 0;      // hollow blocks of the two landings (lightened landing only)

    // Knee stirrups of the elevation: drawn on one knee beam (0 … 2), one's developed length.
    int NumStaffeGinocchio = 0;
    double LunghezzaStaffaGinocchio = 0;  // cm

    // Steps: the two bars of one step and one step stirrup, developed lengths in cm; the
    // stirrups of one step (the integer part of the flight width over their spacing).
    double LunghezzaFerroGradino1 = 0, LunghezzaFerroGradino2 = 0;
    double LunghezzaStaffaGradino = 0;
    int NumStaffeGradino = 0;

    // Landing: the joists of a lightened landing (the section B-B counts them); the straight
    // bottom bars (ArmInfPianerottolo) and the bent bars (ArmPiegatiPianerottolo), developed
    // lengths in cm and each group's own bar count: per joist × NumTravetti when lightened, the
    // per-metre count × the landings' metres (rounded, halves to even) when solid. Lengths and
    // counts stay 0 when a landing text is empty.
    int NumTravetti = 0;
    double LunghezzaFerriInfPianerottolo = 0, LunghezzaFerriPiegatiPianerottolo = 0;
    int NumFerriInfPianerottolo = 0, NumFerriPiegatiPianerottolo = 0;
    double LarghezzaPignatte = 0;  // block width, the joist spacing less the joist (cm)

    // Distribution bars of the flight and landings: one bar's length (cm), the bars of one flight.
    double LunghezzaRipartitori = 0;
    int NumRipartitori = 0;

    // Head beams, left and right: one bar's developed length of each group (cm) and the stirrups
    // with one stirrup's developed length.
    double LunghezzaFerriSupTestataSx = 0, LunghezzaFerriPareteTestataSx = 0, LunghezzaFerriInfTestataSx = 0;
    double LunghezzaFerriSupTestataDx = 0, LunghezzaFerriPareteTestataDx = 0, LunghezzaFerriInfTestataDx = 0;
    int NumStaffeTestataSx = 0, NumStaffeTestataDx = 0;
    double LunghezzaStaffaTestataSx = 0, LunghezzaStaffaTestataDx = 0;

    bool operator==(const MisureTavolaScalaG&) const = default;
};

}  // namespace dunor
