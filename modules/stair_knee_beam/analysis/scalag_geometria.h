#pragma once
// The geometry of the stair that the preview frame, the load analysis, the run and the design
// read: overhangs, column faces, stretch lengths, flight angle, the knee's soffit abscissa, and
// the frame of the preview (its square user space and reference levels). A plain function of the
// input record, worked out at every change, load and run whether or not a preview is shown, so
// that nothing downstream depends on the picture being on.
#include <array>

#include "modules/stair_knee_beam/analysis/scalag_dati.h"

namespace dunor {

// Constants of the preview's frame [cm of the stair].
inline constexpr double kBordoAnteprimaScalaG = 20;    // added to the larger extent
inline constexpr double kPrimoStaccoScalaG = 25;       // between the loads and the beam
inline constexpr double kMargineDisScalaG = 25;        // MargineDis: the second gap
inline constexpr double kStaccoPiantaScalaG = 40;      // between the elevation and the plan
inline constexpr double kScalaCarichiScalaG = 0.08;    // load block height per kg/m²

struct GeometriaScalaG {
    // Overhang beyond each support axis: the larger of the cantilever and half the column.
    double SporgenzaSx = 0;
    double SporgenzaDx = 0;
    // Distances from each support axis to the outer and inner face of its column (half the
    // column each; the drawings and the report call them DistFiloEstSx, DistFiloIntSx,
    // DistFiloIntDx, DistFiloEstDx).
    double FiloEsternoSx = 0;
    double FiloInternoSx = 0;
    double FiloInternoDx = 0;
    double FiloEsternoDx = 0;
    // Left cantilever, span between the support axes, right cantilever.
    std::array<double, 3> LuceTratti{};
    // Flight inclination α [rad], signed as the level difference; 1e-6 for a level flight.
    double AngoloRampa = 0;
    double AngoloBisettrice = 0;  // (π − α) / 2
    // Abscissa where the flight's soffit meets the left landing's soffit (the drawings call it
    // AscissaRaccordoIntradossoSx); 0 when it has no value.
    double AscissaIntradossoSx = 0;

    // The preview's frame: extents, the side of the square user space, its centre, and the
    // reference levels every element is placed from (y upward).
    double ScalaCarichi = kScalaCarichiScalaG;
    double LunghezzaVista = 0;
    double AltezzaVista = 0;
    double LatoVista = 0;
    double XOrigine = 0;
    double YOrigine = 0;
    double XAppoggioSx = 0;   // left support axis
    double YSommita = 0;      // top of the content
    double YCarichi = 0;      // base line of the loads
    double YRifGinocchio = 0;  // underside of the knee beam along the left landing
    double YAzioni = 0;       // level of the point actions
    double YSezionePian = 0;  // bottom of the landing cross-section
    double XSezionePian = 0;  // left edge of the landing cross-section
    double YPianta = 0;       // top edge of the plan

    bool operator==(const GeometriaScalaG&) const = default;
};

// The geometry of the record's named values (LuceComplessiva from its three lengths).
GeometriaScalaG CalcolaGeometriaScalaG(const DatiScalaG& d);

}  // namespace dunor
