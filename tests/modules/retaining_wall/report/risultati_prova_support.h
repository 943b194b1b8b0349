#pragma once
// The least a wall's limit-state report stands on, for tests of its other chapters: results with
// every stem section, a slope check of one node and one slice per condition, the distribution
// bars satisfied, a settlement without sub-layers and a crack table that passes.
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/analysis/pendio_risultati.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "modules/retaining_wall/report/relazione_verifiche_ca.h"

namespace dunor::test {

struct RisultatiRelazioneProva {
    RisultatiMuro Risultati;
    RisultatiPendio Pendio;
    VerdettiRipartitori Ripartitori{true, true, true, true};
    FessureMuro Fessure;
};
RisultatiRelazioneProva RisultatiMinimiRelazione();

}  // namespace dunor::test
