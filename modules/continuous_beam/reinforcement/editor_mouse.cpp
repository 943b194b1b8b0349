#include "modules/continuous_beam/reinforcement/editor_mouse.h"

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/eliminazione.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/proposte_staffe.h"

namespace dunor {

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorTrave& e, const TraveArmature& t) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.CampataCorrente;
    c.XA = &t.XA;
    c.L = &t.L;
    c.tipo_ferro = [](std::string_view tipo) { return TipoFerroBarra(tipo); };
    c.crea_ferro = [&a, &e, &t](const std::string& tipo) {
        LeggiFerro(a, e, t, tipo);
        return true;
    };
    c.aggiorna = [&a, &t](const std::string& tipo, int riga) { AggiornaValori(a, t, tipo, riga); };
    c.elimina = [&a, &e] { return EliminaSel(a, e); };
    c.rilascia_blocchi = [&a, &e, &t](const std::string& tipo) {
        EsitoRilascio r;
        if (tipo != "sin_des" && tipo != "sin_centro" && tipo != "centro_des" && tipo != "uniforme") return r;
        a.TipoSelezione = "Staf";
        const int campata = e.CampataCorrente;
        if (!InserisciProposta(a, e, t, PropostaStaffe(tipo, t, campata), campata))
            r.messaggio = std::string(kBlocchiEsauriti);
        else
            r.comando = tipo;
        return r;
    };
    return c;
}

}  // namespace dunor
