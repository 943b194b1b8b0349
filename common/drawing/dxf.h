#pragma once
// The DXF entity writer: ASCII DXF, ENTITIES section only, every entity on layer "0", drawing
// coordinates (Y upwards). Linea and Testo write their LINE and TEXT during an export replay;
// the modules call the arc, circle and filled-dot writers beside Cerchio and Arco, which write
// none. The writers called by the modules do nothing outside an export (DisegnoSuSchermo True).
//
// Groups of each entity (code: value):
//   LINE      0 LINE, 8 0, 62 ColoreDXF, 6 TipoLineaDXF, 10 x1, 20 y1, 30 0, 11 x2, 21 y2, 31 0
//   CIRCLE    0 CIRCLE, 8 0, 62 ColoreDXF, 10 x, 20 -yv, 30 0, 40 r
//   ARC       0 ARC, 8 0, 62 ColoreDXF, 10 x, 20 -yv, 30 0, 40 r, 50 start, 51 end  [degrees]
//   TEXT      0 TEXT, 8 0, 62 ColoreDXF, 10 XTesto, 20 YTesto, 30 0, 40 AltezzaTesto, 1 text,
//             50 AngoloTesto
//   dot       0 POLYLINE, 8 0, 62, 66 1, 10 0, 20 0, 30 0, 70 1 (closed), 40 w, 41 w, then two
//             VERTEX (8 0, 10, 20, 30 0, 42 1: a half circle each), then SEQEND (8 0)
#include <functional>
#include <string>

#include "common/drawing/finestra_disegno.h"

namespace dunor {

void LineaDXF();
void TestoDXF();
void ArcoDXF(double x, double yv, double raggio, double inizio, double fine);
void CerchioDXF(double x, double yv, double raggio);
void CerchioPienoDXF();

// The DXF text of a drawing text: without blanks around it, every diameter sign (ø) as "%%c",
// the first degree sign as "%%d", line breaks as blanks (a value is one line of the file).
std::string testo_dxf(const std::string& testo);
// The group-62 value written for ColoreDXF: the text itself, or "   256" (by layer) when it
// holds no whole number (a missing colour would make the entity unreadable).
std::string colore_dxf(const std::string& colore);

// The DXF file of a project, one rule for every module: the working folder's "\Doc\", the
// project's base name, ".dxf". The base name is NomeFileBase: a saved project's file name without
// its extension ("trave.v1.trc" gives "trave.v1", so that "trave.v2.trc" keeps its own drawing),
// an unsaved one's "Senza Nome_" and the module's extension ("Senza Nome_stl"), so that one
// module's drawing never replaces another's. Empty when the base cannot name a file there
// (empty, "." or "..", a folder separator or a control character).
std::string PercorsoFileDXF(const std::string& PercorsoLavori, const std::string& NomeFileBase);

// NumRecDis := 1 and PercorsoDXF := PercorsoFileDXF of the working folder and the project's
// base name. A base that cannot name a file there or a "\Doc" folder that does not exist shows
// "Percorso del file non valido." and "Digitare un percorso valido." and answers false.
bool NomeFileDXF();

// Opens PercorsoDXF as FileDXF and writes 0 SECTION, 2 ENTITIES; writes 0 ENDSEC, 0 EOF and
// closes it, replacing the file on disk. Both raise the classic file errors.
void ApriFileDXF();
// The same, for a drawing that draws dashed lines, first with the HEADER section ($LTSCALE 0.2)
// and the TABLES section of its five line types (IntestazioneTipiLineaDXF) when `tipi_linea`.
void ApriFileDXF(bool tipi_linea);
// The HEADER and the LTYPE table, the same bytes for every drawing: CONTINUOUS and the ISO dashed
// types 03 (dash-space), 10 (dash-dot), 11 (two dashes-dot), 12 (dash-two dots) at 100, their
// elements in drawing units, the integers right-aligned in six characters.
class DxfWriter;
void IntestazioneTipiLineaDXF(DxfWriter& f);
void ChiudiFileDXF();

// The export of the open window's drawing: the file named by NomeFileDXF, EsportazioneDXF True
// and DisegnoSuSchermo False while the window's Esegui_Dis_e_Dxf replays it, the status texts
// "Creazione del file … in corso..." and "… in corso... Fatto." through `barra_stato`, and the
// closing message "Creazione del file completata." — only when the file was written. A file
// that cannot be written gives the message "Impossibile creare il file: …" with the reason, and
// the answer false. The flags are back at their resting values on every exit.
// With `tipi_linea` the file starts with the header and line types of ApriFileDXF(true).
bool CreaFileDXF(FinestraDisegno& finestra, const std::function<void(const std::string&)>& barra_stato = {},
                 bool tipi_linea = false);

}  // namespace dunor
