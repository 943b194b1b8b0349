#pragma once
// The plane frame's input rules as plain functions: the automatic allowable stresses, the steel
// and concrete lists, the two counts, the page row ↔ (storey, item) formulas and the number a
// box or cell text stands for.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/materials/tabella_materiali.h"
#include "modules/plane_frame/analysis/telaio_dati.h"

namespace dunor {

// The steel list ("Tipo di acciaio:"): the program's grades with each one's count of diameters,
// the same list as the thin vault's.
using AcciaioTelaio = VoceAcciaioDiametri;
inline constexpr const auto& kAcciaiTelaio = kTabellaAcciaiDiametri;

// The concrete list ("Classe del calcestruzzo:") and the Rck each class writes into box 0.
struct ClasseTelaio {
    const char* testo;
    double Rck;
};
inline constexpr int kPrimaClasseSperimentaleTelaio = 10;
inline constexpr std::array<ClasseTelaio, 16> kClassiTelaio{{
    {"C8/10", 100}, {"C12/15", 150}, {"C16/20", 200}, {"C20/25", 250}, {"C25/30", 300}, {"C28/35", 350},
    {"C32/40", 400}, {"C35/45", 450}, {"C40/50", 500}, {"C45/55", 550}, {"C50/60", 600}, {"C55/67", 670},
    {"C60/75", 750}, {"C70/85", 850}, {"C80/95", 950}, {"C90/105", 1050},
}};
// The classes from "C50/60" up carry the main window's notice (LB_avvisoCLS).
inline bool AvvisoClasseTelaio(int indice) { return indice >= kPrimaClasseSperimentaleTelaio; }

// Sets the steel of list entry `indice`: TipoAcciaio, box 5 and its value, Fyk (box 12).
void ScegliAcciaioTelaio(DatiTelaio& d, int indice);
// Sets the class of list entry `indice`: ClasseCls, box 0 and Rck.
void ScegliClasseTelaio(DatiTelaio& d, int indice);

// The automatic allowable stresses from Rck: boxes 1 to 4 and their values, each cut to two
// decimals and written only when greater than 0; nothing while box 0 is empty.
void CalcolaTensioniAmm(DatiTelaio& d);

// A box or cell text as a number, with either separator; "", "," and "-" read 0, "12 cm" 12.
double NumeroTelaio(std::string_view testo);

// LeggiDatiMaschera: the box texts into the values; the counts as whole numbers (halves to
// even) and NumCampate. The counts are not bounded here (ConteggioCasella does it).
void LeggiDatiMaschera(DatiTelaio& d);

// The count of box 7 (column lines) or 8 (storeys) typed as `testo`: a text that reads below the
// minimum gives the minimum (2 lines, 1 storey); above the maximum (51, 100) it is refused, with
// the message, and nullopt.
struct ConteggioLetto {
    std::optional<int> valore;
    std::string messaggio;  // empty unless refused
    bool alzato = false;    // the text read below the minimum (or as no number): valore is the minimum
};
ConteggioLetto ConteggioCasella(int casella, std::string_view testo);

// The rows of pages 1 to 4: m items a storey, storey-major.
inline int PianoDellaRiga(int riga, int m) { return 1 + (riga - 1) / m; }
inline int ElementoDellaRiga(int riga, int m) { return 1 + (riga - 1) % m; }
inline int RigaDi(int piano, int elemento, int m) { return (piano - 1) * m + elemento; }

}  // namespace dunor
