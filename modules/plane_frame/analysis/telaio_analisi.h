#pragma once
// The run of the plane frame: from the input record as the window holds it (cm, kg,
// characteristic loads) to the results record. The checks, the self weights, the factors of the
// method and the solution all work on the run's own copy: the record is never written.
#include "common/materials/stato_materiali.h"
#include "modules/plane_frame/analysis/telaio_armature_travi.h"
#include "modules/plane_frame/analysis/telaio_calcolo.h"
#include "modules/plane_frame/analysis/telaio_combinazioni.h"
#include "modules/plane_frame/analysis/telaio_dati.h"
#include "modules/plane_frame/analysis/telaio_modifica.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

// What a run reads besides the frame and its materials: the combination factors and the
// masonry the module's options put on every beam with automatic loads.
// What a good run says once its sheet and its report are made.
inline constexpr const char* kMessaggioProgettoTelaio = "Calcolo e progetto delle membrature del telaio eseguiti.";

struct OpzioniTelaio {
    CoefficientiPsi Psi;
    bool Muratura = false;
    double IncMuratura = 0;  // kg/m
    ParametriProgettoTelaio Progetto;
    std::string ACapo = "\n";  // the line break of the column warnings
};

// The run's copy of d in metres and tonnes with the characteristic loads as d holds them, the
// column weights `pesi` [kg], E = 10 Ecm [t/m²]. A load code never chosen counts as 1; the
// loads whose switch is off are 0.
TelaioCalcolo TelaioInMetri(const DatiTelaio& d, const TabellaCalcolo& pesi, double Ecm);

// The whole analysis: the input checks (the first finding, or the first broken limit, ends the
// run with its message), the self weights, the factors and the service ratios, the stiffnesses,
// the solution, the member forces and the records; then the members' design: the beams, their
// checks, the top bars' cut-off points and the columns. On failure Riuscito is false and Messaggio
// says why (Italian). Reads no program-wide record.
RisultatiTelaio AnalizzaTelaio(const DatiTelaio& d, const MaterialiCalcolo& m, const OpzioniTelaio& o);

// The moment [kg m] at x [m] from the left end of beam (piano, campata) of a run and the shear
// there [kg], from its design load and end moments.
MomentoTaglio MomentoTaglioTrave(const RisultatiTelaio& r, int piano, int campata, double x);

}  // namespace dunor
