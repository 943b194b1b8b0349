#pragma once
// The automatic layout of the slab's bars after a run: the editor picture's scale, the supports'
// abscissas and the eight bar rows, then one bar record per group of every design text (top bars
// of the spans, bars over the supports, bent-up bars, cantilever bars, bottom bars, in this
// order), each made by LeggiFerro at the middle of its part and corrected from the design.
//
// Every text of two groups ("1ø10+1ø14") gives two records, the second 40 units lower in the
// picture, so that the drawing, the resisting diagrams and the re-check carry all the designed
// steel. The design's lengths in metres enter as whole centimetres, with a tolerance of 10⁻⁶ cm
// for the sums the design makes (0.35 + 0.1 is 0.4499999… in binary: 45 cm, not 44). A bar end
// that would pass the slab's end (a cantilever's free end, or the outer face of an end support)
// is shortened to stop the cover inside it.
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

// The bar editor's picture in pixels.
inline constexpr double kLarghezzaPicArm6Solaio = 820;
inline constexpr double kAltezzaPicArm6Solaio = 438.5333;

// Sizes the bar table for a slab of n spans (rows 0 … 30 n, vertices 1 … 6, group members
// 0 … 20), empties it, clears the selection and sizes the position codes with it.
void PreparaTabelleSolaio(StatoArmature& a, EditorSolaio& e, int n);

// One group of a bar text, "3ø16" (blanks around it allowed): false unless a whole count of at
// least 1, the diameter sign and a whole diameter of at least 1 mm.
bool LeggiGruppoSolaio(std::string_view testo, int& numero, int& diametro);
// The groups of a text split at its first "+": 0 for an empty text, else 1 or 2.
int GruppiTestoSolaio(std::string_view testo, std::string gruppi[2]);

// A design length in metres as whole centimetres: ⌊100 v + 10⁻⁶⌋; 0 for a value that is not a
// positive number.
double CentimetriInteri(double metri);

// The bar rows R1 … R8 (index 1 … 8) for the top of the slab y_origine, the deepest of the slab
// and its cantilevers h_max, the slab's depth h, the picture's scale and its scale height.
void RigheFerriSolaio(double y_origine, double h_max, double h, double scala, double scale_height, double righe[9]);

// The layout: sets s.ScalaPicArm6, s.XPrimoAppoggioPicArm6, s.XA, s.YSolaioPicArm6 and s.Righe,
// then empties the bar table (PreparaTabelleSolaio) and fills it from s.Progetto. A group that
// is not "n ø d" makes no record (logged "01-PF"); an empty text, none. The last record made is
// the selected bar. Returns the number of records.
//
// The rows and the labels are laid out for the editor's picture as the face shows it,
// larghezza_px × altezza_px pixels (820 × 438.5333 on a 1024 × 768 screen): the bars' depth is
// in cm while the rows follow the picture's height and the texts its pixels, so a layout made
// for another size would put a short slab's labels on its bars in a smaller picture. The same
// layout for the picture of reference is kept in s.RiferimentoTavola, for the sheet.
int PredisposizioneFerri(StatoArmature& a, EditorSolaio& e, SolaioArmature& s,
                         double larghezza_px = kLarghezzaPicArm6Solaio, double altezza_px = kAltezzaPicArm6Solaio);

// The first n bars of f as the construction drawing draws them, whatever the editor's size: a
// bar of the layout stands where the layout of reference puts it, its labels moved as the
// reference moves them; a bar of the layout edited since (the same kind with the same abscissas,
// the same heights, or else the same row of the table) moves, with its labels, as that bar does,
// so that it keeps its place against its row; a bar drawn from the palette moves with its labels
// as the editor's row nearest its top. Only the heights and the labels change: the lengths, the
// shapes and the abscissas stay. Without a reference (bars of another layout's file) the copy is f.
FerriLongTab FerriTavolaSolaio(const SolaioArmature& s, const FerriLongTab& f, int n);

}  // namespace dunor
