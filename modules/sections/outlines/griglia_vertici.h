#pragma once
// The coordinates grids of the section as plain data: the vertex rows and the bar rows as the
// user types them, the editor's key rules, copy and paste, and the writing back into the
// polygon and the bars. A grid is a list of rows of texts (the cells after the row number).
#include <optional>
#include <string>
#include <vector>

#include "common/outlines/poligono.h"

namespace dunor::sez {

using RigaGriglia = std::vector<std::string>;  // X, Y (and the diameter for a bar)
using Griglia = std::vector<RigaGriglia>;

// A cell as a number: an optional "-", digits, one decimal comma or point. Empty text and
// anything else (a lone "-", "1,2,3", "abc") give nothing.
std::optional<double> NumeroCella(const std::string& testo);

// The vertex page from the polygon; the bar page from the bars (X and Y "0.00", the diameter a
// whole number), the upper layer's first.
struct FerroGriglia {
    double x = 0, y = 0;
    int diametro = 0;
};
Griglia RigheVertici(const Contorno& c);
Griglia RigheFerri(const std::vector<FerroGriglia>& sup, const std::vector<FerroGriglia>& inf);

// OK and "Applica": the vertex rows from the top up to the first with an empty X or Y, and for a
// concrete section the n1 + n2 bar rows (further rows ignored). When valido is false nothing is
// to be taken over: the section keeps its polygon and bars, and Messaggio says why —
// "Numero di vertici insufficiente!" for fewer than three complete rows, a message naming the
// row for a cell that is not a number.
struct EsitoGriglia {
    bool valido = false;
    std::string Messaggio;
    Contorno poligono;
    std::vector<FerroGriglia> sup, inf;
};
EsitoGriglia ImpostaVertici(const Griglia& vertici, const Griglia& ferri, bool calcestruzzo, int n1, int n2);

// The editor's first text for the key that opens it: a digit itself, "0," for "," or ".", "-"
// (not in the diameter column, where it opens on the cell's text), the cell's text for a blank
// or a control key, nothing for any other key.
std::string TestoApertura(char tasto, int colonna, bool griglia_ferri, const std::string& cella);
// A key typed in the editor at `cursore` (0-based caret): the new text, or nothing when the key
// is refused. Backspace, digits (no leading "00" or "-00"), one decimal comma ("." becomes ",").
std::optional<std::string> TastoEditor(const std::string& testo, std::size_t cursore, char tasto);

// "Copia" of the block rows r1..r2, columns c1..c2 (0-based, inclusive): each cell followed by a
// Tab, each row by a CR; the system clipboard gets the rows ended by CR LF.
struct Copia {
    std::string appunti, sistema;
};
Copia CopiaBlocco(const Griglia& g, std::size_t r1, std::size_t c1, std::size_t r2, std::size_t c2);
// "Incolla": the copied text from the cell (r, c) on, Tab to the next cell, CR to the next row;
// rows are added to the grid as needed, cells outside its columns dropped.
void IncollaBlocco(Griglia& g, std::size_t r, std::size_t c, const std::string& appunti, std::size_t colonne);

}  // namespace dunor::sez
