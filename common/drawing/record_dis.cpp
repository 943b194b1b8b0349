#include "common/drawing/record_dis.h"

#include "runtime/errors.h"
#include "runtime/records.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr std::size_t kInizioStringa = 67;
constexpr std::size_t kLunghezzaStringa = 120;

// The text field, encoded once for as long as the shared buffer keeps the same text (every
// record after a text carries it). One thread only.
const std::string& campo_stringa(const std::string& testo) {
    static std::string ultimo_testo;
    static std::string ultimo_campo = rt::RecordWriter(kLunghezzaStringa).text("", kLunghezzaStringa).bytes();
    if (testo != ultimo_testo) {
        ultimo_campo = rt::RecordWriter(kLunghezzaStringa).text(testo, kLunghezzaStringa).bytes();
        ultimo_testo = testo;
    }
    return ultimo_campo;
}

}  // namespace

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
        .f64(r.Parametro2);
    std::string out = w.bytes();
    out.replace(kInizioStringa, kLunghezzaStringa, campo_stringa(r.Stringa));
    return out;
}

RecordDis decodifica_record_dis(std::string_view bytes, bool con_stringa) {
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
    if (con_stringa) r.Stringa = in.text(kLunghezzaStringa);
    return r;
}

std::string tipo_record(const RecordDis& r) { return rt::trim(r.TipoEntita); }

}  // namespace dunor
