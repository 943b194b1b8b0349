#include "common/cantilevers/carichi_sbalzo.h"

namespace dunor {

FinitureScala FinitureSbalzo(const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    FinitureScala f;
    f.massetto = o.Massetto;
    f.intonaco = o.Intonaco;
    f.pavimento = o.Pavimento;
    f.spess_massetto = o.SpessMassetto;
    f.ps_massetto = o.PSMassetto;
    f.spess_intonaco = o.SpessIntonaco;
    f.ps_intonaco = o.PSIntonaco;
    f.spess_pavimento = o.SpessPavimento;
    f.ps_pavimento = o.PSPavimento;
    f.tipo_carico_finiture = tipo_carico_finiture;
    return f;
}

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
