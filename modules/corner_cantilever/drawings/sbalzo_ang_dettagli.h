#pragma once
// The details of the counterweight beam's bars on the corner cantilever's construction sheet:
// each top or bottom bar drawn again beside the plan, along the beam's axis at 45°, with an
// anchorage leg at each end turned the same way (down and right for a top bar, up and left for
// a bottom one), the three lengths written on it and its label "1ø14   L=352". Drawn through the
// shared primitives, so the screen, the display list, the printer and the DXF get one detail.
// Drawing units, y upwards.
#include <string>

namespace dunor {

struct DettaglioContrappeso {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the main leg's ends, up and to the right at 45°
    double Ancoraggio = 0;                  // AL, each end leg
    int Diametro = 0;                       // mm
    bool Superiore = true;                  // a top bar: its legs turn down
    // The bar's cut length, its record's (LunghezzaTaglioFerro), which the label writes; 0: the
    // three figures written on the detail added up.
    double Lunghezza = 0;
    double AltTesto = 0, AltQuote = 0;
};

// What the detail writes: the main leg's length, each end leg's, the whole length and the label.
struct TestiDettaglioContrappeso {
    int Principale = 0, Ancoraggio = 0;
    int Totale = 0;
    std::string Etichetta;  // "1ø14   L=352"
};
TestiDettaglioContrappeso TestiDettaglio(const DettaglioContrappeso& d);

// A length `t` written `altezza` high at `angolo` degrees, placed from (x, y) by its anchor
// code ("Q_AD", "Q_BS", …: PosizionaTestoQuota).
void QuotaTestoTavola(const std::string& t, double x, double y, double angolo, const char* codice, double altezza);

// The detail in the running colour: the main leg, the two end legs, their lengths and the label.
TestiDettaglioContrappeso DisegnaDettaglioContrappeso(const DettaglioContrappeso& d);

}  // namespace dunor
