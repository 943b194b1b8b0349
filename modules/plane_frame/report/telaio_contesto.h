#pragma once
// What a report of the frame takes: the common frame (units, project, heading, ruler), the run
// it reports (its results, with the run's own factored copy of the frame, and the steel of its
// design as the construction sheet weighs it), the materials the run was made with, the names of
// the column lines and the text of the steel list. A report reads no program-wide record.
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "modules/plane_frame/analysis/telaio_computo.h"
#include "modules/plane_frame/analysis/telaio_dati.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

inline constexpr const char* kRelazioneNonSalvataTelaio = "Relazione non salvata: ";

struct ContestoRelazioneTelaio : CorniceRelazione {
    // The run: a report is written only for a good one.
    const RisultatiTelaio* Risultati = nullptr;
    // The loads as the user entered them (the limit-state report prints them beside the design
    // ones of the run's copy); the column-line names.
    const DatiTelaio* Dati = nullptr;
    // The steel of this run's design: the bill of materials reads its total, never a total left
    // behind by a drawing pass.
    const ComputoTelaio* Computo = nullptr;
    // The materials the run was made with (classes, strengths, allowable stresses, limits).
    MaterialiCalcolo MaterialiRun;
    // The steel grade as its list shows it ("B450C").
    std::string TestoAcciaio;

    // 1 for "ST" (t, t·m), 10 for "SI" (kN, kN·m): the factor of the internal-force tables.
    double FattoreForze() const { return SistemaUniMis == "SI" ? 10 : 1; }
};

// The names of the column lines 1 … NumPilastri as the tables print them (an empty name gives the
// line's number), element 0 empty.
std::vector<std::string> NomiPilastriTelaio(const ContestoRelazioneTelaio& c);

}  // namespace dunor
