#pragma once
// The storeys' cross-sections on the sections picture of the reinforcement view, from the top
// storey down: the concrete with its two sizes, the closed stirrup with its 135° hook, the bars
// of the storey's records as numbered dots, the straight cross ties and the chevron ties of the
// mid-height pair, and beside each section the shape of one stirrup with its label. What it finds
// per storey (its bar records, bars and ties) comes back as a record for the editor, the
// reports and the drawings.
//
// Units: cm of the section; the picture is scaled 3 B(1) + 10 units across, y upwards drawn at
// −y, the scale top left as the scroll bar set it.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "platform/draw/surface.h"

namespace dunor {

// The radius with which the ties wrap the bars [cm].
inline constexpr double kRaggioLegaturePilastri = 1.25;
// The most dots a section draws.
inline constexpr int kMaxPallinoSezionePilastri = 100;
// The label of a storey whose mid-height no stirrup block crosses.
inline constexpr const char* kStaffeAssentiPilastri = "Staffe assenti";

// What the drawing takes besides the run, the frame and the bars.
struct OpzioniSezioniPilastri {
    double Copriferro = 0;  // c [cm]
    double AncStaf = 0;     // hook length A of stirrups and ties [cm]
    double ScaleTop = 0;    // the picture's scale top (the scroll)
};

// Per storey 1 … t (index 0 unused), as last drawn.
struct SezioniPilastri {
    double ScalaPixelSez = 0;           // units per pixel of the picture
    double XSezioni = 0;                // x of every section's right edge
    std::vector<double> YSezioneLiv;    // y of the centre of the storey's section
    std::vector<int> NumGruppiFerriLiv; // its bar records
    std::vector<int> NumFerriLiv;       // its bars: the counts of its records added up
    std::vector<int> NumLegature;       // straight cross ties
    std::vector<double> LungLegatura;   // of one straight tie: (H − 2c) + 2A
    std::vector<int> NumStaffeInterne;  // 2 with the mid-height pair and its chevron ties, else 0
    std::vector<double> LungStaffaInterna;  // of one chevron tie
    std::vector<int> BloccoStaffa;      // the block the stirrup label is read from; 0 none
    std::vector<std::string> TestoStaffa;   // that label ("Staffe assenti" without a block)
    // Per bar record 1 … NumFerri: its storey (kept from `livelli_prima` for a record in none).
    std::vector<int> LivelloFerro;
};

// The box of storey i's section on the sections picture, in drawing units (y upwards): x from
// XSezioni − B(i) to XSezioni, y within H(i)/2 of the section's centre.
struct RiquadroSezionePilastri {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
RiquadroSezionePilastri RiquadroSezione(const SezioniPilastri& z, const StatoPilastrata& s, int i);
// The storey whose box holds (x, y), edges included; of overlapping boxes the lowest storey.
// 0 for none, or for a drawing without that storey.
int PianoSezioneAlPunto(const SezioniPilastri& z, const StatoPilastrata& s, double x, double y);

// The straight tie and the chevron tie of a section H high, cover c, hook A, bar spacing s:
// (H − 2c) + 2A and ⌊2 √(s² + (H/2 − c)²) + 1.25 π 5/4⌋ + 2A.
double LunghezzaLegaturaPilastri(double H, double c, double A);
double LunghezzaStaffaInternaPilastri(double H, double c, double A, double s);

// Clears the picture and draws every storey's section; `livelli_prima` is the LivelloFerro of the
// last drawing (may be empty).
SezioniPilastri DisegnaSezioniPilastri(platform::Surface& pic, const StatoPilastrata& s, const TelaioPilastri& t,
                                       const StatoArmature& a, const OpzioniSezioniPilastri& o,
                                       const std::vector<int>& livelli_prima = {});

}  // namespace dunor
