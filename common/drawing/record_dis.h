#pragma once
// One record of the display list "Data.dis": 187 bytes, fields packed little-endian, no padding.
//
//   offset size field        content
//      0     7  TipoEntita   "Linea", "LineaT", "Cerchio", "Arco", "Testo", blank-padded ANSI
//      7     2  SerieCoord   Integer: coordinate set of a "Linea" (UsaCoordAss); 0 for "LineaT"
//      9    32  XInizio, YInizio, XFine, YFine   Doubles, drawing coordinates (Y upwards)
//     41     2  Colore       Integer: palette index
//     43    24  Raggio, Parametro1, Parametro2  Doubles: radius; width, end angle or text height;
//                                               start angle or text angle
//     67   120  Stringa      the text of a "Testo", ANSI, blank-padded or cut
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dunor {

inline constexpr std::size_t kLunghezzaRecordDis = 187;

struct RecordDis {
    std::string TipoEntita;       // 7 characters on disk
    std::int16_t SerieCoord = 0;
    double XInizio = 0;           // start point, centre or text insertion point
    double YInizio = 0;
    double XFine = 0;             // end point of "Linea" and "LineaT"
    double YFine = 0;
    std::int16_t Colore = 0;
    double Raggio = 0;
    double Parametro1 = 0;        // "Linea" width 1 or 2; "Arco" end angle [rad]; "Testo" height
    double Parametro2 = 0;        // "Arco" start angle [rad]; "Testo" angle [degrees]
    std::string Stringa;          // 120 characters on disk
    bool operator==(const RecordDis&) const = default;
};

// The 187 bytes of a record, and a record from them (texts keep their trailing blanks; without
// con_stringa the text is left empty, for a replay that draws no texts). Decoding anything but
// 187 bytes raises error 59.
std::string codifica_record_dis(const RecordDis& r);
RecordDis decodifica_record_dis(std::string_view bytes, bool con_stringa = true);

// The kind without its padding: "Linea", "LineaT", ...
std::string tipo_record(const RecordDis& r);

}  // namespace dunor
