#pragma once
// The largest tangential stress a torque causes in a concrete section, by its shape, and the
// line inside the outline at the depth of the cover on which the torsion bars are designed.
#include <string>
#include <vector>

#include "common/outlines/poligono.h"

namespace dunor::sez {

inline constexpr const char* kMsgTorsioneNonCalcolabile =
    "Tensione tangenziale da torsione non calcolabile per questa sezione.";

struct DatiTensioneTorsione {
    Contorno contorno;              // clockwise, as the standard-shapes dialog numbers it
    std::string TipoSezione;
    std::string Materiale = "Calcestruzzo";
    double MomentoTorcente = 0;     // T [kg·m]
    double Altezza = 0;             // H [cm]
    double Copriferro = 0;          // c [cm], the cover of the whole outline
};

struct TensioneTorsione {
    double PerimetroInterno = 0;    // u of the line at cover depth [cm]
    double AreaInterna = 0;         // A_k enclosed by it [cm²]
    double TauDaTorsione = 0;       // τ_t [kg/cm²]
    double LatoMinore = 0;          // t of the minimum-stirrup rule: rectangle's smaller side, H of a circle
    std::vector<int> SpigoliRientranti;  // inner right-angle corners, 0-based, ascending
    bool calcolabile = true;        // false: τ_t has no value (message below), the check fails
    std::string messaggio;
    std::string regola;             // "rettangolo", "cerchio", "rettangoli", "generica", "" (none)
};

// Torsional stiffness of a b × t rectangle as the torsional constants use it, b the larger side:
// b·t³ / (3 + 4.1·(t/b)^1.5).
double RigidezzaRettangolo(double b, double t);

TensioneTorsione TensioneDaTorsione(const DatiTensioneTorsione& d);

}  // namespace dunor::sez
