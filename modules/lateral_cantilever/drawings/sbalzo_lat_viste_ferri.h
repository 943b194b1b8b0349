#pragma once
// The two bar views of the lateral cantilever's reinforcement page: the cantilever in elevation
// across the edge beam into the floor behind (its step, the solid band and four blocks of the
// floor) on PicArm5, and a counterweight joist in elevation across the edge beam on PicArm6;
// each with its outline, break lines, dimensions and the edge beam's centre line under its title
// band, scrolled by its scroll bar, and the bars and the stirrup block of the tables drawn over
// it. The views draw where the layout put the bars (the frame's origins) and never move them:
// only the scale factor follows the picture's size. They write no file.
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// What the views read besides the frame: the geometry [cm] and where each picture is scrolled
// to (its scroll bar's value, 0 … 100 of its scale height).
struct VisteFerriSbalzoLat {
    double B = 0;   // BaseTraveBordo
    double FP = 0;  // FasciaPiena
    double LS = 0;  // LuceSbalzo
    double I = 0;   // InterasseTravetti
    double P = 0;   // the block's working size
    double S = 0;   // SpessoreSoletta
    double G = 0;   // AltezzaGradino
    double HS = 0;  // AltezzaSolaio
    double HT = 0;  // AltezzaTraveBordo
    double HC = 0;  // AltezzaSbalzo
    double N = 0;   // SpessoreNervatura
    double LJ = 0;  // the counterweight joist's length
    bool Alleggerito = false;
    double Scorrimento5 = 0, Scorrimento6 = 0;
};

struct PuntoVistaLat {
    double x = 0, y = 0;  // y upward
};
struct RettangoloVistaLat {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct TrattoVistaLat {
    PuntoVistaLat a, b;
};
// A break line: its strokes (pairs of points) and its dots.
struct InterruzioneVistaLat {
    std::vector<TrattoVistaLat> tratti;
    std::vector<PuntoVistaLat> punti;
};

// What one view draws of the concrete, in drawing units from the view's corner (X0, Y0).
struct ContornoVistaSbalzoLat {
    double D = 0;                                 // the drawing's width
    std::vector<RettangoloVistaLat> blocchi;         // the grey blocks
    std::vector<std::vector<PuntoVistaLat>> catene;  // the outline's chains
    std::vector<InterruzioneVistaLat> interruzioni;
    std::vector<TrattoVistaLat> quote;
    // The centre line's abscissa, its end far below the view and its end under the floor.
    double XAsse = 0, YAsseFondo = 0, YAsseBasso = 0;
};

// A break line at x from ys upward with step p, stopping at `stop`: a stroke from y + p to
// y + 2p, then a dot p above its end, until a stroke's end or a dot reaches the stop. A step
// not above 0 draws nothing.
InterruzioneVistaLat InterruzioneSbalzoLat(double x, double ys, double stop, double p);

// The cantilever's view from its free end X0 and its top Y0 (the frame's OrigineXFeSbalzo and
// OrigineYFeSbalzo); s the picture's scale factor, which places the centre line's lower end;
// `altezza_pic` the picture's height in pixels.
ContornoVistaSbalzoLat ContornoFeSbalzoLat(const VisteFerriSbalzoLat& v, double X0, double Y0, double s,
                                           double altezza_pic);
// The joist's view from its left end X0 and the floor's top Y0 (OrigineXFeContrappeso,
// OrigineYFeContrappeso).
ContornoVistaSbalzoLat ContornoFeContrappesoLat(const VisteFerriSbalzoLat& v, double X0, double Y0, double s,
                                                double altezza_pic);

// The scale the views set on the pictures: drawing units per pixel of each.
struct ScaleVisteSbalzoLat {
    double ScalaPicArm5 = 1, ScalaPicArm6 = 1;
};

// The cantilever's view on PicArm5 ("Armatura sbalzo laterale") and the joist's on PicArm6
// ("Armatura travetti di contrappeso"): cleared, scaled across the frame's width from the
// scrolled top, drawn. Each returns its scale factor.
double VistaFeSbalzoLat(platform::Surface& pic, const TelaioArmatureSbalzoLat& t, const VisteFerriSbalzoLat& v);
double VistaFeContrappesoLat(platform::Surface& pic, const TelaioArmatureSbalzoLat& t, const VisteFerriSbalzoLat& v);

// An item the views leave out: bar `indice` of Ferri (parte "Long") or block `indice` of Staffe
// ("Staf"); none when parte is empty.
struct EsclusoVisteFerriSbalzoLat {
    std::string_view parte;
    int indice = 0;
};

// Both views and every bar and block of the program's tables: the joist's bars ("dir_sup",
// "dir_inf") and the blocks on PicArm6, the cantilever's bars on PicArm5; all but `escluso` (the
// item being dragged, drawn over the views by the editor).
ScaleVisteSbalzoLat RidisegnaFerriSbalzoLat(platform::PictureBox& PicArm5, platform::PictureBox& PicArm6,
                                   const TelaioArmatureSbalzoLat& t, const VisteFerriSbalzoLat& v,
                                   const EsclusoVisteFerriSbalzoLat& escluso = {});

}  // namespace dunor
