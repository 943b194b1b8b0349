#pragma once
// The steel member buckling window's data: the six boxes, the grade, the composition of the
// section and the connection type; the tables that go with them (boxes in use, families of the
// profile list, grades) and the connection code, the key of the check.
#include <array>
#include <string>

#include "common/steel/gradi_acciaio.h"

namespace dunor {

inline constexpr int kNumCampiAcciaio = 6;
inline constexpr int kNumComposizioni = 20;
inline constexpr int kNumTipiTraliccio = 6;
// The element arrays: composition 20 has eight profiles.
inline constexpr int kMaxElementiAcciaio = 8;

// Boxes.
inline constexpr int kCampoImbottitura = 0;  // packing plates or battens [cm]
inline constexpr int kCampoInterasseX = 1;   // chord axes along X [cm]
inline constexpr int kCampoInterasseY = 2;   // chord axes along Y [cm]
inline constexpr int kCampoAreaDiagonale = 3;  // one lacing diagonal [cm²]
inline constexpr int kCampoLunghezza = 4;    // buckling length L0 [cm]
inline constexpr int kCampoCarico = 5;       // axial load N [kg]

// Bits of the connection code, over the base 2^(n − 1) (256 for eight profiles).
inline constexpr int kBitContatto = 16;
inline constexpr int kBitImbottitura = 32;
inline constexpr int kBitCalastrelli = 64;
inline constexpr int kBitTraliccio = 128;

struct DatiAcciaio {
    std::array<std::string, kNumCampiAcciaio> TestoDati{};  // what the boxes hold
    int Materiale = 1;      // 1 Fe 360, 2 Fe 430, 3 Fe 510
    int Composizione = 1;   // 1 … 20
    int TipoTraliccio = 1;  // 1 battens, 2 … 6 lacing
    bool operator==(const DatiAcciaio&) const = default;
};

// What a composition fixes.
struct Composizione {
    int NumElementi = 1;
    char Famiglia1 = 'L', Famiglia2 = 'L';
};
Composizione DatiComposizione(int composizione);

// The steel grades (common/steel/gradi_acciaio.h).
// Grade 1 … 3; any other value is taken as 1.
const GradoAcciaio& Grado(int materiale);

// Whether the connection-type frame is enabled for the composition (above 8, not 18).
bool TralicciAttivi(int composizione);
// Whether box i is in use for the composition and the connection type.
bool CasellaInUso(int composizione, int tipo, int i);
// The caption of box i (box 0's by composition).
std::string VoceCasella(int composizione, int i);

// The value a box text stands for: "", "," and "-" are 0, a number in either notation, else its
// leading number; a number too large for a double is an infinity of its sign (never an error).
double ValoreCasella(const std::string& testo);
// The key a box takes (0: refused): digits, minus and Backspace pass; "." and "," become the
// user's separator `sep`, refused when the text already holds one outside the selection.
int TastoCasellaAcciaio(int tasto, const std::string& testo, const std::string& selezione, char sep);
// The six values as the check takes them: a box out of use counts 0.
std::array<double, kNumCampiAcciaio> ValoriInUso(const DatiAcciaio& d);

inline constexpr const char* kCampoVuotoAcciaio = "Campo dati vuoto non ammesso!";
inline constexpr const char* kValoreNegativoAcciaio = "Valore negativo non ammesso!";
// A box typed as 0 is no empty box: it says that its value must be above 0.
inline constexpr const char* kValoreNulloAcciaio = "Valore nullo non ammesso (deve essere maggiore di 0)!";
// The largest length or area a box takes [cm, cm²]: far beyond any member the ω tables reach
// (λ 209), and small enough that the spacing of the connections stays a count the check makes.
inline constexpr double kMassimoCasellaAcciaio = 100000;
// The first box in use that the check cannot take, and why; Casella −1 when all are sound.
// A box in use empty, at 0 (box 0 may be 0), negative, beyond kMassimoCasellaAcciaio (the
// load: not finite) is refused.
struct EsitoCaselle {
    int Casella = -1;
    std::string Messaggio;
};
EsitoCaselle ControllaCaselle(const DatiAcciaio& d);

// Whether the spacing of the connections applies: a single profile has none.
bool InterasseInUso(int composizione);

// The connection code rebuilt from the composition, the packing (box 0 in use and not 0) and,
// once a connection type has been chosen for a composition that takes one, its bit: battens for
// type 1 and always for composition 9, lacing for the others.
int CodiceCollegamento(int composizione, double imbottitura, int tipo, bool tipo_scelto);
// The message line of a code ("Sezione composta da 2 elementi collegati a contatto"), "" for
// the codes without one.
std::string MessaggiTral(int codice);
// The line of the composition before any code ("Sezione composta da elementi collegati …").
std::string MessaggioComposizione(int composizione);

}  // namespace dunor
