#pragma once
// The quantities of one metre of wall for the bill of materials: the concrete volume, the
// formwork area and the steel ratios, from the wall's geometry [cm] and the slopes the run sets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// Concrete volume [m³]: stem, the foundation's rise under the stem, each shelf present (inner
// and outer) and the foundation (with the spur, the toe depth over B and the spur's trapezium).
double VolumeClsMuro(const DatiMuro& d);
// Formwork area [m²]: the foundation's two ends, the two stem faces, each shelf present and,
// when the foundation rises under the stem, the tops of the toe and heel overhangs; the faces'
// slopes are the run's (r).
double SuperficieCasseformeMuro(const DatiMuro& d, const RisultatiMuro& r);
// Steel ratio by weight [%] and steel per m³ of concrete; 0 for no concrete.
double PercentualeArmaturaPeso(double pesoFerri, double pesoSpecCls, double volume);
double IncidenzaArmatura(double pesoFerri, double volume);

// One line of the bill after its tables: the first tab stop [cm], the words before the tab (a
// subscript between Testo and Coda, "ck" of Rck), and the unit and value after it.
struct RigaComputoMateriali {
    double Tab = 0;
    std::string Testo, Pedice, Coda, Valore;
};
struct ContestoComputoMateriali {
    double PesoFerri = 0;     // kg
    double PesoSpecCls = 0;   // kg/m³
    std::string UMForza;      // the force unit's label
    std::string SistemaUniMis = "ST";
    // The weight-per-volume line's tab stop under "SI": 11.2 cm in the allowable-stress report,
    // 11.225 cm in the limit-state one.
    double TabIncidenzaSI = 11.2;
};
// The steel (not for a gravity wall), concrete and formwork lines, then the steel ratios (not for
// a gravity wall); numbers with the user's decimal separator.
std::vector<RigaComputoMateriali> RigheComputoMateriali(const DatiMuro& d, const RisultatiMuro& r,
                                                        const ContestoComputoMateriali& c);
// The signer's name of the signature block: the header's text before its first "-" (its blanks
// kept); none when the header holds no "-".
std::optional<std::string> TecnicoFirma(std::string_view intestazione);

}  // namespace dunor
