#pragma once
// The construction sheet's distribution bars: the dots where the section cuts them (spur,
// foundation corners and edges, toe, heel, stem top and faces, both shelves), the ties that hook
// round opposite dots, and the two braces with their callouts. Plain geometry over the record in
// the sheet's centimetres (origin at the lower end of the toe edge, y upward); the sheet's pass
// draws it in this order.
#include <array>
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/drawings/esecutivo.h"
#include "modules/retaining_wall/drawings/muro_anteprima.h"

namespace dunor {

// Dot radius, and the radius of a tie's bend round its dot [cm].
inline constexpr double kRaggioRipartitoreEsecutivo = 1;
inline constexpr double kRaggioPiegaLegatura = 1.25;

// What the block reads of a run and of the editor: the derived angles [rad], the feet of the
// stem bars, the tie's hook tail, the spacings of each part [cm] and the callouts' texts.
struct DatiRipartitoriMuro {
    double AngoloParamento = 0, AngoloSbalzoValle = 0, AngoloSbalzoMonte = 0, AngoloSperone = 0;
    double AngoloMensolaAerea = 0, AngoloMensolaEs = 0, InclinazioneBase = 0;
    double XPiedeFerriSin = 0, PiedeFerriSin = 0, XPiedeFerriDes = 0, PiedeFerriDes = 0;
    double LunghezzaUncinoLegatura = 0;
    double PassoDente = 0, PassoFond = 0, Passo1 = 0, Passo2 = 0, PassoMensolaAerea = 0, PassoMensolaEs = 0;
    std::string Testo1, Testo2;  // lower and upper stem ("1+1ø8/25 cm")
};

// From a run, the spacings and texts of the four distribution texts in force (lower stem, upper
// stem, foundation, spur: the editor's, which may differ from the design's); a text that does not
// read keeps the run's spacing. The upper stem's spacing is the inner shelf's too.
DatiRipartitoriMuro DatiRipartitoriDa(const RisultatiMuro& r, const std::array<std::string, 4>& testi);

// N(x, p): x and p each rounded to the nearest whole number (halves to even), the quotient
// truncated; 0 for a spacing that rounds to 0.
int NumeroRipartitori(double x, double p);

// An arc of a tie's bend, counter-clockwise from `inizio` to `fine` [rad], centre y upward.
struct PiegaLegatura {
    double x = 0, y = 0, inizio = 0, fine = 0;
};

// One tie from its first dot to its second: bend, tail, run, tail, bend. `piegata` false: the
// dots' positions leave the tie's angle without a value (two dots level with each other in a
// vertical tie, plumb above each other in a horizontal one, or as far apart as a dot's diameter
// in the stem): the tie is then the straight run between the dots alone.
struct LegaturaMuro {
    int numero = 0;          // in its row, from 1: odd solid, even dashed
    bool piegata = true;
    PiegaLegatura piega1, piega2;
    SegmentoMuro coda1, corsa, coda2;
    double lunghezza = 0;    // tails, run and 2πQ for the two bends
};

enum class TipoLegatura { Orizzontale, Verticale };

// The tie of kind `tipo` from P1 to P2 through angle S (the tables of the sheet's tie).
LegaturaMuro LegaturaPerAngolo(TipoLegatura tipo, PuntoMuro P1, PuntoMuro P2, double S, double coda, int numero);

struct ElementoRipartitori {
    bool legatura = false;
    PuntoMuro punto;    // a dot
    LegaturaMuro leg;   // a tie
};

struct TestoRichiamo {
    std::string testo;
    double x = 0, y = 0;
};

struct RipartitoriEsecutivo {
    std::vector<ElementoRipartitori> elementi;  // in drawing order
    int NumPunti = 0;
    int NumLegature = 0;
    double LunghezzaLegature = 0;
    std::vector<SegmentoMuro> richiami;  // the two braces with their leaders
    std::vector<TestoRichiamo> testi;    // "Ripartitori" and the bar text of each
};

// The block of a cantilever or basement wall; `alt_testo` the notes' text height.
RipartitoriEsecutivo RipartitoriEsecutivoMuro(const DatiMuro& d, const DatiRipartitoriMuro& r, double alt_testo);

}  // namespace dunor
