#include "modules/sections/window/dati_sezione.h"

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
