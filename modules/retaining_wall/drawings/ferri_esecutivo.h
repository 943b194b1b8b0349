#pragma once
// The construction sheet's main bars: each bar of the table twice through the shared bar painter,
// first in its place in the section without texts, then as a bar shape apart from it with its
// texts (the foundation's under the section, the stem's right of it). The sheet takes from the
// editor's table only what a bar is (its shape, legs, count, diameter, texts), never where the
// editor's views put it: those views are laid out for the window's size, the sheet is the same
// whatever that size. The offsets that land each bar are a plain function of the record and the
// bar table; the pass sets them and draws.
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"

namespace platform {
class Control;
}

namespace dunor {

// Units per pixel of the label metrics the sheet places its bar labels with: one drawing unit
// [cm] for a pixel of the views' label font.
inline constexpr double kScalaEtichetteTavolaMuro = 1;
// The room left between two bar shapes side by side or one under the other [cm].
inline constexpr double kDistanzaSagomeMuro = 25;

struct FerriEsecutivoMuro {
    // The picture the bar painter draws on beside the sheet: none of the editor's views, which
    // the sheet's own places would spoil. Cleared after each pass.
    platform::Control* Tela = nullptr;
    int NumFerriFondazione = 0;
    double ScostamentoAttesa = 50;
};

// Where one bar is drawn: its first vertex at (x, y) on the sheet, vertex k at (x, y) plus the
// bar's own offset of vertex k from vertex 1 (OffsetVerticeMuro).
struct PosaFerroEsecutivo {
    int indice = 0;
    int passo = 1;            // 1 in the section, 2 as a shape
    bool fondazione = false;  // foundation group or stem group
    double x = 0, y = 0;
    double scostamento = 0;   // the split stem bars' offset; 0 for the foundation in the section
};

// The offset of a vertex from the bar's first one, to a millionth of a cm: where the editor's
// view put the bar leaves its trace only in the last digits of the plain difference.
double OffsetVerticeMuro(double da_primo);

// The box of bar i's shape (vertices, straight extensions and end legs) about its first vertex,
// from Armature [cm, Y upwards].
struct IngombroFerroMuro {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
IngombroFerroMuro IngombroFerroEsecutivoMuro(int i);

// Every bar of Armature (1 … NumFerri) in both passes, in drawing order. In the section the first
// vertex of a bar lands on its kind's point (the foundation's top bar at the heel end over a spur
// at the toe edge, the spur bar at the spur, the stem's on the feet of their face, the shelf bars
// through the stem at their shelf's level); a bar of another kind stands to the bar before it as
// in the table. The shapes: the foundation's at their kind's x, bar 1's first vertex at y = −150
// and each further one kDistanzaSagomeMuro under the one before; the stem's at their height in
// the section, side by side kDistanzaSagomeMuro apart from 250 right of the heel end.
std::vector<PosaFerroEsecutivo> PoseFerriEsecutivoMuro(const DatiMuro& d, const DatiRipartitoriMuro& v,
                                                       const FerriEsecutivoMuro& f);

// Draws them through DisegnaFerro (colour 12, DXF "     1") from the sheet's own table, made
// after the open window's AggiornaValori has brought the editor's bars up to date: each bar about
// its first vertex (OffsetVerticeMuro), its lengths and label texts the editor's (the window
// leaves them alone while the painter draws on `Tela`), its labels where a new bar of its kind
// has them on views of kScalaEtichetteTavolaMuro units a pixel; the section's bars without texts
// and the stem group under the tag "armatura interna", then the shapes with texts. On every exit
// the editor's table and picture are back, the tag is empty and the texts shown again.
void DisegnaFerriEsecutivoMuro(const DatiMuro& d, const DatiRipartitoriMuro& v, const FerriEsecutivoMuro& f);

}  // namespace dunor
