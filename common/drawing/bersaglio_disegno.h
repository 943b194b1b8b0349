#pragma once
// Where the primitives draw (the screen picture, the printer, a DXF export, the display list) and
// the flags of a pass are switched for the life of one routine: the routine makes a
// CambioBersaglio before it switches them, and when it ends, however it ends, the target and the
// flags are those it found, and a DXF file or display list it opened is closed.
#include "common/drawing/stato_disegno.h"

namespace dunor {

class CambioBersaglio {
public:
    CambioBersaglio();
    ~CambioBersaglio();
    CambioBersaglio(const CambioBersaglio&) = delete;
    CambioBersaglio& operator=(const CambioBersaglio&) = delete;

private:
    platform::Surface* pic_disegno_;
    platform::Printer* stampante_;
    bool disegno_su_schermo_, esportazione_dxf_, stampa_in_corso_, no_reg_dis_;
    int usa_coord_ass_;
    bool file_dis_aperto_, file_dxf_aperto_;
};

}  // namespace dunor
