#include "modules/sections/window/dati_sezione.h"

#include <cmath>

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::sez {

int FerriNelFile(int modo, int n1, int n2, int na1, int na2) { return modo == 1 ? n1 + n2 : na1 + na2; }

std::string TestoCasella(int i, double v) {
    if (i >= 21 && i <= 25) {
        const std::string t = rt::format_number(v, "0.0");
        return rt::round_decimal(v, 1) == 0 ? std::string() : t;
    }
    if (v == 0) return {};
    if (i >= 32) return rt::number_text(static_cast<float>(v));
    return rt::number_text(v);
}

bool NormalizzaProfiloCavo(const std::string& TipoSezione, ProfiloAcciaio& p, bool ricalcola_moduli) {
    if (TipoSezione == "scatolare") {
        p.SpessoreAla = p.SpessoreAnima;
        ImpostaNomeProfilo(p, "scatolare");
    }
    // A tube (no width, or its own name) is no rectangle: the rule would rename it and give it
    // a negative modulus.
    const bool tubo = NomeProfilo(p) == "Tubi" || p.Base <= 0;
    if ((TipoSezione == "scatolare" || TipoSezione.starts_with("Profilato cavo")) && !tubo) {
        if (p.Base == p.Altezza) {
            ImpostaNomeProfilo(p, "Scat Quad");
            p.SpessoreAla = p.SpessoreAnima;
        } else if (p.Altezza > p.Base) {
            ImpostaNomeProfilo(p, "Scat Rett");
            p.SpessoreAla = p.SpessoreAnima;
        }
        const double h = p.Altezza, b = p.Base, t = p.SpessoreAnima;
        if (!ricalcola_moduli && TipoSezione != "scatolare") return true;  // the catalogue's own values
        p.ModuloPlasticoY = b * t * (h - t) + 2 * t * (h / 2 - t) * (h / 2 - t);
        p.ModuloPlasticoZ = h * t * (b - t) + 2 * t * (b / 2 - t) * (b / 2 - t);
    }
    const std::string nome = NomeProfilo(p);
    return nome == "scatolare" || nome == "Scat Rett" || nome == "Scat Quad" || nome == "Tubi";
}

}  // namespace dunor::sez

namespace dunor::sez {

AngoliLamiera RicalcolaAngoliLamiera(ProfiloAcciaio& p, const IrrigidimentiLamiera& l) {
    AngoliLamiera a;
    double r1 = 0, r2 = 0;
    auto cateto = [](double ipotenusa, double altro) {
        const double q = ipotenusa * ipotenusa - altro * altro;
        return q > 0 ? std::sqrt(q) : 0.0;  // a step deeper than long has no run
    };
    if (l.NumIrrigAnima > 0) {
        r1 = cateto(l.LunghezzaIrrigAnima1, l.ProfonditaIrrigAnima1);
        r2 = cateto(l.LunghezzaIrrigAnima2, l.ProfonditaIrrigAnima2);
    }
    const double h = p.Altezza - l.ProfonditaIrrigAnima1 - l.ProfonditaIrrigAnima2;
    if (p.Altezza > 0 && h != 0)
        p.PendenzaAla = static_cast<float>(((p.Base - RaggioRaccordoAla(p) - p.RaggioRaccordo) / 2 - r1 - r2) / h);
    a.AngoloAnima = std::atan(p.PendenzaAla);
    if (l.ProfonditaIrrigSup > 0)
        a.AngoloIrrigAla1 = std::atan((l.LarghezzaIrrigSup / 2 - l.LarghezzaFondoIrrigSup / 2) / l.ProfonditaIrrigSup);
    if (l.ProfonditaIrrigInf > 0)
        a.AngoloIrrigAla2 = std::atan((l.LarghezzaIrrigInf / 2 - l.LarghezzaFondoIrrigInf / 2) / l.ProfonditaIrrigInf);
    if (l.ProfonditaIrrigAnima1 > 0) a.AngoloIrrigAnima1 = std::atan(r1 / l.ProfonditaIrrigAnima1);
    if (l.ProfonditaIrrigAnima2 > 0) a.AngoloIrrigAnima2 = std::atan(r2 / l.ProfonditaIrrigAnima2);
    return a;
}

}  // namespace dunor::sez
