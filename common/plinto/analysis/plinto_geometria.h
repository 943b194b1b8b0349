#pragma once
// The footing's geometry from its record alone: the signed column offsets, the kerb widths and
// blinding projections of each side, the blinding's size and centre, the face angles, the volume
// of the sloped part and the weights of footing and soil. Weights, run, views, bar layout and
// sheet all read this one result, so none of them depends on whether the preview was drawn.
//
// Frame: origin at the footing's centre in plan, X towards "Destra", Y towards "Alto" [cm].
#include "common/plinto/analysis/plinto_dati.h"

namespace dunor {

// Unit weight of the blinding [kg/m³].
inline constexpr double kPesoSpecMagrone = 2200;
// Unit weight of reinforced concrete the footing takes unless told otherwise [kg/m³].
inline constexpr double kPesoSpecClsPlinto = 2500;

struct GeometriaDelPlinto {
    // Column offset with its sign: + towards "Destra" (X) and "Alto" (Y).
    double EccentricitaXConSegno = 0;
    double EccentricitaYConSegno = 0;

    // Kerb width on each side of the column (0 where the offset drops it).
    double CordoloDes = 0;
    double CordoloSin = 0;
    double CordoloAlto = 0;
    double CordoloBasso = 0;

    // Blinding projection beyond the footing on each side (0 where the offset excludes it).
    double SporgenzaDes = 0;
    double SporgenzaSin = 0;
    double SporgenzaAlto = 0;
    double SporgenzaBasso = 0;

    // Blinding size B + sS + sD and L + sB + sA, and its centre in the footing's frame.
    double LarghezzaMagrone = 0;
    double ProfonditaMagrone = 0;
    double XCentroMagrone = 0;
    double YCentroMagrone = 0;

    // Horizontal run of each sloped face, from its kerb edge to the footing's edge [cm]; not
    // above 0 where the face is vertical.
    double CorsaSin = 0;
    double CorsaDes = 0;
    double CorsaAlto = 0;
    double CorsaBasso = 0;
    // Angle of each face to the horizontal [rad]: π/2 a vertical face, 0 where the footing has
    // no sloped part (the step fills its height).
    double InclinazioneSin = 0;
    double InclinazioneDes = 0;
    double InclinazioneAlto = 0;
    double InclinazioneBasso = 0;

    // Volume of the sloped part, between the step level and the kerbed top [cm³].
    double VolumeTronco = 0;
    // Weight of footing and blinding, and of the soil above them, as computed and as the
    // nearest whole number (halves to even), which boxes 48 and 49 show [kg].
    double PesoPlintoEsatto = 0;
    double PesoTerrenoEsatto = 0;
    double PesoPlinto = 0;
    double PesoTerrenoSovrastante = 0;

    // Sums of the three parts of each column load (G1 + G2 + Q) [kg, kgm].
    double ForzaVertTot = 0;
    double ForzaOrizXTot = 0;
    double MomentoXTot = 0;
    double ForzaOrizYTot = 0;
    double MomentoYTot = 0;
};

// The geometry of the footing the record describes, γc the unit weight of the concrete. The soil
// beside the sloped faces is weighed up to the lower of the ground and the top: the footing's
// plan times the depth of soil over the step, less the concrete of the sloped part up to that
// level, so the soil's weight is continuous in the depth of the base.
GeometriaDelPlinto GeometriaPlinto(const DatiPlinto& d, double peso_spec_cls = kPesoSpecClsPlinto);

}  // namespace dunor
