#include "common/cantilevers/carichi_sbalzo.h"

namespace dunor {

CarichiStrato CarichiPermanentiSbalzo(const SolaioSbalzo& solaio, const FinitureScala& finiture) {
    // A landing of one joist spacing: the same ribs, topping and blocks, the finishes flat.
    SezioneScala s;
    s.alleggerito = true;
    s.altezza = solaio.H;
    s.spessore_soletta = solaio.s;
    s.larghezza_travetto = solaio.bw;
    s.interasse = solaio.i;
    s.peso_cls = solaio.peso_cls;
    s.peso_laterizi = solaio.peso_blocchi;
    return CarichiPianerottolo(s, finiture);
}

}  // namespace dunor
