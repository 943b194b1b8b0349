#pragma once
// Editing of the input grids: a grid is not edited in place, a small text box (the cell editor)
// is laid over the current cell. FiltraTastoGriglia opens the editor from a key pressed on the
// grid (a double click or F2 comes as a blank); NavigaGriglia serves Enter, the arrows up and
// down and Esc inside it; the window's own handler of the editor's focus loss writes the value
// back into the cell. The window names its editors to the grid (Grid::add_cell_editor), which
// then moves between cells on Tab, Shift+Tab and, outside the editing of a cell's own text, the
// arrows left and right.
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Grid;
class TextBox;
}  // namespace platform

namespace dunor {

// key: the character pressed (by reference); indice: the grid's index in its control array, 0
// for a single grid. A digit starts a new value, "." or "," starts "0,", "-" starts a negative
// value where the grid's column takes one, a character of a text column starts an empty value
// (the window puts the character), a blank (or a double click) edits the old value. Any other
// key is refused: key becomes 0, the editor is neither filled nor opened (the cell keeps its
// value whole), a beep sounds and the status bar names the column and the reason. The same holds
// in the open editor: a key its window's KeyPress refuses changes nothing, beeps and is named
// on the status bar (Grid::CellEditorKey, set here). The reason stays there while the keys go on
// in the same cell ("-200" keeps 200 and the line says why the sign is not there); the first key
// taken in another cell clears it.
void FiltraTastoGriglia(platform::Grid& griglia, platform::TextBox& editor, int& key, int indice);
// The reason a window's KeyPress gives for the key it refuses in a cell's editor (a value that
// would pass its field's bounds): the status bar names the column and this reason, in place of
// the editor's own, for that key alone.
void MotivoTastoRifiutato(std::string perche);
// The text an editor would hold after `tasto` is typed at `inizio` over a selection of
// `lunghezza` characters (a one-byte text: a number's).
std::string TestoDopoTasto(std::string_view testo, int inizio, int lunghezza, int tasto);
// A run or a view shown makes a refused key old news: the status bar's refusal, while it still
// shows, is cleared.
void TogliRifiutoGriglia();
// Enter or arrow down: next row; arrow up: previous row; Esc: the typed value is dropped.
void NavigaGriglia(platform::Grid& griglia, platform::TextBox& editor, int key_code, int shift);
// The first "." becomes "," where the user's separator is ",", the first "," becomes "." where
// it is "."; only the first occurrence changes.
void CorreggiSeparatore(std::string& testo);
// The copy buffer TestoAppunti as rows of cells: a tab ends a cell, a carriage return a row (line
// feeds are passed over); the text after the last tab of a row is a cell when it is not empty.
std::vector<std::vector<std::string>> RigheAppunti(const std::string& testo);
// Whether column `colonna` of the grid `nome` (index `indice` in its array) takes a minus sign.
bool GrigliaAccettaMeno(const std::string& nome, int colonna, int indice);
// Whether that column is text that takes the character `key` (the support names).
bool GrigliaAccettaCarattere(const std::string& nome, int colonna, int indice, int key);

}  // namespace dunor
