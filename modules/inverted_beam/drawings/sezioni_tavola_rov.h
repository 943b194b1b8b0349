#pragma once
// The cross-section of one span of the inverted beam on the construction sheet: the inverted T
// (web on top, flange below) with its outline, the web and flange stirrups and their closures,
// the inner stirrups of four legs, the bar dots of both layers with tie and side bars, and the
// width and height dimensions; as an element list (common/bars/elementi_sezione.h) and painted
// through the shared primitives, arcs and dots with their DXF twins.
//
// Coordinates: drawing units = cm of the sheet, Y upwards.
#include <string_view>

#include "common/bars/elementi_sezione.h"
#include "platform/draw/surface.h"

namespace dunor {

// What the section of span j is drawn from.
struct DatiSezioneRov {
    double Xs = 0;                 // the web's left face
    double Yref = 0;               // the span's top in the elevation
    double ScostamentoSezioniDis = 0;  // the section's top is Yref + this (AltezzaMax + 50)
    double Bw = 0, Bf = 0;         // BaseAnima, BaseMaggiore
    double Ha = 0, H = 0, HS = 0;  // AltezzaAla, AltezzaTotale, AltezzaStaffa
    double c = 0;                  // Copriferro
    double R = 1;                  // RaggioPiegaStaffa
    int Chiusura = 135;            // ChiusuraStaf of the governing block
    double Lh = 0;                 // its LancStaf
    int Bracci = 2;                // NumBracciStaffe
    double d = 0;                  // DiametroPrincipaleCm
};

// The bar count the sheet reads from a design text: Val of its first two characters, plus Val
// of the two after its first "+" ("4ø20+2ø16" is 6).
int ContaFerriSezioneRov(std::string_view testo);

// How the m = nInf − 4 bottom bars beyond the four corners are shared on an inverted T: w in
// the web (starting at m mod 2 and growing by 2) until the web pitch (Bw − 2c − d)/(w + 1) is
// below the wing pitch ((Bf − Bw)/2)/((m − w)/2 + 1) or no bar is left for the wings; each wing
// takes (m − w)/2. Nothing to share for nInf ≤ 4 or a flange no wider than the web.
struct RipartizioneInferiori {
    int Anima = 0;         // w
    int PerAla = 0;        // (m − w)/2 on each wing
    double PassoAnima = 0, PassoAla = 0;
    bool operator==(const RipartizioneInferiori&) const = default;
};
RipartizioneInferiori RipartizioneFerriInferiori(int nInf, double Bw, double Bf, double c, double d);

// The elements in drawing order (a flange height of 0, a rectangle, is taken as the whole height): outline (colour 0), stirrups, closures and dots (12), and the
// dimensions (colour 8, DXF "     8", offset 15, ticks 4, "Q_AC").
DisegnoSezione GeometriaSezioneCampata(const DatiSezioneRov& s, int nSup, int nInf);

// DisegnaSezioneCampata: the section painted on `pic` through the primitives.
void DisegnaSezioneCampata(platform::Surface& pic, const DatiSezioneRov& s, int nSup, int nInf);

}  // namespace dunor
