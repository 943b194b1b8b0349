#pragma once
// The limit-state report's chapter of the columns: the ultimate and serviceability checks of the
// segment of the largest axial force and, when it is another, of the segment that the design's
// check finds nearest its resistance (the largest |M| / MRd at its N), each at its end; then the
// column reinforcement table. Every failed check is marked and counted, and so is every other
// segment that the design's check found failing.
#include <vector>

#include "modules/plane_frame/report/telaio_verifiche_travi_sl.h"

namespace dunor {

// A column segment the chapter checks: column line, storey, end (1 top, 2 foot).
struct SegmentoPilastroTelaio {
    int Ritto = 0, Piano = 0, Estremo = 1;
    bool Valido = false;
};
// The segment of PosSforzoNormaleMax, at the end of the larger moment (the top on a tie).
SegmentoPilastroTelaio SegmentoSforzoMassimo(const RisultatiTelaio& r);
// The designed segment and end of the largest |M| / MRd (N / NRd where M is 0).
SegmentoPilastroTelaio SegmentoPiuSollecitato(const RisultatiTelaio& r);

struct CapitoloPilastriSL {
    std::vector<SegmentoPilastroTelaio> Segmenti;  // the segments printed
    std::vector<VerificaRelazioneTelaio> Verifiche;
    // Segments the design found failing whose failure no printed line shows, counted all the same.
    int AltriFalliti = 0;
};
CapitoloPilastriSL CapitoloPilastriSLTelaio(ScrittoreTelaio& w);

}  // namespace dunor
