#include "modules/corner_cantilever/reinforcement/sbalzo_ang_duplica_elimina.h"

#include <string>

#include "common/bars/eliminazione_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kScostamentoCopia = 50;

std::string Tipo(const StatoArmature& a, int i) { return rt::trim(a.Ferri.TipoFerro(i).str()); }

bool DellaTrave(const std::string& k) { return k == "dir_sup" || k == "dir_inf"; }

// The selected bar's row, 0 when no bar of the table is selected.
int Selezionato(const StatoArmature& a) {
    if (a.TipoSelezione != "Long") return 0;
    const int i = a.FerroSel;
    return i >= 1 && i <= a.NumFerri && i <= a.Ferri.Capacita() ? i : 0;
}

void Abbassa(FerriLongTab& f, int i, double dy) {
    f.YEtichettaFi(i) -= dy;
    f.YEtichettaPos(i) -= dy;
    for (int k = 1; k <= std::min(f.NumVertici(i), f.VerticiMax()); ++k) f.YVertice(i, k) -= dy;
}

}  // namespace

ConteggiFerriSbalzoAng ContaFerriSbalzoAng(const StatoArmature& a) {
    ConteggiFerriSbalzoAng c;
    for (int i = 1; i <= std::min(a.NumFerri, a.Ferri.Capacita()); ++i) {
        const std::string k = Tipo(a, i);
        if (k == "dir_sup") ++c.Superiori;
        else if (k == "dir_inf") ++c.Inferiori;
        else if (k == "mol_sin") ++c.Molle;
    }
    return c;
}

GruppoModificato DuplicaSelSbalzoAng(StatoArmature& a) {
    const int sel = Selezionato(a);
    if (sel == 0 || a.NumFerri + 1 > a.Ferri.Capacita()) return GruppoModificato::Nessuno;
    const ConteggiFerriSbalzoAng c = ContaFerriSbalzoAng(a);
    const std::string tipo = Tipo(a, sel);
    if (tipo == "mol_sin" ? c.FerriSbalzo() > 13
        : tipo == "dir_inf" ? c.Inferiori > 15
        : tipo == "dir_sup" ? c.Superiori > 15
                            : true)
        return GruppoModificato::Nessuno;
    FerriLongTab& f = a.Ferri;
    const bool trave = DellaTrave(tipo);
    for (int i = a.NumFerri + 1; i >= sel + 1; --i) {
        const int posizione = f.NumPosizione(i), indicatore = f.MostraIndicatore(i);
        f.CopiaRiga(i - 1, i);
        f.NumPosizione(i) = posizione;
        f.MostraIndicatore(i) = indicatore;
        // Only the rows of the copy's own view make room for it; the other view keeps its place.
        if (DellaTrave(Tipo(a, i)) == trave) Abbassa(f, i, kScostamentoCopia);
    }
    const bool ultimo = sel == a.NumFerri;
    ++a.NumFerri;
    f.NumPosizione(a.NumFerri) = a.NumFerri;
    if (ultimo && tipo == "mol_sin") f.NumFerriGruppo(sel) = 2;
    a.TipoSelezione.clear();
    a.FerroSel = 0;
    a.StaffaSel = 0;
    return trave ? GruppoModificato::Trave : GruppoModificato::Ventaglio;
}

GruppoModificato EliminaSelSbalzoAng(StatoArmature& a) {
    const int sel = Selezionato(a);
    if (sel == 0) return GruppoModificato::Nessuno;
    const ConteggiFerriSbalzoAng c = ContaFerriSbalzoAng(a);
    const std::string tipo = Tipo(a, sel);
    if (tipo == "mol_sin" ? c.FerriSbalzo() <= 3
        : tipo == "dir_inf" ? c.Inferiori <= 2
        : tipo == "dir_sup" ? c.Superiori <= 2
                            : true)
        return GruppoModificato::Nessuno;
    const bool ultimo = sel == a.NumFerri;
    std::vector<std::string> codici;
    if (!EliminaFerroSel(a, codici)) return GruppoModificato::Nessuno;
    if (ultimo && a.NumFerri >= 1 && tipo == "mol_sin") a.Ferri.NumFerriGruppo(a.NumFerri) = 1;
    return DellaTrave(tipo) ? GruppoModificato::Trave : GruppoModificato::Ventaglio;
}

}  // namespace dunor
