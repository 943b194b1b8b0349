#pragma once
// The widths of the concrete rim beams the program sizes, as rules of the joist and block
// pattern: the start widths, the growth of the upper and lower beams to the strip's moment and
// their widening for the slab's flexural stiffness across the joists. Lengths in cm.
//
// Every width stays within its room: the gap to the slab's edge beam, plus that edge beam when
// the rim beam takes it in.

namespace dunor {

inline constexpr double kLarghezzaMassimaTraveForo = 90;  // the widest side beam the sizing gives [cm]

// The pattern along Y (across the joists) on one side of the opening: the gap to the edge beam,
// the band of blocks next to that edge (the first band's distance below, the leftover strip at
// the upper edge above), the leftover strip next to the opening, the edge beam's width.
struct LatoYForo {
    double distanza = 0;      // DFS above, YMin below
    double banda_bordo = 0;   // FasciaResiduaBordoSup above, DistanzaPrimaFasciaLaterizi below
    double residua = 0;       // FasciaResiduaSup above, FasciaResiduaInf below
    double bordo = 0;         // the edge beam's width
};

struct PassoTravettiForo {
    double interasse = 0;     // joist spacing i
    double nervatura = 0;     // rib width s
    bool vincolo = false;     // widths bound to the block pattern (chkVincoloLaterizi)
};

struct LarghezzaForo {
    double base = 0;
    bool di_bordo = false;
    bool operator==(const LarghezzaForo&) const = default;
};

// A widening that starts a new pass, or the sizing gives up: past 90 cm, or nothing changed
// (the room and the edge beam are used up).
enum class EsitoAllargamentoForo { Prosegui, NuovaPassata, NonAccettabile };
EsitoAllargamentoForo VerificaAllargamentoForo(const LarghezzaForo& dopo, const LarghezzaForo& prima);

// A failing side beam grows by `passo` while its room (gap − solid band − width) allows, else it
// takes in its edge beam (bb), never past the gap plus that edge beam.
EsitoAllargamentoForo AllargaTraveLateraleForo(LarghezzaForo& l, double gap, double fascia_piena, double bb,
                                               double passo);

// Start widths of the upper and lower beams from their leftover strips.
double LarghezzaInizialeSupForo(double residua_sup, double distanza_sup, bool vincolo);
double LarghezzaInizialeInfForo(double residua_inf, double interasse, double distanza_inf, bool vincolo);

// Start width of a side beam from its gap to the edge beam: filling the gap when no whole block
// fits beside the solid band, else the part of a block that reaches the opening. The left beam
// takes in its edge beam when the gap is below 10, the right one only when it is 0.
LarghezzaForo LarghezzaInizialeLateraleForo(double gap, double lateriz, double fascia_piena, double bordo,
                                            bool sinistra);

// The width an upper or lower beam needs for its share of the strip moment m [kg·m/m]: the whole
// part of |share| × (LuceForoY/2 + B)/100 × 100 × (r / d)².
double LarghezzaRichiestaXForo(double m, double base, double base_altra, double luce_foro_y, double r, double d);

// One pass's growth of the upper (superiore) or lower beam toward the width it needs.
void CresciTraveXForo(LarghezzaForo& l, double richiesta, const LatoYForo& lato, const PassoTravettiForo& p,
                      bool superiore);

// The widening for flexural stiffness across the joists: the narrower of the two beams (the
// upper on a tie), else the other when it has no room. False when neither has room.
bool AllargaPerRigidezzaForo(LarghezzaForo& sup, LarghezzaForo& inf, double distanza_sup, double distanza_inf,
                             const PassoTravettiForo& p);

}  // namespace dunor
