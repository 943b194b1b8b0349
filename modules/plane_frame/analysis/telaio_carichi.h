#pragma once
// The self weights of the frame's members from their sections: the beams' (plus the masonry
// they carry) as their permanent load when the loads are automatic, and the columns', which the
// run applies at every column's top.
#include "modules/plane_frame/analysis/telaio_calcolo.h"
#include "modules/plane_frame/analysis/telaio_dati.h"

namespace dunor {

// The weight per metre [kg/m] of a beam b × h [cm] of unit weight `peso_specifico` [kg/m³], cut
// (not rounded) to one decimal.
double PesoProprioTrave(double b, double h, double peso_specifico);
// The weight [kg] of a column b × h [cm] of height `luce` [cm], cut to one decimal.
double PesoProprioPilastro(double luce, double b, double h, double peso_specifico);

// With automatic loads (ModoCarichi 1): every beam with a section takes its self weight plus the
// masonry (`inc_muratura` kg/m when `muratura`) as its permanent load; a beam without section
// keeps what was entered. With manual loads nothing changes: the typed permanent load stands.
// Returns whether a load changed.
bool CarichiAutomaticiTravi(DatiTelaio& d, double peso_specifico, bool muratura, double inc_muratura);

// The column weights [storey][line] kg.
TabellaCalcolo PesiPilastri(const DatiTelaio& d, double peso_specifico);

}  // namespace dunor
