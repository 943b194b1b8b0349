#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"

#include <type_traits>

#include "common/report/stato_relazione.h"
#include "common/report/testo_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"

namespace dunor {

namespace {

template <class T>
void aggiungi(std::string& s, const T& v) {
    if constexpr (std::is_arithmetic_v<T>) {
        s.append(reinterpret_cast<const char*>(&v), sizeof v);
    } else if constexpr (std::is_same_v<T, Booleano>) {
        s.push_back(v ? '1' : '0');
    } else if constexpr (std::is_same_v<T, std::string>) {
        s += v;
        s.push_back('\0');
    } else {
        s += v.str();
        s.push_back('\0');
    }
}

// Rows 1 … righe of every member (row 0 is scratch). The places of the bars in the section at the
// pointer are the section view's, written whenever it is drawn: no edit of a bar.
template <class Tabella>
void aggiungi_righe(std::string& s, Tabella& t, int righe) {
    t.per_ogni_membro([&](auto& a) {
        if constexpr (std::is_same_v<Tabella, FerriLongTab>) {
            const void* m = &a;
            if (m == &t.XSezioneFerro || m == &t.YSezioneFerro) return;
        }
        if constexpr (requires { a(0L, 0L); }) {
            for (long i = 1; i <= righe && i <= a.ubound(1); ++i)
                for (long j = a.lbound(2); j <= a.ubound(2); ++j) aggiungi(s, a(i, j));
        } else {
            for (long i = 1; i <= righe && i <= a.ubound(); ++i) aggiungi(s, a(i));
        }
        s.push_back('|');
    });
}

}  // namespace

std::string ImprontaArmature(StatoArmature& a) {
    std::string s = std::to_string(a.NumFerri) + ";" + std::to_string(a.NumStaffe) + ";";
    aggiungi_righe(s, a.Ferri, a.NumFerri);
    aggiungi_righe(s, a.Staffe, a.NumStaffe);
    return s;
}

ContestoRelazione ContestoRelazioneTrave() {
    // The materials are the design's own (AggiornaCalcoli puts them in from the results).
    ContestoRelazione c;
    // The beam's own title while no module is chosen.
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(Modulo.IndiceModulo > 0 ? Modulo.IndiceModulo : 2);
    return c;
}

EsitoAggiornaCalcoli AggiornaCalcoli(platform::RichTextBox& box, const RisultatiTrave& progetto,
                                     const TraveArmature& trave, StatoArmature& armature, ContestoRelazione contesto,
                                     const std::function<void(const RisultatiTrave&)>& prepara_disegni) {
    EsitoAggiornaCalcoli e;
    // The report prints the materials the design was computed with, whatever the working
    // settings hold now.
    contesto.MaterialiProgetto = progetto.MaterialiProgetto;
    e.Risultati = RiEseguiCalcoli(progetto, trave, armature);
    if (!e.Risultati.Riuscito) {
        Percorsi.FileRelazione.clear();
        e.Relazione.Messaggi.push_back(e.Risultati.Messaggio);
        return e;
    }
    if (prepara_disegni) prepara_disegni(e.Risultati);
    contesto.Risultati = &e.Risultati;
    contesto.Armature = &armature;
    e.Relazione = CreaFileRTF(box, contesto);
    Percorsi.FileRelazione = e.Relazione.FileRelazione;
    // The report settings keep what the report's tables made of the mathematical font.
    Relazione.FontMatematico = e.Relazione.Font.Matematico;
    return e;
}

}  // namespace dunor
