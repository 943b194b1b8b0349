#include "modules/stair_knee_beam/reinforcement/scalag_editor_mouse.h"

#include <cmath>
#include <cstddef>

#include "common/bars/eliminazione_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void ImpostaEditorMouseSG(EditorSG& e, const TelaioArmaturaSG& t) {
    e.XA.assign(t.OrigineArm.begin(), t.OrigineArm.end());
    e.L.assign(t.LuceTratti.begin(), t.LuceTratti.end());
}

bool RilascioAmmessoSG(const TelaioArmaturaSG& t, int tratto, std::string_view tipo_, double x) {
    const std::string k = rt::trim(tipo_);
    if (x <= t.OrigineArm[0] || x >= t.OrigineArm[2] + t.LuceTratti[2]) return false;
    if (k == "uniforme") return tratto != 1;
    if (k == "sin_des") return tratto == 1;
    if (!TipoFerroSG(k)) return false;
    const std::string z = ZonaFerroSG(t, x);
    if (k == "mol_sin") return z == "C0";
    if (k == "mol_des") return z == "C2";
    if (k.starts_with("pie_") || k.starts_with("sup_") || k.starts_with("inf_")) return z != "C0" && z != "C2";
    if (k.starts_with("app_")) return z != "C1";
    return true;
}

void LatoBloccoSpostatoSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, int j) {
    auto& s = a.Staffe;
    const std::string k = rt::trim(s.TipoBlocco(j).str());
    const auto X = [&](int v) { return s.XVerticeBlocco(j, v); };
    s.Lbloc(j) = t.DislivelloPianerottoli >= 0 ? X(4) - X(1) : X(2) - X(3);
    EtichetteBloccoSG(s, j, t, true);
    AggiornaValoriSG(a, e, t, k, j);
}

bool TrattieniLatoBloccoSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, int j, int fisso) {
    if (j < 1 || j > a.NumStaffe || fisso < 1 || fisso > 4) return false;
    auto& s = a.Staffe;
    // The side the stirrups are counted along (NumeroStaffeSG): from vertex 1 to vertex 2.
    const double L = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    if (L >= 0) return false;
    // The right side (2, 4) moved when the left one is fixed, else the left one (1, 3).
    const bool destro = fisso == 1 || fisso == 3;
    const double dx = destro ? -L : L;
    const double p = rt::trim(s.TipoBlocco(j).str()) == "centro" ? std::tan(t.AngoloRampa) : 0.0;
    const int lato[2] = {destro ? 2 : 1, destro ? 4 : 3};
    for (int v : lato) {
        s.XVerticeBlocco(j, v) = s.XVerticeBlocco(j, v) + dx;
        s.YVerticeBlocco(j, v) = s.YVerticeBlocco(j, v) + dx * p;
    }
    LatoBloccoSpostatoSG(a, e, t, j);
    return true;
}

bool EliminaSelezioneSG(StatoArmature& a, EditorSG& e) {
    const bool ferro = a.TipoSelezione == "Long" && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri;
    const int riga = a.FerroSel;
    if (e.CodiceFerro.size() < u(a.Ferri.Capacita()) + 1) e.CodiceFerro.resize(u(a.Ferri.Capacita()) + 1);
    if (!EliminaSelezione(a, e.CodiceFerro)) return false;
    if (ferro && u(riga) < e.ZonaFerro.size()) {
        e.ZonaFerro.erase(e.ZonaFerro.begin() + static_cast<std::ptrdiff_t>(riga));
        e.ZonaFerro.push_back("");
    }
    return true;
}

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.TrattoCorrente;
    c.XA = &e.XA;
    c.L = &e.L;
    c.tipo_ferro = [](std::string_view tipo) { return TipoFerroSG(tipo); };
    c.crea_ferro = [&a, &e, &t](const std::string& tipo) {
        if (!RilascioAmmessoSG(t, e.TrattoCorrente, tipo, e.XCursore)) return false;
        LeggiFerroSG(a, e, t, tipo);
        return a.TipoSelezione == "Long" && a.FerroSel == a.NumFerri;
    };
    c.aggiorna = [&a, &e, &t](const std::string& tipo, int riga) {
        if (TipoBloccoSG(tipo) && riga >= 1 && riga <= a.NumStaffe) LatoBloccoSpostatoSG(a, e, t, riga);
        else if (TipoFerroSG(tipo) && riga >= 1 && riga <= a.NumFerri) AggiornaValoriSG(a, e, t, tipo, riga);
    };
    c.elimina = [&a, &e] { return EliminaSelezioneSG(a, e); };
    c.rilascia_blocchi = [&a, &e, &t](const std::string& tipo) {
        EsitoRilascio r;
        if (!RilascioAmmessoSG(t, e.TrattoCorrente, tipo, e.XCursore)) return r;
        a.TipoSelezione = "Staf";
        r.comando = tipo;
        return r;
    };
    c.pendenza_lato_blocco = [&a, &t](int riga) {
        return rt::trim(a.Staffe.TipoBlocco(riga).str()) == "centro" ? std::tan(t.AngoloRampa) : 0.0;
    };
    return c;
}

}  // namespace dunor
