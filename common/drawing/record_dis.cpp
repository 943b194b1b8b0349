#include "common/drawing/record_dis.h"

#include "common/runtime/errors.h"
#include "common/runtime/records.h"
#include "common/runtime/text.h"

namespace dunor {

std::string codifica_record_dis(const RecordDis& r) {
    rt::RecordWriter w(kLunghezzaRecordDis);
    w.text(r.TipoEntita, 7)
        .i16(r.SerieCoord)
        .f64(r.XInizio)
        .f64(r.YInizio)
        .f64(r.XFine)
        .f64(r.YFine)
        .i16(r.Colore)
        .f64(r.Raggio)
        .f64(r.Parametro1)
        .f64(r.Parametro2)
        .text(r.Stringa, 120);
    return w.bytes();
}

RecordDis decodifica_record_dis(std::string_view bytes) {
    if (bytes.size() != kLunghezzaRecordDis)
        rt::raise(rt::kBadRecordLength, "display-list record of " + std::to_string(bytes.size()) + " bytes, not " +
                                            std::to_string(kLunghezzaRecordDis));
    rt::RecordReader in(bytes);
    RecordDis r;
    r.TipoEntita = in.text(7);
    r.SerieCoord = in.i16();
    r.XInizio = in.f64();
    r.YInizio = in.f64();
    r.XFine = in.f64();
    r.YFine = in.f64();
    r.Colore = in.i16();
    r.Raggio = in.f64();
    r.Parametro1 = in.f64();
    r.Parametro2 = in.f64();
    r.Stringa = in.text(120);
    return r;
}

std::string tipo_record(const RecordDis& r) { return rt::trim(r.TipoEntita); }

}  // namespace dunor
