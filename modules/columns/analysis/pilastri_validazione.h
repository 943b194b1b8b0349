#pragma once
// The checks a run makes before anything is computed: an empty box among those the method
// uses, a storey count the tables cannot hold, and the inputs that would make a divisor of the
// design zero or a section without room inside its cover. Each refusal names the box to go to.
#include <optional>
#include <string>

#include "common/util/limiti_opzioni.h"
#include "modules/columns/analysis/pilastri_dati.h"

namespace dunor {

inline constexpr const char* kMessaggioCampoVuotoPilastri = "Campo dati vuoto non ammesso!";
inline constexpr const char* kMessaggioNumPianiPilastri =
    "Numero di piani non valido: deve essere compreso tra 1 e 49.";
inline constexpr const char* kMessaggioRiduzionePilastri =
    "Riduzione tensione di calcolo non valida: deve essere minore del 100 %.";

// Sections start 30 × 30 cm: the cover must leave room for the bars inside it.
inline constexpr double kLatoInizialePilastri = 30;

struct RifiutoPilastri {
    std::string Messaggio;
    int Casella = -1;  // the box the user is sent to
    bool operator==(const RifiutoPilastri&) const = default;
};

// Whether box i counts for the method: boxes 2 … 6 only under allowable stresses, 12 … 16 only
// under limit states, the others always.
bool CasellaDelMetodo(int i, int metodo);

// The first empty box the method uses (lowest index), else none. A hidden box of the other
// method may stay empty: the run does not read it.
std::optional<RifiutoPilastri> CampoVuotoPilastri(const DatiPilastri& d);

// The first empty box of the other method (lowest index), else none: the run does not read it,
// but a project that holds an empty value there is refused until the box is filled.
std::optional<int> CampoVuotoNascostoPilastri(const DatiPilastri& d);

// The first value the run cannot take, in this order: the storey count outside 1 … 49; a storey
// height not above 0 (the typical one only with more than one storey); a cover not below half
// the starting side; a storey height below AltezzaMinimaPianoPilastri (named as the heights of
// 0 are); a negative homogenisation coefficient; a stress reduction outside
// 0 … 100 % (100 excluded); an Rck not above 0 (the service limits come from it); a design
// stress of the concrete (Fcd under limit states, the allowable stress otherwise) not above 0;
// under limit states an Fyk or an Fyd not above 0. None when the run may start.
std::optional<RifiutoPilastri> ValoriNonAmmessiPilastri(const DatiPilastri& d);

// The storey heights of those (not above 0, or below AltezzaMinimaPianoPilastri), in the same
// order and words: what a project may hold and its load names. None with a storey count outside
// 1 … 49.
std::optional<RifiutoPilastri> AltezzePianiNonAmmessePilastri(const DatiPilastri& d);

// Both, the empty box first.
std::optional<RifiutoPilastri> ControllaDatiPilastri(const DatiPilastri& d);

// The least height of a storey: the top storey's bars end a cover under the roof and a lap into
// it stops there too, so a storey holds the cover and the least lap (the options' 1 cm) above
// it; and a lap stays 1 cm below the storeys it laps, so never less than 2 cm.
double AltezzaMinimaPianoPilastri(const DatiPilastri& d);

// The bounds of the straight anchorage (the module option "Ancoraggio diritto") in this stack.
// It laps the bars of every storey but the top one into the storey above, and a group of bars
// is the storey's that holds its middle: a lap as long as the storey it starts from, or as the
// storey it laps across, leaves a storey without its bars. So in a stack of two storeys or more
// the options' upper bound comes down to the lower of the two heights less 1 cm (where the
// heights are ones the run takes, AltezzaMinimaPianoPilastri); the lower bound is the options'
// (1 cm).
LimiteOpzione LimiteAncoraggioPilastri(const DatiPilastri& d);
// Where the stack's upper bound comes from, as the refusals add it ("Il limite viene dalle
// altezze dei piani: 300 cm (interpiano tipo) meno 1 cm."); "" where the stack leaves the
// options' own bound.
std::string MotivoLimiteAncoraggioPilastri(const DatiPilastri& d);
// An anchorage outside those bounds, as the options' refusals word it ("Ancoraggio
// diritto=300: Valore non ammesso." and "Valore massimo: 299", then the reason above); "" within
// them.
std::string AncoraggioNonAmmessoPilastri(const DatiPilastri& d, double ancoraggio);

}  // namespace dunor
