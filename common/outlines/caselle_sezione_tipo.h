#pragma once
// The dimension boxes of the "Sezione Tipo" dialogs (the section window's and the columns' one):
// how a box is read and which keys it takes, the rules that rewrite a box when a typed
// dimension would leave no material or put a hole through the rim, and the sketch of the shape
// with the dimension being typed marked in red. Plain geometry and texts: the dialogs draw the
// sketch and write the boxes.
//
// Units: cm. Boxes and slots are numbered 1 … 13 (index 0 unused), slot k holding box k.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "common/outlines/sezioni_tipo.h"

namespace dunor::sez {

// A box that takes "," as its decimal mark whatever the locale: the number when the text is
// one, else the value of its leading digits (0 when none).
double NumeroVirgola(const std::string& testo);
// The boxes' key filter: digits and Backspace; "." and "," become "," (refused when one is
// there); everything else refused (Enter and the minus sign too). `segno` lets "-" through.
void FiltroVirgola(const std::string& testo, int& KeyAscii, bool segno = false);
// A value as such a box shows it: up to four decimals after a ",".
std::string TestoVirgola(double v);

// Where the dialogs' rules differ. The section window keeps an eccentric hole `margine_foro`
// inside the rim; the columns' dialog also caps the hole of the annulus (box 11 of shape 8) at
// the radius.
struct RegoleCaselleSezioneTipo {
    double margine_foro = 0;
    bool raggio_interno_anulare = false;
};
inline constexpr RegoleCaselleSezioneTipo kRegoleCaselleSezioni{0.5, false};
inline constexpr RegoleCaselleSezioneTipo kRegoleCasellePilastri{0, true};

struct RiscritturaCasella {
    int Casella = 0;
    std::string Testo;
    bool operator==(const RiscritturaCasella&) const = default;
};
// For the tests' messages.
inline std::ostream& operator<<(std::ostream& o, const RiscritturaCasella& r) {
    return o << r.Casella << " := \"" << r.Testo << "\"";
}

// The boxes that the change of box k of shape `indice` rewrites, in the order the dialog writes
// them, given the slots `dim` as they stand after box k was read. A box of a dimension that
// would leave no material becomes "0" (the OK check then reports what it needs); a negative
// eccentricity becomes its absolute value and one that puts the hole through the rim the
// largest that keeps it inside. A box that already reads 0 is left as it is. Each rewrite is
// followed by its own box's rules, as writing the box runs them again.
std::vector<RiscritturaCasella> RiscrittureCaselle(int indice, int k, std::array<double, 14> dim,
                                                   const RegoleCaselleSezioneTipo& regole);

// The sketch: a square picture of side `lato` centred on (cx, cy), drawing y upwards; the
// outline's sides and true circles in green, the mark of the dimension being typed as red lines
// between solid red dots of radius 0.6.
struct SegmentoSchizzo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct CerchioSchizzo {
    double x = 0, y = 0, r = 0;
};
struct SchizzoSezioneTipo {
    bool Vuoto = true;  // no shape, or one of no size: the picture is only cleared
    double cx = 0, cy = 0, lato = 0;
    std::vector<SegmentoSchizzo> Lati;     // the outline's sides (none for the round shapes)
    std::vector<CerchioSchizzo> Cerchi;    // the round shapes' circles
    std::vector<SegmentoSchizzo> Quote;    // the marked dimension (two lines for the box's wall)
    std::vector<CerchioSchizzo> Punti;     // the mark's end dots
};

// Where the mark of box 1 (the width) stands: above the shape in the section window, below it
// in the columns' dialog.
enum class QuotaBase { Sopra, Sotto };
inline constexpr double kRaggioPuntoQuota = 0.6;
inline constexpr double kDistanzaQuota = 5;

// The sketch of shape d.indice with the dimension of box `casella` marked (0: none). The round
// shapes and the polygon are centred on their centre, the others on their bounding box; the
// side is the larger extent + 20 (10 cm of margin).
SchizzoSezioneTipo SchizzaSezioneTipo(const DatiSezioneTipo& d, int casella, QuotaBase base);

}  // namespace dunor::sez
