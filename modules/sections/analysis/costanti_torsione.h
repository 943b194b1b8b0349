#pragma once
// The torsional constants of the section by its shape: the constant J, the modulus W_t (the
// largest shear stress is T / W_t) and, for open thin-walled shapes, the warping constant I_w.
#include <string>
#include <vector>

#include "common/records/profilo_acciaio.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

struct DatiCostantiTorsione {
    std::string TipoSezione;        // its first 12 characters, trimmed, are the shape key
    ProfiloAcciaio Profilato;       // dimensions of the shape [cm]
    std::string ChiaveProfilo;      // not empty for a catalogue profile
    double Base = 0, Altezza = 0;   // of the outline [cm]
    double Area = 0;                // of the outline [cm²]
    Contorno contorno;              // the outline (generic section), clockwise
    double SpessoreTorsione = 0;    // smallest wall of the ring with an eccentric hole [cm]
};

struct CostantiTorsione {
    bool valida = true;             // false: an arithmetic fault (zero thickness …), no value
    double InerziaTorsionale = 0;   // J [cm⁴]
    double ModuloTorsionale = 0;    // W_t [cm³]
    double Ingobbamento = 0;        // I_w [cm⁶]
    std::string TipoTorsione;       // "", "NonDefinite", "NO_SezioniSottili"
    // True when J and I_w are to be written into the profile record (CostanteTorsione,
    // CostanteIngobbamento); a shape without a row leaves the record's constants alone.
    bool AggiornaProfilo = false;
    std::vector<double> ArretramentoVertice;  // generic section, per vertex [cm]
    double PerimetroInterno = 0;              // generic section [cm]
    std::string regola;             // the row applied, for the reports and the tests
};

CostantiTorsione GeoTorsione(const DatiCostantiTorsione& d);

// The stress of a torque T [kg·m] on a section of modulus W_t [cm³]: empty ("non verificabile")
// when W_t is not positive, never 0.
std::optional<double> TauDaModuloTorsionale(double T, double Wt);

}  // namespace dunor::sez
