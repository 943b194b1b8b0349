#include "common/bars/lunghezza_ferro.h"

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/bars/tratti_ferro.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {
namespace {

double poligonale(int i, const std::string& tipo) {
    const auto& f = Armature.Ferri;
    const int ultimo = tipo == "dir_par" ? 2 : f.NumVertici(i);
    double l = 0;
    for (int k = 1; k < ultimo; ++k)
        l += std::hypot(f.XVertice(i, k + 1) - f.XVertice(i, k), f.YVertice(i, k + 1) - f.YVertice(i, k));
    return l;
}

// An end leg of the kinds with signed extents, of "mol_sin" and "mol_des" and of "dir_par": one
// stroke of the two extents, or a stroke of each for the two-leg codes.
double gamba_estensioni(double dx, double dy, bool doppia) {
    return doppia ? std::fabs(dy) + std::fabs(dx) : std::hypot(dx, dy);
}

}  // namespace

double EstensioneSin(double codice, double dx, double dy) {
    if (codice == 180) return std::fabs(dx);
    if (codice == 90 || codice == 270) return std::fabs(dy);
    if (codice == 135 || codice == 225) return std::hypot(dx, dy);
    if (codice == 900 || codice == 2700) return std::fabs(dx) + std::fabs(dy);
    return 0;
}

double EstensioneDes(double codice, double dx, double dy) {
    if (codice == 0) return std::fabs(dx);
    if (codice == 90 || codice == 270) return std::fabs(dy);
    if (codice == 45 || codice == 315) return std::hypot(dx, dy);
    if (codice == 90180 || codice == 270180) return std::fabs(dx) + std::fabs(dy);
    return 0;
}

std::string TestoFerroLunghezza(int numero, int diametro, double lunghezza, bool coppia) {
    const std::string n = std::to_string(numero);
    return (coppia ? n + "+" + n : n) + std::string(rt::kDiameterSign) + std::to_string(diametro) +
           std::string(kMarcatoreLunghezza) + rt::format_number(lunghezza, "0");
}

double LunghezzaSviluppata(int i) {
    const auto& f = Armature.Ferri;
    const std::string tipo = rt::trim(f.TipoFerro(i));
    double l = poligonale(i, tipo);
    const double es = f.EstremoSin(i), ed = f.EstremoDes(i);
    if (ferri::gruppo_codici(tipo)) {
        l += f.LancSin(i) + f.LancDes(i);
        l += EstensioneSin(es, f.DeltaXSin(i), f.DeltaYSin(i));
        l += EstensioneDes(ed, f.DeltaXDes(i), f.DeltaYDes(i));
    } else if (ferri::gruppo_estensioni(tipo) || tipo == "mol_sin" || tipo == "mol_des" || tipo == "dir_par") {
        // "dir_par" draws each leg as one stroke of its two extents, whatever its codes.
        const bool par = tipo == "dir_par";
        l += f.LancSin(i) + f.LancDes(i);
        l += gamba_estensioni(f.DeltaXSin(i), f.DeltaYSin(i), !par && (es == 900 || es == 2700));
        l += gamba_estensioni(f.DeltaXDes(i), f.DeltaYDes(i), !par && (ed == 90180 || ed == 270180));
    }
    return l;
}

void AggiornaLunghezzaFerro(int i) {
    auto& f = Armature.Ferri;
    const std::string tipo = rt::trim(f.TipoFerro(i));
    f.LunghezzaFerro(i) = poligonale(i, tipo);
    f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), LunghezzaSviluppata(i), tipo == "dir_par");
}

}  // namespace dunor
