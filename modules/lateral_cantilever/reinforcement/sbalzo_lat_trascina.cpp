#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_trascina.h"

#include <algorithm>
#include <string>
#include <vector>

#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_sezione_cursore.h"

namespace dunor {
namespace {

// Whether the selection names a row the tables hold: a bar or one of its labels, a block or one
// of its labels.
bool RigaInUso(const StatoArmature& a) {
    const std::string& s = a.TipoSelezione;
    if (s == "Long" || s == "LabFer" || s == "LabPos") return a.FerroSel >= 1 && a.FerroSel <= a.NumFerri;
    if (s == "Staf" || s == "LabStaf" || s == "LabStPos") return a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe;
    return false;
}

// The places of the joist rows' bars in the section, in order.
std::vector<double> PostiSezione(const StatoArmature& a, int righe) {
    const FerriLongTab& f = a.Ferri;
    const int n = std::min({righe, a.NumFerri, f.Capacita()}), posti = static_cast<int>(f.XSezioneFerro.ubound(2));
    std::vector<double> v;
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= std::min(f.NumFerriGruppo(i), posti); ++k) v.insert(v.end(), {f.XSezioneFerro(i, k), f.YSezioneFerro(i, k)});
    return v;
}

}  // namespace

EsitoMossaSbalzoLat MuoviSbalzoLat(EditorMouse& m, StatoArmature& a, const EditorSbalzoLat& e,
                                   const VistaTrascinaSbalzoLat& v, double x, double y, bool sinistro) {
    EsitoMossaSbalzoLat esito;
    m.segui_puntatore(x, y);
    if (v.travetto) {
        const std::vector<double> prima = PostiSezione(a, v.n_sup + v.n_inf);
        SezioneTravettoSbalzoLat(a, v.n_sup, v.n_inf, e.XCursore, v.r, v.B, v.dk);
        esito.sezione = PostiSezione(a, v.n_sup + v.n_inf) != prima;
    }
    // Nothing in use to drag: the pointer only (the machine leaves the tables alone).
    const bool in_uso = RigaInUso(a);
    const bool ortho = m.impostazioni.ortho;
    if (m.trascinata() == CosaTrascinata::VerticiBlocco) m.impostazioni.ortho = false;
    m.mouse_move(x, y, sinistro && in_uso);
    m.impostazioni.ortho = ortho;
    esito.trascinato = sinistro && in_uso && m.stato() == FaseMouse::Trascina;
    return esito;
}

}  // namespace dunor
