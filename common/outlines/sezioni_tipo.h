#pragma once
// The twelve standard cross-sections of the section dialogs (the section window's and the
// columns' one): their outlines from the typed dimensions, the checks that refuse a shape that
// would cross itself, and what taking a shape over writes (section polygon, section type,
// torsion thickness, profile record).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/profilo_acciaio.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

// Index of the shape, as in the dialog's list.
enum SezioneTipo : int {
    kRettangolare = 1, kT = 2, kTRovescia = 3, kI = 4, kL = 5, kC = 6, kCircolare = 7,
    kAnulare = 8, kAnulareAsimmetrica = 9, kScatolare = 10, kScatolareAsimmetrica = 11,
    kPoligonale = 12
};

// The dialog's list captions, 1 … 12 (index 0 empty).
std::string_view DidascaliaSezioneTipo(int indice);

struct DatiSezioneTipo {
    int indice = kRettangolare;
    // dim[1] … dim[13] [cm]: 1 b (bs), 2 h, 3 tf (ts, ta), 4 tw (tv), 5 bi or R, 6 ti or s,
    // 7 ss, 8 si, 9 sl, 10 sd, 11 Ri, 12 e, 13 n.
    std::array<double, 14> dim{};
    bool saldata = false;          // "Sezione composta saldata"
    double saldatura_mm = 0;       // weld leg [mm]
    int segmenti_cerchio = 64;     // chords of a full circle
    bool spessore_dato = true;     // the thickness box of shapes 8, 10, 12 holds a number
};

// Number of sides of the polygon: the typed value to the nearest whole number, at least 3.
int LatiPoligono(double n);

// The outline in the shape's local frame (origin at the lower-left corner of its bounding box, or
// at the centre of the outer rim for the round shapes and the polygon), in construction order,
// each coordinate rounded to six decimals.
Contorno ContornoSezioneTipo(const DatiSezioneTipo& d);

inline constexpr const char* kMsgCampoVuoto = "Campo dati vuoto non ammesso!";

// The box (1 … 13) that OK reports missing for the shape: the last empty one among those the
// shape requires, in their order (box 6 of the box section also when it reads 0); empty when
// all are filled. `testi[i]` is the text of box i.
std::optional<int> CasellaMancante(int indice, bool saldata, const std::array<std::string, 14>& testi);

// Empty when the dimensions give a sound outline; otherwise the Italian message naming the
// dimension at fault.
std::optional<std::string> ValidaSezioneTipo(const DatiSezioneTipo& d);

struct SezioneTipoAssunta {
    Contorno poligono;                      // the local outline less the reference point
    std::string TipoSezione;
    std::optional<double> SpessoreTorsione;  // empty: not given
    ProfiloAcciaio Profilato;               // the previous record with the shape's members set
};

// What the dialog's OK takes over (after ValidaSezioneTipo accepted the shape). Members a shape
// does not set keep the values of `precedente`.
SezioneTipoAssunta AssumiSezioneTipo(const DatiSezioneTipo& d, const ProfiloAcciaio& precedente);

}  // namespace dunor::sez
