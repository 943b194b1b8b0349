#pragma once
// The construction drawing of the column stack, through the drawing primitives alone, so that
// one routine draws the view, records the display list, prints and writes the DXF: the
// elevation with its floors, level markers and the footing sketch; the bars in construction
// form (the corner bars cranked at every narrowing and hooked at the roof, the intermediate bars
// lapped into the storey above or stopped with a leg under a narrower one, the starter bars in
// the footing); every stirrup of every block, shortened through the floor band where the column
// narrows; one section per storey with its stirrup, bar dots, ties and chevrons, the stirrup
// shape with its sizes and the tie details under it; the list of the longitudinal bars; and the
// weight of the bars it drew. Drawing units are cm of the structure in the frame of
// pilastri_telaio, so the drawing of one state is the same whatever the size of the window it is
// drawn in.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/drawings/pilastri_prospetto.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "platform/draw/surface.h"

namespace dunor {

// The palette colours of the drawing and the DXF colours of its parts.
inline constexpr int kColoreContornoTavolaPilastri = 2;  // the concrete, floors, footing, markers
inline constexpr int kColoreFerriTavolaPilastri = 12;    // bars, stirrups, ties, stirrup shapes
inline constexpr const char* kDxfContornoTavolaPilastri = "     2";
inline constexpr const char* kDxfFerriTavolaPilastri = "     1";
inline constexpr const char* kDxfTestiTavolaPilastri = "     3";  // the stirrup shape's texts, the bar list

struct OpzioniTavolaPilastri {
    double Copriferro = 0;      // c [cm]
    double Interpiano = 0;      // the typical storey's height: the sections' place [cm]
    double AncorDiritto = 0;    // the laps of the intermediate bars and the bar list [cm]
    double AncStaf = 0;         // hook legs of stirrups and ties [cm]
    double AltTesto = 10, AltQuote = 10, AltTitolo = 15;  // text heights [cm of the drawing]
    // The least height of every text [cm of the drawing]: 0 on the sheet; the report's picture
    // raises the small ones (the stirrup labels, the bar list) to what prints legibly.
    double AltMinima = 0;
    double PesoSpecAcciaio = 0.007845;  // [kg/cm³]
    int FiloFisso = 0;          // the line the storeys align on (kFiloSinistra …): the stirrups' crank
};

// Storey i as the drawing drew it.
struct PianoTavolaPilastri {
    int FerriIntermedi = 0;       // intermediate bars of the elevation
    int FerriFermati = 0;         // of them, stopped at the floor with a leg
    int Pallini = 0;              // dots of its section
    int Legature = 0, Chevron = 0;  // straight and chevron ties of its section
    int Staffe = 0;               // its blocks' stirrups, each block by its own count
    double LunghezzaStaffa = 0;   // Ls of one stirrup [cm]
    double LunghezzaDistinta = 0; // Lb of the bar list [cm]
    std::string TestoDistinta;    // "8ø16  L=360"
    double XSezione = 0, YSezione = 0;  // the section's lower-left corner
};

// What the drawing drew, for its callers and the tests.
struct TavolaPilastri {
    std::vector<QuotaLivelloPilastri> Quote;  // the floors' from storey 1 up, then the foot's
    std::vector<int> StaffeBlocco;            // per block 1 … NumStaffe (index 0 unused): stirrups drawn
    std::vector<PianoTavolaPilastri> Piani;   // storeys 1 … n (index 0 unused)
    double PesoTotaleFerri = 0;               // [kg]: the stirrups and the bar list
};

// The y of the stirrups of block j: from its first corner plus DistPrimaStaffa, one every
// PasBloc, as many as StaffeBloccoPilastri counts (a spacing not above 0 gives one stirrup).
std::vector<double> QuoteStaffeBloccoPilastri(const StaffeTab& st, int j);

// Draws the drawing in the drawing state's target and recording as the caller set them (the pass
// of display_list.h, the DXF export, the printer) from the stack as re-checked `s` (its sections,
// bar counts and strings), the frame, the stirrup blocks of `a` and the options.
TavolaPilastri DisegnaTavolaPilastri(const StatoPilastrata& s, const TelaioPilastri& t, const StatoArmature& a,
                                     const OpzioniTavolaPilastri& o);

// The margin of the report's picture [pixels of a screen's surface].
inline constexpr int kMargineImmagineRelazionePilastri = 8;

// The room of the report's picture on an A4 page within its margins, in pixels of a screen's
// surface (96 to the inch: 169 × 228 mm), and the least height of its texts there: 8, that is 16
// of the 192-dpi bitmap the report prints, 2.1 mm on paper.
inline constexpr int kLarghezzaImmagineRelazionePilastri = 640;
inline constexpr int kAltezzaImmagineRelazionePilastri = 860;
inline constexpr double kTestoImmagineRelazionePilastri = 8;
// The most the report's picture raises its texts: the typical storey's height over this.
inline constexpr double kTestiPianoImmagineRelazionePilastri = 12;

// The report's picture drawn for the page: the whole drawing at the largest scale that keeps it
// within kLarghezzaImmagineRelazionePilastri × kAltezzaImmagineRelazionePilastri with a margin of
// kMargineImmagineRelazionePilastri, every text at least kTestoImmagineRelazionePilastri pixels
// high (the options' heights raised where they are smaller, up to Interpiano /
// kTestiPianoImmagineRelazionePilastri; the scale found with the texts so raised, each kept clear of the others and of
// the lines by the sheets' placement), on a surface of `fondo` cut to what it drew. Nothing is recorded, exported or
// printed, and the drawing state is left as it was: the sheet and its DXF stay as they are.
platform::Surface SuperficieRelazionePilastri(const StatoPilastrata& s, const TelaioPilastri& t, const StatoArmature& a,
                                             const OpzioniTavolaPilastri& o, platform::Color fondo);

}  // namespace dunor
