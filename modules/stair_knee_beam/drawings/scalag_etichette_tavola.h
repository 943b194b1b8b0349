#pragma once
// The bar and block labels as the construction sheet places them. The builder places a new
// record's labels by the texts' measures on the editor's picture: pixels times the picture's
// units per pixel, which follow the window's width. The sheet stands for no window: for its pass
// a label where the builder put it on the editor's frame goes where the builder puts it on the
// frame of the reference picture, and a label the user moved keeps its place by its record. The
// vertices, lengths, counts and texts are the records' own, and the editor keeps its labels (the
// ".arm" written from them is as it was).
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"
#include "platform/draw/surface.h"
#include "runtime/checked.h"

namespace dunor {

// The frame t laid out for a picture of larghezza_px × altezza_px, its texts measured in `font` on
// a surface of that picture's pixels.
TelaioArmaturaSG TelaioMisuratoSG(const TelaioArmaturaSG& t, const platform::Font& font, double larghezza_px,
                                  double altezza_px);

// The frames the labels are moved between: the editor's as the layout measured its texts (the
// picture's own size and the layout's font: the picture's font changes with every label painted
// on it) and the reference picture's (kLarghezzaPicArm6SG × kAltezzaPicArm6SG) in the same font.
struct TelaiEtichetteSG {
    TelaioArmaturaSG Editor, Riferimento;
};
TelaiEtichetteSG TelaiEtichetteSGDa(const TelaioArmaturaSG& t, const platform::Font& font);

// a's labels at the builder's places on `editor` moved to its places on `riferimento`.
void EtichetteTavolaSG(StatoArmature& a, const TelaioArmaturaSG& editor, const TelaioArmaturaSG& riferimento);

// For its life a's tables hold the sheet's labels (no frames given: as they stand); the editor's
// come back after, however the pass ends.
class EtichetteDelFoglioSG {
public:
    EtichetteDelFoglioSG(StatoArmature& a, const TelaiEtichetteSG* telai);
    ~EtichetteDelFoglioSG();
    EtichetteDelFoglioSG(const EtichetteDelFoglioSG&) = delete;
    EtichetteDelFoglioSG& operator=(const EtichetteDelFoglioSG&) = delete;

private:
    void ripristina();
    StatoArmature& a_;
    bool attive_ = false;
    rt::Array<double> pos_x_, pos_y_, fi_x_, fi_y_;                       // the bars'
    rt::Array<double> blocco_x_, blocco_y_, pos_blocco_x_, pos_blocco_y_;  // the blocks'
};

}  // namespace dunor
