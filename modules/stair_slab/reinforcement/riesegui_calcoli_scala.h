#pragma once
// The re-check of the stair with the bars as placed on the reinforcement page, the design moments
// and shears of the last run kept: the table of the bars crossing each centimetre, the section
// checks of the design repeated at the sections of the largest moments with the placed areas,
// and the nine bar descriptions rebuilt from the placed bars.
#include <array>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_progetto.h"
#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"

namespace dunor {

// The nine descriptions of the stair's bars, as the design names them.
struct DescrizioniFerriScala {
    std::string ArmFerInf, ArmFerSup, ArmFerSag, ArmFerMolS, ArmFerMolD, ArmFerAppS, ArmFerAppD, ArmFerInfAppS,
        ArmFerInfAppD;
    bool operator==(const DescrizioniFerriScala&) const = default;
};

struct RiCalcoloScala {
    bool Riuscito = false;
    std::string Messaggio;  // for the user when it did not run
    VerificheScala Verifiche;
    DescrizioniFerriScala Descrizioni;
    int DiametroMaxFerri = 0;  // [mm] of the bars found crossing a section
    long x0 = 0, x1 = -1;      // the range of a.SezioniVerifica
};

inline constexpr const char* kEseguirePrimaCalcolo = "Eseguire prima il calcolo.";

// The table a.SezioniVerifica over Int(O0 + c) … Int(O2 + Lt2 − c) of the view's frame (g: O the
// stretches' origins, Lt their lengths, c the cover): each side's area, bar string and position
// list; the largest diameter found.
void TabellaSezioniScala(StatoArmature& a, const GeometriaFerriScala& g, RiCalcoloScala& out);

// The descriptions from the placed bars (each bar's group appended where its kind's rules hold,
// groups of a diameter summed), in the frame of the view (the origins rounded halves to even).
// The stair's ends are the ends of its concrete, O1 − SporgenzaSx and O2 + SporgenzaDx: without a
// cantilever a bar starts inside the support beam, and the tip of a cantilever of no length would
// leave every bar of the layout out of its description.
DescrizioniFerriScala DescrizioniDaFerriScala(const StatoArmature& a, const GeometriaFerriScala& g, const ProgettoScala& p);

// The whole re-check. Without a good run (r.Riuscito false) it answers kEseguirePrimaCalcolo and
// touches nothing. The bars are read, never changed; a.SezioniVerifica is filled. The results
// are returned for the caller to put in place of the design's checks and descriptions.
RiCalcoloScala RiEseguiCalcoliScala(StatoArmature& a, const RisultatiScala& r, const MaterialiCalcolo& m,
                                    const GeometriaFerriScala& g);

// The results into the run's design: its checks and its nine descriptions.
void ApplicaRiCalcoloScala(const RiCalcoloScala& c, ProgettoScala& p);

}  // namespace dunor
