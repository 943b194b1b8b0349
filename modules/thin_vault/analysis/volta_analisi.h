#pragma once
// The thin vault's run, from the record as the window holds it (centimetres) to the results:
// the buckling checks, the membrane forces over a quarter of the plan, the ridge beams, the gable
// members, the tie, the hangers, the columns with their lead plates and the shell's bars. The run
// works on its own copy in metres (VoltaCalcolo); the record is never written.
#include <optional>
#include <string>

#include "common/materials/stato_materiali.h"
#include "modules/thin_vault/analysis/volta_calcolo.h"
#include "modules/thin_vault/analysis/volta_dati.h"
#include "modules/thin_vault/analysis/volta_risultati.h"

namespace dunor {

// An input the run refuses: the box that gets the focus and the message (Italian).
struct RifiutoVolta {
    int Casella = 0;
    std::string Messaggio;
};

// The largest spans and rise the checks accept [cm], and the largest allowable stresses [kg/cm²]:
// a shell 8 cm thick spans no more than 100 m, no concrete of the code is allowed more than
// 200 kg/cm², no steel more than its 4500 of yield.
inline constexpr double kLuceMaxVolta = 10000;
inline constexpr double kSigmaCMaxVolta = 200;
inline constexpr double kSigmaFeMaxVolta = 4500;

// The first empty box text, with "Campo dati vuoto non ammesso!".
std::optional<RifiutoVolta> ControllaCampiVuoti(const DatiVolta& d);
// The values the run cannot work with, in box order after the coefficient's own message: a
// coefficient of 0, a stress, span, rise or load not above 0, a column height or a wind below 0,
// a value that is not finite or beyond the run's reach, a span or rise above kLuceMaxVolta, a
// concrete stress above kSigmaCMaxVolta, a steel stress above kSigmaFeMaxVolta (these with the
// largest value said), the shorter span above the longer, a steel stress that leaves the tie no
// stress (σs ≤ 400).
std::optional<RifiutoVolta> ControllaDatiVolta(const DatiVolta& d);

// The run. On failure Riuscito is false and Messaggio says why; nothing of the results is then
// meant to be shown. Reads no program-wide record (m gives Ecm and the concrete density).
RisultatiVolta AnalizzaVolta(const DatiVolta& d, const MaterialiCalcolo& m, const OpzioniVolta& o);

// The gable members alone, over a ridge's depths, own load and crossing forces: the message of a
// member that cannot be designed (r then cleared), empty when designed.
std::string ProgettaTimpano(const VoltaCalcolo& v, const OpzioniVolta& o, double T, const ColmoVolta& colmo,
                            TimpanoVolta& r);

// The uniform wind on a column's tributary width and the coefficient it takes for Ht = c + f [m]:
// 0.9 up to 10 m, 1.2 (Ht + 20)/40 up to 20 m, 1.2 above; above 20 m the column also takes a
// load growing linearly from 0 at 20 m to (x/2)·1.2 p (Ht − 20)/40 at its top.
struct VentoPilastro {
    double Coeff = 0, w1 = 0, w2 = 0;
    double Taglio = 0, Momento = 0;  // at the foot [kg], [kg·m]
};
VentoPilastro VentoSulPilastro(double x, double c, double f, double p);

}  // namespace dunor
