#include "modules/corner_cantilever/reinforcement/sbalzo_ang_editor.h"

#include <cmath>

#include "common/cantilevers/armature/pulsanti_barra_sbalzi.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_aggiorna_valori.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_duplica_elimina.h"
#include "runtime/text.h"

namespace dunor {

ContestoEditorMouse ContestoEditorSbalzoAng(StatoArmature& a, EditorSbalzoAng& e) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.Campata;
    c.XA = &e.XA;
    c.L = &e.L;
    c.tipo_ferro = [](std::string_view k) { return k == "dir_sup" || k == "dir_inf" || k == "mol_sin"; };
    c.crea_ferro = [](const std::string&) { return false; };
    c.aggiorna = [&a](const std::string& tipo, int riga) { AggiornaValoriSbalzoAng(a, tipo, riga); };
    c.elimina = [&a] { return EliminaSelSbalzoAng(a) != GruppoModificato::Nessuno; };
    return c;
}

RigheVistaSbalzoAng RigheTraveSbalzoAng(const StatoArmature& a) {
    const ConteggiFerriSbalzoAng c = ContaFerriSbalzoAng(a);
    return {1, c.Superiori + c.Inferiori, 1, a.NumStaffe >= 1 ? 1 : 0};
}

RigheVistaSbalzoAng RigheSbalzoSbalzoAng(const StatoArmature& a) {
    const ConteggiFerriSbalzoAng c = ContaFerriSbalzoAng(a);
    return {c.Superiori + c.Inferiori + 1, a.NumFerri, 1, 0};
}

bool LunghezzaTrascinataSbalzoAng(const StatoArmature& a, int riga, std::span<double> lunghezze) {
    const ConteggiFerriSbalzoAng c = ContaFerriSbalzoAng(a);
    const int k = riga - (c.Superiori + c.Inferiori);
    if (riga < 1 || riga > a.NumFerri || k < 1 || static_cast<std::size_t>(k) >= lunghezze.size()) return false;
    const FerriLongTab& f = a.Ferri;
    if (rt::trim(f.TipoFerro(riga).str()) != "mol_sin" || f.NumVertici(riga) < 2) return false;
    lunghezze[static_cast<std::size_t>(k)] =
        std::hypot(f.XVertice(riga, 1) - f.XVertice(riga, 2), f.YVertice(riga, 1) - f.YVertice(riga, 2));
    return true;
}

EffettoPulsante EffettoPulsanteBarraSbalzoAng(int indice, std::string_view sel, int FerroSel, int nB) {
    // The beam's bars (rows up to nB) are centred on their support, the cantilever's aligned.
    return EffettoPulsanteBarraSbalzi(indice, sel, FerroSel <= nB);
}

}  // namespace dunor
