#pragma once
// The display list "Data.dis": every primitive of a recorded drawing pass, one 187-byte record
// each (record_dis.h), from which zoom and pan redraw the view without recomputing it. It lives in
// the settings folder (the program folder is read only) and each recording pass rewrites it from
// record 1.
//
// A drawing pass:
//   IniziaPassoDisegno(picture)   PicDisegno, DisegnoSuSchermo True, extents 0, solid fill in
//                                 colour 12, "Data.dis" created empty, NoRegDis False, NumRecDis 1
//   finestra.Esegui_Dis_e_Dxf()   the primitives draw and record
//   FinePassoDisegno()            NoRegDis True, the file closed, DisegnoSuSchermo False
//   ZoomEstensioni(finestra)      the view fitted to the extents
// EseguiPassoDisegno does the four. A list that cannot be created or written does not stop the
// drawing on the view: the pass goes on unrecorded and its end says so (ErroreDis).
#include <filesystem>
#include <vector>

#include "common/drawing/finestra_disegno.h"
#include "common/drawing/lista_disegno.h"
#include "common/drawing/record_dis.h"
#include "platform/draw/surface.h"

namespace dunor {

std::filesystem::path percorso_data_dis();

void IniziaPassoDisegno(platform::Surface& picture);
// False when the list could not be written in full; Disegno.ErroreDis says why.
bool FinePassoDisegno();
// The whole pass. When the list could not be written it tells the user ("Disegno" message
// box) and leaves the view as drawn, unfitted; the answer is false then.
bool EseguiPassoDisegno(FinestraDisegno& finestra, platform::Surface& picture);

// Writes Disegno.BufferDis as record NumRecDis and moves NumRecDis on. Error 52 when no list
// is open; a failed write (disk full) is kept in ErroreDis and ends the recording of the pass.
void ScriviRecordDis();

// The list of the last pass in memory; when this session has recorded none, "Data.dis" read
// once (error 53 when there is none).
std::shared_ptr<const ListaDisegno> ListaInMemoria();

// Every record of "Data.dis", in order (error 53 when there is none).
std::vector<RecordDis> LeggiDisplayList();

// The text of the message of a list that could not be written.
std::string messaggio_errore_dis();

}  // namespace dunor
