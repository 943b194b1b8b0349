#include "modules/retaining_wall/analysis/quantita_muro.h"

#include <cmath>

#include "common/util/vettori.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {
namespace {

bool MensolaInterna(const DatiMuro& d) { return d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0; }
bool MensolaEsterna(const DatiMuro& d) { return d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0; }

// A shelf on a stem face of batter p: the triangle the batter leaves under the root and the
// trapezium beyond it [cm²].
double AreaMensola(double p, double sr, double se, double L) { return p * sr * sr / 2 + (sr + se) * (L - p * sr) / 2; }

}  // namespace

double VolumeClsMuro(const DatiMuro& d) {
    const double H = d.AltezzaMuro, B = d.LarghezzaFondazione, sp = d.SpessorePiede;
    double a = H * (d.SpessoreTesta + sp) / 2 + (B + sp) * (d.AltezzaFondCentro - d.AltezzaFondValle) / 2;
    if (MensolaInterna(d))
        a += AreaMensola(d.PendenzaInterna, d.SpessoreMensolaAereaIncastro, d.SpessoreMensolaAereaEstremita,
                         d.LunghezzaMensolaAerea);
    // The outer shelf is concrete too, on the front face's batter.
    if (MensolaEsterna(d))
        a += AreaMensola(d.PendenzaEsterna, d.SpessoreMensolaEsIncastro, d.SpessoreMensolaEsEstremita,
                         d.LunghezzaMensolaEs);
    if (d.Sperone == 1)
        a += B * d.AltezzaFondValle + d.LunghezzaSperone * (d.SpessoreSperoneIncastro + d.SpessoreSperoneEstremita) / 2;
    else
        a += B * (d.AltezzaFondValle + d.AltezzaFondMonte) / 2;
    return 0.0001 * a;
}

double SuperficieCasseformeMuro(const DatiMuro& d, const RisultatiMuro& r) {
    const double H = d.AltezzaMuro;
    double s = d.AltezzaFondMonte + d.AltezzaFondValle + H / std::cos(std::atan(d.PendenzaEsterna)) +
               H / std::cos(r.AngoloParamento);
    if (MensolaInterna(d)) {
        const double L = d.LunghezzaMensolaAerea, sr = d.SpessoreMensolaAereaIncastro;
        s += L + d.SpessoreMensolaAereaEstremita + (L - d.PendenzaInterna * sr) / std::cos(r.AngoloMensolaAerea) -
             sr / std::cos(r.AngoloParamento);
    }
    if (MensolaEsterna(d)) {
        const double L = d.LunghezzaMensolaEs, sr = d.SpessoreMensolaEsIncastro;
        s += L + d.SpessoreMensolaEsEstremita + (L - d.PendenzaEsterna * sr) / std::cos(r.AngoloMensolaEs) -
             sr / std::cos(std::atan(d.PendenzaEsterna));
    }
    if (d.AltezzaFondCentro > d.AltezzaFondValle)
        s += (d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.SpessorePiede) / std::cos(r.AngoloSbalzoValle) +
             d.LarghezzaSbalzoMonte / std::cos(r.AngoloSbalzoMonte);
    return s / 100;
}

double PercentualeArmaturaPeso(double pesoFerri, double pesoSpecCls, double volume) {
    return pesoSpecCls * volume > 0 ? 100 * pesoFerri / (pesoSpecCls * volume) : 0.0;
}

double IncidenzaArmatura(double pesoFerri, double volume) { return volume > 0 ? pesoFerri / volume : 0.0; }

std::vector<RigaComputoMateriali> RigheComputoMateriali(const DatiMuro& d, const RisultatiMuro& r,
                                                        const ContestoComputoMateriali& c) {
    const bool gravita = d.TipoMuro == "Muro a gravità";
    const double V = VolumeClsMuro(d), S = SuperficieCasseformeMuro(d, r);
    std::vector<RigaComputoMateriali> v;
    if (!gravita)
        v.push_back({12.1, "Acciaio tipo " + d.TipoAcciaio, "", "",
                     "[kg] " + rt::format_number(ArrotondaEccesso(c.PesoFerri), "0")});
    v.push_back({12.02, "Calcestruzzo classe " + d.ClasseCls + " (R", "ck", " = " + rt::format_number(d.Rck, "0.##") + ")",
                 "[m³] " + rt::format_number(V, "0.00")});
    v.push_back({12, "Superficie delle casseformi", "", "", "[m²] " + rt::format_number(S, "0.00")});
    if (!gravita) {
        v.push_back({12.15, "Percentuale di armatura in peso", "", "",
                     "[%] " + rt::format_number(PercentualeArmaturaPeso(c.PesoFerri, c.PesoSpecCls, V), "0.00")});
        v.push_back({c.SistemaUniMis == "SI" ? c.TabIncidenzaSI : 11.45, "Incidenza peso armatura sul volume cls", "", "",
                     std::string(rt::trim(c.UMForza)) + "/m³] " + rt::format_number(IncidenzaArmatura(c.PesoFerri, V), "0.00")});
    }
    return v;
}

std::optional<std::string> TecnicoFirma(std::string_view intestazione) {
    const auto t = intestazione.find('-');
    if (t == std::string_view::npos) return std::nullopt;
    return std::string(intestazione.substr(0, t));
}

}  // namespace dunor
