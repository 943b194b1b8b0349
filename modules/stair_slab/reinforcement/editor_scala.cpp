#include "modules/stair_slab/reinforcement/editor_scala.h"

#include "common/bars/eliminazione_ferri.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "runtime/text.h"

namespace dunor {

void ImpostaEditorScala(EditorScala& e, const GeometriaFerriScala& g) {
    e.g = g;
    e.XA.assign(g.OrigineArm.begin(), g.OrigineArm.end());
    e.L.assign(g.LuceTratti.begin(), g.LuceTratti.end());
}

bool RilascioAmmessoScala(const GeometriaFerriScala& g, std::string_view tipo_, double x) {
    const std::string tipo = rt::trim(tipo_);
    if (!TipoFerroScala(tipo)) return false;
    const std::optional<std::string> z = ZonaFerroScala(g, x);
    if (tipo == "app_sup" || tipo == "app_inf") return z && *z != "C1";
    if (tipo == "mol_sin") return z && *z == "C0";
    if (tipo == "mol_des") return z && *z == "C2";
    // The other kinds span the stair from landing to landing: over any part of it.
    return x >= g.OrigineArm[0] && x <= g.OrigineArm[2] + g.LuceTratti[2];
}

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorScala& e, const GeometriaFerriScala&) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.TrattoCorrente;
    c.XA = &e.XA;
    c.L = &e.L;
    c.tipo_ferro = [](std::string_view tipo) { return TipoFerroScala(tipo); };
    c.crea_ferro = [&a, &e](const std::string& tipo) {
        if (!RilascioAmmessoScala(e.g, tipo, e.XCursore)) return false;
        if (!LeggiFerroScala(a, e.g, tipo, e.XCursore, e.YCursore)) return false;
        AggiornaValoriScala(a.Ferri, a.NumFerri);
        return true;
    };
    c.aggiorna = [&a](const std::string& tipo, int riga) {
        if (TipoFerroScala(tipo) && riga >= 1 && riga <= a.NumFerri) AggiornaValoriScala(a.Ferri, riga);
    };
    c.elimina = [&a] {
        std::vector<std::string> codici(static_cast<std::size_t>(a.Ferri.Capacita()) + 1);
        return EliminaFerroSel(a, codici);
    };
    return c;
}

}  // namespace dunor
