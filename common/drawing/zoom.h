#pragma once
// Zoom, pan, redraw and printing of a drawing recorded in the display list. The modules' zoom
// commands set the picture's scale and call RidisegnaDaFile; "Zoom Estensione" calls
// ZoomEstensioni; a pan drag calls RidisegnaZoom; "Stampa Disegno" calls StampaDisegno.
#include <string>

#include "common/drawing/finestra_disegno.h"
#include "platform/draw/printer.h"

namespace dunor {

// Draws every record of "Data.dis" on PicDisegno with the picture's current scale, through
// Linea, Cerchio and Arco (so a print or an export in progress gets them too) and, for text
// strokes, directly on the picture; "Testo" records are skipped (their strokes follow them).
// Circles come back as discs in their own colour. Nothing is drawn when the last pass could not
// write the list (ErroreDis). Error 53 when there is no list.
// The list is the one in memory (ListaInMemoria): drawn on the view as one op, culled to the
// window and painted by pen, with the state and the extents left as the record-by-record replay
// leaves them; a print or an export in progress replays it primitive by primitive.
void RidisegnaDaFile();

// The same replay read from "Data.dis" record by record: what a list that memory cannot draw
// faithfully gets (a colour outside the palette, a value that is not finite).
void RidisegnaDaDisco();

// The fit's margin on every side of the picture [pixels], a tenth of its least side at most.
inline constexpr double kMargineAdattaPx = 10;

// Fits what the drawing draws (its display list's box: ListaDisegno::disegnato, or the extents
// XMinDis … YMaxDis when the list is not held faithfully in memory) into the picture at one
// scale across and down, centred, kMargineAdattaPx clear of every edge; a picture with no size
// yet takes the window's proportions, without a margin. Keeps the view in ScalaX1..ScalaY2 and
// redraws. A box flat in X or in Y leaves the view as it is.
void ZoomEstensioni(FinestraDisegno& finestra);

// Shifts the view by the drag (XMouse1, YMouse1) -> (XMouse2, YMouse2) of the mouse state and
// redraws; PanAttivo is cleared.
void RidisegnaZoom();

// Sets the printer's scale to the window (x1, y1)-(x2, y2) at one length a unit across and down:
// the window keeps its top left corner and grows to the page's proportions, downwards or, for a
// window taller than the page, to the right, so all of it is on the page.
void ScalaStampaSuPagina(platform::Printer& stampante, double x1, double y1, double x2, double y2);

// The printed weight of a sheet's line of width 1, as a drawing office draws its thin lines; the
// outlines, drawn 2 wide, print twice as heavy.
inline constexpr double kSpessoreLineaStampaMm = 0.25;

// Prints the window's drawing on `stampante`, landscape, one page: the printer's scale is the
// window ScalaX1..ScalaY2 at one length a unit across and down, its top left corner at the page's
// and its bottom (or, for a window taller than the page, its right edge) moved out to the page's
// proportions, so the whole window is on the page; the window's Esegui_Dis_e_Dxf
// draws again on the view and on the printer, recording nothing, its lines at their printed weight
// (kSpessoreLineaStampaMm). The view (PicDisegno) is then given back as it was, its scale, its
// extents and its sheet redrawn from the display list (zoom::VistaConservata), before the page is
// sent: what the printer asks stands over the user's view. Returns where the page went (the PDF's
// path; empty when the user would not replace the file). The flags are back at their resting
// values on every exit; a failure of the printer (platform::PrintError) reaches the caller with
// the document left unsent.
std::string StampaDisegno(FinestraDisegno& finestra, platform::Printer& stampante);

}  // namespace dunor
