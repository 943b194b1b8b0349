#pragma once
// The plane frame's cell editing as plain functions over a page's cell texts: the notes under
// each page, the load codes of the list and their description, the selection read-out, and copy,
// paste and clear of a selected block. The window moves the texts between these and its grids.
#include <array>
#include <string>

#include "common/records/categorie_carico.h"
#include "modules/plane_frame/analysis/telaio_dati.h"
#include "modules/plane_frame/analysis/telaio_griglie.h"

namespace dunor {

// The items of the load-code list, code k at position k − 1: all thirteen categories.
inline constexpr const auto& kCodiciCaricoTelaio = kVociCategorieCarico;

// The code column and the favourable column of a page (0: none).
int ColonnaCodiceTelaio(int pagina);
int ColonnaFavorevoleTelaio(int pagina);

// The list position a code cell shows on entering: its number − 1, rounded; position 0 for an
// empty cell or a number outside 1 … 13.
int PosizioneCodice(const std::string& cella);
// What a code cell holds on leaving it: the code of the list position.
std::string TestoCodice(int posizione);
// The description of list position `posizione`: its first three characters, then in capitals
// within double quotes "CARICO PERMANENTE" or "CARICO VARIABILE" and the item from its seventh
// character on.
std::string DescrizioneCodiceTelaio(int posizione);

// The note under page `pagina` for data row `riga`, column `colonna`, with the cell text (the
// favourable column reads whether it is ticked from it).
std::string NotaCellaTelaio(int pagina, int riga, int colonna, const DatiTelaio& d, const std::string& cella);

// The selection read-out: a blank, the current column's letter and row, ":", the end's.
std::string LetturaSelezione(int riga, int colonna, int riga_fine, int colonna_fine);

// A selected block from the current cell (r1, c1) to the end (r2, c2); nothing when the end is
// above or left of the current cell.
struct SelezioneCelle {
    int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
};
// Copy: every cell and a tab, a carriage return after each row.
std::string CopiaCelle(const CellePagina& celle, const SelezioneCelle& s);
// Paste: the buffer's rows (carriage returns) and cells (tabs) laid into the block from its top
// left cell; text beyond the block is ignored, cells beyond the text keep theirs. The number
// columns' arrays take the numbers pasted; codes and favourable marks wait for AcquisisciGriglia.
void IncollaCelle(int pagina, CellePagina& celle, const SelezioneCelle& s, const std::string& testo, DatiTelaio& d);
// Clear: the block's cells emptied; the arrays keep their values until AcquisisciGriglia.
void CancellaCelle(CellePagina& celle, const SelezioneCelle& s);

// The moment [kg m] at x [m] from the left end of a beam of span `luce` [cm] under the uniform
// design load q [kg/m] with end moments m1, m2 [t m], and the shear there [kg].
struct MomentoTaglio {
    double momento = 0, taglio = 0;
};
MomentoTaglio MomentoTaglioTrave(double luce, double q, double m1, double m2, double x);

}  // namespace dunor
