#include "modules/continuous_beam/drawings/comandi_modifica.h"

#include <string>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/eliminazione.h"

namespace dunor {

EsitoModifica EseguiModifica(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view w,
                             double xp, const LimitiModifica& lim) {
    GeometriaModifica g;
    g.n = t.n;
    g.XA = t.XA;
    g.L = t.L;
    g.LarghezzaAppoggio = t.B;
    g.H = t.H;
    g.BaseAnima = t.BaseAnima;
    g.BaseMaggiore = t.BaseMaggiore;
    g.AltezzaAla = t.AltezzaAla;
    g.AltezzaTotale = t.AltezzaTotale;
    g.TipoSezione = t.TipoSezione;
    g.Copriferro = t.Copriferro;
    g.YOrigine = t.YOrigineArm;
    AzioniModifica az;
    az.EliminaSel = [&] { return EliminaSel(a, e); };
    az.AggiornaValori = [&](const std::string& tipo, int i) { AggiornaValori(a, t, tipo, i); };
    return EseguiModifica(a, e.CampataCorrente, g, w, xp, lim, az);
}

}  // namespace dunor
