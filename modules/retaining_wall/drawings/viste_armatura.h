#pragma once
// The panes of the wall's reinforcement page drawn on the surfaces they are given: the toolbar
// strip, the shapes panel, the stem-bar view (bars side by side, scrolling across) and the
// foundation-bar view (bars one above the other, scrolling down), each with its title band that
// stays at the visible corner; and the redraw of every bar of the table with the four bitmaps.
//
// The stem and foundation views take the scale of the section view (one unit as long across as
// down), so a bar has the same size there and in the section.
#include <functional>
#include <string>

#include "common/drawing/contesto_viste.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr const char* kTitoloArmMensola = "Armatura Mensola";
inline constexpr const char* kTitoloArmFondazione = "Armatura Fondazione";
inline constexpr const char* kTitoloSagom = "Armature disponibili";

// The strip's units equal across and down: ScaleHeight = ScaleWidth · Height / Width.
void Vista_BarraArm(platform::Surface& PicArm0);
// The shapes panel, 150 units across, titled "Armature disponibili".
void Vista_Sagom(platform::Surface& PicArm2);
// The stem view at the section's scale (sw × sh units), ScaleTop 0, its ScaleLeft kept (the
// horizontal scroll); titled "Armatura Mensola". Returns ScalaVistaMensola, units per pixel.
double Vista_ArmMensola(platform::Surface& PicArm4, double sw, double sh);
// The foundation view at the same scale, ScaleLeft 0, its ScaleTop kept (the vertical scroll);
// titled "Armatura Fondazione". Returns ScalaVistaFondazione.
double Vista_ArmFondazione(platform::Surface& PicArm5, double sw, double sh);

struct VisteArmaturaMuro {
    platform::Surface& PicArm3;  // the section, saved as it stands
    platform::Surface& PicArm4;  // stem bars
    platform::Surface& PicArm5;  // foundation bars
    platform::Surface& PicArm6;  // distribution bars
};

// The stem and foundation views repainted with every bar of Armature (rows 1 … NumFerriFondazione
// on PicArm5, the rest on PicArm4, each brought up to date by the window's AggiornaValori), their
// labels kept apart, then the four bitmaps "_SezArmata.bmp", "_ArmMensola.bmp", "_ArmFond.bmp",
// "_ArmRipart.bmp" in that order. A bitmap that cannot be written is logged and the others are
// still written; false then. `ridisegna_ripartitori` repaints PicArm6 before its bitmap.
bool RidisegnaFerriMuro(VisteArmaturaMuro v, int NumFerriFondazione, double sw, double sh, const ContestoViste& c,
                        const std::function<void(platform::Surface&)>& ridisegna_ripartitori = {});

}  // namespace dunor
