#pragma once
// The lateral cantilever's construction sheet: the plan of a strip of the balcony with the edge
// beam and the floor behind (axes, free edge, the floor's joists, the block rows of a lightened
// cantilever, the counterweight joists' bands, the section traces, the main and counterweight
// bars, the distribution bars with their label), section A-A along one cantilever joist, the
// schedule of the main bars drawn again inside section A-A, section B-B of a counterweight joist
// and its stirrup, the titles. One pass through the shared primitives serves the screen, the
// display list, the printer and the DXF file alike; each part is a function of its own.
// Lengths in cm, the drawing unit; ordinates upwards.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_quote_ferri.h"

namespace dunor {

struct IngressoTavolaSbalzoLat {
    const DatiSbalzoLat* Dati = nullptr;
    const RisultatiSbalzoLat* Risultati = nullptr;  // the re-check's
    const StatoArmature* Armature = nullptr;        // the bar records in the layout's order
    double X0 = 0;        // the free edge's abscissa: the records' abscissae are the plan's
    double YOrigine = 0;  // the plan's upper edge is 100 above it
    double Cordolo = 0, AltTesto = 0, AltTitolo = 0, AltQuote = 0;
};

// What the pass drew, for the tests and the callers.
struct TavolaSbalzoLat {
    double Lp = 0, Wp = 0, Y0 = 0, xs = 0, ys = 0, yt = 0, yb = 0, yS = 0, yB = 0;
    std::vector<double> TravettiSolaio;  // the plan's floor-joist lines' abscissae
    int RigheBlocchi = 0;                // block rows of a lightened strip
    std::vector<double> FineRigheBlocchi;  // each row's inner end, from the top row down
    int BandeContrappeso = 0;
    int TravettiSbalzo = 0;              // nR
    std::vector<double> YFerriPrincipali;  // the main bars' ordinates of the first joist, by bar
    std::vector<double> XRipartitori;
    std::vector<QuoteFerroSbalzoLat> Sagome;  // the schedule's rows, by main bar
    std::string Errore;                       // a record the sheet cannot draw ("" when none)
};

// The view the sheet's picture is scaled to before the sheet is drawn: left, top, right, bottom.
struct VistaInizialeTavolaSbalzoLat {
    double X1, Y1, X2, Y2;
};
inline constexpr VistaInizialeTavolaSbalzoLat kVistaInizialeTavolaSbalzoLat{-73, 108, 870, 664};

// The spacing after "/" of a distribution-bar text ("ø8/25 cm" gives 25); 0 without one.
double PassoRipartitoriSbalzoLat(const std::string& testo);

// The sheet's parts in the order they are drawn.
enum class ParteTavolaSbalzoLat {
    PiantaAssi,         // the plan's axes and free edge
    PiantaCarpenteria,  // the plan's concrete: beam faces, floor joists, block rows, counterweight bands
    TracceSezioni,      // the traces A-A and B-B with their letters
    FerriPianta,        // the main and counterweight bars in plan
    Ripartitori,        // the distribution bars with their leader and label
    SezioneAA,          // section A-A with its fixed bar labels
    SagomeFerri,        // the main bars' schedule, drawn again inside section A-A
    SezioneBB,          // section B-B of a counterweight joist and its stirrup
    Titoli,
};
inline constexpr ParteTavolaSbalzoLat kPartiTavolaSbalzoLat[] = {
    ParteTavolaSbalzoLat::PiantaAssi,  ParteTavolaSbalzoLat::PiantaCarpenteria, ParteTavolaSbalzoLat::TracceSezioni,
    ParteTavolaSbalzoLat::FerriPianta, ParteTavolaSbalzoLat::Ripartitori,       ParteTavolaSbalzoLat::SezioneAA,
    ParteTavolaSbalzoLat::SagomeFerri, ParteTavolaSbalzoLat::SezioneBB,         ParteTavolaSbalzoLat::Titoli};

// The sheet's set-up (the extents restarted, the text colour, the positions of its parts), then
// only the parts named, in the sheet's order: each part can be drawn and checked alone.
TavolaSbalzoLat DisegnaPartiTavolaSbalzoLat(const IngressoTavolaSbalzoLat& in, const std::vector<ParteTavolaSbalzoLat>& parti);

// The whole sheet; the drawing extents restart first. The caller sets the target (PicDisegno,
// the printer, the DXF export, the recording).
TavolaSbalzoLat Esegui_Dis_e_Dxf_SbalzoLat(const IngressoTavolaSbalzoLat& in);

}  // namespace dunor
