#pragma once
// The bar dialog opened from the slab's reinforcement face: on the selected bar ("Long_Modifica",
// the popup's "Proprietà", the double click) and on a bar just dropped from the palette.
namespace dunor {

class PaginaArmaturaSolaio;

// Opens the bar dialog modally on bar i (1 … NumFerri) of the editor, over the part under the
// pointer, and applies what it returns (the bar's record and label recomputed, the editor
// redrawn). Nothing happens for a row not in use or a face without a run. True when the dialog
// closed with OK. A palette drop calls it with the new bar, which LeggiFerro made FerroSel.
bool ApriDialogoFerroSolaio(PaginaArmaturaSolaio& pagina, int i);

}  // namespace dunor
