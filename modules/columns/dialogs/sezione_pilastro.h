#pragma once
// The section type of one storey ("Sezione Tipo"), over the twelve standard shapes of
// common/outlines: the boxes each shape shows, in their rows, and what OK does with the boxes as
// typed. The columns design rectangles only: OK with any other shape keeps the dialog open with
// its reason, so a storey never takes the bounding rectangle of a T, an L or a circle as its
// section.
//
// Units: cm. Boxes and slots are numbered 1 … 13 (index 0 unused), slot k holding box k.
#include <array>
#include <string>
#include <vector>

#include "common/outlines/poligono.h"

namespace dunor {

inline constexpr const char* kSoloRettangoliPilastri =
    "Il modulo Pilastri calcola solo sezioni rettangolari: scegliere «Sez. Rettangolare».";

// The boxes of shape `indice` (1 … 12) in the order of their rows; none outside 1 … 12.
std::vector<int> RigheSezionePilastro(int indice);

// The row r (1 …) of the layout [twips]: caption and unit label at 630 + 360 (r − 1), the box
// 55 higher; captions at left 3140, units at 4230, boxes at 4545.
struct RigaSezionePilastro {
    int Casella = 0;
    int TopEtichetta = 0, TopCasella = 0;
};
std::vector<RigaSezionePilastro> LayoutSezionePilastro(int indice);

struct EsitoOkSezionePilastro {
    bool Chiude = false;          // the dialog closes: the storey takes Base × Altezza
    std::string Messaggio;        // why it stays open ("" when it closes)
    int Fuoco = 0;                // the box the focus goes to, 0 none
    std::string TipoSezione;      // "Sezione rettangolare", "Sezione a T" …
    int NumVerticiPoligono = 0;
    sez::Contorno Poligono;            // the outline less the shape's reference point (when it closes)
    double Base = 0, Altezza = 0; // slots 1 and 2 as the storey takes them
};

// OK with shape `indice`, the boxes' texts `testi` and their values `dim`: the section type and
// vertex count in any case; the last empty box the shape requires gives "Campo dati vuoto non
// ammesso!" and the focus on it; a shape other than the rectangle gives kSoloRettangoliPilastri
// (the focus on the shape list, 0); the rectangle closes with its outline about its centre.
EsitoOkSezionePilastro OkSezionePilastro(int indice, const std::array<std::string, 14>& testi,
                                         const std::array<double, 14>& dim);

}  // namespace dunor
