#pragma once
// The two bar editors of the corner cantilever's reinforcement page over the shared mouse and
// keyboard machine (common/bars/editor_mouse.h): the counterweight beam's view PicArm6 edits
// rows 1 … nB of the bar table (its top and bottom bars) and block 1, the slab's view PicArm5
// rows nB + 1 … NumFerri (the U-bars) and no block; and what the reinforcement toolbar's 28
// buttons do with the selection.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/barra_armature.h"
#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The pointer of one editor in its picture's drawing units (Y upward) and the one stretch under
// it: the beam from its left end over its length, or the slab's band.
struct EditorSbalzoAng {
    double XCursore = 0, YCursore = 0;
    int Campata = 0;
    std::vector<double> XA{0}, L{0};
};

// The machine's side of the window: the bar kinds, no bar dropped from a palette, the lengths
// and labels of AggiornaValoriSbalzoAng, the deletion of EliminaSelSbalzoAng.
ContestoEditorMouse ContestoEditorSbalzoAng(StatoArmature& a, EditorSbalzoAng& e);

// The rows each view picks: the beam's bars 1 … nB with block 1, the slab's nB + 1 … NumFerri
// without blocks.
struct RigheVistaSbalzoAng {
    int primo = 1, ultimo = 0, primo_blocco = 1, ultimo_blocco = 0;
};
RigheVistaSbalzoAng RigheTraveSbalzoAng(const StatoArmature& a);
RigheVistaSbalzoAng RigheSbalzoSbalzoAng(const StatoArmature& a);

// After a drag beyond a fixed vertex of a slab bar (row > nB): its entry row − nB of the fan's
// lengths (`lunghezze`, entries 1 … m + 1) becomes the length of its first segment; a row past
// the entries stores nothing. True when an entry was written.
bool LunghezzaTrascinataSbalzoAng(const StatoArmature& a, int riga, std::span<double> lunghezze);

// What button `indice` of the reinforcement toolbar does with the selection of kind `sel`
// (TipoSelezione) and the bar `FerroSel`: 1 the load, 2 the save, 8 and 9 a block's alignments,
// 10 "Long_CentraAppog" for a bar of the beam (FerroSel ≤ nB) and "Long_AllineaAssiPil" for one
// of the slab, 15 and 16 the diameter of a bar or a block, 18 and 19 a block's spacing, 21
// "Long_Elimina" and 26 "Long_Duplica" whatever is selected, 28 the re-check; the others
// nothing.
EffettoPulsante EffettoPulsanteBarraSbalzoAng(int indice, std::string_view sel, int FerroSel, int nB);

}  // namespace dunor
