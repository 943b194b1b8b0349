#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bars/disposizione_ferri.h"
#include "common/bars/lunghezza_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// A length to a millionth of a centimetre: what the vertices give is the same before and after
// they went through the file's 15 digits, so a bar file read back is written again unchanged.
double al_milionesimo(double l) { return std::round(l * 1e6) / 1e6; }

}  // namespace

void AggiornaValoriPilastri(std::string_view tipo_in, int i) {
    const std::string tipo = rt::trim(tipo_in);
    if (tipo == "dir_sup") {
        auto& f = Armature.Ferri;
        double l = 0;
        for (int k = 2; k <= f.NumVertici(i); ++k)
            l += std::hypot(f.XVertice(i, k) - f.XVertice(i, k - 1), f.YVertice(i, k) - f.YVertice(i, k - 1));
        l = al_milionesimo(l);
        f.LunghezzaFerro(i) = l;
        // The legs count by their codes: a column bar (180 and 0) adds its horizontal extents.
        const double sviluppo = l + f.LancSin(i) + f.LancDes(i) +
                                EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
                                EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
        f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), sviluppo);
        return;
    }
    if (tipo != "sinistra" && tipo != "centro" && tipo != "destra") return;
    auto& s = Armature.Staffe;
    s.Lbloc(i) = al_milionesimo(s.YVerticeBlocco(i, 2) - s.YVerticeBlocco(i, 1));
    const int n = StaffeBloccoPilastri(s.Lbloc(i), s.PasBloc(i));
    s.TestoBlocco(i) = TestoNumero(n) + " " + std::string(rt::kDiameterSign) + TestoNumero(s.FiBloc(i)) + "/" +
                       TestoNumero(s.PasBloc(i)) + "\"";
}

}  // namespace dunor
