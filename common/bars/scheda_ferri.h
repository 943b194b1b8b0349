#pragma once
// A sheet's bar schedule: every bar drawn with its shape, legs, dimensions and labels as the
// editor has them, but at a level of its own, one under another in their order below the beam's
// elevation, whatever level the editor shows them at. Each bar is first drawn at the painter's
// level 0 on a scratch surface, to measure what it covers; the stack then gives the level that
// puts its top a clearance under the bar before it.
#include <functional>
#include <optional>

#include "common/bars/posa_etichette.h"
#include "platform/draw/surface.h"

namespace dunor {

// What the surface's ops from `da` on cover, in drawing units (Y upwards); nothing when they
// drew nothing.
std::optional<Riquadro> IngombroOperazioni(const platform::Surface& pic, std::size_t da);

// What `disegna` draws through the primitives, measured on a surface of its own (Disegno's
// picture while it runs): nothing reaches the sheet, the display list, the printer or a DXF file,
// no text goes to a placement under way, and the sheet's extents and the bar painter's levels
// (Vista's YRifDis, CoordMinFerri, CoordMaxFerri) are as they were after. `disegna` gets a
// second scratch surface for the editor's picture, and answers false for a bar it could not
// draw (nothing is measured then).
std::optional<Riquadro> IngombroSuProva(const std::function<bool(platform::Surface& vista)>& disegna);

// The levels of a schedule's bars: the first one's top `distacco` under `cima`, each next one's
// `distacco` under the bottom of those before.
class PilaScheda {
public:
    PilaScheda(double cima, double distacco) : fondo_(cima), distacco_(distacco) {}
    // The rise of a bar that covers `prova` at level 0; a bar that draws nothing stands at the
    // bottom so far.
    double Livello(const std::optional<Riquadro>& prova) const {
        return prova ? fondo_ - distacco_ - prova->y2 : fondo_;
    }
    // A bar laid covering `r`: the next ones go under it.
    void Posa(const std::optional<Riquadro>& r) {
        if (r && r->y1 < fondo_) fondo_ = r->y1;
    }
    // The bottom of the lowest bar (cima while none is laid).
    double Fondo() const { return fondo_; }

private:
    double fondo_, distacco_;
};

}  // namespace dunor
