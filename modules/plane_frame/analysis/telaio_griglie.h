#pragma once
// The six input pages of the plane frame as plain data: each page's layout (rows, labels,
// headers, widths) and the two transfers between the pages' cell texts and the input arrays,
// RiempiGriglia (arrays to cells) and AcquisisciGriglia (cells to arrays). The window moves these
// texts into its grids; a test needs no control.
//
//   page 0 "Numerazione dei pilastri"  one row a column line
//   page 1 "Geometria delle travi"     storey × bay: span, width, depth
//   page 2 "Geometria dei pilastri"    storey × line: storey height, width, depth
//   page 3 "Carichi verticali"         storey × bay: permanent, variable, code, favourable
//   page 4 "Momenti nei nodi"          storey × line: moment, code, favourable
//   page 5 "Carichi orizzontali"       storey: force, code, favourable
#include <array>
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_dati.h"

namespace dunor {

inline constexpr int kPagineTelaio = 6;
// The favourable mark (character 215 of the Western code page).
inline constexpr const char* kSegnoFavorevoleTelaio = "\xC3\x97";

struct ColonnaPagina {
    std::string intestazione;  // lines joined by carriage returns
    int larghezza = 0;         // twips
};

struct LayoutPagina {
    std::string titolo;
    int altezza_intestazione = 0;  // twips; every data row is 300
    std::vector<ColonnaPagina> colonne;   // column 0 the row labels
    std::vector<std::string> etichette;   // [data row − 1]
    int righe_dati() const { return static_cast<int>(etichette.size()); }
};

// The layout of `pagina` for the counts (`si`: the international unit labels).
LayoutPagina LayoutPaginaTelaio(int pagina, int pilastri, int impalcati, bool si);

// The items a storey of a page has (bays on 1 and 3, column lines on 2 and 4; 1 elsewhere).
int ElementiPerPiano(int pagina, const DatiTelaio& d);

// A page's cells [row][column], row 0 the headers and column 0 the row labels.
using CellePagina = std::vector<std::vector<std::string>>;
using CelleTelaio = std::array<CellePagina, kPagineTelaio>;

// SettaggioGriglia: the page's rows and columns for the counts, its labels and headers; the
// other cells keep their texts by row position (new rows empty).
void SettaggioGriglia(int pagina, const DatiTelaio& d, bool si, CellePagina& celle);
// The arrays into the page's data cells: a number as written with the point, an element never
// set as an empty cell; the span and the storey height on every row that shows them.
void RiempiGriglia(int pagina, const DatiTelaio& d, CellePagina& celle);
// The page's data cells into the arrays: numbers and codes as the number each text reads (0 for
// none, never empty), favourable marks as the text. The last row wins for the span and the
// storey height; after page 3 the total beam loads are formed again.
void AcquisisciGriglia(int pagina, const CellePagina& celle, DatiTelaio& d);

// A new count of column lines or storeys: the pages read into the arrays first, then every value
// stays at its storey and item (new items empty), and the pages are laid out and filled again.
void CambiaConteggiTelaio(DatiTelaio& d, CelleTelaio& celle, int pilastri, int impalcati, bool si);
// The same without reading the pages first: the record is the input in force (a count typed
// digit by digit is laid out each time from the frame as it stood before the typing).
void RidisponiPagineTelaio(DatiTelaio& d, CelleTelaio& celle, int pilastri, int impalcati, bool si);

// The array element a number cell (not a code cell) of data row `riga` feeds; nullptr for the
// label, code and favourable columns and for a row or column outside the page.
ValoreTelaio* ElementoNumeroCella(int pagina, int riga, int colonna, DatiTelaio& d);

// The same for a code cell too; and the favourable mark of a favourable cell.
ValoreTelaio* ElementoCella(int pagina, int riga, int colonna, DatiTelaio& d);
std::string* FavorevoleCella(int pagina, int riga, int colonna, DatiTelaio& d);

// The number a cell shows for an array value (empty for nothing entered).
std::string TestoCellaTelaio(const ValoreTelaio& v);

}  // namespace dunor
