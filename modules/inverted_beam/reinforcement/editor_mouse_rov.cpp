#include "modules/inverted_beam/reinforcement/editor_mouse_rov.h"

#include "common/bars/disposizione_ferri.h"
#include "common/bars/scambio_staffe.h"
#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
#include "modules/inverted_beam/reinforcement/eliminazione_rov.h"
#include "modules/inverted_beam/reinforcement/leggi_ferro.h"
#include "modules/inverted_beam/reinforcement/scambio_staffe_rov.h"

namespace dunor {

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t) {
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
        if (BlocchiRichiesta(tipo) == 0) return r;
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
