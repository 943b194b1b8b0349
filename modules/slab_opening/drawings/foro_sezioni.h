#pragma once
// The cross-section of a rim beam at the pointer (PicArm2: the concrete with the slab strip and
// the lightening blocks beside it, the slab's edge beam when the rim beam takes it in, and the
// steel profile, or the stirrup with its hooks and the bars the cut meets) and the shape of its
// stirrups (PicArm4: the closed stirrup with its hook pair, the inside dimensions, the label with
// diameter, spacing and developed length). Each view is built as a list of elements in the
// section's own coordinates (centimetres, y upwards, drawn at (x, −y)) on the picture it scales,
// then painted by a painter of its own, so that the geometry can be read without a screen.
#include <array>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/reinforcement/foro_sezione_cursore.h"
#include "platform/draw/surface.h"

namespace dunor {

// What the section views read of one rim beam (order upper, left, lower, right).
struct TraveSezioneForo {
    double B = 0, H = 0;      // the rim beam's width and depth after the run
    double Bb = 0, Hb = 0;    // width and depth of the slab's edge beam on its side
    double D = 0;             // gap between the opening and that edge beam (0: the opening reaches it)
    double e = 0;             // concrete encasing of the profile on each side
    double b = 0, h = 0, tf = 0, tw = 0;  // its steel profile
    std::string NomeProfilo;
    bool DiBordo = false;     // the concrete rim beam takes in the edge beam
    double LarghezzaNetta = 0;
    bool Spigolo = false;     // the corners of the bar rows are laid on the net width
};

struct DatiSezioniForo {
    int MaterialeCA = 1, MaterialeAcciaio = 0, TipoForo = 0;
    double Lateriz = 0, SpessoreSoletta = 0, Copriferro = 0, AltezzaSolaio = 0;
    double RaggioPiegatura = 1, LunghezzaUncino = 0, RaggioFerroSezione = 1, AncStaf = 0;
    std::array<TraveSezioneForo, 4> Travi{};
};
// From the run's data and results and the module options' block depth and stirrup hook.
DatiSezioniForo DatiSezioniForoDa(const DatiForo& d, const RisultatiForo& r, double Lateriz, double AncStaf);

// The cut's parameters of a rim beam for the bars at the pointer.
TraveSezioneCursoreForo CursoreDellaTraveForo(const DatiSezioniForo& d, int trave);

// One element of a view. Lines, boxes and dots in the section's coordinates (y upwards); a
// text by its top left corner.
struct ElementoSezioneForo {
    enum class Tipo { Riempimento, Linea, Arco, Ferro, Testo };
    Tipo tipo = Tipo::Linea;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Riempimento: corners; Linea: ends; Arco, Ferro: centre
    double raggio = 0, inizio = 0, fine = 0;  // Arco: radians, counter-clockwise
    platform::Color colore = 0;      // line, fill or text colour
    platform::Color riempimento = 0; // Ferro: its fill
    int indice = 4;                  // Arco: its palette colour
    int spessore = 1;                // line width, pixels
    std::string testo;
    double dimensione = 7;           // text size, points
    bool operator==(const ElementoSezioneForo&) const = default;
};

struct VistaSezioneForo {
    double LarghezzaScala = 0, AltezzaScala = 0, k = 0;  // k: units a pixel
    double x0 = 0, y0 = 0;            // centre of the section
    std::string Titolo;               // the band's title ("" : a band without one)
    std::vector<ElementoSezioneForo> Elementi;
    int ColoreDis = 4;                // the drawing colour the view leaves
    double AltezzaStaffa = 0;         // the stirrup view: H − 2 c
};

// The cross-section of rim beam `trave` (0 upper … 3 right), B × H as the caller passes them
// (for steel either the encased profile's width with the slab depth or the beam's own), with
// rows primo … ultimo of the bar table (none for steel), the selected bar filled in colour 12.
// The picture is cleared and scaled; the texts are measured on it.
VistaSezioneForo SezioneTraveForo(platform::Surface& pic, const DatiSezioniForo& d, int trave, double B, double H,
                                  int primo, int ultimo, const StatoArmature& a);
// The stirrup shape of the beam's block (Staffe row trave + 1), always in red.
VistaSezioneForo StaffaTraveForo(platform::Surface& pic, const DatiSezioniForo& d, int trave, double B, double H,
                                 const StatoArmature& a);
// The painter: the band and title, then the elements in order (arcs through the shared arc
// primitive, recording nothing).
void DisegnaVistaSezioneForo(platform::Surface& pic, const VistaSezioneForo& v);

// The section view at the pointer of view 5 … 8 as the pointer handler runs it: the cut of the
// beam's rows at x (placing the bars), then the section and, for concrete rim beams, the stirrup
// view; for steel the profile section (its encased width with the slab depth where the table of
// the views says so, else the beam's own) and no stirrup view. `strati`: the eight layer counts.
void SezioneAlPuntatoreForo(platform::Surface& PicArm2, platform::Surface& PicArm4, const DatiSezioniForo& d,
                            int vista, double x, const std::array<int, 8>& strati, StatoArmature& a);

}  // namespace dunor
