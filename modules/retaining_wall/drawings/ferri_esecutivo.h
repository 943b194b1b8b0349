#pragma once
// The construction sheet's main bars: each bar of the table twice through the shared bar painter,
// first in its place in the section without texts, then as a bar shape apart from it with its
// texts (the foundation's under the section, the stem's right of it). The offsets that land each
// bar are a plain function of the record and the bar table; the pass sets them and draws.
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"

namespace platform {
class Control;
}

namespace dunor {

// The reinforcement page's panes the painter draws on beside the sheet, and its view ratios.
struct FerriEsecutivoMuro {
    platform::Control* PicArm4 = nullptr;  // stem bars
    platform::Control* PicArm5 = nullptr;  // foundation bars
    int NumFerriFondazione = 0;
    double ScalaVistaFondazione = 1, ScalaVistaMensola = 1;
    double ScostamentoAttesa = 50;
};

// Where one bar is drawn: vertex k at (b + XVertice(i, k), y_rif + 58 + YVertice(i, k)).
struct PosaFerroEsecutivo {
    int indice = 0;
    int passo = 1;            // 1 in the section, 2 as a shape
    bool fondazione = false;  // foundation group (PicArm5) or stem group (PicArm4)
    double b = 0, y_rif = 0;
    double scala = 1;
    double scostamento = 0;   // the split stem bars' offset; 0 for the foundation in the section
};

// Every bar of Armature (1 … NumFerri) in both passes, in drawing order. The first vertex of a
// bar lands on its kind's point (the foundation's top bar at the heel end over a spur at the toe
// edge, the spur bar at the spur, the stem's on the feet of their face, the shelf bars through
// the stem at their shelf's level); a kind without a point keeps the offset of the bar before it.
// The shapes: the foundation's with bar 1 at y = −150, the stem's from 250 right of the heel end.
std::vector<PosaFerroEsecutivo> PoseFerriEsecutivoMuro(const DatiMuro& d, const DatiRipartitoriMuro& v,
                                                       const FerriEsecutivoMuro& f);

// Draws them through DisegnaFerro (colour 12, DXF "     1"): the section's bars without texts and
// the stem group under the tag "armatura interna", then the shapes with texts. On every exit the
// tag is empty and the texts shown again.
void DisegnaFerriEsecutivoMuro(const DatiMuro& d, const DatiRipartitoriMuro& v, const FerriEsecutivoMuro& f);

}  // namespace dunor
