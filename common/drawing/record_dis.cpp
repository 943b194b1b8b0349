#include "common/drawing/record_dis.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// A text field of n bytes: plain ASCII is its own code page and one byte a character, so it is
// copied and blank-padded as it stands; any other text goes through the code page.
void campo_testo(char* out, std::string_view testo, std::size_t n) {
    const bool ascii = std::all_of(testo.begin(), testo.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    if (!ascii) {
        const std::string campo = rt::RecordWriter(n).text(testo, n).bytes();
        std::memcpy(out, campo.data(), n);
        return;
    }
    const std::size_t k = std::min(testo.size(), n);
    std::memcpy(out, testo.data(), k);
    std::memset(out + k, ' ', n - k);
}

template <class T>
char* numero(char* out, T v) {
    unsigned char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof v);
    std::memcpy(out, b, sizeof v);
    return out + sizeof v;
}

void codifica(const RecordDis& r, char* out) {
    campo_testo(out, r.TipoEntita, 7);
    char* q = out + 7;
    q = numero(q, r.SerieCoord);
    q = numero(q, r.XInizio);
    q = numero(q, r.YInizio);
    q = numero(q, r.XFine);
    q = numero(q, r.YFine);
    q = numero(q, r.Colore);
    q = numero(q, r.Raggio);
    q = numero(q, r.Parametro1);
    q = numero(q, r.Parametro2);
    if (q != out + kInizioStringa) rt::raise(rt::kBadRecordLength, "display-list record fields end at the wrong byte");
    std::memcpy(q, campo_stringa(r.Stringa).data(), kLunghezzaStringa);
}

}  // namespace

std::string codifica_record_dis(const RecordDis& r) {
    std::string out(kLunghezzaRecordDis, '\0');
    codifica(r, out.data());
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
