#pragma once
// The soil-pressure diagrams of a footing run (Pic1 along X-X, Pic2 along Y-Y): the section with
// its loads and dimensions, and under the foundation plane the contact pressure along the base
// with its end values; and the read-out of a pointer over a diagram (distance from the base's
// left end and the pressure its depth stands for on the diagram's scale).
//
// The diagram is the contact law of the run: linear between the two end pressures while the
// whole base is compressed, and with partial contact zero over the lifted part and a triangle
// over the compressed length 3u, whose end is marked by a tick and its distance. The base is the
// blinding as built (a projection excluded by "Escludi sporgenza magrone" is not under it),
// which is the plane the pressures were computed on.
#include <string>
#include <vector>

#include "common/plinto/analysis/plinto_risultati.h"
#include "common/plinto/drawings/viste_plinto.h"

namespace dunor {

// The contact pressure along one direction, t from the base's left end ("Sinistra", "Basso").
struct LeggePressioniPlinto {
    double Lunghezza = 0;                         // the contact plane's side s [cm]
    double InizioContatto = 0, FineContatto = 0;  // the compressed zone [cm]
    double pInizio = 0, pFine = 0;                // pressures at its ends [kg/cm²]
    bool Parzializzata = false;
    // 0 outside the compressed zone, linear inside.
    double Pressione(double t) const;
};
LeggePressioniPlinto LeggePressioniDirezione(const RisultatiPlinto& r, DirezionePlinto dir);

// What a diagram is drawn on and its read-outs need.
struct ImpostazionePressioniPlinto {
    DirezionePlinto Direzione = DirezionePlinto::X;
    ScalaVistaPlinto Scala;
    double XOrigine = 0, yb = 0;   // section centre line and foundation plane
    double YBasePressioni = 0;     // the base line yb − 30 (negative)
    double xl = 0, xr = 0;         // the base's ends (drawing units)
    double SigmaL = 0, SigmaR = 0, SigmaMax = 0;
    double k = 0;                  // pressure per drawing unit; 0 draws no ordinate
    LeggePressioniPlinto Legge;
    // The base point of distance t from the left end.
    double X(double t) const;
};
ImpostazionePressioniPlinto ImpostaPressioniPlinto(const DatiPlinto& d, const RisultatiPlinto& r,
                                                   DirezionePlinto dir, double w, double h);

struct VistaPressioniPlinto {
    ImpostazionePressioniPlinto Imp;
    VistaSezionePlinto Sezione;            // outline, loads, dimensions (no bars)
    SegmentoPlinto Base;                   // colour 0
    std::vector<SegmentoPlinto> Diagramma; // colour 12: ordinates, then the law
    std::vector<SegmentoPlinto> Tacca;     // the end of the compressed zone (partial contact)
    std::vector<EtichettaPlinto> Valori;   // σL, σR, and the zone's end distance
};
// Vista_PressioniXX (Pic1) and Vista_PressioniYY (Pic2).
VistaPressioniPlinto Vista_PressioniPlinto(platform::Surface& pic, const DatiPlinto& d, const RisultatiPlinto& r,
                                           DirezionePlinto dir, const ContestoViste& c);

struct LetturaPressioniPlinto {
    std::string BarraStato;  // panel 7: x and y whole, "; " between
    bool NellaZona = false;  // on or under the base line, within the base
    double Distanza = 0;     // from the base's left end [cm]
    double Pressione = 0;    // the pointer's depth on the diagram's scale
    std::string ToolTip;     // "X=70 [cm]  Sigma=1.21 [kg/cm²]", "" outside
};
// The read-out at (x, y), the picture's own scale (y downwards).
LetturaPressioniPlinto LeggiPressioniPlinto(const ImpostazionePressioniPlinto& imp, double x, double y, bool si);
// A pointer move: the dotted cross-hair on the screen only, and the read-out.
LetturaPressioniPlinto MouseMovePressioniPlinto(platform::Surface& pic, const ImpostazionePressioniPlinto& imp,
                                                double x, double y, bool si);

}  // namespace dunor
