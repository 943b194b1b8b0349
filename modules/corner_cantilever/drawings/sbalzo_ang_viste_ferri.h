#pragma once
// The two bar views of the corner cantilever's reinforcement page: the counterweight beam in
// elevation (its outline, its length dimensioned above it and its centre line down through the
// stacked bars) with its bars and stirrup block, and the slab's U-bars; each under its title
// band, scrolled by its scroll bar, redrawn from the bar tables. The views write no file: the
// report's re-check saves their pictures when it needs them.
#include "common/bars/tabelle_ferri.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_leggi_ferro.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// What the views read besides the frame of the layout.
struct VisteFerriSbalzoAng {
    double L = 0;              // the beam's length
    double AltezzaSolaio = 0;  // its depth
    // Where each picture is scrolled to: its scroll bar's value, 0 … 100 of its scale height.
    double Scorrimento5 = 0, Scorrimento6 = 0;
};

// The beam's view on PicArm6: cleared, scaled across the frame's ScaleWidth6 (the height in
// proportion, from the scrolled top), the title band "Armatura Trave Contrappeso", the beam's top
// and bottom lines from XInizioTrave, its length dimensioned 20 above the top line and the centre
// line from far below up to 20 pixels under the bottom line. The frame takes the picture's scale
// (ScaleHeight6, ScalaPicArm6).
void VistaFeTraveContrappeso(platform::Surface& pic, TelaioArmatureSbalzoAng& t, const VisteFerriSbalzoAng& v);
// The slab's view on PicArm5: cleared, scaled, the title band "Armatura Sbalzo".
void VistaFeSbalzo(platform::Surface& pic, TelaioArmatureSbalzoAng& t, const VisteFerriSbalzoAng& v);
// Both views and every bar and block of the program's tables (Armature, which the bar painter
// reads): the beam's bars ("dir_sup", "dir_inf") and the blocks on PicArm6, the other bars on
// PicArm5.
void RidisegnaFerriSbalzoAng(platform::PictureBox& PicArm5, platform::PictureBox& PicArm6, TelaioArmatureSbalzoAng& t,
                             const VisteFerriSbalzoAng& v);

}  // namespace dunor
