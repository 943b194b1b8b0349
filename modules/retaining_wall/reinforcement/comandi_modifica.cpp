#include "modules/retaining_wall/reinforcement/comandi_modifica.h"

#include <algorithm>

#include "common/bars/scambio_ferro.h"
#include "modules/retaining_wall/reinforcement/editor_mouse.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "runtime/text.h"

namespace dunor {

EsitoDuplicaMuro DuplicaSelMuro(StatoArmature& a, int& nf, int max_ferri) {
    auto& f = a.Ferri;
    const int s = a.FerroSel, n = a.NumFerri;
    if (a.TipoSelezione != "Long" || s < 1 || s > n) return EsitoDuplicaMuro::Nessuno;
    // The copy would land in the first distribution-label row, or past the table.
    if (n + 1 > std::min(max_ferri, f.Capacita() - kRigheRipartitori)) return EsitoDuplicaMuro::TabellaPiena;
    for (int j = n + 1; j > s; --j) {
        f.CopiaRiga(j - 1, j);
        f.NumPosizione(j) = j;
    }
    const bool fondazione = s <= nf;
    for (int j = fondazione ? 1 : nf + 1; j <= s; ++j) {
        for (int k = 1; k <= f.NumVertici(j) && k <= f.VerticiMax(); ++k) {
            if (fondazione) f.YVertice(j, k) -= kScostamentoDuplica;
            else f.XVertice(j, k) += kScostamentoDuplica;
        }
        if (fondazione) {
            f.YEtichettaFi(j) -= kScostamentoDuplica;
            f.YEtichettaPos(j) -= kScostamentoDuplica;
        } else {
            f.XEtichettaFi(j) += kScostamentoDuplica;
            f.XEtichettaFe1(j) += kScostamentoDuplica;
            f.XEtichettaFe2(j) += kScostamentoDuplica;
            f.XEtichettaPos(j) += kScostamentoDuplica;
        }
    }
    if (fondazione) ++nf;
    a.NumFerri = n + 1;
    a.FerroSel = 0;
    return EsitoDuplicaMuro::Duplicato;
}

std::string IngressoDialogoFerroMuro(const StatoArmature& a, int i, StatoDialogoFerri& x) {
    if (i < 1 || i > a.NumFerri) return {};
    RitornoFerro r = IngressoFerro(a.Ferri, i, CampataScambio{});
    // The wall's bars have no standard main length to choose.
    r.Lprinc = {-1, -1};
    FerroVersoDialogo(a.Ferri, i, r, x);
    return rt::trim(a.Ferri.TipoFerro(i).str());
}

bool RitornoDialogoFerroMuro(StatoArmature& a, int i, const StatoDialogoFerri& x, bool ok, int ferri_attesa) {
    if (i < 1 || i > a.NumFerri) return false;
    auto& f = a.Ferri;
    bool scritto = false;
    if (ok) {
        RitornoFerro r = RitornoDaDialogo(x, f.NumVertici(i));
        r.Lprinc = {-1, -1};
        scritto = RitornoDialogoFerro(f, i, CampataScambio{}, r);
        if (scritto) StiliDaDialogo(x, f, i);
    }
    AggiornaValoriMuro(a, rt::trim(f.TipoFerro(i).str()), i, ferri_attesa);
    return scritto;
}

}  // namespace dunor
