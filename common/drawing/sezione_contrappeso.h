#pragma once
// The two small views of a cantilever's counterweight member: its cross-section with the
// stirrup and the bars cut at the section of the bar editor, and the shape of one stirrup with
// its inner sizes, its diameter and spacing and its developed length. Both draw straight on
// their pictures (no display list), y upward, each under its title band.
#include <string>
#include <vector>

#include "platform/draw/surface.h"

namespace dunor {

// A bar dot of the section: x from a line 2 cm inside the left face, y from a line one cover
// below the top face (negative downward), the bar's position number and whether it is the
// selected one.
struct DotSezioneContrappeso {
    double x = 0, y = 0;
    int posizione = 0;
    bool selezionato = false;
};

struct SezioneContrappeso {
    double Bt = 0;     // width of the member
    double h = 0;      // depth (the floor's)
    double c = 0;      // cover
    double r = 1;      // bend radius of the stirrup's hooked corner
    double g = 0;      // hook length
    double rho = 1;    // radius of a bar dot
    std::vector<DotSezioneContrappeso> dots;
    // The blocks of the floor beside a rib, below a topping this thick (0: none, a solid beam).
    double Soletta = 0;
    std::string TitoloSezione = "Sezione Trave Contrappeso";
    std::string TitoloStaffa = "Staffe Trave Contrappeso";
    // The stirrup's label: diameter [mm], spacing [cm], developed length, and where the two
    // labels start from the left face (the first) and from the axis (the second).
    int DiametroStaffa = 0;
    double PassoStaffa = 0;
    double LunghezzaStaffa = 0;
    std::string PrefissoLunghezza = "LT=";
    double XEtichettaStaffa = 0, XEtichettaLunghezza = 6;
};

// The frame both views share on a picture of the given pixels: the scale across and down, the
// drawing units per pixel and the section's centre (x0, y0), y upward.
struct TelaioSezioneContrappeso {
    double ScaleWidth = 0, ScaleHeight = 0, k = 0, x0 = 0, y0 = 0;
};
TelaioSezioneContrappeso TelaioSezioneContrappesoPx(int larghezza_px, int altezza_px, double Bt, double h);

// The stirrup's label, "Staffa ø8/20 cm".
std::string EtichettaStaffaContrappeso(int diametro, double passo);

void VistaSezioneContrappeso(platform::Surface& pic, const SezioneContrappeso& s);
void VistaStaffaContrappeso(platform::Surface& pic, const SezioneContrappeso& s);

}  // namespace dunor
