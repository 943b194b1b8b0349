#include "common/bars/eliminazione_ferri.h"

#include <cstddef>

namespace dunor {

bool EliminaFerroSel(StatoArmature& a, std::vector<std::string>& codici) {
    if (a.TipoSelezione != "Long" || a.FerroSel < 1 || a.FerroSel > a.NumFerri) return false;
    for (int k = a.FerroSel; k < a.NumFerri; ++k) {
        a.Ferri.CopiaRiga(k + 1, k);
        a.Ferri.NumPosizione(k) = k;
        const auto uk = static_cast<std::size_t>(k);
        if (uk + 1 < codici.size()) codici[uk] = codici[uk + 1];
    }
    a.NumFerri = a.NumFerri > 0 ? a.NumFerri - 1 : 0;
    a.TipoSelezione.clear();
    a.FerroSel = 0;
    a.StaffaSel = 0;
    return true;
}

bool EliminaSelezione(StatoArmature& a, std::vector<std::string>& codici) {
    if (EliminaFerroSel(a, codici)) return true;
    if (a.TipoSelezione != "Staf" || a.StaffaSel < 1 || a.StaffaSel > a.NumStaffe) return false;
    for (int k = a.StaffaSel; k < a.NumStaffe; ++k) {
        a.Staffe.CopiaRiga(k + 1, k);
        a.Staffe.NumPosizioneBlocco(k) = k;
    }
    a.NumStaffe = a.NumStaffe > 0 ? a.NumStaffe - 1 : 0;
    a.TipoSelezione.clear();
    a.FerroSel = 0;
    a.StaffaSel = 0;
    return true;
}

PulsantiElimina StatoPulsantiElimina(const StatoArmature& a) {
    PulsantiElimina p;
    p.staffe = a.NumStaffe > 0;
    p.longitudinali = a.NumFerri > 0;
    p.tutto = p.staffe && p.longitudinali;
    p.selezione = p.staffe || p.longitudinali;
    return p;
}

void EliminaTutto(StatoArmature& a, CosaEliminare cosa) {
    if (cosa != CosaEliminare::Longitudinali) a.NumStaffe = 0;
    if (cosa != CosaEliminare::Staffe) a.NumFerri = 0;
    a.TipoSelezione.clear();
    a.FerroSel = 0;
    a.StaffaSel = 0;
}

const char* DomandaEliminaTutto(CosaEliminare cosa) {
    switch (cosa) {
        case CosaEliminare::Staffe: return "Eliminare tutte le staffe?";
        case CosaEliminare::Longitudinali: return "Eliminare tutte le armature longitudinali?";
        default: return "Eliminare tutte le armature?";
    }
}

}  // namespace dunor
