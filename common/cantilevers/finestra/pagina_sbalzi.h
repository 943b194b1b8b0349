#pragma once
// What both cantilevers' reinforcement pages do alike with their controls: the bar views' scroll
// bars set up and passing their focus on, the pointer over the plan on the status bar, and the
// three pictures the report takes.
#include <functional>
#include <string>

#include "common/drawing/contesto_viste.h"
#include "platform/draw/surface.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// A bar view's scroll bar before the first run: 0 to 100 in steps of 5 and 25, hidden; its focus
// passed on to its view while that shows, so that the keys reach the editor.
void PreparaScrollPaginaSbalzi(platform::VScrollBar& v, platform::PictureBox& vista);

// The pointer over the plan (picture units) on the window `w` with the snap box "chkSnap" and the
// step box "txt_snap": panel 7, Mouse.XCursore, YCursore and PassoSnap, the snap as panel 5 says;
// a step below a hundredth rounds with `passo_sotto_centesimo` (CursorePiantaDa).
void PuntatorePiantaSbalzi(platform::Form& w, float X, float Y, double passo_sotto_centesimo);

// The three pictures for the report: "_Pianta.bmp" (the plan as `pianta` draws it on a surface
// of the plan picture's size), "_FerSba.bmp" and "_FerTra.bmp" (the two bar views as they show):
// "" when saved (or when there is no folder to save into), else the message naming the first
// file that could not be written.
std::string ScriviImmaginiPaginaSbalzi(const ContestoViste& c, const platform::PictureBox& PicArm1,
                                       const std::function<void(platform::Surface&)>& pianta,
                                       const platform::PictureBox& PicArm5, const platform::PictureBox& PicArm6);

}  // namespace dunor
