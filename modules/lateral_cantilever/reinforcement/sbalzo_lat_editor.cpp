#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_editor.h"

#include <algorithm>
#include <cmath>

#include "common/bars/barra_armature.h"

#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_aggiorna_valori.h"

namespace dunor {

RigheEditorSbalzoLat RigheEditorSbalzoLatDa(const StatoArmature& a, const ConteggiFerriSbalzoLat& n, bool travetto) {
    const int nb = n.NumFerriSupTrave + n.NumFerriInfTrave, righe = std::min(a.NumFerri, a.Ferri.Capacita());
    if (travetto) return {1, std::min(nb, righe), std::min(a.NumStaffe, 1)};
    return {nb + 1, righe, 0};
}

bool DiQuestoEditore(const StatoArmature& a, const ConteggiFerriSbalzoLat& n, bool travetto) {
    const std::string_view cosa = SelezioneInUso(a);
    if (cosa.empty()) return true;
    if (cosa == "Staf") return travetto;
    const RigheEditorSbalzoLat r = RigheEditorSbalzoLatDa(a, n, travetto);
    return a.FerroSel >= r.primo && a.FerroSel <= r.ultimo;
}

std::vector<VocePopupSbalzoLat> PopupFerroSbalzoLat(std::string_view tipo) {
    std::vector<VocePopupSbalzoLat> v = {{"PU_Long_AllineaRampa", false}, {"PU_Long_CentraAppog", false}};
    if (tipo == "pie_inf") v.push_back({"PU_Long_AllineaAssiPil", true, "Allinea a sinistra..."});
    if (tipo == "inf_sup") {
        v.push_back({"PU_Long_AllineaAssiPil", false});
        v.push_back({"PU_Long_CentraAppog", true, "Centra in asse..."});
    }
    for (const char* nome :
         {"PU_Long_AumentaNum", "PU_Long_DiminuisceNum", "PU_Long_Modifica", "PU_Long_separa3", "PU_Long_separa4"})
        v.push_back({nome, false});
    v.push_back({"PU_Long_Copia", true});
    return v;
}

std::vector<VocePopupSbalzoLat> DopoPopupFerroSbalzoLat() {
    std::vector<VocePopupSbalzoLat> v;
    for (const char* nome :
         {"PU_Long_AumentaNum", "PU_Long_DiminuisceNum", "PU_Long_Modifica", "PU_Long_separa3", "PU_Long_separa4"})
        v.push_back({nome, true});
    v.push_back({"PU_Long_Copia", false});
    return v;
}

std::vector<SegnoVerticeSbalzoLat> SegniDoppioClickSbalzoLat(const StatoArmature& a, const RigheEditorSbalzoLat& r,
                                                            double x, double y, double toll) {
    std::vector<SegnoVerticeSbalzoLat> v;
    const auto vicino = [&](double xv, double yv) { return std::fabs(xv - x) <= toll && std::fabs(yv - y) <= toll; };
    const FerriLongTab& f = a.Ferri;
    for (int i = std::max(r.primo, 1); i <= r.ultimo; ++i)
        for (int k = 1; k <= std::min(f.NumVertici(i), f.VerticiMax()); ++k)
            if (vicino(f.XVertice(i, k), f.YVertice(i, k))) v.push_back({f.XVertice(i, k), f.YVertice(i, k)});
    const StaffeTab& b = a.Staffe;
    for (int j = 1; j <= std::min(a.NumStaffe, b.Capacita()); ++j)
        for (int k = 1; k <= 4; ++k) {
            const double xv = b.XVerticeBlocco(j, k), yv = b.YVerticeBlocco(j, k);
            if (!vicino(xv, yv)) continue;
            v.push_back({xv, yv});
            v.push_back({xv, b.YVerticeBlocco(j, k <= 2 ? 3 : 1)});
        }
    return v;
}

ContestoEditorMouse ContestoEditorSbalzoLat(StatoArmature& a, EditorSbalzoLat& e, ConteggiFerriSbalzoLat& n) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.Campata;
    c.XA = &e.XA;
    c.L = &e.L;
    c.tipo_ferro = [](std::string_view) { return false; };
    c.crea_ferro = [](const std::string&) { return false; };
    c.aggiorna = [&a](const std::string& tipo, int riga) { AggiornaValoriSbalzoLat(a, tipo, riga); };
    c.elimina = [&a, &n] { return EliminaSelSbalzoLat(a, n); };
    return c;
}

}  // namespace dunor
