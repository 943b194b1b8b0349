#include "modules/inverted_beam/drawings/comandi_modifica_rov.h"

#include <string>

#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"

namespace dunor {

GeometriaModifica GeometriaModificaRov(const TraveRovArmature& t) {
    GeometriaModifica g;
    g.n = t.n;
    g.XA = t.XA;
    g.L = t.L;
    g.LarghezzaAppoggio = t.W;
    g.H = t.H;
    g.BaseAnima = t.BaseAnima;
    g.BaseMaggiore = t.BaseMaggiore;
    g.AltezzaAla = t.AltezzaAla;
    g.AltezzaTotale = t.AltezzaTotale;
    g.TipoSezione = t.TipoSezione;
    g.Copriferro = t.Copriferro;
    g.YOrigine = t.YOriginePicArm6;
    return g;
}

LimitiModifica LimitiModificaRov(const StatoArmature& a, double PassoMinStaf) {
    LimitiModifica l;
    if (a.NumDiametri >= 1) {
        l.fi_min = a.Diametri(1);
        l.fi_max = a.Diametri(a.NumDiametri);
    }
    l.passo_min = PassoMinStaf;
    l.num_max = kMaxFerriGruppoRov;
    return l;
}

EsitoModifica EseguiModificaRov(StatoArmature& a, const EditorTraveRov& e, const TraveRovArmature& t,
                                std::string_view parola, double x_popup, double PassoMinStaf,
                                const std::function<bool()>& EliminaSel) {
    AzioniModifica az;
    az.EliminaSel = EliminaSel;
    az.AggiornaValori = [&](const std::string& tipo, int i) { AggiornaValori(a, t, tipo, i); };
    return EseguiModifica(a, e.CampataCorrente, GeometriaModificaRov(t), parola, x_popup,
                          LimitiModificaRov(a, PassoMinStaf), az);
}

}  // namespace dunor
