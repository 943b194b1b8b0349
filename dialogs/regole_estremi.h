#pragma once
// The end shapes of a longitudinal bar and the rules that propose the leg of a chosen shape, or
// refuse it, for the floor slab (module 1), the continuous beam (2) and the inverted foundation
// beam (6). Plain data in, a verdict out: the bar dialog reads the quantities from the calling
// window and applies the verdict to its boxes.
//
//   position  left code  right code  shape                         boxes    leg from the anchorage end
//   1         180        0           straight                      dX       (dX, 0)
//   2         225        315         45° down                      dX, dY   (dX, dY)
//   3         135        45          45° up                        dX, dY   (dX, dY)
//   4         270        270         vertical down                 dY       (0, dY)
//   5         90         90          vertical up                   dY       (0, dY)
//   6         2700       270180      down, then back along the bar dX, dY   (0, dY) then (dX, 0)
//   7         900        90180       up, then back along the bar   dX, dY   (0, dY) then (dX, 0)
//
// Lengths in cm, Y upwards.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunor {

enum class Estremo { Sinistro, Destro };

inline constexpr int kNumeroFormeEstremo = 7;

// The shape code stored with a bar for a list position (1 … 7), and back; nullopt outside.
std::optional<int> CodiceEstremo(Estremo e, int posizione);
std::optional<int> PosizioneEstremo(Estremo e, double codice);
// Which offset boxes a shape uses.
bool UsaDeltaX(int posizione);
bool UsaDeltaY(int posizione);

// The position number of a position label "Posizione 12  -  description": the whole number after
// "Posizione "; nullopt when there is none.
std::optional<int> NumeroPosizioneEtichetta(std::string_view etichetta);
// The support of a position code "A" + support + a letter or nothing ("A1", "A11D", "A3S"):
// nullopt for any other code.
std::optional<int> AppoggioCodice(std::string_view codice);

// What the rules read. Vertex abscissas 1 … n as X[0] … X[n-1]; XIC[k] the start of span k,
// 0 … N + 1 (entry 0 is 0).
struct DatiEstremi {
    int modulo = 0;       // IndiceModulo
    std::string tipo;     // the bar kind (the dialog's Tag)
    double c = 0;         // concrete cover
    int N = 0;            // spans
    int k = 0;            // current span (0 left cantilever, N + 1 right cantilever)
    double h = 0;         // layer distance in the span
    double hs = 0, hd = 0;  // layer distance in the left and right cantilever
    double Ls = 0, Ld = 0;  // left and right cantilever length (0 none)
    std::vector<double> Hk;  // beam: total height of span j (0 … N + 1)
    double AltezzaSolaio = 0, AltezzaSbalzoSin = 0, AltezzaSbalzoDes = 0;  // slab depths
    std::vector<double> X;   // the bar's vertices as the dialog was opened with them
    double LancSin = 0, LancDes = 0;
    std::vector<double> XIC;
    std::string codice_pos;  // CodiciPosFerri of the position number of the label
    std::string codice_sel;  // CodiciPosFerri of the selected bar
    double XPrimoSel = 0, XUltimoSel = 0;  // first and last vertex of the stored bar
    double LuceSbalzoAltro = 0;  // cantilever length last read by the other end's rules
    double DeltaYAttuale = 0;    // the number in this end's dY box now
};

struct Offset {
    std::optional<double> dx, dy;
};

// The verdict on a chosen shape.
struct EsitoEstremo {
    bool rifiutato = false;  // the list goes back to the entry shape; the offsets stay
    Offset questo;           // the values written into this end's boxes
    Offset altro;            // the values written into the other end's boxes (slab, position 2)
    int k = 0;               // the current span, clamped into 1 … N where the rule says so
    // The cantilever length the rule read (Ls for the left end, Ld for the right), which the
    // dialog keeps for the other end's rules; nullopt for the modules without rules.
    std::optional<double> luce_sbalzo;
};

// The rule of `posizione` (1 … 7) at end `e` for d.modulo and d.tipo. A module without rules
// accepts every shape and writes nothing; a kind the rule does not name is refused.
EsitoEstremo RegolaEstremo(Estremo e, int posizione, const DatiEstremi& d);

}  // namespace dunor
