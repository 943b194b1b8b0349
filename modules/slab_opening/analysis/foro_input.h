#pragma once
// The rules of the slab opening's input as plain functions: the stiffness options and the rim
// beams' material as the digit strings the project stores, the material lists, the Enter order
// of the boxes, the limits a box change enforces at once, the block width and the automatic
// allowable stresses.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/materials/tabella_materiali.h"
#include "modules/slab_opening/analysis/foro_dati.h"

namespace dunor {

// The stiffness options as a digit string: "0" when no stiffness is compared, else "1", "2",
// "3" for flexural, shear and axial stiffness and "4" when the trend is shown ("134").
std::string StringaRigidezzeForo(const DatiForo& d);
// Applies a stored string position by position: from each position on, a "0" clears the three
// stiffness options, else the first of "1" … "4" found ticks its option; an option whose digit is
// missing keeps its state.
void ApplicaStringaRigidezzeForo(DatiForo& d, std::string_view s);

// The rim beams' material code: "1" concrete or "2" steel, the one-profile switch, the steel class
// index + 1, the profile index + 1 (0 for a list without a selection): "1000", "21368".
std::string CodiceMaterialeForo(const DatiForo& d);
// Applies a stored code: a first character other than "1" or "2" leaves the material as it was,
// a second other than "0" or "1" the switch; a missing or non-numeric class or profile part
// selects nothing.
void ApplicaCodiceMaterialeForo(DatiForo& d, std::string_view codice);

// The lists of the window: the steel grades and the concrete classes are the program's (the
// steel's allowable stress goes to box 2).
using AcciaioForo = VoceAcciaioDiametri;
inline constexpr const auto& kAcciaiForo = kTabellaAcciaiDiametri;
using ClasseClsForo = VoceClasse;
inline constexpr const auto& kClassiClsForo = kTabellaClassi;
// From this class on the main window shows its notice on high-strength concrete.
inline constexpr int kPrimaClasseClsSperimentale = kPrimaClasseDaSperimentare;
struct ClasseFeForo {
    const char* testo;
    double snervamento;  // [N/mm²]
};
inline constexpr std::array<ClasseFeForo, 4> kClassiFeForo = {
    {{"S235", 235}, {"S275", 275}, {"S355", 355}, {"S450", 450}}};
inline constexpr std::array<const char*, 3> kDecimaliForo = {"0", "1", "2"};

// The entry of a list for a value; -1 when none matches.
int VoceAcciaioForo(double Fyk);
int VoceClasseClsForo(double Rck);
int VoceClasseFeForo(double snervamento);

// The box the Enter key of box i moves to, -1 when the focus stays: the next box that
// `abilitata` accepts, where the count restarts on the tab in front at its first box (tab 0
// after box 6, tab 1 after box 11, tab 2 after box 46).
int ProssimaCasellaForo(int i, int scheda, const std::function<bool(int)>& abilitata);

// The upper limit a change of box i enforces, from the values just read; none for the other
// boxes. The opening's first corner is its distance from the left and lower beams.
std::optional<double> LimiteCasellaForo(const DatiForo& d, int i);
// A box change's limit: the box's value (either separator) above its limit becomes the limit,
// text and value; boxes 8 and 9 then have their message. Returns whether the text was replaced.
struct EsitoLimiteForo {
    bool sostituito = false;
    std::string messaggio;  // empty when none
};
EsitoLimiteForo ApplicaLimiteForo(DatiForo& d, int i, const std::string& acapo = "\r\n");

// The block width of the rim beams' sizing: spacing minus rib while chkVincoloLaterizi is
// ticked, else 40.
void AggiornaLarghezzaLaterizioForo(DatiForo& d);

// Automatic allowable stresses from box 0: boxes 1, 3, 4 and 5 take the truncated values that
// are positive (the others keep what they had). Nothing happens while box 0 is empty.
void AggiornaTensioniForo(DatiForo& d);

// The text a box shows for a value written by the program (boxes 3, 4, 5, 29, 30, 31 with one or
// two decimals, 32 and 33 with none).
std::string TestoCasellaForo(int i, double v);
// Writes a value into box i: its text and value.
void ImpostaCasellaForo(DatiForo& d, int i, double v);

}  // namespace dunor
