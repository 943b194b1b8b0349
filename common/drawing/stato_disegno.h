#pragma once
// The drawing state of the program-wide state: what the callers set before each primitive (the
// segment, the text, the colours), the flags of a drawing pass, a replay, a print and a DXF
// export, the drawing extents, the open display list and DXF file, and the view window that the
// zoom last fitted.
//
// Coordinates are drawing units (a centimetre of the element times the view's scale factor),
// X to the right and Y upwards; the pictures and the printer show (x, -y), so "view Y" is -Y.
#include <memory>
#include <string>

#include "common/drawing/dxf_writer.h"
#include "common/drawing/lista_disegno.h"
#include "common/drawing/record_dis.h"
#include "runtime/records.h"
#include "common/stato.h"
#include "platform/draw/printer.h"
#include "platform/draw/surface.h"

namespace dunor {

struct StatoDisegno {
    // The target picture of the primitives (the module's view), set by the module before it
    // draws; and the printer they also draw on while StampaInCorso (set by StampaDisegno).
    platform::Surface* PicDisegno = nullptr;
    platform::Printer* Stampante = nullptr;

    // The segment of Linea: the first set, or the second when UsaCoordAss is 1 (dimension lines
    // and hooks draw through the second so that they leave the first alone).
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double X1Ass = 0, Y1Ass = 0, X2Ass = 0, Y2Ass = 0;
    int UsaCoordAss = 0;

    // The next text: insertion point (lower left corner), text, height in drawing units,
    // direction in degrees counter-clockwise from +X, palette colour.
    double XTesto = 0, YTesto = 0;
    std::string TestoDis;
    double AltezzaTesto = 0;
    double AngoloTesto = 0;
    int ColoreTesto = 0;

    int ColoreDis = 0;          // palette colour 0..15 of segments
    std::string ColoreDXF;      // group 62 of the DXF entities, six characters ("     4")
    std::string TipoLineaDXF;   // group 6 of a LINE; empty becomes "CONTINUOUS"

    // Drawing extents in view coordinates: smallest and largest X and view Y reached. The
    // module sets all four to 0 before a drawing pass.
    double XMinDis = 0, XMaxDis = 0, YMinDis = 0, YMaxDis = 0;

    // Resting values outside a drawing pass, a print and an export.
    bool DisegnoSuSchermo = false;  // the module draws its view: records reach the file
    bool EsportazioneDXF = false;   // a DXF export replays the drawing
    bool StampaInCorso = false;     // the primitives also draw on the printer
    bool NoRegDis = true;           // recording off

    double LunghezzaTesto = 0;      // length of the last vector text [drawing units]

    // The filled dot of the DXF writer: the two ends of a diameter and the width.
    double XPolilinea1 = 0, YPolilinea1 = 0, XPolilinea2 = 0, YPolilinea2 = 0;
    double SpessorePolilinea = 0;

    // The display list: the open file while a pass records, the next record to write, and the
    // one shared record buffer (a kind fills only its own fields).
    std::unique_ptr<rt::RandomFile> FileDis;
    long NumRecDis = 0;
    RecordDis BufferDis;
    // Why the last pass could not write the list ("" when it could): the list then holds no
    // drawing that a replay may trust.
    std::string ErroreDis;
    // The same list in memory: the one the open pass records, and the one of the last pass that
    // wrote its list whole (null until a pass or a redraw has one), which zoom and pan redraw.
    std::unique_ptr<ListaDisegno> ListaInCorso;
    std::shared_ptr<const ListaDisegno> ListaDis;

    // The DXF file being exported.
    std::string PercorsoDXF;
    std::unique_ptr<DxfWriter> FileDXF;

    // The view window last fitted by ZoomEstensioni (or set by a module's zoom): left X, top
    // view Y, right X, bottom view Y. StampaDisegno prints it. (The mouse drag and PanAttivo
    // are in the mouse state, common/stato_mouse.h.)
    double ScalaX1 = 0, ScalaY1 = 0, ScalaX2 = 0, ScalaY2 = 0;
};

inline StatoDisegno Disegno;
inline const bool registrato_Disegno = registra_azzeramento([] { Disegno = {}; });

}  // namespace dunor
