#include "common/plinto/reinforcement/editor_plinto.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "common/plinto/reinforcement/eliminazione_plinto.h"
#include "runtime/text.h"

namespace dunor {

int PrimoFerroVista(const EditorVistaPlinto& e, const FerriPlinto& p) { return e.X ? 1 : p.NumFerriDirX + 1; }

int UltimoFerroVista(const EditorVistaPlinto& e, const StatoArmature& a, const FerriPlinto& p) {
    return e.X ? std::min(p.NumFerriDirX, a.NumFerri) : a.NumFerri;
}

void EstensioneVista(EditorVistaPlinto& e, const FerriPlinto& p) {
    const double x0 = e.X ? p.XPlintoArmX : p.XPlintoArmY;
    e.XA = {x0, x0};
    e.L = {0, e.X ? p.LarghezzaPlinto : p.ProfonditaPlinto};
}

std::string PulsantePalettePlinto(double y) {
    if (y < 0) return "";
    if (y <= 1130) return "pie_med";
    if (y <= 2265) return "pie_inf";
    if (y <= 3405) return "dir_inf";
    if (y <= kAltezzaPalettePlinto) return "sta_pli";
    return "";
}

std::string DescrizionePalettePlinto(std::string_view tipo) {
    if (tipo == "pie_med") return "Piegato medio";
    if (tipo == "pie_inf") return "Piegato inferiore";
    if (tipo == "dir_inf") return "Diritto inferiore";
    if (tipo == "sta_pli") return "Staffone";
    return "";
}

bool TipoFerroPlinto(std::string_view tipo) {
    return tipo == "pie_med" || tipo == "pie_inf" || tipo == "dir_inf" || tipo == "sta_pli";
}

void SagomaNuovoPiegato(StatoArmature& a, const EditorVistaPlinto& e, const FerriPlinto& p) {
    // The view's bars before the new one, the last record: an X bar waits there for its dialog,
    // NumFerriDirX already counting it.
    const int N = a.NumFerri, K = p.NumFerriDirX;
    std::vector<int> gruppi;
    for (int i = e.X ? 1 : K + 1; i <= (e.X ? K - 1 : N - 1); ++i)
        if (rt::trim(a.Ferri.TipoFerro(i).str()) == "pie_inf" && a.Ferri.NumFerriGruppo(i) > 0) gruppi.push_back(i);
    gruppi.push_back(N);
    SagomeGruppiPiegatiPlinto(a, p, e.X, gruppi);
}

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorVistaPlinto& e, FerriPlinto& p) {
    EstensioneVista(e, p);
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.Campata;
    c.XA = &e.XA;
    c.L = &e.L;
    c.tipo_ferro = TipoFerroPlinto;
    c.crea_ferro = [&a, &e, &p](const std::string& tipo) {
        // The machine has raised NumFerri; the new record is built there at the pointer's level.
        if (e.X) ++p.NumFerriDirX;
        LeggiFerroPlinto(a, p, tipo, e.YCursore, 0, e.X ? p.LarghezzaPlinto : p.ProfonditaPlinto, e.X ? "XX" : "YY");
        if (tipo == "pie_inf") SagomaNuovoPiegato(a, e, p);
        // The mid-height bar in the sheet's shape at the pointer's level.
        if (tipo == "pie_med") SagomaMedioPlinto(a, a.NumFerri, p, e.X, e.X ? p.SezioneX : p.SezioneY);
        e.NuovoX = e.X;
        return true;
    };
    c.aggiorna = [&a, &p](const std::string& tipo, int riga) { AggiornaValoriPlinto(a, tipo, riga, &p.LunghezzaFerro); };
    c.elimina = [&a, &p] { return EliminaSelPlinto(a, p); };
    return c;
}

bool CompletaNuovoX(StatoArmature& a, EditorVistaPlinto& e, const FerriPlinto& p) {
    if (!e.NuovoX) return false;
    e.NuovoX = false;
    AggiornaPosizioni(a, p);
    a.TipoSelezione.clear();
    return true;
}

}  // namespace dunor
