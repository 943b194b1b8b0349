#pragma once
// The bill of materials of both reports of the frame: the steel of the run's design (its weight
// rounded up to the next kilogram), the concrete volume of the frame (columns over the whole
// storey height, beams between the faces of their columns), the steel's share by weight and its
// weight per cubic metre of concrete. A frame without volume prints "—" for the two ratios.
#include <optional>

#include "modules/plane_frame/analysis/telaio_computo.h"
#include "modules/plane_frame/report/telaio_tabelle.h"

namespace dunor {

struct ComputoMaterialiTelaio {
    double PesoFerri = 0;   // kg, as the run's design weighs it
    double Volume = 0;      // m³
    // Empty when the volume is 0.
    std::optional<double> Percentuale, Incidenza;  // %, kg/m³
};

// The concrete volume [m³] of the frame in cm.
double VolumeCalcestruzzoTelaio(const GeometriaTelaioCm& g);
ComputoMaterialiTelaio ComputoMaterialiDa(const GeometriaTelaioCm& g, double peso_ferri, double peso_spec_cls);

// "COMPUTO MATERIALI " and its four lines.
ComputoMaterialiTelaio CapitoloComputoMaterialiTelaio(ScrittoreTelaio& w);

}  // namespace dunor
